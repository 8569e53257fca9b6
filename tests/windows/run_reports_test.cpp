// The reports of a job refused for mixing decimals with fractions or for too fine a fraction.

#include "windows/run_reports.h"

#include "foundation/fractional.h"
#include "tests/foundation/fractional_values.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class run_reports : public ::testing::Test {
protected:
    void SetUp() override { set_language("English"); }
};

// Three parts rows, two extra components demanded with them, four stock rows.
constexpr int32_t P = 3, E = 2, S = 4;

}  // namespace

TEST_F(run_reports, each_index_code_names_its_item) {
    const fractional_double eighth = mixed(1, 1, 8);
    const struct {
        int32_t code;
        const char* real_line;      // the line of the real item (value 12.5)
        const char* fraction_line;  // the line of the fractional item (value 1 1/8)
    } cases[] = {
        {-1, "Cut thickness=12.5", "Cut thickness=1 1/8"},
        {-2, "Maximal cut length=12.5", "Maximal cut length=1 1/8"},
        {-3, "Minimal break size=12.5", "Minimal break size=1 1/8"},
        {-4, "Minimal useful size=12.5", "Minimal useful size=1 1/8"},
        {-5, "Tolerance for height=12.5", "Tolerance for height=1 1/8"},
        {-6, "Tolerance for edge bands=12.5", "Tolerance for edge bands=1 1/8"},
        {-11, "Cut thickness=12.5", "Cut thickness=1 1/8"},
        {-12, "Minimal useful size=12.5", "Minimal useful size=1 1/8"},
        {-13, "The range for waste=12.5", "The range for waste=1 1/8"},
        {-14, "The range for waste=12.5", "The range for waste=1 1/8"},
        {-35, "An optimization parameter is a real number.=12.5",
         "An optimization parameter is a fractional number.=1 1/8"},
        {-7, nullptr, nullptr},
        {-100, nullptr, nullptr},
        {0, "PIECES; Row=1; Value=12.5", "PIECES; Row=1; Value=1 1/8"},
        {P - 1, "PIECES; Row=3; Value=12.5", "PIECES; Row=3; Value=1 1/8"},
        // A quantity of the extra components is always written as a plain number.
        {P, "Extra components attached to parts [Quantity]=12.5", "Extra components attached to parts [Quantity]=1.125"},
        {P + E - 1, "Extra components attached to parts [Quantity]=12.5",
         "Extra components attached to parts [Quantity]=1.125"},
        {P + E, "STOCK; Row=1; Value=12.5", "STOCK; Row=1; Value=1 1/8"},
        {P + E + S - 1, "STOCK; Row=4; Value=12.5", "STOCK; Row=4; Value=1 1/8"},
        {P + E + S, "Extra Components; Row=1; Value=12.5", "Extra Components; Row=1; Value=1 1/8"},
        {P + E + S + 6, "Extra Components; Row=7; Value=12.5", "Extra Components; Row=7; Value=1 1/8"},
    };
    const std::string mix = "You cannot mix fractional values with real values!";
    const std::string round = "The fractional values must be rounded to: 1/32";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The item as the real one, then as the fractional one, the other item naming nothing.
        std::string expected = mix + (c.real_line ? std::string("\n") + c.real_line : "");
        EXPECT_EQ(format_mixed_numbers_report(c.code, 12.5, -7, eighth, P, S, E).c_str(), expected);
        expected = mix + (c.fraction_line ? std::string("\n") + c.fraction_line : "");
        EXPECT_EQ(format_mixed_numbers_report(-7, 12.5, c.code, eighth, P, S, E).c_str(), expected);
        // The rounding report names its item as the fractional item of the other.
        expected = round + (c.fraction_line ? std::string("\n") + c.fraction_line : "");
        EXPECT_EQ(format_rounding_report(c.code, eighth, P, S, E, 5).c_str(), expected);
    }
}

TEST_F(run_reports, whole_reports_have_no_line_break_at_the_end) {
    // A part in row 3 with the real length 12.5, a cut thickness of one and one eighth.
    EXPECT_STREQ(format_mixed_numbers_report(2, 12.5, -11, mixed(1, 1, 8), 5, 1, 0).c_str(),
                 "You cannot mix fractional values with real values!\n"
                 "PIECES; Row=3; Value=12.5\n"
                 "Cut thickness=1 1/8");
    // A part in row 2 of ten and one third, rounding to sixteenths.
    EXPECT_STREQ(format_rounding_report(1, mixed(10, 1, 3), 2, 1, 0, 3 + 1).c_str(),
                 "The fractional values must be rounded to: 1/16\n"
                 "PIECES; Row=2; Value=10 1/3");
    // Nothing named at all: the first line alone.
    EXPECT_STREQ(format_rounding_report(-100, mixed(1, 1, 4), 1, 1, 0, 2).c_str(),
                 "The fractional values must be rounded to: 1/4");
}

TEST_F(run_reports, numbers_take_the_users_separator_and_the_short_real_form) {
    const struct {
        double real;
        fractional_double fraction;
        char16_t separator;
        const char* expected;
    } cases[] = {
        {12.5, mixed(1, 1, 8), u',', "PIECES; Row=1; Value=12,5\nSTOCK; Row=1; Value=1 1/8"},
        {12.5, mixed(2.5, 1, 4), u',', "PIECES; Row=1; Value=12,5\nSTOCK; Row=1; Value=2,5 1/4"},
        {1234567.5, mixed(0, 3, 8), u'.', "PIECES; Row=1; Value=1.23457e+06\nSTOCK; Row=1; Value=0 3/8"},
        {0.1, mixed(7, 1, 2), u'.', "PIECES; Row=1; Value=0.1\nSTOCK; Row=1; Value=7 1/2"},
        {-0.0, mixed(7, 1, 2), u'\u066B', "PIECES; Row=1; Value=0\nSTOCK; Row=1; Value=7 1/2"},
        {2.25, mixed(7, 1, 2), u'\u066B', "PIECES; Row=1; Value=2\u066B25\nSTOCK; Row=1; Value=7 1/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string text = format_mixed_numbers_report(0, c.real, 1, c.fraction, 1, 1, 0, c.separator).c_str();
        EXPECT_EQ(text, std::string("You cannot mix fractional values with real values!\n") + c.expected);
    }
    // A fractional quantity of extra components as a real in the user's form.
    EXPECT_STREQ(format_rounding_report(1, mixed(1, 1, 8), 1, 0, 1, 2, u',').c_str(),
                 "The fractional values must be rounded to: 1/4\n"
                 "Extra components attached to parts [Quantity]=1,125");
}

TEST_F(run_reports, rounding_power_outside_the_64_bit_range_is_held) {
    const struct {
        int32_t power;
        const char* denominator;
    } cases[] = {{1, "2"}, {6, "64"}, {0, "1"}, {63, "9223372036854775808"}, {64, "9223372036854775808"},
                 {-3, "1"}};
    for (const auto& c : cases) {
        const std::string text = format_rounding_report(-100, mixed(0, 1, 3), 0, 0, 0, c.power).c_str();
        EXPECT_EQ(text, std::string("The fractional values must be rounded to: 1/") + c.denominator) << c.power;
    }
}

TEST_F(run_reports, texts_follow_the_language) {
    set_language("Deutsch");
    const std::string german = format_mixed_numbers_report(0, 12.5, 1, mixed(1, 1, 8), 1, 1, 0, u',').c_str();
    set_language("English");
    const std::string english = format_mixed_numbers_report(0, 12.5, 1, mixed(1, 1, 8), 1, 1, 0, u',').c_str();
    EXPECT_NE(german, english);
    EXPECT_NE(german.find("12,5"), std::string::npos);
    EXPECT_EQ(german.find("PIECES"), std::string::npos);
}
