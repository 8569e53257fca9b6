// The material box of the parts and stock grids and the materials list behind it.

#include "windows/material_combo.h"

#include "model/materials.h"
#include "model/parts.h"
#include "model/stock.h"

#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Collects the box's item texts in order, including the leading empty item.
QStringList items_of(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Builds a materials list holding only names; every other field of each material keeps its
// default.
t_bars_type_array list_of(std::initializer_list<const char*> names) {
    t_bars_type_array list;
    for (const char* name : names) {
        t_bar_type material;
        material.name = my_w_string(name);
        list.items.push_back(material);
    }
    return list;
}

// A parts or stock list whose rows name these materials.
template <class List>
List rows_of(std::initializer_list<const char*> materials) {
    List list;
    for (const char* material : materials) {
        list.items.emplace_back();
        list.items.back().material = my_w_string(material);
    }
    return list;
}

t_parts_fractional_or_true_shape_array parts_of(std::initializer_list<const char*> materials) {
    return rows_of<t_parts_fractional_or_true_shape_array>(materials);
}

t_stock_fractional_or_true_shape_array stock_of(std::initializer_list<const char*> materials) {
    return rows_of<t_stock_fractional_or_true_shape_array>(materials);
}

// to_utf8 hands back a buffer that the caller frees with delete[], so the text is copied into a
// std::string before the buffer is freed.
std::vector<std::string> names_of(const t_bars_type_array& list) {
    std::vector<std::string> names;
    for (const t_bar_type& m : list.items) {
        char* utf8 = m.name.to_utf8();
        names.emplace_back(utf8);
        delete[] utf8;
    }
    return names;
}

}  // namespace

// Each case starts from a new box and an empty list, runs its steps, then compares the box items,
// the list names and whether the list was marked modified.
TEST(material_combo, box_and_list_follow_each_other) {
    const struct {
        const char* name;
        std::function<void(QComboBox&, t_bars_type_array&)> act;
        QStringList items;                // the box afterwards
        std::vector<std::string> list;    // the list afterwards
        bool list_modified;
    } cases[] = {
        {"an empty list fills the empty item alone",
         [](QComboBox& box, t_bars_type_array& list) { fill_materials_combo(box, list); }, {""}, {}, false},
        {"names sort without letter case",
         [](QComboBox& box, t_bars_type_array& list) {
             // The box sorts without regard to letter case, so "A" comes before "b". The list
             // itself keeps its own order.
             list = list_of({"b", "A"});
             fill_materials_combo(box, list);
         },
         {"", "A", "b"}, {"b", "A"}, false},
        {"a material met again in another case or with blanks is not added twice",
         [](QComboBox& box, t_bars_type_array& list) {
             fill_materials_combo(box, list);
             // " steel " trims to "steel", which equals "Steel" when case is ignored. The empty
             // name matches the empty item the box already holds, so only "Steel" is added.
             add_parts_materials_to_combo(box, parts_of({"Steel", " steel ", ""}));
         },
         {"", "Steel"}, {}, false},
        {"blanks only trim to the empty item, which a filled box holds",
         [](QComboBox& box, t_bars_type_array& list) {
             list = list_of({"Pipe"});
             fill_materials_combo(box, list);
             // A tab or a run of spaces trims to the empty name, which the filled box already
             // holds, so nothing is added.
             add_stock_materials_to_combo(box, stock_of({"   ", "\t"}));
         },
         {"", "Pipe"}, {"Pipe"}, false},
        {"the list compares with letter case and gains steel beside Steel",
         [](QComboBox& box, t_bars_type_array& list) {
             fill_materials_combo(box, t_bars_type_array());
             add_stock_materials_to_combo(box, stock_of({"steel"}));
             list = list_of({"Steel"});
             // The box ignores case but the list does not. "steel" in the box does not match
             // "Steel" in the list, so it is appended and the list is marked modified.
             add_combo_materials_to_list(list, box);
         },
         {"", "steel"}, {"Steel", "steel"}, true},
        {"a box of the empty item alone changes nothing",
         [](QComboBox& box, t_bars_type_array& list) {
             fill_materials_combo(box, t_bars_type_array());
             list = list_of({"Alu"});
             // The leading empty item is skipped when copying back, so a box holding only that
             // item adds nothing.
             add_combo_materials_to_list(list, box);
         },
         {""}, {"Alu"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox box;
        t_bars_type_array list;
        c.act(box, list);
        EXPECT_EQ(items_of(box), c.items);
        EXPECT_EQ(names_of(list), c.list);
        EXPECT_EQ(list.modified != 0, c.list_modified);
    }
}

// New items go to their case-insensitive sorted place, after any equal ones. "PIPE" lands after
// "pipe" and "Pipe", and "b" lands before "Beam" because "b" sorts before "beam".
TEST(material_combo, items_join_at_their_sorted_place_after_equal_ones) {
    QComboBox box;
    // Filling from a list skips no names, so the list's empty name follows the box's own empty
    // item.
    fill_materials_combo(box, list_of({"pipe", "Beam", "", "angle", "Pipe"}));
    // Stored as they stand: the empty name and the two spellings of pipe are all kept, in order.
    EXPECT_EQ(items_of(box), (QStringList{"", "", "angle", "Beam", "pipe", "Pipe"}));
    add_sorted_combo_item(box, "PIPE");
    add_sorted_combo_item(box, "Zinc");
    add_sorted_combo_item(box, "b");
    EXPECT_EQ(items_of(box), (QStringList{"", "", "angle", "b", "Beam", "pipe", "Pipe", "PIPE", "Zinc"}));

    // New names of parts and stock land sorted too; the first of two spellings wins.
    add_parts_materials_to_combo(box, parts_of({" copper", "Copper", "zinc"}));
    add_stock_materials_to_combo(box, stock_of({"Chrome  ", "angle"}));
    EXPECT_EQ(items_of(box),
              (QStringList{"", "", "angle", "b", "Beam", "Chrome", "copper", "pipe", "Pipe", "PIPE", "Zinc"}));

    // Back into a list: every item after the first, blanks and case-variants as the list judges them.
    t_bars_type_array list;
    // Both empty items are left out of the list. The list compares with letter case, so all three
    // spellings of pipe become separate materials.
    add_combo_materials_to_list(list, box);
    EXPECT_EQ(names_of(list), (std::vector<std::string>{"angle", "b", "Beam", "Chrome", "copper", "pipe", "Pipe",
                                                        "PIPE", "Zinc"}));
    // A material made from a box item takes these field values rather than being copied from
    // another material.
    const t_bar_type& added = list.items.front();
    EXPECT_EQ(added.ox_rotation_allowed, 1);
    EXPECT_EQ(added.color, 0xFFFFFFu);
    EXPECT_TRUE(added.mass.is_zero());
}
