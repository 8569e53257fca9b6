// The results tool bar's label command: adhesive labels for the pieces the cutting patterns cut.

#include "app/main_window.h"

#include "model/cutting_engine.h"
#include "results/adhesive_labels_command.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "settings/app_settings.h"

void Tf_main_window::results_adhesive_labels_print_tbClick() {
    // Made for each use: it loads every control from the record before it shows, so nothing of
    // an earlier use would show through anyway.
    Tf_adhesive_labels_parts_settings_window window(this);
    t_settings_show_results& shown = settings_.interface_settings;
    ask_print_result_labels(window, shown.demand_labels, shown.my_company.name, engine_.results_1d,
                            pd_print_stickers, this);
}
