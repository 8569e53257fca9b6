/*
 * Provides inverse trigonometry and a square root clamped to their domains, rounding to n
 * decimals, and counting the decimals a value needs. Printing chooses a format from the shared
 * table and prints in "C" notation into a narrow buffer; the wide variants then widen that ASCII.
 */
#include "foundation/numeric.h"

#include <cmath>

#include "foundation/c_locale.h"

namespace {

// Arguments at or beyond plus or minus this bound are taken as exactly 1 or -1, so a value rounded
// just past the domain yields an end angle instead of NaN.
constexpr double clamp_bound = 0.99999999999;

// Beyond this count no real value can still be approaching an integer; it also bounds the loop
// for NaN and the infinities.
constexpr uint32_t max_decimals_counted = 32;

const char* const fewest_decimals_formats[7] = {"%.0lf", "%.1lf", "%.2lf", "%.3lf", "%.4lf", "%.5lf", "%.6lf"};

const char* fewest_decimals_format(double x) {
    // Example: 2.5 differs from its rounding at k = 0, and 25 matches at k = 1, so "%.1lf" is
    // chosen; any count above 6 falls back to "%lg".
    uint32_t k = count_decimals(x, 1e-6);
    return k <= 6 ? fewest_decimals_formats[k] : "%lg";
}

// The numbers printed here are plain ASCII, so widening is a copy of each byte.
int widen_into(const char* text, int n, char16_t* buffer, std::size_t size) {
    // With no room nothing is written; the return value is the narrow print's count, not the units
    // stored.
    if (size == 0) return n;
    std::size_t i = 0;
    for (; text[i] != '\0' && i + 1 < size; ++i) buffer[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    buffer[i] = 0;
    return n;
}

int format_wide(double x, const char* format, char16_t* buffer, std::size_t size) {
    char narrow[512];
    int n = snprintf_c(narrow, sizeof narrow, format, x);
    return widen_into(narrow, n, buffer, size);
}

}  // namespace

int sign_eps(double x) { return compare_eps(x, 0.0, 1e-6) == -1 ? -1 : 1; }

double asin_clamped(double x) {
    if (x >= clamp_bound) return std::asin(1.0);
    if (x <= -clamp_bound) return std::asin(-1.0);
    return std::asin(x);
}

double acos_clamped(double x) {
    if (x >= clamp_bound) return std::acos(1.0);
    if (x <= -clamp_bound) return std::acos(-1.0);
    return std::acos(x);
}

double sqrt_clamped(double x) {
    if (x <= 0.0) return 0.0;
    return std::sqrt(x);
}

double round_to_decimals(double x, int32_t n) {
    // Example: 1.25 with n = 1 gives 125, 130 after the half step, 13 after the division, then
    // 1.3; for -1.25 the step subtracts and modf truncates towards zero, giving -1.3.
    double t = x * std::pow(10.0, static_cast<double>(n) + 1.0);
    if (x < 0.0)
        t = t - 5;
    else
        t = t + 5;
    t = t / 10;
    double i;
    std::modf(t, &i);
    return i / std::pow(10.0, static_cast<double>(n));
}

uint32_t count_decimals(double x, double eps) {
    double y = x;
    // k runs 0..32, so a value that never matches, NaN included because equal_eps is false for it,
    // returns 33.
    for (uint32_t k = 0; k <= max_decimals_counted; ++k) {
        if (equal_eps(y, round_to_decimals(y, 0), eps)) return k;
        y = y * 10;
    }
    return max_decimals_counted + 1;
}

int double_to_text(double x, char* buffer, std::size_t size) {
    return snprintf_c(buffer, size, fewest_decimals_format(x), x);
}

int double_to_wide_text(double x, char16_t* buffer, std::size_t size) {
    return format_wide(x, fewest_decimals_format(x), buffer, size);
}

int double_to_wide_text_decimals(double x, char16_t* buffer, std::size_t size, int n) {
    // The range check keeps n inside the seven-entry table.
    const char* format = (n >= 0 && n <= 6) ? fewest_decimals_formats[n] : "%lg";
    return format_wide(x, format, buffer, size);
}

int32_t abs_int(int32_t n) {
    // Two's complement: the most negative value stays itself, without overflow in the arithmetic.
    return n < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(n)) : n;
}
