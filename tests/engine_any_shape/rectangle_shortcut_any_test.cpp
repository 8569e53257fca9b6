/*
 * Tests the route that gives a job of plain rectangles to the 2D optimiser. It covers the
 * power-of-ten scale that makes every length whole, and the answer 0, 1 or 2 (search only,
 * shortcut only, shortcut then search) chosen from shapes, steps and defects. It also covers the
 * quarter-turn rotation, and turning a 2D sheet back into the sheet's own frame with holes and net
 * area. Last come whole runs through the caller fixture, checking placement, unplaced markers and
 * parts of no size.
 */
#include "engine_any_shape/rectangle_shortcut_any.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_2d/sheet_2d.h"
#include "engine_any_shape/solution_any.h"
#include "tests/engine_any_shape/search_fixture.h"
#include "tests/engine_any_shape/tolvane_fixture.h"

namespace {

struct t_scale_case {
    double part_w;
    double part_h;
    double diameter;
    bool found;
    double scale;
};

TEST(rectangle_shortcut, the_common_scale_is_the_least_power_of_ten_that_makes_every_length_whole) {
    // 10.5 needs 10, 0.333 needs 1000, and a diameter of 0.25 needs 100. A third has no whole
    // multiple at any power of ten, so nothing is found.
    const t_scale_case cases[] = {
        {10.5, 20, 0, true, 10},      {0.333, 20, 0, true, 1000}, {10, 20, 0.25, true, 100},
        {1.0 / 3.0, 20, 0, false, 0}, {10, 20, 0, true, 1},
    };
    for (const t_scale_case& c : cases) {
        t_search_fixture job;
        job.add_rectangle_part(c.part_w, c.part_h);
        job.add_rectangle_sheet(100, 50);
        // Set before prepare so the diameter is among the lengths that must become whole.
        job.parameters.cutter_diameter = c.diameter;
        job.prepare();
        double scale = 0;
        int32_t steps = -1;
        EXPECT_EQ(common_scale_any(job.parts, job.sheets, job.parameters, scale, steps), c.found) << c.part_w;
        if (c.found) {
            EXPECT_EQ(scale, c.scale) << c.part_w;
        }
        // With step 0, no circle and no defect, the answer is 1 exactly when a scale exists.
        EXPECT_EQ(rectangle_job_answer(job.parts, job.sheets, job.parameters, scale, steps), c.found ? 1 : 0);
    }
}

struct t_step_case {
    double step;
    int32_t answer;
    bool may_turn;
};

TEST(rectangle_shortcut, the_step_decides_whether_the_2d_optimiser_may_turn_and_whether_the_search_follows) {
    // A step finer than a quarter that divides it leaves turns the 2D optimiser cannot make.
    const t_step_case cases[] = {
        {90, 1, true},   {270, 1, true}, {45, 2, true},   {30, 2, true},         {0, 1, false},
        {180, 1, false}, {7, 1, false},  {-45, 1, false}, {89.9999999, 1, true},
    };
    // 45 and 30 divide 90 more finely, so turns are allowed but the search must follow (answer 2).
    // 89.9999999 counts as 90 within the precision. 0, 180, 7 and -45 give no quarter turn and
    // answer 1.
    for (const t_step_case& c : cases) {
        EXPECT_EQ(step_allows_quarter_turn(c.step), c.may_turn) << c.step;
        t_search_fixture job;
        // The first part stays at step 0, so only the second part's step moves the answer.
        job.add_rectangle_part(10, 20, 0);
        job.add_rectangle_part(10, 20, c.step);
        job.add_rectangle_sheet(100, 50);
        job.prepare();
        double scale = 0;
        int32_t steps = 0;
        EXPECT_EQ(rectangle_job_answer(job.parts, job.sheets, job.parameters, scale, steps), c.answer)
            << c.step;
    }
}

TEST(rectangle_shortcut, a_round_part_an_odd_outline_or_a_defect_sends_the_job_to_the_search) {
    double scale = 0;
    int32_t steps = 0;
    t_search_fixture round;
    round.add_rectangle_part(10, 20);
    round.add_circle_part(5);
    round.add_rectangle_sheet(100, 50);
    round.prepare();
    EXPECT_EQ(rectangle_job_answer(round.parts, round.sheets, round.parameters, scale, steps), 0);

    t_search_fixture odd;
    // A pentagon is not a rectangle, so the job is refused like the round part above.
    odd.add_polygon_part(polygon_of({{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}}), 0);
    odd.add_rectangle_sheet(100, 50);
    odd.prepare();
    EXPECT_EQ(rectangle_job_answer(odd.parts, odd.sheets, odd.parameters, scale, steps), 0);

    t_search_fixture defect;
    defect.add_rectangle_part(10, 20);
    // A defect on the sheet alone refuses the shortcut.
    defect.add_rectangle_sheet(100, 50, {polygon_hole_of(rectangle_at(40, 20, 5, 5), 0, 1)});
    defect.prepare();
    EXPECT_EQ(rectangle_job_answer(defect.parts, defect.sheets, defect.parameters, scale, steps), 0);
}

TEST(rectangle_shortcut, a_piece_turned_by_a_quarter_takes_a_rotation_its_part_has) {
    t_search_fixture job;
    job.add_rectangle_part(10, 20, 90);   // keeps 0 and 90
    job.add_rectangle_part(10, 10, 90);   // a square keeps only 0: its quarter turn looks the same
    job.add_rectangle_part(10, 20, 45);   // keeps 0, 45, 90, 135
    job.add_rectangle_part(10, 20, 270);  // only 0
    job.add_rectangle_sheet(100, 50);
    job.prepare();
    // The result is the kept index of 90 degrees, or 0 when 90 is not kept. Step 45 keeps 0, 45,
    // 90 and 135, so 90 sits at index 2.
    EXPECT_EQ(quarter_turn_rotation(job.parts.parts[0]), 1);
    EXPECT_EQ(quarter_turn_rotation(job.parts.parts[1]), 0);
    EXPECT_EQ(quarter_turn_rotation(job.parts.parts[2]), 2);
    EXPECT_EQ(quarter_turn_rotation(job.parts.parts[3]), 0);
    // The square's quarter turn matches rotation 0 and is dropped as a duplicate.
    EXPECT_EQ(job.parts.parts[1].kept_angles.size(), 1u);
}

// A 10 x 20 part given at (5, 7) with a 2 x 3 hole, on a sheet given at (100, 200), scale 10,
// cutter type 0 and diameter 1: the 2D optimiser laid out 12 x 22 slots.
struct t_converted : t_search_fixture {
    t_solution_single_sheet_any layout;

    explicit t_converted(uint8_t rotated) {
        parameters.cutter_diameter = 1;
        add_polygon_part(rectangle_at(5, 7, 10, 20), 90, 0,
                         {polygon_hole_of(rectangle_at(6, 8, 2, 3), 1, 33)});
        add_sheet(rectangle_at(100, 200, 100, 50));
        prepare();
        t_solution_single_sheet_2d_int sheet;
        sheet.stock_index = 0;
        t_piece_2d_int piece;
        // Lengths are in tenths (scale 10). The straight slot spans 0..120 by 0..220, that is 12
        // by 22: the 10 by 20 part grown by the diameter 1. The turned slot starts at x 30 and
        // spans 22 by 12.
        piece.x1 = rotated ? 300 : 0;
        piece.y1 = 0;
        piece.x2 = rotated ? 520 : 120;
        piece.y2 = rotated ? 120 : 220;
        piece.rotated = rotated;
        piece.part_index = 0;
        sheet.pieces.push_back(piece);
        sheet.piece_count = 1;
        // The slot area in scaled units, 12*22 times 10 squared. The used_area checked below is
        // not taken from it.
        sheet.placed_area = 12 * 22 * 100;
        convert_sheet_2d_any(sheet, parts, sheets, parameters, 10, layout);
    }
    const t_piece_with_offset_any& piece() const { return layout.pieces[0]; }
};

void expect_box(const t_my_box& box, double x0, double y0, double x1, double y1) {
    EXPECT_NEAR(box.min.x, x0, 1e-9);
    EXPECT_NEAR(box.min.y, y0, 1e-9);
    EXPECT_NEAR(box.max.x, x1, 1e-9);
    EXPECT_NEAR(box.max.y, y1, 1e-9);
}

TEST(rectangle_shortcut, a_2d_sheet_comes_back_in_the_sheets_own_frame_with_its_holes_and_net_area) {
    t_converted straight(0);
    ASSERT_EQ(straight.layout.piece_count(), 1);
    EXPECT_EQ(straight.layout.stock_index, 0);
    // The grown slots and the hole are not the pieces' area.
    EXPECT_NEAR(straight.layout.used_area, 194, 1e-9);
    const t_piece_with_offset_any& p = straight.piece();
    EXPECT_EQ(p.rotation_index, 0);
    // 100 is the fixture's id for part 0.
    EXPECT_EQ(p.part_id, 100);
    // The slot's corner lands on the sheet's corner (100, 200), and the part sits 1 in from it on
    // each side.
    expect_box(p.outline->box, 101, 201, 111, 221);
    // position is the shift applied to the part as given: 101 - 5 = 96 and 201 - 7 = 194.
    EXPECT_NEAR(p.position.x, 96, 1e-9);
    EXPECT_NEAR(p.position.y, 194, 1e-9);
    ASSERT_EQ(p.hole_count(), 1);
    EXPECT_EQ(p.holes[0].id, 33);
    // The hole keeps its offset (1, 1) from the part's corner.
    expect_box(p.holes[0].shape.polygon->box, 102, 202, 104, 205);

    // Turned by a quarter about the part's lower left corner and put into its turned slot.
    t_converted turned(1);
    const t_piece_with_offset_any& q = turned.piece();
    EXPECT_EQ(q.rotation_index, 1);
    // Slot x 30 plus the sheet's 100 plus 1 gives 131, and the turned part spans 20 by 10.
    expect_box(q.outline->box, 131, 201, 151, 211);
    // A counter-clockwise quarter turn takes the hole's local 1..3 by 1..4 to -4..-1 by 1..3.
    // Moving the turned box's corner (-20, 0) to (131, 201) gives 147..150 by 202..204.
    expect_box(q.holes[0].shape.polygon->box, 147, 202, 150, 204);
}

TEST(rectangle_shortcut, a_job_with_a_finer_step_is_searched_after_the_2d_run_and_stays_sound) {
    t_any_caller job;
    // 0.5 keeps 10 a common scale alongside the 10.5 width.
    job.facade.set_cutter_diameter(0.5);
    job.facade.set_number_of_parts(4);
    for (int32_t i = 0; i < 4; ++i)
        job.rectangle_part(i, 10.5, 20, 45, 20 + i);
    job.facade.set_number_of_stock_sheets(2);
    job.rectangle_sheet(0, 0, 0, 30, 50, 1);
    job.rectangle_sheet(1, 0, 0, 300, 300, 2);
    job.start();
    EXPECT_EQ(job.finished_calls, 1);
    EXPECT_EQ(job.plain_finished_calls, 1);  // the genetic path
    EXPECT_EQ(job.placed_pieces, 4);
    ASSERT_EQ(job.piece_total(), 4);
    for (const t_read_sheet_any& s : job.sheets) {
        const double w = s.stock_id == 1 ? 30 : 300;
        const double h = s.stock_id == 1 ? 50 : 300;
        std::vector<t_my_box> boxes;
        for (const t_read_piece_any& p : s.pieces) {
            const t_my_box b = vertex_box(p);
            // Each piece keeps the 10.5 by 20 area.
            EXPECT_NEAR(b.width * b.height, 210, 1e-6);
            // Each piece stays the diameter 0.5 off the sheet's edges, and twice that, 1, off
            // every other piece.
            EXPECT_GE(b.min.x, 0.5 - 1e-6);
            EXPECT_GE(b.min.y, 0.5 - 1e-6);
            EXPECT_LE(b.max.x, w - 0.5 + 1e-6);
            EXPECT_LE(b.max.y, h - 0.5 + 1e-6);
            for (const t_my_box& o : boxes)
                EXPECT_TRUE(b.min.x >= o.max.x + 1 - 1e-6 || o.min.x >= b.max.x + 1 - 1e-6 ||
                            b.min.y >= o.max.y + 1 - 1e-6 || o.min.y >= b.max.y + 1 - 1e-6);
            boxes.push_back(b);
            // Every angle in the result is a multiple of 90.
            EXPECT_EQ(std::fmod(p.angle, 90.0), 0.0);
        }
    }
}

TEST(rectangle_shortcut, unplaced_parts_and_unused_sheets_are_marked_as_in_every_solution) {
    t_any_caller job;
    job.facade.set_number_of_parts(2);
    job.rectangle_part(0, 10, 20, 0, 1);
    job.rectangle_part(1, 200, 200, 0, 2);
    job.facade.set_number_of_stock_sheets(2);
    job.rectangle_sheet(0, 0, 0, 100, 50, 1);
    job.rectangle_sheet(1, 0, 0, 100, 50, 2);
    std::vector<int32_t> sheet_of_part;
    std::vector<int32_t> result_sheet_of_sheet;
    // Copies the best solution's maps when the run finishes.
    job.finished_action = [&](t_Tolvane2D_interface& f) {
        sheet_of_part = f.optimizer.best.sheet_of_part;
        result_sheet_of_sheet = f.optimizer.best.result_sheet_of_sheet;
    };
    job.start();
    EXPECT_EQ(job.placed_pieces, 1);
    // The 200 by 200 part fits neither 100 by 50 sheet. It and the unused second sheet are both
    // marked 2, here the count of sheets and of parts alike.
    EXPECT_EQ(sheet_of_part, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(result_sheet_of_sheet, (std::vector<int32_t>{0, 2}));
}

TEST(rectangle_shortcut, a_part_of_no_size_stays_unplaced_as_in_the_search) {
    t_any_caller job;
    job.facade.set_cutter_type(0);
    job.facade.set_cutter_diameter(2);
    job.facade.set_number_of_parts(2);
    job.rectangle_part(0, 10, 20, 0, 1);
    // A 0 by 0 part, which the run leaves unplaced, so only part id 1 comes back.
    job.rectangle_part(1, 0, 0, 0, 2);
    job.facade.set_number_of_stock_sheets(1);
    job.rectangle_sheet(0, 0, 0, 100, 50, 1);
    job.start();
    EXPECT_EQ(job.placed_pieces, 1);
    ASSERT_EQ(job.piece_total(), 1);
    EXPECT_EQ(job.sheets[0].pieces[0].part_id, 1);
}

}  // namespace
