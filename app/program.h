#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/qt_translations.h"
#include "settings/app_settings.h"

class Tdm_model_cut_vcl;
class Tf_about_window;
class Tf_choose_lang_window;
class Tf_main_window;
class Tf_optimization_progress_window;
class t_single_instance;

// The program from its start to its end. It owns everything that lives for the whole run, made in
// the order of the members below and given up in the reverse order. Start, message loop and
// shutdown are apart, so that a test runs start-up and shutdown offscreen around steps of its own.
// The application object exists before it and outlives it.
class t_program {
public:
    // The command line without Qt's own options, the program first; the next names a project.
    explicit t_program(QStringList arguments);
    ~t_program();
    t_program(const t_program&) = delete;
    t_program& operator=(const t_program&) = delete;

    // Finds the working folder and loads what it holds, puts the program's texts and Qt's own in
    // the language stored there, makes sure no other copy runs, makes the windows, then either asks
    // for the language and shows the example job (first run) or opens the project the command line
    // names, and shows the main window. False when the program must end at once: nothing is saved
    // then.
    bool start();
    // The message loop, until the main window closes.
    int run();
    // After the loop: the settings, the technical parameters and the materials (with a dated
    // copy) saved into the working folder, and the working folder remembered for the next start.
    // A failed save is reported and the rest still runs.
    void shutdown();

    // The main window keeps the program information (the project's name and comment) of the run.
    Tf_main_window* main_window() const { return main_window_.get(); }
    Tf_choose_lang_window* language_chooser() const { return chooser_.get(); }

    // What lives for the whole run; public for the tests that drive it.
    const QStringList arguments;
    t_app_settings settings;
    t_project_files_sn1d files;
    t_bars_type_array materials;
    // The languages by their own names, in the order of the language table.
    QStringList language_names;
    // The folder of the working-folder file, without a final "/".
    QString app_data_path;
    QString working_folder_file_path;
    // The working folder held no stock file.
    bool first_run = false;
    t_cutting_engine engine;

private:
    // False, with the reason shown, when there is no folder to keep the working-folder file in.
    bool init_working_folders();
    void create_windows();
    void run_first_time();

    // Files that exist but would not load, reported once the lock is held.
    QStringList unreadable_;
    // Outlives the windows, whose texts it translates.
    t_qt_translations qt_texts_;
    std::unique_ptr<t_single_instance> single_instance_;
    std::unique_ptr<Tdm_model_cut_vcl> images_;
    std::unique_ptr<Tf_optimization_progress_window> progress_;
    std::unique_ptr<Tf_about_window> about_;
    std::unique_ptr<Tf_choose_lang_window> chooser_;
    std::unique_ptr<Tf_main_window> main_window_;
};

// The whole program's life: start, message loop, shutdown. What escapes them is shown and ends the
// run. Always 0.
int run_program(t_program& program);
