// Scan conversion of outlines with arcs and of circles into rows of x intervals.
//
// Every scan line y0 + m * resolution is crossed by the contours; each crossing records how far in
// x the contour reaches in the strip above (upper range) and below (lower range) before it leaves
// the strip through its far line (flag 1) or turns back to the scan line (flag 2). The crossings
// that enter a strip, paired in x order, bound the material that touches the scan line from that
// side; the row of a strip is the union of what its lower line sees above and its upper line sees
// below.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine_any_shape/x_grid.h"
#include "foundation/numeric.h"

namespace {

struct t_crossing_record {
    uint8_t upper_flag = 0;
    uint8_t lower_flag = 0;
    double x = 0;
    double lower_min = 0;
    double lower_max = 0;
    double upper_min = 0;
    double upper_max = 0;

    explicit t_crossing_record(double at)
        : x(at), lower_min(at), lower_max(at), upper_min(at), upper_max(at) {}

    void widen_up(double v, double eps) {
        if (compare_eps(v, upper_min, eps) < 0) upper_min = v;
        if (compare_eps(v, upper_max, eps) > 0) upper_max = v;
    }
    void widen_down(double v, double eps) {
        if (compare_eps(v, lower_min, eps) < 0) lower_min = v;
        if (compare_eps(v, lower_max, eps) > 0) lower_max = v;
    }
};

// A contour as pieces monotone in y: vertex i, and edge i from vertex i to vertex i + 1.
struct t_scan_contour {
    std::vector<t_my_point> points;
    std::vector<t_my_edge> edges;
    int32_t count = 0;
};

void add_contour(const t_my_polygon* polygon, const t_my_circle* circle, double eps,
                 std::vector<t_scan_contour>& contours) {
    t_scan_contour c;
    if (polygon != nullptr && polygon->count() > 0) {
        polygon->split_y_monotone(c.points, c.edges, c.count, eps);
    } else if (circle != nullptr) {
        circle->to_arcs(c.points, c.edges, c.count);
    }
    if (c.count >= 2) contours.push_back(std::move(c));
}

// Raster x of a length: rounded to nearest, held inside the range of int32_t.
int32_t raster_x(double v, double scale) {
    const double r = std::floor(v * scale + 0.5);
    if (!(r > -2147483648.0)) return std::numeric_limits<int32_t>::min();
    if (!(r < 2147483647.0)) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

// The row a point at height dy above the raster's bottom lies in; -1 on a row boundary.
int32_t key_row(double dy, double resolution, double precision) {
    const double rows = dy / resolution;
    const double whole = std::trunc(rows);
    if (equal_eps(rows, whole, precision)) return -1;
    return static_cast<int32_t>(whole);
}

// One scan line and the two strips beside it.
class t_scan_line {
public:
    t_scan_line(double y, double resolution, double eps) : y_(y), resolution_(resolution), eps_(eps) {}

    void collect(const t_scan_contour& c, std::vector<t_crossing_record>& records) const;

private:
    double y_;
    double resolution_;
    double eps_;

    int side(double v) const { return compare_eps(v, y_, eps_); }  // -1 below, 0 on, 1 above

    // x of the contour between vertex from and its neighbour to at height y. Walking backward the
    // edge is turned round first, so that an arc is asked the way it is walked.
    double edge_x(const t_scan_contour& c, int32_t from, int32_t to, bool forward, double y) const {
        t_my_edge e = forward ? c.edges[from] : c.edges[to];
        if (!forward && e.is_arc) {
            std::swap(e.start, e.end);
            e.direction = static_cast<uint8_t>(1 - e.direction);
        }
        const t_my_point& p = c.points[from];
        const t_my_point& q = c.points[to];
        double x = std::fabs(y - p.y) <= std::fabs(y - q.y) ? p.x : q.x;
        e.x_at_y(p, q, y, eps_, x);
        return x;
    }

    // An arc piece bulges farthest in x at the height of its centre; where that lies inside the
    // strip (and inside the piece) the strip must reach that far too.
    template <class Widen>
    void widen_by_bulge(const t_scan_contour& c, int32_t from, int32_t to, bool forward, double lo, double hi,
                        Widen widen) const {
        const t_my_edge& e = forward ? c.edges[from] : c.edges[to];
        if (!e.is_arc) return;
        const double cy = e.center.y;
        const double a = std::min(c.points[from].y, c.points[to].y);
        const double b = std::max(c.points[from].y, c.points[to].y);
        if (!(cy > a && cy < b && cy >= lo && cy <= hi)) return;
        double x = 0;
        if (e.arc_x_at_y(cy, eps_, x)) widen(x);
    }

    // Follows the contour from vertex s (entered from t) through the strip above the line (up) or
    // below it, widening that side's range, until it leaves the strip through the far line (flag 1)
    // or comes back to the scan line (flag 2).
    void sweep(const t_scan_contour& c, int32_t s, int32_t t, bool forward, bool up,
               t_crossing_record& r) const {
        const double toward = up ? 1.0 : -1.0;
        const double far = y_ + toward * resolution_;
        const double lo = up ? y_ : far;
        const double hi = up ? far : y_;
        uint8_t& flag = up ? r.upper_flag : r.lower_flag;
        auto widen = [&](double v) {
            if (up)
                r.widen_up(v, eps_);
            else
                r.widen_down(v, eps_);
        };
        // Signed so that "inside the strip" reads the same either way: beyond the line, short of
        // the far one.
        auto past_line = [&](double v) { return compare_eps(toward * v, toward * y_, eps_) > 0; };
        auto short_of_far = [&](double v) { return compare_eps(toward * v, toward * far, eps_) < 0; };
        widen_by_bulge(c, t, s, forward, lo, hi, widen);
        for (int32_t guard = 0; guard < c.count; ++guard) {
            const double vy = c.points[s].y;
            if (!(past_line(vy) && short_of_far(vy))) break;
            widen(c.points[s].x);
            flag = 2;
            t = s;
            s = forward ? (s + 1) % c.count : (s + c.count - 1) % c.count;
            widen_by_bulge(c, t, s, forward, lo, hi, widen);
        }
        if (short_of_far(c.points[s].y)) {
            widen(edge_x(c, t, s, forward, y_));  // back to the scan line
        } else {
            widen(edge_x(c, t, s, forward, far));
            flag = 1;
        }
    }
};

void t_scan_line::collect(const t_scan_contour& c, std::vector<t_crossing_record>& records) const {
    const int32_t k = c.count;
    auto next = [k](int32_t i) { return (i + 1) % k; };
    auto prev = [k](int32_t i) { return (i + k - 1) % k; };
    for (int32_t i = 0; i < k; ++i) {
        const int32_t p = prev(i);
        const t_my_point& vp = c.points[p];
        const t_my_point& vi = c.points[i];
        if (equal_eps(vp.y, vi.y, eps_) || side(vp.y) == 0) continue;
        if (side(vi.y) == 0) {
            // A run of vertices on the line, from i to l; s is the first vertex after it. The
            // predecessor p lies off the line, so the run ends at p at the latest.
            int32_t l = i;
            while (next(l) != p && side(c.points[next(l)].y) == 0)
                l = next(l);
            const int32_t s = next(l);
            const bool p_below = side(vp.y) < 0;
            const bool s_below = side(c.points[s].y) < 0;
            const double xi = vi.x;
            const double xl = c.points[l].x;
            if (p_below == s_below) {
                // Touching the line from one side: both ends of the run enter the same strip.
                t_crossing_record a(xi);
                sweep(c, p, i, false, !p_below, a);
                t_crossing_record b(xl);
                sweep(c, s, l, true, !p_below, b);
                records.push_back(a);
                records.push_back(b);
            } else {
                // Passing through: one record, or two where the run along the line has a length.
                struct t_run_end {
                    int32_t off_line, on_line;
                    bool forward;
                    double x;
                };
                const t_run_end at_p{p, i, false, xi};
                const t_run_end at_s{s, l, true, xl};
                const t_run_end& above = p_below ? at_s : at_p;
                const t_run_end& below = p_below ? at_p : at_s;
                t_crossing_record a(above.x);
                sweep(c, above.off_line, above.on_line, above.forward, true, a);
                if (!equal_eps(above.x, below.x, eps_)) {
                    records.push_back(a);
                    a = t_crossing_record(below.x);
                }
                sweep(c, below.off_line, below.on_line, below.forward, false, a);
                records.push_back(a);
            }
            continue;
        }
        if (side(vp.y) * side(vi.y) >= 0) continue;  // the edge stays on one side
        t_crossing_record r(edge_x(c, p, i, true, y_));
        const bool going_up = vi.y > vp.y;
        sweep(c, i, p, true, going_up, r);
        sweep(c, p, i, false, !going_up, r);
        records.push_back(r);
    }
}

// x at the line, then the upper and the lower range; the first key that differs decides.
int compare_records(const t_crossing_record& a, const t_crossing_record& b, double eps) {
    for (const auto key :
         {&t_crossing_record::x, &t_crossing_record::upper_min, &t_crossing_record::upper_max,
          &t_crossing_record::lower_min, &t_crossing_record::lower_max}) {
        const int order = compare_eps(a.*key, b.*key, eps);
        if (order != 0) return order;
    }
    return 0;
}

// Exchanges neighbours out of order and steps back after each exchange; records equal within the
// precision keep their order.
void sort_records(std::vector<t_crossing_record>& records, double eps) {
    std::size_t i = 1;
    while (i < records.size()) {
        if (i == 0 || compare_records(records[i - 1], records[i], eps) <= 0) {
            ++i;
        } else {
            std::swap(records[i - 1], records[i]);
            --i;
        }
    }
}

struct t_range {
    double min;
    double max;
};

t_range upper_range(const t_crossing_record& r) {
    return {r.upper_min, r.upper_max};
}
t_range lower_range(const t_crossing_record& r) {
    return {r.lower_min, r.lower_max};
}

// Chains that lean over their neighbours can put a later interval's start before an earlier one's;
// the union does not depend on how equal starts are ordered.
void finish_row(t_grid_x_row& row) {
    std::sort(row.intervals.begin(), row.intervals.end(),
              [](const t_grid_x_interval& a, const t_grid_x_interval& b) { return a.start < b.start; });
    row.normalise();
}

// Material: the records that enter the strip, two by two. Each interval spans both boundary chains
// whole, so nothing between them is left out.
void fill_inside(const std::vector<t_crossing_record>& records, bool upper, double scale, t_grid_x_row& row) {
    const t_crossing_record* first = nullptr;
    for (const t_crossing_record& r : records) {
        if ((upper ? r.upper_flag : r.lower_flag) == 0) continue;
        if (first == nullptr) {
            first = &r;
            continue;
        }
        const t_range a = upper ? upper_range(*first) : lower_range(*first);
        const t_range b = upper ? upper_range(r) : lower_range(r);
        row.append_interval(raster_x(std::min(a.min, b.min), scale), raster_x(std::max(a.max, b.max), scale));
        first = nullptr;
    }
    finish_row(row);
}

// What a sheet lacks: from the box's left edge to the first chain, between the second and third and
// so on, and from the last chain to the box's right edge.
void fill_outside(const std::vector<t_crossing_record>& records, bool upper, double x_min, double x_max,
                  double scale, t_grid_x_row& row) {
    std::vector<t_range> ranges;
    for (const t_crossing_record& r : records)
        if ((upper ? r.upper_flag : r.lower_flag) != 0)
            ranges.push_back(upper ? upper_range(r) : lower_range(r));
    const std::size_t k = ranges.size();
    if (k == 0) return;
    row.append_interval(raster_x(x_min, scale), raster_x(ranges[0].max, scale));
    for (std::size_t i = 1; i + 1 < k; i += 2)
        row.append_interval(raster_x(std::min(ranges[i].min, ranges[i + 1].min), scale),
                            raster_x(std::max(ranges[i].max, ranges[i + 1].max), scale));
    row.append_interval(raster_x(ranges[k - 1].min, scale), raster_x(x_max, scale));
    finish_row(row);
}

}  // namespace

void t_x_grid::build(const t_my_polygon* outline, const t_my_circle* circle, uint8_t kind,
                     const t_hole_any* holes, int32_t hole_count, double row_height, double precision,
                     uint8_t part_mode, double scale) {
    clear();
    resolution = row_height;
    x_scale = scale;
    const bool is_circle = kind == 1;
    if (is_circle ? circle == nullptr : outline == nullptr) return;
    const t_my_box& box = is_circle ? circle->box : outline->box;

    // Raster x is 32-bit: a shape reaching beyond it (a part many times wider than the widest
    // sheet) could never be placed anyway, and is marked so instead of wrapping round.
    const double scaled_width = box.width * scale;
    const double rows_high = box.height / row_height;
    const double far_x = std::max(std::fabs(box.min.x), std::fabs(box.max.x)) * scale + 1.0;
    if (!(scaled_width < 2147483647.0) || !(far_x < 2147483647.0) || !(rows_high < 2147483646.0)) {
        unplaceable = 1;
        width = std::numeric_limits<int32_t>::max();
        return;
    }
    width = static_cast<int32_t>(scaled_width);
    const double whole_rows = std::trunc(rows_high);
    const int32_t n =
        static_cast<int32_t>(whole_rows) + (equal_eps(rows_high, whole_rows, precision) ? 0 : 1);
    if (n <= 0) return;
    const double y0 = box.min.y;

    if (is_circle) {
        const double r = circle->radius;
        const double cx = circle->center.x;
        key_points.push_back({0, raster_x(cx, scale)});
        key_points.push_back({key_row(r, row_height, precision), raster_x(cx - r, scale)});
        key_points.push_back({key_row(r, row_height, precision), raster_x(cx + r, scale)});
        key_points.push_back({key_row(2 * r, row_height, precision), raster_x(cx, scale)});
    } else {
        for (const t_my_vertex& v : outline->vertices)
            key_points.push_back({key_row(v.y - y0, row_height, precision), raster_x(v.x, scale)});
    }

    std::vector<t_scan_contour> contours;
    add_contour(is_circle ? nullptr : outline, is_circle ? circle : nullptr, precision, contours);
    for (int32_t j = 0; j < hole_count && holes != nullptr; ++j) {
        if (part_mode && !holes[j].usable) continue;
        add_contour(holes[j].shape.polygon.get(), holes[j].shape.circle.get(), precision, contours);
    }

    rows.assign(static_cast<std::size_t>(n), t_grid_x_row());
    std::vector<t_grid_x_row> lower_rows(static_cast<std::size_t>(n) + 1);
    std::vector<t_crossing_record> records;
    for (int32_t m = 0; m <= n; ++m) {
        records.clear();
        const t_scan_line line(y0 + m * row_height, row_height, precision);
        for (const t_scan_contour& c : contours)
            line.collect(c, records);
        sort_records(records, precision);
        if (part_mode) {
            if (m < n) fill_inside(records, true, scale, rows[m]);
            if (m > 0) fill_inside(records, false, scale, lower_rows[m]);
        } else {
            if (m < n) fill_outside(records, true, box.min.x, box.max.x, scale, rows[m]);
            if (m > 0) fill_outside(records, false, box.min.x, box.max.x, scale, lower_rows[m]);
        }
    }
    // Strip i lies between scan lines i and i + 1: what line i saw above and line i + 1 below.
    for (int32_t i = 0; i < n; ++i)
        rows[i].merge(lower_rows[i + 1], 0);
}
