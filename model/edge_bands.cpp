/*
 * Keeps edge band materials in a name-keyed list and moves it to and from XML. Lengths come in
 * through add_length, either directly or through add_piece_edges, which works out how much band
 * each edge of a batch of pieces uses. add_length adds to a band of the same name or appends a new
 * one. clear sets modified to 0, assign and subtract_length set it to 1, and add_length leaves it
 * as it is.
 */
#include "model/edge_bands.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/named_records.h"
#include "foundation/xml_file.h"

// read_xml looks up each child by name, so the order the elements are written in does not have to
// match the order they are read in.
void t_edge_band_fractional::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "name", name);
    xml_append_fraction(element, "thickness", thickness);
    xml_append_double(element, "price", price);
    xml_append_fraction(element, "quantity", quantity);
    xml_append_text(element, "label", label);
    xml_append_text(element, "filename", filename);
    xml_append_int(element, "color", static_cast<int32_t>(color));
}

void t_edge_band_fractional::read_xml(pugi::xml_node element) {
    // A default-constructed fraction, used when the thickness or quantity element is absent.
    const fractional_double zero;
    xml_read_text(element.child("name"), name);
    price = xml_double_or(element.child("price"), 0.0);
    thickness = xml_fraction_or(element.child("thickness"), zero);
    quantity = xml_fraction_or(element.child("quantity"), zero);
    xml_read_text_or_empty(element.child("label"), label);
    xml_read_text(element.child("filename"), filename);
    // Reverses the int32_t cast in write_xml; an absent color falls back to 0xFFFFFF, the field's
    // default.
    color = static_cast<uint32_t>(xml_int_or(element.child("color"), 0xFFFFFF));
}

void t_edge_bands_fractional_array::clear() {
    items.clear();
    modified = 0;
}

void t_edge_bands_fractional_array::assign(const t_edge_bands_fractional_array& other) {
    // Self-assignment skips the copy but still marks the list modified.
    if (this != &other) items = other.items;
    modified = 1;
}

int32_t t_edge_bands_fractional_array::find(const my_w_string& name) const {
    return find_by_name(items, name);
}

bool t_edge_bands_fractional_array::add_length(const my_w_string& name, const fractional_double& length) {
    // The name is checked before any lookup, so this method never appends a nameless band.
    if (name.is_empty()) return false;
    const int32_t i = find(name);
    if (i >= 0) {
        // The existing band grows in place. Adding 300 and then 200 to "Oak" leaves one band of
        // 500 and returns true, then false.
        items[i].quantity.add_assign(length);
        return false;
    }
    // A new band keeps the default price, thickness and color; only the name and the quantity are
    // set.
    t_edge_band_fractional band(name);
    band.quantity = length;
    items.push_back(band);
    return true;
}

void t_edge_bands_fractional_array::subtract_length(const my_w_string& name,
                                                    const fractional_double& length) {
    subtract_by_name(items, name, length);
    modified = 1;
}

void t_edge_bands_fractional_array::add_piece_edges(const my_w_string& top, const my_w_string& left,
                                                    const my_w_string& bottom, const my_w_string& right,
                                                    const fractional_double& l, const fractional_double& w,
                                                    int32_t n, const fractional_double& allowance) {
    // For example, with l = 600, w = 400, allowance = 2 and n = 3, along_l is 1806 and along_w is
    // 1206.
    const fractional_double along_l = l.add(allowance).multiply_int(n);
    const fractional_double along_w = w.add(allowance).multiply_int(n);
    // Pointers avoid copies. The pair order fixes the append order, and a band named on several
    // edges collects every share: with top and left both "A" and right "B", A gets 3012 and B gets
    // 1206.
    const std::pair<const my_w_string*, const fractional_double*> edges[] = {
        {&top, &along_l}, {&bottom, &along_l}, {&left, &along_w}, {&right, &along_w}};
    for (const auto& [band_name, used] : edges)
        if (!band_name->is_empty()) add_length(*band_name, *used);
}

void t_edge_bands_fractional_array::write_xml(pugi::xml_node element) const {
    write_named_records(items, element, "edge_band");
}

// clear sets modified to 0 first, so a freshly loaded list counts as saved; the result is true
// whatever the element holds.
bool t_edge_bands_fractional_array::read_xml(pugi::xml_node element) {
    clear();
    items = read_named_records<t_edge_band_fractional>(element, "edge_band");
    return true;
}
