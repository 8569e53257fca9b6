/*
 * Checks TDXFShapeWriter by parsing its output back into group-code pairs with the shared DXF
 * helpers. The cases cover the section layout of an empty drawing, handle numbering across
 * polylines, circles, lines and texts, the exact records of rectangles and texts, arc bulges,
 * viewport and unit values, how layer names and texts are cleaned, and point decimals under a
 * comma locale. The file-backed cases use a fixture that gives each process its own temporary
 * directory and clears the injected write fault after each test, so saves through the atomic
 * writer can be made to fail at chosen steps.
 */
#include "results/dxf_shape_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "foundation/atomic_file.h"
#include "foundation/my_w_string.h"
#include "tests/foundation/decimal_comma_locale.h"
#include "tests/results/dxf_test_support.h"

namespace {

namespace fs = std::filesystem;

// Turns the pairs into plain (code, value) pairs so EXPECT_EQ can compare them with a
// brace-written list.
std::vector<std::pair<int, std::string>> as_list(const std::vector<t_dxf_pair>& pairs) {
    std::vector<std::pair<int, std::string>> out;
    for (const t_dxf_pair& p : pairs)
        out.emplace_back(p.code, p.value);
    return out;
}

// The values of one group code inside the entities section, in file order.
std::vector<std::string> entity_values(const std::string& text, int code) {
    std::vector<std::string> out;
    // Relies on entity_pairs stopping at the ENTITIES section's ENDSEC, so pairs of the OBJECTS
    // section that follow never count.
    for (const t_dxf_pair& p : entity_pairs(text))
        if (p.code == code) out.push_back(p.value);
    return out;
}

// The viewport's value of a group code.
std::string vport_value(const std::string& text, int code) {
    const std::vector<t_dxf_pair> all = dxf_pairs(text);
    bool in_record = false;
    for (const t_dxf_pair& p : all) {
        // Once the pair (2, "*Active") is seen, every later pair is searched, so the asked code is
        // expected to appear in that record before any other record repeats it; empty comes back
        // when *Active never appears.
        if (p.code == 2 && p.value == "*Active") in_record = true;
        if (in_record && p.code == code) return p.value;
    }
    return {};
}

TEST(dxf_shape_writer, empty_drawing_is_a_whole_file_with_an_empty_entities_section) {
    TDXFShapeWriter w;
    const std::string text = w.dxf_text();
    // Line ends are a bare \n; a \r anywhere would mean CRLF output.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // The ENTITIES section is opened and closed with nothing between.
    EXPECT_NE(text.find("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n"), std::string::npos);
    EXPECT_TRUE(entity_pairs(text).empty());
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 4), "\nEOF") << "the file ends with EOF and no line end";
    EXPECT_EQ(header_value(text, "$ACADVER"), "AC1021");
    EXPECT_EQ(header_value(text, "$HANDSEED"), "100000");

    // Sections in their order, each closed.
    std::vector<std::string> sections;
    const std::vector<t_dxf_pair> all = dxf_pairs(text);
    // A code 0 SECTION pair is followed by the code 2 name pair, so the next value is the
    // section's name.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].code == 0 && all[i].value == "SECTION") sections.push_back(all[i + 1].value);
    EXPECT_EQ(sections, (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}));
}

TEST(dxf_shape_writer, handles_are_unique_and_entities_follow_the_fixed_ones) {
    TDXFShapeWriter w;
    const my_w_string layer("0");
    // Three rectangles, then a text, a circle and a line pushed straight onto the public vectors,
    // in an order other than the output order.
    for (int i = 0; i < 3; ++i)
        w.add_rectangle(layer, 0, 0, 10, 10);
    w.add_text(layer, "t", 0, 0, 1, 0, 0);
    w.circles.push_back({5, 5, 2, "c", 3});
    w.lines.push_back({0, 0, 1, 1, 0, "l"});
    const std::string text = w.dxf_text();

    // Polylines, circles, lines, texts: one counter across the kinds in that order.
    std::vector<std::string> kinds, handles;
    const std::vector<t_dxf_pair> entities = entity_pairs(text);
    // Each entity opens with its code 0 kind pair, and the pair right after it is its handle (code
    // 5), as entity_records shows.
    for (std::size_t i = 0; i + 1 < entities.size(); ++i)
        if (entities[i].code == 0) {
            kinds.push_back(entities[i].value);
            handles.push_back(entities[i + 1].value);
        }
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"LWPOLYLINE", "LWPOLYLINE", "LWPOLYLINE", "CIRCLE", "LINE", "TEXT"}));
    // Handles are hexadecimal (the loop below parses them base 16), so one counter runs on from
    // 292 through all six entities whatever their kind.
    EXPECT_EQ(handles, (std::vector<std::string>{"292", "293", "294", "295", "296", "297"}));

    // Every handle of the file (5, and 105 of dimension styles) unique; the fixed ones below 292.
    // The header's 5 is the handle seed, above them all.
    std::set<std::string> seen;
    std::string section;
    for (const t_dxf_pair& p : dxf_pairs(text)) {
        // Tracks the current section by its code 2 name pair; other code 2 pairs leave it
        // unchanged unless they match one of these names.
        for (const char* name : {"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"})
            if (p.code == 2 && p.value == name) section = name;
        if ((p.code != 5 && p.code != 105) || section == "HEADER") continue;
        EXPECT_TRUE(seen.insert(p.value).second) << "handle " << p.value << " twice";
        if (section != "ENTITIES") {
            // Handles of tables, blocks and objects all lie below the first entity handle, so the
            // two ranges cannot meet.
            EXPECT_LT(std::stoul(p.value, nullptr, 16), 0x292u) << p.value;
        }
    }
    // More than 40 handles must have been checked, so output that lost its tables or objects fails
    // here.
    EXPECT_GT(seen.size(), 40u);
}

TEST(dxf_shape_writer, entity_records) {
    TDXFShapeWriter w;
    // y1 = 10 lies above y2 = 0: the corners are written as given, not sorted, so the first vertex
    // is (0, 10).
    w.add_rectangle(my_w_string("bars"), 0, 10, 100, 0);
    // Alignment 2 adds the alignment point (11/21/31) and the 72 group; alignment 0 below has
    // neither.
    w.add_text(my_w_string("t"), "90", 12.5, -3, 50, 0, 2);
    w.add_text(my_w_string("t"), "left", 1, 2, 3, 45, 0);
    // Coordinates use six decimals, while every z is written as 0.0; rectangles carry colour 0
    // (code 62), line weight -1 and linetype BYLAYER.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "LWPOLYLINE"},
        {5, "292"},
        {8, "bars"},
        {62, "0"},
        {370, "-1"},
        {6, "BYLAYER"},
        {100, "AcDbEntity"},
        {100, "AcDbPolyline"},
        {90, "4"},
        {70, "1"},
        // The rectangle from its first corner round: (x1, y1), (x1, y2), (x2, y2), (x2, y1).
        {10, "0.000000"},
        {20, "10.000000"},
        {30, "0.0"},
        {42, "0.000000"},
        {10, "0.000000"},
        {20, "0.000000"},
        {30, "0.0"},
        {42, "0.000000"},
        {10, "100.000000"},
        {20, "0.000000"},
        {30, "0.0"},
        {42, "0.000000"},
        {10, "100.000000"},
        {20, "10.000000"},
        {30, "0.0"},
        {42, "0.000000"},
        // Right-aligned: the point whole, then the same point as the alignment point.
        {0, "TEXT"},
        {5, "293"},
        {100, "AcDbEntity"},
        {8, "t"},
        {100, "AcDbText"},
        {10, "12.500000"},
        {20, "-3.000000"},
        {30, "0.0"},
        {11, "12.500000"},
        {21, "-3.000000"},
        {31, "0.0"},
        {72, "2"},
        {40, "50.000000"},
        {1, "90"},
        {50, "0.000000"},
        {100, "AcDbText"},
        {0, "TEXT"},
        {5, "294"},
        {100, "AcDbEntity"},
        {8, "t"},
        {100, "AcDbText"},
        {10, "1.000000"},
        {20, "2.000000"},
        {30, "0.0"},
        {40, "3.000000"},
        {1, "left"},
        {50, "45.000000"},
        {100, "AcDbText"},
    };
    EXPECT_EQ(as_list(entity_pairs(w.dxf_text())), expected);
}

TEST(dxf_shape_writer, arc_bulges) {
    // The bulge is tan(sweep / 4), negative when clockwise: a quarter gives tan 22.5 = 0.414214, a
    // half tan 45 = 1; 270 to 0 counter-clockwise and 0 to 270 clockwise each sweep 90 across 360.
    struct t_case {
        bool clockwise;
        double start, end;
        const char* bulge;
    } cases[] = {
        {true, 90, 0, "-0.414214"},   // a quarter clockwise
        {false, 0, 90, "0.414214"},   // a quarter counter-clockwise
        {false, 0, 180, "1.000000"},  // a half
        {false, 270, 0, "0.414214"},  // through 360
        {true, 0, 270, "-0.414214"},  // through 360 the other way
    };
    for (const t_case& c : cases) {
        TDXFShapeWriter w;
        // The second argument is written as the polyline's colour (code 62), checked below as 1.
        w.add_polygon(my_w_string("0"), 1);
        // The first vertex is straight, bulge 0; the arc flags and angles on the second give the
        // second bulge.
        w.add_vertex(0, 0, false, false, 0, 0);
        w.add_vertex(10, 0, true, c.clockwise, c.start, c.end);
        const std::string text = w.dxf_text();
        EXPECT_EQ(entity_values(text, 42), (std::vector<std::string>{"0.000000", c.bulge}))
            << c.start << " to " << c.end << (c.clockwise ? " clockwise" : "");
        EXPECT_EQ(entity_values(text, 62), (std::vector<std::string>{"1"}));
    }
}

TEST(dxf_shape_writer, a_vertex_without_a_polyline_is_ignored) {
    TDXFShapeWriter w;
    // With no add_polygon first, the vertex has no polyline to join and is dropped.
    w.add_vertex(1, 2, false, false, 0, 0);
    EXPECT_TRUE(w.polylines.empty());
    EXPECT_TRUE(entity_pairs(w.dxf_text()).empty());
}

TEST(dxf_shape_writer, viewport_and_units) {
    struct t_case {
        double min_x, min_y, max_x, max_y;
        const char *target_x, *target_y, *height, *ratio;
    } cases[] = {
        {0, 0, 6000, 250, "2857.142857", "119.047619", "300.000000", "24.000000"},
        // No height (an empty drawing among others): a square view rather than a division by zero.
        {0, 0, 0, 0, "0.000000", "0.000000", "0.000000", "1.000000"},
        {0, 0, 500, 0, "238.095238", "0.000000", "0.000000", "1.000000"},
    };
    for (const t_case& c : cases) {
        TDXFShapeWriter w;
        w.set_extents(c.min_x, c.min_y, c.max_x, c.max_y);
        const std::string text = w.dxf_text();
        EXPECT_EQ(vport_value(text, 17), c.target_x);
        EXPECT_EQ(vport_value(text, 27), c.target_y);
        EXPECT_EQ(vport_value(text, 40), c.height);
        EXPECT_EQ(vport_value(text, 41), c.ratio);
    }
    for (int32_t units : {0, 1, 4, 6}) {
        TDXFShapeWriter w;
        w.set_units(units);
        const std::string value = header_value(w.dxf_text(), "$INSUNITS");
        // $INSUNITS may be padded with leading blanks, so the value is compared from its first
        // non-blank character.
        EXPECT_EQ(value.substr(value.find_first_not_of(' ')), std::to_string(units));
    }
}

TEST(dxf_shape_writer, layer_names_and_texts_cannot_break_the_file) {
    TDXFShapeWriter w;
    w.add_rectangle(my_w_string("a<b>c/d\\e\"f:g;h?i*j|k,l=m`n"), 0, 0, 1, 1);
    w.add_rectangle(my_w_string(""), 0, 0, 1, 1);
    w.add_rectangle(my_w_string("Stäbe Ø\t1"), 0, 0, 1, 1);
    w.add_text(my_w_string("line\nbreak"), "first\r\nsecond\x01", 0, 0, 1, 0, 0);
    const std::string text = w.dxf_text();
    // Reserved characters, the tab and the newline become underscores, an empty name becomes layer
    // 0, and letters outside ASCII stay.
    EXPECT_EQ(entity_values(text, 8),
              (std::vector<std::string>{"a_b_c_d_e_f_g_h_i_j_k_l_m_n", "0", "Stäbe Ø_1", "line_break"}));
    // In text values CR, LF and the control byte each become one blank, so "\r\n" turns into two.
    EXPECT_EQ(entity_values(text, 1), (std::vector<std::string>{"first  second "}));
    // What the caller gave is kept.
    EXPECT_EQ(w.polylines[1].layer, "");
    EXPECT_EQ(w.texts[0].text, "first\r\nsecond\x01");
}

TEST(dxf_shape_writer, numbers_use_a_point_under_a_comma_locale) {
    t_decimal_comma_locale german;
    ASSERT_TRUE(german.installed()) << "de_DE.UTF-8 is missing: run scripts/deps";
    // Proves the locale really formats with a comma before the writer runs, so the point checks
    // below mean something.
    char before[16];
    std::snprintf(before, sizeof before, "%.1f", 1.5);
    ASSERT_STREQ(before, "1,5");

    TDXFShapeWriter w;
    w.add_text(my_w_string("0"), "x", 1250.5, -0.25, 2.5, 0, 0);
    w.add_polygon(my_w_string("0"), 0);
    // A quarter arc, so a bulge value is written under the comma locale too.
    w.add_vertex(0, 0, true, false, 0, 90);
    w.set_extents(0, 0, 6000, 250);
    const std::string text = w.dxf_text();

    char after[16];
    // The writer must hand the caller's locale back once it has formatted its numbers.
    std::snprintf(after, sizeof after, "%.1f", 1.5);
    EXPECT_STREQ(after, "1,5") << "the thread's locale is the user's again";
    // The polygon's vertex comes first because polylines are written before texts.
    EXPECT_EQ(entity_values(text, 10), (std::vector<std::string>{"0.000000", "1250.500000"}));
    EXPECT_EQ(entity_values(text, 20), (std::vector<std::string>{"0.000000", "-0.250000"}));
    EXPECT_EQ(entity_values(text, 42), (std::vector<std::string>{"0.414214"}));
    EXPECT_EQ(vport_value(text, 17), "2857.142857");
    // No comma anywhere, header and tables included.
    EXPECT_EQ(text.find(','), std::string::npos);
}

class dxf_shape_writer_file : public ::testing::Test {
protected:
    void SetUp() override {
        // A directory per process id, so test runs in parallel don't share files.
        dir = fs::temp_directory_path() / ("dxf_writer_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = (dir / "drawing.dxf").string();
    }
    void TearDown() override {
        // The write fault is global; it is cleared first so a failing test cannot leave later
        // saves failing.
        set_write_fault_for_tests(t_write_fault::none);
        fs::remove_all(dir);
    }
    std::string read(const std::string& p) {
        // Binary, so the bytes compare exactly with dxf_text.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
    std::string path;
};

TEST_F(dxf_shape_writer_file, save_writes_the_drawing_or_leaves_the_old_file) {
    TDXFShapeWriter w;
    w.add_rectangle(my_w_string("0"), 0, 0, 10, 5);
    ASSERT_TRUE(w.save(path));
    EXPECT_EQ(read(path), w.dxf_text());

    // A failed write (a full disk, a lost device) reports false and keeps the drawing there was.
    const std::string old = read(path);
    TDXFShapeWriter other;
    other.add_text(my_w_string("0"), "new", 0, 0, 1, 0, 0);
    // A fault at each step of the atomic write: opening the temporary, writing it and renaming it
    // over the target.
    for (t_write_fault fault : {t_write_fault::on_open, t_write_fault::on_write, t_write_fault::on_rename}) {
        set_write_fault_for_tests(fault);
        EXPECT_FALSE(other.save(path));
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(read(path), old);
    }
    // Only drawing.dxf remains: each failed attempt removed its temporary.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";
    // A path whose directory does not exist also makes save report false.
    EXPECT_FALSE(other.save((dir / "missing" / "x.dxf").string()));
}

// CAD programs refuse "inf" and "nan" where a number belongs: a drawing that would hold one, in an
// entity or in the view worked out from the extent, is refused and no file is made or changed.
TEST_F(dxf_shape_writer_file, a_drawing_with_a_number_that_is_not_finite_is_refused) {
    // Finite by itself; the two view cases use it so that only values the writer works out from
    // the extent stop being finite.
    const double huge = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct t_case {
        const char* what;
        std::function<void(TDXFShapeWriter&)> add;
    };
    const t_case cases[] = {
        {"a vertex", [&](TDXFShapeWriter& w) { w.add_rectangle(std::string("0"), 0, 0, inf, 5); }},
        {"a text's height", [&](TDXFShapeWriter& w) { w.add_text(std::string("0"), "t", 0, 0, nan, 0, 0); }},
        {"a text's place", [&](TDXFShapeWriter& w) { w.add_text(std::string("0"), "t", -inf, 0, 1, 0, 2); }},
        {"a circle", [&](TDXFShapeWriter& w) { w.circles.push_back({0, 0, inf, "0", 0}); }},
        {"a line", [&](TDXFShapeWriter& w) { w.lines.push_back({0, 0, 1, nan, 0, "0"}); }},
        {"the view's centre (both ends of the extent finite)",
         [&](TDXFShapeWriter& w) { w.set_extents(huge, 0, huge, 10); }},
        {"the view's height", [&](TDXFShapeWriter& w) { w.set_extents(0, -huge, 10, huge); }},
    };
    const std::string old = "the drawing there was";
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The target is rewritten with known text each time so a refused save is seen to leave
            // it as it was.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << old;
        }
        TDXFShapeWriter w;
        // A valid rectangle first, so the refusal comes only from the one value each case adds.
        w.add_rectangle(std::string("0"), 0, 0, 10, 5);
        c.add(w);
        EXPECT_FALSE(w.numbers_are_finite());
        EXPECT_FALSE(w.save(path));
        EXPECT_EQ(read(path), old);
        // A path that does not exist yet: the refusal must not create it either.
        EXPECT_FALSE(w.save((dir / "new.dxf").string()));
        EXPECT_FALSE(fs::exists(dir / "new.dxf"));
    }
    TDXFShapeWriter fine;
    // 1e300 stays finite, and so must the view derived from an extent of 1e300 by 5.
    fine.add_rectangle(std::string("0"), 0, 0, 1e300, 5);
    fine.set_extents(0, 0, 1e300, 5);
    EXPECT_TRUE(fine.numbers_are_finite()) << "large but finite is a number";
}

TEST_F(dxf_shape_writer_file, a_drawing_written_in_pieces_is_the_whole_drawing) {
    TDXFShapeWriter w;
    for (int i = 0; i < 20000; ++i)
        w.add_text(std::string("texts"), "piece " + std::to_string(i), i, -i, 50, 0, i % 2 * 2);
    const std::string whole = w.dxf_text();
    // More than 3 MiB (3u << 20 bytes), so the save has to write in several pieces.
    ASSERT_GT(whole.size(), 3u << 20) << "several pieces";
    ASSERT_TRUE(w.save(path));
    // EXPECT_TRUE on == rather than EXPECT_EQ, so a failure does not print two multi-megabyte
    // strings.
    EXPECT_TRUE(read(path) == whole);
}

}  // namespace
