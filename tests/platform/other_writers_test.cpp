// Workbooks written by other spreadsheet programs and libraries (data/other_writers/: by
// write_files.sh there with LibreOffice and Gnumeric, by write_library_files.sh with WriteExcel,
// the spreadsheet gem, JExcelApi, Apache POI, xlwt and openpyxl; and four files of other writers)
// read every cell as an independent reader reads it, and a file beyond libfreexl says why it
// cannot be read.

#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include "tests/platform/independent_reader.h"
#include "tests/platform/spreadsheet_test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString data = QStringLiteral(SARNEL_TEST_DATA_DIR "/");
const QString written_by_others = data + "other_writers/";

// The files of the folder with texts longer than libfreexl reads.
const QStringList beyond_libfreexl = {"libreoffice_excel97_long_text.xls", "gnumeric_excel97_long_text.xls",
                                      "gnumeric_excel95_long_text.xls"};

// Every workbook of the folder the program reads, and the files of other writers beside them.
QStringList sound_workbooks() {
    QStringList paths;
    for (const QString& name :
         QDir(written_by_others).entryList({"*.xls", "*.xlsx"}, QDir::Files, QDir::Name))
        if (!beyond_libfreexl.contains(name)) paths << written_by_others + name;
    for (const char* name :
         {"xls_formulas_cached_values_writer_a.xls", "xls_formula_and_error_cell_writer_b.xls",
          "xls_rich_text_cell_rstring.xls", "xls_dual_stream_non_latin_texts.xls"})
        paths << data + name;
    return paths;
}

// What the reader child's parsing makes of the file in the test's own process, where the
// sanitizers watch it: empty when it reads, else why not.
std::string read_here(const QString& path) {
    t_wire_writer out([](const char*, size_t) { return true; });
    const t_file_result read = read_workbook_cells(path.toStdString(), out);
    return read ? std::string() : read.reason;
}

using other_writers = workbook_import_fixture;

}  // namespace

// The formulas' results of each kind (numbers, texts, booleans, errors, empty texts, of shared and
// array formulas too, and of formulas a copying library writes under an older version's code),
// error values, rich texts, dates and times, and the Greek, Cyrillic, Japanese and Arabic texts of
// Excel 97 streams, Excel 95 streams, files of both and XLSX; the styled blank cells, hidden rows,
// merged cells, comments, links, page setups and empty sheets around them; a text of 9,600
// characters that the table of texts continues in the record after its own. The number formats of
// Excel 95 streams tell dates, times and numbers apart as their characters say: libfreexl, which
// reads a format past its record, had taken a time of day for a date, and a list's lengths in a
// format of decimals for dates.
TEST_F(other_writers, every_cell_reads_as_an_independent_reader_reads_it) {
    const QStringList paths = sound_workbooks();
    ASSERT_GE(paths.size(), 23);
    const std::vector<t_independent_read> expected = read_independently(paths);
    ASSERT_EQ(expected.size(), static_cast<size_t>(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        ASSERT_TRUE(expected[i].read) << expected[i].why.toStdString();
        ASSERT_GT(expected[i].cells.count({0, 0}), 0u) << "the range begins at the first cell";
        t_sheet_texts sheet;
        const t_sheet_read_result read = read_first_sheet(paths[i], sheet);
        ASSERT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(cells_read_otherwise(sheet, expected[i], paths[i].endsWith(".xlsx")), QStringList());
        EXPECT_EQ(read_here(paths[i]), "");
    }
}

// What a workshop sees of them in the grid: a formula's text, number, boolean (1 or 0, as
// libfreexl gives a boolean cell) and date, an error value, plain or computed, as its text, which
// the import's check of a number refuses; the rich text, and the Excel 97 stream's texts of a file
// that holds an Excel 5 stream too.
TEST_F(other_writers, formula_results_error_values_and_texts_come_in_as_a_spreadsheet_shows_them) {
    const char* const excel97_texts =
        "23918237|624008174|s1_3 e\u0301 plain アルミ\n2|950654436|s2_3 plain Ω≈ç√∫\n3|-1158.931279|s3_3 "
        "Ω≈ç√∫\n"
        "688600379|8|s4_3 قضيب\n5|6022.5253|s5_3 naïve café Länge Профиль";
    const struct {
        const char* file;
        const char* rows;  // data_rows of the grid: the sheet's rows and columns
    } cases[] = {
        {"xls_formulas_cached_values_writer_a.xls", "1|#DIV/0!|TRUE\n0|#N/A|0"},
        {"xls_formula_and_error_cell_writer_b.xls", "1|#DIV/0!|TRUE\n0|#N/A|0"},
        {"xls_rich_text_cell_rstring.xls", excel97_texts},
        {"xls_dual_stream_non_latin_texts.xls", excel97_texts},
        {"other_writers/gnumeric_excel97_error_values.xls",
         "Part|Length|Count\nA|#N/A|2\nB|100|#DIV/0!\nC|#VALUE!|#REF!\nD|#NAME?|#NUM!\nE|#NULL!|1\nF|0|3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(import_grid_from_excel(*grid, data + c.file), excel_ok);
        EXPECT_EQ(data_rows(*grid), in_user_format(c.rows));
    }
    // The grid's rows and columns from 1 are the sheet's.
    ASSERT_EQ(import_grid_from_excel(*grid, written_by_others + "gnumeric_excel97_and_95_workshop_list.xls"),
              excel_ok);
    const QStringList row = {"Träger Ω-Profil",
                             "2500",
                             "4",
                             "10000",
                             "Stahl S235",
                             "1",
                             "plain bold and Kursiv Ü",
                             "2024-03-15",
                             "5000",
                             in_user_format("10281.5"),
                             "P-2"};
    for (int column = 0; column < row.size(); ++column)
        EXPECT_EQ(grid->cell_text(column + 1, 2), row[column]) << column;
    EXPECT_EQ(grid->cell_text(5, 3), "") << "an empty text";
    EXPECT_EQ(grid->cell_text(8, 3), "2024-02-01") << "a date computed";
    EXPECT_EQ(grid->cell_text(3, 4), "#DIV/0!") << "a count computed";
}

// A sound file that libfreexl cannot read, as the other writers write it, says why: a text of more
// characters than libfreexl reads, in the table of texts of Excel 97, and in a text cell of Excel
// 95 whose characters go on in the records after it (which had been called damaged).
TEST_F(other_writers, a_file_beyond_libfreexl_says_why_it_cannot_be_read) {
    for (const QString& name : beyond_libfreexl) {
        SCOPED_TRACE(name.toStdString());
        std::string reason;
        EXPECT_EQ(import_grid_from_excel(*grid, written_by_others + name, &reason), excel_unreadable);
        EXPECT_EQ(reason, "not a readable XLS file (libfreexl does not read a text of 11999 characters)");
        expect_grid_untouched();
        EXPECT_EQ(read_here(written_by_others + name), reason);
    }
}

// Gnumeric writes a formula's long text of wide characters across records as the format does
// not: each record full to its last byte, a character cut in two between them, and no flags at
// the head of a CONTINUE record; in one way of its writing, a flags byte among the characters
// where it takes a record to begin, and as many of the text's last bytes left out. xlrd refuses
// the file; LibreOffice opens it (its reading, converted to XLSX and read by openpyxl, is
// data/xls_gnumeric_long_formula_text_by_libreoffice.json). It calculates the formulas anew,
// where the reader takes the results the file stores: of the texts of 5,000 and 9,000 wide
// characters, all but the last character cut by the bytes left out, and of the one of 12,000
// characters the 8,221 Gnumeric stores. The file had been refused as damaged ("a formula's text
// longer than its record says").
TEST_F(other_writers, gnumerics_long_formula_texts_read_as_libreoffice_shows_them) {
    QFile shown(data + "xls_gnumeric_long_formula_text_by_libreoffice.json");
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    t_independent_read expected;
    for (const QJsonValue& cell :
         QJsonDocument::fromJson(shown.readAll()).object().value("cells").toArray()) {
        const QJsonArray c = cell.toArray();
        expected.cells[{c[0].toInt(), c[1].toInt()}] = {c[2].toString(), c[3]};
    }
    ASSERT_EQ(expected.cells.size(), 48u);
    const struct {
        int row;
        int characters;  // stored
    } cut[] = {{12, 4999}, {13, 8999}, {14, 8221}};
    for (const auto& c : cut) {
        auto& [kind, value] = expected.cells.at({c.row, 1});
        ASSERT_GT(value.toString().size(), c.characters);
        value = value.toString().left(c.characters);
    }
    const QString path = data + "xls_gnumeric_long_formula_text_without_flags_byte.xls";
    t_sheet_texts sheet;
    const t_sheet_read_result read = read_first_sheet(path, sheet);
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(cells_read_otherwise(sheet, expected, false), QStringList());
    EXPECT_EQ(read_here(path), "");
}
