#pragma once

// What a grid draws in one of its cells, read from a recording of its painting
// (tests/support/drawn_texts.h): the lines of text, each checked to lie inside the cell and clear
// of what else the cell shows.

#include "platform/grid.h"
#include "platform/grid_paint.h"
#include "tests/support/drawn_texts.h"

#include <QHeaderView>
#include <QRect>
#include <QStringList>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

// A cell's place in the grid widget's pixels; the first fixed row is the header's.
inline QRect grid_cell_rect(const t_grid& grid, int col, int row) {
    QTableView* view = grid.view();
    if (row == 0) {
        QHeaderView* header = view->horizontalHeader();
        const QPoint at = header->viewport()->mapTo(&grid, QPoint(header->sectionViewportPosition(col), 0));
        return QRect(at, QSize(header->sectionSize(col), header->height()));
    }
    const QRect in_view = view->visualRect(view->model()->index(row - grid.fixed_rows(), col));
    return in_view.translated(view->viewport()->mapTo(&grid, QPoint(0, 0)));
}

// The grid as its picture and its print draw it: every row, each column as wide as its values
// need, from the top-left corner.
struct t_grid_picture_drawing {
    t_drawing drawing;
    std::vector<int> widths;  // of the columns, 0 where hidden
};

inline t_grid_picture_drawing picture_drawing_of(const t_grid& grid) {
    t_grid_picture_drawing picture;
    picture.widths = t_grid_painter::output_widths(grid);
    std::vector<int> rows;
    int height = 1;
    for (int row = 0; row < grid.row_count(); ++row) {
        rows.push_back(row);
        height += grid.row_height(row);
    }
    const int width = std::accumulate(picture.widths.begin(), picture.widths.end(), 1);
    picture.drawing = drawing_by(QSize(width, height), [&](QPainter& painter) {
        t_grid_painter::paint_rows(painter, grid, picture.widths, rows, QPoint(0, 0), true, true);
    });
    return picture;
}

inline QRect picture_cell_rect(const t_grid& grid, const std::vector<int>& widths, int col, int row) {
    int top = 0;
    for (int r = 0; r < row; ++r)
        top += grid.row_height(r);
    const int left = std::accumulate(widths.begin(), widths.begin() + col, 0);
    return QRect(left, top, widths[static_cast<size_t>(col)], grid.row_height(row));
}

// The lines drawn in a cell, top to bottom, each in reading order. A run of text that reaches out
// of the cell (where the cell's edge cuts it) or under the cell's check box, picture or arrow
// fails the test.
inline QStringList drawn_lines(const t_drawing& drawing, const QRect& cell, bool right_to_left = false) {
    std::map<int, std::vector<t_drawn_text>> by_line;
    for (const t_drawn_text& run : drawing.texts) {
        if (!cell.contains(run.rect.center().toPoint())) continue;
        const std::string text = run.text.toStdString();
        EXPECT_GE(run.rect.left(), cell.left()) << '"' << text << "\" starts before its cell";
        EXPECT_LE(run.rect.right(), cell.right() + 1) << '"' << text << "\" reaches past its cell";
        for (const QRectF& mark : drawing.marks) {
            // What the cell shows lies inside it; a frame around the whole cell (the current
            // cell's) is no neighbour of its text.
            if (!QRectF(cell).adjusted(-1, -1, 1, 1).contains(mark) || mark.width() >= cell.width() - 2)
                continue;
            EXPECT_FALSE(mark.intersects(run.rect)) << '"' << text << "\" runs under what its cell shows";
        }
        by_line[qRound(run.rect.top())].push_back(run);
    }
    QStringList lines;
    for (auto& [top, runs] : by_line) {
        std::sort(runs.begin(), runs.end(), [right_to_left](const t_drawn_text& a, const t_drawn_text& b) {
            return right_to_left ? a.rect.left() > b.rect.left() : a.rect.left() < b.rect.left();
        });
        QString line;
        for (const t_drawn_text& run : runs)
            line += run.text;
        lines << line;
    }
    return lines;
}

// How a line of a value shows: whole, cut with a mark (its start, if any room is left, then "…"),
// or otherwise (cut without a mark, or another text).
enum class t_shown { whole, marked, wrong };

inline std::ostream& operator<<(std::ostream& out, t_shown shown) {
    return out << (shown == t_shown::whole ? "whole" : shown == t_shown::marked ? "marked" : "wrong");
}

inline t_shown shown_as(QString drawn, const QString& value) {
    if (drawn == value) return t_shown::whole;
    const QChar ellipsis(0x2026);
    if (!drawn.endsWith(ellipsis)) return t_shown::wrong;
    // The joiner keeps the form a joining letter (Arabic) takes before the mark.
    QString kept = drawn.chopped(1);
    if (kept.endsWith(QChar(0x200d))) kept.chop(1);
    return kept.size() < value.size() && value.startsWith(kept) ? t_shown::marked : t_shown::wrong;
}

// Every value the grid's view and header show, each line of it whole or cut with a mark; gives how
// many lines were cut. The fixed columns are left out: their own widget draws them over the view.
inline int expect_values_whole_or_marked(t_grid& grid) {
    const t_drawing drawing = drawing_of(grid);
    const QTableView* view = grid.view();
    const QWidget* header = view->horizontalHeader()->viewport();
    const QRect header_area(header->mapTo(&grid, QPoint(0, 0)), header->size());
    const QRect rows_area(view->viewport()->mapTo(&grid, QPoint(0, 0)), view->viewport()->size());
    int marked = 0;
    for (int col = grid.fixed_columns(); col < grid.column_count(); ++col) {
        if (!grid.column_visible(col)) continue;
        for (int row = grid.fixed_rows() > 0 ? 0 : 1; row < grid.row_count(); ++row) {
            const QRect cell = grid_cell_rect(grid, col, row);
            if (!cell.intersects(row == 0 ? header_area : rows_area)) continue;  // not drawn
            SCOPED_TRACE("column " + std::to_string(col) + ", row " + std::to_string(row));
            const QString value = t_grid_painter::shown_text(grid, col, row);
            const QStringList values = value.isEmpty() ? QStringList() : value.split(QLatin1Char('\n'));
            const QStringList lines = drawn_lines(drawing, cell);
            EXPECT_EQ(lines.size(), values.size()) << lines.join(QLatin1Char('|')).toStdString();
            for (qsizetype i = 0; i < std::min(lines.size(), values.size()); ++i) {
                const t_shown shown = shown_as(lines[i], values[i]);
                EXPECT_NE(shown, t_shown::wrong)
                    << '"' << lines[i].toStdString() << "\" for \"" << values[i].toStdString() << '"';
                if (shown == t_shown::marked) ++marked;
            }
        }
    }
    return marked;
}
