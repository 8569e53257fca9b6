#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"
#include "model/edge_records.h"
#include "model/job_list.h"
#include "model/outline.h"

namespace pugi {
class xml_node;
}

// Which engine a part or stock item is meant for. Files do not store it: a row's content decides
// it on reading, and the main window makes every row linear before a run.
enum t_item_kind : int8_t {
    item_kind_not_set = -1,
    item_kind_true_shape = 0,
    item_kind_linear = 1,
    item_kind_rectangular = 2,
};

// One demanded part. The same record serves all three engines, so it carries fields that only the
// sheet and any-shape paths read (outline, grain, rotation, mirroring).
class t_part_fractional_or_true_shape {
public:
    int8_t kind = item_kind_not_set;
    // A true-shape part: the size of its outline's bounding box.
    fractional_double length;
    // For a linear part the profile height, which a mitre cut needs.
    fractional_double width;
    uint32_t quantity = 1;
    // Grain direction on a sheet; -1 none.
    int8_t grain = -1;
    // Whether the piece may be turned on a sheet (1 yes, 0 no).
    int8_t allow_rotation = -1;
    my_w_string label;
    // The part's index in its list, set by the list operations.
    int32_t id = -1;
    my_w_string material;
    // 1: optimised; 0: kept in the list but left out.
    int8_t use_it = 1;
    my_w_string customer;
    t_edge_bands_4_edges_type edge_band;
    // End angles of the two cuts in degrees; 90 is a square cut.
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    t_grinding_4_edges grinding;
    // Contour of a true-shape part; null for the others.
    std::unique_ptr<t_shape_with_list_of_holes> outline;
    // Rotation step in degrees for nesting, and an explicit list of allowed angles.
    double rotation_step = 0;
    std::vector<double> rotation_table;
    int8_t allow_mirror = 0;
    uint32_t color = 0xFFFFFF;

    t_part_fractional_or_true_shape() = default;
    // Copies go through assign.
    t_part_fractional_or_true_shape(const t_part_fractional_or_true_shape& other) { assign(other); }
    t_part_fractional_or_true_shape& operator=(const t_part_fractional_or_true_shape& other) {
        assign(other);
        return *this;
    }
    t_part_fractional_or_true_shape(t_part_fractional_or_true_shape&&) noexcept = default;
    t_part_fractional_or_true_shape& operator=(t_part_fractional_or_true_shape&&) noexcept = default;

    // Every field back to the value given above.
    void set_defaults() { *this = t_part_fractional_or_true_shape(); }
    // Deep copy. A true-shape part's allow_rotation follows from its rotation step (1 for 90 or
    // 270), whatever the source held.
    void assign(const t_part_fractional_or_true_shape& other);
    // The identity under which parts merge: sizes, texts, edge band names, allowances, angles,
    // rotation, mirroring, colour, outline and rotation table. Kind, quantity, id and the band
    // thicknesses are not compared.
    bool equals(const t_part_fractional_or_true_shape& other) const;

    bool has_outline_shape() const { return outline && outline->has_main_contour(); }
    bool is_linear() const;
    bool is_rectangular() const;
    // As is_rectangular, without the rotation-step condition for a part without outline.
    bool is_rectangle_shape() const;
    bool is_true_shape() const { return !is_linear() && !is_rectangular(); }
    bool is_for_any_shape() const { return is_true_shape() || is_rectangular(); }

    // Whether convert_kind may change the kind to k: an unset kind always; rectangular to linear;
    // linear to rectangular with two square ends; true shape to rectangular without an outline,
    // with a rotation step of exactly 0 or 90 and no mirroring.
    bool may_take_kind(int8_t k) const;

    // False when an end is not square but the part has no height to cut the mitre from.
    bool angles_fit_height() const;
    // False when the overhangs of two mitres leaning the same way do not fit in the length.
    bool mitre_fits_length() const;

    // The row's children: "length", "width", "quantity", "label", "material" and "customer" when
    // not empty, "color", "id", "use_it", "angle_1", "angle_2". Outline, grain, rotation, edge
    // bands, grinding and mirroring are not stored in a row.
    void write_xml(pugi::xml_node row) const;
    // Fills a freshly made part from a row, older layouts included; a value that is no number
    // reads as the C conversions give it. Gives true.
    bool read_xml(pugi::xml_node row);
};

// The demanded parts of a job, in order.
class t_parts_fractional_or_true_shape_array : public t_job_list<t_part_fractional_or_true_shape> {
public:
    // Index of the first used part that fails angles_fit_height / mitre_fits_length; -1 none.
    int32_t find_angle_without_height() const;
    int32_t find_invalid_mitre() const;

    // A parts list file: "data" / "parts". saved := whether it was written; a failed save keeps
    // the old file whole.
    t_file_result save_file(const std::string& path);
    // A failure, with the list and saved unchanged, when the file cannot be parsed or lacks
    // "data" / "parts". Otherwise saved := 1 and the rows are read (which leaves saved 0 when the
    // list held parts before).
    t_file_result load_file(const std::string& path);
};
