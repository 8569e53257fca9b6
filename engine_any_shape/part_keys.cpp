/*
 * Sorts part key records with the shared middle-pivot sort. The comparator orders them by their
 * keys, and the exchange hook moves both companion arrays with the records, so their positions
 * stay paired.
 */
#include "engine_any_shape/part_keys.h"

#include <utility>

#include "foundation/middle_pivot_sort.h"
#include "foundation/numeric.h"

void sort_part_keys(t_part_key* records, int32_t* companion1, int32_t* companion2, int32_t first,
                    int32_t last, double tolerance) {
    if (records == nullptr || first >= last) return;
    auto before = [tolerance](const t_part_key& a, const t_part_key& b) {
        if (a.int_key != b.int_key) return a.int_key < b.int_key;
        const int order = compare_eps(a.real_key, b.real_key, tolerance);
        // A positive order means a's real key is the greater, so larger real keys come first.
        if (order != 0) return order > 0;
        return a.index < b.index;
    };
    auto exchange = [records, companion1, companion2](int32_t i, int32_t j) {
        std::swap(records[i], records[j]);
        if (companion1 != nullptr) std::swap(companion1[i], companion1[j]);
        if (companion2 != nullptr) std::swap(companion2[i], companion2[j]);
    };
    middle_pivot_sort(records, first, last, before, exchange);
}
