#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/callback.h"

// Progress calls of the 1D optimiser at a bounded amount of work, however large the job: the work
// is counted, not timed, so that a plan never depends on the speed of the machine. A unit is about
// one entry of a table, a record or a pattern read or written in turn (a step that reads far apart
// in a large table counts as several, a bar made or freed as units_per_bar); a call comes after
// every units_per_call of them, at most a few milliseconds of work.
class t_work_poll_1d {
public:
    static constexpr int64_t units_per_bar = 16;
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
    // Calls progress now and counts anew. True once a stop has been asked for. A stop is answered
    // at once: once it is seen, nothing is called any more, so that a step that must still run to
    // its end (freeing what it holds) goes on quietly.
    bool call() {
        done_ = 0;
        if (stopped()) return true;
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

// to := from, copied a call's worth at a time: a copy of millions of records takes a while. False,
// with to holding the records copied so far, when a stop ended it.
template <class R>
bool copy_records(const std::vector<R>& from, std::vector<R>& to, t_work_poll_1d& poll) {
    to.clear();
    to.reserve(from.size());
    const auto step =
        static_cast<std::size_t>(std::max<int64_t>(poll.units_per_call / record_units<R>(1), 1));
    for (std::size_t first = 0; first < from.size(); first += step) {
        const std::size_t n = std::min(step, from.size() - first);
        to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(first),
                  from.begin() + static_cast<std::ptrdiff_t>(first + n));
        if (poll.spent(record_units<R>(n))) return false;
    }
    return true;
}
