#include "foundation/my_edge.h"

#include <cmath>
#include <initializer_list>

#include "foundation/numeric.h"

namespace {

// Below this a bulge counts as none, and a negative bulge as clockwise.
constexpr double bulge_eps = 1e-6;

}  // namespace

void t_my_edge::update_radius() {
    radius = point_distance(start, center);
}

void t_my_edge::update_sweep() {
    if (direction == 1) {
        if (start_angle > end_angle)
            sweep_angle = start_angle - end_angle;
        else
            sweep_angle = start_angle + (360.0 - end_angle);
    } else {
        if (start_angle < end_angle)
            sweep_angle = end_angle - start_angle;
        else
            sweep_angle = end_angle + 360.0 - start_angle;
    }
}

void t_my_edge::update_angles(double /*eps*/) {
    start_angle = point_angle_at_radius(start, center, radius);
    end_angle = point_angle_at_radius(end, center, radius);
    update_sweep();
}

void t_my_edge::update_bulge() {
    bulge = std::tan(deg_to_rad(sweep_angle) * 0.25);
}

void t_my_edge::arc_from_bulge() {
    if (is_arc) {
        if (equal_eps(bulge, 0.0, bulge_eps)) update_bulge();
        return;
    }
    const double chord = point_distance(start, end);
    // A bulge on an edge of length 0 (a repeated vertex in a file) describes no arc: the maths
    // below would give a radius of 0 and angles of NaN. The edge stays straight for the clean-up.
    if (!(chord > 0.0) || bulge == 0.0) return;
    const double theta = 4.0 * std::atan(bulge);
    radius = std::fabs(chord * 0.5 / std::sin(theta * 0.5));
    const double phi = deg_to_rad(point_angle_at_radius(end, start, chord));
    double e;
    if (compare_eps(bulge, 0.0, bulge_eps) > 0)
        e = phi + geometry_half_pi - theta * 0.5;
    else
        e = phi - geometry_half_pi - theta * 0.5;
    center = t_my_point(start.x + radius * std::cos(e), start.y + radius * std::sin(e));
    sweep_angle = rad_to_deg(4.0 * std::atan(std::fabs(bulge)));
    direction = compare_eps(bulge, 0.0, bulge_eps) < 0 ? 1 : 0;
    start_angle = point_angle(start, center);
    end_angle = point_angle(end, center);
    is_arc = 1;
}

double t_my_edge::segment_area() const {
    const double t = deg_to_rad(sweep_angle);
    return (t - std::sin(t)) * (radius * radius) * 0.5;
}

double t_my_edge::arc_length() const {
    return radius * geometry_pi * sweep_angle / 180.0;
}

bool t_my_edge::angle_between(double a, double b, double c, double eps) const {
    if (direction == 1) {
        if (compare_eps(b, a, eps) < 0) return compare_eps(b, c, eps) <= 0 && compare_eps(c, a, eps) <= 0;
        // The way passes 0 (or is a full turn).
        if (compare_eps(c, b, eps) >= 0 && compare_eps(c, 360.0, eps) <= 0) return true;
        return compare_eps(c, a, eps) <= 0;
    }
    if (compare_eps(b, a, eps) > 0) return compare_eps(a, c, eps) <= 0 && compare_eps(c, b, eps) <= 0;
    // The way passes 360 (or is a full turn).
    if (compare_eps(c, a, eps) >= 0 && compare_eps(c, 360.0, eps) <= 0) return true;
    return compare_eps(c, b, eps) <= 0;
}

void t_my_edge::bounds(const t_my_point& p1, const t_my_point& p2, double& min_x, double& min_y,
                       double& max_x, double& max_y) const {
    min_x = p1.x < p2.x ? p1.x : p2.x;
    max_x = p1.x > p2.x ? p1.x : p2.x;
    min_y = p1.y < p2.y ? p1.y : p2.y;
    max_y = p1.y > p2.y ? p1.y : p2.y;
    if (!is_arc) return;

    const double r = std::fabs(radius);
    // Widens the box by the circle's extreme point at direction k (a multiple of 90).
    auto widen = [&](int k) {
        switch (((k % 360) + 360) % 360) {
            case 0:
                if (center.x + r > max_x) max_x = center.x + r;
                break;
            case 90:
                if (center.y + r > max_y) max_y = center.y + r;
                break;
            case 180:
                if (center.x - r < min_x) min_x = center.x - r;
                break;
            default:
                if (center.y - r < min_y) min_y = center.y - r;
                break;
        }
    };
    const double s = start_angle;
    const double w = sweep_angle;
    if (direction == 1) {
        // Clockwise: the arc covers s - w to s.
        for (int k : {0, 90, 180, 270})
            if (s >= k && s - w <= k) widen(k);
        for (int k : {-90, -180, -270})
            if (s >= 0 && s - w <= k) widen(k);
    } else {
        // Counter-clockwise: the arc covers s to s + w.
        for (int k : {90, 180, 270, 360, 450, 540, 630})
            if (s <= k && s + w >= k) widen(k);
    }
}

bool t_my_edge::arc_x_at_y(double y, double eps, double& x) const {
    if (!between_eps(y, start.y, end.y, eps)) return false;
    const double dy = y - center.y;
    const double h = std::sqrt(std::fabs(radius * radius - dy * dy));
    const bool upward = start.y < end.y;
    // A counter-clockwise arc going up, or a clockwise one going down, is on the circle's right half.
    const bool right_half = (direction != 1) == upward;
    x = right_half ? center.x + h : center.x - h;
    return true;
}

bool t_my_edge::x_at_y(const t_my_point& p1, const t_my_point& p2, double y, double eps, double& x) const {
    if (is_arc) return arc_x_at_y(y, eps, x);
    return segment_x_at_y(p1.x, p1.y, p2.x, p2.y, y, eps, x);
}
