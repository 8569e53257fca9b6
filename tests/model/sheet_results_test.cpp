// Sheet and nesting layouts as a run or a project leaves them in the engine: their statistics, and
// accepting and undoing a plan that holds them.

#include <gtest/gtest.h>

#include <memory>

#include "model/cutting_engine.h"
#include "tests/model/engine_job.h"

namespace {

// A waste of the given size; is_trim 1 marks a trim strip, which the tests expect never to come
// back as stock.
t_waste_fractional_2d waste(const char* length, const char* width, int32_t is_trim = 0) {
    t_waste_fractional_2d w;
    w.length = size(length);
    w.width = size(width);
    w.is_trim = is_trim;
    return w;
}

// A square polygon from the origin to (side, side), used as the nesting sheet; for side 500 it
// gives the 250000 per sheet the nesting statistics expect.
std::unique_ptr<TBaseShape> square_shape(double side) {
    auto shape = std::make_unique<TBaseShape>();
    shape->polygon = std::make_unique<t_my_polygon>(4);
    const double xy[4][2] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    for (int i = 0; i < 4; ++i)
        shape->polygon->vertices[i] = t_my_vertex(xy[i][0], xy[i][1], 0);
    return shape;
}

// An engine with three parts, two stock items and one result of each kind. An MDF sheet layout is
// used twice and holds parts 0 and 1. A ply nesting layout naming stock id 1 is used twice and
// holds the true-shape part 2. Tests change both layouts through the pointers sheet and
// nested_layout after they are added to the engine.
class sheet_results : public ::testing::Test {
protected:
    void SetUp() override {
        add_sheet_part(engine, "600", "400", 3).edge_band.top_name = "oak";
        add_sheet_part(engine, "300", "200", 2);
        t_part_fractional_or_true_shape& nested = add_sheet_part(engine, "100", "100", 4, "ply");
        nested.kind = item_kind_true_shape;
        nested.label = "star";
        add_sheet(engine, "1000", "800", 5, "MDF", 80).grain = 1;
        add_sheet(engine, "500", "500", 3, "ply", 30);
        // Wastes narrower than 100, like the 50 x 800 one below, count as garbage rather than as
        // reusable stock.
        engine.technical_parameters.parameters_2d.minimal_useful_size = size("100");
        // With 0 the offcut's price is prorated from the sheet price by area, 80 / 800000 x 120000
        // = 12; with 1 the tests expect it copied whole.
        engine.technical_parameters.price_per_what = 0;

        auto* l = new t_solution_fractional_2d();
        l->board.id = 0;
        l->board.material = "MDF";
        l->board.length = size("1000");
        l->board.width = size("800");
        l->board.grain = 1;
        l->board.sheet_price = 80;
        l->quantity = 2;
        l->pieces.resize(2);
        l->pieces[0].id = 0;
        l->pieces[0].length = size("600");
        l->pieces[0].width = size("400");
        l->pieces[0].edge_band.top_name = "oak";
        l->pieces[1].id = 1;
        l->pieces[1].length = size("300");
        l->pieces[1].width = size("200");
        t_waste_fractional_2d offcut = waste("400", "300");
        offcut.label = "offcut";
        offcut.trim = t_trim_rect_fractional({size("2"), size("3"), size("4"), size("5")});
        // A trim strip, a 400 x 300 offcut with its own trim, a strip too narrow to reuse and an
        // empty waste: only the offcut comes back as stock.
        l->wastes = {waste("1000", "6", 1), offcut, waste("50", "800"), waste("0", "800")};
        // Per-sheet figures: parts 600x400 + 300x200 = 300000 and garbage 1000x6 + 50x800 = 46000;
        // the statistics multiply them by the quantity 2.
        l->size_of_parts = size("300000");
        l->waste_surface = size("506000");
        l->garbage_waste = size("46000");
        l->cut_length = size("2400");
        engine.results_2d.add_sheet(l);
        sheet = l;

        auto* a = new t_solution_any();
        a->id = 1;
        a->material = "ply";
        a->quantity = 2;
        a->main_shape = *square_shape(500);
        // Two sheets give 20000 of parts over 2 x 250000 of stock, the 4 percent expected below,
        // and solution_cost 1.2 twice gives the 2.4 price of parts.
        a->area_covered = 10000;
        a->sheet_price = 30;
        a->solution_cost = 1.2;
        a->pieces.resize(1);
        a->pieces[0].id = 2;
        engine.results_any.add_sheet(a);
        nested_layout = a;
    }

    t_cutting_engine engine;
    t_solution_fractional_2d* sheet = nullptr;
    t_solution_any* nested_layout = nullptr;
};

}  // namespace

TEST_F(sheet_results, accepting_takes_sheets_and_pieces_and_keeps_reusable_wastes) {
    // Accepting takes two of part 0 (3 to 1) and both of part 1, which then leaves the list. The
    // star moves to index 1 with 4 - 2 = 2, and two MDF and two ply sheets are taken (5 to 3, 3 to
    // 1).
    engine.accept_results();
    EXPECT_EQ(sheet->accepted, 1);

    ASSERT_EQ(engine.parts.count(), 2) << "both pieces of the small part are placed";
    EXPECT_EQ(engine.parts.items[0].quantity, 1u);
    EXPECT_EQ(engine.parts.items[1].quantity, 2u);
    EXPECT_TRUE(engine.parts.items[1].label.equals_utf8("star"));

    ASSERT_EQ(engine.stock.count(), 3);
    EXPECT_EQ(engine.stock.items[0].quantity, 3u);
    EXPECT_EQ(engine.stock.items[1].quantity, 1u);
    // Only the offcut is stock again: not the trim strip, not what is too narrow or empty.
    const t_stock_fractional_or_true_shape& offcut = engine.stock.items[2];
    EXPECT_EQ(offcut.kind, item_kind_rectangular);
    EXPECT_EQ(offcut.length.to_double(), 400);
    EXPECT_EQ(offcut.width.to_double(), 300);
    // One offcut per sheet gives quantity 2; it is appended as id 2 and takes grain, label,
    // material and trim from the layout and its waste.
    EXPECT_EQ(offcut.quantity, 2u);
    EXPECT_EQ(offcut.grain, 1);
    EXPECT_DOUBLE_EQ(offcut.price, 80.0 / 1000 / 800 * 400 * 300);
    EXPECT_TRUE(offcut.label.equals_utf8("offcut"));
    EXPECT_TRUE(offcut.material.equals_utf8("MDF"));
    EXPECT_EQ(offcut.trim.right.to_double(), 5);
    EXPECT_EQ(offcut.id, 2);

    // Undoing puts back the removed part and the sheet counts and drops the appended offcut.
    engine.undo_accept_results();
    EXPECT_EQ(sheet->accepted, 0);
    ASSERT_EQ(engine.parts.count(), 3);
    EXPECT_EQ(engine.parts.items[1].quantity, 2u);
    ASSERT_EQ(engine.stock.count(), 2);
    EXPECT_EQ(engine.stock.items[0].quantity, 5u);
}

TEST_F(sheet_results, a_per_area_price_stays_with_the_offcut_and_unknown_ids_take_nothing) {
    // Id 7 names no stock item and 40 no part, so no quantity falls, yet the offcut is still
    // added, with price 0.
    engine.technical_parameters.price_per_what = 1;
    sheet->board.id = 7;
    nested_layout->pieces[0].id = 40;
    engine.accept_results();
    EXPECT_EQ(engine.stock.items[0].quantity, 5u) << "a layout naming no stock item takes none";
    EXPECT_EQ(engine.parts.items[1].quantity, 4u) << "a piece naming no part takes none";
    ASSERT_EQ(engine.stock.count(), 3);
    EXPECT_EQ(engine.stock.items[2].price, 0.0) << "no item to take a price from";

    engine.undo_accept_results();
    // Once the layout names item 0 again, the per-area price of 80 passes to the offcut unchanged.
    sheet->board.id = 0;
    engine.accept_results();
    EXPECT_EQ(engine.stock.items[2].price, 80.0) << "a price per unit of area is the offcut's as well";
}

TEST_F(sheet_results, sheet_statistics_sort_wastes_and_count_bands) {
    // The offcuts of both sheets group into one reusable waste of count 2; the trim strip and the
    // narrow waste are the garbage.
    engine.compute_statistics_2d();
    ASSERT_EQ(engine.reusable_wastes_2d.count(), 1u);
    EXPECT_EQ(engine.reusable_wastes_2d[0].count, 2);
    EXPECT_DOUBLE_EQ(engine.reusable_wastes_2d[0].price, 80.0 / (1000 * 800) * 400 * 300);
    EXPECT_EQ(engine.reusable_wastes_2d[0].grain, 1);
    EXPECT_EQ(engine.garbage_wastes_2d.count(), 2u) << "the trim strip and the narrow waste; the empty one is none";

    ASSERT_EQ(engine.material_use_2d.count(), 1u);
    const t_material_utilization_2d& m = engine.material_use_2d[0];
    // 2 x 1000 x 800 = 1600000 of stock and 600000 of parts (37.5 percent); garbage 2 x 46000 =
    // 92000; stock price 2 x 80 = 160.
    EXPECT_EQ(m.size_of_stock.to_double(), 1600000);
    EXPECT_EQ(m.size_of_parts.to_double(), 600000);
    EXPECT_EQ(m.reused_waste.to_double(), 2 * (506000 - 46000));
    EXPECT_EQ(m.length_of_cuts.to_double(), 4800);
    EXPECT_EQ(m.count_parts, 4);
    EXPECT_DOUBLE_EQ(m.size_of_parts_percent, 37.5);
    EXPECT_DOUBLE_EQ(engine.totals_2d.garbage_waste_percent, 92000.0 / 1600000 * 100);
    EXPECT_DOUBLE_EQ(engine.totals_2d.price_of_stock, 160);

    ASSERT_EQ(engine.used_parts_2d.count(), 2);
    EXPECT_EQ(engine.used_parts_2d.items[0].quantity, 2u);
    EXPECT_TRUE(engine.used_parts_2d.items[0].material.equals_utf8("MDF"));
    ASSERT_EQ(engine.used_stock_2d.count(), 1);
    EXPECT_EQ(engine.used_stock_2d.items[0].quantity, 2u);
    EXPECT_EQ(engine.used_stock_2d.items[0].price, 80);

    // The tolerance is added to each banded edge: oak on the 600 edge of a piece on two sheets
    // gives 2 x 602.
    engine.technical_parameters.parameters_2d.edge_band_tollerance = size("2");
    engine.compute_used_edge_bands();
    ASSERT_EQ(engine.used_edge_bands.count(), 1);
    EXPECT_TRUE(engine.used_edge_bands.items[0].name.equals_utf8("oak"));
    EXPECT_EQ(engine.used_edge_bands.items[0].quantity.to_double(), 2 * (600 + 2));

    // A layout whose stock item is gone still counts; its wastes have no price.
    sheet->board.id = -1;
    engine.compute_statistics_2d();
    EXPECT_EQ(engine.reusable_wastes_2d[0].price, 0.0);
    EXPECT_EQ(engine.used_stock_2d.count(), 1);
}

TEST_F(sheet_results, nesting_statistics_copy_the_parts_and_stock_their_ids_name) {
    // The used list copies the part the piece names, with the layout's quantity and the part's
    // true-shape kind.
    engine.compute_statistics_any();
    ASSERT_EQ(engine.used_parts_any.count(), 1);
    const t_part_fractional_or_true_shape& part = engine.used_parts_any.items[0];
    EXPECT_TRUE(part.label.equals_utf8("star"));
    EXPECT_EQ(part.quantity, 2u);
    EXPECT_EQ(part.kind, item_kind_true_shape);
    ASSERT_EQ(engine.used_stock_any.count(), 1);
    EXPECT_EQ(engine.used_stock_any.items[0].quantity, 2u);
    EXPECT_EQ(engine.used_stock_any.items[0].price, 30);

    ASSERT_EQ(engine.material_use_any.count(), 1u);
    EXPECT_EQ(engine.material_use_any[0].size_of_stock.to_double(), 2 * 250000.0);
    EXPECT_EQ(engine.material_use_any[0].size_of_parts.to_double(), 20000.0);
    EXPECT_EQ(engine.totals_any.count_parts, 2);
    EXPECT_DOUBLE_EQ(engine.totals_any.size_of_parts_percent, 4.0);
    EXPECT_DOUBLE_EQ(engine.totals_any.price_of_parts, 2.4);

    // A piece of another job: the used lists stay empty and the totals as they were.
    nested_layout->pieces[0].id = 3;
    // Part ids run 0 to 2 and stock ids 0 to 1, so piece id 3, and then layout id 2, name nothing.
    engine.compute_statistics_any();
    EXPECT_EQ(engine.used_parts_any.count(), 0);
    EXPECT_EQ(engine.used_stock_any.count(), 0);
    EXPECT_EQ(engine.totals_any.count_parts, 2);
    nested_layout->pieces[0].id = 2;
    nested_layout->id = 2;
    engine.compute_statistics_any();
    EXPECT_EQ(engine.used_stock_any.count(), 0);
}

TEST_F(sheet_results, piece_counts_past_32_bits_are_held_in_the_totals) {
    // Two materials of nearly two thousand million pieces each, as a project's quantities may give.
    t_material_utilization_2d sheet_use;
    sheet_use.count_parts = 1;
    t_material_utilization_any nest_use;
    nest_use.count_parts = 1;
    for (const char16_t* material : {u"MDF", u"ply"}) {
        sheet_use.material = material;
        // Each of two materials gets a count of 2000000000, 4000000000 in all, past INT32_MAX of
        // 2147483647; the totals are expected to hold at INT32_MAX.
        engine.material_use_2d.add_figures(sheet_use, 2000000000u);
        nest_use.material = material;
        engine.material_use_any.add_figures(nest_use, 2000000000);
    }
    engine.compute_totals_2d();
    engine.compute_totals_any();
    EXPECT_EQ(engine.totals_2d.count_parts, INT32_MAX);
    EXPECT_EQ(engine.totals_any.count_parts, INT32_MAX);
}
