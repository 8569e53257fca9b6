// The results page: the patterns grid and the statistics grids. Until runs show their results here,
// the page is the grids' headers over no rows, and there is nothing to save, print or export.

#include "app/main_window.h"

#include <QAction>

#include "platform/grid.h"

void Tf_main_window::show_results() {}

void Tf_main_window::clear_results_grids() {
    for (t_grid* grid : {g_results_1d, pgUtilizedParts1D, pgUtilizedStock1D, pgReusedWaste1D, pgGarbageWaste1D,
                         pgMaterialStatistics1D})
        grid->set_row_count(grid->fixed_rows());
}

void Tf_main_window::update_results_buttons() {
    for (QAction* button : {results_save_as_image_tb, results_save_as_csv_tb, results_to_dxf_tb, results_print_tb,
                            results_as_tabular_tb, results_adhesive_labels_print_tb})
        button->setEnabled(false);
}

void Tf_main_window::setup_waste_grids() {
    for (t_grid* grid : {pgReusedWaste1D, pgGarbageWaste1D})
        grid->set_column_count(6);
}

void Tf_main_window::apply_waste_grid_columns() {}
