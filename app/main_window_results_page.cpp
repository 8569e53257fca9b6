// The results page: the patterns grid and the statistics grids, filled from the engine by the
// results library; the window hands it its grids, settings and the materials' pictures folder.

#include "app/main_window.h"

#include <QAction>
#include <QTabWidget>

#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "results/results_page.h"
#include "settings/app_settings.h"

namespace {

// Gathers the window's results grids and tabs, the engine, the interface settings and layout, and
// the materials' pictures folder into one record for the results library. The record is built anew
// at each call, so the library always sees the window as it stands then.
t_results_page results_page_of(Tf_main_window& w, t_cutting_engine& engine, const t_app_settings& settings,
                               const t_project_files_sn1d& files) {
    t_results_page page;
    page.g_results_1d = w.g_results_1d;
    page.pgUtilizedParts1D = w.pgUtilizedParts1D;
    page.pgUtilizedStock1D = w.pgUtilizedStock1D;
    page.pgReusedWaste1D = w.pgReusedWaste1D;
    page.pgGarbageWaste1D = w.pgGarbageWaste1D;
    page.pgMaterialStatistics1D = w.pgMaterialStatistics1D;
    page.pgMiscel1D = w.pgMiscel1D;
    page.pcResults = w.pcResults;
    page.tsGraphic = w.tsGraphic;
    // Pointers, not copies: the engine, settings and layout stay owned by the window and must
    // outlive the call.
    page.engine = &engine;
    page.show = &settings.interface_settings;
    page.layout = &settings.interface_layout;
    // The folder is taken as it is now, so a changed working folder counts from the next call on.
    page.pictures_folder = files.materials_images_folder;
    page.parent = &w;
    return page;
}

}  // namespace

// Every wrapper below has the same shape: it passes a fresh record to the results library function
// of the same name.
void Tf_main_window::show_results() {
    ::show_results(results_page_of(*this, engine_, settings_, files_));
}

void Tf_main_window::fill_results_grid_graphic() {
    ::fill_results_grid_graphic(results_page_of(*this, engine_, settings_, files_));
}

void Tf_main_window::fill_results_grid_text() {
    ::fill_results_grid_text(results_page_of(*this, engine_, settings_, files_));
}

void Tf_main_window::fill_utilized_parts_grid() {
    ::fill_utilized_parts_grid(results_page_of(*this, engine_, settings_, files_));
}

void Tf_main_window::fill_utilized_stock_grid() {
    ::fill_utilized_stock_grid(results_page_of(*this, engine_, settings_, files_));
}

void Tf_main_window::clear_results_grids() {
    ::clear_results_grids(results_page_of(*this, engine_, settings_, files_));
}

void Tf_main_window::update_results_buttons() {
    // The library decides from four facts: two panels shown, the data tab current, the patterns
    // tab current, and whether any results exist. With results_1d.count at 0 the last of these is
    // false.
    const t_results_buttons on =
        ::update_results_buttons(mi_2_panels->isChecked(), pcMain->currentWidget() == tsData,
                                 pcResults->currentWidget() == tsGraphic, engine_.results_1d.count > 0);
    results_save_as_image_tb->setEnabled(on.save_image);
    results_save_as_csv_tb->setEnabled(on.save_csv);
    results_print_tb->setEnabled(on.print);
    results_to_dxf_tb->setEnabled(on.dxf);
    results_as_tabular_tb->setEnabled(on.tabular);
    results_adhesive_labels_print_tb->setEnabled(on.labels);
    // The commands not built yet stay off whatever the page says.
    disable_pending_controls();
}

void Tf_main_window::setup_waste_grids() {
    ::setup_waste_grids(results_page_of(*this, engine_, settings_, files_));
}

// The columns come from the layout the record points to, read at the moment of the call.
void Tf_main_window::apply_waste_grid_columns() {
    ::apply_waste_grid_columns(results_page_of(*this, engine_, settings_, files_));
}
