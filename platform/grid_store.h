#pragma once

#include <QColor>
#include <QString>

#include "platform/grid_picture.h"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

// A cell's value: none, text, whole number or real. "No value" is not the empty text: the windows
// read a cell that was never written differently from one that holds "".
using t_grid_value = std::variant<std::monostate, QString, int64_t, double>;

// The text a value shows: nothing for no value, reals as number_to_text writes them (the user's
// decimal separator, up to 15 significant digits, no group separators).
QString grid_value_text(const t_grid_value& value);

enum class t_grid_check : uint8_t { column_default, unchecked, checked };

struct t_grid_cell {
    enum : uint8_t { bold = 1, italic = 2, own_check_box = 4, drop_down_glyph = 8 };

    t_grid_value value;
    // Shared: rows showing the same picture (a material's) hold it once.
    std::shared_ptr<const t_grid_picture> picture;
    QRgb font_color = 0;  // alpha 0: the grid's own text colour
    QRgb back_color = 0;  // alpha 0: the grid's own background
    uint8_t flags = 0;
    t_grid_check check = t_grid_check::column_default;
};

struct t_grid_column {
    std::vector<t_grid_cell> cells;  // one per row, fixed rows included
    int width = 64;        // shown: the given width, or wider for the header caption
    int given_width = 64;  // set by the program or dragged by the user
    int min_width = 0;
    int max_width = 0;  // 0: no upper limit
    bool visible = true;
    bool sortable = true;
    bool read_only = false;
    bool check_boxes = false;  // every data row of the column has a check box
    bool checked_by_default = false;
};

// The cells of a grid, column by column; a column's cells sit together, which is how the windows
// fill and read them. Knows nothing of views: the grid tells its model what changed.
class t_grid_store {
public:
    int columns() const { return static_cast<int>(columns_.size()); }
    int rows() const { return rows_; }
    bool valid(int col, int row) const { return col >= 0 && col < columns() && row >= 0 && row < rows_; }

    // New columns get the given width; new rows are empty. Shrinking drops cells with their looks.
    void set_columns(int count, int width);
    void set_rows(int count);
    void insert_rows(int at, int count);
    void erase_rows(int at, int count);

    t_grid_column& column(int col) { return columns_[static_cast<size_t>(col)]; }
    const t_grid_column& column(int col) const { return columns_[static_cast<size_t>(col)]; }
    t_grid_cell& at(int col, int row) { return column(col).cells[static_cast<size_t>(row)]; }
    const t_grid_cell& at(int col, int row) const { return column(col).cells[static_cast<size_t>(row)]; }

    // Check boxes: every data row of a check-box column, and any cell given one of its own.
    bool has_check_box(int col, int row, int fixed_rows) const;
    bool checked(int col, int row) const;

    // Rows first .. first + order.size() - 1 take the rows named by order (absolute indexes).
    void permute_rows(int first, const std::vector<int>& order);

    // The program's own number for a row; it goes wherever the row goes. New rows hold no_row_data.
    static constexpr int64_t no_row_data = -1;
    int64_t row_data(int row) const {
        return row >= 0 && row < rows_ ? row_data_[static_cast<size_t>(row)] : no_row_data;
    }
    void set_row_data(int row, int64_t data) {
        if (row >= 0 && row < rows_) row_data_[static_cast<size_t>(row)] = data;
    }

private:
    std::vector<t_grid_column> columns_;
    std::vector<int64_t> row_data_;  // one per row, fixed rows included
    int rows_ = 0;
};
