#pragma once

#include <cstdint>

#include "foundation/geometry.h"

// Edge i of a contour, from vertex i to vertex i + 1: a straight segment or a circular arc.
// Centre, start and end are kept for arcs only; a straight edge takes its end points from the
// contour's vertices. The bulge (tan(sweep / 4)) of an arc is never negative: only direction
// tells its turn. A straight edge with a bulge asks to become the arc it describes.
struct t_my_edge {
    uint8_t is_arc = 0;
    uint8_t direction = 0;  // arcs: 0 counter-clockwise, 1 clockwise
    int32_t index = 0;      // the caller's tag for the edge
    double radius = 0;
    double start_angle = 0;
    double end_angle = 0;
    double sweep_angle = 0;  // (0, 360]
    double bulge = 0;
    t_my_point center;
    t_my_point start;
    t_my_point end;

    // radius := distance from start to center.
    void update_radius();
    // Sweep from the start and end angles in the arc's direction (exact; equal angles give 360).
    void update_sweep();
    // Start and end angles from start, end, center and radius, then the sweep.
    void update_angles(double eps);
    void update_bulge();
    // A straight edge with a bulge becomes its arc (start and end must be set); an arc without a
    // bulge gets one; any other arc is left alone. A straight edge of length 0 stays straight.
    void arc_from_bulge();

    // Area between the arc and its chord.
    double segment_area() const;
    double arc_length() const;

    // Angle c on the way from a to b in the arc's direction.
    bool angle_between(double a, double b, double c, double eps) const;
    bool contains_angle(double c, double eps) const { return angle_between(start_angle, end_angle, c, eps); }
    // c between angle a and the arc's end.
    bool contains_angle_from(double a, double c, double eps) const {
        return angle_between(a, end_angle, c, eps);
    }
    bool contains_angle_range(double c, double b, double a, double eps) const {
        return angle_between(a, b, c, eps);
    }

    // Box of the edge from p1 to p2, widened by the extreme points of the circle that an arc passes
    // (taken from the stored start and sweep angles).
    void bounds(const t_my_point& p1, const t_my_point& p2, double& min_x, double& min_y, double& max_x,
                double& max_y) const;

    // x where an arc that is monotone in y meets the line at height y; false (x untouched) when y
    // lies outside the arc's height range.
    bool arc_x_at_y(double y, double eps, double& x) const;
    // x_at_y for an arc, or segment_x_at_y from p1 to p2 for a straight edge.
    bool x_at_y(const t_my_point& p1, const t_my_point& p2, double y, double eps, double& x) const;

    // The lowest point q of the arc from v to w and its direction on the arc: the lower end, or the
    // bottom of the circle when the arc passes it. level: q lies at the height of w, the end vertex,
    // which a walk over the contour meets as a vertex of its own. Defined with the offsetting.
    void min_y_point(const t_my_point& v, const t_my_point& w, double eps, t_my_point& q, double& angle,
                     bool& level) const;
};
