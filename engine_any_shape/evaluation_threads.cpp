/*
 * Splits a batch of n chromosomes into contiguous index ranges and runs a callback over each range
 * on a thread of its own. evaluation_worker_count and evaluation_slices fix the ranges first.
 * run_slices_on_threads then starts every thread, runs on the calling thread any range whose
 * thread could not be started, and finally joins.
 */
#include "engine_any_shape/evaluation_threads.h"

#include <algorithm>

int32_t evaluation_worker_count(int32_t population, int32_t num_threads) {
    // num_threads is raised to at least 1 and capped at population, then raised to 1 again, so a
    // population of 0 or below still yields one worker.
    return std::max(1, std::min(population, std::max(num_threads, 1)));
}

std::vector<t_slice_any> evaluation_slices(int32_t n, int32_t workers) {
    std::vector<t_slice_any> slices;
    if (n <= 0) return slices;
    workers = std::max(workers, 1);
    // Ceiling division: n = 10 and workers = 4 give size 3 and slices [0,3) [3,6) [6,9) [9,10); n
    // = 9 and workers = 4 give size 3 and only three slices, since the fourth would start at 9.
    const int32_t size = n / workers + (n % workers != 0 ? 1 : 0);
    for (int32_t w = 0; w < workers && w * size < n; ++w)
        slices.push_back({w * size, std::min((w + 1) * size, n)});
    return slices;
}

namespace {

void run_guarded(const std::function<void(int32_t, const t_slice_any&)>& work, int32_t w,
                 const t_slice_any& slice) {
    try {
        work(w, slice);
    } catch (...) {
        // Nothing may leave a worker; the chromosomes it had not evaluated stay unevaluated and
        // lose against every evaluated one.
    }
}

}  // namespace

void run_slices_on_threads(const std::vector<t_slice_any>& slices,
                           const std::function<void(int32_t, const t_slice_any&)>& work,
                           const t_thread_starter& start) {
    std::vector<std::thread> threads;
    std::vector<int32_t> left_over;
    threads.reserve(slices.size());
    for (int32_t w = 0; w < static_cast<int32_t>(slices.size()); ++w) {
        // The lambda holds work and slices by reference; every thread is joined before this
        // function returns, so both outlive it.
        std::function<void()> body = [&work, &slices, w] { run_guarded(work, w, slices[w]); };
        try {
            threads.push_back(start ? start(std::move(body)) : std::thread(std::move(body)));
        } catch (...) {
            // A slice whose thread failed to start waits until every start has been tried, so the
            // threads already started keep running while it is done here.
            left_over.push_back(w);
        }
    }
    for (const int32_t w : left_over)
        run_guarded(work, w, slices[w]);
    for (std::thread& t : threads)
        if (t.joinable()) t.join();
}
