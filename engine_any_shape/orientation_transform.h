#pragma once

#include <cstdint>

#include "foundation/geometry.h"

// The turn and mirror that bring a sheet's starting corner and direction to the lower left corner
// filling along x; parts are brought into the same frame so that they are searched as the sheets
// are. Corner 0..3 and direction 0..1; any other pair leaves the shape as it is. S is any shape with
// rotate(point, degrees), mirror_x() and mirror_y() (polygons, circles, shapes, holes); the turns
// are about the origin.
template <class S>
void apply_orientation_transform(S& shape, uint8_t corner, uint8_t direction) {
    const t_my_point origin;
    if (corner > 3 || direction > 1) return;
    switch (corner * 2 + direction) {
        case 1:
            shape.rotate(origin, 90.0);
            shape.mirror_x();
            break;
        case 2:
            shape.mirror_x();
            break;
        case 3:
            shape.rotate(origin, -90.0);
            break;
        case 4:
            shape.rotate(origin, 180.0);
            break;
        case 5:
            shape.rotate(origin, 90.0);
            shape.mirror_y();
            break;
        case 6:
            shape.mirror_y();
            break;
        case 7:
            shape.rotate(origin, 90.0);
            break;
        default:
            break;
    }
}

// Undoes apply_orientation_transform: brings a shape laid out in the sheets' common frame back to
// the sheet's own coordinates.
template <class S>
void apply_inverse_orientation_transform(S& shape, uint8_t corner, uint8_t direction) {
    const t_my_point origin;
    if (corner > 3 || direction > 1) return;
    switch (corner * 2 + direction) {
        case 1:
            shape.mirror_x();
            shape.rotate(origin, -90.0);
            break;
        case 2:
            shape.mirror_x();
            break;
        case 3:
            shape.rotate(origin, 90.0);
            break;
        case 4:
            shape.rotate(origin, -180.0);
            break;
        case 5:
            shape.mirror_y();
            shape.rotate(origin, -90.0);
            break;
        case 6:
            shape.mirror_y();
            break;
        case 7:
            shape.rotate(origin, -90.0);
            break;
        default:
            break;
    }
}

// 1 when the transform of the corner and direction is a reflection: parts then turn the other way
// round and come out clockwise unless they are reversed.
inline uint8_t orientation_mirrors(uint8_t corner, uint8_t direction) {
    if (corner > 3 || direction > 1) return 0;
    return (corner % 2) != direction ? 1 : 0;
}

// 1 when the transform turns by a quarter (direction 1): a mirrored part is then reflected across
// the other axis.
inline uint8_t orientation_quarter_turn(uint8_t corner, uint8_t direction) {
    if (corner > 3 || direction > 1) return 0;
    return direction;
}
