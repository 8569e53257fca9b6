/*
 * Tests the label layout and paging code against a canvas with fixed text metrics that records
 * every text with its page and position. label_sheet turns a page size, a settings record and a
 * text height into margins, cells and a line pitch. The tests check those numbers and trace labels
 * from slot to slot, row by row, across items and pages. label_lines reads recorded positions back
 * as column and line of one cell, using constants from the default sheet on a 4800 × 6800 page.
 * Other tests cover which items get labels, how the layouts drop hidden texts, the clamped label
 * count, font and locale, and a printer that refuses to begin or to start a page.
 */
#include "results/adhesive_labels_print_1d.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <functional>
#include <string>
#include <vector>

#include "model/parts.h"
#include "model/solution_fractional_1d.h"
#include "model/stock.h"
#include "platform/text_bridge.h"
#include "settings/adhesive_labels_settings.h"
#include "tests/results/dxf_export_fixtures.h"
#include "tests/support/qt_printers.h"

namespace {

// A canvas with fixed metrics that keeps what is drawn: every text is text_height high and 20 units
// wide per character.
class t_recording_canvas final : public t_label_canvas {
public:
    // One drawn text: the page it went on and its top-left position in device units.
    struct t_text {
        int32_t page;
        int32_t x, y;
        QString text;
    };

    // These defaults are the page and text height that the sheet constants below were worked out
    // for.
    int32_t width = 4800, height = 6800, text_size = 47;
    bool refuse_begin = false;
    int32_t refuse_page = 0;  // the page whose start is refused; 0: none

    std::vector<t_text> texts;
    int32_t page = 0;  // pages begun
    bool open = false;
    int32_t ends = 0;
    QString font_name;
    int32_t font_points = 0;
    bool font_bold = false, font_italic = false;

    int32_t page_width() const override { return width; }
    int32_t page_height() const override { return height; }
    void set_font(const QString& name, int32_t points, bool bold, bool italic) override {
        font_name = name;
        font_points = points;
        font_bold = bold;
        font_italic = italic;
    }
    // A fixed 20 units per character, so right alignment can be checked exactly: a 4-character
    // text is 80 wide.
    int32_t text_width(const QString& text) const override { return 20 * static_cast<int32_t>(text.size()); }
    int32_t text_height(const QString&) const override { return text_size; }
    void text_out(int32_t x, int32_t y, const QString& text) override {
        // Drawing before begin or after end fails the test, so every print path must open the job
        // first and close it last.
        EXPECT_TRUE(open) << "drawn outside the job: " << text.toStdString();
        texts.push_back({page, x, y, text});
    }
    // begin starts page 1, or fails when refuse_begin is set.
    bool begin() override {
        if (refuse_begin) return false;
        open = true;
        page = 1;
        return true;
    }
    // With refuse_page 2 the very first new_page fails, so only page 1 is drawn.
    bool new_page() override {
        EXPECT_TRUE(open);
        if (page + 1 == refuse_page) return false;
        ++page;
        return true;
    }
    // Counts ends, so a test can check the job was closed exactly once even after a failure.
    bool end() override {
        EXPECT_TRUE(open) << "ended twice";
        open = false;
        ++ends;
        return true;
    }
    bool printing() const override { return open; }
};

// The sheet of the defaults on a 4800 x 6800 page with text 47 high: slot (c, r) has its left
// texts at 48 + 1584 c, its right ones ending at 1584 + 1584 c, its first line at 68 + 841 r.
constexpr int32_t x_left0 = 48, x_right0 = 1584, y00 = 68, cell_w = 1584, cell_h = 841, line = 51;

// What a label drew, in its terms: "L1 text" for the second line of the left column, "R0 text"
// for the first right-aligned one. A text that sits in neither column reads "? x,y text".
std::vector<std::string> label_lines(const t_recording_canvas& canvas, int32_t column = 0, int32_t row = 0) {
    std::vector<std::string> out;
    const int32_t left = x_left0 + column * cell_w, right = x_right0 + column * cell_w,
                  top = y00 + row * cell_h;
    for (const auto& t : canvas.texts) {
        // n is the line index in the cell: in slot (0, 0) a text at y 170 gives (170 − 68) / 51 =
        // 2.
        const int32_t n = (t.y - top) / line;
        // A text between two line positions or above the cell top gets no side, so it shows its
        // raw x,y instead of a possibly wrong line number.
        const bool on_line = t.y >= top && (t.y - top) % line == 0;
        std::string side = "?";
        if (on_line && t.x == left)
            side = "L";
        else if (on_line && t.x + canvas.text_width(t.text) == right)
            side = "R";
        out.push_back(side == "?" ? "? " + std::to_string(t.x) + "," + std::to_string(t.y) + " " +
                                        t.text.toStdString()
                                  : side + std::to_string(n) + " " + t.text.toStdString());
    }
    return out;
}

// Width 40 is set so a linear part with length 0 has a width to show.
t_part_fractional_or_true_shape linear_part(double length, uint32_t quantity, const char* label) {
    t_part_fractional_or_true_shape p;
    p.kind = item_kind_linear;
    p.length = fd(length);
    p.width = fd(40);
    p.quantity = quantity;
    p.label = my_w_string(label);
    p.customer = my_w_string("Berg");
    p.material = my_w_string("Oak");
    return p;
}

// The four edge band names are single letters so the layout's joined form reads T/L/B/R.
t_part_fractional_or_true_shape rectangular_part(double length, double width, uint32_t quantity,
                                                 const char* label) {
    t_part_fractional_or_true_shape p = linear_part(length, quantity, label);
    p.kind = item_kind_rectangular;
    p.width = fd(width);
    p.edge_band.top_name = my_w_string("T");
    p.edge_band.left_name = my_w_string("L");
    p.edge_band.bottom_name = my_w_string("B");
    p.edge_band.right_name = my_w_string("R");
    return p;
}

// A width of 0 makes a linear stock item; any positive width makes a rectangular one.
t_stock_fractional_or_true_shape stock_item(double length, double width, uint32_t quantity,
                                            const char* label) {
    t_stock_fractional_or_true_shape s;
    s.kind = width > 0 ? item_kind_rectangular : item_kind_linear;
    s.length = fd(length);
    s.width = fd(width);
    s.quantity = quantity;
    s.label = my_w_string(label);
    s.material = my_w_string("Steel");
    return s;
}

class labels : public ::testing::Test {
protected:
    // Linear labels are switched on because the part tests below mostly use linear parts.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        set_label_date_for_tests(QDate(2009, 10, 23));
        settings.print_linear_items = true;
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        set_label_date_for_tests(QDate());
    }
    // Only the label text shown, so each label draws one text that names it.
    void labels_only() {
        settings.show_company = settings.show_size = settings.show_customer = settings.show_material = false;
        settings.show_date = settings.show_edge_band = false;
    }
    bool print(const t_parts_fractional_or_true_shape_array& parts) {
        return print_part_labels(canvas, settings, company, parts);
    }

    t_adhesive_labels_settings settings;
    t_recording_canvas canvas;
    my_w_string company{"Velmora"};
};

TEST_F(labels, sheet_geometry_in_whole_device_units) {
    // Worked from a default page margin setting of 1: top and bottom 6800 × 1 / 200 = 34, left and
    // right 4800 × 1 / 200 = 24.
    const t_label_sheet s = label_sheet(4800, 6800, settings, 47);
    EXPECT_EQ(s.margin_top, 34);
    EXPECT_EQ(s.margin_bottom, 34);
    EXPECT_EQ(s.margin_left, 24);
    EXPECT_EQ(s.margin_right, 24);
    // Width (4800 − 24 − 24) / 3 = 1584; height (6800 − 34 − 34) / 8 = 841.5, rounded down to 841.
    EXPECT_EQ(s.cell_width, 1584);
    EXPECT_EQ(s.cell_height, 841);
    EXPECT_EQ(s.inner_x, 24);
    EXPECT_EQ(s.inner_y, 34);
    // The line pitch is 47 × 1.1 = 51.7, rounded down to 51.
    EXPECT_EQ(s.line, 51);
    // Slot (1, 2): left 24 + 1584 + 24 = 1632, right end 24 + 2 × 1584 − 24 = 3168, top 34 + 2 ×
    // 841 + 34 = 1750.
    EXPECT_EQ(label_x_left(s, {1, 2}), 1632);
    EXPECT_EQ(label_x_right(s, {1, 2}), 3168);
    EXPECT_EQ(label_y0(s, {1, 2}), 1750);

    struct t_case {
        const char* name;
        std::function<void(t_adhesive_labels_settings&)> change;
        int32_t text_height;
        std::function<void(const t_label_sheet&)> check;
    };
    const std::vector<t_case> cases = {
        {"the pitch is 1.1 lines, rounded down", [](t_adhesive_labels_settings&) {}, 40,
         [](const t_label_sheet& s) { EXPECT_EQ(s.line, 44); }},
        {"a page margin of 20 is 10 % of the page, not 20 %",
         [](t_adhesive_labels_settings& x) { x.paper_top_margin_percent = 20; }, 47,
         [](const t_label_sheet& s) {
             // 6800 × 20 / 200 = 680; the bottom margin stays 34.
             EXPECT_EQ(s.margin_top, 680);
             EXPECT_EQ(s.cell_height, (6800 - 680 - 34) / 8);
         }},
        {"a fractional margin rounds down",
         [](t_adhesive_labels_settings& x) { x.paper_left_margin_percent = 2.7; }, 47,
         [](const t_label_sheet& s) { EXPECT_EQ(s.margin_left, 64); }},  // 4800 × 2.7 / 200 = 64.8
        {"the label margin is a share of the page whatever the columns",
         [](t_adhesive_labels_settings& x) { x.num_cols = 5; }, 47,
         [](const t_label_sheet& s) {
             EXPECT_EQ(s.inner_x, 24);
             EXPECT_EQ(s.inner_y, 34);
             // Five columns narrow the cells, but the inner label margin still comes from the page
             // size.
             EXPECT_EQ(s.cell_width, (4800 - 48) / 5);
         }},
        {"a record without rows or columns still has one of each",
         [](t_adhesive_labels_settings& x) { x.num_rows = x.num_cols = 0; }, 47,
         [](const t_label_sheet& s) {
             // Zero rows and columns are raised to one, so the cell sizes never divide by zero.
             EXPECT_EQ(s.num_rows, 1);
             EXPECT_EQ(s.num_cols, 1);
             EXPECT_EQ(s.cell_width, 4800 - 48);
         }},
        {"margins far out of range give an odd sheet, not wrapped numbers",
         [](t_adhesive_labels_settings& x) {
             x.paper_left_margin_percent = x.paper_right_margin_percent = 1e12;
         },
         47,
         [](const t_label_sheet& s) {
             // The margin saturates at INT32_MAX, so the cell width goes negative instead of
             // wrapping to a large positive value.
             EXPECT_EQ(s.margin_left, INT32_MAX);
             EXPECT_LT(s.cell_width, 0);
         }},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_adhesive_labels_settings x;
        c.change(x);
        // Each case builds its sheet from a fresh record, so the changes never pile up.
        c.check(label_sheet(4800, 6800, x, c.text_height));
    }
}

TEST_F(labels, slots_run_row_by_row_across_items_and_pages) {
    labels_only();
    {  // A full sheet is one page; the next label starts a second one at slot (0, 0).
        t_parts_fractional_or_true_shape_array parts;
        parts.items = {linear_part(100, 25, "x")};
        ASSERT_TRUE(print(parts));
        // 25 labels on a 3 × 8 sheet: 24 fill page 1 in reading order.
        ASSERT_EQ(canvas.texts.size(), 25u);
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(canvas.texts[i].page, 1);
            EXPECT_EQ(canvas.texts[i].x, x_left0 + (i % 3) * cell_w) << i;
            EXPECT_EQ(canvas.texts[i].y, y00 + (i / 3) * cell_h) << i;
        }
        // The 25th label opens page 2 at slot (0, 0), and the job is ended once.
        EXPECT_EQ(canvas.texts[24].page, 2);
        EXPECT_EQ(canvas.texts[24].x, x_left0);
        EXPECT_EQ(canvas.texts[24].y, y00);
        EXPECT_EQ(canvas.ends, 1);
        EXPECT_FALSE(canvas.open);
    }
    {  // Exactly one sheet: no empty page after it.
        canvas = t_recording_canvas();
        t_parts_fractional_or_true_shape_array parts;
        parts.items = {linear_part(100, 24, "x")};
        ASSERT_TRUE(print(parts));
        // 24 labels leave the job on page 1: a new page is only begun when a label needs it.
        EXPECT_EQ(canvas.page, 1);
    }
    {  // The labels of the next item go on in the same row.
        canvas = t_recording_canvas();
        t_parts_fractional_or_true_shape_array parts;
        parts.items = {linear_part(100, 2, "a"), linear_part(200, 3, "b")};
        ASSERT_TRUE(print(parts));
        EXPECT_EQ(label_lines(canvas, 0, 0).front(), "L0 a");
        // Item b goes on from a's last slot: a takes (0,0) and (1,0), b takes (2,0), (0,1) and
        // (1,1).
        const std::vector<std::tuple<int32_t, int32_t, const char*>> expected = {
            {0, 0, "a"}, {1, 0, "a"}, {2, 0, "b"}, {0, 1, "b"}, {1, 1, "b"}};
        ASSERT_EQ(canvas.texts.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto [c, r, text] = expected[i];
            EXPECT_EQ(canvas.texts[i].x, x_left0 + c * cell_w) << i;
            EXPECT_EQ(canvas.texts[i].y, y00 + r * cell_h) << i;
            EXPECT_EQ(canvas.texts[i].text, text) << i;
        }
    }
    {  // With every text off the labels are blank and still take their slots.
        canvas = t_recording_canvas();
        // Every text is now off, so nothing is drawn, yet page 2 shows the 25 blank labels still
        // used their slots.
        settings.show_label = false;
        t_parts_fractional_or_true_shape_array parts;
        parts.items = {linear_part(100, 25, "x")};
        ASSERT_TRUE(print(parts));
        EXPECT_TRUE(canvas.texts.empty());
        EXPECT_EQ(canvas.page, 2);
    }
}

TEST_F(labels, texts_of_each_layout) {
    using t_draw = std::function<void(const t_label_page&)>;
    t_part_fractional_or_true_shape part = linear_part(1200, 1, "Door");
    part.width = fd(40);
    t_part_fractional_or_true_shape width_only = linear_part(0, 1, "Shim");
    t_part_fractional_or_true_shape panel = rectangular_part(1200, 600.5, 1, "Panel");
    t_piece_fractional_1d piece;
    piece.length = fd(12.5);
    piece.label = my_w_string("P1");
    piece.customer = my_w_string("Lind");
    const my_w_string pattern_material("Pine");
    const t_stock_fractional_or_true_shape bar = stock_item(6000, 0, 1, "Rack 3");
    const t_stock_fractional_or_true_shape sheet = stock_item(2800, 2070, 1, "S7");

    struct t_case {
        const char* name;
        std::function<void(t_adhesive_labels_settings&)> change;
        t_draw draw;
        std::vector<std::string> expected;
    };
    const auto none = [](t_adhesive_labels_settings&) {};
    // Each case lists the left lines top down, then the right lines; a hidden text closes up the
    // lines below it, except where a case shows otherwise.
    const std::vector<t_case> cases = {
        {"part 1D",
         none,
         [&](const t_label_page& p) { print_part_label_1d(p, part, {}); },
         {"L0 Velmora", "L1 1200", "L2 Door", "R0 10/23/09", "R1 Berg", "R2 Oak"}},
        {"part 1D without the company: the size on the first line",
         [](t_adhesive_labels_settings& s) { s.show_company = false; },
         [&](const t_label_page& p) { print_part_label_1d(p, part, {}); },
         {"L0 1200", "L1 Door", "R0 10/23/09", "R1 Berg", "R2 Oak"}},
        {"part 1D without the date: the customer first on the right",
         [](t_adhesive_labels_settings& s) { s.show_date = false; },
         [&](const t_label_page& p) { print_part_label_1d(p, part, {}); },
         {"L0 Velmora", "L1 1200", "L2 Door", "R0 Berg", "R1 Oak"}},
        {"part 1D without a length shows its width",
         none,
         [&](const t_label_page& p) { print_part_label_1d(p, width_only, {}); },
         {"L0 Velmora", "L1 40", "L2 Shim", "R0 10/23/09", "R1 Berg", "R2 Oak"}},
        {"part 1D with the custom text last on the left, an empty label keeping its line",
         [](t_adhesive_labels_settings& s) {
             s.show_custom_text1 = true;
             s.custom_text1 = my_w_string("Handle with care");
         },
         [&](const t_label_page& p) {
             t_part_fractional_or_true_shape unlabelled = part;
             unlabelled.label = my_w_string("");
             print_part_label_1d(p, unlabelled, {});
         },
         {"L0 Velmora", "L1 1200", "L2 ", "L3 Handle with care", "R0 10/23/09", "R1 Berg", "R2 Oak"}},
        {"part rectangular with its edge bands",
         none,
         [&](const t_label_page& p) { print_part_label_rectangular(p, panel, {}); },
         {"L0 Velmora", "L1 1200 x 600.5", "L2 Panel", "L3 T/L/B/R", "R0 10/23/09", "R1 Berg", "R2 Oak"}},
        {"part rectangular without edge bands",
         [](t_adhesive_labels_settings& s) { s.show_edge_band = false; },
         [&](const t_label_page& p) { print_part_label_rectangular(p, panel, {}); },
         {"L0 Velmora", "L1 1200 x 600.5", "L2 Panel", "R0 10/23/09", "R1 Berg", "R2 Oak"}},
        {"piece with the pattern's material",
         none,
         [&](const t_label_page& p) { print_result_piece_label(p, piece, pattern_material, {}); },
         {"L0 Velmora", "L1 12.5", "L2 P1", "R0 10/23/09", "R1 Lind", "R2 Pine"}},
        {"stock 1D: the label before the size, no customer",
         none,
         [&](const t_label_page& p) { print_stock_label_1d(p, bar, {}); },
         {"L0 Velmora", "L1 Rack 3", "L2 6000", "R0 10/23/09", "R1 Steel"}},
        {"stock 1D without its label closes up",
         [](t_adhesive_labels_settings& s) { s.show_label = false; },
         [&](const t_label_page& p) { print_stock_label_1d(p, bar, {}); },
         {"L0 Velmora", "L1 6000", "R0 10/23/09", "R1 Steel"}},
        {"stock rectangular",
         none,
         [&](const t_label_page& p) { print_stock_label_rectangular(p, sheet, {}); },
         {"L0 Velmora", "L1 S7", "L2 2800 x 2070", "R0 10/23/09", "R1 Steel"}},
        {"stock rectangular keeps its lines when texts above are hidden",
         [](t_adhesive_labels_settings& s) {
             s.show_label = s.show_company = s.show_date = false;
             s.show_custom_text1 = true;
             s.custom_text1 = my_w_string("Yard B");
         },
         [&](const t_label_page& p) { print_stock_label_rectangular(p, sheet, {}); },
         {"L2 2800 x 2070", "L3 Yard B", "R1 Steel"}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_adhesive_labels_settings s;
        c.change(s);
        // The sheet comes from the changed record, and the page is given the company and date
        // strings directly, without the fixture.
        const t_label_sheet sheet_geometry = label_sheet(4800, 6800, s, 47);
        t_recording_canvas recorder;
        // The job must be open first, since text_out fails the test outside it.
        ASSERT_TRUE(recorder.begin());
        c.draw(t_label_page{recorder, sheet_geometry, s, "Velmora", "10/23/09"});
        EXPECT_EQ(label_lines(recorder), c.expected);
    }
}

TEST_F(labels, right_texts_end_at_the_label_margin_whatever_their_length) {
    t_part_fractional_or_true_shape part = linear_part(100, 1, "x");
    // 100 characters × 20 = 2000 units, wider than the 1584 cell.
    const QString long_name = QString(100, QChar(u'W'));  // 2000 wide, wider than the cell
    part.customer = to_w_string(long_name);
    settings.show_date = false;
    t_parts_fractional_or_true_shape_array parts;
    // The long-named part comes second, so it lands in column 1.
    parts.items = {linear_part(100, 1, "a"), part};
    ASSERT_TRUE(print(parts));
    const auto right = [&](const QString& text) {
        for (const auto& t : canvas.texts)
            if (t.text == text) return t;
        ADD_FAILURE() << "no " << text.toStdString();
        return t_recording_canvas::t_text{};
    };
    const auto berg = right("Berg");
    // The short customer text of the first label ends exactly at column 0's right edge, 1584.
    EXPECT_EQ(berg.x + canvas.text_width("Berg"), x_right0);
    const auto long_one = right(long_name);
    // Column 1's right edge is 1584 + 1584 = 3168, so the long text starts at x 1168.
    EXPECT_EQ(long_one.x + 2000, x_right0 + cell_w);
    // 1168 is left of column 1's edge at 24 + 1584 = 1608: a long text is neither cut nor moved,
    // it runs into the cell on its left.
    EXPECT_LT(long_one.x, 24 + cell_w) << "starts left of its own cell";
}

TEST_F(labels, result_pieces_bar_by_bar_in_pattern_order) {
    labels_only();
    t_list_of_bars patterns;
    patterns.add_bar(make_pattern(
        6000, 40, 3, "", {{100, 90, 90, "p1"}, {200, 90, 90, "p2"}, {300, 90, 90, "p3"}, {400, 90, 90, "p4"}},
        0));
    // A pattern with quantity 0 yields no labels, and the empty pattern added after it yields none
    // either.
    patterns.add_bar(make_pattern(6000, 40, 0, "", {{700, 90, 90, "never"}}, 0));
    patterns.add_bar(make_pattern(6000, 40, 1, "", {{500, 90, 90, "q1"}, {600, 90, 90, "q2"}}, 0));
    patterns.add_bar(make_pattern(6000, 40, 5, "", {}, 6000));
    // 3 × 4 + 0 + 1 × 2 = 14, the number of texts printed below.
    EXPECT_EQ(count_result_labels(patterns), 14);
    ASSERT_TRUE(print_result_labels(canvas, settings, company, patterns));
    QStringList order;
    for (const auto& t : canvas.texts)
        order << t.text;
    EXPECT_EQ(order, QStringList({"p1", "p2", "p3", "p4", "p1", "p2", "p3", "p4", "p1", "p2", "p3", "p4",
                                  "q1", "q2"}));
    // The 14th label has index 13: row 13 / 3 = 4, column 13 % 3 = 1.
    EXPECT_EQ(canvas.texts[13].x, x_left0 + cell_w);
    EXPECT_EQ(canvas.texts[13].y, y00 + 4 * cell_h);

    // Not asked for linear labels: a job of one empty page.
    canvas = t_recording_canvas();
    // With linear labels off, the job still begins, keeps one empty page and ends once.
    settings.print_linear_items = false;
    ASSERT_TRUE(print_result_labels(canvas, settings, company, patterns));
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(canvas.page, 1);
    EXPECT_EQ(canvas.ends, 1);
}

TEST_F(labels, the_count_of_result_labels_never_wraps) {
    t_list_of_bars patterns;
    EXPECT_EQ(count_result_labels(patterns), 0);
    // 2 pieces × 2 000 000 000 = 4 000 000 000, which is past INT32_MAX, so the count stops there.
    patterns.add_bar(make_pattern(6000, 40, 2000000000u, "", {{100}, {200}}, 0));
    EXPECT_EQ(count_result_labels(patterns), INT32_MAX);
    // Once clamped, further patterns keep it at INT32_MAX.
    patterns.add_bar(make_pattern(6000, 40, UINT32_MAX, "", {{100}, {200}, {300}}, 0));
    EXPECT_EQ(count_result_labels(patterns), INT32_MAX);
    t_list_of_bars just_under;
    // 1 073 741 823 × 2 = 2 147 483 646, plus 1 gives INT32_MAX exactly: a sum that reaches the
    // limit must not be taken as an overflow.
    just_under.add_bar(make_pattern(6000, 40, 1073741823u, "", {{100}, {200}}, 0));
    just_under.add_bar(make_pattern(6000, 40, 1, "", {{100}}, 0));
    EXPECT_EQ(count_result_labels(just_under), INT32_MAX);
}

TEST_F(labels, which_items_get_labels) {
    labels_only();
    t_parts_fractional_or_true_shape_array parts;
    t_part_fractional_or_true_shape off = linear_part(100, 2, "off");
    // A disabled part never prints, whichever kind flags are set.
    off.use_it = 0;
    parts.items = {linear_part(100, 1, "line"), off, rectangular_part(100, 50, 1, "rect")};
    struct t_case {
        bool linear, rectangular;
        QStringList printed;
    };
    for (const t_case& c : std::vector<t_case>{{true, true, {"line", "rect"}},
                                               {true, false, {"line"}},
                                               {false, true, {"rect"}},
                                               {false, false, {}}}) {
        SCOPED_TRACE(std::to_string(c.linear) + std::to_string(c.rectangular));
        canvas = t_recording_canvas();
        settings.print_linear_items = c.linear;
        settings.print_rectangular_items = c.rectangular;
        ASSERT_TRUE(print(parts));
        QStringList printed;
        for (const auto& t : canvas.texts)
            printed << t.text;
        EXPECT_EQ(printed, c.printed);
        // Even when no label is printed, the job has exactly one page.
        EXPECT_EQ(canvas.page, 1);
    }

    // Stock labels print whatever the flags say; a disabled item gets none.
    t_stock_fractional_or_true_shape_array stock;
    t_stock_fractional_or_true_shape unused = stock_item(6000, 0, 4, "unused");
    unused.use_it = 0;
    stock.items = {stock_item(6000, 0, 2, "bar"), unused, stock_item(2800, 2070, 1, "sheet")};
    canvas = t_recording_canvas();
    // Both kind flags are off, yet the stock labels still print; only the disabled item is
    // skipped.
    settings.print_linear_items = settings.print_rectangular_items = false;
    ASSERT_TRUE(print_stock_labels(canvas, settings, company, stock));
    QStringList printed;
    for (const auto& t : canvas.texts)
        printed << t.text;
    EXPECT_EQ(printed, QStringList({"bar", "bar", "sheet"}));
}

TEST_F(labels, a_job_in_the_label_font_with_the_users_date_and_numbers) {
    settings.font.name = my_w_string("DejaVu Sans");
    settings.font.size = 9;
    settings.font.bold = true;
    settings.font.italic = false;
    settings.show_company = settings.show_customer = settings.show_label = settings.show_material = false;
    // The locale is switched after SetUp; TearDown restores the system default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    t_parts_fractional_or_true_shape_array parts;
    // The second part has length 0, so its label shows the width set just below.
    parts.items = {linear_part(12.5, 1, ""), linear_part(0, 1, "")};
    parts.items[1].width.whole = 12;
    // A width held as 12 and 3/8 prints as the fraction "12 3/8", not as a decimal.
    parts.items[1].width.numerator = 3;
    parts.items[1].width.denominator = 8;
    ASSERT_TRUE(print(parts));
    t_list_of_bars patterns;
    patterns.add_bar(make_pattern(6000, 40, 1, "", {{12.5}}, 0));
    // The same canvas is reused; its begin resets the page to 1, and the new texts are appended to
    // the part texts.
    ASSERT_TRUE(print_result_labels(canvas, settings, company, patterns));
    QStringList texts;
    for (const auto& t : canvas.texts)
        texts << t.text;
    // A part and a piece of the same length read alike; the date in the German short form.
    EXPECT_EQ(texts, QStringList({"12,5", "23.10.09", "12 3/8", "23.10.09", "12,5", "23.10.09"}));
    // The font set on the canvas is the one from the record: name, points and style.
    EXPECT_EQ(canvas.font_name, "DejaVu Sans");
    EXPECT_EQ(canvas.font_points, 9);
    EXPECT_TRUE(canvas.font_bold);
    EXPECT_FALSE(canvas.font_italic);
}

TEST_F(labels, a_printer_that_refuses_ends_the_job) {
    labels_only();
    t_parts_fractional_or_true_shape_array parts;
    parts.items = {linear_part(100, 30, "x")};
    // When begin is refused, nothing is drawn and end is never called.
    canvas.refuse_begin = true;
    EXPECT_FALSE(print(parts));
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(canvas.ends, 0);

    canvas = t_recording_canvas();
    // The second page is refused: page 1's 24 labels are drawn, the job is still ended once, and
    // print reports false.
    canvas.refuse_page = 2;
    EXPECT_FALSE(print(parts));
    EXPECT_EQ(canvas.texts.size(), 24u);
    EXPECT_FALSE(canvas.open);
    EXPECT_EQ(canvas.ends, 1);

    t_stock_fractional_or_true_shape_array stock;
    stock.items = {stock_item(6000, 0, 30, "x")};
    canvas = t_recording_canvas();
    canvas.refuse_page = 2;
    EXPECT_FALSE(print_stock_labels(canvas, settings, company, stock));
    EXPECT_FALSE(canvas.open);
    t_list_of_bars patterns;
    // 15 bars × 2 pieces = 30 labels, more than one sheet, so a second page is needed and is
    // refused.
    patterns.add_bar(make_pattern(6000, 40, 15, "", {{100}, {200}}, 0));
    canvas = t_recording_canvas();
    canvas.refuse_page = 2;
    EXPECT_FALSE(print_result_labels(canvas, settings, company, patterns));
    EXPECT_FALSE(canvas.open);
}

}  // namespace
