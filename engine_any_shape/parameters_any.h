#pragma once

#include <cstdint>

namespace pugi {
class xml_node;
}

// Parameters of the any-shape nesting optimiser. The optimiser keeps one copy; the job model keeps
// another in its technical parameters and stores it as the children of a "true_shape" element.
// A plain value: copied as it is, owns nothing.
struct t_parameters_any {
    // Depth of the genetic search.
    int32_t optimization_level;
    // Tolerance of every comparison of lengths, areas and angles.
    double precision;
    // Handed with the precision to the polygon offsetting; has no setter and is not stored.
    double angle_tolerance;
    // Width of the cut: every part outline is grown by it.
    double cutter_diameter;
    // Point a part turns about: 0 its reference point, 1 its box centre, 2 its centroid.
    uint8_t rotation_center;
    // Height of one raster row, in the length unit.
    double resolution;
    // Corner of the sheet where filling starts (0..3) and the direction from it (0..1).
    uint8_t starting_corner;
    uint8_t starting_direction;
    // 1: the plain outline is rastered beside the grown one.
    uint8_t cutter_type;
    int32_t random_seed;
    // Parts may be placed in the holes of other parts.
    int32_t allow_part_in_part;
    // Worker threads of the evaluation; at least 1.
    int32_t num_threads;

    t_parameters_any() { reset(); }

    void reset();

    // Appends the fields as children of element (which the caller names "true_shape").
    void write_xml(pugi::xml_node element) const;
    // Reads the children of element back. An absent child gives its fixed value, which is not
    // always the default of reset (num_threads: 2, not 4). The reader leaves range checks to the
    // optimiser's setters. Always true.
    bool read_xml(pugi::xml_node element);
};
