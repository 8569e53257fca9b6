/*
 * Keeps a layout that spans several sheets: a linked list of per-sheet solutions, two index arrays
 * whose entries read -1 until set, and totals summed over the sheets. Callers add sheets, then
 * call compute_totals before the totals are read or is_better compares two solutions. reset
 * refills the index arrays at their stored lengths, while clear frees them and sets those lengths
 * to 0. assign gives each copied sheet a new object, so the two solutions do not share sheets.
 */
#include "engine_2d/solution_global_2d.h"

#include <algorithm>

#include "engine_2d/sheet_2d.h"

namespace {

// Used for areas only: two areas closer than 1e-6 count as equal.
constexpr double eps = 1e-6;

// -1 when a is above b by more than eps, 1 when below, 0 otherwise: "larger is better".
int larger_is_better(double a, double b) {
    if (a > b + eps) return -1;
    if (a < b - eps) return 1;
    return 0;
}

// Integer version with no tolerance, for used lengths and widths: (3, 5) gives -1, so the smaller
// value ranks first.
int smaller_is_better(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// For a length of 0 or less the array keeps its size, but every entry is still set to -1.
void size_index_array(std::vector<int32_t>& array, int32_t length) {
    if (length > 0) array.resize(static_cast<std::size_t>(length));
    std::fill(array.begin(), array.end(), -1);
}

}  // namespace

t_solution_global_2d_int::~t_solution_global_2d_int() {
    clear();
}

// Zeroes only the figures compute_totals adds up again from the sheets.
void t_solution_global_2d_int::zero_sums() {
    total_waste_rects = 0;
    total_pieces = 0;
    total_cuts = 0;
    total_placed_area = 0.0;
    utilisation = 0.0;
    total_sheet_area = 0.0;
    total_waste_area = 0.0;
    total_waste_rect_area = 0.0;
}

void t_solution_global_2d_int::zero_totals() {
    zero_sums();
    largest_free_area = 0.0;
    last_used_length = 0;
    last_used_width = 0;
    last_length = 0;
    last_width = 0;
}

void t_solution_global_2d_int::clear() {
    sheets.clear();
    // Swapping with an empty vector frees the storage. With the lengths at 0, a later reset leaves
    // both arrays empty until the lengths are set again.
    std::vector<int32_t>().swap(part_placement);
    std::vector<int32_t>().swap(stock_use);
    stock_use_length = 0;
    part_placement_length = 0;
    zero_totals();
}

void t_solution_global_2d_int::reset() {
    sheets.clear();
    size_index_array(stock_use, stock_use_length);
    size_index_array(part_placement, part_placement_length);
    zero_totals();
}

void t_solution_global_2d_int::assign(const t_solution_global_2d_int& other) {
    // Needed because clear would otherwise empty the source before it is copied.
    if (this == &other) return;
    clear();
    for (t_node_single_link* n = other.sheets.head; n; n = n->next) {
        auto* copy = new t_solution_single_sheet_2d_int;
        copy->assign(*static_cast<const t_solution_single_sheet_2d_int*>(n->data));
        add_sheet(copy);
    }
    total_waste_rect_area = other.total_waste_rect_area;
    largest_free_area = other.largest_free_area;
    total_waste_rects = other.total_waste_rects;
    total_pieces = other.total_pieces;
    total_cuts = other.total_cuts;
    stock_use_length = other.stock_use_length;
    part_placement_length = other.part_placement_length;
    total_placed_area = other.total_placed_area;
    utilisation = other.utilisation;
    total_sheet_area = other.total_sheet_area;
    total_waste_area = other.total_waste_area;
    last_used_length = other.last_used_length;
    last_used_width = other.last_used_width;
    last_length = other.last_length;
    last_width = other.last_width;
    // New arrays of the other's lengths; entries the other never allocated read as -1.
    auto copy_index = [](std::vector<int32_t>& target, const std::vector<int32_t>& source, int32_t length) {
        if (length <= 0) return;
        target.assign(static_cast<std::size_t>(length), -1);
        std::copy_n(source.begin(), std::min<std::size_t>(source.size(), target.size()), target.begin());
    };
    copy_index(stock_use, other.stock_use, other.stock_use_length);
    copy_index(part_placement, other.part_placement, other.part_placement_length);
}

t_solution_single_sheet_2d_int* t_solution_global_2d_int::sheet(int32_t index) const {
    return sheets.item_at(index);
}

void t_solution_global_2d_int::add_sheet(t_solution_single_sheet_2d_int* sheet) {
    sheets.add_item(sheet);
}

void t_solution_global_2d_int::keep_first_sheets(int32_t count) {
    // previous is the node that stays last. With five sheets and count 2, deletion starts at the
    // third node and leaves two sheets.
    t_node_single_link* previous = sheets.node_at(count - 1);
    t_node_single_link* node = count <= 0 ? sheets.head : (previous ? previous->next : nullptr);
    while (node)
        node = sheets.delete_node(node, previous);
}

void t_solution_global_2d_int::compute_totals(int32_t minimal_useful_size) {
    // The largest free area and the last-sheet figures are not zeroed: the first only grows, the
    // others keep their values when there is no sheet.
    zero_sums();
    // largest_free_area is read before recompute_figures runs, but total_waste_rect_area adds
    // waste_area after it. total_waste_area therefore sums the waste figures as they were before
    // recomputing.
    for (t_node_single_link* n = sheets.head; n; n = n->next) {
        auto* s = static_cast<t_solution_single_sheet_2d_int*>(n->data);
        total_waste_rects += s->free_rect_count;
        total_pieces += s->piece_count;
        total_cuts += s->cut_count;
        total_placed_area += s->placed_area;
        total_waste_area += s->waste_area;
        total_sheet_area += static_cast<double>(s->length) * s->width;
        if (s->free_area_1 > largest_free_area) largest_free_area = s->free_area_1;
        s->recompute_figures(minimal_useful_size);
        total_waste_rect_area += s->waste_area;
    }
    // Gives a percentage: a placed area of 6 on a sheet area of 8 gives 75. With no sheet area it
    // stays 0.
    if (total_sheet_area > 0.0) utilisation = total_placed_area / total_sheet_area * 100.0;
    if (const auto* last = static_cast<const t_solution_single_sheet_2d_int*>(sheets.last())) {
        last_used_length = last->used_length;
        last_used_width = last->used_width;
        last_length = last->length;
        last_width = last->width;
    }
}

// Compares in this order: a with no pieces never wins; then more placed area, less waste area and
// less sheet area. For waste type 1 the used extent of the last sheet decides next, then the
// larger free area, then fewer free rectangles.
bool t_solution_global_2d_int::is_better(const t_solution_global_2d_int& a, const t_solution_global_2d_int& b,
                                         uint8_t guillotine, uint8_t nested, int32_t waste_type,
                                         int32_t first_direction) {
    if (a.total_pieces == 0) return false;
    if (int c = larger_is_better(a.total_placed_area, b.total_placed_area); c != 0) return c < 0;
    // The arguments are swapped so that the smaller waste ranks first.
    if (int c = larger_is_better(b.total_waste_area, a.total_waste_area); c != 0) return c < 0;
    if (int c = larger_is_better(b.total_sheet_area, a.total_sheet_area); c != 0) return c < 0;
    if (waste_type == 1) {
        int c = 0;
        if (guillotine || nested) {
            // The longer side of a's last sheet picks the extent compared: a 2000 by 1000 sheet
            // compares used lengths.
            if (a.last_length > a.last_width) {
                c = smaller_is_better(a.last_used_length, b.last_used_length);
            } else if (a.last_width > a.last_length) {
                c = smaller_is_better(a.last_used_width, b.last_used_width);
            } else {
                // A square last sheet settles it here, ties included.
                return std::min(a.last_used_length, a.last_used_width) <
                       std::min(b.last_used_length, b.last_used_width);
            }
        } else if (first_direction != 0) {
            // For other engines, first_direction alone picks the extent compared.
            c = smaller_is_better(a.last_used_length, b.last_used_length);
        } else {
            c = smaller_is_better(a.last_used_width, b.last_used_width);
        }
        if (c != 0) return c < 0;
    }
    if (int c = larger_is_better(a.largest_free_area, b.largest_free_area); c != 0) return c < 0;
    // Equal in every key gives false, so a never beats an equal b.
    return a.total_waste_rects < b.total_waste_rects;
}
