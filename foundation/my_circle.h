#pragma once

#include <cstdint>
#include <vector>

#include "foundation/geometry.h"
#include "foundation/my_edge.h"

namespace pugi {
class xml_node;
}

// A circle outline. Area and box are caches: each operation that moves the centre or changes the
// radius says whether it refreshes them.
struct t_my_circle {
    double radius = 0;
    double area = 0;  // valid after update_area
    t_my_point center;
    t_my_box box = zero_box();  // valid after update_box

    void assign(const t_my_circle& other) {
        if (this != &other) *this = other;
    }

    void update_box();
    void update_area();
    // Grows the radius by d, never below 0; box and area are left as they were.
    void add_to_radius(double d);
    // Moves the centre and the box.
    void translate(double dx, double dy);
    // Turns the centre about p by a degrees; the box is left as it was.
    void rotate(const t_my_point& p, double a);
    // Negate the centre's x (resp. y); the box is left as it was.
    void mirror_x();
    void mirror_y();
    // The point the circle turns about: kind 0 gives p, any other the centre of the box.
    t_my_point reference_point(int32_t kind, const t_my_point& p) const;
    bool equals(const t_my_circle& other, double eps) const;
    // The circle as four counter-clockwise quarter arcs, starting at the bottom. Only centre,
    // radius, direction and end points are set on the arcs. count := 4.
    void to_arcs(std::vector<t_my_point>& points, std::vector<t_my_edge>& edges, int32_t& count) const;

    // "center_x", "center_y", "radius" as children of node.
    void write_xml(pugi::xml_node node) const;
    // Reads those three back and refreshes the box (not the area). A missing or malformed value
    // gives false and leaves the circle as it was.
    bool read_xml(pugi::xml_node node);

private:
    static t_my_box zero_box() {
        t_my_box b;
        b.set_zero();
        return b;
    }
};
