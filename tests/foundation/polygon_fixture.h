#pragma once

#include <cstdint>
#include <initializer_list>

#include "foundation/my_polygon.h"

// A polygon of straight edges through the points, tagged 1, 2, 3, ... (edges 101, 102, ...).
inline t_my_polygon polygon_of(std::initializer_list<t_my_point> points) {
    t_my_polygon p(static_cast<int32_t>(points.size()));
    int32_t i = 0;
    for (const t_my_point& q : points) {
        p.vertices[i] = t_my_vertex(q.x, q.y, i + 1);
        p.edges[i].index = 101 + i;
        ++i;
    }
    return p;
}
