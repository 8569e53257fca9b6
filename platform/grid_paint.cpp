#include "platform/grid_paint.h"

#include "platform/grid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

QFont cell_font(const QFont& base, const t_grid& grid, int col, int row) {
    const bool bold = grid.cell_bold(col, row);
    const bool italic = grid.cell_italic(col, row);
    if (!bold && !italic) return base;
    QFont f = base;
    if (bold) f.setBold(true);
    if (italic) f.setItalic(true);
    return f;
}

int text_flags(const t_grid& grid) {
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (grid.options().word_wrap) flags |= Qt::TextWordWrap;
    return flags;
}

bool lines_apart(const t_grid& grid) {
    return grid.options().multi_line || grid.options().word_wrap;
}

bool is_line_break(QChar c) {
    return c == u'\n' || c == QChar::LineSeparator;
}

// What the painter's drawText turns into something else than a measure of the text finds. It
// draws a tab as a blank, where a measure takes it to the next tab stop; a carriage return as a
// blank, where a measure takes it as nothing; breaks a line at U+2028; and of a text that U+009C
// divides (into variants for rooms of different widths) shows one part only, which would hide the
// rest of a value: the grid shows it as the mark of a character it cannot show, as the model
// does with the control characters it cannot keep.
bool drawn_otherwise(QChar c) {
    return c == u'\t' || c == u'\r' || is_line_break(c) || c == u'\x9c';
}

QString drawn_form(const QString& text, bool lines_apart) {
    if (std::none_of(text.begin(), text.end(), drawn_otherwise)) return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && is_line_break(text[i + 1])) continue;  // part of the break
        if (is_line_break(c)) {
            shown += lines_apart ? u'\n' : u' ';
        } else if (c == u'\t' || c == u'\r') {
            shown += u' ';
        } else if (c == u'\x9c') {
            shown += QChar(QChar::ReplacementCharacter);
        } else {
            shown += c;
        }
    }
    return shown;
}

// The room a shown text needs to be drawn whole: its longest line or, where the grid wraps, its
// longest word, which the wrap draws whole on a line of its own (it could break some words, after
// a hyphen or between the words of a script without blanks, but a word kept whole reads better).
int text_room(const QString& shown, const QFontMetricsF& metrics, bool wraps) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    double widest = 0;
    for (const QString& piece : wraps ? shown.split(blanks) : shown.split(u'\n'))
        widest = std::max(widest, t_grid_painter::drawn_width(metrics, piece));
    return static_cast<int>(std::ceil(widest));
}

// The shown text as it is drawn in a room of the given width: a line too wide for it (in a
// wrapping grid, a word longer than the room, which the wrap cannot break) ends in "…" where the
// room ends, as Qt's own item views show it, so that a value never shows cut off at a digit. A
// room text_room gives (a print's or a picture's, whose columns are widened to their values) draws
// the text as given; a text that fits is returned as given too.
QString fitted_text(const QString& text, const QFont& font, int room, bool wraps) {
    const QFontMetricsF metrics(font);
    QStringList lines;
    bool cut = false;
    auto fit = [&](const QString& line) {
        const QString elided = metrics.elidedText(line, Qt::ElideRight, room);
        cut = cut || elided != line;
        lines << elided;
    };
    for (const QString& line : text.split(u'\n')) {
        if (!wraps) {
            fit(line);
            continue;
        }
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine wrapped = layout.createLine(); wrapped.isValid(); wrapped = layout.createLine()) {
            wrapped.setLineWidth(room);
            // The blank where the line breaks is no part of it.
            QString piece = line.mid(wrapped.textStart(), wrapped.textLength());
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            if (wrapped.naturalTextWidth() > room) {
                fit(piece);  // a word the wrap could not break
            } else {
                lines << piece;
            }
        }
        layout.endLayout();
    }
    return cut ? lines.join(u'\n') : text;
}

// The room in front of a cell's text: the margin, the check box and the picture.
int lead_width(const t_grid& grid, int col, int row) {
    int lead = t_grid::cell_margin_left;
    if (grid.cell_has_check_box(col, row))
        lead += t_grid_painter::check_box_size + t_grid::cell_margin_left + 1;
    if (const t_grid_picture* picture = grid.cell_picture(col, row))
        lead += picture->size().width() + t_grid::cell_margin_left;
    return lead;
}

void paint_check_box(QPainter& painter, const QRect& box, bool checked) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (checked) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::black, 2));
        const QPolygon tick{QPoint(box.left() + 3, box.top() + 6), QPoint(box.left() + 5, box.top() + 9),
                            QPoint(box.left() + 10, box.top() + 3)};
        painter.drawPolyline(tick);
    }
    painter.restore();
}

constexpr int glyph_width = 8;
constexpr int glyph_right_gap = 3;
static_assert(t_grid_painter::drop_down_glyph_room >=
                  glyph_width + glyph_right_gap + t_grid::cell_margin_right,
              "a cell's text and its arrow as far apart as the text and a cell's end");

void paint_drop_down_glyph(QPainter& painter, const QRect& cell) {
    const int w = glyph_width;
    const int x = cell.right() - w - glyph_right_gap;
    const int y = cell.center().y() - 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawPolygon(QPolygon{QPoint(x, y), QPoint(x + w, y), QPoint(x + w / 2, y + w / 2)});
    painter.restore();
}

}  // namespace

int t_grid_painter::trail_width(const t_grid& grid, int col, int row) {
    return grid.cell_has_drop_down_glyph(col, row) ? drop_down_glyph_room : t_grid::cell_margin_right;
}

QFont t_grid_painter::pixel_font(const t_grid& grid) {
    QFont f = grid.grid_font();
    if (f.pixelSize() <= 0) f.setPixelSize(QFontInfo(f).pixelSize());
    return f;
}

QRect t_grid_painter::check_box_rect(const QRect& cell) {
    const int y = cell.top() + (cell.height() - check_box_size) / 2;
    return QRect(cell.left() + t_grid::cell_margin_left + 1, y, check_box_size, check_box_size);
}

void t_grid_painter::paint_cell(QPainter& painter, const QRect& r, const t_grid& grid, int col, int row,
                                const t_state& state) {
    const bool fixed = grid.is_fixed(col, row);
    QColor back = Qt::white;
    QColor fore = Qt::black;
    if (state.colors) {
        if (fixed) back = grid.fixed_color();
        const QColor own_back = grid.cell_back_color(col, row);
        if (own_back.isValid()) back = own_back;
        if (state.selected) back = grid.selection_color_;
        const QColor own_fore = grid.cell_font_color(col, row);
        if (own_fore.isValid()) fore = own_fore;
    }
    painter.fillRect(r, back);

    int x = r.left() + t_grid::cell_margin_left;
    if (grid.cell_has_check_box(col, row)) {
        const QRect box = check_box_rect(r);
        paint_check_box(painter, box, grid.cell_checked(col, row));
        x = box.right() + 1 + t_grid::cell_margin_left;
    }
    painter.save();
    painter.setClipRect(r);
    if (const t_grid_picture* picture = grid.cell_picture(col, row)) {
        const QSize size = picture->size();
        const int y = r.top() + std::max((r.height() - size.height()) / 2, 0);
        picture->paint(painter, QPoint(x, y));
        x += size.width() + t_grid::cell_margin_left;
    }
    const QString text = shown_text(grid, col, row);
    if (!text.isEmpty()) {
        painter.setFont(cell_font(painter.font(), grid, col, row));
        painter.setPen(fore);
        const int trail = std::max(trail_width(grid, col, row), state.trail);
        const QRect text_rect(x, r.top() + 1, r.right() - trail - x + 1, r.height() - 2);
        painter.drawText(text_rect, text_flags(grid),
                         fitted_text(text, painter.font(), text_rect.width(), grid.options().word_wrap));
    }
    painter.restore();
    if (grid.cell_has_drop_down_glyph(col, row)) paint_drop_down_glyph(painter, r);
    if (state.current) {
        painter.save();
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

void t_grid_painter::paint_header_cell(QPainter& painter, const QRect& rect, const t_grid& grid, int col) {
    painter.save();
    painter.setFont(grid.grid_font());
    const bool sorted = grid.options().sort_indicator && grid.sorted_column() == col;
    constexpr int w = 7;  // the sort arrow's width
    constexpr int arrow_gap = 4;
    t_state state;
    // The caption ends before the arrow, cut with its mark where it would run under it.
    if (sorted) state.trail = w + arrow_gap + glyph_right_gap;
    paint_cell(painter, rect, grid, col, 0, state);
    painter.setPen(QColor(0xa0, 0xa0, 0xa0));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (sorted) {
        const int x = rect.right() - w - arrow_gap;
        const int y = rect.center().y();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x50, 0x50, 0x50));
        if (grid.sorted_descending()) {
            painter.drawPolygon(QPolygon{QPoint(x, y - 2), QPoint(x + w, y - 2), QPoint(x + w / 2, y + 2)});
        } else {
            painter.drawPolygon(QPolygon{QPoint(x, y + 2), QPoint(x + w, y + 2), QPoint(x + w / 2, y - 2)});
        }
    }
    painter.restore();
}

int t_grid_painter::content_height(const t_grid& grid, int col, int row) {
    int h = 0;
    if (grid.cell_has_check_box(col, row)) h = check_box_size + 4;
    if (const t_grid_picture* picture = grid.cell_picture(col, row))
        h = std::max(h, picture->size().height() + 2);
    const QString text = shown_text(grid, col, row);
    if (!text.isEmpty()) {
        const QFontMetrics fm(cell_font(grid.grid_font(), grid, col, row));
        const int used = lead_width(grid, col, row) + trail_width(grid, col, row);
        const int width = std::max(grid.column_width(col) - used, 1);
        const QRect bounds = fm.boundingRect(QRect(0, 0, width, 100000), text_flags(grid), text);
        h = std::max(h, bounds.height() + 4);
    }
    return h;
}

QString t_grid_painter::shown_text(const t_grid& grid, int col, int row) {
    return drawn_form(grid.cell_text(col, row), lines_apart(grid));
}

double t_grid_painter::drawn_width(const QFontMetricsF& metrics, const QString& piece) {
    return std::max(metrics.horizontalAdvance(piece), metrics.boundingRect(piece).right());
}

namespace {

// A cell's needed width, measured on the font its text is drawn with.
int needed_width_in(const t_grid& grid, int col, int row, const QFontMetricsF& metrics) {
    const int lead = lead_width(grid, col, row);
    const QString text = t_grid_painter::shown_text(grid, col, row);
    if (text.isEmpty()) return lead - t_grid::cell_margin_left;
    return lead + text_room(text, metrics, grid.options().word_wrap) +
           t_grid_painter::trail_width(grid, col, row);
}

}  // namespace

int t_grid_painter::needed_width(const t_grid& grid, int col, int row) {
    return needed_width_in(grid, col, row, QFontMetricsF(cell_font(grid.grid_font(), grid, col, row)));
}

std::vector<int> t_grid_painter::output_widths(const t_grid& grid) {
    // Measured on the font the rows are drawn with; the variants a cell may ask for, made once.
    const QFont base = pixel_font(grid);
    std::vector<QFontMetricsF> metrics;
    for (int style = 0; style < 4; ++style) {
        QFont f = base;
        if (style & 1) f.setBold(true);
        if (style & 2) f.setItalic(true);
        metrics.emplace_back(f);
    }
    std::vector<int> widths(static_cast<size_t>(grid.column_count()), 0);
    for (int c = 0; c < grid.column_count(); ++c) {
        if (!grid.column_visible(c)) continue;
        int widest = grid.column_width(c);
        for (int r = 0; r < grid.row_count(); ++r) {
            const size_t style = (grid.cell_bold(c, r) ? 1 : 0) | (grid.cell_italic(c, r) ? 2 : 0);
            widest = std::max(widest, needed_width_in(grid, c, r, metrics[style]));
        }
        widths[static_cast<size_t>(c)] = widest;
    }
    return widths;
}

int t_grid_painter::paint_rows(QPainter& painter, const t_grid& grid, const std::vector<int>& widths,
                               const std::vector<int>& rows, QPoint origin, bool colors, bool grid_lines) {
    painter.save();
    painter.setFont(pixel_font(grid));
    const int width = std::accumulate(widths.begin(), widths.end(), 0);
    int y = origin.y();
    for (int row : rows) {
        const int h = grid.row_height(row);
        int x = origin.x();
        for (size_t c = 0; c < widths.size(); ++c) {
            if (widths[c] <= 0) continue;
            paint_cell(painter, QRect(x, y, widths[c], h), grid, static_cast<int>(c), row,
                       t_state{colors, false, false});
            x += widths[c];
        }
        y += h;
    }
    if (grid_lines && !rows.empty()) {
        painter.setPen(QPen(colors ? QColor(0xa0, 0xa0, 0xa0) : QColor(Qt::black), 0));
        int x = origin.x();
        painter.drawLine(x, origin.y(), x, y);
        for (int w : widths) {
            if (w <= 0) continue;
            x += w;
            painter.drawLine(x, origin.y(), x, y);
        }
        int line_y = origin.y();
        painter.drawLine(origin.x(), line_y, origin.x() + width, line_y);
        for (int row : rows) {
            line_y += grid.row_height(row);
            painter.drawLine(origin.x(), line_y, origin.x() + width, line_y);
        }
    }
    painter.restore();
    return y - origin.y();
}
