// Lengths in the grids under the names the windows use, the numeric order of cells and fonts.

#include "platform/fraction_texts.h"
#include "platform/font_record.h"

#include "foundation/fractional.h"
#include "settings/cad_font.h"
#include "tests/support/qt_printers.h"

#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Each test sets its locale through the default QLocale; TearDown restores the system locale so
// that no case carries its locale into the next test.
class fraction_texts : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    static void german() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    static void english() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

fractional_double mixed(double whole, int64_t numerator = 0, int64_t denominator = 1) {
    fractional_double v;
    v.whole = whole;
    v.numerator = numerator;
    v.denominator = denominator;
    return v;
}

}  // namespace

// The whole part uses the locale's decimal separator, and the fraction follows after one space. A
// zero numerator drops the fraction, a zero whole with a fraction shows the fraction alone, and
// 1e20, too big for 64 bits, comes out in general notation.
TEST_F(fraction_texts, lengths_are_written_as_mixed_numbers_in_the_users_separator) {
    const struct {
        fractional_double value;
        const char* english;
        const char* german;
    } cases[] = {
        {mixed(0), "0", "0"},
        {mixed(0, 3, 8), "3/8", "3/8"},
        {mixed(2, 3, 8), "2 3/8", "2 3/8"},
        {mixed(1500), "1500", "1500"},
        {mixed(12.5), "12.5", "12,5"},
        {mixed(12.5, 1, 4), "12.5 1/4", "12,5 1/4"},
        {mixed(-3), "-3", "-3"},
        {mixed(1e20), "1e+20", "1e+20"},  // beyond 64 bits: the general form, no overflow
        {mixed(1e20, 1, 2), "1e+20 1/2", "1e+20 1/2"},
    };
    for (const auto& c : cases) {
        english();
        EXPECT_EQ(fraction_to_text(c.value), c.english);
        german();
        EXPECT_EQ(fraction_to_text(c.value), c.german);
    }
    // The fixed form pads or rounds the whole to the given decimals (0.126 to two gives 0,13 in
    // German) and leaves a value with a fraction as its mixed text.
    english();
    EXPECT_EQ(fraction_to_text_fixed(mixed(12.5), 3), "12.500");
    EXPECT_EQ(fraction_to_text_fixed(mixed(2, 3, 8), 2), "2 3/8");
    german();
    EXPECT_EQ(fraction_to_text_fixed(mixed(0.126), 2), "0,13");
}

// Blanks around the text, \r\n included, are trimmed. Blank text fails and leaves the value at 7;
// other bad text fails after writing what was read, so "2.5mm" leaves 2.5 and "abc" leaves 0.
TEST_F(fraction_texts, typed_lengths_read_trimmed_and_blank_ones_are_refused) {
    english();
    const struct {
        const char* text;
        bool ok;
        double value;  // what the value holds afterwards (7 is the value before)
    } cases[] = {
        {"", false, 7},      {"  \t", false, 7},        {" 12 3/8 ", true, 12.375}, {"3/8", true, 0.375},
        {"12.5", true, 12.5}, {"1500\r\n", true, 1500}, {"2.5mm", false, 2.5},     {"abc", false, 0},
    };
    for (const auto& c : cases) {
        fractional_double v = mixed(7);
        EXPECT_EQ(text_to_fraction(c.text, v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v.to_double(), c.value) << c.text;

        // The flag starts opposite to the expected answer, so a missed write shows. The checked
        // reader flags only non-blank bad text and reads blank as 0, and the plain reader must
        // give the same value.
        bool error = !c.ok;  // the opposite of what it should say, so a flag left alone shows
        const fractional_double f = fraction_from_text_checked(c.text, error);
        const bool blank = QString(c.text).trimmed().isEmpty();
        EXPECT_EQ(error, !c.ok && !blank) << c.text;
        EXPECT_DOUBLE_EQ(f.to_double(), blank ? 0.0 : c.value) << c.text;
        EXPECT_DOUBLE_EQ(fraction_from_text(c.text).to_double(), f.to_double()) << c.text;
    }
    // In a comma locale the comma is the separator and a point ends the number.
    german();
    fractional_double v;
    EXPECT_TRUE(text_to_fraction("12,5", v));
    EXPECT_DOUBLE_EQ(v.to_double(), 12.5);
    // In German, "12.5" reads as 12 followed by stray text: it fails, and 12 is left in the value.
    EXPECT_FALSE(text_to_fraction("12.5", v));
    EXPECT_DOUBLE_EQ(v.to_double(), 12);
}

// Blank text fails and leaves all three parts at 9; "1/0" is taken as read, denominator 0
// included, and a decimal point is refused.
TEST_F(fraction_texts, whole_number_mixed_texts_read_trimmed_and_refuse_decimals) {
    const struct {
        const char* text;
        bool ok;
        int64_t whole, numerator, denominator;
    } cases[] = {
        {" 12 3/8 ", true, 12, 3, 8}, {"5", true, 5, 0, 1}, {"", false, 9, 9, 9},
        {" \t", false, 9, 9, 9},      {"1/0", true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        fractional_long v{9, 9, 9};
        EXPECT_EQ(text_to_fraction_long(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v.whole, c.whole) << c.text;
        EXPECT_EQ(v.numerator, c.numerator) << c.text;
        EXPECT_EQ(v.denominator, c.denominator) << c.text;
    }
    fractional_long v;
    EXPECT_FALSE(text_to_fraction_long("2.5", v));
}

// Results are -1, 0 or 1. Empty cells sort before numbers and equal each other, blank ones too.
// Values within 0.00001 are equal, so 0.5 and 0.50001 tie and 0.50002 is greater. Texts compare by
// value, so "100" follows "20".
TEST_F(fraction_texts, numeric_cells_sort_empty_first_and_equal_within_a_hundred_thousandth) {
    english();
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"", "0", -1},         {"0", "", 1},           {"", " ", 0},           {"1/2", "0.5", 0},
        {"0.5", "0.50001", 0}, {"0.5", "0.50002", -1}, {"2 3/8", "2.375", 0}, {"100", "20", 1},
        {"abc", "0", 0},       {"-1", "0", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compare_numeric_cells(c.a, c.b), c.order) << c.a << " : " << c.b;
    german();
    EXPECT_EQ(compare_numeric_cells("0,5", "1/2"), 0);
}

// font_to_record copies family, point size, bold and italic, and stores the primary screen's
// logical dots per inch, rounded.
TEST(font_record, fonts_and_records_carry_name_points_bold_and_italic) {
    QFont font("DejaVu Serif", 14);
    font.setBold(true);
    t_cad_font record;
    record.pixels_per_inch = 0;
    font_to_record(record, font);
    EXPECT_TRUE(record.name.equals_utf8("DejaVu Serif"));
    EXPECT_EQ(record.size, 14);
    EXPECT_TRUE(record.bold);
    EXPECT_FALSE(record.italic);
    EXPECT_EQ(record.pixels_per_inch, qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));

    // A font sized in pixels gives its size in points at the screen's pixels per inch.
    QFont pixels("DejaVu Sans");
    // At 72 points to the inch, 12 points are a sixth of the pixels per inch: at 96 that is 16
    // pixels, which must read back as 12 points.
    pixels.setPixelSize(record.pixels_per_inch / 6);  // 12 points
    font_to_record(record, pixels);
    EXPECT_EQ(record.size, 12);

    record.name = "DejaVu Sans Mono";
    record.size = 9;
    record.bold = false;
    record.italic = true;
    QFont target("DejaVu Serif", 20);
    target.setBold(true);
    target.setUnderline(true);
    target.setStrikeOut(true);
    // record_to_font sets family, size, bold and italic from the record, and it clears the
    // underline and strike-out set on the target.
    record_to_font(target, record);
    EXPECT_EQ(target.family(), "DejaVu Sans Mono");
    EXPECT_EQ(target.pointSize(), 9);
    EXPECT_FALSE(target.bold());
    EXPECT_TRUE(target.italic());
    EXPECT_FALSE(target.underline());
    EXPECT_FALSE(target.strikeOut());

    // A size of 0 is ignored: the font keeps the 9 points it had before.
    record.size = 0;  // not a size a font can take
    record_to_font(target, record);
    EXPECT_EQ(target.pointSize(), 9);
}
