// Fills the given number of blocks of 2 MiB under the program's rule for freed memory, frees them
// below a small block still in use, which keeps the heap from shrinking from its top, and prints
// the memory it then keeps resident, and what stays after the rule's give-back:
// "<kept MiB> <after MiB>". Built without the sanitizers: theirs is not the C library's allocator.

#include "platform/freed_memory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long resident_mib() {
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) std::exit(2);
    std::fclose(statm);
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc == 2 ? std::atoi(argv[1]) : 0;
    if (count <= 0) return 2;
    keep_freed_memory_for_reuse();
    const size_t size = 2 << 20;
    const long base = resident_mib();
    std::vector<char*> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(size)));
        if (!blocks.back()) return 3;
        std::memset(blocks.back(), 1, size);
    }
    char* in_use = static_cast<char*>(std::malloc(1000));
    if (!in_use || in_use < blocks.back()) return 4;  // not the fault this shows
    std::memset(in_use, 1, 1000);
    for (char* block : blocks)
        std::free(block);
    const long kept = resident_mib() - base;
    give_back_freed_memory();
    std::printf("%ld %ld\n", kept, resident_mib() - base);
    std::free(in_use);
    return 0;
}
