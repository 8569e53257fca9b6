#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Conversions of reals to integers that are defined for every input: the value truncated toward
// zero, held at the ends of the integer range when it lies beyond them, and 0 for NaN. A plain
// cast is undefined there, and the hardware's answer (the most negative integer) would turn a
// huge positive length into a negative one.

inline int64_t trunc_to_int64(double x) {
    if (std::isnan(x)) return 0;
    // 2^63 is exactly representable; every double below it truncates into range.
    if (x >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (x <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

inline int32_t trunc_to_int32(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

// True when x lies inside the range of a 64-bit integer (false for NaN and the infinities).
inline bool fits_int64(double x) {
    return x >= -9223372036854775808.0 && x < 9223372036854775808.0;
}
