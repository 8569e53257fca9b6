// Running an optimisation from the main window: Start (button, F9), the runs menu that repeats an
// earlier run with its seed, the checks of the grids before the engine runs, the run under the
// progress window and the reports of its result codes.

#include "app/main_window.h"

#include "app/item_grid.h"
#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "model/cutting_engine.h"
#include "model/error_with_info.h"
#include "platform/busy_cursor.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/locale_separators.h"
#include "platform/message_dialogs.h"
#include "platform/progress_host.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"
#include "windows/optimization_progress_window.h"
#include "windows/run_reports.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QProgressBar>

namespace {

QString slot_text(const char* slot) {
    return utf8_to_qstring(slot);
}

// The first editable cell of a grid's data rows gets the focus (after an empty list).
void focus_first_data_cell(t_grid& grid) {
    grid.setFocus();
    focus_first_editable_cell(grid, grid.fixed_rows());
}

// The first editable cell of a part's row selected and in view.
void select_part_row(t_grid& grid, int32_t part) {
    const int row = part + grid.fixed_rows();
    if (row >= grid.row_count() || grid.column_count() <= grid.fixed_columns()) return;
    const int col = first_editable_column(grid);
    grid.set_selection(t_grid_rect{col, row, col, row});
    grid.focus_cell(col, row);
}

}  // namespace

// F9 is reported as handled even when a grid editor refuses its value; the run starts only after
// every open editor has committed.
bool Tf_main_window::FormKeyDown(int key) {
    if (key != Qt::Key_F9) return false;
    if (commit_grid_editors()) btnStartClick();
    return true;
}

void Tf_main_window::btnStartClick() {
    // The run in progress holds the seed it was started with.
    if (engine_.is_running()) return;
    const QList<QAction*> items = mi_runs->actions();
    // Start takes the seed of the last runs menu item plus one, whichever item is checked, and 1
    // when the menu is empty. For example, items with seeds 1, 2 and 3 give seed 4.
    const int32_t seed = items.isEmpty() ? 1 : items.last()->data().toInt() + 1;
    engine_.technical_parameters.parameters_1d.random_seed = seed;
    // With is_rerun false, start_optimization adds a new runs item for this seed after the run.
    is_rerun = false;
    start_optimization();
}

// Each item is checkable and belongs to one exclusive group, so only the latest run or the chosen
// rerun is checked. The item's data holds its seed.
void Tf_main_window::add_runs_item(int32_t seed) {
    auto* item = new QAction(mi_runs);
    item->setCheckable(true);
    item->setActionGroup(mi_runs_group);
    item->setData(seed);
    mi_runs->addAction(item);
    // The caption is the item's 1-based position, counted after it is added: the third run reads
    // "3".
    item->setText(QString::number(mi_runs->actions().size()));
    item->setChecked(true);
    connect(item, &QAction::triggered, this, [this, item] {
        // The seed is read before committing the editors, because the commit can take this item
        // out of the menu.
        const int32_t item_seed = item->data().toInt();
        if (!commit_grid_editors()) return;
        // A change just committed forgot the earlier runs with their menu: this is a new first run.
        if (!mi_runs->actions().contains(item)) {
            btnStartClick();
            return;
        }
        engine_.technical_parameters.parameters_1d.random_seed = item_seed;
        item->setChecked(true);
        is_rerun = true;
        start_optimization();
    });
}

void Tf_main_window::start_optimization() {
    if (engine_.is_running()) return;
    // Earlier results are dropped only while the runs menu is disabled. The menu is then enabled
    // for the rest of this run.
    if (!mi_runs->isEnabled()) {
        t_busy_cursor busy;
        invalidate_results();
    }
    mi_runs->setEnabled(true);
    accept_state = 0;
    update_accept_undo_button();

    const t_columns_parts& parts_layout = settings_.interface_layout.columns.parts;
    const t_columns_stock& stock_layout = settings_.interface_layout.columns.stock;
    t_grid& parts_grid = *sgParts;
    t_grid& stock_grid = *sgStock;

    {
        t_busy_cursor busy;
        // Rows are cleaned from the first data row to the last, inclusive, before the grid is
        // judged blank.
        sanitize_parts_rows(parts_grid, parts_layout, parts_grid.fixed_rows(), parts_grid.row_count() - 1);
    }
    if (parts_grid_is_blank(parts_grid, parts_layout)) {
        show_error(slot_text(txt_enter_one_piece), this);
        clear_parts_grid(parts_grid);
        return;
    }
    {
        t_busy_cursor busy;
        sanitize_stock_rows(stock_grid, stock_layout, stock_grid.fixed_rows(), stock_grid.row_count() - 1);
    }
    if (stock_grid_is_blank(stock_grid, stock_layout)) {
        show_error(slot_text(txt_not_all_pieces_optimized), this);
        clear_stock_grid(stock_grid);
        return;
    }

    // The same error record serves both conversions. Each conversion fills the engine's array from
    // its grid and, on a bad cell, reports that cell.
    t_grid_cell_error cell_error;
    if (!parts_grid_to_array(parts_grid, parts_layout, engine_.parts, cell_error)) {
        report_grid_cell_error(parts_grid, cell_error);
        return;
    }
    // A grid that is not blank can still convert to an array with no pieces. The focus is then put
    // on its first data cell.
    if (engine_.parts.count_pieces() == 0) {
        show_error(slot_text(txt_pieces_caps) + QStringLiteral(": ") + slot_text(txt_data_empty), this);
        focus_first_data_cell(parts_grid);
        return;
    }
    if (!stock_grid_to_array(stock_grid, stock_layout, engine_.stock, cell_error)) {
        report_grid_cell_error(stock_grid, cell_error);
        return;
    }
    if (engine_.stock.count_pieces() == 0) {
        show_error(slot_text(txt_stock) + QStringLiteral(": ") + slot_text(txt_data_empty), this);
        focus_first_data_cell(stock_grid);
        return;
    }
    // Each search returns -1 when every part passes, otherwise the index of the offending part,
    // whose row is then selected.
    if (const int32_t part = engine_.parts.find_angle_without_height(); part != -1) {
        show_error(slot_text(txt_height_required_for_angles), this);
        select_part_row(parts_grid, part);
        return;
    }
    if (const int32_t part = engine_.parts.find_invalid_mitre(); part != -1) {
        show_error(slot_text(txt_invalid_piece_angles), this);
        select_part_row(parts_grid, part);
        return;
    }
    // Without a common material the run is not started. This is reported as information rather
    // than as an error.
    if (!engine_.has_common_material()) {
        show_information(slot_text(txt_materials_do_not_match), this);
        return;
    }
    {
        // The old results are cleared and pending events processed, so the emptied panels are
        // painted before the engine runs.
        t_busy_cursor busy;
        clear_results();
        update_results_buttons();
        process_pending_events();
    }

    engine_.materials = &materials_;
    t_error_with_info result;
    {
        t_busy_cursor busy;
        QProgressBar& bar = *windows_.progress.pb_optimization_progress;
        // The host lives only for the run's block, so it ends as soon as run returns.
        t_progress_host host(*this, windows_.progress);
        result = engine_.run(
            [&] {
                // Each callback moves the bar one step and wraps it. With a maximum of 100, the
                // 250th call shows 50. A maximum of 0 shows 0, which avoids a modulo by zero.
                ++progress_counter;
                // The position cycles through the bar (activity, not a share of the work).
                bar.setValue(bar.maximum() > 0 ? progress_counter % bar.maximum() : 0);
                host.let_events_run();
            },
            0, 0);
    }

    // The counts are taken after the run and feed the report texts below.
    const int32_t parts_count = engine_.parts.count();
    const int32_t stock_count = engine_.stock.count();
    const int32_t extra_count = engine_.extra_components_of_parts.count();
    const char16_t separator = decimal_separator().unicode();
    switch (result.code) {
        case run_code_cannot_scale:
            show_error(slot_text(txt_number_too_big) + QStringLiteral(": ") +
                           fraction_to_text(result.fractional_details[0]),
                       this);
            break;
        case run_code_not_all_placed:
            show_warning(slot_text(txt_settings_not_satisfied), this);
            highlight_unplaced_parts();
            break;
        case run_code_mixed_notations:
            show_error(to_qstring(format_mixed_numbers_report(
                           result.int_details[0], result.real_details[0], result.int_details[1],
                           result.fractional_details[0], parts_count, stock_count, extra_count, separator)),
                       this);
            break;
        case run_code_fraction_too_fine:
            // The rounding index is passed 1-based.
            show_error(to_qstring(format_rounding_report(
                           result.int_details[0], result.fractional_details[0], parts_count, stock_count,
                           extra_count,
                           engine_.technical_parameters.round_to_fractional_power_of_2_index + 1, separator)),
                       this);
            break;
        case run_code_no_stock:
            show_warning(slot_text(txt_not_all_pieces_optimized), this);
            highlight_unplaced_parts();
            break;
        // The row is shown 1-based. The quantity is added only for an index inside the parts:
        // index 4 of 10 parts gives "row=5" and the quantity of items[4].
        case run_code_job_too_large: {
            QString text = slot_text(txt_job_too_large) + QStringLiteral(": ") + slot_text(txt_pieces_caps) +
                           QStringLiteral("; ") + slot_text(txt_row) + QStringLiteral("=") +
                           QString::number(result.index + 1);
            if (result.index >= 0 && result.index < parts_count)
                text += QStringLiteral("; ") + slot_text(txt_value) + QStringLiteral("=") +
                        QString::number(engine_.parts.items[result.index].quantity);
            show_error(text, this);
            break;
        }
        default:
            break;
    }

    // Results are shown after every code, including the errors above.
    show_results();
    if (!is_rerun) add_runs_item(engine_.technical_parameters.parameters_1d.random_seed);
    // Accept is offered only when the run produced 1D results.
    accept_state = engine_.results_1d.count > 0 ? 1 : 0;
    update_accept_undo_button();
    update_results_buttons();
    // In the single-panel layout the focus returns to the parts grid.
    if (!settings_.interface_layout.two_panels) sgParts->setFocus();
}
