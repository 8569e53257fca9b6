/*
 * Tests the stock record and its list. It covers which fields make two records the same bar and
 * how the list merges duplicates and adds used quantities. It also covers how kind follows length
 * and outline, how counts skip unused rows, and how rows and files are read and written. The file
 * tests use the fixture's folder. They check an older layout, a full round trip, and that a
 * corrupt file or a failed save leaves both the list in memory and the file on disk unchanged.
 */
#include "model/stock.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "tests/model/temp_folder.h"
#include "tests/model/xml_fixture.h"

namespace {

// Parses a size such as "6000 1/2". Text that does not parse fails the current test, but v is
// still returned.
fractional_double size(const char* text) {
    fractional_double v;
    EXPECT_TRUE(v.parse_text(text)) << text;
    return v;
}

// Builds a linear pipe bar with quantity 1 and price 0 by default.
t_stock_fractional_or_true_shape bar(const char* length, uint32_t quantity = 1, double price = 0) {
    t_stock_fractional_or_true_shape s;
    s.kind = item_kind_linear;
    s.length = size(length);
    s.quantity = quantity;
    s.price = price;
    s.material = u"pipe";
    return s;
}

// Wraps the given elements in a row and reads it into a fresh record, failing the test if read_xml
// reports failure.
t_stock_fractional_or_true_shape read_row(const std::string& inner) {
    pugi::xml_document document;
    t_stock_fractional_or_true_shape s;
    EXPECT_TRUE(s.read_xml(parse_xml(document, "<row>" + inner + "</row>")));
    return s;
}

// Builds an outline from main-shape XML such as circle_xml or rectangle_xml.
std::unique_ptr<t_shape_with_list_of_holes> outline(const std::string& main) {
    pugi::xml_document document;
    auto o = std::make_unique<t_shape_with_list_of_holes>();
    EXPECT_TRUE(o->read_xml(parse_xml(document, "<shape><main_shape>" + main + "</main_shape></shape>")));
    return o;
}

TEST(stock, identity_for_merging) {
    const t_stock_fractional_or_true_shape a = bar("6000", 3, 30);
    t_stock_fractional_or_true_shape b = bar("6000", 5, 30.0000005);
    b.id = 4;
    b.date.year = 99;
    EXPECT_TRUE(a.equals(b)) << "quantity, id and date do not count; prices within 1e-6";

    // Each lambda changes one field of a copy of a, and that change alone must make the copy
    // unequal.
    const auto differs = [&](auto change) {
        t_stock_fractional_or_true_shape c = a;
        change(c);
        return !a.equals(c);
    };
    EXPECT_TRUE(differs([](auto& c) { c.kind = item_kind_rectangular; })) << "unlike parts, the kind counts";
    EXPECT_TRUE(differs([](auto& c) { c.price = 30.01; }));
    EXPECT_TRUE(differs([](auto& c) { c.trim.left = size("5"); }));
    EXPECT_TRUE(differs([](auto& c) { c.priority = 1; }));
    EXPECT_TRUE(differs([](auto& c) { c.label = u"rack"; }));
    EXPECT_TRUE(differs([](auto& c) { c.grain = 1; }));
    EXPECT_TRUE(differs([](auto& c) { c.angle_2 = 45; }));
    EXPECT_TRUE(differs([](auto& c) { c.outline = outline(circle_xml(0, 0, 1)); }));
}

TEST(stock, group_identical_and_add_quantity) {
    t_stock_fractional_or_true_shape_array list;
    // The third bar differs only by a price within tolerance and merges into the first, 3 + 2 = 5.
    // The rectangular fourth stays separate, moves to index 2 and gets id 2. After grouping, saved
    // is 0.
    list.items = {bar("6000", 3, 30), bar("3000", 1), bar("6000", 2, 30.0000005), bar("6000", 1, 30)};
    list.items[3].kind = item_kind_rectangular;
    ASSERT_TRUE(list.group_identical());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.items[0].quantity, 5u);
    EXPECT_EQ(list.items[2].kind, item_kind_rectangular);
    EXPECT_EQ(list.items[2].id, 2);
    EXPECT_EQ(list.saved, 0);

    t_stock_fractional_or_true_shape_array used;
    // add_quantity returns the index of the matching entry and appends one when none matches. Here
    // 3000 lands at 0 and 6000 at 1, and the second 3000 brings 0 to 2 + 4 = 6.
    EXPECT_EQ(used.add_quantity(bar("3000"), 2), 0);
    EXPECT_EQ(used.add_quantity(bar("6000"), 1), 1);
    EXPECT_EQ(used.add_quantity(bar("3000"), 4), 0);
    EXPECT_EQ(used.items[0].quantity, 6u);
    EXPECT_EQ(used.items[1].id, 1);

    // Through the adder: the records the list held before are found too; a price within the
    // tolerance is the same bar, a label is not.
    t_job_list_adder<t_stock_fractional_or_true_shape> adder(used);
    EXPECT_EQ(adder.add_quantity(bar("6000"), 2), 1);
    t_stock_fractional_or_true_shape labelled = bar("3000");
    labelled.label = u"rack";
    EXPECT_EQ(adder.add_quantity(labelled, 1), 2);
    EXPECT_EQ(adder.add_quantity(bar("3000", 1, bar("3000").price + 5e-7), 1), 0);
    EXPECT_EQ(adder.add_quantity(labelled, 3), 2);
    // The final quantities are 6 + 1 = 7 for plain 3000, 1 + 2 = 3 for 6000, and 1 + 3 = 4 for the
    // labelled bar.
    EXPECT_EQ(used.items[0].quantity, 7u);
    EXPECT_EQ(used.items[1].quantity, 3u);
    EXPECT_EQ(used.items[2].quantity, 4u);
}

TEST(stock, classification) {
    t_stock_fractional_or_true_shape s = bar("0");
    s.kind = item_kind_rectangular;
    s.width = size("50");
    EXPECT_TRUE(s.is_linear()) << "a length of 0 is linear whatever the kind";
    EXPECT_FALSE(s.is_rectangular());
    EXPECT_FALSE(s.is_true_shape());

    s.length = size("2800");
    EXPECT_FALSE(s.is_linear());
    EXPECT_TRUE(s.is_rectangular());
    EXPECT_FALSE(s.is_true_shape()) << "without an outline an item is never true-shape";
    s.kind = item_kind_linear;
    EXPECT_TRUE(s.is_linear());
    EXPECT_FALSE(s.is_rectangular());

    // A circle outline makes the item true-shape and usable for any shape. A rectangular outline
    // makes it plain rectangular.
    s.kind = item_kind_true_shape;
    s.outline = outline(circle_xml(0, 0, 500));
    EXPECT_TRUE(s.is_true_shape());
    EXPECT_TRUE(s.is_for_any_shape());
    s.outline = outline(rectangle_xml(100, 50));
    EXPECT_TRUE(s.is_rectangular());
    EXPECT_FALSE(s.is_true_shape());
}

TEST(stock, convert_kind_and_copies) {
    t_stock_fractional_or_true_shape_array list;
    list.items.resize(5);
    list.items[0].kind = item_kind_rectangular;
    list.items[1].kind = item_kind_not_set;
    list.items[2].kind = item_kind_true_shape;
    list.items[3].kind = item_kind_true_shape;
    list.items[3].outline = outline(circle_xml(0, 0, 5));
    list.items[4].kind = item_kind_linear;
    list.items[4].angle_1 = 45;
    // Converting to linear changes rectangular and unset kinds, but keeps a true-shape kind even
    // without an outline. Converting to rectangular then changes that outline-less item.
    list.convert_kind(item_kind_linear);
    EXPECT_EQ(list.items[0].kind, item_kind_linear);
    EXPECT_EQ(list.items[1].kind, item_kind_linear);
    EXPECT_EQ(list.items[2].kind, item_kind_true_shape);
    list.convert_kind(item_kind_rectangular);
    EXPECT_EQ(list.items[2].kind, item_kind_rectangular);
    EXPECT_EQ(list.items[3].kind, item_kind_true_shape) << "an item with an outline stays";
    EXPECT_EQ(list.items[4].kind, item_kind_rectangular) << "stock turns rectangular whatever its angles";

    t_stock_fractional_or_true_shape sheet;
    sheet.kind = item_kind_true_shape;
    sheet.grain = 2;
    sheet.date.year = 100;
    // Copying a true-shape record resets grain to -1 while the date comes along. Assigning from a
    // rectangular record keeps grain 2.
    t_stock_fractional_or_true_shape copy(sheet);
    EXPECT_EQ(copy.grain, -1);
    EXPECT_EQ(copy.date.year, 100);
    sheet.kind = item_kind_rectangular;
    copy = sheet;
    EXPECT_EQ(copy.grain, 2);
}

TEST(stock, counts) {
    t_stock_fractional_or_true_shape_array list;
    list.items = {bar("6000", 10), bar("3000", 5), bar("2800", 2)};
    list.items[1].use_it = 0;
    list.items[2].kind = item_kind_not_set;
    list.items[2].width = size("2070");
    // The 3000 row is skipped through use_it 0, so 10 + 2 = 12. The unset row with a width counts
    // as 2D, and the linear row counts as 1D.
    EXPECT_EQ(list.count_pieces(), 12);
    EXPECT_EQ(list.count_pieces_1d(), 10);
    EXPECT_EQ(list.count_pieces_2d(), 2);
    EXPECT_FALSE(list.has_true_shape_of_material(u"pipe"));
}

TEST(stock_xml, a_row_holds_the_stored_fields_in_order) {
    t_stock_fractional_or_true_shape s = bar("6000 1/2", 4, 123456.78);
    s.label = u"rack";
    s.priority = 2;
    s.id = 7;
    s.trim.left = size("5");
    pugi::xml_document document;
    pugi::xml_node row = document.append_child("row");
    // Each child is written as an element whose text is the value.
    s.write_xml(row);
    std::string names;
    for (pugi::xml_node c : row.children())
        names += std::string(c.name()) + "=" + c.child_value() + ";";
    EXPECT_EQ(names,
              "length=6000 1/2;width=0;quantity=4;label=rack;material=pipe;price=123456.78;priority=2;id=7;"
              "use_it=1;angle_1=90;angle_2=90;");
}

TEST(stock_xml, reading_rows) {
    struct t_case {
        const char* row;
        uint32_t quantity;
        uint8_t use_it;
    } cases[] = {
        {"<quantity>-1</quantity>", 0, 1},
        {"<quantity>abc</quantity>", 0, 1},
        {"<quantity>99999999999</quantity>", 2147483647u, 1},
        {"<use_it>2</use_it>", 1, 1},
        {"<use_it>-1</use_it>", 1, 0},
        {"<use_it></use_it>", 1, 0},
        {"<useit>0</useit>", 1, 0},
        {"<useit>3</useit>", 1, 1},
    };
    // A negative or non-numeric quantity reads as 0, and a huge one is capped at 2147483647.
    // use_it, read also under the older name useit, becomes 1 when positive and 0 when negative,
    // zero or empty.
    for (const t_case& c : cases) {
        const t_stock_fractional_or_true_shape s = read_row(c.row);
        EXPECT_EQ(s.quantity, c.quantity) << c.row;
        EXPECT_EQ(s.use_it, c.use_it) << c.row;
    }

    // A row holding only a length gets these defaults, with a rectangular kind rather than linear.
    const t_stock_fractional_or_true_shape bare = read_row("<length>3000</length>");
    EXPECT_EQ(bare.kind, item_kind_rectangular);
    EXPECT_EQ(bare.quantity, 1u);
    EXPECT_EQ(bare.grain, -1);
    EXPECT_EQ(bare.price, 0);
    EXPECT_EQ(bare.use_it, 1);
    EXPECT_EQ(bare.id, -1);
    EXPECT_EQ(bare.angle_2, 90.0);

    // The nested trim gives left 5 and the flat trim_top is ignored. A flat trim_right alone is
    // still read.
    t_stock_fractional_or_true_shape s =
        read_row("<trim><left_thick>5</left_thick></trim><trim_top>9</trim_top>");
    EXPECT_EQ(s.trim.left.to_double(), 5);
    EXPECT_TRUE(s.trim.top.is_zero()) << "a trim element replaces the flat ones";
    s = read_row("<trim_right>2 1/2</trim_right>");
    EXPECT_EQ(s.trim.right.to_double(), 2.5);
    EXPECT_TRUE(s.trim.left.is_zero());
}

TEST(stock_xml, a_row_without_angles_turns_linear_on_request) {
    t_stock_fractional_or_true_shape_array list;
    pugi::xml_document document;
    list.read_xml(parse_xml(document, "<stock><row><length>3000</length></row></stock>"));
    ASSERT_EQ(list.count(), 1);
    // A row without angles loads as rectangular, and only convert_kind makes it linear.
    EXPECT_EQ(list.items[0].kind, item_kind_rectangular);
    list.convert_kind(item_kind_linear);
    EXPECT_EQ(list.items[0].kind, item_kind_linear);
    EXPECT_TRUE(list.items[0].is_linear());
}

using stock_file = model_files_test;

TEST_F(stock_file, older_layouts_load) {
    t_stock_fractional_or_true_shape_array list;
    ASSERT_TRUE(list.load_file(SARNEL_TEST_DATA_DIR "/stock_older_layout.xml"));
    ASSERT_EQ(list.count(), 3);

    // The sheet keeps its price, grain and two trims, and comes back not in use.
    const t_stock_fractional_or_true_shape& sheet = list.items[0];
    EXPECT_EQ(sheet.kind, item_kind_rectangular);
    EXPECT_EQ(sheet.length.to_double(), 2800);
    EXPECT_EQ(sheet.width.to_double(), 2070);
    EXPECT_EQ(sheet.price, 35.5);
    EXPECT_EQ(sheet.grain, 1);
    EXPECT_EQ(sheet.trim.left.to_double(), 10);
    EXPECT_EQ(sheet.trim.right.to_double(), 12.5);
    EXPECT_TRUE(sheet.trim.top.is_zero());
    EXPECT_EQ(sheet.use_it, 0);

    const t_stock_fractional_or_true_shape& rack = list.items[1];
    EXPECT_EQ(rack.kind, item_kind_linear);
    EXPECT_EQ(rack.length.to_double(), 6000);
    EXPECT_EQ(rack.priority, 2);
    EXPECT_TRUE(rack.label.equals_wchars(u"rack A"));
    EXPECT_EQ(rack.trim.left.to_double(), 5);
    EXPECT_TRUE(rack.trim.top.is_zero());
    EXPECT_EQ(rack.angle_2, 45.0);
    EXPECT_EQ(rack.id, 1);

    const t_stock_fractional_or_true_shape& disc = list.items[2];
    EXPECT_EQ(disc.kind, item_kind_true_shape);
    EXPECT_DOUBLE_EQ(disc.length.to_double(), 800);
    EXPECT_DOUBLE_EQ(disc.width.to_double(), 800);
    EXPECT_EQ(disc.grain, 2);
    EXPECT_TRUE(disc.is_true_shape());
}

TEST_F(stock_file, round_trip_keeps_every_stored_field) {
    t_stock_fractional_or_true_shape_array list;
    // The test values are hard to keep: a fraction, a whole length with seven decimals, a
    // non-ASCII label, a negative priority and a long angle. The saved text must use a
    // tab-indented data/stock/row layout and print the price in full.
    list.items = {bar("6000 3/8", 10, 123456.78), bar("2999.9999999", 1, 0.1)};
    list.items[0].label = u"Regal \u00c4";
    list.items[0].priority = -3;
    list.items[0].angle_1 = 33.333333333333336;
    list.items[1].use_it = 0;
    list.items[1].width = size("40");
    ASSERT_TRUE(list.save_file(path("stock1d.xml")));
    const std::string text = read_file(path("stock1d.xml"));
    EXPECT_NE(text.find("<data>\n\t<stock>\n\t\t<row>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("<price>123456.78</price>"), std::string::npos);

    t_stock_fractional_or_true_shape_array back;
    ASSERT_TRUE(back.load_file(path("stock1d.xml")));
    ASSERT_EQ(back.count(), 2);
    // Ids come back as the row positions. The fraction keeps numerator 3, and the whole part keeps
    // its decimals.
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(back.items[i].equals(list.items[i])) << i;
        EXPECT_EQ(back.items[i].quantity, list.items[i].quantity);
        EXPECT_EQ(back.items[i].id, i);
    }
    EXPECT_EQ(back.items[0].length.numerator, 3);
    EXPECT_EQ(back.items[1].length.whole, 2999.9999999);
}

TEST_F(stock_file, loading_and_saving_leave_the_saved_flag_to_the_list_operations) {
    t_stock_fractional_or_true_shape_array list;
    // Saving an empty list still writes data with an empty stock element.
    ASSERT_TRUE(list.save_file(path("stock1d.xml")));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(path("stock1d.xml").c_str()));
    EXPECT_TRUE(document.child("data").child("stock"));
    EXPECT_FALSE(document.child("data").child("stock").first_child());

    list.items = {bar("6000")};
    list.saved = 0;
    // save_file leaves saved at 0. A first load into a new list gives 1, and a second load into
    // the same list gives 0.
    ASSERT_TRUE(list.save_file(path("stock1d.xml")));
    EXPECT_EQ(list.saved, 0);
    t_stock_fractional_or_true_shape_array back;
    ASSERT_TRUE(back.load_file(path("stock1d.xml")));
    EXPECT_EQ(back.saved, 1);
    ASSERT_TRUE(back.load_file(path("stock1d.xml")));
    EXPECT_EQ(back.saved, 0);
}

TEST_F(stock_file, a_corrupt_file_is_refused_and_the_inventory_kept) {
    t_stock_fractional_or_true_shape_array list;
    list.items = {bar("6000", 10)};
    // The three cases are an unclosed tag, a document without data/stock, and an empty file. Each
    // load must fail with the path-prefixed reason, and the list must keep its one bar of quantity
    // 10.
    const std::pair<const char*, const char*> cases[] = {
        {"<data><stock><row><length>1</length></row></stock>", "Start-end tags mismatch at byte 49"},
        {"<data><parts/></data>", "no data/stock element"},
        {"", "No document element found"},
    };
    for (const auto& [bytes, reason] : cases) {
        write_file(path("stock1d.xml"), bytes);
        const t_file_result r = list.load_file(path("stock1d.xml"));
        EXPECT_FALSE(r) << bytes;
        EXPECT_EQ(r.reason.rfind("cannot read " + path("stock1d.xml") + ": ", 0), 0u) << r.reason;
        EXPECT_NE(r.reason.find(reason), std::string::npos) << r.reason;
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.items[0].quantity, 10u);
    }
}

TEST_F(stock_file, a_failed_save_keeps_the_old_inventory_whole) {
    t_stock_fractional_or_true_shape_array list;
    list.items = {bar("6000", 10)};
    ASSERT_TRUE(list.save_file(path("stock1d.xml")));
    const std::string old_file = read_file(path("stock1d.xml"));
    list.items[0].quantity = 3;
    // The fault is injected at open, write, sync and rename in turn. Each save of quantity 3 must
    // fail and leave the file with quantity 10, and afterwards the folder must hold only that
    // file.
    for (t_write_fault fault : {t_write_fault::on_open, t_write_fault::on_write, t_write_fault::on_sync,
                                t_write_fault::on_rename}) {
        set_write_fault_for_tests(fault);
        EXPECT_FALSE(list.save_file(path("stock1d.xml")));
        EXPECT_EQ(read_file(path("stock1d.xml")), old_file);
    }
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

}  // namespace
