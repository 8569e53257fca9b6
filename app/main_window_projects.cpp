// The project commands: Import, Export (Selected), Export (Everything) and About in the Project
// menu, Load everything and Save everything in the Service menu.
//
// A grid is refilled only from a section the project file held. A grid whose section the file
// lacks keeps what the user sees, and the engine takes its list from it, so the grid, the engine
// and the stock file written at closing all agree.

#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>

#include "app/item_grid.h"
#include "app/parts_grid.h"
#include "app/project_files.h"
#include "app/stock_grid.h"
#include "app/working_folder.h"
#include "foundation/my_utf8_string.h"
#include "foundation/program_identity.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/busy_cursor.h"
#include "platform/file_names.h"
#include "platform/grid.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"
#include "windows/material_combo.h"
#include "windows/project_windows.h"

namespace {

// Asked before a command replaces the parts: Yes saves them first and goes on only when they
// were saved, No goes on, Cancel stops.
bool parts_may_be_replaced(Tf_main_window& window) {
    if (!window.parts_modified) return true;
    switch (show_message(t_message_kind::confirmation, utf8_to_qstring(txt_parts_changed_save_them),
                         t_message_buttons::yes_no_cancel, &window)) {
        case mr_yes:
            return window.save_parts_list();
        case mr_no:
            return true;
        default:
            return false;
    }
}

std::string path_text(const QString& path) {
    return path.toStdString();
}

// A folder or file named in a project for the reader's information: a name that the project's
// XML could not hold is written with U+FFFD, as every text the model keeps.
std::string named_path_text(const QString& path) {
    return to_utf8_string(path).c_str();
}

// The proposed name of a saved project: the word, the program and the moment.
QString default_project_name(const char* word) {
    return utf8_to_qstring(word) + QStringLiteral("_SN1D_") + timestamp_text();
}

// A grid's rows into the engine's list, for a section the file did not hold. A cell that does not
// read is shown to the user; the list then stays as it was.
void take_parts_from_grid(t_grid& grid, const t_columns_parts& layout,
                          t_parts_fractional_or_true_shape_array& parts) {
    t_grid_cell_error error;
    if (!parts_grid_to_array(grid, layout, parts, error)) report_grid_cell_error(grid, error);
}

void take_stock_from_grid(t_grid& grid, const t_columns_stock& layout,
                          t_stock_fractional_or_true_shape_array& stock) {
    t_grid_cell_error error;
    if (!stock_grid_to_array(grid, layout, stock, error)) report_grid_cell_error(grid, error);
}

// As before a run: the grids' rows repaired, then read into the engine. False, after showing the
// cell that does not read, when one of them cannot be read.
bool bring_grids_into_engine(t_grid& parts_grid, t_grid& stock_grid, const t_columns_settings& columns,
                             t_cutting_engine& engine) {
    t_grid_cell_error error;
    sanitize_stock_rows(stock_grid, columns.stock, stock_grid.fixed_rows(), stock_grid.row_count() - 1);
    if (!stock_grid_to_array(stock_grid, columns.stock, engine.stock, error)) {
        report_grid_cell_error(stock_grid, error);
        return false;
    }
    if (stock_grid.row_count() <= stock_grid.fixed_rows()) clear_stock_grid(stock_grid);
    sanitize_parts_rows(parts_grid, columns.parts, parts_grid.fixed_rows(), parts_grid.row_count() - 1);
    if (!parts_grid_to_array(parts_grid, columns.parts, engine.parts, error)) {
        report_grid_cell_error(parts_grid, error);
        return false;
    }
    if (parts_grid.row_count() <= parts_grid.fixed_rows()) clear_parts_grid(parts_grid);
    return true;
}

}  // namespace

void Tf_main_window::project_import_miClick() {
    if (!parts_may_be_replaced(*this)) return;
    if (!od_load_project.execute(this)) return;
    const QString path = od_load_project.file_name;
    if (!probe_project_file(path_text(path))) {
        show_error(utf8_to_qstring(txt_error), this);
        return;
    }
    invalidate_results();
    files_.parts_file.clear();

    t_columns_settings& columns = settings_.interface_layout.columns;
    t_bars_type_array project_materials;
    t_project_load_result loaded;
    {
        t_busy_cursor busy;
        loaded = load_project_file(path_text(path),
                                   engine_job_content(engine_, project_materials, program_information));
    }
    if (!loaded) {
        show_error(utf8_to_qstring(txt_error), this);
        return;
    }
    program_information.project_name = project_name_of(path_text(path));
    engine_.run_seconds_1d = 0;

    if (loaded.stock_read)
        stock_array_to_grid(*sgStock, columns.stock, engine_.stock);
    else
        take_stock_from_grid(*sgStock, columns.stock, engine_.stock);
    if (loaded.parts_read)
        parts_array_to_grid(*sgParts, columns.parts, engine_.parts);
    else
        take_parts_from_grid(*sgParts, columns.parts, engine_.parts);

    materials_.merge(project_materials);
    add_parts_materials_to_combo(*cb_sheets_bars_types, engine_.parts);
    add_stock_materials_to_combo(*cb_sheets_bars_types, engine_.stock);
    const bool parts_added = materials_.add_materials_of_parts(engine_.parts);
    const bool stock_added = materials_.add_materials_of_stock(engine_.stock);
    if (parts_added || stock_added) materials_.save_file(path_text(files_.materials_file));

    parts_modified = true;
    update_parts_buttons();
    update_stock_buttons();
    show_results();

    // The imported patterns become a run of their own, to come back to from the runs menu.
    if (engine_.results_1d.count > 0) add_runs_item(engine_.technical_parameters.parameters_1d.random_seed);
    update_results_buttons();
    od_load_project.initial_dir = QFileInfo(path).absolutePath();
}

void Tf_main_window::project_import_service_miClick() {
    if (!od_load_project.execute(this)) return;
    if (!parts_may_be_replaced(*this)) return;
    const QString path = od_load_project.file_name;
    t_columns_settings& columns = settings_.interface_layout.columns;

    t_busy_cursor busy;
    const bool were_modified = parts_modified;
    progress_counter = -1;
    invalidate_results();
    parts_modified = false;
    update_parts_buttons();

    // The project's comment is not taken: the program's own stays.
    t_prg_extra_info file_information;
    t_project_content into = engine_job_content(engine_, materials_, file_information);
    into.interface_settings = &settings_.interface_settings;
    const t_project_load_result loaded = load_project_file(path_text(path), into);
    if (!loaded) {
        // The grids still hold the user's parts, changed as they were.
        parts_modified = were_modified;
        update_parts_buttons();
        return;
    }
    program_information.project_name = project_name_of(path_text(path));

    if (loaded.stock_read)
        stock_array_to_grid(*sgStock, columns.stock, engine_.stock);
    else
        take_stock_from_grid(*sgStock, columns.stock, engine_.stock);
    // A stock material the materials box does not offer becomes a material, white until the user
    // gives it a colour.
    const int material_column = columns.stock.material.index;
    for (int row = sgStock->fixed_rows(); material_column >= 0 && row < sgStock->row_count(); ++row) {
        const QString name = trimmed_text(sgStock->cell_text(material_column, row));
        if (!add_material_to_combo(*cb_sheets_bars_types, name)) continue;
        t_bar_type material;
        material.name = to_w_string(name);
        material.color = 0xFFFFFF;
        materials_.add(material);
    }
    if (loaded.parts_read)
        parts_array_to_grid(*sgParts, columns.parts, engine_.parts);
    else
        take_parts_from_grid(*sgParts, columns.parts, engine_.parts);
    materials_.save_file(path_text(files_.materials_file));

    if (engine_.results_1d.count > 0) show_results();
    apply_pattern_display_options();
    apply_layout_settings();
    apply_results_column_menu();

    parts_modified = true;
    update_parts_buttons();
    update_stock_buttons();
    update_results_buttons();
}

namespace {

// Saves the project the user names, the grids first brought into the engine. with_interface adds
// the interface settings and layout; choice, when given, picks the sections.
void save_project_as(Tf_main_window& window, t_file_dialog& dialog, const char* name_word,
                     t_cutting_engine& engine, t_bars_type_array& materials, t_app_settings& settings,
                     const t_project_files_sn1d& files, bool with_interface,
                     const t_project_sections_choice* choice) {
    dialog.file_name = default_project_name(name_word);
    if (!dialog.execute(&window)) return;
    const QString path = dialog.file_name;
    t_prg_extra_info& information = window.program_information;
    t_file_result saved;
    {
        t_busy_cursor busy;
        if (!bring_grids_into_engine(*window.sgParts, *window.sgStock, settings.interface_layout.columns,
                                     engine))
            return;
        information.program_version = program_version_text;
        information.demand_file_name = named_path_text(files.parts_file);
        information.working_dir = named_path_text(files.working_folder);
        if (choice) {
            saved = save_selected_sections(path_text(path), *choice, engine, materials, information);
        } else {
            t_project_content content = engine_job_content(engine, materials, information);
            if (with_interface) {
                content.interface_settings = &settings.interface_settings;
                content.interface_layout = &settings.interface_layout;
            }
            saved = save_project_file(path_text(path), content);
        }
    }
    if (saved)
        information.project_name = project_name_of(path_text(path));
    else
        show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + path, &window);
}

}  // namespace

void Tf_main_window::project_export_everything_miClick() {
    save_project_as(*this, sd_save_project, txt_service, engine_, materials_, settings_, files_, false,
                    nullptr);
}

void Tf_main_window::project_export_service_miClick() {
    save_project_as(*this, sd_save_project, txt_service, engine_, materials_, settings_, files_, true,
                    nullptr);
}

void Tf_main_window::project_export_selected_miClick() {
    t_project_sections_choice choice;
    choice.parts_available = choice.stock_available = choice.settings_available = choice.materials_available =
        true;
    choice.results_available = engine_.results_1d.count > 0;
    choice.comment_editable = true;
    Tf_project_import_export_options_window options(program_information, this);
    options.set_choice(choice);
    if (show_modal(options) != mr_ok) return;
    // The comment is the project's from here on, whether or not a file is then saved.
    options.get_choice(choice, program_information.comments);
    save_project_as(*this, sd_save_project, txt_project, engine_, materials_, settings_, files_, false,
                    &choice);
}

void Tf_main_window::project_about_miClick() {
    Tf_project_about_window about(program_information, this);
    if (show_modal(about) == mr_ok) about.get_comment(program_information.comments);
}
