#pragma once

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// A run of chromosomes [first, last) that one worker evaluates.
struct t_slice_any {
    int32_t first = 0;
    int32_t last = 0;
};

// Workers for a population: one per chromosome at the most, and at least one whatever count the
// caller configured.
int32_t evaluation_worker_count(int32_t population, int32_t num_threads);

// n chromosomes cut into slices of n / workers rounded up, in order; a worker whose slice would
// start at n or later gets none, so there may be fewer slices than workers.
std::vector<t_slice_any> evaluation_slices(int32_t n, int32_t workers);

// Starts one thread; throws (as std::thread does) when no thread can be had.
using t_thread_starter = std::function<std::thread(std::function<void()>)>;

// work(w, slice w) for every slice, each on a thread of its own, all started before the first is
// joined, joined in the order they were started. A slice whose thread cannot be started runs on the
// calling thread. An exception thrown by work ends that slice only: what it had not finished stays
// as it was. Returns when every slice is done.
void run_slices_on_threads(const std::vector<t_slice_any>& slices,
                           const std::function<void(int32_t, const t_slice_any&)>& work,
                           const t_thread_starter& start = {});
