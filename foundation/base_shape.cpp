/*
 * Each operation goes to whichever of the two owned outlines is present, polygon first, so a shape
 * holding both acts as its polygon and an empty shape does nothing. Copies go through assign,
 * which clears and then deep-copies only one outline of the other shape, so a copy of a shape
 * holding both keeps just the polygon. Equality and the box follow the same polygon-first choice.
 */
#include "foundation/base_shape.h"

void TBaseShape::clear() {
    polygon.reset();
    circle.reset();
}

void TBaseShape::assign(const TBaseShape& other) {
    // Without this check, clear would destroy other's outlines before they could be copied.
    if (this == &other) return;
    clear();
    if (other.polygon)
        polygon = std::make_unique<t_my_polygon>(*other.polygon);
    else if (other.circle)
        circle = std::make_unique<t_my_circle>(*other.circle);
}

bool TBaseShape::equals(const TBaseShape& other, double eps) const {
    // Once either side has a polygon both must, so a shape with a polygon and a circle never
    // equals a circle-only shape, even with equal circles.
    if (polygon || other.polygon) {
        if (!polygon || !other.polygon) return false;
        return polygon->equals(*other.polygon, eps);
    }
    if (circle && other.circle) return circle->equals(*other.circle, eps);
    return false;
}

void TBaseShape::translate(double dx, double dy) {
    if (polygon)
        polygon->translate(dx, dy);
    else if (circle)
        circle->translate(dx, dy);
}

void TBaseShape::rotate(const t_my_point& p, double a) {
    if (polygon)
        polygon->rotate(p, a);
    else if (circle)
        circle->rotate(p, a);
}

void TBaseShape::mirror_x() {
    if (polygon)
        polygon->mirror_x();
    else if (circle)
        circle->mirror_x();
}

void TBaseShape::mirror_y() {
    if (polygon)
        polygon->mirror_y();
    else if (circle)
        circle->mirror_y();
}

void TBaseShape::update_box() {
    if (polygon)
        polygon->update_box();
    else if (circle)
        circle->update_box();
}

void TBaseShape::update_area() {
    if (polygon)
        polygon->update_area();
    else if (circle)
        circle->update_area();
}

t_my_box* TBaseShape::box() {
    if (polygon) return &polygon->box;
    if (circle) return &circle->box;
    return nullptr;
}

const t_my_box* TBaseShape::box() const {
    if (polygon) return &polygon->box;
    if (circle) return &circle->box;
    return nullptr;
}

bool t_hole_any::equals(const t_hole_any& other, double eps) const {
    return flag == other.flag && shape.equals(other.shape, eps);
}
