/*
 * Chooses which unplaced parts go onto a sheet and marks which part holes can be used.
 * select_parts_for_sheet walks the part order class by class and takes each unplaced part whose
 * budget area still fits into the sheet's net area. mark_usable_holes checks, for each flagged
 * hole, whether some part or some sheet defect fits its box. A usable hole raises its part's
 * budget area, which the selection's area check then reads.
 */
#include "engine_any_shape/part_selection.h"

#include <cmath>

#include "engine_any_shape/parts_array_any.h"
#include "engine_any_shape/solution_any.h"
#include "engine_any_shape/stock_any.h"
#include "foundation/numeric.h"

t_part_selection_any select_parts_for_sheet(const t_solution_global_any& solution,
                                            const t_parts_any_array& parts, const t_stock_any_array& sheets,
                                            const std::vector<int32_t>& part_order,
                                            const std::vector<int32_t>& sheet_order, int32_t position,
                                            double tolerance) {
    t_part_selection_any out;
    // A position outside the sheet order gives the selection exactly as constructed, with no
    // parts.
    if (position < 0 || position >= static_cast<int32_t>(sheet_order.size())) return out;
    const t_stock_any& sheet = sheets.sheets[sheet_order[position]];
    const int32_t n = static_cast<int32_t>(part_order.size());
    // A part counts as unplaced while its sheet number equals the sheet count, one past the last
    // sheet.
    auto unplaced = [&solution, &sheets](int32_t p) { return solution.sheet_of_part[p] == sheets.count(); };
    int32_t u = 0;
    while (u < n) {
        const int32_t first = part_order[u];
        if (!unplaced(first)) {
            ++u;
            continue;
        }
        const t_part_any& part = parts.parts[first];
        // Only the first unplaced part of each class is checked when clearing the flags.
        if (part.kind == any_kind_polygon) {
            out.all_circles = 0;
            if (part.rotation_count > 1) out.single_rotation = 0;
        }
        const int32_t part_class = parts.part_class[first];
        double sum = 0;
        // Takes the run of consecutive parts of this class and skips, without stopping, any part
        // that would overflow the sheet. For example, net area 10 and budgets 6, 5, 3 take 6 and
        // 3.
        for (; u < n && parts.part_class[part_order[u]] == part_class; ++u) {
            const int32_t p = part_order[u];
            const double budget = parts.parts[p].budget_area;
            if (unplaced(p) && compare_eps(sum + budget, sheet.net_area, tolerance) <= 0) {
                out.list.push_back(p);
                sum += budget;
            }
        }
    }
    return out;
}

namespace {

// Some part of the run, in some kept rotation, fits a box of w by h.
bool some_part_fits(const t_parts_any_array& parts, double w, double h) {
    for (const t_part_any& part : parts.parts) {
        if (part.kind == any_kind_circle) {
            // A circle fits when its plain diameter fits both sides, while polygon parts are
            // compared by their grown boxes.
            if (part.circle && 2.0 * part.circle->radius <= w && 2.0 * part.circle->radius <= h) return true;
            continue;
        }
        for (int32_t k = 0; k < part.rotation_count && k < static_cast<int32_t>(part.offset_outlines.size());
             ++k) {
            const t_my_box& box = part.offset_outlines[k].box;
            if (w >= box.width && h >= box.height) return true;
        }
    }
    return false;
}

// A part may lie so that a defect of some sheet falls into a hole of w by h.
bool some_defect_fits(const t_stock_any_array& sheets, double w, double h) {
    for (const t_stock_any& sheet : sheets.sheets) {
        for (const t_hole_any& defect : sheet.defects) {
            // The sheets are the run's to keep as given; the box is worked out on a copy.
            TBaseShape shape(defect.shape);
            shape.update_box();
            const t_my_box* box = shape.box();
            if (box != nullptr && box->width <= w && box->height <= h) return true;
        }
    }
    return false;
}

double hole_area(t_hole_any& h) {
    h.shape.update_area();
    if (h.shape.polygon) return std::fabs(h.shape.polygon->area);
    if (h.shape.circle) return h.shape.circle->area;
    return 0;
}

}  // namespace

void mark_usable_holes(t_parts_any_array& parts, const t_stock_any_array& sheets) {
    for (t_part_any& part : parts.parts) {
        for (int32_t j = 0; j < part.hole_count(); ++j) {
            t_hole_any& hole = part.holes[j];
            uint8_t usable = 0;
            // A hole without its flag is never usable and adds nothing to the budget.
            if (hole.flag != 0) {
                hole.shape.update_box();
                const t_my_box* box = hole.shape.box();
                if (box != nullptr) {
                    usable = some_part_fits(parts, box->width, box->height) ||
                                     some_defect_fits(sheets, box->width, box->height)
                                 ? 1
                                 : 0;
                }
            }
            hole.usable = usable;
            // The result is copied to the rotated and grown copies of the hole at the same index
            // j.
            for (std::vector<t_hole_any>& copies : part.rotation_holes)
                if (j < static_cast<int32_t>(copies.size())) copies[j].usable = usable;
            for (std::vector<t_hole_any>& copies : part.offset_holes)
                if (j < static_cast<int32_t>(copies.size())) copies[j].usable = usable;
            if (usable) part.budget_area += hole_area(hole);
        }
    }
}
