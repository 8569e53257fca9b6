/*
 * Tests how t_cutting_engine turns 1D cutting patterns into statistics. compute_statistics_1d
 * builds the used-part and used-stock lists, sorts leftovers into garbage or reusable wastes and
 * prices them, then fills per-material use and the totals. compute_mass_and_area_1d fills each
 * pattern's mass and area from the material list. Each test starts from the fixture's one pipe
 * bar, adds patterns with add_pattern, runs the computation and checks the figures, including
 * recomputation, empty input, damaged patterns and progress calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/cutting_engine.h"
#include "model/materials.h"
#include "tests/model/engine_job.h"

namespace {

class statistics_1d : public ::testing::Test {
protected:
    // Every test relies on this setup. It adds one 3000 pipe bar priced 30, so stock index 0 is
    // the only valid one. Leftovers of 500 or more are reusable, and those under 0.001 vanish.
    // With price_per_what 0, the 30 is the price of the whole bar.
    void SetUp() override {
        add_bar(engine, "3000", 10, "pipe", 30);
        engine.technical_parameters.parameters_1d.minimal_useful_size = size("500");
        engine.technical_parameters.parameters_1d.precision = 0.001;
        engine.technical_parameters.price_per_what = 0;
    }

    t_cutting_engine engine;
};

}  // namespace

TEST_F(statistics_1d, a_pattern_counts_as_many_times_as_its_bars) {
    t_solution_fractional_1d& p = add_pattern(engine, 0, "3000", 2, "1000", {{0, "1200"}, {1, "800"}});
    p.width = size("40");
    p.pieces[0].label = "A";
    p.pieces[1].label = "B";
    engine.compute_statistics_1d();

    // The pattern is used twice, so each of its two parts totals 2 and the stock is 2 × 3000 =
    // 6000. The part count is 2 pieces × 2 = 4.
    ASSERT_EQ(engine.used_parts_1d.count(), 2);
    for (const t_part_fractional_or_true_shape& part : engine.used_parts_1d.items) {
        EXPECT_EQ(part.quantity, 2u);
        EXPECT_EQ(text_of(part.width), "40");
        EXPECT_TRUE(part.material.equals_utf8("pipe"));
    }
    ASSERT_EQ(engine.used_stock_1d.count(), 1);
    EXPECT_EQ(engine.used_stock_1d.items[0].quantity, 2u);
    EXPECT_EQ(text_of(engine.totals_1d.size_of_stock), "6000");
    EXPECT_EQ(engine.totals_1d.count_parts, 4);
}

TEST_F(statistics_1d, pieces_sum_into_the_first_equal_part_in_order_of_appearance) {
    // Pieces that differ in one thing only: texts, length, angle, material.
    struct t_piece_case {
        const char* length;
        const char* label;
        const char* customer;
        double a1;
    };
    const t_piece_case first[] = {
        {"1200", "A", "", 90}, {"800", "B", "", 90}, {"1200", "A", "X", 90}, {"1200", "A", "", 45}};
    const t_piece_case second[] = {{"800", "B", "", 90},  {"1200", "B", "", 90}, {"1200", "A", "", 90},
                                   {"1000", "A", "", 90}, {"1200", "A", "", 45}, {"1200", "", "A", 90}};
    auto fill = [](t_solution_fractional_1d& p, const auto& pieces) {
        p.pieces.clear();
        for (const t_piece_case& c : pieces) {
            t_piece_fractional_1d& piece = p.pieces.emplace_back();
            piece.length = size(c.length);
            piece.label = c.label;
            piece.customer = c.customer;
            piece.original_a1 = c.a1;
        }
    };
    // Pattern quantities 2, 3 and 4 weight the pieces. The third pattern repeats the first list in
    // flat, so none of its pieces merge with the pipe parts.
    fill(add_pattern(engine, 0, "6000", 2, "0", {}), first);
    fill(add_pattern(engine, 0, "6000", 3, "0", {}), second);
    fill(add_pattern(engine, 0, "6000", 4, "0", {}, "flat"), first);
    engine.compute_statistics_1d();

    // The 1200 A part at 90 in pipe is 2 from the first pattern plus 3 from the second = 5. 1200 A
    // X appears only in the first, so it is 2. Parts new in the second follow with 3 each, and the
    // flat parts come last with 4. Swapping label and customer makes a separate part.
    const struct {
        const char* length;
        const char* label;
        const char* customer;
        double a1;
        const char* material;
        uint32_t quantity;
    } expected[] = {
        {"1200", "A", "", 90, "pipe", 5},  {"800", "B", "", 90, "pipe", 5},
        {"1200", "A", "X", 90, "pipe", 2}, {"1200", "A", "", 45, "pipe", 5},
        {"1200", "B", "", 90, "pipe", 3},  {"1000", "A", "", 90, "pipe", 3},
        {"1200", "", "A", 90, "pipe", 3},  {"1200", "A", "", 90, "flat", 4},
        {"800", "B", "", 90, "flat", 4},   {"1200", "A", "X", 90, "flat", 4},
        {"1200", "A", "", 45, "flat", 4},
    };
    ASSERT_EQ(engine.used_parts_1d.count(), int32_t(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const t_part_fractional_or_true_shape& part = engine.used_parts_1d.items[i];
        EXPECT_EQ(text_of(part.length), expected[i].length);
        EXPECT_TRUE(part.label.equals_utf8(expected[i].label));
        EXPECT_TRUE(part.customer.equals_utf8(expected[i].customer));
        EXPECT_EQ(part.angle_1, expected[i].a1);
        EXPECT_TRUE(part.material.equals_utf8(expected[i].material));
        EXPECT_EQ(part.quantity, expected[i].quantity);
        EXPECT_EQ(part.id, int32_t(i));
    }
}

TEST_F(statistics_1d, leftovers_are_garbage_below_the_useful_size_and_none_below_the_precision) {
    // 0.0005 is under the precision and yields no waste. 300 is under the useful size and becomes
    // garbage. 500 equals the useful size, so it is reusable, and the three bars give one entry
    // with count 3.
    add_pattern(engine, 0, "3000", 1, "0.0005", {});
    add_pattern(engine, 0, "3000", 1, "300", {});
    add_pattern(engine, 0, "3000", 3, "500", {});
    engine.compute_statistics_1d();
    ASSERT_EQ(engine.garbage_wastes_1d.count(), 1u);
    EXPECT_EQ(text_of(engine.garbage_wastes_1d[0].length), "300");
    ASSERT_EQ(engine.reusable_wastes_1d.count(), 1u);
    EXPECT_EQ(text_of(engine.reusable_wastes_1d[0].length), "500");
    EXPECT_EQ(engine.reusable_wastes_1d[0].count, 3);
}

TEST_F(statistics_1d, a_leftover_is_priced_per_unit_of_its_bar) {
    // With 0, the bar price is spread over its length: 30 / 3000 = 0.01, so a 600 leftover is
    // worth 6. With 1, the 30 is per unit, giving 600 × 30 = 18000.
    for (int32_t per_unit : {0, 1}) {
        SCOPED_TRACE(per_unit);
        engine.results_1d.clear();
        engine.technical_parameters.price_per_what = per_unit;
        add_pattern(engine, 0, "3000", 1, "600", {});
        engine.compute_statistics_1d();
        ASSERT_EQ(engine.reusable_wastes_1d.count(), 1u);
        EXPECT_DOUBLE_EQ(engine.reusable_wastes_1d[0].price, per_unit ? 600 * 30.0 : 600 * 0.01);
    }
}

TEST_F(statistics_1d, mass_and_area_come_from_the_material) {
    // Only pipe is listed. Its 2000 of pieces gives mass 2000 × 2.5 = 5000 and area 2000 × 1/4 =
    // 500. Rod has no entry and keeps zero.
    t_bars_type_array materials;
    t_bar_type pipe;
    pipe.name = "pipe";
    pipe.mass = size("2.5");
    pipe.area = size("0 1/4");
    materials.add(pipe);
    engine.materials = &materials;
    add_pattern(engine, 0, "3000", 1, "1000", {{0, "2000"}});
    add_pattern(engine, 0, "3000", 1, "1000", {{0, "2000"}}, "rod");
    engine.compute_mass_and_area_1d();
    const std::vector<const t_solution_fractional_1d*> patterns = patterns_of(engine);
    EXPECT_EQ(text_of(patterns[0]->mass), "5000");
    EXPECT_EQ(text_of(patterns[0]->area), "500");
    EXPECT_TRUE(patterns[1]->mass.is_zero());
    EXPECT_TRUE(patterns[1]->area.is_zero());
}

TEST_F(statistics_1d, totals_and_percentages) {
    // Pipe has 2000 of parts and 1000 reused in 3000, giving 66.67 % and 33.33 %. Rod has 200
    // garbage in 2000, which is 10 %. Over 5000 of stock, parts 3800 is 76 %, reused 1000 is 20 %
    // and garbage 200 is 4 %.
    add_pattern(engine, 0, "3000", 1, "1000", {{0, "2000"}}).garbage_waste = size("0");
    t_solution_fractional_1d& b = add_pattern(engine, 0, "2000", 1, "200", {{0, "1800"}}, "rod");
    b.garbage_waste = size("200");
    engine.compute_statistics_1d();
    ASSERT_EQ(engine.material_use_1d.count(), 2u);
    EXPECT_NEAR(engine.material_use_1d[0].size_of_parts_percent, 200.0 / 3, 1e-9);
    EXPECT_NEAR(engine.material_use_1d[0].reused_waste_percent, 100.0 / 3, 1e-9);
    EXPECT_EQ(engine.material_use_1d[1].garbage_waste_percent, 10.0);
    const t_totals_1d& t = engine.totals_1d;
    EXPECT_EQ(text_of(t.size_of_stock), "5000");
    EXPECT_EQ(t.size_of_parts_percent, 76.0);
    EXPECT_EQ(t.reused_waste_percent, 20.0);
    EXPECT_EQ(t.garbage_waste_percent, 4.0);
    EXPECT_EQ(t.count_parts, 2);
}

TEST_F(statistics_1d, without_patterns_every_total_is_zero) {
    add_pattern(engine, 0, "3000", 1, "1000", {{0, "2000"}});
    engine.compute_statistics_1d();
    engine.results_1d.clear();
    engine.compute_statistics_1d();
    const t_totals_1d& t = engine.totals_1d;
    EXPECT_TRUE(t.size_of_stock.is_zero());
    EXPECT_TRUE(t.size_of_parts.is_zero());
    EXPECT_EQ(t.count_parts, 0);
    EXPECT_EQ(t.size_of_parts_percent, 0.0);
    EXPECT_EQ(engine.used_parts_1d.count(), 0);
    EXPECT_EQ(engine.material_use_1d.count(), 0u);
}

TEST_F(statistics_1d, patterns_of_length_zero_or_unknown_stock_give_no_infinite_figures) {
    // As a damaged project may hold them.
    add_pattern(engine, 0, "0", 1, "600", {}, "bare");
    // Stock index -1 and 7 name no bar of the fixture, and the first pattern's bar has length 0.
    // Wastes must still be priced 0 and every percentage stay finite.
    add_pattern(engine, -1, "3000", 1, "700", {});
    add_pattern(engine, 7, "3000", 1, "800", {}, "rod");
    engine.compute_statistics_1d();
    for (const t_statistical_waste_1d& w : engine.reusable_wastes_1d)
        EXPECT_EQ(w.price, 0.0) << text_of(w.length);
    for (const t_material_utilization_1d& m : engine.material_use_1d)
        EXPECT_TRUE(std::isfinite(m.reused_waste_percent) && std::isfinite(m.size_of_parts_percent));
    EXPECT_TRUE(std::isfinite(engine.totals_1d.reused_waste_percent));
}

TEST_F(statistics_1d, computing_again_gives_the_same_lists) {
    add_pattern(engine, 0, "3000", 2, "1000", {{0, "1200"}, {1, "800"}});
    add_pattern(engine, 0, "3000", 1, "300", {{0, "1200"}, {0, "1200"}});
    engine.compute_statistics_1d();
    const int32_t parts = engine.used_parts_1d.count();
    const uint32_t first_quantity = engine.used_parts_1d.items[0].quantity;
    // The second run must rebuild the lists, not add to them. The 1200 part is 2 × 1 + 1 × 2 = 4,
    // the stock is 2 + 1 = 3 bars, and leftovers 1000 and 300 give one reusable and one garbage
    // entry.
    engine.compute_statistics_1d();
    EXPECT_EQ(engine.used_parts_1d.count(), parts);
    EXPECT_EQ(engine.used_parts_1d.items[0].quantity, first_quantity);
    EXPECT_EQ(first_quantity, 4u);
    EXPECT_EQ(engine.used_stock_1d.items[0].quantity, 3u);
    EXPECT_EQ(engine.garbage_wastes_1d.count(), 1u);
    EXPECT_EQ(engine.reusable_wastes_1d.count(), 1u);
}

TEST_F(statistics_1d, inside_a_run_many_pieces_let_events_run_also_after_a_stop) {
    // 400 patterns of three pieces: computed inside a run, the progress function is called every
    // so many pieces; once a stop was asked for just as often, as the statistics of what was found
    // run to their end while the window waits. The figures are the same either way.
    for (int i = 0; i < 400; ++i)
        add_pattern(engine, 0, "3000", 1, "300",
                    {{0, "1200"}, {1, "800"}, {2, std::to_string(600 + i % 7).c_str()}});
    engine.compute_statistics_1d();
    const int32_t used_parts = engine.used_parts_1d.count();
    const std::string parts_total = text_of(engine.totals_1d.size_of_parts);

    int calls = 0;
    // Setting a callback and stop_flag 0 makes this a run. The 1200 pieces must trigger at least 5
    // calls and give the same figures as the first pass.
    engine.progress_callback = [&calls] { ++calls; };
    engine.stop_flag = 0;
    engine.compute_statistics_1d();
    EXPECT_GE(calls, 5);
    EXPECT_EQ(engine.used_parts_1d.count(), used_parts);
    EXPECT_EQ(text_of(engine.totals_1d.size_of_parts), parts_total);

    const int unstopped_calls = calls;
    calls = 0;
    // The stop must neither cut the statistics short nor change the number of calls.
    engine.stop_flag = 1;
    engine.compute_statistics_1d();
    EXPECT_EQ(calls, unstopped_calls);
    EXPECT_EQ(engine.used_parts_1d.count(), used_parts);
    // This drops the lambda that refers to the local counter.
    engine.progress_callback = nullptr;
}
