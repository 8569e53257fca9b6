// The project commands of the main window, offscreen, through its menus and the dialog script:
// Import, Load everything, the three saves and About.

#include "app/project_files.h"
#include "platform/dialog_script.h"
#include "platform/text_bridge.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/project_job.h"
#include "tests/support/user_format.h"
#include "windows/project_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <pugixml.hpp>

namespace {

// Fixture for the project commands. Each test shows the window, reaches a command through its
// menus as a user would, and answers that command's dialogs in order with a t_dialog_script. The
// helpers read back what the grids, the materials box and the materials list show.
class project_commands : public main_window_fixture {
protected:
    // The base SetUp runs first. two_panels is then set before any test calls show(), so the
    // window is built with it.
    void SetUp() override {
        main_window_fixture::SetUp();
        // The whole width, so every menu and tool button can be clicked.
        settings.interface_layout.two_panels = true;
    }

    // A project of the job of project_job.h (parts, stock, parameters, materials, two patterns,
    // a two-line comment), with the sections of content_of chosen by the caller.
    QString save_job(const QString& name, const std::function<void(t_project_content&)>& choose = {}) {
        // The engine, materials and extra info are filled by fill_project_job and packed by
        // engine_job_content. choose then edits that content before it is written.
        t_cutting_engine e;
        t_materials_types m;
        t_prg_extra_info i;
        fill_project_job(e, m, i);
        t_project_content c = engine_job_content(e, m, i);
        // Setting a section to nullptr leaves it out of the project. Plain.xml (no patterns) and
        // parts_only.xml (no stock, no patterns) are built this way.
        if (choose) choose(c);
        const QString file = path(name);
        // Creates the file's folder first, for example projects/ for projects/Kitchen.xml.
        QDir().mkpath(QFileInfo(file).path());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that
        // return void. A failed save still returns the path, and the test fails at that point.
        EXPECT_TRUE(save_project_file(file.toStdString(), c));
        return file;
    }

    // The Service menu lies in the Help menu: Help, then Service, then the item, as the user clicks.
    void click_service(QAction* item) {
        // The Help menu is taken as the parent widget of miService, so the clicks follow the
        // menu's real nesting.
        QMenuBar* bar = window->menuBar();
        QMenu* help = qobject_cast<QMenu*>(window->miService->parentWidget());
        ASSERT_NE(help, nullptr);
        // Clicks the centre of Help's title in the menu bar. settle() lets the menu open before
        // its visibility is checked.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
        settle();
        ASSERT_TRUE(help->isVisible());
        // Clicking Service opens miService. The loop polls up to 100 times at 10 ms, about one
        // second in all.
        QTest::mouseClick(help, Qt::LeftButton, {},
                          help->actionGeometry(window->miService->menuAction()).center());
        // A submenu opens after a short delay.
        for (int i = 0; i < 100 && !window->miService->isVisible(); ++i)
            QTest::qWait(10);
        ASSERT_TRUE(window->miService->isVisible());
        // Clicks the item at the centre of its place in the submenu. settle() then lets the
        // command and the scripted dialogs run.
        QTest::mouseClick(window->miService, Qt::LeftButton, {},
                          window->miService->actionGeometry(item).center());
        settle();
    }

    // Starts at fixed_rows() so header rows are skipped. A grid with no data rows gives an empty
    // list.
    QStringList column(const t_grid& grid, int col) const {
        QStringList texts;
        for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
            texts << grid.cell_text(col, row);
        return texts;
    }
    QStringList parts_lengths() const {
        // Column indexes come from the layout settings, so these helpers read the column the
        // window actually uses.
        return column(*window->sgParts, settings.interface_layout.columns.parts.length.index);
    }
    QStringList stock_quantities() const {
        return column(*window->sgStock, settings.interface_layout.columns.stock.quantity.index);
    }
    QStringList combo_items() const {
        // Every item of the box is returned, the empty first entry included. The letter-case test
        // compares the whole list, that entry included.
        QStringList items;
        for (int i = 0; i < window->cb_sheets_bars_types->count(); ++i)
            items << window->cb_sheets_bars_types->itemText(i);
        return items;
    }
    std::vector<std::string> material_names() const {
        std::vector<std::string> names;
        // Names are returned in list order, so tests can check where each material was placed.
        for (const t_bar_type& b : materials.items)
            names.push_back(to_qstring(b.name).toStdString());
        return names;
    }
};

// Converts through QString so comments can be compared with plain UTF-8 literals.
std::string utf8_of(const my_w_string& text) {
    return to_qstring(text).toStdString();
}

}  // namespace

TEST_F(project_commands, import_replaces_the_job_shows_its_patterns_as_a_run_and_joins_its_materials) {
    // Kitchen.xml holds the whole job with its two patterns. Plain.xml is the same job without
    // results_1d.
    const QString with_results = save_job("projects/Kitchen.xml");
    const QString without_results =
        save_job("projects/Plain.xml", [](t_project_content& c) { c.results_1d = nullptr; });
    materials.add_name("Pine");  // the user's own; the project's Pine does not replace it
    Tf_main_window& w = show();
    // A parts file is set before the import. The import is expected to clear it.
    files.parts_file = path("work/parts/old.xml");
    {
        // Steps are answered in order: first the save question (answered No), then the open dialog
        // (given Kitchen.xml). steps_left() == 0 proves both were asked.
        t_dialog_script script;
        // The example job counts as changed parts; No leaves them.
        script.answer_message(mr_no, "The parts have been changed. Do you want to save them?");
        script.answer_file(with_results);
        click_menu(w.mi_project, w.project_import_mi);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    // The third length goes through in_user_format because it has a decimal part. "12 3/8" and
    // "800" are compared as written.
    EXPECT_EQ(parts_lengths(), QStringList({"12 3/8", "800", in_user_format("1500.5")}));
    EXPECT_EQ(stock_quantities(), QStringList({"10", "5", "1"}));
    ASSERT_EQ(engine.parts.count(), 3);
    for (const auto& p : engine.parts.items)
        EXPECT_EQ(p.kind, item_kind_linear);
    // The job's two patterns become the shown results, and the seed comes from the project's
    // parameters.
    EXPECT_EQ(engine.results_1d.count, 2);
    EXPECT_EQ(engine.technical_parameters.parameters_1d.random_seed, 7);
    // project_name holds only the file name, not the folder.
    EXPECT_EQ(w.program_information.project_name, "Kitchen.xml");
    EXPECT_EQ(utf8_of(w.program_information.comments), "Line 1\nLine 2");
    // The imported parts belong to no parts file, so parts_file is empty and the parts count as
    // changed.
    EXPECT_TRUE(files.parts_file.isEmpty());
    EXPECT_TRUE(w.parts_modified);
    // The next open dialog starts in the folder the project came from.
    EXPECT_EQ(w.od_load_project.initial_dir, path("projects"));

    // One run, ticked, that remembers the seed it was found with.
    ASSERT_EQ(w.mi_runs->actions().size(), 1);
    // The run is named by its number, "1". Its data holds the seed, 7, and it joins mi_runs_group.
    QAction* run = w.mi_runs->actions()[0];
    EXPECT_EQ(run->text(), "1");
    EXPECT_TRUE(run->isChecked());
    EXPECT_EQ(run->data().toInt(), 7);
    EXPECT_EQ(run->actionGroup(), w.mi_runs_group);

    // Materials join by name: the user's Pine stays first and white, the others come with theirs.
    EXPECT_EQ(material_names(), (std::vector<std::string>{"Pine", "Oak", "Birch"}));
    // Index 1 is Oak, which came from the project and kept the project's colour.
    EXPECT_EQ(materials.items[1].color, 0x336699u);
    // The materials box offers every material of the joined list.
    for (const char* name : {"Oak", "Pine", "Birch"})
        EXPECT_TRUE(combo_items().contains(name)) << name;

    // A project without patterns leaves none shown, and no run.
    {
        t_dialog_script script;
        // Again No to the save question, then the project without patterns.
        script.answer_message(mr_no).answer_file(without_results);
        click_menu(w.mi_project, w.project_import_mi);
    }
    // The two patterns shown before are cleared, not kept, and the runs menu is emptied.
    EXPECT_EQ(engine.results_1d.count, 0);
    EXPECT_TRUE(w.mi_runs->actions().isEmpty());
    EXPECT_EQ(w.program_information.project_name, "Plain.xml");
}

TEST_F(project_commands, a_file_that_is_no_project_changes_nothing) {
    // Three files that are not projects: plain text, XML whose root is not data, and a document
    // cut off mid-element.
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"text", "12 3/8 x 4\n"},
        {"other root", "<?xml version=\"1.0\"?><stock><row><length>1</length></row></stock>"},
        {"cut short", "<?xml version=\"1.0\"?><data><parts><row><length>12"},
    };
    Tf_main_window& w = show();
    // A known name is set so that any change made by a failed import would show.
    w.program_information.project_name = "Before.xml";
    const QStringList parts_before = parts_lengths();
    const QStringList stock_before = stock_quantities();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(path("bad.xml"), c.bytes);
        // A pattern is shown before each case so the test can see whether results survive.
        add_pattern(engine, 0, "3000", 1, "0", {{0, "3000"}});
        {
            // Import says so.
            t_dialog_script script;
            script.answer_message(mr_no).answer_file(path("bad.xml"));
            // After the file is chosen, the error message is answered Ok, and the last shown step
            // must be of the error kind.
            script.answer_message(mr_ok, "Error");
            click_menu(w.mi_project, w.project_import_mi);
            EXPECT_EQ(script.steps_left(), 0u);
            EXPECT_EQ(script.shown().back().message_kind, t_message_kind::error);
        }
        EXPECT_EQ(engine.results_1d.count, 1) << "results are kept when nothing is imported";
        {
            // Load everything says nothing; the parts the user changed stay changed.
            t_dialog_script script;
            // Load everything asks for the file before the parts question, the reverse of Import.
            // Exactly two shown steps means no error message appeared.
            script.answer_file(path("bad.xml")).answer_message(mr_no);
            click_service(w.project_import_service_mi);
            EXPECT_EQ(script.steps_left(), 0u);
            EXPECT_EQ(script.shown().size(), 2u);
        }
        EXPECT_EQ(parts_lengths(), parts_before);
        EXPECT_EQ(stock_quantities(), stock_before);
        // The engine still holds the six parts it had before, and the grids match their earlier
        // contents.
        EXPECT_EQ(engine.parts.count(), 6);
        EXPECT_TRUE(w.parts_modified);
        EXPECT_EQ(w.program_information.project_name, "Before.xml");
    }
}

// A project that holds only parts leaves the stock the user sees: the grid keeps its edit and the
// engine (and so the stock file written at closing) takes it.
TEST_F(project_commands, a_section_the_project_lacks_keeps_the_grid_and_the_engine_takes_it) {
    // A project with parts only: stock and results are both left out.
    const QString parts_only = save_job("parts_only.xml", [](t_project_content& c) {
        c.stock = nullptr;
        c.results_1d = nullptr;
    });
    const int quantity = settings.interface_layout.columns.stock.quantity.index;
    // The same file is opened by each command in turn.
    for (const bool load_everything : {false, true}) {
        SCOPED_TRACE(load_everything ? "Load everything" : "Import");
        // The example job is reloaded and the window shown again on each pass, so the second pass
        // does not start from the first's result.
        engine.load_example_job();
        Tf_main_window& w = show();
        ASSERT_EQ(stock_quantities(), QStringList({"10", "100"}));
        // Only the grid is edited: the first stock row's quantity becomes 25.
        w.sgStock->set_cell_text(quantity, w.sgStock->fixed_rows(), "25");
        t_dialog_script script;
        if (load_everything) {
            // Load everything: the file first, then No to the parts question.
            script.answer_file(parts_only).answer_message(mr_no);
            click_service(w.project_import_service_mi);
        } else {
            // Import: No to the parts question first, then the file.
            script.answer_message(mr_no).answer_file(parts_only);
            click_menu(w.mi_project, w.project_import_mi);
        }
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(parts_lengths(), QStringList({"12 3/8", "800", in_user_format("1500.5")}));
        // The grid keeps 25 in place of the example job's 10, and the second row keeps its 100.
        EXPECT_EQ(stock_quantities(), QStringList({"25", "100"}));
        ASSERT_EQ(engine.stock.count(), 2);
        // The engine's first stock item holds 25 even though only the grid was edited. So the
        // command moved the grid's stock into the engine.
        EXPECT_EQ(engine.stock.items[0].quantity, 25u);
    }
}

TEST_F(project_commands, the_parts_question_goes_on_only_when_the_parts_are_kept) {
    const QString project = save_job("p.xml");
    // Each case pairs the answer to the parts question with what follows it: Yes with the save
    // cancelled stops, Yes with the parts saved goes on, Cancel stops, and No goes on.
    const struct {
        t_modal_result answer;
        bool save_parts;  // after Yes: the parts save dialog gets a file, else it is cancelled
        bool imported;
    } cases[] = {
        // Yes goes on only when the parts were saved: with no parts file the save asks for one.
        {mr_yes, false, false},
        {mr_yes, true, true},
        {mr_cancel, false, false},
        {mr_no, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << (c.save_parts ? " saved" : ""));
        engine.load_example_job();
        Tf_main_window& w = show();
        // With no parts file set, Yes has to ask for a file through the save dialog.
        files.parts_file.clear();
        ASSERT_TRUE(w.parts_modified);
        t_dialog_script script;
        script.answer_message(c.answer, "The parts have been changed. Do you want to save them?");
        if (c.answer == mr_yes) {
            if (c.save_parts)
                script.answer_file(path("parts.xml"));
            else
                script.cancel_file();
        }
        // The open dialog is only scripted where the import goes on. steps_left() == 0 then shows
        // no dialog was asked for beyond those scripted.
        if (c.imported) script.answer_file(project);
        click_menu(w.mi_project, w.project_import_mi);
        EXPECT_EQ(script.steps_left(), 0u);
        // 3 parts come from the project; the example job's 6 remain when the import stops.
        EXPECT_EQ(engine.parts.count(), c.imported ? 3 : 6);
        EXPECT_EQ(data_rows(*w.sgParts), c.imported ? 3 : 6);
        // parts_modified holds in all four cases: after an import the new parts are unsaved, and
        // otherwise the old ones were never saved.
        EXPECT_TRUE(w.parts_modified);
        if (c.save_parts) {
            EXPECT_TRUE(QFile::exists(path("parts.xml")));
        }
    }
}

TEST_F(project_commands, load_everything_takes_the_display_settings_and_makes_unknown_stock_materials) {
    // The project's display settings differ from the window's: results as text on, a single panel,
    // and other panel sizes.
    t_app_settings project_settings;
    project_settings.interface_settings.show_info_1d.as_text = 1;
    project_settings.interface_layout.two_panels = false;
    project_settings.interface_layout.PartsPanelHeight = 123;
    project_settings.interface_layout.BasicDataWidth = 321;
    const QString project = save_job("service.xml", [&](t_project_content& c) {
        // Its materials do not name Oak, which its stock uses.
        static t_materials_types without_oak;
        without_oak.add_name("Pine");
        c.linear_materials = &without_oak;
        c.interface_settings = &project_settings.interface_settings;
        c.interface_layout = &project_settings.interface_layout;
    });
    // A copy of the layout, to show that the project's layout is not taken.
    const t_settings_UI layout_before = settings.interface_layout;
    Tf_main_window& w = show();
    ASSERT_FALSE(w.results_as_text_1D_cb->isChecked());
    ASSERT_FALSE(combo_items().contains("Oak"));
    // A comment is set so the test can show the file's comment does not replace it.
    w.program_information.comments = "mine";
    {
        t_dialog_script script;
        script.answer_file(project).answer_message(mr_no);
        click_service(w.project_import_service_mi);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    EXPECT_EQ(w.program_information.project_name, "service.xml");
    EXPECT_EQ(utf8_of(w.program_information.comments), "mine") << "the file's comment is not taken";
    EXPECT_EQ(engine.results_1d.count, 2);
    // The results-as-text setting is taken from the file. two_panels and the two panel sizes stay
    // as they were before.
    EXPECT_TRUE(w.results_as_text_1D_cb->isChecked());
    EXPECT_TRUE(settings.interface_layout.two_panels);
    EXPECT_EQ(settings.interface_layout.PartsPanelHeight, layout_before.PartsPanelHeight);
    EXPECT_EQ(settings.interface_layout.BasicDataWidth, layout_before.BasicDataWidth);

    // The list is the project's, with the stock's Oak and Birch added white.
    EXPECT_TRUE(combo_items().contains("Oak"));
    const std::vector<std::string> names = material_names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "Pine");
    for (const char* name : {"Oak", "Birch"}) {
        // find() returns a negative index for a name not in the list. Oak and Birch, named only by
        // the stock, are added in white.
        const int32_t at = materials.find(name);
        ASSERT_GE(at, 0) << name;
        EXPECT_EQ(materials.items[at].color, 0xFFFFFFu) << name;
    }
    // The materials file on disk is rewritten and now holds Oak.
    const QByteArray written = read(files.materials_file);
    EXPECT_TRUE(written.contains("<name>Oak</name>")) << written.left(300).toStdString();
}

// A stock material the box offers in other letters is that material: no second one joins the box
// or the list; an unknown one takes its sorted place in the box.
TEST_F(project_commands, load_everything_matches_stock_materials_to_the_box_letter_case_aside) {
    // The project's material list holds only Pine, while the job's stock uses Oak and Birch.
    const QString project = save_job("service.xml", [](t_project_content& c) {
        static t_materials_types pine;
        pine.add_name("Pine");
        c.linear_materials = &pine;
    });
    // The user's material is spelled "oak", in lower case.
    materials.add_name("oak");
    Tf_main_window& w = show();
    // The box starts with an empty entry followed by "oak".
    ASSERT_EQ(combo_items(), QStringList({"", "oak"}));
    t_dialog_script script;
    script.answer_file(project).answer_message(mr_no);
    click_service(w.project_import_service_mi);
    EXPECT_EQ(script.steps_left(), 0u);
    // Oak matches the box's "oak", so no second entry joins. Birch takes its sorted place ignoring
    // case: "", Birch, oak, Pine.
    EXPECT_EQ(combo_items(), QStringList({"", "Birch", "oak", "Pine"}));
    // The list becomes the project's Pine plus the unknown Birch. No Oak is added, and the user's
    // "oak" is not in the list.
    EXPECT_EQ(material_names(), (std::vector<std::string>{"Pine", "Birch"}));
}

TEST_F(project_commands, saves_propose_a_stamped_name_and_keep_the_order_of_the_sections) {
    // One pattern, so the results section holds one bar.
    add_pattern(engine, 0, "3000", 2, "100", {{0, "620"}});
    // Both saves propose a name made of a prefix, four digits and five two-digit groups. Save
    // everything adds interface_settings and interface_layout between technical_parameters and
    // results.
    const struct {
        const char* what;
        bool service;
        const char* name_pattern;
        std::vector<std::string> children;
    } cases[] = {
        {"Export (Everything)",
         false,
         "^Service_SN1D_\\d{4}(_\\d{2}){5}$",
         {"parts", "stock", "materials", "technical_parameters", "results", "demand_file_name",
          "program_version", "working_dir", "settings_dir", "creation_time", "comments"}},
        {"Save everything",
         true,
         "^Service_SN1D_\\d{4}(_\\d{2}){5}$",
         {"parts", "stock", "materials", "technical_parameters", "interface_settings", "interface_layout",
          "results", "demand_file_name", "program_version", "working_dir", "settings_dir", "creation_time",
          "comments"}},
    };
    materials.add_name("pipe");
    Tf_main_window& w = show();
    // A parts file is set so it can be found again as demand_file_name.
    files.parts_file = path("work/parts/frames.xml");
    std::vector<std::string> creation_times;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QString("saved/") + c.what + ".xml");
        QDir().mkpath(path("saved"));
        t_dialog_script script;
        script.answer_file(file);
        if (c.service)
            click_service(w.project_export_service_mi);
        else
            click_menu(w.mi_project, w.project_export_everything_mi);
        // The save dialog is the only thing shown: no question and no message.
        ASSERT_EQ(script.shown().size(), 1u);
        const t_file_dialog& asked = script.shown()[0].file;
        EXPECT_TRUE(QRegularExpression(c.name_pattern).match(asked.file_name).hasMatch())
            << asked.file_name.toStdString();
        // The save dialog is asked to confirm before overwriting a file.
        EXPECT_TRUE(asked.overwrite_prompt);
        // data_children gives the names of the file's sections in order, so this checks both which
        // sections are present and their order.
        EXPECT_EQ(data_children(file.toStdString()), c.children);
        EXPECT_EQ(w.program_information.project_name, QFileInfo(file).fileName().toStdString());

        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(file.toStdString().c_str()));
        const pugi::xml_node data = document.child("data");
        EXPECT_EQ(std::string(data.child_value("demand_file_name")),
                  path("work/parts/frames.xml").toStdString());
        EXPECT_EQ(std::string(data.child_value("working_dir")), files.working_folder.toStdString());
        EXPECT_EQ(std::string(data.child_value("program_version")), "11.14.4.0");
        // The one pattern added above is saved as a single bar under results/linear.
        EXPECT_EQ(data.child("results").child("linear").select_nodes("bar").size(), 1u);
        // The whole creation_time node is printed, not just its text, so both saves are compared
        // on all of it.
        std::ostringstream moment;
        data.child("creation_time").print(moment);
        creation_times.push_back(moment.str());
    }
    EXPECT_EQ(creation_times[0], creation_times[1]) << "one program run, one moment";
}

TEST_F(project_commands, a_save_that_fails_keeps_the_old_file_and_the_project_name) {
    Tf_main_window& w = show();
    const QString file = path("kept.xml");
    {
        t_dialog_script script;
        // The first save writes kept.xml, whose bytes are then kept as old.
        script.answer_file(file);
        click_menu(w.mi_project, w.project_export_everything_mi);
    }
    const QByteArray old = read(file);
    // A new name and an emptied parts list make any later write or rename visible.
    w.program_information.project_name = "Other.xml";
    engine.parts.clear();
    // A write fault is set for the rename of kept.xml, so the second save fails at that step.
    set_write_fault_for_tests(t_write_fault::on_rename, {"kept.xml"});
    {
        t_dialog_script script;
        // The failure message names the full path of the file.
        script.answer_file(file).answer_message(mr_ok, "Cannot save the file: " + file);
        click_menu(w.mi_project, w.project_export_everything_mi);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    // The old bytes survive, and project_name is not set to the file that failed.
    EXPECT_EQ(read(file), old);
    EXPECT_EQ(w.program_information.project_name, "Other.xml");
}

TEST_F(project_commands, export_selected_saves_the_chosen_sections_and_takes_the_comment_at_once) {
    add_pattern(engine, 0, "3000", 2, "100", {{0, "620"}});
    materials.add_name("pipe");
    Tf_main_window& w = show();
    const QString file = path("chosen.xml");
    {
        // Results chosen: the whole job goes with them.
        t_dialog_script script;
        // The options window is found by its object name. The lambda checks it, edits it and
        // clicks Ok.
        script.answer_window("f_project_import_export_options_window", [](QDialog& d) {
            auto& o = static_cast<Tf_project_import_export_options_window&>(d);
            // With a pattern in the engine, the results box is enabled and starts ticked.
            EXPECT_TRUE(o.cb_results.isEnabled());
            EXPECT_TRUE(o.cb_results.isChecked());
            // Leading spaces and trailing blank lines are typed, and the file is expected to hold
            // the trimmed "Frames for hall 2".
            o.m_comment.setPlainText("  Frames for hall 2\n\n");
            o.bb_ok.click();
        });
        script.answer_file(file);
        click_menu(w.mi_project, w.project_export_selected_mi);
        // Two steps are shown: the options window, then the save dialog, whose proposed name
        // starts with Project_SN1D_ followed by the stamp.
        ASSERT_EQ(script.shown().size(), 2u);
        EXPECT_TRUE(QRegularExpression("^Project_SN1D_\\d{4}(_\\d{2}){5}$")
                        .match(script.shown()[1].file.file_name)
                        .hasMatch())
            << script.shown()[1].file.file_name.toStdString();
    }
    // With results chosen, the sections and their order match Export (Everything).
    EXPECT_EQ(data_children(file.toStdString()),
              (std::vector<std::string>{"parts", "stock", "materials", "technical_parameters", "results",
                                        "demand_file_name", "program_version", "working_dir", "settings_dir",
                                        "creation_time", "comments"}));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.toStdString().c_str()));
    EXPECT_TRUE(document.child("data").child("results").child("linear"));
    EXPECT_EQ(std::string(document.child("data").child_value("comments")), "Frames for hall 2");
    EXPECT_EQ(w.program_information.project_name, "chosen.xml");

    {
        // Only the stock, and the save dialog then cancelled: the comment is kept all the same.
        t_dialog_script script;
        script.answer_window("f_project_import_export_options_window", [](QDialog& d) {
            auto& o = static_cast<Tf_project_import_export_options_window&>(d);
            // Each click toggles its box. The results click unticks it, and the three clicks that
            // follow leave only the stock ticked.
            o.cb_results.click();
            for (QCheckBox* box : {&o.cb_parts, &o.cb_settings, &o.cb_materials})
                box->click();
            o.m_comment.setPlainText("second thoughts");
            o.bb_ok.click();
        });
        // The comment is taken when Ok closes the options window, before the save dialog, which is
        // then cancelled.
        script.cancel_file();
        click_menu(w.mi_project, w.project_export_selected_mi);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    EXPECT_EQ(utf8_of(w.program_information.comments), "second thoughts");
    // No file was written, so the project name stays chosen.xml.
    EXPECT_EQ(w.program_information.project_name, "chosen.xml");

    {
        // Cancel in the choice: nothing at all.
        t_dialog_script script;
        // The comment typed here is dropped when the options window is cancelled.
        script.answer_window(
            "f_project_import_export_options_window",
            [](QDialog& d) {
                static_cast<Tf_project_import_export_options_window&>(d).m_comment.setPlainText("dropped");
            },
            mr_cancel);
        click_menu(w.mi_project, w.project_export_selected_mi);
        // Only the options window is shown: no save dialog follows a cancel.
        EXPECT_EQ(script.shown().size(), 1u);
    }
    EXPECT_EQ(utf8_of(w.program_information.comments), "second thoughts");
}

TEST_F(project_commands, about_stores_the_trimmed_comment_on_ok_only) {
    Tf_main_window& w = show();
    w.program_information.project_name = "Kitchen.xml";
    w.program_information.comments = "old";
    // Each case gives a button, the text typed, and the comment expected afterwards. Text that is
    // only whitespace becomes an empty comment.
    const struct {
        t_modal_result result;
        const char* typed;
        const char* kept;
    } cases[] = {
        {mr_cancel, "typed, then cancelled", "old"},
        {mr_ok, "\n  new comment \n", "new comment"},
        {mr_ok, " \n \n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        t_dialog_script script;
        // The lambda captures c by reference. It checks the name label, types the text and clicks
        // the button the case names.
        script.answer_window("f_project_about_window", [&](QDialog& d) {
            auto& a = static_cast<Tf_project_about_window&>(d);
            EXPECT_EQ(a.l_project_name.text(), "Kitchen.xml");
            a.m_comment.setPlainText(c.typed);
            (c.result == mr_ok ? a.bb_ok : a.bb_cancel).click();
        });
        click_menu(w.mi_project, w.project_about_mi);
        EXPECT_EQ(script.steps_left(), 0u);
        // The comment is "old" after Cancel; after Ok it is the trimmed text.
        EXPECT_EQ(utf8_of(w.program_information.comments), c.kept);
    }
}
