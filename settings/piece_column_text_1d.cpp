// The cells of the piece table of a 1D pattern.

#include "settings/piece_column_text_1d.h"

#include "model/solution_fractional_1d.h"
#include "settings/column_sets.h"

namespace {

my_utf8_string utf8_of(const my_w_string& text) {
    my_utf8_string s;
    s.attach(text.to_utf8());
    return s;
}

}  // namespace

my_utf8_string piece_1d_column_text(const t_piece_fractional_1d& piece, const t_columns_pieces_1d& c,
                                    int32_t position) {
    // Columns that are not in the grid carry the position -1, which no cell asks for.
    if (position < 0) return my_utf8_string();
    // The first column at that position decides, in this order.
    if (c.length.index == position) return piece.length.to_utf8_string();
    if (c.label.index == position) return utf8_of(piece.label);
    if (c.start_bottom.index == position) return piece.start_bottom_x.to_utf8_string();
    if (c.end_bottom.index == position) return piece.end_bottom_x.to_utf8_string();
    if (c.start_top.index == position) return piece.start_top_x.to_utf8_string();
    if (c.end_top.index == position) return piece.end_top_x.to_utf8_string();
    if (c.customer.index == position) return utf8_of(piece.customer);
    if (c.color.index == position) return my_utf8_string(piece.color);
    if (c.angle1.index == position) return my_utf8_string(piece.a1);
    if (c.angle2.index == position) return my_utf8_string(piece.a2);
    if (c.price.index == position) return my_utf8_string(piece.price);
    if (c.mass.index == position) return piece.mass.to_utf8_string();
    if (c.area.index == position) return piece.area.to_utf8_string();
    return my_utf8_string();
}
