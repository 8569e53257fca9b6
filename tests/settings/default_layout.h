/*
 * Inline helpers that give fixed grid column indexes to named columns of the parts, stock, 1D
 * results, 1D waste and 1D pieces sets. Members they do not name keep whatever index they already
 * had.
 */
#pragma once

#include "settings/column_sets.h"

// The grid columns the main window gives its parts, stock, results, leftovers and pieces tables at
// start-up; the settings themselves leave every column out of the grid.

inline void place_parts_columns(t_columns_parts& c) {
    // index and use_it share column 0, so these ten members fill columns 0 to 8.
    c.index.index = 0;
    c.use_it.index = 0;
    c.length.index = 1;
    c.quantity.index = 2;
    c.width.index = 3;
    c.material.index = 4;
    c.label.index = 5;
    c.a1.index = 6;
    c.a2.index = 7;
    c.customer.index = 8;
}

inline void place_stock_columns(t_columns_stock& c) {
    // As in the parts layout, index and use_it share column 0, and the stock columns run up to 9.
    c.index.index = 0;
    c.use_it.index = 0;
    c.length.index = 1;
    c.quantity.index = 2;
    c.width.index = 3;
    c.material.index = 4;
    c.price.index = 5;
    c.label.index = 6;
    c.priority.index = 7;
    c.a1.index = 8;
    c.a2.index = 9;
}

inline void place_results_columns(t_columns_results_1d& c) {
    // This set has no use_it here, and index takes a column of its own, so columns 0 to 12 hold
    // one member each.
    c.index.index = 0;
    c.image.index = 1;
    c.length.index = 2;
    c.quantity.index = 3;
    c.width.index = 4;
    c.material.index = 5;
    c.label.index = 6;
    c.waste.index = 7;
    c.waste_percent.index = 8;
    c.price.index = 9;
    c.mass.index = 10;
    c.area.index = 11;
    c.pieces.index = 12;
}

inline void place_waste_columns(t_columns_waste_1d& c) {
    c.index.index = 0;
    c.length.index = 1;
    c.quantity.index = 2;
    c.height.index = 3;
    c.material.index = 4;
    c.price.index = 5;
}

inline void place_pieces_columns(t_columns_pieces_1d& c) {
    c.index.index = 0;
    c.length.index = 1;
    c.height.index = 2;
    c.start_bottom.index = 3;
    c.start_top.index = 4;
    c.end_bottom.index = 5;
    c.end_top.index = 6;
    c.angle1.index = 7;
    c.angle2.index = 8;
    c.label.index = 9;
    c.customer.index = 10;
}
