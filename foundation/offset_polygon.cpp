#include "foundation/offset_polygon.h"

#include <cmath>

#include "foundation/edge_intersection.h"
#include "foundation/numeric.h"

void TOffsetPolygon::clear() {
    t_my_polygon::clear();
    inflated_min = t_my_point();
    inflated_max = t_my_point();
}

void TOffsetPolygon::assign_polygon(const t_my_polygon& p) {
    if (this != &p) t_my_polygon::assign(p);
    inflated_min = t_my_point();
    inflated_max = t_my_point();
}

void t_my_edge::min_y_point(const t_my_point& v, const t_my_point& w, double eps, t_my_point& q,
                            double& angle, bool& level) const {
    // The lower end to begin with, with its own direction, so that a walk starting there begins
    // the arc at its start angle.
    const bool w_lower = compare_eps(w.y, v.y, eps) < 0;
    q = w_lower ? w : v;
    angle = w_lower ? end_angle : start_angle;
    const t_my_point bottom(center.x, center.y - radius);
    auto passes_bottom = [&]() {
        if (compare_eps(q.y, bottom.y, eps) >= 0) {
            q = bottom;
            angle = 270.0;
        }
    };
    const double s = start_angle;
    const double w_sweep = sweep_angle;
    auto le = [eps](double a, double b) { return compare_eps(a, b, eps) <= 0; };
    if (direction == 1) {
        if (le(270.0, s) && le(s - w_sweep, 270.0)) passes_bottom();
        if (le(0.0, s) && le(s - w_sweep, -90.0)) passes_bottom();
    } else {
        if (le(s, 270.0) && le(270.0, s + w_sweep)) passes_bottom();
        if (le(s, 630.0) && le(630.0, s + w_sweep)) passes_bottom();
    }
    level = equal_eps(q.y, w.y, eps);
}

namespace {

// The end of a corner arc that is not known until the next moved edge is.
constexpr double open_end = 1e200;

// An angle turned by a half turn, brought back below a full one.
double half_turn(double a) {
    a += 180.0;
    if (a > 360.0) a -= 360.0;
    return a;
}

t_my_point along(const t_my_point& p, double length, double direction) {
    return t_my_point(p.x + length * std::cos(direction), p.y + length * std::sin(direction));
}

// Every edge moved outwards by d (to its right, the contour running counter-clockwise), with an
// arc of radius d about each vertex joining the end of one moved edge to the start of the next.
// A concave corner gives an arc of more than a half turn: a loop that the walk cuts away.
TOffsetPolygon raw_offset(const t_my_polygon& p, double d, double tol_len, double tol_angle) {
    const int32_t n = p.count();
    TOffsetPolygon raw;
    raw.resize(2 * n);
    for (int32_t e = 0; e < n; ++e) {
        const t_my_vertex& v = p.vertices[e];
        const t_my_vertex& w = p.vertices[(e + 1) % n];
        const t_my_edge& source = p.edges[e];
        const int32_t i = 2 * e;
        const int32_t j = 2 * e + 1;
        const double length = sqrt_clamped((v.x - w.x) * (v.x - w.x) + (v.y - w.y) * (v.y - w.y));
        const double heading = std::atan2(w.y - v.y, w.x - v.x);
        double normal = heading - geometry_half_pi;
        if (normal < 0.0) normal += 2.0 * geometry_pi;

        t_my_edge& moved = raw.edges[i];
        if (!source.is_arc) {
            raw.vertices[i].set_point(along(v, d, normal));
            raw.vertices[j].set_point(along(raw.vertices[i], length, heading));
        } else {
            // The outward side of a counter-clockwise arc is away from its centre; a clockwise
            // arc grows towards its centre and, past it, comes out on the far side.
            double r = source.direction == 1 ? source.radius - d : source.radius + d;
            double a0 = source.start_angle;
            double a1 = source.end_angle;
            if (compare_eps(r, 0.0, tol_len) < 0) {
                r = std::fabs(r);
                a0 = half_turn(a0);
                a1 = half_turn(a1);
            }
            moved.is_arc = 1;
            moved.center = source.center;
            moved.direction = source.direction;
            moved.sweep_angle = source.sweep_angle;
            moved.radius = r;
            moved.start_angle = a0;
            moved.end_angle = a1;
            raw.vertices[i].set_point(along(source.center, r, deg_to_rad(a0)));
            raw.vertices[j].set_point(along(source.center, r, deg_to_rad(a1)));
            moved.start.assign(raw.vertices[i]);
            moved.end.assign(raw.vertices[j]);
        }
        t_my_edge& corner = raw.edges[j];
        corner.is_arc = 1;
        corner.center.assign(w);
        corner.radius = d;
        corner.direction = 0;
        corner.start.assign(raw.vertices[j]);
        corner.end.x = open_end;
    }
    const int32_t m = raw.count();
    for (int32_t k = 0; k < m; ++k) {
        t_my_edge& e = raw.edges[k];
        if (!e.is_arc || !equal_eps(e.end.x, open_end, tol_len)) continue;
        // A corner where the contour runs straight on gets a full turn, which the clean-up removes.
        e.end.assign(raw.vertices[(k + 1) % m]);
        e.update_angles(tol_len);
    }
    raw.clean_up(tol_len, tol_angle);
    return raw;
}

// Where the walk over the raw offset starts: its lowest point, which lies on the outer envelope
// whatever loops the raw offset makes. Of equal heights the last one in contour order wins.
struct t_walk_start {
    t_my_vertex lowest;
    int32_t edge = 0;  // the raw edge the point lies on (or starts)
    double from = 0;   // its direction on that edge when the edge is an arc
};

t_walk_start lowest_point(const TOffsetPolygon& raw, double tol_len) {
    const int32_t m = raw.count();
    t_walk_start start;
    start.lowest.set_point(raw.vertices[0]);
    bool on_arc = false;
    for (int32_t k = 0; k < m; ++k) {
        const t_my_vertex& v = raw.vertices[k];
        if (compare_eps(start.lowest.y, v.y, tol_len) >= 0) {
            start.lowest.set_point(v);
            start.edge = k;
            on_arc = false;
        }
        const t_my_edge& e = raw.edges[k];
        if (!e.is_arc) continue;
        t_my_point q;
        double angle = 0;
        bool level = false;
        e.min_y_point(v, raw.vertices[(k + 1) % m], tol_len, q, angle, level);
        if (!level && compare_eps(start.lowest.y, q.y, tol_len) >= 0) {
            start.lowest.set_point(q);
            start.edge = k;
            on_arc = true;
            start.from = angle;
        }
    }
    // A walk that starts at the first vertex of an arc walks that arc from its start angle.
    if (!on_arc && raw.edges[start.edge].is_arc) start.from = raw.edges[start.edge].start_angle;
    return start;
}

// The first crossing ahead of the current point on the raw edge being walked.
struct t_crossing {
    bool found = false;
    int32_t edge = -1;             // the raw edge crossed
    t_my_vertex point;             // tag 0
    double angle_on_walked = 0;    // its direction on the walked edge when that is an arc
    double measure = 0;            // sweep from the current point (arc) or distance (straight)
    double angle_on_crossed = -1;  // its direction on the crossed edge when that is an arc
};

// Candidates are the raw edges after the walked one, up to and including the start edge; the
// edge walked just before and the one right before the walked edge are left out. Of two crossings
// at the same distance (within tol_len) the later candidate wins.
t_crossing nearest_crossing(const TOffsetPolygon& raw, int32_t walked, int32_t walked_before,
                            int32_t start_edge, const t_my_point& t, double from, double tol_len) {
    const int32_t m = raw.count();
    const t_my_edge& f = raw.edges[walked];
    const t_my_vertex& f0 = raw.vertices[walked];
    const t_my_vertex& f1 = raw.vertices[(walked + 1) % m];
    double bound = f.is_arc ? f.sweep_angle + 1.0 : point_distance(f0, f1) + 1.0;
    const int32_t past_start = (start_edge + 1) % m;
    t_crossing best;
    for (int32_t step = 0, j = (walked + 1) % m;; ++step, j = (j + 1) % m) {
        if ((j + 1) % m == walked) break;
        if (step > 0 && j == past_start) break;
        if (j == walked_before) continue;
        const t_my_vertex& q0 = raw.vertices[j];
        const t_my_vertex& q1 = raw.vertices[(j + 1) % m];
        const t_my_edge& other = raw.edges[j];
        t_my_vertex x;
        double angle_f = -1;
        double angle_j = -1;
        double measure = 0;
        if (f.is_arc) {
            if (!intersect_arc_edge(q0, q1, f, from, other, x, angle_f, angle_j, tol_len)) continue;
            measure = arc_sweep_between(from, angle_f, f.direction, tol_len);
            if (compare_eps(measure, 0.0, tol_len) <= 0 || compare_eps(measure, 360.0, tol_len) >= 0)
                continue;
        } else {
            if (!intersect_segment_edge(f0, f1, q0, q1, t, other, x, angle_j, tol_len)) continue;
            measure = point_distance(t, x);
            if (compare_eps(measure, 0.0, tol_len) <= 0) continue;
        }
        if (compare_eps(bound, measure, tol_len) < 0) continue;
        bound = measure;
        best.found = true;
        best.edge = j;
        best.point = x;
        best.angle_on_walked = angle_f;
        best.measure = measure;
        best.angle_on_crossed = angle_j;
    }
    return best;
}

// A new edge of the result: the kind of raw edge source, an arc with its centre, radius and
// direction beginning at start_angle.
void begin_edge(t_my_edge& e, const t_my_edge& source, double start_angle) {
    e = t_my_edge();
    e.is_arc = source.is_arc;
    if (!source.is_arc) return;
    e.center = source.center;
    e.radius = source.radius;
    e.direction = source.direction;
    e.start_angle = start_angle;
}

// Walks the raw offset from its lowest point, jumping at every crossing onto the edge crossed, so
// that the loops are left behind. False when the walk runs past its bound (it cannot on a sound
// raw offset).
bool walk_envelope(const TOffsetPolygon& raw, double tol_len, TOffsetPolygon& g) {
    const int32_t m = raw.count();
    if (m < 2) return false;
    const t_walk_start start = lowest_point(raw, tol_len);
    const int32_t u = start.edge;
    const int32_t capacity = 2 * m + 1;
    g.resize(capacity);

    int32_t walked = u;
    int32_t walked_before = u;
    t_my_point t = start.lowest;
    double from = start.from;
    int32_t last = 0;
    bool crossed = false;
    g.vertices[0] = start.lowest;
    begin_edge(g.edges[0], raw.edges[u], from);
    do {
        // Every step moves the walk forward towards the start edge.
        if (last + 1 >= capacity || last > m) return false;
        const t_crossing c = nearest_crossing(raw, walked, walked_before, u, t, from, tol_len);
        t_my_edge& current = g.edges[last];
        if (c.found) {
            if (current.is_arc) {
                current.end_angle = c.angle_on_walked;
                current.sweep_angle = c.measure;
            }
            ++last;
            g.vertices[last] = c.point;
            begin_edge(g.edges[last], raw.edges[c.edge], c.angle_on_crossed);
            t = c.point;
            from = c.angle_on_crossed;
            walked_before = walked;
            walked = c.edge;
            crossed = true;
        } else {
            if (current.is_arc) {
                current.end_angle = raw.edges[walked].end_angle;
                current.update_sweep();
            }
            walked_before = walked;
            walked = (walked + 1) % m;
            const t_my_edge& next = raw.edges[walked];
            ++last;
            g.vertices[last].set_point(raw.vertices[walked]);
            begin_edge(g.edges[last], next, next.start_angle);
            t = raw.vertices[walked];
            if (next.is_arc) from = next.start_angle;
            crossed = false;
        }
    } while (walked != u);

    // Back on the start edge: an arc there is the same arc as the first edge, so the two join.
    if (g.edges[last].is_arc) {
        t_my_edge& first = g.edges[0];
        if (crossed) {
            g.vertices[0].set_point(t);
            first.start_angle = from;
        } else {
            g.vertices[0].set_point(raw.vertices[u]);
            first.start_angle = raw.edges[u].start_angle;
        }
        first.update_sweep();
        --last;
    }
    g.vertices.resize(static_cast<std::size_t>(last + 1));
    g.edges.resize(static_cast<std::size_t>(last + 1));
    return true;
}

// The box of p grown by d on every side, as four straight edges.
void set_grown_box(TOffsetPolygon& g, const t_my_box& box, double d) {
    g.clear();
    g.resize(4);
    g.vertices[0].set_point(t_my_point(box.min.x - d, box.min.y - d));
    g.vertices[1].set_point(t_my_point(box.max.x + d, box.min.y - d));
    g.vertices[2].set_point(t_my_point(box.max.x + d, box.max.y + d));
    g.vertices[3].set_point(t_my_point(box.min.x - d, box.max.y + d));
    g.update_box();
}

}  // namespace

TOffsetPolygon t_my_polygon::build_offset(double d, double tol_len, double tol_angle,
                                          TOffsetPolygon& raw) const {
    t_my_polygon p(*this);
    p.update_box();
    const t_my_box given_box = p.box;
    p.clean_up(tol_len, tol_angle);
    p.update_box();

    TOffsetPolygon g;
    if (p.count() == 0) {
        // Nothing of area is left (a contour of collinear or repeated points): its box grown by d
        // still keeps the cutter away from where it lies.
        raw.clear();
        if (count() > 0) set_grown_box(g, given_box, d);
        return g;
    }
    raw = raw_offset(p, d, tol_len, tol_angle);
    const bool walked = walk_envelope(raw, tol_len, g);
    if (walked) {
        g.clean_up(tol_len, tol_angle);
        g.update_box();
    }
    // A sound result is at least 2d wider and higher than the contour; anything less means the
    // walk went astray, and the grown box is the safe answer.
    if (!walked || g.count() == 0 || g.box.width < 2.0 * d + p.box.width - tol_len ||
        g.box.height < 2.0 * d + p.box.height - tol_len) {
        set_grown_box(g, p.box, d);
        return g;
    }
    const int32_t n = g.count();
    for (int32_t j = 0; j < n; ++j) {
        t_my_edge& e = g.edges[j];
        if (!e.is_arc) continue;
        e.start.assign(g.vertices[j]);
        e.end.assign(g.vertices[(j + 1) % n]);
    }
    g.update_box();
    return g;
}

void t_my_polygon::offset(double d, double tol_len, double tol_angle) {
    if (compare_eps(d, 0.0, tol_len) <= 0) return;
    TOffsetPolygon raw;
    const TOffsetPolygon g = build_offset(d, tol_len, tol_angle, raw);
    vertices = g.vertices;
    edges = g.edges;
    for (t_my_edge& e : edges)
        if (e.is_arc) e.update_sweep();
}
