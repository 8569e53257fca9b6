#pragma once

#include <cstdint>

#include "foundation/lists.h"

// A list of the solutions of a run, in the order they were added. Unlike the plain list it owns
// its elements: clear deletes them, and so does the destructor, so an owner cannot leak them by
// forgetting clear.
template <class T>
class t_result_list : public t_list_single_link {
public:
    t_result_list() = default;
    ~t_result_list() override { clear(); }

    void clear() override {
        while (head) {
            delete item_of(head);
            remove_first();
        }
    }

    // Takes ownership of item and appends it.
    void add_item(T* item) { add(item); }
    // Element at index walking from the first; null out of range.
    T* item_at(int32_t index) const { return item_of(node_at(index)); }
    static T* item_of(const t_node_single_link* node) { return static_cast<T*>(data_of(node)); }
};
