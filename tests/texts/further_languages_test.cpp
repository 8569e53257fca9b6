#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/texts/slot_catalogue.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

// The languages from Farsi and Korean to Vietnamese: wording that must come out exactly, and what
// a change from one of them to another leaves behind. A language whose loader writes nothing is
// not translated yet and is skipped where a test walks all of them.

namespace {

using t_texts = std::map<std::string, std::string>;

const t_language& language_named(const char* english_name) {
    const int32_t index = find_language_index(english_name);
    EXPECT_GE(index, 0) << english_name;
    return language_table[index < 0 ? english_language_index : index];
}

// Every slot as a reader sees it: the text up to its first zero byte.
std::map<std::string, std::string> shown_texts() {
    std::map<std::string, std::string> texts;
    for (const t_slot_entry& slot : all_slots())
        texts[slot.name] = slot.bytes;
    return texts;
}

// The slots the first language writes and the second leaves alone.
std::set<std::string> written_only_by(const char* first, const char* second) {
    const t_texts mine = texts_written_by(language_named(first).loader);
    const t_texts theirs = texts_written_by(language_named(second).loader);
    std::set<std::string> names;
    for (const auto& [name, text] : mine) {
        if (theirs.count(name) == 0) names.insert(name);
    }
    return names;
}

struct t_sample_row {
    const char* language;
    std::vector<std::string> texts;
};

// Length, width, price, results, settings and statistics, byte for byte: spelling quirks such as
// the lower-case Russian length and the Romanian width with a cedilla are wanted.
const std::vector<t_sample_row>& sample_rows() {
    static const std::vector<t_sample_row> rows = {
        {"Farsi", {"طول", "عرض", "قیمت", "نتایج", "تنظیمات", "آمار"}},
        {"Korean", {"길이", "폭", "가격", "결과", "설정", "통계"}},
        {"Latvian", {"Garums", "Platums", "Cena", "Rezultāti", "Iestatījumi", "Statistika"}},
        {"Lithuanian", {"Ilgis", "Plotis", "Kaina", "Rezultatai", "Nustatymai", "Statistika"}},
        {"Malaysian", {"Panjang", "Lebar", "Harga", "Keputusan", "Tetapan", "Statistik"}},
        {"Norwegian", {"Lengde", "Bredde", "Pris", "Resultater", "Innstillinger", "Statistikk"}},
        {"Polish", {"Długość", "Szerokość", "Cena", "Wyniki", "Ustawienia", "Statystyka"}},
        {"Portuguese", {"Comprimento", "Largura", "Preço", "Resultados", "Configurações", "Estatística"}},
        {"Romana", {"Lungime", "Lăţime", "Preț", "Rezultate", "Setări", "Statistici"}},
        {"Russian", {"длина", "Ширина", "Цена", "Результаты", "Настройки", "Статистика"}},
        {"Slovak", {"Dĺžka", "Šírka", "Cena", "Výsledky", "Nastavenie", "Štatistika"}},
        {"Slovenian", {"Dolžina", "Širina", "Cena", "Rezultati", "Nastavitve", "Statistika"}},
        {"Spanish", {"Longitud", "Ancho", "Precio", "Resultados", "Ajustes", "Estadísticas"}},
        {"Swedish", {"Längd", "Bredd", "Pris", "Resultaten", "Inställningarna", "Statistik"}},
        {"Thai", {"ความยาว", "ความกว้าง", "ราคา", "ผล", "การตั้งค่า", "สถิติ"}},
        {"Turkish", {"Uzunluk", "Genişlik", "Fiyat", "Sonuçlar", "Ayarlar", "Istatistik"}},
        {"Ukrainian", {"Довжина", "Ширина", "Ціна", "Результати", "Налаштування", "Статистика"}},
        {"Vietnamese", {"Chiều dài", "Chiều rộng", "Giá", "Kết quả", "Cài đặt", "Thống kê"}},
    };
    return rows;
}

}  // namespace

TEST(further_languages, show_the_sample_rows_byte_for_byte) {
    const char* const slots[] = {txt_length, txt_width, txt_price, txt_results, txt_settings, txt_statistics};
    for (const t_sample_row& row : sample_rows()) {
        const t_language& language = language_named(row.language);
        if (texts_written_by(language.loader).empty()) continue;
        SCOPED_TRACE(row.language);
        set_language("English");
        set_language(language.native_name);
        for (std::size_t i = 0; i < std::size(slots); ++i)
            EXPECT_EQ(slots[i], row.texts[i]) << i;
    }
}

// These four keep the English word unless the language has always had its own for it.
TEST(further_languages, keep_level_paste_start_and_stop_in_english_unless_they_have_their_own) {
    const std::map<std::string, std::string> english = {
        {"txt_level", "Level"}, {"txt_paste", "Paste"}, {"txt_start", "Start"}, {"txt_stop", "Stop"}};
    const std::map<std::string, std::set<std::string>> own_words = {
        {"Farsi", {"txt_level", "txt_paste", "txt_start", "txt_stop"}},
        {"Slovenian", {"txt_level", "txt_paste"}},
        {"Romana", {"txt_level"}},
    };
    for (const t_sample_row& row : sample_rows()) {
        const t_texts texts = texts_written_by(language_named(row.language).loader);
        if (texts.empty()) continue;
        SCOPED_TRACE(row.language);
        const auto own = own_words.find(row.language);
        for (const auto& [slot, word] : english) {
            ASSERT_EQ(texts.count(slot), 1u) << slot;
            if (own != own_words.end() && own->second.count(slot) != 0) {
                EXPECT_NE(texts.at(slot), word) << slot;
            } else {
                EXPECT_EQ(texts.at(slot), word) << slot;
            }
        }
    }
}

TEST(farsi_texts, stop_fills_its_slot) {
    set_language("English");
    set_language("فارسی");
    EXPECT_EQ(std::strlen(txt_stop), sizeof(txt_stop) - 1);
}

TEST(language_selection, both_names_of_romanian_run_its_loader) {
    set_language("English");
    set_language("Romana");
    const std::map<std::string, std::string> by_english_name = shown_texts();
    EXPECT_STREQ(txt_length, "Lungime");
    set_language("English");
    set_language("Română");
    EXPECT_EQ(shown_texts(), by_english_name);
}

// Korean lacks the stock button, the contour boxes and the selection in the export menu, among
// others: after Romanian they keep the Romanian wording, since nothing loads English in between.
TEST(language_selection, korean_after_romanian_keeps_the_romanian_texts_korean_lacks) {
    const std::set<std::string> lacking = written_only_by("Romana", "Korean");
    for (const char* name : {"txt_append_stock", "txt_contour", "txt_selection"})
        EXPECT_EQ(lacking.count(name), 1u) << name;
    set_language("English");
    const std::map<std::string, std::string> english = shown_texts();
    set_language("Română");
    const std::map<std::string, std::string> romanian = shown_texts();
    set_language("한국인");
    EXPECT_STREQ(txt_length, "길이");
    for (const std::string& name : lacking) {
        EXPECT_NE(slot_named(name).bytes, english.at(name)) << name;
        EXPECT_EQ(slot_named(name).bytes, romanian.at(name)) << name;
    }
}

// The drawing-import texts are Farsi's and not Korean's; "Relative" among them also feeds the
// relative-cuts composite, which then joins the Korean cuts with the Farsi word.
TEST(language_selection, korean_after_farsi_keeps_the_farsi_drawing_import_texts) {
    const std::set<std::string> lacking = written_only_by("Farsi", "Korean");
    EXPECT_EQ(lacking.size(), 9u);
    EXPECT_EQ(lacking.count("txt_relative"), 1u);
    set_language("English");
    const std::map<std::string, std::string> english = shown_texts();
    set_language("فارسی");
    const std::map<std::string, std::string> farsi = shown_texts();
    set_language("한국인");
    for (const std::string& name : lacking) {
        EXPECT_NE(slot_named(name).bytes, english.at(name)) << name;
        EXPECT_EQ(slot_named(name).bytes, farsi.at(name)) << name;
    }
    EXPECT_EQ(txt_cuts_relative, std::string(txt_cuts) + " (" + farsi.at("txt_relative") + ")");
    EXPECT_NE(std::string(txt_cuts), farsi.at("txt_cuts"));
}

TEST(language_selection, english_after_korean_shows_every_english_text_again) {
    set_language("English");
    const std::map<std::string, std::string> english = shown_texts();
    set_language("한국인");
    EXPECT_NE(shown_texts(), english);
    set_language("English");
    EXPECT_EQ(shown_texts(), english);
}
