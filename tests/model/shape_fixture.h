#pragma once

#include <memory>

#include "foundation/base_shape.h"

// A circle contour with its box and area, as an outline, a hole or a sheet defect.
inline TBaseShape circle_shape(double x, double y, double r) {
    TBaseShape s;
    s.circle = std::make_unique<t_my_circle>();
    s.circle->center = t_my_point(x, y);
    s.circle->radius = r;
    s.circle->update_box();
    s.circle->update_area();
    return s;
}
