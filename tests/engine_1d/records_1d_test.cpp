/*
 * Tests the 1D part and stock records: the defaults of fresh records, equality of parts and stocks
 * within a millionth, the end angle after turns, the extra length of mitred ends, counting runs of
 * equal stock lengths, and merging runs of equal records into counted entries. The merges also
 * build a map indexed by own index that gives each record's entry, with -1 for an own index no
 * record carries. Only neighbouring records are compared, so equal records apart from each other
 * stay separate.
 */
#include "engine_1d/records_1d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Defaults give square ends (90, 90), value 0 and own index 0, so a test sets only the fields it
// varies.
t_part_1d_int part(int32_t length, double angle1 = 90.0, double angle2 = 90.0, double value = 0.0,
                   int32_t own_index = 0) {
    t_part_1d_int p;
    p.length = length;
    p.angle1 = angle1;
    p.angle2 = angle2;
    p.value = value;
    p.own_index = own_index;
    return p;
}

t_stock_1d_int stock(int32_t length, double price, int32_t priority = 0, int32_t own_index = 0) {
    t_stock_1d_int s;
    s.length = length;
    s.price = price;
    s.priority = priority;
    s.own_index = own_index;
    return s;
}

TEST(records_1d, fresh_records) {
    t_part_1d_int p;
    EXPECT_EQ(p.mark, 0);
    EXPECT_EQ(p.angle1, 90.0);
    EXPECT_EQ(p.angle2, 90.0);
    t_stock_1d_int s;
    EXPECT_EQ(s.price, 1.0);
    EXPECT_EQ(s.angle2, 90.0);
    t_part_1d_int_array a;
    a.set_count(3);
    a[1].length = 7;
    a.set_count(2);  // a new count drops the old records
    EXPECT_EQ(a.count(), 2);
    EXPECT_EQ(a[1].length, 0);
    // A negative count empties the array rather than failing.
    a.set_count(-1);
    EXPECT_TRUE(a.empty());
}

TEST(records_1d, part_equality_within_a_millionth) {
    struct row {
        t_part_1d_int b;
        bool equal;
    } rows[] = {
        {part(500, 90.0, 90.0, 0.0000005), true},  // value within 1e-6
        {part(500, 90.0000009, 90.0, 0.0), true}, {part(500, 90.0, 90.0, 0.000002), false},
        {part(500, 90.0, 90.00001, 0.0), false},  {part(501), false},
    };
    const t_part_1d_int a = part(500);
    for (const row& r : rows) {
        EXPECT_EQ(equal_part_1d(a, r.b), r.equal) << r.b.length << " " << r.b.angle2 << " " << r.b.value;
        // Equality is checked both ways round, so it must not depend on argument order.
        EXPECT_EQ(equal_part_1d(r.b, a), r.equal);
    }
}

TEST(records_1d, stock_equality_includes_priority_and_price) {
    const t_stock_1d_int a = stock(6000, 10.0, 1);
    // The price differs by 5e-7, inside the tolerance; 10.01 is outside it.
    EXPECT_TRUE(equal_stock_1d(a, stock(6000, 10.0000005, 1)));
    EXPECT_FALSE(equal_stock_1d(a, stock(6000, 10.0, 2)));
    EXPECT_FALSE(equal_stock_1d(a, stock(6000, 10.01, 1)));
    t_stock_1d_int mitred = a;
    mitred.angle2 = 45.0;
    EXPECT_FALSE(equal_stock_1d(a, mitred));
}

TEST(records_1d, effective_end_angle_follows_the_turns) {
    // Angles (30, 60): Ox gives (150, 120), Oy gives (120, 150), Oz swaps.
    struct row {
        uint8_t x, y, z;
        double end;
    } rows[] = {
        {0, 0, 0, 60.0}, {1, 0, 0, 120.0}, {0, 1, 0, 150.0}, {0, 0, 1, 30.0},
        {1, 1, 0, 30.0}, {1, 0, 1, 150.0}, {0, 1, 1, 120.0}, {1, 1, 1, 60.0},
    };
    const t_part_1d_int p = part(100, 30.0, 60.0);
    for (const row& r : rows)
        EXPECT_DOUBLE_EQ(effective_end_angle(p, r.x, r.y, r.z), r.end) << int(r.x) << int(r.y) << int(r.z);
    // Oy and Oz together act as Ox, on both ends.
    double s1, e1, s2, e2;
    // Turning about Ox replaces each angle by its complement to 180: (30, 60) becomes (150, 120).
    turned_angles(30.0, 60.0, 1, 0, 0, s1, e1);
    turned_angles(30.0, 60.0, 0, 1, 1, s2, e2);
    EXPECT_DOUBLE_EQ(s1, s2);
    EXPECT_DOUBLE_EQ(e1, e2);
}

TEST(records_1d, mitre_extra_length_folds_each_end) {
    EXPECT_DOUBLE_EQ(mitre_extra_length(part(300), 50, 1e-6), 0.0);
    // A 45 degree end on a width of 50 adds 50 / tan 45 = 50.
    EXPECT_NEAR(mitre_extra_length(part(300, 45.0, 90.0), 50, 1e-6), 50.0, 1e-9);
    // 135 folds to 45, so both ends add 50 each: 100 in all.
    EXPECT_NEAR(mitre_extra_length(part(300, 45.0, 135.0), 50, 1e-6), 100.0, 1e-9);
    // 120 folds to 60 degrees, pi / 3, giving 30 / tan(pi / 3).
    EXPECT_NEAR(mitre_extra_length(part(300, 120.0, 90.0), 30, 1e-6), 30.0 / std::tan(M_PI / 3.0), 1e-9);
    // Within the tolerance of 90 an end counts as square.
    EXPECT_DOUBLE_EQ(mitre_extra_length(part(300, 90.000001, 90.0), 50, 1e-5), 0.0);
}

TEST(records_1d, distinct_stock_lengths_count_runs) {
    t_stock_1d_int_array a;
    EXPECT_EQ(count_distinct_stock_lengths(a), 0);
    // The lengths split into three runs, 600 600 | 500 500 | 600, though only two lengths occur.
    for (int32_t len : {600, 600, 500, 500, 600})
        a.records.push_back(stock(len, 1.0));
    EXPECT_EQ(count_distinct_stock_lengths(a), 3);  // runs, not distinct values
}

TEST(records_1d, merged_stock_counts_runs_and_maps_own_indexes) {
    t_stock_1d_int_array a;
    // The first two records share length and price and merge; the third differs only in price. The
    // map is sized by the largest own index, 4, plus one.
    a.records = {stock(1000, 2.0, 0, 4), stock(1000, 2.0, 0, 0), stock(1000, 3.0, 0, 2),
                 stock(800, 1.0, 0, 1)};
    t_stock_1d_array_merged merged;
    std::vector<int32_t> map;
    build_merged_stock(a, merged, map);
    ASSERT_EQ(merged.count(), 3);
    EXPECT_EQ(merged.entries[0].count, 2);
    EXPECT_EQ(merged.entries[0].first_index, 0);
    EXPECT_EQ(merged.entries[1].price, 3.0);
    EXPECT_EQ(merged.entries[1].first_index, 2);
    EXPECT_EQ(merged.entries[2].length, 800);
    EXPECT_EQ(merged.entries[2].first_index, 3);
    EXPECT_EQ(map, (std::vector<int32_t>{0, 2, 1, -1, 0}));  // own index 3 belongs to no record

    // An empty array leaves no entries and an empty map, even after a filled one.
    build_merged_stock(t_stock_1d_int_array{}, merged, map);
    EXPECT_EQ(merged.count(), 0);
    EXPECT_TRUE(map.empty());
}

TEST(records_1d, merged_parts_split_on_angles_and_value) {
    t_part_1d_int_array a;
    // A value of 1e-7 is within the tolerance, so own indexes 0 and 1 share entry 0; the 45 degree
    // end starts entry 1; the two values of 1.0 make entry 2.
    a.records = {part(500, 90, 90, 0, 0), part(500, 90, 90, 0.0000001, 1), part(500, 45, 90, 0, 2),
                 part(500, 90, 90, 1.0, 3), part(500, 90, 90, 1.0, 4)};
    t_part_1d_array_merged merged;
    std::vector<int32_t> map;
    build_merged_parts(a, merged, map);
    ASSERT_EQ(merged.count(), 3);
    EXPECT_EQ(merged.entries[0].count, 2);
    EXPECT_EQ(merged.entries[1].angle1, 45.0);
    EXPECT_EQ(merged.entries[2].count, 2);
    EXPECT_EQ(merged.entries[2].first_index, 3);
    EXPECT_EQ(map, (std::vector<int32_t>{0, 0, 1, 2, 2}));
}

}  // namespace
