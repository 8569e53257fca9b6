/*
 * Runs t_cutting_engine over true-shape jobs and checks the nesting path. It covers what the path
 * places, how it prices and totals the layouts, how its errors rank against the sheet and linear
 * paths, how a stop ends it, and that a layout survives an XML round trip. polygon_shape and
 * set_outline build contours and turn rows into true shapes sized by their contour's box;
 * nested_layouts walks the engine's result list. The fixture's progress callback records whether
 * any call came from a thread other than the one that ran SetUp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <pugixml.hpp>

#include "engine_any_shape/tolvane2d_interface.h"
#include "model/cutting_engine.h"
#include "tests/model/engine_job.h"
#include "tests/model/shape_fixture.h"

namespace {

// A polygon contour through the points; arcs maps a vertex to the centre of the counter-clockwise
// arc that starts there.
TBaseShape polygon_shape(const std::vector<t_my_point>& points,
                         const std::vector<std::pair<int32_t, t_my_point>>& arcs = {}) {
    TBaseShape shape;
    // One vertex slot per point; each vertex keeps its index as its id.
    shape.polygon = std::make_unique<t_my_polygon>(static_cast<int32_t>(points.size()));
    for (std::size_t v = 0; v < points.size(); ++v)
        shape.polygon->vertices[v] = t_my_vertex(points[v].x, points[v].y, static_cast<int32_t>(v));
    // The arc is marked on the edge that starts at vertex v, and update_edges derives the rest.
    // The half-disc sheet's edge 2, from (300, 200) to (0, 200) about (150, 200), gets radius 150.
    for (const auto& [v, c] : arcs) {
        t_my_edge& e = shape.polygon->edges[static_cast<std::size_t>(v)];
        e.is_arc = 1;
        e.center = c;
    }
    shape.polygon->update_edges(1e-6);
    return shape;
}

// A used true-shape part or sheet of the given contour and holes; its size is the contour's box.
template <class R>
void set_outline(R& row, const TBaseShape& main, const std::vector<TBaseShape>& holes = {}) {
    row.kind = item_kind_true_shape;
    row.outline = std::make_unique<t_shape_with_list_of_holes>();
    *row.outline->main_shape = main;
    *row.outline->holes = holes;
    // The box is computed on a copy, so the caller's shape stays as passed; holes never change the
    // size.
    TBaseShape box_of = main;
    box_of.update_box();
    // For l_shape this gives 100 x 60; the notch does not reduce it.
    row.length.assign_double(box_of.box()->max.x - box_of.box()->min.x);
    row.width.assign_double(box_of.box()->max.y - box_of.box()->min.y);
}

t_part_fractional_or_true_shape& add_shape_part(t_cutting_engine& e, const TBaseShape& main,
                                                uint32_t quantity, const char* material = "steel",
                                                const std::vector<TBaseShape>& holes = {}) {
    // The size "1" given to add_row is replaced by the contour's box in set_outline; a rotation
    // step of 90 applies unless a test changes it.
    t_part_fractional_or_true_shape& part = add_row(e.parts, "1", quantity, material);
    set_outline(part, main, holes);
    part.rotation_step = 90;
    return part;
}

// Follows results_any from its head, mapping each node to its layout in list order.
std::vector<const t_solution_any*> nested_layouts(const t_cutting_engine& e) {
    std::vector<const t_solution_any*> layouts;
    for (const t_node_single_link* node = e.results_any.head; node; node = node->next)
        layouts.push_back(t_list_of_sheets_any::sheet_of(node));
    return layouts;
}

class engine_any_path : public ::testing::Test {
protected:
    void SetUp() override {
        t_parameters_any& p = engine.technical_parameters.parameters_any;
        p.optimization_level = 1;
        p.random_seed = 1;
        // One thread unless a test raises it; the two-thread test is the one that checks where
        // progress calls run.
        p.num_threads = 1;
        engine.technical_parameters.parameters_1d.optimization_level = 1;
        engine.technical_parameters.parameters_2d.optimization_level = 1;
        engine.technical_parameters.price_per_what = 0;
        // Recorded per test; count_progress compares each call's thread against it.
        caller = std::this_thread::get_id();
        progress_calls = 0;
        progress_calls_elsewhere = 0;
    }

    // In this file the group flag is the third argument of run; the second stays 0.
    t_error_with_info run(uint8_t group = 0) { return engine.run(count_progress, 0, group); }

    // The progress function drives the caller's windows: it must only ever run on the caller's
    // thread, though the optimiser evaluates on workers.
    static inline std::thread::id caller;
    static inline int32_t progress_calls = 0;
    static inline int32_t progress_calls_elsewhere = 0;
    static void count_progress() {
        ++progress_calls;
        if (std::this_thread::get_id() != caller) ++progress_calls_elsewhere;
    }

    // The pieces nested for each part id, counting every sheet of a layout.
    std::map<int32_t, uint32_t> pieces_per_part() const {
        std::map<int32_t, uint32_t> n;
        for (const t_solution_any* l : nested_layouts(engine))
            for (const TPieceAny& p : l->pieces)
                n[p.id] += static_cast<uint32_t>(l->quantity);
        return n;
    }

    t_cutting_engine engine;
};

// An L of 100 x 60 with a 50 x 30 notch: area 4500.
const std::vector<t_my_point> l_shape = {{0, 0}, {100, 0}, {100, 30}, {50, 30}, {50, 60}, {0, 60}};

}  // namespace

TEST_F(engine_any_path, a_linear_job_gives_no_nesting_group) {
    engine.load_example_job();
    // Non-zero totals that a run without true-shape parts must clear back to zero.
    engine.totals_any.size_of_parts.assign_double(5);
    engine.totals_any.count_parts = 3;
    engine.totals_any.price_of_stock = 7;
    ASSERT_EQ(run().code, run_code_success);
    EXPECT_EQ(engine.results_any.count, 0);
    EXPECT_EQ(engine.placed_pieces_any, 0);
    EXPECT_EQ(engine.material_use_any.count(), 0u);
    EXPECT_EQ(engine.used_parts_any.count(), 0);
    EXPECT_TRUE(engine.totals_any.size_of_parts.is_zero());
    EXPECT_TRUE(engine.totals_any.size_of_stock.is_zero());
    EXPECT_EQ(engine.totals_any.count_parts, 0);
    EXPECT_EQ(engine.totals_any.price_of_stock, 0.0);
    EXPECT_GT(engine.results_1d.count, 0);
}

TEST_F(engine_any_path, every_demanded_piece_is_nested_once_and_the_statistics_hold_the_layouts) {
    // Two threads, so the optimiser may work off the caller's thread while progress calls must
    // stay on it.
    engine.technical_parameters.parameters_any.num_threads = 2;
    add_shape_part(engine, polygon_shape(l_shape), 3).label = "bracket";
    // A rectangular part and sheet of a material with a true-shape part go to the nesting path too.
    add_sheet_part(engine, "80", "40", 2, "steel").customer = "Kuhn";
    // Four steel sheets of 300 x 200, priced 60 each.
    add_sheet(engine, "300", "200", 4, "steel", 60);
    // Sheet and linear groups run beside.
    add_sheet_part(engine, "600", "400", 1, "MDF");
    add_sheet(engine, "1200", "800", 1, "MDF");
    add_part(engine, "1000", 2);
    add_bar(engine, "3000", 1);

    const t_error_with_info result = run();
    ASSERT_EQ(result.code, run_code_success);
    EXPECT_EQ(engine.placed_pieces_any, 5);
    EXPECT_EQ(engine.placed_pieces_2d, 1);
    EXPECT_EQ(engine.placed_pieces_1d, 2);
    // Id 0 is the L part and id 1 the 80 x 40 steel part; the MDF part, id 2, goes to the sheet
    // path and must not appear.
    const std::map<int32_t, uint32_t> expected = {{0, 3u}, {1, 2u}};
    EXPECT_EQ(pieces_per_part(), expected);

    // A sheet priced 60 costs 60 / 60000 per unit of area.
    const double u = 60.0 / 60000.0;
    double parts_area = 0;
    double stock_area = 0;
    uint32_t sheets = 0;
    for (const t_solution_any* l : nested_layouts(engine)) {
        EXPECT_TRUE(l->material.equals_utf8("steel"));
        EXPECT_EQ(l->id, 0);
        EXPECT_EQ(l->sheet_price, 60);
        // The sheet without an outline went over as the rectangle of its size.
        ASSERT_TRUE(l->main_shape.polygon);
        const t_my_polygon& sheet = *l->main_shape.polygon;
        ASSERT_EQ(sheet.count(), 4);
        // Vertex 2 is the corner of the 300 x 200 rectangle opposite the origin.
        EXPECT_EQ(sheet.vertices[2].x, 300);
        EXPECT_EQ(sheet.vertices[2].y, 200);
        EXPECT_DOUBLE_EQ(l->sheet_area, 60000);
        double area = 0;
        for (const TPieceAny& p : l->pieces) {
            const t_part_fractional_or_true_shape& part = engine.parts.items[static_cast<std::size_t>(p.id)];
            EXPECT_TRUE(p.label.equals(part.label));
            EXPECT_TRUE(p.customer.equals(part.customer));
            EXPECT_NEAR(p.area, p.id == 0 ? 4500 : 3200, 1e-6);
            EXPECT_DOUBLE_EQ(p.price, p.area * u);
            const t_my_box* box = p.outline.box();
            ASSERT_TRUE(box);
            // The piece's box must lie within the sheet, allowing 1e-6 for rounding.
            EXPECT_GE(box->min.x, -1e-6);
            EXPECT_GE(box->min.y, -1e-6);
            EXPECT_LE(box->max.x, 300 + 1e-6);
            EXPECT_LE(box->max.y, 200 + 1e-6);
            area += p.area;
        }
        EXPECT_NEAR(l->area_covered, area, 1e-6);
        EXPECT_DOUBLE_EQ(l->solution_cost, l->area_covered * u);
        parts_area += l->area_covered * l->quantity;
        stock_area += 60000.0 * l->quantity;
        sheets += static_cast<uint32_t>(l->quantity);
    }
    // Never more sheets than the four available.
    EXPECT_LE(sheets, 4u);

    // The statistics hold what the layouts hold.
    EXPECT_EQ(engine.totals_any.count_parts, 5);
    EXPECT_NEAR(engine.totals_any.size_of_parts.to_double(), parts_area, 1e-6);
    // 3 x 4500 + 2 x 3200 = 19900, so every demanded piece's area is counted.
    EXPECT_NEAR(engine.totals_any.size_of_parts.to_double(), 3 * 4500 + 2 * 3200, 1e-6);
    EXPECT_EQ(engine.totals_any.size_of_stock.to_double(), stock_area);
    EXPECT_DOUBLE_EQ(engine.totals_any.price_of_stock, 60.0 * sheets);
    EXPECT_NEAR(engine.totals_any.size_of_parts_percent, parts_area / stock_area * 100, 1e-9);
    ASSERT_EQ(engine.material_use_any.count(), 1u);
    EXPECT_TRUE(engine.material_use_any[0].material.equals_utf8("steel"));
    ASSERT_EQ(engine.used_stock_any.count(), 1);
    EXPECT_EQ(engine.used_stock_any.items[0].quantity, sheets);
    uint32_t used_pieces = 0;
    for (const t_part_fractional_or_true_shape& part : engine.used_parts_any.items) {
        EXPECT_TRUE(part.material.equals_utf8("steel"));
        used_pieces += part.quantity;
    }
    EXPECT_EQ(used_pieces, 5u);
    EXPECT_EQ(engine.totals_any.run_time, engine.run_seconds_any);
    EXPECT_GT(engine.run_seconds_any, 0.0);
    EXPECT_GT(progress_calls, 0);
    // No progress call came from a worker thread.
    EXPECT_EQ(progress_calls_elsewhere, 0);

    // The sheet path left the nested material alone.
    for (const t_solution_fractional_2d* l : layouts_of(engine))
        EXPECT_TRUE(l->board.material.equals_utf8("MDF"));

    // Accepting takes the nested sheets and pieces off the job.
    engine.accept_results();
    // Item 0 is the steel sheet row, the first stock added; its quantity drops by the number of
    // sheets used.
    EXPECT_EQ(engine.stock.items[0].quantity, 4u - sheets);
}

TEST_F(engine_any_path, a_sheet_with_an_arc_and_a_defect_comes_back_as_it_went_and_survives_a_file) {
    // A 300 x 200 sheet with a half disc on its top side and a round defect.
    t_stock_fractional_or_true_shape& sheet = add_sheet(engine, "1", "1", 1, "steel");
    // Edge 2 becomes a counter-clockwise arc about (150, 200): a half disc of radius 150 above the
    // top side. The circle of radius 20 at (50, 50) is a hole of the sheet.
    set_outline(sheet, polygon_shape({{0, 0}, {300, 0}, {300, 200}, {0, 200}}, {{2, {150, 200}}}),
                {circle_shape(50, 50, 20)});
    // Frames with a square hole, not turned (a file keeps no rotation step).
    add_shape_part(engine, polygon_shape({{0, 0}, {60, 0}, {60, 40}, {0, 40}}), 2, "steel",
                   {polygon_shape({{10, 10}, {50, 10}, {50, 30}, {10, 30}})})
        .rotation_step = 0;

    ASSERT_EQ(run().code, run_code_success);
    const std::vector<const t_solution_any*> layouts = nested_layouts(engine);
    ASSERT_EQ(layouts.size(), 1u);
    const t_solution_any& l = *layouts[0];
    ASSERT_TRUE(l.main_shape.polygon);
    const t_my_polygon& outline = *l.main_shape.polygon;
    ASSERT_EQ(outline.count(), 4);
    EXPECT_TRUE(outline.edges[2].is_arc);
    EXPECT_NEAR(outline.edges[2].radius, 150, 1e-9);
    ASSERT_EQ(l.num_holes(), 1u);
    ASSERT_TRUE(l.holes[0].shape.circle);
    EXPECT_EQ(l.holes[0].shape.circle->radius, 20);
    // The rectangle of 60000, plus the half disc pi x 22500 / 2, minus the defect's pi x 400.
    EXPECT_NEAR(l.sheet_area, 60000 + geometry_pi * 150 * 150 / 2 - geometry_pi * 400, 1e-6);
    ASSERT_EQ(l.num_pieces(), 2u);
    for (const TPieceAny& p : l.pieces) {
        ASSERT_EQ(p.num_holes(), 1);
        EXPECT_NEAR(p.area, 2400 - 800, 1e-6);
        // Clear of the defect.
        const t_my_box& box = *p.outline.box();
        // Distance from the defect's centre (50, 50) to the piece's box along each axis, zero
        // where the centre lies within the box's range. At least 20 means the box, and so the
        // piece, misses the circle.
        const double dx = std::max({0.0, box.min.x - 50, 50 - box.max.x});
        const double dy = std::max({0.0, box.min.y - 50, 50 - box.max.y});
        EXPECT_GE(std::hypot(dx, dy), 20 - 1e-6);
    }
    // Covered area leaves out the frames' holes: 2 x 1600.
    EXPECT_NEAR(l.area_covered, 2 * 1600, 1e-6);

    // Written to XML and read back, the layout must equal l within 1e-6.
    pugi::xml_document doc;
    l.write_xml(doc.append_child("sheet_true_shape"));
    t_solution_any back;
    ASSERT_TRUE(back.read_xml(doc.child("sheet_true_shape")));
    EXPECT_TRUE(back.equals_within(l, 1e-6));
}

TEST_F(engine_any_path, a_rotation_table_is_used_in_place_of_the_step) {
    t_part_fractional_or_true_shape& part = add_shape_part(engine, polygon_shape(l_shape), 2);
    // The table's single angle of 30 replaces the step of 90 set by add_shape_part, so every piece
    // must be turned by 30.
    part.rotation_table = {30};
    add_sheet(engine, "400", "400", 1, "steel");
    ASSERT_EQ(run().code, run_code_success);
    ASSERT_EQ(engine.placed_pieces_any, 2);
    for (const t_solution_any* l : nested_layouts(engine))
        for (const TPieceAny& p : l->pieces)
            EXPECT_EQ(p.rotated_angle, 30);
}

TEST_F(engine_any_path, a_quarter_sheet_piece_costs_a_quarter_of_the_sheet) {
    // Turned by 45 degree steps, a rectangle is a true shape.
    add_shape_part(engine, polygon_shape({{0, 0}, {100, 0}, {100, 50}, {0, 50}}), 1).rotation_step = 45;
    // The 100 x 50 piece covers 5000 of the sheet's 20000, a quarter, so it costs a quarter of 40,
    // which is 10.
    add_sheet(engine, "200", "100", 1, "steel", 40);
    ASSERT_EQ(run().code, run_code_success);
    const std::vector<const t_solution_any*> layouts = nested_layouts(engine);
    ASSERT_EQ(layouts.size(), 1u);
    ASSERT_EQ(layouts[0]->num_pieces(), 1u);
    EXPECT_NEAR(layouts[0]->pieces[0].price, 10, 1e-9);
    EXPECT_NEAR(layouts[0]->solution_cost, 10, 1e-9);

    // Priced per unit of area, the same piece costs its area times the price.
    engine.technical_parameters.price_per_what = 1;
    engine.stock.items[0].price = 0.5;
    ASSERT_EQ(run().code, run_code_success);
    EXPECT_NEAR(nested_layouts(engine)[0]->pieces[0].price, 2500, 1e-9);
}

TEST_F(engine_any_path, identical_sheets_merge_only_when_asked) {
    for (uint8_t group : {0, 1}) {
        SCOPED_TRACE(group);
        engine.parts.clear();
        engine.stock.clear();
        // A circle of radius 40 is 80 across, so a 100 x 100 sheet holds only one and the two
        // pieces take two sheets.
        add_shape_part(engine, circle_shape(40, 40, 40), 2);
        add_sheet(engine, "100", "100", 2, "steel");
        ASSERT_EQ(run(group).code, run_code_success);
        const std::vector<const t_solution_any*> layouts = nested_layouts(engine);
        // With the flag set, the two equal layouts come back as one of quantity 2; without it, as
        // two of quantity 1.
        if (group) {
            ASSERT_EQ(layouts.size(), 1u);
            EXPECT_EQ(layouts[0]->quantity, 2);
        } else {
            ASSERT_EQ(layouts.size(), 2u);
            EXPECT_EQ(layouts[0]->quantity, 1);
            EXPECT_TRUE(layouts[0]->equals_within(*layouts[1], 1e-6));
        }
        EXPECT_EQ(engine.totals_any.count_parts, 2);
        EXPECT_EQ(engine.used_stock_any.items[0].quantity, 2u);
    }
}

TEST_F(engine_any_path, nesting_errors_rank_after_sheets_and_before_bars) {
    // A true-shape part without a sheet of its material: 12.
    add_shape_part(engine, polygon_shape(l_shape), 1, "steel");
    add_part(engine, "4000", 1);  // longer than every bar: 9 from the linear path
    add_bar(engine, "3000", 1);
    EXPECT_EQ(run().code, run_code_no_stock);

    // A sheet too small for the part: 9.
    add_sheet(engine, "50", "50", 1, "steel");
    // Item 1 is the linear part; at 1000 it fits the 3000 bar, so the only failure left is the
    // nesting path's.
    engine.parts.items[1].length = size("1000");
    EXPECT_EQ(run().code, run_code_not_all_placed);
    EXPECT_EQ(engine.placed_pieces_any, 0);
    EXPECT_EQ(engine.placed_pieces_1d, 1);
}

TEST_F(engine_any_path, a_stop_before_the_nesting_path_skips_it) {
    add_shape_part(engine, polygon_shape(l_shape), 1);
    add_sheet(engine, "300", "200", 1, "steel");
    engine.totals_any.count_parts = 4;
    // The capture-less lambda becomes a plain callback, so it reaches the engine through this
    // static and stops the run at its first progress call.
    static t_cutting_engine* target = nullptr;
    target = &engine;
    engine.run([] { target->stop(); }, 0, 0);
    EXPECT_EQ(engine.results_any.count, 0);
    // No nesting time is recorded when the path is skipped.
    EXPECT_EQ(engine.run_seconds_any, 0.0);
    EXPECT_EQ(engine.totals_any.count_parts, 4) << "the totals of the last run that computed them stay";
}

TEST_F(engine_any_path, a_stop_during_a_nesting_run_ends_it_and_skips_the_next_material) {
    add_shape_part(engine, polygon_shape(l_shape), 2, "steel");
    add_shape_part(engine, polygon_shape(l_shape), 2, "brass");
    add_sheet(engine, "300", "200", 2, "steel");
    add_sheet(engine, "300", "200", 2, "brass");
    static t_cutting_engine* target = nullptr;
    // Static for the same reason as target; reset here so only this run's calls are counted.
    static int32_t calls_in_nesting = 0;
    target = &engine;
    calls_in_nesting = 0;
    // Stop at the first progress call from inside the nesting optimiser.
    const t_error_with_info result = engine.run(
        [] {
            // Calls made while the nesting optimiser is not running are ignored, so the stop
            // always comes from inside it.
            if (target->engine_any->optimizer.running == 0) return;
            ++calls_in_nesting;
            target->stop();
        },
        0, 0);
    EXPECT_GE(calls_in_nesting, 1);
    // The stop reaches the optimiser at its next poll: a few calls, not a whole search's worth.
    EXPECT_LE(calls_in_nesting, 10);
    EXPECT_EQ(engine.stop_flag, 1);
    EXPECT_EQ(result.code, run_code_not_all_placed);
    // Four pieces were demanded over the two materials, so fewer than four placed shows the stop
    // cut the run short.
    EXPECT_LT(engine.placed_pieces_any, 4);
    for (const t_solution_any* l : nested_layouts(engine))
        EXPECT_TRUE(l->material.equals_utf8("steel")) << "the second material never ran";
    // What was nested before the stop is still counted.
    EXPECT_EQ(engine.totals_any.count_parts, engine.placed_pieces_any);
}
