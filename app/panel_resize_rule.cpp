/*
 * Works out how a container holding two panels and a splitter may take a new size, and what each
 * panel's size becomes. It returns the sizes and leaves applying them to the caller.
 */
#include "app/panel_resize_rule.h"

#include <algorithm>

t_panel_resize panel_resize_rule(bool container_hidden, int new_size, int current_size, int first, int second,
                                 int splitter_size, int min_size, int wanted_first) {
    t_panel_resize result{true, first, second};
    if (container_hidden) return result;
    if (new_size > current_size) {
        // Worked example with new_size 1000, first 300, second 400, splitter 5 and wanted_first
        // 400: room is 295, and the first panel regains 100 to reach 400. The second gets 400 +
        // 295 - 100 = 595, so 400 + 595 + 5 fills the 1000.
        const int room = new_size - first - second - splitter_size;
        const int regained = std::clamp(wanted_first - first, 0, std::max(room, 0));
        result.first = first + regained;
        result.second = second + std::max(room, 0) - regained;
        return result;
    }
    if (new_size > first + second + splitter_size) return result;
    if (new_size <= 2 * min_size + splitter_size) return {false, first, second};
    result.first = new_size - second - splitter_size;
    if (result.first < min_size) {
        result.first = first;
        result.second = new_size - first - splitter_size;
    }
    return result;
}
