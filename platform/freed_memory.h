#pragma once

// Memory the program frees in large blocks (a grid's columns, the cells of an imported sheet, a
// results table) is kept for the next block of its kind instead of going back to the kernel at
// once. Fresh pages cost a fault each; filling a grid of 100,000 cells again took several times
// longer on fresh pages than on the ones it had just given back. At most 64 MiB are kept unused.
void keep_freed_memory_for_reuse();
