// What the results windows show of a nesting run besides its layouts. Everything is rebuilt from
// results_any on each call.

#include <utility>

#include "model/cutting_engine.h"

// Rebuilds the used stock, the used parts and the material use from results_any, then the totals.
// If a layout's sheet or any of its pieces cannot be matched against the stock and parts held now,
// both used lists are emptied and it returns without computing totals.
void t_cutting_engine::compute_statistics_any() {
    used_stock_any.clear();
    used_stock_any.items.reserve(static_cast<std::size_t>(stock.count()));
    used_parts_any.clear();
    used_parts_any.items.reserve(static_cast<std::size_t>(parts.count()));
    material_use_any.reserve(static_cast<uint32_t>(results_any.count));
    t_job_list_adder<t_part_fractional_or_true_shape> parts_used(used_parts_any);
    t_job_list_adder<t_stock_fractional_or_true_shape> stock_used(used_stock_any);

    for (const t_node_single_link* node = results_any.head; node; node = node->next) {
        const t_solution_any& s = *t_list_of_sheets_any::sheet_of(node);
        // A quantity of 0 or below counts as 0 copies.
        const uint32_t quantity = s.quantity > 0 ? static_cast<uint32_t>(s.quantity) : 0u;
        t_stock_fractional_or_true_shape used;
        bool named = s.to_stock_item(used, stock);
        // The loop stops at the first piece that cannot be turned into a part; the check below
        // then handles the failure.
        for (std::size_t j = 0; named && j < s.pieces.size(); ++j) {
            t_part_fractional_or_true_shape part;
            named = s.pieces[j].to_part(part, parts);
            if (!named) break;
            part.material = s.material;
            parts_used.add_quantity(std::move(part), quantity);
        }
        if (!named) {
            // The layouts belong to another job than the one held now.
            used_stock_any.clear();
            used_parts_any.clear();
            return;
        }
        stock_used.add_quantity(std::move(used), quantity);
        material_use_any.add_solution(s);
    }
    compute_totals_any();
}

// Works like sum_material_totals, but the nesting records have no waste fields, so only the parts
// percentage is computed. For example, parts of 30 on stock of 40 give 75% for the record and
// toward the totals.
void t_cutting_engine::compute_totals_any() {
    t_totals_any& t = totals_any;
    t.size_of_parts = fractional_double();
    t.size_of_stock = fractional_double();
    t.count_parts = 0;
    t.price_of_parts = 0.0;
    t.price_of_stock = 0.0;
    for (uint32_t i = 0; i < material_use_any.count(); ++i) {
        t_material_utilization_any& m = material_use_any[i];
        m.size_of_parts_percent = percent_of(m.size_of_parts, m.size_of_stock);
        t.size_of_parts.add_assign(m.size_of_parts);
        t.size_of_stock.add_assign(m.size_of_stock);
        // The count is held at the largest 32-bit value instead of wrapping.
        t.count_parts = held_count(int64_t(t.count_parts) + m.count_parts);
        t.price_of_parts += m.price_of_parts;
        t.price_of_stock += m.price_of_stock;
    }
    t.size_of_parts_percent = percent_of(t.size_of_parts, t.size_of_stock);
}
