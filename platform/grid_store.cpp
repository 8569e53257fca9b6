/*
 * Keeps a grid's cells column by column, with every column's cell vector and row_data_ as long as
 * rows_. Each resize, insert, erase and permutation changes all of them together, so a row's cells
 * and its row data stay at one index. Check boxes are resolved from a cell's own flag and check
 * state, falling back to its column's settings.
 */
#include "platform/grid_store.h"

#include "platform/text_bridge.h"

#include <algorithm>

QString grid_value_text(const t_grid_value& value) {
    // The cases follow the variant's order: 1 text, 2 whole number, 3 real; reordering the variant
    // breaks this switch.
    switch (value.index()) {
        case 1:
            return std::get<QString>(value);
        case 2:
            return QString::number(std::get<int64_t>(value));
        case 3:
            return number_to_text(std::get<double>(value));
        default:
            return {};
    }
}

void t_grid_store::set_columns(int count, int width) {
    // A negative count is taken as 0.
    count = std::max(count, 0);
    const int old = columns();
    columns_.resize(static_cast<size_t>(count));
    // Only new columns get the width; each gets rows_ empty cells so it matches the others.
    for (int c = old; c < count; ++c) {
        columns_[static_cast<size_t>(c)].width = width;
        columns_[static_cast<size_t>(c)].given_width = width;
        columns_[static_cast<size_t>(c)].cells.resize(static_cast<size_t>(rows_));
    }
}

void t_grid_store::set_rows(int count) {
    rows_ = std::max(count, 0);
    for (auto& c : columns_)
        c.cells.resize(static_cast<size_t>(rows_));
    // New rows get no_row_data; shrinking drops the last rows.
    row_data_.resize(static_cast<size_t>(rows_), no_row_data);
}

void t_grid_store::insert_rows(int at, int count) {
    // The clamp makes an insert past the end an append; a count of 0 or less changes nothing.
    at = std::clamp(at, 0, rows_);
    if (count <= 0) return;
    for (auto& c : columns_) {
        // Cells are move-only (their pictures are owned), so the gap is opened by moving.
        c.cells.resize(c.cells.size() + static_cast<size_t>(count));
        // With 5 cells, at 1 and count 2: the vector grows to 7, cells 1 to 4 move to 3 to 6, then
        // cells 1 and 2 are emptied.
        std::move_backward(c.cells.begin() + at, c.cells.end() - count, c.cells.end());
        for (int r = at; r < at + count; ++r)
            c.cells[static_cast<size_t>(r)] = t_grid_cell{};
    }
    row_data_.insert(row_data_.begin() + at, static_cast<size_t>(count), no_row_data);
    rows_ += count;
}

void t_grid_store::erase_rows(int at, int count) {
    if (at < 0 || at >= rows_ || count <= 0) return;
    // With 5 rows, at 3 and count 10, only rows 3 and 4 go.
    count = std::min(count, rows_ - at);
    for (auto& c : columns_)
        c.cells.erase(c.cells.begin() + at, c.cells.begin() + at + count);
    row_data_.erase(row_data_.begin() + at, row_data_.begin() + at + count);
    rows_ -= count;
}

bool t_grid_store::has_check_box(int col, int row, int fixed_rows) const {
    if (!valid(col, row)) return false;
    // A cell's own check box shows in fixed rows too; the column's boxes only in data rows.
    if (at(col, row).flags & t_grid_cell::own_check_box) return true;
    return row >= fixed_rows && column(col).check_boxes;
}

bool t_grid_store::checked(int col, int row) const {
    if (!valid(col, row)) return false;
    switch (at(col, row).check) {
        case t_grid_check::checked:
            return true;
        case t_grid_check::unchecked:
            return false;
        // A cell left at column_default follows the column's checked_by_default.
        default:
            return column(col).checked_by_default;
    }
}

void t_grid_store::permute_rows(int first, const std::vector<int>& order) {
    // The cells go through a buffer because order may name rows inside the target range, which
    // writing in place would overwrite before they are read. Each entry must be a valid row and
    // first + order.size() must not pass rows_; neither is checked.
    std::vector<t_grid_cell> moved(order.size());
    for (auto& c : columns_) {
        for (size_t i = 0; i < order.size(); ++i)
            moved[i] = std::move(c.cells[static_cast<size_t>(order[i])]);
        for (size_t i = 0; i < order.size(); ++i)
            c.cells[static_cast<size_t>(first) + i] = std::move(moved[i]);
    }
    // The row data takes the same order, so a row's number moves with its cells.
    std::vector<int64_t> data(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        data[i] = row_data_[static_cast<size_t>(order[i])];
    std::copy(data.begin(), data.end(), row_data_.begin() + first);
}
