/*
 * Writes and reads linear and sheet material records as XML, and keeps the list of linear
 * materials. Records enter singly, by merging another list, or by name from the materials of parts
 * and stock; add and merge only admit names that are not empty and not yet present. Each change
 * sets modified, which clear and read_xml reset and a successful save_file clears. List files hold
 * the records under data/materials/linear and are written and read under the C numeric locale. The
 * sheet material list is only written to and read from elements.
 */
#include "model/materials.h"

#include <clocale>

#include <pugixml.hpp>

#include "foundation/c_locale.h"
#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/named_records.h"
#include "model/parts.h"
#include "model/stock.h"
#include "foundation/xml_file.h"

namespace {

int8_t read_rotation(pugi::xml_node element) {
    // v starts at 1, the value kept unless xml_read_first_digit writes one.
    int32_t v = 1;
    xml_read_first_digit(element, v);
    return static_cast<int8_t>(v);
}

}  // namespace

// ---- linear material ---------------------------------------------------------------------------

void t_bar_type::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "name", name);
    xml_append_text(element, "label", label);
    // The colour is written as a signed 32-bit integer and read_xml casts it back, so the bit
    // pattern survives the round trip.
    xml_append_int(element, "color", static_cast<int32_t>(color));
    xml_append_int(element, "ox_rotation_allowed", ox_rotation_allowed);
    xml_append_int(element, "oy_rotation_allowed", oy_rotation_allowed);
    xml_append_int(element, "oz_rotation_allowed", oz_rotation_allowed);
    xml_append_fraction(element, "mass", mass);
    xml_append_fraction(element, "area", area);
}

void t_bar_type::read_xml(pugi::xml_node element) {
    const fractional_double zero;
    xml_read_text(element.child("name"), name);
    xml_read_text(element.child("label"), label);
    // An absent colour reads as 0xFFFFFF; absent mass and area read 0.
    color = static_cast<uint32_t>(xml_int_or(element.child("color"), 0xFFFFFF));
    ox_rotation_allowed = read_rotation(element.child("ox_rotation_allowed"));
    oy_rotation_allowed = read_rotation(element.child("oy_rotation_allowed"));
    oz_rotation_allowed = read_rotation(element.child("oz_rotation_allowed"));
    mass = xml_fraction_or(element.child("mass"), zero);
    area = xml_fraction_or(element.child("area"), zero);
}

// ---- list of linear materials ------------------------------------------------------------------

void t_bars_type_array::clear() {
    items.clear();
    // An emptied list counts as unmodified.
    modified = 0;
}

int32_t t_bars_type_array::find(const my_w_string& name) const {
    return find_by_name(items, name);
}

bool t_bars_type_array::add(const t_bar_type& material) {
    // An empty name, or one already present, is refused and nothing changes.
    if (material.name.is_empty() || find(material.name) >= 0) return false;
    items.push_back(material);
    modified = 1;
    return true;
}

bool t_bars_type_array::add_name(const my_w_string& name) {
    t_bar_type material;
    material.name = name;
    // The record carries only the name; every other field keeps its default.
    return add(material);
}

bool t_bars_type_array::merge(const t_bars_type_array& other) {
    if (other.items.empty()) return false;
    // Through an index, so that merging a list into itself reads what it had.
    const std::size_t n = other.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        const t_bar_type& m = other.items[i];
        // find looks at items as it grows, so a name repeated within other is taken once.
        if (!m.name.is_empty() && find(m.name) < 0) items.push_back(m);
    }
    // modified and the true result come whenever other has records, even when every name was
    // already present.
    modified = 1;
    return true;
}

bool t_bars_type_array::add_materials_of_parts(const t_parts_fractional_or_true_shape_array& parts) {
    bool added = false;
    for (const t_part_fractional_or_true_shape& p : parts.items)
        added = add_name(p.material) || added;
    return added;
}

bool t_bars_type_array::add_materials_of_stock(const t_stock_fractional_or_true_shape_array& stock) {
    bool added = false;
    for (const t_stock_fractional_or_true_shape& s : stock.items)
        added = add_name(s.material) || added;
    return added;
}

void t_bars_type_array::write_xml(pugi::xml_node element) const {
    write_named_records(items, element, "material");
}

bool t_bars_type_array::read_xml(pugi::xml_node element) {
    // clear resets modified, so a list just read counts as unmodified.
    clear();
    items = read_named_records<t_bar_type>(element, "material");
    return true;
}

t_file_result t_bars_type_array::save_file(const std::string& path) {
    pugi::xml_document document;
    pugi::xml_node linear = document.append_child("data").append_child("materials").append_child("linear");
    set_locale(LC_NUMERIC, "C");
    write_xml(linear);
    set_locale(LC_NUMERIC, "");
    t_file_result written = save_xml_file(document, path);
    // modified becomes 0 only when the file was written; a failed write leaves the list marked
    // modified.
    modified = written ? 0 : 1;
    return written;
}

t_file_result t_bars_type_array::load_file(const std::string& path) {
    pugi::xml_document document;
    if (t_file_result loaded = load_xml_file(document, path); !loaded) return loaded;
    pugi::xml_node linear = document.child("data").child("materials").child("linear");
    // A file without this element fails and leaves the list as it was.
    if (!linear) return xml_load_failure(path, "no data/materials/linear element");
    set_locale(LC_NUMERIC, "C");
    read_xml(linear);
    set_locale(LC_NUMERIC, "");
    return t_file_result::success();
}

// ---- sheet materials ---------------------------------------------------------------------------

void t_sheet_bar_type::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "name", name);
    xml_append_fraction(element, "thickness", thickness);
    xml_append_text(element, "label", label);
    xml_append_text(element, "filename", filename);
    xml_append_int(element, "color", static_cast<int32_t>(color));
    xml_append_fraction(element, "mass", mass);
}

void t_sheet_bar_type::read_xml(pugi::xml_node element) {
    const fractional_double zero;
    xml_read_text_or_empty(element.child("name"), name);
    thickness = xml_fraction_or(element.child("thickness"), zero);
    xml_read_text_or_empty(element.child("label"), label);
    xml_read_text(element.child("filename"), filename);
    // As for linear materials, an absent colour reads as 0xFFFFFF and absent thickness and mass
    // read 0.
    color = static_cast<uint32_t>(xml_int_or(element.child("color"), 0xFFFFFF));
    mass = xml_fraction_or(element.child("mass"), zero);
}

void t_sheet_bars_type_array::write_xml(pugi::xml_node element) const {
    write_named_records(items, element, "material");
}

bool t_sheet_bars_type_array::read_xml(pugi::xml_node element) {
    // Reading replaces the records directly, without the clear the linear list does.
    items = read_named_records<t_sheet_bar_type>(element, "material");
    return true;
}
