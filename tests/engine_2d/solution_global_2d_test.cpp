/*
 * Tests of t_solution_global_2d_int, the result that gathers single-sheet results added with
 * add_sheet. compute_totals folds each sheet's pieces, cuts, waste rectangles and areas into the
 * totals, and recomputes each sheet's waste and cut figures as it goes. clear and reset empty the
 * sheet list; reset also refills part_placement and stock_use with -1 at their recorded lengths.
 * assign copies everything deeply, keep_first_sheets trims the list, and is_better ranks two
 * results by a series of totals. The sheets come from new_sheet, whose fixed figures make every
 * expected total below traceable by hand.
 */
#include "engine_2d/solution_global_2d.h"

#include <gtest/gtest.h>

#include "engine_2d/sheet_2d.h"
#include "tests/engine_2d/layout_fixtures.h"

namespace {

// A result sheet 1000 x 500 with one piece, one cut and two waste rectangles (60000 and 500).
t_solution_single_sheet_2d_int* new_sheet(int32_t stock_index) {
    // The piece covers 300 by 200, so placed_area is 60000, and the first waste rectangle starts
    // at 304, four past the cut at x 300.
    auto* s = new t_solution_single_sheet_2d_int;
    s->length = 1000;
    s->width = 500;
    s->stock_index = stock_index;
    put_records(s->pieces, s->piece_count, {make_piece(0, 0, 300, 200)});
    put_records(s->cuts, s->cut_count, {make_cut(300, 0, 300, 500, 4)});
    put_records(s->free_rects, s->free_rect_count,
                {make_rect(304, 0, 1000, 500), make_rect(0, 204, 300, 500)});
    // Moving the second waste rectangle's corners to (0,495) and (100,500) gives it an area of
    // 500, which the test later expects compute_totals(10) to report as small waste; update_size
    // must follow so that the stored size matches the moved corners.
    s->free_rects[1].y1 = 495;
    s->free_rects[1].x2 = 100;
    s->free_rects[1].update_size();  // 100 x 5
    s->placed_area = 60000.0;
    // free_area_1 is the first rectangle's 696 by 500, that is 348000, which is below the 400000
    // the test later puts into largest_free_area.
    s->free_area_1 = 348000.0;
    s->used_length = 300;
    s->used_width = 200;
    return s;
}

// Each sheet holds 1 piece, 1 cut and 2 waste rectangles, so two sheets give 4 rectangles, 2
// pieces and 2 cuts. The sheet area is 2 x 1000 x 500 = 1000000, and utilisation is 120000 /
// 1000000 as a percentage, 12.
TEST(solution_global_2d, compute_totals_sums_sheets_and_refreshes_their_figures) {
    t_solution_global_2d_int g;
    g.add_sheet(new_sheet(0));
    t_solution_single_sheet_2d_int* second = new_sheet(1);
    second->waste_area = 123.0;  // as a single-sheet run delivered it
    second->used_length = 700;
    g.add_sheet(second);
    // No sheet's free area of 348000 exceeds this value, so the total keeps it.
    g.largest_free_area = 400000.0;  // only grows
    g.compute_totals(10);
    EXPECT_EQ(g.total_waste_rects, 4);
    EXPECT_EQ(g.total_pieces, 2);
    EXPECT_EQ(g.total_cuts, 2);
    EXPECT_EQ(g.total_placed_area, 120000.0);
    EXPECT_EQ(g.total_sheet_area, 1000000.0);
    EXPECT_DOUBLE_EQ(g.utilisation, 12.0);
    EXPECT_EQ(g.total_waste_area, 123.0);  // the sheets' waste areas before their recomputation
    // Each sheet's two rectangles cover 348000 + 500 = 348500.
    const double rect_area = 696.0 * 500 + 100.0 * 5;
    EXPECT_EQ(g.total_waste_rect_area, 2 * rect_area);
    EXPECT_EQ(g.largest_free_area, 400000.0);
    // The last-sheet figures come from the sheet added last: the second sheet's used length of 700
    // and its length of 1000.
    EXPECT_EQ(g.last_used_length, 700);
    EXPECT_EQ(g.last_length, 1000);
    EXPECT_EQ(second->waste_area, rect_area);
    EXPECT_EQ(second->small_waste_area, 500.0);
    // The single 500-long cut gives cut_length 500, and the test expects weighted_cut_length 2000,
    // four times that length.
    EXPECT_EQ(second->cut_length, 500);
    EXPECT_EQ(second->weighted_cut_length, 2000.0);

    // A second run sees the recomputed waste areas.
    g.compute_totals(10);
    // Both sheets now carry 348500, so the waste total equals the rectangle total.
    EXPECT_EQ(g.total_waste_area, 2 * rect_area);
    EXPECT_EQ(g.total_waste_rect_area, 2 * rect_area);
}

// clear zeros the totals and leaves both arrays empty. reset instead rebuilds the arrays from
// part_placement_length and stock_use_length, and it keeps those lengths.
TEST(solution_global_2d, reset_reallocates_arrays_that_clear_freed) {
    t_solution_global_2d_int g;
    g.add_sheet(new_sheet(0));
    g.total_pieces = 3;
    g.clear();
    EXPECT_EQ(g.sheet_count(), 0);
    EXPECT_EQ(g.total_pieces, 0);
    EXPECT_TRUE(g.part_placement.empty() && g.stock_use.empty());
    // These lengths set the sizes reset gives the arrays: 4 and 2 entries, each -1.
    g.part_placement_length = 4;
    g.stock_use_length = 2;
    g.add_sheet(new_sheet(0));
    g.reset();
    EXPECT_EQ(g.sheet_count(), 0);
    EXPECT_EQ(g.part_placement, (std::vector<int32_t>(4, -1)));
    EXPECT_EQ(g.stock_use, (std::vector<int32_t>(2, -1)));
    EXPECT_EQ(g.part_placement_length, 4);
}

// assign drops b's own sheet, and the copied sheets are new objects, so changing b's first sheet
// leaves a's stock_index at 1.
TEST(solution_global_2d, assign_is_a_deep_copy) {
    t_solution_global_2d_int a;
    a.part_placement_length = 3;
    a.stock_use_length = 2;
    // reset sizes part_placement to 3 and stock_use to 2 before the assignments below overwrite
    // them.
    a.reset();
    a.add_sheet(new_sheet(1));
    a.add_sheet(new_sheet(0));
    a.part_placement = {1, 0, -1};
    a.stock_use = {1, 0};
    // compute_totals fills the totals that assign copies; last_used_length 300 is that of a's last
    // sheet.
    a.compute_totals(0);
    t_solution_global_2d_int b;
    b.add_sheet(new_sheet(5));  // whatever b held goes
    b.assign(a);
    ASSERT_EQ(b.sheet_count(), 2);
    EXPECT_NE(b.sheet(0), a.sheet(0));
    EXPECT_EQ(b.sheet(0)->stock_index, 1);
    EXPECT_EQ(b.sheet(1)->free_rect_count, 2);
    EXPECT_EQ(b.part_placement, (std::vector<int32_t>{1, 0, -1}));
    EXPECT_EQ(b.stock_use, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(b.total_placed_area, a.total_placed_area);
    EXPECT_EQ(b.last_used_length, 300);
    b.sheet(0)->stock_index = 9;
    EXPECT_EQ(a.sheet(0)->stock_index, 1);
    // Assigning b to itself keeps its two sheets.
    b.assign(b);
    EXPECT_EQ(b.sheet_count(), 2);
}

// Sheets keep their insertion order, so after keeping two, the second one still has stock_index 1.
TEST(solution_global_2d, keep_first_sheets_deletes_the_rest) {
    t_solution_global_2d_int g;
    for (int32_t i = 0; i < 4; ++i)
        g.add_sheet(new_sheet(i));
    g.keep_first_sheets(2);
    ASSERT_EQ(g.sheet_count(), 2);
    EXPECT_EQ(g.sheet(1)->stock_index, 1);
    g.add_sheet(new_sheet(7));  // the list still appends after its new tail
    EXPECT_EQ(g.sheet(2)->stock_index, 7);
    // Keeping none empties the list, and asking sheet for an index past the end yields nullptr.
    g.keep_first_sheets(0);
    EXPECT_EQ(g.sheet_count(), 0);
    EXPECT_EQ(g.sheet(0), nullptr);
}

// The totals is_better reads.
struct totals {
    int32_t pieces = 1;
    double placed = 1000.0, waste = 500.0, sheet_area = 2000.0, largest_free = 300.0;
    int32_t last_length = 2000, last_width = 1000, last_used_length = 800, last_used_width = 900;
    int32_t waste_rects = 3;
};

void set_totals(t_solution_global_2d_int& s, const totals& t) {
    s.total_pieces = t.pieces;
    s.total_placed_area = t.placed;
    s.total_waste_area = t.waste;
    s.total_sheet_area = t.sheet_area;
    s.largest_free_area = t.largest_free;
    s.last_length = t.last_length;
    s.last_width = t.last_width;
    s.last_used_length = t.last_used_length;
    s.last_used_width = t.last_used_width;
    s.total_waste_rects = t.waste_rects;
}

// better is the expected result of is_better(a, b, ...); guillotine, nested, waste_type and
// first_direction pass through to it unchanged.
struct better_case {
    const char* name;
    totals a, b;
    uint8_t guillotine, nested;
    int32_t waste_type, first_direction;
    bool better;
};

// In most cases b is changed only in a criterion that is checked later, so a pass shows the
// earlier criterion decides. A result with no pieces never wins; larger placed area and smaller
// waste area win; a larger sheet area loses; with waste type 1 the last sheet's used extent
// decides ahead of free area and rectangle count; fewer waste rectangles win; equal totals are not
// better.
TEST(solution_global_2d, is_better_by_the_first_deciding_criterion) {
    const totals base;
    // with copies base and applies the change, so each totals differs from the defaults only where
    // the lambda writes.
    auto with = [&](auto change) {
        totals t = base;
        change(t);
        return t;
    };
    const better_case cases[] = {
        {"no piece is never better, not even than nothing", with([](auto& t) { t.pieces = 0; }),
         with([](auto& t) { t.pieces = 0; }), 1, 0, 0, 0, false},
        {"more placed area", with([](auto& t) { t.placed = 1000.01; }),
         with([](auto& t) { t.waste_rects = 0; }), 1, 0, 0, 0, true},
        {"less placed area", with([](auto& t) { t.placed = 999.99; }), base, 1, 0, 0, 0, false},
        {"less waste", with([](auto& t) { t.waste = 499.0; }), with([](auto& t) { t.largest_free = 900.0; }),
         1, 0, 0, 0, true},
        {"more sheet area", with([](auto& t) { t.sheet_area = 2001.0; }), base, 1, 0, 0, 0, false},
        {"a free-area difference of 5e-7 falls through to the rectangle count", with([](auto& t) {
             // 300.0000005 differs from 300 by 5e-7, which is treated as equal, so the count of 4
             // rectangles against 3 decides and a loses.
             t.largest_free = 300.0000005;
             t.waste_rects = 4;
         }),
         base, 1, 0, 0, 0, false},
        {"fewer waste rectangles", with([](auto& t) { t.waste_rects = 2; }), base, 1, 0, 0, 0, true},
        {"equal is not better", base, base, 1, 0, 0, 0, false},
        {"waste type 1, long last sheet: smaller used length",
         with([](auto& t) { t.last_used_length = 700; }), with([](auto& t) { t.largest_free = 900.0; }), 1, 0,
         1, 0, true},
        {"waste type 1, wide last sheet: smaller used width", with([](auto& t) {
             // A last sheet wider than long compares used widths, and 950 against 900 loses even
             // though b has 9 waste rectangles.
             t.last_length = 1000;
             t.last_width = 2000;
             t.last_used_width = 950;
         }),
         with([](auto& t) { t.waste_rects = 9; }), 0, 1, 1, 0, false},
        {"waste type 1, square last sheet in a nested run: a larger smaller extent loses despite fewer rects",
         with([](auto& t) {
             // On a square last sheet the smaller used extents are compared, 600 against 500, and
             // the larger one loses despite a's single rectangle.
             t.last_length = t.last_width = 1000;
             t.last_used_length = 600;
             t.last_used_width = 900;
             t.waste_rects = 1;
         }),
         with([](auto& t) {
             t.last_used_length = 500;
             t.last_used_width = 999;
         }),
         0, 1, 1, 0, false},
        {"waste type 1, square last sheet: equal extents settle it as not better", with([](auto& t) {
             // The extents are equal, and a's larger free area of 900 still does not make it
             // better.
             t.last_length = t.last_width = 1000;
             t.largest_free = 900.0;
         }),
         base, 1, 0, 1, 0, false},
        {"waste type 1, n-stages, first direction 0: used width", with([](auto& t) {
             // With neither guillotine nor nested set, first direction 0 compares used widths: 850
             // beats 900 although a's used length of 990 is worse.
             t.last_used_width = 850;
             t.last_used_length = 990;
         }),
         base, 0, 0, 1, 0, true},
        {"waste type 1, n-stages, first direction 1: used length", with([](auto& t) {
             // First direction 1 compares used lengths instead, and 990 against 800 loses.
             t.last_used_width = 850;
             t.last_used_length = 990;
         }),
         base, 0, 0, 1, 1, false},
        {"waste type 0 ignores the extents", with([](auto& t) { t.last_used_length = 10; }), base, 1, 0, 0, 0,
         false},
    };
    // SCOPED_TRACE tags each failure with the case name, since all cases share one EXPECT.
    for (const better_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_solution_global_2d_int a, b;
        set_totals(a, c.a);
        set_totals(b, c.b);
        EXPECT_EQ(t_solution_global_2d_int::is_better(a, b, c.guillotine, c.nested, c.waste_type,
                                                      c.first_direction),
                  c.better);
    }
}

}  // namespace
