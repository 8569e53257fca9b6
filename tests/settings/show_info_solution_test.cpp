/*
 * Tests XML reading and writing of the solution display settings for 1D, 2D and the settings
 * shared by both. The 1D and 2D readers start from defaults, so any absent element takes its
 * default. The shared record's reader instead sets two flags and keeps everything else. Round
 * trips write a record, read it into a fresh one and compare the written XML, checking children
 * order where listed.
 */
#include <gtest/gtest.h>

#include "settings/show_info_solution.h"
#include "tests/settings/xml_fixture.h"

namespace {

TEST(show_info_1d, an_empty_element_gives_every_default) {
    t_show_info_solution_1d s;
    s.as_text = true;
    s.show_part_size_1d = false;
    s.show_part_label_1d = false;
    s.show_customer_name_1d = true;
    s.show_angles = true;
    s.group_identical_parts_1d = true;
    s.show_waste_size_1d = true;
    s.force_fixed_height = true;
    // The eight flags are each set away from what the reader gives, so a field not read back from
    // its own element would change the second write.
    expect_round_trip(
        s, {"show_part_size_1d", "show_waste_size_1d", "show_part_label_1d", "show_customer_name_1d",
            "show_angles", "group_identical_parts_1d", "force_fixed_height", "as_text"});

    // r starts as a copy of the non-default s, so matching a fresh record's XML after reading an
    // empty element shows every field was reset.
    t_show_info_solution_1d r = s;
    r.read_xml(t_xml_element("<show_info_1d/>").node());
    t_written_element defaults;
    r.write_xml(defaults.node());
    t_written_element fresh;
    t_show_info_solution_1d().write_xml(fresh.node());
    EXPECT_EQ(defaults.xml(), fresh.xml());
}

// Contours 3 and edge bands 4 are kept, while contours 4, edge bands 6, and any value of 0 or
// below read as 1.
TEST(show_info_2d, line_thicknesses_and_absent_elements) {
    struct t_case {
        const char* text;
        int32_t contours;
        int32_t edge_bands;
    };
    const t_case cases[] = {
        {"<s/>", 1, 1},  // the edge bands read 1, not the default 3
        {"<s><line_thickness_contours>3</line_thickness_contours>"
         "<line_thickness_edge_bands>4</line_thickness_edge_bands></s>",
         3, 4},
        {"<s><line_thickness_contours>4</line_thickness_contours>"
         "<line_thickness_edge_bands>6</line_thickness_edge_bands></s>",
         1, 1},
        {"<s><line_thickness_contours>-2</line_thickness_contours>"
         "<line_thickness_edge_bands>0</line_thickness_edge_bands></s>",
         1, 1},
    };
    // These fields are set away from their defaults before each read, so the checks after it show
    // the reader reset them even though none of them appears in the text.
    for (const t_case& c : cases) {
        t_show_info_solution_2d s;
        s.show_cut_index = true;
        s.custom_text_for_parts.assign_utf8("x");
        s.display_the_size_for_small_waste = false;
        s.read_xml(t_xml_element(c.text).node());
        EXPECT_EQ(s.line_thickness_contours, c.contours) << c.text;
        EXPECT_EQ(s.line_thickness_edge_bands, c.edge_bands) << c.text;
        EXPECT_FALSE(s.show_cut_index) << "the reader starts from the defaults";
        EXPECT_TRUE(s.custom_text_for_parts.is_empty());
        EXPECT_TRUE(s.display_the_size_for_small_waste);
    }
    // The constructor gives 3 for edge bands; only the reader turns a missing value into 1.
    EXPECT_EQ(t_show_info_solution_2d().line_thickness_edge_bands, 3);
}

TEST(show_info_2d, round_trip) {
    t_show_info_solution_2d s;
    s.show_part_size_2d = false;
    s.show_edge_band_as_line = true;
    s.show_custom_text_for_parts = true;
    s.custom_text_for_parts.assign_utf8("Teil «1»");
    s.show_utilization = true;
    s.group_similar_layout = false;
    s.line_thickness_contours = 2;
    s.line_thickness_edge_bands = 5;
    s.display_the_size_for_small_waste = false;
    t_written_element e;
    s.write_xml(e.node());
    // The 2D record writes 24 children, starting with line_thickness_contours and with
    // custom_text_for_parts sixteenth (index 15).
    EXPECT_EQ(e.child_names().size(), 24u);
    EXPECT_EQ(e.child_names().front(), "line_thickness_contours");
    EXPECT_EQ(e.child_names()[15], "custom_text_for_parts");
    // The custom text holds non-ASCII characters, so the round trip also checks they survive being
    // written and read back.
    expect_round_trip(s);
}

// Two flags are turned off and two other fields changed before the read. The empty element turns
// show_part_label and group_similar_layout back on, while show_sheet_index and
// show_utilization_percent keep what they held.
TEST(show_info_any, an_empty_element_sets_two_flags_and_keeps_the_rest) {
    t_show_info_solution_any s;
    s.show_part_label = false;
    s.group_similar_layout = false;
    s.show_sheet_index = true;
    s.show_utilization_percent = false;
    s.read_xml(t_xml_element("<show_info_any/>").node());
    EXPECT_TRUE(s.show_part_label);
    EXPECT_TRUE(s.group_similar_layout);
    EXPECT_TRUE(s.show_sheet_index);
    EXPECT_FALSE(s.show_utilization_percent);

    s.show_num_pieces = true;
    s.show_part_label = false;
    // Eight children are written in this order, and the round trip carries show_num_pieces true
    // and show_part_label false back intact.
    expect_round_trip(
        s, {"show_part_label", "group_similar_layout", "show_material_name", "show_sheet_index",
            "show_label_sheet", "show_utilization", "show_utilization_percent", "show_num_pieces"});
}

}  // namespace
