#pragma once

#include <cstdint>
#include <vector>

#include "engine_1d/records_1d.h"

// Demand records and piece lists as the mitre tests write them.

inline t_part_1d_int piece(int32_t length, double angle1, double angle2, double value = 0.0) {
    t_part_1d_int p;
    p.length = length;
    p.angle1 = angle1;
    p.angle2 = angle2;
    p.value = value;
    return p;
}

inline std::vector<int32_t> piece_indexes(const std::vector<piece_flags>& pieces) {
    std::vector<int32_t> out;
    for (const piece_flags& p : pieces)
        out.push_back(p.index);
    return out;
}
