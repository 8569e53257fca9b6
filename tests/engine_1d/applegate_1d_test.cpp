/*
 * Tests TApplegate1D, the one-dimensional cutting heuristic, through a fixture. cut() copies the
 * blade and waste limits into the context, resets the solution to the job's sizes and runs a new
 * instance with a generator seeded at 5, so every run is repeatable. check_solution then
 * cross-checks the bars against the index arrays and the totals. applegate_calls counts the run's
 * progress callbacks and sets context.idle at a chosen call to ask for a stop. The last test calls
 * cut_pattern_bars directly on a t_pattern_work_1d.
 */
#include "engine_1d/applegate_1d.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine_1d/activity.h"
#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/pattern_work_1d.h"
#include "engine_1d/solution_1d.h"
#include "foundation/random_generator.h"
#include "heuristic_jobs.h"

namespace {

using list = std::vector<int32_t>;

class applegate : public ::testing::Test {
public:
    t_heuristic_context_1d context;
    t_solution_global_1d solution;
    t_random_generator random;

    // The fixed seed keeps exact counts, such as 24 bars, and the plan comparison between runs
    // stable.
    void SetUp() override { random.seed(5); }

    void cut(const t_part_1d_int_array& pieces, const t_stock_1d_int_array& stock, int32_t blade = 0,
             int32_t garbage = 0, int32_t reused = 0) {
        context.blade_width = blade;
        context.max_garbage_waste = garbage;
        context.min_reused_waste = reused;
        // Must come before the run so that the index arrays match the counts of this job's pieces
        // and stock.
        reset_for(solution, pieces.count(), stock.count());
        TApplegate1D().run(solution, pieces, stock, blade, context.level, garbage, reused, context, random);
    }

    // Every bar holds what its stock can take, the index arrays agree with the bars and the
    // totals with their sums. Returns the number of pieces placed.
    int32_t check_solution(const t_part_1d_int_array& pieces, const t_stock_1d_int_array& stock,
                           int32_t blade) {
        // Each piece and each stock record may appear on at most one bar; the counters catch any
        // reuse.
        std::vector<int32_t> seen_piece(static_cast<std::size_t>(pieces.count()), 0);
        std::vector<int32_t> seen_stock(static_cast<std::size_t>(stock.count()), 0);
        int64_t placed = 0;
        int64_t used = 0;
        double leftover = 0.0;
        double price = 0.0;
        int32_t with_leftover = 0;
        int32_t count = 0;
        for (int32_t b = 0; b < solution.bar_count(); ++b) {
            SCOPED_TRACE("bar " + std::to_string(b));
            const t_solution_single_bar_1d& bar = *solution.bar_at(b);
            EXPECT_EQ(++seen_stock[static_cast<std::size_t>(bar.stock_index)], 1);
            const t_stock_1d_int& record = stock[bar.stock_index];
            EXPECT_EQ(bar.stock_length, record.length);
            // The stock-to-bar map has to point back to the very bar that uses the record.
            EXPECT_EQ(solution.stock_bar_index[static_cast<std::size_t>(bar.stock_index)], b);
            int64_t lengths = 0;
            for (const piece_flags& p : bar.pieces) {
                EXPECT_EQ(++seen_piece[static_cast<std::size_t>(p.index)], 1);
                EXPECT_EQ(solution.piece_stock_index[static_cast<std::size_t>(p.index)], bar.stock_index);
                lengths += pieces[p.index].length;
                ++count;
            }
            EXPECT_EQ(bar.placed_length, lengths);
            // The pieces plus one kerf between each pair must fit the stock. A kerf after the last
            // piece may go into the leftover.
            EXPECT_LE(lengths + (bar.piece_count() - 1) * int64_t{blade}, bar.stock_length);
            placed += lengths;
            used += bar.stock_length;
            leftover += bar.leftover;
            price += bar.price;
            if (bar.leftover > 0.0) ++with_leftover;
        }
        for (int32_t i = 0; i < pieces.count(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            // A piece on no bar must be marked -1 in the piece-to-stock map.
            if (!seen_piece[k]) {
                EXPECT_EQ(solution.piece_stock_index[k], -1);
            }
        }
        EXPECT_EQ(solution.placed_length, placed);
        EXPECT_EQ(solution.stock_length_used, used);
        EXPECT_DOUBLE_EQ(solution.total_leftover, leftover);
        EXPECT_DOUBLE_EQ(solution.price_total, price);
        EXPECT_EQ(solution.bars_with_leftover, with_leftover);
        return count;
    }
};

TEST_F(applegate, two_lengths_take_three_bars) {
    const auto pieces = job_pieces(repeated_lengths({{300, 4}, {200, 6}}));
    const auto stock = job_stock(repeated_lengths({{1000, 10}}));
    cut(pieces, stock);
    // The cover (2, 2) x 3 is cut twice before the 300s run out; the next pass cuts the 200s.
    ASSERT_EQ(solution.bar_count(), 3);
    EXPECT_EQ(bar_stocks(solution), (list{0, 1, 2}));
    EXPECT_EQ(bar_pieces(solution, 0), (list{0, 1, 4, 5}));
    EXPECT_EQ(bar_pieces(solution, 1), (list{2, 3, 6, 7}));
    EXPECT_EQ(bar_pieces(solution, 2), (list{8, 9}));
    EXPECT_EQ(solution.bar_at(2)->leftover, 600.0);
    EXPECT_EQ(solution.total_leftover, 600.0);
    EXPECT_EQ(solution.bars_with_leftover, 1);
    EXPECT_EQ(solution.price_total, 3000.0);
    EXPECT_EQ(check_solution(pieces, stock, 0), 10);
}

TEST_F(applegate, kerfs_count_between_pieces_and_after_the_last) {
    const auto pieces = job_pieces(repeated_lengths({{495, 2}}));
    const auto stock = job_stock(repeated_lengths({{1000, 1}}));
    cut(pieces, stock, 5);
    ASSERT_EQ(solution.bar_count(), 1);
    EXPECT_EQ(bar_pieces(solution, 0), (list{0, 1}));
    EXPECT_EQ(solution.bar_at(0)->placed_length, 990);
    // 495+495 plus two kerfs of 5 is exactly 1000, so nothing is left.
    EXPECT_EQ(solution.bar_at(0)->leftover, 0.0);  // 1005 - 1000 - 5
    EXPECT_EQ(check_solution(pieces, stock, 5), 2);
}

TEST_F(applegate, part_longer_than_every_stock_is_never_cut) {
    const auto pieces = job_pieces(repeated_lengths({{1200, 1}, {400, 2}, {300, 3}}));
    const auto stock = job_stock(repeated_lengths({{1000, 5}}));
    cut(pieces, stock);
    // 1200 fits no bar of 1000, and the other five pieces are still placed.
    EXPECT_EQ(solution.piece_stock_index[0], -1);
    EXPECT_EQ(check_solution(pieces, stock, 0), 5);
}

TEST_F(applegate, search_beyond_the_quick_path_places_everything) {
    // Too many combinations for the cover search: branch and bound, then the program.
    const auto pieces = job_pieces(repeated_lengths({{300, 40}, {200, 60}}));
    const auto stock = job_stock(repeated_lengths({{1000, 100}}));
    cut(pieces, stock);
    EXPECT_EQ(check_solution(pieces, stock, 0), 100);
    // 40·300 + 60·200 = 24000, which is exactly 24 bars of 1000, so 24 is the least possible count
    // with no waste at all.
    EXPECT_EQ(solution.bar_count(), 24);
}

TEST_F(applegate, waste_limits_hold_on_every_bar) {
    const auto pieces = job_pieces(repeated_lengths({{700, 3}, {450, 4}, {300, 5}, {120, 6}}));
    const auto stock = job_stock(repeated_lengths({{1500, 10}}));
    cut(pieces, stock, 0, 20, 200);
    EXPECT_EQ(check_solution(pieces, stock, 0), 18);
    for (int32_t b = 0; b < solution.bar_count(); ++b) {
        const double w = solution.bar_at(b)->leftover;
        // Each leftover must be either small enough to throw away (at most 20) or long enough to
        // keep (at least 200), never in between.
        EXPECT_TRUE(w <= 20.0 || w >= 200.0) << "bar " << b << " leaves " << w;
    }
}

struct residue_case {
    std::string name;
    int32_t garbage;
    int32_t reused;
    int64_t table_bytes;
};

TEST_F(applegate, jobs_the_patterns_cannot_finish_are_placed_by_the_residue) {
    // More lengths than the program's pivots can handle; and pricing past its table cap.
    std::vector<int32_t> many;
    // 220 distinct lengths, from 319 down to 100, one piece each.
    for (int32_t length = 319; length >= 100; --length)
        many.push_back(length);
    const auto stock_many = job_stock(repeated_lengths({{6000, 20}}));
    const std::vector<residue_case> cases{
        {"no waste limits", 0, 0, int64_t{256} << 20},
        {"waste limits", 20, 300, int64_t{256} << 20},
        {"no room for the pricing tables", 20, 300, 1000},
    };
    for (const residue_case& c : cases) {
        SCOPED_TRACE(c.name);
        // 256 MiB leaves room for the tables, while 1000 bytes forces pricing without them.
        context.single_bar.max_table_bytes = c.table_bytes;
        const auto pieces = job_pieces(many);
        cut(pieces, stock_many, 2, c.garbage, c.reused);
        EXPECT_EQ(check_solution(pieces, stock_many, 2), pieces.count());
    }
}

TEST_F(applegate, column_generation_asks_for_progress_and_ends_at_a_stop) {
    // More patterns than the enumeration takes: the pass generates columns, one program at a time.
    std::vector<std::pair<int32_t, int32_t>> groups;
    // 33 lengths, from 1500 down by 37 to 316, four pieces each, for 132 pieces.
    for (int32_t length = 1500; length >= 300; length -= 37)
        groups.push_back({length, 4});
    const auto pieces = job_pieces(repeated_lengths(groups));
    const auto stock = job_stock(repeated_lengths({{6000, 200}}));
    struct t_counter {
        t_heuristic_context_1d* context;
        int calls = 0;
        int stop_at = 0;  // 0: never
    } counter{&context};
    context.progress = {[](void* user) {
                            auto& c = *static_cast<t_counter*>(user);
                            // Setting idle on the chosen call is how a stop is asked for.
                            if (++c.calls == c.stop_at) c.context->idle = 1;
                        },
                        &counter};
    cut(pieces, stock, 2);
    EXPECT_GT(counter.calls, 1);
    EXPECT_EQ(check_solution(pieces, stock, 2), pieces.count());

    // A stop at the first program ends the run there: no pass was cut, and no residue follows.
    counter.calls = 0;
    counter.stop_at = 1;
    cut(pieces, stock, 2);
    EXPECT_EQ(counter.calls, 1);
    // No bars at all: the stop at the first call is honoured before any pattern is cut.
    EXPECT_EQ(solution.bar_count(), 0);
}

// Counts the progress calls of a run and asks for a stop at one of them.
class applegate_calls : public applegate {
public:
    int calls = 0;
    int stop_at = 0;  // 0: never

    void SetUp() override {
        applegate::SetUp();
        // The fixture itself is the user pointer, and it outlives every run.
        context.progress = {[](void* user) {
                                auto& t = *static_cast<applegate_calls*>(user);
                                if (++t.calls == t.stop_at) t.context.idle = 1;
                            },
                            this};
    }

    // The run's calls, with a stop asked for at call stop_at.
    int cut_with_stop_at(int at, const t_part_1d_int_array& pieces, const t_stock_1d_int_array& stock,
                         int32_t garbage, int32_t reused) {
        // A stop from an earlier run would leave idle set and end the next run at once.
        context.idle = 0;
        calls = 0;
        stop_at = at;
        cut(pieces, stock, 2, garbage, reused);
        return calls;
    }

    // Each bar's pieces and then its stock record.
    std::vector<list> plan() const {
        std::vector<list> bars;
        for (int32_t b = 0; b < solution.bar_count(); ++b) {
            bars.push_back(bar_pieces(solution, b));
            bars.back().push_back(solution.bar_at(b)->stock_index);
        }
        return bars;
    }
};

struct t_limits_case {
    const char* name;
    int32_t garbage;
    int32_t reused;
};

constexpr t_limits_case limits_cases[] = {{"no waste limits", 0, 0}, {"waste limits", 20, 300}};

TEST_F(applegate_calls, a_stop_at_any_call_of_the_pattern_program_ends_it_there) {
    // Column generation on three stock lengths.
    std::vector<std::pair<int32_t, int32_t>> groups;
    // 15 lengths, from 1700 down by 97 to 342, three pieces each, over stock of 4000, 5000 and
    // 6000.
    for (int32_t length = 1700; length >= 300; length -= 97)
        groups.push_back({length, 3});
    const auto pieces = job_pieces(repeated_lengths(groups));
    const auto stock = job_stock(repeated_lengths({{4000, 60}, {5000, 60}, {6000, 60}}));
    for (const t_limits_case& c : limits_cases) {
        SCOPED_TRACE(c.name);
        // The first run has no callback, so it shows the plan that progress calls must not change.
        const t_callback counting = context.progress;
        context.progress = {};
        context.idle = 0;
        cut(pieces, stock, 2, c.garbage, c.reused);
        const std::vector<list> unwatched = plan();
        EXPECT_EQ(check_solution(pieces, stock, 2), pieces.count());

        // Progress calls change nothing of the plan.
        context.progress = counting;
        const int all = cut_with_stop_at(0, pieces, stock, c.garbage, c.reused);
        EXPECT_EQ(plan(), unwatched);
        ASSERT_GT(all, 20);

        // A stop asked for at any call ends the run before it calls again.
        for (int at = 1; at <= all; at += all / 7) {
            SCOPED_TRACE(at);
            // Exactly at calls means no progress call came after the stop was asked for.
            EXPECT_EQ(cut_with_stop_at(at, pieces, stock, c.garbage, c.reused), at);
        }
    }
}

TEST_F(applegate_calls, a_stop_inside_a_program_of_many_rows_ends_the_run_at_that_call) {
    // 150 lengths: each program of the first pass (over one starting pattern per length, then the
    // columns generated) pivots about once a row, and from the run's third call on nearly every
    // call comes from inside one of them, between pivots.
    std::vector<std::pair<int32_t, int32_t>> groups;
    // 150 lengths, from 2999 down by 13 to 1062, two pieces each.
    for (int32_t length = 2999; groups.size() < 150; length -= 13)
        groups.push_back({length, 2});
    const auto pieces = job_pieces(repeated_lengths(groups));
    const auto stock = job_stock(repeated_lengths({{6000, 300}}));
    for (const t_limits_case& c : limits_cases) {
        SCOPED_TRACE(c.name);
        for (int at = 1; at <= 40; at += 3) {
            SCOPED_TRACE(at);
            EXPECT_EQ(cut_with_stop_at(at, pieces, stock, c.garbage, c.reused), at);
        }
    }
}

TEST_F(applegate, pricing_past_its_table_cap_still_places_a_small_job) {
    // The tables cannot be had: the search prices the patterns.
    context.single_bar.max_table_bytes = 1000;
    const auto pieces = job_pieces(repeated_lengths({{700, 3}, {450, 4}, {300, 5}}));
    const auto stock = job_stock(repeated_lengths({{1500, 20}}));
    cut(pieces, stock, 0, 20, 200);
    EXPECT_EQ(check_solution(pieces, stock, 0), 12);
    // Without patterns priced, the starting ones of a piece each would take a bar a piece.
    EXPECT_EQ(solution.bar_count(), 5);
}

TEST_F(applegate, many_short_lengths_do_not_run_away) {
    std::vector<int32_t> lengths;
    // 60 lengths, from 79 to 20, two pieces each, for 120 short pieces with a blade of 1.
    for (int32_t length = 79; length >= 20; --length)
        for (int32_t n = 0; n < 2; ++n)
            lengths.push_back(length);
    const auto pieces = job_pieces(lengths);
    const auto stock = job_stock(repeated_lengths({{1000, 20}}));
    cut(pieces, stock, 1);
    EXPECT_EQ(check_solution(pieces, stock, 1), pieces.count());
}

struct cut_case {
    std::string name;
    double value;
    int32_t stock_left;
    int32_t demand;
    int32_t bars;
    double value_after;
};

// The pattern holds two pieces of 400 on one stock group. The bars cut are the fewest of the whole
// part of value, the stock left and demand/2, and value drops by one for each bar cut: 2.7 with
// one stock piece gives 1 bar and 1.7, demand 3 gives 1, 0.9 gives 0, and 3.2 gives 3 and 0.2.
TEST(applegate_cut, whole_bars_as_far_as_stock_and_demand_allow) {
    const std::vector<cut_case> cases{
        {"value 2.7 on one stock piece left", 2.7, 1, 10, 1, 1.7},
        {"demand 3 of a pair", 2.0, 5, 3, 1, 1.0},
        {"value below one", 0.9, 5, 10, 0, 0.9},
        {"all it asks", 3.2, 5, 10, 3, 0.2},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = job_pieces(std::vector<int32_t>(static_cast<std::size_t>(c.demand), 400));
        const auto stock = job_stock(std::vector<int32_t>(static_cast<std::size_t>(c.stock_left), 1000));
        t_pattern_work_1d work;
        work.build_groups(pieces, stock);
        t_solution_global_1d solution;
        reset_for(solution, pieces.count(), stock.count());
        TActivity pattern(1);
        pattern.stock_group = 0;
        pattern.counts = {2};
        pattern.used_length = 800.0;
        pattern.remaining_length = 200.0;
        pattern.value = c.value;
        EXPECT_EQ(cut_pattern_bars(work, pattern, solution, pieces, stock), c.bars);
        EXPECT_EQ(solution.bar_count(), c.bars);
        EXPECT_NEAR(pattern.value, c.value_after, 1e-12);
        // Each bar takes two pieces and one stock record from the front of its group, so the
        // counts fall and first_index moves on by what was used.
        EXPECT_EQ(work.parts.entries[0].count, c.demand - 2 * c.bars);
        EXPECT_EQ(work.parts.entries[0].first_index, 2 * c.bars);
        EXPECT_EQ(work.stock.entries[0].count, c.stock_left - c.bars);
        EXPECT_EQ(work.stock.entries[0].first_index, c.bars);
    }
}

}  // namespace
