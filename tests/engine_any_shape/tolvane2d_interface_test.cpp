/*
 * Tests the any-shape facade end to end through the t_any_caller and t_mixed_job fixtures. It
 * checks how the cutter type shifts a rectangle, and that a mixed job keeps off the sheet edges,
 * off the defect and away from other pieces, repeating for a seed. It also checks runs without
 * parts, the precision floor, parameter clamping, part rotations, sheet read-back, result sheet
 * reads, stop requests and turned holes. Results are read in the fixtures' notifications, because
 * they are gone once start returns.
 */
#include "engine_any_shape/tolvane2d_interface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/engine_any_shape/tolvane_fixture.h"

namespace {

// One 10 x 20 part on a 100 x 50 sheet, as plain rectangles.
struct t_one_rectangle : t_any_caller {
    // With cutter type 0 the piece is moved in by the cut, and with type 1 the cut is taken as
    // kerf and the piece sits at the origin.
    explicit t_one_rectangle(int8_t cutter_type) {
        facade.set_cutter_type(cutter_type);
        facade.set_cutter_diameter(2);
        facade.set_number_of_parts(1);
        rectangle_part(0, 10, 20, 0, 41);
        facade.set_number_of_stock_sheets(1);
        rectangle_sheet(0, 0, 0, 100, 50, 7);
    }
};

std::vector<t_my_point> corners(const t_read_piece_any& p) {
    std::vector<t_my_point> out;
    for (const t_read_vertex_any& v : p.vertices)
        out.emplace_back(v.x, v.y);
    return out;
}

void expect_points(const std::vector<t_my_point>& got, const std::vector<t_my_point>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
}

TEST(any_shape_facade, a_rectangle_job_keeps_the_cut_around_each_piece_or_takes_it_as_kerf) {
    t_one_rectangle grown(0);
    grown.start();
    EXPECT_EQ(grown.prepared_calls, 1);
    EXPECT_EQ(grown.finished_calls, 1);
    EXPECT_EQ(grown.plain_finished_calls, 0);  // the 2D result is final
    ASSERT_EQ(grown.sheets.size(), 1u);
    ASSERT_EQ(grown.sheets[0].pieces.size(), 1u);
    const t_read_piece_any& p = grown.sheets[0].pieces[0];
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.angle, 0.0);
    EXPECT_EQ(p.part_id, 41);
    EXPECT_EQ(grown.sheets[0].stock_id, 7);
    // With diameter 2 the piece sits 2 in from each edge, a full diameter rather than a radius.
    EXPECT_NEAR(p.x, 2, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);
    expect_points(corners(p), {{2, 2}, {12, 2}, {12, 22}, {2, 22}});
    EXPECT_NEAR(grown.sheets[0].used_area, 200, 1e-9);
    // The ratio is the used area over the sheet area: 200 / (100 * 50) = 0.04.
    EXPECT_NEAR(grown.sheets[0].ratio, 200.0 / 5000.0, 1e-12);

    t_one_rectangle kerf(1);
    kerf.start();
    ASSERT_EQ(kerf.piece_total(), 1);
    expect_points(corners(kerf.sheets[0].pieces[0]), {{0, 0}, {10, 0}, {10, 20}, {0, 20}});
}

// The outline of a read piece as points, its arcs cut into short chords.
std::vector<t_my_point> outline_points(const t_read_piece_any& p) {
    std::vector<t_my_point> out;
    const int32_t n = static_cast<int32_t>(p.vertices.size());
    for (int32_t i = 0; i < n; ++i) {
        const t_read_vertex_any& a = p.vertices[i];
        // The modulo joins the last vertex back to the first, closing the outline.
        const t_read_vertex_any& b = p.vertices[(i + 1) % n];
        out.emplace_back(a.x, a.y);
        if (!a.is_arc) continue;
        // The radius comes from the arc's start; the next vertex is taken to lie on the same
        // circle.
        const double r = std::hypot(a.x - a.arc_x, a.y - a.arc_y);
        const double from = std::atan2(a.y - a.arc_y, a.x - a.arc_x);
        double sweep = std::atan2(b.y - a.arc_y, b.x - a.arc_x) - from;
        // Direction 0 forces a positive sweep and 1 a negative one. For example, an atan2
        // difference of -pi/2 becomes 3pi/2 under direction 0.
        if (a.direction == 0 && sweep <= 0) sweep += 2 * geometry_pi;
        if (a.direction == 1 && sweep >= 0) sweep -= 2 * geometry_pi;
        // k runs from 1 to 255, leaving out both ends: a is already in the list and b follows as
        // the next vertex.
        for (int32_t k = 1; k < 256; ++k) {
            const double t = from + sweep * k / 256;
            out.emplace_back(a.arc_x + r * std::cos(t), a.arc_y + r * std::sin(t));
        }
    }
    return out;
}

// Even-odd ray test: each edge that crosses the horizontal line through q to the right of q flips
// the result. Horizontal edges fail the first condition, so the division never has b.y equal to
// a.y.
bool inside_polygon(const std::vector<t_my_point>& poly, const t_my_point& q) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const t_my_point& a = poly[i];
        const t_my_point& b = poly[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// This is the distance to an axis-parallel box and is zero inside it; for example (60, 25) against
// 45..55 by 20..30 gives dx 5, dy 0, distance 5.
double distance_to_box(const t_my_point& q, double x0, double y0, double x1, double y1) {
    const double dx = std::max({0.0, x0 - q.x, q.x - x1});
    const double dy = std::max({0.0, y0 - q.y, q.y - y1});
    return std::hypot(dx, dy);
}

TEST(any_shape_facade, a_mixed_job_stays_on_the_sheet_off_the_defect_and_apart_and_repeats_for_a_seed) {
    t_mixed_job job;
    job.start();
    EXPECT_EQ(job.prepared_calls, 1);
    EXPECT_EQ(job.finished_calls, 1);
    EXPECT_EQ(job.plain_finished_calls, 1);
    ASSERT_EQ(job.sheets.size(), 1u);
    const std::vector<t_read_piece_any>& pieces = job.sheets[0].pieces;
    EXPECT_GE(pieces.size(), 6u);
    EXPECT_EQ(job.placed_pieces, static_cast<int32_t>(pieces.size()));
    const double d = t_mixed_job::diameter;
    // A small tolerance on every distance check, so placements that touch a limit exactly still
    // pass.
    constexpr double slack = 1e-3;
    std::vector<t_my_point> centres;
    std::vector<std::vector<t_my_point>> outlines;
    for (const t_read_piece_any& p : pieces) {
        if (p.kind == 1) {
            EXPECT_NEAR(p.radius, 5, 1e-9);
            const t_my_point c(p.centre_x, p.centre_y);
            // Each circle of radius 5 must keep at least a diameter from all four edges of the 100
            // x 50 sheet.
            EXPECT_GE(std::min({c.x - 5, c.y - 5, 100 - c.x - 5, 50 - c.y - 5}), d - slack);
            // The defect is the box 45..55 by 20..30; its distance to the circle's rim must also
            // be at least a diameter.
            EXPECT_GE(distance_to_box(c, 45, 20, 55, 30) - 5, d - slack);
            centres.push_back(c);
        } else {
            const std::vector<t_my_point> outline = outline_points(p);
            for (const t_my_point& q : outline) {
                // Every point of a polygon outline, arcs included as chords, must keep a diameter
                // from the edges and from the defect.
                EXPECT_GE(std::min({q.x, q.y, 100 - q.x, 50 - q.y}), d - slack);
                EXPECT_GE(distance_to_box(q, 45, 20, 55, 30), d - slack);
            }
            // The point checks alone would pass an outline that surrounds the defect, so its
            // centre must also lie outside.
            EXPECT_FALSE(inside_polygon(outline, {50, 25}));
            outlines.push_back(outline);
        }
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
        for (std::size_t j = i + 1; j < centres.size(); ++j)
            EXPECT_GE(std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y), 12 - slack);
        for (const std::vector<t_my_point>& outline : outlines) {
            // A circle wholly inside a polygon would pass the distance checks, hence the
            // containment check on its centre.
            EXPECT_FALSE(inside_polygon(outline, centres[i]));
            for (const t_my_point& q : outline)
                EXPECT_GE(std::hypot(q.x - centres[i].x, q.y - centres[i].y), 5 + 2 * d - slack);
        }
    }

    // A second job with the same seed must give equal result sheets.
    t_mixed_job again;
    again.start();
    EXPECT_EQ(again.sheets, job.sheets);
}

// Without parts the run is still prepared but sends no finished notification, and no result sheets
// are reported.
TEST(any_shape_facade, a_run_without_parts_is_prepared_and_ends_without_a_result) {
    t_any_caller caller;
    caller.facade.set_number_of_stock_sheets(1);
    caller.rectangle_sheet(0, 0, 0, 100, 50, 1);
    caller.start();
    EXPECT_EQ(caller.prepared_calls, 1);
    EXPECT_EQ(caller.finished_calls, 0);
    EXPECT_EQ(caller.plain_finished_calls, 0);
    int32_t n = -1;
    caller.facade.get_number_of_sheets(n);
    EXPECT_EQ(n, 0);
}

TEST(any_shape_facade, precision_at_or_below_its_floor_falls_back_to_the_default) {
    t_Tolvane2D_interface facade;
    double precision = 0;
    // 1e-8 is at the floor and falls back to 1e-6; 2e-8 lies above it and is kept.
    facade.set_precision(1e-8);
    facade.get_precision(precision);
    EXPECT_EQ(precision, 1e-6);
    facade.set_precision(2e-8);
    facade.get_precision(precision);
    EXPECT_EQ(precision, 2e-8);
}

}  // namespace

namespace {

// Each row pairs a setter call with a reader of the optimizer's parameters and the value expected;
// what labels a failing row.
struct t_setter_case {
    const char* what;
    std::function<void(t_Tolvane2D_interface&)> set;
    std::function<double(const t_parameters_any&)> read;
    double expected;
};

TEST(any_shape_facade, parameter_setters_clamp_as_they_should) {
    using F = t_Tolvane2D_interface;
    using P = t_parameters_any;
    // Rules shown by the rows: corners outside 0..3 and directions outside 0..1 become 0, and
    // cutter type 2 is refused, keeping 1. Rotation centre, resolution and level of 0 become 1. A
    // diameter of -2 and zero threads are kept as given.
    const t_setter_case cases[] = {
        {"corner 3", [](F& f) { f.set_starting_corner(3); }, [](const P& p) { return p.starting_corner; }, 3},
        {"corner 4", [](F& f) { f.set_starting_corner(4); }, [](const P& p) { return p.starting_corner; }, 0},
        {"corner -1", [](F& f) { f.set_starting_corner(-1); }, [](const P& p) { return p.starting_corner; },
         0},
        {"direction 1", [](F& f) { f.set_starting_direction(1); },
         [](const P& p) { return p.starting_direction; }, 1},
        {"direction 2", [](F& f) { f.set_starting_direction(2); },
         [](const P& p) { return p.starting_direction; }, 0},
        {"cutter type 2 keeps 1",
         [](F& f) {
             f.set_cutter_type(1);
             f.set_cutter_type(2);
         },
         [](const P& p) { return p.cutter_type; }, 1},
        {"rotation centre 0", [](F& f) { f.set_rotation_center(0); },
         [](const P& p) { return p.rotation_center; }, 1},
        {"resolution 0", [](F& f) { f.set_resolution(0); }, [](const P& p) { return p.resolution; }, 1},
        {"resolution 0.25", [](F& f) { f.set_resolution(0.25); }, [](const P& p) { return p.resolution; },
         0.25},
        {"level 0", [](F& f) { f.set_optimization_level(0); },
         [](const P& p) { return p.optimization_level; }, 1},
        {"diameter -2", [](F& f) { f.set_cutter_diameter(-2); }, [](const P& p) { return p.cutter_diameter; },
         -2},
        {"threads 0", [](F& f) { f.set_num_threads(0); }, [](const P& p) { return p.num_threads; }, 0},
    };
    for (const t_setter_case& c : cases) {
        // A new facade for each row, so no earlier setting leaks into the next case.
        t_Tolvane2D_interface f;
        c.set(f);
        EXPECT_EQ(c.read(f.optimizer.parameters), c.expected) << c.what;
    }
}

TEST(any_shape_facade, a_part_gets_its_rotations_from_the_step_or_from_its_own_angles) {
    t_Tolvane2D_interface f;
    f.set_number_of_parts(6);
    f.set_part(0, 0, 4, 0, 0, 0, 0, 90, 0, 0, 0, 0, 1);
    f.set_part(1, 0, 4, 0, 0, 0, 0, 7, 0, 0, 0, 0, 2);
    f.set_part(2, 0, 4, 0, 0, 0, 0, 1e-7, 0, 0, 0, 0, 3);
    f.set_part(3, 1, 0, 5, 5, 5, 0, 90, 0, 0, 0, 0, 4);
    f.set_part_with_rotation_count(4, 0, 4, 0, 0, 0, 0, 3, 0, 0, 1, 0, 5);
    f.set_part_with_rotation_count(5, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6);
    f.set_part_rotation_angle(4, 1, 30);
    f.set_part_rotation_angle(4, 2, 120);
    f.set_part_rotation_angle(4, 3, 77);  // no such rotation
    const std::vector<t_part_any>& parts = f.optimizer.parts.parts;
    // A step of 90 gives 4 rotations, 0 to 270.
    EXPECT_EQ(parts[0].rotation_count, 4);
    EXPECT_EQ(parts[0].angles[3], 270.0);
    // A step of 7 gives 51 rotations, 360 / 7 rounded down, the last at 50 * 7 = 350.
    EXPECT_EQ(parts[1].rotation_count, 51);
    EXPECT_EQ(parts[1].angles[50], 350.0);
    // A step as small as 1e-7 leaves a single rotation at 0.
    EXPECT_EQ(parts[2].rotation_count, 1);
    EXPECT_EQ(parts[2].angles[0], 0.0);
    EXPECT_EQ(parts[3].rotation_count, 1);  // a circle without holes
    EXPECT_EQ(parts[4].rotation_count, 3);
    // With its own angle list the part keeps the first angle at 0, its rotation step is 0, and
    // only indices below its rotation count take an angle.
    EXPECT_EQ(parts[4].angles, (std::vector<double>{0, 30, 120}));
    EXPECT_EQ(parts[4].rotation_step, 0.0);
    EXPECT_EQ(parts[4].mirror, 1);
    EXPECT_EQ(parts[5].rotation_count, 1);
    EXPECT_EQ(parts[0].own_index, 0);
    EXPECT_EQ(parts[5].id, 6);

    // A negative vertex count is refused; the part keeps what it had.
    f.set_part(0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99);
    // The refused call leaves even the id untouched.
    EXPECT_EQ(parts[0].id, 1);
}

TEST(any_shape_facade, sheets_read_back_as_they_were_set) {
    t_any_caller c;
    c.facade.set_number_of_stock_sheets(2);
    c.facade.set_stock_sheet(0, 0, 3, 0, 0, 0, 2, 1.5, 8, 40);
    c.facade.set_stock_vertex(0, 0, 0, 0, 1);
    c.facade.set_stock_vertex(0, 1, 10, 0, 2);
    c.facade.set_stock_vertex(0, 2, 0, 10, 3);
    // The arc is set apart from the vertex and is read back with its own tag.
    c.facade.set_stock_vertex_arc(0, 1, 0, 0, 0, 12);
    c.facade.set_stock_hole(0, 0, 1, 0, 2, 2, 1, 0.5, 7);
    c.facade.set_stock_hole(0, 1, 0, 3, 0, 0, 0, 0.25, 8);
    c.facade.set_stock_hole_vertex(0, 1, 2, 4, 5, 9);
    c.facade.set_stock_hole_vertex_arc(0, 1, 2, 3, 3, 1, 10);
    c.facade.set_stock_sheet(1, 1, 0, 50, 60, 40, 0, 2, 0, 41);

    t_Tolvane2D_interface& f = c.facade;
    int32_t kind = -1, count = -1, defects = -1, group = -1, id = -1, tag = -1;
    double cx = -1, cy = -1, r = -1, border = -1, x = -1, y = -1, value = -1;
    uint8_t is_arc = 9, direction = 9;
    ASSERT_TRUE(f.get_stock_sheet(0, kind, count, cx, cy, r, defects, border, group, id));
    EXPECT_EQ(std::vector<int32_t>({kind, count, defects, group, id}),
              std::vector<int32_t>({0, 3, 2, 8, 40}));
    // A polygon sheet reads back radius 0.
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(border, 1.5);
    ASSERT_TRUE(f.get_stock_vertex(0, 1, x, y, tag));
    EXPECT_EQ(std::vector<double>({x, y}), std::vector<double>({10, 0}));
    EXPECT_EQ(tag, 2);
    ASSERT_TRUE(f.get_stock_vertex_arc(0, 1, is_arc, cx, cy, direction, tag));
    EXPECT_EQ(is_arc, 1);
    EXPECT_EQ(tag, 12);
    // Index 3 is past the sheet's three vertices, so the read fails.
    EXPECT_FALSE(f.get_stock_vertex(0, 3, x, y, tag));
    ASSERT_TRUE(f.get_stock_hole(0, 0, kind, count, cx, cy, r, value, tag));
    EXPECT_EQ(std::vector<double>({double(kind), double(count), cx, cy, r, value, double(tag)}),
              std::vector<double>({1, 0, 2, 2, 1, 0.5, 7}));
    // r is reset first to show that reading a polygon hole leaves the radius output alone.
    r = -1;
    ASSERT_TRUE(f.get_stock_hole(0, 1, kind, count, cx, cy, r, value, tag));
    EXPECT_EQ(std::vector<double>({double(kind), double(count), r, value, double(tag)}),
              std::vector<double>({0, 3, -1, 0.25, 8}));
    ASSERT_TRUE(f.get_stock_hole_vertex(0, 1, 2, x, y, tag));
    EXPECT_EQ(std::vector<double>({x, y, double(tag)}), std::vector<double>({4, 5, 9}));
    ASSERT_TRUE(f.get_stock_hole_vertex_arc(0, 1, 2, is_arc, cx, cy, direction, tag));
    EXPECT_EQ(std::vector<double>({double(is_arc), cx, cy, double(direction), double(tag)}),
              std::vector<double>({1, 3, 3, 1, 10}));
    ASSERT_TRUE(f.get_stock_sheet(1, kind, count, cx, cy, r, defects, border, group, id));
    EXPECT_EQ(std::vector<double>({double(kind), double(count), cx, cy, r}),
              std::vector<double>({1, 0, 50, 60, 40}));
    double area = -1;
    f.get_stock_area(7, area);
    // An index past the sheets reads an area of 0.
    EXPECT_EQ(area, 0.0);
}

// Three 100 x 50 parts on three sheets of their size: three result sheets.
struct t_three_sheets : t_any_caller {
    t_three_sheets() {
        facade.set_number_of_parts(3);
        for (int32_t i = 0; i < 3; ++i)
            rectangle_part(i, 100, 50, 0, i);
        facade.set_number_of_stock_sheets(3);
        for (int32_t i = 0; i < 3; ++i)
            rectangle_sheet(i, 0, 0, 100, 50, 30 + i);
    }
};

TEST(any_shape_facade, result_sheets_read_in_any_order_and_past_the_end_write_only_their_marker) {
    t_three_sheets job;
    std::vector<int32_t> ids;
    int32_t count_past = -1, index_past = -1, id_past = -1, kind_past = -1, stock_index_past = -1;
    job.finished_action = [&](t_Tolvane2D_interface& f) {
        int32_t kind = 0, index = 0, id = 0;
        // Repeated and out-of-order indices each read the same stock as before; the stock index
        // matches the result index.
        for (const int32_t i : {0, 1, 2, 0, 2, 1, 1}) {
            EXPECT_TRUE(f.get_sheet_stock(i, kind, index, id));
            EXPECT_EQ(index, i);
            ids.push_back(id);
        }
        // Past the end, get_number_of_pieces writes a count of 0 and leaves its other outputs
        // alone.
        EXPECT_FALSE(f.get_number_of_pieces(3, count_past, index_past, id_past));
        // get_sheet_stock past the end, at 5 or -1, writes only the index output, set to the
        // number of result sheets (3), and fails.
        EXPECT_FALSE(f.get_sheet_stock(5, kind_past, stock_index_past, id_past));
        int32_t j = 0;
        EXPECT_FALSE(f.get_sheet_stock(-1, kind_past, j, id_past));
        EXPECT_EQ(j, 3);
    };
    job.start();
    EXPECT_EQ(ids, (std::vector<int32_t>{30, 31, 32, 30, 32, 31, 31}));
    EXPECT_EQ(count_past, 0);
    EXPECT_EQ(index_past, -1);
    EXPECT_EQ(id_past, -1);
    EXPECT_EQ(kind_past, -1);
    EXPECT_EQ(stock_index_past, 3);

    // The result is gone once the run has returned.
    int32_t n = -1;
    // Once start has returned, the result sheets are cleared, so the count reads 0.
    job.facade.get_number_of_sheets(n);
    EXPECT_EQ(n, 0);
    int32_t kind = -1, index = -1, id = -1;
    EXPECT_FALSE(job.facade.get_sheet_stock(0, kind, index, id));
    // The marker now carries a sheet count of 0.
    EXPECT_EQ(index, 0);  // the sheets are gone as well
}

TEST(any_shape_facade, a_stop_request_does_not_open_the_records_to_change_during_the_run) {
    t_mixed_job job;
    bool refused = false;
    int32_t parts_seen = 0;
    // Late enough for the first population to have placed something.
    job.act_on_progress = 300;
    // All of these calls come while the run is still active; only the stop and the seed may take
    // effect.
    job.progress_action = [&](t_Tolvane2D_interface& f) {
        f.stop_optimization();
        // The run still works on its records; none of this may reach them.
        f.set_number_of_parts(0);
        f.set_number_of_stock_sheets(0);
        f.set_optimization_level(3);
        f.set_random_seed(77);  // any time
        f.start_optimization(nullptr, nullptr);
        int32_t count = -5, index = -5, id = -5;
        // Refused means the call returns false and leaves count at -5.
        refused = !f.get_number_of_pieces(0, count, index, id) && count == -5;
        parts_seen = f.optimizer.parts.count();
    };
    job.start();
    EXPECT_TRUE(refused);
    // The parts stay as the job set them, so set_number_of_parts(0) never reached them.
    EXPECT_EQ(parts_seen, t_mixed_job::circles + 2);
    EXPECT_EQ(job.finished_calls, 1);
    EXPECT_EQ(job.plain_finished_calls, 1);
    EXPECT_GE(job.placed_pieces, 1);  // the best found before the stop
    // 50 is the job's own level; the call with 3 was refused, while the seed of 77 was accepted.
    EXPECT_EQ(job.facade.optimizer.parameters.optimization_level, 50);
    EXPECT_EQ(job.facade.optimizer.parameters.random_seed, 77);
}

TEST(any_shape_facade, a_piece_reports_its_holes_where_the_turned_part_has_them) {
    // A 30 x 20 plate with a round hole and a square hole, with a bulge on its top, that may only
    // lie turned on a sheet 25 wide.
    t_any_caller job;
    job.facade.set_number_of_parts(1);
    // The sixth argument list gives vertex 3 an arc centred at (15, 20), the bulge on the top
    // edge.
    job.polygon_part(0, {{0, 0}, {30, 0}, {30, 20}, {20, 20}, {10, 20}, {0, 20}}, 90, 5, 0, {{3, {15, 20}}},
                     2);
    job.facade.set_part_hole(0, 0, 1, 0, 5, 5, 2, 0, 61);
    job.rectangle_hole(0, 1, 22, 4, 4, 4, 62);
    job.facade.set_number_of_stock_sheets(1);
    job.rectangle_sheet(0, 0, 0, 25, 100, 3);
    job.start();
    ASSERT_EQ(job.piece_total(), 1);
    const t_read_piece_any& p = job.sheets[0].pieces[0];
    ASSERT_EQ(p.hole_count, 2);
    // Maps a point of the unturned part onto the sheet: it is rotated about the origin by the
    // piece's angle, then moved by the piece's offset.
    auto moved = [&p](double x, double y) {
        t_my_point q(x, y);
        q.rotate(t_my_point(), p.angle);
        return t_my_point(q.x + p.x, q.y + p.y);
    };
    const t_read_hole_any& round = p.holes[0];
    EXPECT_EQ(round.is_circle, 1);
    EXPECT_EQ(round.tag, 61);
    EXPECT_NEAR(round.radius, 2, 1e-12);
    EXPECT_NEAR(round.centre_x, moved(5, 5).x, 1e-6);
    EXPECT_NEAR(round.centre_y, moved(5, 5).y, 1e-6);
    const t_read_hole_any& square = p.holes[1];
    EXPECT_EQ(square.is_circle, 0);
    EXPECT_EQ(square.tag, 62);
    ASSERT_EQ(square.vertices.size(), 4u);
    // The square hole starts at (22, 4) and is 4 by 4, so its vertex 2 is the far corner (26, 8).
    EXPECT_NEAR(square.vertices[2].x, moved(26, 8).x, 1e-6);
    EXPECT_NEAR(square.vertices[2].y, moved(26, 8).y, 1e-6);
    EXPECT_EQ(square.vertices[2].tag, 622);
    ASSERT_EQ(p.vertices.size(), 6u);
    // The bulge vertex keeps its arc, and its centre turns with the piece.
    EXPECT_EQ(p.vertices[3].is_arc, 1);
    EXPECT_NEAR(p.vertices[3].arc_x, moved(15, 20).x, 1e-6);
    EXPECT_NEAR(p.vertices[3].arc_y, moved(15, 20).y, 1e-6);
}

}  // namespace
