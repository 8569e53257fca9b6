#include "platform/workbook_reader/confinement.h"

#include "platform/workbook_reader/libfreexl_view.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_reader/xls_code_pages.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <malloc.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The workbook, opened before the filter: afterwards the only file there is.
struct t_held_workbook {
    int descriptor = -1;
    std::string path;
    off_t size = 0;
};

t_held_workbook held;

// A stream of the workbook at a position of its own: libfreexl and minizip each open the path and
// seek as they please, and reading at a position (pread) is all the filter allows on the file.
struct t_workbook_stream {
    off64_t at = 0;
};

ssize_t stream_read(void* cookie, char* into, size_t size) {
    auto* stream = static_cast<t_workbook_stream*>(cookie);
    ssize_t got;
    do {
        got = pread(held.descriptor, into, size, stream->at);
    } while (got < 0 && errno == EINTR);
    if (got > 0) stream->at += got;
    return got;
}

int stream_seek(void* cookie, off64_t* offset, int whence) {
    auto* stream = static_cast<t_workbook_stream*>(cookie);
    if (!seek_place(stream->at, held.size, offset, whence)) return -1;
    stream->at = *offset;
    return 0;
}

int stream_close(void* cookie) {
    delete static_cast<t_workbook_stream*>(cookie);
    return 0;
}

bool reads_held_workbook(const char* path, const char* mode) {
    return held.descriptor >= 0 && path != nullptr && mode != nullptr && held.path == path &&
           mode[0] == 'r' && std::strchr(mode, '+') == nullptr;
}

FILE* open_workbook_stream(const char* mode) {
    auto* stream = new (std::nothrow) t_workbook_stream;
    if (stream == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    FILE* file = fopencookie(stream, mode, {&stream_read, nullptr, &stream_seek, &stream_close});
    if (file == nullptr) delete stream;
    return file;
}

// Every fopen of the workbook's path for reading (the reader's own, libfreexl's, minizip's).
bool open_held_workbook(const char* path, const char* mode, FILE** opened) {
    if (!reads_held_workbook(path, mode)) return false;
    *opened = open_workbook_stream(mode);
    return true;
}

template <class T>
T next_definition(const char* name) {
    return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
}

using t_iconv_open = iconv_t (*)(const char*, const char*);

// The C library's own, looked up at the first call, which confine_to_workbook makes sure comes
// before the filter.
t_iconv_open next_iconv_open() {
    static const auto next = next_definition<t_iconv_open>("iconv_open");
    return next;
}

// glibc turns a character set into UTF-8 with a module it loads from a file at the first
// iconv_open that needs it, and keeps it while a converter of it is open. The converters made
// here stay open for the reader's life; after the filter only their sets are given.
bool confined = false;
std::vector<std::string> ready_sets;  // as glibc compares them, in upper case
std::vector<iconv_t> kept_converters;

std::string upper(std::string_view name) {
    std::string up(name);
    for (char& c : up)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return up;
}

bool is_ready(const char* set) {
    const std::string up = upper(set);
    return up == "UTF-8" || std::find(ready_sets.begin(), ready_sets.end(), up) != ready_sets.end();
}

// What an XML part may declare besides UTF-8 (which needs no converter), as writers spell it.
std::vector<std::string> xml_character_sets() {
    std::vector<std::string> sets{"UTF-16",   "UTF-16LE", "UTF-16BE", "UTF-32",
                                  "UTF-32LE", "UTF-32BE", "LATIN1"};
    for (int n = 1; n <= 16; ++n) {
        if (n == 12) continue;  // there is no ISO-8859-12
        for (const char* spelling : {"ISO-8859-", "ISO_8859-", "ISO8859-"})
            sets.push_back(spelling + std::to_string(n));
    }
    for (int n = 1250; n <= 1258; ++n) {
        sets.push_back("CP" + std::to_string(n));
        sets.push_back("WINDOWS-" + std::to_string(n));
    }
    return sets;
}

// The sets libfreexl asks for, spelled as it does: one for each code page an XLS may name.
std::vector<std::string> xls_character_sets() {
    std::vector<std::string> sets;
    for (const t_xls_code_page& known : libfreexl_code_pages())
        if (std::find(sets.begin(), sets.end(), known.character_set) == sets.end())
            sets.push_back(known.character_set);
    return sets;
}

void make_converters_ready(t_workbook_format format) {
    const std::vector<std::string> sets = format == t_workbook_format::xlsx  ? xml_character_sets()
                                          : format == t_workbook_format::xls ? xls_character_sets()
                                                                             : std::vector<std::string>{};
    for (const std::string& set : sets) {
        const iconv_t converter = iconv_open("UTF-8", set.c_str());
        // A set this system does not know is not given afterwards either, as before.
        if (converter == reinterpret_cast<iconv_t>(-1)) continue;
        kept_converters.push_back(converter);
        ready_sets.push_back(upper(set));
    }
}

t_file_result hold_workbook(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        const t_file_result failure =
            t_file_result::failure(std::string("cannot open it: ") + std::strerror(errno));
        if (descriptor >= 0) close(descriptor);
        return failure;
    }
    held.descriptor = descriptor;
    held.path = path;
    held.size = status.st_size;
    return t_file_result::success();
}

t_workbook_format format_of_held() {
    char head[8] = {};
    const ssize_t got = pread(held.descriptor, head, sizeof head, 0);
    return workbook_format(std::string_view(head, got > 0 ? static_cast<size_t>(got) : 0));
}

// The system calls reading the workbook and answering take, found by tracing the reader on every
// kind of workbook the tests make; the rest end the reader.
int add_rules(scmp_filter_ctx filter) {
    const uint32_t allow = SCMP_ACT_ALLOW;
    int error = 0;
    auto rule = [&](int call, std::initializer_list<scmp_arg_cmp> arguments = {}) {
        if (error == 0)
            error = seccomp_rule_add_array(filter, allow, call, static_cast<unsigned>(arguments.size()),
                                           arguments.size() == 0 ? nullptr : arguments.begin());
    };
    // The workbook, at positions of the streams' own.
    rule(SCMP_SYS(pread64), {SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(held.descriptor))});
    // The answer; standard error for what glibc or libstdc++ say before they abort.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        rule(SCMP_SYS(write), {SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(stream))});
        rule(SCMP_SYS(writev), {SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(stream))});
    }
    // Memory, never executable: no code comes in after the filter. Mappings private and anonymous
    // only, as glibc makes them for its heaps and the threads' stacks: a mapping of a descriptor
    // reads a file besides the workbook, and a shared one of standard error, where a redirection
    // left it on a file open for reading and writing, writes that file. (MAP_SHARED_VALIDATE is
    // both sharing bits.)
    constexpr scmp_datum_t sharing = MAP_SHARED | MAP_PRIVATE | MAP_ANONYMOUS;
    rule(SCMP_SYS(brk));
    rule(SCMP_SYS(mmap), {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0),
                          SCMP_A3(SCMP_CMP_MASKED_EQ, sharing, MAP_PRIVATE | MAP_ANONYMOUS)});
    rule(SCMP_SYS(mprotect), {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)});
    rule(SCMP_SYS(mremap));
    rule(SCMP_SYS(munmap));
    rule(SCMP_SYS(madvise));
    // The inflation thread. The filter cannot see clone3's flags, which it is handed in memory:
    // clone3 says it does not exist, and glibc makes the thread with clone, whose flags must be
    // those of a thread and no others.
    constexpr scmp_datum_t thread_flags = CLONE_VM | CLONE_FS | CLONE_FILES | CLONE_SYSVSEM | CLONE_SIGHAND |
                                          CLONE_THREAD | CLONE_SETTLS | CLONE_PARENT_SETTID |
                                          CLONE_CHILD_CLEARTID;
    rule(SCMP_SYS(clone), {SCMP_A0(SCMP_CMP_EQ, thread_flags)});
    if (error == 0) error = seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0);
    rule(SCMP_SYS(set_robust_list));
    rule(SCMP_SYS(rseq));
    rule(SCMP_SYS(futex));
    rule(SCMP_SYS(rt_sigprocmask));
    // glibc's handlers for its own signals, set at the first thread; the filter's end of the
    // reader is no signal a handler could catch.
    rule(SCMP_SYS(rt_sigaction));
    // abort() on a damaged heap ends the reader by its own signal, which reads as a crash.
    rule(SCMP_SYS(getpid));
    rule(SCMP_SYS(gettid));
    rule(SCMP_SYS(tgkill), {SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(getpid()))});
    rule(SCMP_SYS(clock_gettime));
    rule(SCMP_SYS(getrandom));
    rule(SCMP_SYS(rt_sigreturn));
    rule(SCMP_SYS(exit));
    rule(SCMP_SYS(exit_group));
    return error;
}

// glibc gives a thread that takes memory a heap of its own, and gives back the free top of that
// heap once it passes the trim threshold, reading /proc/sys/vm/overcommit_memory the first time to
// know how: an open the filter ends the reader for, on a valid workbook. Whether the top ever gets
// there depends on the thresholds the program's rule for freed memory sets, which are not the
// confinement's to rely on. With one heap for every thread there is no such heap to give back.
bool one_heap_for_every_thread() {
    return mallopt(M_ARENA_MAX, 1) == 1;
}

t_file_result set_filter() {
    auto cannot = [](const char* what, int error) {
        return t_file_result::failure(std::string("the workbook reader cannot confine itself: ") + what +
                                      " (" + std::strerror(error) + ")");
    };
    if (!one_heap_for_every_thread()) return cannot("no heap shared by its threads", EINVAL);
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return cannot("no new privileges", errno);
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
    if (filter == nullptr) return cannot("no system-call filter", EINVAL);
    // The system's own error when it refuses the filter, not the library's "cancelled".
    seccomp_attr_set(filter, SCMP_FLTATR_API_SYSRAWRC, 1);
    // Older kernels slow a filtered process down with a mitigation of speculative loads, which
    // guards secrets of its own: the reader keeps none, and what it is kept from is the system.
    seccomp_attr_set(filter, SCMP_FLTATR_CTL_SSB, 1);
    int error = seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS);
    if (error == 0) error = add_rules(filter);
    if (error == 0) error = seccomp_load(filter);
    seccomp_release(filter);
    if (error != 0) return cannot("no system-call filter", -error);
    return t_file_result::success();
}

}  // namespace

t_file_result confine_to_workbook(const std::string& path) {
    const t_file_result opened = hold_workbook(path);
    if (!opened) return opened;
    if (!c_library_fopen_found() || next_iconv_open() == nullptr)
        return t_file_result::failure("the workbook reader cannot find the C library's fopen or iconv_open");
    set_file_opener(&open_held_workbook);
    make_converters_ready(format_of_held());
    const t_file_result filtered = set_filter();
    confined = static_cast<bool>(filtered);
    return filtered;
}

// The library call answered in the reader's place (the program's own definitions come before the
// C library's for every library it loads); fopen is answered beside libfreexl's views
// (platform/workbook_reader/libfreexl_view.h), which open the held workbook through
// open_held_workbook.

extern "C" iconv_t iconv_open(const char* to, const char* from) {
    if (confined && !(is_ready(to) && is_ready(from))) {
        errno = EINVAL;
        return reinterpret_cast<iconv_t>(-1);
    }
    return next_iconv_open()(to, from);
}
