// sarnel1d-workbook-reader <address space bytes> <processor seconds> <path>
//
// The first sheet of a workbook on standard output, in the answer of platform/workbook_wire.h.
// The program starts it for every workbook it imports, so that a file the libraries cannot take
// ends this process and not the program with the user's unsaved work. Its bounds it puts on itself
// first, before it opens the file: the program passes them and watches the clock besides. Then it
// confines itself to the file (platform/workbook_reader/confinement.h) before a byte of it is
// parsed.

#include "platform/freed_memory.h"
#include "platform/workbook_reader/confinement.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>

namespace {

bool write_out(const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(STDOUT_FILENO, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool parse_bound(const char* text, rlim_t& value) {
    const char* end = text + std::strlen(text);
    const auto [at, error] = std::from_chars(text, end, value);
    return error == std::errc() && at == end && value > 0;
}

// The memory and processor time the reading may take; no core file of a crash on a user's file.
bool bound_self(const char* address_space, const char* cpu_seconds) {
    rlim_t memory = 0;
    rlim_t seconds = 0;
    if (!parse_bound(address_space, memory) || !parse_bound(cpu_seconds, seconds)) return false;
    const rlimit memory_limit{memory, memory};
    const rlimit cpu_limit{seconds, seconds + 1};
    const rlimit no_core{0, 0};
    // Should the program end first, its reader ends with it.
    return setrlimit(RLIMIT_AS, &memory_limit) == 0 && setrlimit(RLIMIT_CPU, &cpu_limit) == 0 &&
           setrlimit(RLIMIT_CORE, &no_core) == 0 && prctl(PR_SET_PDEATHSIG, SIGKILL) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || !bound_self(argv[1], argv[2])) return 2;
    // The pieces of a part are parsed one after another into memory of the same size.
    keep_freed_memory_for_reuse();
    t_wire_writer out(&write_out);
    t_file_result read;
    try {
        read = confine_to_workbook(argv[3]);
        if (read) read = read_workbook_cells(argv[3], out);
    } catch (const std::bad_alloc&) {
        read = t_file_result::failure(workbook_out_of_memory);
    }
    if (read) return out.end() ? 0 : 1;
    out.fail(read.reason);
    return 1;
}
