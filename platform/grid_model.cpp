/*
 * Presents the grid to Qt's views as a flat table whose rows skip the grid's header rows, the
 * first of which feeds the horizontal header. rowCount and columnCount report shown_rows_ and
 * shown_columns_, which change only in reset_all and the end_ halves of the row and column
 * brackets, so the view's counts move only inside the begin and end notifications Qt requires.
 * Callers pair each begin_ with its end_ and change the grid between them.
 */
#include "platform/grid_model.h"

#include "platform/grid.h"

#include <algorithm>

t_grid_model::t_grid_model(t_grid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

int t_grid_model::rowCount(const QModelIndex& parent) const {
    // A valid parent gets no children, which keeps the table flat.
    return parent.isValid() ? 0 : shown_rows_;
}

int t_grid_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_columns_;
}

int t_grid_model::model_row(int grid_row) const {
    // Negative for header rows: with one header row, grid row 3 is model row 2.
    return grid_row - grid_.header_rows();
}

int t_grid_model::grid_row(const QModelIndex& index) const {
    return index.isValid() ? index.row() + grid_.header_rows() : -1;
}

QModelIndex t_grid_model::index_of(int col, int row) const {
    const int r = model_row(row);
    // Checked against the shown counts, not the grid's, so an index never points past what the
    // view was told.
    if (col < 0 || col >= shown_columns_ || r < 0 || r >= shown_rows_) return {};
    return index(r, col);
}

QVariant t_grid_model::data(const QModelIndex& index, int role) const {
    // Only the display and edit roles carry text; other roles, and cells the store does not hold,
    // give an empty variant.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const int row = grid_row(index);
    if (!grid_.store_.valid(index.column(), row)) return {};
    return grid_.cell_text(index.column(), row);
}

QVariant t_grid_model::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only grid row 0 feeds the header, and only when the grid has header rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || grid_.header_rows() == 0) return {};
    if (!grid_.store_.valid(section, 0)) return {};
    return grid_.cell_text(section, 0);
}

Qt::ItemFlags t_grid_model::flags(const QModelIndex& index) const {
    const int row = grid_row(index);
    const int col = index.column();
    if (!grid_.store_.valid(col, row)) return Qt::NoItemFlags;
    // Fixed cells stay enabled but are neither selectable nor editable.
    if (grid_.is_fixed(col, row)) return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_.options_.editing && !grid_.store_.column(col).read_only) f |= Qt::ItemIsEditable;
    return f;
}

void t_grid_model::reset_all() {
    beginResetModel();
    shown_rows_ = std::max(grid_.row_count() - grid_.header_rows(), 0);
    shown_columns_ = grid_.column_count();
    endResetModel();
}

bool t_grid_model::repaint_all() {
    // Counts that no longer match what the view knows mean only a reset can tell it.
    if (shown_rows_ != std::max(grid_.row_count() - grid_.header_rows(), 0) || shown_columns_ != grid_.column_count())
        return false;
    if (shown_columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, shown_columns_ - 1);
    if (shown_rows_ > 0 && shown_columns_ > 0) emit dataChanged(index(0, 0), index(shown_rows_ - 1, shown_columns_ - 1));
    return true;
}

void t_grid_model::cell_changed(int col, int row) {
    if (row < grid_.header_rows()) {
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    const QModelIndex i = index_of(col, row);
    if (i.isValid()) emit dataChanged(i, i);
}

void t_grid_model::begin_insert_rows(int grid_row, int count) {
    const int first = model_row(grid_row);
    // Qt takes the last row inclusive: three rows at grid row 5 with one header row are model rows
    // 4 to 6.
    beginInsertRows({}, first, first + count - 1);
}

void t_grid_model::end_insert_rows() {
    // Recomputed from the grid after it grew, before endInsertRows lets the view ask for the new
    // rows.
    shown_rows_ = std::max(grid_.row_count() - grid_.header_rows(), 0);
    endInsertRows();
}

void t_grid_model::begin_remove_rows(int grid_row, int count) {
    const int first = model_row(grid_row);
    beginRemoveRows({}, first, first + count - 1);
}

void t_grid_model::end_remove_rows() {
    shown_rows_ = std::max(grid_.row_count() - grid_.header_rows(), 0);
    endRemoveRows();
}

void t_grid_model::begin_set_columns(int old_count, int new_count) {
    // Remembered so end_set_columns closes the matching bracket; equal counts open none.
    columns_growing_ = new_count > old_count;
    columns_shrinking_ = new_count < old_count;
    if (columns_growing_) beginInsertColumns({}, old_count, new_count - 1);
    // Shrinking from 5 to 3 removes columns 3 and 4.
    if (columns_shrinking_) beginRemoveColumns({}, new_count, old_count - 1);
}

void t_grid_model::end_set_columns() {
    shown_columns_ = grid_.column_count();
    if (columns_growing_) endInsertColumns();
    if (columns_shrinking_) endRemoveColumns();
    // Cleared so that an end_set_columns without its begin_set_columns closes no bracket.
    columns_growing_ = columns_shrinking_ = false;
}
