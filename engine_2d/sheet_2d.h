#pragma once

#include <cstdint>
#include <vector>

#include "engine_2d/records_2d.h"

// The layout of one sheet in its three forms: the plain layout (also the base of the
// single-sheet chromosomes), the layout a single-sheet run delivers, and the result sheet the
// driver keeps.
//
// Each array is a vector whose size is the room the owner gave it; the count beside it says how
// many records are in use. Writers fill records [0, count) within the room their owner allocated;
// every operation here works on the counted records only.

class t_basic_sheet_2d_int {
public:
    int32_t length = 0;      // L
    int32_t width = 0;       // W
    int32_t part_count = 0;  // part records the layout refers to (a chromosome's gene count)
    std::vector<t_piece_2d_int> pieces;
    int32_t piece_count = 0;
    std::vector<t_cut_2d_int> cuts;
    int32_t cut_count = 0;
    std::vector<t_waste_2d_int> free_rects;
    int32_t free_rect_count = 0;

    t_basic_sheet_2d_int() = default;
    // Copies go through assign, which copies exactly the counted records.
    t_basic_sheet_2d_int(const t_basic_sheet_2d_int&) = delete;
    t_basic_sheet_2d_int& operator=(const t_basic_sheet_2d_int&) = delete;
    t_basic_sheet_2d_int(t_basic_sheet_2d_int&&) = default;
    t_basic_sheet_2d_int& operator=(t_basic_sheet_2d_int&&) = default;

    // Deep copy: each array becomes exactly the other's counted records; counts, part count, L, W.
    void assign(const t_basic_sheet_2d_int& other);
    // Frees the three arrays; counts and part count 0; L and W stay.
    void clear();
    // Exchanges the three arrays with the caller's (counts untouched): a decoder's scratch arrays
    // change owner without a copy.
    void swap_layout(std::vector<t_piece_2d_int>& other_pieces, std::vector<t_cut_2d_int>& other_cuts,
                     std::vector<t_waste_2d_int>& other_free_rects);

    // Removes every free rectangle shorter or narrower than 1, keeping the order of the rest.
    void compact_free_rectangles();
    // Room for count + a free rectangles, the counted ones kept at the front; the count stays.
    void reserve_free_rectangles(int32_t a);
    // Moves the counted free rectangles to positions a.. and puts a new records in front.
    void insert_free_rectangles_front(int32_t a);
    // Puts the stock sheet's trims in front of the free rectangles as trim strips.
    void add_trim_rectangles(const t_stock_2d_int& stock);

    // Mirrors the layout across x = a/2 (y = a/2). The kerf of each mirrored x-cut (y-cut) stays
    // on the same side of the material, so the cut moves back by its thickness.
    void mirror_x(int32_t a);
    void mirror_y(int32_t a);
    // Moves everything by a along x (y) when a > 0.
    void shift_x(int32_t a);
    void shift_y(int32_t a);

    // Removes the cuts that lie within another cut on the same line; of identical cuts the first
    // stays.
    void remove_redundant_cuts();
    // Rebuilds the cut list in the order the cuts are made, starting from the rectangle given.
    // False, with the order unchanged, when the cuts do not form a complete guillotine tree of it.
    bool order_cuts(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Sorts the cuts by compare_cuts_2d_int with the program's own quick sort.
    void sort_cuts();
    // Replaces the cuts of a nested layout by the outline cuts of its pieces, thickness k; with
    // skip_border no cut lies on the sheet's edge.
    void add_outline_cuts(int32_t k, uint8_t skip_border);

    // False when piece `index`, put with its corner at (x, y), comes closer than c on both axes
    // to a piece after it in the list.
    bool is_clear_of_later_pieces(int32_t index, int32_t x, int32_t y, int32_t c) const;
};

// Level ascending; two x-cuts by y1 then x1; two y-cuts by x1 then y1; any other pair is equal.
int compare_cuts_2d_int(const t_cut_2d_int& a, const t_cut_2d_int& b);

// Reading order of pieces: side by side by x, one above the other by y; -1 for an unrelated pair.
int compare_pieces_2d_int(const t_piece_2d_int& a, const t_piece_2d_int& b);

// The layout a single-sheet run delivers.
class t_augumented_sheet_2d_int : public t_basic_sheet_2d_int {
public:
    int32_t used_length = 0;
    int32_t used_width = 0;
    double placed_area = 0.0;
    double free_area_1 = 0.0;  // the three largest free-rectangle areas, largest first
    double free_area_2 = 0.0;
    double free_area_3 = 0.0;
    double total_free_area = 0.0;
    // Per part record: -1 not placed, otherwise the layout copy that holds it.
    std::vector<int32_t> placement;

    // Room for the part count n: pieces n, cuts 6n + 2, free rectangles 8n + 4, placement n.
    void allocate();
    void release();
    // The arrays went to another owner: drop them without touching the counts.
    void forget_arrays();
    // Placement -1 for every part, figures, counts and used sizes 0.
    void reset();
    // Copies the other's records into this layout's arrays (grown when short), the figures, counts,
    // L, W and used sizes; the part count stays.
    void assign(const t_augumented_sheet_2d_int& other);
};

// One sheet of a 2D result.
class t_solution_single_sheet_2d_int : public t_basic_sheet_2d_int {
public:
    int32_t used_length = 0;
    int32_t used_width = 0;
    double placed_area = 0.0;
    double utilisation = 0.0;  // placed area x 100 / (L x W)
    double free_area_1 = 0.0;
    double free_area_2 = 0.0;
    double free_area_3 = 0.0;
    double weighted_cut_length = 0.0;  // sum of cut lengths times their thickness
    double small_waste_area = 0.0;     // free rectangles below the minimal useful size
    double waste_area = 0.0;
    // Sum of the cut lengths; 64 bits, since hundreds of cuts across a large sheet exceed 32.
    int64_t cut_length = 0;
    int32_t stock_index = -1;
    // The cuts measured from their reference cut (n-stage layouts).
    std::vector<t_cut_2d_int> relative_cuts;
    int32_t relative_cut_count = 0;

    void assign(const t_solution_single_sheet_2d_int& other);

    // Recomputes waste area, small-waste area (rectangles shorter or narrower than
    // minimal_useful_size), cut length and weighted cut length from the records.
    void recompute_figures(int32_t minimal_useful_size);

    // Fills the relative cuts: each cut measured from the earlier cuts of the same direction
    // within its enclosing cut.
    void make_relative_cuts();

    // The driver's two orders on result sheets: -1 when a is better, 1 when b is better or a has
    // no piece, 0 when equal. guillotine and nested are the run-mode bytes (neither: n-stages).
    static int compare_by_utilisation(const t_solution_single_sheet_2d_int& a,
                                      const t_solution_single_sheet_2d_int& b, uint8_t guillotine,
                                      uint8_t nested, int32_t waste_type, int32_t first_direction);
    static int compare_by_placed_area(const t_solution_single_sheet_2d_int& a,
                                      const t_solution_single_sheet_2d_int& b, uint8_t guillotine,
                                      uint8_t nested, int32_t waste_type, int32_t first_direction);
};
