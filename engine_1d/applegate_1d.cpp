#include "engine_1d/applegate_1d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine_1d/activity.h"
#include "engine_1d/bar_by_bar_1d.h"
#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/open_bars_1d.h"
#include "engine_1d/pattern_work_1d.h"
#include "engine_1d/solution_1d.h"
#include "engine_1d/sorts_1d.h"
#include "engine_1d/work_poll_1d.h"

namespace {

// Bars a pattern's value asks for, as a count.
int64_t whole_bars(double value) {
    if (!(value >= 1.0)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int64_t>(std::trunc(value));
}

bool any_pattern_to_cut(const t_pattern_work_1d& work) {
    for (const TActivity* pattern : work.pattern_array())
        if (pattern->value >= 1.0) return true;
    return false;
}

// Narrows the groups after a pass: parts longer than the last stock group with pieces left can no
// longer be cut, and once a stock group has run out, stock shorter than the last part group with
// demand left is of no more use. With the portfolio's orders these are the longest stock and the
// shortest part left.
void reduce_groups(t_pattern_work_1d& work, bool stock_ran_out) {
    auto& parts = work.parts.entries;
    auto& stock = work.stock.entries;
    const auto last_stock =
        std::find_if(stock.rbegin(), stock.rend(), [](const auto& e) { return e.count > 0; });
    if (last_stock != stock.rend()) {
        const int32_t longest = last_stock->length;
        std::erase_if(parts, [&](const auto& e) { return e.count <= 0 || e.length > longest; });
    }
    const auto last_part =
        std::find_if(parts.rbegin(), parts.rend(), [](const auto& e) { return e.count > 0; });
    if (stock_ran_out && last_part != parts.rend()) {
        const int32_t shortest = last_part->length;
        std::erase_if(stock, [&](const auto& e) { return e.count <= 0 || e.length < shortest; });
    }
}

// What no pass placed goes to a bar-by-bar heuristic (waste limits set) or to first fit into open
// bars, on the stock not used yet, and is merged into the solution.
void hand_over_residue(const t_pattern_work_1d& work, t_solution_global_1d& solution,
                       const t_part_1d_int_array& demand, const t_stock_1d_int_array& stock,
                       t_heuristic_context_1d& context, t_random_generator& random) {
    // Copying, sorting and opening a bar on hundreds of thousands of records take a while. A stop
    // seen while the residue is gathered and sorted ends it uncut; first fit, once begun, packs to
    // its end.
    t_work_poll_1d& poll = context.work_poll();
    const auto copy = [&](auto& to, const auto& from, const auto& groups) {
        std::size_t count = 0;
        for (const auto& e : groups)
            count += static_cast<std::size_t>(std::max(e.count, 0));
        to.records.reserve(count);
        for (const auto& e : groups)
            for (int32_t i = 0; i < e.count; ++i) {
                to.records.push_back(from[e.first_index + i]);
                if (poll.spent(record_units<std::decay_t<decltype(from[0])>>(1))) return false;
            }
        return true;
    };
    t_part_1d_int_array pieces;
    t_stock_1d_int_array records;
    if (!copy(pieces, demand, work.parts.entries) || !copy(records, stock, work.stock.entries)) return;
    if (pieces.empty() || records.empty()) return;
    if (!sort_stock_by_priority_and_unit_price(records.records, 1e-6, &poll)) return;

    t_solution_global_1d residue;
    residue.reset_like(solution, &poll);
    if (work.waste_limits_set())
        pick_stock_least_leftover(context, residue, pieces, records, 1000000000, random);
    else
        first_fit_open_bars(residue, pieces, records, context.max_pieces_per_bar, work.blade_width, &poll);
    release(pieces.records, poll);
    release(records.records, poll);
    merge_solution_1d(solution, residue, &poll);
    give_back(residue, poll);
}

}  // namespace

int32_t cut_pattern_bars(t_pattern_work_1d& work, TActivity& pattern, t_solution_global_1d& solution,
                         const t_part_1d_int_array& demand, const t_stock_1d_int_array& stock) {
    if (pattern.stock_group < 0 || pattern.stock_group >= work.stock_count()) return 0;
    t_stock_1d_merged_entry& group = work.stock.entries[static_cast<std::size_t>(pattern.stock_group)];
    auto& parts = work.parts.entries;
    const auto m = std::min<std::size_t>(pattern.counts.size(), parts.size());

    int64_t bars = std::min<int64_t>(whole_bars(pattern.value), group.count);
    int32_t piece_count = 0;
    for (std::size_t k = 0; k < m; ++k) {
        const int32_t c = pattern.counts[k];
        if (c <= 0) continue;
        piece_count += c;
        if (int64_t{c} * bars > parts[k].count) bars = parts[k].count / c;
    }
    // A pattern without pieces would only use up stock.
    if (piece_count == 0 || bars <= 0) return 0;

    const int32_t blade = work.blade_width;
    // Thousands of bars of a pattern are made between two progress calls at most; a stop ends the
    // cutting after the bar under way.
    int64_t cut_bars = 0;
    for (int64_t j = 0; j < bars; ++j) {
        const t_stock_1d_int& record = stock[group.first_index + static_cast<int32_t>(j)];
        auto* bar = new t_solution_single_bar_1d;
        bar->stock_index = record.own_index;
        bar->stock_length = group.length - blade;
        bar->bar_angle1 = record.angle1;
        bar->bar_angle2 = record.angle2;
        bar->placed_length =
            static_cast<int32_t>(std::trunc(pattern.used_length - static_cast<double>(piece_count) * blade));
        // A kerf is counted after the last piece as well.
        bar->leftover = std::max(pattern.remaining_length - blade, 0.0);
        bar->price = group.price;
        bar->pieces.reserve(static_cast<std::size_t>(piece_count));
        for (std::size_t k = 0; k < m; ++k) {
            const int32_t c = pattern.counts[k];
            for (int32_t l = 0; l < c; ++l) {
                const t_part_1d_int& piece = demand[parts[k].first_index + static_cast<int32_t>(j) * c + l];
                bar->pieces.push_back({0, 0, 0, piece.own_index});
                bar->value_total += piece.value;
                set_piece_stock(solution, piece.own_index, record.own_index);
            }
        }
        set_stock_bar(solution, record.own_index, solution.bar_count());
        solution.stock_length_used += bar->stock_length;
        append_bar_with_totals(solution, bar);
        ++cut_bars;
        if (work.poll.spent(t_work_poll_1d::units_per_new_bar +
                            t_work_poll_1d::units_per_new_piece * piece_count))
            break;
    }

    const auto cut = static_cast<int32_t>(cut_bars);
    for (std::size_t k = 0; k < m; ++k) {
        const int32_t taken = pattern.counts[k] * cut;
        parts[k].first_index += taken;
        parts[k].count -= taken;
    }
    pattern.value -= cut;
    group.count -= cut;
    group.first_index += cut;
    return cut;
}

void TApplegate1D::run(t_solution_global_1d& solution, const t_part_1d_int_array& demand,
                       const t_stock_1d_int_array& stock, int32_t blade_width, int32_t level,
                       int32_t max_garbage_waste, int32_t min_reused_waste, t_heuristic_context_1d& context,
                       t_random_generator& random) {
    t_pattern_work_1d work;
    work.blade_width = blade_width;
    work.level = level;
    work.max_garbage_waste = max_garbage_waste;
    work.min_reused_waste = min_reused_waste;
    work.max_price_table_bytes = context.single_bar.max_table_bytes;
    work.length_unit = context.single_bar.length_unit;
    work.poll.progress = context.progress;
    work.poll.stop = &context.idle;
    work.build_groups(demand, stock);

    // The first pass after which nothing is left to cut may still be followed by another on the
    // narrowed groups; the second ends the run.
    int32_t passes_cut_out = 0;
    while (work.part_count() > 0 && work.stock_count() > 0) {
        // Each pass searches and cuts thousands of bars on a large job.
        if (work.poll.stopped() || work.poll.call()) break;
        work.clear_patterns();
        if (work.waste_limits_set() || !work.quick_patterns()) work.generate_columns();
        // Values cut short by a stop are no plan to cut.
        if (context.idle) break;

        std::vector<int32_t> pieces_before;
        for (const t_stock_1d_merged_entry& e : work.stock.entries)
            pieces_before.push_back(e.count);
        int32_t bars = 0;
        for (TActivity* pattern : work.pattern_array())
            if (pattern->value >= 1.0 && !context.idle)
                bars += cut_pattern_bars(work, *pattern, solution, demand, stock);
        if (context.idle) break;

        bool stop = bars == 0;
        if (!stop && !any_pattern_to_cut(work) && ++passes_cut_out >= 2) stop = true;
        if (stop) {
            context.progress();
            hand_over_residue(work, solution, demand, stock, context, random);
            break;
        }
        bool stock_ran_out = false;
        for (std::size_t s = 0; s < pieces_before.size(); ++s)
            if (pieces_before[s] > 0 && work.stock.entries[s].count == 0) stock_ran_out = true;
        reduce_groups(work, stock_ran_out);
    }
    work.clear_patterns();
}
