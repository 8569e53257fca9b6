/*
 * Builds a table of divisor pairs for each count from 1 up to a bound, on demand. factorize
 * collects the divisors up to the square root and then mirrors them, so the pairs come out with
 * the first member ascending. extend computes only the entries above the old bound, and get reads
 * them.
 */
#include "engine_2d/factorization_2d.h"

namespace {

std::unique_ptr<t_factorizare> factorize(int32_t m) {
    auto f = std::make_unique<t_factorizare>();
    // Divisors up to the square root give the pairs in ascending order; the rest mirror them.
    std::vector<int32_t> small;
    // The loop counter is 64-bit, so k * k cannot wrap when m is near the top of the int range.
    // For m = 12, small holds 1, 2 and 3, which gives the pairs (1,12), (2,6) and (3,4).
    for (int64_t k = 1; k * k <= m; ++k)
        if (m % k == 0) small.push_back(static_cast<int32_t>(k));
    for (int32_t k : small)
        f->pairs.push_back({k, m / k});
    for (auto it = small.rbegin(); it != small.rend(); ++it) {
        const int32_t k = m / *it;
        // The mirror pass then adds (4,3), (6,2) and (12,1). For a square such as 9, the divisor 3
        // maps to itself, so (3,3) is listed only once.
        if (k != *it) f->pairs.push_back({k, *it});
    }
    return f;
}

}  // namespace

void t_factorization_array::extend(int32_t n) {
    if (n <= bound_) return;
    if (table_.empty()) table_.resize(1);
    table_.resize(static_cast<std::size_t>(n) + 1);
    // Entries up to the old bound are left alone. Their objects sit behind unique_ptrs, so they
    // keep their addresses while the vector grows.
    for (int32_t m = bound_ + 1; m <= n; ++m)
        table_[m] = factorize(m);
    bound_ = n;
}

void t_factorization_array::clear() {
    table_.clear();
    bound_ = 0;
}

const t_factorizare* t_factorization_array::get(int32_t m) const {
    // Zero, negative or not yet computed counts give null. Entry 0 is never filled.
    if (m < 1 || m > bound_) return nullptr;
    return table_[m].get();
}
