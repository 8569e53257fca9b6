/*
 * Drives t_cutting_engine::run over sheet jobs and checks two things: what reaches the integer
 * sheet optimiser, and what comes back as layouts and statistics. The progress callback
 * record_handed_over copies the optimiser's parts and stock into the global handed. It does this
 * on the first call made while that optimiser is running, so a test can inspect the scaled,
 * trimmed input after the run. The fixture resets that global before each test and fixes low
 * optimisation levels, seed 1 and a minimal useful size of 100. pieces_per_part and overlap
 * summarise the layouts returned by layouts_of.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine_2d/cut_2d_int_interface.h"
#include "model/cutting_engine.h"
#include "tests/model/engine_job.h"

namespace {

// What the sheet optimiser was given, read from inside a progress call of its run.
struct t_handed_over {
    // Set by SetUp to the fixture's engine; the callback takes no argument, so it reaches the
    // engine only through this global.
    t_cutting_engine* engine = nullptr;
    // Counts every progress call, whether or not that call copied anything.
    int32_t calls = 0;
    std::vector<t_part_2d_int> parts;
    std::vector<t_stock_2d_int> stock;
};

// One instance shared by all tests here; SetUp replaces it, so no snapshot carries over from one
// test to the next.
t_handed_over handed;

void record_handed_over() {
    ++handed.calls;
    const t_optimizer_global_2d_int& o = handed.engine->engine_2d->optimizer;
    // Copies only while the optimiser runs, and only once: a non-empty parts list means an earlier
    // call already took the snapshot, so later calls cannot overwrite it. If a run never reaches
    // the optimiser, parts stays empty.
    if (o.running == 0 || !handed.parts.empty()) return;
    handed.parts = o.parts.items;
    handed.stock = o.stock;
}

class engine_2d_path : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the previous test's snapshot; the engine pointer is set again because each test
        // has its own fixture object.
        handed = t_handed_over();
        handed.engine = &engine;
        t_parameters_2d_fractional& p = engine.technical_parameters.parameters_2d;
        p.optimization_level = 1;
        p.random_seed = 1;
        p.which_optimization_engine = 0;
        // The reusable-waste check at the end of every_demanded_piece_is_placed_once_by_each_run
        // expects both sides of each waste to be at least this 100.
        p.minimal_useful_size = size("100");
        engine.technical_parameters.parameters_1d.optimization_level = 1;
        // With 0, a piece's price is its area share of the sheet price, as the price checks below
        // compute it.
        engine.technical_parameters.price_per_what = 0;
    }

    // In this file the group flag is the second argument of run; the third stays 0.
    t_error_with_info run(uint8_t group = 0) { return engine.run(record_handed_over, group, 0); }

    // The pieces cut for each part id, counting every sheet of a layout.
    std::map<int32_t, uint32_t> pieces_per_part() const {
        std::map<int32_t, uint32_t> n;
        for (const t_solution_fractional_2d* l : layouts_of(engine))
            for (const t_piece_fractional_2d& p : l->pieces)
                n[p.id] += l->quantity;
        return n;
    }

    t_cutting_engine engine;
};

// Boxes that only touch do not overlap, since every comparison is strict; top is the smaller
// coordinate and bottom the larger, as the range checks in the tests assume.
bool overlap(const t_piece_fractional_2d& a, const t_piece_fractional_2d& b) {
    return a.top_x.to_double() < b.bottom_x.to_double() && b.top_x.to_double() < a.bottom_x.to_double() &&
           a.top_y.to_double() < b.bottom_y.to_double() && b.top_y.to_double() < a.bottom_y.to_double();
}

}  // namespace

TEST_F(engine_2d_path, a_linear_job_gives_no_sheet_group) {
    engine.load_example_job();
    engine.technical_parameters.parameters_1d.cutter_thickness = size("3");
    // Non-zero totals as if from an earlier run; a run without sheet parts must clear them back to
    // zero.
    engine.totals_2d.size_of_parts = size("5");
    engine.totals_2d.count_parts = 3;
    ASSERT_EQ(run().code, run_code_success);
    EXPECT_EQ(engine.results_2d.count, 0);
    EXPECT_EQ(engine.placed_pieces_2d, 0);
    EXPECT_EQ(engine.material_use_2d.count(), 0u);
    EXPECT_EQ(engine.used_stock_2d.count(), 0);
    EXPECT_TRUE(engine.totals_2d.size_of_parts.is_zero());
    EXPECT_EQ(engine.totals_2d.count_parts, 0);
    EXPECT_TRUE(handed.parts.empty()) << "the sheet optimiser never ran";
    EXPECT_GT(engine.results_1d.count, 0);
}

TEST_F(engine_2d_path, every_demanded_piece_is_placed_once_by_each_run) {
    // Each of the optimiser numbers 0, 1 and 2 must pass the same checks.
    for (int32_t kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        // Rows from the previous iteration are removed, so part ids start again at 0.
        engine.parts.clear();
        engine.stock.clear();
        engine.technical_parameters.parameters_2d.which_optimization_engine = kind;
        engine.technical_parameters.parameters_2d.cutter_thickness = size("4");
        add_sheet_part(engine, "600", "400", 3).label = "door";
        add_sheet_part(engine, "300", "200", 4).customer = "Kuhn";
        add_sheet_part(engine, "500", "250", 2);
        add_sheet(engine, "1200", "800", 5, "MDF", 48);
        add_bar(engine, "3000", 2);  // a linear group runs beside
        add_part(engine, "1000", 3);

        const t_error_with_info result = run();
        ASSERT_EQ(result.code, run_code_success);
        EXPECT_EQ(engine.placed_pieces_2d, 9);
        EXPECT_EQ(engine.placed_pieces_1d, 3);
        // Ids follow the order of add_sheet_part: 0 is the 600 x 400 door, 1 the 300 x 200 part, 2
        // the 500 x 250 part.
        const std::map<int32_t, uint32_t> expected = {{0, 3u}, {1, 4u}, {2, 2u}};
        EXPECT_EQ(pieces_per_part(), expected);

        // Per unit of area a sheet costs 48 / (1200 x 800).
        const double u = 48.0 / (1200.0 * 800.0);
        double parts_area = 0;
        double stock_area = 0;
        uint32_t sheets = 0;
        for (const t_solution_fractional_2d* l : layouts_of(engine)) {
            EXPECT_TRUE(l->board.material.equals_utf8("MDF"));
            EXPECT_EQ(l->board.id, 0);
            EXPECT_EQ(l->board.length.to_double(), 1200);
            EXPECT_EQ(l->board.width.to_double(), 800);
            EXPECT_EQ(l->board.sheet_price, 48);
            double area = 0;
            for (std::size_t j = 0; j < l->pieces.size(); ++j) {
                const t_piece_fractional_2d& p = l->pieces[j];
                // A piece's id indexes engine.parts, which leads back to the part it was cut from.
                const t_part_fractional_or_true_shape& part = engine.parts.items[static_cast<std::size_t>(p.id)];
                // A rotated piece swaps the part's sides: the 600 x 400 door placed turned has
                // length 400 and width 600.
                const double length = p.rotated ? part.width.to_double() : part.length.to_double();
                const double width = p.rotated ? part.length.to_double() : part.width.to_double();
                EXPECT_EQ(p.length.to_double(), length);
                EXPECT_EQ(p.width.to_double(), width);
                // Only the x extent is compared with the length; y is only bounded by the sheet.
                EXPECT_EQ(p.bottom_x.to_double() - p.top_x.to_double(), length);
                EXPECT_GE(p.top_x.to_double(), 0);
                EXPECT_LE(p.bottom_x.to_double(), 1200);
                EXPECT_LE(p.bottom_y.to_double(), 800);
                EXPECT_TRUE(p.label.equals(part.label));
                EXPECT_TRUE(p.customer.equals(part.customer));
                // For the 600 x 400 door this is 240000 x 48 / 960000 = 12.
                EXPECT_DOUBLE_EQ(p.price, length * width * u);
                // Each piece is compared only with the earlier ones, so every pair is checked
                // once.
                for (std::size_t other = 0; other < j; ++other)
                    EXPECT_FALSE(overlap(p, l->pieces[other])) << j << " and " << other;
                area += length * width;
            }
            // size_of_parts is per sheet; the layout quantity enters only the running sums below.
            EXPECT_EQ(l->size_of_parts.to_double(), area);
            EXPECT_DOUBLE_EQ(l->solution_cost, area * u);
            EXPECT_GT(l->num_cuts(), 0);
            parts_area += area * l->quantity;
            stock_area += 1200.0 * 800.0 * l->quantity;
            sheets += l->quantity;
        }

        // The statistics hold what the layouts hold.
        EXPECT_EQ(engine.totals_2d.count_parts, 9);
        EXPECT_EQ(engine.totals_2d.size_of_parts.to_double(), parts_area);
        EXPECT_EQ(engine.totals_2d.size_of_stock.to_double(), stock_area);
        // Each used sheet adds its full price of 48, however little of it is covered.
        EXPECT_DOUBLE_EQ(engine.totals_2d.price_of_stock, 48.0 * sheets);
        EXPECT_DOUBLE_EQ(engine.totals_2d.size_of_parts_percent, parts_area / stock_area * 100);
        // Every layout is of the single MDF sheet row, so there is one material and one used stock
        // row.
        ASSERT_EQ(engine.material_use_2d.count(), 1u);
        EXPECT_TRUE(engine.material_use_2d[0].material.equals_utf8("MDF"));
        ASSERT_EQ(engine.used_stock_2d.count(), 1);
        EXPECT_EQ(engine.used_stock_2d.items[0].quantity, sheets);
        uint32_t used_pieces = 0;
        for (const t_part_fractional_or_true_shape& part : engine.used_parts_2d.items) {
            EXPECT_TRUE(part.material.equals_utf8("MDF"));
            used_pieces += part.quantity;
        }
        EXPECT_EQ(used_pieces, 9u);
        for (const t_statistical_waste_2d& w : engine.reusable_wastes_2d) {
            EXPECT_GE(w.length.to_double(), 100);
            EXPECT_GE(w.width.to_double(), 100);
        }
        // The totals' run time is the same value as run_seconds_2d, and a real run must take
        // measurable time.
        EXPECT_EQ(engine.totals_2d.run_time, engine.run_seconds_2d);
        EXPECT_GT(engine.run_seconds_2d, 0.0);
    }
}

TEST_F(engine_2d_path, band_thickness_and_trims_taken_first_reach_the_optimiser) {
    t_parameters_2d_fractional& p = engine.technical_parameters.parameters_2d;
    p.subtract_band_thickness_from_part_size = 1;
    p.trim_everything_from_beginning = 1;
    p.cutter_thickness = size("2.5");  // the job scales by 10
    t_part_fractional_or_true_shape& part = add_sheet_part(engine, "600", "400", 1);
    t_edge_bands_4_edges_type& bands = part.edge_band;
    bands.top_name = bands.left_name = bands.bottom_name = bands.right_name = "oak";
    bands.top_thick = bands.left_thick = bands.bottom_thick = bands.right_thick = size("2");
    // Trims of 10 on all four sides; with trimming taken first, they come off before the sheet is
    // handed over.
    add_sheet(engine, "2800", "2070", 1).trim.set_all(size("10"));

    ASSERT_EQ(run().code, run_code_success);
    EXPECT_EQ(engine.scale_2d, 10.0);
    ASSERT_EQ(handed.parts.size(), 1u);
    // Each side loses two 2-unit bands: 600 - 4 = 596 and 400 - 4 = 396, which the scale of 10
    // turns into 5960 and 3960.
    EXPECT_EQ(handed.parts[0].length, 5960);
    EXPECT_EQ(handed.parts[0].width, 3960);
    ASSERT_EQ(handed.stock.size(), 1u);
    // 2800 - 2 x 10 = 2780 and 2070 - 2 x 10 = 2050, both scaled by 10; the handed sheet therefore
    // keeps no trim of its own.
    EXPECT_EQ(handed.stock[0].length, 27800);
    EXPECT_EQ(handed.stock[0].width, 20500);
    EXPECT_TRUE(handed.stock[0].trims.equals(t_trim_2d_int(0, 0, 0, 0)));

    // The layout is of the whole sheet again, with its trim strips and the part's own size.
    const std::vector<t_solution_fractional_2d*> layouts = layouts_of(engine);
    ASSERT_EQ(layouts.size(), 1u);
    const t_solution_fractional_2d& l = *layouts[0];
    EXPECT_EQ(l.board.length.to_double(), 2800);
    EXPECT_EQ(l.board.width.to_double(), 2070);
    EXPECT_EQ(l.board.trim.left.to_double(), 10);
    EXPECT_EQ(l.num_trim_wastes, 4);
    ASSERT_EQ(l.num_pieces(), 1);
    // The piece lies at least 10 from the left and top edges, past the trim strips of the whole
    // sheet.
    EXPECT_GE(l.pieces[0].top_x.to_double(), 10);
    EXPECT_GE(l.pieces[0].top_y.to_double(), 10);
    // The piece may be turned, so only the sum of its sides is fixed: 596 + 396 = 992.
    EXPECT_EQ(l.pieces[0].length.to_double() + l.pieces[0].width.to_double(), 596 + 396);
    ASSERT_EQ(engine.used_parts_2d.count(), 1);
    EXPECT_EQ(engine.used_parts_2d.items[0].length.to_double(), 600) << "the bands are given back";
    EXPECT_EQ(engine.used_parts_2d.items[0].width.to_double(), 400);
    ASSERT_EQ(engine.used_edge_bands.count(), 1);
    // Band use is counted on the reduced part's edges: 2 x 596 + 2 x 396 = 1984.
    EXPECT_EQ(engine.used_edge_bands.items[0].quantity.to_double(), 2 * 596 + 2 * 396);
    EXPECT_GE(engine.garbage_wastes_2d.count(), 1u) << "trim strips are garbage";
}

TEST_F(engine_2d_path, identical_sheets_merge_only_when_asked) {
    for (uint8_t group : {0, 1}) {
        SCOPED_TRACE(group);
        engine.parts.clear();
        engine.stock.clear();
        // A 600 x 300 part fits a 700 x 400 sheet only once: two would need 1200 along or 600
        // across. So the two pieces take two sheets.
        add_sheet_part(engine, "600", "300", 2);
        add_sheet(engine, "700", "400", 2);
        ASSERT_EQ(run(group).code, run_code_success);
        const std::vector<t_solution_fractional_2d*> layouts = layouts_of(engine);
        // With the flag set, the two equal layouts come back as one layout of quantity 2; without
        // it, as two equal layouts of quantity 1.
        if (group) {
            ASSERT_EQ(layouts.size(), 1u);
            EXPECT_EQ(layouts[0]->quantity, 2u);
        } else {
            ASSERT_EQ(layouts.size(), 2u);
            EXPECT_EQ(layouts[0]->quantity, 1u);
            EXPECT_TRUE(layouts[0]->equals_within(*layouts[1], 1e-6));
        }
        EXPECT_EQ(engine.totals_2d.count_parts, 2);
        // Stock use is two sheets in either mode.
        EXPECT_EQ(engine.used_stock_2d.items[0].quantity, 2u);
    }
}

TEST_F(engine_2d_path, sheet_errors_come_first_and_materials_with_outlines_are_left_out) {
    // No sheet of the parts' material: 12, ahead of the linear path's 9.
    add_sheet_part(engine, "600", "300", 1, "glass");
    add_sheet(engine, "700", "400", 1, "MDF");
    // Four 1000 parts cannot all come from one 1500 bar, so the linear path fails as well; the run
    // must still report the sheet path's code.
    add_part(engine, "1000", 4);
    add_bar(engine, "1500", 1);
    EXPECT_EQ(run().code, run_code_no_stock);

    // An optimiser of no known number places nothing.
    engine.parts.items[0].material = "MDF";
    engine.technical_parameters.parameters_2d.which_optimization_engine = 7;
    // Item 1 is the 1500 bar; four of them let the linear path succeed, so only the sheet path can
    // fail.
    engine.stock.items[1].quantity = 4;
    EXPECT_EQ(run().code, run_code_not_all_placed);
    EXPECT_EQ(engine.results_2d.count, 0);

    // A material with a true-shape part goes to the nesting path as a whole.
    engine.technical_parameters.parameters_2d.which_optimization_engine = 0;
    // The new part is MDF, so once it is a true shape every MDF part, the rectangular one
    // included, leaves the sheet path.
    t_part_fractional_or_true_shape& nested = add_sheet_part(engine, "100", "100", 1);
    nested.kind = item_kind_true_shape;
    nested.rotation_step = 45;
    ASSERT_TRUE(nested.is_true_shape());
    // Its code is not asserted; only the absence of sheet results is.
    run();
    EXPECT_EQ(engine.results_2d.count, 0);
    EXPECT_EQ(engine.placed_pieces_2d, 0);
}

TEST_F(engine_2d_path, a_part_without_grain_lies_either_way_on_a_grained_sheet) {
    // The first part gives no rotation permission, so the group goes by grain. The part without a
    // grain fits the grained sheet only as it is: handed over as "no grain" it is placed; handed
    // over as "not given" it would have to lie turned and would not fit.
    t_part_fractional_or_true_shape& plain_part = add_sheet_part(engine, "900", "300", 1);
    // No rotation permission and no grain; this grain of -1 is expected to be handed over as 0.
    plain_part.allow_rotation = -1;
    plain_part.grain = -1;
    t_part_fractional_or_true_shape& grained = add_sheet_part(engine, "300", "200", 1);
    grained.grain = 2;
    // Two 1000 x 500 grained sheets: the 900 x 300 part fits lying along the length, but turned it
    // would need 900 across 500.
    add_sheet(engine, "1000", "500", 2).grain = 1;

    ASSERT_EQ(run().code, run_code_success);
    ASSERT_EQ(handed.parts.size(), 2u);
    EXPECT_EQ(handed.parts[0].grain, 0);
    EXPECT_EQ(handed.parts[1].grain, 2) << "a part's own grain goes over as it is";
    ASSERT_EQ(handed.stock.size(), 2u);
    // The row of quantity 2 is expected as two handed entries, the first keeping the sheet's grain
    // 1.
    EXPECT_EQ(handed.stock[0].grain, 1);
    EXPECT_EQ(engine.placed_pieces_2d, 2);
}
