#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_1d/chromosome_1d.h"
#include "engine_1d/mitre_1d.h"
#include "engine_1d/optimizer_single_bar_1d.h"
#include "tests/engine_1d/mitre_pieces.h"

namespace {

// Turns written as "xyz" digits, for readable expectations.
std::string turns(const std::vector<piece_flags>& pieces) {
    std::string s;
    for (const piece_flags& p : pieces) {
        if (!s.empty()) s += ' ';
        s += static_cast<char>('0' + p.flip_ox);
        s += static_cast<char>('0' + p.flip_oy);
        s += static_cast<char>('0' + p.flip_oz);
    }
    return s;
}

// A bar of 1000, profile 50 wide, no kerf; the order is the identity over the work list.
class mitre_evaluation : public ::testing::Test {
public:
    t_optimizer_single_bar_1d bar;
    t_part_1d_int_array work;
    t_chromosome_1d chromosome;
    std::vector<piece_flags> pieces;
    int32_t count = -1;

    void SetUp() override {
        bar.stock.length = 1000;
        bar.width = 50;
        allow(0, 0, 0);
    }

    void allow(uint8_t ox, uint8_t oy, uint8_t oz) {
        bar.ox_rotation_allowed = ox;
        bar.oy_rotation_allowed = oy;
        bar.oz_rotation_allowed = oz;
    }

    void evaluate(const std::vector<t_part_1d_int>& list) {
        work.records = list;
        const auto n = static_cast<int32_t>(list.size());
        identity_order(n, chromosome);
        bar.evaluate(n, work, chromosome, count, pieces);
    }
};

TEST_F(mitre_evaluation, parallel_cuts_nest_without_space) {
    bar.space_between_cuts = 10;
    evaluate(std::vector<t_part_1d_int>(4, piece(300, 45, 135)));
    // 135 then 45 make 180: no space; the nested cuts overlap by 50 / tan 45.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(piece_indexes(pieces), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(turns(pieces), "000 000 000");
    EXPECT_EQ(chromosome.placed_length, 900);
    EXPECT_NEAR(chromosome.end_position, 800.0, 1e-9);
}

TEST_F(mitre_evaluation, allowed_turns_choose_the_layout) {
    // Trapezoids: both ends lean the same way, so unturned neighbours neither match nor nest and
    // pay the space; a piece turned to nest overlaps its neighbour by 50.
    struct row {
        const char* what;
        uint8_t ox, oy, oz;
        const char* turns;
        double end;
    } rows[] = {
        {"no turn", 0, 0, 0, "000 000 000", 920.0},
        {"Oz: both leads alike, end 1 stays", 0, 0, 1, "000 000 000", 920.0},
        {"Oy: every second piece turned", 0, 1, 0, "000 010 000", 800.0},
        {"Ox", 1, 0, 0, "000 100 000", 800.0},
        {"Oy Oz", 0, 1, 1, "010 000 011", 800.0},
        {"Ox Oz", 1, 0, 1, "101 000 100", 800.0},
        {"Ox Oy", 1, 1, 0, "010 000 100", 800.0},
        {"all three", 1, 1, 1, "000 100 000", 800.0},
    };
    bar.space_between_cuts = 10;
    for (const row& r : rows) {
        allow(r.ox, r.oy, r.oz);
        evaluate(std::vector<t_part_1d_int>(4, piece(300, 45, 45)));
        EXPECT_EQ(count, 3) << r.what;
        EXPECT_EQ(turns(pieces), r.turns) << r.what;
        EXPECT_NEAR(chromosome.end_position, r.end, 1e-9) << r.what;
    }
}

TEST_F(mitre_evaluation, first_turn_applies_where_one_turn_is_allowed) {
    allow(1, 0, 0);
    chromosome.first_turned = 1;
    work.records = std::vector<t_part_1d_int>(3, piece(300, 45, 45));
    chromosome.order = {0, 1, 2};
    bar.evaluate(3, work, chromosome, count, pieces);
    EXPECT_EQ(turns(pieces), "100 000 100");

    allow(1, 1, 1);  // with more turns the first piece follows its angles
    bar.evaluate(3, work, chromosome, count, pieces);
    EXPECT_EQ(turns(pieces), "000 100 000");
}

TEST_F(mitre_evaluation, equal_advances_lead_with_the_steeper_end) {
    // After a square end both leads cost the same: end 2 leads only when it leans less.
    allow(0, 0, 1);
    bar.space_between_cuts = 10;
    evaluate({piece(100, 90, 90), piece(100, 60, 45)});
    EXPECT_EQ(turns(pieces), "000 000");
    evaluate({piece(100, 90, 90), piece(100, 45, 60)});
    EXPECT_EQ(turns(pieces), "000 001");
    EXPECT_NEAR(chromosome.end_position, 210.0, 1e-9);
}

TEST_F(mitre_evaluation, order_walk_passes_over_and_stops) {
    bar.stock.length = 700;
    work.records = {piece(300, 45, 135), piece(600, 45, 135), piece(300, 45, 135), piece(100, 90, 90)};
    chromosome.order = {0, 1, 2, -1};  // the 600 does not fit and is passed over; -1 ends the walk
    bar.evaluate(4, work, chromosome, count, pieces);
    EXPECT_EQ(piece_indexes(pieces), (std::vector<int32_t>{0, 2}));

    bar.stock.length = 1000;
    bar.max_pieces_per_bar = 2;
    chromosome.order = {0, 2, 3, 1};
    bar.evaluate(4, work, chromosome, count, pieces);
    EXPECT_EQ(piece_indexes(pieces), (std::vector<int32_t>{0, 2}));
}

TEST_F(mitre_evaluation, bar_is_cut_back_to_an_accepted_leftover) {
    // Leftovers 700, 450 and 200 after each piece: 200 lies in the band (100, 300).
    bar.max_garbage_waste = 100;
    bar.min_reused_waste = 300;
    evaluate(std::vector<t_part_1d_int>(3, piece(300, 45, 135)));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_EQ(chromosome.placed_length, 600);
    EXPECT_NEAR(chromosome.end_position, 550.0, 1e-9);

    // A first piece leaving 700 in the band (100, 800) and nothing after it: no piece at all.
    bar.min_reused_waste = 800;
    evaluate({piece(300, 45, 135)});
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(chromosome.placed_length, 0);
    EXPECT_EQ(chromosome.end_position, 0.0);
}

TEST(mitre_bar_waste, leftover_follows_the_last_cut) {
    const t_part_1d_int last = piece(300, 45, 45);
    const piece_flags laid[] = {{0, 0, 0, 0}, {1, 0, 0, 1}};  // the last piece turned: it ends at 135
    t_chromosome_1d ch;
    ch.end_position = 800.0;
    struct row {
        const char* what;
        int32_t cut_not_matched;
        int32_t blade;
        double end;
        double length, angle1;
    } rows[] = {
        {"square cut after the bar", 0, 5, 800.0, 195.0, 90.0},
        {"the last piece's own cut", 1, 5, 800.0, 200.0 - 5.0 * std::sqrt(2.0), 45.0},
        {"nothing left", 0, 5, 998.0, 0.0, 90.0},
    };
    for (const row& r : rows) {
        ch.end_position = r.end;
        t_leftover_1d out;
        compute_bar_waste(ch, r.cut_not_matched, 1000, 80.0, 100.0, r.blade, laid, 2, &last, out);
        EXPECT_NEAR(out.length, r.length, 1e-9) << r.what;
        EXPECT_EQ(out.angle1, r.angle1) << r.what;
        EXPECT_EQ(out.angle2, 100.0) << r.what;  // the stock's far end
    }
}

TEST(mitre_bar_waste, bar_without_pieces_is_left_whole) {
    t_chromosome_1d ch;
    for (int32_t cut_not_matched : {0, 1}) {
        t_leftover_1d out;
        compute_bar_waste(ch, cut_not_matched, 1000, 80.0, 100.0, 5, nullptr, 0, nullptr, out);
        EXPECT_EQ(out.length, 1000.0);
        EXPECT_EQ(out.angle1, 80.0);
        EXPECT_EQ(out.angle2, 100.0);
    }
}

TEST(mitre_angles, turning_about_each_axis) {
    const t_part_1d_int p = piece(100, 30, 60);
    struct row {
        piece_flags flags;
        double start, end;
    } rows[] = {
        {{0, 0, 0, 0}, 30, 60}, {{1, 0, 0, 0}, 150, 120}, {{0, 1, 0, 0}, 120, 150},
        {{0, 0, 1, 0}, 60, 30}, {{0, 1, 1, 0}, 150, 120},  // Oy and Oz together act as Ox
    };
    for (const row& r : rows) {
        EXPECT_EQ(turned_start_angle(p, r.flags), r.start);
        EXPECT_EQ(turned_end_angle(p, r.flags), r.end);
    }
}

}  // namespace
