/*
 * Checks t_factorization_array, a table of divisor pairs. extend(m) covers every value 1..m and
 * never lowers the bound. get returns null outside 1..bound. An entry keeps its address across
 * later extends, and clear empties the table.
 */
#include "engine_2d/factorization_2d.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Flattens the entry for m into plain pairs; a value the table does not cover gives an empty
// vector.
std::vector<std::pair<int32_t, int32_t>> pairs_of(const t_factorization_array& table, int32_t m) {
    std::vector<std::pair<int32_t, int32_t>> out;
    const t_factorizare* f = table.get(m);
    if (!f) return out;
    for (const t_divisor_pair& p : f->pairs)
        out.emplace_back(p.first, p.second);
    return out;
}

TEST(factorization_2d, divisor_pairs_ascending) {
    t_factorization_array table;
    table.extend(12);
    using pairs = std::vector<std::pair<int32_t, int32_t>>;
    // Each pair (d, m/d) comes once per divisor d in ascending order, so both orders appear: 12
    // has divisors 1, 2, 3, 4, 6 and 12, which gives six pairs.
    EXPECT_EQ(pairs_of(table, 12), (pairs{{1, 12}, {2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}}));
    EXPECT_EQ(pairs_of(table, 9), (pairs{{1, 9}, {3, 3}, {9, 1}}));
    EXPECT_EQ(pairs_of(table, 7), (pairs{{1, 7}, {7, 1}}));
    EXPECT_EQ(pairs_of(table, 1), (pairs{{1, 1}}));
    EXPECT_EQ(table.get(12)->count(), 6);
}

TEST(factorization_2d, extend_only_grows_and_keeps_its_entries) {
    t_factorization_array table;
    EXPECT_EQ(table.bound(), 0);
    EXPECT_EQ(table.get(1), nullptr);
    table.extend(6);
    const t_factorizare* six = table.get(6);
    table.extend(4);
    EXPECT_EQ(table.bound(), 6);
    using pairs = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(pairs_of(table, 6), (pairs{{1, 6}, {2, 3}, {3, 2}, {6, 1}}));
    table.extend(40);
    // Pointer equality shows that growing to 40 neither moved nor rebuilt the entry for 6.
    EXPECT_EQ(table.get(6), six);  // computed once, same entry
    // 40 = 2^3 * 5 has (3+1)(1+1) = 8 divisors.
    EXPECT_EQ(table.get(40)->count(), 8);
    EXPECT_EQ(table.get(0), nullptr);
    EXPECT_EQ(table.get(41), nullptr);
    table.clear();
    EXPECT_EQ(table.bound(), 0);
    EXPECT_EQ(table.get(6), nullptr);
}

}  // namespace
