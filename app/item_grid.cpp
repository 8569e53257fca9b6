/*
 * Shared work of the parts and stock grids. item_grid_columns turns a column set into
 * t_item_grid_columns, which gives the grid position of each field (-1 when the grid has no such
 * column), and every other function here takes that map. Text the user types is checked by
 * check_item_cell. sanitize_item_rows repairs a range of rows and deletes those that stay
 * unusable. read_item_rows turns the rows into list records, and write_item_rows turns records
 * back into rows. Whole numbers go through read_leading_number, which accepts ASCII digits and the
 * digits of the locale's script. Operations that rewrite the grid run with change events detached
 * and inside an update bracket.
 */
#include "app/item_grid.h"

#include "foundation/fractional.h"
#include "model/parts.h"
#include "model/stock.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "platform/message_dialogs.h"
#include "platform/text_bridge.h"
#include "settings/column_sets.h"
#include "texts/text_slots.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

// The longest text a stock quantity may be typed as (max_stock_quantity has seven digits).
constexpr qsizetype max_stock_quantity_chars = 7;

// What an angle is repaired to, and what an empty one stands for.
const QString square_cut = QStringLiteral("90");

QString slot_text(const char* slot) {
    return utf8_to_qstring(slot);
}

// Returns false so callers can write "return refuse(...)" or "ok || refuse(...)". The message is
// the slot's text, ": " and the refused text.
bool refuse(const char* slot, const QString& text) {
    show_error(slot_text(slot) + QStringLiteral(": ") + text);
    return false;
}

// Same as above, for a reason that is no text slot, such as the literal "<180".
bool refuse(const QString& reason, const QString& text) {
    show_error(reason + QStringLiteral(": ") + text);
    return false;
}

// The value of a digit of the user's own script, or of an ASCII one; -1 for any other character.
int digit_value(QChar c, char16_t zero) {
    // ASCII digits are tested first. The second test runs only when the locale's zero is not '0',
    // so a digit is never counted twice.
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (zero != u'0' && c.unicode() >= zero && c.unicode() <= zero + 9) return c.unicode() - zero;
    return -1;
}

char16_t locale_zero() {
    // zeroDigit is a string. A zero that takes more than one UTF-16 unit falls back to '0', and
    // then only ASCII digits are read.
    const QString zero = QLocale().zeroDigit();
    return zero.size() == 1 ? zero[0].unicode() : u'0';
}

// An optional sign and the decimal digits after it; the value is held at 2^31 in size so that no
// text overflows. digits_to_end: the digits ran to the end of the text (and there was one).
struct t_leading_number {
    int64_t value = 0;
    bool digits_to_end = false;
};

t_leading_number read_leading_number(const QString& text) {
    // held is 2147483648, one past the int32 maximum. "-2147483648" therefore still reads exactly
    // as the int32 minimum, while "99999999999" stops at 2147483648 and is refused by
    // text_to_int32's range check.
    constexpr int64_t held = int64_t{1} << 31;
    const char16_t zero = locale_zero();
    qsizetype i = 0;
    bool negative = false;
    // At most one sign is taken: "+-5" has no digits after the '+' and reads as 0.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    const qsizetype first_digit = i;
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        const int d = digit_value(text[i], zero);
        if (d < 0) break;
        n = std::min(n * 10 + d, held);
    }
    // digits_to_end is false for "", "+" and "12a", and true for "12" and "-7".
    return {negative ? -n : n, i == text.size() && i > first_digit};
}

// What a text counts as where only its leading whole number matters: "12abc" is 12, "abc" 0.
int64_t leading_number(const QString& text) {
    // The sign is kept: "-3x" is -3.
    return read_leading_number(text).value;
}

bool is_empty_or(const QString& text, const QString& neutral) {
    return text.isEmpty() || text == neutral;
}

// Only the columns the grid has.
void set_text(t_grid& grid, int col, int row, const QString& text) {
    // A missing column (-1) is skipped silently, so write_row can write every field without
    // testing each one.
    if (col >= 0) grid.set_cell_text(col, row, text);
}

// A length or width that reads, or the message why not.
bool check_size(const QString& text, fractional_double& value) {
    if (text_to_fraction(text, value)) return true;
    show_error(slot_text(txt_real_or_fraction_required));
    return false;
}

bool check_angle(const QString& text) {
    double angle = 0;
    // Checks run in order: not a number, then not above 0, then not below 180. Only the first
    // failure is shown.
    if (!text_to_number(text, angle)) return refuse(txt_invalid_number, text);
    if (angle <= 0) return refuse(txt_value_positive, text);
    if (angle >= 180) return refuse(QStringLiteral("<180"), text);
    return true;
}

// The repair of an angle: anything but a real strictly between 0 and 180 is a square cut.
void repair_angle(t_grid& grid, int col, int row) {
    if (col < 0) return;
    double angle = 0;
    // 0, 180, a negative number and text that does not read all become "90". A value such as 45.5
    // is left as typed.
    if (!text_to_number(trimmed_cell(grid, col, row), angle) || angle <= 0 || angle >= 180)
        grid.set_cell_text(col, row, square_cut);
}

// The repair of a price or priority: anything but a number of at least 0 is 0.
void repair_not_negative(t_grid& grid, int col, int row, bool whole) {
    if (col < 0) return;
    const QString text = trimmed_cell(grid, col, row);
    double value = 0;
    int32_t n = 0;
    // With whole set the text must be an int32, so a priority of "1.5" becomes 0. A price only
    // needs to read as a non-negative real.
    const bool read = whole ? text_to_int32(text, n) : text_to_number(text, value);
    if (!read || (whole ? n < 0 : value < 0)) grid.set_cell_text(col, row, QStringLiteral("0"));
}

// What the second pass of sanitizing finds wrong with a row: 0 nothing, 1 a size that is no
// number, 6 a size or quantity out of range.
int row_fault(const t_grid& grid, const t_item_grid_columns& c, int row) {
    bool length_error = false;
    bool width_error = false;
    // Missing columns give empty text here, and the checked conversion decides how that counts.
    // After sanitize_item_rows an empty length is already "0" and fails with 6.
    const fractional_double length =
        fraction_from_text_checked(trimmed_cell(grid, c.length, row), length_error);
    const fractional_double width = fraction_from_text_checked(trimmed_cell(grid, c.width, row), width_error);
    if (length_error || width_error) return 1;
    // The length must be above 0, while a width of 0 is allowed. The quantity test uses only
    // leading digits, so the "0" written by sanitize_item_rows for "abc" gives 6.
    if (length.less_or_equal_double(0) || width.less_double(0)) return 6;
    if (c.quantity >= 0 && leading_number(trimmed_cell(grid, c.quantity, row)) < 1) return 6;
    return 0;
}

// A real of the row, its default when the grid has no such column or the cell is empty.
bool read_real(const t_grid& grid, int col, int row, double fallback, double& value) {
    // An empty cell takes the fallback without being parsed, so an empty price never counts as an
    // error.
    if (col < 0 || trimmed_cell(grid, col, row).isEmpty()) {
        value = fallback;
        return true;
    }
    return grid.cell_to_double(col, row, value);
}

template <class List>
bool read_rows(const t_grid& grid, const t_item_grid_columns& c, t_rows_source source, List& list,
               t_grid_cell_error* error) {
    using R = typename decltype(list.items)::value_type;
    // From the import grid an unchecked row is skipped. From the main grid the check box only sets
    // use_it.
    const bool import = source == t_rows_source::import_grid;
    auto taken = [&](int row) {
        if (import && c.check >= 0 && !grid.cell_checked(c.check, row)) return false;
        return !trimmed_cell(grid, c.length, row).isEmpty();
    };
    auto fail = [&](int col, int row, const char* reason = txt_invalid_number) {
        if (error) *error = t_grid_cell_error{col, row, col >= 0 ? grid.cell_text(col, row) : QString(), reason};
        return false;
    };

    // The first pass counts the rows taken so that the vector is allocated once. Records go into
    // this local vector, and the list is touched only after every row has read.
    std::vector<R> items;
    int count = 0;
    for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
        count += taken(row) ? 1 : 0;
    items.reserve(static_cast<std::size_t>(count));
    for (int row = grid.fixed_rows(); row < grid.row_count(); ++row) {
        if (!taken(row)) continue;
        // Every record is linear, whatever the list held before.
        R& r = items.emplace_back();
        r.kind = item_kind_linear;
        r.length = fraction_from_text(trimmed_cell(grid, c.length, row));
        r.width = fraction_from_text(trimmed_cell(grid, c.width, row));
        if (c.quantity >= 0) {
            const QString quantity = trimmed_cell(grid, c.quantity, row);
            int32_t n = 1;
            // Only the import grid reads an empty quantity as 1. In the main grid an empty
            // quantity is refused, because text_to_int32 fails on "".
            if (!(import && quantity.isEmpty()) && !text_to_int32(quantity, n)) return fail(c.quantity, row);
            // The stock limit is tested after parsing, so a quantity fitting int32 but above
            // max_stock_quantity fails with "too big" rather than "invalid".
            if (c.limited_quantity && n > max_stock_quantity) return fail(c.quantity, row, txt_number_too_big_short);
            r.quantity = quantity_from_file(n);
        }
        r.material = to_w_string(trimmed_cell(grid, c.material, row));
        r.label = to_w_string(trimmed_cell(grid, c.label, row));
        // An empty or missing angle gives 90, the square cut.
        if (!read_real(grid, c.a1, row, 90.0, r.angle_1)) return fail(c.a1, row);
        if (!read_real(grid, c.a2, row, 90.0, r.angle_2)) return fail(c.a2, row);
        // Parts carry a customer; stock carries price and priority instead. The branch is chosen
        // at compile time from the record type.
        if constexpr (std::is_same_v<R, t_part_fractional_or_true_shape>) {
            r.customer = to_w_string(trimmed_cell(grid, c.customer, row));
        } else {
            if (!read_real(grid, c.price, row, 0.0, r.price)) return fail(c.price, row);
            const QString priority = trimmed_cell(grid, c.priority, row);
            // An empty priority keeps the record's default value. Only non-empty text must read as
            // an int32.
            if (!priority.isEmpty() && !text_to_int32(priority, r.priority)) return fail(c.priority, row);
        }
        // The whole condition feeds the ?: operator, so an import row is always used (1) and a
        // main-grid row is used only when its box is checked.
        r.use_it = import || (c.check >= 0 && grid.cell_checked(c.check, row)) ? 1 : 0;
        // The id is the record's position among the rows taken. For example, if rows 1, 3 and 4
        // have lengths, they get ids 0, 1 and 2.
        r.id = static_cast<int32_t>(items.size() - 1);
    }
    // A failed clear is reported as an error with no cell (-1, -1), so report_grid_cell_error
    // shows the message but focuses nothing.
    if (!list.clear()) return fail(-1, -1);
    // When no row was taken, the list stays as clear() left it. saved is reset only when records
    // were written in.
    if (!items.empty()) {
        list.items = std::move(items);
        list.saved = 0;
    }
    return true;
}

template <class R>
void write_row(t_grid& grid, const t_item_grid_columns& c, int row, const R& r) {
    set_text(grid, c.length, row, fraction_to_text(r.length));
    set_text(grid, c.width, row, fraction_to_text(r.width));
    if (c.quantity >= 0) grid.set_cell_int(c.quantity, row, r.quantity);
    set_text(grid, c.material, row, to_qstring(r.material));
    set_text(grid, c.label, row, to_qstring(r.label));
    if (c.a1 >= 0) grid.set_cell_double(c.a1, row, r.angle_1);
    if (c.a2 >= 0) grid.set_cell_double(c.a2, row, r.angle_2);
    if constexpr (std::is_same_v<R, t_part_fractional_or_true_shape>) {
        set_text(grid, c.customer, row, to_qstring(r.customer));
    } else {
        if (c.price >= 0) grid.set_cell_double(c.price, row, r.price);
        if (c.priority >= 0) grid.set_cell_int(c.priority, row, r.priority);
    }
    // This runs last, so the row's grey follows use_it even when the grid has no check column.
    set_item_row_checked(grid, c, row, r.use_it != 0);
}

template <class List>
void write_rows(t_grid& grid, const t_item_grid_columns& c, const List& list, bool empty_first) {
    t_grid_change_events_detached detached(grid);
    t_grid_update_bracket bracket(grid);
    const int first = grid.fixed_rows();
    // With empty_first every data row is removed first. Otherwise set_row_count below only trims
    // or extends, and rows that stay keep their cell looks. An empty list always removes them.
    if (empty_first || list.items.empty()) grid.set_row_count(first);
    if (list.items.empty()) {
        grid.set_row_count(first + 1);
        // The lone empty row starts checked, so it is not greyed as unused.
        if (c.check >= 0) grid.set_cell_checked(c.check, first, true);
    } else {
        grid.set_row_count(first + list.count());
        for (int i = 0; i < list.count(); ++i)
            write_row(grid, c, first + i, list.items[static_cast<std::size_t>(i)]);
    }
    // Row numbers are rewritten from the first data row, so they always run 1..n after a write.
    renumber_grid_rows(grid, first);
}

}  // namespace

void report_grid_cell_error(t_grid& grid, const t_grid_cell_error& error) {
    show_error(slot_text(error.reason) + QStringLiteral(": ") + error.text);
    // The cell is selected only when the error names one.
    if (error.col >= 0 && error.row >= 0) grid.focus_cell(error.col, error.row);
}

namespace {

// The fields both sets have.
template <class Layout>
t_item_grid_columns shared_columns(const Layout& layout) {
    t_item_grid_columns c;
    // The row's check box sits in the set's index column, the same column that shows the row
    // number.
    c.check = layout.index.index;
    c.length = layout.length.index;
    c.width = layout.width.index;
    c.quantity = layout.quantity.index;
    c.a1 = layout.a1.index;
    c.a2 = layout.a2.index;
    c.material = layout.material.index;
    c.label = layout.label.index;
    return c;
}

}  // namespace

t_item_grid_columns item_grid_columns(const t_columns_parts& layout) {
    t_item_grid_columns c = shared_columns(layout);
    c.customer = layout.customer.index;
    return c;
}

t_item_grid_columns item_grid_columns(const t_columns_stock& layout) {
    t_item_grid_columns c = shared_columns(layout);
    c.price = layout.price.index;
    c.priority = layout.priority.index;
    // Only stock sets limited_quantity. check_item_cell and read_rows test the stock cap only when
    // it is set.
    c.limited_quantity = true;
    return c;
}

QString trimmed_cell(const t_grid& grid, int col, int row) {
    // A cell with no value and a missing column both give the empty text, so callers need no
    // separate column test.
    if (col < 0 || !grid.cell_has_value(col, row)) return QString();
    return trimmed_text(grid.cell_text(col, row));
}

bool text_to_int32(const QString& text, int32_t& value) {
    // The text is trimmed first, so " 12 " reads as 12. The whole remaining text must be a sign
    // and digits: "12a", "1.0" and "" fail.
    const t_leading_number n = read_leading_number(trimmed_text(text));
    if (!n.digits_to_end || n.value < std::numeric_limits<int32_t>::min() ||
        n.value > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(n.value);
    return true;
}

bool item_row_is_blank(const t_grid& grid, const t_item_grid_columns& c, int row) {
    const QString zero = QStringLiteral("0");
    // A missing column yields empty text and so counts as blank. Only the exact text "0" counts as
    // neutral, so "0.0" makes the row not blank.
    for (const int col : {c.length, c.width, c.quantity, c.price, c.priority})
        if (!is_empty_or(trimmed_cell(grid, col, row), zero)) return false;
    for (const int col : {c.a1, c.a2})
        if (!is_empty_or(trimmed_cell(grid, col, row), square_cut)) return false;
    for (const int col : {c.material, c.label, c.customer})
        if (!trimmed_cell(grid, col, row).isEmpty()) return false;
    return true;
}

bool item_grid_is_blank(const t_grid& grid, const t_item_grid_columns& c) {
    // A grid with no data rows is blank.
    for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
        if (!item_row_is_blank(grid, c, row)) return false;
    return true;
}

bool check_item_cell(const QString& text, int col, const t_item_grid_columns& c) {
    const QString t = trimmed_text(text);
    // An empty cell is always accepted. Sanitizing and reading decide later what empty means.
    if (t.isEmpty()) return true;
    fractional_double size;
    if (col == c.length) {
        if (!check_size(t, size)) return false;
        // A length must be above 0; a width (below) may be 0 but not negative.
        return !size.less_or_equal_double(0) || refuse(txt_value_positive, text);
    }
    if (col == c.width) {
        if (!check_size(t, size)) return false;
        return !size.less_double(0) || refuse(txt_value_not_negative, text);
    }
    int32_t n = 0;
    if (col == c.quantity) {
        // A stock quantity is refused by its length before it could overflow anything.
        if (c.limited_quantity && t.size() > max_stock_quantity_chars)
            return refuse(txt_number_too_big_short, text);
        if (!text_to_int32(t, n)) return refuse(txt_invalid_number, text);
        if (n < 1) return refuse(txt_value_positive, text);
        if (c.limited_quantity && n > max_stock_quantity) return refuse(txt_number_too_big_short, text);
        return true;
    }
    if (col == c.a1 || col == c.a2) return check_angle(t);
    if (col == c.priority) {
        if (!text_to_int32(t, n)) return refuse(txt_invalid_number, text);
        return n >= 0 || refuse(txt_value_not_negative, text);
    }
    if (col == c.price) {
        double price = 0;
        if (!text_to_number(t, price)) return refuse(txt_invalid_number, text);
        return price >= 0 || refuse(txt_value_not_negative, text);
    }
    // The col >= 0 test keeps a missing text column (-1) from matching a col of -1.
    if (col >= 0 && (col == c.material || col == c.label || col == c.customer)) return true;
    // The row numbers, or a column no field reads: what is typed there would be lost.
    return refuse(txt_invalid_number, text);
}

int first_editable_column(const t_grid& grid) {
    for (int col = grid.fixed_columns(); col < grid.column_count(); ++col)
        if (grid.column_visible(col)) return col;
    // If no column is shown, the first non-fixed column is returned anyway, so callers always get
    // a column index.
    return grid.fixed_columns();
}

void focus_first_editable_cell(t_grid& grid, int row) {
    // There is nothing to focus in a header row, in a row past the end or in a grid without
    // editable columns.
    if (row < grid.fixed_rows() || row >= grid.row_count() || grid.column_count() <= grid.fixed_columns())
        return;
    grid.focus_cell(first_editable_column(grid), row);
}

void clear_item_grid(t_grid& grid) {
    t_grid_change_events_detached detached(grid);
    t_grid_update_bracket bracket(grid);
    // All data rows are removed before one is added back, so the grid ends with exactly one data
    // row.
    grid.set_row_count(grid.fixed_rows());
    grid.set_row_count(grid.fixed_rows() + 1);
    renumber_grid_rows(grid, grid.fixed_rows());
}

void delete_blank_item_rows(t_grid& grid, const t_item_grid_columns& c) {
    t_grid_change_events_detached detached(grid);
    t_grid_update_bracket bracket(grid);
    bool deleted = false;
    // The row index advances only when nothing was deleted, because a deletion moves the next row
    // into the same index. All rows may go, which leaves no data row.
    for (int row = grid.fixed_rows(); row < grid.row_count();) {
        if (item_row_is_blank(grid, c, row)) {
            grid.delete_rows(row, 1);
            deleted = true;
        } else {
            ++row;
        }
    }
    if (deleted) renumber_grid_rows(grid, grid.fixed_rows());
}

void delete_selected_item_rows(t_grid& grid) {
    const t_grid_rect selection = grid.selection();
    // When the selection reaches into the header rows, only its data rows are deleted.
    if (selection.top < 0) return;  // no current cell: nothing chosen to delete
    // The header rows are never deleted.
    const int top = std::max(selection.top, grid.fixed_rows());
    if (selection.bottom < top) return;
    t_grid_change_events_detached detached(grid);
    t_grid_update_bracket bracket(grid);
    grid.delete_rows(top, selection.bottom - top + 1);
    // A grid left with no data row gets one back, so there is always a row to type into.
    if (grid.row_count() <= grid.fixed_rows()) {
        grid.append_row();
        renumber_grid_rows(grid, grid.fixed_rows());
    } else if (top < grid.row_count()) {
        // Rows above top kept their numbers; only those from top down are renumbered. If the
        // deleted rows were the last ones, nothing moved.
        renumber_grid_rows(grid, top);
    }
    // The former top row, or the last one when the rows below the selection were deleted.
    grid.set_current_cell(std::max(selection.left, 0), std::min(top, grid.row_count() - 1));
}

void check_all_item_rows(t_grid& grid, const t_item_grid_columns& c, bool checked) {
    // Without a check column the grey alone would change, so nothing is done at all.
    if (c.check < 0) return;
    t_grid_change_events_detached detached(grid);
    t_grid_update_bracket bracket(grid);
    for (int row = grid.fixed_rows(); row < grid.row_count(); ++row) {
        set_item_row_checked(grid, c, row, checked);
    }
}

int sanitize_item_rows(t_grid& grid, const t_item_grid_columns& c, int first_row, int last_row) {
    // The range is clamped to the data rows. A range lying wholly outside them returns 0 without
    // touching the grid.
    first_row = std::max(first_row, grid.fixed_rows());
    last_row = std::min(last_row, grid.row_count() - 1);
    if (first_row > last_row) return 0;
    t_grid_change_events_detached detached(grid);
    t_grid_update_bracket bracket(grid);

    for (int row = first_row; row <= last_row; ++row) {
        // An empty length becomes "0", so row_fault will delete the row in the second pass.
        if (c.length >= 0 && trimmed_cell(grid, c.length, row).isEmpty())
            grid.set_cell_text(c.length, row, QStringLiteral("0"));
        repair_angle(grid, c.a1, row);
        repair_angle(grid, c.a2, row);
        if (c.quantity >= 0) {
            // A quantity that is no whole number counts by its leading digits: "12abc" is one
            // piece, "abc" none, and a row of none is deleted below.
            const QString text = trimmed_cell(grid, c.quantity, row);
            int32_t n = 0;
            // Cases in order: empty becomes "1"; a leading number below 1 becomes "0" (deleted
            // below); a positive leading number that is no int32 becomes "1". For example,
            // "99999999999" stops at 2^31, passes the second test and ends as "1".
            if (text.isEmpty())
                grid.set_cell_text(c.quantity, row, QStringLiteral("1"));
            else if (leading_number(text) < 1)
                grid.set_cell_text(c.quantity, row, QStringLiteral("0"));
            else if (!text_to_int32(text, n))
                grid.set_cell_text(c.quantity, row, QStringLiteral("1"));
        }
        repair_not_negative(grid, c.price, row, false);
        repair_not_negative(grid, c.priority, row, true);
        // Text fields are only trimmed. Empty cells are left alone, so they are not given a value.
        for (const int col : {c.material, c.label, c.customer})
            if (col >= 0 && grid.cell_has_value(col, row))
                set_text(grid, col, row, trimmed_cell(grid, col, row));
    }

    // A deleted row's successor moves into its place and is examined there, so exactly the rows
    // of the range are examined.
    int result = 0;
    int row = first_row;
    // examined counts the rows visited, while row is where the next one now stands. For example,
    // for rows 2..4 with row 2 faulty, row 2 is deleted and the old rows 3 and 4 are examined at
    // indexes 2 and 3.
    for (int examined = first_row; examined <= last_row; ++examined) {
        const int fault = row_fault(grid, c, row);
        if (fault != 0) {
            grid.delete_rows(row, 1);
            // When several rows fail, the last fault found is returned.
            result = fault;
        } else {
            ++row;
        }
    }
    // Rows are renumbered only when some row went.
    if (result != 0) renumber_grid_rows(grid, grid.fixed_rows());
    return result;
}

void setup_item_grid(t_grid& grid, int column_count, int check_column) {
    t_grid_options options = grid.options();
    options.editing = true;
    options.range_select = true;
    options.column_sizing = true;
    options.tab_navigation = true;
    options.clear_on_delete = true;
    options.add_rows_on_paste = true;
    options.paste = true;
    options.sort_on_click = true;
    options.sort_indicator = true;
    grid.set_options(options);
    // Row 0 is the caption row. Its cell in the check column gets a checked box of its own.
    grid.set_fixed_rows(1);
    grid.set_fixed_columns(0);
    grid.set_column_count(std::max(column_count, 0));
    grid.print_options().margins = QMarginsF(0.05, 0.05, 0.05, 0.05);
    grid.print_options().fit_to_page_width = true;

    if (check_column >= 0) {
        // The check column does not sort by click, so sorting never reorders rows by their check
        // state.
        grid.set_column_check_boxes(check_column, true, true);
        grid.set_column_sortable(check_column, false);
        grid.set_cell_check_box(check_column, 0, true);
        grid.set_cell_checked(check_column, 0, true);
    }
    for (int col = 0; col < grid.column_count(); ++col)
        grid.set_column_min_width(col, col == 0 ? 20 : 50);
}

bool read_item_rows(const t_grid& grid, const t_item_grid_columns& columns, t_rows_source source,
                    t_parts_fractional_or_true_shape_array& parts, t_grid_cell_error* error) {
    return read_rows(grid, columns, source, parts, error);
}

bool read_item_rows(const t_grid& grid, const t_item_grid_columns& columns, t_rows_source source,
                    t_stock_fractional_or_true_shape_array& stock, t_grid_cell_error* error) {
    return read_rows(grid, columns, source, stock, error);
}

void write_item_rows(t_grid& grid, const t_item_grid_columns& columns,
                     const t_parts_fractional_or_true_shape_array& parts, bool empty_first) {
    write_rows(grid, columns, parts, empty_first);
}

void write_item_rows(t_grid& grid, const t_item_grid_columns& columns,
                     const t_stock_fractional_or_true_shape_array& stock, bool empty_first) {
    write_rows(grid, columns, stock, empty_first);
}

void set_item_row_checked(t_grid& grid, const t_item_grid_columns& columns, int row, bool checked) {
    if (columns.check >= 0) grid.set_cell_checked(columns.check, row, checked);
    // The row's enabled state is set even when there is no check column.
    set_grid_row_enabled(grid, row, checked);
}
