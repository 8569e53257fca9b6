#pragma once

#include <cstdint>
#include <vector>

#include "engine_any_shape/part_any.h"

// The demanded parts of a run. Parts next to each other in the part order (by box area) that are
// equal share a class; a class number is kept per part index.
struct t_parts_any_array {
    std::vector<t_part_any> parts;
    std::vector<int32_t> part_class;  // per part index
    int32_t class_count = 0;

    int32_t count() const { return static_cast<int32_t>(parts.size()); }
};
