// libFuzzer's mutations of an XLSX, made to the XML inside its ZIP. libFuzzer's own changes to a
// ZIP's bytes mostly break its directory or its deflated data, and so seldom reach a part's XML:
// here one entry of the ZIP is taken out (inflated, where it is deflated), changed by libFuzzer's
// own mutations and put back with its sizes and CRC made right, so that what runs is the reader's
// parsing of the changed part. One change in four is still made to the file's bytes as they are,
// for the reading of the ZIP itself; a file that is no ZIP this can rewrite (an XLS) is always
// changed so. Only the fuzzer built by scripts/fuzz has this; the replay of the corpus has no use
// for it.

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

// An entry inflated past this is left as it is: a mutation inflates and deflates it again.
constexpr size_t max_entry_bytes = size_t{1} << 20;

uint32_t u16(std::string_view bytes, size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
}

uint32_t u32(std::string_view bytes, size_t at) {
    return u16(bytes, at) | u16(bytes, at + 2) << 16;
}

void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8 & 0xff);
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

struct t_entry {
    std::string name;
    uint32_t method = 0;  // 0 stored, 8 deflated
    uint32_t crc = 0;
    uint32_t size = 0;  // inflated
    std::string data;   // as stored in the ZIP
};

// The entries of a ZIP without ZIP64 or encryption, stored or deflated, by its central
// directory; false for anything else.
bool read_zip(std::string_view zip, std::vector<t_entry>& entries) {
    if (zip.size() < 22) return false;
    size_t end = zip.size() - 22;
    const size_t lowest = zip.size() > 22 + 65535 ? zip.size() - 22 - 65535 : 0;
    while (u32(zip, end) != 0x06054b50) {
        if (end == lowest) return false;
        --end;
    }
    const uint32_t count = u16(zip, end + 10);
    size_t at = u32(zip, end + 16);
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 46 > zip.size() || u32(zip, at) != 0x02014b50) return false;
        t_entry entry;
        const uint32_t flags = u16(zip, at + 8);
        entry.method = u16(zip, at + 10);
        entry.crc = u32(zip, at + 16);
        const uint32_t stored = u32(zip, at + 20);
        entry.size = u32(zip, at + 24);
        const size_t name_size = u16(zip, at + 28);
        const size_t skip = name_size + u16(zip, at + 30) + u16(zip, at + 32);
        const size_t local = u32(zip, at + 42);
        if ((flags & 1) != 0 || (entry.method != 0 && entry.method != 8) || at + 46 + skip > zip.size())
            return false;
        entry.name.assign(zip.substr(at + 46, name_size));
        if (local + 30 > zip.size() || u32(zip, local) != 0x04034b50) return false;
        const size_t data_at = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        if (data_at > zip.size() || stored > zip.size() - data_at) return false;
        entry.data.assign(zip.substr(data_at, stored));
        entries.push_back(std::move(entry));
        at += 46 + skip;
    }
    return !entries.empty();
}

bool inflate_entry(const t_entry& entry, std::string& content) {
    if (entry.method == 0) {
        content = entry.data;
        return content.size() <= max_entry_bytes;
    }
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    content.resize(max_entry_bytes);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.data.data()));
    stream.avail_in = static_cast<uInt>(entry.data.size());
    stream.next_out = reinterpret_cast<Bytef*>(content.data());
    stream.avail_out = static_cast<uInt>(content.size());
    const int result = inflate(&stream, Z_FINISH);
    content.resize(stream.total_out);
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

void deflate_entry(t_entry& entry, const std::string& content) {
    entry.crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
    entry.size = static_cast<uint32_t>(content.size());
    if (entry.method == 0) {
        entry.data = content;
        return;
    }
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    entry.data.resize(deflateBound(&stream, static_cast<uLong>(content.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(entry.data.data());
    stream.avail_out = static_cast<uInt>(entry.data.size());
    deflate(&stream, Z_FINISH);
    entry.data.resize(stream.total_out);
    deflateEnd(&stream);
}

std::string write_zip(const std::vector<t_entry>& entries) {
    std::string zip;
    std::vector<uint32_t> offsets;
    auto header = [&](const t_entry& e) {
        put16(zip, 20);  // the version needed
        put16(zip, 0);   // flags
        put16(zip, e.method);
        put32(zip, 0);  // time and date
        put32(zip, e.crc);
        put32(zip, static_cast<uint32_t>(e.data.size()));
        put32(zip, e.size);
        put16(zip, static_cast<uint32_t>(e.name.size()));
        put16(zip, 0);  // extra field
    };
    for (const t_entry& e : entries) {
        offsets.push_back(static_cast<uint32_t>(zip.size()));
        put32(zip, 0x04034b50);
        header(e);
        zip += e.name;
        zip += e.data;
    }
    const size_t directory = zip.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        put32(zip, 0x02014b50);
        put16(zip, 20);  // made by
        header(entries[i]);
        put16(zip, 0);  // comment
        put16(zip, 0);  // disk
        put16(zip, 0);  // internal attributes
        put32(zip, 0);  // external attributes
        put32(zip, offsets[i]);
        zip += entries[i].name;
    }
    put32(zip, 0x06054b50);
    put32(zip, 0);  // disks
    put16(zip, static_cast<uint32_t>(entries.size()));
    put16(zip, static_cast<uint32_t>(entries.size()));
    put32(zip, static_cast<uint32_t>(zip.size() - directory - 4 - 4 - 2 - 2));
    put32(zip, static_cast<uint32_t>(directory));
    put16(zip, 0);  // comment
    return zip;
}

// One entry changed; 0 where the file is no ZIP this can rewrite, or comes out too long.
size_t mutate_entry(uint8_t* data, size_t size, size_t max_size, std::minstd_rand& random) {
    std::vector<t_entry> entries;
    if (!read_zip(std::string_view(reinterpret_cast<const char*>(data), size), entries)) return 0;
    t_entry& entry = entries[random() % entries.size()];
    std::string content;
    if (!inflate_entry(entry, content)) return 0;
    const size_t used = content.size();
    const size_t room = std::min(max_entry_bytes, used + max_size / 2 + 64);
    content.resize(room);
    content.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(content.data()), used, room));
    deflate_entry(entry, content);
    const std::string zip = write_zip(entries);
    if (zip.size() > max_size) return 0;
    std::memcpy(data, zip.data(), zip.size());
    return zip.size();
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 4 != 0)
        if (const size_t changed = mutate_entry(data, size, max_size, random)) return changed;
    return LLVMFuzzerMutate(data, size, max_size);
}
