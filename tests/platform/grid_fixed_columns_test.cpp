// The fixed columns stay at the left while the other columns scroll: what they show, and the
// mouse and keyboard on and beside them, as the user drives the grid.

#include "platform/grid.h"

#include "tests/platform/grid_test_support.h"
#include "tests/support/png_output.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// A grid far wider than its window: a fixed column of row numbers with check boxes and a header
// check box, then ten columns of 70 pixels.
class grid_fixed_columns : public grid_fixture {
protected:
    void SetUp() override {
        grid_fixture::SetUp();
        grid->set_column_count(11);
        grid->set_row_count(6);
        grid->set_column_width(0, 50);
        for (int c = 1; c < 11; ++c) {
            grid->set_column_width(c, 70);
            grid->set_cell_text(c, 0, QString("Col %1").arg(c));
            for (int r = 1; r < 6; ++r)
                grid->set_cell_text(c, r, QString("%1.%2").arg(c).arg(r));
        }
        grid->set_cell_text(0, 0, "#");
        for (int r = 1; r < 6; ++r)
            grid->set_cell_int(0, r, r);
        grid->set_column_check_boxes(0, true, true);
        grid->set_cell_check_box(0, 0, true);
        grid->set_fixed_color(QColor(200, 220, 255));
        t_grid_options options = grid->options();
        options.tab_navigation = true;
        grid->set_options(options);
        grid->on_check_box_changed = [this](int col, int row, bool checked) {
            toggled.emplace_back(col, row, checked);
        };
        grid->show();
        grid->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        fixed = grid->findChild<QWidget*>("fixed_columns");
        ASSERT_NE(fixed, nullptr);
    }
    QTableView* view() const { return grid->view(); }
    int scrolled() const { return view()->horizontalScrollBar()->value(); }
    // Where a cell lies among the columns that scroll, in the view's viewport.
    QRect cell_rect(int col, int row) const {
        return view()->visualRect(view()->model()->index(row - grid->fixed_rows(), col));
    }
    // The middle of a row's check box in the fixed column, in the fixed columns' own widget.
    QPoint box_in_fixed(int row) const {
        const int header = view()->horizontalHeader()->height();
        const QRect cell = cell_rect(1, row);  // the row's height and place, whatever the scrolling
        return QPoint(10, header + cell.center().y());
    }

    QWidget* fixed = nullptr;
    std::vector<std::tuple<int, int, bool>> toggled;
};

}  // namespace

TEST_F(grid_fixed_columns, tab_to_the_last_column_scrolls_the_others_under_the_fixed_one) {
    grid->focus_cell(1, 2);
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(view(), Qt::Key_Tab);
    ASSERT_EQ(grid->current_column(), 10);
    EXPECT_GT(scrolled(), 0);
    save_png(*grid, "grid_fixed_column_after_tab_to_the_last_column");

    // The fixed column is drawn over the view's left edge, as wide as it is.
    EXPECT_TRUE(fixed->isVisible());
    EXPECT_EQ(fixed->geometry().left(), view()->viewport()->geometry().left());
    EXPECT_EQ(fixed->width(), 50);
    const QImage shown = grid->grab().toImage();
    const QPoint in_grid = fixed->mapTo(grid.get(), QPoint(30, box_in_fixed(2).y()));
    EXPECT_EQ(shown.pixelColor(in_grid), QColor(200, 220, 255)) << "the fixed colour of row 2";
    // The current cell lies wholly beside it.
    EXPECT_GE(cell_rect(10, 2).left(), 50);
    EXPECT_LE(cell_rect(10, 2).right(), view()->viewport()->width());

    // Back to the first scrolling column: it comes out from under the fixed column.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(view(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(grid->current_column(), 1);
    EXPECT_GE(cell_rect(1, 2).left(), 50);

    // Typing still edits the current cell.
    grid->focus_cell(9, 3);
    QTest::keyClick(view(), Qt::Key_7);
    ASSERT_TRUE(grid->is_editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->cell_text(9, 3), "7");
}

TEST_F(grid_fixed_columns, clicks_on_the_fixed_column_reach_its_cells_while_scrolled) {
    grid->focus_cell(10, 1);
    ASSERT_GT(scrolled(), 0);
    QTest::mouseClick(fixed, Qt::LeftButton, {}, box_in_fixed(3));
    const int header = view()->horizontalHeader()->height();
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(10, header / 2));
    ASSERT_EQ(toggled.size(), 2u);
    EXPECT_EQ(toggled[0], std::make_tuple(0, 3, false));
    EXPECT_EQ(toggled[1], std::make_tuple(0, 0, false));
    EXPECT_GT(scrolled(), 0) << "a click on a fixed cell scrolls nothing";

    // Beside the box the header sorts by the fixed column; the grid finds the cell under a point.
    grid->on_check_box_changed = nullptr;
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(40, header / 2));
    EXPECT_EQ(grid->sorted_column(), 0);
    QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(40, header / 2));
    EXPECT_TRUE(grid->sorted_descending());
    EXPECT_EQ(grid->cell_text(0, 1), "5");
    int col = -1;
    int row = -1;
    ASSERT_TRUE(grid->cell_at(fixed->mapTo(grid.get(), box_in_fixed(4)), col, row));
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 4);
}

TEST_F(grid_fixed_columns, follow_the_fixed_count_widths_and_visibility) {
    grid->set_column_width(0, 80);
    EXPECT_EQ(fixed->width(), 80);
    grid->set_fixed_columns(2);
    EXPECT_EQ(fixed->width(), 150);
    grid->set_column_visible(1, false);
    EXPECT_EQ(fixed->width(), 80);
    grid->set_fixed_columns(0);
    EXPECT_FALSE(fixed->isVisible());

    // Without fixed columns the view scrolls as before: the first column goes out of view.
    grid->focus_cell(10, 1);
    EXPECT_LT(cell_rect(0, 1).left(), 0);
}

// The fixed columns repaint with the view, and only then: nothing keeps them painting.
TEST_F(grid_fixed_columns, paint_with_the_view_and_then_rest) {
    struct t_paint_counter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    fixed->installEventFilter(&counter);
    grid->set_cell_checked(0, 2, false);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    counter.paints = 0;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
}
