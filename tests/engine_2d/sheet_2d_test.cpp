/*
 * Unit tests for the integer sheet layout record t_basic_sheet_2d_int: copying and clearing,
 * compacting and growing the free-rectangle list, adding trim strips, mirroring and shifting, the
 * clearance test against later pieces, and the piece comparator. Each test builds a sheet by hand
 * with put_records and the make_piece, make_cut and make_rect helpers, calls one method, and
 * checks the records against coordinates worked out in advance. Every record list is a vector with
 * its own count beside it, and the tests check that methods work on the counted records rather
 * than on the whole vector. mirror_fixture gives the mirror and shift tests one shared layout with
 * a piece, two cuts of thickness 4 and a trimmed free rectangle.
 */
#include "engine_2d/sheet_2d.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/engine_2d/layout_fixtures.h"

namespace {

// assign copies length, width and part_count plus the first count records of each list, and clear
// empties the lists and counts. The second block checks that clear leaves the sheet size alone.
TEST(basic_sheet_2d, assign_copies_exactly_the_counted_records) {
    t_basic_sheet_2d_int a;
    a.length = 1000;
    a.width = 500;
    a.part_count = 3;
    a.pieces.resize(10);  // room beyond the count is not copied
    a.pieces[0] = make_piece(0, 0, 100, 50);
    a.piece_count = 1;
    put_records(a.cuts, a.cut_count, {make_cut(100, 0, 100, 50), make_cut(0, 50, 100, 50)});
    put_records(a.free_rects, a.free_rect_count, {make_rect(104, 0, 1000, 500)});
    t_basic_sheet_2d_int b;
    b.assign(a);
    EXPECT_EQ(b.length, 1000);
    EXPECT_EQ(b.width, 500);
    EXPECT_EQ(b.part_count, 3);
    // A size of 1 shows that assign sizes the copied list to piece_count, not to the 10 slots the
    // source vector holds.
    EXPECT_EQ(b.pieces.size(), 1u);
    EXPECT_EQ(b.piece_count, 1);
    EXPECT_EQ(b.cut_count, 2);
    EXPECT_EQ(b.cuts[1].y1, 50);
    expect_corners(b.free_rects[0], 104, 0, 1000, 500);
    b.assign(b);  // self-assignment keeps everything
    EXPECT_EQ(b.cut_count, 2);

    b.clear();
    EXPECT_EQ(b.piece_count + b.cut_count + b.free_rect_count + b.part_count, 0);
    EXPECT_TRUE(b.pieces.empty() && b.cuts.empty() && b.free_rects.empty());
    EXPECT_EQ(b.length, 1000);  // the sheet's size stays
    EXPECT_EQ(b.width, 500);
}

// Rectangles are given as corners x1, y1, x2, y2. The 1 x 1 square at 5, 5 survives, so the limit
// is a side of one. The zero-height, zero-length and inverted (y2 7 below y1 10) rectangles are
// dropped, and the two survivors move down in their original order.
TEST(basic_sheet_2d, compact_drops_rectangles_below_one_in_order) {
    t_basic_sheet_2d_int s;
    put_records(s.free_rects, s.free_rect_count,
                {make_rect(0, 0, 10, 0), make_rect(5, 5, 6, 6), make_rect(0, 10, 10, 7),
                 make_rect(0, 0, 0, 9), make_rect(20, 20, 40, 30)});
    s.compact_free_rectangles();
    ASSERT_EQ(s.free_rect_count, 2);
    expect_corners(s.free_rects[0], 5, 5, 6, 6);
    expect_corners(s.free_rects[1], 20, 20, 40, 30);
}

TEST(basic_sheet_2d, reserve_and_insert_in_front_keep_the_counted_rectangles) {
    t_basic_sheet_2d_int s;
    put_records(s.free_rects, s.free_rect_count, {make_rect(1, 1, 2, 2), make_rect(3, 3, 4, 4)});
    s.free_rects[1].parent = 0;
    // Reserving 3 beyond a count of 2 grows the vector to 5, and the count stays at 2.
    s.reserve_free_rectangles(3);
    EXPECT_EQ(s.free_rects.size(), 5u);
    EXPECT_EQ(s.free_rect_count, 2);
    expect_corners(s.free_rects[1], 3, 3, 4, 4);
    // The two old records move from slots 0 and 1 to slots 2 and 3. The check below shows that the
    // parent value 0 carried with slot 3 is not renumbered.
    s.insert_free_rectangles_front(2);
    ASSERT_EQ(s.free_rect_count, 4);
    expect_corners(s.free_rects[2], 1, 1, 2, 2);
    expect_corners(s.free_rects[3], 3, 3, 4, 4);
    EXPECT_EQ(s.free_rects[3].parent, 0);
    // New records in front: zero corners, no links, no parent.
    expect_corners(s.free_rects[0], 0, 0, 0, 0);
    EXPECT_EQ(s.free_rects[0].parent, -1);
    EXPECT_EQ(s.free_rects[0].top_link, -1);
    EXPECT_EQ(s.free_rects[0].is_trim, 0);
}

// strips holds corner quadruples x1, y1, x2, y2. The layout length and width may be smaller than
// the stock, as in the trimmed working-layout case.
struct trim_case {
    const char* name;
    int32_t layout_length, layout_width;
    t_stock_2d_int stock;
    std::vector<std::array<int32_t, 4>> strips;  // in the order expected, before the old rectangle
};

// Trims are built as top, left, bottom, right. In the first case (1000 x 2000), the top and bottom
// strips span the full length 0..1000, and the left and right strips fill 10..1990 between them.
// In the third case, on 1000 x 500 stock, the side strips come first at the full width 0..500 and
// the top and bottom strips fill 10..990, using stock coordinates even though the layout is 980 x
// 480.
TEST(basic_sheet_2d, add_trim_rectangles_puts_the_strips_in_front_in_order) {
    const trim_case cases[] = {
        {"long side along y: top and bottom run the full length",
         1000,
         2000,
         make_stock(1000, 2000, t_trim_2d_int(10, 10, 10, 10)),
         {{0, 0, 1000, 10}, {0, 1990, 1000, 2000}, {0, 10, 10, 1990}, {990, 10, 1000, 1990}}},
        {"only a right trim",
         2000,
         1000,
         make_stock(2000, 1000, t_trim_2d_int(0, 0, 0, 10)),
         {{1990, 0, 2000, 1000}}},
        {"trimmed working layout on its sheet: side strips run the full width",
         980,
         480,
         make_stock(1000, 500, t_trim_2d_int(10, 10, 10, 10)),
         {{0, 0, 10, 500}, {990, 0, 1000, 500}, {10, 0, 990, 10}, {10, 490, 990, 500}}},
        {"top and left trims of different sizes",
         1000,
         500,
         make_stock(1000, 500, t_trim_2d_int(5, 20, 0, 0)),
         {{0, 0, 20, 500}, {20, 0, 1000, 5}}},
        {"no trims", 1000, 500, make_stock(1000, 500), {}},
    };
    for (const trim_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_basic_sheet_2d_int s;
        s.length = c.layout_length;
        s.width = c.layout_width;
        // Each case starts with one ordinary free rectangle. After the call it must sit behind the
        // n strips, still with is_trim 0.
        put_records(s.free_rects, s.free_rect_count, {make_rect(300, 300, 400, 400)});
        s.add_trim_rectangles(c.stock);
        const int32_t n = static_cast<int32_t>(c.strips.size());
        ASSERT_EQ(s.free_rect_count, n + 1);
        for (int32_t i = 0; i < n; ++i) {
            const auto& w = c.strips[i];
            expect_corners(s.free_rects[i], w[0], w[1], w[2], w[3]);
            EXPECT_EQ(s.free_rects[i].is_trim, 1);
        }
        expect_corners(s.free_rects[n], 300, 300, 400, 400);
        EXPECT_EQ(s.free_rects[n].is_trim, 0);
    }
}

// A layout with one of each record, trims on the free rectangle so the exchange shows.
t_basic_sheet_2d_int mirror_fixture() {
    t_basic_sheet_2d_int s;
    s.length = 1000;
    s.width = 500;
    put_records(s.pieces, s.piece_count, {make_piece(100, 0, 300, 50)});
    // Both cuts have thickness 4, so the free rectangle starts at y 54, one kerf below the y-cut
    // at 50.
    put_records(s.cuts, s.cut_count, {make_cut(300, 0, 300, 500, 4), make_cut(0, 50, 300, 50, 4)});
    put_records(s.free_rects, s.free_rect_count, {make_rect(0, 54, 300, 500)});
    s.free_rects[0].trims = t_trim_2d_int(1, 2, 3, 4);
    return s;
}

TEST(basic_sheet_2d, mirror_x_reflects_and_keeps_each_kerf_on_its_side) {
    t_basic_sheet_2d_int s = mirror_fixture();
    // Mirroring over 1000 maps the piece x range 100..300 to 700..900. The x-cut at 300 maps to
    // 700 and then drops by its thickness 4 to 696, so its kerf spans 696..700, the mirror image
    // of 300..304. Left and right trims swap (2 and 4).
    s.mirror_x(1000);
    EXPECT_EQ(s.pieces[0].x1, 700);
    EXPECT_EQ(s.pieces[0].x2, 900);
    EXPECT_EQ(s.pieces[0].y1, 0);
    expect_cut(s.cuts[0], 696, 0, 696, 500);  // the x-cut moves back by its thickness
    expect_cut(s.cuts[1], 700, 50, 1000, 50);
    expect_corners(s.free_rects[0], 700, 54, 1000, 500);
    EXPECT_TRUE(s.free_rects[0].trims.equals(t_trim_2d_int(1, 4, 3, 2)));
}

TEST(basic_sheet_2d, mirror_y_reflects_and_keeps_each_kerf_on_its_side) {
    t_basic_sheet_2d_int s = mirror_fixture();
    // Over 500 the piece y range 0..50 becomes 450..500, and the y-cut goes to 500 - 50 - 4 = 446.
    // The full-height x-cut is unchanged, and the top and bottom trims swap (1 and 3).
    s.mirror_y(500);
    EXPECT_EQ(s.pieces[0].y1, 450);
    EXPECT_EQ(s.pieces[0].y2, 500);
    expect_cut(s.cuts[0], 300, 0, 300, 500);
    expect_cut(s.cuts[1], 0, 446, 300, 446);
    expect_corners(s.free_rects[0], 0, 0, 300, 446);
    EXPECT_TRUE(s.free_rects[0].trims.equals(t_trim_2d_int(3, 2, 1, 4)));
}

TEST(basic_sheet_2d, shift_moves_every_record_only_for_a_positive_amount) {
    t_basic_sheet_2d_int s = mirror_fixture();
    s.shift_x(10);
    s.shift_y(20);
    s.shift_x(0);
    s.shift_y(-5);
    // The values reflect only +10 in x and +20 in y. The shifts by 0 and -5 left everything as it
    // was: piece x1 100 becomes 110, the cut at 300 becomes 310, and free rectangle y1 54 becomes
    // 74.
    EXPECT_EQ(s.pieces[0].x1, 110);
    EXPECT_EQ(s.pieces[0].y2, 70);
    expect_cut(s.cuts[0], 310, 20, 310, 520);
    EXPECT_EQ(s.free_rects[0].x1, 10);
    EXPECT_EQ(s.free_rects[0].y1, 74);
    EXPECT_EQ(s.free_rects[0].length, 300);  // sizes unchanged
}

TEST(basic_sheet_2d, is_clear_of_later_pieces_looks_only_after_the_index) {
    t_basic_sheet_2d_int s;
    put_records(s.pieces, s.piece_count, {make_piece(0, 0, 100, 100), make_piece(200, 0, 300, 100)});
    // Piece 0 at x = 96 stays exactly one kerf (4) from piece 1; at 97 it comes closer.
    EXPECT_TRUE(s.is_clear_of_later_pieces(0, 96, 0, 4));
    // At x = 97 the moved piece ends at 197, leaving a gap of 3 to piece 1 at 200, which is less
    // than the kerf of 4. At y = 104 it starts one kerf below piece 1's bottom edge at 100.
    EXPECT_FALSE(s.is_clear_of_later_pieces(0, 97, 0, 4));
    EXPECT_TRUE(s.is_clear_of_later_pieces(0, 97, 104, 4));  // clear along y
    EXPECT_TRUE(s.is_clear_of_later_pieces(1, 0, 0, 4));     // piece 0 comes before it
}

// Pieces whose y ranges overlap are ordered by x, and pieces whose x ranges overlap are ordered by
// y. For a pair that shares neither range, -1 comes back in both argument orders.
TEST(basic_sheet_2d, compare_pieces_reads_rows_by_x_and_columns_by_y) {
    const t_piece_2d_int a = make_piece(0, 0, 100, 100);
    const t_piece_2d_int beside = make_piece(200, 50, 300, 150);
    const t_piece_2d_int below = make_piece(50, 200, 150, 300);
    const t_piece_2d_int apart = make_piece(500, 500, 600, 600);
    EXPECT_EQ(compare_pieces_2d_int(a, beside), -1);
    EXPECT_EQ(compare_pieces_2d_int(beside, a), 1);
    EXPECT_EQ(compare_pieces_2d_int(a, below), -1);
    EXPECT_EQ(compare_pieces_2d_int(below, a), 1);
    EXPECT_EQ(compare_pieces_2d_int(a, apart), -1);
    EXPECT_EQ(compare_pieces_2d_int(apart, a), -1);
}

}  // namespace
