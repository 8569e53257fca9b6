/*
 * Checks every language loader against the shared slot table. Loaders must never touch a composite
 * slot and must change nothing when run twice. Each must write exactly the loaded slots its
 * language is not listed as lacking, and every composite must fit its buffer and equal its sources
 * joined once built. The texts each loader writes are captured once through texts_written_by and
 * cached. slots_left_out holds the expected gaps, and composite_recipes holds how each composite
 * is assembled from source slots and fixed pieces. Tests that run loaders or select languages
 * select English first, so results do not depend on the order the tests run in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/texts/slot_catalogue.h"
#include "texts/languages.h"

// Every check here runs over all 37 loaders, so a language that gets its texts later is held to
// the same rules without a test of its own.

namespace {

using t_texts = std::map<std::string, std::string>;

// Built on first use and then shared, since capturing a loader costs a full snapshot and restore
// of every slot. Entry i holds the texts of language_table[i] in table order, and an empty map
// means that loader writes nothing.
const std::vector<t_texts>& texts_of_every_language() {
    static const std::vector<t_texts> texts = [] {
        std::vector<t_texts> all;
        for (const t_language& language : language_table)
            all.push_back(texts_written_by(language.loader));
        return all;
    }();
    return texts;
}

using t_names = std::set<std::string>;

// Set union: a arrives by value, so the named sets in slots_left_out stay unchanged when combined,
// and a name in both operands appears once.
t_names operator+(t_names a, const t_names& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The loaded slots each language leaves to the language selected before it.
std::map<int32_t, t_names> slots_left_out() {
    // The three slots lacking in indexes 0 to 18, except where a later assignment replaces the
    // set.
    const t_names few = {"txt_append_stock", "txt_contour", "txt_selection"};
    const t_names a = {"txt_append_stock", "txt_contour", "txt_default_value", "txt_new",  "txt_part_number",
                       "txt_redo",         "txt_rename",  "txt_selection",     "txt_space"};
    const t_names b = {"txt_centering",
                       "txt_entities_from_all_layers",
                       "txt_cuts_may_overlap",
                       "txt_max_distance_connected_segments",
                       "txt_paste_from_clipboard",
                       "txt_relative",
                       "txt_resolution",
                       "txt_starting_corner",
                       "txt_starting_direction"};
    const t_names c = {"txt_parameters",
                       "txt_enter_parameter_name",
                       "txt_defined_product",
                       "txt_computed_product",
                       "txt_parameter_already_defined",
                       "txt_error_parsing_expression",
                       "txt_error_evaluating_expression",
                       "txt_parameterized_products",
                       "txt_simple_products",
                       "txt_new_parameter"};
    const t_names d = {"txt_drawing_area_too_small"};
    // Later assignments replace an index's set rather than merge with it, so index 12 ends with a
    // + c + d and nothing of few. Keys 0 to 36 are each assigned, giving the one entry per
    // language the test asserts.
    std::map<int32_t, t_names> left_out;
    for (int32_t i = 0; i <= 18; ++i)
        left_out[i] = few;
    left_out[10] = {};  // English
    left_out[19] = {};  // Italian
    for (int32_t i : {20, 22, 23, 28, 32, 33, 34, 35})
        left_out[i] = a + b + c + d;
    for (int32_t i : {21, 24, 29})
        left_out[i] = a + b + c + d + t_names{"txt_printing"};
    for (int32_t i : {25, 26, 36})
        left_out[i] = a + b + c;
    left_out[12] = a + c + d;
    left_out[30] = a + c + d + t_names{"txt_centering", "txt_close", "txt_delete_picture_question"};
    left_out[27] = {"txt_redo",
                    "txt_default_value",
                    "txt_entities_from_all_layers",
                    "txt_cuts_may_overlap",
                    "txt_max_distance_connected_segments",
                    "txt_resolution",
                    "txt_starting_corner",
                    "txt_starting_direction"};
    left_out[31] = {"txt_redo",    "txt_contour", "txt_part_number", "txt_space", "txt_paste_from_clipboard",
                    "txt_relative"};
    return left_out;
}

// How each composite is joined: a slot name, or a fixed piece in quotes.
const std::map<std::string, std::vector<std::string>>& composite_recipes() {
    // Parts are joined in order, and a fixed piece loses its leading quote. For example,
    // txt_angle_1 with an English txt_angle of "Angle" becomes "Angle" + " 1" = "Angle 1".
    static const std::map<std::string, std::vector<std::string>> recipes = {
        {"txt_angle_1", {"txt_angle", "\" 1"}},
        {"txt_angle_2", {"txt_angle", "\" 2"}},
        {"txt_top_edge_bands", {"txt_top", "\":", "txt_edge_bands"}},
        {"txt_left_edge_bands", {"txt_left", "\":", "txt_edge_bands"}},
        {"txt_bottom_edge_bands", {"txt_bottom", "\":", "txt_edge_bands"}},
        {"txt_right_edge_bands", {"txt_right", "\":", "txt_edge_bands"}},
        {"txt_top_grinding", {"txt_top", "\":", "txt_grinding"}},
        {"txt_left_grinding", {"txt_left", "\":", "txt_grinding"}},
        {"txt_bottom_grinding", {"txt_bottom", "\":", "txt_grinding"}},
        {"txt_right_grinding", {"txt_right", "\":", "txt_grinding"}},
        {"txt_top_trim", {"txt_top", "\":", "txt_trim"}},
        {"txt_left_trim", {"txt_left", "\":", "txt_trim"}},
        {"txt_bottom_trim", {"txt_bottom", "\":", "txt_trim"}},
        {"txt_right_trim", {"txt_right", "\":", "txt_trim"}},
        {"txt_waste_percent", {"txt_waste", "\" %"}},
        {"txt_offset_x", {"txt_offset", "\" X"}},
        {"txt_offset_y", {"txt_offset", "\" Y"}},
        {"txt_cuts_relative", {"txt_cuts", "\" (", "txt_relative", "\")"}},
    };
    return recipes;
}

// Slot names begin with txt_, so only fixed pieces start with a quote.
bool is_fixed_piece(const std::string& part) {
    return part[0] == '"';
}

}  // namespace

// A loader that writes any byte of a composite buffer, its terminator included, fails here.
TEST(language_loaders, never_write_a_composite_slot) {
    for (int32_t i = 0; i < language_count; ++i) {
        SCOPED_TRACE(language_table[i].english_name);
        set_language("English");
        // Selecting English builds the composites first; marking then overwrites every composite
        // byte, so any other value can only come from the loader.
        mark_slots(true);
        language_table[i].loader();
        for (const t_slot_entry& slot : all_slots()) {
            if (!slot.composite) continue;
            EXPECT_EQ(std::string(slot.bytes, slot.size), std::string(slot.size, '\xFF')) << slot.name;
        }
    }
}

TEST(language_loaders, run_twice_change_nothing) {
    for (int32_t i = 0; i < language_count; ++i) {
        SCOPED_TRACE(language_table[i].english_name);
        set_language("English");
        language_table[i].loader();
        // snapshot_slots copies whole buffers, so the second run must also leave the bytes behind
        // each terminator unchanged.
        const std::vector<std::string> once = snapshot_slots();
        language_table[i].loader();
        EXPECT_EQ(snapshot_slots(), once);
    }
}

// A language whose loader writes nothing is not translated yet and is left out here.
TEST(language_loaders, write_every_slot_their_language_has) {
    const std::map<int32_t, t_names> left_out = slots_left_out();
    // One entry per language, so at(i) below finds every index.
    ASSERT_EQ(left_out.size(), static_cast<std::size_t>(language_count));
    for (int32_t i = 0; i < language_count; ++i) {
        const t_texts& texts = texts_of_every_language()[i];
        if (texts.empty()) continue;
        SCOPED_TRACE(language_table[i].english_name);
        for (const t_slot_entry& slot : all_slots()) {
            if (slot.composite) continue;
            const bool written = texts.count(slot.name) != 0;
            // A slot must be written exactly when it is not listed. A listed slot the loader
            // writes fails just as an unlisted slot it skips does.
            EXPECT_NE(written, left_out.at(i).count(slot.name) != 0) << slot.name;
            if (written) {
                // texts_written_by stores this marker for a slot whose buffer holds no zero byte.
                EXPECT_NE(texts.at(slot.name), "<unterminated>") << slot.name;
            }
        }
    }
}

// A source the language lacks may hold any language's text, so its longest one counts.
TEST(composite_texts, fit_their_slots_in_every_language) {
    const std::vector<t_texts>& texts = texts_of_every_language();
    // Longest text per slot name across all languages, in bytes.
    std::map<std::string, std::size_t> longest;
    for (const t_texts& language : texts) {
        for (const auto& [name, text] : language)
            longest[name] = std::max(longest[name], text.size());
    }
    std::size_t composites = 0;
    for (const t_slot_entry& slot : all_slots())
        composites += slot.composite;
    // Equal counts make sure a composite added to the slot list cannot go without a recipe.
    ASSERT_EQ(composite_recipes().size(), composites);
    for (int32_t i = 0; i < language_count; ++i) {
        SCOPED_TRACE(language_table[i].english_name);
        for (const auto& [composite, parts] : composite_recipes()) {
            // Starts at 1 for the terminator. txt_angle_1 over a 5-byte "Angle" needs 1 + 5 + 2 =
            // 8 bytes, since "\" 1" adds its size minus the quote.
            std::size_t worst = 1;
            for (const std::string& part : parts) {
                if (is_fixed_piece(part)) {
                    worst += part.size() - 1;
                } else {
                    const auto own = texts[i].find(part);
                    // The language's own text when it writes the part. Otherwise the slot keeps
                    // some earlier language's text, so the longest of all is assumed.
                    worst += own != texts[i].end() ? own->second.size() : longest.at(part);
                }
            }
            // slot_named gives size 0 for an unknown name, so a misspelt recipe name fails here.
            EXPECT_LE(worst, slot_named(composite).size) << composite;
        }
        // And selected after English, each composite is its sources joined, nothing cut.
        set_language("English");
        // English first leaves the lacking slots with English text, which the rebuilt composites
        // must then contain in full.
        set_language(language_table[i].native_name);
        for (const auto& [composite, parts] : composite_recipes()) {
            std::string joined;
            for (const std::string& part : parts)
                joined += is_fixed_piece(part) ? part.substr(1) : slot_named(part).bytes;
            EXPECT_EQ(std::string(slot_named(composite).bytes), joined) << composite;
        }
    }
}
