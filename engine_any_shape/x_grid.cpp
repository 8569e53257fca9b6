/*
 * Row-based occupancy rasters used to place one shape on another. Each row holds x intervals
 * sorted by start, and normalise and merge keep them that way. stamp merges a piece's rows into a
 * sheet raster. collides tests one offset: a few key points may reject it early, and otherwise the
 * piece's rows are walked against the sheet's rows. find_lowest_position calls collides
 * repeatedly, jumping to the next_x it returns, and records where the search stopped in the bound.
 */
#include "engine_any_shape/x_grid.h"

#include <algorithm>
#include <limits>

void t_grid_x_row::insert_shifted(int32_t p, const t_grid_x_interval& interval, int32_t shift) {
    // p is clamped, so any p, even a negative one, inserts; the interval lands at index p, before
    // the old p-th interval.
    const int32_t at = std::clamp(p, 0, count());
    intervals.insert(intervals.begin() + at, {interval.start + shift, interval.end + shift});
}

void t_grid_x_row::remove_at(int32_t p) {
    if (p < 0 || p >= count()) return;
    intervals.erase(intervals.begin() + p);
}

// The intervals must already be sorted by start. For example, [0,5] [5,8] [10,12] becomes [0,8]
// [10,12], because touching intervals join.
void t_grid_x_row::normalise() {
    if (intervals.empty()) return;
    std::size_t kept = 0;
    for (std::size_t r = 1; r < intervals.size(); ++r) {
        t_grid_x_interval& last = intervals[kept];
        if (last.end >= intervals[r].start) {
            if (intervals[r].end > last.end) last.end = intervals[r].end;
        } else {
            intervals[++kept] = intervals[r];
        }
    }
    intervals.resize(kept + 1);
}

void t_grid_x_row::merge(const t_grid_x_row& other, int32_t shift) {
    if (other.intervals.empty()) return;
    // Merged from the back into the grown array: an interval of other goes after ours of the same
    // start, as inserting it before the first larger start would put it.
    std::size_t i = intervals.size();
    // The gap k - i always equals j. When j reaches 0, our remaining intervals already sit at
    // their final indices and need no copy.
    std::size_t j = other.intervals.size();
    intervals.resize(i + j);
    std::size_t k = i + j;
    while (j > 0) {
        const t_grid_x_interval& theirs = other.intervals[j - 1];
        if (i > 0 && intervals[i - 1].start > theirs.start + shift) {
            intervals[--k] = intervals[--i];
        } else {
            intervals[--k] = {theirs.start + shift, theirs.end + shift};
            --j;
        }
    }
    normalise();
}

void t_x_grid::update_max_x() {
    bool any = false;
    int32_t largest = 0;
    for (const t_grid_x_row& r : rows) {
        if (r.intervals.empty()) continue;
        // The last interval has the largest end only because the rows are normalised. A raster
        // with no intervals gives 0.
        const int32_t end = r.intervals.back().end;
        if (!any || end > largest) largest = end;
        any = true;
    }
    max_x_end = any ? largest : 0;
}

void t_x_grid::mirror_x_of(const t_x_grid& other) {
    // The source is about to be overwritten, so it is mirrored from a copy instead.
    if (this == &other) {
        const t_x_grid copy(other);
        mirror_x_of(copy);
        return;
    }
    const int32_t w = other.width;
    rows.assign(other.rows.size(), t_grid_x_row());
    for (std::size_t i = 0; i < other.rows.size(); ++i) {
        const std::vector<t_grid_x_interval>& from = other.rows[i].intervals;
        std::vector<t_grid_x_interval>& to = rows[i].intervals;
        to.reserve(from.size());
        // Walking the source backwards keeps the result sorted by start. For example, with width
        // 10, [2,5] becomes [5,8].
        for (auto it = from.rbegin(); it != from.rend(); ++it)
            to.push_back({w - it->end, w - it->start});
    }
    key_points.clear();
    for (const t_grid_key_point& k : other.key_points)
        key_points.push_back({k.row, w - k.x});
    width = other.width;
    resolution = other.resolution;
    x_scale = other.x_scale;
    unplaceable = other.unplaceable;
}

void t_x_grid::mirror_y_of(const t_x_grid& other) {
    if (this == &other) {
        const t_x_grid copy(other);
        mirror_y_of(copy);
        return;
    }
    const int32_t n = other.row_count();
    rows.assign(other.rows.rbegin(), other.rows.rend());
    key_points.clear();
    for (const t_grid_key_point& k : other.key_points)
        key_points.push_back({k.row == -1 ? -1 : n - 1 - k.row, k.x});
    width = other.width;
    resolution = other.resolution;
    x_scale = other.x_scale;
    unplaceable = other.unplaceable;
}

void t_x_grid::stamp(const t_x_grid& piece, int32_t x, int32_t row) {
    const int32_t n = row_count();
    for (int32_t i = 0; i < piece.row_count(); ++i) {
        const int32_t r = row + i;
        if (r < 0 || r >= n) continue;
        // merge shifts the piece's intervals by x and normalises, so the row stays sorted and
        // separate.
        rows[r].merge(piece.rows[i], x);
    }
}

bool t_x_grid::collides(const t_x_grid& piece, int32_t x, int32_t row, int32_t& next_x,
                        int32_t& row_skip) const {
    const int32_t n = row_count();
    row_skip = 0;
    // A few points of the outline reject most positions before the rows are compared; worth it
    // only when they are fewer than the rows.
    if (piece.key_count() < piece.row_count()) {
        for (const t_grid_key_point& k : piece.key_points) {
            if (k.row == -1 || row + k.row < 0 || row + k.row >= n) continue;
            const int32_t c = x + k.x;
            const std::vector<t_grid_x_interval>& here = rows[row + k.row].intervals;
            // This finds the first interval whose end is beyond c, so a point exactly at an end is
            // free.
            const auto it = std::upper_bound(here.begin(), here.end(), c,
                                             [](int32_t v, const t_grid_x_interval& a) { return v < a.end; });
            if (it == here.end()) {
                // Past the end of every interval: past the right edge of the sheet.
                if (here.empty() || c > here.back().start) {
                    row_skip = 1;
                    next_x = 0;
                    return true;
                }
                continue;
            }
            // Only a strict interior hit counts; touching a start or end is not an overlap.
            if (it->start < c && c < it->end) {
                // The next position puts this key point exactly on the blocking interval's end.
                // Since end > c, next_x > x, and the search always moves right.
                next_x = it->end - k.x;
                return true;
            }
        }
    }
    for (int32_t i = 0; i < piece.row_count(); ++i) {
        const int32_t r = row + i;
        if (r < 0 || r >= n) continue;
        const std::vector<t_grid_x_interval>& here = rows[r].intervals;
        // s is not reset between piece intervals, because those are sorted too, so each sheet row
        // is walked once per test.
        std::size_t s = 0;
        for (const t_grid_x_interval& p : piece.rows[i].intervals) {
            const int32_t ps = x + p.start;
            while (s < here.size() && here[s].end <= ps)
                ++s;
            // Running out of sheet intervals is treated like the key-point case beyond the last
            // interval, and the whole row is given up.
            if (s == here.size()) {
                row_skip = 1;
                next_x = 0;
                return true;
            }
            if (x + p.end <= here[s].start) continue;
            // For example, with x=3, piece [2,6] and sheet [4,9], the test gives 5 < 9 and 9 > 4,
            // so it collides; next_x = 9 - 2 = 7, which moves the piece interval to start at 9.
            next_x = here[s].end - p.start;
            return true;
        }
    }
    return false;
}

bool t_x_grid::find_lowest_position(const t_x_grid& piece, int32_t& x, int32_t& row, int32_t& max_row,
                                    t_bounds_entry& bound) const {
    for (int32_t r = bound.row == -1 ? 0 : bound.row; r <= max_row; ++r) {
        // The stored x applies only on the bound's own row. With no bound, x is -1 and the clamp
        // below raises it to 0.
        int32_t at = (r == bound.row || bound.row == -1) ? bound.x : 0;
        if (at < 0) at = 0;
        while (at <= width - piece.width) {
            int32_t next = 0;
            int32_t skip = 0;
            if (!collides(piece, at, r, next, skip)) {
                x = at;
                row = r;
                bound.x = at;
                bound.row = r;
                // Lowering max_row limits later searches to positions no higher than this one.
                max_row = r;
                return true;
            }
            if (skip) break;
            at = next;
        }
    }
    return false;
}

void t_x_grid::clear() {
    rows.clear();
    // x_scale and max_x_end keep their values. build calls this first and then sets resolution and
    // x_scale itself.
    key_points.clear();
    width = 0;
    resolution = 1.0;
    unplaceable = 0;
}
