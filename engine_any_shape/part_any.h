#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/base_shape.h"
#include "foundation/geometry.h"
#include "foundation/my_circle.h"
#include "foundation/my_polygon.h"
#include "foundation/offset_polygon.h"

struct t_parameters_any;

constexpr uint8_t any_kind_polygon = 0;
constexpr uint8_t any_kind_circle = 1;
constexpr uint8_t any_kind_none = 255;

// The most rotations a part gets. Every rotation carries its own outlines and, later, rasters for
// each orientation; a one-degree step is the finest that stays within reason for a job of many
// parts. A finer step is widened to one degree so that the rotations still cover the full turn.
constexpr int32_t max_rotation_count = 360;

// One orientation of a part: a kept rotation, mirrored or not, and the raster that holds it.
struct t_orientation_entry {
    int32_t raster_index = -1;
    int32_t rotation_index = -1;
    uint8_t mirrored = 0;
};

// A demanded part of any outline, and everything its preparation derives from it: the outline in
// the sheets' frame (canonical), one normalised outline per distinct rotation (box from (0, 0)),
// and per rotation the outline grown by the cutter, also normalised. Holes follow the outline
// through every step.
class t_part_any {
public:
    uint8_t kind = any_kind_none;
    std::unique_ptr<t_my_polygon> outline;  // polygon parts
    std::unique_ptr<t_my_circle> circle;    // circle parts
    std::vector<t_hole_any> holes;          // as given

    std::vector<t_hole_any> canonical_holes;
    std::vector<std::vector<t_hole_any>> rotation_holes;  // per kept rotation
    std::vector<std::vector<t_hole_any>> offset_holes;    // per kept rotation, in the grown frame
    t_my_polygon canonical_outline;
    std::vector<t_my_polygon> rotation_outlines;
    // Grown outlines; their inflated points hold the rotation's plain box widened by the cutter
    // diameter, in the frame of the grown outline.
    std::vector<TOffsetPolygon> offset_outlines;
    t_my_circle canonical_circle;
    t_my_circle normalised_circle;
    TOffsetCircle offset_circle;

    // (mirror + 1) entries per rotation, filled by the raster passes; a mirrored entry directly
    // follows the entry of its rotation.
    std::vector<t_orientation_entry> orientations;
    uint8_t mirror = 0;
    int32_t id = -1;
    // The given rotations until the preparation; the kept ones after it.
    int32_t rotation_count = 0;
    int32_t orientation_count = 0;
    int32_t own_index = -1;
    std::vector<double> kept_angles;
    // As given: rotation_count angles, or one more when they come from a step (the last one is the
    // full turn and not a rotation of its own).
    std::vector<double> angles;
    double net_area = 0;
    double budget_area = 0;
    double outline_area = 0;
    double rotation_step = 0;  // 0 when the angles are given one by one
    double perimeter = 0;
    // The reference point as given; the preparation puts there the point the part turns about.
    t_my_point rotation_center;

    int32_t hole_count() const { return static_cast<int32_t>(holes.size()); }

    // Frees every shape, hole array, table and angle and returns to the new state; the rotation
    // centre stays.
    void reset();

    // Rotations every step degrees from 0: 360 / step of them, at least one and at most
    // max_rotation_count (then a step of 360 / max_rotation_count), with an angle table ending at
    // the full turn. A step not above 0 within precision gives the one rotation 0.
    void set_rotation_step(double step, double precision);
    // count rotations (1 .. max_rotation_count) with every angle 0 until it is set; polygon and
    // circle parts alike, so the preparation always finds an angle for each rotation.
    void set_rotation_count(int32_t count);

    // Outline area, perimeter, net area (outline less holes) and budget area (the net area until
    // usable holes add to it). Refreshes the boxes and areas of the outline and the holes.
    void update_measures();
    // Same kind, holes and outline within tolerance; polygon parts also the same rotations and
    // mirror, and the same reference point unless rotation_center is non-zero.
    bool equals(const t_part_any& other, double tolerance, uint8_t rotation_center_setting) const;

    // The canonical outline, its distinct rotations and their grown outlines. mirror_parts: the
    // orientation transform is a reflection (orientation_mirrors), so angles turn the other way.
    void prepare_polygon(const t_parameters_any& parameters, uint8_t mirror_parts);
    // The canonical and normalised circle, the rotations its holes make distinct, and the grown
    // circle.
    void prepare_circle(const t_parameters_any& parameters, uint8_t mirror_parts);
    // Takes the prepared data of an equal polygon part instead of preparing again; the hole tags
    // stay this part's own.
    void copy_prepared(const t_part_any& other);
    // An empty orientation table with room for every orientation.
    void init_orientations();
    void init_circle_orientations() { init_orientations(); }

    // The orientation of the kept rotation whose outline is lowest (the first of equals within
    // tolerance), narrowest, or of the smallest box (strictly smaller; circles: rotation 0). The
    // first orientation entry of that rotation, searched from entry 0 (from entry 1 for the
    // narrowest, so that with mirroring a narrowest rotation 0 gives its mirrored entry); the
    // rotation number itself when the table has no such entry.
    int32_t least_height_orientation(double tolerance) const;
    int32_t least_width_orientation(double tolerance) const;
    int32_t least_area_orientation() const;
    // The first orientation after o whose angle is o's plus a (within tolerance), or -1. The search
    // stops at the first angle beyond the target and never wraps past the last orientation.
    int32_t turned_orientation(int32_t o, double a, double tolerance) const;
    // The kept angle of orientation entry i; 0 for an entry without a rotation.
    double orientation_angle(int32_t i) const;

    // Rotation k gives an earlier kept rotation's outline and holes again.
    bool rotation_is_duplicate(int32_t k, double tolerance) const;
    // A circle part: rotation k gives an earlier kept rotation's holes again (always, for k >= 1,
    // without holes).
    bool circle_rotation_is_duplicate(int32_t k, double tolerance) const;

private:
    void make_canonical_holes(const t_parameters_any& parameters);
    // Per kept rotation: the rotation holes moved into the grown frame by shift.
    void make_offset_holes(double shift);
    void allocate_rotations(int32_t given);
    void keep_rotations(int32_t kept);
};

// How far a part's outline grows: the cutter diameter, or with cutter_type 1 the diameter rounded
// up to whole raster rows.
double grow_distance(const t_parameters_any& parameters);
