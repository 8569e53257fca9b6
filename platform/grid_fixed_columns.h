#pragma once

#include <QWidget>

class QTableView;
class t_grid;

// The grid's fixed columns, drawn over the left of its view so that they stay in place while the
// other columns scroll under them (a table view scrolls all its columns alike). It draws the fixed
// cells, header included, and hands the mouse to the view and the header at the places where
// those cells lie in them: check boxes, clicks, sorting, resizing and menus go through the view's
// own handling, as when nothing is scrolled.
class t_grid_fixed_columns final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_grid_fixed_columns)

public:
    t_grid_fixed_columns(t_grid& grid, QTableView& view);

    // Follows the fixed columns' widths and the view's layout; hidden without fixed columns.
    void place();
    // Grid coordinates of the cell at a point of this widget; false outside the cells.
    bool cell_at(const QPoint& pos, int& col, int& row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int header_height() const;
    // The viewport of the header or of the view that a point of this widget belongs to, and where
    // the point lies in it.
    QWidget* part_at(const QPoint& pos) const;
    QPoint point_in(const QWidget* part, const QPoint& pos) const;

    t_grid& grid_;
    QTableView& view_;
    QWidget* mouse_target_ = nullptr;  // where a pressed button's events go until it is released
};
