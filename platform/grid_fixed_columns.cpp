/*
 * Keeps a widget over the left edge of the table view, as tall as the header plus the viewport,
 * and paints the fixed columns' header and cells there itself, using the view's row positions so
 * rows line up with the cells under them. place() sizes and shows it from the grid's fixed width;
 * the event filter calls place() again when the view or header moves, resizes, shows or hides, and
 * repaints the widget whenever either of them repaints. Mouse and context-menu events are
 * rewritten into the coordinates of the header viewport or the view viewport beneath and sent
 * there, so the view's own handling runs, and wheel events go to the view's viewport.
 * mouse_target_ keeps a pressed button's events on one part until no button is held.
 */
#include "platform/grid_fixed_columns.h"

#include "platform/grid.h"
#include "platform/grid_paint.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTableView>

#include <algorithm>

t_grid_fixed_columns::t_grid_fixed_columns(t_grid& grid, QTableView& view)
    : QWidget(&view), grid_(grid), view_(view) {
    setObjectName(QStringLiteral("fixed_columns"));
    // Every pixel is drawn here: what lies under it is never painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);  // the header's border under the pointer shows the resize cursor
    // Stays hidden until place() finds fixed columns and a viewport with room to show them.
    hide();
    // The view's viewport and the header drive both layout and repaints; the header's viewport
    // drives repaints only, since eventFilter skips place() for it.
    for (QWidget* watched : {view_.viewport(), static_cast<QWidget*>(view_.horizontalHeader()),
                             view_.horizontalHeader()->viewport()})
        watched->installEventFilter(this);
}

int t_grid_fixed_columns::header_height() const {
    const QHeaderView* header = view_.horizontalHeader();
    // Zero for a hidden header, so rows start at the widget's top and paintEvent paints no header
    // cells.
    return header->isHidden() ? 0 : header->height();
}

void t_grid_fixed_columns::place() {
    const int width = grid_.fixed_columns_width();
    const QRect cells = view_.viewport()->geometry();
    if (width <= 0 || cells.width() <= 0) {
        hide();
        return;
    }
    // The widget starts header_height above the viewport so it covers the header too: a viewport
    // at y 30 under a 25-pixel header gives top 5, and a viewport bottom of 229 gives a height of
    // 230 - 5 = 225.
    const int top = cells.top() - header_height();
    setGeometry(cells.left(), top, std::min(width, cells.width()), cells.bottom() + 1 - top);
    // Kept above the view's other children, so it is drawn over the viewport and the header.
    raise();
    if (isHidden()) show();
    update();
}

bool t_grid_fixed_columns::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            // Whatever the view or the header repaints may be a fixed cell's value or looks.
            update();
            break;
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched != view_.horizontalHeader()->viewport()) place();
            break;
        default:
            break;
    }
    // The event is never consumed, so the watched widgets still handle and paint it as usual.
    return QWidget::eventFilter(watched, event);
}

void t_grid_fixed_columns::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With WA_OpaquePaintEvent the whole rect must be filled, including space right of the columns
    // and below the last row.
    painter.fillRect(rect(), view_.viewport()->palette().color(QPalette::Base));
    const int top = header_height();
    // Clamped so that a fixed count above the column count paints only columns that exist.
    const int fixed = std::min(grid_.fixed_columns(), grid_.column_count());

    int x = 0;
    // Hidden columns take no width, matching the view's layout, so later fixed columns shift left.
    for (int col = 0; col < fixed && top > 0; ++col) {
        if (!grid_.column_visible(col)) continue;
        t_grid_painter::paint_header_cell(painter, QRect(x, 0, grid_.column_width(col), top), grid_, col);
        x += grid_.column_width(col);
    }

    // The rows as the view lays them out, its grid lines included.
    painter.setClipRect(0, top, width(), height() - top);
    painter.setFont(grid_.grid_font());
    QStyleOption option;
    option.initFrom(&view_);
    const QColor line_color = QColor::fromRgba(
        static_cast<QRgb>(view_.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view_)));
    const int rows = view_.model()->rowCount();
    // rowAt gives -1 when no row lies at the viewport's top, as with an empty model, hence the
    // floor of 0; rowViewportPosition makes vertical scrolling match the view, and rows below the
    // widget end the loop.
    for (int model_row = std::max(view_.rowAt(0), 0); model_row < rows; ++model_row) {
        const int y = top + view_.rowViewportPosition(model_row);
        if (y >= height()) break;
        const int h = view_.rowHeight(model_row);
        // Model rows sit below the grid's header rows: with two header rows, model row 0 is grid
        // row 2.
        const int row = model_row + grid_.header_rows();
        x = 0;
        for (int col = 0; col < fixed; ++col) {
            if (!grid_.column_visible(col)) continue;
            const int w = grid_.column_width(col);
            // The cell is one pixel short on its right and bottom, which the two lines below fill
            // in the style's grid-line color.
            t_grid_painter::paint_cell(painter, QRect(x, y, w - 1, h - 1), grid_, col, row,
                                       t_grid_painter::t_state{});
            painter.setPen(line_color);
            painter.drawLine(x + w - 1, y, x + w - 1, y + h - 1);
            painter.drawLine(x, y + h - 1, x + w - 1, y + h - 1);
            x += w;
        }
    }
}

QWidget* t_grid_fixed_columns::part_at(const QPoint& pos) const {
    return pos.y() < header_height() ? view_.horizontalHeader()->viewport() : view_.viewport();
}

QPoint t_grid_fixed_columns::point_in(const QWidget* part, const QPoint& pos) const {
    // Over the fixed columns a point stands for the fixed cell drawn there, wherever the view has
    // scrolled it; past them (a drag that left this widget) for the view's point beneath.
    const int x = pos.x() < width() ? pos.x() - view_.horizontalHeader()->offset() : pos.x();
    // The view's viewport starts header_height below this widget's top, so only its points lose
    // that height.
    return QPoint(x, part == view_.viewport() ? pos.y() - header_height() : pos.y());
}

bool t_grid_fixed_columns::cell_at(const QPoint& pos, int& col, int& row) const {
    const QWidget* part = part_at(pos);
    const QPoint there = point_in(part, pos);
    // A header point gives row 0 and the header's logical index, which is negative past the last
    // section.
    if (part != view_.viewport()) {
        col = view_.horizontalHeader()->logicalIndexAt(there.x());
        row = 0;
        return col >= 0;
    }
    const QModelIndex index = view_.indexAt(there);
    if (!index.isValid()) return false;
    col = index.column();
    row = index.row() + grid_.header_rows();
    return true;
}

bool t_grid_fixed_columns::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint pos = mouse->position().toPoint();
            // A pressed button's events stay with the part it was pressed in.
            if (event->type() == QEvent::MouseButtonPress || !mouse_target_) mouse_target_ = part_at(pos);
            QWidget* target = mouse_target_;
            // Cleared once no button is held, so the next event picks its part afresh; this event
            // still goes to the saved target.
            if (mouse->buttons() == Qt::NoButton) mouse_target_ = nullptr;
            // A new event built in the target's coordinates, keeping the global position, buttons,
            // modifiers and device.
            QMouseEvent moved(event->type(), point_in(target, pos), mouse->globalPosition(), mouse->button(),
                              mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            QApplication::sendEvent(target, &moved);
            // Copied after the header handled the event, so the resize cursor it sets over a
            // section border shows here.
            if (target == view_.horizontalHeader()->viewport()) {
                setCursor(view_.horizontalHeader()->cursor());
            } else {
                unsetCursor();
            }
            return true;
        }
        case QEvent::ContextMenu: {
            auto* menu = static_cast<QContextMenuEvent*>(event);
            QWidget* target = part_at(menu->pos());
            QContextMenuEvent moved(menu->reason(), point_in(target, menu->pos()), menu->globalPos(),
                                    menu->modifiers());
            QApplication::sendEvent(target, &moved);
            return true;
        }
        case QEvent::Wheel:
            // Passed on unchanged, its position not remapped, so the view scrolls as if the wheel
            // turned over it.
            QApplication::sendEvent(view_.viewport(), event);
            return true;
        default:
            return QWidget::event(event);
    }
}
