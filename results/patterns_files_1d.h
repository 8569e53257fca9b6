#pragma once

#include <xlsxwriter.h>

#include <cstdint>
#include <string>

class t_list_of_bars;
class t_solution_fractional_1d;
struct t_columns_pieces_1d;

// The cutting patterns of a linear run as files for spreadsheets and other tools.
//
// Every pattern is a block: a heading (its number and quantity), the bar (length, width,
// material, label, priority, mass, area), the pieces with the columns the piece table shows, and
// the leftover. Captions are the current language's. Numbers are written in "C" notation with
// decimal_separator in place of the point; texts (material, label, customer) are never touched.
// A separator that is not one ASCII character cannot go into these files as the user means it,
// so the decimal separator is then '.' and the list separator ';'.
//
// The piece columns are the eleven that carry a piece's own value (length, the four cut
// positions, both angles, label, customer, mass and area), each while the piece table shows it
// (visible and placed in the table; a column that has no saved width yet is shown all the same),
// in the table's order. Without one the pieces are left out of the block.
//
// bar_index picks one pattern (0-based, numbered bar_index + 1); a negative index, or one not
// below the count, picks them all. Files are replaced whole or not at all: false, with an old
// file as it was, when the file could not be written or a workbook refused a cell.

// A UTF-8 text file with byte-order mark and CR LF line ends. The heading line is joined by ";"
// whatever the list separator; every other line by list_separator. The bar values line and each
// piece line end with the separator; captions never do and are never quoted; values are quoted
// when they hold the separator, a double quote, CR or LF.
bool export_csv(const t_list_of_bars& patterns, const std::string& path, char16_t list_separator,
                char16_t decimal_separator, const t_columns_pieces_1d& columns, int32_t bar_index);

// The same blocks in the rows of one sheet, from row 1 on without a gap: the pattern number,
// quantity and priority as numbers, everything else as text; an empty text writes no cell.
bool export_xlsx(const t_list_of_bars& patterns, const std::string& path, char16_t decimal_separator,
                 const t_columns_pieces_1d& columns, int32_t bar_index);

// One row per pattern under a header row (row 1 stays empty without header): [#], Length,
// Quantity, [Width], Material, Label, Waste, Waste %, Price and the pattern on one line as the
// results grid's text view writes it (grouped runs, labels, customers and the leftover as asked;
// decimal_separator in its numbers). # counts patterns from 1; #, Quantity, Waste % and Price are
// numbers, the rest texts. A bar without length has a Waste % of 0.
bool export_patterns_xlsx(const t_list_of_bars& patterns, const std::string& path, char16_t decimal_separator,
                          bool header, bool group, bool show_labels, bool show_customers, bool show_waste,
                          bool width_column, bool index_column);

// One pattern's block, numbered `number`. Without pieces_heading the pieces lose their "Pieces"
// line and their captions. separator and decimal_separator are the bytes to write.
void write_csv(const t_solution_fractional_1d& pattern, int32_t number, std::string& out, char separator,
               char decimal_separator, bool pieces_heading, const t_columns_pieces_1d& columns);

// The same into the sheet from the 0-based row, which is moved past the rows written. The first
// error a cell gave, or LXW_NO_ERROR.
lxw_error write_xlsx(const t_solution_fractional_1d& pattern, int32_t number, lxw_worksheet* sheet,
                     lxw_row_t& row, char decimal_separator, bool pieces_heading,
                     const t_columns_pieces_1d& columns);
