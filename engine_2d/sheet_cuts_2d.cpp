// The cut list of a layout: redundant cuts, cutting order, sort and the outline cuts of nested
// layouts.

#include <algorithm>

#include "engine_2d/sheet_2d.h"
#include "foundation/middle_pivot_sort.h"

namespace {

bool within(int32_t v, int32_t lo, int32_t hi) {
    return lo <= v && v <= hi;
}

// True when cut j lies on the same line as cut i and within its extent.
bool lies_within(const t_cut_2d_int& i, const t_cut_2d_int& j, bool i_marked) {
    if (i.is_x_cut() && j.is_x_cut() && i.x1 == j.x1)
        return within(j.y1, i.y1, i.y2) && within(j.y2, i.y1, i.y2) &&
               (j.y1 != i.y1 || j.y2 != i.y2 || !i_marked);
    if (i.is_y_cut() && j.is_y_cut() && i.y1 == j.y1)
        return within(j.x1, i.x1, i.x2) && within(j.x2, i.x1, i.x2) &&
               (j.x1 != i.x1 || j.x2 != i.x2 || !i_marked);
    return false;
}

struct t_rect {
    int32_t a, b, c, d;  // (a, b) - (c, d)
};

// The cut that starts the rectangle's guillotine tree, or -1: the topmost y-cut across its whole
// length, unless an x-cut across its whole width stands at that cut's end; else the leftmost
// such x-cut. Among equals the first in the list.
int32_t first_cut_of(const std::vector<t_cut_2d_int>& cuts, int32_t count, const std::vector<bool>& used,
                     const t_rect& r) {
    int32_t chosen = -1;
    for (int32_t i = 0; i < count; ++i) {
        const t_cut_2d_int& k = cuts[i];
        if (used[i] || !k.is_y_cut() || k.x1 != r.a || k.x2 != r.c || !within(k.y1, r.b, r.d)) continue;
        if (chosen < 0 || k.y1 < cuts[chosen].y1) chosen = i;
    }
    auto spans_width = [&](const t_cut_2d_int& k) {
        return k.is_x_cut() && k.y1 == r.b && k.y2 == r.d && within(k.x1, r.a, r.c);
    };
    if (chosen >= 0) {
        for (int32_t i = 0; i < count; ++i) {
            if (!used[i] && spans_width(cuts[i]) && cuts[i].x1 == cuts[chosen].x2) {
                chosen = -1;
                break;
            }
        }
    }
    if (chosen >= 0) return chosen;
    for (int32_t i = 0; i < count; ++i) {
        if (used[i] || !spans_width(cuts[i])) continue;
        if (chosen < 0 || cuts[i].x1 < cuts[chosen].x1) chosen = i;
    }
    return chosen;
}

}  // namespace

int compare_cuts_2d_int(const t_cut_2d_int& a, const t_cut_2d_int& b) {
    if (a.level != b.level) return a.level < b.level ? -1 : 1;
    if (a.is_x_cut() && b.is_x_cut()) {
        if (a.y1 != b.y1) return a.y1 < b.y1 ? -1 : 1;
        if (a.x1 != b.x1) return a.x1 < b.x1 ? -1 : 1;
        return 0;
    }
    if (a.is_y_cut() && b.is_y_cut()) {
        if (a.x1 != b.x1) return a.x1 < b.x1 ? -1 : 1;
        if (a.y1 != b.y1) return a.y1 < b.y1 ? -1 : 1;
        return 0;
    }
    return 0;
}

void t_basic_sheet_2d_int::remove_redundant_cuts() {
    std::vector<bool> marked(static_cast<std::size_t>(cut_count), false);
    for (int32_t i = 0; i < cut_count; ++i) {
        for (int32_t j = 0; j < cut_count; ++j) {
            if (j == i || marked[j]) continue;
            if (lies_within(cuts[i], cuts[j], marked[i])) marked[j] = true;
        }
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < cut_count; ++i) {
        if (marked[i]) continue;
        if (kept != i) cuts[kept] = cuts[i];
        ++kept;
    }
    cut_count = kept;
}

bool t_basic_sheet_2d_int::order_cuts(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (cut_count == 0) return false;
    std::vector<bool> used(static_cast<std::size_t>(cut_count), false);
    std::vector<t_cut_2d_int> ordered;
    ordered.reserve(static_cast<std::size_t>(cut_count));
    // Depth first: the part before a cut is finished before the part after it.
    std::vector<t_rect> pending{{x1, y1, x2, y2}};
    while (!pending.empty()) {
        const t_rect r = pending.back();
        pending.pop_back();
        const int32_t chosen = first_cut_of(cuts, cut_count, used, r);
        if (chosen < 0) continue;
        const t_cut_2d_int& k = cuts[chosen];
        used[chosen] = true;
        ordered.push_back(k);
        if (k.is_y_cut()) {
            pending.push_back({r.a, k.y1 + k.thickness, r.c, r.d});
            pending.push_back({r.a, r.b, r.c, k.y1});
        } else {
            pending.push_back({k.x1 + k.thickness, r.b, r.c, r.d});
            pending.push_back({r.a, r.b, k.x1, r.d});
        }
    }
    if (static_cast<int32_t>(ordered.size()) != cut_count) return false;
    std::copy(ordered.begin(), ordered.end(), cuts.begin());
    return true;
}

void t_basic_sheet_2d_int::sort_cuts() {
    middle_pivot_sort(cuts.data(), 0, cut_count - 1, [](const t_cut_2d_int& a, const t_cut_2d_int& b) {
        return compare_cuts_2d_int(a, b) < 0;
    });
}

void t_basic_sheet_2d_int::add_outline_cuts(int32_t k, uint8_t skip_border) {
    if (piece_count == 0) return;
    std::vector<t_cut_2d_int> outline(static_cast<std::size_t>(4) * piece_count);
    int32_t n = 0;
    auto add = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t thickness, uint8_t side) {
        t_cut_2d_int& c = outline[n++];
        c.x1 = ax;
        c.y1 = ay;
        c.x2 = bx;
        c.y2 = by;
        c.thickness = thickness;
        c.position = side;
    };
    // A side on the sheet's edge gets a cut only when the border is not skipped.
    auto wanted = [skip_border](int32_t at, int32_t edge, bool inside) {
        return inside || (at == edge && !skip_border);
    };
    for (int32_t i = 0; i < piece_count; ++i) {
        const t_piece_2d_int& p = pieces[i];
        if (wanted(p.y1, 0, p.y1 > 0)) add(p.x1, p.y1 - k, p.x2, p.y1 - k, k, 3);
        if (wanted(p.x2, length, p.x2 < length)) add(p.x2, p.y1, p.x2, p.y2, std::min(k, length - p.x2), 4);
        if (wanted(p.y2, width, p.y2 < width)) add(p.x2, p.y2, p.x1, p.y2, std::min(k, width - p.y2), 1);
        if (wanted(p.x1, 0, p.x1 > 0)) add(p.x1 - k, p.y2, p.x1 - k, p.y1, k, 2);
    }
    cuts.swap(outline);
    cut_count = n;
}
