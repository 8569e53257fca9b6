// The parts panel's commands on the main window, offscreen, with real clicks and keys and the
// dialog script in place of the user at the dialogs.

#include "tests/app/main_window_fixture.h"

#include "app/list_files.h"
#include "app/parts_grid.h"
#include "model/solution_fractional_1d.h"
#include "platform/dialog_script.h"
#include "platform/fraction_texts.h"
#include "platform/text_bridge.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "tests/platform/grid_drawing.h"
#include "tests/support/png_output.h"
#include "tests/support/run_program.h"
#include "tests/support/user_format.h"
#include "windows/import_data_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Shows both panels so every tool button can be clicked, and adds helpers that read and fill the
// parts grid through the column indices of the settings' layout, so they keep working whatever
// column order the settings hold.
class parts_commands : public main_window_fixture {
protected:
    void SetUp() override {
        main_window_fixture::SetUp();
        settings.interface_layout.two_panels = true;  // every tool button in sight
    }
    const t_columns_parts& layout() const { return settings.interface_layout.columns.parts; }
    // An item of a tool bar's pop-up menu, as its click triggers it.
    static void click_menu_item(Tf_main_window&, QAction* item) {
        // A disabled item would do nothing when clicked, so the test stops here with the item's
        // text instead of going on with a state the command never touched.
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
        settle();
    }
    // Length, quantity and material of a row, as the grid shows them.
    QStringList row_of(const Tf_main_window& w, int row) const {
        return {w.sgParts->cell_text(layout().length.index, row),
                w.sgParts->cell_text(layout().quantity.index, row),
                w.sgParts->cell_text(layout().material.index, row)};
    }
    // Builds a parts list from text rows of length, quantity and material and writes it into the
    // grid with the same layout the window uses.
    void set_rows(Tf_main_window& w, const std::vector<QStringList>& rows) {
        t_parts_fractional_or_true_shape_array parts;
        for (const auto& r : rows) {
            auto& p = parts.items.emplace_back();
            // Lengths go through fraction_from_text, so text such as "850 1/2" in the export test
            // becomes a fractional length.
            p.length = fraction_from_text(r[0]);
            p.quantity = r[1].toUInt();
            p.material = to_w_string(r[2]);
            // Ids run 0, 1, 2 in row order, so piece id 0 in a result belongs to grid row 1; the
            // highlighting test depends on that.
            p.id = parts.count() - 1;
        }
        parts_array_to_grid(*w.sgParts, layout(), parts);
    }
    static t_parts_fractional_or_true_shape_array read_parts_file(const QString& file) {
        t_parts_fractional_or_true_shape_array parts;
        // EXPECT rather than ASSERT because the helper returns a value; a failed load is recorded
        // and the test carries on with whatever the list holds.
        EXPECT_TRUE(parts.load_file(file.toStdString())) << file.toStdString();
        return parts;
    }
};

}  // namespace

TEST_F(parts_commands, clear_asks_as_the_parts_stand_and_keeps_them_unless_told) {
    Tf_main_window& w = show();
    set_rows(w, {{"1200", "2", "Steel"}, {"800", "1", "Oak"}});
    // An unchanged list with a current file: the only question is "Delete all data?", and No keeps
    // both rows and the file name.
    w.parts_modified = false;
    files.parts_file = path("old.xml");
    {
        t_dialog_script script;
        script.answer_message(mr_no, "Delete all data?");
        click_tool_button(w.parts_toolbar, w.parts_new_tb);
        EXPECT_EQ(data_rows(*w.sgParts), 2);
        EXPECT_EQ(files.parts_file, path("old.xml"));
    }
    // Changed parts: Cancel keeps everything; Yes with a save that fails shows why and keeps them.
    w.parts_modified = true;
    {
        t_dialog_script script;
        script.answer_message(mr_cancel, "The parts have been changed! Do you want to save the changes?");
        click_tool_button(w.parts_toolbar, w.parts_new_tb);
        EXPECT_EQ(data_rows(*w.sgParts), 2);
        EXPECT_TRUE(w.parts_modified);
    }
    {
        // Every write fails, so Yes tries to save to old.xml, the save fails with its message, and
        // Clear stops with the rows, the changed flag and the Save button as they were.
        set_write_fault_for_tests(t_write_fault::on_write);
        t_dialog_script script;
        script.answer_message(mr_yes, "The parts have been changed!");
        script.answer_message(mr_ok, "Cannot save the file: " + path("old.xml"));
        click_tool_button(w.parts_toolbar, w.parts_new_tb);
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(data_rows(*w.sgParts), 2);
        EXPECT_TRUE(w.parts_modified);
        EXPECT_TRUE(w.parts_save_tb->isEnabled());
    }
    {
        t_dialog_script script;
        // No discards the changes: one empty row is left, whose column 0 reads "1", the current
        // file is forgotten and both print commands are disabled.
        script.answer_message(mr_no, "The parts have been changed!");
        click_tool_button(w.parts_toolbar, w.parts_new_tb);
        EXPECT_EQ(data_rows(*w.sgParts), 1);
        EXPECT_EQ(w.sgParts->cell_text(0, 1), "1");
        EXPECT_TRUE(files.parts_file.isEmpty());
        EXPECT_FALSE(w.parts_modified);
        EXPECT_FALSE(w.parts_print_tb->isEnabled());
        EXPECT_FALSE(w.parts_print_labels_tb->isEnabled());
    }
}

TEST_F(parts_commands, after_clear_what_is_typed_goes_into_the_empty_row) {
    // Whether the user was in a row that Clear takes away or had chosen no cell yet (as after the
    // start), the grid keeps a cell to type into, so a new list is typed at once, without a click.
    const auto type = [](const QString& text, Qt::Key end) {
        // Key by key to where the keyboard is: the first key opens the cell's editor.
        for (const QChar c : text) {
            // Checked before each key so that lost focus fails with a message rather than letting
            // the keys vanish.
            ASSERT_NE(QApplication::focusWidget(), nullptr) << "the keyboard went nowhere";
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
        // The end key closes the editor, so the typed text is in the cell when it is read.
        QTest::keyClick(QApplication::focusWidget(), end);
        settle();
    };
    Tf_main_window& w = show();
    const struct {
        const char* name;
        int col, row;  // the cell chosen before Clear; -1: none
        int end_col;   // the cell typed into after it, in row 1
    } cases[] = {
        {"from the quantity of row 3", layout().quantity.index, 3, layout().quantity.index},
        {"with no cell chosen", -1, -1, layout().length.index},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_rows(w, {{"1200", "2", "Steel"}, {"800", "1", "Oak"}, {"600", "5", "Oak"}});
        w.parts_modified = true;
        if (c.row < 0) {
            // Clearing both the current index and the selection reproduces the start, when no cell
            // has been chosen.
            w.sgParts->view()->setCurrentIndex(QModelIndex());
            w.sgParts->view()->clearSelection();
        } else {
            w.sgParts->focus_cell(c.col, c.row);
        }
        {
            t_dialog_script script;
            script.answer_message(mr_no, "The parts have been changed!");
            click_tool_button(w.parts_toolbar, w.parts_new_tb);
            EXPECT_EQ(script.steps_left(), 0u);
        }
        ASSERT_EQ(data_rows(*w.sgParts), 1);
        // After Clear the empty row 1 is current; the column stays where the user was, or is the
        // length column when no cell was chosen.
        EXPECT_EQ(w.sgParts->current_row(), 1);
        EXPECT_EQ(w.sgParts->current_column(), c.end_col);
        type("2", Qt::Key_Return);
        EXPECT_EQ(w.sgParts->cell_text(c.end_col, 1), "2");
    }
}

TEST_F(parts_commands, open_makes_the_opened_file_current_and_save_writes_it_back) {
    t_parts_fractional_or_true_shape_array saved;
    auto& part = saved.items.emplace_back();
    part.length.whole = 2500;
    part.quantity = 4;
    part.material = "Alu";
    // The file exists on disk before the window opens, so Open reads a real list.
    ASSERT_TRUE(save_parts_list_file(path("work/parts/frame.xml"), saved));

    Tf_main_window& w = show();
    clear_parts_grid(*w.sgParts);
    w.parts_modified = true;  // changed, but every row blank: nothing to ask about
    {
        t_dialog_script script;
        script.answer_file(path("work/parts/frame.xml"));
        click_tool_button(w.parts_toolbar, w.parts_load_tb);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::file);
    }
    EXPECT_EQ(row_of(w, 1), QStringList({"2500", "4", "Alu"}));
    EXPECT_EQ(files.parts_file, path("work/parts/frame.xml"));
    // The label shows the bare file name and its tooltip the full path.
    EXPECT_EQ(w.lFileName->text(), "frame.xml");
    EXPECT_EQ(w.lFileName->toolTip(), path("work/parts/frame.xml"));
    EXPECT_FALSE(w.parts_modified);

    // With a current file, Save writes straight back to it: no dialog, the new quantity 7 is in
    // the file and the changed flag is cleared.
    w.sgParts->set_cell_text(layout().quantity.index, 1, "7");
    w.parts_modified = true;
    {
        t_dialog_script script;  // no dialog
        ASSERT_TRUE(w.save_parts_list());
        EXPECT_TRUE(script.shown().empty());
    }
    const auto back = read_parts_file(path("work/parts/frame.xml"));
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.items[0].quantity, 7u);
    EXPECT_FALSE(w.parts_modified);

    // Blank rows only: a list without rows, one empty row left.
    set_rows(w, {});
    w.sgParts->append_row();
    // The blank row is not written: the file holds no parts, and the grid still keeps one empty
    // row numbered 1.
    ASSERT_TRUE(w.save_parts_list());
    EXPECT_EQ(read_parts_file(path("work/parts/frame.xml")).count(), 0);
    EXPECT_EQ(data_rows(*w.sgParts), 1);
    EXPECT_EQ(w.sgParts->cell_text(0, 1), "1");

    // Without a current file the save dialog proposes a stamped name; the file chosen becomes current.
    files.parts_file.clear();
    set_rows(w, {{"100", "1", "Pine"}});
    t_dialog_script script;
    script.answer_file(path("work/parts/new.xml"));
    ASSERT_TRUE(w.save_parts_list());
    ASSERT_EQ(script.shown().size(), 1u);
    // The proposed name is PIECES_SN1D_ followed by four digits and five groups of an underscore
    // and two digits, with no extension, and the dialog is set to ask before overwriting.
    EXPECT_TRUE(QRegularExpression("^PIECES_SN1D_\\d{4}(_\\d\\d){5}$")
                    .match(script.shown()[0].file.file_name)
                    .hasMatch())
        << script.shown()[0].file.file_name.toStdString();
    EXPECT_TRUE(script.shown()[0].file.overwrite_prompt);
    EXPECT_EQ(files.parts_file, path("work/parts/new.xml"));
    EXPECT_EQ(read_parts_file(path("work/parts/new.xml")).count(), 1);
}

// The pasted lengths are not numbers: the grid takes both rows (paste_first_row 1, paste_last_row
// 2), then the invalid values are removed with a message, leaving one empty row and the list still
// marked as changed.
TEST_F(parts_commands, a_paste_of_rows_that_are_no_parts_leaves_one_empty_row) {
    Tf_main_window& w = show();
    clear_parts_grid(*w.sgParts);
    w.sgParts->focus_cell(layout().length.index, 1);
    // A tab separates cells and a newline rows, so this is two rows of two cells starting at the
    // length column of row 1.
    QGuiApplication::clipboard()->setText("abc\t2\nxyz\t3");
    t_dialog_script script;
    script.answer_message(mr_ok, "Some invalid values have been removed.");
    // Ctrl+V goes to the view itself, as the keyboard shortcut would reach it.
    QTest::keyClick(static_cast<QWidget*>(w.sgParts->view()), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(w.paste_first_row, 1);
    EXPECT_EQ(w.paste_last_row, 2) << "the grid pasted both rows";
    EXPECT_EQ(data_rows(*w.sgParts), 1);
    EXPECT_EQ(w.sgParts->cell_text(0, 1), "1");
    EXPECT_EQ(w.sgParts->cell_text(layout().length.index, 1), "");
    EXPECT_TRUE(w.parts_modified);
}

TEST_F(parts_commands, unplaced_parts_are_marked_until_the_results_go) {
    Tf_main_window& w = show();
    set_rows(w, {{"1000", "5", "Steel"}, {"700", "2", "Steel"}, {"500", "4", "Steel"}});
    w.sgParts->set_cell_checked(layout().index.index, 3, false);  // unused: never marked
    // One pattern, twice: three pieces of part 0 and one of part 1 each time.
    auto* bar = new t_solution_fractional_1d;
    bar->quantity = 1;
    bar->material = "Steel";
    for (int32_t id : {0, 0, 0, 1})
        bar->pieces.emplace_back().id = id;
    auto* other_material = new t_solution_fractional_1d;
    other_material->quantity = 9;
    other_material->material = "steel";  // another material: takes nothing of these parts
    other_material->pieces.emplace_back().id = 0;
    // The bar is changed after it was added and the highlighting follows, so the results hold this
    // same object.
    engine.results_1d.add_item(bar);
    engine.results_1d.add_item(other_material);
    bar->quantity = 2;  // part 0: 6 of 5 placed; part 1: 2 of 2

    w.highlight_unplaced_parts();
    // Column 0 is skipped; magenta marks a part with fewer pieces placed than its quantity.
    for (int col = 1; col < w.sgParts->column_count(); ++col) {
        EXPECT_NE(w.sgParts->cell_back_color(col, 1), QColor(255, 0, 255)) << col;
        EXPECT_NE(w.sgParts->cell_back_color(col, 2), QColor(255, 0, 255)) << col;
        EXPECT_NE(w.sgParts->cell_back_color(col, 3), QColor(255, 0, 255)) << col;
    }
    bar->quantity = 1;  // part 0: 3 of 5 placed, part 1: 1 of 2
    w.highlight_unplaced_parts();
    for (int col = 1; col < w.sgParts->column_count(); ++col) {
        EXPECT_EQ(w.sgParts->cell_back_color(col, 1), QColor(255, 0, 255)) << col;
        EXPECT_EQ(w.sgParts->cell_back_color(col, 2), QColor(255, 0, 255)) << col;
    }
    EXPECT_NE(w.sgParts->cell_back_color(1, 3), QColor(255, 0, 255)) << "unused";
    save_png(w, "parts_unplaced_row");

    // Forgetting the results takes the marks away: every data cell of the three rows is white
    // again.
    w.invalidate_results();
    for (int row = 1; row <= 3; ++row)
        for (int col = w.sgParts->fixed_columns(); col < w.sgParts->column_count(); ++col)
            EXPECT_EQ(w.sgParts->cell_back_color(col, row), QColor(Qt::white)) << col << "," << row;
}

// Without equal parts the rows and the one result stay; with a second 1000 Steel row the two merge
// into the first with 5 + 3 = 8 and the results are dropped.
TEST_F(parts_commands, group_merges_equal_parts_and_keeps_results_when_nothing_merges) {
    Tf_main_window& w = show();
    set_rows(w, {{"1000", "5", "Steel"}, {"700", "2", "Steel"}});
    auto* bar = new t_solution_fractional_1d;
    bar->quantity = 1;
    engine.results_1d.add_item(bar);
    click_menu_item(w, w.parts_group_identical_mi);
    EXPECT_EQ(data_rows(*w.sgParts), 2);
    EXPECT_EQ(engine.results_1d.count, 1) << "nothing merged: the results stay";

    set_rows(w, {{"1000", "5", "Steel"}, {"700", "2", "Steel"}, {"1000", "3", "Steel"}});
    click_menu_item(w, w.parts_group_identical_mi);
    EXPECT_EQ(data_rows(*w.sgParts), 2);
    EXPECT_EQ(row_of(w, 1), QStringList({"1000", "8", "Steel"}));
    EXPECT_EQ(engine.results_1d.count, 0);
}

TEST_F(parts_commands, imports_through_the_window_and_appends_with_grouping) {
    // Saved on the user's desktop: the list separator is ";" where the decimal separator is ",".
    write(path("work/parts/order.csv"), in_user_csv("1000|5|Steel\n700|2|Oak\n").toUtf8());
    write(path("work/parts/more.csv"), in_user_csv("1000|3|Steel\n").toUtf8());
    // Grouping after loading is on, so an imported part equal to one already in the grid merges
    // with it.
    settings.interface_layout.group_parts_after_loading_from_file = true;
    settings.interface_layout.columns.import_parts_order = {0, 1, 2, 4};
    Tf_main_window& w = show();
    files.parts_file = path("work/parts/current.xml");
    w.parts_modified = false;
    // Accepts the import window as it opens, with its column choices unchanged.
    const auto ok = [](QDialog& window) { static_cast<Tf_import_data_window&>(window).bbOk.click(); };
    {
        t_dialog_script script;
        script.answer_file(path("work/parts/more.csv"));
        script.answer_window("f_import_data_window", ok);
        click_menu_item(w, w.parts_import_append_mi);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    EXPECT_EQ(files.parts_file, path("work/parts/current.xml")) << "an append keeps the current file";
    EXPECT_TRUE(w.parts_modified);
    // The row count after the first append; appending the same 1000 Steel row again merges into
    // that last row, 3 + 3 = 6, instead of adding one.
    const int rows = data_rows(*w.sgParts);
    {
        t_dialog_script script;
        script.answer_file(path("work/parts/more.csv"));
        script.answer_window("f_import_data_window", ok);
        click_menu_item(w, w.parts_import_append_mi);
    }
    EXPECT_EQ(data_rows(*w.sgParts), rows) << "the equal part merged";
    EXPECT_EQ(row_of(w, rows), QStringList({"1000", "6", "Steel"}));

    {
        t_dialog_script script;
        // The import tool button, unlike the append item, replaces the list, so it first asks
        // about the changed parts; No discards them.
        script.answer_message(mr_no, "The parts have been changed!");
        script.answer_file(path("work/parts/order.csv"));
        script.answer_window("f_import_data_window", ok);
        click_tool_button(w.parts_toolbar, w.parts_import_tb);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    EXPECT_TRUE(files.parts_file.isEmpty()) << "a table is no parts list";
    EXPECT_EQ(data_rows(*w.sgParts), 2);
    EXPECT_EQ(row_of(w, 2), QStringList({"700", "2", "Oak"}));
}

// Lengths with decimals imported into the columns of a first start, which fit their English
// captions: each shows whole, or cut with a "…" where its column is too narrow, never cut at a
// digit. In English, and in German with its decimal comma.
TEST_F(parts_commands, imported_lengths_show_whole_or_marked_in_the_first_layout) {
    const auto ok = [](QDialog& window) { static_cast<Tf_import_data_window&>(window).bbOk.click(); };
    for (const bool german : {false, true}) {
        const char* const language = german ? "Deutsch" : "English";
        SCOPED_TRACE(language);
        // A window as at a first start, in German or in English.
        Tf_main_window& w = show_first_start(german);
        w.parts_modified = false;
        write(path("work/parts/lengths.csv"),
              in_user_csv("2592.97|2\n1505.16|4\n12.5|3\n6000|1\n1234.5678|1\n").toUtf8());
        {
            t_dialog_script script;
            script.answer_file(path("work/parts/lengths.csv"));
            script.answer_window("f_import_data_window", ok);
            click_tool_button(w.parts_toolbar, w.parts_import_tb);
            EXPECT_EQ(script.steps_left(), 0u);
        }
        ASSERT_EQ(data_rows(*w.sgParts), 5);
        // The first length is shown in the user's number format, with a decimal comma in German.
        EXPECT_EQ(row_of(w, 1)[0], in_user_format("2592.97"));
        save_png(*w.sgParts, QStringLiteral("parts_imported_lengths_") + language);
        expect_values_whole_or_marked(*w.sgParts);
    }
}

TEST_F(parts_commands, export_writes_the_grid_as_shown_and_print_puts_it_on_paper) {
    Tf_main_window& w = show();
    {
        // Blank rows only: nothing written, one empty row.
        clear_parts_grid(*w.sgParts);
        w.sgParts->append_row();
        t_dialog_script script;
        script.answer_file(path("work/parts/blank.csv"), 2);
        click_menu_item(w, w.parts_export_mi);
        // A grid of blank rows writes no file, and the grid is left with one empty row.
        EXPECT_FALSE(QFileInfo::exists(path("work/parts/blank.csv")));
        EXPECT_EQ(data_rows(*w.sgParts), 1);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_TRUE(script.shown()[0].file.overwrite_prompt) << "an export asks before replacing a file";
        // The proposed name starts with the same PIECES_SN1D_ stamp as the save dialog's.
        EXPECT_TRUE(script.shown()[0].file.file_name.startsWith("PIECES_SN1D_"));
    }
    set_rows(w, {{"1200", "2", "Steel"}, {"850 1/2", "1", "Oak"}});
    {
        t_dialog_script script;
        script.answer_file(path("work/parts/p.csv"), 2);
        click_menu_item(w, w.parts_export_mi);
        const QByteArray csv = read(path("work/parts/p.csv"));
        EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
        // Fractional lengths are written as the grid shows them, "850 1/2", not as a decimal.
        EXPECT_TRUE(csv.contains("850 1/2")) << csv.toStdString();
    }
    {
        // A name that would replace another workbook: No writes nothing and says nothing more.
        write(path("work/parts/p.xlsx"), "the customer's order");
        t_dialog_script script;
        script.answer_file(path("work/parts/p.xls"), 1);
        script.answer_message(mr_no);
        click_menu_item(w, w.parts_export_mi);
        EXPECT_EQ(read(path("work/parts/p.xlsx")), "the customer's order");
        EXPECT_FALSE(QFileInfo::exists(path("work/parts/p.xls")));
        // Two dialogs: the file chooser and the replace question, with no message after No.
        EXPECT_EQ(script.shown().size(), 2u);
    }
    {
        t_dialog_script script;
        script.answer_print_to_pdf(path("parts.pdf"));
        click_tool_button(w.parts_toolbar, w.parts_print_tb);
        const QString text = pdf_text(path("parts.pdf"));
        // The printed title is either PIECES or the text of xpComanda.
        EXPECT_TRUE(text.contains("PIECES") || text.contains(w.xpComanda->text())) << text.toStdString();
        EXPECT_TRUE(text.contains("850 1/2")) << text.toStdString();
        EXPECT_TRUE(text.contains("Steel"));
    }
}

TEST_F(parts_commands, sticker_counts_the_used_pieces_and_prints_under_the_parts_title) {
    Tf_main_window& w = show();
    set_rows(w, {{"1200", "4", "Steel"}, {"800", "3", "Oak"}});
    // Row 2's index cell is unchecked, so its 3 pieces are left out and the label count is the 4
    // of row 1, not 7.
    w.sgParts->set_cell_checked(layout().index.index, 2, false);
    int32_t count = -1;
    t_dialog_script script;
    script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog& window) {
        // Read while the settings window is open, so it is the count the command stored before
        // showing it.
        count = settings.interface_settings.demand_labels.number_of_pieces;
        static_cast<Tf_adhesive_labels_parts_settings_window&>(window).done(mr_ok);
    });
    script.answer_print_to_pdf(path("labels.pdf"));
    click_tool_button(w.parts_toolbar, w.parts_print_labels_tb);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(count, 4);
    // pdfinfo's output must hold the title "Adhesive labels-PIECES", the labels title joined to
    // the parts list's.
    EXPECT_TRUE(run_program("pdfinfo", {path("labels.pdf")}).contains("Adhesive labels-PIECES"));
}
