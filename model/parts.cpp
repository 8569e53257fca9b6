/*
 * Implements one demanded part and the list of them: the deep copy, the identity used when parts
 * merge, the sorting into linear, rectangular and true-shape pieces, the checks on mitre cuts and
 * the row form in files. The kind starts as rectangular on reading and is handed to the row
 * helpers; is_linear, is_rectangular and is_true_shape then combine kind, outline, width and
 * rotation step. The list's checks give the index of the first used part that fails. Saving and
 * loading go through save_section_file and load_section_file with the section "parts".
 */
#include "model/parts.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/c_locale.h"
#include "foundation/numeric.h"
#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/item_rows.h"
#include "foundation/xml_file.h"

namespace {

// Tolerance for rotation steps and cut angles in the comparisons below.
constexpr double size_eps = 1e-6;

// Rotation steps under which a part stays axis-parallel, so the sheet engine can place it.
bool is_right_angle_step(double step) {
    // Each multiple of 90 up to a full turn counts, within 1e-6.
    for (double a : {0.0, 90.0, 180.0, 270.0, 360.0})
        if (equal_eps(step, a, size_eps)) return true;
    return false;
}

// How far a mitre cut at angle a (degrees, below 90) reaches beyond the square end of a profile
// of height h.
double overhang(double h, double a) {
    // Example: h = 50 and a = 45 give 50 / tan 45° = 50; a = 60 gives about 28.9. The smaller the
    // angle, the longer the reach.
    return h / std::tan(a * std::numbers::pi / 180.0);
}

// The numbers of a "rotation_table" text, separated by blanks; a word that is no number is
// passed over, and so is one beyond the doubles ("1e999", "inf", "nan").
std::vector<double> parse_rotation_table(const char* text) {
    std::vector<double> table;
    std::string word;
    // Only a space ends a word. The '\0' test comes after the word is handled, so the terminator
    // flushes the last word; "0 90  x 180" gives 0, 90, 180, and a doubled blank makes no empty
    // word.
    for (const char* p = text;; ++p) {
        if (*p != ' ' && *p != '\0') {
            word += *p;
            continue;
        }
        if (!word.empty()) {
            char* end = nullptr;
            const double v = strtod_c(word.c_str(), &end);
            // end equal to the start means no number was read; isfinite drops overflowed, infinite
            // and NaN values.
            if (end != word.c_str() && std::isfinite(v)) table.push_back(v);
            word.clear();
        }
        if (*p == '\0') break;
    }
    return table;
}

}  // namespace

void t_part_fractional_or_true_shape::assign(const t_part_fractional_or_true_shape& o) {
    if (this == &o) return;
    kind = o.kind;
    length = o.length;
    width = o.width;
    quantity = o.quantity;
    grain = o.grain;
    // A true-shape part's rotation permission is recomputed from the source's step: a step of 270
    // gives 1 and a step of 45 gives 0, whatever the source held.
    if (o.kind == item_kind_true_shape)
        allow_rotation =
            equal_eps(o.rotation_step, 90.0, size_eps) || equal_eps(o.rotation_step, 270.0, size_eps);
    else
        allow_rotation = o.allow_rotation;
    label = o.label;
    id = o.id;
    material = o.material;
    use_it = o.use_it;
    customer = o.customer;
    edge_band = o.edge_band;
    angle_1 = o.angle_1;
    angle_2 = o.angle_2;
    grinding = o.grinding;
    // A deep copy, so two parts never share a contour; a null outline stays null.
    outline = o.outline ? std::make_unique<t_shape_with_list_of_holes>(*o.outline) : nullptr;
    rotation_step = o.rotation_step;
    rotation_table = o.rotation_table;
    allow_mirror = o.allow_mirror;
    color = o.color;
}

bool t_part_fractional_or_true_shape::equals(const t_part_fractional_or_true_shape& o) const {
    if (!length.equals(o.length) || !width.equals(o.width)) return false;
    if (grain != o.grain || allow_rotation != o.allow_rotation || use_it != o.use_it) return false;
    if (!material.equals(o.material) || !label.equals(o.label) || !customer.equals(o.customer)) return false;
    if (!edge_band.names_equal(o.edge_band) || !grinding.equals(o.grinding)) return false;
    if (allow_mirror != o.allow_mirror || color != o.color) return false;
    if (!equal_eps(rotation_step, o.rotation_step, size_eps) || !equal_eps(angle_1, o.angle_1, size_eps) ||
        !equal_eps(angle_2, o.angle_2, size_eps))
        return false;
    if (!outlines_equal(outline.get(), o.outline.get())) return false;
    if (rotation_table.size() != o.rotation_table.size()) return false;
    for (std::size_t i = 0; i < rotation_table.size(); ++i)
        if (!equal_eps(rotation_table[i], o.rotation_table[i], size_eps)) return false;
    return true;
}

bool t_part_fractional_or_true_shape::is_linear() const {
    // A part without an outline and with zero width is linear whatever its kind; a rectangular
    // part of width 0 counts as linear.
    return kind == item_kind_linear || (!has_outline_shape() && width.is_zero());
}

bool t_part_fractional_or_true_shape::is_rectangle_shape() const {
    if (kind == item_kind_linear) return false;
    // With an outline, the outline must be a plain rectangle and the step a right-angle step;
    // without one, both sizes must be positive.
    if (has_outline_shape())
        return outline_is_plain_rectangle(*outline) && is_right_angle_step(rotation_step);
    return length.greater_double(0.0) && width.greater_double(0.0);
}

bool t_part_fractional_or_true_shape::is_rectangular() const {
    // For a part without an outline, the step condition is added here. A 100 x 50 part with step
    // 45 is a rectangle shape but not rectangular, so it counts as true shape.
    return is_rectangle_shape() && (has_outline_shape() || is_right_angle_step(rotation_step));
}

bool t_part_fractional_or_true_shape::angles_fit_height() const {
    // The comparison with 90 is exact: an angle of 90.0000001 counts as a mitre and needs a width.
    return (angle_1 == 90.0 && angle_2 == 90.0) || !width.is_zero();
}

bool t_part_fractional_or_true_shape::mitre_fits_length() const {
    constexpr double e = 1e-6;
    if (angle_1 == 90.0 && angle_2 == 90.0) return true;
    const double h = width.to_double();
    double reach = 0;
    // Both ends at or below 90: each end below 90 adds its overhang. Width 50 with angles 45 and
    // 45 gives 50 + 50 = 100, so a length of 100 fails.
    if (angle_1 <= 90.0 + e && angle_2 <= 90.0 + e) {
        // Both ends lean one way.
        for (double a : {angle_1, angle_2})
            if (a < 90.0 - e) reach += overhang(h, a);
    } else if (angle_1 >= 90.0 - e && angle_2 >= 90.0 - e) {
        // Both ends at or above 90: an angle above 90 is measured from the other side, so 135 adds
        // the overhang of 45. An angle within 1e-6 of 90 adds nothing.
        for (double a : {angle_1, angle_2})
            if (a > 90.0 + e) reach += overhang(h, 180.0 - a);
    } else {
        // The ends lean opposite ways: the two cuts nest into each other.
        return true;
    }
    // Because of the 1e-6 margin, a reach equal to the length counts as not fitting.
    return !(reach > length.to_double() - 1e-6);
}

bool t_part_fractional_or_true_shape::may_take_kind(int8_t k) const {
    switch (kind) {
        case item_kind_not_set:
            return true;
        case item_kind_rectangular:
            return k == item_kind_linear;
        case item_kind_linear:
            // A mitred piece has no place on a sheet.
            return k == item_kind_rectangular && angle_1 == 90.0 && angle_2 == 90.0;
        case item_kind_true_shape:
            // The step is compared exactly here, unlike the tolerance used elsewhere for steps.
            return k == item_kind_rectangular && !outline &&
                   (rotation_step == 0.0 || rotation_step == 90.0) && allow_mirror == 0;
        default:
            return false;
    }
}

void t_part_fractional_or_true_shape::write_xml(pugi::xml_node row) const {
    write_sizes_and_quantity(row, length, width, quantity);
    if (!label.is_empty()) xml_append_text(row, "label", label);
    if (!material.is_empty()) xml_append_text(row, "material", material);
    if (!customer.is_empty()) xml_append_text(row, "customer", customer);
    xml_append_int(row, "color", static_cast<int32_t>(color));
    xml_append_int(row, "id", id);
    xml_append_int(row, "use_it", use_it);
    xml_append_double(row, "angle_1", angle_1);
    xml_append_double(row, "angle_2", angle_2);
}

bool t_part_fractional_or_true_shape::read_xml(pugi::xml_node row) {
    set_defaults();
    // Rectangular is the kind before the row's content is looked at; read_row_sizes and
    // read_row_angles are handed it.
    kind = item_kind_rectangular;
    outline = read_row_outline(row);
    read_row_sizes(row, outline.get(), kind, length, width);
    // A row without "quantity" demands one piece.
    quantity = quantity_from_file(xml_int_or(row.child("quantity"), 1));

    pugi::xml_node grain_element = row.child("grain");
    // An element with empty text counts as absent, so the grain stays -1.
    grain = grain_element && *grain_element.child_value()
                ? static_cast<int8_t>(int_from_c_text(grain_element.child_value()))
                : int8_t(-1);
    // allow_rotation is read only without a grain. With a grain it keeps the -1 set by
    // set_defaults, unless the step below is 90.
    if (grain == -1) {
        pugi::xml_node rotation = row.child("allow_rotation");
        allow_rotation = rotation && *rotation.child_value()
                             ? static_cast<int8_t>(int_from_c_text(rotation.child_value()))
                             : int8_t(1);
    }

    xml_read_text(row.child("label"), label);
    xml_read_text(row.child("material"), material);
    xml_read_text(row.child("customer"), customer);
    if (pugi::xml_node bands = row.child("edge_band")) edge_band.read_xml(bands);
    if (pugi::xml_node allowances = row.child("grinding")) grinding.read_xml(allowances);

    int32_t mirror = 0;
    xml_read_first_digit(row.child("allow_mirror"), mirror);
    allow_mirror = static_cast<int8_t>(mirror);

    rotation_step = xml_int_or(row.child("rotation_step"), 0);
    // A step of exactly 90 turns rotation on, even for a part with a grain.
    if (rotation_step == 90.0) allow_rotation = 1;
    if (pugi::xml_node table = row.child("rotation_table"))
        rotation_table = parse_rotation_table(table.child_value());

    read_row_angles(row, kind, angle_1, angle_2);
    color = static_cast<uint32_t>(xml_int_or(row.child("color"), 0xFFFFFF));
    id = xml_int_or(row.child("id"), -1);
    use_it = static_cast<int8_t>(read_row_use_it(row, true));
    return true;
}

// ---- list --------------------------------------------------------------------------------------

int32_t t_parts_fractional_or_true_shape_array::find_angle_without_height() const {
    for (int32_t i = 0; i < count(); ++i) {
        const t_part_fractional_or_true_shape& p = items[static_cast<std::size_t>(i)];
        if (p.use_it && !p.angles_fit_height()) return i;
    }
    return -1;
}

int32_t t_parts_fractional_or_true_shape_array::find_invalid_mitre() const {
    for (int32_t i = 0; i < count(); ++i) {
        const t_part_fractional_or_true_shape& p = items[static_cast<std::size_t>(i)];
        if (p.use_it && !p.mitre_fits_length()) return i;
    }
    return -1;
}

t_file_result t_parts_fractional_or_true_shape_array::save_file(const std::string& path) {
    t_file_result written = save_section_file(path, "parts");
    // saved records the last write: 1 on success, 0 on failure.
    saved = written ? 1 : 0;
    return written;
}

t_file_result t_parts_fractional_or_true_shape_array::load_file(const std::string& path) {
    return load_section_file(path, "parts", true);
}
