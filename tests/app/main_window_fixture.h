#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <memory>

#include "app/grid_column_widths.h"
#include "app/main_window.h"
#include "app/working_folder.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/grid.h"
#include "platform/qt_translations.h"
#include "settings/app_settings.h"
#include "settings/grid_column_layouts.h"
#include "tests/app/user_folders.h"
#include "texts/languages.h"
#include "windows/about_window.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/optimization_progress_window.h"

// The main window as the program starts it, offscreen: a user of its own (tests/app/user_folders.h)
// whose working folder is "work/" below the test's temporary folder, its folders made, the columns
// laid out as at a first start, the example job in the engine, default settings, English.
// A suite of its own derives from it:   class parts_commands : public main_window_fixture {};
// then TEST_F(parts_commands, ...) { Tf_main_window& w = show(); ... }.
class main_window_fixture : public user_folders_test {
protected:
    void SetUp() override {
        user_folders_test::SetUp();
        set_language("English");
        files.working_folder = path("work/");
        derive_paths(files);
        ASSERT_TRUE(create_folders(files));
        t_columns_settings& columns = settings.interface_layout.columns;
        set_default_column_visibility(columns);
        init_grid_columns(columns);
        force_column_visibility(columns);
        ASSERT_TRUE(engine.load_example_job());
        engine.materials = &materials;
    }
    void TearDown() override {
        window.reset();
        set_language("English");
        QLocale::setDefault(QLocale::system());
        user_folders_test::TearDown();
    }

    // Makes the window (change engine, settings, files or materials before) and shows it, its
    // layouts settled. Called again, it replaces the window by a new one.
    Tf_main_window& show() {
        window.reset();
        window = std::make_unique<Tf_main_window>(engine, settings, files, materials, images,
                                                  t_main_window_windows{about, progress}, qt_texts);
        window->show();
        settle();
        return *window;
    }
    // The window as a first start shows it in English or German, German numbers with a decimal
    // comma: the columns are measured on the English captions before the language is chosen.
    Tf_main_window& show_first_start(bool german) {
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
        set_language("English");
        compute_grid_column_widths(settings.interface_layout, *show().sgParts);
        set_language(german ? "Deutsch" : "English");
        return show();
    }
    static void settle() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // Clicks an item of the main menu as the user does: the menu's title, then the item.
    void click_menu(QMenu* menu, QAction* item) {
        QMenuBar* bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        settle();
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        settle();
    }
    // Clicks a tool bar button; the bar shows it (a bar too narrow for it hides it behind its "»").
    static void click_tool_button(QToolBar* bar, QAction* button) {
        QWidget* widget = bar->widgetForAction(button);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton);
        settle();
    }
    // A key typed on a chosen cell opens its editor with the key's text, left open.
    static void type_into_cell(t_grid& grid, int col, int row, Qt::Key key) {
        grid.focus_cell(col, row);
        grid.set_selection({col, row, col, row});
        QTest::keyClick(grid.view(), key);
        settle();
        ASSERT_TRUE(grid.is_editing());
    }
    static int data_rows(const t_grid& grid) { return grid.row_count() - grid.fixed_rows(); }
    static QStringList files_in(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

    t_cutting_engine engine;
    t_app_settings settings;
    t_project_files_sn1d files;
    t_bars_type_array materials;
    const Tdm_model_cut_vcl images;
    Tf_optimization_progress_window progress{engine};
    Tf_about_window about{engine, settings};
    // None installed until Settings ▸ Language is chosen, and none again after the test.
    t_qt_translations qt_texts;
    std::unique_ptr<Tf_main_window> window;
};
