// The mapping of an imported table's columns onto the fields of parts and stock: the field names
// the import window offers, the header row it opens with, and what the user's headers mean.

#include "app/list_files.h"

#include "app/item_grid.h"
#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "model/parts.h"
#include "model/stock.h"
#include "platform/busy_cursor.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/grid_utilities.h"
#include "platform/locale_separators.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/column_sets.h"
#include "settings/columns_settings.h"
#include "texts/text_slots.h"
#include "windows/import_data_window.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// A field the import can fill: kind is the number the settings remember for a column, numbered as
// the comment on t_list_kind gives it.
struct t_import_field {
    int32_t kind;
    const char* name;  // a text slot, read when asked: the names follow the language
};

// In the order the window offers them.
const t_import_field parts_offered[] = {{1, txt_length},   {2, txt_quantity}, {3, txt_height},
                                        {4, txt_material}, {5, txt_label},    {6, txt_angle_1},
                                        {7, txt_angle_2},  {8, txt_customer}};
// Label is offered before Price, yet price keeps kind 5 and label kind 6. The order here is only
// what the window shows; a field is always found by its kind, never by its place in this list.
const t_import_field stock_offered[] = {{1, txt_length},   {2, txt_quantity}, {3, txt_height},
                                        {4, txt_material}, {6, txt_label},    {5, txt_price},
                                        {7, txt_priority}};
// In the order a header is matched, should two names read the same in some language.
const int32_t parts_match_order[] = {1, 3, 2, 4, 5, 8, 6, 7};
// Kind 3 is tried before kind 2. If height and quantity read alike in some language, a header with
// that text becomes height.
const int32_t stock_match_order[] = {1, 3, 2, 4, 5, 6, 7};

// A linear search by kind. A kind no field has (0 for the row numbers, -1 for none, or any other
// number) gives the empty text, which is how a column without a field gets a blank header.
template <std::size_t N>
QString caption_of(const t_import_field (&fields)[N], int32_t kind) {
    for (const auto& field : fields)
        if (field.kind == kind) return utf8_to_qstring(field.name);
    return QString();
}

// Turns a header text back into a kind by comparing it with each field name in the current
// language, in match order. The first match wins, and a text that matches no name gives -1.
template <std::size_t N, std::size_t M>
int32_t kind_of(const t_import_field (&fields)[N], const int32_t (&match_order)[M], const QString& header) {
    // An empty header names no field: -1 before any name is compared.
    if (header.isEmpty()) return -1;
    for (const int32_t kind : match_order)
        if (caption_of(fields, kind) == header) return kind;
    return -1;
}

// The last column of a kind, -1 when none has it.
int column_of(const std::vector<int32_t>& order, int32_t kind) {
    // Walks from the last column down to column 1; the test runs before the decrement, so col
    // never reaches 0. The row-number column is never returned, and the rightmost carrier wins:
    // order {0, 1, -1, 1} gives 3 for kind 1. An empty or one-entry order gives -1.
    for (std::size_t col = order.size(); col-- > 1;)
        if (order[col] == kind) return static_cast<int>(col);
    return -1;
}

// by_kind must list the map's members in kind order, starting at 1: the n-th member gets the
// column of kind n. The unfilled members are set to -1, so nothing from an earlier map survives in
// them.
template <class Map>
void fill_import_map(const std::vector<int32_t>& order, Map& map,
                     std::initializer_list<t_column_info Map::*> by_kind,
                     std::initializer_list<t_column_info Map::*> unfilled) {
    // The row index and the row check boxes both live in grid column 0.
    map.index.index = 0;
    map.use_it.index = 0;
    int32_t kind = 1;
    for (const auto field : by_kind)
        (map.*field).index = column_of(order, kind++);
    for (const auto field : unfilled)
        (map.*field).index = -1;
}

}  // namespace

// The empty first item lets the user set a column back to no field. The names are read from the
// text slots at each call, so they follow a change of language.
QStringList import_field_names(t_list_kind kind) {
    QStringList names{QString()};
    if (kind == t_list_kind::parts) {
        for (const auto& field : parts_offered)
            names << utf8_to_qstring(field.name);
    } else {
        for (const auto& field : stock_offered)
            names << utf8_to_qstring(field.name);
    }
    return names;
}

QString import_kind_caption(t_list_kind kind, int32_t field_kind) {
    return kind == t_list_kind::parts ? caption_of(parts_offered, field_kind)
                                      : caption_of(stock_offered, field_kind);
}

// Writes only row 0, and nothing at all on a grid without columns or rows. Columns beyond the
// remembered order get -1 and so an empty header: a table wider than the last import starts with
// its extra columns unnamed.
void set_import_headers(t_grid& grid, t_list_kind kind, const std::vector<int32_t>& order) {
    if (grid.column_count() < 1 || grid.row_count() < 1) return;
    grid.set_cell_text(0, 0, QStringLiteral("#"));
    for (int col = 1; col < grid.column_count(); ++col) {
        const int32_t field_kind = col < static_cast<int>(order.size()) ? order[col] : -1;
        grid.set_cell_text(col, 0, import_kind_caption(kind, field_kind));
    }
}

// Grid column 0 is always kind 0, whatever its header says.
std::vector<int32_t> read_import_headers(const t_grid& grid, t_list_kind kind) {
    // Has at least one entry, so order[0] and the search from begin() + 1 in map_table_columns
    // stay valid even for a grid with no columns.
    std::vector<int32_t> order(std::max(grid.column_count(), 1), -1);
    order[0] = 0;
    // Without a header row, every column past 0 keeps -1.
    if (grid.row_count() < 1) return order;
    for (int col = 1; col < grid.column_count(); ++col) {
        const QString header = grid.cell_text(col, 0);
        order[col] = kind == t_list_kind::parts ? kind_of(parts_offered, parts_match_order, header)
                                                : kind_of(stock_offered, stock_match_order, header);
    }
    return order;
}

// Kind 3, the height, goes to the map's width member. grain is never filled by an import.
void import_map_from_order(const std::vector<int32_t>& order, t_columns_parts& map) {
    using p = t_columns_parts;
    // By kind, from 1 on; then the fields no import fills.
    fill_import_map(
        order, map,
        {&p::length, &p::quantity, &p::width, &p::material, &p::label, &p::a1, &p::a2, &p::customer},
        {&p::grain});
}

// Kind 5 is the price and kind 6 the label, as the kinds are numbered, not as the window lists
// them. The angle members are always -1.
void import_map_from_order(const std::vector<int32_t>& order, t_columns_stock& map) {
    using s = t_columns_stock;
    fill_import_map(order, map,
                    {&s::length, &s::quantity, &s::width, &s::material, &s::price, &s::label, &s::priority},
                    {&s::a1, &s::a2});
}

namespace {

// not_a_table tells an unknown extension apart from a read that failed; both make the open
// functions give false.
enum class t_table_read { read, failed, not_a_table };

// A table file into the import window's grid, by its extension: a workbook or a CSV file.
t_table_read read_table(t_grid& grid, const QString& path, QWidget* parent) {
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".xlsm"), Qt::CaseInsensitive)) {
        std::string reason;
        int32_t read = excel_unreadable;
        {
            // The busy cursor ends with this block, before any error message is shown.
            t_busy_cursor busy;
            read = import_grid_from_excel(grid, path, &reason);
        }
        if (read == excel_ok) return t_table_read::read;
        // No spreadsheet application is needed here: a workbook that does not read is an error of the file.
        show_error(utf8_to_qstring(txt_error) + QStringLiteral(": ") + path + QStringLiteral(": ") +
                       QString::fromStdString(reason),
                   parent);
        return t_table_read::failed;
    }
    // A CSV file is split by the user's list separator. A CSV file that does not read shows no
    // message here.
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return import_grid_from_csv(grid, path, list_separator()) ? t_table_read::read : t_table_read::failed;
    return t_table_read::not_a_table;
}

// The table through the import window: its headers from the remembered kinds, the user's choices
// remembered again and made the import map. False when the user cancels or chooses no length.
bool map_table_columns(Tf_import_data_window& window, const QString& path, t_list_kind kind,
                       std::vector<int32_t>& order) {
    // The choices are rebuilt at every import, since the kind of list and the language may have
    // changed since the last one.
    window.cbColumnsName.clear();
    window.cbColumnsName.addItems(import_field_names(kind));
    set_import_headers(window.pgData, kind, order);
    window.parts_mode = kind == t_list_kind::parts;
    window.setWindowTitle(utf8_to_qstring(txt_import_data) + QStringLiteral(" - ") +
                          QFileInfo(path).fileName());
    // A cancel returns before order is touched, so the remembered choices stay as they were.
    if (show_modal(window) != mr_ok) return false;
    // The user's headers are remembered even when the check below then refuses the import for want
    // of a length.
    order = read_import_headers(window.pgData, kind);
    // Kind 1 is the length. Column 0 is skipped because it only holds the row numbers.
    if (std::find(order.begin() + 1, order.end(), 1) == order.end()) {
        show_error(utf8_to_qstring(txt_error), window.parentWidget());
        return false;
    }
    return true;
}

}  // namespace

// A ".xml" path loads directly and the import window never shows. Any other path goes through
// read_table, then the column mapping, then the grid's rows into the parts.
bool open_parts_list_file(t_parts_fractional_or_true_shape_array& parts, const QString& path,
                          Tf_import_data_window& import_window, t_columns_settings& columns) {
    if (is_xml_list_path(path)) return static_cast<bool>(parts.load_file(path.toStdString()));
    if (read_table(import_window.pgData, path, import_window.parentWidget()) != t_table_read::read)
        return false;
    // columns.import_parts_order serves both as the starting headers and, after OK, as the user's
    // new choice.
    if (!map_table_columns(import_window, path, t_list_kind::parts, columns.import_parts_order)) return false;
    // The map is rebuilt from the order only once the mapping has succeeded.
    import_map_from_order(columns.import_parts_order, columns.parts_import_map);
    t_grid_cell_error error;
    // On a bad cell, the error is reported against the import grid.
    if (import_grid_to_parts(parts, import_window.pgData, columns.parts_import_map, &error)) return true;
    report_grid_cell_error(import_window.pgData, error);
    return false;
}

bool open_stock_list_file(t_stock_fractional_or_true_shape_array& stock, const QString& path,
                          Tf_import_data_window& import_window, t_columns_settings& columns) {
    // Unlike the parts, a stock path that is not an existing file fails at once, before its
    // extension is looked at.
    if (!QFileInfo(path).isFile()) return false;
    if (is_xml_list_path(path)) return static_cast<bool>(stock.load_file(path.toStdString()));
    if (read_table(import_window.pgData, path, import_window.parentWidget()) != t_table_read::read)
        return false;
    if (!map_table_columns(import_window, path, t_list_kind::stock, columns.import_stock_order)) return false;
    import_map_from_order(columns.import_stock_order, columns.stock_import_map);
    t_grid_cell_error error;
    if (import_grid_to_stock(stock, import_window.pgData, columns.stock_import_map, &error)) return true;
    report_grid_cell_error(import_window.pgData, error);
    return false;
}
