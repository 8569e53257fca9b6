#pragma once

#include <cstdint>

#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// A font choice of the settings: for the pattern drawings, printing, grids and labels. The window
// layer turns it into a real font and back.
struct t_cad_font {
    my_w_string name;
    int32_t size;  // points
    bool italic;
    bool bold;
    // Set when the record is taken from a window font; never stored in a file.
    int32_t pixels_per_inch;

    t_cad_font() { set_defaults(); }

    // "Times New Roman", 12 points, upright, regular.
    void set_defaults();
    // Takes name, size and style of another font; pixels_per_inch stays this record's own.
    void assign(const t_cad_font& other);

    // "name", "size", "bold", "italic" as children of element.
    void write_xml(pugi::xml_node element) const;
    // An absent name keeps the current one; an absent size reads 10 and an absent style false,
    // as files written before those fields existed always did.
    bool read_xml(pugi::xml_node element);
};
