/*
 * Implements the contour operations: the cached box, area and perimeter, the centroid, shifts,
 * turns and mirrors, refreshing and pruning of arc data, reversal to counter-clockwise order,
 * comparisons, and cutting arcs into pieces monotone in y. Vertices and edges are parallel arrays
 * indexed together, and next() closes the ring, so every removal or reversal moves both arrays in
 * step. Arcs hold copies of their end vertices and a derived radius and angles. The
 * transformations keep these up to date themselves, while update_edges rebuilds them from the
 * vertices. count_y_monotone_edges sizes the output, and split_y_monotone then trims it to the
 * pieces it actually made.
 */
#include "foundation/my_polygon.h"

#include <cmath>
#include <initializer_list>

#include "foundation/numeric.h"

namespace {

// Below this an area counts as counter-clockwise and a bulge as none.
constexpr double small_eps = 1e-6;

// Angles of a turned arc are brought back into the range once.
double wrap_turned_angle(double a) {
    // One shift by a full turn is enough for angles in [-360, 720): 380 becomes 20 and -10 becomes
    // 350. A value just below zero, down to -1e-6, is kept as it is rather than pushed up to
    // nearly 360.
    if (a >= 360.0) a -= 360.0;
    if (a < -small_eps) a += 360.0;
    return a;
}

// Where the two ends of an arc lie against the vertical through its centre.
struct t_arc_ends {
    bool opposite;    // on opposite sides (exact): the arc passes the top or the bottom once
    bool both_right;  // both right of the centre (eps)
    bool both_left;   // both left of the centre (eps)
};

t_arc_ends arc_ends(const t_my_point& v, const t_my_point& w, const t_my_point& c, double eps) {
    t_arc_ends s;
    // The product is negative only when the ends lie strictly on both sides. An end exactly on the
    // vertical gives false here, and the eps tests below decide that case.
    s.opposite = (w.x - c.x) * (v.x - c.x) < 0.0;
    s.both_right = compare_eps(v.x, c.x, eps) > 0 && compare_eps(w.x, c.x, eps) > 0;
    s.both_left = compare_eps(v.x, c.x, eps) < 0 && compare_eps(w.x, c.x, eps) < 0;
    return s;
}

}  // namespace

t_my_polygon::t_my_polygon(int32_t n) {
    resize(n);
}

void t_my_polygon::resize(int32_t n) {
    // A negative count is treated as zero, and assign replaces every old element with a default
    // one.
    const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
    vertices.assign(size, t_my_vertex());
    edges.assign(size, t_my_edge());
}

void t_my_polygon::clear() {
    vertices.clear();
    // shrink_to_fit asks the vectors to release their memory, not just to empty it.
    vertices.shrink_to_fit();
    edges.clear();
    edges.shrink_to_fit();
    box.reset();
}

void t_my_polygon::update_box() {
    const int32_t n = count();
    // An empty contour gets a zeroed box rather than one left over from earlier data.
    if (n < 1) {
        box.set_zero();
        return;
    }
    box.min.assign(vertices[0]);
    box.max.assign(vertices[0]);
    for (int32_t i = 1; i < n; ++i) {
        const t_my_vertex& v = vertices[i];
        if (v.x < box.min.x) box.min.x = v.x;
        if (v.x > box.max.x) box.max.x = v.x;
        if (v.y < box.min.y) box.min.y = v.y;
        if (v.y > box.max.y) box.max.y = v.y;
    }
    // A straight edge lies within the box of its end vertices, so only arcs can widen the box, by
    // the circle extremes they pass.
    for (int32_t i = 0; i < n; ++i) {
        if (!edges[i].is_arc) continue;
        double min_x, min_y, max_x, max_y;
        edges[i].bounds(vertices[i], vertices[next(i)], min_x, min_y, max_x, max_y);
        if (min_x < box.min.x) box.min.x = min_x;
        if (max_x > box.max.x) box.max.x = max_x;
        if (min_y < box.min.y) box.min.y = min_y;
        if (max_y > box.max.y) box.max.y = max_y;
    }
    box.update_size();
}

double t_my_polygon::shoelace_sum() const {
    const int32_t n = count();
    double sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        const t_my_vertex& a = vertices[i];
        const t_my_vertex& b = vertices[next(i)];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

double t_my_polygon::signed_area() const {
    double result = 0.5 * shoelace_sum();
    // The vertex polygon counts each arc as its chord. The segment between arc and chord is then
    // added for a counter-clockwise arc and taken away for a clockwise one.
    for (const t_my_edge& e : edges) {
        if (!e.is_arc) continue;
        if (e.direction == 1)
            result -= e.segment_area();
        else
            result += e.segment_area();
    }
    return result;
}

void t_my_polygon::update_area() {
    area = signed_area();
    // Only a clearly clockwise result flips the sign and clears ccw. Otherwise ccw keeps whatever
    // value it had, so only make_counter_clockwise sets it back to 1.
    if (area < -small_eps) {
        area = -area;
        ccw = 0;
    }
}

void t_my_polygon::update_perimeter() {
    const int32_t n = count();
    double sum = 0;
    for (int32_t i = 0; i < n; ++i)
        sum += edges[i].is_arc ? edges[i].arc_length() : point_distance(vertices[i], vertices[next(i)]);
    perimeter = sum;
}

t_my_point t_my_polygon::centroid() const {
    const int32_t n = count();
    const double a = signed_area();
    if (n == 0) return t_my_point();
    if (a == 0.0) {
        // No area to weigh by: the mean of the vertices still lies on the contour's hull.
        t_my_point mean;
        for (const t_my_vertex& v : vertices) {
            mean.x += v.x;
            mean.y += v.y;
        }
        return t_my_point(mean.x / n, mean.y / n);
    }
    // This is the polygon centroid over the vertices alone. For the unit square
    // (0,0),(1,0),(1,1),(0,1) the crosses are 0, 1, 1, 0, so sx = sy = 3 and a = 1, which gives
    // (3/6, 3/6) = (0.5, 0.5). The divisor uses the area from signed_area, arcs included.
    double sx = 0;
    double sy = 0;
    for (int32_t i = 0; i < n; ++i) {
        const t_my_vertex& p = vertices[i];
        const t_my_vertex& q = vertices[next(i)];
        const double cross = p.x * q.y - p.y * q.x;
        sx += cross * (p.x + q.x);
        sy += cross * (p.y + q.y);
    }
    return t_my_point(sx / (6.0 * a), sy / (6.0 * a));
}

t_my_point t_my_polygon::box_center() const {
    return t_my_point((box.min.x + box.max.x) / 2.0, (box.min.y + box.max.y) / 2.0);
}

t_my_point t_my_polygon::reference_point(int32_t kind, const t_my_point& p) const {
    if (kind == 1) return box_center();
    if (kind == 2) return centroid();
    return p;
}

void t_my_polygon::translate(double dx, double dy) {
    // An empty contour has nothing to move. Otherwise the box is shifted as well, so it stays
    // valid without a call to update_box.
    if (count() == 0) return;
    for (t_my_vertex& v : vertices) {
        v.x += dx;
        v.y += dy;
    }
    // Only arcs keep their own copies of points, and a shift changes neither radius nor angles.
    // The start and end fields of straight edges are left as they were.
    for (t_my_edge& e : edges) {
        if (!e.is_arc) continue;
        for (t_my_point* p : {&e.center, &e.start, &e.end}) {
            p->x += dx;
            p->y += dy;
        }
    }
    box.min.x += dx;
    box.min.y += dy;
    box.max.x += dx;
    box.max.y += dy;
}

void t_my_polygon::rotate(const t_my_point& p, double a) {
    const int32_t n = count();
    // Arc centres turn about p with the vertices, and the stored angles shift by the same a and
    // are wrapped at 360.
    for (t_my_vertex& v : vertices)
        v.rotate(p, a);
    for (int32_t i = 0; i < n; ++i) {
        t_my_edge& e = edges[i];
        if (!e.is_arc) continue;
        e.center.rotate(p, a);
        e.start_angle = wrap_turned_angle(e.start_angle + a);
        e.end_angle = wrap_turned_angle(e.end_angle + a);
        // The end points are copied from the vertices that have already been turned, which keeps
        // them identical to those vertices. Box, radius and sweep are left alone.
        e.start.assign(vertices[i]);
        e.end.assign(vertices[next(i)]);
    }
}

void t_my_polygon::mirror_x() {
    mirror(&t_my_point::x, mirror_angle_x);
}

void t_my_polygon::mirror_y() {
    mirror(&t_my_point::y, mirror_angle_y);
}

void t_my_polygon::mirror(double t_my_point::*coord, double (*mirror_angle)(double)) {
    for (t_my_vertex& v : vertices)
        v.*coord = -(v.*coord);
    for (t_my_edge& e : edges) {
        if (!e.is_arc) continue;
        // Negating one coordinate reverses the sense of turning, so each arc flips its direction.
        // Radius and sweep stay, and start and end are negated like the centre.
        e.direction = static_cast<uint8_t>(1 - e.direction);
        for (t_my_point* p : {&e.center, &e.start, &e.end})
            p->*coord = -(p->*coord);
        e.start_angle = mirror_angle(e.start_angle);
        e.end_angle = mirror_angle(e.end_angle);
    }
}

void t_my_polygon::update_arc_radii(double eps) {
    const int32_t n = count();
    for (int32_t i = 0; i < n; ++i) {
        t_my_edge& e = edges[i];
        if (!e.is_arc) continue;
        // The radius comes from vertex i rather than from the start field, so it holds even while
        // start is out of date.
        e.radius = point_distance(e.center, vertices[i]);
        e.update_angles(eps);
    }
}

void t_my_polygon::update_edges(double eps) {
    const int32_t n = count();
    for (int32_t i = 0; i < n; ++i) {
        t_my_edge& e = edges[i];
        if (e.is_arc) {
            // start and end must be copied before update_radius and update_angles, which read
            // them. An existing bulge is kept, and only one near zero is computed afresh.
            e.start.assign(vertices[i]);
            e.end.assign(vertices[next(i)]);
            e.update_radius();
            e.update_angles(eps);
            if (equal_eps(e.bulge, 0.0, small_eps)) e.update_bulge();
        } else if (e.bulge > small_eps || e.bulge < -small_eps) {
            e.start.assign(vertices[i]);
            e.end.assign(vertices[next(i)]);
            e.arc_from_bulge();
        }
    }
}

void t_my_polygon::remove_at(int32_t i) {
    // Erasing the same index in both arrays keeps edge i as the edge leaving vertex i. The edge
    // out of the removed vertex goes, and the previous edge now runs on to the vertex that
    // followed it.
    vertices.erase(vertices.begin() + i);
    edges.erase(edges.begin() + i);
}

void t_my_polygon::clean_up(double tol_len, double tol_angle) {
    // Degenerate arcs: a full or empty turn is straightened (a full circle then has length 0 and
    // goes in the next pass); an arc of radius 0 goes with its start vertex.
    for (int32_t i = 0; i < count();) {
        // The index advances only when nothing was removed, and count() is read again at each
        // test, so the element that slid into place i is checked next.
        t_my_edge& e = edges[i];
        if (e.is_arc) {
            if (equal_eps(e.start_angle, e.end_angle, tol_len) ||
                equal_eps(e.sweep_angle, 360.0, tol_angle) || equal_eps(e.sweep_angle, 0.0, tol_angle)) {
                e.is_arc = 0;
            } else if (equal_eps(e.radius, 0.0, tol_len)) {
                remove_at(i);
                continue;
            }
        }
        ++i;
    }
    // Zero-length straight edges.
    for (int32_t i = 0; i < count();) {
        t_my_edge& e = edges[i];
        if (e.is_arc) {
            // Arcs stay in this pass whatever their length, and their radius is made non-negative.
            e.radius = std::fabs(e.radius);
        } else if (point_distance(vertices[i], vertices[next(i)]) <= tol_len) {
            // For vertices (0,0), (0,0), (2,0) joined by straight edges, edge 0 has length 0, so
            // vertex 0 and edge 0 go and the contour keeps (0,0), (2,0).
            remove_at(i);
            continue;
        }
        ++i;
    }
    // The middle vertex of three collinear ones joined by straight edges.
    for (int32_t i = 0; i < count();) {
        // next wraps, so the triple runs round the end of the ring. With two straight edges the
        // first and third vertex are the same point, the test gives 0, and repeated removal
        // empties the contour.
        const int32_t j = next(i);
        const int32_t k = next(j);
        const t_my_vertex& a = vertices[i];
        const t_my_vertex& b = vertices[j];
        const t_my_vertex& c = vertices[k];
        if (!edges[i].is_arc && !edges[j].is_arc &&
            equal_eps(signed_area2(a.x, a.y, b.x, b.y, c.x, c.y), 0.0, tol_len)) {
            // After the removal i stays, so the vertex that now follows is tested as the new
            // middle against the same a.
            remove_at(j);
            continue;
        }
        ++i;
    }
}

bool t_my_polygon::is_clockwise(double eps) const {
    // Arcs are ignored here, so only the chords decide the orientation.
    return compare_eps(shoelace_sum(), 0.0, eps) <= 0;
}

void t_my_polygon::make_counter_clockwise(double eps) {
    const int32_t n = count();
    if (n == 0 || !is_clockwise(eps)) return;
    // The vertex order is reversed: new vertex k is old vertex n-1-k.
    std::vector<t_my_vertex> new_vertices(vertices.rbegin(), vertices.rend());
    std::vector<t_my_edge> new_edges(edges.size());
    for (int32_t k = 0; k < n; ++k) {
        // New edge k runs from old vertex n-1-k back to old vertex n-2-k: old edge n-2-k backwards.
        const t_my_edge& old = edges[((n - 2 - k) % n + n) % n];
        // For n = 4, k = 0 takes old edge 2 (old vertex 3 to 2) and k = 3 takes old edge 3 (old
        // vertex 0 to 3). The double modulo turns the -1 of k = n-1 into n-1, since % in C++ keeps
        // the sign of a negative operand.
        t_my_edge e = old;
        if (e.is_arc) {
            // A reversed arc covers the same piece of circle, so it turns the other way and swaps
            // its ends and angles, while radius, sweep and bulge stay.
            e.direction = static_cast<uint8_t>(1 - old.direction);
            e.start = old.end;
            e.end = old.start;
            e.start_angle = old.end_angle;
            e.end_angle = old.start_angle;
        }
        // The tag belongs to the edge that starts at the same vertex.
        e.index = edges[n - 1 - k].index;
        new_edges[k] = e;
    }
    vertices.swap(new_vertices);
    edges.swap(new_edges);
    // Reversal changes neither the absolute area nor the box, so only ccw is set.
    ccw = 1;
}

bool t_my_polygon::is_rectangle(double eps) const {
    // Exactly four vertices are required, and any arc rules the contour out at once.
    if (count() != 4) return false;
    for (const t_my_edge& e : edges)
        if (e.is_arc) return false;
    const t_my_vertex& a = vertices[0];
    const t_my_vertex& b = vertices[1];
    const t_my_vertex& c = vertices[2];
    const t_my_vertex& d = vertices[3];
    auto eq = [eps](double p, double q) { return equal_eps(p, q, eps); };
    // Two orders are accepted: a vertical first edge, then alternating, or a horizontal first
    // edge, then alternating. For example, (0,0),(2,0),(2,1),(0,1) fits the second.
    return (eq(a.x, b.x) && eq(b.y, c.y) && eq(c.x, d.x) && eq(d.y, a.y)) ||
           (eq(a.y, b.y) && eq(b.x, c.x) && eq(c.y, d.y) && eq(d.x, a.x));
}

bool t_my_polygon::equals(const t_my_polygon& other, double eps) const {
    const int32_t n = count();
    // area is the cached value, so both polygons need update_area before this test compares
    // anything real.
    if (n != other.count() || !equal_eps(area, other.area, eps)) return false;
    auto same_point = [eps](const t_my_point& p, const t_my_point& q) {
        return equal_eps(p.x, q.x, eps) && equal_eps(p.y, q.y, eps);
    };
    // Only the first vertex of other that matches our vertex 0 is tried as the start.
    int32_t anchor = -1;
    for (int32_t i = 0; i < n && anchor < 0; ++i)
        if (same_point(other.vertices[i], vertices[0])) anchor = i;
    if (anchor < 0) return false;
    // Vertices are matched in the same running direction from the anchor, so a copy with reversed
    // order does not match.
    for (int32_t j = 0; j < n; ++j)
        if (!same_point(vertices[j], other.vertices[(anchor + j) % n])) return false;
    // Edges are compared only by kind and, for arcs, by centre; radius and direction are not
    // checked.
    for (int32_t k = 0; k < n; ++k) {
        const t_my_edge& mine = edges[k];
        const t_my_edge& theirs = other.edges[(anchor + k) % n];
        if (mine.is_arc != theirs.is_arc) return false;
        if (mine.is_arc && !same_point(mine.center, theirs.center)) return false;
    }
    return true;
}

void t_my_polygon::count_y_monotone_edges(int32_t& n, double eps) const {
    const int32_t m = count();
    // Each edge counts once. An arc whose ends lie on both sides of the centre adds one cut, and
    // an arc going the long way round on one side adds two.
    n = m;
    for (int32_t i = 0; i < m; ++i) {
        const t_my_edge& e = edges[i];
        if (!e.is_arc) continue;
        const t_my_vertex& v = vertices[i];
        const t_my_vertex& w = vertices[next(i)];
        const t_arc_ends s = arc_ends(v, w, e.center, eps);
        if (s.opposite) {
            n += 1;
            continue;
        }
        // A level arc counts as both up and down, so it may add two here, though split_y_monotone,
        // which tests strictly, can leave it whole. The count is therefore only a bound.
        const int order = compare_eps(v.y, w.y, eps);
        const bool level_or_up = order <= 0;
        const bool level_or_down = order >= 0;
        // Clockwise motion runs up on the left of a circle and down on the right. A clockwise arc
        // on the left that goes down must therefore pass the top and the bottom; counter-clockwise
        // arcs are the mirror case.
        if (e.direction == 1) {
            if ((s.both_left && level_or_down) || (s.both_right && level_or_up)) n += 2;
        } else {
            if ((s.both_left && level_or_up) || (s.both_right && level_or_down)) n += 2;
        }
    }
}

void t_my_polygon::split_y_monotone(std::vector<t_my_point>& points, std::vector<t_my_edge>& out_edges,
                                    int32_t& n, double eps) const {
    // The arrays are sized to the bound so that pieces can be written by index, and they are
    // trimmed at the end.
    int32_t bound = 0;
    count_y_monotone_edges(bound, eps);
    points.assign(static_cast<std::size_t>(bound), t_my_point());
    out_edges.assign(static_cast<std::size_t>(bound), t_my_edge());

    int32_t k = 0;
    const int32_t m = count();
    for (int32_t i = 0; i < m; ++i) {
        const t_my_edge& e = edges[i];
        const t_my_vertex& v = vertices[i];
        const t_my_vertex& w = vertices[next(i)];
        // points[k] is always the start of piece k, so each edge writes its start vertex first.
        points[k] = t_my_point(v.x, v.y);
        if (!e.is_arc) {
            out_edges[k].is_arc = 0;
            ++k;
            continue;
        }
        const t_my_point c = e.center;
        // The radius is measured from the centre to v, not taken from the stored field.
        const double r = point_distance(c, v);
        const t_my_point top(c.x, c.y + r);
        const t_my_point bottom(c.x, c.y - r);
        auto piece = [&](int32_t j, const t_my_point& from, const t_my_point& to) {
            t_my_edge& p = out_edges[j];
            p.is_arc = 1;
            p.center = c;
            p.direction = e.direction;
            p.radius = r;
            p.start = from;
            p.end = to;
        };
        const bool clockwise = e.direction == 1;
        const t_arc_ends s = arc_ends(v, w, c, eps);
        if (s.opposite) {
            // Going left a counter-clockwise arc passes the top, a clockwise one the bottom;
            // going right the other way round.
            const bool leftwards = compare_eps(w.x, v.x, eps) <= 0;
            // A counter-clockwise arc from (1,0) to (-1,0) about the origin goes left, so it is
            // cut at the top (0,1). That gives the pieces (1,0) to (0,1) and (0,1) to (-1,0).
            const t_my_point& split = leftwards != clockwise ? top : bottom;
            piece(k, v, split);
            points[k + 1] = split;
            piece(k + 1, split, w);
            k += 2;
            continue;
        }
        // Both ends on one side, the arc going the long way round past top and bottom.
        const t_my_point* first = nullptr;
        const t_my_point* second = nullptr;
        // A clockwise arc going up on the right, or down on the left, goes round the far side; the
        // counter-clockwise cases mirror this. Only these cases set the two cut points, in the
        // order the arc meets them.
        if (clockwise) {
            const bool up = compare_eps(v.y, w.y, eps) < 0;
            if (up && s.both_right) {
                first = &bottom;
                second = &top;
            } else if (!up && s.both_left) {
                first = &top;
                second = &bottom;
            }
        } else {
            const bool down = compare_eps(v.y, w.y, eps) > 0;
            if (down && s.both_right) {
                first = &top;
                second = &bottom;
            } else if (!down && s.both_left) {
                first = &bottom;
                second = &top;
            }
        }
        // With no long way round the arc is already monotone in y and is copied as one piece.
        if (first == nullptr) {
            piece(k, v, w);
            ++k;
            continue;
        }
        piece(k, v, *first);
        points[k + 1] = *first;
        piece(k + 1, *first, *second);
        points[k + 2] = *second;
        piece(k + 2, *second, w);
        k += 3;
    }
    // k is the number of pieces made, which is never more than the bound.
    n = k;
    points.resize(static_cast<std::size_t>(k));
    out_edges.resize(static_cast<std::size_t>(k));
}
