/*
 * Finds a header caption by looking up the asked grid column in a table kept for each column set.
 * Each entry points at a t_column_info member of the set, and caption_at reads that member's index
 * at the moment of the call. A caption therefore follows its column wherever the set places it.
 * The first entry whose index matches wins, and no match gives the empty caption. Each set has a
 * UTF-8 form and a wide form, and the wide form converts the UTF-8 result.
 */
#include <cstddef>

#include "settings/column_sets.h"
#include "texts/text_slots.h"

// Captions of the column sets in the current user-interface language. The slots are read at the
// moment of the call, so a language chosen later shows at once.

namespace {

// One caption entry: the column member it belongs to, its caption parts and an optional short
// form.
template <class Set>
struct t_caption {
    t_column_info Set::*column;
    // Joined in order; a null part counts as empty, so all nulls give the empty caption.
    const char* parts[4];
    // The bare side that a narrow header shows in place of the caption; null: no short form.
    const char* short_caption;
};

// A plain caption of up to four joined parts with no short form; for example, (&t_bars::ox,
// txt_rotation, " Ox") shows the rotation text followed by " Ox".
template <class Set>
constexpr t_caption<Set> caption(t_column_info Set::*column, const char* a = nullptr, const char* b = nullptr,
                                 const char* c = nullptr, const char* d = nullptr) {
    return {column, {a, b, c, d}, nullptr};
}

// A side caption: the composite text is the only part and the bare side is the short form. With
// short_caption set, edge_band_top shows txt_top's text in place of txt_top_edge_bands.
template <class Set>
constexpr t_caption<Set> side_caption(t_column_info Set::*column, const char* composite, const char* side) {
    return {column, {composite, nullptr, nullptr, nullptr}, side};
}

// A linear scan of the whole table. If set.length.index is 2, asking for column 2 returns the
// length caption. A column that no entry's index equals returns the empty caption, as does an
// entry whose parts are all null.
template <class Set, std::size_t N>
my_utf8_string caption_at(const Set& set, const t_caption<Set> (&captions)[N], int32_t column,
                          bool short_caption) {
    for (const t_caption<Set>& c : captions) {
        if ((set.*c.column).index != column) continue;
        // The short form is used only when it is asked for and the entry has one; plain entries
        // ignore short_caption.
        if (short_caption && c.short_caption) return my_utf8_string(c.short_caption);
        return my_utf8_string(c.parts[0], c.parts[1], c.parts[2], c.parts[3]);
    }
    return my_utf8_string();
}

// Builds the wide string from the UTF-8 bytes through my_w_string's constructor.
my_w_string to_wide(const my_utf8_string& text) {
    return my_w_string(text.c_str());
}

using t_parts = t_columns_parts;
using t_stock = t_columns_stock;
using t_bars = t_columns_bars;
using t_results = t_columns_results_1d;
using t_materials = t_columns_materials_stats_1d;
using t_waste = t_columns_waste_1d;
using t_pieces = t_columns_pieces_1d;
using t_optimal = t_columns_optimal_size_of_stock;

// Each table lists its columns in the order they are compared with the asked grid column: the
// row number comes before the row's check box, which shares its grid column.
const t_caption<t_parts> parts_captions[] = {
    caption(&t_parts::index, "#"),
    caption(&t_parts::length, txt_length),
    caption(&t_parts::width, txt_width),
    caption(&t_parts::quantity, txt_quantity),
    caption(&t_parts::material, txt_material),
    caption(&t_parts::label, txt_label),
    caption(&t_parts::customer, txt_customer),
    caption(&t_parts::grain, txt_texture),
    side_caption(&t_parts::edge_band_top, txt_top_edge_bands, txt_top),
    side_caption(&t_parts::edge_band_left, txt_left_edge_bands, txt_left),
    side_caption(&t_parts::edge_band_bottom, txt_bottom_edge_bands, txt_bottom),
    side_caption(&t_parts::edge_band_right, txt_right_edge_bands, txt_right),
    side_caption(&t_parts::grinding_top, txt_top_grinding, txt_top),
    side_caption(&t_parts::grinding_left, txt_left_grinding, txt_left),
    side_caption(&t_parts::grinding_bottom, txt_bottom_grinding, txt_bottom),
    side_caption(&t_parts::grinding_right, txt_right_grinding, txt_right),
    caption(&t_parts::color, txt_color),
    caption(&t_parts::rotation_step, txt_rotation_step),
    caption(&t_parts::allow_mirror, txt_mirror),
    caption(&t_parts::a1, txt_angle_1),
    caption(&t_parts::a2, txt_angle_2),
    caption(&t_parts::shape, txt_shape),
    caption(&t_parts::use_it, txt_enabled),
    caption(&t_parts::allow_rotation, txt_rotation),
};

// The date entry has no parts, so the date column's header is always empty.
const t_caption<t_stock> stock_captions[] = {
    caption(&t_stock::index, "#"),
    caption(&t_stock::length, txt_length),
    caption(&t_stock::width, txt_width),
    caption(&t_stock::quantity, txt_quantity),
    caption(&t_stock::grain, txt_texture),
    caption(&t_stock::material, txt_material),
    caption(&t_stock::label, txt_label),
    caption(&t_stock::priority, txt_priority),
    caption(&t_stock::price, txt_price),
    side_caption(&t_stock::trim_top, txt_top_trim, txt_top),
    side_caption(&t_stock::trim_left, txt_left_trim, txt_left),
    side_caption(&t_stock::trim_bottom, txt_bottom_trim, txt_bottom),
    side_caption(&t_stock::trim_right, txt_right_trim, txt_right),
    caption(&t_stock::shape, txt_shape),
    caption(&t_stock::use_it, txt_enabled),
    caption(&t_stock::a1, txt_angle_1),
    caption(&t_stock::a2, txt_angle_2),
    caption(&t_stock::date),
};

// The three rotation columns share one text and differ only in their axis suffix.
const t_caption<t_bars> bars_captions[] = {
    caption(&t_bars::name, txt_name),          caption(&t_bars::label, txt_label),
    caption(&t_bars::ox, txt_rotation, " Ox"), caption(&t_bars::oy, txt_rotation, " Oy"),
    caption(&t_bars::oz, txt_rotation, " Oz"), caption(&t_bars::mass, txt_mass),
    caption(&t_bars::area, txt_area),          caption(&t_bars::picture, txt_image),
};

// The row number is not compared: grid column 0 of the results has no caption.
const t_caption<t_results> results_captions[] = {
    caption(&t_results::image, txt_image),
    caption(&t_results::material, txt_material),
    caption(&t_results::length, txt_length),
    caption(&t_results::width, txt_width),
    caption(&t_results::quantity, txt_quantity),
    caption(&t_results::label, txt_label),
    caption(&t_results::pieces, txt_pieces),
    caption(&t_results::waste, txt_waste),
    caption(&t_results::waste_percent, txt_waste_percent),
    caption(&t_results::price, txt_price),
    caption(&t_results::mass, txt_mass),
    caption(&t_results::area, txt_area),
};

// The row number is not compared here either.
const t_caption<t_materials> materials_captions[] = {
    caption(&t_materials::material, txt_material),
    caption(&t_materials::size_of_parts, txt_total_utilized_length),
    caption(&t_materials::size_of_parts_percent, txt_total_utilized_length, " %"),
    caption(&t_materials::garbage_waste, txt_disposed_waste),
    caption(&t_materials::reused_waste, txt_reused_waste),
    caption(&t_materials::reused_waste_percent, txt_reused_waste, " %"),
    caption(&t_materials::garbage_waste_percent, txt_disposed_waste, " %"),
    caption(&t_materials::count_parts, txt_number_of_pieces),
    caption(&t_materials::price_of_parts, txt_price, " (", txt_utilized_parts, ")"),
    caption(&t_materials::price_of_stock, txt_price, " (", txt_utilized_stock, ")"),
    caption(&t_materials::size_of_stock, txt_size_of_used_bars),
    caption(&t_materials::height, txt_width),
};

// Unlike the pieces table, height here takes the height caption.
const t_caption<t_waste> waste_captions[] = {
    caption(&t_waste::index, "#"),
    caption(&t_waste::length, txt_length),
    caption(&t_waste::height, txt_height),
    caption(&t_waste::quantity, txt_quantity),
    caption(&t_waste::material, txt_material),
    caption(&t_waste::label, txt_label),
    caption(&t_waste::price, txt_price),
    caption(&t_waste::angle1, txt_angle_1),
    caption(&t_waste::angle2, txt_angle_2),
    caption(&t_waste::mass, txt_mass),
    caption(&t_waste::area, txt_area),
};

// The cut positions join two side words with " - ". For example, start_top reads as the left text,
// " - ", then the top text. The height member takes the width caption.
const t_caption<t_pieces> pieces_captions[] = {
    caption(&t_pieces::index, "#"),
    caption(&t_pieces::length, txt_length),
    caption(&t_pieces::height, txt_width),
    caption(&t_pieces::label, txt_label),
    caption(&t_pieces::customer, txt_customer),
    caption(&t_pieces::color, txt_color),
    caption(&t_pieces::grinding_left, txt_left_grinding),
    caption(&t_pieces::grinding_right, txt_right_grinding),
    caption(&t_pieces::ox_rotated, txt_rotated, " X"),
    caption(&t_pieces::oy_rotated, txt_rotated, " Y"),
    caption(&t_pieces::oz_rotated, txt_rotated, " Z"),
    caption(&t_pieces::start_bottom, txt_left, " - ", txt_bottom),
    caption(&t_pieces::start_top, txt_left, " - ", txt_top),
    caption(&t_pieces::end_bottom, txt_right, " - ", txt_bottom),
    caption(&t_pieces::end_top, txt_right, " - ", txt_top),
    caption(&t_pieces::angle1, txt_angle_1),
    caption(&t_pieces::angle2, txt_angle_2),
    caption(&t_pieces::price, txt_price),
    caption(&t_pieces::mass, txt_mass),
    caption(&t_pieces::area, txt_area),
};

// There is no "#" entry here, so a row-number column gets the empty caption.
const t_caption<t_optimal> optimal_captions[] = {
    caption(&t_optimal::length, txt_length),
    caption(&t_optimal::width, txt_width),
    caption(&t_optimal::quantity, txt_quantity),
    caption(&t_optimal::utilization_of_parts, txt_utilization_of_parts),
    caption(&t_optimal::waste, txt_waste),
    caption(&t_optimal::waste_percent, txt_waste_percent),
};

}  // namespace

// Only the parts and stock sets pass short_caption through; they are the only tables with side
// captions.
my_utf8_string t_columns_parts::header_text_utf8(int32_t column, bool short_caption) const {
    return caption_at(*this, parts_captions, column, short_caption);
}
// Same text as the UTF-8 form, converted to wide.
my_w_string t_columns_parts::header_text(int32_t column, bool short_caption) const {
    return to_wide(header_text_utf8(column, short_caption));
}

my_utf8_string t_columns_stock::header_text_utf8(int32_t column, bool short_caption) const {
    return caption_at(*this, stock_captions, column, short_caption);
}
my_w_string t_columns_stock::header_text(int32_t column, bool short_caption) const {
    return to_wide(header_text_utf8(column, short_caption));
}

// The sets below have no short forms, so they always ask for the full caption.
my_utf8_string t_columns_bars::header_text_utf8(int32_t column) const {
    return caption_at(*this, bars_captions, column, false);
}
my_w_string t_columns_bars::header_text(int32_t column) const {
    return to_wide(header_text_utf8(column));
}

// Grid column 0 matches no entry unless a listed member's index is 0, so it normally stays blank.
my_utf8_string t_columns_results_1d::header_text_utf8(int32_t column) const {
    return caption_at(*this, results_captions, column, false);
}
my_w_string t_columns_results_1d::header_text(int32_t column) const {
    return to_wide(header_text_utf8(column));
}

// A percent caption joins the base text and " %"; for example, reused_waste_percent reads as the
// reused-waste text followed by " %".
my_utf8_string t_columns_materials_stats_1d::header_text_utf8(int32_t column) const {
    return caption_at(*this, materials_captions, column, false);
}
my_w_string t_columns_materials_stats_1d::header_text(int32_t column) const {
    return to_wide(header_text_utf8(column));
}

// Looks up the waste set's captions by the same first-match rule.
my_utf8_string t_columns_waste_1d::header_text_utf8(int32_t column) const {
    return caption_at(*this, waste_captions, column, false);
}
my_w_string t_columns_waste_1d::header_text(int32_t column) const {
    return to_wide(header_text_utf8(column));
}

// Used for the tabular pieces grid's headers, following whichever columns the pieces layout
// currently indexes.
my_utf8_string t_columns_pieces_1d::header_text_utf8(int32_t column) const {
    return caption_at(*this, pieces_captions, column, false);
}
my_w_string t_columns_pieces_1d::header_text(int32_t column) const {
    return to_wide(header_text_utf8(column));
}

// A column that the optimal-size set does not index returns empty.
my_utf8_string t_columns_optimal_size_of_stock::header_text_utf8(int32_t column) const {
    return caption_at(*this, optimal_captions, column, false);
}
// Converts the UTF-8 caption of the optimal-size set, so both forms always agree.
my_w_string t_columns_optimal_size_of_stock::header_text(int32_t column) const {
    return to_wide(header_text_utf8(column));
}
