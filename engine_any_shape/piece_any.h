#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/base_shape.h"
#include "foundation/geometry.h"
#include "foundation/my_circle.h"
#include "foundation/my_polygon.h"

class t_part_any;

// A placed piece: first only where a placement put a part (orientation and raster position),
// later, once a layout is decoded, its outline and holes in sheet coordinates. Copies are deep.
class t_piece_with_offset_any {
public:
    uint8_t kind = 255;  // the part's kind
    std::unique_ptr<t_my_polygon> outline;
    std::unique_ptr<t_my_circle> circle;
    std::vector<t_hole_any> holes;
    uint8_t mirrored = 0;
    int32_t rotation_index = 0;  // into the part's kept angles
    int32_t part_index = 0;
    int32_t part_id = 0;
    // The move the decoding applied to the shapes; it follows the piece's own turns and mirrors.
    t_my_point position;
    // The lower left corner of the searched raster, as lengths in the sheets' frame.
    t_my_point raster_position;

    t_piece_with_offset_any() = default;
    t_piece_with_offset_any(const t_piece_with_offset_any& other) { assign(other); }
    t_piece_with_offset_any& operator=(const t_piece_with_offset_any& other) {
        assign(other);
        return *this;
    }
    t_piece_with_offset_any(t_piece_with_offset_any&&) noexcept = default;
    t_piece_with_offset_any& operator=(t_piece_with_offset_any&&) noexcept = default;

    int32_t hole_count() const { return static_cast<int32_t>(holes.size()); }

    // Records a placement of part: raster x in raster units (divided by x_scale) and y as a length.
    void set_placement(const t_part_any& part, int32_t rotation, uint8_t is_mirrored, int32_t raster_x,
                       double y, double x_scale);
    void assign(const t_piece_with_offset_any& other);
    // Negate x (resp. y) of the shape, every hole and the position.
    void mirror_x();
    void mirror_y();
    // Turns the shape, every hole and the position about c by a degrees.
    void rotate(const t_my_point& c, double a);

private:
    // The same change to the outline or circle (by the piece's kind) and to every hole.
    template <class Change>
    void change_shapes(Change change);
};
