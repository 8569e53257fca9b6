#pragma once

#include <cstdint>

#include "foundation/my_utf8_string.h"

struct fractional_double;

// The two reports of a job the engine refuses for its notation: values written with decimals mixed
// with fractions, and a fraction finer than the chosen inch unit. Each names the offending items:
// a technical parameter by its caption, a row of the parts, stock or extra components by list and
// row. Index codes are the engine's (model/error_with_info.h): parts_count parts rows, then
// extra_count extra components demanded with the parts, then stock_count stock rows, then the
// inventory's extra components.
//
// Lines are joined by "\n", with no line break after the last; an item whose code names nothing
// adds no line. Numbers are written in "C" form with decimal_separator in place of the point: a
// real in its shortest form up to six significant digits ("12.5", "1.5e+06"), a fraction as
// "12 3/8". The texts are the current language's.

// "You cannot mix fractional values with real values!", then the item holding the real value,
// then the item holding the fraction.
my_utf8_string format_mixed_numbers_report(int32_t real_index, double real_value, int32_t fractional_index,
                                           const fractional_double& fractional_value, int32_t parts_count,
                                           int32_t stock_count, int32_t extra_count,
                                           char16_t decimal_separator = u'.');

// "The fractional values must be rounded to: 1/" and 2^power, then the offending item. The power is
// the rounding choice of the technical parameters plus one; one outside 0..63 is held to it.
my_utf8_string format_rounding_report(int32_t index, const fractional_double& value, int32_t parts_count,
                                      int32_t stock_count, int32_t extra_count, int32_t power,
                                      char16_t decimal_separator = u'.');
