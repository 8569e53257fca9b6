// Damaged XLS files into a grid. libfreexl follows a file's sector chains and records only as far
// as they go and says nothing where they end early, and trusts the records it keeps to stand where
// the format puts them, so the reader checks the file's structure first, as libfreexl reads it: a
// damaged file cannot be read and says so, and never reads as a sheet cut short or empty; an
// oddity libfreexl reads right is read; a sound file libfreexl cannot read says why. Every file
// is made here from one that xlwt writes (tests/platform/xls_test_files.h); the damaged
// neighbours of sound files are tried in xls_damage_test.cpp.

#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"

#include "tests/platform/independent_reader.h"
#include "tests/platform/spreadsheet_test_support.h"
#include "tests/platform/xls_test_files.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

bool reads_no_value(const t_sheet_texts& sheet) {
    return std::all_of(sheet.cells.begin(), sheet.cells.end(), [](const QString& t) { return t.isEmpty(); });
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

// libfreexl takes the workbook to end at a record longer than its buffer or running past the
// stream, or at zeros, and reads a sheet only as far; it reads a record as long as its size says,
// and passes over zeros in a small stream. Each of these damaged files had read as a success with
// cells lost or changed: an EOF and a frame in the middle of a sheet, 100 cells of 400; two
// sectors of the stream exchanged, 22 of 117, some filled from other records; an EOF and 8 zeros
// before a sheet's last cells in a stream that ends with its last EOF, 297 of 300; a number's size
// grown over the records after it, 3 of 6; 64 bytes zeroed in a small stream's sheet, 57 of 60,
// one changed; a column's settings grown over the sheet's size, rows and cells, none of 7; a
// formula's size grown by 4, the walk falling back into step past 2 cells; a blank cut to 2 bytes,
// its leftovers read as frames over the formula after it. A cell among the workbook's globals, or
// a record there grown so that they read on out of step into the sheet's cells, had crashed the
// check.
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
        {"xls_colinfo_size_grown_reads_empty_sheet.xls", "a record longer than what it holds"},
        {"xls_formula_size_grown_by_4_loses_2_cells.xls", "a record longer than what it holds"},
        {"xls_blank_cut_to_2_bytes_loses_formula.xls", "a record shorter than what it holds"},
        {"xls_cell_record_in_globals_crashes.xls", "a record of a sheet inside the workbook's globals"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_refused(QStringLiteral(SARNEL_TEST_DATA_DIR "/") + c.name,
                       std::string("the XLS file is damaged (") + c.reason + ")");
    }
    // The globals' PRECISION grown from 2 bytes to 6.
    QByteArray grown =
        file_bytes(QStringLiteral(SARNEL_TEST_DATA_DIR "/xls_eof_then_long_frame_mid_sheet.xls"));
    ASSERT_EQ(grown[1790], '\x02');
    grown[1790] = '\x06';
    ASSERT_TRUE(write_bytes(file("grown.xls"), grown));
    expect_refused(file("grown.xls"), "the XLS file is damaged (a record longer than what it holds)");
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

// Gnumeric's long formula texts of wide characters, split inside a character across full records
// without the flags of the format (other_writers_test.cpp reads them), are told apart from a text
// of the format's by the full record of an odd count of bytes alone: a neighbour whose count of
// characters says more or less than the records hold, or whose records were cut, left out or
// flagged otherwise, is damaged, as a text of the format's would be.
TEST_F(xls_import, no_neighbour_of_gnumerics_split_formula_text_reads) {
    const t_compound_file whole(file_bytes(
        QStringLiteral(SARNEL_TEST_DATA_DIR "/xls_gnumeric_long_formula_text_without_flags_byte.xls")));
    const std::vector<t_record> records = records_of(whole.stream());
    const char* const cut_short = "a formula's text cut short";
    const char* const too_long = "a formula's text longer than its record says";
    struct t_case {
        std::string what;
        std::vector<t_record> records;
        const char* reason;
    };
    std::vector<t_case> cases;
    // Refused as damaged, for the reason where one is given.
    const auto expect_damaged = [&](const char* reason) {
        if (*reason != '\0')
            return expect_refused(file("neighbour.xls"),
                                  std::string("the XLS file is damaged (") + reason + ")");
        std::string said;
        EXPECT_EQ(import_grid_from_excel(*grid, file("neighbour.xls"), &said), excel_unreadable);
        EXPECT_EQ(said.rfind("the XLS file is damaged (", 0), 0u) << said;
        EXPECT_EQ(read_here(file("neighbour.xls")), said);
    };
    // The texts split across two, three and two records.
    int texts = 0;
    for (size_t at = 0; at + 1 < records.size(); ++at) {
        if (records[at].type != string_type || records[at + 1].type != continue_type) continue;
        ++texts;
        size_t last = at + 1;
        while (records[last + 1].type == continue_type)
            ++last;
        const std::string of = " of the text at " + std::to_string(at);
        const auto changed = [&](const std::function<void(std::vector<t_record>&)>& change) {
            std::vector<t_record> neighbour = records;
            change(neighbour);
            return neighbour;
        };
        const uint16_t count =
            static_cast<uint16_t>(uint8_t(records[at].data[0]) | uint8_t(records[at].data[1]) << 8);
        cases.push_back({"a character more" + of, changed([&](auto& r) {
                             r[at].data.replace(0, 2, le16(static_cast<uint16_t>(count + 1)));
                         }),
                         cut_short});
        cases.push_back({"a character less" + of, changed([&](auto& r) {
                             r[at].data.replace(0, 2, le16(static_cast<uint16_t>(count - 1)));
                         }),
                         too_long});
        cases.push_back({"the last CONTINUE left out" + of,
                         changed([&](auto& r) { r.erase(r.begin() + qsizetype(last)); }), cut_short});
        cases.push_back({"the last CONTINUE cut by a byte" + of,
                         changed([&](auto& r) { r[last].data.chop(1); }), cut_short});
        if (last > at + 1)
            cases.push_back({"the first CONTINUE cut by a byte" + of,
                             changed([&](auto& r) { r[at + 1].data.chop(1); }), cut_short});
        // Read as the format's text then: its characters whole, a CONTINUE's first byte its flags.
        cases.push_back({"the STRING cut by a byte" + of, changed([&](auto& r) { r[at].data.chop(1); }), ""});
    }
    ASSERT_EQ(texts, 3);
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        t_compound_file neighbour = whole;
        neighbour.set_stream(stream_of(c.records));
        ASSERT_TRUE(write_bytes(file("neighbour.xls"), neighbour.bytes));
        expect_damaged(c.reason);
    }
    // A text of the format's split between two wide characters, whose STRING record is cut by a
    // byte: its CONTINUE's flags fill the place of that byte, and the bytes add up to the text as
    // Gnumeric's would, but its record is not full.
    write_xls(file("whole.xls"), sized_sheet(), "Second");
    bool wide = false;
    const QByteArray characters = characters_of(QString(10, u'Ж'), &wide);
    const std::vector<t_record> split = {formula_cell(1, 1, other_result(0)),
                                         {string_type, le16(10) + QByteArray(1, 1) + characters.left(8)},
                                         {continue_type, QByteArray(1, 1) + characters.mid(8)}};
    const t_compound_file written(file_bytes(file("whole.xls")));
    ASSERT_TRUE(write_bytes(file("neighbour.xls"), with_first_sheet_records(written, split)));
    ASSERT_EQ(import_grid_from_excel(*grid, file("neighbour.xls")), excel_ok);
    EXPECT_EQ(grid->cell_text(2, 2), QString(10, u'Ж'));
    std::vector<t_record> cut = split;
    cut[1].data.chop(1);
    ASSERT_TRUE(write_bytes(file("neighbour.xls"), with_first_sheet_records(written, cut)));
    expect_damaged("");
}
