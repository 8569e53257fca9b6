#include "app/program.h"

#include <QApplication>

#include "app/grid_column_widths.h"
#include "app/main_window.h"
#include "app/startup_data.h"
#include "app/startup_project.h"
#include "foundation/program_identity.h"
#include "platform/exception_guard.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/single_instance.h"
#include "platform/text_bridge.h"
#include "settings/grid_column_layouts.h"
#include "settings/settings_xml.h"
#include "texts/languages.h"
#include "texts/text_slots.h"
#include "windows/about_window.h"
#include "windows/choose_lang_window.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/optimization_progress_window.h"

namespace {

constexpr char lock_file_name[] = "sarnel1d.lock";

}  // namespace

t_program::t_program(QStringList arguments) : arguments(std::move(arguments)) {}

// The windows go first (they hold the engine, the settings and the lists), then the lock.
t_program::~t_program() = default;

bool t_program::start() {
    app_data_path = app_data_folder();
    if (app_data_path.endsWith(u'/')) app_data_path.chop(1);
    working_folder_file_path.clear();

    fill_language_names();
    language_names.clear();
    for (const char* name : language_native_names)
        language_names << QString::fromUtf8(name);

    t_columns_settings& columns = settings.interface_layout.columns;
    set_default_column_visibility(columns);
    if (!init_working_folders()) return false;
    force_column_visibility(columns);
    engine.materials = &materials;

    QCoreApplication::setApplicationName(utf8_to_qstring(program_name));
    // Another copy would overwrite this one's files at its exit; nothing is saved on this road.
    single_instance_ = std::make_unique<t_single_instance>(app_data_path + u'/' + QLatin1String(lock_file_name));
    if (!single_instance_->acquire()) {
        show_error(utf8_to_qstring(txt_already_running));
        return false;
    }
    // Kept beside themselves before anything can write over them.
    report_unreadable_files(unreadable_);

    create_windows();
    if (first_run)
        run_first_time();
    else if (arguments.size() > 1)
        // Nothing is said of a project that cannot be read: the working folder's data stays.
        load_startup_project(engine, materials, main_window_->program_information, arguments[1].toStdString());
    main_window_->showMaximized();
    return true;
}

bool t_program::init_working_folders() {
    copy_fixed_text(settings.program_version, sizeof settings.program_version, program_version_text);
    if (app_data_path.isEmpty()) {
        show_error(QStringLiteral("Cannot read / write config file."));
        return false;
    }
    working_folder_file_path = app_data_path + u'/' + QLatin1String(working_folder_file_name);
    resolve_working_folder(files, working_folder_file_path);
    init_grid_columns(settings.interface_layout.columns);
    derive_paths(files);
    create_folders(files);

    // Slots the stored language does not fill keep their English texts.
    copy_fixed_text(settings.interface_settings.language, sizeof settings.interface_settings.language, "English");
    set_language("English");
    first_run = !load_startup_data(files, engine, settings, materials, t_stock_load::load, unreadable_);
    set_language(settings.interface_settings.language);
    // Qt's texts, too, before any dialog that follows. The one message before, that there is no
    // folder for the config file, is English with English buttons: the language is not known yet.
    qt_texts_.follow_language(settings.interface_settings.language);
    return true;
}

// The main window is given the windows it opens, so they are made before it.
void t_program::create_windows() {
    images_ = std::make_unique<Tdm_model_cut_vcl>();
    progress_ = std::make_unique<Tf_optimization_progress_window>(engine);
    about_ = std::make_unique<Tf_about_window>(engine, settings);
    chooser_ = std::make_unique<Tf_choose_lang_window>(language_names);
    main_window_ = std::make_unique<Tf_main_window>(engine, settings, files, materials, *images_,
                                                    t_main_window_windows{*about_, *progress_}, qt_texts_);
    main_window_->program_information.program_version = program_version_text;
}

void t_program::run_first_time() {
    // Measured before the language is chosen: the English captions are the widths' measure.
    compute_grid_column_widths(settings.interface_layout, *main_window_->sgParts);
    chooser_->set_language_index(english_language_index);
    if (show_modal(*chooser_) == mr_ok) {
        const QByteArray name = chooser_->language_name().toUtf8();
        copy_fixed_text(settings.interface_settings.language, sizeof settings.interface_settings.language,
                        name.constData());
        set_language(settings.interface_settings.language);
        qt_texts_.follow_language(settings.interface_settings.language);
    }
    engine.load_example_job();
    // The materials file is written at exit.
    materials.add_materials_of_parts(engine.parts);
    materials.add_materials_of_stock(engine.stock);
}

int t_program::run() {
    return QApplication::exec();
}

void t_program::shutdown() {
    const QString& folder = files.working_folder;
    if (!settings.save_file((folder + QLatin1String(interface_settings_file_name)).toStdString(), true, false, false))
        show_error(QStringLiteral("Cannot save interface settings!"));
    if (!engine.technical_parameters.save_file((folder + QLatin1String(technical_file_name)).toStdString(), true,
                                               false, false))
        show_error(QStringLiteral("Cannot save technical settings!"));
    // Reports a failed save of the list itself; its dated copy is written either way.
    main_window_->save_materials_list();
    write_working_folder_file(files, working_folder_file_path);
}

int run_program(t_program& program) {
    run_guarded([&] {
        if (!program.start()) return;
        program.run();
        program.shutdown();
    });
    return 0;
}
