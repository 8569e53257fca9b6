#pragma once

#include <cstdint>

#include "foundation/callback.h"

// Progress calls of the pattern heuristic at a bounded amount of work, however large the job:
// the work is counted, not timed, so that a plan never depends on the speed of the machine. A unit
// is about one entry of a table or a pattern read or written in turn (a step that reads far apart
// in a large table counts as several); a call comes after every units_per_call of them, at most a
// few milliseconds of work.
class t_work_poll_1d {
public:
    static constexpr int64_t units_per_call = int64_t{1} << 20;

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
    // Calls progress now and counts anew. True once a stop has been asked for.
    bool call() {
        done_ = 0;
        progress();
        return stopped();
    }
    bool stopped() const { return stop && *stop; }

private:
    int64_t done_ = 0;
};
