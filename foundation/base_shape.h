#pragma once

#include <cstdint>
#include <memory>

#include "foundation/geometry.h"
#include "foundation/my_circle.h"
#include "foundation/my_polygon.h"

namespace pugi {
class xml_node;
}

// The outline of a part, a sheet, a hole or a sheet defect: a polygon or a circle. A shape read
// from a file may hold both; every operation then uses the polygon. Neither means no shape.
// Copies are deep.
class TBaseShape {
public:
    std::unique_ptr<t_my_polygon> polygon;
    std::unique_ptr<t_my_circle> circle;

    TBaseShape() = default;
    TBaseShape(const TBaseShape& other) { assign(other); }
    TBaseShape& operator=(const TBaseShape& other) {
        assign(other);
        return *this;
    }
    TBaseShape(TBaseShape&&) noexcept = default;
    TBaseShape& operator=(TBaseShape&&) noexcept = default;

    void clear();
    // A deep copy of other's polygon, or else of its circle.
    void assign(const TBaseShape& other);
    // Two polygons or two circles equal within eps; a polygon never equals a circle, and a shape
    // with neither equals nothing.
    bool equals(const TBaseShape& other, double eps) const;

    // The polygon's operation, else the circle's; nothing for an empty shape.
    void translate(double dx, double dy);
    void rotate(const t_my_point& p, double a);
    void mirror_x();
    void mirror_y();
    void update_box();
    void update_area();
    // The polygon's box, else the circle's; null for an empty shape.
    t_my_box* box();
    const t_my_box* box() const;

    // A "polygon" child for the polygon, then a "circle" child for the circle.
    void write_xml(pugi::xml_node node) const;
    // Reads the "circle" and "polygon" children that node has; a node with neither gives an
    // empty shape. A malformed or incomplete child gives false and leaves the shape as it was.
    bool read_xml(pugi::xml_node node);
};

// A hole of a part or a defect of a sheet. Written to files only through its shape.
struct t_hole_any {
    uint8_t flag = 0;    // a part's hole: parts may be nested inside; 0 for a sheet's defect
    uint8_t usable = 0;  // some part fits inside (set by the any-shape preparation)
    int32_t id = -1;     // the caller's tag; -1 none
    double value = 0;    // stored with a sheet defect for the caller
    TBaseShape shape;

    void assign(const t_hole_any& other) {
        if (this != &other) *this = other;
    }
    // Same flag and equal shapes; id, usable and value are not compared.
    bool equals(const t_hole_any& other, double eps) const;
    void rotate(const t_my_point& p, double a) { shape.rotate(p, a); }
    void mirror_x() { shape.mirror_x(); }
    void mirror_y() { shape.mirror_y(); }
    void update_area() { shape.update_area(); }
};
