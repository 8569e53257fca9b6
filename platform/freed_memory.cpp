#include "platform/freed_memory.h"

#include <malloc.h>

void keep_freed_memory_for_reuse() {
    // Blocks below 32 MiB come from the heap, whose free top is trimmed past 64 MiB only.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}
