/*
 * Runs a second packing pass for mitred pieces. second_pass_pieces makes every piece square and
 * longer by its sharpest cut, and the heuristic portfolio packs these into a trial solution.
 * reevaluate_mitre_bars then lays each trial bar out again with the real pieces through the
 * single-bar evaluation, unplacing what no longer fits. The trial replaces the solution only when
 * that relayout finished and the trial compares better.
 */
#include "engine_1d/mitre_pass_1d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine_1d/chromosome_1d.h"
#include "engine_1d/heuristic_portfolio_1d.h"
#include "engine_1d/mitre_1d.h"
#include "engine_1d/optimizer_global_1d.h"
#include "engine_1d/solution_1d.h"
#include "engine_1d/work_poll_1d.h"
#include "foundation/numeric.h"

namespace {

// The kerf of the piece's sharpest cut along the bar, rounded up to a whole unit.
double sharpest_kerf(const t_part_1d_int& piece, int32_t blade_width, double tolerance) {
    // With no blade there is no kerf, and the cosine is never taken.
    if (blade_width == 0) return 0.0;
    const double m = sharpest_end_angle(piece, tolerance);
    // Example: sharpest 45 gives cos(45°) ≈ 0.707, so blade 4 costs 5.66, rounded up to 6. A
    // sharpest angle near 0 drives the cosine towards 0.
    double c = blade_width / std::cos(mitre_radians(90.0 - m));
    // A cut lying almost along the bar would take more than any bar.
    if (!(c < unfit_length)) return unfit_length;
    const double whole = std::trunc(c);
    // A value within tolerance of a whole number is not rounded up, so 5.0000001 stays 5.
    if (compare_eps(c, whole, tolerance) > 0) c = whole + 1.0;
    return std::trunc(c);
}

// The pieces of the bar that the layout did not keep become unplaced again; kept is the layout's
// choice, a subsequence of the bar's pieces in their order.
void release_dropped_pieces(t_solution_global_1d& solution, t_solution_single_bar_1d& bar,
                            const std::vector<piece_flags>& kept, const t_part_1d_int_array& demand) {
    // Because kept is an ordered subsequence, one forward index matches it in a single pass. Every
    // unmatched piece loses its stock, and its value leaves both the bar and the solution.
    std::size_t next = 0;
    for (const piece_flags& p : bar.pieces) {
        if (next < kept.size() && kept[next].index == p.index) {
            ++next;
            continue;
        }
        set_piece_stock(solution, p.index, -1);
        bar.value_total -= demand[p.index].value;
        solution.value_total -= demand[p.index].value;
    }
}

void number_stock_bars(t_solution_global_1d& solution) {
    // After bars are deleted, the bars left are numbered 0, 1, 2 in list order, and stocks without
    // a bar keep -1.
    std::fill(solution.stock_bar_index.begin(), solution.stock_bar_index.end(), -1);
    int32_t number = 0;
    for (t_node_single_link* node = solution.bars.head; node; node = node->next)
        set_stock_bar(solution, t_solution_global_1d::bar_of(node)->stock_index, number++);
}

}  // namespace

double sharpest_end_angle(const t_part_1d_int& piece, double tolerance) {
    double r = piece.angle1;
    // Ties within tolerance keep the earlier candidate. Example: angles 120 and 80 give 60, then
    // 60 against 80 and 100 keeps 60.
    if (compare_eps(r, 180.0 - r, tolerance) > 0) r = 180.0 - piece.angle1;
    if (compare_eps(r, piece.angle2, tolerance) > 0) r = piece.angle2;
    if (compare_eps(r, 180.0 - piece.angle2, tolerance) > 0) r = 180.0 - piece.angle2;
    return r;
}

t_part_1d_int_array second_pass_pieces(const t_part_1d_int_array& pieces, int32_t blade_width,
                                       double space_between_cuts, double tolerance, t_work_poll_1d* poll) {
    t_part_1d_int_array out;
    out.records.reserve(pieces.records.size());
    // Only the whole part of the space is added, so 3.7 counts as 3.
    const double space = std::trunc(space_between_cuts);
    for (const t_part_1d_int& piece : pieces.records) {
        // A cosine a piece.
        if (poll && poll->spent(8)) break;
        t_part_1d_int& p = out.records.emplace_back(piece);
        // Example: length 1000, kerf 6, space 3, blade 4 gives 1005.
        const double grown = p.length + sharpest_kerf(p, blade_width, tolerance) + space - blade_width;
        // A negative result becomes 0, and the cast happens only below unfit_length.
        p.length = grown < unfit_length ? static_cast<int32_t>(std::max(grown, 0.0)) : unfit_length;
        // Square ends let the heuristics treat the piece like any other.
        p.angle1 = 90.0;
        p.angle2 = 90.0;
    }
    return out;
}

bool reevaluate_mitre_bars(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                           const t_part_1d_int_array& demand) {
    if (solution.bar_count() == 0) return true;
    t_work_poll_1d& poll = context.work_poll();
    t_optimizer_single_bar_1d& single = context.single_bar;
    // The single-bar evaluation reads the allowed turns from its own fields.
    single.ox_rotation_allowed = context.ox_rotation_allowed;
    single.oy_rotation_allowed = context.oy_rotation_allowed;
    single.oz_rotation_allowed = context.oz_rotation_allowed;
    // These totals are zeroed because each kept bar adds its share again below.
    solution.bars_with_leftover = 0;
    solution.total_leftover = 0.0;
    solution.placed_length = 0;
    bool dropped_bar = false;
    std::vector<piece_flags> kept;
    t_chromosome_1d layout;
    // previous trails node so that delete_node can unlink from the singly linked list.
    t_node_single_link* previous = nullptr;
    for (t_node_single_link* node = solution.bars.head; node;) {
        t_solution_single_bar_1d& bar = *t_solution_global_1d::bar_of(node);
        const int32_t n = bar.piece_count();
        // A layout weighs each piece against the one before it.
        if (poll.spent(t_work_poll_1d::units_per_bar + 8 * int64_t{n})) return false;
        int32_t count = 0;
        kept.clear();
        // When the bar's pieces are not known, count stays 0 and the bar is dropped below.
        if (bar_pieces_known(demand, bar.pieces)) {
            configure_bar_layout(context, bar);
            layout.order.resize(static_cast<std::size_t>(n));
            for (int32_t k = 0; k < n; ++k)
                layout.order[static_cast<std::size_t>(k)] = bar.pieces[static_cast<std::size_t>(k)].index;
            // Under the one-axis rules, 0 lays the first piece unturned.
            layout.first_turned = 0;
            // evaluate cuts layout and kept back to the longest prefix whose leftover was
            // accepted.
            single.evaluate(n, demand, layout, count, kept);
            release_dropped_pieces(solution, bar, kept, demand);
            bar.pieces = kept;
            bar.placed_length = layout.placed_length;
        }
        // The bar's stock length, price and remaining value leave the totals, and the bar is
        // removed.
        if (count == 0) {
            // Nothing of it is cut after all: the stock stays whole.
            for (const piece_flags& p : bar.pieces)
                set_piece_stock(solution, p.index, -1);
            solution.stock_length_used -= bar.stock_length;
            solution.price_total -= bar.price;
            solution.value_total -= bar.value_total;
            // delete_node gives the next node, and previous stays where it was.
            node = solution.bars.delete_node(node, previous);
            dropped_bar = true;
            continue;
        }
        solution.placed_length += layout.placed_length;
        t_leftover_1d leftover;
        // kept.back() is safe here because count > 0.
        compute_bar_waste(layout, context.cut_not_matched_angles, bar.stock_length, bar.bar_angle1,
                          bar.bar_angle2, context.blade_width, kept.data(), count, &demand[kept.back().index],
                          leftover);
        bar.leftover = leftover.length;
        bar.leftover_angle1 = leftover.angle1;
        bar.leftover_angle2 = leftover.angle2;
        solution.total_leftover += leftover.length;
        // Leftovers of 1e-6 or less do not count as a bar with leftover.
        if (compare_eps(leftover.length, 0.0, 1e-6) > 0) ++solution.bars_with_leftover;
        previous = node;
        node = node->next;
    }
    // Numbering changes only when a bar was removed.
    if (dropped_bar) number_stock_bars(solution);
    return true;
}

void run_mitre_second_pass(t_optimizer_global_1d& optimizer, t_solution_global_1d& solution,
                           const t_part_1d_int_array& pieces, const t_stock_orderings_1d& orderings,
                           t_random_generator& random) {
    const t_part_1d_int_array square =
        second_pass_pieces(pieces, optimizer.blade_width, optimizer.space_between_cuts, optimizer.tolerance,
                           &optimizer.work_poll());
    // When idle is set, the second pass does nothing more and solution is left as it was.
    if (optimizer.idle) return;
    t_solution_global_1d trial;
    trial.reset_like(solution, &optimizer.work_poll());
    run_heuristic_portfolio(optimizer, trial, square, orderings.o1, orderings.o2, orderings.o3, orderings.o4,
                            random);
    // A layout cut short by a stop says nothing of what the bars hold: the first pass stays.
    // Compared on what is cut alone, whatever the optimisation type.
    if (reevaluate_mitre_bars(optimizer, trial, optimizer.demand) &&
        is_better_solution_1d(trial, solution, 0, optimizer.tolerance))
        solution.swap(trial);
    // After a swap trial holds the first-pass solution, so either way the unused one goes back to
    // the poll.
    give_back(trial, optimizer.work_poll());
}
