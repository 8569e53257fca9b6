/*
 * Tests the CAD font record and the adhesive-label sheet settings. The font writes its name, size
 * and style but not its pixels per inch. It reads an absent size or style as a fixed value while
 * keeping an absent name, and assign copies everything but the resolution. The label reader sets
 * every member it lacks to a fixed value, with zero for each margin, takes numbers without range
 * checks, and neither writes nor reads the print-run members.
 */
#include <gtest/gtest.h>

#include "settings/adhesive_labels_settings.h"
#include "settings/cad_font.h"
#include "tests/settings/xml_fixture.h"

namespace {

TEST(cad_font, defaults_and_written_fields) {
    t_cad_font f;
    EXPECT_EQ(utf8(f.name), "Times New Roman");
    EXPECT_EQ(f.size, 12);
    EXPECT_FALSE(f.italic);
    EXPECT_FALSE(f.bold);
    EXPECT_EQ(f.pixels_per_inch, 0);

    f.bold = true;
    f.pixels_per_inch = 96;
    t_written_element e;
    f.write_xml(e.node());
    // pixels_per_inch was set to 96 but is not written, and bold comes before italic.
    EXPECT_EQ(e.xml(), "<e><name>Times New Roman</name><size>12</size><bold>1</bold><italic>0</italic></e>");
}

TEST(cad_font, absent_fields_read_as_older_files_did) {
    t_cad_font f;
    f.size = 20;
    f.bold = true;
    f.italic = true;
    // Only the name is present, so the size drops to 10 and both styles go off, rather than
    // returning to the constructed 12.
    f.read_xml(t_xml_element("<font><name>Arial</name></font>").node());
    EXPECT_EQ(utf8(f.name), "Arial");
    EXPECT_EQ(f.size, 10);
    EXPECT_FALSE(f.bold);
    EXPECT_FALSE(f.italic);

    // Any non-zero style value counts as on, as italic 2 shows.
    f.read_xml(t_xml_element("<font><size>9</size><italic>2</italic></font>").node());
    EXPECT_EQ(utf8(f.name), "Arial") << "an absent name keeps the current one";
    EXPECT_EQ(f.size, 9);
    EXPECT_TRUE(f.italic);
}

TEST(cad_font, assign_copies_name_size_and_style_but_not_the_resolution) {
    t_cad_font a;
    a.name.assign_utf8("Courier");
    a.size = 7;
    a.bold = true;
    a.pixels_per_inch = 120;
    t_cad_font b;
    // The target's own resolution must survive assign.
    b.pixels_per_inch = 96;
    b.assign(a);
    EXPECT_EQ(utf8(b.name), "Courier");
    EXPECT_EQ(b.size, 7);
    EXPECT_TRUE(b.bold);
    EXPECT_EQ(b.pixels_per_inch, 96);

    // Assigning an object to itself leaves its name as it was.
    b.assign(b);
    EXPECT_EQ(utf8(b.name), "Courier");
    // Copies are deep: the source's text can change without touching the target.
    a.name.assign_utf8("Other");
    EXPECT_EQ(utf8(b.name), "Courier");
}

TEST(adhesive_labels, a_sheet_without_margins_reads_them_as_zero) {
    t_adhesive_labels_settings fresh;
    // Construction gives percent margins of 1 and an absolute label margin of 0.1, values that
    // reading an empty element does not return to.
    EXPECT_EQ(fresh.paper_top_margin_percent, 1.0);
    EXPECT_EQ(fresh.label_margin_percent, 1.0);
    EXPECT_EQ(fresh.paper_left_margin, 1.0);
    EXPECT_EQ(fresh.label_margin, 0.1);

    t_adhesive_labels_settings s;
    s.num_rows = 2;
    s.num_cols = 5;
    s.show_company = false;
    s.show_custom_text1 = true;
    s.custom_text1.assign_utf8("kept?");
    s.print_all_parts = false;
    // Reading an element with no children overwrites each member checked below, so none of the
    // values set above survives.
    s.read_xml(t_xml_element("<demand_labels/>").node());
    for (double m : {s.paper_top_margin_percent, s.paper_left_margin_percent, s.paper_right_margin_percent,
                     s.paper_bottom_margin_percent, s.label_margin_percent, s.paper_top_margin,
                     s.paper_left_margin, s.paper_right_margin, s.paper_bottom_margin, s.label_margin})
        EXPECT_EQ(m, 0.0);
    EXPECT_EQ(s.num_rows, 8);
    EXPECT_EQ(s.num_cols, 3);
    EXPECT_TRUE(s.show_company);
    EXPECT_FALSE(s.show_custom_text1);
    EXPECT_TRUE(s.custom_text1.is_empty());
    EXPECT_TRUE(s.print_all_parts);
}

TEST(adhesive_labels, values_are_taken_as_they_stand) {
    t_adhesive_labels_settings s;
    s.read_xml(t_xml_element("<l><num_rows>rows</num_rows><num_cols>-4</num_cols>"
                             "<paper_top_margin_percent>250</paper_top_margin_percent></l>")
                   .node());
    // Text that is not a number reads as 0, while -4 columns and a 250 percent margin are kept as
    // they stand.
    EXPECT_EQ(s.num_rows, 0);
    EXPECT_EQ(s.num_cols, -4);
    EXPECT_EQ(s.paper_top_margin_percent, 250.0);
}

TEST(adhesive_labels, round_trip_keeps_stored_members_and_skips_run_time_ones) {
    t_adhesive_labels_settings s;
    s.print_linear_items = true;
    s.print_rectangular_items = false;
    s.number_of_pieces = 42;
    s.num_rows = 11;
    s.num_cols = 4;
    s.paper_top_margin_percent = 2.25;
    s.paper_left_margin_percent = 3.5;
    s.paper_right_margin_percent = 4.75;
    s.paper_bottom_margin_percent = 0.125;
    s.label_margin_percent = 0.3;
    s.paper_top_margin = 12;
    s.paper_left_margin = 13;
    s.paper_right_margin = 14;
    s.paper_bottom_margin = 15;
    s.label_margin = 0.7;
    s.show_customer = false;
    s.show_date = false;
    s.show_custom_text1 = true;
    s.custom_text1.assign_utf8("Kundenteil Ø 12 — 部品");
    s.font.name.assign_utf8("Arial");
    s.font.size = 8;

    t_written_element e;
    s.write_xml(e.node());
    // The three print-run members get no element in the written record.
    for (const char* run_time : {"print_linear_items", "print_rectangular_items", "number_of_pieces"})
        EXPECT_FALSE(e.node().child(run_time)) << run_time;
    // The margin is written as exactly 2.25.
    EXPECT_EQ(e.text("paper_top_margin_percent"), "2.25");

    expect_round_trip(s, {"font",
                          "paper_top_margin_percent",
                          "paper_left_margin_percent",
                          "paper_bottom_margin_percent",
                          "paper_right_margin_percent",
                          "label_margin_percent",
                          "paper_top_margin",
                          "paper_left_margin",
                          "paper_bottom_margin",
                          "paper_right_margin",
                          "label_margin",
                          "num_rows",
                          "num_cols",
                          "show_company",
                          "show_customer",
                          "show_label",
                          "show_size",
                          "show_edge_band",
                          "show_material",
                          "show_date",
                          "show_custom_text1",
                          "custom_text1",
                          "print_all_parts"});
    // A fresh reader shows that the print-run members come back at the reader's values, not at the
    // ones written from s.
    t_adhesive_labels_settings r;
    r.read_xml(e.node());
    EXPECT_EQ(utf8(r.custom_text1), "Kundenteil Ø 12 — 部品");
    EXPECT_FALSE(r.print_linear_items);
    EXPECT_TRUE(r.print_rectangular_items);
    EXPECT_EQ(r.number_of_pieces, 0);
}

}  // namespace
