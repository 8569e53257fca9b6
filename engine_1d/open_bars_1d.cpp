#include "engine_1d/open_bars_1d.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/solution_1d.h"

namespace {

using t_open_bars = std::vector<std::unique_ptr<t_solution_single_bar_1d>>;

enum class t_fit_rule { first, best };

// One empty bar per record, its whole length left over, counted into the solution's totals.
void open_bars(t_solution_global_1d& solution, const t_stock_1d_int_array& ordering, t_open_bars& bars) {
    for (const t_stock_1d_int& record : ordering.records) {
        auto bar = std::make_unique<t_solution_single_bar_1d>();
        bar->stock_index = record.own_index;
        bar->stock_length = record.length;
        bar->bar_angle1 = record.angle1;
        bar->bar_angle2 = record.angle2;
        bar->leftover = record.length;
        bar->price = record.price;
        solution.total_leftover += bar->leftover;
        solution.price_total += bar->price;
        if (bar->leftover > 0.0) ++solution.bars_with_leftover;
        bars.push_back(std::move(bar));
    }
}

bool has_room(const t_solution_single_bar_1d& bar, const t_part_1d_int& piece, int32_t max_pieces_per_bar) {
    return bar.leftover >= piece.length &&
           (max_pieces_per_bar == 0 || bar.piece_count() < max_pieces_per_bar);
}

// The bar that takes the piece, or -1. highest is the last bar that has received a piece (-1 none).
int32_t choose_bar(const t_open_bars& bars, const t_part_1d_int& piece, int32_t max_pieces_per_bar,
                   t_fit_rule rule, int32_t highest) {
    const auto count = static_cast<int32_t>(bars.size());
    if (rule == t_fit_rule::first || highest < 0) {
        for (int32_t b = 0; b < count; ++b)
            if (has_room(*bars[static_cast<std::size_t>(b)], piece, max_pieces_per_bar)) return b;
        return -1;
    }
    // Best fit looks no further than one bar past the last one in use.
    const int32_t last = std::min(highest + 1, count - 1);
    int32_t chosen = -1;
    double least = 0.0;
    for (int32_t b = 0; b <= last; ++b) {
        const t_solution_single_bar_1d& bar = *bars[static_cast<std::size_t>(b)];
        if (!has_room(bar, piece, max_pieces_per_bar)) continue;
        const double residual = bar.leftover - piece.length;
        if (chosen < 0 || residual < least) {
            chosen = b;
            least = residual;
        }
    }
    return chosen;
}

void put_piece(t_solution_global_1d& solution, t_solution_single_bar_1d& bar, const t_part_1d_int& piece,
               int32_t blade_width) {
    const double before = bar.leftover;
    const double with_kerf = static_cast<double>(piece.length) + blade_width;
    if (with_kerf <= bar.leftover) {
        bar.leftover -= with_kerf;
        solution.total_leftover -= with_kerf;
    } else {
        // Only the piece itself fits: it ends the bar.
        solution.total_leftover -= bar.leftover;
        bar.leftover = 0.0;
    }
    bar.value_total += piece.value;
    solution.value_total += piece.value;
    bar.placed_length += piece.length;
    if (before > 0.0 && bar.leftover == 0.0) --solution.bars_with_leftover;
    set_piece_stock(solution, piece.own_index, bar.stock_index);
    bar.pieces.push_back({0, 0, 0, piece.own_index});
}

// The bars that received pieces go to the solution in their order; the others leave the totals.
void close_bars(t_solution_global_1d& solution, t_open_bars& bars) {
    std::fill(solution.stock_bar_index.begin(), solution.stock_bar_index.end(), -1);
    solution.placed_length = 0;
    solution.stock_length_used = 0;
    for (std::unique_ptr<t_solution_single_bar_1d>& bar : bars) {
        if (bar->pieces.empty()) {
            solution.total_leftover -= bar->leftover;
            solution.price_total -= bar->price;
            if (bar->leftover > 0.0) --solution.bars_with_leftover;
            continue;
        }
        set_stock_bar(solution, bar->stock_index, solution.bar_count());
        solution.placed_length += bar->placed_length;
        solution.stock_length_used += bar->stock_length;
        solution.append_bar(bar.release());
    }
    bars.clear();
}

void pack_open_bars(t_solution_global_1d& solution, const t_part_1d_int_array& pieces,
                    const t_stock_1d_int_array& ordering, int32_t max_pieces_per_bar, int32_t blade_width,
                    t_fit_rule rule) {
    t_open_bars bars;
    open_bars(solution, ordering, bars);
    int32_t highest = -1;
    for (const t_part_1d_int& piece : pieces.records) {
        if (!piece_unplaced(solution, piece)) continue;
        const int32_t b = choose_bar(bars, piece, max_pieces_per_bar, rule, highest);
        if (b < 0) continue;
        put_piece(solution, *bars[static_cast<std::size_t>(b)], piece, blade_width);
        highest = std::max(highest, b);
    }
    close_bars(solution, bars);
}

}  // namespace

void first_fit_open_bars(t_solution_global_1d& solution, const t_part_1d_int_array& pieces,
                         const t_stock_1d_int_array& ordering, int32_t max_pieces_per_bar,
                         int32_t blade_width) {
    pack_open_bars(solution, pieces, ordering, max_pieces_per_bar, blade_width, t_fit_rule::first);
}

void best_fit_open_bars(const t_heuristic_context_1d& context, t_solution_global_1d& solution,
                        const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering) {
    pack_open_bars(solution, pieces, ordering, context.max_pieces_per_bar, context.blade_width,
                   t_fit_rule::best);
}
