// The linear path of a run: the job split into groups of one material and width, each handed to
// the 1D optimiser in whole units and its bars brought back as patterns.

#include <algorithm>

#include "engine_1d/cut1d_interface.h"
#include "model/convert_bars_1d.h"
#include "model/cutting_engine.h"
#include "model/integer_scale.h"
#include "model/materials.h"
#include "model/path_groups.h"
#include "model/stage_progress.h"

namespace {

// A group: the linear parts and stock of one material and one width (compared exactly).
struct t_group_key_1d {
    my_w_string material;
    // The width is compared with ==, so widths that differ in the last bit form separate groups.
    double width = 0.0;
};

template <class R>
bool in_group(const R& r, const t_group_key_1d& key) {
    // Parts and stock share this test: a record belongs only when it is used, linear, and of the
    // key's material and width.
    return r.use_it && r.width.to_double() == key.width && r.material.equals(key.material) && r.is_linear();
}

}  // namespace

t_error_with_info t_cutting_engine::run_1d(const t_progress_function& callback) {
    // A run that finds no group leaves scale 1 and exponent 0.
    scale_1d = 1.0;
    power_of_ten_1d = 0;
    progress_callback = callback;
    placed_pieces_1d = 0;

    // The linear side of run_path_groups: how a part's key is made and compared, which parts and
    // stock fall into a group, and how one group is optimised.
    struct t_linear_path {
        using key_type = t_group_key_1d;
        t_cutting_engine& e;

        bool key_of(const t_part_fractional_or_true_shape& part, key_type& key) const {
            key = {part.material, part.width.to_double()};
            // Every part yields a key, non-linear ones too; part_in and stock_in still leave out
            // what is not linear or not used.
            return true;
        }
        bool same_key(const key_type& a, const key_type& b) const {
            return a.width == b.width && a.material.equals(b.material);
        }
        bool part_in(const t_part_fractional_or_true_shape& part, const key_type& key) const {
            return in_group(part, key);
        }
        bool stock_in(const t_stock_fractional_or_true_shape& item, const key_type& key) const {
            return in_group(item, key);
        }
        int32_t& placed_in_group() { return e.placed_in_group_1d; }
        bool run_group(const t_path_group& group, const key_type& key, t_error_with_info& error) {
            t_integer_scale scale;
            // The group's scale is stored before the failure check, so a group whose scale cannot
            // be found leaves its own values in scale_1d and power_of_ten_1d.
            const bool scaled = find_group_scale(group, e.technical_parameters, integer_scale_kind_1d, scale,
                                                 error, [this] { e.progress_between_steps(); });
            e.scale_1d = scale.scale;
            e.power_of_ten_1d = scale.exponent;
            if (!scaled) return false;
            // The scale of tens of thousands of parts takes a moment.
            e.progress_between_steps();
            // The group's patterns follow the last one of the groups before.
            t_node_single_link* const before = e.results_1d.tail;
            e.set_parameters_1d(e.scale_1d);
            e.set_group_1d(group.parts, group.demand_count, group.stock, group.stock_count);
            // Adds the count that on_finished_1d reads from the optimiser.
            e.placed_pieces_1d += e.placed_in_group_1d;
            // Bars only merge within their group, so the material is given once it is done.
            // The pieces were labelled from their parts as they were converted.
            t_stage_progress stage([&] { e.progress_between_steps(); });
            for (t_node_single_link* node = before ? before->next : e.results_1d.head; node;
                 node = node->next) {
                t_list_of_bars::bar_of(node)->material = key.material;
                stage.step();
            }
            return true;
        }
    };
    t_linear_path path{*this};
    const t_error_with_info error = run_path_groups(*this, path);

    // Mass and area need the materials list; the other statistics are computed without it.
    if (materials) compute_mass_and_area_1d();
    compute_statistics_1d();
    compute_totals_1d();
    if (progress_callback) progress_callback();
    return error;
}

// Lengths go over multiplied by the group's scale s and rounded half up. A blade of 3.2 with s =
// 10 becomes 32, and the length unit is s itself, rounded. The space between cuts is scaled but
// not rounded.
void t_cutting_engine::set_parameters_1d(double s) {
    const t_parameters_1d_fractional& p = technical_parameters.parameters_1d;
    t_cut1d_interface& facade = *engine_1d;
    facade.set_blade_width(round_half_up(p.cutter_thickness.to_double() * s));
    facade.set_length_unit(round_half_up(s));
    facade.set_optimization_level(p.optimization_level);
    facade.set_random_seed(p.random_seed);
    facade.set_min_reused_waste(round_half_up(p.waste_greater_equal_to.to_double() * s));
    facade.set_max_garbage_waste(round_half_up(p.waste_less_equal_to.to_double() * s));
    facade.set_max_pieces_per_bar(p.max_pieces_per_bar);
    facade.set_optimization_type(p.optimization_type);
    facade.set_space_between_cuts(p.space_between_cuts.to_double() * s);
    facade.set_cut_not_matched_angles(0);
    // With global rotation the three permissions are set here for every group; otherwise
    // set_group_1d takes them from the group's material.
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
    // For a group with no pieces or no stock, or after a stop, nothing is handed over and the
    // optimiser is not started.
    if (demand_count == 0 || stock_count == 0 || stop_flag != 0) return;
    const double s = scale_1d;
    const t_parameters_1d_fractional& p = technical_parameters.parameters_1d;
    t_cut1d_interface& facade = *engine_1d;
    // The width here and the material further down come from the first part, since the group key
    // makes them the same for every part.
    const t_part_fractional_or_true_shape& first_part = group_parts.items.front();
    facade.set_width(round_half_up(first_part.width.to_double() * s));

    // A record per piece and per stock bar, millions of them in a large group: the optimiser makes
    // them with progress calls of its own, and they are written with a call every so many, as in
    // the other long stages of a run. A stop ends the hand-over, and the group is not run.
    t_stage_progress stage([this] { progress_between_steps(); });
    facade.set_number_of_demand_pieces(demand_count);
    int32_t k = 0;
    for (const t_part_fractional_or_true_shape& part : group_parts.items) {
        fractional_double length = part.length;
        // Length 1000 with grinding 2 at each end and s = 1 gives 1004.
        if (p.add_grinding_thickness_to_part_size)
            length = length.add(part.grinding.left).add(part.grinding.right);
        const int32_t scaled = round_half_up(length.to_double() * s);
        stage.step();
        // k stops at demand_count, so quantities adding up to more are cut off there. Each copy
        // carries the part's id.
        for (uint32_t q = 0; q < part.quantity && k < demand_count; ++q, ++k) {
            if (stop_flag != 0) return;
            facade.set_demand_piece3(k, scaled, part.angle_1, part.angle_2, 0.0, 0, part.id);
            stage.step();
        }
    }
    progress_between_steps();

    if (stop_flag != 0) return;
    facade.set_number_of_repository_pieces(stock_count);
    k = 0;
    for (const t_stock_fractional_or_true_shape& item : group_stock.items) {
        stage.step();
        if (item.quantity == 0) continue;
        // A stock item gives at most as many bars as there are pieces; 500 bars for 20 pieces
        // gives 20.
        const uint32_t copies = std::min<uint32_t>(item.quantity, static_cast<uint32_t>(demand_count));
        // Length 6000 with trims of 10 and 10 gives 5980. The price is that trimmed length times
        // the unit price, which unit_price_1d works out from the untrimmed length.
        const fractional_double trimmed = item.length.subtract(item.trim.left).subtract(item.trim.right);
        const double bar_price = trimmed.to_double() * unit_price_1d(item, item.length.to_double(),
                                                                     technical_parameters.price_per_what);
        const int32_t scaled = round_half_up(trimmed.to_double() * s);
        for (uint32_t c = 0; c < copies && k < stock_count; ++c, ++k) {
            if (stop_flag != 0) return;
            facade.set_repository_piece3(k, scaled, bar_price, item.priority, item.angle_1, item.angle_2,
                                         item.id);
            stage.step();
        }
    }
    progress_between_steps();
    if (stop_flag != 0) return;

    // A material missing from the list allows all three rotations. Without a materials list
    // nothing is set here.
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
    relay_progress(*engine_1d);
}

// user is the engine itself; progress and the end of a heuristic both just relay the optimiser's
// progress.
void t_cutting_engine::on_progress_1d(void* user) {
    static_cast<t_cutting_engine*>(user)->relay_progress_1d();
}

void t_cutting_engine::on_heuristic_done_1d(void* user) {
    static_cast<t_cutting_engine*>(user)->relay_progress_1d();
}

void t_cutting_engine::on_finished_1d(void* user) {
    t_cutting_engine& e = *static_cast<t_cutting_engine*>(user);
    // Takes the group's counts from the optimiser and turns its bars into results_1d with the
    // scale of the group just run, calling progress between steps.
    e.placed_in_group_1d = e.engine_1d->get_number_of_placed_pieces();
    e.bars_in_group_1d = e.engine_1d->get_number_of_bars();
    convert_bars_1d(*e.engine_1d, e.results_1d, e.parts, e.stock, e.scale_1d, e.first_fractional_index,
                    e.technical_parameters, [&e] { e.progress_between_steps(); });
}

// The end of a stock length needs no action.
void t_cutting_engine::on_stock_length_done_1d(void*) {}
