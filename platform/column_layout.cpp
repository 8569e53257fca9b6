/*
 * Carries a layout entry's visibility and width to the grid column at the entry's index, and reads
 * the width back; a negative index makes each grid call do nothing.
 */
#include "platform/column_layout.h"

#include "platform/grid.h"
#include "settings/column_info.h"

int layout_width(const t_column_info& column) {
    // A width of zero or below counts as none: 0 or -5 both give 70.
    return column.width > 0 ? column.width : 70;
}

void show_layout_column(t_grid& grid, const t_column_info& column, bool shown) {
    if (column.index >= 0) grid.set_column_visible(column.index, shown);
}

void apply_layout_width(t_grid& grid, const t_column_info& column) {
    if (column.index < 0) return;
    grid.set_column_width(column.index, layout_width(column));
    grid.widen_to_header(column.index);  // shown wider where this language's caption needs it
}

void store_layout_width(const t_grid& grid, t_column_info& column) {
    // The upper bound is checked too, so an index past the grid's columns keeps the stored width.
    if (column.index >= 0 && column.index < grid.column_count())
        column.width = grid.given_column_width(column.index);
}
