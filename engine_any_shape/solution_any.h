#pragma once

#include <cstdint>
#include <vector>

#include "engine_any_shape/piece_any.h"
#include "foundation/geometry.h"
#include "foundation/result_list.h"

// The layout of one sheet: its pieces with their outlines and holes in the sheet's coordinates.
class t_solution_single_sheet_any {
public:
    std::vector<t_piece_with_offset_any> pieces;
    int32_t stock_index = -1;
    double used_area = 0;  // the net area of the pieces
    t_my_box box;          // of the pieces' grown outlines, in the sheets' common frame

    int32_t piece_count() const { return static_cast<int32_t>(pieces.size()); }
    void reset() { *this = t_solution_single_sheet_any(); }
    void clear() { reset(); }
};

// The fitness orders' step: 1 when a beats b by being larger by more than precision, -1 when b
// beats a so, 0 otherwise. Compare (b, a) where smaller is better.
int larger_wins_any(double a, double b, double precision);

// Better layout first: more used area, then the lower top, then the smaller right edge.
// 1 when a is better, -1 when b is, 0 when neither.
int compare_single_sheets_any(const t_solution_single_sheet_any& a, const t_solution_single_sheet_any& b,
                              double precision);

// The result sheets of a solution, owned by the list.
using t_result_sheets_any = t_result_list<t_solution_single_sheet_any>;

// A complete solution of the any-shape search: where each part went and the layouts of the sheets
// filled, in the order they were filled.
class t_solution_global_any {
public:
    int32_t placed_pieces = 0;
    // Per part index: the position in the sheet order of the sheet that holds the part; sheet_count
    // when the part is not placed.
    std::vector<int32_t> sheet_of_part;
    // Per sheet index: the number of the result sheet made from it; sheet_count when unused.
    std::vector<int32_t> result_sheet_of_sheet;
    int32_t sheet_count = 0;
    int32_t part_count = 0;
    double used_area = 0;   // of every result sheet
    double sheet_area = 0;  // outline areas of the sheets the search filled (copies not counted)
    t_result_sheets_any result_sheets;

    t_solution_global_any() = default;
    t_solution_global_any(int32_t sheets, int32_t parts) : sheet_count(sheets), part_count(parts) {}
    t_solution_global_any(const t_solution_global_any& other) { assign(other); }
    t_solution_global_any& operator=(const t_solution_global_any& other) {
        assign(other);
        return *this;
    }

    int32_t result_sheet_count() const { return result_sheets.count; }
    bool part_placed(int32_t p) const { return sheet_of_part[p] != sheet_count; }
    // Before each pass: no result sheet, nothing placed, both arrays sized to the counts.
    void reset();
    // Frees the result sheets and the arrays; the counts stay.
    void clear();
    // A deep copy; copying onto itself does nothing.
    void assign(const t_solution_global_any& other);
    // Whether this solution is better than other: it places something where other places nothing;
    // then more used area, then less sheet area, and at the same number of result sheets the first
    // better layout in filling order.
    bool better_than(const t_solution_global_any& other, double precision) const;
};
