#include "foundation/xml_values.h"

#include <cmath>
#include <string>

#include <pugixml.hpp>

#include "foundation/c_locale.h"
#include "foundation/fractional.h"
#include "foundation/int_from_double.h"
#include "foundation/xml_numbers.h"

namespace {

bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

pugi::xml_node xml_child_or_older(pugi::xml_node parent, const char* name, const char* older_name) {
    pugi::xml_node child = parent.child(name);
    if (!child && older_name) child = parent.child(older_name);
    return child;
}

int32_t int_from_c_text(const char* text) {
    if (!text) return 0;
    while (is_c_space(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // Summed as a negative number, which holds INT32_MIN; further digits only keep it at a bound.
    int64_t v = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        v = v * 10 - (*text - '0');
        if (v < INT32_MIN) v = int64_t(INT32_MIN) - 1;
    }
    if (!negative) v = -v;
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

double double_from_c_text(const char* text) {
    if (!text) return 0.0;
    const double v = strtod_c(text, nullptr);
    return std::isfinite(v) ? v : 0.0;
}

int32_t xml_int_or(pugi::xml_node element, int32_t absent) {
    return element ? int_from_c_text(element.child_value()) : absent;
}

double xml_double_or(pugi::xml_node element, double absent) {
    return element ? double_from_c_text(element.child_value()) : absent;
}

uint8_t xml_flag_or(pugi::xml_node element, uint8_t absent) {
    if (!element) return absent;
    return int_from_c_text(element.child_value()) > 0 ? 1 : 0;
}

fractional_double xml_fraction_or(pugi::xml_node element, const fractional_double& absent) {
    if (!element) return absent;
    fractional_double v;
    v.parse_text(element.child_value());
    return v;
}

bool xml_read_first_digit(pugi::xml_node element, int32_t& value) {
    const char* text = element.child_value();
    if (!element || text[0] == '\0') return false;
    value = text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
    return true;
}

void xml_append_fraction(pugi::xml_node parent, const char* name, const fractional_double& v) {
    // A whole within 1e-6 of an integer is written as that integer, as the fraction texts write
    // it; any other whole exactly (the texts' six decimals would round 1000.1234567 to 1000.12 on
    // every save). The fraction follows the whole whatever its's length: a cut text would read
    // back as another value.
    char whole[40];
    if (std::fabs(v.whole - std::trunc(v.whole)) <= 1e-6 && fits_int64(v.whole))
        snprintf_c(whole, sizeof whole, "%lld", static_cast<long long>(trunc_to_int64(v.whole)));
    else
        shortest_double_text(v.whole, whole, sizeof whole);
    std::string text = whole;
    if (v.numerator != 0) text += " " + std::to_string(v.numerator) + "/" + std::to_string(v.denominator);
    parent.append_child(name).text().set(text.c_str());
}
