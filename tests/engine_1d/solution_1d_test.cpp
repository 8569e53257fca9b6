/*
 * Checks the 1-D solution record: the order is_better_solution_1d puts on two candidates, the
 * reset, copy and clear of t_solution_global_1d and its bars, and merge_solution_1d. make_bar and
 * fill build solutions from a list of bar leftovers. fill also keeps total_leftover and
 * bars_with_leftover in step with the bars it appends, so each test changes only the figures it
 * studies. The order tests start from two equal solutions and change one so that a single rule
 * decides. The merge tests check which bars and index entries end up in the target and what the
 * source keeps.
 */
#include "engine_1d/solution_1d.h"

#include <gtest/gtest.h>

namespace {

// Passed to every comparison: differences below it, such as 1e-6 in a price or a leftover, count
// as equal.
constexpr double tolerance = 1e-5;

// The bar is made with new and handed to append_bar; no test deletes it. Each demand value becomes
// the index field of one piece, which the copy test reads back, and the other three piece fields
// stay zero.
t_solution_single_bar_1d* make_bar(int32_t stock_index, double leftover, std::vector<int32_t> demand = {}) {
    auto* bar = new t_solution_single_bar_1d;
    bar->stock_index = stock_index;
    bar->stock_length = 1000;
    bar->leftover = leftover;
    for (int32_t d : demand)
        bar->pieces.push_back({0, 0, 0, d});
    return bar;
}

// A solution sized for 6 demand and 6 stock records with the given bar leftovers.
void fill(t_solution_global_1d& s, std::vector<double> leftovers) {
    // The counts are set before reset because reset sizes piece_stock_index and stock_bar_index
    // from them.
    s.demand_count = 6;
    s.stock_count = 6;
    s.reset();
    for (std::size_t i = 0; i < leftovers.size(); ++i) {
        // append_bar only links the bar, so the totals are added by hand below: leftovers {500,
        // 300} give total_leftover 800 and bars_with_leftover 2.
        s.append_bar(make_bar(static_cast<int32_t>(i), leftovers[i]));
        s.total_leftover += leftovers[i];
        // A zero leftover is not counted, as with {5.0, 0.0} in the merge test, which adds one bar
        // with leftover.
        if (leftovers[i] > 0) ++s.bars_with_leftover;
    }
}

// A solution with no bars is never better, not even than another empty one, while one bar with
// leftover 10 beats an empty solution.
TEST(solution_order_1d, no_bars_never_wins) {
    t_solution_global_1d a, b;
    EXPECT_FALSE(is_better_solution_1d(a, b, 0, tolerance));  // even against no bars
    fill(b, {10.0});
    EXPECT_FALSE(is_better_solution_1d(a, b, 0, tolerance));
    EXPECT_TRUE(is_better_solution_1d(b, a, 0, tolerance));
}

// Together the rows fix the order of the rules: placed length first; then price for type 1 or
// value for type 2; then stock used (less wins), total leftover (more wins), bars with leftover
// (fewer win) and the largest single leftover. The comparison is strict, so equal solutions give
// false.
TEST(solution_order_1d, criteria_in_their_fixed_order) {
    // Each row changes the candidate so that exactly one rule decides.
    struct row {
        const char* what;
        // Passed as the type argument of is_better_solution_1d.
        int32_t type;
        // Applied to candidate a only; b stays the baseline.
        void (*change)(t_solution_global_1d&);
        bool better;
    } rows[] = {
        {"more placed", 0, [](t_solution_global_1d& s) { s.placed_length += 1; }, true},
        {"more placed beats lower price", 1,
         [](t_solution_global_1d& s) {
             s.placed_length += 1;
             s.price_total += 100;
         },
         true},
        {"lower price, type 1", 1, [](t_solution_global_1d& s) { s.price_total -= 1; }, true},
        {"price ignored, type 0", 0,
         [](t_solution_global_1d& s) {
             s.price_total -= 1;
             s.stock_length_used += 1;
         },
         false},
        {"price within tolerance", 1, [](t_solution_global_1d& s) { s.price_total -= 1e-6; }, false},
        {"higher value, type 2", 2,
         [](t_solution_global_1d& s) {
             s.value_total += 1;
             s.stock_length_used += 1;
         },
         true},
        {"less stock used", 0,
         [](t_solution_global_1d& s) {
             s.stock_length_used -= 1;
             s.total_leftover -= 50;
         },
         true},
        {"more total leftover", 0,
         [](t_solution_global_1d& s) {
             s.total_leftover += 1;
             s.bars_with_leftover += 1;
         },
         true},
        {"fewer bars with leftover", 0, [](t_solution_global_1d& s) { s.bars_with_leftover -= 1; }, true},
        {"larger single leftover", 0, [](t_solution_global_1d& s) { s.bar_at(0)->leftover = 600; }, true},
        {"equal in every rule", 0, [](t_solution_global_1d&) {}, false},
    };
    for (const row& r : rows) {
        // Each row gets a fresh pair so that one row's change cannot reach the next.
        t_solution_global_1d a, b;
        for (t_solution_global_1d* s : {&a, &b}) {
            // Both start with leftovers 500 and 300, so the baseline has total_leftover 800 and
            // two bars with leftover.
            fill(*s, {500.0, 300.0});
            s->placed_length = 1200;
            s->stock_length_used = 2000;
            s->price_total = 10.0;
            s->value_total = 5.0;
        }
        r.change(a);
        EXPECT_EQ(is_better_solution_1d(a, b, r.type, tolerance), r.better) << r.what;
    }
}

TEST(solution_order_1d, leftover_tie_decided_by_bars_with_leftover) {
    t_solution_global_1d a, b;
    // Totals are 100.0 on one bar against 100.000001 on two bars.
    fill(a, {100.0});
    fill(b, {60.0, 40.000001});
    // Placed length and stock used are equal, so the rules before leftover tie.
    a.placed_length = b.placed_length = 900;
    a.stock_length_used = b.stock_length_used = 2000;
    // 100.0 against 100.000001: equal within the tolerance, so one bar with leftover beats two.
    EXPECT_TRUE(is_better_solution_1d(a, b, 0, tolerance));
    EXPECT_FALSE(is_better_solution_1d(b, a, 0, tolerance));
}

TEST(solution_order_1d, placed_length_compares_past_32_bits) {
    t_solution_global_1d a, b;
    fill(a, {0.0});
    fill(b, {0.0});
    // 90 bars of a 240-inch bar in 1/32: 90 * 24e6 = 2.16e9 overflows 32 bits.
    a.placed_length = int64_t{90} * 24000000;
    b.placed_length = int64_t{89} * 24000000;
    EXPECT_TRUE(is_better_solution_1d(a, b, 0, tolerance));
    // With equal placed lengths, a now uses one unit more stock than b, so the stock rule ranks it
    // worse at these 64-bit sizes.
    a.stock_length_used = a.placed_length + 1;
    b.placed_length = a.placed_length;
    b.stock_length_used = a.placed_length;
    EXPECT_FALSE(is_better_solution_1d(a, b, 0, tolerance));
}

TEST(solution_1d, reset_copy_and_clear) {
    t_solution_global_1d s;
    s.demand_count = 3;
    s.stock_count = 2;
    // reset sizes the arrays from the counts and fills them with -1.
    s.reset();
    EXPECT_EQ(s.piece_stock_index, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(s.stock_bar_index, (std::vector<int32_t>{-1, -1}));
    // A bar for stock record 1 with leftover 12.5 and pieces of index 0 and 2.
    s.append_bar(make_bar(1, 12.5, {0, 2}));
    s.bar_at(0)->bottom_start = {0.0, 300.0};
    s.piece_stock_index[0] = 1;
    s.placed_length = 700;
    s.total_leftover = 12.5;

    t_solution_global_1d copy;
    // Assignment copies the bars themselves, so the change to the source's piece below leaves the
    // copy unchanged.
    copy = s;
    s.bar_at(0)->pieces[0].index = 9;  // the copy owns its own bars
    ASSERT_EQ(copy.bar_count(), 1);
    EXPECT_EQ(copy.bar_at(0)->pieces[0].index, 0);
    EXPECT_EQ(copy.bar_at(0)->bottom_start.size(), 2u);
    EXPECT_EQ(copy.placed_length, 700);
    EXPECT_EQ(copy.demand_count, 3);
    EXPECT_EQ(copy.piece_stock_index[0], 1);
    // Self-assignment leaves the single bar in place.
    copy = copy;
    EXPECT_EQ(copy.bar_count(), 1);

    s.reset();  // counts kept, figures and bars gone
    EXPECT_EQ(s.bar_count(), 0);
    EXPECT_EQ(s.placed_length, 0);
    EXPECT_EQ(s.piece_stock_index[0], -1);
    EXPECT_EQ(s.demand_count, 3);

    // A count raised between resets still sizes the array on the next reset.
    s.demand_count = 5;  // a count raised between resets still sizes the array
    s.reset();
    EXPECT_EQ(s.piece_stock_index.size(), 5u);

    // Unlike reset, clear also zeroes the counts and empties the index arrays.
    copy.clear();
    EXPECT_EQ(copy.bar_count(), 0);
    EXPECT_EQ(copy.demand_count, 0);
    EXPECT_TRUE(copy.piece_stock_index.empty());
}

// clear empties the pieces, the end lists and the leftover, but keeps the bar angle.
TEST(solution_1d, bar_clear_keeps_angles) {
    t_solution_single_bar_1d bar;
    bar.pieces.push_back({1, 0, 0, 3});
    bar.top_end = {1.0};
    bar.bar_angle2 = 45.0;
    bar.leftover = 10.0;
    bar.clear();
    EXPECT_EQ(bar.piece_count(), 0);
    EXPECT_TRUE(bar.top_end.empty());
    EXPECT_EQ(bar.leftover, 0.0);
    EXPECT_EQ(bar.bar_angle2, 45.0);
}

// Merging into a target with no bars takes over the source's bars by pointer: the target's first
// bar is the very object the source held. The source is left with no bars and a null head, so no
// bar sits in both lists.
TEST(solution_merge_1d, into_empty_target_takes_source_list) {
    t_solution_global_1d target, source;
    fill(target, {});
    fill(source, {10.0, 20.0});
    t_solution_single_bar_1d* first = source.bar_at(0);
    source.stock_bar_index[0] = 0;
    source.stock_bar_index[1] = 1;
    merge_solution_1d(target, source);
    EXPECT_EQ(target.bar_count(), 2);
    EXPECT_EQ(target.bar_at(0), first);
    EXPECT_EQ(target.stock_bar_index[1], 1);
    EXPECT_EQ(source.bar_count(), 0);
    EXPECT_EQ(source.bars.head, nullptr);
}

// The target holds 2 bars and the source 3, so the source's bar indexes shift by 2 when they are
// appended.
TEST(solution_merge_1d, source_bars_follow_and_indexes_shift) {
    t_solution_global_1d target, source;
    fill(target, {5.0, 0.0});
    fill(source, {10.0, 20.0, 30.0});
    target.stock_bar_index[0] = 0;
    target.stock_bar_index[1] = 1;
    target.piece_stock_index[0] = 0;
    source.stock_bar_index[1] = 0;  // taken in target already: target's entry stays
    source.stock_bar_index[4] = 1;
    source.stock_bar_index[5] = 2;
    source.piece_stock_index[0] = 4;
    source.piece_stock_index[3] = 5;
    target.placed_length = 100;
    source.placed_length = 300;
    t_solution_single_bar_1d* source_first = source.bar_at(0);

    // The source bars follow the target's: 2 + 3 = 5 bars, and the source's first bar becomes bar
    // 2.
    merge_solution_1d(target, source);
    ASSERT_EQ(target.bar_count(), 5);
    EXPECT_EQ(target.bar_at(2), source_first);
    EXPECT_EQ(target.bars.tail->next, nullptr);
    // Entries 4 and 5 become 1+2 and 2+2; entry 1 keeps the target's 1; entries that are -1 in
    // both stay -1.
    EXPECT_EQ(target.stock_bar_index, (std::vector<int32_t>{0, 1, -1, -1, 3, 4}));
    // Piece entries hold stock indexes, so they are copied without a shift: piece 3 takes 5. Piece
    // 0 keeps the target's 0 and drops the source's 4.
    EXPECT_EQ(target.piece_stock_index, (std::vector<int32_t>{0, -1, -1, 5, -1, -1}));
    EXPECT_EQ(target.placed_length, 400);
    // 5 + 0 + 10 + 20 + 30 = 65, and bars with leftover 1 + 3 = 4.
    EXPECT_DOUBLE_EQ(target.total_leftover, 65.0);
    EXPECT_EQ(target.bars_with_leftover, 4);
}

}  // namespace
