/*
 * Converts between UTF-8 and UTF-16 one code point at a time: each converter decodes a character
 * from its input, re-encodes it with append_utf8 or append_utf16 into a std::string or
 * std::u16string, and new_copy hands the result out as a terminated new[] array. Malformed input
 * becomes U+FFFD instead of failing. wide_to_utf8_string wraps wide_to_utf8 and frees its array.
 */
#include "foundation/utf_conversion.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr char32_t replacement_char = 0xFFFD;

bool is_high_surrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool is_low_surrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Picks 1 to 4 bytes by the size of c; U+00E9 is below 0x800 and gives 0xC3 0xA9.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void append_utf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // A code point above U+FFFF becomes a pair: U+1F600 less 0x10000 is 0xF600, which gives
        // 0xD83D then 0xDE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// Decodes one character at p. A malformed sequence gives U+FFFD and consumes its longest
// well-formed start (at least one byte), so that one bad byte never swallows the good text
// after it.
char32_t decode_utf8(const unsigned char* p, std::size_t& used) {
    const unsigned char lead = p[0];
    used = 1;
    if (lead < 0x80) return lead;

    int trail;
    unsigned char low = 0x80, high = 0xBF;  // range of the first continuation byte
    char32_t c;
    // Leads 0x80 to 0xC1 (continuation bytes and overlong two-byte starts) and 0xF5 to 0xFF reach
    // the last branch and consume one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return replacement_char;
    }
    // Only the first continuation byte has the narrowed range. Each good byte extends used, so E2
    // 82 41 gives U+FFFD with used 2, and then 'A'.
    for (int i = 1; i <= trail; ++i) {
        const unsigned char b = p[i];  // the terminator fails the range test, so we never read past it
        if (b < low || b > high) return replacement_char;
        c = (c << 6) | (b & 0x3F);
        used = static_cast<std::size_t>(i) + 1;
        low = 0x80;
        high = 0xBF;
    }
    return c;
}

template <class C>
C* new_copy(const std::basic_string<C>& text) {
    // The array has size()+1 elements, so an empty text still gives a new array holding only the
    // terminator.
    C* out = new C[text.size() + 1];
    std::memcpy(out, text.data(), text.size() * sizeof(C));
    out[text.size()] = 0;
    return out;
}

}  // namespace

std::size_t wide_length(const char16_t* text) {
    return text ? std::char_traits<char16_t>::length(text) : 0;
}

char* wide_to_utf8(const char16_t* text) {
    if (!text) return nullptr;
    std::string out;
    out.reserve(wide_length(text));
    for (std::size_t i = 0; text[i] != 0; ++i) {
        const char16_t u = text[i];
        char32_t c = u;
        // text[i + 1] is at worst the terminator, which is no low surrogate, so a high surrogate
        // at the end becomes U+FFFD without reading past it.
        if (is_high_surrogate(u) && is_low_surrogate(text[i + 1])) {
            c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (is_high_surrogate(u) || is_low_surrogate(u)) {
            c = replacement_char;
        }
        append_utf8(out, c);
    }
    return new_copy(out);
}

char16_t* utf8_to_wide(const char* text) {
    if (!text) return nullptr;
    std::u16string out;
    out.reserve(std::strlen(text));
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        // decode_utf8 always sets used to at least 1, so the loop always advances.
        std::size_t used;
        append_utf16(out, decode_utf8(p, used));
        p += used;
    }
    return new_copy(out);
}

std::string wide_to_utf8_string(const char16_t* text) {
    char* bytes = wide_to_utf8(text);
    // A null text gives null bytes and so the empty string; delete[] of null does nothing.
    std::string s = bytes ? bytes : "";
    delete[] bytes;
    return s;
}
