#pragma once

#include <cstdint>

#include "foundation/my_utf8_string.h"

struct t_columns_pieces_1d;
struct t_piece_fractional_1d;

// The text of one cell of the piece table: the piece's value in the column of the set whose
// grid position is `position`, looked up in a fixed column order; empty for a column without a
// value (row number, height, grinding, rotations) and for a position no column has.
my_utf8_string piece_1d_column_text(const t_piece_fractional_1d& piece, const t_columns_pieces_1d& columns,
                                    int32_t position);
