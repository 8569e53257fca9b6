// The layout a single-sheet run delivers and the result sheet of a whole-job solution.

#include <algorithm>
#include <cstdlib>

#include "engine_2d/sheet_2d.h"
#include "foundation/numeric.h"

namespace {

template <class T>
void copy_into_room(std::vector<T>& target, const std::vector<T>& source, int32_t count) {
    // count is clipped to the source's size. target never shrinks, so entries past count keep what
    // they held.
    count = std::min(count, static_cast<int32_t>(source.size()));
    if (static_cast<int32_t>(target.size()) < count) target.resize(static_cast<std::size_t>(count));
    std::copy(source.begin(), source.begin() + count, target.begin());
}

template <class T>
void drop(std::vector<T>& v) {
    // Swapping with an empty vector frees the capacity, which clear() alone would keep.
    std::vector<T>().swap(v);
}

// The smaller value is better: -1 when a's is smaller, 1 when larger, 0 when equal.
int smaller_is_better(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// With waste type 1 the sheet that leaves the larger strip unused is better: along the sheet's
// longer side in guillotine and nested runs, along the first cutting direction in n-stage runs.
int compare_used_extent(const t_solution_single_sheet_2d_int& a, const t_solution_single_sheet_2d_int& b,
                        uint8_t guillotine, uint8_t nested, int32_t first_direction) {
    // The shape of a decides for both sheets. Example: on a 3000x1500 sheet a used_length of 2000
    // ranks before 2500. A square sheet compares the smaller used extent of each.
    if (guillotine || nested) {
        if (a.width < a.length) return smaller_is_better(a.used_length, b.used_length);
        if (a.length < a.width) return smaller_is_better(a.used_width, b.used_width);
        return smaller_is_better(std::min(a.used_length, a.used_width),
                                 std::min(b.used_length, b.used_width));
    }
    // n-stage runs: a nonzero first direction compares used length, 0 compares used width.
    if (first_direction != 0) return smaller_is_better(a.used_length, b.used_length);
    return smaller_is_better(a.used_width, b.used_width);
}

// Negative when a ranks before b and positive when after, so the result can drive a sort.
int compare_result_sheets(const t_solution_single_sheet_2d_int& a, const t_solution_single_sheet_2d_int& b,
                          bool by_placed_area, uint8_t guillotine, uint8_t nested, int32_t waste_type,
                          int32_t first_direction) {
    // A sheet without pieces ranks last, and a is put behind even when b is empty too.
    if (a.piece_count == 0) return 1;
    if (b.piece_count == 0) return -1;
    const double fa = by_placed_area ? a.placed_area : a.utilisation;
    const double fb = by_placed_area ? b.placed_area : b.utilisation;
    // The arguments are reversed, so the larger figure (placed area or utilisation) ranks first.
    // Figures within 0.01 tie and go on to the later keys.
    if (int c = compare_eps(fb, fa, 0.01); c != 0) return c;
    if (waste_type == 1) {
        if (int c = compare_used_extent(a, b, guillotine, nested, first_direction); c != 0) return c;
    }
    // Ranking by placed area, sheets of different sizes that tie so far put a behind b in either
    // order.
    if (by_placed_area && (a.length != b.length || a.width != b.width)) return 1;
    // Then the larger free_area_1, then the larger free_area_2 (each within 0.01), then fewer free
    // rectangles.
    if (int c = compare_eps(b.free_area_1, a.free_area_1, 0.01); c != 0) return c;
    if (int c = compare_eps(b.free_area_2, a.free_area_2, 0.01); c != 0) return c;
    return smaller_is_better(a.free_rect_count, b.free_rect_count);
}

}  // namespace

// --- the layout of a single-sheet run ---

void t_augumented_sheet_2d_int::allocate() {
    const std::size_t n = part_count > 0 ? static_cast<std::size_t>(part_count) : 0;
    // The room the single-sheet engines write a layout of n parts into.
    cuts.assign(6 * n + 2, t_cut_2d_int{});
    // Example: 10 parts get room for 62 cuts, 84 free rectangles, 10 pieces and 10 placement
    // entries, each -1 (not placed).
    placement.assign(n, -1);
    free_rects.assign(8 * n + 4, t_waste_2d_int{});
    pieces.assign(n, t_piece_2d_int{});
}

void t_augumented_sheet_2d_int::release() {
    drop(placement);
    clear();
}

void t_augumented_sheet_2d_int::forget_arrays() {
    // Counts and figures are left as they are, so they no longer match the emptied arrays.
    drop(pieces);
    drop(cuts);
    drop(free_rects);
    drop(placement);
}

void t_augumented_sheet_2d_int::reset() {
    const std::size_t n = part_count > 0 ? static_cast<std::size_t>(part_count) : 0;
    // The arrays are kept for reuse. placement only grows, and only its first part_count entries
    // go back to -1; length and width stay.
    if (placement.size() < n) placement.resize(n);
    std::fill(placement.begin(), placement.begin() + static_cast<std::ptrdiff_t>(n), -1);
    placed_area = 0.0;
    free_area_1 = free_area_2 = free_area_3 = 0.0;
    total_free_area = 0.0;
    piece_count = cut_count = free_rect_count = 0;
    used_length = used_width = 0;
}

void t_augumented_sheet_2d_int::assign(const t_augumented_sheet_2d_int& other) {
    if (this == &other) return;
    // Only the used prefix of each array is copied, into room that grows when short. part_count is
    // not copied, so the target keeps its own.
    copy_into_room(cuts, other.cuts, other.cut_count);
    copy_into_room(placement, other.placement, std::max(other.part_count, 0));
    copy_into_room(free_rects, other.free_rects, other.free_rect_count);
    copy_into_room(pieces, other.pieces, other.piece_count);
    placed_area = other.placed_area;
    free_area_1 = other.free_area_1;
    free_area_2 = other.free_area_2;
    free_area_3 = other.free_area_3;
    total_free_area = other.total_free_area;
    piece_count = other.piece_count;
    cut_count = other.cut_count;
    free_rect_count = other.free_rect_count;
    length = other.length;
    width = other.width;
    used_length = other.used_length;
    used_width = other.used_width;
}

// --- a result sheet ---

void t_solution_single_sheet_2d_int::assign(const t_solution_single_sheet_2d_int& other) {
    if (this == &other) return;
    t_basic_sheet_2d_int::assign(other);
    // relative_cuts is replaced by exactly the other's used prefix, unlike the base record's
    // arrays, which keep their room.
    relative_cuts.assign(other.relative_cuts.begin(), other.relative_cuts.begin() + other.relative_cut_count);
    relative_cut_count = other.relative_cut_count;
    used_length = other.used_length;
    used_width = other.used_width;
    placed_area = other.placed_area;
    utilisation = other.utilisation;
    free_area_1 = other.free_area_1;
    free_area_2 = other.free_area_2;
    free_area_3 = other.free_area_3;
    weighted_cut_length = other.weighted_cut_length;
    small_waste_area = other.small_waste_area;
    waste_area = other.waste_area;
    cut_length = other.cut_length;
    stock_index = other.stock_index;
}

void t_solution_single_sheet_2d_int::recompute_figures(int32_t minimal_useful_size) {
    waste_area = 0.0;
    small_waste_area = 0.0;
    // Example with minimal_useful_size 50: a 40x300 rectangle adds 12000 to waste_area and to
    // small_waste_area, since one side is below 50.
    for (int32_t i = 0; i < free_rect_count; ++i) {
        const t_waste_2d_int& r = free_rects[i];
        const double area = r.area();
        waste_area += area;
        if (r.length < minimal_useful_size || r.width < minimal_useful_size) small_waste_area += area;
    }
    cut_length = 0;
    weighted_cut_length = 0.0;
    for (int32_t i = 0; i < cut_count; ++i) {
        const t_cut_2d_int& c = cuts[i];
        // The differences are taken in int64. Example: a cut from (0, 500) to (2000, 500) of
        // thickness 4 adds 2000 to cut_length and 8000 to weighted_cut_length.
        const int64_t run = std::llabs(int64_t{c.x2} - c.x1) + std::llabs(int64_t{c.y2} - c.y1);
        cut_length += run;
        weighted_cut_length += static_cast<double>(run) * c.thickness;
    }
}

void t_solution_single_sheet_2d_int::make_relative_cuts() {
    // With no cuts, relative_cuts keeps its earlier contents.
    if (cut_count == 0) return;
    relative_cuts.assign(cuts.begin(), cuts.begin() + cut_count);
    relative_cut_count = cut_count;
    // Each cut's position along its own axis; it shrinks as the cut is measured from earlier ones.
    std::vector<int64_t> position(static_cast<std::size_t>(cut_count));
    for (int32_t i = 0; i < cut_count; ++i)
        position[i] = cuts[i].is_y_cut() ? cuts[i].y2 : cuts[i].x2;
    // Each later cut m with an even stage difference that lies beyond cut j is rebased on j. Its
    // position and its coordinates along j's axis lose j's values, which earlier cuts may already
    // have rebased.
    for (int32_t j = 0; j < cut_count; ++j) {
        const int32_t level_j = cuts[j].level;
        // Cuts of a deeper or the same stage follow until the enclosing cut ends.
        for (int32_t m = j + 1; m < cut_count && cuts[m].level >= level_j; ++m) {
            // Example: cuts [level-0 y-cut at 1000, level-1 cut, level-0 y-cut at 1600]. For j = 0
            // the level-1 cut differs by an odd step and is skipped, and the last cut becomes 600.
            if ((cuts[m].level - level_j) % 2 != 0 || position[j] >= position[m]) continue;
            position[m] -= position[j];
            const t_cut_2d_int& ref = relative_cuts[j];
            t_cut_2d_int& rel = relative_cuts[m];
            if (cuts[j].is_y_cut()) {
                rel.y1 -= ref.y1;
                rel.y2 -= ref.y2;
            } else {
                rel.x1 -= ref.x1;
                rel.x2 -= ref.x2;
            }
        }
    }
}

int t_solution_single_sheet_2d_int::compare_by_utilisation(const t_solution_single_sheet_2d_int& a,
                                                           const t_solution_single_sheet_2d_int& b,
                                                           uint8_t guillotine, uint8_t nested,
                                                           int32_t waste_type, int32_t first_direction) {
    return compare_result_sheets(a, b, false, guillotine, nested, waste_type, first_direction);
}

int t_solution_single_sheet_2d_int::compare_by_placed_area(const t_solution_single_sheet_2d_int& a,
                                                           const t_solution_single_sheet_2d_int& b,
                                                           uint8_t guillotine, uint8_t nested,
                                                           int32_t waste_type, int32_t first_direction) {
    return compare_result_sheets(a, b, true, guillotine, nested, waste_type, first_direction);
}
