/*
 * Reorders the pieces within the bars of a finished solution. A compile-time table holds every
 * order of up to five pieces. reorder_short_patterns walks the bars and skips those whose cuts
 * already line up. For each other bar, best_short_order lays out every table row through the
 * context's single-bar optimiser and keeps the order that ends earliest. The bar's leftover and
 * the solution's leftover totals then change by the difference. sort_square_bar_pieces sorts bars
 * whose pieces are all square, longest first; both functions report each bar to a work poll, but
 * only the reorder stops when the poll is spent.
 */
#include "engine_1d/pattern_order_1d.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "engine_1d/chromosome_1d.h"
#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/mitre_1d.h"
#include "engine_1d/solution_1d.h"
#include "foundation/numeric.h"

namespace {

struct t_order_table {
    uint8_t rows[120][5];
};

constexpr t_order_table make_order_table() {
    t_order_table table{};
    t_order_table previous{};
    for (uint8_t k = 0; k < 5; ++k)
        table.rows[0][k] = k;
    int32_t count = 1;
    for (int32_t n = 2; n <= 5; ++n) {
        // Rows are overwritten while the table for n - 1 is still read: for n = 3, rows 2 and 3
        // are built from rows 0 and 1, which the first pass already replaced. The copy keeps the
        // old rows.
        previous = table;
        int32_t row = 0;
        // Value n - 1 goes in at every place of every row of the table for n - 1, last place first.
        for (int32_t place = n - 1; place >= 0; --place) {
            for (int32_t r = 0; r < count; ++r) {
                int32_t from = 0;
                for (int32_t k = 0; k < n; ++k)
                    table.rows[row][k] = k == place ? static_cast<uint8_t>(n - 1) : previous.rows[r][from++];
                // The unused positions hold their own index, so every row is a full order of five.
                for (int32_t k = n; k < 5; ++k)
                    table.rows[row][k] = static_cast<uint8_t>(k);
                ++row;
            }
        }
        // count becomes n!, which is 6 after n = 3 and 120 after n = 5.
        count *= n;
    }
    return table;
}

constexpr t_order_table order_table = make_order_table();
constexpr int32_t order_counts[6] = {1, 1, 2, 6, 24, 120};

// Lays out every order of the bar's pieces; true, with the pieces and the layout of the order that
// ends earliest, when one places them all and ends before the bar does.
bool best_short_order(t_heuristic_context_1d& context, const t_part_1d_int_array& demand,
                      const t_solution_single_bar_1d& bar, std::vector<piece_flags>& kept,
                      t_chromosome_1d& kept_layout) {
    const int32_t n = bar.piece_count();
    const double tolerance = context.tolerance;
    // Starting at the bar's length means a kept order must end before the bar does.
    double best = bar.stock_length;
    bool improved = false;
    t_chromosome_1d layout;
    layout.order.resize(static_cast<std::size_t>(n));
    std::vector<piece_flags> laid;
    int32_t count = 0;
    // n must be 0 to 5, or order_counts is read out of range; the caller passes only 2 to 5.
    for (int32_t row = 0; row < order_counts[n]; ++row) {
        for (int32_t k = 0; k < n; ++k)
            layout.order[static_cast<std::size_t>(k)] = bar.pieces[order_table.rows[row][k]].index;
        layout.first_turned = 0;
        context.single_bar.evaluate(n, demand, layout, count, laid);
        // An order that ends within tolerance of the best so far does not replace it, so the
        // earlier row wins a tie.
        if (count != n || compare_eps(layout.end_position, best, tolerance) >= 0) continue;
        best = layout.end_position;
        // The pieces as laid, with the turns the evaluation gave them, replace the bar's pieces if
        // this order is kept.
        kept = laid;
        kept_layout = layout;
        improved = true;
    }
    return improved;
}

}  // namespace

const uint8_t* short_pattern_order(int32_t row) {
    return row >= 0 && row < 120 ? order_table.rows[row] : nullptr;
}

int32_t short_pattern_order_count(int32_t n) {
    return n >= 0 && n <= 5 ? order_counts[n] : 0;
}

bool bar_angles_match(const t_part_1d_int_array& demand, const piece_flags* pieces, int32_t count,
                      double tolerance) {
    if (count <= 0) return true;
    double left = 0.0;
    double right = 0.0;
    for (int32_t k = 0; k < count; ++k) {
        const piece_flags& p = pieces[k];
        const t_part_1d_int& part = demand[p.index];
        const double previous_right = right;
        turned_angles(part.angle1, part.angle2, p.flip_ox, p.flip_oy, p.flip_oz, left, right);
        // The first piece must start at 90 within tolerance, and each later piece must start at
        // the angle the previous one ended at. For example, right angles 45 then left 45 pass,
        // while 45 then 90 fail.
        if (k == 0 ? !equal_eps(left, 90.0, tolerance) : !equal_eps(previous_right, left, tolerance))
            return false;
    }
    return true;
}

bool reorder_short_patterns(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                            const t_part_1d_int_array& demand) {
    t_optimizer_single_bar_1d& single = context.single_bar;
    single.ox_rotation_allowed = context.ox_rotation_allowed;
    single.oy_rotation_allowed = context.oy_rotation_allowed;
    single.oz_rotation_allowed = context.oz_rotation_allowed;
    t_work_poll_1d& poll = context.work_poll();
    bool any = false;
    for (t_node_single_link* node = solution.bars.head; node; node = node->next) {
        t_solution_single_bar_1d& bar = *t_solution_global_1d::bar_of(node);
        const int32_t n = bar.piece_count();
        // Up to 120 layouts of up to five pieces each.
        if (poll.spent(t_work_poll_1d::units_per_bar + (n >= 2 && n <= 5 ? 8 * 120 * n : n))) break;
        if (n < 2 || n > 5 || !bar_pieces_known(demand, bar.pieces)) continue;
        // A bar whose cuts already line up keeps its order and is not laid out again.
        if (bar_angles_match(demand, bar.pieces.data(), n, context.tolerance)) continue;
        configure_bar_layout(context, bar);
        std::vector<piece_flags> kept;
        t_chromosome_1d layout;
        if (!best_short_order(context, demand, bar, kept, layout)) continue;
        bar.pieces = std::move(kept);
        // Same pieces, so placed length, value and price stay; the leftover follows the new order.
        t_leftover_1d leftover;
        compute_bar_waste(layout, context.cut_not_matched_angles, bar.stock_length, bar.bar_angle1,
                          bar.bar_angle2, context.blade_width, bar.pieces.data(), n,
                          &demand[bar.pieces.back().index], leftover);
        // The totals change by the difference, so other bars need no recount. A bar going from no
        // leftover to 12.5 adds 12.5 and one bar with leftover.
        solution.total_leftover += leftover.length - bar.leftover;
        solution.bars_with_leftover += (leftover.length > 0.0 ? 1 : 0) - (bar.leftover > 0.0 ? 1 : 0);
        bar.leftover = leftover.length;
        bar.leftover_angle1 = leftover.angle1;
        bar.leftover_angle2 = leftover.angle2;
        any = true;
    }
    return any;
}

void sort_square_bar_pieces(t_solution_global_1d& solution, const t_part_1d_int_array& demand,
                            t_work_poll_1d* poll) {
    for (t_node_single_link* node = solution.bars.head; node; node = node->next) {
        std::vector<piece_flags>& pieces = t_solution_global_1d::bar_of(node)->pieces;
        // A sort of n pieces reads each about log n times.
        const std::size_t n = pieces.size();
        // The result is ignored, so every bar is still sorted after a stop. For 1000 pieces,
        // bit_width is 10, giving 10000 units.
        if (poll) poll->spent(t_work_poll_1d::units_per_bar + static_cast<int64_t>(n * std::bit_width(n)));
        if (pieces.size() < 2 || !bar_pieces_known(demand, pieces)) continue;
        bool square = true;
        for (const piece_flags& p : pieces) {
            const t_part_1d_int& part = demand[p.index];
            // The angles are compared exactly, with no tolerance.
            if (part.angle1 != 90.0 || part.angle2 != 90.0) square = false;
        }
        if (!square) continue;
        auto before = [&demand](const piece_flags& a, const piece_flags& b) {
            const t_part_1d_int& x = demand[a.index];
            const t_part_1d_int& y = demand[b.index];
            // Longer pieces come first; at equal length, the smaller id comes first.
            return x.length != y.length ? x.length > y.length : x.id < y.id;
        };
        // Equal keys keep their order: a stable sort gives the one order that does, as adjacent
        // exchanges did, without their square time on a bar of thousands of short pieces.
        std::stable_sort(pieces.begin(), pieces.end(), before);
    }
}
