#pragma once

// Checks of a finished layout: every piece inside its sheet, off its defects and clear of the
// other pieces, each by the gap the cutter leaves. Pieces are axis-parallel rectangles or circles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine_any_shape/part_any.h"
#include "engine_any_shape/solution_any.h"
#include "engine_any_shape/stock_any.h"

struct t_placed_shape {
    bool is_circle = false;
    t_my_box box;  // a rectangle's box
    t_my_point centre;
    double radius = 0;
};

inline t_placed_shape placed_shape(const t_piece_with_offset_any& piece) {
    t_placed_shape s;
    if (piece.circle) {
        s.is_circle = true;
        s.centre = piece.circle->center;
        s.radius = piece.circle->radius;
        return s;
    }
    t_my_polygon outline = *piece.outline;
    outline.update_box();
    s.box = outline.box;
    return s;
}

inline t_placed_shape box_shape(const t_my_box& box) {
    t_placed_shape s;
    s.box = box;
    return s;
}

// Distance between two boxes (0 when they overlap).
inline double box_gap(const t_my_box& a, const t_my_box& b) {
    const double dx = std::max({0.0, b.min.x - a.max.x, a.min.x - b.max.x});
    const double dy = std::max({0.0, b.min.y - a.max.y, a.min.y - b.max.y});
    return std::hypot(dx, dy);
}

inline double point_box_distance(const t_my_point& p, const t_my_box& b) {
    const double dx = std::max({0.0, b.min.x - p.x, p.x - b.max.x});
    const double dy = std::max({0.0, b.min.y - p.y, p.y - b.max.y});
    return std::hypot(dx, dy);
}

// Clearance between two placed shapes (negative when they overlap).
inline double clearance(const t_placed_shape& a, const t_placed_shape& b) {
    if (a.is_circle && b.is_circle)
        return std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) - a.radius - b.radius;
    if (a.is_circle) return point_box_distance(a.centre, b.box) - a.radius;
    if (b.is_circle) return point_box_distance(b.centre, a.box) - b.radius;
    const bool overlap = a.box.min.x < b.box.max.x && b.box.min.x < a.box.max.x &&
                         a.box.min.y < b.box.max.y && b.box.min.y < a.box.max.y;
    return overlap ? -1.0 : box_gap(a.box, b.box);
}

// Every piece of layout on a rectangular sheet: inside it by `edge`, at least `edge` off each defect
// (boxes), and at least `between` off every other piece.
inline void expect_sound_layout(const t_solution_single_sheet_any& layout, const t_stock_any& sheet,
                                double edge, double between) {
    t_my_polygon outline = sheet.outline;
    outline.update_box();
    const t_my_box& s = outline.box;
    constexpr double slack = 1e-6;
    std::vector<t_placed_shape> shapes;
    for (const t_piece_with_offset_any& piece : layout.pieces)
        shapes.push_back(placed_shape(piece));
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const t_placed_shape& p = shapes[i];
        const t_my_box b = p.is_circle ? t_my_box{2 * p.radius,
                                                  2 * p.radius,
                                                  {p.centre.x - p.radius, p.centre.y - p.radius},
                                                  {p.centre.x + p.radius, p.centre.y + p.radius}}
                                       : p.box;
        EXPECT_GE(b.min.x - s.min.x, edge - slack) << i;
        EXPECT_GE(b.min.y - s.min.y, edge - slack) << i;
        EXPECT_GE(s.max.x - b.max.x, edge - slack) << i;
        EXPECT_GE(s.max.y - b.max.y, edge - slack) << i;
        for (const t_hole_any& defect : sheet.defects) {
            TBaseShape d(defect.shape);
            d.update_box();
            EXPECT_GE(clearance(p, box_shape(*d.box())), edge - slack) << i;
        }
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_GE(clearance(p, shapes[j]), between - slack) << i << " " << j;
    }
}
