#include "platform/grid_utilities.h"

#include "foundation/csv.h"
#include "platform/grid.h"
#include "platform/text_bridge.h"

#include <QFile>

#include <algorithm>
#include <vector>

void set_grid_row_enabled(t_grid& grid, int row, bool enabled) {
    if (row < grid.fixed_rows() || row >= grid.row_count()) return;
    const QColor color = enabled ? QColor(0, 0, 0) : QColor(192, 192, 192);
    t_grid_update_bracket bracket(grid);
    for (int col = 0; col < grid.column_count(); ++col)
        grid.set_cell_font_color(col, row, color);
}

void renumber_grid_rows(t_grid& grid, int first_row) {
    first_row = std::max(first_row, grid.fixed_rows());
    if (first_row >= grid.row_count() || grid.column_count() == 0) return;
    int64_t number = 0;
    if (first_row > grid.fixed_rows() && !grid.cell_to_int(0, first_row - 1, number)) number = 0;
    t_grid_update_bracket bracket(grid);
    for (int row = first_row; row < grid.row_count(); ++row)
        grid.set_cell_int(0, row, ++number);
}

void append_grid(t_grid& target, const t_grid& source) {
    if (source.row_count() == 0) return;
    t_grid_update_bracket bracket(target);
    if (target.column_count() < source.column_count()) target.set_column_count(source.column_count());
    const int first = target.row_count();
    target.set_row_count(first + source.row_count());
    for (int col = 0; col < source.column_count(); ++col) {
        if (!source.column_visible(col)) continue;
        for (int row = 0; row < source.row_count(); ++row)
            target.set_cell(col, first + row, source.cell(col, row));
    }
}

namespace {

using t_csv_record = std::vector<QString>;

// The records of a CSV text, those without any text left out. A record ends at a line feed
// outside quotes or at the end of the text.
std::vector<t_csv_record> csv_records(QByteArray bytes, char separator) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // The field reader stops at a zero byte; one inside a file must not end the import there.
    bytes.replace('\0', QByteArray());

    std::vector<t_csv_record> records;
    std::vector<char> field(static_cast<size_t>(bytes.size()) + 1);  // room for the longest field
    t_csv_record record;
    bool has_text = false;
    auto end_record = [&] {
        if (has_text) records.push_back(std::move(record));
        record.clear();
        has_text = false;
    };
    const char* p = bytes.constData();
    int32_t count = 0;
    while (csv_next_field(p, separator, field.data(), field.size(), count)) {
        // Only the file's first bytes are a byte-order mark; a field's leading U+FEFF is its own.
        QString text = xml_safe_text(trimmed_text(utf8_to_qstring(field.data())));
        has_text = has_text || !text.isEmpty();
        record.push_back(std::move(text));
        const char last = p[count - 1];
        p += count;
        if (last == '\n') end_record();
    }
    end_record();
    return records;
}

}  // namespace

bool import_grid_from_csv(t_grid& grid, const QString& path, QChar separator) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    file.close();

    // A separator outside ASCII cannot stand in a byte of UTF-8 text; no field then splits.
    const char sep = separator.unicode() < 0x80 ? static_cast<char>(separator.unicode()) : '\n';
    const std::vector<t_csv_record> records = csv_records(bytes, sep);

    t_grid_update_bracket bracket(grid);
    const int first = grid.fixed_rows();
    int columns = std::max(grid.fixed_columns(), 1);  // column 0 holds the row numbers
    for (const t_csv_record& r : records)
        columns = std::max(columns, static_cast<int>(r.size()) + 1);
    grid.set_row_count(first);
    grid.set_column_count(grid.fixed_columns());
    grid.set_column_count(columns);
    grid.set_row_count(first + static_cast<int>(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        const int row = first + static_cast<int>(i);
        grid.set_cell_int(0, row, row);
        for (size_t k = 0; k < records[i].size(); ++k)
            grid.set_cell_text(static_cast<int>(k) + 1, row, records[i][k]);
    }
    grid.set_fixed_columns(1);
    grid.set_fixed_rows(1);
    return true;
}

bool export_grid_to_csv(const t_grid& grid, const QString& path, QChar separator) {
    return grid.save_to_csv(path.toStdString(), separator).ok;
}
