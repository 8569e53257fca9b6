// The six statistics grids of the results page, filled from the engine's statistics of the run.

#include "model/cutting_engine.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/text_bridge.h"
#include "results/results_page.h"
#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"

namespace {

void set_at(t_grid& grid, const t_column_info& column, int row, const t_grid_value& value) {
    if (column.index >= 0) grid.set_cell(column.index, row, value);
}

// The grid back to its header row, its change events kept away while it is filled.
class t_refill {
public:
    // Resets the grid to exactly one row, not to fixed_rows(). The members end in reverse order,
    // so events are reattached before the update bracket closes.
    explicit t_refill(t_grid& grid) : bracket_(grid), detached_(grid) { grid.set_row_count(1); }

private:
    t_grid_update_bracket bracket_;
    t_grid_change_events_detached detached_;
};

// A new row at the end; its number (counted from the first data row).
int append_numbered(t_grid& grid, int& number) {
    // Numbers count from the first data row. Example: with one fixed row, the first appended row
    // is 1, so its number is 1 - 1 + 1 = 1.
    const int row = grid.append_row();
    number = row - grid.fixed_rows() + 1;
    return row;
}

// This fill serves both the reused and the garbage grid and writes only the columns the waste
// layout places.
void fill_waste_grid(t_grid& grid, const t_statistical_waste_array_1d& wastes, const t_results_page& page) {
    const t_columns_waste_1d& c = page.layout->columns.waste_1d;
    const t_settings_show_results& show = *page.show;
    t_refill refill(grid);
    for (const t_statistical_waste_1d& w : wastes) {
        int number = 0;
        const int row = append_numbered(grid, number);
        set_at(grid, c.index, row, int64_t(number));
        set_at(grid, c.length, row, fraction_to_text_fixed(w.length, show.num_digits));
        set_at(grid, c.quantity, row, int64_t(w.count));
        // The height is written with fraction_to_text, without the fixed digit count the length
        // and price use.
        set_at(grid, c.height, row, fraction_to_text(w.width));
        set_at(grid, c.material, row, to_qstring(w.material));
        set_at(grid, c.price, row, number_to_text_fixed(w.price, show.num_digits_price));
    }
}

}  // namespace

void fill_utilized_parts_grid(const t_results_page& page) {
    t_grid& grid = *page.pgUtilizedParts1D;
    const t_columns_parts& c = page.layout->columns.parts;
    t_refill refill(grid);
    for (const t_part_fractional_or_true_shape& part : page.engine->used_parts_1d.items) {
        const int row = grid.append_row();
        // The number is row_count() - 1, which matches the data row count only while the grid has
        // a single header row. Example: after the first append, row_count is 2, so the number is
        // 1.
        set_at(grid, c.index, row, int64_t(grid.row_count() - 1));
        set_at(grid, c.length, row, fraction_to_text(part.length));
        set_at(grid, c.quantity, row, int64_t(part.quantity));
        set_at(grid, c.width, row, fraction_to_text(part.width));
        set_at(grid, c.material, row, to_qstring(part.material));
        set_at(grid, c.label, row, to_qstring(part.label));
        set_at(grid, c.a1, row, part.angle_1);
        set_at(grid, c.a2, row, part.angle_2);
        set_at(grid, c.customer, row, to_qstring(part.customer));
    }
}

void fill_utilized_stock_grid(const t_results_page& page) {
    t_grid& grid = *page.pgUtilizedStock1D;
    const t_columns_stock& c = page.layout->columns.stock;
    t_refill refill(grid);
    for (const t_stock_fractional_or_true_shape& item : page.engine->used_stock_1d.items) {
        const int row = grid.append_row();
        set_at(grid, c.index, row, int64_t(grid.row_count() - 1));
        set_at(grid, c.length, row, fraction_to_text(item.length));
        set_at(grid, c.material, row, to_qstring(item.material));
        set_at(grid, c.quantity, row, int64_t(item.quantity));
        set_at(grid, c.width, row, fraction_to_text(item.width));
        set_at(grid, c.label, row, to_qstring(item.label));
        // Prices use the price digit count; lengths and widths use fraction_to_text with no fixed
        // digits.
        set_at(grid, c.price, row, number_to_text_fixed(item.price, page.show->num_digits_price));
        set_at(grid, c.priority, row, int64_t(item.priority));
        set_at(grid, c.a1, row, item.angle_1);
        set_at(grid, c.a2, row, item.angle_2);
    }
}

void fill_reused_waste_grid(const t_results_page& page) {
    fill_waste_grid(*page.pgReusedWaste1D, page.engine->reusable_wastes_1d, page);
}

void fill_garbage_waste_grid(const t_results_page& page) {
    fill_waste_grid(*page.pgGarbageWaste1D, page.engine->garbage_wastes_1d, page);
}

void fill_material_statistics_grid(const t_results_page& page) {
    t_grid& grid = *page.pgMaterialStatistics1D;
    const t_settings_show_results& show = *page.show;
    t_refill refill(grid);
    for (const t_material_utilization_1d& m : page.engine->material_use_1d) {
        int number = 0;
        const int row = append_numbered(grid, number);
        // This grid ignores the column layout. Its ten values go to columns 0 through 9 in this
        // fixed order.
        const t_grid_value values[] = {
            int64_t(number),
            to_qstring(m.material),
            fraction_to_text(m.height),
            fraction_to_text_fixed(m.size_of_parts, show.num_digits),
            fraction_to_text_fixed(m.size_of_stock, show.num_digits),
            fraction_to_text_fixed(m.reused_waste, show.num_digits),
            fraction_to_text_fixed(m.garbage_waste, show.num_digits),
            number_to_text_fixed(m.price_of_parts, show.num_digits_price),
            fraction_to_text_fixed(m.mass, show.num_digits_price),
            fraction_to_text_fixed(m.area, show.num_digits_price),
        };
        for (int col = 0; col < int(std::size(values)); ++col)
            grid.set_cell(col, row, values[col]);
    }
}

void fill_misc_statistics_grid(const t_results_page& page) {
    t_grid& grid = *page.pgMiscel1D;
    const t_settings_show_results& show = *page.show;
    const t_totals_1d& t = page.engine->totals_1d;
    // Each value lands in column 1 of rows 1 to 12, beside the captions in column 0, so this order
    // must match those captions.
    const QString values[] = {
        fraction_to_text_fixed(t.size_of_parts, show.num_digits),
        fraction_to_text(fractional_double(t.count_parts)),
        fraction_to_text_fixed(t.size_of_stock, show.num_digits),
        fraction_to_text_fixed(t.reused_waste, show.num_digits),
        number_to_text_fixed(t.reused_waste_percent, show.num_digits_percent),
        fraction_to_text_fixed(t.garbage_waste, show.num_digits),
        number_to_text_fixed(t.garbage_waste_percent, show.num_digits_percent),
        number_to_text_fixed(t.price_of_parts, show.num_digits_price),
        number_to_text_fixed(t.price_of_stock, show.num_digits_price),
        fraction_to_text_fixed(t.mass, show.num_digits_price),
        fraction_to_text_fixed(t.area, show.num_digits_price),
        number_to_text(t.run_time) + QLatin1Char('s'),
    };
    // Only an update bracket is used here. The rows and their captions stay, and column 1 is
    // overwritten.
    t_grid_update_bracket bracket(grid);
    for (int i = 0; i < int(std::size(values)); ++i)
        grid.set_cell_text(1, i + 1, values[i]);
}
