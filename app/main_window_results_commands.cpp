// The results tool bar's commands that hand the patterns to another window: the DXF drawing and
// the table of one pattern's pieces.

#include "app/main_window.h"

#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "platform/modal_window.h"
#include "results/dxf_export_command.h"
#include "results/dxf_export_options_1d_window.h"
#include "results/tabular_view_window.h"
#include "settings/app_settings.h"

void Tf_main_window::results_to_dxf_tbClick() {
    Tf_export_dxf_options_1d_window options(this);
    export_results_to_dxf(options, settings_.interface_settings.dxf_export_options_1d, sdDXF, engine_.results_1d,
                          this);
}

void Tf_main_window::results_as_tabular_tbClick() {
    // The pattern of the selected row, or the first; none when there are no results.
    const t_solution_fractional_1d* pattern = pattern_of_results_row(*g_results_1d, engine_.results_1d);
    if (!pattern) return;
    Tf_tabular_view_window view(settings_.interface_layout.columns.pieces_1d, settings_.interface_layout.font_grid,
                                images_, this);
    view.set_results_folder(files_.results_folder);
    view.set_pattern(pattern);
    show_modal(view);
}
