/*
 * Tests t_x_grid, a raster that stores each horizontal band of a shape as integer x intervals.
 * Helpers build polygon or circle shapes with holes and raster them in part mode, where intervals
 * mark material, or sheet mode, where they mark what is unavailable. Reference point-in-shape
 * tests then check, by seeded random sampling, that a raster misses nothing it must cover. Other
 * tests pin exact intervals and key points for small shapes, the 32-bit width limit, the
 * lowest-then-leftmost search with stamping, the next-position hints from collides, and row
 * editing and mirroring.
 */
#include "engine_any_shape/x_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/random_generator.h"
#include "tests/foundation/polygon_fixture.h"

namespace {

// Edge tolerance, handed both to update_edges and to build.
constexpr double eps = 1e-6;

using t_intervals = std::vector<std::pair<int32_t, int32_t>>;

t_intervals intervals_of(const t_grid_x_row& row) {
    // Pairs compare and print with EXPECT_EQ, so a failing row shows all its intervals.
    t_intervals out;
    for (const t_grid_x_interval& i : row.intervals)
        out.emplace_back(i.start, i.end);
    return out;
}

t_my_polygon rectangle(double x, double y, double w, double h) {
    return polygon_of({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

t_hole_any polygon_hole(const t_my_polygon& p, uint8_t usable = 1) {
    // The polygon is copied into the hole. usable 1 is cut out of a part raster, while usable 0
    // stays material, as the tests below check.
    t_hole_any h;
    h.usable = usable;
    h.shape.polygon = std::make_unique<t_my_polygon>(p);
    h.shape.update_box();
    return h;
}

t_hole_any circle_hole(double cx, double cy, double r, uint8_t usable = 1) {
    t_hole_any h;
    h.usable = usable;
    h.shape.circle = std::make_unique<t_my_circle>();
    h.shape.circle->center = t_my_point(cx, cy);
    h.shape.circle->radius = r;
    h.shape.update_box();
    return h;
}

// An outline or a circle with its holes, ready to be rastered.
struct t_shape {
    std::unique_ptr<t_my_polygon> outline;
    std::unique_ptr<t_my_circle> circle;
    std::vector<t_hole_any> holes;

    t_x_grid raster(double resolution, double scale, uint8_t part_mode) const {
        // build gets the outline or the circle, 0 or 1 as the shape kind, the holes, the row
        // height resolution, eps, part_mode (1 for parts, 0 for sheets) and the x scale. Raster x
        // is real x times scale, so width 10 at scale 1e7 becomes 100000000.
        t_x_grid g;
        g.build(outline.get(), circle.get(), outline ? 0 : 1, holes.data(),
                static_cast<int32_t>(holes.size()), resolution, eps, part_mode, scale);
        return g;
    }
    // A shape holds either an outline or a circle; circle_shape sets the circle's box.
    const t_my_box& box() const { return outline ? outline->box : circle->box; }
};

t_shape polygon_shape(t_my_polygon p, std::vector<t_hole_any> holes = {}) {
    t_shape s;
    // Edges and box must be current before rastering, since build and box() read them.
    p.update_edges(eps);
    p.update_box();
    s.outline = std::make_unique<t_my_polygon>(std::move(p));
    s.holes = std::move(holes);
    return s;
}

t_shape circle_shape(double cx, double cy, double r, std::vector<t_hole_any> holes = {}) {
    t_shape s;
    s.circle = std::make_unique<t_my_circle>();
    s.circle->center = t_my_point(cx, cy);
    s.circle->radius = r;
    s.circle->update_box();
    s.holes = std::move(holes);
    return s;
}

// Inside a contour with arcs: inside its vertex polygon, flipped by every arc's segment (the part
// between chord and arc) that holds the point.
bool inside_polygon(const t_my_polygon& p, const t_my_point& q) {
    // The first loop is the even-odd crossing test on the straight chords, with j trailing i so
    // the pair closes the ring. The second loop takes each arc edge i (vertex i to i + 1) whose
    // circle holds q. Its midpoint m decides: q on m's side of the chord lies in the segment the
    // chord test misjudged, so the result flips. For an outward bulge that turns outside into
    // inside; for an inward bite, inside into outside.
    const int32_t n = p.count();
    bool inside = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const t_my_vertex& a = p.vertices[i];
        const t_my_vertex& b = p.vertices[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    for (int32_t i = 0; i < n; ++i) {
        const t_my_edge& e = p.edges[i];
        if (!e.is_arc || point_distance(q, e.center) >= e.radius) continue;
        const t_my_vertex& v = p.vertices[i];
        const t_my_vertex& w = p.vertices[(i + 1) % n];
        const double middle =
            e.direction == 1 ? e.start_angle - e.sweep_angle / 2 : e.start_angle + e.sweep_angle / 2;
        const t_my_point m(e.center.x + e.radius * std::cos(deg_to_rad(middle)),
                           e.center.y + e.radius * std::sin(deg_to_rad(middle)));
        const double side_q = (w.x - v.x) * (q.y - v.y) - (w.y - v.y) * (q.x - v.x);
        const double side_m = (w.x - v.x) * (m.y - v.y) - (w.y - v.y) * (m.x - v.x);
        if ((side_q > 0) == (side_m > 0)) inside = !inside;
    }
    return inside;
}

bool inside_shape(const TBaseShape& s, const t_my_point& q) {
    if (s.polygon) return inside_polygon(*s.polygon, q);
    // Strict < puts points on a circle's rim outside.
    return point_distance(q, s.circle->center) < s.circle->radius;
}

bool inside_outline(const t_shape& s, const t_my_point& q) {
    if (s.outline) return inside_polygon(*s.outline, q);
    return point_distance(q, s.circle->center) < s.circle->radius;
}

// The raster row of q holds an interval over q's x (one raster unit of rounding allowed).
bool covered(const t_x_grid& g, double y0, const t_my_point& q) {
    // Row k covers y0 + k * resolution up to the next line: with y0 0 and resolution 0.5, y 1.3
    // falls in row 2. Points below or above the raster count as uncovered.
    const int32_t row = static_cast<int32_t>(std::floor((q.y - y0) / g.resolution));
    if (row < 0 || row >= g.row_count()) return false;
    const double x = q.x * g.x_scale;
    for (const t_grid_x_interval& i : g.rows[row].intervals)
        if (i.start - 1 <= x && x <= i.end + 1) return true;
    return false;
}

// Random points in the shape's box, fixed seed.
template <class Check>
void for_random_points(const t_my_box& box, int count, Check check) {
    t_random_generator random;
    // Seed 2024 gives every test and resolution the same point sequence, so a failure repeats.
    random.seed(2024);
    for (int k = 0; k < count; ++k) {
        const t_my_point q(box.min.x + random.next_real() * box.width,
                           box.min.y + random.next_real() * box.height);
        check(q);
    }
}

// A plate with a bulged bottom and top, a bite out of its right side, two holes that can hold parts
// (a circle, and a square with a bulged side) and one that cannot.
t_shape plate() {
    t_my_polygon outline = polygon_of({{0, 0}, {20, 0}, {20, 12}, {0, 12}});
    // Bulges are set on the edges before polygon_shape calls update_edges. The square needs its
    // own update_edges and update_box, since polygon_hole copies it as is.
    outline.edges[0].bulge = 0.2;
    outline.edges[1].bulge = -0.3;
    outline.edges[2].bulge = 0.35;
    t_my_polygon square = rectangle(12, 3, 3, 3);
    square.edges[1].bulge = 0.5;
    square.update_edges(eps);
    square.update_box();
    return polygon_shape(outline, {circle_hole(6, 5, 2.2), polygon_hole(square), circle_hole(15, 9, 1, 0)});
}

TEST(x_grid_build, rectangle_rows_cover_its_width) {
    const t_shape r = polygon_shape(rectangle(0, 0, 10, 4));
    const double scale = 1e7;
    const struct {
        double resolution;
        int32_t rows;
    } cases[] = {{1, 4}, {3, 2}, {0.5, 8}};
    for (const auto& c : cases) {
        const t_x_grid g = r.raster(c.resolution, scale, 1);
        ASSERT_EQ(g.row_count(), c.rows) << c.resolution;
        EXPECT_EQ(g.width, 100000000);
        for (int32_t i = 0; i < c.rows; ++i)
            EXPECT_EQ(intervals_of(g.rows[i]), (t_intervals{{0, 100000000}})) << c.resolution << " row " << i;
    }
}

TEST(x_grid_build, part_raster_is_conservative) {
    std::vector<std::pair<std::string, t_shape>> shapes;
    shapes.emplace_back("plate", plate());
    shapes.emplace_back("disc", circle_shape(3.3, 3.3, 3.3, {polygon_hole(rectangle(2, 2, 2, 2))}));
    shapes.emplace_back("ring", circle_shape(10, 10, 5, {circle_hole(10, 10, 3)}));
    // Level edges on the scan lines, teeth and valleys of different depths.
    shapes.emplace_back("comb", polygon_shape(polygon_of({{0, 0},
                                                          {10, 0},
                                                          {10, 5},
                                                          {8, 5},
                                                          {8, 2},
                                                          {6, 2},
                                                          {6, 5},
                                                          {4, 5},
                                                          {4, 3},
                                                          {2, 3},
                                                          {2, 5},
                                                          {0, 5}})));
    // A star of bulged and straight edges.
    t_my_polygon star(14);
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * geometry_pi * i / 14;
        const double r = i % 2 ? 3 : 7;
        star.vertices[i] = t_my_vertex(8 + r * std::cos(a), 8 + r * std::sin(a), i);
        star.edges[i].bulge = i % 3 == 0 ? 0.3 : (i % 3 == 1 ? -0.2 : 0);
    }
    shapes.emplace_back("star", polygon_shape(star));
    for (const auto& [name, s] : shapes) {
        for (double resolution : {0.37, 0.7, 1.0, 3.1}) {
            // At this scale 25 units of x map to 1e8 raster units.
            const double scale = 1e8 / 25;
            const t_x_grid g = s.raster(resolution, scale, 1);
            const double y0 = s.box().min.y;
            int inside = 0;
            // Only points inside the outline and outside every usable hole must be covered; a part
            // raster may cover more but never less. An unusable hole counts as material.
            for_random_points(s.box(), 4000, [&](const t_my_point& q) {
                if (!inside_outline(s, q)) return;
                for (const t_hole_any& h : s.holes)
                    if (h.usable && inside_shape(h.shape, q)) return;
                ++inside;
                EXPECT_TRUE(covered(g, y0, q)) << name << " at " << resolution << ": " << q.x << ", " << q.y;
            });
            // More than 1000 of 4000 samples inside keeps the check meaningful for every shape.
            EXPECT_GT(inside, 1000) << name;
        }
    }
}

TEST(x_grid_build, valleys_stay_open) {
    const t_shape comb = polygon_shape(polygon_of(
        {{0, 0}, {10, 0}, {10, 5}, {8, 5}, {8, 2}, {6, 2}, {6, 5}, {4, 5}, {4, 3}, {2, 3}, {2, 5}, {0, 5}}));
    // At resolution 1 and scale 10, x 10 becomes 100. Row 2 spans y 2 to 3: the valley from x 6 to
    // 8 is open down to 2, so 60 to 80 is free, while the valley from 2 to 4 only reaches down to
    // 3 and stays filled. Row 3 has both valleys open.
    const t_x_grid g = comb.raster(1, 10, 1);
    ASSERT_EQ(g.row_count(), 5);
    EXPECT_EQ(intervals_of(g.rows[1]), (t_intervals{{0, 100}}));
    EXPECT_EQ(intervals_of(g.rows[2]), (t_intervals{{0, 60}, {80, 100}}));
    EXPECT_EQ(intervals_of(g.rows[3]), (t_intervals{{0, 20}, {40, 60}, {80, 100}}));
}

TEST(x_grid_build, usable_holes_are_cut_out_where_they_span_a_row) {
    const t_shape s = plate();
    const double resolution = 0.5;
    const t_x_grid g = s.raster(resolution, 1e8 / 25, 1);
    const t_hole_any& hole = s.holes[0];  // the circle about (6, 5), radius 2.2
    const double y0 = s.box().min.y;
    int open = 0;
    // Only points whose whole row height at their x lies at least 0.01 inside the hole's rim (2.19
    // against radius 2.2) must be free; cells the rim crosses may stay covered.
    for_random_points(*hole.shape.box(), 2000, [&](const t_my_point& q) {
        // The whole height of q's row at q's x lies inside the hole.
        const double row_bottom = y0 + std::floor((q.y - y0) / resolution) * resolution;
        if (!inside_shape(hole.shape, {q.x, row_bottom}) ||
            !inside_shape(hole.shape, {q.x, row_bottom + resolution}))
            return;
        if (point_distance({q.x, row_bottom}, hole.shape.circle->center) > 2.19 ||
            point_distance({q.x, row_bottom + resolution}, hole.shape.circle->center) > 2.19)
            return;
        ++open;
        EXPECT_FALSE(covered(g, y0, q)) << q.x << ", " << q.y;
    });
    EXPECT_GT(open, 500);
    // The hole that cannot hold parts stays material.
    EXPECT_TRUE(covered(g, y0, {15, 9}));
}

TEST(x_grid_build, sheet_raster_covers_everything_outside_the_sheet_and_its_defects) {
    t_my_polygon outline = polygon_of({{0, 0}, {30, 0}, {30, 10}, {18, 10}, {18, 20}, {0, 20}});
    outline.edges[0].bulge = -0.2;  // the bottom bites in
    outline.edges[5].bulge = 0.3;   // the left side bulges out
    const t_shape sheet =
        polygon_shape(outline, {circle_hole(8, 8, 2, 0), polygon_hole(rectangle(22, 3, 3, 2), 0)});
    for (double resolution : {0.45, 1.0, 2.3}) {
        // In sheet mode both holes, made with usable 0, act as defects, so every point outside the
        // outline or inside a hole must be covered.
        const t_x_grid g = sheet.raster(resolution, 1e8 / 40, 0);
        const double y0 = sheet.box().min.y;
        int outside = 0;
        for_random_points(sheet.box(), 4000, [&](const t_my_point& q) {
            bool unavailable = !inside_outline(sheet, q);
            for (const t_hole_any& h : sheet.holes)
                unavailable = unavailable || inside_shape(h.shape, q);
            if (!unavailable) return;
            ++outside;
            EXPECT_TRUE(covered(g, y0, q)) << resolution << ": " << q.x << ", " << q.y;
        });
        EXPECT_GT(outside, 500);
    }
}

TEST(x_grid_build, rectangular_sheet_rows_and_their_top) {
    const double scale = 1e7;
    // An exact rectangle leaves zero-width intervals at 0 and at the width in every row, marking
    // the side edges, while the span between stays free.
    const t_x_grid exact = polygon_shape(rectangle(0, 0, 10, 4)).raster(1, scale, 0);
    ASSERT_EQ(exact.row_count(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(intervals_of(exact.rows[i]), (t_intervals{{0, 0}, {100000000, 100000000}}));

    // A top below the row's upper line leaves that whole row unavailable.
    const t_x_grid higher = polygon_shape(rectangle(0, 0, 10, 4.5)).raster(1, scale, 0);
    // A height of 4.5 gives 5 rows; row 4 spans y 4 to 5 but the sheet ends at 4.5, so its full
    // width, [0, 100000000], is blocked.
    ASSERT_EQ(higher.row_count(), 5);
    EXPECT_EQ(intervals_of(higher.rows[4]), (t_intervals{{0, 100000000}}));
    EXPECT_EQ(intervals_of(higher.rows[3]), (t_intervals{{0, 0}, {100000000, 100000000}}));
}

TEST(x_grid_build, key_points_on_a_row_boundary_are_left_out) {
    // The vertices at y 0 and y 2 lie on lines of resolution 1 and get row -1; only the apex (2,
    // 2.5) falls inside a row, row 2. Each key point x is the vertex x times 10, so the apex gives
    // 20.
    const t_shape s = polygon_shape(polygon_of({{0, 0}, {4, 0}, {4, 2}, {2, 2.5}, {0, 2}}));
    const t_x_grid g = s.raster(1, 10, 1);
    ASSERT_EQ(g.key_count(), 5);
    const int32_t rows[] = {-1, -1, -1, 2, -1};
    const int32_t xs[] = {0, 40, 40, 20, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.key_points[i].row, rows[i]);
        EXPECT_EQ(g.key_points[i].x, xs[i]);
    }
    // The disc of radius 1.5 about (1.5, 1.5) gives 4 key points; x 30 is its rightmost extent, 3,
    // times scale 10.
    const t_x_grid disc = circle_shape(1.5, 1.5, 1.5).raster(1, 10, 1);
    ASSERT_EQ(disc.key_count(), 4);
    EXPECT_EQ(disc.key_points[0].row, 0);
    EXPECT_EQ(disc.key_points[1].row, 1);
    EXPECT_EQ(disc.key_points[2].x, 30);
    EXPECT_EQ(disc.key_points[3].row, -1);  // the top at 3 is a boundary
}

TEST(x_grid_build, hole_between_two_scan_lines_is_not_seen) {
    // The hole spans y 1.2 to 1.8, between the lines at 1 and 2, so no row lies wholly inside it
    // and every row stays [0, 100].
    const t_shape s = polygon_shape(rectangle(0, 0, 10, 4), {polygon_hole(rectangle(2, 1.2, 1, 0.6))});
    const t_x_grid g = s.raster(1, 10, 1);
    for (int32_t i = 0; i < g.row_count(); ++i)
        EXPECT_EQ(intervals_of(g.rows[i]), (t_intervals{{0, 100}}));
}

TEST(x_grid_build, part_far_wider_than_the_sheet_is_unplaceable) {
    // 10 by 2500 turned to lie along a 100 wide sheet: its raster x would pass 2^31.
    const double scale = 1e8 / 100;
    const t_x_grid sheet = polygon_shape(rectangle(0, 0, 100, 50)).raster(1, scale, 0);
    const t_x_grid wide = polygon_shape(rectangle(0, 0, 2500, 10)).raster(1, scale, 1);
    EXPECT_EQ(wide.unplaceable, 1);
    EXPECT_EQ(wide.width, std::numeric_limits<int32_t>::max());
    int32_t x = 0;
    int32_t row = 0;
    int32_t max_row = sheet.row_count();
    t_bounds_entry bound;
    EXPECT_FALSE(sheet.find_lowest_position(wide, x, row, max_row, bound));
    // Twenty times the sheet still fits 32 bits: placeable as a raster, too wide for the sheet.
    const t_x_grid twenty = polygon_shape(rectangle(0, 0, 2000, 10)).raster(1, scale, 1);
    EXPECT_EQ(twenty.unplaceable, 0);
    EXPECT_EQ(twenty.width, 2000000000);
    EXPECT_FALSE(sheet.find_lowest_position(twenty, x, row, max_row, bound));
}

TEST(x_grid_search, pieces_fill_a_sheet_lowest_then_leftmost) {
    const double scale = 1e7;
    const t_x_grid sheet = polygon_shape(rectangle(0, 0, 10, 4)).raster(1, scale, 0);
    const t_x_grid square = polygon_shape(rectangle(0, 0, 4, 2)).raster(1, scale, 1);
    t_x_grid work;
    work.assign(sheet);
    t_bounds_entry bound{0, -1};
    // A 10 by 4 sheet takes two 4 by 2 pieces per band, at x 0 and 40000000; a third at 80000000
    // would end at 120000000, past the width. max_row starts at the highest start row and is
    // lowered to the found row, and bound follows each found position.
    const int32_t expected[][2] = {{0, 0}, {40000000, 0}, {0, 2}, {40000000, 2}};
    for (const auto& e : expected) {
        int32_t x = -1;
        int32_t row = -1;
        int32_t max_row = work.row_count() - square.row_count();
        ASSERT_TRUE(work.find_lowest_position(square, x, row, max_row, bound));
        EXPECT_EQ(x, e[0]);
        EXPECT_EQ(row, e[1]);
        EXPECT_EQ(max_row, row);
        EXPECT_EQ(bound.x, x);
        EXPECT_EQ(bound.row, row);
        // stamp adds the piece's intervals at the found spot, so the next search sees that place
        // as taken.
        work.stamp(square, x, row);
    }
    int32_t x = 0;
    int32_t row = 0;
    int32_t max_row = work.row_count() - square.row_count();
    EXPECT_FALSE(work.find_lowest_position(square, x, row, max_row, bound));

    // A piece as wide as the sheet fits, since touching intervals do not overlap.
    const t_x_grid full = polygon_shape(rectangle(0, 0, 10, 1)).raster(1, scale, 1);
    int32_t next_x = 0;
    int32_t skip = 0;
    // The piece's [0, 100000000] only touches the sheet's zero-width intervals at 0 and 100000000.
    EXPECT_FALSE(sheet.collides(full, 0, 0, next_x, skip));
}

TEST(x_grid_search, collision_reports_where_to_look_next) {
    t_x_grid s;
    s.width = 100;
    s.rows.resize(2);
    s.rows[0].intervals = {{0, 0}, {30, 40}, {100, 100}};
    s.rows[1].intervals = {{0, 0}, {100, 100}};
    t_x_grid p;
    p.width = 20;
    p.rows.resize(2);
    p.rows[0].intervals = {{0, 20}};
    p.rows[1].intervals = {{5, 10}};
    // Row 0 of s blocks 30 to 40, and p's row 0 is 20 wide. At x 10, p spans 10 to 30 and only
    // touches. At 11 it overlaps, and next_x is 40, the blocking interval's end. At 81 it reaches
    // 101 and hits the interval at 100, giving 100. At 100 nothing lies to the right, so skip is
    // 1.
    const struct {
        int32_t x;
        bool collision;
        int32_t next_x, skip;
    } cases[] = {{10, false, 0, 0},  {11, true, 40, 0}, {35, true, 40, 0}, {40, false, 0, 0},
                 {81, true, 100, 0}, {100, true, 0, 1}};  // nothing left to the right: the row is done
    for (const auto& c : cases) {
        int32_t next_x = -5;
        int32_t skip = -5;
        EXPECT_EQ(s.collides(p, c.x, 0, next_x, skip), c.collision) << c.x;
        if (!c.collision) continue;
        EXPECT_EQ(next_x, c.next_x) << c.x;
        EXPECT_EQ(skip, c.skip) << c.x;
    }
    // Key points first: one inside an interval sends the search past it.
    p.rows.resize(3);
    // Key point x 15 in row 0 lands at 35, inside 30 to 40, at offset 20, so next_x is 40 - 15 =
    // 25, the offset that puts it at the interval's end.
    p.key_points = {{0, 15}};
    s.rows.resize(3);
    int32_t next_x = 0;
    int32_t skip = 0;
    EXPECT_TRUE(s.collides(p, 20, 0, next_x, skip));
    EXPECT_EQ(next_x, 25);
}

TEST(x_grid_rows, normalise_merge_and_insert) {
    t_grid_x_row row;
    row.intervals = {{0, 5}, {5, 9}, {12, 14}, {13, 20}, {30, 31}};
    // normalise joins touching and overlapping intervals: {0, 5} and {5, 9} become {0, 9}, and
    // {12, 14} and {13, 20} become {12, 20}.
    row.normalise();
    EXPECT_EQ(intervals_of(row), (t_intervals{{0, 9}, {12, 20}, {30, 31}}));

    t_grid_x_row other;
    other.intervals = {{0, 2}, {5, 7}, {21, 24}};
    // other is shifted by 10 before merging. {10, 12} joins {12, 20} into {10, 20}, but the gap
    // from 9 to 10 keeps it apart from {0, 9}. {15, 17} falls inside, and {31, 34} joins {30, 31}
    // into {30, 34}.
    row.merge(other, 10);
    EXPECT_EQ(intervals_of(row), (t_intervals{{0, 9}, {10, 20}, {30, 34}}));

    // insert_shifted adds the shift and puts the interval at the given index without re-sorting,
    // so {50, 51} lands third; index 99, past the end, appends {100, 101}.
    row.insert_shifted(0, {-5, -4}, 0);
    row.insert_shifted(2, {0, 1}, 50);
    row.insert_shifted(99, {0, 1}, 100);
    EXPECT_EQ(intervals_of(row), (t_intervals{{-5, -4}, {0, 9}, {50, 51}, {10, 20}, {30, 34}, {100, 101}}));
    // Index 2 drops {50, 51}; index 17 is past the end and leaves the count at 5.
    row.remove_at(2);
    row.remove_at(17);
    EXPECT_EQ(row.count(), 5);
}

TEST(x_grid_rows, mirroring_twice_gives_the_raster_back) {
    const t_x_grid g = plate().raster(0.7, 1e8 / 25, 1);
    t_x_grid once;
    t_x_grid twice;
    // Mirroring in x maps [s, e] to [width - e, width - s] and reverses each row's order, so row
    // 3's first interval becomes its last.
    once.mirror_x_of(g);
    twice.mirror_x_of(once);
    ASSERT_EQ(twice.row_count(), g.row_count());
    for (int32_t i = 0; i < g.row_count(); ++i)
        EXPECT_EQ(intervals_of(twice.rows[i]), intervals_of(g.rows[i]));
    const t_grid_x_interval& first = g.rows[3].intervals.front();
    const t_grid_x_interval& last = once.rows[3].intervals.back();
    EXPECT_EQ(last.start, g.width - first.end);
    EXPECT_EQ(last.end, g.width - first.start);

    // Mirroring in y reverses the row order; applying it twice restores both the rows and the key
    // point rows.
    once.mirror_y_of(g);
    twice.mirror_y_of(once);
    EXPECT_EQ(intervals_of(once.rows[0]), intervals_of(g.rows[g.row_count() - 1]));
    for (int32_t i = 0; i < g.row_count(); ++i)
        EXPECT_EQ(intervals_of(twice.rows[i]), intervals_of(g.rows[i]));
    for (int32_t k = 0; k < g.key_count(); ++k)
        EXPECT_EQ(twice.key_points[k].row, g.key_points[k].row);

    t_x_grid measured(g);
    // For this raster max_x_end must lie in (0, width + 1].
    measured.update_max_x();
    EXPECT_GT(measured.max_x_end, 0);
    EXPECT_LE(measured.max_x_end, g.width + 1);
}

TEST(x_grid_rows, arrays_start_with_fresh_entries) {
    // Fresh rasters start with resolution 1.0 and bounds entries with x and row -1; resizing to 0
    // empties an array.
    TGridArray rasters;
    rasters.resize(3);
    EXPECT_EQ(rasters.count(), 3);
    EXPECT_EQ(rasters.rasters[2].resolution, 1.0);
    rasters.resize(0);
    EXPECT_EQ(rasters.count(), 0);
    t_bounds_array bounds;
    bounds.resize(2);
    EXPECT_EQ(bounds.entries[1].x, -1);
    EXPECT_EQ(bounds.entries[1].row, -1);
}

}  // namespace
