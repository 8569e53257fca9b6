#pragma once

#include "app/item_grid.h"

#include <QString>

class t_grid;
class t_parts_fractional_or_true_shape_array;
struct t_columns_parts;

// The main window's parts grid and the list of demanded parts: one row per part, its number and
// its check box (the part is used) in column 0, every other field where the parts layout puts it.
// The grid is the user's working copy; the engine's parts are filled from it when a run, a save or
// labels need them.
//
// Every operation that writes the grid detaches its change events while it works, so none of its
// writes reads as the user's edit (no check, no "modified").

// Once, when the main window is made: the columns of the layout, the row check boxes and the
// header's box, the minimum widths and the options of an editable grid.
void setup_parts_grid(t_grid& grid, const t_columns_parts& layout);

// The rows whose length is not empty, as linear parts with ids 0, 1, 2, ... and use_it from the
// row's box; the grid is unchanged. False, with the parts unchanged and the cell in error, at a
// quantity that is no whole number (an emptied one too) or an angle that is no number: the caller
// stops and reports it (report_grid_cell_error).
bool parts_grid_to_array(const t_grid& grid, const t_columns_parts& layout,
                         t_parts_fractional_or_true_shape_array& parts, t_grid_cell_error& error);

// The checked rows of the import window's grid whose length is not empty, through the import map
// (the grid column of each field, -1 for none; index: the column of the row check boxes). Missing
// fields and empty cells take the part's defaults: one piece, square cuts, no texts, width 0. The
// import window has checked the numbers; should one still not read, false names its cell.
bool import_grid_to_parts(t_parts_fractional_or_true_shape_array& parts, const t_grid& import_grid,
                          const t_columns_parts& map, t_grid_cell_error* error = nullptr);

// Replaces the rows by the parts, numbered, checked and greyed by use_it. Rows that stay keep their
// cell colours (the unplaced parts' marks are reset elsewhere). No part: one empty checked row.
void parts_array_to_grid(t_grid& grid, const t_columns_parts& layout,
                         const t_parts_fractional_or_true_shape_array& parts);

// A text typed into a cell (already trimmed) in grid column `column`: true when it may stay,
// else false after an error message saying why. Empty texts and the text columns always pass.
bool check_parts_cell(const QString& text, int column, const t_columns_parts& layout);

// Repairs the rows first_row..last_row (absolute, inclusive) after a paste or before a run: empty
// lengths become 0, bad angles 90, bad quantities 1 (or 0 when they have no leading digits), texts
// lose their blanks; then rows whose sizes do not read (1) or whose length, width or quantity is
// out of range (6) are deleted. 0 when no row was deleted.
int sanitize_parts_rows(t_grid& grid, const t_columns_parts& layout, int first_row, int last_row);

// No length, width or quantity but "0", angles empty or "90", no texts. "90.0" is a value.
bool parts_row_is_blank(const t_grid& grid, const t_columns_parts& layout, int row);
// Every data row is blank; so is a grid without data rows.
bool parts_grid_is_blank(const t_grid& grid, const t_columns_parts& layout);

// One empty row, numbered 1.
void clear_parts_grid(t_grid& grid);
void delete_blank_parts_rows(t_grid& grid, const t_columns_parts& layout);
// The rows of the selection; the current cell moves to the former top-left corner. Nothing without
// a current cell. The last row deleted leaves one empty row.
void delete_selected_parts_rows(t_grid& grid);
// Every row's box, and its grey.
void check_all_parts_rows(t_grid& grid, const t_columns_parts& layout, bool checked);

// Column visibility and widths from the layout (a width of 0 or less is 70), and the user's
// widths back into it. Length and quantity are always shown; the two angles follow the first's
// flag; hidden material, label and customer columns keep their widths in the grid; the row number's
// and the material's widths are never stored.
void apply_parts_grid_columns(t_grid& grid, const t_columns_parts& layout);
void store_parts_grid_widths(const t_grid& grid, t_columns_parts& layout);
