#pragma once

#include <array>
#include <cstdint>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// What a part carries on its four edges and what is cut off a stock item's four sides. Every
// record goes top, left, bottom, right; the four-value arrays below use the same order.

// Edge bands glued on a part's edges: the band names and their thicknesses.
struct t_edge_bands_4_edges_type {
    my_w_string top_name;
    my_w_string left_name;
    my_w_string bottom_name;
    my_w_string right_name;
    fractional_double top_thick;
    fractional_double left_thick;
    fractional_double bottom_thick;
    fractional_double right_thick;
    // Set when the record was last turned by a quarter with a set flag.
    uint8_t rotated = 0;

    // Thicknesses 0 and rotated 0; the names stay.
    void reset();
    void assign(const t_edge_bands_4_edges_type& other) { *this = other; }
    // The four names pairwise identical; thicknesses and rotated are not compared.
    bool names_equal(const t_edge_bands_4_edges_type& other) const;
    // With a set flag the edges move on by a quarter turn (left := top, bottom := left,
    // right := bottom, top := right), names and thicknesses together; rotated := flag.
    void rotate_quarter(uint8_t flag);
    // The inverse turn (top := left, left := bottom, bottom := right, right := top); rotated := flag.
    void rotate_quarter_back(uint8_t flag);
    // The four names joined by separator, as labels show them.
    my_w_string join_names(char16_t separator) const;
    std::array<fractional_double, 4> thicknesses() const {
        return {top_thick, left_thick, bottom_thick, right_thick};
    }

    // "top_name", "top_thick", "left_name", ... "right_thick"; rotated is not stored.
    void write_xml(pugi::xml_node element) const;
    // Each name when its element is present; each thickness a fraction, absent 0.
    void read_xml(pugi::xml_node element);
};

// Grinding allowances of a part's four edges.
struct t_grinding_4_edges {
    fractional_double top;
    fractional_double left;
    fractional_double bottom;
    fractional_double right;
    uint8_t rotated = 0;

    void reset() { *this = t_grinding_4_edges(); }
    void assign(const t_grinding_4_edges& other) { *this = other; }
    // All four equal within 1e-6; rotated is not compared.
    bool equals(const t_grinding_4_edges& other) const;
    void rotate_quarter(uint8_t flag);
    void rotate_quarter_back(uint8_t flag);
    // Each allowance rounded to a multiple of 1/d (a value that has a fraction stays).
    void round_to_denominator(double d);
    std::array<fractional_double, 4> values() const { return {top, left, bottom, right}; }

    // "top_thick", "left_thick", "bottom_thick", "right_thick"; each absent one reads 0.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

// Amounts cut off a stock item's four sides before use.
struct t_trim_rect_fractional {
    fractional_double top;
    fractional_double left;
    fractional_double bottom;
    fractional_double right;

    t_trim_rect_fractional() = default;
    explicit t_trim_rect_fractional(const std::array<fractional_double, 4>& v) { assign(v); }
    void assign(const std::array<fractional_double, 4>& v);
    void reset() { *this = t_trim_rect_fractional(); }
    void set_all(const fractional_double& v);
    // All four equal within 1e-6.
    bool equals(const t_trim_rect_fractional& other) const;
    void round_to_denominator(double d);
    std::array<fractional_double, 4> values() const { return {top, left, bottom, right}; }

    // As the grinding allowances: "top_thick" ... "right_thick", absent 0.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};
