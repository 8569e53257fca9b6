/*
 * Sets the defaults of the results display settings and writes and reads them as one XML element,
 * each nested record in a child named after its field. Reading looks each child up by name, so
 * element order in the file does not matter. Nested records whose child is missing keep their
 * current values, while most single values fall back to fixed values, so the result of read_xml
 * depends on the record it starts from; the constructor prepares that record through set_defaults.
 */
#include "settings/settings_show_results.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "foundation/xml_file.h"
#include "settings/settings_xml.h"

namespace {

// Calls the record's own reader only when the child exists, so a missing child leaves the record
// unchanged; the reader's return value is ignored.
template <class R>
void read_if_present(pugi::xml_node element, const char* name, R& record) {
    if (pugi::xml_node child = element.child(name)) record.read_xml(child);
}

}  // namespace

// version is emptied only here; set_defaults leaves it alone, so resetting the defaults keeps it.
t_settings_show_results::t_settings_show_results() {
    version[0] = '\0';
    set_defaults();
}

void t_settings_show_results::set_defaults() {
    // The buffer size bounds the copy to the fixed language array.
    copy_fixed_text(language, sizeof language, "English");
    show_info_1d.set_defaults();
    show_info_2d.set_defaults();
    show_info_any.set_defaults();
    cell_margin = 1;
    design_margin = 5;
    num_digits = 3;
    num_digits_percent = 2;
    num_digits_price = 3;
    print_options_2d.set_defaults();
    print_options_1d.set_defaults();
    print_statistics_options_1d.set_defaults();
    print_statistics_options_2d.set_defaults();
    print_statistics_options_any.set_defaults();
    print_statistics_options_extra.set_defaults();
    my_company.clear();
    font.set_defaults();
    font_print.set_defaults();
    mirror = false;
    manual_arrange_mode_2d = false;
    manual_arrange_mode_any = false;
    save_image_filter_index = 0;
    dxf_export_options_1d.set_defaults();
    dxf_export_options_2d.set_defaults();
    dxf_export_options_any.set_defaults();
    color_size = 0;
    color_label = 0;
    color_customer = 0;
    color_piece_index = 0;
    color_cut_index = 0;
    color_custom_text = 0;
    // The header becomes the empty text.
    header.assign_utf8("");
    export_cuts_settings.set_defaults();
}

void t_settings_show_results::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "Version", version);
    show_info_1d.write_xml(element.append_child("show_info_1d"));
    show_info_2d.write_xml(element.append_child("show_info_2d"));
    show_info_any.write_xml(element.append_child("show_info_any"));
    font.write_xml(element.append_child("font"));
    font_print.write_xml(element.append_child("font_print"));
    xml_append_flag(element, "mirror", mirror);
    xml_append_flag(element, "manual_arrange_mode_2d", manual_arrange_mode_2d);
    xml_append_flag(element, "manual_arrange_mode_any", manual_arrange_mode_any);
    xml_append_int(element, "num_digits", num_digits);
    xml_append_int(element, "num_digits_percent", num_digits_percent);
    xml_append_int(element, "num_digits_price", num_digits_price);
    xml_append_int(element, "save_image_filter_index", save_image_filter_index);
    xml_append_int(element, "cell_margin", cell_margin);
    xml_append_int(element, "design_margin", design_margin);
    xml_append_text(element, "language", language);
    xml_append_text(element, "header", header);
    my_company.write_xml(element.append_child("my_company"));
    print_statistics_options_1d.write_xml(element.append_child("print_statistics_options_1d"));
    print_statistics_options_2d.write_xml(element.append_child("print_statistics_options_2d"));
    print_statistics_options_any.write_xml(element.append_child("print_statistics_options_any"));
    print_statistics_options_extra.write_xml(element.append_child("print_statistics_options_extra"));
    print_options_2d.write_xml(element.append_child("print_options_2d"));
    print_options_1d.write_xml(element.append_child("print_options_1d"));
    dxf_export_options_1d.write_xml(element.append_child("dxf_export_options_1d"));
    dxf_export_options_2d.write_xml(element.append_child("dxf_export_options_2d"));
    dxf_export_options_any.write_xml(element.append_child("dxf_export_options_any"));
    xml_append_int(element, "color_size", color_size);
    xml_append_int(element, "color_label", color_label);
    xml_append_int(element, "color_customer", color_customer);
    xml_append_int(element, "color_custom_text", color_custom_text);
    xml_append_int(element, "color_piece_index", color_piece_index);
    xml_append_int(element, "color_cut_index", color_cut_index);
    // Both label records go under one adhesive_labels element, which read_xml opens before it
    // looks for either.
    pugi::xml_node labels = element.append_child("adhesive_labels");
    demand_labels.write_xml(labels.append_child("demand_labels"));
    inventory_labels.write_xml(labels.append_child("inventory_labels"));
    export_cuts_settings.write_xml(element.append_child("export_cuts_settings"));
}

bool t_settings_show_results::read_xml(pugi::xml_node element) {
    read_if_present(element, "show_info_1d", show_info_1d);
    read_if_present(element, "show_info_2d", show_info_2d);
    read_if_present(element, "show_info_any", show_info_any);
    read_if_present(element, "font", font);
    read_if_present(element, "font_print", font_print);
    // Files from before the flag existed mirrored the layouts.
    mirror = xml_bool_or(element.child("mirror"), true);
    // Absent arrange flags read false rather than keeping the current value.
    manual_arrange_mode_2d = xml_bool_or(element.child("manual_arrange_mode_2d"), false);
    manual_arrange_mode_any = xml_bool_or(element.child("manual_arrange_mode_any"), false);
    // The digit counts fall back to their current values, unlike the image filter index and the
    // colors, which fall back to 0.
    num_digits = xml_int_or(element.child("num_digits"), num_digits);
    num_digits_percent = xml_int_or(element.child("num_digits_percent"), num_digits_percent);
    num_digits_price = xml_int_or(element.child("num_digits_price"), num_digits_price);
    save_image_filter_index = xml_int_or(element.child("save_image_filter_index"), 0);
    // A name too long for the field is cut at a character boundary; it then names no language and
    // the interface falls back to English.
    const pugi::xml_node language_element = element.child("language");
    copy_fixed_text(language, sizeof language, language_element ? language_element.child_value() : "English");
    // Whenever xml_read_text reports failure, the header becomes the empty text rather than
    // keeping the old one.
    if (!xml_read_text(element.child("header"), header)) header.assign_utf8("");
    read_if_present(element, "my_company", my_company);
    read_if_present(element, "print_statistics_options_1d", print_statistics_options_1d);
    read_if_present(element, "print_statistics_options_2d", print_statistics_options_2d);
    read_if_present(element, "print_statistics_options_any", print_statistics_options_any);
    read_if_present(element, "print_statistics_options_extra", print_statistics_options_extra);
    // Older files kept the 2D print options under a general name.
    if (pugi::xml_node options = xml_child_or_older(element, "print_options_2d", "print_options"))
        print_options_2d.read_xml(options);
    // Unlike the 2D options, the 1D options have no older element name to fall back on.
    read_if_present(element, "print_options_1d", print_options_1d);
    read_if_present(element, "dxf_export_options_1d", dxf_export_options_1d);
    read_if_present(element, "dxf_export_options_2d", dxf_export_options_2d);
    read_if_present(element, "dxf_export_options_any", dxf_export_options_any);
    // Each color absent from the file reads 0, the same as set_defaults.
    color_size = xml_int_or(element.child("color_size"), 0);
    color_label = xml_int_or(element.child("color_label"), 0);
    color_customer = xml_int_or(element.child("color_customer"), 0);
    color_custom_text = xml_int_or(element.child("color_custom_text"), 0);
    color_piece_index = xml_int_or(element.child("color_piece_index"), 0);
    color_cut_index = xml_int_or(element.child("color_cut_index"), 0);
    // Label records are read only inside adhesive_labels; without that element both keep their
    // current values.
    if (pugi::xml_node labels = element.child("adhesive_labels")) {
        read_if_present(labels, "demand_labels", demand_labels);
        read_if_present(labels, "inventory_labels", inventory_labels);
    }
    // A missing element leaves the export template as it is, since its reader does not start from
    // the defaults.
    read_if_present(element, "export_cuts_settings", export_cuts_settings);
    return true;
}
