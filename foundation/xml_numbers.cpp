#include "foundation/xml_numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "foundation/c_locale.h"

namespace {

// Files of this program hold numbers of at most 24 characters.
constexpr std::size_t number_buffer_size = 32;

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Converts the text between leading and trailing blanks with convert(first, last, value); an
// empty text is 0. out is written only on success.
template <class T, class F>
bool parse_trimmed(const char* text, T& out, F convert) {
    const char* first = text;
    const char* last = text + std::strlen(text);
    while (first < last && is_blank(*first))
        ++first;
    while (last > first && is_blank(last[-1]))
        --last;
    T v = 0;
    if (first != last && !convert(first, last, v)) return false;
    out = v;
    return true;
}

}  // namespace

const char* shortest_double_text(double v, char* buffer, std::size_t size) {
    // The shortest text that reads back to the same double; six significant digits would lose
    // a coordinate or a price on every save.
    std::to_chars_result r = std::to_chars(buffer, buffer + size - 1, v);
    *r.ptr = '\0';
    return buffer;
}

void xml_append_double(pugi::xml_node node, const char* name, double v) {
    char buffer[number_buffer_size];
    node.append_child(name).text().set(shortest_double_text(v, buffer, sizeof buffer));
}

void xml_append_int(pugi::xml_node node, const char* name, int32_t v) {
    char buffer[number_buffer_size];
    snprintf_c(buffer, sizeof buffer, "%d", v);
    node.append_child(name).text().set(buffer);
}

bool parse_xml_double(const char* text, double& out) {
    return parse_trimmed(text, out, [](const char* first, const char* last, double& v) {
        // strtod reads what the C library's atof reads (also an underflow to 0); the copy ends
        // the text where the trimmed number ends.
        const std::string number(first, last);
        char* end = nullptr;
        v = strtod_c(number.c_str(), &end);
        return end == number.c_str() + number.size() && std::isfinite(v);
    });
}

bool parse_xml_int32(const char* text, int32_t& out) {
    return parse_trimmed(text, out, [](const char* first, const char* last, int32_t& v) {
        if (*first == '+' && last - first > 1 && first[1] != '-') ++first;
        const std::from_chars_result r = std::from_chars(first, last, v);
        return r.ec == std::errc() && r.ptr == last;
    });
}
