#include <gtest/gtest.h>

#include <vector>

#include "engine_2d/optimizer_global_2d.h"
#include "facade_fixtures.h"
#include "layout_fixtures.h"

TEST(search_plan_2d, effort_follows_the_size_of_the_job) {
    struct t_case {
        int64_t complexity;
        int32_t parts;
        int32_t level;
        t_search_plan_2d want;
    };
    const t_case cases[] = {
        {40, 10, 1, {10, 10, 1, 0}},       // level 1: no second phase although m would be 7
        {40, 10, 400, {10, 10, 400, 10}},  // m = 5 x 7 = 35
        {40, 1, 400, {1, 3, 400, 10}},     // a single part record
        {150, 10, 100, {10, 10, 100, 3}},  // m = 2 x 4 = 8
        {350, 10, 250, {5, 5, 250, 3}},    // m = 3 x 3 = 9
        {601, 10, 100, {3, 6, 100, 1}},    // above 600 m is 1 whatever the level
        {1500, 10, 500, {2, 5, 100, 1}},   // capped at 100
        {2000, 10, 6, {1, 5, 6, 1}},      {6000, 10, 50, {1, 5, 20, 1}}, {20000, 10, 50, {1, 5, 10, 1}},
        {20000, 10, 5, {1, 5, 5, 0}},  // a level of 5 or less has no second phase
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.complexity);
        const t_search_plan_2d plan = plan_search_2d(c.complexity, c.parts, c.level);
        EXPECT_EQ(plan.first_repetitions, c.want.first_repetitions);
        EXPECT_EQ(plan.stale_limit, c.want.stale_limit);
        EXPECT_EQ(plan.second_level, c.want.second_level);
        EXPECT_EQ(plan.second_repetitions, c.want.second_repetitions);
    }
}

TEST(stock_order_2d, priority_then_area_within_a_tolerance_then_own_index) {
    std::vector<t_stock_2d_int> stock = {make_stock(100, 100), make_stock(50, 50), make_stock(200, 50),
                                         make_stock(10, 10), make_stock(50, 200)};
    stock[3].priority = 1;
    for (std::size_t i = 0; i < stock.size(); ++i)
        stock[i].own_index = static_cast<int32_t>(i);
    sort_stock_2d(stock);
    std::vector<int32_t> order;
    for (const t_stock_2d_int& s : stock)
        order.push_back(s.own_index);
    // 100 x 100, 200 x 50 and 50 x 200 have one area: own index decides.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 0, 2, 4, 3}));
}

TEST(complexity_2d, distinct_sheet_sizes_times_the_parts_the_last_sheet_holds_by_area) {
    t_optimizer_global_2d_int o;
    o.parts = t_parts_array_2d_int(4);
    const int32_t sizes[4][2] = {{40, 40}, {30, 30}, {20, 20}, {10, 10}};
    for (int32_t i = 0; i < 4; ++i) {
        o.parts[i].length = sizes[i][0];
        o.parts[i].width = sizes[i][1];
    }
    // Sorted: 20 x 50, 50 x 20, 60 x 20: 3 sizes in a row. The last sheet (1200) holds the
    // 10 x 10 and the 20 x 20 (700 left) but not the 30 x 30.
    o.stock = {make_stock(20, 50), make_stock(50, 20), make_stock(60, 20)};
    o.prepare_stock_and_parts();
    EXPECT_EQ(o.complexity(), 3 * 2);
}

namespace {

void single_sheet_job(t_cut_2d_int_interface& f, uint8_t sheet_grain) {
    f.set_cutter_thickness(0);
    f.set_number_of_stock_sheets(1);
    f.set_stock_sheet(0, 1000, 500, 0, 0, 0, 0, 1, 0, sheet_grain, 0.0);
}

}  // namespace

TEST(driver_2d, a_part_goes_on_a_grained_sheet_only_with_its_grain_along_the_sheets) {
    struct t_case {
        uint8_t part_grain;
        int32_t length;
        int32_t width;
        int32_t placed;
        uint8_t rotated;
    };
    // Sheet grain 1. A part of the same grain lies as it is, one of the other grain turned (when
    // it fits so), one without a grain either way.
    const t_case cases[] = {
        {1, 900, 400, 1, 0},
        {2, 900, 400, 0, 0},  // only fits unturned
        {2, 400, 900, 1, 1},
        {0, 400, 900, 1, 1},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part_grain));
        t_facade_caller caller;
        single_sheet_job(caller.facade, 1);
        caller.facade.set_number_of_parts(1);
        caller.facade.set_part_with_grain(0, c.length, c.width, c.part_grain, 9);
        caller.facade.run_guillotine();
        EXPECT_EQ(caller.placed_pieces, c.placed);
        if (c.placed == 1) {
            ASSERT_EQ(caller.sheets.size(), 1u);
            ASSERT_EQ(caller.sheets[0].pieces.size(), 1u);
            EXPECT_EQ(caller.sheets[0].pieces[0].rotated, c.rotated);
        } else {
            EXPECT_TRUE(caller.sheets.empty());
        }
    }
}

TEST(driver_2d, a_layout_repeats_on_equal_sheets_with_other_parts) {
    // 8 squares fill two 500 x 500 sheets exactly; the third equal sheet stays unused.
    t_facade_caller caller;
    t_cut_2d_int_interface& f = caller.facade;
    f.set_cutter_thickness(0);
    f.set_number_of_parts(8);
    for (int32_t i = 0; i < 8; ++i)
        f.set_part(i, 250, 250, 0, 10 + i);
    f.set_number_of_stock_sheets(3);
    for (int32_t s = 0; s < 3; ++s)
        f.set_stock_sheet(s, 500, 500, 0, 0, 0, 0, 20 + s, 0, 255, 2.0);
    f.run_guillotine();
    ASSERT_EQ(caller.sheets.size(), 2u);
    std::vector<int32_t> parts_seen(8, 0);
    for (int32_t s = 0; s < 2; ++s) {
        EXPECT_EQ(caller.sheets[s].stock_index, s);
        EXPECT_EQ(caller.sheets[s].stock_id, 20 + s);
        ASSERT_EQ(caller.sheets[s].pieces.size(), 4u);
        for (std::size_t j = 0; j < 4; ++j) {
            const t_read_piece& p = caller.sheets[s].pieces[j];
            // The copy has the same geometry with its own parts.
            EXPECT_EQ(p.x1, caller.sheets[0].pieces[j].x1);
            EXPECT_EQ(p.y1, caller.sheets[0].pieces[j].y1);
            EXPECT_EQ(p.part_id, 10 + p.part_index);
            ++parts_seen[p.part_index];
        }
    }
    EXPECT_EQ(parts_seen, std::vector<int32_t>(8, 1));
}

TEST(driver_2d, stock_of_a_lower_priority_value_is_used_first) {
    t_facade_caller caller;
    t_cut_2d_int_interface& f = caller.facade;
    f.set_number_of_parts(1);
    f.set_part(0, 100, 100, 1, 1);
    f.set_number_of_stock_sheets(3);
    f.set_stock_sheet(0, 400, 400, 0, 0, 0, 0, 30, 2, 255, 0.0);
    f.set_stock_sheet(1, 800, 800, 0, 0, 0, 0, 31, 1, 255, 0.0);
    f.set_stock_sheet(2, 300, 300, 0, 0, 0, 0, 32, 5, 255, 0.0);
    f.run_n_stages();
    ASSERT_EQ(caller.sheets.size(), 1u);
    EXPECT_EQ(caller.sheets[0].stock_index, 1);
    EXPECT_EQ(caller.sheets[0].stock_id, 31);
}

TEST(driver_2d, an_unset_break_size_takes_the_others_value_for_the_run_only) {
    t_facade_caller caller;
    t_cut_2d_int_interface& f = caller.facade;
    f.set_minimal_break_width(5);
    f.set_number_of_parts(1);
    f.set_part(0, 100, 100, 1, 1);
    f.set_number_of_stock_sheets(1);
    f.set_stock_sheet(0, 400, 400, 0, 0, 0, 0, 1, 0, 255, 0.0);
    int32_t length_during_run = 0;
    caller.act_on_progress = 1;
    caller.progress_action = [&](t_cut_2d_int_interface& facade) {
        length_during_run = facade.optimizer.parameters.minimal_break_length;
    };
    f.run_guillotine();
    EXPECT_EQ(length_during_run, 5);
    EXPECT_EQ(f.optimizer.parameters.minimal_break_length, -1);
    EXPECT_EQ(f.optimizer.parameters.minimal_break_width, 5);
}

TEST(driver_2d, parts_of_no_size_stay_unplaced_in_every_run) {
    // Left by the count setter and never set, with no kerf: nothing may divide by their size.
    for (t_run_kind kind : {t_run_kind::guillotine, t_run_kind::nested, t_run_kind::n_stages}) {
        SCOPED_TRACE(static_cast<int>(kind));
        t_facade_caller caller;
        t_cut_2d_int_interface& f = caller.facade;
        f.set_cutter_thickness(0);
        f.set_number_of_parts(4);
        f.set_part(1, 300, 200, 1, 5);
        f.set_number_of_stock_sheets(2);
        f.set_stock_sheet(0, 1000, 500, 0, 0, 0, 0, 1, 0, 255, 0.0);
        start_run(f, kind);
        ASSERT_EQ(caller.finished_calls, 1);
        ASSERT_EQ(caller.sheets.size(), 1u);
        ASSERT_EQ(caller.sheets[0].pieces.size(), 1u);
        EXPECT_EQ(caller.sheets[0].pieces[0].part_index, 1);
    }
}

TEST(driver_2d, a_sheet_of_the_same_size_with_another_grain_is_still_tried) {
    // The first sheet's grain turns the part, which then no longer fits; the second sheet, of the
    // same size, takes it as it lies.
    t_facade_caller caller;
    t_cut_2d_int_interface& f = caller.facade;
    f.set_number_of_parts(1);
    f.set_part_with_grain(0, 900, 400, 2, 1);
    f.set_number_of_stock_sheets(2);
    f.set_stock_sheet(0, 1000, 500, 0, 0, 0, 0, 60, 0, 1, 0.0);
    f.set_stock_sheet(1, 1000, 500, 0, 0, 0, 0, 61, 0, 2, 0.0);
    f.run_guillotine();
    ASSERT_EQ(caller.sheets.size(), 1u);
    EXPECT_EQ(caller.sheets[0].stock_id, 61);
    EXPECT_EQ(caller.placed_pieces, 1);
}
