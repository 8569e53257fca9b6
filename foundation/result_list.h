#pragma once

#include <cstdint>

#include "foundation/lists.h"

// A list of the results of a run (bars, sheets, layouts) in the order they were added. Unlike the
// plain list it owns its elements: clear deletes them, and so does the destructor, so an owner
// cannot leak them by forgetting clear. T must be complete wherever the list is destroyed.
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
    // Element at index walking from the first; null out of range, a negative index included.
    T* item_at(int32_t index) const { return item_of(node_at(index)); }
    static T* item_of(const t_node_single_link* node) { return static_cast<T*>(data_of(node)); }

    // Deletes the element of node and unlinks it; previous must be its true predecessor (unused
    // for the head). Returns the node that followed it, so a loop can delete while walking.
    t_node_single_link* delete_node(t_node_single_link* node, t_node_single_link* previous) {
        delete item_of(node);
        return remove_node(node, previous);
    }

    // Moves the elements of other, in their order, to the end of this list, which owns them from
    // then on; other is left empty. Nothing is copied.
    void take_all(t_result_list& other) {
        if (&other == this || !other.head) return;
        if (tail)
            tail->next = other.head;
        else
            head = other.head;
        tail = other.tail;
        count += other.count;
        other.reset();  // its nodes are this list's now
    }
};
