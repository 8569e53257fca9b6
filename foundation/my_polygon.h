#pragma once

#include <cstdint>
#include <vector>

#include "foundation/geometry.h"
#include "foundation/my_edge.h"

namespace pugi {
class xml_node;
}

class TOffsetPolygon;

// A closed contour of straight and arc edges: edge i runs from vertex i to vertex (i + 1) mod count.
// The two arrays always have the same length; change it only through the constructor, resize or
// clear. An arc keeps copies of its two vertices in start and end: update_edges (or the operation
// itself) refreshes them after the vertices move. Area, perimeter, ccw and box are caches that
// only the operations named with them refresh; the transformations leave them to the owner.
class t_my_polygon {
public:
    std::vector<t_my_vertex> vertices;
    std::vector<t_my_edge> edges;
    double area = 0;       // absolute area, valid after update_area
    double perimeter = 0;  // valid after update_perimeter
    uint8_t ccw = 1;       // update_area clears it for a clockwise contour; make_counter_clockwise sets it
    t_my_box box;          // valid after update_box

    t_my_polygon() = default;
    // n vertices (0, 0, 0) and n straight edges with every field 0.
    explicit t_my_polygon(int32_t n);

    int32_t count() const { return static_cast<int32_t>(vertices.size()); }
    // Fresh arrays of n vertices and straight edges (none for n <= 0); caches untouched.
    void resize(int32_t n);
    void assign(const t_my_polygon& other) {
        if (this != &other) *this = other;
    }
    // Frees both arrays and empties the box; area, perimeter and ccw stay.
    void clear();

    void update_box();
    // Half the shoelace sum of the vertices, plus the segment of every counter-clockwise arc and
    // minus that of every clockwise one; positive for a counter-clockwise contour.
    double signed_area() const;
    // area := |signed_area|; a clockwise contour (below -1e-6) clears ccw.
    void update_area();
    void update_perimeter();
    // Centroid of the vertex polygon scaled by the area with arcs. A contour of zero area gives the
    // mean of its vertices.
    t_my_point centroid() const;
    t_my_point box_center() const;
    // The point a polygon turns about: 1 the box centre, 2 the centroid, any other kind p.
    t_my_point reference_point(int32_t kind, const t_my_point& p) const;

    void translate(double dx, double dy);
    void rotate(const t_my_point& p, double a);
    // Reflect in the y axis (mirror_x negates x) or the x axis (mirror_y negates y). The vertex
    // order stays, so the running direction turns; call make_counter_clockwise when it matters.
    void mirror_x();
    void mirror_y();

    // Every arc: radius from its centre and vertex i, then its angles (start and end as stored).
    void update_arc_radii(double eps);
    // Arcs take their end points from the vertices and get radius, angles and a missing bulge
    // refreshed; straight edges with a bulge become their arcs.
    void update_edges(double eps);
    // Straightens degenerate arcs, removes zero-length edges and the middle vertex of three
    // collinear ones. Caches are not refreshed.
    void clean_up(double tol_len, double tol_angle);

    // Grows a counter-clockwise contour by d in place: the outer envelope at distance d, with a round
    // corner about every convex vertex and the loops of concave corners cut away. Nothing happens
    // for d <= tol_len. Box, area, perimeter and ccw are left to the caller. Defined with the
    // offsetting.
    void offset(double d, double tol_len, double tol_angle);
    // The grown contour of this one, which stays as it is; raw receives the moved edges and corner
    // arcs before the loops were cut away.
    TOffsetPolygon build_offset(double d, double tol_len, double tol_angle, TOffsetPolygon& raw) const;

    // Shoelace sum of the vertices (arcs ignored) <= 0 (eps); an empty or flat contour counts as
    // clockwise.
    bool is_clockwise(double eps) const;
    // Reverses a clockwise contour; tags stay with their vertices and edges.
    void make_counter_clockwise(double eps);
    // Four straight, axis-parallel edges (each equality within eps).
    bool is_rectangle(double eps) const;
    // Same count and area, and the same vertices and edge kinds (arc centres) in the same running
    // direction, starting anywhere. Two empty polygons are not equal.
    bool equals(const t_my_polygon& other, double eps) const;

    // An upper bound of the number of edges split_y_monotone makes.
    void count_y_monotone_edges(int32_t& n, double eps) const;
    // The contour with every arc cut where it passes the top or bottom of its circle, so that each
    // piece is monotone in y. points and edges are resized to the n pieces; the pieces carry
    // centre, direction, radius, start and end only.
    void split_y_monotone(std::vector<t_my_point>& points, std::vector<t_my_edge>& edges, int32_t& n,
                          double eps) const;

    // "num_vertices" and one "vertex" child per vertex.
    void write_xml(pugi::xml_node node) const;
    // Replaces this polygon by the one in node and refreshes box, area and edges. A malformed or
    // incomplete polygon gives false and leaves this polygon as it was.
    bool read_xml(pugi::xml_node node);

private:
    // Sum of x_i * y_(i+1) - y_i * x_(i+1) over the vertices: twice the area of the vertex polygon.
    double shoelace_sum() const;
    // Negates one coordinate everywhere; arcs turn round and map their angles.
    void mirror(double t_my_point::*coord, double (*mirror_angle)(double));
    void remove_at(int32_t i);
    int32_t next(int32_t i) const { return i + 1 < count() ? i + 1 : 0; }
};
