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
