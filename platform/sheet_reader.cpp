#include "platform/sheet_reader.h"

#include "platform/sheet_cells.h"

#include <QFile>

#include <algorithm>

bool t_sheet_cells::add(int32_t row, int32_t column, QString text) {
    if (static_cast<int64_t>(cells_.size()) >= sheet_max_cells) return false;
    cells_.push_back({row, column, std::move(text)});
    return true;
}

void t_sheet_cells::set_dimension(int32_t first_row, int32_t first_column, int32_t last_row,
                                  int32_t last_column) {
    has_dimension_ = true;
    dimension_[0] = first_row;
    dimension_[1] = first_column;
    dimension_[2] = last_row;
    dimension_[3] = last_column;
}

t_sheet_read_result t_sheet_cells::finish(t_sheet_texts& sheet) const {
    t_sheet_texts made;
    if (cells_.empty()) {
        made.rows = 1;
        made.columns = 1;
        made.cells.resize(1);
        sheet = std::move(made);
        return {true, {}};
    }
    int32_t first_row = cells_.front().row;
    int32_t first_column = cells_.front().column;
    int32_t last_row = first_row;
    int32_t last_column = first_column;
    for (const t_cell& c : cells_) {
        first_row = std::min(first_row, c.row);
        first_column = std::min(first_column, c.column);
        last_row = std::max(last_row, c.row);
        last_column = std::max(last_column, c.column);
    }
    if (has_dimension_ && dimension_[0] <= first_row && dimension_[1] <= first_column &&
        dimension_[2] >= last_row && dimension_[3] >= last_column) {
        first_row = dimension_[0];
        first_column = dimension_[1];
    }
    const int64_t rows = int64_t{last_row} - first_row + 1;
    const int64_t columns = int64_t{last_column} - first_column + 1;
    if (rows * columns > sheet_max_cells)
        return sheet_failure("the used range of " + std::to_string(rows) + " rows and " +
                             std::to_string(columns) + " columns is too large");
    made.rows = static_cast<int32_t>(rows);
    made.columns = static_cast<int32_t>(columns);
    made.cells.resize(static_cast<size_t>(rows * columns));
    for (const t_cell& c : cells_)
        made.cells[static_cast<size_t>(c.row - first_row) * static_cast<size_t>(columns) +
                   static_cast<size_t>(c.column - first_column)] = c.text;
    sheet = std::move(made);
    return {true, {}};
}

t_sheet_read_result read_first_sheet(const QString& path, t_sheet_texts& sheet) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return sheet_failure("cannot open " + path.toStdString());
    const QByteArray head = file.read(8);
    file.close();
    t_sheet_cells cells;
    t_sheet_read_result read;
    if (head.startsWith("PK\x03\x04")) {
        read = read_xlsx_cells(path, cells);
    } else if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        read = read_xls_cells(path, cells);
    } else {
        return sheet_failure(path.toStdString() + " is not a workbook");
    }
    if (!read.ok) return read;
    return cells.finish(sheet);
}
