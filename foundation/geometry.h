#pragma once

#include <cstdint>

// Plane geometry shared by the outlines, the offsetting and the any-shape optimiser.
// Lengths are doubles in the caller's unit, y points up, angles are degrees measured from +x
// towards +y. Nothing here keeps state; every function may run on any thread.

constexpr double geometry_pi = 3.141592653589793;
constexpr double geometry_half_pi = 1.5707963267948966;

// Angles.
double deg_to_rad(double x);
double rad_to_deg(double x);
// The direction after negating x (180 - a, or 540 - a past 180).
double mirror_angle_x(double a);
// The direction after negating y: 360 - a (so 0 becomes 360).
double mirror_angle_y(double a);
// Angle travelled from a to b: clockwise for direction 1, counter-clockwise for any other value.
// Angles equal within eps give about a full turn.
double arc_sweep_between(double a, double b, uint8_t direction, double eps);

struct t_my_point {
    double x = 0;
    double y = 0;

    t_my_point() = default;
    t_my_point(double x_, double y_) : x(x_), y(y_) {}

    // x and y of a point or a vertex (a vertex's tag is not a point's to keep).
    void assign(const t_my_point& p) {
        x = p.x;
        y = p.y;
    }
    // Turns about c by a degrees, counter-clockwise for positive a.
    void rotate(const t_my_point& c, double a);
};

// A contour vertex: a point with the tag the caller gave it, carried through every transformation.
// Deriving from the point lets every point operation take vertices as well.
struct t_my_vertex : t_my_point {
    int32_t index = 0;

    t_my_vertex() = default;
    t_my_vertex(double x_, double y_, int32_t index_) : t_my_point(x_, y_), index(index_) {}

    // Position from p; the tag becomes 0 (a vertex made by an operation, not given by the caller).
    void set_point(const t_my_point& p) {
        x = p.x;
        y = p.y;
        index = 0;
    }
};

double point_distance(const t_my_point& p, const t_my_point& q);

// Direction of p seen from c, in [0, 360], using r as their distance. r = 0 gives 0.
double point_angle_at_radius(const t_my_point& p, const t_my_point& c, double r);
double point_angle(const t_my_point& p, const t_my_point& c);

// v within [min(a, b), max(a, b)], each end widened by eps.
bool between_eps(double v, double a, double b, double eps);

// Twice the signed area of the triangle; positive when the points turn counter-clockwise.
double signed_area2(double x1, double y1, double x2, double y2, double x3, double y3);

// p within the box of segment ab (tolerant); for a level segment only x is tested, for an
// upright one only y.
bool point_in_segment_box(const t_my_point& p, const t_my_point& a, const t_my_point& b, double eps);

// x where the segment meets the line at height y; true when y lies within the segment's height
// range. x is always written; a level segment gives x1.
bool segment_x_at_y(double x1, double y1, double x2, double y2, double y, double eps, double& x);

// Axis-parallel bounding box.
struct t_my_box {
    // The empty box stays a little inside the range of double so that sums with it stay finite.
    static constexpr double empty_extent = 1.79769e307;

    double width = 0;
    double height = 0;
    t_my_point min{empty_extent, empty_extent};
    t_my_point max{-empty_extent, -empty_extent};

    void reset() { *this = t_my_box(); }
    // Every field 0: the box of an outline that has no vertex.
    void set_zero();
    void include_rect(double x, double y, double w, double h);
    void include_rect_size(double x, double y, const t_my_point& size);
    void extend_by(double a, double b);
    bool area_less_than(const t_my_box& other) const;
    // Not wider or higher than other, and inside other widened by 2 * tol on every side.
    bool fits_in(const t_my_box& other, double tol) const;
    void update_size() {
        width = max.x - min.x;
        height = max.y - min.y;
    }
};

// Integer intervals of the 2D optimisers.
bool int_in_range(int32_t a, int32_t lo, int32_t hi);
// [a, b] and [c, d] share more than an end point.
bool int_intervals_overlap(int32_t a, int32_t b, int32_t c, int32_t d);
