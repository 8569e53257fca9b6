// Damaged XLS files into a grid. libfreexl follows a file's sector chains and records only as far
// as they go and says nothing where they end early, so the reader checks the file's structure
// first: a damaged file cannot be read and says so, and never reads as a sheet cut short or empty.
// Every damaged file is made here from one that xlwt writes.

#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using xls_import = workbook_import_fixture;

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
        {"the directory's chain looping",
         [&](t_compound_file& f) { f.set_u32(f.table_entry(f.directory()), f.directory()); },
         "the XLS file is damaged (its directory)"},
        {"the header's count of table sectors", [&](t_compound_file& f) { f.set_u32(44, 2); },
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
