#include "foundation/c_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

locale_t c_locale() {
    // Made once; never freed (it lives as long as the process).
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// The locales set_locale hands out, made once per category and name and never freed: a caller
// may have saved the thread's locale with uselocale and restore it later, so a locale once in
// use must outlive every such copy. The names used are few ("C", "", the user's), so the cache
// stays small.
struct t_locale_cache_entry {
    int mask;
    std::string name;
    locale_t locale;
};

// "" stands for whatever the environment names; the key records that, so a changed environment
// (as in the tests) gets its own locale.
std::string cache_key(const char* name) {
    if (*name != '\0') return name;
    std::string key = "\n";
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LC_TIME", "LC_COLLATE", "LC_MONETARY",
                                 "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        key += value ? value : "";
        key += '\n';
    }
    return key;
}

locale_t cached_locale(int mask, const char* name) {
    static std::mutex guard;
    // Never destroyed, like the locales it holds.
    static std::vector<t_locale_cache_entry>& cache = *new std::vector<t_locale_cache_entry>;
    const std::string key = cache_key(name);
    std::lock_guard<std::mutex> lock(guard);
    for (const t_locale_cache_entry& e : cache)
        if (e.mask == mask && e.name == key) return e.locale;
    // The other categories come from the process locale, which is what the thread has as long as
    // only this function changes it.
    locale_t base = duplocale(LC_GLOBAL_LOCALE);
    if (!base) return static_cast<locale_t>(nullptr);
    locale_t made = newlocale(mask, name, base);
    if (!made) {
        freelocale(base);
        return static_cast<locale_t>(nullptr);
    }
    cache.push_back({mask, key, made});
    return made;
}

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
    locale_t next = cached_locale(mask, name);
    if (!next) return nullptr;
    uselocale(next);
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
