#pragma once

// XLS files for the tests of reading them, made from those xlwt writes and taken apart: the
// compound file's sectors, the table that chains them and its directory; the workbook stream's
// records, which a test moves, repeats or cuts; cell records made by hand; and the reader child's
// parsing run in the test's own process, where the sanitizers watch it.

#include "platform/grid_excel.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

constexpr uint32_t end_of_chain = 0xFFFFFFFE;

// The parts of an XLS file's compound structure that the tests damage: its sectors, the table that
// chains them, and the workbook stream's sectors and records.
class t_compound_file {
public:
    explicit t_compound_file(QByteArray file)
        : bytes(std::move(file)), sector_size_(qsizetype{1} << u16(30)) {}

    uint16_t u16(qsizetype at) const {
        uint16_t v = 0;
        std::memcpy(&v, bytes.constData() + at, 2);
        return v;
    }
    uint32_t u32(qsizetype at) const {
        uint32_t v = 0;
        std::memcpy(&v, bytes.constData() + at, 4);
        return v;
    }
    void set_u32(qsizetype at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

    // As the whole file's header says, whatever a test does to the header.
    qsizetype sector_size() const { return sector_size_; }
    // Sector -1 is the header.
    qsizetype sector_at(int64_t sector) const { return (sector + 1) * sector_size(); }
    int sectors() const { return static_cast<int>(bytes.size() / sector_size()) - 1; }
    // Where the table holds the sector after `sector` in its chain (the header lists the first
    // 109 of the table's sectors; these files have one).
    qsizetype table_entry(uint32_t sector) const {
        const qsizetype per_sector = sector_size() / 4;
        return sector_at(u32(76 + 4 * (sector / per_sector))) + 4 * (sector % per_sector);
    }
    uint32_t directory() const { return u32(48); }
    std::vector<uint32_t> workbook_sectors() const {
        const qsizetype entry = sector_at(directory()) + 128;  // after the root entry
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + entry), 8),
                  "Workbook");
        std::vector<uint32_t> chain;
        for (uint32_t s = u32(entry + 116); s != end_of_chain && chain.size() < 1000; s = u32(table_entry(s)))
            chain.push_back(s);
        return chain;
    }
    // Where the first sheet's records begin in the workbook stream, as its list of sheets says.
    qsizetype first_sheet_offset() const {
        const std::vector<uint32_t> chain = workbook_sectors();
        QByteArray stream;
        for (const uint32_t s : chain)
            stream += bytes.mid(sector_at(s), sector_size());
        for (qsizetype at = 0; at + 4 <= stream.size();) {
            uint16_t type = 0;
            uint16_t size = 0;
            std::memcpy(&type, stream.constData() + at, 2);
            std::memcpy(&size, stream.constData() + at + 2, 2);
            if (type == 0x0085) {
                uint32_t offset = 0;
                std::memcpy(&offset, stream.constData() + at + 4, 4);
                return offset;
            }
            at += 4 + size;
        }
        ADD_FAILURE() << "no sheet listed";
        return 0;
    }
    qsizetype workbook_size() const { return u32(sector_at(directory()) + 128 + 120); }
    // The workbook stream, and the same sectors given new bytes (no more than it holds; zeros after).
    QByteArray stream() const {
        QByteArray bytes_of_stream;
        for (const uint32_t s : workbook_sectors())
            bytes_of_stream += bytes.mid(sector_at(s), sector_size());
        return bytes_of_stream.left(workbook_size());
    }
    void set_stream(QByteArray stream_bytes) {
        ASSERT_LE(stream_bytes.size(), workbook_size());
        stream_bytes.append(QByteArray(workbook_size() - stream_bytes.size(), '\0'));
        const std::vector<uint32_t> chain = workbook_sectors();
        for (size_t i = 0; i < chain.size(); ++i)
            bytes.replace(sector_at(chain[i]), sector_size(),
                          stream_bytes.mid(qsizetype(i) * sector_size(), sector_size())
                              .leftJustified(sector_size(), '\0'));
    }
    // A sector of the given bytes after the last, which the table ends a chain at.
    uint32_t append_sector(const QByteArray& content) {
        const auto added = static_cast<uint32_t>(sectors());
        bytes.append(content.leftJustified(sector_size(), '\0').left(sector_size()));
        set_u32(table_entry(added), end_of_chain);
        return added;
    }
    // The file's sector that holds the workbook stream's byte at `offset`.
    uint32_t stream_sector(qsizetype offset) const { return workbook_sectors()[offset / sector_size()]; }
    void fill_sector(int64_t sector, char byte) {
        bytes.replace(sector_at(sector), sector_size(), QByteArray(sector_size(), byte));
    }
    void noise_in_sector(int64_t sector, uint32_t seed) {
        std::mt19937 random(seed);
        for (qsizetype i = 0; i < sector_size(); ++i)
            bytes[sector_at(sector) + i] = static_cast<char>(random());
    }

    QByteArray bytes;

private:
    qsizetype sector_size_;
};

// The workbook stream's records, which a test moves, repeats or cuts, up to where libfreexl takes
// the workbook to end: xlwt's padding of zeros, or bytes after the last EOF that make a record
// longer than its buffer or running past the stream.
struct t_record {
    uint16_t type = 0;
    QByteArray data;
};
constexpr uint16_t bof_type = 0x0809;
constexpr uint16_t eof_type = 0x000A;
constexpr uint16_t sheet_type = 0x0085;
constexpr uint16_t dimensions_type = 0x0200;

inline std::vector<t_record> records_of(const QByteArray& stream) {
    std::vector<t_record> records;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        uint16_t type = 0;
        uint16_t size = 0;
        std::memcpy(&type, stream.constData() + at, 2);
        std::memcpy(&size, stream.constData() + at + 2, 2);
        if ((type == 0 && size == 0) || size > 8224 || at + 4 + size > stream.size()) break;
        records.push_back({type, stream.mid(at + 4, size)});
        at += 4 + size;
    }
    return records;
}

// The records as a stream, each sheet's place in the list of sheets where its BOF now stands.
inline QByteArray stream_of(std::vector<t_record> records) {
    std::vector<uint32_t> begun;
    uint32_t at = 0;
    int depth = 0;
    for (const t_record& r : records) {
        if (r.type == bof_type && depth++ == 0 && at > 0) begun.push_back(at);
        if (r.type == eof_type) --depth;
        at += 4 + static_cast<uint32_t>(r.data.size());
    }
    size_t sheet = 0;
    for (t_record& r : records)
        if (r.type == sheet_type && sheet < begun.size()) std::memcpy(r.data.data(), &begun[sheet++], 4);
    QByteArray stream;
    for (const t_record& r : records) {
        const auto size = static_cast<uint16_t>(r.data.size());
        stream.append(reinterpret_cast<const char*>(&r.type), 2);
        stream.append(reinterpret_cast<const char*>(&size), 2);
        stream.append(r.data);
    }
    return stream;
}

// Where the `nth` record of the type stands (from 0), or -1.
inline qsizetype record_index(const std::vector<t_record>& records, uint16_t type, int nth = 0) {
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].type == type && nth-- == 0) return static_cast<qsizetype>(i);
    ADD_FAILURE() << "no record " << type;
    return -1;
}

// What the reader child's parsing hands back of the file here, in the test's own process where the
// sanitizers watch it: the cells it reads, or why not.
struct t_answer {
    bool read = false;
    std::string said;  // the cells, or why not
};

inline t_answer answer_here(const QString& path) {
    std::string cells;
    t_wire_writer out([&cells](const char* data, size_t size) {
        cells.append(data, size);
        return true;
    });
    const t_file_result read = read_workbook_cells(path.toStdString(), out);
    if (!read) return {false, read.reason};
    EXPECT_TRUE(out.end());
    return {true, cells};
}

// What the reader child's parsing makes of the file here, in the test's own process where the
// sanitizers watch it: empty when it reads, else why not.
inline std::string read_here(const QString& path) {
    t_wire_writer out([](const char*, size_t) { return true; });
    const t_file_result read = read_workbook_cells(path.toStdString(), out);
    return read ? std::string() : read.reason;
}

inline QJsonArray first_sheet_cells() {
    QJsonArray cells;
    for (int row = 0; row < 30; ++row) {
        cells.append(
            QJsonObject{{"row", row}, {"col", 0}, {"kind", "text"}, {"value", QString("part %1").arg(row)}});
        cells.append(QJsonObject{{"row", row}, {"col", 1}, {"kind", "number"}, {"value", 1000 + row}});
    }
    return cells;
}

// A workbook of one sheet of `rows` rows, a text and two numbers in each (which xlwt writes in one
// record of several values), whose workbook stream spans many sectors.
inline QJsonArray rows_of_cells(int rows) {
    QJsonArray cells;
    for (int row = 0; row < rows; ++row) {
        cells.append(
            QJsonObject{{"row", row}, {"col", 0}, {"kind", "text"}, {"value", QString("part %1").arg(row)}});
        cells.append(QJsonObject{{"row", row}, {"col", 1}, {"kind", "number"}, {"value", 1000 + 1.5 * row}});
        cells.append(QJsonObject{{"row", row}, {"col", 2}, {"kind", "number"}, {"value", 2000 + row}});
    }
    return cells;
}

// The tests of XLS files into a grid, and those of their damaged neighbours (xls_damage_test.cpp).
class xls_import : public workbook_import_fixture {
protected:
    // The file is refused for the reason, by the reader and by its parsing here, and the grid is
    // as it was.
    void expect_refused(const QString& path, const std::string& reason) {
        std::string said;
        EXPECT_EQ(import_grid_from_excel(*grid, path, &said), excel_unreadable);
        EXPECT_EQ(said, reason);
        expect_grid_untouched();
        EXPECT_EQ(read_here(path), reason);
    }
};

inline QByteArray le16(uint16_t value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 2);
}

inline QByteArray le32(uint32_t value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

constexpr uint16_t general = 0x11;  // the cell format xlwt gives its cells
constexpr uint16_t string_type = 0x0207;
constexpr uint16_t continue_type = 0x003C;

// A formula's cell: its place and format, the result stored, its flags and cache, and the formula
// "=1" (an integer token and its value), as a spreadsheet stores a constant.
inline t_record formula_cell(uint16_t row, uint16_t column, const QByteArray& result,
                             uint16_t format = general) {
    const QByteArray tokens("\x1E\x01\x00", 3);
    return {0x0006, le16(row) + le16(column) + le16(format) + result + le16(0) + le32(0) +
                        le16(static_cast<uint16_t>(tokens.size())) + tokens};
}

inline QByteArray number_result(double value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 8);
}

// A result other than a number: its kind (0 a text in the STRING record after, 1 a boolean, 2 an
// error, 3 an empty text) and value, where a number's last two bytes are all ones.
inline QByteArray other_result(char kind, char value = 0) {
    return QByteArray(1, kind) + '\0' + QByteArray(1, value) + QByteArray(3, '\0') + QByteArray(2, '\xFF');
}

// The characters of an Excel 97 text: one byte each where all fit, else two.
inline QByteArray characters_of(const QString& text, bool* wide) {
    *wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    QByteArray bytes;
    for (const QChar c : text)
        bytes += *wide ? le16(c.unicode()) : QByteArray(1, static_cast<char>(c.unicode()));
    return bytes;
}

// A formula's text: its count of characters, whether they are wide, the characters.
inline t_record string_of(const QString& text) {
    bool wide = false;
    const QByteArray characters = characters_of(text, &wide);
    return {string_type, le16(static_cast<uint16_t>(text.size())) + QByteArray(1, wide ? 1 : 0) + characters};
}

inline t_record boolean_cell(uint16_t row, uint16_t column, char value, bool error) {
    return {0x0205,
            le16(row) + le16(column) + le16(general) + QByteArray(1, value) + QByteArray(1, error ? 1 : 0)};
}

// A boolean cell as OpenOffice.org 2.0 wrote one: its value in two bytes, then its flag.
inline t_record nine_byte_boolean_cell(uint16_t row, uint16_t column, char value) {
    return {0x0205, le16(row) + le16(column) + le16(general) + le16(static_cast<uint16_t>(value)) + '\0'};
}

// A formula's cell under the code of an older version's formula, 0x0206 or 0x0406, laid out as
// Excel 97's: JExcelApi writes so the formulas of a workbook it copies.
inline t_record under_code(t_record formula, uint16_t code) {
    formula.type = code;
    return formula;
}

// A text with formatting runs: the text, then its runs (where each begins, and its font).
inline t_record rich_text_cell(uint16_t row, uint16_t column, const QString& text) {
    bool wide = false;
    const QByteArray characters = characters_of(text, &wide);
    return {0x00D6, le16(row) + le16(column) + le16(general) + le16(static_cast<uint16_t>(text.size())) +
                        QByteArray(1, wide ? 1 : 0) + characters + le16(2) + le16(0) + le16(0) + le16(4) +
                        le16(5)};
}

// The records of a shared formula and of an array formula, which come between the formula that
// begins one and its text: the range and the formula.
const t_record shared_formula{0x04BC, QByteArray("\x01\x00\x02\x00\x00\x00\x00\x02\x03\x00\x1E\x01\x00", 13)};
const t_record array_formula{
    0x0221, QByteArray("\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00\x1E\x01\x00", 17)};

// The file with its workbook stream made `stream`, whose size the directory gives as it is:
// sectors are added to the stream's chain as it needs them.
inline t_compound_file with_stream(t_compound_file f, const QByteArray& stream) {
    std::vector<uint32_t> chain = f.workbook_sectors();
    while (qsizetype(chain.size()) * f.sector_size() < stream.size()) {
        const uint32_t added = f.append_sector({});
        f.set_u32(f.table_entry(chain.back()), added);
        chain.push_back(added);
    }
    f.set_u32(f.sector_at(f.directory()) + 128 + 120, static_cast<uint32_t>(stream.size()));
    f.set_stream(stream);
    return f;
}

// The workbook with the records written into its first sheet, before its end.
inline QByteArray with_first_sheet_records(const t_compound_file& whole, const std::vector<t_record>& added) {
    std::vector<t_record> records = records_of(whole.stream());
    const qsizetype end = record_index(records, eof_type, 1);
    records.insert(records.begin() + end, added.begin(), added.end());
    t_compound_file changed = whole;
    changed.set_stream(stream_of(records));
    return changed.bytes;
}

// xlwt's workbook of a date in a cell of its own format, and the sheet's size to row 10, column 6.
inline QJsonArray sized_sheet() {
    return {QJsonObject{{"row", 0}, {"col", 0}, {"kind", "text"}, {"value", "Name"}},
            QJsonObject{{"row", 9}, {"col", 0}, {"kind", "date"}, {"value", "2024-01-31"}},
            QJsonObject{{"row", 9}, {"col", 5}, {"kind", "number"}, {"value", 1.5}}};
}
