#pragma once

#include <cstdint>

// A part with the keys it is ordered by.
struct t_part_key {
    int32_t index = 0;
    int32_t int_key = 0;
    double real_key = 0;
};

// Sorts records[first..last] in place: int key ascending, then real key descending (keys within
// tolerance count as equal), then index ascending. Every exchange of two records exchanges the same
// positions of the companion arrays (either may be null). The optimisers' own quick sort, so that
// ties come out the same everywhere.
void sort_part_keys(t_part_key* records, int32_t* companion1, int32_t* companion2, int32_t first,
                    int32_t last, double tolerance);
