/*
 * Tests the t_cut1d_interface facade from end to end: setters that clamp or ignore bad values,
 * record setters and getters, and full runs started with start_optimization. The facade_run
 * fixture registers static callbacks with itself as the user data. Each callback counts its call,
 * then runs an optional hook, so a test can stop the run, change settings or read results from
 * inside a callback. The finished callback reads every bar through the getters, because the tests
 * expect the result to be gone once it returns. expect_sound then checks that reading against the
 * demand and the stock lengths.
 */
#include "engine_1d/cut1d_interface.h"

#include "tests/engine_1d/cut1d_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using list = std::vector<int32_t>;

// One bar as the getters report it.
struct t_bar_read {
    // Defaults that no getter should report, so a getter that leaves an output unset shows up in a
    // comparison.
    int32_t stock_index = -9;
    int32_t stock_id = -9;
    list pieces;  // demand indexes in cutting order
    double leftover = -1.0;
    // Bottom start position of each piece, in the same order as pieces.
    std::vector<double> bottom_start;
};

// Drives a facade and records what its callbacks see. Hooks run inside the callbacks.
class facade_run : public ::testing::Test {
public:
    t_cut1d_interface facade;
    int progress_calls = 0;
    int heuristic_calls = 0;
    int finished_calls = 0;
    int length_calls = 0;
    std::function<void()> on_progress;
    std::function<void()> on_heuristic;
    std::function<void()> on_length;
    std::function<void()> on_finish;
    std::vector<t_bar_read> bars;  // read inside the last on_finished
    // Placed count read inside the last finished callback; it stays -1 until one runs.
    int32_t placed = -1;

    static facade_run& self(void* user) { return *static_cast<facade_run*>(user); }
    static void progress(void* user) {
        ++self(user).progress_calls;
        if (self(user).on_progress) self(user).on_progress();
    }
    static void heuristic_done(void* user) {
        ++self(user).heuristic_calls;
        if (self(user).on_heuristic) self(user).on_heuristic();
    }
    static void stock_length_done(void* user) {
        ++self(user).length_calls;
        if (self(user).on_length) self(user).on_length();
    }
    // Records the bars and the placed count before running the hook, so a hook that changes the
    // facade cannot change what was recorded.
    static void finished(void* user) {
        facade_run& f = self(user);
        ++f.finished_calls;
        f.bars = f.read_bars();
        f.placed = f.facade.get_number_of_placed_pieces();
        if (f.on_finish) f.on_finish();
    }

    void SetUp() override {
        // The callbacks are given in the order progress, finished, heuristic done, stock length
        // done; the first run test checks that each one reaches its own counter.
        facade.set_callbacks(this, progress, finished, heuristic_done, stock_length_done);
    }

    // Walks bars 0 to get_number_of_bars() - 1. For each bar it takes the piece count, stock index
    // and stock id, the leftover from get_bar_waste, and each piece's demand index and bottom
    // start. The other outputs go into scratch variables and are dropped.
    std::vector<t_bar_read> read_bars() const {
        std::vector<t_bar_read> out;
        for (int32_t i = 0; i < facade.get_number_of_bars(); ++i) {
            t_bar_read bar;
            int32_t count = 0;
            facade.get_bar_number_of_pieces(i, count, bar.stock_index, bar.stock_id);
            double a1 = 0.0;
            double a2 = 0.0;
            int32_t s = 0;
            int32_t sid = 0;
            facade.get_bar_waste(i, bar.leftover, a1, a2, s, sid);
            for (int32_t j = 0; j < count; ++j) {
                int32_t demand = -1;
                int32_t demand_id = -1;
                uint8_t x = 0;
                uint8_t y = 0;
                uint8_t z = 0;
                facade.get_bar_piece(i, j, s, demand, x, y, z, sid, demand_id);
                bar.pieces.push_back(demand);
                double bs = 0.0;
                double be = 0.0;
                double ts = 0.0;
                double te = 0.0;
                facade.get_bar_piece_positions(i, j, bs, be, ts, te);
                bar.bottom_start.push_back(bs);
            }
            out.push_back(bar);
        }
        return out;
    }

    // Demand piece i gets id 100 + i, so ids can be told apart from indexes: piece 1 reads back as
    // id 101.
    void demand(const list& lengths, double angle1 = 90.0, double angle2 = 90.0) {
        facade.set_number_of_demand_pieces(static_cast<int32_t>(lengths.size()));
        for (int32_t i = 0; i < static_cast<int32_t>(lengths.size()); ++i)
            facade.set_demand_piece(i, lengths[static_cast<std::size_t>(i)], angle1, angle2, 100 + i);
    }

    // Stock records {length, priority}, price 1.
    void stock(const std::vector<std::pair<int32_t, int32_t>>& records) {
        // Stock record i gets id 200 + i, so the first record reads back as stock id 200.
        facade.set_number_of_repository_pieces(static_cast<int32_t>(records.size()));
        for (int32_t i = 0; i < static_cast<int32_t>(records.size()); ++i)
            facade.set_repository_piece2(i, records[static_cast<std::size_t>(i)].first, 1.0,
                                         records[static_cast<std::size_t>(i)].second, 200 + i);
    }

    // Every demand piece on exactly one bar, every bar within its stock with a kerf between pieces.
    void expect_sound(const list& lengths, const list& stock_lengths, int32_t blade) const {
        std::vector<int> seen(lengths.size(), 0);
        for (const t_bar_read& bar : bars) {
            ASSERT_GE(bar.stock_index, 0);
            ASSERT_LT(bar.stock_index, static_cast<int32_t>(stock_lengths.size()));
            int64_t used = 0;
            for (int32_t p : bar.pieces) {
                ASSERT_GE(p, 0);
                ASSERT_LT(p, static_cast<int32_t>(lengths.size()));
                ++seen[static_cast<std::size_t>(p)];
                used += lengths[static_cast<std::size_t>(p)];
            }
            // A bar of n pieces needs n - 1 kerfs of the blade width between them, which are added
            // to the length the pieces take.
            used += static_cast<int64_t>(blade) * (static_cast<int64_t>(bar.pieces.size()) - 1);
            EXPECT_LE(used, stock_lengths[static_cast<std::size_t>(bar.stock_index)]);
        }
        // Each demand piece must appear on exactly one bar: none missing and none cut twice.
        for (int n : seen)
            EXPECT_EQ(n, 1);
    }
};

// Expected clamping: the optimization level to 1..200, each rotation flag to 0 or 1 with any
// non-zero value reading as 1, and sizes from negative to 0. A length unit of 0 becomes 1. An
// unknown value for unmatched angles or the optimization type, such as 7 or 3, reads back as 0.
TEST(cut1d_interface_settings, clamp_or_ignore_bad_values) {
    t_cut1d_interface f;
    // The probe reaches the optimizer's settings that have no getter of their own.
    const t_optimizer_global_1d& o = t_cut1d_interface_probe::optimizer(f);
    EXPECT_STREQ(f.get_version(), "3.11.7.0");
    f.set_optimization_level(0);
    EXPECT_EQ(f.get_optimization_level(), 1);
    f.set_optimization_level(500);
    EXPECT_EQ(f.get_optimization_level(), 200);
    f.set_ox_rotation_allowed(7);
    f.set_oy_rotation_allowed(0);
    f.set_oz_rotation_allowed(-1);
    EXPECT_EQ(f.get_ox_rotation_allowed(), 1);
    EXPECT_EQ(f.get_oy_rotation_allowed(), 0);
    EXPECT_EQ(f.get_oz_rotation_allowed(), 1);
    f.set_oz_rotation_allowed(0);
    EXPECT_EQ(f.get_oz_rotation_allowed(), 0);
    EXPECT_EQ(f.get_ox_rotation_allowed(), 1) << "each axis apart";
    f.set_cut_not_matched_angles(7);
    EXPECT_EQ(o.cut_not_matched_angles, 0);
    f.set_cut_not_matched_angles(1);
    EXPECT_EQ(o.cut_not_matched_angles, 1);
    f.set_optimization_type(3);
    EXPECT_EQ(f.get_optimization_type(), 0);
    f.set_optimization_type(2);
    EXPECT_EQ(f.get_optimization_type(), 2);
    f.set_blade_width(-4);
    f.set_width(-1);
    f.set_max_pieces_per_bar(-2);
    f.set_max_garbage_waste(-3);
    f.set_min_reused_waste(-3);
    f.set_space_between_cuts(-0.5);
    EXPECT_EQ(f.get_blade_width(), 0);
    EXPECT_EQ(f.get_width(), 0);
    EXPECT_EQ(o.max_pieces_per_bar, 0);
    EXPECT_EQ(o.max_garbage_waste, 0);
    EXPECT_EQ(o.min_reused_waste, 0);
    EXPECT_EQ(o.space_between_cuts, 0.0);
    f.set_length_unit(0);
    EXPECT_EQ(o.length_unit, 1);
    f.set_length_unit(100);
    EXPECT_EQ(o.length_unit, 100);

    // Only the first call is kept. Min above max (10 to 5) and a zero step both leave the search
    // as it was set.
    f.set_stock_length_search(100, 200, 10);
    f.set_stock_length_search(10, 5, 1);
    f.set_stock_length_search(0, 10, 0);
    int32_t min = 0, max = 0, step = 0;
    f.get_stock_length_search(min, max, step);
    EXPECT_EQ(min, 100);
    EXPECT_EQ(max, 200);
    EXPECT_EQ(step, 10);
}

TEST(cut1d_interface_records, angles_values_and_bad_indexes) {
    t_cut1d_interface f;
    f.set_number_of_demand_pieces(3);
    // An angle of 180 makes both ends read back as 90, while 45 with 135 on piece 1 is kept as
    // given.
    f.set_demand_piece(0, 500, 45.0, 180.0, 7);
    f.set_demand_piece(1, 600, 45.0, 135.0, 8);
    f.set_demand_piece3(2, 700, 90.0, 90.0, -3.0, 4, 9);
    f.set_demand_piece(3, 800, 90.0, 90.0, 10);  // out of range
    int32_t length = 0;
    double a1 = 0.0;
    double a2 = 0.0;
    int32_t id = 0;
    ASSERT_TRUE(f.get_demand_piece(0, length, a1, a2, id));
    EXPECT_EQ(a1, 90.0);
    EXPECT_EQ(a2, 90.0);
    ASSERT_TRUE(f.get_demand_piece(1, length, a1, a2, id));
    EXPECT_EQ(a1, 45.0);
    EXPECT_EQ(a2, 135.0);
    double value = -1.0;
    int32_t group_key = 0;
    ASSERT_TRUE(f.get_demand_piece3(2, length, a1, a2, value, group_key, id));
    EXPECT_EQ(length, 700);
    // The value given as -3.0 reads back as 0.
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(group_key, 4);
    EXPECT_EQ(id, 9);
    // own_index of a demand record equals its position in the list.
    EXPECT_EQ(t_cut1d_interface_probe::optimizer(f).demand[2].own_index, 2);
    EXPECT_FALSE(f.get_demand_piece3(3, length, a1, a2, value, group_key, id));
    // A failed getter leaves its outputs untouched, so the -5 survives.
    length = -5;
    EXPECT_FALSE(f.get_demand_piece(3, length, a1, a2, id));
    EXPECT_EQ(length, -5);
    EXPECT_EQ(f.get_number_of_demand_pieces(), 3);

    f.set_number_of_repository_pieces(1);
    f.set_repository_piece2(0, 6000, 2.5, 1, 70);
    f.set_repository_piece2(0, -1, 9.0, 9, 99);  // a negative length changes nothing
    double price = 0.0;
    int32_t priority = 0;
    ASSERT_TRUE(f.get_repository_piece(0, length, price, priority, a1, a2, id));
    EXPECT_EQ(length, 6000);
    EXPECT_EQ(price, 2.5);
    EXPECT_EQ(priority, 1);
    EXPECT_EQ(id, 70);
}

// 400 + 300 + 300 = 1000 with no blade fills one bar exactly, and the run is expected to find that
// single bar.
TEST_F(facade_run, callbacks_reach_their_slots_in_the_given_order) {
    demand({400, 300, 300});
    stock({{1000, 0}, {1000, 0}});
    facade.start_optimization();
    EXPECT_GT(progress_calls, 0);  // the identical-stock heuristics report per bar
    EXPECT_GT(heuristic_calls, 0);
    EXPECT_EQ(finished_calls, 1);
    // No stock length search was set, so the stock-length callback is never called.
    EXPECT_EQ(length_calls, 0);
    EXPECT_EQ(placed, 3);
    expect_sound({400, 300, 300}, {1000, 1000}, 0);
    EXPECT_EQ(bars.size(), 1u);
}

// Once start_optimization returns, the getters report nothing. The bar was captured inside
// finished.
TEST_F(facade_run, result_is_gone_when_on_finished_returns) {
    demand({400, 300});
    stock({{1000, 0}});
    facade.start_optimization();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(facade.get_number_of_bars(), 0);
    EXPECT_EQ(facade.get_number_of_placed_pieces(), 0);
    EXPECT_EQ(facade.get_total_waste(), 0.0);
    int32_t bar = 5;
    int32_t id = 5;
    int32_t s = 5;
    int32_t sid = 5;
    // The placement getter fails and leaves bar at 5.
    EXPECT_FALSE(facade.get_demand_piece_placement(0, bar, id, s, sid));
    EXPECT_EQ(bar, 5);
}

TEST_F(facade_run, getters_report_the_bars_with_ids_positions_and_placements) {
    facade.set_blade_width(5);
    demand({300, 200});
    stock({{1000, 0}});
    on_finish = [this] {
        int32_t stock_index = -1;
        int32_t demand_index = -1;
        int32_t stock_id = -1;
        int32_t demand_id = -1;
        uint8_t x = 9;
        uint8_t y = 9;
        uint8_t z = 9;
        ASSERT_TRUE(facade.get_bar_piece(0, 0, stock_index, demand_index, x, y, z, stock_id, demand_id));
        EXPECT_EQ(stock_index, 0);
        EXPECT_EQ(stock_id, 200);
        // With the blade at 5, piece 0 (300) is cut first from 0 to 300, then one kerf, so piece 1
        // (200) runs from 305 to 505.
        EXPECT_EQ(demand_index, 0);  // square bars: longest first
        EXPECT_EQ(demand_id, 100);
        EXPECT_EQ(x + y + z, 0);
        demand_index = 77;
        EXPECT_FALSE(facade.get_bar_piece(0, -1, stock_index, demand_index, x, y, z, stock_id, demand_id));
        EXPECT_FALSE(facade.get_bar_piece(1, 0, stock_index, demand_index, x, y, z, stock_id, demand_id));
        EXPECT_EQ(demand_index, 77);

        double bs = 0.0;
        double be = 0.0;
        double ts = 0.0;
        double te = 0.0;
        ASSERT_TRUE(facade.get_bar_piece_positions(0, 1, bs, be, ts, te));
        EXPECT_DOUBLE_EQ(bs, 305.0);
        EXPECT_DOUBLE_EQ(be, 505.0);
        EXPECT_DOUBLE_EQ(ts, 305.0);
        EXPECT_FALSE(facade.get_bar_piece_positions(0, 2, bs, be, ts, te));
        // Unlike the index getters, a failed position read sets all four outputs to 0, even though
        // they held 305 and 505 before.
        EXPECT_EQ(bs + be + ts + te, 0.0);

        EXPECT_DOUBLE_EQ(facade.get_total_waste(), 490.0);  // 1000 - 505 - the last kerf
        int32_t bar = -9;
        int32_t id = -9;
        int32_t sid = -9;
        ASSERT_TRUE(facade.get_demand_piece_placement(1, bar, id, stock_index, sid));
        EXPECT_EQ(bar, 0);
        EXPECT_EQ(id, 101);
        EXPECT_EQ(stock_index, 0);
        EXPECT_EQ(sid, 200);
    };
    facade.start_optimization();
    EXPECT_EQ(finished_calls, 1);
}

TEST_F(facade_run, unplaced_piece_reads_as_minus_one) {
    // With only a 1000 record, the second piece can never be placed, so only one piece is placed.
    demand({400, 1200});  // the second is longer than any stock
    stock({{1000, 0}});
    on_finish = [this] {
        int32_t bar = 0;
        int32_t id = 0;
        int32_t s = 0;
        int32_t sid = 0;
        ASSERT_TRUE(facade.get_demand_piece_placement(1, bar, id, s, sid));
        EXPECT_EQ(bar, -1);
        EXPECT_EQ(id, 101);
        EXPECT_EQ(s, -1);
        EXPECT_EQ(sid, -1);
    };
    facade.start_optimization();
    EXPECT_EQ(placed, 1);
}

// An empty demand list, and then a stock shorter than every piece: each run still calls finished
// once and leaves no bars. The heuristic count covers both runs, so neither reports a heuristic.
TEST_F(facade_run, empty_input_still_finishes_once) {
    stock({{1000, 0}});
    facade.start_optimization();
    EXPECT_EQ(finished_calls, 1);
    EXPECT_TRUE(bars.empty());

    demand({400});
    stock({{300, 0}});  // shorter than every piece
    facade.start_optimization();
    EXPECT_EQ(finished_calls, 2);
    EXPECT_TRUE(bars.empty());
    EXPECT_EQ(heuristic_calls, 0);
}

TEST_F(facade_run, identical_stock_beyond_the_pieces_is_set_aside) {
    demand({100, 200, 300, 400, 500});
    // A hundred identical 1000 records for five pieces. The run is expected to prepare only five
    // of them, one per piece, and still cut soundly.
    std::vector<std::pair<int32_t, int32_t>> records(100, {1000, 0});
    stock(records);
    int32_t prepared = -1;
    on_finish = [&] { prepared = t_cut1d_interface_probe::optimizer(facade).current.prepared_stock_count; };
    facade.start_optimization();
    EXPECT_EQ(prepared, 5);
    expect_sound({100, 200, 300, 400, 500}, list(100, 1000), 0);
}

TEST_F(facade_run, waste_limit_on_one_length_reports_every_stage) {
    facade.set_max_garbage_waste(10);
    demand({400, 300, 300, 200});
    stock({{1000, 0}, {1000, 0}});
    facade.start_optimization();
    // Before each of the nineteen stages, one from the pattern generation, two at the end.
    EXPECT_EQ(heuristic_calls, 22);
    EXPECT_EQ(finished_calls, 1);
}

// Stops at the seventh heuristic-done call. Exactly seven calls means nothing more is reported
// after the stop except the one finish.
TEST_F(facade_run, stop_from_heuristic_done_reports_the_best_so_far_once) {
    demand({400, 300, 300, 200, 500, 500});
    stock({{1000, 0}, {1000, 0}, {1000, 0}, {1000, 0}});
    on_heuristic = [this] {
        if (heuristic_calls == 7) facade.stop_optimization();
    };
    facade.start_optimization();
    EXPECT_EQ(heuristic_calls, 7);
    EXPECT_EQ(finished_calls, 1);
    EXPECT_EQ(placed, 6);  // the first identical-stock stage had cut everything
    expect_sound({400, 300, 300, 200, 500, 500}, list(4, 1000), 0);
}

TEST_F(facade_run, after_a_stop_only_the_finish_is_reported) {
    // Stopped from its k-th progress or heuristic-done call, for every k that an unstopped run
    // makes, the run reports nothing but its finish: a stop is answered at once. (On a job this
    // small no step that runs to its end after a stop does a call's worth of work.)
    const auto start = [this] {
        demand({400, 300, 300, 200, 500, 500, 700, 250, 650});
        stock({{1000, 0}, {1000, 0}, {1200, 0}, {1200, 0}, {900, 0}, {900, 0}});
        facade.start_optimization();
    };
    start();
    // The unstopped run's call count bounds k, so every call that run makes is tried in turn as
    // the point of the stop.
    const int unstopped = progress_calls + heuristic_calls;
    ASSERT_GT(progress_calls, 0);
    for (int k = 1; k <= unstopped; ++k) {
        progress_calls = 0;
        heuristic_calls = 0;
        finished_calls = 0;
        int calls = 0;
        // Shared by both hooks, so k counts progress and heuristic-done calls together.
        const auto count = [&] {
            if (++calls == k) facade.stop_optimization();
        };
        on_progress = count;
        on_heuristic = count;
        start();
        EXPECT_EQ(progress_calls + heuristic_calls, k) << "stopped at " << k;
        EXPECT_EQ(finished_calls, 1) << "stopped at " << k;
    }
}

TEST_F(facade_run, counted_work_calls_without_changing_the_plan_and_a_stop_there_ends_the_run) {
    // The count setters, the preparation's copies and sorts, the freeing of the solutions that
    // lost, the mitre pass, the stock groups and the final pass tell the optimiser's poll of their
    // work. Told to call every few units they call often, and the bars are those of a run that
    // calls rarely. Stopped at a call, counted or not, the run reports its finish once, and calls
    // nothing more but what counts the work that runs to its end: with the poll's calls put out of
    // reach at the stop, none at all. Those calls change nothing of what the run reports.
    struct t_job {
        const char* name;
        double angle1;
        double angle2;
        int32_t second_priority;
    };
    const list lengths{400, 300, 300, 200, 500, 500, 700, 250, 650, 350, 450, 150};
    const list stock_lengths{1000, 1000, 1200, 1200, 900, 900, 1000, 1200};
    // Square cuts, mitred cuts, and stock of two priorities on alternating records, each run
    // through the same checks.
    for (const t_job job : {t_job{"square", 90.0, 90.0, 0}, t_job{"mitred", 45.0, 135.0, 0},
                            t_job{"two priorities", 90.0, 90.0, 1}}) {
        SCOPED_TRACE(job.name);
        const auto start = [&](int64_t units) {
            progress_calls = 0;
            heuristic_calls = 0;
            finished_calls = 0;
            // Sets how many work units pass between the poll's calls. At 64 the counted work calls
            // often, and at the default it calls rarely.
            t_cut1d_interface_probe::work_poll(facade).units_per_call = units;
            demand(lengths, job.angle1, job.angle2);
            std::vector<std::pair<int32_t, int32_t>> records;
            for (std::size_t i = 0; i < stock_lengths.size(); ++i)
                records.emplace_back(stock_lengths[i], i % 2 == 0 ? 0 : job.second_priority);
            stock(records);
            facade.start_optimization();
        };
        on_progress = nullptr;
        on_heuristic = nullptr;
        start(t_work_poll_1d::default_units_per_call);
        const std::vector<t_bar_read> quiet = bars;
        const int quiet_calls = progress_calls + heuristic_calls;
        start(64);
        const int unstopped = progress_calls + heuristic_calls;
        // Polling every 64 units must add more than twenty calls over the quiet run, which shows
        // that the counted work really calls.
        EXPECT_GT(unstopped, quiet_calls + 20);
        // Frequent calls must leave the plan unchanged: the same bars, pieces, leftovers and
        // positions as the quiet run.
        ASSERT_EQ(bars.size(), quiet.size());
        for (std::size_t b = 0; b < bars.size(); ++b) {
            EXPECT_EQ(bars[b].stock_index, quiet[b].stock_index);
            EXPECT_EQ(bars[b].pieces, quiet[b].pieces);
            EXPECT_EQ(bars[b].leftover, quiet[b].leftover);
            EXPECT_EQ(bars[b].bottom_start, quiet[b].bottom_start);
        }
        // Every call of the first hundred, then a hundred spread over the rest.
        int called_after_a_stop = 0;
        // k runs from 1 to 99 one by one, then steps by unstopped / 100, at least 1, to the end.
        for (int k = 1; k <= unstopped; k += k < 100 ? 1 : std::max(1, unstopped / 100)) {
            int calls = 0;
            bool counted_after = true;
            // Stops on the k-th call. When counted_after is false, it also moves units_per_call to
            // INT64_MAX, so the poll makes no further calls after the stop.
            const auto count = [&] {
                if (++calls != k) return;
                facade.stop_optimization();
                if (!counted_after) t_cut1d_interface_probe::work_poll(facade).units_per_call = INT64_MAX;
            };
            int heuristics_after_the_stop = 0;
            on_progress = count;
            // calls >= k before count() runs means the k-th call has already happened, so this
            // heuristic-done call came after the stop and is counted as a failure.
            on_heuristic = [&] {
                if (calls >= k) ++heuristics_after_the_stop;
                count();
            };
            // First pass: the poll is silenced at the stop, so exactly k calls and one finish are
            // expected.
            counted_after = false;
            start(64);
            EXPECT_EQ(progress_calls + heuristic_calls, k) << "stopped at " << k;
            EXPECT_EQ(finished_calls, 1) << "stopped at " << k;
            const std::vector<t_bar_read> stopped = bars;

            // Second pass: the poll stays at 64, so work that runs to its end after the stop may
            // still call. Those extra calls are added up below and must not change the bars.
            calls = 0;
            counted_after = true;
            start(64);
            EXPECT_EQ(heuristics_after_the_stop, 0) << "stopped at " << k;
            EXPECT_EQ(finished_calls, 1) << "stopped at " << k;
            called_after_a_stop += progress_calls + heuristic_calls - k;
            ASSERT_EQ(bars.size(), stopped.size()) << "stopped at " << k;
            for (std::size_t b = 0; b < bars.size(); ++b) {
                EXPECT_EQ(bars[b].pieces, stopped[b].pieces) << "stopped at " << k;
                EXPECT_EQ(bars[b].bottom_start, stopped[b].bottom_start) << "stopped at " << k;
            }
            // What it reports is cut: no piece twice, no bar over its stock.
            std::vector<int> seen(lengths.size(), 0);
            for (const t_bar_read& bar : bars) {
                int64_t used = 0;
                for (const int32_t p : bar.pieces) {
                    // No piece may be seen twice across the stopped run's bars.
                    EXPECT_EQ(++seen[static_cast<std::size_t>(p)], 1) << "stopped at " << k;
                    used += lengths[static_cast<std::size_t>(p)];
                }
                EXPECT_LE(used, stock_lengths[static_cast<std::size_t>(bar.stock_index)])
                    << "stopped at " << k;
            }
        }
        EXPECT_GT(called_after_a_stop, 0) << "what runs to its end after a stop asks for progress";
        // Restores the default poll before the next job and the later tests.
        t_cut1d_interface_probe::work_poll(facade).units_per_call = t_work_poll_1d::default_units_per_call;
    }
}

TEST_F(facade_run, settings_during_a_run_are_ignored_even_after_a_stop) {
    demand({400, 300, 300, 200});
    stock({{1000, 0}, {1000, 0}});
    on_heuristic = [this] {
        if (heuristic_calls != 7) return;
        facade.stop_optimization();
        // The run still works on these; they must survive.
        facade.set_number_of_demand_pieces(0);
        facade.set_number_of_repository_pieces(0);
        facade.set_blade_width(50);
        facade.start_optimization();  // no second run inside the first
    };
    // A setter called inside finished is ignored too: the demand count still reads 4 after the
    // run.
    on_finish = [this] { facade.set_number_of_demand_pieces(0); };
    facade.start_optimization();
    EXPECT_EQ(finished_calls, 1);
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(facade.get_number_of_demand_pieces(), 4);
    EXPECT_EQ(facade.get_blade_width(), 0);
    expect_sound({400, 300, 300, 200}, {1000, 1000}, 0);

    facade.set_blade_width(50);  // between runs it acts
    EXPECT_EQ(facade.get_blade_width(), 50);
}

TEST_F(facade_run, count_setters_call_progress_as_they_make_records_and_a_stop_there_leaves_the_list_empty) {
    // Millions of records take a while: a count setter makes them a slice at a time, with a call of
    // on_progress after each call's worth. No run is going on then: the records made so far read
    // and take their values, count and parameter setters and a start are ignored as during a run,
    // and a stop ends the setter with its list empty, so that a run started on it cuts nothing.
    struct t_list {
        const char* name;
        std::function<void(int32_t)> set_count;
        std::function<int32_t()> count;
        // Sets record i and reads it back: true when it took the length.
        std::function<bool(int32_t, int32_t)> set_and_read;
    };
    const t_list lists[] = {
        {"demand", [this](int32_t n) { facade.set_number_of_demand_pieces(n); },
         [this] { return facade.get_number_of_demand_pieces(); },
         [this](int32_t i, int32_t length) {
             facade.set_demand_piece(i, length, 90.0, 90.0, i);
             int32_t read = 0;
             double a1 = 0.0;
             double a2 = 0.0;
             int32_t id = 0;
             return facade.get_demand_piece(i, read, a1, a2, id) && read == length;
         }},
        {"stock", [this](int32_t n) { facade.set_number_of_repository_pieces(n); },
         [this] { return facade.get_number_of_repository_pieces(); },
         [this](int32_t i, int32_t length) {
             facade.set_repository_piece2(i, length, 1.0, 0, i);
             int32_t read = 0;
             int32_t id = 0;
             return facade.get_repository_piece_length(i, read, id) && read == length;
         }},
    };
    constexpr int32_t n = 200;
    // At 64 units a call, making the records calls progress often enough to reach the tenth call
    // before all 200 are made.
    t_cut1d_interface_probe::work_poll(facade).units_per_call = 64;
    for (const t_list& l : lists) {
        SCOPED_TRACE(l.name);
        progress_calls = 0;
        on_progress = nullptr;
        l.set_count(n);
        EXPECT_EQ(l.count(), n);
        // A record or two a call: a call's worth is 64 bytes here.
        EXPECT_GE(progress_calls, n / 2);
        EXPECT_TRUE(l.set_and_read(n - 1, 1234));

        progress_calls = 0;
        int32_t made_at_the_stop = -1;
        bool first_record_set = false;
        // At the tenth progress call: note how many records exist, set and read record 0, try the
        // count and parameter setters and a start, then stop.
        on_progress = [&] {
            if (progress_calls != 10) return;
            made_at_the_stop = l.count();
            first_record_set = l.set_and_read(0, 777);
            facade.set_number_of_demand_pieces(3);
            facade.set_number_of_repository_pieces(3);
            facade.set_blade_width(50);
            facade.start_optimization();
            facade.stop_optimization();
        };
        l.set_count(n);
        // The records made go back, which may count for one call more.
        EXPECT_LE(progress_calls, 11) << "no record made after the stop";
        EXPECT_GT(made_at_the_stop, 0);
        EXPECT_LT(made_at_the_stop, n);
        EXPECT_TRUE(first_record_set);
        // The stop ends the setter with its list emptied, not with the records made so far.
        EXPECT_EQ(l.count(), 0);
        EXPECT_EQ(facade.get_blade_width(), 0);
        EXPECT_EQ(finished_calls, 0) << "no run from inside the setter";
    }
    on_progress = nullptr;
    t_cut1d_interface_probe::work_poll(facade).units_per_call = t_work_poll_1d::default_units_per_call;

    // A run on a list a stop emptied ends at once, nothing cut.
    stock({{1000, 0}, {1000, 0}});
    facade.start_optimization();
    EXPECT_EQ(finished_calls, 1);
    EXPECT_TRUE(bars.empty());
    EXPECT_EQ(placed, 0);
}

TEST_F(facade_run, same_seed_repeats_the_bars_on_the_same_facade) {
    facade.set_random_seed(11);
    // Cut a hair off square: whether they count as mitred depends on the precision of the single-bar
    // filling, which the run's later steps set to the run's own tolerance.
    facade.set_number_of_demand_pieces(6);
    const list lengths{500, 400, 300, 300, 200, 250};
    for (int32_t i = 0; i < 6; ++i)
        facade.set_demand_piece(i, lengths[static_cast<std::size_t>(i)], 89.999995, 90.0, i);
    stock({{1000, 0}, {1000, 0}, {1000, 0}, {1200, 0}, {1200, 0}});
    facade.start_optimization();
    const std::vector<t_bar_read> first = bars;
    // A second run on the same facade with the same seed must match the first bar for bar.
    facade.start_optimization();
    ASSERT_EQ(bars.size(), first.size());
    for (std::size_t b = 0; b < bars.size(); ++b) {
        EXPECT_EQ(bars[b].pieces, first[b].pieces);
        EXPECT_EQ(bars[b].stock_index, first[b].stock_index);
        EXPECT_EQ(bars[b].leftover, first[b].leftover);
        EXPECT_EQ(bars[b].bottom_start, first[b].bottom_start);
    }
}

TEST_F(facade_run, lower_priority_value_is_cut_first_and_later_groups_keep_their_bars) {
    facade.set_width(20);
    facade.set_blade_width(2);
    facade.set_number_of_demand_pieces(5);
    const list lengths{900, 800, 700, 600, 500};
    for (int32_t i = 0; i < 5; ++i)
        facade.set_demand_piece(i, lengths[static_cast<std::size_t>(i)], 45.0, 135.0, i);
    // Priority 0 holds one bar, enough for two pieces; the rest must come from priority 1.
    stock({{2000, 1}, {2000, 1}, {1800, 0}});
    facade.start_optimization();
    ASSERT_GE(bars.size(), 2u);
    // Record 2 carries priority 0, the lowest value, so the first bar comes from it. Every later
    // bar must come from the priority-1 records.
    EXPECT_EQ(bars[0].stock_index, 2);
    EXPECT_FALSE(bars[0].pieces.empty());
    for (std::size_t b = 1; b < bars.size(); ++b)
        EXPECT_NE(bars[b].stock_index, 2);
    EXPECT_EQ(placed, 5);
    std::vector<int> seen(5, 0);
    for (const t_bar_read& bar : bars)
        for (int32_t p : bar.pieces)
            ++seen[static_cast<std::size_t>(p)];
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(facade_run, stock_length_search_reports_every_length_and_keeps_the_best) {
    demand({600, 400});
    // The search tries 500, 700, 900 and 1100. For each length the callback reads the one stock
    // record and the current bar count.
    facade.set_stock_length_search(500, 1100, 200);
    std::vector<std::pair<int32_t, int32_t>> seen;  // length, bars
    on_length = [&] {
        int32_t length = 0;
        int32_t id = 0;
        facade.get_repository_piece_length(0, length, id);
        seen.emplace_back(length, facade.get_number_of_bars());
        double bs = 1.0;
        double be = 1.0;
        double ts = 1.0;
        double te = 1.0;
        facade.get_bar_piece_positions(0, 0, bs, be, ts, te);
        EXPECT_EQ(bs + be + ts + te, 0.0);  // no positions before the final pass
    };
    facade.start_optimization();
    // The search starts at the shortest piece: at 500 the 600 stays uncut.
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{500, 1}, {700, 2}, {900, 2}, {1100, 1}}));
    EXPECT_EQ(finished_calls, 1);
    ASSERT_EQ(bars.size(), 1u);
    // At 1100, 600 and 400 share one bar, so the second piece starts at 600 with no blade.
    EXPECT_EQ(bars[0].bottom_start, (std::vector<double>{0.0, 600.0}));
    // The stock is left as the best result's bars.
    int32_t length = 0, id = 0;
    ASSERT_EQ(facade.get_number_of_repository_pieces(), 1);
    ASSERT_TRUE(facade.get_repository_piece_length(0, length, id));
    EXPECT_EQ(length, 1100);
    int32_t min = -1, max = -1, step = -1;
    facade.get_stock_length_search(min, max, step);
    // After the run the search settings read 0, 0 and 1 rather than the values set.
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 0);
    EXPECT_EQ(step, 1);
}

TEST_F(facade_run, stock_length_search_stops_after_the_length_it_was_stopped_in) {
    demand({500, 500});
    facade.set_stock_length_search(500, 1500, 100);
    on_length = [this] {
        if (length_calls == 2) facade.stop_optimization();
    };
    facade.start_optimization();
    EXPECT_EQ(length_calls, 2);
    EXPECT_EQ(finished_calls, 1);
    EXPECT_EQ(bars.size(), 2u);  // 500 and 600 both need two bars; the first stays best
    int32_t length = 0, id = 0;
    ASSERT_TRUE(facade.get_repository_piece_length(0, length, id));
    EXPECT_EQ(length, 500);
}

TEST_F(facade_run, stock_length_search_without_pieces_or_room_ends_empty) {
    // With no pieces, and then with a 1200 piece longer than the maximum search length, no length
    // is reported and no bar is cut.
    facade.set_stock_length_search(100, 1000, 100);
    facade.start_optimization();
    EXPECT_EQ(finished_calls, 1);
    EXPECT_EQ(length_calls, 0);
    EXPECT_TRUE(bars.empty());

    demand({1200});
    facade.set_stock_length_search(100, 1000, 100);
    facade.start_optimization();
    EXPECT_EQ(finished_calls, 2);
    EXPECT_EQ(length_calls, 0);
    EXPECT_TRUE(bars.empty());
}

TEST_F(facade_run, piece_limit_on_a_big_job_still_cuts_everything) {
    const int32_t n = 30001;
    facade.set_number_of_demand_pieces(n);
    for (int32_t i = 0; i < n; ++i)
        facade.set_demand_piece(i, 1, 90.0, 90.0, i);
    facade.set_max_pieces_per_bar(500);
    // 30001 pieces of length 1, at most 500 per bar, on 70 records of 1000: 70 × 500 = 35000
    // places are enough, so every piece is expected to be cut and the fullest bar to hold exactly
    // 500.
    stock(std::vector<std::pair<int32_t, int32_t>>(70, {1000, 0}));
    int32_t largest = 0;
    on_finish = [&] {
        for (int32_t i = 0; i < facade.get_number_of_bars(); ++i) {
            int32_t count = 0;
            int32_t s = 0;
            int32_t sid = 0;
            facade.get_bar_number_of_pieces(i, count, s, sid);
            largest = std::max(largest, count);
        }
    };
    facade.start_optimization();
    EXPECT_EQ(placed, n);
    EXPECT_EQ(largest, 500);
}

}  // namespace
