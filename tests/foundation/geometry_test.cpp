/*
 * Checks the free geometry helpers and the point, vertex and box types. Angles are in degrees,
 * counter-clockwise from the positive x axis, and arc direction 0 means counter-clockwise while 1
 * means clockwise. Results computed through trigonometry are compared within the tight tolerance,
 * and exactly derived values with EXPECT_EQ. The box tests pin down its empty state, its growth by
 * rectangles and its fit rule.
 */
#include "foundation/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// libm may differ in the last bit between machines.
constexpr double tight = 1e-9;

// mirror_angle_x gives 180 - a, with 360 added when the result is negative: 300 gives -120, which
// becomes 240. mirror_angle_y gives 360 - a with no wrap, so 0 maps to 360 rather than 0.
TEST(geometry, mirror_angles_map_directions) {
    struct row {
        double a;
        double x;
        double y;
    } rows[] = {{0, 180, 360}, {180, 0, 180}, {270, 270, 90}, {90, 90, 270}, {300, 240, 60}};
    for (const row& r : rows) {
        EXPECT_EQ(mirror_angle_x(r.a), r.x) << r.a;
        EXPECT_EQ(mirror_angle_y(r.a), r.y) << r.a;
    }
}

// From 350 to 10 is 20 degrees counter-clockwise (direction 0) and 340 clockwise (direction 1).
// Angles closer than the 1e-6 tolerance count as equal.
TEST(geometry, arc_sweep_between_follows_the_direction) {
    EXPECT_NEAR(arc_sweep_between(350, 10, 0, 1e-6), 20, tight);
    EXPECT_NEAR(arc_sweep_between(10, 350, 1, 1e-6), 20, tight);
    EXPECT_NEAR(arc_sweep_between(10, 350, 0, 1e-6), 340, tight);
    EXPECT_NEAR(arc_sweep_between(350, 10, 1, 1e-6), 340, tight);
    // Equal angles (within the tolerance) are a full turn either way.
    EXPECT_NEAR(arc_sweep_between(45, 45, 0, 1e-6), 360, tight);
    EXPECT_NEAR(arc_sweep_between(45, 45.0000001, 1, 1e-6), 360, 1e-6);
}

// Eight points at 45-degree steps round an off-origin centre check both angle functions in every
// quadrant. d = r/√2 puts the diagonal points on the circle of radius r.
TEST(geometry, point_angle_at_radius_covers_every_quadrant) {
    const t_my_point c(3, -2);
    const double r = 2;
    const double d = r / std::sqrt(2.0);
    struct row {
        t_my_point p;
        double angle;
    } rows[] = {
        {{c.x + r, c.y}, 0},   {{c.x + d, c.y + d}, 45},  {{c.x, c.y + r}, 90},  {{c.x - d, c.y + d}, 135},
        {{c.x - r, c.y}, 180}, {{c.x - d, c.y - d}, 225}, {{c.x, c.y - r}, 270}, {{c.x + d, c.y - d}, 315},
    };
    for (const row& w : rows) {
        EXPECT_NEAR(point_angle_at_radius(w.p, c, r), w.angle, tight) << w.angle;
        EXPECT_NEAR(point_angle(w.p, c), w.angle, tight) << w.angle;
    }
    // A point on its centre has no direction; it must not poison the arcs built on it.
    EXPECT_EQ(point_angle_at_radius(c, c, 0), 0);
    EXPECT_EQ(point_angle(c, c), 0);
}

// Rotation is counter-clockwise about the given point: (2,1) turned 90 degrees about (1,1) goes to
// (1,2). A vertex rotates like a point and keeps its index. The distance from (-4,-5) to (-1,-1)
// is a 3-4-5 triangle. assign copies a vertex's coordinates into a point, while set_point replaces
// a vertex's coordinates and resets its index to 0.
TEST(geometry, points_and_vertices_mix) {
    t_my_point p(2, 1);
    p.rotate(t_my_point(1, 1), 90);
    EXPECT_NEAR(p.x, 1, tight);
    EXPECT_NEAR(p.y, 2, tight);

    t_my_vertex v(4, 5, 7);
    v.rotate(t_my_point(0, 0), 180);
    EXPECT_NEAR(v.x, -4, tight);
    EXPECT_NEAR(v.y, -5, tight);
    EXPECT_EQ(v.index, 7);  // the tag travels with the vertex
    EXPECT_DOUBLE_EQ(point_distance(v, t_my_point(-1, -1)), 5);

    t_my_point q;
    q.assign(v);
    EXPECT_EQ(q.x, v.x);
    v.set_point(t_my_point(1, 2));
    EXPECT_EQ(v.index, 0);
    EXPECT_EQ(v.y, 2);
}

// signed_area2 is twice the triangle's signed area. The counter-clockwise triangle
// (0,0),(2,0),(0,2) gives +4, the reversed order gives -4, and collinear points give 0.
TEST(geometry, signed_area2_is_positive_counter_clockwise) {
    EXPECT_EQ(signed_area2(0, 0, 2, 0, 0, 2), 4);
    EXPECT_EQ(signed_area2(0, 0, 0, 2, 2, 0), -4);
    EXPECT_EQ(signed_area2(0, 0, 1, 1, 2, 2), 0);
}

// Which coordinates are compared depends on whether the segment is level, upright or slanted. Ends
// are widened by eps, so 2 + 1e-7 passes with eps 1e-6.
TEST(geometry, point_in_segment_box_tests_only_the_spread_axis) {
    const double eps = 1e-6;
    // Level segment: y is not looked at.
    EXPECT_TRUE(point_in_segment_box({1, 50}, {0, 0}, {2, 0}, eps));
    EXPECT_FALSE(point_in_segment_box({2.1, 0}, {0, 0}, {2, 0}, eps));
    // Upright segment: x is not looked at.
    EXPECT_TRUE(point_in_segment_box({-9, 1}, {3, 2}, {3, 0}, eps));
    EXPECT_FALSE(point_in_segment_box({3, -0.1}, {3, 2}, {3, 0}, eps));
    // Slanted: both, each end widened by eps.
    EXPECT_TRUE(point_in_segment_box({2 + 1e-7, 1}, {0, 0}, {2, 2}, eps));
    EXPECT_FALSE(point_in_segment_box({1, 3}, {0, 0}, {2, 2}, eps));
}

// (0,0)-(4,2) at y=1 interpolates to x=2. End order does not matter, and a y within eps of an end
// still counts, while y=3 above the segment fails. A level segment has zero height, so here only a
// finite x is required.
TEST(geometry, segment_x_at_y_interpolates_within_the_height) {
    double x = -1;
    EXPECT_TRUE(segment_x_at_y(0, 0, 4, 2, 1, 1e-6, x));
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_TRUE(segment_x_at_y(4, 2, 0, 0, 2 + 1e-7, 1e-6, x));
    EXPECT_FALSE(segment_x_at_y(0, 0, 4, 2, 3, 1e-6, x));
    // A level segment gives a finite x.
    EXPECT_TRUE(segment_x_at_y(1, 5, 3, 5, 5, 1e-6, x));
    EXPECT_TRUE(std::isfinite(x));
}

// The intervals are closed [a,b] and [c,d], and sharing only an end is no overlap. Yet {2,2,2,2},
// two identical single points, overlaps, while {1,1,1,5}, touching at 1, does not.
TEST(geometry, int_intervals_overlap_excludes_touching_ends) {
    struct row {
        int32_t a, b, c, d;
        bool overlap;
    } rows[] = {
        {0, 5, 5, 9, false}, {5, 9, 0, 5, false}, {0, 5, 4, 9, true},  {2, 2, 2, 2, true},
        {1, 1, 1, 5, false}, {0, 10, 2, 3, true}, {2, 3, 0, 10, true}, {0, 1, 3, 4, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(int_intervals_overlap(r.a, r.b, r.c, r.d), r.overlap)
            << "[" << r.a << "," << r.b << "] [" << r.c << "," << r.d << "]";
    EXPECT_TRUE(int_in_range(3, 3, 3));
    EXPECT_FALSE(int_in_range(4, 3, 3));
}

// A fresh box holds a large value as min and its negative as max, so the first rectangle included
// sets both corners. include_rect(1,2,3,4) spans (1,2)-(4,6), and include_rect_size(0,5,(1,2))
// spans (0,5)-(1,7). Their union is (0,2)-(4,7): width 4, height 5. reset restores the starting
// values.
TEST(geometry, box_starts_empty_and_grows_by_rectangles) {
    t_my_box b;
    EXPECT_EQ(b.min.x, 1.79769e307);
    EXPECT_EQ(b.max.y, -1.79769e307);
    EXPECT_EQ(b.width, 0);
    b.include_rect(1, 2, 3, 4);
    b.include_rect_size(0, 5, t_my_point(1, 2));
    EXPECT_EQ(b.min.x, 0);
    EXPECT_EQ(b.min.y, 2);
    EXPECT_EQ(b.max.x, 4);
    EXPECT_EQ(b.max.y, 7);
    EXPECT_EQ(b.width, 4);
    EXPECT_EQ(b.height, 5);

    t_my_box small;
    small.include_rect(0, 0, 1, 1);
    EXPECT_TRUE(small.area_less_than(b));
    EXPECT_FALSE(b.area_less_than(small));
    b.reset();
    EXPECT_EQ(b.min.x, 1.79769e307);
}

// The box (2,3)-(6,8) extended by (1,2) reaches a max of (7,10). Width and height are recomputed
// from the new corners.
TEST(geometry, box_extend_by_grows_the_far_corner) {
    t_my_box b;
    b.include_rect(2, 3, 4, 5);
    b.extend_by(1, 2);
    EXPECT_EQ(b.max.x, 7);
    EXPECT_EQ(b.max.y, 10);
    // A grow smaller than the near corner's distance from 0 pulls that corner to 0.
    EXPECT_EQ(b.min.x, 0);
    EXPECT_EQ(b.min.y, 0);
    EXPECT_EQ(b.width, 7);
    EXPECT_EQ(b.height, 10);
    // A shrink past 0 leaves the shrink itself.
    t_my_box c;
    c.include_rect(2, 3, 1, 1);
    c.extend_by(-5, 4);
    EXPECT_EQ(c.max.x, -5);
    EXPECT_EQ(c.min.x, 0);
    EXPECT_EQ(c.max.y, 8);
    EXPECT_EQ(c.min.y, 3);
}

// inner's left edge lies 0.19 outside outer. That is within twice 0.1 but not within twice 0.09. A
// box wider than outer fails however large the tolerance.
TEST(geometry, box_fits_in_allows_twice_the_tolerance_outside) {
    t_my_box outer;
    outer.include_rect(0, 0, 10, 10);
    t_my_box inner;
    inner.include_rect(-0.19, 2, 5, 5);
    EXPECT_TRUE(inner.fits_in(outer, 0.1));
    EXPECT_FALSE(inner.fits_in(outer, 0.09));
    t_my_box wide;
    wide.include_rect(0, 0, 10.01, 1);
    EXPECT_FALSE(wide.fits_in(outer, 1));  // never wider, whatever the tolerance
}

}  // namespace
