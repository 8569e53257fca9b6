// The reader child's parsing of XLSX, run here in the test's own process so that the sanitizers
// watch it (the child itself is built without them): damaged and hostile workbooks are read or
// refused, and either way the answer is whole and well formed.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include "tests/platform/bloated_workbooks.h"
#include "tests/platform/spreadsheet_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The number as std::to_string writes it in the "C" locale, whatever the test's locale.
std::string number_text(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(text, end) : "?";
}

class t_counted : public t_wire_handler {
public:
    int64_t strings = 0;
    int64_t cells = 0;
    void shared_string(std::string_view) override { ++strings; }
    void dimension(int32_t, int32_t, int32_t, int32_t) override {}
    void text(int32_t, int32_t, std::string_view, bool) override { ++cells; }
    void shared(int32_t, int32_t, uint32_t) override { ++cells; }
    void real(int32_t, int32_t, double) override { ++cells; }
    void whole(int32_t, int32_t, int64_t) override { ++cells; }
};

// Every record as a line: "S text", "T row column text", "R row column index", ...
class t_recorded : public t_wire_handler {
public:
    std::vector<std::string> lines;
    void shared_string(std::string_view text) override { lines.push_back("S " + std::string(text)); }
    void dimension(int32_t r0, int32_t c0, int32_t r1, int32_t c1) override {
        lines.push_back("D " + std::to_string(r0) + " " + std::to_string(c0) + " " + std::to_string(r1) +
                        " " + std::to_string(c1));
    }
    void text(int32_t row, int32_t column, std::string_view text, bool escaped) override {
        lines.push_back(std::string(escaped ? "T " : "P ") + place(row, column) + std::string(text));
    }
    void shared(int32_t row, int32_t column, uint32_t index) override {
        lines.push_back("R " + place(row, column) + std::to_string(index));
    }
    void real(int32_t row, int32_t column, double value) override {
        lines.push_back("N " + place(row, column) + number_text(value));
    }
    void whole(int32_t row, int32_t column, int64_t value) override {
        lines.push_back("I " + place(row, column) + std::to_string(value));
    }

private:
    static std::string place(int32_t row, int32_t column) {
        return std::to_string(row) + " " + std::to_string(column) + " ";
    }
};

struct t_parsed {
    t_file_result read;
    bool well_formed = false;
    int64_t cells = 0;
    std::string answer;
};

// What the child would answer for the file, checked as the program checks it.
t_parsed parse(const QString& path, const t_workbook_limits& limits = {}) {
    std::string answer;
    t_wire_writer out(
        [&](const char* data, size_t size) {
            answer.append(data, size);
            return true;
        },
        limits);
    t_parsed parsed;
    parsed.read = read_workbook_cells(path.toStdString(), out);
    if (parsed.read) {
        out.end();
    } else {
        out.fail(parsed.read.reason);
    }
    t_counted counted;
    t_wire_reader reader(counted, limits);
    parsed.well_formed =
        reader.feed(answer.data(), answer.size()) && (parsed.read ? reader.ended() : reader.failed());
    parsed.cells = counted.cells;
    parsed.answer = std::move(answer);
    return parsed;
}

std::vector<std::string> records_of(const std::string& answer) {
    t_recorded recorded;
    t_wire_reader reader(recorded);
    reader.feed(answer.data(), answer.size());
    return recorded.lines;
}

// The text in UTF-16, little-endian, after a byte order mark unless it goes on a part's text.
std::string utf16(const std::string& utf8, bool byte_order_mark = true) {
    const QString text = QString::fromStdString(utf8);
    std::string bytes(byte_order_mark ? "\xFF\xFE" : "");
    for (const QChar c : text) {
        bytes += static_cast<char>(c.unicode() & 0xff);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

using workbook_parsing = spreadsheet_fixture;

// Cut anywhere, as a file and inside its XML, a workbook reads up to the cut or is refused.
TEST_F(workbook_parsing, every_cut_of_a_workbook_is_read_or_refused_with_a_whole_answer) {
    std::string strings;
    std::string rows;
    for (int r = 1; r <= 40; ++r) {
        strings += "<si><r><t>run " + std::to_string(r) +
                   "</t></r><r><t xml:space=\"preserve\"> _x0041_</t></r></si>";
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>" +
                std::to_string(r - 1) + "</v></c><c t=\"inlineStr\"><is><t>in</t></is></c><c><v>" +
                number_text(r * 1.5) + "</v></c><c t=\"b\"><v>1</v></c></row>";
    }
    const std::string sheet = "<dimension ref=\"A1:D40\"/><sheetData>" + rows + "</sheetData>";
    write_zip(file("whole.xlsx"), hand_made(sheet, strings));
    const t_parsed whole = parse(file("whole.xlsx"));
    ASSERT_TRUE(whole.read) << whole.read.reason;
    EXPECT_TRUE(whole.well_formed);
    EXPECT_EQ(whole.cells, 160);

    const QByteArray bytes = file_bytes(file("whole.xlsx"));
    for (qsizetype cut = 0; cut < bytes.size(); cut += bytes.size() / 29 + 1) {
        SCOPED_TRACE("file cut at " + std::to_string(cut));
        ASSERT_TRUE(write_bytes(file("cut.xlsx"), bytes.left(cut)));
        const t_parsed parsed = parse(file("cut.xlsx"));
        EXPECT_FALSE(parsed.read);
        EXPECT_TRUE(parsed.well_formed);
    }
    const std::string full_sheet = hand_made(sheet)[3].second;
    for (size_t cut = 0; cut < full_sheet.size(); cut += full_sheet.size() / 47 + 1) {
        SCOPED_TRACE("XML cut at " + std::to_string(cut));
        t_entries entries = hand_made(sheet, strings);
        entries[3].second.resize(cut);
        entries[2].second.resize(entries[2].second.size() * cut / full_sheet.size());
        write_zip(file("cut.xlsx"), entries);
        const t_parsed parsed = parse(file("cut.xlsx"));
        EXPECT_FALSE(parsed.read);
        EXPECT_TRUE(parsed.well_formed);
    }
}

// The rows and the shared strings are parsed in pieces cut between elements: cut anywhere, as
// small pieces cut them, they read as in one piece, whatever markup holds what looks like a cut.
TEST_F(workbook_parsing, rows_and_strings_read_the_same_in_pieces_of_any_size) {
    // A row cut between its cells goes on in the next piece by its name: one with a prefix too.
    std::string long_rows;
    for (int r = 4; r <= 6; ++r) {
        const std::string row = r == 5 ? "x:row" : "row";
        long_rows += "<" + row + " r=\"" + std::to_string(r) + "\"" + (r == 5 ? " xmlns:x=\"u\"" : "") + ">";
        for (int c = 0; c < 30; ++c)
            long_rows += "<c t=\"inlineStr\"><is><t>" + std::to_string(r * 100 + c) + "</t></is></c>";
        long_rows += "</" + row + ">\r\n";
    }
    const std::string sheet =
        "<dimension ref=\"A1:AD6\"/>\r\n<sheetData>\r\n  <!-- </row></sheetData> <row r=\"9\"> -->\r\n"
        "  <row r=\"1\" odd='a>b' other=\"c/>d\"><c r=\"A1\" "
        "t=\"inlineStr\"><is><t><![CDATA[</row></sheetData>"
        "<c>]]></t></is></c>\r\n    <c r=\"B1\"><v>1.5</v></c><?note </row> ?><c r=\"C1\" "
        "t=\"s\"><v>2</v></c>"
        "</row>\r\n  <row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><r><t>ri</t></r><r><t "
        "xml:space=\"preserve\">"
        "ch </t></r><rPh><t>no</t></rPh></is></c><c r=\"B2\" t=\"str\"><v>a &amp; &#x42;</v></c></row>\r\n"
        "  <row r=\"3\"/>" +
        long_rows + "</sheetData><!-- <sheetData><row r=\"7\"><c><v>7</v></c></row></sheetData> -->";
    const std::string strings =
        "<si><t>zero</t></si>\n<!-- </si><si> --><si><r><t>o</t></r><r><t>ne</t></r></si>"
        "<si><t><![CDATA[<si>two</si>]]></t></si>";
    write_zip(file("pieces.xlsx"), hand_made(sheet, strings));
    const t_parsed whole = parse(file("pieces.xlsx"));
    ASSERT_TRUE(whole.read) << whole.read.reason;
    const std::vector<std::string> records = records_of(whole.answer);
    for (const char* line :
         {"S zero", "S one", "S <si>two</si>", "T 0 0 </row></sheetData><c>", "N 0 1 1.500000", "R 0 2 2",
          "T 1 0 rich ", "T 1 1 a & B", "T 3 0 400", "T 4 29 529", "T 5 29 629"})
        EXPECT_NE(std::find(records.begin(), records.end(), line), records.end()) << line;
    EXPECT_EQ(whole.cells, 3 + 2 + 3 * 30);

    for (const int64_t bytes : {1, 3, 16, 40, 333}) {
        SCOPED_TRACE("pieces of " + std::to_string(bytes) + " bytes");
        t_workbook_limits limits;
        limits.piece_bytes = bytes;
        const t_parsed in_pieces = parse(file("pieces.xlsx"), limits);
        ASSERT_TRUE(in_pieces.read) << in_pieces.read.reason;
        EXPECT_EQ(records_of(in_pieces.answer), records);
    }
}

// A part in UTF-16 or in a character set its declaration names reads as in UTF-8.
TEST_F(workbook_parsing, parts_in_other_character_sets_read_as_in_utf8) {
    std::string rows;
    for (int r = 1; r <= 3000; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c t=\"inlineStr\"><is><t>Gr\xC3\xB6\xC3\x9F" +
                "e \xE2\x82\xAC \xF0\x9F\x98\x80" + std::string(static_cast<size_t>(r % 3), 'x') +
                "</t></is></c><c t=\"s\"><v>0</v></c></row>";
    t_entries entries = hand_made("<sheetData>" + rows + "</sheetData>");
    entries[3].second = utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + entries[3].second);
    entries[2].second = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + std::string("<sst ") + main_ns +
                        "><si><t>caf\xE9</t></si></sst>";
    // UTF-16 without a byte order mark or a declaration tells itself by its first '<'.
    entries[1].second = utf16(entries[1].second);
    entries[0].second = utf16(entries[0].second, false);
    write_zip(file("charsets.xlsx"), entries);
    ASSERT_GT(entries[3].second.size(), size_t{3} << 16);  // characters cross the blocks read
    const t_parsed parsed = parse(file("charsets.xlsx"));
    ASSERT_TRUE(parsed.read) << parsed.read.reason;
    const std::vector<std::string> records = records_of(parsed.answer);
    ASSERT_EQ(records.size(), 1 + 2 * 3000u);
    EXPECT_EQ(records[0], "S caf\xC3\xA9");
    EXPECT_EQ(records[1],
              "T 0 0 Gr\xC3\xB6\xC3\x9F"
              "e \xE2\x82\xAC \xF0\x9F\x98\x80x");
    EXPECT_EQ(records.back(), "R 2999 1 0");

    entries[2].second = "<?xml version=\"1.0\" encoding=\"no-such-set\"?><sst/>";
    write_zip(file("unknown.xlsx"), entries);
    EXPECT_EQ(parse(file("unknown.xlsx")).read.reason, "xl/sharedStrings.xml: unknown encoding no-such-set");
}

// The reader stops on what no workbook holds, and on files of tiny elements at its counts, early,
// before the part's size would end them. The counts are small here, met by small files.
TEST_F(workbook_parsing, the_reader_stops_at_its_counts_and_on_what_no_workbook_holds) {
    t_workbook_limits limits;
    limits.cells = 100;
    limits.cell_elements = 200;
    limits.shared_strings = 100;
    limits.text_bytes = 64 << 10;
    limits.part_elements = 1000;
    limits.token_bytes = 4096;
    limits.piece_bytes = 1024;
    limits.piece_cap_bytes = 8192;
    auto cells_of = [](const std::string& cell, int count) {
        return "<sheetData><row r=\"1\">" + repeated(cell, cell.size() * static_cast<size_t>(count)) +
               "</row></sheetData>";
    };
    t_entries doctype = hand_made("<sheetData/>");
    doctype[3].second = "<!DOCTYPE worksheet>" + doctype[3].second;
    const std::string text_of_4000 = "<si><t>" + std::string(4000, 't') + "</t></si>";
    const std::string run_of_2000 = "<r><t>" + repeated("a>", 2000) + "</t></r>";
    const struct {
        const char* what;
        t_entries entries;
        const char* reason;
    } cases[] = {
        {"values", hand_made(cells_of("<c><v>1</v></c>", 101)),
         "xl/worksheets/sheet1.xml: more than 100 cells hold a value"},
        {"empty cells", hand_made(cells_of("<c r=\"A1\"/>", 201)),
         "xl/worksheets/sheet1.xml: more than 200 cells"},
        {"empty shared strings", hand_made("", repeated("<si/>", 5 * 101)),
         "xl/sharedStrings.xml: more than 100 shared strings"},
        {"texts", hand_made("", repeated(text_of_4000, text_of_4000.size() * 17)),
         "xl/sharedStrings.xml: the texts take more than 65536 bytes"},
        {"elements", hand_made(repeated("<x/>", 4 * 1001)),
         "xl/worksheets/sheet1.xml: more than 1000 elements"},
        {"nesting", hand_made(repeated("<a>", 3 * 101)),
         "xl/worksheets/sheet1.xml: elements nested deeper than 100"},
        {"elements among the rows", hand_made("<sheetData>" + repeated("<x/>", 4 * 1001) + "</sheetData>"),
         "xl/worksheets/sheet1.xml: more than 1000 elements"},
        {"nesting in a row", hand_made("<sheetData><row>" + repeated("<a>", 3 * 101)),
         "xl/worksheets/sheet1.xml: elements nested deeper than 100"},
        {"a cell too long to cut",
         hand_made(cells_of(
             "<c t=\"inlineStr\"><is>" + repeated(run_of_2000, run_of_2000.size() * 10) + "</is></c>", 1)),
         "xl/worksheets/sheet1.xml: more than 8192 bytes of sheetData without a place to cut it"},
        {"a NUL", hand_made(cells_of(std::string("<c><v>1\0</v></c>", 16), 1)),
         "xl/worksheets/sheet1.xml: not well-formed (invalid token) at line 1"},
        {"a declaration among the rows", hand_made("<sheetData><!ENTITY a 'b'></sheetData>"),
         "xl/worksheets/sheet1.xml: not well-formed (invalid token)"},
        {"a document type", doctype, "xl/worksheets/sheet1.xml: a document type declaration"},
        {"a long tag", hand_made(cells_of("<c t=\"" + std::string(4096, 'n') + "\"/>", 1)),
         "xl/worksheets/sheet1.xml: more than 4096 bytes in one tag"},
        {"a long text", hand_made("", "<si><t>" + std::string(4097, 't') + "</t></si>"),
         "xl/sharedStrings.xml: more than 4096 bytes of text between two tags"},
        {"a long text of '>' in a row",
         hand_made(cells_of("<c t=\"inlineStr\"><is><t>" + std::string(4097, '>') + "</t></is></c>", 1)),
         "xl/worksheets/sheet1.xml: more than 4096 bytes of text between two tags"},
        {"a long CDATA section", hand_made("", "<si><t><![CDATA[" + std::string(4096, '>') + "]]></t></si>"),
         "xl/sharedStrings.xml: more than 4096 bytes in one CDATA section"},
        {"a long comment before the rows", hand_made("<!--" + std::string(4090, '>') + "--><sheetData/>"),
         "xl/worksheets/sheet1.xml: more than 4096 bytes in one comment"},
        {"a long end tag", hand_made("<sheetData></sheetData" + std::string(4096, ' ') + ">"),
         "xl/worksheets/sheet1.xml: more than 4096 bytes in one tag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_zip(file("hostile.xlsx"), c.entries);
        const t_parsed parsed = parse(file("hostile.xlsx"), limits);
        EXPECT_EQ(parsed.read.reason, c.reason);
        EXPECT_TRUE(parsed.well_formed);
    }
    // Just within every count, a workbook reads: a token just within its bound too.
    write_zip(file("full.xlsx"),
              hand_made("<!--" + std::string(4096 - 7, '>') + "-->" +
                            cells_of("<c r=\"A1\" t=\"s\"><v>0</v></c>", 100),
                        "<si><t>" + std::string(4096, 't') + "</t></si>" + repeated("<si/>", 5 * 99)));
    const t_parsed parsed = parse(file("full.xlsx"), limits);
    EXPECT_TRUE(parsed.read) << parsed.read.reason;
    EXPECT_EQ(parsed.cells, 100);
}

// A token of 200 MiB of '>' characters, in a file of less than 1 MiB: expat would look it over
// again from its start on every block it gets, for longer than the reader's processor time. In
// any part, in UTF-8 or UTF-16, the reading stops within its first MiB, in this process and in
// the reader child alike, and says which part and what. (bench_workbook_reader gives the reader's
// processor time on each.)
TEST_F(workbook_parsing, a_token_of_200_mib_is_refused_in_every_part) {
    const struct {
        const char* what;
        const char* open;
        const char* close;
        const char* reason;
    } tokens[] = {
        {"an attribute", "<x a=\"", "\"/>", "more than 1 MiB in one tag"},
        {"a comment", "<!--", "-->", "more than 1 MiB in one comment"},
        {"a processing instruction", "<?x ", "?>", "more than 1 MiB in one processing instruction"},
    };
    const uint64_t token_bytes = uint64_t{200} << 20;
    const t_entries entries = hand_made("<sheetData></sheetData>");
    struct t_case {
        std::string what;
        t_long_entry entry;
        std::string reason;
    };
    std::vector<t_case> cases;
    for (size_t part = 0; part < entries.size(); ++part) {
        const auto& [name, content] = entries[part];
        // Right after the root's start tag; in a sheet, among the rows.
        const size_t at =
            name == "xl/worksheets/sheet1.xml" ? content.find("<sheetData>") + 11 : content.find('>') + 1;
        const std::string before = content.substr(0, at);
        const std::string after = content.substr(at);
        for (const auto& token : tokens)
            cases.push_back({token.what + (" in " + name),
                             {name, before + token.open, ">", token_bytes, token.close + after},
                             name + ": " + token.reason});
        // And in UTF-16, each token in another part. In UTF-16 the characters U+3E00 to U+3EFF
        // hold the byte of '>' too: a text of them in the last.
        if (part < std::size(tokens)) {
            const auto& token = tokens[part];
            cases.push_back({token.what + (" in UTF-16 in " + name),
                             {name, utf16(before + token.open), utf16(">", false), token_bytes,
                              utf16(token.close + after, false)},
                             name + ": " + token.reason});
        } else {
            cases.push_back({"a text of U+3E3E in UTF-16 in " + name,
                             {name, utf16(before + "<row><c t=\"inlineStr\"><is><t>"), ">>", token_bytes,
                              utf16("</t></is></c></row>" + after, false)},
                             name + ": more than 1 MiB of text between two tags"});
        }
    }

    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        write_zip(file("long.xlsx").toStdString(), entries, c.entry);
        ASSERT_LT(QFileInfo(file("long.xlsx")).size(), 1 << 20);
        const t_parsed parsed = parse(file("long.xlsx"));
        EXPECT_EQ(parsed.read.reason, c.reason);
        EXPECT_TRUE(parsed.well_formed);
        t_sheet_texts sheet;
        const t_sheet_read_result read = read_first_sheet(file("long.xlsx"), sheet);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.reason, c.reason);
    }
}

}  // namespace

// Every construct of XML made long or repeated, each in one part or another, in UTF-8 or UTF-16:
// the reader child reads the workbook or refuses it with a reason. Two of them had run the reader
// to its processor limit: a document type whose literal holds 80 MiB of tags, and a row's start
// tag of a megabyte before thousands of cells. (bench_workbook_reader gives the reader's processor
// time on each construct in every part.)
TEST_F(workbook_parsing, a_crafted_part_of_every_construct_of_xml_is_read_or_refused) {
    const uint64_t mib = uint64_t{1} << 20;
    const std::string name_of_a_mib(mib - 16, 'n');
    auto attributes = [](const char* name, int count, const char* value) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(" ") + name + std::to_string(i) + "=\"" + value + "\"";
        return text;
    };
    auto nested = [](int depth) {
        return repeated("<a>", 3 * size_t(depth)) + repeated("</a>", 4 * size_t(depth));
    };
    std::string names_of_5000;
    for (int i = 0; i < 5000; ++i)
        names_of_5000 += "<n" + std::to_string(i) + "/>";
    const std::string row_prefix(mib - 16, 'p');
    // Where the construct goes: before the root, right after the root's start tag (in the shared
    // strings among them, in a sheet before its rows), or among a sheet's rows.
    enum t_where { prolog, in_root, among_rows };
    const struct {
        const char* what;
        size_t part;  // of hand_made(): the workbook, its relationships, the strings, the sheet
        t_where where;
        std::string head;
        std::string fill;  // repeated to about `bytes`
        uint64_t bytes;
        std::string tail;
        bool utf16;
        std::string reason;  // empty: the workbook reads, its cell "zero" last in column A
        int32_t rows = 1;
        int32_t columns = 1;
    } cases[] = {
        {"a document type whose literal holds 80 MiB of tags", 0, prolog,
         "<?xml version=\"1.0\"?><!DOCTYPE workbook SYSTEM \"", "<a/>", 80 * mib, "\">", false,
         "xl/workbook.xml: a document type declaration"},
        {"a document type's internal subset", 1, prolog, "<!DOCTYPE Relationships [", "<!ENTITY a \"<b/>\">",
         16 * mib, "]>", true, "xl/_rels/workbook.xml.rels: a document type declaration"},
        {"an XML declaration of 1 MiB", 3, prolog, "<?xml version=\"1.0\"", " ", mib - 64, "?>", true, ""},
        {"element names of 1 MiB", 0, in_root, "", "<" + name_of_a_mib + "/>", 24 * mib, "", false, ""},
        {"attribute names of 1 MiB", 2, in_root, "", "<x " + name_of_a_mib + "=\"\"/>", 48 * mib, "", true,
         ""},
        {"tags of 2,000 attributes", 3, in_root, "", "<x" + attributes("a", 2000, "v") + "/>", 24 * mib, "",
         false, ""},
        {"tags of 1,500 namespace declarations", 1, in_root, "",
         "<p0:x" + attributes("xmlns:p", 1500, "u") + "/>", 24 * mib, "", false, ""},
        {"a tag of 100,000 attributes", 0, in_root, "", "<x" + attributes("a", 100'000, "") + "/>", 1, "",
         false, "xl/workbook.xml: more than 4096 different names of elements and attributes"},
        {"elements of 5,000 names", 1, in_root, "", names_of_5000, 1, "", true,
         "xl/_rels/workbook.xml.rels: more than 4096 different names of elements and attributes"},
        {"character references", 3, among_rows, "", "<x>" + repeated("&#65;&#x42;", 11 * 6000) + "</x>",
         64 * mib, "", false, ""},
        {"character references of 1 MiB", 0, in_root, "", "<x>&#" + std::string(mib - 16, '0') + "65;</x>",
         24 * mib, "", false, ""},
        {"entity references", 2, in_root, "",
         "<x>" + repeated("&amp;&lt;&gt;&quot;&apos;", 25 * 3000) + "</x>", 48 * mib, "", true, ""},
        {"an undefined entity", 1, in_root, "", "<x>&nope;</x>", 1, "", false,
         "xl/_rels/workbook.xml.rels: undefined entity at line 1"},
        {"elements nested 100 deep", 0, in_root, "", nested(99), 24 * mib, "", true, ""},
        {"elements nested 100 deep among the rows", 3, among_rows, "", nested(98), 64 * mib, "", false, ""},
        {"comments of 1 MiB", 1, in_root, "", "<!--" + std::string(mib - 8, 'c') + "-->", 24 * mib, "", true,
         ""},
        {"processing instructions of 1 MiB", 3, in_root, "", "<?x " + std::string(mib - 8, 'i') + "?>",
         24 * mib, "", false, ""},
        {"CDATA sections of 1 MiB", 2, in_root, "", "<x><![CDATA[" + std::string(mib - 32, 'c') + "]]></x>",
         64 * mib, "", false, ""},
        {"texts of 1 MiB", 0, in_root, "", "<x>" + std::string(mib - 8, 't') + "</x>", 24 * mib, "", false,
         ""},
        {"a tag of 1 MiB before 1,000,000 elements", 0, in_root,
         "<x a=\"" + std::string(mib - 16, 'v') + "\">", "<y/>", 4 * 1'000'000, "</x>", false, ""},
        {"a row's start tag of 1 MB before 80,000 cells", 3, among_rows,
         "<row a=\"" + std::string(1'000'000, 'x') + "\">", "<c/>", 4 * 80'000, "</row>", false,
         "xl/worksheets/sheet1.xml: a cell past the last column"},
        {"rows whose start tags of 1 MB come before 16,384 cells each", 3, among_rows, "",
         "<row a=\"" + std::string(1'000'000, 'x') + "\">" + repeated("<c><v>1</v></c>", 15 * 16'384) +
             "</row>",
         5 * mib, "", false, "", 5, 16'384},
        {"a row's name of 1 MiB before 16,384 cells", 3, among_rows, "<" + row_prefix + ":row>",
         "<c><v>1</v></c>", 15 * 16'384, "</" + row_prefix + ":row>", true, "", 2, 16'384},
        {"a row of cells whose tags are 1 MiB", 3, among_rows, "<row>",
         "<c a=\"" + std::string(mib - 32, 'v') + "\"><v>1</v></c>", 200 * mib, "</row>", false, "", 2, 200},
        {"tags past 32 MiB outside the rows", 3, in_root, "", "<x/>", 40 * mib, "", true,
         "xl/worksheets/sheet1.xml: the workbook holds more than 32 MiB of XML outside its cells"},
    };
    const t_entries entries = hand_made("<sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData>");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& [name, content] = entries[c.part];
        const size_t at = c.where == prolog       ? 0
                          : c.where == among_rows ? content.find("<sheetData>") + 11
                                                  : content.find('>') + 1;
        auto encoded = [&](const std::string& text, bool first) {
            return c.utf16 ? utf16(text, first) : text;
        };
        t_long_entry entry{name, encoded(content.substr(0, at) + c.head, true), encoded(c.fill, false), 0,
                           encoded(c.tail + content.substr(at), false)};
        entry.fill_bytes = std::max<uint64_t>(1, c.bytes / c.fill.size()) * entry.fill.size();
        write_zip(file("crafted.xlsx").toStdString(), entries, entry);
        t_sheet_texts sheet;
        const t_sheet_read_result read = read_first_sheet(file("crafted.xlsx"), sheet);
        if (!c.reason.empty()) {
            EXPECT_FALSE(read.ok);
            EXPECT_EQ(read.reason, c.reason);
            continue;
        }
        ASSERT_TRUE(read.ok) << read.reason;
        ASSERT_EQ(sheet.rows, c.rows);
        ASSERT_EQ(sheet.columns, c.columns);
        EXPECT_EQ(sheet.at(c.rows - 1, 0), "zero");
        if (c.rows > 1) {
            EXPECT_EQ(sheet.at(0, c.columns - 1), "1");
        }
    }
}

namespace {

// The relationships of hand_made() with other targets for its sheet and its shared strings, and
// relationships more.
std::string relationships(const std::string& sheet, const std::string& strings,
                          const std::string& more = "") {
    return std::string("<Relationships ") + rels_ns + "><Relationship Id=\"rId1\" Type=\"" + rel_sheet +
           "\" Target=\"" + sheet + "\"/><Relationship Id=\"rId2\" Type=\"" + rel_strings + "\" Target=\"" +
           strings + "\"/>" + more + "</Relationships>";
}

// A comment of `bytes` bytes, none for 0.
std::string comment_of(size_t bytes) {
    return bytes == 0 ? "" : "<!--" + std::string(bytes - 7, 'c') + "-->";
}

uint32_t u32_at(const QByteArray& bytes, qsizetype at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

// Where the record of the entry of that name begins in a ZIP file: its local header, or its record
// in the central directory; -1 when there is none.
qsizetype zip_record(const QByteArray& zip, const std::string& name, bool central) {
    const QByteArray signature = central ? QByteArray("PK\x01\x02", 4) : QByteArray("PK\x03\x04", 4);
    const qsizetype name_at = central ? 46 : 30;
    const qsizetype name_size_at = central ? 28 : 26;
    for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1)) {
        const auto size = static_cast<qsizetype>(static_cast<uint8_t>(zip[at + name_size_at]) |
                                                 static_cast<uint8_t>(zip[at + name_size_at + 1]) << 8);
        if (zip.mid(at + name_at, size).toStdString() == name) return at;
    }
    return -1;
}

// The ZIP file with the entry of that name cut `bytes` before the end of its data: its compressed
// size, in its local header and in the central directory, made that much smaller.
QByteArray with_entry_cut(QByteArray zip, const std::string& name, uint32_t bytes) {
    for (const bool central : {false, true}) {
        const qsizetype size_at = zip_record(zip, name, central) + (central ? 20 : 18);
        const uint32_t size = u32_at(zip, size_at) - bytes;
        zip.replace(size_at, 4, reinterpret_cast<const char*>(&size), 4);
    }
    return zip;
}

// The ZIP file with the central directory's record of `alias` pointing at the data of `target`
// (whose name is as long), as if its entry held the same part.
QByteArray with_entry_aliased(QByteArray zip, const std::string& alias, const std::string& target) {
    const qsizetype from = zip_record(zip, target, true);
    const qsizetype to = zip_record(zip, alias, true);
    // The flags, method, time, checksum and sizes; the offset of the local header.
    zip.replace(to + 8, 20, zip.mid(from + 8, 20));
    zip.replace(to + 42, 4, zip.mid(from + 42, 4));
    return zip;
}

}  // namespace

// What follows a sheet's cells and the workbook's list of sheets is not parsed, only inflated for
// its checksum: workbooks bloated there by the hundred thousand elements (the formats by condition
// and merged ranges that copied rows leave behind, hidden defined names) read whole, however far
// past the budget of XML outside the cells their bloat goes.
TEST_F(workbook_parsing, what_follows_the_cells_and_the_list_of_sheets_is_not_parsed) {
    const t_entries entries = hand_made(sheet_data_of_rows(500));
    for (const t_bloat& bloat : workbook_bloats()) {
        SCOPED_TRACE(bloat.what);
        const auto& [name, xml] = entries[bloat.in_workbook ? 0 : 3];
        const size_t end = bloat.in_workbook ? xml.find("</sheets>") + 9 : xml.find("</sheetData>") + 12;
        const t_long_entry entry{name, xml.substr(0, end) + bloat.open, bloat.piece,
                                 bloat.count * bloat.piece.size(), bloat.close + xml.substr(end)};
        ASSERT_GT(entry.fill_bytes, uint64_t{32} << 20);
        write_zip(file("bloated.xlsx").toStdString(), entries, entry);
        const t_parsed parsed = parse(file("bloated.xlsx"));
        ASSERT_TRUE(parsed.read) << parsed.read.reason;
        EXPECT_TRUE(parsed.well_formed);
        EXPECT_EQ(parsed.cells, 500);
        t_sheet_texts texts;
        const t_sheet_read_result read = read_first_sheet(file("bloated.xlsx"), texts);
        ASSERT_TRUE(read.ok) << read.reason;
        ASSERT_EQ(texts.rows, 500);
        EXPECT_EQ(texts.at(0, 0), "1");
        EXPECT_EQ(texts.at(499, 0), "500");
    }
}

// The budget of XML outside the cells is the workbook's: what expat parses of every part read
// counts against it, up to the end of the first sheet's sheetData and of the workbook's list of
// sheets, whatever follows them, and of a sheet without sheetData all of it. A byte within it
// reads, a byte past it is refused in the part where it runs out; a workbook that names one part
// for two is refused before that part is parsed again.
TEST_F(workbook_parsing, the_budget_of_xml_outside_the_cells_holds_for_the_whole_workbook) {
    const t_entries plain = hand_made("<sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData>");
    // What expat parses of them: all but the shared strings' items and the rows, in the order read.
    const size_t workbook_parsed = plain[0].second.find("</sheets>") + 9;
    const size_t parsed = workbook_parsed + plain[1].second.size() + plain[2].second.find("<si>") + 6 +
                          plain[3].second.find("<sheetData>") + 11 + 12;
    t_workbook_limits limits;
    limits.outside_bytes = static_cast<int64_t>(parsed) + 200;
    const std::string past = "the workbook holds more than " + std::to_string(limits.outside_bytes) +
                             " bytes of XML outside its cells";
    // Ten budgets' worth of XML after the list of sheets and after the cells.
    const std::string names = "<definedNames>" +
                              repeated("<definedName name=\"n\">1</definedName>", 10 * parsed) +
                              "</definedNames>";
    const std::string merged =
        "<mergeCells>" + repeated("<mergeCell ref=\"A1:B2\"/>", 10 * parsed) + "</mergeCells>";
    const std::string sheet_past = "xl/worksheets/sheet1.xml: " + past;
    const struct {
        const char* what;
        size_t before_sheets;     // bytes of a comment before <sheets>
        size_t before_cells;      // before <sheetData>
        bool without_sheet_data;  // the sheet's <sheetData> left out
        std::string reason;       // empty: the workbook reads
    } cases[] = {
        {"within, before the list of sheets", 200, 0, false, ""},
        {"within, in two parts", 100, 100, false, ""},
        {"past, in the last part read", 100, 101, false, sheet_past},
        {"past, in the first part read", parsed + 200 - workbook_parsed + 1, 0, false,
         "xl/workbook.xml: " + past},
        {"a sheet without sheetData, whose merged ranges count", 0, 0, true, sheet_past},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_entries entries = plain;
        std::string& workbook = entries[0].second;
        workbook.insert(workbook.find("</sheets>") + 9, names);
        workbook.insert(workbook.find("<sheets>"), comment_of(c.before_sheets));
        std::string& sheet = entries[3].second;
        const size_t cells = sheet.find("<sheetData>");
        if (c.without_sheet_data) sheet.erase(cells, sheet.find("</sheetData>") + 12 - cells);
        sheet.insert(sheet.find("</worksheet>"), merged);
        sheet.insert(cells, comment_of(c.before_cells));
        write_zip(file("budget.xlsx"), entries);
        const t_parsed read = parse(file("budget.xlsx"), limits);
        EXPECT_TRUE(read.well_formed);
        if (c.reason.empty()) {
            EXPECT_TRUE(read.read) << read.read.reason;
            EXPECT_EQ(read.cells, 1);
        } else {
            EXPECT_EQ(read.read.reason, c.reason);
        }
    }

    // Crafted to make the reader parse the budget's worth many times over: four parts each just
    // within it, and relationships that name the workbook's own part as its sheet and its shared
    // strings.
    limits.outside_bytes = 1 << 20;
    const std::string tags = repeated("<a/>", (1 << 20) - 1024);
    t_entries four = plain;
    for (std::string* part : {&four[0].second, &four[1].second, &four[3].second})
        part->insert(part->find('>') + 1, tags);
    four[2].second = "<strings>" + tags + "</strings>";
    t_entries thrice = plain;
    thrice[0].second.insert(thrice[0].second.find('>') + 1, tags);
    thrice[1].second = relationships("workbook.xml", "workbook.xml");
    const struct {
        const char* what;
        t_entries entries;
        std::string reason;
    } crafted[] = {
        {"four parts just within the budget", four,
         "xl/_rels/workbook.xml.rels: the workbook holds more than 1 MiB of XML outside its cells"},
        {"one part read three times", thrice,
         "xl/workbook.xml: read already, as another part of the workbook"},
    };
    for (const auto& c : crafted) {
        SCOPED_TRACE(c.what);
        write_zip(file("crafted.xlsx"), c.entries);
        const t_parsed read = parse(file("crafted.xlsx"), limits);
        EXPECT_EQ(read.read.reason, c.reason);
        EXPECT_TRUE(read.well_formed);
    }
}

// Every part is read once: relationships that name one part for two, by its name or another
// spelling of it, or two entries of the ZIP's directory that hold the same data, are refused
// where the second reading would begin. A part that two relationships name for one role is read.
TEST_F(workbook_parsing, a_part_is_read_once_whatever_names_it) {
    const std::string styles =
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/"
        "officeDocument/2006/relationships/styles\" Target=\"workbook.xml\"/>";
    const std::string strings_again =
        std::string("<Relationship Id=\"rId4\" Type=\"") + rel_strings + "\" Target=\"sharedStrings.xml\"/>";
    const struct {
        const char* what;
        std::string rels;
        bool aliased;        // xl/strings1.xml an entry of the workbook part's data
        std::string reason;  // empty: the workbook reads
    } cases[] = {
        {"the workbook as the sheet", relationships("workbook.xml", "sharedStrings.xml"), false,
         "xl/workbook.xml: read already, as another part of the workbook"},
        {"the workbook in capitals by an absolute name",
         relationships("/XL/Workbook.XML", "sharedStrings.xml"), false,
         "XL/Workbook.XML: read already, as another part of the workbook"},
        {"the relationships as the shared strings",
         relationships("worksheets/sheet1.xml", "_rels/workbook.xml.rels"), false,
         "xl/_rels/workbook.xml.rels: read already, as another part of the workbook"},
        {"the sheet as the shared strings", relationships("worksheets/sheet1.xml", "./worksheets/sheet1.xml"),
         false, "xl/worksheets/sheet1.xml: read already, as another part of the workbook"},
        {"an entry holding the workbook's data", relationships("worksheets/sheet1.xml", "strings1.xml"), true,
         "xl/strings1.xml: read already, as another part of the workbook"},
        {"the shared strings named twice, the workbook as styles",
         relationships("worksheets/sheet1.xml", "sharedStrings.xml", strings_again + styles), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_entries entries = hand_made("<sheetData><row><c t=\"s\"><v>0</v></c></row></sheetData>");
        entries[1].second = c.rels;
        entries.push_back({"xl/strings1.xml", "<sst/>"});
        write_zip(file("named.xlsx"), entries);
        if (c.aliased) {
            ASSERT_TRUE(write_bytes(
                file("named.xlsx"),
                with_entry_aliased(file_bytes(file("named.xlsx")), "xl/strings1.xml", "xl/workbook.xml")));
        }
        const t_parsed read = parse(file("named.xlsx"));
        EXPECT_TRUE(read.well_formed);
        EXPECT_EQ(read.read.reason, c.reason);
        if (c.reason.empty()) {
            EXPECT_EQ(records_of(read.answer), (std::vector<std::string>{"S zero", "R 0 0 0"}));
        }
    }
}

// A part finished early is still inflated to its end and checked against its checksum and its
// size: what follows the cells or the list of sheets is not parsed, so it reads whatever it holds,
// but an entry damaged or cut there is refused, as when it was parsed.
TEST_F(workbook_parsing, the_tail_of_a_part_finished_early_is_checked_not_parsed) {
    const struct {
        std::string sheet;
        std::string workbook;
    } xml_tails{"<mergeCells><mergeCell ref=\"A1:B2\"/></mergeCells></worksheet>",
                "<definedNames><definedName name=\"n\">A1:B2</definedName></definedNames></workbook>"},
        broken_tails{"<mergeCells><mergeCell ref=\"A1:B2\"></mergeCells><x a=\"",
                     "<definedNames><definedName name=\"n\">A1:B2</x>"};
    auto changed = [](const std::string& from, const std::string& to) {
        return [=](QByteArray zip) {
            return zip.replace(QByteArray::fromStdString(from), QByteArray::fromStdString(to));
        };
    };
    auto cut = [](const std::string& name) {
        return [=](QByteArray zip) { return with_entry_cut(std::move(zip), name, 8); };
    };
    const std::string sheet = "xl/worksheets/sheet1.xml";
    const std::string damaged = "the entry " + sheet + " is damaged";
    const struct {
        const char* what;
        bool broken;  // the tails are not XML
        int level;    // of deflate, 0: stored
        std::function<QByteArray(QByteArray)> damage;
        std::string reason;  // empty: the workbook reads
    } cases[] = {
        {"tails that are not XML, stored", true, 0, nullptr, ""},
        {"tails that are not XML, deflated", true, Z_BEST_SPEED, nullptr, ""},
        {"a byte of the sheet's tail changed", false, 0, changed("A1:B2\"", "A1:B3\""), damaged},
        {"a byte of the workbook's tail changed", false, 0, changed("A1:B2<", "A1:B3<"),
         "the entry xl/workbook.xml is damaged"},
        {"the sheet cut in its tail, stored", false, 0, cut(sheet), damaged},
        {"the sheet cut in its tail, deflated", false, Z_BEST_SPEED, cut(sheet), damaged},
        {"the workbook cut in its tail, stored", false, 0, cut("xl/workbook.xml"),
         "the entry xl/workbook.xml is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& tails = c.broken ? broken_tails : xml_tails;
        t_entries entries = hand_made(sheet_data_of_rows(3));
        entries[3].second.replace(entries[3].second.find("</worksheet>"), std::string::npos, tails.sheet);
        entries[0].second.replace(entries[0].second.find("</workbook>"), std::string::npos, tails.workbook);
        write_zip(path("tails.xlsx"), entries, c.level);
        if (c.damage) {
            const QByteArray whole = file_bytes(file("tails.xlsx"));
            const QByteArray damaged_zip = c.damage(whole);
            ASSERT_NE(damaged_zip, whole);
            ASSERT_TRUE(write_bytes(file("tails.xlsx"), damaged_zip));
        }
        const t_parsed read = parse(file("tails.xlsx"));
        EXPECT_TRUE(read.well_formed);
        EXPECT_EQ(read.read.reason, c.reason);
        if (c.reason.empty()) {
            EXPECT_EQ(read.cells, 3);
        }
    }

    // The end of sheetData is still parsed: one that does not match its start is refused.
    write_zip(file("mismatched.xlsx"),
              hand_made("<sheetData><row><c><v>1</v></c></row></sheetDatum><mergeCells/>"));
    EXPECT_EQ(parse(file("mismatched.xlsx")).read.reason,
              "xl/worksheets/sheet1.xml: mismatched tag at line 1");
}
