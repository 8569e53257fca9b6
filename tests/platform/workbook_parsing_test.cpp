// The reader child's parsing of XLSX, run here in the test's own process so that the sanitizers
// watch it (the child itself is built without them): damaged and hostile workbooks are read or
// refused, and either way the answer is whole and well formed.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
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
    std::string long_rows;
    for (int r = 4; r <= 6; ++r) {
        long_rows += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 0; c < 30; ++c)
            long_rows += "<c t=\"inlineStr\"><is><t>" + std::to_string(r * 100 + c) + "</t></is></c>";
        long_rows += "</row>\r\n";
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
          "T 1 0 rich ", "T 1 1 a & B", "T 3 0 400", "T 5 29 629"})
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
