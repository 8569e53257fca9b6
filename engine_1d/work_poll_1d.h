#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/callback.h"

// Progress calls of the 1D optimiser at a bounded amount of work, however large the job: the work
// is counted, not timed, so that a plan never depends on the speed of the machine. A unit is about
// one entry of a table, a record or a pattern read or written in turn (a step that reads far apart
// in a large table counts as several, a bar looked at as units_per_bar, a bar freed as
// units_per_freed_bar), or a byte written into fresh memory (a bar made as units_per_new_bar and
// its pieces' entries); a call comes after every units_per_call of them, at most a few
// milliseconds of work.
class t_work_poll_1d {
public:
    static constexpr int64_t units_per_bar = 16;
    // The bar and the five lists of its pieces and their places, each a block the allocator takes
    // back.
    static constexpr int64_t units_per_freed_bar = 128;
    // A bar's record, its node in the list and what the allocator keeps beside them.
    static constexpr int64_t units_per_new_bar = 256;
    static constexpr int64_t units_per_new_piece = 8;
    static constexpr int64_t default_units_per_call = int64_t{1} << 20;

    // Tests lower it to see the calls of a small job.
    int64_t units_per_call = default_units_per_call;
    // Either may stay unset. The progress function is where a stop is asked for: once stop then
    // points at a set flag, the work under way ends.
    t_callback progress;
    const uint8_t* stop = nullptr;

    // Counts units of work, and calls progress once a call's worth has been done since the last.
    // True once a stop has been asked for.
    bool spent(int64_t units) {
        done_ += units;
        if (done_ >= units_per_call) return call();
        return stopped();
    }
    // Calls progress now and counts anew. True once a stop has been asked for. A step that can end
    // ends at the stop; one that must still run to its end (freeing what it holds, the places of
    // the pieces of the bars found) goes on calling, so that the caller's window stays alive while
    // it waits.
    bool call() {
        done_ = 0;
        progress();
        return stopped();
    }
    bool stopped() const { return stop && *stop; }
    // Counts anew without a call, as a run starts.
    void restart() { done_ = 0; }

private:
    int64_t done_ = 0;
};

// The units of copying n records of type R into fresh memory: a unit a byte written, as the
// system's first touch of a page, which on some machines costs tens of microseconds, outweighs
// the copy.
template <class R>
int64_t record_units(std::size_t n) {
    return static_cast<int64_t>(n * sizeof(R));
}

enum class t_at_stop { end, go_on };

// Runs fill(first, n) over 0 .. count in slices of a call's worth of records of type R each,
// counting each slice as written into fresh memory. False when a stop ended it, after the slice
// under way (t_at_stop::end); with t_at_stop::go_on it runs to its end whatever the poll reports.
template <class R, class Fill>
bool fill_in_slices(std::size_t count, t_work_poll_1d& poll, Fill fill, t_at_stop at_stop = t_at_stop::end) {
    const auto step =
        static_cast<std::size_t>(std::max<int64_t>(poll.units_per_call / record_units<R>(1), 1));
    for (std::size_t first = 0; first < count; first += step) {
        const std::size_t n = std::min(step, count - first);
        fill(first, n);
        if (poll.spent(record_units<R>(n)) && at_stop == t_at_stop::end) return false;
    }
    return true;
}

// to := from, copied a call's worth at a time: a copy of millions of records takes a while. False,
// with to holding the records copied so far, when a stop ended it.
template <class R>
bool copy_records(std::span<const R> from, std::vector<R>& to, t_work_poll_1d& poll) {
    to.clear();
    to.reserve(from.size());
    return fill_in_slices<R>(from.size(), poll, [&](std::size_t first, std::size_t n) {
        const auto slice = from.subspan(first, n);
        to.insert(to.end(), slice.begin(), slice.end());
    });
}

template <class R>
bool copy_records(const std::vector<R>& from, std::vector<R>& to, t_work_poll_1d& poll) {
    return copy_records(std::span<const R>(from), to, poll);
}

// Gives the memory of values back, counted a unit per 64 bytes: the system takes a while of its
// own to free the pages of a block of hundreds of megabytes, and blocks freed one after another
// add up. Counted first, so that a call the block is worth comes before it, not after.
template <class T>
void release(std::vector<T>& values, t_work_poll_1d& poll) {
    poll.spent(static_cast<int64_t>(values.capacity() * sizeof(T)) / 64);
    std::vector<T>().swap(values);
}

// records := count default records, made a call's worth at a time in memory taken once: the
// optimiser's lists hold millions of them. The memory of the records before goes back first. False,
// with records empty and their memory given back, when a stop ended it.
template <class R>
bool make_records(std::vector<R>& records, std::size_t count, t_work_poll_1d& poll) {
    release(records, poll);
    records.reserve(count);
    if (fill_in_slices<R>(count, poll, [&](std::size_t first, std::size_t n) { records.resize(first + n); }))
        return true;
    release(records, poll);
    return false;
}

// values := count copies of value, written a call's worth at a time. It runs to its end after a
// stop: a half-written array would index what is not there.
template <class T>
void fill_values(std::vector<T>& values, std::size_t count, const T& value, t_work_poll_1d& poll) {
    values.clear();
    values.reserve(count);
    fill_in_slices<T>(
        count, poll, [&](std::size_t first, std::size_t n) { values.resize(first + n, value); },
        t_at_stop::go_on);
}
