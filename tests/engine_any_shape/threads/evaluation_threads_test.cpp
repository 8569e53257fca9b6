/*
 * Tests how a population is split into slices for worker threads and how those slices run.
 * evaluation_slices cuts n chromosomes into contiguous half-open ranges of rounded-up size, and
 * evaluation_worker_count bounds the worker count. run_slices_on_threads calls the body once per
 * slice with the worker index. A throwing slice stops only itself, and a slice whose thread cannot
 * be started runs on the calling thread.
 */
#include "engine_any_shape/evaluation_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Turns the slices into (first, last) pairs so that whole tables compare with one EXPECT_EQ.
std::vector<std::pair<int32_t, int32_t>> bounds_of(const std::vector<t_slice_any>& slices) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const t_slice_any& s : slices)
        out.emplace_back(s.first, s.last);
    return out;
}

// The slice size is n / workers rounded up. With 42 and 4 that is 11, giving 0..11 through 33..42.
// With 5 and 4 it is 2, so a fourth slice would start at 6 and is dropped. Zero chromosomes give
// no slices, and zero workers give one slice over everything.
TEST(evaluation_slices, rounded_up_and_never_empty) {
    using t_bounds = std::vector<std::pair<int32_t, int32_t>>;
    const struct {
        int32_t n, workers;
        t_bounds expected;
    } cases[] = {
        {42, 4, {{0, 11}, {11, 22}, {22, 33}, {33, 42}}},
        {5, 4, {{0, 2}, {2, 4}, {4, 5}}},  // the fourth worker would start at 6
        {10, 4, {{0, 3}, {3, 6}, {6, 9}, {9, 10}}},
        {3, 3, {{0, 1}, {1, 2}, {2, 3}}},
        {1, 1, {{0, 1}}},
        {0, 4, {}},
        {4, 0, {{0, 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bounds_of(evaluation_slices(c.n, c.workers)), c.expected) << c.n << " " << c.workers;
}

// The worker count is clamped to at least 1 and at most the population: 3 chromosomes on 8 threads
// give 3, and 0 or -3 threads give 1.
TEST(evaluation_slices, at_least_one_worker_and_never_more_than_chromosomes) {
    const struct {
        int32_t population, threads, expected;
    } cases[] = {{42, 4, 4}, {1, 4, 1}, {42, 8, 8}, {3, 8, 3}, {10, 0, 1}, {10, -3, 1}, {10, 1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(evaluation_worker_count(c.population, c.threads), c.expected)
            << c.population << " " << c.threads;
}

TEST(evaluation_threads, every_slice_runs_once_on_a_thread_of_its_own) {
    const std::vector<t_slice_any> slices = evaluation_slices(42, 4);
    // Atomic counters are used because the slices increment visits from several threads at once.
    std::vector<std::atomic<int32_t>> visits(42);
    std::vector<std::thread::id> ids(slices.size());
    run_slices_on_threads(slices, [&](int32_t w, const t_slice_any& slice) {
        ids[w] = std::this_thread::get_id();
        for (int32_t i = slice.first; i < slice.last; ++i)
            ++visits[i];
    });
    for (const std::atomic<int32_t>& v : visits)
        EXPECT_EQ(v.load(), 1);
    for (std::size_t w = 0; w < ids.size(); ++w) {
        // When every thread starts, no slice runs on the calling thread, and no two slices share a
        // thread.
        EXPECT_NE(ids[w], std::this_thread::get_id());
        for (std::size_t o = w + 1; o < ids.size(); ++o)
            EXPECT_NE(ids[w], ids[o]);
    }
}

// Twelve chromosomes on three workers give slices of four. Worker 1 covers 4..7 and throws at 5
// after marking 4, so only 5, 6 and 7 stay undone. The exception does not leave
// run_slices_on_threads.
TEST(evaluation_threads, a_throwing_slice_ends_alone) {
    const std::vector<t_slice_any> slices = evaluation_slices(12, 3);
    std::vector<int32_t> done(12, 0);
    run_slices_on_threads(slices, [&done](int32_t w, const t_slice_any& slice) {
        for (int32_t i = slice.first; i < slice.last; ++i) {
            if (w == 1 && i == slice.first + 1) throw std::runtime_error("out of memory");
            done[i] = 1;
        }
    });
    EXPECT_EQ(done, (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1}));
}

TEST(evaluation_threads, a_slice_without_a_thread_runs_on_the_caller) {
    const std::vector<t_slice_any> slices = evaluation_slices(9, 3);
    std::vector<std::thread::id> ids(slices.size());
    int32_t started = 0;
    const t_thread_starter refuse_the_second = [&started](std::function<void()> body) {
        // started++ == 1 holds only on the second call, so the starter refuses only the thread for
        // slice 1.
        if (started++ == 1)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(body));
    };
    run_slices_on_threads(
        slices, [&ids](int32_t w, const t_slice_any&) { ids[w] = std::this_thread::get_id(); },
        refuse_the_second);
    EXPECT_NE(ids[0], std::this_thread::get_id());
    EXPECT_EQ(ids[1], std::this_thread::get_id());
    EXPECT_NE(ids[2], std::this_thread::get_id());
}

}  // namespace
