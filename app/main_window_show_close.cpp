// Showing the main window with the engine's job, and closing it: the question about changed parts,
// the stock grid written to the stock file, the layout taken back into the settings.

#include "app/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QShowEvent>
#include <QTabWidget>

#include "app/list_files.h"
#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "app/working_folder.h"
#include "foundation/program_identity.h"
#include "model/cutting_engine.h"
#include "platform/busy_cursor.h"
#include "platform/font_record.h"
#include "platform/grid.h"
#include "platform/message_dialogs.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"
#include "windows/material_combo.h"

void Tf_main_window::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous() || shown_once_) return;
    FormShow();
    shown_once_ = true;
}

void Tf_main_window::closeEvent(QCloseEvent* event) {
    // The close box and Alt+F4 are commands too: a value still in its editor reaches the files.
    if (!commit_grid_editors() || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void Tf_main_window::FormShow() {
    t_columns_settings& columns = settings_.interface_layout.columns;
    apply_layout_settings();
    apply_pattern_display_options();
    apply_results_column_menu();
    pcResults->setCurrentWidget(tsGraphic);

    apply_main_window_texts();
    clear_parts_grid(*sgParts);
    clear_stock_grid(*sgStock);
    apply_grid_fonts();
    apply_panel_layout();
    // Again: the grids' headers were laid out anew in between.
    apply_main_window_texts();

    {
        t_busy_cursor busy;
        stock_array_to_grid(*sgStock, columns.stock, engine_.stock);
        update_stock_buttons();
        parts_array_to_grid(*sgParts, columns.parts, engine_.parts);
        show_results();
        // A project opened with its results: they can be run again with the seed they were made with.
        if (engine_.results_1d.count > 0) add_runs_item(engine_.technical_parameters.parameters_1d.random_seed);
    }
    parts_modified = engine_.parts.count() > 0;
    update_parts_buttons();
    update_stock_buttons();
    set_dialog_folders();
    pcStatistics1D->setCurrentIndex(0);
    update_results_buttons();
    fill_materials_combo(*cb_sheets_bars_types, materials_);
    accept_state = 0;
    update_accept_undo_button();
    setWindowTitle(utf8_to_qstring(program_name) + QLatin1Char(' ') + utf8_to_qstring(program_version_text));
}

bool Tf_main_window::FormCloseQuery() {
    // A run holds the job; it ends first. This covers the time after Stop too, while the engine
    // still unwinds.
    if (engine_.is_running()) return false;

    if (parts_modified) {
        const t_modal_result answer = message_box(utf8_to_qstring(txt_parts_changed_save_changes),
                                                  QStringLiteral("Info"), mb_yes_no_cancel | mb_icon_question, this);
        if (answer == mr_cancel) return false;
        // Parts that could not be saved are not given up: the window stays open.
        if (answer == mr_yes && !save_parts_list()) return false;
    }

    bool read = false;
    const bool saved = save_stock_grid(read);
    if (!read) return false;
    // The user can choose another working folder and close again.
    if (!saved) show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + files_.stock_file, this);
    return saved;
}

bool Tf_main_window::save_stock_grid(bool& grid_read) {
    const t_columns_stock& layout = settings_.interface_layout.columns.stock;
    t_grid_cell_error error;
    bool saved = false;
    {
        t_busy_cursor busy;
        sanitize_stock_rows(*sgStock, layout, sgStock->fixed_rows(), sgStock->row_count() - 1);
        grid_read = stock_grid_to_array(*sgStock, layout, engine_.stock, error);
        if (grid_read) {
            if (sgStock->row_count() <= sgStock->fixed_rows()) clear_stock_grid(*sgStock);
            saved = backup_and_save_stock_list(engine_.stock, files_.working_folder, files_.stock_file);
        }
    }
    if (!grid_read) report_grid_cell_error(*sgStock, error);
    if (saved) stock_unsaved = false;
    return saved;
}

void Tf_main_window::stock_file_not_saved() {
    show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + files_.stock_file, this);
    stock_unsaved = true;
    choose_working_folder();
}

void Tf_main_window::FormClose() {
    store_layout_settings();
    // Material names typed into the grids become materials, saved with the list at exit.
    add_combo_materials_to_list(materials_, *cb_sheets_bars_types);
}

void Tf_main_window::apply_grid_fonts() {
    QFont font = sgParts->grid_font();
    record_to_font(font, settings_.interface_layout.font_grid);
    for (t_grid* grid : {sgParts, sgStock, g_results_1d, pgUtilizedParts1D, pgUtilizedStock1D, pgReusedWaste1D,
                         pgGarbageWaste1D, pgMaterialStatistics1D, pgMiscel1D})
        grid->set_grid_font(font);
}
