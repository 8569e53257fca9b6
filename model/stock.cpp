/*
 * Handles one stock item of a cutting job, which may be a bar, a rectangular sheet or a true shape
 * with an outline. The code copies and compares items, decides whether an item is linear or
 * rectangular and which kind changes it may take, and writes and reads it as an XML row. The array
 * part saves and loads the "stock" section of a file and counts rectangular items. read_xml resets
 * the item before reading, so a row fills a clean item.
 */
#include "model/stock.h"

#include <pugixml.hpp>

#include "foundation/numeric.h"
#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/item_rows.h"
#include "foundation/xml_file.h"

// Resets every field to its default but keeps the date.
void t_stock_fractional_or_true_shape::set_defaults() {
    const t_my_date_time made = date;
    *this = t_stock_fractional_or_true_shape();
    date = made;
}

// The grain of a true shape is always set to -1. The outline is deep-copied, so the copy and the
// source never share a shape; an absent outline stays absent.
void t_stock_fractional_or_true_shape::assign(const t_stock_fractional_or_true_shape& o) {
    if (this == &o) return;
    kind = o.kind;
    length = o.length;
    width = o.width;
    quantity = o.quantity;
    grain = o.kind == item_kind_true_shape ? int8_t(-1) : o.grain;
    label = o.label;
    id = o.id;
    material = o.material;
    price = o.price;
    trim = o.trim;
    priority = o.priority;
    use_it = o.use_it;
    outline = o.outline ? std::make_unique<t_shape_with_list_of_holes>(*o.outline) : nullptr;
    angle_1 = o.angle_1;
    angle_2 = o.angle_2;
    date = o.date;
}

// Fractions must match exactly, while price and angles may differ by up to 1e-6. Quantity, id and
// date are not compared.
bool t_stock_fractional_or_true_shape::equals(const t_stock_fractional_or_true_shape& o) const {
    constexpr double eps = 1e-6;
    return length.equals(o.length) && width.equals(o.width) && grain == o.grain && use_it == o.use_it &&
           material.equals(o.material) && label.equals(o.label) && equal_eps(price, o.price, eps) &&
           trim.equals(o.trim) && priority == o.priority && kind == o.kind &&
           equal_eps(angle_1, o.angle_1, eps) && equal_eps(angle_2, o.angle_2, eps) &&
           outlines_equal(outline.get(), o.outline.get());
}

// An item without an outline and with a zero side is linear whatever its kind. For example, length
// 6000 and width 0 counts as linear even if the kind is rectangular.
bool t_stock_fractional_or_true_shape::is_linear() const {
    return kind == item_kind_linear || (!has_outline_shape() && (length.is_zero() || width.is_zero()));
}

// A linear kind is never rectangular. An outline counts as rectangular only if it is a plain
// rectangle; otherwise both sides must be above 0.
bool t_stock_fractional_or_true_shape::is_rectangular() const {
    if (kind == item_kind_linear) return false;
    if (has_outline_shape()) return outline_is_plain_rectangle(*outline);
    return length.greater_double(0.0) && width.greater_double(0.0);
}

// An unset kind may take any kind, and rectangular and linear may turn into each other. A true
// shape may become rectangular only when it has no outline; any other kind may not change.
bool t_stock_fractional_or_true_shape::may_take_kind(int8_t k) const {
    switch (kind) {
        case item_kind_not_set:
            return true;
        case item_kind_rectangular:
            return k == item_kind_linear;
        case item_kind_linear:
            return k == item_kind_rectangular;
        case item_kind_true_shape:
            return k == item_kind_rectangular && !outline;
        default:
            return false;
    }
}

// Writes the sizes, quantity, price, priority, id, use_it and both angles, and skips an empty
// label or material. Grain, trim and outline are not written by this method.
void t_stock_fractional_or_true_shape::write_xml(pugi::xml_node row) const {
    write_sizes_and_quantity(row, length, width, quantity);
    if (!label.is_empty()) xml_append_text(row, "label", label);
    if (!material.is_empty()) xml_append_text(row, "material", material);
    xml_append_double(row, "price", price);
    xml_append_int(row, "priority", priority);
    xml_append_int(row, "id", id);
    xml_append_int(row, "use_it", use_it);
    xml_append_double(row, "angle_1", angle_1);
    xml_append_double(row, "angle_2", angle_2);
}

// Starts from the defaults with a rectangular kind, which is handed to the outline, size and angle
// helpers. A missing tag falls back to quantity 1, grain -1, price 0, priority 0 and id -1. It
// always returns true.
bool t_stock_fractional_or_true_shape::read_xml(pugi::xml_node row) {
    set_defaults();
    kind = item_kind_rectangular;
    outline = read_row_outline(row);
    read_row_sizes(row, outline.get(), kind, length, width);
    quantity = quantity_from_file(xml_int_or(row.child("quantity"), 1));
    grain = static_cast<int8_t>(xml_int_or(row.child("grain"), -1));
    xml_read_text(row.child("label"), label);
    xml_read_text(row.child("material"), material);
    price = xml_double_or(row.child("price"), 0.0);
    // A nested trim element is read as a whole; without it, each of the four flat trim tags
    // defaults to 0.
    if (pugi::xml_node trims = row.child("trim")) {
        trim.read_xml(trims);
    } else {
        // Older files kept the four trims flat in the row.
        const fractional_double zero;
        trim.top = xml_fraction_or(row.child("trim_top"), zero);
        trim.left = xml_fraction_or(row.child("trim_left"), zero);
        trim.bottom = xml_fraction_or(row.child("trim_bottom"), zero);
        trim.right = xml_fraction_or(row.child("trim_right"), zero);
    }
    priority = xml_int_or(row.child("priority"), 0);
    id = xml_int_or(row.child("id"), -1);
    use_it = read_row_use_it(row, false);
    read_row_angles(row, kind, angle_1, angle_2);
    return true;
}

// ---- list --------------------------------------------------------------------------------------

int32_t t_stock_fractional_or_true_shape_array::count_pieces_2d() const {
    // Counts, through count_used_where, the items for which is_rectangular holds.
    return count_used_where([](const t_stock_fractional_or_true_shape& s) { return s.is_rectangular(); });
}

// Saves the array as the "stock" section of the file at path.
t_file_result t_stock_fractional_or_true_shape_array::save_file(const std::string& path) const {
    return save_section_file(path, "stock");
}

t_file_result t_stock_fractional_or_true_shape_array::load_file(const std::string& path) {
    return load_section_file(path, "stock", false);
}
