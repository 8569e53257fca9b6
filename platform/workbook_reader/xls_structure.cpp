// The structure of an XLS file, checked before libfreexl reads it, as libfreexl reads it.
//
// An XLS file is a compound file: a header, a table that chains its sectors, a directory, and the
// workbook stream of records in it. libfreexl follows the chain of the workbook stream and takes
// an end of the chain, a record of zeros or a record longer than any for the end of the workbook
// without a word, and trusts that a record it keeps (a sheet's size, the list of sheets, the
// table of texts, the code page, the date mode, the cell formats) stands where the format puts
// it, once, and holds what it reads of it. A file damaged there would read as a sheet cut short,
// one without cells, or worse. So what it will read is checked here the way it reads it: the
// sectors of the table it lists, the first sector of the directory, the workbook stream's sectors
// up to its size, and the records from the beginning of each part (the workbook's globals, a
// sheet) to its end. What it never reads is not checked, so that a file it reads right is read.
// Every count and index taken from the file is checked against the file before it is used.

#include "platform/workbook_reader/xls_structure.h"

#include "platform/workbook_reader/xls_code_pages.h"
#include "platform/workbook_reader/xls_shared_texts.h"

#include <iconv.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t end_of_chain = 0xFFFFFFFE;
constexpr uint32_t free_sector = 0xFFFFFFFF;
constexpr uint32_t past_last_sector = 0xFFFFFFFA;  // this and above are markers
constexpr size_t header_size = 512;
constexpr size_t directory_entry_size = 128;
constexpr uint32_t small_stream_cutoff = 4096;  // what the format says; the header repeats it

constexpr uint16_t bof = 0x0809;
constexpr uint16_t eof = 0x000A;
constexpr uint16_t continue_record = 0x003C;
constexpr uint16_t password_record = 0x002F;
constexpr uint16_t sheet_record = 0x0085;
constexpr uint16_t shared_texts_record = 0x00FC;
constexpr uint16_t code_page_record = 0x0042;
constexpr uint16_t date_mode_record = 0x0022;
constexpr uint16_t format_record = 0x041E;
constexpr uint16_t cell_format_record = 0x00E0;
constexpr uint16_t dimensions_record = 0x0200;
constexpr uint16_t row_record = 0x0208;
constexpr uint16_t header_record = 0x0014;
constexpr uint16_t footer_record = 0x0015;
constexpr uint16_t number_record = 0x0203;
constexpr uint16_t label_record = 0x0204;
constexpr uint16_t boolean_record = 0x0205;
constexpr uint16_t rk_record = 0x027E;
constexpr uint16_t mulrk_record = 0x00BD;
constexpr uint16_t shared_label_record = 0x00FD;

constexpr uint16_t globals_part = 0x0005;  // the kinds of part a BOF begins
constexpr uint16_t worksheet_part = 0x0010;
constexpr uint16_t biff5 = 0x0500;
constexpr uint16_t biff8 = 0x0600;
constexpr size_t longest_record = 8224;        // libfreexl's record buffer; any longer it takes for the end
constexpr size_t longest_small_record = 8191;  // in a small stream, where a longer one is an error
constexpr uint32_t most_cell_formats = 8192;   // libfreexl's table of them; a file never holds more

uint16_t u16_at(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t u32_at(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The character set libfreexl asks iconv for when a workbook names `page`; null for a page it
// does not know.
const char* libfreexl_character_set(uint16_t page) {
    for (const t_xls_code_page& known : libfreexl_code_pages())
        if (known.page == page) return known.character_set.c_str();
    return nullptr;
}

// A byte of the workbook stream that libfreexl is to read as another.
struct t_changed_byte {
    uint64_t at;
    unsigned char byte;
};

// The bytes in UTF-8 from the code page, as libfreexl converts a text of it; empty when they
// cannot be.
std::string utf8_of(uint16_t page, const unsigned char* bytes, size_t size) {
    const char* set = libfreexl_character_set(page);
    if (set == nullptr) return {};
    const iconv_t converter = iconv_open("UTF-8", set);
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string text(4 * size + 4, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes));
    size_t in_left = size;
    char* out = text.data();
    size_t out_left = text.size();
    const bool converted = iconv(converter, &in, &in_left, &out, &out_left) != static_cast<size_t>(-1);
    iconv_close(converter);
    if (!converted) return {};
    text.resize(text.size() - out_left);
    return text;
}

// Why libfreexl cannot read text in the code page, or empty when it can: it opens a converter for
// every CODEPAGE record, and gives up on the workbook when it cannot.
std::string unreadable_code_page(uint16_t page) {
    const char* set = libfreexl_character_set(page);
    const std::string name = page == 10000 || page == 0x8000 ? "Mac Roman" : std::to_string(page);
    if (set == nullptr) return "libfreexl does not read its code page, " + name;
    const iconv_t converter = iconv_open("UTF-8", set);
    if (converter == reinterpret_cast<iconv_t>(-1)) return "libfreexl does not read its code page, " + name;
    iconv_close(converter);
    return {};
}

// How many bytes of a cell record libfreexl reads, so many the record must hold (more than it has
// where its parts disagree on its size); 0 for a record it does not read.
size_t cell_bytes_read(uint16_t type, uint16_t version, const unsigned char* data, size_t size) {
    switch (type) {
        case number_record:
            return 14;
        case rk_record:
        case shared_label_record:
            return 10;
        case boolean_record:
            return 8;  // its value and whether that is an error
        case mulrk_record: {
            // Its row and first column, a format and value for each column, and its last column.
            // libfreexl takes values as far as the record goes, so a record cut short would lose
            // some without a word: the last column must say as many as the record holds.
            if (size < 12) return 12;
            const size_t values = (size - 6) / 6;
            const bool whole =
                (size - 6) % 6 == 0 && u16_at(data + size - 2) == u16_at(data + 2) + values - 1;
            return whole ? size : size + 1;
        }
        case label_record: {
            if (size < 8) return 8;
            const size_t characters = u16_at(data + 6);
            if (version == biff5) return 8 + characters;
            if (size < 9) return 9;
            const unsigned char flags = data[8];
            return 9 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0) +
                   characters * ((flags & 0x01) ? 2 : 1);
        }
        default:
            // The cells read beside libfreexl.
            return skipped_cell_bytes_read(type, version, data, size);
    }
}

// Whether libfreexl reads a record of the type as a cell: what it reads of one is known before
// the record's data is.
bool read_as_cell(uint16_t type, uint16_t version) {
    return cell_bytes_read(type, version, nullptr, 0) > 0;
}

// The size its kind gives a record, for the records libfreexl reads or trusts, for a sheet's rows
// and for the texts of its pages' head and foot, which stand before its cells; none where nothing
// but the record's frame says it. A record of another size has lost bytes or taken others: a size
// grown swallows the records after it, which libfreexl then never reads, and a size cut short
// leaves the record's tail to be read as a frame, which may fall back into step past the cells it
// took. A cell's size is what libfreexl reads of it, for a record of several numbers or a text as
// much as it holds.
std::optional<size_t> size_of_kind(uint16_t type, uint16_t version, const unsigned char* data, size_t size) {
    const bool biff8_sizes = version == biff8;
    switch (type) {
        case bof:
            // Of Excel 97 its version, kind, build, year, and the versions it was saved by; some
            // writers keep to Excel 5's, which ends after the year. libfreexl reads the version and
            // kind.
            return size == 8 ? 8 : biff8_sizes ? 16 : 8;
        case eof:
            return 0;
        case code_page_record:
        case date_mode_record:
            return 2;
        case dimensions_record:
            return biff8_sizes ? 14 : 10;
        case cell_format_record:
            return biff8_sizes ? 20 : 16;
        case row_record:
            return 16;
        case header_record:
        case footer_record:
            // A text of a page's head or foot: none, or its length (and in Excel 97 a flag of its
            // characters' width) and its characters.
            if (size == 0) return 0;
            if (!biff8_sizes) return size_t{1} + data[0];
            if (size < 3) return 3;
            return 3 + size_t{u16_at(data)} * ((data[2] & 0x01) ? 2 : 1);
        case boolean_record:
            // OpenOffice.org 2.0 wrote a boolean's value in two bytes, so that a ninth byte, 0,
            // follows its flag of 0; libfreexl reads the first of them.
            return size == 9 && data[6] <= 1 && data[7] == 0 && data[8] == 0 ? 9 : 8;
        case number_record:
        case rk_record:
        case shared_label_record:
        case mulrk_record:
        case label_record:
            return cell_bytes_read(type, version, data, size);
        default:
            return std::nullopt;
    }
}

constexpr const char* short_record = "a record shorter than what it holds";
constexpr const char* unsized_sheet = "libfreexl does not read the cells of this sheet without its size";
constexpr const char* long_record = "a record longer than what it holds";

// Whether a record's size is the one its kind gives it, or else why not.
std::optional<std::string> wrong_size(uint16_t type, uint16_t version, const unsigned char* data,
                                      size_t size) {
    const std::optional<size_t> sized = size_of_kind(type, version, data, size);
    if (!sized || *sized == size) return std::nullopt;
    return *sized > size ? short_record : long_record;
}

// Whether a frame reads as a cell libfreexl reads, of the size its kind gives it: whole, or cut
// off where the stream ends after `present` of its bytes, as far as they say its size. Bytes that
// are no records but a writer's leftovers hardly ever read so.
bool frame_of_a_cell(uint16_t type, uint16_t version, const unsigned char* data, size_t size,
                     size_t present) {
    if (!read_as_cell(type, version) || size > longest_record) return false;
    if (present == size)
        return cell_bytes_read(type, version, data, size) <= size && !wrong_size(type, version, data, size);
    if (type == mulrk_record) return size >= 12 && (size - 6) % 6 == 0;  // its last column is cut off
    if (type == boolean_record && size == 9) return true;                // its last bytes are cut off
    const std::optional<size_t> sized = size_of_kind(type, version, data, present);
    return sized ? *sized == size : cell_bytes_read(type, version, data, present) <= size;
}

// Whether the bytes after what is read of a cell begin with the head of a cell whose kind fixes its
// size, cut off by the record's end: the record's size grew over the head of the cell after it.
// What a sound cell holds there (the constants of a formula's array, its ranges) cannot begin so:
// such a head would say an array of thousands of rows, or ranges that the frame would not reach
// past.
bool begins_with_a_cell_cut_off(const unsigned char* data, size_t size, uint16_t version) {
    if (size < 4) return false;
    const uint16_t type = u16_at(data);
    const size_t length = u16_at(data + 2);
    const bool fixed =
        type == number_record || type == rk_record || type == shared_label_record || type == boolean_record;
    return fixed && length > size - 4 && frame_of_a_cell(type, version, data + 4, length, size - 4);
}

// Whether the bytes of a record end in records: whole frames in step up to its last byte, a cell
// libfreexl reads of its kind's size among them, from its first byte on or from any. A record
// whose size grew over the records after it ends so; libfreexl passes over the cells inside.
bool ends_in_records_with_a_cell(const unsigned char* data, size_t size, uint16_t version, bool from_any,
                                 std::vector<unsigned char>& walk) {
    // From the end back, of the frames from each byte: whether they run in step to the end, and
    // whether with a cell.
    constexpr unsigned char in_step = 1;
    constexpr unsigned char with_cell = 2;
    walk.assign(size + 1, 0);
    walk[size] = in_step;
    for (size_t from = size; from-- > 0;) {
        if (from + 4 > size) continue;
        const size_t length = u16_at(data + from + 2);
        if (from + 4 + length > size) continue;
        const unsigned char after = walk[from + 4 + length];
        if ((after & in_step) == 0) continue;
        const bool cell = frame_of_a_cell(u16_at(data + from), version, data + from + 4, length, length);
        if (cell && from_any) return true;
        walk[from] = in_step | (cell ? with_cell : (after & with_cell));
    }
    return walk[0] == (in_step | with_cell);
}

using t_kind = t_xls_structure::t_kind;

class t_structure_check {
public:
    explicit t_structure_check(std::FILE* file) : file_(file) {}

    t_xls_structure check();

private:
    bool read(uint64_t offset, unsigned char* data, size_t size);
    // The sector's bytes, or null when it is not in the file.
    const unsigned char* sector(uint32_t index);
    bool add_table_sector(uint32_t index);
    t_xls_structure read_sector_table(const unsigned char* header);
    // The first `count` sectors of the chain from `first`, each in the file and none twice, with
    // the table's entry for each but the last: what libfreexl reads of a stream of that size.
    bool chain(uint32_t first, uint64_t count, std::vector<uint32_t>* sectors) const;
    t_xls_structure find_workbook_stream(const unsigned char* header);
    bool in_later_directory_sector(uint32_t directory);
    bool directory_entry(uint32_t directory, const std::u16string& name, unsigned char* entry);
    t_xls_structure copy_excel97_stream(const unsigned char* header, const unsigned char* entry,
                                        uint32_t root_start, uint32_t root_size);
    t_libfreexl_view view_of(const std::vector<t_xls_retyped>& retyped, std::vector<t_changed_byte> bytes);
    bool stream_read(uint64_t at, unsigned char* data, size_t size);
    bool only_padding_from(uint64_t at, uint16_t version);
    t_xls_structure check_records();

    std::FILE* file_;
    uint32_t sector_size_ = 0;
    uint32_t sectors_ = 0;  // whole sectors after the header: a chain may only name these
    std::vector<uint32_t> table_;
    std::vector<unsigned char> sector_;
    uint32_t sector_index_ = free_sector;  // what sector_ holds
    std::vector<uint32_t> stream_;         // the sectors libfreexl reads the workbook from, in order
    uint64_t stream_size_ = 0;
    bool small_ = false;  // read from the small streams' container, as libfreexl reads it
    std::string copied_;  // the stream libfreexl is given a file of, when it is
};

t_xls_structure damaged(std::string why) {
    return {t_kind::damaged, std::move(why)};
}

t_xls_structure unreadable(std::string why) {
    return {t_kind::unreadable, std::move(why)};
}

bool t_structure_check::read(uint64_t offset, unsigned char* data, size_t size) {
    return fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(data, 1, size, file_) == size;
}

const unsigned char* t_structure_check::sector(uint32_t index) {
    if (index >= sectors_) return nullptr;
    if (index != sector_index_) {
        sector_index_ = free_sector;
        if (!read((uint64_t{index} + 1) * sector_size_, sector_.data(), sector_size_)) return nullptr;
        sector_index_ = index;
    }
    return sector_.data();
}

bool t_structure_check::add_table_sector(uint32_t index) {
    const unsigned char* bytes = sector(index);
    if (bytes == nullptr) return false;
    // Entries for sectors past the file's end would only name sectors no chain may use.
    for (uint32_t i = 0; i < sector_size_ / 4 && table_.size() < sectors_; ++i)
        table_.push_back(u32_at(bytes + 4 * i));
    return true;
}

// As libfreexl reads the table: every sector the header lists, free entries passed over and
// whatever the header's count of them says, then those the chain of list sectors names until it
// ends or its count is read. It stops without a word where a list sector is not in the file; a
// chain of them that ends before its count it refuses.
t_xls_structure t_structure_check::read_sector_table(const unsigned char* header) {
    for (size_t i = 0; i < 109; ++i) {
        const uint32_t index = u32_at(header + 76 + 4 * i);
        if (index != free_sector && !add_table_sector(index)) return damaged("its sector table");
    }
    const uint32_t more = u32_at(header + 72);
    if (more == 0) return {};
    const uint32_t per_sector = sector_size_ / 4;
    std::vector<unsigned char> list(sector_size_);
    std::vector<bool> seen(sectors_, false);
    uint32_t next = u32_at(header + 68);
    for (uint32_t block = 1;; ++block) {
        const unsigned char* bytes = sector(next);
        if (bytes == nullptr) return {};
        // A list that comes back to itself libfreexl reads again and again up to its count.
        if (seen[next]) return damaged("its sector table");
        seen[next] = true;
        list.assign(bytes, bytes + sector_size_);
        bool ended = false;
        for (uint32_t i = 0; i < per_sector && !ended; ++i) {
            const uint32_t index = u32_at(list.data() + 4 * i);
            ended = index == end_of_chain;
            if (ended) break;
            if (i + 1 == per_sector) {
                next = index;
            } else if (index != free_sector && !add_table_sector(index)) {
                return {};
            }
        }
        if (block == more) return {};
        if (ended) return damaged("its sector table");
    }
}

bool t_structure_check::chain(uint32_t first, uint64_t count, std::vector<uint32_t>* sectors) const {
    if (count > sectors_) return false;
    std::vector<bool> seen(sectors_, false);
    uint32_t at = first;
    for (uint64_t i = 0; i < count; ++i) {
        if (at >= sectors_ || seen[at]) return false;
        seen[at] = true;
        if (sectors) sectors->push_back(at);
        if (i + 1 == count) break;
        if (at >= table_.size()) return false;
        at = table_[at];
    }
    return true;
}

// Whether a workbook stream is named in a directory sector after the first, which libfreexl never
// reads: a sound file it cannot read then.
bool t_structure_check::in_later_directory_sector(uint32_t directory) {
    std::vector<bool> seen(sectors_, false);
    for (uint32_t at = directory; at < sectors_ && at < table_.size() && !seen[at];) {
        seen[at] = true;
        at = table_[at];
        const unsigned char* entries = sector(at);
        if (entries == nullptr) return false;
        for (size_t entry = 0; entry + directory_entry_size <= sector_size_; entry += directory_entry_size) {
            std::u16string name;
            for (size_t i = 0; i < 32 && u16_at(entries + entry + 2 * i) != 0; ++i)
                name += static_cast<char16_t>(u16_at(entries + entry + 2 * i));
            if (name == u"Workbook" || name == u"Book") return true;
        }
    }
    return false;
}

// libfreexl looks for the stream in the directory's first sector only, by name, and reads a
// workbook no larger than the header's cut-off for small streams (when there is a table of them)
// from the start of the small streams' container, the root entry's stream.
t_xls_structure t_structure_check::find_workbook_stream(const unsigned char* header) {
    const uint32_t directory = u32_at(header + 48);
    const unsigned char* entries = sector(directory);
    if (entries == nullptr) return damaged("its directory");
    const std::vector<unsigned char> block(entries, entries + sector_size_);
    bool has_root = false;
    uint32_t root_start = 0;
    uint32_t root_size = 0;
    for (size_t at = 0; at + directory_entry_size <= block.size(); at += directory_entry_size) {
        const unsigned char* entry = block.data() + at;
        // libfreexl converts as much of the entry as its length says, past the name if it is longer.
        const uint16_t name_bytes = u16_at(entry + 64);
        if (name_bytes > 64 || name_bytes % 2 != 0) return damaged("its directory");
        std::u16string name;
        for (size_t i = 0; i < name_bytes / 2u && u16_at(entry + 2 * i) != 0; ++i)
            name += static_cast<char16_t>(u16_at(entry + 2 * i));
        if (name == u"Root Entry") {
            has_root = true;
            root_start = u32_at(entry + 116);
            root_size = u32_at(entry + 120);
        }
        if (name != u"Workbook" && name != u"Book") continue;
        // Of a file holding both, libfreexl reads the stream listed first, and the Excel 5 one holds
        // its texts in a code page, "?" for every character not in it; the Excel 97 one, a small
        // stream after the other, it would read from the other's bytes.
        unsigned char other[directory_entry_size];
        if (directory_entry(directory, name == u"Book" ? u"Workbook" : u"Book", other))
            return copy_excel97_stream(header, name == u"Book" ? other : entry,
                                       has_root ? root_start : end_of_chain, root_size);
        stream_size_ = u32_at(entry + 120);
        const uint32_t start = u32_at(entry + 116);
        if (stream_size_ == 0) return damaged("an empty workbook stream");
        const bool small_table = u32_at(header + 64) > 0;
        const uint32_t cutoff = u32_at(header + 56);
        small_ = small_table && stream_size_ <= cutoff;
        if (small_ != (small_table && stream_size_ < small_stream_cutoff)) {
            if (cutoff != small_stream_cutoff) return damaged("its header");
            return unreadable(
                "libfreexl does not read a workbook stream of exactly 4096 bytes beside small streams");
        }
        if (!small_)
            return chain(start, (stream_size_ + sector_size_ - 1) / sector_size_, &stream_)
                       ? t_xls_structure{}
                       : damaged("the workbook stream's sectors");
        // libfreexl reads the container whole, and the workbook from its start.
        const uint64_t root_sectors = (uint64_t{root_size} + sector_size_ - 1) / sector_size_;
        if (!has_root || root_size < stream_size_ || !chain(root_start, root_sectors, &stream_) ||
            stream_.back() >= table_.size() || table_[stream_.back()] != end_of_chain)
            return damaged("the small streams' sectors");
        if (start != 0)
            return unreadable("libfreexl does not read a small workbook stream after another small stream");
        return {};
    }
    if (in_later_directory_sector(directory))
        return unreadable("libfreexl looks for the workbook stream among the directory's first entries only");
    return damaged("it holds no workbook stream");
}

// The entry of the stream of that name, wherever in the directory's chain it stands.
bool t_structure_check::directory_entry(uint32_t directory, const std::u16string& name,
                                        unsigned char* entry) {
    std::vector<bool> seen(sectors_, false);
    for (uint32_t at = directory; at < sectors_ && !seen[at];
         at = at < table_.size() ? table_[at] : end_of_chain) {
        seen[at] = true;
        const unsigned char* entries = sector(at);
        if (entries == nullptr) return false;
        for (size_t from = 0; from + directory_entry_size <= sector_size_; from += directory_entry_size) {
            const unsigned char* candidate = entries + from;
            std::u16string named;
            for (size_t i = 0; i < 32 && u16_at(candidate + 2 * i) != 0; ++i)
                named += static_cast<char16_t>(u16_at(candidate + 2 * i));
            if (named != name || candidate[66] != 2) continue;  // 2: a stream
            std::copy_n(candidate, directory_entry_size, entry);
            return true;
        }
    }
    return false;
}

// The Excel 97 stream of a file that holds an Excel 5 one too, which libfreexl is given a file of
// (platform/workbook_reader/libfreexl_view.h): a stream of its own sectors, or one of the small
// streams, which the table of them chains in the root entry's stream. libfreexl reads the file
// made as a stream of its own sectors, whatever its size.
t_xls_structure t_structure_check::copy_excel97_stream(const unsigned char* header,
                                                       const unsigned char* entry, uint32_t root_start,
                                                       uint32_t root_size) {
    const uint32_t size = u32_at(entry + 120);
    const uint32_t start = u32_at(entry + 116);
    if (size == 0) return damaged("an empty workbook stream");
    if (u32_at(header + 56) != small_stream_cutoff) return damaged("its header");
    copied_.clear();
    if (size >= small_stream_cutoff) {
        std::vector<uint32_t> sectors;
        if (!chain(start, (uint64_t{size} + sector_size_ - 1) / sector_size_, &sectors))
            return damaged("the workbook stream's sectors");
        for (const uint32_t at : sectors) {
            const unsigned char* bytes = sector(at);
            if (bytes == nullptr) return damaged("the workbook stream's sectors");
            copied_.append(reinterpret_cast<const char*>(bytes),
                           std::min<size_t>(sector_size_, size - copied_.size()));
        }
    } else {
        constexpr uint32_t small_sector = 64;
        std::vector<uint32_t> table_sectors;
        std::vector<uint32_t> container;
        if (u16_at(header + 32) != 6) return damaged("its header");
        if (root_start == end_of_chain || !chain(u32_at(header + 60), u32_at(header + 64), &table_sectors) ||
            !chain(root_start, (uint64_t{root_size} + sector_size_ - 1) / sector_size_, &container))
            return damaged("the small streams' sectors");
        std::vector<uint32_t> small_table;
        for (const uint32_t at : table_sectors) {
            const unsigned char* bytes = sector(at);
            if (bytes == nullptr) return damaged("the small streams' sectors");
            for (uint32_t i = 0; i < sector_size_ / 4; ++i)
                small_table.push_back(u32_at(bytes + 4 * i));
        }
        std::vector<bool> seen(small_table.size(), false);
        for (uint32_t at = start; copied_.size() < size; at = small_table[at]) {
            const uint64_t offset = uint64_t{at} * small_sector;
            if (at >= small_table.size() || seen[at] || offset + small_sector > root_size)
                return damaged("the small streams' sectors");
            seen[at] = true;
            const unsigned char* bytes = sector(container[offset / sector_size_]);
            if (bytes == nullptr) return damaged("the small streams' sectors");
            copied_.append(reinterpret_cast<const char*>(bytes + offset % sector_size_),
                           std::min<size_t>(small_sector, size - copied_.size()));
        }
    }
    stream_size_ = size;
    small_ = false;
    return {};
}

// What libfreexl is to read of the file: the records it is to read as others retyped and the
// other bytes changed, in the file or in the file made of the stream it is given.
t_libfreexl_view t_structure_check::view_of(const std::vector<t_xls_retyped>& retyped,
                                            std::vector<t_changed_byte> bytes) {
    t_libfreexl_view view;
    for (const t_xls_retyped& record : retyped)
        for (uint64_t i = 0; i < 2; ++i)
            bytes.push_back({record.at + i, static_cast<unsigned char>(record.type >> (8 * i))});
    for (const auto& [at, byte] : bytes) {
        if (!copied_.empty()) {
            copied_[at] = static_cast<char>(byte);
        } else {
            view.changes.push_back(
                {(uint64_t{stream_[at / sector_size_]} + 1) * sector_size_ + at % sector_size_, byte});
        }
    }
    std::sort(
        view.changes.begin(), view.changes.end(),
        [](const t_libfreexl_view::t_change& a, const t_libfreexl_view::t_change& b) { return a.at < b.at; });
    if (!copied_.empty()) view.made = compound_file_of(copied_);
    return view;
}

bool t_structure_check::stream_read(uint64_t at, unsigned char* data, size_t size) {
    if (!copied_.empty()) {
        if (at > copied_.size() || size > copied_.size() - at) return false;
        std::copy_n(copied_.data() + at, size, data);
        return true;
    }
    while (size > 0) {
        const uint64_t index = at / sector_size_;
        const size_t offset = static_cast<size_t>(at % sector_size_);
        const size_t part = std::min<size_t>(size, sector_size_ - offset);
        const unsigned char* bytes = index < stream_.size() ? sector(stream_[index]) : nullptr;
        if (bytes == nullptr) return false;
        std::copy(bytes + offset, bytes + offset + part, data);
        data += part;
        at += part;
        size -= part;
    }
    return true;
}

// What libfreexl keeps of the records of the parts it reads, and where it keeps it, record by
// record: a record it trusts out of place, repeated, or shorter than what it reads of it is
// damage; a sound record it cannot read (a part inside a sheet, a code page, a text too long) is
// what makes the file unreadable.
class t_record_rules {
public:
    t_xls_structure take(uint16_t type, const unsigned char* data, size_t size, uint64_t at);
    // Once the last record is taken.
    t_xls_structure end() const;
    // 0 between parts, 1 inside one.
    int depth() const { return depth_; }
    t_xls_skipped_cells& skipped() { return skipped_; }
    uint16_t version() const { return version_; }
    // The bytes libfreexl is to read otherwise, in the stream's order.
    const std::vector<t_changed_byte>& changed_bytes() const { return changed_; }
    // Whether the part the globals list last (it begins last) has begun, and whether a part
    // began after it, which nothing lists.
    bool last_listed_part_begun() const {
        return !listed_.empty() && !begun_.empty() && begun_.back() >= last_listed();
    }
    bool part_after_last_listed() const { return last_listed_part_begun() && begun_.back() > last_listed(); }

private:
    t_xls_structure take_of_globals(uint16_t type, const unsigned char* data, size_t size, uint64_t at);
    t_xls_structure take_excel5_format(const unsigned char* data, size_t size, uint64_t at);
    t_xls_structure read_texts(t_xls_shared_texts::t_verdict verdict) const;
    // Where the part the globals list last begins; there is one.
    uint32_t last_listed() const { return *std::max_element(listed_.begin(), listed_.end()); }

    int depth_ = 0;
    int parts_ = 0;
    uint16_t version_ = 0;
    std::vector<uint32_t> listed_;  // where the sheets begin, as the globals say
    std::vector<uint32_t> begun_;   // where the parts after the globals begin
    // Of the part being read.
    bool sized_ = false;   // a DIMENSIONS record came
    bool celled_ = false;  // a cell record libfreexl reads came
    // The columns its cells begin in and those they fill: libfreexl sizes a sheet that does not
    // give its size by where each cell record begins.
    uint32_t columns_begun_ = 0;
    uint32_t columns_filled_ = 0;
    uint32_t unsized_ = 0;  // where the last part holding cells without its size began, or 0
    // Of the globals: records libfreexl keeps one of.
    bool texts_read_ = false;
    bool code_page_read_ = false;
    bool date_mode_read_ = false;
    uint16_t code_page_ = 1252;  // as Excel 5 takes a workbook that names none
    uint32_t cell_formats_ = 0;
    t_xls_shared_texts texts_;
    bool in_texts_ = false;  // CONTINUE records go on the table of texts
    // The characters of a text cell longer than its record, which the record after it tells apart.
    uint32_t text_going_on_ = 0;
    t_xls_skipped_cells skipped_;
    std::vector<t_changed_byte> changed_;
    std::vector<unsigned char> walk_;  // of a record's bytes, for `ends_in_records_with_a_cell`
};

t_xls_structure t_record_rules::read_texts(t_xls_shared_texts::t_verdict verdict) const {
    switch (verdict) {
        case t_xls_shared_texts::t_verdict::fine:
            break;
        case t_xls_shared_texts::t_verdict::damaged:
            return damaged(texts_.why());
        case t_xls_shared_texts::t_verdict::unreadable:
            return unreadable(texts_.why());
    }
    return {};
}

t_xls_structure t_record_rules::take(uint16_t type, const unsigned char* data, size_t size, uint64_t at) {
    // A text cell whose characters go on in CONTINUE records, as Gnumeric writes a long one into
    // an Excel 95 sheet, is sound, but libfreexl reads them all from its one record.
    if (const uint32_t characters = std::exchange(text_going_on_, 0); characters > 0) {
        if (type != continue_record) return damaged(short_record);
        return unreadable("libfreexl does not read a text of " + std::to_string(characters) + " characters");
    }
    const bool globals = parts_ == 1 && depth_ == 1;
    if (type != continue_record) in_texts_ = false;
    if (type == bof) {
        if (size < 4) return damaged(short_record);
        if (depth_ > 0) {
            // A chart or other part drawn on a sheet may begin there, but not a sheet or the
            // globals: the sheet's EOF before it is lost.
            const uint16_t kind = u16_at(data + 2);
            if (kind == worksheet_part || kind == globals_part)
                return damaged("its records end inside a part of the workbook");
            return unreadable("libfreexl does not read a chart or other part inside a sheet");
        }
        if (++parts_ == 1) {
            version_ = u16_at(data);
            if (version_ != biff5 && version_ != biff8)
                return unreadable("libfreexl reads only the workbooks of Excel 5 to 2003");
        } else {
            begun_.push_back(static_cast<uint32_t>(at));
        }
        depth_ = 1;
        sized_ = false;
        celled_ = false;
        columns_begun_ = 0;
        columns_filled_ = 0;
    } else if (depth_ == 0) {
        return damaged("a record outside the workbook's parts");
    } else if (type == password_record) {
        return {t_kind::encrypted, {}};  // what follows but the frames is noise
    }
    if (type == dimensions_record && !globals) {
        // libfreexl sizes the sheet's cells anew at each one, dropping those read before.
        if (sized_) return damaged("a sheet's size given twice");
        if (celled_) return damaged("a sheet's size given after its cells");
        sized_ = true;
    }
    // A text cell shorter than its characters is met with the cells, below.
    if (std::optional<std::string> why = wrong_size(type, version_, data, size);
        why && !(type == label_record && *why == short_record))
        return damaged(*why);
    if (type == bof) return {};
    const bool first_sheet = parts_ > 1 && !listed_.empty() && begun_.back() == listed_.front();
    switch (skipped_.take(type, version_, data, size, at, first_sheet)) {
        case t_xls_skipped_cells::t_verdict::fine:
            break;
        case t_xls_skipped_cells::t_verdict::damaged:
            return damaged(skipped_.why());
        case t_xls_skipped_cells::t_verdict::unreadable:
            return unreadable(skipped_.why());
    }
    if (type == dimensions_record) return {};
    // A record of a sheet libfreexl passes over, whose size nothing but its frame says, but for
    // the CONTINUE records of a text or drawing, whose bytes are any.
    if (!globals && type != continue_record && !size_of_kind(type, version_, data, size) &&
        !read_as_cell(type, version_) && ends_in_records_with_a_cell(data, size, version_, true, walk_))
        return damaged(long_record);
    if (type == eof) {
        depth_ = 0;
        // A sheet that holds cells without its size libfreexl sizes by where its cell records
        // begin, not by the values after a record's first, and it makes room for the cells of one
        // such sheet, the part that came last: it gives up on the workbook where a record runs on
        // past the others, or where such a sheet is not the last part.
        if (celled_ && !sized_) {
            if (columns_filled_ > columns_begun_ || unsized_ > 0) return unreadable(unsized_sheet);
            unsized_ = begun_.back();
        }
        return {};
    }
    if (type == continue_record) return in_texts_ ? read_texts(texts_.next(data, size)) : t_xls_structure{};
    if (type == sheet_record || type == shared_texts_record || type == code_page_record ||
        type == date_mode_record || type == cell_format_record || type == format_record) {
        return globals ? take_of_globals(type, data, size, at)
                       : damaged("a record of the workbook's globals inside a sheet");
    }
    if (const size_t needed = cell_bytes_read(type, version_, data, size); needed > 0) {
        if (needed > size && type == label_record && size >= 8) {
            text_going_on_ = u16_at(data + 6);
            return {};
        }
        if (needed > size) return damaged(short_record);
        // What a cell holds after what is read of it (formatting runs, a formula's data) a size
        // grown over the records after it makes of those records, or of the head of one.
        if (ends_in_records_with_a_cell(data + needed, size - needed, version_, false, walk_) ||
            begins_with_a_cell_cut_off(data + needed, size - needed, version_))
            return damaged(long_record);
        celled_ = true;
        const uint32_t column = u16_at(data + 2);
        columns_begun_ = std::max(columns_begun_, column + 1);
        columns_filled_ = std::max<uint32_t>(columns_filled_,
                                             type == mulrk_record ? u16_at(data + size - 2) + 1 : column + 1);
    }
    return {};
}

t_xls_structure t_record_rules::take_of_globals(uint16_t type, const unsigned char* data, size_t size,
                                                uint64_t at) {
    switch (type) {
        case sheet_record: {
            // Where the sheet begins, its state, kind and name, which libfreexl reads as long as
            // the name's length says.
            if (size < 8 || data[6] == 0) return damaged("the list of its sheets");
            const size_t name = version_ == biff5 ? 7u + data[6] : 8u + data[6] * (data[7] != 0 ? 2u : 1u);
            if (name > size) return damaged("the list of its sheets");
            listed_.push_back(u32_at(data));
            return {};
        }
        case shared_texts_record:
            if (texts_read_) return damaged("its table of texts given twice");
            texts_read_ = true;
            in_texts_ = true;
            return read_texts(texts_.first(data, size));
        case code_page_record:
        case date_mode_record: {
            bool& read = type == code_page_record ? code_page_read_ : date_mode_read_;
            if (read) return damaged("a record of the workbook's globals given twice");
            read = true;
            if (type == date_mode_record) return {};
            code_page_ = u16_at(data);
            std::string why = unreadable_code_page(code_page_);
            return why.empty() ? t_xls_structure{} : unreadable(std::move(why));
        }
        case cell_format_record:
            return ++cell_formats_ > most_cell_formats ? damaged("more cell formats than a workbook holds")
                                                       : t_xls_structure{};
        default: {
            // A number format: its number, length and flags, then the characters.
            if (version_ != biff8) return take_excel5_format(data, size, at);
            if (size < 5) return damaged(short_record);
            const unsigned char flags = data[4];
            const size_t end = 5 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0) +
                               size_t{u16_at(data + 2)} * ((flags & 0x01) ? 2 : 1);
            return end > size ? damaged(short_record) : t_xls_structure{};
        }
    }
}

// A number format of Excel 5: its number, the count of its characters in a byte, then the
// characters. libfreexl takes the first character for the count, and reads as many bytes from it,
// past the record into what its buffer held of records before; by the letters y, m, d, h and s
// among them it tells a format of dates, times or both from a number's, so that lengths in a
// format of decimals could come in as dates. It is given the count where it looks for it, and
// after it one of each of those letters the characters hold, as far as the record has room: it
// tells the format as it would from its characters.
t_xls_structure t_record_rules::take_excel5_format(const unsigned char* data, size_t size, uint64_t at) {
    if (size < 3 || size_t{3} + data[2] > size) return damaged(short_record);
    if (size < 4) return {};
    const std::string characters = utf8_of(code_page_, data + 3, data[2]);
    if (characters.empty() && data[2] > 0) return {};  // libfreexl cannot convert them either
    std::string letters;
    for (const char letter : {'y', 'm', 'd', 'h', 's'})
        if (std::any_of(characters.begin(), characters.end(),
                        [letter](char c) { return c == letter || c == letter - 'a' + 'A'; }))
            letters += letter;
    letters.resize(std::min(letters.size(), size - 4));
    const uint64_t count_at = at + 4 + 3;
    changed_.push_back({count_at, static_cast<unsigned char>(1 + letters.size())});
    for (size_t i = 0; i < letters.size(); ++i)
        changed_.push_back({count_at + 1 + i, static_cast<unsigned char>(letters[i])});
    return {};
}

t_xls_structure t_record_rules::end() const {
    if (text_going_on_ > 0) return damaged(short_record);
    if (depth_ != 0) return damaged("its records end inside a part of the workbook");
    if (listed_.empty()) return damaged("it lists no sheet");
    // A sheet holding cells without its size, that is not the last part.
    if (unsized_ > 0 && unsized_ != begun_.back()) return unreadable(unsized_sheet);
    std::vector<uint32_t> listed = listed_;
    std::sort(listed.begin(), listed.end());
    if (std::adjacent_find(listed.begin(), listed.end()) != listed.end())
        return damaged("the list of its sheets");
    // The stream's offsets only grow, so `begun_` is in order.
    for (const uint32_t offset : listed)
        if (!std::binary_search(begun_.begin(), begun_.end(), offset))
            return damaged("a sheet it lists is missing");
    return {};
}

// Whether the stream from `at`, where libfreexl takes the workbook to end, is what a writer leaves
// after the last record: zeros, but for the rest of the sector `at` lies in, which a writer may
// leave as it found it, and which holds neither an EOF nor records. Records there (a sheet's
// cells, its real EOF) are what a damaged stream leaves when a sector was moved, a record cut, or
// an EOF written into a sheet with zeros or a frame after it: libfreexl would read the sheet cut
// short, or cells of other records. Records pushed along by such bytes stand after them in step
// with one another, whatever their length, so they are looked for from every byte of the sector's
// rest: a walk of frames from none of them may come to a cell libfreexl reads, of the size its
// kind gives it, whole or cut off where the stream ends.
bool t_structure_check::only_padding_from(uint64_t at, uint16_t version) {
    const uint64_t sector_end = std::min<uint64_t>((at / sector_size_ + 1) * sector_size_, stream_size_);
    std::vector<unsigned char> bytes(std::max<size_t>(sector_size_, longest_record + 4));
    for (uint64_t from = sector_end; from < stream_size_; from += sector_size_) {
        const size_t part = static_cast<size_t>(std::min<uint64_t>(sector_size_, stream_size_ - from));
        if (!stream_read(from, bytes.data(), part)) return false;
        if (std::any_of(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(part),
                        [](unsigned char b) { return b != 0; }))
            return false;
    }
    // The sector's rest, and after it what a record begun there may take, which is zeros.
    const size_t rest = static_cast<size_t>(sector_end - at);
    bytes.resize(static_cast<size_t>(std::min<uint64_t>(sector_end + 4 + longest_record, stream_size_) - at));
    if (!stream_read(at, bytes.data(), bytes.size())) return false;
    // With the three bytes after the sector that an EOF begun at its end would take.
    const auto slack_end = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(rest + 3, bytes.size()));
    const unsigned char eof_record[4] = {eof & 0xFF, eof >> 8, 0, 0};
    if (std::search(bytes.begin(), slack_end, eof_record, eof_record + 4) != slack_end) return false;
    // A walk of frames that comes to a cell comes to it at a byte of the sector's rest, since past
    // the sector every frame is zeros: each byte is the start of a walk.
    for (size_t from = 0; from < rest && from + 4 <= bytes.size(); ++from) {
        const size_t size = u16_at(bytes.data() + from + 2);
        const size_t present = std::min(size, bytes.size() - from - 4);
        if (frame_of_a_cell(u16_at(bytes.data() + from), version, bytes.data() + from + 4, size, present))
            return false;
    }
    return true;
}

// Every record lies in a part from its BOF to its EOF: the workbook's globals first, which list
// the sheets and where each begins, then the sheets, each of which must begin where the list
// says and end. libfreexl takes the workbook to end at zeros, a record longer than its buffer or
// one running past the stream, and reads nothing after: that is the workbook's end only right
// after the EOF of the last part the globals list, with nothing but padding after it. Anywhere
// else the sheet read would be cut short or made of other bytes. A small stream it reads to its
// very end, zeros and all, and gives up on a record longer than its buffer or running past the
// stream; zeros inside a part it passes over as a record, but they are the same damage there as
// in a stream of its own, where they end the workbook inside the part: the records after them
// are out of step or lost.
t_xls_structure t_structure_check::check_records() {
    t_record_rules rules;
    std::vector<unsigned char> record(longest_record);
    uint64_t at = 0;
    while (at + 4 <= stream_size_) {
        unsigned char head[4];
        if (!stream_read(at, head, 4)) return damaged("the workbook stream's sectors");
        const uint16_t type = u16_at(head);
        const size_t size = u16_at(head + 2);
        const bool zeros = type == 0 && size == 0;
        const bool runs_past =
            at + 4 + size > stream_size_ || size > (small_ ? longest_small_record : longest_record);
        if (zeros || runs_past) {
            if (!small_ && rules.depth() == 0) {
                // A sheet it lists is missing, or it lists none: the end says which.
                if (!rules.last_listed_part_begun()) break;
                if (!rules.part_after_last_listed() && only_padding_from(at, rules.version())) break;
            }
            if (runs_past) return damaged("a record runs past its end");
            if (rules.depth() > 0) return damaged("its records end inside a part of the workbook");
            if (!small_) return damaged("its records end before its workbook stream does");
        }
        if (!stream_read(at + 4, record.data(), size)) return damaged("the workbook stream's sectors");
        t_xls_structure taken = rules.take(type, record.data(), size, at);
        if (taken.kind != t_kind::readable) return taken;
        at += 4 + uint64_t{size};
    }
    t_xls_structure ended = rules.end();
    if (ended.kind == t_kind::readable) {
        ended.cells = rules.skipped().take_cells();
        ended.view = view_of(rules.skipped().retyped(), rules.changed_bytes());
        if (!copied_.empty() && ended.view.made.empty())
            return unreadable("libfreexl does not read a workbook stream of this size");
    }
    return ended;
}

t_xls_structure t_structure_check::check() {
    unsigned char header[header_size];
    if (!read(0, header, header_size)) return damaged("its header");
    const uint16_t shift = u16_at(header + 30);
    if (shift != 9 && shift != 12) return damaged("its header");
    sector_size_ = uint32_t{1} << shift;
    sector_.resize(sector_size_);
    if (fseeko(file_, 0, SEEK_END) != 0) return damaged("its size");
    const off_t size = ftello(file_);
    if (size < 0) return damaged("its size");
    // Sector 0 follows the header's sector.
    const uint64_t whole = static_cast<uint64_t>(size) / sector_size_;
    sectors_ = static_cast<uint32_t>(std::min<uint64_t>(whole > 0 ? whole - 1 : 0, past_last_sector));
    t_xls_structure found = read_sector_table(header);
    if (found.kind == t_kind::readable) found = find_workbook_stream(header);
    if (found.kind == t_kind::readable) found = check_records();
    return found;
}

}  // namespace

t_xls_structure xls_structure(std::FILE* file) {
    return t_structure_check(file).check();
}
