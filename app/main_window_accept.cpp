// Accepting the plan shown, and undoing it. Accept takes the used bars and placed pieces off the
// job, adds the reusable leftovers to the stock and writes the stock file at once (after its
// backup), so the inventory on disk follows what was cut. Undo puts the job back and writes the
// restored stock the same way, so the file always holds what the stock grid shows.

#include "app/main_window.h"

#include "app/list_files.h"
#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "platform/busy_cursor.h"
#include "settings/app_settings.h"

#include <QMenu>

namespace {

// The engine's stock into the stock file, after its backup.
bool write_stock_file(const t_cutting_engine& engine, const t_project_files_sn1d& files) {
    t_busy_cursor busy;
    return backup_and_save_stock_list(engine.stock, files.working_folder, files.stock_file);
}

}  // namespace

void Tf_main_window::results_accept_undo_tbClick() {
    // The engine refuses both during a run, and there is nothing to accept without a pattern.
    if (engine_.is_running() || engine_.results_1d.count == 0) return;
    const t_columns_settings& columns = settings_.interface_layout.columns;

    if (accept_state == 1) {
        {
            t_busy_cursor busy;
            if (!engine_.accept_results()) return;
            parts_array_to_grid(*sgParts, columns.parts, engine_.parts);
            stock_array_to_grid(*sgStock, columns.stock, engine_.stock);
        }
        if (write_stock_file(engine_, files_)) {
            stock_unsaved = false;
            update_parts_buttons();
            update_stock_buttons();
            update_results_buttons();
        } else {
            // The plan stays accepted: the engine and the grid hold the stock the file lacks, which
            // another working folder takes along and closing writes again.
            stock_file_not_saved();
        }
        accept_state = 2;
        update_accept_undo_button();
        mi_runs->setEnabled(false);
        reset_parts_row_colors();
        return;
    }

    if (accept_state == 2) {
        accept_state = 1;
        update_accept_undo_button();
        {
            t_busy_cursor busy;
            engine_.undo_accept_results();
            parts_array_to_grid(*sgParts, columns.parts, engine_.parts);
            stock_array_to_grid(*sgStock, columns.stock, engine_.stock);
            update_stock_buttons();
            // The grid was filled from the engine twice; it may no longer match the parts file.
            parts_modified = true;
            update_parts_buttons();
            update_results_buttons();
            highlight_unplaced_parts();
        }
        mi_runs->setEnabled(true);
        // The file holds what the grid shows, after Undo as after Accept: a program that ends
        // without closing its window does not come back with the accepted stock.
        if (write_stock_file(engine_, files_))
            stock_unsaved = false;
        else
            stock_file_not_saved();
    }
}
