/*
 * Tests for ordering pieces along a bar. A fixed table lists every order of up to five positions,
 * one order per row. bar_angles_match checks whether each piece's end cut meets the next piece's
 * start. The tests show reorder_short_patterns taking a nested order for a bar only when its new
 * leftover passes the waste rule, then updating the bar and the solution totals. They also show
 * sort_square_bar_pieces sorting only bars whose pieces are all square-cut.
 */
#include "engine_1d/pattern_order_1d.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine_1d/heuristic_context_1d.h"
#include "heuristic_jobs.h"
#include "mitre_pieces.h"

namespace {

using list = std::vector<int32_t>;

std::string order_row(int32_t row, int32_t n) {
    std::string text;
    // Each row holds at least five entries; entries past n are read only by the in-place check in
    // the loop below.
    const uint8_t* positions = short_pattern_order(row);
    for (int32_t k = 0; k < n; ++k)
        text += static_cast<char>('0' + positions[k]);
    return text;
}

TEST(pattern_order_table, rows_insert_the_new_piece_from_the_back) {
    EXPECT_EQ(order_row(0, 2) + " " + order_row(1, 2), "01 10");
    std::string three;
    for (int32_t row = 0; row < 6; ++row)
        three += order_row(row, 3) + " ";
    // Rows 0 and 1 keep 2 last, rows 2 and 3 put it one place forward, and rows 4 and 5 put it
    // first.
    EXPECT_EQ(three, "012 102 021 120 201 210 ");
    EXPECT_EQ(order_row(3, 3), "120");
    EXPECT_EQ(order_row(6, 4), "0132");  // the first row with 3 one place from the back
    for (int32_t n = 0; n <= 5; ++n) {
        // The first n! rows hold every order of 0 .. n - 1 once, and n .. 4 behind it in place.
        std::set<std::string> orders;
        for (int32_t row = 0; row < short_pattern_order_count(n); ++row) {
            orders.insert(order_row(row, n));
            for (int32_t k = n; k < 5; ++k)
                EXPECT_EQ(short_pattern_order(row)[k], k) << n << " row " << row;
        }
        EXPECT_EQ(static_cast<int32_t>(orders.size()), short_pattern_order_count(n)) << n;
    }
    EXPECT_EQ(short_pattern_order_count(5), 120);
    // Row 120 lies past the five-piece table and comes back as null.
    EXPECT_EQ(short_pattern_order(120), nullptr);
}

TEST(pattern_order_match, cuts_line_up_from_a_square_start) {
    t_part_1d_int_array demand;
    // Each piece takes a length and two end angles; 90 is a square cut, and the first start must
    // be one.
    demand.records = {piece(300, 90, 45), piece(300, 45, 90), piece(300, 135, 90), piece(300, 45, 45)};
    struct row {
        const char* what;
        std::vector<piece_flags> pieces;
        bool match;
    } rows[] = {
        {"each end meets the next start", {{0, 0, 0, 0}, {0, 0, 0, 1}}, true},
        {"ends differ", {{0, 0, 0, 0}, {0, 0, 0, 2}}, false},
        {"turned about Ox, 135 becomes 45", {{0, 0, 0, 0}, {1, 0, 0, 2}}, true},
        {"first start is not square", {{0, 0, 0, 1}, {0, 0, 0, 0}}, false},
        {"turned about Oz, the square end leads", {{0, 0, 1, 1}, {0, 0, 0, 1}}, true},
        {"the last end is free", {{0, 0, 0, 0}, {0, 0, 0, 3}}, true},
    };
    // The last field of each piece_flags names the demand record; a 1 in the first or third field
    // turns the piece as the row text says.
    for (const row& r : rows)
        EXPECT_EQ(bar_angles_match(demand, r.pieces.data(), static_cast<int32_t>(r.pieces.size()), 1e-5),
                  r.match)
            << r.what;
}

class pattern_reorder : public ::testing::Test {
public:
    t_heuristic_context_1d context;
    t_solution_global_1d solution;
    t_part_1d_int_array demand;

    void SetUp() override {
        // With every rotation off, pieces keep their cuts as given and only their order can
        // change.
        context.ox_rotation_allowed = 0;
        context.oy_rotation_allowed = 0;
        context.oz_rotation_allowed = 0;
        // The tests below tie this width to the 50 saved when piece 0 is followed by piece 1.
        context.width = 50;
        // 0 ends leaning back, 1 starts leaning forward: 0 then 1 nest and overlap by 50.
        demand.records = {piece(300, 90, 135), piece(300, 45, 90), piece(300, 90, 45), piece(300, 45, 90)};
        for (int32_t i = 0; i < demand.count(); ++i)
            demand[i].own_index = i;
        reset_for(solution, demand.count(), 4);
    }

    // A bar of the given pieces, laid out as given, with its leftover counted into the solution.
    t_solution_single_bar_1d* add_bar(int32_t stock_length, const list& pieces, double leftover) {
        auto* bar = new t_solution_single_bar_1d;
        bar->stock_index = solution.bar_count();
        bar->stock_length = stock_length;
        for (int32_t i : pieces)
            bar->pieces.push_back({0, 0, 0, i});
        // Every demand piece is 300 long, so the placed length is 300 a piece whatever the order.
        bar->placed_length = 300 * static_cast<int32_t>(pieces.size());
        bar->leftover = leftover;
        append_bar_with_totals(solution, bar);
        return bar;
    }
};

TEST_F(pattern_reorder, reordered_bar_reports_the_waste_of_its_new_order) {
    // 1 then 0 meet square and take 600; 0 then 1 nest and take 550.
    t_solution_single_bar_1d* roomy = add_bar(1000, {1, 0}, 400.0);
    t_solution_single_bar_1d* tight = add_bar(600, {1, 0}, 0.0);
    // True because at least one bar took a new order.
    EXPECT_TRUE(reorder_short_patterns(context, solution, demand));
    for (t_solution_single_bar_1d* bar : {roomy, tight}) {
        ASSERT_EQ(bar->piece_count(), 2);
        EXPECT_EQ(bar->pieces[0].index, 0);
        EXPECT_EQ(bar->pieces[1].index, 1);
        EXPECT_EQ(bar->placed_length, 600);
    }
    // 1000 less the nested 550 leaves 450; the 600 bar, full before, now has 50 spare, while
    // placed_length stays the summed piece lengths.
    EXPECT_NEAR(roomy->leftover, 450.0, 1e-9);
    EXPECT_NEAR(tight->leftover, 50.0, 1e-9);
    // The totals are re-summed from the new leftovers: 450 + 50.
    EXPECT_NEAR(solution.total_leftover, 500.0, 1e-9);
    EXPECT_EQ(solution.bars_with_leftover, 2);
    EXPECT_EQ(solution.placed_length, 1200);
}

TEST_F(pattern_reorder, matched_and_long_bars_keep_their_order) {
    add_bar(1000, {2, 3}, 400.0);  // 90-45 then 45-90: the cuts line up already
    t_solution_single_bar_1d* six = add_bar(5000, {1, 0, 1, 0, 1, 0}, 3200.0);
    // False because neither bar took a new order; the six-piece bar lies past the five-piece
    // table.
    EXPECT_FALSE(reorder_short_patterns(context, solution, demand));
    EXPECT_EQ(bar_pieces(solution, 0), (list{2, 3}));
    EXPECT_EQ(bar_pieces(solution, 1), (list{1, 0, 1, 0, 1, 0}));
    // An unchanged bar keeps its leftover, so the total stays 400 + 3200.
    EXPECT_EQ(six->leftover, 3200.0);
    EXPECT_EQ(solution.total_leftover, 3600.0);
}

TEST_F(pattern_reorder, new_order_must_leave_an_accepted_leftover) {
    // The nested order would leave 450, inside the waste band; the bar keeps its order and its 400.
    context.max_garbage_waste = 420;
    context.min_reused_waste = 500;
    add_bar(1000, {1, 0}, 400.0);
    reorder_short_patterns(context, solution, demand);
    EXPECT_EQ(bar_pieces(solution, 0), (list{1, 0}));
    EXPECT_NEAR(solution.bar_at(0)->leftover, 400.0, 1e-9);
}

TEST(pattern_square_sort, longer_first_then_smaller_id) {
    t_part_1d_int_array demand = job_pieces({300, 500, 300, 500, 400});
    demand[0].id = 9;
    // Piece 4 gets a 45-degree end, so bar 1 holds a mitred piece.
    demand[4].angle2 = 45.0;
    t_solution_global_1d solution;
    reset_for(solution, demand.count(), 3);
    for (const list& pieces : {list{0, 1, 2, 3}, list{0, 4, 1}, list{2}}) {
        auto* bar = new t_solution_single_bar_1d;
        for (int32_t i : pieces)
            bar->pieces.push_back({0, 0, 0, i});
        solution.append_bar(bar);
    }
    // Only bars of all square-cut pieces are sorted, by length descending with ties broken by id.
    sort_square_bar_pieces(solution, demand);
    EXPECT_EQ(bar_pieces(solution, 0), (list{1, 3, 2, 0}));  // 500 (id 1), 500 (id 3), 300 (id 2), 300 (id 9)
    EXPECT_EQ(bar_pieces(solution, 1), (list{0, 4, 1}));     // a mitred piece: left alone
    EXPECT_EQ(bar_pieces(solution, 2), (list{2}));
}

}  // namespace
