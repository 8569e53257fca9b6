#include <gtest/gtest.h>

#include <numeric>

#include "engine_2d/chromosome_nested_2d.h"
#include "engine_2d/factorization_2d.h"
#include "engine_2d/nested_optimizer_2d.h"
#include "foundation/random_generator.h"
#include "layout_fixtures.h"
#include "search_fixtures.h"

namespace {

t_cut_2d_int_chromosome_nested decoded(const t_parts_array_2d_int& parts, int32_t length, int32_t width,
                                       int32_t kerf, std::vector<uint8_t> rotation = {}) {
    t_cut_2d_int_chromosome_nested c;
    c.set_up(parts.count(), length, width, parts.count(), 0);
    c.allocate_layout();
    std::iota(c.order.begin(), c.order.end(), 0);
    if (!rotation.empty()) c.rotation = rotation;
    c.decode(parts, kerf);
    return c;
}

void expect_segments(const t_skyline& s, std::initializer_list<std::array<int32_t, 3>> want) {
    ASSERT_EQ(s.count, static_cast<int32_t>(want.size()));
    int32_t i = 0;
    for (const auto& w : want) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.segments[i].start, w[0]);
        EXPECT_EQ(s.segments[i].length, w[1]);
        EXPECT_EQ(s.segments[i].height, w[2]);
        ++i;
    }
}

TEST(nested_decoder, places_pieces_nearest_the_top_then_the_left_edge) {
    const t_parts_array_2d_int parts = make_parts({{30, 20, 2}});
    const t_cut_2d_int_chromosome_nested c = decoded(parts, 100, 50, 2);
    ASSERT_EQ(c.piece_count, 2);
    EXPECT_EQ(c.pieces[0].x1, 0);
    EXPECT_EQ(c.pieces[0].y1, 0);
    EXPECT_EQ(c.pieces[1].x1, 32);
    EXPECT_EQ(c.pieces[1].y1, 0);
    EXPECT_EQ(c.x_segments, 2);
    EXPECT_EQ(c.used_length, 62);
    EXPECT_EQ(c.used_width, 20);
    EXPECT_DOUBLE_EQ(c.placed_area, 1200.0);

    // The same two pieces raise the x-skyline to one segment 22 deep over 0..64.
    t_skyline xs;
    xs.start(100, 2);
    raise_skyline(xs, 0, 30, 0, 20, 100, 50, 2);
    normalize_skyline(xs.segments.data(), xs.count, 100, 50);
    expect_segments(xs, {{0, 32, 22}, {32, 68, 0}});
    raise_skyline(xs, 32, 62, 0, 20, 100, 50, 2);
    normalize_skyline(xs.segments.data(), xs.count, 100, 50);
    expect_segments(xs, {{0, 64, 22}, {64, 36, 0}});
}

TEST(nested_decoder, rotations_tried_and_parts_that_fit_nowhere) {
    // On a sheet 40 long a part 60 x 20 fits only turned: a part that may turn takes that
    // rotation, one that may not stays out with its gene and mark unchanged.
    const t_parts_array_2d_int turnable = make_parts({{60, 20, 1, 1}});
    const t_cut_2d_int_chromosome_nested a = decoded(turnable, 40, 100, 0);
    ASSERT_EQ(a.piece_count, 1);
    EXPECT_EQ(a.rotation[0], 1);
    EXPECT_EQ(a.pieces[0].length, 20);
    EXPECT_EQ(a.pieces[0].rotated, 1);

    const t_parts_array_2d_int fixed = make_parts({{60, 20, 1, 0}});
    const t_cut_2d_int_chromosome_nested b = decoded(fixed, 40, 100, 0);
    EXPECT_EQ(b.piece_count, 0);
    EXPECT_EQ(b.placed[0], byte_not_given);
    EXPECT_EQ(b.rotation[0], 0);

    // A piece that reaches the end of the skyline needs no kerf after it.
    const t_cut_2d_int_chromosome_nested c = decoded(make_parts({{100, 20}}), 100, 50, 2);
    EXPECT_EQ(c.piece_count, 1);
}

TEST(nested_decoder, a_part_that_finds_no_position_leaves_the_parts_after_it_their_turn) {
    // The strip left below the first piece holds no 30 x 30 square, but the part after it, 8 wide,
    // fits there turned.
    const t_parts_array_2d_int parts = make_parts({{100, 40}, {30, 30}, {8, 90, 1, 1}});
    const t_cut_2d_int_chromosome_nested c = decoded(parts, 100, 50, 0);
    ASSERT_EQ(c.piece_count, 2);
    EXPECT_EQ(c.placed[1], byte_not_given);
    EXPECT_EQ(c.placed[2], 0);
    EXPECT_EQ(c.rotation[2], 1);
    EXPECT_EQ(c.pieces[1].x1, 0);
    EXPECT_EQ(c.pieces[1].y1, 40);
    EXPECT_EQ(c.pieces[1].length, 90);
    EXPECT_EQ(c.pieces[1].width, 8);
}

TEST(nested_chromosome, mutation_keeps_the_order_of_the_first_five_parents_children) {
    const t_parts_array_2d_int parts = make_parts({{10, 5, 25, 1}});
    for (int32_t parent : {0, 4, 5}) {
        SCOPED_TRACE(parent);
        t_cut_2d_int_chromosome_nested c;
        c.set_up(25, 1000, 1000, 25, 0);
        std::iota(c.order.begin(), c.order.end(), 0);
        t_random_generator random;
        random.seed(3);
        t_random_generator expected = random;
        c.mutate(parts, 0.1, parent, random);
        // 25 x 0.1 gives 3 steps: one draw each, three with the order exchange.
        for (int32_t i = 0; i < (parent < 5 ? 3 : 9); ++i)
            expected.next();
        EXPECT_EQ(random.s0, expected.s0);
        EXPECT_EQ(random.s1, expected.s1);
        if (parent < 5) {
            for (int32_t i = 0; i < 25; ++i)
                EXPECT_EQ(c.order[i], i);
        }
    }
}

TEST(nested_chromosome, order_is_waste_then_used_width_then_segments) {
    t_cut_2d_int_chromosome_nested a;
    t_cut_2d_int_chromosome_nested b;
    a.set_up(1, 100, 50, 1, 0);
    b.set_up(1, 100, 50, 1, 0);
    a.placed_area = 1000.0;
    b.placed_area = 1000.005;  // within 0.01
    a.used_width = 20;
    b.used_width = 30;
    EXPECT_EQ(t_cut_2d_int_chromosome_nested::compare(a, b), -1);
    b.used_width = 20;
    a.x_segments = 3;
    b.x_segments = 2;
    EXPECT_EQ(t_cut_2d_int_chromosome_nested::compare(a, b), 1);
    b.x_segments = 3;
    EXPECT_EQ(t_cut_2d_int_chromosome_nested::compare(a, b), 0);
    b.placed_area = 1100.0;
    EXPECT_TRUE(t_cut_2d_int_chromosome_nested::is_better(b, a));
}

TEST(nested_layout, free_rectangles_merge_and_keep_a_kerf_between_neighbours) {
    t_cut_2d_int_chromosome_nested c;
    c.set_up(1, 100, 50, 1, 0);
    put_records(c.pieces, c.piece_count, {make_piece(0, 0, 30, 20)});
    c.build_free_rectangles(make_stock(100, 50), 2);
    // Below the piece: two cells of one column make one rectangle; beside it: the cells of the
    // column run the full width. The two touch, and the one lower down gives up the kerf.
    ASSERT_EQ(c.free_rect_count, 2);
    expect_corners(c.free_rects[0], 0, 22, 30, 50);
    expect_corners(c.free_rects[1], 32, 0, 100, 50);
    EXPECT_DOUBLE_EQ(c.total_free_area, 30.0 * 28 + 68.0 * 50);
    EXPECT_DOUBLE_EQ(c.free_area_1, 68.0 * 50);

    // Two pieces in a row leave one rectangle across the whole length below them.
    put_records(c.pieces, c.piece_count, {make_piece(0, 0, 30, 20), make_piece(32, 0, 100, 20)});
    c.build_free_rectangles(make_stock(100, 50), 2);
    ASSERT_EQ(c.free_rect_count, 1);
    expect_corners(c.free_rects[0], 0, 22, 100, 50);
}

// --- the run ---

struct nested_case {
    const char* name;
    t_parts_array_2d_int parts;
    t_stock_2d_int sheet;
    int32_t kerf;
    int32_t level;
};

std::vector<nested_case> nested_cases() {
    return {
        {"mixed", make_parts({{400, 300, 2, 1}, {250, 120, 3, 1}, {180, 180, 2, 0}, {90, 60, 5, 1}}),
         sheet_of(1200, 800), 4, 3},
        {"trimmed", make_parts({{300, 200, 3, 0}, {150, 100, 4, 1}, {60, 45, 6, 1}}),
         sheet_of(1000, 500, {10, 10, 10, 10}), 3, 6},
        {"square", make_parts({{330, 210, 4, 1}, {120, 95, 7, 1}}), sheet_of(700, 700), 5, 2},
    };
}

t_waste_2d_int whole_sheet(const t_stock_2d_int& sheet) {
    return make_rect(0, 0, sheet.length, sheet.width);
}

t_augumented_sheet_2d_int run_nested(const nested_case& c, int32_t seed, t_nested_optimizer_2d_int& engine,
                                     t_progress_probe& probe) {
    engine.parameters = search_parameters(c.kerf, c.level);
    engine.stale_limit = 3;
    engine.mutation_rate = 0.4;
    t_augumented_sheet_2d_int out = result_for(c.parts.count());
    t_factorization_array divisors;
    t_random_generator random;
    random.seed(seed);
    engine.run(out, c.parts, whole_sheet(c.sheet), c.sheet, 0, c.parts.count(), divisors, probe.callback(),
               random);
    EXPECT_TRUE(engine.is_idle());
    return out;
}

t_augumented_sheet_2d_int run_nested(const nested_case& c, int32_t seed) {
    t_nested_optimizer_2d_int engine;
    t_progress_probe probe;
    return run_nested(c, seed, engine, probe);
}

TEST(nested_optimizer, layouts_are_sound) {
    for (const nested_case& c : nested_cases()) {
        SCOPED_TRACE(c.name);
        const t_augumented_sheet_2d_int out = run_nested(c, 4);
        EXPECT_GT(out.piece_count, 0);
        EXPECT_EQ(out.cut_count, 0);
        expect_sound_layout(out, c.parts, c.sheet, c.kerf);
    }
}

TEST(nested_optimizer, the_same_seed_gives_the_same_layout) {
    for (const nested_case& c : nested_cases()) {
        SCOPED_TRACE(c.name);
        expect_same_layout(run_nested(c, 8), run_nested(c, 8));
    }
}

TEST(nested_optimizer, a_reused_engine_lays_out_as_a_fresh_one) {
    // The engine keeps its populations, arrays and guillotine start engine from run to run.
    const std::vector<nested_case> cases = nested_cases();
    t_nested_optimizer_2d_int engine;
    t_progress_probe probe;
    for (std::size_t i : {0, 2, 1, 0, 0}) {
        SCOPED_TRACE(cases[i].name);
        expect_same_layout(run_nested(cases[i], 6, engine, probe), run_nested(cases[i], 6));
    }
}

TEST(nested_decoder, position_misses_keep_the_least_sizes_that_found_nothing) {
    t_position_misses misses;
    EXPECT_FALSE(misses.covers(1000, 1000));
    misses.add(50, 40);
    misses.add(30, 60);
    EXPECT_TRUE(misses.covers(50, 40));
    EXPECT_TRUE(misses.covers(60, 45));
    EXPECT_TRUE(misses.covers(35, 70));
    EXPECT_FALSE(misses.covers(40, 50));
    EXPECT_FALSE(misses.covers(29, 1000));
    EXPECT_FALSE(misses.covers(1000, 39));
    // A size covered by one already there changes nothing; a smaller one replaces those it covers.
    misses.add(60, 50);
    misses.add(20, 100);
    misses.add(25, 45);
    const std::vector<std::pair<int32_t, int32_t>> want = {{20, 100}, {25, 45}, {50, 40}};
    EXPECT_EQ(misses.sizes, want);
    EXPECT_TRUE(misses.covers(40, 50));
    misses.add(10, 10);
    EXPECT_EQ(misses.sizes.size(), 1u);
    misses.clear();
    EXPECT_FALSE(misses.covers(1000, 1000));
}

TEST(nested_optimizer, trims_shift_the_layout_and_come_first_as_trim_strips) {
    const nested_case c{"trims", make_parts({{300, 200, 2}}), sheet_of(1000, 500, {10, 10, 10, 10}), 4, 2};
    const t_augumented_sheet_2d_int out = run_nested(c, 1);
    // Laid out on the sheet less its trims, then moved past the left and top trims.
    EXPECT_EQ(out.length, 980);
    EXPECT_EQ(out.width, 480);
    ASSERT_EQ(out.piece_count, 2);
    EXPECT_EQ(out.pieces[0].x1, 10);
    EXPECT_EQ(out.pieces[0].y1, 10);
    ASSERT_GE(out.free_rect_count, 4);
    expect_corners(out.free_rects[0], 0, 0, 10, 500);
    expect_corners(out.free_rects[1], 990, 0, 1000, 500);
    expect_corners(out.free_rects[2], 10, 0, 990, 10);
    expect_corners(out.free_rects[3], 10, 490, 990, 500);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(out.free_rects[i].is_trim, 1);
    for (int32_t i = 4; i < out.free_rect_count; ++i) {
        EXPECT_EQ(out.free_rects[i].is_trim, 0);
        EXPECT_GE(out.free_rects[i].x1, 10);
        EXPECT_GE(out.free_rects[i].y1, 10);
    }

    const nested_case left{"left trim", make_parts({{300, 200, 2}}), sheet_of(1000, 500, {0, 20, 0, 0}), 4,
                           2};
    const t_augumented_sheet_2d_int moved = run_nested(left, 1);
    EXPECT_EQ(moved.length, 980);
    EXPECT_EQ(moved.width, 500);
    expect_corners(moved.free_rects[0], 0, 0, 20, 500);
    EXPECT_EQ(moved.free_rects[1].is_trim, 0);
    for (int32_t i = 0; i < moved.piece_count; ++i)
        EXPECT_GE(moved.pieces[i].x1, 20);
}

TEST(nested_optimizer, a_stop_request_still_delivers_a_layout) {
    const nested_case c = nested_cases()[0];
    t_nested_optimizer_2d_int engine;
    t_progress_probe probe;
    probe.act_on_call = 1;
    probe.action = [&engine] { engine.request_stop(); };
    const t_augumented_sheet_2d_int out = run_nested(c, 2, engine, probe);
    // Both passes end at their first poll; the guillotine start layout runs to its own end.
    EXPECT_GT(probe.calls, 4);
    EXPECT_GT(out.piece_count, 0);
    expect_sound_layout(out, c.parts, c.sheet, c.kerf);
}

// A sheet 200 x 50 whose left half holds part 0; the right half is free.
t_augumented_sheet_2d_int left_half_filled() {
    t_augumented_sheet_2d_int out = result_for(2);
    out.length = 200;
    out.width = 50;
    put_records(out.pieces, out.piece_count, {make_piece(0, 0, 100, 50)});
    put_records(out.free_rects, out.free_rect_count, {make_rect(100, 0, 200, 50)});
    out.placement[0] = 0;
    return out;
}

TEST(nested_optimizer, refinement_fills_a_free_rectangle_with_the_parts_left_over) {
    // The first part fills the left half; the right half takes the second part and leaves one
    // free rectangle below it.
    const t_parts_array_2d_int parts = make_parts({{100, 50}, {100, 30}});
    const t_stock_2d_int sheet = sheet_of(200, 50);
    t_augumented_sheet_2d_int out = left_half_filled();
    out.placed_area = 5000.0;

    t_nested_optimizer_2d_int engine;
    engine.parameters = search_parameters(0, 1);
    t_factorization_array divisors;
    t_random_generator random;
    t_progress_probe probe;
    ASSERT_TRUE(engine.fill_free_rectangles(out, parts, 2, 0, sheet, divisors, probe.callback(), random));
    ASSERT_EQ(out.piece_count, 2);
    EXPECT_EQ(out.pieces[1].x1, 100);
    EXPECT_EQ(out.pieces[1].y1, 0);
    EXPECT_EQ(out.placement[1], 0);
    EXPECT_DOUBLE_EQ(out.placed_area, 8000.0);
    ASSERT_EQ(out.free_rect_count, 1);
    expect_corners(out.free_rects[0], 100, 30, 200, 50);
    // Nothing is left to place.
    EXPECT_FALSE(engine.fill_free_rectangles(out, parts, 2, 0, sheet, divisors, probe.callback(), random));
}

TEST(nested_optimizer, refinement_keeps_a_rectangle_the_parts_would_split_in_two) {
    // A small part in the corner of the free rectangle leaves two free rectangles.
    const t_parts_array_2d_int parts = make_parts({{100, 50}, {20, 20}});
    const t_stock_2d_int sheet = sheet_of(200, 50);
    t_augumented_sheet_2d_int out = left_half_filled();
    t_nested_optimizer_2d_int engine;
    engine.parameters = search_parameters(0, 1);
    t_factorization_array divisors;
    t_random_generator random;
    t_progress_probe probe;
    EXPECT_FALSE(engine.fill_free_rectangles(out, parts, 2, 0, sheet, divisors, probe.callback(), random));
    EXPECT_EQ(out.piece_count, 1);
    EXPECT_EQ(out.placement[1], -1);
    expect_corners(out.free_rects[0], 100, 0, 200, 50);
}

}  // namespace
