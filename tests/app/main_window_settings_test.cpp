// The Settings menu of the main window: technical and interface settings and their defaults, the
// language and the working folder, on the example job with its results.

#include "tests/app/main_window_fixture.h"

#include "app/list_files.h"
#include "app/stock_grid.h"
#include "foundation/atomic_file.h"
#include "platform/clamped_spin_box.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "platform/radio_group.h"
#include "settings/settings_xml.h"
#include "platform/text_bridge.h"
#include "tests/support/picture_files.h"
#include "texts/text_slots.h"
#include "windows/choose_lang_window.h"
#include "windows/interface_settings_window.h"
#include "windows/technical_settings_1d_angles_window.h"
#include "windows/technical_settings_general_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// Reads the slot's text when called, so after a language change it gives the new language's
// wording; the language test relies on this to compare the Undo Accept caption.
QString text_of(const char* slot) {
    return utf8_to_qstring(slot);
}

// Every test starts with real results from one engine run, so commands that should forget results
// have something to forget and commands that should keep them can be checked.
class settings_menu : public main_window_fixture {
protected:
    void SetUp() override {
        main_window_fixture::SetUp();
        // A code of 0 is the success the later checks need; the count check makes sure there are
        // results at all.
        ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
        ASSERT_GT(engine.results_1d.count, 0);
    }
    void TearDown() override {
        // The write fault is global to the writing code, so it is cleared before the base
        // teardown. Otherwise a test that stops early on a failed ASSERT would leave writes
        // failing for the teardown and for later tests.
        set_write_fault_for_tests(t_write_fault::none);
        main_window_fixture::TearDown();
    }

    // The state of shown results: a run in the runs menu and a result to accept.
    void mark_results(Tf_main_window& w) {
        // Fakes shown results without running: one runs-menu item and accept_state 1.
        w.mi_runs->addAction("Run 1");
        w.accept_state = 1;
        // The Accept/Undo button follows accept_state only when this is called.
        w.update_accept_undo_button();
    }
    // Forgotten means all three at once: an empty runs menu, accept_state back to 0 and no engine
    // results.
    static bool results_forgotten(Tf_main_window& w, const t_cutting_engine& e) {
        return w.mi_runs->actions().isEmpty() && w.accept_state == 0 && e.results_1d.count == 0;
    }
    // Kept checks only the runs menu and the engine count, not accept_state.
    static bool results_kept(Tf_main_window& w, const t_cutting_engine& e) {
        return !w.mi_runs->actions().isEmpty() && e.results_1d.count > 0;
    }
    // An item of a submenu of Settings, clicked as the user does.
    void click_settings(QMenu* submenu, QAction* item) {
        // A null submenu means the item sits directly in Settings, so the plain menu click is
        // enough.
        if (!submenu) {
            click_menu(window->settings_mi, item);
            return;
        }
        QMenuBar* bar = window->menuBar();
        // Opens Settings by clicking the centre of its entry on the menu bar, as a user would.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->settings_mi->menuAction()).center());
        settle();
        ASSERT_TRUE(window->settings_mi->isVisible());
        // Onto the submenu's item and into it with the arrow key, as its delay does not pass here.
        window->settings_mi->setActiveAction(submenu->menuAction());
        QTest::keyClick(window->settings_mi, Qt::Key_Right);
        settle();
        // Stops here if the submenu did not open, rather than clicking a hidden widget.
        ASSERT_TRUE(submenu->isVisible());
        QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(item).center());
        settle();
    }
    // A linear stock item of the given length, width 20 and quantity 2; bar(1111, "X") shows as
    // "1111" in the length lists.
    static t_stock_fractional_or_true_shape bar(int length, const char* label) {
        t_stock_fractional_or_true_shape s;
        s.kind = item_kind_linear;
        s.length = fractional_double(length);
        s.width = fractional_double(20);
        s.quantity = 2;
        s.label = my_w_string(label);
        return s;
    }
    // Lengths in item order, written by QString::number, so 1111 gives "1111" and 2.5 gives "2.5".
    static QStringList stock_lengths(const t_stock_fractional_or_true_shape_array& stock) {
        QStringList out;
        for (const auto& s : stock.items)
            out << QString::number(s.length.to_double());
        return out;
    }
    static QStringList stock_file_lengths(const QString& path) {
        t_stock_fractional_or_true_shape_array stock;
        // A failed load returns a list no length list equals, so the comparison fails and prints a
        // readable value.
        if (!stock.load_file(path.toStdString())) return {"unreadable"};
        return stock_lengths(stock);
    }
    QStringList grid_lengths(Tf_main_window& w) {
        t_stock_fractional_or_true_shape_array stock;
        t_grid_cell_error error;
        // Reads the stock grid back through the same conversion the window uses, with the current
        // stock column layout; a cell error gives "?".
        if (!stock_grid_to_array(*w.sgStock, settings.interface_layout.columns.stock, stock, error)) return {"?"};
        return stock_lengths(stock);
    }
};

// Each technical command: the window filled from the engine's parameters; OK stores and forgets
// the results found with the old ones; Cancel and No change nothing. The defaults touch only the
// general rules.
TEST_F(settings_menu, technical_settings_store_only_after_ok_and_forget_the_results) {
    using w1d = Tf_technical_settings_1D_angles_window;
    using wgen = Tf_technical_settings_general_window;
    // what labels the trace and picks the expected values; item picks the menu action from the
    // shown window; answer scripts the dialog before the click; stored says whether the command
    // must forget results.
    struct t_case {
        const char* what;
        std::function<QAction*(Tf_main_window&)> item;
        std::function<void(t_dialog_script&)> answer;
        bool stored;
    };
    const t_case cases[] = {
        {"1D, OK", [](Tf_main_window& w) { return w.settings_technical_1d_mi; },
         [](t_dialog_script& s) {
             s.answer_window("f_technical_settings_1D_angles_window", [](QDialog& d) {
                 auto& window = static_cast<w1d&>(d);
                 // Confirms the window was filled from the engine: thickness 5 was set just before
                 // show().
                 EXPECT_EQ(window.eCutterThickness1D->text(), "5");
                 window.eCutterThickness1D->selectAll();
                 // A fractional entry: after OK the engine must hold 2.5.
                 QTest::keyClicks(window.eCutterThickness1D, "2 1/2");
                 QTest::mouseClick(window.bbOk, Qt::LeftButton);
             });
         },
         true},
        {"1D, Cancel", [](Tf_main_window& w) { return w.settings_technical_1d_mi; },
         [](t_dialog_script& s) {
             s.answer_window("f_technical_settings_1D_angles_window", [](QDialog& d) {
                 auto& window = static_cast<w1d&>(d);
                 // The text is changed but Cancel must throw it away.
                 window.eCutterThickness1D->setText("2 1/2");
                 QTest::mouseClick(window.bbCancel, Qt::LeftButton);
             });
         },
         false},
        {"general, OK", [](Tf_main_window& w) { return w.settings_technical_general_mi; },
         [](t_dialog_script& s) {
             s.answer_window("f_technical_settings_general_window", [](QDialog& d) {
                 auto& window = static_cast<wgen&>(d);
                 // Choosing "1/8" must store rounding index 2 on OK.
                 window.cbRoundFractionsTo->setCurrentIndex(window.cbRoundFractionsTo->findText("1/8"));
                 // price_per_what was 1 before, and the OK case expects it to still be 1
                 // afterwards.
                 QTest::mouseClick(window.rgInventoryPrice->button(1), Qt::LeftButton);
                 QTest::mouseClick(window.bbOk, Qt::LeftButton);
             });
         },
         true},
        {"general, Cancel", [](Tf_main_window& w) { return w.settings_technical_general_mi; },
         [](t_dialog_script& s) {
             s.answer_window("f_technical_settings_general_window", [](QDialog& d) {
                 auto& window = static_cast<wgen&>(d);
                 QTest::mouseClick(window.rgInventoryPrice->button(1), Qt::LeftButton);
                 // Escape closes like Cancel, so the price click is thrown away.
                 QTest::keyClick(&window, Qt::Key_Escape);
             });
         },
         false},
        {"defaults, No", [](Tf_main_window& w) { return w.settings_technical_default_mi; },
         [](t_dialog_script& s) { s.answer_message(mr_no, text_of(txt_restore_defaults_question)); }, false},
        {"defaults, Yes", [](Tf_main_window& w) { return w.settings_technical_default_mi; },
         [](t_dialog_script& s) { s.answer_message(mr_yes, text_of(txt_restore_defaults_question)); }, true},
    };
    // The engine is run again each time, so every case starts with results whatever the previous
    // case did to them.
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
        t_technical_parameters_fractional& p = engine.technical_parameters;
        // Fixed start values (thickness 5, price 1, rounding index 0) make the filled-in check and
        // the unchanged checks exact.
        p.parameters_1d.cutter_thickness = fractional_double(5);
        p.price_per_what = 1;
        p.round_to_fractional_power_of_2_index = 0;
        // A copy taken before the command, for the cases that must change nothing.
        const t_technical_parameters_fractional before = p;
        Tf_main_window& w = show();
        mark_results(w);
        t_dialog_script script;
        // The answers are registered before the click that opens the modal dialog.
        c.answer(script);
        click_settings(w.settings_technical_mi, c.item(w));
        // Zero steps left proves every scripted dialog actually appeared and was answered.
        EXPECT_EQ(script.steps_left(), 0u);
        const std::string what = c.what;
        if (what == "1D, OK") {
            EXPECT_EQ(p.parameters_1d.cutter_thickness.to_double(), 2.5);
        } else if (what == "general, OK") {
            EXPECT_EQ(p.round_to_fractional_power_of_2_index, 2);
            EXPECT_EQ(p.price_per_what, 1);
        } else if (what == "defaults, Yes") {
            // Defaults give rounding index 4 and price 0, while the 1D thickness stays at 5.
            EXPECT_EQ(p.round_to_fractional_power_of_2_index, 4);
            EXPECT_EQ(p.price_per_what, 0);
            EXPECT_EQ(p.parameters_1d.cutter_thickness.to_double(), 5.0) << "the 1D set stays";
        } else {
            EXPECT_TRUE(p.parameters_1d.cutter_thickness.equals(before.parameters_1d.cutter_thickness));
            EXPECT_EQ(p.price_per_what, before.price_per_what);
            EXPECT_EQ(p.round_to_fractional_power_of_2_index, before.round_to_fractional_power_of_2_index);
        }
        // Storing forgets the results found with the old parameters; Cancel and No keep them.
        if (c.stored)
            EXPECT_TRUE(results_forgotten(w, engine));
        else
            EXPECT_TRUE(results_kept(w, engine));
    }
}

TEST_F(settings_menu, interface_settings_apply_the_grid_font_and_keep_a_chosen_logo) {
    const QByteArray jpg = encoded_picture(Qt::red, "JPG");
    // A logo already in the working folder: Cancel must leave it, and OK with a chosen PNG must
    // leave only logo.png.
    write_bytes(files.working_folder + "logo.jpg", jpg);
    const QByteArray png = encoded_picture(Qt::green, "PNG");
    write_bytes(path("shop.png"), png);
    Tf_main_window& w = show();
    const QFont font("DejaVu Sans", 15);
    {  // Cancel: nothing.
        t_dialog_script script;
        script.answer_window("f_interface_settings_window", [&](QDialog& d) {
            auto& window = static_cast<Tf_interface_settings_window&>(d);
            // The font and file answers are queued inside the callback because those dialogs open
            // from the settings window's own buttons.
            script.answer_font(font).answer_file(path("shop.png"));
            QTest::mouseClick(window.bb_grid_font, Qt::LeftButton);
            QTest::mouseClick(window.bBrowse, Qt::LeftButton);
            QTest::mouseClick(window.bbCancel, Qt::LeftButton);
        });
        click_settings(w.settings_interface_mi, w.settings_interface_set_mi);
        EXPECT_EQ(script.steps_left(), 0u);
        // Only proves the font was not applied; the prior name is not pinned.
        EXPECT_NE(to_qstring(settings.interface_layout.font_grid.name), "DejaVu Sans");
        EXPECT_EQ(files_in(files.working_folder).filter("logo"), QStringList{"logo.jpg"});
    }
    t_dialog_script script;
    script.answer_window("f_interface_settings_window", [&](QDialog& d) {
        auto& window = static_cast<Tf_interface_settings_window&>(d);
        // The window opens showing the working folder's existing logo.
        EXPECT_TRUE(window.iLogo->has_picture()) << "the working folder's logo";
        script.answer_font(font).answer_file(path("shop.png"));
        QTest::mouseClick(window.bb_grid_font, Qt::LeftButton);
        QTest::mouseClick(window.bBrowse, Qt::LeftButton);
        window.se_digits_price->setValue(5);
        QTest::mouseClick(window.bbOk, Qt::LeftButton);
    });
    click_settings(w.settings_interface_mi, w.settings_interface_set_mi);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(settings.interface_settings.num_digits_price, 5);
    EXPECT_EQ(to_qstring(settings.interface_layout.font_grid.name), "DejaVu Sans");
    // Every grid of the window, parts, stock and the 1D result pages, takes the new family and
    // size.
    for (t_grid* grid : {w.sgParts, w.sgStock, w.g_results_1d, w.pgUtilizedParts1D, w.pgUtilizedStock1D,
                         w.pgReusedWaste1D, w.pgGarbageWaste1D, w.pgMaterialStatistics1D, w.pgMiscel1D}) {
        EXPECT_EQ(grid->grid_font().family(), "DejaVu Sans");
        EXPECT_EQ(grid->grid_font().pointSize(), 15);
    }
    // The filter finds only logo.png, so the old JPG was removed; the bytes show the chosen file
    // was copied unchanged.
    EXPECT_EQ(files_in(files.working_folder).filter("logo"), QStringList{"logo.png"});
    EXPECT_EQ(read_bytes(files.working_folder + "logo.png"), png);
}

TEST_F(settings_menu, default_interface_settings_reset_the_display_after_yes) {
    t_settings_show_results& shown = settings.interface_settings;
    t_settings_UI& layout = settings.interface_layout;
    shown.num_digits = 5;
    // Copies into a fixed char buffer bounded by its size.
    copy_fixed_text(shown.language, sizeof shown.language, "Deutsch");
    shown.my_company.name = my_w_string("Workshop 4");
    layout.font_grid.name = my_w_string("DejaVu Sans");
    layout.font_grid.size = 15;
    layout.columns.parts.index.visible = false;
    layout.columns.stock.priority.visible = true;
    // A width of 0 lets the test see that Yes measures the column widths again (width > 0
    // afterwards).
    layout.columns.parts.length.width = 0;
    layout.group_parts_after_loading_from_file = true;
    Tf_main_window& w = show();
    {
        t_dialog_script script;
        // No must leave every stored value untouched.
        script.answer_message(mr_no, text_of(txt_restore_defaults_question));
        click_settings(w.settings_interface_mi, w.settings_interface_default_mi);
        EXPECT_EQ(shown.num_digits, 5);
        EXPECT_EQ(to_qstring(layout.font_grid.name), "DejaVu Sans");
        EXPECT_FALSE(layout.columns.parts.index.visible);
    }
    t_dialog_script script;
    script.answer_message(mr_yes, text_of(txt_restore_defaults_question));
    click_settings(w.settings_interface_mi, w.settings_interface_default_mi);
    EXPECT_EQ(script.steps_left(), 0u);
    // Default-constructed settings hold the defaults the Yes answer must restore.
    const t_settings_show_results fresh;
    const t_settings_UI fresh_layout;
    EXPECT_EQ(shown.num_digits, fresh.num_digits);
    // The language goes back to "English", not to a value taken from the struct.
    EXPECT_STREQ(shown.language, "English");
    EXPECT_EQ(to_qstring(shown.my_company.name), "");
    EXPECT_EQ(to_qstring(layout.font_grid.name), to_qstring(fresh_layout.font_grid.name));
    EXPECT_EQ(layout.font_grid.size, fresh_layout.font_grid.size);
    EXPECT_FALSE(layout.group_parts_after_loading_from_file);
    EXPECT_TRUE(layout.columns.parts.index.visible);
    EXPECT_FALSE(layout.columns.stock.priority.visible);
    // The column checkboxes of the window follow the restored layout.
    EXPECT_FALSE(w.stock_cols_priority_cb->isChecked());
    EXPECT_GT(layout.columns.parts.length.width, 0) << "widths measured again";
    EXPECT_TRUE(w.parts_cols_index_cb->isChecked()) << "the window shows the defaults";
    EXPECT_EQ(w.sgParts->grid_font().family(), QFont(to_qstring(fresh_layout.font_grid.name)).family());
}

TEST_F(settings_menu, a_language_chosen_renames_the_window) {
    Tf_main_window& w = show();
    const QString english_file = w.Fisier1->title();
    {  // Cancel, and a stored name that is no language's opens on English.
        // A name that matches no language: the chooser must still open on English, and Cancel must
        // keep the stored name as it is.
        copy_fixed_text(settings.interface_settings.language, language_text_size, "Qwertian");
        t_dialog_script script;
        script.answer_window("f_choose_lang_window", [](QDialog& d) {
            auto& chooser = static_cast<Tf_choose_lang_window&>(d);
            EXPECT_EQ(chooser.language_name(), "English");
            // Finds the Deutsch button by its index in the group's items, clicks it, then cancels
            // with Escape.
            chooser.rgLanguage->button(chooser.rgLanguage->items().indexOf("Deutsch"))->click();
            QTest::keyClick(&chooser, Qt::Key_Escape);
        });
        click_settings(nullptr, w.mi_Language);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_STREQ(settings.interface_settings.language, "Qwertian");
        EXPECT_EQ(w.Fisier1->title(), english_file);
    }
    // State 2 makes the button show Undo Accept, so the check after the switch proves that caption
    // was translated too.
    w.accept_state = 2;
    w.update_accept_undo_button();
    t_dialog_script script;
    script.answer_window("f_choose_lang_window", [](QDialog& d) {
        auto& chooser = static_cast<Tf_choose_lang_window&>(d);
        QTest::mouseClick(chooser.rgLanguage->button(chooser.rgLanguage->items().indexOf("Deutsch")),
                          Qt::LeftButton);
        QTest::mouseClick(chooser.bb_ok, Qt::LeftButton);
    });
    click_settings(nullptr, w.mi_Language);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_STREQ(settings.interface_settings.language, "Deutsch");
    // The File menu title changes to German at once, without a restart.
    EXPECT_TRUE(w.Fisier1->title().contains("Datei")) << w.Fisier1->title().toStdString();
    EXPECT_EQ(w.results_accept_undo_tb->text(), text_of(txt_undo_accept));
    // text_of now gives German, so the equality above is not an English caption left in place.
    EXPECT_NE(text_of(txt_undo_accept), "Undo Accept") << "German by now";
    // The chooser opens on the language stored.
    script.answer_window("f_choose_lang_window", [](QDialog& d) {
        EXPECT_EQ(static_cast<Tf_choose_lang_window&>(d).language_name(), "Deutsch");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    click_settings(nullptr, w.mi_Language);
}

}  // namespace

namespace {

class working_folder_menu : public settings_menu {
protected:
    // The recursive listing of a folder: "backup/stock/", "stock1d.xml", ...
    static QStringList tree(const QString& folder) {
        QStringList out;
        // Hidden entries are included and "." and ".." are not; directories get a trailing slash
        // and the sorted result makes comparisons independent of listing order.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            out << QDir(folder).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "");
        }
        out.sort();
        return out;
    }
    // The fixture's working folder, with the trailing slash the window stores.
    QString old_folder() const { return path("work/"); }
};

// What the command does with each kind of folder chosen.
TEST_F(working_folder_menu, folders_the_dialog_gives) {
    // A plain file, so a folder path below it cannot be created.
    write_bytes(path("a_file"), "x");
    QDir().mkpath(path("same"));
    struct t_case {
        const char* what;
        QString chosen;  // empty: cancelled
        bool changed;
        QString message;
    };
    // None of these may change anything; the same folder counts as the same with or without its
    // slash.
    const t_case cases[] = {
        {"cancelled", QString(), false, QString()},
        {"the same folder", old_folder(), false, QString()},
        {"the same folder without its slash", path("work"), false, QString()},
        {"below a file", path("a_file/sub"), false, text_of(txt_cannot_save_file) + ": " + path("a_file/sub") + "/"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        Tf_main_window& w = show();
        mark_results(w);
        // Known values so the test can see the command left the parts state alone.
        w.parts_modified = false;
        files.parts_file = path("parts.xml");
        // A snapshot of the folder, for the "nothing written" check.
        const QStringList before = tree(old_folder());
        t_dialog_script script;
        if (c.chosen.isEmpty())
            script.cancel_folder();
        else
            script.answer_folder(c.chosen);
        // Below a file the command reports it cannot save, naming the chosen path with a slash
        // appended.
        if (!c.message.isEmpty()) script.answer_message(mr_ok, c.message);
        click_settings(nullptr, w.settings_working_dir_mi);
        EXPECT_EQ(script.steps_left(), 0u);
        // The folder dialog always comes first and opens on the current working folder; the
        // message is a second dialog only in the failing case.
        ASSERT_GE(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::folder);
        EXPECT_EQ(script.shown()[0].text, old_folder()) << "the dialog opens on the working folder";
        EXPECT_EQ(script.shown().size(), c.message.isEmpty() ? 1u : 2u);
        EXPECT_EQ(files.working_folder, old_folder());
        EXPECT_EQ(tree(old_folder()), before) << "nothing written";
        EXPECT_FALSE(w.parts_modified);
        EXPECT_EQ(files.parts_file, path("parts.xml"));
        EXPECT_TRUE(results_kept(w, engine));
    }
}

// A new folder without data gets the folders, the stock, the materials and their pictures of the
// old one; the parts stay, belonging to no file.
TEST_F(working_folder_menu, an_empty_folder_takes_the_data_of_the_old_one) {
    // A material with a picture, so copying the materials file and its images can be checked.
    materials.add_name(my_w_string("Alu"));
    ASSERT_TRUE(materials.save_file(files.materials_file.toStdString()));
    write_bytes(files.materials_images_folder + "Alu.png", encoded_picture(Qt::blue, "PNG"));
    Tf_main_window& w = show();
    mark_results(w);
    files.parts_file = path("parts.xml");
    const QString fresh = path("fresh/");
    QDir().mkpath(fresh);  // made in the folder dialog
    t_dialog_script script;
    // Chosen without the slash; the stored working folder gains it.
    script.answer_folder(path("fresh"));
    click_settings(nullptr, w.settings_working_dir_mi);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(files.working_folder, fresh);
    EXPECT_EQ(files.stock_file, fresh + "stock1d.xml");
    const QStringList made = tree(fresh);
    // The whole folder layout is created in the new folder, including the backup subfolders.
    for (const char* folder : {"parts/", "projects/", "results/", "materials_images/", "backup/", "backup/stock/",
                               "backup/materials/"})
        EXPECT_TRUE(made.contains(folder)) << folder;
    // The new stock file holds the engine's stock, so the stock carries over unchanged.
    EXPECT_EQ(stock_file_lengths(fresh + "stock1d.xml"), stock_lengths(engine.stock));
    // The materials file is copied byte for byte.
    EXPECT_EQ(read_bytes(fresh + "materials.xml"), read_bytes(old_folder() + "materials.xml"));
    EXPECT_TRUE(made.contains("materials_images/Alu.png"));
    // The file dialogs now start in the new folder's subfolders.
    EXPECT_EQ(w.sd_save_parts.initial_dir, fresh + "parts/");
    EXPECT_EQ(w.sdDXF.initial_dir, fresh + "results/");
    EXPECT_EQ(w.od_load_project.initial_dir, fresh + "projects/");
    // The parts stay on screen but belong to no file: they are marked modified, the file name is
    // cleared and nothing is written to parts/.
    EXPECT_TRUE(w.parts_modified);
    EXPECT_TRUE(files.parts_file.isEmpty());
    EXPECT_TRUE(QDir(fresh + "parts/").isEmpty()) << "no parts file written";
    EXPECT_TRUE(results_kept(w, engine)) << "the stock is the same";
}

// A folder with its own stock: the grid's stock goes to the old folder first, then the new
// folder's stock is shown and the results found for the old one are forgotten.
TEST_F(working_folder_menu, a_folder_with_its_own_stock_shows_it_after_the_old_is_saved) {
    // A target folder that already has a two-bar stock file of its own.
    const QString other = path("other/");
    QDir().mkpath(other);
    t_stock_fractional_or_true_shape_array own;
    own.items.push_back(bar(1111, "X"));
    own.items.push_back(bar(2222, "Y"));
    ASSERT_TRUE(own.save_file((other + "stock1d.xml").toStdString()));
    Tf_main_window& w = show();
    mark_results(w);
    // The example stock shown before the change, which has two items.
    const QStringList old_grid = grid_lengths(w);
    ASSERT_EQ(old_grid.size(), 2);
    // Saving over the old stock file must add exactly one backup.
    const int old_backups = files_in(files.backup_stock_folder).size();
    t_dialog_script script;
    script.answer_folder(other);
    click_settings(nullptr, w.settings_working_dir_mi);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(grid_lengths(w), (QStringList{"1111", "2222"}));
    EXPECT_EQ(stock_lengths(engine.stock), (QStringList{"1111", "2222"}));
    // The grid's stock was written to the old folder before the switch.
    EXPECT_EQ(stock_file_lengths(old_folder() + "stock1d.xml"), old_grid);
    EXPECT_EQ(files_in(old_folder() + "backup/stock/").size(), old_backups + 1);
    // The stock changed, so results found for the old stock are forgotten.
    EXPECT_TRUE(results_forgotten(w, engine));
    // The new folder's own file is only read, not written over.
    EXPECT_EQ(stock_file_lengths(other + "stock1d.xml"), (QStringList{"1111", "2222"})) << "not written over";
}

TEST_F(working_folder_menu, an_unreadable_stock_file_is_reported_and_kept_as_a_copy) {
    const QString other = path("broken/");
    QDir().mkpath(other);
    // Cut-off XML, so loading the file fails.
    write_bytes(other + "stock1d.xml", "<data><stock");
    Tf_main_window& w = show();
    const QStringList shown_before = grid_lengths(w);
    t_dialog_script script;
    // The expected report is the load error text followed by the file's full path.
    script.answer_folder(other).answer_message(mr_ok, text_of(txt_error_loading_file) + ": " + other + "stock1d.xml");
    click_settings(nullptr, w.settings_working_dir_mi);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(files.working_folder, other);
    // The bad file is kept as exactly one copy named stock1d_unreadable_*.xml.
    EXPECT_EQ(files_in(other).filter(QRegularExpression("^stock1d_unreadable_.*\\.xml$")).size(), 1);
    // The stock already shown is not replaced by anything from the bad file.
    EXPECT_EQ(grid_lengths(w), shown_before) << "the stock shown stays";
}

// When the stock could not be written where it came from, it is not dropped for the new folder's:
// it stays in the engine and the grid, goes into the new folder's stock file (its former file kept
// among that folder's backups), and the results found for it stay.
TEST_F(working_folder_menu, stock_that_could_not_be_saved_moves_into_the_new_folder) {
    const QString other = path("other/");
    QDir().mkpath(other);
    t_stock_fractional_or_true_shape_array own;
    own.items.push_back(bar(1111, "X"));
    ASSERT_TRUE(own.save_file((other + "stock1d.xml").toStdString()));
    const QByteArray former_bytes = read_bytes(other + "stock1d.xml");

    // Two ways the stock ends up unsaved: the window's flag from an earlier failure, or a write
    // that fails during this switch.
    for (const bool flagged : {true, false}) {
        SCOPED_TRACE(flagged ? "an earlier save failed" : "the save to the old folder fails");
        // Resets what the previous pass changed: the backup made from the former file and the file
        // itself.
        QFile::remove(other + "backup/stock/stock1d_2024_03_07_14_05_09.xml");
        write_bytes(other + "stock1d.xml", former_bytes);
        {  // written a while ago, so its backup is told from today's
            // The backup's name comes from the file's modification time, as the expected name
            // stock1d_2024_03_07_14_05_09.xml shows.
            QFile former(other + "stock1d.xml");
            ASSERT_TRUE(former.open(QIODevice::ReadWrite));
            ASSERT_TRUE(former.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)),
                                           QFileDevice::FileModificationTime));
        }
        // The previous pass moved to the other folder, so the working folder and its derived paths
        // are set back first.
        files.working_folder = old_folder();
        derive_paths(files);
        // Fresh results for this pass, so the kept-results check has meaning.
        ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
        Tf_main_window& w = show();
        mark_results(w);
        // What Accept leaves: the stock reduced by the bars used, shown, and Undo offered.
        engine.stock.items.at(0).quantity = 1;
        stock_array_to_grid(*w.sgStock, settings.interface_layout.columns.stock, engine.stock);
        w.accept_state = 2;
        w.update_accept_undo_button();
        const QStringList reduced = grid_lengths(w);
        t_dialog_script script;
        script.answer_folder(other);
        if (flagged) {
            // Only the flag: nothing fails during the switch itself.
            w.stock_unsaved = true;
        } else {
            // Writes under the old folder fail, so saving the stock there fails during the switch.
            set_write_fault_for_tests(t_write_fault::on_write, {old_folder().toStdString(), 0});
            // The failed save is reported with the old stock file's full path.
            script.answer_message(mr_ok, text_of(txt_cannot_save_file) + ": " + old_folder() + "stock1d.xml");
        }
        click_settings(nullptr, w.settings_working_dir_mi);
        // Cleared right after the click, so the next pass's setup writes succeed.
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(files.working_folder, other);
        EXPECT_EQ(grid_lengths(w), reduced);
        EXPECT_EQ(engine.stock.items.at(0).quantity, 1u);
        t_stock_fractional_or_true_shape_array written;
        ASSERT_TRUE(written.load_file((other + "stock1d.xml").toStdString()));
        EXPECT_EQ(stock_lengths(written), reduced);
        EXPECT_EQ(written.items.at(0).quantity, 1u);
        // The new folder's former stock file is kept unchanged among its backups under the
        // time-based name.
        EXPECT_EQ(read_bytes(other + "backup/stock/stock1d_2024_03_07_14_05_09.xml"), former_bytes);
        // Once written to the new folder, the stock no longer counts as unsaved.
        EXPECT_FALSE(w.stock_unsaved);
        // Accept state and the Undo caption stay, since the results were kept with the stock.
        EXPECT_EQ(w.accept_state, 2);
        EXPECT_EQ(w.results_accept_undo_tb->text(), text_of(txt_undo_accept));
        EXPECT_TRUE(results_kept(w, engine));
    }
}

}  // namespace
