#pragma once

#include <locale.h>

// Puts the calling thread under a locale that writes 2.5 as "2,5" while it lives, as a German
// user's desktop does. The process locale stays as it is.
class t_decimal_comma_locale {
public:
    t_decimal_comma_locale()
        : locale_(newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr))),
          previous_(locale_ ? uselocale(locale_) : static_cast<locale_t>(nullptr)) {}
    ~t_decimal_comma_locale() {
        if (!locale_) return;
        uselocale(previous_);
        freelocale(locale_);
    }
    t_decimal_comma_locale(const t_decimal_comma_locale&) = delete;
    t_decimal_comma_locale& operator=(const t_decimal_comma_locale&) = delete;

    // False when de_DE.UTF-8 is missing (scripts/deps installs it with locales-all).
    bool installed() const { return locale_ != static_cast<locale_t>(nullptr); }

private:
    locale_t locale_;
    locale_t previous_;
};
