#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/records_2d.h"
#include "engine_2d/sheet_2d.h"
#include "foundation/random_generator.h"

// What the chromosomes of the three single-sheet searches have in common: a part order with one
// rotation gene per part, the placed marks of the last decoding and the figures the searches
// compare. The layout arrays of the base (pieces, cuts, free rectangles) are held only by a
// search's best chromosome; population chromosomes decode into the search's scratch arrays.

// The placed size of a part under a rotation gene: (along x, along y).
inline int32_t placed_length(const t_part_2d_int& p, uint8_t rotation) {
    return rotation == 0 ? p.length : p.width;
}
inline int32_t placed_width(const t_part_2d_int& p, uint8_t rotation) {
    return rotation == 0 ? p.width : p.length;
}

class t_chromosome_2d : public t_basic_sheet_2d_int {
public:
    int32_t waste_type = 0;
    int32_t piece_capacity = 0;
    std::vector<int32_t> order;     // list positions in the order the decoder takes them
    std::vector<uint8_t> rotation;  // per list position: 0 as recorded, 1 turned
    std::vector<uint8_t> placed;    // per list position: 0 placed by the last decoding, else 255
    double placed_area = 0.0;
    double total_free_area = 0.0;
    double free_area_1 = 0.0;  // the three largest free-rectangle areas, largest first
    double free_area_2 = 0.0;
    double free_area_3 = 0.0;
    int32_t used_length = 0;
    int32_t used_width = 0;

    // Gene arrays for n parts on an L x W sheet; every part not placed, figures and counts 0.
    void set_up_genes(int32_t n, int32_t sheet_length, int32_t sheet_width, int32_t capacity, int32_t waste);
    // Drops the gene and layout arrays.
    void release();

    // Total free area and the three largest free areas over every counted free rectangle,
    // rectangles of zero or negative size included.
    void free_area_statistics();

protected:
    // The mutation: (n x rate) truncated, plus 1, steps. Each step exchanges two order positions
    // (when swap_order; both drawn, they may coincide), then draws a part and turns it when it may
    // turn, then makes the chromosome's own further draws.
    template <class MayRotate, class Extra>
    void mutation_steps(const t_parts_array_2d_int& parts, double rate, bool swap_order, MayRotate may_rotate,
                        t_random_generator& random, Extra extra) {
        const int32_t n = part_count;
        if (n <= 0) return;
        const uint32_t range = static_cast<uint32_t>(n);
        const int32_t steps = static_cast<int32_t>(n * rate) + 1;
        for (int32_t s = 0; s < steps; ++s) {
            if (swap_order) {
                const uint32_t p1 = random.next_in_range(0, range);
                const uint32_t p2 = random.next_in_range(0, range);
                std::swap(order[p1], order[p2]);
            }
            const uint32_t q = random.next_in_range(0, range);
            if (may_rotate(parts[static_cast<int32_t>(q)]))
                rotation[q] = static_cast<uint8_t>(1 - rotation[q]);
            extra(range);
        }
    }

    // Placed area, then total free area: the larger is better (within 1e-6); -1 when a is better.
    static int compare_placed_then_free(const t_chromosome_2d& a, const t_chromosome_2d& b);
    // Free areas 1, 2 and 3 (the larger is better, within eps), then the fewer free rectangles.
    static int compare_largest_free_areas(const t_chromosome_2d& a, const t_chromosome_2d& b, double eps);

    // The genes and figures shared by every chromosome (not the layout arrays).
    void assign_common(const t_chromosome_2d& other);
    // Into a run's result: placement from the placed marks, pieces, free rectangles (and cuts when
    // with_cuts, else none), the figures, counts, L, W and used sizes.
    void copy_common_layout_to(t_augumented_sheet_2d_int& out, bool with_cuts) const;
};

// The chromosome of the two block-placing searches (guillotine and n-stage): blocks of equal parts
// that follow each other in the order are placed together, so each position knows how many equal
// parts follow it.
class t_block_chromosome_2d : public t_chromosome_2d {
public:
    // Per position: equal placed sizes from here on (>= 1), and turnable parts of one size from here
    // on. compute_runs gives them all; a decoding works them out at the positions it searches.
    std::vector<int32_t> same_size_run;
    std::vector<int32_t> turnable_run;
    uint8_t try_both_orientations = 0;   // 1: the turned block is tried even when the straight fits

    // The block for the gene at a position: the chosen free rectangle (-1 none), columns along x,
    // rows along y, whether the block lies turned, the split direction the chooser gave, and the
    // area and score of the choice.
    struct t_block_choice {
        int32_t rectangle = -1;
        int32_t columns = 0;
        int32_t rows = 0;
        uint8_t turned = 0;
        uint8_t direction = 0;
        double rectangle_area = 0.0;
        double score = 0.0;
    };

    void set_up_block_genes(int32_t n, int32_t sheet_length, int32_t sheet_width, int32_t capacity,
                            int32_t waste);
    void release();
    void compute_runs(const t_parts_array_2d_int& parts, bool (*may_rotate)(const t_part_2d_int&));
    // The twin of a first parent shares its order, rotations and runs, and tries both orientations.
    void share_genes_with(t_block_chromosome_2d& twin) const;

protected:
    void assign_block(const t_block_chromosome_2d& other);
    // A block's pieces (a along x, b along y) and the block's own size.
    struct t_block_size {
        int32_t a = 0;
        int32_t b = 0;
        int32_t length = 0;
        int32_t width = 0;
    };

    // The decoding loop of the block engines. From an empty layout (the whole sheet the one free
    // rectangle) the gene positions are taken in order; find(i, part) gives the block for position
    // i, and a block found turns the rotation genes of its parts when it lies turned, adds its area
    // and is laid out by lay(i, choice, size); the next position follows the block. usable(r) says
    // whether the engine lays blocks into free rectangle r at all; may_rotate is its part test.
    //
    // Most parts of a large list meet a sheet that is already full, so the loop first compares a
    // part with the largest usable free rectangles and leaves out the search where it cannot fit
    // either way, and ends when not even the smallest part could. The runs of equal parts are
    // worked out only at the positions searched.
    template <class Usable, class Find, class Lay>
    void decode_blocks(const t_parts_array_2d_int& parts, int32_t k, bool (*may_rotate)(const t_part_2d_int&),
                       Usable usable, Find find, Lay lay) {
        start_decoding();
        const t_room smallest = smallest_part(parts);
        t_room room = free_room(usable);
        t_known_runs known;
        int32_t i = 0;
        while (i < part_count) {
            if (smallest.shorter_side > room.shorter_side || smallest.longer_side > room.longer_side) break;
            const int32_t g = order[i];
            const t_part_2d_int& p = parts[g];
            if (!room.may_hold(placed_length(p, rotation[g]), placed_width(p, rotation[g]))) {
                ++i;
                continue;
            }
            work_out_runs(parts, i, may_rotate, known);
            const t_block_choice choice = find(i, p);
            if (choice.rectangle < 0) {
                ++i;
                continue;
            }
            const int32_t pieces_in_block = choice.columns * choice.rows;
            if (choice.turned == 1)
                for (int32_t j = i; j < i + pieces_in_block; ++j)
                    rotation[order[j]] ^= 1;
            t_block_size size;
            size.a = placed_length(p, rotation[g]);
            size.b = placed_width(p, rotation[g]);
            size.length = choice.columns * size.a + (choice.columns - 1) * k;
            size.width = choice.rows * size.b + (choice.rows - 1) * k;
            placed_area += static_cast<double>(pieces_in_block) * rect_area(size.a, size.b);
            lay(i, choice, size);
            room = free_room(usable);
            i += pieces_in_block;
        }
        free_area_statistics();
    }
    // The largest sizes among the usable free rectangles: what a piece needs to fit one of them,
    // lying either way. Of the part list: its smallest shorter and longer sides.
    struct t_room {
        int32_t length = INT32_MIN;
        int32_t width = INT32_MIN;
        int32_t shorter_side = INT32_MIN;
        int32_t longer_side = INT32_MIN;

        bool may_hold(int32_t a, int32_t b) const {
            if (std::min(a, b) > shorter_side || std::max(a, b) > longer_side) return false;
            return (a <= length && b <= width) || (b <= length && a <= width);
        }
    };
    template <class Usable>
    t_room free_room(Usable usable) const {
        t_room room;
        for (int32_t ri = 0; ri < free_rect_count; ++ri) {
            const t_waste_2d_int& r = free_rects[ri];
            if (!usable(r)) continue;
            room.length = std::max(room.length, r.length);
            room.width = std::max(room.width, r.width);
            room.shorter_side = std::max(room.shorter_side, std::min(r.length, r.width));
            room.longer_side = std::max(room.longer_side, std::max(r.length, r.width));
        }
        return room;
    }
    static t_room smallest_part(const t_parts_array_2d_int& parts);
    // The positions below which the runs of a decoding are known.
    struct t_known_runs {
        int32_t same_size = 0;
        int32_t turnable = 0;
    };
    // Makes both runs at position i known: each is worked out over the whole stretch it belongs to.
    // A run depends only on the positions from its own on, and a decoding turns the genes only of
    // positions it has left behind, so the runs are those compute_runs gives before the decoding.
    void work_out_runs(const t_parts_array_2d_int& parts, int32_t i, bool (*may_rotate)(const t_part_2d_int&),
                       t_known_runs& known);
    // An empty layout: the whole sheet as the one free rectangle, nothing placed.
    void start_decoding();
    // The piece of the part at a list position, a x b with its corner at (x, y); the part is placed.
    void place_block_piece(const t_parts_array_2d_int& parts, int32_t part_position, int32_t x, int32_t y,
                           int32_t a, int32_t b);

    // Offers the blocks of `most` pieces and fewer to `offer`(columns, rows), the divisor pairs of
    // each count with the column count ascending, down to the size of the block already chosen
    // (a later rectangle is tried only for blocks at least that large); ends after the first count
    // for which `found` became true.
    template <class Offer>
    static void offer_block_counts(const t_factorization_array& divisors, int64_t most,
                                   const t_block_choice& choice, const bool& found, Offer offer) {
        for (int64_t count = most; count >= 1 && int64_t{choice.columns} * choice.rows <= count; --count) {
            const t_factorizare* pairs = divisors.get(static_cast<int32_t>(count));
            if (pairs == nullptr) break;
            for (const t_divisor_pair& pair : pairs->pairs)
                offer(pair.first, pair.second);
            if (found) break;
        }
    }
};

// Allowances a block gives up in a free rectangle at the sheet's edges: the top and left trims
// (raised to one kerf, as a cut must separate them) and the bottom and right trims as they are.
struct t_trim_allowances {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
};
t_trim_allowances trim_allowances(const t_waste_2d_int& r, const t_stock_2d_int& sheet, int32_t kerf);

// extent / step, truncated toward zero. A step of 0 (a part of no size with no kerf) counts one
// piece rather than dividing by zero.
int32_t grid_count(int32_t extent, int32_t step);

// The rotation that lays a part's longer side along the sheet's longer side (0 when it may not turn).
uint8_t rotation_along_sheet(const t_part_2d_int& part, bool may_rotate, int32_t sheet_length,
                             int32_t sheet_width);

// Room for n records in a layout array. Records past an array's count are never read before they
// are written, so the room and the records an earlier run left are kept as they are: the searches
// run by the thousand, and freeing and zeroing the room each time cost more than the searches.
template <class T>
void ensure_room(std::vector<T>& array, std::size_t n) {
    if (array.size() < n) array.resize(n);
}

// The next record of a layout array; the array grows when its room is used up, which a sound
// piece capacity never asks for.
template <class T>
T& append_record(std::vector<T>& array, int32_t& count) {
    if (static_cast<std::size_t>(count) >= array.size()) array.resize(static_cast<std::size_t>(count) + 1);
    T& r = array[static_cast<std::size_t>(count++)];
    r = T{};
    return r;
}

// -1 when a is larger than b by more than eps, 1 when smaller by more, else 0: the comparisons'
// "larger is better" read as "a is better".
int larger_is_better(double a, double b, double eps);
