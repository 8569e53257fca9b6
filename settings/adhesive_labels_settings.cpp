/*
 * Reads and writes the label-sheet settings as children of one XML element. The ten margins go
 * through a table of member pointers and the show flags through a shared flag-field table, so the
 * read and write paths both walk the same lists. write_xml emits the font, then the margins, grid
 * size, flags, custom text and print_all_parts, in that order. read_xml finds each child by name,
 * so that order does not bind it. Absent children fall back to fixed values, which for the margins
 * differ from the values a new record starts with.
 */
#include "settings/adhesive_labels_settings.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "settings/field_tables.h"
#include "foundation/xml_file.h"
#include "settings/settings_xml.h"

namespace {

using t_labels = t_adhesive_labels_settings;

// Ties an element name to the double member it stores, so one loop serves every margin in both
// directions.
struct t_margin_field {
    const char* name;
    double t_labels::*member;
};

// In file order.
const t_margin_field margin_fields[] = {
    {"paper_top_margin_percent", &t_labels::paper_top_margin_percent},
    {"paper_left_margin_percent", &t_labels::paper_left_margin_percent},
    {"paper_bottom_margin_percent", &t_labels::paper_bottom_margin_percent},
    {"paper_right_margin_percent", &t_labels::paper_right_margin_percent},
    {"label_margin_percent", &t_labels::label_margin_percent},
    {"paper_top_margin", &t_labels::paper_top_margin},
    {"paper_left_margin", &t_labels::paper_left_margin},
    {"paper_bottom_margin", &t_labels::paper_bottom_margin},
    {"paper_right_margin", &t_labels::paper_right_margin},
    {"label_margin", &t_labels::label_margin},
};

// In file order, up to the custom text.
const t_flag_field<t_labels> show_fields[] = {
    {"show_company", &t_labels::show_company, t_if_absent::is_true},
    {"show_customer", &t_labels::show_customer, t_if_absent::is_true},
    {"show_label", &t_labels::show_label, t_if_absent::is_true},
    {"show_size", &t_labels::show_size, t_if_absent::is_true},
    {"show_edge_band", &t_labels::show_edge_band, t_if_absent::is_true},
    {"show_material", &t_labels::show_material, t_if_absent::is_true},
    {"show_date", &t_labels::show_date, t_if_absent::is_true},
    {"show_custom_text1", &t_labels::show_custom_text1, t_if_absent::is_false},
};

}  // namespace

// The margins are written before num_rows and num_cols while read_xml reads the counts first; both
// work because children are matched by name.
void t_adhesive_labels_settings::write_xml(pugi::xml_node element) const {
    font.write_xml(element.append_child("font"));
    for (const t_margin_field& f : margin_fields)
        xml_append_double(element, f.name, this->*f.member);
    xml_append_int(element, "num_rows", num_rows);
    xml_append_int(element, "num_cols", num_cols);
    write_flag_fields(*this, show_fields, element);
    xml_append_text(element, "custom_text1", custom_text1);
    xml_append_flag(element, "print_all_parts", print_all_parts);
}

bool t_adhesive_labels_settings::read_xml(pugi::xml_node element) {
    // The font is read only when its element exists; otherwise the record's current font is kept
    // as it is.
    if (pugi::xml_node font_element = element.child("font")) font.read_xml(font_element);
    // Absent counts read 8 rows and 3 columns, the same as a new record.
    num_rows = xml_int_or(element.child("num_rows"), 8);
    num_cols = xml_int_or(element.child("num_cols"), 3);
    for (const t_margin_field& f : margin_fields)
        this->*f.member = xml_double_or(element.child(f.name), 0.0);
    read_flag_fields(*this, show_fields, element);
    // An unreadable or absent custom text is reset to empty rather than keeping an earlier value.
    if (!xml_read_text(element.child("custom_text1"), custom_text1)) custom_text1.assign_utf8("");
    print_all_parts = xml_bool_or(element.child("print_all_parts"), true);
    // Always reports success; missing values are filled in, never rejected.
    return true;
}
