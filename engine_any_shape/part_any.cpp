/*
 * Implements the simpler members of a part: clearing it, building its angle table from a step or a
 * count, refreshing its areas and perimeter, comparing two parts, sizing its orientation table,
 * and working out how far its outline grows for the cutter. set_rotation_step and
 * set_rotation_count each leave rotation_count and angles consistent, and the preparation reads
 * both. update_measures sets budget_area to net_area, and mark_usable_holes may later raise it.
 */
#include "engine_any_shape/part_any.h"

#include <algorithm>
#include <cmath>

#include "engine_any_shape/parameters_any.h"
#include "foundation/numeric.h"

void t_part_any::reset() {
    // Assigning a fresh part would also clear rotation_center, so it is saved first and put back
    // afterwards.
    const t_my_point keep_center = rotation_center;
    *this = t_part_any();
    rotation_center = keep_center;
}

void t_part_any::set_rotation_step(double step, double precision) {
    rotation_step = step;
    // NaN fails every comparison, so it is tested explicitly. NaN, and any step not above 0, both
    // give the single angle 0.
    if (std::isnan(step) || compare_eps(step, 0.0, precision) <= 0) {
        rotation_count = 1;
        angles.assign(1, 0.0);
        return;
    }
    // The count is worked out as a real: a step above 360 gives less than one rotation, a tiny
    // one more than any int holds.
    const double quotient = std::trunc(360.0 / step);
    double used_step = step;
    int32_t count;
    // For example, step 0.5 gives quotient 720, which is above 360, so the part gets 360 rotations
    // at step 1. Step 90 gives angles 0, 90, 180, 270, 360. Step 500 gives quotient 0, raised to
    // one rotation, with angles 0 and 500.
    if (quotient > max_rotation_count) {
        count = max_rotation_count;
        used_step = 360.0 / max_rotation_count;
    } else {
        count = std::max(1, static_cast<int32_t>(quotient));
    }
    rotation_count = count;
    angles.resize(static_cast<std::size_t>(count) + 1);
    for (int32_t k = 0; k <= count; ++k)
        angles[k] = used_step * k;
}

void t_part_any::set_rotation_count(int32_t count) {
    rotation_step = 0;
    rotation_count = std::clamp(count, 1, max_rotation_count);
    angles.assign(static_cast<std::size_t>(rotation_count), 0.0);
}

void t_part_any::update_measures() {
    if (kind == any_kind_circle && circle) {
        circle->update_box();
        circle->update_area();
        outline_area = circle->area;
        perimeter = circle->radius * 6.283185307179586;
    } else if (outline) {
        outline->update_box();
        outline->update_area();
        outline->update_perimeter();
        outline_area = outline->area;
        perimeter = outline->perimeter;
    }
    // Hole areas are subtracted as absolute values, so a hole's running direction cannot flip the
    // sign.
    net_area = std::fabs(outline_area);
    for (t_hole_any& h : holes) {
        if (h.shape.polygon) {
            h.shape.polygon->update_box();
            h.shape.polygon->update_area();
            net_area -= std::fabs(h.shape.polygon->area);
        } else if (h.shape.circle) {
            h.shape.circle->update_area();
            h.shape.circle->update_box();
            net_area -= h.shape.circle->area;
        }
    }
    budget_area = net_area;
}

bool t_part_any::equals(const t_part_any& other, double tolerance, uint8_t rotation_center_setting) const {
    if (kind != other.kind || hole_count() != other.hole_count()) return false;
    if (kind == any_kind_circle) {
        if (!circle || !other.circle || !circle->equals(*other.circle, tolerance)) return false;
    } else {
        // Circle parts skip the rotation, mirror and reference point checks and compare only the
        // circle.
        if (!equal_eps(rotation_step, other.rotation_step, tolerance) || mirror != other.mirror ||
            rotation_count != other.rotation_count) {
            return false;
        }
        for (int32_t i = 0; i < rotation_count; ++i) {
            // A missing angle counts as 0, the same way the preparation treats an unset one.
            const double a = i < static_cast<int32_t>(angles.size()) ? angles[i] : 0.0;
            const double b = i < static_cast<int32_t>(other.angles.size()) ? other.angles[i] : 0.0;
            if (std::fabs(a - b) > tolerance) return false;
        }
        if (rotation_center_setting == 0 &&
            (!equal_eps(rotation_center.x, other.rotation_center.x, tolerance) ||
             !equal_eps(rotation_center.y, other.rotation_center.y, tolerance))) {
            return false;
        }
        if (!outline || !other.outline || !outline->equals(*other.outline, tolerance)) return false;
    }
    for (int32_t j = 0; j < hole_count(); ++j)
        if (!holes[j].equals(other.holes[j], tolerance)) return false;
    return true;
}

void t_part_any::init_orientations() {
    orientations.assign(static_cast<std::size_t>((mirror ? 2 : 1) * std::max(rotation_count, 0)),
                        t_orientation_entry());
    orientation_count = 0;
}

double grow_distance(const t_parameters_any& parameters) {
    const double d = parameters.cutter_diameter;
    if (parameters.cutter_type != 1 || !(parameters.resolution > 0.0)) return d;
    // Whole rows: the grown outline of a part and the plain one it is searched with then differ by
    // a whole number of rows.
    double k = std::trunc(d / parameters.resolution);
    // For example, diameter 2.5 and resolution 1 give k = 2; 2 is not 2.5, so k becomes 3 and the
    // outline grows by 3. Diameter 2 gives exactly 2.
    if (!equal_eps(k * parameters.resolution, d, parameters.precision)) k += 1.0;
    return k * parameters.resolution;
}
