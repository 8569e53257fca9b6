#include "engine_any_shape/part_selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine_any_shape/solution_any.h"
#include "tests/engine_any_shape/search_fixture.h"

namespace {

struct t_selection_job : t_search_fixture {
    t_solution_global_any solution;

    void ready() {
        prepare();
        solution = t_solution_global_any(sheets.count(), parts.count());
        solution.reset();
    }
    t_part_selection_any select(int32_t position = 0) {
        return select_parts_for_sheet(solution, parts, sheets, part_order, sheet_order, position,
                                      parameters.precision);
    }
};

TEST(part_selection, each_class_gets_what_its_budget_fits) {
    t_selection_job job;
    for (int i = 0; i < 3; ++i)
        job.add_rectangle_part(5, 8);  // area 40
    job.add_rectangle_part(10, 9.5);   // area 95, a class of its own
    job.add_rectangle_sheet(10, 10);
    job.ready();
    const t_part_selection_any offered = job.select();
    // The large part first (by box area), then two of the three equal ones; the classes are not
    // summed together.
    EXPECT_EQ(offered.list, (std::vector<int32_t>{3, 0, 1}));
    EXPECT_EQ(offered.all_circles, 0);
    EXPECT_EQ(offered.single_rotation, 1);

    job.solution.sheet_of_part[0] = 0;  // placed
    job.solution.sheet_of_part[3] = 0;
    EXPECT_EQ(job.select().list, (std::vector<int32_t>{1, 2}));
}

TEST(part_selection, circles_and_rotations_are_reported) {
    t_selection_job job;
    job.add_circle_part(1);
    job.add_circle_part(2);
    job.add_rectangle_sheet(100, 100);
    job.ready();
    const t_part_selection_any circles = job.select();
    EXPECT_EQ(circles.count(), 2);
    EXPECT_EQ(circles.all_circles, 1);
    EXPECT_EQ(circles.single_rotation, 1);

    t_selection_job turned;
    turned.add_rectangle_part(2, 1, 90);
    turned.add_rectangle_sheet(100, 100);
    turned.ready();
    EXPECT_EQ(turned.select().single_rotation, 0);
}

// A part with a 50 by 50 hole that may hold parts, and a 60 by 10 part (two rotations).
struct t_hole_job : t_search_fixture {
    explicit t_hole_job(uint8_t may_hold_parts, std::vector<t_hole_any> defects = {}) {
        add_polygon_part(rectangle_at(0, 0, 100, 100), 0, 0,
                         {polygon_hole_of(rectangle_at(25, 25, 50, 50), may_hold_parts, 9)});
        add_rectangle_part(60, 10, 90);
        add_rectangle_sheet(1000, 1000, std::move(defects));
        prepare();
    }
    const t_part_any& holder() const { return parts.parts[0]; }
};

TEST(part_in_part, a_hole_opens_only_when_something_fits_it) {
    const t_hole_job nothing_fits(1);
    EXPECT_EQ(nothing_fits.holder().holes[0].usable, 0);
    EXPECT_EQ(nothing_fits.holder().rotation_holes[0][0].usable, 0);
    EXPECT_NEAR(nothing_fits.holder().budget_area, 100 * 100 - 50 * 50, 1e-9);

    // A defect small enough to lie in the hole opens it.
    const t_hole_job defect_fits(1, {polygon_hole_of(rectangle_at(500, 500, 5, 5), 0, 1)});
    const t_part_any& holder = defect_fits.holder();
    EXPECT_EQ(holder.holes[0].usable, 1);
    EXPECT_EQ(holder.rotation_holes[0][0].usable, 1);
    EXPECT_EQ(holder.offset_holes[0][0].usable, 1);
    EXPECT_NEAR(holder.budget_area, 100 * 100, 1e-9);

    // A hole the caller closed stays closed whatever fits it.
    const t_hole_job closed(0, {polygon_hole_of(rectangle_at(500, 500, 5, 5), 0, 1)});
    EXPECT_EQ(closed.holder().holes[0].usable, 0);
    EXPECT_EQ(closed.holder().offset_holes[0][0].usable, 0);
}

TEST(part_in_part, a_part_that_fits_opens_the_hole_and_the_raster) {
    t_search_fixture job;
    job.add_polygon_part(rectangle_at(0, 0, 100, 100), 0, 0,
                         {polygon_hole_of(rectangle_at(25, 25, 50, 50), 1, 9)});
    job.add_rectangle_part(40, 10, 90);
    job.add_rectangle_sheet(1000, 1000);
    job.prepare();
    const t_part_any& holder = job.parts.parts[0];
    ASSERT_EQ(holder.holes[0].usable, 1);
    // The hole's rows stay free in the part's raster.
    const t_x_grid& raster = job.offset_rasters.rasters[holder.orientations[0].raster_index];
    EXPECT_EQ(raster.rows[50].count(), 2);
    EXPECT_EQ(raster.rows[10].count(), 1);
}

}  // namespace
