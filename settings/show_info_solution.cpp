/*
 * Maps the three result-display records to child elements, one per flag, through name and member
 * tables, so each name is listed once for both writing and reading. The 1D and any-shape readers
 * do not reset first. For them, each entry's t_if_absent decides whether a missing element sets
 * true, sets false or keeps the member. The 2D reader resets to its defaults and then uses keep
 * for most flags. The 2D writer puts the two line thicknesses first, then the flags in two runs
 * around the custom text.
 */
#include "settings/show_info_solution.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "settings/field_tables.h"
#include "foundation/xml_file.h"
#include "settings/settings_xml.h"

namespace {

using t_1d = t_show_info_solution_1d;
using t_2d = t_show_info_solution_2d;
using t_any = t_show_info_solution_any;

// Each entry's absent value matches the member's initialiser in the header. So a file without a 1D
// flag puts that flag back to its default, even though read_xml never calls set_defaults.
const t_flag_field<t_1d> flags_1d[] = {
    {"show_part_size_1d", &t_1d::show_part_size_1d, t_if_absent::is_true},
    {"show_waste_size_1d", &t_1d::show_waste_size_1d, t_if_absent::is_false},
    {"show_part_label_1d", &t_1d::show_part_label_1d, t_if_absent::is_true},
    {"show_customer_name_1d", &t_1d::show_customer_name_1d, t_if_absent::is_false},
    {"show_angles", &t_1d::show_angles, t_if_absent::is_false},
    {"group_identical_parts_1d", &t_1d::group_identical_parts_1d, t_if_absent::is_false},
    {"force_fixed_height", &t_1d::force_fixed_height, t_if_absent::is_false},
    {"as_text", &t_1d::as_text, t_if_absent::is_false},
};

// Between the two line thicknesses and the custom text; the reader starts from the defaults.
const t_flag_field<t_2d> flags_2d_before_text[] = {
    {"show_part_size_2d", &t_2d::show_part_size_2d, t_if_absent::keep},
    {"show_waste_size_2d", &t_2d::show_waste_size_2d, t_if_absent::keep},
    {"show_part_label_2d", &t_2d::show_part_label_2d, t_if_absent::keep},
    {"show_waste_label_2d", &t_2d::show_waste_label_2d, t_if_absent::keep},
    {"horizontal_labels_always", &t_2d::horizontal_labels_always, t_if_absent::keep},
    {"show_cut_length", &t_2d::show_cut_length, t_if_absent::keep},
    {"show_customer_name_2d", &t_2d::show_customer_name_2d, t_if_absent::keep},
    {"show_color_pieces_2d", &t_2d::show_color_pieces_2d, t_if_absent::keep},
    {"show_edge_band", &t_2d::show_edge_band, t_if_absent::keep},
    {"show_cut_index", &t_2d::show_cut_index, t_if_absent::keep},
    {"show_piece_index", &t_2d::show_piece_index, t_if_absent::keep},
    {"show_edge_band_as_line", &t_2d::show_edge_band_as_line, t_if_absent::keep},
    {"show_custom_text_for_parts", &t_2d::show_custom_text_for_parts, t_if_absent::keep},
};

// display_the_size_for_small_waste is the one 2D entry marked is_true. Since set_defaults also
// makes it true, it reads the same as keep would after the reset.
const t_flag_field<t_2d> flags_2d_after_text[] = {
    {"group_similar_layout", &t_2d::group_similar_layout, t_if_absent::keep},
    {"show_material_name", &t_2d::show_material_name, t_if_absent::keep},
    {"show_sheet_index", &t_2d::show_sheet_index, t_if_absent::keep},
    {"show_label_sheet", &t_2d::show_label_sheet, t_if_absent::keep},
    {"show_utilization", &t_2d::show_utilization, t_if_absent::keep},
    {"show_utilization_percent", &t_2d::show_utilization_percent, t_if_absent::keep},
    {"show_num_pieces", &t_2d::show_num_pieces, t_if_absent::keep},
    {"display_the_size_for_small_waste", &t_2d::display_the_size_for_small_waste, t_if_absent::is_true},
};

// Only the first two entries set a value when their element is missing. A record already changed
// by the user keeps those changes in the other six flags when reading a file that lacks them.
const t_flag_field<t_any> flags_any[] = {
    {"show_part_label", &t_any::show_part_label, t_if_absent::is_true},
    {"group_similar_layout", &t_any::group_similar_layout, t_if_absent::is_true},
    {"show_material_name", &t_any::show_material_name, t_if_absent::keep},
    {"show_sheet_index", &t_any::show_sheet_index, t_if_absent::keep},
    {"show_label_sheet", &t_any::show_label_sheet, t_if_absent::keep},
    {"show_utilization", &t_any::show_utilization, t_if_absent::keep},
    {"show_utilization_percent", &t_any::show_utilization_percent, t_if_absent::keep},
    {"show_num_pieces", &t_any::show_num_pieces, t_if_absent::keep},
};

}  // namespace

void t_show_info_solution_1d::write_xml(pugi::xml_node element) const {
    write_flag_fields(*this, flags_1d, element);
}

bool t_show_info_solution_1d::read_xml(pugi::xml_node element) {
    read_flag_fields(*this, flags_1d, element);
    return true;
}

void t_show_info_solution_2d::set_defaults() {
    show_part_size_2d = true;
    show_part_label_2d = true;
    show_customer_name_2d = false;
    show_edge_band = false;
    show_edge_band_as_line = false;
    show_color_pieces_2d = true;
    show_custom_text_for_parts = false;
    // The text is reset along with the flags, so the reset at the start of read_xml also clears it
    // before the file's text is read.
    custom_text_for_parts.assign_utf8("");
    horizontal_labels_always = false;
    show_piece_index = false;
    show_waste_size_2d = false;
    show_waste_label_2d = false;
    show_cut_index = false;
    show_cut_length = false;
    show_material_name = false;
    show_label_sheet = false;
    show_utilization = false;
    show_utilization_percent = true;
    show_num_pieces = false;
    show_sheet_index = false;
    group_similar_layout = true;
    // The defaults are 1 and 3, yet read_xml gives 1 to either thickness when its element is
    // absent. So a file without line_thickness_edge_bands reads 1, not 3.
    line_thickness_contours = 1;
    line_thickness_edge_bands = 3;
    display_the_size_for_small_waste = true;
}

void t_show_info_solution_2d::write_xml(pugi::xml_node element) const {
    // The thicknesses come first in the file but are read last. The reader looks each of them up
    // by name with element.child, so this order only shapes the file.
    xml_append_int(element, "line_thickness_contours", line_thickness_contours);
    xml_append_int(element, "line_thickness_edge_bands", line_thickness_edge_bands);
    write_flag_fields(*this, flags_2d_before_text, element);
    xml_append_text(element, "custom_text_for_parts", custom_text_for_parts);
    write_flag_fields(*this, flags_2d_after_text, element);
}

bool t_show_info_solution_2d::read_xml(pugi::xml_node element) {
    set_defaults();
    read_flag_fields(*this, flags_2d_before_text, element);
    // Read between the two flag tables to match the writer's layout; the text's element is found
    // by name.
    xml_read_text(element.child("custom_text_for_parts"), custom_text_for_parts);
    read_flag_fields(*this, flags_2d_after_text, element);
    // An absent element gives 1, and then the range check applies. For example, a stored 4 reads
    // as 1 for the contours (most 3) but stays 4 for the edge bands (most 5).
    line_thickness_contours = line_thickness_or_1(xml_int_or(element.child("line_thickness_contours"), 1), 3);
    line_thickness_edge_bands =
        line_thickness_or_1(xml_int_or(element.child("line_thickness_edge_bands"), 1), 5);
    return true;
}

void t_show_info_solution_any::write_xml(pugi::xml_node element) const {
    write_flag_fields(*this, flags_any, element);
}

bool t_show_info_solution_any::read_xml(pugi::xml_node element) {
    read_flag_fields(*this, flags_any, element);
    return true;
}
