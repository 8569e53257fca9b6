#pragma once

#include "platform/workbook_limits.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The first sheet of a workbook file as the texts of its used range: the block from the first to
// the last row and column holding a value. XLSX and XLSM are read through minizip, expat and
// pugixml, XLS through libfreexl; which one a file is, its first bytes tell, not its name.
//
// The reading runs in a child process, the workbook reader (platform/workbook_reader/), with
// bounds on its memory and time: a damaged file that crashes a library, loops or grabs memory
// ends the child, and here it is a file that cannot be read.
//
// Texts are as the cells hold them, without number formats: a number in the grid's form of a
// real (shortest, 15 significant digits, the user's decimal separator), so an XLSX date is its
// serial number, while libfreexl gives XLS dates as "YYYY-MM-DD" and XLS booleans as 1 or 0;
// booleans of an XLSX read TRUE or FALSE, error values as their texts ("#N/A"), a formula its
// last result as the file stores it. An empty value, a number that is none or not finite ("inf",
// "nan") and a boolean that is neither are no value. A character the program's XML files cannot
// hold comes in as U+FFFD (see xml_safe_text).

struct t_sheet_texts {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<QString> cells;  // row by row; a cell without value holds an empty text

    const QString& at(int32_t row, int32_t column) const {
        return cells[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
    }
};

struct t_sheet_read_result {
    bool ok = false;
    std::string reason;  // why the file cannot be read, in short English, without the path
};

// An empty sheet gives one empty cell. On failure the sheet is left as it was.
t_sheet_read_result read_first_sheet(const QString& path, t_sheet_texts& sheet);

// How the reader child runs. Tests give smaller limits, or another program in the reader's place,
// which gets the arguments, then the limits and the path as the reader does.
struct t_workbook_reader_setup {
    std::string program;  // empty: the reader beside the program
    std::vector<std::string> arguments;
    uint64_t address_space_bytes = uint64_t{1} << 30;
    int32_t time_limit_ms = 30'000;
};
void set_workbook_reader_setup_for_tests(const t_workbook_reader_setup& setup);

// Where test and benchmark programs, which do not stand beside the reader, find the build's
// reader in place of "beside the program"; empty: beside the program again.
void set_workbook_reader_folder_for_tests(const std::string& folder);
