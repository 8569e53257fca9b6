#include "tests/app/main_window_fixture.h"

#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/text_bridge.h"
#include "windows/materials_types_1d_window.h"

#include <QFile>
#include <QRegularExpression>

#include <QComboBox>
#include <QDir>
#include <QMenuBar>

namespace {

class materials_command : public main_window_fixture {
protected:
    // The Materials item sits on the menu bar itself.
    void click_materials(Tf_main_window& w) {
        QMenuBar* bar = w.menuBar();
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
    materials.add_name(to_w_string("pipe"));
    Tf_main_window& w = show();
    t_dialog_script script;
    script.answer_window("f_MaterialsTypes1D_window", [&](QDialog& d) {
        auto& window = static_cast<Tf_MaterialsTypes1D_window&>(d);
        window.append_row();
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
    EXPECT_TRUE(QRegularExpression("^materials\\d{4}(_\\d\\d){5}\\.xml$").match(backups[0]).hasMatch())
        << backups[0].toStdString();
    t_bars_type_array backup;
    ASSERT_TRUE(backup.load_file((files.backup_materials_folder + backups[0]).toStdString()));
    EXPECT_EQ(names(backup), names(materials));

    QStringList box;
    for (int i = 0; i < w.cb_sheets_bars_types->count(); ++i) box << w.cb_sheets_bars_types->itemText(i);
    EXPECT_EQ(box, (QStringList{"", "Alu 40x40", "pipe"}));
}

}  // namespace
