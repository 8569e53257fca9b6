#pragma once

#include "foundation/geometry.h"
#include "foundation/my_circle.h"
#include "foundation/my_polygon.h"

// A grown outline with a box kept beside it: the any-shape preparation stores there the box of
// the outline before it was grown, widened by the cutter. The polygon part comes first, so the
// record passes wherever a polygon is read. It adds no virtual destructor: never delete one
// through a pointer to its polygon.
class TOffsetPolygon : public t_my_polygon {
public:
    t_my_point inflated_min;
    t_my_point inflated_max;

    TOffsetPolygon() = default;

    // Empties the polygon and sets both points to (0, 0).
    void clear();
    void assign(const TOffsetPolygon& other) {
        if (this != &other) *this = other;
    }
    // The polygon part from p; both points (0, 0).
    void assign_polygon(const t_my_polygon& p);
};

// A grown circle with a box kept beside it, as for TOffsetPolygon.
struct TOffsetCircle : t_my_circle {
    double inflated_min_x = 0;
    double inflated_max_x = 0;
    double inflated_min_y = 0;
    double inflated_max_y = 0;
};
