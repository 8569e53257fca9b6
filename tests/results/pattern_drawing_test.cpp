// The picture of a cutting pattern: its three forms, the grey leftovers, where the texts go and
// what keeps a wild pattern from a file within bounds.

#include "results/pattern_drawing.h"

#include "model/solution_fractional_1d.h"
#include "results/pattern_canvas.h"
#include "settings/cad_font.h"
#include "platform/font_record.h"
#include "tests/results/dxf_test_support.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// ARGB values as QImage::pixel returns them: lines and texts black, background white, leftovers
// silver.
constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb silver = 0xFFC0C0C0;
// The margin of every test drawing in pixels; picture coordinates are the bar's plus m.
constexpr int m = 3;

// A piece by where it lies on the bottom and the top face of the bar.
struct t_at {
    // Bottom and top x differ at an end cut at an angle; a1 and a2 are the start and end angles,
    // 90 for a square cut.
    double start_bottom, end_bottom, start_top, end_top;
    double a1 = 90.0;
    double a2 = 90.0;
    const char* label = "";
    const char* customer = "";
};

// A square piece from x to x + length.
t_at square(double x, double length, const char* label = "", const char* customer = "") {
    // Bottom and top spans are equal and both angles 90.
    return {x, x + length, x, x + length, 90.0, 90.0, label, customer};
}

// One bar with quantity 1; each piece's length is its bottom span, and every value passes through
// fd into the fractional form the drawing code reads.
t_solution_fractional_1d pattern(double length, double width, double waste, const std::vector<t_at>& pieces) {
    t_solution_fractional_1d p;
    p.length = fd(length);
    p.width = fd(width);
    p.waste.length = fd(waste);
    p.quantity = 1;
    for (const t_at& at : pieces) {
        t_piece_fractional_1d& piece = p.pieces.emplace_back();
        piece.length = fd(at.end_bottom - at.start_bottom);
        piece.start_bottom_x = fd(at.start_bottom);
        piece.end_bottom_x = fd(at.end_bottom);
        piece.start_top_x = fd(at.start_top);
        piece.end_top_x = fd(at.end_top);
        piece.a1 = at.a1;
        piece.a2 = at.a2;
        piece.label = my_w_string(at.label);
        piece.customer = my_w_string(at.customer);
    }
    return p;
}

// The settings' own font of the drawings.
QFont default_font() {
    QFont font;
    // Filled from a default t_cad_font record, so text sizes here are the ones the drawing code
    // measures.
    record_to_font(font, t_cad_font());
    return font;
}

// Scale is pixels per unit of length: at 0.5 a bar 1000 long is 500 pixels, which the tests below
// count on; sizes are shown and the other show flags keep the struct's defaults.
t_pattern_drawing drawing(double scale, int width = 600) {
    t_pattern_drawing d;
    d.scale = scale;
    d.picture_width = width;
    d.margin = m;
    d.font = default_font();
    d.show_size = true;
    return d;
}

int text_height() {
    // One text row in pixels, from the same metrics the drawing code uses; expected picture
    // heights are built from it.
    return drawing_metrics(default_font()).height();
}

struct t_picture {
    QImage image;
    bool angles_not_true = false;
};

t_picture draw(const t_solution_fractional_1d& p, const t_pattern_drawing& d) {
    t_picture out;
    out.angles_not_true = draw_pattern_picture(out.image, p, d);
    // What the grid sizes its rows by must be what is drawn.
    const t_pattern_picture_size size = measure_pattern_picture(p, d);
    EXPECT_EQ(size.width, out.image.width());
    EXPECT_EQ(size.height, out.image.height());
    EXPECT_EQ(size.angles_not_true, out.angles_not_true);
    return out;
}

// Whether any pixel of the rectangle is black (lines and texts are drawn in black only).
bool ink_in(const QImage& image, const QRect& r) {
    // Clipped to the image, so a rectangle reaching past an edge never reads outside it.
    const QRect area = r.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == black) return true;
    return false;
}

// The leftmost black column of the rectangle, -1 when it has none.
int first_ink_column(const QImage& image, const QRect& r) {
    const QRect area = r.intersected(image.rect());
    // Columns outside, rows inside, so the first hit is the leftmost column.
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixel(x, y) == black) return x;
    return -1;
}

class pattern_drawing : public ::testing::Test {
protected:
    // Texts in English, so widths worked out from strings match the drawing.
    void SetUp() override { set_language("English"); }
};

}  // namespace

TEST_F(pattern_drawing, a_bar_too_thin_for_its_texts) {
    const int th = text_height();
    // The text height plus 2 must exceed the 10 pixel bar for that bar to count as too thin.
    ASSERT_GT(th + 2, 10) << "the cases need a text taller than the bar";
    // Width 20 at scale 0.5: a bar 10 pixels tall, one piece of 1000 with its size in the middle.
    const struct {
        const char* name;
        bool force;
        double angle;  // of the piece's start
        int bar_height;
        bool texts_inside;
        bool flag;
    } cases[] = {
        {"texts move under the bar, a size row is reserved", false, 90.0, 10, false, false},
        {"mitred, still true: not forced", false, 60.0, 10, false, false},
        {"forced one line tall, texts inside", true, 90.0, th + 2, true, false},
        {"forced and mitred: the angles are not true", true, 60.0, th + 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An end cut at angle a over the width 20 moves the top by 20 / tan a: 0 at 90 degrees, 20
        // / tan 60 = 11.5 at 60.
        const double shift = 20.0 / std::tan(c.angle * M_PI / 180.0);
        t_pattern_drawing d = drawing(0.5);
        d.force_fixed_height = c.force;
        const t_picture pic =
            draw(pattern(1200, 20, 200, {{0, 1000, shift, 1000, c.angle, 90.0}}), d);
        const int h = c.bar_height;
        // Bar plus both margins, plus one text row under the bar when the texts don't fit inside;
        // forced, the bar is th + 2 tall.
        EXPECT_EQ(pic.image.height(), 2 * m + h + (c.texts_inside ? 0 : th));
        // Forcing a 60 degree cut onto a height other than the true one bends the angle, so only
        // the forced and mitred case raises the flag.
        EXPECT_EQ(pic.angles_not_true, c.flag);
        // The bar's bottom edge lies h below its top.
        EXPECT_EQ(pic.image.pixel(m + 150, m + h), black);
        EXPECT_EQ(pic.image.pixel(m + 150, m + h - 1), white);
        // The size "1000" centred on the piece: inside the bar or in the row under it.
        const QRect inside(m + 200, m + 1, 100, h - 1);
        const QRect under(m + 200, m + h + 1, 100, th);
        EXPECT_EQ(ink_in(pic.image, inside), c.texts_inside);
        EXPECT_EQ(ink_in(pic.image, under), !c.texts_inside);
    }
}

TEST_F(pattern_drawing, a_bar_drawn_at_least_three_pixels_tall) {
    const int th = text_height();
    for (const double drawn : {0.5, 1.0, 2.0, 3.0}) {
        SCOPED_TRACE(drawn);
        // Widths of 1 to 6 scale to 0.5 to 3 pixels; each is drawn 3 pixels tall, top edge at row
        // m and bottom at m + 3, with the size written under it.
        const t_picture pic = draw(pattern(1000, drawn * 2, 0, {square(0, 1000)}), drawing(0.5));
        EXPECT_EQ(pic.image.height(), 2 * m + 3 + th);
        EXPECT_EQ(pic.image.pixel(m + 100, m), black);
        EXPECT_EQ(pic.image.pixel(m + 100, m + 1), white);
        EXPECT_EQ(pic.image.pixel(m + 100, m + 3), black);
        EXPECT_EQ(pic.image.pixel(m + 100, m + 4), white);
    }
}

TEST_F(pattern_drawing, leftovers_of_mitres_are_grey) {
    // Bar 1000 x 100 at scale 0.5: 500 x 50 pixels, its end at m + 500.
    const int h = 50;
    const int bar_end = m + 500;
    // The top of a 60 degree cut lies 100 / tan 60 = 57.7 from its bottom.
    const double t60 = 100.0 / std::tan(M_PI / 3.0);  // 57.7: a 60 degree cut over the height
    // Worked corners: a cut of 87 over 100 leaves 100 / tan 87 = 5.2, 2.6 pixels, too small to
    // fill, while a leftover of 4 at scale 0.5 is 2 pixels and stays white.
    const struct {
        const char* name;
        t_solution_fractional_1d p;
        std::vector<std::pair<QPoint, QRgb>> pixels;
    } cases[] = {
        {"a first cut of 45 leaves the top left corner",
         pattern(1000, 100, 200, {{0, 400, 100, 400, 45.0, 90.0}, square(400, 400)}),
         {{{m + 1, m + 1}, silver}, {{m + 150, m + 25}, white}, {{bar_end - 1, m + h / 2}, silver}}},
        {"a first cut of 87 leaves a corner under three pixels: not filled",
         pattern(1000, 100, 0, {{0, 1000, 100 / std::tan(87 * M_PI / 180), 1000, 87.0, 90.0}}),
         {{{m + 1, m + 1}, white}}},
        {"89.9999995 lies in the square band",
         pattern(1000, 100, 0, {{0, 1000, 100 / std::tan(89.9999995 * M_PI / 180), 1000, 89.9999995, 90.0}}),
         {{{m + 1, m + 1}, white}}},
        {"a first cut of 120 leaves the bottom left corner",
         pattern(1000, 100, 0, {{t60, 1000, 0, 1000, 120.0, 90.0}}),
         {{{m + 1, m + h - 1}, silver}, {{m + 10, m + 1}, white}}},
        {"60 and 60 leave a wedge at the top between the pieces",
         pattern(1000, 100, 200, {{0, 400, 0, 400 - t60, 90.0, 60.0}, {400, 800, 400 + t60, 800, 60.0, 90.0}}),
         {{{m + 200, m + 1}, silver}, {{m + 30, m + 40}, white}, {{m + 350, m + 40}, white}}},
        {"120 and 120 leave one at the bottom",
         pattern(1000, 100, 200, {{0, 400 - t60, 0, 400, 90.0, 120.0}, {400 + t60, 800, 400, 800, 120.0, 90.0}}),
         {{{m + 200, m + h - 1}, silver}, {{m + 30, m + 40}, white}, {{m + 350, m + 40}, white}}},
        {"no leftover and a last cut of 45: the top right corner",
         pattern(1000, 100, 0, {square(0, 500), {500, 1000, 500, 900, 90.0, 45.0}}),
         {{{bar_end - 1, m + 1}, silver}, {{bar_end - 30, m + h - 1}, white}}},
        {"that corner is grey however small",
         pattern(1000, 100, 0, {{0, 1000, 0, 1000 - 100 / std::tan(87 * M_PI / 180), 90.0, 87.0}}),
         {{{bar_end - 1, m + 1}, silver}}},
        {"a leftover of 2 pixels or less stays white",
         pattern(1000, 100, 4, {square(0, 996)}),
         {{{bar_end - 1, m + h / 2}, white}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const t_picture pic = draw(c.p, drawing(0.5));
        // Only the listed pixels are checked; the rest of each picture may vary with the font.
        for (const auto& [at, colour] : c.pixels)
            EXPECT_EQ(pic.image.pixel(at), colour) << at.x() << "," << at.y();
    }
}

TEST_F(pattern_drawing, rows_under_the_bar_are_reserved_only_for_what_shows) {
    const int th = text_height();
    // Only the first piece has a label and a customer; plain has neither, so their rows appear
    // only for labelled.
    const std::vector<t_at> labelled = {square(0, 500, "L1", "C1"), square(500, 500)};
    const std::vector<t_at> plain = {square(0, 500), square(500, 500)};
    // A bar of width 100 holds its size; one of width 10 (5 pixels) writes it under itself.
    const struct {
        const char* name;
        const std::vector<t_at>& pieces;
        double width;
        bool size, label, customer, angles, waste;
        int rows;  // text rows under the bar
    } cases[] = {
        {"labels asked, none there: no row", plain, 100, true, true, true, false, false, 0},
        {"labels and customers there", labelled, 100, true, true, true, false, false, 2},
        {"angles, then labels", labelled, 100, true, true, false, true, false, 2},
        {"thin: size row, label row", labelled, 10, true, true, false, false, false, 2},
        {"thin, size off, leftover on: its row stays", labelled, 10, false, false, false, false, true, 1},
        {"thin, size and leftover off: the label row alone", labelled, 10, false, true, false, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_pattern_drawing d = drawing(0.5);
        d.show_size = c.size;
        d.show_label = c.label;
        d.show_customer = c.customer;
        d.show_angles = c.angles;
        d.show_waste = c.waste;
        // The bar is width times scale pixels but never under 3: width 100 gives 50, width 10
        // gives 5, too thin for its size text.
        const int bar = std::max(int(c.width * 0.5), 3);
        EXPECT_EQ(draw(pattern(1000, c.width, 0, c.pieces), d).image.height(), 2 * m + bar + th * c.rows);
    }
    // With the size off the label sits right under the bar, centred on its piece.
    t_pattern_drawing d = drawing(0.5);
    d.show_size = false;
    d.show_label = true;
    const t_picture pic = draw(pattern(1000, 10, 0, labelled), d);
    // Label L1 centred on the first piece, which spans m to m + 250, just under the 5 pixel bar.
    EXPECT_TRUE(ink_in(pic.image, QRect(m + 100, m + 5 + 1, 50, th)));
    // The second piece spans m + 250 to m + 500 and has nothing to write there.
    EXPECT_FALSE(ink_in(pic.image, QRect(m + 300, m + 5 + 1, 150, th))) << "the second piece has no label";
}

TEST_F(pattern_drawing, a_bar_without_height_is_a_strip) {
    const int th = text_height();
    // A forced bar is q pixels tall; a bar of width 0 is drawn at that height as a strip.
    const int q = th + 2;
    t_pattern_drawing d = drawing(0.5);
    d.force_fixed_height = true;
    d.show_label = true;
    // 45 degree cuts over the strip's height, a cut of 10 between the pieces.
    d.cut_thickness = fd(10);
    const t_picture pic =
        draw(pattern(1000, 0, 100, {{0, 400, 0, 400, 45.0, 45.0, "A"}, {0, 400, 0, 400, 90.0, 90.0}}), d);
    EXPECT_FALSE(pic.angles_not_true) << "never forced";
    EXPECT_EQ(pic.image.height(), 2 * m + th + th);
    // The strip's outline.
    EXPECT_EQ(pic.image.pixel(m + 400, m), black);
    // The bottom edge at row m + q - 1: the strip is q pixels tall.
    EXPECT_EQ(pic.image.pixel(m + 400, m + q - 1), black);
    // The end of the bar at 1000 x 0.5 = 500 pixels.
    EXPECT_EQ(pic.image.pixel(m + 500 - 1, m + q / 2), black);
    // The first piece's start from its bottom corner up to the right, one pixel a row.
    for (int k = 1; k < q - 1; ++k)
        EXPECT_EQ(pic.image.pixel(m + k, m + q - k), black) << k;
    // Its end at 200 pixels comes down from the top the same way.
    for (int k = 1; k < q - 1; ++k)
        EXPECT_EQ(pic.image.pixel(m + 200 - k, m + q - k), black) << k;
    // The second starts after the cut widened by the mitre: 5 / cos 45 = 7 pixels on.
    const int second = m + int(200 + 5 / std::cos(M_PI / 4));
    // 5 / cos 45 = 7.07, so the second piece's start sits at column m + 207.
    EXPECT_EQ(pic.image.pixel(second, m + q / 2), black);
    EXPECT_EQ(pic.image.pixel(second - 2, m + q / 2), white);
    // The leftover at the strip's end is grey.
    EXPECT_EQ(pic.image.pixel(m + 500 - 2, m + th / 2 + 2), silver);
}

TEST_F(pattern_drawing, grouped_runs_past_the_width_end_in_dots_and_the_leftover_there) {
    const int th = text_height();
    std::vector<t_at> pieces;
    // Lengths 30, 30, 30, 130, 130, 130 and on: ten runs of three equal pieces.
    for (int i = 0; i < 30; ++i)
        pieces.push_back(square(i * 30, 30 + (i / 3) * 100));  // runs of three
    const t_solution_fractional_1d p = pattern(20000, 50, 1234.5, pieces);
    // Scale 0.01 and a picture only 300 wide, so the run texts cannot all fit.
    t_pattern_drawing d = drawing(0.01, 300);
    d.group = true;
    d.show_waste = true;
    d.num_digits = 1;
    const t_picture pic = draw(p, d);
    EXPECT_EQ(pic.image.height(), 2 * m + 2 * th);
    EXPECT_EQ(pic.image.width(), 300);
    // Texts fill the two rows left to right; the last column (waste title over "..." and the
    // leftover's size) starts where the last run that fitted ended.
    const QFontMetrics fm = drawing_metrics(d.font);
    const int ww = fm.horizontalAdvance("w");
    int x = 0;
    int shown = 0;
    // Replays the expected layout: each run's column is as wide as its length or "3 x", whichever
    // is wider, with two w-widths between columns; a run that would reach the picture's width with
    // three w-widths more is left out.
    for (int run = 0; run < 10; ++run) {
        const int w = std::max(fm.horizontalAdvance(QString::number(30 + run * 100)), fm.horizontalAdvance("3 x"));
        if (300 <= m + x + w + 3 * ww) break;
        x += w + 2 * ww;
        ++shown;
    }
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 10);
    // Starts half a w-width left of x, so ink beginning slightly before it is still found.
    const QRect title_row(m + x - ww / 2, m, 300, th);
    const QRect value_row(m + x - ww / 2, m + th, 300, th);
    const int title = first_ink_column(pic.image, title_row);
    const int dots = first_ink_column(pic.image, value_row);
    // Within 3 pixels, since font rounding shifts where the glyphs start.
    EXPECT_NEAR(title, m + x, 3);
    EXPECT_NEAR(dots, m + x, 3);
    // Without the leftover the dots stand alone in that column's first row.
    d.show_waste = false;
    const t_picture bare = draw(p, d);
    // With the leftover off the title row holds no ink from that column on.
    EXPECT_FALSE(ink_in(bare.image, title_row));
    EXPECT_NEAR(first_ink_column(bare.image, value_row), m + x, 3);
}

TEST_F(pattern_drawing, wild_patterns_from_files_stay_bounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::pair<const char*, t_solution_fractional_1d>> patterns;
    patterns.emplace_back("no pieces", pattern(6000, 50, 150, {}));
    patterns.emplace_back("no pieces, no height", pattern(6000, 0, 150, {}));
    patterns.emplace_back("all lengths 0", pattern(0, 0, 0, {square(0, 0), square(0, 0)}));
    patterns.emplace_back("angles 0", pattern(6000, 50, 10, {{0, 100, 0, 100, 0.0, 0.0}, {100, 200, 100, 200, 0.0, 0.0}}));
    patterns.emplace_back("angles NaN",
                          pattern(6000, 50, 10, {{0, 100, 0, 100, nan, nan}, {100, 200, 100, 200, nan, nan}}));
    patterns.emplace_back("angles 180", pattern(6000, 0, 10, {{0, 100, 0, 100, 180.0, 180.0}}));
    patterns.emplace_back("width 1e12", pattern(6000, 1e12, 10, {square(0, 100)}));
    // Length 1e300 with a leftover of 1e299, and the solution's own angles set to 0 and NaN.
    patterns.emplace_back("length 1e300", pattern(1e300, 50, 1e299, {square(0, 1e300)}));
    patterns.back().second.a1 = 0.0;
    patterns.back().second.a2 = nan;
    for (auto& [name, p] : patterns) {
        // Zero, negative, infinite and NaN scales besides an ordinary and a huge one.
        for (const double scale : {0.1, 1e9, 0.0, -1.0, inf, nan}) {
            for (const int form : {0, 1, 2}) {
                SCOPED_TRACE(std::string(name) + " scale " + std::to_string(scale) + " form " + std::to_string(form));
                // Form 2 is the grouped one a million pixels wide; form 1 forces a fixed height
                // with a cut of 1e300.
                t_pattern_drawing d = drawing(scale, form == 2 ? 1000000 : 600);
                d.show_label = d.show_customer = d.show_waste = d.show_angles = true;
                d.force_fixed_height = form == 1;
                d.group = form == 2;
                d.cut_thickness = fd(form == 1 ? 1e300 : 5);
                const t_picture pic = draw(p, d);
                // Whatever the input, width stays within max_picture_size, height within it plus
                // ten text rows, and the picture is never empty.
                EXPECT_LE(pic.image.width(), max_picture_size);
                EXPECT_LE(pic.image.height(), max_picture_size + 10 * text_height());
                EXPECT_GE(pic.image.height(), 1);
            }
        }
    }
}

TEST_F(pattern_drawing, pictures_to_look_at) {
    // The three forms with angles, labels, customers and leftovers, in English and German.
    const double t45 = 60.0;  // a 45 degree cut over a height of 60
    const t_solution_fractional_1d mitred =
        pattern(3000, 60, 350,
                {{0, 900, t45, 900 - t45, 45.0, 45.0, "door", "Smith"},
                 {905, 1805, 905 + t45, 1805 - t45, 45.0, 45.0, "door", "Smith"},
                 {1810, 2650, 1810, 2650, 90.0, 90.0, "sill", "Jones"}});
    // Width 0 and width 10 copies of the same pieces give the strip and the thin forms.
    t_solution_fractional_1d strip = mitred;
    strip.width = fd(0);
    t_solution_fractional_1d thin = mitred;
    thin.width = fd(10);
    const t_solution_fractional_1d grouped_bar =
        pattern(6000, 40, 150, {square(0, 1200, "P1"), square(1205, 1200, "P1"), square(2410, 1200, "P1"),
                                square(3615, 800, "P2"), square(4420, 1400, "P3", "Smith")});
    struct t_row {
        const t_solution_fractional_1d* p;
        bool group, angles, force;
    };
    // Mitred with and without angles, thin with angles and forced, the strip, and the same bar
    // grouped and ungrouped.
    const t_row rows[] = {{&mitred, false, true, false}, {&mitred, false, false, false}, {&thin, false, true, false},
                          {&thin, false, false, true},   {&strip, false, false, false}, {&grouped_bar, true, false, false},
                          {&grouped_bar, false, false, false}};
    for (const char* language : {"English", "Deutsch"}) {
        set_language(language);
        std::vector<QImage> images;
        int height = 0;
        for (const t_row& r : rows) {
            t_pattern_drawing d = drawing(0.25, 800);
            d.show_label = d.show_customer = d.show_waste = true;
            d.show_angles = r.angles;
            d.group = r.group;
            d.force_fixed_height = r.force;
            d.cut_thickness = fd(5);
            images.push_back(draw(*r.p, d).image);
            // One grey pixel row separates the pictures on the sheet.
            height += images.back().height() + 1;
        }
        QImage sheet(800, height, QImage::Format_RGB32);
        sheet.fill(0xFF808080);
        QPainter painter(&sheet);
        int y = 0;
        for (const QImage& image : images) {
            painter.drawImage(0, y, image);
            y += image.height() + 1;
        }
        painter.end();
        // The sheets are saved for a person to look at; nothing here is asserted beyond what draw
        // checks.
        save_png(sheet, QStringLiteral("pattern_drawings_") + language);
    }
    // Back to English, the language the other tests assume.
    set_language("English");
}
