/*
 * Tests the three DXF export option records and the cut-export text settings: their constructed
 * values, how reading treats absent or malformed elements, and what survives a write and a read.
 * The DXF readers return every member the element lacks to its default, while the cut-export
 * reader keeps members the file lacks. Font heights are clamped on reading. A separator made only
 * of blanks comes through a pugixml save and parse by being stored in an escaped form.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <pugixml.hpp>

#include "settings/dxf_export_options.h"
#include "settings/export_cuts_settings.h"
#include "tests/settings/xml_fixture.h"

namespace {

TEST(dxf_export_options, defaults) {
    t_dxf_export_options_1d d;
    EXPECT_TRUE(d.export_bar_info);
    EXPECT_TRUE(d.export_bar_contour);
    EXPECT_FALSE(d.export_parts_customer);
    EXPECT_TRUE(d.export_parts_size);
    EXPECT_FALSE(d.export_parts_label);
    EXPECT_FALSE(d.export_parts_angles);
    EXPECT_TRUE(d.export_parts_contour);
    EXPECT_FALSE(d.export_waste_contour);
    EXPECT_FALSE(d.export_waste_size);
    // The reader check below shows the unit and the layer name falling back to these same values.
    EXPECT_EQ(d.measurement_unit, 4);
    EXPECT_EQ(d.font_height, 50.0);
    EXPECT_EQ(utf8(d.waste_layer_name), "0");
    EXPECT_EQ(utf8(t_dxf_export_options_2d().cuts_layer_name), "0");
    EXPECT_EQ(utf8(t_dxf_export_options_any().sheet_layer_name), "0");
}

TEST(dxf_export_options, readers_start_from_the_defaults) {
    t_dxf_export_options_2d d;
    d.export_waste_size = true;
    d.measurement_unit = 1;
    d.text_layer_name.assign_utf8("T");
    // The element holds only export_parts_label, so every member set above that it lacks returns
    // to its constructed value instead of keeping the earlier one.
    d.read_xml(t_xml_element("<d><export_parts_label>1</export_parts_label></d>").node());
    EXPECT_FALSE(d.export_waste_size);
    EXPECT_EQ(d.measurement_unit, 4);
    EXPECT_EQ(utf8(d.text_layer_name), "0");
    EXPECT_TRUE(d.export_parts_label);
}

TEST(dxf_export_options, font_height_with_a_decimal_comma_reads_its_whole_part) {
    t_dxf_export_options_1d d;
    // Reading stops at the comma, so 2,5 becomes 2 rather than 2.5.
    d.read_xml(t_xml_element("<d><font_height>2,5</font_height></d>").node());
    EXPECT_EQ(d.font_height, 2.0);
}

// A height no drawing can hold (a hand-edited file) is brought to the nearest one it can, in all
// three records.
TEST(dxf_export_options, font_heights_are_read_within_what_a_drawing_holds) {
    // Each row is a font_height text and the value all three readers must hold after reading it.
    // Values above 1000000 clamp to 1000000 and values below 0 clamp to 0, but 1e999, which
    // overflows a double, and nan both read as 0 rather than going to the nearer bound.
    const struct {
        const char* text;
        double read;
    } cases[] = {
        {"0", 0.0},           {"1000000", 1000000.0}, {"1000000.5", 1000000.0},
        {"1e308", 1000000.0}, {"-1e308", 0.0},        {"-0.5", 0.0},
        {"1e999", 0.0},       {"nan", 0.0},           {"12.5", 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string xml = std::string("<d><font_height>") + c.text + "</font_height></d>";
        t_dxf_export_options_1d a;
        a.read_xml(t_xml_element(xml.c_str()).node());
        EXPECT_EQ(a.font_height, c.read);
        t_dxf_export_options_2d b;
        b.read_xml(t_xml_element(xml.c_str()).node());
        EXPECT_EQ(b.font_height, c.read);
        t_dxf_export_options_any d;
        d.read_xml(t_xml_element(xml.c_str()).node());
        EXPECT_EQ(d.font_height, c.read);
    }
}

TEST(dxf_export_options, round_trips_in_file_order) {
    t_dxf_export_options_1d a;
    a.export_bar_info = false;
    a.export_parts_angles = true;
    a.export_waste_size = true;
    a.measurement_unit = 1;
    a.font_height = 2.5;
    a.bar_layer_name.assign_utf8("Stäbe");
    // The list gives the record's elements in the order they appear in the file; this record puts
    // its four layer names last.
    expect_round_trip(
        a, {"export_bar_info", "export_bar_contour", "export_parts_contour", "export_parts_size",
            "export_parts_label", "export_parts_customer", "export_parts_angles", "export_waste_contour",
            "export_waste_size", "measurement_unit", "font_height", "text_layer_name", "bar_layer_name",
            "parts_layer_name", "waste_layer_name"});

    t_dxf_export_options_2d b;
    b.export_all_diagrams = true;
    b.export_sheet_info = false;
    b.export_waste_contour = true;
    b.font_height = 0.75;
    b.cuts_layer_name.assign_utf8("cuts");
    expect_round_trip(b, {"export_all_diagrams", "export_all_diagrams_in_one_file", "export_sheet_info",
                          "export_sheet_contour", "export_parts_size", "export_parts_label",
                          "export_parts_contour", "export_parts_customer", "export_waste_contour",
                          "export_waste_size", "measurement_unit", "font_height", "text_layer_name",
                          "sheet_layer_name", "parts_layer_name", "cuts_layer_name", "waste_layer_name"});

    t_dxf_export_options_any c;
    c.export_all_diagrams_in_one_file = true;
    c.export_parts_contour = false;
    c.measurement_unit = 6;
    c.parts_layer_name.assign_utf8("p");
    // The any-shape record writes its two diagram flags after the layer names, unlike the 2D
    // record, which begins with them.
    expect_round_trip(c, {"export_sheet_info", "export_sheet_contour", "export_parts_contour",
                          "measurement_unit", "font_height", "text_layer_name", "sheet_layer_name",
                          "parts_layer_name", "export_all_diagrams", "export_all_diagrams_in_one_file"});
}

TEST(export_cuts_settings, defaults) {
    t_export_cuts_settings s;
    EXPECT_EQ(utf8(s.header), "//Author:");
    EXPECT_EQ(utf8(s.footer), "//OK");
    EXPECT_EQ(utf8(s.before_sheet), "//New sheet");
    EXPECT_EQ(utf8(s.after_sheet), "//End of the sheet");
    EXPECT_TRUE(s.end_cut_sufix.is_empty());
    EXPECT_EQ(utf8(s.X_prefix), "X");
    EXPECT_EQ(utf8(s.Y_prefix), "Y");
    EXPECT_EQ(utf8(s.default_file_extension), "txt");
    EXPECT_EQ(utf8(s.separator), ";");
    EXPECT_EQ(s.start_end_cut_on_the_same_line, 1);
    EXPECT_FALSE(s.show_thickness);
    EXPECT_FALSE(s.show_level);
}

// The separator through a whole file: written, saved as text, parsed again and read.
std::string separator_after_file(const char* separator, std::string* file_text = nullptr) {
    t_export_cuts_settings s;
    s.separator.assign_utf8(separator);
    pugi::xml_document document;
    s.write_xml(document.append_child("export_cuts_settings"));
    std::ostringstream text;
    // With default options pugixml drops text made only of whitespace on parsing. Saving and
    // parsing a real document puts the separator through that same path.
    document.save(text, "\t");
    if (file_text) *file_text = text.str();
    pugi::xml_document parsed;
    EXPECT_TRUE(parsed.load_string(text.str().c_str()));
    t_export_cuts_settings r;
    r.read_xml(parsed.child("export_cuts_settings"));
    return utf8(r.separator);
}

TEST(export_cuts_settings, blank_only_separators_survive_a_file) {
    std::string file;
    // A single blank is stored as the literal text &#x20;, and pugixml escapes its ampersand again
    // on saving.
    EXPECT_EQ(separator_after_file(" ", &file), " ");
    EXPECT_NE(file.find("<separator>&amp;#x20;</separator>"), std::string::npos) << file;
    // Mixed blanks, and separators that only contain a blank, must come back unchanged too.
    for (const char* separator : {"\t", "  ", " \t ", ";", ", ", "x x"})
        EXPECT_EQ(separator_after_file(separator), separator) << "[" << separator << "]";
}

TEST(export_cuts_settings, an_escaped_blank_reads_as_one_blank_whatever_the_record_held) {
    t_export_cuts_settings s;
    s.separator.assign_utf8("|");
    // The element's text is the six characters &#x20;, which the reader turns into one blank,
    // replacing the bar.
    s.read_xml(t_xml_element("<c><separator>&amp;#x20;</separator></c>").node());
    EXPECT_EQ(utf8(s.separator), " ");
}

TEST(export_cuts_settings, reader_keeps_what_the_file_lacks) {
    t_export_cuts_settings s;
    s.header.assign_utf8("mine");
    s.start_end_cut_on_the_same_line = 0;
    s.show_thickness = true;
    // header and start_end_cut_on_the_same_line are absent, so they keep their values. footer is
    // present but empty, and show_thickness is 0.
    s.read_xml(
        t_xml_element("<c><footer></footer><show_level>-1</show_level><show_thickness>0</show_thickness></c>")
            .node());
    EXPECT_EQ(utf8(s.header), "mine");
    EXPECT_TRUE(s.footer.is_empty()) << "a present empty element empties the text";
    EXPECT_EQ(s.start_end_cut_on_the_same_line, 0);
    EXPECT_TRUE(s.show_level) << "any value but 0 is on";
    EXPECT_FALSE(s.show_thickness);
}

TEST(export_cuts_settings, round_trip) {
    t_export_cuts_settings s;
    s.before_start_cut.assign_utf8("G0");
    s.after_end_cut.assign_utf8("M5");
    s.end_cut_prefix.assign_utf8("E");
    s.start_cut_sufix.assign_utf8("S");
    s.default_file_extension.assign_utf8("nc");
    // A tab separator checks that a blank-only value also round-trips through the fixture.
    s.separator.assign_utf8("\t");
    s.start_end_cut_on_the_same_line = 0;
    s.show_thickness = true;
    expect_round_trip(
        s, {"header", "footer", "before_sheet", "after_sheet", "before_start_cut", "after_start_cut",
            "start_cut_prefix", "start_cut_sufix", "before_end_cut", "after_end_cut", "end_cut_prefix",
            "end_cut_sufix", "X_prefix", "Y_prefix", "default_file_extension", "separator",
            "start_end_cut_on_the_same_line", "show_thickness", "show_level"});
}

}  // namespace
