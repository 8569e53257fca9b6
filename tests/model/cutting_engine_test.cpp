#include "model/cutting_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_1d/cut1d_interface.h"
#include "model/materials.h"
#include "tests/engine_1d/cut1d_probe.h"
#include "tests/model/engine_job.h"

namespace {

// The progress callback is a plain function, so what it sees is kept here.
struct t_progress_probe {
    t_cutting_engine* engine = nullptr;
    int32_t calls = 0;
    // The call from which stop() is asked for; 0 never.
    int32_t stop_at = 0;
    // Per call: the patterns and material figures present.
    std::vector<int32_t> patterns;
    std::vector<uint32_t> materials;
};

t_progress_probe probe;

// A stock bar as the engine handed it to the optimiser.
struct t_bar_handed_over {
    bool given = false;
    int32_t length = 0;
    double price = 0;
};

t_bar_handed_over bar_handed_over(const t_cut1d_interface& facade, int32_t i) {
    t_bar_handed_over bar;
    int32_t priority = 0;
    double a1 = 0;
    double a2 = 0;
    int32_t id = 0;
    bar.given = facade.get_repository_piece(i, bar.length, bar.price, priority, a1, a2, id);
    return bar;
}

void record_progress() {
    ++probe.calls;
    probe.patterns.push_back(probe.engine->results_1d.count);
    probe.materials.push_back(probe.engine->material_use_1d.count());
    if (probe.calls == probe.stop_at) probe.engine->stop();
}

class engine_run : public ::testing::Test {
protected:
    void SetUp() override {
        probe = t_progress_probe();
        probe.engine = &engine;
        engine.technical_parameters.parameters_1d.optimization_level = 1;
        engine.technical_parameters.parameters_1d.random_seed = 1;
    }

    t_error_with_info run() { return engine.run(record_progress, 0, 0); }

    // The patterns as text with their quantities, to compare two runs.
    std::vector<std::string> pattern_texts() const {
        std::vector<std::string> texts;
        for (const t_solution_fractional_1d* p : patterns_of(engine))
            texts.push_back(std::to_string(p->quantity) + " x " +
                            utf8(p->pattern_text(false, true, false, true, -1)));
        return texts;
    }

    void use_example_job() {
        engine.load_example_job();
        pipe.add_materials_of_parts(engine.parts);
        pipe.add_materials_of_stock(engine.stock);
        pipe.items[0].mass = size("2.5");
        engine.materials = &pipe;
        engine.technical_parameters.parameters_1d.cutter_thickness = size("3");
        engine.technical_parameters.parameters_1d.minimal_useful_size = size("500");
    }

    t_cutting_engine engine;
    t_bars_type_array pipe;
};

}  // namespace

TEST_F(engine_run, example_job_places_every_piece_once_in_order) {
    use_example_job();
    const t_error_with_info result = run();
    ASSERT_EQ(result.code, run_code_success);
    EXPECT_EQ(engine.stop_flag, 1);
    EXPECT_EQ(engine.placed_pieces_1d, 54);

    for (const t_part_fractional_or_true_shape& part : engine.parts.items)
        EXPECT_EQ(pieces_cut_for(engine, part.id), part.quantity) << utf8(part.label);

    const double blade = 3;
    for (const t_solution_fractional_1d* p : patterns_of(engine)) {
        SCOPED_TRACE(utf8(p->pattern_text(false, false, false, true, -1)));
        EXPECT_TRUE(p->material.equals_utf8("pipe"));
        const double bar = p->length.to_double();
        ASSERT_TRUE(bar == 3000 || bar == 2800);
        EXPECT_EQ(engine.stock.items[static_cast<std::size_t>(p->id)].length.to_double(), bar);

        double start = 0;
        double cut = 0;
        for (const t_piece_fractional_1d& piece : p->pieces) {
            const t_part_fractional_or_true_shape& part =
                engine.parts.items[static_cast<std::size_t>(piece.id)];
            EXPECT_TRUE(piece.length.equals(part.length));
            EXPECT_TRUE(piece.label.equals(part.label));
            EXPECT_EQ(piece.start_bottom_x.to_double(), start) << "a kerf between neighbours, no overlap";
            EXPECT_EQ(piece.end_bottom_x.to_double(), start + piece.length.to_double());
            cut += piece.length.to_double();
            start = piece.end_bottom_x.to_double() + blade;
        }
        // A cut follows every piece; the last may run off the end of the bar.
        const double leftover = p->waste.length.to_double();
        const double n = p->num_pieces();
        EXPECT_EQ(leftover, std::max(0.0, bar - cut - n * blade));
        EXPECT_LE(cut + (n - 1) * blade, bar);
        EXPECT_EQ(p->size_of_parts.to_double(), bar - leftover);
        EXPECT_EQ(p->mass.to_double(), p->size_of_parts.to_double() * 2.5);

        const bool garbage = leftover < 500;
        EXPECT_EQ(p->garbage_waste.to_double(), garbage ? leftover : 0.0);
        const t_statistical_waste_array_1d& kept =
            garbage ? engine.garbage_wastes_1d : engine.reusable_wastes_1d;
        const t_statistical_waste_array_1d& other =
            garbage ? engine.reusable_wastes_1d : engine.garbage_wastes_1d;
        auto holds = [&](const t_statistical_waste_array_1d& a) {
            for (const t_statistical_waste_1d& w : a)
                if (w.length.equals(p->waste.length)) return true;
            return false;
        };
        if (leftover >= engine.technical_parameters.parameters_1d.precision) {
            EXPECT_TRUE(holds(kept));
            EXPECT_FALSE(holds(other));
        }
    }
    EXPECT_EQ(engine.totals_1d.count_parts, 54);
    EXPECT_GT(engine.totals_1d.run_time, 0.0);
    EXPECT_EQ(engine.totals_1d.run_time, engine.run_seconds_1d);

    const std::vector<std::string> first = pattern_texts();
    ASSERT_EQ(run().code, run_code_success);
    EXPECT_EQ(pattern_texts(), first) << "the same seed gives the same patterns";
}

TEST_F(engine_run, mixed_notations_are_refused_before_any_optimiser) {
    add_part(engine, "12.5", 1);
    add_part(engine, "3 1/4", 1);
    add_bar(engine, "100", 5);
    const t_error_with_info result = run();
    EXPECT_EQ(result.code, run_code_mixed_notations);
    EXPECT_EQ(result.index, 0);
    EXPECT_EQ(result.int_details[0], 0);
    EXPECT_EQ(result.int_details[1], 1);
    EXPECT_EQ(result.real_details[0], 12.5);
    EXPECT_EQ(text_of(result.fractional_details[0]), "3 1/4");
    EXPECT_EQ(engine.results_1d.count, 0);
    EXPECT_EQ(engine.stop_flag, 1);
    EXPECT_EQ(probe.calls, 0);
}

TEST_F(engine_run, fraction_finer_than_the_rounding_is_refused) {
    engine.technical_parameters.round_to_fractional_power_of_2_index = 2;  // eighths
    add_part(engine, "5 3/8", 1);
    add_part(engine, "3 1/64", 1);
    add_bar(engine, "100", 5);
    const t_error_with_info result = run();
    EXPECT_EQ(result.code, run_code_fraction_too_fine);
    EXPECT_EQ(result.int_details[0], 1);
    EXPECT_EQ(text_of(result.fractional_details[0]), "3 1/64");
    EXPECT_EQ(engine.results_1d.count, 0);
    EXPECT_EQ(engine.stop_flag, 1);
}

TEST_F(engine_run, a_group_that_cannot_be_scaled_gives_8_and_the_others_still_run) {
    add_part(engine, "100.123456789", 2, "fine");
    add_bar(engine, "1000", 5, "fine");
    add_part(engine, "700", 3);
    add_bar(engine, "2000", 5);
    const t_error_with_info result = run();
    EXPECT_EQ(result.code, run_code_cannot_scale);
    EXPECT_DOUBLE_EQ(result.fractional_details[0].to_double(), 100.123456789);
    EXPECT_EQ(pieces_cut_for(engine, 1), 3u);
    for (const t_solution_fractional_1d* p : patterns_of(engine))
        EXPECT_TRUE(p->material.equals_utf8("pipe"));
}

TEST_F(engine_run, a_material_without_stock_gives_12_and_the_others_still_run) {
    add_part(engine, "700", 3, "rod");
    add_part(engine, "700", 3);
    add_bar(engine, "2000", 5);
    EXPECT_EQ(run().code, run_code_no_stock);
    EXPECT_EQ(pieces_cut_for(engine, 1), 3u);
    EXPECT_EQ(engine.placed_pieces_1d, 3);
}

TEST_F(engine_run, a_part_longer_than_every_bar_gives_9) {
    add_part(engine, "5000", 1);
    add_part(engine, "700", 3);
    add_bar(engine, "3000", 5);
    EXPECT_EQ(run().code, run_code_not_all_placed);
    EXPECT_EQ(pieces_cut_for(engine, 1), 3u);
}

TEST_F(engine_run, missing_stock_outranks_unplaced_pieces_whichever_group_comes_first) {
    for (bool stockless_first : {false, true}) {
        SCOPED_TRACE(stockless_first);
        engine.parts.clear();
        engine.stock.clear();
        if (stockless_first) add_part(engine, "700", 1, "rod");
        add_part(engine, "5000", 1);
        if (!stockless_first) add_part(engine, "700", 1, "rod");
        add_bar(engine, "3000", 5);
        EXPECT_EQ(run().code, run_code_no_stock);
    }
}

TEST_F(engine_run, stock_of_quantity_0_starts_no_optimiser_and_gives_9) {
    add_part(engine, "700", 3);
    add_bar(engine, "3000", 0);
    EXPECT_EQ(run().code, run_code_not_all_placed);
    EXPECT_EQ(engine.results_1d.count, 0);
    EXPECT_EQ(engine.engine_1d->get_number_of_demand_pieces(), 0) << "the group never reached the optimiser";
}

TEST_F(engine_run, stop_ends_the_optimiser_and_still_converts_and_counts) {
    struct t_case {
        int32_t stop_at;
        bool finds_patterns;
        // Calls after the one that asks for the stop.
        int32_t calls_after;
    };
    // The sheet path, which finds no group, calls once per part and once at its end. Then call 1
    // of the linear path is its grouping loop's, calls 2 to 4 come as the group is scaled and
    // handed over, and the optimiser's own follow, the first ones between the sorts of its
    // records. At level 1 the example job's first heuristic has a result by call 19, not yet by
    // call 3.
    // A stop asked for in one of the optimiser's calls reaches it in that call; then the grouping
    // loop calls once more and ends, and one call follows the statistics. One asked for before
    // the optimiser starts ends the hand-over, and the optimiser is not started.
    for (const t_case c : {t_case{3, false, 2}, t_case{19, true, 2}}) {
        SCOPED_TRACE(c.stop_at);
        SetUp();
        use_example_job();
        const int32_t sheet_path_calls = engine.parts.count() + 1;
        probe.stop_at = sheet_path_calls + c.stop_at;
        const t_error_with_info result = run();
        EXPECT_EQ(probe.calls, probe.stop_at + c.calls_after);
        EXPECT_EQ(result.code, engine.placed_pieces_1d < engine.parts.count_pieces() ? run_code_not_all_placed
                                                                                     : run_code_success);
        EXPECT_EQ(engine.results_1d.count > 0, c.finds_patterns);
        EXPECT_EQ(probe.materials.back(), engine.results_1d.count > 0 ? 1u : 0u)
            << "the last progress call comes after the statistics";
        EXPECT_EQ(engine.stop_flag, 1);
    }
    SetUp();
    use_example_job();
    run();
    EXPECT_GT(probe.calls, engine.parts.count() + 1 + 19 + 3)
        << "an unstopped run goes on well past the stop";
}

TEST_F(engine_run, large_group_asks_for_progress_as_it_is_handed_over_and_a_stop_there_is_answered) {
    // 1,500 rows of one piece in one group, then 1,500 of a group of their own each: the grouping
    // walks every row for each group, and the hand-over writes a record a piece, both asking for
    // progress every so many rows and records. Stopped at any of the first calls, the run makes
    // at most the grouping loop's and the statistics' calls after it, and what it cut is sound.
    const auto job = [this] {
        for (int32_t i = 0; i < 1500; ++i)
            add_part(engine, "100", 1, "pipe");
        for (int32_t i = 0; i < 40; ++i) {
            const std::string material = "rod " + std::to_string(i);
            add_part(engine, "100", 1, material.c_str());
            add_bar(engine, "1000", 1, material.c_str());
        }
        add_bar(engine, "6000", 1500, "pipe");
    };
    job();
    run();
    const int32_t unstopped = probe.calls;
    ASSERT_EQ(engine.placed_pieces_1d, 1540);
    // The sheet path, which finds no group, calls once per part and once at its end; the linear
    // path's grouping loop, hand-over and optimiser follow.
    const int32_t sheet_path_calls = engine.parts.count() + 1;
    // Each of the 41 groups walks the 1,540 rows twice, calling every 256 rows.
    EXPECT_GE(unstopped - sheet_path_calls, 41 * 12);
    for (int32_t stop_at = sheet_path_calls + 1; stop_at <= sheet_path_calls + 40 && stop_at < unstopped;
         ++stop_at) {
        SCOPED_TRACE(stop_at);
        SetUp();
        job();
        probe.stop_at = stop_at;
        run();
        EXPECT_LE(probe.calls, stop_at + 3);
        for (std::size_t i = 0; i < engine.parts.items.size(); ++i)
            EXPECT_LE(pieces_cut_for(engine, static_cast<int32_t>(i)), 1u);
    }
}

TEST_F(engine_run,
       optimiser_makes_the_records_of_a_group_with_calls_and_a_stop_there_leaves_the_group_unrun) {
    // The optimiser makes a record per piece and per stock bar, millions in a large group, and asks
    // for progress every so many (here every record or two). A stop in such a call ends the
    // hand-over at once: the optimiser is not started, nothing is cut, and the grouping loop and
    // the statistics call once each after it.
    use_example_job();
    t_work_poll_1d& poll = t_cut1d_interface_probe::work_poll(*engine.engine_1d);
    poll.units_per_call = 64;
    run();
    const int32_t unstopped = probe.calls;
    // Call 1 of the linear path is its grouping loop's and call 2 follows the scale; the optimiser
    // then makes 54 demand records of 48 bytes.
    const int32_t sheet_path_calls = engine.parts.count() + 1;
    const int32_t first_making_call = sheet_path_calls + 3;
    ASSERT_GT(unstopped, first_making_call + 54);
    for (const int32_t stop_at : {first_making_call, first_making_call + 20}) {
        SCOPED_TRACE(stop_at);
        SetUp();
        use_example_job();
        probe.stop_at = stop_at;
        run();
        EXPECT_EQ(probe.calls, stop_at + 2);
        EXPECT_EQ(engine.results_1d.count, 0);
        EXPECT_EQ(engine.engine_1d->get_number_of_demand_pieces(), 0);
        EXPECT_EQ(engine.placed_pieces_1d, 0);
    }
    poll.units_per_call = t_work_poll_1d::default_units_per_call;
}

TEST_F(engine_run, a_stop_while_the_bars_are_converted_changes_nothing_and_the_calls_go_on) {
    // What runs to its end after a stop, the conversion of the bars found and the statistics, still
    // asks for progress every so many pieces, as the window waits for it: stopped at the first
    // call of the conversion of 600 bars, the run makes the calls and gives the patterns of one
    // not stopped.
    const auto job = [this] {
        engine.parts.clear();
        engine.stock.clear();
        add_part(engine, "100", 6000, "pipe");
        add_bar(engine, "1000", 800, "pipe");
    };
    job();
    run();
    const int32_t unstopped = probe.calls;
    const std::vector<std::string> patterns = pattern_texts();
    ASSERT_FALSE(patterns.empty());
    // The first call that sees a pattern comes from the conversion.
    const auto converting =
        std::find_if(probe.patterns.begin(), probe.patterns.end(), [](int32_t p) { return p > 0; });
    ASSERT_NE(converting, probe.patterns.end());
    const auto stop_at = static_cast<int32_t>(converting - probe.patterns.begin()) + 1;
    ASSERT_LT(stop_at + 20, unstopped) << "600 bars of 10 pieces call every 256 pieces as they are converted";
    SetUp();
    job();
    probe.stop_at = stop_at;
    run();
    // The stop ends the run before the nesting path, which finds no group and would call once per
    // part and once at its end.
    const int32_t nesting_path_calls = engine.parts.count() + 1;
    EXPECT_EQ(probe.calls, unstopped - nesting_path_calls);
    EXPECT_EQ(pattern_texts(), patterns);
}

TEST_F(engine_run, groups_are_material_and_width) {
    add_part(engine, "1000", 2).width = size("0");
    add_part(engine, "1500", 1).width = size("40");
    add_bar(engine, "2500", 5).width = size("0");
    add_bar(engine, "2000", 5).width = size("40");
    ASSERT_EQ(run().code, run_code_success);
    const std::vector<const t_solution_fractional_1d*> patterns = patterns_of(engine);
    ASSERT_EQ(patterns.size(), 2u);
    for (const t_solution_fractional_1d* p : patterns) {
        const fractional_double& bar_width = engine.stock.items[static_cast<std::size_t>(p->id)].width;
        EXPECT_TRUE(p->width.equals(bar_width));
        for (const t_piece_fractional_1d& piece : p->pieces)
            EXPECT_TRUE(engine.parts.items[static_cast<std::size_t>(piece.id)].width.equals(bar_width));
    }
}

TEST_F(engine_run, an_unused_row_opens_its_group_without_joining_it) {
    add_part(engine, "1000", 5).use_it = 0;
    add_part(engine, "700", 2);
    add_bar(engine, "3000", 5);
    EXPECT_EQ(run().code, run_code_success);
    EXPECT_EQ(pieces_cut_for(engine, 0), 0u);
    EXPECT_EQ(pieces_cut_for(engine, 1), 2u);
}

TEST_F(engine_run, optimiser_gets_a_piece_per_unit_and_no_more_bars_than_pieces) {
    add_part(engine, "500", 2);
    add_part(engine, "400", 5);
    add_part(engine, "300", 1);
    add_bar(engine, "3000", 100);
    run();
    const t_cut1d_interface& facade = *engine.engine_1d;
    EXPECT_EQ(facade.get_number_of_demand_pieces(), 8);
    EXPECT_TRUE(bar_handed_over(facade, 7).given);
    EXPECT_FALSE(bar_handed_over(facade, 8).given);
}

TEST_F(engine_run, trims_come_off_the_bar_and_its_price_and_back_onto_the_pattern) {
    add_part(engine, "1000", 2);
    t_stock_fractional_or_true_shape& bar = add_bar(engine, "3000", 1, "pipe", 30);
    bar.trim.left = size("5");
    bar.trim.right = size("5");
    bar.label = "rack 3";
    engine.technical_parameters.price_per_what = 0;
    ASSERT_EQ(run().code, run_code_success);
    const t_bar_handed_over bar_0 = bar_handed_over(*engine.engine_1d, 0);
    ASSERT_TRUE(bar_0.given);
    EXPECT_EQ(bar_0.length, 2990);
    EXPECT_DOUBLE_EQ(bar_0.price, 29.9);
    const std::vector<const t_solution_fractional_1d*> patterns = patterns_of(engine);
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(text_of(patterns[0]->length), "3000");
    EXPECT_EQ(text_of(patterns[0]->waste.length), "990");
    EXPECT_EQ(text_of(patterns[0]->size_of_parts), "2010");
    EXPECT_TRUE(patterns[0]->label.equals_utf8("rack 3"));
    EXPECT_DOUBLE_EQ(patterns[0]->solution_cost, 2010 * 0.01);
    EXPECT_DOUBLE_EQ(patterns[0]->pieces[0].price, 1000 * 0.01);
}

TEST_F(engine_run, a_job_with_fractions_comes_back_in_fractions) {
    struct t_case {
        const char* part;
        uint32_t quantity;
        const char* bar;
        const char* piece;
        const char* leftover;
        const char* used;
    };
    const t_case cases[] = {
        {"12 3/8", 3, "100", "12 3/8", "62 7/8", "37 1/8"},
        // The used length of a bar that is itself a fraction reads as a fraction too, not as
        // "9.75 1/2".
        {"10 1/4", 1, "96 1/2", "10 1/4", "86 1/4", "10 1/4"},
        // Without a fraction anywhere, decimals stay decimals.
        {"12.375", 3, "100", "12.375", "62.875", "37.125"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.part);
        engine.parts.clear();
        engine.stock.clear();
        add_part(engine, c.part, c.quantity);
        add_bar(engine, c.bar, 1);
        ASSERT_EQ(run().code, run_code_success);
        const std::vector<const t_solution_fractional_1d*> patterns = patterns_of(engine);
        ASSERT_EQ(patterns.size(), 1u);
        EXPECT_EQ(text_of(patterns[0]->length), c.bar);
        EXPECT_EQ(text_of(patterns[0]->pieces[0].length), c.piece);
        EXPECT_EQ(text_of(patterns[0]->waste.length), c.leftover);
        EXPECT_EQ(text_of(patterns[0]->size_of_parts), c.used);
    }
}

TEST_F(engine_run, ids_that_name_no_row_are_not_looked_up) {
    add_part(engine, "1000", 2, "pipe", "lost").id = 99;
    add_bar(engine, "3000", 1, "pipe", 30).id = -1;
    ASSERT_EQ(run().code, run_code_success);
    const std::vector<const t_solution_fractional_1d*> patterns = patterns_of(engine);
    ASSERT_EQ(patterns.size(), 1u);
    EXPECT_EQ(patterns[0]->id, -1);
    EXPECT_EQ(patterns[0]->solution_cost, 0.0);
    EXPECT_EQ(patterns[0]->pieces[0].id, 99);
    EXPECT_TRUE(patterns[0]->pieces[0].label.is_empty());
    EXPECT_EQ(patterns[0]->pieces[0].price, 0.0);
}

TEST_F(engine_run, rotations_come_from_the_material_or_the_global_setting) {
    struct t_case {
        const char* name;
        bool listed;
        bool global;
        uint8_t expected[3];
    };
    const t_case cases[] = {
        {"the group's material", true, false, {0, 1, 0}},
        {"a material not listed allows all", false, false, {1, 1, 1}},
        {"the global setting wins", true, true, {1, 0, 0}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_cutting_engine fresh;
        fresh.technical_parameters.parameters_1d.optimization_level = 1;
        add_part(fresh, "1000", 1);
        add_bar(fresh, "3000", 1);
        t_bars_type_array list;
        t_bar_type material;
        material.name = c.listed ? "pipe" : "rod";
        material.ox_rotation_allowed = 0;
        material.oz_rotation_allowed = 0;
        list.add(material);
        fresh.materials = &list;
        t_parameters_1d_fractional& p = fresh.technical_parameters.parameters_1d;
        p.use_global_rotation_for_all_materials = c.global;
        p.ox_rotation_allowed = 1;
        p.oy_rotation_allowed = 0;
        p.oz_rotation_allowed = 0;
        fresh.run(nullptr, 0, 0);
        EXPECT_EQ(fresh.engine_1d->get_ox_rotation_allowed(), c.expected[0]);
        EXPECT_EQ(fresh.engine_1d->get_oy_rotation_allowed(), c.expected[1]);
        EXPECT_EQ(fresh.engine_1d->get_oz_rotation_allowed(), c.expected[2]);
    }
}
