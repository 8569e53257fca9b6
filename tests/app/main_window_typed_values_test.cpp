// What the user types into the parts and stock grids is never lost, offscreen with real keys,
// clicks and the dialog script: a text still in its open editor is taken (or refused) before any
// command; typing goes into the first shown cell of a row also with the row numbers hidden; one
// key adds one row; a material typed joins the material box once, in its sorted place, letter case
// aside; and a key typed on a material cell replaces its text.

#include "app/project_files.h"
#include "model/parts.h"
#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "tests/app/main_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

class typed_values : public main_window_fixture {
protected:
    void SetUp() override {
        main_window_fixture::SetUp();
        settings.interface_layout.two_panels = true;  // every tool button in sight
    }
    const t_columns_parts& parts_layout() const { return settings.interface_layout.columns.parts; }
    const t_columns_stock& stock_layout() const { return settings.interface_layout.columns.stock; }
    // Typed key by key where the keyboard is, ended with Return.
    static void type_where_the_keyboard_is(const QString& text) {
        for (const QChar c : text) {
            ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keyboard went nowhere";
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
    static QStringList combo_items(const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }
    static uint32_t first_quantity(const t_parts_fractional_or_true_shape_array& parts) {
        return parts.items.empty() ? 0 : parts.items[0].quantity;
    }
    static uint32_t first_quantity(const t_stock_fractional_or_true_shape_array& stock) {
        return stock.items.empty() ? 0 : stock.items[0].quantity;
    }
    static uint32_t quantity_in_parts_file(const QString& file) {
        t_parts_fractional_or_true_shape_array parts;
        EXPECT_TRUE(parts.load_file(file.toStdString())) << file.toStdString();
        return first_quantity(parts);
    }
    static uint32_t quantity_in_stock_file(const QString& file) {
        t_stock_fractional_or_true_shape_array stock;
        EXPECT_TRUE(stock.load_file(file.toStdString())) << file.toStdString();
        return first_quantity(stock);
    }
};

}  // namespace

// Each command with a quantity typed into the first row and left in its editor. A "7" is taken
// first and reaches what the command writes (read back) or stays shown; an "x" is refused: the
// message, the editor still open, and the command does not start (no dialog of its own).
TEST_F(typed_values, an_open_editor_is_taken_before_every_command) {
    const QString parts_file = path("work/parts/frames.xml");
    const QString other_parts_file = path("work/parts/other.xml");
    const QString project_file = path("saved.xml");
    const QString other_folder = path("other/");
    ASSERT_TRUE(QDir().mkpath(other_folder));
    enum class grid_kind { parts, stock };
    struct t_command {
        const char* name;
        grid_kind grid;
        bool parts_changed;  // parts_modified before the typing
        // Answers the dialogs of the command run to its end.
        std::function<void(t_dialog_script&)> dialogs;
        std::function<void(Tf_main_window&)> run;
        // Where the 7 went.
        std::function<uint32_t(Tf_main_window&)> kept;
    };
    const auto trigger = [](QAction* item) {
        item->trigger();
        settle();
    };
    const auto parts_quantity = [this](Tf_main_window& w) {
        return w.sgParts->cell_text(parts_layout().quantity.index, w.sgParts->fixed_rows()).toUInt();
    };
    const auto stock_quantity = [this](Tf_main_window& w) {
        return w.sgStock->cell_text(stock_layout().quantity.index, w.sgStock->fixed_rows()).toUInt();
    };
    const auto none = [](t_dialog_script&) {};
    const t_command commands[] = {
        {"the close box", grid_kind::stock, false, none, [](Tf_main_window& w) { w.close(); },
         [this](Tf_main_window&) { return quantity_in_stock_file(files.stock_file); }},
        // The typed part alone makes the parts changed, so the question comes.
        {"File, Exit", grid_kind::parts, false,
         [](t_dialog_script& s) { s.answer_message(mr_yes, "The parts have been changed!"); },
         [this](Tf_main_window& w) { click_menu(w.Fisier1, w.miExit); },
         [&](Tf_main_window& w) {
             EXPECT_FALSE(w.isVisible());
             return quantity_in_parts_file(parts_file);
         }},
        {"parts Save", grid_kind::parts, true, none,
         [](Tf_main_window& w) { click_tool_button(w.parts_toolbar, w.parts_save_tb); },
         [&](Tf_main_window& w) {
             EXPECT_FALSE(w.parts_modified) << "saved with the typed value";
             return quantity_in_parts_file(parts_file);
         }},
        {"parts Save As", grid_kind::parts, true,
         [&](t_dialog_script& s) { s.answer_file(other_parts_file); },
         [&](Tf_main_window& w) { trigger(w.parts_save_as_mi); },
         [&](Tf_main_window&) { return quantity_in_parts_file(other_parts_file); }},
        {"Accept", grid_kind::stock, false, none,
         [](Tf_main_window& w) { click_tool_button(w.tb_results_menu, w.results_accept_undo_tb); },
         [&](Tf_main_window& w) {
             // A change of the stock forgets the plan found for the old one: nothing is accepted.
             EXPECT_EQ(w.accept_state, 0);
             EXPECT_FALSE(engine.plan_is_accepted());
             return stock_quantity(w);
         }},
        {"Save everything", grid_kind::stock, false, [&](t_dialog_script& s) { s.answer_file(project_file); },
         [&](Tf_main_window& w) { trigger(w.project_export_service_mi); },
         [&](Tf_main_window&) {
             t_stock_fractional_or_true_shape_array stock;
             t_project_content into;
             into.stock = &stock;
             EXPECT_TRUE(load_project_file(project_file.toStdString(), into));
             return first_quantity(stock);
         }},
        {"the layout switch", grid_kind::parts, false, none,
         [this](Tf_main_window& w) { click_menu(w.settings_mi, w.mi_2_panels); },
         [&](Tf_main_window& w) {
             EXPECT_FALSE(w.mi_2_panels->isChecked());
             EXPECT_TRUE(w.pBasic->isVisible());
             return parts_quantity(w);
         }},
        {"the language", grid_kind::parts, false,
         [](t_dialog_script& s) { s.answer_window("f_choose_lang_window", mr_cancel); },
         [this](Tf_main_window& w) { click_menu(w.settings_mi, w.mi_Language); }, parts_quantity},
        // The stock goes to the old folder's file before the new folder's is shown.
        {"the working folder", grid_kind::stock, false,
         [&](t_dialog_script& s) { s.answer_folder(other_folder); },
         [this](Tf_main_window& w) { click_menu(w.settings_mi, w.settings_working_dir_mi); },
         [this](Tf_main_window&) { return quantity_in_stock_file(path("work/stock1d.xml")); }},
    };
    for (const t_command& c : commands) {
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refused ? ", refused" : ", taken"));
            // The example job: no quantity of the first rows is 7 yet.
            ASSERT_TRUE(engine.load_example_job());
            engine.clear_results();
            for (const QString& file : {parts_file, other_parts_file, project_file, path("work/stock1d.xml")})
                QFile::remove(file);
            files.working_folder = path("work/");
            derive_paths(files);
            files.parts_file = parts_file;
            Tf_main_window& w = show();
            {
                t_dialog_script quiet;
                click_tool_button(w.tb_results_menu, w.btnStart);
                ASSERT_EQ(w.accept_state, 1);
            }
            w.parts_modified = c.parts_changed;
            w.update_parts_buttons();
            t_grid& grid = c.grid == grid_kind::parts ? *w.sgParts : *w.sgStock;
            const int quantity =
                c.grid == grid_kind::parts ? parts_layout().quantity.index : stock_layout().quantity.index;
            type_into_cell(grid, quantity, grid.fixed_rows(), refused ? Qt::Key_X : Qt::Key_7);
            const bool two_pages = w.mi_2_panels->isChecked();

            t_dialog_script script;
            if (refused)
                script.answer_message(mr_ok, "Invalid number: x");
            else
                c.dialogs(script);
            c.run(w);
            EXPECT_EQ(script.steps_left(), 0u);
            if (refused) {
                EXPECT_EQ(script.shown().size(), 1u) << "the refusal only";
                EXPECT_TRUE(grid.is_editing());
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(w.accept_state, 1) << "the data did not change";
                EXPECT_EQ(w.mi_2_panels->isChecked(), two_pages)
                    << "a check mark the click set is taken back";
                EXPECT_EQ(files.working_folder, path("work/"));
                // Escape gives the text up at once.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                settle();
                EXPECT_FALSE(grid.is_editing());
                EXPECT_NE(grid.cell_text(quantity, grid.fixed_rows()), "x");
            } else {
                EXPECT_FALSE(grid.is_editing());
                EXPECT_EQ(c.kept(w), 7u);
            }
        }
    }
}

// With the row numbers hidden, every command that chooses a cell for the user chooses the first
// shown one: "777" typed next is a length, and the row keeps its number.
TEST_F(typed_values, with_the_row_numbers_hidden_typing_goes_into_the_first_shown_column) {
    const QString list_file = path("work/parts/list.xml");
    ASSERT_TRUE(engine.parts.save_file(list_file.toStdString()));
    enum class grid_kind { parts, stock };
    const struct {
        const char* name;
        grid_kind grid;
        std::function<void(t_dialog_script&)> dialogs;
        std::function<void(Tf_main_window&)> run;
        bool last_row;  // typed into the last row, else the first
    } cases[] = {
        {"parts Add",
         grid_kind::parts,
         {},
         [](Tf_main_window& w) { click_tool_button(w.parts_toolbar, w.parts_append_new_row_tb); },
         true},
        {"Tab past the last row",
         grid_kind::parts,
         {},
         [](Tf_main_window& w) {
             t_grid& g = *w.sgParts;
             int last = g.column_count() - 1;
             while (!g.column_visible(last))
                 --last;
             g.focus_cell(last, g.row_count() - 1);
             g.set_selection({last, g.row_count() - 1, last, g.row_count() - 1});
             QTest::keyClick(g.view(), Qt::Key_Tab);
         },
         true},
        {"Down on the last row",
         grid_kind::parts,
         {},
         [this](Tf_main_window& w) {
             t_grid& g = *w.sgParts;
             const int col = parts_layout().quantity.index;
             g.focus_cell(col, g.row_count() - 1);
             g.set_selection({col, g.row_count() - 1, col, g.row_count() - 1});
             QTest::keyClick(g.view(), Qt::Key_Down);
         },
         true},
        {"Clear with no cell chosen", grid_kind::parts,
         [](t_dialog_script& s) { s.answer_message(mr_no, "The parts have been changed!"); },
         [](Tf_main_window& w) {
             w.sgParts->view()->setCurrentIndex(QModelIndex());
             w.sgParts->view()->clearSelection();
             click_tool_button(w.parts_toolbar, w.parts_new_tb);
         },
         false},
        {"Open", grid_kind::parts,
         [&](t_dialog_script& s) {
             s.answer_message(mr_no, "The parts have been changed!").answer_file(list_file);
         },
         [](Tf_main_window& w) { click_tool_button(w.parts_toolbar, w.parts_load_tb); }, false},
        {"stock Add",
         grid_kind::stock,
         {},
         [](Tf_main_window& w) { click_tool_button(w.tb_stock, w.stock_append_new_row_tb); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tf_main_window& w = show();
        for (QCheckBox* box : {w.parts_cols_index_cb, w.stock_cols_index_cb}) {
            if (box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
            ASSERT_FALSE(box->isChecked());
        }
        t_grid& grid = c.grid == grid_kind::parts ? *w.sgParts : *w.sgStock;
        ASSERT_FALSE(grid.column_visible(0));
        ASSERT_EQ(grid.fixed_columns(), 0);
        {
            t_dialog_script script;
            if (c.dialogs) c.dialogs(script);
            c.run(w);
            settle();
            EXPECT_EQ(script.steps_left(), 0u);
        }
        const int row = c.last_row ? grid.row_count() - 1 : grid.fixed_rows();
        const QString number = grid.cell_text(0, row);
        type_where_the_keyboard_is("777");
        const int length =
            c.grid == grid_kind::parts ? parts_layout().length.index : stock_layout().length.index;
        EXPECT_EQ(grid.cell_text(length, row), "777");
        EXPECT_EQ(grid.cell_text(0, row), number);
        EXPECT_EQ(number, QString::number(row - grid.fixed_rows() + 1));
    }
}

// One press, one row: the key that opens an editor is not handled a second time by it.
TEST_F(typed_values, insert_and_keypad_plus_add_one_row_each) {
    Tf_main_window& w = show();
    t_grid& grid = *w.sgParts;
    const int length = parts_layout().length.index;
    for (const bool keypad_plus : {false, true}) {
        SCOPED_TRACE(keypad_plus ? "keypad +" : "Insert");
        const int rows = grid.row_count();
        grid.focus_cell(length, grid.fixed_rows());
        grid.set_selection({length, grid.fixed_rows(), length, grid.fixed_rows()});
        if (keypad_plus)
            QTest::keyClick(grid.view(), Qt::Key_Plus, Qt::KeypadModifier);
        else
            QTest::keyClick(grid.view(), Qt::Key_Insert);
        settle();
        ASSERT_EQ(grid.row_count(), rows + 1);
        EXPECT_EQ(grid.current_row(), rows);
        EXPECT_EQ(grid.current_column(), length);
        // The + goes on to the new row, as a key typed on it; Escape takes it back.
        EXPECT_EQ(grid.is_editing(), keypad_plus);
        if (keypad_plus) {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), "+");
            QTest::keyClick(editor, Qt::Key_Escape);
            settle();
        }
        EXPECT_FALSE(grid.cell_has_value(length, rows));
    }
}

// A material typed joins the box once, letter case aside, in its sorted place; the materials list
// gains it at closing. A key typed on a material cell replaces the name there.
TEST_F(typed_values, materials_typed_join_the_box_sorted_and_letter_case_aside) {
    materials.add_name("Steel");
    materials.add_name("pipe");
    Tf_main_window& w = show();
    QComboBox& box = *w.cb_sheets_bars_types;
    ASSERT_EQ(combo_items(box), QStringList({"", "pipe", "Steel"}));
    t_grid& parts = *w.sgParts;
    t_grid& stock = *w.sgStock;
    const int parts_material = parts_layout().material.index;
    const int stock_material = stock_layout().material.index;
    const struct {
        const char* name;
        t_grid* grid;
        int col;
        const char* typed;
        const char* stored;  // the box completes a name it holds to its own letters
        QStringList items;
    } cases[] = {
        {"a name the box holds in other letters",
         &parts,
         parts_material,
         "steel",
         "Steel",
         {"", "pipe", "Steel"}},
        {"a new name, at its place", &parts, parts_material, "aaa", "aaa", {"", "aaa", "pipe", "Steel"}},
        {"stock: in other letters", &stock, stock_material, "AAA", "aaa", {"", "aaa", "pipe", "Steel"}},
        {"stock: a new name", &stock, stock_material, "Oak", "Oak", {"", "aaa", "Oak", "pipe", "Steel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = c.grid->fixed_rows();
        ASSERT_EQ(c.grid->cell_text(c.col, row), "pipe");
        c.grid->focus_cell(c.col, row);
        c.grid->set_selection({c.col, row, c.col, row});
        type_where_the_keyboard_is(c.typed);
        EXPECT_EQ(c.grid->cell_text(c.col, row), QString(c.stored))
            << "the key replaced the name the cell held";
        EXPECT_EQ(combo_items(box), c.items);
        // The cell ends as typed; the next case types over it again.
        t_grid_change_events_detached quiet(*c.grid);
        c.grid->set_cell_text(c.col, row, "pipe");
    }
    t_dialog_script script;
    script.answer_message(mr_no, "The parts have been changed!");
    ASSERT_TRUE(w.close());
    QStringList names;
    for (const t_bar_type& m : materials.items)
        names << to_qstring(m.name);
    EXPECT_EQ(names, QStringList({"Steel", "pipe", "aaa", "Oak"}));
}
