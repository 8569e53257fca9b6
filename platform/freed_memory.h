#pragma once

// Memory the program frees in large blocks (a grid's columns, the cells of an imported sheet, a
// results table) is kept for the next block of its kind instead of going back to the kernel at
// once. Fresh pages cost a fault each: filling a grid of 10,000 rows by 10 from a workbook again
// took 210 ms under the C library's own rule and 115 ms on the pages the last grid had freed
// (bench/platform_spreadsheets).
//
// What is kept: blocks below 32 MiB come from the heap, where what is freed stays with the
// process up to the heap's peak. The heap's top goes back to the kernel past 64 MiB free, but free
// memory below a block still in use does not (nor under the C library's own rule, once it has seen
// a block of the size freed): 100 blocks of 2 MiB freed below a small one in use keep 200 MiB
// (bench/freed_memory). So the program gives it back at its idle moments (app/main.cpp): once
// more than 64 MiB of the heap are free, every free page but 64 MiB at the heap's top, which
// leaves 3 MiB of those 200. Within one step of the user (an import, a run) freed memory is reused
// up to the step's peak; after it at most 64 MiB stay unused, besides free pieces that share their
// page with a block in use. The workbook reader ends after one workbook and keeps what it frees
// until then.
void keep_freed_memory_for_reuse();

// Gives the heap's free memory back to the kernel when more than 64 MiB of it are free: every
// free page but 64 MiB at the heap's top. It costs a walk over the free blocks and the release of
// the pages given back: 30 to 70 ms for those 200 MiB, under 1 ms once they are back.
void give_back_freed_memory();
