#include "platform/text_bridge.h"

#include "foundation/fractional.h"
#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"

#include <QLocale>

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

// The user's locale for the length of a test; the suite runs under "C".
class text_bridge : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    static void german() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    static void english() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

fractional_double mixed(double whole, int64_t numerator, int64_t denominator) {
    fractional_double v;
    v.whole = whole;
    v.numerator = numerator;
    v.denominator = denominator;
    return v;
}

TEST_F(text_bridge, texts_cross_both_ways_unchanged) {
    // Umlauts, a euro sign, a character outside the 16-bit plane (a surrogate pair), Cyrillic.
    const char* utf8 = "Größe € 😀 Пила";
    const QString q = QString::fromUtf8(utf8);

    EXPECT_EQ(utf8_to_qstring(utf8), q);
    EXPECT_EQ(to_qstring(my_utf8_string(utf8)), q);
    EXPECT_EQ(to_qstring(my_w_string(utf8)), q);
    EXPECT_STREQ(to_utf8_string(q).c_str(), utf8);
    EXPECT_TRUE(to_w_string(q).equals_utf8(utf8));
    EXPECT_EQ(to_w_string(q).length(), q.size()) << "UTF-16 code units, the pair as two";

    EXPECT_TRUE(utf8_to_qstring(nullptr).isEmpty());
    EXPECT_TRUE(to_qstring(static_cast<const char16_t*>(nullptr)).isEmpty());
    EXPECT_TRUE(to_w_string(QString()).is_empty());
    EXPECT_STREQ(to_utf8_string(QString()).c_str(), "");
}

// A label may begin with U+FEFF (pasted from a file); it is a character of the text, not a
// byte-order mark to drop, and U+FFFE does not turn the text's bytes round (it enters the model
// as U+FFFD, which XML can hold).
TEST_F(text_bridge, a_leading_byte_order_mark_is_part_of_the_text) {
    const struct {
        const char* utf8;
        const char* entered;  // as the model keeps it
    } cases[] = {
        {"\uFEFFDoor", "\uFEFFDoor"},
        {"\uFEFF\uFEFFx", "\uFEFF\uFEFFx"},
        {"\uFEFF", "\uFEFF"},
        {"\uFFFEab", "\uFFFDab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const my_w_string wide(c.utf8);
        const QString q = utf8_to_qstring(c.utf8);
        EXPECT_EQ(q.size(), wide.length());
        EXPECT_EQ(to_qstring(wide), q);
        EXPECT_EQ(to_qstring(my_utf8_string(c.utf8)), q);
        EXPECT_STREQ(to_utf8_string(q).c_str(), c.entered);
        EXPECT_TRUE(to_w_string(q).equals(my_w_string(c.entered)));
    }
    EXPECT_EQ(utf8_to_qstring("\uFEFFDoor"), QChar(0xFEFF) + QString("Door"));
    EXPECT_EQ(utf8_to_qstring("\uFFFEab"), QChar(0xFFFE) + QString("ab"));
}

// The program's files are XML: what XML cannot hold becomes U+FFFD as a text comes in from
// outside, and as any text enters the model (where every window's fields go); what it can hold,
// controls such as DEL among them, stays.
TEST_F(text_bridge, characters_xml_cannot_hold_become_the_replacement_character) {
    const QChar high(char16_t{0xD83D});
    const QChar low(char16_t{0xDE00});
    const QChar fffd(QChar::ReplacementCharacter);
    const struct {
        const char* what;
        QString text;
        QString safe;
    } cases[] = {
        {"plain text", "Stahl 12", "Stahl 12"},
        {"tab, line feed and carriage return", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"a zero", QString("a") + QChar(0) + "b", QString("a") + fffd + "b"},
        {"the other controls", QString(QChar(1)) + QChar(0x1F) + QChar(0x0B), QString(3, fffd)},
        {"DEL and C1 controls stay", QString(QChar(0x7F)) + QChar(0x85), QString(QChar(0x7F)) + QChar(0x85)},
        {"U+FFFE and U+FFFF", QString(QChar(0xFFFE)) + "x" + QChar(0xFFFF), QString(fffd) + "x" + fffd},
        {"U+FFFD and U+FEFF stay", QString(fffd) + QChar(0xFEFF), QString(fffd) + QChar(0xFEFF)},
        {"a pair stays", QString("<") + high + low + ">", QString("<") + high + low + ">"},
        {"a high half at the end", QString("x") + high, QString("x") + fffd},
        {"a high half before a letter", QString(high) + "x", QString(fffd) + "x"},
        {"a low half alone", QString(low) + "x", QString(fffd) + "x"},
        {"a pair the wrong way round", QString(low) + high, QString(fffd) + fffd},
        {"two high halves, then a low one", QString(high) + high + low, QString(fffd) + high + low},
        {"a pair, then a low half", QString(high) + low + low, QString(high) + low + fffd},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(xml_safe_text(c.text), c.safe);
        EXPECT_EQ(to_qstring(to_w_string(c.text)), c.safe);
        EXPECT_EQ(to_qstring(to_utf8_string(c.text)), c.safe);
    }
}

// What the user types, read as a number and as a length, in both kinds of locale.
TEST_F(text_bridge, typed_numbers_take_the_users_separator_only) {
    struct expect {
        bool ok;
        double value;  // the number, or the length's value (what a failed text leaves)
    };
    const struct {
        const char* text;
        expect german, english;
    } cases[] = {
        {"1250,5", {true, 1250.5}, {false, 1250}},
        {"1250.5", {false, 1250}, {true, 1250.5}},
        {"12,5", {true, 12.5}, {false, 12}},
        {"12.5", {false, 12}, {true, 12.5}},
        {"1.250,5", {false, 1}, {false, 1.25}},  // group separators are not numbers
        {"1,250.5", {false, 1.25}, {false, 1}},
        {"1.500", {false, 1}, {true, 1.5}},
        {"1,500", {true, 1.5}, {false, 1}},
        {"1 500", {false, 1}, {false, 1}},
        {" \t12\r\n", {true, 12}, {true, 12}},
        {"-0", {true, 0}, {true, 0}},
        {"+7", {true, 7}, {true, 7}},
        {"1e3", {true, 1000}, {true, 1000}},
        {"abc", {false, 0}, {false, 0}},
        {"12abc", {false, 12}, {false, 12}},
        {"inf", {false, 0}, {false, 0}},
        {"-inf", {false, 0}, {false, 0}},
        {"nan", {false, 0}, {false, 0}},
        {"1e999", {false, 0}, {false, 0}},
        {"0x10", {false, 0}, {false, 0}},
        {"12\u00a05", {false, 12}, {false, 12}},  // a no-break space is not a separator
    };
    for (const auto& c : cases) {
        for (const bool in_german : {true, false}) {
            in_german ? german() : english();
            const expect& e = in_german ? c.german : c.english;
            const QString text = QString::fromUtf8(c.text);
            const std::string where = std::string(c.text) + (in_german ? " (de_DE)" : " (en_US)");

            double number = -99;
            EXPECT_EQ(text_to_number(text, number), e.ok) << where;
            EXPECT_EQ(number, e.ok ? e.value : -99) << where << ": a failed number changes nothing";

            fractional_double length = mixed(5, 1, 2);
            EXPECT_EQ(text_to_fractional(text, length), e.ok) << where;
            EXPECT_EQ(length.to_double(), e.value) << where;
            EXPECT_TRUE(std::isfinite(length.whole)) << where;
        }
    }
}

// Where the locale writes its own digits, they are read too; the numbers written stay in ASCII
// digits, with the locale's separator.
TEST_F(text_bridge, digits_of_the_users_script_are_read) {
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    double d = 0;
    EXPECT_TRUE(text_to_number(QString::fromUtf8("١٢٫٥"), d));
    EXPECT_EQ(d, 12.5);
    EXPECT_TRUE(text_to_number(QString::fromUtf8("12٫5"), d));
    EXPECT_FALSE(text_to_number("12.5", d));
    fractional_double v;
    EXPECT_TRUE(text_to_fractional(QString::fromUtf8("١٢ ٣/٨"), v));
    EXPECT_EQ(v.to_double(), 12.375);
    EXPECT_EQ(number_to_text(12.5), QString::fromUtf8("12٫5"));
    EXPECT_TRUE(text_to_number(number_to_text(-0.25), d));
    EXPECT_EQ(d, -0.25);
}

// Fractions are kept as written (6/4 stays 6/4); a text that fails keeps what could be read.
TEST_F(text_bridge, fractions_and_empty_texts) {
    const struct {
        const char* text;
        bool ok;
        fractional_double value;
    } cases[] = {
        {"12 3/8", true, mixed(12, 3, 8)},  {" 12 3/8 ", true, mixed(12, 3, 8)},
        {"3/8", true, mixed(0, 3, 8)},      {"6/4", true, mixed(0, 6, 4)},
        {"-1/2", true, mixed(0, -1, 2)},    {"2,5 1/4", true, mixed(2.5, 1, 4)},
        {"12 3/0", false, mixed(12, 0, 1)}, {"/4", false, mixed(0, 0, 4)},
        {"1 2 3/4", false, mixed(1, 2, 4)},
    };
    german();
    for (const auto& c : cases) {
        fractional_double v;
        EXPECT_EQ(text_to_fractional(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v.whole, c.value.whole) << c.text;
        EXPECT_EQ(v.numerator, c.value.numerator) << c.text;
        EXPECT_EQ(v.denominator, c.value.denominator) << c.text;
    }

    // An empty or blank text is no length and leaves the value alone; no number either.
    for (const char* blank : {"", "   ", "\t\x01", "\r\n"}) {
        fractional_double v = mixed(7, 1, 2);
        EXPECT_FALSE(text_to_fractional(blank, v)) << "\"" << blank << "\"";
        EXPECT_EQ(v.to_double(), 7.5);
        double d = 3;
        EXPECT_FALSE(text_to_number(blank, d));
        EXPECT_EQ(d, 3);
    }
    // A number has no fraction.
    double d = 3;
    EXPECT_FALSE(text_to_number("12 3/8", d));
    EXPECT_FALSE(text_to_number("3/8", d));
    EXPECT_EQ(d, 3);
}

TEST_F(text_bridge, numbers_are_written_in_the_users_form) {
    const struct {
        double value;
        const char *german, *english;
    } cases[] = {
        {12.5, "12,5", "12.5"},
        {1500, "1500", "1500"},
        {1234567.25, "1234567,25", "1234567.25"},
        {1.0 / 3.0, "0,333333333333333", "0.333333333333333"},
        {0.1 + 0.2, "0,3", "0.3"},
        {-0.0, "0", "0"},
        {-2.75, "-2,75", "-2.75"},
        {1e20, "1e+20", "1e+20"},
        {1.5e-7, "1,5e-07", "1.5e-07"},
    };
    for (const auto& c : cases) {
        german();
        EXPECT_EQ(number_to_text(c.value), c.german) << c.value;
        english();
        EXPECT_EQ(number_to_text(c.value), c.english) << c.value;
    }

    const struct {
        double value;
        int decimals;
        const char* german;
    } fixed[] = {{2.5, 2, "2,50"},   {1500, 0, "1500"},  {2.125, 1, "2,1"},
                 {-0.0, 3, "0,000"}, {1e16, 2, "1e+16"}, {0.5, 99, "0,500000000000000"}};
    german();
    for (const auto& c : fixed)
        EXPECT_EQ(number_to_text_fixed(c.value, c.decimals), c.german) << c.value << " " << c.decimals;
}

TEST_F(text_bridge, lengths_are_written_as_the_grids_show_them) {
    const struct {
        fractional_double value;
        const char* german;
        const char* fixed2;  // with two decimals
    } cases[] = {
        {mixed(0, 0, 1), "0", "0"},
        {mixed(0, 3, 8), "3/8", "3/8"},
        {mixed(2, 3, 8), "2 3/8", "2 3/8"},
        {mixed(1500, 0, 1), "1500", "1500"},
        {mixed(12.5, 0, 1), "12,5", "12,50"},
        {mixed(12.5, 1, 4), "12,5 1/4", "12,50"},  // the fixed form ends with the decimals
        {mixed(-2, 3, 4), "-2 3/4", "-2 3/4"},
        {mixed(-0.0, 0, 1), "0", "0"},
        {mixed(12.00000001, 0, 1), "12", "12"},
        {mixed(1e20, 1, 2), "1e+20 1/2", "1e+20 1/2"},  // beyond 64 bits: never an overflowed integer
        {mixed(-1e20, 0, 1), "-1e+20", "-1e+20"},
        {mixed(std::numeric_limits<double>::infinity(), 0, 1), "inf", "inf"},
    };
    german();
    for (const auto& c : cases) {
        EXPECT_EQ(fractional_to_text(c.value), c.german) << c.value.whole;
        EXPECT_EQ(fractional_to_text_fixed(c.value, 2), c.fixed2) << c.value.whole;
    }
}

TEST_F(text_bridge, what_is_written_reads_back) {
    const fractional_double lengths[] = {
        mixed(12, 3, 8),  mixed(0, 3, 8),  mixed(2.5, 1, 4),  mixed(1500, 0, 1),
        mixed(0.1, 0, 1), mixed(-2, 3, 4), mixed(1e20, 1, 2), mixed(123456789012.345, 0, 1)};
    for (const bool in_german : {true, false}) {
        in_german ? german() : english();
        for (const fractional_double& v : lengths) {
            fractional_double back;
            const QString text = fractional_to_text(v);
            ASSERT_TRUE(text_to_fractional(text, back)) << text.toStdString();
            EXPECT_EQ(back.whole, v.whole) << text.toStdString();
            EXPECT_EQ(back.numerator, v.numerator) << text.toStdString();
            EXPECT_EQ(back.denominator, v.denominator) << text.toStdString();

            double d = 0;
            ASSERT_TRUE(text_to_number(number_to_text(v.whole), d)) << v.whole;
            EXPECT_EQ(d, v.whole);
        }
    }
}

}  // namespace
