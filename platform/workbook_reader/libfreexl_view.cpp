#include "platform/workbook_reader/libfreexl_view.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// The view of the next opening on this thread, and the path it is for.
struct t_pending_view {
    std::string path;
    std::shared_ptr<const t_libfreexl_view> view;
};
thread_local t_pending_view pending;

t_file_opener file_opener = nullptr;

using t_fopen = FILE* (*)(const char*, const char*);

t_fopen next_fopen() {
    static const auto next = reinterpret_cast<t_fopen>(dlsym(RTLD_NEXT, "fopen"));
    return next;
}

t_fopen next_fopen64() {
    static const auto next = reinterpret_cast<t_fopen>(dlsym(RTLD_NEXT, "fopen64"));
    return next;
}

FILE* open_beneath(const char* path, const char* mode, bool large) {
    FILE* opened = nullptr;
    if (file_opener != nullptr && file_opener(path, mode, &opened)) return opened;
    const t_fopen next = large ? next_fopen64() : next_fopen();
    if (next == nullptr) {
        errno = ENOSYS;
        return nullptr;
    }
    return next(path, mode);
}

// A view opened: the file beneath it, and where the next read begins.
struct t_view_stream {
    std::shared_ptr<const t_libfreexl_view> view;
    FILE* file = nullptr;
    off64_t at = 0;
};

ssize_t view_read(void* cookie, char* into, size_t size) {
    auto* stream = static_cast<t_view_stream*>(cookie);
    const t_libfreexl_view& view = *stream->view;
    if (fseeko(stream->file, stream->at, SEEK_SET) != 0) return -1;
    const size_t got = std::fread(into, 1, size, stream->file);
    if (got == 0 && std::ferror(stream->file)) return -1;
    const auto from = static_cast<uint64_t>(stream->at);
    auto change =
        std::lower_bound(view.changes.begin(), view.changes.end(), from,
                         [](const t_libfreexl_view::t_change& c, uint64_t at) { return c.at < at; });
    for (; change != view.changes.end() && change->at < from + got; ++change)
        into[change->at - from] = static_cast<char>(change->byte);
    stream->at += static_cast<off64_t>(got);
    return static_cast<ssize_t>(got);
}

int view_seek(void* cookie, off64_t* offset, int whence) {
    auto* stream = static_cast<t_view_stream*>(cookie);
    off64_t end = 0;
    if (whence == SEEK_END && (fseeko(stream->file, 0, SEEK_END) != 0 || (end = ftello(stream->file)) < 0))
        return -1;
    if (!seek_place(stream->at, end, offset, whence)) return -1;
    stream->at = *offset;
    return 0;
}

int view_close(void* cookie) {
    auto* stream = static_cast<t_view_stream*>(cookie);
    const int closed = std::fclose(stream->file);
    delete stream;
    return closed;
}

// Whether the opening is the one the pending view is for: of its path, for reading only.
bool takes_view(const char* path, const char* mode) {
    return pending.view && path != nullptr && mode != nullptr && pending.path == path && mode[0] == 'r' &&
           std::strchr(mode, '+') == nullptr;
}

FILE* open_view(const char* path, const char* mode, bool large) {
    auto* stream = new (std::nothrow) t_view_stream;
    if (stream == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    stream->view = std::move(pending.view);
    pending = {};
    if ((stream->file = open_beneath(path, mode, large)) == nullptr) {
        delete stream;
        return nullptr;
    }
    FILE* file = fopencookie(stream, mode, {&view_read, nullptr, &view_seek, &view_close});
    if (file == nullptr) view_close(stream);
    return file;
}

FILE* open_file(const char* path, const char* mode, bool large) {
    return takes_view(path, mode) ? open_view(path, mode, large) : open_beneath(path, mode, large);
}

}  // namespace

t_libfreexl_view_scope::t_libfreexl_view_scope(const std::string& path, t_libfreexl_view view) {
    pending = {};
    if (!view.empty()) pending = {path, std::make_shared<const t_libfreexl_view>(std::move(view))};
}

t_libfreexl_view_scope::~t_libfreexl_view_scope() {
    pending = {};
}

bool seek_place(off64_t at, off64_t end, off64_t* offset, int whence) {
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
