// A 2D job whose parts all span the usable width (or length) of the sheets is a 1D job: the pieces
// only have to be cut one after another along the sheet. The 1D optimiser cuts it, and each bar
// of its result comes back as a sheet with its pieces, waste rectangles, cuts and (in n-stage runs)
// relative cuts.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine_1d/cut1d_interface.h"
#include "engine_2d/optimizer_global_2d.h"
#include "engine_2d/sheet_2d.h"

namespace {

// Negative trims count as none, as they do for the single-sheet runs.
t_trim_2d_int trims_of(const t_stock_2d_int& s) {
    // Each trim is clamped to at least 0, so a sheet with top trim -3 and bottom trim 5 counts as
    // having trims 0 and 5.
    return t_trim_2d_int(std::max(s.trims.top, 0), std::max(s.trims.left, 0), std::max(s.trims.bottom, 0),
                         std::max(s.trims.right, 0));
}

// Across extent left after the top and bottom trims: width 1250 with trims 10 and 15 gives 1225,
// the width every part must have for kind 1.
int32_t usable_width(const t_stock_2d_int& s) {
    const t_trim_2d_int t = trims_of(s);
    return s.width - t.top - t.bottom;
}

// Along extent left after the left and right trims; kind 2 compares each part's length with it,
// and kind 1 gives it to the 1D run as the bar length.
int32_t usable_length(const t_stock_2d_int& s) {
    const t_trim_2d_int t = trims_of(s);
    return s.length - t.left - t.right;
}

// Rounds half up for non-negative x by adding 0.5 and truncating: 12.5 gives 13 and 12.4 gives 12.
int32_t round_position(double x) {
    return static_cast<int32_t>(x + 0.5);
}

// Every part has the size `along` picks, equal to every sheet's usable extent across; the sheets
// agree in the extent `sheet_extent` picks as well. Every sheet, not only the first: a sheet with
// larger trims would otherwise get pieces laid into its trim.
template <class PartSide, class SheetSide, class Usable>
bool spans_every_sheet(const t_parts_array_2d_int& parts, const std::vector<t_stock_2d_int>& stock,
                       PartSide along, SheetSide sheet_extent, Usable usable) {
    // Reads parts[0] without a check, so the caller must rule out an empty part list, as
    // strip_kind does. Parts with a zero or negative side are rejected too.
    const int32_t size = along(parts[0]);
    for (const t_part_2d_int& p : parts.items)
        if (along(p) != size || p.length < 1 || p.width < 1) return false;
    // Example for kind 1: parts 600 wide, a sheet 620 wide with trims 10 and 10 passes, while a
    // second 620-wide sheet with a bottom trim of 20 has a usable width of 590 and fails the whole
    // check.
    for (const t_stock_2d_int& s : stock)
        if (sheet_extent(s) != sheet_extent(stock[0]) || usable(s) != size) return false;
    return true;
}

// The layout drawn with x and y exchanged: kind 2 is kind 1 on the turned sheet.
void transpose_layout(t_solution_single_sheet_2d_int& s) {
    // Swaps x and y in the sheet size, every piece, both cut lists and every waste rectangle. Cut
    // thickness and level stay as they are.
    std::swap(s.length, s.width);
    for (int32_t i = 0; i < s.piece_count; ++i) {
        t_piece_2d_int& p = s.pieces[i];
        std::swap(p.x1, p.y1);
        std::swap(p.x2, p.y2);
        std::swap(p.length, p.width);
    }
    const auto turn_cuts = [](std::vector<t_cut_2d_int>& cuts, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            std::swap(cuts[i].x1, cuts[i].y1);
            std::swap(cuts[i].x2, cuts[i].y2);
        }
    };
    turn_cuts(s.cuts, s.cut_count);
    turn_cuts(s.relative_cuts, s.relative_cut_count);
    for (int32_t i = 0; i < s.free_rect_count; ++i) {
        t_waste_2d_int& r = s.free_rects[i];
        std::swap(r.x1, r.y1);
        std::swap(r.x2, r.y2);
        std::swap(r.length, r.width);
        // The trims follow the axes: top trades with left and bottom with right, which matches how
        // bar_to_sheet reads T from the left trim when turned.
        std::swap(r.trims.top, r.trims.left);
        std::swap(r.trims.bottom, r.trims.right);
    }
}

}  // namespace

// Returns 0 when there are no parts or no stock. Kind 1 is tested first, so a job that meets both
// tests (square parts equal to both usable extents) runs as kind 1.
int32_t t_optimizer_global_2d_int::strip_kind() const {
    if (parts.count() == 0 || stock.empty()) return 0;
    if (spans_every_sheet(
            parts, stock, [](const t_part_2d_int& p) { return p.width; },
            [](const t_stock_2d_int& s) { return s.width; }, usable_width))
        return 1;
    if (spans_every_sheet(
            parts, stock, [](const t_part_2d_int& p) { return p.length; },
            [](const t_stock_2d_int& s) { return s.length; }, usable_length))
        return 2;
    return 0;
}

// Builds a fresh 1D interface with this optimizer as the callback context, then sets parameters,
// pieces and stock before starting it. convert_1d_result dereferences strip_1d_, so the finished
// callback has to arrive before the reset below.
void t_optimizer_global_2d_int::run_strips(const t_callback& finished) {
    strip_1d_ = std::make_unique<t_cut1d_interface>();
    strip_1d_->set_callbacks(this, &on_1d_progress, &on_1d_finished, &on_1d_heuristic_done,
                             &on_1d_stock_length_done);
    set_1d_parameters();
    set_1d_pieces_and_stock();
    strip_1d_->start_optimization();
    strip_1d_.reset();

    // bar_to_sheet writes absolute cuts only when mode_nested is 0, so nested runs get their
    // outline cuts here. total_placed is recounted from best's sheets.
    idle = 1;
    total_placed = 0;
    for (int32_t i = 0; i < best.sheet_count(); ++i) {
        t_solution_single_sheet_2d_int& s = *best.sheet(i);
        if (mode_nested != 0) s.add_outline_cuts(parameters.cutter_thickness, 1);
        total_placed += s.piece_count;
    }
    finish_run(finished);
}

// The blade width comes from the cutter thickness and the minimum reused waste from
// minimal_break_width. The garbage-waste, pieces-per-bar and optimization-type settings and all
// three rotation flags are set to 0.
void t_optimizer_global_2d_int::set_1d_parameters() {
    t_cut1d_interface& f = *strip_1d_;
    f.set_blade_width(parameters.cutter_thickness);
    f.set_optimization_level(parameters.optimization_level);
    f.set_random_seed(parameters.random_seed);
    f.set_min_reused_waste(parameters.minimal_break_width);
    f.set_max_garbage_waste(0);
    f.set_max_pieces_per_bar(0);
    f.set_optimization_type(0);
    f.set_ox_rotation_allowed(0);
    f.set_oy_rotation_allowed(0);
    f.set_oz_rotation_allowed(0);
}

// Kind 1 example: a part 800 x 600 becomes a 1D piece of length 800 on a strip width of 600. A
// sheet 2500 long with left and right trims of 10 becomes a bar of length 2480. Bar index j is the
// stock own index, which convert_1d_result and bar_to_sheet read back.
void t_optimizer_global_2d_int::set_1d_pieces_and_stock() {
    t_cut1d_interface& f = *strip_1d_;
    const bool along_x = strip_kind_ == 1;
    f.set_width(along_x ? parts[0].width : parts[0].length);
    f.set_number_of_demand_pieces(parts.count());
    for (int32_t i = 0; i < parts.count(); ++i) {
        const t_part_2d_int& p = parts[i];
        f.set_demand_piece3(i, along_x ? p.length : p.width, 90.0, 90.0, 0.0, 0, p.id);
    }
    const int32_t n = static_cast<int32_t>(stock.size());
    f.set_number_of_repository_pieces(n);
    for (int32_t j = 0; j < n; ++j) {
        const t_stock_2d_int& s = stock[j];
        f.set_repository_piece2(j, along_x ? usable_length(s) : usable_width(s), s.price, s.priority, s.id);
    }
}

// Static callback whose self is the optimizer registered in run_strips. A pending stop request is
// passed on to the 1D run at every progress report, and a finished heuristic is handled the same
// way.
void t_optimizer_global_2d_int::on_1d_progress(void* self) {
    auto* d = static_cast<t_optimizer_global_2d_int*>(self);
    if (d->stop_requested != 0) d->strip_1d_->stop_optimization();
    d->progress_();
}

void t_optimizer_global_2d_int::on_1d_heuristic_done(void* self) {
    on_1d_progress(self);
}

void t_optimizer_global_2d_int::on_1d_finished(void* self) {
    static_cast<t_optimizer_global_2d_int*>(self)->convert_1d_result();
}

void t_optimizer_global_2d_int::on_1d_stock_length_done(void*) {}

// When the 1D run returns no bars, this returns at once and leaves best untouched. Otherwise both
// maps are resized to the current part and stock counts and filled with -1. A part keeps -1 when
// its placement query fails.
void t_optimizer_global_2d_int::convert_1d_result() {
    const t_cut1d_interface& f = *strip_1d_;
    const int32_t bars = f.get_number_of_bars();
    if (bars == 0) return;
    const int32_t part_count = parts.count();
    const int32_t stock_count = static_cast<int32_t>(stock.size());
    best.part_placement.assign(static_cast<std::size_t>(part_count), -1);
    best.stock_use.assign(static_cast<std::size_t>(stock_count), -1);
    best.part_placement_length = part_count;
    best.stock_use_length = stock_count;
    for (int32_t i = 0; i < part_count; ++i) {
        int32_t bar = -1;
        int32_t id = 0;
        int32_t stock_index = -1;
        int32_t stock_id = 0;
        if (f.get_demand_piece_placement(i, bar, id, stock_index, stock_id))
            best.part_placement[i] = stock_index;
    }
    const int32_t strip_width = f.get_width();
    for (int32_t b = 0; b < bars; ++b) {
        auto* sheet = new t_solution_single_sheet_2d_int;
        bar_to_sheet(*sheet, b, strip_width);
        // Only an in-range stock index is recorded in stock_use, because bar_to_sheet returns
        // early on a bad index. The sheet is appended in either case.
        if (sheet->stock_index >= 0 && sheet->stock_index < stock_count)
            best.stock_use[sheet->stock_index] = b;
        best.add_sheet(sheet);
    }
}

void t_optimizer_global_2d_int::bar_to_sheet(t_solution_single_sheet_2d_int& sheet, int32_t bar,
                                             int32_t strip_width) const {
    const t_cut1d_interface& f = *strip_1d_;
    int32_t n = 0;
    int32_t stock_index = -1;
    int32_t stock_id = 0;
    f.get_bar_number_of_pieces(bar, n, stock_index, stock_id);
    // A bar whose stock index lies outside the stock list leaves the sheet as it was constructed.
    if (stock_index < 0 || stock_index >= static_cast<int32_t>(stock.size())) return;
    const t_stock_2d_int& s = stock[stock_index];
    double leftover = 0.0;
    double angle = 0.0;
    // Both angle outputs go into one throwaway variable. leftover is the bar's unused length,
    // which sizes the remainder waste rectangle.
    f.get_bar_waste(bar, leftover, angle, angle, stock_index, stock_id);
    int32_t bar_length = 0;
    int32_t id = 0;
    f.get_repository_piece_length(stock_index, bar_length, id);

    // The sheet as kind 1 sees it; kind 2 is drawn on the turned sheet and turned back.
    const bool turned = strip_kind_ == 2;
    const t_trim_2d_int t = trims_of(s);
    const int32_t kf = parameters.cutter_thickness;
    // T, Le, B and R are the top, left, bottom and right trims in kind 1's frame; when turned, the
    // sheet's left trim lies on top. W is the across extent, Ls the along extent, L the usable bar
    // length and a the strip width.
    const int32_t T = turned ? t.left : t.top;
    const int32_t Le = turned ? t.top : t.left;
    const int32_t B = turned ? t.right : t.bottom;
    const int32_t R = turned ? t.bottom : t.right;
    const int32_t W = turned ? s.length : s.width;
    const int32_t Ls = turned ? s.width : s.length;
    const int32_t L = bar_length;
    const int32_t a = strip_width;

    // starts and ends are 1D positions measured from the start of the usable length. demand holds
    // each piece's part index, and the three flip outputs share one discarded variable.
    std::vector<double> starts(static_cast<std::size_t>(n));
    std::vector<double> ends(static_cast<std::size_t>(n));
    std::vector<int32_t> demand(static_cast<std::size_t>(n), -1);
    for (int32_t i = 0; i < n; ++i) {
        double top_start = 0.0;
        double top_end = 0.0;
        f.get_bar_piece_positions(bar, i, starts[i], ends[i], top_start, top_end);
        int32_t si = 0;
        int32_t sid = 0;
        int32_t did = 0;
        uint8_t flip = 0;
        f.get_bar_piece(bar, i, si, demand[i], flip, flip, flip, sid, did);
    }
    // Example: with L 2480, R 10, kf 4 and a last end of 2400, both flags hold. With L 2490, R 0
    // and a last end of 2488, only cut_remainder holds, because 2 units leave room for a cut but
    // not for waste past its kerf.
    const double e_last = n > 0 ? ends[n - 1] : 0.0;
    const int32_t E = round_position(e_last);
    const bool waste_remainder = R + L - 1e-6 > kf + e_last;
    const bool cut_remainder = R + L - 1e-6 > e_last;

    // The header is the stock sheet itself, as for every other result sheet: its waste rectangles
    // reach its edges, and the outline cuts of a nested run are judged against them.
    sheet.length = Ls;
    sheet.width = W;
    sheet.stock_index = stock_index;
    sheet.part_count = n;

    // Every piece spans the whole strip. Start 0 and end 800 with Le 10, T 10 and a 600 give x
    // 10..810 and y 10..610.
    sheet.pieces.assign(static_cast<std::size_t>(n), t_piece_2d_int{});
    sheet.piece_count = n;
    for (int32_t i = 0; i < n; ++i) {
        t_piece_2d_int& p = sheet.pieces[i];
        p.x1 = round_position(starts[i]) + Le;
        p.y1 = T;
        p.x2 = round_position(ends[i]) + Le;
        p.y2 = a + T;
        p.rotated = 0;
        p.length = round_position(ends[i] - starts[i]);
        p.width = a;
        p.part_index = demand[i];
        p.part_id = demand[i] >= 0 && demand[i] < parts.count() ? parts[demand[i]].id : 0;
        sheet.placed_area += rect_area(p.length, p.width);
    }
    // Utilisation is measured against the whole sheet, trims included. The max with 1 avoids
    // dividing by zero for a zero-sized sheet.
    sheet.utilisation = sheet.placed_area * 100.0 / std::max(rect_area(Ls, W), 1.0);

    const auto add_waste = [&sheet](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t length,
                                    int32_t width, uint8_t is_trim) {
        t_waste_2d_int r;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        r.length = length;
        r.width = width;
        r.trims = t_trim_2d_int{};
        r.is_trim = is_trim;
        sheet.free_rects.push_back(r);
    };
    if (Le - kf > 0) add_waste(0, 0, Le - kf, W, Le - kf, W, 1);
    // The remainder starts one kerf past the last piece and runs to the sheet's end. Its length is
    // the leftover plus the right trim. It counts as trim only when nothing is left over and the
    // right trim is positive. Example: E 2400, Le 10 and kf 4 give x1 2414.
    if (waste_remainder)
        add_waste(E + Le + kf, 0, Ls, W, round_position(leftover) + R, W, leftover < 1e-6 && R > 0 ? 1 : 0);
    // The top and bottom trim bands cover only the placed run E, not the remainder, and each is
    // one kerf narrower than its trim.
    if (T - kf > 0) add_waste(Le, 0, E + Le, T - kf, E, T - kf, 1);
    if (B - kf > 0) add_waste(Le, W + kf - B, E + Le, W, E, B - kf, 1);
    sheet.free_rect_count = static_cast<int32_t>(sheet.free_rects.size());

    const auto add_cut = [](std::vector<t_cut_2d_int>& cuts, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                            int32_t thickness, int32_t level) {
        t_cut_2d_int c;
        c.x1 = x1;
        c.y1 = y1;
        c.x2 = x2;
        c.y2 = y2;
        c.thickness = thickness;
        c.level = level;
        cuts.push_back(c);
    };
    // The left trim cut is at most Le thick. Cuts between pieces span only the strip rows T..a+T,
    // while the cut after the last piece crosses the whole sheet.
    if (mode_nested == 0) {
        std::vector<t_cut_2d_int>& cuts = sheet.cuts;
        if (Le >= 1) add_cut(cuts, Le - kf, 0, Le - kf, W, std::min(kf, Le), 0);
        for (int32_t i = 0; i + 1 < n; ++i) {
            const int32_t x = round_position(ends[i]) + Le;
            add_cut(cuts, x, T, x, a + T, kf, 0);
        }
        if (cut_remainder) add_cut(cuts, E + Le, 0, E + Le, W, kf, 0);
        if (T > 0) add_cut(cuts, Le, T - kf, E + Le, T - kf, kf, 0);
        if (B > 0) add_cut(cuts, Le, a + T, E + Le, a + T, kf, 0);
        sheet.cut_count = static_cast<int32_t>(cuts.size());
    }
    // Relative cuts give positions as part lengths rather than sheet positions: level 2 between
    // pieces, level 1 along the trims, level 0 for the left trim and the remainder. part_length
    // gives 0 for an out-of-range part index.
    if (mode_n_stages != 0) {
        std::vector<t_cut_2d_int>& rel = sheet.relative_cuts;
        const auto part_length = [this, turned](int32_t d) {
            if (d < 0 || d >= parts.count()) return 0;
            return turned ? parts[d].width : parts[d].length;
        };
        if (Le >= 1) add_cut(rel, Le - kf, 0, Le - kf, W, std::min(kf, Le), 0);
        for (int32_t i = 0; i + 1 < n; ++i) {
            const int32_t x = part_length(demand[i]);
            add_cut(rel, x, T, x, a + T, kf, 2);
        }
        if (cut_remainder && n > 0) {
            const int32_t x = part_length(demand[n - 1]);
            add_cut(rel, x, 0, x, W, kf, 0);
        }
        if (T > 0) add_cut(rel, Le, T - kf, E, T - kf, kf, 1);
        if (B > 0) add_cut(rel, Le, a + T, E, a + T, kf, 1);
        sheet.relative_cut_count = static_cast<int32_t>(rel.size());
    }
    // Kind 2 is drawn in kind 1's frame, and this turns it back onto the real sheet.
    if (turned) transpose_layout(sheet);
}
