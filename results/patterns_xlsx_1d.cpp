// The cutting patterns as XLSX workbooks: the blocks of the CSV file in rows, and the table of one
// row per pattern.

#include <cmath>
#include <string>
#include <vector>

#include "model/solution_fractional_1d.h"
#include "platform/xlsx_file.h"
#include "results/pattern_file_texts_1d.h"
#include "results/patterns_files_1d.h"
#include "settings/column_sets.h"
#include "texts/text_slots.h"

namespace {

// Cells of one sheet, keeping the first error any of them gave: libxlsxwriter refuses a text over
// 32,767 characters or a row past the last, and a workbook missing such a cell must not be
// reported saved.
class t_sheet_writer {
public:
    // The sheet pointer is used on every write, so it must stay valid for as long as the writer is
    // used.
    t_sheet_writer(lxw_worksheet* sheet) : sheet_(sheet) {}

    // An empty text writes no cell.
    void text(lxw_row_t row, lxw_col_t col, const std::string& text) {
        // Text goes through write_xlsx_text with no format, and its result is handed to keep like
        // every other cell's.
        if (!text.empty()) keep(write_xlsx_text(sheet_, row, col, text.c_str(), nullptr));
    }
    // Numbers are written even when they are zero, unlike empty texts.
    void number(lxw_row_t row, lxw_col_t col, double value) {
        keep(worksheet_write_number(sheet_, row, col, value, nullptr));
    }
    lxw_error error() const { return error_; }

private:
    // Only the first error is kept: later errors do not replace it and later successes do not
    // clear it. Writing itself goes on after an error, so callers check error() to stop.
    void keep(lxw_error e) {
        if (error_ == LXW_NO_ERROR) error_ = e;
    }

    // The sheet belongs to the workbook, not to this writer.
    lxw_worksheet* sheet_;
    // Stays LXW_NO_ERROR until some cell fails.
    lxw_error error_ = LXW_NO_ERROR;
};

// Fills three rows and moves row past them. The first row holds the bar caption, the number, the
// quantity caption and the quantity in columns A to D, the second the seven captions, the third
// the values. A block starting at row 0 leaves row at 3 for the pieces.
void write_xlsx_bar_block(const t_solution_fractional_1d& p, int32_t number, t_sheet_writer& sheet,
                          lxw_row_t& row, char decimal) {
    sheet.text(row, 0, txt_bar);
    sheet.number(row, 1, number);
    sheet.text(row, 2, txt_quantity);
    sheet.number(row, 3, p.quantity);
    ++row;
    const char* captions[] = {txt_length,   txt_width, txt_material, txt_label,
                              txt_priority, txt_mass,  txt_area};
    // The captions fill columns A to G, one per column, in the same order as the values row.
    for (lxw_col_t c = 0; c < std::size(captions); ++c)
        sheet.text(row, c, captions[c]);
    ++row;
    // Lengths, mass and area go in as text so that the user's decimal separator stays as written;
    // only the priority at column E is a number.
    sheet.text(row, 0, length_text(p.length, decimal));
    sheet.text(row, 1, length_text(p.width, decimal));
    sheet.text(row, 2, utf8_text(p.material));
    sheet.text(row, 3, utf8_text(p.label));
    sheet.number(row, 4, p.priority);
    sheet.text(row, 5, length_text(p.mass, decimal));
    sheet.text(row, 6, length_text(p.area, decimal));
    ++row;
}

// With the heading this adds two rows and then one per piece; four pieces take six rows. Without
// shown columns nothing is written and row is left unchanged.
bool write_xlsx_pieces(const t_solution_fractional_1d& p, t_sheet_writer& sheet, lxw_row_t& row, char decimal,
                       bool pieces_heading, const t_columns_pieces_1d& columns) {
    const std::vector<t_pattern_file_column> shown = pattern_file_columns(columns);
    if (shown.empty()) return false;
    if (pieces_heading) {
        // The "Pieces" caption sits alone in column A, and the column captions follow on the next
        // row.
        sheet.text(row++, 0, txt_pieces);
        for (lxw_col_t c = 0; c < shown.size(); ++c)
            sheet.text(row, c, columns.header_text_utf8(shown[c].index).c_str());
        ++row;
    }
    for (const t_piece_fractional_1d& piece : p.pieces) {
        for (lxw_col_t c = 0; c < shown.size(); ++c)
            sheet.text(row, c, piece_column_text(piece, columns, shown[c], decimal));
        ++row;
    }
    return true;
}

// Three rows in column A: the leftover caption, the length caption and the leftover length.
void write_xlsx_waste(const t_solution_fractional_1d& p, t_sheet_writer& sheet, lxw_row_t& row,
                      char decimal) {
    sheet.text(row++, 0, txt_waste_2);
    sheet.text(row++, 0, txt_length);
    sheet.text(row++, 0, length_text(p.waste.length, decimal));
}

// The same order as the CSV block; whether pieces were written is not needed, since row already
// tells where the leftover goes.
void write_pattern(const t_solution_fractional_1d& pattern, int32_t number, t_sheet_writer& sheet,
                   lxw_row_t& row, char decimal, bool pieces_heading, const t_columns_pieces_1d& columns) {
    write_xlsx_bar_block(pattern, number, sheet, row, decimal);
    write_xlsx_pieces(pattern, sheet, row, decimal, pieces_heading, columns);
    write_xlsx_waste(pattern, sheet, row, decimal);
}

// The leftover as a part of the bar, in percent; a bar without length (a project file may hold
// one) has none, where the division would give a value no workbook can hold.
double waste_percent(const t_solution_fractional_1d& p) {
    // A waste of 250 on a 6000 bar gives about 4.17. A length of 0 gives infinity, or NaN when the
    // waste is 0 too, and both become 0.
    const double percent = p.waste.length.to_double() / p.length.to_double() * 100.0;
    return std::isfinite(percent) ? percent : 0.0;
}

}  // namespace

// The writer is made per call, so the error returned belongs to this pattern's cells only; row is
// advanced even when a cell failed.
lxw_error write_xlsx(const t_solution_fractional_1d& pattern, int32_t number, lxw_worksheet* sheet,
                     lxw_row_t& row, char decimal_separator, bool pieces_heading,
                     const t_columns_pieces_1d& columns) {
    t_sheet_writer writer(sheet);
    write_pattern(pattern, number, writer, row, decimal_separator, pieces_heading, columns);
    return writer.error();
}

bool export_xlsx(const t_list_of_bars& patterns, const std::string& path, char16_t decimal_separator,
                 const t_columns_pieces_1d& columns, int32_t bar_index) {
    const char decimal = separator_byte(decimal_separator, '.');
    // As in the CSV export, an index outside 0 to count - 1 exports every pattern.
    const bool one = bar_index >= 0 && bar_index < patterns.count;
    return write_xlsx_file(
               path,
               [&](lxw_workbook* workbook) {
                   // One worksheet with no name given, so the library names it.
                   lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
                   // Returning an error from the callback makes write_xlsx_file fail and the
                   // export return false.
                   if (!sheet) return LXW_ERROR_MEMORY_MALLOC_FAILED;
                   t_sheet_writer writer(sheet);
                   // Blocks follow each other from row 0 on, with no empty row between patterns.
                   lxw_row_t row = 0;
                   int32_t number = 0;
                   for (const t_node_single_link* node = patterns.head; node; node = node->next, ++number) {
                       if (one && number != bar_index) continue;
                       write_pattern(*t_list_of_bars::bar_of(node), number + 1, writer, row, decimal, true,
                                     columns);
                       // Stops at the first failed cell, so no later pattern is written into a
                       // workbook that will be reported unsaved.
                       if (writer.error() != LXW_NO_ERROR || one) break;
                   }
                   return writer.error();
               },
               t_workbook_rows::in_order)
        .ok();
}

bool export_patterns_xlsx(const t_list_of_bars& patterns, const std::string& path, char16_t decimal_separator,
                          bool header, bool group, bool show_labels, bool show_customers, bool show_waste,
                          bool width_column, bool index_column) {
    const char decimal = separator_byte(decimal_separator, '.');
    return write_xlsx_file(
               path,
               [&](lxw_workbook* workbook) {
                   lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
                   if (!sheet) return LXW_ERROR_MEMORY_MALLOC_FAILED;
                   t_sheet_writer writer(sheet);
                   // The header's columns shift with index_column and width_column; c keeps the
                   // next free column, and the same choices below keep each value under its
                   // caption.
                   if (header) {
                       lxw_col_t c = 0;
                       if (index_column) writer.text(0, c++, "#");
                       writer.text(0, c++, txt_length);
                       writer.text(0, c++, txt_quantity);
                       if (width_column) writer.text(0, c++, txt_width);
                       writer.text(0, c++, txt_material);
                       writer.text(0, c++, txt_label);
                       writer.text(0, c++, txt_waste);
                       writer.text(0, c++, txt_waste_percent);
                       writer.text(0, c++, txt_price);
                       // The last column takes c without moving it, since nothing follows.
                       writer.text(0, c, txt_pieces);
                   }
                   // Data starts at row 1 even without a header, so row 0 then stays empty.
                   lxw_row_t row = 1;
                   for (const t_node_single_link* node = patterns.head; node; node = node->next, ++row) {
                       const t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
                       lxw_col_t c = 0;
                       // The index is the row itself: row starts at 1 and grows once per pattern,
                       // so the first pattern is numbered 1.
                       if (index_column) writer.number(row, c++, row);
                       writer.text(row, c++, length_text(p.length, decimal));
                       writer.number(row, c++, p.quantity);
                       if (width_column) writer.text(row, c++, length_text(p.width, decimal));
                       writer.text(row, c++, utf8_text(p.material));
                       writer.text(row, c++, utf8_text(p.label));
                       writer.text(row, c++, length_text(p.waste.length, decimal));
                       // waste_percent turns a bar of length 0 into 0 rather than a value the
                       // workbook cannot hold.
                       writer.number(row, c++, waste_percent(p));
                       writer.number(row, c++, p.solution_cost);
                       // The decimal byte is widened back to char16_t for pattern_text, so the
                       // one-line pattern uses the same separator as the length cells.
                       writer.text(row, c,
                                   utf8_text(p.pattern_text(group, show_labels, show_customers, show_waste,
                                                            -1, static_cast<char16_t>(decimal))));
                       // The loop stops at the first failed cell and that error is returned.
                       if (writer.error() != LXW_NO_ERROR) break;
                   }
                   return writer.error();
               },
               t_workbook_rows::in_order)
        .ok();
}
