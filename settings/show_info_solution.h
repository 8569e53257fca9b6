#pragma once

#include <cstdint>

#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// What the drawings of a result show.

// 1D cutting patterns: the results page's drawings and text view, toggled from the main window.
struct t_show_info_solution_1d {
    bool as_text = false;  // the patterns as text instead of drawings
    bool show_part_size_1d = true;
    bool show_part_label_1d = true;
    bool show_customer_name_1d = false;
    bool show_angles = false;
    bool group_identical_parts_1d = false;  // identical pieces of a pattern drawn as one group
    bool show_waste_size_1d = false;
    bool force_fixed_height = false;  // pieces drawn with a fixed height

    void set_defaults() { *this = t_show_info_solution_1d(); }
    void write_xml(pugi::xml_node element) const;
    // An absent element gives the member's default.
    bool read_xml(pugi::xml_node element);
};

// 2D layouts; only stored.
struct t_show_info_solution_2d {
    bool show_part_size_2d;
    bool show_part_label_2d;
    bool show_customer_name_2d;
    bool show_edge_band;
    bool show_edge_band_as_line;
    bool show_color_pieces_2d;
    bool show_custom_text_for_parts;
    my_w_string custom_text_for_parts;
    bool horizontal_labels_always;
    bool show_piece_index;
    bool show_waste_size_2d;
    bool show_waste_label_2d;
    bool show_cut_index;
    bool show_cut_length;
    bool show_material_name;
    bool show_label_sheet;
    bool show_utilization;
    bool show_utilization_percent;
    bool show_num_pieces;
    bool show_sheet_index;
    bool group_similar_layout;
    int32_t line_thickness_contours;    // 1 to 3
    int32_t line_thickness_edge_bands;  // 1 to 5
    bool display_the_size_for_small_waste;

    t_show_info_solution_2d() { set_defaults(); }
    void set_defaults();
    void write_xml(pugi::xml_node element) const;
    // Starts from the defaults; a line thickness out of its range, or absent, reads as 1.
    bool read_xml(pugi::xml_node element);
};

// Any-shape layouts; only stored.
struct t_show_info_solution_any {
    bool show_part_label = true;
    bool group_similar_layout = true;
    bool show_sheet_index = false;
    bool show_material_name = false;
    bool show_label_sheet = false;
    bool show_utilization = false;
    bool show_utilization_percent = true;
    bool show_num_pieces = false;

    void set_defaults() { *this = t_show_info_solution_any(); }
    void write_xml(pugi::xml_node element) const;
    // Does not start from the defaults: show_part_label and group_similar_layout read true when
    // absent, the others keep their values.
    bool read_xml(pugi::xml_node element);
};
