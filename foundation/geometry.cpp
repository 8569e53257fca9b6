/*
 * Stateless plane-geometry helpers working in degrees: angle conversion and mirroring, arc sweeps,
 * turning a point about a centre, distances, and the direction of a point seen from a centre. They
 * also cover tolerant range and segment tests and integer interval overlap. The t_my_box methods
 * move min and max, then call update_size so that width and height follow the corners.
 */
#include "foundation/geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/numeric.h"

double deg_to_rad(double x) {
    return x * geometry_pi * (1.0 / 180.0);
}

double rad_to_deg(double x) {
    return x * 180.0 * (1.0 / geometry_pi);
}

double mirror_angle_x(double a) {
    // Example: 30 becomes 150; past 180 the 540 keeps the result positive, so 200 becomes 340.
    return a <= 180.0 ? 180.0 - a : 540.0 - a;
}

double mirror_angle_y(double a) {
    return 360.0 - a;
}

double arc_sweep_between(double a, double b, uint8_t direction, double eps) {
    if (direction == 1) {
        // Example: clockwise from a = 30 to b = 350 gives 30 + 360 - 350 = 40. Angles equal within
        // eps fall to the wrap-around branch and give about 360.
        if (compare_eps(b, a, eps) < 0) return a - b;
        return a + 360.0 - b;
    }
    if (compare_eps(b, a, eps) > 0) return b - a;
    return b + 360.0 - a;
}

void t_my_point::rotate(const t_my_point& c, double a) {
    const double r = deg_to_rad(a);
    const double cs = std::cos(r);
    const double sn = std::sin(r);
    const double dx = x - c.x;
    const double dy = y - c.y;
    // dx and dy were taken before x is overwritten, so the new y still uses the old position.
    x = c.x + cs * dx - sn * dy;
    y = c.y + sn * dx + cs * dy;
}

double point_distance(const t_my_point& p, const t_my_point& q) {
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

double point_angle_at_radius(const t_my_point& p, const t_my_point& c, double r) {
    // A point on its own centre has no direction; 0 keeps the arcs built on it finite.
    if (r == 0.0) return 0.0;
    const double s = asin_clamped((p.y - c.y) / r);
    const double t = acos_clamped((p.x - c.x) / r);
    double angle;
    // The arcsine gives the sign of the height and the arccosine tells left from right, which
    // together pick the quadrant. Example: p = (0, -1) about the origin with r = 1 gives s = -pi/2
    // and t = pi/2, so the last branch yields 3pi/2, that is 270.
    if (s >= 0.0)
        angle = t > geometry_half_pi ? t : s;
    else
        angle = t > geometry_half_pi ? geometry_pi - s : s + 2.0 * geometry_pi;
    return angle * 180.0 * (1.0 / geometry_pi);
}

double point_angle(const t_my_point& p, const t_my_point& c) {
    return point_angle_at_radius(p, c, point_distance(p, c));
}

double signed_area2(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Example: (0, 0), (1, 0), (0, 1) gives 1, a counter-clockwise turn.
    return x1 * y2 + x2 * y3 + x3 * y1 - x3 * y2 - x1 * y3 - x2 * y1;
}

bool between_eps(double v, double a, double b, double eps) {
    return compare_eps(std::min(a, b), v, eps) <= 0 && compare_eps(v, std::max(a, b), eps) <= 0;
}

bool point_in_segment_box(const t_my_point& p, const t_my_point& a, const t_my_point& b, double eps) {
    // For a level segment p.y is never looked at: p = (5, 100) against (0, 0)-(10, 0) gives true.
    if (equal_eps(a.y, b.y, eps)) return between_eps(p.x, a.x, b.x, eps);
    if (equal_eps(a.x, b.x, eps)) return between_eps(p.y, a.y, b.y, eps);
    return between_eps(p.x, a.x, b.x, eps) && between_eps(p.y, a.y, b.y, eps);
}

bool segment_x_at_y(double x1, double y1, double x2, double y2, double y, double eps, double& x) {
    // A level segment has no single x at its height; its start stands in for it.
    if (y2 == y1)
        x = x1;
    else
        x = x1 + (y - y1) / (y2 - y1) * (x2 - x1);
    // x is written even when this returns false, on the segment's extended line; (0, 0)-(10, 10)
    // at y = 5 gives x = 5 and true.
    return between_eps(y, y1, y2, eps);
}

void t_my_box::set_zero() {
    width = 0;
    height = 0;
    min = t_my_point();
    max = t_my_point();
}

void t_my_box::include_rect(double x, double y, double w, double h) {
    // From a reset box, include_rect(1, 2, 3, 4) sets all four sides: min (1, 2), max (4, 6),
    // width 3, height 4.
    if (x < min.x) min.x = x;
    if (x + w > max.x) max.x = x + w;
    if (y < min.y) min.y = y;
    if (y + h > max.y) max.y = y + h;
    update_size();
}

void t_my_box::include_rect_size(double x, double y, const t_my_point& size) {
    include_rect(x, y, size.x, size.y);
}

void t_my_box::extend_by(double a, double b) {
    max.x = max.x + a < 0.0 ? a : max.x + a;
    if (a < min.x) min.x = 0;
    max.y = max.y + b < 0.0 ? b : max.y + b;
    if (b < min.y) min.y = 0;
    update_size();
}

bool t_my_box::area_less_than(const t_my_box& other) const {
    return other.width * other.height > width * height;
}

bool t_my_box::fits_in(const t_my_box& other, double tol) const {
    if (other.width < width || other.height < height) return false;
    const double t = 2.0 * tol;
    return other.min.x - t <= min.x && other.max.x + t >= max.x && other.min.y - t <= min.y &&
           other.max.y + t >= max.y;
}

bool int_in_range(int32_t a, int32_t lo, int32_t hi) {
    return lo <= a && a <= hi;
}

bool int_intervals_overlap(int32_t a, int32_t b, int32_t c, int32_t d) {
    // Intervals that only touch at an end do not overlap.
    if ((a < d && b == c) || (a == d && c < b)) return false;
    int n = 0;
    if (int_in_range(a, c, d)) ++n;
    if (int_in_range(b, c, d)) ++n;
    if (int_in_range(c, a, b)) ++n;
    if (int_in_range(d, a, b)) ++n;
    // Each end point lying inside the other interval counts once. [1, 5] with [2, 3] scores 2 from
    // c and d, and disjoint intervals score 0.
    return n >= 2;
}
