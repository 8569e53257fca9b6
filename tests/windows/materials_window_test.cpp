/*
 * Tests of the materials window, run through the fixture's grid helpers and a t_dialog_script.
 * Each test loads a list with set_materials, acts as the user would through user_* grid calls,
 * keys, button clicks or a modal run, and then reads the result back from the grid's cells or with
 * get_materials. A script is declared before the action it answers: it replies to the window, to
 * messages and to file and print dialogs, and its shown() and message_texts() record what came up,
 * in order. Grid row 0 is the header, so data rows start at 1 in g() calls but at 0 in the view's
 * model indexes.
 */
#include "tests/windows/materials_window_fixture.h"

#include "tests/support/png_output.h"
#include "tests/support/run_program.h"
#include "tests/support/user_format.h"
#include "texts/text_slots.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using W = Tf_MaterialsTypes1D_window;

class materials_window : public materials_window_test {};

// Builds a fractional_double from a whole part and an optional fraction; the default 0/1 gives a
// plain decimal, while amount(12, 3, 8) is 12 3/8, which the grid shows as the text "12 3/8".
fractional_double amount(double whole, int64_t numerator = 0, int64_t denominator = 1) {
    fractional_double f;
    f.whole = whole;
    f.numerator = numerator;
    f.denominator = denominator;
    return f;
}

// An empty list leaves only the header row, so print, export and delete have nothing to act on.
// Names that are blank or only spaces are dropped on load, so of three entries only Steel remains,
// numbered 1.
TEST_F(materials_window, an_empty_list_and_names_that_are_only_blanks) {
    EXPECT_EQ(w->objectName(), "f_MaterialsTypes1D_window");
    w->set_materials(t_bars_type_array{});
    t_dialog_script script;
    script.answer_window("f_MaterialsTypes1D_window", [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Materials types");
        EXPECT_EQ(g().row_count(), 1);
        EXPECT_FALSE(w->tb_print->isEnabled());
        EXPECT_FALSE(w->tb_export->isEnabled());
        EXPECT_FALSE(w->tb_delete->isEnabled());
        click(w->bbOk);
    });
    EXPECT_EQ(show_modal(*w), mr_ok);
    // The stale entry and modified = 1 are set beforehand so the checks prove that get_materials
    // replaces the list rather than appending to it, and that it clears the modified flag.
    t_bars_type_array out = list_of({"stale"});
    out.modified = 1;
    w->get_materials(out);
    EXPECT_EQ(out.count(), 0);
    EXPECT_EQ(out.modified, 0);

    w->set_materials(list_of({"  ", "Steel", ""}));
    EXPECT_EQ(column(W::col_name), QStringList{"Steel"});
    EXPECT_EQ(column(W::col_index), QStringList{"1"});
    w->get_materials(out);
    EXPECT_EQ(names_of(out), QStringList{"Steel"});
}

// Checks the columns as set up: their headers, which ones sort (name, mass and area), the
// read-only picture column, and the limits on column width. The picture column accepts a width of
// 100 but refuses 31 and 101, and the mass column refuses 24.
TEST_F(materials_window, the_grid_as_set_up) {
    w->set_materials(list_of({"b", "a", "c"}));
    w->FormShow();
    QStringList headers;
    for (int c = 0; c < g().column_count(); ++c)
        headers << g().cell_text(c, 0);
    EXPECT_EQ(headers, (QStringList{"#", "Name", "Ox Rotation", "Oy Rotation", "Oz Rotation", "Mass", "Area",
                                    "Image"}));
    EXPECT_TRUE(w->tb_print->isEnabled());
    EXPECT_TRUE(w->tb_export->isEnabled());
    // Shown on its first name, so Delete has a row to take.
    EXPECT_TRUE(w->tb_delete->isEnabled());
    EXPECT_EQ(g().current_column(), W::col_name);
    EXPECT_EQ(g().current_row(), 1);
    EXPECT_EQ(w->tb_append_row->text(), "Append");
    for (int c = 0; c < W::column_count; ++c) {
        const bool sortable = c == W::col_name || c == W::col_mass || c == W::col_area;
        EXPECT_EQ(g().column_sortable(c), sortable) << c;
        EXPECT_EQ(g().column_read_only(c), c == W::col_image) << c;
    }
    EXPECT_TRUE(g().options().rows_grow);
    EXPECT_FALSE(g().user_resize_column(W::col_image, 31));
    EXPECT_FALSE(g().user_resize_column(W::col_image, 101));
    EXPECT_FALSE(g().user_resize_column(W::col_mass, 24));
    EXPECT_TRUE(g().user_resize_column(W::col_image, 100));

    // Sorting by name renumbers the rows; the check-box and picture columns do not sort.
    g().user_sort_click(W::col_name);
    EXPECT_EQ(column(W::col_name), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(column(W::col_index), (QStringList{"1", "2", "3"}));
    // Clicks on the Ox and picture headers must leave the name order from the previous sort
    // unchanged.
    g().user_sort_click(W::col_ox);
    g().user_sort_click(W::col_image);
    EXPECT_EQ(column(W::col_name), (QStringList{"a", "b", "c"}));

    // A new row: checked rotations, no picture, the focus on its name.
    click(w->tb_append_row);
    // Three data rows plus the header, plus the appended row, gives 5.
    EXPECT_EQ(g().row_count(), 5);
    EXPECT_EQ(g().current_column(), W::col_name);
    EXPECT_EQ(g().current_row(), 4);
    EXPECT_EQ(g().cell_text(W::col_index, 4), "4");
    EXPECT_EQ(g().cell_text(W::col_image, 4), "...");
    for (int c : {W::col_ox, W::col_oy, W::col_oz})
        EXPECT_TRUE(g().cell_checked(c, 4)) << c;

    // Delete asks, and takes the selection's top row only.
    g().set_selection({W::col_name, 1, W::col_name, 2});
    {
        // The selection covers rows 1 and 2 (a and b). Answering No leaves all 5 rows. Answering
        // Yes removes only row 1, so b, c and the appended blank row remain, renumbered 1 to 3.
        t_dialog_script script;
        script.answer_message(mr_no, "Do you want to delete the piece?");
        click(w->tb_delete);
    }
    EXPECT_EQ(g().row_count(), 5);
    {
        t_dialog_script script;
        script.answer_message(mr_yes, "Do you want to delete the piece?");
        click(w->tb_delete);
    }
    EXPECT_EQ(column(W::col_name), (QStringList{"b", "c", ""}));
    EXPECT_EQ(column(W::col_index), (QStringList{"1", "2", "3"}));
}

// When OK finds duplicate names it refuses with one error message. The message gives the first
// duplicated name and the row numbers of its first two occurrences, so three A's report (1, 2).
// Names are trimmed before they are compared, so " Steel" and "Steel " clash, but case counts:
// Steel and steel do not. A row whose name was cleared is dropped at OK before the check. For A,
// X, A with X cleared, the list becomes A, A and the clash is reported at rows 1 and 2.
TEST_F(materials_window, the_ok_check) {
    struct t_case {
        std::vector<const char*> names;
        int emptied_row;      // a name the user cleared before OK; 0 for none
        const char* message;  // the refusal; nullptr when OK passes
        QStringList after;    // the names afterwards
        bool escape;          // how a refused window is left: Escape, else Cancel
    };
    const t_case cases[] = {
        {{" Steel", "Steel "}, 0, "Duplicated values: Steel (1, 2)", {"Steel", "Steel"}, false},
        {{"A", "B", "A"}, 0, "Duplicated values: A (1, 3)", {"A", "B", "A"}, true},
        {{"A", "A", "A"}, 0, "Duplicated values: A (1, 2)", {"A", "A", "A"}, false},
        {{"Steel", "steel"}, 0, nullptr, {"Steel", "steel"}, false},
        {{"A", "X", "B"}, 2, nullptr, {"A", "B"}, false},
        {{"A", "X", "A"}, 2, "Duplicated values: A (1, 2)", {"A", "A"}, true},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.names[0]);
        w->set_materials(list_of(c.names));
        // Clears the name in the grid as a user would before pressing OK; at OK this row is
        // removed and the rows after it move up.
        if (c.emptied_row) g().set_cell_text(W::col_name, c.emptied_row, "");
        t_dialog_script script;
        // While the refusal stands the window stays visible, with the focus on the first data
        // row's name. It is then left by Escape or by Cancel, as the case says, and either way the
        // modal result is mr_cancel.
        script.answer_window("f_MaterialsTypes1D_window", [&](QDialog& d) {
            click(w->bbOk);
            if (!c.message) return;
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(g().current_column(), W::col_name);
            EXPECT_EQ(g().current_row(), 1);
            // The title bar's close does not close it now; Cancel and Escape do.
            d.close();
            EXPECT_TRUE(d.isVisible());
            if (c.escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                click(w->bbCancel);
        });
        // The message comes after the window in the script, so shown()[0] is the window and
        // shown()[1] is the refusal, which is why the check below reads index 1.
        if (c.message) script.answer_message(mr_ok, c.message);
        EXPECT_EQ(show_modal(*w), c.message ? mr_cancel : mr_ok);
        EXPECT_FALSE(w->isVisible());
        if (c.message) {
            ASSERT_EQ(script.message_texts(), QStringList{c.message});
            EXPECT_EQ(script.shown()[1].message_kind, t_message_kind::error);
        }
        // Whatever the outcome, the grid now holds the trimmed names, numbered 1 to n with no
        // gaps.
        EXPECT_EQ(column(W::col_name), c.after);
        QStringList numbers;
        for (int i = 1; i <= c.after.size(); ++i)
            numbers << QString::number(i);
        EXPECT_EQ(column(W::col_index), numbers);
    }

    // Shown again, the close button closes it (as Cancel).
    t_dialog_script script;
    // Once the earlier refusals are over, the window's own close works again and counts as Cancel.
    script.answer_window("f_MaterialsTypes1D_window", [](QDialog& d) { d.close(); });
    EXPECT_EQ(show_modal(*w), mr_cancel);
}

// Each case types one text into row 1 of a single-row list. A number is trimmed before it is read.
// A negative number, a non-number, a comma under the US locale, or "inf" is refused with a
// message, and the cell keeps "0". An empty cell is accepted and reads back as 0. "1 1/2" is kept
// as typed and reads as 1.5. A name edit is accepted even when a message follows, and its text is
// kept, as with "a/b" or "LPT1".
TEST_F(materials_window, edits_of_names_masses_and_areas) {
    struct t_case {
        int col;
        const char* typed;
        const char* message;  // nullptr: none
        bool accepted;
        const char* kept;  // the cell afterwards
        double value;      // the list's mass or area afterwards (name edits: ignored)
    };
    const t_case cases[] = {
        {W::col_mass, "7.85", nullptr, true, "7.85", 7.85},
        {W::col_mass, " 2.5 ", nullptr, true, "2.5", 2.5},
        {W::col_mass, "-0.5", "The value must be greater or equal to zero: -0.5", false, "0", 0},
        {W::col_area, "-3", "The value must be greater or equal to zero: -3", false, "0", 0},
        {W::col_mass, "abc", "Invalid number: abc", false, "0", 0},
        {W::col_mass, "1,5", "Invalid number: 1,5", false, "0", 0},
        {W::col_mass, "inf", "Invalid number: inf", false, "0", 0},
        {W::col_area, "0", nullptr, true, "0", 0},
        {W::col_area, "", nullptr, true, "", 0},
        {W::col_mass, "1 1/2", nullptr, true, "1 1/2", 1.5},
        {W::col_name, "", "cannot be empty!", true, "", 0},
        {W::col_name, "a/b", "Incorrect value", true, "a/b", 0},
        {W::col_name, "  Alu  ", nullptr, true, "Alu", 0},
        {W::col_name, "LPT1", "Incorrect value", true, "LPT1", 0},
    };
    // The decimal point first, whatever the user's locale; the user's German separator below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const t_case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
        w->set_materials(list_of({"Steel"}));
        t_dialog_script script;
        if (c.message) script.answer_message(mr_ok, c.message);
        EXPECT_EQ(g().user_edit_cell(c.col, 1, c.typed), c.accepted);
        EXPECT_EQ(script.message_texts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(g().cell_text(c.col, 1), c.kept);
        // For name edits the value field is ignored, so the check of the list is skipped.
        if (c.col == W::col_name) continue;
        t_bars_type_array out;
        w->get_materials(out);
        ASSERT_EQ(out.count(), 1);
        const fractional_double& v = c.col == W::col_mass ? out.items[0].mass : out.items[0].area;
        EXPECT_DOUBLE_EQ(v.to_double(), c.value);
    }

    // The user's decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under a German locale the comma is the decimal separator, so "7,85" is read as 7.85. "7.85"
    // in the area column is refused, and the message quotes the text as typed.
    w->set_materials(list_of({"Steel"}));
    {
        t_dialog_script script;
        EXPECT_TRUE(g().user_edit_cell(W::col_mass, 1, "7,85"));
        script.answer_message(mr_ok, "Invalid number: 7.85");
        EXPECT_FALSE(g().user_edit_cell(W::col_area, 1, "7.85"));
    }
    t_bars_type_array out;
    w->get_materials(out);
    EXPECT_DOUBLE_EQ(out.items[0].mass.to_double(), 7.85);
}

// Drives the view's own line editor instead of user_edit_cell. Model row 0 is grid row 1. All
// texts go through in_user_format, so they match whatever separator the locale uses.
TEST_F(materials_window, a_refused_number_keeps_the_editor_open) {
    w->set_materials(list_of({"Steel"}));
    w->show();
    QTableView* view = g().view();
    const QModelIndex mass = view->model()->index(0, W::col_mass);
    view->setCurrentIndex(mass);
    view->edit(mass);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(mass));
    ASSERT_NE(editor, nullptr);
    editor->setText(in_user_format("-0.5"));
    {
        t_dialog_script script;
        script.answer_message(mr_ok, "The value must be greater or equal to zero: " + in_user_format("-0.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits after the key
    }
    // After the refusal the same editor widget is still open with the refused text, so the user
    // can correct it there. A valid value then commits and the edit ends.
    EXPECT_TRUE(g().is_editing());
    EXPECT_EQ(view->indexWidget(mass), editor);
    EXPECT_EQ(editor->text(), in_user_format("-0.5"));
    editor->setText(in_user_format("12.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(g().is_editing());
    EXPECT_EQ(g().cell_text(W::col_mass, 1), in_user_format("12.5"));
}

// What the grid does not show stays with its row through sorting and deleting; mass and area keep
// their exact values until the user edits them.
TEST_F(materials_window, ok_keeps_what_the_grid_does_not_show) {
    // Steel-free list with hidden fields set on Zinc and Alu. With 3 digits, Zinc's mass 0.0004
    // shows as "0.000" and its area 7.8546 as "7.855". Alu's 12 3/8 shows as a fraction, Brass's
    // 5.25 as "5.250", and a zero area shows as "0".
    t_bars_type_array list = list_of({"Zinc", "Alu", "Brass"});
    list.items[0].label = to_w_string("L1");
    list.items[0].color = 0x0000FF;
    list.items[0].mass = amount(0.0004);
    list.items[0].area = amount(7.8546);
    list.items[0].oy_rotation_allowed = 0;
    list.items[1].label = to_w_string("L2");
    list.items[1].color = 0x00FF00;
    list.items[1].mass = amount(12, 3, 8);
    list.items[2].mass = amount(5.25);
    w->set_materials(list);
    w->FormShow();
    EXPECT_EQ(column(W::col_mass), (QStringList{in_user_format("0.000"), "12 3/8", in_user_format("5.250")}));
    EXPECT_EQ(column(W::col_area), (QStringList{in_user_format("7.855"), "0", "0"}));
    EXPECT_FALSE(g().cell_checked(W::col_oy, 1));
    EXPECT_TRUE(g().cell_checked(W::col_oz, 1));

    g().user_sort_click(W::col_name);  // Alu, Brass, Zinc
    // After the sort, row 2 is Brass, the one to delete.
    g().set_selection({W::col_name, 2, W::col_name, 2});
    {
        t_dialog_script script;
        script.answer_message(mr_yes);
        click(w->tb_delete);  // Brass
    }
    EXPECT_TRUE(g().user_edit_cell(W::col_area, 1, "2"));  // Alu's area, typed
    click(w->tb_append_row);
    // Once Brass is gone the rows are Alu, Zinc and the appended row, so the new name goes into
    // row 3.
    EXPECT_TRUE(g().user_edit_cell(W::col_name, 3, "New"));

    t_bars_type_array out;
    // The list comes back in the grid's order. Each row's label, colour, rotations and exact mass
    // travel with it, and only Alu's area, the one field edited, takes its value from the typed
    // text.
    w->get_materials(out);
    ASSERT_EQ(names_of(out), (QStringList{"Alu", "Zinc", "New"}));
    const t_bar_type& alu = out.items[0];
    EXPECT_EQ(to_qstring(alu.label), "L2");
    EXPECT_EQ(alu.color, 0x00FF00u);
    EXPECT_EQ(alu.mass.whole, 12.0);
    EXPECT_EQ(alu.mass.numerator, 3);
    EXPECT_EQ(alu.mass.denominator, 8);
    EXPECT_DOUBLE_EQ(alu.area.to_double(), 2.0);
    const t_bar_type& zinc = out.items[1];
    EXPECT_EQ(to_qstring(zinc.label), "L1");
    EXPECT_EQ(zinc.color, 0x0000FFu);
    EXPECT_EQ(zinc.mass.whole, 0.0004);
    EXPECT_EQ(zinc.area.whole, 7.8546);
    EXPECT_EQ(zinc.oy_rotation_allowed, 0);
    EXPECT_EQ(zinc.ox_rotation_allowed, 1);
    const t_bar_type& added = out.items[2];
    const t_bar_type defaults;
    EXPECT_TRUE(to_qstring(added.label).isEmpty());
    EXPECT_EQ(added.color, defaults.color);
    EXPECT_EQ(added.ox_rotation_allowed, 1);
    EXPECT_EQ(added.oz_rotation_allowed, 1);
    EXPECT_TRUE(added.mass.is_zero());

    // A mass edited to the very text shown is the text's value from then on only when it changed:
    // Zinc's "0.000" typed again keeps 0.0004.
    g().user_edit_cell(W::col_mass, 2, in_user_format("0.000"));
    w->get_materials(out);
    EXPECT_EQ(out.items[1].mass.whole, 0.0004);
    // "0.001" differs from the "0.000" shown, so the edit replaces the hidden 0.0004.
    g().user_edit_cell(W::col_mass, 2, in_user_format("0.001"));
    w->get_materials(out);
    EXPECT_EQ(out.items[1].mass.whole, 0.001);
}

// Each case starts from two rows, A and B, with a one-cell selection given as {left, top, right,
// bottom} in grid coordinates. The columns run 1 name, 3 Oy, 5 mass and 7 picture. A key that
// appends a row moves the selection to the new row's name, given by new_name.
TEST_F(materials_window, keys_in_the_grid) {
    struct t_case {
        const char* what;
        t_grid_rect start;
        int key;
        Qt::KeyboardModifiers modifiers;
        int rows;           // data rows afterwards
        t_grid_rect after;  // the selection afterwards
    };
    const t_grid_rect new_name{W::col_name, 3, W::col_name, 3};
    const t_case cases[] = {
        {"Tab in the picture column of the last row appends", {7, 2, 7, 2}, Qt::Key_Tab, {}, 3, new_name},
        {"Right there too", {7, 2, 7, 2}, Qt::Key_Right, {}, 3, new_name},
        {"Tab in the picture column of another row goes to the next name",
         {7, 1, 7, 1},
         Qt::Key_Tab,
         {},
         2,
         {1, 2, 1, 2}},
        {"Down on the last row appends", {3, 2, 3, 2}, Qt::Key_Down, {}, 3, new_name},
        {"Down on another row is the grid's", {3, 1, 3, 1}, Qt::Key_Down, {}, 2, {3, 2, 3, 2}},
        {"Left from a name goes to the picture of the row above",
         {1, 2, 1, 2},
         Qt::Key_Left,
         {},
         2,
         {7, 1, 7, 1}},
        {"Left from the first name stays", {1, 1, 1, 1}, Qt::Key_Left, {}, 2, {1, 1, 1, 1}},
        {"Insert appends", {3, 1, 3, 1}, Qt::Key_Insert, {}, 3, new_name},
        {"plus on the keypad appends", {5, 1, 5, 1}, Qt::Key_Plus, Qt::KeypadModifier, 3, new_name},
        {"Tab elsewhere is the grid's", {3, 1, 3, 1}, Qt::Key_Tab, {}, 2, {4, 1, 4, 1}},
        // With Shift, Ctrl or Alt held the keys are the grid's or an editor's.
        {"Shift+Insert adds no row", {3, 1, 3, 1}, Qt::Key_Insert, Qt::ShiftModifier, 2, {3, 1, 3, 1}},
        {"Ctrl+Insert adds no row", {3, 1, 3, 1}, Qt::Key_Insert, Qt::ControlModifier, 2, {3, 1, 3, 1}},
        {"Shift+Down on the last row adds none",
         {3, 2, 3, 2},
         Qt::Key_Down,
         Qt::ShiftModifier,
         2,
         {3, 2, 3, 2}},
        {"keypad Ctrl++ adds no row",
         {5, 1, 5, 1},
         Qt::Key_Plus,
         Qt::KeypadModifier | Qt::ControlModifier,
         2,
         {5, 1, 5, 1}},
    };
    // The window has to be shown so that key clicks reach the grid's view.
    w->show();
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        w->set_materials(list_of({"A", "B"}));
        g().set_selection(c.start);
        key(c.key, c.modifiers);
        // Subtracting the header row gives the number of data rows.
        EXPECT_EQ(g().row_count() - 1, c.rows);
        const t_grid_rect s = g().selection();
        EXPECT_EQ(s, c.after) << s.left << "," << s.top << " " << s.right << "," << s.bottom;
        EXPECT_FALSE(g().is_editing());
        // An appended row is numbered 3, has an empty name and shows "..." in the picture column.
        if (c.rows == 3) {
            EXPECT_EQ(g().cell_text(W::col_index, 3), "3");
            EXPECT_EQ(g().cell_text(W::col_name, 3), "");
            EXPECT_EQ(g().cell_text(W::col_image, 3), "...");
        }
    }

    // The plus of the main keyboard is typing.
    w->set_materials(list_of({"A", "B"}));
    // With the focus on B's name, the main keyboard's plus does not append a row; the row count
    // stays at the header plus two rows.
    g().set_selection({1, 2, 1, 2});
    key(Qt::Key_Plus);
    EXPECT_EQ(g().row_count(), 3);
}

// In an open name editor Shift+Insert pastes into the name and adds no row. A key that adds a row
// from an open editor (Insert, the keypad's +, Down on the last row) adds one, and the name typed
// stays in its row.
TEST_F(materials_window, an_open_name_editor_keeps_its_paste_and_a_row_added_keeps_its_name) {
    // Each case first selects all of B's name, the second data row, and pastes "Brass" with
    // Shift+Insert, then presses its key. For the Shift+Insert case the paste is the whole action,
    // so the key is not pressed again.
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int rows;            // data rows afterwards
        const char* editor;  // the editor's text afterwards; null: the edit ended
    } cases[] = {
        {"Shift+Insert pastes into the name", Qt::Key_Insert, Qt::ShiftModifier, 2, "Brass"},
        {"Insert", Qt::Key_Insert, {}, 3, nullptr},
        {"plus on the keypad", Qt::Key_Plus, Qt::KeypadModifier, 3, nullptr},
        {"Down on the last row", Qt::Key_Down, {}, 3, nullptr},
    };
    w->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->set_materials(list_of({"A", "B"}));
        QLineEdit* editor = open_editor(W::col_name, 1);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QGuiApplication::clipboard()->setText("Brass");
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
        ASSERT_EQ(editor->text(), "Brass");
        if (c.key != Qt::Key_Insert || c.modifiers != Qt::ShiftModifier) {
            QTest::keyClick(editor, static_cast<Qt::Key>(c.key), c.modifiers);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(g().row_count() - 1, c.rows);
        EXPECT_EQ(g().is_editing(), c.editor != nullptr);
        // With the editor still open, Escape abandons it so the next case starts without an edit
        // in progress. When the edit has ended, "Brass" must already be committed to grid row 2.
        if (c.editor) {
            EXPECT_EQ(editor->text(), c.editor);
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            EXPECT_EQ(g().cell_text(W::col_name, 2), "Brass");
        }
    }
}

TEST_F(materials_window, export_writes_the_workbook_the_adjusted_name_gives) {
    t_bars_type_array list = list_of({"Steel", "Alu"});
    list.items[0].oy_rotation_allowed = 0;
    list.items[0].mass = amount(7.85);
    w->set_materials(list);
    w->FormShow();
    const QString asked = root.path() + "/m.xls";
    const QString written = root.path() + "/m.xlsx";
    {
        t_dialog_script script;
        script.answer_file(asked);
        click(w->tb_export);
        EXPECT_EQ(script.shown()[0].file.filter, "Excel (*.xls)|*.xls");
        EXPECT_EQ(script.message_texts(), QStringList{});
    }
    EXPECT_FALSE(QFile::exists(asked));
    const QString out =
        run_program("/usr/bin/python3", {SARNEL_SOURCE_DIR "/tests/platform/data/read_xlsx.py", written});
    const QJsonObject cells = QJsonDocument::fromJson(out.toUtf8()).object()["cells"].toObject();
    const auto value = [&cells](const char* cell) { return cells[cell].toObject()["value"].toVariant(); };
    QStringList header;
    for (const char* cell : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"})
        header << value(cell).toString();
    EXPECT_EQ(header, (QStringList{"#", "Name", "Ox Rotation", "Oy Rotation", "Oz Rotation", "Mass", "Area",
                                   "Image"}))
        << out.toStdString();
    EXPECT_EQ(value("B2").toString(), "Steel");
    EXPECT_EQ(value("C2").toInt(), 1);
    EXPECT_EQ(value("D2").toInt(), 0);
    EXPECT_EQ(value("E2").toInt(), 1);
    EXPECT_DOUBLE_EQ(value("F2").toDouble(), 7.85);
    EXPECT_EQ(value("B3").toString(), "Alu");
    EXPECT_EQ(value("D3").toInt(), 1);

    // The replace question answered No: nothing written, nothing more said.
    const QByteArray before = read_bytes(written);
    {
        t_dialog_script script;
        // The .xlsx file now exists, so the replace question follows the file dialog. Answering No
        // means exactly two dialogs and the file's bytes unchanged.
        script.answer_file(asked).answer_message(mr_no);
        click(w->tb_export);
        EXPECT_EQ(script.shown().size(), 2u);
    }
    EXPECT_EQ(read_bytes(written), before);
    EXPECT_FALSE(QFile::exists(asked));

    // A write that fails is a file not written.
    const QString failing = root.path() + "/f.xlsx";
    {
        t_dialog_script script;
        // Under the forced write fault, the message names the .xlsx path, and no file is left
        // behind.
        script.answer_file(root.path() + "/f.xls").answer_message(mr_ok, "Cannot save the file: " + failing);
        set_write_fault_for_tests(t_write_fault::on_write);
        click(w->tb_export);
        set_write_fault_for_tests(t_write_fault::none);
    }
    EXPECT_FALSE(QFile::exists(failing));
}

// A cancelled print writes nothing. The second print goes to a PDF, whose text must hold the
// caption, both names and the header words.
TEST_F(materials_window, prints_under_its_caption) {
    w->set_materials(list_of({"Steel", "Alu"}));
    w->FormShow();
    {
        t_dialog_script script;
        script.cancel_print();
        click(w->tb_print);
    }
    const QString pdf = root.path() + "/materials.pdf";
    t_dialog_script script;
    script.answer_print_to_pdf(pdf);
    click(w->tb_print);
    const QString text = pdf_text(pdf);
    for (const char* expected : {"Materials types", "Steel", "Alu", "Rotation", "Image"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

// Picture files named after Steel and Alu lie in the window's pictures folder; Brass and the long
// name have none. In each language the window's texts come from the text slots, rows 1 and 2 show
// red and blue, a screenshot is saved, and every button is at least as wide as its size hint, so
// no text is cut off.
TEST_F(materials_window, pictures_of_the_window_in_three_languages) {
    picture("Steel.jpg", red_jpeg());
    picture("Alu.png", blue_png());
    t_bars_type_array list = list_of({"Steel", "Alu", "Brass", "Stainless steel tube 40x40x2"});
    list.items[0].mass = amount(7.85);
    list.items[1].mass = amount(2.7);
    list.items[1].oz_rotation_allowed = 0;
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        w->set_materials(list);
        t_dialog_script script;
        script.answer_window("f_MaterialsTypes1D_window", [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), utf8_to_qstring(txt_materials_types));
            EXPECT_EQ(g().cell_text(W::col_ox, 0), "Ox " + utf8_to_qstring(txt_rotation));
            EXPECT_EQ(shown_colour(1), "red");
            EXPECT_EQ(shown_colour(2), "blue");
            save_png(d, QStringLiteral("materials_window_") + language);
            for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                     w->tb_append_row, w->tb_delete, w->tb_print, w->tb_export, w->bbOk, w->bbCancel})
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            click(w->bbCancel);
        });
        EXPECT_EQ(show_modal(*w), mr_cancel);
    }
}

}  // namespace

// A tool button leaves the keyboard where it is: a mass still in its editor is taken before the
// print, and a refused one stops it with the editor kept open.
TEST_F(materials_window, a_value_left_in_its_editor_is_taken_before_a_tool_button) {
    // The editor is open on Alu's mass, grid row 2. The refused -1 uses up the only scripted step,
    // a message, so no print dialog appears. After a valid value is entered, the print takes it,
    // ends the edit and shows it in the PDF.
    w->set_materials(list_of({"Steel", "Alu"}));
    w->show();
    QLineEdit* editor = open_editor(W::col_mass, 1);
    ASSERT_NE(editor, nullptr);
    editor->setText("-1");
    {
        t_dialog_script script;
        script.answer_message(mr_ok, "The value must be greater or equal to zero: -1");
        click(w->tb_print);
        EXPECT_EQ(script.steps_left(), 0u) << "refused, and no print dialog";
    }
    EXPECT_TRUE(g().is_editing());
    editor->setText(in_user_format("654.321"));
    const QString pdf = root.path() + "/typed.pdf";
    {
        t_dialog_script script;
        script.answer_print_to_pdf(pdf);
        click(w->tb_print);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    EXPECT_FALSE(g().is_editing());
    EXPECT_EQ(g().cell_text(W::col_mass, 2), in_user_format("654.321"));
    EXPECT_TRUE(pdf_text(pdf).contains(in_user_format("654.321"))) << pdf_text(pdf).toStdString();
}
