/*
 * Builds the orders in which a sheet's searches take the parts, as arrays of list positions. The
 * parts themselves never move. Three orders are comparison sorts, by fit count and then area or a
 * side. Two are stable bubble sorts of blocks (runs of identical neighbouring parts), by total
 * area or entry count, and a random block shuffle keeps blocks whole too. apply_order_rule maps
 * rules 0..4 to these orders, and the int helpers at the end stand apart.
 */
#include "engine_2d/part_order_2d.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "foundation/middle_pivot_sort.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

double part_area(const t_part_2d_int& p) {
    return rect_area(p.length, p.width);
}

// True when a goes before b. Fit count decides first, so a part fitting 1 sheet goes before one
// fitting 3. On equal counts, compare_eps with tolerance 0.001 puts the larger area first; areas
// within the tolerance tie and are left to the sort.
bool by_fit_then_area(const t_part_2d_int& a, const t_part_2d_int& b) {
    if (a.fit_count != b.fit_count) return a.fit_count < b.fit_count;
    return compare_eps(part_area(a), part_area(b), 0.001) > 0;
}

// Example: a 300x800 part (longer side 800) goes before a 700x700 one.
bool by_fit_then_longer_side(const t_part_2d_int& a, const t_part_2d_int& b) {
    if (a.fit_count != b.fit_count) return a.fit_count < b.fit_count;
    return std::max(a.length, a.width) > std::max(b.length, b.width);
}

// Example: a 700x700 part (shorter side 700) goes before a 300x800 one.
bool by_fit_then_shorter_side(const t_part_2d_int& a, const t_part_2d_int& b) {
    if (a.fit_count != b.fit_count) return a.fit_count < b.fit_count;
    return std::min(a.length, a.width) > std::min(b.length, b.width);
}

// Only order[first..last] is permuted; each comparison looks through the indices at the list
// entries.
template <class Before>
void sort_order(const t_part_2d_int* list, int32_t* order, int32_t first, int32_t last, Before before) {
    middle_pivot_sort(order, first, last,
                      [list, before](int32_t a, int32_t b) { return before(list[a], list[b]); });
}

struct t_part_block {
    int32_t start = 0;  // where the block's entries stand in the list
    int32_t size = 0;
    double area = 0.0;  // total over the block's entries
};

// Only neighbours join a block, so equal parts that are apart make separate blocks. Example: sizes
// A, A, B, A give blocks {start 0, size 2}, {2, 1}, {3, 1}.
std::vector<t_part_block> part_blocks(const t_part_2d_int* list, int32_t n) {
    std::vector<t_part_block> blocks;
    for (int32_t i = 0; i < n; ++i) {
        const bool same = i > 0 && list[i].length == list[i - 1].length && list[i].width == list[i - 1].width;
        if (!same) blocks.push_back({i, 0, 0.0});
        blocks.back().size += 1;
        blocks.back().area += part_area(list[i]);
    }
    return blocks;
}

// The order is the blocks' entries, block after block. Blocks are exchanged by their records
// alone and the order is written once at the end: exchanging the ranges in the order each time
// cost as much as a search on a long list.
void write_block_order(int32_t* order, const std::vector<t_part_block>& blocks) {
    int32_t next = 0;
    for (const t_part_block& b : blocks)
        for (int32_t e = 0; e < b.size; ++e)
            order[next++] = b.start + e;
}

void fill_identity(int32_t* order, int32_t n) {
    std::iota(order, order + std::max(n, 0), 0);
}

// Bubble sort of the blocks: neighbours are exchanged while `comes_after` says the first of the two
// belongs behind the second, until a pass exchanges nothing. Past a pass's last exchange the blocks
// stand where they end, so the next pass stops there.
template <class ComesAfter>
void order_blocks(const t_part_2d_int* list, int32_t* order, int32_t n, ComesAfter comes_after) {
    fill_identity(order, n);
    std::vector<t_part_block> blocks = part_blocks(list, n);
    std::size_t unsorted = blocks.size();
    // Equal blocks are never exchanged, so ties keep their list order. Example with totals 10, 30,
    // 20 and larger first: the first pass yields 30, 20, 10 with its last exchange at 2, and the
    // second pass exchanges nothing.
    while (unsorted > 1) {
        std::size_t last_exchange = 0;
        for (std::size_t k = 0; k + 1 < unsorted; ++k) {
            if (!comes_after(blocks[k], blocks[k + 1])) continue;
            std::swap(blocks[k], blocks[k + 1]);
            last_exchange = k + 1;
        }
        unsorted = last_exchange;
    }
    write_block_order(order, blocks);
}

}  // namespace

void sort_parts_2d(t_part_2d_int* parts, int32_t first, int32_t last) {
    middle_pivot_sort(parts, first, last, by_fit_then_area);
}

void order_parts_by_area(const t_part_2d_int* list, int32_t* order, int32_t first, int32_t last) {
    sort_order(list, order, first, last, by_fit_then_area);
}

void order_parts_by_longer_side(const t_part_2d_int* list, int32_t* order, int32_t first, int32_t last) {
    sort_order(list, order, first, last, by_fit_then_longer_side);
}

void order_parts_by_shorter_side(const t_part_2d_int* list, int32_t* order, int32_t first, int32_t last) {
    sort_order(list, order, first, last, by_fit_then_shorter_side);
}

void order_part_blocks_by_area(const t_part_2d_int* list, int32_t* order, int32_t n) {
    // A block with the smaller total area belongs behind, so larger totals come first.
    order_blocks(list, order, n,
                 [](const t_part_block& a, const t_part_block& b) { return a.area < b.area; });
}

void order_part_blocks_by_count(const t_part_2d_int* list, int32_t* order, int32_t n) {
    // Fewer entries go behind; equal counts fall back to total area.
    order_blocks(list, order, n, [](const t_part_block& a, const t_part_block& b) {
        return a.size < b.size || (a.size == b.size && a.area < b.area);
    });
}

void apply_order_rule(int32_t rule, const t_part_2d_int* list, int32_t* order, int32_t n) {
    // The sorting rules sort all of this identity (0..n-1), the block rules rebuild it themselves,
    // and unknown rules return it unchanged.
    fill_identity(order, n);
    switch (rule) {
        case 0:
            order_parts_by_area(list, order, 0, n - 1);
            break;
        case 1:
            order_part_blocks_by_count(list, order, n);
            break;
        case 2:
            order_part_blocks_by_area(list, order, n);
            break;
        case 3:
            order_parts_by_longer_side(list, order, 0, n - 1);
            break;
        case 4:
            order_parts_by_shorter_side(list, order, 0, n - 1);
            break;
        default:
            break;
    }
}

void shuffle_part_blocks(const t_part_2d_int* list, int32_t* order, int32_t n, t_random_generator& random) {
    fill_identity(order, n);
    std::vector<t_part_block> blocks = part_blocks(list, n);
    const int64_t a = static_cast<int64_t>(blocks.size());
    // With fewer than two blocks nothing can move, so order stays the identity.
    if (a < 2) return;
    // Example: 4 blocks get 6 exchanges, each of a randomly chosen block with its right neighbour.
    const int64_t steps = a * (a - 1) / 2;
    for (int64_t s = 0; s < steps; ++s) {
        const uint32_t r = random.next_in_range(0, static_cast<uint32_t>(a - 1));
        std::swap(blocks[r], blocks[r + 1]);
    }
    write_block_order(order, blocks);
}

int compare_ints(const int32_t* a, const int32_t* b) {
    // Two comparisons rather than a subtraction, so values near the int32 limits give -1, 0 or 1
    // without overflow.
    return (*a > *b) - (*a < *b);
}

void sort_ints(int32_t* values, int32_t count) {
    middle_pivot_sort(values, 0, count - 1, [](int32_t a, int32_t b) { return compare_ints(&a, &b) < 0; });
}

void swap_int_pairs(int32_t* p, int32_t* q) {
    std::swap(p[0], p[1]);
    std::swap(q[0], q[1]);
}
