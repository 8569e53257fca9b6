#pragma once

// The workbook the spreadsheet benchmarks read: rows by columns, half the cells numbers (lengths,
// some with decimals), half texts (labels and lengths with fractions, as shared strings), the
// same in the workbook made and in the grid it becomes.

#include "platform/grid.h"
#include "platform/grid_store.h"

#include <xlsxwriter.h>

#include <QString>

#include <cstdint>
#include <string>

struct t_bench_cell {
    bool is_number;
    double number;
    std::string text;
};

// The cell at (row, column) from 0.
inline t_bench_cell bench_cell(int row, int column) {
    uint32_t x = static_cast<uint32_t>(row) * 2654435761u ^ static_cast<uint32_t>(column) * 40503u;
    x = x * 1664525u + 1013904223u;
    if (column % 2 == 0) return {true, static_cast<double>((x >> 8) % 20000) + ((x & 1) ? 0.5 : 0.0), {}};
    if ((x & 3) == 0) return {false, 0, std::to_string((x >> 8) % 20000) + " 3/8"};
    return {false, 0, "Label " + std::to_string((x >> 8) % 1000)};
}

inline bool make_bench_workbook(const std::string& path, int rows, int columns) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const t_bench_cell cell = bench_cell(r, c);
            if (cell.is_number) {
                worksheet_write_number(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                       cell.number, nullptr);
            } else {
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                       cell.text.c_str(), nullptr);
            }
        }
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

inline QString bench_grid_text(const t_bench_cell& cell) {
    return cell.is_number ? grid_value_text(cell.number) : QString::fromStdString(cell.text);
}

// Whether a grid imported from the workbook shows it: its rows from 1 and columns from 1.
inline bool grid_holds_bench_workbook(const t_grid& grid, int rows, int columns) {
    bool same = grid.row_count() == rows + 1 && grid.column_count() == columns + 1;
    for (int r = 0; same && r < rows; ++r)
        for (int c = 0; same && c < columns; ++c)
            same = grid.cell_text(c + 1, r + 1) == bench_grid_text(bench_cell(r, c));
    return same;
}
