/*
 * Writes a column as "i", "v" and "w" children, restores its width and visibility, and sorts
 * column arrays by grid index.
 */
#include "settings/column_info.h"

#include <pugixml.hpp>

#include "foundation/middle_pivot_sort.h"
#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"

void t_column_info::write_xml(pugi::xml_node element) const {
    xml_append_int(element, "i", index);
    xml_append_int(element, "v", visible ? 1 : 0);
    xml_append_int(element, "w", width);
}

void t_column_info::read_xml(pugi::xml_node element) {
    // The index is never read back, so the layout must set it before this call or the stored
    // visibility is skipped.
    if (index != -1) {
        if (pugi::xml_node v = element.child("v")) visible = int_from_c_text(v.child_value()) == 1;
    }
    width = xml_int_or(element.child("w"), -1);
}

void sort_columns_by_index(t_column_info* columns, int32_t count) {
    if (!columns || count < 2) return;
    middle_pivot_sort(columns, 0, count - 1,
                      [](const t_column_info& a, const t_column_info& b) { return a.index < b.index; });
}
