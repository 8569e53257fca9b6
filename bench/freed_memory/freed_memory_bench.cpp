// What the program's rule for freed memory keeps (platform/freed_memory.h), against the C
// library's own rule: 100 blocks of 2 MiB (the size of a grid's column of 100,000 cells) filled,
// then freed below one small block still in use, which keeps the heap from shrinking from its top.
// For each rule the memory the process then keeps resident, and the time to fill the blocks once
// more: on the pages kept, and on fresh ones after the rule has given them back. Each case runs
// in a child process of its own.
//
//   bench_freed_memory [blocks [MiB a block]]     defaults: 100 2

#include "bench/support/child_case.h"
#include "platform/freed_memory.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long resident_kib() {
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double mib(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Fills `count` blocks of `size` bytes, the milliseconds it took.
double fill(std::vector<char*>& blocks, int count, size_t size) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        char* block = static_cast<char*>(std::malloc(size));
        if (!block) _exit(3);
        std::memset(block, 1, size);
        blocks.push_back(block);
    }
    return ms_since(start);
}

void free_all(std::vector<char*>& blocks) {
    for (char* block : blocks)
        std::free(block);
    blocks.clear();
}

enum class t_rule { library_fresh, library_seen, program };

// The blocks filled and freed below a small block in use, then filled once more on what is kept;
// under the program's rule once more after its give-back, as at the idle moment between two steps.
void pattern_case(t_rule rule, int count, size_t size) {
    if (rule == t_rule::program) keep_freed_memory_for_reuse();
    std::vector<char*> blocks;
    // The C library takes blocks of a size it has seen freed from the heap too, as the program's
    // rule does from the start.
    if (rule == t_rule::library_seen) free_all((fill(blocks, 1, size), blocks));
    const long base = resident_kib();
    const double first = fill(blocks, count, size);
    char* in_use = static_cast<char*>(std::malloc(1000));
    if (!in_use) _exit(3);
    std::memset(in_use, 1, 1000);
    if (rule != t_rule::library_fresh && in_use < blocks.back()) {
        std::printf("the small block is not above the others\n");
        _exit(4);
    }
    free_all(blocks);
    const long kept = resident_kib() - base;
    const double again = fill(blocks, count, size);
    free_all(blocks);
    static const char* const names[] = {"C library's rule, a size not freed before",
                                        "C library's rule, a size freed before", "the program's rule"};
    std::printf("%-42s kept %6.1f MiB   filled: first %6.1f ms, again %6.1f ms\n",
                names[static_cast<int>(rule)], mib(kept), first, again);
    if (rule == t_rule::program) {
        auto start = std::chrono::steady_clock::now();
        give_back_freed_memory();
        const double give_back = ms_since(start);
        const long after = resident_kib() - base;
        const double fresh = fill(blocks, count, size);
        free_all(blocks);
        give_back_freed_memory();
        start = std::chrono::steady_clock::now();
        give_back_freed_memory();  // its pages are back already
        const double nothing = ms_since(start);
        std::printf(
            "%-42s kept %6.1f MiB   filled again %6.1f ms   the give-back %.2f ms, once more %.3f ms\n",
            "  after the program's give-back", mib(after), fresh, give_back, nothing);
    }
    std::free(in_use);
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    const int block_mib = argc > 2 ? std::atoi(argv[2]) : 2;
    if (argc <= 1) std::printf("usage: %s [blocks [MiB a block]]   (defaults 100 2)\n", argv[0]);
    if (count <= 0 || block_mib <= 0 || block_mib >= 32) return 1;
    const size_t size = static_cast<size_t>(block_mib) << 20;
    std::printf("%d blocks of %d MiB freed below a small block in use\n", count, block_mib);
    bool ok = true;
    for (t_rule rule : {t_rule::library_fresh, t_rule::library_seen, t_rule::program})
        ok = run_in_child([&] { pattern_case(rule, count, size); }) && ok;
    return ok ? 0 : 1;
}
