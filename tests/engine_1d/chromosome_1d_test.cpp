/*
 * Tests the one-dimensional chromosome: its ordering by placed length and then by end position,
 * copying into another chromosome, and the random-order and mutation functions. The random
 * functions are checked draw by draw against a second generator given the same seed.
 */
#include "engine_1d/chromosome_1d.h"

#include <gtest/gtest.h>

#include <utility>

#include "foundation/random_generator.h"

namespace {

// Builds a chromosome holding only the two numbers that is_better compares.
t_chromosome_1d numbers(int32_t placed_length, double end_position) {
    t_chromosome_1d c;
    c.placed_length = placed_length;
    c.end_position = end_position;
    return c;
}

// A is better when it places more length. On equal length it is better when it ends earlier by
// more than the tolerance: 850 against 850.0000005 differs by 5e-7, which is under 1e-6, so A is
// not better.
TEST(chromosome_1d, more_length_then_earlier_end_is_better) {
    struct row {
        const char* what;
        t_chromosome_1d a, b;
        bool better;
    } rows[] = {
        {"more length, later end", numbers(900, 990.0), numbers(800, 700.0), true},
        {"less length, earlier end", numbers(800, 700.0), numbers(900, 990.0), false},
        {"equal length, earlier end", numbers(900, 850.0), numbers(900, 860.0), true},
        {"equal length, end within the tolerance", numbers(900, 850.0), numbers(900, 850.0000005), false},
        {"equal in everything", numbers(900, 850.0), numbers(900, 850.0), false},
    };
    for (const row& r : rows)
        EXPECT_EQ(t_chromosome_1d::is_better(r.a, r.b, 1e-6), r.better) << r.what;
}

TEST(chromosome_1d, copy_takes_numbers_turn_and_order) {
    t_chromosome_1d source = numbers(600, 550.5);
    source.first_turned = 1;
    source.order = {3, 1, 2, 0};
    t_chromosome_1d target;
    target.order = {9, 9, 9, 9};
    t_chromosome_1d::copy_to(source, target, 3);
    EXPECT_EQ(target.placed_length, 600);
    EXPECT_EQ(target.end_position, 550.5);
    EXPECT_EQ(target.first_turned, 1);
    EXPECT_EQ(target.order, (std::vector<int32_t>{3, 1, 2, 9}));  // only n entries
}

// The swaps of an order of n as a second generator of the same seed draws them: i, then j.
std::vector<int32_t> swapped(std::vector<int32_t> order, int swaps, t_random_generator& draw) {
    const auto n = static_cast<uint32_t>(order.size());
    for (int s = 0; s < swaps; ++s) {
        // i is drawn before j; the expected orders hold only if the code under test draws in the
        // same order.
        const uint32_t i = draw.next_in_range(0, n);
        const uint32_t j = draw.next_in_range(0, n);
        std::swap(order[i], order[j]);
    }
    return order;
}

TEST(chromosome_1d, orders_draw_their_swaps_in_turn) {
    const std::vector<int32_t> identity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    t_random_generator random;
    t_random_generator draw;
    random.seed(11);
    draw.seed(11);

    t_chromosome_1d parent;
    random_order(11, parent, random);
    EXPECT_EQ(parent.order, swapped(identity, 5, draw));  // 11 / 2 swaps

    // Mutation: 11 / 10 + 1 swaps, then one draw for the first turn.
    parent.first_turned = 1;
    t_chromosome_1d child;
    int flips = 0;
    for (int round = 0; round < 60; ++round) {
        // Every round mutates the same parent, so each expected child order is two swaps of
        // parent.order, drawn from draw in step with random.
        mutate(11, parent, child, random);
        EXPECT_EQ(child.order, swapped(parent.order, 2, draw)) << round;
        // The turn flag is expected to flip when the real draw is at most 0.1, leaving
        // first_turned at 0.
        const bool flip = draw.next_real() <= 0.1;
        EXPECT_EQ(child.first_turned, flip ? 0 : 1) << round;
        flips += flip;
    }
    // At least one of the 60 rounds must flip, so the flip branch is exercised.
    EXPECT_GT(flips, 0);
    // Equal next values show that both generators made the same number of draws in total.
    EXPECT_EQ(random.next(), draw.next());
}

TEST(chromosome_1d, identity_order_of_n) {
    t_chromosome_1d c;
    identity_order(4, c);
    EXPECT_EQ(c.order, (std::vector<int32_t>{0, 1, 2, 3}));
}

}  // namespace
