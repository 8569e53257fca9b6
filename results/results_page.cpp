/*
 * Fills the results page's grids from the cutting engine and sets up its leftover grids.
 * show_results runs the order the data needs: the pattern rows first (as drawings or as text
 * lines), then the engine's compute_statistics_1d, then the six statistics grids, then the
 * patterns tab is brought to the front. Every pattern row stores its 0-based list position as row
 * data, while the index column shows that position plus one. clear_results_grids empties the page,
 * and update_results_buttons works out the button states from the page flags alone.
 */
#include "results/results_page.h"

#include "model/cutting_engine.h"
#include "model/statistics.h"
#include "platform/column_layout.h"
#include "platform/font_record.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/locale_separators.h"
#include "platform/message_dialogs.h"
#include "platform/text_bridge.h"
#include "results/pattern_drawing.h"
#include "results/pattern_grid_picture.h"
#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"
#include "texts/text_slots.h"

#include <QHash>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Margin of the drawings in the drawing column, in pixels.
constexpr int drawing_margin = 3;

// A negative index means the layout leaves this column out of the grid, so the value is dropped
// instead of being written to a bad column.
void set_at(t_grid& grid, const t_column_info& column, int row, const t_grid_value& value) {
    if (column.index >= 0) grid.set_cell(column.index, row, value);
}

// The drawing options the settings give every row alike.
std::shared_ptr<t_pattern_drawing> drawing_for(const t_results_page& page, int column_width, double longest) {
    // Every option is copied from the settings and engine parameters into one object, which all of
    // the fill's pattern pictures then share.
    const t_settings_show_results& show = *page.show;
    const t_show_info_solution_1d& options = show.show_info_1d;
    const t_parameters_1d_fractional& parameters = page.engine->technical_parameters.parameters_1d;
    auto d = std::make_shared<t_pattern_drawing>();
    d->cut_thickness = parameters.cutter_thickness;
    d->precision = parameters.precision;
    // The longest bar fills the column less the margins; with no length at all (patterns read from
    // a file) everything is drawn at the bars' start.
    const double scale = (column_width - 2 * drawing_margin) / longest;
    // A longest length of 0 makes the division infinite, or NaN when the width less the margins is
    // also 0. A column narrower than the two margins gives a negative scale. All these cases fall
    // back to 0. Example: width 206 and longest 4000 give (206 - 6) / 4000 = 0.05 pixels per
    // length unit.
    d->scale = std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
    d->picture_width = column_width - 1;
    d->margin = drawing_margin;
    record_to_font(d->font, show.font);
    d->show_size = options.show_part_size_1d;
    d->show_label = options.show_part_label_1d;
    d->show_waste = options.show_waste_size_1d;
    d->show_customer = options.show_customer_name_1d;
    d->group = options.group_identical_parts_1d;
    d->num_digits = show.num_digits;
    d->force_fixed_height = options.force_fixed_height;
    d->show_angles = options.show_angles;
    return d;
}

// One row per pattern in list order, its drawing or its line of text in the drawing column.
void fill_pattern_rows(const t_results_page& page, bool graphic) {
    t_grid& grid = *page.g_results_1d;
    const t_list_of_bars& bars = page.engine->results_1d;
    const t_columns_results_1d& columns = page.layout->columns.results_1d;
    const t_settings_show_results& show = *page.show;
    const t_show_info_solution_1d& options = show.show_info_1d;

    // This flag is gathered over all rows so that the information message comes at most once,
    // after the update bracket has closed.
    bool angles_not_true = false;
    {
        // Both guards live only in this inner block, so the grid is repainted and its events are
        // reattached before any message appears.
        t_grid_update_bracket bracket(grid);
        t_grid_change_events_detached detached(grid);
        const int fixed = grid.fixed_rows();
        // The old data rows are dropped first. With an empty list the early return leaves only the
        // header rows, and the guards still end.
        grid.set_row_count(fixed);
        if (bars.count == 0) return;

        std::shared_ptr<const t_pattern_drawing> drawing;
        if (graphic) {
            double longest = 0.0;
            for (const t_node_single_link* n = bars.head; n; n = n->next)
                longest = std::max(longest, t_list_of_bars::bar_of(n)->length.to_double());
            // When there is no pieces column the width is 0, and the scale then falls back to 0,
            // but no picture is made anyway. Otherwise the width is capped at max_picture_size.
            const int width = columns.pieces.index >= 0
                                  ? std::min(grid.column_width(columns.pieces.index), int(max_picture_size))
                                  : 0;
            drawing = drawing_for(page, width, longest);
        }
        // The locale's decimal separator is passed into every text line, so the numbers in the
        // text view match the user's locale.
        const char16_t separator = decimal_separator().unicode();
        // Many patterns share a material: each picture is read once and held once.
        QHash<QString, std::shared_ptr<const t_grid_picture>> materials;

        // All rows are added in one step and then filled in list order.
        grid.set_row_count(fixed + bars.count);
        int position = 0;
        for (const t_node_single_link* n = bars.head; n; n = n->next, ++position) {
            const t_solution_fractional_1d& p = *t_list_of_bars::bar_of(n);
            const int row = fixed + position;
            // The row data keeps the pattern's list position, so row commands still find their
            // pattern after the user sorts.
            grid.set_row_data(row, position);

            if (columns.image.index >= 0) {
                const QString material = to_qstring(p.material);
                auto found = materials.find(material);
                if (found == materials.end()) {
                    // A material with no picture is cached as an empty pointer, so its files are
                    // looked up only once and its cell gets no picture.
                    const QImage picture = material_picture(page.pictures_folder, material);
                    std::shared_ptr<const t_grid_picture> held;
                    if (!picture.isNull()) held = std::make_shared<t_grid_pixmap_picture>(QPixmap::fromImage(picture));
                    found = materials.insert(material, held);
                }
                grid.set_cell_picture(columns.image.index, row, *found);
            }

            set_at(grid, columns.index, row, int64_t(position + 1));
            set_at(grid, columns.length, row, fraction_to_text_fixed(p.length, show.num_digits));
            set_at(grid, columns.width, row, fraction_to_text_fixed(p.width, show.num_digits));
            set_at(grid, columns.material, row, to_qstring(p.material));
            set_at(grid, columns.label, row, to_qstring(p.label));
            set_at(grid, columns.quantity, row, int64_t(p.quantity));
            set_at(grid, columns.waste, row, fraction_to_text_fixed(p.waste.length, show.num_digits));
            // The waste is shown as a percentage of the bar length, with the percent digits from
            // the settings.
            set_at(grid, columns.waste_percent, row,
                   number_to_text_fixed(percent_of(p.waste.length, p.length), show.num_digits_percent));
            set_at(grid, columns.price, row, number_to_text_fixed(p.solution_cost, show.num_digits_price));
            set_at(grid, columns.mass, row, fraction_to_text_fixed(p.mass, show.num_digits_price));
            set_at(grid, columns.area, row, fraction_to_text_fixed(p.area, show.num_digits_price));

            // Without a pieces column the drawing or text for this row is skipped.
            if (columns.pieces.index < 0) continue;
            if (graphic) {
                // The measured size sets the cell picture. A mitred bar drawn taller than it is
                // raises the flag once for the whole fill.
                const t_pattern_picture_size size = measure_pattern_picture(p, *drawing);
                angles_not_true = angles_not_true || size.angles_not_true;
                grid.set_cell_picture(columns.pieces.index, row,
                                      std::make_shared<t_pattern_grid_picture>(
                                          p, drawing, QSize(size.width, size.height)));
            } else {
                grid.set_cell_text(columns.pieces.index, row,
                                   to_qstring(p.pattern_text(options.group_identical_parts_1d,
                                                             options.show_part_label_1d,
                                                             options.show_customer_name_1d,
                                                             options.show_waste_size_1d, show.num_digits,
                                                             separator)));
            }
        }
    }
    // Once per fill, after the grid shows the rows it is about.
    if (angles_not_true) show_information(utf8_to_qstring(txt_angles_not_true), page.parent);
}

}  // namespace

void fill_results_grid_graphic(const t_results_page& page) {
    fill_pattern_rows(page, true);
}

void fill_results_grid_text(const t_results_page& page) {
    fill_pattern_rows(page, false);
}

// The as_text option chooses text lines or drawings; neither fill computes statistics.
void show_results(const t_results_page& page) {
    if (page.show->show_info_1d.as_text)
        fill_results_grid_text(page);
    else
        fill_results_grid_graphic(page);
    // The statistics are recomputed here, after the pattern rows and before the grids that read
    // them.
    page.engine->compute_statistics_1d();
    fill_utilized_stock_grid(page);
    fill_utilized_parts_grid(page);
    fill_reused_waste_grid(page);
    fill_garbage_waste_grid(page);
    fill_material_statistics_grid(page);
    fill_misc_statistics_grid(page);
    // The tab switch happens only when both the page control and its patterns page were handed in.
    if (page.pcResults && page.tsGraphic) page.pcResults->setCurrentWidget(page.tsGraphic);
}

void clear_results_grids(const t_results_page& page) {
    // These five grids shrink back to their fixed rows.
    for (t_grid* grid : {page.pgUtilizedParts1D, page.pgUtilizedStock1D, page.pgReusedWaste1D,
                         page.pgGarbageWaste1D, page.pgMaterialStatistics1D})
        grid->set_row_count(grid->fixed_rows());
    t_grid& misc = *page.pgMiscel1D;
    // The misc grid keeps its rows and its captions in column 0. Only column 1 is blanked, from
    // row 1 down.
    for (int row = 1; row < misc.row_count(); ++row)
        misc.set_cell_text(1, row, QString());
    page.g_results_1d->set_row_count(page.g_results_1d->fixed_rows());
}

void setup_waste_grids(const t_results_page& page) {
    const t_columns_waste_1d& layout = page.layout->columns.waste_1d;
    for (t_grid* grid : {page.pgReusedWaste1D, page.pgGarbageWaste1D}) {
        // Both leftover grids get one column per used layout entry. Sorting is switched off on the
        // layout's index column when it has one.
        grid->set_column_count(layout.count_used());
        // The material column holds texts only, which every cell of this grid is.
        if (layout.index.index >= 0) grid->set_column_sortable(layout.index.index, false);
        for (int col = 0; col < grid->column_count(); ++col)
            grid->set_column_min_width(col, 10);
    }
}

void apply_waste_grid_columns(const t_results_page& page) {
    const t_columns_waste_1d& layout = page.layout->columns.waste_1d;
    for (t_grid* grid : {page.pgReusedWaste1D, page.pgGarbageWaste1D}) {
        t_grid_update_bracket bracket(*grid);
        // Each column is paired with its shown flag. Length and quantity are always shown.
        const std::pair<const t_column_info*, bool> columns[] = {
            {&layout.index, layout.index.visible},       {&layout.length, true},
            {&layout.height, layout.height.visible},     {&layout.quantity, true},
            {&layout.material, layout.material.visible}, {&layout.price, layout.price.visible}};
        for (const auto& [column, shown] : columns) {
            show_layout_column(*grid, *column, shown);
            apply_layout_width(*grid, *column);
        }
    }
}

t_results_buttons update_results_buttons(bool two_panels, bool data_page_active, bool patterns_page_active,
                                         bool patterns_exist) {
    // The order of the checks matters. The data page in front (with two panels) or no patterns
    // turns everything off, even on the patterns page. Otherwise the patterns page enables all six
    // buttons. Any other case, including a single-panel data page, gets the statistics set of
    // save_image and print only.
    if ((two_panels && data_page_active) || !patterns_exist) return {};
    if (patterns_page_active) return {true, true, true, true, true, true};
    t_results_buttons statistics;
    statistics.save_image = true;
    statistics.print = true;
    return statistics;
}
