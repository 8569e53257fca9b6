/*
 * Tests how the cutting engine accepts a plan. accept_results takes each pattern's bars out of
 * stock and its placed pieces out of the parts, adds leftovers at least the minimal useful size as
 * new stock, clears the saved marks and marks every pattern accepted; undo_accept_results restores
 * the lists exactly, and a new run ends what can be undone. Patterns are made by hand with
 * add_pattern, which takes a stock id, bar length, bar count, leftover length, the pieces as part
 * id and length, and optionally a material, so no optimiser is involved until run() is called.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/cutting_engine.h"
#include "tests/model/engine_job.h"

namespace {

class accept_plan : public ::testing::Test {
protected:
    // Five of part A and three of B from ten 3000 bars priced 30 and four 2000 bars priced 20;
    // saved is set to 1 so the tests can see accepting reset it.
    void SetUp() override {
        add_part(engine, "1000", 5, "pipe", "A");
        add_part(engine, "700", 3, "pipe", "B");
        add_bar(engine, "3000", 10, "pipe", 30).label = "rack 1";
        add_bar(engine, "2000", 4, "pipe", 20);
        engine.technical_parameters.parameters_1d.minimal_useful_size = size("500");
        engine.technical_parameters.price_per_what = 0;
        engine.parts.saved = 1;
        engine.stock.saved = 1;
    }

    // Every field that matters of a list, so that a restored list can be told from a changed one.
    template <class R>
    static void expect_same(const std::vector<R>& a, const std::vector<R>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(a[i].equals(b[i])) << i;
            EXPECT_EQ(a[i].quantity, b[i].quantity) << i;
            EXPECT_EQ(a[i].id, b[i].id) << i;
        }
    }

    t_cutting_engine engine;
};

}  // namespace

TEST_F(accept_plan, used_stock_leaves_placed_parts_leave_and_reusable_leftovers_join) {
    // Two 3000 bars with two 1000 pieces each: stock 0 drops from 10 to 8, part A from 5 to 1, and
    // two 1000 leftovers join with the angles of the waste ends.
    t_solution_fractional_1d& first = add_pattern(engine, 0, "3000", 2, "1000", {{0, "1000"}, {0, "1000"}});
    first.waste.a1 = 45;
    first.waste.a2 = 135;
    // Four 2000 bars with two 700 pieces each ask for 8 of B, which has 3, so B goes; all four
    // bars are used and the 300 leftovers are below the minimal 500.
    add_pattern(engine, 1, "2000", 4, "300", {{1, "700"}, {1, "700"}});
    engine.accept_results();
    EXPECT_TRUE(engine.plan_is_accepted());

    ASSERT_EQ(engine.parts.count(), 1) << "the part of which all pieces were placed is gone";
    EXPECT_TRUE(engine.parts.items[0].label.equals_utf8("A"));
    EXPECT_EQ(engine.parts.items[0].quantity, 1u);

    ASSERT_EQ(engine.stock.count(), 2) << "the 2000 bars are used up; the 300 leftovers are too short";
    EXPECT_EQ(text_of(engine.stock.items[0].length), "3000");
    EXPECT_EQ(engine.stock.items[0].quantity, 8u);
    const t_stock_fractional_or_true_shape& leftover = engine.stock.items[1];
    EXPECT_EQ(text_of(leftover.length), "1000");
    EXPECT_EQ(leftover.quantity, 2u);
    EXPECT_EQ(leftover.angle_1, 45.0);
    EXPECT_EQ(leftover.angle_2, 135.0);
    // With price_per_what 0 a bar's price is shared out by length: 30 × 1000 / 3000 = 10.
    EXPECT_DOUBLE_EQ(leftover.price, 10.0);
    EXPECT_EQ(leftover.kind, item_kind_linear);
    EXPECT_TRUE(leftover.material.equals_utf8("pipe"));
    // The leftover does not take over the label "rack 1" of its bar.
    EXPECT_TRUE(leftover.label.is_empty());
    EXPECT_EQ(engine.parts.saved, 0);
    EXPECT_EQ(engine.stock.saved, 0);
    for (const t_solution_fractional_1d* p : patterns_of(engine))
        EXPECT_EQ(p->accepted, 1);
}

TEST_F(accept_plan, undo_restores_the_job_exactly) {
    // Screws needed by the parts and the edge bands used are set up so that accepting moves them
    // into the inventory lists.
    engine.extra_components_of_parts.items.push_back({"screw", size("4")});
    engine.extra_components.items.push_back({});
    engine.extra_components.items[0].name = "bolt";
    engine.extra_components.items[0].quantity = size("10");
    engine.edge_bands.items.emplace_back("oak");
    engine.edge_bands.items[0].quantity = size("50");
    engine.used_edge_bands.items.emplace_back("oak");
    engine.used_edge_bands.items[0].quantity = size("20");
    const std::vector<t_part_fractional_or_true_shape> parts = engine.parts.items;
    const std::vector<t_stock_fractional_or_true_shape> stock = engine.stock.items;
    add_pattern(engine, 0, "3000", 2, "1000", {{0, "1000"}, {0, "1000"}});
    add_pattern(engine, 1, "2000", 4, "600", {{1, "700"}, {1, "700"}});

    engine.accept_results();
    ASSERT_EQ(engine.extra_components.count(), 2);
    // The four screws of the parts join the extra components as -4, and the 20 of oak used come
    // off the 50 in stock, leaving 30.
    EXPECT_EQ(text_of(engine.extra_components.items[1].quantity), "-4") << "what the inventory lacks shows";
    EXPECT_EQ(engine.extra_components_of_parts.count(), 0);
    EXPECT_EQ(text_of(engine.edge_bands.items[0].quantity), "30");

    engine.undo_accept_results();
    EXPECT_FALSE(engine.plan_is_accepted());
    expect_same(engine.parts.items, parts);
    expect_same(engine.stock.items, stock);
    ASSERT_EQ(engine.extra_components_of_parts.count(), 1);
    EXPECT_TRUE(engine.extra_components_of_parts.items[0].name.equals_utf8("screw"));
    ASSERT_EQ(engine.extra_components.count(), 1);
    EXPECT_EQ(text_of(engine.extra_components.items[0].quantity), "10");
    EXPECT_EQ(text_of(engine.edge_bands.items[0].quantity), "50");
    for (const t_solution_fractional_1d* p : patterns_of(engine))
        EXPECT_EQ(p->accepted, 0);
    EXPECT_EQ(engine.parts.saved, 0);
    EXPECT_EQ(engine.stock.saved, 0);

    // A second undo has nothing to undo.
    engine.undo_accept_results();
    expect_same(engine.parts.items, parts);
}

TEST_F(accept_plan, a_leftover_equal_to_a_stock_item_adds_to_its_quantity) {
    t_stock_fractional_or_true_shape& rest = add_bar(engine, "600", 1, "pipe", 6);
    // Leftovers come out as linear items, so the existing 600 bar needs the same kind to be
    // matched.
    rest.kind = item_kind_linear;
    add_pattern(engine, 0, "3000", 2, "600", {{0, "1000"}, {0, "1000"}});
    // The two 600 leftovers add to the one 600 bar of the same material, giving 3, instead of
    // making a new row.
    engine.accept_results();
    ASSERT_EQ(engine.stock.count(), 3);
    EXPECT_EQ(text_of(engine.stock.items[2].length), "600");
    EXPECT_EQ(engine.stock.items[2].quantity, 3u);
}

TEST_F(accept_plan, a_leftover_keeps_the_price_unit_of_its_bar) {
    // Prices of whole bars are shared out by length; a price per unit of length stays as it is.
    for (int32_t per_unit : {0, 1}) {
        SCOPED_TRACE(per_unit);
        t_cutting_engine fresh;
        add_part(fresh, "1000", 5);
        add_bar(fresh, "3000", 10, "pipe", 30);
        fresh.technical_parameters.parameters_1d.minimal_useful_size = size("500");
        fresh.technical_parameters.price_per_what = per_unit;
        add_pattern(fresh, 0, "3000", 1, "600", {{0, "1000"}, {0, "1000"}});
        fresh.accept_results();
        ASSERT_EQ(fresh.stock.count(), 2);
        // Per bar, 30 × 600 / 3000 = 6; per unit of length, the 30 stays.
        EXPECT_DOUBLE_EQ(fresh.stock.items[1].price, per_unit ? 30.0 : 6.0);
    }
}

// A job written in fractions gets its leftovers as fractions of the chosen inch unit, rounded
// down: a decimal among its fractions would refuse every later run. A job of decimals keeps them.
TEST_F(accept_plan, leftovers_take_the_notation_of_the_job_rounded_down) {
    const struct {
        const char* name;
        const char* part;  // a fraction makes the job one of fractions
        const char* bar;   // so does a fraction in the stock
        int32_t round_index;
        const char* leftover;
        const char* stock;
    } cases[] = {
        {"the kerf across a mitre, in 1/32", "12 3/8", "3000", 4, "1531.757", "1531 3/4"},
        {"in 1/64", "12 3/8", "3000", 5, "1531.99", "1531 63/64"},
        {"in 1/2, never up", "12 3/8", "3000", 0, "1531.99", "1531 1/2"},
        {"a fraction of the unit stays", "12 3/8", "3000", 4, "108 1/4", "108 1/4"},
        {"a whole number stays", "12 3/8", "3000", 4, "2400", "2400"},
        {"a hair below a step is on it", "12 3/8", "3000", 4, "599.9999996", "600"},
        {"a fraction of the stock makes the job one of fractions", "12", "3000 1/2", 4, "700.3", "700 9/32"},
        {"a job of decimals keeps its decimals", "12.375", "3000", 4, "1531.757", "1531.757"},
    };
    // Index 4 is 1/32: 0.757 × 32 = 24.2, cut down to 24/32 = 3/4; index 5 is 1/64: 0.99 × 64 =
    // 63.36 gives 63/64; 0.3 × 32 = 9.6 gives 9/32.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_cutting_engine e;
        add_part(e, c.part, 4);
        add_bar(e, c.bar, 1);
        e.technical_parameters.parameters_1d.minimal_useful_size = size("100");
        e.technical_parameters.round_to_fractional_power_of_2_index = c.round_index;
        add_pattern(e, 0, c.bar, 1, c.leftover, {{0, c.part}});
        ASSERT_TRUE(e.accept_results());
        // The one bar is used, so it leaves and only its leftover remains.
        ASSERT_EQ(e.stock.count(), 1) << "the bar is used, its leftover joins";
        const t_stock_fractional_or_true_shape& added = e.stock.items[0];
        EXPECT_EQ(text_of(added.length), c.stock);
        EXPECT_FALSE(added.length.greater(size(c.leftover))) << "never longer than the bar's rest";
    }
}

TEST_F(accept_plan, a_plan_is_accepted_once_even_without_parts_left) {
    // With no parts at all, accepting still takes the bars of the pattern out of stock.
    engine.parts.clear();
    add_pattern(engine, 0, "3000", 2, "0", {{0, "1000"}});
    engine.accept_results();
    EXPECT_EQ(engine.stock.items[0].quantity, 8u);
    // A second accept of an accepted plan takes no more bars.
    engine.accept_results();
    EXPECT_EQ(engine.stock.items[0].quantity, 8u) << "the second accept changes nothing";
}

TEST_F(accept_plan, stock_ids_that_name_nothing_take_nothing) {
    // Stock ids -1 and 99 take no bar, yet their pieces still come off part A (5 − 2 − 1 = 2) and
    // their leftovers join at price 0, as no bar supplies one.
    add_pattern(engine, -1, "3000", 2, "800", {{0, "1000"}});
    add_pattern(engine, 99, "3000", 1, "900", {{0, "1000"}});
    // More bars than the item still has: it is used up, not wrapped round.
    add_pattern(engine, 1, "2000", 9, "0", {{1, "700"}});
    engine.accept_results();
    ASSERT_EQ(engine.stock.count(), 3);
    EXPECT_EQ(engine.stock.items[0].quantity, 10u);
    EXPECT_EQ(text_of(engine.stock.items[1].length), "800");
    EXPECT_EQ(engine.stock.items[1].price, 0.0);
    EXPECT_EQ(text_of(engine.stock.items[2].length), "900");
    EXPECT_EQ(engine.parts.items[0].quantity, 2u);
}

TEST_F(accept_plan, pieces_are_taken_only_from_parts_of_the_pattern_material) {
    // A rod part with the same id 0 lands at index 2; the rod pattern takes its three pieces from
    // it and leaves the pipe part alone.
    add_part(engine, "1000", 5, "rod", "A").id = 0;
    add_pattern(engine, 0, "3000", 3, "0", {{0, "1000"}}, "rod");
    engine.accept_results();
    EXPECT_EQ(engine.parts.items[0].quantity, 5u) << "the pipe part of the same id";
    EXPECT_EQ(engine.parts.items[2].quantity, 2u);
}

TEST_F(accept_plan, a_new_run_ends_the_undo) {
    add_pattern(engine, 0, "3000", 2, "0", {{0, "1000"}});
    engine.accept_results();
    engine.technical_parameters.parameters_1d.optimization_level = 1;
    // After the run there is no accepted plan, so the undo that follows changes nothing and stock
    // 0 stays at 8.
    engine.run(nullptr, 0, 0);
    EXPECT_FALSE(engine.plan_is_accepted());
    engine.undo_accept_results();
    EXPECT_EQ(engine.stock.items[0].quantity, 8u);
}

TEST(example_job, six_pipe_parts_and_two_pipe_bars) {
    t_cutting_engine engine;
    // A part of another material and a saved mark are set first to show the example job replaces
    // them.
    add_part(engine, "1", 1, "other");
    engine.parts.saved = 1;
    engine.load_example_job();
    ASSERT_EQ(engine.parts.count(), 6);
    EXPECT_EQ(engine.parts.count_pieces(), 54);
    EXPECT_EQ(text_of(engine.parts.items[5].length), "457");
    EXPECT_TRUE(engine.parts.items[5].label.equals_utf8("1D"));
    EXPECT_EQ(engine.parts.items[3].id, 3);
    EXPECT_EQ(engine.parts.items[0].kind, item_kind_not_set);
    ASSERT_EQ(engine.stock.count(), 2);
    EXPECT_EQ(text_of(engine.stock.items[1].length), "2800");
    EXPECT_EQ(engine.stock.items[1].quantity, 100u);
    EXPECT_TRUE(engine.stock.items[1].label.is_empty());
    EXPECT_EQ(engine.parts.saved, 0);
    EXPECT_EQ(engine.stock.saved, 0);
    // All six parts and both bars are pipe, so the job has one common material.
    EXPECT_TRUE(engine.has_common_material());
}
