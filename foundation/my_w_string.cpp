/*
 * Keeps a UTF-16 text in an owned new[] buffer, with null standing for the empty text. The unnamed
 * helpers build fresh buffers, and every change of the text hands one to take, which frees the old
 * buffer before storing the new. Numbers are printed in "C" notation and then widened byte by
 * byte.
 */
#include "foundation/my_w_string.h"

#include <cmath>
#include <cstring>

#include "foundation/c_locale.h"
#include "foundation/csv.h"
#include "foundation/utf_conversion.h"

namespace {

// Always allocates, even when both are empty: for a of 2 units and b of 3 the buffer has 6, the
// last one the terminator.
char16_t* joined(const char16_t* a, const char16_t* b) {
    // Null stands for the empty text.
    if (!a) a = u"";
    if (!b) b = u"";
    std::size_t na = wide_length(a), nb = wide_length(b);
    char16_t* out = new char16_t[na + nb + 1];
    std::memcpy(out, a, na * sizeof(char16_t));
    std::memcpy(out + na, b, nb * sizeof(char16_t));
    out[na + nb] = 0;
    return out;
}

// Null for the empty text.
char16_t* copy_of(const char16_t* text) {
    // Joining with null copies text alone into a buffer sized to its own length.
    return text && *text ? joined(text, nullptr) : nullptr;
}

// The numbers printed here are ASCII, so widening copies each byte.
char16_t* widened(const char* text) {
    std::size_t n = std::strlen(text);
    char16_t* out = new char16_t[n + 1];
    // The bound is inclusive, so the terminating zero is copied as well.
    for (std::size_t i = 0; i <= n; ++i)
        out[i] = static_cast<unsigned char>(text[i]);
    return out;
}

bool same_text(const char16_t* a, const char16_t* b) {
    std::size_t n = wide_length(a);
    // Lengths are compared first, and memcmp runs only on equal nonzero lengths, so two empty
    // texts match without it.
    return n == wide_length(b) && (n == 0 || std::memcmp(a, b, n * sizeof(char16_t)) == 0);
}

const char* set_double_format(double value, int32_t mode) {
    // The size of the fractional part decides; a value too large to have one gets none.
    const double f = std::fabs(std::trunc(value) - value);
    // Any mode outside 1..3 prints with "%lg" whatever the fraction. Example: 2.05 has a fraction
    // of about 0.05, so mode 1 falls through to "%.0lf" and prints 2, while mode 2 or 3 picks
    // "%.2lf" and prints 2.05.
    if (mode < 1 || mode > 3) return "%lg";
    if (f >= 0.1) return "%.1lf";
    if (mode >= 2 && f >= 0.01) return "%.2lf";
    if (mode == 3 && f >= 0.001) return "%.3lf";
    return "%.0lf";
}

}  // namespace

my_w_string::my_w_string() {
    init_empty();
}

my_w_string::my_w_string(const char16_t* text) : text_(copy_of(text)) {}

my_w_string::my_w_string(char16_t unit) : text_(new char16_t[2]{unit, 0}) {}

my_w_string::my_w_string(const char* utf8) {
    text_ = utf8_to_wide(utf8);
    // A failed or null conversion leaves text_ null, the empty text.
    if (!text_) init_empty();
}

my_w_string::my_w_string(int32_t value) {
    // Twenty chars hold the longest int32_t, "-2147483648", with its terminator.
    char buffer[20];
    snprintf_c(buffer, sizeof buffer, "%d", value);
    text_ = widened(buffer);
}

my_w_string::my_w_string(const my_w_string& other) : text_(copy_of(other.text_)) {}

my_w_string::~my_w_string() {
    delete[] text_;
    text_ = nullptr;
}

void my_w_string::init_empty() {
    text_ = nullptr;
}

void my_w_string::take(char16_t* buffer) {
    delete[] text_;
    text_ = buffer;
}

bool my_w_string::equals(const my_w_string& other) const {
    return same_text(text_, other.text_);
}

bool my_w_string::equals_wchars(const char16_t* text) const {
    return same_text(text_, text);
}

bool my_w_string::equals_utf8(const char* text) const {
    char16_t* converted = utf8_to_wide(text);
    bool same = same_text(text_, converted);
    delete[] converted;
    return same;
}

my_w_string& my_w_string::assign(const my_w_string& other) {
    // Self-assignment keeps the current buffer without reallocating.
    if (&other != this) take(copy_of(other.text_));
    return *this;
}

my_w_string& my_w_string::assign_wchars(const char16_t* text) {
    take(copy_of(text));
    return *this;
}

my_w_string& my_w_string::assign_utf8(const char* text) {
    char16_t* converted = utf8_to_wide(text);
    // copy_of(nullptr) is null, so a failed conversion empties the text.
    take(converted ? converted : copy_of(nullptr));
    return *this;
}

int32_t my_w_string::length() const {
    return static_cast<int32_t>(wide_length(text_));
}

int32_t my_w_string::find_char(char16_t unit) const {
    if (!text_) return -1;
    for (int32_t i = 0; text_[i] != 0; ++i)
        if (text_[i] == unit) return i;
    return -1;
}

my_w_string my_w_string::concat(const my_w_string& other) const {
    my_w_string result;
    result.take(joined(text_, other.text_));
    return result;
}

my_w_string& my_w_string::append(const my_w_string& other) {
    // An other held as null leaves this text and its buffer unchanged.
    if (other.text_) take(joined(text_, other.text_));
    return *this;
}

char* my_w_string::to_utf8() const {
    // c_str gives u"" for the empty text, so the converter never receives null from here.
    return wide_to_utf8(c_str());
}

void my_w_string::set_double(double value, int32_t mode) {
    // 320 chars hold a fixed-notation print of the largest double, which has 309 integer digits.
    char buffer[320];
    snprintf_c(buffer, sizeof buffer, set_double_format(value, mode), value);
    take(widened(buffer));
}

void my_w_string::csv_quote() {
    // Unlike the 8-bit quoting, an empty text becomes a pair of quotes here.
    if (is_empty())
        take(new char16_t[3]{u'"', u'"', 0});
    else
        take(csv_quoted_copy(c_str()));
}

void my_w_string::csv_quote_if_needed(char16_t separator) {
    if (csv_needs_quotes(text_, separator)) csv_quote();
}

void my_w_string::attach(char16_t* buffer) {
    // Taking the buffer already held would free it and then keep the freed pointer.
    if (buffer == text_) return;
    take(buffer);
    if (!text_) init_empty();
}
