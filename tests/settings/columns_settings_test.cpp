/*
 * Tests how t_columns_settings and t_cols_as_strings go to and from XML, checked through the
 * element names and texts of the fixture's written and parsed elements. Three write flags decide
 * which groups of column sets are written. Reading fills only the sets whose own element is
 * present. The two import orders are rebuilt from a count and numbered entries: damaged counts are
 * cut or read as zero, a repeated import kind becomes -1, and entries are matched only by their
 * exact element name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/columns_settings.h"
#include "tests/settings/xml_fixture.h"

namespace {

// Writes c into a fresh element with the given flags and returns the top-level child names in
// written order, so a check can compare both which groups appear and where they sit.
std::vector<std::string> written_names(const t_columns_settings& c, bool write_1d, bool write_2d,
                                       bool write_any) {
    t_written_element e;
    c.write_xml(e.node(), write_1d, write_2d, write_any);
    return e.child_names();
}

TEST(columns_settings, flags_choose_the_groups_written) {
    t_columns_settings c;
    // Three parts entries and two stock entries make the tail end with a count element and then
    // one numbered element per entry for each list.
    c.import_parts_order = {0, 1, 2};
    c.import_stock_order = {0, 4};
    const std::vector<std::string> common_head = {"parts", "stock", "import_parts_as_string",
                                                  "import_stock_as_string"};
    const std::vector<std::string> group_1d = {"results_1d",         "import_bars",       "bars",
                                               "utilized_parts_1d",  "utilized_stock_1d", "waste_1d",
                                               "materials_stats_1d", "final_stats_1d",    "pieces_1d"};
    const std::vector<std::string> group_2d = {"utilized_parts_2d", "summary_2d", "sheets_bars",
                                               "import_sheet_bars", "cuts_relative_2d"};
    const std::vector<std::string> group_any = {"utilized_parts_any", "utilized_stock_any",
                                                "materials_stats_any", "final_stats_any", "pieces_any"};
    const std::vector<std::string> tail = {"edge_bands",
                                           "extra_components",
                                           "extra_components_of_parts",
                                           "products",
                                           "product_parts",
                                           "products_parameterized",
                                           "product_parts_parameterized",
                                           "product_variables",
                                           "import_parts_order_count",
                                           "import_parts_order0",
                                           "import_parts_order1",
                                           "import_parts_order2",
                                           "import_stock_order_count",
                                           "import_stock_order0",
                                           "import_stock_order1"};

    // With only the 1D flag the record is the common head, then the 1D group, then the tail, with
    // nothing from the 2D or any-shape groups in between.
    std::vector<std::string> expected = common_head;
    expected.insert(expected.end(), group_1d.begin(), group_1d.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(written_names(c, true, false, false), expected);

    // All three flags together add 17 elements. The two lists above name ten of them, so only
    // their presence is checked, not their place.
    const std::vector<std::string> all = written_names(c, true, true, true);
    EXPECT_EQ(all.size(), expected.size() + 12 + 5);
    auto has = [&all](const std::string& name) {
        return std::find(all.begin(), all.end(), name) != all.end();
    };
    for (const std::string& name : group_2d)
        EXPECT_TRUE(has(name)) << name;
    for (const std::string& name : group_any)
        EXPECT_TRUE(has(name)) << name;

    t_written_element e;
    c.write_xml(e.node(), true, false, false);
    // waste_1d is written as an element but holds no child element.
    EXPECT_EQ(std::string(e.node().child("waste_1d").first_child().name()), "") << "waste_1d is always empty";
}

TEST(columns_settings, an_empty_element_changes_no_set_and_empties_the_import_orders) {
    t_columns_settings c;
    c.parts.length = {1, 120, false};
    c.import_parts_order = {0, 1, 2};
    c.import_stock_order = {0, 1};
    // An element without any set children leaves the parts width and visibility where they were,
    // yet both import orders are cleared because their counts are absent.
    c.read_xml(t_xml_element("<columns/>").node());
    EXPECT_EQ(c.parts.length.width, 120);
    EXPECT_FALSE(c.parts.length.visible);
    EXPECT_TRUE(c.import_parts_order.empty());
    EXPECT_TRUE(c.import_stock_order.empty());
}

TEST(columns_settings, round_trip_of_the_persisted_sets) {
    t_columns_settings c;
    c.parts.length = {1, 121, true};
    c.parts.customer = {8, 0, false};
    c.stock.priority = {7, 33, false};
    c.results_1d.pieces = {12, 640, true};
    c.pieces_1d.end_top = {6, 44, false};
    c.bars.picture.width = 15;
    c.materials_stats_1d.height.width = 16;
    c.products_parameterized.label.width = 17;
    c.product_parts_parameterized.color.width = 18;
    // The -1 entry and the missing middle string check that gaps in both import lists survive a
    // write and a read.
    c.import_parts_order = {0, 3, -1, 1};
    c.import_stock_order = {0, 7, 2};
    c.import_parts_as_string.strings = {my_utf8_string("Länge"), std::nullopt, my_utf8_string("Menge")};

    t_written_element e;
    c.write_xml(e.node(), true, false, false);
    t_columns_settings r;
    // Only the grid indexes are copied to the reader by hand; every width, visibility and list in
    // the second write has to come from read_xml.
    r.parts.length.index = 1;
    r.parts.customer.index = 8;
    r.stock.priority.index = 7;
    r.results_1d.pieces.index = 12;
    r.pieces_1d.end_top.index = 6;
    r.read_xml(e.node());
    t_written_element again;
    r.write_xml(again.node(), true, false, false);
    EXPECT_EQ(again.xml(), e.xml());
    EXPECT_FALSE(r.parts.customer.visible);
    EXPECT_EQ(r.import_parts_order, (std::vector<int32_t>{0, 3, -1, 1}));
    ASSERT_EQ(r.import_parts_as_string.count(), 3);
    EXPECT_FALSE(r.import_parts_as_string.strings[1].has_value());
    EXPECT_STREQ(r.import_parts_as_string.strings[2]->c_str(), "Menge");
}

// Gives every written width a value of its own, but where reading takes the column from elsewhere.
void change_every_width(pugi::xml_node node, int& serial) {
    // Walks the tree depth first and gives each w element it reaches 101, 102 and so on. After
    // reading, a width taken from the wrong element, or from none, shows up as a difference.
    for (pugi::xml_node child : node.children()) {
        const std::string name = child.name();
        if (name == "import_sheet_bars") continue;  // read from its older name
        // node is the parent here, so set is the name of the set that holds this column.
        const std::string set = node.name();
        if ((set == "pieces_2d" || set == "pieces_any") &&
            (name == "left" || name == "top" || name == "right" || name == "bottom"))
            continue;
        // rfind from position 0 matches only at the start, so this catches every set whose name
        // begins with products, the parameterized ones included.
        if (set.rfind("products", 0) == 0 && (name == "index" || name == "picture")) continue;  // not read
        // The pre-increment makes the first width 101 and leaves serial as the number of widths
        // changed.
        if (name == "w") child.text().set(100 + ++serial);
        change_every_width(child, serial);
    }
}

TEST(columns_settings, every_written_set_is_read_back_from_its_own_element) {
    t_written_element e;
    t_columns_settings().write_xml(e.node(), true, true, true);
    int serial = 0;
    change_every_width(e.node(), serial);
    // Widths sit several levels down, so more than 350 changes shows the walk went deep instead of
    // stopping near the top.
    EXPECT_GT(serial, 350);
    t_columns_settings r;
    r.read_xml(e.node());
    t_written_element again;
    r.write_xml(again.node(), true, true, true);
    // Equal texts mean each changed width was read back from its own element.
    EXPECT_EQ(again.xml(), e.xml());
}

TEST(columns_settings, a_file_of_this_program_leaves_the_2d_and_any_shape_sets_as_constructed) {
    t_columns_settings c;
    c.utilized_parts_2d.length.width = 5;
    c.pieces_any.price.width = 6;
    t_written_element e;
    c.write_xml(e.node(), true, false, false);
    t_columns_settings r;
    r.read_xml(e.node());
    // The 2D and any-shape elements were never written, so the fresh reader keeps its constructed
    // width of 70 for those sets instead of 5 and 6.
    EXPECT_EQ(r.utilized_parts_2d.length.width, 70);
    EXPECT_EQ(r.pieces_any.price.width, 70);
}

TEST(columns_settings, import_sheet_bars_is_read_from_its_older_name) {
    t_columns_settings c;
    // The set appears twice: under import_sheet_bars, the name it is written under, and under
    // import_sheets_bars.
    c.read_xml(t_xml_element("<columns><import_sheet_bars><name><w>1</w></name></import_sheet_bars>"
                             "<import_sheets_bars><label><w>2</w></label></import_sheets_bars></columns>")
                   .node());
    // The width under import_sheet_bars is ignored and name keeps 70, while the label width 2
    // comes from import_sheets_bars.
    EXPECT_EQ(c.import_sheet_bars.name.width, 70);
    EXPECT_EQ(c.import_sheet_bars.label.width, 2);
}

TEST(columns_settings, repeated_import_kinds_are_dropped) {
    struct t_case {
        const char* text;
        std::vector<int32_t> parts;
        std::vector<int32_t> stock;
    };
    // In case one kind 1 repeats, so its second use becomes -1. In case two, kind 2 repeats and
    // only its later use is dropped, while -1 and 5 stay. Each case lacks the other list's count,
    // which leaves that list empty.
    const t_case cases[] = {
        {"<columns><import_parts_order_count>3</import_parts_order_count><import_parts_order0>0</"
         "import_parts_order0>"
         "<import_parts_order1>1</import_parts_order1><import_parts_order2>1</import_parts_order2></columns>",
         {0, 1, -1},
         {}},
        {"<columns><import_stock_order_count>5</import_stock_order_count>"
         "<import_stock_order0>0</import_stock_order0><import_stock_order1>2</import_stock_order1>"
         "<import_stock_order2>-1</import_stock_order2><import_stock_order3>2</import_stock_order3>"
         "<import_stock_order4>5</import_stock_order4></columns>",
         {},
         {0, 2, -1, -1, 5}},
    };
    for (const t_case& c : cases) {
        t_columns_settings s;
        // A non-empty starting stock order shows that a file without the stock count empties the
        // list rather than keeping it.
        s.import_stock_order = {1, 2, 3};
        s.read_xml(t_xml_element(c.text).node());
        EXPECT_EQ(s.import_parts_order, c.parts) << c.text;
        EXPECT_EQ(s.import_stock_order, c.stock) << c.text;
    }
}

TEST(columns_settings, damaged_import_counts_read_without_harm) {
    struct t_case {
        const char* count;
        std::size_t entries;
    };
    // Negative and non-numeric counts give no entries, the most negative 32-bit value included.
    // Counts above max_import_list_entries, even one too large for 32 bits, are cut to that
    // maximum.
    const t_case cases[] = {
        {"-5", 0},
        {"-2147483648", 0},
        {"many", 0},
        {"4", 4},
        {"99999999999", static_cast<std::size_t>(max_import_list_entries)},
        {"2000000000", static_cast<std::size_t>(max_import_list_entries)},
    };
    for (const t_case& c : cases) {
        // Both lists get the same count, but only parts entry 1 is present, so every other parts
        // entry read must be -1.
        const std::string text = std::string("<columns><import_parts_order_count>") + c.count +
                                 "</import_parts_order_count><import_parts_order1>3</import_parts_order1>"
                                 "<import_stock_order_count>" +
                                 c.count + "</import_stock_order_count></columns>";
        t_columns_settings s;
        s.read_xml(t_xml_element(text.c_str()).node());
        EXPECT_EQ(s.import_parts_order.size(), c.entries) << c.count;
        EXPECT_EQ(s.import_stock_order.size(), c.entries) << c.count;
        for (std::size_t i = 0; i < s.import_parts_order.size(); ++i)
            EXPECT_EQ(s.import_parts_order[i], i == 1 ? 3 : -1) << "a missing entry is an ignored column";
    }
}

TEST(columns_settings, entries_are_found_by_their_exact_number) {
    t_columns_settings s;
    s.read_xml(t_xml_element(
                   "<columns><import_parts_order_count>3</import_parts_order_count>"
                   "<import_parts_order01>7</import_parts_order01>"
                   "<import_parts_order2>4</import_parts_order2><import_parts_order2>5</import_parts_order2>"
                   "<import_parts_order3>6</import_parts_order3>"
                   "<import_parts_order>8</import_parts_order></columns>")
                   .node());
    // import_parts_order01 is not entry 1, the first of the two import_parts_order2 elements wins
    // with 4, entry 3 lies past the count, and the bare name has no number. So entries 0 and 1
    // stay -1.
    EXPECT_EQ(s.import_parts_order, (std::vector<int32_t>{-1, -1, 4}));
}

TEST(cols_as_strings, written_form_and_damaged_counts) {
    t_cols_as_strings list;
    list.strings = {my_utf8_string("a"), std::nullopt, my_utf8_string("c")};
    t_written_element e;
    list.write_xml(e.node());
    // Each string is written as c followed by its position, after a count element. An absent
    // string becomes an empty element, which the round-trip check above reads back as absent.
    EXPECT_EQ(e.xml(), "<e><count>3</count><c0>a</c0><c1></c1><c2>c</c2></e>");

    // A negative count gives an empty list even though c0 is present.
    list.read_xml(t_xml_element("<l><count>-1</count><c0>x</c0></l>").node());
    EXPECT_EQ(list.count(), 0);
    // A count of four billion is cut to max_import_list_entries. c3 is read, and the missing c0
    // stays without a value.
    list.read_xml(t_xml_element("<l><count>4000000000</count><c3>x</c3></l>").node());
    ASSERT_EQ(list.count(), max_import_list_entries);
    EXPECT_STREQ(list.strings[3]->c_str(), "x");
    EXPECT_FALSE(list.strings[0].has_value());
    list.read_xml(t_xml_element("<l><c0>x</c0></l>").node());
    EXPECT_EQ(list.count(), 0) << "without a count the list is empty";
}

}  // namespace
