#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QFont;
class QFontMetricsF;
class QPainter;
class t_grid;

// Drawing of cells, shared by the view, the printout and the bitmap, so that all three show the
// same cell the same way. Coordinates are the grid's screen pixels; printing scales the painter.
class t_grid_painter {
public:
    struct t_state {
        bool colors = true;  // false: black on white (a printout without colours)
        bool selected = false;
        bool current = false;  // the current cell of a focused view
        // Room at the cell's right end that something drawn over it takes (a header's sort
        // arrow): the text ends before it, as before a drop-down cell's arrow.
        int trail = 0;
    };

    static constexpr int check_box_size = 13;
    // What the arrow of a drop-down cell takes at the cell's right end, with the gap before it.
    static constexpr int drop_down_glyph_room = 16;

    // The room after a cell's text: the right margin, or the arrow of a drop-down cell, which the
    // text never runs under.
    static int trail_width(const t_grid& grid, int col, int row);

    static QRect check_box_rect(const QRect& cell);
    static void paint_cell(QPainter& painter, const QRect& cell_rect, const t_grid& grid, int col, int row,
                           const t_state& state);
    // A cell of the header row as the header shows it: the cell, its right and bottom lines and
    // the sort arrow of the sorted column.
    static void paint_header_cell(QPainter& painter, const QRect& rect, const t_grid& grid, int col);
    // Height the cell's content needs at the column's width (texts, picture, check box).
    static int content_height(const t_grid& grid, int col, int row);

    // A cell's text as it is drawn, made once so that the screen, prints and pictures measure the
    // same text they draw: a tab and a lone carriage return are blanks, a carriage return before a
    // line break belongs to the break, U+2028 breaks a line as a line break does, U+009C shows as
    // U+FFFD, and a grid that keeps its texts on one line shows each break as a blank. The value,
    // its copies and files keep the text as it is.
    static QString shown_text(const t_grid& grid, int col, int row);
    // The pixels a piece of shown text takes as drawn, which its room cuts: its advance, or further
    // where a last letter's stroke reaches past it ("y").
    static double drawn_width(const QFontMetricsF& metrics, const QString& piece);
    // The width a cell needs to show its text whole beside what it shows with it: its longest line,
    // or in a wrapping grid its longest word, with the check box, picture and list arrow; without a
    // text, room for the check box and picture.
    static int needed_width(const t_grid& grid, int col, int row);

    // The widths of the columns on paper and in a picture: a shown column as wide as on the screen,
    // or wider where one of its values (its caption too) needs the room, since a cut value there is a
    // wrong length a workshop reads; a hidden column 0. The grid's own widths stay as they are.
    static std::vector<int> output_widths(const t_grid& grid);
    // Draws the given rows (grid indexes) of the columns at the given widths (0: not drawn), top-left
    // at origin, with grid lines; returns the height drawn.
    static int paint_rows(QPainter& painter, const t_grid& grid, const std::vector<int>& widths,
                          const std::vector<int>& rows, QPoint origin, bool colors, bool grid_lines);

    // The grid's font as a pixel size, so that a scaled painter (a printer) draws it at scale.
    static QFont pixel_font(const t_grid& grid);
};
