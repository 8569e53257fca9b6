#include "app/version_number.h"

#include <array>
#include <cstring>
#include <limits>

namespace {

bool is_blank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// The number a piece starts with: blanks, an optional sign, then digits up to the first other
// character. False for a piece without digits and for a number outside 32 bits.
bool read_number(const char* piece, const char* end, int32_t& value) {
    const char* p = piece;
    while (p < end && is_blank(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const int64_t limit =
        negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    int64_t n = 0;
    const char* digits = p;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        if (n > limit) return false;
    }
    if (p == digits) return false;
    value = static_cast<int32_t>(negative ? -n : n);
    return true;
}

}  // namespace

bool parse_version_text(const char* text, int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
    if (text == nullptr) return false;
    std::array<int32_t, 4> numbers{};
    std::size_t count = 0;
    const char* piece = text;
    const char* p = text;
    for (; *p != '\0' && count < numbers.size(); ++p) {
        if (*p != '.') continue;
        if (p > piece && !read_number(piece, p, numbers[count++])) return false;
        piece = p + 1;
    }
    if (count < numbers.size()) {
        // The rest after the last dot is the next number, also when it is empty.
        if (!read_number(piece, piece + std::strlen(piece), numbers[count++])) return false;
    }
    if (count != numbers.size()) return false;
    a = numbers[0];
    b = numbers[1];
    c = numbers[2];
    d = numbers[3];
    return true;
}

bool is_newer_version(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g,
                      int32_t h) {
    const std::array<int32_t, 4> candidate{a, b, c, d};
    const std::array<int32_t, 4> own{e, f, g, h};
    return candidate > own;
}
