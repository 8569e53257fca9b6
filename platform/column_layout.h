#pragma once

class t_grid;
struct t_column_info;

// A layout entry applied to its grid column and the user's width taken back; an entry without a
// grid column does nothing.

// The entry's width, or 70 when it has none.
int layout_width(const t_column_info& column);
void show_layout_column(t_grid& grid, const t_column_info& column, bool shown);
void apply_layout_width(t_grid& grid, const t_column_info& column);
void store_layout_width(const t_grid& grid, t_column_info& column);
