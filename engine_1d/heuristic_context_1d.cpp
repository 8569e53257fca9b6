/*
 * Bookkeeping helpers shared by the construction heuristics. They write into a solution's
 * piece-to-stock and stock-to-bar index arrays without going out of range, append a cut bar while
 * adding to the solution's totals, and recount the stock length used. They also copy a bar's stock
 * and the run's cutting parameters into the context's single-bar optimiser before that bar is laid
 * out again.
 */
#include "engine_1d/heuristic_context_1d.h"

#include "engine_1d/solution_1d.h"

namespace {

// An index has a slot only from 0 to size - 1, so -1 or a past-the-end index has none.
bool has_slot(const std::vector<int32_t>& index, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < index.size();
}

}  // namespace

// Gives false for a piece with no slot as well as for one already given a stock record, so an
// out-of-range own index is never read.
bool piece_unplaced(const t_solution_global_1d& solution, const t_part_1d_int& piece) {
    return has_slot(solution.piece_stock_index, piece.own_index) &&
           solution.piece_stock_index[static_cast<std::size_t>(piece.own_index)] == -1;
}

// An index with no slot is ignored, so the write never lands outside the array.
void set_piece_stock(t_solution_global_1d& solution, int32_t demand_index, int32_t stock_index) {
    if (has_slot(solution.piece_stock_index, demand_index))
        solution.piece_stock_index[static_cast<std::size_t>(demand_index)] = stock_index;
}

void set_stock_bar(t_solution_global_1d& solution, int32_t stock_index, int32_t bar) {
    if (has_slot(solution.stock_bar_index, stock_index))
        solution.stock_bar_index[static_cast<std::size_t>(stock_index)] = bar;
}

// stock_length_used is not touched here, so sum_stock_length_used has to run after the last bar is
// appended.
void append_bar_with_totals(t_solution_global_1d& solution, t_solution_single_bar_1d* bar) {
    solution.placed_length += bar->placed_length;
    solution.total_leftover += bar->leftover;
    solution.price_total += bar->price;
    solution.value_total += bar->value_total;
    // A bar whose leftover is exactly 0 is not counted among the bars with leftover.
    if (bar->leftover > 0.0) ++solution.bars_with_leftover;
    solution.append_bar(bar);
}

// Rebuilt from scratch over the whole bar list, so any earlier value is replaced; an empty list
// gives 0.
void sum_stock_length_used(t_solution_global_1d& solution) {
    int64_t used = 0;
    for (t_node_single_link* node = solution.bars.head; node; node = node->next)
        used += t_solution_global_1d::bar_of(node)->stock_length;
    solution.stock_length_used = used;
}

void configure_bar_layout(t_heuristic_context_1d& context, const t_solution_single_bar_1d& bar) {
    t_optimizer_single_bar_1d& single = context.single_bar;
    single.stock.length = bar.stock_length;
    single.stock.angle1 = bar.bar_angle1;
    single.stock.angle2 = bar.bar_angle2;
    single.cut_not_matched_angles = context.cut_not_matched_angles;
    single.max_pieces_per_bar = context.max_pieces_per_bar;
    single.space_between_cuts = context.space_between_cuts;
    single.blade_width = context.blade_width;
    single.width = context.width;
    single.precision = context.tolerance;
    single.max_garbage_waste = context.max_garbage_waste;
    single.min_reused_waste = context.min_reused_waste;
}

// An empty pieces list gives true, because the loop finds nothing to reject.
bool bar_pieces_known(const t_part_1d_int_array& demand, const std::vector<piece_flags>& pieces) {
    for (const piece_flags& p : pieces)
        if (!demand.valid_index(p.index)) return false;
    return true;
}
