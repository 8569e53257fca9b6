#include "engine_1d/mitre_pass_1d.h"

#include <gtest/gtest.h>

#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/solution_1d.h"
#include "heuristic_jobs.h"
#include "mitre_pieces.h"

namespace {

using list = std::vector<int32_t>;

TEST(mitre_pass_pieces, sharpest_cut_sets_the_growth) {
    EXPECT_EQ(sharpest_end_angle(piece(100, 120.0, 70.0), 1e-5), 60.0);
    EXPECT_EQ(sharpest_end_angle(piece(100, 30.0, 90.0), 1e-5), 30.0);

    t_part_1d_int_array pieces;
    pieces.records = {piece(500, 45.0, 90.0), piece(400, 90.0, 90.0), piece(300, 0.0, 90.0)};
    pieces[0].own_index = 7;
    // 3 / cos 45 is 4.24, rounded up to 5: two more than the blade the heuristics count anyway.
    const t_part_1d_int_array kerfed = second_pass_pieces(pieces, 3, 0.0, 1e-5);
    EXPECT_EQ(kerfed[0].length, 502);
    EXPECT_EQ(kerfed[0].angle1, 90.0);
    EXPECT_EQ(kerfed[0].own_index, 7);
    EXPECT_EQ(kerfed[1].length, 400);
    // A cut along the bar would be longer than any bar can be.
    EXPECT_EQ(kerfed[2].length, unfit_length);

    // Without a blade only the whole part of the space counts, square pieces included.
    const t_part_1d_int_array spaced = second_pass_pieces(pieces, 0, 2.7, 1e-5);
    EXPECT_EQ(spaced[0].length, 502);
    EXPECT_EQ(spaced[1].length, 402);
}

class mitre_reevaluation : public ::testing::Test {
public:
    t_heuristic_context_1d context;
    t_solution_global_1d solution;
    t_part_1d_int_array demand;

    void SetUp() override {
        context.ox_rotation_allowed = 0;
        context.oy_rotation_allowed = 0;
        context.oz_rotation_allowed = 0;
    }

    // A bar of stock record stock holding the given demand pieces, counted into the solution as a
    // heuristic would count it.
    void add_bar(int32_t stock, int32_t stock_length, const list& pieces) {
        auto* bar = new t_solution_single_bar_1d;
        bar->stock_index = stock;
        bar->stock_length = stock_length;
        bar->price = 2.0;
        for (int32_t p : pieces) {
            bar->pieces.push_back({0, 0, 0, p});
            bar->placed_length += demand[p].length;
            bar->value_total += demand[p].value;
            set_piece_stock(solution, p, stock);
        }
        set_stock_bar(solution, stock, solution.bar_count());
        append_bar_with_totals(solution, bar);
        solution.stock_length_used += stock_length;
    }
};

TEST_F(mitre_reevaluation, piece_the_real_layout_cannot_hold_leaves_the_bar) {
    // Trapezoids whose cuts never match: each later piece needs the space between cuts as well.
    demand.records = {piece(300, 45.0, 45.0, 1.0), piece(300, 45.0, 45.0, 2.0), piece(300, 45.0, 45.0, 4.0)};
    for (int32_t i = 0; i < 3; ++i)
        demand[i].own_index = i;
    context.space_between_cuts = 60.0;
    reset_for(solution, 3, 1);
    add_bar(0, 1000, {0, 1, 2});

    reevaluate_mitre_bars(context, solution, demand);
    ASSERT_EQ(solution.bar_count(), 1);
    const t_solution_single_bar_1d& bar = *solution.bar_at(0);
    EXPECT_EQ(bar_pieces(solution, 0), (list{0, 1}));  // 300 + 360 + 360 passes 1000
    EXPECT_EQ(solution.piece_stock_index, (list{0, 0, -1}));
    EXPECT_EQ(bar.placed_length, 600);
    EXPECT_EQ(solution.placed_length, 600);
    EXPECT_EQ(bar.value_total, 3.0);
    EXPECT_EQ(solution.value_total, 3.0);
    EXPECT_DOUBLE_EQ(bar.leftover, 340.0);
    EXPECT_DOUBLE_EQ(solution.total_leftover, 340.0);
    EXPECT_EQ(solution.bars_with_leftover, 1);
    EXPECT_EQ(solution.stock_length_used, 1000);
}

TEST_F(mitre_reevaluation, bar_left_with_nothing_is_dropped) {
    demand.records = {piece(300, 45.0, 45.0), piece(1000, 90.0, 90.0)};
    demand[0].own_index = 0;
    demand[1].own_index = 1;
    // 700 left after the trapezoid lies in the band the run avoids.
    context.min_reused_waste = 800;
    reset_for(solution, 2, 2);
    add_bar(0, 1000, {0});
    add_bar(1, 1000, {1});

    reevaluate_mitre_bars(context, solution, demand);
    ASSERT_EQ(solution.bar_count(), 1);
    EXPECT_EQ(bar_stocks(solution), (list{1}));
    EXPECT_EQ(solution.stock_bar_index, (list{-1, 0}));
    EXPECT_EQ(solution.piece_stock_index, (list{-1, 1}));
    EXPECT_EQ(solution.stock_length_used, 1000);
    EXPECT_EQ(solution.price_total, 2.0);
    EXPECT_EQ(solution.placed_length, 1000);
    EXPECT_EQ(solution.bars_with_leftover, 0);
}

}  // namespace
