/*
 * Holds two component lists: the inventory, with unit, price, label and part number, and the
 * components demanded with the parts, which carry only a name and a quantity. Both store each
 * entry as a "row" element. They track saving in opposite senses: the inventory's modified becomes
 * 1 on a change, while the demanded list's saved becomes 0.
 */
#include "model/extra_components.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/named_records.h"
#include "foundation/xml_file.h"

void t_extra_component::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "name", name);
    xml_append_text(element, "unit", unit);
    xml_append_double(element, "price", price);
    xml_append_fraction(element, "quantity", quantity);
    xml_append_text(element, "label", label);
    xml_append_text(element, "part_no", part_no);
}

void t_extra_component::read_xml(pugi::xml_node element) {
    xml_read_text(element.child("name"), name);
    xml_read_text(element.child("unit"), unit);
    price = xml_double_or(element.child("price"), 0.0);
    // An absent inventory quantity is a default-constructed fraction, whereas a demanded
    // component's absent quantity reads 1.
    quantity = xml_fraction_or(element.child("quantity"), fractional_double());
    xml_read_text_or_empty(element.child("label"), label);
    xml_read_text_or_empty(element.child("part_no"), part_no);
}

void t_extra_components_array::clear() {
    items.clear();
    modified = 0;
}

void t_extra_components_array::assign(const t_extra_components_array& other) {
    // Self-assignment skips the copy but still sets modified.
    if (this != &other) items = other.items;
    modified = 1;
}

int32_t t_extra_components_array::find(const my_w_string& name) const {
    return find_by_name(items, name);
}

void t_extra_components_array::subtract_quantity(const my_w_string& name, const fractional_double& q) {
    subtract_by_name(items, name, q);
    // Set on every call, even when the quantity subtracted is zero.
    modified = 1;
}

void t_extra_components_array::write_xml(pugi::xml_node element) const {
    write_named_records(items, element, "row");
}

bool t_extra_components_array::read_xml(pugi::xml_node element) {
    clear();
    // clear sets modified to 0 before the rows are read, so a loaded inventory counts as saved.
    items = read_named_records<t_extra_component>(element, "row");
    return true;
}

void t_extra_component_of_parts::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "name", name);
    xml_append_fraction(element, "quantity", quantity);
}

void t_extra_component_of_parts::read_xml(pugi::xml_node element) {
    xml_read_text(element.child("name"), name);
    // A demanded row without a quantity counts as one unit.
    quantity = xml_fraction_or(element.child("quantity"), fractional_double(1));
}

void t_extra_components_of_parts_array::clear() {
    // Clearing a list that is already empty leaves saved as it was, so an empty saved list stays
    // saved.
    if (!items.empty()) saved = 0;
    items.clear();
}

void t_extra_components_of_parts_array::assign(const t_extra_components_of_parts_array& other) {
    if (this != &other) items = other.items;
    // Cleared even on self-assignment.
    saved = 0;
}

void t_extra_components_of_parts_array::write_xml(pugi::xml_node element) const {
    write_named_records(items, element, "row");
}

bool t_extra_components_of_parts_array::read_xml(pugi::xml_node element) {
    clear();
    items = read_named_records<t_extra_component_of_parts>(element, "row");
    return true;
}
