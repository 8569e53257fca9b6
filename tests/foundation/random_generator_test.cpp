/*
 * Checks the xoroshiro64** generator against a copy of the algorithm that the test carries itself.
 * It covers the default state, how seed maps to the state words, and the raw outputs. It also
 * covers how next_in_range and next_real turn one raw draw into their results. Several tests copy
 * a generator or seed a second one the same way, then compare the two streams step by step.
 */
#include "foundation/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The published reference code of xoroshiro64**, transcribed on its own so the generator is checked
// against the algorithm rather than against itself.
struct reference_xoroshiro64ss {
    uint32_t s[2];
    static inline uint32_t rotl(const uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t next(void) {
        const uint32_t s0 = s[0];
        uint32_t s1 = s[1];
        const uint32_t result = rotl(s0 * 0x9E3779BB, 5) * 5;
        s1 ^= s0;
        s[0] = rotl(s0, 26) ^ s1 ^ (s1 << 9);
        s[1] = rotl(s1, 13);
        return result;
    }
};

// An unseeded generator starts in state (1, 1). The two fixed outputs pin its first draws.
TEST(random_generator, new_generator_starts_at_one_one) {
    t_random_generator g;
    EXPECT_EQ(g.s0, 1u);
    EXPECT_EQ(g.s1, 1u);
    EXPECT_EQ(g.next(), 0xe2ac153fu);
    EXPECT_EQ(g.next(), 0x80000091u);
}

// Seed stores seed+1 and seed+2 in unsigned 32-bit arithmetic. So -1 gives state (0, 1), and -2
// wraps to (0xFFFFFFFF, 0).
TEST(random_generator, seed_sets_s_plus_one_and_two_wrapping) {
    t_random_generator g;
    g.seed(42);
    EXPECT_EQ(g.s0, 43u);
    EXPECT_EQ(g.s1, 44u);
    g.seed(-1);
    EXPECT_EQ(g.s0, 0u);
    EXPECT_EQ(g.s1, 1u);
    g.seed(-2);
    EXPECT_EQ(g.s0, 0xFFFFFFFFu);
    EXPECT_EQ(g.s1, 0u);
}

TEST(random_generator, matches_the_published_sequence) {
    // The seeds include both int32 extremes, so the wrapping of seed+1 and seed+2 is checked
    // against the reference over 10000 draws.
    for (int32_t seed : {0, 1, 42, -1, 2147483647, -2147483647 - 1}) {
        t_random_generator g;
        g.seed(seed);
        // The reference takes the same state words that seed produces, so both streams start
        // equal.
        reference_xoroshiro64ss ref{{static_cast<uint32_t>(seed) + 1u, static_cast<uint32_t>(seed) + 2u}};
        for (int i = 0; i < 10000; ++i) ASSERT_EQ(g.next(), ref.next()) << "seed " << seed << " draw " << i;
    }
    t_random_generator g;
    g.seed(42);
    // These fixed outputs for seed 42 catch a change made to the reference and the generator
    // alike.
    const uint32_t expected[] = {0x12e781fa, 0x1bd8d220, 0xc91d237a, 0x02b62398, 0xdc0300e8, 0x8e68374d};
    for (uint32_t e : expected) EXPECT_EQ(g.next(), e);
}

TEST(random_generator, same_seed_same_draws) {
    t_random_generator a, b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.next_in_range(3, 17), b.next_in_range(3, 17));
        EXPECT_EQ(a.next_real(), b.next_real());
    }
}

// Each next_in_range call uses exactly one draw. With a width of two, b's result equals the low
// bit of the raw draw c takes at the same step. A width of one always gives its lower bound.
TEST(random_generator, next_in_range_and_next_bit_take_one_draw) {
    t_random_generator a, b, c;
    a.seed(5);
    b.seed(5);
    c.seed(5);
    for (int i = 0; i < 1000; ++i) {
        uint32_t raw = c.next();
        EXPECT_EQ(a.next_in_range(10, 11), 10u);
        uint32_t r = b.next_in_range(0, 2);
        EXPECT_EQ(r, raw & 1u);
    }
    t_random_generator d;
    d.seed(9);
    for (int i = 0; i < 1000; ++i) {
        uint32_t v = d.next_in_range(100, 250);
        EXPECT_GE(v, 100u);
        EXPECT_LT(v, 250u);
    }
}

// next_real covers the closed interval: a raw 0 gives 0.0, and a raw 2^32 - 1 gives exactly 1.0.
TEST(random_generator, next_real_spans_zero_to_one_exactly) {
    t_random_generator g;
    g.seed(-1);  // state (0, 1): the first output is 0
    EXPECT_EQ(g.next_real(), 0.0);

    // A state whose next output is 2^32 - 1.
    t_random_generator h;
    h.s0 = 0xf4212abbu;
    h.s1 = 12345u;
    // The probe is a copy, so checking the next raw output leaves h's state unchanged for its
    // next_real call.
    t_random_generator probe = h;
    ASSERT_EQ(probe.next(), 0xFFFFFFFFu);
    EXPECT_EQ(h.next_real(), 1.0);

    t_random_generator k;
    k.seed(3);
    for (int i = 0; i < 10000; ++i) {
        double r = k.next_real();
        EXPECT_GE(r, 0.0);
        EXPECT_LE(r, 1.0);
    }
}

}  // namespace
