/*
 * Tests t_my_edge, an edge from start to end that is either straight or a circular arc. An arc is
 * described by centre, radius, start and end angles, sweep, direction (0 counter-clockwise, 1
 * clockwise) and bulge. arc_from_bulge builds the arc from the two ends and the bulge, and the
 * update methods rebuild one group of fields from the others. The other tested methods answer
 * angle containment, bounds, area, length and x-at-y questions. make_arc from the fixture builds
 * arcs from centre, radius, angles and direction.
 */
#include "foundation/my_edge.h"

#include "tests/foundation/arc_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-9;
constexpr double eps = 1e-6;

// Sets only the ends and the bulge; every other field keeps its default until arc_from_bulge runs.
t_my_edge straight_with_bulge(t_my_point a, t_my_point b, double bulge) {
    t_my_edge e;
    e.start = a;
    e.end = b;
    e.bulge = bulge;
    return e;
}

// Bulge 1 on the chord (0,0)-(2,0) gives a half circle of radius 1 centred on the chord's
// midpoint. A positive bulge gives direction 0, and a negative one gives direction 1 with the same
// centre and a sweep of 180.
TEST(my_edge, bulge_one_is_a_counter_clockwise_half_circle) {
    t_my_edge e = straight_with_bulge({0, 0}, {2, 0}, 1);
    e.arc_from_bulge();
    EXPECT_EQ(e.is_arc, 1);
    EXPECT_EQ(e.direction, 0);
    EXPECT_NEAR(e.radius, 1, tight);
    EXPECT_NEAR(e.center.x, 1, tight);
    EXPECT_NEAR(e.center.y, 0, tight);
    EXPECT_NEAR(e.sweep_angle, 180, tight);
    EXPECT_NEAR(e.start_angle, 180, tight);
    EXPECT_NEAR(e.end_angle, 0, tight);
    EXPECT_EQ(e.bulge, 1);  // the bulge stays as given

    t_my_edge c = straight_with_bulge({0, 0}, {2, 0}, -1);
    c.arc_from_bulge();
    EXPECT_EQ(c.direction, 1);
    EXPECT_NEAR(c.radius, 1, tight);
    EXPECT_NEAR(c.center.x, 1, tight);
    EXPECT_NEAR(c.center.y, 0, tight);
    EXPECT_NEAR(c.sweep_angle, 180, tight);
}

// With chord c = 2 and sagitta s = 0.5, radius = (c²/4 + s²)/(2s) = (1 + 0.25)/1 = 1.25. The
// centre lies 1.25 - 0.5 = 0.75 above the chord, and the sweep is 4·atan(bulge). The bounds reach
// down to the sagitta and up only to the chord.
TEST(my_edge, small_bulge_sags_to_the_right_of_the_chord) {
    // Sagitta = bulge * chord / 2: a counter-clockwise arc from (0,0) to (2,0) dips to y = -0.5.
    t_my_edge e = straight_with_bulge({0, 0}, {2, 0}, 0.5);
    e.arc_from_bulge();
    EXPECT_NEAR(e.radius, 1.25, tight);
    EXPECT_NEAR(e.center.x, 1, tight);
    EXPECT_NEAR(e.center.y, 0.75, tight);
    EXPECT_NEAR(e.sweep_angle, rad_to_deg(4 * std::atan(0.5)), tight);
    double min_x, min_y, max_x, max_y;
    e.bounds(e.start, e.end, min_x, min_y, max_x, max_y);
    EXPECT_NEAR(min_y, -0.5, tight);
    EXPECT_NEAR(max_y, 0, tight);
}

// A zero-length chord defines no circle, so the edge stays straight and no field becomes NaN.
TEST(my_edge, zero_length_edge_with_bulge_stays_straight) {
    t_my_edge e = straight_with_bulge({3, 4}, {3, 4}, 0.7);
    e.arc_from_bulge();
    EXPECT_EQ(e.is_arc, 0);
    EXPECT_FALSE(std::isnan(e.radius));
    EXPECT_FALSE(std::isnan(e.center.x));
    EXPECT_FALSE(std::isnan(e.start_angle));
}

// For a quarter arc from make_arc, arc_from_bulge sets bulge to tan(sweep/4), here tan(22.5°). A
// non-zero bulge such as 3 is left as it is.
TEST(my_edge, arc_from_bulge_only_fills_a_missing_bulge_of_an_arc) {
    t_my_edge e = make_arc({0, 0}, 1, 0, 90, 0);
    e.arc_from_bulge();
    EXPECT_NEAR(e.bulge, std::tan(deg_to_rad(90) * 0.25), tight);
    e.bulge = 3;
    e.arc_from_bulge();
    EXPECT_EQ(e.bulge, 3);
}

// Equal start and end angles give a sweep of 360 in both directions. Otherwise, clockwise from 30
// to 330 is 60 degrees and counter-clockwise is 300.
TEST(my_edge, update_sweep_of_equal_angles_is_a_full_turn) {
    for (uint8_t direction : {0, 1}) {
        t_my_edge e;
        e.is_arc = 1;
        e.direction = direction;
        e.start_angle = 123;
        e.end_angle = 123;
        e.update_sweep();
        EXPECT_EQ(e.sweep_angle, 360);
    }
    t_my_edge e;
    e.is_arc = 1;
    e.direction = 1;
    e.start_angle = 30;
    e.end_angle = 330;
    e.update_sweep();
    EXPECT_EQ(e.sweep_angle, 60);
    e.direction = 0;
    e.update_sweep();
    EXPECT_EQ(e.sweep_angle, 300);
}

// Around centre (1,1), start (1,3) is straight up at 90 degrees and radius 2, and end (-1,1) is
// straight left at 180. The sweep is 90, so the bulge is tan(90°/4) = tan(π/8).
TEST(my_edge, update_angles_measures_from_the_centre) {
    t_my_edge e;
    e.is_arc = 1;
    e.center = t_my_point(1, 1);
    e.start = t_my_point(1, 3);
    e.end = t_my_point(-1, 1);
    e.update_radius();
    e.update_angles(eps);
    EXPECT_DOUBLE_EQ(e.radius, 2);
    EXPECT_NEAR(e.start_angle, 90, tight);
    EXPECT_NEAR(e.end_angle, 180, tight);
    EXPECT_NEAR(e.sweep_angle, 90, tight);
    e.update_bulge();
    EXPECT_NEAR(e.bulge, std::tan(geometry_pi / 8), tight);
}

// A half circle of radius 2 has segment area πr²/2 = 2π and arc length πr = 2π.
TEST(my_edge, measures_of_a_half_circle) {
    const t_my_edge e = make_arc({0, 0}, 2, 0, 180, 0);
    EXPECT_NEAR(e.segment_area(), geometry_pi * 2, tight);
    EXPECT_NEAR(e.arc_length(), geometry_pi * 2, tight);
}

// For an arc through 0, contains_angle treats 0 and 360 as the same direction. An angle within eps
// past an end still counts, as 90 + 5e-7 shows.
TEST(my_edge, angle_between_wraps_through_zero) {
    const t_my_edge ccw = make_arc({0, 0}, 1, 350, 20, 0);  // through 0
    EXPECT_TRUE(ccw.contains_angle(360, eps));
    EXPECT_TRUE(ccw.contains_angle(0, eps));
    EXPECT_TRUE(ccw.contains_angle(355, eps));
    EXPECT_TRUE(ccw.contains_angle(20, eps));
    EXPECT_FALSE(ccw.contains_angle(21, eps));
    EXPECT_FALSE(ccw.contains_angle(180, eps));
    EXPECT_TRUE(ccw.contains_angle_from(5, 10, eps));
    EXPECT_FALSE(ccw.contains_angle_from(5, 355, eps));

    const t_my_edge cw = make_arc({0, 0}, 1, 20, 350, 1);  // back through 0
    EXPECT_TRUE(cw.contains_angle(0, eps));
    EXPECT_TRUE(cw.contains_angle(355, eps));
    EXPECT_FALSE(cw.contains_angle(340, eps));
    EXPECT_FALSE(cw.contains_angle(30, eps));

    const t_my_edge plain = make_arc({0, 0}, 1, 30, 90, 0);
    EXPECT_TRUE(plain.contains_angle_range(45, 90, 30, eps));
    EXPECT_FALSE(plain.contains_angle_range(100, 90, 30, eps));
    EXPECT_TRUE(plain.contains_angle(90 + 5e-7, eps));
}

// The bounds start from the two end points and add each axis extreme (0, 90, 180, 270) that the
// arc passes. Clockwise from 30 to 330 at radius 2 passes 0, so max x is 2, and the ends give y =
// 2·sin 330 = -1 and 2·sin 30 = 1.
TEST(my_edge, bounds_take_in_the_extreme_points_passed) {
    double min_x, min_y, max_x, max_y;
    // Clockwise from 30 with sweep 60 passes 0: the right-hand extreme.
    const t_my_edge cw = make_arc({0, 0}, 2, 30, 330, 1);
    cw.bounds(cw.start, cw.end, min_x, min_y, max_x, max_y);
    EXPECT_NEAR(max_x, 2, tight);
    EXPECT_NEAR(min_y, -1, tight);
    EXPECT_NEAR(max_y, 1, tight);
    // Counter-clockwise from 300 with sweep 100 passes 360 too.
    const t_my_edge ccw = make_arc({0, 0}, 2, 300, 40, 0);
    ccw.bounds(ccw.start, ccw.end, min_x, min_y, max_x, max_y);
    EXPECT_NEAR(max_x, 2, tight);
    // A counter-clockwise half circle from 180 passes the bottom only.
    const t_my_edge lower = make_arc({1, 0}, 1, 180, 0, 0);
    lower.bounds(lower.start, lower.end, min_x, min_y, max_x, max_y);
    EXPECT_NEAR(min_y, -1, tight);
    EXPECT_NEAR(max_y, 0, tight);
    EXPECT_NEAR(min_x, 0, tight);
    EXPECT_NEAR(max_x, 2, tight);
    // Clockwise from 200 round to 300: the left, the top and the right.
    const t_my_edge big = make_arc({0, 0}, 1, 200, 300, 1);
    big.bounds(big.start, big.end, min_x, min_y, max_x, max_y);
    EXPECT_NEAR(min_x, -1, tight);
    EXPECT_NEAR(max_x, 1, tight);
    EXPECT_NEAR(max_y, 1, tight);
    // A straight edge is the box of its two points.
    t_my_edge s;
    s.bounds({3, -1}, {-2, 4}, min_x, min_y, max_x, max_y);
    EXPECT_EQ(min_x, -2);
    EXPECT_EQ(max_y, 4);
}

// The line y=1 meets the circle of radius 2 at x = ±√3, and the direction of travel picks the
// half. Counter-clockwise from 270 to 90 passes 0, so it takes the right half. x_at_y gives the
// same result for an arc and interpolates for a straight edge: (0,0)-(2,2) at y=1 gives 1. A miss
// returns false.
TEST(my_edge, arc_x_at_y_picks_the_half_of_the_circle) {
    const double r = 2;
    const double y = 1;
    const double h = std::sqrt(r * r - y * y);
    struct row {
        double start_angle;
        double end_angle;
        uint8_t direction;
        double x;
    } rows[] = {
        {270, 90, 0, h},   // counter-clockwise going up: right half
        {90, 270, 0, -h},  // counter-clockwise going down: left half
        {270, 90, 1, -h},  // clockwise going up: left half
        {90, 270, 1, h},   // clockwise going down: right half
    };
    for (const row& w : rows) {
        const t_my_edge e = make_arc({0, 0}, r, w.start_angle, w.end_angle, w.direction);
        double x = 99;
        EXPECT_TRUE(e.arc_x_at_y(y, eps, x));
        EXPECT_NEAR(x, w.x, tight) << w.start_angle << " " << int(w.direction);
        EXPECT_TRUE(e.x_at_y(e.start, e.end, y, eps, x));
        EXPECT_NEAR(x, w.x, tight);
    }
    const t_my_edge quarter = make_arc({0, 0}, r, 0, 90, 0);
    double x = 99;
    EXPECT_FALSE(quarter.arc_x_at_y(-0.5, eps, x));
    EXPECT_EQ(x, 99);  // untouched when the line misses
    t_my_edge s;
    EXPECT_TRUE(s.x_at_y({0, 0}, {2, 2}, 1, eps, x));
    EXPECT_DOUBLE_EQ(x, 1);
}

}  // namespace
