#include "foundation/random_generator.h"

void t_random_generator::seed(int32_t s) {
    uint32_t u = static_cast<uint32_t>(s);
    s0 = u + 1u;
    s1 = u + 2u;
}

uint32_t t_random_generator::next() {
    const uint32_t old0 = s0;
    uint32_t t1 = s1;
    const uint32_t result = rotl32(old0 * 0x9E3779BBu, 5) * 5u;
    t1 ^= old0;
    s0 = rotl32(old0, 26) ^ t1 ^ (t1 << 9);
    s1 = rotl32(t1, 13);
    return result;
}

uint32_t t_random_generator::next_in_range(uint32_t a, uint32_t b) {
    // The callers guarantee a < b; an empty range gives a rather than a remainder by zero.
    const uint32_t span = b - a;
    const uint32_t r = next();
    return span == 0 ? a : a + r % span;
}

uint32_t t_random_generator::next_bit() { return next() & 1u; }

double t_random_generator::next_real() {
    // The reciprocal rounded to extended precision is 2^-32 + 2^-64 + 2^-95; the product is
    // taken in extended precision too, so the largest output gives exactly 1.
    static_assert(sizeof(long double) > sizeof(double), "next_real needs an extended long double");
    constexpr long double reciprocal = 1.0L / 4294967295.0L;
    const long double r = static_cast<long double>(next()) * reciprocal;
    return static_cast<double>(r);
}
