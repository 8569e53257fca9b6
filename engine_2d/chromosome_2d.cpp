/*
 * Implements the chromosome types declared in chromosome_2d.h: setting up and dropping gene
 * arrays, ranking free areas, comparing, copying, and the block chromosome's runs, decoding start
 * and piece placement, plus the small sheet helpers. set_up_genes (or set_up_block_genes) sizes
 * every per-position array to part_count, and later methods index them by list position without
 * checking. compute_runs fills both run arrays over the whole order, while work_out_runs fills
 * only the stretch a decoding reaches. start_decoding must come before place_block_piece, since it
 * resets the counts that append_record extends. The layout arrays hold stale records past their
 * counts, so copies take only the counted prefix.
 */
#include "engine_2d/chromosome_2d.h"

#include <algorithm>

#include "foundation/numeric.h"

namespace {

// Swapping with an empty vector gives the memory back; clear would keep the capacity.
template <class T>
void drop(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

}  // namespace

void t_chromosome_2d::set_up_genes(int32_t n, int32_t sheet_length, int32_t sheet_width, int32_t capacity,
                                   int32_t waste) {
    // A negative n is taken as zero parts, so every array is empty and part_count is 0.
    const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
    part_count = n > 0 ? n : 0;
    length = sheet_length;
    width = sheet_width;
    piece_capacity = capacity;
    waste_type = waste;
    order.assign(size, 0);
    rotation.assign(size, 0);
    // Nothing is placed before the first decoding, so a best chromosome that nothing beats
    // still reports every part as not placed.
    placed.assign(size, byte_not_given);
    placed_area = 0.0;
    total_free_area = 0.0;
    free_area_1 = free_area_2 = free_area_3 = 0.0;
    used_length = used_width = 0;
    piece_count = cut_count = free_rect_count = 0;
}

// Unlike set_up_genes, which keeps capacity through assign, this gives the gene arrays' memory
// back.
void t_chromosome_2d::release() {
    clear();
    drop(order);
    drop(rotation);
    drop(placed);
    placed_area = 0.0;
    total_free_area = 0.0;
    free_area_1 = free_area_2 = free_area_3 = 0.0;
    used_length = used_width = 0;
}

void t_chromosome_2d::free_area_statistics() {
    total_free_area = 0.0;
    free_area_1 = free_area_2 = free_area_3 = 0.0;
    // Keeps a running top three, where values within 0.01 count as equal. For areas 10, 10, 5: the
    // first 10 becomes free_area_1; the second equals it, so the old values shift down and
    // free_area_2 becomes 10; 5 beats only free_area_3 (0) and ends there. Rectangles with area at
    // or below 0 add to the total but never rank.
    for (int32_t i = 0; i < free_rect_count; ++i) {
        const double f = free_rects[i].area();
        total_free_area += f;
        if (compare_eps(f, free_area_1, 0.01) > 0) {
            free_area_3 = free_area_2;
            free_area_2 = free_area_1;
            free_area_1 = f;
        } else if (equal_eps(f, free_area_1, 0.01)) {
            free_area_3 = free_area_2;
            free_area_2 = free_area_1;
        } else if (compare_eps(f, free_area_2, 0.01) > 0) {
            free_area_3 = free_area_2;
            free_area_2 = f;
        } else if (equal_eps(f, free_area_2, 0.01)) {
            free_area_3 = free_area_2;
        } else if (compare_eps(f, free_area_3, 0.01) > 0) {
            free_area_3 = f;
        }
    }
}

int t_chromosome_2d::compare_placed_then_free(const t_chromosome_2d& a, const t_chromosome_2d& b) {
    // A nonzero result decides, and total free area only breaks ties on placed area.
    if (int c = larger_is_better(a.placed_area, b.placed_area, 1e-6)) return c;
    // The total counts rectangles of zero or negative size too, so a block ending closer than a
    // kerf to a rectangle's edge costs here.
    return larger_is_better(a.total_free_area, b.total_free_area, 1e-6);
}

int t_chromosome_2d::compare_largest_free_areas(const t_chromosome_2d& a, const t_chromosome_2d& b,
                                                double eps) {
    if (int c = larger_is_better(a.free_area_1, b.free_area_1, eps)) return c;
    if (int c = larger_is_better(a.free_area_2, b.free_area_2, eps)) return c;
    if (int c = larger_is_better(a.free_area_3, b.free_area_3, eps)) return c;
    // The fewer free rectangles wins, so -1 goes to a.
    if (a.free_rect_count != b.free_rect_count) return a.free_rect_count < b.free_rect_count ? -1 : 1;
    return 0;
}

void t_chromosome_2d::assign_common(const t_chromosome_2d& other) {
    length = other.length;
    width = other.width;
    part_count = other.part_count;
    waste_type = other.waste_type;
    piece_capacity = other.piece_capacity;
    order = other.order;
    rotation = other.rotation;
    placed = other.placed;
    placed_area = other.placed_area;
    total_free_area = other.total_free_area;
    free_area_1 = other.free_area_1;
    free_area_2 = other.free_area_2;
    free_area_3 = other.free_area_3;
    used_length = other.used_length;
    used_width = other.used_width;
    piece_count = other.piece_count;
    cut_count = other.cut_count;
    free_rect_count = other.free_rect_count;
}

void t_chromosome_2d::copy_common_layout_to(t_augumented_sheet_2d_int& out, bool with_cuts) const {
    const std::size_t n = static_cast<std::size_t>(part_count);
    // Output arrays only grow; placement entries past n keep whatever an earlier run left.
    if (out.placement.size() < n) out.placement.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        out.placement[i] = placed[i] == byte_not_given ? -1 : 0;
    if (out.pieces.size() < static_cast<std::size_t>(piece_count)) out.pieces.resize(piece_count);
    // Only the counted prefix is copied, because records past piece_count may be stale.
    std::copy(pieces.begin(), pieces.begin() + piece_count, out.pieces.begin());
    out.piece_count = piece_count;
    if (with_cuts) {
        if (out.cuts.size() < static_cast<std::size_t>(cut_count)) out.cuts.resize(cut_count);
        std::copy(cuts.begin(), cuts.begin() + cut_count, out.cuts.begin());
        out.cut_count = cut_count;
    } else {
        out.cut_count = 0;
    }
    // Free rectangles are assigned outright, so out.free_rects ends at exactly free_rect_count
    // entries.
    out.free_rects.assign(free_rects.begin(), free_rects.begin() + free_rect_count);
    out.free_rect_count = free_rect_count;
    out.placed_area = placed_area;
    out.free_area_1 = free_area_1;
    out.free_area_2 = free_area_2;
    out.free_area_3 = free_area_3;
    out.total_free_area = total_free_area;
    out.length = length;
    out.width = width;
    out.used_length = used_length;
    out.used_width = used_width;
}

void t_block_chromosome_2d::set_up_block_genes(int32_t n, int32_t sheet_length, int32_t sheet_width,
                                               int32_t capacity, int32_t waste) {
    set_up_genes(n, sheet_length, sheet_width, capacity, waste);
    const std::size_t size = static_cast<std::size_t>(part_count);
    // Every run starts at 1 (no followers) until compute_runs or a decoding works it out.
    same_size_run.assign(size, 1);
    turnable_run.assign(size, 1);
    try_both_orientations = 0;
}

void t_block_chromosome_2d::release() {
    t_chromosome_2d::release();
    drop(same_size_run);
    drop(turnable_run);
}

// Walks the order backward so each run extends its follower's run by one. For placed sizes A, A, B
// the same-size runs are 2, 1, 1. The turnable test compares the recorded sides either way round
// and ignores the rotation genes.
void t_block_chromosome_2d::compute_runs(const t_parts_array_2d_int& parts,
                                         bool (*may_rotate)(const t_part_2d_int&)) {
    const int32_t n = part_count;
    if (n <= 0) return;
    // Each mutation runs this over the whole list: the later neighbour's figures are carried over
    // from the step before rather than looked up again.
    struct t_neighbour {
        int32_t length, width, placed_length, placed_width;
        bool may_rotate;
    };
    const auto neighbour = [&](int32_t position) {
        const int32_t g = order[position];
        const t_part_2d_int& p = parts[g];
        return t_neighbour{p.length, p.width, placed_length(p, rotation[g]), placed_width(p, rotation[g]),
                           may_rotate(p)};
    };
    // The last position has no follower, so both its runs are 1.
    same_size_run[n - 1] = 1;
    turnable_run[n - 1] = 1;
    t_neighbour q = neighbour(n - 1);
    for (int32_t j = n - 2; j >= 0; --j) {
        const t_neighbour p = neighbour(j);
        const bool same = p.placed_length == q.placed_length && p.placed_width == q.placed_width;
        same_size_run[j] = same ? same_size_run[j + 1] + 1 : 1;
        const bool equal_either_way =
            (p.length == q.length && p.width == q.width) || (p.length == q.width && p.width == q.length);
        turnable_run[j] = p.may_rotate && q.may_rotate && equal_either_way ? turnable_run[j + 1] + 1 : 1;
        // The current part becomes the follower for the next position down, so each part is looked
        // up once.
        q = p;
    }
}

void t_block_chromosome_2d::share_genes_with(t_block_chromosome_2d& twin) const {
    twin.order = order;
    twin.rotation = rotation;
    twin.same_size_run = same_size_run;
    twin.turnable_run = turnable_run;
    twin.try_both_orientations = 1;
}

// Resets the counts only: the records past them stay in memory and are overwritten as new records
// are appended.
void t_block_chromosome_2d::start_decoding() {
    piece_count = 0;
    cut_count = 0;
    free_rect_count = 0;
    t_waste_2d_int& whole = append_record(free_rects, free_rect_count);
    whole.x2 = length;
    whole.y2 = width;
    whole.update_size();
    placed_area = 0.0;
    total_free_area = 0.0;
    used_length = 0;
    used_width = 0;
    std::fill(placed.begin(), placed.end(), byte_not_given);
}

// The two minimums may come from different parts. For parts 2x9 and 5x5 the result is 2 and 5:
// every part needs at least that much room, so a room smaller in either side holds none. With no
// parts both stay INT32_MAX.
t_block_chromosome_2d::t_room t_block_chromosome_2d::smallest_part(const t_parts_array_2d_int& parts) {
    t_room smallest;
    smallest.shorter_side = smallest.longer_side = INT32_MAX;
    for (const t_part_2d_int& p : parts.items) {
        smallest.shorter_side = std::min(smallest.shorter_side, std::min(p.length, p.width));
        smallest.longer_side = std::min(smallest.longer_side, std::max(p.length, p.width));
    }
    return smallest;
}

void t_block_chromosome_2d::work_out_runs(const t_parts_array_2d_int& parts, int32_t i,
                                          bool (*may_rotate)(const t_part_2d_int&), t_known_runs& known) {
    const auto same_size = [&](int32_t j) {
        const t_part_2d_int& p = parts[order[j]];
        const t_part_2d_int& q = parts[order[j + 1]];
        return placed_length(p, rotation[order[j]]) == placed_length(q, rotation[order[j + 1]]) &&
               placed_width(p, rotation[order[j]]) == placed_width(q, rotation[order[j + 1]]);
    };
    const auto turnable = [&](int32_t j) {
        const t_part_2d_int& p = parts[order[j]];
        const t_part_2d_int& q = parts[order[j + 1]];
        const bool equal_either_way =
            (p.length == q.length && p.width == q.width) || (p.length == q.width && p.width == q.length);
        return may_rotate(p) && may_rotate(q) && equal_either_way;
    };
    const auto work_out = [&](std::vector<int32_t>& run, int32_t& known_until, auto linked) {
        // Positions below known_until were filled by an earlier call in this decoding.
        if (i < known_until) return;
        int32_t end = i;
        // The bound keeps linked(end), which reads position end + 1, inside the order.
        while (end + 1 < part_count && linked(end))
            ++end;
        run[end] = 1;
        // Fills the stretch backward from its end. If positions 3 to 5 are linked and 6 is not,
        // the runs are 3, 2, 1 and known_until becomes 6.
        for (int32_t j = end - 1; j >= i; --j)
            run[j] = run[j + 1] + 1;
        known_until = end + 1;
    };
    work_out(same_size_run, known.same_size, same_size);
    work_out(turnable_run, known.turnable, turnable);
}

void t_block_chromosome_2d::place_block_piece(const t_parts_array_2d_int& parts, int32_t part_position,
                                              int32_t x, int32_t y, int32_t a, int32_t b) {
    const t_part_2d_int& part = parts[part_position];
    t_piece_2d_int& piece = append_record(pieces, piece_count);
    piece.x1 = x;
    piece.y1 = y;
    piece.x2 = x + a;
    piece.y2 = y + b;
    piece.length = a;
    piece.width = b;
    // A part recorded as rotated and turned again by its gene counts as not rotated: 1 + 1 = 2,
    // and 2 % 2 = 0.
    piece.rotated = static_cast<uint8_t>((rotation[part_position] + part.rotated) % 2);
    piece.part_index = part.own_index;
    piece.part_id = part.id;
    placed[part_position] = 0;
}

void t_block_chromosome_2d::assign_block(const t_block_chromosome_2d& other) {
    assign_common(other);
    same_size_run = other.same_size_run;
    turnable_run = other.turnable_run;
    try_both_orientations = other.try_both_orientations;
}

t_trim_allowances trim_allowances(const t_waste_2d_int& r, const t_stock_2d_int& sheet, int32_t kerf) {
    // Raises a trim above 0 but below the kerf to the kerf. With a kerf of 3, a trim of 1 becomes
    // 3, while trims of 0 and 5 stay as they are.
    const auto raised = [kerf](int32_t t) { return t > 0 && t < kerf ? kerf : t; };
    t_trim_allowances a;
    // A rectangle pays an allowance only on a side that lies on the sheet's own edge.
    a.top = r.y1 == 0 ? raised(sheet.trims.top) : 0;
    a.left = r.x1 == 0 ? raised(sheet.trims.left) : 0;
    a.bottom = r.y2 == sheet.width ? sheet.trims.bottom : 0;
    a.right = r.x2 == sheet.length ? sheet.trims.right : 0;
    return a;
}

int32_t grid_count(int32_t extent, int32_t step) {
    if (step == 0) return 1;
    // Integer division truncates, so a 100 extent with a step of 30 counts 3.
    return extent / step;
}

uint8_t rotation_along_sheet(const t_part_2d_int& part, bool may_rotate, int32_t sheet_length,
                             int32_t sheet_width) {
    if (!may_rotate) return 0;
    const bool part_is_upright = part.length < part.width;
    // On a sheet narrower along x a part stays upright. For a 2000 x 1000 sheet, a 300 x 500 part
    // gets 1, which puts its 500 side along x. A square part counts as not upright.
    if (sheet_length < sheet_width) return part_is_upright ? 0 : 1;
    return part_is_upright ? 1 : 0;
}

int larger_is_better(double a, double b, double eps) {
    // Negating compare_eps turns "a is larger" into -1, the sign the comparisons read as "a is
    // better".
    return -compare_eps(a, b, eps);
}
