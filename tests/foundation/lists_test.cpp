/*
 * Tests singly and doubly linked lists of untyped pointers, a cursor that reads a list by index,
 * and a callback slot. The lists keep head, tail and count, and check_invariants verifies after
 * each change that these agree. The plain lists free only their nodes, in clear and on
 * destruction, never the element data. Element ownership therefore rests with the caller, or with
 * a derived list that overrides clear, as owning_list does. counted elements report each deletion,
 * so the tests can see which operations free data.
 */
#include "foundation/lists.h"

#include "foundation/callback.h"

#include <gtest/gtest.h>

namespace {

// An element that counts its deletions, so a test sees which list operations free elements.
struct counted {
    // Shared by all tests, so every test that reads it first sets it to 0.
    static int deleted;
    ~counted() { ++deleted; }
};
int counted::deleted = 0;

// A result list that owns its elements, as the job model's lists do.
class owning_list : public t_list_single_link {
public:
    // Deletes each element before the base clear frees the nodes, so this walk must run first. The
    // cast means only counted elements may go into this list. The destructor does not reach this
    // override, so elements are freed only by an explicit clear.
    void clear() override {
        for (t_node_single_link* n = head; n; n = n->next) delete static_cast<counted*>(n->data);
        t_list_single_link::clear();
    }
};

// head and tail are null exactly when count is 0, the tail ends the chain, and walking from head
// meets exactly count nodes.
void check_invariants(const t_list_single_link& list) {
    EXPECT_EQ(list.head == nullptr, list.count == 0);
    EXPECT_EQ(list.tail == nullptr, list.count == 0);
    if (list.tail) {
        EXPECT_EQ(list.tail->next, nullptr);
    }
    int32_t n = 0;
    for (t_node_single_link* node = list.head; node; node = node->next) ++n;
    EXPECT_EQ(n, list.count);
}

// A negative index makes get return the first element, while node_at returns null for it. Both
// return null at or past count, and data_of(null) is null.
TEST(list_single_link, add_and_positional_reads) {
    int a = 1, b = 2, c = 3;
    t_list_single_link list;
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.get(-1), nullptr);
    list.add(&a);
    list.add(&b);
    list.add(&c);
    check_invariants(list);
    EXPECT_EQ(list.first(), &a);
    EXPECT_EQ(list.last(), &c);
    EXPECT_EQ(list.get(1), &b);
    EXPECT_EQ(list.get(-1), &a);  // a negative index reads the first element
    EXPECT_EQ(list.node_at(-1), nullptr);
    EXPECT_EQ(list.get(3), nullptr);
    EXPECT_EQ(list.node_at(3), nullptr);
    EXPECT_EQ(t_list_single_link::data_of(nullptr), nullptr);
}

TEST(list_single_link, remove_first_down_to_empty) {
    int a = 1;
    t_list_single_link list;
    list.remove_first();  // empty: nothing happens
    check_invariants(list);
    list.add(&a);
    list.remove_first();
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.count, 0);
}

// remove_node takes a node and its predecessor and returns the node that followed it. For the head
// the predecessor is not used, which the non-null dummy pointer shows. Removing the tail makes the
// predecessor the new tail.
TEST(list_single_link, remove_node_at_head_middle_and_tail) {
    int v[4] = {0, 1, 2, 3};
    t_list_single_link list;
    EXPECT_EQ(list.remove_node(nullptr, nullptr), nullptr);
    for (int& x : v) list.add(&x);

    // head: returns the new head, previous unused
    t_node_single_link* next = list.remove_node(list.head, reinterpret_cast<t_node_single_link*>(0x1));
    EXPECT_EQ(next, list.head);
    EXPECT_EQ(list.first(), &v[1]);
    check_invariants(list);

    // middle (element 2): returns the node after it
    next = list.remove_node(list.node_at(1), list.node_at(0));
    EXPECT_EQ(list.data_of(next), &v[3]);
    check_invariants(list);

    // tail: returns null and the predecessor becomes the tail
    t_node_single_link* before = list.node_at(0);
    next = list.remove_node(list.tail, before);
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(list.tail, before);
    EXPECT_EQ(list.last(), &v[1]);
    check_invariants(list);

    // the last one, which is head and tail at once
    EXPECT_EQ(list.remove_node(list.head, nullptr), nullptr);
    check_invariants(list);
}

// After a removal, prev stays where it is, because it is still the predecessor of the returned
// node; it advances only past kept nodes. The odd values 1, 3 and 5 go, leaving 0, 2 and 4.
TEST(list_single_link, remove_while_walking) {
    int v[6] = {0, 1, 2, 3, 4, 5};
    t_list_single_link list;
    for (int& x : v) list.add(&x);
    t_node_single_link* prev = nullptr;
    for (t_node_single_link* n = list.head; n;) {
        if (*static_cast<int*>(n->data) % 2 == 1) {
            n = list.remove_node(n, prev);
        } else {
            prev = n;
            n = n->next;
        }
    }
    check_invariants(list);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.get(2), &v[4]);
    EXPECT_EQ(list.last(), &v[4]);
}

// The element is added once before a clear and once before destruction, and the list frees it
// neither time; the test deletes it itself.
TEST(list_single_link, plain_clear_and_destruction_free_no_element) {
    counted::deleted = 0;
    counted* a = new counted;
    {
        t_list_single_link list;
        list.add(a);
        list.clear();
        check_invariants(list);
        list.add(a);
    }
    EXPECT_EQ(counted::deleted, 0);
    delete a;
}

// Calling clear through a base reference reaches owning_list::clear, which deletes both elements.
TEST(list_single_link, derived_list_deletes_elements_only_in_clear) {
    counted::deleted = 0;
    counted* kept = new counted;
    {
        owning_list list;
        list.add(kept);
    }  // destruction frees nodes only
    EXPECT_EQ(counted::deleted, 0);
    delete kept;
    counted::deleted = 0;

    owning_list list;
    list.add(new counted);
    list.add(new counted);
    t_list_single_link& base = list;
    base.clear();  // the virtual clear of the derived list
    EXPECT_EQ(counted::deleted, 2);
    EXPECT_EQ(list.count, 0);
}

// prev links run back from tail to head, and head's prev is null, also after remove_first.
// remove_first on an empty list does nothing, and clear frees no element.
TEST(list_double_link, add_remove_and_links) {
    int v[3] = {0, 1, 2};
    t_list_double_link list;
    list.remove_first();
    for (int& x : v) list.add(&x);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.tail->prev->prev, list.head);
    EXPECT_EQ(list.head->prev, nullptr);
    list.remove_first();
    EXPECT_EQ(list.first(), &v[1]);
    EXPECT_EQ(list.head->prev, nullptr);
    list.remove_first();
    list.remove_first();
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.count, 0);
    counted::deleted = 0;
    counted* a = new counted;
    list.add(a);
    list.clear();
    EXPECT_EQ(counted::deleted, 0);
    delete a;
}

// Repeated, next, earlier and out-of-range indices, asked in any order, each give the right
// element or null.
TEST(result_cursor, sequential_reads_step_and_others_walk) {
    int v[6] = {0, 1, 2, 3, 4, 5};
    t_list_single_link list;
    for (int& x : v) list.add(&x);
    t_result_cursor cursor;
    EXPECT_EQ(cursor.get(list, 3), &v[3]);
    EXPECT_EQ(cursor.get(list, 3), &v[3]);
    EXPECT_EQ(cursor.get(list, 4), &v[4]);
    EXPECT_EQ(cursor.get(list, 2), &v[2]);
    EXPECT_EQ(cursor.get(list, 6), nullptr);
    EXPECT_EQ(cursor.get(list, -1), nullptr);
    EXPECT_EQ(cursor.get(list, 0), &v[0]);
    EXPECT_EQ(cursor.get(list, 1), &v[1]);
}

// After list.clear the cursor's remembered position must not be followed. get checks the index
// against the list itself and returns null. reset drops that position before the list is reused.
TEST(result_cursor, a_reset_cursor_never_reads_a_cleared_list) {
    int v[3] = {0, 1, 2};
    t_list_single_link list;
    for (int& x : v) list.add(&x);
    t_result_cursor cursor;
    EXPECT_EQ(cursor.get(list, 1), &v[1]);
    list.clear();
    EXPECT_EQ(cursor.get(list, 1), nullptr);  // range-checked against the list itself
    EXPECT_EQ(cursor.get(list, 2), nullptr);
    cursor.reset();
    int w = 9;
    list.add(&w);
    EXPECT_EQ(cursor.get(list, 0), &w);
}

// Calling an empty slot does nothing. A filled slot calls function with user, here incrementing
// calls, and clear sets both back to null.
TEST(callback, calls_with_the_user_pointer_and_clears) {
    int calls = 0;
    t_callback cb;
    cb();  // empty slot: nothing happens
    cb.function = [](void* user) { ++*static_cast<int*>(user); };
    cb.user = &calls;
    cb();
    cb();
    EXPECT_EQ(calls, 2);
    cb.clear();
    EXPECT_EQ(cb.function, nullptr);
    EXPECT_EQ(cb.user, nullptr);
}

}  // namespace
