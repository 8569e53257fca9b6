// Workbooks into a grid: XLSX made by libxlsxwriter, openpyxl and by hand, XLS made by xlwt.

#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Column 0 numbers the rows 1, 2, 3 ... as whole numbers.
void expect_row_numbers(const t_grid& grid) {
    // Row 0 is the fixed header row, so data rows start at 1. Alternative 2 of the cell variant is
    // the int64_t that std::get reads below.
    for (int row = 1; row < grid.row_count(); ++row) {
        // ASSERT stops the helper before std::get, which would throw on another alternative.
        ASSERT_EQ(grid.cell(0, row).index(), 2u) << row;
        EXPECT_EQ(std::get<int64_t>(grid.cell(0, row)), row);
    }
}

using excel_import = workbook_import_fixture;

TEST_F(excel_import, the_used_range_fills_the_grid_and_a_second_import_leaves_nothing_of_the_first) {
    // The used range is B3:D5, which is three rows by three columns. With one fixed row and one
    // fixed column, that gives the 4 by 4 grid checked below.
    write_xlsx_by_openpyxl(file("b3.xlsx"),
                           QJsonObject{{"B3", "B3"}, {"C3", 2.5}, {"D3", "D3"}, {"B4", "B4"}, {"D5", "D5"}});
    ASSERT_EQ(import_grid_from_excel(*grid, file("b3.xlsx")), excel_ok);
    EXPECT_EQ(grid->row_count(), 4);
    EXPECT_EQ(grid->column_count(), 4);
    EXPECT_EQ(grid->fixed_rows(), 1);
    EXPECT_EQ(grid->fixed_columns(), 1);
    EXPECT_EQ(grid->cell_text(1, 0), "Header") << "fixed rows are left alone";
    // In data_rows, '|' separates a row's cells and '\n' separates rows, as the expected texts
    // show. C4, D4, B5 and C5 lie in the range without values.
    EXPECT_EQ(data_rows(*grid), in_user_format("B3|2.5|D3\nB4||\n||D5"));
    expect_row_numbers(*grid);
    // Column 2, row 2 is C4. Its alternative 1 differs from the whole number at alternative 2 that
    // column 0 holds.
    EXPECT_EQ(grid->cell(2, 2).index(), 1u) << "an empty cell of the range holds empty text";
    // A workbook with macros reads the same; what a file is, its bytes tell, not its name.
    ASSERT_TRUE(QFile::copy(file("b3.xlsx"), file("b3.xlsm")));
    // The copy is an XLSX under an .xls name.
    ASSERT_TRUE(QFile::copy(file("b3.xlsx"), file("b3.xls")));
    for (const char* name : {"b3.xlsm", "b3.xls"}) {
        // Each copy goes into a fresh grid so it is compared against the first import's result.
        t_grid again;
        ASSERT_EQ(import_grid_from_excel(again, file(name)), excel_ok) << name;
        EXPECT_EQ(data_rows(again), data_rows(*grid)) << name;
    }

    write_xlsx_by_libxlsxwriter(file("a1.xlsx"),
                                [](lxw_worksheet* s) { worksheet_write_string(s, 0, 0, "x", nullptr); });
    // The same grid is imported into again. A 2 by 2 result holding only "x" shows that nothing of
    // the 4 by 4 grid remains.
    ASSERT_EQ(import_grid_from_excel(*grid, file("a1.xlsx")), excel_ok);
    EXPECT_EQ(grid->row_count(), 2);
    EXPECT_EQ(grid->column_count(), 2);
    EXPECT_EQ(data_rows(*grid), "x");

    // An empty sheet is one empty cell, as the used range of an empty sheet is.
    write_xlsx_by_libxlsxwriter(file("empty.xlsx"), [](lxw_worksheet*) {});
    ASSERT_EQ(import_grid_from_excel(*grid, file("empty.xlsx")), excel_ok);
    EXPECT_EQ(grid->row_count(), 2);
    EXPECT_EQ(grid->column_count(), 2);
    // The one data cell holds empty text rather than no alternative.
    EXPECT_EQ(grid->cell(1, 1).index(), 1u);
    EXPECT_EQ(grid->cell_text(1, 1), "");
    expect_row_numbers(*grid);
}

// Cells formatted but empty above and left of the values start the range there, as the file's
// dimension says.
TEST_F(excel_import, formatted_empty_cells_move_the_start_of_the_range) {
    {
        // libxlsxwriter keeps a blank cell only when it has a format.
        const t_c_locale_scope c_numbers;
        // A blank cell needs a format made from the workbook, so the book is built here and not
        // through write_xlsx_by_libxlsxwriter.
        lxw_workbook* book = workbook_new(file("formatted.xlsx").toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        // A1 is blank but bold, so it starts the range, although the first value is in C3.
        worksheet_write_blank(sheet, 0, 0, bold);
        worksheet_write_string(sheet, 2, 2, "C3", nullptr);
        worksheet_write_string(sheet, 3, 3, "D4", nullptr);
        // Closing the workbook writes the file. The assert makes sure it exists before it is
        // imported.
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }
    ASSERT_EQ(import_grid_from_excel(*grid, file("formatted.xlsx")), excel_ok);
    // The range is A1:D4, which gives four rows of four cells. Only C3 and D4 hold text.
    EXPECT_EQ(data_rows(*grid), "|||\n|||\n||C3|\n|||D4");
}

// One value, written both as XLSX and as XLS, with the texts the grid should show for it.
struct t_value_case {
    const char* what;
    // Writes the value into column 0 of the given row.
    std::function<void(lxw_worksheet*, lxw_row_t)> write_xlsx;
    QJsonObject xls;  // row and column are added
    // The text in the C locale.
    const char* text;
    // The text under a German default locale, with its decimal comma, as "12,5" shows.
    const char* text_in_german;
    const char* text_of_xls;  // where libfreexl reads it otherwise
};

const std::vector<t_value_case>& value_cases() {
    // 0.1 + 0.2 is not exactly 0.3 as a double. Its expected "0.3" shows that the text keeps 15
    // significant digits and drops the last one.
    static const std::vector<t_value_case> cases = {
        {"string",
         [](lxw_worksheet* s, lxw_row_t r) { worksheet_write_string(s, r, 0, "Stahl ä", nullptr); },
         {{"kind", "text"}, {"value", "Stahl ä"}},
         "Stahl ä",
         "Stahl ä",
         "Stahl ä"},
        {"rich text",
         [](lxw_worksheet* s, lxw_row_t r) {
             // Both runs have no format. const_cast is there because the tuple's string member is
             // a plain char pointer.
             lxw_rich_string_tuple ab = {nullptr, const_cast<char*>("ab")};
             lxw_rich_string_tuple c = {nullptr, const_cast<char*>("c")};
             // The nullptr ends the list of runs, and the two runs read back as one text "abc".
             lxw_rich_string_tuple* runs[] = {&ab, &c, nullptr};
             worksheet_write_rich_string(s, r, 0, runs, nullptr);
         },
         {{"kind", "rich"}, {"value", QJsonArray{"ab", "c"}}},
         "abc",
         "abc",
         "abc"},
        {"real",
         [](lxw_worksheet* s, lxw_row_t r) { worksheet_write_number(s, r, 0, 12.5, nullptr); },
         {{"kind", "number"}, {"value", 12.5}},
         "12.5",
         "12,5",
         "12.5"},
        {"whole",
         [](lxw_worksheet* s, lxw_row_t r) { worksheet_write_number(s, r, 0, 1500, nullptr); },
         {{"kind", "number"}, {"value", 1500}},
         "1500",
         "1500",
         "1500"},
        {"15 digits",
         [](lxw_worksheet* s, lxw_row_t r) { worksheet_write_number(s, r, 0, 0.1 + 0.2, nullptr); },
         {{"kind", "number"}, {"value", 0.1 + 0.2}},
         "0.3",
         "0,3",
         "0.3"},
        // xlwt stores an empty text for a formula's result, which is no value.
        {"formula",
         [](lxw_worksheet* s, lxw_row_t r) { worksheet_write_formula_num(s, r, 0, "=3+4", nullptr, 7); },
         {{"kind", "formula"}, {"value", "3+4"}},
         "7",
         "7",
         ""},
        // Number formats are not applied: an XLSX date is its serial number; libfreexl gives
        // XLS dates as text.
        {"date",
         [](lxw_worksheet* s, lxw_row_t r) {
             // The fields are year, month, day, then hour, minute and second.
             lxw_datetime date = {2024, 1, 31, 0, 0, 0};
             worksheet_write_datetime(s, r, 0, &date, nullptr);
         },
         {{"kind", "date"}, {"value", "2024-01-31"}},
         "45322",
         "45322",
         "2024-01-31"},
        {"boolean",
         [](lxw_worksheet* s, lxw_row_t r) { worksheet_write_boolean(s, r, 0, 1, nullptr); },
         {{"kind", "bool"}, {"value", true}},
         "TRUE",
         "TRUE",
         "1"},
    };
    // The vector is built once, on the first call, and every later call returns the same one.
    return cases;
}

// One table over the three ways a workbook holds values: XLSX with shared strings, XLSX with
// inline strings, and XLS; each in the C locale and in German.
TEST_F(excel_import, values_read_as_the_grid_shows_them_in_xlsx_and_xls) {
    const std::vector<t_value_case>& cases = value_cases();
    // Case i goes to row i, column 0, in both XLSX files.
    auto fill = [&](lxw_worksheet* s) {
        for (size_t i = 0; i < cases.size(); ++i)
            cases[i].write_xlsx(s, static_cast<lxw_row_t>(i));
    };
    write_xlsx_by_libxlsxwriter(file("shared.xlsx"), fill);
    // The third argument true writes the same values as inline strings, not shared ones.
    write_xlsx_by_libxlsxwriter(file("inline.xlsx"), fill, true);
    QJsonArray xls_cells;
    for (size_t i = 0; i < cases.size(); ++i) {
        QJsonObject cell = cases[i].xls;
        // The XLS cell also goes to row i, column 0, so row i + 1 of the grid is case i in all
        // three files.
        cell["row"] = static_cast<int>(i);
        cell["col"] = 0;
        xls_cells.append(cell);
    }
    write_xls(file("values.xls"), xls_cells, "Second");

    // A default-constructed QLocale copies the current default, which is restored at the end so
    // later tests see the locale they had.
    const QLocale old_locale;
    for (const bool german : {false, true}) {
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        for (const char* name : {"shared.xlsx", "inline.xlsx", "values.xls"}) {
            // The name alone decides which expected text applies.
            const bool xls = QString(name).endsWith(".xls");
            ASSERT_EQ(import_grid_from_excel(*grid, file(name)), excel_ok) << name;
            // One row per case, plus the fixed header row.
            ASSERT_EQ(grid->row_count(), static_cast<int>(cases.size()) + 1) << name;
            for (size_t i = 0; i < cases.size(); ++i) {
                const t_value_case& c = cases[i];
                // The XLS text wins only where it differs from the C text. Example: the boolean in
                // values.xls expects "1" in both locales, while the real number in values.xls has
                // the same XLS text as "12.5", so under German it expects "12,5".
                const char* expected = xls && std::strcmp(c.text_of_xls, c.text) != 0 ? c.text_of_xls
                                       : german                                       ? c.text_in_german
                                                                                      : c.text;
                // Column 1 is the first data column, and row i + 1 follows the fixed row.
                EXPECT_EQ(grid->cell_text(1, static_cast<int>(i) + 1), QString::fromUtf8(expected))
                    << name << ", " << c.what << (german ? ", German" : "");
            }
        }
    }
    QLocale::setDefault(old_locale);
}

struct t_hand_case {
    const char* what;
    t_entries entries;
    // Written in the C locale form and passed through in_user_format before comparing.
    const char* rows;  // data_rows of the grid after the import
};

// Workbooks as other writers make them, each one ZIP made by hand.
TEST_F(excel_import, hand_made_workbooks_read_as_their_writers_meant) {
    // As these tests use them, hand_made's entries are 0 the workbook, 1 its relationships, 2 the
    // shared strings and 3 the first sheet part.
    t_entries two_sheets = hand_made("");
    // The first sheet in the workbook's order is the second part, named absolutely.
    two_sheets[0].second = std::string("<workbook ") + main_ns +
                           "><sheets><sheet name=\"First\" sheetId=\"2\" r:id=\"rId7\"/>"
                           "<sheet name=\"Later\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    // rId7 names sheet2 by an absolute target beginning with '/', while rId1 is relative to xl/.
    two_sheets[1].second = std::string("<Relationships ") + rels_ns + "><Relationship Id=\"rId1\" Type=\"" +
                           rel_sheet +
                           "\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId7\" Type=\"" +
                           rel_sheet + "\" Target=\"/xl/worksheets/sheet2.xml\"/></Relationships>";
    // sheet1.xml holds "later" and sheet2.xml holds "first". The expected "first" shows the order
    // in workbook.xml picks the sheet, not sheetId or the part's name.
    two_sheets[3].second =
        std::string("<worksheet ") + main_ns +
        "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>later</t></is></c></row>"
        "</sheetData></worksheet>";
    two_sheets.push_back(
        {"xl/worksheets/sheet2.xml",
         std::string("<worksheet ") + main_ns +
             "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>first</t></is></c></row>"
             "</sheetData></worksheet>"});

    // Every element carries a prefix instead of a default namespace. The target
    // "./worksheets/../worksheets/s.xml" resolves to xl/worksheets/s.xml. The strings part is
    // found through its relationship, though it is named strings.xml. The phonetic run is skipped,
    // so the second string reads "rich".
    t_entries prefixed = {
        {"xl/workbook.xml",
         "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><x:sheets>"
         "<x:sheet name=\"S\" sheetId=\"1\" rel:id=\"rId1\"/></x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels",
         std::string("<Relationships ") + rels_ns + "><Relationship Id=\"rId1\" Type=\"" + rel_sheet +
             "\" Target=\"./worksheets/../worksheets/s.xml\"/><Relationship Id=\"rId2\" Type=\"" +
             rel_strings + "\" Target=\"strings.xml\"/></Relationships>"},
        {"xl/strings.xml",
         "<x:sst xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<x:si><x:t>shared</x:t></x:si><x:si><x:r><x:t>ri</x:t></x:r><x:r><x:t>ch</x:t></x:r>"
         "<x:rPh><x:t>phonetic</x:t></x:rPh></x:si></x:sst>"},
        {"xl/worksheets/s.xml",
         "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
         "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c r=\"B1\" t=\"s\"><x:v>1</x:v></x:c>"
         "<x:c r=\"C1\"><x:v>2.5</x:v></x:c></x:row></x:sheetData></x:worksheet>"},
    };

    // Tracing the case without references: the bare cells of row 2 fall in A2 and B2, and the bare
    // row after it becomes row 3, C3 then D3, and the next bare row becomes row 4, A4. The range
    // is A2:D4. Tracing the errors case: D1 and E1 hold no value, so the range ends at C1.
    const t_hand_case cases[] = {
        {"first sheet in workbook order", two_sheets, "first"},
        {"prefixed names, relative target with dots, shared strings named by the relationship", prefixed,
         "shared|rich|2.5"},
        {"cells and rows without a reference follow the one before",
         hand_made(
             "<sheetData><row r=\"2\"><c><v>1</v></c><c t=\"inlineStr\"><is><t>x</t></is></c></row>"
             "<row><c r=\"C3\"><v>5</v></c><c><v>6</v></c></row><row><c><v>7</v></c></row></sheetData>"),
         "1|x||\n||5|6\n7|||"},
        {"a dimension that does not hold the values is not the range",
         hand_made(
             "<dimension ref=\"A1\"/><sheetData><row r=\"3\"><c r=\"C3\"><v>1</v></c><c r=\"D3\"><v>2</v></c>"
             "</row><row r=\"4\"><c r=\"D4\" t=\"inlineStr\"><is><t>d4</t></is></c></row></sheetData>"),
         "1|2\n|d4"},
        {"a dimension past the values ends at the last value, as much as the values reach",
         hand_made("<dimension ref=\"A1:C9\"/><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                   "<row r=\"2\"><c r=\"C2\"><v>2</v></c></row></sheetData>"),
         "1||\n||2"},
        {"a dimension above and left of the values starts the range",
         hand_made(
             "<dimension ref=\"B2:C3\"/><sheetData><row r=\"3\"><c r=\"C3\"><v>1</v></c></row></sheetData>"),
         "|\n|1"},
        {"a shared-string index past the list reads empty",
         hand_made("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>99</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                   "</row></sheetData>",
                   "<si><t>zero</t></si><si><t>one</t></si>"),
         "|one"},
        {"errors, booleans, formula texts and cells without value",
         hand_made("<sheetData><row r=\"1\"><c r=\"A1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
                   "<c r=\"B1\" t=\"b\"><v>0</v></c><c r=\"C1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
                   "<c r=\"D1\" s=\"1\"/><c r=\"E1\"><f>A1</f></c></row></sheetData>"),
         "#DIV/0!|FALSE|ab"},
        {"characters written as escapes, and blanks kept",
         hand_made("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                   "</row></sheetData>",
                   "<si><t>line_x000A_break _x005F_x0041_</t></si><si><t xml:space=\"preserve\"> </t></si>"),
         "line\nbreak _x0041_| "},
        // An underscore written as its escape, as a writer must before a text that reads as one,
        // decoded in every kind of text, and nothing after it.
        {"an underscore's escape in a shared string, an inline string and a formula's text",
         hand_made("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is>"
                   "<t>_x005F_x005F_</t></is></c><c r=\"C1\" t=\"str\"><f>A1</f><v>a_x005f_x0041__x0042_</v>"
                   "</c></row></sheetData>",
                   "<si><t>_x005F_x0041_</t></si>"),
         "_x0041_|_x005F_|a_x0041_B"},
        // Many writers leave a formula never calculated so.
        {"an empty cached value is no value, as no <v> is",
         hand_made(
             "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"5\">"
             "<c r=\"A5\"><f>A1*2</f><v></v></c><c r=\"B5\" t=\"str\"><f>\"\"</f><v/></c>"
             "<c r=\"C5\" t=\"b\"><v></v></c><c r=\"D5\" t=\"s\"><v/></c><c r=\"E5\" t=\"e\"><v></v></c>"
             "</row></sheetData>"),
         "1"},
        {"a boolean reads TRUE for a true value only, and a value that is none of the format's is no value",
         hand_made(
             "<sheetData><row r=\"1\"><c r=\"A1\" t=\"b\"><v>false</v></c><c r=\"B1\" t=\"b\"><v> 0 </v></c>"
             "<c r=\"C1\" t=\"b\"><v>true</v></c><c r=\"D1\" t=\"b\"><v>\n1\t</v></c>"
             "<c r=\"E1\" t=\"b\"><v> </v></c><c r=\"F1\" t=\"b\"><v>TRUE</v></c>"
             "<c r=\"G1\" t=\"b\"><v>2</v></c><c r=\"H1\" t=\"b\"><v>0</v></c></row></sheetData>"),
         "FALSE|FALSE|TRUE|TRUE||||FALSE"},
        {"what is not a finite number is no value; blanks around a number and its '+' are the format's",
         hand_made("<sheetData><row r=\"1\"><c r=\"A1\"><v>inf</v></c><c r=\"B1\"><v>nan</v></c>"
                   "<c r=\"C1\"><v>-Infinity</v></c><c r=\"D1\"><v>NaN</v></c><c r=\"E1\"><v>nan(1)</v></c>"
                   "<c r=\"F1\"><v>0x1p3</v></c><c r=\"G1\"><v>1e999</v></c><c r=\"H1\"><v>12abc</v></c>"
                   "<c r=\"I1\"><v>+-1</v></c><c r=\"J1\"><v> </v></c></row><row r=\"2\">"
                   "<c r=\"K2\"><v> 2.5\n</v></c><c r=\"L2\"><v>+3</v></c><c r=\"M2\"><v>-1E2</v></c></row>"
                   "</sheetData>"),
         "2.5|3|-100"},
        // The program's own files are XML, which cannot hold them.
        {"characters XML cannot hold come in as U+FFFD, pairs of surrogates whole",
         hand_made(
             "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
             "<c r=\"B1\" t=\"inlineStr\"><is><t>c_x0001_d_xFFFF_\x02</t></is></c>"
             "<c r=\"C1\" t=\"str\"><v>e_xDE00_</v></c><c r=\"D1\" t=\"s\"><v>1</v></c></row></sheetData>",
             "<si><t>a_x0000_b_xD800_x</t></si><si><t>_xD83D__xDE00__x0009_</t></si>"),
         "a\uFFFDb\uFFFDx|c\uFFFDd\uFFFD\uFFFD|e\uFFFD|\U0001F600\t"},
        {"an entity no one declared reads as written, and nothing is put in its place",
         hand_made("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData>",
                   "<si><t>&a;</t></si>"),
         "&a;"},
    };
    // Each case writes the same file name, imports it into the fixture's grid, and checks both the
    // data and the row numbers.
    for (const t_hand_case& c : cases) {
        SCOPED_TRACE(c.what);
        write_zip(file("hand.xlsx"), c.entries);
        ASSERT_EQ(import_grid_from_excel(*grid, file("hand.xlsx")), excel_ok);
        EXPECT_EQ(data_rows(*grid), in_user_format(c.rows));
        expect_row_numbers(*grid);
        QFile::remove(file("hand.xlsx"));
    }
}

// Whatever is wrong with the file, the import fails with a reason and the grid keeps what it had.
// A file of a million tiny rows meets a count of the reader, which ends the reading early, before
// the part's size would (the other counts: workbook_parsing).
TEST_F(excel_import, a_file_that_cannot_be_read_leaves_the_grid_unchanged_and_says_why) {
    // Fifty long rows make the ZIP long enough that cutting it in half loses its end, where a ZIP
    // keeps its directory.
    write_xlsx_by_libxlsxwriter(file("whole.xlsx"), [](lxw_worksheet* s) {
        for (lxw_row_t r = 0; r < 50; ++r)
            worksheet_write_string(s, r, 0, "some text to make the file long enough", nullptr);
    });
    const QByteArray whole = file_bytes(file("whole.xlsx"));
    ASSERT_TRUE(write_bytes(file("truncated.xlsx"), whole.left(whole.size() / 2)));
    write_xls(file("whole.xls"),
              QJsonArray{QJsonObject{{"row", 0}, {"col", 0}, {"kind", "text"}, {"value", "x"}}});
    const QByteArray whole_xls = file_bytes(file("whole.xls"));
    // Over 2048 bytes, half of the file is still longer than its header, so the damage shows in
    // the sector table rather than in the header, as head_only.xls does.
    ASSERT_GT(whole_xls.size(), 2048);
    ASSERT_TRUE(write_bytes(file("truncated.xls"), whole_xls.left(whole_xls.size() / 2)));
    // A semicolon-separated text under an .xlsx name is not a workbook, whatever its name says.
    ASSERT_TRUE(write_bytes(file("csv.xlsx"), "Length;Quantity\r\n1500;2\r\n"));
    // Twelve bytes in all, far too few for the header that the reason names to be complete.
    ASSERT_TRUE(
        write_bytes(file("head_only.xls"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "rest"));
    // A1 together with XFD1048576 spans every row and column of a sheet, the 1048576 by 16384 that
    // the reason reports.
    write_zip(file("far_cell.xlsx"),
              hand_made("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                        "<row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c></row></sheetData>"));
    // XFE is one column past XFD, the 16384th and last.
    write_zip(file("bad_reference.xlsx"),
              hand_made("<sheetData><row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row></sheetData>"));
    // The row element is never closed before sheetData ends.
    write_zip(file("bad_xml.xlsx"),
              hand_made("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></sheetData>"));
    t_entries doctype = hand_made("<sheetData/>");
    // The declaration is refused for being there at all, before any entity is expanded.
    doctype[2].second =
        "<!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>" + doctype[2].second;
    write_zip(file("doctype.xlsx"), doctype);
    // All the rows repeat r="1" and are empty, yet there are more row elements than twelve times
    // sheet_max_rows. The reader counts the elements, not the row numbers.
    write_zip(
        file("empty_rows.xlsx"),
        hand_made("<sheetData>" + repeated("<row r=\"1\"/>", 12 * (sheet_max_rows + 1)) + "</sheetData>"));
    t_entries no_rels = hand_made("");
    // Entry 1 is removed, which drops the workbook's relationships.
    no_rels.erase(no_rels.begin() + 1);
    write_zip(file("no_rels.xlsx"), no_rels);
    const t_entries sheet_only = hand_made("<sheetData/>");
    // Entries 1 to 3 are kept, which leaves out entry 0, the workbook.
    write_zip(file("no_workbook.xlsx"), {sheet_only[1], sheet_only[2], sheet_only[3]});

    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"truncated.xlsx", "not a readable ZIP file"},
        {"truncated.xls", "the XLS file is damaged (its sector table)"},
        {"csv.xlsx", "not a workbook"},
        {"head_only.xls", "the XLS file is damaged (its header)"},
        {"far_cell.xlsx", "the used range of 1048576 rows and 16384 columns is too large"},
        {"bad_reference.xlsx", "a bad cell reference XFE1"},
        {"bad_xml.xlsx", "xl/worksheets/sheet1.xml: mismatched tag at line 1"},
        {"doctype.xlsx", "xl/sharedStrings.xml: a document type declaration"},
        {"empty_rows.xlsx", "more rows than a sheet holds"},
        {"no_rels.xlsx", "the workbook has no xl/_rels/workbook.xml.rels"},
        {"no_workbook.xlsx", "the workbook has no xl/workbook.xml"},
        {"missing.xlsx", "cannot open it: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        // The reason comes back through the pointer and is matched as a substring.
        EXPECT_EQ(import_grid_from_excel(*grid, file(c.name), &reason), excel_unreadable);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        // Each failing import, whatever stage it fails at, leaves the grid equal to what the
        // fixture set up.
        expect_grid_untouched();
    }
}

// A part that inflates past the cap is refused from the size the ZIP gives, before anything
// is inflated.
TEST_F(excel_import, a_part_inflating_past_the_cap_is_refused) {
    // The ZIP is written with minizip directly so the sheet part can be streamed in pieces past
    // the cap.
    zipFile zip = zipOpen64(file("bomb.xlsx").toUtf8().constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& entry : hand_made("")) {
        if (entry.first == "xl/worksheets/sheet1.xml") continue;
        // Deflate at level 1, with the last argument 1 asking for ZIP64 records.
        zipOpenNewFileInZip64(zip, entry.first.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              1, 1);
        zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size()));
        zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipOpenNewFileInZip64(zip, "xl/worksheets/sheet1.xml", nullptr, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, 1, 1),
              ZIP_OK);
    // The loop runs while written is at most the cap. With a 256 MiB cap, written takes 0 through
    // 256 MiB, so 257 writes put 257 MiB into the part.
    const std::string blanks(1 << 20, ' ');
    for (uint64_t written = 0; written <= workbook_max_part_bytes; written += blanks.size())
        ASSERT_EQ(zipWriteInFileInZip(zip, blanks.data(), static_cast<unsigned>(blanks.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    // Spaces deflate so well that the file stays under 4 MiB. The refusal must come from the size
    // the ZIP records, not from the file's length.
    ASSERT_LT(QFileInfo(file("bomb.xlsx")).size(), 4 << 20);

    t_sheet_texts sheet;
    // read_first_sheet is called directly to see its reason, which the import does not pass back
    // here.
    const t_sheet_read_result read = read_first_sheet(file("bomb.xlsx"), sheet);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.reason.find("inflates past 256 MiB"), std::string::npos) << read.reason;
    // The same file through the import fails as unreadable and changes nothing in the grid.
    EXPECT_EQ(import_grid_from_excel(*grid, file("bomb.xlsx")), excel_unreadable);
    expect_grid_untouched();
}

}  // namespace
