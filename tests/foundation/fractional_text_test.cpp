/*
 * Checks how fractional_double writes itself as text and reads text back, and how fractional_long
 * reads wide text. The helpers take ownership of the heap buffers returned by to_text,
 * to_wide_text and to_wide_text_decimals and copy them into standard strings, so each check
 * compares plain strings. Table rows pair a value built unreduced by mixed with its expected
 * written form, or a text with its expected success flag and fields. Parse rows start from a known
 * 9 1/3 so that any field a parse leaves untouched shows up. A last test repeats the C-notation
 * checks with a decimal-comma locale active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/fractional.h"
#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"
#include "tests/foundation/decimal_comma_locale.h"
#include "tests/foundation/fractional_values.h"

namespace {

// The unique_ptr frees the buffer with delete[] once the string has copied it, so the writer's
// buffer has to come from new[].
std::string text_of(const fractional_double& f) {
    std::unique_ptr<char[]> t(f.to_text());
    return t.get();
}

std::u16string wide_text_of(const fractional_double& f) {
    std::unique_ptr<char16_t[]> t(f.to_wide_text());
    return t.get();
}

std::u16string decimals_text_of(const fractional_double& f, int32_t decimals) {
    std::unique_ptr<char16_t[]> t(f.to_wide_text_decimals(decimals));
    return t.get();
}

// Widens one char to one char16_t, which gives the right text only for ASCII input, as every table
// here is.
std::u16string widen(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

// Each row goes through all four writers (narrow buffer, wide buffer, utf8 string and w string),
// so they must agree character for character. With numerator 0 the whole is written alone ("2.5",
// "2"). Fractional digits are rounded, so 1.23456789 gives "1.23457" and 2.0000005 gives "2",
// while a whole such as 3e9 is written in full. A numerator and denominator are written as they
// stand, even a negative numerator after a zero whole.
TEST(fractional_text, written_forms) {
    struct row {
        fractional_double value;
        const char* text;
    } rows[] = {
        {mixed(2.5, 0, 1), "2.5"},
        {mixed(2.0, 0, 1), "2"},
        {mixed(12, 3, 8), "12 3/8"},
        {mixed(-2, 3, 4), "-2 3/4"},
        {mixed(0, 3, 4), "0 3/4"},
        {mixed(0, 6, 4), "0 6/4"},  // written as it stands
        {mixed(1.23456789, 0, 1), "1.23457"},
        {mixed(2.00000005, 0, 1), "2"},
        {mixed(2.0000005, 0, 1), "2"},
        {mixed(2.5, 1, 4), "2.5 1/4"},
        {mixed(0, -1, 2), "0 -1/2"},
        {mixed(3e9, 1, 2), "3000000000 1/2"},
        {mixed(-7.125, 0, 1), "-7.125"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(text_of(r.value), r.text);
        EXPECT_EQ(wide_text_of(r.value), widen(r.text));
        EXPECT_STREQ(r.value.to_utf8_string().c_str(), r.text);
        EXPECT_EQ(std::u16string(r.value.to_w_string().c_str()), widen(r.text));
    }
}

// 2147483648 is one past the largest 32-bit int, and 1e20 is far past it. These wholes still come
// out as full digit strings. With decimals 2, an integral whole gets no ".00", even when a
// fraction follows.
TEST(fractional_text, wholes_beyond_the_integer_range_are_written_in_full) {
    EXPECT_EQ(text_of(mixed(1e20, 0, 1)), "100000000000000000000");
    EXPECT_EQ(wide_text_of(mixed(1e20, 0, 1)), u"100000000000000000000");
    EXPECT_EQ(decimals_text_of(mixed(2147483648.0, 0, 1), 2), u"2147483648");
    EXPECT_EQ(decimals_text_of(mixed(-5e12, 1, 4), 2), u"-5000000000000 1/4");
}

// A decimals count pads the whole's fraction digits ("2.50"), but an integral whole gets none
// ("2"). A count of -1 falls back to the default form. With a fraction, the padding applies to the
// whole and the fraction follows after a space.
TEST(fractional_text, with_decimals) {
    EXPECT_EQ(decimals_text_of(mixed(2.5, 0, 1), 2), u"2.50");
    EXPECT_EQ(decimals_text_of(mixed(2.0, 0, 1), 2), u"2");
    EXPECT_EQ(decimals_text_of(mixed(2.5, 0, 1), -1), u"2.5");
    EXPECT_EQ(decimals_text_of(mixed(2.5, 1, 8), 3), u"2.500 1/8");
    EXPECT_EQ(decimals_text_of(mixed(12, 3, 8), 2), u"12 3/8");
}

// format_text keeps at most size minus one characters plus the terminating null. With 6 bytes, "12
// 3/8" is cut to "12 3/" and 123456789 to "12345".
TEST(fractional_text, format_text_stays_within_the_buffer) {
    char buffer[6];
    mixed(12, 3, 8).format_text(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "12 3/");
    mixed(123456789, 0, 1).format_text(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "12345");
}

// One expected parse outcome: the success flag and the three fields as they stand afterwards,
// whether the parse succeeded or not.
struct parse_row {
    const char* text;
    bool ok;
    double whole;
    int64_t numerator, denominator;
};

// Parsing is partial: on failure the fields keep whatever was read before the failing point. For
// example, "2.5mm" leaves whole 2.5, and "1 2 3/4" leaves numerator 2 and denominator 4. Space,
// tab, CR and LF are skipped around and between parts. A lone fraction sets the whole to 0, and a
// lone whole resets the fraction to 0/1.
const parse_row parse_rows[] = {
    {"12 3/8", true, 12, 3, 8},
    {"3/8", true, 0, 3, 8},
    {"-1/2", true, 0, -1, 2},
    {" 2.5\t", true, 2.5, 0, 1},
    {"6/4", true, 0, 6, 4},  // kept as written
    {"\r\n 12  3 / 8 \n", true, 12, 3, 8},
    {"-2 3/4", true, -2, 3, 4},
    {"1e3", true, 1000, 0, 1},
    {".5", true, 0.5, 0, 1},
    {"3x 1/4", true, 3, 1, 4},  // what follows the whole up to the space is passed over
    {"3/0", false, 0, 0, 1},    // a zero denominator is never kept
    {"2 3/0", false, 2, 0, 1},
    {"1 2 3/4", false, 1, 2, 4},
    {"abc", false, 0, 0, 1},
    {"2.5mm", false, 2.5, 0, 1},  // callers use what was read
    {"2,5", false, 2, 0, 1},      // "C" notation whatever the locale
    {"3/4x", false, 0, 3, 4},
    {"/4", false, 0, 0, 4},  // no numerator
    {"3/", false, 0, 0, 1},
    {"1/2/3", false, 0, 1, 2},
    {"inf", false, 0, 0, 1},  // decimal numbers only
    {"0x10", false, 0, 0, 1},
};

// Compares whole exactly; every expected whole in the table is exactly representable as a double.
void expect_parsed(const fractional_double& f, const parse_row& r) {
    EXPECT_EQ(f.whole, r.whole);
    EXPECT_EQ(f.numerator, r.numerator);
    EXPECT_EQ(f.denominator, r.denominator);
}

// The narrow and wide parsers read the same table from the same starting value, so they must agree
// on every row. SCOPED_TRACE names the text in any failure message.
TEST(fractional_text, parse_text) {
    for (const parse_row& r : parse_rows) {
        SCOPED_TRACE(r.text);
        fractional_double f = mixed(9, 1, 3);
        EXPECT_EQ(f.parse_text(r.text), r.ok);
        expect_parsed(f, r);
        fractional_double w = mixed(9, 1, 3);
        EXPECT_EQ(w.parse_wide_text(widen(r.text).c_str()), r.ok);
        expect_parsed(w, r);
    }
}

// Empty text fails, while blank-only text and a null pointer succeed. In every case the starting 9
// 1/3 is left untouched.
TEST(fractional_text, parse_leaves_the_value_for_nothing_to_read) {
    fractional_double f = mixed(9, 1, 3);
    EXPECT_FALSE(f.parse_text(""));
    EXPECT_TRUE(f.parse_text("   "));
    EXPECT_TRUE(f.parse_text(" \t\r\n"));
    EXPECT_TRUE(f.parse_text(nullptr));
    EXPECT_FALSE(f.parse_wide_text(u""));
    EXPECT_TRUE(f.parse_wide_text(u"   "));
    EXPECT_EQ(f.whole, 9);
    EXPECT_EQ(f.numerator, 1);
    EXPECT_EQ(f.denominator, 3);
}

TEST(fractional_text, wide_parse_refuses_what_is_not_ascii) {
    fractional_double f;
    EXPECT_FALSE(f.parse_wide_text(u"2\u00a05"));  // a no-break space is not a blank
    EXPECT_EQ(f.whole, 2);
    EXPECT_FALSE(f.parse_wide_text(u"\uff13/4"));      // a full-width digit is not a digit
    EXPECT_FALSE(f.parse_wide_text(u"12 3/8\u3000"));  // nor an ideographic space
}

// Whatever the writer produces, the parser must read back to the same three fields. This includes
// a negative whole with a positive fraction and a zero whole with a fraction.
TEST(fractional_text, written_text_reads_back) {
    const fractional_double values[] = {mixed(12, 3, 8),  mixed(0, 3, 4),        mixed(-2, 3, 4),
                                        mixed(2.5, 0, 1), mixed(1234.125, 0, 1), mixed(7, 0, 1)};
    for (const fractional_double& v : values) {
        fractional_double back;
        ASSERT_TRUE(back.parse_text(text_of(v).c_str())) << text_of(v);
        EXPECT_EQ(back.whole, v.whole);
        EXPECT_EQ(back.numerator, v.numerator);
        EXPECT_EQ(back.denominator, v.denominator);
    }
}

// fractional_long reads integers only, so a decimal point or junk after the whole fails ("2.5"
// keeps whole 2). Unlike fractional_double, it accepts a zero denominator. Numbers beyond 32 bits
// are clamped to 2147483647 or -2147483648. Each row starts from whole 5, so "3/4" giving 0 shows
// that a lone fraction clears the whole.
TEST(fractional_long, parse_wide_text) {
    struct row {
        const char16_t* text;
        bool ok;
        int64_t whole, numerator, denominator;
    } rows[] = {
        {u"12 3/8", true, 12, 3, 8},
        {u"3/4", true, 0, 3, 4},
        {u"7", true, 7, 0, 1},
        {u"-1/2", true, 0, -1, 2},
        {u"3/0", true, 0, 3, 0},  // a zero denominator is accepted
        {u"3x 1/4", false, 3, 1, 4},
        {u"3.5 1/4", false, 3, 1, 4},
        {u"2.5", false, 2, 0, 1},
        {u"1 2 3/4", false, 1, 2, 4},
        {u"/4", false, 0, 0, 4},
        {u" 1 1/2 ", true, 1, 1, 2},
        {u"99999999999", true, 2147483647, 0, 1},  // 32-bit numbers
        {u"-99999999999/2", true, 0, -2147483648LL, 2},
    };
    for (const row& r : rows) {
        fractional_long f;
        f.whole = 5;
        EXPECT_EQ(f.parse_wide_text(r.text), r.ok);
        EXPECT_EQ(f.whole, r.whole);
        EXPECT_EQ(f.numerator, r.numerator);
        EXPECT_EQ(f.denominator, r.denominator);
    }
    // As with the double type, empty and blank-only text succeed and leave the value as it was.
    fractional_long unchanged;
    unchanged.whole = 5;
    EXPECT_TRUE(unchanged.parse_wide_text(u""));
    EXPECT_TRUE(unchanged.parse_wide_text(u"  "));
    EXPECT_EQ(unchanged.whole, 5);
}

// With a decimal-comma locale active, writing and reading still use a point and a comma fails. The
// ASSERT ends the test when the locale cannot be installed, so the checks never run under the
// wrong locale.
TEST(fractional_text, c_notation_under_a_decimal_comma_locale) {
    t_decimal_comma_locale german;
    ASSERT_TRUE(german.installed()) << "de_DE.UTF-8 is missing: run scripts/deps";
    EXPECT_EQ(text_of(mixed(2.5, 0, 1)), "2.5");
    EXPECT_EQ(wide_text_of(mixed(2.5, 1, 4)), u"2.5 1/4");
    EXPECT_EQ(decimals_text_of(mixed(2.5, 0, 1), 2), u"2.50");
    fractional_double f;
    EXPECT_TRUE(f.parse_text("2.5"));
    EXPECT_EQ(f.whole, 2.5);
    EXPECT_FALSE(f.parse_text("2,5"));
}

}  // namespace
