/*
 * Checks the part ordering helpers: a fit-count-then-size quick sort of a part range, numbered
 * sorting rules that fill an index array, block rules that rank runs of equal consecutive parts as
 * whole units, a seeded block shuffle and small integer helpers. Each rule writes indices into
 * `order` and leaves the part list as it is. Block tests build lists where neighbouring equal
 * parts form one block, and they expect each block to move as a unit and keep its inner list
 * order. The shuffle tests also compare the generator state with a copy that was advanced by hand,
 * so they pin the exact number of draws.
 */
#include "engine_2d/part_order_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "foundation/random_generator.h"

namespace {

// Builds a part with only size, fit count and id set, so orders depend on those four values alone.
t_part_2d_int part(int32_t length, int32_t width, int32_t fit_count = 0, int32_t id = 0) {
    t_part_2d_int p;
    p.length = length;
    p.width = width;
    p.fit_count = fit_count;
    p.id = id;
    return p;
}

// Five parts with a tie in area (0 and 2, both 100) and different fit counts.
std::vector<t_part_2d_int> mixed_list() {
    // Areas are 100, 25, 100, 100 and 20; fit counts are 2, 1, 2, 1, 2.
    return {part(10, 10, 2, 0), part(5, 5, 1, 1), part(20, 5, 2, 2), part(10, 10, 1, 3), part(5, 4, 2, 4)};
}

// Fit count rises first, then area falls: parts 3 (100) and 1 (25) come first, then 2 and 0 (both
// 100) and then 4 (20).
TEST(part_order_2d, sort_parts_leaves_ties_in_the_quick_sorts_order) {
    std::vector<t_part_2d_int> parts = mixed_list();
    // The range 0 to 4 covers all five parts, so both ends are included.
    sort_parts_2d(parts.data(), 0, 4);
    std::vector<int32_t> ids;
    for (const auto& p : parts)
        ids.push_back(p.id);
    // Fit count 1 first; among fit count 2 the equal areas of parts 0 and 2 come out reversed.
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 1, 2, 0, 4}));
}

TEST(part_order_2d, sorting_rules_permute_only_the_order) {
    const std::vector<t_part_2d_int> list = mixed_list();
    struct rule_case {
        int32_t rule;
        std::vector<int32_t> order;
    };
    // Each rule keeps fit count as the first key. Rule 3 gives longer sides 10 and 5 for fit count
    // 1, then 20, 10 and 5. Rule 4 gives shorter sides 10 and 5, then 10, 5 and 4, which swaps
    // parts 0 and 2 against rule 3.
    const rule_case cases[] = {
        {0, {3, 1, 2, 0, 4}},  // area, the same order as sort_parts_2d gives
        {3, {3, 1, 2, 0, 4}},  // longer side: 20 before 10
        {4, {3, 1, 0, 2, 4}},  // shorter side: 10 before 5
    };
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.rule);
        std::vector<int32_t> order(5);
        apply_order_rule(c.rule, list.data(), order.data(), 5);
        EXPECT_EQ(order, c.order);
    }
    std::vector<int32_t> order(5);
    // An unknown rule number still fills every entry, with the plain list order.
    apply_order_rule(7, list.data(), order.data(), 5);  // no such rule: list order
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST(part_order_2d, sorting_rules_sort_only_the_range_given) {
    const std::vector<t_part_2d_int> list = mixed_list();
    std::vector<int32_t> order = {4, 3, 2, 1, 0};
    // Only positions 1 to 3 (parts 3, 2, 1) are reordered: 3 (fit 1, side 10), 1 (fit 1, side 5),
    // 2 (fit 2). Positions 0 and 4 keep 4 and 0.
    order_parts_by_longer_side(list.data(), order.data(), 1, 3);
    EXPECT_EQ(order, (std::vector<int32_t>{4, 3, 1, 2, 0}));
}

TEST(part_order_2d, block_rules_move_whole_blocks) {
    // Blocks: A A (100 each, 200), B B B (50 each, 150), C (400), D (600).
    const std::vector<t_part_2d_int> list = {part(10, 10), part(10, 10), part(5, 10), part(5, 10),
                                             part(5, 10),  part(20, 20), part(20, 30)};
    std::vector<int32_t> order(7);
    // Block totals 600, 400, 200 and 150 give D (6), C (5), then A and B with their entries kept
    // in list order.
    order_part_blocks_by_area(list.data(), order.data(), 7);
    EXPECT_EQ(order, (std::vector<int32_t>{6, 5, 0, 1, 2, 3, 4}));
    // More entries first; the two single blocks by area.
    order_part_blocks_by_count(list.data(), order.data(), 7);
    // B has three entries and A has two, so B comes before A. The single blocks D (600) and C
    // (400) are then ranked by area.
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 4, 0, 1, 6, 5}));
}

TEST(part_order_2d, block_rules_keep_blocks_of_equal_rank_in_list_order) {
    // Blocks: E (100), A (300), F (100), B (300), G (200), H (50), each a single entry.
    const std::vector<t_part_2d_int> list = {part(10, 10), part(10, 30), part(20, 5), part(30, 10),
                                             part(20, 10), part(5, 10)};
    std::vector<int32_t> order(6);
    order_part_blocks_by_area(list.data(), order.data(), 6);
    // Areas 300, 300, 200, 100, 100, 50; the equal pairs A/B and E/F keep list order. With one
    // entry per block, the count rule falls back to area and gives the same order.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 4, 0, 2, 5}));
    order_part_blocks_by_count(list.data(), order.data(), 6);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 4, 0, 2, 5}));
}

TEST(part_order_2d, block_rules_on_two_blocks_and_on_one) {
    const std::vector<t_part_2d_int> two = {part(10, 10), part(10, 10), part(5, 10), part(5, 10),
                                            part(5, 10)};
    std::vector<int32_t> order(5);
    order_part_blocks_by_area(two.data(), order.data(), 5);  // 200 before 150
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // The same array is overwritten, which shows that each call fills `order` from scratch rather
    // than reordering what is there.
    order_part_blocks_by_count(two.data(), order.data(), 5);  // 3 entries before 2
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 4, 0, 1}));

    const std::vector<t_part_2d_int> one(5, part(7, 3));
    // Five equal parts form one block, so both rules give the identity order.
    order_part_blocks_by_count(one.data(), order.data(), 5);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    order_part_blocks_by_area(one.data(), order.data(), 5);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST(part_order_2d, shuffle_of_one_block_draws_nothing) {
    const std::vector<t_part_2d_int> one(5, part(7, 3));
    t_random_generator random;
    random.seed(11);
    // The copy keeps the generator state, so the test can show that no number was drawn.
    const t_random_generator before = random;
    // Starting at 9 shows that the shuffle writes every entry even when it has nothing to swap.
    std::vector<int32_t> order(5, 9);
    shuffle_part_blocks(one.data(), order.data(), 5, random);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(random.s0, before.s0);
    EXPECT_EQ(random.s1, before.s1);
}

TEST(part_order_2d, shuffle_of_two_blocks_always_exchanges_them) {
    // One step, drawn from a range of one block pair.
    const std::vector<t_part_2d_int> two = {part(10, 10), part(10, 10), part(5, 10)};
    for (int32_t seed : {1, 2, 3}) {
        t_random_generator random;
        random.seed(seed);
        std::vector<int32_t> order(3);
        shuffle_part_blocks(two.data(), order.data(), 3, random);
        // With blocks {0, 1} and {2}, the only possible step swaps them, so every seed gives the
        // same result.
        EXPECT_EQ(order, (std::vector<int32_t>{2, 0, 1}));
    }
}

TEST(part_order_2d, shuffle_keeps_blocks_whole_and_draws_once_a_step) {
    // Blocks of sizes 2, 1, 3, 1, 2: five blocks, ten draws.
    const std::vector<t_part_2d_int> list = {part(1, 1), part(1, 1), part(2, 2), part(3, 3), part(3, 3),
                                             part(3, 3), part(4, 4), part(5, 5), part(5, 5)};
    t_random_generator random;
    random.seed(5);
    // The expected state is this seed advanced by exactly ten `next` calls, matched against the
    // state the shuffle leaves behind.
    t_random_generator expected_state = random;
    for (int i = 0; i < 10; ++i)
        expected_state.next();
    std::vector<int32_t> order(9);
    shuffle_part_blocks(list.data(), order.data(), 9, random);
    EXPECT_EQ(random.s0, expected_state.s0);
    EXPECT_EQ(random.s1, expected_state.s1);
    // Sorting the result must give 0..8, so each index appears exactly once.
    std::vector<int32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int32_t> identity(9);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
    // Each block's entries stay together and in list order.
    const std::pair<int32_t, int32_t> blocks[] = {{0, 2}, {2, 1}, {3, 3}, {6, 1}, {7, 2}};  // start, size
    int32_t seen = 0;
    // When position i holds a block's start, the following size entries must be that block's
    // indices in rising order. The assert stops the inner check from reading past the end.
    for (int32_t i = 0; i < 9; ++i) {
        for (const auto& [start, size] : blocks) {
            if (order[i] != start) continue;
            ++seen;
            ASSERT_LE(i + size, 9);
            for (int32_t k = 0; k < size; ++k)
                EXPECT_EQ(order[i + k], start + k);
        }
    }
    // Five block starts found means every block was seen as one contiguous run.
    EXPECT_EQ(seen, 5);
}

TEST(part_order_2d, int_helpers) {
    const int32_t lo = -2000000000, hi = 2000000000;
    // The limits are 4e9 apart, so a plain subtraction would overflow int32. The sign must still
    // be right.
    EXPECT_LT(compare_ints(&lo, &hi), 0);  // no wrap where a difference would overflow
    EXPECT_GT(compare_ints(&hi, &lo), 0);
    EXPECT_EQ(compare_ints(&lo, &lo), 0);
    std::vector<int32_t> values = {30, -4, 30, 0, 7};
    sort_ints(values.data(), 5);
    EXPECT_EQ(values, (std::vector<int32_t>{-4, 0, 7, 30, 30}));
    int32_t p[2] = {1, 2}, q[2] = {3, 4};
    // The swap exchanges the two entries inside each pair: p becomes {2, 1} and q becomes {4, 3},
    // with no values passed between p and q.
    swap_int_pairs(p, q);
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ(q[0], 4);
    EXPECT_EQ(q[1], 3);
}

}  // namespace
