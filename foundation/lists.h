#pragma once

#include <cstdint>

// Linked lists of untyped element pointers. A list owns its nodes, never its elements: clear and
// the destructor free nodes only. A list that owns its elements is a t_result_list
// (foundation/result_list.h), which deletes them in clear and in its destructor.

struct t_node_single_link {
    void* data = nullptr;
    t_node_single_link* next = nullptr;
};

class t_list_single_link {
public:
    t_node_single_link* head = nullptr;
    t_node_single_link* tail = nullptr;
    int32_t count = 0;

    t_list_single_link() = default;
    virtual ~t_list_single_link();
    t_list_single_link(const t_list_single_link&) = delete;
    t_list_single_link& operator=(const t_list_single_link&) = delete;

    // Forgets the nodes without freeing them.
    void reset();
    virtual void clear();

    void add(void* element);
    void remove_first();

    // Element at index walking from the head; null past the end; a negative index gives the first.
    void* get(int32_t index) const;
    // Node at index; null for a negative index or past the end.
    t_node_single_link* node_at(int32_t index) const;
    void* first() const;
    void* last() const;
    static void* data_of(const t_node_single_link* node) { return node ? node->data : nullptr; }

    // Unlinks and frees node (not its element); previous must be its true predecessor (unused
    // for the head). Returns the node that followed it, so a loop can remove while walking.
    t_node_single_link* remove_node(t_node_single_link* node, t_node_single_link* previous);

private:
    void free_nodes();
};

struct t_node_double_link {
    void* data = nullptr;
    t_node_double_link* next = nullptr;
    t_node_double_link* prev = nullptr;
};

class t_list_double_link {
public:
    t_node_double_link* head = nullptr;
    t_node_double_link* tail = nullptr;
    int32_t count = 0;

    t_list_double_link() = default;
    virtual ~t_list_double_link();
    t_list_double_link(const t_list_double_link&) = delete;
    t_list_double_link& operator=(const t_list_double_link&) = delete;

    virtual void clear();
    void add(void* element);
    void remove_first();
    void* first() const;
    static void* data_of(const t_node_double_link* node) { return node ? node->data : nullptr; }

private:
    void free_nodes();
};

// Sequential reads of a result list by index: reading 0, 1, 2, ... costs one step each. The
// owner resets it whenever the list it reads is cleared or refilled.
class t_result_cursor {
public:
    void reset() {
        last_index_ = -1;
        node_ = nullptr;
    }
    // Element at index of list, or null when the index is out of range.
    void* get(const t_list_single_link& list, int32_t index);

private:
    int32_t last_index_ = -1;
    t_node_single_link* node_ = nullptr;
};
