#include "foundation/offset_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "tests/foundation/polygon_fixture.h"

namespace {

constexpr double eps = 1e-6;
constexpr double angle_tol = 0.1;
constexpr double tight = 1e-9;
// Where a moved edge meets the next corner arc as a tangent, rounding may find the touching point
// a few 1e-8 away; well inside the precision.
constexpr double near = 1e-7;

// Edge i becomes an arc about c turning the given way; the arc data follow from the vertices.
void make_arc_edge(t_my_polygon& p, int32_t i, t_my_point c, uint8_t direction) {
    p.edges[i].is_arc = 1;
    p.edges[i].direction = direction;
    p.edges[i].center = c;
    p.update_edges(eps);
}

t_my_polygon square(double side) {
    return polygon_of({{0, 0}, {side, 0}, {side, side}, {0, side}});
}

t_my_polygon grown(const t_my_polygon& p, double d) {
    t_my_polygon g(p);
    g.offset(d, eps, angle_tol);
    g.update_box();
    g.update_area();
    return g;
}

// Distance from q to the edge from a to b.
double distance_to_edge(const t_my_point& q, const t_my_point& a, const t_my_point& b, const t_my_edge& e) {
    if (e.is_arc) {
        const double angle = point_angle(q, e.center);
        if (e.contains_angle(angle, 1e-9)) return std::fabs(point_distance(q, e.center) - e.radius);
        return std::min(point_distance(q, a), point_distance(q, b));
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return point_distance(q, t_my_point(a.x + t * dx, a.y + t * dy));
}

double distance_to_contour(const t_my_point& q, const t_my_polygon& p) {
    double best = std::numeric_limits<double>::max();
    const int32_t n = p.count();
    for (int32_t i = 0; i < n; ++i)
        best = std::min(best, distance_to_edge(q, p.vertices[i], p.vertices[(i + 1) % n], p.edges[i]));
    return best;
}

// The point at direction a on an edge's circle.
t_my_point on_circle(const t_my_edge& e, double a) {
    return t_my_point(e.center.x + e.radius * std::cos(deg_to_rad(a)),
                      e.center.y + e.radius * std::sin(deg_to_rad(a)));
}

// Every vertex of the grown contour, and the middle of every arc, lies at exactly d from the
// contour: nothing is closer (no loop left) and nothing is farther (no corner cut short).
void expect_envelope_at(const t_my_polygon& p, const t_my_polygon& g, double d, const std::string& what,
                        double tol = near) {
    const int32_t n = g.count();
    for (int32_t i = 0; i < n; ++i) {
        EXPECT_NEAR(distance_to_contour(g.vertices[i], p), d, tol) << what << " vertex " << i;
        EXPECT_EQ(g.vertices[i].index, 0) << what;
        const t_my_edge& e = g.edges[i];
        if (!e.is_arc) continue;
        const double middle =
            e.direction == 1 ? e.start_angle - e.sweep_angle / 2 : e.start_angle + e.sweep_angle / 2;
        EXPECT_NEAR(distance_to_contour(on_circle(e, middle), p), d, tol) << what << " arc " << i;
    }
}

TEST(polygon_offset, distance_within_the_tolerance_changes_nothing) {
    for (double d : {0.0, eps, -1.0}) {
        t_my_polygon p = square(1);
        p.offset(d, eps, angle_tol);
        ASSERT_EQ(p.count(), 4);
        EXPECT_EQ(p.vertices[2].x, 1);
        EXPECT_EQ(p.vertices[2].index, 3);
    }
}

TEST(polygon_offset, unit_square_grows_into_four_quarter_arcs_and_four_sides) {
    const t_my_polygon g = grown(square(1), 1);
    ASSERT_EQ(g.count(), 8);
    const struct {
        double x, y;
        bool arc;
        double cx, cy;
    } expected[8] = {{1, -1, true, 1, 0}, {2, 0, false, 0, 0},  {2, 1, true, 1, 1},  {1, 2, false, 0, 0},
                     {0, 2, true, 0, 1},  {-1, 1, false, 0, 0}, {-1, 0, true, 0, 0}, {0, -1, false, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(g.vertices[i].x, expected[i].x, near) << i;
        EXPECT_NEAR(g.vertices[i].y, expected[i].y, near) << i;
        EXPECT_EQ(g.vertices[i].index, 0);
        EXPECT_EQ(g.edges[i].is_arc, expected[i].arc ? 1 : 0) << i;
        if (!expected[i].arc) continue;
        EXPECT_NEAR(g.edges[i].center.x, expected[i].cx, tight) << i;
        EXPECT_NEAR(g.edges[i].center.y, expected[i].cy, tight) << i;
        EXPECT_NEAR(g.edges[i].radius, 1, tight);
        EXPECT_EQ(g.edges[i].direction, 0);
        EXPECT_NEAR(g.edges[i].sweep_angle, 90, 1e-7);
    }
    EXPECT_NEAR(g.edges[0].start_angle, 270, 1e-7);
    EXPECT_NEAR(std::fmod(g.edges[0].end_angle, 360.0), 0, 1e-7);
    EXPECT_NEAR(g.box.width, 3, tight);
    EXPECT_NEAR(g.box.height, 3, tight);
}

TEST(polygon_offset, square_gains_its_perimeter_times_d_and_a_disc_of_radius_d) {
    const struct { double side, d; } cases[] = {{1, 1}, {10, 0.5}, {3, 2.25}, {0.2, 5}};
    for (const auto& c : cases) {
        const t_my_polygon g = grown(square(c.side), c.d);
        const double expected = c.side * c.side + 4 * c.side * c.d + geometry_pi * c.d * c.d;
        EXPECT_NEAR(g.area, expected, near * expected) << c.side << " by " << c.d;
        EXPECT_EQ(g.ccw, 1);
        expect_envelope_at(square(c.side), g, c.d, "square");
    }
}

TEST(polygon_offset, concave_corner_becomes_the_crossing_of_the_moved_edges) {
    const t_my_polygon l_shape = polygon_of({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    const double d = 0.25;
    const t_my_polygon g = grown(l_shape, d);
    int arcs = 0;
    bool sharp_corner = false;
    for (int32_t i = 0; i < g.count(); ++i) {
        if (g.edges[i].is_arc) {
            ++arcs;
            EXPECT_NEAR(g.edges[i].radius, d, tight);
            EXPECT_NEAR(g.edges[i].sweep_angle, 90, 1e-7);
        }
        if (std::fabs(g.vertices[i].x - 1.25) < near && std::fabs(g.vertices[i].y - 1.25) < near) {
            sharp_corner = true;
        }
    }
    EXPECT_EQ(g.count(), 11);
    EXPECT_EQ(arcs, 5);
    EXPECT_TRUE(sharp_corner);
    // The strips along the two sides of the concave corner overlap in a d by d square.
    EXPECT_NEAR(g.area, 3 + 8 * d + 5 * geometry_pi / 4 * d * d - d * d, near);
    expect_envelope_at(l_shape, g, d, "L");
}

TEST(polygon_offset, slot_thinner_than_twice_d_is_closed) {
    const t_my_polygon slotted =
        polygon_of({{0, 0}, {10, 0}, {10, 4}, {5.2, 4}, {5.2, 1}, {4.8, 1}, {4.8, 4}, {0, 4}});
    const t_my_polygon g = grown(slotted, 0.5);
    for (int32_t i = 0; i < g.count(); ++i) {
        if (g.vertices[i].x > 4.5 && g.vertices[i].x < 5.5) {
            EXPECT_GT(g.vertices[i].y, 4.4) << i;
        }
    }
    EXPECT_NEAR(g.box.width, 11, tight);
    EXPECT_NEAR(g.box.height, 5, tight);
    expect_envelope_at(slotted, g, 0.5, "slot");
}

TEST(polygon_offset, arcs_keep_their_centre_and_grow_or_shrink) {
    // A half disc of radius 2 (counter-clockwise arc on top) and a bar with a round bite of
    // radius 1.5 taken out of its top (a clockwise arc).
    t_my_polygon half_disc = polygon_of({{-2, 0}, {2, 0}});
    make_arc_edge(half_disc, 1, {0, 0}, 0);
    t_my_polygon bitten = polygon_of({{0, 0}, {6, 0}, {6, 3}, {4.5, 3}, {1.5, 3}, {0, 3}});
    make_arc_edge(bitten, 3, {3, 3}, 1);

    const struct {
        const t_my_polygon* p;
        double d;
        double expected_radius;
    } cases[] = {{&half_disc, 0.5, 2.5}, {&bitten, 0.5, 1.0}};
    for (const auto& c : cases) {
        const t_my_polygon g = grown(*c.p, c.d);
        bool found = false;
        for (int32_t i = 0; i < g.count(); ++i) {
            const t_my_edge& e = g.edges[i];
            if (e.is_arc && std::fabs(e.radius - c.expected_radius) < tight) {
                found = true;
                EXPECT_NEAR(e.center.x, c.p == &half_disc ? 0 : 3, tight);
                EXPECT_EQ(e.direction, c.p == &half_disc ? 0 : 1);
            }
        }
        EXPECT_TRUE(found) << c.expected_radius;
        expect_envelope_at(*c.p, g, c.d, "arc");
    }
    // Below the chord: the strip and two quarter discs at its ends.
    EXPECT_NEAR(grown(half_disc, 0.5).area, geometry_pi * 2.5 * 2.5 / 2 + 4 * 0.5 + geometry_pi * 0.25 / 2,
                near);
}

TEST(polygon_offset, clockwise_arc_smaller_than_d_turns_round_its_centre) {
    t_my_polygon bitten = polygon_of({{0, 0}, {4, 0}, {4, 2}, {2.5, 2}, {1.5, 2}, {0, 2}});
    make_arc_edge(bitten, 3, {2, 2}, 1);  // a bite of radius 0.5 down into the top
    TOffsetPolygon raw;
    const TOffsetPolygon g = bitten.build_offset(1, eps, angle_tol, raw);
    bool turned = false;
    for (int32_t i = 0; i < raw.count(); ++i) {
        const t_my_edge& e = raw.edges[i];
        if (!e.is_arc || e.center.x != 2 || e.center.y != 2) continue;
        turned = true;
        EXPECT_NEAR(e.radius, 0.5, tight);
        EXPECT_EQ(e.direction, 1);
        EXPECT_NEAR(e.start_angle, 180, tight);  // 0 turned by a half turn
        EXPECT_NEAR(e.end_angle, 360, tight);    // 180 turned by a half turn
        EXPECT_NEAR(raw.vertices[i].x, 1.5, tight);
    }
    EXPECT_TRUE(turned);
    // The bite is filled: the top dips only where the two corner arcs meet above its middle.
    EXPECT_NEAR(g.box.height, 4, tight);
    expect_envelope_at(bitten, g, 1, "small bite");
}

TEST(polygon_offset, collinear_edges_make_no_corner_arc) {
    const t_my_polygon p = polygon_of({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}});
    const t_my_polygon g = grown(p, 0.5);
    int arcs = 0;
    for (const t_my_edge& e : g.edges)
        arcs += e.is_arc;
    EXPECT_EQ(arcs, 4);
    EXPECT_EQ(g.count(), 8);
}

TEST(polygon_offset, failed_walk_falls_back_to_the_grown_box) {
    // Clockwise order moves every edge inwards, so the walk cannot reach the grown size.
    const t_my_polygon clockwise = polygon_of({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    TOffsetPolygon raw;
    const TOffsetPolygon g = clockwise.build_offset(0.25, eps, angle_tol, raw);
    ASSERT_EQ(g.count(), 4);
    const double expected[4][2] = {{-0.25, -0.25}, {1.25, -0.25}, {1.25, 1.25}, {-0.25, 1.25}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.vertices[i].x, expected[i][0]);
        EXPECT_EQ(g.vertices[i].y, expected[i][1]);
        EXPECT_EQ(g.vertices[i].index, 0);
        EXPECT_EQ(g.edges[i].is_arc, 0);
    }
}

TEST(polygon_offset, contour_without_area_grows_into_the_box_of_its_points) {
    t_my_polygon flat = polygon_of({{0, 0}, {3, 0}, {1, 0}});
    flat.offset(0.5, eps, angle_tol);
    flat.update_box();
    ASSERT_EQ(flat.count(), 4);
    EXPECT_EQ(flat.box.min.x, -0.5);
    EXPECT_EQ(flat.box.max.x, 3.5);
    EXPECT_EQ(flat.box.min.y, -0.5);
    EXPECT_EQ(flat.box.max.y, 0.5);
}

TEST(polygon_offset, lowest_point_of_an_arc) {
    const struct {
        double start, end;
        uint8_t direction;
        double qx, qy, angle;
        bool level;
    } cases[] = {
        {180, 0, 0, 0, -1, 270, false},  // lower half, counter-clockwise: passes the bottom
        {0, 180, 0, 1, 0, 0, true},      // upper half: the ends are the lowest, level with the end
        {300, 60, 0, 0.5, -std::sqrt(3.0) / 2, 300, false},  // right side: the start is lowest
        {0, 180, 1, 0, -1, 270, false},                      // clockwise from the right through the bottom
        {90, 200, 0, std::cos(deg_to_rad(200)), std::sin(deg_to_rad(200)), 200, true},
    };
    for (const auto& c : cases) {
        t_my_edge e;
        e.is_arc = 1;
        e.direction = c.direction;
        e.radius = 1;
        e.start_angle = c.start;
        e.end_angle = c.end;
        e.update_sweep();
        const t_my_point v(std::cos(deg_to_rad(c.start)), std::sin(deg_to_rad(c.start)));
        const t_my_point w(std::cos(deg_to_rad(c.end)), std::sin(deg_to_rad(c.end)));
        t_my_point q;
        double angle = -5;
        bool level = false;
        e.min_y_point(v, w, eps, q, angle, level);
        EXPECT_NEAR(q.x, c.qx, tight) << c.start << " " << c.end;
        EXPECT_NEAR(q.y, c.qy, tight) << c.start << " " << c.end;
        EXPECT_NEAR(angle, c.angle, tight) << c.start << " " << c.end;
        EXPECT_EQ(level, c.level) << c.start << " " << c.end;
    }
}

TEST(offset_records, clear_and_assign_keep_the_box_points_apart) {
    TOffsetPolygon a;
    a.assign_polygon(square(2));
    EXPECT_EQ(a.count(), 4);
    a.inflated_min = t_my_point(-1, -2);
    a.inflated_max = t_my_point(3, 4);
    TOffsetPolygon b;
    b.assign(a);
    EXPECT_EQ(b.count(), 4);
    EXPECT_EQ(b.inflated_max.y, 4);
    b.assign(b);
    EXPECT_EQ(b.inflated_min.x, -1);
    b.assign_polygon(b);
    EXPECT_EQ(b.count(), 4);
    EXPECT_EQ(b.inflated_min.x, 0);
    a.clear();
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(a.inflated_max.x, 0);
}

}  // namespace

namespace {

// Star-shaped outlines with many concave corners, some of their edges bulged into arcs either way.
// The radii vary enough for deep notches but keep every notch open wide enough for its two moved
// sides to cross: the walk cuts a loop only where moved edges cross, so a notch much narrower than
// the cutter whose moved sides pass each other without crossing keeps a sliver of its loop.
TEST(polygon_offset, random_stars_grow_to_their_envelope) {
    uint32_t state = 12345;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    };
    for (int shape = 0; shape < 200; ++shape) {
        const int n = 5 + static_cast<int>(next() * 12);
        t_my_polygon p(n);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * geometry_pi * (i + 0.3 * next()) / n;
            const double r = 3 + 3 * next();
            p.vertices[i] = t_my_vertex(r * std::cos(a), r * std::sin(a), i);
            if (next() < 0.3) p.edges[i].bulge = (next() - 0.5) * 0.6;
        }
        p.update_edges(eps);
        p.update_area();
        ASSERT_EQ(p.ccw, 1);
        const double d = 0.1 + 1.5 * next();
        const t_my_polygon g = grown(p, d);
        // The offsetting straightens arcs of almost no sweep first; the envelope is that of the
        // cleaned contour.
        p.clean_up(eps, angle_tol);
        expect_envelope_at(p, g, d, "star " + std::to_string(shape), eps);
    }
}

}  // namespace
