#include "engine_any_shape/stock_any.h"

#include "engine_any_shape/part_any.h"
#include "foundation/numeric.h"

bool t_stock_any::equals(const t_stock_any& other, double eps) const {
    if (kind != other.kind || defect_count() != other.defect_count()) return false;
    if (kind == any_kind_circle) {
        // The border decides how much of a round sheet is used: the same circle with another
        // border is another sheet.
        if (!circle.equals(other.circle, eps) || !equal_eps(border, other.border, eps)) return false;
    } else if (!outline.equals(other.outline, eps)) {
        return false;
    }
    for (int32_t j = 0; j < defect_count(); ++j)
        if (!defects[j].equals(other.defects[j], eps)) return false;
    return true;
}
