/*
 * Decodes a guillotine-cut chromosome into a sheet layout. The genes are a part order, rotations,
 * one split direction per part, and a rule that picks either those directions or a remainder-based
 * choice. Decoding walks the order: for each part, find_block scans the free rectangles for the
 * best grid block of identical pieces, and the placer emits the block's inner cuts and trim
 * strips. split_after_block then divides the chosen rectangle into two remainders tied to their
 * bounding cuts by link indices, and merges a remainder with its parent rectangle where the cuts
 * allow, with remove_cut dropping the cut that became redundant. mutate flips direction genes, and
 * compare ranks decoded chromosomes by placement, used extent and free area.
 */
#include "engine_2d/chromosome_guillotine_2d.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/fits_free_rectangle.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

// True when both cuts cover the same y interval, whatever the order of their end points; the
// merges use it to check that two side cuts line up.
bool same_y_range(const t_cut_2d_int& a, const t_cut_2d_int& b) {
    return std::min(a.y1, a.y2) == std::min(b.y1, b.y2) && std::max(a.y1, a.y2) == std::max(b.y1, b.y2);
}

// The x counterpart of same_y_range, used by the stacked merge.
bool same_x_range(const t_cut_2d_int& a, const t_cut_2d_int& b) {
    return std::min(a.x1, a.x2) == std::min(b.x1, b.x2) && std::max(a.x1, a.x2) == std::max(b.x1, b.x2);
}

// The four remainders of a block in the corner of a rectangle: beside the block and past it, for
// an x-cut first (x1, x2) and for a y-cut first (y1, y2).
struct t_remainders {
    // Areas are kept in doubles, so products of two int32 sizes cannot overflow. Example: a
    // rectangle 100 by 50 with a block 40 by 30 gives x1 = 20*40 = 800, x2 = 60*50 = 3000, y1 =
    // 20*100 = 2000 and y2 = 60*30 = 1800.
    double x1, x2, y1, y2;
};

t_remainders remainders(const t_waste_2d_int& r, int32_t block_length, int32_t block_width) {
    const double rl = r.length;
    const double rw = r.width;
    const double bl = block_length;
    const double bw = block_width;
    return {(rw - bw) * bl, (rl - bl) * rw, (rw - bw) * rl, (rl - bl) * bw};
}

// The score of a candidate and, where the maximal cut length forces it, the direction.
// Returns false when the direction is left to the rule.
bool forced_direction(const t_waste_2d_int& r, const t_remainders& m, int32_t max_cut, uint8_t& direction,
                      double& score) {
    // The unforced score is the largest of all four remainders; a forced direction scores only the
    // two remainders of that direction.
    score = std::max(std::max(m.x1, m.x2), std::max(m.y1, m.y2));
    // A first x-cut runs across the whole width (see split_after_block), so a maximal cut shorter
    // than the width forces the y-cut first. This test comes first, so when both sides exceed the
    // limit, direction 0 wins.
    if (max_cut > 0 && max_cut < r.width) {
        direction = 0;
        score = std::max(m.y1, m.y2);
        return true;
    }
    if (max_cut > 0 && max_cut < r.length) {
        direction = 1;
        score = std::max(m.x1, m.x2);
        return true;
    }
    return false;
}

bool accepts(const t_waste_2d_int& r, double score, bool have_choice, double chosen_area,
             double chosen_score) {
    // The first candidate is always taken.
    if (!have_choice) return true;
    // A tolerance of 0.01 treats nearly equal areas as a tie, which the higher score then breaks.
    const int c = compare_eps(chosen_area, r.area(), 0.01);
    if (c > 0) return true;  // a smaller rectangle wins
    return c == 0 && score > chosen_score;
}

// A rectangle merged into another keeps its slot, empty and unlinked.
void empty_merged(t_waste_2d_int& r) {
    // Cleared links can never equal a cut index, so later relinking leaves this slot alone.
    r.top_link = r.left_link = r.bottom_link = r.right_link = -1;
    // Collapsing to the top-left corner gives zero size. The merge checks reject that, and the
    // reserved new slot then stays uncounted.
    r.x2 = r.x1;
    r.y2 = r.y1;
    r.length = 0;
    r.width = 0;
}

// Extent of the straight or turned grid: how many pieces of size `step` (piece plus kerf) fit in
// `extent`, with one piece allowed when none does and nothing lies beyond the far edge.
int32_t grid_limit(int32_t extent, int32_t step, int32_t far_trim, bool fallback) {
    // Example: extent 100, step 110, no far trim and fallback set give 1 instead of 0.
    const int32_t g = grid_count(extent, step);
    return g == 0 && far_trim == 0 && fallback ? 1 : g;
}

}  // namespace

// Rotation predicate handed to the shared block-chromosome code, so the runs, mutation and
// decoding agree on which parts may turn.
bool guillotine_may_rotate(const t_part_2d_int& part) {
    return part.may_rotate != 0;
}

t_chooser_verdict choose_rectangle_by_remainders(const t_waste_2d_int& r, int32_t block_length,
                                                 int32_t block_width, int32_t max_cut, bool have_choice,
                                                 double chosen_area, double chosen_score) {
    const t_remainders m = remainders(r, block_length, block_width);
    t_chooser_verdict v;
    if (!forced_direction(r, m, max_cut, v.direction, v.score)) {
        // A block as long as the rectangle leaves nothing past it in x, so an x-cut first leaves a
        // single remainder below.
        if (r.length == block_length) {
            v.direction = 1;
        } else if (r.width == block_width) {
            v.direction = 0;
        } else {
            // Cut first across the side that leaves the larger remainder whole.
            const int c = compare_eps(std::max(m.x1, m.x2), std::max(m.y1, m.y2), 0.01);
            if (c != 0) {
                v.direction = c > 0 ? 1 : 0;
            } else {
                // Both directions leave the same total, the rectangle area minus the block area,
                // so when the larger remainders tie, the smaller ones tie too up to the tolerance,
                // and direction 0 usually results.
                v.direction = compare_eps(std::min(m.x1, m.x2), std::min(m.y1, m.y2), 0.01) < 0 ? 1 : 0;
            }
        }
    }
    // Acceptance compares the score set by forced_direction, even when an edge rule chose the
    // direction.
    v.accept = accepts(r, v.score, have_choice, chosen_area, chosen_score);
    return v;
}

t_chooser_verdict choose_rectangle_by_gene(const t_waste_2d_int& r, int32_t block_length, int32_t block_width,
                                           int32_t max_cut, uint8_t direction_gene, bool have_choice,
                                           double chosen_area, double chosen_score) {
    const t_remainders m = remainders(r, block_length, block_width);
    t_chooser_verdict v;
    if (!forced_direction(r, m, max_cut, v.direction, v.score)) {
        // Same edge rules as the remainder chooser; otherwise the part's direction gene decides.
        // The score stays the largest of the four remainders.
        if (r.length == block_length)
            v.direction = 1;
        else if (r.width == block_width)
            v.direction = 0;
        else
            v.direction = direction_gene;
    }
    v.accept = accepts(r, v.score, have_choice, chosen_area, chosen_score);
    return v;
}

// --- genes ---

void t_cut_2d_int_chromosome_guillotine::set_up(int32_t n, int32_t sheet_length, int32_t sheet_width,
                                                int32_t capacity, int32_t waste) {
    // With remainder_rule 0, find_block uses the direction genes; with 1 it uses
    // choose_rectangle_by_remainders. Every direction gene starts at 0, a y-cut first.
    set_up_block_genes(n, sheet_length, sheet_width, capacity, waste);
    direction.assign(static_cast<std::size_t>(part_count), 0);
    remainder_rule = 0;
}

void t_cut_2d_int_chromosome_guillotine::allocate_layout() {
    // Room is sized for the larger of the piece capacity and the part count.
    const int32_t p = std::max(piece_capacity, part_count);
    ensure_room(pieces, static_cast<std::size_t>(p));
    ensure_room(cuts, static_cast<std::size_t>(cut_room(p)));
    ensure_room(free_rects, static_cast<std::size_t>(free_rect_room(p)));
}

void t_cut_2d_int_chromosome_guillotine::release() {
    t_block_chromosome_2d::release();
    // Swapping with an empty vector releases the capacity, which clear would keep.
    std::vector<uint8_t>().swap(direction);
}

void t_cut_2d_int_chromosome_guillotine::compute_runs(const t_parts_array_2d_int& parts) {
    t_block_chromosome_2d::compute_runs(parts, guillotine_may_rotate);
}

void t_cut_2d_int_chromosome_guillotine::mutate(const t_parts_array_2d_int& parts, double rate,
                                                int32_t parent_position, t_random_generator& random) {
    // The first ten parents hold the order rules' orders: their children vary only the
    // orientations and split directions.
    mutation_steps(parts, rate, parent_position > 9, guillotine_may_rotate, random, [&](uint32_t range) {
        // Flips one direction gene, at an index drawn from the range that mutation_steps passes.
        const uint32_t r = random.next_in_range(0, range);
        direction[r] ^= 1;
    });
    // The runs are left to the decoding, which works them out where it searches.
}

void t_cut_2d_int_chromosome_guillotine::copy_genes(const t_cut_2d_int_chromosome_guillotine& other) {
    // Copies the genes and the summary fields that compare reads, but none of the pieces, cuts or
    // free rectangles.
    if (this == &other) return;
    length = other.length;
    width = other.width;
    part_count = other.part_count;
    order = other.order;
    rotation = other.rotation;
    placed = other.placed;
    direction = other.direction;
    same_size_run = other.same_size_run;
    turnable_run = other.turnable_run;
    try_both_orientations = other.try_both_orientations;
    remainder_rule = other.remainder_rule;
    piece_capacity = other.piece_capacity;
    used_length = other.used_length;
    used_width = other.used_width;
    waste_type = other.waste_type;
}

void t_cut_2d_int_chromosome_guillotine::assign(const t_cut_2d_int_chromosome_guillotine& other) {
    if (this == &other) return;
    // assign_block covers the shared block genes; only the two guillotine genes are added here.
    assign_block(other);
    direction = other.direction;
    remainder_rule = other.remainder_rule;
}

int t_cut_2d_int_chromosome_guillotine::compare(const t_cut_2d_int_chromosome_guillotine& a,
                                                const t_cut_2d_int_chromosome_guillotine& b) {
    if (int c = compare_placed_then_free(a, b)) return c;
    // Waste type 1 ranks by the used extent along the sheet's longer side, smaller first; a square
    // sheet uses the smaller of the two extents. Example: a sheet 3000 by 2000 with used lengths
    // 1800 and 2100 returns -1. Both chromosomes are judged by a's sheet size and waste type.
    if (a.waste_type == 1) {
        int32_t ea = 0;
        int32_t eb = 0;
        if (a.length > a.width) {
            ea = a.used_length;
            eb = b.used_length;
        } else if (a.width > a.length) {
            ea = a.used_width;
            eb = b.used_width;
        } else {
            ea = std::min(a.used_length, a.used_width);
            eb = std::min(b.used_length, b.used_width);
        }
        if (ea != eb) return ea < eb ? -1 : 1;
    }
    // Remaining ties go to the largest free areas, again with a 0.01 tolerance.
    return compare_largest_free_areas(a, b, 0.01);
}

void t_cut_2d_int_chromosome_guillotine::copy_layout_to(t_augumented_sheet_2d_int& out) const {
    copy_common_layout_to(out, true);
}

// --- block finder ---

t_cut_2d_int_chromosome_guillotine::t_block_choice t_cut_2d_int_chromosome_guillotine::find_block(
    int32_t i, const t_part_2d_int& part, const t_parameters_2d_int& parameters, const t_stock_2d_int& sheet,
    const t_factorization_array& divisors) const {
    const int32_t k = parameters.cutter_thickness;
    const int32_t max_cut = parameters.maximal_cut_length;
    // Genes are indexed by the order entry g, while the runs are indexed by the position i.
    const int32_t g = order[i];
    const int32_t a = placed_length(part, rotation[g]);
    const int32_t b = placed_width(part, rotation[g]);
    const bool may_rotate = guillotine_may_rotate(part);
    const bool square = part.length == part.width;
    // A turned block is considered only for a rotatable, non-square part, and only while the run
    // of identical parts from i is no longer than the turnable run.
    const bool turned_allowed = may_rotate && same_size_run[i] <= turnable_run[i] && !square;

    t_block_choice choice;
    // The sheet's area is only a placeholder: accepts ignores it until the first candidate is
    // taken and replaces it.
    choice.rectangle_area = rect_area(length, width);
    for (int32_t ri = 0; ri < free_rect_count; ++ri) {
        const t_waste_2d_int& r = free_rects[ri];
        // A cheap test on the raw size before the trim allowances are worked out.
        if (!((a <= r.length && b <= r.width) || (may_rotate && b <= r.length && a <= r.width))) continue;
        const t_trim_allowances t = trim_allowances(r, sheet, k);
        // Only the left and top allowances are removed here; the right and bottom ones enter the
        // grid rooms.
        const int32_t l = r.length - t.left;
        const int32_t w = r.width - t.top;
        if (!((a <= l && b <= w) || (may_rotate && b <= l && a <= w))) continue;
        // Adding one kerf lets the last piece stand without a kerf after it. n pieces need n*a +
        // (n-1)*k, so n*(a+k) <= l + k - t.right. Example: l 100, k 5, a 30 and no right trim give
        // room 105, which holds 3 pieces (3*30 + 2*5 = 100).
        int32_t u_room = l + k - t.right;
        int32_t v_room = w + k - t.bottom;
        // Under a maximal cut length, no grid side may exceed it.
        if (max_cut > 0) {
            u_room = std::min(u_room, max_cut);
            v_room = std::min(v_room, max_cut);
        }
        // nx and ny count a straight grid, nxt and nyt a turned one; each fallback requires the
        // piece to fit across the other side.
        const int32_t nx = grid_limit(u_room, a + k, t.right, b <= w);
        const int32_t ny = grid_limit(v_room, b + k, t.bottom, a <= l);
        const int32_t nxt = grid_limit(u_room, b + k, t.right, a <= w);
        const int32_t nyt = grid_limit(v_room, a + k, t.bottom, b <= l);
        // The 64-bit product cannot overflow, and the cap keeps the block within the run of
        // identical parts still to place.
        int64_t most = std::max(int64_t{nx} * ny, int64_t{nxt} * nyt);
        most = std::min<int64_t>(most, same_size_run[i]);

        // found is reset per rectangle and tells offer_block_counts and the turned offer that a
        // block of this rectangle was already taken.
        bool found = false;
        // Tries one block; true when the chooser takes it.
        const auto offer = [&](int32_t u, int32_t v, int32_t bl, int32_t bw, uint8_t turned) {
            t_part_2d_int block;
            block.length = bl;
            block.width = bw;
            // The block must still fit the rectangle as a single part, trims and parameters
            // included.
            if (!fits_free_rectangle(block, 0, r, sheet, parameters)) return;
            // Under a maximal cut length, one side of the rectangle and both sides of the block
            // must be within it.
            if (max_cut > 0 &&
                !((r.length <= max_cut || r.width <= max_cut) && bl <= max_cut && bw <= max_cut))
                return;
            // choice.rectangle stays negative until a candidate has been accepted.
            const bool have = choice.rectangle >= 0;
            const t_chooser_verdict verdict =
                remainder_rule == 1 ? choose_rectangle_by_remainders(r, bl, bw, max_cut, have,
                                                                     choice.rectangle_area, choice.score)
                                    : choose_rectangle_by_gene(r, bl, bw, max_cut, direction[g], have,
                                                               choice.rectangle_area, choice.score);
            if (!verdict.accept) return;
            choice.rectangle = ri;
            choice.columns = u;
            choice.rows = v;
            choice.turned = turned;
            choice.direction = verdict.direction;
            choice.score = verdict.score;
            choice.rectangle_area = r.area();
            found = true;
        };

        offer_block_counts(divisors, most, choice, found, [&](int32_t u, int32_t v) {
            // A block of u columns spans u*a + (u-1)*k; for example, u 3, a 30 and k 5 give 100.
            if (u <= nx && v <= ny) offer(u, v, u * a + (u - 1) * k, v * b + (v - 1) * k, 0);
            // The turned block is tried only if the straight one was refused or both orientations
            // are wanted.
            if ((!found || try_both_orientations == 1) && turned_allowed && u <= nxt && v <= nyt)
                offer(u, v, u * b + (u - 1) * k, v * a + (v - 1) * k, 1);
        });
    }
    return choice;
}

// --- decoder ---

void t_cut_2d_int_chromosome_guillotine::decode(const t_parts_array_2d_int& parts,
                                                const t_stock_2d_int& sheet,
                                                const t_factorization_array& divisors,
                                                const t_parameters_2d_int& parameters) {
    const int32_t k = parameters.cutter_thickness;

    // Every free rectangle is admitted, find_block picks the block, and the placer below lays it
    // out.
    decode_blocks(
        parts, k, guillotine_may_rotate, [](const t_waste_2d_int&) { return true; },
        [&](int32_t i, const t_part_2d_int& p) { return find_block(i, p, parameters, sheet, divisors); },
        [&](int32_t i, const t_block_choice& choice, const t_block_size& size) {
            const int32_t g = order[i];
            const int32_t c = choice.columns;
            const int32_t q = choice.rows;
            const int32_t a = size.a;
            const int32_t b = size.b;
            const int32_t bl = size.length;
            const int32_t bw = size.width;
            // The gene is overwritten, so the chromosome records the direction actually used.
            direction[g] = choice.direction;

            // This is a copy, since the split below rewrites this slot.
            const t_waste_2d_int r = free_rects[choice.rectangle];
            const t_trim_allowances t = trim_allowances(r, sheet, k);
            // A block that fills the rectangle across one side leaves a single remainder: cut along it.
            if (r.width - t.top - t.bottom == bw)
                direction[g] = 0;
            else if (r.length - t.left - t.right == bl)
                direction[g] = 1;
            used_length = std::max(used_length, r.x1 + bl);
            used_width = std::max(used_width, r.y1 + bw);

            // Pieces start past the left and top trims.
            const int32_t x0 = r.x1 + t.left;
            const int32_t y0 = r.y1 + t.top;
            // Vertical cuts separate the columns and run the block's full width; horizontal cuts
            // separate the rows within one column only.
            for (int32_t u = 0; u < c; ++u) {
                if (u > 0) {
                    const int32_t x = x0 + u * a + (u - 1) * k;
                    t_cut_2d_int& cut = append_record(cuts, cut_count);
                    cut = {x, y0, x, y0 + bw, k, 0, 0, 1, 0};
                }
                for (int32_t v = 0; v < q; ++v) {
                    if (v > 0) {
                        const int32_t y = y0 + v * b + (v - 1) * k;
                        t_cut_2d_int& cut = append_record(cuts, cut_count);
                        cut = {x0 + u * (a + k), y, x0 + (u + 1) * a + u * k, y, k, 0, 0, 1, 0};
                    }
                    // Consecutive parts in the order fill the block column by column: with q 3,
                    // column 1 takes parts i+3 to i+5.
                    place_block_piece(parts, order[i + u * q + v], x0 + u * (a + k), y0 + v * (b + k), a, b);
                }
            }

            // The trims at the sheet's top and left edges beside the block become trim strips, each
            // cut off by a cut of its own.
            const bool x_cut_first = direction[g] == 1;
            if (t.left > 0) {
                t_waste_2d_int& strip = append_record(free_rects, free_rect_count);
                strip = r;
                strip.x2 = t.left - k;
                strip.y2 = r.y1 + t.top + bw;
                strip.parent = -1;
                strip.is_trim = 1;
                strip.update_size();
                t_cut_2d_int& cut = append_record(cuts, cut_count);
                cut = {t.left - k, r.y1, t.left - k, r.y1 + t.top + bw, k, x_cut_first ? 2 : 0, 0, 0, 0};
            }
            if (t.top > 0) {
                t_waste_2d_int& strip = append_record(free_rects, free_rect_count);
                strip = r;
                strip.x1 = r.x1 + t.left;
                strip.x2 = r.x1 + t.left + bl;
                strip.y2 = t.top - k;
                strip.parent = -1;
                strip.is_trim = 1;
                strip.update_size();
                t_cut_2d_int& cut = append_record(cuts, cut_count);
                cut = {
                    r.x1 + t.left, t.top - k, r.x1 + t.left + bl, t.top - k, k, x_cut_first ? 3 : 0, 0, 0, 0};
            }

            // The column and row counts go into the cuts the split emits.
            split_after_block(choice.rectangle, bl, bw, direction[g], c, q, t, sheet, k,
                              parameters.maximal_cut_length);
        });
}

void t_cut_2d_int_chromosome_guillotine::split_after_block(int32_t r_index, int32_t bl, int32_t bw,
                                                           uint8_t dir, int32_t columns, int32_t rows,
                                                           const t_trim_allowances& t,
                                                           const t_stock_2d_int& sheet, int32_t k,
                                                           int32_t max_cut) {
    // The new rectangle takes the next slot; it is counted only when it keeps a size.
    const int32_t n_slot = free_rect_count;
    // The append makes sure the slot exists, and lowering the count keeps loops over counted
    // rectangles away from it until the end.
    append_record(free_rects, free_rect_count);
    --free_rect_count;
    // The old corners are copied before rr is rewritten, because both remainders are computed from
    // them.
    const t_waste_2d_int old = free_rects[r_index];
    t_waste_2d_int& nr = free_rects[n_slot];
    t_waste_2d_int& rr = free_rects[r_index];
    // The new remainder inherits the old rectangle's bounding links and records it as parent for
    // the merge step.
    nr.top_link = old.top_link;
    nr.left_link = old.left_link;
    nr.bottom_link = old.bottom_link;
    nr.right_link = old.right_link;
    nr.parent = r_index;
    // A cut that would reach past the sheet's edge keeps only what is left of the material.
    const auto thickness = [k](int32_t size) { return size < 0 ? size + k : k; };

    if (dir == 1) {  // x-cut first: the rest of the length beside the block, full height
        // nr is the rest past the block over the full height; rr shrinks to the strip below the
        // block, as long as the block column.
        nr.x1 = old.x1 + t.left + bl + k;
        nr.y1 = old.y1;
        nr.x2 = old.x2;
        nr.y2 = old.y2;
        nr.update_size();
        rr.y1 = old.y1 + t.top + bw + k;
        rr.x2 = old.x1 + t.left + bl;
        rr.update_size();
        // A cut is emitted only for a remainder deeper than -k. Example: k 5 and length -2 give a
        // cut 3 thick; length -5 gives none.
        if (nr.length > -k) {
            t_cut_2d_int& cut = append_record(cuts, cut_count);
            // This cut runs the whole height, from the old top to the old bottom, and both
            // remainders link to it.
            cut = {nr.x1 - k, nr.y1, nr.x1 - k, rr.y2, thickness(nr.length), 0, 0, columns, 0};
            nr.left_link = cut_count - 1;
            rr.right_link = cut_count - 1;
        }
        if (rr.width > -k) {
            t_cut_2d_int& cut = append_record(cuts, cut_count);
            cut = {rr.x1, rr.y1 - k, rr.x1 + t.left + bl, rr.y1 - k, thickness(rr.width), 0, 0, 1, 0};
            rr.top_link = cut_count - 1;
        }
    } else {  // y-cut first: the rest of the width below the block, full length
        nr.x1 = old.x1;
        // nr is the rest below the block over the full length; rr shrinks to the strip right of
        // the block, as high as the block row.
        nr.y1 = old.y1 + t.top + bw + k;
        nr.x2 = old.x2;
        nr.y2 = old.y2;
        nr.update_size();
        rr.x1 = old.x1 + t.left + bl + k;
        rr.y2 = old.y1 + t.top + bw;
        rr.update_size();
        if (nr.width > -k) {
            t_cut_2d_int& cut = append_record(cuts, cut_count);
            cut = {nr.x1, nr.y1 - k, rr.x2, nr.y1 - k, thickness(nr.width), 0, 0, rows, 0};
            nr.top_link = cut_count - 1;
            rr.bottom_link = cut_count - 1;
        }
        if (rr.length > -k) {
            t_cut_2d_int& cut = append_record(cuts, cut_count);
            cut = {rr.x1 - k, rr.y1, rr.x1 - k, rr.y1 + t.top + bw, thickness(rr.length), 0, 0, 1, 0};
            rr.left_link = cut_count - 1;
        }
    }

    nr.set_trims_by_position(sheet);
    rr.set_trims_by_position(sheet);
    // The remainder past the block in x is nr for an x-cut first and rr otherwise; in y it is the
    // other way round.
    t_waste_2d_int& beyond_x = dir == 1 ? nr : rr;
    t_waste_2d_int& beyond_y = dir == 1 ? rr : nr;
    // A remainder no deeper than the far trim is all trim.
    beyond_x.is_trim = beyond_x.trims.right >= 1 && beyond_x.length <= sheet.trims.right ? 1 : 0;
    // Example: a bottom trim of 10 and a remainder 8 wide on the bottom edge make the remainder
    // all trim.
    beyond_y.is_trim = beyond_y.trims.bottom >= 1 && beyond_y.width <= sheet.trims.bottom ? 1 : 0;

    // rr still holds the old rectangle's parent, and the merge runs only when that parent is a
    // counted slot other than rr itself.
    const int32_t parent = rr.parent;
    if (rr.length > 0 && rr.width > 0 && parent != -1 && parent != r_index && parent < free_rect_count) {
        // For an x-cut first, rr is tried beside the parent and then nr below it; for a y-cut
        // first, the order is reversed.
        if (dir == 1) {
            if (!merge_side_by_side(r_index, parent, n_slot, k, max_cut))
                merge_stacked(n_slot, parent, n_slot, k, max_cut);
        } else {
            if (!merge_stacked(r_index, parent, n_slot, k, max_cut))
                merge_side_by_side(n_slot, parent, n_slot, k, max_cut);
        }
    }
    // A merge that absorbs nr empties it, so it stays uncounted, as does a remainder with no size.
    if (free_rects[n_slot].length > 0 && free_rects[n_slot].width > 0) ++free_rect_count;
}

// p lies left of x with the same height: one y-cut across both replaces their two top cuts, and
// the cut between them then only separates what lies above.
bool t_cut_2d_int_chromosome_guillotine::merge_side_by_side(int32_t x, int32_t p, int32_t n_slot, int32_t k,
                                                            int32_t max_cut) {
    t_waste_2d_int& xr = free_rects[x];
    t_waste_2d_int& pr = free_rects[p];
    // Emptied or negative rectangles never merge.
    if (xr.length <= 0 || xr.width <= 0 || pr.length <= 0 || pr.width <= 0) return false;
    if (xr.width != pr.width) return false;
    // The sum is 64-bit, and the merged length must stay within the maximal cut because one top
    // cut then spans it.
    if (max_cut > 0 && int64_t{xr.length} + pr.length > max_cut) return false;
    const bool no_tops = xr.top_link == -1 && pr.top_link == -1;
    if (!no_tops) {
        // With top cuts, each rectangle needs its own top cut; the two cuts must lie on one line
        // and meet within a kerf, and the rectangles must share one separating cut.
        if (xr.top_link == -1 || pr.top_link == -1 || xr.top_link == pr.top_link) return false;
        const t_cut_2d_int& pt = cuts[pr.top_link];
        const t_cut_2d_int& xt = cuts[xr.top_link];
        if (pt.y1 != xt.y1 || std::abs(pt.x2 - xt.x1) > k || std::abs(pr.x2 - xr.x1) > k) return false;
        if (xr.left_link == -1 || xr.left_link != pr.right_link) return false;
    }
    // Any right cut of x must cover the same rows as p's right cut, and p's left and right cuts
    // must match.
    if (xr.right_link != -1 &&
        (pr.right_link == -1 || !same_y_range(cuts[xr.right_link], cuts[pr.right_link])))
        return false;
    if (pr.left_link != -1 && (pr.right_link == -1 || !same_y_range(cuts[pr.left_link], cuts[pr.right_link])))
        return false;

    if (pr.right_link != -1 && pr.top_link != -1) cuts[pr.right_link].y2 = cuts[pr.top_link].y1;
    const int32_t removed = xr.top_link;
    if (pr.top_link != -1 && removed != -1) {
        t_cut_2d_int& top = cuts[pr.top_link];
        // p's top cut takes over the far end of x's top cut and the larger of their counts.
        top.x2 = cuts[removed].x2;
        top.strip_count = std::max(top.strip_count, cuts[removed].strip_count);
    }
    // p grows over x and takes its right link; the new remainder now names p as parent.
    pr.right_link = xr.right_link;
    pr.x2 = xr.x2;
    pr.update_size();
    free_rects[n_slot].parent = p;
    const int32_t absorbed = pr.top_link;
    empty_merged(xr);
    // x's top cut is removed, and every link to it moves to p's top cut.
    if (removed != -1) remove_cut(removed, absorbed, n_slot);
    return true;
}

// p lies above x with the same length: the transposition of the side-by-side merge.
bool t_cut_2d_int_chromosome_guillotine::merge_stacked(int32_t x, int32_t p, int32_t n_slot, int32_t k,
                                                       int32_t max_cut) {
    t_waste_2d_int& xr = free_rects[x];
    t_waste_2d_int& pr = free_rects[p];
    if (xr.length <= 0 || xr.width <= 0 || pr.length <= 0 || pr.width <= 0) return false;
    // The rectangles need the same length, and their combined width must stay within the maximal
    // cut.
    if (xr.length != pr.length) return false;
    if (max_cut > 0 && int64_t{xr.width} + pr.width > max_cut) return false;
    const bool no_lefts = xr.left_link == -1 && pr.left_link == -1;
    if (!no_lefts) {
        // With left cuts, each rectangle needs its own left cut; the two cuts must lie on one
        // vertical line and meet within a kerf, and the rectangles must share one separating cut.
        if (xr.left_link == -1 || pr.left_link == -1 || xr.left_link == pr.left_link) return false;
        const t_cut_2d_int& pl = cuts[pr.left_link];
        const t_cut_2d_int& xl = cuts[xr.left_link];
        if (pl.x1 != xl.x1 || std::abs(pl.y2 - xl.y1) > k || std::abs(pr.y2 - xr.y1) > k) return false;
        if (xr.top_link == -1 || xr.top_link != pr.bottom_link) return false;
    }
    if (xr.bottom_link != -1 &&
        (pr.bottom_link == -1 || !same_x_range(cuts[xr.bottom_link], cuts[pr.bottom_link])))
        return false;
    if (pr.top_link != -1 && (pr.bottom_link == -1 || !same_x_range(cuts[pr.top_link], cuts[pr.bottom_link])))
        return false;

    if (pr.bottom_link != -1 && pr.left_link != -1) cuts[pr.bottom_link].x2 = cuts[pr.left_link].x1;
    const int32_t removed = xr.left_link;
    if (pr.left_link != -1 && removed != -1) {
        t_cut_2d_int& left = cuts[pr.left_link];
        // p's left cut takes over the far end of x's left cut and the larger of their counts.
        left.y2 = cuts[removed].y2;
        left.strip_count = std::max(left.strip_count, cuts[removed].strip_count);
    }
    // p grows down over x and takes its bottom link.
    pr.bottom_link = xr.bottom_link;
    pr.y2 = xr.y2;
    pr.update_size();
    free_rects[n_slot].parent = p;
    const int32_t absorbed = pr.left_link;
    empty_merged(xr);
    // x's left cut is removed, and every link to it moves to p's left cut.
    if (removed != -1) remove_cut(removed, absorbed, n_slot);
    return true;
}

// The last cut moves into the removed one's slot; links follow the moved cut, and links to the
// removed cut go to the cut that absorbed it.
void t_cut_2d_int_chromosome_guillotine::remove_cut(int32_t removed, int32_t absorbed, int32_t n_slot) {
    const int32_t last = cut_count - 1;
    if (removed != last) cuts[removed] = cuts[last];
    --cut_count;
    // Example: with count 10, removed 4 and absorbed 9, cut 9 moves to slot 4 and links to either
    // 4 or 9 end at 4. With absorbed 2 instead, links to 4 go to 2 and links to 9 go to 4.
    const int32_t absorbed_now = absorbed == last ? removed : absorbed;
    const auto relink = [&](int32_t& link) {
        // Testing removed first also covers removed equal to last, where links go to the absorbed
        // cut.
        if (link == removed)
            link = absorbed_now;
        else if (link == last)
            link = removed;
    };
    const auto relink_rect = [&](t_waste_2d_int& r) {
        relink(r.top_link);
        relink(r.left_link);
        relink(r.bottom_link);
        relink(r.right_link);
    };
    for (int32_t j = 0; j < free_rect_count; ++j)
        relink_rect(free_rects[j]);
    // The reserved new slot is not counted yet, so it is relinked on its own.
    if (n_slot >= free_rect_count) relink_rect(free_rects[n_slot]);
}
