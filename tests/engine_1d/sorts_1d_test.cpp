/*
 * Checks the sort routines for stock and part records. It covers the key order of each sort, price
 * and unit-price ties within a tolerance, where equal keys land, large sorted or degenerate
 * inputs, and the work poll, which hears of progress and can stop a sort part-way. stock and part
 * set only the fields the sorts read, and ids turns a sorted vector into its id sequence for
 * comparison.
 */
#include "engine_1d/sorts_1d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine_1d/work_poll_1d.h"
#include "foundation/random_generator.h"

namespace {

t_stock_1d_int stock(int32_t length, double price, int32_t priority, int32_t id) {
    t_stock_1d_int s;
    s.length = length;
    s.price = price;
    s.priority = priority;
    s.id = id;
    return s;
}

// own_index defaults to 0 for tests that do not read it.
t_part_1d_int part(int32_t length, int32_t group_key, double value, int32_t id, int32_t own_index = 0) {
    t_part_1d_int p;
    p.length = length;
    p.group_key = group_key;
    p.value = value;
    p.id = id;
    p.own_index = own_index;
    return p;
}

template <class R>
std::vector<int32_t> ids(const std::vector<R>& records) {
    std::vector<int32_t> out;
    for (const R& r : records)
        out.push_back(r.id);
    return out;
}

// Longest first, with equal lengths ordered by lower price: 700 (id 2), then 500 at 1.0 (id 1),
// then 500 at 2.0 (id 0).
TEST(sorts_1d, stock_by_length_then_price) {
    std::vector<t_stock_1d_int> s = {stock(500, 2.0, 0, 0), stock(500, 1.0, 0, 1), stock(700, 5.0, 0, 2)};
    sort_stock_by_length(s, 1e-5);
    EXPECT_EQ(ids(s), (std::vector<int32_t>{2, 1, 0}));
}

// In every order priority 0 comes before priority 1. Within a priority, short first puts the 600s
// before 900, and the two 600s by price; long first reverses the lengths. By price, ids 1 and 2
// tie within 1e-5 and the shorter, id 1, goes first.
TEST(sorts_1d, stock_orders) {
    // Prices 1.0 and 1.000001 are equal within the tolerance, so the next key decides.
    const std::vector<t_stock_1d_int> input = {
        stock(800, 4.0, 1, 0), stock(600, 1.000001, 0, 1), stock(900, 1.0, 0, 2),
        stock(600, 3.0, 0, 3), stock(300, 1.0, 1, 4),
    };
    struct row {
        const char* what;
        // A std::function taking a span, so a vector can be passed to it directly.
        std::function<void(std::span<t_stock_1d_int>)> sort;
        std::vector<int32_t> expected;
    } rows[] = {
        {"priority, short first",
         [](auto s) { sort_stock_by_priority_short_first(s, 1e-5); },
         {1, 3, 2, 4, 0}},
        {"priority, long first", [](auto s) { sort_stock_by_priority_long_first(s, 1e-5); }, {2, 1, 3, 0, 4}},
        {"priority and price", [](auto s) { sort_stock_by_priority_and_price(s, 1e-5); }, {1, 2, 3, 4, 0}},
        // Unit prices: 1/600, 1/900, 3/600 in priority 0; 1/300 and 4/800 in priority 1.
        {"priority and unit price",
         [](auto s) { sort_stock_by_priority_and_unit_price(s, 1e-9); },
         {2, 1, 3, 4, 0}},
    };
    for (const row& r : rows) {
        // Each row sorts its own copy of the shared input.
        std::vector<t_stock_1d_int> s = input;
        r.sort(s);
        EXPECT_EQ(ids(s), r.expected) << r.what;
    }
}

TEST(sorts_1d, unit_price_tie_goes_to_the_shorter) {
    // 2/1000 and 1/500 are both 0.002, so the tie goes to the 500 record, id 1.
    std::vector<t_stock_1d_int> s = {stock(1000, 2.0, 0, 0), stock(500, 1.0, 0, 1)};
    sort_stock_by_priority_and_unit_price(s, 1e-6);
    EXPECT_EQ(ids(s), (std::vector<int32_t>{1, 0}));
}

// In both orders group 0 comes before group 1. By group puts the longer parts first within a
// group; by value puts the higher value first.
TEST(sorts_1d, part_orders) {
    const std::vector<t_part_1d_int> input = {
        part(300, 1, 2.0, 0, 0), part(500, 0, 1.0, 1, 1), part(300, 0, 3.0, 2, 2),
        part(500, 0, 5.0, 3, 3), part(200, 1, 9.0, 4, 4),
    };
    struct row {
        const char* what;
        bool (*sort)(std::span<t_part_1d_int>, t_work_poll_1d*);
        std::vector<int32_t> expected;
    } rows[] = {
        {"by group", sort_parts_by_group, {1, 3, 2, 0, 4}},
        {"by value", sort_parts_by_value, {3, 2, 1, 4, 0}},
    };
    for (const row& r : rows) {
        std::vector<t_part_1d_int> p = input;
        // A null poll means no progress calls and no stop.
        r.sort(p, nullptr);
        EXPECT_EQ(ids(p), r.expected) << r.what;
    }
}

TEST(sorts_1d, equal_keys_keep_the_quicksort_order) {
    // The results depend on where equal records land: the middle-pivot scan swaps equal records
    // towards each other, so three equal lengths come out reversed (a stable sort keeps them).
    std::vector<t_part_1d_int> p = {part(5, 0, 0, 0), part(5, 0, 0, 1), part(5, 0, 0, 2)};
    sort_parts_by_length(p);
    EXPECT_EQ(ids(p), (std::vector<int32_t>{2, 1, 0}));

    std::vector<t_part_1d_int> q = {part(4, 0, 0, 0), part(2, 0, 0, 1), part(4, 0, 0, 2), part(2, 0, 0, 3),
                                    part(4, 0, 0, 4)};
    sort_parts_by_length(q);
    // Lengths 2, 2, 4, 4, 4 in ascending order; within each length the ids are not in input order.
    EXPECT_EQ(ids(q), (std::vector<int32_t>{3, 1, 4, 0, 2}));
}

TEST(sorts_1d, long_and_degenerate_inputs) {
    // Sorted, reversed and all-equal inputs of some size: sorted afterwards and no deep recursion.
    std::vector<t_part_1d_int> up, down, same;
    // Ascending, descending and all-equal inputs of 200,000 records each.
    for (int32_t i = 0; i < 200000; ++i) {
        up.push_back(part(i, 0, 0, i));
        down.push_back(part(200000 - i, 0, 0, i));
        same.push_back(part(7, 0, 0, i));
    }
    for (auto* v : {&up, &down, &same}) {
        sort_parts_by_length(*v);
        for (std::size_t i = 1; i < v->size(); ++i)
            ASSERT_LE((*v)[i - 1].length, (*v)[i].length);
    }
    // Two records of length 0 have no finite unit price. The test only checks that the sort
    // returns with all three records.
    std::vector<t_stock_1d_int> zero = {stock(0, 0.0, 0, 0), stock(0, 1.0, 0, 1), stock(10, 1.0, 0, 2)};
    sort_stock_by_priority_and_unit_price(zero, 1e-6);  // no finite unit price for length 0: still ends
    EXPECT_EQ(zero.size(), 3u);
}

TEST(sorts_1d, poll_is_told_as_it_sorts_and_a_stop_ends_the_sort) {
    // Thousands of records with many equal keys, so that the order of ties shows. Each sort with
    // a poll that calls every few records ends in the order it has without one; stopped at its
    // k-th call it ends there, calling nothing more.
    t_random_generator random;
    // A fixed seed, so every sort below sees the same records each time it runs.
    random.seed(11);
    std::vector<t_part_1d_int> parts;
    std::vector<t_stock_1d_int> stock_records;
    for (int32_t i = 0; i < 3000; ++i) {
        parts.push_back(part(static_cast<int32_t>(random.next_in_range(1, 40)),
                             static_cast<int32_t>(random.next_in_range(0, 3)),
                             static_cast<double>(random.next_in_range(0, 5)), i, i));
        // Stock lengths are multiples of 100 from 100 to 4,000 over four priorities, which leaves
        // many exact ties.
        stock_records.push_back(stock(static_cast<int32_t>(random.next_in_range(1, 40)) * 100,
                                      static_cast<double>(random.next_in_range(1, 6)),
                                      static_cast<int32_t>(random.next_in_range(0, 3)), i));
    }
    using t_part_sort = bool (*)(std::span<t_part_1d_int>, t_work_poll_1d*);
    using t_stock_sort = bool (*)(std::span<t_stock_1d_int>, double, t_work_poll_1d*);
    // Each entry sorts a fresh copy of its records, writes the resulting id order into order and
    // returns what the sort returned.
    std::vector<std::function<bool(t_work_poll_1d*, std::vector<int32_t>&)>> sorts;
    for (const t_part_sort sort : {t_part_sort{sort_parts_by_length}, t_part_sort{sort_parts_by_group},
                                   t_part_sort{sort_parts_by_value}})
        sorts.push_back([&parts, sort](t_work_poll_1d* poll, std::vector<int32_t>& order) {
            std::vector<t_part_1d_int> records = parts;
            const bool sorted = sort(records, poll);
            order = ids(records);
            return sorted;
        });
    for (const t_stock_sort sort :
         {t_stock_sort{sort_stock_by_length}, t_stock_sort{sort_stock_by_priority_short_first},
          t_stock_sort{sort_stock_by_priority_long_first}, t_stock_sort{sort_stock_by_priority_and_price},
          t_stock_sort{sort_stock_by_priority_and_unit_price}})
        sorts.push_back([&stock_records, sort](t_work_poll_1d* poll, std::vector<int32_t>& order) {
            std::vector<t_stock_1d_int> records = stock_records;
            const bool sorted = sort(records, 1e-6, poll);
            order = ids(records);
            return sorted;
        });

    // The state the progress callback reaches through its user pointer. stop is the byte that
    // poll.stop points at.
    struct t_calls {
        uint8_t stop = 0;
        int32_t calls = 0;
        int32_t stop_at = 0;  // 0: never
    };
    for (std::size_t k = 0; k < sorts.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<int32_t> quiet;
        // With no poll the sort must finish, and its order is the reference for the watched runs.
        ASSERT_TRUE(sorts[k](nullptr, quiet));
        t_calls calls;
        t_work_poll_1d poll;
        poll.units_per_call = 500;
        poll.stop = &calls.stop;
        // The callback counts its calls and sets the stop byte on call stop_at. A stop_at of 0
        // never matches, since the count starts at 1.
        poll.progress = {[](void* user) {
                             auto& c = *static_cast<t_calls*>(user);
                             if (++c.calls == c.stop_at) c.stop = 1;
                         },
                         &calls};
        std::vector<int32_t> watched;
        EXPECT_TRUE(sorts[k](&poll, watched));
        // Being watched must not change the order the sort produces.
        EXPECT_EQ(watched, quiet);
        const int32_t unstopped = calls.calls;
        ASSERT_GE(unstopped, 10) << "3,000 records are split about 12 times over";
        // Stops on the first, second, middle and last call that the unstopped run made.
        for (const int32_t stop_at : {1, 2, unstopped / 2, unstopped}) {
            // poll keeps pointing at calls, so resetting calls in place is seen by the callback.
            calls = t_calls{};
            calls.stop_at = stop_at;
            std::vector<int32_t> stopped;
            // A stopped sort returns false even when the stop comes on its last call, and makes no
            // progress call after it.
            EXPECT_FALSE(sorts[k](&poll, stopped)) << "stopped at " << stop_at;
            EXPECT_EQ(calls.calls, stop_at);
            // Sorted back, the ids must run 0, 1, 2 and on, so a stop part-way loses and
            // duplicates no record.
            std::sort(stopped.begin(), stopped.end());
            for (int32_t i = 0; i < static_cast<int32_t>(stopped.size()); ++i)
                ASSERT_EQ(stopped[static_cast<std::size_t>(i)], i) << "the same records, in some order";
        }
    }
}

}  // namespace
