#include "platform/workbook_reader/workbook_parsing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

t_file_result read_workbook_cells(const std::string& path, t_wire_writer& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return t_file_result::failure(std::string("cannot open it: ") + std::strerror(errno));
    char head[8] = {};
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    const std::string_view start(head, got);
    if (start.substr(0, 4) == std::string_view("PK\x03\x04", 4)) return read_xlsx_cells(path, out);
    if (start == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return read_xls_cells(path, out);
    return t_file_result::failure("not a workbook");
}
