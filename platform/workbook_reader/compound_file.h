#pragma once

// The layout of a compound file, the container of an XLS workbook's streams, as far as the
// structure check reads one and the view of a file libfreexl is given writes one: a header of
// 512 bytes, which lists the first sectors of the table that chains the sectors, and a directory
// of entries of 128 bytes. A stream under the cut-off is kept among the small streams.

#include <cstddef>
#include <cstdint>

// The markers of the sector table, from `past_last_sector` up; a sector's number is below them.
constexpr uint32_t past_last_sector = 0xFFFFFFFA;
constexpr uint32_t table_sector = 0xFFFFFFFD;
constexpr uint32_t end_of_chain = 0xFFFFFFFE;
constexpr uint32_t free_sector = 0xFFFFFFFF;

constexpr size_t header_size = 512;
constexpr size_t listed_table_sectors = 109;  // in the header; more are listed in sectors of their own
constexpr size_t directory_entry_size = 128;
constexpr uint32_t small_stream_cutoff = 4096;  // what the format says; the header repeats it
