#pragma once

#include "platform/excel_codes.h"

#include <xlsxwriter.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Every XLSX workbook the program writes goes through write_xlsx_file: libxlsxwriter builds the
// workbook in a private temporary file, and its bytes then replace the target through the atomic
// writer, so a failed save leaves an old file byte for byte.

struct t_workbook_result {
    int32_t code = excel_not_saved;
    std::string reason;  // why it failed, for the log; empty on success
    bool ok() const { return code == excel_ok; }
};

// Adds the sheets and cells to the workbook. Returns LXW_NO_ERROR, or the first error a
// worksheet_… call gave, and the workbook is then not saved: libxlsxwriter refuses a cell (a text
// over 32,767 characters, a row past the last) yet would still close the workbook without it.
using t_workbook_filler = std::function<lxw_error(lxw_workbook* workbook)>;

// How the filler writes its cells. in_order: row by row from the top, so libxlsxwriter writes each
// row out when the next begins instead of holding every cell until the end (a workbook of a
// million cells in a fraction of the time and memory); a cell above the current row is refused.
enum class t_workbook_rows { any_order, in_order };

// path is UTF-8. excel_cannot_replace only when a file of that name exists and the new one was
// written but could not be put in its place. The workbook is built under the "C" numeric locale of
// the calling thread, filler included: libxlsxwriter prints its numbers (cells, page margins) with
// the C library, and a decimal comma there makes a workbook no reader opens.
t_workbook_result write_xlsx_file(const std::string& path, const t_workbook_filler& fill,
                                  t_workbook_rows rows = t_workbook_rows::any_order);

// A text cell. Readers take "_xHHHH_" in a text for the character of that code (the workbook's
// escape of characters XML cannot hold, which libxlsxwriter writes for control characters), so a
// text that holds such a sequence itself has its underscore written as "_x005F_" and reads back
// as it was typed. utf8 must not be null.
lxw_error write_xlsx_text(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const char* utf8,
                          lxw_format* format);
// The text as write_xlsx_text hands it to libxlsxwriter.
std::string xlsx_escaped_text(std::string_view utf8);
