#include <gtest/gtest.h>

#include <numeric>

#include "engine_2d/chromosome_guillotine_2d.h"
#include "engine_2d/factorization_2d.h"
#include "engine_2d/guillotine_optimizer_2d.h"
#include "foundation/random_generator.h"
#include "layout_fixtures.h"
#include "search_fixtures.h"

namespace {

// A chromosome of the parts in list order, decoded on the sheet. Without runs_given the runs of
// equal parts hold 1 everywhere, and the decoder has to work them out itself.
t_cut_2d_int_chromosome_guillotine decoded(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                           const t_parameters_2d_int& parameters, uint8_t direction,
                                           uint8_t remainder_rule = 0, bool runs_given = true) {
    t_factorization_array divisors;
    divisors.extend(parts.count());
    t_cut_2d_int_chromosome_guillotine c;
    c.set_up(parts.count(), sheet.length, sheet.width, parts.count(), 0);
    c.allocate_layout();
    std::iota(c.order.begin(), c.order.end(), 0);
    std::fill(c.direction.begin(), c.direction.end(), direction);
    c.remainder_rule = remainder_rule;
    if (runs_given) c.compute_runs(parts);
    c.decode(parts, sheet, divisors, parameters);
    c.compact_free_rectangles();
    return c;
}

TEST(guillotine_decoder, one_part_in_both_split_directions) {
    const t_parts_array_2d_int parts = make_parts({{300, 200}});
    const t_stock_2d_int sheet = sheet_of(1000, 500);
    const t_parameters_2d_int parameters = search_parameters(4, 1);

    const t_cut_2d_int_chromosome_guillotine x_first = decoded(parts, sheet, parameters, 1);
    ASSERT_EQ(x_first.piece_count, 1);
    EXPECT_EQ(x_first.pieces[0].x1, 0);
    EXPECT_EQ(x_first.pieces[0].y1, 0);
    EXPECT_EQ(x_first.pieces[0].x2, 300);
    EXPECT_EQ(x_first.pieces[0].y2, 200);
    expect_cuts(x_first.cuts, x_first.cut_count, {{300, 0, 300, 500}, {0, 200, 300, 200}});
    ASSERT_EQ(x_first.free_rect_count, 2);
    expect_corners(x_first.free_rects[0], 0, 204, 300, 500);
    expect_corners(x_first.free_rects[1], 304, 0, 1000, 500);
    EXPECT_DOUBLE_EQ(x_first.total_free_area, 696.0 * 500 + 300.0 * 296);

    const t_cut_2d_int_chromosome_guillotine y_first = decoded(parts, sheet, parameters, 0);
    expect_cuts(y_first.cuts, y_first.cut_count, {{0, 200, 1000, 200}, {300, 0, 300, 200}});
    ASSERT_EQ(y_first.free_rect_count, 2);
    expect_corners(y_first.free_rects[0], 304, 0, 1000, 200);
    expect_corners(y_first.free_rects[1], 0, 204, 1000, 500);
    EXPECT_DOUBLE_EQ(y_first.total_free_area, 1000.0 * 296 + 696.0 * 200);

    // The same placed area; the larger free area decides.
    EXPECT_EQ(t_cut_2d_int_chromosome_guillotine::compare(x_first, y_first), -1);
    EXPECT_TRUE(t_cut_2d_int_chromosome_guillotine::is_better(x_first, y_first));
}

TEST(guillotine_decoder, equal_parts_in_a_row_form_one_block) {
    // Four equal parts fit as 1 x 4, 2 x 2 or 4 x 1; the pairs are tried with the column count
    // ascending and an equal rectangle changes hands only for a strictly larger score, so the
    // first pair stays.
    const t_parts_array_2d_int parts = make_parts({{100, 100, 4}});
    const t_stock_2d_int sheet = sheet_of(1000, 500);
    const t_cut_2d_int_chromosome_guillotine c = decoded(parts, sheet, search_parameters(4, 1), 1);
    ASSERT_EQ(c.piece_count, 4);
    for (int32_t v = 0; v < 4; ++v) {
        EXPECT_EQ(c.pieces[v].x1, 0);
        EXPECT_EQ(c.pieces[v].y1, v * 104);
    }
    // Three cuts between the rows, then the two cuts that split off the rest.
    EXPECT_EQ(c.cut_count, 5);
}

TEST(guillotine_decoder, trims_shift_the_block_and_become_trim_strips) {
    const t_parts_array_2d_int parts = make_parts({{300, 200}});
    const t_stock_2d_int sheet = sheet_of(1000, 500, {10, 10, 10, 10});
    const t_cut_2d_int_chromosome_guillotine c = decoded(parts, sheet, search_parameters(4, 1), 1);
    ASSERT_EQ(c.piece_count, 1);
    EXPECT_EQ(c.pieces[0].x1, 10);
    EXPECT_EQ(c.pieces[0].y1, 10);
    int32_t trim_strips = 0;
    for (int32_t i = 0; i < c.free_rect_count; ++i)
        trim_strips += c.free_rects[i].is_trim;
    EXPECT_EQ(trim_strips, 2);  // left and top beside the block; the bottom and right trims stay in the rest
    expect_corners(c.free_rects[1], 0, 0, 6, 210);   // left strip, up to one kerf before the piece
    expect_corners(c.free_rects[2], 10, 0, 310, 6);  // top strip above the block
}

TEST(guillotine_chooser, maximal_cut_length_forces_the_direction) {
    const t_waste_2d_int r = make_rect(0, 0, 1000, 500);
    // A rectangle wider than the maximal cut is cut across first by a y-cut, whatever the gene says.
    EXPECT_EQ(choose_rectangle_by_gene(r, 300, 200, 400, 1, false, 0, 0).direction, 0);
    EXPECT_EQ(choose_rectangle_by_remainders(r, 300, 200, 400, false, 0, 0).direction, 0);
    // Only longer than the maximal cut: an x-cut first.
    EXPECT_EQ(choose_rectangle_by_gene(r, 300, 200, 700, 0, false, 0, 0).direction, 1);
    // Without a limit the gene decides, unless the block fills a side.
    EXPECT_EQ(choose_rectangle_by_gene(r, 300, 200, 0, 0, false, 0, 0).direction, 0);
    EXPECT_EQ(choose_rectangle_by_gene(r, 1000, 200, 0, 0, false, 0, 0).direction, 1);
}

TEST(guillotine_chooser, smaller_rectangle_or_strictly_larger_score_wins) {
    const t_waste_2d_int r = make_rect(0, 0, 1000, 500);
    const t_chooser_verdict first = choose_rectangle_by_remainders(r, 300, 200, 0, false, 0, 0);
    EXPECT_TRUE(first.accept);
    // The remainders: beside 300 x 300 and past 700 x 500 (x-cut first) against 1000 x 300 and
    // 700 x 200: the larger piece lies past the block, so an x-cut first.
    EXPECT_EQ(first.direction, 1);
    EXPECT_DOUBLE_EQ(first.score, 350000.0);
    // The same rectangle with the same score does not replace the choice; a larger score does.
    EXPECT_FALSE(choose_rectangle_by_remainders(r, 300, 200, 0, true, r.area(), first.score).accept);
    EXPECT_TRUE(choose_rectangle_by_remainders(r, 300, 200, 0, true, r.area(), first.score - 1).accept);
    // A smaller rectangle always wins, a larger one never.
    EXPECT_TRUE(choose_rectangle_by_remainders(r, 300, 200, 0, true, r.area() + 1, 1e12).accept);
    EXPECT_FALSE(choose_rectangle_by_remainders(r, 300, 200, 0, true, r.area() - 1, 0).accept);
}

// --- the run ---

struct guillotine_case {
    const char* name;
    t_parts_array_2d_int parts;
    t_stock_2d_int sheet;
    int32_t kerf;
    int32_t level;
};

std::vector<guillotine_case> guillotine_cases() {
    return {
        {"mixed", make_parts({{400, 300, 2, 1}, {250, 120, 3, 1}, {180, 180, 2, 0}, {90, 60, 5, 1}}),
         sheet_of(1200, 800), 4, 3},
        {"trimmed", make_parts({{300, 200, 3, 0}, {150, 100, 4, 1}, {60, 45, 6, 1}}),
         sheet_of(1000, 500, {10, 12, 8, 6}), 3, 6},
        {"crowded", make_parts({{330, 210, 6, 1}, {120, 95, 7, 1}}), sheet_of(900, 600), 5, 2},
    };
}

t_augumented_sheet_2d_int run_guillotine(t_guillotine_optimizer_2d_int& engine, const guillotine_case& c,
                                         int32_t seed) {
    engine.parameters = search_parameters(c.kerf, c.level);
    t_progress_probe probe;
    return run_on_sheet(engine, c.parts, c.sheet, seed, probe);
}

t_augumented_sheet_2d_int run_guillotine(const guillotine_case& c, int32_t seed,
                                         double* rate_after = nullptr) {
    t_guillotine_optimizer_2d_int engine;
    engine.parameters = search_parameters(c.kerf, c.level);
    t_progress_probe probe;
    t_augumented_sheet_2d_int out = run_on_sheet(engine, c.parts, c.sheet, seed, probe);
    if (rate_after) *rate_after = engine.mutation_rate;
    return out;
}

TEST(guillotine_optimizer, layouts_are_sound_guillotine_layouts) {
    for (const guillotine_case& c : guillotine_cases()) {
        SCOPED_TRACE(c.name);
        const t_augumented_sheet_2d_int out = run_guillotine(c, 7);
        EXPECT_GT(out.piece_count, 0);
        expect_sound_layout(out, c.parts, c.sheet, c.kerf);
        EXPECT_TRUE(is_guillotine(counted_pieces(out)));
        // The cuts form a complete guillotine tree of the sheet once the doubled ones are gone.
        t_basic_sheet_2d_int cuts;
        cuts.assign(out);
        cuts.remove_redundant_cuts();
        EXPECT_TRUE(cuts.order_cuts(0, 0, out.length, out.width));
        EXPECT_EQ(out.length, c.sheet.length);
        EXPECT_EQ(out.width, c.sheet.width);
    }
}

TEST(guillotine_optimizer, the_same_seed_gives_the_same_layout) {
    for (const guillotine_case& c : guillotine_cases()) {
        SCOPED_TRACE(c.name);
        expect_same_layout(run_guillotine(c, 11), run_guillotine(c, 11));
    }
}

TEST(guillotine_optimizer, a_reused_engine_lays_out_as_a_fresh_one) {
    // The engine keeps its population and arrays from run to run; larger and smaller jobs in turn
    // leave it records past every count.
    const std::vector<guillotine_case> cases = guillotine_cases();
    t_guillotine_optimizer_2d_int engine;
    for (std::size_t i : {0, 2, 1, 0, 0}) {
        SCOPED_TRACE(cases[i].name);
        expect_same_layout(run_guillotine(engine, cases[i], 13), run_guillotine(cases[i], 13));
    }
}

TEST(guillotine_decoder, works_out_the_runs_of_equal_parts_itself) {
    const t_stock_2d_int sheet = sheet_of(1000, 700);
    const t_parameters_2d_int parameters = search_parameters(4, 1);
    for (const guillotine_case& c : guillotine_cases()) {
        SCOPED_TRACE(c.name);
        t_augumented_sheet_2d_int given = result_for(c.parts.count());
        t_augumented_sheet_2d_int worked_out = result_for(c.parts.count());
        decoded(c.parts, sheet, parameters, 1).copy_layout_to(given);
        decoded(c.parts, sheet, parameters, 1, 0, false).copy_layout_to(worked_out);
        EXPECT_GT(given.piece_count, 0);
        expect_same_layout(given, worked_out);
    }
}

TEST(guillotine_optimizer, a_stop_request_ends_the_loop_with_the_best_layout_so_far) {
    const guillotine_case c = guillotine_cases()[0];
    t_guillotine_optimizer_2d_int engine;
    engine.parameters = search_parameters(c.kerf, 4);
    engine.stale_limit = 1000;
    t_progress_probe probe;
    probe.act_on_call = 3;  // the second poll of the loop
    probe.action = [&engine] { engine.request_stop(); };
    t_augumented_sheet_2d_int out = result_for(c.parts.count());
    t_factorization_array divisors;
    t_random_generator random;
    engine.run(out, c.parts, c.sheet, 0, c.parts.count(), divisors, probe.callback(), random);
    EXPECT_EQ(probe.calls, 3);
    EXPECT_GT(out.piece_count, 0);
    expect_sound_layout(out, c.parts, c.sheet, c.kerf);
}

TEST(guillotine_optimizer, a_sheet_without_free_area_ends_before_the_first_generation) {
    // Two parts tile the sheet exactly.
    const t_parts_array_2d_int parts = make_parts({{100, 100, 2}});
    const t_stock_2d_int sheet = sheet_of(200, 100);
    t_guillotine_optimizer_2d_int engine;
    engine.parameters = search_parameters(0, 2);
    engine.stale_limit = 50;
    t_progress_probe probe;
    t_augumented_sheet_2d_int out = result_for(2);
    t_factorization_array divisors;
    t_random_generator random;
    engine.run(out, parts, sheet, 0, 2, divisors, probe.callback(), random);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(out.piece_count, 2);
    EXPECT_EQ(out.total_free_area, 0.0);
}

TEST(guillotine_optimizer, stale_generations_halve_the_mutation_rate_unless_one_part_caps_them) {
    const guillotine_case many = guillotine_cases()[0];
    double rate = 0.0;
    run_guillotine(many, 3, &rate);
    // Four stale generations at the end: the rate was halved at least once and stays so.
    EXPECT_LE(rate, 0.2);

    // One part record: the loop ends after two stale generations, before any halving.
    guillotine_case one{"one", make_parts({{300, 200, 1, 1}}), sheet_of(1000, 500), 4, 2};
    t_guillotine_optimizer_2d_int engine;
    engine.parameters = search_parameters(4, 2);
    engine.stale_limit = 1000;
    engine.mutation_rate = 0.4;
    t_augumented_sheet_2d_int out = result_for(1);
    t_factorization_array divisors;
    t_random_generator random;
    t_progress_probe probe;
    engine.run(out, one.parts, one.sheet, 0, 1, divisors, probe.callback(), random);
    EXPECT_EQ(engine.mutation_rate, 0.4);
    EXPECT_EQ(out.piece_count, 1);
}

TEST(guillotine_optimizer, no_piece_capacity_leaves_the_result_untouched) {
    const guillotine_case c = guillotine_cases()[0];
    t_guillotine_optimizer_2d_int engine;
    t_augumented_sheet_2d_int out = result_for(c.parts.count());
    out.length = 7;
    t_factorization_array divisors;
    t_random_generator random;
    t_progress_probe probe;
    engine.run(out, c.parts, c.sheet, 0, 0, divisors, probe.callback(), random);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(out.length, 7);
    EXPECT_EQ(divisors.bound(), 0);
}

}  // namespace
