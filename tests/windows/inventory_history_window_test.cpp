// The stock history window: the list of backups, the preview of the chosen one, Restore and Cancel.

#include "windows/inventory_history_window.h"

#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "settings/columns_settings.h"
#include "settings/grid_column_layouts.h"
#include "tests/support/png_output.h"
#include "tests/support/user_format.h"
#include "texts/languages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds a linear stock row in which only length, quantity and material vary. Width 40, label
// "rack A", price 12.5 and priority 2 are fixed, so the preview checks can expect the same values
// on every row. The angles keep their defaults.
t_stock_fractional_or_true_shape stock_item(int32_t length, uint32_t quantity, const char16_t* material) {
    t_stock_fractional_or_true_shape item;
    item.kind = item_kind_linear;
    item.length = fractional_double(length);
    item.width = fractional_double(40);
    item.quantity = quantity;
    item.material = my_w_string(material);
    item.label = my_w_string(u"rack A");
    item.price = 12.5;
    item.priority = 2;
    return item;
}

// Stands in for the main window's stock grid filling: the fields at the layout's columns.
void fill_preview(t_grid& grid, const t_columns_stock& layout,
                  const t_stock_fractional_or_true_shape_array& stock) {
    // Row 0 holds the headers, so the grid gets one row per item plus the header row, with at
    // least one data row. Two items give 3 rows; an empty stock still gives 2.
    grid.set_row_count(1 + std::max<int>(stock.count(), 1));
    for (int i = 0; i < stock.count(); ++i) {
        const auto& item = stock.items[i];
        // Data rows start at 1 because of the header row, and the index column shows that same row
        // number.
        const int row = i + 1;
        grid.set_cell_int(layout.index.index, row, row);
        grid.set_cell_text(layout.length.index, row, fractional_to_text(item.length));
        grid.set_cell_text(layout.width.index, row, fractional_to_text(item.width));
        grid.set_cell_int(layout.quantity.index, row, item.quantity);
        grid.set_cell_text(layout.material.index, row, to_qstring(item.material));
        grid.set_cell_text(layout.label.index, row, to_qstring(item.label));
        grid.set_cell_double(layout.price.index, row, item.price);
        grid.set_cell_int(layout.priority.index, row, item.priority);
        grid.set_cell_double(layout.a1.index, row, item.angle_1);
        grid.set_cell_double(layout.a2.index, row, item.angle_2);
    }
}

// Each test gets a fresh temporary working folder with a backup/stock subfolder and a window built
// on the fixture's stock layout. The window's fill callback counts each call in `fills` and then
// fills the grid with fill_preview. A test can therefore tell how many backups actually reached
// the preview.
class inventory_history : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is built after the language is set, so it starts in English. TearDown resets
        // the language because the language test switches it.
        set_language("English");
        init_grid_columns(columns);
        ASSERT_TRUE(folder.isValid());
        // The trailing slash lets later paths be formed by plain concatenation, such as
        // working_folder + "backup/stock".
        working_folder = folder.path() + "/";
        ASSERT_TRUE(QDir().mkpath(working_folder + "backup/stock"));
        window = std::make_unique<TfInventoryHistory>(
            columns.stock, font, [this](t_grid& grid, const t_stock_fractional_or_true_shape_array& stock) {
                ++fills;
                fill_preview(grid, columns.stock, stock);
            });
        window->resize(860, 420);
    }
    void TearDown() override { set_language("English"); }

    // Saves the items as backup/stock/stock1d_<stamp>.xml. The stamp uses underscores, while list
    // rows use the "Y/M/D;H:M:S" form that backup_path maps back to this file name.
    void write_backup(const QString& stamp, std::initializer_list<t_stock_fractional_or_true_shape> items) {
        t_stock_fractional_or_true_shape_array stock;
        for (const auto& item : items)
            stock.items.push_back(item);
        ASSERT_TRUE(
            stock.save_file((working_folder + "backup/stock/stock1d_" + stamp + ".xml").toStdString()));
    }

    // The caller's list: the rows given, or one empty row.
    void list_rows(const QStringList& rows) {
        // Uses the same row scheme as the preview: a header row plus at least one row. Clearing
        // cell (0, 1) matters when a test calls this again with no rows, because the window is
        // reused and row 1 would otherwise keep an earlier stamp.
        t_grid& list = *window->sgInventoryHistory;
        list.set_row_count(1 + std::max<int>(rows.size(), 1));
        list.clear_cell(0, 1);
        for (int i = 0; i < rows.size(); ++i)
            list.set_cell_text(0, i + 1, rows[i]);
        // The working folder is set only here, so a window that was never given a list has an
        // empty folder.
        window->working_folder = working_folder;
    }

    void click_list_row(int row) {
        QTableView* view = window->sgInventoryHistory->view();
        // Grid rows count the header as row 0, while the view's model rows start at the first data
        // row, hence row - 1. Clicking the cell's centre goes through the view as a user's click
        // would.
        const QPoint at = view->visualRect(view->model()->index(row - 1, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    QString preview(const t_column_info& column, int row) const {
        return window->pgPreviewHistory->cell_text(column.index, row);
    }

    t_columns_settings columns;
    t_cad_font font;
    QTemporaryDir folder;
    QString working_folder;
    int fills = 0;
    std::unique_ptr<TfInventoryHistory> window;
};

}  // namespace

// Checks each stock-layout column of the preview for its header text and visibility, and the list
// column's header and width. It also checks the window's title and button texts in English.
TEST_F(inventory_history, the_preview_has_the_stock_grids_columns_and_hides_the_angles) {
    EXPECT_EQ(window->objectName(), "fInventoryHistory");
    EXPECT_TRUE(window->working_folder.isEmpty());
    const t_grid& preview = *window->pgPreviewHistory;
    // Ten columns: the eight shown fields and the two hidden angle columns.
    EXPECT_EQ(preview.column_count(), 10);
    // The width field is headed "Height" in this window, so headers come from the window's own
    // texts, not from the layout's field names.
    const struct {
        const t_column_info& column;
        const char* header;
        bool shown;
    } cases[] = {
        {columns.stock.index, "#", true},           {columns.stock.length, "Length", true},
        {columns.stock.quantity, "Quantity", true}, {columns.stock.width, "Height", true},
        {columns.stock.material, "Material", true}, {columns.stock.price, "Price", true},
        {columns.stock.label, "Label", true},       {columns.stock.priority, "Priority", true},
        {columns.stock.a1, "Angle 1", false},       {columns.stock.a2, "Angle 2", false},
    };
    for (const auto& c : cases) {
        ASSERT_GE(c.column.index, 0) << c.header;
        EXPECT_EQ(preview.cell_text(c.column.index, 0), c.header);
        EXPECT_EQ(preview.column_visible(c.column.index), c.shown) << c.header;
        EXPECT_EQ(preview.fixed_rows(), 1);
    }
    EXPECT_EQ(window->sgInventoryHistory->cell_text(0, 0), "Creation date (Y/M/D-H:M:S)");
    EXPECT_EQ(window->sgInventoryHistory->column_width(0), 260);
    EXPECT_EQ(window->windowTitle(), "History");
    EXPECT_EQ(window->bbRestore->text(), "Restore");
    EXPECT_EQ(window->bbCancel->text(), "Cancel");
    EXPECT_EQ(window->pPreview->text(), "Preview");
}

// A layout with swapped and missing columns is passed straight to the constructor. The headers go
// to whatever indices the layout names, and a field with index -1 writes no header. A null fill
// callback is enough to build the window when nothing is previewed.
TEST_F(inventory_history, a_layout_that_moves_or_drops_columns_moves_the_headers_with_it) {
    t_columns_stock moved = columns.stock;
    std::swap(moved.length.index, moved.material.index);
    moved.price.index = -1;  // a column the grid does not have
    moved.a2.index = -1;
    TfInventoryHistory other(moved, font, nullptr);
    const t_grid& preview = *other.pgPreviewHistory;
    EXPECT_EQ(preview.cell_text(moved.length.index, 0), "Length");
    EXPECT_EQ(preview.cell_text(moved.material.index, 0), "Material");
    // With price at -1, no field claims the old price column, so its header cell stays empty.
    EXPECT_EQ(preview.cell_text(columns.stock.price.index, 0), "");
    EXPECT_FALSE(preview.column_visible(moved.a1.index));
}

// Three backups are listed, and the show previews row 1 on its own. A click on row 2 replaces the
// preview. A click on row 3, whose file was deleted meanwhile, moves the current row but leaves
// the preview as it was.
TEST_F(inventory_history, a_row_previews_the_backup_its_stamp_names) {
    write_backup("2024_03_05_14_07_09", {stock_item(6000, 3, u"Steel"), stock_item(4500, 1, u"Alu")});
    write_backup("2025_12_31_23_59_59", {stock_item(1200, 7, u"Oak")});
    write_backup("2026_01_02_03_04_05", {stock_item(2500, 2, u"Pine")});
    list_rows({"2024/03/05;14:07:09", "2025/12/31;23:59:59", "2026/01/02;03:04:05"});
    // The list text "2024/03/05;14:07:09" turns into the file name
    // stock1d_2024_03_05_14_07_09.xml: slashes, the semicolon and colons all become underscores.
    EXPECT_EQ(window->backup_path("2024/03/05;14:07:09"),
              working_folder + "backup/stock/stock1d_2024_03_05_14_07_09.xml");

    t_dialog_script script;
    script.answer_window(
        "fInventoryHistory",
        [&](QDialog&) {
            // The show previews row 1 and makes it the current row.
            EXPECT_EQ(window->sgInventoryHistory->current_row(), 1);
            // Three rows: the header row and the two items of the first backup.
            EXPECT_EQ(window->pgPreviewHistory->row_count(), 3);
            EXPECT_EQ(preview(columns.stock.length, 1), "6000");
            EXPECT_EQ(preview(columns.stock.quantity, 1), "3");
            EXPECT_EQ(preview(columns.stock.material, 2), "Alu");
            // The price is shown with the user's decimal separator, so the expected text goes
            // through in_user_format.
            EXPECT_EQ(preview(columns.stock.price, 1), in_user_format("12.5"));
            EXPECT_EQ(preview(columns.stock.priority, 1), "2");
            EXPECT_EQ(preview(columns.stock.label, 2), "rack A");
            EXPECT_EQ(preview(columns.stock.length, 0), "Length");

            click_list_row(2);
            EXPECT_EQ(window->sgInventoryHistory->current_row(), 2);
            // The row count drops to 2, so each preview refills the grid from scratch rather than
            // appending.
            EXPECT_EQ(window->pgPreviewHistory->row_count(), 2);
            EXPECT_EQ(preview(columns.stock.length, 1), "1200");
            EXPECT_EQ(preview(columns.stock.material, 1), "Oak");
            save_png(*window, "inventory_history_en");

            // A backup gone since the list was made leaves the preview as it was.
            ASSERT_TRUE(QFile::remove(working_folder + "backup/stock/stock1d_2026_01_02_03_04_05.xml"));
            click_list_row(3);
            EXPECT_EQ(window->sgInventoryHistory->current_row(), 3);
            EXPECT_EQ(preview(columns.stock.material, 1), "Oak");
            QTest::mouseClick(window->bbRestore, Qt::LeftButton);
        },
        mr_none);
    // show_modal runs the scripted answer while the window is open; clicking Restore ends the show
    // with mr_restore.
    EXPECT_EQ(show_modal(*window), TfInventoryHistory::mr_restore);
    // Two fills: row 1 on show and row 2 on click. The missing backup never reaches the callback.
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(script.steps_left(), 0u);
}

// The first show previews the only readable backup and is cancelled. Later shows with an empty
// list, or with only a truncated backup, must leave that preview untouched.
TEST_F(inventory_history, an_unreadable_backup_or_an_empty_row_previews_nothing) {
    write_backup("2024_03_05_14_07_09", {stock_item(6000, 3, u"Steel")});
    {
        QFile broken(working_folder + "backup/stock/stock1d_2024_03_06_08_00_00.xml");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // Truncated XML, so loading this backup fails.
        broken.write("<data><stock><row><length>12");
    }
    list_rows({"2024/03/05;14:07:09"});
    {
        t_dialog_script script;
        // Answering with a bare result closes the window straight away. The preview checked below
        // shows that the show itself previewed row 1 before closing.
        script.answer_window("fInventoryHistory", mr_cancel);
        EXPECT_EQ(show_modal(*window), mr_cancel);
    }
    EXPECT_EQ(preview(columns.stock.material, 1), "Steel");

    // A show whose list holds no backup keeps the earlier preview; so does a broken backup.
    const struct { QStringList rows; } cases[] = {{{}}, {{"2024/03/06;08:00:00"}}};
    for (const auto& c : cases) {
        list_rows(c.rows);
        t_dialog_script script;
        script.answer_window("fInventoryHistory", [&](QDialog&) {
            // preview_row reports false when the row yields no backup to show.
            EXPECT_FALSE(window->preview_row(1));
            QTest::mouseClick(window->bbRestore, Qt::LeftButton);
        });
        EXPECT_EQ(show_modal(*window), TfInventoryHistory::mr_restore);
        EXPECT_EQ(preview(columns.stock.material, 1), "Steel") << c.rows.join(",").toStdString();
        EXPECT_EQ(preview(columns.stock.length, 0), "Length");
    }
    // Only the first show's backup reached the callback.
    EXPECT_EQ(fills, 1);
}

// Restore, by click or by Return on its button, ends the show with 100. Cancel and Escape end it
// with mr_cancel. The empty list keeps any backup out of the preview.
TEST_F(inventory_history, restore_ends_with_100_and_cancel_or_escape_with_cancel) {
    list_rows({});
    const struct {
        const char* what;
        std::function<void()> act;
        t_modal_result result;
    } cases[] = {
        {"Restore", [&] { QTest::mouseClick(window->bbRestore, Qt::LeftButton); }, 100},
        {"Cancel", [&] { QTest::mouseClick(window->bbCancel, Qt::LeftButton); }, mr_cancel},
        {"Escape", [&] { QTest::keyClick(window.get(), Qt::Key_Escape); }, mr_cancel},
        {"Enter", [&] { QTest::keyClick(window->bbRestore, Qt::Key_Return); }, 100},
    };
    for (const auto& c : cases) {
        t_dialog_script script;
        script.answer_window("fInventoryHistory", [&](QDialog&) { c.act(); });
        EXPECT_EQ(show_modal(*window), c.result) << c.what;
    }
}

// The window is built in English in SetUp, yet each show is expected in the newly set language, so
// the texts are applied on each show. Every button label, the list header and each visible preview
// header must fit its width.
TEST_F(inventory_history, the_texts_follow_the_language_and_fit) {
    write_backup("2024_03_05_14_07_09", {stock_item(6000, 3, u"Stahl"), stock_item(4500, 12, u"Aluminium")});
    // The second stamp has no backup file; only the first row is previewed.
    list_rows({"2024/03/05;14:07:09", "2023/11/20;07:30:00"});
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"German", "Verlauf"}, {"Finnish", "Historia"}};
    for (const auto& c : cases) {
        set_language(c.language);
        t_dialog_script script;
        script.answer_window("fInventoryHistory", [&](QDialog&) {
            EXPECT_EQ(window->windowTitle(), c.title);
            const QFontMetrics metrics(window->bbRestore->font());
            EXPECT_LE(metrics.horizontalAdvance(window->bbRestore->text()), window->bbRestore->width());
            EXPECT_LE(metrics.horizontalAdvance(window->bbCancel->text()), window->bbCancel->width());
            const int header =
                window->sgInventoryHistory->text_width(window->sgInventoryHistory->cell_text(0, 0));
            EXPECT_LE(header, window->sgInventoryHistory->column_width(0)) << c.language;
            const t_grid& preview = *window->pgPreviewHistory;
            for (int col = 0; col < preview.column_count(); ++col)
                if (preview.column_visible(col)) {
                    EXPECT_LE(preview.text_width(preview.cell_text(col, 0)), preview.column_width(col))
                        << c.language << " " << preview.cell_text(col, 0).toStdString();
                }
            save_png(*window,
                     QStringLiteral("inventory_history_%1").arg(QString::fromUtf8(c.language).toLower()));
            QTest::mouseClick(window->bbCancel, Qt::LeftButton);
        });
        EXPECT_EQ(show_modal(*window), mr_cancel);
    }
}
