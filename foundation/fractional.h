#pragma once

#include <cstddef>
#include <cstdint>

class my_utf8_string;
class my_w_string;

// A measured value (length, width, area, quantity) as a plain real or a mixed number such as
// 12 3/8. A fraction the user entered stays exact through sums, differences and products of two
// such values; any operation with a real gives a plain real (fraction 0/1).
//
// Value: whole + s * numerator / denominator, with s = sign_eps(whole): -2 3/4 is the whole -2
// with the fraction 3/4. The whole need not be integral (2.5 with 1/4 is 2.75).
// The arithmetic is exact for values whose wholes are not negative, which is what lengths,
// widths, areas and quantities are; mixed numbers with a negative whole follow the same
// formulas, which do not always give the arithmetic result for them.
//
// Integer products of numerators and denominators wrap around in 64 bits when they overflow.
// The denominator is never 0: what would make it 0 leaves the fraction 0/1.
struct fractional_double {
    int64_t numerator = 0;
    int64_t denominator = 1;
    double whole = 0.0;

    fractional_double() = default;
    explicit fractional_double(int32_t n) : whole(n) {}
    // A real goes through assign_double, so that 2.5 is never cut to 2 on the way in.
    fractional_double(double) = delete;

    // --- new values; the operands stay as they are -----------------------------------------------
    // Normalised sum: the numerators over the product of the denominators.
    fractional_double add(const fractional_double& b) const;
    // Normalised difference; a negative fraction borrows 1 from a positive whole.
    fractional_double subtract(const fractional_double& b) const;
    // Normalised product.
    fractional_double multiply(const fractional_double& b) const;
    // Plain results.
    fractional_double add_double(double x) const;
    fractional_double subtract_double(double x) const;
    fractional_double multiply_double(double x) const;
    // k added to the whole; the fraction kept as it is.
    fractional_double add_int(int32_t k) const;
    // Whole and numerator times k, normalised.
    fractional_double multiply_int(int32_t k) const;
    fractional_double multiply_unsigned(uint32_t k) const;
    // Whole divided by k, denominator times k, normalised; k = 0 gives zero.
    fractional_double divide_int(int32_t k) const;

    // --- in place ---------------------------------------------------------------------------------
    fractional_double& assign(const fractional_double& b);
    fractional_double& assign_double(double x);  // plain x
    // Adding a value to itself gives the plain double of it.
    fractional_double& add_assign(const fractional_double& b);
    // Subtracting a value from itself gives zero.
    fractional_double& subtract_assign(const fractional_double& b);
    fractional_double& add_assign_double(double x);
    fractional_double& multiply_assign_double(double x);
    // k = 1 changes nothing, not even the reduction.
    fractional_double& multiply_assign_int(int32_t k);

    // Reduces the fraction by the greatest common divisor and carries a numerator that reaches the
    // denominator into the whole. A negative denominator is left as it is.
    void normalize();

    // --- queries ----------------------------------------------------------------------------------
    double to_double() const;
    // Whole exactly 0.0 and numerator 0.
    bool is_zero() const { return whole == 0.0 && numerator == 0; }
    // Comparisons by value within 1e-6 (compare_eps): 1 1/2 equals the plain 1.5.
    bool equals(const fractional_double& b) const;
    bool not_equals(const fractional_double& b) const { return !equals(b); }
    bool less(const fractional_double& b) const;
    bool greater(const fractional_double& b) const;
    bool greater_or_equal(const fractional_double& b) const;
    bool less_double(double x) const;
    bool greater_double(double x) const;
    bool less_or_equal_double(double x) const;

    // --- rounding and fitting ---------------------------------------------------------------------
    // A plain value becomes its integral part and its decimals rounded to the nearest 1/d,
    // normalised (2.3 with d = 8 gives 2 1/4, 2.97 gives 3). A value that has a fraction is left
    // unchanged, and so is every value when d truncates to 0.
    void round_to_denominator(double d);
    // True when the value has a fraction, or when its decimals rounded to the nearest 1/d equal
    // k/count within 1e-6 for some k in 0..count-1 (2.5 fits d = 64, count = 8; 2.3 does not).
    static bool fits_denominator(fractional_double value, double d, int32_t count);
    // False below 1/2^n (zero and negatives among them, and every value for n outside 0..63);
    // otherwise true when the fraction is a whole number of steps of 1/2^n. A plain value passes.
    bool fits_binary_fraction(int32_t n) const;

    // --- text -------------------------------------------------------------------------------------
    // The whole, then " numerator/denominator" when the numerator is not 0: "12 3/8", "-2 3/4",
    // "0 3/4" (the whole is kept), "0 6/4" (written as it stands). An integral whole is written as
    // an integer, another with the fewest decimals up to six, else "%lg". Always "C" notation.
    // New arrays of 100 units (free them with delete[]).
    char16_t* to_wide_text() const;
    // As to_wide_text, a non-integral whole written with exactly 0..6 decimals ("%lg" for others).
    char16_t* to_wide_text_decimals(int32_t decimals) const;
    char* to_text() const;
    // The 8-bit text into the caller's buffer, cut at its size.
    void format_text(char* buffer, std::size_t size) const;
    my_utf8_string to_utf8_string() const;
    my_w_string to_w_string() const;

    // Reads "12 3/8", "3/8", "-1/2" or a decimal number ("C" notation), with blanks (space, tab,
    // CR, LF) at both ends ignored. The fraction is kept as written (6/4 stays 6/4).
    // Null, and a text of blanks only: true, the value unchanged. The empty text: false, unchanged.
    // Otherwise the value is read from zero; a text that fails (trailing characters, a zero or
    // missing denominator, a missing numerator, "1 2 3/4") still keeps the parts it could read
    // ("2.5mm" leaves 2.5), but never a zero denominator. A whole beyond the doubles ("1e999")
    // is no number: it reads as 0.
    bool parse_text(const char* text);
    bool parse_wide_text(const char16_t* text);
};

// The greatest common divisor by Euclid's steps on truncating signed division; its sign follows
// the operands (gcd_int64(4, -2) is -2).
int64_t gcd_int64(int64_t a, int64_t b);

// The same mixed number with an integral whole; it only serves to read a text and learn whether it
// holds a fraction.
struct fractional_long {
    int64_t numerator = 0;
    int64_t denominator = 1;
    int64_t whole = 0;

    // As fractional_double::parse_wide_text, but: the three numbers are 32-bit integers (a decimal
    // fails), a zero denominator is accepted, the whole's digits must reach the space ("3x 1/4"
    // fails), and the empty text gives true with the value unchanged.
    bool parse_wide_text(const char16_t* text);
};
