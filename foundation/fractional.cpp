/*
 * Implements the arithmetic of fractional_double mixed numbers. Operations between two mixed
 * numbers put the numerators over the product of the denominators in wrapping 64-bit integers,
 * then call normalize to reduce the fraction and carry whole units into the whole. Operations with
 * a real go through to_double and give a plain value. Comparisons also go through to_double,
 * within a fixed tolerance, so a fraction and a real of the same value compare equal.
 */
#include "foundation/fractional.h"

#include <cmath>

#include "foundation/int_from_double.h"
#include "foundation/numeric.h"

namespace {

// Shared by every comparison and by fits_denominator: 1.5 and 1.5000005 count as equal.
constexpr double compare_tolerance = 1e-6;

// 64-bit integer arithmetic that wraps around on overflow, done in unsigned arithmetic so that it
// is defined.
int64_t mul_wrap(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
int64_t add_wrap(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t sub_wrap(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
// Truncating division and remainder; the one overflowing case (the most negative value by -1)
// wraps. b must not be 0.
int64_t div_wrap(int64_t a, int64_t b) {
    // Negating with wrap-around: INT64_MIN divided by -1 gives INT64_MIN again instead of
    // trapping.
    return b == -1 ? sub_wrap(0, a) : a / b;
}
int64_t rem_wrap(int64_t a, int64_t b) {
    // Any a modulo -1 is 0, so that case is answered without the division.
    return b == -1 ? 0 : a % b;
}

// The numerator with the sign of its whole, as the sums count it.
int64_t signed_numerator(double whole, int64_t numerator) {
    // -2 3/4 gives -3 here, so add combines the fractions in the direction the values actually
    // run.
    return mul_wrap(sign_eps(whole), numerator);
}

// The fraction keeps its defaults 0/1, so only the whole carries the value.
fractional_double plain(double x) {
    fractional_double r;
    r.whole = x;
    return r;
}

}  // namespace

int64_t gcd_int64(int64_t a, int64_t b) {
    // gcd(a, b) = b when b divides a, else gcd(a mod b, b mod (a mod b)).
    for (;;) {
        if (b == 0) return a;
        // gcd(12, 18): r = 12, next = 18 mod 12 = 6; then a = 12, b = 6 gives r = 0, so 6.
        const int64_t r = rem_wrap(a, b);
        if (r == 0) return b;
        const int64_t next = rem_wrap(b, r);
        a = r;
        b = next;
    }
}

void fractional_double::normalize() {
    if (denominator == 0) {
        // Only an overflowing product of denominators gets here; its fraction means nothing.
        numerator = 0;
        denominator = 1;
        return;
    }
    if (denominator < 1) return;
    // 6/4: gcd(4, 6 mod 4 = 2) is 2, giving 3/2, which the carry below turns into whole + 1 with
    // 1/2. A zero numerator gives g = denominator, so 0/8 becomes 0/1.
    const int64_t g = gcd_int64(denominator, rem_wrap(numerator, denominator));
    numerator = div_wrap(numerator, g);
    denominator = div_wrap(denominator, g);
    if (numerator >= denominator) {
        whole = whole + static_cast<double>(div_wrap(numerator, denominator));
        numerator = rem_wrap(numerator, denominator);
    }
}

fractional_double fractional_double::add(const fractional_double& b) const {
    fractional_double r;
    r.whole = whole + b.whole;
    // 1 1/2 + 2 1/4: whole 3, numerator 1*4 + 1*2 = 6 over 8, reduced to 3/4, giving 3 3/4.
    r.numerator = add_wrap(mul_wrap(signed_numerator(whole, numerator), b.denominator),
                           mul_wrap(signed_numerator(b.whole, b.numerator), denominator));
    r.denominator = mul_wrap(denominator, b.denominator);
    r.normalize();
    return r;
}

fractional_double fractional_double::subtract(const fractional_double& b) const {
    fractional_double r;
    r.whole = whole - b.whole;
    r.numerator = sub_wrap(mul_wrap(numerator, b.denominator), mul_wrap(b.numerator, denominator));
    r.denominator = mul_wrap(denominator, b.denominator);
    // 2 1/4 - 1 1/2: whole 1, numerator 2 - 4 = -2 over 8. Borrowing gives whole 0 with 6/8, then
    // 3/4. With no positive whole to borrow from, only the numerator's magnitude is kept.
    if (r.numerator < 0) {
        if (r.whole > 0.0) {
            r.whole = r.whole - 1.0;
            r.numerator = add_wrap(r.numerator, r.denominator);
        } else {
            r.numerator = sub_wrap(0, r.numerator);
        }
    }
    r.normalize();
    return r;
}

fractional_double fractional_double::multiply(const fractional_double& b) const {
    fractional_double r;
    r.whole = whole * b.whole;
    r.denominator = mul_wrap(denominator, b.denominator);
    // The cross terms of the wholes are real: a whole need not be integral.
    const double sum = static_cast<double>(mul_wrap(numerator, b.numerator)) +
                       static_cast<double>(b.numerator) * whole * static_cast<double>(denominator) +
                       static_cast<double>(numerator) * b.whole * static_cast<double>(b.denominator);
    r.numerator = trunc_to_int64(sum);
    r.normalize();
    return r;
}

fractional_double fractional_double::add_double(double x) const {
    return plain(to_double() + x);
}

fractional_double fractional_double::subtract_double(double x) const {
    return plain(to_double() - x);
}

fractional_double fractional_double::multiply_double(double x) const {
    return plain(to_double() * x);
}

fractional_double fractional_double::add_int(int32_t k) const {
    fractional_double r = *this;
    r.whole = whole + k;
    return r;
}

// 2 3/8 times 4: whole 8, then 12/8 reduces to 3/2 and carries, giving 9 1/2.
fractional_double fractional_double::multiply_int(int32_t k) const {
    fractional_double r = *this;
    r.whole = whole * k;
    r.numerator = mul_wrap(numerator, k);
    r.normalize();
    return r;
}

fractional_double fractional_double::multiply_unsigned(uint32_t k) const {
    fractional_double r = *this;
    r.whole = whole * static_cast<double>(k);
    r.numerator = mul_wrap(numerator, static_cast<int64_t>(k));
    r.normalize();
    return r;
}

// 2 1/2 divided by 2: whole 1.0 and 1/4, i.e. 1.25; a zero k returns zero rather than dividing by
// it.
fractional_double fractional_double::divide_int(int32_t k) const {
    if (k == 0) return fractional_double();
    fractional_double r = *this;
    r.whole = whole / k;
    r.denominator = mul_wrap(denominator, k);
    r.normalize();
    return r;
}

fractional_double& fractional_double::assign(const fractional_double& b) {
    if (&b != this) *this = b;
    return *this;
}

fractional_double& fractional_double::assign_double(double x) {
    *this = plain(x);
    return *this;
}

fractional_double& fractional_double::add_assign(const fractional_double& b) {
    if (&b == this) return multiply_assign_double(2.0);
    return *this = add(b);
}

fractional_double& fractional_double::subtract_assign(const fractional_double& b) {
    if (&b == this) return *this = fractional_double();
    // Taken first because sign_eps reads the whole, which the next line changes.
    const int64_t sa_numerator = signed_numerator(whole, numerator);  // before the whole changes
    whole = whole - b.whole;
    numerator = sub_wrap(mul_wrap(sa_numerator, b.denominator),
                         mul_wrap(signed_numerator(b.whole, b.numerator), denominator));
    denominator = mul_wrap(denominator, b.denominator);
    // Unlike subtract, this borrows from the whole whatever its sign. For example, 2 1/4 -= 1 1/2
    // gives -2/8, then 6/8 with whole 0, then 3/4.
    if (numerator < 0) {
        numerator = add_wrap(numerator, denominator);
        whole = whole - 1.0;
    }
    normalize();
    return *this;
}

fractional_double& fractional_double::add_assign_double(double x) {
    return assign_double(to_double() + x);
}

fractional_double& fractional_double::multiply_assign_double(double x) {
    return assign_double(to_double() * x);
}

fractional_double& fractional_double::multiply_assign_int(int32_t k) {
    if (k == 1) return *this;
    whole = whole * k;
    numerator = mul_wrap(numerator, k);
    normalize();
    return *this;
}

// -2 3/4: -1 * 3 / 4 + -2 = -2.75.
double fractional_double::to_double() const {
    // The sign is applied in floating point, where negating the most negative numerator is exact.
    return static_cast<double>(sign_eps(whole)) * static_cast<double>(numerator) /
               static_cast<double>(denominator) +
           whole;
}

bool fractional_double::equals(const fractional_double& b) const {
    return equal_eps(to_double(), b.to_double(), compare_tolerance);
}

bool fractional_double::less(const fractional_double& b) const {
    return compare_eps(to_double(), b.to_double(), compare_tolerance) < 0;
}

bool fractional_double::greater(const fractional_double& b) const {
    return compare_eps(to_double(), b.to_double(), compare_tolerance) > 0;
}

bool fractional_double::greater_or_equal(const fractional_double& b) const {
    return compare_eps(to_double(), b.to_double(), compare_tolerance) >= 0;
}

bool fractional_double::less_double(double x) const {
    return compare_eps(to_double(), x, compare_tolerance) < 0;
}

bool fractional_double::greater_double(double x) const {
    return compare_eps(to_double(), x, compare_tolerance) > 0;
}

bool fractional_double::less_or_equal_double(double x) const {
    return compare_eps(to_double(), x, compare_tolerance) <= 0;
}

void fractional_double::round_to_denominator(double d) {
    // Only a plain value is rounded. For 2.3 with d = 8: t = 2, f = 0.3, floor(2.4 + 0.5) = 2, so
    // 2/8 reduces to 1/4. For 2.97 the numerator is 8/8, which normalize carries to whole 3.
    const int64_t denominator_wanted = trunc_to_int64(d);
    if (numerator != 0 || denominator_wanted == 0) return;
    const double v = to_double();
    const int32_t t = trunc_to_int32(v);
    const double f = v - t;
    whole = t;
    numerator = trunc_to_int64(std::floor(f * d + 0.5));
    denominator = denominator_wanted;
    normalize();
}

// Works on its own copy, so the caller's value is not rounded. A count of 0 or less never matches
// and gives false.
bool fractional_double::fits_denominator(fractional_double value, double d, int32_t count) {
    if (value.numerator != 0) return true;
    const int64_t m = trunc_to_int64(d);
    if (m == 0) return false;  // no steps to fit
    const double v = value.to_double();
    const double f = v - trunc_to_int32(v);
    // 2.5 with d = 64 gives floor(32.5) = 32, reduced to 1/2 = 4/8. 2.3 gives 19/64 = 0.296875,
    // between 2/8 and 3/8. Decimals that round up to a whole carry away, leaving 0, which k = 0
    // matches.
    value.numerator = trunc_to_int64(std::floor(f * d + 0.5));
    value.denominator = m;
    value.normalize();
    const double decimals = static_cast<double>(value.numerator) / static_cast<double>(value.denominator);
    for (int32_t k = 0; k < count; ++k)
        if (equal_eps(decimals, static_cast<double>(k) / count, compare_tolerance)) return true;
    return false;
}

bool fractional_double::fits_binary_fraction(int32_t n) const {
    if (n < 0 || n >= 64) return false;  // no step of 1/2^n to count in 64 bits
    const uint64_t p = uint64_t{1} << n;
    if (to_double() < 1.0 / static_cast<double>(p)) return false;
    if (numerator == 0) return true;
    if (denominator == 0) return false;
    // 2 3/8 with n = 3: 3 * 8 mod 8 = 0, a whole number of eighths. With n = 2: 3 * 4 mod 8 = 4,
    // not a whole number of quarters.
    return rem_wrap(mul_wrap(numerator, static_cast<int64_t>(p)), denominator) == 0;
}
