#include "engine_1d/bar_by_bar_1d.h"

#include <algorithm>

#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/solution_1d.h"
#include "foundation/numeric.h"

namespace {

// What the single-bar optimiser's callbacks of one heuristic work on.
struct t_bar_frame {
    t_heuristic_context_1d& context;
    t_solution_global_1d& solution;
    const t_part_1d_int_array& pieces;
    const t_stock_1d_int_array& ordering;
    // The pieces not cut yet. The single-bar optimiser takes its candidates from them and names
    // them by their position in pieces.
    t_piece_runs_1d runs;
    int32_t candidates = 0;   // pieces not cut yet that fit the configured bar
    int32_t bars_before = 0;  // bars of the solution before the current filling

    t_bar_frame(t_heuristic_context_1d& c, t_solution_global_1d& s, const t_part_1d_int_array& p,
                const t_stock_1d_int_array& o)
        : context(c), solution(s), pieces(p), ordering(o) {
        runs.build(pieces, [&](int32_t k) { return piece_unplaced(solution, pieces[k]); });
    }
};

using t_bar_function = void (*)(void* user, void* extra);

void stale_generation(void* user, void*) {
    auto& context = *static_cast<t_heuristic_context_1d*>(user);
    if (context.single_bar.get_improved())
        context.stale_counter = 0;
    else
        ++context.stale_counter;
    if (context.stale_counter >= context.stale_limit || context.idle) {
        context.single_bar.stop_search();
        context.stale_counter = 0;
    }
}

void stop_at_once(void* user, void*) {
    static_cast<t_heuristic_context_1d*>(user)->single_bar.stop_search();
}

// Appends repetition r of the filling just reported as a bar cut from record. The pieces come back
// as candidates and go into the bar by their own index.
void append_filled_bar(t_bar_frame& f, int32_t r, const t_stock_1d_int& record) {
    const t_optimizer_single_bar_1d& single = f.context.single_bar;
    auto* bar = new t_solution_single_bar_1d;
    bar->stock_index = record.own_index;
    bar->stock_length = single.stock.length;
    bar->bar_angle1 = single.stock.angle1;
    bar->bar_angle2 = single.stock.angle2;
    const int32_t count = single.get_number_of_pieces();
    bar->pieces.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t j = 0; j < count; ++j) {
        piece_flags p;
        single.get_piece(j, r, p);
        if (!f.pieces.valid_index(p.index)) continue;
        const t_part_1d_int& part = f.pieces[p.index];
        f.runs.cut(p.index);
        p.index = part.own_index;
        bar->pieces.push_back(p);
        bar->placed_length += part.length;
        set_piece_stock(f.solution, part.own_index, record.own_index);
    }
    bar->leftover = single.get_waste(bar->leftover_angle1, bar->leftover_angle2);
    // The bar's own record, which for a repeated bar need not be the one the filling was made on.
    bar->price = record.price;
    bar->value_total = single.get_value_total();
    const int32_t number = f.solution.bar_count();
    append_bar_with_totals(f.solution, bar);
    set_stock_bar(f.solution, record.own_index, number);
}

// Every repetition of the filling becomes a bar, each from the next record of the ordering. A
// filling of a few pieces may repeat thousands of times: the bars are counted as they are made,
// all of them also after a stop.
void record_repetitions(void*, void* extra) {
    auto& f = *static_cast<t_bar_frame*>(extra);
    const int32_t n =
        std::min(f.context.single_bar.get_number_of_repetitions(), f.ordering.count() - f.bars_before);
    t_work_poll_1d& poll = f.context.work_poll();
    const int64_t units = t_work_poll_1d::units_per_new_bar +
                          t_work_poll_1d::units_per_new_piece * f.context.single_bar.get_number_of_pieces();
    for (int32_t r = 0; r < n; ++r) {
        append_filled_bar(f, r, f.ordering[f.bars_before + r]);
        poll.spent(units);
    }
}

// The filling becomes one bar of the record it was made on, when it holds something.
void record_one_bar(void*, void* extra) {
    auto& f = *static_cast<t_bar_frame*>(extra);
    if (f.context.single_bar.get_number_of_pieces() < 1) return;
    append_filled_bar(f, 0, f.context.single_bar.stock);
}

// A trial cuts nothing; its figures are kept for the choice of record.
void record_trial(void* user, void*) {
    auto& context = *static_cast<t_heuristic_context_1d*>(user);
    t_optimizer_single_bar_1d& single = context.single_bar;
    context.last_trial_piece_count = single.get_number_of_pieces();
    double angle1 = 0.0;
    double angle2 = 0.0;
    context.last_trial_leftover = single.get_waste(angle1, angle2);
    context.last_trial_price = single.price;
    context.last_trial_value_total = single.get_value_total();
}

// Sets the single-bar optimiser up for a bar of record and counts the unplaced pieces that fit.
void configure(t_bar_frame& f, const t_stock_1d_int& record, uint8_t repetitions, int32_t level,
               t_bar_function generation, t_bar_function bar_filled) {
    t_heuristic_context_1d& c = f.context;
    t_optimizer_single_bar_1d& single = c.single_bar;
    single.stock = record;
    single.cut_not_matched_angles = c.cut_not_matched_angles;
    single.level = level;
    single.ox_rotation_allowed = c.ox_rotation_allowed;
    single.oy_rotation_allowed = c.oy_rotation_allowed;
    single.oz_rotation_allowed = c.oz_rotation_allowed;
    single.width = c.width;
    single.space_between_cuts = c.space_between_cuts;
    single.blade_width = c.blade_width;
    single.max_pieces_per_bar = c.max_pieces_per_bar;
    single.price = record.price;
    single.max_garbage_waste = c.max_garbage_waste;
    single.min_reused_waste = c.min_reused_waste;
    single.set_callbacks(&c, generation, bar_filled, &f);
    single.poll = &c.work_poll();
    single.group_repetitions = repetitions;
    c.stale_counter = 0;
    f.candidates = f.runs.count_fitting(record.length);
}

// Fills the current configuration as one bar of its record; true when a bar was added.
bool fill_one_bar(t_bar_frame& f, t_random_generator& random) {
    if (f.candidates == 0) return false;
    const int32_t before = f.solution.bar_count();
    f.bars_before = before;
    f.context.single_bar.fill_bar(f.runs, random);
    return f.solution.bar_count() > before;
}

void fill_identical(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                    const t_stock_1d_int_array& ordering, const t_part_1d_int_array& pieces,
                    t_random_generator& random, bool quick) {
    t_bar_frame f(context, solution, pieces, ordering);
    while (solution.bar_count() < ordering.count()) {
        if (context.progress_or_stop()) break;
        configure(f, ordering[0], 1, quick ? 1 : context.level, quick ? stop_at_once : stale_generation,
                  record_repetitions);
        if (f.runs.left() == 0 || f.candidates == 0) break;
        if (!fill_one_bar(f, random)) break;
        const auto* last = static_cast<const t_solution_single_bar_1d*>(solution.bars.last());
        if (last->piece_count() == f.candidates) break;
    }
    sum_stock_length_used(solution);
}

enum class t_pick_rule { least_leftover, most_used };

void pick_stock(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering, int32_t budget,
                t_random_generator& random, t_pick_rule rule) {
    t_bar_frame f(context, solution, pieces, ordering);
    const double tolerance = context.tolerance;
    context.single_bar.set_budget(budget);
    t_trial_records_1d trials(ordering);
    while (solution.bar_count() < ordering.count()) {
        if (context.idle) break;
        int32_t best = -1;
        double best_leftover = 2147483647.0;
        double best_used = 0.0;
        for (int32_t k : trials.round()) {
            // A round tries every length left on all unplaced pieces: on a large job that is long
            // enough for a stop to have to wait for it.
            if (context.progress_or_stop()) break;
            configure(f, ordering[k], 0, context.level, stale_generation, record_trial);
            if (f.runs.left() == 0) break;
            // A record that no piece fits cuts nothing, so it cannot be chosen.
            if (f.candidates == 0) continue;
            context.single_bar.fill_bar(f.runs, random);
            if (context.last_trial_piece_count < 1) continue;
            const double leftover = context.last_trial_leftover;
            if (rule == t_pick_rule::least_leftover) {
                if (leftover + tolerance < best_leftover) {
                    best = k;
                    best_leftover = leftover;
                }
                continue;
            }
            const double length_used = ordering[k].length - leftover;
            if (length_used - tolerance > best_used) {
                best = k;
                best_used = length_used;
                best_leftover = leftover;
            } else if (equal_eps(length_used, best_used, tolerance) && leftover + tolerance < best_leftover) {
                best = k;
                best_leftover = leftover;
            }
        }
        if (best < 0 || context.idle) break;
        configure(f, ordering[best], 0, context.level, stale_generation, record_one_bar);
        trials.use(best);
        fill_one_bar(f, random);
    }
    sum_stock_length_used(solution);
}

}  // namespace

void fill_identical_stock(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                          const t_stock_1d_int_array& ordering, const t_part_1d_int_array& pieces,
                          t_random_generator& random) {
    fill_identical(context, solution, ordering, pieces, random, false);
}

void fill_identical_stock_quick(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                                const t_stock_1d_int_array& ordering, const t_part_1d_int_array& pieces,
                                t_random_generator& random) {
    fill_identical(context, solution, ordering, pieces, random, true);
}

void pick_stock_least_leftover(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                               const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                               int32_t budget, t_random_generator& random) {
    pick_stock(context, solution, pieces, ordering, budget, random, t_pick_rule::least_leftover);
}

void pick_stock_most_used(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                          const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                          int32_t budget, t_random_generator& random) {
    pick_stock(context, solution, pieces, ordering, budget, random, t_pick_rule::most_used);
}

void fill_stock_in_order(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                         const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                         t_random_generator& random) {
    t_bar_frame f(context, solution, pieces, ordering);
    for (int32_t k = 0; k < ordering.count(); ++k) {
        if (context.progress_or_stop()) break;
        configure(f, ordering[k], 0, context.level, stale_generation, record_one_bar);
        if (f.runs.left() == 0) break;
        fill_one_bar(f, random);
    }
    sum_stock_length_used(solution);
}

t_trial_records_1d::t_trial_records_1d(const t_stock_1d_int_array& ordering) {
    const int32_t n = ordering.count();
    run_of_.resize(static_cast<std::size_t>(n));
    used_.assign(static_cast<std::size_t>(n), 0);
    for (int32_t k = 0; k < n; ++k) {
        if (k == 0 || ordering[k].length != ordering[k - 1].length) {
            const auto count = static_cast<int32_t>(runs_.size());
            if (count > 0) runs_.back().following = count;
            runs_.push_back({k, k, ordering[k].length, count - 1, -1});
        }
        runs_.back().end = k + 1;
        run_of_[static_cast<std::size_t>(k)] = static_cast<int32_t>(runs_.size()) - 1;
    }
    if (!runs_.empty()) first_run_ = 0;
}

const std::vector<int32_t>& t_trial_records_1d::round() {
    tried_.clear();
    // Runs next to each other differ in length, but one used up may leave two of one length
    // neighbours: the later then repeats the earlier's trial.
    int32_t last_length = 0;
    for (int32_t r = first_run_; r >= 0; r = runs_[static_cast<std::size_t>(r)].following) {
        const t_run& run = runs_[static_cast<std::size_t>(r)];
        if (!tried_.empty() && run.length == last_length) continue;
        tried_.push_back(run.next);
        last_length = run.length;
    }
    return tried_;
}

void t_trial_records_1d::use(int32_t k) {
    if (k < 0 || static_cast<std::size_t>(k) >= used_.size() || used_[static_cast<std::size_t>(k)]) return;
    used_[static_cast<std::size_t>(k)] = 1;
    t_run& run = runs_[static_cast<std::size_t>(run_of_[static_cast<std::size_t>(k)])];
    while (run.next < run.end && used_[static_cast<std::size_t>(run.next)])
        ++run.next;
    if (run.next < run.end) return;
    // Used up: out of the chain of runs that still have a record.
    if (run.previous >= 0)
        runs_[static_cast<std::size_t>(run.previous)].following = run.following;
    else
        first_run_ = run.following;
    if (run.following >= 0) runs_[static_cast<std::size_t>(run.following)].previous = run.previous;
}
