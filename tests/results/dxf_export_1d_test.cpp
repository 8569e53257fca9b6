/*
 * Tests add_1d_patterns_to_dxf, which turns a list of 1D cutting patterns into DXF polylines and
 * texts, and export_1d_patterns_to_dxf, which writes them to a file. The table cases fill a
 * t_list_of_bars with make_pattern, switch options on over bare_options, and draw into a
 * TDXFShapeWriter. Each case then compares describe's strings and the writer's extent. Other tests
 * cover the unit on an empty list and the refusal of drawings whose numbers overflow. A last test
 * paints a full drawing into a PNG for a person to inspect.
 */
#include "results/dxf_export_1d.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "tests/results/dxf_export_fixtures.h"
#include "tests/support/png_output.h"

namespace {

struct t_extent {
    double max_x, max_y;
};

struct t_export_case {
    const char* name;
    std::function<void(t_list_of_bars&)> fill;
    std::function<void(t_dxf_export_options_1d&)> options;
    // A letter B, P or W begins a bar, piece or waste polyline with its vertices. T gives a text
    // with its x,y position and height, plus "right" when it is right-aligned.
    std::vector<std::string> entities;  // polylines first, then texts, as describe gives them
    t_extent extent;
};

TEST(dxf_export_1d, what_each_pattern_draws) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<t_export_case> cases = {
        {"bar outline, information, pieces and their sizes",
         [](t_list_of_bars& l) {
             // The pieces lie end to end from x = 0, so the second piece runs from 1200 to 1200 +
             // 2500.5 = 3700.5. The bar information is centred at 3000, half of 6000, at 60 below
             // the bar, and max_y is 40 + 60.
             l.add_bar(make_pattern(6000, 40, 3, "A", {{1200}, {2500.5}}, 2299.5));
         },
         [](t_dxf_export_options_1d& o) {
             o.export_bar_contour = o.export_bar_info = o.export_parts_contour = o.export_parts_size = true;
         },
         {"B 0,40 0,0 6000,0 6000,40", "P 0,0 0,40 1200,40 1200,0", "P 1200,0 1200,40 3700.5,40 3700.5,0",
          "T '6000x40:A:3x' 3000,-60 h50", "T '1200' 0,-5 h50", "T '2500.5' 1200,-5 h50"},
         {6000, 100}},
        {"no label leaves no empty field; a profile of no width is as high as the font",
         [](t_list_of_bars& l) { l.add_bar(make_pattern(6000, 0, 3, "", {{1000}}, 5000)); },
         [](t_dxf_export_options_1d& o) {
             o.export_bar_contour = o.export_bar_info = o.export_parts_contour = true;
         },
         {"B 0,50 0,0 6000,0 6000,50", "P 0,0 0,50 1000,50 1000,0", "T '6000x0:3x' 3000,-60 h50"},
         {6000, 110}},
        {"angle texts take the row under the bar, for square cuts too; a mitre is four vertices",
         [](t_list_of_bars& l) {
             // The mitred piece starts at 1000 and its top is shortened by 40 at each end, giving
             // 1000,0 1040,40 1960,40 2000,0. With angles exported the information moves down to
             // -120, and the extent becomes 40 + 120.
             l.add_bar(make_pattern(3000, 40, 1, "", {{1000}, {1000, 45, 45, "", "", 40, 40}}, 1000));
         },
         [](t_dxf_export_options_1d& o) {
             o.export_bar_info = o.export_parts_angles = o.export_parts_size = o.export_parts_contour = true;
         },
         {"P 0,0 0,40 1000,40 1000,0", "P 1000,0 1040,40 1960,40 2000,0", "T '3000x40:1x' 1500,-120 h50",
          "T '1000' 0,-5 h50", "T '90' 0,-60 h50", "T '90' 1000,-60 h50 right",
          // The texts of a mitred piece start past its slope.
          "T '1000' 1040,-5 h50", "T '45' 1000,-60 h50", "T '45' 2000,-60 h50 right"},
         {3000, 160}},
        {"label and customer rows stack above the bar; the next bar's information stands over them",
         [](t_list_of_bars& l) {
             // The 2000 bar, added last, lies lowest with its information at -60. Labels sit at 50
             // and customers at 110, and the first bar's information stands at 160 over them.
             l.add_bar(make_pattern(1000, 40, 1, "", {}, 1000));
             l.add_bar(
                 make_pattern(2000, 40, 2, "", {{500, 90, 90, "L1", "C1"}, {500, 90, 90, "L2"}, {500}}, 500));
         },
         [](t_dxf_export_options_1d& o) {
             o.export_bar_info = o.export_parts_label = o.export_parts_customer = true;
         },
         {"T '2000x40:2x' 1000,-60 h50", "T 'L1' 0,50 h50", "T 'C1' 0,110 h50", "T 'L2' 500,50 h50",
          "T '1000x40:1x' 500,160 h50"},
         {2000, 220 + 100}},
        {"the leftover at the bar's right end",
         [](t_list_of_bars& l) { l.add_bar(make_pattern(1000, 40, 1, "", {{400}}, 600)); },
         [](t_dxf_export_options_1d& o) { o.export_waste_contour = o.export_waste_size = true; },
         {"W 400,0 400,40 1000,40 1000,0", "T '600' 400,-5 h50"},
         {1000, 100}},
        {"no leftover to speak of draws none",
         [](t_list_of_bars& l) {
             l.add_bar(make_pattern(1000, 40, 1, "", {{1000}}, 0));
             // A leftover of 0.000001 counts as none, just like 0.
             l.add_bar(make_pattern(1000, 40, 1, "", {{999.999999}}, 0.000001));
         },
         [](t_dxf_export_options_1d& o) { o.export_waste_contour = o.export_waste_size = true; },
         {},
         {1000, 200}},
        {"font height 0",
         [](t_list_of_bars& l) { l.add_bar(make_pattern(1000, 0, 1, "", {{1000}}, 0)); },
         [](t_dxf_export_options_1d& o) {
             // With height 0, the texts, the zero-width bar and the extent all collapse to 0 in y.
             o.font_height = 0;
             o.export_bar_contour = o.export_bar_info = o.export_parts_size = true;
         },
         {"B 0,0 0,0 1000,0 1000,0", "T '1000x0:1x' 500,0 h0", "T '1000' 0,0 h0"},
         {1000, 0}},
        {"the first pattern of the list at the top, the extent as wide as the longest bar",
         [](t_list_of_bars& l) {
             // With font height 10, each bar sits 12 above the top of the bar below it: 30 + 12 =
             // 42, 62 + 12 = 74. Its information stands 12 below it, and max_y is 84 + 12 = 96.
             l.add_bar(make_pattern(1000, 10, 1, "one", {}, 1000));
             l.add_bar(make_pattern(3000, 20, 2, "two", {}, 3000));
             l.add_bar(make_pattern(2000, 30, 3, "three", {}, 2000));
         },
         [](t_dxf_export_options_1d& o) {
             o.font_height = 10;
             o.export_bar_contour = o.export_bar_info = true;
         },
         {"B 0,30 0,0 2000,0 2000,30", "B 0,62 0,42 3000,42 3000,62", "B 0,84 0,74 1000,74 1000,84",
          "T '2000x30:three:3x' 1000,-12 h10", "T '3000x20:two:2x' 1500,30 h10",
          "T '1000x10:one:1x' 500,62 h10"},
         {3000, 96}},
        {"a start angle of 0 or not a number leaves the texts at the piece's start",
         [nan](t_list_of_bars& l) {
             // The second piece's start angle is NaN; its size text must still stand at x = 500
             // with finite numbers.
             l.add_bar(make_pattern(1000, 40, 1, "", {{500, 0}, {500, nan}}, 0));
         },
         [](t_dxf_export_options_1d& o) { o.export_parts_size = true; },
         {"T '500' 0,-5 h50", "T '500' 500,-5 h50"},
         {1000, 100}},
        {"every option off draws nothing",
         [](t_list_of_bars& l) {
             l.add_bar(make_pattern(1000, 40, 1, "A", {{500, 45, 90, "L", "C"}}, 500));
         },
         [](t_dxf_export_options_1d&) {},
         {},
         {1000, 100}},
    };
    for (const t_export_case& c : cases) {
        t_list_of_bars patterns;
        c.fill(patterns);
        // bare_options gives a base set of options, and each case then switches on only what it
        // tests.
        t_dxf_export_options_1d options = bare_options();
        c.options(options);
        TDXFShapeWriter w;
        add_1d_patterns_to_dxf(w, patterns, options);
        EXPECT_EQ(describe(w), c.entities) << c.name;
        // Every drawing starts at 0,0, even when texts lie below the bar.
        EXPECT_EQ(w.min_x, 0.0) << c.name;
        EXPECT_EQ(w.min_y, 0.0) << c.name;
        EXPECT_DOUBLE_EQ(w.max_x, c.extent.max_x) << c.name;
        EXPECT_NEAR(w.max_y, c.extent.max_y, 1e-9) << c.name;
        // Text positions must be finite in every case, including the NaN-angle one.
        for (const TDXFText& t : w.texts)
            EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y)) << c.name;
    }
}

TEST(dxf_export_1d, unit_and_an_empty_list) {
    t_list_of_bars none;
    t_dxf_export_options_1d options;
    // A default options object with only the unit changed; the writer must take the unit even
    // though there are no bars.
    options.measurement_unit = 6;
    TDXFShapeWriter w;
    add_1d_patterns_to_dxf(w, none, options);
    EXPECT_EQ(w.units, 6);
    EXPECT_TRUE(w.polylines.empty() && w.texts.empty());
    EXPECT_EQ(w.max_x, 0.0);
    EXPECT_EQ(w.max_y, 0.0);
}

// Bars or a text height near the largest number overflow where the bars are stacked and where the
// view is worked out: the export refuses and writes nothing, while the largest height the options
// take, and long bars whose numbers stay finite, still make a drawing.
TEST(dxf_export_1d, a_drawing_whose_numbers_overflow_is_refused_and_nothing_is_written) {
    // The process id in the name gives each test process its own directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dxf_overflow_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct t_case {
        const char* what;
        double length, width, font_height;
        t_dxf_export_result result;
    } cases[] = {
        {"a font height of 1e308", 6000, 40, 1e308, t_dxf_export_result::not_finite},
        {"a bar of 1e308 drawn as high as texts of almost no height: the view's width over its height",
         1e308, 0, 1e-300, t_dxf_export_result::not_finite},
        {"bars 1e308 high", 6000, 1e308, 50, t_dxf_export_result::not_finite},
        {"the largest height the options take", 6000, 40, dxf_font_height_max, t_dxf_export_result::written},
        {"bars of 1e300", 1e300, 1e300, 50, t_dxf_export_result::written},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        t_list_of_bars patterns;
        // Both bars carry angles, labels, customers and leftovers, so every kind of entity is
        // exported at the tested sizes.
        patterns.add_bar(make_pattern(c.length, c.width, 1, "A", {{1200, 45, 90, "L", "C"}}, 0));
        patterns.add_bar(make_pattern(c.length, c.width, 2, "", {{1200}}, 100));
        t_dxf_export_options_1d options;
        options.export_parts_angles = options.export_parts_label = options.export_parts_customer = true;
        options.export_waste_contour = options.export_waste_size = true;
        options.font_height = c.font_height;
        const std::filesystem::path file = dir / "drawing.dxf";
        EXPECT_EQ(export_1d_patterns_to_dxf(file.string(), patterns, options), c.result);
        const bool written = c.result == t_dxf_export_result::written;
        EXPECT_EQ(std::filesystem::exists(file), written);
        // The directory must hold the finished file only when the export was written, and nothing
        // otherwise, so no temporary file stays behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
                  written ? 1 : 0)
            << "no temporary file left";
        if (written) {
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A written file must contain no "inf" or "nan" text from printing non-finite numbers.
            EXPECT_EQ(text.find("inf"), std::string::npos);
            EXPECT_EQ(text.find("nan"), std::string::npos);
        }
        std::filesystem::remove(file);
    }
    std::filesystem::remove_all(dir);
}

// Paints the entities as a CAD program would show them (y up), for a person to look at.
QImage paint_entities(const TDXFShapeWriter& w, int width_px) {
    // The margin is in drawing units, added on every side; min_y starts at 0 and drops to the
    // lowest text, since texts can stand below the bar.
    const double margin = 200.0;
    double min_y = 0.0;
    for (const TDXFText& t : w.texts)
        min_y = std::min(min_y, t.y);
    const double span_x = w.max_x + 2 * margin;
    const double span_y = w.max_y - min_y + 2 * margin;
    // One scale serves both axes: the image width over the drawing's width with margins, so the
    // image height follows from span_y.
    const double scale = width_px / span_x;
    QImage image(width_px, static_cast<int>(span_y * scale) + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    auto at = [&](double x, double y) {
        // y is measured down from max_y plus the margin, which turns the drawing's y-up
        // coordinates into image rows that grow downward.
        return QPointF((x + margin) * scale, (w.max_y + margin - y) * scale);
    };
    const std::map<std::string, QColor> colours = {{"B", Qt::black}, {"P", Qt::blue}, {"W", Qt::red}};
    for (const TDXFPolygon& p : w.polylines) {
        QPainterPath path;
        for (std::size_t i = 0; i < p.vertices.size(); ++i)
            i == 0 ? path.moveTo(at(p.vertices[i].x, p.vertices[i].y))
                   : path.lineTo(at(p.vertices[i].x, p.vertices[i].y));
        path.closeSubpath();
        // Bars are black, pieces blue, waste red, and any other layer dark grey.
        painter.setPen(QPen(colours.count(p.layer) ? colours.at(p.layer) : Qt::darkGray, 1));
        painter.drawPath(path);
    }
    painter.setPen(Qt::darkGreen);
    for (const TDXFText& t : w.texts) {
        QFont font("DejaVu Sans");
        // The text height is scaled to pixels, with at least 1 pixel so a zero-height text still
        // gets a valid font.
        font.setPixelSize(std::max(1, static_cast<int>(t.height * scale)));
        painter.setFont(font);
        const QString text = QString::fromUtf8(t.text.c_str());
        QPointF p = at(t.x, t.y);
        // For alignment 2, the point is moved left by the text's width so the text ends at its
        // anchor.
        if (t.alignment == 2) p.rx() -= painter.fontMetrics().horizontalAdvance(text);
        painter.drawText(p, text);
    }
    return image;
}

TEST(dxf_export_1d, three_patterns_painted) {
    t_list_of_bars patterns;
    // The patterns mix square, mitred and partly mitred pieces, labels and customers, leftovers,
    // and a bar of width 0, so every kind of entity appears in the picture.
    patterns.add_bar(make_pattern(
        6000, 40, 3, "Frame A",
        {{1200, 90, 90, "Door", "Hansen"}, {1800, 45, 45, "Jamb", "", 40, 40}, {2100.5}}, 899.5));
    patterns.add_bar(make_pattern(4000, 40, 1, "", {{1500, 90, 45, "Sill", "", 0, 40}, {1500}}, 1000));
    patterns.add_bar(make_pattern(6000, 0, 12, "", {{3000}, {2990}}, 10));
    // Font height 50 with every export option switched on.
    t_dxf_export_options_1d options = bare_options(50);
    options.export_bar_contour = options.export_bar_info = options.export_parts_contour = true;
    options.export_parts_size = options.export_parts_label = options.export_parts_customer = true;
    options.export_parts_angles = options.export_waste_contour = options.export_waste_size = true;
    TDXFShapeWriter w;
    add_1d_patterns_to_dxf(w, patterns, options);
    save_png(paint_entities(w, 1400), "dxf_export_three_patterns");
}

}  // namespace
