#include "foundation/utf_conversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string to_utf8(const char16_t* text) {
    std::unique_ptr<char[]> out(wide_to_utf8(text));
    return out.get();
}

std::u16string to_wide(const char* text) {
    std::unique_ptr<char16_t[]> out(utf8_to_wide(text));
    return out.get();
}

TEST(utf_conversion, round_trips_every_plane) {
    // ASCII, two-byte, three-byte and a character outside the basic plane (a surrogate pair).
    const char* utf8 = "L = 12 3/8\xE2\x80\xB3 \xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
    const std::u16string wide = u"L = 12 3/8\u2033 \u00e9t\u00e9 \u20ac \U0001F600";
    EXPECT_EQ(to_wide(utf8), wide);
    EXPECT_EQ(to_utf8(wide.c_str()), utf8);
}

TEST(utf_conversion, null_gives_null_and_empty_gives_a_new_empty_text) {
    EXPECT_EQ(wide_to_utf8(nullptr), nullptr);
    EXPECT_EQ(utf8_to_wide(nullptr), nullptr);
    EXPECT_EQ(to_utf8(u""), "");
    EXPECT_EQ(to_wide(""), u"");
    EXPECT_EQ(wide_length(nullptr), 0u);
}

TEST(utf_conversion, an_unpaired_surrogate_is_replaced_and_the_text_kept) {
    struct row {
        std::u16string wide;
        std::string utf8;
    } rows[] = {
        {std::u16string(u"ab") + char16_t(0xD800), "ab\xEF\xBF\xBD"},  // high at the end
        {std::u16string(u"a") + char16_t(0xD83D) + u"b",
         "a\xEF\xBF\xBD"
         "b"},  // high before a non-low
        {std::u16string(u"a") + char16_t(0xDE00) + u"b",
         "a\xEF\xBF\xBD"
         "b"},  // low alone
        {std::u16string(1, char16_t(0xDE00)) + char16_t(0xD83D),
         "\xEF\xBF\xBD\xEF\xBF\xBD"},  // reversed pair
    };
    for (const row& r : rows)
        EXPECT_EQ(to_utf8(r.wide.c_str()), r.utf8);
}

TEST(utf_conversion, each_malformed_utf8_sequence_becomes_one_replacement) {
    const std::u16string bad(1, char16_t(0xFFFD));
    struct row {
        const char* utf8;
        std::u16string wide;
    } rows[] = {
        {"a\x80z", u"a" + bad + u"z"},                // stray continuation byte
        {"a\xC3", u"a" + bad},                        // cut at the end
        {"\xE2\x82z", bad + u"z"},                    // cut before the last byte
        {"\xC0\xAF", bad + bad},                      // overlong form
        {"\xED\xA0\x80", bad + bad + bad},            // an encoded surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // above U+10FFFF
        {"\xFF\xC3\xA9", bad + u"\u00e9"},            // the good character after survives
    };
    for (const row& r : rows)
        EXPECT_EQ(to_wide(r.utf8), r.wide) << r.utf8;
}

}  // namespace
