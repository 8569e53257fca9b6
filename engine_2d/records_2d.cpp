/*
 * Implements the out-of-line members of the 2D records: resizing and turning part arrays, stock
 * comparison, trims taken from where a free rectangle lies, skyline merging and the parameter
 * defaults.
 */
#include "engine_2d/records_2d.h"

#include <utility>

#include "foundation/numeric.h"

void t_parts_array_2d_int::resize(int32_t n) {
    // clear swaps with an empty vector, so the old capacity is freed before the fresh records are
    // made.
    clear();
    if (n > 0) items.resize(static_cast<std::size_t>(n));
}

int32_t t_parts_array_2d_int::copy_transposed(t_parts_array_2d_int& target) const {
    // target only grows; records past count() keep their old contents.
    if (target.count() < count()) target.items.resize(items.size());
    for (int32_t i = 0; i < count(); ++i) {
        t_part_2d_int part = items[i];
        std::swap(part.length, part.width);
        // Grain runs along one side; turning the part turns it to the other (1 <-> 2).
        if (part.grain > 0 && part.grain != byte_not_given) part.grain = static_cast<uint8_t>(3 - part.grain);
        target.items[i] = part;
    }
    return count();
}

bool t_stock_2d_int::equals(const t_stock_2d_int& o) const {
    return length == o.length && width == o.width && trims.equals(o.trims) && priority == o.priority &&
           grain == o.grain && equal_eps(price, o.price, 1e-6);
}

void t_waste_2d_int::set_trims_by_position(const t_stock_2d_int& sheet) {
    // Example on a 2800x2070 sheet: a rectangle from x 0..1000, y 500..2070 takes the left and
    // bottom trims and 0 at top and right.
    trims.top = y1 == 0 ? sheet.trims.top : 0;
    trims.left = x1 == 0 ? sheet.trims.left : 0;
    trims.bottom = y2 == sheet.width ? sheet.trims.bottom : 0;
    trims.right = x2 == sheet.length ? sheet.trims.right : 0;
}

void normalize_skyline(t_skyline_segment* segments, int32_t& count, int32_t a, int32_t b) {
    for (int32_t i = 0; i < count; ++i) {
        t_skyline_segment& s = segments[i];
        if (s.height < 0 || s.length < 1) {
            s.length = 0;
            s.height = 0;
        } else if (s.height > b) {
            s.height = b;
        }
    }
    bool changed = true;
    while (changed) {
        changed = false;
        int32_t j = 0;
        // j stays put after a merge, so one segment can absorb several neighbours in a row.
        // Example with a = 6: (start 0, length 2, height 3), (2, 4, 3), (6, 0, 0) become (0, 6,
        // 3).
        while (j < count - 1) {
            t_skyline_segment& s = segments[j];
            const t_skyline_segment& next = segments[j + 1];
            if (next.height != s.height && next.length >= 1) {
                ++j;
                continue;
            }
            s.length += next.length;
            if (s.start + s.length > a) s.length = a - s.start;
            for (int32_t k = j + 1; k < count - 1; ++k)
                segments[k] = segments[k + 1];
            --count;
            changed = true;
        }
    }
}

void t_parameters_2d_int::set_defaults() {
    *this = t_parameters_2d_int{};
    // Member defaults first, then these overrides; level 1 replaces the member default of 100.
    minimal_break_width = -1;
    minimal_break_length = -1;
    optimization_level = 1;
    number_of_stages = 2;
}
