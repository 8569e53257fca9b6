// Opening parts and stock lists: the program's own files, and tables through the import window,
// which the dialog script plays.

#include "app/list_files.h"

#include "model/parts.h"
#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/text_bridge.h"
#include "settings/columns_settings.h"
#include "settings/grid_column_layouts.h"
#include "tests/app/user_folders.h"
#include "tests/platform/hand_made_workbook.h"
#include "tests/support/run_program.h"
#include "tests/support/user_format.h"
#include "texts/languages.h"
#include "windows/import_data_window.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

class list_import : public user_folders_test {
protected:
    // The language is set to English so that the captions compare as English text.
    // init_grid_columns gives columns its first import orders.
    void SetUp() override {
        user_folders_test::SetUp();
        set_language("English");
        init_grid_columns(columns);
    }

    // The user picks field names for the header cells (empty: no field), then presses OK.
    t_dialog_script::t_window_action choose(const QStringList& headers) {
        // headers is captured by value, so the action outlives this call. It records what the
        // window showed before making any edit. Header i goes into column i + 1 because column 0
        // is "#". Columns beyond the given headers keep their headers, so choose({}) only presses
        // OK.
        return [this, headers](QDialog&) {
            seen_items.clear();
            for (int i = 0; i < window.cbColumnsName.count(); ++i)
                seen_items << window.cbColumnsName.itemText(i);
            seen_headers.clear();
            for (int col = 0; col < window.pgData.column_count(); ++col)
                seen_headers << window.pgData.cell_text(col, 0);
            for (int i = 0; i < headers.size(); ++i)
                window.pgData.user_edit_cell(i + 1, 0, headers[i], true);
            QTest::mouseClick(&window.bbOk, Qt::LeftButton);
        };
    }

    t_columns_settings columns;
    // The window and the settings are reused across imports, so each import sees the order the
    // previous one saved.
    Tf_import_data_window window;
    QStringList seen_items;
    QStringList seen_headers;
};

t_parts_fractional_or_true_shape_array one_part(int32_t length) {
    t_parts_fractional_or_true_shape_array parts;
    // The length is set through fractional_double; no other field is set.
    parts.items.emplace_back().length = fractional_double(length);
    return parts;
}

}  // namespace

TEST_F(list_import, a_csv_table_becomes_parts_through_the_columns_the_user_names) {
    // As the user's spreadsheet writes it: fields apart by the user's list separator.
    write(path("order.csv"), in_user_csv("3|1200|ACME\n2|850 1/2|Smith & Co\n||nobody\n").toUtf8());
    t_parts_fractional_or_true_shape_array parts;
    {
        t_dialog_script script;
        // The window is matched by its object name "f_import_data_window".
        script.answer_window("f_import_data_window", choose({"Quantity", "Length", "Customer"}));
        ASSERT_TRUE(open_parts_list_file(parts, path("order.csv"), window, columns));
        ASSERT_EQ(script.shown().size(), 1u);
        // The title holds the file's name only, not its full path.
        EXPECT_EQ(script.shown()[0].title, "Import the data - order.csv");
    }
    EXPECT_EQ(seen_items, QStringList({"", "Length", "Quantity", "Height", "Material", "Label", "Angle 1",
                                       "Angle 2", "Customer"}));
    // The file has three data columns, so the header row shows "#" and the settings' first three
    // kinds.
    EXPECT_EQ(seen_headers, QStringList({"#", "Length", "Quantity", "Height"}))
        << "the settings' first order";
    EXPECT_TRUE(window.parts_mode);
    // The chosen headers are saved as kinds: Quantity is 2, Length is 1 and Customer is 8.
    EXPECT_EQ(columns.import_parts_order, std::vector<int32_t>({0, 2, 1, 8}));
    ASSERT_EQ(parts.count(), 2) << "a row without a length is not a part";
    EXPECT_EQ(parts.items[0].quantity, 3u);
    EXPECT_EQ(parts.items[0].length.whole, 1200);
    EXPECT_EQ(to_qstring(parts.items[0].customer), "ACME");
    // "850 1/2" keeps 850 as its whole part.
    EXPECT_EQ(parts.items[1].length.whole, 850);
    EXPECT_EQ(to_qstring(parts.items[1].customer), "Smith & Co");
    // Without an angle column, the angle defaults to 90.
    EXPECT_EQ(parts.items[1].angle_1, 90.0);

    // The next import opens with the columns as chosen; the user keeps them.
    write(path("order2.csv"), in_user_csv("5|700|Lee\n").toUtf8());
    {
        t_dialog_script script;
        script.answer_window("f_import_data_window", choose({}));
        ASSERT_TRUE(open_parts_list_file(parts, path("order2.csv"), window, columns));
    }
    EXPECT_EQ(seen_headers, QStringList({"#", "Quantity", "Length", "Customer"}));
    // A successful import replaces the list, so two parts become one.
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(parts.items[0].quantity, 5u);

    // No length column: "Error", the list unchanged, the choices kept for the next import.
    {
        t_dialog_script script;
        script.answer_window("f_import_data_window", choose({"Quantity", "", "Customer"}));
        script.answer_message(mr_ok, "Error");
        EXPECT_FALSE(open_parts_list_file(parts, path("order.csv"), window, columns));
        EXPECT_EQ(script.message_texts(), QStringList({"Error"}));
    }
    // The order is saved even though this import failed: -1 now sits in Length's place.
    EXPECT_EQ(columns.import_parts_order, std::vector<int32_t>({0, 2, -1, 8}));
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(parts.items[0].quantity, 5u);

    // Cancel leaves everything.
    {
        t_dialog_script script;
        script.answer_window("f_import_data_window",
                             [this](QDialog&) { QTest::mouseClick(&window.bbCancel, Qt::LeftButton); });
        EXPECT_FALSE(open_parts_list_file(parts, path("order.csv"), window, columns));
    }
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(columns.import_parts_order, std::vector<int32_t>({0, 2, -1, 8}));
}

TEST_F(list_import, a_workbook_becomes_stock_with_square_ends) {
    // A workbook made as the program's own export makes one.
    t_grid sheet;
    sheet.set_fixed_rows(1);
    sheet.set_column_count(5);
    sheet.set_row_count(3);
    const char* cells[3][5] = {
        {"#", "a", "b", "c", "d"}, {"1", "6000", "4", "Steel", "12.5"}, {"2", "4500", "", "Alu", "3"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            sheet.set_cell_text(col, row, in_user_format(cells[row][col]));  // as the grids show numbers
    // The file is written by the program's own exporter.
    ASSERT_EQ(export_grid_to_excel(sheet, path("stock.xlsx")), excel_ok);
    // An independent reader finds the numbers as numbers.
    const QString read = run_program(
        "/usr/bin/python3", {SARNEL_SOURCE_DIR "/tests/platform/data/read_xlsx.py", path("stock.xlsx")});
    // The reader's JSON keys cells by A1 reference, each with a value and a type. E2 is the price
    // cell of the first data row.
    const QJsonObject read_cells = QJsonDocument::fromJson(read.toUtf8()).object()["cells"].toObject();
    EXPECT_EQ(read_cells["E2"].toObject()["value"].toDouble(), 12.5) << read.toStdString();
    EXPECT_EQ(read_cells["E2"].toObject()["type"].toString(), "float");
    EXPECT_EQ(read_cells["B2"].toObject()["value"].toInt(), 6000);

    t_stock_fractional_or_true_shape_array stock;
    t_dialog_script script;
    // The sheet's rows from row 1 on are the table, its header row among them: unchecked, left out.
    script.answer_window("f_import_data_window", [this](QDialog&) {
        seen_items.clear();
        for (int i = 0; i < window.cbColumnsName.count(); ++i)
            seen_items << window.cbColumnsName.itemText(i);
        EXPECT_FALSE(window.parts_mode);
        // Column 1 holds the sheet's "#" column, so its empty header gives -1 in the saved order,
        // while Price is saved as kind 5.
        for (const auto& [col, header] :
             {std::pair{1, ""}, {2, "Length"}, {3, "Quantity"}, {4, "Material"}, {5, "Price"}})
            window.pgData.user_edit_cell(col, 0, header, true);
        // Grid row 1 is the sheet's header row; unchecking it keeps "a", "b" and so on from being
        // read as a bar.
        window.pgData.set_cell_checked(0, 1, false);
        QTest::mouseClick(&window.bbOk, Qt::LeftButton);
    });
    ASSERT_TRUE(open_stock_list_file(stock, path("stock.xlsx"), window, columns));
    EXPECT_EQ(seen_items,
              QStringList({"", "Length", "Quantity", "Height", "Material", "Label", "Price", "Priority"}));
    EXPECT_EQ(columns.import_stock_order, std::vector<int32_t>({0, -1, 1, 2, 4, 5}));
    ASSERT_EQ(stock.count(), 2);
    EXPECT_EQ(stock.items[0].length.whole, 6000);
    EXPECT_EQ(stock.items[0].quantity, 4u);
    EXPECT_EQ(to_qstring(stock.items[0].material), "Steel");
    EXPECT_EQ(stock.items[0].price, 12.5);
    EXPECT_EQ(stock.items[1].quantity, 1u) << "an empty quantity is one bar";
    for (const auto& item : stock.items) {
        EXPECT_EQ(item.angle_1, 90.0);
        EXPECT_EQ(item.angle_2, 90.0);
        // Every imported bar has square ends, both angles 90, and use_it set to 1.
        EXPECT_EQ(item.use_it, 1);
    }
}

// A workshop's list saved as Excel 97 whose lengths are computed by formulas becomes parts of those
// lengths; a count computed as an error is no number, and the import window's check says so,
// where it had come in as a count of 1.
TEST_F(list_import, formula_results_of_an_xls_list_become_parts_and_an_error_count_is_refused) {
    const QString list =
        SARNEL_SOURCE_DIR "/tests/platform/data/other_writers/libreoffice_excel97_workshop_list.xls";
    t_parts_fractional_or_true_shape_array parts;
    t_dialog_script script;
    script.answer_window("f_import_data_window", [this](QDialog&) {
        // The grid's row and column 1 are the sheet's first: its columns C (Count) and D (Total).
        for (int col = 1; col < window.pgData.column_count(); ++col)
            window.pgData.user_edit_cell(col, 0, col == 3 ? "Quantity" : col == 4 ? "Length" : "", true);
        window.pgData.set_cell_checked(0, 1, false);
        // The first OK finds the #DIV/0! count: the window stays open, and the current row moves
        // to the first bad row, 4.
        QTest::mouseClick(&window.bbOk, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.pgData.current_row(), 4);
        // The rows of #DIV/0! left out.
        window.pgData.set_cell_checked(0, 4, false);
        window.pgData.set_cell_checked(0, 6, false);
        // With rows 4 and 6 unchecked, the second OK passes the check and closes the window.
        QTest::mouseClick(&window.bbOk, Qt::LeftButton);
    });
    // Only the first OK raises this message, so it is answered once.
    script.answer_message(mr_ok, "Invalid number [#DIV/0!]");
    ASSERT_TRUE(open_parts_list_file(parts, list, window, columns));
    EXPECT_EQ(script.message_texts(), QStringList{"Invalid number [#DIV/0!]"});
    ASSERT_EQ(parts.count(), 3);
    const double lengths[3] = {10000, 2401, 1920.75};
    const uint32_t quantities[3] = {4, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(parts.items[i].length.whole, lengths[i]) << i;
        EXPECT_EQ(parts.items[i].quantity, quantities[i]) << i;
    }
}

// Texts the program's own XML files cannot hold (a zero, half a surrogate pair, other controls)
// come in from a workbook as U+FFFD, so the parts list saves and loads back whole.
TEST_F(list_import, a_workbook_with_characters_xml_cannot_hold_saves_and_loads_back_whole) {
    // Cell texts use the _xHHHH_ escape of the workbook format. A zero, a lone high surrogate,
    // control 1 and U+FFFE each arrive as U+FFFD. C1 refers to the single shared string, index 0.
    write_zip(
        path("odd.xlsx").toStdString(),
        hand_made("<sheetData><row r=\"1\"><c r=\"A1\"><v>1500</v></c><c r=\"B1\"><v>2</v></c>"
                  "<c r=\"C1\" t=\"s\"><v>0</v></c><c r=\"D1\" t=\"inlineStr\"><is><t>_xD800_x</t></is></c>"
                  "<c r=\"E1\" t=\"str\"><v>c_x0001_d_xFFFE_</v></c></row></sheetData>",
                  "<si><t>a_x0000_b</t></si>"));
    t_parts_fractional_or_true_shape_array parts;
    {
        t_dialog_script script;
        script.answer_window("f_import_data_window",
                             choose({"Length", "Quantity", "Customer", "Label", "Material"}));
        ASSERT_TRUE(open_parts_list_file(parts, path("odd.xlsx"), window, columns));
    }
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(to_qstring(parts.items[0].customer), "a\uFFFDb");
    EXPECT_EQ(to_qstring(parts.items[0].label), "\uFFFDx");
    EXPECT_EQ(to_qstring(parts.items[0].material), "c\uFFFDd\uFFFD");

    ASSERT_TRUE(save_parts_list_file(path("odd.xml"), parts));
    t_parts_fractional_or_true_shape_array back;
    t_dialog_script script;
    // An ".xml" name loads directly, with neither the import window nor a message.
    ASSERT_TRUE(open_parts_list_file(back, path("odd.xml"), window, columns));
    EXPECT_TRUE(script.shown().empty());
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.items[0].length.whole, 1500);
    EXPECT_EQ(back.items[0].quantity, 2u);
    EXPECT_TRUE(back.items[0].customer.equals(parts.items[0].customer));
    EXPECT_TRUE(back.items[0].label.equals(parts.items[0].label));
    EXPECT_TRUE(back.items[0].material.equals(parts.items[0].material));
}

namespace {

// A workbook cut short, as a failed copy leaves one.
void write_first_half(const QString& whole, const QString& half) {
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    QFile out(half);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The first half of the bytes is written, rounded down; for example, 1001 bytes keeps 500.
    out.write(bytes.left(bytes.size() / 2));
}

}  // namespace

TEST_F(list_import, files_that_are_no_list_change_nothing) {
    write(path("garbage.xlsx"), "this is no workbook");
    write(path("garbage.xls"), "nor is this");
    write(path("notes.txt"), "6000,4\n");
    t_grid sheet;
    sheet.set_column_count(2);
    sheet.set_row_count(40);
    for (int row = 0; row < 40; ++row)
        sheet.set_cell_text(1, row, "6000");
    ASSERT_EQ(export_grid_to_excel(sheet, path("whole.xlsx")), excel_ok);
    write_first_half(path("whole.xlsx"), path("truncated.xlsx"));
    // The .xls file is written by Python's xlwt, which the program does not use.
    QProcess xlwt;
    xlwt.start("/usr/bin/python3", {"-c",
                                    "import sys, xlwt\n"
                                    "book = xlwt.Workbook(); sheet = book.add_sheet('S')\n"
                                    "for r in range(40): sheet.write(r, 0, 6000)\n"
                                    "book.save(sys.argv[1])",
                                    path("whole.xls")});
    // If xlwt cannot run, this stops the case with its stderr.
    ASSERT_TRUE(xlwt.waitForFinished(30000) && xlwt.exitCode() == 0)
        << xlwt.readAllStandardError().toStdString();
    write_first_half(path("whole.xls"), path("truncated.xls"));
    const t_parts_fractional_or_true_shape_array kept = one_part(777);
    const struct {
        const char* name;
        QStringList messages;
    } cases[] = {
        // After the path, the reader's reason.
        {"garbage.xlsx", {"Error: " + path("garbage.xlsx") + ": not a workbook"}},
        {"garbage.xls", {"Error: " + path("garbage.xls") + ": not a workbook"}},
        {"truncated.xlsx", {"Error: " + path("truncated.xlsx") + ": not a readable ZIP file"}},
        {"truncated.xls",
         {"Error: " + path("truncated.xls") + ": the XLS file is damaged (its sector table)"}},
        {"notes.txt", {}},    // not a list name: refused, silently
        {"missing.csv", {}},  // a CSV file that cannot be opened says nothing
        {"missing.xml", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The parts list and stock list are filled with known items, so any change a refused open
        // made would show in the checks below.
        t_parts_fractional_or_true_shape_array parts = one_part(777);
        t_stock_fractional_or_true_shape_array stock;
        stock.items.emplace_back().length = fractional_double(5000);
        t_dialog_script script;
        // The messages are answered again for the stock open, since each open shows them once.
        for (const auto& message : c.messages)
            script.answer_message(mr_ok, message);
        EXPECT_FALSE(open_parts_list_file(parts, path(c.name), window, columns));
        EXPECT_EQ(script.message_texts(), c.messages);
        for (const auto& message : c.messages)
            script.answer_message(mr_ok, message);
        EXPECT_FALSE(open_stock_list_file(stock, path(c.name), window, columns));
        ASSERT_EQ(parts.count(), 1);
        EXPECT_EQ(parts.items[0].length.whole, 777);
        ASSERT_EQ(stock.count(), 1);
        EXPECT_EQ(stock.items[0].length.whole, 5000);
    }

    // The program's own lists, in any letter case of ".xml".
    t_parts_fractional_or_true_shape_array saved = one_part(1500);
    // The upper-case ".XML" is accepted both when saving and when opening.
    ASSERT_TRUE(save_parts_list_file(path("list.XML"), saved));
    t_parts_fractional_or_true_shape_array parts;
    t_dialog_script script;
    ASSERT_TRUE(open_parts_list_file(parts, path("list.XML"), window, columns));
    ASSERT_EQ(parts.count(), 1);
    EXPECT_EQ(parts.items[0].length.whole, 1500);
    EXPECT_TRUE(script.shown().empty());
}
