// What the results windows show of a linear run besides its patterns. Everything is rebuilt from
// results_1d on each call, so showing a run again gives the same figures.

#include <utility>

#include "model/convert_bars_1d.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "model/stage_progress.h"

void t_cutting_engine::compute_mass_and_area_1d() {
    if (!materials) return;
    // The patterns of a material follow each other: its place in a list of thousands of
    // materials is looked up once for them all.
    const my_w_string* looked_up = nullptr;
    int32_t m = -1;
    t_stage_progress stage([this] { progress_between_steps(); });
    for (t_node_single_link* node = results_1d.head; node; node = node->next) {
        t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
        stage.step();
        if (!looked_up || !looked_up->equals(p.material)) {
            looked_up = &p.material;
            m = materials->find(p.material);
        }
        if (m < 0) {
            p.mass = fractional_double();
            p.area = fractional_double();
            continue;
        }
        const t_bar_type& material = materials->items[static_cast<std::size_t>(m)];
        p.mass = p.size_of_parts.multiply(material.mass);
        p.area = p.size_of_parts.multiply(material.area);
    }
}

void t_cutting_engine::compute_statistics_1d() {
    // Room for one entry per add below, the most there can be.
    std::size_t piece_adds = 0;
    for (t_node_single_link* node = results_1d.head; node; node = node->next)
        piece_adds += t_list_of_bars::bar_of(node)->pieces.size();
    used_stock_1d.clear();
    used_stock_1d.items.reserve(static_cast<std::size_t>(results_1d.count));
    used_parts_1d.clear();
    used_parts_1d.items.reserve(piece_adds);
    const uint32_t patterns = static_cast<uint32_t>(results_1d.count);
    reusable_wastes_1d.reserve(patterns);
    garbage_wastes_1d.reserve(patterns);
    material_use_1d.reserve(patterns);

    const t_parameters_1d_fractional& p1 = technical_parameters.parameters_1d;
    t_job_list_adder<t_part_fractional_or_true_shape> parts_used(used_parts_1d);
    t_job_list_adder<t_stock_fractional_or_true_shape> stock_used(used_stock_1d);
    // Inside a run the statistics of tens of thousands of pieces take a moment of their own.
    t_stage_progress stage([this] { progress_between_steps(); });
    for (t_node_single_link* node = results_1d.head; node; node = node->next) {
        const t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
        stage.step(static_cast<int32_t>(p.pieces.size()) + 1);
        const t_stock_fractional_or_true_shape* item = stock_item_of(stock, p.id);
        const double unit_price =
            item ? unit_price_1d(*item, p.length.to_double(), technical_parameters.price_per_what) : 0.0;

        for (const t_piece_fractional_1d& piece : p.pieces) {
            t_part_fractional_or_true_shape part;
            piece.to_part(part);
            part.width = p.width;
            part.material = p.material;
            parts_used.add_quantity(std::move(part), p.quantity);
        }

        // A leftover shorter than the precision is no leftover at all.
        const double leftover = p.waste.length.to_double();
        if (leftover >= p1.precision) {
            t_statistical_waste_array_1d& wastes =
                leftover < p1.minimal_useful_size.to_double() ? garbage_wastes_1d : reusable_wastes_1d;
            wastes.add(p.waste.length, p.waste.a1, p.waste.a2, my_w_string(), p.material, p.quantity, p.width,
                       unit_price);
        }

        t_stock_fractional_or_true_shape used;
        p.to_stock_item(used);
        stock_used.add_quantity(std::move(used), p.quantity);
        material_use_1d.add_solution(p);
    }
    compute_totals_1d();
}

void t_cutting_engine::compute_totals_1d() {
    using M = t_material_utilization_1d;
    using T = t_totals_1d;
    sum_material_totals(material_use_1d, totals_1d, {{&M::mass, &T::mass}, {&M::area, &T::area}});
}
