#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The divisor pairs of piece counts, for arranging identical pieces in grids of c x q.

struct t_divisor_pair {
    int32_t first = 0;   // k
    int32_t second = 0;  // m / k
};

// Every pair (k, m / k) with k dividing m, k ascending.
struct t_factorizare {
    std::vector<t_divisor_pair> pairs;
    int32_t count() const { return static_cast<int32_t>(pairs.size()); }
};

// Entries 1..bound; the driver creates one table a run and the single-sheet engines extend it as
// they meet larger counts. An entry is computed once and keeps its address until clear.
class t_factorization_array {
public:
    int32_t bound() const { return bound_; }
    // Makes the table cover 1..n; nothing when it does already.
    void extend(int32_t n);
    void clear();
    // The pairs of m, or null when m is outside 1..bound.
    const t_factorizare* get(int32_t m) const;

private:
    int32_t bound_ = 0;
    std::vector<std::unique_ptr<t_factorizare>> table_;  // entry 0 stays null
};
