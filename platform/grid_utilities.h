#pragma once

#include <QChar>
#include <QString>

class t_grid;

// What the windows do to their grids beyond the grid's own operations: greyed rows, row numbers,
// appending one grid to another and the CSV exchange.

// Greys a data row out (silver text) or makes it normal again (black text), in every column,
// hidden ones too. Fixed rows and rows past the end are left alone.
void set_grid_row_enabled(t_grid& grid, int row, bool enabled);

// Numbers column 0 from first_row to the last row: 1 when first_row is the first data row,
// otherwise on from the number in the row above (0 when that holds none). A first_row inside
// the fixed rows starts at the first data row.
void renumber_grid_rows(t_grid& grid, int first_row);

// Appends every row of source below the target's last row, fixed rows included: the values of
// source's visible columns go into the target's columns of the same index (looks and check
// states stay behind). The target gets more columns when source has more.
void append_grid(t_grid& target, const t_grid& source);

// Reads a CSV file into the grid, as the program's own export writes it and as other programs
// do: a leading byte-order mark is skipped; fields may be quoted ("" stands for a quote, and
// separators and line breaks inside quotes are text); every field is trimmed of blanks. Each
// line with some text becomes a row below the grid's fixed rows, its number in column 0 and its
// fields from column 1 on; lines without text (empty, blanks, separators only) are skipped. The
// columns past the fixed ones are made anew, as many as the longest line needs; afterwards the
// grid has one fixed row and one fixed column. False, with the grid unchanged, when the file
// cannot be read.
bool import_grid_from_csv(t_grid& grid, const QString& path, QChar separator);

// Writes the grid as CSV (t_grid::save_to_csv: UTF-8 with byte-order mark, the fixed rows that
// hold text, then every data row, visible columns only), replacing the file whole or not at all.
bool export_grid_to_csv(const t_grid& grid, const QString& path, QChar separator);
