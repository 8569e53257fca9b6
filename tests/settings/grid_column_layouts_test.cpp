/*
 * Tests the start-up grid layout. init_grid_columns places the named columns of the parts, stock,
 * 1D results, 1D waste and 1D pieces sets, clears earlier indexes of columns it does not place,
 * and replaces both import orders. set_default_column_visibility turns a fixed list of columns on
 * or off, and force_column_visibility overrides what the settings file said for some columns.
 * Expected values are tables of member pointers, so a failing row is reported by its name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/columns_settings.h"
#include "settings/grid_column_layouts.h"
#include "tests/settings/xml_fixture.h"

namespace {

// A column the tables below name, with what it should hold.
template <class Set>
struct t_expected_index {
    // Label printed with a failing check, so the wrong row can be found.
    const char* name;
    // Pointer to the Set member that holds the column, applied to a set through .* below.
    t_column_info Set::*column;
    int32_t index;
};

template <class Set>
void expect_indexes(const Set& set, const std::vector<t_expected_index<Set>>& expected) {
    // Each row is checked on its own, so one wrong index does not hide the others.
    for (const auto& e : expected)
        EXPECT_EQ((set.*e.column).index, e.index) << e.name;
}

// Same shape as t_expected_index, holding the expected visibility instead of an index.
template <class Set>
struct t_expected_visible {
    const char* name;
    t_column_info Set::*column;
    bool visible;
};

template <class Set>
void expect_visible(const Set& set, const std::vector<t_expected_visible<Set>>& expected) {
    for (const auto& e : expected)
        EXPECT_EQ((set.*e.column).visible, e.visible) << e.name;
}

using P = t_columns_parts;
using S = t_columns_stock;
using R = t_columns_results_1d;
using W = t_columns_waste_1d;
using C = t_columns_pieces_1d;

TEST(grid_column_layouts, default_grid_columns_and_import_orders) {
    t_columns_settings c;
    c.parts.grain.index = 12;  // whatever was there before
    // A repeated kind shows the order is replaced outright, not merged or cleaned.
    c.import_parts_order = {0, 5, 5, 5};
    init_grid_columns(c);

    // Columns the layout does not name end at -1, grain included, although it held 12 before.
    expect_indexes<P>(c.parts, {{"index", &P::index, 0},
                                {"use_it", &P::use_it, 0},
                                {"length", &P::length, 1},
                                {"quantity", &P::quantity, 2},
                                {"width", &P::width, 3},
                                {"material", &P::material, 4},
                                {"label", &P::label, 5},
                                {"a1", &P::a1, 6},
                                {"a2", &P::a2, 7},
                                {"customer", &P::customer, 8},
                                {"grain", &P::grain, -1},
                                {"shape", &P::shape, -1},
                                {"color", &P::color, -1}});
    expect_indexes<S>(c.stock, {{"index", &S::index, 0},
                                {"use_it", &S::use_it, 0},
                                {"length", &S::length, 1},
                                {"quantity", &S::quantity, 2},
                                {"width", &S::width, 3},
                                {"material", &S::material, 4},
                                {"price", &S::price, 5},
                                {"label", &S::label, 6},
                                {"priority", &S::priority, 7},
                                {"a1", &S::a1, 8},
                                {"a2", &S::a2, 9},
                                {"trim_left", &S::trim_left, -1},
                                {"date", &S::date, -1}});
    expect_indexes<R>(c.results_1d, {{"index", &R::index, 0},
                                     {"image", &R::image, 1},
                                     {"length", &R::length, 2},
                                     {"quantity", &R::quantity, 3},
                                     {"width", &R::width, 4},
                                     {"material", &R::material, 5},
                                     {"label", &R::label, 6},
                                     {"waste", &R::waste, 7},
                                     {"waste_percent", &R::waste_percent, 8},
                                     {"price", &R::price, 9},
                                     {"mass", &R::mass, 10},
                                     {"area", &R::area, 11},
                                     {"pieces", &R::pieces, 12}});
    expect_indexes<W>(c.waste_1d, {{"index", &W::index, 0},
                                   {"length", &W::length, 1},
                                   {"quantity", &W::quantity, 2},
                                   {"height", &W::height, 3},
                                   {"material", &W::material, 4},
                                   {"price", &W::price, 5},
                                   {"angle1", &W::angle1, -1},
                                   {"label", &W::label, -1},
                                   {"area", &W::area, -1}});
    expect_indexes<C>(c.pieces_1d, {{"index", &C::index, 0},
                                    {"length", &C::length, 1},
                                    {"height", &C::height, 2},
                                    {"start_bottom", &C::start_bottom, 3},
                                    {"start_top", &C::start_top, 4},
                                    {"end_bottom", &C::end_bottom, 5},
                                    {"end_top", &C::end_top, 6},
                                    {"angle1", &C::angle1, 7},
                                    {"angle2", &C::angle2, 8},
                                    {"label", &C::label, 9},
                                    {"customer", &C::customer, 10},
                                    {"grinding_left", &C::grinding_left, -1},
                                    {"price", &C::price, -1}});
    // The grids are sized from these counts: the parts and stock grids one column fewer.
    EXPECT_EQ(c.parts.count_used(), 10);
    EXPECT_EQ(c.stock.count_used(), 11);
    // For results, waste and pieces the count equals the number of placed members, each on a
    // column of its own.
    EXPECT_EQ(c.results_1d.count_used(), 13);
    EXPECT_EQ(c.waste_1d.count_used(), 6);
    EXPECT_EQ(c.pieces_1d.count_used(), 11);

    // Column k of an imported table holds field kind k; a tenth parts column has no kind until the
    // import maps it.
    EXPECT_EQ(c.import_parts_order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(c.import_stock_order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The named kind constants double as positions in the orders: kind k sits at position k.
    EXPECT_EQ(c.import_parts_order[parts_import_customer], parts_import_customer);
    EXPECT_EQ(c.import_stock_order[stock_import_priority], stock_import_priority);

    // The grids and sets the layout does not touch.
    EXPECT_EQ(c.utilized_parts_1d.length.index, -1);
    EXPECT_EQ(c.bars.name.index, -1);

    init_grid_columns(c);
    EXPECT_EQ(c.import_parts_order.size(), 9u) << "a second call replaces the orders";
}

// Start-up: the layout, then "interface.xml", then the forced visibility.
TEST(grid_column_layouts, forced_visibility_over_what_the_file_says) {
    // The file hides parts length and width, shows stock a1 and a2, hides results index and
    // pieces, and hides pieces start_top and customer, each with a width of its own.
    const t_xml_element file(
        "<columns>"
        "<parts>"
        "<length><v>0</v><w>80</w></length>"
        "<quantity><v>0</v><w>60</w></quantity>"
        "<width><v>0</v><w>60</w></width>"
        "<a1><v>0</v><w>40</w></a1>"
        "<customer><v>0</v><w>40</w></customer>"
        "</parts>"
        "<stock>"
        "<a1><v>1</v><w>40</w></a1><a2><v>1</v><w>40</w></a2>"
        "<price><v>0</v><w>55</w></price>"
        "</stock>"
        "<results_1d>"
        "<index><v>0</v><w>30</w></index><pieces><v>0</v><w>500</w></pieces>"
        "<mass><v>1</v><w>50</w></mass>"
        "</results_1d>"
        "<pieces_1d>"
        "<start_top><v>0</v><w>20</w></start_top><customer><v>0</v><w>20</w></customer>"
        "<price><v>1</v><w>20</w></price>"
        "</pieces_1d>"
        "</columns>");
    t_columns_settings c;
    // Visibility defaults come first, then grid columns, then the file, then the forced values, so
    // force_column_visibility has the last word.
    set_default_column_visibility(c);
    init_grid_columns(c);
    c.read_xml(file.node());
    force_column_visibility(c);

    // length and width are forced on against the file's 0, while quantity, a1 and customer keep
    // the file's 0. grain and edge_band_top, absent from the file, stay hidden.
    expect_visible<P>(c.parts, {{"length", &P::length, true},
                                {"width", &P::width, true},
                                {"quantity", &P::quantity, false},
                                {"a1 follows the file", &P::a1, false},
                                {"customer follows the file", &P::customer, false},
                                {"grain", &P::grain, false},
                                {"edge_band_top", &P::edge_band_top, false}});
    EXPECT_EQ(c.parts.length.width, 80) << "the file's widths stay";
    // Stock a1 and a2 are forced off although the file shows them.
    expect_visible<S>(c.stock, {{"a1", &S::a1, false},
                                {"a2", &S::a2, false},
                                {"price follows the file", &S::price, false},
                                {"trim_right", &S::trim_right, false}});
    // index and pieces are forced on, and length, absent from the file, is on as well.
    expect_visible<R>(c.results_1d, {{"index", &R::index, true},
                                     {"pieces", &R::pieces, true},
                                     {"length", &R::length, true},
                                     {"mass follows the file", &R::mass, true}});
    // price is on from the file yet has no grid column, so visibility does not place a column.
    expect_visible<C>(c.pieces_1d, {{"start_top", &C::start_top, true},
                                    {"customer", &C::customer, true},
                                    {"price stays out of the grid", &C::price, true}});
    EXPECT_EQ(c.pieces_1d.price.index, -1);
    // Neither angle is in the file, and both stay hidden.
    expect_visible<W>(c.waste_1d, {{"angle1", &W::angle1, false}, {"angle2", &W::angle2, false}});
}

TEST(grid_column_layouts, defaults_leave_what_they_do_not_name) {
    t_columns_settings c;
    init_grid_columns(c);
    // What a user had chosen before the default-settings command.
    for (t_column_info* hidden : {&c.parts.quantity, &c.parts.material, &c.parts.label, &c.parts.index,
                                  &c.parts.a1, &c.stock.priority, &c.results_1d.waste})
        hidden->visible = false;
    // Stock a1 and results image are turned on by hand so the defaults can be seen turning them
    // off.
    c.stock.a1.visible = true;
    c.results_1d.image.visible = true;
    c.parts.length.width = 123;

    set_default_column_visibility(c);
    // Only the columns the defaults name change: parts index and a1 go back on and image goes off,
    // while quantity, material, label, stock priority and results waste keep the user's hidden
    // state.
    expect_visible<P>(c.parts, {{"quantity", &P::quantity, false},
                                {"material", &P::material, false},
                                {"label", &P::label, false},
                                {"index", &P::index, true},
                                {"use_it", &P::use_it, true},
                                {"a1", &P::a1, true},
                                {"a2", &P::a2, true},
                                {"customer", &P::customer, true},
                                {"color", &P::color, false},
                                {"rotation_step", &P::rotation_step, true}});
    expect_visible<S>(c.stock, {{"priority", &S::priority, false},
                                {"a1", &S::a1, false},
                                {"index", &S::index, true},
                                {"trim_top is not named", &S::trim_top, true}});
    expect_visible<R>(c.results_1d, {{"image", &R::image, false},
                                     {"label", &R::label, false},
                                     {"waste is not named", &R::waste, false},
                                     {"waste_percent", &R::waste_percent, false},
                                     {"price", &R::price, false},
                                     {"mass", &R::mass, false},
                                     {"area", &R::area, false},
                                     {"pieces", &R::pieces, true},
                                     {"width", &R::width, true}});
    EXPECT_EQ(c.parts.length.width, 123) << "widths are not visibility";
    EXPECT_EQ(c.parts.length.index, 1) << "nor grid columns";
}

}  // namespace
