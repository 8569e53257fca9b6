/*
 * Checks the 2D record types: transposed copies of part arrays, resizing, stock equality, trims of
 * a waste rectangle by the sheet edges it touches, skyline normalisation and parameter defaults.
 * Each test sets only the fields it needs and reads the rest as built.
 */
#include "engine_2d/records_2d.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(parts_array_2d, copy_transposed_exchanges_sizes_and_grain) {
    t_parts_array_2d_int parts(3);
    parts[0].length = 600;
    parts[0].width = 400;
    parts[0].grain = 1;
    parts[0].id = 7;
    parts[0].may_rotate = 1;
    parts[1].grain = 2;
    parts[2].grain = byte_not_given;
    // `copy_transposed` returns the number of records copied and resizes the target to the
    // source's count.
    t_parts_array_2d_int turned;  // smaller than the source: it grows
    EXPECT_EQ(parts.copy_transposed(turned), 3);
    ASSERT_EQ(turned.count(), 3);
    EXPECT_EQ(turned[0].length, 400);
    EXPECT_EQ(turned[0].width, 600);
    // Grain 1 becomes 2 and 2 becomes 1, while `byte_not_given` stays as it is. Id and
    // `may_rotate` are copied unchanged.
    EXPECT_EQ(turned[0].grain, 2);
    EXPECT_EQ(turned[0].id, 7);
    EXPECT_EQ(turned[0].may_rotate, 1);
    EXPECT_EQ(turned[1].grain, 1);
    EXPECT_EQ(turned[2].grain, byte_not_given);
    EXPECT_EQ(parts[0].length, 600);  // the source is untouched
}

TEST(parts_array_2d, resize_gives_fresh_records) {
    t_parts_array_2d_int parts(2);
    parts[1].length = 5;
    // Growing from 2 to 3 resets record 1 as well, whose length was 5, so earlier records are not
    // kept.
    parts.resize(3);
    ASSERT_EQ(parts.count(), 3);
    EXPECT_EQ(parts[1].length, 0);
    EXPECT_EQ(parts[1].may_rotate, byte_not_given);
    EXPECT_EQ(parts[1].grain, byte_not_given);
    parts.resize(0);
    EXPECT_EQ(parts.count(), 0);
}

TEST(stock_2d, equals_ignores_id_and_own_index_and_tiny_price_differences) {
    t_stock_2d_int a;
    a.length = 2000;
    a.width = 1000;
    a.trims = t_trim_2d_int(1, 2, 3, 4);
    a.priority = 2;
    a.price = 10.0;
    t_stock_2d_int b = a;
    b.id = 9;
    b.own_index = 3;
    // A price 5e-7 away still counts as equal, while 1e-5 does not. Trims and grain are compared
    // exactly.
    b.price = 10.0000005;
    EXPECT_TRUE(a.equals(b));
    b.price = 10.00001;
    EXPECT_FALSE(a.equals(b));
    b = a;
    b.trims.right = 5;
    EXPECT_FALSE(a.equals(b));
    b = a;
    b.grain = 1;
    EXPECT_FALSE(a.equals(b));
}

TEST(waste_2d, trims_by_position_follow_the_edges_touched) {
    t_stock_2d_int sheet;
    sheet.length = 1000;
    sheet.width = 500;
    sheet.trims = t_trim_2d_int(1, 2, 3, 4);
    t_waste_2d_int r;
    r.x1 = 0;
    r.y1 = 0;
    r.x2 = 1000;
    r.y2 = 200;
    // The strip (0,0)-(1000,200) touches three edges of the 1000 by 500 sheet. Only its third trim
    // value drops, because y2 stops at 200 instead of 500.
    r.set_trims_by_position(sheet);
    EXPECT_TRUE(r.trims.equals(t_trim_2d_int(1, 2, 0, 4)));
    r.x1 = 10;
    r.y1 = 20;
    r.y2 = 500;
    r.set_trims_by_position(sheet);
    // Moving x1 and y1 off 0 drops the first two values, and reaching y2 = 500 brings the third
    // back. The fourth stays because x2 still equals the length.
    EXPECT_TRUE(r.trims.equals(t_trim_2d_int(0, 0, 3, 4)));
}

// Works on a copy and shrinks it to the count that `normalize_skyline` writes back, which drops
// the segments it removed.
std::vector<t_skyline_segment> normalized(std::vector<t_skyline_segment> s, int32_t a, int32_t b) {
    int32_t count = static_cast<int32_t>(s.size());
    normalize_skyline(s.data(), count, a, b);
    s.resize(static_cast<size_t>(count));
    return s;
}

void expect_skyline(const std::vector<t_skyline_segment>& got, const std::vector<t_skyline_segment>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].start, want[i].start) << i;
        EXPECT_EQ(got[i].length, want[i].length) << i;
        EXPECT_EQ(got[i].height, want[i].height) << i;
    }
}

TEST(skyline, normalize_merges_equal_heights_and_empty_segments) {
    // The first two segments share height 5 and merge into length 150, and the zero-length segment
    // at 150 disappears.
    expect_skyline(normalized({{0, 100, 5}, {100, 50, 5}, {150, 0, 9}, {150, 250, 7}}, 400, 1000),
                   {{0, 150, 5}, {150, 250, 7}});
}

TEST(skyline, normalize_limits_heights_and_the_side) {
    // A negative height empties its segment, which then joins the one before; a merged segment
    // never reaches past the side; heights stop at b.
    expect_skyline(normalized({{0, 300, 900}, {300, 200, 700}, {500, -20, 3}}, 400, 700), {{0, 400, 700}});
    expect_skyline(normalized({{0, 100, 5}, {100, 50, -1}, {150, 50, 5}}, 200, 10), {{0, 150, 5}});
}

TEST(parameters_2d, constructed_values_and_facade_defaults) {
    t_parameters_2d_int p;
    EXPECT_EQ(p.optimization_level, 100);
    EXPECT_EQ(p.number_of_stages, 0);
    EXPECT_EQ(p.minimal_break_width, 0);
    p.cutter_thickness = 4;
    p.waste_type = 1;
    // `set_defaults` overwrites the fields set just before it, and the break limits become -1, not
    // the 0 they were built with.
    p.set_defaults();
    EXPECT_EQ(p.cutter_thickness, 0);
    EXPECT_EQ(p.minimal_break_width, -1);
    EXPECT_EQ(p.minimal_break_length, -1);
    EXPECT_EQ(p.optimization_level, 1);
    EXPECT_EQ(p.number_of_stages, 2);
    EXPECT_EQ(p.waste_type, 0);
    EXPECT_EQ(p.first_direction, 0);
}

}  // namespace
