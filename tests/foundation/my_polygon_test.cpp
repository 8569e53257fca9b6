/*
 * Exercises t_my_polygon and t_my_circle: area, orientation flag, box and perimeter; reversing a
 * contour; moving, rotating and mirroring; rectangle and equality checks; removing degenerate
 * pieces; and cutting arcs into y-monotone pieces. Most tests build a contour with polygon_of,
 * mark edges as arcs, then call update_edges, which derives each edge's ends, radius and angles
 * from the vertices and centre, before asking for any measure. The expectations take polygon_of to
 * tag vertices 1 to n and edges from 101 upward. Those tags let a test see which input vertex or
 * edge survives a reorder or a removal.
 */
#include "foundation/my_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "foundation/my_circle.h"

#include "tests/foundation/polygon_fixture.h"

namespace {

// Tolerance for comparing results that should come out exact up to rounding; eps below is the
// geometric tolerance handed to the polygon methods.
constexpr double tight = 1e-9;
constexpr double eps = 1e-6;

// Counter-clockwise, starting at the origin; several tests reverse or restart this order to
// compare against it.
t_my_polygon unit_square() {
    return polygon_of({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// Two vertices on a circle joined by an arc (edge 0) and a straight edge back.
t_my_polygon arc_and_chord(t_my_point c, double r, double from_angle, double to_angle, uint8_t direction) {
    // Edge 1 stays straight and closes the contour as the chord back from vertex 1 to vertex 0;
    // the vertex tags are 1 and 2.
    t_my_polygon p(2);
    p.vertices[0] = t_my_vertex(c.x + r * std::cos(deg_to_rad(from_angle)),
                                c.y + r * std::sin(deg_to_rad(from_angle)), 1);
    p.vertices[1] =
        t_my_vertex(c.x + r * std::cos(deg_to_rad(to_angle)), c.y + r * std::sin(deg_to_rad(to_angle)), 2);
    p.edges[0].is_arc = 1;
    p.edges[0].direction = direction;
    p.edges[0].center = c;
    // Has to run after both vertices and the arc fields are set, because it derives the arc's
    // ends, radius and angles from them.
    p.update_edges(eps);
    return p;
}

void expect_point(const t_my_point& p, double x, double y) {
    EXPECT_NEAR(p.x, x, tight);
    EXPECT_NEAR(p.y, y, tight);
}

// Straight edges give exact measures, so EXPECT_EQ is used rather than a tolerance; update_area
// also sets the ccw flag checked next.
TEST(my_polygon, square_measures_and_running_direction) {
    t_my_polygon ccw = unit_square();
    ccw.update_area();
    ccw.update_box();
    ccw.update_perimeter();
    EXPECT_EQ(ccw.area, 1);
    EXPECT_EQ(ccw.ccw, 1);
    EXPECT_EQ(ccw.box.width, 1);
    EXPECT_EQ(ccw.box.height, 1);
    EXPECT_EQ(ccw.perimeter, 4);
    EXPECT_FALSE(ccw.is_clockwise(eps));

    // The same square listed the other way round: update_area still reports the area as positive 1
    // and shows the running direction only in the ccw flag.
    t_my_polygon cw = polygon_of({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    cw.update_area();
    EXPECT_EQ(cw.area, 1);
    EXPECT_EQ(cw.ccw, 0);
    EXPECT_TRUE(cw.is_clockwise(eps));
    EXPECT_TRUE(t_my_polygon().is_clockwise(eps));  // empty counts as clockwise
}

TEST(my_polygon, make_counter_clockwise_reverses_with_the_tags) {
    t_my_polygon p = polygon_of({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Set by hand because update_area has not run on this contour; after the call the flag is
    // expected at 1.
    p.ccw = 0;
    p.make_counter_clockwise(eps);
    EXPECT_EQ(p.ccw, 1);
    // New vertex k is old vertex 3 - k. For example, new vertex 0 is (1,0), which was old vertex
    // 3, so it keeps tag 4 and new edge 0 keeps old edge 3's tag 104.
    const double expected[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.vertices[k].x, expected[k][0]);
        EXPECT_EQ(p.vertices[k].y, expected[k][1]);
        EXPECT_EQ(p.vertices[k].index, 4 - k);
        // The tag of the edge that starts at the same vertex.
        EXPECT_EQ(p.edges[k].index, 101 + 3 - k);
    }
    // Already counter-clockwise: untouched.
    t_my_polygon q = unit_square();
    q.make_counter_clockwise(eps);
    EXPECT_EQ(q.vertices[1].x, 1);
    EXPECT_EQ(q.vertices[1].index, 2);
}

TEST(my_polygon, make_counter_clockwise_turns_arcs_round) {
    // Clockwise contour: (0,0) up to (0,2), then a clockwise arc about (1,2) to (2,2), down to (2,0).
    t_my_polygon p = polygon_of({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    // Edge 1 runs from (0,2) to (2,2) clockwise about (1,2), so it goes over the top point (1,3)
    // and adds a half disc of radius 1 to the 2 by 2 square.
    p.edges[1].is_arc = 1;
    p.edges[1].direction = 1;
    p.edges[1].center = t_my_point(1, 2);
    p.update_edges(eps);
    p.update_area();
    const double area = p.area;
    p.make_counter_clockwise(eps);
    // New edge 1 runs from (2,2) to (0,2) over the same half circle, now counter-clockwise.
    const t_my_edge& e = p.edges[1];
    EXPECT_EQ(e.is_arc, 1);
    // Direction 0 is counter-clockwise: from 0 degrees round to 180 passes 90, the same upper half
    // circle the clockwise arc from 180 to 0 covered.
    EXPECT_EQ(e.direction, 0);
    expect_point(e.start, 2, 2);
    expect_point(e.end, 0, 2);
    EXPECT_NEAR(e.start_angle, 0, tight);
    EXPECT_NEAR(e.end_angle, 180, tight);
    EXPECT_EQ(p.edges[1].index, 103);  // the old edge that started at old vertex 2
    p.update_area();
    EXPECT_NEAR(p.area, area, tight);
    EXPECT_EQ(p.ccw, 1);
    // Worked value: the square's 4 plus the half disc pi * 1 * 1 / 2.
    EXPECT_NEAR(p.area, 4 + geometry_pi / 2, tight);
}

TEST(my_polygon, half_circle_edges_add_or_take_away_area) {
    for (double bulge : {1.0, -1.0}) {
        t_my_polygon p = polygon_of({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
        // Set before update_edges, which turns the bulge into an arc of radius 1 about (1,0).
        // Bulging out adds pi/2 to the area and reaches y = -1; bulging in takes pi/2 away and
        // leaves the box at 0 to 2. The perimeter is 6 + pi either way.
        p.edges[0].bulge = bulge;  // the bottom edge, bulging out (1) or in (-1)
        p.update_edges(eps);
        p.update_area();
        p.update_box();
        p.update_perimeter();
        EXPECT_EQ(p.edges[0].is_arc, 1);
        EXPECT_NEAR(p.area, 4 + bulge * geometry_pi / 2, tight);
        EXPECT_NEAR(p.perimeter, 6 + geometry_pi, tight);
        EXPECT_NEAR(p.box.min.y, bulge > 0 ? -1 : 0, tight);
        EXPECT_NEAR(p.box.height, bulge > 0 ? 3 : 2, tight);
    }
}

TEST(my_polygon, box_of_an_empty_polygon_is_zero) {
    t_my_polygon p;
    p.update_box();
    EXPECT_EQ(p.box.min.x, 0);
    EXPECT_EQ(p.box.max.y, 0);
    // An empty polygon's box is all zero after update_box, and its signed area is 0.
    EXPECT_EQ(p.signed_area(), 0);
    p = unit_square();
    p.update_box();
    p.clear();
    EXPECT_EQ(p.count(), 0);
    EXPECT_EQ(p.box.min.x, 1.79769e307);  // clear leaves the empty box
}

TEST(my_polygon, centroid_and_reference_points) {
    t_my_polygon p = polygon_of({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    p.update_box();
    expect_point(p.centroid(), 2, 1);
    const t_my_point given(7, 8);
    // Reference modes 0 and 5 return the given point, and modes 1 and 2 return (2,1). For this
    // rectangle the centroid and the box centre coincide, so these checks do not tell the two
    // modes apart.
    expect_point(p.reference_point(0, given), 7, 8);
    expect_point(p.reference_point(1, given), 2, 1);
    expect_point(p.reference_point(2, given), 2, 1);
    expect_point(p.reference_point(5, given), 7, 8);
    // A triangle's centroid is the mean of its corners; the box centre is not.
    t_my_polygon t = polygon_of({{0, 0}, {3, 0}, {0, 3}});
    t.update_box();
    // The area-weighted centroid of (0,0), (3,0), (0,3) is (1,1), while the box spans 0 to 3 and
    // centres at (1.5,1.5).
    expect_point(t.centroid(), 1, 1);
    expect_point(t.box_center(), 1.5, 1.5);
    // No area to weigh by: finite, within the contour's reach.
    t_my_polygon flat = polygon_of({{0, 0}, {2, 0}, {4, 0}});
    const t_my_point c = flat.centroid();
    EXPECT_TRUE(std::isfinite(c.x));
    // Here 2 is both the mean of the x values 0, 2, 4 and the middle of their range.
    EXPECT_NEAR(c.x, 2, tight);
}

TEST(my_polygon, translate_moves_arcs_and_box) {
    // Upper half circle of radius 1 about the origin: vertices (1,0) and (-1,0), box (-1,0) to
    // (1,1). The box is computed before the move and checked after it, so translate must shift the
    // box itself.
    t_my_polygon p = arc_and_chord({0, 0}, 1, 0, 180, 0);
    p.update_box();
    p.translate(3, -2);
    expect_point(p.vertices[0], 4, -2);
    expect_point(p.edges[0].center, 3, -2);
    expect_point(p.edges[0].start, 4, -2);
    expect_point(p.edges[0].end, 2, -2);
    expect_point(p.box.min, 2, -2);
    expect_point(p.box.max, 4, -1);
}

TEST(my_polygon, rotate_turns_arc_angles_into_range) {
    t_my_polygon p = arc_and_chord({0, 0}, 1, 300, 60, 0);
    EXPECT_NEAR(p.edges[0].start_angle, 300, tight);
    // Start angle 300 + 90 = 390 is brought back to 30, and end angle 60 + 90 = 150.
    p.rotate(t_my_point(0, 0), 90);
    EXPECT_NEAR(p.edges[0].start_angle, 30, tight);
    EXPECT_NEAR(p.edges[0].end_angle, 150, tight);
    expect_point(p.vertices[0], std::cos(deg_to_rad(30)), std::sin(deg_to_rad(30)));
    expect_point(p.edges[0].start, p.vertices[0].x, p.vertices[0].y);
    EXPECT_EQ(p.vertices[0].index, 1);

    t_my_polygon q = arc_and_chord({1, 1}, 1, 10, 80, 0);
    // 10 - 90 = -80 comes out as 280, and the centre (1,1) turns about the origin to (1,-1).
    q.rotate(t_my_point(0, 0), -90);
    EXPECT_NEAR(q.edges[0].start_angle, 280, tight);
    expect_point(q.edges[0].center, 1, -1);
}

TEST(my_polygon, mirror_x_flips_arc_direction_and_angles) {
    t_my_polygon p = arc_and_chord({0, 0}, 1, 0, 90, 0);
    // Negating x maps an angle a to 180 - a and flips the direction: the counter-clockwise arc
    // 0..90 becomes the clockwise arc 180..90.
    p.mirror_x();
    const t_my_edge& e = p.edges[0];
    EXPECT_EQ(e.direction, 1);
    EXPECT_NEAR(e.start_angle, 180, tight);
    EXPECT_NEAR(e.end_angle, 90, tight);
    expect_point(e.start, -1, 0);
    expect_point(p.vertices[0], -1, 0);

    t_my_polygon q = arc_and_chord({0, 2}, 1, 0, 90, 0);
    // Negating y maps a to 360 - a. The start 0 is expected as 360, not 0, and the centre (0,2)
    // goes to (0,-2).
    q.mirror_y();
    EXPECT_EQ(q.edges[0].direction, 1);
    EXPECT_NEAR(q.edges[0].start_angle, 360, tight);
    EXPECT_NEAR(q.edges[0].end_angle, 270, tight);
    expect_point(q.edges[0].center, 0, -2);
    // The vertex order stays: the contour now runs the other way.
    t_my_polygon s = unit_square();
    s.mirror_x();
    EXPECT_TRUE(s.is_clockwise(eps));
}

TEST(my_polygon, update_arc_radii_measures_from_vertex_i) {
    t_my_polygon p = arc_and_chord({0, 0}, 1, 0, 90, 0);
    p.vertices[0] = t_my_vertex(3, 0, 1);
    p.edges[0].start = t_my_point(3, 0);
    // The radius is taken from vertex 0 alone: it is now 3 from the centre while the end vertex is
    // still 1 away, and the result is 3.
    p.update_arc_radii(eps);
    EXPECT_DOUBLE_EQ(p.edges[0].radius, 3);
    EXPECT_NEAR(p.edges[0].start_angle, 0, tight);
}

TEST(my_polygon, is_rectangle_in_any_start_and_order) {
    const t_my_point corners[4] = {{0, 0}, {3, 0}, {3, 2}, {0, 2}};
    for (int start = 0; start < 4; ++start) {
        // Every choice of first corner and both running directions: step 3 walks the corners
        // backwards modulo 4.
        for (int step : {1, 3}) {
            t_my_polygon p(4);
            for (int k = 0; k < 4; ++k) {
                const t_my_point& c = corners[(start + step * k) % 4];
                p.vertices[k] = t_my_vertex(c.x, c.y, 0);
            }
            EXPECT_TRUE(p.is_rectangle(eps)) << start << " " << step;
            p.edges[2].is_arc = 1;
            // Only the flag is set, with no arc data, and that alone makes the check fail.
            EXPECT_FALSE(p.is_rectangle(eps));
        }
    }
    // A corner 1e-7 off the line stays within eps and still counts; the parallelogram and the
    // triangle do not.
    EXPECT_TRUE(polygon_of({{0, 0}, {3, 1e-7}, {3, 2}, {0, 2}}).is_rectangle(eps));
    EXPECT_FALSE(polygon_of({{0, 0}, {3, 0}, {4, 2}, {1, 2}}).is_rectangle(eps));
    EXPECT_FALSE(polygon_of({{0, 0}, {3, 0}, {3, 2}}).is_rectangle(eps));
}

TEST(my_polygon, equals_from_any_start_in_the_same_direction) {
    t_my_polygon a = unit_square();
    t_my_polygon b = polygon_of({{1, 1}, {0, 1}, {0, 0}, {1, 0}});
    t_my_polygon reversed = polygon_of({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    for (t_my_polygon* p : {&a, &b, &reversed})
        p->update_area();
    EXPECT_TRUE(a.equals(b, eps));
    EXPECT_TRUE(b.equals(a, eps));
    EXPECT_FALSE(a.equals(reversed, eps));
    // An arc must meet an arc with the same centre.
    b.edges[1].is_arc = 1;
    EXPECT_FALSE(a.equals(b, eps));
    a.edges[3].is_arc = 1;
    EXPECT_TRUE(a.equals(b, eps));
    a.edges[3].center = t_my_point(5, 5);
    EXPECT_FALSE(a.equals(b, eps));
    // Areas must agree too, and two empty polygons are not equal.
    t_my_polygon c = unit_square();
    c.update_area();
    // c has its area computed and the fresh square does not, so they differ.
    EXPECT_FALSE(c.equals(unit_square(), eps));
    EXPECT_FALSE(t_my_polygon().equals(t_my_polygon(), eps));
}

TEST(my_polygon, clean_up_removes_degenerate_pieces) {
    // Repeated vertex 2 and a collinear vertex between (0,0) and (2,0).
    t_my_polygon p = polygon_of({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}});
    // Vertex (1,0) lies on the line from (0,0) to (2,0), and (2,2) appears twice.
    p.clean_up(eps, 0.1);
    ASSERT_EQ(p.count(), 4);
    // Of the two copies of (2,2), the later one (tag 5) is kept.
    const int32_t tags[4] = {1, 3, 5, 6};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.vertices[k].index, tags[k]) << k;
    // Edge tags follow their start vertex: the new edge 1 starts at (2,0), tag 3, and keeps tag
    // 103 from old edge 2.
    EXPECT_EQ(p.edges[1].index, 103);

    // An arc of radius 0 goes with its start vertex.
    t_my_polygon r = polygon_of({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    // The arc fields are written directly without update_edges, so clean_up sees the radius of 0
    // as given.
    r.edges[1].is_arc = 1;
    r.edges[1].radius = 0;
    r.edges[1].start_angle = 10;
    r.edges[1].end_angle = 100;
    r.edges[1].sweep_angle = 90;
    r.clean_up(eps, 0.1);
    ASSERT_EQ(r.count(), 3);
    EXPECT_EQ(r.vertices[1].index, 3);

    // A sweep of 360 within the angle tolerance is straightened, and a negative radius made positive.
    t_my_polygon s = polygon_of({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    s.edges[0].is_arc = 1;
    s.edges[0].start_angle = 180;
    s.edges[0].end_angle = 0;
    s.edges[0].sweep_angle = 359.95;
    s.edges[0].radius = 1;
    s.edges[2].is_arc = 1;
    s.edges[2].start_angle = 0;
    s.edges[2].end_angle = 180;
    s.edges[2].sweep_angle = 180;
    s.edges[2].radius = -1;
    s.clean_up(eps, 0.1);
    ASSERT_EQ(s.count(), 4);
    EXPECT_EQ(s.edges[0].is_arc, 0);
    EXPECT_EQ(s.edges[2].is_arc, 1);
    EXPECT_EQ(s.edges[2].radius, 1);

    // One or two straight edges reduce to nothing.
    t_my_polygon two = polygon_of({{0, 0}, {5, 5}});
    two.clean_up(eps, 0.1);
    EXPECT_EQ(two.count(), 0);
}

// Box: (1 - 3, 2 - 3) = (-2,-1) to (4,5), width 6, area 9 pi. translate moves both centre and box.
// rotate turns (2,3) about the origin to (-3,2). add_to_radius(-5) would give -2, which is held at
// 0.
TEST(my_polygon, circle_measures_and_moves) {
    t_my_circle c;
    EXPECT_EQ(c.box.min.x, 0);  // a new circle's box is all zero, not the empty box
    c.center = t_my_point(1, 2);
    c.radius = 3;
    c.update_box();
    c.update_area();
    expect_point(c.box.min, -2, -1);
    EXPECT_EQ(c.box.width, 6);
    EXPECT_NEAR(c.area, 9 * geometry_pi, tight);
    c.translate(1, 1);
    expect_point(c.center, 2, 3);
    expect_point(c.box.max, 5, 6);
    expect_point(c.reference_point(1, {0, 0}), 2, 3);
    expect_point(c.reference_point(0, {7, 7}), 7, 7);
    c.rotate(t_my_point(0, 0), 90);
    expect_point(c.center, -3, 2);
    expect_point(c.box.max, 5, 6);  // the box is the owner's to refresh
    c.mirror_x();
    EXPECT_NEAR(c.center.x, 3, tight);
    c.mirror_y();
    EXPECT_NEAR(c.center.y, -2, tight);
    c.add_to_radius(-5);
    EXPECT_EQ(c.radius, 0);

    t_my_circle d = c;
    d.center.x += 1e-7;
    EXPECT_TRUE(c.equals(d, eps));
    d.radius = 1;
    EXPECT_FALSE(c.equals(d, eps));
}

TEST(my_polygon, split_y_monotone_of_a_circle_keeps_its_quarters) {
    t_my_circle circle;
    circle.center = t_my_point(2, 1);
    circle.radius = 1;
    std::vector<t_my_point> points;
    std::vector<t_my_edge> arcs;
    int32_t count = 0;
    // The circle comes back as four counter-clockwise quarter arcs starting at its lowest point
    // (2,0), then the right, the top and the left point, with the last arc closing at the start.
    circle.to_arcs(points, arcs, count);
    ASSERT_EQ(count, 4);
    expect_point(points[0], 2, 0);
    expect_point(points[1], 3, 1);
    expect_point(points[3], 1, 1);
    expect_point(arcs[3].end, 2, 0);

    t_my_polygon p(4);
    for (int i = 0; i < 4; ++i) {
        p.vertices[i] = t_my_vertex(points[i].x, points[i].y, 0);
        p.edges[i] = arcs[i];
    }
    std::vector<t_my_point> out_points;
    std::vector<t_my_edge> out_edges;
    int32_t n = 0;
    // Each quarter already runs only up or only down in y, so no arc is cut and the pieces come
    // back unchanged and in order.
    p.split_y_monotone(out_points, out_edges, n, eps);
    ASSERT_EQ(n, 4);
    ASSERT_EQ(out_edges.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        expect_point(out_points[i], points[i].x, points[i].y);
        expect_point(out_edges[i].start, points[i].x, points[i].y);
        expect_point(out_edges[i].end, points[(i + 1) % 4].x, points[(i + 1) % 4].y);
        EXPECT_EQ(out_edges[i].direction, 0);
    }
}

TEST(my_polygon, split_y_monotone_cuts_arcs_at_top_and_bottom) {
    const t_my_point c(0, 0);
    std::vector<t_my_point> points;
    std::vector<t_my_edge> edges;
    int32_t n = 0;
    int32_t bound = 0;

    // Counter-clockwise from 300 up to 60, right of the centre: already monotone.
    t_my_polygon short_way = arc_and_chord(c, 2, 300, 60, 0);
    // The arc from 300 to 60 rises all the way on the right of the centre, so the output is that
    // arc plus the chord.
    short_way.split_y_monotone(points, edges, n, eps);
    EXPECT_EQ(n, 2);
    short_way.count_y_monotone_edges(bound, eps);
    // The count only has to bound the real number of pieces from above, hence the greater-or-equal
    // check.
    EXPECT_GE(bound, n);

    // Clockwise between the same points goes down past the bottom and round past the top.
    t_my_polygon long_way = arc_and_chord(c, 2, 300, 60, 1);
    // Clockwise from 300 passes the bottom at 270 and the top at 90 before reaching 60. That gives
    // cuts at (0,-2) and (0,2), three arc pieces keeping radius 2 and direction 1, and the
    // straight chord last.
    long_way.split_y_monotone(points, edges, n, eps);
    ASSERT_EQ(n, 4);
    long_way.count_y_monotone_edges(bound, eps);
    EXPECT_GE(bound, n);
    expect_point(points[1], 0, -2);
    expect_point(points[2], 0, 2);
    expect_point(edges[0].end, 0, -2);
    expect_point(edges[1].start, 0, -2);
    expect_point(edges[1].end, 0, 2);
    expect_point(edges[2].end, long_way.vertices[1].x, long_way.vertices[1].y);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(edges[i].is_arc, 1);
        EXPECT_EQ(edges[i].direction, 1);
        EXPECT_NEAR(edges[i].radius, 2, tight);
    }
    EXPECT_EQ(edges[3].is_arc, 0);

    // Ends on both sides of the centre's vertical: one cut, at the top for a counter-clockwise
    // arc going left.
    t_my_polygon over = arc_and_chord(c, 2, 30, 150, 0);
    // 30 to 150 counter-clockwise passes 90 only: one cut at the top gives two arc pieces plus the
    // chord.
    over.split_y_monotone(points, edges, n, eps);
    ASSERT_EQ(n, 3);
    expect_point(points[1], 0, 2);
    // ... and at the bottom for a clockwise one going left.
    t_my_polygon under = arc_and_chord(c, 2, 330, 210, 1);
    under.split_y_monotone(points, edges, n, eps);
    ASSERT_EQ(n, 3);
    expect_point(points[1], 0, -2);
    // Counter-clockwise on the left, going up the long way: bottom, then top.
    t_my_polygon left = arc_and_chord(c, 2, 240, 120, 0);
    // 240 round to 120 counter-clockwise passes 270 (bottom) and then 90 (top).
    left.split_y_monotone(points, edges, n, eps);
    ASSERT_EQ(n, 4);
    expect_point(points[1], 0, -2);
    expect_point(points[2], 0, 2);
}

}  // namespace
