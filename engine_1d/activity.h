#pragma once

#include <cstdint>
#include <vector>

// One cutting pattern: how many pieces of each merged part group one piece of a stock group
// yields. As a column of the linear program its counts are the column's entries, one per demand
// row, and the solver writes how often to cut it into `value`.
class TActivity {
public:
    // Index of the merged stock group the pattern is cut from; -1 while it is new.
    int32_t stock_group = -1;
    // Pieces of each merged part group; never negative.
    std::vector<int32_t> counts;
    // How often the pattern is to be cut.
    double value = 0.0;
    // Padded stock length minus used length.
    double remaining_length = 0.0;
    // Sum of count x padded part length.
    double used_length = 0.0;
    // Sum of count x dual price, set by pricing.
    double pattern_value = 0.0;

    explicit TActivity(int32_t number_of_counts);

    int32_t number_of_counts() const { return static_cast<int32_t>(counts.size()); }
    void reset();
};
