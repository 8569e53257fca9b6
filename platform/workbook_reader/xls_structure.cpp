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
//
// The compound file is read and the records walked here; each record is held to what a record of
// its kind holds (platform/workbook_reader/xls_record_sizes.h) and to what libfreexl keeps of the
// parts' records (platform/workbook_reader/xls_record_rules.h).

#include "platform/workbook_reader/xls_structure.h"

#include "platform/workbook_reader/compound_file.h"
#include "platform/workbook_reader/xls_record_rules.h"
#include "platform/workbook_reader/xls_record_sizes.h"
#include "platform/workbook_reader/xls_records.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr size_t longest_small_record = 8191;  // in a small stream, where a longer one is an error

using t_kind = t_xls_structure::t_kind;

// A directory entry's name, as far as its 32 characters or a 0 before them go.
std::u16string entry_name(const unsigned char* entry) {
    std::u16string name;
    for (size_t i = 0; i < 32 && u16_at(entry + 2 * i) != 0; ++i)
        name += static_cast<char16_t>(u16_at(entry + 2 * i));
    return name;
}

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
    for (size_t i = 0; i < listed_table_sectors; ++i) {
        const uint32_t index = u32_at(header + 76 + 4 * i);
        if (index != free_sector && !add_table_sector(index)) return xls_damaged("its sector table");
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
        if (seen[next]) return xls_damaged("its sector table");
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
        if (ended) return xls_damaged("its sector table");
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
            const std::u16string name = entry_name(entries + entry);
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
    if (entries == nullptr) return xls_damaged("its directory");
    const std::vector<unsigned char> block(entries, entries + sector_size_);
    bool has_root = false;
    uint32_t root_start = 0;
    uint32_t root_size = 0;
    for (size_t at = 0; at + directory_entry_size <= block.size(); at += directory_entry_size) {
        const unsigned char* entry = block.data() + at;
        // libfreexl converts as much of the entry as its length says, past the name if it is longer.
        const uint16_t name_bytes = u16_at(entry + 64);
        if (name_bytes > 64 || name_bytes % 2 != 0) return xls_damaged("its directory");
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
        if (stream_size_ == 0) return xls_damaged("an empty workbook stream");
        const bool small_table = u32_at(header + 64) > 0;
        const uint32_t cutoff = u32_at(header + 56);
        small_ = small_table && stream_size_ <= cutoff;
        if (small_ != (small_table && stream_size_ < small_stream_cutoff)) {
            if (cutoff != small_stream_cutoff) return xls_damaged("its header");
            return xls_unreadable(
                "libfreexl does not read a workbook stream of exactly 4096 bytes beside small streams");
        }
        if (!small_)
            return chain(start, (stream_size_ + sector_size_ - 1) / sector_size_, &stream_)
                       ? t_xls_structure{}
                       : xls_damaged("the workbook stream's sectors");
        // libfreexl reads the container whole, and the workbook from its start.
        const uint64_t root_sectors = (uint64_t{root_size} + sector_size_ - 1) / sector_size_;
        if (!has_root || root_size < stream_size_ || !chain(root_start, root_sectors, &stream_) ||
            stream_.back() >= table_.size() || table_[stream_.back()] != end_of_chain)
            return xls_damaged("the small streams' sectors");
        if (start != 0)
            return xls_unreadable(
                "libfreexl does not read a small workbook stream after another small stream");
        return {};
    }
    if (in_later_directory_sector(directory))
        return xls_unreadable(
            "libfreexl looks for the workbook stream among the directory's first entries only");
    return xls_damaged("it holds no workbook stream");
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
            if (entry_name(candidate) != name || candidate[66] != 2) continue;  // 2: a stream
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
    if (size == 0) return xls_damaged("an empty workbook stream");
    if (u32_at(header + 56) != small_stream_cutoff) return xls_damaged("its header");
    copied_.clear();
    if (size >= small_stream_cutoff) {
        std::vector<uint32_t> sectors;
        if (!chain(start, (uint64_t{size} + sector_size_ - 1) / sector_size_, &sectors))
            return xls_damaged("the workbook stream's sectors");
        for (const uint32_t at : sectors) {
            const unsigned char* bytes = sector(at);
            if (bytes == nullptr) return xls_damaged("the workbook stream's sectors");
            copied_.append(reinterpret_cast<const char*>(bytes),
                           std::min<size_t>(sector_size_, size - copied_.size()));
        }
    } else {
        constexpr uint32_t small_sector = 64;
        std::vector<uint32_t> table_sectors;
        std::vector<uint32_t> container;
        if (u16_at(header + 32) != 6) return xls_damaged("its header");
        if (root_start == end_of_chain || !chain(u32_at(header + 60), u32_at(header + 64), &table_sectors) ||
            !chain(root_start, (uint64_t{root_size} + sector_size_ - 1) / sector_size_, &container))
            return xls_damaged("the small streams' sectors");
        std::vector<uint32_t> small_table;
        for (const uint32_t at : table_sectors) {
            const unsigned char* bytes = sector(at);
            if (bytes == nullptr) return xls_damaged("the small streams' sectors");
            for (uint32_t i = 0; i < sector_size_ / 4; ++i)
                small_table.push_back(u32_at(bytes + 4 * i));
        }
        std::vector<bool> seen(small_table.size(), false);
        for (uint32_t at = start; copied_.size() < size; at = small_table[at]) {
            const uint64_t offset = uint64_t{at} * small_sector;
            if (at >= small_table.size() || seen[at] || offset + small_sector > root_size)
                return xls_damaged("the small streams' sectors");
            seen[at] = true;
            const unsigned char* bytes = sector(container[offset / sector_size_]);
            if (bytes == nullptr) return xls_damaged("the small streams' sectors");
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
    const unsigned char eof_frame[4] = {eof_record & 0xFF, eof_record >> 8, 0, 0};
    if (std::search(bytes.begin(), slack_end, eof_frame, eof_frame + 4) != slack_end) return false;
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
        if (!stream_read(at, head, 4)) return xls_damaged("the workbook stream's sectors");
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
            if (runs_past) return xls_damaged("a record runs past its end");
            if (rules.depth() > 0) return xls_damaged("its records end inside a part of the workbook");
            if (!small_) return xls_damaged("its records end before its workbook stream does");
        }
        if (!stream_read(at + 4, record.data(), size)) return xls_damaged("the workbook stream's sectors");
        t_xls_structure taken = rules.take(type, record.data(), size, at);
        if (taken.kind != t_kind::readable) return taken;
        at += 4 + uint64_t{size};
    }
    t_xls_structure ended = rules.end();
    if (ended.kind == t_kind::readable) {
        ended.cells = rules.skipped().take_cells();
        ended.serials = rules.dates().take_serials();
        ended.view = view_of(rules.skipped().retyped(), rules.changed_bytes());
        if (!copied_.empty() && ended.view.made.empty())
            return xls_unreadable("libfreexl does not read a workbook stream of this size");
    }
    return ended;
}

t_xls_structure t_structure_check::check() {
    unsigned char header[header_size];
    if (!read(0, header, header_size)) return xls_damaged("its header");
    const uint16_t shift = u16_at(header + 30);
    if (shift != 9 && shift != 12) return xls_damaged("its header");
    sector_size_ = uint32_t{1} << shift;
    sector_.resize(sector_size_);
    if (fseeko(file_, 0, SEEK_END) != 0) return xls_damaged("its size");
    const off_t size = ftello(file_);
    if (size < 0) return xls_damaged("its size");
    // Sector 0 follows the header's sector.
    const uint64_t whole = static_cast<uint64_t>(size) / sector_size_;
    sectors_ = static_cast<uint32_t>(std::min<uint64_t>(whole > 0 ? whole - 1 : 0, past_last_sector));
    t_xls_structure found = read_sector_table(header);
    if (found.kind == t_kind::readable) found = find_workbook_stream(header);
    if (found.kind == t_kind::readable) found = check_records();
    return found;
}

}  // namespace

t_xls_structure xls_damaged(std::string why) {
    return {t_kind::damaged, std::move(why)};
}

t_xls_structure xls_unreadable(std::string why) {
    return {t_kind::unreadable, std::move(why)};
}

t_xls_structure xls_structure(std::FILE* file) {
    return t_structure_check(file).check();
}
