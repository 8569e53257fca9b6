/*
 * Builds staged guillotine layouts from a block chromosome. decode gives decode_blocks three
 * callbacks: a stage filter for free rectangles, find_block, which scans the rectangles for the
 * best block of columns by rows for the run of equal parts at a gene position, and a placer. The
 * placer lays the pieces, records every cut with its stage level and splits the rectangle in two.
 * A rectangle's first cut direction alternates with its level, starting from first_direction.
 * is_last_stage and choose_rectangle_by_stage set how deep a strip may be and which rectangle
 * wins, and compare ranks the finished layouts.
 */
#include "engine_2d/chromosome_n_stages_2d.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/fits_free_rectangle.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

// The cut-length test: with a maximal cut length M, the cut that divides the rectangle first must
// not be longer than M.
bool passes_cut_length(const t_waste_2d_int& r, int32_t bl, int32_t bw, uint8_t d, int32_t max_cut) {
    // A maximal cut length of 0 sets no limit. With a y-cut first (d 0), the rectangle's length
    // must be within M, and either the block's width is within M or the block spans that whole
    // length. With an x-cut first, the same holds for the rectangle's width with the block's
    // length.
    if (max_cut == 0) return true;
    if (d == 0) return (bw <= max_cut && r.length <= max_cut) || (r.length == bl && r.length <= max_cut);
    return (r.width <= max_cut && bl <= max_cut) || (r.width <= max_cut && r.width == bw);
}

t_part_2d_int part_of_size(int32_t length, int32_t width) {
    t_part_2d_int p;
    p.length = length;
    p.width = width;
    return p;
}

}  // namespace

bool n_stages_may_rotate(const t_part_2d_int& part) {
    return part.may_rotate == 1;
}

// With one stage every rectangle is in the last stage. With two, only rectangles whose stage flag
// is set are, and decode sets that flag on every rectangle a split makes. With more, level l is
// last when l + 2 >= stages: with 3 stages, level 0 is not last and levels 1 and up are.
bool is_last_stage(int32_t level, uint8_t stage_flag, int32_t stages) {
    if (stages == 1) return true;
    if (stages == 2) return stage_flag != 0;
    return stages <= level + 2;
}

bool choose_rectangle_by_stage(const t_waste_2d_int& r, int32_t bl, int32_t bw, uint8_t d, int32_t max_cut,
                               bool have_choice, double chosen_area, double chosen_score, double& score) {
    // x_side is the larger remainder an x-cut first leaves beside the block (below it in its
    // column, x1, or the full-width strip to its right, x2); y_side is the same for a y-cut first.
    // For r 100 by 50 and block 40 by 30: x1 800, x2 3000, y1 2000, y2 1800, so x_side is 3000 and
    // y_side 2000.
    const double rl = r.length;
    const double rw = r.width;
    const double x1 = (rw - bw) * bl;
    const double x2 = (rl - bl) * rw;
    const double y1 = (rw - bw) * rl;
    const double y2 = (rl - bl) * bw;
    const double x_side = std::max(x1, x2);
    const double y_side = std::max(y1, y2);
    score = 0.0;
    // With no limit, or a limit covering both sides, the score is the remainder for d. A limit
    // below the width scores only a y-cut first; otherwise a limit below the length scores only an
    // x-cut first; the other direction scores 0.
    if (max_cut == 0 || (max_cut >= r.width && max_cut >= r.length))
        score = d == 1 ? x_side : y_side;
    else if (max_cut < r.width)
        score = d == 0 ? y_side : 0.0;
    else if (max_cut < r.length)
        score = d == 1 ? x_side : 0.0;
    // A smaller rectangle wins outright, with the areas compared within 0.001; an equal one needs
    // a strictly larger score, so on a tie the rectangle scanned first keeps the choice.
    if (!have_choice) return true;
    const int c = compare_eps(chosen_area, r.area(), 0.001);
    if (c > 0) return true;
    return c == 0 && score > chosen_score;
}

void t_cut_2d_int_chromosome_n_stages::set_up(int32_t n, int32_t sheet_length, int32_t sheet_width,
                                              int32_t capacity, int32_t waste, int32_t first) {
    set_up_block_genes(n, sheet_length, sheet_width, capacity, waste);
    first_direction = static_cast<uint8_t>(first);
}

void t_cut_2d_int_chromosome_n_stages::allocate_layout() {
    // Sizes the arrays by the larger of piece capacity and part count, using the header's room
    // formulas (3p + 2 cuts, 4p + 4 free rectangles).
    const int32_t p = std::max(piece_capacity, part_count);
    ensure_room(pieces, static_cast<std::size_t>(p));
    ensure_room(cuts, static_cast<std::size_t>(cut_room(p)));
    ensure_room(free_rects, static_cast<std::size_t>(free_rect_room(p)));
}

void t_cut_2d_int_chromosome_n_stages::compute_runs(const t_parts_array_2d_int& parts) {
    t_block_chromosome_2d::compute_runs(parts, n_stages_may_rotate);
}

void t_cut_2d_int_chromosome_n_stages::mutate(const t_parts_array_2d_int& parts, double rate,
                                              int32_t parent_position, t_random_generator& random) {
    mutation_steps(parts, rate, parent_position >= 5, n_stages_may_rotate, random, [](uint32_t) {});
    // The runs are left to the decoding, which works them out where it searches.
}

void t_cut_2d_int_chromosome_n_stages::assign(const t_cut_2d_int_chromosome_n_stages& other) {
    if (this == &other) return;
    assign_block(other);
    first_direction = other.first_direction;
}

int t_cut_2d_int_chromosome_n_stages::compare(const t_cut_2d_int_chromosome_n_stages& a,
                                              const t_cut_2d_int_chromosome_n_stages& b) {
    // On equal placed and free figures, waste type 1 prefers the smaller extent along the first
    // cut: used_length when first_direction is nonzero, else used_width.
    if (int c = compare_placed_then_free(a, b)) return c;
    if (a.waste_type == 1) {
        const int32_t ea = a.first_direction != 0 ? a.used_length : a.used_width;
        const int32_t eb = a.first_direction != 0 ? b.used_length : b.used_width;
        if (ea != eb) return ea < eb ? -1 : 1;
    }
    return compare_largest_free_areas(a, b, 0.001);
}

void t_cut_2d_int_chromosome_n_stages::copy_layout_to(t_augumented_sheet_2d_int& out) const {
    copy_common_layout_to(out, true);
}

t_cut_2d_int_chromosome_n_stages::t_block_choice t_cut_2d_int_chromosome_n_stages::find_block(
    int32_t i, const t_part_2d_int& part, const t_parameters_2d_int& parameters, const t_stock_2d_int& sheet,
    const t_factorization_array& divisors) const {
    const int32_t k = parameters.cutter_thickness;
    const int32_t max_cut = parameters.maximal_cut_length;
    const int32_t stages = parameters.number_of_stages;
    const int32_t tolerance = parameters.size_tolerance;
    const bool same_size_strips = parameters.only_pieces_of_the_same_size_in_a_strip != 0;
    const bool single_piece_strips = parameters.single_piece_strips != 0;
    const int32_t g = order[i];
    const int32_t a = placed_length(part, rotation[g]);
    const int32_t b = placed_width(part, rotation[g]);
    const bool may_rotate = n_stages_may_rotate(part);
    // Turning is offered only when the whole equal run may turn (same_size_run no longer than
    // turnable_run) and the part is not square, where turning would change nothing.
    const bool turned_allowed =
        may_rotate && same_size_run[i] <= turnable_run[i] && part.length != part.width;
    const t_part_2d_int as_placed = part_of_size(a, b);

    t_block_choice choice;
    for (int32_t ri = 0; ri < free_rect_count; ++ri) {
        const t_waste_2d_int& r = free_rects[ri];
        // A rectangle at level stages or deeper would need one stage more than allowed.
        if (r.level + 1 > stages) continue;
        if (!fits_free_rectangle(as_placed, 0, r, sheet, parameters) &&
            !(may_rotate && fits_free_rectangle(as_placed, 1, r, sheet, parameters)))
            continue;
        const t_trim_allowances t = trim_allowances(r, sheet, k);
        const int32_t l = r.length - t.left;
        const int32_t w = r.width - t.top;
        // With first_direction 0, a level-0 rectangle is cut by a y-cut first (d 0), level 1 by an
        // x-cut, and so on; 2 acts as 0.
        const uint8_t d = static_cast<uint8_t>((r.level + first_direction) % 2);
        const bool last = is_last_stage(r.level, r.stage_flag, stages);
        // One kerf is added to the room because n pieces in a row have only n - 1 kerfs between
        // them, and each step is a side plus a kerf: room 100, kerf 5 and side 30 give 105 in
        // steps of 35, so three pieces fit (3 · 30 + 2 · 5 = 100).
        const int32_t u_room = l + k - t.right;
        const int32_t v_room = w + k - t.bottom;
        // In the last stage a strip holds a single row (y-cut first) or column (x-cut first).
        int32_t nx = d == 1 && last ? 1 : grid_count(u_room, a + k);
        int32_t ny = d == 0 && last ? 1 : grid_count(v_room, b + k);
        int32_t nxt = d == 1 && last ? 1 : grid_count(u_room, b + k);
        int32_t nyt = d == 0 && last ? 1 : grid_count(v_room, a + k);
        if (single_piece_strips) {
            if (d == 0) {
                ny = std::min(ny, 1);
                nyt = std::min(nyt, 1);
            } else {
                nx = std::min(nx, 1);
                nxt = std::min(nxt, 1);
            }
        }
        // The products are taken in 64 bits, and the block never takes more pieces than the equal
        // run starting at i.
        int64_t most = std::max(int64_t{nx} * ny, int64_t{nxt} * nyt);
        most = std::min<int64_t>(most, same_size_run[i]);
        // With same-size strips a last-stage strip takes only pieces as deep as the strip.
        const auto strip_matches = [&](int32_t along_x, int32_t along_y) {
            if (!last || !same_size_strips) return true;
            return d == 0 ? std::abs(r.width - along_y) <= tolerance
                          : std::abs(r.length - along_x) <= tolerance;
        };

        // found is per rectangle. The turned block is offered while nothing has been accepted here
        // yet, or always when try_both_orientations is 1.
        bool found = false;
        const auto offer = [&](int32_t u, int32_t v, int32_t bl, int32_t bw, uint8_t turned) {
            // The whole block must fit the rectangle unturned before the cut-length test and the
            // stage chooser judge it; a rejected candidate leaves the choice unchanged.
            if (!fits_free_rectangle(part_of_size(bl, bw), 0, r, sheet, parameters)) return;
            if (!passes_cut_length(r, bl, bw, d, max_cut)) return;
            double score = 0.0;
            if (!choose_rectangle_by_stage(r, bl, bw, d, max_cut, choice.rectangle >= 0,
                                           choice.rectangle_area, choice.score, score))
                return;
            choice.rectangle = ri;
            choice.columns = u;
            choice.rows = v;
            choice.turned = turned;
            choice.rectangle_area = r.area();
            choice.score = score;
            found = true;
        };

        // Each column and row pair from offer_block_counts is tried unturned within nx by ny, and
        // turned within nxt by nyt. The block size counts a kerf between neighbours: 3 columns of
        // 30 with kerf 5 make 100.
        offer_block_counts(divisors, most, choice, found, [&](int32_t u, int32_t v) {
            if (u <= nx && v <= ny && strip_matches(a, b))
                offer(u, v, u * a + (u - 1) * k, v * b + (v - 1) * k, 0);
            if ((!found || try_both_orientations == 1) && turned_allowed && u <= nxt && v <= nyt &&
                strip_matches(b, a))
                offer(u, v, u * b + (u - 1) * k, v * a + (v - 1) * k, 1);
        });
    }
    return choice;
}

void t_cut_2d_int_chromosome_n_stages::decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                              const t_factorization_array& divisors,
                                              const t_parameters_2d_int& parameters) {
    const int32_t k = parameters.cutter_thickness;

    const auto add_cut = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, int32_t level,
                             int32_t strips) {
        t_cut_2d_int& cut = append_record(cuts, cut_count);
        cut = {x1, y1, x2, y2, thickness, level, 0, strips, 0};
    };
    const auto add_trim_strip = [&](const t_waste_2d_int& from, int32_t x1, int32_t y1, int32_t x2,
                                    int32_t y2) {
        t_waste_2d_int& strip = append_record(free_rects, free_rect_count);
        strip = from;
        strip.x1 = x1;
        strip.y1 = y1;
        strip.x2 = x2;
        strip.y2 = y2;
        strip.update_size();
        strip.parent = -1;
        strip.is_trim = 1;
    };
    // A cut that would reach past the sheet's edge keeps only what is left of the material.
    const auto thickness = [k](int32_t size) { return size < 0 ? size + k : k; };

    decode_blocks(
        parts, k, n_stages_may_rotate, [&](const t_waste_2d_int& r) { return r.level + 1 <= parameters.number_of_stages; },
        [&](int32_t i, const t_part_2d_int& p) { return find_block(i, p, parameters, sheet, divisors); },
        [&](int32_t i, const t_block_choice& choice, const t_block_size& size) {
            const int32_t c = choice.columns;
            const int32_t q = choice.rows;
            const int32_t a = size.a;
            const int32_t b = size.b;
            const int32_t bl = size.length;
            const int32_t bw = size.width;
            // r is a copy because its slot is overwritten with rr, and records are appended while
            // the block is laid.
            const t_waste_2d_int r = free_rects[choice.rectangle];
            const t_trim_allowances t = trim_allowances(r, sheet, k);
            const int32_t s = r.level;
            used_length = std::max(used_length, r.x1 + bl);
            used_width = std::max(used_width, r.y1 + bw);
            const uint8_t d = static_cast<uint8_t>((s + first_direction) % 2);
            // The cuts inside the block belong to the next stage but one, unless the block fills its
            // strip and is a single column (row), when they continue the strip's own stage.
            int32_t inner_level = s + 2;
            // Inner cuts normally lie two stages deeper. When the block spans the rectangle across
            // the strip and is a single column (a single row with an x-cut first), they continue
            // stage s.
            if (!(d == 0 ? bl < r.length : bw < r.width))
                inner_level = (d == 0 ? c == 1 : q == 1) ? s : s + 2;

            const int32_t x0 = r.x1 + t.left;
            const int32_t y0 = r.y1 + t.top;
            const auto place_piece = [&](int32_t part_position, int32_t u, int32_t v) {
                place_block_piece(parts, part_position, x0 + u * (a + k), y0 + v * (b + k), a, b);
            };

            t_waste_2d_int nr;
            nr.top_link = r.top_link;
            nr.left_link = r.left_link;
            nr.bottom_link = r.bottom_link;
            nr.right_link = r.right_link;
            nr.parent = r.parent;
            t_waste_2d_int rr = r;
            // Pieces are taken from the gene order column by column, so column u, row v takes
            // position i + u · q + v. The first column gets a dividing cut only when a left trim
            // is set, placed a kerf before the usable area.
            if (d == 0) {  // columns of the strip first, then the rows within each column
                for (int32_t u = 0; u < c; ++u) {
                    if (u > 0)
                        add_cut(x0 + u * a + (u - 1) * k, r.y1, x0 + u * a + (u - 1) * k, y0 + bw, k, s + 1,
                                1);
                    else if (t.left > 0)
                        add_cut(r.x1 + t.left - k, r.y1, r.x1 + t.left - k, y0 + bw, k, s + 1, 1);
                    for (int32_t v = 0; v < q; ++v) {
                        const int32_t xa = x0 + u * (a + k);
                        const int32_t xb = x0 + (u + 1) * a + u * k;
                        if (v > 0)
                            add_cut(xa, y0 + v * b + (v - 1) * k, xb, y0 + v * b + (v - 1) * k, k,
                                    inner_level, 1);
                        else if (t.top > 0)
                            add_cut(xa, y0 - k, xb, y0 - k, k, inner_level, 1);
                        place_piece(order[i + u * q + v], u, v);
                    }
                }
                if (t.left > 0) add_trim_strip(r, r.x1, r.y1, t.left - k, y0 + bw);
                if (t.top > 0)
                    for (int32_t u = 0; u < c; ++u) {
                        const int32_t xa = x0 + u * (a + k);
                        add_trim_strip(r, xa, r.y1, xa + a, t.top - k);
                    }
                // nr is the part of r below the block over r's full length, cut at stage s with q
                // recorded. rr is the part to the right of the block, only as deep as the block,
                // cut at stage s + 1 with c.
                nr.x1 = r.x1;
                nr.x2 = r.x2;
                nr.y1 = y0 + bw + k;
                nr.y2 = r.y2;
                nr.update_size();
                // A size above -k means material lies beyond the block. A remainder thinner than a
                // kerf gets a cut only that thick: a width of -2 with kerf 5 gives a cut 3 thick.
                if (nr.width > -k) add_cut(nr.x1, nr.y1 - k, r.x2, nr.y1 - k, thickness(nr.width), s, q);
                rr.x1 = x0 + bl + k;
                rr.y2 = y0 + bw;
                rr.update_size();
                if (rr.length > -k)
                    add_cut(rr.x1 - k, rr.y1, rr.x1 - k, y0 + bw, thickness(rr.length), s + 1, c);
            } else {  // rows of the strip first, then the columns within each row
                for (int32_t v = 0; v < q; ++v) {
                    if (v > 0)
                        add_cut(r.x1, y0 + v * b + (v - 1) * k, x0 + bl, y0 + v * b + (v - 1) * k, k, s + 1,
                                1);
                    else if (t.top > 0)
                        add_cut(r.x1, y0 - k, x0 + bl, y0 - k, k, s + 1, 1);
                    for (int32_t u = 0; u < c; ++u) {
                        const int32_t ya = y0 + v * (b + k);
                        const int32_t yb = y0 + (v + 1) * b + v * k;
                        if (u > 0)
                            add_cut(x0 + u * a + (u - 1) * k, ya, x0 + u * a + (u - 1) * k, yb, k,
                                    inner_level, 1);
                        else if (t.left > 0)
                            add_cut(t.left - k, ya, t.left - k, yb, k, s + 2, 0);
                        place_piece(order[i + v * c + u], u, v);
                    }
                }
                if (t.left > 0)
                    for (int32_t v = 0; v < q; ++v) {
                        const int32_t ya = y0 + v * (b + k);
                        add_trim_strip(r, r.x1, ya, t.left - k, ya + b);
                    }
                if (t.top > 0) add_trim_strip(r, r.x1, r.y1, x0 + bl, t.top - k);
                nr.x1 = x0 + bl + k;
                nr.y1 = r.y1;
                nr.x2 = r.x2;
                nr.y2 = r.y2;
                nr.update_size();
                if (nr.length > -k) add_cut(nr.x1 - k, nr.y1, nr.x1 - k, r.y2, thickness(nr.length), s, c);
                rr.y1 = y0 + bw + k;
                rr.x2 = x0 + bl;
                rr.update_size();
                if (rr.width > -k)
                    add_cut(rr.x1, rr.y1 - k, x0 + bl, rr.y1 - k, thickness(rr.width), s + 1, q);
            }
            // nr keeps the strip's level, so its next split runs the same way as r's; rr goes one
            // level deeper and alternates.
            nr.level = s;
            nr.stage_flag = 1;
            rr.level = s + 1;
            rr.stage_flag = 1;
            nr.set_trims_by_position(sheet);
            rr.set_trims_by_position(sheet);
            // The remainder past the block along x (rr with a y-cut first) is marked as trim when
            // it touches the right trim and is no longer than the sheet's right trim. The
            // remainder along y is tested the same way against the bottom trim.
            t_waste_2d_int& beyond_x = d == 0 ? rr : nr;
            t_waste_2d_int& beyond_y = d == 0 ? nr : rr;
            beyond_x.is_trim = beyond_x.trims.right >= 1 && beyond_x.length <= sheet.trims.right ? 1 : 0;
            beyond_y.is_trim = beyond_y.trims.bottom >= 1 && beyond_y.width <= sheet.trims.bottom ? 1 : 0;
            free_rects[choice.rectangle] = rr;
            // The new rectangle keeps a slot only when it has a size; R keeps its slot whatever its size.
            if (nr.length > 0 && nr.width > 0) append_record(free_rects, free_rect_count) = nr;
        });
}
