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

// The locale that set_locale made the calling thread's own; freed when it is replaced or the
// thread ends.
struct t_thread_locale {
    locale_t owned = static_cast<locale_t>(nullptr);

    ~t_thread_locale() {
        if (!owned) return;
        if (uselocale(static_cast<locale_t>(nullptr)) == owned) uselocale(LC_GLOBAL_LOCALE);
        freelocale(owned);
    }
};

thread_local t_thread_locale thread_locale;

int category_mask(int category) {
    switch (category) {
        case LC_ALL:
            return LC_ALL_MASK;
        case LC_NUMERIC:
            return LC_NUMERIC_MASK;
        case LC_CTYPE:
            return LC_CTYPE_MASK;
        case LC_COLLATE:
            return LC_COLLATE_MASK;
        case LC_MONETARY:
            return LC_MONETARY_MASK;
        case LC_TIME:
            return LC_TIME_MASK;
        case LC_MESSAGES:
            return LC_MESSAGES_MASK;
        default:
            return 0;
    }
}

}  // namespace

const char* set_locale(int category, const char* name) {
    const int mask = category_mask(category);
    if (mask == 0 || name == nullptr) return nullptr;
    // The other categories stay as the thread has them.
    locale_t base = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (!base) return nullptr;
    locale_t next = newlocale(mask, name, base);
    if (!next) {
        freelocale(base);
        return nullptr;
    }
    uselocale(next);
    if (thread_locale.owned) freelocale(thread_locale.owned);
    thread_locale.owned = next;
    return name;
}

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
