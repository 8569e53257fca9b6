/*
 * Tests how the print settings records read from and write to XML: margins, the 2D and 1D print
 * options, the statistics flags and the company details. Each test either parses an element from
 * text into a record and checks the fields, or writes a record into a t_written_element and checks
 * its children's names and order. Several tests then read the written element back to check the
 * round trip. The reader's rules for absent and out-of-range elements are pinned here, because
 * they differ from the constructors' defaults.
 */
#include <gtest/gtest.h>

#include "settings/company.h"
#include "settings/print_options.h"
#include "tests/settings/xml_fixture.h"

namespace {

// A plain key with no percent key beside it lands in the percent field: <top>1</top> sets
// top_percent to 1, and top keeps the 21 it held before the read.
TEST(print_margins, plain_keys_alone_fill_the_percent_margins) {
    t_print_margins m;
    m.top = 21;
    m.left = 22;
    m.bottom = 23;
    m.right = 24;
    m.read_xml(t_xml_element("<m><top>1</top><left>2</left><bottom>3</bottom><right>4</right></m>").node());
    EXPECT_EQ(m.top_percent, 1);
    EXPECT_EQ(m.left_percent, 2);
    EXPECT_EQ(m.bottom_percent, 3);
    EXPECT_EQ(m.right_percent, 4);
    EXPECT_EQ(m.top, 21);
    EXPECT_EQ(m.left, 22);
    EXPECT_EQ(m.bottom, 23);
    EXPECT_EQ(m.right, 24);
}

// Each side is read by its own rule. Top has both keys, so top_percent is 7 and top is 8. Left has
// only its percent key, so left_percent is 9 and left is untouched. Bottom and right have no key,
// so they are set to 5 percent and 10 absolute.
TEST(print_margins, a_side_without_keys_reads_five_percent_and_ten_absolute) {
    t_print_margins m;
    m.read_xml(t_xml_element("<m><top_percent>7</top_percent><top>8</top><left_percent>9</left_percent></m>")
                   .node());
    EXPECT_EQ(m.top_percent, 7);
    EXPECT_EQ(m.top, 8);
    EXPECT_EQ(m.left_percent, 9);
    EXPECT_EQ(m.left, 5) << "a percent key without a plain key keeps the absolute margin";
    EXPECT_EQ(m.bottom_percent, 5);
    EXPECT_EQ(m.bottom, 10);
    EXPECT_EQ(m.right_percent, 5);
    EXPECT_EQ(m.right, 10);
}

// The writer puts all four percent elements before the four absolute ones, and because both keys
// are present on every side, all eight values come back unchanged.
TEST(print_margins, round_trip_in_file_order) {
    t_print_margins m;
    m.top = 1, m.bottom = 2, m.left = 3, m.right = 4;
    m.top_percent = 5, m.bottom_percent = 6, m.left_percent = 7, m.right_percent = 8;
    t_written_element e;
    m.write_xml(e.node());
    EXPECT_EQ(e.child_names(), (std::vector<std::string>{"top_percent", "left_percent", "bottom_percent",
                                                         "right_percent", "top", "left", "bottom", "right"}));
    t_print_margins r;
    r.read_xml(e.node());
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.bottom, 2);
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.right, 4);
    EXPECT_EQ(r.top_percent, 5);
    EXPECT_EQ(r.bottom_percent, 6);
    EXPECT_EQ(r.left_percent, 7);
    EXPECT_EQ(r.right_percent, 8);
}

// Each case starts from a fresh record. Contour thickness 5 and edge bands 15 are kept, while 6,
// 16, 0 and -1 all read as 1, as does an absent element.
TEST(print_options_2d, line_thicknesses_out_of_range_read_as_one) {
    struct t_case {
        const char* text;
        int32_t contours;
        int32_t edge_bands;
    };
    const t_case cases[] = {
        {"<p/>", 1, 1},  // absent: 1, not the default 5
        {"<p><line_thickness_contours>5</line_thickness_contours>"
         "<line_thickness_edge_bands>15</line_thickness_edge_bands></p>",
         5, 15},
        {"<p><line_thickness_contours>6</line_thickness_contours>"
         "<line_thickness_edge_bands>16</line_thickness_edge_bands></p>",
         1, 1},
        {"<p><line_thickness_contours>0</line_thickness_contours>"
         "<line_thickness_edge_bands>-1</line_thickness_edge_bands></p>",
         1, 1},
    };
    for (const t_case& c : cases) {
        t_print_options_2d p;
        p.read_xml(t_xml_element(c.text).node());
        EXPECT_EQ(p.line_thickness_contours, c.contours) << c.text;
        EXPECT_EQ(p.line_thickness_edge_bands, c.edge_bands) << c.text;
    }
    // The constructor still gives 5 for edge bands, so only the reader maps a missing value to 1.
    EXPECT_EQ(t_print_options_2d().line_thickness_edge_bands, 5);
}

// p starts from values unlike the defaults, to show that reading an empty element resets
// sheets_per_page_horizontal to 1, print_magnification to 100 and fill_wastes to true.
TEST(print_options_2d, absent_elements_and_round_trip) {
    t_print_options_2d p;
    p.sheets_per_page_horizontal = 3;
    p.print_magnification = 12.5;
    p.fill_wastes = false;
    p.print_margins.top = 33;
    p.read_xml(t_xml_element("<p/>").node());
    EXPECT_EQ(p.sheets_per_page_horizontal, 1);
    EXPECT_EQ(p.print_magnification, 100.0);
    EXPECT_TRUE(p.fill_wastes);
    EXPECT_EQ(p.print_margins.top, 33) << "margins stay without their element";

    p.sheets_per_page_vertical = 2;
    p.print_only_usable_part = true;
    p.print_header = true;
    p.print_magnification = 87.5;
    p.line_thickness_contours = 3;
    p.line_thickness_edge_bands = 9;
    p.print_margins.right_percent = 17;
    // The nine children must come out in this order, the margins nested as one element between the
    // magnification and the thicknesses.
    expect_round_trip(p, {"sheets_per_page_horizontal", "sheets_per_page_vertical", "print_only_usable_part",
                          "fill_wastes", "print_header", "print_magnification", "print_margins",
                          "line_thickness_contours", "line_thickness_edge_bands"});
}

// The 1D options write only two children. Reading <p/> sets print_header back to false but leaves
// the margins as they were.
TEST(print_options_1d, header_flag_and_margins) {
    t_print_options_1d p;
    p.print_header = true;
    p.print_margins.left = 44;
    t_written_element e;
    p.write_xml(e.node());
    EXPECT_EQ(e.child_names(), (std::vector<std::string>{"print_header", "print_margins"}));
    t_print_options_1d r;
    r.read_xml(e.node());
    EXPECT_TRUE(r.print_header);
    EXPECT_EQ(r.print_margins.left, 44);
    r.read_xml(t_xml_element("<p/>").node());
    EXPECT_FALSE(r.print_header);
    EXPECT_EQ(r.print_margins.left, 44);
}

// A fresh record has title false, yet the reader sets every absent flag to true, title included. A
// flag written as 0, like materials here, reads false.
TEST(print_statistics_options, absent_flags_read_true_title_included) {
    t_print_statistics_options s;
    EXPECT_FALSE(s.title);
    s.read_xml(t_xml_element("<s><materials>0</materials></s>").node());
    EXPECT_TRUE(s.title);
    EXPECT_FALSE(s.materials);
    EXPECT_TRUE(s.utilized_parts);
    EXPECT_TRUE(s.price);

    s.garbage_waste = false;
    s.finals = false;
    t_written_element e;
    s.write_xml(e.node());
    // All eleven flags are written in this fixed order, whether true or false.
    EXPECT_EQ(e.child_names(),
              (std::vector<std::string>{"utilized_parts", "utilized_stock", "garbage_waste", "reused_waste",
                                        "materials", "finals", "summary", "title", "edge_bands",
                                        "extra_components", "price"}));
    t_print_statistics_options r;
    r.read_xml(e.node());
    EXPECT_FALSE(r.garbage_waste);
    EXPECT_FALSE(r.finals);
    EXPECT_FALSE(r.materials);
    EXPECT_TRUE(r.title);
}

// The company writes all seven text elements even when most are empty.
TEST(company, absent_texts_read_empty) {
    t_company c;
    c.name.assign_utf8("Werkstatt Müller");
    c.phone.assign_utf8("+49 1");
    c.zip.assign_utf8("12345");
    t_written_element e;
    c.write_xml(e.node());
    EXPECT_EQ(e.child_names(), (std::vector<std::string>{"name", "address_line1", "address_line2", "city",
                                                         "zip", "email", "phone"}));
    t_company r;
    r.read_xml(e.node());
    EXPECT_EQ(utf8(r.name), "Werkstatt Müller");
    EXPECT_EQ(utf8(r.zip), "12345");

    // r still holds phone and zip from the previous read; an element carrying only name clears
    // them, so an absent text reads empty rather than keeping its old value.
    r.read_xml(t_xml_element("<my_company><name>N</name></my_company>").node());
    EXPECT_EQ(utf8(r.name), "N");
    EXPECT_TRUE(r.phone.is_empty());
    EXPECT_TRUE(r.zip.is_empty());
}

}  // namespace
