#pragma once

#include <cstdint>
#include <vector>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"

namespace pugi {
class xml_node;
}

// Extra components: hardware sold with a job, kept in stock and demanded with the parts.

struct t_extra_component {
    my_w_string name;
    // The maker's part number.
    my_w_string part_no;
    // The unit the quantity counts in.
    my_w_string unit;
    fractional_double quantity;
    double price = 0;
    my_w_string label;

    // One "row" element: "name", "unit", "price", "quantity", "label", "part_no". Absent elements
    // read: price and quantity 0, label and part_no empty; name and unit only when present.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

// The inventory of extra components.
class t_extra_components_array {
public:
    std::vector<t_extra_component> items;
    // 1 = changed since it was last saved.
    uint8_t modified = 0;

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    // Drops every component; modified := 0.
    void clear();
    // Deep copy; modified := 1.
    void assign(const t_extra_components_array& other);
    // Index of the first component with exactly that name, -1 when none.
    int32_t find(const my_w_string& name) const;
    // Takes quantity off the component's; a name not in stock is appended with the negated
    // quantity (a plain real). modified := 1.
    void subtract_quantity(const my_w_string& name, const fractional_double& quantity);

    // One "row" child per component with a name, in order.
    void write_xml(pugi::xml_node element) const;
    // Replaces the list by the "row" children of element; components without a name are dropped.
    bool read_xml(pugi::xml_node element);
};

// An extra component demanded with the parts.
struct t_extra_component_of_parts {
    my_w_string name;
    fractional_double quantity;

    // One "row" element: "name", "quantity". An absent quantity reads 1.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

class t_extra_components_of_parts_array {
public:
    std::vector<t_extra_component_of_parts> items;
    // 1 = unchanged since it was last saved or loaded.
    uint8_t saved = 1;

    int32_t count() const { return static_cast<int32_t>(items.size()); }
    int32_t get_count() const { return count(); }
    // Drops every component; saved stays 1 only when the list was already empty and saved.
    void clear();
    // Deep copy; saved := 0.
    void assign(const t_extra_components_of_parts_array& other);

    void write_xml(pugi::xml_node element) const;
    bool read_xml(pugi::xml_node element);
};
