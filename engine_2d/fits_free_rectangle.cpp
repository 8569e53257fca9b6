#include "engine_2d/fits_free_rectangle.h"

#include <algorithm>

#include "engine_2d/records_2d.h"

namespace {

// Along one axis: the extent of the rectangle, the part's size, the trim given up at the near edge,
// the trim at the far edge and what must stay free behind the part. 64 bits, so that a break
// size near the top of the int range does not wrap.
bool fits_along(int64_t extent, int64_t size, int64_t near_trim, int64_t far_trim, int64_t reserve,
                int64_t kerf) {
    if (extent - reserve - near_trim >= size) return true;
    return extent - near_trim - far_trim >= size && size + kerf >= extent - near_trim;
}

}  // namespace

bool fits_free_rectangle(const t_part_2d_int& part, int32_t orientation, const t_waste_2d_int& rectangle,
                         const t_stock_2d_int& sheet, const t_parameters_2d_int& parameters) {
    const int64_t p = orientation == 0 ? part.length : part.width;
    const int64_t q = orientation == 0 ? part.width : part.length;
    if (rectangle.length < p || rectangle.width < q) return false;
    const int64_t kerf = parameters.cutter_thickness;
    const t_trim_2d_int& trims = sheet.trims;
    const int64_t top = rectangle.y1 == 0 && trims.top > 0 ? std::max<int64_t>(trims.top, kerf) : 0;
    const int64_t left = rectangle.x1 == 0 && trims.left > 0 ? std::max<int64_t>(trims.left, kerf) : 0;
    const int64_t bottom = rectangle.y2 == sheet.width ? trims.bottom : 0;
    const int64_t right = rectangle.x2 == sheet.length ? trims.right : 0;
    const int64_t reserve_x = std::max<int64_t>(right, int64_t{parameters.minimal_break_length} + kerf);
    const int64_t reserve_y = std::max<int64_t>(bottom, int64_t{parameters.minimal_break_width} + kerf);
    return fits_along(rectangle.length, p, left, right, reserve_x, kerf) &&
           fits_along(rectangle.width, q, top, bottom, reserve_y, kerf);
}
