#include "platform/freed_memory.h"

#include <malloc.h>

namespace {
constexpr int kept_free_bytes = 64 << 20;
}

void keep_freed_memory_for_reuse() {
    // Blocks below 32 MiB come from the heap, whose free top is trimmed past 64 MiB only.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, kept_free_bytes);
}

void give_back_freed_memory() {
    // The free blocks of every arena, pages already given back among them: those cost malloc_trim
    // a call that finds nothing to release.
    if (mallinfo2().fordblks <= static_cast<size_t>(kept_free_bytes)) return;
    // Every free page inside the heap goes back; this much stays at its top.
    malloc_trim(kept_free_bytes);
}
