// The structure of an XLS file, checked before libfreexl reads it.
//
// An XLS file is a compound file: a header, a table that chains its sectors, a directory, and the
// workbook stream of records in it. libfreexl follows the chain of the workbook stream and takes
// an end of the chain, a record of zeros or a record longer than any for the end of the workbook
// without a word, so a file damaged there would read as a sheet cut short or as one without
// cells. So what it will read is checked here: the header, the sector table, the directory, the
// workbook stream's sectors against its size, and its records from the beginning of each
// substream (the workbook's globals, a sheet) to its end. Only the records' frame is read, never a
// value; every count and index taken from the file is checked against the file first.

#include "platform/workbook_reader/xls_structure.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr uint32_t end_of_chain = 0xFFFFFFFE;
constexpr uint32_t free_sector = 0xFFFFFFFF;
constexpr uint32_t past_last_sector = 0xFFFFFFFA;  // this and above are markers
constexpr size_t header_size = 512;
constexpr size_t directory_entry_size = 128;

uint16_t u16_at(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t u32_at(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

class t_xls_structure {
public:
    explicit t_xls_structure(std::FILE* file) : file_(file) {}

    // Empty when libfreexl will read the workbook whole; else what is damaged.
    std::string damage();

private:
    bool read(uint64_t offset, unsigned char* data, size_t size);
    // The sector's bytes, or null when it is not in the file.
    const unsigned char* sector(uint32_t index);
    std::string read_sector_table(const unsigned char* header);
    bool add_table_sector(uint32_t index);
    // The chain from `first`: false when it leaves the file or the table, or does not end after
    // exactly `count` sectors.
    bool chain(uint32_t first, uint64_t count, std::vector<uint32_t>* sectors) const;
    // The same for a chain of any length the file can hold.
    bool chain_ends(uint32_t first) const;
    std::string find_workbook_stream(const unsigned char* header);
    bool stream_read(uint64_t at, unsigned char* data, size_t size);
    std::string check_records();

    std::FILE* file_;
    uint32_t sector_size_ = 0;
    uint32_t sectors_ = 0;  // whole sectors after the header: a chain may only name these
    std::vector<uint32_t> table_;
    std::vector<unsigned char> sector_;
    uint32_t sector_index_ = free_sector;  // what sector_ holds
    std::vector<uint32_t> stream_;         // the workbook stream's sectors in order
    uint64_t stream_size_ = 0;
};

bool t_xls_structure::read(uint64_t offset, unsigned char* data, size_t size) {
    return fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(data, 1, size, file_) == size;
}

const unsigned char* t_xls_structure::sector(uint32_t index) {
    if (index >= sectors_) return nullptr;
    if (index != sector_index_) {
        sector_index_ = free_sector;
        if (!read((uint64_t{index} + 1) * sector_size_, sector_.data(), sector_size_)) return nullptr;
        sector_index_ = index;
    }
    return sector_.data();
}

bool t_xls_structure::add_table_sector(uint32_t index) {
    const unsigned char* bytes = sector(index);
    if (bytes == nullptr) return false;
    // Entries for sectors past the file's end would only name sectors no chain may use.
    for (uint32_t i = 0; i < sector_size_ / 4 && table_.size() < sectors_; ++i)
        table_.push_back(u32_at(bytes + 4 * i));
    return true;
}

// The table's sectors are listed in the header, the rest in a chain of sectors of their own, as
// libfreexl reads them: a free entry is passed over, and the chain must end with its last sector.
std::string t_xls_structure::read_sector_table(const unsigned char* header) {
    const uint32_t said = u32_at(header + 44);
    uint32_t listed = 0;
    for (size_t i = 0; i < 109; ++i) {
        const uint32_t index = u32_at(header + 76 + 4 * i);
        if (index == free_sector) continue;
        if (++listed > said || !add_table_sector(index)) return "its sector table";
    }
    const uint32_t more = u32_at(header + 72);
    if (more > sectors_) return "its sector table";
    uint32_t next = u32_at(header + 68);
    std::vector<unsigned char> list(sector_size_);
    const uint32_t per_sector = sector_size_ / 4;
    for (uint32_t block = 0; block < more; ++block) {
        const unsigned char* bytes = sector(next);
        if (bytes == nullptr) return "its sector table";
        list.assign(bytes, bytes + sector_size_);
        bool ended = false;
        for (uint32_t i = 0; i + 1 < per_sector && !ended; ++i) {
            const uint32_t index = u32_at(list.data() + 4 * i);
            ended = index == end_of_chain;
            if (ended || index == free_sector) continue;
            if (++listed > said || !add_table_sector(index)) return "its sector table";
        }
        if (ended && block + 1 < more) return "its sector table";
        next = u32_at(list.data() + 4 * (per_sector - 1));
    }
    return listed == said ? std::string() : "its sector table";
}

bool t_xls_structure::chain(uint32_t first, uint64_t count, std::vector<uint32_t>* sectors) const {
    if (count > sectors_) return false;
    uint32_t at = first;
    for (uint64_t i = 0; i < count; ++i) {
        if (at >= sectors_ || at >= table_.size()) return false;
        if (sectors) sectors->push_back(at);
        at = table_[at];
    }
    return at == end_of_chain;
}

bool t_xls_structure::chain_ends(uint32_t first) const {
    uint32_t at = first;
    for (uint32_t i = 0; i <= sectors_; ++i) {
        if (at == end_of_chain) return i > 0;
        if (at >= sectors_ || at >= table_.size()) return false;
        at = table_[at];
    }
    return false;  // it loops
}

// libfreexl looks for the stream in the directory's first sector only, by name, and reads a
// workbook no larger than the cut-off for small streams (with a table of them) from the start of
// the small streams' container, the root entry's stream.
std::string t_xls_structure::find_workbook_stream(const unsigned char* header) {
    const uint32_t directory = u32_at(header + 48);
    if (!chain_ends(directory)) return "its directory";
    const unsigned char* entries = sector(directory);
    if (entries == nullptr) return "its directory";
    const std::vector<unsigned char> block(entries, entries + sector_size_);
    auto named = [](const unsigned char* entry, std::u16string_view name) {
        const size_t units = std::min<size_t>(u16_at(entry + 64) / 2, 32);
        size_t length = 0;
        while (length < units && u16_at(entry + 2 * length) != 0)
            ++length;
        if (length != name.size()) return false;
        for (size_t i = 0; i < length; ++i)
            if (u16_at(entry + 2 * i) != name[i]) return false;
        return true;
    };
    bool has_root = false;
    uint32_t root_start = 0;
    uint32_t root_size = 0;
    for (size_t at = 0; at + directory_entry_size <= block.size(); at += directory_entry_size) {
        const unsigned char* entry = block.data() + at;
        if (named(entry, u"Root Entry")) {
            has_root = true;
            root_start = u32_at(entry + 116);
            root_size = u32_at(entry + 120);
        }
        if (!named(entry, u"Workbook") && !named(entry, u"Book")) continue;
        stream_size_ = u32_at(entry + 120);
        if (stream_size_ == 0) return "an empty workbook stream";
        const bool small = u32_at(header + 64) > 0 && stream_size_ <= u32_at(header + 56);
        if (!small)
            return chain(u32_at(entry + 116), (stream_size_ + sector_size_ - 1) / sector_size_, &stream_)
                       ? std::string()
                       : "the workbook stream's sectors";
        if (!has_root || root_size < stream_size_ ||
            !chain(root_start, (uint64_t{root_size} + sector_size_ - 1) / sector_size_, &stream_))
            return "the small streams' sectors";
        return {};
    }
    return "it holds no workbook stream";
}

bool t_xls_structure::stream_read(uint64_t at, unsigned char* data, size_t size) {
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

// Every record lies in a substream from its BOF to its EOF: the workbook's globals first, which
// list the sheets and where each begins, then the sheets, in which a chart may nest. Each sheet
// listed must begin where the list says and end; zeros after the last one are the padding
// writers leave, and where libfreexl stops too.
std::string t_xls_structure::check_records() {
    constexpr uint16_t bof = 0x0809;
    constexpr uint16_t eof = 0x000A;
    constexpr uint16_t sheet_record = 0x0085;
    constexpr uint16_t longest = 8224;  // libfreexl's record buffer; any longer it takes for the end
    constexpr int deepest = 4;
    uint64_t at = 0;
    int depth = 0;
    int substreams = 0;
    std::vector<uint32_t> listed;  // where the sheets begin, as the globals say
    std::vector<uint32_t> begun;   // where the substreams after the globals begin
    while (at + 4 <= stream_size_) {
        unsigned char head[4];
        if (!stream_read(at, head, 4)) return "the workbook stream's sectors";
        const uint16_t type = u16_at(head);
        const uint16_t size = u16_at(head + 2);
        if (type == 0 && size == 0) break;
        if (size > longest || at + 4 + size > stream_size_) return "a record runs past its end";
        if (type == bof) {
            if (depth == 0 && ++substreams > 1) begun.push_back(static_cast<uint32_t>(at));
            if (++depth > deepest) return "records nested too deep";
        } else if (depth == 0) {
            return "a record outside the workbook's parts";
        } else if (type == eof) {
            --depth;
        } else if (type == sheet_record && depth == 1 && substreams == 1) {
            unsigned char offset[4];
            if (size < 4 || !stream_read(at + 4, offset, 4)) return "the list of its sheets";
            listed.push_back(u32_at(offset));
        }
        at += 4 + uint64_t{size};
    }
    if (depth != 0) return "its records end inside a part of the workbook";
    if (listed.empty()) return "it lists no sheet";
    // The stream's offsets only grow, so `begun` is in order.
    for (const uint32_t offset : listed)
        if (!std::binary_search(begun.begin(), begun.end(), offset)) return "a sheet it lists is missing";
    return {};
}

std::string t_xls_structure::damage() {
    unsigned char header[header_size];
    if (!read(0, header, header_size)) return "its header";
    const uint16_t shift = u16_at(header + 30);
    if (shift != 9 && shift != 12) return "its header";
    sector_size_ = uint32_t{1} << shift;
    sector_.resize(sector_size_);
    if (fseeko(file_, 0, SEEK_END) != 0) return "its size";
    const off_t size = ftello(file_);
    if (size < 0) return "its size";
    // Sector 0 follows the header's sector.
    const uint64_t whole = static_cast<uint64_t>(size) / sector_size_;
    sectors_ = static_cast<uint32_t>(std::min<uint64_t>(whole > 0 ? whole - 1 : 0, past_last_sector));
    std::string why = read_sector_table(header);
    if (why.empty()) why = find_workbook_stream(header);
    if (why.empty()) why = check_records();
    return why;
}

}  // namespace

std::string xls_damage(std::FILE* file) {
    return t_xls_structure(file).damage();
}
