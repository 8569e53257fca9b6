/*
 * Table-driven check of fits_free_rectangle on a 1000 x 500 sheet. Each case gives a part size, an
 * orientation, a free rectangle, the sheet trims, a kerf and minimal break sizes, and the expected
 * verdict. The cases probe turning, trims on and off the sheet edges, the leftover that must be
 * either at most a kerf or at least a break plus a kerf, and an overflowing break size.
 */
#include "engine_2d/fits_free_rectangle.h"

#include <gtest/gtest.h>

#include "engine_2d/records_2d.h"
#include "tests/engine_2d/layout_fixtures.h"

namespace {

// Orientation 1 swaps the part's length and width before the test; fits is the expected answer.
struct fit_case {
    const char* name;
    int32_t part_length, part_width, orientation;
    t_waste_2d_int rectangle;
    t_trim_2d_int trims;
    int32_t kerf, break_length, break_width;
    bool fits;
};

TEST(fits_free_rectangle, trims_breaks_and_the_last_kerf) {
    // Sheet 1000 x 500 throughout.
    const t_waste_2d_int inner = make_rect(100, 100, 200, 200);  // touches no edge
    // Inner is 100 x 100, so a length L leaves 100 - L. With kerf 4 and break 10, 86 leaves 14 =
    // 10 + 4 and fits, 95 leaves 5 and fails, and 97 leaves 3, at most a kerf, and fits. At the
    // top edge, 96 + 4 = 100 fits and 97 + 4 = 101 fails. At the right edge the rectangle is 500
    // long, so 480 + 20 fits and 481 does not. Adding a break of INT32_MAX would overflow int32,
    // and the expected false shows it does not wrap.
    const fit_case cases[] = {
        {"larger than the rectangle", 101, 10, 0, inner, {}, 4, 0, 0, false},
        {"turned, the sizes exchange", 10, 101, 1, inner, {}, 4, 0, 0, false},
        {"turned fits where straight does not", 150, 80, 1, make_rect(100, 100, 200, 300), {}, 4, 0, 0, true},
        {"exactly the sheet less the left trim",
         990,
         100,
         0,
         make_rect(0, 0, 1000, 500),
         {0, 10, 0, 0},
         4,
         0,
         0,
         true},
        {"one more than that", 991, 100, 0, make_rect(0, 0, 1000, 500), {0, 10, 0, 0}, 4, 0, 0, false},
        {"leaves the break plus a kerf", 86, 10, 0, inner, {}, 4, 10, 0, true},
        {"leaves less than the break but more than a kerf", 95, 10, 0, inner, {}, 4, 10, 0, false},
        {"leaves at most a kerf", 97, 10, 0, inner, {}, 4, 10, 0, true},
        {"the same along y with the break width", 10, 95, 0, inner, {}, 4, 0, 10, false},
        {"a top trim of 2 counts as a kerf of 4",
         10,
         97,
         0,
         make_rect(100, 0, 200, 100),
         {2, 0, 0, 0},
         4,
         0,
         0,
         false},
        {"...so 96 still fits", 10, 96, 0, make_rect(100, 0, 200, 100), {2, 0, 0, 0}, 4, 0, 0, true},
        {"a top trim away from the top edge counts nothing", 10, 100, 0, inner, {20, 0, 0, 0}, 0, 0, 0, true},
        {"right trim on the right edge",
         480,
         10,
         0,
         make_rect(500, 0, 1000, 100),
         {0, 0, 0, 20},
         4,
         0,
         0,
         true},
        {"right trim on the right edge, one more",
         481,
         10,
         0,
         make_rect(500, 0, 1000, 100),
         {0, 0, 0, 20},
         4,
         0,
         0,
         false},
        {"a huge break size does not wrap", 10, 10, 0, inner, {}, 4, 2147483647, 0, false},
    };
    for (const fit_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_part_2d_int part;
        part.length = c.part_length;
        part.width = c.part_width;
        // The trims belong to the sheet, not to the rectangle, so they count only where the
        // rectangle touches the matching sheet edge.
        const t_stock_2d_int sheet = make_stock(1000, 500, c.trims);
        t_parameters_2d_int parameters;
        parameters.cutter_thickness = c.kerf;
        parameters.minimal_break_length = c.break_length;
        parameters.minimal_break_width = c.break_width;
        // SCOPED_TRACE above tags any failure with the case name.
        EXPECT_EQ(fits_free_rectangle(part, c.orientation, c.rectangle, sheet, parameters), c.fits);
    }
}

}  // namespace
