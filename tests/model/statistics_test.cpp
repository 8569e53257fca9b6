/*
 * Tests the statistics arrays on their own. The 1D material array folds whole patterns into one
 * entry per material, multiplied by pattern quantity. The 2D and any-shape arrays fold ready
 * figures with a multiplier. The waste arrays group leftovers by size, angles, label and material
 * within small tolerances.
 */
#include "model/statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/solution_fractional_1d.h"
#include "tests/model/value_texts.h"

namespace {

// Builds a pattern of quantity bars, where used is the total length of its parts and leftover and
// garbage are its waste figures.
t_solution_fractional_1d bar(const char* material, uint32_t quantity, const char* length, const char* used,
                             const char* leftover = "0", const char* garbage = "0") {
    t_solution_fractional_1d s;
    s.material = material;
    s.quantity = quantity;
    s.length = size(length);
    s.size_of_parts = size(used);
    s.waste.length = size(leftover);
    s.garbage_waste = size(garbage);
    return s;
}

}  // namespace

TEST(statistics_material_1d, sums_per_material_times_quantity) {
    t_solution_fractional_1d a = bar("pipe", 3, "6000", "5500", "500");
    a.width = size("40");
    a.solution_cost = 55;
    a.bar_price = 60;
    a.mass = size("11");
    a.area = size("0 1/2");
    a.pieces.resize(4);
    t_solution_fractional_1d b = bar("pipe", 2, "6000", "5800", "200", "200");
    b.width = size("50");
    b.solution_cost = 58;
    b.bar_price = 60;
    b.mass = size("11.6");
    b.area = size("0 1/4");
    b.pieces.resize(5);
    const t_solution_fractional_1d other = bar("beam", 1, "3000", "2000 3/8", "999 5/8");

    // Pipe sums a (3 bars) and b (2 bars). Stock is 5 × 6000 = 30000, and parts are 3 × 5500 + 2 ×
    // 5800 = 28100. Reused is only a's 3 × 500 = 1500, while b's leftover shows as garbage, 2 ×
    // 200 = 400. Mass is 33 + 23.2 = 56.2, area 1.5 + 0.5 = 2, and parts 12 + 10 = 22.
    t_material_utilization_array_1d use;
    use.reserve(3);
    use.add_solution(a);
    // Beam is added between the pipe patterns yet stays second, so entries keep the order of first
    // appearance.
    use.add_solution(other);
    use.add_solution(b);
    ASSERT_EQ(use.count(), 2u);
    const t_material_utilization_1d& pipe = use[0];
    EXPECT_TRUE(pipe.material.equals_utf8("pipe"));
    EXPECT_EQ(text_of(pipe.size_of_stock), "30000");
    EXPECT_EQ(text_of(pipe.size_of_parts), "28100");
    EXPECT_EQ(text_of(pipe.reused_waste), "1500");
    EXPECT_EQ(text_of(pipe.garbage_waste), "400");
    EXPECT_EQ(text_of(pipe.height), "40") << "the first pattern's width, not a sum";
    EXPECT_EQ(pipe.price_of_parts, 3 * 55.0 + 2 * 58.0);
    EXPECT_EQ(pipe.price_of_stock, 300.0);
    EXPECT_DOUBLE_EQ(pipe.mass.to_double(), 56.2);
    EXPECT_EQ(text_of(pipe.area), "2");
    EXPECT_EQ(pipe.count_parts, 22);
    EXPECT_EQ(pipe.size_of_parts_percent, 0.0) << "percentages are the totals' work";

    EXPECT_TRUE(use[1].material.equals_utf8("beam"));
    EXPECT_EQ(text_of(use[1].size_of_parts), "2000 3/8") << "fractions stay exact";
    EXPECT_EQ(text_of(use[1].reused_waste), "999 5/8");
}

TEST(statistics_material_1d, fractions_multiply_exactly) {
    t_material_utilization_array_1d use;
    // 3 × 12 3/8 = 37 1/8 and 3 × 1 1/4 = 3 3/4. The leftover equals the garbage here, so nothing
    // is reused.
    use.add_solution(bar("A", 3, "10", "12 3/8", "1 1/4", "1 1/4"));
    EXPECT_EQ(text_of(use[0].size_of_parts), "37 1/8");
    EXPECT_EQ(text_of(use[0].garbage_waste), "3 3/4");
    EXPECT_TRUE(use[0].reused_waste.is_zero());
}

TEST(statistics_material_other_kinds, sums_per_material_times_quantity) {
    t_material_utilization_2d sheet;
    sheet.material = u"board";
    sheet.size_of_parts = size("2");
    sheet.size_of_stock = size("3 1/2");
    sheet.reused_waste = size("1");
    sheet.garbage_waste = size("0 1/2");
    sheet.length_of_cuts = size("10");
    sheet.price_of_parts = 7;
    sheet.price_of_stock = 9;
    sheet.count_parts = 6;
    sheet.mass = size("4");
    t_material_utilization_array_2d use_2d;
    // Multipliers 2 and 1 add each figure three times, for example 3 × 3 1/2 = 10 1/2 of stock and
    // 3 × 6 = 18 parts.
    use_2d.add_figures(sheet, 2);
    use_2d.add_figures(sheet, 1);
    ASSERT_EQ(use_2d.count(), 1u);
    EXPECT_EQ(text_of(use_2d[0].size_of_stock), "10 1/2");
    EXPECT_EQ(text_of(use_2d[0].length_of_cuts), "30");
    EXPECT_EQ(use_2d[0].price_of_stock, 27.0);
    EXPECT_EQ(use_2d[0].count_parts, 18);
    EXPECT_EQ(text_of(use_2d[0].mass), "12");

    t_material_utilization_any nest;
    nest.material = u"plate";
    nest.size_of_parts = size("1 1/2");
    nest.size_of_stock = size("4");
    nest.price_of_parts = 2;
    nest.count_parts = 3;
    t_material_utilization_array_any use_any;
    use_any.add_figures(nest, 2);
    use_any.add_figures(nest, 1);
    ASSERT_EQ(use_any.count(), 1u);
    EXPECT_EQ(text_of(use_any[0].size_of_parts), "4.5") << "sums of reals are plain values";
    EXPECT_EQ(text_of(use_any[0].size_of_stock), "12");
    EXPECT_EQ(use_any[0].price_of_parts, 6.0);
    EXPECT_EQ(use_any[0].count_parts, 9);
}

TEST(statistics_waste_1d, groups_by_material_length_and_angles) {
    t_statistical_waste_array_1d wastes;
    wastes.reserve(5);
    const my_w_string a(u"A"), b(u"B"), none;
    // The arguments are length, two angles, label, material, count, width and price per unit of
    // length.
    wastes.add(size("500"), 90, 90, none, a, 2, size("40"), 0.01);
    wastes.add(size("700"), 90, 90, none, b, 1, size("40"), 0.01);
    wastes.add(size("700"), 90, 90, none, a, 1, size("40"), 0.01);
    ASSERT_EQ(wastes.count(), 3u);
    // This merges into the second entry, 1 + 3 = 4, and its price stays 700 × 0.01.
    wastes.add(size("700"), 90, 90, none, b, 3, size("50"), 0.5);
    ASSERT_EQ(wastes.count(), 3u);
    EXPECT_EQ(wastes[1].count, 4);
    EXPECT_EQ(text_of(wastes[1].width), "40") << "the first bar's width stays";
    EXPECT_DOUBLE_EQ(wastes[1].price, 7.0) << "one leftover's value at the first unit price";

    wastes.add(size("500"), 90.0000005, 90, none, a, 1, size("40"), 0.01);
    EXPECT_EQ(wastes.count(), 3u) << "angles within 1e-6 are the same";
    EXPECT_EQ(wastes[0].count, 3);
    wastes.add(size("500"), 45, 90, u"cut", a, 1, size("40"), 0.01);
    ASSERT_EQ(wastes.count(), 4u);
    EXPECT_EQ(wastes[3].a1, 45.0);
    EXPECT_TRUE(wastes[3].label.equals_utf8("cut"));
    EXPECT_TRUE(wastes[3].mass.is_zero());
}

TEST(statistics_waste_2d, groups_by_size_label_and_material) {
    t_statistical_waste_array_2d wastes;
    const my_w_string a(u"A"), b(u"B"), none;
    // The arguments are length, width, label, material, grain, count and price per unit of area,
    // so 300 × 200 × 0.001 = 60.
    wastes.add(size("300"), size("200"), none, b, 1, 2, 0.001);
    wastes.add(size("300"), size("200"), none, a, 0, 1, 0.001);
    ASSERT_EQ(wastes.count(), 2u) << "another material is another group";
    EXPECT_TRUE(wastes[1].material.equals_utf8("A"));
    EXPECT_EQ(wastes[1].grain, 0);
    EXPECT_DOUBLE_EQ(wastes[1].price, 60.0);
    wastes.add(size("300"), size("200"), u"offcut", a, 0, 1, 0.001);
    EXPECT_EQ(wastes.count(), 3u) << "another label is another group";
    // A length 1e-7 longer still matches the first entry, and its count becomes 2 + 5 = 7.
    wastes.add(size("300.0000001"), size("200"), none, b, 1, 5, 0.001);
    ASSERT_EQ(wastes.count(), 3u);
    EXPECT_EQ(wastes[0].count, 7);

    const t_statistical_waste_2d made(size("10"), size("20"), u"x");
    EXPECT_EQ(made.count, 0);
    EXPECT_TRUE(made.material.is_empty());
    EXPECT_TRUE(made.matches(size("10"), size("20"), u"x"));
    EXPECT_FALSE(made.matches(size("20"), size("10"), u"x"));
}

TEST(statistics_arrays, reserve_and_clear) {
    t_statistical_waste_array_1d wastes;
    // reserve(0) allocates nothing. A later reserve empties the array, and clear frees its
    // storage.
    wastes.reserve(0);
    EXPECT_EQ(wastes.count(), 0u);
    EXPECT_EQ(wastes.capacity(), 0u);
    wastes.reserve(4);
    EXPECT_EQ(wastes.count(), 0u);
    EXPECT_GE(wastes.capacity(), 4u);
    for (int i = 0; i < 6; ++i)
        wastes.add(fractional_double(i + 1), 90, 90, my_w_string(), my_w_string(), 1, fractional_double(), 0);
    EXPECT_EQ(wastes.count(), 6u) << "more than reserved still fits";
    wastes.reserve(2);
    EXPECT_EQ(wastes.count(), 0u);
    wastes.clear();
    EXPECT_EQ(wastes.capacity(), 0u);
}
