// Records of an XLS workbook where their kind never stands, or of another size than their kind
// gives them: a sheet's records among the globals, a formula's record holding more than its
// expression and what its tokens carry, the settings of a few bytes cut short or grown in other
// writers' workbooks. Each is refused as damaged, or reads the same cells; and the sound records
// that other bytes might be taken for read. The files are made from those xlwt writes and other
// writers' (tests/platform/xls_test_files.h).

#include "tests/platform/spreadsheet_test_support.h"
#include "tests/platform/xls_test_files.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Where each byte of a workbook's stream (named Workbook or Book) stands in the file, of its own
// sectors or among the small streams, as any writer lays the file out.
std::vector<qsizetype> stream_bytes_in_file(const t_compound_file& f) {
    const auto chain = [&](uint32_t from, const std::function<uint32_t(uint32_t)>& next) {
        std::vector<uint32_t> sectors;
        for (uint32_t s = from; s < 0xFFFFFFF0u && sectors.size() < 100000; s = next(s))
            sectors.push_back(s);
        return sectors;
    };
    const auto big_next = [&](uint32_t s) { return f.u32(f.table_entry(s)); };
    std::vector<qsizetype> big_directory;
    for (const uint32_t s : chain(f.directory(), big_next))
        big_directory.push_back(f.sector_at(s));
    qsizetype root = -1;
    qsizetype entry = -1;
    for (const qsizetype sector : big_directory)
        for (qsizetype at = sector; at < sector + f.sector_size(); at += 128) {
            const QString name =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(f.bytes.constData() + at),
                                   std::max(0, f.u16(at + 64) / 2 - 1));
            if (name == "Root Entry") root = at;
            if ((name == "Workbook" || name == "Book") && entry < 0) entry = at;
        }
    std::vector<qsizetype> bytes;
    if (root < 0 || entry < 0) return bytes;
    const uint32_t size = f.u32(entry + 120);
    if (size >= 4096) {
        for (const uint32_t s : chain(f.u32(entry + 116), big_next))
            for (qsizetype i = 0; i < f.sector_size(); ++i)
                bytes.push_back(f.sector_at(s) + i);
    } else {
        std::vector<qsizetype> container;
        for (const uint32_t s : chain(f.u32(root + 116), big_next))
            for (qsizetype i = 0; i < f.sector_size(); ++i)
                container.push_back(f.sector_at(s) + i);
        const std::vector<uint32_t> table_sectors = chain(f.u32(60), big_next);
        const auto small_next = [&](uint32_t s) {
            const qsizetype per_sector = f.sector_size() / 4;
            return f.u32(f.sector_at(table_sectors[s / per_sector]) + 4 * (s % per_sector));
        };
        for (const uint32_t s : chain(f.u32(entry + 116), small_next))
            for (qsizetype i = 0; i < 64; ++i)
                bytes.push_back(container[64 * s + i]);
    }
    bytes.resize(std::min<size_t>(bytes.size(), size));
    return bytes;
}

}  // namespace

// Read as bytes, which no locale touches: they run once, not again under a decimal comma with the
// tests of files.
class xls_records : public xls_import {};

// A record of the globals whose bytes end in the frame of a number or cell format or a sheet's
// place has swallowed it, but a record of a few bytes, the code page or the date mode, is what the
// end of a defined name's range may read as: print areas to row 35 or 67 from column C, whose
// last bytes read as the date mode's and the code page's frames, read.
TEST_F(xls_records, a_name_whose_range_ends_as_a_record_of_a_few_bytes_reads) {
    write_xls(file("whole.xls"), first_sheet_cells(), "Second");
    const t_answer intact = answer_here(file("whole.xls"));
    ASSERT_TRUE(intact.read) << intact.said;
    const t_compound_file whole(file_bytes(file("whole.xls")));
    for (const uint16_t last_row : {uint16_t{0x22}, uint16_t{0x42}}) {
        SCOPED_TRACE(last_row);
        // A built-in name of the first sheet, the print area, and its range on the sheet.
        const QByteArray range =
            QByteArray("\x3B", 1) + le16(0) + le16(0) + le16(last_row) + le16(2) + le16(7);
        const t_record name{0x0018, le16(0x0020) + QByteArray(1, '\0') + QByteArray(1, 1) +
                                        le16(static_cast<uint16_t>(range.size())) + le16(0) + le16(1) +
                                        le32(0) + QByteArray(1, '\0') + QByteArray(1, 6) + range};
        std::vector<t_record> records = records_of(whole.stream());
        records.insert(records.begin() + record_index(records, eof_type), name);
        ASSERT_TRUE(write_bytes(file("named.xls"), with_stream(whole, stream_of(records)).bytes));
        const t_answer answer = answer_here(file("named.xls"));
        ASSERT_TRUE(answer.read) << answer.said;
        EXPECT_TRUE(answer.said == intact.said) << "read other cells";
    }
}

// A record of a sheet alone, each kind by itself, put where a sheet's records never stand: among
// the workbook's globals, right after their BOF and right before their EOF, and between the
// globals and the first sheet, where each is refused as damaged; and before the first sheet's
// size and after the last part's end, where it is refused or changes nothing that is read. A cell
// among the globals had been taken for a cell of a sheet without its size, and the walk crashed at
// the globals' end looking for the sheet.
TEST_F(xls_records, a_record_of_a_sheet_out_of_its_place_is_refused_or_changes_nothing) {
    write_xls(file("whole.xls"), first_sheet_cells(), "Second");
    const t_answer intact = answer_here(file("whole.xls"));
    ASSERT_TRUE(intact.read) << intact.said;
    const t_compound_file whole(file_bytes(file("whole.xls")));
    const std::vector<t_record> records = records_of(whole.stream());
    const auto row_column = [](uint16_t row, uint16_t column) { return le16(row) + le16(column); };
    const QByteArray one = number_result(1.5);
    bool wide = false;
    const struct {
        const char* what;
        std::vector<t_record> records;
    } kinds[] = {
        {"a number", {{0x0203, row_column(40, 0) + le16(general) + one}}},
        {"an RK number", {{0x027E, row_column(40, 0) + le16(general) + le32(0x3FF00000)}}},
        {"several RK numbers",
         {{0x00BD, row_column(40, 0) + le16(general) + le32(2) + le16(general) + le32(6) + le16(1)}}},
        {"a text", {{0x0204, row_column(40, 0) + le16(general) + le16(3) + QByteArray(1, '\0') + "abc"}}},
        {"a text of the table", {{0x00FD, row_column(40, 0) + le16(general) + le32(0)}}},
        {"a boolean", {boolean_cell(40, 0, 1, false)}},
        {"an error", {boolean_cell(40, 0, 0x07, true)}},
        {"a boolean of nine bytes", {nine_byte_boolean_cell(40, 0, 1)}},
        {"a blank", {{0x0201, row_column(40, 0) + le16(general)}}},
        {"several blanks", {{0x00BE, row_column(40, 0) + le16(general) + le16(general) + le16(1)}}},
        {"a formula's number", {formula_cell(40, 0, number_result(2.5))}},
        {"a formula's text", {formula_cell(40, 0, other_result(0)), string_of("Stahl")}},
        {"a formula's text continued",
         {formula_cell(40, 0, other_result(0)),
          {string_type, le16(10) + QByteArray(1, '\0') + "abcd"},
          {continue_type, QByteArray(1, 1) + characters_of(QString(6, u'ж'), &wide)}}},
        {"a formula's boolean", {formula_cell(40, 0, other_result(1, 1))}},
        {"a formula under an older version's code", {under_code(formula_cell(40, 0, one), 0x0406)}},
        {"a STRING alone", {string_of("Stahl")}},
        {"a rich text", {rich_text_cell(40, 0, "fett und normal")}},
        {"a sheet's size", {{dimensions_type, le32(0) + le32(50) + le16(0) + le16(3) + le16(0)}}},
        {"a row", {{0x0208, le16(40) + le16(0) + le16(1) + le16(0xFF) + le32(0) + le32(0x0100)}}},
    };
    const qsizetype globals_end = record_index(records, eof_type);
    const qsizetype first_sheet = globals_end + 1;
    const qsizetype sized = record_index(records, dimensions_type);
    const struct {
        const char* where;
        qsizetype at;
        bool refused;
    } places[] = {
        {"after the globals' BOF", 1, true},
        {"before the globals' EOF", globals_end, true},
        {"between the globals and the first sheet", first_sheet, true},
        {"before the first sheet's size", sized, false},
        {"after the last part", qsizetype(records.size()), false},
    };
    int refused = 0;
    for (const auto& kind : kinds) {
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(kind.what) + " " + place.where);
            std::vector<t_record> placed = records;
            placed.insert(placed.begin() + place.at, kind.records.begin(), kind.records.end());
            ASSERT_TRUE(write_bytes(file("placed.xls"), with_stream(whole, stream_of(placed)).bytes));
            const t_answer answer = answer_here(file("placed.xls"));
            if (!answer.read) {
                EXPECT_EQ(answer.said.rfind("the XLS file is damaged (", 0), 0u) << answer.said;
                ++refused;
                continue;
            }
            EXPECT_FALSE(place.refused) << "read as a success";
            EXPECT_TRUE(answer.said == intact.said) << "read other cells";
        }
    }
    EXPECT_GT(refused, int(std::size(kinds)) * 3);
}

// A formula's record holds its fixed part, its expression and what some of its tokens carry after
// the expression, nothing more: bytes after them are the head of the records after it, taken by a
// size grown, over which the walk of the records falls back into step and cells are lost. Formulas
// whose tokens are of each length, and those that carry an array's constants or the ranges of a
// reference in memory, read; each with two bytes more, or its last byte cut, is refused.
TEST_F(xls_records, a_formula_holds_its_expression_and_what_its_tokens_carry) {
    write_xls(file("whole.xls"), sized_sheet());
    const t_compound_file whole(file_bytes(file("whole.xls")));
    const auto formula = [](const QByteArray& tokens, const QByteArray& carried) {
        return t_record{0x0006, le16(2) + le16(1) + le16(general) + number_result(7) + le16(0) + le32(0) +
                                    le16(static_cast<uint16_t>(tokens.size())) + tokens + carried};
    };
    const QByteArray range = le16(0) + le16(3) + le16(0) + le16(1);
    const struct {
        const char* what;
        t_record record;
    } cases[] = {
        {"a number and a text of wide characters",
         formula(QByteArray("\x1F", 1) + number_result(2) + QByteArray("\x17\x02\x01", 3) + le16(0x416) +
                     le16(0x416) + QByteArray("\x03", 1),
                 {})},
        {"a choice among two arguments",
         formula(QByteArray("\x1E\x01\x00\x19\x04", 5) + le16(1) + le16(4) + le16(8) +
                     QByteArray("\x1E\x02\x00\x1E\x03\x00\x42\x02\x64\x00", 10),
                 {})},
        {"a name, a cell and a range on other sheets, a name of another workbook",
         formula(QByteArray("\x23", 1) + le32(1) + QByteArray("\x3A", 1) + le16(0) + le16(1) + le16(1) +
                     QByteArray("\x3B", 1) + le16(0) + range + QByteArray("\x39", 1) + le16(0) + le16(1) +
                     le16(0) + QByteArray("\x03\x03\x03", 3),
                 {})},
        {"an array's constants", formula(QByteArray("\x60", 1) + QByteArray(7, '\0'),
                                         QByteArray("\x01\x00\x00", 3) + QByteArray("\x01", 1) +
                                             number_result(1.5) + QByteArray("\x02", 1) + le16(2) +
                                             QByteArray("\x00"
                                                        "ab",
                                                        3))},
        {"a reference in memory and its range",
         formula(QByteArray("\x26", 1) + le32(0) + le16(9) + QByteArray("\x25", 1) + range, le16(1) + range)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write_bytes(file("formula.xls"), with_first_sheet_records(whole, {c.record})));
        const t_answer sound = answer_here(file("formula.xls"));
        EXPECT_TRUE(sound.read) << sound.said;
        t_record longer = c.record;
        longer.data += QByteArray(2, '\0');
        ASSERT_TRUE(write_bytes(file("longer.xls"), with_first_sheet_records(whole, {longer})));
        EXPECT_EQ(answer_here(file("longer.xls")).said,
                  "the XLS file is damaged (a record longer than what it holds)");
        t_record cut = c.record;
        cut.data.chop(1);
        ASSERT_TRUE(write_bytes(file("cut.xls"), with_first_sheet_records(whole, {cut})));
        EXPECT_EQ(answer_here(file("cut.xls")).said,
                  "the XLS file is damaged (a record shorter than what it holds)");
    }
}

// The neighbours of other writers' workbooks whose records' sizes are cut short or grown by a byte
// or two, or grown over the record after them, at each record: none reads other cells. The
// settings of a few bytes each, cut short by one, left their last byte to begin a frame that
// swallowed cells and fell back into step: a sheet's calculation mode, its print settings, the
// workbook's precision, a step of calculation grown.
TEST_F(xls_records, no_neighbour_of_another_writers_workbook_with_a_size_changed_reads_other_cells) {
    for (const char* name :
         {"xlwt_excel97_workshop_list.xls", "gnumeric_excel95_error_values.xls",
          "gnumeric_excel97_workshop_list.xls", "ruby_spreadsheet_excel97_workshop_list.xls",
          "libreoffice_excel97_workshop_list.xls"}) {
        const QString path = QStringLiteral(SARNEL_TEST_DATA_DIR "/other_writers/") + name;
        const t_answer intact = answer_here(path);
        ASSERT_TRUE(intact.read) << name << ": " << intact.said;
        const t_compound_file whole(file_bytes(path));
        const std::vector<qsizetype> in_file = stream_bytes_in_file(whole);
        ASSERT_FALSE(in_file.empty()) << name;
        QByteArray stream;
        for (const qsizetype at : in_file)
            stream += whole.bytes[at];
        const std::vector<t_record> records = records_of(stream);
        ASSERT_GT(records.size(), 100u) << name;
        int neighbours = 0;
        qsizetype offset = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            const qsizetype size = records[i].data.size();
            const qsizetype next = i + 1 < records.size() ? 4 + records[i + 1].data.size() : 4;
            for (const qsizetype change : {qsizetype{-2}, qsizetype{-1}, qsizetype{1}, qsizetype{2}, next}) {
                if (size + change < 0) continue;
                SCOPED_TRACE(std::string(name) + ", record " + std::to_string(i) + " of type " +
                             std::to_string(records[i].type) + ", its size changed by " +
                             std::to_string(change));
                QByteArray damaged = whole.bytes;
                const auto changed = static_cast<uint16_t>(size + change);
                damaged[in_file[offset + 2]] = static_cast<char>(changed & 0xFF);
                damaged[in_file[offset + 3]] = static_cast<char>(changed >> 8);
                ASSERT_TRUE(write_bytes(file("damaged.xls"), damaged));
                const t_answer answer = answer_here(file("damaged.xls"));
                ++neighbours;
                if (answer.read) {
                    EXPECT_TRUE(answer.said == intact.said) << "read other cells";
                }
            }
            offset += 4 + size;
        }
        EXPECT_GT(neighbours, 500) << name;
    }
}
