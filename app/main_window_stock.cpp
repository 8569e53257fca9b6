// The stock panel's commands: the tool buttons over the stock grid, its Tools and More menus, the
// history of the stock file and the search for the stock length that wastes least. The stock grid
// is the inventory; the program keeps it in the working folder's stock file, written when the
// window closes and when a plan is accepted, each time after a backup.

#include "app/main_window.h"

#include "app/item_grid.h"
#include "app/list_files.h"
#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "platform/busy_cursor.h"
#include "platform/file_names.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "results/adhesive_labels_command.h"
#include "results/adhesive_labels_stock_settings_window.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"
#include "windows/find_optimal_size_of_stock_window.h"
#include "windows/import_data_window.h"
#include "windows/inventory_history_window.h"
#include "windows/material_combo.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>

namespace {

QString text_of(const char* slot) {
    return utf8_to_qstring(slot);
}

// True only when rows exist below the fixed ones. A grid with one fixed row and a row count of 1
// has none.
bool has_data_rows(const t_grid& grid) {
    return grid.row_count() > grid.fixed_rows();
}

// The grid's cells are converted into the given array. On a bad cell the error is reported there
// and false is returned, so the caller stops.
bool read_stock_grid(t_grid& grid, const t_columns_stock& layout,
                     t_stock_fractional_or_true_shape_array& stock) {
    t_grid_cell_error error;
    if (stock_grid_to_array(grid, layout, stock, error)) return true;
    report_grid_cell_error(grid, error);
    return false;
}

}  // namespace

// Printing depends on the grid's content, while deleting and clearing only need data rows. A grid
// holding only blank rows can therefore be cleared but not printed.
void Tf_main_window::update_stock_buttons() {
    const bool blank = stock_grid_is_blank(*sgStock, settings_.interface_layout.columns.stock);
    stock_print_tb->setEnabled(!blank);
    stock_labels_print_tb->setEnabled(!blank);
    const bool rows = has_data_rows(*sgStock);
    stock_delete_row_tb->setEnabled(rows);
    stock_clear_grid_mi->setEnabled(rows);
}

void Tf_main_window::stock_append_new_row_tbClick() {
    sgStock->setFocus();
    // The new row is enabled, takes the focus, and row numbers are rewritten from it downward.
    const int row = sgStock->append_row();
    set_grid_row_enabled(*sgStock, row, true);
    focus_first_editable_cell(*sgStock, row);
    renumber_grid_rows(*sgStock, row);
    update_stock_buttons();
}

void Tf_main_window::stock_delete_row_tbClick() {
    // A selection starting in the fixed rows deletes nothing and asks nothing.
    if (sgStock->selection().top < sgStock->fixed_rows()) return;
    sgStock->setFocus();
    if (show_message(t_message_kind::confirmation, text_of(txt_delete_piece_question),
                     t_message_buttons::yes_no, this) != mr_yes)
        return;
    {
        t_busy_cursor busy;
        delete_selected_stock_rows(*sgStock);
        invalidate_results();
    }
    update_stock_buttons();
}

void Tf_main_window::stock_import_tbClick() {
    // A cancelled dialog or a file that does not open leaves the grid and the results untouched.
    if (!od_import_stock.execute(this)) return;
    t_stock_fractional_or_true_shape_array imported;
    Tf_import_data_window import_window(this);
    if (!open_stock_list_file(imported, od_import_stock.file_name, import_window,
                              settings_.interface_layout.columns))
        return;
    // The grid is replaced unasked; the engine's stock is the grid's only when a command reads it.
    t_busy_cursor busy;
    invalidate_results();
    // The import replaces the grid's rows. Its materials are offered in the materials box, and
    // every row is renumbered.
    stock_array_to_grid(*sgStock, settings_.interface_layout.columns.stock, imported);
    add_stock_materials_to_combo(*cb_sheets_bars_types, imported);
    renumber_grid_rows(*sgStock, sgStock->fixed_rows());
    update_stock_buttons();
}

void Tf_main_window::stock_import_append_miClick() {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    if (!od_import_stock.execute(this)) return;
    t_stock_fractional_or_true_shape_array added;
    Tf_import_data_window import_window(this);
    if (!open_stock_list_file(added, od_import_stock.file_name, import_window,
                              settings_.interface_layout.columns))
        return;
    t_busy_cursor busy;
    // Results are invalidated before the grid is read, so a bad cell stops the append with the
    // results already dropped.
    invalidate_results();
    // Blank rows are removed first so that they are not read into the engine's stock ahead of the
    // appended items.
    delete_blank_stock_rows(*sgStock, layout);
    if (!read_stock_grid(*sgStock, layout, engine_.stock)) return;
    engine_.stock.append(added);
    // Identical items are merged only when the interface setting asks for it.
    if (settings_.interface_layout.group_parts_after_loading_from_file) engine_.stock.group_identical();
    stock_array_to_grid(*sgStock, layout, engine_.stock);
    add_stock_materials_to_combo(*cb_sheets_bars_types, added);
    update_stock_buttons();
    renumber_grid_rows(*sgStock, sgStock->fixed_rows());
}

void Tf_main_window::stock_export_miClick() {
    // The suggested name joins the stock caption, "_SN1D_" and a timestamp.
    sd_export_stock.file_name = text_of(txt_stock_caps) + QStringLiteral("_SN1D_") + timestamp_text();
    if (!sd_export_stock.execute(this)) return;
    export_list_grid(*sgStock, sd_export_stock.file_name, this);
}

void Tf_main_window::stock_print_tbClick() {
    print_list_grid(*sgStock, xpDepozit->text(), pd_data, this);
}

void Tf_main_window::stock_labels_print_tbClick() {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    // A blank grid prints no labels. Otherwise the grid is read into the engine first, so the
    // labels match what is shown.
    if (stock_grid_is_blank(*sgStock, layout)) return;
    {
        t_busy_cursor busy;
        if (!read_stock_grid(*sgStock, layout, engine_.stock)) return;
    }
    Tf_adhesive_labels_stock_settings_window window(this);
    ask_print_stock_labels(window, settings_.interface_settings.inventory_labels,
                           settings_.interface_settings.my_company.name, engine_.stock, pdStickers, this);
}

void Tf_main_window::stock_group_identical_miClick() {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    t_busy_cursor busy;
    delete_blank_stock_rows(*sgStock, layout);
    if (!read_stock_grid(*sgStock, layout, engine_.stock)) return;
    // When grouping returns false, the grid is not rewritten and the results are kept.
    if (!engine_.stock.group_identical()) return;
    stock_array_to_grid(*sgStock, layout, engine_.stock);
    // Results are invalidated only when one of the 2D, 1D or other result sets holds something.
    if (engine_.results_2d.count > 0 || engine_.results_1d.count > 0 || engine_.results_any.count > 0)
        invalidate_results();
}

void Tf_main_window::stock_history_tbClick() {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    // The history window gets a function that fills its own grid with a backup's stock, using the
    // stock columns of the main grid.
    TfInventoryHistory history(
        layout, settings_.interface_layout.font_grid,
        [&layout](t_grid& grid, const t_stock_fractional_or_true_shape_array& stock) {
            stock_array_to_grid(grid, layout, stock);
        },
        this);
    {
        t_busy_cursor busy;
        const QStringList backups = list_stock_backups(files_.working_folder);
        t_grid& list = *history.sgInventoryHistory;
        const t_grid_update_bracket bracket(list);
        // There is one header row plus at least one data row. With no backups the list has 2 rows
        // and the data row's cell is cleared; with 3 backups it has 4 rows.
        list.set_row_count(1 + std::max<int>(static_cast<int>(backups.size()), 1));
        list.set_fixed_rows(1);
        list.clear_cell(0, 1);
        for (int i = 0; i < backups.size(); ++i)
            list.set_cell_text(0, i + 1, backups[i]);
    }
    history.working_folder = files_.working_folder;
    if (show_modal(history) != TfInventoryHistory::mr_restore) return;

    const t_grid& list = *history.sgInventoryHistory;
    // Only a data row yields a stamp. Any other row gives an empty stamp, and nothing is restored.
    const int row = list.current_row();
    const QString stamp =
        row >= list.fixed_rows() && row < list.row_count() ? list.cell_text(0, row) : QString();
    if (stamp.isEmpty()) return;
    // A copy that fails changes nothing and says nothing.
    if (!restore_stock_backup(files_.working_folder, stamp, files_.stock_file)) return;
    {
        t_busy_cursor busy;
        t_stock_fractional_or_true_shape_array restored;
        // The grid is rewritten only when the restored file loads. Results are invalidated either
        // way.
        if (restored.load_file(files_.stock_file.toStdString()))
            stock_array_to_grid(*sgStock, layout, restored);
    }
    progress_counter = -1;
    sbStatus->update();
    invalidate_results();
    update_stock_buttons();
}

void Tf_main_window::stock_clear_grid_miClick() {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    {
        t_busy_cursor busy;
        delete_blank_stock_rows(*sgStock, layout);
        // The grid is read into the engine first. When it holds no items, there is nothing to save
        // or clear.
        if (!read_stock_grid(*sgStock, layout, engine_.stock)) return;
    }
    if (engine_.stock.count() == 0) {
        update_stock_buttons();
        return;
    }
    // What is cleared stays in the stock file and in its backup until the next save.
    bool saved = false;
    {
        t_busy_cursor busy;
        saved = backup_and_save_stock_list(engine_.stock, files_.working_folder, files_.stock_file);
    }
    if (!saved) {
        // The stock stays; the user may take it to another working folder.
        stock_file_not_saved();
        return;
    }
    // The question comes after the save, so a "no" leaves the grid as it was and the file holding
    // the same stock.
    if (show_message(t_message_kind::confirmation, text_of(txt_delete_inventory_question),
                     t_message_buttons::yes_no, this) != mr_yes) {
        update_stock_buttons();
        return;
    }
    {
        t_busy_cursor busy;
        clear_stock_grid(*sgStock);
        invalidate_results();
    }
    update_stock_buttons();
    sgStock->setFocus();
}

void Tf_main_window::stock_find_size_miClick() {
    const t_columns_parts& parts_layout = settings_.interface_layout.columns.parts;
    {
        t_busy_cursor busy;
        // Rows are cleaned only when the grid has data rows. A blank grid then reports the need
        // for at least one piece and is reset.
        if (has_data_rows(*sgParts))
            sanitize_parts_rows(*sgParts, parts_layout, sgParts->fixed_rows(), sgParts->row_count() - 1);
    }
    if (parts_grid_is_blank(*sgParts, parts_layout)) {
        show_error(text_of(txt_enter_one_piece), this);
        clear_parts_grid(*sgParts);
        return;
    }
    {
        t_grid_cell_error error;
        if (!parts_grid_to_array(*sgParts, parts_layout, engine_.parts, error)) {
            report_grid_cell_error(*sgParts, error);
            return;
        }
    }
    // The grid may hold parts but no 1D pieces, and the search needs 1D pieces.
    if (engine_.parts.count_pieces_1d() == 0) {
        show_error(text_of(txt_enter_one_piece), this);
        return;
    }

    Tf_FindOptimalSizeOfStock_window window(engine_, materials_, settings_.interface_layout.font_grid, this);
    {
        // The materials of the checked rows as they stand. The search matches parts by the exact
        // name, so "Steel" and "steel" are two materials and each is offered.
        const int check =
            parts_layout.use_it.index >= 0 ? parts_layout.use_it.index : parts_layout.index.index;
        const int material = parts_layout.material.index;
        // The blocker keeps the materials box from emitting signals while names are added.
        const QSignalBlocker quiet(window.cbMaterialName);
        for (int row = sgParts->fixed_rows(); row < sgParts->row_count(); ++row) {
            if (check >= 0 && !sgParts->cell_checked(check, row)) continue;
            // Without a material column each row offers an empty name.
            const QString name = material >= 0 ? sgParts->cell_text(material, row) : QString();
            window.add_material(name);
        }
    }
    if (show_modal(window) != mr_ok) return;
    t_stock_fractional_or_true_shape item;
    // When the window yields no stock item, nothing is added and the results stay.
    if (!window.get_selected_stock(item)) return;
    add_stock_row_from_item(*sgStock, item, settings_.interface_layout.columns.stock);
    {
        t_busy_cursor busy;
        invalidate_results();
    }
    // The new item is the grid's last row, and its first editable cell takes the focus.
    focus_first_editable_cell(*sgStock, sgStock->row_count() - 1);
    update_stock_buttons();
}

void Tf_main_window::revalidate_pasted_stock(int first_row, int last_row) {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    int removed = 0;
    {
        t_busy_cursor busy;
        // The removal count drives a single message for the whole pasted range.
        removed = sanitize_stock_rows(*sgStock, layout, first_row, last_row);
    }
    if (removed != 0) show_error(text_of(txt_invalid_values_removed), this);
    if (!has_data_rows(*sgStock)) {
        clear_stock_grid(*sgStock);
    } else {
        // Each row's enabled state follows its check cell. Without a check column, all rows are
        // enabled.
        const int check = layout.use_it.index >= 0 ? layout.use_it.index : layout.index.index;
        for (int row = sgStock->fixed_rows(); row < sgStock->row_count(); ++row)
            set_grid_row_enabled(*sgStock, row, check < 0 || sgStock->cell_checked(check, row));
        renumber_grid_rows(*sgStock, sgStock->fixed_rows());
    }
    update_stock_buttons();
    t_busy_cursor busy;
    // Results are invalidated after every paste, even when nothing was removed.
    invalidate_results();
}
