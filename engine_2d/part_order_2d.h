#pragma once

#include <cstdint>

#include "engine_2d/records_2d.h"

struct t_random_generator;

// Orders of a sheet's part list for the single-sheet searches. In a part list identical parts
// (equal length and width) stand next to each other; a block is a maximal run of them. An order is
// an array of list positions: the order in which an individual takes the parts.
//
// Every sort here is the program's own middle-pivot quick sort (foundation/middle_pivot_sort.h):
// the order it leaves ties in is part of the result.

// Fewest fitting sheets first; equal fit counts larger area first (areas within 0.001 equal).
void sort_parts_2d(t_part_2d_int* parts, int32_t first, int32_t last);

// The five order rules. The sorting ones (0, 3, 4) permute order[first..last] and compare the
// list entries it points to; the block ones (1, 2) set order := 0..n-1 first.
// Rule 0: the key of sort_parts_2d.
void order_parts_by_area(const t_part_2d_int* list, int32_t* order, int32_t first, int32_t last);
// Rule 1: blocks with more entries first, equal sizes larger total area first.
void order_part_blocks_by_count(const t_part_2d_int* list, int32_t* order, int32_t n);
// Rule 2: blocks with larger total area first.
void order_part_blocks_by_area(const t_part_2d_int* list, int32_t* order, int32_t n);
// Rule 3: fit count ascending, then the longer side descending.
void order_parts_by_longer_side(const t_part_2d_int* list, int32_t* order, int32_t first, int32_t last);
// Rule 4: fit count ascending, then the shorter side descending.
void order_parts_by_shorter_side(const t_part_2d_int* list, int32_t* order, int32_t first, int32_t last);

// order := 0..n-1, then sorted by order rule `rule` (0..4); any other rule leaves the identity.
void apply_order_rule(int32_t rule, const t_part_2d_int* list, int32_t* order, int32_t n);

// The random order: blocks kept whole, a(a - 1)/2 exchanges of neighbouring blocks for a blocks.
void shuffle_part_blocks(const t_part_2d_int* list, int32_t* order, int32_t n, t_random_generator& random);

// Negative, zero or positive as *a is below, equal to or above *b.
int compare_ints(const int32_t* a, const int32_t* b);
// values[0..count) ascending.
void sort_ints(int32_t* values, int32_t count);
// Exchanges p[0] with p[1] and q[0] with q[1].
void swap_int_pairs(int32_t* p, int32_t* q);
