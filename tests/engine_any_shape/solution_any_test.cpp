/*
 * Tests how global any-shape solutions rank against each other and how their records copy and
 * reset. The helper `layout` builds one result sheet from a used area, a piece count and a box
 * from the origin to (right, top). The helper `solution` collects such sheets into a solution
 * whose totals are set by hand. The first test runs a table of pairs through `better_than` with a
 * fixed tolerance. The second checks deep copies, self-assignment and what `reset` leaves behind.
 */
#include "engine_any_shape/solution_any.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double eps = 1e-6;

// A layout of used area `used` whose pieces reach up to top and right.
t_solution_single_sheet_any* layout(double used, double top = 10, double right = 10, int32_t pieces = 1) {
    auto* s = new t_solution_single_sheet_any;
    s->used_area = used;
    s->pieces.resize(static_cast<std::size_t>(pieces));
    // The box runs from the origin to (right, top); the pairwise cases differ only in these two
    // corners.
    s->box.include_rect(0, 0, right, top);
    return s;
}

// The solution is built with 5 and 5 and reset first; after that reset every entry of
// sheet_of_part and result_sheet_of_sheet is 5.
t_solution_global_any solution(double used, double sheet_area,
                               std::initializer_list<t_solution_single_sheet_any*> sheets) {
    t_solution_global_any s(5, 5);
    s.reset();
    for (t_solution_single_sheet_any* sheet : sheets) {
        s.result_sheets.add_item(sheet);
        // placed_pieces is the sum of the sheets' piece counts, so it agrees with the layouts.
        s.placed_pieces += sheet->piece_count();
    }
    // The totals are written directly, not summed from the layouts, so a case can set used and
    // sheet area apart from its sheets.
    s.used_area = used;
    s.sheet_area = sheet_area;
    return s;
}

// In the first pairwise case the first layouts differ in top, 5 against 6, and the lower one wins.
// In the second the first layouts share top 6, and the one that reaches right 10 loses to the one
// that reaches 9.
TEST(solution_order, used_area_first_then_sheet_area_then_layouts) {
    const struct {
        t_solution_global_any a, b;
        bool a_better;
    } cases[] = {
        // More used area wins, even on more sheet area.
        {solution(50, 300, {layout(50)}), solution(40, 100, {layout(40)}), true},
        {solution(40, 100, {layout(40)}), solution(50, 300, {layout(50)}), false},
        // Same used area: less sheet area.
        {solution(50, 100, {layout(50)}), solution(50, 200, {layout(50)}), true},
        // Same areas, other number of result sheets: neither replaces the other.
        {solution(50, 100, {layout(25), layout(25)}), solution(50, 100, {layout(50)}), false},
        {solution(50, 100, {layout(50)}), solution(50, 100, {layout(25), layout(25)}), false},
        // Pairwise: the first layout that differs decides.
        {solution(50, 100, {layout(25, 5), layout(25, 9)}), solution(50, 100, {layout(25, 6), layout(25, 1)}),
         true},
        {solution(50, 100, {layout(25, 6), layout(25)}), solution(50, 100, {layout(25, 6, 9), layout(25)}),
         false},
        {solution(50, 100, {layout(25), layout(25)}), solution(50, 100, {layout(25), layout(25)}), false},
        // Anything placed beats nothing placed.
        {solution(1, 900, {layout(1)}), solution(0, 0, {}), true},
        {solution(0, 0, {}), solution(0, 0, {}), false},
        {solution(0, 0, {}), solution(1, 900, {layout(1)}), false},
    };
    int i = 0;
    for (const auto& c : cases) {
        // The case index goes into the failure message to show which row failed.
        EXPECT_EQ(c.a.better_than(c.b, eps), c.a_better) << i;
        ++i;
    }
}

TEST(solution_records, reset_marks_everything_unplaced_and_copies_are_deep) {
    // Two sheets with 2 and 3 pieces, so placed_pieces is 5.
    t_solution_global_any s = solution(50, 100, {layout(20, 4, 4, 2), layout(30, 5, 5, 3)});
    // Any entry other than 5 counts as placed here.
    s.sheet_of_part[2] = 1;
    EXPECT_TRUE(s.part_placed(2));
    t_solution_global_any copy = s;
    EXPECT_EQ(copy.result_sheet_count(), 2);
    // Different pointers show that the copy owns new sheet objects rather than sharing the
    // original's.
    EXPECT_NE(copy.result_sheets.item_at(0), s.result_sheets.item_at(0));
    EXPECT_EQ(copy.result_sheets.item_at(1)->piece_count(), 3);
    EXPECT_EQ(copy.sheet_of_part, s.sheet_of_part);
    // Assigning a solution to itself must keep its sheets, not drop them.
    copy.assign(copy);
    EXPECT_EQ(copy.result_sheet_count(), 2);

    s.reset();
    EXPECT_EQ(s.result_sheet_count(), 0);
    EXPECT_EQ(s.placed_pieces, 0);
    EXPECT_EQ(s.used_area, 0);
    EXPECT_EQ(s.sheet_of_part, std::vector<int32_t>(5, 5));
    EXPECT_EQ(s.result_sheet_of_sheet, std::vector<int32_t>(5, 5));
    EXPECT_EQ(copy.result_sheet_count(), 2);  // the copy kept its own sheets
    // An index past the last sheet reads as nullptr.
    EXPECT_EQ(copy.result_sheets.item_at(2), nullptr);
}

}  // namespace
