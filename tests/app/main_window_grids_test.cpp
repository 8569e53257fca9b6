// The main window's grids at work, offscreen with real keys and the dialog script: moving between
// cells and rows, adding rows, pasting, F9, edits checked and trimmed, cleared cells, the row and
// header check boxes, column widths, numeric sorting with row numbers, the column check boxes, the
// display options of the patterns and the results grid's pop-up menu. What each change does to
// the results is read from the runs menu, the accept state and parts_modified.

#include "app/grid_column_widths.h"
#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "foundation/atomic_file.h"
#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "settings/app_settings.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/edit_menu.h"
#include "tests/support/png_output.h"
#include "tests/support/wheel.h"
#include "texts/languages.h"
#include "windows/material_combo.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The grey of a left-out row.
const QColor grey = grid_color(12632256);

// Fixture for the grid tests. It can plant a results state that each grid change either keeps or
// forgets, and it presses keys where a user's keys would land.
class main_window_grids : public main_window_fixture {
protected:
    // Results as a run leaves them: two runs in the menu, a result to accept.
    void give_results(Tf_main_window& w) {
        // The runs menu is emptied first, so it holds exactly the two items below whatever an
        // earlier run or call left there; results_kept counts on that exact count.
        w.clear_runs_menu();
        for (const char* run : {"1", "2"}) {
            QAction* item = w.mi_runs->addAction(run);
            item->setCheckable(true);
            w.mi_runs_group->addAction(item);
        }
        // 1 is the state a finished run leaves, with a plan waiting to be accepted. A change that
        // forgets the results must bring it back to 0.
        w.accept_state = 1;
    }
    // The two checks are not each other's negation. One run, or an accept state of 2, makes both
    // false, so the tests check both to rule out a half-cleared state.
    static bool results_kept(const Tf_main_window& w) { return w.mi_runs->actions().size() == 2 && w.accept_state == 1; }
    static bool results_forgotten(const Tf_main_window& w) {
        return w.mi_runs->actions().isEmpty() && w.accept_state == 0;
    }
    // A key pressed where the keyboard focus is: the grid, or its open editor.
    static void press(t_grid& grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // An open editor inside the grid has the focus and takes the key. Otherwise the key goes
        // to the grid's view, so a focus left on another window cannot take it.
        QWidget* target = QApplication::focusWidget();
        if (!target || !grid.isAncestorOf(target)) target = grid.view();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        settle();
    }
    // Reads only the data rows, from fixed_rows on, so the header caption never shows up in the
    // lists compared.
    static QStringList column_texts(const t_grid& grid, int col) {
        QStringList texts;
        for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
            texts << grid.cell_text(col, row);
        return texts;
    }
    const t_columns_parts& parts_layout() const { return settings.interface_layout.columns.parts; }
    const t_columns_stock& stock_layout() const { return settings.interface_layout.columns.stock; }
};

}  // namespace

// Each case puts the cursor on one cell, presses one key and checks where the cursor ends. For
// example, "Tab with the last columns hidden" hides column 4 on, so column 3 is the last visible
// one, and Tab there wraps to column 1 of the next row.
TEST_F(main_window_grids, keys_move_to_the_next_row_or_back_to_the_row_above) {
    Tf_main_window& w = show();
    const struct {
        const char* name;
        t_grid* grid;
        int hide_from;  // columns from here on hidden; -1: none
        int key;
        int col, row;           // where the cell starts; col -1: the last visible column
        int end_col, end_row;   // -1: the last visible column
    } cases[] = {
        {"Tab at the last cell of a middle row", w.sgParts, -1, Qt::Key_Tab, -1, 2, 1, 3},
        {"Right at the last cell of a middle row", w.sgParts, -1, Qt::Key_Right, -1, 1, 1, 2},
        {"Tab with the last columns hidden", w.sgParts, 4, Qt::Key_Tab, 3, 1, 1, 2},
        {"Right inside the row stays in the row", w.sgParts, -1, Qt::Key_Right, 1, 2, 2, 2},
        {"Left in the first column", w.sgParts, -1, Qt::Key_Left, 1, 3, -1, 2},
        {"Left in the first column, last columns hidden", w.sgParts, 5, Qt::Key_Left, 1, 2, 4, 1},
        {"Left in the first data row stays", w.sgParts, -1, Qt::Key_Left, 1, 1, 1, 1},
        {"stock: Tab at the last cell", w.sgStock, -1, Qt::Key_Tab, -1, 1, 1, 2},
        {"stock: Left in the first column", w.sgStock, -1, Qt::Key_Left, 1, 2, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_grid& grid = *c.grid;
        // Visibility is set again for every case from column 1 on, so columns one case hides come
        // back for the next. Column 0, the row numbers, is left as it is.
        for (int col = 1; col < grid.column_count(); ++col)
            grid.set_column_visible(col, c.hide_from < 0 || col < c.hide_from);
        // The last visible column is found after hiding, so a col or end_col of -1 follows each
        // case's hiding.
        int last = grid.column_count() - 1;
        while (!grid.column_visible(last))
            --last;
        // The example job must already hold the rows a case starts in and ends in, so that a wrap
        // is not mistaken for a new row.
        ASSERT_GE(data_rows(grid), std::max(c.row, c.end_row));
        grid.focus_cell(c.col < 0 ? last : c.col, c.row);
        grid.set_selection({c.col < 0 ? last : c.col, c.row, c.col < 0 ? last : c.col, c.row});
        // Taken before the key, so that a move which added a row shows up in the count.
        const int rows = grid.row_count();
        press(grid, c.key);
        EXPECT_EQ(grid.current_column(), c.end_col < 0 ? last : c.end_col);
        EXPECT_EQ(grid.current_row(), c.end_row);
        EXPECT_EQ(grid.row_count(), rows) << "no row added";
    }
}

// Each case puts the cursor in the grid's last row and presses one key. Every one of them must add
// exactly one blank, numbered and checked row and move into it.
TEST_F(main_window_grids, keys_past_the_end_of_the_last_row_add_a_row) {
    Tf_main_window& w = show();
    const struct {
        const char* name;
        t_grid* grid;
        int key;
        int col;  // -1: the last visible column
    } cases[] = {
        {"Tab at the last cell", w.sgParts, Qt::Key_Tab, -1},
        {"Right at the last cell", w.sgParts, Qt::Key_Right, -1},
        {"Down in the first column", w.sgParts, Qt::Key_Down, 1},
        {"Down in the last column", w.sgParts, Qt::Key_Down, -1},
        {"stock: Tab at the last cell", w.sgStock, Qt::Key_Tab, -1},
        {"stock: Right at the last cell", w.sgStock, Qt::Key_Right, -1},
        {"stock: Down", w.sgStock, Qt::Key_Down, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_grid& grid = *c.grid;
        int last = grid.column_count() - 1;
        while (!grid.column_visible(last))
            --last;
        const int col = c.col < 0 ? last : c.col;
        const int rows = grid.row_count();
        // rows - 1 is the last row's index, because row indexes count the fixed header rows too.
        grid.focus_cell(col, rows - 1);
        grid.set_selection({col, rows - 1, col, rows - 1});
        press(grid, c.key);
        ASSERT_EQ(grid.row_count(), rows + 1);
        EXPECT_EQ(grid.current_row(), rows);
        // The cursor lands in the first editable column: the first column after the fixed ones, or
        // column 1 when no column is fixed.
        EXPECT_EQ(grid.current_column(), grid.fixed_columns() > 0 ? grid.fixed_columns() : 1);
        // The number counts data rows only. With one header row and three data rows, rows is 4,
        // and the new row at index 4 gets the number "4".
        EXPECT_EQ(grid.cell_text(0, rows), QString::number(rows - grid.fixed_rows() + 1)) << "numbered";
        EXPECT_TRUE(grid.cell_checked(0, rows));
        EXPECT_FALSE(grid.cell_has_value(1, rows)) << "an empty row";
    }
}

// The checked range grows with each pasted row, so only the rows the paste wrote are checked: rows
// above and below it keep what they hold, even a text that is no length.
TEST_F(main_window_grids, ctrl_v_pastes_and_checks_exactly_the_pasted_rows) {
    // Each case fills a grid, sets the clipboard and presses Ctrl+V. Take "three lines into a grid
    // without data row": "abc" is no length and goes with a message, which leaves 100 and 250. The
    // checked range still runs from 1 to 3, because it counted each pasted line, the dropped one
    // too.
    Tf_main_window& w = show();
    const QString removed = "Some invalid values have been removed.";
    const struct {
        const char* name;
        t_grid* grid;
        QStringList lengths;  // the grid's rows before; none: no data row at all
        int start_row;        // the current cell's row (in the first editable column)
        QString clipboard;
        bool message;
        QStringList lengths_after, quantities_after;
        int first, last;  // the range checked
        bool checked;     // the rows were checked: results forgotten (parts: changed)
    } cases[] = {
        {"three lines into a grid without data row", w.sgParts, {}, 1, "100\t2\nabc\t3\n250\t1", true,
         {"100", "250"}, {"2", "1"}, 1, 3, true},
        {"stock: three lines into a grid without data row", w.sgStock, {}, 1,
         "6000\t2\r\nabc\t3\r\n4500\t1\r\n", true, {"6000", "4500"}, {"2", "1"}, 1, 3, true},
        {"rows above the paste are not checked", w.sgParts, {"abc", "100"}, 2, "300\t4\n400\t5\n", false,
         {"abc", "300", "400"}, {"1", "4", "5"}, 2, 3, true},
        {"stock: a blank line among the pasted ones goes, rows below stay", w.sgStock,
         {"5000", "5000", "5000", "abc"}, 1, "6000\t1\n\t\n3000\t2", true, {"6000", "3000", "abc"},
         {"1", "2", "1"}, 1, 3, true},
        {"a quantity that is no number goes, an empty one counts 1", w.sgParts, {"100"}, 1,
         "200\tx\n300\t", true, {"300"}, {"1"}, 1, 2, true},
        {"an empty clipboard into a blank grid checks nothing", w.sgParts, {""}, 1, "", false, {""}, {""},
         1, 1, false},
        {"stock: an empty clipboard into a grid without data row", w.sgStock, {}, 1, "", false, {""}, {""},
         1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_grid& grid = *c.grid;
        // Shrinking to the header rows first drops every data row the last case left. The grid
        // then grows to exactly this case's rows.
        grid.set_row_count(grid.fixed_rows());
        grid.set_row_count(grid.fixed_rows() + c.lengths.size());
        for (int i = 0; i < c.lengths.size(); ++i) {
            const int row = grid.fixed_rows() + i;
            grid.set_cell_text(0, row, QString::number(i + 1));
            grid.set_cell_checked(0, row, true);
            grid.set_cell_text(1, row, c.lengths[i]);
            // A quantity is written only for a filled length, so a blank row stays wholly blank,
            // as in the empty-clipboard cases.
            if (!c.lengths[i].isEmpty()) grid.set_cell_text(2, row, "1");
        }
        // With no data row there is no cell to focus, and the paste goes in from the first row.
        if (!c.lengths.isEmpty()) {
            grid.focus_cell(1, c.start_row);
            grid.set_selection({1, c.start_row, 1, c.start_row});
        }
        QGuiApplication::clipboard()->setText(c.clipboard);
        // Fresh results and a cleared parts_modified make whatever follows the result of this
        // paste alone.
        give_results(w);
        w.parts_modified = false;
        {
            t_dialog_script script;
            if (c.message) script.answer_message(mr_ok, removed);
            press(grid, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(script.steps_left(), 0u);
            EXPECT_EQ(script.message_texts().size(), c.message ? 1 : 0);
        }
        EXPECT_EQ(column_texts(grid, 1), c.lengths_after);
        EXPECT_EQ(column_texts(grid, 2), c.quantities_after);
        // After the paste the rows are numbered 1 to n again, whatever numbers the rows held
        // before.
        QStringList numbers;
        for (int i = 1; i <= c.lengths_after.size(); ++i)
            numbers << QString::number(i);
        EXPECT_EQ(column_texts(grid, 0), numbers);
        EXPECT_EQ(w.paste_first_row, c.first);
        EXPECT_EQ(w.paste_last_row, c.last);
        EXPECT_EQ(results_forgotten(w), c.checked);
        EXPECT_EQ(results_kept(w), !c.checked);
        // Only the parts grid sets parts_modified. A stock paste forgets the results but leaves
        // the flag false.
        EXPECT_EQ(w.parts_modified, c.checked && c.grid == w.sgParts);
    }
}

// The keys of a text field stay an open editor's own: Shift+Insert pastes into it, Ctrl+Insert
// copies from it and Shift+Delete cuts, and none adds a row (Insert alone still adds one, once).
// Without an editor Shift+Insert pastes into the grid as Ctrl+V does and Ctrl+Insert copies the
// cell. A key the grid binds alone or with Ctrl does nothing of its own with another modifier held.
TEST_F(main_window_grids, an_editors_keys_stay_its_own_and_grid_keys_want_their_modifiers) {
    // Each case puts "1200" in a length cell, optionally opens its editor with all of its text
    // selected, puts "345" on the clipboard and presses one key. It then checks rows, editor,
    // clipboard and cell.
    Tf_main_window& w = show();
    const struct {
        const char* what;
        t_grid* grid;
        bool editing;   // an editor open on the length "1200", its text selected
        bool last_row;  // the current cell is in the last row, else in the first
        int key;
        Qt::KeyboardModifiers modifiers;
        int rows_added;
        const char* editor;     // the editor's text afterwards; null: no editor open
        const char* clipboard;  // afterwards; it holds "345" before
        const char* cell;       // the length afterwards, in the row it was in
    } cases[] = {
        {"Shift+Insert pastes into the editor", w.sgParts, true, false, Qt::Key_Insert, Qt::ShiftModifier, 0,
         "345", "345", "1200"},
        {"Ctrl+Insert copies from the editor", w.sgParts, true, false, Qt::Key_Insert, Qt::ControlModifier, 0,
         "1200", "1200", "1200"},
        {"Shift+Delete cuts from the editor", w.sgParts, true, false, Qt::Key_Delete, Qt::ShiftModifier, 0,
         "", "1200", "1200"},
        {"stock: Shift+Insert pastes into the editor", w.sgStock, true, false, Qt::Key_Insert,
         Qt::ShiftModifier, 0, "345", "345", "1200"},
        {"Insert alone adds a row", w.sgParts, true, false, Qt::Key_Insert, Qt::NoModifier, 1, nullptr, "345",
         "1200"},
        {"keypad + in an editor adds a row", w.sgParts, true, false, Qt::Key_Plus, Qt::KeypadModifier, 1,
         nullptr, "345", "1200"},
        {"the keypad's Insert adds a row", w.sgParts, false, false, Qt::Key_Insert, Qt::KeypadModifier, 1,
         nullptr, "345", "1200"},
        {"Shift+Insert pastes into the grid", w.sgParts, false, false, Qt::Key_Insert, Qt::ShiftModifier, 0,
         nullptr, "345", "345"},
        {"stock: Shift+Insert pastes into the grid", w.sgStock, false, false, Qt::Key_Insert,
         Qt::ShiftModifier, 0, nullptr, "345", "345"},
        {"Ctrl+Insert copies the cell", w.sgParts, false, false, Qt::Key_Insert, Qt::ControlModifier, 0,
         nullptr, "1200", "1200"},
        {"Ctrl+Shift+Delete deletes no row", w.sgParts, false, false, Qt::Key_Delete,
         Qt::ControlModifier | Qt::ShiftModifier, 0, nullptr, "345", "1200"},
        {"Shift+Delete clears no cell", w.sgParts, false, false, Qt::Key_Delete, Qt::ShiftModifier, 0,
         nullptr, "345", "1200"},
        {"Ctrl+Alt+V pastes nothing", w.sgStock, false, false, Qt::Key_V,
         Qt::ControlModifier | Qt::AltModifier, 0, nullptr, "345", "1200"},
        {"keypad Shift++ adds no row but types", w.sgParts, false, false, Qt::Key_Plus,
         Qt::KeypadModifier | Qt::ShiftModifier, 0, "+", "345", "1200"},
        {"Shift+Down on the last row adds none", w.sgParts, false, true, Qt::Key_Down, Qt::ShiftModifier, 0,
         nullptr, "345", "1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_grid& grid = *c.grid;
        const int length = c.grid == w.sgParts ? parts_layout().length.index : stock_layout().length.index;
        const int rows = grid.row_count();
        // Either the last row, for the Shift+Down case, or the first data row.
        const int row = c.last_row ? rows - 1 : grid.fixed_rows();
        grid.set_cell_text(length, row, "1200");
        grid.focus_cell(length, row);
        grid.set_selection({length, row, length, row});
        // F2 opens the editor and Ctrl+A selects its whole text. A paste then replaces "1200", and
        // a copy or cut takes all of it.
        if (c.editing) {
            press(grid, Qt::Key_F2);
            ASSERT_TRUE(grid.is_editing());
            press(grid, Qt::Key_A, Qt::ControlModifier);
        }
        // Set after the editor opens, so the editor cannot have changed what the clipboard holds
        // before the key.
        QGuiApplication::clipboard()->setText("345");
        {
            t_dialog_script script;  // expects no dialog
            press(grid, c.key, c.modifiers);
        }
        EXPECT_EQ(grid.row_count(), rows + c.rows_added);
        EXPECT_EQ(grid.is_editing(), c.editor != nullptr);
        // Escape throws the editor's text away. That is why "keypad Shift++" shows "+" in the
        // editor but leaves "1200" in the cell, and it means no case starts with an editor open.
        if (grid.is_editing()) {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EXPECT_EQ(editor ? editor->text() : "<no line editor>", c.editor ? c.editor : "<none>");
            press(grid, Qt::Key_Escape);
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
        EXPECT_EQ(grid.cell_text(length, row), c.cell);
        // Drops any row the key added, so the next case reads the same rows.
        grid.set_row_count(rows);
    }
}

// F9 runs the job from either data grid and from the results, as from the window.
TEST_F(main_window_grids, f9_in_each_grid_starts_a_run) {
    // With two panels the results grid sits on its own page, which must be current before the
    // results grid can take F9.
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    // Each F9 must add one more run to the menu and check it, so the count grows by one for each
    // grid.
    int runs = 0;
    for (t_grid* grid : {w.sgParts, w.sgStock, w.g_results_1d}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        if (grid == w.g_results_1d) {
            w.pcMain->setCurrentWidget(w.tsResults);
            settle();
        }
        ASSERT_GT(data_rows(*grid), 0);
        grid->focus_cell(1, grid->fixed_rows());
        t_dialog_script script;
        press(*grid, Qt::Key_F9);
        EXPECT_TRUE(script.message_texts().isEmpty()) << script.message_texts().join("\n").toStdString();
        ASSERT_EQ(w.mi_runs->actions().size(), ++runs);
        EXPECT_TRUE(w.mi_runs->actions().back()->isChecked());
        EXPECT_EQ(w.accept_state, 1);
    }
}

TEST_F(main_window_grids, an_open_editor_is_checked_before_tab_leaves_it) {
    Tf_main_window& w = show();
    t_grid& grid = *w.sgParts;
    const int quantity = parts_layout().quantity.index;
    // Hiding every column after the quantity makes it the last visible column. Tab out of it must
    // then wrap to the next row.
    for (int col = quantity + 1; col < grid.column_count(); ++col)
        grid.set_column_visible(col, false);
    const QString before = grid.cell_text(quantity, 1);
    give_results(w);
    w.parts_modified = false;
    grid.focus_cell(quantity, 1);
    grid.set_selection({quantity, 1, quantity, 1});
    // A digit typed on the cell opens its editor with that digit. ".5" then makes "2.5", which a
    // quantity refuses.
    QTest::keyClick(grid.view(), Qt::Key_2);
    settle();
    QTest::keyClicks(QApplication::focusWidget(), ".5");
    ASSERT_TRUE(grid.is_editing());
    {
        t_dialog_script script;
        script.answer_message(mr_ok, "Invalid number: 2.5");
        press(grid, Qt::Key_Tab);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    // The refused text keeps the cursor in its cell with the old value, and the results stay
    // untouched.
    EXPECT_TRUE(grid.is_editing()) << "a refused text keeps its editor";
    EXPECT_EQ(grid.current_row(), 1);
    EXPECT_EQ(grid.cell_text(quantity, 1), before);
    EXPECT_TRUE(results_kept(w));
    EXPECT_FALSE(w.parts_modified);

    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Ctrl+A followed by " 7 " replaces the refused text. The blanks are trimmed, so "7" is
    // stored.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, " 7 ");
    press(grid, Qt::Key_Tab);
    EXPECT_FALSE(grid.is_editing());
    EXPECT_EQ(grid.cell_text(quantity, 1), "7");
    // Tab wrapped from the last visible column to the length column of the row below.
    EXPECT_EQ(grid.current_column(), parts_layout().length.index);
    EXPECT_EQ(grid.current_row(), 2);
    EXPECT_TRUE(results_forgotten(w));
    EXPECT_TRUE(w.parts_modified);
}

TEST_F(main_window_grids, ctrl_s_saves_the_stock_or_offers_another_working_folder) {
    Tf_main_window& w = show();
    t_grid& stock = *w.sgStock;
    stock.focus_cell(1, 1);
    stock.set_cell_text(stock_layout().length.index, 1, "4321");
    // The fault matches the stock file's name, so the first Ctrl+S fails before any stock file
    // exists.
    set_write_fault_for_tests(t_write_fault::on_write, {"stock1d.xml"});
    {
        t_dialog_script script;
        // The error message comes first, then the offer of another working folder, which is
        // cancelled.
        script.answer_message(mr_ok, "Cannot save the file: " + files.stock_file).cancel_folder();
        press(stock, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_TRUE(w.stock_unsaved);
    // Nothing was written, and the grid still holds its rows, marked unsaved.
    EXPECT_FALSE(QFileInfo::exists(files.stock_file));
    EXPECT_EQ(data_rows(stock), 2) << "the grid keeps its rows";

    // A script given no answers: shown() stays empty only if the save raises no dialog.
    t_dialog_script quiet;
    press(stock, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(quiet.shown().empty());
    EXPECT_FALSE(w.stock_unsaved);
    // Reading the file back shows both grid rows, with the edited length first.
    t_stock_fractional_or_true_shape_array saved;
    ASSERT_TRUE(saved.load_file(files.stock_file.toStdString()));
    ASSERT_EQ(saved.items.size(), 2u);
    EXPECT_EQ(saved.items[0].length.whole, 4321);
}

// Each case types a text into one cell through user_edit_cell. "  100 " over "100" is trimmed to
// the same text, so it changes nothing and keeps the results. "180" as an angle is refused with
// "<180: 180" and the old text stays.
TEST_F(main_window_grids, edits_are_trimmed_and_checked_and_only_a_change_forgets_the_results) {
    Tf_main_window& w = show();
    const int length = parts_layout().length.index;
    const int stock_length = stock_layout().length.index;
    const struct {
        const char* name;
        t_grid* grid;
        int col;
        QString old_text, typed;
        // When set, the dialog script expects this refusal and answers it with OK.
        const char* message;  // the refusal; null: accepted
        QString stored;
        bool forgotten;
        bool modified;
    } cases[] = {
        {"blanks around the same text", w.sgParts, length, "100", "  100 ", nullptr, "100", false, false},
        {"a new length", w.sgParts, length, "100", " 250", nullptr, "250", true, true},
        {"a zero length", w.sgParts, length, "100", "0", "The value must be greater than zero: 0", "100", false, false},
        {"a bad angle", w.sgParts, parts_layout().a1.index, "90", "180", "<180: 180", "90", false, false},
        {"stock: a new length", w.sgStock, stock_length, "6000", "6500", nullptr, "6500", true, false},
        {"stock: too many", w.sgStock, stock_layout().quantity.index, "1", "1000001",
         "The number is too big!: 1000001", "1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.grid->set_cell_text(c.col, 1, c.old_text);
        give_results(w);
        w.parts_modified = false;
        t_dialog_script script;
        if (c.message) script.answer_message(mr_ok, c.message);
        // user_edit_cell returns true just when the text is accepted.
        EXPECT_EQ(c.grid->user_edit_cell(c.col, 1, c.typed), c.message == nullptr);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(c.grid->cell_text(c.col, 1), c.stored);
        EXPECT_EQ(results_forgotten(w), c.forgotten);
        EXPECT_EQ(results_kept(w), !c.forgotten);
        // A new stock length forgets the results but, not being a parts change, leaves
        // parts_modified false.
        EXPECT_EQ(w.parts_modified, c.modified);
    }
}

TEST_F(main_window_grids, a_material_typed_joins_the_material_list_once_and_edits_with_it) {
    Tf_main_window& w = show();
    const int material = parts_layout().material.index;
    const int count = w.cb_sheets_bars_types->count();
    // "Alu" must be new to the list, so the count below shows that this edit added it.
    ASSERT_EQ(w.cb_sheets_bars_types->findText("Alu"), -1);
    // The material is trimmed before it joins the list, so the later "Alu" entries find it and add
    // nothing.
    EXPECT_TRUE(w.sgParts->user_edit_cell(material, 1, " Alu "));
    EXPECT_EQ(w.cb_sheets_bars_types->count(), count + 1);
    EXPECT_TRUE(w.sgStock->user_edit_cell(stock_layout().material.index, 1, "Alu"));
    EXPECT_TRUE(w.sgParts->user_edit_cell(material, 2, "Alu"));
    EXPECT_EQ(w.cb_sheets_bars_types->count(), count + 1) << "a second time adds nothing";
    // A label column takes free text but never feeds the material list.
    EXPECT_TRUE(w.sgParts->user_edit_cell(parts_layout().label.index, 1, "Steel"));
    EXPECT_EQ(w.cb_sheets_bars_types->findText("Steel"), -1) << "a label is no material";

    for (t_grid* grid : {w.sgParts, w.sgStock}) {
        const int col = grid == w.sgParts ? material : stock_layout().material.index;
        // Both grids' material editors are free-text lists whose items are the combo's, the typed
        // "Alu" included. The header row and the length column get plain text editors.
        const t_grid_editor editor = grid->on_get_edit_control(col, 1);
        EXPECT_EQ(editor.type, t_grid_editor::kind::list);
        EXPECT_TRUE(editor.free_text);
        EXPECT_TRUE(editor.items.contains("Alu"));
        EXPECT_EQ(editor.items.size(), w.cb_sheets_bars_types->count());
        EXPECT_EQ(grid->on_get_edit_control(col, 0).type, t_grid_editor::kind::text) << "header";
        EXPECT_EQ(grid->on_get_edit_control(1, 1).type, t_grid_editor::kind::text) << "length";
    }
}

// A control character pasted into the Material editor (its free text) enters as U+FFFD, as in any
// other cell: the parts, stock and materials files are XML, which cannot hold it.
TEST_F(main_window_grids, a_control_character_pasted_as_a_material_enters_as_a_replacement_character) {
    Tf_main_window& w = show();
    const QString pasted = QString("Cu") + QChar(1) + "Zn" + QChar(0x1B);
    const QString entered = QString("Cu") + QChar(0xFFFD) + "Zn" + QChar(0xFFFD);
    for (t_grid* grid : {w.sgParts, w.sgStock}) {
        SCOPED_TRACE(grid == w.sgParts ? "parts" : "stock");
        const int material =
            grid == w.sgParts ? parts_layout().material.index : stock_layout().material.index;
        w.activateWindow();  // the last edit menu was the active window offscreen
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        grid->focus_cell(material, 1);
        grid->set_selection({material, 1, material, 1});
        QTest::keyClick(grid->view(), Qt::Key_F2);
        settle();
        auto* editor = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && editor->isEditable() && grid->is_editing());
        // Selecting all first makes the paste replace the editor's text rather than insert into
        // it.
        editor->lineEdit()->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        // The paste goes through the editor's edit menu rather than a key, the path the control
        // characters would take from a user's mouse.
        ASSERT_TRUE(paste_from_edit_menu(*editor->lineEdit()));
        press(*grid, Qt::Key_Return);
        EXPECT_FALSE(grid->is_editing());
        EXPECT_EQ(grid->cell_text(material, 1), entered);
        // The list holds the material as entered, with U+FFFD, and never the raw control
        // characters.
        EXPECT_GE(w.cb_sheets_bars_types->findText(entered), 0) << "the material list has it as entered";
        EXPECT_EQ(w.cb_sheets_bars_types->findText(pasted), -1);
    }
}

// The open Material list shows its longest name whole, though the column is narrow.
TEST_F(main_window_grids, the_open_material_list_shows_its_longest_name_whole) {
    Tf_main_window& w = show();
    const QString longest = "Aluminium tube 40 x 2 anodised";
    // The long name is added between two shorter ones, so the list's width must come from its
    // widest item and not from its first or last.
    for (const char* name : {"copper", "Aluminium tube 40 x 2 anodised", "Brass"})
        add_material_to_combo(*w.cb_sheets_bars_types, name);
    t_grid& grid = *w.sgParts;
    const int material = parts_layout().material.index;
    grid.user_resize_column(material, 40);  // as narrow as the column goes
    // Starts the cell with a known material, which must be there again after Escape.
    ASSERT_TRUE(grid.user_edit_cell(material, 1, "copper"));
    grid.focus_cell(material, 1);
    grid.set_selection({material, 1, material, 1});
    QTest::keyClick(grid.view(), Qt::Key_F2);
    settle();
    QPointer<QComboBox> editor = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && grid.is_editing());
    // A click near the right edge, where the combo's arrow is, opens its pop-up list.
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(editor->width() - 4, editor->height() / 2));
    settle();
    QAbstractItemView* list = editor->view();
    ASSERT_TRUE(list->isVisible());
    const QFontMetrics metrics(list->font());
    // The editor is narrower than the longest name, yet the open list's viewport is at least as
    // wide as that name and as its own column's size hint.
    EXPECT_LT(editor->width(), metrics.horizontalAdvance(longest)) << "a narrow column";
    EXPECT_GE(list->viewport()->width(), metrics.horizontalAdvance(longest));
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    save_png_with_popup(w, *list->window(), "material_list_open");
    editor->hidePopup();
    press(grid, Qt::Key_Escape);
    EXPECT_EQ(grid.cell_text(material, 1), "copper");
}

// A wheel turned over an open Material editor picks no material: a material nobody chose would
// stop the next run.
TEST_F(main_window_grids, the_wheel_over_an_open_material_editor_changes_nothing) {
    Tf_main_window& w = show();
    // Materials above and below the cell's in the list.
    for (const char* name : {"Alu", "Brass", "Copper"})
        w.cb_sheets_bars_types->addItem(name);
    // A fresh snapshot of the combo's items, for comparing the list before and after the wheel.
    const auto materials = [&w] {
        QStringList items;
        for (int i = 0; i < w.cb_sheets_bars_types->count(); ++i)
            items << w.cb_sheets_bars_types->itemText(i);
        return items;
    };
    for (t_grid* grid : {w.sgParts, w.sgStock}) {
        SCOPED_TRACE(grid == w.sgParts ? "parts" : "stock");
        const int material =
            grid == w.sgParts ? parts_layout().material.index : stock_layout().material.index;
        // "Brass" is picked so that turning the wheel either way would reach another material.
        ASSERT_TRUE(grid->user_edit_cell(material, 1, "Brass"));
        const QStringList materials_before = materials();
        give_results(w);
        w.parts_modified = false;

        grid->focus_cell(material, 1);
        grid->set_selection({material, 1, material, 1});
        QTest::keyClick(grid->view(), Qt::Key_F2);
        settle();
        QPointer<QComboBox> editor = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->is_editing());
        // One notch up, then two down. The QPointer becomes null if the editor is deleted, and the
        // check guards against that before each turn.
        for (const int notches : {1, -2})
            if (editor) turn_wheel(*editor, editor->rect().center(), notches);
        settle();
        EXPECT_EQ(grid->cell_text(material, 1), "Brass");
        EXPECT_EQ(materials(), materials_before);
        EXPECT_TRUE(results_kept(w));
        EXPECT_FALSE(w.parts_modified);
        // The editor must still be open and still show "Brass" after the wheel.
        ASSERT_TRUE(editor && grid->is_editing()) << "the editor closed";
        EXPECT_EQ(editor->currentText(), "Brass");
        press(*grid, Qt::Key_Escape);
        EXPECT_FALSE(grid->is_editing());
    }
}

TEST_F(main_window_grids, delete_clears_cells_and_forgets_the_results) {
    Tf_main_window& w = show();
    for (t_grid* grid : {w.sgParts, w.sgStock}) {
        give_results(w);
        w.parts_modified = false;
        // Row 2, column 1 holds a value in both grids of the example job, which the assertion
        // confirms before Delete.
        grid->focus_cell(1, 2);
        grid->set_selection({1, 2, 1, 2});
        ASSERT_TRUE(grid->cell_has_value(1, 2));
        press(*grid, Qt::Key_Delete);
        EXPECT_FALSE(grid->cell_has_value(1, 2));
        EXPECT_TRUE(results_forgotten(w));
        EXPECT_EQ(w.parts_modified, grid == w.sgParts);
    }
}

TEST_F(main_window_grids, row_boxes_grey_their_rows_and_change_the_data_unless_blank) {
    Tf_main_window& w = show();
    t_grid& parts = *w.sgParts;
    // A row with no values, checked, for comparing a box on a blank row with one on a filled row.
    const int blank = parts.append_row();
    parts.set_cell_checked(0, blank, true);
    const struct {
        const char* name;
        t_grid* grid;
        int row;
        // Whether unticking the row's box must forget the results. A blank row greys but changes
        // no data.
        bool forgotten;
    } cases[] = {
        {"a blank parts row", w.sgParts, blank, false},
        {"a filled parts row", w.sgParts, 2, true},
        {"a stock row", w.sgStock, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        give_results(w);
        w.parts_modified = false;
        c.grid->user_toggle_check_box(0, c.row);
        EXPECT_FALSE(c.grid->cell_checked(0, c.row));
        EXPECT_EQ(c.grid->cell_font_color(1, c.row), grey);
        EXPECT_EQ(results_forgotten(w), c.forgotten);
        EXPECT_EQ(w.parts_modified, c.forgotten && c.grid == w.sgParts);
        // Ticking the box again removes the grey, and the next case starts with every row in.
        c.grid->user_toggle_check_box(0, c.row);
        EXPECT_NE(c.grid->cell_font_color(1, c.row), grey);
    }

    // A blank stock grid: the box changes nothing else.
    clear_stock_grid(*w.sgStock);
    give_results(w);
    w.sgStock->user_toggle_check_box(0, 1);
    EXPECT_TRUE(results_kept(w));
    EXPECT_NE(w.sgStock->cell_font_color(1, 1), grey);
}

TEST_F(main_window_grids, the_header_box_sets_every_row) {
    Tf_main_window& w = show();
    for (t_grid* grid : {w.sgParts, w.sgStock}) {
        give_results(w);
        // Unticking the box in the header row unticks and greys every row below it.
        grid->user_toggle_check_box(0, 0);
        EXPECT_FALSE(grid->cell_checked(0, 0));
        for (int row = 1; row < grid->row_count(); ++row) {
            EXPECT_FALSE(grid->cell_checked(0, row)) << row;
            EXPECT_EQ(grid->cell_font_color(1, row), grey) << row;
        }
        EXPECT_TRUE(results_forgotten(w));
        grid->user_toggle_check_box(0, 0);
        for (int row = 1; row < grid->row_count(); ++row)
            EXPECT_TRUE(grid->cell_checked(0, row)) << row;
    }
    // Blank grids: rows set, data unchanged.
    clear_parts_grid(*w.sgParts);
    give_results(w);
    w.parts_modified = false;
    w.sgParts->user_toggle_check_box(0, 0);
    EXPECT_FALSE(w.sgParts->cell_checked(0, 1));
    EXPECT_TRUE(results_kept(w));
    EXPECT_FALSE(w.parts_modified);
}

TEST_F(main_window_grids, columns_narrower_than_ten_pixels_keep_their_width) {
    Tf_main_window& w = show();
    for (t_grid* grid : {w.sgParts, w.sgStock, w.g_results_1d, w.pgUtilizedParts1D, w.pgMaterialStatistics1D,
                         w.pgGarbageWaste1D}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // A user's resize to 5 px is refused and the width stays 60, while 40 is allowed.
        grid->set_column_width(1, 60);
        EXPECT_FALSE(grid->user_resize_column(1, 5));
        EXPECT_EQ(grid->column_width(1), 60);
        EXPECT_TRUE(grid->user_resize_column(1, 40));
        EXPECT_EQ(grid->column_width(1), 40);
        // The handler's own rule, below whatever minimum the grid holds.
        for (const auto& [width, allowed] : {std::pair{9, false}, std::pair{10, true}}) {
            bool allow = true;
            grid->on_column_resized(1, width, allow);
            EXPECT_EQ(allow, allowed) << width;
        }
    }
}

TEST_F(main_window_grids, sizes_sort_as_numbers_and_the_rows_are_numbered_again) {
    Tf_main_window& w = show();
    t_grid& parts = *w.sgParts;
    const int length = parts_layout().length.index;
    parts.set_row_count(4);
    // As text, "100" would sort before "12 3/8". As numbers, 12 3/8 comes first, with the empty
    // length before both.
    const QString lengths[] = {"100", "", "12 3/8"};
    for (int i = 0; i < 3; ++i) {
        parts.set_cell_text(length, i + 1, lengths[i]);
        parts.set_cell_text(parts_layout().label.index, i + 1, QString("L%1").arg(i + 1));
    }
    parts.user_sort_click(length);
    EXPECT_EQ(column_texts(parts, length), QStringList({"", "12 3/8", "100"}));
    // The labels move with their rows, and the row numbers are written again as 1, 2, 3 after the
    // sort.
    EXPECT_EQ(column_texts(parts, parts_layout().label.index), QStringList({"L2", "L3", "L1"}));
    EXPECT_EQ(column_texts(parts, 0), QStringList({"1", "2", "3"}));

    // Results: each row keeps its pattern's position; the row numbers count down again.
    t_grid& results = *w.g_results_1d;
    const t_columns_results_1d& layout = settings.interface_layout.columns.results_1d;
    results.set_row_count(4);
    const QString waste[] = {"1000", "25", "250 1/2"};
    for (int i = 0; i < 3; ++i) {
        results.set_cell_text(layout.waste.index, i + 1, waste[i]);
        results.set_cell_text(0, i + 1, QString::number(i + 1));
        // The row data 10, 20 and 30 tag the rows. After the sort by waste they read 20, 30, 10,
        // so each pattern's row moved whole.
        results.set_row_data(i + 1, 10 * (i + 1));
    }
    results.user_sort_click(layout.waste.index);
    EXPECT_EQ(column_texts(results, layout.waste.index), QStringList({"25", "250 1/2", "1000"}));
    EXPECT_EQ(column_texts(results, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(results.row_data(1), 20);
    EXPECT_EQ(results.row_data(2), 30);
    EXPECT_EQ(results.row_data(3), 10);

    // Figures of the material statistics as numbers, the material as text.
    t_grid& statistics = *w.pgMaterialStatistics1D;
    statistics.set_row_count(3);
    statistics.set_cell_text(1, 1, "b");
    statistics.set_cell_text(1, 2, "a");
    statistics.set_cell_text(3, 1, "9");
    statistics.set_cell_text(3, 2, "10");
    // As numbers, 9 is less than 10 in column 3. As text, "b" is greater than "a" in column 1.
    EXPECT_LT(w.pgMaterialStatistics1DCompareCells(3, 1, 2), 0);
    EXPECT_GT(w.pgMaterialStatistics1DCompareCells(1, 1, 2), 0);
}

TEST_F(main_window_grids, column_boxes_show_and_hide_their_columns) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    t_columns_parts& parts = settings.interface_layout.columns.parts;
    t_columns_stock& stock = settings.interface_layout.columns.stock;
    const struct {
        const char* name;
        QCheckBox* box;
        std::vector<std::pair<t_grid*, int>> columns;
        // The settings flag the box must follow. For the angles, one box shows both angle columns
        // in both grids, and a2's flag stands for them.
        bool* flag;
    } cases[] = {
        {"parts angles", w.parts_cols_angles_cb,
         {{w.sgParts, parts.a1.index}, {w.sgParts, parts.a2.index}, {w.pgUtilizedParts1D, parts.a1.index},
          {w.pgUtilizedParts1D, parts.a2.index}},
         &parts.a2.visible},
        {"parts customer", w.parts_cols_customer_cb, {{w.sgParts, parts.customer.index}}, &parts.customer.visible},
        {"stock price", w.stock_cols_price_cb, {{w.sgStock, stock.price.index}}, &stock.price.visible},
        {"stock priority", w.stock_cols_priority_cb, {{w.sgStock, stock.priority.index}}, &stock.priority.visible},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.box->isEnabled());
        // Two clicks turn the box one way and back, whatever state it starts in. After each click
        // the flag and every listed column follow it.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(c.box, Qt::LeftButton);
            const bool on = c.box->isChecked();
            EXPECT_EQ(*c.flag, on);
            for (const auto& [grid, col] : c.columns)
                EXPECT_EQ(grid->column_visible(col), on) << col;
        }
    }

    for (const auto& [box, grid, flag] : {std::tuple{w.parts_cols_index_cb, w.sgParts, &parts.index.visible},
                                          std::tuple{w.stock_cols_index_cb, w.sgStock, &stock.index.visible}}) {
        // Ticked first, so the first click hides the index column. The grid then has no fixed
        // column, and the second click brings one back in its green.
        box->setChecked(true);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_FALSE(*flag);
        EXPECT_FALSE(grid->column_visible(0));
        EXPECT_EQ(grid->fixed_columns(), 0);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(*flag);
        EXPECT_TRUE(grid->column_visible(0));
        EXPECT_EQ(grid->fixed_columns(), 1);
        EXPECT_EQ(grid->fixed_color(), QColor(203, 242, 176));
    }
}

TEST_F(main_window_grids, display_options_are_stored_and_grouping_holds_the_text_view) {
    Tf_main_window& w = show();
    t_show_info_solution_1d& show_info = settings.interface_settings.show_info_1d;
    // Each box is paired with a member pointer into the stored display options, which must follow
    // the box after each of two clicks.
    for (const auto& [box, option] :
         {std::pair{w.results_piece_length_show_1D_cb, &t_show_info_solution_1d::show_part_size_1d},
          std::pair{w.results_piece_label_show_1D_cb, &t_show_info_solution_1d::show_part_label_1d},
          std::pair{w.results_waste_length_show_1D_cb, &t_show_info_solution_1d::show_waste_size_1d},
          std::pair{w.results_as_text_1D_cb, &t_show_info_solution_1d::as_text}}) {
        ASSERT_TRUE(box->isEnabled());
        for (int i = 0; i < 2; ++i) {
            box->click();
            EXPECT_EQ(show_info.*option, box->isChecked()) << box->text().toStdString();
        }
    }
    for (const auto& [item, option] :
         {std::pair{w.results_piece_customer_show_1D_mi, &t_show_info_solution_1d::show_customer_name_1d},
          std::pair{w.results_piece_angles_show_1D_mi, &t_show_info_solution_1d::show_angles},
          std::pair{w.results_force_fixed_height_mi, &t_show_info_solution_1d::force_fixed_height}}) {
        ASSERT_TRUE(item->isEnabled());
        for (int i = 0; i < 2; ++i) {
            item->trigger();
            EXPECT_EQ(show_info.*option, item->isChecked()) << item->text().toStdString();
        }
    }

    // Grouping is on no path of the loops above, so both start unticked here.
    ASSERT_FALSE(w.results_as_text_1D_cb->isChecked());
    ASSERT_FALSE(w.results_pieces_GroupIdentical_1D_mi->isChecked());
    // Grouping identical pieces turns the text view on and locks its box.
    w.results_pieces_GroupIdentical_1D_mi->trigger();
    EXPECT_TRUE(show_info.group_identical_parts_1d);
    EXPECT_TRUE(show_info.as_text);
    EXPECT_TRUE(w.results_as_text_1D_cb->isChecked());
    EXPECT_FALSE(w.results_as_text_1D_cb->isEnabled());
    // Turning grouping off unlocks the box but leaves the text view as the user now has it.
    w.results_pieces_GroupIdentical_1D_mi->trigger();
    EXPECT_FALSE(show_info.group_identical_parts_1d);
    EXPECT_TRUE(show_info.as_text) << "the text view stays until the user leaves it";
    EXPECT_TRUE(w.results_as_text_1D_cb->isEnabled());

    // A window opened with grouping on holds the text view from the start.
    show_info.group_identical_parts_1d = true;
    show_info.as_text = true;
    Tf_main_window& again = show();
    EXPECT_FALSE(again.results_as_text_1D_cb->isEnabled());
}

TEST_F(main_window_grids, the_pattern_menu_opens_on_a_drawing_cell_of_a_pattern_row_only) {
    settings.interface_layout.two_panels = true;
    Tf_main_window& w = show();
    w.pcMain->setCurrentWidget(w.tsResults);
    settle();
    t_grid& results = *w.g_results_1d;
    const int drawing = settings.interface_layout.columns.results_1d.pieces.index;
    const int length = settings.interface_layout.columns.results_1d.length.index;
    ASSERT_TRUE(results.column_visible(drawing));
    // A header row and two pattern rows, each with a length, so the drawing cells belong to
    // pattern rows.
    results.set_row_count(3);
    results.set_cell_text(length, 1, "6000");
    results.set_cell_text(length, 2, "3000");
    settle();
    // Sends a mouse context-menu event to the cell's middle. It returns whether the results pop-up
    // opened and then hides it for the next click. Model rows leave out the fixed rows, hence the
    // subtraction.
    const auto right_click = [&](int col, int row) {
        QTableView* view = results.view();
        const QRect cell = view->visualRect(view->model()->index(row - results.fixed_rows(), col));
        EXPECT_TRUE(cell.isValid());
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(view->viewport(), &event);
        settle();
        const bool open = w.results_1d_pm->isVisible();
        w.results_1d_pm->hide();
        settle();
        return open;
    };
    // The drawing cell of row 2 is current, so a right click on it has a selected pattern row.
    results.focus_cell(drawing, 2);
    EXPECT_TRUE(right_click(drawing, 2));
    EXPECT_FALSE(right_click(length, 2)) << "another column";
    // The selection is cleared and the rows are rebuilt, so no pattern row is selected and the
    // menu must stay closed.
    results.set_selection({-1, -1, -1, -1});
    results.set_row_count(1);
    results.set_row_count(3);
    EXPECT_FALSE(right_click(drawing, 1)) << "no row selected";
}

// What the user sees: the two grids with a left-out row each, in English and German.
// With the data panel at its default width the parts grid is wider than its view: tabbing to the
// last column scrolls the others under the row numbers and their check boxes, which stay in view.
TEST_F(main_window_grids, tab_to_the_last_column_keeps_the_row_numbers_and_boxes_in_view) {
    // Measures the columns on a first window. show() then replaces it with one that uses the
    // measured widths.
    compute_grid_column_widths(settings.interface_layout, *show().sgParts);
    Tf_main_window& w = show();
    t_grid& grid = *w.sgParts;
    const int customer = parts_layout().customer.index;
    ASSERT_EQ(grid.fixed_columns(), 1);
    grid.focus_cell(grid.fixed_columns(), grid.fixed_rows());
    // Up to 20 Tabs, ending at the customer column. The loop stops early, and the assertion after
    // it tells a Tab that never got there from a hang.
    for (int i = 0; i < 20 && grid.current_column() != customer; ++i)
        press(grid, Qt::Key_Tab);
    ASSERT_EQ(grid.current_column(), customer);
    ASSERT_GT(grid.view()->horizontalScrollBar()->value(), 0) << "the grid is wider than the panel";
    save_png(*w.pData, "parts_grid_after_tab_to_the_last_column");

    // The first row's check box is drawn at the grid's left edge, beside its number.
    const QWidget* fixed = grid.findChild<QWidget*>("fixed_columns");
    ASSERT_NE(fixed, nullptr);
    ASSERT_TRUE(fixed->isVisible());
    const QRect first_row = grid.view()->visualRect(grid.view()->model()->index(0, customer));
    // visualRect is in viewport coordinates, below the header, so the header's height is added to
    // reach the first row's middle in grid coordinates.
    const int box_middle = grid.view()->horizontalHeader()->height() + first_row.center().y();
    const QImage shown = grid.grab().toImage();
    // The box's grey 3 px in from the left edge shows the fixed columns drawn over the scrolled
    // cells.
    EXPECT_EQ(shown.pixelColor(fixed->mapTo(&grid, QPoint(3, box_middle))), QColor(0x55, 0x55, 0x55));
    int col = -1;
    int row = -1;
    // A point 8 px in maps to column 0 of row 1, so clicks there hit the row number and its box,
    // not the scrolled data.
    ASSERT_TRUE(grid.cell_at(fixed->mapTo(&grid, QPoint(8, box_middle)), col, row));
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 1);
}

TEST_F(main_window_grids, picture_of_the_data_grids_with_a_row_left_out) {
    settings.interface_layout.two_panels = true;
    for (const char* language : {"English", "German"}) {
        set_language(language);
        Tf_main_window& w = show();
        // A fixed window size keeps the pictures of both languages alike.
        w.resize(1040, 691);
        // Unticks parts row 2 and stock row 1, so each grid shows a grey row in the picture.
        w.sgParts->user_toggle_check_box(0, 2);
        w.sgStock->user_toggle_check_box(0, 1);
        settle();
        EXPECT_EQ(w.sgParts->cell_font_color(1, 2), grey);
        save_png(*w.pData, QString("main_window_data_grids_row_left_out_%1").arg(language));
    }
}
