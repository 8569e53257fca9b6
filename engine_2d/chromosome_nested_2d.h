#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine_2d/chromosome_2d.h"

struct t_random_generator;
class t_cut_2d_int_chromosome_guillotine;

// A skyline of one sheet side: segments along the side, each with the occupied depth from that
// side (the x-skyline runs along the length and measures down from the top edge; the y-skyline
// runs along the width and measures in from the left edge). Depths include one kerf past the
// pieces.
struct t_skyline {
    std::vector<t_skyline_segment> segments;
    int32_t count = 0;

    // One segment over the whole side, depth 0, with room for the segments n pieces can make.
    void start(int32_t side, int32_t n);
};

// The placed sizes (along x, along y) that found no position on a pair of skylines since a piece
// was last placed on them. Every test of a position grows stricter with the size, so a size at
// least as large on both axes finds none either, and the search for it can be left out: most parts
// of a large list meet a sheet that is already full.
struct t_position_misses {
    std::vector<std::pair<int32_t, int32_t>> sizes;  // none covers another

    void clear() { sizes.clear(); }
    bool covers(int32_t along_x, int32_t along_y) const;
    void add(int32_t along_x, int32_t along_y);
};

// What a decoding works with besides the chromosome; kept by a search from one decoding to the next.
struct t_nested_scratch {
    t_skyline xs;
    t_skyline ys;
    t_position_misses misses;
};

// The walk from segment m over the segments that a piece of size `need`, with a kerf after it,
// covers along the skyline.
struct t_walk {
    int32_t depth = 0;  // the deepest segment covered
    bool fits = false;  // enough length, or the end of the side reached with the piece's own length
};
t_walk walk_skyline(const t_skyline& s, int32_t m, int32_t need, int32_t k);

// A nested (non-guillotine) layout in the making: pieces are placed one at a time in the gene
// order, each at the free position nearest the top edge and then the left edge that the two
// skylines allow. The decoder works on an L x W rectangle without trims.
class t_cut_2d_int_chromosome_nested : public t_chromosome_2d {
public:
    int32_t x_segments = 0;  // skyline segments after the last decoding
    int32_t y_segments = 0;

    // A position found for a part: its corner and the rotation it lies in.
    struct t_position {
        bool found = false;
        uint8_t rotation = 0;
        int32_t x = 0;
        int32_t y = 0;
    };

    void set_up(int32_t n, int32_t sheet_length, int32_t sheet_width, int32_t capacity, int32_t waste) {
        set_up_genes(n, sheet_length, sheet_width, capacity, waste);
        x_segments = y_segments = 0;
    }
    // Genes plus a pieces array for the piece capacity and free rectangles for 4c + 4.
    void allocate_layout();

    // Genes, figures, counts, sheet, used sizes, segment counts, waste type and capacity; the
    // layout arrays stay.
    void assign(const t_cut_2d_int_chromosome_nested& other);
    void mutate(const t_parts_array_2d_int& parts, double rate, int32_t parent_position,
                t_random_generator& random);

    // Places the parts in gene order into this chromosome's pieces array; k is the kerf.
    void decode(const t_parts_array_2d_int& parts, int32_t k);
    // The same with the caller's skylines, which keep their room from one decoding to the next.
    void decode(const t_parts_array_2d_int& parts, int32_t k, t_nested_scratch& scratch);
    t_position find_position(const t_part_2d_int& part, uint8_t gene, const t_skyline& xs,
                             const t_skyline& ys, int32_t k) const;

    // Waste (L x W less the placed area, within 0.01), then used width, then x-skyline segments:
    // the smaller is better. -1 when a is better.
    static int compare(const t_cut_2d_int_chromosome_nested& a, const t_cut_2d_int_chromosome_nested& b);
    static bool is_better(const t_cut_2d_int_chromosome_nested& a, const t_cut_2d_int_chromosome_nested& b) {
        return compare(a, b) < 0;
    }

    // --- the layout of a chosen chromosome ---

    // The free rectangles around the placed pieces on the working sheet (L x W of `sheet`): the
    // cells of the grid of piece edges (plus a kerf) that no piece covers, merged, with a kerf
    // between touching neighbours; then the free-area figures.
    void build_free_rectangles(const t_stock_2d_int& sheet, int32_t k);
    // The same, built in the caller's spare array, which then takes the old free rectangles' room.
    void build_free_rectangles(const t_stock_2d_int& sheet, int32_t k, std::vector<t_waste_2d_int>& spare);
    // True when some piece, grown by k on every side, holds (x, y) strictly inside.
    bool covers_point(int32_t x, int32_t y, int32_t k) const;

    // The turned pass's best t against the straight best b, each in its own frame; m is the
    // minimal useful size.
    static bool is_better_turned(const t_cut_2d_int_chromosome_nested& t,
                                 const t_cut_2d_int_chromosome_nested& b, int32_t m);
    // The start layout f against the best b.
    static bool is_better_final(const t_cut_2d_int_chromosome_nested& f,
                                const t_cut_2d_int_chromosome_nested& b, int32_t m);

    // The start layout from a guillotine layout g (its pieces in reading order): every piece is
    // pushed up and left as far as the skylines and the pieces after it allow, then the parts g
    // left out are placed as the decoder places them.
    void decode_from_guillotine(const t_cut_2d_int_chromosome_guillotine& g,
                                const t_parts_array_2d_int& parts, int32_t k);
    void decode_from_guillotine(const t_cut_2d_int_chromosome_guillotine& g,
                                const t_parts_array_2d_int& parts, int32_t k, t_nested_scratch& scratch);
    t_position find_compacted_position(const t_cut_2d_int_chromosome_guillotine& g, int32_t j, int32_t limit,
                                       const t_skyline& xs, const t_skyline& ys, int32_t k) const;

    // Into a run's result: placement, pieces, free rectangles and figures; no cuts.
    void copy_layout_to(t_augumented_sheet_2d_int& out) const;

private:
    // No pieces, both skylines flat.
    void start_layout(t_nested_scratch& scratch);
    // Searches a position for the part at list position q from its rotation gene and places it
    // there; the gene takes the rotation used.
    void try_to_place(const t_parts_array_2d_int& parts, int32_t q, t_nested_scratch& scratch, int32_t k);
    void place_piece(const t_part_2d_int& part, uint8_t rotation, int32_t x, int32_t y,
                     t_nested_scratch& scratch, int32_t k);
    void add_piece(const t_piece_2d_int& piece, t_nested_scratch& scratch, int32_t k);
};

// True, with the best replaced, when (x, y) lies nearer the top edge, or as near and nearer the
// left edge.
bool is_better_position(uint8_t rotation, int32_t x, int32_t y, uint8_t& best_rotation, int32_t& best_x,
                        int32_t& best_y);

// Raises a skyline over a placed piece: lo..hi is the piece's extent along the skyline, near..far
// its extent away from it; `side` is the skyline's length and `depth` the sheet's extent across.
void raise_skyline(t_skyline& s, int32_t lo, int32_t hi, int32_t near, int32_t far, int32_t side,
                   int32_t depth, int32_t k);
