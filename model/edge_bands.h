#pragma once

#include <cstdint>
#include <vector>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// An edge band material: a strip glued on the edges of sheet parts. In the inventory quantity is
// the length in stock; in the list of bands a run used, the length used.
struct t_edge_band_fractional {
    my_w_string name;
    fractional_double thickness;
    double price = 0;
    my_w_string label;
    fractional_double quantity;
    uint32_t color = 0xFFFFFF;
    // A picture or drawing of the band.
    my_w_string filename;

    t_edge_band_fractional() = default;
    explicit t_edge_band_fractional(const my_w_string& band_name) : name(band_name) {}

    // One "edge_band" element: "name", "thickness", "price", "quantity", "label", "filename",
    // "color". Absent elements read: price, thickness and quantity 0, label empty, color white;
    // name and filename are taken only when present.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

// The edge band inventory, or the bands a run used, in first-seen order.
class t_edge_bands_fractional_array {
public:
    std::vector<t_edge_band_fractional> items;
    // 1 = changed since it was last saved.
    uint8_t modified = 0;

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    // Drops every band; modified := 0.
    void clear();
    // Deep copy; modified := 1.
    void assign(const t_edge_bands_fractional_array& other);
    // Index of the first band with exactly that name, -1 when none.
    int32_t find(const my_w_string& name) const;
    // Adds length to the band's quantity, or appends a band of that length. True only when a band
    // was appended; false for an empty name. modified is left as it is.
    bool add_length(const my_w_string& name, const fractional_double& length);
    // Takes length off the band's quantity; a band not yet listed is appended with the negated
    // length (a plain real). modified := 1.
    void subtract_length(const my_w_string& name, const fractional_double& length);
    // The band used by n placed pieces of first size l and second size w: top and bottom take
    // (l + allowance) x n each, left and right (w + allowance) x n, for each edge that names a band,
    // visited top, bottom, left, right. New names are appended in that order.
    void add_piece_edges(const my_w_string& top, const my_w_string& left, const my_w_string& bottom,
                         const my_w_string& right, const fractional_double& l, const fractional_double& w,
                         int32_t n, const fractional_double& allowance);

    // One "edge_band" child per band with a name, in order.
    void write_xml(pugi::xml_node element) const;
    // Replaces the list by the "edge_band" children of element; bands without a name are dropped.
    bool read_xml(pugi::xml_node element);
};
