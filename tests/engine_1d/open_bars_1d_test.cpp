#include "engine_1d/open_bars_1d.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_1d/heuristic_context_1d.h"
#include "foundation/random_generator.h"
#include "heuristic_jobs.h"

namespace {

using list = std::vector<int32_t>;

TEST(open_bars, piece_that_fits_only_without_its_kerf_ends_the_bar) {
    const auto pieces = job_pieces({998});
    const auto stock = job_stock({1000});
    t_solution_global_1d solution;
    reset_for(solution, 1, 1);
    first_fit_open_bars(solution, pieces, stock, 0, 5);
    ASSERT_EQ(solution.bar_count(), 1);
    EXPECT_EQ(solution.bar_at(0)->leftover, 0.0);
    EXPECT_EQ(solution.total_leftover, 0.0);
    EXPECT_EQ(solution.bars_with_leftover, 0);
    EXPECT_EQ(solution.placed_length, 998);
}

TEST(open_bars, first_fit_drops_the_bars_left_empty) {
    // The 200 bar takes nothing; the 800 bar becomes bar 1.
    const auto pieces = job_pieces({600, 450, 300}, {1.0, 2.0, 4.0});
    const auto stock = job_stock({1000, 200, 800}, {3.0, 5.0, 7.0});
    t_solution_global_1d solution;
    reset_for(solution, 3, 3);
    first_fit_open_bars(solution, pieces, stock, 0, 5);
    EXPECT_EQ(bar_stocks(solution), (list{0, 2}));
    EXPECT_EQ(bar_pieces(solution, 0), (list{0, 2}));
    EXPECT_EQ(bar_pieces(solution, 1), (list{1}));
    EXPECT_EQ(solution.stock_bar_index, (list{0, -1, 1}));
    EXPECT_EQ(solution.piece_stock_index, (list{0, 2, 0}));
    EXPECT_EQ(solution.bar_at(0)->leftover, 90.0);
    EXPECT_EQ(solution.bar_at(1)->leftover, 345.0);
    EXPECT_EQ(solution.bar_at(0)->value_total, 5.0);
    EXPECT_EQ(solution.total_leftover, 435.0);
    EXPECT_EQ(solution.price_total, 10.0);
    EXPECT_EQ(solution.value_total, 7.0);
    EXPECT_EQ(solution.placed_length, 1350);
    EXPECT_EQ(solution.stock_length_used, 1800);
    EXPECT_EQ(solution.bars_with_leftover, 2);
}

TEST(open_bars, first_fit_asks_for_progress_as_it_goes_and_packs_the_same) {
    // 30,000 pieces on 20,000 bars: each takes a while to open, fill and close.
    t_random_generator random;
    random.seed(3);
    std::vector<int32_t> lengths;
    for (int32_t i = 0; i < 30000; ++i)
        lengths.push_back(static_cast<int32_t>(random.next_in_range(200, 3001)));
    const auto pieces = job_pieces(lengths);
    const auto stock = job_stock(std::vector<int32_t>(20000, 6000));
    t_solution_global_1d quiet;
    reset_for(quiet, pieces.count(), stock.count());
    first_fit_open_bars(quiet, pieces, stock, 0, 3);

    // A context whose progress counts, its poll calling every 8192 units: the packing calls it as
    // it opens, fills and closes the bars, and packs as without it; once a stop was asked for it
    // still packs to the end, and still calls as it goes, as the caller waits for it.
    struct t_watch {
        t_heuristic_context_1d context;
        int calls = 0;
    } watch;
    watch.context.progress = {[](void* user) {
                                  auto& w = *static_cast<t_watch*>(user);
                                  ++w.calls;
                              },
                              &watch};
    watch.context.work_poll().units_per_call = 8192;
    t_solution_global_1d watched;
    reset_for(watched, pieces.count(), stock.count());
    first_fit_open_bars(watched, pieces, stock, 0, 3, &watch.context.work_poll());
    EXPECT_GE(watch.calls, 4) << "opening, packing and closing each call";
    const int watched_calls = watch.calls;
    EXPECT_EQ(watched.piece_stock_index, quiet.piece_stock_index);
    EXPECT_EQ(watched.stock_bar_index, quiet.stock_bar_index);
    EXPECT_EQ(watched.total_leftover, quiet.total_leftover);

    watch.calls = 0;
    watch.context.idle = 1;
    t_solution_global_1d stopped;
    reset_for(stopped, pieces.count(), stock.count());
    first_fit_open_bars(stopped, pieces, stock, 0, 3, &watch.context.work_poll());
    EXPECT_EQ(watch.calls, watched_calls);
    EXPECT_EQ(stopped.piece_stock_index, quiet.piece_stock_index);
}

TEST(open_bars, piece_limit_leaves_pieces_unplaced) {
    const auto pieces = job_pieces({100, 100, 100});
    const auto stock = job_stock({1000, 1000});
    t_solution_global_1d solution;
    reset_for(solution, 3, 2);
    first_fit_open_bars(solution, pieces, stock, 1, 0);
    EXPECT_EQ(solution.piece_stock_index, (list{0, 1, -1}));
    EXPECT_EQ(solution.total_leftover, 1800.0);
}

// A job of up to 300 pieces and 120 bars, with a piece limit (0: none) and a kerf, and the walk
// over its bars that the packing tests compare with: the room and piece count of every bar.
struct t_walk_job {
    std::vector<int32_t> piece_lengths;
    std::vector<int32_t> stock_lengths;
    int32_t limit = 0;
    int32_t blade = 0;
    std::vector<double> room;
    std::vector<int32_t> held;

    bool takes(std::size_t b, int32_t length) const {
        return room[b] >= length && (limit == 0 || held[b] < limit);
    }
    void put(std::size_t b, int32_t length) {
        room[b] = length + blade <= room[b] ? room[b] - length - blade : 0.0;
        ++held[b];
    }
};

template <class StockLength>
t_walk_job random_job(t_random_generator& random, StockLength stock_length) {
    t_walk_job job;
    job.piece_lengths.resize(random.next_in_range(1, 300));
    for (int32_t& length : job.piece_lengths)
        length = static_cast<int32_t>(random.next_in_range(1, 700));
    job.stock_lengths.resize(random.next_in_range(1, 120));
    for (int32_t& length : job.stock_lengths)
        length = stock_length();
    job.limit = static_cast<int32_t>(random.next_in_range(0, 4));
    job.blade = static_cast<int32_t>(random.next_in_range(0, 6));
    job.room.assign(job.stock_lengths.begin(), job.stock_lengths.end());
    job.held.assign(job.stock_lengths.size(), 0);
    return job;
}

// On jobs of many bars, with and without a piece limit and a kerf, each piece lands in the first
// bar that has room for it at that moment, as a walk over the bars finds it.
TEST(open_bars, first_fit_takes_the_first_bar_with_room) {
    t_random_generator random;
    random.seed(17);
    for (int n = 0; n < 60; ++n) {
        t_walk_job job =
            random_job(random, [&] { return static_cast<int32_t>(random.next_in_range(100, 1200)); });
        list expected;
        for (int32_t length : job.piece_lengths) {
            int32_t chosen = -1;
            for (std::size_t b = 0; b < job.room.size() && chosen < 0; ++b)
                if (job.takes(b, length)) chosen = static_cast<int32_t>(b);
            expected.push_back(chosen);
            if (chosen >= 0) job.put(static_cast<std::size_t>(chosen), length);
        }

        const auto pieces = job_pieces(job.piece_lengths);
        const auto stock = job_stock(job.stock_lengths);
        t_solution_global_1d solution;
        reset_for(solution, pieces.count(), stock.count());
        first_fit_open_bars(solution, pieces, stock, job.limit, job.blade);
        ASSERT_EQ(solution.piece_stock_index, expected) << "job " << n;
    }
}

class best_fit : public ::testing::Test {
public:
    t_heuristic_context_1d context;
    t_solution_global_1d solution;

    void pack(const t_part_1d_int_array& pieces, const t_stock_1d_int_array& stock) {
        reset_for(solution, pieces.count(), stock.count());
        best_fit_open_bars(context, solution, pieces, stock);
    }
};

TEST_F(best_fit, piece_goes_where_it_leaves_the_least) {
    // The 700 opens bar 0 (300 left), the 400 opens bar 1 (500 left); 290 fits both.
    pack(job_pieces({700, 400, 290}), job_stock({1000, 900}));
    EXPECT_EQ(solution.piece_stock_index, (list{0, 1, 0}));
    EXPECT_EQ(solution.bar_at(0)->leftover, 10.0);
}

TEST_F(best_fit, looks_only_one_bar_past_the_last_in_use) {
    // After the 450 in bar 0, the 390 may go to bar 0 or 1, not to the 400 bar that would fit it best.
    pack(job_pieces({450, 390}), job_stock({500, 1000, 400}));
    EXPECT_EQ(solution.piece_stock_index, (list{0, 1}));
    EXPECT_EQ(bar_stocks(solution), (list{0, 1}));
}

TEST_F(best_fit, equal_residuals_go_to_the_earlier_bar) {
    context.blade_width = 5;
    // 600 + 5 leaves 395 in bar 0; 595 + 5 leaves 395 in bar 1; 300 leaves 95 in either.
    pack(job_pieces({600, 595, 300}), job_stock({1000, 995}));
    EXPECT_EQ(solution.piece_stock_index, (list{0, 1, 0}));
}

// On jobs of many bars, with and without a piece limit and a kerf, each piece lands where a walk
// over the bars up to the one after the last in use finds the least room left, the earlier bar on
// a tie. Stock of few lengths makes ties common.
TEST_F(best_fit, takes_the_bar_a_walk_finds) {
    t_random_generator random;
    random.seed(23);
    for (int n = 0; n < 60; ++n) {
        t_walk_job job =
            random_job(random, [&] { return 100 * static_cast<int32_t>(random.next_in_range(1, 13)); });
        int32_t highest = -1;
        list expected;
        for (int32_t length : job.piece_lengths) {
            int32_t chosen = -1;
            if (highest < 0) {
                for (std::size_t b = 0; b < job.room.size() && chosen < 0; ++b)
                    if (job.takes(b, length)) chosen = static_cast<int32_t>(b);
            } else {
                const std::size_t last = std::min(static_cast<std::size_t>(highest) + 1, job.room.size() - 1);
                for (std::size_t b = 0; b <= last; ++b)
                    if (job.takes(b, length) &&
                        (chosen < 0 || job.room[b] < job.room[static_cast<std::size_t>(chosen)]))
                        chosen = static_cast<int32_t>(b);
            }
            expected.push_back(chosen);
            if (chosen < 0) continue;
            job.put(static_cast<std::size_t>(chosen), length);
            highest = std::max(highest, chosen);
        }

        context.max_pieces_per_bar = job.limit;
        context.blade_width = job.blade;
        pack(job_pieces(job.piece_lengths), job_stock(job.stock_lengths));
        ASSERT_EQ(solution.piece_stock_index, expected) << "job " << n;
    }
}

}  // namespace
