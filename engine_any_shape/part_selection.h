#pragma once

#include <cstdint>
#include <vector>

struct t_parts_any_array;
struct t_stock_any_array;
class t_solution_global_any;

// The parts offered to one sheet.
struct t_part_selection_any {
    std::vector<int32_t> list;    // part indexes, in part order
    uint8_t all_circles = 1;      // no offered class is a polygon
    uint8_t single_rotation = 1;  // no offered polygon class has more than one rotation

    int32_t count() const { return static_cast<int32_t>(list.size()); }
};

// The still unplaced parts offered to the sheet at `position` of the sheet order: walking the part
// order class by class, as many parts of each class as their budget areas fit the sheet's net area
// (within tolerance). Classes are not summed together: each may fill the sheet on its own, and the
// search decides among them.
t_part_selection_any select_parts_for_sheet(const t_solution_global_any& solution,
                                            const t_parts_any_array& parts, const t_stock_any_array& sheets,
                                            const std::vector<int32_t>& part_order,
                                            const std::vector<int32_t>& sheet_order, int32_t position,
                                            double tolerance);

// Once per run, after the parts are prepared: a hole that may hold parts stays open in the part
// rasters only when some part of the run, in some kept rotation, or some sheet defect fits its box;
// its area then counts towards the part's budget area. Any other hole is material.
void mark_usable_holes(t_parts_any_array& parts, const t_stock_any_array& sheets);
