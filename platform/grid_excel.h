#pragma once

#include "platform/excel_codes.h"

#include <QString>

#include <cstdint>
#include <string>

class QWidget;
class t_grid;

// Workbooks in and out of a grid. No spreadsheet application takes part: workbooks are read and
// written directly (every XLSX through platform/xlsx_file.h).
//
// What the callers do with the results:
// - adjust_excel_extension false: the user declined to replace a file; stop, write nothing.
// - import_grid_from_excel non-zero: the file cannot be read; show txt_error, ": ", the path, ": "
//   and the reason.
// - export_grid_to_excel non-zero: show txt_cannot_save_file, ": ", the path.

// The version of the workbook format written: true, and 16 (the format of version 12 on).
bool excel_major_version(int32_t& version);

// A name ending in ".xls" or ".xlsx" (in any case) gets ".xlsx", the format written here; other
// names are left alone. When that makes it name another file that exists, the user is asked
// whether to replace it (the file dialog asked about the name before it changed): No gives false
// and leaves the name as it was.
bool adjust_excel_extension(QString& file_name, QWidget* parent = nullptr);

// The first sheet of a workbook (XLSX, XLSM or XLS) into the grid: its used range from row 1 and
// column 1 on, each row's number in column 0, every cell of the range as text (an empty one as
// empty text), so nothing of an earlier import stays. The fixed rows and columns are left alone.
// excel_ok, or excel_unreadable with the grid unchanged and, when asked, why in short English.
int32_t import_grid_from_excel(t_grid& grid, const QString& path, std::string* reason = nullptr);

// Whether the export carries the cells' pictures (the results grid's drawings) or texts alone.
enum class t_excel_pictures { leave_out, include };

// The grid into a new workbook of one sheet, "Sheet1", replacing the file whole or not at all.
// Grid column c goes to sheet column c, so hidden columns stay empty. First the fixed rows that
// hold a text, bold, then every data row, with the cells' bold and italic; a check-box cell
// without value as 1 or 0; an empty cell writes nothing. Whole and real values become numbers,
// and so does a text that is a plain decimal in the user's format ("2.50" is 2.5 shown with two
// decimals); any other text stays text ("12 3/8", "007"), so nothing turns into a date. With
// pictures, each cell's picture lies over its cell, the row and column grown to hold it.
// excel_ok, excel_not_saved (a cell refused, or the workbook not written) or
// excel_cannot_replace; on failure an old file keeps its bytes.
int32_t export_grid_to_excel(const t_grid& grid, const QString& path,
                             t_excel_pictures pictures = t_excel_pictures::leave_out);
