// The main window's grids at work: the keys of the parts and stock grids, pasting, the reactions to
// an edited, cleared or (un)checked cell, the material editor, column widths, numeric sorting and
// row numbers, the column check boxes above the two grids and the display options of the patterns.
// Together they decide when the results are forgotten and when the parts count as changed.

#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "platform/column_layout.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "platform/key_bindings.h"
#include "platform/silent_setters.h"
#include "settings/app_settings.h"
#include "windows/material_combo.h"

namespace {

// The parts and stock grids' fixed cells: the row numbers and the header.
constexpr uint32_t data_fixed_color = 11596491;
// Narrower columns could no longer be seen, nor caught to be widened again.
constexpr int min_column_width = 10;

// The keys' idea of the last column is the last one the user can see.
int last_visible_column(const t_grid& grid) {
    for (int col = grid.column_count() - 1; col >= 0; --col)
        if (grid.column_visible(col)) return col;
    return -1;
}

void go_to_cell(t_grid& grid, int col, int row) {
    grid.set_selection({col, row, col, row});
    grid.focus_cell(col, row);
}

// What the keys of a data grid run; an empty command leaves its key alone.
struct t_data_grid_commands {
    std::function<void()> append_row;
    std::function<void()> delete_rows;
    std::function<void()> new_list;
    std::function<void()> load_list;
    std::function<void()> print;
    std::function<void()> save;
    std::function<void()> paste;
    std::function<void()> start_run;
    bool insert_appends = false;  // Insert and the keypad's + add a row too
};

// The keys of the parts and stock grids: first the key itself, then, with Ctrl held, the Ctrl
// combination. key := 0 when the key is used up. Before a key leaves the cell or runs a command, the
// open editors are committed (commit_grid_editors); a refused text keeps its editor and the key
// goes no further. The grid's own bindings hold with their modifiers only, so an open editor keeps
// Shift+Insert, Ctrl+Insert, Shift+Delete and the selecting moves for its text.
void data_grid_key(Tf_main_window& w, t_grid& grid, int& key, Qt::KeyboardModifiers modifiers,
                   const t_data_grid_commands& run) {
    const auto editor_committed = [&w, &key] {
        if (w.commit_grid_editors()) return true;
        key = 0;
        return false;
    };
    if (key == Qt::Key_F9) {
        if (!editor_committed()) return;
        key = 0;
        run.start_run();
        return;
    }

    const t_grid_rect selection = grid.selection();
    const int last_row = grid.row_count() - 1;
    const int last_col = last_visible_column(grid);
    const bool has_selection = selection.top >= grid.fixed_rows();
    const bool alone = pressed_alone(modifiers);
    if (alone && (key == Qt::Key_Tab || key == Qt::Key_Right) && has_selection &&
        selection.right >= last_col) {
        if (!editor_committed()) return;
        if (selection.bottom < last_row) {
            go_to_cell(grid, first_editable_column(grid), selection.bottom + 1);
        } else {
            run.append_row();
        }
        key = 0;
    } else if (alone && key == Qt::Key_Left && has_selection && !grid.is_editing() &&
               selection.left <= first_editable_column(grid)) {
        // In the first data row Left stays: the header row above cannot be selected, and the row
        // numbers are no cells to type into.
        if (selection.top > grid.fixed_rows()) go_to_cell(grid, last_col, selection.top - 1);
        key = 0;
    } else if (alone && key == Qt::Key_Down && has_selection && selection.top == last_row) {
        if (!editor_committed()) return;
        run.append_row();
        key = 0;
    } else if (alone && run.insert_appends && key == Qt::Key_Insert) {
        if (!editor_committed()) return;
        run.append_row();
        // Nothing else takes it: from an open editor it would reach the grid and add a second row.
        key = 0;
    } else if (alone && run.insert_appends && key == Qt::Key_Plus && (modifiers & Qt::KeypadModifier)) {
        if (!editor_committed()) return;
        // The key goes on to the grid.
        run.append_row();
    }
    if (key == 0) return;

    const std::function<void()>* command = nullptr;
    if (pressed_with_ctrl(modifiers)) {
        switch (key) {
            case Qt::Key_Delete:
                command = &run.delete_rows;
                break;
            case Qt::Key_N:
                command = &run.new_list;
                break;
            case Qt::Key_O:
                command = &run.load_list;
                break;
            case Qt::Key_P:
                command = &run.print;
                break;
            case Qt::Key_S:
                command = &run.save;
                break;
            case Qt::Key_V:
                command = &run.paste;
                break;
            default:
                return;
        }
    } else if (!grid.is_editing() && is_standard_key(QKeySequence::Paste, key, modifiers)) {
        // Shift+Insert pastes rows as Ctrl+V does; in an open editor it is the editor's own paste.
        command = &run.paste;
    }
    if (!command || !*command) return;
    if (!editor_committed()) return;
    key = 0;
    (*command)();
}

// Whether a column of the layout stands at grid column col.
bool is_column(const t_column_info& column, int col) {
    return column.index >= 0 && column.index == col;
}

// The patterns again, as text or as drawings.
void draw_patterns(Tf_main_window& w, const t_show_info_solution_1d& show) {
    if (show.as_text)
        w.fill_results_grid_text();
    else
        w.fill_results_grid_graphic();
}

int compare_cells(const t_grid& grid, int col, int row1, int row2, std::initializer_list<const t_column_info*> numeric) {
    for (const t_column_info* column : numeric)
        if (is_column(*column, col)) return compare_numeric_cells(grid.cell_text(col, row1), grid.cell_text(col, row2));
    return grid.default_compare(col, row1, row2);
}

// Ctrl+V: the grid pastes from its current cell on, adding rows as it needs them, and the pasted
// rows are then checked as a run would check them. A grid without a data row gets one to paste into.
// The pasted-rows events narrow the range to the rows written; a paste of nothing checks nothing, so
// an empty clipboard neither removes a blank row with a message nor forgets the results.
void paste_and_check(Tf_main_window& w, t_grid& grid, const std::function<void()>& append_row,
                     const std::function<void(int first_row, int last_row)>& check_rows) {
    if (grid.row_count() <= grid.fixed_rows()) {
        append_row();
        go_to_cell(grid, first_editable_column(grid), grid.row_count() - 1);
    }
    w.paste_first_row = grid.row_count() - 1;
    w.paste_last_row = grid.fixed_rows();
    if (grid.paste_from_clipboard() == 0) return;
    if (w.paste_first_row <= w.paste_last_row) check_rows(w.paste_first_row, w.paste_last_row);
}

}  // namespace

// --- keys and paste ----------------------------------------------------------------------------

void Tf_main_window::sgPartsKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    t_data_grid_commands run;
    run.append_row = [this] { parts_append_new_row_tbClick(); };
    run.delete_rows = [this] { parts_delete_row_tbClick(); };
    run.new_list = [this] { parts_new_tbClick(); };
    run.load_list = [this] { parts_load_tbClick(); };
    run.print = [this] { parts_print_tbClick(); };
    run.save = [this] { save_parts_list(); };
    run.paste = [this, &run] {
        paste_and_check(*this, *sgParts, run.append_row,
                        [this](int first, int last) { revalidate_pasted_parts(first, last); });
    };
    run.insert_appends = true;
    run.start_run = [this] { btnStartClick(); };
    data_grid_key(*this, *sgParts, key, modifiers, run);
}

void Tf_main_window::sgStockKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    t_data_grid_commands run;
    run.append_row = [this] { stock_append_new_row_tbClick(); };
    run.delete_rows = [this] { stock_delete_row_tbClick(); };
    run.new_list = [this] { stock_clear_grid_miClick(); };
    run.print = [this] { stock_print_tbClick(); };
    // The stock is saved now, as at closing; where it cannot be written the user may choose another
    // working folder, which takes the stock along.
    run.save = [this] {
        bool grid_read = false;
        if (!save_stock_grid(grid_read) && grid_read) stock_file_not_saved();
    };
    run.paste = [this, &run] {
        paste_and_check(*this, *sgStock, run.append_row,
                        [this](int first, int last) { revalidate_pasted_stock(first, last); });
    };
    run.start_run = [this] { btnStartClick(); };
    data_grid_key(*this, *sgStock, key, modifiers, run);
}

void Tf_main_window::g_results_1dKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F9) return;
    key = 0;
    if (commit_grid_editors()) btnStartClick();
}

// Each pasted row widens the range the paste checks afterwards.
void Tf_main_window::sgPartsPastePlainText(int row) {
    paste_first_row = std::min(paste_first_row, row);
    paste_last_row = std::max(paste_last_row, row);
}

void Tf_main_window::sgStockPastePlainText(int row) {
    sgPartsPastePlainText(row);
}

// --- edits -------------------------------------------------------------------------------------

namespace {

// A material typed into a grid joins the material editor's list at once.
void add_typed_material(QComboBox& materials, const t_column_info& material_column, int col, const QString& text) {
    if (is_column(material_column, col)) add_material_to_combo(materials, text);
}

QStringList combo_items(const QComboBox& combo) {
    QStringList items;
    items.reserve(combo.count());
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

}  // namespace

void Tf_main_window::sgPartsCellChanged(int col, int, const QString& old_text, QString& new_text, bool& allow_exit) {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    new_text = new_text.trimmed();
    if (new_text == old_text) return;
    allow_exit = check_parts_cell(new_text, col, layout);
    if (!allow_exit) return;
    invalidate_results();
    parts_modified = true;
    update_parts_buttons();
    add_typed_material(*cb_sheets_bars_types, layout.material, col, new_text);
}

void Tf_main_window::sgStockCellChanged(int col, int, const QString& old_text, QString& new_text, bool& allow_exit) {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    new_text = new_text.trimmed();
    if (new_text == old_text) return;
    allow_exit = check_stock_cell(new_text, col, layout);
    if (!allow_exit) return;
    invalidate_results();
    update_stock_buttons();
    add_typed_material(*cb_sheets_bars_types, layout.material, col, new_text);
}

void Tf_main_window::sgPartsCellCleared(int, int) {
    parts_modified = true;
    update_parts_buttons();
    invalidate_results();
}

void Tf_main_window::sgStockCellCleared(int, int) {
    invalidate_results();
    update_stock_buttons();
}

// The material cells of data rows are edited with the list of materials, free typing allowed.
t_grid_editor Tf_main_window::sgPartsGetEditControl(int col, int row) {
    if (row < sgParts->fixed_rows() || !is_column(settings_.interface_layout.columns.parts.material, col)) return {};
    return {t_grid_editor::kind::list, combo_items(*cb_sheets_bars_types), true};
}

t_grid_editor Tf_main_window::sgStockGetEditControl(int col, int row) {
    if (row < sgStock->fixed_rows() || !is_column(settings_.interface_layout.columns.stock.material, col)) return {};
    return {t_grid_editor::kind::list, combo_items(*cb_sheets_bars_types), true};
}

// --- check boxes -------------------------------------------------------------------------------

// A row's box greys the row or brings it back; a blank row changes no data. The header's box
// (column 0) sets every row.
void Tf_main_window::sgPartsCheckBoxChanged(int col, int row, bool checked) {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    if (row >= sgParts->fixed_rows()) {
        set_grid_row_enabled(*sgParts, row, checked);
        if (parts_row_is_blank(*sgParts, layout, row)) return;
    } else {
        if (row != 0 || col != 0) return;
        sgParts->set_cell_checked(col, row, checked);
        check_all_parts_rows(*sgParts, layout, checked);
        if (parts_grid_is_blank(*sgParts, layout)) return;
    }
    parts_modified = true;
    update_parts_buttons();
    invalidate_results();
}

// A blank stock grid holds no stock to use or leave out.
void Tf_main_window::sgStockCheckBoxChanged(int col, int row, bool checked) {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    if (row >= sgStock->fixed_rows()) {
        if (stock_grid_is_blank(*sgStock, layout)) return;
        set_grid_row_enabled(*sgStock, row, checked);
    } else {
        if (row != 0 || col != 0) return;
        sgStock->set_cell_checked(col, row, checked);
        check_all_stock_rows(*sgStock, layout, checked);
        if (stock_grid_is_blank(*sgStock, layout)) return;
    }
    invalidate_results();
    update_stock_buttons();
}

// --- column widths -----------------------------------------------------------------------------

void Tf_main_window::sgPartsColumnResized(t_grid&, int, int new_width, bool& allow) {
    allow = new_width >= min_column_width;
}

void Tf_main_window::sgStockColumnResized(int, int new_width, bool& allow) {
    allow = new_width >= min_column_width;
}

// The drawings fill their column: a new width draws them again.
void Tf_main_window::g_results_1dColumnResized(int col, int new_width, bool& allow) {
    allow = new_width >= min_column_width;
    if (allow && is_column(settings_.interface_layout.columns.results_1d.pieces, col))
        draw_patterns(*this, settings_.interface_settings.show_info_1d);
}

// --- sorting -----------------------------------------------------------------------------------

// Sizes sort as numbers (fractions too, empty cells first); the other columns as the grid sorts.
int Tf_main_window::sgPartsCompareCells(t_grid& grid, int col, int row1, int row2) {
    const t_columns_parts& layout = settings_.interface_layout.columns.parts;
    return compare_cells(grid, col, row1, row2, {&layout.length, &layout.width});
}

int Tf_main_window::sgStockCompareCells(t_grid& grid, int col, int row1, int row2) {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    return compare_cells(grid, col, row1, row2, {&layout.length, &layout.width});
}

int Tf_main_window::g_results_1dCompareCells(int col, int row1, int row2) {
    const t_columns_results_1d& layout = settings_.interface_layout.columns.results_1d;
    return compare_cells(*g_results_1d, col, row1, row2,
                         {&layout.length, &layout.width, &layout.waste, &layout.mass, &layout.area});
}

int Tf_main_window::pgGarbageWaste1DCompareCells(t_grid& grid, int col, int row1, int row2) {
    const t_columns_waste_1d& layout = settings_.interface_layout.columns.waste_1d;
    return compare_cells(grid, col, row1, row2, {&layout.length, &layout.height});
}

// Columns 2 to 6 hold the material's figures.
int Tf_main_window::pgMaterialStatistics1DCompareCells(int col, int row1, int row2) {
    const t_grid& grid = *pgMaterialStatistics1D;
    if (col >= 2 && col <= 6) return compare_numeric_cells(grid.cell_text(col, row1), grid.cell_text(col, row2));
    return grid.default_compare(col, row1, row2);
}

// The row numbers count down the sorted rows again.
void Tf_main_window::sgPartsEndSort(int) {
    renumber_grid_rows(*sgParts, sgParts->fixed_rows());
}

void Tf_main_window::sgStockEndSort(int) {
    renumber_grid_rows(*sgStock, sgStock->fixed_rows());
}

void Tf_main_window::g_results_1dEndSort(t_grid& grid, int) {
    renumber_grid_rows(grid, grid.fixed_rows());
}

// --- pop-ups -----------------------------------------------------------------------------------

// The pattern menu belongs to the drawings of the patterns.
void Tf_main_window::g_results_1dContextPopup(const QPoint& pos, bool& handled) {
    int col = -1;
    int row = -1;
    if (g_results_1d->selection().top < g_results_1d->fixed_rows()) return;
    if (!g_results_1d->cell_at(pos, col, row) || row < g_results_1d->fixed_rows()) return;
    if (!is_column(settings_.interface_layout.columns.results_1d.pieces, col)) return;
    results_1d_pm->popup(g_results_1d->mapToGlobal(pos));
    handled = true;
}

void Tf_main_window::b_additional_1DClick() {
    pm_additional_options_1d->popup(QCursor::pos());
}

// --- the column check boxes ----------------------------------------------------------------------

namespace {

// The row numbers are the fixed column while they show.
void show_index_column(t_grid& grid, t_column_info& index, bool shown) {
    index.visible = shown;
    show_layout_column(grid, index, shown);
    grid.set_fixed_columns(shown ? 1 : 0);
    grid.set_fixed_color(grid_color(data_fixed_color));
}

void show_angle_columns(std::initializer_list<t_grid*> grids, t_column_info& a1, t_column_info& a2, bool shown) {
    a1.visible = shown;
    a2.visible = shown;
    for (t_grid* grid : grids) {
        show_layout_column(*grid, a1, shown);
        show_layout_column(*grid, a2, shown);
    }
}

void show_column(t_grid& grid, t_column_info& column, bool shown) {
    column.visible = shown;
    show_layout_column(grid, column, shown);
}

}  // namespace

void Tf_main_window::parts_cols_index_cbClick() {
    show_index_column(*sgParts, settings_.interface_layout.columns.parts.index, parts_cols_index_cb->isChecked());
}

void Tf_main_window::parts_cols_angles_cbClick() {
    t_columns_parts& layout = settings_.interface_layout.columns.parts;
    show_angle_columns({sgParts, pgUtilizedParts1D}, layout.a1, layout.a2, parts_cols_angles_cb->isChecked());
    fill_utilized_parts_grid();
}

void Tf_main_window::parts_cols_customer_cbClick() {
    show_column(*sgParts, settings_.interface_layout.columns.parts.customer, parts_cols_customer_cb->isChecked());
}

void Tf_main_window::stock_cols_index_cbClick() {
    show_index_column(*sgStock, settings_.interface_layout.columns.stock.index, stock_cols_index_cb->isChecked());
}

void Tf_main_window::stock_cols_price_cbClick() {
    show_column(*sgStock, settings_.interface_layout.columns.stock.price, stock_cols_price_cb->isChecked());
}

void Tf_main_window::stock_cols_priority_cbClick() {
    show_column(*sgStock, settings_.interface_layout.columns.stock.priority, stock_cols_priority_cb->isChecked());
}

void Tf_main_window::stock_cols_angles_cbClick() {
    t_columns_stock& layout = settings_.interface_layout.columns.stock;
    show_angle_columns({sgStock, pgUtilizedStock1D}, layout.a1, layout.a2, stock_cols_angles_cb->isChecked());
    fill_utilized_stock_grid();
}

// --- the display options of the patterns ---------------------------------------------------------

namespace {

using O = t_show_info_solution_1d;

void set_display_option(Tf_main_window& w, t_show_info_solution_1d& show, bool O::*option, bool on) {
    show.*option = on;
    draw_patterns(w, show);
}

}  // namespace

void Tf_main_window::results_piece_length_show_1D_cbClick() {
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::show_part_size_1d, results_piece_length_show_1D_cb->isChecked());
}

void Tf_main_window::results_piece_label_show_1D_cbClick() {
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::show_part_label_1d, results_piece_label_show_1D_cb->isChecked());
}

void Tf_main_window::results_waste_length_show_1D_cbClick() {
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::show_waste_size_1d, results_waste_length_show_1D_cb->isChecked());
}

void Tf_main_window::results_as_text_1D_cbClick() {
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::as_text, results_as_text_1D_cb->isChecked());
}

void Tf_main_window::results_piece_customer_show_1D_miClick() {
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::show_customer_name_1d, results_piece_customer_show_1D_mi->isChecked());
}

void Tf_main_window::results_piece_angles_show_1D_miClick() {
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::show_angles, results_piece_angles_show_1D_mi->isChecked());
}

void Tf_main_window::results_force_fixed_height_miClick() {
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::force_fixed_height, results_force_fixed_height_mi->isChecked());
}

// Grouping identical pieces shows the patterns as text, and keeps them so while it is on.
void Tf_main_window::results_pieces_GroupIdentical_1D_miClick() {
    t_show_info_solution_1d& show = settings_.interface_settings.show_info_1d;
    const bool grouped = results_pieces_GroupIdentical_1D_mi->isChecked();
    if (grouped) {
        show.as_text = true;
        set_control_value_silently(*results_as_text_1D_cb, true);
    }
    results_as_text_1D_cb->setEnabled(!grouped);
    set_display_option(*this, settings_.interface_settings.show_info_1d, &O::group_identical_parts_1d, grouped);
}
