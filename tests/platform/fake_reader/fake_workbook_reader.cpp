// A workbook reader that misbehaves on purpose, started by the tests in the real reader's place:
//   fake_workbook_reader <fault> <address space bytes> <processor seconds> <path>
// (it puts no bounds on itself).
// Faults: crash, hang, silent_hang (closes its output, then hangs), garbage, truncated, no_end,
// outside, not_a_number, too_much_text, unsent_string, lost_records, after_end, exit_after_end,
// hang_unpolled (takes the program's right to any descriptor, so that its next poll of the
// output fails, then answers a little and hangs); and echo, a well-formed answer of what the
// child was given: the path in A1, its open descriptors in A2, its environment in A3 and what
// standard input gives in A4.

#include "platform/workbook_wire.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

extern char** environ;

namespace {

void raw(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n <= 0) _exit(9);
        done += static_cast<size_t>(n);
    }
}

template <class T>
std::string bytes_of(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string cell_head(char tag, uint32_t row, uint32_t column) {
    return std::string(1, tag) + bytes_of(row) + bytes_of(column);
}

std::string plain_cell(uint32_t row, const std::string& text) {
    return cell_head('P', row, 0) + bytes_of(static_cast<uint32_t>(text.size())) + text;
}

std::string end_after(uint64_t records) {
    return "E" + bytes_of(records);
}

std::string open_descriptors() {
    std::string list;
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return "?";
    const int own = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == own) continue;
        list += (list.empty() ? "" : ",") + std::string(entry->d_name);
    }
    closedir(dir);
    return list;
}

[[noreturn]] void hang() {
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const char* path = argv[4];
    const std::string fault = argv[1];
    const std::string magic(workbook_wire_magic);
    const std::string one_cell = plain_cell(0, "x");
    if (fault == "crash") {
        raw(magic + one_cell);
        std::raise(SIGSEGV);
    } else if (fault == "hang") {
        hang();
    } else if (fault == "silent_hang") {
        raw(magic + one_cell + end_after(1));
        close(STDOUT_FILENO);
        hang();
    } else if (fault == "garbage") {
        raw("Length;Quantity\n1500;2\n");
    } else if (fault == "truncated") {
        raw(magic + one_cell.substr(0, one_cell.size() - 1));
    } else if (fault == "no_end") {
        raw(magic + one_cell);
    } else if (fault == "outside") {
        raw(magic + cell_head('N', sheet_max_rows, 0) + bytes_of(1.0) + end_after(1));
    } else if (fault == "not_a_number") {
        raw(magic + cell_head('N', 0, 0) + bytes_of(std::numeric_limits<double>::quiet_NaN()) + end_after(1));
    } else if (fault == "too_much_text") {
        raw(magic + cell_head('P', 0, 0) + bytes_of(uint32_t{0xFFFFFFF0}));
    } else if (fault == "unsent_string") {
        raw(magic + cell_head('R', 0, 0) + bytes_of(uint32_t{0}) + end_after(1));
    } else if (fault == "lost_records") {
        raw(magic + one_cell + end_after(5));
    } else if (fault == "after_end") {
        raw(magic + one_cell + end_after(1) + "P");
    } else if (fault == "exit_after_end") {
        raw(magic + one_cell + end_after(1));
        return 3;
    } else if (fault == "hang_unpolled") {
        rlimit descriptors{};
        if (prlimit(getppid(), RLIMIT_NOFILE, nullptr, &descriptors) != 0) return 4;
        descriptors.rlim_cur = 0;
        if (prlimit(getppid(), RLIMIT_NOFILE, &descriptors, nullptr) != 0) return 4;
        raw(magic);
        hang();
    } else if (fault == "echo") {
        std::string environment;
        for (char** e = environ; *e != nullptr; ++e)
            environment += std::string(*e) + ";";
        char input[16];
        const ssize_t got = read(STDIN_FILENO, input, sizeof input);
        raw(magic + plain_cell(0, path) + plain_cell(1, open_descriptors()) + plain_cell(2, environment) +
            plain_cell(3, got == 0 ? "end of input" : "input") + end_after(4));
    } else {
        return 2;
    }
    return 0;
}
