/*
 * Checks that piece_1d_column_text gives the text of whichever column sits at a grid position for
 * a fractional 1D piece. Each column is placed at its own position, and every cell is compared
 * with its expected text. Then it tries a position past the last column, a default column set
 * asked for -1, and two columns sharing one position.
 */
#include "settings/piece_column_text_1d.h"

#include "model/solution_fractional_1d.h"
#include "settings/column_sets.h"
#include "tests/model/value_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(piece_1d_column_text, value_of_each_column) {
    t_piece_fractional_1d p;
    p.length = size("1200 3/8");
    p.label = u"R\u00fccken";
    p.start_bottom_x = size("10");
    p.end_bottom_x = size("1210 3/8");
    p.start_top_x = size("50");
    p.end_top_x = size("1170 3/8");
    p.customer = u"Novak";
    // The colour cell shows a plain decimal number: 0x00FF00 is 255 × 256 = 65280.
    p.color = 0x00FF00;
    p.a1 = 45;
    p.a2 = 22.5;
    p.price = 12.75;
    p.mass = size("3.5");
    p.area = size("0 1/4");

    t_columns_pieces_1d c;
    // The order of this list fixes the positions, because the loop below numbers the columns 0, 1,
    // 2… as listed, so cells[i].expected belongs to position i. Index, height, grinding_left and
    // ox_rotated read empty for this piece.
    const struct {
        t_column_info* column;
        const char* expected;
    } cells[] = {
        {&c.index, ""},          {&c.length, "1200 3/8"},
        {&c.height, ""},         {&c.label, "R\u00fccken"},
        {&c.start_bottom, "10"}, {&c.end_bottom, "1210 3/8"},
        {&c.start_top, "50"},    {&c.end_top, "1170 3/8"},
        {&c.customer, "Novak"},  {&c.color, "65280"},
        {&c.angle1, "45"},       {&c.angle2, "22.5"},
        {&c.price, "12.75"},     {&c.mass, "3.5"},
        {&c.area, "0 1/4"},      {&c.grinding_left, ""},
        {&c.ox_rotated, ""},
    };
    int32_t position = 0;
    for (const auto& cell : cells)
        cell.column->index = position++;
    for (int32_t i = 0; i < position; ++i)
        EXPECT_STREQ(piece_1d_column_text(p, c, i).c_str(), cells[i].expected) << "position " << i;
    // position is now one past the last column (17), so no column matches it.
    EXPECT_STREQ(piece_1d_column_text(p, c, position).c_str(), "") << "no column there";

    // Columns outside the grid all sit at -1; asking for -1 must not hand out one of them.
    t_columns_pieces_1d hidden;
    EXPECT_STREQ(piece_1d_column_text(p, hidden, -1).c_str(), "");

    // Two columns at one position: the fixed order decides.
    c.area.index = c.length.index;
    // area moved onto length's position, yet length's text comes back, not area's "0 1/4".
    EXPECT_STREQ(piece_1d_column_text(p, c, c.length.index).c_str(), "1200 3/8");
}

}  // namespace
