// The damaged neighbours of sound XLS files: at each sector and record of a sound file, and of
// each oddity of one that libfreexl reads right, the damage a moved sector, a record cut, grown or
// written over makes. None reads other cells than the intact file: it is refused as damaged, or
// reads the same. And the other side: sound workbooks of every shape and stream read whole. The
// files are made from those xlwt writes (tests/platform/xls_test_files.h).

#include "platform/sheet_reader.h"

#include "tests/platform/independent_reader.h"
#include "tests/platform/spreadsheet_test_support.h"
#include "tests/platform/xls_test_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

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

// Damaged neighbours of a workbook stream's records, each made by `add(what, stream)`. At each
// record of the globals, its size field grown or cut short, as below, and the record cut short:
// the globals read on out of step, into bytes that may make frames of a sheet's cells. At each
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
    qsizetype offset = 0;
    for (size_t at = 0; at < records.size(); ++at) {
        const std::string where = " at record " + std::to_string(at);
        const qsizetype size = records[at].data.size();
        const bool of_globals = qsizetype(at) < globals_end;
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
        if (of_globals) {
            offset += 4 + size;
            continue;
        }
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
        for (const qsizetype inside : {0, 10}) {
            if (offset + inside + 64 > stream.size()) continue;
            add("64 bytes zeroed " + std::to_string(inside) + " bytes" + where,
                QByteArray(stream).replace(offset + inside, 64, QByteArray(64, '\0')));
        }
        offset += 4 + size;
    }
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

// The damaged neighbours are read as bytes, which no locale touches: they run once, not again
// under a decimal comma with the tests of files.
class xls_damage : public xls_import {};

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
