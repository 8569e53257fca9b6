// The layout of a chosen nested chromosome: its free rectangles, the comparisons that choose
// between the candidates of a nested run, and the start layout built from a guillotine layout.

#include <algorithm>
#include <cstdlib>

#include "engine_2d/chromosome_guillotine_2d.h"
#include "engine_2d/chromosome_nested_2d.h"
#include "engine_2d/part_order_2d.h"
#include "foundation/numeric.h"

namespace {

// Grid lines: the piece edges one kerf out, where they lie on the sheet, and the sheet's edges.
std::vector<int32_t> grid_lines(const std::vector<t_piece_2d_int>& pieces, int32_t count, int32_t extent,
                                int32_t k, bool along_x) {
    // Each piece contributes at most two lines, and the sheet edges add two more, hence the
    // reservation.
    std::vector<int32_t> lines;
    lines.reserve(static_cast<std::size_t>(2 * count + 2));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t lo = (along_x ? pieces[i].x1 : pieces[i].y1) - k;
        const int32_t hi = (along_x ? pieces[i].x2 : pieces[i].y2) + k;
        // A line pushed past the sheet is dropped. For example, a piece at x1 = 0 gives lo = -k,
        // which is skipped; the edge 0 is added anyway.
        if (lo >= 0) lines.push_back(lo);
        if (hi <= extent) lines.push_back(hi);
    }
    lines.push_back(0);
    lines.push_back(extent);
    // Sorting and removing duplicates merges coinciding lines. For example, two pieces exactly 2k
    // apart share one line.
    sort_ints(lines.data(), static_cast<int32_t>(lines.size()));
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// update_size derives length and width from the four corner coordinates.
t_waste_2d_int cell(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    t_waste_2d_int r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.update_size();
    return r;
}

// Two free rectangles that touch side by side would share the kerf between them: one of the two
// gives it up.
void keep_kerf_between(std::vector<t_waste_2d_int>& rects, int32_t k) {
    // The loop visits every ordered pair, so a rectangle that already gave up a kerf can still be
    // compared again with its shortened bounds.
    const std::size_t n = rects.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            t_waste_2d_int& a = rects[i];
            t_waste_2d_int& b = rects[j];
            if (a.x2 != b.x1) continue;
            // The vertical spans overlap with positive length only when twice the distance between
            // their centres is below the sum of the widths. Spans 0..10 and 5..20 give 15 < 25, so
            // they count. Spans 0..10 and 10..20 give 20 >= 20, touch only at a corner, and are
            // skipped.
            if (std::llabs(int64_t{a.y1} + a.y2 - b.y1 - b.y2) >= int64_t{a.width} + b.width) continue;
            // The rectangle with the larger y1 gives up the kerf. When both share y1, the one that
            // ends first gives it up.
            const bool a_gives = a.y1 == b.y1 ? a.y2 < b.y2 : b.y1 < a.y1;
            if (a_gives) {
                a.x2 -= k;
                a.length -= k;
                // A rectangle narrower than one kerf collapses to zero length instead of turning
                // negative.
                if (a.length < 0) {
                    a.length = 0;
                    a.x2 = a.x1;
                }
            } else {
                b.x1 += k;
                b.length -= k;
                if (b.length < 0) {
                    b.length = 0;
                    b.x1 = b.x2;
                }
            }
        }
}

}  // namespace

// Each piece is grown by k on every side. The test is strict, so a point lying exactly on the
// grown edge is not covered. For example, a piece spanning 100..200 with k = 5 covers x only in
// (95, 205).
bool t_cut_2d_int_chromosome_nested::covers_point(int32_t x, int32_t y, int32_t k) const {
    for (int32_t i = 0; i < piece_count; ++i) {
        const t_piece_2d_int& p = pieces[i];
        if (p.x1 - k < x && x < p.x2 + k && p.y1 - k < y && y < p.y2 + k) return true;
    }
    return false;
}

// Wraps the three-argument form with a throwaway buffer; callers that build often pass their own
// buffer instead.
void t_cut_2d_int_chromosome_nested::build_free_rectangles(const t_stock_2d_int& sheet, int32_t k) {
    std::vector<t_waste_2d_int> spare;
    build_free_rectangles(sheet, k, spare);
}

void t_cut_2d_int_chromosome_nested::build_free_rectangles(const t_stock_2d_int& sheet, int32_t k,
                                                           std::vector<t_waste_2d_int>& spare) {
    const std::vector<int32_t> xs = grid_lines(pieces, piece_count, sheet.length, k, true);
    const std::vector<int32_t> ys = grid_lines(pieces, piece_count, sheet.width, k, false);
    // The cells are built in the caller's buffer. The swap further down hands the old free_rects
    // array back to the caller as the next buffer.
    std::vector<t_waste_2d_int>& rects = spare;
    rects.clear();
    // With x outer and y inner, cells come column by column, with y ascending.
    for (std::size_t a = 0; a + 1 < xs.size(); ++a)
        for (std::size_t b = 0; b + 1 < ys.size(); ++b) {
            const int32_t x1 = xs[a];
            const int32_t x2 = xs[a + 1];
            const int32_t y1 = ys[b];
            const int32_t y2 = ys[b + 1];
            // The centre and the four corners: a cell is free when no grown piece holds any of them.
            if (covers_point((x1 + x2) / 2, (y1 + y2) / 2, k) || covers_point(x2, y2, k) ||
                covers_point(x1, y2, k) || covers_point(x2, y1, k) || covers_point(x1, y1, k))
                continue;
            // A free cell directly below the last kept cell of the same column extends that cell.
            // When a covered cell lies between them, the y2 == y1 test fails and a new rectangle
            // starts.
            if (!rects.empty() && rects.back().x1 == x1 && rects.back().x2 == x2 && rects.back().y2 == y1) {
                rects.back().y2 = y2;
                rects.back().update_size();
            } else {
                rects.push_back(cell(x1, y1, x2, y2));
            }
        }
    // Columns of the same height side by side become one rectangle.
    std::size_t i = 0;
    while (i < rects.size()) {
        bool merged = false;
        // rects stay ordered by x1, so the scan can stop once a rectangle starts right of
        // rects[i]. After a merge, i is not advanced, so the widened rectangle can absorb a
        // further column.
        for (std::size_t j = i + 1; j < rects.size() && rects[j].x1 <= rects[i].x2; ++j) {
            const t_waste_2d_int& s = rects[j];
            if (s.x1 != rects[i].x2 || s.y1 != rects[i].y1 || s.y2 != rects[i].y2) continue;
            rects[i].x2 = s.x2;
            rects[i].update_size();
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
            merged = true;
            break;
        }
        if (!merged) ++i;
    }
    free_rects.swap(rects);
    // The count is set before the kerf pass and compaction, which work on it.
    free_rect_count = static_cast<int32_t>(free_rects.size());
    keep_kerf_between(free_rects, k);
    compact_free_rectangles();
    for (int32_t r = 0; r < free_rect_count; ++r)
        free_rects[r].set_trims_by_position(sheet);
    free_area_statistics();
}

bool t_cut_2d_int_chromosome_nested::is_better_turned(const t_cut_2d_int_chromosome_nested& t,
                                                      const t_cut_2d_int_chromosome_nested& b, int32_t m) {
    // Placed area decides first, with a 1e-6 tolerance.
    if (int c = compare_eps(t.placed_area, b.placed_area, 1e-6)) return c > 0;
    // A strip left free across the whole sheet is worth more when it is of a useful size.
    const int32_t ft = t.width - t.used_width;
    const int32_t fb = b.width - b.used_width;
    // If only one layout leaves a strip of at least m across the sheet, that layout wins. For
    // example, with m = 50, ft = 30 and fb = 60, t is not better.
    if (ft < m && m <= fb) return false;
    if (fb < m && m <= ft) return true;
    // Otherwise the larger strip area wins when it leads by more than 0.01. Within that band,
    // fewer x skyline segments decide.
    const double at = rect_area(t.length, ft);
    const double ab = rect_area(b.length, fb);
    if (at > ab + 0.01) return true;
    if (at <= ab - 0.01) return false;
    return t.x_segments < b.x_segments;
}

bool t_cut_2d_int_chromosome_nested::is_better_final(const t_cut_2d_int_chromosome_nested& f,
                                                     const t_cut_2d_int_chromosome_nested& b, int32_t m) {
    if (int c = compare_eps(f.placed_area, b.placed_area, 1e-6)) return c > 0;
    // After placed area, more total free area ranks higher.
    if (int c = compare_eps(f.total_free_area, b.total_free_area, 1e-6)) return c > 0;
    const int32_t gf = f.length - f.used_length;
    const int32_t gb = b.length - b.used_length;
    // Next comes the leftover length along x, judged against m in the same way as the turned
    // comparison.
    if (gf < m && m <= gb) return false;
    if (gb < m && m <= gf) return true;
    // free_area_1 wins outright when it leads by more than 0.001. Any other difference that
    // compare_eps reports at 0.01 means f is not better. Only near-ties fall through to free areas
    // 2 and 3, and then to the smaller free rectangle count.
    if (f.free_area_1 > b.free_area_1 + 0.001) return true;
    if (compare_eps(f.free_area_1, b.free_area_1, 0.01) != 0) return false;
    if (int c = compare_eps(f.free_area_2, b.free_area_2, 0.01)) return c > 0;
    if (int c = compare_eps(f.free_area_3, b.free_area_3, 0.01)) return c > 0;
    return f.free_rect_count < b.free_rect_count;
}

t_cut_2d_int_chromosome_nested::t_position t_cut_2d_int_chromosome_nested::find_compacted_position(
    const t_cut_2d_int_chromosome_guillotine& g, int32_t j, int32_t limit, const t_skyline& xs,
    const t_skyline& ys, int32_t k) const {
    const t_piece_2d_int& piece = g.pieces[j];
    const int32_t dx = piece.length;
    const int32_t dy = piece.width;
    t_position best;
    // The sheet's far corner serves as the starting best, so found stays false until
    // is_better_position accepts a candidate.
    best.x = length;
    best.y = width;
    // On the x skyline, only the first segment lower than the current best and passing every test
    // is tried, and then the scan breaks. The y skyline is scanned in full. Both scans pass
    // rotation 0.
    for (int32_t m = 0; m < xs.count; ++m) {
        const t_skyline_segment& seg = xs.segments[m];
        if (seg.height >= best.y) continue;
        // The piece may move left and up, never to the right of where it lay.
        if (int64_t{seg.start} + dx > limit) continue;
        const t_walk w = walk_skyline(xs, m, dx, k);
        if (!w.fits || int64_t{w.depth} + dy > width || int64_t{seg.start} + dx > length) continue;
        // A position is kept only if the piece, grown by the kerf, stays clear of the guillotine
        // pieces that come after j.
        if (!g.is_clear_of_later_pieces(j, seg.start, w.depth, k)) continue;
        if (is_better_position(0, seg.start, w.depth, best.rotation, best.x, best.y)) best.found = true;
        break;
    }
    for (int32_t m = 0; m < ys.count; ++m) {
        const t_skyline_segment& seg = ys.segments[m];
        // On the y skyline, a segment's height is an x coordinate, so it is checked against the
        // same limit.
        if (int64_t{seg.height} + dx > limit) continue;
        const t_walk w = walk_skyline(ys, m, dy, k);
        if (!w.fits || int64_t{w.depth} + dx > length || int64_t{seg.start} + dy > width) continue;
        if (!g.is_clear_of_later_pieces(j, w.depth, seg.start, k)) continue;
        if (is_better_position(0, w.depth, seg.start, best.rotation, best.x, best.y)) best.found = true;
    }
    return best;
}

void t_cut_2d_int_chromosome_nested::decode_from_guillotine(const t_cut_2d_int_chromosome_guillotine& g,
                                                            const t_parts_array_2d_int& parts, int32_t k) {
    t_nested_scratch scratch;
    decode_from_guillotine(g, parts, k, scratch);
}

void t_cut_2d_int_chromosome_nested::decode_from_guillotine(const t_cut_2d_int_chromosome_guillotine& g,
                                                            const t_parts_array_2d_int& parts, int32_t k,
                                                            t_nested_scratch& scratch) {
    // start_layout resets this chromosome's layout and skylines through scratch. The genes are
    // then copied from g.
    const int32_t n = part_count;
    start_layout(scratch);
    const t_skyline& xs = scratch.xs;
    const t_skyline& ys = scratch.ys;
    order = g.order;
    rotation = g.rotation;
    placed = g.placed;

    for (int32_t j = 0; j < g.piece_count; ++j) {
        const t_piece_2d_int& from = g.pieces[j];
        // Pieces are taken in g's piece order. The optimizer sorts that order into reading order
        // beforehand, so each piece can move up and left past the pieces still to come.
        const t_position pos = find_compacted_position(g, j, from.x2, xs, ys, k);
        if (pos.found) {
            t_piece_2d_int moved = from;
            moved.x1 = pos.x;
            moved.y1 = pos.y;
            moved.x2 = pos.x + from.length;
            moved.y2 = pos.y + from.width;
            // placed_area grows only for pieces moved here. Parts placed later by try_to_place are
            // handled there.
            placed_area += rect_area(from.length, from.width);
            add_piece(moved, scratch, k);
            continue;
        }
        // Pieces name their part by its own index; the placed marks go by list position.
        for (int32_t q = 0; q < n; ++q)
            if (parts[q].own_index == from.part_index && placed[q] == 0) {
                placed[q] = byte_not_given;
                break;
            }
    }
    // Parts marked as not given are retried in gene order, once the moved pieces are in place.
    if (piece_count < n) {
        for (int32_t i = 0; i < n; ++i)
            if (placed[order[i]] == byte_not_given) try_to_place(parts, order[i], scratch, k);
    }
    x_segments = xs.count;
    y_segments = ys.count;
    // The free-area figures start at zero; the caller builds the free rectangles afterwards.
    free_area_1 = free_area_2 = free_area_3 = 0.0;
}
