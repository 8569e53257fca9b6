#pragma once

#include <cstdint>

namespace pugi {
class xml_node;
}

// One column of a table's column set: where the grid shows it, how wide it is and whether the user
// wants it. Two columns of a set may share a grid column (the row number and the row's check box).
struct t_column_info {
    // The absolute grid column (hidden grid columns count too); -1: not in the grid.
    int32_t index = -1;
    // Pixels; 0 or less: the column has no width.
    int32_t width = 70;
    bool visible = true;

    // Appends "i", "v" and "w".
    void write_xml(pugi::xml_node element) const;
    // Takes the width ("w", -1 when absent) and, for a column that is in the grid, the visibility
    // ("v" equal to 1). The grid column is never read: it always comes from the program's own
    // layout, whatever the file says.
    void read_xml(pugi::xml_node element);
    bool is_shown() const { return visible && index != -1 && width > 0; }
};

// Sorts by ascending index; columns with equal indexes keep no particular order, but the same one
// on every run.
void sort_columns_by_index(t_column_info* columns, int32_t count);
