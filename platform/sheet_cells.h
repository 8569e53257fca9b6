#pragma once

// Shared by the XLSX and XLS readers: the cells of a sheet as they come, and the used range
// made of them once all are in.

#include "platform/sheet_reader.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class t_sheet_cells {
public:
    // Row and column from 0. False once more cells came than any used range may hold.
    bool add(int32_t row, int32_t column, QString text);
    // The block the file says it uses; it may start the range above or left of the first value
    // (cells formatted but empty), and is ignored when it does not hold every value.
    void set_dimension(int32_t first_row, int32_t first_column, int32_t last_row, int32_t last_column);
    t_sheet_read_result finish(t_sheet_texts& sheet) const;

private:
    struct t_cell {
        int32_t row;
        int32_t column;
        QString text;
    };
    std::vector<t_cell> cells_;
    bool has_dimension_ = false;
    int32_t dimension_[4] = {0, 0, 0, 0};  // first row, first column, last row, last column
};

inline t_sheet_read_result sheet_failure(std::string reason) {
    t_sheet_read_result r;
    r.reason = std::move(reason);
    return r;
}

t_sheet_read_result read_xlsx_cells(const QString& path, t_sheet_cells& cells);
t_sheet_read_result read_xls_cells(const QString& path, t_sheet_cells& cells);
