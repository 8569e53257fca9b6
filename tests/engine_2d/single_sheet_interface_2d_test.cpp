/*
 * Tests for the single-sheet layer: choosing the parts that go onto one sheet
 * (build_sheet_part_list), repeating a finished layout for leftover identical parts
 * (count_layout_copies), the setters of t_cut_2d_int_ss_interface, and full seeded runs of the
 * guillotine, n-stages and nested engines through that interface. t_sheet_caller loads a sheet and
 * parts through the setters and starts one engine. Its static callbacks receive the caller back as
 * the user pointer. The finished callback copies the result and each part slot's copy number,
 * because once the run is over the interface reports no pieces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/single_sheet_interface_2d.h"
#include "foundation/random_generator.h"
#include "layout_fixtures.h"
#include "search_fixtures.h"

namespace {

// The whole sheet as one free rectangle from 0, 0 to length x width, with the sheet's trims set on
// it by position. The part-list tests hand it in as the area to fill.
t_waste_2d_int sheet_rectangle(const t_stock_2d_int& sheet) {
    t_waste_2d_int r = make_rect(0, 0, sheet.length, sheet.width);
    r.set_trims_by_position(sheet);
    return r;
}

// Drives the single-sheet interface as the driver does and keeps what on_finished could read.
struct t_sheet_caller {
    t_cut_2d_int_ss_interface ss;
    int32_t finished_calls = 0;
    int32_t progress_calls = 0;
    // Filled only by finished. In its placement, copy numbers above 0 are turned into -1, so it
    // lists only the parts with a piece in the single layout.
    t_augumented_sheet_2d_int seen;  // the result as on_finished saw it
    int32_t copies = 0;
    // One entry per part slot: the copy number reported by get_part_copy, or -1 for a part that
    // was not placed.
    std::vector<int32_t> part_copy;
    std::function<void(t_cut_2d_int_ss_interface&)> on_first_progress;

    // The interface gets this object's address as its user value, so the caller is used where it
    // was built and is not copied.
    t_sheet_caller() { ss.set_callbacks(this, &progress, &finished); }

    static void progress(void* user) {
        auto* self = static_cast<t_sheet_caller*>(user);
        // The hook runs on the first progress call only. The tests use it to act on the interface
        // while a run is in progress.
        if (++self->progress_calls == 1 && self->on_first_progress) self->on_first_progress(self->ss);
    }
    static void finished(void* user) {
        auto* self = static_cast<t_sheet_caller*>(user);
        ++self->finished_calls;
        // part_count is set before assign, so seen carries the result's part count when the
        // records are copied.
        self->seen.part_count = self->ss.get_result().part_count;
        self->seen.assign(self->ss.get_result());
        // The layout itself is copy 0; parts of later copies have no piece in it.
        for (int32_t& copy : self->seen.placement)
            if (copy > 0) copy = -1;
        self->copies = self->ss.get_number_of_copies();
        self->part_copy.clear();
        for (int32_t slot = 0; slot < self->ss.get_number_of_parts(); ++slot) {
            // -7 is never a valid answer, so a slot that get_part_copy did not write would show up
            // in part_copy.
            int32_t copy = -7;
            EXPECT_TRUE(self->ss.get_part_copy(slot, copy));
            self->part_copy.push_back(copy);
        }
    }

    void load(const t_stock_2d_int& sheet, const t_parts_array_2d_int& parts, int32_t kerf) {
        t_parameters_2d_int p = search_parameters(kerf, 1);
        ss.set_parameters(p);
        ss.set_mutation_rate(0.4);
        ss.set_stale_limit(3);
        ss.set_sheet_length(sheet.length);
        ss.set_sheet_width(sheet.width);
        ss.set_trim_top(sheet.trims.top);
        ss.set_trim_left(sheet.trims.left);
        ss.set_trim_bottom(sheet.trims.bottom);
        ss.set_trim_right(sheet.trims.right);
        // The part count comes first because set_number_of_parts creates the slots that set_part
        // then fills. The loop passes the same 0 and 1 for every part.
        ss.set_number_of_parts(parts.count());
        for (int32_t i = 0; i < parts.count(); ++i)
            ss.set_part(i, parts[i].length, parts[i].width, parts[i].may_rotate, parts[i].id, 0, 1,
                        parts[i].rotated);
    }

    // A fresh generator seeded with the same value, with empty divisors, makes each engine's run
    // repeatable.
    void run(t_sheet_engine_2d engine, int32_t seed = 3) {
        t_factorization_array divisors;
        t_random_generator random;
        random.seed(seed);
        switch (engine) {
            case t_sheet_engine_2d::guillotine:
                ss.run_guillotine(0, divisors, random);
                break;
            case t_sheet_engine_2d::n_stages:
                ss.run_n_stages(0, divisors, random);
                break;
            case t_sheet_engine_2d::nested:
                ss.run_nested(0, divisors, random);
                break;
        }
    }
};

const t_sheet_engine_2d all_engines[] = {t_sheet_engine_2d::guillotine, t_sheet_engine_2d::n_stages,
                                         t_sheet_engine_2d::nested};

}  // namespace

// The sheet is 250 x 400. Record 0 (300 x 200) fits only turned, so it enters the list as 200 x
// 300 with rotated set. Record 1 may not turn and is longer than 250, so it is left out, and
// capacity is 1.
TEST(sheet_part_list_2d, a_run_whose_first_record_fits_neither_way_loses_only_that_record) {
    // Only turned does 300 x 200 fit on 250 x 400; the second record may not turn.
    t_parts_array_2d_int parts = make_parts({{300, 200, 1, 1}, {300, 200, 1, 0}});
    const t_stock_2d_int sheet = make_stock(250, 400);
    t_parts_array_2d_int list;
    int32_t capacity = -1;
    // capacity starts at -1 so the check shows that the call wrote it.
    build_sheet_part_list(parts, parts.count(), sheet_rectangle(sheet), list, capacity, sheet,
                          search_parameters(0, 1));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0].length, 200);
    EXPECT_EQ(list[0].width, 300);
    EXPECT_EQ(list[0].rotated, 1);
    EXPECT_EQ(list[0].own_index, 0);
    EXPECT_EQ(capacity, 1);
}

TEST(sheet_part_list_2d, takes_equal_parts_while_the_sheet_area_holds_them_and_bounds_the_pieces) {
    // 1000 x 500: room by area for 4 parts of 300 x 200 (of 6) and 1 of 500 x 400; parts of no
    // size are never taken.
    t_parts_array_2d_int parts = make_parts({{500, 400, 1}, {300, 200, 6}, {0, 0, 2}});
    const t_stock_2d_int sheet = make_stock(1000, 500);
    t_parts_array_2d_int list;
    int32_t capacity = 0;
    build_sheet_part_list(parts, parts.count(), sheet_rectangle(sheet), list, capacity, sheet,
                          search_parameters(0, 1));
    // All seven parts of a real size are listed, and the two 0 x 0 parts are not. Capacity instead
    // bounds how many pieces one sheet can take: 6 parts of 60000 take 360000 of 500000, leaving
    // 140000, and ceil(140000 / 200000) = 1 more.
    ASSERT_EQ(list.count(), 1 + 6);
    for (int32_t i = 0; i < list.count(); ++i)
        EXPECT_EQ(list[i].own_index, i);
    // Smallest first: 300 x 200 ceil(500000 / 60000) = 9, at most 6 of them; then 140000 left for
    // one 500 x 400.
    EXPECT_EQ(capacity, 7);
}

TEST(sheet_copies_2d, a_layout_of_three_pieces_repeats_once_with_seven_matching_parts) {
    t_optimizer_ss_2d_int o;
    o.parts = make_parts({{300, 200, 7}});
    o.part_count = 7;
    o.result.part_count = 7;
    // part_count is set first so allocate sizes the per-part arrays for 7 parts. The placement
    // checked below has seven entries.
    o.result.allocate();
    o.result.reset();
    for (int32_t i = 0; i < 3; ++i) {
        t_piece_2d_int p = make_piece(i * 300, 0, i * 300 + 300, 200);
        p.part_index = i;
        p.part_id = o.parts[i].id;
        o.result.pieces[i] = p;
        o.result.placement[i] = 0;
    }
    o.result.piece_count = 3;
    // 7 matching parts over a 3-piece layout give 2 whole copies. Copy 1 adds pieces 3 to 5 at the
    // same coordinates, with their own part index and id, and part 6 stays unplaced at -1.
    o.count_layout_copies();
    EXPECT_EQ(o.copies, 2);
    const std::vector<int32_t> want = {0, 0, 0, 1, 1, 1, -1};
    EXPECT_EQ(o.result.placement, want);
    for (int32_t i = 0; i < 3; ++i) {
        const t_piece_2d_int& copy = o.result.pieces[3 + i];
        EXPECT_EQ(copy.part_index, 3 + i);
        EXPECT_EQ(copy.part_id, o.parts[3 + i].id);
        EXPECT_EQ(copy.x1, i * 300);
    }
}

// Both extra slots match the 300 x 200 piece: slot 1 because it lies crosswise and may turn, and
// slot 2 because it was handed over turned. Their copied pieces are marked rotated.
TEST(sheet_copies_2d, a_crosswise_or_grain_turned_part_gets_the_rotated_byte_it_lies_with) {
    // Slot 0 lies straight; slot 1 is the same size crosswise and may turn; slot 2 was handed over
    // turned (for the grain) and has the size of slot 0's part.
    t_optimizer_ss_2d_int o;
    o.parts = make_parts({{300, 200, 1, 0}, {200, 300, 1, 1}, {300, 200, 1, 0}});
    o.parts[2].rotated = 1;
    o.part_count = 3;
    o.result.part_count = 3;
    o.result.allocate();
    o.result.reset();
    t_piece_2d_int p = make_piece(0, 0, 300, 200);
    p.part_index = 0;
    o.result.pieces[0] = p;
    o.result.piece_count = 1;
    o.result.placement[0] = 0;
    o.count_layout_copies();
    ASSERT_EQ(o.copies, 3);
    EXPECT_EQ(o.result.pieces[1].part_index, 1);
    EXPECT_EQ(o.result.pieces[1].rotated, 1);
    EXPECT_EQ(o.result.pieces[2].part_index, 2);
    EXPECT_EQ(o.result.pieces[2].rotated, 1);
}

// With no piece to repeat, the layout counts as one copy.
TEST(sheet_copies_2d, a_layout_without_pieces_is_one_copy) {
    t_optimizer_ss_2d_int o;
    o.parts = make_parts({{300, 200, 2}});
    o.part_count = 2;
    o.result.part_count = 2;
    o.result.allocate();
    o.result.reset();
    o.count_layout_copies();
    EXPECT_EQ(o.copies, 1);
}

// Mutation rates outside 0..1 are ignored and the previous value stays. Optimization level 0 is
// raised to 1, and negative sizes, trims and break widths become 0. New part slots get id -1 and
// own_index equal to their slot. set_part beyond set_part_count leaves the slot unchanged.
TEST(sheet_interface_2d, setters_clamp_and_keep_as_their_rules_say) {
    t_cut_2d_int_ss_interface ss;
    ss.set_mutation_rate(0.25);
    ss.set_mutation_rate(1.5);
    ss.set_mutation_rate(-0.1);
    EXPECT_EQ(ss.optimizer.mutation_rate, 0.25);
    ss.set_optimization_level(0);
    EXPECT_EQ(ss.optimizer.parameters.optimization_level, 1);
    ss.set_sheet_width(-4);
    ss.set_trim_left(-2);
    ss.set_minimal_break_width(-1);
    EXPECT_EQ(ss.get_sheet_width(), 0);
    EXPECT_EQ(ss.get_sheet().trims.left, 0);
    EXPECT_EQ(ss.optimizer.parameters.minimal_break_width, 0);
    ss.set_number_of_parts(3);
    EXPECT_EQ(ss.get_number_of_parts(), 3);
    EXPECT_EQ(ss.optimizer.parts[2].id, -1);
    EXPECT_EQ(ss.optimizer.parts[2].own_index, 2);
    ss.set_part_count(1);
    ss.set_part(2, 10, 10, 1, 5, 0, 1, 0);  // past the count
    EXPECT_EQ(ss.optimizer.parts[2].length, 0);
    ss.set_number_of_parts(0);
    EXPECT_EQ(ss.get_number_of_parts(), 0);
}

TEST(sheet_interface_2d, a_one_sided_trim_is_searched_on_the_far_side_and_mirrored_back) {
    // Top and left trims only: every engine's pieces keep clear of them.
    const t_stock_2d_int sheet = make_stock(1000, 600, t_trim_2d_int(30, 20, 0, 0));
    const t_parts_array_2d_int parts = make_parts({{400, 250, 3, 1}, {200, 150, 4, 1}});
    for (t_sheet_engine_2d engine : all_engines) {
        SCOPED_TRACE(static_cast<int>(engine));
        t_sheet_caller caller;
        caller.load(sheet, parts, 4);
        caller.run(engine);
        ASSERT_EQ(caller.finished_calls, 1);
        EXPECT_EQ(caller.seen.length, 1000);
        EXPECT_EQ(caller.seen.width, 600);
        ASSERT_GT(caller.seen.piece_count, 0);
        // expect_sound_layout checks the pieces against the parts, the sheet and the kerf of 4.
        // The loop then keeps every free rectangle on the sheet and free of bottom and right
        // trims.
        expect_sound_layout(caller.seen, parts, sheet, 4);
        // The block searches carry the trims on the free rectangles at the sheet's edge; the nested
        // search puts them in front as strips of their own.
        bool top_trim_seen = false;
        for (int32_t i = 0; i < caller.seen.free_rect_count; ++i) {
            const t_waste_2d_int& r = caller.seen.free_rects[i];
            EXPECT_GE(r.x1, 0);
            EXPECT_GE(r.y1, 0);
            EXPECT_LE(r.x2, 1000);
            EXPECT_LE(r.y2, 600);
            EXPECT_EQ(r.trims.bottom, 0);
            EXPECT_EQ(r.trims.right, 0);
            if (engine == t_sheet_engine_2d::nested)
                top_trim_seen = top_trim_seen || (r.is_trim == 1 && r.y1 == 0 && r.y2 == 30);
            else
                top_trim_seen = top_trim_seen || (r.y1 == 0 && r.trims.top == 30);
        }
        EXPECT_TRUE(top_trim_seen);
        // After the run the result is gone and the getters read nothing.
        EXPECT_EQ(caller.ss.get_number_of_pieces(), 0);
    }
}

TEST(sheet_interface_2d, no_part_that_fits_gives_the_whole_sheet_as_one_free_rectangle) {
    const t_stock_2d_int sheet = make_stock(500, 400, t_trim_2d_int(5, 6, 7, 8));
    // 600 exceeds the sheet length 500, and the part may not turn, so no part is placed. Only the
    // guillotine engine keeps the sheet's trims on the single free rectangle; the other engines
    // report zero trims.
    const t_parts_array_2d_int parts = make_parts({{600, 100, 2, 0}});
    for (t_sheet_engine_2d engine : all_engines) {
        SCOPED_TRACE(static_cast<int>(engine));
        t_sheet_caller caller;
        caller.load(sheet, parts, 4);
        caller.run(engine);
        ASSERT_EQ(caller.finished_calls, 1);
        EXPECT_EQ(caller.seen.piece_count, 0);
        EXPECT_EQ(caller.seen.cut_count, 0);
        ASSERT_EQ(caller.seen.free_rect_count, 1);
        const t_waste_2d_int& r = caller.seen.free_rects[0];
        expect_corners(r, 0, 0, 500, 400);
        const bool guillotine = engine == t_sheet_engine_2d::guillotine;
        EXPECT_EQ(r.trims.top, guillotine ? 5 : 0);
        EXPECT_EQ(r.trims.right, guillotine ? 8 : 0);
        EXPECT_EQ(caller.part_copy, (std::vector<int32_t>{-1, -1}));
    }
}

TEST(sheet_interface_2d, a_stop_ends_the_search_and_still_reports_a_layout) {
    const t_stock_2d_int sheet = make_stock(1200, 800);
    const t_parts_array_2d_int parts = make_parts({{310, 170, 5, 1}, {220, 130, 6, 1}, {90, 450, 3, 1}});
    for (t_sheet_engine_2d engine : all_engines) {
        SCOPED_TRACE(static_cast<int>(engine));
        t_sheet_caller caller;
        caller.load(sheet, parts, 3);
        // A stale limit of 1000, against the 3 set by load, makes the stop request the thing under
        // test.
        caller.ss.set_stale_limit(1000);
        caller.on_first_progress = [](t_cut_2d_int_ss_interface& ss) {
            ss.stop_optimization();
            // A run going on ignores what would change its records.
            ss.set_number_of_parts(0);
        };
        caller.run(engine);
        EXPECT_EQ(caller.finished_calls, 1);
        EXPECT_GT(caller.seen.piece_count, 0);
        // The part count is still 3, so set_number_of_parts(0) made during the run had no effect.
        EXPECT_EQ(caller.ss.get_number_of_parts(), parts.count());
        expect_sound_layout(caller.seen, parts, sheet, 3);
    }
}

TEST(sheet_interface_2d, identical_parts_left_over_make_layout_copies) {
    // 8 squares of 250 on 500 x 500 without kerf: 4 fit (by area), the other 4 repeat the layout.
    const t_stock_2d_int sheet = make_stock(500, 500);
    const t_parts_array_2d_int parts = make_parts({{250, 250, 8, 0}});
    t_sheet_caller caller;
    caller.load(sheet, parts, 0);
    caller.run(t_sheet_engine_2d::guillotine);
    EXPECT_EQ(caller.seen.piece_count, 4);
    EXPECT_EQ(caller.copies, 2);
    // 250 squares tile 500 x 500 exactly 2 x 2. part_copy keeps copy number 1 for the second four
    // parts, while seen.placement marks them -1.
    EXPECT_EQ(caller.part_copy, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1}));
}
