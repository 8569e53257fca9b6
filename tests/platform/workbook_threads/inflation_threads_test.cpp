// The reader's parsing while each part inflates on a thread ahead of it: a sheet of many blocks
// reads whole, a reading that stops early (a refusal, a damaged entry) ends the thread wherever it
// is, and one that has all it needs before the entry's end takes the rest as it inflates.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"
#include "tests/platform/hand_made_workbook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

class inflation_threads : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("sarnel-inflation-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // damaged.xlsx: a copy of the file with the first byte of the last `marker` changed to `to`.
    std::string damaged_copy(const std::string& name, const std::string& marker, char to) const {
        std::ifstream in(file(name), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t far = bytes.rfind(marker);
        EXPECT_NE(far, std::string::npos);
        if (far != std::string::npos) bytes[far] = to;
        std::ofstream(file("damaged.xlsx"), std::ios::binary) << bytes;
        return file("damaged.xlsx");
    }

    struct t_read {
        t_file_result result;
        size_t answer_bytes = 0;
    };
    static t_read read(const std::string& path, const t_workbook_limits& limits = {}) {
        t_read r;
        t_wire_writer out(
            [&](const char*, size_t size) {
                r.answer_bytes += size;
                return true;
            },
            limits);
        r.result = read_workbook_cells(path, out);
        return r;
    }

    std::filesystem::path dir_;
};

std::string rows_of(int count) {
    std::string rows;
    for (int r = 1; r <= count; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" +
                std::to_string(r) + "</v></c><c r=\"B" + std::to_string(r) +
                "\" t=\"inlineStr\"><is><t>row text</t></is></c></row>";
    return rows;
}

TEST_F(inflation_threads, a_sheet_of_many_blocks_reads_whole) {
    write_zip(file("many.xlsx"),
              hand_made("<sheetData>" + rows_of(20000) + "</sheetData>"));  // about 1.6 MB of XML: 25 blocks
    const t_read r = read(file("many.xlsx"));
    ASSERT_TRUE(r.result) << r.result.reason;
    EXPECT_GT(r.answer_bytes, size_t{20000} * 2 * 9);
}

TEST_F(inflation_threads, a_reading_that_stops_early_ends_the_thread) {
    write_zip(file("many.xlsx"), hand_made("<sheetData>" + rows_of(20000) + "</sheetData>"));
    t_workbook_limits few_cells;
    few_cells.cells = 100;
    for (int i = 0; i < 20; ++i) {
        const t_read r = read(file("many.xlsx"), few_cells);
        EXPECT_EQ(r.result.reason, "xl/worksheets/sheet1.xml: more than 100 cells hold a value");
    }

    // Stored, so that a byte changed far into the sheet fails its check only at the entry's end.
    write_zip(file("stored.xlsx"), hand_made("<sheetData>" + rows_of(20000) + "</sheetData>"), 0);
    const t_read r = read(damaged_copy("stored.xlsx", "row text", 'R'));
    EXPECT_EQ(r.result.reason, "the entry xl/worksheets/sheet1.xml is damaged");
}

// Past the end of the cells the blocks are only inflated, handed over as fast as the thread
// inflates them, to the end of the entry, whose checksum still counts.
TEST_F(inflation_threads, the_tail_after_the_cells_is_inflated_to_its_end) {
    const std::string tail =
        "<mergeCells>" + repeated("<mergeCell ref=\"A1:B2\"/>", 2 << 20) + "</mergeCells>";
    write_zip(file("tail.xlsx"), hand_made("<sheetData>" + rows_of(10) + "</sheetData>" + tail), 0);
    const t_read whole = read(file("tail.xlsx"));
    EXPECT_TRUE(whole.result) << whole.result.reason;
    EXPECT_EQ(read(damaged_copy("tail.xlsx", "A1:B2", 'C')).result.reason,
              "the entry xl/worksheets/sheet1.xml is damaged");
}

}  // namespace
