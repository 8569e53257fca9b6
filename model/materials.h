#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/file_result.h"
#include "foundation/fractional.h"
#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;

// Parts and stock name their material; the materials list gives each linear material its
// properties. The program keeps one list in "materials.xml"; projects carry their own copy.

// One linear material (a profile, pipe or bar kind).
struct t_bar_type {
    // The key by which parts and stock refer to the material; a material without a name is never
    // kept in a list.
    my_w_string name;
    // Whether a mitre piece of this material may be turned about the x, y and z axis.
    int8_t ox_rotation_allowed = 1;
    int8_t oy_rotation_allowed = 1;
    int8_t oz_rotation_allowed = 1;
    my_w_string label;
    // Mass and surface area per unit of length; the statistics multiply them by the cut length.
    fractional_double mass;
    fractional_double area;
    uint32_t color = 0xFFFFFF;

    void assign(const t_bar_type& other) { *this = other; }

    // One "material" element: "name", "label", "color", "ox_rotation_allowed",
    // "oy_rotation_allowed", "oz_rotation_allowed", "mass", "area".
    void write_xml(pugi::xml_node element) const;
    // Each element judged by its own presence: name and label taken when present; color absent
    // white; a rotation permission is the first digit of its text, 1 when absent or empty; mass
    // and area absent 0.
    void read_xml(pugi::xml_node element);
};

// The list of linear materials.
class t_bars_type_array {
public:
    std::vector<t_bar_type> items;
    // 1 = changed since the last successful save.
    uint8_t modified = 0;

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    // Drops every material; modified := 0.
    void clear();
    // Index of the first material with exactly that name (letter case counts), -1 when none.
    int32_t find(const my_w_string& name) const;
    // Appends a copy unless its name is empty or listed already; modified := 1 when it did.
    bool add(const t_bar_type& material);
    // As add, for a material with that name and default properties.
    bool add_name(const my_w_string& name);
    // Appends, in order, every material of other whose name is not empty and not yet listed.
    // False, and nothing changes, when other is empty; otherwise modified := 1 (also when nothing
    // was new) and true.
    bool merge(const t_bars_type_array& other);
    // add_name for the material of every part (used or not), and of every stock item. True when
    // at least one name was added; the caller then saves the materials file.
    bool add_materials_of_parts(const t_parts_fractional_or_true_shape_array& parts);
    bool add_materials_of_stock(const t_stock_fractional_or_true_shape_array& stock);

    // One "material" child per material with a name, in order.
    void write_xml(pugi::xml_node element) const;
    // Replaces the list by the "material" children of element; those without a name are dropped.
    // Two materials of the same name are both kept. modified := 0.
    bool read_xml(pugi::xml_node element);

    // The materials file: "data" / "materials" / "linear". A failed save keeps the old file whole
    // and sets modified; a successful one clears it.
    t_file_result save_file(const std::string& path);
    // A failure, with the list unchanged, when the file cannot be parsed or lacks one of the three
    // elements.
    t_file_result load_file(const std::string& path);
};

// The program's one list of linear materials.
class t_materials_types : public t_bars_type_array {};

// One sheet material; this program only keeps them in project files.
struct t_sheet_bar_type {
    my_w_string name;
    my_w_string label;
    fractional_double thickness;
    uint32_t color = 0xFFFFFF;
    // A picture or drawing of the material.
    my_w_string filename;
    fractional_double mass;

    // One "material" element: "name", "thickness", "label", "filename", "color", "mass". Absent
    // elements read: name and label empty, thickness and mass 0, color white; filename is taken
    // only when present.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

class t_sheet_bars_type_array {
public:
    std::vector<t_sheet_bar_type> items;

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    void clear() { items.clear(); }
    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};
