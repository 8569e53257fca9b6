#pragma once

#include <cstddef>
#include <cstring>

#include "texts/text_slots.h"

// The language loaders, one per language of the language table, each in its own file
// texts/<loader name>.cpp. Only set_language runs them. A loader writes its language's text
// into each slot that the language has and touches nothing else: a slot it leaves out keeps
// the text it held, which is English after start-up. A language not translated yet has a loader
// that writes nothing.
//
// A loader is a run of SARNEL_TEXT lines, one per slot, with the text as a UTF-8 string literal:
//
//     #include "texts/language_loaders.h"
//
//     void load_texts_german() {
//         SARNEL_TEXT(txt_file, "Datei");
//         ...
//     }
//
// Each line is checked when the program is built: a text longer than its slot (bytes of the
// UTF-8 form plus the terminating zero), an empty text, a text that is not one line of UTF-8
// (control characters, a byte-order mark or a malformed sequence) and a composite slot each fail
// the build with a message that names the slot.
void load_texts_afrikaans();
void load_texts_albanian();
void load_texts_arabic();
void load_texts_bulgarian();
void load_texts_chinese_simplified();
void load_texts_chinese_traditional();
void load_texts_croatian();
void load_texts_czech();
void load_texts_danish();
void load_texts_dutch();
void load_texts_english();
void load_texts_estonian();
void load_texts_farsi();
void load_texts_finnish();
void load_texts_french();
void load_texts_german();
void load_texts_greek();
void load_texts_hungarian();
void load_texts_indonesian();
void load_texts_italian();
void load_texts_korean();
void load_texts_latvian();
void load_texts_lithuanian();
void load_texts_malaysian();
void load_texts_norwegian();
void load_texts_polish();
void load_texts_portuguese();
void load_texts_romanian();
void load_texts_russian();
void load_texts_slovak();
void load_texts_slovenian();
void load_texts_spanish();
void load_texts_swedish();
void load_texts_thai();
void load_texts_turkish();
void load_texts_ukrainian();
void load_texts_vietnamese();

// True when the n bytes hold well-formed UTF-8 with no control character (C0, DEL, C1) and no
// byte-order mark: what a slot may hold.
constexpr bool is_one_line_of_utf8(const char* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        const unsigned lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x20 || lead == 0x7F) return false;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (length > n - i) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code <= 0x9F || code == 0xFEFF) return false;
        i += length;
    }
    return true;
}

// Which slots are composite, so that a loader line naming one fails to build.
namespace composite_text_slot {
#define SARNEL_LOADED_SLOT(name, size) inline constexpr bool name = false;
#define SARNEL_COMPOSITE_SLOT(name, size) inline constexpr bool name = true;
#include "texts/text_slots.def"
#undef SARNEL_LOADED_SLOT
#undef SARNEL_COMPOSITE_SLOT
}  // namespace composite_text_slot

// Copies the text and its terminating zero to the start of the slot, nothing more; the bytes
// behind the terminator keep what they held. The "" in front only lets a string literal through.
#define SARNEL_TEXT(slot, text)                                                                      \
    do {                                                                                             \
        static_assert(!composite_text_slot::slot, "composite slot, built from other texts: " #slot); \
        static_assert(sizeof("" text) <= sizeof(slot), "text longer than its slot: " #slot);         \
        static_assert(sizeof("" text) > 1, "empty text for slot: " #slot);                           \
        static_assert(is_one_line_of_utf8("" text, sizeof("" text) - 1),                             \
                      "text is not one line of UTF-8: " #slot);                                      \
        std::memcpy(slot, "" text, sizeof("" text));                                                 \
    } while (false)
