// The XML form of circles, polygons and shapes: every value is the text of an element of its own.
// Readers refuse a malformed or incomplete shape as a whole and change nothing then.

#include <cmath>
#include <memory>
#include <utility>

#include <pugixml.hpp>

#include "foundation/base_shape.h"
#include "foundation/my_circle.h"
#include "foundation/my_polygon.h"
#include "foundation/xml_numbers.h"

namespace {

// A bulge this small is no bulge and is not written.
constexpr double bulge_eps = 1e-6;
// Tolerance of the arc refresh after reading.
constexpr double read_eps = 1e-6;

// A child that must be there with a number.
bool read_double(pugi::xml_node node, const char* name, double& out) {
    pugi::xml_node c = node.child(name);
    return c && parse_xml_double(c.text().get(), out);
}

bool read_int(pugi::xml_node node, const char* name, int32_t& out) {
    pugi::xml_node c = node.child(name);
    return c && parse_xml_int32(c.text().get(), out);
}

// A child that may be missing (out keeps its value then) but not malformed.
bool read_optional_double(pugi::xml_node node, const char* name, double& out) {
    pugi::xml_node c = node.child(name);
    return !c || parse_xml_double(c.text().get(), out);
}

bool read_optional_int(pugi::xml_node node, const char* name, int32_t& out) {
    pugi::xml_node c = node.child(name);
    return !c || parse_xml_int32(c.text().get(), out);
}

bool read_vertex(pugi::xml_node node, t_my_vertex& v, t_my_edge& e) {
    double x = 0;
    double y = 0;
    if (!read_double(node, "x", x) || !read_double(node, "y", y)) return false;
    v = t_my_vertex(x, y, 0);

    int32_t is_arc = 0;
    if (!read_optional_int(node, "is_arc", is_arc)) return false;
    e.is_arc = is_arc > 0 ? 1 : 0;
    if (e.is_arc) {
        pugi::xml_node arc = node.child("arc");
        if (!arc) return false;
        int32_t direction = 0;
        if (!read_int(arc, "direction", direction)) return false;
        e.direction = direction > 0 ? 1 : 0;
        if (!read_double(arc, "center_x", e.center.x) || !read_double(arc, "center_y", e.center.y) ||
            !read_double(arc, "radius", e.radius) || !read_double(arc, "start_angle", e.start_angle) ||
            !read_double(arc, "end_angle", e.end_angle) || !read_double(arc, "sweep_angle", e.sweep_angle))
            return false;
    }
    e.bulge = 0;
    return read_optional_double(node, "bulge", e.bulge);
}

// Every arc takes its radius and angles from its ends and its centre, as an arc read whole does,
// so an arc given by a bulge alone reads the same as the arc the writer then writes for it, and
// a file saves to the same bytes each time. An arc from far-out vertices (a chord of 1e300) can come out
// with an infinite radius or a centre of NaN, which no reader takes back: such an edge is read
// as its straight chord.
void settle_arcs(t_my_polygon& polygon) {
    for (t_my_edge& e : polygon.edges) {
        if (!e.is_arc) continue;
        e.update_radius();
        e.update_angles(read_eps);
        const double numbers[] = {e.center.x,  e.center.y,    e.radius, e.start_angle,
                                  e.end_angle, e.sweep_angle, e.bulge};
        bool finite = true;
        for (double v : numbers)
            finite = finite && std::isfinite(v);
        if (finite) continue;
        e.is_arc = 0;
        e.bulge = 0;
    }
}

}  // namespace

void t_my_circle::write_xml(pugi::xml_node node) const {
    xml_append_double(node, "center_x", center.x);
    xml_append_double(node, "center_y", center.y);
    xml_append_double(node, "radius", radius);
}

bool t_my_circle::read_xml(pugi::xml_node node) {
    double x = 0;
    double y = 0;
    double r = 0;
    if (!read_double(node, "center_x", x) || !read_double(node, "center_y", y) ||
        !read_double(node, "radius", r))
        return false;
    center = t_my_point(x, y);
    radius = r;
    update_box();
    return true;
}

void t_my_polygon::write_xml(pugi::xml_node node) const {
    const int32_t n = count();
    xml_append_int(node, "num_vertices", n);
    for (int32_t i = 0; i < n; ++i) {
        const t_my_vertex& v = vertices[i];
        const t_my_edge& e = edges[i];
        pugi::xml_node vn = node.append_child("vertex");
        xml_append_double(vn, "x", v.x);
        xml_append_double(vn, "y", v.y);
        if (e.bulge > bulge_eps || e.bulge < -bulge_eps) xml_append_double(vn, "bulge", e.bulge);
        if (!e.is_arc) continue;
        xml_append_int(vn, "is_arc", 1);
        pugi::xml_node an = vn.append_child("arc");
        xml_append_int(an, "direction", e.direction);
        xml_append_double(an, "center_x", e.center.x);
        xml_append_double(an, "center_y", e.center.y);
        xml_append_double(an, "radius", e.radius);
        xml_append_double(an, "start_angle", e.start_angle);
        xml_append_double(an, "end_angle", e.end_angle);
        xml_append_double(an, "sweep_angle", e.sweep_angle);
    }
}

bool t_my_polygon::read_xml(pugi::xml_node node) {
    // Without "num_vertices" the polygon is empty.
    int32_t n = 0;
    if (!read_optional_int(node, "num_vertices", n) || n < 0) return false;
    // The count must be backed by the file before it sizes anything; extra vertices are ignored.
    int32_t present = 0;
    for (pugi::xml_node v = node.child("vertex"); v && present < n; v = v.next_sibling("vertex"))
        ++present;
    if (present < n) return false;

    t_my_polygon read(n);
    pugi::xml_node v = node.child("vertex");
    for (int32_t i = 0; i < n; ++i, v = v.next_sibling("vertex"))
        if (!read_vertex(v, read.vertices[i], read.edges[i])) return false;
    // Arcs first, so that box and area take in the arcs given by a bulge alone.
    read.update_edges(read_eps);
    settle_arcs(read);
    read.update_box();
    read.update_area();
    *this = std::move(read);
    return true;
}

void TBaseShape::write_xml(pugi::xml_node node) const {
    if (polygon) polygon->write_xml(node.append_child("polygon"));
    if (circle) circle->write_xml(node.append_child("circle"));
}

bool TBaseShape::read_xml(pugi::xml_node node) {
    TBaseShape read;
    if (pugi::xml_node c = node.child("circle")) {
        read.circle = std::make_unique<t_my_circle>();
        if (!read.circle->read_xml(c)) return false;
    }
    if (pugi::xml_node p = node.child("polygon")) {
        read.polygon = std::make_unique<t_my_polygon>();
        if (!read.polygon->read_xml(p)) return false;
    }
    *this = std::move(read);
    return true;
}
