#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/cutting_engine.h"
#include "model/integer_scale.h"
#include "model/stage_progress.h"

// The grouping loop the three paths of a run share: the job is walked part by part, the first
// part of a group not yet met opens it, and the group's parts and stock go to the path's
// optimiser together.

// One group as a path hands it over: copies of its parts and stock in job order, the pieces
// demanded (m) and the stock pieces offered, each item counting at most m (t).
struct t_path_group {
    t_parts_fractional_or_true_shape_array parts;
    t_stock_fractional_or_true_shape_array stock;
    int32_t demand_count = 0;
    int32_t stock_count = 0;
};

// Code 14 for the group opened by parts row `row`, with the pieces it demands and offers.
t_error_with_info job_too_large_error(int32_t row, int64_t demand, int64_t offered);

// Walks e.parts for a path and gives the path's error: 14 for a group of more pieces than
// max_pieces_per_group (not handed over; it outranks every other code), 12 for a group with
// parts but no stock, 9 for a group that placed other than it demanded (once no other code is
// set), or what run_group set. Calls the progress function once per row before the stop test,
// and every so many records as it copies a group; a stop ends the walk, also one seen while a
// group was copied (the group is not run).
//
// Path provides:
//   key_type;
//   bool key_of(const t_part_fractional_or_true_shape&, key_type&): false passes the row over
//     without recording a key;
//   bool same_key(const key_type&, const key_type&);
//   bool part_in(const t_part_fractional_or_true_shape&, const key_type&) and
//   bool stock_in(const t_stock_fractional_or_true_shape&, const key_type&);
//   int32_t& placed_in_group(): what the optimiser reports for the group, 0 before it runs;
//   bool run_group(const t_path_group&, const key_type&, t_error_with_info&): runs the group;
//     false, with the error set, when it could not: the row then comes round once more, and as
//     its key is known by then, only moves the walk on.
// Copies of the records that belong, in their order; room is made first, so that a group of tens
// of thousands is copied once. A stop (stopped() true) ends the copy.
template <class R, class Belongs, class Stopped>
void copy_group_records(const std::vector<R>& records, std::vector<R>& group, Belongs belongs,
                        t_stage_progress& stage, Stopped stopped) {
    // Every record is looked at twice, whatever the group holds: a list of thousands of groups
    // walks the whole list for each.
    std::size_t count = 0;
    for (const R& r : records) {
        if (stopped()) return;
        if (belongs(r)) ++count;
        stage.step();
    }
    group.reserve(count);
    for (const R& r : records) {
        if (stopped()) return;
        stage.step();
        if (belongs(r)) group.push_back(r);
    }
}

template <class Path>
t_error_with_info run_path_groups(t_cutting_engine& e, Path& path) {
    using key_type = typename Path::key_type;
    t_error_with_info error;
    t_error_with_info too_large;
    std::vector<key_type> keys;
    t_stage_progress stage([&e] { e.progress_between_steps(); });
    int32_t i = 0;
    while (i < e.parts.count()) {
        if (e.progress_callback) e.progress_callback();
        if (e.stop_flag != 0) break;

        path.placed_in_group() = 0;
        int64_t demand = 0;
        key_type key;
        const auto listed = [&](const key_type& k) {
            return std::any_of(keys.begin(), keys.end(),
                               [&](const key_type& known) { return path.same_key(known, k); });
        };
        if (path.key_of(e.parts.items[static_cast<std::size_t>(i)], key) && !listed(key)) {
            keys.push_back(key);
            t_path_group group;
            const auto stopped = [&e] { return e.stop_flag != 0; };
            copy_group_records(
                e.parts.items, group.parts.items,
                [&](const t_part_fractional_or_true_shape& part) { return path.part_in(part, key); }, stage,
                stopped);
            if (e.stop_flag != 0) break;
            for (const t_part_fractional_or_true_shape& part : group.parts.items)
                demand += part.quantity;
            if (!group.parts.items.empty())
                copy_group_records(
                    e.stock.items, group.stock.items,
                    [&](const t_stock_fractional_or_true_shape& item) { return path.stock_in(item, key); },
                    stage, stopped);
            if (e.stop_flag != 0) break;

            if (!group.parts.items.empty() && group.stock.items.empty()) {
                error.reset();
                error.code = run_code_no_stock;
            } else if (!group.parts.items.empty()) {
                int64_t offered = 0;
                for (const t_stock_fractional_or_true_shape& item : group.stock.items)
                    offered += std::min<int64_t>(item.quantity, demand);
                // Checked before the optimiser is given a record per piece.
                if (demand > max_pieces_per_group || offered > max_pieces_per_group) {
                    too_large = job_too_large_error(i, demand, offered);
                } else {
                    group.demand_count = static_cast<int32_t>(demand);
                    group.stock_count = static_cast<int32_t>(offered);
                    if (!path.run_group(group, key, error)) continue;
                }
            }
        }
        ++i;
        if (demand != 0 && demand != path.placed_in_group() && error.code == run_code_success)
            error.code = run_code_not_all_placed;
    }
    return too_large.code != run_code_success ? too_large : error;
}

// Whether a material has a used true-shape part or stock item: the nesting path takes such a
// material whole, the sheet path leaves it. The answer for the material asked last is kept, as
// the paths ask once per row and rows of one material mostly follow each other.
class t_true_shape_materials {
public:
    explicit t_true_shape_materials(const t_cutting_engine& e) : e_(e) {}
    bool has(const my_w_string& material) {
        if (!asked_valid_ || !asked_.equals(material)) {
            asked_ = material;
            asked_valid_ = true;
            answer_ = e_.parts.has_true_shape_of_material(material) ||
                      e_.stock.has_true_shape_of_material(material);
        }
        return answer_;
    }

private:
    const t_cutting_engine& e_;
    my_w_string asked_;
    bool asked_valid_ = false;
    bool answer_ = false;
};

// A scaled size as the optimisers take it: rounded half up.
int32_t round_half_up(double x);

// The price of one unit of area of a stock sheet of length x width: its price as it stands when
// prices are per unit (price_per_what 1), else its price spread over the area. A sheet of no area
// gives 0 rather than an infinite price.
double unit_price_2d(const t_stock_fractional_or_true_shape& item, double length, double width,
                     int32_t price_per_what);

// The power of ten that makes the group's sizes whole for the optimiser of kind
// (integer_scale_kind_1d or _2d), into scale; false with code 8 in error when there is none.
// progress is called every so many rows and values, as a group may have hundreds of thousands.
bool find_group_scale(const t_path_group& group, const t_technical_parameters_fractional& parameters,
                      int32_t kind, t_integer_scale& scale, t_error_with_info& error,
                      const std::function<void()>& progress = {});
