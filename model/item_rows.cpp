/*
 * Reads and writes the parts of a "row" element that demanded parts and stock items share: the
 * optional outline, the sizes, the angles, the use flag and the quantity, and compares outlines.
 * The readers set kind only when the row shows one, so a plain row keeps the kind the caller
 * passed in.
 */
#include "model/item_rows.h"

#include <climits>

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/job_list.h"
#include "model/outline.h"
#include "model/parts.h"

bool outlines_equal(const t_shape_with_list_of_holes* a, const t_shape_with_list_of_holes* b) {
    if (!a || !b) return !a && !b;
    return a->equals(*b);
}

bool outline_is_plain_rectangle(const t_shape_with_list_of_holes& outline) {
    if (!outline.main_shape || outline.has_holes()) return false;
    // A main shape without a polygon gives null here and is not a plain rectangle.
    const t_my_polygon* polygon = outline.main_shape->polygon.get();
    return polygon && polygon->count() == 4 && polygon->is_rectangle(1e-6);
}

void write_sizes_and_quantity(pugi::xml_node row, const fractional_double& length,
                              const fractional_double& width, uint32_t quantity) {
    xml_append_fraction(row, "length", length);
    xml_append_fraction(row, "width", width);
    // Example: a quantity of 3000000000 is written as 2147483647.
    xml_append_int(row, "quantity", quantity > INT32_MAX ? INT32_MAX : static_cast<int32_t>(quantity));
}

std::unique_ptr<t_shape_with_list_of_holes> read_row_outline(pugi::xml_node row) {
    pugi::xml_node shape = row.child("shape");
    if (!shape) return nullptr;
    auto outline = std::make_unique<t_shape_with_list_of_holes>();
    // A hole that cannot be read is left out; the outline itself is kept when its contour is.
    outline->read_xml(shape);
    // A null result lets read_row_sizes fall back to the row's own sizes.
    if (!outline->has_main_contour()) return nullptr;
    return outline;
}

void read_row_sizes(pugi::xml_node row, const t_shape_with_list_of_holes* outline, int8_t& kind,
                    fractional_double& length, fractional_double& width) {
    const fractional_double zero;
    if (outline) {
        // The outline must have a main shape; read_row_outline returns only outlines with a main
        // contour. The box's width becomes the length and its height the width.
        const t_my_box* box = outline->main_shape->box();
        length.assign_double(box->width);
        width.assign_double(box->height);
        kind = item_kind_true_shape;
    } else if (pugi::xml_node height = row.child("height")) {
        // Older files named the two sides of a sheet width and height.
        width = xml_fraction_or(height, zero);
        length = xml_fraction_or(row.child("width"), zero);
    } else {
        length = xml_fraction_or(row.child("length"), zero);
        width = xml_fraction_or(row.child("width"), zero);
    }
}

void read_row_angles(pugi::xml_node row, int8_t& kind, double& angle_1, double& angle_2) {
    angle_1 = 90.0;
    angle_2 = 90.0;
    if (pugi::xml_node a = row.child("angle_1")) {
        angle_1 = double_from_c_text(a.child_value());
        // kind is overwritten, so an angle replaces any kind set before, such as true shape from
        // read_row_sizes.
        kind = item_kind_linear;
    }
    if (pugi::xml_node a = row.child("angle_2")) {
        angle_2 = double_from_c_text(a.child_value());
        kind = item_kind_linear;
    }
}

uint8_t read_row_use_it(pugi::xml_node row, bool empty_is_used) {
    pugi::xml_node use = xml_child_or_older(row, "use_it", "useit");
    if (!use) return 1;
    const char* text = use.child_value();
    // Only an empty text is treated so; through use_flag, "0" or "-1" gives 0 and "2" gives 1.
    if (empty_is_used && *text == '\0') return 1;
    return static_cast<uint8_t>(use_flag(int_from_c_text(text)));
}
