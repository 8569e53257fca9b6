// The program's start-up and shutdown, driven offscreen as a user starts and ends it: first run,
// later starts, a project on the command line, a second copy, failed saves at exit.

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "app/grid_column_widths.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/project_files.h"
#include "app/startup_data.h"
#include "foundation/atomic_file.h"
#include "platform/dialog_script.h"
#include "platform/exception_guard.h"
#include "platform/grid.h"
#include "platform/radio_group.h"
#include "platform/single_instance.h"
#include "platform/text_bridge.h"
#include "settings/grid_column_layouts.h"
#include "tests/app/project_job.h"
#include "tests/app/user_folders.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"
#include "texts/text_slots.h"
#include "windows/choose_lang_window.h"

namespace {

// Position of the German button in the chooser's radio group; the first-run case clicks it and
// then expects the stored language "Deutsch", so it has to follow the chooser's order of
// languages.
constexpr int german_index = 15;

// Fixture for starting and ending a whole t_program under the user folders that user_folders_test
// sets up; helpers derive the config and working folders from home and compare files and column
// widths.
class program : public user_folders_test {
protected:
    // set_language changes the texts for the whole process, so each test is put back on English
    // before the base teardown; a test that switched to German would otherwise change what the
    // next one sees.
    void TearDown() override {
        set_language("English");
        user_folders_test::TearDown();
    }

    // Both folders end in a slash, so file names are appended directly, as in config() +
    // "sarnel1d.lock".
    QString config() const { return home + "/.config/"; }
    QString working() const { return home + "/Documents/Velmora/Sarnel 1D/"; }

    // Ten passes give events posted while earlier events were being handled a chance to run as
    // well, so a start or a close has settled before the checks read the window.
    static void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // Closes the main window as its close box does; the example job's parts ask whether to save.
    static void close_window(t_program& p, bool parts_question) {
        // The script answers only the messages shown during this close; with parts_question the
        // save question gets mr_no, so no project is written and the close goes on.
        t_dialog_script script;
        if (parts_question) script.answer_message(mr_no);
        // close() is true only if the window accepted the close; being an ASSERT in a helper, a
        // failure returns from the helper and not from the test.
        ASSERT_TRUE(p.main_window()->close());
        settle();
    }

    // A whole first run, the chooser cancelled, ended normally: the working folder it leaves.
    void first_start() {
        // Only the program name is passed, so no project is named on the command line.
        t_program p({"sarnel1d"});
        {
            // The script is scoped to start(), so cancelling the chooser keeps English and leaves
            // no answer for later dialogs.
            t_dialog_script script;
            script.answer_window("f_choose_lang_window", mr_cancel);
            ASSERT_TRUE(p.start());
        }
        // The example job has parts, so closing asks whether to save them.
        close_window(p, true);
        // Shutdown does the saves at exit, so the program's next start in the same test is no
        // first run.
        p.shutdown();
    }

    // Every file below the folders with its bytes.
    static std::map<QString, QByteArray> snapshot(const QStringList& folders) {
        // Keys are full paths; a folder maps to a marker instead of bytes, so two equal maps mean
        // no file or folder was added, removed or changed.
        std::map<QString, QByteArray> all;
        for (const QString& folder : folders)
            for (const QString& entry : listing(folder))
                all[folder + entry] = QFileInfo(folder + entry).isDir() ? QByteArray("<folder>") : read(folder + entry);
        return all;
    }

    // Reads the widths in declaration order, parts columns first, then stock columns.
    static std::vector<int> widths(const t_settings_UI& layout) {
        // Each column group is walked as a run of t_column_info starting at its index member, its
        // count taken from sizeof the group, so every column in a group must be a t_column_info.
        const t_column_info* parts = &layout.columns.parts.index;
        const t_column_info* stock = &layout.columns.stock.index;
        std::vector<int> all;
        for (std::size_t i = 0; i < sizeof layout.columns.parts / sizeof(t_column_info); ++i)
            all.push_back(parts[i].width);
        for (std::size_t i = 0; i < sizeof layout.columns.stock / sizeof(t_column_info); ++i)
            all.push_back(stock[i].width);
        return all;
    }

    // The widths a first start measures, under the language now set.
    static std::vector<int> measured_widths(const t_grid& parts_grid) {
        // Repeats the first start's steps on a fresh layout: default visibility, column set-up,
        // forced visibility, then widths measured against the parts grid with the captions of the
        // language set now.
        t_settings_UI layout;
        set_default_column_visibility(layout.columns);
        init_grid_columns(layout.columns);
        force_column_visibility(layout.columns);
        compute_grid_column_widths(layout, parts_grid);
        return widths(layout);
    }

    // Labels in engine order, converted from UTF-16, so an opened project can be compared with the
    // job it was saved from.
    static QStringList part_labels(const t_cutting_engine& e) {
        QStringList all;
        for (int32_t i = 0; i < e.parts.count(); ++i)
            all << QString::fromUtf16(e.parts.items[i].label.c_str());
        return all;
    }
};

}  // namespace

// Each case makes a fresh user, runs a whole first run with a project on the command line, then
// starts again to see what the exit kept.
TEST_F(program, a_first_run_asks_the_language_on_english_and_shows_the_example_job) {
    // result_if_open is what the script answers if the chooser is still open after the callback;
    // the German case closes it itself with OK, so it needs mr_none.
    const struct {
        const char* what;
        bool choose_german;
        t_modal_result result_if_open;
        const char* language;
    } cases[] = {
        {"German chosen", true, mr_none, "Deutsch"},
        {"the chooser closed", false, mr_cancel, "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left German set.
        set_language("English");
        // A user of its own for each case: every case is a first run.
        qputenv("HOME", QFile::encodeName(path(c.what)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(c.what) + "/.config"));
        home = path(c.what);
        // A project named on a first run's command line is not opened.
        t_cutting_engine job;
        t_bars_type_array job_materials;
        t_prg_extra_info info;
        fill_project_job(job, job_materials, info);
        ASSERT_TRUE(save_project_file(path("job.xml").toStdString(), engine_job_content(job, job_materials, info)));

        // Held by a unique_ptr so the program can be destroyed before the next start, once its
        // material count has been read.
        auto p_owner = std::make_unique<t_program>(QStringList{"sarnel1d", path("job.xml")});
        t_program& p = *p_owner;
        // Stays -1 if the chooser never opens, so the index check fails.
        int shown_index = -1;
        {
            t_dialog_script script;
            script.answer_window(
                "f_choose_lang_window",
                [&](QDialog& dialog) {
                    // Only valid while the window named f_choose_lang_window is a
                    // Tf_choose_lang_window.
                    auto& chooser = static_cast<Tf_choose_lang_window&>(dialog);
                    shown_index = chooser.language_index();
                    if (!c.choose_german) return;
                    // Clicks a point near the button's top-left corner, then OK to accept German.
                    QTest::mouseClick(chooser.rgLanguage->button(german_index), Qt::LeftButton, {}, QPoint(6, 6));
                    QTest::mouseClick(chooser.bb_ok, Qt::LeftButton);
                },
                c.result_if_open);
            ASSERT_TRUE(p.start());
        }
        settle();
        EXPECT_TRUE(p.first_run);
        // The chooser opens on English in both cases, since English is set before each start.
        EXPECT_EQ(shown_index, english_language_index);
        EXPECT_STREQ(p.settings.interface_settings.language, c.language);
        // The index is compared as well, so a stored name that the language list cannot find
        // fails.
        EXPECT_EQ(find_language_index(p.settings.interface_settings.language),
                  find_language_index(c.language));

        // The example job, in the engine and in the grids, its materials in the list.
        Tf_main_window& w = *p.main_window();
        // The example job's six parts and two stock rows; grid rows minus the fixed heading rows
        // must match the engine.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(p.engine.parts.count(), 6);
        EXPECT_EQ(p.engine.stock.count(), 2);
        EXPECT_EQ(w.sgParts->row_count() - w.sgParts->fixed_rows(), 6);
        EXPECT_EQ(w.sgStock->row_count() - w.sgStock->fixed_rows(), 2);
        EXPECT_GT(p.materials.count(), 0);
        for (int32_t i = 0; i < p.engine.parts.count(); ++i)
            EXPECT_GE(p.materials.find(p.engine.parts.items[i].material), 0);

        // The widths are those of the English captions, whatever language was chosen.
        set_language("English");
        const std::vector<int> english = measured_widths(*w.sgParts);
        set_language("Deutsch");
        EXPECT_NE(measured_widths(*w.sgParts), english) << "German captions measure otherwise";
        // The program's own language is set back before comparing, as the program runs under it.
        set_language(p.settings.interface_settings.language);
        EXPECT_EQ(widths(p.settings.interface_layout), english);
        save_png(w, QString("program_first_run_") + c.language);

        close_window(p, true);
        p.shutdown();
        // Read before the reset, since reset destroys the program.
        const int material_count = p.materials.count();
        p_owner.reset();
        // The exit wrote the example job's materials.
        t_bars_type_array saved;
        // The exit wrote materials.xml to the working folder, with every material the program
        // held.
        ASSERT_TRUE(saved.load_file((working() + "materials.xml").toStdString()));
        EXPECT_EQ(saved.count(), material_count);

        // The next start is no first run: no chooser, the language and the stock kept.
        set_language("English");
        t_program next({"sarnel1d"});
        ASSERT_TRUE(next.start());
        EXPECT_FALSE(next.first_run);
        EXPECT_STREQ(next.settings.interface_settings.language, c.language);
        EXPECT_EQ(next.engine.stock.count(), 2);
        // The stock came back but the example job's parts did not.
        EXPECT_EQ(next.engine.parts.count(), 0);
        EXPECT_EQ(widths(next.settings.interface_layout), english);
        // No parts, so no save question.
        close_window(next, false);
        next.shutdown();
    }
}

TEST_F(program, every_exit_writes_the_settings_the_materials_with_a_dated_copy_and_the_working_folder) {
    first_start();
    // Four digits, then five groups of an underscore and two digits, in the backup copy's name.
    const QString stamp = R"(\d{4}(_\d{2}){5})";
    // Two rounds: the second start follows a start that itself wrote everything, so each exit
    // writes, not only the first.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // The files and the backup folder are cleared first, so after shutdown their presence, and
        // a single copy, can only come from this exit.
        for (const char* name : {"interface.xml", "technical.xml", "materials.xml"})
            QFile::remove(working() + name);
        QDir(working() + "backup/materials").removeRecursively();
        QDir().mkpath(working() + "backup/materials");
        QFile::remove(config() + "sn1d11wd.txt");

        t_program p({"sarnel1d"});
        ASSERT_TRUE(p.start());
        // The lock is held from the start to the end of the run.
        t_single_instance other(config() + "sarnel1d.lock");
        EXPECT_FALSE(other.acquire());
        close_window(p, false);
        p.shutdown();
        // Still held after shutdown, since the program object lives to the end of the loop body.
        EXPECT_FALSE(other.acquire());

        for (const char* name : {"interface.xml", "technical.xml", "materials.xml"})
            EXPECT_TRUE(QFileInfo(working() + name).isFile()) << name;
        const QStringList copies = QDir(working() + "backup/materials").entryList(QDir::Files);
        ASSERT_EQ(copies.size(), 1);
        EXPECT_TRUE(QRegularExpression("^materials" + stamp + R"(\.xml$)").match(copies[0]).hasMatch())
            << copies[0].toStdString();
        // The dated copy matches the materials file written by the same exit byte for byte.
        EXPECT_EQ(read(working() + "backup/materials/" + copies[0]), read(working() + "materials.xml"));
        // The folder alone, in UTF-8, nothing else.
        EXPECT_EQ(read(config() + "sn1d11wd.txt"), working().toUtf8());
        EXPECT_EQ(p.files.working_folder, working());
    }
    // By now each program has been destroyed, so the lock can be taken.
    t_single_instance after(config() + "sarnel1d.lock");
    EXPECT_TRUE(after.acquire()) << "the lock is given back with the program";
}

TEST_F(program, a_second_copy_says_so_and_changes_nothing) {
    first_start();
    // A file that would not load is not even copied aside by the second copy.
    write(working() + "stock1d.xml", "garbage");
    // Holding the lock in this process stands in for the first copy still running.
    t_single_instance first_copy(config() + "sarnel1d.lock");
    ASSERT_TRUE(first_copy.acquire());
    const auto before = snapshot({working(), config()});

    t_program p({"sarnel1d"});
    {
        t_dialog_script script;
        // Exactly one message, the already-running text, and start() fails.
        script.answer_message(mr_ok, utf8_to_qstring(txt_already_running));
        EXPECT_FALSE(p.start());
        EXPECT_EQ(script.shown().size(), 1u);
    }
    EXPECT_EQ(p.main_window(), nullptr);
    // No file in the working or config folder was added, removed or changed.
    EXPECT_EQ(snapshot({working(), config()}), before);
}

TEST_F(program, failed_saves_at_exit_are_each_reported_and_the_exit_goes_on) {
    first_start();
    t_program p({"sarnel1d"});
    ASSERT_TRUE(p.start());
    // The window is closed before the snapshot, so the baseline holds whatever the close wrote and
    // only shutdown's saves are under test.
    close_window(p, false);
    const auto before = snapshot({working(), config()});

    // From here every file opened for writing fails on open.
    set_write_fault_for_tests(t_write_fault::on_open);
    {
        t_dialog_script script;
        // One error per file, each answered with OK: interface settings, technical settings, then
        // the materials file with its path.
        script.answer_message(mr_ok, "Cannot save interface settings!")
            .answer_message(mr_ok, "Cannot save technical settings!")
            .answer_message(mr_ok, utf8_to_qstring(txt_cannot_save_file) + ": " + working() + "materials.xml");
        p.shutdown();
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(script.shown().size(), 3u);
    }
    // Switched off before the snapshot so the remaining tests can write again.
    set_write_fault_for_tests(t_write_fault::none);
    // Failing saves left every existing file as it was.
    EXPECT_EQ(snapshot({working(), config()}), before);
}

TEST_F(program, a_project_on_the_command_line_replaces_the_job_unless_it_cannot_be_read) {
    first_start();
    t_cutting_engine job;
    t_bars_type_array job_materials;
    t_prg_extra_info info;
    fill_project_job(job, job_materials, info);
    ASSERT_TRUE(save_project_file(path("job.xml").toStdString(), engine_job_content(job, job_materials, info)));
    // An unfinished XML tag, so the file exists but cannot be read.
    write(path("garbage.xml"), "<data");

    const struct {
        QString argument;
        bool opened;
    } cases[] = {{path("job.xml"), true}, {path("garbage.xml"), false}, {path("missing.xml"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        // The stock the working folder holds before each start, for the cases where the project is
        // not opened.
        t_stock_fractional_or_true_shape_array stock_file;
        ASSERT_TRUE(stock_file.load_file((working() + "stock1d.xml").toStdString()));
        t_program p({"sarnel1d", c.argument});
        {
            // Neither an unreadable nor a missing project brings up a message.
            t_dialog_script script;  // nothing is said either way
            ASSERT_TRUE(p.start());
            EXPECT_TRUE(script.shown().empty());
        }
        settle();
        // first_start already ran, so none of these starts is a first run.
        EXPECT_FALSE(p.first_run);
        // Projects saved in this run say which version wrote them.
        EXPECT_STREQ(p.settings.program_version, "11.14.4.0");
        EXPECT_EQ(p.main_window()->program_information.program_version, "11.14.4.0");
        // An opened project replaces the parts, stock and materials and sets the project name and
        // comments in the window.
        if (c.opened) {
            EXPECT_EQ(part_labels(p.engine), part_labels(job));
            EXPECT_EQ(p.engine.stock.count(), job.stock.count());
            EXPECT_EQ(p.engine.technical_parameters.parameters_1d.optimization_level, 5);
            EXPECT_EQ(p.main_window()->program_information.project_name, "job.xml");
            EXPECT_TRUE(p.main_window()->program_information.comments.equals_utf8("Line 1\nLine 2"));
            for (const char* name : {"Oak", "Pine", "Birch"})
                EXPECT_GE(p.materials.find(name), 0) << name;
            EXPECT_EQ(p.main_window()->sgParts->row_count() - p.main_window()->sgParts->fixed_rows(), 3);
            // Its two patterns are shown as run 1, made with the project's seed, not yet a plan to accept.
            const Tf_main_window& w = *p.main_window();
            // Two result rows and a single run item, checked, its data holding the seed.
            EXPECT_EQ(w.g_results_1d->row_count() - w.g_results_1d->fixed_rows(), 2);
            ASSERT_EQ(w.mi_runs->actions().size(), 1);
            EXPECT_EQ(w.mi_runs->actions()[0]->text(), "1");
            EXPECT_EQ(w.mi_runs->actions()[0]->data().toInt(), 7);
            EXPECT_TRUE(w.mi_runs->actions()[0]->isChecked());
            EXPECT_FALSE(w.results_accept_undo_tb->isEnabled());
        } else {
            // The working folder's stock stays.
            EXPECT_EQ(p.engine.parts.count(), 0);
            EXPECT_EQ(p.engine.stock.count(), stock_file.count());
            EXPECT_TRUE(p.main_window()->program_information.project_name.empty());
            EXPECT_TRUE(p.main_window()->mi_runs->actions().isEmpty());
        }
        // Only an opened project has parts to ask about.
        close_window(p, c.opened);
        p.shutdown();
    }
}

TEST_F(program, later_starts_keep_english_for_an_unknown_language_and_the_stored_widths_without_settings) {
    first_start();
    set_language("English");
    // The English text is captured while English is set, to compare with later.
    const QString english = utf8_to_qstring(txt_already_running);

    // An unknown language: every text English, even after another language was set.
    QByteArray settings_file = read(working() + "interface.xml");
    // English is replaced by a name that is not in the language list; the ASSERT shows the
    // replacement happened.
    settings_file.replace("<language>English</language>", "<language>Klingon</language>");
    ASSERT_TRUE(settings_file.contains("Klingon"));
    write(working() + "interface.xml", settings_file);
    // German is set before the start, so English texts afterwards can only come from the start
    // falling back to English.
    set_language("Deutsch");
    ASSERT_NE(utf8_to_qstring(txt_already_running), english);
    {
        t_program p({"sarnel1d"});
        ASSERT_TRUE(p.start());
        EXPECT_EQ(utf8_to_qstring(txt_already_running), english);
        close_window(p, false);
        p.shutdown();
    }
    // Without settings files the widths are not measured again: every column keeps 70.
    QFile::remove(working() + "interface.xml");
    {
        t_program p({"sarnel1d"});
        ASSERT_TRUE(p.start());
        for (int width : widths(p.settings.interface_layout))
            EXPECT_EQ(width, 70);
        close_window(p, false);
        p.shutdown();
    }
}

// Qt's own texts (a message box's standard buttons, the file dialog's labels) follow the language
// chosen in the program, whichever the desktop's is, from the start on and after a change of
// language in the running program; English where Qt ships no translation for it. Before the start
// and once the program has ended, Qt's texts are its own English.
// Qt reads the desktop's locale once in a process, so each desktop is a process of its own: this
// test again, started as a session starts the program (LANG alone: no LC_ALL, which the tests'
// launcher sets, LC_MESSAGES or LANGUAGE over it), told its case by SARNEL_DESKTOP_CASE.
TEST_F(program, qts_own_texts_follow_the_programs_language_whichever_the_desktops) {
    // In the order qt_texts returns them: Yes, No, Cancel, then the file dialog's two labels.
    const QStringList english{"Yes", "No", "Cancel", "Look in:", "File name:"};
    const QStringList german{"Ja", "Nein", "Abbrechen", "Suchen in:", "Dateiname:"};
    const QStringList portuguese{"Sim", "Não", "Cancelar", "Procurar em:", "Nome do arquivo:"};
    const struct {
        const char* desktop;
        const char* language;
        const char* settings_menu;
        // Qt's texts right after the start under the stored language.
        QStringList qt;
        // Chosen in Settings ▸ Language once the program runs.
        const char* changed_to;
        QStringList changed_qt;
    } cases[] = {
        {"de_DE.UTF-8", "English", "Settings", english, "Deutsch", german},
        {"en_US.UTF-8", "Deutsch", "Einstellungen", german, "English", english},
        {"fi_FI.UTF-8", "Deutsch", "Einstellungen", german, "English", english},
        // Qt ships no Swedish: English, not the desktop's German.
        {"de_DE.UTF-8", "Svenska", "Inställningarna", english, "Deutsch", german},
        {"C.UTF-8", "Português", "Configurações", portuguese, "Svenska", english},
    };
    // Set only for a child process; its value is the index of the case that child runs.
    const char* const case_variable = "SARNEL_DESKTOP_CASE";

    // The child branch: one case, in a process whose locale came from LANG.
    if (qEnvironmentVariableIsSet(case_variable)) {
        const auto& c = cases[qEnvironmentVariableIntValue(case_variable)];
        // New widgets on each call, so the texts are those Qt gives now; the & mnemonic marks are
        // dropped, and the file dialog is Qt's own, so its labels can be found by object name.
        const auto qt_texts = [] {
            QMessageBox box(QMessageBox::Question, "", "",
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QStringList texts;
            for (const QMessageBox::StandardButton b :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                texts << box.button(b)->text().remove(u'&');
            QFileDialog files;
            files.setOption(QFileDialog::DontUseNativeDialog);
            for (const char* label : {"lookInLabel", "fileNameLabel"})
                texts << files.findChild<QLabel*>(label)->text().remove(u'&');
            return texts;
        };
        // Before any start, with the desktop's LANG set, Qt's texts are still English.
        ASSERT_EQ(qt_texts(), english) << "before the start";
        first_start();
        // Whatever language first_start stored is replaced by the case's language.
        QString settings_file = QString::fromUtf8(read(working() + "interface.xml"));
        settings_file.replace(QRegularExpression("<language>[^<]*</language>"),
                              QString("<language>%1</language>").arg(c.language));
        write(working() + "interface.xml", settings_file.toUtf8());
        {
            t_program p({"sarnel1d"});
            ASSERT_TRUE(p.start());
            EXPECT_EQ(qt_texts(), c.qt);
            EXPECT_STREQ(p.settings.interface_settings.language, c.language);
            EXPECT_EQ(p.main_window()->settings_mi->title(), c.settings_menu);

            {
                t_dialog_script script;
                // The chooser's item is found by its text, then clicked and accepted with OK.
                script.answer_window("f_choose_lang_window", [&](QDialog& dialog) {
                    auto& chooser = static_cast<Tf_choose_lang_window&>(dialog);
                    const int index = chooser.rgLanguage->items().indexOf(QString::fromUtf8(c.changed_to));
                    QTest::mouseClick(chooser.rgLanguage->button(index), Qt::LeftButton, {}, QPoint(6, 6));
                    QTest::mouseClick(chooser.bb_ok, Qt::LeftButton);
                });
                // Opens the chooser as the Settings menu item does; no step left shows it was
                // opened.
                p.main_window()->mi_LanguageClick();
                EXPECT_EQ(script.steps_left(), 0u);
            }
            settle();
            EXPECT_STREQ(p.settings.interface_settings.language, c.changed_to);
            EXPECT_EQ(qt_texts(), c.changed_qt) << "after the change of language";
            close_window(p, false);
            p.shutdown();
        }
        // Once the program has ended, Qt's English comes back.
        EXPECT_EQ(qt_texts(), english) << "after the end";
        return;
    }

    // The parent branch: one child per case, each starting with its own locale.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(std::string(cases[i].desktop) + ", " + cases[i].language + " chosen, then " +
                     cases[i].changed_to);
        QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
        // LC_ALL, LC_MESSAGES and LANGUAGE would take precedence over LANG; gtest's
        // TEST_PREMATURE_EXIT_FILE is removed so the child leaves alone the file the parent's
        // launcher watches.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "TEST_PREMATURE_EXIT_FILE"})
            session.remove(name);
        session.insert("LANG", cases[i].desktop);
        session.insert(case_variable, QString::number(i));
        QProcess desktop;
        desktop.setProcessEnvironment(session);
        desktop.setProcessChannelMode(QProcess::MergedChannels);
        // The child runs this same test binary, filtered down to this test.
        desktop.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_filter=program.qts_own_texts_follow_the_programs_language_whichever_the_desktops"});
        // Waits at most 120000 ms, two minutes.
        ASSERT_TRUE(desktop.waitForFinished(120000));
        const QString output = QString::fromUtf8(desktop.readAll());
        // A pass needs a normal exit with code 0 and gtest's line for one passed test; the child's
        // whole output is printed otherwise.
        EXPECT_TRUE(desktop.exitStatus() == QProcess::NormalExit && desktop.exitCode() == 0 &&
                    output.contains("[  PASSED  ] 1 test"))
            << output.toStdString();
    }
}

TEST_F(program, an_unreadable_stock_file_is_reported_and_survives_in_its_copy) {
    first_start();
    write(working() + "stock1d.xml", "garbage");
    t_program p({"sarnel1d"});
    {
        t_dialog_script script;
        // The error names the file with its full path; start() still succeeds.
        script.answer_message(mr_ok, utf8_to_qstring(txt_error_loading_file) + ": " + working() + "stock1d.xml");
        ASSERT_TRUE(p.start());
    }
    // The unreadable stock is not loaded, so the window holds none.
    EXPECT_EQ(p.engine.stock.count(), 0);
    close_window(p, false);
    p.shutdown();
    // The unreadable file was copied aside once, its bytes unchanged.
    const QStringList copies =
        QDir(working()).entryList({"stock1d_unreadable_*.xml"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(read(working() + copies[0]), "garbage");
    // The exit wrote the empty inventory the window held; the copy is the user's way back.
    EXPECT_NE(read(working() + "stock1d.xml"), "garbage");
}

TEST_F(program, without_a_folder_for_the_working_folder_file_it_ends_before_any_window) {
    // Both the config home and TMPDIR lie under impossible_folder(), so the working folder file
    // has nowhere to go.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(impossible_folder()));
    qputenv("TMPDIR", QFile::encodeName(impossible_folder() + "tmp"));
    t_program p({"sarnel1d"});
    {
        t_dialog_script script;
        // The one message; start() fails.
        script.answer_message(mr_ok, "Cannot read / write config file.");
        EXPECT_FALSE(p.start());
    }
    EXPECT_EQ(p.main_window(), nullptr);
    // It ends before a working folder is made.
    EXPECT_FALSE(QFileInfo::exists(working())) << "no working folder is made";
}

TEST_F(program, run_program_goes_from_start_through_the_loop_to_the_saves) {
    first_start();
    // Removed so that finding it again shows the saves ran after the loop.
    QFile::remove(working() + "technical.xml");
    t_program p({"sarnel1d"});
    // The user closes the window once the loop runs.
    QTimer::singleShot(0, [&] { p.main_window()->close(); });
    // Zero means start, loop and saves all went through.
    EXPECT_EQ(run_program(p), 0);
    EXPECT_TRUE(QFileInfo(working() + "technical.xml").isFile());
}

TEST(exception_guard, what_escapes_a_step_is_shown_and_stops_there) {
    const struct {
        const char* what;
        std::function<void()> step;
        // completed is what run_guarded must return, and message the error's text.
        bool completed;
        QString message;
    } cases[] = {
        {"no exception", [] {}, true, {}},
        {"a standard exception", [] { throw std::runtime_error("disk on fire"); }, false, "disk on fire"},
        {"another kind", [] { throw 42; }, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_dialog_script script;
        // Only a step that throws is expected to show a message.
        if (!c.completed) script.answer_message(mr_ok);
        // A standard exception's what() becomes the error's text; an exception of another kind
        // shows an error with empty text.
        EXPECT_EQ(run_guarded(c.step), c.completed);
        ASSERT_EQ(script.shown().size(), c.completed ? 0u : 1u);
        if (!c.completed) {
            EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::error);
            EXPECT_EQ(script.shown()[0].text, c.message);
        }
    }
}
