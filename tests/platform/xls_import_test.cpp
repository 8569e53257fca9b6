// Damaged XLS files into a grid. libfreexl follows a file's sector chains and records only as far
// as they go and says nothing where they end early, and trusts the records it keeps to stand where
// the format puts them, so the reader checks the file's structure first, as libfreexl reads it: a
// damaged file cannot be read and says so, and never reads as a sheet cut short or empty; an
// oddity libfreexl reads right is read; a sound file libfreexl cannot read says why. Every file
// is made here from one that xlwt writes.

#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include "tests/platform/independent_reader.h"
#include "tests/platform/spreadsheet_test_support.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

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
        for (uint32_t s = u32(entry + 116); s != end_of_chain && chain.size() < 100; s = u32(table_entry(s)))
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

std::vector<t_record> records_of(const QByteArray& stream) {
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
QByteArray stream_of(std::vector<t_record> records) {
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
qsizetype record_index(const std::vector<t_record>& records, uint16_t type, int nth = 0) {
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

t_answer answer_here(const QString& path) {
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
std::string read_here(const QString& path) {
    t_wire_writer out([](const char*, size_t) { return true; });
    const t_file_result read = read_workbook_cells(path.toStdString(), out);
    return read ? std::string() : read.reason;
}

bool reads_no_value(const t_sheet_texts& sheet) {
    return std::all_of(sheet.cells.begin(), sheet.cells.end(), [](const QString& t) { return t.isEmpty(); });
}

QJsonArray first_sheet_cells() {
    QJsonArray cells;
    for (int row = 0; row < 30; ++row) {
        cells.append(
            QJsonObject{{"row", row}, {"col", 0}, {"kind", "text"}, {"value", QString("part %1").arg(row)}});
        cells.append(QJsonObject{{"row", row}, {"col", 1}, {"kind", "number"}, {"value", 1000 + row}});
    }
    return cells;
}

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

}  // namespace

TEST_F(xls_import, a_damaged_chain_sector_or_directory_cannot_be_read_and_says_damaged) {
    write_xls(file("whole.xls"), first_sheet_cells(), "Second");
    const t_compound_file whole(file_bytes(file("whole.xls")));
    const std::vector<uint32_t> chain = whole.workbook_sectors();
    ASSERT_GE(chain.size(), 4u);
    // A sector in the middle of the first sheet's records.
    const uint32_t sheet_sector = whole.stream_sector(whole.first_sheet_offset() + whole.sector_size());
    t_grid read;
    ASSERT_EQ(import_grid_from_excel(read, file("whole.xls")), excel_ok);
    ASSERT_EQ(read.cell_text(1, 30), "part 29");
    const QString whole_rows = data_rows(read);

    const struct {
        const char* what;
        std::function<void(t_compound_file&)> damage;
        const char* reason;
    } cases[] = {
        {"the workbook's chain cut short",
         [&](t_compound_file& f) { f.set_u32(f.table_entry(chain[1]), end_of_chain); },
         "the XLS file is damaged (the workbook stream's sectors)"},
        {"the workbook's chain looping",
         [&](t_compound_file& f) { f.set_u32(f.table_entry(chain[2]), chain[1]); },
         "the XLS file is damaged (the workbook stream's sectors)"},
        {"the workbook's chain running past the file",
         [&](t_compound_file& f) { f.set_u32(f.table_entry(chain[2]), 0x00FFFFFF); },
         "the XLS file is damaged (the workbook stream's sectors)"},
        {"the workbook's chain into a free sector",
         [&](t_compound_file& f) { f.set_u32(f.table_entry(chain[2]), 0xFFFFFFFF); },
         "the XLS file is damaged (the workbook stream's sectors)"},
        // libfreexl took the zeros for the end of the workbook.
        {"a sector of the first sheet zeroed", [&](t_compound_file& f) { f.fill_sector(sheet_sector, 0); },
         "the XLS file is damaged (its records end inside a part of the workbook)"},
        {"a sector of the first sheet in noise",
         [&](t_compound_file& f) { f.noise_in_sector(sheet_sector, 7); }, "the XLS file is damaged ("},
        {"the sector table zeroed", [&](t_compound_file& f) { f.fill_sector(f.u32(76), 0); },
         "the XLS file is damaged ("},
        {"the directory zeroed", [&](t_compound_file& f) { f.fill_sector(f.directory(), 0); },
         "the XLS file is damaged (it holds no workbook stream)"},
        {"the directory's sector past the file", [&](t_compound_file& f) { f.set_u32(48, 0x00FFFFFF); },
         "the XLS file is damaged (its directory)"},
        {"a sector the header lists for the table past the file",
         [&](t_compound_file& f) { f.set_u32(80, 0x00FFFFFF); },
         "the XLS file is damaged (its sector table)"},
        {"the file cut in half", [&](t_compound_file& f) { f.bytes.truncate(f.bytes.size() / 2); },
         "the XLS file is damaged (its sector table)"},
        {"the header cut", [&](t_compound_file& f) { f.bytes.truncate(100); },
         "the XLS file is damaged (its header)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_compound_file damaged = whole;
        c.damage(damaged);
        ASSERT_TRUE(write_bytes(file("damaged.xls"), damaged.bytes));
        std::string reason;
        EXPECT_EQ(import_grid_from_excel(*grid, file("damaged.xls"), &reason), excel_unreadable);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(reason.find("memory"), std::string::npos) << reason;
        expect_grid_untouched();
    }
    ASSERT_EQ(import_grid_from_excel(*grid, file("whole.xls")), excel_ok);
    EXPECT_EQ(data_rows(*grid), whole_rows);
}

// Every sector of a small file damaged in turn, zeroed or filled with noise: a file may still read
// (a sector it does not use), else it cannot be read; it never reads as an empty sheet, never
// says it needs more memory, and the program goes on.
TEST_F(xls_import, no_damaged_sector_reads_as_an_empty_sheet) {
    write_xls(file("whole.xls"), first_sheet_cells(), "Second");
    const t_compound_file whole(file_bytes(file("whole.xls")));
    t_sheet_texts original;
    ASSERT_TRUE(read_first_sheet(file("whole.xls"), original).ok);
    ASSERT_FALSE(reads_no_value(original));
    int refused = 0;
    for (int64_t sector = -1; sector < whole.sectors(); ++sector) {
        for (const bool zeros : {true, false}) {
            SCOPED_TRACE(std::to_string(sector) + (zeros ? " zeroed" : " in noise"));
            t_compound_file damaged = whole;
            if (zeros) {
                damaged.fill_sector(sector, 0);
            } else {
                damaged.noise_in_sector(sector, static_cast<uint32_t>(sector + 2));
            }
            ASSERT_TRUE(write_bytes(file("damaged.xls"), damaged.bytes));
            t_sheet_texts sheet;
            const t_sheet_read_result read = read_first_sheet(file("damaged.xls"), sheet);
            if (read.ok) {
                EXPECT_FALSE(reads_no_value(sheet));
                EXPECT_EQ(sheet.cells, original.cells);
            } else {
                ++refused;
                EXPECT_EQ(read.reason.find("memory"), std::string::npos) << read.reason;
                EXPECT_EQ(read.reason.find("crashed"), std::string::npos) << read.reason;
            }
        }
    }
    EXPECT_GT(refused, whole.sectors()) << "most sectors are in use";
}

// Only a workbook whose first sheet truly holds no cell reads as an empty sheet.
TEST_F(xls_import, an_empty_first_sheet_reads_as_one_empty_cell) {
    write_xls(file("empty.xls"), QJsonArray{}, "Second");
    ASSERT_EQ(import_grid_from_excel(*grid, file("empty.xls")), excel_ok);
    EXPECT_EQ(grid->row_count(), 2);
    EXPECT_EQ(grid->column_count(), 2);
    EXPECT_EQ(grid->cell_text(1, 1), "");
}

// libfreexl reads an encrypted workbook's values as they are stored, which is noise.
TEST_F(xls_import, an_encrypted_workbook_cannot_be_read) {
    write_xls(file("whole.xls"), first_sheet_cells());
    t_compound_file encrypted(file_bytes(file("whole.xls")));
    // The globals' WRITEACCESS record made the record that says the workbook is encrypted.
    const qsizetype stream = encrypted.sector_at(encrypted.workbook_sectors()[0]);
    const qsizetype write_access = encrypted.bytes.indexOf(QByteArray("\x5C\x00\x70\x00", 4), stream);
    ASSERT_GT(write_access, stream);
    encrypted.bytes[write_access] = 0x2F;
    ASSERT_TRUE(write_bytes(file("encrypted.xls"), encrypted.bytes));
    std::string reason;
    EXPECT_EQ(import_grid_from_excel(*grid, file("encrypted.xls"), &reason), excel_unreadable);
    EXPECT_EQ(reason, "the workbook is encrypted");
    expect_grid_untouched();
}

// A number record may hold any 64 bits; those of an infinity or of no number are no workbook's
// number, and such a cell is no value.
TEST_F(xls_import, a_number_that_is_not_finite_is_no_value) {
    const double stored[2] = {1234.567891234, 2345.678912345};  // no shorter record can hold them
    write_xls(file("numbers.xls"),
              QJsonArray{QJsonObject{{"row", 0}, {"col", 0}, {"kind", "number"}, {"value", stored[0]}},
                         QJsonObject{{"row", 0}, {"col", 1}, {"kind", "number"}, {"value", stored[1]}},
                         QJsonObject{{"row", 0}, {"col", 2}, {"kind", "text"}, {"value", "x"}}});
    QByteArray bytes = file_bytes(file("numbers.xls"));
    const double not_finite[2] = {std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::infinity()};
    for (int i = 0; i < 2; ++i) {
        const qsizetype at = bytes.indexOf(QByteArray(reinterpret_cast<const char*>(&stored[i]), 8));
        ASSERT_GT(at, 0);
        std::memcpy(bytes.data() + at, &not_finite[i], 8);
    }
    ASSERT_TRUE(write_bytes(file("not_finite.xls"), bytes));
    ASSERT_EQ(import_grid_from_excel(*grid, file("not_finite.xls")), excel_ok);
    EXPECT_EQ(data_rows(*grid), "x");
}

// The records libfreexl keeps, repeated or out of place, and records shorter than what libfreexl
// reads of them: it would read an empty sheet, the wrong sizes, or free what is not its own (a
// short second DIMENSIONS takes its size from the record before). Each is refused as damaged,
// in the reader and in the parsing watched here, and the program goes on.
TEST_F(xls_import, a_record_libfreexl_trusts_out_of_place_repeated_or_short_is_damaged) {
    write_xls(file("whole.xls"), first_sheet_cells(), "Second");
    const t_compound_file whole(file_bytes(file("whole.xls")));
    const std::vector<t_record> records = records_of(whole.stream());
    const qsizetype dimensions = record_index(records, dimensions_type);
    const qsizetype first_sheet_end = record_index(records, eof_type, 1);
    const qsizetype listed = record_index(records, sheet_type);
    const qsizetype shared_texts = record_index(records, 0x00FC);
    const qsizetype code_page = record_index(records, 0x0042);
    const qsizetype number = record_index(records, 0x027E);
    ASSERT_LT(listed, dimensions);
    ASSERT_LT(dimensions, number);
    ASSERT_LT(number, first_sheet_end);
    auto inserted = [&](qsizetype at, std::vector<t_record> added) {
        std::vector<t_record> changed = records;
        changed.insert(changed.begin() + at, added.begin(), added.end());
        return changed;
    };
    // A record libfreexl passes over, whose bytes a short DIMENSIONS after it would take for a
    // sheet of a million rows and 256 columns.
    QByteArray huge(12, '\0');
    const uint32_t rows = 1 << 20;
    const uint16_t columns = 256;
    std::memcpy(huge.data() + 4, &rows, 4);
    std::memcpy(huge.data() + 10, &columns, 2);
    std::vector<t_record> moved = records;
    const t_record size_record = moved[dimensions];
    moved.erase(moved.begin() + dimensions);
    moved.insert(moved.begin() + first_sheet_end - 1, size_record);
    std::vector<t_record> short_cell = records;
    short_cell[number].data.chop(2);
    // The sheet's window settings, which libfreexl passes over, with their size grown over a cell
    // written after them.
    std::vector<t_record> swallowed = records;
    const qsizetype window = record_index(records, 0x023E);
    swallowed[window].data += stream_of({records[number]});

    const struct {
        const char* what;
        std::vector<t_record> records;
        const char* reason;
    } cases[] = {
        {"a short second DIMENSIONS after the first",
         inserted(dimensions + 1, {{dimensions_type, QByteArray(2, '\0')}}), "a sheet's size given twice"},
        {"a short second DIMENSIONS after the cells, taking its size from the record before",
         inserted(first_sheet_end, {{0x00EF, huge}, {dimensions_type, QByteArray(2, '\0')}}),
         "a sheet's size given twice"},
        {"a second DIMENSIONS after the cells", inserted(first_sheet_end, {records[dimensions]}),
         "a sheet's size given twice"},
        {"the only DIMENSIONS after the cells", moved, "a sheet's size given after its cells"},
        {"a BOUNDSHEET inside the first sheet", inserted(dimensions + 1, {records[listed]}),
         "a record of the workbook's globals inside a sheet"},
        {"a BOUNDSHEET at the first sheet's end", inserted(first_sheet_end, {records[listed]}),
         "a record of the workbook's globals inside a sheet"},
        {"a CODEPAGE inside the first sheet", inserted(dimensions + 1, {records[code_page]}),
         "a record of the workbook's globals inside a sheet"},
        {"the table of texts twice", inserted(shared_texts + 1, {records[shared_texts]}),
         "its table of texts given twice"},
        {"a number record cut short", short_cell, "a record shorter than what it holds"},
        {"the window's settings grown over a cell after them", swallowed,
         "a record longer than what it holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_compound_file damaged = whole;
        damaged.set_stream(stream_of(c.records));
        ASSERT_TRUE(write_bytes(file("damaged.xls"), damaged.bytes));
        expect_refused(file("damaged.xls"), std::string("the XLS file is damaged (") + c.reason + ")");
    }
    // The records as they were, written back the same way, read whole.
    t_compound_file same = whole;
    same.set_stream(stream_of(records));
    ASSERT_EQ(same.bytes, whole.bytes);
    ASSERT_EQ(import_grid_from_excel(*grid, file("whole.xls")), excel_ok);
    EXPECT_EQ(grid->cell_text(1, 30), "part 29");
}

// Oddities of the container libfreexl reads right, or never reads, change nothing: the file reads
// the cells of the file without them.
TEST_F(xls_import, a_container_oddity_libfreexl_reads_right_reads_the_same_cells) {
    write_xls(file("whole.xls"), first_sheet_cells(), "Second");
    const t_compound_file whole(file_bytes(file("whole.xls")));
    const std::vector<uint32_t> chain = whole.workbook_sectors();
    t_grid read;
    ASSERT_EQ(import_grid_from_excel(read, file("whole.xls")), excel_ok);
    ASSERT_EQ(read.cell_text(1, 30), "part 29");
    const QString whole_rows = data_rows(read);
    const qsizetype records_end = stream_of(records_of(whole.stream())).size();
    ASSERT_LT(records_end + 64, whole.workbook_size()) << "xlwt pads the stream with zeros";

    const struct {
        const char* what;
        std::function<void(t_compound_file&)> change;
    } cases[] = {
        // libfreexl takes a record longer than its buffer for the end of the workbook.
        {"bytes other than zero after the last sheet's EOF",
         [&](t_compound_file& f) {
             QByteArray stream = f.stream();
             stream.replace(records_end, 64, QByteArray(64, 'A'));
             f.set_stream(stream);
         }},
        {
            "the workbook's chain a sector longer than its size",
            [&](t_compound_file& f) {
                f.set_u32(f.table_entry(chain.back()), f.append_sector(QByteArray(512, 'x')));
            },
        },
        {"the header's unused sector-table slots holding 0 instead of the free marker",
         [&](t_compound_file& f) {
             for (qsizetype slot = 1; slot < 109; ++slot)
                 f.set_u32(76 + 4 * slot, 0);
         }},
        {"the header's count of sector-table sectors above those listed",
         [&](t_compound_file& f) { f.set_u32(44, 2); }},
        // libfreexl reads the directory's first sector only.
        {"the directory's chain looping",
         [&](t_compound_file& f) { f.set_u32(f.table_entry(f.directory()), f.directory()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_compound_file odd = whole;
        c.change(odd);
        ASSERT_NE(odd.bytes, whole.bytes);
        ASSERT_TRUE(write_bytes(file("odd.xls"), odd.bytes));
        std::string reason;
        ASSERT_EQ(import_grid_from_excel(*grid, file("odd.xls"), &reason), excel_ok) << reason;
        EXPECT_EQ(grid->cell_text(1, 30), "part 29");
        EXPECT_EQ(data_rows(*grid), whole_rows);
        EXPECT_EQ(read_here(file("odd.xls")), "");
    }
}

// A sound file libfreexl cannot read is not called damaged: it cannot be read, and says why.
TEST_F(xls_import, a_sound_file_libfreexl_cannot_read_says_why) {
    write_xls(file("whole.xls"), first_sheet_cells(), "Second");
    const t_compound_file whole(file_bytes(file("whole.xls")));
    ASSERT_EQ(whole.workbook_size(), 4096) << "xlwt writes no smaller workbook stream";
    QJsonArray long_text = first_sheet_cells();
    long_text.append(QJsonObject{{"row", 30}, {"col", 0}, {"kind", "text"}, {"value", QString(32767, u'x')}});
    write_xls(file("long_text.xls"), long_text);

    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        // The format keeps a stream of 4,096 bytes in sectors of its own; libfreexl looks for it
        // among the small streams.
        {"a workbook stream of 4,096 bytes beside a table of small streams",
         [&] {
             t_compound_file f = whole;
             QByteArray small_table(512, '\xFF');
             const uint32_t end = end_of_chain;
             std::memcpy(small_table.data(), &end, 4);
             f.set_u32(60, f.append_sector(small_table));
             f.set_u32(64, 1);
             const uint32_t container = f.append_sector(QByteArray(512, '\0'));
             f.set_u32(f.sector_at(f.directory()) + 116, container);  // the root entry's stream
             f.set_u32(f.sector_at(f.directory()) + 120, 64);
             return f.bytes;
         }(),
         "libfreexl does not read a workbook stream of exactly 4096 bytes beside small streams"},
        {"a text of 32,767 characters", file_bytes(file("long_text.xls")),
         "libfreexl does not read a text of 32767 characters"},
        {"the Mac Roman code page",
         [&] {
             QByteArray bytes = whole.bytes;
             const QByteArray unicode_page("\x42\x00\x02\x00\xB0\x04", 6);
             EXPECT_EQ(bytes.count(unicode_page), 1);
             return bytes.replace(unicode_page, QByteArray("\x42\x00\x02\x00\x10\x27", 6));
         }(),
         "libfreexl does not read its code page, Mac Roman"},
        // As the format has a chart drawn on a sheet.
        {"a chart inside the first sheet",
         [&] {
             std::vector<t_record> records = records_of(whole.stream());
             const qsizetype first_sheet_end = record_index(records, eof_type, 1);
             const QByteArray chart_bof("\x00\x06\x20\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                                        16);
             records.insert(records.begin() + first_sheet_end, {{bof_type, chart_bof}, {eof_type, {}}});
             t_compound_file f = whole;
             f.set_stream(stream_of(records));
             return f.bytes;
         }(),
         "libfreexl does not read a chart or other part inside a sheet"},
        // libfreexl makes room for the cells of a sheet without its size in the last part only.
        {"the first sheet's cells without its size, a sheet after it",
         [&] {
             std::vector<t_record> records = records_of(whole.stream());
             records.erase(records.begin() + record_index(records, dimensions_type));
             t_compound_file f = whole;
             f.set_stream(stream_of(records));
             return f.bytes;
         }(),
         "libfreexl does not read the cells of this sheet without its size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write_bytes(file("sound.xls"), c.bytes));
        expect_refused(file("sound.xls"), std::string("not a readable XLS file (") + c.reason + ")");
    }
}

namespace {

// A workbook of one sheet of `rows` rows, a text and two numbers in each (which xlwt writes in one
// record of several values), whose workbook stream spans many sectors.
QJsonArray rows_of_cells(int rows) {
    QJsonArray cells;
    for (int row = 0; row < rows; ++row) {
        cells.append(
            QJsonObject{{"row", row}, {"col", 0}, {"kind", "text"}, {"value", QString("part %1").arg(row)}});
        cells.append(QJsonObject{{"row", row}, {"col", 1}, {"kind", "number"}, {"value", 1000 + 1.5 * row}});
        cells.append(QJsonObject{{"row", row}, {"col", 2}, {"kind", "number"}, {"value", 2000 + row}});
    }
    return cells;
}

// The workbook stream given bytes other than zero after its last EOF, where xlwt's padding of zeros
// begins, as far as the sector goes: libfreexl takes the record they make, longer than its buffer,
// for the workbook's end. Such bytes past the sector are what a moved sector leaves.
QByteArray with_bytes_after_the_records(QByteArray stream, qsizetype sector_size) {
    const qsizetype end = stream_of(records_of(stream)).size();
    const qsizetype room = std::min<qsizetype>({64, stream.size() - end, sector_size - end % sector_size});
    return stream.replace(end, room, QByteArray(room, 'A'));
}

void put_u16(QByteArray& bytes, qsizetype at, uint16_t value) {
    std::memcpy(bytes.data() + at, &value, 2);
}

// The records of the stream with each part's BOF cut to the 8 bytes of Excel 5's, its version,
// kind, build and year, as some writers of Excel 97 workbooks keep it.
QByteArray with_excel5_bofs(const QByteArray& stream) {
    std::vector<t_record> records = records_of(stream);
    for (t_record& r : records)
        if (r.type == bof_type) r.data.truncate(8);
    return stream_of(records);
}

// The file with its workbook stream given as `stream`, kept among the small streams as a writer
// keeps a stream under 4,096 bytes: in pieces of 64 bytes of the root entry's stream, chained by a
// table of their own.
QByteArray with_small_stream(t_compound_file f, const QByteArray& stream) {
    const qsizetype pieces = (stream.size() + 63) / 64;
    const QByteArray container = stream.leftJustified(pieces * 64, '\0');
    uint32_t first = end_of_chain;
    uint32_t previous = end_of_chain;
    for (qsizetype at = 0; at < container.size(); at += f.sector_size()) {
        const uint32_t added = f.append_sector(container.mid(at, f.sector_size()));
        if (previous == end_of_chain) {
            first = added;
        } else {
            f.set_u32(f.table_entry(previous), added);
        }
        previous = added;
    }
    QByteArray table(f.sector_size(), '\xFF');
    for (qsizetype piece = 0; piece < pieces; ++piece) {
        const uint32_t next = piece + 1 < pieces ? static_cast<uint32_t>(piece + 1) : end_of_chain;
        std::memcpy(table.data() + 4 * piece, &next, 4);
    }
    f.set_u32(60, f.append_sector(table));
    f.set_u32(64, 1);
    const qsizetype root = f.sector_at(f.directory());
    f.set_u32(root + 116, first);
    f.set_u32(root + 120, static_cast<uint32_t>(pieces * 64));
    f.set_u32(root + 128 + 116, 0);  // the workbook's entry
    f.set_u32(root + 128 + 120, static_cast<uint32_t>(stream.size()));
    return f.bytes;
}

// Damaged neighbours of a workbook stream's sectors, each made by `add(what, file)`: the sector
// that holds the last EOF exchanged with each other sector of the stream, and moved before each.
void sector_neighbours(const t_compound_file& whole,
                       const std::function<void(std::string, const t_compound_file&)>& add) {
    const QByteArray stream = whole.stream();
    const qsizetype records_end = stream_of(records_of(stream)).size();
    const std::vector<uint32_t> chain = whole.workbook_sectors();
    const auto last = static_cast<size_t>((records_end - 4) / whole.sector_size());
    for (size_t other = 0; other < chain.size(); ++other) {
        if (other == last) continue;
        t_compound_file exchanged = whole;
        const qsizetype a = whole.sector_at(chain[last]);
        const qsizetype b = whole.sector_at(chain[other]);
        const QByteArray sector_a = exchanged.bytes.mid(a, whole.sector_size());
        exchanged.bytes.replace(a, whole.sector_size(), exchanged.bytes.mid(b, whole.sector_size()));
        exchanged.bytes.replace(b, whole.sector_size(), sector_a);
        add("the last EOF's sector exchanged with sector " + std::to_string(other), exchanged);
        if (other > last) continue;
        t_compound_file moved = whole;
        QByteArray bytes = stream;
        const QByteArray taken = bytes.mid(qsizetype(last) * whole.sector_size(), whole.sector_size());
        bytes.remove(qsizetype(last) * whole.sector_size(), taken.size());
        bytes.insert(qsizetype(other) * whole.sector_size(), taken);
        moved.set_stream(bytes.left(stream.size()));
        add("the last EOF's sector moved before sector " + std::to_string(other), moved);
    }
}

// Damaged neighbours of a workbook stream's records, each made by `add(what, stream)`, at each
// record of the parts after the globals: an EOF written before it and followed by a frame that
// libfreexl takes for the end (a record longer than its buffer, or one running past the stream,
// each of a type it reads), or by zeros, of every length to 8 and longer ones; the last EOF moved
// before it; the records cut before it and inside it (zeros or other bytes after); the record cut
// short; its size field grown or cut short, its bytes where they were, by a few bytes and by the
// length of the record after it; and 64 of its bytes zeroed from its beginning and from inside
// it. Where the bytes written push every record after them out of a stream that ends with its
// last EOF, the stream holds no trace of them and cannot be told from a sound one: that one is
// not made.
void record_neighbours(const QByteArray& stream, qsizetype sector_size,
                       const std::function<void(std::string, QByteArray)>& add) {
    const std::vector<t_record> records = records_of(stream);
    const qsizetype globals_end = record_index(records, eof_type) + 1;
    const auto before = [&](size_t at) {
        return std::vector<t_record>(records.begin(), records.begin() + at);
    };
    const auto after = [&](size_t at) { return std::vector<t_record>(records.begin() + at, records.end()); };
    qsizetype offset = stream_of(before(globals_end)).size();
    for (size_t at = globals_end; at < records.size(); ++at) {
        const std::string where = " at record " + std::to_string(at);
        std::vector<t_record> head = before(at);
        head.push_back({eof_type, {}});
        for (const uint16_t frame_size : {uint16_t{8448}, uint16_t{8000}}) {
            QByteArray frame(4, '\0');
            put_u16(frame, 0, 0x0203);
            put_u16(frame, 2, frame_size);
            add("an EOF and a frame of " + std::to_string(frame_size) + " bytes" + where,
                (stream_of(head) + frame + stream_of(after(at))).left(stream.size()));
        }
        for (const int zeros : {1, 2, 3, 4, 5, 6, 7, 8, 15, 64}) {
            const QByteArray written = stream_of(head) + QByteArray(zeros, '\0');
            if (written.size() + 4 > stream.size()) continue;
            add("an EOF and " + std::to_string(zeros) + " zero bytes" + where,
                (written + stream_of(after(at))).left(stream.size()));
        }
        std::vector<t_record> moved = records;
        const t_record end_of_last = moved.back();
        moved.pop_back();
        moved.insert(moved.begin() + static_cast<qsizetype>(at), end_of_last);
        add("the last EOF moved" + where, stream_of(moved));
        for (const qsizetype inside : {0, 3}) {
            const QByteArray cut = stream.left(offset + inside);
            add("the records cut " + std::to_string(inside) + " bytes" + where, cut);
            add("the records cut " + std::to_string(inside) + " bytes" + where + ", other bytes after",
                with_bytes_after_the_records(cut + QByteArray(stream.size() - cut.size(), '\0'),
                                             sector_size));
        }
        const qsizetype size = records[at].data.size();
        if (size >= 2) {
            std::vector<t_record> short_one = records;
            short_one[at].data.chop(2);
            add("the record cut short" + where, stream_of(short_one));
        }
        const qsizetype next = at + 1 < records.size() ? 4 + records[at + 1].data.size() : 4;
        // Cut short by a few bytes, to half, to a byte and to nothing; grown by a few bytes and by
        // the record after it.
        std::vector<qsizetype> changes = {-8, -4, -2, -1, -(size / 2), 1 - size, -size, 1, 2, 4, 8, next};
        std::sort(changes.begin(), changes.end());
        changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
        for (const qsizetype change : changes) {
            if (change == 0 || size + change < 0) continue;
            QByteArray changed = stream;
            put_u16(changed, offset + 2, static_cast<uint16_t>(size + change));
            add("its size " + std::string(change > 0 ? "grown by " : "cut by ") +
                    std::to_string(std::abs(change)) + where,
                changed);
        }
        for (const qsizetype inside : {0, 10}) {
            if (offset + inside + 64 > stream.size()) continue;
            add("64 bytes zeroed " + std::to_string(inside) + " bytes" + where,
                QByteArray(stream).replace(offset + inside, 64, QByteArray(64, '\0')));
        }
        offset += 4 + size;
    }
}

}  // namespace

// libfreexl takes the workbook to end at a record longer than its buffer or running past the
// stream, or at zeros, and reads a sheet only as far; it reads a record as long as its size says,
// and passes over zeros in a small stream. Each of these damaged files had read as a success with
// cells lost or changed: an EOF and a frame in the middle of a sheet, 100 cells of 400; two
// sectors of the stream exchanged, 22 of 117, some filled from other records; an EOF and 8 zeros
// before a sheet's last cells in a stream that ends with its last EOF, 297 of 300; a number's size
// grown over the records after it, 3 of 6; 64 bytes zeroed in a small stream's sheet, 57 of 60,
// one changed.
TEST_F(xls_import, a_workbook_libfreexl_would_end_inside_a_sheet_is_damaged) {
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"xls_eof_then_long_frame_mid_sheet.xls", "a record runs past its end"},
        // A record of the moved sector's is met first, of another size than its kind has.
        {"xls_two_sectors_exchanged.xls", "a record longer than what it holds"},
        {"xls_eof_8zeros_before_last_3_cells_exact_stream.xls",
         "its records end before its workbook stream does"},
        {"xls_number_size_grown_takes_3_cells.xls", "a record longer than what it holds"},
        {"xls_small_stream_64_bytes_zeroed_in_sheet.xls", "its records end inside a part of the workbook"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(QStringLiteral(SARNEL_TEST_DATA_DIR "/") + c.name,
                       std::string("the XLS file is damaged (") + c.reason + ")");
    }
    // Bytes other than zero after the last EOF that run on past its sector are what a sector moved
    // there leaves: a writer leaves at most the rest of the last sector as it found it.
    write_xls(file("whole.xls"), rows_of_cells(60));
    t_compound_file past(file_bytes(file("whole.xls")));
    QByteArray stream = past.stream();
    const qsizetype end = stream_of(records_of(stream)).size();
    const qsizetype to_next_sector = past.sector_size() - end % past.sector_size() + 8;
    ASSERT_LE(end + to_next_sector, stream.size());
    past.set_stream(stream.replace(end, to_next_sector, QByteArray(to_next_sector, 'A')));
    ASSERT_TRUE(write_bytes(file("past.xls"), past.bytes));
    expect_refused(file("past.xls"), "the XLS file is damaged (a record runs past its end)");
}

// The damaged neighbours are read as bytes, which no locale touches: they run once, not again
// under a decimal comma with the tests of files.
class xls_damage : public xls_import {};

namespace {
void write_sheets_of_formulas(const QString& exact, const QString& padded);
}  // namespace

// Each oddity libfreexl reads right (other bytes than zeros after the last EOF, and the oddities
// of the container) reads the intact file's cells, and no damaged neighbour of it reads other
// cells: it is refused, or reads the same. The workbooks: a sheet of 120 rows, the same in a stream
// that ends with its last EOF, two sheets, the same in a stream under 4,096 bytes, which libfreexl
// reads from the small streams' container to its very end, a sheet whose last cells are formulas
// of each kind of result, error cells and rich texts, and the sheet of 120 rows whose parts begin
// with Excel 5's shorter BOF.
TEST_F(xls_damage, no_damaged_neighbour_of_an_oddity_reads_other_cells) {
    write_sheets_of_formulas(file("formulas.xls"), file("padded_formulas.xls"));
    write_xls(file("one.xls"), rows_of_cells(120));
    write_xls(file("two.xls"), first_sheet_cells(), "Second");
    // xlwt pads the stream with zeros; Excel ends it with its last EOF, so that nothing of it is
    // lost to a record cut or one written in. Here the sheet's last cell comes right before its
    // EOF, without the window's settings xlwt writes between.
    t_compound_file exact(file_bytes(file("one.xls")));
    std::vector<t_record> exact_records = records_of(exact.stream());
    exact_records.erase(exact_records.begin() + record_index(exact_records, 0x023E));
    const QByteArray exact_stream = stream_of(exact_records);
    ASSERT_GE(exact_stream.size(), 4096) << "a stream of its own sectors";
    exact.set_stream(exact_stream);
    exact.set_u32(exact.sector_at(exact.directory()) + 128 + 120, static_cast<uint32_t>(exact_stream.size()));
    ASSERT_TRUE(write_bytes(file("exact.xls"), exact.bytes));
    const t_compound_file two(file_bytes(file("two.xls")));
    const QByteArray small_stream = stream_of(records_of(two.stream()));
    ASSERT_LT(small_stream.size(), 4096);
    ASSERT_TRUE(write_bytes(file("small.xls"), with_small_stream(two, small_stream)));
    t_compound_file short_bofs(file_bytes(file("one.xls")));
    short_bofs.set_stream(with_excel5_bofs(short_bofs.stream()));
    ASSERT_TRUE(write_bytes(file("short_bofs.xls"), short_bofs.bytes));
    for (const char* base : {"one.xls", "exact.xls", "two.xls", "small.xls", "formulas.xls",
                             "padded_formulas.xls", "short_bofs.xls"}) {
        const bool small = std::string_view(base) == "small.xls";
        const t_compound_file whole(file_bytes(file(small ? "two.xls" : base)));
        ASSERT_GE(whole.workbook_sectors().size(), 8u) << base;
        const t_answer intact = answer_here(file(base));
        ASSERT_TRUE(intact.read) << intact.said;
        const std::vector<uint32_t> chain = whole.workbook_sectors();
        const auto with_stream = [small](const t_compound_file& f, const QByteArray& stream) {
            if (small) return with_small_stream(f, stream);
            t_compound_file changed = f;
            changed.set_stream(stream);
            return changed.bytes;
        };

        // Of the container's oddities, the neighbours of its sectors.
        const struct {
            const char* what;
            bool of_records;
            std::function<void(t_compound_file&)> make;
        } oddities[] = {
            {"none", true, [](t_compound_file&) {}},
            {"bytes other than zero after the last EOF", true,
             [](t_compound_file& f) {
                 f.set_stream(with_bytes_after_the_records(f.stream(), f.sector_size()));
             }},
            {"the workbook's chain a sector longer than its size", false,
             [&](t_compound_file& f) {
                 f.set_u32(f.table_entry(chain.back()), f.append_sector(QByteArray(512, 'x')));
             }},
            {"the header's unused sector-table slots holding 0", false,
             [](t_compound_file& f) {
                 for (qsizetype slot = 1; slot < 109; ++slot)
                     f.set_u32(76 + 4 * slot, 0);
             }},
        };
        for (const auto& oddity : oddities) {
            t_compound_file odd = whole;
            oddity.make(odd);
            // A stream that ends with its last EOF has no room for bytes after it; bytes after it in
            // a small stream libfreexl reads as records.
            if (std::string_view(oddity.what) != "none" && (odd.bytes == whole.bytes || small)) continue;
            int neighbours = 0;
            int read = 0;
            const auto check = [&](const std::string& what, const QByteArray& damaged) {
                SCOPED_TRACE(std::string(base) + ", " + oddity.what + ", " + what);
                ++neighbours;
                ASSERT_TRUE(write_bytes(file("damaged.xls"), damaged));
                const t_answer answer = answer_here(file("damaged.xls"));
                if (!answer.read) return;
                ++read;
                EXPECT_TRUE(answer.said == intact.said) << "read other cells";
            };
            const QByteArray stream = small ? small_stream : odd.stream();
            {
                SCOPED_TRACE(std::string(base) + ", " + oddity.what);
                ASSERT_TRUE(write_bytes(file("odd.xls"), with_stream(odd, stream)));
                const t_answer answer = answer_here(file("odd.xls"));
                ASSERT_TRUE(answer.read) << answer.said;
                EXPECT_EQ(answer.said, intact.said);
            }
            if (!small)
                sector_neighbours(odd, [&](const std::string& what, const t_compound_file& damaged) {
                    check(what, damaged.bytes);
                });
            if (oddity.of_records)
                record_neighbours(stream, odd.sector_size(),
                                  [&](const std::string& what, const QByteArray& damaged) {
                                      check(what, with_stream(odd, damaged));
                                  });
            EXPECT_GT(neighbours, oddity.of_records ? 500 : 10) << oddity.what;
            EXPECT_LT(read, neighbours / 4) << oddity.what << ": most neighbours are damage that shows";
        }
    }
}

// The other side of the checks above: sound workbooks of several shapes read whole, as xlwt
// writes them (its stream padded with zeros), in a stream that ends with its last EOF, with each
// part begun by Excel 5's shorter BOF, in a stream under 4,096 bytes kept among the small streams,
// and with bytes other than zero left after the last EOF up to the end of its sector. They too
// are read as bytes.
TEST_F(xls_damage, a_sound_workbook_of_any_shape_or_stream_reads_whole) {
    QJsonArray mixed;
    for (int row = 0; row < 200; ++row) {
        const auto put = [&](int col, const QString& kind, const QJsonValue& value) {
            mixed.append(QJsonObject{{"row", row}, {"col", col}, {"kind", kind}, {"value", value}});
        };
        put(0, "text", QString("Profil ř %1").arg(row));
        put(1, "number", 1000.25 + row);
        put(2, "number", row);
        put(3, "bool", row % 2 == 0);
        put(4, "date", QString("2026-03-%1").arg(1 + row % 28, 2, 10, QChar('0')));
        put(5, "rich", QJsonArray{"Stab ", QString::number(row)});
    }
    const struct {
        const char* what;
        QJsonArray cells;
        QString second_sheet;
    } shapes[] = {
        {"one text", QJsonArray{QJsonObject{{"row", 0}, {"col", 0}, {"kind", "text"}, {"value", "x"}}}, {}},
        {"30 rows and a second sheet", first_sheet_cells(), "Second"},
        {"120 rows of a text and two numbers", rows_of_cells(120), {}},
        {"200 rows of every kind", mixed, "Second"},
    };
    // A sheet without its size, which libfreexl sizes by its cells where it is the last part and
    // each record holds one value.
    {
        write_xls(file("whole.xls"), first_sheet_cells());
        const t_answer intact = answer_here(file("whole.xls"));
        ASSERT_TRUE(intact.read) << intact.said;
        t_compound_file unsized(file_bytes(file("whole.xls")));
        std::vector<t_record> records = records_of(unsized.stream());
        records.erase(records.begin() + record_index(records, dimensions_type));
        unsized.set_stream(stream_of(records));
        ASSERT_TRUE(write_bytes(file("sound.xls"), unsized.bytes));
        const t_answer answer = answer_here(file("sound.xls"));
        ASSERT_TRUE(answer.read) << answer.said;
        EXPECT_TRUE(answer.said == intact.said) << "read other cells";
    }
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        write_xls(file("whole.xls"), shape.cells, shape.second_sheet);
        const t_answer intact = answer_here(file("whole.xls"));
        ASSERT_TRUE(intact.read) << intact.said;
        const t_compound_file whole(file_bytes(file("whole.xls")));
        const QByteArray records = stream_of(records_of(whole.stream()));
        ASSERT_LT(records.size(), whole.workbook_size()) << "xlwt pads the stream";
        std::vector<std::pair<std::string, QByteArray>> streams;
        t_compound_file exact = whole;
        exact.set_u32(exact.sector_at(exact.directory()) + 128 + 120, static_cast<uint32_t>(records.size()));
        streams.emplace_back("ending with its last EOF", exact.bytes);
        t_compound_file short_bofs = whole;
        short_bofs.set_stream(with_excel5_bofs(whole.stream()));
        streams.emplace_back("its parts begun by Excel 5's BOF", short_bofs.bytes);
        if (records.size() < 4096)
            streams.emplace_back("among the small streams", with_small_stream(whole, records));
        const qsizetype room = whole.sector_size() - records.size() % whole.sector_size();
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            std::mt19937 random(seed);
            QByteArray stream = whole.stream();
            for (qsizetype at = records.size(); at < records.size() + room; ++at)
                stream[at] = static_cast<char>(random());
            t_compound_file odd = whole;
            odd.set_stream(stream);
            // libfreexl reads bytes that make a whole record there as one, outside the parts, and
            // gives up; those that run past its buffer or the stream it takes for the end.
            const uint16_t size =
                static_cast<uint16_t>(static_cast<unsigned char>(stream[records.size() + 2]) |
                                      static_cast<unsigned char>(stream[records.size() + 3]) << 8);
            if (size <= 8224 && records.size() + 4 + size <= stream.size()) continue;
            streams.emplace_back("other bytes after the last EOF, " + std::to_string(seed), odd.bytes);
        }
        for (const auto& [what, bytes] : streams) {
            SCOPED_TRACE(what);
            ASSERT_TRUE(write_bytes(file("sound.xls"), bytes));
            const t_answer answer = answer_here(file("sound.xls"));
            ASSERT_TRUE(answer.read) << answer.said;
            EXPECT_TRUE(answer.said == intact.said) << "read other cells";
        }
    }
}

namespace {

QByteArray le16(uint16_t value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 2);
}

QByteArray le32(uint32_t value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

constexpr uint16_t general = 0x11;  // the cell format xlwt gives its cells
constexpr uint16_t string_type = 0x0207;
constexpr uint16_t continue_type = 0x003C;

// A formula's cell: its place and format, the result stored, its flags and cache, and the formula
// "=1" (an integer token and its value), as a spreadsheet stores a constant.
t_record formula_cell(uint16_t row, uint16_t column, const QByteArray& result, uint16_t format = general) {
    const QByteArray tokens("\x1E\x01\x00", 3);
    return {0x0006, le16(row) + le16(column) + le16(format) + result + le16(0) + le32(0) +
                        le16(static_cast<uint16_t>(tokens.size())) + tokens};
}

QByteArray number_result(double value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 8);
}

// A result other than a number: its kind (0 a text in the STRING record after, 1 a boolean, 2 an
// error, 3 an empty text) and value, where a number's last two bytes are all ones.
QByteArray other_result(char kind, char value = 0) {
    return QByteArray(1, kind) + '\0' + QByteArray(1, value) + QByteArray(3, '\0') + QByteArray(2, '\xFF');
}

// The characters of an Excel 97 text: one byte each where all fit, else two.
QByteArray characters_of(const QString& text, bool* wide) {
    *wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    QByteArray bytes;
    for (const QChar c : text)
        bytes += *wide ? le16(c.unicode()) : QByteArray(1, static_cast<char>(c.unicode()));
    return bytes;
}

// A formula's text: its count of characters, whether they are wide, the characters.
t_record string_of(const QString& text) {
    bool wide = false;
    const QByteArray characters = characters_of(text, &wide);
    return {string_type, le16(static_cast<uint16_t>(text.size())) + QByteArray(1, wide ? 1 : 0) + characters};
}

t_record boolean_cell(uint16_t row, uint16_t column, char value, bool error) {
    return {0x0205,
            le16(row) + le16(column) + le16(general) + QByteArray(1, value) + QByteArray(1, error ? 1 : 0)};
}

// A boolean cell as OpenOffice.org 2.0 wrote one: its value in two bytes, then its flag.
t_record nine_byte_boolean_cell(uint16_t row, uint16_t column, char value) {
    return {0x0205, le16(row) + le16(column) + le16(general) + le16(static_cast<uint16_t>(value)) + '\0'};
}

// A formula's cell under the code of an older version's formula, 0x0206 or 0x0406, laid out as
// Excel 97's: JExcelApi writes so the formulas of a workbook it copies.
t_record under_code(t_record formula, uint16_t code) {
    formula.type = code;
    return formula;
}

// A text with formatting runs: the text, then its runs (where each begins, and its font).
t_record rich_text_cell(uint16_t row, uint16_t column, const QString& text) {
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

// The workbook with the records written into its first sheet, before its end.
QByteArray with_first_sheet_records(const t_compound_file& whole, const std::vector<t_record>& added) {
    std::vector<t_record> records = records_of(whole.stream());
    const qsizetype end = record_index(records, eof_type, 1);
    records.insert(records.begin() + end, added.begin(), added.end());
    t_compound_file changed = whole;
    changed.set_stream(stream_of(records));
    return changed.bytes;
}

// A cell of each kind read beside libfreexl, in rows 2 to 6 and three columns from `column`: a
// formula's number, plain and in a date's format, its text after its formula, after a shared
// formula's record and continued, its boolean, error and empty text, an error cell, a boolean
// cell and rich texts; and formulas under the codes of older versions' formulas and a boolean cell
// of nine bytes.
std::vector<t_record> cells_of_every_kind(uint16_t date_format, uint16_t column) {
    bool wide = false;
    return {
        formula_cell(1, column, number_result(2.5)),
        formula_cell(1, column + 1, number_result(45322), date_format),
        formula_cell(2, column, other_result(0)),
        string_of("Stahl S235"),
        formula_cell(2, column + 1, other_result(0)),
        shared_formula,
        string_of("Профиль Ω"),
        formula_cell(2, column + 2, other_result(0)),
        array_formula,
        {string_type, le16(10) + QByteArray(1, '\0') + "abcd"},
        {continue_type, QByteArray(1, 1) + characters_of(QString(6, u'ж'), &wide)},
        formula_cell(3, column, other_result(1, 1)),
        formula_cell(3, column + 1, other_result(2, 0x2A)),
        formula_cell(3, column + 2, other_result(3)),
        boolean_cell(4, column, 0x07, true),
        boolean_cell(4, column + 1, 1, false),
        rich_text_cell(5, column, "fett und normal"),
        rich_text_cell(5, column + 1, "Länge Длина"),
        under_code(formula_cell(1, column + 2, other_result(0)), 0x0406),
        string_of("Kopie Ж"),
        under_code(formula_cell(4, column + 2, number_result(-7.25)), 0x0206),
        nine_byte_boolean_cell(5, column + 2, 1),
    };
}

// xlwt's workbook of a date in a cell of its own format, and the sheet's size to row 10, column 6.
QJsonArray sized_sheet() {
    return {QJsonObject{{"row", 0}, {"col", 0}, {"kind", "text"}, {"value", "Name"}},
            QJsonObject{{"row", 9}, {"col", 0}, {"kind", "date"}, {"value", "2024-01-31"}},
            QJsonObject{{"row", 9}, {"col", 5}, {"kind", "number"}, {"value", 1.5}}};
}

}  // namespace

// A formula's cell comes in as the result its file stores: a number (as a date where its format is
// a date's), a text from the STRING record after it (after a shared or array formula's record, and
// continued in CONTINUE records), a boolean as libfreexl gives a boolean cell, an error as its
// text, an empty text as no value; an error cell as its text, never as a number; a rich text as its
// text. A formula under the code of an older version's formula, as a copying program writes it,
// and a boolean cell of nine bytes, as OpenOffice.org 2.0 wrote one, read as well. The last record
// of a cell is what it holds.
TEST_F(xls_import, formula_results_error_cells_and_rich_texts_read_as_the_file_stores_them) {
    write_xls(file("whole.xls"), sized_sheet(), "Second");
    const t_compound_file whole(file_bytes(file("whole.xls")));
    const std::vector<t_record> base = records_of(whole.stream());
    const auto date_format = static_cast<uint16_t>(base[record_index(base, 0x027E)].data[4]);  // the date's
    bool wide = false;
    const t_record long_text{string_type, le16(10) + QByteArray("\x00"
                                                                "abcd",
                                                                5)};
    const t_record rest_of_long_text{continue_type,
                                     QByteArray(1, 1) + characters_of(QString(6, u'ж'), &wide)};
    const struct {
        const char* what;
        std::vector<t_record> records;
        const char* shown;  // in the cell of row 2, column 2
    } cases[] = {
        {"a number", {formula_cell(1, 1, number_result(2.5))}, "2.5"},
        {"a number in a date's format",
         {formula_cell(1, 1, number_result(45322), date_format)},
         "2024-01-31"},
        {"a text", {formula_cell(1, 1, other_result(0)), string_of("Stahl S235")}, "Stahl S235"},
        {"a text of wide characters",
         {formula_cell(1, 1, other_result(0)), string_of("Профиль Ω")},
         "Профиль Ω"},
        {"a text after a shared formula",
         {formula_cell(1, 1, other_result(0)), shared_formula, string_of("P-2")},
         "P-2"},
        {"a text after an array formula",
         {formula_cell(1, 1, other_result(0)), array_formula, string_of("P-3")},
         "P-3"},
        {"a text continued, its characters wide after",
         {formula_cell(1, 1, other_result(0)), long_text, rest_of_long_text},
         "abcdжжжжжж"},
        {"an empty text of a STRING record", {formula_cell(1, 1, other_result(0)), string_of("")}, ""},
        {"true", {formula_cell(1, 1, other_result(1, 1))}, "1"},
        {"false", {formula_cell(1, 1, other_result(1, 0))}, "0"},
        {"an error", {formula_cell(1, 1, other_result(2, 0x2A))}, "#N/A"},
        {"an empty text", {formula_cell(1, 1, other_result(3))}, ""},
        {"an error cell", {boolean_cell(1, 1, 0x07, true)}, "#DIV/0!"},
        {"an error cell libfreexl takes for 0", {boolean_cell(1, 1, 0x00, true)}, "#NULL!"},
        {"a boolean cell", {boolean_cell(1, 1, 1, false)}, "1"},
        {"a rich text", {rich_text_cell(1, 1, "fett und normal")}, "fett und normal"},
        {"a rich text of wide characters", {rich_text_cell(1, 1, "Länge Длина")}, "Länge Длина"},
        {"a formula's number under the code 0x0206",
         {under_code(formula_cell(1, 1, number_result(2.5)), 0x0206)},
         "2.5"},
        {"a formula's text under the code 0x0406",
         {under_code(formula_cell(1, 1, other_result(0)), 0x0406), string_of("Kopie Ж")},
         "Kopie Ж"},
        {"a formula's error under the code 0x0406",
         {under_code(formula_cell(1, 1, other_result(2, 0x07)), 0x0406)},
         "#DIV/0!"},
        {"a boolean cell of nine bytes", {nine_byte_boolean_cell(1, 1, 1)}, "1"},
        {"a number after a formula's text",
         {formula_cell(1, 1, other_result(0)),
          string_of("x"),
          {0x0203, le16(1) + le16(1) + le16(general) + number_result(7)}},
         "7"},
        {"a formula's text after a number",
         {{0x0203, le16(1) + le16(1) + le16(general) + number_result(7)},
          formula_cell(1, 1, other_result(0)),
          string_of("x")},
         "x"},
        {"an empty text after an error cell",
         {boolean_cell(1, 1, 0x07, true), formula_cell(1, 1, other_result(3))},
         ""},
        {"a boolean cell after an error cell",
         {boolean_cell(1, 1, 0x07, true), boolean_cell(1, 1, 0, false)},
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(write_bytes(file("cells.xls"), with_first_sheet_records(whole, c.records)));
        std::string reason;
        ASSERT_EQ(import_grid_from_excel(*grid, file("cells.xls"), &reason), excel_ok) << reason;
        EXPECT_EQ(grid->cell_text(2, 2), in_user_format(c.shown));
        EXPECT_EQ(grid->cell_text(1, 1), "Name");
        EXPECT_EQ(grid->cell_text(6, 10), in_user_format("1.5"));
        EXPECT_EQ(read_here(file("cells.xls")), "");
    }
    // A sheet that does not give its size is as large as the cells libfreexl reads; those read
    // beside it go past that. (libfreexl sizes only the last sheet so.)
    write_xls(file("one_sheet.xls"), sized_sheet());
    const t_compound_file one_sheet(file_bytes(file("one_sheet.xls")));
    std::vector<t_record> unsized = records_of(one_sheet.stream());
    unsized.erase(unsized.begin() + record_index(unsized, dimensions_type));
    unsized.insert(unsized.begin() + record_index(unsized, eof_type, 1),
                   {formula_cell(9, 7, other_result(0)), string_of("far"), boolean_cell(12, 2, 0x2A, true)});
    t_compound_file without_size = one_sheet;
    without_size.set_stream(stream_of(unsized));
    ASSERT_TRUE(write_bytes(file("unsized.xls"), without_size.bytes));
    std::string why;
    ASSERT_EQ(import_grid_from_excel(*grid, file("unsized.xls"), &why), excel_ok) << why;
    const QStringList rows = {
        "Name|||||||", "|||||||", "|||||||",    "|||||||", "|||||||",
        "|||||||",     "|||||||", "|||||||",    "|||||||", in_user_format("2024-01-31|||||1.5||far"),
        "|||||||",     "|||||||", "||#N/A|||||"};
    EXPECT_EQ(data_rows(*grid), rows.join(u'\n'));
    EXPECT_EQ(read_here(file("unsized.xls")), "");
}

// The damaged neighbours of formula cells, error cells and rich texts, of each kind of result: each
// record cut short, lengthened, given a larger size than it holds, left out, repeated and moved
// after the next; a STRING where no formula precedes, or after a formula's number; a formula's text
// without its STRING; an error value or a kind of result no workbook holds; such a cell outside its
// sheet's size. Each is refused as damaged, or reads every cell as xlrd reads it.
TEST_F(xls_damage, no_damaged_neighbour_of_a_formula_error_or_rich_text_cell_reads_other_cells) {
    write_xls(file("whole.xls"), sized_sheet(), "Second");
    const t_compound_file whole(file_bytes(file("whole.xls")));
    const std::vector<t_record> base = records_of(whole.stream());
    const auto date_format = static_cast<uint16_t>(base[record_index(base, 0x027E)].data[4]);
    const std::vector<t_record> cells = cells_of_every_kind(date_format, 1);
    struct t_neighbour {
        std::string what;
        QByteArray bytes;
        // libfreexl loses the text of a cell that a later record of it overwrites, which the reader
        // child ends with: such a file is read by the child alone, where that is no leak.
        bool repeats_a_cell = false;
    };
    std::vector<t_neighbour> neighbours;
    const auto add = [&](std::string what, std::vector<t_record> records) {
        neighbours.push_back({std::move(what), with_first_sheet_records(whole, records)});
    };
    add("intact", cells);
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string at = " at " + std::to_string(i);
        const auto changed = [&](const std::function<void(std::vector<t_record>&)>& change) {
            std::vector<t_record> records = cells;
            change(records);
            return records;
        };
        for (const int bytes : {1, 2}) {
            add("cut short by " + std::to_string(bytes) + at,
                changed([&](std::vector<t_record>& r) { r[i].data.chop(bytes); }));
            add("lengthened by " + std::to_string(bytes) + at,
                changed([&](std::vector<t_record>& r) { r[i].data += QByteArray(bytes, '\0'); }));
        }
        add("lengthened by a byte of ones" + at,
            changed([&](std::vector<t_record>& r) { r[i].data += '\xFF'; }));
        add("left out" + at, changed([&](std::vector<t_record>& r) { r.erase(r.begin() + qsizetype(i)); }));
        add("twice" + at,
            changed([&](std::vector<t_record>& r) { r.insert(r.begin() + qsizetype(i), r[i]); }));
        neighbours.back().repeats_a_cell = true;
        if (i + 1 < cells.size())
            add("after the next" + at, changed([&](std::vector<t_record>& r) { std::swap(r[i], r[i + 1]); }));
        // Its size grown, the records after it as they stand: it takes in the head of the next.
        for (const uint16_t more : {1, 4}) {
            std::vector<t_record> records = base;
            const qsizetype end = record_index(records, eof_type, 1);
            records.insert(records.begin() + end, cells.begin(), cells.end());
            QByteArray stream = stream_of(records);
            qsizetype offset = stream_of({records.begin(), records.begin() + end + qsizetype(i)}).size();
            put_u16(stream, offset + 2, static_cast<uint16_t>(cells[i].data.size() + more));
            t_compound_file grown = whole;
            grown.set_stream(stream);
            neighbours.push_back({"its size grown by " + std::to_string(more) + at, grown.bytes});
        }
    }
    const auto with = [&](std::vector<t_record> records, size_t at, std::vector<t_record> added) {
        records.insert(records.begin() + qsizetype(at), added.begin(), added.end());
        return records;
    };
    add("a STRING where no formula precedes", with(cells, 16, {string_of("x")}));
    add("a STRING after a formula's number", with(cells, 1, {string_of("x")}));
    add("a formula's text without its STRING at the sheet's end",
        with(cells, cells.size(), {formula_cell(6, 1, other_result(0))}));
    add("a CONTINUE after a formula's whole text",
        with(cells, 11, {{continue_type, QByteArray("\x00xy", 3)}}));
    add("an error cell of a value no workbook holds", with(cells, 0, {boolean_cell(6, 1, 0x33, true)}));
    add("a formula's error no workbook holds", with(cells, 0, {formula_cell(6, 1, other_result(2, 0x33))}));
    add("a formula's result of no known kind", with(cells, 0, {formula_cell(6, 1, other_result(4))}));
    add("a boolean cell flagged neither boolean nor error",
        with(cells, 0, {{0x0205, le16(6) + le16(1) + le16(general) + QByteArray("\x01\x02", 2)}}));
    add("a formula's text outside the sheet's size",
        with(cells, 0, {formula_cell(12, 1, other_result(0)), string_of("x")}));
    add("an error cell outside the sheet's size", with(cells, 0, {boolean_cell(1, 7, 0x07, true)}));

    QStringList paths;
    for (size_t i = 0; i < neighbours.size(); ++i) {
        paths << file(("neighbour_" + std::to_string(i) + ".xls").c_str());
        ASSERT_TRUE(write_bytes(paths.back(), neighbours[i].bytes));
    }
    const std::vector<t_independent_read> by_xlrd = read_independently(paths);
    ASSERT_EQ(by_xlrd.size(), neighbours.size());
    int refused = 0;
    for (size_t i = 0; i < neighbours.size(); ++i) {
        SCOPED_TRACE(neighbours[i].what);
        t_sheet_texts sheet;
        const t_sheet_read_result read = read_first_sheet(paths[qsizetype(i)], sheet);
        if (!neighbours[i].repeats_a_cell) {
            EXPECT_EQ(read_here(paths[qsizetype(i)]), read.ok ? "" : read.reason);
        }
        if (!read.ok) {
            EXPECT_EQ(read.reason.rfind("the XLS file is damaged (", 0), 0u) << read.reason;
            ++refused;
            continue;
        }
        ASSERT_TRUE(by_xlrd[i].read) << "xlrd refuses it: " << by_xlrd[i].why.toStdString();
        EXPECT_EQ(cells_read_otherwise(sheet, by_xlrd[i], false), QStringList());
    }
    EXPECT_GT(neighbours.size(), 150u);
    EXPECT_GT(refused, int(neighbours.size()) / 2) << "most neighbours are damage that shows";
}

// Of a file holding both an Excel 97 stream and an Excel 5 one, the Excel 97 stream is read,
// wherever the directory lists it and whether it is a small stream or one of its own sectors (the
// files of other writers hold the latter); a file whose Excel 97 stream is gone reads the Excel 5
// one, as xlrd does, and one whose Excel 97 stream is damaged is damaged.
TEST_F(xls_import, a_file_of_both_streams_reads_its_excel97_stream) {
    const QByteArray dual =
        file_bytes(QStringLiteral(SARNEL_TEST_DATA_DIR "/xls_dual_stream_non_latin_texts.xls"));
    const t_compound_file whole(dual);
    const qsizetype entries = whole.sector_at(whole.directory());
    const qsizetype book = entries + 128;
    const qsizetype workbook = entries + 256;
    ASSERT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(dual.constData() + book), 4), "Book");
    ASSERT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(dual.constData() + workbook), 8),
              "Workbook");
    ASSERT_LT(whole.u32(workbook + 120), 4096u) << "a small stream";
    // The two entries' names, streams and sizes exchanged; the tree that links them as it is.
    t_compound_file exchanged = whole;
    for (const auto& [from, size] : {std::pair{0, 68}, std::pair{116, 12}}) {
        const QByteArray first = exchanged.bytes.mid(book + from, size);
        exchanged.bytes.replace(book + from, size, exchanged.bytes.mid(workbook + from, size));
        exchanged.bytes.replace(workbook + from, size, first);
    }
    t_compound_file renamed = whole;
    renamed.bytes[workbook] = 'X';
    // The table of small streams: the Excel 97 stream's first small sector chained to itself.
    t_compound_file looping = whole;
    const uint32_t first_small = whole.u32(workbook + 116);
    looping.set_u32(whole.sector_at(whole.u32(60)) + 4 * first_small, first_small);

    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;  // empty: reads as xlrd does
    } cases[] = {
        {"as written, the Excel 5 stream listed first", whole.bytes, ""},
        {"the Excel 97 stream listed first", exchanged.bytes, ""},
        {"no Excel 97 stream", renamed.bytes, ""},
        {"the Excel 97 stream's small sectors in a loop", looping.bytes,
         "the XLS file is damaged (the small streams' sectors)"},
    };
    // xlrd follows the loop for ever: only the files that read are given to it.
    QStringList paths;
    for (const auto& c : cases) {
        paths << file((std::string(c.what).substr(0, 20) + ".xls").c_str());
        ASSERT_TRUE(write_bytes(paths.back(), c.bytes));
    }
    const std::vector<t_independent_read> by_xlrd = read_independently(paths.mid(0, 3));
    ASSERT_EQ(by_xlrd.size(), 3u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        if (*cases[i].reason != '\0') {
            expect_refused(paths[qsizetype(i)], cases[i].reason);
            continue;
        }
        t_sheet_texts sheet;
        const t_sheet_read_result read = read_first_sheet(paths[qsizetype(i)], sheet);
        ASSERT_TRUE(read.ok) << read.reason;
        EXPECT_EQ(cells_read_otherwise(sheet, by_xlrd[i], false), QStringList());
        EXPECT_EQ(read_here(paths[qsizetype(i)]), "");
        EXPECT_EQ(sheet.at(4, 2), i < 2 ? "s5_3 naïve café Länge Профиль" : "s5_3 naïve café Länge ???????");
    }
}

namespace {

// The file with its workbook stream made `stream`, whose size the directory gives as it is:
// sectors are added to the stream's chain as it needs them.
t_compound_file with_stream(t_compound_file f, const QByteArray& stream) {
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

// A sheet of rows whose last cells are of every kind read beside libfreexl, written as `exact` in a
// stream that ends with its last EOF, as Excel writes one, and as `padded` in one padded with zeros
// to its sector's end.
void write_sheets_of_formulas(const QString& exact, const QString& padded) {
    QJsonArray sheet = rows_of_cells(120);
    sheet.append(QJsonObject{{"row", 120}, {"col", 0}, {"kind", "date"}, {"value", "2024-01-31"}});
    write_xls(exact, sheet);
    const t_compound_file rows(file_bytes(exact));
    std::vector<t_record> records = records_of(rows.stream());
    const auto dated = std::find_if(records.begin(), records.end(), [](const t_record& r) {
        return (r.type == 0x027E || r.type == 0x0203) && r.data.startsWith(QByteArray("\x78\x00\x00\x00", 4));
    });
    ASSERT_NE(dated, records.end()) << "the date's cell";
    const std::vector<t_record> kinds = cells_of_every_kind(static_cast<uint16_t>(dated->data[4]), 0);
    records.insert(records.begin() + record_index(records, eof_type, 1), kinds.begin(), kinds.end());
    const QByteArray stream = stream_of(records);
    const qsizetype padding = rows.sector_size() - stream.size() % rows.sector_size();
    for (const auto& [path, bytes] :
         {std::pair{exact, stream}, {padded, stream + QByteArray(padding, '\0')}}) {
        ASSERT_TRUE(write_bytes(path, with_stream(rows, bytes).bytes));
        t_sheet_texts texts;
        ASSERT_TRUE(read_first_sheet(path, texts).ok);
        EXPECT_EQ(texts.at(2, 0), "Stahl S235");
        EXPECT_EQ(texts.at(4, 0), "#DIV/0!");
    }
}

}  // namespace
