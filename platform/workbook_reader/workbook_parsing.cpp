/*
 * Picks the reader a workbook needs from its first 8 bytes, not from its name.
 */
#include "platform/workbook_reader/workbook_parsing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

t_file_result read_workbook_cells(const std::string& path, t_wire_writer& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return t_file_result::failure(std::string("cannot open it: ") + std::strerror(errno));
    // A shorter file is judged by the bytes it has. Four bytes can still make a ZIP, but never a
    // compound file.
    char head[8] = {};
    const size_t got = std::fread(head, 1, sizeof head, file);
    // Closed here: each reader opens the path again.
    std::fclose(file);
    switch (workbook_format(std::string_view(head, got))) {
        case t_workbook_format::xlsx:
            return read_xlsx_cells(path, out);
        case t_workbook_format::xls:
            return read_xls_cells(path, out);
        case t_workbook_format::unknown:
            break;
    }
    return t_file_result::failure("not a workbook");
}
