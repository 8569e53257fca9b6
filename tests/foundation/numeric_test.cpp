/*
 * Tests the numeric helpers: tolerance comparisons and how they treat NaN and infinity, asin, acos
 * and sqrt held to their domains, rounding halves away from zero, counting decimals, and writing
 * doubles as text into narrow and char16_t buffers with truncation and a point under any locale.
 * Two small helpers are also covered: a two's-complement absolute value and clearing the leading
 * fields of an int rectangle.
 */
#include "foundation/numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>

namespace {

std::u16string wide(const char16_t* text) { return std::u16string(text); }

TEST(numeric, equal_eps_includes_the_tolerance_and_refuses_nan) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The tolerance is inclusive: |0.75 - 0.5| = 0.25 counts as equal, 0.2499 does not.
    EXPECT_TRUE(equal_eps(0.75, 0.5, 0.25));
    EXPECT_FALSE(equal_eps(0.75, 0.5, 0.2499));
    EXPECT_FALSE(equal_eps(1.0, nan, 1.0));
    EXPECT_FALSE(equal_eps(nan, nan, 1.0));
    // inf - inf is NaN, so two infinities never compare equal.
    EXPECT_FALSE(equal_eps(inf, inf, 1.0));
}

TEST(numeric, compare_eps_orders_outside_the_tolerance) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(compare_eps(1.0, 2.0, 0.5), -1);
    EXPECT_EQ(compare_eps(2.0, 1.0, 0.5), 1);
    EXPECT_EQ(compare_eps(1.0, 1.4, 0.5), 0);
    // NaN on either side compares as greater, never as equal.
    EXPECT_EQ(compare_eps(nan, 1.0, 0.5), 1);
    EXPECT_EQ(compare_eps(1.0, nan, 0.5), 1);
}

TEST(numeric, sign_eps_counts_values_near_zero_as_positive) {
    EXPECT_EQ(sign_eps(0.0), 1);
    // -5e-7 is close enough to zero to count as positive, while -2e-6 is not.
    EXPECT_EQ(sign_eps(-0.0000005), 1);
    EXPECT_EQ(sign_eps(-0.000002), -1);
    EXPECT_EQ(sign_eps(3.0), 1);
}

TEST(numeric, clamped_maths_stay_in_the_domain) {
    const double pi = std::acos(-1.0);
    EXPECT_DOUBLE_EQ(asin_clamped(1.0000001), pi / 2);
    EXPECT_DOUBLE_EQ(asin_clamped(-1.0000001), -pi / 2);
    EXPECT_DOUBLE_EQ(asin_clamped(0.99999999999), pi / 2);  // the bound itself is clamped
    EXPECT_DOUBLE_EQ(acos_clamped(-1.0000001), pi);
    // An argument this close to 1 is clamped, so the result is exactly 0.
    EXPECT_EQ(acos_clamped(0.999999999995), 0.0);
    EXPECT_DOUBLE_EQ(acos_clamped(0.5), std::acos(0.5));
    EXPECT_EQ(sqrt_clamped(-4.0), 0.0);
    EXPECT_EQ(sqrt_clamped(0.0), 0.0);
    EXPECT_EQ(sqrt_clamped(9.0), 3.0);
    EXPECT_TRUE(std::isnan(sqrt_clamped(std::nan(""))) || sqrt_clamped(std::nan("")) == 0.0);
}

TEST(numeric, round_to_decimals_takes_halves_away_from_zero) {
    struct row {
        double x;
        int32_t n;
        double expected;
    } rows[] = {
        {2.5, 0, 3.0}, {-2.5, 0, -3.0}, {1.25, 1, 1.3}, {2.345, 2, 2.35},
        {-1.25, 1, -1.3}, {2.4, 0, 2.0}, {0.0, 3, 0.0}, {1234.5678, 2, 1234.57},
    };
    // Worked case: -2.5 to 0 decimals rounds away from zero to -3, and 1234.5678 to 2 gives
    // 1234.57.
    for (const row& r : rows) EXPECT_DOUBLE_EQ(round_to_decimals(r.x, r.n), r.expected) << r.x << " to " << r.n;
}

TEST(numeric, count_decimals_finds_the_fewest_and_always_ends) {
    EXPECT_EQ(count_decimals(3.0, 1e-6), 0u);
    EXPECT_EQ(count_decimals(2.5, 1e-6), 1u);
    EXPECT_EQ(count_decimals(0.125, 1e-6), 3u);
    EXPECT_EQ(count_decimals(-0.125, 1e-6), 3u);
    // 1/3 never settles within the tolerance, and NaN and infinity must still return rather than
    // loop, each giving more than 6.
    EXPECT_GT(count_decimals(1.0 / 3.0, 1e-6), 6u);
    EXPECT_GT(count_decimals(std::numeric_limits<double>::quiet_NaN(), 1e-6), 6u);
    EXPECT_GT(count_decimals(std::numeric_limits<double>::infinity(), 1e-6), 6u);
    EXPECT_EQ(count_decimals(1e300, 1e-6), 0u);
}

TEST(numeric, double_to_text_uses_the_fewest_decimals) {
    struct row {
        double x;
        const char* expected;
    } rows[] = {{2.5, "2.5"}, {3.0, "3"}, {1.0 / 3.0, "0.333333"}, {0.125, "0.125"}, {-7.25, "-7.25"},
                {1e-7, "0"} /* within the tolerance of 0 */};
    for (const row& r : rows) {
        char buffer[64];
        // The narrow and the char16_t writer are held to the same text; 1/3 comes out with six
        // decimals.
        double_to_text(r.x, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, r.expected);
        char16_t wbuffer[64];
        double_to_wide_text(r.x, wbuffer, 64);
        EXPECT_EQ(wide(wbuffer), std::u16string(r.expected, r.expected + std::strlen(r.expected)));
    }
}

TEST(numeric, double_to_text_truncates_at_the_buffer_size) {
    char buffer[4];
    int n = double_to_text(12345.5, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "123");
    // The return is the length of the full text "12345.5", 7 characters, while the buffer keeps 3
    // of them and the terminator.
    EXPECT_EQ(n, 7);
    char16_t wbuffer[4];
    double_to_wide_text(12345.5, wbuffer, 4);
    EXPECT_EQ(wide(wbuffer), u"123");
}

TEST(numeric, double_to_wide_text_decimals_fixed_or_lg) {
    char16_t buffer[64];
    // A count of 3 pads to three decimals; both -1 and 7 give the unpadded "2.125".
    double_to_wide_text_decimals(2.5, buffer, 64, 3);
    EXPECT_EQ(wide(buffer), u"2.500");
    double_to_wide_text_decimals(2.5, buffer, 64, 0);
    EXPECT_EQ(wide(buffer), u"2");  // the runtime rounds the half to even
    double_to_wide_text_decimals(2.125, buffer, 64, -1);
    EXPECT_EQ(wide(buffer), u"2.125");
    double_to_wide_text_decimals(2.125, buffer, 64, 7);
    EXPECT_EQ(wide(buffer), u"2.125");
}

TEST(numeric, text_uses_a_point_under_a_decimal_comma_locale) {
    // uselocale changes only this thread's locale. It is restored and the German locale freed
    // before the checks, so later tests see the usual locale whatever the outcome.
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (!german) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    locale_t previous = uselocale(german);
    char buffer[64];
    double_to_text(2.5, buffer, sizeof buffer);
    char16_t wbuffer[64];
    double_to_wide_text_decimals(2.5, wbuffer, 64, 2);
    uselocale(previous);
    freelocale(german);
    EXPECT_STREQ(buffer, "2.5");
    EXPECT_EQ(wide(wbuffer), u"2.50");
}

TEST(numeric, abs_int_in_twos_complement) {
    EXPECT_EQ(abs_int(-5), 5);
    EXPECT_EQ(abs_int(5), 5);
    EXPECT_EQ(abs_int(0), 0);
    // The lowest int32_t comes back unchanged, since its negation does not fit.
    EXPECT_EQ(abs_int(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
}

TEST(numeric, clear_int_rect_touches_only_the_six_leading_fields) {
    struct rect {
        // The seventh field checks that clearing stops after the first six, and the return value
        // must be the same object.
        int32_t x1 = 1, y1 = 2, x2 = 3, y2 = 4, length = 5, width = 6, level = 7;
    } r;
    rect& back = clear_int_rect(r);
    EXPECT_EQ(&back, &r);
    EXPECT_EQ(r.x1 | r.y1 | r.x2 | r.y2 | r.length | r.width, 0);
    EXPECT_EQ(r.level, 7);
}

}  // namespace
