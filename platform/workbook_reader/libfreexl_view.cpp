/*
 * Replaces the C library's fopen and fopen64 for every library in the process. An opening for
 * reading of the path named by a thread-local pending view gets a fopencookie stream over that
 * view. Any other opening goes to the opener given to set_file_opener, else to the next fopen that
 * dlsym finds. A t_libfreexl_view_scope puts the view in place, and open_view moves it out, so
 * only the first matching opening on that thread reads it. The stream either serves the made bytes
 * or reads the file beneath and lays the sorted changes over each read. compound_file_of builds
 * made bytes: a header sector, the stream's sectors, the allocation table and one directory
 * sector.
 */
#include "platform/workbook_reader/libfreexl_view.h"

#include "platform/workbook_reader/compound_file.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Written into every left, right and child link that leads nowhere, including those of the unused
// directory entries.
constexpr uint32_t no_entry = 0xFFFFFFFF;  // of a directory entry's links
// Every sector takes this many bytes, the header included, so sector n of the table starts at file
// offset (1 + n) * sector_size.
constexpr size_t sector_size = 4096;

// Little-endian, as are the 32-bit values put_u32 writes.
void put_u16(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void put_u32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A directory entry: its name, what it is, its one child, its first sector and size.
void put_entry(std::string& bytes, size_t at, const char* name, unsigned char type, uint32_t child,
               uint32_t start, uint32_t size) {
    // Each byte of the name becomes one 16-bit unit, and the length field counts bytes with a
    // terminating unit, so "Workbook" (8 characters) records 18.
    const size_t characters = std::strlen(name);
    for (size_t i = 0; i < characters; ++i)
        put_u16(bytes, at + 2 * i, static_cast<unsigned char>(name[i]));
    put_u16(bytes, at + 64, static_cast<uint16_t>(2 * characters + 2));
    bytes[at + 66] = static_cast<char>(type);
    bytes[at + 67] = 1;  // black, as a tree of one node is
    put_u32(bytes, at + 68, no_entry);
    put_u32(bytes, at + 72, no_entry);
    put_u32(bytes, at + 76, child);
    put_u32(bytes, at + 116, start);
    put_u32(bytes, at + 120, size);
}

// The view of the next opening on this thread, and the path it is for.
struct t_pending_view {
    std::string path;
    std::shared_ptr<const t_libfreexl_view> view;
};
// thread_local, so a view set on one thread is taken only by an opening made on that same thread.
thread_local t_pending_view pending;

t_file_opener file_opener = nullptr;

using t_fopen = FILE* (*)(const char*, const char*);

t_fopen next_fopen() {
    // Looked up on the first call and kept afterwards; it is null when no later library defines
    // the symbol.
    static const auto next = reinterpret_cast<t_fopen>(dlsym(RTLD_NEXT, "fopen"));
    return next;
}

t_fopen next_fopen64() {
    static const auto next = reinterpret_cast<t_fopen>(dlsym(RTLD_NEXT, "fopen64"));
    return next;
}

FILE* open_beneath(const char* path, const char* mode, bool large) {
    FILE* opened = nullptr;
    // The opener is asked first, and when it takes the path its answer stands even if the file it
    // gives is null.
    if (file_opener != nullptr && file_opener(path, mode, &opened)) return opened;
    const t_fopen next = large ? next_fopen64() : next_fopen();
    if (next == nullptr) {
        errno = ENOSYS;
        return nullptr;
    }
    return next(path, mode);
}

// A view opened: the file beneath it for one of changed bytes, and where the next read begins.
struct t_view_stream {
    std::shared_ptr<const t_libfreexl_view> view;
    FILE* file = nullptr;
    off64_t at = 0;
};

ssize_t view_read(void* cookie, char* into, size_t size) {
    auto* stream = static_cast<t_view_stream*>(cookie);
    const t_libfreexl_view& view = *stream->view;
    size_t got = 0;
    // With made bytes, a read at or past their end copies nothing and returns 0, which the stream
    // reports as end of file.
    if (!view.made.empty()) {
        if (static_cast<uint64_t>(stream->at) < view.made.size())
            got = std::min<size_t>(size, view.made.size() - static_cast<size_t>(stream->at));
        std::memcpy(into, view.made.data() + stream->at, got);
    } else {
        // Each read seeks because stream->at is the only position kept; a seek on the view moves
        // nothing in the file beneath.
        if (fseeko(stream->file, stream->at, SEEK_SET) != 0) return -1;
        got = std::fread(into, 1, size, stream->file);
        if (got == 0 && std::ferror(stream->file)) return -1;
        const auto from = static_cast<uint64_t>(stream->at);
        // Relies on changes being sorted by offset and overlays only those inside the bytes just
        // read: from 100 with 50 bytes got, a change at 120 lands in into[20].
        auto change =
            std::lower_bound(view.changes.begin(), view.changes.end(), from,
                             [](const t_libfreexl_view::t_change& c, uint64_t at) { return c.at < at; });
        for (; change != view.changes.end() && change->at < from + got; ++change)
            into[change->at - from] = static_cast<char>(change->byte);
    }
    stream->at += static_cast<off64_t>(got);
    return static_cast<ssize_t>(got);
}

int view_seek(void* cookie, off64_t* offset, int whence) {
    auto* stream = static_cast<t_view_stream*>(cookie);
    off64_t end = 0;
    // end is needed only for SEEK_END; for the other cases seek_place takes no notice of it.
    if (whence == SEEK_END) {
        if (!stream->view->made.empty()) {
            end = static_cast<off64_t>(stream->view->made.size());
        } else if (fseeko(stream->file, 0, SEEK_END) != 0 || (end = ftello(stream->file)) < 0) {
            return -1;
        }
    }
    if (!seek_place(stream->at, end, offset, whence)) return -1;
    stream->at = *offset;
    return 0;
}

int view_close(void* cookie) {
    auto* stream = static_cast<t_view_stream*>(cookie);
    // file is null when the view serves made bytes, and then there is nothing beneath to close.
    const int closed = stream->file != nullptr ? std::fclose(stream->file) : 0;
    delete stream;
    return closed;
}

// Whether the opening is the one the pending view is for: of its path, for reading only.
bool takes_view(const char* path, const char* mode) {
    // Only read modes without '+' take the view, so any opening for writing reaches the real file.
    return pending.view && path != nullptr && mode != nullptr && pending.path == path && mode[0] == 'r' &&
           std::strchr(mode, '+') == nullptr;
}

FILE* open_view(const char* path, const char* mode, bool large) {
    auto* stream = new (std::nothrow) t_view_stream;
    if (stream == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    // Clearing pending means a second opening of the same path reads the file as it stands.
    stream->view = std::move(pending.view);
    pending = {};
    // A file beneath is opened only when the view carries changes rather than made bytes.
    if (stream->view->made.empty() && (stream->file = open_beneath(path, mode, large)) == nullptr) {
        delete stream;
        return nullptr;
    }
    FILE* file = fopencookie(stream, mode, {&view_read, nullptr, &view_seek, &view_close});
    // view_close frees the stream and closes any file opened beneath it, so a failed fopencookie
    // leaks nothing.
    if (file == nullptr) view_close(stream);
    return file;
}

FILE* open_file(const char* path, const char* mode, bool large) {
    return takes_view(path, mode) ? open_view(path, mode, large) : open_beneath(path, mode, large);
}

}  // namespace

std::string compound_file_of(const std::string& stream) {
    // Rounds up, with at least one sector so that an empty stream still has a sector and a chain.
    const size_t stream_sectors = std::max<size_t>(1, (stream.size() + sector_size - 1) / sector_size);
    size_t table_sectors = 1;
    // The table needs one entry for every sector: the stream's, its own and the directory's. For a
    // 10000-byte stream that is 3 + 1 + 1 = 5 entries, which fit in one table sector of 1024.
    while (stream_sectors + table_sectors + 1 > table_sectors * (sector_size / 4))
        ++table_sectors;
    // The header holds at most listed_table_sectors table sector numbers, and the directory's size
    // field is 32 bits wide.
    if (table_sectors > listed_table_sectors || stream.size() > UINT32_MAX) return {};
    const auto first_table = static_cast<uint32_t>(stream_sectors);
    const auto directory = static_cast<uint32_t>(stream_sectors + table_sectors);
    // One header sector, the stream's sectors, the table's sectors and one directory sector.
    std::string file((1 + stream_sectors + table_sectors + 1) * sector_size, '\0');

    // The header, in the first sector: the table's sectors it lists, no small streams.
    std::memcpy(file.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    put_u16(file, 24, 0x003E);
    put_u16(file, 26, 4);
    put_u16(file, 28, 0xFFFE);
    put_u16(file, 30, 12);
    put_u16(file, 32, 6);
    put_u32(file, 40, 1);
    put_u32(file, 44, static_cast<uint32_t>(table_sectors));
    put_u32(file, 48, directory);
    put_u32(file, 56, small_stream_cutoff);
    put_u32(file, 60, end_of_chain);
    put_u32(file, 68, end_of_chain);
    // Header slots past the table's own sectors are marked free.
    for (size_t i = 0; i < listed_table_sectors; ++i)
        put_u32(file, 76 + 4 * i, i < table_sectors ? first_table + static_cast<uint32_t>(i) : free_sector);

    std::memcpy(file.data() + sector_size, stream.data(), stream.size());
    const size_t table = (1 + first_table) * sector_size;
    for (size_t sector = 0; sector < table_sectors * (sector_size / 4); ++sector) {
        uint32_t next = free_sector;
        // Stream sectors chain to the next, so the stream is one run from sector 0 to
        // stream_sectors - 1.
        if (sector + 1 < stream_sectors) {
            next = static_cast<uint32_t>(sector + 1);
        } else if (sector + 1 == stream_sectors || sector == directory) {
            next = end_of_chain;
        } else if (sector >= first_table && sector < directory) {
            next = table_sector;
        }
        put_u32(file, table + 4 * sector, next);
    }
    const size_t entries = (1 + directory) * sector_size;
    // The root has no stream of its own, and its child link points to entry 1, the "Workbook"
    // stream that starts at sector 0.
    put_entry(file, entries, "Root Entry", 5, 1, end_of_chain, 0);
    put_entry(file, entries + directory_entry_size, "Workbook", 2, no_entry, 0,
              static_cast<uint32_t>(stream.size()));
    // The rest of the directory sector holds empty entries whose tree links all lead nowhere.
    for (size_t entry = 2; entry < sector_size / directory_entry_size; ++entry)
        for (const size_t link : {68, 72, 76})
            put_u32(file, entries + directory_entry_size * entry + link, no_entry);
    return file;
}

t_libfreexl_view_scope::t_libfreexl_view_scope(const std::string& path, t_libfreexl_view view) {
    // Reset first so that a view left by an earlier scope on this thread cannot carry over; an
    // empty view leaves nothing pending.
    pending = {};
    if (!view.empty()) pending = {path, std::make_shared<const t_libfreexl_view>(std::move(view))};
}

t_libfreexl_view_scope::~t_libfreexl_view_scope() {
    // Clears a view no opening took, so a later opening of the path reads the file itself.
    pending = {};
}

bool seek_place(off64_t at, off64_t end, off64_t* offset, int whence) {
    // For example, with at = 100 and SEEK_CUR, an offset of -150 gives -50 and is refused; a sum
    // past INT64_MAX is refused before it is added.
    const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? at : end;
    if ((whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) ||
        (*offset < 0 && base + *offset < 0) || (*offset > 0 && base > INT64_MAX - *offset)) {
        errno = EINVAL;
        return false;
    }
    *offset = base + *offset;
    return true;
}

void set_file_opener(t_file_opener opener) {
    file_opener = opener;
}

bool c_library_fopen_found() {
    return next_fopen() != nullptr && next_fopen64() != nullptr;
}

// The library calls answered in the C library's place (the program's own definitions come before
// the C library's for every library it loads).

extern "C" FILE* fopen(const char* path, const char* mode) {
    return open_file(path, mode, false);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    return open_file(path, mode, true);
}
