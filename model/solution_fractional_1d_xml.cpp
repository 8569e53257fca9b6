// The "bar" element of a project's linear results, with its "piece" and "waste" children.

#include <cstdint>

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"
#include "model/job_list.h"
#include "model/solution_fractional_1d.h"
#include "foundation/xml_file.h"

namespace {

// The default for every missing fractional child: a default-constructed value, the same one
// clear_pieces gives size_of_parts.
const fractional_double zero;

// v starts at 0 so that 0 is the result if the read leaves it unchanged; only the first digit
// matters, so "1" gives 1.
uint8_t rotation_flag(pugi::xml_node element) {
    int32_t v = 0;
    xml_read_first_digit(element, v);
    return static_cast<uint8_t>(v);
}

}  // namespace

// ---- piece ------------------------------------------------------------------------------------

void t_piece_fractional_1d::write_xml(pugi::xml_node e) const {
    // Children are written in a fixed order, but read_xml finds them by name, so their order in a
    // file does not matter.
    xml_append_fraction(e, "length", length);
    // Both the in-bar and the original angles are stored, so to_part still gets the part's own
    // angles after a reload.
    xml_append_double(e, "a1", a1);
    xml_append_double(e, "original_a1", original_a1);
    xml_append_double(e, "a2", a2);
    xml_append_double(e, "original_a2", original_a2);
    xml_append_int(e, "rotated_ox", rotated_ox);
    xml_append_int(e, "rotated_oy", rotated_oy);
    xml_append_int(e, "rotated_oz", rotated_oz);
    xml_append_int(e, "priority", priority);
    xml_append_text(e, "label", label);
    xml_append_text(e, "customer", customer);
    xml_append_int(e, "color", color);
    xml_append_int(e, "id", id);
    xml_append_fraction(e, "start_bottom_x", start_bottom_x);
    xml_append_fraction(e, "end_bottom_x", end_bottom_x);
    xml_append_fraction(e, "start_top_x", start_top_x);
    xml_append_fraction(e, "end_top_x", end_top_x);
    xml_append_double(e, "price", price);
    xml_append_fraction(e, "mass", mass);
    xml_append_fraction(e, "area", area);
}

bool t_piece_fractional_1d::read_xml(pugi::xml_node e) {
    // Every numeric field is assigned, from its child or from a default, so nothing from an
    // earlier read of the same object survives.
    length = xml_fraction_or(e.child("length"), zero);
    xml_read_text(e.child("label"), label);
    xml_read_text(e.child("customer"), customer);
    priority = xml_int_or(e.child("priority"), 0);
    rotated_ox = rotation_flag(e.child("rotated_ox"));
    rotated_oy = rotation_flag(e.child("rotated_oy"));
    rotated_oz = rotation_flag(e.child("rotated_oz"));
    // A missing angle reads as 90, a square end.
    a1 = xml_double_or(e.child("a1"), 90.0);
    original_a1 = xml_double_or(e.child("original_a1"), 90.0);
    a2 = xml_double_or(e.child("a2"), 90.0);
    original_a2 = xml_double_or(e.child("original_a2"), 90.0);
    // 0xFFFFFF matches the constructed colour.
    color = xml_int_or(e.child("color"), 0xFFFFFF);
    id = xml_int_or(e.child("id"), -1);
    start_bottom_x = xml_fraction_or(e.child("start_bottom_x"), zero);
    end_bottom_x = xml_fraction_or(e.child("end_bottom_x"), zero);
    start_top_x = xml_fraction_or(e.child("start_top_x"), zero);
    end_top_x = xml_fraction_or(e.child("end_top_x"), zero);
    price = xml_double_or(e.child("price"), 0.0);
    mass = xml_fraction_or(e.child("mass"), zero);
    area = xml_fraction_or(e.child("area"), zero);
    return true;
}

// ---- leftover ---------------------------------------------------------------------------------

void t_waste_fractional_1d::write_xml(pugi::xml_node e) const {
    xml_append_fraction(e, "length", length);
    xml_append_fraction(e, "width", width);
    xml_append_text(e, "label", label);
}

bool t_waste_fractional_1d::read_xml(pugi::xml_node e) {
    length = xml_fraction_or(e.child("length"), zero);
    width = xml_fraction_or(e.child("width"), zero);
    xml_read_text(e.child("label"), label);
    return true;
}

// ---- pattern ----------------------------------------------------------------------------------

void t_solution_fractional_1d::write_xml(pugi::xml_node e) const {
    // num_pieces is written for readers, but read_xml ignores it and counts the "piece" children
    // instead.
    xml_append_fraction(e, "length", length);
    xml_append_fraction(e, "width", width);
    xml_append_int(e, "num_pieces", num_pieces());
    pugi::xml_node list = e.append_child("pieces");
    for (const t_piece_fractional_1d& p : pieces)
        p.write_xml(list.append_child("piece"));
    xml_append_fraction(e, "size_of_parts", size_of_parts);
    // Beyond 32 bits the count is held at the largest one, so it never reads back negative.
    xml_append_int(e, "quantity", quantity > INT32_MAX ? INT32_MAX : static_cast<int32_t>(quantity));
    // Empty texts are left out. On reading, a missing label becomes empty, while a missing
    // material keeps its earlier value.
    if (!material.is_empty()) xml_append_text(e, "material", material);
    if (!label.is_empty()) xml_append_text(e, "label", label);
    xml_append_int(e, "priority", priority);
    // The leftover is written as an element with a "length" child; read_xml uses that child to
    // tell it apart from the older bare-number form.
    waste.write_xml(e.append_child("waste"));
    xml_append_fraction(e, "garbage_waste", garbage_waste);
    xml_append_double(e, "bar_price", bar_price);
    xml_append_double(e, "solution_cost", solution_cost);
    xml_append_int(e, "id", id);
    // read_xml falls back to flat "trim_left" and "trim_right" children only when this "trim"
    // element is absent.
    trim.write_xml(e.append_child("trim"));
    xml_append_double(e, "a1", a1);
    xml_append_double(e, "a2", a2);
    xml_append_fraction(e, "mass", mass);
    xml_append_fraction(e, "area", area);
}

bool t_solution_fractional_1d::read_xml(pugi::xml_node e) {
    // The pieces are cleared first, so even a read that fails leaves none of the old pieces
    // behind; the material stays.
    clear_pieces();
    // garbage_waste and the leftover are read before the length check, so a false return still has
    // them set from the file.
    garbage_waste = xml_fraction_or(e.child("garbage_waste"), zero);

    pugi::xml_node leftover = e.child("waste");
    // With no "waste" element only the leftover's length is reset; its width and label keep their
    // earlier values.
    if (!leftover) {
        waste.length = zero;
    } else if (leftover.child("length")) {
        waste.read_xml(leftover);
    } else {
        // Older files kept only the leftover's length, as the element's own text.
        waste.length = xml_fraction_or(leftover, zero);
    }

    pugi::xml_node length_element = e.child("length");
    // On this early return, width, label, prices, trims and the other fields keep whatever they
    // held before.
    if (!length_element) {
        length = zero;
        return false;
    }
    length = xml_fraction_or(length_element, zero);
    width = xml_fraction_or(e.child("width"), zero);

    // The stored count is not trusted: the "piece" children are what the file holds.
    if (pugi::xml_node list = e.child("pieces")) {
        // Counting first sizes the vector once; the second walk visits the same children, so i
        // never passes n. Example: 3 "piece" children under num_pieces 5 give 3 pieces.
        int32_t n = 0;
        for (pugi::xml_node p = list.child("piece"); p; p = p.next_sibling("piece"))
            ++n;
        allocate_pieces(n);
        std::size_t i = 0;
        for (pugi::xml_node p = list.child("piece"); p; p = p.next_sibling("piece"))
            pieces[i++].read_xml(p);
    }

    xml_read_text_or_empty(e.child("label"), label);
    xml_read_text(e.child("material"), material);
    bar_price = xml_double_or(e.child("bar_price"), 0.0);
    solution_cost = xml_double_or(e.child("solution_cost"), 0.0);
    priority = xml_int_or(e.child("priority"), 0);
    // The count goes through quantity_from_file before landing in the unsigned quantity.
    quantity = quantity_from_file(xml_int_or(e.child("quantity"), 0));
    size_of_parts = xml_fraction_or(e.child("size_of_parts"), zero);
    id = xml_int_or(e.child("id"), -1);
    if (pugi::xml_node trims = e.child("trim")) {
        trim.read_xml(trims);
    } else {
        // Older files kept the two end trims flat in the bar.
        trim.left = xml_fraction_or(e.child("trim_left"), zero);
        trim.right = xml_fraction_or(e.child("trim_right"), zero);
    }
    // Missing bar angles read as square, as for the pieces.
    a1 = xml_double_or(e.child("a1"), 90.0);
    a2 = xml_double_or(e.child("a2"), 90.0);
    mass = xml_fraction_or(e.child("mass"), zero);
    area = xml_fraction_or(e.child("area"), zero);
    return true;
}
