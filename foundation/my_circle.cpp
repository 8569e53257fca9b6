/*
 * A circle outline whose area and box are caches recomputed from centre and radius by update_area
 * and update_box. translate shifts the box along with the centre, while rotate and the mirrors
 * move only the centre. to_arcs splits the circle into four counter-clockwise quarter arcs.
 */
#include "foundation/my_circle.h"

#include "foundation/numeric.h"

void t_my_circle::update_box() {
    box.min = t_my_point(center.x - radius, center.y - radius);
    box.max = t_my_point(center.x + radius, center.y + radius);
    box.update_size();
}

void t_my_circle::update_area() {
    // Example: radius 2 gives 4 pi, about 12.566.
    area = radius * (radius * geometry_pi);
}

void t_my_circle::add_to_radius(double d) {
    radius = radius + d;
    if (radius < 0.0) radius = 0.0;
}

void t_my_circle::translate(double dx, double dy) {
    center.x += dx;
    center.y += dy;
    box.min.x += dx;
    box.min.y += dy;
    box.max.x += dx;
    box.max.y += dy;
}

void t_my_circle::rotate(const t_my_point& p, double a) {
    center.rotate(p, a);
}

void t_my_circle::mirror_x() {
    center.x = -center.x;
}

void t_my_circle::mirror_y() {
    center.y = -center.y;
}

t_my_point t_my_circle::reference_point(int32_t kind, const t_my_point& p) const {
    if (kind == 0) return p;
    // This equals the centre only while the box is current.
    return t_my_point((box.min.x + box.max.x) / 2.0, (box.min.y + box.max.y) / 2.0);
}

bool t_my_circle::equals(const t_my_circle& other, double eps) const {
    return equal_eps(radius, other.radius, eps) && equal_eps(center.x, other.center.x, eps) &&
           equal_eps(center.y, other.center.y, eps);
}

void t_my_circle::to_arcs(std::vector<t_my_point>& points, std::vector<t_my_edge>& edges,
                          int32_t& count) const {
    const double cx = center.x;
    const double cy = center.y;
    const double r = radius;
    // Example: radius 1 at the origin gives (0, -1), (1, 0), (0, 1), (-1, 0): bottom, right, top,
    // left.
    points = {t_my_point(cx, cy - r), t_my_point(cx + r, cy), t_my_point(cx, cy + r), t_my_point(cx - r, cy)};
    edges.assign(4, t_my_edge());
    for (int i = 0; i < 4; ++i) {
        t_my_edge& e = edges[i];
        e.is_arc = 1;
        e.direction = 0;
        e.radius = r;
        e.center = center;
        e.start = points[i];
        // The modulo sends the fourth arc back to the bottom point, closing the circle.
        e.end = points[(i + 1) % 4];
    }
    count = 4;
}
