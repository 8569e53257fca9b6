// The reader child's parsing of XLSX, run here in the test's own process so that the sanitizers
// watch it (the child itself is built without them): damaged and hostile workbooks are read or
// refused, and either way the answer is whole and well formed.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <gtest/gtest.h>

namespace {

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

struct t_parsed {
    t_file_result read;
    bool well_formed = false;
    int64_t cells = 0;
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
    return parsed;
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
                std::to_string(r * 1.5) + "</v></c><c t=\"b\"><v>1</v></c></row>";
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

// The reader stops on what no workbook holds, and on files of tiny elements at its counts, early,
// before the part's size would end them. The counts are small here, met by small files.
TEST_F(workbook_parsing, the_reader_stops_at_its_counts_and_on_what_no_workbook_holds) {
    t_workbook_limits limits;
    limits.cells = 100;
    limits.cell_elements = 200;
    limits.shared_strings = 100;
    limits.text_bytes = 64 << 10;
    limits.part_elements = 1000;
    limits.tag_stretch = 4096;
    auto cells_of = [](const std::string& cell, int count) {
        return "<sheetData><row r=\"1\">" + repeated(cell, cell.size() * static_cast<size_t>(count)) +
               "</row></sheetData>";
    };
    t_entries doctype = hand_made("<sheetData/>");
    doctype[3].second = "<!DOCTYPE worksheet>" + doctype[3].second;
    const std::string text_of_4000 = "<si><t>" + std::string(4000, 't') + "</t></si>";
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
        {"a document type", doctype, "xl/worksheets/sheet1.xml: a document type declaration"},
        {"a long tag", hand_made(cells_of("<c t=\"" + std::string(4096, 'n') + "\"/>", 1)),
         "xl/worksheets/sheet1.xml: more than 4096 bytes without the end of a tag"},
        {"a long text", hand_made("", "<si><t>" + std::string(4097, 't') + "</t></si>"),
         "xl/sharedStrings.xml: more than 4096 bytes without the end of a tag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_zip(file("hostile.xlsx"), c.entries);
        const t_parsed parsed = parse(file("hostile.xlsx"), limits);
        EXPECT_EQ(parsed.read.reason, c.reason);
        EXPECT_TRUE(parsed.well_formed);
    }
    // Just within every count, a workbook reads.
    write_zip(file("full.xlsx"),
              hand_made(cells_of("<c r=\"A1\" t=\"s\"><v>0</v></c>", 100),
                        "<si><t>" + std::string(4096 - 8, 't') + "</t></si>" + repeated("<si/>", 5 * 99)));
    const t_parsed parsed = parse(file("full.xlsx"), limits);
    EXPECT_TRUE(parsed.read) << parsed.read.reason;
    EXPECT_EQ(parsed.cells, 100);
}

}  // namespace
