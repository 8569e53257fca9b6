/*
 * Tests the any-shape part model. This covers rotation tables built from a step or a count, the
 * grow distance taken from the cutter, and the preparation of polygon and circle parts into
 * rotated outlines moved to the origin, their grown outlines and the matching holes. The usual
 * order is to set the step or count, call update_measures, then call prepare_polygon or
 * prepare_circle with the parameters and a mirror flag, and finally init_orientations. Preparation
 * drops rotations that repeat a shape. Other tests check part equality, copy_prepared on an equal
 * part, reset, and how a placed piece is copied, mirrored and rotated.
 */
#include "engine_any_shape/part_any.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine_any_shape/orientation_transform.h"
#include "engine_any_shape/parameters_any.h"
#include "engine_any_shape/piece_any.h"
#include "tests/foundation/polygon_fixture.h"

namespace {

// Precision handed to the code under test; near is the tolerance for comparing resulting
// coordinates.
constexpr double eps = 1e-6;
constexpr double near = 1e-7;

t_my_polygon rectangle(double w, double h) {
    return polygon_of({{0, 0}, {w, 0}, {w, h}, {0, h}});
}

// Builds a polygon part that owns its own copy of the outline, with own_index 0 and every other
// field at its default.
t_part_any polygon_part(const t_my_polygon& outline) {
    t_part_any part;
    part.kind = any_kind_polygon;
    part.outline = std::make_unique<t_my_polygon>(outline);
    part.own_index = 0;
    return part;
}

// flag and usable both take the one argument, and id 7 lets tests check that hole tags are carried
// along.
t_hole_any square_hole(double x, double y, double side, uint8_t usable = 1) {
    t_hole_any h;
    h.flag = usable;
    h.usable = usable;
    h.id = 7;
    h.shape.polygon = std::make_unique<t_my_polygon>(
        polygon_of({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}));
    return h;
}

// Default parameters with only the cutter diameter and cutter type changed.
t_parameters_any parameters(double diameter = 0, uint8_t cutter_type = 0) {
    t_parameters_any p;
    p.cutter_diameter = diameter;
    p.cutter_type = cutter_type;
    return p;
}

void expect_box(const t_my_box& box, double min_x, double min_y, double max_x, double max_y) {
    EXPECT_NEAR(box.min.x, min_x, near);
    EXPECT_NEAR(box.min.y, min_y, near);
    EXPECT_NEAR(box.max.x, max_x, near);
    EXPECT_NEAR(box.max.y, max_y, near);
}

// The count is 360 divided by the step, rounded down: 7 gives 51 rotations, and the entry after
// the last is 51 * 7 = 357. A step that is not above 0 within eps, such as 0, 1e-7, a negative
// value or NaN, gives the single rotation 0. A step too fine for max_rotation_count is widened so
// that the table still ends at 360.
TEST(part_rotations, step_gives_count_and_angle_table) {
    const struct {
        double step;
        int32_t count;
        double last_angle;  // the entry after the last rotation
    } cases[] = {
        {90, 4, 360},  {45, 8, 360},
        {7, 51, 357},  {0, 1, 0},
        {1e-7, 1, 0},                                    // not above 0 within the precision
        {400, 1, 400},                                   // above a full turn: still the one rotation 0
        {360, 1, 360}, {1e-5, max_rotation_count, 360},  // widened to the finest step
        {-30, 1, 0},   {std::numeric_limits<double>::quiet_NaN(), 1, 0},
    };
    for (const auto& c : cases) {
        t_part_any part;
        part.set_rotation_step(c.step, eps);
        EXPECT_EQ(part.rotation_count, c.count) << c.step;
        ASSERT_GE(static_cast<int32_t>(part.angles.size()), part.rotation_count) << c.step;
        EXPECT_EQ(part.angles[0], 0);
        EXPECT_NEAR(part.angles.back(), c.last_angle, 1e-9) << c.step;
    }
    // A step far below any precision still gives a count that fits.
    t_part_any tiny;
    // With a precision of 1e-15 the step is also widened; the second angle being 1 shows that the
    // widened step is a whole degree.
    tiny.set_rotation_step(1e-12, 1e-15);
    EXPECT_EQ(tiny.rotation_count, max_rotation_count);
    EXPECT_NEAR(tiny.angles[1], 1.0, 1e-12);
}

// A count is clamped to at least 1 and at most max_rotation_count. The table holds exactly that
// many entries, its last one is 0, and the step is reset to 0.
TEST(part_rotations, given_count_is_clamped_and_its_angles_start_at_zero) {
    for (const auto& [given, expected] :
         {std::pair{0, 1}, {-4, 1}, {5, 5}, {2000000000, max_rotation_count}}) {
        t_part_any part;
        part.rotation_step = 30;
        part.set_rotation_count(given);
        EXPECT_EQ(part.rotation_count, expected);
        EXPECT_EQ(static_cast<int32_t>(part.angles.size()), expected);
        EXPECT_EQ(part.angles.back(), 0);
        EXPECT_EQ(part.rotation_step, 0);
    }
}

// Cutter type 0 grows by the full diameter unchanged. Type 1 rounds up to whole multiples of the
// resolution: 2.3 at resolution 1 gives 3, 1.2 at resolution 0.5 gives 1.5, and 2.0000001 stays 2
// because the excess lies within the precision.
TEST(part_preparation, grow_distance_rounds_up_to_whole_rows_for_cutter_type_1) {
    const struct {
        uint8_t type;
        double resolution, diameter, expected;
    } cases[] = {{0, 1, 2.3, 2.3}, {1, 1, 2.3, 3}, {1, 1, 2.0000001, 2}, {1, 0.5, 1.2, 1.5}, {1, 1, 0, 0}};
    for (const auto& c : cases) {
        t_parameters_any p = parameters(c.diameter, c.type);
        p.resolution = c.resolution;
        EXPECT_NEAR(grow_distance(p), c.expected, 1e-12) << c.diameter;
    }
}

// A square at 90 keeps 1 rotation. A 3 by 1 bar at 90 keeps 2, since 180 and 270 repeat it, and at
// 45 it keeps 4 (0, 45, 90 and 135). The right triangle keeps all 4. The kept angles are always
// step * k, so the kept entries come first and stay in order.
TEST(part_preparation, duplicate_rotations_are_dropped) {
    const struct {
        t_my_polygon outline;
        double step;
        int32_t kept;
    } cases[] = {{rectangle(1, 1), 90, 1},
                 {rectangle(3, 1), 90, 2},
                 {rectangle(3, 1), 45, 4},
                 {polygon_of({{0, 0}, {4, 0}, {0, 1}}), 90, 4}};
    for (const auto& c : cases) {
        t_part_any part = polygon_part(c.outline);
        part.set_rotation_step(c.step, eps);
        part.update_measures();
        part.prepare_polygon(parameters(), 0);
        EXPECT_EQ(part.rotation_count, c.kept) << c.step;
        ASSERT_EQ(static_cast<int32_t>(part.rotation_outlines.size()), c.kept);
        for (int32_t k = 0; k < c.kept; ++k)
            EXPECT_NEAR(part.kept_angles[k], c.step * k, 1e-12);
    }
}

// The part is moved to (10, 20), yet every rotated outline has its box at the origin, and the
// stored box agrees with a freshly computed one. The grown outline is also normalised, to w + 2d
// by h + 2d, while inflated_min and inflated_max keep its extent in the ungrown frame, from -d to
// w + d. Its area is that of a rectangle with rounded corners: for 3 by 1 with d 0.5, 3 + 4 + pi /
// 4.
TEST(part_preparation, normalised_outlines_and_inflated_boxes) {
    const double d = 0.5;
    t_part_any part = polygon_part(rectangle(3, 1));
    part.outline->translate(10, 20);
    part.set_rotation_step(90, eps);
    part.update_measures();
    part.prepare_polygon(parameters(d), 0);
    ASSERT_EQ(part.rotation_count, 2);
    const double sizes[2][2] = {{3, 1}, {1, 3}};
    for (int32_t k = 0; k < 2; ++k) {
        const double w = sizes[k][0];
        const double h = sizes[k][1];
        expect_box(part.rotation_outlines[k].box, 0, 0, w, h);
        t_my_polygon fresh(part.rotation_outlines[k]);
        fresh.update_box();
        expect_box(fresh.box, 0, 0, w, h);
        const TOffsetPolygon& grown = part.offset_outlines[k];
        expect_box(grown.box, 0, 0, w + 2 * d, h + 2 * d);
        EXPECT_NEAR(grown.inflated_min.x, -d, near);
        EXPECT_NEAR(grown.inflated_min.y, -d, near);
        EXPECT_NEAR(grown.inflated_max.x, w + d, near);
        EXPECT_NEAR(grown.inflated_max.y, h + d, near);
        // Rounded corners: the grown rectangle's area.
        t_my_polygon area_of(grown);
        area_of.update_area();
        EXPECT_NEAR(area_of.area, w * h + 2 * (w + h) * d + geometry_pi * d * d, 1e-6);
    }
}

// orientation_mirrors gives 1 for corner 1 with direction 0. The expected outline is mirrored in
// x, made counter-clockwise again, turned by -90 and moved to the origin, while kept_angles still
// records the requested 90.
TEST(part_preparation, mirrored_frame_turns_the_other_way_and_keeps_counter_clockwise) {
    // Corner 1, direction 0 mirrors x: an L-shaped part turned by 90 is turned by -90 there.
    const t_my_polygon l_shape = polygon_of({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}});
    t_parameters_any p = parameters();
    p.starting_corner = 1;
    p.starting_direction = 0;
    const uint8_t m = orientation_mirrors(p.starting_corner, p.starting_direction);
    ASSERT_EQ(m, 1);
    t_part_any part = polygon_part(l_shape);
    part.set_rotation_count(1);
    part.angles[0] = 90;
    part.update_measures();
    part.prepare_polygon(p, m);
    ASSERT_EQ(part.rotation_count, 1);
    EXPECT_EQ(part.kept_angles[0], 90);

    t_my_polygon expected(l_shape);
    expected.mirror_x();
    expected.make_counter_clockwise(eps);
    expected.rotate(t_my_point(), -90);
    expected.update_box();
    expected.translate(-expected.box.min.x, -expected.box.min.y);
    expected.update_area();
    t_my_polygon got(part.rotation_outlines[0]);
    got.update_area();
    EXPECT_EQ(got.ccw, 1);
    EXPECT_FALSE(got.is_clockwise(eps));
    EXPECT_TRUE(got.equals(expected, 1e-9));
}

// Edge 1 is an arc (bulge 0.4). Each grown rotation is compared with the plain rotation grown
// directly by 0.75 and then normalised, by area and vertex by vertex.
TEST(part_preparation, each_rotation_grows_like_its_own_outline) {
    // A part with an arc, at explicit angles 30 and 120: turning the grown rotation 0 must give the
    // grown outline of each rotation.
    t_my_polygon outline = polygon_of({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    outline.edges[1].bulge = 0.4;
    outline.update_edges(eps);
    t_part_any part = polygon_part(outline);
    part.set_rotation_count(2);
    part.angles = {30, 120};
    part.update_measures();
    const t_parameters_any p = parameters(0.75);
    part.prepare_polygon(p, 0);
    ASSERT_EQ(part.rotation_count, 2);
    for (int32_t k = 0; k < 2; ++k) {
        t_my_polygon direct(part.rotation_outlines[k]);
        direct.offset(0.75, p.precision, p.angle_tolerance);
        direct.update_box();
        direct.translate(-direct.box.min.x, -direct.box.min.y);
        direct.update_area();
        t_my_polygon turned(part.offset_outlines[k]);
        turned.update_area();
        EXPECT_NEAR(turned.area, direct.area, 1e-9);
        EXPECT_TRUE(turned.equals(direct, 1e-6)) << k;
    }
}

// The shift of a hole between its plain and grown frame equals the grow distance: 2.3 for cutter
// type 0 and 3 for type 1. canonical_holes keeps id 7 from the helper.
TEST(part_preparation, holes_follow_the_outline_into_every_frame) {
    // With cutter_type 1 the outline grows by whole rows (3 for a diameter of 2.3), and the holes
    // of the grown frame move by the same distance as the outline did.
    const struct {
        uint8_t type;
        double shift;
    } cases[] = {{0, 2.3}, {1, 3}};
    for (const auto& c : cases) {
        t_part_any part = polygon_part(rectangle(10, 6));
        part.holes.push_back(square_hole(2, 1, 3));
        part.set_rotation_step(90, eps);
        part.update_measures();
        EXPECT_NEAR(part.net_area, 60 - 9, 1e-12);
        part.prepare_polygon(parameters(2.3, c.type), 0);
        ASSERT_EQ(part.rotation_count, 4);  // the hole off centre makes every quarter turn differ
        ASSERT_EQ(part.canonical_holes.size(), 1u);
        EXPECT_EQ(part.canonical_holes[0].id, 7);
        for (int32_t k = 0; k < 4; ++k) {
            const t_my_box& plain = part.rotation_holes[k][0].shape.polygon->box;
            const t_my_box& grown = part.offset_holes[k][0].shape.polygon->box;
            EXPECT_NEAR(grown.min.x, plain.min.x + c.shift, near);
            EXPECT_NEAR(grown.min.y, plain.min.y + c.shift, near);
        }
        // Turned by 90 about the box centre and normalised, the hole at x 2..5, y 1..4 of the
        // 10 by 6 plate lies at x 2..5, y 2..5 of the 6 by 10 one.
        expect_box(part.rotation_holes[1][0].shape.polygon->box, 2, 2, 5, 5);
    }
}

// Radius 3 normalises to a 0..6 box, and growing by 0.5 gives radius 3.5 in a 0..7 box.
// inflated_min_x and inflated_max_y keep that growth in the ungrown frame. The hole at 5.5..6.5 by
// 6.5..7.5 lies off the centre (5, 7), so all four quarter turns differ. With mirror unset, there
// is one orientation per kept rotation.
TEST(part_preparation, circle_keeps_one_rotation_unless_its_holes_differ) {
    const struct {
        bool with_hole;
        int32_t kept;
    } cases[] = {{false, 1}, {true, 4}};
    for (const auto& c : cases) {
        t_part_any part;
        part.kind = any_kind_circle;
        part.circle = std::make_unique<t_my_circle>();
        part.circle->center = t_my_point(5, 7);
        part.circle->radius = 3;
        if (c.with_hole) part.holes.push_back(square_hole(5.5, 6.5, 1));
        part.set_rotation_step(90, eps);
        part.update_measures();
        part.prepare_circle(parameters(0.5), 0);
        EXPECT_EQ(part.rotation_count, c.kept);
        expect_box(part.normalised_circle.box, 0, 0, 6, 6);
        EXPECT_NEAR(part.offset_circle.radius, 3.5, 1e-12);
        expect_box(part.offset_circle.box, 0, 0, 7, 7);
        EXPECT_NEAR(part.offset_circle.inflated_min_x, -0.5, near);
        EXPECT_NEAR(part.offset_circle.inflated_max_y, 6.5, near);
        part.init_circle_orientations();
        EXPECT_EQ(part.orientations.size(), static_cast<std::size_t>(c.kept));
    }
}

// With no angles set all three rotations are 0, so one is kept. Its holes are still prepared, in
// both the plain and the grown frame.
TEST(part_preparation, circle_with_holes_and_a_given_count_has_angles_to_read) {
    t_part_any part;
    part.kind = any_kind_circle;
    part.circle = std::make_unique<t_my_circle>();
    part.circle->radius = 2;
    part.holes.push_back(square_hole(-0.5, -0.5, 1));
    part.set_rotation_count(3);  // no angle given: every rotation is 0, so all three are the same
    part.update_measures();
    part.prepare_circle(parameters(), 0);
    EXPECT_EQ(part.rotation_count, 1);
    ASSERT_EQ(part.rotation_holes.size(), 1u);
    ASSERT_EQ(part.offset_holes[0].size(), 1u);
}

// The hole is centred in the 3 by 1 bar, so the half turn still repeats the shape and 2 rotations
// are kept. With mirror set that gives 4 orientations. The second part's hole id 9 does not stop
// the parts from being equal.
TEST(part_preparation, equal_part_takes_over_the_prepared_shapes) {
    // The hole in the middle keeps the half turn a duplicate.
    t_part_any first = polygon_part(rectangle(3, 1));
    first.holes.push_back(square_hole(1.25, 0.25, 0.5));
    t_part_any second = polygon_part(rectangle(3, 1));
    second.holes.push_back(square_hole(1.25, 0.25, 0.5));
    second.holes[0].id = 9;
    second.own_index = 1;
    for (t_part_any* p : {&first, &second}) {
        p->set_rotation_step(90, eps);
        p->mirror = 1;
        p->update_measures();
    }
    ASSERT_TRUE(second.equals(first, eps, 1));
    first.prepare_polygon(parameters(0.2), 0);
    first.init_orientations();
    second.copy_prepared(first);
    EXPECT_EQ(second.rotation_count, 2);
    EXPECT_EQ(second.orientations.size(), 4u);
    ASSERT_EQ(second.offset_outlines.size(), 2u);
    EXPECT_TRUE(second.offset_outlines[1].equals(first.offset_outlines[1], 1e-12));
    EXPECT_TRUE(second.rotation_holes[1][0].equals(first.rotation_holes[1][0], 1e-12));
    EXPECT_EQ(second.canonical_holes[0].id, 9);  // the piece's own hole tags
}

// Sizes may differ within eps, but 3.1 against 3 may not. The step, the mirror flag and the number
// of holes all count. rotation_center counts only when the last argument is 0.
TEST(part_preparation, part_equality) {
    auto make = [](double w, double step, uint8_t mirror) {
        t_part_any p = polygon_part(rectangle(w, 1));
        p.set_rotation_step(step, eps);
        p.mirror = mirror;
        p.update_measures();
        return p;
    };
    const t_part_any base = make(3, 90, 0);
    EXPECT_TRUE(base.equals(make(3, 90, 0), eps, 1));
    EXPECT_TRUE(base.equals(make(3 + 1e-7, 90, 0), eps, 1));
    EXPECT_FALSE(base.equals(make(3.1, 90, 0), eps, 1));
    EXPECT_FALSE(base.equals(make(3, 45, 0), eps, 1));
    EXPECT_FALSE(base.equals(make(3, 90, 1), eps, 1));
    t_part_any moved = make(3, 90, 0);
    moved.rotation_center = t_my_point(1, 1);
    EXPECT_TRUE(base.equals(moved, eps, 1));
    EXPECT_FALSE(base.equals(moved, eps, 0));
    t_part_any holed = make(3, 90, 0);
    holed.holes.push_back(square_hole(1, 0.25, 0.5));
    EXPECT_FALSE(base.equals(holed, eps, 1));
}

// Preparation sets rotation_center to the box centre, which is 1 for width 2. reset clears the
// shape, holes, rotations and grown outlines and sets id and own_index to -1, but keeps the centre
// that was set.
TEST(part_preparation, reset_keeps_only_the_rotation_centre) {
    t_part_any part = polygon_part(rectangle(2, 1));
    part.holes.push_back(square_hole(0.5, 0.25, 0.5));
    part.set_rotation_step(90, eps);
    part.id = 4;
    part.update_measures();
    part.prepare_polygon(parameters(), 0);
    EXPECT_EQ(part.rotation_center.x, 1);  // the box centre it turned about
    part.rotation_center = t_my_point(3, 4);
    part.reset();
    EXPECT_EQ(part.kind, any_kind_none);
    EXPECT_FALSE(part.outline);
    EXPECT_EQ(part.hole_count(), 0);
    EXPECT_EQ(part.rotation_count, 0);
    EXPECT_TRUE(part.offset_outlines.empty());
    EXPECT_EQ(part.id, -1);
    EXPECT_EQ(part.own_index, -1);
    EXPECT_EQ(part.rotation_center.x, 3);
}

TEST(placed_piece, placement_copy_and_transforms) {
    t_part_any part = polygon_part(rectangle(2, 1));
    part.id = 42;
    part.own_index = 3;
    t_piece_with_offset_any piece;
    piece.set_placement(part, 1, 1, 250, 4.5, 100);
    EXPECT_EQ(piece.kind, any_kind_polygon);
    EXPECT_EQ(piece.part_id, 42);
    EXPECT_EQ(piece.part_index, 3);
    EXPECT_EQ(piece.rotation_index, 1);
    EXPECT_EQ(piece.mirrored, 1);
    EXPECT_EQ(piece.raster_position.x, 2.5);
    EXPECT_EQ(piece.raster_position.y, 4.5);

    piece.outline = std::make_unique<t_my_polygon>(rectangle(2, 1));
    piece.holes.push_back(square_hole(0.5, 0.25, 0.5));
    piece.position = t_my_point(1, 2);
    // The copy is taken before mirroring, so it keeps x 2 while the original's outline, hole and
    // position all change sign in x. Turning the copy by 90 about the origin sends its position
    // (1, 2) to (-2, 1) and the vertex (2, 1) to (-1, 2).
    t_piece_with_offset_any copy(piece);
    piece.mirror_x();
    EXPECT_EQ(piece.outline->vertices[1].x, -2);
    EXPECT_EQ(piece.holes[0].shape.polygon->vertices[0].x, -0.5);
    EXPECT_EQ(piece.position.x, -1);
    EXPECT_EQ(copy.outline->vertices[1].x, 2);  // the copy is deep
    copy.rotate(t_my_point(), 90);
    EXPECT_NEAR(copy.position.x, -2, 1e-12);
    EXPECT_NEAR(copy.position.y, 1, 1e-12);
    EXPECT_NEAR(copy.outline->vertices[1].y, 2, 1e-12);
}

}  // namespace
