#pragma once

#include <cstdint>

struct t_columns_settings;
struct t_columns_pieces_1d;

// The layout of the grids the program lays out from column sets: which grid column shows which
// column of the parts, stock, results, leftovers and pieces sets, which columns are shown by
// default, which are shown or hidden whatever the settings file says, and the default order of the
// parts and stock imports. The widths measured from the captions are the main window's
// (app/grid_column_widths.h), since they need the grid's font.
//
// Start-up order: init_grid_columns before the settings file is read (reading takes visibility
// only for columns that stand in a grid), force_column_visibility after it.

// Field kinds of the import orders: which field a column of an imported table holds.
inline constexpr int32_t import_not_imported = -1;
inline constexpr int32_t import_row_check_box = 0;
enum t_parts_import_field : int32_t {
    parts_import_length = 1,
    parts_import_quantity,
    parts_import_width,
    parts_import_material,
    parts_import_label,
    parts_import_angle_1,
    parts_import_angle_2,
    parts_import_customer,
};
enum t_stock_import_field : int32_t {
    stock_import_length = 1,
    stock_import_quantity,
    stock_import_width,
    stock_import_material,
    stock_import_price,
    stock_import_label,
    stock_import_priority,
};

// The grid columns of the parts, stock, results, leftovers and pieces sets, and both import orders
// as 0, 1, 2, ... (column k of an imported table holds field kind k).
void init_grid_columns(t_columns_settings& columns);
// The grid columns of the pieces table of one pattern.
void init_pieces_grid_columns(t_columns_pieces_1d& pieces);

// The visibility a new user starts with; columns it does not name keep theirs.
void set_default_column_visibility(t_columns_settings& columns);
// The columns no settings file may hide or show: the parts and stock length and width and the
// results' length, quantity, row number and drawing are always shown, the columns of sheet and
// any-shape parts and the stock angles always hidden, the pieces table always complete.
void force_column_visibility(t_columns_settings& columns);
