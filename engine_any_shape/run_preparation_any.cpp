// The preparation of an any-shape run: measures and orders first, then the parts and sheets in the
// sheets' common frame, the usable holes, and the rasters of the distinct sheets and of every part
// orientation. A stop is looked at between the steps, and after each part, sheet and raster.

#include <algorithm>
#include <cmath>

#include "engine_any_shape/optimizer_global_any.h"
#include "engine_any_shape/orientation_transform.h"
#include "engine_any_shape/part_keys.h"
#include "engine_any_shape/part_selection.h"
#include "foundation/numeric.h"

namespace {

// Box and area are refreshed before the area is read. A polygon's area is taken absolute because
// its sign follows the winding, and a hole with neither shape counts zero.
double shape_area(t_hole_any& h) {
    if (h.shape.polygon) {
        h.shape.polygon->update_box();
        h.shape.polygon->update_area();
        return std::fabs(h.shape.polygon->area);
    }
    if (h.shape.circle) {
        h.shape.circle->update_box();
        h.shape.circle->update_area();
        return h.shape.circle->area;
    }
    return 0;
}

// Net area subtracts each defect's area from the outline's and can fall below zero; prepare_shapes
// clamps it afterwards.
void measure_sheet(t_stock_any& sheet) {
    if (sheet.kind == any_kind_circle) {
        sheet.circle.update_box();
        sheet.circle.update_area();
        sheet.outline_area = sheet.circle.area;
    } else {
        sheet.outline.update_box();
        sheet.outline.update_area();
        sheet.outline_area = sheet.outline.area;
    }
    sheet.net_area = sheet.outline_area;
    for (t_hole_any& defect : sheet.defects)
        sheet.net_area -= shape_area(defect);
}

// Used only for usable parts, which hold the shape of their kind; a circle reads its circle's box,
// any other kind its outline's.
double box_area(const t_part_any& part) {
    if (part.kind == any_kind_circle) return part.circle->box.width * part.circle->box.height;
    return part.outline->box.width * part.outline->box.height;
}

void refresh_arc_radii(std::vector<t_hole_any>& holes, double eps) {
    for (t_hole_any& h : holes)
        if (h.shape.polygon) h.shape.polygon->update_arc_radii(eps);
}

// The sheet's defects into the sheets' frame, and copies of them moved like the outline.
void transform_defects(t_stock_any& sheet, const t_parameters_any& parameters, const t_my_point& shift,
                       bool counter_clockwise) {
    // Arc radii are refreshed on the original defects before the copies are taken, so both copies
    // carry them.
    refresh_arc_radii(sheet.defects, parameters.precision);
    sheet.transformed_defects = sheet.defects;
    for (t_hole_any& d : sheet.transformed_defects) {
        apply_orientation_transform(d, parameters.starting_corner, parameters.starting_direction);
        d.shape.update_box();
    }
    // final_defects start from the transformed ones, are made counter clockwise only for polygon
    // sheets, and take the same shift that moved the outline to the origin.
    sheet.final_defects = sheet.transformed_defects;
    for (t_hole_any& d : sheet.final_defects) {
        if (counter_clockwise && d.shape.polygon)
            d.shape.polygon->make_counter_clockwise(parameters.precision);
        d.shape.update_box();
        d.shape.translate(shift.x, shift.y);
    }
}

}  // namespace

// A polygon needs at least three vertices and an outline area above zero by more than the
// precision; a circle needs a positive radius; any other kind is never usable.
bool part_is_usable_any(const t_part_any& part, double precision) {
    if (part.kind == any_kind_polygon)
        return part.outline != nullptr && part.outline->count() >= 3 &&
               compare_eps(part.outline_area, 0.0, precision) > 0;
    if (part.kind == any_kind_circle) return part.circle != nullptr && part.circle->radius > 0.0;
    return false;
}

bool sheet_is_usable_any(const t_stock_any& sheet) {
    if (sheet.kind == any_kind_polygon)
        return sheet.final_outline.count() >= 3 && sheet.final_outline.box.max.x > 0.0;
    if (sheet.kind == any_kind_circle) return sheet.final_circle.radius > 0.0;
    return false;
}

void transform_sheet_any(t_stock_any& sheet, const t_parameters_any& parameters) {
    const uint8_t c = parameters.starting_corner;
    const uint8_t d = parameters.starting_direction;
    if (sheet.kind == any_kind_circle) {
        sheet.transformed_circle.assign(sheet.circle);
        apply_orientation_transform(sheet.transformed_circle, c, d);
        sheet.transformed_circle.update_box();
        // The final circle is reset before the transformed circle is copied into its t_my_circle
        // base, so no earlier offset stays.
        sheet.final_circle = TOffsetCircle();
        static_cast<t_my_circle&>(sheet.final_circle).assign(sheet.transformed_circle);
        // The border is the part of a round sheet that may not be used.
        sheet.final_circle.add_to_radius(-sheet.border);
        sheet.final_circle.update_box();
        const t_my_point low = sheet.final_circle.box.min;
        // The box's lower left corner goes to the origin, so every final shape lies at
        // non-negative coordinates; the defects take the same shift.
        sheet.final_circle.translate(-low.x, -low.y);
        transform_defects(sheet, parameters, t_my_point(-low.x, -low.y), false);
        return;
    }
    // Any kind other than circle and polygon is left untouched.
    if (sheet.kind != any_kind_polygon) return;
    sheet.transformed_outline.assign(sheet.outline);
    apply_orientation_transform(sheet.transformed_outline, c, d);
    sheet.transformed_outline.update_box();
    sheet.final_outline.assign_polygon(sheet.transformed_outline);
    // Only the final outline is made counter clockwise; the transformed outline keeps its winding.
    sheet.final_outline.make_counter_clockwise(parameters.precision);
    sheet.final_outline.update_box();
    const t_my_point low = sheet.final_outline.box.min;
    sheet.final_outline.translate(-low.x, -low.y);
    transform_defects(sheet, parameters, t_my_point(-low.x, -low.y), true);
}

bool t_optimizer_global_any::prepare(const t_progress_any& progress) {
    // The measures always run first. Shapes are prepared only when there are both sheets and
    // parts, so an empty job still counts as prepared. A failure or a stop clears the optimiser
    // and marks it finished.
    if (prepare_measures(progress) && (sheets.count() == 0 || parts.count() == 0 || prepare_shapes(progress)))
        return true;
    clear();
    flags.finished.store(1);
    return false;
}

bool t_optimizer_global_any::prepare_measures(const t_progress_any& progress) {
    const double eps = parameters.precision;
    for (t_part_any& part : parts.parts) {
        if (part.outline) part.outline->update_edges(eps);
        for (t_hole_any& h : part.holes)
            if (h.shape.polygon) h.shape.polygon->update_edges(eps);
    }
    for (t_stock_any& sheet : sheets.sheets) {
        if (sheet.kind != any_kind_circle) sheet.outline.update_edges(eps);
        for (t_hole_any& d : sheet.defects)
            if (d.shape.polygon) d.shape.polygon->update_edges(eps);
    }
    for (t_part_any& part : parts.parts)
        part.update_measures();
    for (t_stock_any& sheet : sheets.sheets)
        measure_sheet(sheet);

    // The sheet order is the identity: sheets keep their input order.
    sheet_order.resize(static_cast<std::size_t>(sheets.count()));
    for (int32_t i = 0; i < sheets.count(); ++i)
        sheet_order[i] = i;

    // Largest box first; boxes of the same area keep the lower index first.
    std::vector<t_part_key> keys;
    for (int32_t i = 0; i < parts.count(); ++i)
        if (part_is_usable_any(parts.parts[i], eps)) keys.push_back({i, 0, box_area(parts.parts[i])});
    const int32_t usable = static_cast<int32_t>(keys.size());
    // With no usable part the sorted range is 0 .. -1.
    sort_part_keys(keys.data(), nullptr, nullptr, 0, usable - 1, eps);
    part_order.resize(keys.size());
    for (int32_t u = 0; u < usable; ++u)
        part_order[u] = keys[u].index;

    // The part order is set even for an empty job; the classes, counts and sheet classes below are
    // not.
    if (sheets.count() == 0 || parts.count() == 0) return true;

    // Equal neighbours in the order share a class, and so their rasters and orientations.
    const uint8_t setting = parameters.rotation_center;
    // Unusable parts are left out of the order and keep class -1.
    parts.part_class.assign(static_cast<std::size_t>(parts.count()), -1);
    int32_t part_class = 0;
    for (int32_t u = 0; u < usable; ++u) {
        const t_part_any& here = parts.parts[part_order[u]];
        // The class number rises wherever a part differs from its neighbour in the order, so equal
        // parts that are not neighbours get different classes; e.g. the order A, A, B, A gives 0,
        // 0, 1, 2.
        if (u > 0 && !here.equals(parts.parts[part_order[u - 1]], eps, setting)) ++part_class;
        parts.part_class[part_order[u]] = part_class;
    }
    parts.class_count = usable > 0 ? part_class + 1 : 0;
    // The preparation turns the rotation count into the kept count and the reference point into the
    // turning point; equality for sharing the prepared shapes is decided before either changes.
    equal_to_previous_.assign(static_cast<std::size_t>(parts.count()), 0);
    for (int32_t i = 1; i < parts.count(); ++i) {
        const t_part_any& part = parts.parts[i];
        // Compared in input order, not part order: only a usable polygon equal to the part just
        // before it in the input reuses that part's prepared shapes.
        equal_to_previous_[i] = part.kind == any_kind_polygon && part_is_usable_any(part, eps) &&
                                part.equals(parts.parts[i - 1], eps, setting);
    }

    sheet_count = sheets.count();
    part_count = parts.count();

    sheets.sheet_class.assign(static_cast<std::size_t>(sheet_count), 0);
    int32_t sheet_class = 0;
    for (int32_t b = 1; b < sheet_count; ++b) {
        // sheet_class is indexed by position in the sheet order, unlike part_class, which is
        // indexed by part.
        if (!sheets.sheets[sheet_order[b]].equals(sheets.sheets[sheet_order[b - 1]], eps)) ++sheet_class;
        sheets.sheet_class[b] = sheet_class;
    }
    sheets.class_count = sheet_class + 1;

    progress.tick();
    // False when a stop was asked for during the measures.
    return !stopped();
}

bool t_optimizer_global_any::prepare_shapes(const t_progress_any& progress) {
    const uint8_t c = parameters.starting_corner;
    const uint8_t d = parameters.starting_direction;
    mirror_parts = orientation_mirrors(c, d);
    quarter_turn = orientation_quarter_turn(c, d);

    for (int32_t i = 0; i < parts.count(); ++i) {
        t_part_any& part = parts.parts[i];
        if (part_is_usable_any(part, parameters.precision)) {
            if (part.kind == any_kind_circle) {
                part.prepare_circle(parameters, mirror_parts);
                part.init_circle_orientations();
            } else if (equal_to_previous_[i]) {
                part.copy_prepared(parts.parts[i - 1]);
            } else {
                part.prepare_polygon(parameters, mirror_parts);
                part.init_orientations();
            }
        }
        progress.tick();
        if (stopped()) return false;
    }
    progress.tick();
    if (stopped()) return false;

    for (t_stock_any& sheet : sheets.sheets) {
        sheet.raster_index = -1;
        transform_sheet_any(sheet, parameters);
        progress.tick();
        if (stopped()) return false;
    }
    progress.tick();
    if (stopped()) return false;

    // Hole marking follows both loops because it reads the prepared parts and the transformed
    // sheets. It changes net areas, which are clamped right after.
    mark_usable_holes(parts, sheets);
    for (t_part_any& part : parts.parts) {
        // Areas that went negative, e.g. a sheet whose defects were subtracted past its outline,
        // count as zero.
        part.net_area = std::max(part.net_area, 0.0);
        part.outline_area = std::max(part.outline_area, 0.0);
    }
    for (t_stock_any& sheet : sheets.sheets) {
        sheet.net_area = std::max(sheet.net_area, 0.0);
        sheet.outline_area = std::max(sheet.outline_area, 0.0);
    }

    // Raster x of everything within the widest sheet stays within 0 .. 10^8.
    double widest = 0;
    for (const t_stock_any& sheet : sheets.sheets) {
        if (!sheet_is_usable_any(sheet)) continue;
        const double right =
            sheet.kind == any_kind_circle ? sheet.final_circle.box.max.x : sheet.final_outline.box.max.x;
        widest = std::max(widest, right);
    }
    // E.g. a widest sheet reaching x 2500 gives x_scale 40000, so its right edge lies at raster x
    // 10^8; with no usable sheet the scale is 1.
    x_scale = widest > 0.0 ? 100000000.0 / widest : 1.0;

    if (!build_sheet_rasters(progress)) return false;

    orientation_raster_count = 0;
    // One block of orientation rasters per class: the first member of each class in the order adds
    // its rotation count, doubled when it mirrors; e.g. 4 rotations with mirroring take 8 rasters.
    for (int32_t u = 0; u < static_cast<int32_t>(part_order.size()); ++u) {
        const int32_t p = part_order[u];
        if (u > 0 && parts.part_class[p] == parts.part_class[part_order[u - 1]]) continue;
        const t_part_any& part = parts.parts[p];
        orientation_raster_count += part.rotation_count * (part.mirror ? 2 : 1);
    }
    offset_rasters.resize(orientation_raster_count);
    // Plain rasters exist only with cutter type 1. Otherwise the plain pass builds nothing and
    // only fills the orientation tables, which the offset pass fills again.
    plain_rasters.resize(parameters.cutter_type == 1 ? orientation_raster_count : 0);

    if (!raster_pass(plain_rasters, true, parameters.cutter_type == 1, progress)) return false;
    progress.tick();
    if (stopped()) return false;
    if (!raster_pass(offset_rasters, false, true, progress)) return false;
    for (int32_t k = 0; k < 3; ++k) {
        progress.tick();
        if (stopped()) return false;
    }
    return true;
}

bool t_optimizer_global_any::build_sheet_rasters(const t_progress_any& progress) {
    const double eps = parameters.precision;
    sheet_rasters.resize(sheets.class_count);
    for (int32_t b = 0; b < sheet_count; ++b) {
        t_stock_any& sheet = sheets.sheets[sheet_order[b]];
        // Sheets of one class are neighbours in the sheet order, so each takes the raster index of
        // the sheet before it, -1 included when that sheet had no raster.
        if (b > 0 && sheets.sheet_class[b] == sheets.sheet_class[b - 1]) {
            sheet.raster_index = sheets.sheets[sheet_order[b - 1]].raster_index;
            continue;
        }
        // A tick comes only when a new class starts after the first.
        if (b > 0) {
            progress.tick();
            if (stopped()) return false;
        }
        // A sheet with nothing to offer gets no raster: no evaluation places anything on it.
        if (!sheet_is_usable_any(sheet)) continue;
        // Rasters are kept per sheet class, with the class number as the slot.
        const int32_t slot = sheets.sheet_class[b];
        t_x_grid& raster = sheet_rasters.rasters[slot];
        if (sheet.kind == any_kind_circle)
            raster.build(nullptr, &sheet.final_circle, 1, sheet.final_defects.data(), sheet.defect_count(),
                         parameters.resolution, eps, 0, x_scale);
        else
            raster.build(&sheet.final_outline, nullptr, 0, sheet.final_defects.data(), sheet.defect_count(),
                         parameters.resolution, eps, 0, x_scale);
        sheet.raster_index = slot;
    }
    return true;
}

bool t_optimizer_global_any::raster_pass(TGridArray& rasters, bool plain, bool build,
                                         const t_progress_any& progress) {
    const double eps = parameters.precision;
    int32_t g = 0;
    for (int32_t u = 0; u < static_cast<int32_t>(part_order.size()); ++u) {
        t_part_any& part = parts.parts[part_order[u]];
        // Later members of a class copy the first member's orientation table and take no rasters.
        // So g advances only for the first member of each class, in the same order as the count in
        // prepare_shapes.
        if (u > 0 && parts.part_class[part_order[u]] == parts.part_class[part_order[u - 1]]) {
            const t_part_any& before = parts.parts[part_order[u - 1]];
            part.orientations = before.orientations;
            part.orientation_count = before.orientation_count;
            continue;
        }
        part.init_orientations();
        const bool circle = part.kind == any_kind_circle;
        for (int32_t j = 0; j < part.rotation_count; ++j) {
            progress.tick();
            if (stopped()) return false;
            if (build) {
                const std::vector<t_hole_any>& holes = plain ? part.rotation_holes[j] : part.offset_holes[j];
                const t_my_circle* round = plain ? &part.normalised_circle : &part.offset_circle;
                // A circle passes no outline and gives its circle instead; plain rasters use the
                // rotated shapes, offset rasters their offset copies.
                const t_my_polygon* outline = circle  ? nullptr
                                              : plain ? &part.rotation_outlines[j]
                                                      : &part.offset_outlines[j];
                t_x_grid& raster = rasters.rasters[g];
                raster.build(outline, circle ? round : nullptr, circle ? 1 : 0, holes.data(),
                             static_cast<int32_t>(holes.size()), parameters.resolution, eps, 1, x_scale);
                raster.update_max_x();
            }
            // Each entry holds the raster index, the rotation and the mirror flag.
            part.orientations[part.orientation_count++] = {g, j, 0};
            if (part.mirror) {
                // The mirrored raster takes slot g + 1, right after its unmirrored one, and is
                // flipped from it rather than built from shapes.
                if (build) {
                    t_x_grid& mirrored = rasters.rasters[g + 1];
                    // Across the axis along which the sheets are filled.
                    if (parameters.starting_direction == 1)
                        mirrored.mirror_y_of(rasters.rasters[g]);
                    else
                        mirrored.mirror_x_of(rasters.rasters[g]);
                    // The flip changes where the rows end, so the maximum x end is found again.
                    mirrored.update_max_x();
                }
                part.orientations[part.orientation_count++] = {g + 1, j, 1};
            }
            g += part.mirror ? 2 : 1;
        }
    }
    return true;
}
