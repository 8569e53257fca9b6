#pragma once

// What the workbook reader child does: the first sheet of a workbook file into the answer of
// platform/workbook_wire.h. Which reader a file needs, its first bytes tell, not its name.
// Nothing here may take the program down with it: it runs only in the child.

#include "foundation/file_result.h"

#include <string>
#include <string_view>

class t_wire_writer;

enum class t_workbook_format { xlsx, xls, unknown };

// Which reader a file needs, from its first 8 bytes: a ZIP is an XLSX or XLSM, a compound file
// an XLS.
inline t_workbook_format workbook_format(std::string_view head) {
    if (head.substr(0, 4) == std::string_view("PK\x03\x04", 4)) return t_workbook_format::xlsx;
    if (head == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return t_workbook_format::xls;
    return t_workbook_format::unknown;
}

// Why a workbook is refused when the reader runs out of the memory it may take.
inline constexpr const char* workbook_out_of_memory = "it needs more memory than a workbook may take";

// The cells of the first sheet to `out` as they are read; on failure the reason in short English.
// The closing record ('E' or 'F') is the caller's.
t_file_result read_workbook_cells(const std::string& path, t_wire_writer& out);

t_file_result read_xlsx_cells(const std::string& path, t_wire_writer& out);
t_file_result read_xls_cells(const std::string& path, t_wire_writer& out);
