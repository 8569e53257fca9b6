#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base_shape.h"
#include "foundation/my_circle.h"
#include "foundation/my_polygon.h"

// Scan-line rasters of the any-shape search. A raster is a stack of rows of equal height (the
// resolution, in length units), row i covering the strip from the shape's lowest y plus i rows to
// the next; each row holds sorted, separate x intervals in raster units (x times the x scale,
// rounded). A part's raster marks its material, a sheet's raster what is not available. y is
// coarse and conservative (a row covers everything the shape touches in its strip), x fine.

struct t_grid_x_interval {
    int32_t start = 0;
    int32_t end = 0;
};

// One row: intervals by start. After normalise they are separate (end < next start); intervals
// that only touch are merged, and in the collision test touching intervals do not overlap.
struct t_grid_x_row {
    std::vector<t_grid_x_interval> intervals;

    int32_t count() const { return static_cast<int32_t>(intervals.size()); }
    void append(const t_grid_x_interval& interval) { intervals.push_back(interval); }
    void append_interval(int32_t start, int32_t end) { intervals.push_back({start, end}); }
    void append_shifted(const t_grid_x_interval& interval, int32_t shift) {
        intervals.push_back({interval.start + shift, interval.end + shift});
    }
    // After the p-th interval: at the head for p = 0, at the tail for p >= count.
    void insert_shifted(int32_t p, const t_grid_x_interval& interval, int32_t shift);
    void remove_at(int32_t p);
    void clear() { intervals.clear(); }
    // Joins every interval that reaches the start of the next one.
    void normalise();
    // The union of this row and other shifted by shift; both sorted by start.
    void merge(const t_grid_x_row& other, int32_t shift);
};

struct t_grid_key_point {
    int32_t row = -1;  // -1: the point lies on a row boundary
    int32_t x = 0;
};

// Where a search of one raster may resume: no free position of it lies before (row, x) in
// row-then-x order on the current work raster.
struct t_bounds_entry {
    int32_t x = -1;
    int32_t row = -1;
};

class t_x_grid {
public:
    std::vector<t_grid_x_row> rows;
    int32_t width = 0;  // the box width times the x scale, truncated
    // Outline vertices (for a circle its four extreme points): a first, cheap test of a position.
    std::vector<t_grid_key_point> key_points;
    double resolution = 1.0;
    double x_scale = 1.0;
    int32_t max_x_end = 0;  // largest interval end, after update_max_x
    // The shape reaches farther than 32-bit raster x can hold (far wider than the widest sheet):
    // it has no rows and the widest possible width, so no search ever places it.
    uint8_t unplaceable = 0;

    int32_t row_count() const { return static_cast<int32_t>(rows.size()); }
    int32_t key_count() const { return static_cast<int32_t>(key_points.size()); }

    // Scan conversion of an outline (polygon, kind 0) or a circle (kind 1) with its holes. Part mode
    // 1: the material of a part, cutting out only the holes whose usable byte is set; part mode 0:
    // what a sheet does not offer, the box outside its outline and every defect. Boxes of the
    // outline or circle and of the holes must be up to date.
    void build(const t_my_polygon* outline, const t_my_circle* circle, uint8_t kind, const t_hole_any* holes,
               int32_t hole_count, double row_height, double precision, uint8_t part_mode, double scale);
    void update_max_x();
    void assign(const t_x_grid& other) {
        if (this != &other) *this = other;
    }
    // other reflected across the vertical line through the middle of its width.
    void mirror_x_of(const t_x_grid& other);
    // other reflected across the horizontal line through the middle of its rows.
    void mirror_y_of(const t_x_grid& other);
    // Merges every row of piece shifted by x into row row + i (rows outside this raster are left out).
    void stamp(const t_x_grid& piece, int32_t x, int32_t row);
    // Whether piece at (x, row) overlaps this raster. On a collision, next_x is the next x in the
    // row worth testing, or row_skip is 1 when no x further right can be free. The caller keeps
    // x <= width - piece.width and row <= row_count - piece.row_count.
    bool collides(const t_x_grid& piece, int32_t x, int32_t row, int32_t& next_x, int32_t& row_skip) const;
    // The lowest, then leftmost, free position of piece from the bound up to max_row. Found: the
    // position, the bound moved there and max_row lowered to its row.
    bool find_lowest_position(const t_x_grid& piece, int32_t& x, int32_t& row, int32_t& max_row,
                              t_bounds_entry& bound) const;
    void clear();
};

// The rasters of the distinct sheets, or of the part orientations.
struct TGridArray {
    std::vector<t_x_grid> rasters;

    int32_t count() const { return static_cast<int32_t>(rasters.size()); }
    void resize(int32_t n) { rasters.assign(n > 0 ? static_cast<std::size_t>(n) : 0, t_x_grid()); }
};

// One search bound per part orientation raster.
struct t_bounds_array {
    std::vector<t_bounds_entry> entries;

    int32_t count() const { return static_cast<int32_t>(entries.size()); }
    void resize(int32_t n) { entries.assign(n > 0 ? static_cast<std::size_t>(n) : 0, t_bounds_entry()); }
};
