/*
 * Adapts the generic item-grid helpers to the stock grid. Almost every function turns the
 * t_columns_stock layout into t_item_grid_columns with item_grid_columns and forwards to the
 * shared routine, so reading, writing, checking and cleaning rows behave as for other item grids.
 * The layout must match the grid, since its column indexes address the grid's cells.
 * setup_stock_grid adds print options, and add_stock_row_from_item fills one row directly.
 */
#include "app/stock_grid.h"

#include "platform/column_layout.h"
#include "model/stock.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "platform/text_bridge.h"
#include "settings/column_sets.h"

#include <QFont>

void setup_stock_grid(t_grid& grid, const t_columns_stock& layout) {
    // One column fewer than the layout uses is passed to the shared setup, together with the
    // row-number column's index.
    setup_item_grid(grid, layout.count_used() - 1, layout.index.index);
    // The printed inventory: a large bold title, the header on every page, the rows' colours.
    t_grid_print_options& print = grid.print_options();
    QFont title = grid.grid_font();
    title.setPixelSize(21);
    title.setBold(true);
    print.header_font = title;
    print.header_font_set = true;
    print.header_distance = 0.01;
    print.repeat_fixed_rows = true;
    print.colors = true;
    print.grid_lines = true;
}

bool stock_grid_to_array(const t_grid& grid, const t_columns_stock& layout,
                         t_stock_fractional_or_true_shape_array& stock, t_grid_cell_error& error) {
    // Same reader as the import below, told by t_rows_source that these rows come from the main
    // grid. Here an error record is always given; the import passes the caller's pointer through.
    return read_item_rows(grid, item_grid_columns(layout), t_rows_source::main_grid, stock, &error);
}

bool import_grid_to_stock(t_stock_fractional_or_true_shape_array& stock, const t_grid& import_grid,
                          const t_columns_stock& map, t_grid_cell_error* error) {
    // The import grid's cells are addressed through map, not through the main grid's layout.
    return read_item_rows(import_grid, item_grid_columns(map), t_rows_source::import_grid, stock, error);
}

void stock_array_to_grid(t_grid& grid, const t_columns_stock& layout,
                         const t_stock_fractional_or_true_shape_array& stock) {
    write_item_rows(grid, item_grid_columns(layout), stock, true);
}

bool check_stock_cell(const QString& text, int column, const t_columns_stock& layout) {
    return check_item_cell(text, column, item_grid_columns(layout));
}

int sanitize_stock_rows(t_grid& grid, const t_columns_stock& layout, int first_row, int last_row) {
    return sanitize_item_rows(grid, item_grid_columns(layout), first_row, last_row);
}

bool stock_row_is_blank(const t_grid& grid, const t_columns_stock& layout, int row) {
    return item_row_is_blank(grid, item_grid_columns(layout), row);
}

bool stock_grid_is_blank(const t_grid& grid, const t_columns_stock& layout) {
    return item_grid_is_blank(grid, item_grid_columns(layout));
}

void clear_stock_grid(t_grid& grid) {
    clear_item_grid(grid);
}

void delete_blank_stock_rows(t_grid& grid, const t_columns_stock& layout) {
    delete_blank_item_rows(grid, item_grid_columns(layout));
}

void delete_selected_stock_rows(t_grid& grid) {
    delete_selected_item_rows(grid);
}

void check_all_stock_rows(t_grid& grid, const t_columns_stock& layout, bool checked) {
    check_all_item_rows(grid, item_grid_columns(layout), checked);
}

void add_stock_row_from_item(t_grid& grid, const t_stock_fractional_or_true_shape& item,
                             const t_columns_stock& layout) {
    const t_item_grid_columns c = item_grid_columns(layout);
    // Blankness is checked before the two guards below are created, on the grid as it stands.
    const bool blank = stock_grid_is_blank(grid, layout);
    // Both guards live until the function returns and are released in reverse order, so every cell
    // write below happens inside both of them.
    t_grid_change_events_detached detached(grid);
    t_grid_update_bracket bracket(grid);
    // A blank grid's last row is taken; one without data rows gets its first.
    const int row = blank && grid.row_count() > grid.fixed_rows() ? grid.row_count() - 1 : grid.append_row();

    // A size is written only when its column exists and the value is not zero, so a zero trim
    // leaves its cell empty instead of showing 0.
    auto size = [&](const t_column_info& column, const fractional_double& value) {
        if (column.index >= 0 && !value.is_zero())
            grid.set_cell_text(column.index, row, fraction_to_text(value));
    };
    size(layout.length, item.length);
    size(layout.width, item.width);
    // Quantity, priority and price are written even when they are zero, unlike the sizes.
    if (c.quantity >= 0) grid.set_cell_int(c.quantity, row, item.quantity);
    if (c.material >= 0) grid.set_cell_text(c.material, row, to_qstring(item.material));
    if (c.label >= 0) grid.set_cell_text(c.label, row, to_qstring(item.label));
    if (c.priority >= 0) grid.set_cell_int(c.priority, row, item.priority);
    if (c.price >= 0) grid.set_cell_double(c.price, row, item.price);
    size(layout.trim_top, item.trim.top);
    size(layout.trim_left, item.trim.left);
    size(layout.trim_bottom, item.trim.bottom);
    size(layout.trim_right, item.trim.right);
    // use_it is taken as a flag: any non-zero value checks the row.
    set_item_row_checked(grid, c, row, item.use_it != 0);
    // Renumbering from the new row keeps the row-number column in step after an append.
    renumber_grid_rows(grid, row);
}

void apply_stock_grid_columns(t_grid& grid, const t_columns_stock& layout) {
    t_grid_update_bracket bracket(grid);
    // These columns follow their visible flags, while length and quantity below are always shown.
    for (const t_column_info* c :
         {&layout.index, &layout.width, &layout.priority, &layout.price, &layout.label, &layout.material})
        show_layout_column(grid, *c, c->visible);
    show_layout_column(grid, layout.length, true);
    show_layout_column(grid, layout.quantity, true);
    show_layout_column(grid, layout.a1, layout.a1.visible);
    show_layout_column(grid, layout.a2, layout.a1.visible);
    for (const t_column_info* c : {&layout.index, &layout.length, &layout.width, &layout.quantity,
                                   &layout.priority, &layout.price, &layout.label, &layout.material})
        apply_layout_width(grid, *c);
    // The a1 and a2 widths are applied only when a1 has a column in the grid; a negative index
    // means it has none.
    if (layout.a1.index >= 0) {
        apply_layout_width(grid, layout.a1);
        apply_layout_width(grid, layout.a2);
    }
}

void store_stock_grid_widths(const t_grid& grid, t_columns_stock& layout) {
    // Only visible columns store a width, so a hidden column keeps its last width for the next
    // time it is shown.
    for (t_column_info* c :
         {&layout.length, &layout.width, &layout.quantity, &layout.priority, &layout.price, &layout.label})
        if (c->visible) store_layout_width(grid, *c);
    if (layout.a1.visible) {
        store_layout_width(grid, layout.a1);
        store_layout_width(grid, layout.a2);
    }
}
