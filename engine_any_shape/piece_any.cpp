/*
 * Fills and transforms placed pieces. set_placement records only which part went where and in what
 * orientation. assign makes a deep copy by cloning the owned outline and circle. The mirror and
 * rotate methods each send one change through change_shapes to the shape of the piece's kind, to
 * every hole and to the position, so the shapes and the recorded move stay in step.
 */
#include "engine_any_shape/piece_any.h"

#include "engine_any_shape/part_any.h"

void t_piece_with_offset_any::set_placement(const t_part_any& part, int32_t rotation, uint8_t is_mirrored,
                                            int32_t raster_x, double y, double x_scale) {
    kind = part.kind;
    mirrored = is_mirrored;
    rotation_index = rotation;
    part_index = part.own_index;
    part_id = part.id;
    // raster_x is in scaled raster units, so dividing by x_scale turns it back into a length,
    // while y already arrives as one; e.g. raster_x 4000000 with x_scale 1000 gives x 4000.
    raster_position = t_my_point(raster_x / x_scale, y);
}

void t_piece_with_offset_any::assign(const t_piece_with_offset_any& other) {
    if (this == &other) return;
    outline = other.outline ? std::make_unique<t_my_polygon>(*other.outline) : nullptr;
    circle = other.circle ? std::make_unique<t_my_circle>(*other.circle) : nullptr;
    holes = other.holes;
    kind = other.kind;
    mirrored = other.mirrored;
    rotation_index = other.rotation_index;
    part_index = other.part_index;
    part_id = other.part_id;
    position = other.position;
    raster_position = other.raster_position;
}

template <class Change>
void t_piece_with_offset_any::change_shapes(Change change) {
    if (kind == any_kind_circle) {
        if (circle) change(*circle);
    } else if (outline) {
        change(*outline);
    }
    for (t_hole_any& h : holes)
        change(h);
}

void t_piece_with_offset_any::mirror_x() {
    change_shapes([](auto& shape) { shape.mirror_x(); });
    position.x = -position.x;
}

void t_piece_with_offset_any::mirror_y() {
    change_shapes([](auto& shape) { shape.mirror_y(); });
    position.y = -position.y;
}

void t_piece_with_offset_any::rotate(const t_my_point& c, double a) {
    change_shapes([&c, a](auto& shape) { shape.rotate(c, a); });
    position.rotate(c, a);
}
