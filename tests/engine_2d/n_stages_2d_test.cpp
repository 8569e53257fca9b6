/*
 * Tests the n-stages guillotine layout in two ways. The chromosome decoder runs alone with the
 * identity order on a given sheet, and the full optimizer runs through run_on_sheet. The decoder
 * tests trace where parts land and at what cut level under the first direction, stage limit,
 * same-size strip and single-piece strip settings, and they pin is_last_stage's answers. The
 * optimizer tests run a shared table of cases. They check that layouts are sound and guillotine,
 * that cut levels stay within the stage count, that one seed repeats its layout, that a reused
 * engine matches a fresh one, and that a stop request mid-loop still leaves a sound layout.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine_2d/chromosome_n_stages_2d.h"
#include "engine_2d/factorization_2d.h"
#include "engine_2d/n_stages_optimizer_2d.h"
#include "foundation/random_generator.h"
#include "layout_fixtures.h"
#include "search_fixtures.h"

namespace {

// Without runs_given the runs of equal parts hold 1 everywhere: the decoder works them out itself.
t_cut_2d_int_chromosome_n_stages decoded(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                         const t_parameters_2d_int& parameters, bool runs_given = true) {
    t_factorization_array divisors;
    divisors.extend(parts.count());
    t_cut_2d_int_chromosome_n_stages c;
    c.set_up(parts.count(), sheet.length, sheet.width, parts.count(), 0, parameters.first_direction);
    c.allocate_layout();
    // Order 0, 1, 2, ... makes the decoder take the parts in record order, so each test can
    // predict where every piece lands.
    std::iota(c.order.begin(), c.order.end(), 0);
    // compute_runs runs before decode only when runs are given; otherwise the runs keep the values
    // set_up left.
    if (runs_given) c.compute_runs(parts);
    c.decode(parts, sheet, divisors, parameters);
    c.compact_free_rectangles();
    return c;
}

// Starts from search_parameters with this kerf and level 1, then overrides only the stage count
// and the first direction.
t_parameters_2d_int staged(int32_t kerf, int32_t stages, int32_t first_direction = 0) {
    t_parameters_2d_int p = search_parameters(kerf, 1);
    p.number_of_stages = stages;
    p.first_direction = first_direction;
    return p;
}

TEST(n_stages_decoder, the_first_direction_chooses_the_sheets_first_cut) {
    const t_parts_array_2d_int parts = make_parts({{300, 200}});
    const t_stock_2d_int sheet = sheet_of(1000, 500);
    // 0 (and 2): a y-cut across the sheet at stage 0, then the x-cut beside the piece at stage 1.
    const t_cut_2d_int_chromosome_n_stages y_first = decoded(parts, sheet, staged(4, 2, 0));
    // Worked case: a 300 x 200 piece on a 1000 x 500 sheet gives the strip cut at y = 200 across
    // the full length, then a cut at x = 300 only 200 high.
    expect_cuts(y_first.cuts, y_first.cut_count, {{0, 200, 1000, 200}, {300, 0, 300, 200}});
    EXPECT_EQ(y_first.cuts[0].level, 0);
    EXPECT_EQ(y_first.cuts[1].level, 1);
    const t_cut_2d_int_chromosome_n_stages y_first_too = decoded(parts, sheet, staged(4, 2, 2));
    expect_cuts(y_first_too.cuts, y_first_too.cut_count, {{0, 200, 1000, 200}, {300, 0, 300, 200}});
    // 1: an x-cut across the sheet first.
    const t_cut_2d_int_chromosome_n_stages x_first = decoded(parts, sheet, staged(4, 2, 1));
    // Turned around, the first cut at x = 300 spans the full width of 500, and the second at y =
    // 200 runs only 300 long.
    expect_cuts(x_first.cuts, x_first.cut_count, {{300, 0, 300, 500}, {0, 200, 300, 200}});
    EXPECT_EQ(x_first.cuts[0].level, 0);
    EXPECT_EQ(x_first.cuts[1].level, 1);
}

TEST(n_stages_decoder, the_stage_limit_decides_which_rectangles_take_blocks) {
    // Three squares make a row; then a small part. With one stage the rectangle beside the row is
    // a stage too deep, so the part goes below the row; with two stages it goes beside the row.
    const t_parts_array_2d_int parts = make_parts({{100, 100, 3}, {50, 50}});
    const t_stock_2d_int sheet = sheet_of(1000, 500);
    struct stage_case {
        int32_t stages;
        int32_t x;
        int32_t y;
    };
    for (const stage_case& c : {stage_case{1, 0, 100}, stage_case{2, 300, 0}}) {
        SCOPED_TRACE(c.stages);
        // Kerf 0 keeps every expected coordinate a plain multiple of the part sizes.
        const t_cut_2d_int_chromosome_n_stages d = decoded(parts, sheet, staged(0, c.stages));
        ASSERT_EQ(d.piece_count, 4);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(d.pieces[i].x1, 100 * i);  // one row: a last stage takes single rows
            EXPECT_EQ(d.pieces[i].y1, 0);
        }
        EXPECT_EQ(d.pieces[3].x1, c.x);
        EXPECT_EQ(d.pieces[3].y1, c.y);
        // Whatever the stage count, no cut may carry a level above it.
        for (int32_t i = 0; i < d.cut_count; ++i)
            EXPECT_LE(d.cuts[i].level, c.stages) << i;
    }
}

TEST(n_stages_decoder, same_size_strips_refuse_pieces_lower_than_the_strip) {
    const t_parts_array_2d_int parts = make_parts({{300, 200}, {300, 150}});
    const t_stock_2d_int sheet = sheet_of(1000, 500);
    t_parameters_2d_int p = staged(0, 2);
    EXPECT_EQ(decoded(parts, sheet, p).piece_count, 2);
    p.only_pieces_of_the_same_size_in_a_strip = 1;
    const t_cut_2d_int_chromosome_n_stages d = decoded(parts, sheet, p);
    // With the flag, the 150-deep part is refused and placed keeps its not-given mark.
    EXPECT_EQ(d.piece_count, 1);
    EXPECT_EQ(d.placed[1], byte_not_given);
    p.size_tolerance = 150;  // the strip below the first piece is 300 deep: within the tolerance
    EXPECT_EQ(decoded(parts, sheet, p).piece_count, 2);
}

TEST(n_stages_decoder, single_piece_strips_hold_one_row) {
    const t_parts_array_2d_int parts = make_parts({{100, 100, 4}});
    t_parameters_2d_int p = staged(0, 3);
    // With three stages and single-piece strips, all four 100 x 100 squares stay at y1 = 0, so
    // they form one row along the 1000-long sheet.
    p.single_piece_strips = 1;
    const t_cut_2d_int_chromosome_n_stages d = decoded(parts, sheet_of(1000, 500), p);
    ASSERT_EQ(d.piece_count, 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(d.pieces[i].y1, 0) << i;
}

TEST(n_stages_decoder, last_stage_by_level_and_flag) {
    EXPECT_TRUE(is_last_stage(0, 0, 1));
    // Each row pins the answer for one argument triple. Changing only the second argument flips
    // it: (0, 0, 2) is false but (0, 1, 2) is true.
    EXPECT_FALSE(is_last_stage(0, 0, 2));
    EXPECT_TRUE(is_last_stage(0, 1, 2));
    EXPECT_FALSE(is_last_stage(0, 1, 3));
    EXPECT_TRUE(is_last_stage(1, 0, 3));
    EXPECT_TRUE(is_last_stage(2, 0, 4));
}

// One row of the shared optimizer table. name feeds SCOPED_TRACE, and the rest feeds staged and
// run_on_sheet.
struct n_stages_case {
    const char* name;
    t_parts_array_2d_int parts;
    t_stock_2d_int sheet;
    int32_t kerf;
    int32_t stages;
    int32_t first_direction;
};

std::vector<n_stages_case> n_stages_cases() {
    return {
        {"two stages", make_parts({{400, 300, 2, 1}, {250, 120, 3, 1}, {180, 180, 2, 0}, {90, 60, 5, 1}}),
         sheet_of(1200, 800), 4, 2, 0},
        {"three stages across", make_parts({{300, 200, 3, 1}, {150, 100, 4, 1}, {60, 45, 6, 1}}),
         sheet_of(1000, 500), 3, 3, 1},
        {"one stage", make_parts({{330, 210, 3, 1}, {120, 95, 7, 0}}), sheet_of(900, 600), 5, 1, 0},
    };
}

// Runs on an engine the caller keeps, so any state carried over from earlier runs is used. The
// parameters are set again on each call.
t_augumented_sheet_2d_int run_n_stages(t_n_stages_optimizer_2d_int& engine, const n_stages_case& c,
                                       int32_t seed, int32_t level = 3) {
    engine.parameters = staged(c.kerf, c.stages, c.first_direction);
    engine.parameters.optimization_level = level;
    t_progress_probe probe;
    return run_on_sheet(engine, c.parts, c.sheet, seed, probe);
}

// Builds a fresh engine for each call; this is the reference the reused-engine test compares
// against.
t_augumented_sheet_2d_int run_n_stages(const n_stages_case& c, int32_t seed, int32_t level = 3) {
    t_n_stages_optimizer_2d_int engine;
    engine.parameters = staged(c.kerf, c.stages, c.first_direction);
    engine.parameters.optimization_level = level;
    t_progress_probe probe;
    return run_on_sheet(engine, c.parts, c.sheet, seed, probe);
}

TEST(n_stages_optimizer, layouts_are_sound_and_within_the_stages) {
    for (const n_stages_case& c : n_stages_cases()) {
        SCOPED_TRACE(c.name);
        const t_augumented_sheet_2d_int out = run_n_stages(c, 5);
        EXPECT_GT(out.piece_count, 0);
        expect_sound_layout(out, c.parts, c.sheet, c.kerf);
        EXPECT_TRUE(is_guillotine(counted_pieces(out)));
        for (int32_t i = 0; i < out.cut_count; ++i)
            EXPECT_LE(out.cuts[i].level, c.stages) << i;
    }
}

TEST(n_stages_optimizer, the_same_seed_gives_the_same_layout) {
    for (const n_stages_case& c : n_stages_cases()) {
        SCOPED_TRACE(c.name);
        // Two separate runs with seed 9 at optimization level 4 must give identical layouts.
        expect_same_layout(run_n_stages(c, 9, 4), run_n_stages(c, 9, 4));
    }
}

TEST(n_stages_optimizer, a_reused_engine_lays_out_as_a_fresh_one) {
    const std::vector<n_stages_case> cases = n_stages_cases();
    t_n_stages_optimizer_2d_int engine;
    // The order 0, 2, 1, 0, 0 repeats the first case after others and twice in a row, so anything
    // an earlier run leaves behind would show.
    for (std::size_t i : {0, 2, 1, 0, 0}) {
        SCOPED_TRACE(cases[i].name);
        expect_same_layout(run_n_stages(engine, cases[i], 9, 4), run_n_stages(cases[i], 9, 4));
    }
}

TEST(n_stages_decoder, works_out_the_runs_of_equal_parts_itself) {
    for (const n_stages_case& c : n_stages_cases()) {
        SCOPED_TRACE(c.name);
        const t_parameters_2d_int parameters = staged(c.kerf, c.stages, c.first_direction);
        t_augumented_sheet_2d_int given = result_for(c.parts.count());
        t_augumented_sheet_2d_int worked_out = result_for(c.parts.count());
        decoded(c.parts, c.sheet, parameters).copy_layout_to(given);
        // Passing false skips compute_runs, so the decoder must reach the same layout from the
        // runs as set_up left them.
        decoded(c.parts, c.sheet, parameters, false).copy_layout_to(worked_out);
        EXPECT_GT(given.piece_count, 0);
        expect_same_layout(given, worked_out);
    }
}

TEST(n_stages_optimizer, a_stop_request_ends_the_loop_with_the_best_layout_so_far) {
    const n_stages_case c = n_stages_cases()[0];
    t_n_stages_optimizer_2d_int engine;
    engine.parameters = staged(c.kerf, c.stages);
    engine.parameters.optimization_level = 3;
    // A high stale limit keeps staleness from ending the loop early, so the stop request is what
    // ends it.
    engine.stale_limit = 1000;
    t_progress_probe probe;
    probe.act_on_call = 2;  // the first poll of the loop
    probe.action = [&engine] { engine.request_stop(); };
    t_augumented_sheet_2d_int out = result_for(c.parts.count());
    t_factorization_array divisors;
    t_random_generator random;
    engine.run(out, c.parts, c.sheet, 0, c.parts.count(), divisors, probe.callback(), random);
    // Exactly two progress calls: the stop requested at the second call ends the run with no
    // further poll.
    EXPECT_EQ(probe.calls, 2);
    EXPECT_GT(out.piece_count, 0);
    expect_sound_layout(out, c.parts, c.sheet, c.kerf);
}

}  // namespace
