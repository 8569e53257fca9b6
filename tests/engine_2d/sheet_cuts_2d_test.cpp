#include <gtest/gtest.h>

#include "engine_2d/sheet_2d.h"
#include "tests/engine_2d/layout_fixtures.h"

namespace {

TEST(sheet_cuts_2d, remove_redundant_cuts_keeps_the_first_of_identical_cuts) {
    t_basic_sheet_2d_int s;
    put_records(s.cuts, s.cut_count,
                {make_cut(100, 0, 100, 500),    // 0
                 make_cut(100, 100, 100, 200),  // 1: within 0
                 make_cut(100, 0, 100, 500),    // 2: identical to 0
                 make_cut(0, 50, 100, 50),      // 3
                 make_cut(20, 50, 80, 50),      // 4: within 3
                 make_cut(0, 60, 100, 60),      // 5: another line
                 make_cut(200, 0, 200, 50),     // 6
                 make_cut(100, 400, 100, 600)}  // 7: reaches past 0
    );
    s.remove_redundant_cuts();
    expect_cuts(
        s.cuts, s.cut_count,
        {{100, 0, 100, 500}, {0, 50, 100, 50}, {0, 60, 100, 60}, {200, 0, 200, 50}, {100, 400, 100, 600}});
}

TEST(sheet_cuts_2d, order_cuts_puts_cuts_in_the_order_they_are_made) {
    // One piece 300 x 200 in the corner of a 1000 x 500 sheet, x-cut first: the cut across the
    // whole width comes before the cut beside the piece.
    t_basic_sheet_2d_int s;
    s.length = 1000;
    s.width = 500;
    put_records(s.cuts, s.cut_count, {make_cut(0, 200, 300, 200), make_cut(300, 0, 300, 500)});
    EXPECT_TRUE(s.order_cuts(0, 0, 1000, 500));
    expect_cuts(s.cuts, s.cut_count, {{300, 0, 300, 500}, {0, 200, 300, 200}});
}

TEST(sheet_cuts_2d, order_cuts_defers_a_y_cut_that_ends_on_a_full_height_x_cut) {
    // Within 0..300 x 0..500 the y-cut at 200 runs the full length, but an x-cut across the whole
    // height stands at its end: that x-cut is made first.
    t_basic_sheet_2d_int s;
    put_records(s.cuts, s.cut_count, {make_cut(0, 200, 300, 200), make_cut(300, 0, 300, 500)});
    EXPECT_TRUE(s.order_cuts(0, 0, 300, 500));
    expect_cuts(s.cuts, s.cut_count, {{300, 0, 300, 500}, {0, 200, 300, 200}});
}

TEST(sheet_cuts_2d, order_cuts_of_a_nested_pair_recurses_depth_first) {
    // Strips first (y-cuts at 100 and 300 across the whole length), then pieces within them.
    t_basic_sheet_2d_int s;
    put_records(s.cuts, s.cut_count,
                {make_cut(400, 304, 400, 500), make_cut(0, 300, 1000, 300), make_cut(500, 0, 500, 100),
                 make_cut(0, 100, 1000, 100)});
    EXPECT_TRUE(s.order_cuts(0, 0, 1000, 500));
    expect_cuts(s.cuts, s.cut_count,
                {{0, 100, 1000, 100}, {500, 0, 500, 100}, {0, 300, 1000, 300}, {400, 304, 400, 500}});
}

TEST(sheet_cuts_2d, order_cuts_refuses_an_incomplete_tree_and_keeps_the_order) {
    t_basic_sheet_2d_int s;
    put_records(s.cuts, s.cut_count, {make_cut(0, 200, 500, 200), make_cut(500, 0, 500, 300)});
    EXPECT_FALSE(s.order_cuts(0, 0, 1000, 500));
    expect_cuts(s.cuts, s.cut_count, {{0, 200, 500, 200}, {500, 0, 500, 300}});
    t_basic_sheet_2d_int empty;
    EXPECT_FALSE(empty.order_cuts(0, 0, 1000, 500));
}

TEST(sheet_cuts_2d, compare_cuts_orders_by_level_then_along_the_cut) {
    const t_cut_2d_int x_low = make_cut(300, 0, 300, 50);
    const t_cut_2d_int x_left = make_cut(100, 0, 100, 50);
    const t_cut_2d_int x_deeper = make_cut(100, 60, 100, 90);
    const t_cut_2d_int y_cut = make_cut(0, 50, 1000, 50);
    const t_cut_2d_int y_right = make_cut(10, 20, 30, 20);
    const t_cut_2d_int level_1 = make_cut(0, 10, 5, 10, 4, 1);
    EXPECT_EQ(compare_cuts_2d_int(x_left, x_low), -1);
    EXPECT_EQ(compare_cuts_2d_int(x_deeper, x_low), 1);  // y1 before x1
    EXPECT_EQ(compare_cuts_2d_int(y_cut, y_right), -1);
    EXPECT_EQ(compare_cuts_2d_int(y_cut, x_low), 0);  // an x-cut and a y-cut are equal
    EXPECT_EQ(compare_cuts_2d_int(level_1, x_low), 1);
    EXPECT_EQ(compare_cuts_2d_int(x_low, x_low), 0);
}

TEST(sheet_cuts_2d, sort_cuts_leaves_ties_in_the_quick_sorts_order) {
    // The y-cut ties with both x-cuts; where it ends up is the quick sort's doing, and must be
    // the same on every platform.
    t_basic_sheet_2d_int s;
    put_records(s.cuts, s.cut_count,
                {make_cut(0, 20, 1000, 20, 4, 1), make_cut(0, 50, 1000, 50), make_cut(300, 0, 300, 50),
                 make_cut(100, 0, 100, 50)});
    s.sort_cuts();
    expect_cuts(s.cuts, s.cut_count,
                {{100, 0, 100, 50}, {300, 0, 300, 50}, {0, 50, 1000, 50}, {0, 20, 1000, 20}});
}

TEST(sheet_cuts_2d, add_outline_cuts_surrounds_each_piece_off_the_border) {
    t_basic_sheet_2d_int s;
    s.length = 1000;
    s.width = 500;
    put_records(s.pieces, s.piece_count, {make_piece(0, 0, 300, 200), make_piece(304, 204, 600, 500)});
    put_records(s.cuts, s.cut_count, {make_cut(1, 2, 3, 4)});  // replaced
    s.add_outline_cuts(4, 1);
    ASSERT_EQ(s.cut_count, 5);
    const struct {
        int32_t x1, y1, x2, y2, thickness, position;
    } want[] = {{300, 0, 300, 200, 4, 4},
                {300, 200, 0, 200, 4, 1},
                {304, 200, 600, 200, 4, 3},
                {600, 204, 600, 500, 4, 4},
                {300, 500, 300, 204, 4, 2}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expect_cut(s.cuts[i], want[i].x1, want[i].y1, want[i].x2, want[i].y2);
        EXPECT_EQ(s.cuts[i].thickness, want[i].thickness);
        EXPECT_EQ(s.cuts[i].position, want[i].position);
        EXPECT_EQ(s.cuts[i].level, 0);
    }
}

TEST(sheet_cuts_2d, add_outline_cuts_with_the_border_cuts_the_edges_too) {
    t_basic_sheet_2d_int s;
    s.length = 1000;
    s.width = 500;
    put_records(s.pieces, s.piece_count, {make_piece(0, 0, 1000, 500)});
    s.add_outline_cuts(4, 0);
    ASSERT_EQ(s.cut_count, 4);
    expect_cut(s.cuts[0], 0, -4, 1000, -4);
    EXPECT_EQ(s.cuts[0].thickness, 4);
    EXPECT_EQ(s.cuts[1].thickness, 0);  // on the right edge: no material left for a kerf
    EXPECT_EQ(s.cuts[2].thickness, 0);
    expect_cut(s.cuts[3], -4, 500, -4, 0);

    t_basic_sheet_2d_int none;
    put_records(none.cuts, none.cut_count, {make_cut(1, 2, 3, 4)});
    none.add_outline_cuts(4, 1);  // no piece: the cuts stay
    EXPECT_EQ(none.cut_count, 1);
}

}  // namespace
