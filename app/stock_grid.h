#pragma once

#include "app/item_grid.h"

#include <QString>

class t_grid;
class t_stock_fractional_or_true_shape;
class t_stock_fractional_or_true_shape_array;
struct t_columns_stock;

// The main window's stock grid and the stock inventory, as the parts grid (app/parts_grid.h) with
// the stock's own columns: price and priority, no customer. Stock quantities lie between 1 and
// 1,000,000. The stock history window fills its preview with stock_array_to_grid too.

void setup_stock_grid(t_grid& grid, const t_columns_stock& layout);

// As parts_grid_to_array; a price or priority that is no number fails too (an empty one is 0).
bool stock_grid_to_array(const t_grid& grid, const t_columns_stock& layout,
                         t_stock_fractional_or_true_shape_array& stock, t_grid_cell_error& error);
// As import_grid_to_parts: missing fields are one piece, price 0, priority 0, square cuts.
bool import_grid_to_stock(t_stock_fractional_or_true_shape_array& stock, const t_grid& import_grid,
                          const t_columns_stock& map, t_grid_cell_error* error = nullptr);
// Empties the grid first (colours and all), then one row per item; no item: one empty checked row.
void stock_array_to_grid(t_grid& grid, const t_columns_stock& layout,
                         const t_stock_fractional_or_true_shape_array& stock);

bool check_stock_cell(const QString& text, int column, const t_columns_stock& layout);
// As sanitize_parts_rows; prices and priorities that are no number of at least 0 become 0.
int sanitize_stock_rows(t_grid& grid, const t_columns_stock& layout, int first_row, int last_row);

// Also price and priority empty or "0".
bool stock_row_is_blank(const t_grid& grid, const t_columns_stock& layout, int row);
bool stock_grid_is_blank(const t_grid& grid, const t_columns_stock& layout);

void clear_stock_grid(t_grid& grid);
void delete_blank_stock_rows(t_grid& grid, const t_columns_stock& layout);
void delete_selected_stock_rows(t_grid& grid);
void check_all_stock_rows(t_grid& grid, const t_columns_stock& layout, bool checked);

// One item into the grid (the search for the best stock length gives it): over the last row when
// the grid is blank, else in a new row at the end, numbered on from the row above. A zero length or
// width leaves its cell as it is; the angles are not written.
void add_stock_row_from_item(t_grid& grid, const t_stock_fractional_or_true_shape& item,
                             const t_columns_stock& layout);

// As for parts, but every column gets its width, hidden ones too. The row number's and the
// material's widths are never stored.
void apply_stock_grid_columns(t_grid& grid, const t_columns_stock& layout);
void store_stock_grid_widths(const t_grid& grid, t_columns_stock& layout);
