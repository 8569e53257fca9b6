#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/my_edge.h"

// An arc about c from one direction to another; its end points and sweep follow from them.
inline t_my_edge make_arc(t_my_point c, double r, double start_angle, double end_angle, uint8_t direction) {
    t_my_edge e;
    e.is_arc = 1;
    e.direction = direction;
    e.center = c;
    e.radius = r;
    e.start_angle = start_angle;
    e.end_angle = end_angle;
    e.update_sweep();
    e.start =
        t_my_point(c.x + r * std::cos(deg_to_rad(start_angle)), c.y + r * std::sin(deg_to_rad(start_angle)));
    e.end = t_my_point(c.x + r * std::cos(deg_to_rad(end_angle)), c.y + r * std::sin(deg_to_rad(end_angle)));
    return e;
}
