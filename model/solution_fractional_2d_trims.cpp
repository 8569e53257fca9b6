// Trims put back on a layout that the optimiser cut from a sheet without them: the strips become
// trim wastes and the cuts that take them off come first, on the lowest levels.

#include <array>

#include "model/solution_fractional_2d.h"

namespace {

// A side counts as trimmed beyond this.
constexpr double trimmed_above = 0.000001;

// A corner or cut end; x runs along the sheet's length, y along its width.
struct t_point {
    fractional_double x;
    fractional_double y;
};

// What one trimmed side adds: its strip, its cut (and the cut measured within the sheet left by
// the earlier trims), whether it is one of the two sides cut first, and its cut's length.
struct t_trim_side {
    // False for a side trimmed by no more than trimmed_above; such a side adds no strip, no cut
    // and no cut length.
    bool trimmed = false;
    t_point strip_top;
    t_point strip_bottom;
    t_point cut_from;
    t_point cut_to;
    // The cut's ends counted from the corner of the sheet left by the earlier trims.
    t_point relative_from;
    t_point relative_to;
    // Cut-first sides take level 0; the others take level 1 when a cut-first side is trimmed, else
    // 0.
    bool cut_first = false;
    fractional_double cut_length;
};

// Moves both corners of a piece, waste or cut by (dx, dy); the stored length, width and thickness
// stay.
template <class R>
void move_corners(R& r, const fractional_double& dx, const fractional_double& dy) {
    r.top_x.add_assign(dx);
    r.bottom_x.add_assign(dx);
    r.top_y.add_assign(dy);
    r.bottom_y.add_assign(dy);
}

void set_corners(t_cut_fractional& c, const t_point& from, const t_point& to) {
    c.top_x = from.x;
    c.top_y = from.y;
    c.bottom_x = to.x;
    c.bottom_y = to.y;
}

}  // namespace

// Builds a list of n default-constructed wastes, copies the old ones after them and swaps it in.
// The old wastes keep their order from index n on, and the first n are blank for the caller to
// fill.
void t_solution_fractional_2d::insert_front_wastes(int32_t n) {
    if (n <= 0) return;
    std::vector<t_waste_fractional_2d> moved(static_cast<std::size_t>(n));
    moved.reserve(static_cast<std::size_t>(n) + wastes.size());
    for (const t_waste_fractional_2d& w : wastes)
        moved.emplace_back().assign(w);
    wastes.swap(moved);
}

// Both lists are rebuilt the same way: n default cuts, then the old ones copied field by field
// with their level raised. With level_shift 2, an old cut of level 0 becomes level 2, which leaves
// levels 0 and 1 to the trim cuts.
void t_solution_fractional_2d::insert_front_cuts(int32_t n, int32_t level_shift) {
    if (n <= 0) return;
    for (std::vector<t_cut_fractional>* list : {&cuts, &cuts_relative}) {
        std::vector<t_cut_fractional> moved(static_cast<std::size_t>(n));
        moved.reserve(static_cast<std::size_t>(n) + list->size());
        for (const t_cut_fractional& c : *list) {
            t_cut_fractional& copy = moved.emplace_back();
            copy.top_x = c.top_x;
            copy.top_y = c.top_y;
            copy.bottom_x = c.bottom_x;
            copy.bottom_y = c.bottom_y;
            copy.thickness = c.thickness;
            copy.level = c.level + level_shift;
            copy.position = c.position;
        }
        list->swap(moved);
    }
}

// Example: a 1000 × 500 layout with left and right trims 10, top 5, bottom 0 and kerf 4 becomes a
// 1020 × 505 board, with n 3 and level_shift 2. The left strip runs (0,0)–(6,505) with its cut at
// x 6, and the right strip runs (1014,0)–(1020,505) with its cut at x 1010, both on level 0. The
// top strip runs (10,0)–(1010,1) with its cut at y 1, on level 1. cut_length grows by 2010.
void t_solution_fractional_2d::apply_trims(const t_trim_rect_fractional& trims, const fractional_double& kerf) {
    const fractional_double& top = trims.top;
    const fractional_double& left = trims.left;
    const fractional_double& bottom = trims.bottom;
    const fractional_double& right = trims.right;
    const fractional_double& k = kerf;

    // The board grows before l and w are taken, so every line below is placed on the full sheet.
    board.width = board.width.add(top).add(bottom);
    board.length = board.length.add(left).add(right);
    board.trim = trims;
    board.bottom_corner = {board.length, board.width};
    const fractional_double l = board.length;
    const fractional_double w = board.width;
    const fractional_double zero;

    const bool top_cut = top.greater_double(trimmed_above);
    const bool left_cut = left.greater_double(trimmed_above);
    const bool bottom_cut = bottom.greater_double(trimmed_above);
    const bool right_cut = right.greater_double(trimmed_above);
    const int32_t n = int32_t(top_cut) + int32_t(left_cut) + int32_t(bottom_cut) + int32_t(right_cut);
    num_trim_wastes = n;
    // One level for the pair across the length and one for the pair across the width, each only
    // when a side of that pair is trimmed.
    const int32_t level_shift = int32_t(left_cut || right_cut) + int32_t(top_cut || bottom_cut);

    // Moved before the strips are inserted, so the new strips are not shifted.
    for (t_piece_fractional_2d& p : pieces)
        move_corners(p, left, top);
    for (t_waste_fractional_2d& r : wastes)
        move_corners(r, left, top);
    for (t_cut_fractional& c : cuts)
        move_corners(c, left, top);
    for (t_cut_fractional& c : cuts_relative)
        move_corners(c, left, top);

    insert_front_wastes(n);

    // The two sides across the longer direction run the whole way and are cut first; the other
    // two lie between them.
    const fractional_double l_less_right = l.subtract(right);
    const fractional_double w_less_bottom = w.subtract(bottom);
    std::array<t_trim_side, 4> sides;
    // A square sheet takes this branch: left and right span the whole width w and come first,
    // while top and bottom lie between them, inner_length long.
    if (l.greater_or_equal(w)) {
        const fractional_double inner_length = l_less_right.subtract(left);
        const fractional_double left_line = left.subtract(k);
        const t_point right_line_from{l_less_right.subtract(left), zero};
        sides[0] = {left_cut, {zero, zero}, {left_line, w}, {left_line, zero}, {left_line, w},
                    {left_line, zero}, {left_line, w}, true, w};
        sides[1] = {right_cut, {l_less_right.add(k), zero}, {l, w}, {l_less_right, zero}, {l_less_right, w},
                    right_line_from, {right_line_from.x, w}, true, w};
        const fractional_double top_line = top.subtract(k);
        sides[2] = {top_cut, {left, zero}, {l_less_right, top_line}, {left, top_line}, {l_less_right, top_line},
                    {left, top_line}, {l_less_right, top_line}, false, inner_length};
        const fractional_double bottom_relative = w_less_bottom.subtract(top);
        sides[3] = {bottom_cut, {left, w_less_bottom.add(k)}, {l_less_right, w},
                    {left, w_less_bottom}, {l_less_right, w_less_bottom},
                    {left, bottom_relative}, {l_less_right, bottom_relative}, false, inner_length};
    } else {
        const fractional_double inner_width = w_less_bottom.subtract(top);
        const fractional_double top_line = top.subtract(k);
        sides[0] = {top_cut, {zero, zero}, {l, top_line}, {zero, top_line}, {l, top_line},
                    {zero, top_line}, {l, top_line}, true, l};
        const fractional_double bottom_relative = w_less_bottom.subtract(top);
        sides[1] = {bottom_cut, {zero, w_less_bottom.add(k)}, {l, w}, {zero, w_less_bottom}, {l, w_less_bottom},
                    {zero, bottom_relative}, {l, bottom_relative}, true, l};
        const fractional_double left_line = left.subtract(k);
        sides[2] = {left_cut, {zero, top}, {left_line, w_less_bottom}, {left_line, top}, {left_line, w_less_bottom},
                    {left_line, top}, {left_line, w_less_bottom}, false, inner_width};
        const fractional_double right_relative = l_less_right.subtract(left);
        sides[3] = {right_cut, {l_less_right.add(k), top}, {l, w_less_bottom}, {l_less_right, top},
                    {l_less_right, w_less_bottom}, {right_relative, top}, {right_relative, w_less_bottom}, false,
                    inner_width};
    }

    // The strips fill the blank front wastes in side order, skipping untrimmed sides, so cut-first
    // strips come before the others.
    std::size_t next = 0;
    for (const t_trim_side& s : sides) {
        if (!s.trimmed) continue;
        t_waste_fractional_2d& strip = wastes[next++];
        strip.top_x = s.strip_top.x;
        strip.top_y = s.strip_top.y;
        strip.bottom_x = s.strip_bottom.x;
        strip.bottom_y = s.strip_bottom.y;
        strip.is_trim = 1;
        strip.length = strip.bottom_x.subtract(strip.top_x);
        strip.width = strip.bottom_y.subtract(strip.top_y);
    }

    // Raising the optimiser's own levels leaves room for the trim levels set below.
    insert_front_cuts(n, level_shift);
    next = 0;
    int32_t first = 0;
    for (const t_trim_side& s : sides) {
        if (!s.trimmed) continue;
        // The cut-first sides come first in sides, so when neither of them is trimmed, first stays
        // 0 and the inner trims also get level 0.
        const int32_t level = s.cut_first ? 0 : first;
        t_cut_fractional& cut = cuts[next];
        set_corners(cut, s.cut_from, s.cut_to);
        cut.thickness = k;
        cut.level = level;
        t_cut_fractional& relative = cuts_relative[next];
        set_corners(relative, s.relative_from, s.relative_to);
        relative.thickness = k;
        relative.level = level;
        // Each trim cut adds its own length: the whole side for a cut-first side, the span between
        // the first cuts otherwise.
        cut_length.add_assign(s.cut_length);
        if (s.cut_first) first = 1;
        ++next;
    }
}
