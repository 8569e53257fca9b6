/*
 * Lays demand pieces in their given order on one bar through the single-bar optimiser's
 * cut-position pass and checks the bottom and top start and end of each piece. The position helper
 * builds an identity chromosome and per-piece flag entries, calls compute_cut_positions, and
 * gathers its four output arrays into one faces record per piece. The fixture gives every test a
 * 1000-long, 50-wide bar. Each test then changes the blade width, the spacing, the stock length or
 * the piece limit before positioning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine_1d/chromosome_1d.h"
#include "engine_1d/optimizer_single_bar_1d.h"
#include "tests/engine_1d/mitre_pieces.h"

namespace {

// One piece's faces: bottom start and end, top start and end.
struct faces {
    double bottom_start, bottom_end, top_start, top_end;
};

// The -1 fill the helper writes before the pass, so a piece the pass does not place still reads as
// this.
constexpr faces unpositioned{-1.0, -1.0, -1.0, -1.0};

// Positions the demand records in their order on a bar, as the run's final pass does.
struct positioned {
    // Set to the demand size before the pass, which lowers it to the number of pieces placed, e.g.
    // 3 to 2 when the third piece overruns the bar.
    int32_t count = -1;
    std::vector<faces> pieces;
};

positioned position(t_optimizer_single_bar_1d& bar, const std::vector<t_part_1d_int>& demand,
                    const std::vector<piece_flags>& turns = {}) {
    t_part_1d_int_array records;
    records.records = demand;
    const auto n = static_cast<int32_t>(demand.size());
    t_chromosome_1d chromosome;
    // Identity order keeps the chromosome in demand order, so piece i of the result is demand
    // record i.
    identity_order(n, chromosome);
    std::vector<piece_flags> entries(demand.size());
    for (int32_t i = 0; i < n; ++i) {
        // A turns list shorter than the demand leaves the later entries at their defaults; every
        // entry still gets its own position as its index.
        if (static_cast<std::size_t>(i) < turns.size())
            entries[static_cast<std::size_t>(i)] = turns[static_cast<std::size_t>(i)];
        entries[static_cast<std::size_t>(i)].index = i;
    }
    // All four face arrays start at -1, so faces the pass never writes match unpositioned.
    std::vector<double> bs(demand.size(), -1.0), be(bs), ts(bs), te(bs);
    positioned out;
    out.count = n;
    bar.compute_cut_positions(n, records, chromosome, out.count, entries.data(), bs.data(), be.data(),
                              ts.data(), te.data());
    for (std::size_t i = 0; i < demand.size(); ++i)
        out.pieces.push_back({bs[i], be[i], ts[i], te[i]});
    return out;
}

void expect_faces(const positioned& got, const std::vector<faces>& expected, const char* what) {
    // The assertion returns from the helper on a size mismatch, so the loop never indexes past the
    // shorter vector.
    ASSERT_EQ(got.pieces.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(got.pieces[i].bottom_start, expected[i].bottom_start, 1e-9) << what << " piece " << i;
        EXPECT_NEAR(got.pieces[i].bottom_end, expected[i].bottom_end, 1e-9) << what << " piece " << i;
        EXPECT_NEAR(got.pieces[i].top_start, expected[i].top_start, 1e-9) << what << " piece " << i;
        EXPECT_NEAR(got.pieces[i].top_end, expected[i].top_end, 1e-9) << what << " piece " << i;
    }
}

class cut_positions : public ::testing::Test {
public:
    t_optimizer_single_bar_1d bar;

    // The width of 50 is the run a 45 degree cut covers across the bar: 50/tan 45 = 50, hence tops
    // starting at 50.
    void SetUp() override {
        bar.stock.length = 1000;
        bar.width = 50;
        bar.precision = 1e-5;
    }
};

TEST_F(cut_positions, faces_of_pieces_laid_in_turn) {
    // Geometry of the wedges between cuts that lean unequally: with a 60 degree end before a 45
    // degree start, the cut lines meet on one face and the other face keeps a wedge.
    const double run60 = 50.0 / std::tan(60.0 * std::numbers::pi / 180.0);
    struct row {
        const char* what;
        int32_t blade;
        double space;
        std::vector<t_part_1d_int> demand;
        std::vector<faces> expected;
    } rows[] = {
        {"one square piece", 0, 0, {piece(500, 90, 90)}, {{0, 500, 0, 500}}},
        {"acute start shortens the top", 0, 0, {piece(500, 45, 90)}, {{0, 500, 50, 500}}},
        {"obtuse start shortens the bottom", 0, 0, {piece(500, 135, 90)}, {{50, 500, 0, 500}}},
        {"square neighbours one kerf apart",
         5,
         0,
         {piece(300, 90, 90), piece(200, 90, 90)},
         {{0, 300, 0, 300}, {305, 505, 305, 505}}},
        {"parallel cuts share the cut line",
         0,
         0,
         {piece(300, 45, 135), piece(300, 45, 135), piece(300, 45, 135)},
         {{0, 250, 50, 300}, {250, 500, 300, 550}, {500, 750, 550, 800}}},
        {"matching square cuts pay no space",
         5,
         2,
         {piece(300, 90, 90), piece(200, 90, 90)},
         {{0, 300, 0, 300}, {305, 505, 305, 505}}},
        {"square after a mitre pays kerf and space",
         5,
         2,
         {piece(300, 90, 45), piece(200, 90, 90)},
         {{0, 300, 0, 250}, {307, 507, 307, 507}}},
        {"wedge under the tops",
         0,
         0,
         {piece(300, 90, 60), piece(300, 135, 90)},
         {{0, 300, 0, 300 - run60}, {350 - run60, 600 - run60, 300 - run60, 600 - run60}}},
        {"wedge over the bottoms",
         0,
         0,
         {piece(300, 90, 120), piece(300, 45, 90)},
         {{0, 300 - run60, 0, 300}, {300 - run60, 600 - run60, 350 - run60, 600 - run60}}},
        {"acute end then obtuse start",
         0,
         0,
         {piece(300, 90, 45), piece(300, 120, 90)},
         {{0, 300, 0, 250}, {300, 600 - run60, 300 - run60, 600 - run60}}},
    };
    // Blade and spacing are reset for every row. Example: a 45 degree end at top 250 then a square
    // start gives 300 + kerf 5 + space 2 = 307, while two square cuts give only 305.
    for (const row& r : rows) {
        bar.blade_width = r.blade;
        bar.space_between_cuts = r.space;
        const positioned got = position(bar, r.demand);
        EXPECT_EQ(got.count, static_cast<int32_t>(r.demand.size())) << r.what;
        expect_faces(got, r.expected, r.what);
    }
}

TEST_F(cut_positions, turned_pieces_use_their_turned_angles) {
    // Trapezoids turned in turn nest like parallelograms.
    const positioned got = position(bar, std::vector<t_part_1d_int>(3, piece(300, 45, 45)),
                                    {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(got.count, 3);
    expect_faces(got, {{0, 300, 50, 250}, {300, 500, 250, 550}, {500, 800, 550, 750}}, "turned about Ox");
}

TEST_F(cut_positions, pieces_past_the_bar_keep_no_position) {
    bar.stock.length = 799;  // the third parallelogram ends at 800
    positioned got = position(bar, std::vector<t_part_1d_int>(3, piece(300, 45, 135)));
    EXPECT_EQ(got.count, 2);
    expect_faces(got, {{0, 250, 50, 300}, {250, 500, 300, 550}, unpositioned}, "past the bar");

    bar.stock.length = 1000;
    // With the stock back at 1000 both pieces would fit, so only the limit of one piece leaves the
    // second unplaced.
    bar.max_pieces_per_bar = 1;
    got = position(bar, {piece(300, 90, 90), piece(200, 90, 90)});
    EXPECT_EQ(got.count, 1);
    expect_faces(got, {{0, 300, 0, 300}, unpositioned}, "one piece a bar");
}

}  // namespace
