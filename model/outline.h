#pragma once

#include <memory>
#include <vector>

#include "foundation/base_shape.h"
#include "foundation/fractional.h"

namespace pugi {
class xml_node;
}

// A point of the 2D result records, in the job's units.
struct t_point_fractional {
    fractional_double x;
    fractional_double y;
};

// The outline of a true-shape part or sheet: one main contour and its holes, in order.
// A missing hole list and an empty one are told apart: equals keeps them apart, as older
// files did.
class t_shape_with_list_of_holes {
public:
    // Null: no main shape.
    std::unique_ptr<TBaseShape> main_shape;
    // Null: no hole list.
    std::unique_ptr<std::vector<TBaseShape>> holes;

    // An empty main shape (neither polygon nor circle) and an empty hole list.
    t_shape_with_list_of_holes();
    // Deep copies; a missing main shape or hole list stays missing.
    t_shape_with_list_of_holes(const t_shape_with_list_of_holes& other);
    t_shape_with_list_of_holes& operator=(const t_shape_with_list_of_holes& other);

    // Drops the main shape and the hole list (both become missing).
    void clear();
    bool has_holes() const { return holes && !holes->empty(); }
    // A main shape that holds a polygon or a circle.
    bool has_main_contour() const { return main_shape && (main_shape->polygon || main_shape->circle); }

    // Main shapes and holes pairwise equal within 1e-6, holes in the same order; an outline
    // without a hole list equals only another without one.
    bool equals(const t_shape_with_list_of_holes& other) const;

    // Reads "main_shape" and "holes" / "hole" (each with a "polygon" or "circle" child). False
    // when the main shape or a hole cannot be read: reading stops there and what was read so far
    // stays (the unreadable hole is left out).
    bool read_xml(pugi::xml_node element);
};
