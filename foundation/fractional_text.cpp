#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/c_locale.h"
#include "foundation/fractional.h"
#include "foundation/int_from_double.h"
#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"
#include "foundation/numeric.h"

namespace {

constexpr std::size_t text_size = 100;

// --- writing -----------------------------------------------------------------------------------------

// Appends " numerator/denominator" to the text in buffer, cut at its size.
template <class C>
void append_fraction(const fractional_double& value, C* buffer, std::size_t size) {
    if (value.numerator == 0 || size == 0) return;
    char suffix[50];
    snprintf_c(suffix, sizeof suffix, " %lld/%lld", static_cast<long long>(value.numerator),
               static_cast<long long>(value.denominator));
    std::size_t n = 0;
    while (buffer[n] != 0)
        ++n;
    for (const char* p = suffix; *p != '\0' && n + 1 < size; ++p)
        buffer[n++] = static_cast<C>(*p);
    buffer[n] = 0;
}

// An integral whole, written as an integer; the numbers are ASCII, so widening copies each byte.
void write_integer(long long value, char16_t* buffer, std::size_t size) {
    char narrow[32];
    snprintf_c(narrow, sizeof narrow, "%lld", value);
    std::size_t i = 0;
    for (; narrow[i] != '\0' && i + 1 < size; ++i)
        buffer[i] = static_cast<unsigned char>(narrow[i]);
    buffer[i] = 0;
}

// --- reading -----------------------------------------------------------------------------------------

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view s, std::size_t i) {
    while (i < s.size() && is_digit(s[i]))
        ++i;
    return i;
}

// A decimal real at the start of s: an optional sign, digits with an optional decimal point, an
// optional exponent. Returns the characters it spans (0 when there is no number) and its value.
// A number beyond the doubles ("1e999") is no number: it would be saved as "inf", which no
// reader takes back.
std::size_t read_real(std::string_view s, double& value) {
    value = 0.0;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t int_end = skip_digits(s, i);
    std::size_t end = int_end;
    bool digits = int_end > i;
    if (end < s.size() && s[end] == '.') {
        const std::size_t frac_end = skip_digits(s, end + 1);
        digits = digits || frac_end > end + 1;
        end = frac_end;
    }
    if (!digits) return 0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        const std::size_t exp_end = skip_digits(s, e);
        if (exp_end > e) end = exp_end;
    }
    const std::string number(s.substr(0, end));
    value = strtod_c(number.c_str(), nullptr);
    if (!std::isfinite(value)) {
        value = 0.0;
        return 0;
    }
    return end;
}

// A signed decimal integer after optional blanks, held at the ends of [low, high] when it lies
// beyond them. Returns the characters it spans, blanks included (0 when there are no digits).
std::size_t read_integer(std::string_view s, int64_t low, int64_t high, int64_t& value) {
    value = 0;
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t end = skip_digits(s, i);
    if (end == i) return 0;
    // Accumulated toward the sign's end of the range, so the most negative value reads too.
    for (std::size_t k = i; k < end; ++k) {
        const int digit = s[k] - '0';
        if (negative) {
            value = value < (low + digit) / 10 ? low : value * 10 - digit;
        } else {
            value = value > (high - digit) / 10 ? high : value * 10 + digit;
        }
    }
    return end;
}

enum class t_parse_outcome { blank, empty, read };

// What both mixed-number kinds read. An integral whole is read like the numerator.
struct t_mixed_text {
    double whole = 0.0;
    int64_t whole_integer = 0;
    int64_t numerator = 0;
    int64_t denominator = 1;
    bool ok = true;
};

struct t_mixed_rules {
    bool integral;  // the whole is a 32-bit integer whose digits must run up to the space
    int64_t low, high;
};

t_parse_outcome read_mixed(std::string_view text, const t_mixed_rules& rules, t_mixed_text& out) {
    if (text.empty()) return t_parse_outcome::empty;
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return t_parse_outcome::blank;
    while (is_blank(text.front()))
        text.remove_prefix(1);

    out = t_mixed_text();
    auto read_whole = [&](std::string_view s) -> std::size_t {
        if (!rules.integral) return read_real(s, out.whole);
        return read_integer(s, rules.low, rules.high, out.whole_integer);
    };
    // A number the shape calls for must be there and be all of its part of the text.
    auto integer_part = [&](std::string_view s, int64_t& value) {
        const std::size_t n = read_integer(s, rules.low, rules.high, value);
        if (n == 0 || n != s.size()) out.ok = false;
    };

    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        if (read_whole(text) != text.size()) out.ok = false;
        return t_parse_outcome::read;
    }

    integer_part(text.substr(slash + 1), out.denominator);
    if (out.denominator == 0 && !rules.integral) out.ok = false;

    std::string_view before = text.substr(0, slash);
    while (!before.empty() && is_blank(before.back()))
        before.remove_suffix(1);
    const std::size_t space = before.find(' ');
    if (space == std::string_view::npos) {
        integer_part(before, out.numerator);  // "/4" has no numerator and fails
        return t_parse_outcome::read;
    }
    // The whole's digits; a real whole may be followed by anything up to the space.
    const std::size_t whole_end = read_whole(before);
    if (rules.integral && (whole_end == 0 || whole_end != space)) out.ok = false;
    integer_part(before.substr(space + 1), out.numerator);
    return t_parse_outcome::read;
}

// Wide text as the 8-bit text the reader works on: what is not ASCII cannot be part of a number,
// so it becomes a character that matches nothing.
std::string narrow_for_reading(const char16_t* text) {
    std::string out;
    for (const char16_t* p = text; *p != 0; ++p)
        out += *p < 0x80 ? static_cast<char>(*p) : '\x7f';
    return out;
}

bool parse_into(fractional_double& value, std::string_view text) {
    t_mixed_text read;
    switch (read_mixed(text, {false, INT64_MIN, INT64_MAX}, read)) {
        case t_parse_outcome::blank:
            return true;
        case t_parse_outcome::empty:
            return false;
        case t_parse_outcome::read:
            break;
    }
    value.whole = read.whole;
    value.numerator = read.numerator;
    value.denominator = read.denominator;
    if (value.denominator == 0) {
        // A failed text keeps what it read, but never a denominator that to_double divides by.
        value.numerator = 0;
        value.denominator = 1;
    }
    return read.ok;
}

}  // namespace

char16_t* fractional_double::to_wide_text() const {
    char16_t* out = new char16_t[text_size];
    const int32_t t = trunc_to_int32(whole);
    if (equal_eps(whole, t, 1e-7))
        write_integer(t, out, text_size);
    else
        double_to_wide_text(whole, out, text_size);
    append_fraction(*this, out, text_size);
    return out;
}

char16_t* fractional_double::to_wide_text_decimals(int32_t decimals) const {
    char16_t* out = new char16_t[text_size];
    const int64_t t = trunc_to_int64(whole);
    if (fits_int64(whole) && equal_eps(whole, static_cast<double>(t), 1e-7))
        write_integer(t, out, text_size);
    else
        double_to_wide_text_decimals(whole, out, text_size, decimals);
    append_fraction(*this, out, text_size);
    return out;
}

void fractional_double::format_text(char* buffer, std::size_t size) const {
    if (size == 0) return;
    const double f = whole - std::trunc(whole);
    if (std::fabs(f) <= 1e-6 && fits_int64(whole))
        snprintf_c(buffer, size, "%lld", static_cast<long long>(trunc_to_int64(whole)));
    else
        double_to_text(whole, buffer, size);
    append_fraction(*this, buffer, size);
}

char* fractional_double::to_text() const {
    char* out = new char[text_size];
    format_text(out, text_size);
    return out;
}

my_utf8_string fractional_double::to_utf8_string() const {
    my_utf8_string s;
    s.attach(to_text());
    return s;
}

my_w_string fractional_double::to_w_string() const {
    my_w_string s;
    s.attach(to_wide_text());
    return s;
}

bool fractional_double::parse_text(const char* text) {
    if (!text) return true;
    return parse_into(*this, text);
}

bool fractional_double::parse_wide_text(const char16_t* text) {
    if (!text) return true;
    return parse_into(*this, narrow_for_reading(text));
}

bool fractional_long::parse_wide_text(const char16_t* text) {
    if (!text) return true;
    t_mixed_text read;
    if (read_mixed(narrow_for_reading(text), {true, INT32_MIN, INT32_MAX}, read) != t_parse_outcome::read)
        return true;  // empty, or blanks only
    whole = read.whole_integer;
    numerator = read.numerator;
    denominator = read.denominator;
    return read.ok;
}
