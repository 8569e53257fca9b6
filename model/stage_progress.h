#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// The long stages of a run between two calls of the optimiser (a group's parts copied, its bars
// converted, the statistics of twenty thousand pieces) call a progress function every so many
// steps, so that events keep running and a stop is seen while they work. An empty function is
// never called.
class t_stage_progress {
public:
    explicit t_stage_progress(std::function<void()> progress, int32_t steps_between_calls = 256)
        : progress_(std::move(progress)), between_(steps_between_calls) {}

    // n steps done.
    void step(int32_t n = 1) {
        done_ += n;
        if (done_ < between_) return;
        done_ = 0;
        if (progress_) progress_();
    }

private:
    std::function<void()> progress_;
    int32_t between_;
    int32_t done_ = 0;
};
