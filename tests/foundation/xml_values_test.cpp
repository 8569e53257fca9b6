/*
 * Tests the lenient readers and the writers of xml_values. int_from_c_text and double_from_c_text
 * read a leading number as the C library does, the *_or helpers give the stated value only when
 * the element is absent, xml_child_or_older prefers a newer element name over an older one, and
 * fractions are written as a whole with an optional n/d and read back. The last test reads odd
 * texts, writes what was read and reads again, requiring the two readings to match. t_fixture
 * builds the element under test from XML text.
 */
#include "foundation/xml_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <pugixml.hpp>

#include "foundation/fractional.h"
#include "foundation/xml_numbers.h"
#include "tests/foundation/decimal_comma_locale.h"
#include "tests/foundation/fractional_values.h"

namespace {

// An element "e" with the given children, parsed from its XML text.
struct t_fixture {
    pugi::xml_document document;
    pugi::xml_node e;

    // The parse is checked with EXPECT, so a bad text fails the test yet leaves e as an empty
    // node.
    explicit t_fixture(const char* children) {
        const std::string text = std::string("<e>") + children + "</e>";
        EXPECT_TRUE(document.load_string(text.c_str()));
        e = document.child("e");
    }
};

// Leading blanks and one sign are taken and reading stops at the first non-digit ("2.9" gives 2),
// no digits at all give 0, and values out of range clamp to INT32_MAX or INT32_MIN instead of
// wrapping.
TEST(xml_values, integers_read_as_the_c_library_reads_them) {
    struct row {
        const char* text;
        int32_t value;
    } rows[] = {
        {"12", 12},
        {"  -7x", -7},
        {"\t+5", 5},
        {"2.9", 2},
        {"abc", 0},
        {"", 0},
        {"- 3", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MAX},
        {"-99999999999999999999", INT32_MIN},
    };
    for (const row& r : rows)
        EXPECT_EQ(int_from_c_text(r.text), r.value) << '"' << r.text << '"';
    // A null text reads as 0, not a crash.
    EXPECT_EQ(int_from_c_text(nullptr), 0);
}

TEST(xml_values, reals_read_in_c_notation_whatever_the_locale) {
    // t_decimal_comma_locale switches the process to a locale whose decimal mark is a comma; the
    // reader must still stop at the comma, so "2,5" gives 2.
    t_decimal_comma_locale comma;
    // Without the locale installed the test would prove nothing, so it stops here.
    ASSERT_TRUE(comma.installed());
    EXPECT_EQ(double_from_c_text("1e-06"), 1e-06);
    EXPECT_EQ(double_from_c_text("2.5mm"), 2.5);
    EXPECT_EQ(double_from_c_text("2,5"), 2.0);
    EXPECT_EQ(double_from_c_text("x"), 0.0);
    EXPECT_EQ(double_from_c_text(nullptr), 0.0);
}

// A present empty element reads as 0, not as the fallback; a flag of 2 becomes 1 while -1 and 0
// become 0.
TEST(xml_values, absent_elements_give_the_stated_value) {
    t_fixture f("<n>8</n><flag>2</flag><off>-1</off><zero>0</zero><d>0.25</d><empty/>");
    EXPECT_EQ(xml_int_or(f.e.child("n"), 3), 8);
    EXPECT_EQ(xml_int_or(f.e.child("missing"), 3), 3);
    EXPECT_EQ(xml_int_or(f.e.child("empty"), 3), 0);
    EXPECT_EQ(xml_double_or(f.e.child("d"), 1.0), 0.25);
    EXPECT_EQ(xml_double_or(f.e.child("missing"), 1.0), 1.0);
    EXPECT_EQ(xml_flag_or(f.e.child("flag"), 0), 1);
    EXPECT_EQ(xml_flag_or(f.e.child("off"), 1), 0);
    EXPECT_EQ(xml_flag_or(f.e.child("zero"), 1), 0);
    EXPECT_EQ(xml_flag_or(f.e.child("missing"), 1), 1);
}

TEST(xml_values, newer_name_wins_over_the_older_one) {
    t_fixture both("<old>1</old><new>2</new>");
    EXPECT_EQ(xml_int_or(xml_child_or_older(both.e, "new", "old"), 0), 2);
    t_fixture older("<old>1</old>");
    EXPECT_EQ(xml_int_or(xml_child_or_older(older.e, "new", "old"), 0), 1);
    // With the newer name absent and no older name, the result is an empty node.
    EXPECT_FALSE(xml_child_or_older(older.e, "new", nullptr));
}

TEST(xml_values, fractions_round_trip_and_bad_texts_keep_what_was_read) {
    pugi::xml_document document;
    pugi::xml_node e = document.append_child("e");
    xml_append_fraction(e, "mixed", mixed(12, 3, 8));
    xml_append_fraction(e, "plain", mixed(1250.5, 0, 1));
    EXPECT_STREQ(e.child_value("mixed"), "12 3/8");
    EXPECT_STREQ(e.child_value("plain"), "1250.5");
    xml_append_fraction(e, "long", mixed(1000.1234567, 0, 1));
    xml_append_fraction(e, "long_mixed", mixed(-2.1234567, 1, 4));
    // The whole part keeps all seven decimals rather than being cut to a fixed precision.
    EXPECT_STREQ(e.child_value("long"), "1000.1234567") << "a save never rounds a whole away";
    EXPECT_STREQ(e.child_value("long_mixed"), "-2.1234567 1/4");
    // 2999.9999999 lies 1e-7 below 3000 and keeps its digits, while the value the same distance
    // above is written as the integer.
    xml_append_fraction(e, "near", mixed(2999.9999999, 0, 1));
    xml_append_fraction(e, "integral", mixed(3000.0000001, 0, 1));
    EXPECT_STREQ(e.child_value("near"), "2999.9999999");
    EXPECT_STREQ(e.child_value("integral"), "3000") << "within 1e-6 above an integer it is that integer";

    const fractional_double absent = mixed(7, 0, 1);
    const fractional_double m = xml_fraction_or(e.child("mixed"), absent);
    EXPECT_EQ(m.whole, 12);
    EXPECT_EQ(m.numerator, 3);
    EXPECT_EQ(m.denominator, 8);
    EXPECT_EQ(xml_fraction_or(e.child("plain"), absent).to_double(), 1250.5);
    EXPECT_EQ(xml_fraction_or(e.child("missing"), absent).to_double(), 7);

    // A unit after the number is ignored, an empty element gives zero, and a zero denominator
    // never comes back from the read.
    t_fixture odd("<unit>2.5mm</unit><empty></empty><zero_denominator>1 3/0</zero_denominator>");
    EXPECT_EQ(xml_fraction_or(odd.e.child("unit"), absent).to_double(), 2.5);
    EXPECT_TRUE(xml_fraction_or(odd.e.child("empty"), absent).is_zero());
    EXPECT_NE(xml_fraction_or(odd.e.child("zero_denominator"), absent).denominator, 0);
}

// Only the first character counts as a digit, so "12" gives 1; an empty or absent element returns
// false and keeps the previous value, here 7.
TEST(xml_values, first_digit_codes) {
    t_fixture f("<a>12</a><b></b><c>7</c>");
    int32_t v = 42;
    EXPECT_TRUE(xml_read_first_digit(f.e.child("a"), v));
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(xml_read_first_digit(f.e.child("c"), v));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(xml_read_first_digit(f.e.child("b"), v));
    EXPECT_FALSE(xml_read_first_digit(f.e.child("missing"), v));
    EXPECT_EQ(v, 7);
}

// Overflowing and non-finite texts such as "1e999", "-inf" and "nan" are read as 0 and written as
// "0", so a saved file never carries a text the reader would refuse; large finite wholes keep
// their exponent form, as "1e+95 1/2".
TEST(xml_values, what_a_reader_takes_is_written_so_that_it_reads_back_the_same) {
    enum class t_kind { fraction, real, digit };
    struct row {
        t_kind kind;
        const char* text;
        double value;       // what the reader gives (the fraction's value as a double)
        const char* saved;  // what the writer makes of it
    } rows[] = {
        {t_kind::fraction, "1e999", 0, "0"},
        {t_kind::fraction, "3e330", 0, "0"},
        {t_kind::fraction, "-1e999", 0, "0"},
        {t_kind::fraction, "1e95 1/2", 1e95, "1e+95 1/2"},
        {t_kind::fraction, "-1.7976931348623157e308 3/8", -1.7976931348623157e308,
         "-1.7976931348623157e+308 3/8"},
        {t_kind::fraction, "1e300", 1e300, "1e+300"},
        {t_kind::real, "1e999", 0, "0"},
        {t_kind::real, "3e330", 0, "0"},
        {t_kind::real, "-inf", 0, "0"},
        {t_kind::real, "nan", 0, "0"},
        {t_kind::real, "1e300", 1e300, "1e+300"},
        {t_kind::digit, "a", 0, "0"},
        {t_kind::digit, "\xFF", 0, "0"},
        {t_kind::digit, "-1", 0, "0"},
        {t_kind::digit, "49", 4, "4"},
    };
    // 7 shows up if a saved element is ever missing, rather than a plausible 0.
    const fractional_double absent = mixed(7, 0, 1);
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        pugi::xml_document document;
        pugi::xml_node e = document.append_child("e");
        e.append_child("read").text().set(r.text);
        // Read, write, read again: the second reading equals the first.
        double first = 0;
        double second = 0;
        switch (r.kind) {
            case t_kind::fraction: {
                const fractional_double v = xml_fraction_or(e.child("read"), absent);
                xml_append_fraction(e, "saved", v);
                first = v.to_double();
                second = xml_fraction_or(e.child("saved"), absent).to_double();
                break;
            }
            case t_kind::real:
                first = xml_double_or(e.child("read"), 7.0);
                xml_append_double(e, "saved", first);
                second = xml_double_or(e.child("saved"), 7.0);
                break;
            // A first character that is no digit, such as "a", "\xFF" or the sign of "-1", still
            // reads as true and gives 0; "49" gives 4.
            case t_kind::digit: {
                int32_t v = 7;
                EXPECT_TRUE(xml_read_first_digit(e.child("read"), v));
                xml_append_int(e, "saved", v);
                first = v;
                int32_t back = 7;
                // The return value is not checked here; back starts at 7 so a refused read would
                // show as a mismatch.
                xml_read_first_digit(e.child("saved"), back);
                second = back;
                break;
            }
        }
        EXPECT_EQ(first, r.value);
        EXPECT_STREQ(e.child_value("saved"), r.saved);
        EXPECT_EQ(second, first);
    }
}

}  // namespace
