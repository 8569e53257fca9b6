/*
 * Tests my_utf8_string, which holds UTF-8 bytes, and my_w_string, which holds char16_t text. The
 * tests cover construction from null, numbers and several pieces; deep copies and self-assignment;
 * concat returning a new value while append changes the string in place; attach taking over a heap
 * buffer; moves; CSV quoting; UTF-8 conversion; and number text that ignores a decimal-comma
 * locale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"
#include "tests/foundation/decimal_comma_locale.h"

namespace {

// Copying into std::u16string makes EXPECT_EQ compare contents rather than pointers.
std::u16string text_of(const my_w_string& s) {
    return s.c_str();
}

TEST(my_utf8_string, constructors) {
    EXPECT_STREQ(my_utf8_string().c_str(), "");
    // A null text reads as empty, and the multi-piece constructor skips null pieces.
    EXPECT_STREQ(my_utf8_string(nullptr).c_str(), "");
    EXPECT_STREQ(my_utf8_string(int32_t{-7}).c_str(), "-7");
    EXPECT_STREQ(my_utf8_string(0.5).c_str(), "0.5");
    // Very small values are written in exponent form.
    EXPECT_STREQ(my_utf8_string(1e-20).c_str(), "1e-20");
    EXPECT_STREQ(my_utf8_string("\xC3\xA9t\xC3\xA9").c_str(), "\xC3\xA9t\xC3\xA9");
    EXPECT_STREQ(my_utf8_string(nullptr, "b").c_str(), "b");
    EXPECT_STREQ(my_utf8_string(nullptr, "a", nullptr, "b").c_str(), "ab");
    EXPECT_STREQ(my_utf8_string("w", "x", "y", "z").c_str(), "wxyz");
}

TEST(my_utf8_string, copies_are_deep) {
    my_utf8_string a("first");
    my_utf8_string b(a);
    a.assign_chars("changed");
    EXPECT_STREQ(b.c_str(), "first");
    b = a;
    a.assign_chars(nullptr);
    EXPECT_STREQ(b.c_str(), "changed");
    EXPECT_STREQ(a.c_str(), "");
    // Self-assignment must keep the text and not free it first.
    b.assign(b);
    EXPECT_STREQ(b.c_str(), "changed");
    b.assign_chars(b.c_str() + 1);  // a text out of the string itself
    EXPECT_STREQ(b.c_str(), "hanged");
}

TEST(my_utf8_string, concat_and_append) {
    my_utf8_string a("12");
    // concat returns a new string and leaves a as "12".
    EXPECT_STREQ(a.concat_chars(" 3/8").c_str(), "12 3/8");
    EXPECT_STREQ(a.concat(my_utf8_string("mm")).c_str(), "12mm");
    EXPECT_STREQ(a.c_str(), "12");
    a.append(my_utf8_string("34")).append(my_utf8_string());
    EXPECT_STREQ(a.c_str(), "1234");
    // Appending the string to itself doubles it.
    a.append(a);
    EXPECT_STREQ(a.c_str(), "12341234");
}

TEST(my_utf8_string, attach_takes_the_buffer) {
    my_utf8_string s("old");
    // The test never frees this buffer: after attach the string holds that exact pointer and is
    // left to release it.
    char* buffer = new char[4]{'n', 'e', 'w', '\0'};
    s.attach(buffer);
    EXPECT_EQ(s.c_str(), buffer);
    s.attach(nullptr);
    EXPECT_STREQ(s.c_str(), "");
}

TEST(my_utf8_string, csv_quoting) {
    my_utf8_string s("say \"hi\"");
    s.csv_quote_if_needed(';');
    // Inner quotes are doubled and the whole text is wrapped: say "hi" becomes "say ""hi""".
    EXPECT_STREQ(s.c_str(), "\"say \"\"hi\"\"\"");
    my_utf8_string plain("plain");
    plain.csv_quote_if_needed(';');
    EXPECT_STREQ(plain.c_str(), "plain");
    plain.csv_quote();
    EXPECT_STREQ(plain.c_str(), "\"plain\"");
    my_utf8_string empty;
    empty.csv_quote();
    // An empty my_utf8_string stays empty under csv_quote, while an empty my_w_string becomes a
    // pair of quotes.
    EXPECT_STREQ(empty.c_str(), "");
}

TEST(my_w_string, constructors_and_queries) {
    my_w_string empty;
    EXPECT_TRUE(empty.is_empty());
    EXPECT_EQ(empty.length(), 0);
    // A null pointer of either character type gives an empty string.
    EXPECT_EQ(text_of(my_w_string(static_cast<const char16_t*>(nullptr))), u"");
    EXPECT_EQ(text_of(my_w_string(static_cast<const char*>(nullptr))), u"");
    EXPECT_EQ(text_of(my_w_string(u'x')), u"x");
    EXPECT_EQ(text_of(my_w_string(int32_t{-42})), u"-42");
    my_w_string s("\xC3\xA9t\xC3\xA9");  // UTF-8
    EXPECT_EQ(text_of(s), u"\u00e9t\u00e9");
    // The UTF-8 bytes decode to three char16_t units, so length is 3 and find_char returns unit
    // positions, with -1 when absent.
    EXPECT_EQ(s.length(), 3);
    EXPECT_FALSE(s.is_empty());
    EXPECT_EQ(s.find_char(u'\u00e9'), 0);
    EXPECT_EQ(s.find_char(u't'), 1);
    EXPECT_EQ(s.find_char(u'z'), -1);
}

TEST(my_w_string, comparisons_are_exact) {
    my_w_string a(u"Steel");
    EXPECT_TRUE(a.equals(my_w_string(u"Steel")));
    // Comparisons are case- and space-sensitive, and equals_utf8 decodes its argument before
    // comparing.
    EXPECT_TRUE(a.not_equals(my_w_string(u"steel")));
    EXPECT_TRUE(a.not_equals(my_w_string(u"Steel ")));
    EXPECT_TRUE(a.equals_wchars(u"Steel"));
    EXPECT_TRUE(a.equals_utf8("Steel"));
    EXPECT_TRUE(a.not_equals_utf8("Stee"));
    EXPECT_TRUE(my_w_string().equals_utf8(""));
    EXPECT_TRUE(my_w_string(u"\u00e9").equals_utf8("\xC3\xA9"));
}

TEST(my_w_string, assign_concat_append_and_utf8) {
    my_w_string a(u"12");
    my_w_string b;
    b = a;
    a.assign_wchars(u"7");
    EXPECT_EQ(text_of(b), u"12");
    b.assign(b);
    EXPECT_EQ(text_of(b), u"12");
    EXPECT_EQ(text_of(b.concat(a)), u"127");
    b.append(a).append(my_w_string());
    EXPECT_EQ(text_of(b), u"127");
    b.assign_utf8("\xE2\x82\xAC 5");
    EXPECT_EQ(text_of(b), u"\u20ac 5");
    // to_utf8 hands back a new[] array that the caller frees, here through unique_ptr<char[]>.
    std::unique_ptr<char[]> utf8(b.to_utf8());
    EXPECT_STREQ(utf8.get(), "\xE2\x82\xAC 5");
    b.assign_utf8(nullptr);
    EXPECT_TRUE(b.is_empty());
    b.assign_wchars(nullptr);
    EXPECT_TRUE(b.is_empty());
    char16_t* buffer = new char16_t[3]{u'o', u'k', 0};
    b.attach(buffer);
    EXPECT_EQ(b.c_str(), buffer);
    b.attach(nullptr);
    EXPECT_TRUE(b.is_empty());
}

// A move hands the buffer over without a copy; the text moved from reads as empty and takes every
// operation, as a record left behind by a vector or a sort may be reused.
TEST(my_w_string, moves_hand_the_buffer_over) {
    my_w_string a(u"Stahl");
    const char16_t* buffer = a.c_str();
    my_w_string b(std::move(a));
    EXPECT_EQ(b.c_str(), buffer);
    EXPECT_TRUE(a.is_empty());
    EXPECT_EQ(a.length(), 0);
    EXPECT_TRUE(a.equals(my_w_string()));
    EXPECT_EQ(a.find_char(u'S'), -1);
    EXPECT_EQ(text_of(a.concat(b)), u"Stahl");
    std::unique_ptr<char[]> utf8(a.to_utf8());
    EXPECT_STREQ(utf8.get(), "");
    // Quoting an empty moved-from text leaves it empty, while csv_quote below gives two quotes.
    a.csv_quote_if_needed(u';');
    EXPECT_TRUE(a.is_empty());
    a.append(b);
    EXPECT_EQ(text_of(a), u"Stahl");

    my_w_string c(u"Rohr");
    c = std::move(b);
    EXPECT_EQ(c.c_str(), buffer);
    my_w_string d(std::move(c));
    c.csv_quote();
    EXPECT_EQ(text_of(c), u"\"\"");
    my_w_string e(std::move(d));
    // Copy-assigning into a moved-from string must work like assigning into a fresh one.
    d = e;
    EXPECT_EQ(text_of(d), u"Stahl");
}

TEST(my_w_string, set_double_takes_decimals_from_the_first_significant_digit) {
    struct row {
        double value;
        int32_t mode;
        const char16_t* text;
    } rows[] = {
        {1.0, 2, u"1"},
        {1.5, 2, u"1.5"},
        {1.05, 2, u"1.05"},
        {22.25, 2, u"22.2"},  // one decimal, not two
        {22.05, 2, u"22.05"},
        {1.004, 2, u"1"},
        {1.005, 3, u"1.005"},
        {1.05, 1, u"1"},
        {-3.75, 1, u"-3.8"},
        {2.5, 7, u"2.5"},
        {0.0001, 0, u"0.0001"},  // other modes: "%lg"
        {1e20, 2, u"100000000000000000000"},
    };
    for (const row& r : rows) {
        // Starting from "old" shows that set_double replaces the text rather than adding to it.
        my_w_string s(u"old");
        s.set_double(r.value, r.mode);
        EXPECT_EQ(text_of(s), r.text) << r.value << " mode " << r.mode;
    }
}

TEST(my_w_string, csv_quoting) {
    my_w_string s(u"a;b");
    // Only the separator passed in triggers quoting: ',' leaves "a;b" alone and ';' wraps it. A
    // quote or a newline also triggers it.
    s.csv_quote_if_needed(u',');
    EXPECT_EQ(text_of(s), u"a;b");
    s.csv_quote_if_needed(u';');
    EXPECT_EQ(text_of(s), u"\"a;b\"");
    my_w_string q(u"5\" pipe");
    q.csv_quote_if_needed(u';');
    EXPECT_EQ(text_of(q), u"\"5\"\" pipe\"");
    my_w_string line(u"a\nb");
    line.csv_quote_if_needed(u';');
    EXPECT_EQ(text_of(line), u"\"a\nb\"");
    my_w_string empty;
    empty.csv_quote_if_needed(u';');
    EXPECT_TRUE(empty.is_empty());
    empty.csv_quote();
    EXPECT_EQ(text_of(empty), u"\"\"");
}

TEST(my_strings, numbers_use_a_point_under_a_decimal_comma_locale) {
    t_decimal_comma_locale german;
    // Unlike the numeric test, a missing locale fails here rather than skipping.
    ASSERT_TRUE(german.installed()) << "de_DE.UTF-8 is missing: run scripts/deps";
    EXPECT_STREQ(my_utf8_string(2.5).c_str(), "2.5");
    my_w_string s;
    s.set_double(22.05, 2);
    EXPECT_EQ(text_of(s), u"22.05");
}

}  // namespace
