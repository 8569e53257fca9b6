#include "engine_any_shape/sheet_search_any.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_any_shape/solution_any.h"
#include "foundation/random_generator.h"
#include "tests/engine_any_shape/placed_pieces_check.h"
#include "tests/engine_any_shape/search_fixture.h"

namespace {

// A job of equal sheets and equal squares, searched in one pass at level 1.
struct t_sheets_job : t_search_fixture {
    t_solution_global_any solution;
    t_random_generator random;

    t_sheets_job(int32_t sheet_count, int32_t part_count, double sheet_side = 10, double part_side = 5) {
        parameters.num_threads = 1;
        for (int32_t i = 0; i < part_count; ++i)
            add_rectangle_part(part_side, part_side);
        for (int32_t i = 0; i < sheet_count; ++i)
            add_rectangle_sheet(sheet_side, sheet_side);
        prepare();
        solution = t_solution_global_any(sheets.count(), parts.count());
        solution.reset();
    }
    void fill(int32_t level = 1) { fill_sheets_any(job(), level, solution, random); }
    std::vector<int32_t> stock_indexes() const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < solution.result_sheet_count(); ++i)
            out.push_back(solution.result_sheets.item_at(i)->stock_index);
        return out;
    }
};

TEST(sheet_by_sheet, identical_sheets_take_copies_while_equal_parts_last) {
    t_sheets_job job(5, 10);
    job.fill();
    // Sheet 0 searched, sheet 1 its copy; the copy for sheet 2 lacks parts and is undone, so
    // sheet 2 is searched for the last two.
    EXPECT_EQ(job.stock_indexes(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(job.solution.result_sheets.item_at(1)->piece_count(), 4);
    EXPECT_EQ(job.solution.result_sheets.item_at(2)->piece_count(), 2);
    EXPECT_EQ(job.solution.placed_pieces, 10);
    EXPECT_NEAR(job.solution.used_area, 250, 1e-9);
    EXPECT_NEAR(job.solution.sheet_area, 200, 1e-9);  // the copy adds no sheet area
    EXPECT_EQ(job.solution.result_sheet_of_sheet, (std::vector<int32_t>{0, 1, 2, 5, 5}));

    // Every part is on exactly one piece, and each piece tells its part's id and sheet.
    std::vector<int32_t> seen(10, 0);
    for (int32_t r = 0; r < job.solution.result_sheet_count(); ++r) {
        for (const t_piece_with_offset_any& piece : job.solution.result_sheets.item_at(r)->pieces) {
            ++seen[piece.part_index];
            EXPECT_EQ(piece.part_id, 100 + piece.part_index);
            EXPECT_EQ(job.solution.sheet_of_part[piece.part_index], r);
        }
    }
    EXPECT_EQ(seen, std::vector<int32_t>(10, 1));
}

TEST(sheet_by_sheet, the_last_identical_sheet_is_searched_not_copied) {
    t_sheets_job job(3, 12);
    job.fill();
    EXPECT_EQ(job.stock_indexes(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(job.solution.placed_pieces, 12);
    EXPECT_NEAR(job.solution.sheet_area, 200, 1e-9);
}

TEST(sheet_by_sheet, sheets_where_nothing_fits_are_skipped_with_their_equals) {
    t_search_fixture job;
    job.parameters.num_threads = 1;
    job.add_rectangle_part(5, 5);
    job.add_rectangle_part(5, 5);
    job.add_rectangle_sheet(3, 3);  // too small an area: nothing is offered
    job.add_rectangle_sheet(3, 3);
    job.add_rectangle_sheet(3, 40);  // offered, but too narrow
    job.add_rectangle_sheet(3, 40);
    job.add_rectangle_sheet(10, 10);
    job.prepare();
    t_solution_global_any solution(job.sheets.count(), job.parts.count());
    solution.reset();
    t_random_generator random;
    int32_t ticks = 0;
    static int32_t* counter = nullptr;
    counter = &ticks;
    job.progress.plain = [] { ++*counter; };
    fill_sheets_any(job.job(), 1, solution, random);
    EXPECT_EQ(solution.result_sheet_of_sheet, (std::vector<int32_t>{5, 5, 5, 5, 0}));
    EXPECT_EQ(solution.placed_pieces, 2);
    EXPECT_EQ(solution.sheet_of_part, (std::vector<int32_t>{4, 4}));
    EXPECT_GE(ticks, 3);  // one for each class of sheets tried
}

TEST(genetic_passes, level_1_runs_the_quick_pass_only) {
    t_sheets_job passes(3, 7);
    t_sheets_job single(3, 7);
    passes.random.seed(9);
    single.random.seed(9);
    t_solution_global_any best(3, 7);
    EXPECT_TRUE(run_genetic_passes(passes.job(), best, passes.random));
    single.fill();
    EXPECT_EQ(passes.random.s0, single.random.s0);
    EXPECT_EQ(passes.random.s1, single.random.s1);
    EXPECT_EQ(best.placed_pieces, 7);
    // A solution no better than the best leaves it.
    EXPECT_FALSE(run_genetic_passes(passes.job(), best, passes.random));

    t_sheets_job full(3, 7);
    full.parameters.optimization_level = 3;
    full.random.seed(9);
    t_solution_global_any full_best(3, 7);
    run_genetic_passes(full.job(), full_best, full.random);
    EXPECT_NE(full.random.s0, single.random.s0);
}

TEST(genetic_passes, a_stop_keeps_the_sheets_filled_so_far) {
    t_sheets_job job(4, 16, 10, 5);
    job.parameters.optimization_level = 30;
    t_stop_request stop;
    stop.flags = &job.flags;
    stop.stop_at = 12;  // once the first chromosome of the first sheet is placed
    job.progress.event = {&t_stop_request::on_progress, &stop};
    t_solution_global_any best(4, 16);
    EXPECT_TRUE(run_genetic_passes(job.job(), best, job.random));
    // The first sheet keeps what the search had, its copies follow, and no sheet is searched after
    // the stop, nor is the full pass run.
    EXPECT_EQ(best.result_sheet_count(), 3);
    EXPECT_EQ(best.placed_pieces, 12);
    EXPECT_EQ(best.result_sheet_of_sheet[3], 4);
    EXPECT_LT(stop.calls, 30);
}

TEST(genetic_passes, pieces_stay_inside_their_sheets_and_off_defects) {
    t_search_fixture job;
    job.parameters.num_threads = 1;
    job.parameters.optimization_level = 4;
    job.parameters.resolution = 0.7;
    job.parameters.cutter_diameter = 0.3;
    job.parameters.random_seed = 4;
    for (int i = 0; i < 3; ++i)
        job.add_rectangle_part(7.5, 2.2, 90, 1);
    job.add_rectangle_part(4, 4);
    job.add_rectangle_part(3.1, 6.3, 90);
    job.add_circle_part(2.4);
    job.add_circle_part(1.1);
    job.add_sheet(rectangle_at(10, 20, 16, 12), {polygon_hole_of(rectangle_at(16, 24, 3, 2), 0, 1)});
    job.add_sheet(rectangle_at(-5, 0, 11, 9));
    job.prepare();
    t_solution_global_any best(job.sheets.count(), job.parts.count());
    t_random_generator random;
    random.seed(job.parameters.random_seed);
    ASSERT_TRUE(run_genetic_passes(job.job(), best, random));
    EXPECT_GE(best.placed_pieces, 6);
    for (int32_t r = 0; r < best.result_sheet_count(); ++r) {
        const t_solution_single_sheet_any& layout = *best.result_sheets.item_at(r);
        expect_sound_layout(layout, job.sheets.sheets[layout.stock_index], 0.3, 0.6);
    }
}

}  // namespace
