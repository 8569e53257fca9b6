#pragma once

#include <cstdint>

#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// What a DXF export of results draws. measurement_unit is a DXF drawing-unit code as in $INSUNITS
// (4 = millimetres); font_height is the text height in drawing units. Each reader starts from the
// defaults, so an element the file lacks reads as its default.

// The text heights a drawing takes: 0 (texts without height) to a million drawing units. A million
// is far beyond any text a bar needs, and small enough that the rows of texts stacked over any
// number of patterns stay numbers a drawing can hold. The options window refuses a height outside
// these; the readers bring one into them.
constexpr double dxf_font_height_min = 0.0;
constexpr double dxf_font_height_max = 1000000.0;
double dxf_font_height_within_limits(double height);

// 1D patterns; edited in the DXF options window and used by the DXF export.
struct t_dxf_export_options_1d {
    bool export_bar_info;  // a text per bar: size, label, quantity
    bool export_bar_contour;
    bool export_parts_customer;
    bool export_parts_size;
    bool export_parts_label;
    bool export_parts_angles;
    bool export_parts_contour;
    bool export_waste_contour;
    bool export_waste_size;
    int32_t measurement_unit;
    double font_height;
    my_w_string text_layer_name;
    my_w_string bar_layer_name;
    my_w_string parts_layer_name;
    my_w_string waste_layer_name;

    t_dxf_export_options_1d() { set_defaults(); }
    void set_defaults();
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// 2D layouts; only stored.
struct t_dxf_export_options_2d {
    bool export_all_diagrams;
    bool export_all_diagrams_in_one_file;
    bool export_sheet_info;
    bool export_sheet_contour;
    bool export_parts_customer;
    bool export_parts_size;
    bool export_parts_label;
    bool export_parts_contour;
    bool export_waste_size;
    bool export_waste_contour;
    int32_t measurement_unit;
    double font_height;
    my_w_string text_layer_name;
    my_w_string parts_layer_name;
    my_w_string sheet_layer_name;
    my_w_string cuts_layer_name;
    my_w_string waste_layer_name;

    t_dxf_export_options_2d() { set_defaults(); }
    void set_defaults();
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// Any-shape layouts; only stored.
struct t_dxf_export_options_any {
    bool export_all_diagrams;
    bool export_all_diagrams_in_one_file;
    bool export_sheet_info;
    bool export_sheet_contour;
    bool export_parts_contour;
    int32_t measurement_unit;
    double font_height;
    my_w_string text_layer_name;
    my_w_string parts_layer_name;
    my_w_string sheet_layer_name;

    t_dxf_export_options_any() { set_defaults(); }
    void set_defaults();
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};
