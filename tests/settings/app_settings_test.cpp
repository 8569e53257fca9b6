/*
 * Tests the application settings: their defaults, set_defaults, and the XML file that save_file
 * writes and load_file reads back. The settings_file fixture gives each test its own temporary
 * folder with interface.xml as the file. It also clears any injected write fault when the test
 * ends. Round-trip tests save a settings object, then edit or reparse the text with pugixml, load
 * it into a fresh object and compare texts, so every field must be written to and read from the
 * same element. Other tests cover absent elements, unreadable files, a failed save, a
 * decimal-comma locale and the fallback to an older file in the working folder.
 */
#include "settings/app_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/atomic_file.h"
#include "foundation/c_locale.h"
#include "foundation/xml_values.h"
#include "tests/model/resave_check.h"
#include "tests/settings/xml_fixture.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the bytes come back exactly as written and tests can compare whole
// files byte for byte.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode writes the text unchanged, so tests can feed load_file exact XML, whether well
// formed, truncated or with a foreign root.
void write_text(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Fixture for the tests that go through a real file. SetUp must run before any use of dir or file.
class settings_file : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so tests and concurrent runs
        // never share files. remove_all first clears anything left by an earlier run that stopped
        // halfway.
        dir = fs::temp_directory_path() / ("settings_file_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "interface.xml").string();
    }
    void TearDown() override {
        // The write fault is set through a free function and is not tied to this object, so it is
        // reset here. A test that stops while a fault is on then cannot make later saves fail.
        set_write_fault_for_tests(t_write_fault::none);
        fs::remove_all(dir);
    }
    // The text of a settings object as its file holds it.
    std::string saved_text(const t_app_settings& s, bool write_2d = false, bool write_any = false) {
        EXPECT_TRUE(s.save_file(file, true, write_2d, write_any));
        return read_all(file);
    }
    // Per-test folder, removed again in TearDown.
    fs::path dir;
    // Path of interface.xml inside dir, kept as a string because that is the form passed to
    // save_file and load_file.
    std::string file;
};

// A freshly built object holds these values. program_version and the shown settings' own version
// start empty, while get_version returns the build's version text.
TEST(app_settings, defaults) {
    t_app_settings s;
    EXPECT_STREQ(s.get_version(), "2026.10.12.0");
    EXPECT_STREQ(s.program_version, "");
    const t_settings_show_results& r = s.interface_settings;
    EXPECT_STREQ(r.version, "");
    EXPECT_STREQ(r.language, "English");
    EXPECT_EQ(r.num_digits, 3);
    EXPECT_EQ(r.num_digits_percent, 2);
    EXPECT_EQ(r.num_digits_price, 3);
    EXPECT_EQ(r.cell_margin, 1);
    EXPECT_EQ(r.design_margin, 5);
    EXPECT_FALSE(r.mirror);
    EXPECT_EQ(r.save_image_filter_index, 0);
    EXPECT_EQ(r.color_cut_index, 0);
    EXPECT_EQ(utf8(r.font.name), "Times New Roman");
    EXPECT_EQ(r.font_print.size, 12);
    EXPECT_TRUE(r.header.is_empty());
    EXPECT_TRUE(r.my_company.name.is_empty());
    EXPECT_EQ(r.demand_labels.num_rows, 8);
    EXPECT_EQ(utf8(r.export_cuts_settings.separator), ";");
    const t_settings_UI& u = s.interface_layout;
    EXPECT_FALSE(u.two_panels);
    EXPECT_EQ(u.PartsPanelHeight, 400);
    EXPECT_EQ(u.BasicDataWidth, 500);
    EXPECT_EQ(u.products_panel_width, 300);
    EXPECT_EQ(u.OpenDemandFilterIndex, 1);
    EXPECT_EQ(u.SaveDemandFilterIndex, 1);
    EXPECT_EQ(u.OpenInventoryFilterIndex, 1);
    EXPECT_FALSE(u.group_parts_after_loading_from_file);
    EXPECT_EQ(utf8(u.font_grid.name), "Times New Roman");
    EXPECT_TRUE(u.columns.import_parts_order.empty());
}

// Each part's set_defaults resets the ordinary options but leaves some groups alone. After the
// reset, num_rows is still 2 and show_date still false in the label sheets. A grid column width of
// 99 also survives, while the DXF unit returns to 4 and the separator to ";".
TEST(app_settings, set_defaults_keeps_the_label_sheets_and_the_columns) {
    t_app_settings s;
    t_settings_show_results& r = s.interface_settings;
    std::strcpy(r.language, "Deutsch");
    r.num_digits = 1;
    r.mirror = true;
    r.header.assign_utf8("h");
    r.my_company.city.assign_utf8("c");
    r.dxf_export_options_1d.measurement_unit = 1;
    r.export_cuts_settings.separator.assign_utf8(",");
    r.demand_labels.num_rows = 2;
    r.inventory_labels.show_date = false;
    // The label fields set just above must come through this call untouched.
    r.set_defaults();
    EXPECT_STREQ(r.language, "English");
    EXPECT_EQ(r.num_digits, 3);
    EXPECT_FALSE(r.mirror);
    EXPECT_TRUE(r.header.is_empty());
    EXPECT_TRUE(r.my_company.city.is_empty());
    EXPECT_EQ(r.dxf_export_options_1d.measurement_unit, 4);
    EXPECT_EQ(utf8(r.export_cuts_settings.separator), ";");
    EXPECT_EQ(r.demand_labels.num_rows, 2);
    EXPECT_FALSE(r.inventory_labels.show_date);

    t_settings_UI& u = s.interface_layout;
    u.two_panels = true;
    u.font_grid.size = 30;
    u.columns.parts.length.width = 99;
    // The layout reset puts two_panels and the grid font back but must not touch the column
    // widths.
    u.set_defaults();
    EXPECT_FALSE(u.two_panels);
    EXPECT_EQ(u.font_grid.size, 12);
    EXPECT_EQ(u.columns.parts.length.width, 99);
}

// Changes every value of a written settings file that the reader takes back, each to a value the
// reader keeps as it stands, so that any field read from the wrong element, or not at all, shows.
// Values other than 0 and 1 (which may be flags) become unique.
void change_every_read_value(pugi::xml_node node, int& serial) {
    // These elements are left unchanged. Some are written but never read, the counts would change
    // the list lengths, and some values are range-checked or must name a language. A changed value
    // there could not come back as written, so the comparison would fail for a reason other than a
    // misread.
    static const std::set<std::string> kept = {
        "Version",
        "cell_margin",
        "design_margin",  // written, never read
        "i",              // grid columns always come from the program
        "v",              // read only for columns in the grid
        "count",
        "import_parts_order_count",
        "import_stock_order_count",  // would change the lists
        "line_thickness_contours",
        "line_thickness_edge_bands",  // range-checked
        "language",                   // a language name
        "waste_1d",                   // a set that is not stored
    };
    // Columns of the product sets that reading skips.
    const bool product_set = std::strncmp(node.name(), "products", 8) == 0;
    // Only element children take part. Comments and other node kinds are passed over by the check
    // just below.
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element || kept.count(child.name())) continue;
        // Comparing 8 characters matches every element whose name starts with "products", so each
        // products set skips its index and picture columns.
        if (product_set &&
            (std::strcmp(child.name(), "index") == 0 || std::strcmp(child.name(), "picture") == 0))
            continue;
        // An element whose first child is itself an element is a group, such as a column set, so
        // the pass descends into it. An empty element has no first child and is handled as a
        // value.
        if (child.first_child().type() == pugi::node_element) {
            change_every_read_value(child, serial);
            continue;
        }
        const std::string value = child.child_value();
        char* end = nullptr;
        // strtol stops at the first character that is not a digit, so only when end reaches the
        // terminator is the whole text an integer. For "1.5" it stops at the point, and that text
        // goes to the decimal branch.
        const long n = std::strtol(value.c_str(), &end, 10);
        std::string changed;
        // serial grows for every value, so equal values get different new ones. A 400 met at
        // serial 3 becomes 403, and another 400 met at serial 9 becomes 409.
        ++serial;
        // Whole numbers 0 and 1 swap so that flags stay valid. Decimal values other than zero get
        // the serial digits and a final 5, so "1.5" at serial 7 becomes "1.575" and the new text
        // never ends in a zero. Text, empty elements and zero written as a decimal get "x" and the
        // serial.
        if (!value.empty() && *end == '\0')
            changed = n == 0 ? "1" : n == 1 ? "0" : std::to_string(n + serial);
        else if (!value.empty() && double_from_c_text(value.c_str()) != 0.0)
            changed = value + std::to_string(serial) + "5";  // 0.1 becomes 0.1 followed by digits
        else
            changed = value + "x" + std::to_string(serial);
        // text().set replaces the element's text, and adds one to an element that was empty.
        child.text().set(changed.c_str());
    }
}

// The text as the XML writer puts it after a parse (empty elements written alike).
std::string normalized(const std::string& text) {
    // The text is parsed and saved with the same tab indent that the edited document is saved with
    // in the round-trip test. Both sides are then compared in one formatting, whatever form the
    // settings writer gives empty elements.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    std::ostringstream out;
    document.save(out, "\t");
    return out.str();
}

// Saves, changes every read value, loads into a fresh object and saves again. The second save must
// equal the edited text, so any field read from the wrong element, or not read at all, shows as a
// difference.
TEST_F(settings_file, every_stored_value_comes_back_from_its_own_element) {
    t_app_settings s;
    // Non-empty import orders and a string with a non-ASCII letter put list entries into the file
    // for the change pass to reach.
    s.interface_layout.columns.import_parts_order = {0, 1, 2, 3};
    s.interface_layout.columns.import_stock_order = {0, 2};
    s.interface_layout.columns.import_stock_as_string.strings = {my_utf8_string("Länge")};
    pugi::xml_document document;
    // ASSERT stops the test here if the saved text does not parse, since nothing after it could be
    // checked.
    ASSERT_TRUE(document.load_string(saved_text(s).c_str()));
    int serial = 0;
    change_every_read_value(document.child("data"), serial);
    std::ostringstream changed;
    document.save(changed, "\t");
    write_text(file, changed.str());

    t_app_settings r;
    // A fresh object is used, so a field that is not read keeps its default and differs from the
    // edited text.
    ASSERT_TRUE(r.load_file(file));
    EXPECT_EQ(normalized(saved_text(r)), changed.str());

    const pugi::xml_node layout = document.child("data").child("interface_layout");
    // The checks below are spot checks that name a flag, a layout number and a column width
    // directly, beside the full comparison above.
    EXPECT_TRUE(r.interface_settings.mirror);
    EXPECT_EQ(r.interface_layout.PartsPanelHeight, layout.child("PartsPanelHeight").text().as_int());
    // 400 is the default height, so this shows the element was both changed and read.
    EXPECT_NE(r.interface_layout.PartsPanelHeight, 400);
    const pugi::xml_node columns = layout.child("columns");
    EXPECT_EQ(r.interface_layout.columns.pieces_1d.area.width,
              columns.child("pieces_1d").child("area").child("w").text().as_int());
    // The stock order was {0, 2}. The count is kept, entry 0 was swapped to 1 and the second entry
    // got a unique number, which the loaded vector must hold in order.
    EXPECT_EQ(r.interface_layout.columns.import_stock_order,
              (std::vector<int32_t>{1, columns.child("import_stock_order1").text().as_int()}));
}

// The numbers whose default is 0 or 1 change only to the other value above; here each gets a
// value of its own.
TEST_F(settings_file, small_numbers_come_back_from_their_own_elements) {
    // Fields 11 to 23 each get a distinct value, so reading any one of them from a neighbour's
    // element shows.
    t_app_settings s;
    t_settings_show_results& r = s.interface_settings;
    r.color_size = 11;
    r.color_label = 12;
    r.color_customer = 13;
    r.color_piece_index = 14;
    r.color_cut_index = 15;
    r.color_custom_text = 16;
    r.save_image_filter_index = 17;
    r.print_options_2d.sheets_per_page_horizontal = 18;
    r.print_options_2d.sheets_per_page_vertical = 19;
    r.export_cuts_settings.start_end_cut_on_the_same_line = 20;
    t_settings_UI& u = s.interface_layout;
    u.OpenDemandFilterIndex = 21;
    u.SaveDemandFilterIndex = 22;
    u.OpenInventoryFilterIndex = 23;
    // Only the file matters here; the returned text is not needed.
    saved_text(s);

    t_app_settings b;
    ASSERT_TRUE(b.load_file(file));
    const t_settings_show_results& rb = b.interface_settings;
    EXPECT_EQ(rb.color_size, 11);
    EXPECT_EQ(rb.color_label, 12);
    EXPECT_EQ(rb.color_customer, 13);
    EXPECT_EQ(rb.color_piece_index, 14);
    EXPECT_EQ(rb.color_cut_index, 15);
    EXPECT_EQ(rb.color_custom_text, 16);
    EXPECT_EQ(rb.save_image_filter_index, 17);
    EXPECT_EQ(rb.print_options_2d.sheets_per_page_horizontal, 18);
    EXPECT_EQ(rb.print_options_2d.sheets_per_page_vertical, 19);
    EXPECT_EQ(rb.export_cuts_settings.start_end_cut_on_the_same_line, 20);
    EXPECT_EQ(b.interface_layout.OpenDemandFilterIndex, 21);
    EXPECT_EQ(b.interface_layout.SaveDemandFilterIndex, 22);
    EXPECT_EQ(b.interface_layout.OpenInventoryFilterIndex, 23);
}

// Checks a few written values, tab indentation and the exact order of the child elements under
// interface_settings and interface_layout. It also checks which column sets appear.
TEST_F(settings_file, written_values_and_layout) {
    t_app_settings s;
    s.interface_settings.header.assign_utf8("Kopf");
    // A fractional label margin must appear in the file as "1.5".
    s.interface_settings.demand_labels.paper_left_margin_percent = 1.5;
    const std::string text = saved_text(s);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    const pugi::xml_node data = document.child("data");
    EXPECT_STREQ(data.child_value("Version"), "2026.10.12.0");
    const pugi::xml_node settings = data.child("interface_settings");
    EXPECT_STREQ(
        settings.child("adhesive_labels").child("demand_labels").child_value("paper_left_margin_percent"),
        "1.5");
    // The search text needs a newline followed by one tab before the element, which is how tab
    // indentation shows at the first level under data.
    EXPECT_NE(text.find("\n\t<interface_settings>"), std::string::npos) << "indented with tabs";

    // Names are collected in document order, so the comparison checks order as well as presence.
    std::vector<std::string> names;
    for (pugi::xml_node c : settings.children())
        names.emplace_back(c.name());
    EXPECT_EQ(names, (std::vector<std::string>{"Version",
                                               "show_info_1d",
                                               "show_info_2d",
                                               "show_info_any",
                                               "font",
                                               "font_print",
                                               "mirror",
                                               "manual_arrange_mode_2d",
                                               "manual_arrange_mode_any",
                                               "num_digits",
                                               "num_digits_percent",
                                               "num_digits_price",
                                               "save_image_filter_index",
                                               "cell_margin",
                                               "design_margin",
                                               "language",
                                               "header",
                                               "my_company",
                                               "print_statistics_options_1d",
                                               "print_statistics_options_2d",
                                               "print_statistics_options_any",
                                               "print_statistics_options_extra",
                                               "print_options_2d",
                                               "print_options_1d",
                                               "dxf_export_options_1d",
                                               "dxf_export_options_2d",
                                               "dxf_export_options_any",
                                               "color_size",
                                               "color_label",
                                               "color_customer",
                                               "color_custom_text",
                                               "color_piece_index",
                                               "color_cut_index",
                                               "adhesive_labels",
                                               "export_cuts_settings"}));
    names.clear();
    for (pugi::xml_node c : data.child("interface_layout").children())
        names.emplace_back(c.name());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "two_panels", "PartsPanelHeight", "BasicDataWidth", "products_panel_width",
                         "OpenDemandFilterIndex", "SaveDemandFilterIndex", "OpenInventoryFilterIndex",
                         "show_edge_band_setting_in_new_window", "show_trim_setting_in_new_window",
                         "show_grinding_setting_in_new_window", "group_parts_after_loading_from_file",
                         "same_grinding_for_all_edges", "same_edge_bands_for_all_edges",
                         "same_trim_for_all_edges", "font_grid", "font_code", "columns", "show_tmp_panel"}));

    // saved_text passes false for write_2d and write_any, so the 1D sets are present while the 2D
    // and any-shape sets are left out.
    const pugi::xml_node columns = data.child("interface_layout").child("columns");
    EXPECT_TRUE(columns.child("pieces_1d"));
    EXPECT_TRUE(columns.child("waste_1d"));
    EXPECT_FALSE(columns.child("pieces_2d"));
    EXPECT_FALSE(columns.child("utilized_parts_any"));
    // show_tmp_panel must come after columns and stay the last layout element.
    EXPECT_STREQ(data.child("interface_layout").last_child().name(), "show_tmp_panel");
}

// The user's locale is put in place the way the program does it at start-up.
TEST_F(settings_file, numbers_are_written_with_a_point_under_a_decimal_comma_locale) {
    // set_locale reports failure when the locale is not installed, and the test is then skipped
    // rather than failed.
    if (!set_locale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    char probe[16];
    // This probe shows that the C library really formats 1.5 as "1,5" at this point, so the checks
    // below test the settings writer and not an unchanged locale.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");
    t_app_settings s;
    s.interface_settings.inventory_labels.label_margin = 1.5;
    s.interface_settings.dxf_export_options_1d.font_height = 2.25;
    const std::string text = saved_text(s);
    EXPECT_NE(text.find("<label_margin>1.5</label_margin>"), std::string::npos);
    EXPECT_NE(text.find("<font_height>2.25</font_height>"), std::string::npos);

    // The locale is set again before reading, so the load also runs with a decimal comma in
    // effect.
    set_locale(LC_NUMERIC, "de_DE.UTF-8");
    t_app_settings r;
    ASSERT_TRUE(r.load_file(file));
    // Exact equality is sound because 1.5 and 2.25 are exact in binary floating point.
    EXPECT_EQ(r.interface_settings.inventory_labels.label_margin, 1.5);
    EXPECT_EQ(r.interface_settings.dxf_export_options_1d.font_height, 2.25);
    // An empty name selects the environment's locale, so later tests do not run under the decimal
    // comma.
    set_locale(LC_NUMERIC, "");
}

// The file holds only an older print_options group. Absent elements are handled field by field:
// language, the filter index, color_label and header go back to fixed values, while num_digits,
// the font size and the label rows keep what the object held.
TEST_F(settings_file, absent_elements_of_the_interface_settings) {
    write_text(file,
               "<data><interface_settings><print_options><sheets_per_page_vertical>4"
               "</sheets_per_page_vertical></print_options></interface_settings></data>");
    t_app_settings s;
    // Non-default values are set before loading, so the expectations show which absent elements
    // reset a field and which leave it.
    std::strcpy(s.interface_settings.language, "Deutsch");
    s.interface_settings.num_digits = 6;
    s.interface_settings.save_image_filter_index = 3;
    s.interface_settings.color_label = 7;
    s.interface_settings.header.assign_utf8("h");
    s.interface_settings.font.size = 20;
    s.interface_settings.demand_labels.num_rows = 2;
    ASSERT_TRUE(s.load_file(file));
    const t_settings_show_results& r = s.interface_settings;
    EXPECT_TRUE(r.mirror) << "a missing mirror flag reads true";
    EXPECT_STREQ(r.language, "English");
    EXPECT_EQ(r.num_digits, 6);
    EXPECT_EQ(r.save_image_filter_index, 0);
    EXPECT_EQ(r.color_label, 0);
    EXPECT_TRUE(r.header.is_empty());
    EXPECT_EQ(r.font.size, 20);
    EXPECT_EQ(r.demand_labels.num_rows, 2);
    EXPECT_EQ(r.print_options_2d.sheets_per_page_vertical, 4) << "the older element name is read";
}

// A layout element holding only PartsPanelHeight reads that value and returns the other layout
// fields to their defaults. Column widths are kept, and interface_settings is untouched because
// the file has no such element.
TEST_F(settings_file, a_layout_without_its_elements_returns_to_the_defaults_but_keeps_the_columns) {
    write_text(file,
               "<data><interface_layout><PartsPanelHeight>250</PartsPanelHeight></interface_layout></data>");
    t_app_settings s;
    s.interface_layout.two_panels = true;
    s.interface_layout.font_grid.name.assign_utf8("Arial");
    s.interface_layout.columns.stock.length.width = 88;
    s.interface_settings.num_digits = 5;
    ASSERT_TRUE(s.load_file(file));
    EXPECT_FALSE(s.interface_layout.two_panels);
    EXPECT_EQ(utf8(s.interface_layout.font_grid.name), "Times New Roman");
    EXPECT_EQ(s.interface_layout.PartsPanelHeight, 250);
    EXPECT_EQ(s.interface_layout.columns.stock.length.width, 88);
    EXPECT_EQ(s.interface_settings.num_digits, 5) << "only the layout changes";
}

TEST_F(settings_file, a_long_language_name_is_cut_at_a_character_boundary) {
    std::string name;
    // Each "ä" takes two bytes in UTF-8, so the loop stops at 250 bytes, which is 125 letters.
    while (name.size() < 250)
        name += "ä";
    write_text(file,
               "<data><interface_settings><language>" + name + "</language></interface_settings></data>");
    t_app_settings s;
    ASSERT_TRUE(s.load_file(file));
    // 198 bytes is 99 whole letters. A cut one byte later would leave half of a two-byte letter.
    EXPECT_EQ(std::strlen(s.interface_settings.language), 198u);
    EXPECT_EQ(std::string(s.interface_settings.language), name.substr(0, 198));
}

// The maker's site and e-mail address are set by a deployer in the file itself; every exit writes
// them back as they were, beside the interface settings that a project load replaces.
TEST_F(settings_file, the_makers_site_and_address_survive_a_load_and_save) {
    // The site and address live directly under data, outside interface_settings. A load must take
    // them back and a save must write them unchanged.
    t_app_settings s;
    s.maker_web_site = "example.invalid:8080";
    s.support_email = "help@example.invalid";
    const std::string text = saved_text(s);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    EXPECT_STREQ(document.child("data").child_value("maker_web_site"), "example.invalid:8080");
    EXPECT_STREQ(document.child("data").child_value("support_email"), "help@example.invalid");
    EXPECT_FALSE(document.child("data").child("interface_settings").child("maker_web_site"));

    t_app_settings r;
    ASSERT_TRUE(r.load_file(file));
    EXPECT_EQ(r.maker_web_site, "example.invalid:8080");
    EXPECT_EQ(r.support_email, "help@example.invalid");
    // The whole resaved text must match byte for byte, so the two values come back at the same
    // place in the file.
    EXPECT_EQ(saved_text(r), text);

    // A file of an older build has neither: the settings then know no site.
    write_text(file, "<data><interface_settings><num_digits>1</num_digits></interface_settings></data>");
    // Loading a file without the two elements clears both values to empty, rather than keeping
    // those of the earlier load.
    ASSERT_TRUE(r.load_file(file));
    EXPECT_EQ(r.maker_web_site, "");
    EXPECT_EQ(r.support_email, "");
}

// maker_site_address joins scheme, "://", host and path. An empty host gives an empty address
// whatever the scheme and path.
TEST(app_settings, addresses_on_the_makers_site) {
    EXPECT_EQ(maker_site_address("example.invalid:8080", "http", "/sn1d_version.txt"),
              "http://example.invalid:8080/sn1d_version.txt");
    EXPECT_EQ(maker_site_address("example.invalid", "https", "/"), "https://example.invalid/");
    EXPECT_EQ(maker_site_address("", "https", "/sarnel1d.htm"), "");
}

TEST_F(settings_file, a_settings_file_resaves_the_same_whatever_a_value_holds) {
    t_app_settings settings;
    settings.maker_web_site = "example.org";
    settings.support_email = "help@example.org";
    // Both write flags are true, so the file holds the 2D and any-shape sets too and every value
    // is covered.
    const std::string full = saved_text(settings, true, true);
    const std::string in = (dir / "in.xml").string();
    // Goes through real files. Any load result is accepted, because changed bytes may make the
    // file unreadable; the resave must still be stable.
    const t_resave through_files = [&](const std::string& bytes) {
        write_text(in, bytes);
        t_app_settings s;
        (void)s.load_file(in);
        return saved_text(s, true, true);
    };
    // The last argument is 1 here, so each value is varied on its own.
    expect_stable_resaves(full, through_files, 1);
    const t_resave in_memory = [](const std::string& bytes) {
        pugi::xml_document document;
        // parse_ws_pcdata_single keeps text made only of whitespace when it is an element's sole
        // child, so such values reach read_xml instead of vanishing in the parse.
        EXPECT_TRUE(document.load_string(bytes.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
        const pugi::xml_node data = document.child("data");
        t_settings_show_results shown;
        t_settings_UI layout;
        // The two parts are read and written directly, without load_file and save_file, so only
        // read_xml and write_xml are exercised.
        shown.read_xml(data.child("interface_settings"));
        layout.read_xml(data.child("interface_layout"));
        pugi::xml_document out;
        pugi::xml_node written = out.append_child("data");
        shown.write_xml(written.append_child("interface_settings"));
        layout.write_xml(written.append_child("interface_layout"), true, true, true);
        return xml_bytes(out);
    };
    // Each value alone would take long on a file this large: every 8th value together.
    expect_stable_resaves(full, in_memory, 8);
}

// Three kinds of unreadable input are tried: a missing file, a root other than data, and truncated
// XML. Each load returns false, and the earlier values 9 and true must stay in place after all
// three.
TEST_F(settings_file, unreadable_files_change_nothing) {
    t_app_settings s;
    s.interface_settings.num_digits = 9;
    s.interface_layout.two_panels = true;
    EXPECT_FALSE(s.load_file((dir / "missing.xml").string()));
    write_text(file,
               "<settings><interface_settings><num_digits>1</num_digits></interface_settings></settings>");
    EXPECT_FALSE(s.load_file(file));
    write_text(file, "<data><interface_settings><num_digits>1</num_digits>");
    EXPECT_FALSE(s.load_file(file));
    EXPECT_EQ(s.interface_settings.num_digits, 9);
    EXPECT_TRUE(s.interface_layout.two_panels);
}

// The first save writes a good file. The second save meets an injected write fault, must return
// false, and must leave the earlier bytes in place.
TEST_F(settings_file, failed_save_keeps_the_old_file) {
    t_app_settings s;
    ASSERT_TRUE(s.save_file(file, true, false, false));
    const std::string before = read_all(file);
    s.interface_settings.num_digits = 1;
    set_write_fault_for_tests(t_write_fault::on_write);
    EXPECT_FALSE(s.save_file(file, true, false, false));
    // The fault is cleared right away, so only the one save meets it.
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_EQ(read_all(file), before);
}

// Order of choice in the working folder. An empty folder loads nothing, the older
// sn1d11_settings.xml is used when it is alone, and interface.xml wins once present. A damaged
// interface.xml makes the load fail, and the values stay as they were.
TEST_F(settings_file, the_working_folder_falls_back_to_the_older_settings_file) {
    t_app_settings s;
    EXPECT_FALSE(load_settings_from_working_folder(s, dir.string()));

    write_text(dir / "sn1d11_settings.xml",
               "<data><interface_settings><num_digits>1</num_digits></interface_settings>"
               "<technical_parameters/></data>");
    ASSERT_TRUE(load_settings_from_working_folder(s, dir.string()));
    EXPECT_EQ(s.interface_settings.num_digits, 1);

    write_text(dir / "interface.xml",
               "<data><interface_settings><num_digits>2</num_digits></interface_settings></data>");
    ASSERT_TRUE(load_settings_from_working_folder(s, dir.string()));
    EXPECT_EQ(s.interface_settings.num_digits, 2);

    // A damaged "interface.xml" is not replaced by the older file.
    write_text(dir / "interface.xml", "<data>");
    EXPECT_FALSE(load_settings_from_working_folder(s, dir.string()));
    EXPECT_EQ(s.interface_settings.num_digits, 2);
}

}  // namespace
