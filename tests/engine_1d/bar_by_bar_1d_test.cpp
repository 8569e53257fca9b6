/*
 * Tests the bar-by-bar heuristics of the one-dimensional cutter. It covers the trial records that
 * choose which stock record to try next, choosing stock by least leftover or by most used length,
 * filling identical stock, and filling stock in its given order. The fixture owns a heuristic
 * context, a solution and a seeded generator. Each test calls start to reset the solution for its
 * pieces and stock, runs one heuristic, and reads back the bars. The context's progress callback
 * points at the fixture, counts its calls and can set idle on a chosen call, which is how a test
 * asks a heuristic to stop part way.
 */
#include "engine_1d/bar_by_bar_1d.h"

#include <gtest/gtest.h>

#include "engine_1d/heuristic_context_1d.h"
#include "foundation/random_generator.h"
#include "heuristic_jobs.h"
#include "mitre_pieces.h"

namespace {

using list = std::vector<int32_t>;

class bar_by_bar : public ::testing::Test {
public:
    t_heuristic_context_1d context;
    t_solution_global_1d solution;
    t_random_generator random;
    int progress_calls = 0;
    int stop_at_progress = 0;  // sets idle at this progress call (0: never)

    // Progress callback whose user data is the fixture registered in SetUp. The count is raised
    // before the comparison, so stop_at_progress = 3 sets idle during the third call. A value of 0
    // never matches, because the first call already counts 1.
    static void on_progress(void* user) {
        auto* self = static_cast<bar_by_bar*>(user);
        ++self->progress_calls;
        if (self->progress_calls == self->stop_at_progress) self->context.idle = 1;
    }

    void SetUp() override {
        // Fixed seed, so the heuristics' random choices, and with them the expected bars, repeat
        // on every run.
        random.seed(3);
        // Registers on_progress with this fixture as its user data; every heuristic call in a test
        // reaches the fixture through it.
        context.progress = {on_progress, this};
        context.single_bar.set_budget(1000000000);
    }

    // Resets the solution for this many pieces and stock records. The tests then read
    // piece_stock_index with one entry per piece and stock_bar_index with one entry per record,
    // with -1 where nothing was cut.
    void start(const t_part_1d_int_array& pieces, const t_stock_1d_int_array& stock) {
        reset_for(solution, pieces.count(), stock.count());
    }
};

// Each case uses some records in order, then asks for one round. A round lists the unused records
// but skips any whose length equals that of the last record it listed, so a run of equal lengths
// is tried only once. Uses that are out of range, or repeated, change nothing.
TEST(bar_by_bar_trials, one_trial_per_run_of_equal_length) {
    struct t_case {
        std::vector<int32_t> lengths;
        list uses;  // in this order, before the round
        list round;
    };
    // Trace of the case with lengths {600, 500, 600} and use {1}: the 500 is gone, so the unused
    // records 0 and 2 are both 600 and now adjacent, and the round keeps only record 0.
    const t_case cases[] = {
        {{600, 600, 500}, {}, {0, 2}},  // the second 600 waits for the first
        {{600, 600, 500}, {0}, {1, 2}},
        {{600, 600, 500}, {0, 1}, {2}},
        {{600, 600, 500}, {0, 1, 2}, {}},
        {{600, 500, 600}, {}, {0, 1, 2}},
        // With the 500 gone the two 600s are neighbours: the later one would repeat the trial.
        {{600, 500, 600}, {1}, {0}},
        {{600, 500, 600}, {1, 0}, {2}},
        // A use inside a run leaves its first record the trial; out of range and twice: nothing.
        {{600, 600, 600, 500}, {1}, {0, 3}},
        {{600, 600, 600, 500}, {1, 0}, {2, 3}},
        {{600, 600, 500}, {-1, 3, 2, 2}, {0}},
        {{}, {}, {}},
    };
    for (const t_case& c : cases) {
        t_trial_records_1d trials(job_stock(c.lengths));
        for (int32_t k : c.uses)
            trials.use(k);
        EXPECT_EQ(trials.round(), c.round)
            << ::testing::PrintToString(c.lengths) << " used " << ::testing::PrintToString(c.uses);
    }
}

// Round after round, whatever is used, the trials are those of a fresh scan of the ordering.
TEST(bar_by_bar_trials, rounds_match_a_scan_of_the_unused_records) {
    // Reference model: walks the ordering, skips used records, and skips a record whose length
    // equals that of the last one tried. Each round returned by the trial records must equal this
    // scan.
    const auto scan = [](const t_stock_1d_int_array& ordering, const std::vector<uint8_t>& used) {
        list tried;
        for (int32_t k = 0; k < ordering.count(); ++k) {
            if (used[static_cast<std::size_t>(k)]) continue;
            if (!tried.empty() && ordering[k].length == ordering[tried.back()].length) continue;
            tried.push_back(k);
        }
        return tried;
    };
    t_random_generator random;
    random.seed(11);
    for (int job = 0; job < 200; ++job) {
        // Few lengths, so that runs repeat and meet when the ones between them are used up.
        std::vector<int32_t> lengths(random.next_in_range(1, 40));
        for (int32_t& length : lengths)
            length = 100 * static_cast<int32_t>(random.next_in_range(1, 4));
        const t_stock_1d_int_array ordering = job_stock(lengths);
        std::vector<uint8_t> used(lengths.size(), 0);
        t_trial_records_1d trials(ordering);
        // Each pass uses exactly one record, so lengths.size() + 1 passes are enough to reach the
        // empty round that ends the job.
        for (std::size_t n = 0; n <= lengths.size(); ++n) {
            const list round = trials.round();
            ASSERT_EQ(round, scan(ordering, used)) << "job " << job << ", round " << n;
            if (round.empty()) break;
            // Mostly a trial record, as the heuristics use them; now and then any unused one.
            int32_t k = round[random.next_in_range(0, static_cast<uint32_t>(round.size()))];
            // A draw of 0 from 0..3, about one time in four, takes any unused record instead of a
            // trial. The probe forward from a random start always finds one, because the round was
            // not empty, so at least one record is still unused.
            if (random.next_in_range(0, 4) == 0) {
                k = static_cast<int32_t>(random.next_in_range(0, static_cast<uint32_t>(lengths.size())));
                while (used[static_cast<std::size_t>(k)])
                    k = (k + 1) % static_cast<int32_t>(lengths.size());
            }
            // The model's used flags change together with the trial records, so the next round is
            // compared against the same state.
            trials.use(k);
            used[static_cast<std::size_t>(k)] = 1;
        }
    }
}

// Two 700 pieces on records of 1000 and 800. Each record's trial cuts one piece, and the record
// leaving the least goes first, so the 800 record becomes bar 0 and the 1000 record bar 1.
TEST_F(bar_by_bar, least_leftover_cuts_the_tightest_record_first) {
    const auto pieces = job_pieces({700, 700});
    const auto stock = job_stock({1000, 800});
    start(pieces, stock);
    pick_stock_least_leftover(context, solution, pieces, stock, 1000000000, random);
    EXPECT_EQ(bar_stocks(solution), (list{1, 0}));  // 800 leaves 100, 1000 leaves 300
    EXPECT_EQ(solution.stock_bar_index, (list{1, 0}));
    EXPECT_EQ(solution.piece_stock_index, (list{1, 0}));
    EXPECT_EQ(solution.placed_length, 1400);
    EXPECT_EQ(solution.stock_length_used, 1800);
    // 100 left on the 800 bar plus 300 on the 1000 bar.
    EXPECT_EQ(solution.total_leftover, 400.0);
    EXPECT_EQ(solution.bars_with_leftover, 2);
    EXPECT_EQ(solution.price_total, 1800.0);
    EXPECT_EQ(context.last_trial_piece_count, 1);  // the second bar's only trial
    EXPECT_EQ(context.last_trial_leftover, 300.0);
}

// Pieces 700 and 600 on records 600 and 700. For the first bar both records can be cut with
// nothing left (600 on 600, 700 on 700), so the tie keeps the earlier record, 0.
TEST_F(bar_by_bar, equal_leftovers_keep_the_earlier_record) {
    const auto pieces = job_pieces({700, 600});
    const auto stock = job_stock({600, 700});
    start(pieces, stock);
    pick_stock_least_leftover(context, solution, pieces, stock, 1000000000, random);
    EXPECT_EQ(bar_stocks(solution), (list{0, 1}));
    EXPECT_EQ(solution.total_leftover, 0.0);
    EXPECT_EQ(solution.bars_with_leftover, 0);
}

TEST_F(bar_by_bar, record_whose_only_filling_is_banned_cuts_no_bar) {
    // On the 100 bar the 60 would leave 40, inside the waste band, so that bar stays uncut.
    context.max_garbage_waste = 10;
    context.min_reused_waste = 50;
    const auto pieces = job_pieces({60});
    const auto stock = job_stock({100, 1000});
    start(pieces, stock);
    pick_stock_least_leftover(context, solution, pieces, stock, 1000000000, random);
    EXPECT_EQ(bar_stocks(solution), (list{1}));
    // Record 0 (the 100 bar) gets no bar, and record 1 holds bar 0, leaving 1000 - 60 = 940.
    EXPECT_EQ(solution.stock_bar_index, (list{-1, 0}));
    EXPECT_EQ(solution.total_leftover, 940.0);
}

TEST_F(bar_by_bar, least_leftover_and_most_used_choose_apart) {
    // The 500 bar takes the 450 and leaves 50; the 1000 bar takes the 900 and leaves 100.
    const auto pieces = job_pieces({900, 450});
    const auto stock = job_stock({500, 1000});
    start(pieces, stock);
    pick_stock_least_leftover(context, solution, pieces, stock, 1000000000, random);
    EXPECT_EQ(bar_stocks(solution), (list{0, 1}));
    // Start again, so that the second heuristic begins from an empty solution.
    start(pieces, stock);
    // Most used picks the 1000 record first, since it takes the 900 against the 450 that the 500
    // record takes.
    pick_stock_most_used(context, solution, pieces, stock, 1000000000, random);
    EXPECT_EQ(bar_stocks(solution), (list{1, 0}));
    EXPECT_EQ(bar_pieces(solution, 0), (list{0}));
    EXPECT_EQ(solution.stock_length_used, 1500);
}

// Both records can hold the 400. The 450 record leaves 50 against the 500 record's 100, so it wins
// the tie.
TEST_F(bar_by_bar, most_used_tie_goes_to_the_smaller_leftover) {
    const auto pieces = job_pieces({400});
    const auto stock = job_stock({500, 450});  // both use 400
    start(pieces, stock);
    pick_stock_most_used(context, solution, pieces, stock, 1000000000, random);
    EXPECT_EQ(bar_stocks(solution), (list{1}));
    EXPECT_EQ(solution.total_leftover, 50.0);
}

// Three equal 1000 records priced 1, 2 and 4, with context.type set to 1. The one filling of two
// 500 pieces is repeated on each record in turn, so the piece pairs go to bars 0, 1 and 2, and the
// prices add to 1 + 2 + 4 = 7.
TEST_F(bar_by_bar, identical_stock_cuts_each_repetition_from_the_next_record) {
    context.type = 1;
    const auto pieces = job_pieces({500, 500, 500, 500, 500, 500});
    const auto stock = job_stock({1000, 1000, 1000}, {1.0, 2.0, 4.0});
    start(pieces, stock);
    fill_identical_stock(context, solution, stock, pieces, random);
    EXPECT_EQ(progress_calls, 1);  // one filling gives all three bars
    EXPECT_EQ(bar_stocks(solution), (list{0, 1, 2}));
    EXPECT_EQ(solution.piece_stock_index, (list{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(solution.stock_bar_index, (list{0, 1, 2}));
    EXPECT_EQ(solution.price_total, 7.0);  // each bar at its own record's price
    EXPECT_EQ(solution.placed_length, 3000);
    EXPECT_EQ(solution.stock_length_used, 3000);
    EXPECT_EQ(solution.bars_with_leftover, 0);
}

// Six 500 pieces would need three repetitions of the filling, but only two records exist, so the
// last two pieces stay at -1.
TEST_F(bar_by_bar, identical_stock_stops_at_the_last_record) {
    const auto pieces = job_pieces({500, 500, 500, 500, 500, 500});
    const auto stock = job_stock({1000, 1000});
    start(pieces, stock);
    fill_identical_stock(context, solution, stock, pieces, random);
    EXPECT_EQ(solution.bar_count(), 2);
    EXPECT_EQ(solution.piece_stock_index, (list{0, 0, 1, 1, -1, -1}));
}

// Both pieces are longer than either 1000 record: one progress call, then no bar and no stock
// used.
TEST_F(bar_by_bar, identical_stock_ends_when_nothing_fits) {
    const auto pieces = job_pieces({1200, 1100});
    const auto stock = job_stock({1000, 1000});
    start(pieces, stock);
    fill_identical_stock(context, solution, stock, pieces, random);
    EXPECT_EQ(progress_calls, 1);
    EXPECT_EQ(solution.bar_count(), 0);
    EXPECT_EQ(solution.stock_length_used, 0);
}

TEST_F(bar_by_bar, mitred_pieces_end_the_order_search) {
    // Parallel cuts nest: three pieces of 300 take about 800 of each bar.
    context.width = 50;
    context.ox_rotation_allowed = 0;
    context.oy_rotation_allowed = 0;
    context.oz_rotation_allowed = 0;
    context.level = 4;
    t_part_1d_int_array pieces;
    // Six 300 pieces with end angles 45 and 135; own_index is set so that each piece refers to its
    // own position.
    for (int32_t i = 0; i < 6; ++i) {
        pieces.records.push_back(piece(300, 45, 135));
        pieces[i].own_index = i;
    }
    const auto stock = job_stock({1000, 1000});
    // The full and the quick identical-stock fillings must both give two bars of three pieces
    // each.
    for (bool quick : {false, true}) {
        start(pieces, stock);
        if (quick)
            fill_identical_stock_quick(context, solution, stock, pieces, random);
        else
            fill_identical_stock(context, solution, stock, pieces, random);
        ASSERT_EQ(solution.bar_count(), 2) << quick;
        EXPECT_EQ(solution.bar_at(0)->piece_count(), 3) << quick;
        EXPECT_EQ(solution.bar_at(1)->piece_count(), 3) << quick;
        // About 200 left on each bar, which matches the nesting described above: 2 × (1000 - 800)
        // = 400.
        EXPECT_NEAR(solution.total_leftover, 400.0, 1e-9) << quick;
    }
}

// One 600 piece on records 300, 1000, 1000 and 1000. The 300 record fits nothing and gets no bar,
// and the first 1000 record takes the piece.
TEST_F(bar_by_bar, in_order_skips_records_nothing_fits_and_stops_when_all_are_cut) {
    const auto pieces = job_pieces({600});
    const auto stock = job_stock({300, 1000, 1000, 1000});
    start(pieces, stock);
    fill_stock_in_order(context, solution, pieces, stock, random);
    EXPECT_EQ(progress_calls, 3);  // the third record finds nothing left
    EXPECT_EQ(bar_stocks(solution), (list{1}));
    EXPECT_EQ(solution.stock_bar_index, (list{-1, 0, -1, -1}));
}

TEST_F(bar_by_bar, candidates_are_the_unplaced_pieces_that_fit) {
    // Pieces in the run's order, not their own; piece 0 is already cut, piece 2 is too long.
    t_part_1d_int_array pieces = job_pieces({700, 300, 2000, 200});
    pieces[0].own_index = 3;
    pieces[1].own_index = 0;
    pieces[2].own_index = 2;
    pieces[3].own_index = 1;
    const auto stock = job_stock({1000});
    start(pieces, stock);
    // piece_stock_index is indexed by own_index. Marking entry 0 makes the 300 piece (own_index 0)
    // count as already cut, so the bar takes the 700 and the 200, for 900, and leaves 100.
    solution.piece_stock_index[0] = 7;
    fill_stock_in_order(context, solution, pieces, stock, random);
    ASSERT_EQ(solution.bar_count(), 1);
    EXPECT_EQ(bar_pieces(solution, 0), (list{1, 3}));  // 200 and 700, read back last first
    EXPECT_EQ(solution.piece_stock_index, (list{7, 0, -1, 0}));
    EXPECT_EQ(solution.bar_at(0)->placed_length, 900);
    EXPECT_EQ(solution.total_leftover, 100.0);
}

TEST_F(bar_by_bar, stop_request_keeps_the_bars_cut_so_far) {
    const auto pieces = job_pieces({900, 900, 900});
    const auto stock = job_stock({1000, 1000, 1000});
    start(pieces, stock);
    // Idle is set during the second progress call, so only the first bar, one 900 piece on 1000,
    // is kept.
    stop_at_progress = 2;
    fill_stock_in_order(context, solution, pieces, stock, random);
    EXPECT_EQ(solution.bar_count(), 1);
    EXPECT_EQ(solution.stock_length_used, 1000);

    // With idle already set before the call, least leftover cuts no bar at all.
    context.idle = 1;
    start(pieces, stock);
    pick_stock_least_leftover(context, solution, pieces, stock, 1000000000, random);
    EXPECT_EQ(solution.bar_count(), 0);
}

TEST_F(bar_by_bar, stock_picking_asks_for_progress_before_each_trial) {
    // Two trials for the first bar (1000 and 800), one for the second: a stop asked for in the
    // second bar's trial keeps the first bar only.
    const auto pieces = job_pieces({700, 700});
    const auto stock = job_stock({1000, 800});
    for (int stop_at : {0, 3}) {
        // Idle and the call count carry over between passes of the loop, so each pass clears them
        // first.
        context.idle = 0;
        progress_calls = 0;
        stop_at_progress = stop_at;
        start(pieces, stock);
        pick_stock_least_leftover(context, solution, pieces, stock, 1000000000, random);
        // Three calls in both passes. The stop at call 3 removes only that trial's bar, not the
        // first bar.
        EXPECT_EQ(progress_calls, 3) << stop_at;
        EXPECT_EQ(bar_stocks(solution), stop_at == 0 ? (list{1, 0}) : (list{1})) << stop_at;
    }
}

}  // namespace
