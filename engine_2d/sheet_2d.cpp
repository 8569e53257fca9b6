/*
 * Keeps a sheet layout's three record arrays in step with their counts: copying, freeing,
 * compacting and growing the free-rectangle array, adding trim strips, and mirroring or shifting
 * every record along one axis. The axis structs hand the mirror and shift templates references to
 * one coordinate pair of a record, so a single body serves both axes, and for_each_record visits
 * only the counted records. A member tests whether a placed piece keeps clear of the pieces after
 * it, and a free function orders two pieces for reading.
 */
#include "engine_2d/sheet_2d.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "foundation/numeric.h"

namespace {

template <class T>
void copy_counted(std::vector<T>& target, const std::vector<T>& source, int32_t count) {
    // Precondition: 0 <= count <= source.size(). The target ends with exactly count records.
    target.assign(source.begin(), source.begin() + count);
}

// The two axes of a sheet, so that mirroring and shifting are written once for both. Each names
// a record's two coordinates along the axis, the trims at its two ends and the cuts across it.
struct t_axis_x {
    template <class R>
    static int32_t& lo(R& r) {
        return r.x1;
    }
    template <class R>
    static int32_t& hi(R& r) {
        return r.x2;
    }
    static void swap_end_trims(t_trim_2d_int& t) { std::swap(t.left, t.right); }
    static bool is_across(const t_cut_2d_int& c) { return c.is_x_cut(); }
};

struct t_axis_y {
    template <class R>
    static int32_t& lo(R& r) {
        return r.y1;
    }
    template <class R>
    static int32_t& hi(R& r) {
        return r.y2;
    }
    static void swap_end_trims(t_trim_2d_int& t) { std::swap(t.top, t.bottom); }
    static bool is_across(const t_cut_2d_int& c) { return c.is_y_cut(); }
};

// Applies f to every counted free rectangle, piece and cut.
template <class F>
void for_each_record(t_basic_sheet_2d_int& s, F f) {
    for (int32_t i = 0; i < s.free_rect_count; ++i)
        f(s.free_rects[i]);
    for (int32_t i = 0; i < s.piece_count; ++i)
        f(s.pieces[i]);
    for (int32_t i = 0; i < s.cut_count; ++i)
        f(s.cuts[i]);
}

template <class Axis>
void mirror(t_basic_sheet_2d_int& s, int32_t a) {
    for_each_record(s, [a](auto& r) {
        // The old lo is saved because hi is computed from it after lo is overwritten. Example with
        // a = 100: lo 10, hi 30 become lo 70, hi 90.
        const int32_t old_lo = Axis::lo(r);
        Axis::lo(r) = a - Axis::hi(r);
        Axis::hi(r) = a - old_lo;
    });
    for (int32_t i = 0; i < s.free_rect_count; ++i)
        Axis::swap_end_trims(s.free_rects[i].trims);
    // A cut removes the material after its position; mirrored, that material lies before it.
    for (int32_t i = 0; i < s.cut_count; ++i) {
        t_cut_2d_int& c = s.cuts[i];
        if (!Axis::is_across(c)) continue;
        // Example: an x-cut at 30 with thickness 4 and a = 100 first moves to 70, then to 66, so
        // its kerf covers 66..70, the mirror of 30..34.
        Axis::lo(c) -= c.thickness;
        Axis::hi(c) -= c.thickness;
    }
}

template <class Axis>
void shift(t_basic_sheet_2d_int& s, int32_t a) {
    // Zero or negative a leaves the layout unchanged, so records are never moved towards the
    // origin.
    if (a <= 0) return;
    for_each_record(s, [a](auto& r) {
        Axis::lo(r) += a;
        Axis::hi(r) += a;
    });
}

}  // namespace

void t_basic_sheet_2d_int::assign(const t_basic_sheet_2d_int& other) {
    // Returns early on self-assignment, since a vector may not be assigned from its own iterators.
    if (this == &other) return;
    length = other.length;
    width = other.width;
    part_count = other.part_count;
    copy_counted(pieces, other.pieces, other.piece_count);
    piece_count = other.piece_count;
    copy_counted(cuts, other.cuts, other.cut_count);
    cut_count = other.cut_count;
    copy_counted(free_rects, other.free_rects, other.free_rect_count);
    free_rect_count = other.free_rect_count;
}

void t_basic_sheet_2d_int::clear() {
    // Swapping with an empty temporary releases the memory, which vector::clear would keep.
    std::vector<t_piece_2d_int>().swap(pieces);
    std::vector<t_cut_2d_int>().swap(cuts);
    std::vector<t_waste_2d_int>().swap(free_rects);
    piece_count = 0;
    cut_count = 0;
    free_rect_count = 0;
    part_count = 0;
}

void t_basic_sheet_2d_int::swap_layout(std::vector<t_piece_2d_int>& other_pieces,
                                       std::vector<t_cut_2d_int>& other_cuts,
                                       std::vector<t_waste_2d_int>& other_free_rects) {
    // The counts are not touched, so they must be set to match the records passed in.
    pieces.swap(other_pieces);
    cuts.swap(other_cuts);
    free_rects.swap(other_free_rects);
}

void t_basic_sheet_2d_int::compact_free_rectangles() {
    // Stable in-place filter: kept never passes i, so each survivor moves forward at most once.
    // The vector's size stays the same, and the slots past the new count keep stale records.
    int32_t kept = 0;
    for (int32_t i = 0; i < free_rect_count; ++i) {
        if (free_rects[i].length < 1 || free_rects[i].width < 1) continue;
        if (kept != i) free_rects[kept] = free_rects[i];
        ++kept;
    }
    free_rect_count = kept;
}

void t_basic_sheet_2d_int::reserve_free_rectangles(int32_t a) {
    // resize keeps the front records, so the counted ones survive; a vector already longer than
    // count + a is cut down to that size.
    free_rects.resize(static_cast<std::size_t>(free_rect_count + a));
}

void t_basic_sheet_2d_int::insert_free_rectangles_front(int32_t a) {
    // Example: count 3 and a 2 give 5 records, 0 and 1 default-built and 2..4 the old ones. Any
    // spare room the old vector had is gone.
    std::vector<t_waste_2d_int> grown(static_cast<std::size_t>(free_rect_count + a));
    for (int32_t i = 0; i < free_rect_count; ++i)
        grown[a + i] = free_rects[i];
    free_rects.swap(grown);
    free_rect_count += a;
}

void t_basic_sheet_2d_int::add_trim_rectangles(const t_stock_2d_int& stock) {
    const int32_t top = stock.trims.top;
    const int32_t left = stock.trims.left;
    const int32_t bottom = stock.trims.bottom;
    const int32_t right = stock.trims.right;
    const int32_t L = stock.length;
    const int32_t W = stock.width;
    struct strip {
        int32_t trim, x1, y1, x2, y2;
    };
    // On a layout shorter than it is wide the top and bottom strips run the sheet's full length
    // with the side strips between them; otherwise the side strips run its full width.
    strip order[4];
    // The case follows this layout's own length and width, while the strip corners come from the
    // stock. Example: L 1000, W 2000, top 10, left 5, right 5, bottom 0 give top (0,0)-(1000,10),
    // left (0,10)-(5,2000) and right (995,10)-(1000,2000); the bottom strip is skipped.
    if (length < width) {
        order[0] = {top, 0, 0, L, top};
        order[1] = {bottom, 0, W - bottom, L, W};
        order[2] = {left, 0, top, left, W - bottom};
        order[3] = {right, L - right, top, L, W - bottom};
    } else {
        order[0] = {left, 0, 0, left, W};
        order[1] = {right, L - right, 0, L, W};
        order[2] = {top, left, 0, L - right, top};
        order[3] = {bottom, left, W - bottom, L - right, W};
    }
    // Only strips with a positive trim become records, so the gap opened in front matches the
    // records written below.
    int32_t n = 0;
    for (const strip& s : order)
        n += s.trim > 0 ? 1 : 0;
    if (n == 0) return;
    insert_free_rectangles_front(n);
    int32_t next = 0;
    for (const strip& s : order) {
        if (s.trim <= 0) continue;
        t_waste_2d_int& r = free_rects[next++];
        r.x1 = s.x1;
        r.y1 = s.y1;
        r.x2 = s.x2;
        r.y2 = s.y2;
        r.update_size();
        r.is_trim = 1;
    }
}

void t_basic_sheet_2d_int::mirror_x(int32_t a) {
    mirror<t_axis_x>(*this, a);
}

void t_basic_sheet_2d_int::mirror_y(int32_t a) {
    mirror<t_axis_y>(*this, a);
}

void t_basic_sheet_2d_int::shift_x(int32_t a) {
    shift<t_axis_x>(*this, a);
}

void t_basic_sheet_2d_int::shift_y(int32_t a) {
    shift<t_axis_y>(*this, a);
}

bool t_basic_sheet_2d_int::is_clear_of_later_pieces(int32_t index, int32_t x, int32_t y, int32_t c) const {
    // The tested piece keeps its own size but sits at corner (x, y). Example with c 3: a 10 x 10
    // piece at (0,0) has its centre at (5,5). A later piece at x 12..22, y 0..10 has its centre at
    // (17,5). dx 12 and dy 0 are both below 5 + 5 + 3 = 13, so the result is false. With c 1 the
    // limit is 11, and the piece is clear.
    const double half_length = pieces[index].length / 2.0;
    const double half_width = pieces[index].width / 2.0;
    const double centre_x = x + half_length;
    const double centre_y = y + half_width;
    for (int32_t j = index + 1; j < piece_count; ++j) {
        const t_piece_2d_int& p = pieces[j];
        const double dx = std::fabs(centre_x - (static_cast<double>(p.x1) + p.x2) / 2.0);
        const double dy = std::fabs(centre_y - (static_cast<double>(p.y1) + p.y2) / 2.0);
        if (compare_eps(dx, half_length + p.length / 2.0 + c, 0.01) < 0 &&
            compare_eps(dy, half_width + p.width / 2.0 + c, 0.01) < 0)
            return false;
    }
    return true;
}

int compare_pieces_2d_int(const t_piece_2d_int& a, const t_piece_2d_int& b) {
    // Coordinate sums are twice the centres and width sums are twice the half-widths, so dy below
    // the widths means the y-ranges overlap. 64 bits keep sums of four 32-bit values from
    // overflowing. Example: y 0..10 against y 5..15 gives sums 10 and 20, and dy 10 < 20, so x1
    // decides.
    const int64_t dy = std::llabs((int64_t{a.y1} + a.y2) - (int64_t{b.y1} + b.y2));
    if (dy < int64_t{a.width} + b.width) return a.x1 < b.x1 ? -1 : 1;
    const int64_t dx = std::llabs((int64_t{a.x1} + a.x2) - (int64_t{b.x1} + b.x2));
    if (dx < int64_t{a.length} + b.length) return a.y1 < b.y1 ? -1 : 1;
    return -1;
}
