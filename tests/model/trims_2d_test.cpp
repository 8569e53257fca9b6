/*
 * Checks apply_trims on a fractional 2D layout: the board grows by the trims, each trimmed side
 * gets a waste strip narrowed by the saw's thickness and a cut of its own, and the optimiser's
 * pieces and cuts shift inward and move down the cut levels. inner_layout builds the same
 * untrimmed layout each time, one 100 by 50 piece, one cut under it and one waste, so each test
 * varies only the board size, the trims and the thickness. The trims are given as top, left,
 * bottom, right, as the single-side tests show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/solution_fractional_2d.h"
#include "tests/model/value_texts.h"

namespace {

// "(x1, y1)-(x2, y2)" of a record with four corners.
template <class R>
std::string corners(const R& r) {
    return "(" + text_of(r.top_x) + ", " + text_of(r.top_y) + ")-(" + text_of(r.bottom_x) + ", " +
           text_of(r.bottom_y) + ")";
}

t_solution_fractional_2d inner_layout(const char* length, const char* width) {
    t_solution_fractional_2d l;
    l.board.length = size(length);
    l.board.width = size(width);
    t_piece_fractional_2d p;
    p.top_x = size("0");
    p.top_y = size("0");
    p.bottom_x = size("100");
    p.bottom_y = size("50");
    l.pieces = {p};
    t_cut_fractional c;
    c.bottom_x = size("100");
    c.top_y = c.bottom_y = size("50");
    c.level = 0;
    // Position 4 lets the tests see that the optimiser's own cut keeps its position while every
    // trim cut gets 0.
    c.position = 4;
    l.cuts = {c};
    l.cuts_relative = {c};
    t_waste_fractional_2d w;
    w.label = u"rest";
    l.wastes = {w};
    // The cut length starts at this one cut's 100, so each test's expected total is 100 plus the
    // lengths of the trim cuts.
    l.cut_length = size("100");
    return l;
}

}  // namespace

TEST(trims_2d, all_four_sides_of_a_long_sheet) {
    t_solution_fractional_2d l = inner_layout("980", "580");
    // With 10 on each side and thickness 4 the board becomes 980+20 by 580+20, and each strip is
    // 10-4 = 6 wide, the rest of the trim being the kerf.
    l.apply_trims(t_trim_rect_fractional({size("10"), size("10"), size("10"), size("10")}), size("4"));

    EXPECT_EQ(l.board.length.to_double(), 1000);
    EXPECT_EQ(l.board.width.to_double(), 600);
    EXPECT_EQ(l.board.trim.top.to_double(), 10);
    EXPECT_EQ(l.num_trim_wastes, 4);
    ASSERT_EQ(l.num_wastes(), 5);
    // The sheet is longer than wide, so the left and right strips run the full 600 first and the
    // top and bottom strips only span x 10..990 between them.
    const std::vector<std::string> strips = {"(0, 0)-(6, 600)", "(994, 0)-(1000, 600)", "(10, 0)-(990, 6)",
                                             "(10, 594)-(990, 600)"};
    for (std::size_t i = 0; i < strips.size(); ++i) {
        EXPECT_EQ(corners(l.wastes[i]), strips[i]) << i;
        EXPECT_EQ(l.wastes[i].is_trim, 1);
        EXPECT_TRUE(l.wastes[i].label.is_empty());
    }
    EXPECT_EQ(l.wastes[0].length.to_double(), 6);
    EXPECT_EQ(l.wastes[0].width.to_double(), 600);
    EXPECT_EQ(l.wastes[2].length.to_double(), 980);
    EXPECT_TRUE(l.wastes[4].label.equals_utf8("rest")) << "the optimiser's wastes follow the strips";

    ASSERT_EQ(l.num_cuts(), 5);
    ASSERT_EQ(l.num_cuts_relative(), 5);
    // Each cut lies at the low edge of its kerf: the left one at 6 right after its strip, the
    // right one at 990 before the kerf 990..994; the relative cuts of the right and bottom sides
    // sit 10 lower, at 980 and 580.
    const std::vector<std::string> cuts = {"(6, 0)-(6, 600)", "(990, 0)-(990, 600)", "(10, 6)-(990, 6)",
                                           "(10, 590)-(990, 590)"};
    const std::vector<std::string> relative = {"(6, 0)-(6, 600)", "(980, 0)-(980, 600)", "(10, 6)-(990, 6)",
                                               "(10, 580)-(990, 580)"};
    // Full-width cuts are level 0 and the cuts lying between them level 1.
    const int32_t levels[] = {0, 0, 1, 1};
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        EXPECT_EQ(corners(l.cuts[i]), cuts[i]) << i;
        EXPECT_EQ(corners(l.cuts_relative[i]), relative[i]) << i;
        EXPECT_EQ(l.cuts[i].level, levels[i]) << i;
        EXPECT_EQ(l.cuts_relative[i].level, levels[i]) << i;
        EXPECT_EQ(l.cuts[i].thickness.to_double(), 4);
        EXPECT_EQ(l.cuts[i].position, 0);
    }
    // The optimiser's own cut moves with the content and up by two levels.
    EXPECT_EQ(corners(l.cuts[4]), "(10, 60)-(110, 60)");
    EXPECT_EQ(l.cuts[4].level, 2);
    EXPECT_EQ(l.cuts[4].position, 4);
    EXPECT_EQ(l.cuts_relative[4].level, 2);
    EXPECT_EQ(corners(l.pieces[0]), "(10, 10)-(110, 60)");
    // 100 from the optimiser's cut, 600 for each full-width cut and 980 for each cut between them.
    EXPECT_EQ(l.cut_length.to_double(), 100 + 600 + 600 + 980 + 980);
}

TEST(trims_2d, only_the_top_of_a_tall_sheet) {
    t_solution_fractional_2d l = inner_layout("500", "1192");
    // Top 8 with thickness 3 leaves a strip 5 high; the board grows to 1192+8 = 1200 and the piece
    // moves down by the whole 8.
    l.apply_trims(t_trim_rect_fractional({size("8"), size("0"), size("0"), size("0")}), size("3"));

    EXPECT_EQ(l.board.width.to_double(), 1200);
    EXPECT_EQ(l.num_trim_wastes, 1);
    ASSERT_EQ(l.num_wastes(), 2);
    EXPECT_EQ(corners(l.wastes[0]), "(0, 0)-(500, 5)");
    ASSERT_EQ(l.num_cuts(), 2);
    EXPECT_EQ(corners(l.cuts[0]), "(0, 5)-(500, 5)");
    EXPECT_EQ(l.cuts[0].level, 0);
    EXPECT_EQ(l.cuts[1].level, 1) << "one direction trimmed: one level up";
    EXPECT_EQ(corners(l.pieces[0]), "(0, 8)-(100, 58)");
    EXPECT_EQ(l.cut_length.to_double(), 100 + 500);
}

TEST(trims_2d, sides_cut_first_across_the_longer_direction) {
    // A tall sheet trimmed left and bottom: the bottom runs the whole length first, the left lies
    // between the top and bottom trims on the next level.
    t_solution_fractional_2d l = inner_layout("490", "1180");
    l.apply_trims(t_trim_rect_fractional({size("0"), size("10"), size("20"), size("0")}), size("4"));
    ASSERT_EQ(l.num_wastes(), 3);
    // Bottom 20 with thickness 4 leaves a strip from 1184 to 1200; its cut at 1180 is the same in
    // both lists, as no top trim offsets it.
    EXPECT_EQ(corners(l.wastes[0]), "(0, 1184)-(500, 1200)");
    EXPECT_EQ(corners(l.wastes[1]), "(0, 0)-(6, 1180)");
    EXPECT_EQ(corners(l.cuts[0]), "(0, 1180)-(500, 1180)");
    EXPECT_EQ(corners(l.cuts_relative[0]), "(0, 1180)-(500, 1180)");
    EXPECT_EQ(l.cuts[0].level, 0);
    // The left cut runs from 0 only to 1180, stopping at the bottom trim, which is why 1180 rather
    // than 1200 enters the total.
    EXPECT_EQ(corners(l.cuts[1]), "(6, 0)-(6, 1180)");
    EXPECT_EQ(l.cuts[1].level, 1);
    EXPECT_EQ(l.cuts[2].level, 2);
    EXPECT_EQ(l.cut_length.to_double(), 100 + 500 + 1180);
}

TEST(trims_2d, no_side_trimmed_changes_only_the_board_trim) {
    // 0.000001 is far narrower than the thickness 4: like 0 it yields no strip, no cut and no
    // level change, yet the board still records it as its trim.
    for (const char* trim : {"0", "0.000001"}) {
        SCOPED_TRACE(trim);
        t_solution_fractional_2d l = inner_layout("1000", "600");
        l.apply_trims(t_trim_rect_fractional({size(trim), size(trim), size(trim), size(trim)}), size("4"));
        EXPECT_EQ(l.num_trim_wastes, 0);
        EXPECT_EQ(l.num_wastes(), 1);
        EXPECT_EQ(l.num_cuts(), 1);
        EXPECT_EQ(l.cuts[0].level, 0);
        EXPECT_EQ(l.cut_length.to_double(), 100);
        EXPECT_EQ(l.board.trim.top.to_double(), size(trim).to_double());
    }
}
