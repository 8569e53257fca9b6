/*
 * Tests the strict number parsers and the writers for XML text. parse_xml_double and
 * parse_xml_int32 accept only a whole field in C notation, blanks around it allowed, and leave the
 * target unchanged when they refuse; an empty or blank field reads as 0. The writers give the
 * shortest text that reads back to the very same value.
 */
#include "foundation/xml_numbers.h"

#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

namespace {

// "1e-400" underflows and is taken as 0, while "1e999" overflows and is refused, as are nan, inf,
// a decimal comma and any trailing text.
TEST(xml_numbers, doubles_accept_c_notation_only) {
    struct row {
        const char* text;
        bool ok;
        double value;
    } rows[] = {
        {"1.5", true, 1.5},   {" -2e-05\n", true, -2e-05}, {"", true, 0},       {"  ", true, 0},
        {"+3", true, 3},      {".5", true, 0.5},           {"1e-400", true, 0}, {"1,5", false, 0},
        {"1.5 mm", false, 0}, {"abc", false, 0},           {"nan", false, 0},   {"inf", false, 0},
        {"1e999", false, 0},  {"1 2", false, 0},
    };
    for (const row& r : rows) {
        // 42 marks an untouched target: a refused text must leave v as it was.
        double v = 42;
        EXPECT_EQ(parse_xml_double(r.text, v), r.ok) << '"' << r.text << '"';
        EXPECT_EQ(v, r.ok ? r.value : 42) << '"' << r.text << '"';
    }
}

// One past INT32_MAX is refused rather than wrapped, and so are a fraction, a second sign, hex and
// two numbers.
TEST(xml_numbers, integers_fit_32_bits) {
    struct row {
        const char* text;
        bool ok;
        int32_t value;
    } rows[] = {
        {"7", true, 7},
        {" -12 ", true, -12},
        {"", true, 0},
        {"+5", true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999", false, 0},
        {"1.0", false, 0},
        {"+-1", false, 0},
        {"0x10", false, 0},
        {"4 5", false, 0},
    };
    for (const row& r : rows) {
        int32_t v = 42;
        EXPECT_EQ(parse_xml_int32(r.text, v), r.ok) << '"' << r.text << '"';
        EXPECT_EQ(v, r.ok ? r.value : 42) << '"' << r.text << '"';
    }
}

TEST(xml_numbers, writers_keep_every_digit_with_the_shortest_text) {
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("n");
    xml_append_double(node, "a", 1234.5678);
    xml_append_double(node, "b", 0.00001);
    xml_append_double(node, "c", -1.79769e307);
    // INT32_MIN is spelled as -2147483647 - 1 because 2147483648 alone does not fit an int.
    xml_append_int(node, "d", -2147483647 - 1);
    xml_append_double(node, "e", 123456.78);
    xml_append_double(node, "f", 0.1);
    xml_append_double(node, "g", 3.0);
    EXPECT_STREQ(node.child("a").text().get(), "1234.5678");
    EXPECT_STREQ(node.child("b").text().get(), "1e-05");
    EXPECT_STREQ(node.child("c").text().get(), "-1.79769e+307");
    EXPECT_STREQ(node.child("e").text().get(), "123456.78");
    EXPECT_STREQ(node.child("f").text().get(), "0.1");
    EXPECT_STREQ(node.child("g").text().get(), "3");
    // Values with no short exact decimal, down to the smallest subnormal 5e-324, must parse back
    // from shortest_double_text to the identical double; 32 bytes is the buffer given.
    for (double v : {1.0 / 3.0, -2.0 / 7.0, 1e300, 5e-324, 6000.000001}) {
        char buffer[32];
        double back = 0;
        ASSERT_TRUE(parse_xml_double(shortest_double_text(v, buffer, sizeof buffer), back));
        EXPECT_EQ(back, v) << buffer;
    }
    EXPECT_STREQ(node.child("d").text().get(), "-2147483648");
}

}  // namespace
