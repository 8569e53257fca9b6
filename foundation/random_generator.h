#pragma once

#include <cstdint>

// The optimisers' pseudo-random generator: xoroshiro64** with its published constants. Each run
// owns one and seeds it from the job's seed, so a run repeats its draws exactly.
struct t_random_generator {
    uint32_t s0 = 1;
    uint32_t s1 = 1;

    // state := (s + 1, s + 2) in wrapping unsigned arithmetic; never all zero.
    void seed(int32_t s);

    // The next 32-bit output; every draw below advances the state by exactly one step.
    uint32_t next();

    // a + next() mod (b - a), all unsigned 32-bit; requires a < b.
    uint32_t next_in_range(uint32_t a, uint32_t b);

    // The lowest bit of one output.
    uint32_t next_bit();

    // next() / (2^32 - 1) computed in 80-bit extended precision: 0.0 for 0, exactly 1.0 for 2^32 - 1.
    double next_real();
};

constexpr uint32_t rotl32(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
