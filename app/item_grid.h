#pragma once

#include <QString>

#include "texts/text_slots.h"

#include <cstdint>

class t_grid;
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;
struct t_columns_parts;
struct t_columns_stock;

// What the parts grid and the stock grid share: one row per part or stock item, its number and
// its check box (the item is used) in grid column 0, and cells the user types, pastes and clears.
// app/parts_grid.h and app/stock_grid.h are the two grids' operations; this is their common ground.

// A cell whose text could not be read into a record. The read stops there and changes nothing.
struct t_grid_cell_error {
    int col = -1;
    int row = -1;
    QString text;
    const char* reason = txt_invalid_number;  // the text slot that says why
};

// Shows the reason ("Invalid number"), ": " and the cell's text, then selects the cell so the user
// can mend it.
void report_grid_cell_error(t_grid& grid, const t_grid_cell_error& error);

// --- below: the two grids' shared work -------------------------------------------------------------

// Where each field of a row stands in the grid; -1: the grid has no such column.
struct t_item_grid_columns {
    int check = -1;  // the row's check box: the item is used
    int length = -1;
    int width = -1;
    int quantity = -1;
    int a1 = -1;
    int a2 = -1;
    int material = -1;
    int label = -1;
    int customer = -1;
    int price = -1;
    int priority = -1;
    // Stock quantities have an upper limit; parts quantities have none.
    bool limited_quantity = false;
};

t_item_grid_columns item_grid_columns(const t_columns_parts& layout);
t_item_grid_columns item_grid_columns(const t_columns_stock& layout);

// A cell's text without blanks at both ends; the empty text for no value or no column.
QString trimmed_cell(const t_grid& grid, int col, int row);

// A whole number as typed: an optional sign and decimal digits that fit 32 bits, nothing else.
bool text_to_int32(const QString& text, int32_t& value);

// A row whose sizes, quantity, price and priority are empty or "0", whose angles are empty or
// "90" and whose texts are empty. The test is on the texts: "0.0" and "90.0" are values.
bool item_row_is_blank(const t_grid& grid, const t_item_grid_columns& columns, int row);
bool item_grid_is_blank(const t_grid& grid, const t_item_grid_columns& columns);

// Checks a text the user typed into a cell; shows why a refused text is refused. A column that
// holds no field of the item (the row numbers) takes no text.
bool check_item_cell(const QString& text, int col, const t_item_grid_columns& columns);

// The first column the user types into: past the fixed columns, and shown. With the row numbers
// hidden, their column is neither fixed nor shown, and the cursor must not land in it.
int first_editable_column(const t_grid& grid);
// That column's cell of row: current, focused and in view.
void focus_first_editable_cell(t_grid& grid, int row);

// The operations below write with the change events detached and inside the update bracket, so
// that nothing they do reads as the user's edit.

// One empty row, numbered 1.
void clear_item_grid(t_grid& grid);
void delete_blank_item_rows(t_grid& grid, const t_item_grid_columns& columns);
void delete_selected_item_rows(t_grid& grid);
void check_all_item_rows(t_grid& grid, const t_item_grid_columns& columns, bool checked);
// Repairs the rows first..last and deletes those that stay unusable; 0 when none was deleted.
int sanitize_item_rows(t_grid& grid, const t_item_grid_columns& columns, int first_row, int last_row);
// The rows whose length is not empty, as records in row order with ids 0, 1, 2, ...; every record
// is linear. From the main grid the row's check box says whether the item is used; from the import
// window's grid only the checked rows are taken, each used, and an empty quantity is one piece.
// An empty angle is a square cut, an empty price or priority 0. False, with the list unchanged,
// at the first cell that does not read, or at a stock quantity above what the stock grid takes
// (max_stock_quantity, "The number is too big!").
enum class t_rows_source { main_grid, import_grid };
bool read_item_rows(const t_grid& grid, const t_item_grid_columns& columns, t_rows_source source,
                    t_parts_fractional_or_true_shape_array& parts, t_grid_cell_error* error);
bool read_item_rows(const t_grid& grid, const t_item_grid_columns& columns, t_rows_source source,
                    t_stock_fractional_or_true_shape_array& stock, t_grid_cell_error* error);

// One row per record, numbered, checked and greyed by its use. With empty_first every row goes
// first, looks and all; otherwise the rows that stay keep their cell colours. No record: one
// empty row.
void write_item_rows(t_grid& grid, const t_item_grid_columns& columns,
                     const t_parts_fractional_or_true_shape_array& parts, bool empty_first);
void write_item_rows(t_grid& grid, const t_item_grid_columns& columns,
                     const t_stock_fractional_or_true_shape_array& stock, bool empty_first);
// A row's check box and its grey.
void set_item_row_checked(t_grid& grid, const t_item_grid_columns& columns, int row, bool checked);

// Column count, the row check boxes in column 0 and the header's box, minimum widths; the options
// of an editable list grid.
void setup_item_grid(t_grid& grid, int column_count, int check_column);
