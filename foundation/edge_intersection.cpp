/*
 * Finds where a segment or an arc of an outline meets another edge, straight or arc, and returns
 * one crossing as the vertex x and, for arcs, the crossing's angle on each arc. The two entry
 * points dispatch on whether e is an arc. Straight cases solve the line equations directly. Arc
 * cases solve against the full circles, then keep only candidates inside the arcs' angle spans or
 * the segments' boxes. When two candidates remain, the segment case takes the one nearer t and the
 * arc cases the first met along the arc from angle from.
 */
#include "foundation/edge_intersection.h"

#include <cmath>

#include "foundation/numeric.h"

namespace {

// A crossing of an arc with another edge, as a candidate for the one to report.
struct t_candidate {
    t_my_point p;
    // -1 marks an angle not set; arc_meets_straight never sets angle_on_other.
    double angle_on_arc = -1;
    double angle_on_other = -1;
    bool qualifies = false;
};

// Of two candidates on arc, the first one met on the way from angle `from`; the first candidate
// wins unless the second comes before it.
bool take_first_from(const t_my_edge& arc, double from, const t_candidate& c1, const t_candidate& c2,
                     bool other_is_arc, t_my_vertex& x, double& angle_a, double& angle_e, double eps) {
    const t_candidate* taken = nullptr;
    if (c1.qualifies) taken = &c1;
    // c2 replaces c1 when c1 does not qualify, or when the arc's angle_between test on from, c1's
    // angle and c2's angle holds.
    if (c2.qualifies && (taken == nullptr || arc.angle_between(from, c1.angle_on_arc, c2.angle_on_arc, eps)))
        taken = &c2;
    if (taken == nullptr) return false;
    x.set_point(taken->p);
    angle_a = taken->angle_on_arc;
    // For a straight other edge, angle_e is left as the caller had it.
    if (other_is_arc) angle_e = taken->angle_on_other;
    return true;
}

// The two points where the level line at height y meets the circle about c with radius r;
// false when the line passes the circle.
bool level_line_meets_circle(double y, const t_my_point& c, double r, t_my_point& left, t_my_point& right,
                             double eps) {
    const double dy = y - c.y;
    // Example: centre (0,0), r 5, y 3 gives h 4, left (-4,3) and right (4,3).
    if (compare_eps(std::fabs(dy), r, eps) > 0) return false;
    const double h = sqrt_clamped(r * r - dy * dy);
    left = t_my_point(c.x - h, y);
    right = t_my_point(c.x + h, y);
    return true;
}

bool segment_meets_straight(const t_my_point& s0, const t_my_point& s1, const t_my_point& q0,
                            const t_my_point& q1, const t_my_point& t, t_my_vertex& x, double eps) {
    // Each line as a·x + b·y + c = 0; s0 (0,0) and s1 (2,0) give a1 0, b1 2, c1 0, the line y = 0.
    const double a1 = s0.y - s1.y;
    const double b1 = s1.x - s0.x;
    const double c1 = s0.x * s1.y - s1.x * s0.y;
    const double a2 = q0.y - q1.y;
    const double b2 = q1.x - q0.x;
    const double c2 = q0.x * q1.y - q1.x * q0.y;
    const double det = a1 * b2 - a2 * b1;
    if (equal_eps(det, 0.0, eps)) return false;  // parallel
    // Cramer's rule on both line equations gives the crossing of the infinite lines; the boxes
    // below decide whether it lies on both edges.
    x.set_point(t_my_point((b1 * c2 - b2 * c1) / det, (c1 * a2 - c2 * a1) / det));
    // The first box runs from t, not s0, so a crossing before t on the segment is not taken.
    return point_in_segment_box(x, t, s1, eps) && point_in_segment_box(x, q0, q1, eps);
}

bool segment_meets_arc(const t_my_point& s0, const t_my_point& s1, const t_my_point& t, const t_my_edge& e,
                       t_my_vertex& x, double& angle_e, double eps) {
    angle_e = -1;
    const t_my_point& c = e.center;
    const double r = e.radius;
    t_my_point a;
    t_my_point b;
    // In this level case a line within eps of tangent still meets; the general case below rejects
    // any delta of zero or less.
    if (equal_eps(s0.y, s1.y, eps)) {
        if (!level_line_meets_circle(s0.y, c, r, a, b, eps)) return false;
    } else {
        // The line–circle solution with the centre moved to the origin: dr is the segment's
        // length, d the cross product of its end points, delta the discriminant. Example: r 5, s0
        // (0,-10), s1 (0,10) give dx 0, dy 20, dr 20, d 0, delta 10000, q 100, so a (0,5) and b
        // (0,-5).
        const double u0x = s0.x - c.x;
        const double u0y = s0.y - c.y;
        const double u1x = s1.x - c.x;
        const double u1y = s1.y - c.y;
        const double dx = u1x - u0x;
        const double dy = u1y - u0y;
        const double dr = std::sqrt(dx * dx + dy * dy);
        const double d = u0x * u1y - u1x * u0y;
        const double delta = r * r * dr * dr - d * d;
        if (delta <= 0.0) return false;  // a tangent line counts as missing the circle
        const double q = std::sqrt(delta);
        const double sigma = sign_eps(dy);
        const double dr2 = dr * dr;
        a = t_my_point(c.x + (d * dy + sigma * dx * q) / dr2, c.y + (-d * dx + std::fabs(dy) * q) / dr2);
        b = t_my_point(c.x + (d * dy - sigma * dx * q) / dr2, c.y + (-d * dx - std::fabs(dy) * q) / dr2);
    }
    const double angle_a = point_angle_at_radius(a, c, r);
    const double angle_b = point_angle_at_radius(b, c, r);
    bool taken = false;
    // A point is kept only inside e's angle span and the box from t to s1.
    if (e.contains_angle(angle_a, eps) && point_in_segment_box(a, t, s1, eps)) {
        x.set_point(a);
        angle_e = angle_a;
        taken = true;
    }
    if (e.contains_angle(angle_b, eps) && point_in_segment_box(b, t, s1, eps)) {
        // Of two crossings ahead, the nearer one to t; at equal distance the first stays.
        if (!taken || point_distance(b, t) < point_distance(a, t)) {
            x.set_point(b);
            angle_e = angle_b;
        }
    }
    // angle_e stays -1 only when neither point was kept.
    return angle_e != -1;
}

bool arc_meets_arc(const t_my_edge& arc, double from, const t_my_edge& e, t_my_vertex& x, double& angle_a,
                   double& angle_e, double eps) {
    const t_my_point& c1 = arc.center;
    const t_my_point& c2 = e.center;
    const double r1 = std::fabs(arc.radius);
    const double r2 = std::fabs(e.radius);
    const double d = point_distance(c1, c2);
    // Circles touching within eps pass these tests and give h near zero, so both candidates fall
    // close together.
    if (compare_eps(d, 0.0, eps) <= 0) return false;                // same centre
    if (compare_eps(d, r1 + r2, eps) > 0) return false;             // apart
    if (compare_eps(d, std::fabs(r1 - r2), eps) < 0) return false;  // one inside the other
    // m is the distance from c1 towards c2 to the chord through both crossings, h half that chord;
    // r1 = r2 = 5, d = 8 give m 4 and h 3.
    const double m = (arc.radius * arc.radius - e.radius * e.radius + d * d) / (2.0 * d);
    const double h = sqrt_clamped(arc.radius * arc.radius - m * m);
    const double ux = c2.x - c1.x;
    const double uy = c2.y - c1.y;
    const t_my_point p(c1.x + ux * m / d, c1.y + uy * m / d);

    t_candidate cand[2];
    // The crossings lie h either side of p, across the line c1→c2; c1 (0,0) and c2 (8,0) give p
    // (4,0), then (4,-3) and (4,3).
    cand[0].p = t_my_point(p.x + h * uy / d, p.y - h * ux / d);
    cand[1].p = t_my_point(p.x - h * uy / d, p.y + h * ux / d);
    for (t_candidate& k : cand) {
        // Angles use the absolute radii r1 and r2.
        k.angle_on_arc = point_angle_at_radius(k.p, c1, r1);
        k.angle_on_other = point_angle_at_radius(k.p, c2, r2);
        // A crossing qualifies only inside both arcs' spans and on the part of arc from angle from
        // onward.
        k.qualifies = arc.contains_angle(k.angle_on_arc, eps) && e.contains_angle(k.angle_on_other, eps) &&
                      arc.contains_angle_from(from, k.angle_on_arc, eps);
    }
    return take_first_from(arc, from, cand[0], cand[1], true, x, angle_a, angle_e, eps);
}

bool arc_meets_straight(const t_my_point& q0, const t_my_point& q1, const t_my_edge& arc, double from,
                        t_my_vertex& x, double& angle_a, double& angle_e, double eps) {
    const t_my_point& c = arc.center;
    const double r = arc.radius;
    t_candidate cand[2];
    if (equal_eps(q0.y, q1.y, eps)) {
        if (!level_line_meets_circle(q0.y, c, r, cand[0].p, cand[1].p, eps)) return false;
    } else {
        // The line through q0 and q1 as x = (k + hx * y) / hy, put into the circle's equation.
        const double hx = q0.x - q1.x;
        const double hy = q0.y - q1.y;
        const double k = q1.x * q0.y - q0.x * q1.y;
        const double g = k - c.x * hy;
        const double l = hx * hx + hy * hy;
        const double o = hy * hy * c.y - hx * g;
        const double t = g * g + hy * hy * c.y * c.y - hy * hy * r * r;
        const double disc = o * o - l * t;
        // Here a line within eps of tangent counts as a miss.
        if (compare_eps(disc, 0.0, eps) <= 0) return false;
        const double w = sqrt_clamped(disc);
        const double y1 = (o - w) / l;
        const double y2 = (o + w) / l;
        cand[0].p = t_my_point((k + hx * y1) / hy, y1);
        cand[1].p = t_my_point((k + hx * y2) / hy, y2);
    }
    for (t_candidate& kd : cand) {
        // A candidate qualifies when it lies on arc from angle from onward and within the box of
        // q0 and q1.
        kd.angle_on_arc = point_angle_at_radius(kd.p, c, r);
        kd.qualifies =
            arc.contains_angle_from(from, kd.angle_on_arc, eps) && point_in_segment_box(kd.p, q0, q1, eps);
    }
    return take_first_from(arc, from, cand[0], cand[1], false, x, angle_a, angle_e, eps);
}

}  // namespace

bool intersect_segment_edge(const t_my_point& s0, const t_my_point& s1, const t_my_point& q0,
                            const t_my_point& q1, const t_my_point& t, const t_my_edge& e, t_my_vertex& x,
                            double& angle_e, double eps) {
    // For an arc e the segment is solved against e's circle and q0, q1 go unused; for a straight
    // e, the box from t to s1 and the box of q0, q1 bound the crossing.
    if (e.is_arc) return segment_meets_arc(s0, s1, t, e, x, angle_e, eps);
    return segment_meets_straight(s0, s1, q0, q1, t, x, eps);
}

bool intersect_arc_edge(const t_my_point& q0, const t_my_point& q1, const t_my_edge& a, double from,
                        const t_my_edge& e, t_my_vertex& x, double& angle_a, double& angle_e, double eps) {
    // angle_a starts at -1, so an early miss leaves it marked; angle_e is written only when e is
    // an arc.
    angle_a = -1;
    if (e.is_arc) return arc_meets_arc(a, from, e, x, angle_a, angle_e, eps);
    return arc_meets_straight(q0, q1, a, from, x, angle_a, angle_e, eps);
}
