/*
 * Decodes a nested chromosome by placing each part in gene order at the lowest, then leftmost,
 * position found against two skylines. xs holds depth along y over the x axis and ys holds depth
 * along x over the y axis; each placed piece, plus a kerf after it, raises both. find_position
 * searches both skylines, trying the gene rotation before the other. try_to_place first consults
 * t_position_misses, a staircase of sizes already known to find no position, and adds new misses
 * to it. decode stops once a square of the smallest side fits nowhere, and compare ranks layouts
 * by waste, used width and x-segment count.
 */
#include "engine_2d/chromosome_nested_2d.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/geometry.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

// Shifts the segments after index up by one and writes the new one at index + 1, growing the
// vector by one slot when count has reached its size.
void insert_segment_after(t_skyline& s, int32_t index, const t_skyline_segment& segment) {
    if (static_cast<std::size_t>(s.count) >= s.segments.size()) s.segments.resize(s.count + 1);
    for (int32_t j = s.count; j > index + 1; --j)
        s.segments[j] = s.segments[j - 1];
    s.segments[index + 1] = segment;
    ++s.count;
}

bool nested_may_rotate(const t_part_2d_int& part) {
    return part.may_rotate != 0;
}

// How many rotations a position search tries, the gene's first: both for a part that may turn and
// is not square, else the gene's rotation alone.
int32_t rotations_tried(const t_part_2d_int& part) {
    // A turnable square gets 1 + 0 tries, a fixed oblong 0 + 1, and a fixed square is raised from
    // 0 to 1; only a turnable oblong gets 2.
    const int32_t may = nested_may_rotate(part) ? 1 : 0;
    int32_t e = part.length != part.width ? 1 : 0;
    if (may + e == 0) e = 1;
    return may + e;
}

}  // namespace

// Sums segment lengths from m until they cover need plus one kerf, and takes the deepest segment
// walked as the depth the piece must rest at. A piece ending at the skyline's end needs no kerf
// after it: with segments 40 and 60, kerf 5 and need 97, the sum of 100 falls short of 102, but
// the walk reached the end with 100 >= 97, so it fits; need 101 would not.
t_walk walk_skyline(const t_skyline& s, int32_t m, int32_t need, int32_t k) {
    t_walk w;
    w.depth = s.segments[m].height;
    int64_t sum = 0;
    int32_t j = m;
    const int64_t with_kerf = int64_t{need} + k;
    while ((j < s.count && sum < with_kerf) ||
           (k > 0 && j == s.count - 1 && need <= sum && sum <= with_kerf)) {
        sum += s.segments[j].length;
        w.depth = std::max(w.depth, s.segments[j].height);
        ++j;
    }
    w.fits = sum >= with_kerf || (j == s.count && sum >= need);
    return w;
}

void t_skyline::start(int32_t side, int32_t n) {
    // Segments past the count are never read: a skyline used before keeps its room as it is.
    ensure_room(segments, static_cast<std::size_t>(5 * std::max(n, 0) + 1));
    segments[0] = {0, side, 0};
    count = 1;
}

// The sizes form a staircase: along x ascending, so along y descending (none covers another).
bool t_position_misses::covers(int32_t along_x, int32_t along_y) const {
    // Of the sizes no longer along x, the last is the least along y.
    const auto after = std::upper_bound(sizes.begin(), sizes.end(), along_x,
                                        [](int32_t x, const std::pair<int32_t, int32_t>& s) { return x < s.first; });
    // With sizes (10, 50), (20, 30), (40, 10), the size (25, 35) finds (20, 30) and is covered,
    // while (15, 40) finds (10, 50) and is not. A covered size is no smaller either way than a
    // size that already missed.
    return after != sizes.begin() && std::prev(after)->second <= along_y;
}

void t_position_misses::add(int32_t along_x, int32_t along_y) {
    if (covers(along_x, along_y)) return;
    // The sizes it covers follow each other from the first at least as long along x.
    const auto first = std::lower_bound(sizes.begin(), sizes.end(), along_x,
                                        [](const std::pair<int32_t, int32_t>& s, int32_t x) { return s.first < x; });
    auto last = first;
    while (last != sizes.end() && last->second >= along_y)
        ++last;
    // Adding (15, 25) to (10, 50), (20, 30), (40, 10) drops (20, 30), which it covers, and gives
    // (10, 50), (15, 25), (40, 10), keeping both orders.
    sizes.insert(sizes.erase(first, last), {along_x, along_y});
}

bool is_better_position(uint8_t rotation, int32_t x, int32_t y, uint8_t& best_rotation, int32_t& best_x,
                        int32_t& best_y) {
    // Lower y wins, then lower x. An equal position keeps the earlier one, so the gene rotation
    // and the x skyline win ties.
    if (y < best_y || (y == best_y && x < best_x)) {
        best_rotation = rotation;
        best_x = x;
        best_y = y;
        return true;
    }
    return false;
}

void raise_skyline(t_skyline& s, int32_t lo, int32_t hi, int32_t near, int32_t far, int32_t side,
                   int32_t depth, int32_t k) {
    // c is the last segment whose start is at or before lo; its depth hc is kept for the part
    // before the piece.
    int32_t c = 0;
    for (int32_t j = 0; j < s.count; ++j)
        if (s.segments[j].start <= lo) c = j;
    const int32_t hc = s.segments[c].height;
    // The piece covers lo to hi plus a kerf, clipped to the side. Every segment overlapping that
    // span is raised to the far edge plus a kerf, clipped to the depth, unless it is already
    // deeper. hl keeps the last segment's old depth.
    const int32_t end = std::min(hi + k, side);
    const int32_t raised = std::min(far + k, depth);
    int32_t last = -1;
    int32_t hl = 0;
    int32_t hmax = 0;
    for (int32_t j = 0; j < s.count; ++j) {
        t_skyline_segment& seg = s.segments[j];
        if (!int_intervals_overlap(seg.start, seg.start + seg.length, lo, end)) continue;
        last = j;
        hl = seg.height;
        hmax = std::max(hmax, seg.height);
        if (seg.height < far + k) seg.height = raised;
    }
    // A piece of no extent covers nothing.
    if (last < 0) return;
    // The part of c before the piece keeps its depth; the boundary lies one kerf past the piece's
    // near edge, as every position is taken with a kerf after the piece.
    if (s.segments[c].start != lo && hmax <= near) {
        t_skyline_segment rest = s.segments[c];
        rest.start = lo + k;
        rest.length = s.segments[c].start + s.segments[c].length - (lo + k);
        s.segments[c].length = lo + k - s.segments[c].start;
        s.segments[c].height = hc;
        insert_segment_after(s, c, rest);
        ++last;
    }
    // The last covered segment is cut at hi + k, and the part beyond gets its old depth hl back.
    t_skyline_segment after = s.segments[last];
    after.start = hi + k;
    after.length = s.segments[last].start + s.segments[last].length - (hi + k);
    after.height = hl;
    s.segments[last].length = hi + k - s.segments[last].start;
    insert_segment_after(s, last, after);
}

void t_cut_2d_int_chromosome_nested::allocate_layout() {
    const int32_t c = std::max(piece_capacity, part_count);
    ensure_room(pieces, static_cast<std::size_t>(c));
    ensure_room(free_rects, static_cast<std::size_t>(4 * c + 4));
}

// The segment counts are copied as well, because compare reads x_segments.
void t_cut_2d_int_chromosome_nested::assign(const t_cut_2d_int_chromosome_nested& other) {
    if (this == &other) return;
    assign_common(other);
    x_segments = other.x_segments;
    y_segments = other.y_segments;
}

void t_cut_2d_int_chromosome_nested::mutate(const t_parts_array_2d_int& parts, double rate,
                                            int32_t parent_position, t_random_generator& random) {
    // The first five parents hold the order rules' orders.
    mutation_steps(parts, rate, parent_position >= 5, nested_may_rotate, random, [](uint32_t) {});
}

int t_cut_2d_int_chromosome_nested::compare(const t_cut_2d_int_chromosome_nested& a,
                                            const t_cut_2d_int_chromosome_nested& b) {
    // Waste is the sheet area left unplaced, compared within 0.01. Ties go to the smaller used
    // width, then to fewer x-skyline segments.
    const double waste_a = rect_area(a.length, a.width) - a.placed_area;
    const double waste_b = rect_area(b.length, b.width) - b.placed_area;
    if (int c = compare_eps(waste_a, waste_b, 0.01)) return c;
    if (a.used_width != b.used_width) return a.used_width < b.used_width ? -1 : 1;
    if (a.x_segments != b.x_segments) return a.x_segments < b.x_segments ? -1 : 1;
    return 0;
}

t_cut_2d_int_chromosome_nested::t_position t_cut_2d_int_chromosome_nested::find_position(
    const t_part_2d_int& part, uint8_t gene, const t_skyline& xs, const t_skyline& ys, int32_t k) const {
    // Starting at the sheet's far corner makes any fitting position better; found stays false when
    // none fits.
    t_position best;
    best.x = length;
    best.y = width;
    const int32_t tries = rotations_tried(part);

    for (int32_t t = 0; t < tries; ++t) {
        const uint8_t r = static_cast<uint8_t>((gene + t) % 2);
        const int32_t dx = placed_length(part, r);
        const int32_t dy = placed_width(part, r);
        for (int32_t m = 0; m < xs.count; ++m) {
            const t_skyline_segment& seg = xs.segments[m];
            // A segment already as deep as the best y cannot give a lower position, because the
            // walk's depth is at least that segment's height.
            if (seg.height >= best.y) continue;
            const t_walk w = walk_skyline(xs, m, dx, k);
            if (!w.fits || int64_t{w.depth} + dy > width || int64_t{seg.start} + dx > length) continue;
            if (is_better_position(r, seg.start, w.depth, best.rotation, best.x, best.y)) best.found = true;
        }
    }
    // In the second pass the roles swap: x is the walk's depth along the y skyline and y is the
    // segment's start, judged by the same lowest-then-leftmost rule.
    for (int32_t t = 0; t < tries; ++t) {
        const uint8_t r = static_cast<uint8_t>((gene + t) % 2);
        const int32_t dx = placed_length(part, r);
        const int32_t dy = placed_width(part, r);
        for (int32_t m = 0; m < ys.count; ++m) {
            const t_skyline_segment& seg = ys.segments[m];
            const t_walk w = walk_skyline(ys, m, dy, k);
            if (!w.fits || int64_t{w.depth} + dx > length || int64_t{seg.start} + dy > width) continue;
            if (is_better_position(r, w.depth, seg.start, best.rotation, best.x, best.y)) best.found = true;
        }
    }
    return best;
}

void t_cut_2d_int_chromosome_nested::add_piece(const t_piece_2d_int& piece, t_nested_scratch& scratch,
                                               int32_t k) {
    t_skyline& xs = scratch.xs;
    t_skyline& ys = scratch.ys;
    scratch.misses.clear();
    append_record(pieces, piece_count) = piece;
    used_width = std::max(used_width, piece.y2);
    used_length = std::max(used_length, piece.x2);
    // Each skyline is raised over the piece's own extent, using the other axis as depth, and then
    // normalized.
    raise_skyline(xs, piece.x1, piece.x2, piece.y1, piece.y2, length, width, k);
    raise_skyline(ys, piece.y1, piece.y2, piece.x1, piece.x2, width, length, k);
    normalize_skyline(xs.segments.data(), xs.count, length, width);
    normalize_skyline(ys.segments.data(), ys.count, width, length);
}

void t_cut_2d_int_chromosome_nested::place_piece(const t_part_2d_int& part, uint8_t rotation_used, int32_t x,
                                                 int32_t y, t_nested_scratch& scratch, int32_t k) {
    t_piece_2d_int piece;
    piece.x1 = x;
    piece.y1 = y;
    piece.length = placed_length(part, rotation_used);
    piece.width = placed_width(part, rotation_used);
    piece.x2 = x + piece.length;
    piece.y2 = y + piece.width;
    piece.part_index = part.own_index;
    piece.part_id = part.id;
    // The rotated flag combines the part's own flag with the rotation used, so two turns cancel;
    // the placed area is the part's area, the same either way.
    piece.rotated = static_cast<uint8_t>((part.rotated + rotation_used) % 2);
    placed_area += rect_area(part.length, part.width);
    add_piece(piece, scratch, k);
}

void t_cut_2d_int_chromosome_nested::try_to_place(const t_parts_array_2d_int& parts, int32_t q,
                                                  t_nested_scratch& scratch, int32_t k) {
    const t_part_2d_int& part = parts[q];
    const int32_t tries = rotations_tried(part);
    bool missed = true;
    // The search is skipped only when every rotation's size is covered by a miss; the loop stops
    // at the first size not covered.
    for (int32_t t = 0; t < tries && missed; ++t) {
        const uint8_t r = static_cast<uint8_t>((rotation[q] + t) % 2);
        missed = scratch.misses.covers(placed_length(part, r), placed_width(part, r));
    }
    if (missed) return;
    const t_position pos = find_position(part, rotation[q], scratch.xs, scratch.ys, k);
    if (!pos.found) {
        // On failure every tried size is recorded, so later parts no smaller either way skip the
        // search until add_piece clears the misses.
        for (int32_t t = 0; t < tries; ++t) {
            const uint8_t r = static_cast<uint8_t>((rotation[q] + t) % 2);
            scratch.misses.add(placed_length(part, r), placed_width(part, r));
        }
        return;
    }
    // The rotation gene becomes the rotation used; rotation and placed are indexed by part, not by
    // gene position.
    rotation[q] = pos.rotation;
    placed[q] = 0;
    place_piece(part, pos.rotation, pos.x, pos.y, scratch, k);
}

void t_cut_2d_int_chromosome_nested::start_layout(t_nested_scratch& scratch) {
    scratch.xs.start(length, part_count);
    scratch.ys.start(width, part_count);
    scratch.misses.clear();
    piece_count = cut_count = free_rect_count = 0;
    placed_area = 0.0;
    used_length = used_width = 0;
}

void t_cut_2d_int_chromosome_nested::decode(const t_parts_array_2d_int& parts, int32_t k) {
    // This overload uses a fresh scratch for each call; the three-argument form lets a caller
    // reuse one.
    t_nested_scratch scratch;
    decode(parts, k, scratch);
}

void t_cut_2d_int_chromosome_nested::decode(const t_parts_array_2d_int& parts, int32_t k,
                                            t_nested_scratch& scratch) {
    const int32_t n = part_count;
    start_layout(scratch);
    std::fill(placed.begin(), placed.end(), byte_not_given);
    // A square of the list's smallest side lies within every part either way: once it finds no
    // position, no part after it can, and the decoding ends.
    t_part_2d_int smallest;
    smallest.length = INT32_MAX;
    for (const t_part_2d_int& p : parts.items)
        smallest.length = std::min(smallest.length, std::min(p.length, p.width));
    smallest.width = smallest.length;
    smallest.may_rotate = 0;
    bool smallest_tried = false;
    // The smallest square is searched at most once after each placement: with no new piece the
    // skylines are unchanged, so a second search would give the same answer.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t pieces_before = piece_count;
        try_to_place(parts, order[i], scratch, k);
        if (piece_count != pieces_before) {
            smallest_tried = false;
        } else if (!smallest_tried) {
            smallest_tried = true;
            if (!find_position(smallest, 0, scratch.xs, scratch.ys, k).found) break;
        }
    }
    // The segment counts feed compare, and the three free areas are set to 0 for a nested layout.
    x_segments = scratch.xs.count;
    y_segments = scratch.ys.count;
    free_area_1 = free_area_2 = free_area_3 = 0.0;
}

void t_cut_2d_int_chromosome_nested::copy_layout_to(t_augumented_sheet_2d_int& out) const {
    copy_common_layout_to(out, false);
}
