#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"

// The lists of the job whose records are known by a `name` (materials, edge bands, extra
// components): lookup by exact name, and the XML form in which a record without a name is
// never kept.

template <class R>
int32_t find_by_name(const std::vector<R>& items, const my_w_string& name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name.equals(name)) return static_cast<int32_t>(i);
    return -1;
}

// Takes amount off the quantity of the record named name; a name not listed is appended with the
// negated amount as a plain real, so the shortfall stays visible.
template <class R>
void subtract_by_name(std::vector<R>& items, const my_w_string& name, const fractional_double& amount) {
    const int32_t i = find_by_name(items, name);
    if (i >= 0) {
        items[static_cast<std::size_t>(i)].quantity.subtract_assign(amount);
        return;
    }
    R r;
    r.name = name;
    r.quantity.assign_double(-amount.to_double());
    items.push_back(r);
}

// One child `child_name` per record with a name, in list order.
template <class R>
void write_named_records(const std::vector<R>& items, pugi::xml_node element, const char* child_name) {
    for (const R& r : items)
        if (!r.name.is_empty()) r.write_xml(element.append_child(child_name));
}

// Every child `child_name` in order, each read into a new record; records whose name is empty
// after reading are dropped.
template <class R>
std::vector<R> read_named_records(pugi::xml_node element, const char* child_name) {
    std::vector<R> items;
    for (pugi::xml_node c = element.child(child_name); c; c = c.next_sibling(child_name)) {
        R r;
        r.read_xml(c);
        if (!r.name.is_empty()) items.push_back(std::move(r));
    }
    return items;
}
