/*
 * Checks that sort_part_keys orders an inclusive range of keys by integer key, then by larger real
 * key, then by index. It also checks that both companion arrays follow the same moves.
 */
#include "engine_any_shape/part_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(part_keys, sort_by_int_key_then_larger_real_key_then_index) {
    std::vector<t_part_key> keys = {
        {0, 0, 10.0}, {1, 0, 30.0}, {2, 1, 50.0},     {3, 0, 30.0000001},  // equal to 30 within 1e-6
        {4, 0, 20.0}, {5, -1, 1.0}, {6, 0, 29.99999}, {7, 1, 50.0},
    };
    std::vector<int32_t> first_companion = {100, 101, 102, 103, 104, 105, 106, 107};
    std::vector<int32_t> second_companion = {200, 201, 202, 203, 204, 205, 206, 207};
    sort_part_keys(keys.data(), first_companion.data(), second_companion.data(), 0, 7, 1e-6);
    // Index 5 (key -1) comes first. 30.0000001 ties with 30 within 1e-6, so index breaks it (1,
    // 3), while 29.99999 lies 1e-5 below and follows. The two 50s in key 1 keep index order.
    const int32_t expected[] = {5, 1, 3, 6, 4, 0, 2, 7};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(keys[i].index, expected[i]) << i;
        EXPECT_EQ(first_companion[i], 100 + expected[i]);
        EXPECT_EQ(second_companion[i], 200 + expected[i]);
    }
}

TEST(part_keys, sorts_only_the_given_range_and_takes_missing_companions) {
    std::vector<t_part_key> keys = {{0, 0, 1.0}, {1, 0, 2.0}, {2, 0, 3.0}, {3, 0, 0.5}};
    sort_part_keys(keys.data(), nullptr, nullptr, 1, 2, 1e-6);
    // Only positions 1 and 2 swap (3.0 before 2.0), and null companions are allowed.
    const int32_t expected[] = {0, 2, 1, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(keys[i].index, expected[i]);
}

}  // namespace
