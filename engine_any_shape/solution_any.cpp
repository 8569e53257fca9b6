/*
 * Ranks and copies any-shape solutions. The tolerance step larger_wins_any underlies both the
 * per-sheet order and better_than, which decides whether a pass replaces the best solution. reset
 * prepares a solution for a pass, using sheet_count as the unplaced and unused marker in both
 * arrays. assign makes the deep copy that the best solution is kept by.
 */
#include "engine_any_shape/solution_any.h"

#include <algorithm>

#include "foundation/numeric.h"

int larger_wins_any(double a, double b, double precision) {
    // With precision 0.5, 10 against 9.6 gives 0, and 10 against 9.4 gives 1.
    if (a > b + precision) return 1;
    if (a < b - precision) return -1;
    return 0;
}

int compare_single_sheets_any(const t_solution_single_sheet_any& a, const t_solution_single_sheet_any& b,
                              double precision) {
    if (const int c = larger_wins_any(a.used_area, b.used_area, precision)) return c;
    // The arguments are swapped so that the lower top and, below, the smaller right edge win.
    if (const int c = larger_wins_any(b.box.max.y, a.box.max.y, precision)) return c;
    return larger_wins_any(b.box.max.x, a.box.max.x, precision);
}

void t_solution_global_any::reset() {
    result_sheets.clear();
    // sheet_count marks unplaced parts and unused sheets. A negative count gives an empty array.
    sheet_of_part.assign(static_cast<std::size_t>(std::max(part_count, 0)), sheet_count);
    result_sheet_of_sheet.assign(static_cast<std::size_t>(std::max(sheet_count, 0)), sheet_count);
    used_area = 0;
    sheet_area = 0;
    placed_pieces = 0;
}

void t_solution_global_any::clear() {
    result_sheets.clear();
    sheet_of_part.clear();
    result_sheet_of_sheet.clear();
    used_area = 0;
    sheet_area = 0;
    placed_pieces = 0;
}

void t_solution_global_any::assign(const t_solution_global_any& other) {
    // Without this check, the clear below would free the list that is being copied.
    if (this == &other) return;
    result_sheets.clear();
    placed_pieces = other.placed_pieces;
    sheet_of_part = other.sheet_of_part;
    result_sheet_of_sheet = other.result_sheet_of_sheet;
    sheet_count = other.sheet_count;
    part_count = other.part_count;
    used_area = other.used_area;
    sheet_area = other.sheet_area;
    for (t_node_single_link* n = other.result_sheets.head; n != nullptr; n = n->next)
        result_sheets.add_item(new t_solution_single_sheet_any(*t_result_sheets_any::item_of(n)));
}

bool t_solution_global_any::better_than(const t_solution_global_any& other, double precision) const {
    // A solution that places nothing never beats one that does, and two empty solutions tie, so
    // the result is false.
    if (other.placed_pieces == 0) return placed_pieces > 0;
    if (placed_pieces == 0) return false;
    if (const int c = larger_wins_any(used_area, other.used_area, precision)) return c > 0;
    if (const int c = larger_wins_any(other.sheet_area, sheet_area, precision)) return c > 0;
    // After equal areas, a different number of result sheets counts as not better.
    if (result_sheet_count() != other.result_sheet_count()) return false;
    const t_node_single_link* a = result_sheets.head;
    const t_node_single_link* b = other.result_sheets.head;
    for (; a != nullptr && b != nullptr; a = a->next, b = b->next) {
        const int c =
            compare_single_sheets_any(*static_cast<const t_solution_single_sheet_any*>(a->data),
                                      *static_cast<const t_solution_single_sheet_any*>(b->data), precision);
        if (c != 0) return c > 0;
    }
    return false;
}
