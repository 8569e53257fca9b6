/*
 * Shows the pieces of one cutting pattern in a dialog table, one row per piece in the order they
 * lie on the bar. The columns follow a pieces-column layout held by reference, so the column menu
 * changes that layout in place, not a copy. Each time the dialog is shown, FormShow applies the
 * font, texts and headers, the column layout and the menu checks, then refills the table and
 * points the export dialog at the results folder. The table can be exported as a workbook or CSV
 * file, or printed. pattern_of_results_row maps the selected row of the results grid back to its
 * pattern through the row data.
 */
#include "results/tabular_view_window.h"

#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/solution_fractional_1d.h"
#include "platform/busy_cursor.h"
#include "platform/dialog_layout.h"
#include "platform/file_names.h"
#include "platform/font_record.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/grid_utilities.h"
#include "platform/locale_separators.h"
#include "platform/message_dialogs.h"
#include "platform/modal_result.h"
#include "platform/silent_setters.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "settings/column_sets.h"
#include "texts/text_slots.h"
#include "windows/model_cut_vcl_module.h"

namespace {

// A column shown without a width of its own.
constexpr int default_column_width = 70;

using t_member = t_column_info t_columns_pieces_1d::*;

// The layout's columns that stand in the table.
constexpr t_member table_columns[] = {
    &t_columns_pieces_1d::index,        &t_columns_pieces_1d::length,    &t_columns_pieces_1d::height,
    &t_columns_pieces_1d::start_bottom, &t_columns_pieces_1d::start_top, &t_columns_pieces_1d::end_bottom,
    &t_columns_pieces_1d::end_top,      &t_columns_pieces_1d::angle1,    &t_columns_pieces_1d::angle2,
    &t_columns_pieces_1d::label,        &t_columns_pieces_1d::customer,
};

// A width of zero or less means the layout has none, so the default of 70 pixels is used.
int shown_width(const t_column_info& column) {
    return column.width > 0 ? column.width : default_column_width;
}

}  // namespace

Tf_tabular_view_window::Tf_tabular_view_window(t_columns_pieces_1d& columns, const t_cad_font& grid_font,
                                               const Tdm_model_cut_vcl& images, QWidget* parent)
    : QDialog(parent), columns_(columns), grid_font_(grid_font) {
    setObjectName("f_tabular_view_window");

    auto* tools = new QHBoxLayout;
    tb_export = add_tool_button(this, tools, images.il_parts_stock.icon(image_excel));
    tb_print = add_tool_button(this, tools, images.il_parts_stock.icon(image_print_list));
    columns_tb = add_tool_button(this, tools, images.il_parts_stock.icon(image_columns));
    tools->addStretch(1);

    // There is one fixed header row and one fixed column.
    g_pieces_1d = new t_grid(this);
    g_pieces_1d->set_fixed_rows(1);
    g_pieces_1d->set_fixed_columns(1);
    // The grid options are read, changed and written back, so any other options keep their current
    // values.
    t_grid_options options = g_pieces_1d->options();
    options.range_select = true;
    options.multi_select = true;
    options.copy = true;
    // The rows stay in the order the pieces lie on the bar.
    options.sort_on_click = false;
    options.sort_indicator = false;
    options.multi_line = true;
    options.rows_grow = true;
    // Headers wrap in the narrow default columns rather than being cut.
    options.word_wrap = true;
    g_pieces_1d->set_options(options);

    bbOK = new QPushButton("OK", this);
    bbOK->setDefault(true);
    bbCancel = new QPushButton("Cancel", this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(g_pieces_1d, 1);
    layout->addLayout(button_row({bbOK, bbCancel}));
    resize(760, 420);

    // The export dialog proposes xlsx and asks before replacing an existing file.
    sdExcel.kind = t_file_dialog_kind::save;
    sdExcel.filter = "Excel files (*.xlsx;*.xls)|*.xlsx;*.xls|Comma separated (*.csv)|*.csv";
    sdExcel.default_ext = "xlsx";
    sdExcel.overwrite_prompt = true;

    // Fixed English, as the menu always was.
    tabular_1d_columns_pm = new QMenu(this);
    // Each menu item calls its handler when triggered. "Index" is not checkable, so
    // update_column_menu never sets its check.
    auto item = [this](const char* caption, bool checkable, void (Tf_tabular_view_window::*handler)()) {
        QAction* action = tabular_1d_columns_pm->addAction(caption);
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mi_show_index_column_results_1d =
        item("Index", false, &Tf_tabular_view_window::mi_show_index_column_results_1dClick);
    mi_show_width_column_results_1d =
        item("Height", true, &Tf_tabular_view_window::mi_show_width_column_results_1dClick);
    mi_show_angles_column_results_1d =
        item("Angles", true, &Tf_tabular_view_window::mi_show_angles_column_results_1dClick);
    mi_show_position_top_column_results_1d =
        item("Position Top", true, &Tf_tabular_view_window::mi_show_position_top_column_results_1dClick);
    mi_show_position_bottom_column_results_1d = item(
        "Position Bottom", true, &Tf_tabular_view_window::mi_show_position_bottom_column_results_1dClick);
    mi_show_label_column_results_1d =
        item("Label", true, &Tf_tabular_view_window::mi_show_label_column_results_1dClick);
    mi_show_customer_column_results_1d =
        item("Customer", true, &Tf_tabular_view_window::mi_show_customer_column_results_1dClick);

    connect(tb_export, &QToolButton::clicked, this, &Tf_tabular_view_window::tb_exportClick);
    connect(tb_print, &QToolButton::clicked, this, &Tf_tabular_view_window::tb_printClick);
    connect(columns_tb, &QToolButton::clicked, this, &Tf_tabular_view_window::columns_tbClick);
    connect(bbOK, &QPushButton::clicked, this, [this] { done(mr_ok); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { done(mr_cancel); });

    // The column count comes from the layout's used entries, made once here. Later methods skip
    // any layout index outside this count.
    set_column_count();
}

void Tf_tabular_view_window::set_column_count() {
    g_pieces_1d->set_column_count(columns_.count_used());
    for (int c = 0; c < g_pieces_1d->column_count(); ++c)
        g_pieces_1d->set_column_min_width(c, 20);
}

void Tf_tabular_view_window::FormShow() {
    // The font first: the columns widen to their headers measured on it.
    QFont font = g_pieces_1d->grid_font();
    record_to_font(font, grid_font_);
    g_pieces_1d->set_grid_font(font);
    apply_texts();
    apply_column_layout();
    update_column_menu();
    fill_pieces_grid();
    // The export folder is reset from results_folder_ on every show.
    sdExcel.initial_dir = results_folder_;
}

void Tf_tabular_view_window::apply_texts() {
    setWindowTitle(utf8_to_qstring(txt_tabular));
    tb_export->setText(utf8_to_qstring(txt_export));
    tb_print->setText(utf8_to_qstring(txt_print));
    columns_tb->setText(utf8_to_qstring(txt_columns));
    set_grid_headers();
}

void Tf_tabular_view_window::set_grid_headers() {
    // The four position columns take their header text from the layout by index. The other columns
    // use fixed texts.
    const std::pair<const t_column_info&, QString> headers[] = {
        {columns_.index, "#"},
        {columns_.length, utf8_to_qstring(txt_length)},
        {columns_.height, utf8_to_qstring(txt_height)},
        {columns_.start_bottom, to_qstring(columns_.header_text_utf8(columns_.start_bottom.index))},
        {columns_.start_top, to_qstring(columns_.header_text_utf8(columns_.start_top.index))},
        {columns_.end_bottom, to_qstring(columns_.header_text_utf8(columns_.end_bottom.index))},
        {columns_.end_top, to_qstring(columns_.header_text_utf8(columns_.end_top.index))},
        {columns_.angle1, utf8_to_qstring(txt_angle_1)},
        {columns_.angle2, utf8_to_qstring(txt_angle_2)},
        {columns_.label, utf8_to_qstring(txt_label)},
        {columns_.customer, utf8_to_qstring(txt_customer_name)},
    };
    // Headers are written only for columns that exist in the grid, and each column is then widened
    // to fit its header.
    for (const auto& [column, text] : headers)
        if (column.index >= 0 && column.index < g_pieces_1d->column_count()) {
            g_pieces_1d->set_cell_text(column.index, 0, text);
            g_pieces_1d->widen_to_header(column.index);
        }
}

// Every table column gets its visibility and its width (its own or 70) even while hidden, then is
// widened to its header.
void Tf_tabular_view_window::apply_column_layout() {
    for (t_member member : table_columns) {
        const t_column_info& column = columns_.*member;
        if (column.index < 0 || column.index >= g_pieces_1d->column_count()) continue;
        g_pieces_1d->set_column_visible(column.index, column.visible);
        g_pieces_1d->set_column_width(column.index, shown_width(column));
        g_pieces_1d->widen_to_header(column.index);
    }
}

// The checks are set silently, so no handler runs and no column is toggled. Angles follow angle1,
// and the position items follow the start columns.
void Tf_tabular_view_window::update_column_menu() {
    set_menu_checked_silently(*mi_show_width_column_results_1d, columns_.height.visible);
    set_menu_checked_silently(*mi_show_angles_column_results_1d, columns_.angle1.visible);
    set_menu_checked_silently(*mi_show_position_top_column_results_1d, columns_.start_top.visible);
    set_menu_checked_silently(*mi_show_position_bottom_column_results_1d, columns_.start_bottom.visible);
    set_menu_checked_silently(*mi_show_label_column_results_1d, columns_.label.visible);
    set_menu_checked_silently(*mi_show_customer_column_results_1d, columns_.customer.visible);
}

// With no pattern, or one with no pieces, only the header row is left.
void Tf_tabular_view_window::fill_pieces_grid() {
    t_grid& g = *g_pieces_1d;
    const int fixed = g.fixed_rows();
    g.set_row_count(fixed);
    const int count = pattern_ ? pattern_->num_pieces() : 0;
    if (count <= 0) return;
    g.set_row_count(fixed + count);
    // The update starts after the row count is set and ends after the renumbering.
    g.begin_update();
    // Cells are written only for columns that are in the layout and inside the grid's column
    // count.
    auto put = [&g](const t_column_info& column, int row, const QString& text) {
        if (column.index >= 0 && column.index < g.column_count()) g.set_cell_text(column.index, row, text);
    };
    // Every row shows the pattern's own width as its height.
    const QString height = fraction_to_text(pattern_->width);
    for (int i = 0; i < count; ++i) {
        const t_piece_fractional_1d& p = pattern_->pieces[static_cast<std::size_t>(i)];
        const int row = fixed + i;
        put(columns_.length, row, fraction_to_text(p.length));
        put(columns_.height, row, height);
        // Positions are written with three decimals, not the display digits from the settings.
        put(columns_.start_bottom, row, fraction_to_text_fixed(p.start_bottom_x, 3));
        put(columns_.start_top, row, fraction_to_text_fixed(p.start_top_x, 3));
        put(columns_.end_bottom, row, fraction_to_text_fixed(p.end_bottom_x, 3));
        put(columns_.end_top, row, fraction_to_text_fixed(p.end_top_x, 3));
        put(columns_.angle1, row, number_to_text(p.a1));
        put(columns_.angle2, row, number_to_text(p.a2));
        put(columns_.label, row, to_qstring(p.label));
        put(columns_.customer, row, to_qstring(p.customer));
    }
    // The index column is not written in the loop; renumber_grid_rows is given the fixed row count
    // to start from.
    renumber_grid_rows(g, fixed);
    g.end_update();
}

// A hidden column only has its visibility changed. A shown column also gets its width back and is
// widened to its header.
void Tf_tabular_view_window::show_columns(std::initializer_list<const t_column_info*> columns) {
    for (const t_column_info* column : columns) {
        if (column->index < 0 || column->index >= g_pieces_1d->column_count()) continue;
        g_pieces_1d->set_column_visible(column->index, column->visible);
        if (column->visible) {
            g_pieces_1d->set_column_width(column->index, shown_width(*column));
            g_pieces_1d->widen_to_header(column->index);
        }
    }
}

void Tf_tabular_view_window::mi_show_index_column_results_1dClick() {
    columns_.index.visible = !columns_.index.visible;
    show_columns({&columns_.index});
}

void Tf_tabular_view_window::mi_show_width_column_results_1dClick() {
    columns_.height.visible = !columns_.height.visible;
    show_columns({&columns_.height});
}

// Both angles go together, following the first.
void Tf_tabular_view_window::mi_show_angles_column_results_1dClick() {
    // Angle 2 copies angle 1's new state, so the pair always ends up the same.
    columns_.angle1.visible = !columns_.angle1.visible;
    columns_.angle2.visible = columns_.angle1.visible;
    show_columns({&columns_.angle1, &columns_.angle2});
}

void Tf_tabular_view_window::mi_show_position_top_column_results_1dClick() {
    // The start and end columns each flip on their own, so a pair whose flags differ keeps
    // differing.
    columns_.start_top.visible = !columns_.start_top.visible;
    columns_.end_top.visible = !columns_.end_top.visible;
    show_columns({&columns_.start_top, &columns_.end_top});
}

void Tf_tabular_view_window::mi_show_position_bottom_column_results_1dClick() {
    columns_.start_bottom.visible = !columns_.start_bottom.visible;
    columns_.end_bottom.visible = !columns_.end_bottom.visible;
    show_columns({&columns_.start_bottom, &columns_.end_bottom});
}

void Tf_tabular_view_window::mi_show_label_column_results_1dClick() {
    columns_.label.visible = !columns_.label.visible;
    show_columns({&columns_.label});
}

void Tf_tabular_view_window::mi_show_customer_column_results_1dClick() {
    columns_.customer.visible = !columns_.customer.visible;
    show_columns({&columns_.customer});
}

void Tf_tabular_view_window::columns_tbClick() {
    // The column menu opens at the mouse position.
    tabular_1d_columns_pm->popup(QCursor::pos());
}

void Tf_tabular_view_window::tb_printClick() {
    // An empty printer means the user cancelled the print dialog, so nothing prints.
    const std::unique_ptr<QPrinter> printer = pd_data.execute(this);
    if (!printer) return;
    printer->setDocName(windowTitle());
    t_grid_print_options& print = g_pieces_1d->print_options();
    print.title = windowTitle();
    print.header = QStringList{utf8_to_qstring(txt_pieces)};
    print.header_distance = 0.01;
    print.margins = QMarginsF(0.05, 0.05, 0.05, 0.05);
    // The table is fitted to the page width under the window title and the pieces header.
    print.fit_to_page_width = true;
    g_pieces_1d->print(*printer);
}

void Tf_tabular_view_window::tb_exportClick() {
    // The proposed name is the pieces text, an underscore and a time stamp.
    sdExcel.file_name = utf8_to_qstring(txt_pieces) + "_" + timestamp_text();
    if (!sdExcel.execute(this)) return;
    QString path = sdExcel.file_name;
    // The extension is compared in lower case, so a name ending in ".CSV" is written as CSV.
    QString extension = QFileInfo(path).suffix().toLower();
    // The save dialog adds the filter's extension; a name that still has none is written as CSV.
    if (extension.isEmpty()) {
        path += ".csv";
        extension = "csv";
    }
    bool saved;
    if (extension == "csv") {
        t_busy_cursor busy;
        saved = export_grid_to_csv(*g_pieces_1d, path, list_separator());
    } else {
        // No: the user would not replace the file the new extension names.
        if (!adjust_excel_extension(path, this)) return;
        t_busy_cursor busy;
        // A return value of 0 from the workbook export counts as saved.
        saved = export_grid_to_excel(*g_pieces_1d, path) == 0;
    }
    // Both export kinds show the same error message when saving fails, and the path is not
    // included.
    if (!saved) show_error(utf8_to_qstring(txt_cannot_save_file), this);
}

// Escape and closing the window end the dialog with mr_cancel, the same result as the Cancel
// button.
void Tf_tabular_view_window::reject() {
    done(mr_cancel);
}

void Tf_tabular_view_window::showEvent(QShowEvent* event) {
    // FormShow runs before the base handler, so every show rebuilds the table from the current
    // pattern and layout.
    FormShow();
    QDialog::showEvent(event);
}

const t_solution_fractional_1d* pattern_of_results_row(const t_grid& results,
                                                       const t_list_of_bars& patterns) {
    // Only the top row of the selection counts.
    const int row = results.selection().top;
    // When no data row is selected, for example the header or an empty grid, the first pattern is
    // taken.
    if (row < results.fixed_rows() || row >= results.row_count()) return patterns.bar_at(0);
    const int64_t position = results.row_data(row);
    // A stored position outside the list, for example after the list changed since the grid was
    // filled, gives null.
    if (position < 0 || position >= patterns.count) return nullptr;
    return patterns.bar_at(static_cast<int32_t>(position));
}
