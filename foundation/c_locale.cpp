#include "foundation/c_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t c_locale() {
    // Made once; never freed (it lives as long as the process).
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}  // namespace

t_c_locale_scope::t_c_locale_scope() : previous_(uselocale(c_locale())) {}

t_c_locale_scope::~t_c_locale_scope() { uselocale(static_cast<locale_t>(previous_)); }

int vsnprintf_c(char* buffer, std::size_t size, const char* format, va_list args) {
    t_c_locale_scope scope;
    return std::vsnprintf(buffer, size, format, args);
}

int snprintf_c(char* buffer, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = vsnprintf_c(buffer, size, format, args);
    va_end(args);
    return n;
}

double strtod_c(const char* text, char** end) { return strtod_l(text, end, c_locale()); }
