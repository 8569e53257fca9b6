#include "engine_any_shape/genetic_search_any.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_any_shape/sheet_search_any.h"
#include "engine_any_shape/solution_any.h"
#include "foundation/random_generator.h"
#include "tests/engine_any_shape/placed_pieces_check.h"
#include "tests/engine_any_shape/search_fixture.h"

namespace {

// Chromosomes with the same genes; the second places the parts in reverse order.
struct t_twins : t_search_fixture {
    std::vector<int32_t> list;
    std::vector<t_chromosome_nested_any> batch;

    explicit t_twins(int32_t count = 2) : batch(static_cast<std::size_t>(count)) {
        add_rectangle_part(6, 3);
        add_rectangle_part(2, 2);
        add_rectangle_part(5, 1);
        add_rectangle_sheet(7, 4);
        prepare();
        list = part_order;
        for (t_chromosome_nested_any& c : batch) {
            build_chromosome_any(parts, list, parameters, c);
            t_random_generator random;
            c.init_from_preset(parts, 0, list, random);
        }
        batch[1].order = {2, 1, 0};
    }
    int32_t count() const { return static_cast<int32_t>(batch.size()); }
    void evaluate(int32_t workers) {
        const std::vector<int32_t>& offered = list;
        const t_evaluation_input_any in = input(offered);
        t_batch_evaluator_any evaluator(in, workers, orientation_raster_count, progress, flags);
        evaluator.evaluate(batch.data(), count());
    }
};

TEST(batch_evaluation, one_thread_reuses_an_equal_chromosome_several_do_not) {
    // Placed in order, the large part goes first and the small square finds no room; in reverse
    // order the small ones go first and the large part finds none.
    t_twins one;
    one.evaluate(1);
    EXPECT_EQ(one.batch[1].order, (std::vector<int32_t>{0, 1, 2}));  // taken over from the first
    EXPECT_EQ(one.batch[1].placed_area, one.batch[0].placed_area);

    t_twins two;
    two.evaluate(2);
    EXPECT_EQ(two.batch[1].order, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(two.batch[1].evaluated, 1);
    EXPECT_NE(two.batch[1].placed_area, two.batch[0].placed_area);
    EXPECT_EQ(two.batch[0].placed_area, one.batch[0].placed_area);
}

TEST(batch_evaluation, a_stop_ends_each_worker_after_its_current_chromosome) {
    t_twins eight(8);
    eight.flags.stop = 1;
    eight.evaluate(4);
    for (int32_t i = 0; i < eight.count(); ++i) {
        // Slices of two: each worker's first chromosome counts as evaluated, with nothing placed.
        EXPECT_EQ(eight.batch[i].evaluated, i % 2 == 0 ? 1 : 0) << i;
        EXPECT_EQ(eight.batch[i].placed_count, 0) << i;
    }
}

// A mixed job over three sheets, one with a defect.
struct t_mixed_job : t_search_fixture {
    explicit t_mixed_job(int32_t threads) {
        parameters.num_threads = threads;
        parameters.optimization_level = 8;
        parameters.resolution = 0.5;
        parameters.cutter_diameter = 0.2;
        parameters.random_seed = 7;
        for (int i = 0; i < 4; ++i)
            add_rectangle_part(6.5, 2.1, 90, 1);
        add_polygon_part(polygon_of({{0, 0}, {5, 0}, {0, 3}}), 90, 1);
        add_polygon_part(polygon_of({{0, 0}, {5, 0}, {0, 3}}), 90, 1);
        add_rectangle_part(4, 4, 45);
        add_circle_part(1.7);
        add_circle_part(1.7);
        add_sheet(rectangle_at(0, 0, 14, 9), {polygon_hole_of(rectangle_at(6, 3, 2, 2), 0, 1)});
        add_rectangle_sheet(9, 8);
        add_rectangle_sheet(9, 8);
        prepare();
    }
    t_solution_global_any run() {
        t_solution_global_any best(sheets.count(), parts.count());
        t_random_generator random;
        random.seed(parameters.random_seed);
        run_genetic_passes(job(), best, random);
        return best;
    }
};

// Every number of a solution that a caller reads, in reading order.
std::vector<double> readout(const t_solution_global_any& s) {
    std::vector<double> out{static_cast<double>(s.placed_pieces), s.used_area, s.sheet_area};
    for (int32_t r = 0; r < s.result_sheet_count(); ++r) {
        const t_solution_single_sheet_any& sheet = *s.result_sheets.item_at(r);
        out.insert(out.end(), {static_cast<double>(sheet.stock_index), sheet.used_area, sheet.box.max.x,
                               sheet.box.max.y});
        for (const t_piece_with_offset_any& p : sheet.pieces) {
            out.insert(out.end(), {static_cast<double>(p.part_index), static_cast<double>(p.rotation_index),
                                   static_cast<double>(p.mirrored), p.position.x, p.position.y,
                                   p.raster_position.x, p.raster_position.y});
        }
    }
    return out;
}

TEST(threaded_search, results_repeat_bit_for_bit_for_any_number_of_threads) {
    const std::vector<double> two = readout(t_mixed_job(2).run());
    EXPECT_GT(two[0], 6);
    EXPECT_EQ(readout(t_mixed_job(2).run()), two);
    EXPECT_EQ(readout(t_mixed_job(4).run()), two);
    EXPECT_EQ(readout(t_mixed_job(8).run()), two);
    // One thread shares results between equal chromosomes and may find another solution, but it
    // too repeats itself.
    EXPECT_EQ(readout(t_mixed_job(1).run()), readout(t_mixed_job(1).run()));
}

TEST(threaded_search, pieces_stay_inside_their_sheets_and_apart) {
    t_mixed_job job(4);
    const t_solution_global_any best = job.run();
    ASSERT_GT(best.result_sheet_count(), 0);
    for (int32_t r = 0; r < best.result_sheet_count(); ++r) {
        const t_solution_single_sheet_any& layout = *best.result_sheets.item_at(r);
        // The check takes a polygon for its box: only the axis-parallel rectangles go in.
        t_solution_single_sheet_any rectangles;
        for (const t_piece_with_offset_any& p : layout.pieces)
            if (!p.outline || p.outline->is_rectangle(1e-6)) rectangles.pieces.push_back(p);
        expect_sound_layout(rectangles, job.sheets.sheets[layout.stock_index], 0.2, 0.4);
    }
}

TEST(threaded_search, a_stop_reaches_the_workers_and_ends_the_run) {
    t_mixed_job job(4);
    job.parameters.optimization_level = 500;  // long enough that only the stop ends it
    t_stop_request stop;
    stop.flags = &job.flags;
    stop.stop_at = 5;
    job.progress.event = {&t_stop_request::on_progress, &stop};
    const t_solution_global_any best = job.run();
    // The searches and evaluations under way end at their next check, each with one more
    // notification at most; nothing else is searched.
    EXPECT_LT(stop.calls, 10);
    EXPECT_GT(best.placed_pieces, 0);
}

}  // namespace
