#pragma once

#include <cstdarg>
#include <cstddef>

// Numbers in files and in the program's own texts use "C" notation whatever the user's locale.
// These wrap the runtime's formatted print under a thread-local "C" locale; the process-wide
// locale (which Qt sets from the environment) is never touched.

// snprintf under the "C" locale: at most size - 1 characters and a terminator; returns what
// snprintf returns.
int snprintf_c(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int vsnprintf_c(char* buffer, std::size_t size, const char* format, va_list args);

// strtod under the "C" locale.
double strtod_c(const char* text, char** end);

// Runs the calling thread under the "C" numeric locale while it lives, restoring the thread's
// previous locale afterwards. Nests.
class t_c_locale_scope {
public:
    t_c_locale_scope();
    ~t_c_locale_scope();
    t_c_locale_scope(const t_c_locale_scope&) = delete;
    t_c_locale_scope& operator=(const t_c_locale_scope&) = delete;

private:
    void* previous_;
};

// The file code brackets its conversions of records to and from text with
// set_locale(LC_NUMERIC, "C") and set_locale(LC_NUMERIC, ""). Here that switches only the
// calling thread (uselocale), never the process: the category of the thread's locale takes the
// named locale, "" being the user's default from the environment, as setlocale would read it.
// Returns name when the switch took, null when the category or the name is unknown (the thread's
// locale is then unchanged).
// The program's own number texts (snprintf_c, strtod_c and what is built on them) are "C"
// whatever this says; the switch matters only to plain runtime calls made in between.
// A locale it hands out lives as long as the process, so saving and restoring the thread's
// locale around it (as t_c_locale_scope does) is safe.
const char* set_locale(int category, const char* name);
