/*
 * Tests fractional_double, a mixed number held as a real whole part plus an int64 numerator over
 * an int64 denominator. Values come from plain, which goes through assign_double, or from mixed in
 * fractional_values.h. expect_fields checks all three fields exactly, because several operations
 * either leave a fraction unreduced or fold it into the whole part. The tests pin down the
 * arithmetic, comparisons within a millionth, rounding to a denominator, and the defined results
 * on a zero divisor and on 64-bit overflow.
 */
#include "foundation/fractional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/foundation/fractional_values.h"

namespace {

// The rows built with plain show that assign_double keeps the whole value in whole with a fraction
// of 0/1.
fractional_double plain(double x) {
    fractional_double f;
    f.assign_double(x);
    return f;
}

void expect_fields(const fractional_double& f, double whole, int64_t numerator, int64_t denominator) {
    // The whole part is compared exactly, with no tolerance.
    EXPECT_EQ(f.whole, whole);
    EXPECT_EQ(f.numerator, numerator);
    EXPECT_EQ(f.denominator, denominator);
}

constexpr int64_t int64_max = std::numeric_limits<int64_t>::max();
constexpr int64_t int64_min = std::numeric_limits<int64_t>::min();

TEST(fractional_double, new_values_are_zero_or_plain) {
    expect_fields(fractional_double(), 0.0, 0, 1);
    expect_fields(fractional_double(7), 7.0, 0, 1);
    EXPECT_DOUBLE_EQ(mixed(-2, 3, 4).to_double(), -2.75);
    EXPECT_DOUBLE_EQ(mixed(0, 3, 4).to_double(), 0.75);
    EXPECT_DOUBLE_EQ(mixed(2.5, 1, 4).to_double(), 2.75);
}

// Example: 1 10/8 has 10/8 = 1 2/8, so 1 is carried into the whole and 2/8 reduces, giving 2 1/4.
// A zero denominator gives 3 0/1.
TEST(fractional_double, normalize_reduces_and_carries) {
    struct row {
        fractional_double in;
        double whole;
        int64_t numerator, denominator;
    } rows[] = {
        {mixed(0, 8, 4), 2, 0, 1}, {mixed(1, 10, 8), 2, 1, 4},
        {mixed(0, 0, 5), 0, 0, 1}, {mixed(3, 2, -4), 3, 2, -4},  // a negative denominator is left alone
        {mixed(3, 5, 0), 3, 0, 1},                               // never a zero denominator
    };
    for (row r : rows) {
        r.in.normalize();
        expect_fields(r.in, r.whole, r.numerator, r.denominator);
    }
}

// Only some operations normalize. add_int keeps 6/4 as it is, while multiply_int(1) reduces it to
// 1 1/2. Any operation with a real folds the result into whole with 0/1.
TEST(fractional_double, arithmetic_of_mixed_numbers) {
    struct row {
        const char* what;
        fractional_double result;
        double whole;
        int64_t numerator, denominator;
        double value;
    } rows[] = {
        {"1 1/4 + 2 1/2", mixed(1, 1, 4).add(mixed(2, 1, 2)), 3, 3, 4, 3.75},
        {"3/4 + 1/2", mixed(0, 3, 4).add(mixed(0, 1, 2)), 1, 1, 4, 1.25},
        {"1 1/2 * 2 1/3", mixed(1, 1, 2).multiply(mixed(2, 1, 3)), 3, 1, 2, 3.5},
        {"2 1/4 - 1 3/4", mixed(2, 1, 4).subtract(mixed(1, 3, 4)), 0, 1, 2, 0.5},
        {"1 1/4 - 2 3/4", mixed(1, 1, 4).subtract(mixed(2, 3, 4)), -1, 1, 2, -1.5},
        {"3 1/2 / 2", mixed(3, 1, 2).divide_int(2), 1.5, 1, 4, 1.75},
        {"2 1/3 * 3", mixed(2, 1, 3).multiply_int(3), 7, 0, 1, 7},
        {"1/2 * 3u", mixed(0, 1, 2).multiply_unsigned(3), 1, 1, 2, 1.5},
        {"1 6/4 + 2 (kept)", mixed(1, 6, 4).add_int(2), 3, 6, 4, 4.5},
        {"1/2 + 2.0", mixed(0, 1, 2).add_double(2.0), 2.5, 0, 1, 2.5},  // a real gives a plain value
        {"1 1/2 - 0.5", mixed(1, 1, 2).subtract_double(0.5), 1, 0, 1, 1},
        {"1 1/2 * 2.0", mixed(1, 1, 2).multiply_double(2.0), 3, 0, 1, 3},
        {"6/4 * 1", mixed(0, 6, 4).multiply_int(1), 1, 1, 2, 1.5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        expect_fields(r.result, r.whole, r.numerator, r.denominator);
        EXPECT_DOUBLE_EQ(r.result.to_double(), r.value);
    }
}

TEST(fractional_double, operations_in_place) {
    fractional_double a = mixed(1, 1, 4);
    a.add_assign(mixed(2, 1, 2));
    expect_fields(a, 3, 3, 4);
    a.subtract_assign(mixed(1, 7, 8));
    expect_fields(a, 1, 7, 8);
    // Adding the value to itself gives the plain real 3.75, where adding a copy would have given a
    // mixed result.
    a.add_assign(a);  // itself: a plain real
    expect_fields(a, 3.75, 0, 1);
    a.assign(mixed(5, 1, 3));
    a.subtract_assign(a);
    expect_fields(a, 0, 0, 1);

    fractional_double unreduced = mixed(0, 6, 4);
    // Unlike multiply_int(1) in the table above, multiplying in place by 1 leaves 6/4 unreduced,
    // while multiplying by 2 folds it to 3.
    unreduced.multiply_assign_int(1);
    expect_fields(unreduced, 0, 6, 4);
    unreduced.multiply_assign_int(2);
    expect_fields(unreduced, 3, 0, 1);

    fractional_double b = mixed(1, 1, 2);
    b.add_assign_double(1.0);
    expect_fields(b, 2.5, 0, 1);
    b.multiply_assign_double(2.0);
    expect_fields(b, 5, 0, 1);
    b.assign(b);
    expect_fields(b, 5, 0, 1);
}

// Values within 1e-6 count as equal. 1.0 and 1.0000005 differ by 5e-7 and are not less, while
// 1.00001 differs by 1e-5 and is. 1/3 against 0.333333 differs by about 3.3e-7 and is equal.
TEST(fractional_double, comparisons_by_value_within_a_millionth) {
    EXPECT_TRUE(mixed(1, 1, 2).equals(plain(1.5)));
    EXPECT_TRUE(mixed(0, 1, 3).equals(plain(0.333333)));
    EXPECT_TRUE(plain(1.0).not_equals(plain(1.00001)));
    EXPECT_TRUE(plain(1.0).less(plain(1.00001)));
    EXPECT_FALSE(plain(1.0).less(plain(1.0000005)));
    EXPECT_TRUE(mixed(2, 1, 8).greater(plain(2.1)));
    EXPECT_TRUE(plain(2.0).greater_or_equal(plain(2.0000005)));
    EXPECT_FALSE(plain(-0.0000005).less_double(0));  // the grids let this through as not negative
    EXPECT_TRUE(plain(-0.00001).less_double(0));
    EXPECT_TRUE(plain(0.0000005).less_or_equal_double(0));
    EXPECT_TRUE(mixed(0, 1, 1000).greater_double(0));
}

TEST(fractional_double, is_zero_has_no_tolerance) {
    // Even 1e-9 is not zero.
    EXPECT_FALSE(plain(1e-9).is_zero());
    EXPECT_TRUE(plain(0.0).is_zero());
    EXPECT_TRUE(mixed(0, 0, 7).is_zero());
    EXPECT_FALSE(mixed(0, 1, 7).is_zero());
}

TEST(fractional_double, divide_by_zero_gives_zero) {
    // Dividing by zero yields 0 0/1 rather than an infinity or a zero denominator.
    expect_fields(mixed(3, 1, 2).divide_int(0), 0, 0, 1);
}

TEST(fractional_double, overflowing_products_are_defined_and_keep_a_denominator) {
    // 2^32 * 2^32 wraps to 0 in 64 bits: the fraction is dropped, the whole kept.
    fractional_double big = mixed(1, 1, int64_t{1} << 32);
    fractional_double sum = big.add(big);
    EXPECT_NE(sum.denominator, 0);
    EXPECT_EQ(sum.whole, 2);
    fractional_double product = big.multiply(big);
    EXPECT_NE(product.denominator, 0);
    EXPECT_TRUE(std::isfinite(product.to_double()));

    // Numerators at the ends of the range, with the signs that negate them.
    fractional_double low = mixed(-1, int64_min, 3);
    fractional_double r = low.add(mixed(-2, int64_max, 5));
    EXPECT_NE(r.denominator, 0);
    r = low.subtract(mixed(1, int64_min, 7));
    EXPECT_NE(r.denominator, 0);
    low.subtract_assign(mixed(-1, 1, 3));
    EXPECT_NE(low.denominator, 0);
    EXPECT_TRUE(std::isfinite(mixed(-1, int64_min, 3).to_double()));
    fractional_double huge = plain(1e300).multiply(mixed(0, 1, 2));
    EXPECT_NE(huge.denominator, 0);
    fractional_double negated = mixed(0, int64_min, 3).multiply_int(-1);
    // -1 times int64_min cannot be held in int64, so the numerator stays int64_min.
    EXPECT_EQ(negated.numerator, int64_min);  // wraps around
    EXPECT_EQ(negated.denominator, 3);
}

TEST(fractional_double, gcd_follows_the_signs_of_truncating_division) {
    // Each result matches Euclid's steps with C++'s truncating %. For example, with 4 and -2, 4 %
    // -2 = 0, which leaves -2 as the result.
    EXPECT_EQ(gcd_int64(12, 18), 6);
    EXPECT_EQ(gcd_int64(8, 0), 8);
    EXPECT_EQ(gcd_int64(4, -2), -2);
    EXPECT_EQ(gcd_int64(17, 5), 1);
    EXPECT_EQ(gcd_int64(int64_min, -1), -1);
}

// Example: 2.3 to eighths gives 0.3 * 8 = 2.4, which rounds to 2/8 and reduces to 2 1/4. For 2.97,
// 0.97 * 8 = 7.76 rounds to 8/8 and carries to 3. A denominator of 0 or 0.5 leaves the value
// untouched.
TEST(fractional_double, round_to_denominator) {
    struct row {
        fractional_double in;
        double d;
        double whole;
        int64_t numerator, denominator;
    } rows[] = {
        {plain(2.3), 8, 2, 1, 4},      {plain(2.97), 8, 3, 0, 1},
        {mixed(1, 1, 8), 16, 1, 1, 8},  // a fraction stays
        {plain(0.03), 16, 0, 0, 1},    {plain(5.5), 2, 5, 1, 2},
        {plain(2.3), 0, 2.3, 0, 1},  // no denominator to round to
        {plain(2.3), 0.5, 2.3, 0, 1},
    };
    for (row r : rows) {
        r.in.round_to_denominator(r.d);
        expect_fields(r.in, r.whole, r.numerator, r.denominator);
    }
}

TEST(fractional_double, fits_denominator) {
    // A zero for either denominator gives false.
    EXPECT_TRUE(fractional_double::fits_denominator(plain(2.5), 64, 8));    // 32/64 = 4/8
    EXPECT_FALSE(fractional_double::fits_denominator(plain(2.3), 64, 8));   // 19/64
    EXPECT_TRUE(fractional_double::fits_denominator(plain(2.0), 64, 8));    // 0/8
    EXPECT_TRUE(fractional_double::fits_denominator(plain(2.999), 64, 8));  // rounds up to a whole
    EXPECT_TRUE(fractional_double::fits_denominator(mixed(2, 1, 3), 64, 8));
    EXPECT_FALSE(fractional_double::fits_denominator(plain(2.5), 64, 0));
    EXPECT_FALSE(fractional_double::fits_denominator(plain(2.5), 0, 8));
}

TEST(fractional_double, fits_binary_fraction) {
    // Only the fractional part is tested against powers of two up to 2 to the power n. 1/16 needs
    // n = 4, while 0, negative values and n = -1 give false.
    EXPECT_TRUE(mixed(1, 3, 8).fits_binary_fraction(3));
    EXPECT_FALSE(mixed(1, 1, 3).fits_binary_fraction(3));
    EXPECT_FALSE(plain(0.1).fits_binary_fraction(3));  // below 1/8
    EXPECT_TRUE(plain(3.7).fits_binary_fraction(3));   // only the fraction is looked at
    EXPECT_FALSE(plain(0).fits_binary_fraction(3));
    EXPECT_FALSE(plain(-2).fits_binary_fraction(3));
    EXPECT_FALSE(mixed(1, 1, 16).fits_binary_fraction(3));
    EXPECT_TRUE(mixed(1, 1, 16).fits_binary_fraction(4));
    EXPECT_FALSE(plain(5).fits_binary_fraction(64));
    EXPECT_FALSE(plain(5).fits_binary_fraction(-1));
    EXPECT_FALSE(mixed(1, 1, 0).fits_binary_fraction(3));  // a zero denominator set by hand
    EXPECT_TRUE(mixed(1, 1, 2).fits_binary_fraction(63));
}

}  // namespace
