/*
 * Checks the result-sheet types: allocating, resetting, copying and releasing a working layout;
 * copying a solution sheet; turning cuts into positions relative to earlier cuts; recomputing
 * waste and cut-length figures; and the two comparison orders that rank finished sheets. Records
 * come from the shared layout builders, and each count field marks how many leading records are in
 * use.
 */
#include <gtest/gtest.h>

#include "engine_2d/sheet_2d.h"
#include "tests/engine_2d/layout_fixtures.h"

namespace {

TEST(augumented_sheet_2d, allocate_reset_and_assign) {
    t_augumented_sheet_2d_int a;
    a.part_count = 3;
    // With three parts, `allocate` sizes the pieces and placement to 3 and gives cuts and free
    // rectangles fixed room for that count. All counts start at zero.
    a.allocate();
    EXPECT_EQ(a.pieces.size(), 3u);
    EXPECT_EQ(a.cuts.size(), 20u);
    EXPECT_EQ(a.free_rects.size(), 28u);
    EXPECT_EQ(a.placement.size(), 3u);
    EXPECT_EQ(a.piece_count + a.cut_count + a.free_rect_count, 0);

    a.length = 1000;
    a.width = 500;
    a.pieces[0] = make_piece(0, 0, 300, 200);
    a.piece_count = 1;
    a.cuts[0] = make_cut(300, 0, 300, 500);
    a.cut_count = 1;
    a.placement = {0, -1, -1};
    a.placed_area = 60000.0;
    a.free_area_1 = 5.0;
    a.total_free_area = 7.0;
    a.used_length = 300;
    a.used_width = 200;

    t_augumented_sheet_2d_int b;
    b.part_count = 5;  // stays: assign copies records and figures, not the part count
    // `assign` copies records, counts and figures, but `part_count` stays 5.
    b.assign(a);
    EXPECT_EQ(b.part_count, 5);
    EXPECT_EQ(b.length, 1000);
    EXPECT_EQ(b.piece_count, 1);
    EXPECT_EQ(b.pieces[0].x2, 300);
    EXPECT_EQ(b.cuts[0].x1, 300);
    EXPECT_EQ(b.placement[0], 0);
    EXPECT_EQ(b.placed_area, 60000.0);
    EXPECT_EQ(b.total_free_area, 7.0);
    EXPECT_EQ(b.used_width, 200);

    // `reset` marks every part unplaced with -1 and zeroes counts and figures, but keeps the
    // allocated room.
    a.reset();
    EXPECT_EQ(a.placement, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(a.piece_count + a.cut_count + a.free_rect_count, 0);
    EXPECT_EQ(a.placed_area + a.free_area_1 + a.total_free_area, 0.0);
    EXPECT_EQ(a.used_length + a.used_width, 0);
    EXPECT_EQ(a.cuts.size(), 20u);  // the room stays

    // `release` frees every vector and sets `part_count` to zero, so `allocate` is needed before
    // the sheet is used again.
    a.release();
    EXPECT_TRUE(a.pieces.empty() && a.cuts.empty() && a.free_rects.empty() && a.placement.empty());
    EXPECT_EQ(a.part_count, 0);
}

TEST(solution_single_sheet_2d, assign_copies_relative_cuts_and_figures) {
    t_solution_single_sheet_2d_int a;
    a.length = 1000;
    put_records(a.cuts, a.cut_count, {make_cut(300, 0, 300, 500)});
    put_records(a.relative_cuts, a.relative_cut_count, {make_cut(30, 0, 30, 500), make_cut(0, 5, 10, 5)});
    a.stock_index = 4;
    // The value exceeds the int32 range, so `cut_length` must hold 64-bit values through `assign`.
    a.cut_length = 5000000000LL;
    a.small_waste_area = 3.5;
    a.utilisation = 81.0;
    t_solution_single_sheet_2d_int b;
    b.assign(a);
    EXPECT_EQ(b.cut_count, 1);
    ASSERT_EQ(b.relative_cut_count, 2);
    EXPECT_EQ(b.relative_cuts.size(), 2u);
    EXPECT_EQ(b.relative_cuts[1].y1, 5);
    EXPECT_EQ(b.stock_index, 4);
    EXPECT_EQ(b.cut_length, 5000000000LL);
    EXPECT_EQ(b.small_waste_area, 3.5);
    EXPECT_EQ(b.utilisation, 81.0);
}

TEST(solution_single_sheet_2d, relative_cuts_measure_from_earlier_cuts_of_the_same_parity) {
    // Levels and positions (0, 100), (1, 50), (1, 80), (0, 250) give 100, 50, 30, 150.
    t_solution_single_sheet_2d_int s;
    // The fifth argument is the cut's weight and the sixth its level. Level-0 cuts at 100 and 250
    // give 100 and 150; level-1 cuts at 50 and 80 give 50 and 30. Only the coordinate across the
    // cut changes.
    put_records(s.cuts, s.cut_count,
                {make_cut(0, 100, 1000, 100, 4, 0), make_cut(50, 0, 50, 100, 4, 1),
                 make_cut(80, 0, 80, 100, 4, 1), make_cut(0, 250, 1000, 250, 4, 0)});
    s.make_relative_cuts();
    expect_cuts(s.relative_cuts, s.relative_cut_count,
                {{0, 100, 1000, 100}, {50, 0, 50, 100}, {30, 0, 30, 100}, {0, 150, 1000, 150}});
    expect_cut(s.cuts[2], 80, 0, 80, 100);  // the cuts themselves stay
}

TEST(solution_single_sheet_2d, relative_cuts_stop_at_a_shallower_cut) {
    // The level-2 cut after the level-1 cut at 80 is not measured from the level-2 cut before it:
    // a level-1 cut closes that stretch.
    t_solution_single_sheet_2d_int s;
    // The level-1 cut between the two level-2 cuts stops the measuring, so y = 70 stays absolute
    // and is not 70 - 40 = 30.
    put_records(
        s.cuts, s.cut_count,
        {make_cut(0, 40, 50, 40, 4, 2), make_cut(80, 0, 80, 100, 4, 1), make_cut(0, 70, 50, 70, 4, 2)});
    s.make_relative_cuts();
    expect_cut(s.relative_cuts[2], 0, 70, 50, 70);
    t_solution_single_sheet_2d_int none;
    // A sheet without cuts gives zero relative cuts.
    none.make_relative_cuts();
    EXPECT_EQ(none.relative_cut_count, 0);
}

TEST(solution_single_sheet_2d, recompute_figures_from_rectangles_and_cuts) {
    t_solution_single_sheet_2d_int s;
    put_records(s.free_rects, s.free_rect_count, {make_rect(0, 0, 100, 5), make_rect(0, 10, 100, 60)});
    put_records(s.cuts, s.cut_count, {make_cut(0, 5, 100, 5, 4), make_cut(100, 0, 100, 60, 2)});
    // The free rectangles have areas 500 (100 by 5) and 5000 (100 by 50). With the argument 10,
    // only the 5-high one counts as small waste. Cut lengths are 100 and 60, weighted by 4 and 2.
    s.recompute_figures(10);
    EXPECT_EQ(s.waste_area, 500.0 + 5000.0);
    EXPECT_EQ(s.small_waste_area, 500.0);
    EXPECT_EQ(s.cut_length, 160);
    EXPECT_EQ(s.weighted_cut_length, 100.0 * 4 + 60.0 * 2);
}

TEST(solution_single_sheet_2d, cut_length_does_not_wrap_on_long_layouts) {
    t_solution_single_sheet_2d_int s;
    // Thirty cuts of 2e8 each add up to 6e9, past the int32 range.
    s.cuts.assign(30, make_cut(0, 0, 0, 200000000));
    s.cut_count = 30;
    s.recompute_figures(0);
    EXPECT_EQ(s.cut_length, 6000000000LL);
}

// A result sheet with the figures the two orders look at.
struct sheet_figures {
    int32_t length = 2000, width = 1000, pieces = 1;
    double utilisation = 80.0, placed_area = 1000.0;
    int32_t used_length = 0, used_width = 0;
    double free_area_1 = 0.0, free_area_2 = 0.0;
    int32_t free_rects = 0;
};

// Copies the chosen figures into a fresh sheet and leaves every other field as built.
t_solution_single_sheet_2d_int result_sheet(const sheet_figures& f) {
    t_solution_single_sheet_2d_int s;
    s.length = f.length;
    s.width = f.width;
    s.piece_count = f.pieces;
    s.utilisation = f.utilisation;
    s.placed_area = f.placed_area;
    s.used_length = f.used_length;
    s.used_width = f.used_width;
    s.free_area_1 = f.free_area_1;
    s.free_area_2 = f.free_area_2;
    s.free_rect_count = f.free_rects;
    return s;
}

// `by_utilisation` and `by_placed_area` are the signs expected from the two orders: -1 ranks a
// first, 1 ranks b first, and 0 means a tie.
struct order_case {
    const char* name;
    sheet_figures a, b;
    uint8_t guillotine, nested;
    int32_t waste_type, first_direction;
    int by_utilisation, by_placed_area;
};

TEST(solution_single_sheet_2d, orders_decide_by_the_first_differing_criterion) {
    const sheet_figures base;
    // Returns the base figures with one change applied, so each case differs from the base only
    // where it says.
    auto with = [&](auto change) {
        sheet_figures f = base;
        change(f);
        return f;
    };
    const order_case cases[] = {
        {"a without pieces loses, even against an empty b", with([](auto& f) { f.pieces = 0; }),
         with([](auto& f) { f.pieces = 0; }), 1, 0, 0, 0, 1, 1},
        {"b without pieces loses", base, with([](auto& f) { f.pieces = 0; }), 1, 0, 0, 0, -1, -1},
        {"higher utilisation wins; placed area decides the other order",
         with([](auto& f) { f.utilisation = 81.0; }), with([](auto& f) { f.placed_area = 1001.0; }), 1, 0, 0,
         0, -1, 1},
        {"a difference within 0.01 passes to the free areas", with([](auto& f) { f.free_area_1 = 50.0; }),
         with([](auto& f) {
             // Both gaps are 0.005, inside the 0.01 tolerance, so a's larger free area 1 decides
             // the case.
             f.utilisation = 80.005;
             f.placed_area = 1000.005;
         }),
         1, 0, 0, 0, -1, -1},
        {"free area 2 after free area 1", with([](auto& f) { f.free_area_2 = 10.0; }),
         with([](auto& f) { f.free_area_2 = 20.0; }), 1, 0, 0, 0, 1, 1},
        {"fewer free rectangles win", with([](auto& f) { f.free_rects = 2; }),
         with([](auto& f) { f.free_rects = 3; }), 1, 0, 0, 0, -1, -1},
        {"all equal", base, base, 1, 0, 0, 0, 0, 0},
        {"waste type 1, guillotine, long sheet: smaller used length first",
         with([](auto& f) { f.used_length = 500; }), with([](auto& f) {
             // b's larger free area 1 would win on its own, so the used length must be compared
             // before the free areas.
             f.used_length = 600;
             f.free_area_1 = 99.0;
         }),
         1, 0, 1, 0, -1, -1},
        {"waste type 1, nested, wide sheet: smaller used width first", with([](auto& f) {
             // On a sheet wider than it is long under the nested flag, a's used width of 700 loses
             // to b's 600.
             f.length = 1000;
             f.width = 2000;
             f.used_width = 700;
         }),
         with([](auto& f) {
             f.length = 1000;
             f.width = 2000;
             f.used_width = 600;
         }),
         0, 1, 1, 0, 1, 1},
        {"waste type 1, square sheet: the smaller of the two extents", with([](auto& f) {
             // The smaller extents are 300 for a and 400 for b, so a wins even though its used
             // length is larger.
             f.length = f.width = 1000;
             f.used_length = 900;
             f.used_width = 300;
         }),
         with([](auto& f) {
             f.length = f.width = 1000;
             f.used_length = 400;
             f.used_width = 400;
         }),
         0, 1, 1, 0, -1, -1},
        {"waste type 1, n-stages, first direction 0: used width", with([](auto& f) { f.used_width = 300; }),
         with([](auto& f) {
             // With neither guillotine nor nested set, first direction 0 compares used width: 300
             // against 200, so b wins.
             f.used_width = 200;
             f.used_length = 100;
         }),
         0, 0, 1, 0, 1, 1},
        {"waste type 1, n-stages, first direction 2: used length", with([](auto& f) { f.used_width = 300; }),
         with([](auto& f) {
             // The same figures with first direction 2 compare used length, 0 against 100, so a
             // wins.
             f.used_width = 200;
             f.used_length = 100;
         }),
         0, 0, 1, 2, -1, -1},
        {"waste type 0 ignores the used extents", with([](auto& f) { f.used_length = 900; }), base, 1, 0, 0,
         0, 0, 0},
        {"placed-area order refuses a sheet of another size before the free areas",
         with([](auto& f) { f.free_area_1 = 99.0; }), with([](auto& f) { f.length = 2500; }), 1, 0, 0, 0, -1,
         1},
    };
    // Every case runs both orders on the same pair of sheets with the case's flags.
    for (const order_case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = result_sheet(c.a);
        const auto b = result_sheet(c.b);
        EXPECT_EQ(t_solution_single_sheet_2d_int::compare_by_utilisation(a, b, c.guillotine, c.nested,
                                                                         c.waste_type, c.first_direction),
                  c.by_utilisation);
        EXPECT_EQ(t_solution_single_sheet_2d_int::compare_by_placed_area(a, b, c.guillotine, c.nested,
                                                                         c.waste_type, c.first_direction),
                  c.by_placed_area);
    }
}

}  // namespace
