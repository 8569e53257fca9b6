// The workbook reader's parsing as a libFuzzer target: each input is a workbook file, read as the
// reader child reads it once it has confined itself (read_workbook_cells), an XLSX or an XLS as its
// first bytes say. scripts/fuzz builds it with clang's libFuzzer; the tests run it over the seed
// corpus (replay_main.cpp).
//
// The reader's bounds on itself are not set here. An address-space limit cannot hold a process
// under AddressSanitizer, whose shadow memory alone is terabytes of address space, and a limit of
// processor time would end the whole run at its first slow input. libFuzzer's limits stand in for
// them (-timeout per input, -malloc_limit_mb, -rss_limit_mb: scripts/fuzz), and report such an
// input instead.
//
// Besides a crash and the sanitizers' reports, an input fails when the reader's answer would not
// pass the program's check of it, or when the reading leaves a file descriptor open.

#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "workbook reader fuzz target: %s\n", what.c_str());
    std::abort();
}

class t_no_handler : public t_wire_handler {
public:
    void shared_string(std::string_view) override {}
    void dimension(int32_t, int32_t, int32_t, int32_t) override {}
    void text(int32_t, int32_t, std::string_view, bool) override {}
    void shared(int32_t, int32_t, uint32_t) override {}
    void real(int32_t, int32_t, double) override {}
    void whole(int32_t, int32_t, int64_t) override {}
};

// minizip and libfreexl open a workbook by its path only: the input goes into a file in memory,
// written over for each input, and is opened by its name under /proc.
struct t_input_file {
    int descriptor = -1;
    std::string path;
};

const t_input_file& input_file() {
    static const t_input_file file = [] {
        t_input_file made;
        made.descriptor = memfd_create("workbook", MFD_CLOEXEC);
        if (made.descriptor < 0) fail("cannot make a file in memory for the input");
        made.path = "/proc/self/fd/" + std::to_string(made.descriptor);
        return made;
    }();
    return file;
}

void write_input(int descriptor, const uint8_t* data, size_t size) {
    if (ftruncate(descriptor, 0) != 0) fail("cannot empty the input's file");
    for (size_t done = 0; done < size;) {
        const ssize_t n = pwrite(descriptor, data + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("cannot write the input to its file");
        done += static_cast<size_t>(n);
    }
}

// The lowest descriptor free.
int lowest_free_descriptor(int open_descriptor) {
    const int free_one = fcntl(open_descriptor, F_DUPFD_CLOEXEC, 0);
    if (free_one < 0) fail("no descriptor is free");
    close(free_one);
    return free_one;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const t_input_file& file = input_file();
    write_input(file.descriptor, data, size);
    // A descriptor left open takes the lowest free one.
    const int free_before = lowest_free_descriptor(file.descriptor);

    // The answer goes through the program's own check as it is written, not kept: a sheet's
    // answer may be hundreds of MiB.
    t_no_handler no_handler;
    t_wire_reader check(no_handler);
    bool passes = true;
    t_wire_writer out([&](const char* bytes, size_t n) {
        passes = passes && check.feed(bytes, n);
        return true;
    });
    const t_file_result read = read_workbook_cells(file.path, out);
    if (read) {
        out.end();
    } else {
        out.fail(read.reason);
    }
    if (!passes || !(read ? check.ended() : check.failed()))
        fail("the answer would not pass the program's check (" +
             (check.malformed().empty() ? std::string("it is not closed") : check.malformed()) +
             "); the reader said: " + (read ? std::string("read") : read.reason));
    if (lowest_free_descriptor(file.descriptor) > free_before)
        fail("the reading left a file descriptor open");
    return 0;
}
