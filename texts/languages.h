#pragma once

#include <cstddef>
#include <cstdint>

// The 37 user-interface languages, sorted by English name (byte order); a language is known to
// the rest of the program by its name only. Index 10, English, is the fall-back.
inline constexpr int32_t language_count = 37;
inline constexpr int32_t english_language_index = 10;
inline constexpr std::size_t language_name_size = 50;

struct t_language {
    const char* english_name;
    const char* native_name;
    void (*loader)();
};

// In index order. "Chinese" is a further name of Chinese (Simplified), index 4.
extern const t_language language_table[language_count];

// Zero-terminated UTF-8 names in index order, for the language chooser; filled by
// fill_language_names and unchanged afterwards.
extern char language_native_names[language_count][language_name_size];
extern char language_english_names[language_count][language_name_size];

void fill_language_names();

// The index of the language whose native or English name is exactly `name` (bytes and length;
// case matters, nothing is trimmed), 4 for "Chinese", -1 for any other name or a null pointer.
int32_t find_language_index(const char* name);

// Runs the loader of the language that `name` names, or the English loader when it names none,
// then rebuilds the composite texts. Exactly one loader runs: English is never loaded first, so
// a text the language lacks keeps the wording it had.
void set_language(const char* name);
