#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The first sheet of a workbook file as the texts of its used range: the block from the first to
// the last row and column holding a value. XLSX and XLSM are read through minizip and pugixml,
// XLS through libfreexl; which one a file is, its first bytes tell, not its name.
//
// Texts are as the cells hold them, without number formats: a number in the grid's form of a
// real (shortest, 15 significant digits, the user's decimal separator), so an XLSX date is its
// serial number, while libfreexl gives XLS dates as "YYYY-MM-DD" and XLS booleans as 1 or 0;
// booleans of an XLSX read TRUE or FALSE, error values as written, a formula its last result
// (libfreexl reads no formula results: such XLS cells come out empty).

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
    std::string reason;  // why the file cannot be read
};

// What a file may make us allocate: a used range of more cells is refused (one stray cell far
// out would otherwise size millions), and so is a part of an XLSX that inflates past the cap.
inline constexpr int64_t sheet_max_cells = 2'000'000;
inline constexpr uint64_t workbook_max_part_bytes = uint64_t{256} << 20;

// An empty sheet gives one empty cell. On failure the sheet is left as it was.
t_sheet_read_result read_first_sheet(const QString& path, t_sheet_texts& sheet);
