#pragma once

#include <cstdint>
#include <memory>

#include "foundation/fractional.h"

namespace pugi {
class xml_node;
}
class t_shape_with_list_of_holes;

// What the "row" forms and the identities of demanded parts and stock items share.

// Both absent, or both present and equal.
bool outlines_equal(const t_shape_with_list_of_holes* a, const t_shape_with_list_of_holes* b);
// A main polygon of four vertices without holes that is an axis-parallel rectangle within 1e-6;
// a circle never is.
bool outline_is_plain_rectangle(const t_shape_with_list_of_holes& outline);

// "length", "width" (fraction text) and "quantity" ("%d"; a count beyond 32 bits is written as
// the largest one, so it never reads back negative).
void write_sizes_and_quantity(pugi::xml_node row, const fractional_double& length,
                              const fractional_double& width, uint32_t quantity);
// The row's "shape" read as an outline; null when there is none or it has no main contour.
std::unique_ptr<t_shape_with_list_of_holes> read_row_outline(pugi::xml_node row);
// With an outline: its box's width and height, kind true shape. Otherwise, in older files,
// "width" and "height"; else "length" and "width". Absent sizes read 0.
void read_row_sizes(pugi::xml_node row, const t_shape_with_list_of_holes* outline, int8_t& kind,
                    fractional_double& length, fractional_double& width);
// "angle_1" and "angle_2", each 90 when absent; either present makes the row linear.
void read_row_angles(pugi::xml_node row, int8_t& kind, double& angle_1, double& angle_2);
// "use_it", or the older "useit" when it is absent: 1 for a value above 0, else 0; 1 when both
// are absent, and for an empty text when empty_is_used.
uint8_t read_row_use_it(pugi::xml_node row, bool empty_is_used);
