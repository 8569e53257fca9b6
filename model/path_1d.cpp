// The linear path of a run: the job split into groups of one material and width, each handed to
// the 1D optimiser in whole units and its bars brought back as patterns.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine_1d/cut1d_interface.h"
#include "foundation/int_from_double.h"
#include "model/convert_bars_1d.h"
#include "model/cutting_engine.h"
#include "model/integer_scale.h"
#include "model/materials.h"

namespace {

// Scaled sizes go to the optimiser rounded half up.
int32_t rounded(double x) {
    return trunc_to_int32(std::floor(x + 0.5));
}

// A group: the parts and stock of one material and one width (compared exactly).
struct t_group_key_1d {
    my_w_string material;
    double width;
};

bool key_listed(const std::vector<t_group_key_1d>& keys, const my_w_string& material, double width) {
    for (const t_group_key_1d& k : keys)
        if (k.width == width && k.material.equals(material)) return true;
    return false;
}

template <class R>
bool in_group(const R& r, const t_group_key_1d& key) {
    return r.use_it && r.width.to_double() == key.width && r.material.equals(key.material) && r.is_linear();
}

}  // namespace

t_error_with_info t_cutting_engine::run_1d(t_progress_function callback) {
    t_error_with_info error;
    scale_1d = 1.0;
    power_of_ten_1d = 0;
    progress_callback = callback;
    placed_pieces_1d = 0;

    std::vector<t_group_key_1d> keys;
    int32_t i = 0;
    while (i < parts.count()) {
        if (progress_callback) progress_callback();
        if (stop_flag != 0) break;

        placed_in_group_1d = 0;
        int64_t demand = 0;
        const t_part_fractional_or_true_shape& opening = parts.items[static_cast<std::size_t>(i)];
        if (!key_listed(keys, opening.material, opening.width.to_double())) {
            keys.push_back({opening.material, opening.width.to_double()});
            const t_group_key_1d& key = keys.back();

            t_parts_fractional_or_true_shape_array group_parts;
            for (const t_part_fractional_or_true_shape& part : parts.items) {
                if (!in_group(part, key)) continue;
                group_parts.items.push_back(part);
                demand += part.quantity;
            }
            t_stock_fractional_or_true_shape_array group_stock;
            if (!group_parts.items.empty())
                for (const t_stock_fractional_or_true_shape& item : stock.items)
                    if (in_group(item, key)) group_stock.items.push_back(item);

            if (!group_parts.items.empty() && group_stock.items.empty()) {
                error.reset();
                error.code = run_code_no_stock;
            } else if (!group_parts.items.empty()) {
                const int32_t m = demand > INT32_MAX ? INT32_MAX : static_cast<int32_t>(demand);
                int64_t bars = 0;
                for (const t_stock_fractional_or_true_shape& item : group_stock.items)
                    bars += std::min<int64_t>(item.quantity, m);
                const int32_t t = bars > INT32_MAX ? INT32_MAX : static_cast<int32_t>(bars);

                t_integer_scale_values values(technical_parameters, integer_scale_kind_1d);
                for (const t_part_fractional_or_true_shape& part : group_parts.items)
                    values.add_part(part.quantity, part.use_it, part.length, part.width, {}, {});
                for (const t_stock_fractional_or_true_shape& item : group_stock.items)
                    values.add_stock(item.quantity, item.use_it, item.length, item.width, item.trim.values());
                t_integer_scale scale;
                const bool scaled = find_integer_scale(values, scale);
                scale_1d = scale.scale;
                power_of_ten_1d = scale.exponent;
                if (!scaled) {
                    error.reset();
                    error.code = run_code_cannot_scale;
                    error.fractional_details[0] = scale.failing_value;
                    // The key is known now, so the next pass over this row only moves on.
                    continue;
                }
                const int32_t first_new = results_1d.count;
                set_parameters_1d(scale_1d);
                set_group_1d(group_parts, m, group_stock, t);
                placed_pieces_1d += placed_in_group_1d;
                // Bars only merge within their group, so the material is given once it is done.
                // The pieces were labelled from their parts as they were converted.
                for (t_node_single_link* node = results_1d.node_at(first_new); node; node = node->next)
                    t_list_of_bars::bar_of(node)->material = key.material;
            }
        }
        ++i;
        if (demand != 0 && demand != placed_in_group_1d && error.code == run_code_success)
            error.code = run_code_not_all_placed;
    }

    if (materials) compute_mass_and_area_1d();
    compute_statistics_1d();
    compute_totals_1d();
    if (progress_callback) progress_callback();
    return error;
}

void t_cutting_engine::set_parameters_1d(double s) {
    const t_parameters_1d_fractional& p = technical_parameters.parameters_1d;
    t_cut1d_interface& facade = *engine_1d;
    facade.set_blade_width(rounded(p.cutter_thickness.to_double() * s));
    facade.set_optimization_level(p.optimization_level);
    facade.set_random_seed(p.random_seed);
    facade.set_min_reused_waste(rounded(p.waste_greater_equal_to.to_double() * s));
    facade.set_max_garbage_waste(rounded(p.waste_less_equal_to.to_double() * s));
    facade.set_max_pieces_per_bar(p.max_pieces_per_bar);
    facade.set_optimization_type(p.optimization_type);
    facade.set_space_between_cuts(p.space_between_cuts.to_double() * s);
    facade.set_cut_not_matched_angles(0);
    if (p.use_global_rotation_for_all_materials) {
        facade.set_ox_rotation_allowed(p.ox_rotation_allowed);
        facade.set_oy_rotation_allowed(p.oy_rotation_allowed);
        facade.set_oz_rotation_allowed(p.oz_rotation_allowed);
    }
}

void t_cutting_engine::set_group_1d(const t_parts_fractional_or_true_shape_array& group_parts,
                                    int32_t demand_count,
                                    const t_stock_fractional_or_true_shape_array& group_stock,
                                    int32_t stock_count) {
    if (demand_count == 0 || stock_count == 0) return;
    const double s = scale_1d;
    const t_parameters_1d_fractional& p = technical_parameters.parameters_1d;
    t_cut1d_interface& facade = *engine_1d;
    const t_part_fractional_or_true_shape& first_part = group_parts.items.front();
    facade.set_width(rounded(first_part.width.to_double() * s));

    facade.set_number_of_demand_pieces(demand_count);
    int32_t k = 0;
    for (const t_part_fractional_or_true_shape& part : group_parts.items) {
        fractional_double length = part.length;
        if (p.add_grinding_thickness_to_part_size)
            length = length.add(part.grinding.left).add(part.grinding.right);
        const int32_t scaled = rounded(length.to_double() * s);
        for (uint32_t q = 0; q < part.quantity && k < demand_count; ++q, ++k)
            facade.set_demand_piece3(k, scaled, part.angle_1, part.angle_2, 0.0, 0, part.id);
    }

    facade.set_number_of_repository_pieces(stock_count);
    k = 0;
    for (const t_stock_fractional_or_true_shape& item : group_stock.items) {
        if (item.quantity == 0) continue;
        const uint32_t copies = std::min<uint32_t>(item.quantity, static_cast<uint32_t>(demand_count));
        const fractional_double trimmed = item.length.subtract(item.trim.left).subtract(item.trim.right);
        const double bar_price = trimmed.to_double() * unit_price_1d(item, item.length.to_double(),
                                                                     technical_parameters.price_per_what);
        const int32_t scaled = rounded(trimmed.to_double() * s);
        for (uint32_t c = 0; c < copies && k < stock_count; ++c, ++k)
            facade.set_repository_piece3(k, scaled, bar_price, item.priority, item.angle_1, item.angle_2,
                                         item.id);
    }

    if (!p.use_global_rotation_for_all_materials && materials) {
        const int32_t m = materials->find(first_part.material);
        if (m >= 0) {
            const t_bar_type& material = materials->items[static_cast<std::size_t>(m)];
            facade.set_ox_rotation_allowed(material.ox_rotation_allowed);
            facade.set_oy_rotation_allowed(material.oy_rotation_allowed);
            facade.set_oz_rotation_allowed(material.oz_rotation_allowed);
        } else {
            facade.set_ox_rotation_allowed(1);
            facade.set_oy_rotation_allowed(1);
            facade.set_oz_rotation_allowed(1);
        }
    }

    facade.start_optimization();
}

void t_cutting_engine::relay_progress_1d() {
    if (stop_flag != 0) engine_1d->stop_optimization();
    if (progress_callback) progress_callback();
}

void t_cutting_engine::on_progress_1d(void* user) {
    static_cast<t_cutting_engine*>(user)->relay_progress_1d();
}

void t_cutting_engine::on_heuristic_done_1d(void* user) {
    static_cast<t_cutting_engine*>(user)->relay_progress_1d();
}

void t_cutting_engine::on_finished_1d(void* user) {
    t_cutting_engine& e = *static_cast<t_cutting_engine*>(user);
    e.placed_in_group_1d = e.engine_1d->get_number_of_placed_pieces();
    e.bars_in_group_1d = e.engine_1d->get_number_of_bars();
    convert_bars_1d(*e.engine_1d, e.results_1d, e.parts, e.stock, e.scale_1d, e.first_fractional_index,
                    e.technical_parameters);
}

void t_cutting_engine::on_stock_length_done_1d(void*) {}
