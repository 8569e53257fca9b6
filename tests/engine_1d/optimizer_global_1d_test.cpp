/*
 * Tests the run's preparation and the portfolio budget. build_stock_orderings filters stock and
 * pieces, sorts stock into the orderings o1 to o4 and reorders the pieces in place.
 * group_stock_by_priority splits a sorted ordering into groups, and a work poll is checked against
 * preparation without one. The lengths_of helpers reduce records to their lengths so that
 * expectations read as plain lists.
 */
#include "engine_1d/optimizer_global_1d.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_1d/heuristic_portfolio_1d.h"
#include "engine_1d/work_poll_1d.h"
#include "heuristic_jobs.h"

namespace {

using list = std::vector<int32_t>;

// Keeps the ordering's order, so a sort can be compared with a literal list.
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

// 300 is shorter than every piece and 1500 longer than every bar, so both go. o1 runs from short
// to long and o2 from long to short.
TEST(run_preparation, unusable_stock_and_pieces_are_dropped) {
    t_stock_1d_int_array stock = job_stock({300, 900, 1200, 500});
    t_part_1d_int_array pieces = job_pieces({350, 400, 1000, 1500});  // by length, as the run sorts them
    t_stock_orderings_1d orderings;
    uint8_t equal = 9;
    build_stock_orderings(stock, orderings, pieces, 0, 1e-5, equal);
    EXPECT_EQ(lengths_of(orderings.o1), (list{500, 900, 1200}));
    EXPECT_EQ(lengths_of(orderings.o2), (list{1200, 900, 500}));
    EXPECT_EQ(lengths_of(pieces), (list{1000, 400, 350}));  // longest first for the heuristics
    EXPECT_EQ(orderings.o1[0].price, 500.0);                // a bar costs its length
    EXPECT_TRUE(orderings.o3.empty());
    EXPECT_EQ(equal, 1);
}

// 50 bars of 1000 and 50 of 900 with three pieces: each length is kept three times, shorter first
// in o1.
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

// o3 ties at price 30: 1000 comes before 1500. In o4, 1500 and 2000 both cost 0.02 per unit and
// 1000 costs 0.03, so the tie goes by length.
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

// Each entry is the index of a group's last record: 1, 2 and 4. An empty ordering gives no groups.
TEST(run_preparation, priority_groups_end_where_the_priority_changes) {
    t_stock_1d_int_array o1 = job_stock({1, 2, 3, 4, 5});
    const list priorities{0, 0, 1, 3, 3};
    for (int32_t i = 0; i < 5; ++i)
        o1[i].priority = priorities[static_cast<std::size_t>(i)];
    EXPECT_EQ(group_stock_by_priority(o1), (list{1, 2, 4}));
    EXPECT_TRUE(group_stock_by_priority(t_stock_1d_int_array{}).empty());
}

TEST(run_preparation, poll_is_told_as_it_copies_and_sorts_and_a_stop_ends_it) {
    // Of each type, 400 stock records of a few lengths, prices and priorities, and 300 pieces:
    // with a poll that calls every few records the orderings are those without one; stopped at
    // its k-th call the preparation ends there, calling nothing more.
    list stock_lengths;
    std::vector<double> prices;
    for (int32_t i = 0; i < 400; ++i) {
        // Lengths cycle through 7 values and prices through 5, so many records tie and the order
        // of ties is checked by id.
        stock_lengths.push_back(1000 + 100 * (i % 7));
        prices.push_back(10.0 + i % 5);
    }
    list piece_lengths;
    for (int32_t i = 0; i < 300; ++i)
        piece_lengths.push_back(100 + 37 * (i % 11));
    std::sort(piece_lengths.begin(), piece_lengths.end());
    struct t_prepared {
        bool done = false;
        t_stock_orderings_1d orderings;
        t_part_1d_int_array pieces;
        uint8_t equal = 9;
    };
    // Builds fresh stock and pieces on each call because preparation reorders the pieces in place.
    // Every third record gets priority 1.
    const auto prepare = [&](int32_t type, t_work_poll_1d* poll) {
        t_stock_1d_int_array stock = job_stock(stock_lengths, prices);
        for (int32_t i = 0; i < stock.count(); ++i)
            stock[i].priority = i % 3 == 0 ? 1 : 0;
        t_prepared p;
        p.pieces = job_pieces(piece_lengths);
        p.done = build_stock_orderings(stock, p.orderings, p.pieces, type, 1e-5, p.equal, poll);
        return p;
    };
    const auto ids = [](const auto& records) {
        list out;
        for (const auto& r : records.records)
            out.push_back(r.id);
        return out;
    };
    struct t_calls {
        uint8_t stop = 0;
        int32_t calls = 0;
        int32_t stop_at = 0;  // 0: never
    } calls;
    t_work_poll_1d poll;
    poll.units_per_call = 64;
    poll.stop = &calls.stop;
    // Counts calls and raises the stop flag the poll reads on the stop_at-th call.
    poll.progress = {[](void* user) {
                         auto& c = *static_cast<t_calls*>(user);
                         if (++c.calls == c.stop_at) c.stop = 1;
                     },
                     &calls};
    for (const int32_t type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        // Baseline without a poll: the watched run must match it id for id, so polling never
        // changes the result.
        const t_prepared quiet = prepare(type, nullptr);
        ASSERT_TRUE(quiet.done);
        calls = t_calls{};
        const t_prepared watched = prepare(type, &poll);
        EXPECT_TRUE(watched.done);
        using t_ordering = t_stock_1d_int_array t_stock_orderings_1d::*;
        for (const t_ordering o : {&t_stock_orderings_1d::o1, &t_stock_orderings_1d::o2,
                                   &t_stock_orderings_1d::o3, &t_stock_orderings_1d::o4})
            EXPECT_EQ(ids(watched.orderings.*o), ids(quiet.orderings.*o));
        EXPECT_EQ(ids(watched.pieces), ids(quiet.pieces));
        EXPECT_EQ(watched.equal, quiet.equal);
        const int32_t unstopped = calls.calls;
        ASSERT_GE(unstopped, 20);
        // Stopped at each call k in turn, preparation must fail after exactly k calls, so it
        // checks the flag after every call.
        for (int32_t stop_at = 1; stop_at <= unstopped; ++stop_at) {
            calls = t_calls{};
            calls.stop_at = stop_at;
            EXPECT_FALSE(prepare(type, &poll).done) << "stopped at " << stop_at;
            EXPECT_EQ(calls.calls, stop_at);
        }
    }
}

// The expectations fit 1000000000 divided by the product, truncated: 3 × 1000 gives 333333, while
// 70000 × 70000 = 4.9e9 gives 0 only if the product is kept in 64 bits. A zero first argument
// yields the full 1000000000.
TEST(portfolio_budget, share_spreads_over_lengths_and_pieces_in_64_bits) {
    EXPECT_EQ(portfolio_share(3, 1000), 333333);
    EXPECT_EQ(portfolio_share(1, 1), 1000000000);
    EXPECT_EQ(portfolio_share(70000, 70000), 0);  // the product passes 32 bits
    EXPECT_EQ(portfolio_share(0, 10), 1000000000);
}

}  // namespace
