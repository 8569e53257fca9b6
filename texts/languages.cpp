/*
 * Holds the fixed table of user-interface languages and turns a language name into a run of one
 * loader followed by build_composite_texts. find_language_index matches the name exactly against
 * the table's native names, then its English names, then the short name for Chinese (Simplified).
 * On any miss, set_language falls back to row english_language_index. fill_language_names copies
 * the table's names into the two chooser arrays, guarded by a build-time check that every name
 * fits.
 */
#include "texts/languages.h"

#include <cstring>
#include <string_view>

#include "texts/composite_texts.h"
#include "texts/language_loaders.h"

// Row position is the language index. Row 4 must stay Chinese (Simplified) for
// chinese_simplified_index, and row 10 must stay English for english_language_index.
constexpr t_language language_table[language_count] = {
    {"Afrikaans", "Afrikaans", load_texts_afrikaans},
    {"Albanian", "Albanian", load_texts_albanian},
    {"Arabic", "العربية", load_texts_arabic},
    {"Bulgarian", "българин", load_texts_bulgarian},
    {"Chinese (Simplified)", "简体中文）", load_texts_chinese_simplified},
    {"Chinese (Traditional)", "中國傳統的）", load_texts_chinese_traditional},
    {"Croatian", "Hrvatski", load_texts_croatian},
    {"Czech", "Český", load_texts_czech},
    {"Danish", "Dansk", load_texts_danish},
    {"Dutch", "Nederlands", load_texts_dutch},
    {"English", "English", load_texts_english},
    {"Estonian", "Eestlane", load_texts_estonian},
    {"Farsi", "فارسی", load_texts_farsi},
    {"Finnish", "Suomen", load_texts_finnish},
    {"French", "Français", load_texts_french},
    {"German", "Deutsch", load_texts_german},
    {"Greek", "Ελληνικά", load_texts_greek},
    {"Hungarian", "Magyar", load_texts_hungarian},
    {"Indonesian", "Indonesia", load_texts_indonesian},
    {"Italian", "Italiano", load_texts_italian},
    {"Korean", "한국인", load_texts_korean},
    {"Latvian", "Latviešu", load_texts_latvian},
    {"Lithuanian", "Lietuvių", load_texts_lithuanian},
    {"Malaysian", "Malaysia", load_texts_malaysian},
    {"Norwegian", "Norsk", load_texts_norwegian},
    {"Polish", "Polski", load_texts_polish},
    {"Portuguese", "Português", load_texts_portuguese},
    {"Romana", "Română", load_texts_romanian},
    {"Russian", "Русский", load_texts_russian},
    {"Slovak", "Slovák", load_texts_slovak},
    {"Slovenian", "Slovenščina", load_texts_slovenian},
    {"Spanish", "Español", load_texts_spanish},
    {"Swedish", "Svenska", load_texts_swedish},
    {"Thai", "คนไทย", load_texts_thai},
    {"Turkish", "Türkçe", load_texts_turkish},
    {"Ukrainian", "українська", load_texts_ukrainian},
    {"Vietnamese", "Tiếng Việt", load_texts_vietnamese},
};

// These arrays have static storage, so each entry is all zero bytes until fill_language_names
// runs.
char language_native_names[language_count][language_name_size];
char language_english_names[language_count][language_name_size];

namespace {

constexpr const char* chinese_short_name = "Chinese";
constexpr int32_t chinese_simplified_index = 4;

// Sizes are counted in UTF-8 bytes. A name must be shorter than language_name_size because strcpy
// also writes the terminator: "Slovenščina" is 13 bytes and so needs 14 of the 50.
constexpr bool names_fit() {
    for (const t_language& language : language_table) {
        if (std::string_view(language.english_name).size() >= language_name_size) return false;
        if (std::string_view(language.native_name).size() >= language_name_size) return false;
    }
    return true;
}

bool same_name(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

}  // namespace

void fill_language_names() {
    static_assert(names_fit(), "a language name does not fit its entry");
    for (int32_t i = 0; i < language_count; ++i) {
        std::strcpy(language_native_names[i], language_table[i].native_name);
        std::strcpy(language_english_names[i], language_table[i].english_name);
    }
}

// Matches against the constant table rather than the two arrays, so a lookup made before
// fill_language_names cannot take the empty name for a language.
int32_t find_language_index(const char* name) {
    // strcmp needs a non-null pointer, so a null name is turned away here.
    if (name == nullptr) return -1;
    for (int32_t i = 0; i < language_count; ++i) {
        if (same_name(name, language_table[i].native_name)) return i;
    }
    for (int32_t i = 0; i < language_count; ++i) {
        if (same_name(name, language_table[i].english_name)) return i;
    }
    // This check comes last. "Chinese" equals no name in the table, since both Chinese rows carry
    // a qualifier.
    if (same_name(name, chinese_short_name)) return chinese_simplified_index;
    return -1;
}

// No native name equals another language's English name, so the index found above is the one
// a walk through the table checking both names of each row would find.
void set_language(const char* name) {
    const int32_t index = find_language_index(name);
    // index is -1 for a null or unknown name, and that case picks the English loader.
    language_table[index < 0 ? english_language_index : index].loader();
    build_composite_texts();
}
