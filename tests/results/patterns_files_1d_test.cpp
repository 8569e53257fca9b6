/*
 * Checks how 1D cutting patterns are exported to CSV and to workbooks. The fixture builds two
 * patterns: a 6000 bar cut 14 times into two pieces, with texts that need quoting, and a 3000 bar
 * that holds no pieces. The CSV test rebuilds the expected bytes from shared blocks, varying list
 * separator, decimal separator, column layout and bar index case by case. The workbook tests write
 * several files and read them all back at once through read_workbooks, then compare cells keyed by
 * coordinate. The last test injects write faults and expects false, the old file untouched and no
 * leftover files.
 */
#include "results/patterns_files_1d.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "foundation/atomic_file.h"
#include "tests/results/results_files_fixtures.h"
#include "texts/languages.h"

namespace {

// Every line, the last included, ends in CRLF, so {"a", "b"} gives "a\r\nb\r\n" and an empty list
// gives "". Expected files are built by joining these blocks directly.
std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* line : lines) {
        s += line;
        s += "\r\n";
    }
    return s;
}

// Binary mode keeps each "\r\n" as two bytes for the byte-for-byte comparisons.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as "<missing>" rather than "", so it can never match an
    // expected empty or BOM-only file.
    if (!in) return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class patterns_files : public ::testing::Test {
protected:
    void SetUp() override {
        // Captions such as "Bar", "Quantity" and "Pieces" come from the language texts, and the
        // expected strings below are English.
        set_language("English");
        ASSERT_TRUE(dir.isValid());
        // The fixture of a bar cut 14 times into two pieces of 1200 3/8, the second mitred, and a
        // bar that holds no pieces (a project file may have one).
        t_solution_fractional_1d* a = add_pattern(list, mixed(6000), mixed(40), 14, "a;b", "say \"hi\"",
                                                  {{mixed(1200, 3, 8), mixed(0), mixed(0), mixed(1200, 3, 8),
                                                    mixed(1200, 3, 8), 90, 90, "L1", "C;1"},
                                                   {mixed(1200, 3, 8), mixed(1203.5), mixed(1210.25),
                                                    mixed(2403, 7, 8), mixed(2403, 7, 8), 45.5, 90, "", ""}},
                                                  mixed(150));
        // Priority and mass are set after add_pattern and appear as "2" and "12.5" in the bar's
        // data line.
        a->priority = 2;
        a->mass = mixed(12.5);
        // Length 3000, width 0, quantity 1, no texts and no pieces, so its waste equals the whole
        // length, 3000.
        add_pattern(list, mixed(3000), mixed(0), 1, "", "", {}, mixed(3000));
    }
    // A fault left armed by a failed assertion would otherwise make the next test's writes fail.
    void TearDown() override { set_write_fault_for_tests(t_write_fault::none); }

    // Absolute path inside the temporary directory, which is removed with the fixture.
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
    t_list_of_bars list;
};

// The blocks of the two patterns with ";" and ".", as every case below varies them.
const std::string bar_1 = crlf({"Bar;1;Quantity;14", "Length;Width;Material;Label;Priority;Mass;Area",
                                "6000;40;\"a;b\";\"say \"\"hi\"\"\";2;12.5;0;"});
// The pieces caption block follows each bar, including bar 2, which has no piece lines beneath it.
const std::string captions = crlf(
    {"Pieces", "Length;Left - Bottom;Left - Top;Right - Bottom;Right - Top;Angle 1;Angle 2;Label;Customer"});
// Each piece line ends with a separator after the ninth field. "C;1" is quoted because it holds
// the list separator. The second piece has an empty label and customer, which gives ";;;" at the
// end.
const std::string pieces_1 = crlf({"1200 3/8;0;0;1200 3/8;1200 3/8;90;90;L1;\"C;1\";",
                                   "1200 3/8;1203.5;1210.25;2403 7/8;2403 7/8;45.5;90;;;"});
// Bar 1 has 150 left over: 6000 minus the pieces and cuts.
const std::string waste_1 = crlf({"Waste", "Length", "150"});
// Empty material and label write nothing between the separators, and an unset priority writes 0.
const std::string bar_2 =
    crlf({"Bar;2;Quantity;1", "Length;Width;Material;Label;Priority;Mass;Area", "3000;0;;;0;0;0;"});
const std::string waste_2 = crlf({"Waste", "Length", "3000"});
// Every CSV starts with these three bytes, even one written from an empty list.
const std::string bom = "\xEF\xBB\xBF";

TEST_F(patterns_files, csv_writes_the_blocks_byte_for_byte) {
    // The three layouts differ only in column widths. All three must give the same bytes, so
    // widths never reach the CSV.
    const t_columns_pieces_1d first_start = first_start_layout();
    t_columns_pieces_1d saved_widths = first_start_layout(70);
    t_columns_pieces_1d no_widths = first_start_layout(-1);
    t_columns_pieces_1d label_hidden = first_start;
    label_hidden.label.visible = false;
    t_columns_pieces_1d all_hidden = first_start;
    for (t_column_info* c : {&all_hidden.length, &all_hidden.start_bottom, &all_hidden.start_top,
                             &all_hidden.end_bottom, &all_hidden.end_top, &all_hidden.angle1,
                             &all_hidden.angle2, &all_hidden.label, &all_hidden.customer})
        c->visible = false;
    // Columns that never go into the files, shown all the same, and the label moved to the front.
    t_columns_pieces_1d others_only = all_hidden;
    // Price and color are visible but have no piece value in the file. With only these shown, the
    // case below expects no Pieces heading or captions at all, even for bar 1's pieces.
    others_only.price = {11, 70, true};
    others_only.color = {12, 70, true};
    t_columns_pieces_1d label_first = first_start;
    // Columns are written in index order: label at 1 and length at 9 puts Label first and Length
    // after Angle 2.
    label_first.label.index = 1;
    label_first.length.index = 9;

    // Both patterns with nothing between them. Bar 2 still gets its captions although no piece
    // lines follow.
    const std::string all = bom + bar_1 + captions + pieces_1 + waste_1 + bar_2 + captions + waste_2;
    struct t_case {
        const char* name;
        char16_t list_separator;
        char16_t decimal;
        // -1 and any index equal to the pattern count write every pattern; 0 and 1 write one
        // pattern, keeping its own number ("Bar;2").
        int32_t bar_index;
        const t_columns_pieces_1d* columns;
        std::string expected;
    } cases[] = {
        {"first start, no widths yet", u';', u'.', -1, &first_start, all},
        {"widths saved", u';', u'.', -1, &saved_widths, all},
        {"a settings file without widths", u';', u'.', -1, &no_widths, all},
        {"index = count", u';', u'.', 2, &first_start, all},
        {"first pattern only", u';', u'.', 0, &first_start, bom + bar_1 + captions + pieces_1 + waste_1},
        {"second pattern only, numbered 2", u';', u'.', 1, &first_start, bom + bar_2 + captions + waste_2},
        {"comma separator: heading keeps ';', no quotes around a;b", u',', u'.', 1, &first_start,
         bom +
             crlf({"Bar;2;Quantity;1", "Length,Width,Material,Label,Priority,Mass,Area", "3000,0,,,0,0,0,",
                   "Pieces",
                   "Length,Left - Bottom,Left - Top,Right - Bottom,Right - Top,Angle 1,Angle "
                   "2,Label,Customer"}) +
             waste_2},
        {"comma separator, first pattern", u',', u'.', 0, &label_hidden,
         bom +
             crlf({"Bar;1;Quantity;14", "Length,Width,Material,Label,Priority,Mass,Area",
                   "6000,40,a;b,\"say \"\"hi\"\"\",2,12.5,0,", "Pieces",
                   "Length,Left - Bottom,Left - Top,Right - Bottom,Right - Top,Angle 1,Angle 2,Customer",
                   "1200 3/8,0,0,1200 3/8,1200 3/8,90,90,C;1,",
                   "1200 3/8,1203.5,1210.25,2403 7/8,2403 7/8,45.5,90,,"}) +
             waste_1},
        {"decimal comma in numbers only", u';', u',', 0, &first_start,
         bom +
             crlf({"Bar;1;Quantity;14", "Length;Width;Material;Label;Priority;Mass;Area",
                   "6000;40;\"a;b\";\"say \"\"hi\"\"\";2;12,5;0;"}) +
             captions +
             crlf({"1200 3/8;0;0;1200 3/8;1200 3/8;90;90;L1;\"C;1\";",
                   "1200 3/8;1203,5;1210,25;2403 7/8;2403 7/8;45,5;90;;;"}) +
             waste_1},
        {"decimal equal to the list separator still parses", u',', u',', 0, &all_hidden,
         bom +
             crlf({"Bar;1;Quantity;14", "Length,Width,Material,Label,Priority,Mass,Area",
                   "6000,40,a;b,\"say \"\"hi\"\"\",2,\"12,5\",0,"}) +
             waste_1},
        {"Arabic decimal separator written as a point", u';', u'\u066B', 0, &first_start,
         bom + bar_1 + captions + pieces_1 + waste_1},
        {"a list separator beyond ASCII written as ';'", u'\u060C', u'.', 0, &first_start,
         bom + bar_1 + captions + pieces_1 + waste_1},
        {"label hidden", u';', u'.', 0, &label_hidden,
         bom + bar_1 +
             crlf({"Pieces",
                   "Length;Left - Bottom;Left - Top;Right - Bottom;Right - Top;Angle 1;Angle 2;Customer",
                   "1200 3/8;0;0;1200 3/8;1200 3/8;90;90;\"C;1\";",
                   "1200 3/8;1203.5;1210.25;2403 7/8;2403 7/8;45.5;90;;"}) +
             waste_1},
        {"every exportable column hidden", u';', u'.', -1, &all_hidden,
         bom + bar_1 + waste_1 + bar_2 + waste_2},
        {"only columns without a piece value shown", u';', u'.', 0, &others_only, bom + bar_1 + waste_1},
        {"columns in the table's order", u';', u'.', 0, &label_first,
         bom + bar_1 +
             crlf(
                 {"Pieces",
                  "Label;Left - Bottom;Left - Top;Right - Bottom;Right - Top;Angle 1;Angle 2;Length;Customer",
                  "L1;0;0;1200 3/8;1200 3/8;90;90;1200 3/8;\"C;1\";",
                  ";1203.5;1210.25;2403 7/8;2403 7/8;45.5;90;1200 3/8;;"}) +
             waste_1},
    };
    // Each case writes over the previous case's file under the same name, so replacing an existing
    // file is covered too.
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("patterns.csv");
        ASSERT_TRUE(export_csv(list, file, c.list_separator, c.decimal, *c.columns, c.bar_index));
        EXPECT_EQ(read_file(file), c.expected);
    }

    t_list_of_bars empty;
    // An empty list still succeeds and writes only the BOM.
    ASSERT_TRUE(export_csv(empty, path("empty.csv"), u';', u'.', first_start, -1));
    EXPECT_EQ(read_file(path("empty.csv")), bom);
}

TEST_F(patterns_files, csv_block_without_pieces_heading_keeps_the_piece_lines) {
    std::string out;
    // Bar number 7 comes from the argument, not the bar's position. The false flag drops the
    // "Pieces" line and its captions, while the piece lines and the waste block stay.
    write_csv(*list.bar_at(0), 7, out, ';', '.', false, first_start_layout());
    EXPECT_EQ(out, crlf({"Bar;7;Quantity;14", "Length;Width;Material;Label;Priority;Mass;Area",
                         "6000;40;\"a;b\";\"say \"\"hi\"\"\";2;12.5;0;"}) +
                       pieces_1 + waste_1);
}

// Cells as openpyxl reads them: coordinate -> [value, type].
QJsonObject cells(std::initializer_list<std::pair<const char*, QJsonValue>> list) {
    QJsonObject o;
    for (const auto& [key, value] : list)
        o[key] = QJsonArray{value, value.isString() ? "str" : "int"};
    return o;
}

TEST_F(patterns_files, xlsx_blocks_and_patterns_table_read_back_by_openpyxl) {
    const t_columns_pieces_1d layout = first_start_layout();
    // The cost is set only to show that the block export ignores it: the expected cells of
    // blocks.xlsx hold no price.
    list.bar_at(0)->solution_cost = 12.25;

    // The patterns table reads best on a pattern whose line shows each flag.
    t_list_of_bars table;
    // Two identical labelled pieces make grouping visible ("2x1200"), and 12.5 shows the decimal
    // separator in the pieces line.
    t_solution_fractional_1d* t = add_pattern(
        table, mixed(6000), mixed(40), 14, "Steel", "S1",
        {plain_piece(1200, "L", "C"), plain_piece(1200, "L", "C"), plain_piece(800), plain_piece(12.5)},
        mixed(150));
    t->solution_cost = 80.5;
    add_pattern(table, mixed(0), mixed(0), 1, "", "", {}, mixed(0));  // Waste % of a bar without length

    struct t_book {
        const char* name;
        std::function<bool(const std::string&)> write;
    };
    const t_book books[] = {
        {"blocks.xlsx", [&](const std::string& p) { return export_xlsx(list, p, u'.', layout, -1); }},
        {"blocks_comma.xlsx", [&](const std::string& p) { return export_xlsx(list, p, u',', layout, 0); }},
        {"blocks_second.xlsx", [&](const std::string& p) { return export_xlsx(list, p, u'.', layout, 1); }},
        {"blocks_empty.xlsx",
         [&](const std::string& p) {
             t_list_of_bars empty;
             return export_xlsx(empty, p, u'.', layout, -1);
         }},
        {"table_full.xlsx",
         [&](const std::string& p) {
             // The seven flags are toggled one at a time in the books below. Each book's effect on
             // the pieces line is checked at the end of the test.
             return export_patterns_xlsx(table, p, u'.', true, false, false, false, false, true, true);
         }},
        {"table_bare.xlsx",
         [&](const std::string& p) {
             return export_patterns_xlsx(table, p, u'.', false, false, false, false, false, false, false);
         }},
        {"table_group.xlsx",
         [&](const std::string& p) {
             return export_patterns_xlsx(table, p, u'.', true, true, false, false, false, false, false);
         }},
        {"table_labels.xlsx",
         [&](const std::string& p) {
             return export_patterns_xlsx(table, p, u'.', true, false, true, false, false, false, false);
         }},
        {"table_customers.xlsx",
         [&](const std::string& p) {
             return export_patterns_xlsx(table, p, u'.', true, false, false, true, false, false, false);
         }},
        {"table_waste.xlsx",
         [&](const std::string& p) {
             return export_patterns_xlsx(table, p, u'.', true, false, false, false, true, false, false);
         }},
        {"table_comma.xlsx",
         [&](const std::string& p) {
             return export_patterns_xlsx(table, p, u',', true, false, false, false, true, false, false);
         }},
        {"table_empty.xlsx",
         [&](const std::string& p) {
             t_list_of_bars empty;
             return export_patterns_xlsx(empty, p, u'.', true, false, false, false, false, true, true);
         }},
    };
    // All books are listed so that read_workbooks reads them in one call; its result is keyed by
    // full path.
    QStringList paths;
    for (const t_book& b : books) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(b.write(path(b.name)));
        paths << dir.filePath(b.name);
    }
    const QJsonObject read = read_workbooks(paths);
    auto book = [&](const char* name) { return read[dir.filePath(name)].toObject(); };

    // Both patterns as blocks, row after row without a gap; the empty customer of the first piece
    // line and the empty texts of the second bar write no cell.
    const QJsonObject blocks = book("blocks.xlsx");
    EXPECT_EQ(blocks["sheets"].toArray(), QJsonArray{"Sheet1"});
    // Lengths, width, mass and area are text cells, while bar number, quantity and priority are
    // integers. Bar 2's empty material and label leave C13 and D13 out entirely rather than
    // writing empty strings.
    EXPECT_EQ(blocks["cells"].toObject(), cells({{"A1", "Bar"},
                                                 {"B1", 1},
                                                 {"C1", "Quantity"},
                                                 {"D1", 14},
                                                 {"A2", "Length"},
                                                 {"B2", "Width"},
                                                 {"C2", "Material"},
                                                 {"D2", "Label"},
                                                 {"E2", "Priority"},
                                                 {"F2", "Mass"},
                                                 {"G2", "Area"},
                                                 {"A3", "6000"},
                                                 {"B3", "40"},
                                                 {"C3", "a;b"},
                                                 {"D3", "say \"hi\""},
                                                 {"E3", 2},
                                                 {"F3", "12.5"},
                                                 {"G3", "0"},
                                                 {"A4", "Pieces"},
                                                 {"A5", "Length"},
                                                 {"B5", "Left - Bottom"},
                                                 {"C5", "Left - Top"},
                                                 {"D5", "Right - Bottom"},
                                                 {"E5", "Right - Top"},
                                                 {"F5", "Angle 1"},
                                                 {"G5", "Angle 2"},
                                                 {"H5", "Label"},
                                                 {"I5", "Customer"},
                                                 {"A6", "1200 3/8"},
                                                 {"B6", "0"},
                                                 {"C6", "0"},
                                                 {"D6", "1200 3/8"},
                                                 {"E6", "1200 3/8"},
                                                 {"F6", "90"},
                                                 {"G6", "90"},
                                                 {"H6", "L1"},
                                                 {"I6", "C;1"},
                                                 {"A7", "1200 3/8"},
                                                 {"B7", "1203.5"},
                                                 {"C7", "1210.25"},
                                                 {"D7", "2403 7/8"},
                                                 {"E7", "2403 7/8"},
                                                 {"F7", "45.5"},
                                                 {"G7", "90"},
                                                 {"A8", "Waste"},
                                                 {"A9", "Length"},
                                                 {"A10", "150"},
                                                 {"A11", "Bar"},
                                                 {"B11", 2},
                                                 {"C11", "Quantity"},
                                                 {"D11", 1},
                                                 {"A12", "Length"},
                                                 {"B12", "Width"},
                                                 {"C12", "Material"},
                                                 {"D12", "Label"},
                                                 {"E12", "Priority"},
                                                 {"F12", "Mass"},
                                                 {"G12", "Area"},
                                                 {"A13", "3000"},
                                                 {"B13", "0"},
                                                 {"E13", 0},
                                                 {"F13", "0"},
                                                 {"G13", "0"},
                                                 {"A14", "Pieces"},
                                                 {"A15", "Length"},
                                                 {"B15", "Left - Bottom"},
                                                 {"C15", "Left - Top"},
                                                 {"D15", "Right - Bottom"},
                                                 {"E15", "Right - Top"},
                                                 {"F15", "Angle 1"},
                                                 {"G15", "Angle 2"},
                                                 {"H15", "Label"},
                                                 {"I15", "Customer"},
                                                 {"A16", "Waste"},
                                                 {"A17", "Length"},
                                                 {"A18", "3000"}}));

    // With ',' as decimal, 12.5 becomes the text "12,5". "a;b" is unchanged, because a workbook
    // has no list separator to quote against.
    const QJsonObject comma = book("blocks_comma.xlsx")["cells"].toObject();
    EXPECT_EQ(comma["F3"].toArray().at(0), "12,5");
    EXPECT_EQ(comma["B7"].toArray().at(0), "1203,5");
    EXPECT_EQ(comma["F7"].toArray().at(0), "45,5");
    EXPECT_EQ(comma["C3"].toArray().at(0), "a;b");
    // First pattern only gives 10 rows: 3 bar lines, 1 Pieces heading, 1 caption line, 2 pieces,
    // and 3 waste lines.
    EXPECT_EQ(book("blocks_comma.xlsx")["max_row"], 10);
    const QJsonObject second = book("blocks_second.xlsx")["cells"].toObject();
    EXPECT_EQ(second["B1"], QJsonArray({2, "int"}));
    // Second pattern only gives 8 rows: 3 bar lines, Pieces, captions, and 3 waste lines. Its
    // number stays the integer 2.
    EXPECT_EQ(book("blocks_second.xlsx")["max_row"], 8);
    EXPECT_EQ(book("blocks_empty.xlsx")["sheets"].toArray(), QJsonArray{"Sheet1"});
    // An empty list still yields a workbook with one empty sheet.
    EXPECT_TRUE(book("blocks_empty.xlsx")["cells"].toObject().isEmpty());

    // The bar without length has a Waste % of 0, where the division gives no number.
    QJsonObject full = cells({{"A1", "#"},      {"B1", "Length"},   {"C1", "Quantity"},
                              {"D1", "Width"},  {"E1", "Material"}, {"F1", "Label"},
                              {"G1", "Waste"},  {"H1", "Waste %"},  {"I1", "Price"},
                              {"J1", "Pieces"}, {"A2", 1},          {"B2", "6000"},
                              {"C2", 14},       {"D2", "40"},       {"E2", "Steel"},
                              {"F2", "S1"},     {"G2", "150"},      {"J2", "1200+1200+800+12.5"},
                              {"A3", 2},        {"B3", "0"},        {"C3", 1},
                              {"D3", "0"},      {"G3", "0"},        {"H3", 0},
                              {"I3", 0}});
    // Waste % 150 / 6000 × 100 = 2.5 and price 80.5 are floats, which cells() would have tagged
    // "int". Bar 2's zero length yields the integer 0 in H3, and its unset cost also yields 0.
    full["H2"] = QJsonArray{2.5, "float"};
    full["I2"] = QJsonArray{80.5, "float"};
    EXPECT_EQ(book("table_full.xlsx")["cells"].toObject(), full);
    // Without header, index and width: row 1 empty, the columns close up.
    const QJsonObject bare = book("table_bare.xlsx")["cells"].toObject();
    // Header off leaves row 1 empty rather than moving the data up.
    EXPECT_FALSE(bare.contains("A1"));
    EXPECT_EQ(bare["A2"].toArray().at(0), "6000");
    EXPECT_EQ(bare["B2"].toArray().at(0), 14);
    EXPECT_EQ(bare["C2"].toArray().at(0), "Steel");
    EXPECT_EQ(bare["H2"].toArray().at(0), "1200+1200+800+12.5");
    // max_row still counts the empty row 1: rows 2 and 3 hold the two bars.
    EXPECT_EQ(book("table_bare.xlsx")["max_row"], 3);

    // In each of these books, the pieces line sits in H2, because their last two flags are off as
    // in table_bare. Grouping gives "2x1200", labels and customers add parentheses to every piece,
    // and waste adds "<150>".
    const std::pair<const char*, const char*> lines[] = {
        {"table_group.xlsx", "2x1200+800+12.5"},
        {"table_labels.xlsx", "(1200 L)+(1200 L)+(800)+(12.5)"},
        {"table_customers.xlsx", "(1200 C)+(1200 C)+(800)+(12.5)"},
        {"table_waste.xlsx", "1200+1200+800+12.5<150>"},
        {"table_comma.xlsx", "1200+1200+800+12,5<150>"},
    };
    for (const auto& [name, line] : lines) {
        SCOPED_TRACE(name);
        EXPECT_EQ(book(name)["cells"].toObject()["H2"].toArray().at(0), line);
    }
    // The comma decimal changes only values with a fraction: 6000 stays "6000".
    EXPECT_EQ(book("table_comma.xlsx")["cells"].toObject()["A2"].toArray().at(0), "6000");
    EXPECT_EQ(book("table_empty.xlsx")["max_row"], 1);
    // An empty table still writes its header row: ten captions, A1 to J1, as in table_full.
    EXPECT_EQ(book("table_empty.xlsx")["cells"].toObject().size(), 10);
}

TEST_F(patterns_files, failed_writes_report_false_and_leave_the_old_file) {
    const t_columns_pieces_1d layout = first_start_layout();
    // A Pieces line longer than a cell may hold: 3,000 labelled pieces.
    t_list_of_bars long_line;
    // With labels on, every piece becomes "(1200 Door frame)+", 18 characters, giving a line of
    // about 54,000 characters. The writer must reject this with false, even with no fault
    // injected.
    std::vector<t_test_piece> many(3000, plain_piece(1200, "Door frame"));
    add_pattern(long_line, mixed(6000), mixed(40), 1, "", "", many, mixed(0));

    struct t_case {
        const char* name;
        t_write_fault fault;
        std::function<bool(const std::string&)> write;
    } cases[] = {
        {"csv, disk full", t_write_fault::on_write,
         [&](const std::string& p) { return export_csv(list, p, u';', u'.', layout, -1); }},
        {"csv, rename refused", t_write_fault::on_rename,
         [&](const std::string& p) { return export_csv(list, p, u';', u'.', layout, -1); }},
        {"blocks, disk full", t_write_fault::on_write,
         [&](const std::string& p) { return export_xlsx(list, p, u'.', layout, -1); }},
        {"table, disk full", t_write_fault::on_sync,
         [&](const std::string& p) {
             // The on_sync fault lets the content be written but fails when it is flushed to disk,
             // after on_write and on_rename are covered by the cases above.
             return export_patterns_xlsx(list, p, u'.', true, true, true, true, true, true, true);
         }},
        {"table, a text too long for a cell", t_write_fault::none,
         [&](const std::string& p) {
             return export_patterns_xlsx(long_line, p, u'.', true, false, true, false, false, false, false);
         }},
    };
    const std::string old_bytes = "the old file";
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path("old.file");
        // The old content is rewritten before every case, so each case starts from the same
        // existing file.
        std::ofstream(file, std::ios::binary) << old_bytes;
        // The fault applies only to writes whose target name matches "old.file".
        set_write_fault_for_tests(c.fault, {"old.file"});
        EXPECT_FALSE(c.write(file));
        // The fault is cleared before reading back, so read_file is not affected by it.
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(read_file(file), old_bytes);
    }
    // Only the original file remains, so no failed write left a temporary or partial file in the
    // directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.file"});
}

}  // namespace
