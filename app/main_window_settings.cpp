// The Settings menu: the technical and interface settings with their defaults, the language and
// the working folder.

#include "app/main_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/grid_column_widths.h"
#include "app/list_files.h"
#include "app/startup_data.h"
#include "app/stock_grid.h"
#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "platform/busy_cursor.h"
#include "platform/file_dialogs.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/qt_translations.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "settings/grid_column_layouts.h"
#include "settings/settings_xml.h"
#include "texts/languages.h"
#include "texts/text_slots.h"
#include "windows/choose_lang_window.h"
#include "windows/interface_settings_window.h"
#include "windows/material_combo.h"
#include "windows/technical_settings_1d_angles_window.h"
#include "windows/technical_settings_general_window.h"

namespace {

bool restore_defaults_confirmed(QWidget* parent) {
    return show_message(t_message_kind::confirmation, utf8_to_qstring(txt_restore_defaults_question),
                        t_message_buttons::yes_no, parent) == mr_yes;
}

// A stock file about to be replaced by stock from elsewhere goes among the folder's backups first,
// named for the moment it was last written, so the history window can bring it back.
void keep_former_stock_file(const t_project_files_sn1d& files) {
    const QFileInfo stock(files.stock_file);
    if (!stock.isFile()) return;
    QDir().mkpath(files.backup_stock_folder);
    const QString stamp = stock.lastModified().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
    QFile::copy(files.stock_file, files.backup_stock_folder + QStringLiteral("stock1d_") + stamp +
                                      QStringLiteral(".xml"));
}

}  // namespace

void Tf_main_window::settings_technical_1d_miClick() {
    Tf_technical_settings_1D_angles_window window(this);
    window.set_parameters(engine_.technical_parameters);
    if (show_modal(window) != mr_ok) return;
    window.get_parameters(engine_.technical_parameters);
    invalidate_results();
}

void Tf_main_window::settings_technical_general_miClick() {
    Tf_technical_settings_general_window window(this);
    window.set_parameters(engine_.technical_parameters);
    if (show_modal(window) != mr_ok) return;
    window.get_parameters(engine_.technical_parameters);
    invalidate_results();
}

void Tf_main_window::settings_technical_default_miClick() {
    if (!restore_defaults_confirmed(this)) return;
    // The general rules only; the 1D parameters stay.
    engine_.technical_parameters.set_general_defaults();
    invalidate_results();
}

void Tf_main_window::settings_interface_set_miClick() {
    Tf_interface_settings_window window(this);
    if (!edit_interface_settings(window, settings_.interface_settings, settings_.interface_layout,
                                 files_.working_folder))
        return;
    apply_grid_fonts();
    t_busy_cursor busy;
    show_results();
}

void Tf_main_window::settings_interface_default_miClick() {
    if (!restore_defaults_confirmed(this)) return;
    t_columns_settings& columns = settings_.interface_layout.columns;
    set_default_column_visibility(columns);
    force_column_visibility(columns);
    settings_.interface_settings.set_defaults();
    settings_.interface_layout.set_defaults();
    apply_grid_fonts();
    compute_grid_column_widths(settings_.interface_layout, *sgParts);
    apply_layout_settings();
    apply_pattern_display_options();
    apply_results_column_menu();
    // The texts stay in the language shown until the next start, though the setting is English now.
    show_results();
}

void Tf_main_window::mi_LanguageClick() {
    char* language = settings_.interface_settings.language;
    Tf_choose_lang_window chooser(native_language_names(), this);
    // A name that is no language's opens on English.
    chooser.set_language_index(find_language_index(language));
    if (show_modal(chooser) != mr_ok) return;
    copy_fixed_text(language, language_text_size, chooser.language_name().toUtf8().constData());
    set_language(language);
    qt_texts_.follow_language(language);
    apply_main_window_texts();
    // The Accept button's caption is the one text its own state sets.
    update_accept_undo_button();
}

int Tf_main_window::choose_working_folder() {
    const QString old_folder = files_.working_folder;
    QString folder = old_folder;
    if (!select_folder(QString(), folder, this)) return -1;
    if (!folder.endsWith(u'/')) folder += u'/';
    if (!is_folder_writable(folder)) {
        refused_working_folder = folder;
        return 0;
    }
    if (folder == old_folder) return -1;

    // The stock grid goes to the folder it came from before another folder's stock can replace
    // it. When that fails, or an earlier save failed, the engine's stock is what the user has and
    // it moves with them into the new folder instead.
    if (!stock_unsaved) {
        bool grid_read = false;
        if (!save_stock_grid(grid_read)) {
            if (!grid_read) return -1;
            show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + files_.stock_file, this);
            stock_unsaved = true;
        }
    }
    const bool keep_stock = stock_unsaved;

    files_.working_folder = folder;
    derive_paths(files_);
    create_folders(files_);
    set_dialog_folders();
    QStringList unreadable;
    bool stock_loaded = false;
    {
        t_busy_cursor busy;
        const bool had_stock_file = load_startup_data(files_, engine_, settings_, materials_,
                                                      keep_stock ? t_stock_load::keep : t_stock_load::load, unreadable);
        if (had_stock_file) {
            stock_loaded = !keep_stock && !unreadable.contains(files_.stock_file);
            if (!keep_stock) stock_array_to_grid(*sgStock, settings_.interface_layout.columns.stock, engine_.stock);
            update_stock_buttons();
            fill_materials_combo(*cb_sheets_bars_types, materials_);
        } else {
            migrate_old_data_folder(files_, old_folder);
        }
    }
    report_unreadable_files(unreadable, this);
    if (keep_stock) {
        keep_former_stock_file(files_);
        if (backup_and_save_stock_list(engine_.stock, files_.working_folder, files_.stock_file))
            stock_unsaved = false;
        else  // closing writes it again
            show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + files_.stock_file, this);
    }
    // The results were found for the stock that was shown.
    if (stock_loaded) invalidate_results();
    return 1;
}

void Tf_main_window::settings_working_dir_miClick() {
    switch (choose_working_folder()) {
        case 1:
            update_results_buttons();
            // The parts stay, but belong to no file of the new folder.
            parts_modified = true;
            files_.parts_file.clear();
            update_parts_buttons();
            break;
        case 0:
            show_error(utf8_to_qstring(txt_cannot_save_file) + QStringLiteral(": ") + refused_working_folder, this);
            break;
        default:
            break;
    }
}
