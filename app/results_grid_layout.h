#pragma once

class t_grid;
struct t_columns_results_1d;

// The column layout of the results grid (one row per cutting pattern, its drawing in the pieces
// column). The grid is filled elsewhere; these only size, show and measure its columns.

// Once, when the main window is made: one column per layout entry in the grid, the row number,
// picture and drawing columns not sortable, every column at least 10 pixels wide.
void setup_results_grid(t_grid& grid, const t_columns_results_1d& layout);
// Visibility by the layout's flags, with length, quantity and the drawing always shown; every
// column its width (70 for none).
void apply_results_grid_columns(t_grid& grid, const t_columns_results_1d& layout);
// The user's widths back into the layout: length, quantity and the drawing always, the others while
// their flags show them, the row number never.
void store_results_grid_widths(const t_grid& grid, t_columns_results_1d& layout);
