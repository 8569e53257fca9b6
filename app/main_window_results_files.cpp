// Saving and printing the results page: the results grid, the cutting patterns and the statistics
// pages. The work is the results library's; these hand it the window's grids, records and dialogs.

#include "app/main_window.h"

#include <QTabWidget>

#include "model/cutting_engine.h"
#include "platform/grid.h"
#include "results/print_statistics_options_1d_window.h"
#include "results/results_files_1d.h"
#include "settings/app_settings.h"

namespace {

t_statistics_page_1d page_of(const QTabWidget& tabs, QWidget* tab, const t_grid* grid) {
    // The tab's caption as it reads now, in the current language.
    return {grid, tabs.tabText(tabs.indexOf(tab))};
}

// The pages as the statistics tabs hold them now.
t_statistics_pages_1d statistics_pages(const Tf_main_window& w) {
    const QTabWidget& tabs = *w.pcStatistics1D;
    return {page_of(tabs, w.tsUtilizedParts1D, w.pgUtilizedParts1D),
            page_of(tabs, w.tsUtilizedStock1D, w.pgUtilizedStock1D),
            page_of(tabs, w.tsGarbageWaste1D, w.pgGarbageWaste1D),
            page_of(tabs, w.tsReusedWaste1D, w.pgReusedWaste1D),
            page_of(tabs, w.tsMaterialStatistics1D, w.pgMaterialStatistics1D),
            page_of(tabs, w.tsMiscel1D, w.pgMiscel1D)};
}

}  // namespace

void Tf_main_window::save_results_grid_file() {
    ::save_results_grid_file(*g_results_1d, engine_.results_1d, settings_.interface_settings.show_info_1d,
                             settings_.interface_layout.columns.results_1d, sd_results, this);
}

void Tf_main_window::save_cutting_patterns_file() {
    ::save_cutting_patterns_file(engine_.results_1d, settings_.interface_layout.columns.pieces_1d, sd_results,
                                 this);
}

std::unique_ptr<t_grid> Tf_main_window::build_statistics_grid() {
    TfPrintStatisticsOptions1D options_window(this);
    return ::build_statistics_grid(options_window, settings_.interface_settings.print_statistics_options_1d,
                                   statistics_pages(*this));
}

void Tf_main_window::save_statistics_file() {
    TfPrintStatisticsOptions1D options_window(this);
    ::save_statistics_file(options_window, settings_.interface_settings.print_statistics_options_1d,
                           statistics_pages(*this), sd_results, this);
}

void Tf_main_window::print_statistics_pages() {
    TfPrintStatisticsOptions1D options_window(this);
    ::print_statistics_pages(options_window, settings_.interface_settings.print_statistics_options_1d,
                             statistics_pages(*this), PrintDialog1, print_title, this);
}
