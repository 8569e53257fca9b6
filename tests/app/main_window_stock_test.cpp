// The stock panel's commands on the main window, offscreen, with real clicks and the dialog
// script in place of the user at the dialogs.

#include "tests/app/main_window_fixture.h"

#include "app/list_files.h"
#include "app/parts_grid.h"
#include "app/stock_grid.h"
#include "platform/dialog_script.h"
#include "platform/fraction_texts.h"
#include "platform/text_bridge.h"
#include "results/adhesive_labels_stock_settings_window.h"
#include "tests/support/png_output.h"
#include "tests/support/run_program.h"
#include "tests/support/user_format.h"
#include "windows/find_optimal_size_of_stock_window.h"
#include "windows/import_data_window.h"
#include "windows/inventory_history_window.h"

#include <QTableView>
#include <QToolButton>

namespace {

// Test fixture for the stock panel's commands. Its helpers build lists of Steel bars, read the
// length column of any grid, and click grid rows or menu items as a user would; each click is
// followed by settle(), so the window has handled it before the test checks anything.
class stock_commands : public main_window_fixture {
protected:
    // The two-panel flag is set after the base fixture's SetUp and before any test calls show(),
    // so every window in these tests is built in that layout.
    void SetUp() override {
        main_window_fixture::SetUp();
        settings.interface_layout.two_panels = true;
    }
    // Returns a reference into the settings, so the column indexes read below follow whatever the
    // test or the window has put there.
    const t_columns_stock& layout() const { return settings.interface_layout.columns.stock; }
    // The enabled check matters because triggering a disabled QAction does nothing, and the test
    // would then pass without the command ever running. The ASSERT returns only from this helper,
    // so the calling test goes on after the failure is recorded.
    static void click_menu_item(QAction* item) {
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
        settle();
    }
    // Each length becomes one Steel item whose id is its position, counted after the item is
    // added: {6000, 5000} gives ids 0 and 1.
    static t_stock_fractional_or_true_shape_array stock_of(std::initializer_list<int32_t> lengths) {
        t_stock_fractional_or_true_shape_array stock;
        for (int32_t length : lengths) {
            auto& item = stock.items.emplace_back();
            item.length = fractional_double(length);
            item.material = "Steel";
            item.id = stock.count() - 1;
        }
        return stock;
    }
    // Skips the grid's fixed header rows and reads the length column of every row below them, in
    // grid order; a grid with only header rows gives an empty list.
    QStringList lengths_of(const t_grid& grid) const {
        QStringList lengths;
        for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
            lengths << grid.cell_text(layout().length.index, row);
        return lengths;
    }
    static QTableView* view_of(t_grid& grid) { return grid.view(); }
    // Grid rows count the header as row 0, while the view's model starts at the first data row,
    // hence row - 1. For example, row 2 clicks model row 1, the second data row, at the centre of
    // its first cell.
    static void click_row(t_grid& grid, int row) {
        QTableView* view = grid.view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row - 1, 0)).center());
    }
};

}  // namespace

// Two backups named by their time, a name with an extra suffix and a text file go into the backup
// folder, and the stock file holds a single 3000 bar. The script lists the history, picks the
// later backup, checks its preview and restores it.
TEST_F(stock_commands, history_lists_the_backups_and_restores_the_chosen_one_over_the_stock_file) {
    const QString folder = files.backup_stock_folder;
    // This backup carries the later time but is written first; the listing is expected in time
    // order all the same.
    ASSERT_TRUE(save_stock_list_file(stock_of({6000, 5000}), folder + "stock1d_2026_01_02_03_04_05.xml"));
    ASSERT_TRUE(save_stock_list_file(stock_of({1234}), folder + "stock1d_2025_12_31_23_59_59.xml"));
    // Neither this name nor the text file below fits the backup naming, and the listing checked
    // below holds only the two backups.
    write(folder + "stock1d_2026_01_02_03_04_05 (copy).xml", "<data/>");
    write(folder + "notes.txt", "not a backup");
    ASSERT_TRUE(save_stock_list_file(stock_of({3000}), files.stock_file));
    Tf_main_window& w = show();
    QStringList listed;
    {
        t_dialog_script script;
        // The callback runs while the history window is open, so everything read or clicked inside
        // it happens before the tool button's click returns.
        script.answer_window("fInventoryHistory", [&](QDialog& window) {
            auto& history = static_cast<TfInventoryHistory&>(window);
            // Starts at 1 to skip the header row; column 0 holds the time text of each backup.
            for (int row = 1; row < history.sgInventoryHistory->row_count(); ++row)
                listed << history.sgInventoryHistory->cell_text(0, row);
            // Row 2 is the 2026 backup because the list runs oldest first; its preview shows the
            // 6000 and 5000 bars saved into it.
            click_row(*history.sgInventoryHistory, 2);
            EXPECT_EQ(lengths_of(*history.pgPreviewHistory), QStringList({"6000", "5000"}));
            save_png(window, "stock_history");
            QTest::mouseClick(history.bbRestore, Qt::LeftButton);
        });
        click_tool_button(w.tb_stock, w.stock_history_tb);
        // No steps left shows that the history window was really opened and answered.
        EXPECT_EQ(script.steps_left(), 0u);
    }
    // The times are read from the file names, and the earlier one comes first though its file was
    // written second.
    EXPECT_EQ(listed, QStringList({"2025/12/31;23:59:59", "2026/01/02;03:04:05"}));
    // The restore puts the chosen backup's bytes over the stock file and loads its bars into the
    // grid.
    EXPECT_EQ(read(files.stock_file), read(folder + "stock1d_2026_01_02_03_04_05.xml"));
    EXPECT_EQ(lengths_of(*w.sgStock), QStringList({"6000", "5000"}));
    // The four files are the two backups and the two files that are not backups, so the restore
    // itself added no backup.
    EXPECT_EQ(files_in(folder).size(), 4) << "a restore writes no backup";

    // Cancel restores nothing.
    {
        t_dialog_script script;
        // Cancel closes the window without Restore being pressed.
        script.answer_window("fInventoryHistory", mr_cancel);
        click_tool_button(w.tb_stock, w.stock_history_tb);
    }
    // Still the bytes of the backup restored above.
    EXPECT_EQ(read(files.stock_file), read(folder + "stock1d_2026_01_02_03_04_05.xml"));
}

// With an empty backup folder, the history grid holds its header and one blank row, and Restore on
// that row changes neither the stock file nor the grid.
TEST_F(stock_commands, history_without_backups_shows_one_empty_row_and_restores_nothing) {
    ASSERT_TRUE(save_stock_list_file(stock_of({3000}), files.stock_file));
    const QByteArray before = read(files.stock_file);
    Tf_main_window& w = show();
    int rows = -1;
    t_dialog_script script;
    script.answer_window("fInventoryHistory", [&](QDialog& window) {
        auto& history = static_cast<TfInventoryHistory&>(window);
        rows = history.sgInventoryHistory->row_count();
        EXPECT_EQ(history.sgInventoryHistory->cell_text(0, 1), "");
        QTest::mouseClick(history.bbRestore, Qt::LeftButton);
    });
    click_tool_button(w.tb_stock, w.stock_history_tb);
    // The header row plus the single blank row.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(read(files.stock_file), before);
    // The grid still holds the two stock rows the window opened with, not the single 3000 bar of
    // the file.
    EXPECT_EQ(data_rows(*w.sgStock), 2) << "the example's stock stays";
}

// Clear saves the stock, with a backup, before it asks whether to delete; a grid holding only
// blank rows skips all of that.
TEST_F(stock_commands, clear_saves_with_a_backup_first_and_asks) {
    Tf_main_window& w = show();
    {
        // Blank rows only: no question, nothing written.
        clear_stock_grid(*w.sgStock);
        // Leaves the grid with a single blank row, so there is no stock to save or delete.
        w.sgStock->append_row();
        w.update_stock_buttons();  // as the grid's events do
        t_dialog_script script;
        // No question, no stock file and no backup.
        click_menu_item(w.stock_clear_grid_mi);
        EXPECT_TRUE(script.shown().empty());
        EXPECT_FALSE(QFileInfo::exists(files.stock_file));
        EXPECT_TRUE(files_in(files.backup_stock_folder).isEmpty());
    }
    // Two real bars; update_stock_buttons enables Clear again, which click_menu_item requires.
    stock_array_to_grid(*w.sgStock, layout(), stock_of({6000, 4000}));
    w.update_stock_buttons();
    {
        t_dialog_script script;
        // No keeps the grid, but the save made before the question has already left one backup.
        script.answer_message(mr_no, "Do you want to delete the Inventory?");
        click_menu_item(w.stock_clear_grid_mi);
        EXPECT_EQ(lengths_of(*w.sgStock), QStringList({"6000", "4000"}));
        EXPECT_EQ(files_in(files.backup_stock_folder).size(), 1);
    }
    {
        t_dialog_script script;
        // Yes empties the grid down to one row, whose index cell starts the numbering again at 1.
        script.answer_message(mr_yes, "Do you want to delete the Inventory?");
        click_menu_item(w.stock_clear_grid_mi);
        EXPECT_EQ(data_rows(*w.sgStock), 1);
        EXPECT_EQ(w.sgStock->cell_text(0, 1), "1");
    }
    t_stock_fractional_or_true_shape_array file;
    // The file was written by the save before the question and still holds the 6000 and 4000 bars.
    ASSERT_TRUE(file.load_file(files.stock_file.toStdString()));
    EXPECT_EQ(file.count(), 2) << "the file keeps the stock until the next save";

    // A save that fails: said with the stock file's path, and the grid stays.
    stock_array_to_grid(*w.sgStock, layout(), stock_of({2500}));
    w.update_stock_buttons();
    // Every write now fails. The script answers only the error and declines the folder choice, and
    // it holds no answer for the delete question.
    set_write_fault_for_tests(t_write_fault::on_write);
    t_dialog_script script;
    script.answer_message(mr_ok, "Cannot save the file: " + files.stock_file);
    script.cancel_folder();  // the user may move to a working folder that can be written
    click_menu_item(w.stock_clear_grid_mi);
    // The fault is global, so it is cleared straight after the command, before the checks and
    // before the teardown writes anything.
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_EQ(script.steps_left(), 0u);
    // The failed save leaves the stock marked unsaved and the 2500 bar in the grid.
    EXPECT_TRUE(w.stock_unsaved);
    EXPECT_EQ(lengths_of(*w.sgStock), QStringList({"2500"}));
}

// A failed save offers the working-folder choice as Accept and Ctrl+S do: the stock moves into the
// folder chosen, and the parts keep their file and their state.
TEST_F(stock_commands, clear_that_cannot_save_takes_the_stock_to_another_folder_and_leaves_the_parts) {
    // Created beforehand so that the folder chosen in the script exists.
    const QString other_folder = path("other/");
    ASSERT_TRUE(QDir().mkpath(other_folder));
    const QString parts_file = path("work/parts/frames.xml");
    Tf_main_window& w = show();
    stock_array_to_grid(*w.sgStock, layout(), stock_of({2500}));
    w.update_stock_buttons();
    // The parts get a file of their own and no changes, to check that moving the stock leaves them
    // alone.
    files.parts_file = parts_file;
    w.parts_modified = false;
    const QString old_stock_file = files.stock_file;
    // The fault covers only the current stock file's path, so writing into the chosen folder
    // succeeds.
    set_write_fault_for_tests(t_write_fault::on_write, {old_stock_file.toStdString()});
    {
        t_dialog_script script;
        // The error comes first, then the folder choice, which is answered with the other folder.
        script.answer_message(mr_ok, "Cannot save the file: " + old_stock_file).answer_folder(other_folder);
        click_menu_item(w.stock_clear_grid_mi);
        EXPECT_EQ(script.steps_left(), 0u);
        // Only those two dialogs appear, so no delete question follows the move; if the check
        // fails, the texts of the messages shown are printed.
        EXPECT_EQ(script.shown().size(), 2u) << script.message_texts().join("\n").toStdString();
    }
    set_write_fault_for_tests(t_write_fault::none);
    // The working folder is now the chosen one, and the stock was saved there.
    EXPECT_EQ(files.working_folder, other_folder);
    EXPECT_FALSE(w.stock_unsaved);
    EXPECT_FALSE(w.parts_modified);
    EXPECT_EQ(files.parts_file, parts_file);
    EXPECT_EQ(lengths_of(*w.sgStock), QStringList({"2500"}));
    t_stock_fractional_or_true_shape_array moved;
    // files.stock_file now points into the new folder, and the file there holds the one bar.
    ASSERT_TRUE(moved.load_file(files.stock_file.toStdString()));
    EXPECT_EQ(moved.count(), 1);
}

// Find size needs at least one used part. Given parts, it offers each material of the parts as
// spelled and adds the chosen bar to the stock grid.
TEST_F(stock_commands, find_size_offers_each_material_as_written_and_adds_the_bar_found) {
    Tf_main_window& w = show();
    const t_columns_parts& parts = settings.interface_layout.columns.parts;
    {
        // Only unused parts: no pieces to search for, no window.
        for (int row = 1; row < w.sgParts->row_count(); ++row)
            w.sgParts->set_cell_checked(parts.index.index, row, false);
        // Every part's index cell has just been unchecked, so no piece is in use and only this
        // message appears.
        t_dialog_script script;
        script.answer_message(mr_ok, "You must enter at least one piece.");
        // The tools menu is opened first, so the Find size item is reached through it as the user
        // reaches it.
        click_tool_button(w.tb_stock, w.stock_tools_tb);
        click_menu_item(w.stock_find_size_mi);
        EXPECT_EQ(script.steps_left(), 0u);
    }
    t_parts_fractional_or_true_shape_array job;
    // Three parts, two of them 500 long. "steel" and "Steel" differ only in case, and the material
    // box is expected to list both spellings, each once.
    for (const auto& [length, quantity, material] :
         {std::tuple{1000, 3u, "Steel"}, {500, 2u, "steel"}, {500, 2u, "Steel"}}) {
        auto& part = job.items.emplace_back();
        part.length = fractional_double(length);
        part.quantity = quantity;
        part.material = material;
    }
    // Replaces the example parts with these three.
    parts_array_to_grid(*w.sgParts, parts, job);
    // Emptied so that the bar found is the only stock row afterwards.
    clear_stock_grid(*w.sgStock);
    QStringList offered;
    t_dialog_script script;
    script.answer_window("f_FindOptimalSizeOfStock_window", [&](QDialog& window) {
        auto& search = static_cast<Tf_FindOptimalSizeOfStock_window&>(window);
        for (int i = 0; i < search.cbMaterialName.count(); ++i)
            offered << search.cbMaterialName.itemText(i);
        // Searches for the parts spelled "Steel": the 1000 piece and one of the 500 pieces.
        search.cbMaterialName.setCurrentText("Steel");
        QTest::mouseClick(&search.bbStartFindOptimalLength, Qt::LeftButton);
        // The search must give at least one result row under the header before one can be selected
        // and added.
        ASSERT_GT(search.pgOptimalLength.row_count(), 1);
        search.pgOptimalLength.set_selection({0, 1, 0, 1});
        QTest::mouseClick(&search.bbAdd, Qt::LeftButton);
    });
    click_menu_item(w.stock_find_size_mi);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(offered, QStringList({"Steel", "steel"}));
    ASSERT_EQ(data_rows(*w.sgStock), 1);
    // The new row is numbered 1 and carries the 1000 length found and the material as chosen.
    EXPECT_EQ(w.sgStock->cell_text(0, 1), "1");
    EXPECT_EQ(w.sgStock->cell_text(layout().length.index, 1), "1000");
    EXPECT_EQ(w.sgStock->cell_text(layout().material.index, 1), "Steel");
}

// Import reads the chosen file into the stock grid without asking about the rows already there,
// and the engine's stock keeps its count.
TEST_F(stock_commands, import_replaces_the_grid_unasked_and_leaves_the_engine_alone) {
    write(path("stock.csv"), in_user_csv("7000|3\n6500|1\n").toUtf8());
    // The import columns are taken in the file's order.
    settings.interface_layout.columns.import_stock_order = {0, 1, 2};
    Tf_main_window& w = show();
    const int engine_stock = engine.stock.count();
    t_dialog_script script;
    script.answer_file(path("stock.csv"), 2);
    script.answer_window("f_import_data_window",
                         [](QDialog& window) { static_cast<Tf_import_data_window&>(window).bbOk.click(); });
    click_tool_button(w.tb_stock, w.stock_import_tb);
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(lengths_of(*w.sgStock), QStringList({"7000", "6500"}));
    // Only the grid changes; the engine's stock has as many items as before the import.
    EXPECT_EQ(engine.stock.count(), engine_stock);
}

// The label settings window is accepted as it is, and the print goes to a PDF file whose document
// information is expected to carry the stock labels' title.
TEST_F(stock_commands, sticker_prints_under_the_stock_title) {
    Tf_main_window& w = show();
    t_dialog_script script;
    script.answer_window("f_adhesive_labels_stock_settings_window",
                         [](QDialog& window) { window.done(mr_ok); });
    script.answer_print_to_pdf(path("stock_labels.pdf"));
    click_tool_button(w.tb_stock, w.stock_labels_print_tb);
    EXPECT_EQ(script.steps_left(), 0u);
    // Relies on the external pdfinfo program to read the title out of the PDF.
    EXPECT_TRUE(run_program("pdfinfo", {path("stock_labels.pdf")}).contains("Adhesive labels-Stock"));
}
