/*
 * Singly and doubly linked lists of untyped pointers that keep head, tail and count, append at the
 * tail and drop from the head. add allocates each node; remove_first, remove_node, clear and the
 * destructor delete nodes but never the elements. t_result_cursor remembers the last index and
 * node it read, so the next index costs one step instead of a walk from the head.
 */
#include "foundation/lists.h"

// --- singly linked ---

t_list_single_link::~t_list_single_link() { free_nodes(); }

// Only pointers and count are cleared; free_nodes calls this after deleting every node.
void t_list_single_link::reset() {
    head = nullptr;
    tail = nullptr;
    count = 0;
}

void t_list_single_link::free_nodes() {
    t_node_single_link* node = head;
    while (node) {
        t_node_single_link* next = node->next;
        delete node;
        node = next;
    }
    reset();
}

void t_list_single_link::clear() { free_nodes(); }

void t_list_single_link::add(void* element) {
    auto* node = new t_node_single_link{element, nullptr};
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
    ++count;
}

void t_list_single_link::remove_first() {
    if (!head) return;
    t_node_single_link* old = head;
    head = old->next;
    delete old;
    --count;
    // Without this, tail would still point at the freed node and the next add would link onto it.
    if (count == 0) {
        head = nullptr;
        tail = nullptr;
    }
}

t_node_single_link* t_list_single_link::node_at(int32_t index) const {
    if (index < 0) return nullptr;
    t_node_single_link* node = head;
    for (int32_t i = 0; node && i < index; ++i) node = node->next;
    return node;
}

void* t_list_single_link::get(int32_t index) const {
    // Unlike node_at, a negative index here gives the first element rather than null.
    if (index < 0) return first();
    return data_of(node_at(index));
}

void* t_list_single_link::first() const { return data_of(head); }

void* t_list_single_link::last() const { return data_of(tail); }

t_node_single_link* t_list_single_link::remove_node(t_node_single_link* node, t_node_single_link* previous) {
    if (count == 0 || !node) return nullptr;
    if (node == head) {
        head = node->next;
        delete node;
        --count;
        if (count == 0) tail = nullptr;
        return head;
    }
    if (node == tail) {
        // previous must be non-null here and in the middle case; only the head branch ignores it.
        previous->next = nullptr;
        tail = previous;
        delete node;
        --count;
        return nullptr;
    }
    t_node_single_link* next = node->next;
    previous->next = next;
    delete node;
    --count;
    return next;
}

// --- doubly linked ---

t_list_double_link::~t_list_double_link() { free_nodes(); }

void t_list_double_link::free_nodes() {
    t_node_double_link* node = head;
    while (node) {
        t_node_double_link* next = node->next;
        delete node;
        node = next;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
}

void t_list_double_link::clear() { free_nodes(); }

void t_list_double_link::add(void* element) {
    auto* node = new t_node_double_link{element, nullptr, tail};
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
    ++count;
}

void t_list_double_link::remove_first() {
    if (!head) return;
    t_node_double_link* old = head;
    head = old->next;
    // The new head's prev would otherwise point at the node about to be deleted.
    if (head) head->prev = nullptr;
    delete old;
    --count;
    if (count == 0) {
        head = nullptr;
        tail = nullptr;
    }
}

void* t_list_double_link::first() const { return data_of(head); }

// --- result cursor ---

void* t_result_cursor::get(const t_list_single_link& list, int32_t index) {
    if (index < 0 || index >= list.count) return nullptr;
    t_node_single_link* node;
    // Reading 0, 1, 2 walks from the head once, then follows next for each step; any other jump
    // walks from the head again.
    if (index == last_index_ && node_)
        node = node_;
    else if (last_index_ != -1 && index == last_index_ + 1 && node_)
        node = node_->next;
    else
        node = list.node_at(index);
    last_index_ = index;
    node_ = node;
    return t_list_single_link::data_of(node);
}
