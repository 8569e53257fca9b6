#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/texts/slot_catalogue.h"
#include "tests/texts/tsv.h"
#include "texts/composite_texts.h"
#include "texts/language_loaders.h"
#include "texts/languages.h"

namespace {

struct t_catalogue_row {
    std::size_t size;
    std::string text;
};

// The English wording and slot size of every loaded slot, kept apart from the loader so that a
// changed or lost text shows up here.
std::map<std::string, t_catalogue_row> read_english_catalogue() {
    std::map<std::string, t_catalogue_row> rows;
    for (const std::vector<std::string>& row : read_tsv("english_texts.tsv")) {
        rows[row.at(0)] = {std::stoul(row.at(1)), row.at(2)};
    }
    return rows;
}

}  // namespace

TEST(english_texts, every_loaded_slot_holds_its_catalogue_text) {
    const std::map<std::string, t_catalogue_row> catalogue = read_english_catalogue();
    ASSERT_GT(catalogue.size(), 250u);
    set_language("English");
    std::size_t loaded = 0;
    for (const t_slot_entry& slot : all_slots()) {
        if (slot.composite) {
            EXPECT_EQ(catalogue.count(slot.name), 0u) << slot.name;
            continue;
        }
        ++loaded;
        const auto row = catalogue.find(slot.name);
        ASSERT_NE(row, catalogue.end()) << slot.name;
        EXPECT_EQ(slot.size, row->second.size) << slot.name;
        EXPECT_EQ(std::string(slot.bytes), row->second.text) << slot.name;
    }
    EXPECT_EQ(loaded, catalogue.size());
}

TEST(english_texts, composites_join_their_sources) {
    set_language("English");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {txt_angle_1, "Angle 1"},
        {txt_angle_2, "Angle 2"},
        {txt_top_edge_bands, "Top:Edge bands"},
        {txt_left_edge_bands, "Left:Edge bands"},
        {txt_bottom_edge_bands, "Bottom:Edge bands"},
        {txt_right_edge_bands, "Right:Edge bands"},
        {txt_top_grinding, "Top:Grinding"},
        {txt_left_grinding, "Left:Grinding"},
        {txt_bottom_grinding, "Bottom:Grinding"},
        {txt_right_grinding, "Right:Grinding"},
        {txt_top_trim, "Top:Trim"},
        {txt_left_trim, "Left:Trim"},
        {txt_bottom_trim, "Bottom:Trim"},
        {txt_right_trim, "Right:Trim"},
        {txt_waste_percent, "Waste %"},
        {txt_offset_x, "Offset X"},
        {txt_offset_y, "Offset Y"},
        {txt_cuts_relative, "Cuts (Relative)"},
    };
    std::size_t composites = 0;
    for (const t_slot_entry& slot : all_slots())
        composites += slot.composite;
    EXPECT_EQ(expected.size(), composites);
    for (const auto& [slot, text] : expected)
        EXPECT_STREQ(slot, text);
}

// The builder works on whatever the sources hold, so writing them here stands for a loader.
TEST(composite_texts, follow_the_texts_just_loaded) {
    set_language("English");
    SARNEL_TEXT(txt_top, "Oben");
    SARNEL_TEXT(txt_edge_bands, "Kanten");
    SARNEL_TEXT(txt_relative, "relativ");
    build_composite_texts();
    EXPECT_STREQ(txt_top_edge_bands, "Oben:Kanten");
    EXPECT_STREQ(txt_top_grinding, "Oben:Grinding");
    EXPECT_STREQ(txt_cuts_relative, "Cuts (relativ)");

    // A shorter source after a longer one: the composite is the new text alone.
    SARNEL_TEXT(txt_top, "O");
    build_composite_texts();
    EXPECT_STREQ(txt_top_edge_bands, "O:Kanten");
}

TEST(composite_texts, never_run_past_their_slot) {
    set_language("English");
    // 147 + ":" leaves one byte for a two-byte letter: it is left out whole.
    std::string top(147, 'a');
    std::memcpy(txt_top, top.c_str(), top.size() + 1);
    SARNEL_TEXT(txt_edge_bands, "\xC3\xA9\xC3\xA9");
    const std::vector<std::string> before = snapshot_slots();
    build_composite_texts();
    EXPECT_EQ(std::string(txt_top_edge_bands), top + ":");
    // Nothing outside the composite slots changed.
    const std::vector<std::string> after = snapshot_slots();
    for (std::size_t i = 0; i < all_slots().size(); ++i) {
        if (!all_slots()[i].composite) {
            EXPECT_EQ(before[i], after[i]) << all_slots()[i].name;
        }
    }
}

TEST(text_slots, text_one_byte_shorter_than_its_slot_is_kept_whole) {
    set_language("English");
    SARNEL_TEXT(txt_bar, "12345678901234567890123456789");
    EXPECT_EQ(std::string(txt_bar), "12345678901234567890123456789");
    EXPECT_EQ(txt_bar[sizeof(txt_bar) - 1], '\0');

    // A shorter text over it reads alone; the bytes behind its terminator are not touched.
    SARNEL_TEXT(txt_bar, "Bar");
    EXPECT_STREQ(txt_bar, "Bar");
    EXPECT_EQ(txt_bar[4], '5');
}
