#pragma once

#include <cstdint>

#include "foundation/fractional.h"

// A value with its three fields as given, unreduced, as a file or a typed text can hold it.
inline fractional_double mixed(double whole, int64_t numerator, int64_t denominator) {
    fractional_double f;
    f.whole = whole;
    f.numerator = numerator;
    f.denominator = denominator;
    return f;
}
