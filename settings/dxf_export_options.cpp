/*
 * Defines the saved DXF export options for 1D, 2D and any-shape results. Each type has a table of
 * flags and a table of layer names, and its set_defaults, write_xml and read_xml walk those
 * tables, with the unit and text height handled between them. Every reader calls set_defaults
 * first and marks every flag keep-if-absent, so an element missing from the file leaves its
 * default. A height read from a file always passes through dxf_font_height_within_limits.
 */
#include "settings/dxf_export_options.h"

#include <pugixml.hpp>

#include <algorithm>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "settings/field_tables.h"
#include "settings/settings_xml.h"

namespace {

// The unit and the text height, between the flags and the layers in every writer but the
// any-shape one's, which puts two flags after the layers.
template <class R>
void write_unit_and_height(const R& record, pugi::xml_node element) {
    xml_append_int(element, "measurement_unit", record.measurement_unit);
    xml_append_double(element, "font_height", record.font_height);
}

// A missing element keeps the current value, which in every reader is the default. The height is
// clamped whether it was read or kept.
template <class R>
void read_unit_and_height(R& record, pugi::xml_node element) {
    record.measurement_unit = xml_int_or(element.child("measurement_unit"), record.measurement_unit);
    record.font_height =
        dxf_font_height_within_limits(xml_double_or(element.child("font_height"), record.font_height));
}

using t_1d = t_dxf_export_options_1d;
using t_2d = t_dxf_export_options_2d;
using t_any = t_dxf_export_options_any;

// The readers start from the defaults, so an absent flag keeps its default.
const t_flag_field<t_1d> flags_1d[] = {
    {"export_bar_info", &t_1d::export_bar_info, t_if_absent::keep},
    {"export_bar_contour", &t_1d::export_bar_contour, t_if_absent::keep},
    {"export_parts_contour", &t_1d::export_parts_contour, t_if_absent::keep},
    {"export_parts_size", &t_1d::export_parts_size, t_if_absent::keep},
    {"export_parts_label", &t_1d::export_parts_label, t_if_absent::keep},
    {"export_parts_customer", &t_1d::export_parts_customer, t_if_absent::keep},
    {"export_parts_angles", &t_1d::export_parts_angles, t_if_absent::keep},
    {"export_waste_contour", &t_1d::export_waste_contour, t_if_absent::keep},
    {"export_waste_size", &t_1d::export_waste_size, t_if_absent::keep},
};

// Layer names, written as text elements after the unit and height; set_defaults gives every one
// the name "0".
const t_text_field<t_1d> layers_1d[] = {
    {"text_layer_name", &t_1d::text_layer_name},
    {"bar_layer_name", &t_1d::bar_layer_name},
    {"parts_layer_name", &t_1d::parts_layer_name},
    {"waste_layer_name", &t_1d::waste_layer_name},
};

// The order of this table, not the struct's field order, fixes the order in which the flags appear
// in the file.
const t_flag_field<t_2d> flags_2d[] = {
    {"export_all_diagrams", &t_2d::export_all_diagrams, t_if_absent::keep},
    {"export_all_diagrams_in_one_file", &t_2d::export_all_diagrams_in_one_file, t_if_absent::keep},
    {"export_sheet_info", &t_2d::export_sheet_info, t_if_absent::keep},
    {"export_sheet_contour", &t_2d::export_sheet_contour, t_if_absent::keep},
    {"export_parts_size", &t_2d::export_parts_size, t_if_absent::keep},
    {"export_parts_label", &t_2d::export_parts_label, t_if_absent::keep},
    {"export_parts_contour", &t_2d::export_parts_contour, t_if_absent::keep},
    {"export_parts_customer", &t_2d::export_parts_customer, t_if_absent::keep},
    {"export_waste_contour", &t_2d::export_waste_contour, t_if_absent::keep},
    {"export_waste_size", &t_2d::export_waste_size, t_if_absent::keep},
};

const t_text_field<t_2d> layers_2d[] = {
    {"text_layer_name", &t_2d::text_layer_name},   {"sheet_layer_name", &t_2d::sheet_layer_name},
    {"parts_layer_name", &t_2d::parts_layer_name}, {"cuts_layer_name", &t_2d::cuts_layer_name},
    {"waste_layer_name", &t_2d::waste_layer_name},
};

const t_flag_field<t_any> flags_any[] = {
    {"export_sheet_info", &t_any::export_sheet_info, t_if_absent::keep},
    {"export_sheet_contour", &t_any::export_sheet_contour, t_if_absent::keep},
    {"export_parts_contour", &t_any::export_parts_contour, t_if_absent::keep},
};

// Kept apart from flags_any because the any-shape writer puts these two flags after the layers;
// write_xml and read_xml both walk this table last.
const t_flag_field<t_any> flags_any_after_layers[] = {
    {"export_all_diagrams", &t_any::export_all_diagrams, t_if_absent::keep},
    {"export_all_diagrams_in_one_file", &t_any::export_all_diagrams_in_one_file, t_if_absent::keep},
};

const t_text_field<t_any> layers_any[] = {
    {"text_layer_name", &t_any::text_layer_name},
    {"sheet_layer_name", &t_any::sheet_layer_name},
    {"parts_layer_name", &t_any::parts_layer_name},
};

}  // namespace

// The negated comparison also sends NaN to the minimum, since NaN fails every comparison. Example:
// -5 and NaN give 0, 2000000 gives 1000000, and 50 stays 50.
double dxf_font_height_within_limits(double height) {
    if (!(height >= dxf_font_height_min)) return dxf_font_height_min;  // below, or no number at all
    return std::min(height, dxf_font_height_max);
}

// With unit 4 (millimetres) and height 50, texts come out 50 millimetres high; the contours, bar
// info and part sizes are on and the rest are off.
void t_dxf_export_options_1d::set_defaults() {
    export_bar_info = true;
    export_bar_contour = true;
    export_parts_customer = false;
    export_parts_size = true;
    export_parts_label = false;
    export_parts_angles = false;
    export_parts_contour = true;
    export_waste_contour = false;
    export_waste_size = false;
    measurement_unit = 4;
    font_height = 50.0;
    set_text_fields(*this, layers_1d, "0");
}

void t_dxf_export_options_1d::write_xml(pugi::xml_node element) const {
    write_flag_fields(*this, flags_1d, element);
    write_unit_and_height(*this, element);
    write_text_fields(*this, layers_1d, element);
}

bool t_dxf_export_options_1d::read_xml(pugi::xml_node element) {
    // Starting from the defaults makes absent flags, unit and height fall back to defaults rather
    // than to earlier values. Reading cannot fail, so true is always returned.
    set_defaults();
    read_flag_fields(*this, flags_1d, element);
    read_unit_and_height(*this, element);
    read_text_fields(*this, layers_1d, element);
    return true;
}

void t_dxf_export_options_2d::set_defaults() {
    export_all_diagrams = false;
    export_all_diagrams_in_one_file = false;
    export_sheet_info = true;
    export_sheet_contour = true;
    export_parts_customer = false;
    export_parts_size = true;
    export_parts_label = false;
    export_parts_contour = true;
    export_waste_size = false;
    export_waste_contour = false;
    measurement_unit = 4;
    font_height = 50.0;
    set_text_fields(*this, layers_2d, "0");
}

void t_dxf_export_options_2d::write_xml(pugi::xml_node element) const {
    write_flag_fields(*this, flags_2d, element);
    write_unit_and_height(*this, element);
    write_text_fields(*this, layers_2d, element);
}

bool t_dxf_export_options_2d::read_xml(pugi::xml_node element) {
    // Same sequence as the 1D reader: defaults, then flags, then unit and height, then layers.
    set_defaults();
    read_flag_fields(*this, flags_2d, element);
    read_unit_and_height(*this, element);
    read_text_fields(*this, layers_2d, element);
    return true;
}

void t_dxf_export_options_any::set_defaults() {
    export_all_diagrams = false;
    export_all_diagrams_in_one_file = false;
    export_sheet_info = true;
    export_sheet_contour = true;
    export_parts_contour = true;
    measurement_unit = 4;
    font_height = 50.0;
    set_text_fields(*this, layers_any, "0");
}

// Unlike the 1D and 2D writers, this one puts the two diagram flags after the layers.
void t_dxf_export_options_any::write_xml(pugi::xml_node element) const {
    write_flag_fields(*this, flags_any, element);
    write_unit_and_height(*this, element);
    write_text_fields(*this, layers_any, element);
    write_flag_fields(*this, flags_any_after_layers, element);
}

bool t_dxf_export_options_any::read_xml(pugi::xml_node element) {
    // The reads mirror the writer's four steps and end with the flags that come after the layers.
    set_defaults();
    read_flag_fields(*this, flags_any, element);
    read_unit_and_height(*this, element);
    read_text_fields(*this, layers_any, element);
    read_flag_fields(*this, flags_any_after_layers, element);
    return true;
}
