#include "app/panel_resize_rule.h"

t_panel_resize panel_resize_rule(bool container_hidden, int new_size, int current_size, int first, int second,
                                 int splitter_size, int min_size) {
    t_panel_resize result{true, first, second};
    if (container_hidden || new_size > current_size || new_size > first + second + splitter_size) return result;
    if (new_size <= 2 * min_size + splitter_size) return {false, first, second};
    result.first = new_size - second - splitter_size;
    if (result.first < min_size) {
        result.first = first;
        result.second = new_size - first - splitter_size;
    }
    return result;
}
