#include "foundation/edge_intersection.h"

#include "tests/foundation/arc_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tight = 1e-9;
constexpr double eps = 1e-6;

const double root3_2 = std::sqrt(3.0) / 2;

TEST(edge_intersection, segment_crosses_straight_edge) {
    const t_my_edge straight;
    t_my_vertex x(9, 9, 5);
    double angle = 77;
    EXPECT_TRUE(intersect_segment_edge({0, 0}, {4, 4}, {0, 4}, {4, 0}, {0, 0}, straight, x, angle, eps));
    EXPECT_NEAR(x.x, 2, tight);
    EXPECT_NEAR(x.y, 2, tight);
    EXPECT_EQ(x.index, 0);
    EXPECT_EQ(angle, 77);  // not written for a straight edge
    // Behind the current point t.
    EXPECT_FALSE(intersect_segment_edge({0, 0}, {4, 4}, {0, 4}, {4, 0}, {3, 3}, straight, x, angle, eps));
    // Parallel.
    EXPECT_FALSE(intersect_segment_edge({0, 0}, {4, 0}, {0, 1}, {4, 1}, {0, 0}, straight, x, angle, eps));
    // The lines cross beyond the other edge.
    EXPECT_FALSE(intersect_segment_edge({0, 0}, {4, 4}, {0, 4}, {1, 3}, {0, 0}, straight, x, angle, eps));
}

TEST(edge_intersection, segment_reports_the_crossing_nearer_to_t) {
    const t_my_edge right_half = make_arc({0, 0}, 1, 270, 90, 0);
    t_my_vertex x;
    double angle = 0;
    // Going up: the lower crossing comes first.
    EXPECT_TRUE(intersect_segment_edge({0.5, -2}, {0.5, 2}, {}, {}, {0.5, -2}, right_half, x, angle, eps));
    EXPECT_NEAR(x.x, 0.5, tight);
    EXPECT_NEAR(x.y, -root3_2, tight);
    EXPECT_NEAR(angle, 300, tight);
    // Going down: the upper one.
    EXPECT_TRUE(intersect_segment_edge({0.5, 2}, {0.5, -2}, {}, {}, {0.5, 2}, right_half, x, angle, eps));
    EXPECT_NEAR(x.y, root3_2, tight);
    EXPECT_NEAR(angle, 60, tight);
    // Level segment: both crossings lie on it, the one nearer to t wins.
    const t_my_edge upper_half = make_arc({0, 0}, 1, 0, 180, 0);
    EXPECT_TRUE(intersect_segment_edge({3, 0.5}, {-3, 0.5}, {}, {}, {3, 0.5}, upper_half, x, angle, eps));
    EXPECT_NEAR(x.x, root3_2, tight);
    EXPECT_NEAR(angle, 30, tight);
    // A crossing outside the arc does not count.
    EXPECT_FALSE(
        intersect_segment_edge({-0.5, -2}, {-0.5, 2}, {}, {}, {-0.5, -2}, right_half, x, angle, eps));
    EXPECT_EQ(angle, -1);
}

TEST(edge_intersection, segment_touching_the_circle_misses_it) {
    const t_my_edge right_half = make_arc({0, 0}, 1, 270, 90, 0);
    t_my_vertex x;
    double angle = 0;
    EXPECT_FALSE(intersect_segment_edge({1, -2}, {1, 2}, {}, {}, {1, -2}, right_half, x, angle, eps));
    EXPECT_EQ(angle, -1);
}

TEST(edge_intersection, arc_meets_arc_first_on_the_way) {
    // Unit circles about (0,0) and (1,0) meet at (0.5, +-root3_2): angles 60 and 300 on the first,
    // 120 and 240 on the second.
    const t_my_edge other = make_arc({1, 0}, 1, 90, 270, 0);
    const t_my_edge upper = make_arc({0, 0}, 1, 0, 180, 0);
    t_my_vertex x;
    double angle_a = 0;
    double angle_e = 0;
    EXPECT_TRUE(intersect_arc_edge({}, {}, upper, 0, other, x, angle_a, angle_e, eps));
    EXPECT_NEAR(x.x, 0.5, tight);
    EXPECT_NEAR(x.y, root3_2, tight);
    EXPECT_NEAR(angle_a, 60, tight);
    EXPECT_NEAR(angle_e, 120, tight);

    const t_my_edge long_way = make_arc({0, 0}, 1, 270, 180, 0);  // 270 through 0 and 90 to 180
    EXPECT_TRUE(intersect_arc_edge({}, {}, long_way, 270, other, x, angle_a, angle_e, eps));
    EXPECT_NEAR(angle_a, 300, tight);
    EXPECT_NEAR(x.y, -root3_2, tight);
    // From 330 on, the crossing at 300 lies behind.
    EXPECT_TRUE(intersect_arc_edge({}, {}, long_way, 330, other, x, angle_a, angle_e, eps));
    EXPECT_NEAR(angle_a, 60, tight);
    EXPECT_NEAR(angle_e, 120, tight);
}

TEST(edge_intersection, arcs_that_cannot_meet) {
    t_my_vertex x;
    double angle_a = 0;
    double angle_e = 0;
    const t_my_edge a = make_arc({0, 0}, 1, 0, 180, 0);
    EXPECT_FALSE(intersect_arc_edge({}, {}, a, 0, make_arc({0, 0}, 2, 0, 180, 0), x, angle_a, angle_e,
                                    eps));  // same centre
    EXPECT_FALSE(
        intersect_arc_edge({}, {}, a, 0, make_arc({3, 0}, 1, 0, 180, 0), x, angle_a, angle_e, eps));  // apart
    EXPECT_FALSE(intersect_arc_edge({}, {}, a, 0, make_arc({0.1, 0}, 0.2, 0, 180, 0), x, angle_a, angle_e,
                                    eps));  // inside
    EXPECT_EQ(angle_a, -1);
}

TEST(edge_intersection, arc_meets_straight_edge) {
    const t_my_edge upper = make_arc({0, 0}, 1, 0, 180, 0);
    const t_my_edge straight;
    t_my_vertex x;
    double angle_a = 0;
    double angle_e = 55;
    // Level line at 0.5: crossings at 30 and 150; from 0 the one at 30 comes first.
    EXPECT_TRUE(intersect_arc_edge({-2, 0.5}, {2, 0.5}, upper, 0, straight, x, angle_a, angle_e, eps));
    EXPECT_NEAR(x.x, root3_2, tight);
    EXPECT_NEAR(x.y, 0.5, tight);
    EXPECT_NEAR(angle_a, 30, tight);
    EXPECT_EQ(angle_e, 55);  // not written for a straight edge
    // From 90 on only the one at 150 is ahead.
    EXPECT_TRUE(intersect_arc_edge({-2, 0.5}, {2, 0.5}, upper, 90, straight, x, angle_a, angle_e, eps));
    EXPECT_NEAR(angle_a, 150, tight);
    // Slanted line through (0.5, -2) and (0.5, 2): only (0.5, root3_2) lies on the upper half.
    EXPECT_TRUE(intersect_arc_edge({0.5, -2}, {0.5, 2}, upper, 0, straight, x, angle_a, angle_e, eps));
    EXPECT_NEAR(x.x, 0.5, tight);
    EXPECT_NEAR(x.y, root3_2, tight);
    EXPECT_NEAR(angle_a, 60, tight);
    // A diagonal through the centre: (r/sqrt2, r/sqrt2) at 45 degrees.
    EXPECT_TRUE(intersect_arc_edge({-2, -2}, {2, 2}, upper, 0, straight, x, angle_a, angle_e, eps));
    EXPECT_NEAR(angle_a, 45, tight);
    // The crossing must lie on the other edge, not only on its line.
    EXPECT_FALSE(intersect_arc_edge({0.5, -2}, {0.5, 0}, upper, 0, straight, x, angle_a, angle_e, eps));
    EXPECT_EQ(angle_a, -1);
    // A line that passes the circle.
    EXPECT_FALSE(intersect_arc_edge({-2, 3}, {2, 1.5}, upper, 0, straight, x, angle_a, angle_e, eps));
}

}  // namespace
