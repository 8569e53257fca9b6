#include "engine_1d/optimizer_global_1d.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_1d/heuristic_portfolio_1d.h"
#include "heuristic_jobs.h"

namespace {

using list = std::vector<int32_t>;

list lengths_of(const t_stock_1d_int_array& stock) {
    list out;
    for (const t_stock_1d_int& r : stock.records)
        out.push_back(r.length);
    return out;
}

list lengths_of(const t_part_1d_int_array& pieces) {
    list out;
    for (const t_part_1d_int& p : pieces.records)
        out.push_back(p.length);
    return out;
}

TEST(run_preparation, unusable_stock_and_pieces_are_dropped) {
    t_stock_1d_int_array stock = job_stock({300, 900, 1200, 500});
    t_part_1d_int_array pieces = job_pieces({350, 400, 1000, 1500});  // by length, as the run sorts them
    t_stock_orderings_1d orderings;
    uint8_t equal = 9;
    build_stock_orderings(stock, orderings, pieces, 0, 1e-5, equal);
    EXPECT_EQ(lengths_of(orderings.o1), (list{500, 900, 1200}));
    EXPECT_EQ(lengths_of(orderings.o2), (list{1200, 900, 500}));
    EXPECT_EQ(lengths_of(pieces), (list{1000, 400, 350}));  // longest first for the heuristics
    EXPECT_EQ(orderings.o1[0].price, 500.0);                 // a bar costs its length
    EXPECT_TRUE(orderings.o3.empty());
    EXPECT_EQ(equal, 1);
}

TEST(run_preparation, identical_stock_is_kept_up_to_the_piece_count) {
    list lengths(100, 1000);
    std::fill(lengths.begin() + 50, lengths.end(), 900);
    t_stock_1d_int_array stock = job_stock(lengths);
    t_part_1d_int_array pieces = job_pieces({100, 200, 300});
    t_stock_orderings_1d orderings;
    uint8_t equal = 0;
    build_stock_orderings(stock, orderings, pieces, 0, 1e-5, equal);
    EXPECT_EQ(lengths_of(orderings.o1), (list{900, 900, 900, 1000, 1000, 1000}));
}

TEST(run_preparation, price_orderings_only_for_the_price_type) {
    t_stock_1d_int_array stock = job_stock({1000, 2000, 1500}, {30.0, 40.0, 30.0});
    t_part_1d_int_array pieces = job_pieces({400});
    t_stock_orderings_1d orderings;
    uint8_t equal = 1;
    build_stock_orderings(stock, orderings, pieces, 1, 1e-5, equal);
    EXPECT_EQ(lengths_of(orderings.o3), (list{1000, 1500, 2000}));  // price, then length
    EXPECT_EQ(lengths_of(orderings.o4), (list{1500, 2000, 1000}));  // price per length, then length
    EXPECT_EQ(orderings.o1[1].price, 30.0);
    EXPECT_EQ(equal, 0);
}

TEST(run_preparation, priority_groups_end_where_the_priority_changes) {
    t_stock_1d_int_array o1 = job_stock({1, 2, 3, 4, 5});
    const list priorities{0, 0, 1, 3, 3};
    for (int32_t i = 0; i < 5; ++i)
        o1[i].priority = priorities[static_cast<std::size_t>(i)];
    EXPECT_EQ(group_stock_by_priority(o1), (list{1, 2, 4}));
    EXPECT_TRUE(group_stock_by_priority(t_stock_1d_int_array{}).empty());
}

TEST(portfolio_budget, share_spreads_over_lengths_and_pieces_in_64_bits) {
    EXPECT_EQ(portfolio_share(3, 1000), 333333);
    EXPECT_EQ(portfolio_share(1, 1), 1000000000);
    EXPECT_EQ(portfolio_share(70000, 70000), 0);  // the product passes 32 bits
    EXPECT_EQ(portfolio_share(0, 10), 1000000000);
}

}  // namespace
