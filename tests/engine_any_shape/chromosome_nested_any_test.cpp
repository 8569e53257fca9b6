/*
 * Tests of t_chromosome_nested_any, a search individual that holds a part order, per-part
 * orientation genes and a placement rule in direction. evaluate places the parts in order on sheet
 * 0's raster, trying first the orientations the genes mark, and records placed_count, placed_area,
 * box and evaluated. decode then turns the same placements into a layout of outlines and holes.
 * compare_chromosomes_any ranks chromosomes, and mutate, genes_equal and init_from_preset change
 * and compare them. The fixture must prepare the parts before a chromosome is built, and must
 * prepare its workspace before evaluate runs.
 */
#include "engine_any_shape/chromosome_nested_any.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "engine_any_shape/solution_any.h"
#include "foundation/random_generator.h"
#include "tests/engine_any_shape/search_fixture.h"

namespace {

// Tolerance for coordinates and areas, which come back as doubles.
constexpr double near = 1e-6;

// Evaluates one chromosome of the parts of list (part order when empty) on sheet 0.
struct t_evaluation : t_search_fixture {
    // Part indices in placing order; if it is left empty, ready fills it with part_order.
    std::vector<int32_t> list;
    t_chromosome_nested_any chromosome;
    t_evaluation_workspace_any workspace;

    void ready(uint8_t direction = 0) {
        // prepare runs first because build_chromosome_any reads parts and part_order.
        prepare();
        if (list.empty()) list = part_order;
        build_chromosome_any(parts, list, parameters, chromosome);
        t_random_generator random;
        chromosome.init_from_preset(parts, 19, list, random);  // every orientation in pass 0
        // direction is set after init_from_preset, which chooses a direction itself, so the rule
        // the test asks for is the one kept.
        chromosome.direction = direction;
        // The workspace takes the raster count and the cutter type before evaluate uses it.
        workspace.prepare(orientation_raster_count, parameters.cutter_type);
    }
    void evaluate() { chromosome.evaluate(input(list), workspace, nullptr); }
    t_solution_single_sheet_any decoded() const {
        t_solution_single_sheet_any layout;
        // decode reads the placements that evaluate stored, so it is only meaningful after
        // evaluate.
        chromosome.decode(parts, sheets.sheets[0], layout, parameters, 0, 0);
        return layout;
    }
};

void expect_box_min(const t_my_polygon& p, double x, double y) {
    // p is const and update_box changes the polygon, so the box is computed on a copy.
    t_my_polygon copy = p;
    copy.update_box();
    EXPECT_NEAR(copy.box.min.x, x, near);
    EXPECT_NEAR(copy.box.min.y, y, near);
}

TEST(chromosome_evaluation, grown_outlines_keep_two_diameters_between_parts) {
    t_evaluation job;
    job.parameters.cutter_diameter = 1;
    job.add_rectangle_part(1, 1);
    job.add_rectangle_part(1, 1);
    job.add_rectangle_sheet(10, 3);
    job.ready();
    job.evaluate();
    ASSERT_EQ(job.chromosome.placed_count, 2);
    EXPECT_NEAR(job.chromosome.placed_area, 2, near);
    const t_solution_single_sheet_any layout = job.decoded();
    expect_box_min(*layout.pieces[0].outline, 1, 1);  // one diameter from the sheet's edge
    expect_box_min(*layout.pieces[1].outline, 4, 1);  // the first ends at 2: two apart
    // The second part's outline ends at 5 and its one-diameter margin reaches 6, while used_area
    // counts only the two 1 by 1 outlines, 2.
    EXPECT_NEAR(layout.box.max.x, 6, near);
    EXPECT_NEAR(layout.used_area, 2, near);
}

// The first part sits at 0 although the cutter is 0.5 wide, because only the plain outline is
// checked against the sheet; the grown one still keeps the neighbour away.
TEST(chromosome_evaluation, plain_outlines_are_searched_and_grown_ones_stamped_for_cutter_type_1) {
    t_evaluation job;
    job.parameters.cutter_type = 1;
    job.parameters.cutter_diameter = 0.5;  // grows by a whole row
    job.add_rectangle_part(1, 1);
    job.add_rectangle_part(1, 1);
    job.add_rectangle_sheet(10, 1);
    job.ready();
    job.evaluate();
    ASSERT_EQ(job.chromosome.placed_count, 2);
    const t_solution_single_sheet_any layout = job.decoded();
    expect_box_min(*layout.pieces[0].outline, 0, 0);  // touching the edge
    expect_box_min(*layout.pieces[1].outline, 2, 0);  // a gap of one row's height
}

// Both orientations of the second part fit in row 0 at x 6. Lying flat, 3 by 1, would make the box
// 9 wide, so the tie goes to the turned orientation.
TEST(chromosome_evaluation, lowest_rule_breaks_row_ties_by_the_smaller_box) {
    t_evaluation job;
    job.add_rectangle_part(6, 3);
    job.add_rectangle_part(3, 1, 90);  // 3 by 1, or 1 by 3 turned
    job.add_rectangle_sheet(20, 10);
    job.ready();
    job.evaluate();
    ASSERT_EQ(job.chromosome.placed_count, 2);
    const t_piece_with_offset_any& second = job.chromosome.pieces[1];
    EXPECT_EQ(second.rotation_index, 1);  // standing up keeps the box at 7 by 3
    EXPECT_NEAR(second.raster_position.x, 6, near);
    EXPECT_NEAR(second.raster_position.y, 0, near);
    EXPECT_NEAR(job.chromosome.box.max.x, 7, near);
}

TEST(chromosome_evaluation, each_rule_takes_its_own_place) {
    // A 2 by 6 post and a 4 by 2 block beside it make a box of 6 by 6; the second block goes to the
    // lowest place right of them, or on top of the first block, inside the box.
    for (const auto& [direction, x, y] : {std::tuple{0, 6.0, 0.0}, {1, 2.0, 2.0}}) {
        t_evaluation job;
        job.add_rectangle_part(2, 6);
        job.add_rectangle_part(4, 2);
        job.add_rectangle_part(4, 2);
        job.add_rectangle_sheet(20, 10);
        job.ready(static_cast<uint8_t>(direction));
        job.evaluate();
        ASSERT_EQ(job.chromosome.placed_count, 3);
        EXPECT_NEAR(job.chromosome.pieces[2].raster_position.x, x, near) << direction;
        EXPECT_NEAR(job.chromosome.pieces[2].raster_position.y, y, near) << direction;
    }
}

// The second 8 by 8 part no longer fits beside the first on a 10 by 10 sheet, and the 30 by 1 part
// fits nowhere; the chromosome is still marked evaluated, with one part and an area of 64.
TEST(chromosome_evaluation, parts_that_fit_nowhere_stay_out) {
    t_evaluation job;
    job.add_rectangle_part(8, 8);
    job.add_rectangle_part(8, 8);
    job.add_rectangle_part(30, 1);  // wider than the sheet
    job.add_rectangle_sheet(10, 10);
    job.ready();
    job.evaluate();
    EXPECT_EQ(job.chromosome.evaluated, 1);
    EXPECT_EQ(job.chromosome.placed_count, 1);
    EXPECT_NEAR(job.chromosome.placed_area, 64, near);
}

TEST(chromosome_evaluation, a_stop_gives_an_evaluated_empty_chromosome) {
    t_evaluation job;
    job.add_rectangle_part(1, 1);
    job.add_rectangle_sheet(10, 10);
    job.ready();
    job.flags.stop = 1;
    job.evaluate();
    // With the stop flag set before evaluate nothing is placed, yet evaluated is still set.
    EXPECT_EQ(job.chromosome.evaluated, 1);
    EXPECT_EQ(job.chromosome.placed_count, 0);
    EXPECT_EQ(job.chromosome.placed_area, 0);
}

TEST(chromosome_evaluation, genes_choose_the_pass_of_each_orientation) {
    // 12 by 2, flat or standing: both fit the sheet in row 0 with boxes of equal area. The
    // orientations of pass 0 are tried first; with none marked, pass 1 tries them all and the first wins.
    const struct {
        std::vector<uint8_t> genes;
        double sheet_width;
        int32_t rotation;
    } cases[] = {{{1, 0}, 20, 0},
                 {{0, 1}, 20, 1},
                 {{1, 1}, 20, 0},
                 {{0, 0}, 20, 0},
                 {{1, 0}, 10, 1}};  // too narrow to lie flat: pass 1 finds it standing
    // genes[0] holds one entry per orientation, flat then standing: {1,0} marks only flat for pass
    // 0, {0,1} only standing, and {1,1} both, with flat tried first.
    for (const auto& c : cases) {
        t_evaluation job;
        job.add_rectangle_part(12, 2, 90);
        job.add_rectangle_sheet(c.sheet_width, 20);
        job.ready();
        job.chromosome.genes[0] = c.genes;
        job.evaluate();
        ASSERT_EQ(job.chromosome.placed_count, 1);
        EXPECT_EQ(job.chromosome.pieces[0].rotation_index, c.rotation) << c.sheet_width;
    }
}

TEST(chromosome_decoding, turned_and_mirrored_pieces_come_out_where_their_rasters_went) {
    t_evaluation job;
    // The triangle may be mirrored but not turned; the square turns in steps of 90 and carries a 2
    // by 2 hole at (2,2) with id 9.
    job.add_polygon_part(polygon_of({{0, 0}, {4, 0}, {0, 2}}), 0, 1);  // may be mirrored
    job.add_polygon_part(rectangle_at(0, 0, 10, 10), 90, 0,
                         {polygon_hole_of(rectangle_at(2, 2, 2, 2), 0, 9)});
    job.add_rectangle_sheet(30, 30);
    job.list = {0, 1};
    job.ready();
    // The triangle has two genes, plain and mirrored, and the square with its 90 step has four.
    job.chromosome.genes[0] = {0, 1};        // mirrored only
    job.chromosome.genes[1] = {0, 1, 0, 0};  // a quarter turn only
    job.evaluate();
    ASSERT_EQ(job.chromosome.placed_count, 2);
    const t_solution_single_sheet_any layout = job.decoded();

    const t_piece_with_offset_any& triangle = layout.pieces[0];
    EXPECT_EQ(triangle.mirrored, 1);
    EXPECT_EQ(triangle.part_id, 100);
    // The mirror image keeps its right angle on the right.
    const t_my_polygon& t = *triangle.outline;
    const double x0 = triangle.raster_position.x;
    const auto has_vertex = [](const t_my_polygon& p, double x, double y) {
        return std::any_of(p.vertices.begin(), p.vertices.end(), [x, y](const t_my_vertex& v) {
            return std::abs(v.x - x) < near && std::abs(v.y - y) < near;
        });
    };
    // The mirrored triangle's 4-long edge still runs along the bottom from x0 to x0 + 4, and its
    // 2-high edge stands at x0 + 4.
    EXPECT_TRUE(has_vertex(t, x0 + 4, 0));
    EXPECT_TRUE(has_vertex(t, x0 + 4, 2));
    EXPECT_TRUE(has_vertex(t, x0, 0));

    const t_piece_with_offset_any& square = layout.pieces[1];
    EXPECT_EQ(square.rotation_index, 1);
    ASSERT_EQ(square.hole_count(), 1);
    EXPECT_EQ(square.holes[0].id, 9);
    t_my_polygon hole = *square.holes[0].shape.polygon;
    hole.update_box();
    // The hole at (2, 2) turned by a quarter about the square lands at (6, 2).
    EXPECT_NEAR(hole.box.min.x - square.raster_position.x, 6, near);
    EXPECT_NEAR(hole.box.min.y - square.raster_position.y, 2, near);
}

// Chromosomes set up by hand for the fitness order.
t_chromosome_nested_any scored(uint8_t evaluated, int32_t placed, double area, double top, double right) {
    // The box only receives the rectangle (0,0) to (right,top) when something is placed, so an
    // empty chromosome keeps an empty box.
    t_chromosome_nested_any c;
    c.evaluated = evaluated;
    c.placed_count = placed;
    c.placed_area = area;
    if (placed > 0) c.box.include_rect(0, 0, right, top);
    return c;
}

// compare_chromosomes_any returns 1 when a ranks first and -1 when b does. An evaluated chromosome
// beats an unevaluated one whatever it holds, and two unevaluated ones tie. Among evaluated ones
// the larger placed area wins, then the lower top, then the smaller right edge; a difference of
// 1e-9 in area or top counts as equal.
TEST(chromosome_order, evaluated_then_area_then_top_then_right) {
    const struct {
        t_chromosome_nested_any a, b;
        int expected;
    } cases[] = {
        {scored(1, 0, 0, 0, 0), scored(0, 3, 9, 1, 1), 1},
        {scored(0, 3, 9, 1, 1), scored(1, 0, 0, 0, 0), -1},
        {scored(0, 3, 9, 1, 1), scored(0, 1, 1, 5, 5), 0},
        {scored(1, 0, 0, 0, 0), scored(1, 0, 0, 0, 0), 0},
        {scored(1, 2, 10, 5, 5), scored(1, 2, 9, 1, 1), 1},
        {scored(1, 2, 10, 1, 9), scored(1, 2, 10 + 1e-9, 5, 5), 1},  // same area: the lower top
        {scored(1, 2, 10, 5, 5), scored(1, 2, 10, 5, 4), -1},        // same top: the smaller right edge
        {scored(1, 2, 10, 5, 5), scored(1, 2, 10, 5 + 1e-9, 5), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compare_chromosomes_any(c.a, c.b), c.expected);
    }
}

struct t_mutation : t_search_fixture {
    std::vector<int32_t> list;
    t_chromosome_nested_any chromosome;

    explicit t_mutation(int32_t parts_wanted) {
        // Part i is 1 + i by 2, so no two parts have the same size; each may turn by 90.
        for (int32_t i = 0; i < parts_wanted; ++i)
            add_rectangle_part(1 + i, 2, 90, 1);
        add_rectangle_sheet(100, 100);
        prepare();
        list = part_order;
        build_chromosome_any(parts, list, parameters, chromosome);
    }
};

// With one part, mutate changes nothing even when its second argument is 1.0: evaluated stays 1,
// genes and direction are kept, and the generator's state shows that no number was drawn.
TEST(chromosome_mutation, one_part_is_never_changed) {
    t_mutation job(1);
    job.chromosome.evaluated = 1;
    const std::vector<std::vector<uint8_t>> genes = job.chromosome.genes;
    t_random_generator random;
    random.seed(3);
    const t_random_generator before = random;
    job.chromosome.mutate(random, 1.0);
    EXPECT_EQ(job.chromosome.evaluated, 1);
    EXPECT_EQ(job.chromosome.genes, genes);
    EXPECT_EQ(job.chromosome.direction, 0);
    EXPECT_EQ(random.s0, before.s0);
}

// With 0.0 as the second argument, each mutation swaps two order positions, keeping a permutation
// of 0 to 3, flips exactly one gene, clears evaluated and leaves direction at 0; with 1.0 the
// direction changes to 1.
TEST(chromosome_mutation, swaps_two_places_and_flips_one_gene) {
    t_mutation job(4);
    t_random_generator random;
    random.seed(11);
    for (int round = 0; round < 20; ++round) {
        const t_chromosome_nested_any before = job.chromosome;
        job.chromosome.evaluated = 1;
        job.chromosome.mutate(random, 0.0);
        const t_chromosome_nested_any& after = job.chromosome;
        int32_t moved = 0;
        for (int32_t u = 0; u < after.n; ++u)
            moved += after.order[u] != before.order[u];
        EXPECT_EQ(moved, 2);
        std::vector<int32_t> sorted = after.order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3}));
        int32_t flipped = 0;
        for (int32_t j = 0; j < after.n; ++j)
            for (int32_t g = 0; g < after.gene_count(j); ++g)
                flipped += after.genes[j][g] != before.genes[j][g];
        EXPECT_EQ(flipped, 1);
        EXPECT_EQ(after.direction, 0);
        EXPECT_EQ(after.evaluated, 0);
    }
    job.chromosome.mutate(random, 1.0);
    EXPECT_EQ(job.chromosome.direction, 1);
}

// genes_equal compares genes and direction but not order, so swapping two places still compares
// equal.
TEST(chromosome_equality, genes_and_rule_count_the_order_does_not) {
    t_mutation job(3);
    t_chromosome_nested_any other = job.chromosome;
    std::swap(other.order[0], other.order[2]);
    EXPECT_TRUE(other.genes_equal(job.chromosome));
    other.direction = 1;
    EXPECT_FALSE(other.genes_equal(job.chromosome));
    other.direction = 0;
    other.genes[1][0] = 1;
    EXPECT_FALSE(other.genes_equal(job.chromosome));
}

// init_from_preset gives direction 0 to individuals 0 and 20 and direction 1 to individuals 21 and
// 41, and it clears evaluated each time; individual 21 gets the same genes as individual 0.
TEST(chromosome_presets, later_individuals_use_the_other_rule) {
    t_mutation job(2);
    t_random_generator random;
    for (const auto& [individual, direction] : {std::pair{0, 0}, {20, 0}, {21, 1}, {41, 1}}) {
        job.chromosome.evaluated = 1;
        job.chromosome.init_from_preset(job.parts, individual, job.list, random);
        EXPECT_EQ(job.chromosome.direction, direction) << individual;
        EXPECT_EQ(job.chromosome.evaluated, 0);
    }
    // Individual 21 starts from preset 0 again.
    t_chromosome_nested_any first = job.chromosome;
    first.init_from_preset(job.parts, 0, job.list, random);
    job.chromosome.init_from_preset(job.parts, 21, job.list, random);
    EXPECT_EQ(first.genes, job.chromosome.genes);
}

}  // namespace
