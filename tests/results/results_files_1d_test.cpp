/*
 * Checks the user-facing save and print flows for 1D results: the results grid as workbook, CSV or
 * bitmap; the cutting patterns as workbook or CSV; and the statistics pages saved or printed. A
 * t_dialog_script queues the user's answers to file dialogs, windows, messages and print dialogs,
 * then records what was shown, so each test plays the user and inspects the dialogs asked for. The
 * fixture's t_file_dialog is shared across calls: a successful save moves its initial_dir to the
 * chosen file's folder. Workbooks are read back through read_workbooks, and PDFs through the
 * poppler command-line tools.
 */
#include "results/results_files_1d.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLocale>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "foundation/atomic_file.h"
#include "platform/dialog_script.h"
#include "platform/file_dialogs.h"
#include "platform/grid.h"
#include "platform/modal_window.h"
#include "platform/print_dialog.h"
#include "platform/text_bridge.h"
#include "results/print_statistics_options_1d_window.h"
#include "settings/print_options.h"
#include "settings/show_info_solution.h"
#include "tests/results/results_files_fixtures.h"
#include "tests/support/png_output.h"
#include "tests/support/qt_printers.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

namespace {

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as "<missing>", which no expected content equals.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE in a void helper aborts only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString run_program(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // Waits at most 30 seconds. Only standard output is returned, so a missing program gives "",
    // and the contains-checks on it fail.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A statistics grid as the results page fills it: one fixed header row, then the rows.
void fill(t_grid& grid, const QList<QStringList>& rows) {
    // The column count comes from the first row, and every row is expected to be the same length.
    // Cells are set as (column, row).
    grid.set_fixed_rows(1);
    grid.set_column_count(static_cast<int>(rows.front().size()));
    grid.set_row_count(static_cast<int>(rows.size()));
    for (int c = 0; c < grid.column_count(); ++c)
        grid.set_column_width(c, 120);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid.set_cell_text(c, r, rows[r][c]);
}

// Matches "Results_SN1D_" or "Statistics_SN1D_", followed by four digits and five "_" plus
// two-digit groups, with nothing after.
const QRegularExpression proposed_name(R"(^(Results|Statistics)_SN1D_\d{4}(_\d{2}){5}$)");

class results_files : public ::testing::Test {
protected:
    void SetUp() override {
        set_language("English");
        // A US locale gives '.' as decimal and ',' as the CSV list separator in the grid export;
        // tests that need a decimal comma switch to German.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("results"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("other"));
        // Every test starts with the dialog proposing the "results" folder.
        dialog.initial_dir = file("results");

        t_solution_fractional_1d* p = add_pattern(
            patterns, mixed(6000), mixed(40), 14, "Steel", "S1",
            {plain_piece(1200, "L", "C"), plain_piece(1200, "L", "C"), plain_piece(800), plain_piece(12.5)},
            mixed(150));
        // Mass 12.5 gives the "12,5" checks under the German locale, and the cost is the table's
        // price.
        p->mass = mixed(12.5);
        p->solution_cost = 80.5;
        add_pattern(patterns, mixed(3000), mixed(40), 2, "Steel", "", {plain_piece(2000)}, mixed(1000));

        // The results grid's start-up layout, every column shown.
        t_column_info* entries[] = {&layout.index,         &layout.image,    &layout.length, &layout.quantity,
                                    &layout.width,         &layout.material, &layout.label,  &layout.waste,
                                    &layout.waste_percent, &layout.price,    &layout.mass,   &layout.area,
                                    &layout.pieces};
        // Each column's index is its position, width 70 and visible, so the table columns appear
        // in grid order.
        for (int i = 0; i < 13; ++i)
            *entries[i] = {i, 70, true};
        // One fixed row and one fixed column, 13 columns, header plus two bars. Only columns 0, 2,
        // 3, 5 and 12 get values below.
        results.set_fixed_rows(1);
        results.set_fixed_columns(1);
        results.set_column_count(13);
        results.set_row_count(3);
        // The grid's fourth caption is "Height", while the patterns table names that column
        // "Width". This tells the grid export apart from the table fallback.
        const QStringList header{"#",     "",        "Length", "Quantity", "Height", "Material", "Label",
                                 "Waste", "Waste %", "Price",  "Mass",     "Area",   "Pieces"};
        for (int c = 0; c < 13; ++c)
            results.set_cell_text(c, 0, header[c]);
        for (int r = 1; r <= 2; ++r) {
            results.set_cell_int(0, r, r);
            results.set_cell_text(2, r, r == 1 ? "6000" : "3000");
            results.set_cell_int(3, r, r == 1 ? 14 : 2);
            results.set_cell_text(5, r, "Steel");
            // An image in the Pieces column; the CSV check expects the image column itself (column
            // 1) to stay empty.
            QPixmap drawing(200, 24);
            drawing.fill(Qt::darkCyan);
            results.set_cell_image(12, r, drawing);
        }

        fill(parts, {{"#", "Length", "Quantity"}, {"1", "1200", "3"}, {"2", "800", "1"}});
        fill(stock, {{"#", "Length", "Quantity"}, {"1", "6000", "14"}});
        fill(garbage, {{"#", "Length", "Quantity"}, {"1", "150", "2"}});
        fill(reused, {{"#", "Length", "Quantity"}, {"1", "1000", "2"}});
        fill(materials, {{"#", "Material", "Total used length"}, {"1", "Steel", "48000"}});
        fill(misc, {{"Parameter", "Value"},
                    {"Total used length", "48000"},
                    {"Disposed waste", "300"},
                    {"Running time", "0.25s"}});
        // The list order is the page order used when saving and printing, whatever order the boxes
        // stand in.
        pages = {{&parts, "Utilized parts"},
                 {&stock, "Utilized bars"},
                 {&garbage, "Disposed waste"},
                 {&reused, "Reused waste"},
                 {&materials, "Statistics for each type of material"},
                 {&misc, "Other statistics"}};
    }
    void TearDown() override {
        // The fault, locale and language are all process-wide and would leak into later tests.
        set_write_fault_for_tests(t_write_fault::none);
        QLocale::setDefault(QLocale::system());
        set_language("English");
    }

    QString file(const QString& name) const { return dir.filePath(name); }

    // The user leaves exactly these boxes ticked and presses OK.
    t_dialog_script::t_window_action tick(std::vector<QCheckBox*> on) {
        // Boxes are clicked only when their state differs from the wanted one, so the result does
        // not depend on what an earlier call left ticked. An empty list unticks all six.
        return [this, on](QDialog&) {
            for (QCheckBox* box :
                 {window.cbUtilizedParts1D, window.cbUtilizedStock1D, window.cbReusedWaste1D,
                  window.cbGarbageWaste1D, window.cbMaterialStatistics1D, window.cbMiscel1D}) {
                const bool wanted = std::find(on.begin(), on.end(), box) != on.end();
                if (box->isChecked() != wanted)
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            }
            QTest::mouseClick(window.bbOK, Qt::LeftButton);
        };
    }

    QTemporaryDir dir;
    t_list_of_bars patterns;
    t_columns_results_1d layout;
    t_show_info_solution_1d display;
    t_grid results, parts, stock, garbage, reused, materials, misc;
    t_statistics_pages_1d pages;
    t_file_dialog dialog;
    // The window and options persist through a test, so each save starts from the choice the
    // previous one left.
    TfPrintStatisticsOptions1D window;
    t_print_statistics_options options;
};

TEST_F(results_files, results_grid_saves_as_workbook_csv_and_bitmap_starting_where_the_last_went) {
    {
        t_dialog_script script;
        // Filter 1 is the workbook; "other/r" without an extension is saved as other/r.xlsx, which
        // is read back at the end.
        script.answer_file(file("other/r"), 1);
        save_results_grid_file(results, patterns, display, layout, dialog, nullptr);
        ASSERT_EQ(script.shown().size(), 1u);
        const t_file_dialog& asked = script.shown()[0].file;
        EXPECT_EQ(asked.kind, t_file_dialog_kind::save);
        EXPECT_EQ(asked.filter, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv|Bitmap (*.bmp)|*.bmp");
        EXPECT_EQ(asked.default_ext, "xlsx");
        EXPECT_TRUE(asked.overwrite_prompt);
        EXPECT_TRUE(proposed_name.match(asked.file_name).hasMatch()) << asked.file_name.toStdString();
        EXPECT_TRUE(asked.file_name.startsWith("Results_"));
        EXPECT_EQ(asked.initial_dir, file("results"));
    }
    {
        t_dialog_script script;
        script.answer_file(file("r.csv"), 2);
        save_results_grid_file(results, patterns, display, layout, dialog, nullptr);
        // The previous save chose a file in "other", so this dialog opens there.
        EXPECT_EQ(script.shown()[0].file.initial_dir, file("other")) << "the folder of the last file";
    }
    {
        t_dialog_script script;
        script.answer_file(file("r.bmp"), 3);
        save_results_grid_file(results, patterns, display, layout, dialog, nullptr);
        // r.csv lies in the temporary directory itself, so that directory is proposed next.
        EXPECT_EQ(script.shown()[0].file.initial_dir, dir.path());
    }
    {
        t_dialog_script script;
        script.cancel_file();
        save_results_grid_file(results, patterns, display, layout, dialog, nullptr);
    }
    EXPECT_EQ(dialog.initial_dir, dir.path()) << "a cancelled dialog moves nothing";

    const QByteArray csv = bytes_of(file("r.csv"));
    // US locale: ',' between cells, BOM first, and the grid's own "Height" caption.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF#,,Length,Quantity,Height,Material")) << csv.toStdString();
    // The image column and the empty width cell write nothing between the commas.
    EXPECT_TRUE(csv.contains("\r\n1,,6000,14,,Steel,")) << csv.toStdString();

    const QImage bitmap(file("r.bmp"), "BMP");
    ASSERT_FALSE(bitmap.isNull());
    // Three rows of at least 20 pixels each.
    EXPECT_GE(bitmap.height(), 3 * 20);
    int width = 0;
    for (int c = 0; c < results.column_count(); ++c)
        width += results.column_width(c);
    EXPECT_GE(bitmap.width(), width) << "every column";

    const QJsonObject book = read_workbooks({file("other/r.xlsx")})[file("other/r.xlsx")].toObject();
    const QJsonObject cells = book["cells"].toObject();
    EXPECT_EQ(cells["A1"].toArray().at(0), "#");
    EXPECT_EQ(cells["M1"].toArray().at(0), "Pieces");
    // The grid holds the text "6000", yet the sheet gets the number 6000.
    EXPECT_EQ(cells["C2"].toArray().at(0), 6000) << "a plain number in a grid cell is a number in the sheet";
    EXPECT_EQ(cells["F3"].toArray().at(0), "Steel");
}

TEST_F(results_files, results_grid_workbook_falls_back_on_the_patterns_table) {
    // Grouping and waste size come from the display settings; labels come from the layout's
    // visible label column.
    display.group_identical_parts_1d = true;
    display.show_waste_size_1d = true;
    t_columns_results_1d no_width = layout;
    no_width.width.visible = false;
    struct t_case {
        const char* name;
        const t_columns_results_1d* layout;
        QJsonObject expected_row_1;
    } cases[] = {
        {"with_width.xlsx", &layout,
         QJsonObject{{"A1", "#"},
                     {"B1", "Length"},
                     {"C1", "Quantity"},
                     {"D1", "Width"},
                     {"E1", "Material"},
                     {"J1", "Pieces"},
                     {"A2", 1},
                     {"D2", "40"},
                     {"J2", "2x(1200 L)+(800)+(12.5)<150>"}}},
        {"without_width.xlsx", &no_width,
         QJsonObject{{"A1", "#"},
                     {"C1", "Quantity"},
                     {"D1", "Material"},
                     {"I1", "Pieces"},
                     {"A2", 1},
                     {"D2", "Steel"},
                     {"I2", "2x(1200 L)+(800)+(12.5)<150>"}}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(c.name);
        // The grid's own workbook is the first write to that name; the table's, the second, succeeds.
        set_write_fault_for_tests(t_write_fault::on_rename, {c.name, 1});
        t_dialog_script script;
        script.answer_file(path, 1);
        save_results_grid_file(results, patterns, display, *c.layout, dialog, nullptr);
        // No error message appears when the fallback succeeds.
        EXPECT_TRUE(script.message_texts().isEmpty());
        const QJsonObject cells = read_workbooks({path})[path].toObject()["cells"].toObject();
        // The expected "Width" caption in D1 shows that this workbook is the patterns table, not
        // the grid. Hiding the width moves Material to D and Pieces to I.
        for (auto it = c.expected_row_1.begin(); it != c.expected_row_1.end(); ++it)
            EXPECT_EQ(cells[it.key()].toArray().at(0), it.value()) << it.key().toStdString();
    }
}

TEST_F(results_files, failed_saves_say_so_and_declined_replacements_write_nothing) {
    write_bytes(file("old.xlsx"), "old workbook");
    write_bytes(file("old.csv"), "old csv");
    write_bytes(file("old.bmp"), "old bitmap");
    // 3000 rows of 100 pixels each give a picture 300,000 pixels high.
    t_grid huge;  // a picture of 300,000 pixels' height is refused
    huge.set_column_count(1);
    huge.set_column_width(0, 1000);
    huge.set_default_row_height(100);
    huge.set_row_count(3000);

    struct t_case {
        const char* name;
        const t_grid* grid;
        QString chosen;
        int32_t filter;
        t_write_fault fault;
        QString message;
    } cases[] = {
        {"workbook and table both fail", &results, file("old.xlsx"), 1, t_write_fault::on_write,
         "Cannot save the file: " + file("old.xlsx")},
        {"csv on a full disk", &results, file("old.csv"), 2, t_write_fault::on_write,
         "Cannot save the file: " + file("old.csv")},
        {"bitmap on a full disk", &results, file("old.bmp"), 3, t_write_fault::on_sync,
         "Cannot save the file: " + file("old.bmp")},
        {"bitmap too large", &huge, file("old.bmp"), 3, t_write_fault::none,
         "Cannot save the file: " + file("old.bmp")},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fault hits every write to a name matching "old.", so in the first case both the grid
        // workbook and its table fallback fail.
        set_write_fault_for_tests(c.fault, {"old."});
        t_dialog_script script;
        script.answer_file(c.chosen, c.filter).answer_message(mr_ok, c.message);
        save_results_grid_file(*c.grid, patterns, display, layout, dialog, nullptr);
        set_write_fault_for_tests(t_write_fault::none);
        // Each failure gives exactly one error message naming the full path, even when two writes
        // failed.
        EXPECT_EQ(script.message_texts(), QStringList{c.message});
        EXPECT_EQ(script.shown().back().message_kind, t_message_kind::error);
    }
    // After all four failures, each old file still holds its old bytes.
    EXPECT_EQ(bytes_of(file("old.xlsx")), "old workbook");
    EXPECT_EQ(bytes_of(file("old.csv")), "old csv");
    EXPECT_EQ(bytes_of(file("old.bmp")), "old bitmap");

    // The user chose "old.xls", which the workbook would write as the existing "old.xlsx", and
    // declines to replace that: no workbook, no table under the other name, no message.
    {
        t_dialog_script script;
        script.answer_file(file("old.xls"), 1).answer_message(mr_no);
        save_results_grid_file(results, patterns, display, layout, dialog, nullptr);
        // The two things shown are the file dialog and the confirmation for old.xlsx, and
        // answering no ends the save.
        ASSERT_EQ(script.shown().size(), 2u);
        EXPECT_EQ(script.shown()[1].message_kind, t_message_kind::confirmation);
        EXPECT_TRUE(script.shown()[1].text.contains(file("old.xlsx")));
    }
    {
        write_bytes(file("stats.xlsx"), "old statistics");
        t_dialog_script script;
        script.answer_file(file("stats.xls"), 1)
            .answer_window("fPrintStatisticsOptions1D", tick({window.cbMiscel1D}))
            .answer_message(mr_no);
        save_statistics_file(window, options, pages, dialog, nullptr);
        // File dialog, pages window and confirmation: the statistics ask for the pages before
        // checking the target.
        EXPECT_EQ(script.shown().size(), 3u);
    }
    EXPECT_FALSE(QFile::exists(file("old.xls")));
    EXPECT_FALSE(QFile::exists(file("stats.xls")));
    EXPECT_EQ(bytes_of(file("old.xlsx")), "old workbook");
    EXPECT_EQ(bytes_of(file("stats.xlsx")), "old statistics");
}

TEST_F(results_files, cutting_patterns_save_as_workbook_or_csv_with_the_users_decimal_separator) {
    // A German locale gives ',' as decimal and ';' between cells in the CSV.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const t_columns_pieces_1d columns = first_start_layout();
    {
        t_dialog_script script;
        // Filter 2 is CSV; the file lands at other/patterns.csv.
        script.answer_file(file("other/patterns"), 2);  // the dialog adds ".csv"
        save_cutting_patterns_file(patterns, columns, dialog, nullptr);
        const t_file_dialog& asked = script.shown()[0].file;
        EXPECT_EQ(asked.filter, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
        EXPECT_EQ(asked.default_ext, "xlsx");
        EXPECT_TRUE(proposed_name.match(asked.file_name).hasMatch());
        EXPECT_EQ(asked.initial_dir, file("results"));
    }
    {
        t_dialog_script script;
        script.answer_file(file("patterns.xlsx"), 1);
        save_cutting_patterns_file(patterns, columns, dialog, nullptr);
        // The first save went to "other", so the second dialog opens there.
        EXPECT_EQ(script.shown()[0].file.initial_dir, file("other"));
    }
    const QByteArray csv = bytes_of(file("other/patterns.csv"));
    EXPECT_TRUE(
        csv.startsWith("\xEF\xBB\xBF"
                       "Bar;1;Quantity;14\r\nLength;Width;Material;Label;Priority;Mass;Area\r\n"
                       "6000;40;Steel;S1;0;12,5;0;\r\n"))
        << csv.toStdString();
    // The 12.5 piece's line: its end positions equal its length, and each value uses the decimal
    // comma.
    EXPECT_TRUE(csv.contains("\r\n12,5;0;0;12,5;12,5;90;90;;;\r\n")) << csv.toStdString();
    const QJsonObject cells =
        read_workbooks({file("patterns.xlsx")})[file("patterns.xlsx")].toObject()["cells"].toObject();
    EXPECT_EQ(cells["A1"].toArray().at(0), "Bar");
    // The workbook's mass cell also carries the locale's decimal comma, as text.
    EXPECT_EQ(cells["F3"].toArray().at(0), "12,5");

    write_bytes(file("old.csv"), "old csv");
    set_write_fault_for_tests(t_write_fault::on_write, {"old.csv"});
    t_dialog_script script;
    script.answer_file(file("old.csv"), 2).answer_message(mr_ok, "Cannot save the file: " + file("old.csv"));
    save_cutting_patterns_file(patterns, columns, dialog, nullptr);
    // The failed CSV write shows its message and leaves the old content in place.
    EXPECT_EQ(bytes_of(file("old.csv")), "old csv");
}

// Pages 1 and 3 (utilized parts, disposed waste): each caption above its page's header row, one
// empty row between the pages and two at the end.
TEST_F(results_files, statistics_stack_the_chosen_pages_in_page_order) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        t_dialog_script script;
        script.answer_file(file("other/stats"), 2)
            .answer_window("fPrintStatisticsOptions1D",
                           tick({window.cbUtilizedParts1D, window.cbGarbageWaste1D}));
        // The file dialog comes first; the pages window opens only after a file was chosen.
        save_statistics_file(window, options, pages, dialog, nullptr);
        ASSERT_EQ(script.shown().size(), 2u);
        EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::file) << "the file first, then the pages";
        EXPECT_TRUE(script.shown()[0].file.file_name.startsWith("Statistics_SN1D_"));
        EXPECT_EQ(script.shown()[0].file.filter, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
        EXPECT_EQ(script.shown()[1].text, "fPrintStatisticsOptions1D");
    }
    // Each caption and each empty row is padded to the page's three columns, giving "Utilized
    // parts;;" and ";;". One empty row separates the pages, and two end the file.
    EXPECT_EQ(bytes_of(file("other/stats.csv")),
              "\xEF\xBB\xBF"
              "Utilized parts;;\r\n"
              "#;Length;Quantity\r\n"
              "1;1200;3\r\n"
              "2;800;1\r\n"
              ";;\r\n"
              "Disposed waste;;\r\n"
              "#;Length;Quantity\r\n"
              "1;150;2\r\n"
              ";;\r\n"
              ";;\r\n");
    // The ticked boxes are stored in options for the next call.
    EXPECT_TRUE(options.utilized_parts && options.garbage_waste);
    EXPECT_FALSE(options.utilized_stock || options.reused_waste || options.materials || options.finals);

    // All six as a workbook, read back.
    {
        t_dialog_script script;
        script.answer_file(file("stats.xlsx"), 1)
            .answer_window("fPrintStatisticsOptions1D",
                           tick({window.cbUtilizedParts1D, window.cbUtilizedStock1D, window.cbReusedWaste1D,
                                 window.cbGarbageWaste1D, window.cbMaterialStatistics1D, window.cbMiscel1D}));
        save_statistics_file(window, options, pages, dialog, nullptr);
        EXPECT_EQ(script.shown().size(), 2u);
    }
    const QJsonObject cells =
        read_workbooks({file("stats.xlsx")})[file("stats.xlsx")].toObject()["cells"].toObject();
    // Pages stack with one empty row between them: parts in rows 1–4, stock in rows 6–8, disposed
    // waste in rows 10–12, reused waste in rows 14–16, materials in rows 18–20, and other
    // statistics in rows 22–26. Numbers such as 1200 and 150 become number cells.
    const std::pair<const char*, QJsonValue> expected[] = {{"A1", "Utilized parts"},
                                                           {"B2", "Length"},
                                                           {"B3", 1200},
                                                           {"A6", "Utilized bars"},
                                                           {"A10", "Disposed waste"},
                                                           {"B12", 150},
                                                           {"A14", "Reused waste"},
                                                           {"A18", "Statistics for each type of material"},
                                                           {"B20", "Steel"},
                                                           {"A22", "Other statistics"},
                                                           {"A26", "Running time"}};
    for (const auto& [cell, value] : expected)
        EXPECT_EQ(cells[cell].toArray().at(0), value) << cell;

    // Cancelled: nothing written, the choice as it was. No page: nothing written, all six off.
    const t_print_statistics_options before = options;
    {
        t_dialog_script script;
        script.answer_file(file("cancelled.csv"), 2)
            .answer_window("fPrintStatisticsOptions1D",
                           [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        save_statistics_file(window, options, pages, dialog, nullptr);
    }
    // Escape in the pages window keeps the previous choice, all six on, and writes nothing.
    EXPECT_TRUE(options.utilized_parts && options.utilized_stock && options.finals);
    EXPECT_EQ(options.reused_waste, before.reused_waste);
    {
        t_dialog_script script;
        script.answer_file(file("none.csv"), 2).answer_window("fPrintStatisticsOptions1D", tick({}));
        save_statistics_file(window, options, pages, dialog, nullptr);
    }
    // Unticking every box is saved as the choice, but no file is written.
    EXPECT_FALSE(options.utilized_parts || options.utilized_stock || options.garbage_waste ||
                 options.reused_waste || options.materials || options.finals);
    EXPECT_FALSE(QFile::exists(file("cancelled.csv")));
    EXPECT_FALSE(QFile::exists(file("none.csv")));

    write_bytes(file("old.xlsx"), "old workbook");
    // The rename that replaces old.xlsx fails, so the new content never takes its place.
    set_write_fault_for_tests(t_write_fault::on_rename, {"old.xlsx"});
    {
        t_dialog_script script;
        script.answer_file(file("old.xlsx"), 1)
            .answer_window("fPrintStatisticsOptions1D", tick({window.cbMiscel1D}))
            .answer_message(mr_ok, "Cannot save the file: " + file("old.xlsx"));
        save_statistics_file(window, options, pages, dialog, nullptr);
        // One error message, and old.xlsx keeps its content.
        EXPECT_EQ(script.message_texts().size(), 1);
    }
    EXPECT_EQ(bytes_of(file("old.xlsx")), "old workbook");
}

TEST_F(results_files, statistics_print_as_one_job_under_their_captions) {
    t_print_dialog print_dialog;
    const QString title = "Sarnel 1D - statistics";
    {
        t_dialog_script script;
        script.answer_window("fPrintStatisticsOptions1D", tick({window.cbMiscel1D}))
            .answer_print_to_pdf(file("one.pdf"));
        // The pages window comes before the print dialog, so a cancel there never reaches the
        // printer.
        print_statistics_pages(window, options, pages, print_dialog, title, nullptr);
        EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::window) << "the pages first, then the printer";
        EXPECT_EQ(script.shown()[1].kind, t_dialog_kind::print);
    }
    EXPECT_TRUE(print_dialog.offer_print_to_file && print_dialog.offer_selection);
    EXPECT_FALSE(print_dialog.offer_page_numbers);
    // Print to file, selection and page count are all fixed to a single page: range "selection",
    // pages 1 to 1.
    EXPECT_EQ(print_dialog.range, t_print_range::selection);
    EXPECT_EQ(print_dialog.min_page, 1);
    EXPECT_EQ(print_dialog.max_page, 1);
    const QString one = run_program("pdftotext", {file("one.pdf"), "-"});
    EXPECT_TRUE(one.contains("Running time")) << one.toStdString();
    // With one page chosen, its caption is left out.
    EXPECT_FALSE(one.contains("Other statistics")) << "one page prints without its caption";

    {
        t_dialog_script script;
        script
            .answer_window("fPrintStatisticsOptions1D",
                           tick({window.cbUtilizedParts1D, window.cbGarbageWaste1D, window.cbMiscel1D}))
            .answer_print_to_pdf(file("three.pdf"));
        print_statistics_pages(window, options, pages, print_dialog, title, nullptr);
    }
    const QString three = run_program("pdftotext", {"-layout", file("three.pdf"), "-"});
    qsizetype at = -1;
    // Each text is searched for after the previous one's position, so any out-of-order page fails
    // the check.
    for (const char* text : {"Utilized parts", "1200", "Disposed waste", "150", "Other statistics",
                             "Parameter", "Running time"}) {
        const qsizetype next = three.indexOf(text, at + 1);
        EXPECT_GT(next, at) << text << " out of order in\n" << three.toStdString();
        at = next;
    }
    EXPECT_TRUE(run_program("pdfinfo", {file("three.pdf")})
                    .contains(QRegularExpression("Title: +Sarnel 1D - statistics")));
    // All three pages fit on one printed sheet, and the PDF title is the given title.
    EXPECT_TRUE(run_program("pdfinfo", {file("three.pdf")}).contains(QRegularExpression("Pages: +1\\b")));
    // A 60 dpi PNG of the page is written to the test image folder.
    run_program("pdftoppm", {"-png", "-r", "60", "-singlefile", "-f", "1", "-l", "1", file("three.pdf"),
                             png_folder() + "/statistics_printed_page_1"});
    EXPECT_TRUE(QFile::exists(png_folder() + "/statistics_printed_page_1.png"));

    // Cancelled at the pages or at the printer: nothing printed.
    for (bool at_printer : {false, true}) {
        t_dialog_script script;
        if (at_printer)
            script.answer_window("fPrintStatisticsOptions1D", tick({window.cbMiscel1D})).cancel_print();
        else
            script.answer_window("fPrintStatisticsOptions1D", tick({}));
        print_statistics_pages(window, options, pages, print_dialog, title, nullptr);
        // steps_left 0 shows that every queued answer was used: the pages window alone, or the
        // pages window and then the cancelled printer.
        EXPECT_EQ(script.steps_left(), 0u);
    }
}

TEST_F(results_files, options_window_boxes_set_their_own_pages) {
    EXPECT_EQ(window.objectName(), "fPrintStatisticsOptions1D");
    // The boxes stand in the tabs' order; each must reach its own flag.
    using t_flag = bool t_print_statistics_options::*;
    const std::pair<QCheckBox*, t_flag> boxes[] = {
        {window.cbUtilizedParts1D, &t_print_statistics_options::utilized_parts},
        {window.cbUtilizedStock1D, &t_print_statistics_options::utilized_stock},
        {window.cbReusedWaste1D, &t_print_statistics_options::reused_waste},
        {window.cbGarbageWaste1D, &t_print_statistics_options::garbage_waste},
        {window.cbMaterialStatistics1D, &t_print_statistics_options::materials},
        {window.cbMiscel1D, &t_print_statistics_options::finals},
    };
    for (const auto& [box, flag] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        t_print_statistics_options o;
        // The default options have every page on, so only this box should show unticked.
        o.*flag = false;  // set_options must show exactly this one off
        window.set_options(o);
        for (const auto& [other, other_flag] : boxes)
            EXPECT_EQ(other->isChecked(), other != box);
        t_print_statistics_options all_on;
        t_print_statistics_options back = all_on;
        // get_options must clear the flag that was set true just before, driven only by the
        // unticked box.
        back.*flag = true;
        window.set_options(all_on);
        box->setChecked(false);
        window.get_options(back);
        for (const auto& [other, other_flag] : boxes)
            EXPECT_EQ(back.*other_flag, other != box);
        // title is not one of the six page flags, so get_options must leave it unchanged.
        EXPECT_FALSE(back.title) << "the other flags are left alone";
    }

    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        t_dialog_script script;
        script.answer_window("fPrintStatisticsOptions1D", [&](QDialog&) {
            // The title joins the localized "Save" and "Print" with " / " in every language.
            EXPECT_EQ(window.windowTitle(), utf8_to_qstring(txt_save) + " / " + utf8_to_qstring(txt_print));
            if (std::string(language) == "English") {
                EXPECT_EQ(window.windowTitle(), "Save / Print");
            }
            EXPECT_EQ(window.cbMiscel1D->text(), utf8_to_qstring(txt_other_statistics));
            EXPECT_EQ(window.cbMaterialStatistics1D->text(), utf8_to_qstring(txt_statistics_per_material));
            for (QCheckBox* box :
                 {window.cbUtilizedParts1D, window.cbMaterialStatistics1D, window.cbMiscel1D})
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_GE(window.height(), window.pButtons->geometry().bottom());
            save_png(window, QStringLiteral("print_statistics_options_") + language);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        // Escape closes the modal window with mr_cancel.
        EXPECT_EQ(show_modal(window), mr_cancel);
    }
}

}  // namespace
