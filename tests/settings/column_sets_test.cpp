/*
 * Tests the grid column settings. t_column_info holds one column's index, width and visibility,
 * and the column sets of each grid are built from such columns. The tests check their defaults,
 * the XML each set writes and the rules by which each reads it back, sorting by index, and
 * counting the columns in use. They also check the captions header_text_utf8 returns for a grid
 * position, which follow the language chosen with set_language. laid_out supplies the sets as
 * init_grid_columns arranges them, the layout most tests start from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/column_sets.h"
#include "settings/columns_settings.h"
#include "settings/grid_column_layouts.h"
#include "tests/settings/xml_fixture.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

namespace {

// The sets as the program lays its grids out.
t_columns_settings laid_out() {
    // Each call builds a new layout, so every set below is taken from its own copy.
    t_columns_settings c;
    init_grid_columns(c);
    return c;
}

TEST(column_info, construction_and_written_form) {
    // Index -1 means the column is not placed in the grid, so is_shown is false although visible
    // starts true.
    t_column_info c;
    EXPECT_EQ(c.index, -1);
    EXPECT_EQ(c.width, 70);
    EXPECT_TRUE(c.visible);
    EXPECT_FALSE(c.is_shown()) << "not in the grid";

    // The braces give index, width and visibility in that order. The written form puts them under
    // i, v (1 for visible) and w.
    c = {1, 64, true};
    EXPECT_TRUE(c.is_shown());
    t_written_element e;
    c.write_xml(e.node());
    EXPECT_EQ(e.xml(), "<e><i>1</i><v>1</v><w>64</w></e>");
}

TEST(column_info, reading_takes_width_and_the_visibility_of_a_placed_column) {
    struct t_case {
        t_column_info before;
        const char* text;
        t_column_info after;
    };
    // Read rules shown by the cases. w sets the width: -1 when absent, 0 when not a number, and
    // the leading number for " 33px". v changes visibility only for a placed column, and i never
    // moves the index.
    const t_case cases[] = {
        {{3, 70, false}, "<c><v>1</v></c>", {3, -1, true}},              // no "w": width -1
        {{3, 70, true}, "<c><v>0</v><w>50</w></c>", {3, 50, false}},     //
        {{-1, 70, true}, "<c><v>0</v><w>40</w></c>", {-1, 40, true}},    // not in the grid: "v" ignored
        {{-1, 70, false}, "<c><v>1</v><w>40</w></c>", {-1, 40, false}},  //
        {{3, 70, true}, "<c><v>2</v><w>wide</w></c>", {3, 0, false}},    // visible only for exactly 1
        {{3, 70, true}, "<c><i>7</i><w> 33px</w></c>", {3, 33, true}},   // "i" is never read
    };
    for (const t_case& c : cases) {
        t_column_info column = c.before;
        column.read_xml(t_xml_element(c.text).node());
        EXPECT_EQ(column.index, c.after.index) << c.text;
        EXPECT_EQ(column.width, c.after.width) << c.text;
        EXPECT_EQ(column.visible, c.after.visible) << c.text;
    }
    // A placed, visible column whose width read as -1 is still not shown.
    t_column_info no_width{3, 70, true};
    no_width.read_xml(t_xml_element("<c><v>1</v></c>").node());
    EXPECT_FALSE(no_width.is_shown());
}

// Builds columns with the given indexes, sorts them and returns the indexes in their new order.
std::vector<int32_t> sorted_indexes(std::vector<int32_t> indexes) {
    std::vector<t_column_info> columns;
    for (int32_t i : indexes)
        columns.push_back({i, 70, true});
    sort_columns_by_index(columns.data(), static_cast<int32_t>(columns.size()));
    std::vector<int32_t> out;
    for (const t_column_info& c : columns)
        out.push_back(c.index);
    return out;
}

TEST(column_info, sort_by_index) {
    // The sort is ascending and also orders duplicates and the unplaced index -1.
    EXPECT_EQ(sorted_indexes({4, 1, 9}), (std::vector<int32_t>{1, 4, 9}));
    EXPECT_EQ(sorted_indexes({10, -1, 3, 3, 0, 7, 2, 2, 19, 1, 5}),
              (std::vector<int32_t>{-1, 0, 1, 2, 2, 3, 3, 5, 7, 10, 19}));
    EXPECT_EQ(sorted_indexes({}), std::vector<int32_t>{});
    // A null array with count 0 must be accepted.
    sort_columns_by_index(nullptr, 0);
}

// A newly built set places no column, so count_used is 0, while each column keeps width 70 and
// visibility true.
TEST(column_sets, construction_leaves_every_column_out_of_the_grid) {
    t_columns_parts parts;
    t_columns_pieces_1d pieces;
    EXPECT_EQ(parts.count_used(), 0);
    EXPECT_EQ(pieces.count_used(), 0);
    EXPECT_EQ(parts.allow_rotation.width, 70);
    EXPECT_TRUE(pieces.area.visible);
}

TEST(column_sets, count_used_with_the_main_window_layout) {
    t_columns_parts parts;
    t_columns_stock stock;
    t_columns_results_1d results;
    t_columns_waste_1d waste;
    t_columns_pieces_1d pieces;
    parts = laid_out().parts;
    stock = laid_out().stock;
    results = laid_out().results_1d;
    waste = laid_out().waste_1d;
    pieces = laid_out().pieces_1d;
    // The counts the main window layout gives each grid set; the checks below show that count_used
    // grows with every column placed.
    EXPECT_EQ(parts.count_used(), 10);
    EXPECT_EQ(stock.count_used(), 11);
    EXPECT_EQ(results.count_used(), 13);
    EXPECT_EQ(waste.count_used(), 6);
    EXPECT_EQ(pieces.count_used(), 11);

    // Every column counts: the last ones of the pieces set too, so the exports that size their
    // arrays by it never fall short.
    pieces.mass.index = 11;
    pieces.area.index = 12;
    EXPECT_EQ(pieces.count_used(), 13);
    waste.area.index = 6;
    EXPECT_EQ(waste.count_used(), 7);
}

// The parts set writes 24 columns ending with grain, color and allow_rotation. The table checks
// the full order for other sets, and that some sets write nothing at all.
TEST(column_sets, written_in_their_file_order) {
    t_written_element parts;
    t_columns_parts().write_xml(parts.node());
    const std::vector<std::string> names = parts.child_names();
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"grain", "color", "allow_rotation"}));

    struct t_case {
        std::vector<std::string> written;
        std::vector<std::string> expected;
    };
    // A generic lambda, so the one helper writes any set type and returns its child names.
    auto written = [](const auto& set) {
        t_written_element e;
        set.write_xml(e.node());
        return e.child_names();
    };
    const t_case cases[] = {
        {written(t_columns_bars()), {"name", "label", "ox", "oy", "oz", "mass", "area", "picture"}},
        {written(t_columns_results_1d()),
         {"index", "image", "length", "width", "quantity", "material", "label", "waste", "waste_percent",
          "pieces", "price", "mass", "area"}},
        {written(t_columns_materials_stats_1d()),
         {"index", "material", "size_of_parts", "size_of_parts_percent", "reused_waste",
          "reused_waste_percent", "garbage_waste", "garbage_waste_percent", "size_of_stock", "height",
          "price_of_parts", "price_of_stock", "count_parts"}},
        {written(t_columns_extra_components_of_parts()), {"name", "index", "quantity"}},
        {written(t_columns_waste_1d()), {}},
        {written(t_columns_optimal_size_of_stock()), {}},
        {written(t_columns_manual_polygon()), {}},
        {written(t_columns_unnamed<13>()), {}},
    };
    for (const t_case& c : cases)
        EXPECT_EQ(c.written, c.expected);
}

// Only the columns present in the XML change. length is hidden and gets width 55, date gets 12,
// and price keeps its 90 and its visibility.
TEST(column_sets, reading_changes_only_the_columns_present) {
    t_columns_stock s;
    s.length = {1, 80, true};
    s.price = {5, 90, true};
    s.read_xml(
        t_xml_element("<stock><length><v>0</v><w>55</w></length><date><w>12</w></date></stock>").node());
    EXPECT_EQ(s.length.width, 55);
    EXPECT_FALSE(s.length.visible);
    EXPECT_EQ(s.date.width, 12);
    EXPECT_EQ(s.price.width, 90);
    EXPECT_TRUE(s.price.visible);

    t_columns_pieces_1d p;
    p.angle2 = {8, 40, true};
    p.area.width = 33;
    t_written_element e;
    p.write_xml(e.node());
    t_columns_pieces_1d r;
    // The reader is given the same index as the writer, so angle2 counts as placed and its
    // visibility is read as well as its width.
    r.angle2.index = 8;
    r.read_xml(e.node());
    EXPECT_EQ(r.angle2.width, 40);
    EXPECT_EQ(r.area.width, 33);
}

TEST(column_sets, sets_with_their_own_reading_rules) {
    // Never written, but read.
    t_columns_manual_polygon polygon;
    polygon.read_xml(t_xml_element("<m><arc_center_y><w>9</w></arc_center_y></m>").node());
    EXPECT_EQ(polygon.arc_center_y.width, 9);

    // Not persisted: nothing is read.
    t_columns_waste_1d waste;
    waste.read_xml(t_xml_element("<w><length><w>9</w></length></w>").node());
    EXPECT_EQ(waste.length.width, 70);

    // Only name and label are read.
    t_columns_products products;
    products.read_xml(t_xml_element("<p><index><w>1</w></index><name><w>2</w></name><label><w>3</w></"
                                    "label><picture><w>4</w></picture></p>")
                          .node());
    EXPECT_EQ(products.index.width, 70);
    EXPECT_EQ(products.name.width, 2);
    EXPECT_EQ(products.label.width, 3);
    EXPECT_EQ(products.picture.width, 70);

    // Positions come from the names of older files; bottom is not read.
    t_columns_pieces_2d pieces;
    // top_x, top_y and bottom_x fill left, top and right. left ends at 2 from top_x, and bottom
    // keeps its default 70.
    pieces.read_xml(t_xml_element("<p><left><w>1</w></left><top_x><w>2</w></top_x><top_y><w>3</w></top_y>"
                                  "<bottom_x><w>4</w></bottom_x><bottom><w>5</w></bottom></p>")
                        .node());
    EXPECT_EQ(pieces.left.width, 2);
    EXPECT_EQ(pieces.top.width, 3);
    EXPECT_EQ(pieces.right.width, 4);
    EXPECT_EQ(pieces.bottom.width, 70);
}

// English is set before and after each test, so a language change in one test cannot alter
// another's captions.
class column_captions : public ::testing::Test {
protected:
    void SetUp() override { set_language("English"); }
    void TearDown() override { set_language("English"); }
};

// Converts to std::string so that captions compare by content and failures print readably.
std::string text(const my_utf8_string& s) {
    return s.c_str();
}

TEST_F(column_captions, row_number_and_shared_grid_column) {
    t_columns_parts parts;
    t_columns_results_1d results;
    parts = laid_out().parts;
    results = laid_out().results_1d;
    // In the parts set position 0 is the row number and is captioned "#", while the results set
    // leaves it empty. A position no column holds, such as 40, gives an empty caption.
    EXPECT_EQ(text(parts.header_text_utf8(0, false)), "#") << "the row number is compared before use_it";
    EXPECT_EQ(text(results.header_text_utf8(0)), "") << "the results' row number has no caption";
    EXPECT_EQ(text(parts.header_text_utf8(1, false)), "Length");
    EXPECT_EQ(text(parts.header_text_utf8(6, false)), txt_angle_1);
    EXPECT_EQ(text(parts.header_text_utf8(40, false)), "");
    EXPECT_EQ(text(results.header_text_utf8(12)), txt_pieces);
    EXPECT_EQ(utf8(results.header_text(7)), txt_waste);
}

TEST_F(column_captions, index_minus_one_names_the_first_column_still_out_of_the_grid) {
    EXPECT_EQ(text(t_columns_parts().header_text_utf8(-1, false)), "#");
    EXPECT_EQ(text(t_columns_stock().header_text_utf8(-1, true)), "#");
    EXPECT_EQ(text(t_columns_materials_stats_1d().header_text_utf8(-1)), txt_material);
    EXPECT_EQ(text(t_columns_bars().header_text_utf8(-1)), txt_name);
    t_columns_parts parts;
    parts = laid_out().parts;
    // After laid_out places the other columns, -1 names grain, the first column still outside the
    // grid.
    EXPECT_EQ(text(parts.header_text_utf8(-1, false)), txt_texture) << "grain is the first unplaced column";
}

TEST_F(column_captions, composite_and_short_captions) {
    t_columns_parts parts;
    parts.edge_band_left.index = 9;
    parts.grinding_bottom.index = 10;
    // With the second argument true, edge band and grinding columns give only the side name, while
    // other columns give their usual caption. The date column has no caption.
    EXPECT_EQ(text(parts.header_text_utf8(9, false)), txt_left_edge_bands);
    EXPECT_EQ(text(parts.header_text_utf8(9, true)), "Left");
    EXPECT_EQ(text(parts.header_text_utf8(10, true)), "Bottom");
    EXPECT_EQ(text(parts.header_text_utf8(10, false)), txt_bottom_grinding);

    t_columns_stock stock;
    stock.trim_right.index = 12;
    stock.date.index = 13;
    stock.length.index = 1;
    EXPECT_EQ(text(stock.header_text_utf8(12, false)), txt_right_trim);
    EXPECT_EQ(text(stock.header_text_utf8(12, true)), txt_right);
    EXPECT_EQ(text(stock.header_text_utf8(1, true)), "Length") << "other columns have no short form";
    EXPECT_EQ(text(stock.header_text_utf8(13, false)), "") << "the date has no caption";

    t_columns_pieces_1d pieces;
    pieces = laid_out().pieces_1d;
    pieces.oy_rotated.index = 11;
    // Composite captions join their parts: side pairs with " - ", percentages with " %", and
    // rotations with an axis name.
    EXPECT_EQ(text(pieces.header_text_utf8(3)), "Left - Bottom");
    EXPECT_EQ(text(pieces.header_text_utf8(6)), "Right - Top");
    EXPECT_EQ(text(pieces.header_text_utf8(2)), txt_width) << "the pieces' height is headed as width";
    EXPECT_EQ(text(pieces.header_text_utf8(11)), std::string(txt_rotated) + " Y");

    t_columns_materials_stats_1d materials;
    materials.price_of_stock.index = 4;
    materials.reused_waste_percent.index = 5;
    EXPECT_EQ(text(materials.header_text_utf8(4)), "Price (" + std::string(txt_utilized_stock) + ")");
    EXPECT_EQ(text(materials.header_text_utf8(5)), std::string(txt_reused_waste) + " %");

    t_columns_bars bars;
    bars.oz.index = 3;
    EXPECT_EQ(text(bars.header_text_utf8(3)), std::string(txt_rotation) + " Oz");

    t_columns_optimal_size_of_stock optimal;
    optimal.utilization_of_parts.index = 3;
    EXPECT_EQ(text(optimal.header_text_utf8(3)), txt_utilization_of_parts);

    t_columns_waste_1d waste;
    waste = laid_out().waste_1d;
    EXPECT_EQ(text(waste.header_text_utf8(3)), txt_height);
    EXPECT_EQ(utf8(waste.header_text(0)), "#");
}

// The same placed column changes caption after set_language, in both the UTF-8 form and the
// header_text form.
TEST_F(column_captions, follow_the_current_language) {
    t_columns_stock stock;
    stock = laid_out().stock;
    EXPECT_EQ(text(stock.header_text_utf8(1, false)), "Length");
    set_language("German");
    EXPECT_EQ(text(stock.header_text_utf8(1, false)), "Länge");
    EXPECT_EQ(utf8(stock.header_text(1, false)), "Länge");
}

}  // namespace
