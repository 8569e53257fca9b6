/*
 * Table-driven tests of parse_version_text and is_newer_version. Parsing takes the first four
 * dot-separated signed 32-bit numbers of a NUL-terminated text and tolerates trailing text, blanks
 * before a number and empty pieces. Comparison is done field by field from the left against
 * 11.14.4.0.
 */
#include "app/version_number.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct t_parse_case {
    std::string text;  // may hold a NUL
    bool accepted;
    std::array<int32_t, 4> numbers;
};

TEST(version_number, parse_version_text) {
    // An empty piece ("11..14") is skipped, but a blank or sign-only piece ("11. .4", "11.-.4")
    // refuses the whole text. So does any number outside the int32 range, including 2147483648 and
    // -2147483649, while leading zeros of any length are accepted.
    const t_parse_case cases[] = {
        {"11.14.4.0", true, {11, 14, 4, 0}},
        {"11.14.4", false, {}},
        {"11.14.4.0.7", true, {11, 14, 4, 0}},
        {"11.14.5.0\r\n", true, {11, 14, 5, 0}},
        {"11.14.4.0abc", true, {11, 14, 4, 0}},
        {"11.14.4.", false, {}},
        {" 11. 14.4.0", true, {11, 14, 4, 0}},
        {"11..14.4.0", true, {11, 14, 4, 0}},  // an empty piece is passed over
        {"-1.0.0.0", true, {-1, 0, 0, 0}},
        {"+7.\t08.-0.2147483647", true, {7, 8, 0, 2147483647}},
        {"-2147483648.0.0.0", true, {-2147483648, 0, 0, 0}},
        {"11.x.4.0", false, {}},
        {"11.14.4.x", false, {}},
        {"11. .4.0", false, {}},
        {"11.-.4.0", false, {}},
        {std::string("11.14\0.4.0", 10), false, {}},  // the text ends at the NUL
        {"", false, {}},
        {"....", false, {}},
        {"12", false, {}},
        // Numbers beyond 32 bits are refused, not wrapped round.
        {"99999999999.0.0.0", false, {}},
        {"11.14.4.2147483648", false, {}},
        {"-2147483649.0.0.0", false, {}},
        {"11.14.000000000000000000004.0", true, {11, 14, 4, 0}},
    };
    for (const t_parse_case& c : cases) {
        // Filled with -99 so that a parse writing fewer than four fields shows up. Fields are
        // compared only when both sides accept, so what the outputs hold after a refusal is left
        // open.
        std::array<int32_t, 4> n{-99, -99, -99, -99};
        // Passed through c_str(), so an embedded NUL ends the text the function sees.
        const bool accepted = parse_version_text(c.text.c_str(), n[0], n[1], n[2], n[3]);
        EXPECT_EQ(accepted, c.accepted) << '"' << c.text << '"';
        if (accepted && c.accepted) {
            EXPECT_EQ(n, c.numbers) << '"' << c.text << '"';
        }
    }
    int32_t a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(parse_version_text(nullptr, a, b, c, d));
}

TEST(version_number, is_newer_version_compares_from_the_left) {
    struct t_case {
        std::array<int32_t, 4> candidate;
        bool newer;
    };
    const t_case cases[] = {
        {{11, 14, 4, 1}, true},    {{12, 0, 0, 0}, true},     {{11, 15, 0, 0}, true},
        {{11, 14, 4, 0}, false},   {{11, 13, 99, 99}, false}, {{10, 99, 99, 99}, false},
        {{11, 14, 3, 100}, false}, {{-1, 99, 99, 99}, false},
    };
    for (const t_case& c : cases) {
        const auto& [a, b, cc, d] = c.candidate;
        EXPECT_EQ(is_newer_version(a, b, cc, d, 11, 14, 4, 0), c.newer)
            << a << '.' << b << '.' << cc << '.' << d;
    }
}

}  // namespace
