/*
 * Ties the shared item-grid routines to the parts column layout. Each function turns the layout
 * into the column description that item_grid_columns builds and passes the work to the matching
 * item routine, which does the reading, writing, checking and cleaning. apply_parts_grid_columns
 * and store_parts_grid_widths carry visibility and widths between the layout and the grid. Run
 * them in that order when the layout changes, and the other way round before the layout is saved.
 */
#include "app/parts_grid.h"

#include "platform/column_layout.h"
#include "model/parts.h"
#include "platform/grid.h"
#include "settings/column_sets.h"

void setup_parts_grid(t_grid& grid, const t_columns_parts& layout) {
    // The row number and the row's check box share column 0.
    setup_item_grid(grid, layout.count_used() - 1, layout.index.index);
}

bool parts_grid_to_array(const t_grid& grid, const t_columns_parts& layout,
                         t_parts_fractional_or_true_shape_array& parts, t_grid_cell_error& error) {
    // The main grid is read with the main_grid source. The import below reads with the import map
    // and the import_grid source, and there the error pointer may be null.
    return read_item_rows(grid, item_grid_columns(layout), t_rows_source::main_grid, parts, &error);
}

bool import_grid_to_parts(t_parts_fractional_or_true_shape_array& parts, const t_grid& import_grid,
                          const t_columns_parts& map, t_grid_cell_error* error) {
    return read_item_rows(import_grid, item_grid_columns(map), t_rows_source::import_grid, parts, error);
}

void parts_array_to_grid(t_grid& grid, const t_columns_parts& layout,
                         const t_parts_fractional_or_true_shape_array& parts) {
    write_item_rows(grid, item_grid_columns(layout), parts, false);
}

bool check_parts_cell(const QString& text, int column, const t_columns_parts& layout) {
    return check_item_cell(text, column, item_grid_columns(layout));
}

int sanitize_parts_rows(t_grid& grid, const t_columns_parts& layout, int first_row, int last_row) {
    return sanitize_item_rows(grid, item_grid_columns(layout), first_row, last_row);
}

bool parts_row_is_blank(const t_grid& grid, const t_columns_parts& layout, int row) {
    return item_row_is_blank(grid, item_grid_columns(layout), row);
}

bool parts_grid_is_blank(const t_grid& grid, const t_columns_parts& layout) {
    return item_grid_is_blank(grid, item_grid_columns(layout));
}

void clear_parts_grid(t_grid& grid) {
    clear_item_grid(grid);
}

void delete_blank_parts_rows(t_grid& grid, const t_columns_parts& layout) {
    delete_blank_item_rows(grid, item_grid_columns(layout));
}

void delete_selected_parts_rows(t_grid& grid) {
    delete_selected_item_rows(grid);
}

void check_all_parts_rows(t_grid& grid, const t_columns_parts& layout, bool checked) {
    check_all_item_rows(grid, item_grid_columns(layout), checked);
}

void apply_parts_grid_columns(t_grid& grid, const t_columns_parts& layout) {
    // The bracket lives until the function returns, so every show and width change below happens
    // within one update of the grid.
    t_grid_update_bracket bracket(grid);
    // The row-number column follows its own flag, and its width is applied even when it is hidden.
    show_layout_column(grid, layout.index, layout.index.visible);
    apply_layout_width(grid, layout.index);
    for (const t_column_info* always : {&layout.length, &layout.quantity}) {
        show_layout_column(grid, *always, true);
        apply_layout_width(grid, *always);
    }
    // Width follows its flag, but its width is set either way.
    show_layout_column(grid, layout.width, layout.width.visible);
    apply_layout_width(grid, layout.width);
    // A hidden text column keeps the width the user last gave it.
    for (const t_column_info* text : {&layout.material, &layout.label, &layout.customer}) {
        show_layout_column(grid, *text, text->visible);
        if (text->visible) apply_layout_width(grid, *text);
    }
    // Both angle columns follow the first angle's flag. Their widths are set whenever the first
    // angle has a grid column at all, so showing them later needs no second call.
    for (const t_column_info* angle : {&layout.a1, &layout.a2}) {
        show_layout_column(grid, *angle, layout.a1.visible);
        if (layout.a1.index >= 0) apply_layout_width(grid, *angle);
    }
}

void store_parts_grid_widths(const t_grid& grid, t_columns_parts& layout) {
    // Only visible columns are read back, so a hidden column's stored width is not overwritten by
    // what the grid holds for it.
    for (t_column_info* c :
         {&layout.length, &layout.width, &layout.quantity, &layout.label, &layout.customer})
        if (c->visible) store_layout_width(grid, *c);
    // The two angles are stored as a pair under the first angle's flag, matching how
    // apply_parts_grid_columns shows them.
    if (layout.a1.visible) {
        store_layout_width(grid, layout.a1);
        store_layout_width(grid, layout.a2);
    }
}
