/*
 * Gives the three four-edge records (band names with thicknesses, grinding allowances and trims)
 * their XML form and equality, and lets the first two turn by a quarter. Helpers in the anonymous
 * namespace keep the top, left, bottom, right order for all three. turn_quarter and
 * turn_quarter_back undo each other. write_four and read_four give grinding and trims the same
 * element names. four_equal compares the arrays that values() builds. Each rotate method stores
 * its flag in rotated even when the flag is 0 and nothing moves.
 */
#include "model/edge_records.h"

#include <pugixml.hpp>

#include "foundation/xml_values.h"
#include "foundation/xml_file.h"

namespace {

// The default-constructed fraction that reset assigns and that read_four uses for absent elements.
const fractional_double zero;

// A quarter turn moves each edge's value to the next edge counter-clockwise.
template <class T>
void turn_quarter(T& top, T& left, T& bottom, T& right) {
    // old_top lets the assignments run as a chain. (A, B, C, D) as top, left, bottom, right
    // becomes (D, A, B, C).
    T old_top = top;
    top = right;
    right = bottom;
    bottom = left;
    left = old_top;
}

template <class T>
void turn_quarter_back(T& top, T& left, T& bottom, T& right) {
    // Turns (D, A, B, C) back into (A, B, C, D); it is the exact inverse of turn_quarter.
    T old_top = top;
    top = left;
    left = bottom;
    bottom = right;
    right = old_top;
}

// The trim and grinding records both write through this function, so either record can read XML
// that the other wrote.
void write_four(pugi::xml_node element, const fractional_double& top, const fractional_double& left,
                const fractional_double& bottom, const fractional_double& right) {
    xml_append_fraction(element, "top_thick", top);
    xml_append_fraction(element, "left_thick", left);
    xml_append_fraction(element, "bottom_thick", bottom);
    xml_append_fraction(element, "right_thick", right);
}

void read_four(pugi::xml_node element, fractional_double& top, fractional_double& left,
               fractional_double& bottom, fractional_double& right) {
    top = xml_fraction_or(element.child("top_thick"), zero);
    left = xml_fraction_or(element.child("left_thick"), zero);
    bottom = xml_fraction_or(element.child("bottom_thick"), zero);
    right = xml_fraction_or(element.child("right_thick"), zero);
}

// Compares the values element by element with fractional_double::equals and stops at the first
// mismatch.
bool four_equal(const std::array<fractional_double, 4>& a, const std::array<fractional_double, 4>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].equals(b[i])) return false;
    return true;
}

}  // namespace

// ---- edge bands of four edges ------------------------------------------------------------------

void t_edge_bands_4_edges_type::reset() {
    // The names are left alone, so a reset record still says which band each edge carries.
    top_thick = left_thick = bottom_thick = right_thick = zero;
    rotated = 0;
}

bool t_edge_bands_4_edges_type::names_equal(const t_edge_bands_4_edges_type& o) const {
    return top_name.equals(o.top_name) && left_name.equals(o.left_name) &&
           bottom_name.equals(o.bottom_name) && right_name.equals(o.right_name);
}

void t_edge_bands_4_edges_type::rotate_quarter(uint8_t flag) {
    // Names and thicknesses go through the same turn, so each thickness stays with its band name.
    if (flag) {
        turn_quarter(top_name, left_name, bottom_name, right_name);
        turn_quarter(top_thick, left_thick, bottom_thick, right_thick);
    }
    // Written even when flag is 0, so a call with 0 clears the mark without moving any edge.
    rotated = flag;
}

void t_edge_bands_4_edges_type::rotate_quarter_back(uint8_t flag) {
    if (flag) {
        turn_quarter_back(top_name, left_name, bottom_name, right_name);
        turn_quarter_back(top_thick, left_thick, bottom_thick, right_thick);
    }
    // Like rotate_quarter, this stores the flag rather than clearing it: turning back with 1
    // leaves rotated at 1.
    rotated = flag;
}

my_w_string t_edge_bands_4_edges_type::join_names(char16_t separator) const {
    // Empty names still get their separators, so each name keeps its place. Top "A", left empty,
    // bottom "B", right "C" with '/' gives "A//B/C".
    const my_w_string sep(separator);
    return top_name.concat(sep)
        .concat(left_name)
        .concat(sep)
        .concat(bottom_name)
        .concat(sep)
        .concat(right_name);
}

// Names and thicknesses are interleaved here, while read_xml reads the names first and then the
// thicknesses through read_four; that works because each child is looked up by name.
void t_edge_bands_4_edges_type::write_xml(pugi::xml_node element) const {
    xml_append_text(element, "top_name", top_name);
    xml_append_fraction(element, "top_thick", top_thick);
    xml_append_text(element, "left_name", left_name);
    xml_append_fraction(element, "left_thick", left_thick);
    xml_append_text(element, "bottom_name", bottom_name);
    xml_append_fraction(element, "bottom_thick", bottom_thick);
    xml_append_text(element, "right_name", right_name);
    xml_append_fraction(element, "right_thick", right_thick);
}

void t_edge_bands_4_edges_type::read_xml(pugi::xml_node element) {
    xml_read_text(element.child("top_name"), top_name);
    xml_read_text(element.child("left_name"), left_name);
    xml_read_text(element.child("bottom_name"), bottom_name);
    xml_read_text(element.child("right_name"), right_name);
    read_four(element, top_thick, left_thick, bottom_thick, right_thick);
}

// ---- grinding allowances -----------------------------------------------------------------------

bool t_grinding_4_edges::equals(const t_grinding_4_edges& o) const {
    return four_equal(values(), o.values());
}

void t_grinding_4_edges::rotate_quarter(uint8_t flag) {
    // Same turn and rotated rule as the band record, applied to the four allowances only.
    if (flag) turn_quarter(top, left, bottom, right);
    rotated = flag;
}

void t_grinding_4_edges::rotate_quarter_back(uint8_t flag) {
    if (flag) turn_quarter_back(top, left, bottom, right);
    rotated = flag;
}

void t_grinding_4_edges::round_to_denominator(double d) {
    // A list of field pointers lets one loop round each allowance in place.
    for (fractional_double* v : {&top, &left, &bottom, &right})
        v->round_to_denominator(d);
}

void t_grinding_4_edges::write_xml(pugi::xml_node element) const {
    write_four(element, top, left, bottom, right);
}

void t_grinding_4_edges::read_xml(pugi::xml_node element) {
    read_four(element, top, left, bottom, right);
}

// ---- trims -------------------------------------------------------------------------------------

void t_trim_rect_fractional::assign(const std::array<fractional_double, 4>& v) {
    // The array order is top, left, bottom, right, as in values(), so assign(values()) gives back
    // the same trims.
    top = v[0];
    left = v[1];
    bottom = v[2];
    right = v[3];
}

// Sets all four trims to the same value.
void t_trim_rect_fractional::set_all(const fractional_double& v) {
    top = left = bottom = right = v;
}

bool t_trim_rect_fractional::equals(const t_trim_rect_fractional& o) const {
    return four_equal(values(), o.values());
}

void t_trim_rect_fractional::round_to_denominator(double d) {
    for (fractional_double* v : {&top, &left, &bottom, &right})
        v->round_to_denominator(d);
}

void t_trim_rect_fractional::write_xml(pugi::xml_node element) const {
    // Uses the same element names as the grinding allowances.
    write_four(element, top, left, bottom, right);
}

void t_trim_rect_fractional::read_xml(pugi::xml_node element) {
    read_four(element, top, left, bottom, right);
}
