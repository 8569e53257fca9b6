#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base_shape.h"
#include "foundation/my_circle.h"
#include "foundation/my_polygon.h"
#include "foundation/offset_polygon.h"

// A stock sheet of the any-shape optimiser: its outline (polygon or circle) and defects as given,
// the same turned into the sheets' common frame (transformed), and that moved so that its box
// starts at (0, 0) (final), which is what the sheet raster is built from.
struct t_stock_any {
    uint8_t kind = 255;  // any_kind_polygon or any_kind_circle; 255 until set
    t_my_polygon outline;
    t_my_polygon transformed_outline;
    TOffsetPolygon final_outline;
    t_my_circle circle;
    t_my_circle transformed_circle;
    TOffsetCircle final_circle;
    int32_t id = -1;
    std::vector<t_hole_any> defects;
    std::vector<t_hole_any> transformed_defects;
    std::vector<t_hole_any> final_defects;
    // The sheet's raster among the distinct sheet rasters; -1 until rastered.
    int32_t raster_index = -1;
    int32_t group_key = 0;  // kept for the caller only
    int32_t own_index = 0;
    double border = 0;    // a circle sheet's usable radius is smaller by it
    double net_area = 0;  // outline less defects, never below 0
    double outline_area = 0;

    int32_t defect_count() const { return static_cast<int32_t>(defects.size()); }
    // The same kind, outline and defects (each defect against the one at its index), within eps;
    // round sheets also the same border.
    bool equals(const t_stock_any& other, double eps) const;
};

// The sheets of a run, with the class of equal sheets at each position of the sheet order
// (consecutive equal sheets share a class).
struct t_stock_any_array {
    std::vector<t_stock_any> sheets;
    std::vector<int32_t> sheet_class;  // per position in the sheet order
    int32_t class_count = 0;

    int32_t count() const { return static_cast<int32_t>(sheets.size()); }
};
