/*
 * Implements the grid widget. A cell store holds the values, check states, colors, pictures and
 * column settings, and a Qt model, view, header, delegate and fixed-column overlay show them. Grid
 * rows include the header rows, and model row = grid row - header_rows(). Each change goes to the
 * store first and then reaches the model, either through a begin/end bracket or through a full
 * refresh_view. Between begin_update and end_update only the store changes, and one refresh
 * follows at the end. The user_ methods take the user's actions and report them to the owner
 * through the on_ handlers.
 */
#include "platform/grid.h"

#include "platform/grid_fixed_columns.h"
#include "platform/grid_model.h"
#include "platform/grid_paint.h"
#include "platform/grid_view.h"
#include "platform/key_bindings.h"
#include "platform/text_bridge.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

// Red sits in the low byte and blue in bits 16 to 23: 0x0000ff gives pure red, 0xff0000 pure blue.
QColor grid_color(uint32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

namespace {

// Returned by cell() for any position outside the store, so callers always get a reference. It
// holds alternative 0, which cell_has_value treats as no value.
const t_grid_value k_no_value;

// Merge sort of row indexes. Stable, and safe with any compare the windows hand in: theirs put
// an empty cell before another empty cell both ways round, which a quicksort may run off with.
template <class Compare>
void merge_sort(std::vector<int>& rows, Compare compare) {
    // Bottom-up merge sort. Each pass merges neighbouring runs of width rows into buffer and swaps
    // it in, doubling width until one run covers every row. A right-hand row moves ahead only when
    // compare calls it strictly smaller, so equal rows keep their order. The loop bounds end every
    // pass whatever compare returns.
    std::vector<int> buffer(rows.size());
    for (size_t width = 1; width < rows.size(); width *= 2) {
        for (size_t left = 0; left < rows.size(); left += 2 * width) {
            const size_t mid = std::min(left + width, rows.size());
            const size_t right = std::min(left + 2 * width, rows.size());
            size_t a = left;
            size_t b = mid;
            size_t out = left;
            while (a < mid && b < right)
                buffer[out++] = compare(rows[b], rows[a]) < 0 ? rows[b++] : rows[a++];
            while (a < mid)
                buffer[out++] = rows[a++];
            while (b < right)
                buffer[out++] = rows[b++];
        }
        // Each pass writes every index into buffer, tail runs included, so the swap leaves no
        // stale entries.
        rows.swap(buffer);
    }
}

bool is_number(const t_grid_value& v) {
    // Alternative 2 holds int64_t and alternative 3 holds double; both count as numbers.
    return v.index() == 2 || v.index() == 3;
}

double number_of(const t_grid_value& v) {
    return v.index() == 2 ? static_cast<double>(std::get<int64_t>(v)) : std::get<double>(v);
}

}  // namespace

t_grid::t_grid(QWidget* parent) : QWidget(parent) {
    // A new grid starts with one column at the default width and one row.
    store_.set_columns(1, default_column_width_);
    store_.set_rows(1);
    model_ = new t_grid_model(*this);
    view_ = new t_grid_view(*this);
    header_ = new t_grid_header(*this);
    delegate_ = new t_grid_delegate(*this);
    view_->setHorizontalHeader(header_);
    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->verticalHeader()->setDefaultSectionSize(default_row_height_);
    // Pixel by pixel, so that a column scrolled into view is not left under the fixed columns.
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The overlay takes the finished view, whose left columns it covers.
    fixed_view_ = new t_grid_fixed_columns(*this, *view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    // The handler is copied before it runs, so a handler that reassigns on_click does not destroy
    // the function still running.
    connect(view_, &QAbstractItemView::clicked, this, [this] {
        if (!on_click) return;
        auto handler = on_click;
        handler();
    });
    apply_options();
    refresh_view();
}

t_grid::~t_grid() {
    // The view asks the model for texts while it is torn down; the cells must still be there.
    delete view_;
    view_ = nullptr;
}

QTableView* t_grid::view() const {
    return view_;
}

// ---------------------------------------------------------------------------------------------
// Size

void t_grid::set_column_count(int count) {
    // Negative counts become 0.
    count = std::max(count, 0);
    const int old = column_count();
    if (count == old) return;
    // Inside an update bracket only the store changes. The model learns the new count when
    // end_update calls refresh_view, and apply_column skips columns the model does not know yet.
    if (update_depth_ > 0) {
        store_.set_columns(count, default_column_width_);
        return;
    }
    model_->begin_set_columns(old, count);
    store_.set_columns(count, default_column_width_);
    model_->end_set_columns();
    // Only the added columns need their width and visibility pushed to the header.
    for (int c = old; c < count; ++c)
        apply_column(c);
    // A removed sorted column is forgotten, so a later click on a column there starts ascending.
    if (sorted_column_ >= count) sorted_column_ = -1;
}

void t_grid::set_row_count(int count) {
    count = std::max(count, 0);
    const int old = row_count();
    if (count > old) {
        // Growing adds rows at the end and shrinking cuts from the end; the rows in between keep
        // their contents.
        insert_rows(old, count - old);
    } else if (count < old) {
        delete_rows(count, old - count);
    }
}

void t_grid::insert_rows(int row, int count) {
    // The position is clamped to 0..row_count before the count is checked, so a row beyond the end
    // appends.
    row = std::clamp(row, 0, row_count());
    if (count <= 0) return;
    // Rows before header_rows() are not model rows, and inserting there shifts every model row. A
    // full refresh takes the place of the begin/end bracket, just as it does inside an update
    // bracket.
    if (update_depth_ > 0 || row < header_rows()) {
        store_.insert_rows(row, count);
        refresh_view();
        return;
    }
    model_->begin_insert_rows(row, count);
    store_.insert_rows(row, count);
    model_->end_insert_rows();
    // Without rows_grow, new rows take the view's default section size.
    if (options_.rows_grow) update_row_heights();
}

void t_grid::delete_rows(int row, int count) {
    if (row < 0 || row >= row_count() || count <= 0) return;
    // Trimmed to the rows that exist: deleting 5 rows from row 8 of 10 removes 2.
    count = std::min(count, row_count() - row);
    if (update_depth_ > 0 || row < header_rows()) {
        store_.erase_rows(row, count);
        refresh_view();
        return;
    }
    model_->begin_remove_rows(row, count);
    store_.erase_rows(row, count);
    model_->end_remove_rows();
}

int t_grid::append_row() {
    insert_rows(row_count(), 1);
    return row_count() - 1;
}

void t_grid::set_fixed_rows(int count) {
    count = std::max(count, 0);
    if (count == fixed_rows_) return;
    // refresh_view shows the header only while some rows are fixed, and it rebuilds the model
    // rows.
    fixed_rows_ = count;
    refresh_view();
}

void t_grid::set_fixed_columns(int count) {
    fixed_columns_ = std::max(count, 0);
    // This only repaints and places the overlay again; the model and the rows stay as they are.
    view_->viewport()->update();
    header_->viewport()->update();
    fixed_view_->place();
}

int t_grid::fixed_columns_width() const {
    int width = 0;
    // Hidden columns add nothing. A fixed count larger than the number of columns counts only the
    // columns that exist.
    for (int c = 0; c < std::min(fixed_columns_, column_count()); ++c)
        if (store_.column(c).visible) width += store_.column(c).width;
    return width;
}

// ---------------------------------------------------------------------------------------------
// Values

const t_grid_value& t_grid::cell(int col, int row) const {
    return store_.valid(col, row) ? store_.at(col, row).value : k_no_value;
}

void t_grid::set_cell(int col, int row, const t_grid_value& value) {
    if (!store_.valid(col, row)) return;
    store_.at(col, row).value = value;
    cell_updated(col, row);
}

bool t_grid::cell_has_value(int col, int row) const {
    return cell(col, row).index() != 0;
}

QString t_grid::cell_text(int col, int row) const {
    return grid_value_text(cell(col, row));
}

bool t_grid::cell_to_int(int col, int row, int64_t& out) const {
    const t_grid_value& v = cell(col, row);
    switch (v.index()) {
        case 1: {
            bool ok = false;
            // The text is trimmed and read in base 10. When it does not read, out is left
            // untouched, as it is for an empty cell.
            const qlonglong n = std::get<QString>(v).trimmed().toLongLong(&ok, 10);
            if (ok) out = n;
            return ok;
        }
        case 2:
            out = std::get<int64_t>(v);
            return true;
        case 3: {
            const double d = std::get<double>(v);
            // Infinities, NaN and magnitudes above 9.2e18 (just under the int64_t limit) are
            // refused. Other values are rounded half away from zero: 2.5 gives 3 and -2.5 gives
            // -3.
            if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return false;
            out = std::llround(d);
            return true;
        }
        default:
            return false;
    }
}

bool t_grid::cell_to_double(int col, int row, double& out) const {
    const t_grid_value& v = cell(col, row);
    if (is_number(v)) {
        out = number_of(v);
        return true;
    }
    if (v.index() != 1) return false;
    // Text cells go through text_to_number; empty cells give false and leave out as it was.
    return text_to_number(std::get<QString>(v), out);
}

// ---------------------------------------------------------------------------------------------
// Check boxes and looks

void t_grid::set_column_check_boxes(int col, bool on, bool checked_by_default) {
    if (col < 0 || col >= column_count()) return;
    store_.column(col).check_boxes = on;
    store_.column(col).checked_by_default = checked_by_default;
    // Inside an update bracket, end_update's refresh shows the change instead.
    if (update_depth_ == 0) view_->viewport()->update();
}

void t_grid::set_cell_check_box(int col, int row, bool shown) {
    // own_check_box is a flag on the cell itself, separate from the column's check_boxes setting.
    set_cell_flag(col, row, t_grid_cell::own_check_box, shown);
}

bool t_grid::cell_has_check_box(int col, int row) const {
    return store_.has_check_box(col, row, fixed_rows_);
}

bool t_grid::cell_checked(int col, int row) const {
    return store_.checked(col, row);
}

void t_grid::set_cell_checked(int col, int row, bool checked) {
    if (!store_.valid(col, row)) return;
    store_.at(col, row).check = checked ? t_grid_check::checked : t_grid_check::unchecked;
    cell_updated(col, row);
}

void t_grid::set_cell_color(int col, int row, QRgb t_grid_cell::*member, const QColor& color) {
    if (!store_.valid(col, row)) return;
    // The alpha byte marks a color as set. A valid color is stored with alpha forced to 0xff, so
    // even black (0xff000000) differs from 0, which means no color. cell_color reads alpha 0 back
    // as an invalid QColor.
    store_.at(col, row).*member = color.isValid() ? (color.rgb() | 0xff000000u) : 0;
    cell_updated(col, row);
}

QColor t_grid::cell_color(int col, int row, QRgb t_grid_cell::*member) const {
    if (!store_.valid(col, row) || qAlpha(store_.at(col, row).*member) == 0) return {};
    return QColor::fromRgb(store_.at(col, row).*member);
}

void t_grid::set_cell_flag(int col, int row, uint8_t flag, bool on) {
    if (!store_.valid(col, row)) return;
    uint8_t& flags = store_.at(col, row).flags;
    // Only the given bits change; the cell's other flags stay.
    flags = on ? (flags | flag) : (flags & ~flag);
    cell_updated(col, row);
}

bool t_grid::cell_flag(int col, int row, uint8_t flag) const {
    return store_.valid(col, row) && (store_.at(col, row).flags & flag);
}

void t_grid::set_cell_image(int col, int row, const QPixmap& image) {
    // A null pixmap removes the picture instead of storing an empty one.
    set_cell_picture(col, row, image.isNull() ? nullptr : std::make_shared<t_grid_pixmap_picture>(image));
}

void t_grid::set_cell_picture(int col, int row, std::shared_ptr<const t_grid_picture> picture) {
    if (!store_.valid(col, row)) return;
    store_.at(col, row).picture = std::move(picture);
    cell_updated(col, row);
}

const t_grid_picture* t_grid::cell_picture(int col, int row) const {
    return store_.valid(col, row) ? store_.at(col, row).picture.get() : nullptr;
}

const QPixmap* t_grid::cell_image(int col, int row) const {
    // Only a picture of the pixmap kind, which set_cell_image creates, yields a pixmap. Other
    // kinds give nullptr here, even though cell_picture returns them.
    const auto* held = dynamic_cast<const t_grid_pixmap_picture*>(cell_picture(col, row));
    return held ? &held->pixmap() : nullptr;
}

void t_grid::set_fixed_color(const QColor& color) {
    fixed_color_ = color;
    view_->viewport()->update();
    header_->viewport()->update();
}

void t_grid::set_selection_color(const QColor& color) {
    selection_color_ = color;
    view_->viewport()->update();
}

void t_grid::set_grid_font(const QFont& font) {
    view_->setFont(font);
    header_->setFont(font);
    // The refresh lays the view out again and measures grown row heights in the new font.
    refresh_view();
}

QFont t_grid::grid_font() const {
    return view_->font();
}

void t_grid::set_default_row_height(int height) {
    // At least 1 pixel, matching the minimum section size set in the constructor.
    default_row_height_ = std::max(height, 1);
    view_->verticalHeader()->setDefaultSectionSize(default_row_height_);
    refresh_view();
}

int t_grid::row_height(int row) const {
    if (row < 0 || row >= row_count()) return 0;
    // Header rows are not model rows. Their height is that of the tallest visible content, and
    // never less than the default.
    if (row < header_rows()) {
        int h = default_row_height_;
        for (int c = 0; c < column_count(); ++c)
            if (store_.column(c).visible) h = std::max(h, t_grid_painter::content_height(*this, c, row));
        return h;
    }
    const int model_row = row - header_rows();
    // A row the model does not show yet, such as one inserted inside an update bracket, reports
    // the default height.
    if (model_row >= model_->rowCount()) return default_row_height_;
    return view_->verticalHeader()->sectionSize(model_row);
}

void t_grid::cell_updated(int col, int row) {
    if (update_depth_ > 0) return;
    // Only this row is measured again, and only when rows_grow is on and the row is a model row.
    if (options_.rows_grow && row >= header_rows()) {
        const int model_row = row - header_rows();
        if (model_row < model_->rowCount()) {
            const int h = std::max(default_row_height_, content_height(row));
            if (view_->verticalHeader()->sectionSize(model_row) != h)
                view_->verticalHeader()->resizeSection(model_row, h);
        }
    }
    model_->cell_changed(col, row);
    if (row < header_rows()) view_->doItemsLayout();  // the header's height may follow its texts
}

int t_grid::content_height(int row) const {
    int h = 0;
    // Hidden columns do not count. With no visible column the result is 0, and the callers raise
    // it to the default height.
    for (int c = 0; c < column_count(); ++c)
        if (store_.column(c).visible) h = std::max(h, t_grid_painter::content_height(*this, c, row));
    return h;
}

void t_grid::update_row_heights() {
    if (update_depth_ > 0 || !options_.rows_grow) return;
    QHeaderView* rows = view_->verticalHeader();
    // Visits every model row and every visible column, so the cost grows with the size of the
    // grid.
    for (int r = 0; r < model_->rowCount(); ++r) {
        const int h = std::max(default_row_height_, content_height(r + header_rows()));
        if (rows->sectionSize(r) != h) rows->resizeSection(r, h);
    }
}

// ---------------------------------------------------------------------------------------------
// Columns

void t_grid::apply_column(int col) {
    // Skipped inside an update bracket and for columns the model does not have yet; refresh_view
    // applies all of them later.
    if (update_depth_ > 0 || col < 0 || col >= model_->columnCount()) return;
    const t_grid_column& c = store_.column(col);
    view_->setColumnHidden(col, !c.visible);
    // The section is resized even while it is hidden, so a column shown again gets its stored
    // width.
    if (header_->sectionSize(col) != c.width || header_->isSectionHidden(col))
        header_->resizeSection(col, c.width);
    // Changing a fixed column moves the edge of the overlay.
    if (col < fixed_columns_) fixed_view_->place();
}

void t_grid::apply_all_columns() {
    for (int c = 0; c < column_count(); ++c)
        apply_column(c);
}

int t_grid::column_width(int col) const {
    return col >= 0 && col < column_count() ? store_.column(col).width : 0;
}

int t_grid::given_column_width(int col) const {
    return col >= 0 && col < column_count() ? store_.column(col).given_width : 0;
}

void t_grid::set_column_width(int col, int width) {
    if (col < 0 || col >= column_count()) return;
    t_grid_column& c = store_.column(col);
    // The minimum is applied before the maximum, so a maximum below the minimum wins: width 50
    // with min 40 and max 30 gives 30. A max of 0 means no maximum.
    width = std::max(width, c.min_width);
    if (c.max_width > 0) width = std::min(width, c.max_width);
    // given_width keeps the width that was asked for. widen_to_header may set a wider width, but
    // it measures from this one.
    c.width = c.given_width = std::max(width, 0);
    apply_column(col);
    if (options_.rows_grow) update_row_heights();
}

void t_grid::set_column_min_width(int col, int width) {
    if (col < 0 || col >= column_count()) return;
    store_.column(col).min_width = std::max(width, 0);
    // Widens the column when it is now too narrow; the stored minimum is never negative.
    if (store_.column(col).width < width) set_column_width(col, width);
}

void t_grid::set_column_max_width(int col, int width) {
    if (col < 0 || col >= column_count()) return;
    store_.column(col).max_width = std::max(width, 0);
    // A width of 0 removes the limit and leaves the column as it is.
    if (width > 0 && store_.column(col).width > width) set_column_width(col, width);
}

bool t_grid::column_visible(int col) const {
    return col >= 0 && col < column_count() && store_.column(col).visible;
}

void t_grid::set_column_visible(int col, bool visible) {
    if (col < 0 || col >= column_count()) return;
    store_.column(col).visible = visible;
    apply_column(col);
    if (options_.rows_grow) update_row_heights();
}

bool t_grid::column_sortable(int col) const {
    return col >= 0 && col < column_count() && store_.column(col).sortable;
}

void t_grid::set_column_sortable(int col, bool sortable) {
    if (col >= 0 && col < column_count()) store_.column(col).sortable = sortable;
}

bool t_grid::column_read_only(int col) const {
    return col >= 0 && col < column_count() && store_.column(col).read_only;
}

void t_grid::set_column_read_only(int col, bool read_only) {
    if (col >= 0 && col < column_count()) store_.column(col).read_only = read_only;
}

void t_grid::set_options(const t_grid_options& options) {
    options_ = options;
    apply_options();
    refresh_view();
}

void t_grid::apply_options() {
    // Editing opens on a double click, on the edit key or when the user starts typing.
    view_->setEditTriggers(options_.editing
                               ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed)
                               : QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(options_.row_select ? QAbstractItemView::SelectRows
                                                    : QAbstractItemView::SelectItems);
    // multi_select takes precedence over range_select; with neither set, one item is selected at a
    // time.
    view_->setSelectionMode(options_.multi_select   ? QAbstractItemView::ExtendedSelection
                            : options_.range_select ? QAbstractItemView::ContiguousSelection
                                                    : QAbstractItemView::SingleSelection);
    header_->setSectionResizeMode(options_.column_sizing ? QHeaderView::Interactive : QHeaderView::Fixed);
    view_->verticalHeader()->setSectionResizeMode(options_.row_sizing ? QHeaderView::Interactive
                                                                      : QHeaderView::Fixed);
    view_->setTabKeyNavigation(options_.tab_navigation);
    view_->setWordWrap(options_.word_wrap);
}

// ---------------------------------------------------------------------------------------------
// Selection and focus

t_grid_rect t_grid::selection() const {
    t_grid_rect r;
    const QItemSelection ranges = view_->selectionModel()->selection();
    // With no selection, the current cell alone counts. Without a current cell, the default
    // rectangle is returned.
    if (ranges.isEmpty()) {
        const int col = current_column();
        const int row = current_row();
        if (col < 0 || row < 0) return r;
        return t_grid_rect{col, row, col, row};
    }
    // Returns the bounding box of all ranges. Model rows become grid rows by adding header_rows(),
    // so model rows 0 to 2 under one header row give rows 1 to 3. The box may contain unselected
    // cells that lie between the ranges.
    r = t_grid_rect{INT32_MAX, INT32_MAX, -1, -1};
    for (const QItemSelectionRange& range : ranges) {
        r.left = std::min(r.left, range.left());
        r.right = std::max(r.right, range.right());
        r.top = std::min(r.top, range.top() + header_rows());
        r.bottom = std::max(r.bottom, range.bottom() + header_rows());
    }
    return r;
}

void t_grid::set_selection(const t_grid_rect& rect) {
    const QModelIndex top_left = model_->index_of(rect.left, rect.top);
    const QModelIndex bottom_right = model_->index_of(rect.right, rect.bottom);
    // While this is false, view_current_changed does not consult on_select_cell, so a selection
    // set by code cannot be vetoed.
    user_selecting_ = false;
    // A corner the model cannot index clears the selection.
    if (!top_left.isValid() || !bottom_right.isValid()) {
        view_->selectionModel()->clear();
    } else {
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (options_.row_select) flags |= QItemSelectionModel::Rows;
        // The current cell moves first with NoUpdate, so the move does not disturb the selection
        // that the next call sets.
        view_->selectionModel()->setCurrentIndex(top_left, QItemSelectionModel::NoUpdate);
        view_->selectionModel()->select(QItemSelection(top_left, bottom_right), flags);
    }
    user_selecting_ = true;
}

int t_grid::current_column() const {
    const QModelIndex i = view_->currentIndex();
    return i.isValid() ? i.column() : -1;
}

int t_grid::current_row() const {
    return model_->grid_row(view_->currentIndex());
}

void t_grid::set_current_cell(int col, int row) {
    set_selection(t_grid_rect{col, row, col, row});
}

void t_grid::focus_cell(int col, int row) {
    set_current_cell(col, row);
    view_->setFocus();
    scroll_into_view(col, row);
}

void t_grid::scroll_into_view(int col, int row) {
    QModelIndex i = model_->index_of(col, row);
    // A hidden or unknown column falls back to the current column on the same row, so the view
    // still scrolls to that row.
    if (!i.isValid() || view_->isColumnHidden(col)) i = model_->index_of(current_column(), row);
    if (i.isValid()) view_->scrollTo(i);
}

bool t_grid::cell_at(const QPoint& pos, int& col, int& row) const {
    // The overlay is checked first because it lies over the view's left edge. Then comes the
    // header, where every hit is row 0, and then the viewport.
    if (fixed_view_->isVisible()) {
        const QPoint in_fixed = fixed_view_->mapFrom(this, pos);
        if (fixed_view_->rect().contains(in_fixed)) return fixed_view_->cell_at(in_fixed, col, row);
    }
    if (header_->isVisible()) {
        const QPoint in_header = header_->mapFrom(this, pos);
        if (header_->rect().contains(in_header)) {
            col = header_->logicalIndexAt(in_header.x());
            row = 0;
            return col >= 0;
        }
    }
    const QPoint in_view = view_->viewport()->mapFrom(this, pos);
    if (!view_->viewport()->rect().contains(in_view)) return false;
    return view_->cell_at_viewport(in_view, col, row);
}

bool t_grid::is_editing() const {
    return view_->editing();
}

bool t_grid::commit_editor() {
    return view_->commit_open_editor();
}

void t_grid::view_current_changed(int col, int row, int old_col, int old_row) {
    if (!user_selecting_ || !on_select_cell) return;
    bool can_select = true;
    auto handler = on_select_cell;
    handler(col, row, can_select);
    // A vetoed move is undone once the view has finished the change in progress. set_current_cell
    // goes through set_selection, so the handler is not asked again.
    if (!can_select && old_col >= 0 && old_row >= 0)
        QTimer::singleShot(0, this, [this, old_col, old_row] { set_current_cell(old_col, old_row); });
}

// ---------------------------------------------------------------------------------------------
// Update bracket and view refresh

void t_grid::begin_update() {
    // Brackets nest; only the outermost begin turns painting off.
    if (update_depth_++ == 0) view_->setUpdatesEnabled(false);
}

void t_grid::end_update() {
    // An end without a matching begin is ignored, and only the outermost end refreshes.
    if (update_depth_ == 0 || --update_depth_ > 0) return;
    // Read before refresh_view, because its model reset loses the selection.
    t_grid_rect kept = selection();
    refresh_view();
    // Rows or columns taken away under the selection leave it on the last ones left, so the grid
    // keeps a cell that the keyboard types into.
    const int last_row = row_count() - 1;
    const int last_col = column_count() - 1;
    // Example: when the rows are cut to 5, a kept selection on rows 7 to 9 moves to row 4 alone.
    // The clamp applies only when the selection lay below the header and at least one model row
    // and one column remain.
    if (kept.top >= header_rows() && kept.left >= 0 && last_row >= header_rows() && last_col >= 0) {
        kept.top = std::min(kept.top, last_row);
        kept.bottom = std::min(kept.bottom, last_row);
        kept.left = std::min(kept.left, last_col);
        kept.right = std::min(kept.right, last_col);
    }
    set_selection(kept);
    view_->setUpdatesEnabled(true);
}

void t_grid::refresh_view() {
    if (update_depth_ > 0) return;
    // A reset drops an open editor, and with it the keyboard focus and the move its Tab or Enter
    // was about to make; a handler of the edit that repaints the grid must not do that.
    if (!(is_editing() && model_->repaint_all())) model_->reset_all();
    // The header is shown only while some rows are fixed.
    header_->setVisible(fixed_rows_ > 0);
    apply_all_columns();
    update_row_heights();
    view_->doItemsLayout();
    header_->viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Sorting

int t_grid::default_compare(int col, int row1, int row2) const {
    const t_grid_value& a = cell(col, row1);
    const t_grid_value& b = cell(col, row2);
    // An empty cell sorts before any value, and two empty cells are equal: (a has a value) - (b
    // has a value) gives -1, 0 or 1.
    if (a.index() == 0 || b.index() == 0) return (a.index() != 0) - (b.index() != 0);
    if (is_number(a) && is_number(b)) {
        // Two integers are compared exactly, because values beyond 2^53 would lose precision as
        // doubles.
        if (a.index() == 2 && b.index() == 2) {
            const int64_t x = std::get<int64_t>(a);
            const int64_t y = std::get<int64_t>(b);
            return (x > y) - (x < y);
        }
        const double x = number_of(a);
        const double y = number_of(b);
        return (x > y) - (x < y);
    }
    // Anything else is compared by its displayed text, in the locale's order.
    return QString::localeAwareCompare(cell_text(col, row1), cell_text(col, row2));
}

void t_grid::sort_by_column(int col, bool descending) {
    if (col < 0 || col >= column_count()) return;
    // Fixed rows stay on top. order lists the grid rows from first onward, and the sort reorders
    // only those.
    const int first = std::min(fixed_rows_, row_count());
    std::vector<int> order(static_cast<size_t>(row_count() - first));
    std::iota(order.begin(), order.end(), first);
    // The handler is copied once, so it stays the same for the whole sort.
    const auto handler = on_compare_cells;
    const int sign = descending ? -1 : 1;
    merge_sort(order, [&](int row1, int row2) {
        const int c = handler ? handler(col, row1, row2) : default_compare(col, row1, row2);
        // Each result is reduced to its sign and then flipped when descending, so a handler may
        // return any magnitude.
        return sign * ((c > 0) - (c < 0));
    });
    store_.permute_rows(first, order);
    sorted_column_ = col;
    sorted_descending_ = descending;
    if (update_depth_ == 0) {
        // Only the data changes and the row and column counts stay the same, so a data-changed
        // signal over every cell takes the place of a reset.
        if (model_->rowCount() > 0 && model_->columnCount() > 0)
            emit model_->dataChanged(model_->index(0, 0),
                                     model_->index(model_->rowCount() - 1, model_->columnCount() - 1));
        update_row_heights();
        header_->viewport()->update();
    }
    // The end handler runs even inside an update bracket.
    if (on_end_sort) {
        auto end = on_end_sort;
        end(col);
    }
}

void t_grid::user_sort_click(int col) {
    if (!options_.sort_on_click || !column_sortable(col)) return;
    // A click on the sorted column reverses its direction; any other column starts ascending.
    sort_by_column(col, sorted_column_ == col ? !sorted_descending_ : false);
}

// ---------------------------------------------------------------------------------------------
// What the user does

t_grid_editor t_grid::editor_for(int col, int row) const {
    return on_get_edit_control ? on_get_edit_control(col, row) : t_grid_editor{};
}

bool t_grid::user_edit_cell(int col, int row, const QString& text, bool from_list) {
    // A position outside the store accepts the edit.
    if (!store_.valid(col, row)) return true;
    QString new_text = text;
    // Only a value picked from a list passes through on_edit_control_result, which may rewrite it.
    if (from_list && on_edit_control_result) {
        auto handler = on_edit_control_result;
        handler(col, row, new_text);
    }
    bool allow_exit = true;
    if (on_cell_changed) {
        auto handler = on_cell_changed;
        // The handler gets the old text and the proposed one. If it clears allow_exit, the edit is
        // refused, the cell stays as it was and the method returns false.
        handler(col, row, cell_text(col, row), new_text, allow_exit);
    }
    if (!allow_exit) return false;
    set_cell_text(col, row, new_text);
    return true;
}

bool t_grid::user_resize_column(int col, int width) {
    if (col < 0 || col >= column_count()) return false;
    t_grid_column& c = store_.column(col);
    const int old = c.width;
    const int old_given = c.given_width;
    // A width outside the limits is refused without asking the handler; a max of 0 means no
    // maximum.
    bool allow = width >= c.min_width && (c.max_width <= 0 || width <= c.max_width);
    if (allow) {
        // The handler sees the new width in place: the results grid redraws its patterns at it.
        c.width = c.given_width = width;
        if (on_column_resized) {
            auto handler = on_column_resized;
            handler(col, width, allow);
        }
    }
    // When the handler vetoes, both widths go back to their old values.
    if (!allow) {
        store_.column(col).width = old;
        store_.column(col).given_width = old_given;
    }
    // Applied in both cases, so a refused drag snaps the header back to the stored width.
    apply_column(col);
    if (allow && options_.rows_grow) update_row_heights();
    return allow;
}

void t_grid::user_toggle_check_box(int col, int row) {
    if (!cell_has_check_box(col, row)) return;
    // Check boxes in header rows can be toggled even in read-only columns; read_only applies only
    // to data rows.
    if (row >= fixed_rows_ && column_read_only(col)) return;
    const bool checked = !cell_checked(col, row);
    set_cell_checked(col, row, checked);
    if (on_check_box_changed) {
        auto handler = on_check_box_changed;
        handler(col, row, checked);
    }
}

void t_grid::user_clear_selected_cells() {
    const t_grid_rect r = selection();
    if (r.top < 0) return;
    // When nothing is selected, selection() returned the current cell, and that cell is cleared
    // without the isSelected test.
    const bool nothing_selected = !view_->selectionModel()->hasSelection();
    for (int row = r.top; row <= r.bottom; ++row) {
        for (int col = r.left; col <= r.right; ++col) {
            if (is_fixed(col, row) || !column_visible(col) || column_read_only(col)) continue;
            // The bounding rectangle may contain unselected cells between ranges, so each cell is
            // tested.
            if (!nothing_selected && !view_->selectionModel()->isSelected(model_->index_of(col, row)))
                continue;
            // Empty cells are skipped, so on_cell_cleared runs only for cells that held a value.
            if (!cell_has_value(col, row)) continue;
            clear_cell(col, row);
            if (on_cell_cleared) {
                auto handler = on_cell_cleared;
                handler(col, row);
            }
        }
    }
}

void t_grid::key_pressed(int& key, Qt::KeyboardModifiers modifiers) {
    if (!on_key_down) return;
    auto handler = on_key_down;
    // key is passed by reference, so the handler can change the key the caller goes on to handle.
    handler(key, modifiers);
}

bool t_grid::default_key(int key, Qt::KeyboardModifiers modifiers) {
    // The platform's copy and paste keys: Ctrl+C and Ctrl+Insert, Ctrl+V and Shift+Insert.
    if (options_.copy && is_standard_key(QKeySequence::Copy, key, modifiers)) {
        copy_selection();
        return true;
    }
    if (options_.paste && options_.editing && is_standard_key(QKeySequence::Paste, key, modifiers)) {
        paste_from_clipboard();
        return true;
    }
    // Applies only while no editor is open, so Delete inside an editor acts on the editor's text.
    if (key == Qt::Key_Delete && pressed_alone(modifiers) && options_.clear_on_delete && options_.editing &&
        !is_editing()) {
        user_clear_selected_cells();
        return true;
    }
    return false;
}

int t_grid::text_width(const QString& text) const {
    return QFontMetrics(grid_font()).horizontalAdvance(text);
}

int t_grid::drawn_text_width(const QString& text) const {
    // Rounded up to whole pixels so the text fits.
    return static_cast<int>(std::ceil(t_grid_painter::drawn_width(QFontMetricsF(grid_font()), text)));
}

int t_grid::header_fit_width(int col) const {
    if (col < 0 || col >= column_count()) return 0;
    const t_grid_column& c = store_.column(col);
    // Without fixed rows there is no caption to fit.
    if (fixed_rows_ < 1) return c.width;
    const int needed = t_grid_painter::needed_width(*this, col, 0);
    // Measured from the given width each time, so a shorter caption in another language narrows
    // the column back; the given width itself stays as it was.
    int width = std::max(c.given_width, needed);
    // Example: a given width of 80, a caption needing 120 and a max of 100 give 100.
    if (c.max_width > 0) width = std::min(width, c.max_width);
    return width;
}

void t_grid::widen_to_header(int col) {
    if (fixed_rows_ < 1 || col < 0 || col >= column_count()) return;
    const int width = header_fit_width(col);
    t_grid_column& c = store_.column(col);
    if (width == c.width) return;
    // Only width changes; given_width stays, so a later shorter caption can narrow the column
    // again.
    c.width = width;
    apply_column(col);
    if (options_.rows_grow) update_row_heights();
}
