/*
 * Tests middle_pivot_sort, which sorts the inclusive index range [low, high] of an array with a
 * less-than predicate. When given an exchange function, the sort calls it with two indices instead
 * of swapping the elements itself. The sort is not stable, so ties land where the partition scheme
 * puts them. Random arrays are compared with std::sort, and long equal and descending runs test
 * degenerate inputs.
 */
#include "foundation/middle_pivot_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/random_generator.h"

namespace {

struct keyed {
    int key;
    char tag;
};

bool key_before(const keyed& a, const keyed& b) {
    return a.key < b.key;
}

std::string tags(const std::vector<keyed>& v) {
    std::string s;
    for (const keyed& k : v)
        s += k.tag;
    return s;
}

// Worked by hand through the partition scheme: ties come out neither in input order nor reversed.
TEST(middle_pivot_sort, ties_follow_the_partition_scheme) {
    // The keys 2,1,2,1,2 sort to 1,1,2,2,2; only the tag order shows where the partition left each
    // tie.
    std::vector<keyed> v = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {2, 'e'}};
    middle_pivot_sort(v.data(), 0, 4, key_before);
    EXPECT_EQ(tags(v), "dbeac");
}

// Only indices 1 to 3 are sorted: keys 3,1,2 become 1,2,3, while 9 and 0 outside the range stay
// put. A range with low equal to high, or low above high, changes nothing.
TEST(middle_pivot_sort, sorts_only_the_given_range) {
    std::vector<keyed> v = {{9, 'x'}, {3, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'y'}};
    middle_pivot_sort(v.data(), 1, 3, key_before);
    EXPECT_EQ(tags(v), "xbcay");
    middle_pivot_sort(v.data(), 2, 2, key_before);  // one record: nothing to do
    middle_pivot_sort(v.data(), 3, 2, key_before);  // empty range
    EXPECT_EQ(tags(v), "xbcay");
}

// Keys from 0 to 20 in arrays of up to a few hundred elements give many ties. The fixed seed makes
// every run see the same arrays.
TEST(middle_pivot_sort, orders_random_keys_like_a_library_sort) {
    t_random_generator rng;
    rng.seed(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> v(1 + rng.next_in_range(0, 200));
        for (int& x : v)
            x = static_cast<int>(rng.next_in_range(0, 20));
        std::vector<int> expected = v;
        std::sort(expected.begin(), expected.end());
        middle_pivot_sort(v.data(), 0, static_cast<int32_t>(v.size()) - 1,
                          [](int a, int b) { return a < b; });
        EXPECT_EQ(v, expected);
    }
}

// The exchange function gets two indices and must swap the keys itself, since the sort does not.
// Swapping names in the same call keeps each name beside its key.
TEST(middle_pivot_sort, exchange_carries_companion_arrays) {
    std::vector<int> keys = {30, 10, 20};
    std::vector<char> names = {'c', 'a', 'b'};
    middle_pivot_sort(
        keys.data(), 0, 2, [](int a, int b) { return a < b; },
        [&](int32_t i, int32_t j) {
            std::swap(keys[i], keys[j]);
            std::swap(names[i], names[j]);
        });
    EXPECT_EQ(keys, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(names, (std::vector<char>{'a', 'b', 'c'}));
}

// Long runs of equal and of descending keys must neither overflow the stack nor leave the range.
TEST(middle_pivot_sort, large_degenerate_inputs) {
    // 200000 elements, all equal and then strictly descending.
    std::vector<int> same(200000, 5);
    middle_pivot_sort(same.data(), 0, static_cast<int32_t>(same.size()) - 1,
                      [](int a, int b) { return a < b; });
    EXPECT_TRUE(std::all_of(same.begin(), same.end(), [](int x) { return x == 5; }));
    std::vector<int> down(200000);
    for (size_t i = 0; i < down.size(); ++i)
        down[i] = static_cast<int>(down.size() - i);
    middle_pivot_sort(down.data(), 0, static_cast<int32_t>(down.size()) - 1,
                      [](int a, int b) { return a < b; });
    EXPECT_TRUE(std::is_sorted(down.begin(), down.end()));
}

}  // namespace
