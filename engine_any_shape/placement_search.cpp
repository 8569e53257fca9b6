/*
 * Two searches for a place of one part on the work raster. Each walks the part's orientations that
 * pass the gene filter of the current pass, and checks for a stop before each one.
 * find_lowest_placement lets the work raster find each orientation's lowest free row, narrows
 * later orientations to rows not yet beaten, and writes found x and searched rows into each
 * orientation's bounds entry. find_smallest_box_placement scans rows and leftmost free x itself
 * and keeps the place whose box over all placed pieces has the least area. Both reset out first
 * and return whether a place was taken.
 */
#include "engine_any_shape/placement_search.h"

#include <algorithm>

#include "engine_any_shape/part_any.h"
#include "engine_any_shape/search_job_any.h"
#include "engine_any_shape/x_grid.h"
#include "foundation/numeric.h"

namespace {

bool candidate(const t_placement_query_any& q, int32_t i) {
    // Orientations past the genes are never tried. Pass 0 takes those whose gene is 1 and pass 1
    // those whose gene is 0, so two passes together cover each orientation with a gene once.
    if (i >= q.gene_count) return false;
    return q.pass == 0 ? q.genes[i] == 1 : q.genes[i] == 0;
}

// The notification between orientations, then whether the run wants the search to end.
bool should_end(const t_placement_query_any& q) {
    if (q.progress != nullptr) q.progress->notify();
    return q.flags != nullptr && q.flags->any_set();
}

// The box of all placed pieces with piece p placed at (x, row).
t_my_box widened_box(const t_placement_query_any& q, const t_x_grid& p, int32_t x, int32_t row) {
    t_my_box box = *q.current_box;
    // The piece's rectangle starts at its raster x and row turned into lengths, with its widest
    // row end and its row count as extents; e.g. x 2000000, x_scale 1000, row 3, resolution 0.5
    // start it at (2000, 1.5).
    box.include_rect(x / q.x_scale, row * q.resolution, p.max_x_end / q.x_scale,
                     p.row_count() * q.resolution);
    return box;
}

}  // namespace

bool find_lowest_placement(const t_placement_query_any& q, t_placement_any& out) {
    out = t_placement_any();
    double best_y = q.limit_y;
    t_my_box best_box;
    bool taken = false;
    int32_t limit = 0;
    for (int32_t i = 0; i < q.orientation_count; ++i) {
        if (!candidate(q, i)) continue;
        if (should_end(q)) return taken;
        const t_x_grid& p = q.rasters[q.first_raster + i];
        t_bounds_entry& bound = q.bounds[q.first_raster + i];
        // m is the highest start row at which this orientation's raster still fits in the work
        // raster; a negative m means it is taller, so it is skipped.
        const int32_t m = q.work->row_count() - p.row_count();
        if (m < 0) continue;
        int32_t x = 0;
        int32_t row = 0;
        if (q.kind == any_kind_circle) {
            // A circle searches every fitting row and wins only on a strictly lower row, with no
            // box comparison and no narrowing of the limit.
            int32_t max_row = m;
            if (q.work->find_lowest_position(p, x, row, max_row, bound) &&
                compare_eps(row * q.resolution, best_y, q.precision) < 0) {
                best_y = row * q.resolution;
                out = {x, row, i};
                bound.x = x;
                taken = true;
            }
            continue;
        }
        // Once a place is taken, the other orientations need only be searched up to its row.
        if (!taken) limit = m;
        int32_t max_row = std::min(limit, m);
        if (!q.work->find_lowest_position(p, x, row, max_row, bound)) {
            // A failed search still raises the bound's row to the rows just searched.
            bound.row = std::max(bound.row, max_row);
            continue;
        }
        const double y = row * q.resolution;
        const int order = compare_eps(y, best_y, q.precision);
        if (order <= 0) {
            const t_my_box box = widened_box(q, p, x, row);
            if (order < 0 || box.area_less_than(best_box)) {
                best_box = box;
                best_y = y;
                out = {x, row, i};
                bound.x = x;
                taken = true;
            }
        }
        // The limit only shrinks, so each later orientation is searched no higher than the rows
        // this one was searched to.
        limit = std::min(limit, max_row);
    }
    return taken;
}

bool find_smallest_box_placement(const t_placement_query_any& q, t_placement_any& out) {
    out = t_placement_any();
    bool taken = false;
    // No place can be worth more than one that widens the box by the part's largest extent.
    int32_t w = 0;
    int32_t h = 0;
    // For a circle, only the first orientation is measured.
    const int32_t measured =
        q.kind == any_kind_circle ? std::min(q.orientation_count, 1) : q.orientation_count;
    for (int32_t i = 0; i < measured; ++i) {
        w = std::max(w, q.rasters[q.first_raster + i].max_x_end);
        h = std::max(h, q.rasters[q.first_raster + i].row_count());
    }
    t_my_box best_box = *q.current_box;
    // The starting best is the current box grown by the widest and tallest orientation plus one
    // unit, so any place that widens the box by less beats it.
    best_box.extend_by(w / q.x_scale + 1.0, h * q.resolution + 1.0);
    for (int32_t i = 0; i < q.orientation_count; ++i) {
        if (!candidate(q, i)) continue;
        if (should_end(q)) return taken;
        const t_x_grid& p = q.rasters[q.first_raster + i];
        const int32_t m = q.work->row_count() - p.row_count();
        if (m < 0) continue;
        // Rows rise only while the piece's top stays at or below the best box's top.
        for (int32_t row = 0; row <= m && (p.row_count() + row) * q.resolution <= best_box.max.y; ++row) {
            int32_t x = 0;
            while (x <= q.work->width - p.width) {
                int32_t next_x = 0;
                int32_t row_skip = 0;
                // collides gives the next x worth trying and whether the rest of the row can be
                // dropped. The first free x in a row is its leftmost, so the row ends there
                // whether or not that place wins.
                if (!q.work->collides(p, x, row, next_x, row_skip)) {
                    const t_my_box box = widened_box(q, p, x, row);
                    if (box.area_less_than(best_box)) {
                        best_box = box;
                        out = {x, row, i};
                        taken = true;
                    }
                    break;
                }
                if (row_skip) break;
                x = next_x;
            }
            // Nothing can beat a place inside the box the placed pieces already cover.
            if (best_box.fits_in(*q.current_box, q.precision)) break;
        }
    }
    return taken;
}
