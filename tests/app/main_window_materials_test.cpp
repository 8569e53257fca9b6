// The Materials command: Cancel changes no file; OK saves the list with a time-stamped copy, reports
// a failed save of the materials file while the copy's failure stays quiet, forgets the results
// and refills the material box.

#include "tests/app/main_window_fixture.h"

#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/text_bridge.h"
#include "windows/materials_types_1d_window.h"

#include <QFile>
#include <QRegularExpression>

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QMenuBar>

namespace {

// Adds two helpers to the main-window fixture: a real click on the menu bar's Materials entry, and
// the material names of a list in list order, so each comparison below also checks the order.
class materials_command : public main_window_fixture {
protected:
    // The Materials item sits on the menu bar itself.
    void click_materials(Tf_main_window& w) {
        QMenuBar* bar = w.menuBar();
        // The click lands at the centre of the action's own rectangle on the bar, and settle()
        // follows so the click's handling, scripted dialog included, can run before anything is
        // checked.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w.materials_mi).center());
        settle();
    }
    static QStringList names(const t_bars_type_array& list) {
        QStringList out;
        for (const t_bar_type& m : list.items) out << to_qstring(m.name);
        return out;
    }
};

// A name typed into a grid reaches the material box; the materials list gains it when the window opens.
TEST_F(materials_command, cancel_keeps_the_names_from_the_grids_and_writes_nothing) {
    Tf_main_window& w = show();
    // Only the material box gets the name here; the checks below show that Cancel still leaves it
    // in the list in memory, while neither the materials file nor any backup copy is written.
    w.cb_sheets_bars_types->addItem("Brass");
    t_dialog_script script;
    script.answer_window("f_MaterialsTypes1D_window", mr_cancel);
    click_materials(w);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(names(materials), QStringList{"Brass"});
    EXPECT_FALSE(QFile::exists(files.materials_file));
    EXPECT_TRUE(files_in(files.backup_materials_folder).isEmpty());
}

TEST_F(materials_command, ok_saves_the_list_and_a_dated_backup_and_refills_the_material_box) {
    // Added before the window opens, so the expected list has "pipe" first and the row typed in
    // the window second.
    materials.add_name(to_w_string("pipe"));
    Tf_main_window& w = show();
    t_dialog_script script;
    script.answer_window("f_MaterialsTypes1D_window", [&](QDialog& d) {
        auto& window = static_cast<Tf_MaterialsTypes1D_window&>(d);
        window.append_row();
        // The row just appended is the last one, so its index is the row count minus one.
        const int row = window.pg_data->row_count() - 1;
        window.pg_data->set_cell_text(Tf_MaterialsTypes1D_window::col_name, row, "Alu 40x40");
        QTest::mouseClick(window.bbOk, Qt::LeftButton);
    });
    click_materials(w);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(names(materials), (QStringList{"pipe", "Alu 40x40"}));

    t_bars_type_array saved;
    ASSERT_TRUE(saved.load_file(files.materials_file.toStdString()));
    EXPECT_EQ(names(saved), names(materials));
    const QStringList backups = files_in(files.backup_materials_folder);
    ASSERT_EQ(backups.size(), 1);
    // The copy's name is "materials", four digits, five groups of an underscore and two digits,
    // then ".xml"; the copy holds the same names as the saved file.
    EXPECT_TRUE(QRegularExpression("^materials\\d{4}(_\\d\\d){5}\\.xml$").match(backups[0]).hasMatch())
        << backups[0].toStdString();
    t_bars_type_array backup;
    ASSERT_TRUE(backup.load_file((files.backup_materials_folder + backups[0]).toStdString()));
    EXPECT_EQ(names(backup), names(materials));

    QStringList box;
    for (int i = 0; i < w.cb_sheets_bars_types->count(); ++i) box << w.cb_sheets_bars_types->itemText(i);
    // The box opens with an empty entry and does not follow the list's order: "Alu 40x40", added
    // last, comes before "pipe".
    EXPECT_EQ(box, (QStringList{"", "Alu 40x40", "pipe"}));
}

TEST_F(materials_command, the_changed_list_is_saved_with_a_copy_and_the_results_are_forgotten) {
    // Each case names the path fragment whose write is made to fail, whether the materials file
    // ends up on disk, how many copies the backup folder holds, and whether the user is told; only
    // a failure of the file itself brings a message.
    const struct {
        const char* what;
        t_write_fault fault;
        const char* fault_path;
        bool file_written;
        int copies;
        bool message;
    } cases[] = {
        {"both written", t_write_fault::none, "", true, 1, false},
        {"the file cannot be written", t_write_fault::on_write, "work/materials.xml", false, 1, true},
        {"the copy cannot be written", t_write_fault::on_write, "backup/materials/", true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Disk and list are reset for each case, and the backup folder is made again, empty, so a
        // file or copy left by the previous case cannot be counted.
        QFile::remove(files.materials_file);
        QDir(files.backup_materials_folder).removeRecursively();
        QDir().mkpath(files.backup_materials_folder);
        materials.clear();
        Tf_main_window& w = show();
        ASSERT_TRUE(materials.add_name(my_w_string(u"Alu")));
        // Results-like state is set up here, though only save_materials_list is called in the
        // loop; the step that clears this state is checked after the loop.
        w.mi_runs_group->addAction(w.mi_runs->addAction("1"));
        w.accept_state = 1;
        w.progress_counter = 3;

        set_write_fault_for_tests(c.fault, {c.fault_path});
        t_dialog_script script;
        if (c.message) script.answer_message(mr_ok, "Cannot save the file: " + files.materials_file);
        // The return value follows the materials file only: it stays true in the case where just
        // the copy fails.
        EXPECT_EQ(w.save_materials_list(), c.file_written);
        // The fault is switched off at once, so the checks and the next case write normally.
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(script.steps_left(), 0u);

        EXPECT_EQ(QFileInfo::exists(files.materials_file), c.file_written);
        if (c.file_written) {
            t_bars_type_array saved;
            ASSERT_TRUE(saved.load_file(files.materials_file.toStdString()));
            EXPECT_EQ(saved.find(my_w_string(u"Alu")), 0);
        }
        const QStringList copies = files_in(files.backup_materials_folder);
        ASSERT_EQ(copies.size(), c.copies);
        if (!copies.isEmpty()) {
            EXPECT_TRUE(QRegularExpression(R"(^materials\d{4}(_\d\d){5}\.xml$)").match(copies[0]).hasMatch())
                << copies[0].toStdString();
        }
        // Kept in memory whatever the disk said.
        EXPECT_EQ(materials.count(), 1);
    }

    // The whole step after OK: the results go, the box offers the new material.
    Tf_main_window& w = *window;
    w.mi_runs_group->addAction(w.mi_runs->addAction("1"));
    w.accept_state = 1;
    // One run entry and accept_state 1 go in; the call empties the runs menu, sets accept_state to
    // 0 and progress_counter to -1, and puts "Alu" into the material box.
    w.materials_list_changed();
    EXPECT_TRUE(w.mi_runs->actions().isEmpty());
    EXPECT_EQ(w.accept_state, 0);
    EXPECT_EQ(w.progress_counter, -1);
    EXPECT_NE(w.cb_sheets_bars_types->findText("Alu"), -1);
}


// The whole road of a failed save: the user hears of it, and the list stays as edited.
TEST_F(materials_command, ok_with_a_materials_file_that_cannot_be_written_says_so) {
    Tf_main_window& w = show();
    // Only writes to the materials file fail, so OK in the window leads to the scripted error
    // message.
    set_write_fault_for_tests(t_write_fault::on_write, {"work/materials.xml"});
    t_dialog_script script;
    script
        .answer_window("f_MaterialsTypes1D_window",
                       [&](QDialog& d) {
                           auto& window = static_cast<Tf_MaterialsTypes1D_window&>(d);
                           window.append_row();
                           window.pg_data->set_cell_text(Tf_MaterialsTypes1D_window::col_name,
                                                         window.pg_data->row_count() - 1, "Alu");
                           QTest::mouseClick(window.bbOk, Qt::LeftButton);
                       })
        .answer_message(mr_ok, "Cannot save the file: " + files.materials_file);
    click_materials(w);
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(names(materials), QStringList{"Alu"});
    EXPECT_FALSE(QFile::exists(files.materials_file));
    // The backup copy is still written although the materials file is not.
    EXPECT_EQ(files_in(files.backup_materials_folder).size(), 1);
}

}  // namespace
