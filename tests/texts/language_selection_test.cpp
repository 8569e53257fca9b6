/*
 * Checks the language table against languages.tsv and a fixed list of loaders, then drives
 * set_language and find_language_index. Exact names of either form select a language, as do the
 * few aliases tested. Any other name, or null, falls back to English. Only the chosen loader runs,
 * and composites are rebuilt after every selection. Slot contents persist between selections, so
 * tests select English first, and a text a language lacks keeps what the previous selection left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/texts/tsv.h"
#include "texts/language_loaders.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

namespace {

// Filled from columns 1 and 2 of each data row; column 0 is not read here.
struct t_expected_language {
    std::string english_name;
    std::string native_name;
};

// The names the settings file and the language chooser hand in, byte for byte, in index order.
const std::vector<t_expected_language>& expected_languages() {
    static const std::vector<t_expected_language> languages = [] {
        std::vector<t_expected_language> rows;
        for (const std::vector<std::string>& row : read_tsv("languages.tsv"))
            rows.push_back({row.at(1), row.at(2)});
        return rows;
    }();
    return languages;
}

// Compared by address with the table, so two loaders swapped between rows fail even though both
// exist.
void (*const expected_loaders[])() = {load_texts_afrikaans,
                                      load_texts_albanian,
                                      load_texts_arabic,
                                      load_texts_bulgarian,
                                      load_texts_chinese_simplified,
                                      load_texts_chinese_traditional,
                                      load_texts_croatian,
                                      load_texts_czech,
                                      load_texts_danish,
                                      load_texts_dutch,
                                      load_texts_english,
                                      load_texts_estonian,
                                      load_texts_farsi,
                                      load_texts_finnish,
                                      load_texts_french,
                                      load_texts_german,
                                      load_texts_greek,
                                      load_texts_hungarian,
                                      load_texts_indonesian,
                                      load_texts_italian,
                                      load_texts_korean,
                                      load_texts_latvian,
                                      load_texts_lithuanian,
                                      load_texts_malaysian,
                                      load_texts_norwegian,
                                      load_texts_polish,
                                      load_texts_portuguese,
                                      load_texts_romanian,
                                      load_texts_russian,
                                      load_texts_slovak,
                                      load_texts_slovenian,
                                      load_texts_spanish,
                                      load_texts_swedish,
                                      load_texts_thai,
                                      load_texts_turkish,
                                      load_texts_ukrainian,
                                      load_texts_vietnamese};

// A selection that finds no language loads English, so a slot English writes is back to its
// English text and the composites are rebuilt.
void expect_english_was_loaded(const std::string& name) {
    SCOPED_TRACE("name \"" + name + "\"");
    set_language("English");
    SARNEL_TEXT(txt_file, "marker");
    // Seven bytes copy the six letters and the zero byte straight into the composite buffer.
    std::memcpy(txt_angle_1, "marker", 7);
    set_language(name.c_str());
    EXPECT_STREQ(txt_file, "File");
    // Only a rebuild after the selection brings the composite back from the marker.
    EXPECT_STREQ(txt_angle_1, "Angle 1");
}

}  // namespace

TEST(language_table, holds_the_names_and_loaders_in_index_order) {
    ASSERT_EQ(expected_languages().size(), static_cast<std::size_t>(language_count));
    ASSERT_EQ(std::size(expected_loaders), static_cast<std::size_t>(language_count));
    // english_language_index must point at the row named English.
    EXPECT_STREQ(language_table[english_language_index].english_name, "English");
    for (int32_t i = 0; i < language_count; ++i) {
        SCOPED_TRACE(i);
        // Comparing const char* with std::string checks content, not pointers.
        EXPECT_EQ(language_table[i].english_name, expected_languages()[i].english_name);
        EXPECT_EQ(language_table[i].native_name, expected_languages()[i].native_name);
        EXPECT_EQ(language_table[i].loader, expected_loaders[i]);
    }
}

TEST(language_table, fill_copies_the_names_for_the_chooser) {
    fill_language_names();
    for (int32_t i = 0; i < language_count; ++i) {
        EXPECT_EQ(language_native_names[i], expected_languages()[i].native_name);
        EXPECT_EQ(language_english_names[i], expected_languages()[i].english_name);
    }
}

TEST(language_selection, every_name_of_the_table_finds_its_index) {
    for (int32_t i = 0; i < language_count; ++i) {
        EXPECT_EQ(find_language_index(expected_languages()[i].native_name.c_str()), i);
        EXPECT_EQ(find_language_index(expected_languages()[i].english_name.c_str()), i);
    }
    // Extra aliases: "Chinese" resolves to index 4, the simplified Chinese row in
    // expected_loaders, and both spellings resolve to 27, the Romanian loader's row.
    EXPECT_EQ(find_language_index("Chinese"), 4);
    EXPECT_EQ(find_language_index("Romana"), 27);
    EXPECT_EQ(find_language_index("Română"), 27);
}

// Selection and lookup share one match, which is the first-row-wins walk of the table only
// because no native name is another language's English name.
TEST(language_selection, no_name_stands_for_two_languages) {
    for (int32_t i = 0; i < language_count; ++i) {
        for (int32_t j = 0; j < language_count; ++j) {
            if (i == j) continue;
            // Only i != j is checked, so a language whose native and English names are equal is
            // allowed.
            EXPECT_STRNE(language_table[i].native_name, language_table[j].english_name) << i << " " << j;
            EXPECT_STRNE(language_table[i].native_name, language_table[j].native_name) << i << " " << j;
            EXPECT_STRNE(language_table[i].english_name, language_table[j].english_name) << i << " " << j;
        }
        // "Chinese" is kept as an alias, so no row may carry it as a name.
        EXPECT_STRNE(language_table[i].native_name, "Chinese");
        EXPECT_STRNE(language_table[i].english_name, "Chinese");
    }
}

TEST(language_selection, other_names_select_english) {
    // Matching is exact: case changes, surrounding spaces, other spellings and a blank name all
    // fail.
    const std::vector<std::string> names = {
        "",        "german",  "GERMAN",   "deutsch", "DEUTSCH",  " German",  "German ",
        "english", "ENGLISH", "Romanian", "chinese", "Chinese ", "简体中文", "Chinese (simplified)",
        "Klingon",
    };
    for (const std::string& name : names) {
        EXPECT_EQ(find_language_index(name.c_str()), -1) << name;
        expect_english_was_loaded(name);
    }
    // A null name is refused by the lookup, and set_language falls back to English for it too.
    EXPECT_EQ(find_language_index(nullptr), -1);
    set_language("English");
    SARNEL_TEXT(txt_file, "marker");
    set_language(nullptr);
    EXPECT_STREQ(txt_file, "File");
}

// German lacks the "Selection" text: selecting it must leave whatever the slot held, since only
// German's loader runs, never English first. The composites are rebuilt all the same.
TEST(language_selection, runs_only_the_chosen_loader) {
    for (const char* name : {"Deutsch", "German"}) {
        SCOPED_TRACE(name);
        set_language("English");
        // English first gives the slot a known text, which the marker then replaces.
        SARNEL_TEXT(txt_selection, "marker");
        std::memcpy(txt_angle_1, "marker", 7);
        set_language(name);
        // The marker survives only if the English loader did not run before German's.
        EXPECT_STREQ(txt_selection, "marker");
        EXPECT_STRNE(txt_angle_1, "marker");
    }
}

// A language chosen from the menu replaces only the texts it has: after Italian, German leaves
// the Italian wording in the three slots German lacks, until a restart loads English under it.
TEST(language_selection, keeps_the_previous_language_where_the_new_one_lacks_a_text) {
    struct t_slot {
        char* bytes;
        const char* english;
    };
    const t_slot lacking_in_german[] = {{txt_selection, "Selection"},
                                        {txt_contour, "Contour"},
                                        {txt_append_stock, "Append to stock"}};
    set_language("English");
    // Italian lacks no loaded slot, so after it all three slots hold Italian text.
    set_language("Italiano");
    std::vector<std::string> italian;
    for (const t_slot& slot : lacking_in_german) {
        // The Italian wording must differ from English, or the later checks could not tell the two
        // apart.
        EXPECT_STRNE(slot.bytes, slot.english);
        italian.emplace_back(slot.bytes);
    }
    const std::string italian_file = txt_file;
    set_language("Deutsch");
    // A changed txt_file shows German's loader ran.
    EXPECT_NE(txt_file, italian_file);
    for (std::size_t i = 0; i < std::size(lacking_in_german); ++i)
        EXPECT_EQ(lacking_in_german[i].bytes, italian[i]) << lacking_in_german[i].english;
    // English then German is what a restart does, so the three slots go back to English.
    set_language("English");
    set_language("Deutsch");
    for (const t_slot& slot : lacking_in_german)
        EXPECT_STREQ(slot.bytes, slot.english);
}
