/*
 * Prepares a part for the raster passes. The given outline or circle and its holes are moved into
 * the sheets' frame by the orientation transform, turned into each given rotation and moved so
 * their box starts at (0, 0). Rotations that repeat an earlier one are dropped. The kept rotations
 * are then grown by the cutter distance, and the holes are shifted into the grown frame. Both
 * prepare functions start with allocate_rotations and finish with keep_rotations and then
 * make_offset_holes, which loops over the cut-down rotation_count.
 */
#include <algorithm>

#include "engine_any_shape/orientation_transform.h"
#include "engine_any_shape/parameters_any.h"
#include "engine_any_shape/part_any.h"
#include "foundation/numeric.h"

namespace {

// A part in a mirrored frame turns the other way round.
double signed_angle(double a, uint8_t mirror_parts) {
    return mirror_parts ? -a : a;
}

// A polygon hole whose cached running direction says clockwise is reversed.
void make_hole_counter_clockwise(t_hole_any& h, double eps) {
    if (h.shape.polygon && h.shape.polygon->ccw == 0) h.shape.polygon->make_counter_clockwise(eps);
}

// The box of a normalised shape starts at exactly (0, 0), whatever rounding the move left.
void pin_box_to_origin(t_my_box& box) {
    box.min = t_my_point();
    box.max = t_my_point(box.width, box.height);
}

}  // namespace

void t_part_any::make_canonical_holes(const t_parameters_any& parameters) {
    canonical_holes.assign(holes.size(), t_hole_any());
    for (std::size_t j = 0; j < holes.size(); ++j) {
        t_hole_any& given = holes[j];
        // The given hole is refreshed in place before it is copied, so the canonical copy starts
        // from current arc radii and a current box.
        if (given.shape.polygon) given.shape.polygon->update_arc_radii(parameters.precision);
        given.shape.update_box();
        t_hole_any& canonical = canonical_holes[j];
        canonical.assign(given);
        apply_orientation_transform(canonical, parameters.starting_corner, parameters.starting_direction);
        canonical.shape.update_box();
    }
}

void t_part_any::allocate_rotations(int32_t given) {
    // Preparation needs an angle for every rotation; one never set counts as 0.
    if (static_cast<int32_t>(angles.size()) < given) angles.resize(static_cast<std::size_t>(given), 0.0);
    // Every table gets one slot per given rotation, and keep_rotations later cuts them down to the
    // kept number.
    rotation_outlines.assign(static_cast<std::size_t>(given), t_my_polygon());
    offset_outlines.assign(static_cast<std::size_t>(given), TOffsetPolygon());
    kept_angles.assign(static_cast<std::size_t>(given), 0.0);
    rotation_holes.assign(static_cast<std::size_t>(given), std::vector<t_hole_any>());
    offset_holes.assign(static_cast<std::size_t>(given), std::vector<t_hole_any>());
}

void t_part_any::keep_rotations(int32_t kept) {
    // Slots past kept hold only cleared or unused rotations, because the loops advance k only for
    // kept ones, so resizing loses nothing that was kept.
    rotation_count = kept;
    const std::size_t n = static_cast<std::size_t>(kept);
    kept_angles.resize(n);
    rotation_holes.resize(n);
    offset_holes.resize(n);
    if (kind != any_kind_circle) {
        rotation_outlines.resize(n);
        offset_outlines.resize(n);
    } else {
        // Circle parts have no polygon outline per rotation.
        rotation_outlines.clear();
        offset_outlines.clear();
    }
}

void t_part_any::make_offset_holes(double shift) {
    for (int32_t k = 0; k < rotation_count; ++k) {
        offset_holes[k] = rotation_holes[k];
        for (t_hole_any& h : offset_holes[k])
            h.shape.translate(shift, shift);
    }
}

bool t_part_any::rotation_is_duplicate(int32_t k, double tolerance) const {
    for (int32_t r = 0; r < k; ++r) {
        // Only earlier slots are compared, and these hold kept rotations. The outline must match
        // before the holes are compared position by position.
        if (!rotation_outlines[k].equals(rotation_outlines[r], tolerance)) continue;
        bool same_holes = true;
        for (int32_t j = 0; j < hole_count() && same_holes; ++j)
            same_holes = rotation_holes[k][j].equals(rotation_holes[r][j], tolerance);
        if (same_holes) return true;
    }
    return false;
}

bool t_part_any::circle_rotation_is_duplicate(int32_t k, double tolerance) const {
    for (int32_t r = 0; r < k; ++r) {
        bool same_holes = true;
        for (int32_t j = 0; j < hole_count() && same_holes; ++j)
            same_holes = rotation_holes[k][j].equals(rotation_holes[r][j], tolerance);
        if (same_holes) return true;
    }
    return false;
}

void t_part_any::prepare_polygon(const t_parameters_any& parameters, uint8_t mirror_parts) {
    if (!outline) return;
    const double eps = parameters.precision;
    // A part with no rotations set is still prepared in one rotation, at angle 0 once
    // allocate_rotations has filled it in.
    const int32_t given = std::max(rotation_count, 1);
    allocate_rotations(given);

    outline->update_box();
    canonical_outline.assign(*outline);
    apply_orientation_transform(canonical_outline, parameters.starting_corner, parameters.starting_direction);
    canonical_outline.update_box();
    // The reference point comes from the given outline, before the orientation transform, and
    // every rotation below turns about it.
    rotation_center =
        outline->reference_point(static_cast<int8_t>(parameters.rotation_center), rotation_center);
    make_canonical_holes(parameters);

    // Turn the canonical outline into every given rotation; a rotation that gives an earlier one's
    // shape again (a rectangle turned by 180) is dropped and its slot reused.
    int32_t k = 0;
    for (int32_t q = 0; q < given; ++q) {
        t_my_polygon& turned = rotation_outlines[k];
        turned.assign(canonical_outline);
        if (turned.ccw == 0 || mirror_parts) turned.make_counter_clockwise(eps);
        const double angle = signed_angle(angles[q], mirror_parts);
        turned.rotate(rotation_center, angle);
        turned.update_box();
        // The box minimum after turning is saved so the holes move by the same amount and keep
        // their place relative to the outline.
        const t_my_point low = turned.box.min;
        turned.translate(-low.x, -low.y);

        std::vector<t_hole_any>& turned_holes = rotation_holes[k];
        turned_holes = canonical_holes;
        for (t_hole_any& h : turned_holes) {
            make_hole_counter_clockwise(h, eps);
            h.rotate(rotation_center, angle);
            h.shape.update_box();
            h.shape.translate(-low.x, -low.y);
        }
        if (rotation_is_duplicate(k, eps)) {
            turned.clear();
            turned_holes.clear();
            continue;
        }
        // kept_angles holds the given angle rather than the signed one, so the growth step below
        // applies the sign to the difference again.
        kept_angles[k] = angles[q];
        ++k;
    }
    keep_rotations(k);

    // Grow rotation 0 only; turning its result gives the others, since growing commutes with turning.
    const double g = grow_distance(parameters);
    const double d = parameters.cutter_diameter;
    for (k = 0; k < rotation_count; ++k) {
        t_my_polygon& turned = rotation_outlines[k];
        TOffsetPolygon& grown = offset_outlines[k];
        // For example, with kept angles 0 and 90, rotation 1's grown outline is grown rotation 0
        // turned by 90, or by -90 when the frame is mirrored.
        if (k == 0) {
            grown.assign_polygon(turned);
            grown.offset(g, eps, parameters.angle_tolerance);
        } else {
            grown.assign(offset_outlines[0]);
            grown.rotate(rotation_center, signed_angle(kept_angles[k] - kept_angles[0], mirror_parts));
        }
        // The inflated points take the plain box before it is pinned, then widen by d on each
        // side. With cutter_type 1, g may exceed d.
        grown.inflated_min = turned.box.min;
        grown.inflated_max = turned.box.max;
        grown.update_box();
        grown.translate(-grown.box.min.x, -grown.box.min.y);
        grown.inflated_min = t_my_point(grown.inflated_min.x - d, grown.inflated_min.y - d);
        grown.inflated_max = t_my_point(grown.inflated_max.x + d, grown.inflated_max.y + d);
        pin_box_to_origin(turned.box);
        pin_box_to_origin(grown.box);
    }
    // In the grown frame the plain outline starts where the growth put it: g in from the box on
    // every side, or nowhere when the distance was too small to grow.
    make_offset_holes(compare_eps(g, 0.0, eps) > 0 ? g : 0.0);
}

void t_part_any::prepare_circle(const t_parameters_any& parameters, uint8_t mirror_parts) {
    if (!circle) return;
    const double eps = parameters.precision;
    const int32_t given = std::max(rotation_count, 1);
    allocate_rotations(given);

    circle->update_box();
    // The reference point is stored, but the holes below turn about the normalised circle's centre
    // instead.
    rotation_center =
        circle->reference_point(static_cast<int8_t>(parameters.rotation_center), rotation_center);
    canonical_circle.assign(*circle);
    apply_orientation_transform(canonical_circle, parameters.starting_corner, parameters.starting_direction);
    canonical_circle.update_box();
    normalised_circle.assign(canonical_circle);
    const t_my_point low = normalised_circle.box.min;
    normalised_circle.translate(-low.x, -low.y);
    make_canonical_holes(parameters);

    // A circle looks the same in every rotation; only its holes can make one rotation differ.
    int32_t k = 0;
    for (int32_t q = 0; q < given; ++q) {
        std::vector<t_hole_any>& turned_holes = rotation_holes[k];
        turned_holes = canonical_holes;
        for (t_hole_any& h : turned_holes) {
            make_hole_counter_clockwise(h, eps);
            // Holes move into the normalised frame before turning, so they turn about the same
            // centre as the circle, whose box does not change.
            h.shape.translate(-low.x, -low.y);
            h.rotate(normalised_circle.center, signed_angle(angles[q], mirror_parts));
            h.shape.update_box();
        }
        if (circle_rotation_is_duplicate(k, eps)) {
            turned_holes.clear();
            continue;
        }
        kept_angles[k] = angles[q];
        ++k;
    }
    keep_rotations(k);

    const double d = parameters.cutter_diameter;
    offset_circle.assign(normalised_circle);
    // The inflated bounds start as the normalised box, taken before the radius grows, and are
    // widened by d only after the holes are shifted.
    offset_circle.inflated_min_x = normalised_circle.box.min.x;
    offset_circle.inflated_max_x = normalised_circle.box.max.x;
    offset_circle.inflated_min_y = normalised_circle.box.min.y;
    offset_circle.inflated_max_y = normalised_circle.box.max.y;
    offset_circle.add_to_radius(grow_distance(parameters));
    offset_circle.update_box();
    offset_circle.translate(-offset_circle.box.min.x, -offset_circle.box.min.y);
    // The holes move by as much as the radius grew (never below 0).
    make_offset_holes(offset_circle.radius - normalised_circle.radius);
    offset_circle.inflated_min_x -= d;
    offset_circle.inflated_min_y -= d;
    offset_circle.inflated_max_x += d;
    offset_circle.inflated_max_y += d;
    pin_box_to_origin(normalised_circle.box);
    pin_box_to_origin(offset_circle.box);
}

void t_part_any::copy_prepared(const t_part_any& other) {
    // A new polygon is built from the other outline, so the two parts own separate objects.
    if (other.outline) {
        outline = std::make_unique<t_my_polygon>(*other.outline);
    } else {
        outline.reset();
    }
    canonical_outline.assign(other.canonical_outline);
    rotation_center = other.rotation_center;
    rotation_count = other.rotation_count;
    orientation_count = other.orientation_count;
    kept_angles = other.kept_angles;
    rotation_outlines = other.rotation_outlines;
    offset_outlines = other.offset_outlines;
    orientations = other.orientations;
    rotation_holes = other.rotation_holes;
    offset_holes = other.offset_holes;
    const std::size_t n = std::min(holes.size(), other.holes.size());
    // canonical_holes starts from this part's given holes, so each hole keeps its own tags, and
    // only the shapes are taken from the other part. Holes beyond the shorter list keep their own
    // shapes.
    canonical_holes.assign(holes.begin(), holes.end());
    for (std::size_t j = 0; j < n; ++j) {
        holes[j].shape.assign(other.holes[j].shape);
        if (j < other.canonical_holes.size()) canonical_holes[j].shape.assign(other.canonical_holes[j].shape);
    }
}
