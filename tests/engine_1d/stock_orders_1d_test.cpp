#include "engine_1d/stock_orders_1d.h"

#include <gtest/gtest.h>

#include "engine_1d/heuristic_context_1d.h"
#include "heuristic_jobs.h"

namespace {

using list = std::vector<int32_t>;

class stock_orders : public ::testing::Test {
public:
    t_heuristic_context_1d context;
    t_solution_global_1d solution;

    void search(const t_part_1d_int_array& pieces, const t_stock_1d_int_array& stock) {
        reset_for(solution, pieces.count(), stock.count());
        enumerate_stock_orders(context, solution, pieces, stock);
    }
};

TEST_F(stock_orders, most_value_finds_the_order_that_cuts_everything) {
    // Cut short bar first, the 500 takes the 600 bar and the 600 piece is left over; cut the long
    // bar first, it takes the two pieces of value 10 and the short bar the last piece.
    context.type = 2;
    search(job_pieces({500, 450, 600}, {10.0, 10.0, 1.0}), job_stock({600, 1000}));
    EXPECT_EQ(bar_stocks(solution), (list{1, 0}));
    EXPECT_EQ(bar_pieces(solution, 0), (list{0, 1}));
    EXPECT_EQ(bar_pieces(solution, 1), (list{2}));
    EXPECT_EQ(solution.placed_length, 1550);
    EXPECT_EQ(solution.value_total, 21.0);
    EXPECT_EQ(solution.stock_length_used, 1600);
    EXPECT_EQ(solution.total_leftover, 50.0);
    EXPECT_EQ(solution.stock_bar_index, (list{1, 0}));
    EXPECT_EQ(solution.piece_stock_index, (list{1, 1, 0}));
}

TEST_F(stock_orders, bar_choice_follows_the_type) {
    // Type 0 fills the bar fullest; with no values to tell subsets apart, type 2 keeps the first.
    const auto pieces = job_pieces({300, 200, 100, 500});
    const auto stock = job_stock({1000});
    context.type = 0;
    search(pieces, stock);
    EXPECT_EQ(bar_pieces(solution, 0), (list{0, 1, 3}));
    EXPECT_EQ(solution.total_leftover, 0.0);
    context.type = 2;
    search(pieces, stock);
    EXPECT_EQ(bar_pieces(solution, 0), (list{0}));
}

TEST_F(stock_orders, piece_that_fits_only_without_its_kerf_ends_the_bar) {
    context.blade_width = 5;
    search(job_pieces({600, 395}), job_stock({1000}));
    EXPECT_EQ(bar_pieces(solution, 0), (list{0, 1}));
    EXPECT_EQ(solution.total_leftover, 0.0);
    EXPECT_EQ(solution.bars_with_leftover, 0);
}

TEST_F(stock_orders, records_of_one_length_are_not_permuted) {
    // One piece: every order cuts one bar and counts one node, so the count is the number of orders.
    search(job_pieces({400}), job_stock({500, 500, 700}));
    EXPECT_EQ(context.node_counter, 3);
    EXPECT_EQ(bar_stocks(solution), (list{0}));
}

TEST_F(stock_orders, order_that_runs_out_of_budget_is_dropped) {
    std::vector<int32_t> lengths(20, 10);
    search(job_pieces(lengths), job_stock({1000, 1001}));
    EXPECT_EQ(context.node_counter, 1000);
    EXPECT_EQ(solution.bar_count(), 0);
}

TEST_F(stock_orders, no_record_that_takes_a_piece_ends_at_once) {
    std::vector<int32_t> lengths;
    for (int32_t i = 1; i <= 14; ++i)
        lengths.push_back(100 * i);
    search(job_pieces({5000}), job_stock(lengths));
    EXPECT_EQ(context.node_counter, 0);
    EXPECT_EQ(solution.bar_count(), 0);
}

}  // namespace
