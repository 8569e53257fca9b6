/*
 * Tests of jobs whose parts all span one usable dimension of every sheet. strip_kind reports 1
 * when the parts span the sheets' usable width, 2 when they span the usable length, and 0
 * otherwise. The facade runs lay such jobs out as single bars of pieces and hand each sheet back
 * through t_facade_caller. The expected coordinates trace how the kerf is stepped between pieces,
 * where the remainder and the trim strips fall as wastes, and which cuts separate them.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "facade_fixtures.h"
#include "layout_fixtures.h"

namespace {

// One stock row: its length, its width and its four trims, which set_stock_sheet receives as top,
// left, bottom, right.
struct t_sheet_row {
    int32_t length;
    int32_t width;
    t_trim_2d_int trims;
};

// Part i gets id 40 + i and sheet i gets id 70 + i, so the expectations can recognise them; every
// part shares the same may_rotate.
void set_facade_job(t_cut_2d_int_interface& f, int32_t kerf,
                    std::initializer_list<std::array<int32_t, 2>> parts,
                    std::initializer_list<t_sheet_row> sheets, uint8_t may_rotate = 1) {
    f.set_cutter_thickness(kerf);
    f.set_number_of_parts(static_cast<int32_t>(parts.size()));
    int32_t i = 0;
    for (const auto& p : parts) {
        f.set_part(i, p[0], p[1], may_rotate, 40 + i);
        ++i;
    }
    f.set_number_of_stock_sheets(static_cast<int32_t>(sheets.size()));
    i = 0;
    for (const t_sheet_row& s : sheets) {
        f.set_stock_sheet(i, s.length, s.width, s.trims.top, s.trims.left, s.trims.bottom, s.trims.right,
                          70 + i, 0, 255, 1.0);
        ++i;
    }
}

// is_trim is 1 for strips cut from a sheet's trims and 0 for the leftover.
void expect_rect(const t_read_waste& w, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t is_trim) {
    EXPECT_EQ(w.x1, x1);
    EXPECT_EQ(w.y1, y1);
    EXPECT_EQ(w.x2, x2);
    EXPECT_EQ(w.y2, y2);
    EXPECT_EQ(w.is_trim, is_trim);
}

void expect_cut(const t_read_cut& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                int32_t level) {
    EXPECT_EQ(c.x1, x1);
    EXPECT_EQ(c.y1, y1);
    EXPECT_EQ(c.x2, x2);
    EXPECT_EQ(c.y2, y2);
    EXPECT_EQ(c.thickness, thickness);
    EXPECT_EQ(c.level, level);
}

}  // namespace

TEST(strip_test_2d, a_job_is_a_strip_job_only_when_the_parts_span_every_sheet) {
    // Trims of 10 at top and bottom leave 600 of a 620 width, which is the width of the parts
    // below.
    const t_trim_2d_int ten(10, 0, 10, 0);
    struct t_case {
        const char* what;
        std::vector<std::array<int32_t, 2>> parts;
        std::vector<t_sheet_row> sheets;
        int32_t kind;
    };
    // A bottom trim of 5 or 20 leaves 605 or 590 instead of 600, so the job is not a strip job. A
    // plain 600-wide sheet beside a trimmed 620 one also gives 0, so equal usable widths alone are
    // not enough. A 520 sheet trimmed by 10 left and right leaves 500 along its length, giving
    // kind 2. A part of zero size gives 0.
    const t_case cases[] = {
        {"across the usable width", {{300, 600}, {200, 600}}, {{1000, 620, ten}, {1200, 620, ten}}, 1},
        {"one sheet with a bottom trim of 5",
         {{300, 600}},
         {{1000, 620, ten}, {1000, 620, {10, 0, 5, 0}}},
         0},
        {"one sheet with larger trims", {{300, 600}}, {{1000, 620, ten}, {1000, 620, {10, 0, 20, 0}}}, 0},
        {"two sheet widths", {{300, 600}}, {{1000, 620, ten}, {1000, 600, {}}}, 0},
        {"parts of two widths", {{300, 600}, {300, 590}}, {{1000, 620, ten}}, 0},
        {"along the usable length", {{500, 120}, {500, 80}}, {{520, 900, {0, 10, 0, 10}}}, 2},
        {"a part of no size", {{0, 600}, {300, 600}}, {{1000, 620, ten}}, 0},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        t_optimizer_global_2d_int o;
        // The default parts are cleared first, so that only the case's parts are seen.
        o.parts.clear();
        for (const auto& p : c.parts) {
            t_part_2d_int part;
            part.length = p[0];
            part.width = p[1];
            o.parts.items.push_back(part);
        }
        for (const t_sheet_row& s : c.sheets)
            o.stock.push_back(make_stock(s.length, s.width, s.trims));
        EXPECT_EQ(o.strip_kind(), c.kind);
    }
}

// With kerf 4 the second piece starts at 300 + 4 and ends at 504, and its cut fills 504 to 508,
// where the remainder starts. The 10-wide trims each keep 6 after a kerf and come back as trim
// strips over the 504 used length.
TEST(strip_run_2d, pieces_across_the_width_come_back_from_the_1d_optimiser_as_a_sheet) {
    t_facade_caller caller;
    set_facade_job(caller.facade, 4, {{300, 600}, {200, 600}}, {{1000, 620, {10, 0, 10, 0}}});
    caller.facade.run_guillotine();
    ASSERT_EQ(caller.finished_calls, 1);
    ASSERT_EQ(caller.sheets.size(), 1u);
    const t_read_sheet& s = caller.sheets[0];
    EXPECT_EQ(s.stock_id, 70);
    ASSERT_EQ(s.pieces.size(), 2u);
    EXPECT_EQ(s.pieces[0].x1, 0);
    EXPECT_EQ(s.pieces[0].y1, 10);
    EXPECT_EQ(s.pieces[0].x2, 300);
    EXPECT_EQ(s.pieces[0].y2, 610);
    EXPECT_EQ(s.pieces[0].part_id, 40);
    EXPECT_EQ(s.pieces[1].x1, 304);
    EXPECT_EQ(s.pieces[1].x2, 504);
    EXPECT_EQ(s.pieces[1].part_index, 1);
    // Remainder, then the top and bottom trim strips.
    ASSERT_EQ(s.wastes.size(), 3u);
    expect_rect(s.wastes[0], 508, 0, 1000, 620, 0);
    expect_rect(s.wastes[1], 0, 0, 504, 6, 1);
    expect_rect(s.wastes[2], 0, 614, 504, 620, 1);
    // Between the pieces, after the last one, and along both trims.
    ASSERT_EQ(s.cuts.size(), 4u);
    expect_cut(s.cuts[0], 300, 10, 300, 610, 4, 0);
    expect_cut(s.cuts[1], 504, 0, 504, 620, 4, 0);
    expect_cut(s.cuts[2], 0, 6, 504, 6, 4, 0);
    expect_cut(s.cuts[3], 0, 610, 504, 610, 4, 0);
    EXPECT_TRUE(s.relative_cuts.empty());
    EXPECT_EQ(caller.placed_pieces, 2);
    // The waste area is the 492 by 620 remainder plus both 504 by 6 strips, 305040 + 6048.
    EXPECT_DOUBLE_EQ(s.waste_area, 492.0 * 620 + 504.0 * 6 * 2);
}

// The sheet has trims of 10 at top and bottom and 2 on the left. In the n-stage run, the second
// piece's end cut sits at 200, that piece's own width, and the trim cuts start at x 2, after the
// left trim. The cut levels come out as 0 for bar ends, 1 for trim cuts and 2 for the cut between
// the pieces. The nested run gives no relative cuts and gives every cut a position of at least 1.
TEST(strip_run_2d, the_n_stage_run_adds_relative_cuts_and_the_nested_run_outline_cuts) {
    for (t_run_kind kind : {t_run_kind::n_stages, t_run_kind::nested}) {
        SCOPED_TRACE(static_cast<int>(kind));
        t_facade_caller caller;
        set_facade_job(caller.facade, 4, {{300, 600}, {200, 600}}, {{1000, 620, {10, 2, 10, 0}}});
        start_run(caller.facade, kind);
        ASSERT_EQ(caller.sheets.size(), 1u);
        const t_read_sheet& s = caller.sheets[0];
        if (kind == t_run_kind::n_stages) {
            ASSERT_EQ(s.relative_cuts.size(), 5u);
            expect_cut(s.relative_cuts[0], -2, 0, -2, 620, 2, 0);  // the left trim, thinner than a kerf
            expect_cut(s.relative_cuts[1], 300, 10, 300, 610, 4, 2);
            expect_cut(s.relative_cuts[2], 200, 0, 200, 620, 4, 0);
            expect_cut(s.relative_cuts[3], 2, 6, 504, 6, 4, 1);
            expect_cut(s.relative_cuts[4], 2, 610, 504, 610, 4, 1);
            EXPECT_EQ(s.cuts.size(), 5u);
        } else {
            EXPECT_TRUE(s.relative_cuts.empty());
            ASSERT_FALSE(s.cuts.empty());
            for (const t_read_cut& c : s.cuts)
                EXPECT_GE(c.position, 1);
        }
    }
}

// Left and right trims of 10 put the pieces at x 10 to 510, unturned. The second piece starts at
// 120 + 4 and the remainder at 204 + 4, and the trim strips keep 6 each, 0 to 6 and 514 to 520,
// over the 204 used.
TEST(strip_run_2d, pieces_along_the_length_are_cut_across_the_sheet) {
    t_facade_caller caller;
    set_facade_job(caller.facade, 4, {{500, 120}, {500, 80}}, {{520, 900, {0, 10, 0, 10}}});
    caller.facade.run_guillotine();
    ASSERT_EQ(caller.sheets.size(), 1u);
    const t_read_sheet& s = caller.sheets[0];
    ASSERT_EQ(s.pieces.size(), 2u);
    EXPECT_EQ(s.pieces[0].x1, 10);
    EXPECT_EQ(s.pieces[0].y1, 0);
    EXPECT_EQ(s.pieces[0].x2, 510);
    EXPECT_EQ(s.pieces[0].y2, 120);
    EXPECT_EQ(s.pieces[0].rotated, 0);
    EXPECT_EQ(s.pieces[1].y1, 124);
    EXPECT_EQ(s.pieces[1].y2, 204);
    ASSERT_EQ(s.wastes.size(), 3u);
    expect_rect(s.wastes[0], 0, 208, 520, 900, 0);
    expect_rect(s.wastes[1], 0, 0, 6, 204, 1);
    expect_rect(s.wastes[2], 514, 0, 520, 204, 1);
    ASSERT_EQ(s.cuts.size(), 4u);
    expect_cut(s.cuts[0], 10, 120, 510, 120, 4, 0);
    expect_cut(s.cuts[1], 0, 204, 520, 204, 4, 0);
    expect_cut(s.cuts[2], 6, 0, 6, 204, 4, 0);
    expect_cut(s.cuts[3], 510, 0, 510, 204, 4, 0);
}

// With kerf 0 and a part equal to the sheet nothing is left over, so neither run emits wastes or
// cuts.
TEST(strip_run_2d, a_bar_filled_exactly_has_no_waste_and_no_cut) {
    for (t_run_kind kind : {t_run_kind::guillotine, t_run_kind::n_stages}) {
        t_facade_caller caller;
        set_facade_job(caller.facade, 0, {{300, 600}}, {{300, 600, {}}});
        start_run(caller.facade, kind);
        ASSERT_EQ(caller.sheets.size(), 1u);
        EXPECT_EQ(caller.sheets[0].pieces.size(), 1u);
        EXPECT_TRUE(caller.sheets[0].wastes.empty());
        EXPECT_TRUE(caller.sheets[0].cuts.empty());
        EXPECT_TRUE(caller.sheets[0].relative_cuts.empty());
    }
}

// The 296 piece plus kerf 4 ends at 300; the 8 beyond is the right trim, so it counts as trim
// waste rather than leftover.
TEST(strip_run_2d, the_right_trim_behind_a_bar_without_leftover_is_a_trim_waste) {
    t_facade_caller caller;
    set_facade_job(caller.facade, 4, {{296, 600}}, {{308, 600, {0, 0, 0, 8}}});
    caller.facade.run_guillotine();
    ASSERT_EQ(caller.sheets.size(), 1u);
    ASSERT_EQ(caller.sheets[0].wastes.size(), 1u);
    expect_rect(caller.sheets[0].wastes[0], 300, 0, 308, 600, 1);
}

TEST(strip_run_2d, sheets_with_unequal_trims_never_get_pieces_in_a_trim) {
    // The second sheet's bottom trim leaves 590 of its 620: a 600 part does not fit on it.
    t_facade_caller caller;
    // may_rotate 0 keeps the parts from being turned. Two 300 pieces plus a kerf take 604, which
    // fits each 700 sheet, so the other two sheets take all four parts.
    set_facade_job(caller.facade, 4, {{300, 600}, {300, 600}, {300, 600}, {300, 600}},
                   {{700, 620, {10, 0, 20, 0}}, {700, 620, {10, 0, 10, 0}}, {700, 620, {10, 0, 10, 0}}}, 0);
    caller.facade.run_guillotine();
    EXPECT_EQ(caller.placed_pieces, 4);
    for (const t_read_sheet& s : caller.sheets) {
        // No sheet comes from stock 0, and the pieces stay between the 10 trims, from y 10 to 610.
        EXPECT_NE(s.stock_index, 0);
        for (const t_read_piece& p : s.pieces) {
            EXPECT_GE(p.y1, 10);
            EXPECT_LE(p.y2, 610);
        }
    }
}

// A stop requested at a progress call ends the run with one finished call, and the sheets handed
// back hold exactly as many pieces as placed_pieces counts.
TEST(strip_run_2d, a_stop_ends_the_1d_run_with_one_finished_call) {
    t_facade_caller caller;
    set_facade_job(caller.facade, 3, {{300, 600}, {200, 600}, {250, 600}, {410, 600}, {90, 600}},
                   {{1000, 600, {}}, {1000, 600, {}}});
    caller.act_on_progress = 1;
    caller.progress_action = [](t_cut_2d_int_interface& f) {
        f.stop_optimization();
        f.set_number_of_parts(0);
    };
    caller.facade.run_guillotine();
    EXPECT_EQ(caller.finished_calls, 1);
    EXPECT_GE(caller.progress_calls, 1);
    int32_t placed = 0;
    for (const t_read_sheet& s : caller.sheets)
        placed += static_cast<int32_t>(s.pieces.size());
    EXPECT_EQ(placed, caller.placed_pieces);
}
