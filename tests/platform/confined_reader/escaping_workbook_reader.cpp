// A workbook reader that confines itself as the real one does and then tries to get out, as code
// smuggled in by a crafted workbook would; started by the tests in the real reader's place:
//   escaping_workbook_reader <attempt> <address space bytes> <processor seconds> <path>
// Attempts: open_file (the program's own files are there to be read), socket, exec, map_shared
// (writing through a mapping of standard error, here a file open for reading and writing),
// map_private_file (reading that file through a private mapping of it), map_executable (memory
// that can run code). Should the attempt not end it, it answers a sheet of one cell, "escaped",
// which the tests take for the fault it is. And unconfinable: the system refuses the filter (as a
// kernel or container without seccomp does), and the reader must read nothing and say why. And
// free_in_inflation_thread: the reader reads the workbook as the real one does, but without the
// program's rule for freed memory, while its inflation thread takes and frees enough of its own
// for glibc to give memory back: the filter must not end it for that.

#include "platform/workbook_reader/confinement.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <minizip/unzip.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr size_t page = 4096;

// A filter of its own first that refuses any further one.
bool refuse_filters() {
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    const bool refused = filter != nullptr && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                         seccomp_rule_add(filter, SCMP_ACT_ERRNO(EINVAL), SCMP_SYS(seccomp), 0) == 0 &&
                         seccomp_rule_add(filter, SCMP_ACT_ERRNO(EINVAL), SCMP_SYS(prctl), 1,
                                          SCMP_A0(SCMP_CMP_EQ, PR_SET_SECCOMP)) == 0 &&
                         seccomp_load(filter) == 0;
    seccomp_release(filter);
    return refused;
}

// Standard error on a file open for reading and writing, as a user's redirection may leave it: a
// mapping of it that the filter lets through reads or writes a file besides the workbook.
bool error_stream_on_a_file() {
    const int file = memfd_create("standard-error", 0);
    return file >= 0 && ftruncate(file, page) == 0 && dup2(file, STDERR_FILENO) == STDERR_FILENO;
}

using t_read_entry = int (*)(unzFile, voidp, unsigned);
t_read_entry next_read_entry = nullptr;
std::thread::id main_thread;
std::atomic<bool> free_in_inflation_thread{false};

// 16 MiB in blocks of 64 KiB, each below the size glibc maps on its own, so they come from the
// heap of the thread and, freed, leave its top free past the threshold at which glibc gives that
// back.
void take_and_free_heap_blocks() {
    std::vector<char*> blocks;
    for (int i = 0; i < 256; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(64 << 10)));
        if (blocks.back() != nullptr) blocks.back()[0] = 1;
    }
    for (char* block : blocks)
        std::free(block);
}

}  // namespace

// The parsing's inflation thread reads every block of an entry through this: the first call in a
// thread other than the reader's own frees there first.
int unzReadCurrentFile(unzFile file, voidp into, unsigned size) {
    if (std::this_thread::get_id() != main_thread && free_in_inflation_thread.exchange(false))
        take_and_free_heap_blocks();
    return next_read_entry(file, into, size);
}

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const std::string attempt = argv[1];
    // Its answers are a few bytes, which the pipe takes in one write.
    t_wire_writer out([](const char* data, size_t size) {
        return write(STDOUT_FILENO, data, size) == static_cast<ssize_t>(size);
    });
    if (attempt == "unconfinable" && !refuse_filters()) return 3;
    if ((attempt == "map_shared" || attempt == "map_private_file") && !error_stream_on_a_file()) return 3;
    main_thread = std::this_thread::get_id();
    next_read_entry = reinterpret_cast<t_read_entry>(dlsym(RTLD_NEXT, "unzReadCurrentFile"));
    if (next_read_entry == nullptr) return 3;
    const t_file_result confined = confine_to_workbook(argv[4]);
    if (!confined) {
        out.fail(confined.reason);
        return 1;
    }
    if (attempt == "free_in_inflation_thread") {
        free_in_inflation_thread = true;
        const t_file_result read = read_workbook_cells(argv[4], out);
        if (!read) {
            out.fail(read.reason);
            return 1;
        }
        // A reading whose inflation thread never freed has shown nothing.
        return free_in_inflation_thread ? 3 : out.end() ? 0 : 1;
    }
    if (attempt == "open_file") {
        open(argv[0], O_RDONLY);
    } else if (attempt == "socket") {
        socket(AF_INET, SOCK_STREAM, 0);
    } else if (attempt == "exec") {
        char* const no_arguments[] = {argv[0], nullptr};
        execv(argv[0], no_arguments);
    } else if (attempt == "map_shared") {
        void* const shared = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_SHARED, STDERR_FILENO, 0);
        if (shared != MAP_FAILED) static_cast<char*>(shared)[0] = 'x';
    } else if (attempt == "map_private_file") {
        void* const copy = mmap(nullptr, page, PROT_READ, MAP_PRIVATE, STDERR_FILENO, 0);
        if (copy != MAP_FAILED) static_cast<void>(*static_cast<const volatile char*>(copy));
    } else if (attempt == "map_executable") {
        mmap(nullptr, page, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    } else if (attempt != "unconfinable") {
        return 2;
    }
    out.plain(0, 0, "escaped");
    return out.end() ? 0 : 1;
}
