#pragma once

#include <cstdint>

namespace pugi {
class xml_node;
}

// Page margins of printouts: absolute and in percent. Only stored.
struct t_print_margins {
    int32_t top = 5;
    int32_t bottom = 5;
    int32_t left = 5;
    int32_t right = 5;
    int32_t top_percent = 5;
    int32_t bottom_percent = 5;
    int32_t left_percent = 5;
    int32_t right_percent = 5;

    void set_defaults() { *this = t_print_margins(); }
    void write_xml(pugi::xml_node element) const;
    // Per side: the percent key with the plain key as the absolute margin; or, in files that
    // knew only the plain key, that key as the percent margin; or, with neither, percent 5 and
    // absolute 10.
    bool read_xml(pugi::xml_node element);
};

// Printing of 1D results. Only stored.
struct t_print_options_1d {
    t_print_margins print_margins;
    bool print_header = false;

    void set_defaults() { *this = t_print_options_1d(); }
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};

// Printing of 2D layouts. Only stored.
struct t_print_options_2d {
    int32_t sheets_per_page_horizontal = 1;
    int32_t sheets_per_page_vertical = 1;
    double print_magnification = 100.0;
    bool print_only_usable_part = false;
    bool fill_wastes = true;
    t_print_margins print_margins;
    bool print_header = false;
    int32_t line_thickness_contours = 1;    // 1 to 5
    int32_t line_thickness_edge_bands = 5;  // 1 to 15

    void set_defaults() { *this = t_print_options_2d(); }
    void write_xml(pugi::xml_node element) const;
    // A line thickness out of its range, or absent, reads as 1.
    bool read_xml(pugi::xml_node element);
};

// Which statistics pages are printed or saved. For 1D results the pages are utilized_parts,
// utilized_stock, garbage_waste, reused_waste, materials and finals (the miscellaneous page); the
// other flags are only stored.
struct t_print_statistics_options {
    bool title = false;
    bool edge_bands = true;
    bool extra_components = true;
    bool utilized_parts = true;
    bool utilized_stock = true;
    bool garbage_waste = true;
    bool reused_waste = true;
    bool materials = true;
    bool finals = true;
    bool summary = true;
    bool price = true;

    void set_defaults() { *this = t_print_statistics_options(); }
    void write_xml(pugi::xml_node element) const;
    // An absent flag reads true, title included.
    bool read_xml(pugi::xml_node element);
};
