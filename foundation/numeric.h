#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// Tolerant comparison of reals: every optimiser and the geometry compare through these two,
// with the tolerance given by the caller.

// True when |a - b| <= eps (the difference rounded to double first); false when either is NaN.
// Inline: the optimisers call it in their innermost loops.
inline bool equal_eps(double a, double b, double eps) {
    const double d = a - b;
    return std::fabs(d) <= eps;  // false for NaN
}

// 0 when equal_eps(a, b, eps); else -1 when a < b; else +1 (also for NaN).
inline int compare_eps(double a, double b, double eps) {
    if (equal_eps(a, b, eps)) return 0;
    if (a < b) return -1;
    return 1;
}

// -1 when x < -1e-6, otherwise +1: zero and values near it count as positive.
int sign_eps(double x);

// Mathematics kept away from domain errors near the ends of the domain. Radians.
double asin_clamped(double x);
double acos_clamped(double x);
double sqrt_clamped(double x);

// x rounded to n decimals (n >= 0), halves away from zero.
double round_to_decimals(double x, int32_t n);

// The smallest k >= 0 for which x * 10^k lies within eps of an integer. A value that never
// gets there (NaN, infinities, huge values) gives a count above 6.
uint32_t count_decimals(double x, double eps);

// x with the fewest decimals (up to six, otherwise "%lg"), "C" notation, truncated to size.
// Returns what the runtime's bounded print returns.
int double_to_text(double x, char* buffer, std::size_t size);
int double_to_wide_text(double x, char16_t* buffer, std::size_t size);

// x with exactly n decimals for n in 0..6; any other n (-1 among them) gives "%lg".
int double_to_wide_text_decimals(double x, char16_t* buffer, std::size_t size, int n);

// |n| in two's complement.
int32_t abs_int(int32_t n);

// Zeroes the six leading ints (corners and sizes) of a rectangle record and touches nothing else.
template <class R>
R& clear_int_rect(R& r) {
    r.x1 = 0;
    r.y1 = 0;
    r.x2 = 0;
    r.y2 = 0;
    r.length = 0;
    r.width = 0;
    return r;
}
