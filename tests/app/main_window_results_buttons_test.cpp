// The results page's copy of a pattern's drawing, from the menu the results grid pops up.

#include "tests/app/main_window_fixture.h"

#include "platform/clipboard.h"
#include "platform/grid.h"

#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

class results_copy : public main_window_fixture {
protected:
    // A point of the grid over the cell, in the grid's coordinates.
    static QPoint point_over(const t_grid& grid, int col, int row) {
        for (int y = 0; y < grid.height(); y += 3)
            for (int x = 0; x < grid.width(); x += 3) {
                int c = -1, r = -1;
                if (grid.cell_at(QPoint(x, y), c, r) && c == col && r == row) return QPoint(x, y);
            }
        ADD_FAILURE() << "no point over cell " << col << ", " << row;
        return QPoint();
    }
    // The menu popped up where the user right-clicked, then its Copy item clicked.
    void copy_at(Tf_main_window& w, const QPoint& in_grid) {
        w.results_1d_pm->popup(w.g_results_1d->mapToGlobal(in_grid));
        settle();
        ASSERT_TRUE(w.results_1d_pm->isVisible());
        QTest::mouseClick(w.results_1d_pm, Qt::LeftButton, {},
                          w.results_1d_pm->actionGeometry(w.results_1d_copy_mi).center());
        settle();
    }
    static QPixmap drawing(const QColor& color) {
        QPixmap pixmap(120, 16);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        painter.fillRect(10, 2, 60, 12, color);
        return pixmap;
    }
};

TEST_F(results_copy, the_drawing_of_the_row_clicked_goes_to_the_clipboard) {
    Tf_main_window& w = show();
    t_grid& grid = *w.g_results_1d;
    const int pieces = settings.interface_layout.columns.results_1d.pieces.index;
    ASSERT_GE(pieces, 0);
    const int first = grid.fixed_rows();
    grid.set_row_count(first + 2);
    grid.set_cell_image(pieces, first, drawing(Qt::red));
    grid.set_cell_image(pieces, first + 1, drawing(Qt::blue));
    settle();

    struct t_case {
        const char* what;
        int col;  // where the click was
        int row;
        QColor copied;  // invalid: nothing copied
    };
    const int other_column = settings.interface_layout.columns.results_1d.length.index;
    const t_case cases[] = {
        {"the second drawing", pieces, first + 1, Qt::blue},
        {"another cell of the first row", other_column, first, Qt::red},
        {"the header row", pieces, 0, QColor()},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        set_clipboard_text("before");
        copy_at(w, point_over(grid, c.col, c.row));
        if (!c.copied.isValid()) {
            EXPECT_EQ(clipboard_text(), "before");
            continue;
        }
        const QImage copied = clipboard_image();
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  drawing(c.copied).toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Patterns shown as text: the pattern's line.
    grid.clear_cell_image(pieces, first);
    grid.set_cell_text(pieces, first, "3 x 1200 | 2800");
    copy_at(w, point_over(grid, pieces, first));
    EXPECT_EQ(clipboard_text(), "3 x 1200 | 2800");
}

}  // namespace
