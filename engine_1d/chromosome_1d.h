#pragma once

#include <cstdint>
#include <vector>

// One order of the pieces of a bar, as the mitre order search evaluates it: the order is a
// permutation of work-list indexes, the numbers describe its last evaluation.
struct t_chromosome_1d {
    std::vector<int32_t> order;
    int32_t placed_length = 0;  // sum of the lengths of the pieces the evaluation kept
    uint8_t first_turned = 0;   // how the first piece is turned, where one turn is allowed
    double end_position = 0.0;  // end of the last kept piece, kerfs and spaces included
};
