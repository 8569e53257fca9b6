/*
 * Sizes, shows and measures the 1D results grid's columns from a t_columns_results_1d layout. Two
 * tables of member pointers split the columns into those governed by a user flag and those always
 * shown. Applying and storing widths walk the same two tables, so they cover the same columns.
 */
#include "app/results_grid_layout.h"

#include "platform/column_layout.h"
#include "platform/grid.h"
#include "settings/column_sets.h"

namespace {

using R = t_columns_results_1d;

// Shown by their flags, and stored while shown.
constexpr t_column_info R::*optional_columns[] = {&R::image, &R::width, &R::material,
                                                  &R::label, &R::waste, &R::waste_percent,
                                                  &R::price, &R::mass,  &R::area};
// Length, quantity and the pieces drawing are shown whatever their flags say.
constexpr t_column_info R::*always_shown[] = {&R::length, &R::quantity, &R::pieces};

}  // namespace

void setup_results_grid(t_grid& grid, const t_columns_results_1d& layout) {
    // The column count is the number of layout entries in use. A column whose index is below zero
    // is skipped when sorting is turned off.
    grid.set_column_count(layout.count_used());
    for (const t_column_info* c : {&layout.index, &layout.image, &layout.pieces})
        if (c->index >= 0) grid.set_column_sortable(c->index, false);
    for (int col = 0; col < grid.column_count(); ++col)
        grid.set_column_min_width(col, 10);
}

void apply_results_grid_columns(t_grid& grid, const t_columns_results_1d& layout) {
    t_grid_update_bracket bracket(grid);
    show_layout_column(grid, layout.index, layout.index.visible);
    apply_layout_width(grid, layout.index);
    for (t_column_info R::*c : optional_columns) {
        show_layout_column(grid, layout.*c, (layout.*c).visible);
        apply_layout_width(grid, layout.*c);
    }
    for (t_column_info R::*c : always_shown) {
        show_layout_column(grid, layout.*c, true);
        apply_layout_width(grid, layout.*c);
    }
}

// The row number is in neither table, so its width is never stored. A hidden optional column keeps
// its last stored width.
void store_results_grid_widths(const t_grid& grid, t_columns_results_1d& layout) {
    for (t_column_info R::*c : optional_columns)
        if ((layout.*c).visible) store_layout_width(grid, layout.*c);
    for (t_column_info R::*c : always_shown)
        store_layout_width(grid, layout.*c);
}
