#pragma once

#include <cstdint>

#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"
#include "settings/column_info.h"

namespace pugi {
class xml_node;
}

// Column sets: for each column a table can show, the grid column that shows it, its width and
// whether the user wants it. A set is written as an element whose children are its columns, each
// named after its field; reading takes the columns present and leaves the others as they are.
// Every column starts at {-1, 70, true}; the program's own layout gives the grid columns.
//
// The captioned sets name each column in the current user-interface language: the caption of the
// first column (in the set's own caption order) that stands at the asked grid column, the empty
// text when none does. With short_caption the sides of the parts and stock sets (edge bands,
// grinding, trims) are captioned by the bare side.
//
// count_used is the number of the set's columns that stand in the grid; tables are sized by it.

// The main window's parts grid, the grid of used parts and the parts import map.
struct t_columns_parts {
    t_column_info index, use_it, shape, length, width, quantity, material, label, edge_band_top,
        edge_band_left, edge_band_bottom, edge_band_right, grinding_top, grinding_left, grinding_bottom,
        grinding_right, a1, a2, customer, rotation_step, allow_mirror, grain, allow_rotation, color;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    int32_t count_used() const;
    my_utf8_string header_text_utf8(int32_t column, bool short_caption) const;
    my_w_string header_text(int32_t column, bool short_caption) const;
};

// The main window's stock grid, the grid of used stock, the stock history preview and the stock import map.
struct t_columns_stock {
    t_column_info index, use_it, shape, length, width, quantity, material, label, trim_top, trim_left,
        trim_bottom, trim_right, priority, price, grain, a1, a2, date;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    int32_t count_used() const;
    my_utf8_string header_text_utf8(int32_t column, bool short_caption) const;
    my_w_string header_text(int32_t column, bool short_caption) const;
};

// The materials grid.
struct t_columns_bars {
    t_column_info name, ox, oy, oz, label, mass, area, picture;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    my_utf8_string header_text_utf8(int32_t column) const;
    my_w_string header_text(int32_t column) const;
};

// The results grid of 1D patterns.
struct t_columns_results_1d {
    t_column_info index, image, length, width, quantity, material, label, pieces, waste, waste_percent, price,
        mass, area;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    int32_t count_used() const;
    my_utf8_string header_text_utf8(int32_t column) const;
    my_w_string header_text(int32_t column) const;
};

// The statistics per material of 1D results.
struct t_columns_materials_stats_1d {
    t_column_info index, material, height, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste,
        reused_waste_percent, garbage_waste_percent, size_of_stock, price_of_parts, price_of_stock,
        count_parts;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    my_utf8_string header_text_utf8(int32_t column) const;
    my_w_string header_text(int32_t column) const;
};

// The reused-waste and garbage-waste grids of 1D results. Not persisted.
struct t_columns_waste_1d {
    t_column_info index, length, height, quantity, material, label, price, angle1, angle2, mass, area;

    // Not persisted: both do nothing.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    int32_t count_used() const;
    my_utf8_string header_text_utf8(int32_t column) const;
    my_w_string header_text(int32_t column) const;
};

// The pieces table of one 1D pattern and the column-chosen pattern exports.
struct t_columns_pieces_1d {
    t_column_info index, length, height, label, grinding_left, grinding_right, customer, color, ox_rotated,
        oy_rotated, oz_rotated, start_bottom, start_top, end_bottom, end_top, angle1, angle2, price, mass,
        area;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    int32_t count_used() const;
    my_utf8_string header_text_utf8(int32_t column) const;
    my_w_string header_text(int32_t column) const;
};

// The results of the search for the optimal stock length. Not persisted.
struct t_columns_optimal_size_of_stock {
    t_column_info length, width, quantity, utilization_of_parts, waste, waste_percent;

    // Not persisted: both do nothing.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
    my_utf8_string header_text_utf8(int32_t column) const;
    my_w_string header_text(int32_t column) const;
};

// The sets below are only kept and persisted: no table of this program is laid out from them.

struct t_columns_edge_bands {
    t_column_info name, thickness, price, label, quantity;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_extra_components {
    t_column_info name, part_no, unit, price, quantity, label;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_extra_components_of_parts {
    t_column_info index, name, quantity;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_sheets_bars {
    t_column_info name, thickness, label;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_products {
    t_column_info index, name, label, picture;

    // Reading takes only name and label.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_product_variables {
    t_column_info name, value;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_materials_stats_2d {
    t_column_info index, material, size_of_parts, size_of_parts_percent, reused_waste, garbage_waste,
        reused_waste_percent, garbage_waste_percent, size_of_stock, length_of_cuts, price_of_parts,
        price_of_stock, count_parts;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_materials_stats_any {
    t_column_info index, material, size_of_parts, size_of_parts_percent, size_of_stock, price_of_parts,
        price_of_stock, count_parts;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_final_stats_1d {
    t_column_info index, size_of_parts, reused_waste, garbage_waste, size_of_parts_percent,
        reused_waste_percent, garbage_waste_percent, size_of_stock, price_of_parts, price_of_stock,
        count_parts, running_time;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_final_stats_2d {
    t_column_info index, size_of_parts, reused_waste, garbage_waste, size_of_parts_percent,
        reused_waste_percent, garbage_waste_percent, size_of_stock, length_of_cuts, price_of_parts,
        price_of_stock, count_parts, running_time;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_final_stats_any {
    t_column_info index, size_of_parts, size_of_parts_percent, size_of_stock, price_of_parts, price_of_stock,
        count_parts, running_time;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_summary_2d {
    t_column_info index, shape, length, width, quantity, material, label, pieces, wastes, cuts, cuts_relative;

    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_pieces_2d {
    t_column_info index, length, height, label, edge_band_top, edge_band_left, edge_band_right,
        edge_band_bottom, grinding_top, grinding_left, grinding_right, grinding_bottom, customer, color,
        rotated, left, top, right, bottom, price, mass;

    // Reading takes left, top and right from "top_x", "top_y" and "bottom_x", the names older files
    // gave them, and nothing for bottom.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_pieces_any {
    t_column_info index, length, height, label, customer, color, rotation_angle, mirror, offset_x, offset_y,
        left, top, right, bottom, price;

    // Reading takes left, top and right from "top_x", "top_y" and "bottom_x", the names older files
    // gave them, and nothing for bottom.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_columns_manual_polygon {
    t_column_info vertex_x, vertex_y, is_arc, arc_direction, arc_center_x, arc_center_y;

    // Never written; files of earlier versions carry it.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

// Sets of the 2D layouts whose columns have no names: kept so that the file keeps their elements,
// which stay empty. Writing and reading do nothing.
struct t_columns_unnamed_xml {
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

template <int32_t N>
struct t_columns_unnamed : t_columns_unnamed_xml {
    t_column_info columns[N];
};
