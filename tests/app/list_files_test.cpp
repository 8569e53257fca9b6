// The parts and stock list files, the stock's backups and the reading of a backup's name.

#include "app/list_files.h"

#include "model/parts.h"
#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/text_bridge.h"
#include "settings/column_sets.h"
#include "tests/app/user_folders.h"
#include "tests/support/user_format.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The first sheet's cells as openpyxl reads them, row by row, each as its text.
QList<QStringList> read_back_xlsx(const QString& path) {
    QProcess p;
    // The script reads the workbook path from sys.argv[1] and prints one JSON array of rows. An
    // empty cell becomes "" so later cells keep their column, and every other value goes through
    // Python's str().
    p.start(
        "/usr/bin/python3",
        {"-c",
         "import json, sys, openpyxl\n"
         "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
         "print(json.dumps([['' if c.value is None else str(c.value) for c in r] for r in ws.iter_rows()]))",
         path});
    QList<QStringList> rows;
    // This waits at most 30 seconds. A hang or a non-zero exit records a non-fatal failure with
    // the script's stderr and returns no rows, so the caller's row-count check is what stops the
    // case.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl: " << p.readAllStandardError().toStdString();
        return rows;
    }
    // Output that is not a JSON array gives an empty QJsonArray here, so bad output also yields no
    // rows. Each cell is already a string because the script converted it.
    for (const auto& row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const auto& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

class list_files : public user_folders_test {
protected:
    // Makes one steel bar per given length, in order, setting only the whole part. For example,
    // stock_of({6000, 4000}) gives two bars, which is the count of 2 checked after the first save
    // below.
    static t_stock_fractional_or_true_shape_array stock_of(std::initializer_list<int> lengths) {
        t_stock_fractional_or_true_shape_array stock;
        for (int length : lengths) {
            auto& bar = stock.items.emplace_back();
            bar.length.whole = length;
            bar.material = "steel";
        }
        return stock;
    }
    // Makes a single 1200 steel part, the value the round-trip checks read back.
    static t_parts_fractional_or_true_shape_array one_part() {
        t_parts_fractional_or_true_shape_array parts;
        auto& part = parts.items.emplace_back();
        part.length.whole = 1200;
        part.material = "steel";
        return parts;
    }
    static QStringList files_in(const QString& folder) {
        // QDir::Hidden makes dot-files count as files, and only regular files are listed, not
        // folders. A folder that does not exist gives an empty list.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }
};

}  // namespace

// Saving is accepted only when the last suffix is "xml" in any letter case. "d.xml.csv" ends in
// ".csv", and "xml" has no suffix at all. A refused name makes neither saver write a file.
TEST_F(list_files, lists_are_written_under_an_xml_name_in_any_case_and_nothing_else) {
    const struct {
        const char* name;
        bool written;
    } cases[] = {{"a.xml", true},  {"B.XML", true},      {"c.Xml", true},
                 {"c.txt", false}, {"d.xml.csv", false}, {"xml", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString parts_path = path(QStringLiteral("parts_") + c.name);
        const QString stock_path = path(QStringLiteral("stock_") + c.name);
        t_parts_fractional_or_true_shape_array parts = one_part();
        // The two savers take their arguments in opposite orders: the parts saver takes the path
        // first, the stock saver takes the list first.
        EXPECT_EQ(save_parts_list_file(parts_path, parts), c.written);
        EXPECT_EQ(save_stock_list_file(stock_of({6000}), stock_path), c.written);
        EXPECT_EQ(QFileInfo::exists(parts_path), c.written);
        EXPECT_EQ(QFileInfo::exists(stock_path), c.written);
        // A refused name left no file behind, so there is nothing to read back.
        if (!c.written) continue;
        t_parts_fractional_or_true_shape_array parts_back;
        t_stock_fractional_or_true_shape_array stock_back;
        ASSERT_TRUE(parts_back.load_file(parts_path.toStdString()));
        ASSERT_TRUE(stock_back.load_file(stock_path.toStdString()));
        ASSERT_EQ(parts_back.count(), 1);
        EXPECT_EQ(parts_back.items[0].length.whole, 1200);
        ASSERT_EQ(stock_back.count(), 1);
        EXPECT_EQ(stock_back.items[0].length.whole, 6000);
    }
}

TEST_F(list_files, a_stock_save_first_writes_a_backup_named_by_the_moment_equal_to_the_stock_file) {
    const QString work = path("work/");  // the backup folder is made on the way
    const QString stock_file = work + "stock1d.xml";
    // The backup name keeps whole seconds only. The window is therefore widened by a second on
    // each side, and the lower bound's milliseconds are dropped at the check below.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(backup_and_save_stock_list(stock_of({6000, 4000}), work, stock_file));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    // Backups go to the "backup/stock" folder under the working folder, not next to the stock
    // file.
    const QStringList backups = files_in(work + "backup/stock");
    ASSERT_EQ(backups.size(), 1);
    // The prefix is the stock file's base name, followed by six underscore-separated fields: a
    // four-digit year, then two digits each for month, day, hour, minute and second.
    const QRegularExpression form(
        QStringLiteral("^stock1d_\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.xml$"));
    EXPECT_TRUE(form.match(backups[0]).hasMatch()) << backups[0].toStdString();
    // The first 8 characters are "stock1d_" and the next 19 are the stamp. For example,
    // "stock1d_2026_01_02_03_04_05.xml" yields "2026_01_02_03_04_05".
    const QDateTime stamp =
        QDateTime::fromString(backups[0].mid(8, 19), QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
    EXPECT_TRUE(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after)
        << backups[0].toStdString();
    // The backup holds the same bytes as the stock file written after it, so it is a copy of the
    // new list rather than the one it replaces.
    EXPECT_EQ(read(work + "backup/stock/" + backups[0]), read(stock_file));

    t_stock_fractional_or_true_shape_array back;
    ASSERT_TRUE(back.load_file(stock_file.toStdString()));
    EXPECT_EQ(back.count(), 2);

    // A working folder given without its final "/" is the same folder.
    ASSERT_TRUE(backup_and_save_stock_list(stock_of({5000}), path("work"), stock_file));
    // A second save within the same second can produce the same backup name, so only "at least
    // one" is certain.
    EXPECT_GE(files_in(work + "backup/stock").size(), 1);
    // If the missing "/" were not supplied, the backup folder would come out as "workbackup".
    EXPECT_TRUE(files_in(path("workbackup")).isEmpty());
}

TEST_F(list_files, a_failed_backup_leaves_the_stock_file_as_it_was) {
    const QString work = path("work/");
    const QString stock_file = work + "stock1d.xml";
    // The plain saver is used here instead of the backup path, so the folder is made first.
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(save_stock_list_file(stock_of({6000}), stock_file));
    const QByteArray old = read(stock_file);

    // Every write whose path contains "backup" fails. The stock file must still be untouched,
    // which shows the backup is written before the stock file.
    set_write_fault_for_tests(t_write_fault::on_write, {"backup"});
    EXPECT_FALSE(backup_and_save_stock_list(stock_of({1000, 2000}), work, stock_file));
    EXPECT_EQ(read(stock_file), old);
    // The failed backup leaves no partial file in the backup folder.
    EXPECT_TRUE(files_in(work + "backup/stock").isEmpty());

    // A backup folder that cannot be made fails the same way.
    set_write_fault_for_tests(t_write_fault::none);
    // A regular file sits where the folder other/backup would go, so the backup folder cannot be
    // created. The stock file itself stays under work/.
    write(path("other/backup"), "a file where the folder belongs");
    EXPECT_FALSE(backup_and_save_stock_list(stock_of({1000, 2000}), path("other/"), stock_file));
    EXPECT_EQ(read(stock_file), old);

    // A failed stock write after a good backup is a failure too.
    set_write_fault_for_tests(t_write_fault::on_rename, {"stock1d.xml"});
    EXPECT_FALSE(backup_and_save_stock_list(stock_of({1000, 2000}), work, stock_file));
    EXPECT_EQ(read(stock_file), old);
    // The two earlier failures left no backup, and this one keeps the backup it made even though
    // the stock write failed.
    EXPECT_EQ(files_in(work + "backup/stock").size(), 1);
}

TEST(backup_file_name, names_read_as_backups_or_not) {
    const struct {
        const char* name;
        bool ok;
        const char* prefix;
        // The fields are int32_t, so a year of eleven digits cannot fit and that name is refused.
        int32_t fields[6];
    } cases[] = {
        {"stock1d_2024_01_31_12_05_09.xml", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"stock1d_2024_01_31_12_05_09.XML", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"old_stock1d_2023_12_01_00_00_00.xml", true, "old_stock1d", {2023, 12, 1, 0, 0, 0}},
        {"stock1d_2024_01_31_12_05_09 .xml", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"_2024_01_31_12_05_09.xml", true, "", {2024, 1, 31, 12, 5, 9}},
        {"stock1d_2024_01_31_12_05_09", true, "stock1d", {2024, 1, 31, 12, 5, 9}},
        {"stock1d.xml", false, "stock1d.xml", {}},
        {"stock1d_2024_01_31_12_05.xml", false, "stock1d_2024_01_31_12_05.xml", {}},
        {"", false, "", {}},
        {"stock1d_2024_01_31_12_05_xx.xml", false, nullptr, {}},
        {"stock1d_2026_01_02_03_04_05 (copy).xml", false, nullptr, {}},
        {"stock1d_99999999999_01_31_12_05_09.xml", false, nullptr, {}},
        {"stock1d_2024_01_31_12__09.xml", false, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_backup_file_name parsed;
        EXPECT_EQ(parse_backup_file_name(QString::fromUtf8(c.name), parsed), c.ok);
        // A null prefix means the case does not pin down what the parser leaves in prefix when it
        // refuses the name.
        if (c.prefix) {
            EXPECT_EQ(parsed.prefix, QString::fromUtf8(c.prefix));
        }
        // The six fields are only compared when the name was accepted.
        if (!c.ok) continue;
        const int32_t got[] = {parsed.year, parsed.month,  parsed.day,
                               parsed.hour, parsed.minute, parsed.second};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], c.fields[i]) << "field " << i;
    }
}

TEST_F(list_files, the_history_lists_only_backups_that_name_their_own_file_oldest_first) {
    const QString work = path("work/");
    const QString folder = work + "backup/stock/";
    // When the backup folder does not exist yet, the listing is empty rather than an error.
    EXPECT_TRUE(list_stock_backups(work).isEmpty()) << "no backup folder yet";
    for (const char* name :
         {"stock1d_2026_01_02_03_04_05.xml", "stock1d_2025_12_31_23_59_59.xml",
          "stock1d_2026_01_02_03_04_05 (copy).xml", "notes.txt", ".stock1d_2024_02_03_04_05_06.xml",
          "stock1d_2026_1_2_3_4_5.xml", "stock1d_2024_05_06_07_08_09.XML",
          "old_stock1d_2024_05_06_07_08_09.xml", "stock1d_2024_13_40_25_61_61.xml.bak"})
        write(folder + name, "<data/>");
    // A folder named exactly like a backup is skipped, because only files count as backups.
    ASSERT_TRUE(QDir().mkpath(folder + "stock1d_2023_01_01_00_00_00.xml"));  // a folder is not a backup

    // Only names with this file's own prefix, zero-padded fields and a lower-case ".xml" are
    // listed. The one-digit, ".XML", "(copy)", ".bak", other-prefix and dot-prefixed names are all
    // left out. Rows have the form yyyy/MM/dd;HH:mm:ss and are sorted oldest first.
    EXPECT_EQ(list_stock_backups(work), QStringList({"2025/12/31;23:59:59", "2026/01/02;03:04:05"}));
    // A hidden file named as a backup is one; its row would name another file, so it is not listed.
    write(folder + "stock1d_2024_02_03_04_05_06.xml", "<data/>");
    // The 2024 stamp is now the oldest, so it comes first even when the working folder is given
    // without its "/".
    EXPECT_EQ(list_stock_backups(path("work")).first(), "2024/02/03;04:05:06");

    // backup_list_text pads month to second to two digits but leaves the year as it is, and it
    // does no calendar check. For example, year 999 with day 0 gives "999/10/00;00:00:00".
    const struct {
        t_backup_file_name name;
        const char* text;
    } texts[] = {{{"stock1d", 2026, 1, 2, 3, 4, 5}, "2026/01/02;03:04:05"},
                 {{"stock1d", 2024, 12, 31, 23, 59, 59}, "2024/12/31;23:59:59"},
                 {{"stock1d", 999, 10, 0, 0, 0, 0}, "999/10/00;00:00:00"}};
    for (const auto& c : texts) {
        EXPECT_EQ(backup_list_text(c.name), c.text);
        // The row maps back to a file name by turning each '/', ';' and ':' into '_'. For example,
        // "2026/01/02;03:04:05" becomes "stock1d_2026_01_02_03_04_05.xml".
        EXPECT_EQ(backup_file_name_of(c.text),
                  QStringLiteral("stock1d_%1.xml")
                      .arg(QString(c.text).replace('/', '_').replace(';', '_').replace(':', '_')));
    }
}

TEST_F(list_files, restoring_a_backup_copies_it_over_the_stock_file_and_nothing_else) {
    const QString work = path("work/");
    const QString stock_file = work + "stock1d.xml";
    ASSERT_TRUE(QDir().mkpath(work + "backup/stock"));
    ASSERT_TRUE(save_stock_list_file(stock_of({1000, 2000}), stock_file));
    const QByteArray current = read(stock_file);
    ASSERT_TRUE(
        save_stock_list_file(stock_of({6000}), work + "backup/stock/stock1d_2025_12_31_23_59_59.xml"));
    ASSERT_TRUE(save_stock_list_file(stock_of({4500, 3000, 1}),
                                     work + "backup/stock/stock1d_2026_01_02_03_04_05.xml"));

    // Nothing to restore, a backup gone, a failing write: the stock file stays as it is.
    EXPECT_FALSE(restore_stock_backup(work, "", stock_file));
    // This is a well-formed row whose backup file does not exist.
    EXPECT_FALSE(restore_stock_backup(work, "2020/01/01;00:00:00", stock_file));
    // The backup's name does not contain "stock1d.xml", so only the write to the stock file fails.
    set_write_fault_for_tests(t_write_fault::on_rename, {"stock1d.xml"});
    EXPECT_FALSE(restore_stock_backup(work, "2026/01/02;03:04:05", stock_file));
    set_write_fault_for_tests(t_write_fault::none);
    // After all three refusals the stock file keeps its original bytes.
    EXPECT_EQ(read(stock_file), current);

    ASSERT_TRUE(restore_stock_backup(work, "2026/01/02;03:04:05", stock_file));
    EXPECT_EQ(read(stock_file), read(work + "backup/stock/stock1d_2026_01_02_03_04_05.xml"));
    // The count stays at 2 because restoring does not back up the stock file it replaces, unlike
    // backup_and_save_stock_list.
    EXPECT_EQ(files_in(work + "backup/stock").size(), 2) << "a restore writes no backup";
}

TEST_F(list_files, the_import_headers_come_from_the_remembered_kinds_and_go_back_to_them) {
    // The captions are translated, so the expected names assume English.
    set_language("English");
    // Entry 0 is the empty caption, meaning no field. The parts kinds run from 1 to 8 and the
    // stock kinds from 1 to 7.
    EXPECT_EQ(import_field_names(t_list_kind::parts),
              QStringList({"", "Length", "Quantity", "Height", "Material", "Label", "Angle 1", "Angle 2",
                           "Customer"}));
    EXPECT_EQ(import_field_names(t_list_kind::stock),
              QStringList({"", "Length", "Quantity", "Height", "Material", "Label", "Price", "Priority"}));

    t_grid grid;
    grid.set_fixed_rows(1);
    grid.set_column_count(6);
    grid.set_row_count(2);
    // This stale header in column 5 must be overwritten with an empty header, not kept.
    grid.set_cell_text(5, 0, "left from an earlier import");
    // Kinds past the list (9 for parts, 8 for stock), -1 and entries past the grid give empty headers.
    set_import_headers(grid, t_list_kind::parts, {0, 2, 9, 1, 8, -1, 4, 4});
    EXPECT_EQ(grid.cell_text(0, 0), "#");
    const char* parts_headers[] = {"#", "Quantity", "", "Length", "Customer", ""};
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(grid.cell_text(col, 0), parts_headers[col]) << col;
    // Stock kind numbers are not positions in import_field_names' list. Kind 5 shows "Price", kind
    // 6 "Label" and kind 7 "Priority", even though the list has Label fifth and Price sixth.
    set_import_headers(grid, t_list_kind::stock, {0, 5, 7, 8, 6});
    const char* stock_headers[] = {"#", "Price", "Priority", "", "Label", ""};
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(grid.cell_text(col, 0), stock_headers[col]) << col;

    // Headers back to kinds; a name that is not a field, the other list's field or a different
    // case is none, and the later of two equal headers holds the field in the map.
    const struct {
        t_list_kind kind;
        QStringList headers;
        std::vector<int32_t> order;
    } cases[] = {
        {t_list_kind::parts,
         {"#", "Quantity", "Length", "Customer", "Price", "length"},
         {0, 2, 1, 8, -1, -1}},
        {t_list_kind::parts, {"#", "Angle 1", "Angle 2", "Label", "Height", "Material"}, {0, 6, 7, 5, 3, 4}},
        {t_list_kind::stock,
         {"#", "Price", "Priority", "Label", "Customer", "Angle 1"},
         {0, 5, 7, 6, -1, -1}},
        {t_list_kind::stock, {"#", "Length", "", "Height", "Material", "Length"}, {0, 1, -1, 3, 4, 1}},
    };
    for (const auto& c : cases) {
        for (int col = 0; col < 6; ++col)
            grid.set_cell_text(col, 0, c.headers[col]);
        // Column 0's "#" reads as kind 0. Names compare case-sensitively, so "length" is -1. An
        // empty header is -1. In the last case, the same header twice gives the same kind twice:
        // {0, 1, -1, 3, 4, 1}.
        EXPECT_EQ(read_import_headers(grid, c.kind), c.order) << c.headers.join(",").toStdString();
    }

    t_columns_parts parts_map;
    parts_map.grain.index = 3;
    // Entry i puts column i into the field of kind order[i]. Kind 2 appears at columns 1 and 5, so
    // the later one wins. Every field whose kind is absent is reset to -1, including grain, which
    // was preset to 3.
    import_map_from_order({0, 2, 1, 8, -1, 2}, parts_map);
    EXPECT_EQ(parts_map.index.index, 0);
    EXPECT_EQ(parts_map.length.index, 1 + 1);
    EXPECT_EQ(parts_map.quantity.index, 5) << "the later column";
    EXPECT_EQ(parts_map.customer.index, 3);
    for (const t_column_info* none : {&parts_map.width, &parts_map.material, &parts_map.label, &parts_map.a1,
                                      &parts_map.a2, &parts_map.grain})
        EXPECT_EQ(none->index, -1);

    t_columns_stock stock_map;
    // This preset angle index must be cleared, because no stock kind maps to an angle field.
    stock_map.a1.index = 4;
    // Trace: kind 5 at column 1 goes to price, 7 at column 2 to priority, 6 at column 3 to label,
    // and 1 at column 4 to length. Quantity, kind 2, is absent.
    import_map_from_order({0, 5, 7, 6, 1}, stock_map);
    EXPECT_EQ(stock_map.price.index, 1);
    EXPECT_EQ(stock_map.priority.index, 2);
    EXPECT_EQ(stock_map.label.index, 3);
    EXPECT_EQ(stock_map.length.index, 4);
    EXPECT_EQ(stock_map.a1.index, -1) << "stock has no angle columns";
    EXPECT_EQ(stock_map.quantity.index, -1);

    // Under another language the names are that language's.
    set_language("German");
    // The caption comes from the translated text slot, so it follows the current language.
    EXPECT_EQ(import_kind_caption(t_list_kind::parts, 1), utf8_to_qstring(txt_length));
    EXPECT_NE(import_kind_caption(t_list_kind::parts, 1), "Length");
    set_language("English");
}

TEST_F(list_files, an_export_writes_csv_or_a_workbook_by_the_name_and_reports_what_it_cannot_write) {
    set_language("English");
    t_grid grid;
    grid.set_fixed_rows(1);
    grid.set_column_count(3);
    grid.set_row_count(3);
    // The last row holds a fraction and a text containing both a comma and a semicolon, to test
    // quoting.
    const char* cells[3][3] = {
        {"#", "Length", "Material"}, {"1", "1200", "Steel"}, {"2", "12 1/2", "Oak, red; dark"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            grid.set_cell_text(col, row, cells[row][col]);

    {
        t_dialog_script script;
        // The ".CSV" suffix in capitals still selects CSV.
        ASSERT_TRUE(export_list_grid(grid, path("p.CSV")));
        const QByteArray csv = read(path("p.CSV"));
        // The file starts with the UTF-8 byte order mark. Rows end in CRLF, and each "|" stands
        // for the user's list separator, as in_user_csv writes it.
        EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF" + in_user_csv("#|Length|Material\r\n1|1200|Steel\r\n").toUtf8()))
            << csv.toStdString();
        EXPECT_TRUE(csv.contains("\"Oak, red; dark\"")) << "quoted whichever separator the user has";
        // A successful export shows no dialog at all.
        EXPECT_TRUE(script.shown().empty());
    }
    {
        // ".xls" is written as ".xlsx"; the workbook reads back as the grid.
        t_dialog_script script;
        ASSERT_TRUE(export_list_grid(grid, path("p.xls")));
        EXPECT_FALSE(QFileInfo::exists(path("p.xls")));
        // rows[row].value(col) yields an empty string for a short row instead of reading past its
        // end.
        const QList<QStringList> rows = read_back_xlsx(path("p.xlsx"));
        ASSERT_EQ(rows.size(), 3);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(rows[row].value(col), cells[row][col]) << row << "," << col;
        EXPECT_TRUE(script.shown().empty());
    }
    {
        // The name would replace the workbook just written: No writes nothing and says nothing.
        const QByteArray before = read(path("p.xlsx"));
        // This change makes any write differ from the saved workbook, so an unchanged file proves
        // that nothing was written.
        grid.set_cell_text(2, 1, "changed");
        t_dialog_script script;
        script.answer_message(mr_no);
        // "p.xls" maps to the existing "p.xlsx", so the overwrite question is asked. Answering No
        // returns false.
        EXPECT_FALSE(export_list_grid(grid, path("p.xls")));
        EXPECT_EQ(read(path("p.xlsx")), before);
        // The one dialog is the overwrite question; no error message follows it.
        EXPECT_EQ(script.shown().size(), 1u);
    }
    {
        // A file that cannot be written says so with its path, the old file whole.
        const QByteArray before = read(path("p.CSV"));
        // No names are given, so every write fails.
        set_write_fault_for_tests(t_write_fault::on_write);
        t_dialog_script script;
        script.answer_message(mr_ok, "Cannot save the file: " + path("p.CSV"));
        EXPECT_FALSE(export_list_grid(grid, path("p.CSV")));
        // The message names the path that was being written, here the ".xlsx" name itself.
        script.answer_message(mr_ok, "Cannot save the file: " + path("q.xlsx"));
        EXPECT_FALSE(export_list_grid(grid, path("q.xlsx")));
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(read(path("p.CSV")), before);
        // A failed workbook write leaves no file at the new name.
        EXPECT_FALSE(QFileInfo::exists(path("q.xlsx")));
    }
}
