/*
 * Checks the facade when it runs with several threads, using the shared t_mixed_job fixture. One
 * test expects a seed to give equal result sheets for 2, 4 and 8 workers. Another expects every
 * progress and prepared notification on the thread that called start. A third stops the run from a
 * progress callback once a best layout exists, and expects one finished call, placed pieces and an
 * idle optimizer.
 */
#include "engine_any_shape/tolvane2d_interface.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/engine_any_shape/tolvane_fixture.h"

namespace {

TEST(any_shape_facade_threads, a_seed_repeats_its_layout_for_any_number_of_workers_above_one) {
    t_mixed_job two(2);
    two.start();
    ASSERT_EQ(two.finished_calls, 1);
    ASSERT_EQ(two.sheets.size(), 1u);
    EXPECT_GE(two.piece_total(), 6);
    // 4 appears twice so that a thread count is also compared with a repeat of itself.
    for (const int32_t threads : {4, 8, 4}) {
        t_mixed_job job(threads);
        job.start();
        EXPECT_EQ(job.sheets, two.sheets) << threads;
    }
}

TEST(any_shape_facade_threads, every_notification_comes_on_the_thread_that_started_the_run) {
    t_mixed_job job(4);
    const std::thread::id caller = std::this_thread::get_id();
    int32_t elsewhere = 0;
    job.act_on_progress = 1;
    // Counted on every progress event from the first one on.
    job.progress_action = [&](t_Tolvane2D_interface&) {
        if (std::this_thread::get_id() != caller) ++elsewhere;
        ++job.act_on_progress;
    };
    job.prepared_action = [&](t_Tolvane2D_interface&) {
        if (std::this_thread::get_id() != caller) ++elsewhere;
    };
    job.start();
    // More than one progress call shows that the thread check covered more than a single event.
    EXPECT_GT(job.progress_calls, 1);
    EXPECT_EQ(elsewhere, 0);
}

TEST(any_shape_facade_threads, a_stop_ends_a_threaded_run_with_the_best_layout_so_far) {
    // In the full pass, whose workers evaluate the population: the quick pass has given a result.
    t_mixed_job job(4);
    int32_t stopped_at = 0;
    job.act_on_progress = 1;
    job.progress_action = [&](t_Tolvane2D_interface& f) {
        ++job.act_on_progress;
        // The stop is requested only once, at the first event where the best solution has placed
        // pieces.
        if (stopped_at != 0 || f.optimizer.best.placed_pieces == 0) return;
        stopped_at = job.progress_calls;
        f.stop_optimization();
    };
    job.start();
    EXPECT_GT(stopped_at, 0);
    EXPECT_EQ(job.finished_calls, 1);
    EXPECT_GE(job.placed_pieces, 1);
    // After the stop the optimizer must report idle, with nothing left running.
    EXPECT_TRUE(job.facade.optimizer.idle());
    EXPECT_EQ(job.facade.optimizer.running, 0);
}

}  // namespace
