// Sarnel 1D: finds the working folder, loads the stock, settings and materials from it (or shows
// the example job on a first start), and runs the main window.

#include <QApplication>
#include <QStringList>

#include "app/grid_column_widths.h"
#include "app/main_window.h"
#include "app/startup_data.h"
#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "settings/app_settings.h"
#include "settings/grid_column_layouts.h"
#include "texts/languages.h"
#include "windows/about_window.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/optimization_progress_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Slots the saved language does not write keep their English texts.
    set_language("English");

    t_app_settings settings;
    t_cutting_engine engine;
    t_bars_type_array materials;
    t_project_files_sn1d files;
    t_columns_settings& columns = settings.interface_layout.columns;
    set_default_column_visibility(columns);

    resolve_working_folder(files, app_data_folder() + QLatin1String(working_folder_file_name));
    derive_paths(files);
    create_folders(files);
    init_grid_columns(columns);
    QStringList unreadable;
    const bool first_run =
        !load_startup_data(files, engine, settings, materials, t_stock_load::load, unreadable);
    force_column_visibility(columns);
    if (settings.interface_settings.language[0] != '\0') set_language(settings.interface_settings.language);
    if (first_run) engine.load_example_job();
    engine.materials = &materials;

    const Tdm_model_cut_vcl images;
    Tf_optimization_progress_window progress(engine);
    Tf_about_window about(engine, settings);
    Tf_main_window window(engine, settings, files, materials, images, {about, progress});
    if (first_run) compute_grid_column_widths(settings.interface_layout, *window.sgParts);
    report_unreadable_files(unreadable, &window);
    window.showMaximized();
    return application.exec();
}
