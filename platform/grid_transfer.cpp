// The grid's exchange with the outside: clipboard text, CSV, a picture and the printer.

#include "platform/clipboard.h"
#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/grid_paint.h"
#include "platform/grid_print.h"
#include "platform/grid_view.h"
#include "platform/text_bridge.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

// A field holding the separator, a quote, a carriage return or a line feed is quoted with its
// quotes doubled: a"b becomes "a""b".
QString csv_field(QString text, QChar separator) {
    if (text.isEmpty()) return text;
    if (text.contains(separator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r')) ||
        text.contains(QLatin1Char('\n'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

}  // namespace

QString t_grid::selection_as_text() const {
    const t_grid_rect r = selection();
    // A negative top means no selection, giving an empty text.
    if (r.top < 0) return {};
    QStringList lines;
    for (int row = r.top; row <= r.bottom; ++row) {
        QStringList fields;
        for (int col = r.left; col <= r.right; ++col)
            if (column_visible(col)) fields << cell_text(col, row);
        // Hidden columns are left out; lines join with line feeds, with none after the last.
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void t_grid::copy_selection() const {
    set_clipboard_text(selection_as_text());
}

int t_grid::paste_from_clipboard() {
    return paste_text(clipboard_text());
}

int t_grid::paste_text(const QString& text) {
    // A carriage return before each line feed is cut per line below, so both line endings paste
    // alike.
    QStringList lines = xml_safe_text(text).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the closing line break
    if (lines.isEmpty()) return 0;
    int pasted = 0;
    // Pasting starts at the current cell but never inside the fixed columns or rows.
    const int first_col = std::max(current_column(), fixed_columns_);
    const int first_row = std::max(current_row(), fixed_rows_);
    {
        t_grid_update_bracket bracket(*this);
        for (int i = 0; i < lines.size(); ++i) {
            const int row = first_row + i;
            // Past the last row, a row is added per line when the options allow; otherwise the
            // paste stops and the count covers only the rows pasted.
            if (row >= row_count()) {
                if (!options_.add_rows_on_paste) break;
                set_row_count(row + 1);
            }
            ++pasted;
            QString line = lines[i];
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            int col = first_col;
            for (const QString& field : line.split(QLatin1Char('\t'))) {
                // A hidden column is skipped without using up a field; a read-only column uses up
                // its field but keeps its value.
                while (col < column_count() && !column_visible(col))
                    ++col;
                if (col >= column_count()) break;
                if (!column_read_only(col)) set_cell_text(col, row, field);
                ++col;
            }
            if (on_paste_plain_text) {
                // The handler is copied so the call stays valid if it replaces
                // on_paste_plain_text; it runs once per row, after the row's cells.
                auto handler = on_paste_plain_text;
                handler(row);
            }
        }
    }
    // Counts the lines that got a row, also those whose fields all fell past the last column.
    return pasted;
}

QByteArray t_grid::csv_bytes(QChar separator) const {
    // The file starts with the UTF-8 byte order mark.
    QByteArray out("\xEF\xBB\xBF");
    auto write_row = [&](int row, bool check_boxes_as_digits) {
        QStringList fields;
        for (int col = 0; col < column_count(); ++col) {
            if (!column_visible(col)) continue;
            // A data-row check box without a value is written as 1 or 0; a value, when present, is
            // written instead.
            if (check_boxes_as_digits && cell_has_check_box(col, row) && !cell_has_value(col, row)) {
                fields << (cell_checked(col, row) ? QStringLiteral("1") : QStringLiteral("0"));
            } else {
                fields << csv_field(cell_text(col, row), separator);
            }
        }
        out += fields.join(separator).toUtf8();
        // Every row ends with a carriage return and line feed, the last one too.
        out += "\r\n";
    };
    const int fixed = std::min(fixed_rows_, row_count());
    // A fixed row is written only when some visible cell of it has text, so an empty header row
    // leaves no blank record.
    for (int row = 0; row < fixed; ++row) {
        bool has_text = false;
        for (int col = 0; col < column_count() && !has_text; ++col)
            has_text = column_visible(col) && !cell_text(col, row).isEmpty();
        if (has_text) write_row(row, false);
    }
    for (int row = fixed; row < row_count(); ++row)
        write_row(row, true);
    return out;
}

t_write_result t_grid::save_to_csv(const std::string& path, QChar separator) const {
    const QByteArray bytes = csv_bytes(separator);
    return write_file_atomically(path,
                                 std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QImage t_grid::to_image() const {
    std::vector<int> rows(static_cast<size_t>(row_count()));
    std::iota(rows.begin(), rows.end(), 0);
    const std::vector<int> widths = t_grid_painter::output_widths(*this);
    // The picture holds one pixel past the last column and the last row.
    const int width = std::accumulate(widths.begin(), widths.end(), 0) + 1;
    // The height is summed as a 64-bit number so that many rows cannot overflow it before the size
    // test.
    int64_t height = 1;
    for (int row : rows)
        height += row_height(row);
    // A picture larger than this would not load anywhere; the caller reports the failure.
    if (width <= 1 || height <= 1 || static_cast<int64_t>(width) * height > (int64_t{1} << 28)) return {};
    QImage image(width, static_cast<int>(height), QImage::Format_RGB32);
    // A picture that cannot be allocated is returned null.
    if (image.isNull()) return image;
    // The picture is filled white before painting, in colour and with grid lines.
    image.fill(Qt::white);
    QPainter painter(&image);
    t_grid_painter::paint_rows(painter, *this, widths, rows, QPoint(0, 0), true, true);
    return image;
}

t_write_result t_grid::save_to_bitmap(const std::string& path) const {
    const QImage image = to_image();
    if (image.isNull()) {
        t_write_result failed;
        failed.reason = "the grid is empty or too large for a picture";
        return failed;
    }
    // The picture is encoded in memory so the whole file reaches write_file_atomically in one
    // piece.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) {
        t_write_result failed;
        failed.reason = "cannot encode the picture";
        return failed;
    }
    const QByteArray& bytes = buffer.data();
    return write_file_atomically(path,
                                 std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool t_grid::print(QPrinter& printer) const {
    // A one-grid job with the grid's own options and no gap; the result is false when the printer
    // could not be opened or the document could not be ended.
    t_grid_print_job job(printer, print_options_);
    job.add(*this, 0.0);
    return job.finish();
}
