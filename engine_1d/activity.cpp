/*
 * Sizes a pattern's counts once and resets it to a new pattern for reuse.
 */
#include "engine_1d/activity.h"

#include <algorithm>

// A negative number of counts yields an empty counts vector.
TActivity::TActivity(int32_t number_of_counts)
    : counts(static_cast<std::size_t>(std::max<int32_t>(number_of_counts, 0)), 0) {}

void TActivity::reset() {
    stock_group = -1;
    std::fill(counts.begin(), counts.end(), 0);
    value = 0.0;
    remaining_length = 0.0;
    used_length = 0.0;
    pattern_value = 0.0;
}
