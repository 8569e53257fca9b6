/*
 * Gives each column set its XML form through tables that pair an element name with a pointer to
 * one of the set's t_column_info fields. Writing walks a table and appends one child per entry,
 * filled by t_column_info::write_xml. Reading walks a table, finds each named child and passes it
 * to t_column_info::read_xml, leaving fields without a child as they were. Most sets read and
 * write through one table; products, pieces_2d and pieces_any read through a second one.
 * count_used walks the same tables to count the columns that have a grid index, so a field left
 * out of a table is never written, read or counted.
 */
#include "settings/column_sets.h"

#include <cstddef>

#include <pugixml.hpp>

namespace {

// Binds one element name to one field of Set; the Set parameter makes each table accept only
// pointers into its own set type, so an entry naming another set's field does not compile.
template <class Set>
struct t_named_column {
    // The child element's name. Reading finds it with xml_node::child, which yields only the first
    // child of that name, so two entries sharing a name would both read the same child.
    const char* name;
    // Pointer to member: set.*column reaches this field in whatever set object is given, so one
    // table serves every object of the set type.
    t_column_info Set::*column;
};

// N is deduced from the array, so the loop covers exactly the table's entries and adding a row is
// enough for that column to be written. append_child always adds a new child, so writing twice
// into one element leaves two children of each name.
template <class Set, std::size_t N>
void write_columns(const Set& set, const t_named_column<Set> (&columns)[N], pugi::xml_node element) {
    // Each entry adds a child named after it and holding "i", "v" and "w"; for products this gives
    // index, name, label and picture children, in that order.
    for (const t_named_column<Set>& c : columns)
        (set.*c.column).write_xml(element.append_child(c.name));
}

// The table passed here may differ from the writing one; a field missing from it keeps its current
// value.
template <class Set, std::size_t N>
void read_columns(Set& set, const t_named_column<Set> (&columns)[N], pugi::xml_node element) {
    // An absent child skips the field entirely, but a present child without "w" sets width to -1
    // through t_column_info::read_xml. For example, a label column 70 wide stays at 70 when there
    // is no "label" child, yet drops to -1 when the "label" child is empty.
    for (const t_named_column<Set>& c : columns)
        if (pugi::xml_node child = element.child(c.name)) (set.*c.column).read_xml(child);
}

// Over every column of the set, so the count never falls short of the columns that stand in the
// grid, whichever they are.
template <class Set, std::size_t N>
int32_t count_in_grid(const Set& set, const t_named_column<Set> (&columns)[N]) {
    // Counts entries, not distinct grid columns, so two columns sharing one grid column add 2.
    // Visibility and width are not checked, so a hidden or zero-width column that has an index is
    // still counted.
    int32_t n = 0;
    for (const t_named_column<Set>& c : columns)
        if ((set.*c.column).index != -1) ++n;
    // For example, parts with index and use_it at grid column 0, length at 1 and every other
    // column at -1 gives 3.
    return n;
}

using t_parts = t_columns_parts;
using t_stock = t_columns_stock;
using t_bars = t_columns_bars;
using t_results_1d = t_columns_results_1d;
using t_materials_stats_1d = t_columns_materials_stats_1d;
using t_waste_1d = t_columns_waste_1d;
using t_pieces_1d = t_columns_pieces_1d;
using t_optimal_size_of_stock = t_columns_optimal_size_of_stock;
using t_edge_bands = t_columns_edge_bands;
using t_extra_components = t_columns_extra_components;
using t_extra_components_of_parts = t_columns_extra_components_of_parts;
using t_sheets_bars = t_columns_sheets_bars;
using t_products = t_columns_products;
using t_product_variables = t_columns_product_variables;
using t_materials_stats_2d = t_columns_materials_stats_2d;
using t_materials_stats_any = t_columns_materials_stats_any;
using t_final_stats_1d = t_columns_final_stats_1d;
using t_final_stats_2d = t_columns_final_stats_2d;
using t_final_stats_any = t_columns_final_stats_any;
using t_summary_2d = t_columns_summary_2d;
using t_pieces_2d = t_columns_pieces_2d;
using t_pieces_any = t_columns_pieces_any;
using t_manual_polygon = t_columns_manual_polygon;

// In file order.
const t_named_column<t_parts> parts_columns[] = {
    {"index", &t_parts::index},
    {"use_it", &t_parts::use_it},
    {"shape", &t_parts::shape},
    {"length", &t_parts::length},
    {"width", &t_parts::width},
    {"quantity", &t_parts::quantity},
    {"material", &t_parts::material},
    {"label", &t_parts::label},
    {"edge_band_top", &t_parts::edge_band_top},
    {"edge_band_left", &t_parts::edge_band_left},
    {"edge_band_bottom", &t_parts::edge_band_bottom},
    {"edge_band_right", &t_parts::edge_band_right},
    {"grinding_top", &t_parts::grinding_top},
    {"grinding_left", &t_parts::grinding_left},
    {"grinding_bottom", &t_parts::grinding_bottom},
    {"grinding_right", &t_parts::grinding_right},
    {"a1", &t_parts::a1},
    {"a2", &t_parts::a2},
    {"customer", &t_parts::customer},
    {"rotation_step", &t_parts::rotation_step},
    {"allow_mirror", &t_parts::allow_mirror},
    {"grain", &t_parts::grain},
    {"color", &t_parts::color},
    {"allow_rotation", &t_parts::allow_rotation},
};

// This order is the order in which write_xml appends the stock children; the same table reads them
// back and gives count_used its columns.
const t_named_column<t_stock> stock_columns[] = {
    {"index", &t_stock::index},
    {"use_it", &t_stock::use_it},
    {"shape", &t_stock::shape},
    {"length", &t_stock::length},
    {"width", &t_stock::width},
    {"quantity", &t_stock::quantity},
    {"material", &t_stock::material},
    {"label", &t_stock::label},
    {"trim_top", &t_stock::trim_top},
    {"trim_left", &t_stock::trim_left},
    {"trim_bottom", &t_stock::trim_bottom},
    {"trim_right", &t_stock::trim_right},
    {"priority", &t_stock::priority},
    {"price", &t_stock::price},
    {"grain", &t_stock::grain},
    {"a1", &t_stock::a1},
    {"a2", &t_stock::a2},
    {"date", &t_stock::date},
};

// In file order.
const t_named_column<t_bars> bars_columns[] = {
    {"name", &t_bars::name}, {"label", &t_bars::label},     {"ox", &t_bars::ox},
    {"oy", &t_bars::oy},     {"oz", &t_bars::oz},           {"mass", &t_bars::mass},
    {"area", &t_bars::area}, {"picture", &t_bars::picture},
};

// In file order.
const t_named_column<t_results_1d> results_1d_columns[] = {
    {"index", &t_results_1d::index},
    {"image", &t_results_1d::image},
    {"length", &t_results_1d::length},
    {"width", &t_results_1d::width},
    {"quantity", &t_results_1d::quantity},
    {"material", &t_results_1d::material},
    {"label", &t_results_1d::label},
    {"waste", &t_results_1d::waste},
    {"waste_percent", &t_results_1d::waste_percent},
    {"pieces", &t_results_1d::pieces},
    {"price", &t_results_1d::price},
    {"mass", &t_results_1d::mass},
    {"area", &t_results_1d::area},
};

// In file order.
const t_named_column<t_materials_stats_1d> materials_stats_1d_columns[] = {
    {"index", &t_materials_stats_1d::index},
    {"material", &t_materials_stats_1d::material},
    {"size_of_parts", &t_materials_stats_1d::size_of_parts},
    {"size_of_parts_percent", &t_materials_stats_1d::size_of_parts_percent},
    {"reused_waste", &t_materials_stats_1d::reused_waste},
    {"reused_waste_percent", &t_materials_stats_1d::reused_waste_percent},
    {"garbage_waste", &t_materials_stats_1d::garbage_waste},
    {"garbage_waste_percent", &t_materials_stats_1d::garbage_waste_percent},
    {"size_of_stock", &t_materials_stats_1d::size_of_stock},
    {"height", &t_materials_stats_1d::height},
    {"price_of_parts", &t_materials_stats_1d::price_of_parts},
    {"price_of_stock", &t_materials_stats_1d::price_of_stock},
    {"count_parts", &t_materials_stats_1d::count_parts},
};

// Only count_used goes through this table: the set's write_xml and read_xml are empty, so these
// names never reach a file.
const t_named_column<t_waste_1d> waste_1d_columns[] = {
    {"index", &t_waste_1d::index},       {"length", &t_waste_1d::length},     {"height", &t_waste_1d::height},
    {"quantity", &t_waste_1d::quantity}, {"material", &t_waste_1d::material}, {"label", &t_waste_1d::label},
    {"price", &t_waste_1d::price},       {"angle1", &t_waste_1d::angle1},     {"angle2", &t_waste_1d::angle2},
    {"mass", &t_waste_1d::mass},         {"area", &t_waste_1d::area},
};

// Serves writing, reading and count_used for the 1D pieces set, with twenty entries, one per field
// of the set.
const t_named_column<t_pieces_1d> pieces_1d_columns[] = {
    {"index", &t_pieces_1d::index},
    {"length", &t_pieces_1d::length},
    {"height", &t_pieces_1d::height},
    {"label", &t_pieces_1d::label},
    {"grinding_left", &t_pieces_1d::grinding_left},
    {"grinding_right", &t_pieces_1d::grinding_right},
    {"customer", &t_pieces_1d::customer},
    {"color", &t_pieces_1d::color},
    {"ox_rotated", &t_pieces_1d::ox_rotated},
    {"oy_rotated", &t_pieces_1d::oy_rotated},
    {"oz_rotated", &t_pieces_1d::oz_rotated},
    {"start_bottom", &t_pieces_1d::start_bottom},
    {"start_top", &t_pieces_1d::start_top},
    {"end_bottom", &t_pieces_1d::end_bottom},
    {"end_top", &t_pieces_1d::end_top},
    {"angle1", &t_pieces_1d::angle1},
    {"angle2", &t_pieces_1d::angle2},
    {"price", &t_pieces_1d::price},
    {"mass", &t_pieces_1d::mass},
    {"area", &t_pieces_1d::area},
};

// Written and read through this one table; the set has no count_used, so nothing is counted from
// it.
const t_named_column<t_edge_bands> edge_bands_columns[] = {
    {"name", &t_edge_bands::name},   {"thickness", &t_edge_bands::thickness}, {"price", &t_edge_bands::price},
    {"label", &t_edge_bands::label}, {"quantity", &t_edge_bands::quantity},
};

// In file order.
const t_named_column<t_extra_components> extra_components_columns[] = {
    {"name", &t_extra_components::name},   {"part_no", &t_extra_components::part_no},
    {"unit", &t_extra_components::unit},   {"price", &t_extra_components::price},
    {"label", &t_extra_components::label}, {"quantity", &t_extra_components::quantity},
};

// In file order.
const t_named_column<t_extra_components_of_parts> extra_components_of_parts_columns[] = {
    {"name", &t_extra_components_of_parts::name},
    {"index", &t_extra_components_of_parts::index},
    {"quantity", &t_extra_components_of_parts::quantity},
};

// Three entries, one per field of t_columns_sheets_bars, used for both writing and reading.
const t_named_column<t_sheets_bars> sheets_bars_columns[] = {
    {"name", &t_sheets_bars::name},
    {"thickness", &t_sheets_bars::thickness},
    {"label", &t_sheets_bars::label},
};

// The writing table of products. All four columns are written, but reading uses
// products_read_columns, so index and picture go to the file and are not taken back from it.
const t_named_column<t_products> products_columns[] = {
    {"index", &t_products::index},
    {"name", &t_products::name},
    {"label", &t_products::label},
    {"picture", &t_products::picture},
};

// Index and picture are absent here, so after reading they keep the values the set held before,
// while name and label take the file's values.
const t_named_column<t_products> products_read_columns[] = {
    {"name", &t_products::name},
    {"label", &t_products::label},
};

// Two entries, name and value, used in both directions.
const t_named_column<t_product_variables> product_variables_columns[] = {
    {"name", &t_product_variables::name},
    {"value", &t_product_variables::value},
};

// In file order.
const t_named_column<t_materials_stats_2d> materials_stats_2d_columns[] = {
    {"index", &t_materials_stats_2d::index},
    {"material", &t_materials_stats_2d::material},
    {"size_of_parts", &t_materials_stats_2d::size_of_parts},
    {"size_of_parts_percent", &t_materials_stats_2d::size_of_parts_percent},
    {"reused_waste", &t_materials_stats_2d::reused_waste},
    {"reused_waste_percent", &t_materials_stats_2d::reused_waste_percent},
    {"garbage_waste", &t_materials_stats_2d::garbage_waste},
    {"garbage_waste_percent", &t_materials_stats_2d::garbage_waste_percent},
    {"size_of_stock", &t_materials_stats_2d::size_of_stock},
    {"length_of_cuts", &t_materials_stats_2d::length_of_cuts},
    {"price_of_parts", &t_materials_stats_2d::price_of_parts},
    {"price_of_stock", &t_materials_stats_2d::price_of_stock},
    {"count_parts", &t_materials_stats_2d::count_parts},
};

// Unlike the 1D and 2D materials tables it has no waste or cut entries, since the set has no such
// fields; it has eight entries for its eight fields.
const t_named_column<t_materials_stats_any> materials_stats_any_columns[] = {
    {"index", &t_materials_stats_any::index},
    {"material", &t_materials_stats_any::material},
    {"size_of_parts", &t_materials_stats_any::size_of_parts},
    {"size_of_parts_percent", &t_materials_stats_any::size_of_parts_percent},
    {"size_of_stock", &t_materials_stats_any::size_of_stock},
    {"price_of_parts", &t_materials_stats_any::price_of_parts},
    {"price_of_stock", &t_materials_stats_any::price_of_stock},
    {"count_parts", &t_materials_stats_any::count_parts},
};

// In file order.
const t_named_column<t_final_stats_1d> final_stats_1d_columns[] = {
    {"index", &t_final_stats_1d::index},
    {"size_of_parts", &t_final_stats_1d::size_of_parts},
    {"size_of_parts_percent", &t_final_stats_1d::size_of_parts_percent},
    {"reused_waste", &t_final_stats_1d::reused_waste},
    {"reused_waste_percent", &t_final_stats_1d::reused_waste_percent},
    {"garbage_waste", &t_final_stats_1d::garbage_waste},
    {"garbage_waste_percent", &t_final_stats_1d::garbage_waste_percent},
    {"size_of_stock", &t_final_stats_1d::size_of_stock},
    {"price_of_parts", &t_final_stats_1d::price_of_parts},
    {"price_of_stock", &t_final_stats_1d::price_of_stock},
    {"count_parts", &t_final_stats_1d::count_parts},
    {"running_time", &t_final_stats_1d::running_time},
};

// In file order.
const t_named_column<t_final_stats_2d> final_stats_2d_columns[] = {
    {"index", &t_final_stats_2d::index},
    {"size_of_parts", &t_final_stats_2d::size_of_parts},
    {"size_of_parts_percent", &t_final_stats_2d::size_of_parts_percent},
    {"reused_waste", &t_final_stats_2d::reused_waste},
    {"reused_waste_percent", &t_final_stats_2d::reused_waste_percent},
    {"garbage_waste", &t_final_stats_2d::garbage_waste},
    {"garbage_waste_percent", &t_final_stats_2d::garbage_waste_percent},
    {"size_of_stock", &t_final_stats_2d::size_of_stock},
    {"length_of_cuts", &t_final_stats_2d::length_of_cuts},
    {"price_of_parts", &t_final_stats_2d::price_of_parts},
    {"price_of_stock", &t_final_stats_2d::price_of_stock},
    {"count_parts", &t_final_stats_2d::count_parts},
    {"running_time", &t_final_stats_2d::running_time},
};

// As in the materials table of the same kind, there are no waste entries, and running_time comes
// last, as in the 1D and 2D final tables.
const t_named_column<t_final_stats_any> final_stats_any_columns[] = {
    {"index", &t_final_stats_any::index},
    {"size_of_parts", &t_final_stats_any::size_of_parts},
    {"size_of_parts_percent", &t_final_stats_any::size_of_parts_percent},
    {"size_of_stock", &t_final_stats_any::size_of_stock},
    {"price_of_parts", &t_final_stats_any::price_of_parts},
    {"price_of_stock", &t_final_stats_any::price_of_stock},
    {"count_parts", &t_final_stats_any::count_parts},
    {"running_time", &t_final_stats_any::running_time},
};

// Eleven entries, one per field of the 2D summary set, used for both writing and reading.
const t_named_column<t_summary_2d> summary_2d_columns[] = {
    {"index", &t_summary_2d::index},
    {"shape", &t_summary_2d::shape},
    {"length", &t_summary_2d::length},
    {"width", &t_summary_2d::width},
    {"quantity", &t_summary_2d::quantity},
    {"material", &t_summary_2d::material},
    {"label", &t_summary_2d::label},
    {"pieces", &t_summary_2d::pieces},
    {"wastes", &t_summary_2d::wastes},
    {"cuts", &t_summary_2d::cuts},
    {"cuts_relative", &t_summary_2d::cuts_relative},
};

// In file order.
const t_named_column<t_pieces_2d> pieces_2d_columns[] = {
    {"index", &t_pieces_2d::index},
    {"length", &t_pieces_2d::length},
    {"height", &t_pieces_2d::height},
    {"label", &t_pieces_2d::label},
    {"edge_band_left", &t_pieces_2d::edge_band_left},
    {"edge_band_top", &t_pieces_2d::edge_band_top},
    {"edge_band_bottom", &t_pieces_2d::edge_band_bottom},
    {"edge_band_right", &t_pieces_2d::edge_band_right},
    {"grinding_left", &t_pieces_2d::grinding_left},
    {"grinding_right", &t_pieces_2d::grinding_right},
    {"customer", &t_pieces_2d::customer},
    {"color", &t_pieces_2d::color},
    {"grinding_top", &t_pieces_2d::grinding_top},
    {"grinding_bottom", &t_pieces_2d::grinding_bottom},
    {"rotated", &t_pieces_2d::rotated},
    {"left", &t_pieces_2d::left},
    {"top", &t_pieces_2d::top},
    {"right", &t_pieces_2d::right},
    {"bottom", &t_pieces_2d::bottom},
    {"price", &t_pieces_2d::price},
    {"mass", &t_pieces_2d::mass},
};

// The positions are read under the names older files gave them; bottom is not read.
const t_named_column<t_pieces_2d> pieces_2d_read_columns[] = {
    {"index", &t_pieces_2d::index},
    {"length", &t_pieces_2d::length},
    {"height", &t_pieces_2d::height},
    {"label", &t_pieces_2d::label},
    {"edge_band_left", &t_pieces_2d::edge_band_left},
    {"edge_band_top", &t_pieces_2d::edge_band_top},
    {"edge_band_bottom", &t_pieces_2d::edge_band_bottom},
    {"edge_band_right", &t_pieces_2d::edge_band_right},
    {"grinding_left", &t_pieces_2d::grinding_left},
    {"grinding_right", &t_pieces_2d::grinding_right},
    {"customer", &t_pieces_2d::customer},
    {"color", &t_pieces_2d::color},
    {"grinding_top", &t_pieces_2d::grinding_top},
    {"grinding_bottom", &t_pieces_2d::grinding_bottom},
    {"rotated", &t_pieces_2d::rotated},
    {"top_x", &t_pieces_2d::left},
    {"top_y", &t_pieces_2d::top},
    {"bottom_x", &t_pieces_2d::right},
    {"price", &t_pieces_2d::price},
    {"mass", &t_pieces_2d::mass},
};

// In file order.
const t_named_column<t_pieces_any> pieces_any_columns[] = {
    {"index", &t_pieces_any::index},
    {"length", &t_pieces_any::length},
    {"height", &t_pieces_any::height},
    {"label", &t_pieces_any::label},
    {"customer", &t_pieces_any::customer},
    {"color", &t_pieces_any::color},
    {"left", &t_pieces_any::left},
    {"top", &t_pieces_any::top},
    {"right", &t_pieces_any::right},
    {"bottom", &t_pieces_any::bottom},
    {"rotation_angle", &t_pieces_any::rotation_angle},
    {"mirror", &t_pieces_any::mirror},
    {"offset_x", &t_pieces_any::offset_x},
    {"offset_y", &t_pieces_any::offset_y},
    {"price", &t_pieces_any::price},
};

// The positions are read under the names older files gave them; bottom is not read.
const t_named_column<t_pieces_any> pieces_any_read_columns[] = {
    {"index", &t_pieces_any::index},       {"length", &t_pieces_any::length},
    {"height", &t_pieces_any::height},     {"label", &t_pieces_any::label},
    {"customer", &t_pieces_any::customer}, {"color", &t_pieces_any::color},
    {"top_x", &t_pieces_any::left},        {"top_y", &t_pieces_any::top},
    {"bottom_x", &t_pieces_any::right},    {"rotation_angle", &t_pieces_any::rotation_angle},
    {"mirror", &t_pieces_any::mirror},     {"offset_x", &t_pieces_any::offset_x},
    {"offset_y", &t_pieces_any::offset_y}, {"price", &t_pieces_any::price},
};

// Used only by read_xml below; write_xml appends nothing, so values read through this table are
// not written back by this code.
const t_named_column<t_manual_polygon> manual_polygon_columns[] = {
    {"vertex_x", &t_manual_polygon::vertex_x},
    {"vertex_y", &t_manual_polygon::vertex_y},
    {"is_arc", &t_manual_polygon::is_arc},
    {"arc_direction", &t_manual_polygon::arc_direction},
    {"arc_center_x", &t_manual_polygon::arc_center_x},
    {"arc_center_y", &t_manual_polygon::arc_center_y},
};

}  // namespace

// Each set's writer and reader go through its tables.
#define SARNEL_COLUMN_SET_XML(set, written, read)       \
    void set::write_xml(pugi::xml_node element) const { \
        write_columns(*this, written, element);         \
    }                                                   \
    void set::read_xml(pugi::xml_node element) {        \
        read_columns(*this, read, element);             \
    }

// The second argument is the writing table and the third the reading table; products, pieces_2d
// and pieces_any are the only sets given two different tables. Sets whose methods are empty or
// only read are defined by hand below.
SARNEL_COLUMN_SET_XML(t_columns_parts, parts_columns, parts_columns)
SARNEL_COLUMN_SET_XML(t_columns_stock, stock_columns, stock_columns)
SARNEL_COLUMN_SET_XML(t_columns_bars, bars_columns, bars_columns)
SARNEL_COLUMN_SET_XML(t_columns_results_1d, results_1d_columns, results_1d_columns)
SARNEL_COLUMN_SET_XML(t_columns_materials_stats_1d, materials_stats_1d_columns, materials_stats_1d_columns)
SARNEL_COLUMN_SET_XML(t_columns_pieces_1d, pieces_1d_columns, pieces_1d_columns)
SARNEL_COLUMN_SET_XML(t_columns_edge_bands, edge_bands_columns, edge_bands_columns)
SARNEL_COLUMN_SET_XML(t_columns_extra_components, extra_components_columns, extra_components_columns)
SARNEL_COLUMN_SET_XML(t_columns_extra_components_of_parts, extra_components_of_parts_columns,
                      extra_components_of_parts_columns)
SARNEL_COLUMN_SET_XML(t_columns_sheets_bars, sheets_bars_columns, sheets_bars_columns)
SARNEL_COLUMN_SET_XML(t_columns_products, products_columns, products_read_columns)
SARNEL_COLUMN_SET_XML(t_columns_product_variables, product_variables_columns, product_variables_columns)
SARNEL_COLUMN_SET_XML(t_columns_materials_stats_2d, materials_stats_2d_columns, materials_stats_2d_columns)
SARNEL_COLUMN_SET_XML(t_columns_materials_stats_any, materials_stats_any_columns, materials_stats_any_columns)
SARNEL_COLUMN_SET_XML(t_columns_final_stats_1d, final_stats_1d_columns, final_stats_1d_columns)
SARNEL_COLUMN_SET_XML(t_columns_final_stats_2d, final_stats_2d_columns, final_stats_2d_columns)
SARNEL_COLUMN_SET_XML(t_columns_final_stats_any, final_stats_any_columns, final_stats_any_columns)
SARNEL_COLUMN_SET_XML(t_columns_summary_2d, summary_2d_columns, summary_2d_columns)
SARNEL_COLUMN_SET_XML(t_columns_pieces_2d, pieces_2d_columns, pieces_2d_read_columns)
SARNEL_COLUMN_SET_XML(t_columns_pieces_any, pieces_any_columns, pieces_any_read_columns)
#undef SARNEL_COLUMN_SET_XML

// Sets that are not stored.
void t_columns_waste_1d::write_xml(pugi::xml_node) const {}
// Reading nothing leaves every waste column with the values it already had; count_used still works
// from waste_1d_columns.
void t_columns_waste_1d::read_xml(pugi::xml_node) {}
// Writing nothing leaves the given element exactly as the caller passed it.
void t_columns_optimal_size_of_stock::write_xml(pugi::xml_node) const {}
// Reading nothing keeps the optimal-stock columns as they were; this set has no table in this
// file.
void t_columns_optimal_size_of_stock::read_xml(pugi::xml_node) {}
// t_columns_unnamed<N> holds only an unnamed array that no table can name, so nothing is written
// for it.
void t_columns_unnamed_xml::write_xml(pugi::xml_node) const {}
// Nothing is read either, so the array keeps its current columns.
void t_columns_unnamed_xml::read_xml(pugi::xml_node) {}

// Read from older files, never written.
void t_columns_manual_polygon::write_xml(pugi::xml_node) const {}
// Goes through the same read_columns as the other sets, so missing vertex or arc children leave
// those columns as they were.
void t_columns_manual_polygon::read_xml(pugi::xml_node element) {
    read_columns(*this, manual_polygon_columns, element);
}

// Any subset of the 24 parts columns can stand in the grid, so the result runs from 0 to 24.
int32_t t_columns_parts::count_used() const {
    return count_in_grid(*this, parts_columns);
}
// Runs from 0 to 18, the number of stock entries.
int32_t t_columns_stock::count_used() const {
    return count_in_grid(*this, stock_columns);
}
// Runs from 0 to 13, the number of 1D results entries.
int32_t t_columns_results_1d::count_used() const {
    return count_in_grid(*this, results_1d_columns);
}
// Counts through waste_1d_columns even though the set is never stored; the result runs from 0 to
// 11.
int32_t t_columns_waste_1d::count_used() const {
    return count_in_grid(*this, waste_1d_columns);
}
// Runs from 0 to 20, one for each 1D pieces entry that has a grid index.
int32_t t_columns_pieces_1d::count_used() const {
    return count_in_grid(*this, pieces_1d_columns);
}
