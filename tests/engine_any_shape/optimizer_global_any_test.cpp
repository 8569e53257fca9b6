#include "engine_any_shape/optimizer_global_any.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine_any_shape/search_fixture.h"
#include "tests/engine_any_shape/tolvane_fixture.h"

namespace {

// Two round parts on a 100 x 50 sheet whose box starts at (10, 20), filled from a chosen corner.
struct t_corner_job : t_any_caller {
    t_corner_job(int8_t corner, int8_t direction) {
        facade.set_starting_corner(corner);
        facade.set_starting_direction(direction);
        facade.set_number_of_parts(2);
        circle_part(0, 5, 1);
        circle_part(1, 5, 2);
        facade.set_number_of_stock_sheets(1);
        rectangle_sheet(0, 10, 20, 100, 50, 9);
    }
};

struct t_corner_case {
    int8_t corner;
    int8_t direction;
    t_my_point first;
    t_my_point second;
};

TEST(any_shape_run, pieces_start_at_the_chosen_corner_and_follow_the_direction_in_the_sheets_own_frame) {
    // Corner 0 is the lower left; 1 mirrors x, 2 turns by a half, 3 mirrors y. Direction 1 fills
    // along y instead of x.
    const t_corner_case cases[] = {
        {0, 0, {15, 25}, {25, 25}},   {0, 1, {15, 25}, {15, 35}},  {1, 0, {105, 25}, {95, 25}},
        {1, 1, {105, 25}, {105, 35}}, {2, 0, {105, 65}, {95, 65}}, {2, 1, {105, 65}, {105, 55}},
        {3, 0, {15, 65}, {25, 65}},   {3, 1, {15, 65}, {15, 55}},
    };
    for (const t_corner_case& c : cases) {
        t_corner_job job(c.corner, c.direction);
        job.start();
        ASSERT_EQ(job.piece_total(), 2) << int(c.corner) << int(c.direction);
        std::vector<t_my_point> centres;
        for (const t_read_piece_any& p : job.sheets[0].pieces)
            centres.emplace_back(p.centre_x, p.centre_y);
        // Which of the two equal parts comes first is the search's affair.
        if (std::hypot(centres[0].x - c.first.x, centres[0].y - c.first.y) > 1e-4)
            std::swap(centres[0], centres[1]);
        EXPECT_NEAR(centres[0].x, c.first.x, 1e-4) << int(c.corner) << int(c.direction);
        EXPECT_NEAR(centres[0].y, c.first.y, 1e-4) << int(c.corner) << int(c.direction);
        EXPECT_NEAR(centres[1].x, c.second.x, 1e-4) << int(c.corner) << int(c.direction);
        EXPECT_NEAR(centres[1].y, c.second.y, 1e-4) << int(c.corner) << int(c.direction);
    }
}

TEST(any_shape_run, a_polygon_piece_comes_back_as_its_part_turned_by_its_angle_in_a_mirrored_frame) {
    // An L of 30 x 20 that may turn by 90 on a sheet 25 wide: it only fits turned. Corner 1 is a
    // mirrored frame, where the preparation turns parts the other way round.
    t_any_caller job;
    job.facade.set_starting_corner(1);
    job.facade.set_number_of_parts(1);
    job.polygon_part(0, {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 20}, {0, 20}}, 90, 5);
    job.facade.set_number_of_stock_sheets(1);
    job.rectangle_sheet(0, 0, 0, 25, 100, 3);
    job.start();
    ASSERT_EQ(job.piece_total(), 1);
    const t_read_piece_any& p = job.sheets[0].pieces[0];
    ASSERT_EQ(p.vertex_count, 6);
    EXPECT_EQ(std::fmod(p.angle, 180.0), 90.0);
    // Each vertex is the part's vertex turned by the angle about the origin and moved by the
    // piece's position; the tags go with the vertices.
    const t_my_point given[6] = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 20}, {0, 20}};
    for (int32_t v = 0; v < 6; ++v) {
        t_my_point q = given[v];
        q.rotate(t_my_point(), p.angle);
        EXPECT_NEAR(p.vertices[v].x, q.x + p.x, 1e-6) << v;
        EXPECT_NEAR(p.vertices[v].y, q.y + p.y, 1e-6) << v;
        EXPECT_EQ(p.vertices[v].tag, v + 1);
        EXPECT_GE(p.vertices[v].x, -1e-6);
        EXPECT_LE(p.vertices[v].x, 25 + 1e-6);
    }
}

// A job prepared by the run's preparation, with the sheets given here.
struct t_prepared_sheets : t_search_fixture {
    t_prepared_sheets() { add_rectangle_part(5, 5); }
};

TEST(any_shape_run, equal_sheets_next_to_each_other_share_one_raster) {
    t_prepared_sheets job;
    job.add_rectangle_sheet(100, 50);
    job.add_rectangle_sheet(100, 50);
    job.add_rectangle_sheet(80, 50);
    job.add_rectangle_sheet(100, 50);
    job.prepare();
    EXPECT_EQ(job.sheet_rasters.count(), 3);
    std::vector<int32_t> rasters;
    for (const t_stock_any& s : job.sheets.sheets)
        rasters.push_back(s.raster_index);
    EXPECT_EQ(rasters, (std::vector<int32_t>{0, 0, 1, 2}));
    EXPECT_EQ(job.sheets.sheet_class, (std::vector<int32_t>{0, 0, 1, 2}));
    EXPECT_DOUBLE_EQ(job.x_scale, 1e6);
}

TEST(any_shape_run, a_sheet_moves_to_the_origin_and_round_sheets_lose_their_border) {
    t_prepared_sheets job;
    job.add_sheet(rectangle_at(10, 20, 100, 50), {polygon_hole_of(rectangle_at(30, 30, 5, 5), 0, 1)});
    for (const double border : {0.0, 5.0}) {
        t_stock_any& round = job.sheets.sheets.emplace_back();
        round.kind = any_kind_circle;
        round.circle.center = t_my_point(50, 50);
        round.circle.radius = 40;
        round.border = border;
        round.own_index = job.sheets.count() - 1;
    }
    job.prepare();
    const t_stock_any& s = job.sheets.sheets[0];
    EXPECT_EQ(s.final_outline.box.min.x, 0.0);
    EXPECT_EQ(s.final_outline.box.min.y, 0.0);
    EXPECT_EQ(s.final_outline.box.max.x, 100.0);
    EXPECT_EQ(s.final_defects[0].shape.polygon->box.min.x, 20.0);
    EXPECT_EQ(s.final_defects[0].shape.polygon->box.min.y, 10.0);
    EXPECT_NEAR(s.net_area, 5000 - 25, 1e-9);
    // The same circle with another border is another sheet with its own raster.
    EXPECT_EQ(job.sheets.sheet_class, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(job.sheets.sheets[2].final_circle.radius, 35.0);
    EXPECT_EQ(job.sheets.sheets[2].final_circle.center.x, 35.0);
    EXPECT_EQ(job.sheet_rasters.rasters[2].row_count(), 70);
}

TEST(any_shape_run, pieces_on_a_round_sheet_stay_inside_its_border) {
    // A disc of radius 50 about (50, 50) whose outer 5 may not be used: every piece lies within
    // radius 45 of the centre, from every corner.
    for (const int8_t corner : {0, 2}) {
        t_any_caller job;
        job.facade.set_starting_corner(corner);
        job.facade.set_cutter_diameter(0);
        job.facade.set_number_of_parts(3);
        for (int32_t i = 0; i < 3; ++i)
            job.circle_part(i, 5, i + 1);
        job.facade.set_number_of_stock_sheets(1);
        job.facade.set_stock_sheet(0, 1, 0, 50, 50, 50, 0, 5, 0, 9);
        job.start();
        ASSERT_EQ(job.piece_total(), 3) << int(corner);
        for (const t_read_piece_any& p : job.sheets[0].pieces)
            EXPECT_LE(std::hypot(p.centre_x - 50, p.centre_y - 50) + p.radius, 45 + 1e-3) << int(corner);
    }
}

TEST(any_shape_run, equal_parts_share_their_orientation_rasters) {
    t_search_fixture job;
    job.add_rectangle_part(10, 4, 90);
    job.add_rectangle_part(10, 4, 90);
    job.add_rectangle_part(3, 3, 0, 1);
    job.add_rectangle_part(10, 4, 90);
    job.add_rectangle_sheet(50, 50);
    job.prepare();
    // Two kept rotations for the long part (180 and 270 repeat them), one rotation and its mirror
    // for the square.
    EXPECT_EQ(job.orientation_raster_count, 4);
    EXPECT_EQ(job.parts.class_count, 2);
    for (const int32_t p : {0, 1, 3}) {
        ASSERT_EQ(job.parts.parts[p].orientation_count, 2);
        EXPECT_EQ(job.parts.parts[p].orientations[0].raster_index, 0);
        EXPECT_EQ(job.parts.parts[p].orientations[1].raster_index, 1);
    }
    const t_part_any& square = job.parts.parts[2];
    ASSERT_EQ(square.orientation_count, 2);
    EXPECT_EQ(square.orientations[1].raster_index, 3);
    EXPECT_EQ(square.orientations[1].mirrored, 1);
    EXPECT_GT(job.offset_rasters.rasters[3].max_x_end, 0);
}

TEST(any_shape_run, a_stop_during_the_sheet_preparation_ends_idle_without_a_result) {
    t_any_caller job;
    job.facade.set_number_of_parts(1);
    job.circle_part(0, 5, 1);
    job.facade.set_number_of_stock_sheets(2);
    job.rectangle_sheet(0, 0, 0, 100, 50, 1);
    job.rectangle_sheet(1, 0, 0, 100, 50, 2);
    // Ticks: the measures, the part, the end of the parts, then the first sheet.
    job.act_on_plain_progress = 4;
    job.progress_action = [](t_Tolvane2D_interface& f) { f.stop_optimization(); };
    job.start();
    EXPECT_EQ(job.prepared_calls, 1);
    EXPECT_EQ(job.finished_calls, 0);
    EXPECT_EQ(job.plain_finished_calls, 0);
    EXPECT_TRUE(job.facade.optimizer.idle());
    EXPECT_EQ(job.facade.optimizer.sheets.count(), 0);
    EXPECT_EQ(job.facade.optimizer.parts.count(), 0);
    int32_t n = -1;
    job.facade.get_number_of_sheets(n);
    EXPECT_EQ(n, 0);
}

TEST(any_shape_run, parts_and_sheets_with_nothing_to_place_stay_out_of_the_search) {
    t_any_caller job;
    job.facade.set_number_of_parts(6);
    job.facade.set_part(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);  // no vertex
    job.facade.set_part(5, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6);  // four vertices, all at the origin
    job.facade.set_part(1, 7, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);  // a kind of neither
    job.circle_part(2, 0, 3);                                    // no radius
    job.circle_part(3, 4, 4);
    // part 4 is never set
    job.facade.set_number_of_stock_sheets(3);
    job.facade.set_stock_sheet(0, 3, 0, 0, 0, 0, 0, 0, 0, 10);
    job.facade.set_stock_sheet(1, 1, 0, 20, 20, 10, 0, 10, 0, 11);  // the border takes it all
    job.rectangle_sheet(2, 0, 0, 10, 10, 12);
    job.start();
    EXPECT_EQ(job.finished_calls, 1);
    EXPECT_EQ(job.placed_pieces, 1);
    ASSERT_EQ(job.piece_total(), 1);
    EXPECT_EQ(job.sheets[0].pieces[0].part_id, 4);
    EXPECT_EQ(job.sheets[0].stock_id, 12);
}

TEST(any_shape_run, a_run_without_sheets_ends_idle_at_once_and_forgets_its_parts) {
    t_any_caller job;
    job.facade.set_number_of_parts(1);
    job.circle_part(0, 5, 1);
    job.start();
    EXPECT_EQ(job.prepared_calls, 1);
    EXPECT_EQ(job.finished_calls, 0);
    EXPECT_TRUE(job.facade.optimizer.idle());
    EXPECT_EQ(job.facade.optimizer.parts.count(), 0);
}

}  // namespace
