#include "foundation/result_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An element that knows its number and counts its deletions.
struct numbered {
    static int deleted;
    int number = 0;
    explicit numbered(int n) : number(n) {}
    ~numbered() { ++deleted; }
};
int numbered::deleted = 0;

using list = t_result_list<numbered>;

// The numbers in list order, after checking that the links agree with the count.
std::vector<int> numbers(const list& l) {
    std::vector<int> out;
    const t_node_single_link* last = nullptr;
    for (const t_node_single_link* node = l.head; node; node = node->next) {
        out.push_back(list::item_of(node)->number);
        last = node;
    }
    EXPECT_EQ(static_cast<int32_t>(out.size()), l.count);
    EXPECT_EQ(l.tail, last);
    return out;
}

void fill(list& l, std::initializer_list<int> values) {
    for (int v : values)
        l.add_item(new numbered(v));
}

TEST(result_list, clear_and_destruction_delete_the_elements) {
    numbered::deleted = 0;
    {
        list l;
        fill(l, {1, 2, 3});
        EXPECT_EQ(l.item_at(1)->number, 2);
        EXPECT_EQ(l.item_at(3), nullptr);
        EXPECT_EQ(l.item_at(-1), nullptr);
        t_list_single_link& plain = l;
        plain.clear();  // through the base, as a holder of a plain list would
        EXPECT_EQ(numbered::deleted, 3);
        EXPECT_EQ(numbers(l), std::vector<int>{});
        fill(l, {4, 5});
    }
    EXPECT_EQ(numbered::deleted, 5);
}

TEST(result_list, delete_node_at_the_head_inside_and_at_the_end) {
    numbered::deleted = 0;
    list l;
    fill(l, {1, 2, 3, 4});
    // Deleting every even element while walking, as a pass that drops bars does.
    t_node_single_link* previous = nullptr;
    for (t_node_single_link* node = l.head; node;) {
        if (list::item_of(node)->number % 2 == 0) {
            node = l.delete_node(node, previous);
        } else {
            previous = node;
            node = node->next;
        }
    }
    EXPECT_EQ(numbers(l), (std::vector<int>{1, 3}));
    EXPECT_EQ(numbered::deleted, 2);
    l.delete_node(l.head, nullptr);
    EXPECT_EQ(l.delete_node(l.head, nullptr), nullptr);
    EXPECT_EQ(numbers(l), std::vector<int>{});
    EXPECT_EQ(numbered::deleted, 4);
}

TEST(result_list, take_all_moves_the_elements_in_order) {
    struct t_case {
        std::initializer_list<int> target;
        std::initializer_list<int> source;
        std::vector<int> after;
    };
    const t_case cases[] = {
        {{1, 2}, {3, 4, 5}, {1, 2, 3, 4, 5}},
        {{}, {3, 4}, {3, 4}},
        {{1, 2}, {}, {1, 2}},
        {{}, {}, {}},
    };
    for (const t_case& c : cases) {
        numbered::deleted = 0;
        {
            list target;
            list source;
            fill(target, c.target);
            fill(source, c.source);
            target.take_all(source);
            EXPECT_EQ(numbers(target), c.after);
            EXPECT_EQ(numbers(source), std::vector<int>{});
            EXPECT_EQ(numbered::deleted, 0) << "nothing is deleted or copied";
            fill(target, {9});  // the list goes on from the moved tail
            fill(source, {8});
            EXPECT_EQ(numbers(target).back(), 9);
        }
        // Each element deleted once, by the list that holds it last.
        EXPECT_EQ(numbered::deleted, static_cast<int>(c.after.size()) + 2);
    }

    list self;
    fill(self, {1, 2});
    self.take_all(self);
    EXPECT_EQ(numbers(self), (std::vector<int>{1, 2}));
}

}  // namespace
