/*
 * Tests pugixml reading and writing of polygons, circles and TBaseShape, which holds a polygon, a
 * circle, both or neither. square_with_arcs is the common fixture: a square with one bulge-defined
 * arc and one centre-defined arc. Round trips must restore the derived edges, box and area. A
 * refused read must leave its target as it was. Other tests cover parsing edge cases, locale
 * independence, the copy and equality rules of TBaseShape and t_hole_any, and the transforms.
 */
#include <gtest/gtest.h>

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "foundation/base_shape.h"

namespace {

// tight is for values the code should reproduce almost exactly. eps is the tolerance passed to
// update_edges and equals.
constexpr double tight = 1e-9;
constexpr double eps = 1e-6;

// A parse failure is recorded as a test failure, and the returned first child is then empty.
pugi::xml_node load(pugi::xml_document& doc, const char* text) {
    EXPECT_TRUE(doc.load_string(text));
    return doc.first_child();
}

std::string child_text(pugi::xml_node node, const char* name) {
    return node.child(name).text().get();
}

// Its area is 4, because the outward and inward half circles of radius 1 cancel. Its box runs from
// y = -1, the lowest point of the bottom bulge, to y = 2.
t_my_polygon square_with_arcs() {
    // (0,0) (2,0) (2,2) (0,2): the bottom bulges out counter-clockwise, the top bows in clockwise.
    t_my_polygon p(4);
    const double corners[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i)
        p.vertices[i] = t_my_vertex(corners[i][0], corners[i][1], 0);
    // Bulge 1 on the edge from (0,0) to (2,0) is a half circle of radius 1.
    p.edges[0].bulge = 1;
    // This arc is given by its centre and direction instead of a bulge. The centre (1,2) is 1 from
    // (2,2) and from (0,2), so the arc is a half circle. The test names call direction 1
    // clockwise.
    p.edges[2].is_arc = 1;
    p.edges[2].direction = 1;
    p.edges[2].center = t_my_point(1, 2);
    // Edges are completed before the box and area are computed, and both of those include the arc
    // extents.
    p.update_edges(eps);
    p.update_box();
    p.update_area();
    return p;
}

// The vertex tags 4, 5 and 6 are not written. A reader gets index 0 back, and each vertex has only
// x and y children.
TEST(shape_xml, straight_polygon_writes_only_coordinates) {
    t_my_polygon p(3);
    p.vertices[0] = t_my_vertex(0, 0, 4);
    p.vertices[1] = t_my_vertex(1234.5678, 0, 5);
    p.vertices[2] = t_my_vertex(0, 0.00001, 6);
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("polygon");
    p.write_xml(node);

    EXPECT_EQ(child_text(node, "num_vertices"), "3");
    int n = 0;
    for (pugi::xml_node v : node.children("vertex")) {
        ++n;
        int children = 0;
        for (pugi::xml_node c : v.children()) {
            (void)c;
            ++children;
        }
        EXPECT_EQ(children, 2);  // "x" and "y" only: no tags, no bulge, no arc
    }
    EXPECT_EQ(n, 3);
    pugi::xml_node second = node.child("vertex").next_sibling("vertex");
    // 1234.5678 keeps every digit, and 0.00001 is written as 1e-05.
    EXPECT_EQ(child_text(second, "x"), "1234.5678");  // every digit kept
    EXPECT_EQ(child_text(second.next_sibling("vertex"), "y"), "1e-05");

    // The read recomputes area and box. The triangle has legs 1234.5678 and 0.00001, so its area
    // is 1234.5678 * 0.00001 / 2 ≈ 0.00617.
    t_my_polygon back;
    ASSERT_TRUE(back.read_xml(node));
    ASSERT_EQ(back.count(), 3);
    EXPECT_EQ(back.vertices[1].x, 1234.5678);
    EXPECT_EQ(back.vertices[1].index, 0);
    EXPECT_NEAR(back.area, 1234.5678 * 0.00001 / 2, tight);
    EXPECT_EQ(back.box.max.x, 1234.5678);
    EXPECT_EQ(back.box.max.y, 0.00001);
}

TEST(shape_xml, clockwise_arc_writes_bulge_flag_and_arc) {
    const t_my_polygon p = square_with_arcs();
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("polygon");
    p.write_xml(node);
    pugi::xml_node v = node.child("vertex");
    // The third vertex starts edge 2, the centre-defined arc.
    v = v.next_sibling("vertex").next_sibling("vertex");  // vertex 2 starts the clockwise arc
    // A centre-defined arc still writes its bulge next to is_arc and the arc values.
    EXPECT_FALSE(v.child("bulge").empty());
    EXPECT_EQ(child_text(v, "is_arc"), "1");
    pugi::xml_node arc = v.child("arc");
    EXPECT_EQ(child_text(arc, "direction"), "1");
    EXPECT_EQ(child_text(arc, "center_x"), "1");
    EXPECT_EQ(child_text(arc, "radius"), "1");
    // Angles are written in degrees, so a half circle has a sweep of 180.
    EXPECT_EQ(child_text(arc, "sweep_angle"), "180");
    // The order of the values in an arc is part of the file format.
    const char* order[] = {"direction",   "center_x",  "center_y",   "radius",
                           "start_angle", "end_angle", "sweep_angle"};
    // The children are walked in order; ASSERT_FALSE stops the walk if the arc has fewer than
    // seven.
    pugi::xml_node c = arc.first_child();
    for (const char* name : order) {
        ASSERT_FALSE(c.empty());
        EXPECT_STREQ(c.name(), name);
        c = c.next_sibling();
    }
}

TEST(shape_xml, polygon_with_arcs_round_trips) {
    const t_my_polygon p = square_with_arcs();
    pugi::xml_document doc;
    TBaseShape shape;
    shape.polygon = std::make_unique<t_my_polygon>(p);
    // TBaseShape writes its polygon as a child of the given node.
    shape.write_xml(doc.append_child("outline"));

    TBaseShape back;
    ASSERT_TRUE(back.read_xml(doc.child("outline")));
    ASSERT_TRUE(back.polygon);
    EXPECT_FALSE(back.circle);
    const t_my_polygon& q = *back.polygon;
    ASSERT_EQ(q.count(), 4);
    EXPECT_TRUE(shape.equals(back, eps));
    EXPECT_NEAR(q.area, 4, tight);  // the outward and inward half circles cancel
    EXPECT_NEAR(q.box.min.y, -1, tight);
    EXPECT_NEAR(q.box.max.y, 2, tight);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.edges[i].is_arc, p.edges[i].is_arc) << i;
        EXPECT_EQ(q.edges[i].direction, p.edges[i].direction) << i;
        EXPECT_NEAR(q.edges[i].radius, p.edges[i].radius, tight) << i;
        EXPECT_NEAR(q.edges[i].sweep_angle, p.edges[i].sweep_angle, tight) << i;
        // Bulge gets a looser tolerance than the other edge values.
        EXPECT_NEAR(q.edges[i].bulge, p.edges[i].bulge, 1e-5) << i;
    }
}

TEST(shape_xml, circle_round_trips) {
    t_my_circle c;
    c.center = t_my_point(1.5, -2.25);
    c.radius = 0.75;
    pugi::xml_document doc;
    TBaseShape shape;
    shape.circle = std::make_unique<t_my_circle>(c);
    pugi::xml_node node = doc.append_child("outline");
    shape.write_xml(node);
    // A circle is written as center_x, center_y and radius, in that order.
    pugi::xml_node cn = node.child("circle");
    EXPECT_STREQ(cn.first_child().name(), "center_x");
    EXPECT_STREQ(cn.last_child().name(), "radius");

    TBaseShape back;
    // The polygon set here must be dropped, because the node being read holds only a circle.
    back.polygon = std::make_unique<t_my_polygon>(square_with_arcs());  // replaced by the read
    ASSERT_TRUE(back.read_xml(node));
    EXPECT_FALSE(back.polygon);
    ASSERT_TRUE(back.circle);
    EXPECT_TRUE(back.equals(shape, eps));
    ASSERT_NE(back.box(), nullptr);
    // Centre x 1.5 minus radius 0.75 gives min.x 0.75, and twice the radius gives width 1.5.
    EXPECT_EQ(back.box()->min.x, 0.75);
    EXPECT_EQ(back.box()->width, 1.5);
    EXPECT_EQ(back.circle->area, 0);  // only the box is refreshed
}

TEST(shape_xml, vertices_and_bulges_alone_describe_arcs) {
    pugi::xml_document doc;
    // Two bulge-1 half circles, from (0,0) to (2,0) and back, make a full circle of radius 1
    // centred at (1,0). Its area is pi and it spans y from -1 to 1. A vertex beyond num_vertices
    // is not read.
    pugi::xml_node node = load(doc,
                               "<polygon><num_vertices>2</num_vertices>"
                               "<vertex><x>0</x><y>0</y><bulge>1</bulge></vertex>"
                               "<vertex><x>2</x><y>0</y><bulge>1</bulge></vertex>"
                               "<vertex><x>9</x><y>9</y></vertex></polygon>");
    t_my_polygon p;
    ASSERT_TRUE(p.read_xml(node));
    ASSERT_EQ(p.count(), 2);  // the extra vertex is ignored
    EXPECT_EQ(p.edges[0].is_arc, 1);
    EXPECT_EQ(p.edges[1].is_arc, 1);
    // A full circle of radius 1: the box and area take in both arcs.
    EXPECT_NEAR(p.area, geometry_pi, tight);
    EXPECT_NEAR(p.box.min.y, -1, tight);
    EXPECT_NEAR(p.box.max.y, 1, tight);
}

// Vertices 1 and 2 coincide, so edge 1 has zero length and its bulge cannot give an arc. The
// remaining triangle (0,0) (1,0) (0,1) has area 0.5, and the box stays finite.
TEST(shape_xml, repeated_vertex_with_bulge_reads_as_a_straight_edge) {
    pugi::xml_document doc;
    pugi::xml_node node = load(doc,
                               "<polygon><num_vertices>4</num_vertices>"
                               "<vertex><x>0</x><y>0</y></vertex>"
                               "<vertex><x>1</x><y>0</y><bulge>0.5</bulge></vertex>"
                               "<vertex><x>1</x><y>0</y></vertex>"
                               "<vertex><x>0</x><y>1</y></vertex></polygon>");
    t_my_polygon p;
    ASSERT_TRUE(p.read_xml(node));
    EXPECT_EQ(p.edges[1].is_arc, 0);
    EXPECT_TRUE(std::isfinite(p.area));
    EXPECT_NEAR(p.area, 0.5, tight);
    EXPECT_TRUE(std::isfinite(p.box.max.x));
}

// A missing or empty count reads as zero vertices. The read succeeds and replaces the four-vertex
// fixture.
TEST(shape_xml, polygon_without_count_is_empty) {
    pugi::xml_document doc;
    t_my_polygon p = square_with_arcs();
    ASSERT_TRUE(p.read_xml(load(doc, "<polygon><vertex><x>1</x><y>1</y></vertex></polygon>")));
    EXPECT_EQ(p.count(), 0);
    ASSERT_TRUE(p.read_xml(load(doc, "<polygon><num_vertices></num_vertices></polygon>")));
    EXPECT_EQ(p.count(), 0);
}

// Every arc value must be present, even though the read recomputes radius and angles from the
// centre and vertices.
TEST(shape_xml, malformed_or_incomplete_polygons_are_refused) {
    const char* cases[] = {
        // fewer vertices than counted (a truncated file)
        "<polygon><num_vertices>4</num_vertices><vertex><x>0</x><y>0</y></vertex>"
        "<vertex><x>1</x><y>0</y></vertex><vertex><x>1</x><y>1</y></vertex></polygon>",
        // a count that would size a huge allocation
        "<polygon><num_vertices>2000000000</num_vertices><vertex><x>0</x><y>0</y></vertex></polygon>",
        // beyond 32 bits, negative, not a number
        "<polygon><num_vertices>4294967297</num_vertices><vertex><x>0</x><y>0</y></vertex></polygon>",
        "<polygon><num_vertices>-1</num_vertices></polygon>",
        "<polygon><num_vertices>three</num_vertices></polygon>",
        // a vertex without y, or with text that is no number
        "<polygon><num_vertices>1</num_vertices><vertex><x>0</x></vertex></polygon>",
        "<polygon><num_vertices>1</num_vertices><vertex><x>0</x><y>1,5</y></vertex></polygon>",
        "<polygon><num_vertices>1</num_vertices><vertex><x>nan</x><y>0</y></vertex></polygon>",
        "<polygon><num_vertices>1</num_vertices><vertex><x>0</x><y>0</y><bulge>x</bulge></vertex></polygon>",
        // an arc without its values, or without one of them
        "<polygon><num_vertices>1</num_vertices><vertex><x>0</x><y>0</y><is_arc>1</is_arc></vertex></"
        "polygon>",
        "<polygon><num_vertices>1</num_vertices><vertex><x>0</x><y>0</y><is_arc>1</is_arc><arc>"
        "<direction>0</direction><center_x>1</center_x><center_y>0</center_y><radius>1</radius>"
        "<start_angle>180</start_angle><end_angle>0</end_angle></arc></vertex></polygon>",
    };
    // A refused read leaves the fixture untouched, with four vertices and area 4. A shape whose
    // polygon child is refused also returns false, keeps its circle of radius 5 and gains no
    // polygon.
    for (const char* text : cases) {
        pugi::xml_document doc;
        t_my_polygon p = square_with_arcs();
        EXPECT_FALSE(p.read_xml(load(doc, text))) << text;
        EXPECT_EQ(p.count(), 4) << text;  // left as it was
        EXPECT_NEAR(p.area, 4, tight);

        TBaseShape shape;
        shape.circle = std::make_unique<t_my_circle>();
        shape.circle->radius = 5;
        pugi::xml_document wrapped;
        pugi::xml_node outline = wrapped.append_child("outline");
        // The parsed polygon is copied under a fresh outline node, so TBaseShape reads it as its
        // polygon child.
        outline.append_copy(doc.first_child());
        EXPECT_FALSE(shape.read_xml(outline)) << text;
        ASSERT_TRUE(shape.circle);
        EXPECT_EQ(shape.circle->radius, 5);
        EXPECT_FALSE(shape.polygon);
    }
}

// Empty text reads as zero, and spaces around a number are accepted. The triangle (0,0) (4,0)
// (0,3) then has area exactly 4 * 3 / 2 = 6.
TEST(shape_xml, empty_values_read_as_zero) {
    pugi::xml_document doc;
    pugi::xml_node node = load(doc,
                               "<polygon><num_vertices>3</num_vertices>"
                               "<vertex><x></x><y>0</y><is_arc></is_arc></vertex>"
                               "<vertex><x> 4 </x><y>0</y></vertex>"
                               "<vertex><x>0</x><y>3</y></vertex></polygon>");
    t_my_polygon p;
    ASSERT_TRUE(p.read_xml(node));
    EXPECT_EQ(p.vertices[0].x, 0);
    EXPECT_EQ(p.vertices[1].x, 4);
    EXPECT_EQ(p.edges[0].is_arc, 0);
    EXPECT_EQ(p.area, 6);
}

// With centre (0,0) and vertices (2,0) and (-2,0), the arc gets radius 2 and runs from 0 to 180
// degrees. Direction 0 goes over the top, so max.y is 2. Together with the straight edge back, it
// encloses a half disc of area pi * 2 * 2 / 2 = 2 pi.
TEST(shape_xml, arc_read_takes_centre_and_direction) {
    // Radius and angles in the file are stale; the arc follows its centre and vertices.
    pugi::xml_document doc;
    pugi::xml_node node = load(doc,
                               "<polygon><num_vertices>2</num_vertices>"
                               "<vertex><x>2</x><y>0</y><is_arc>1</is_arc><arc><direction>0</direction>"
                               "<center_x>0</center_x><center_y>0</center_y><radius>7</radius>"
                               "<start_angle>11</start_angle><end_angle>12</end_angle>"
                               "<sweep_angle>13</sweep_angle></arc></vertex>"
                               "<vertex><x>-2</x><y>0</y></vertex></polygon>");
    t_my_polygon p;
    ASSERT_TRUE(p.read_xml(node));
    const t_my_edge& e = p.edges[0];
    EXPECT_EQ(e.radius, 2);
    EXPECT_NEAR(e.start_angle, 0, tight);
    EXPECT_NEAR(e.end_angle, 180, tight);
    EXPECT_NEAR(e.sweep_angle, 180, tight);
    EXPECT_NEAR(e.bulge, 1, tight);  // a missing bulge is filled in
    EXPECT_NEAR(p.area, 2 * geometry_pi, tight);
    EXPECT_NEAR(p.box.max.y, 2, tight);
}

// A circle needs center_x, center_y and a radius that is a plain number; "2 m" is refused. A
// refused read changes neither radius nor centre.
TEST(shape_xml, incomplete_circle_is_refused) {
    const char* cases[] = {
        "<circle><center_x>1</center_x><center_y>2</center_y></circle>",
        "<circle><center_x>1</center_x><radius>2</radius></circle>",
        "<circle><center_x>1</center_x><center_y>2</center_y><radius>2 m</radius></circle>",
    };
    for (const char* text : cases) {
        pugi::xml_document doc;
        t_my_circle c;
        c.radius = 9;
        EXPECT_FALSE(c.read_xml(load(doc, text))) << text;
        EXPECT_EQ(c.radius, 9);
        EXPECT_EQ(c.center.x, 0);
    }
}

// Both children are read. box() then returns the polygon's box, which for this unit triangle has
// width 1.
TEST(shape_xml, node_with_both_children_keeps_both) {
    pugi::xml_document doc;
    pugi::xml_node node =
        load(doc,
             "<outline><circle><center_x>0</center_x><center_y>0</center_y><radius>10</radius>"
             "</circle><polygon><num_vertices>3</num_vertices>"
             "<vertex><x>0</x><y>0</y></vertex><vertex><x>1</x><y>0</y></vertex>"
             "<vertex><x>0</x><y>1</y></vertex></polygon></outline>");
    TBaseShape shape;
    ASSERT_TRUE(shape.read_xml(node));
    ASSERT_TRUE(shape.polygon);
    ASSERT_TRUE(shape.circle);
    EXPECT_EQ(shape.box(), &shape.polygon->box);
    EXPECT_EQ(shape.box()->width, 1);

    // The copy constructor carries the polygon and not the circle.
    TBaseShape copy(shape);
    EXPECT_TRUE(copy.polygon);
    EXPECT_FALSE(copy.circle);  // a copy takes the polygon only

    TBaseShape empty;
    // A node with neither child reads successfully, leaving both pointers empty and box() null.
    ASSERT_TRUE(empty.read_xml(load(doc, "<outline><label>x</label></outline>")));
    EXPECT_FALSE(empty.polygon);
    EXPECT_FALSE(empty.circle);
    EXPECT_EQ(empty.box(), nullptr);
}

// The locale is switched only on this thread, and the de_DE locale writes decimals with a comma.
// Writing and reading both happen under it. The result of the read is kept, and the locale is
// restored and freed before any check.
TEST(shape_xml, numbers_stay_in_c_notation_under_a_comma_locale) {
    locale_t comma = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (comma == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    locale_t previous = uselocale(comma);
    t_my_circle c;
    c.center = t_my_point(1.5, 0);
    c.radius = 2.25;
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("circle");
    c.write_xml(node);
    t_my_circle back;
    const bool read = back.read_xml(node);
    uselocale(previous);
    freelocale(comma);
    EXPECT_EQ(child_text(node, "center_x"), "1.5");
    EXPECT_TRUE(read);
    EXPECT_EQ(back.radius, 2.25);
}

// Shapes of different kinds are never equal, and two empty shapes compare unequal. A polygon
// equals itself.
TEST(base_shape, equality_between_kinds) {
    TBaseShape polygon;
    polygon.polygon = std::make_unique<t_my_polygon>(square_with_arcs());
    TBaseShape circle;
    circle.circle = std::make_unique<t_my_circle>();
    circle.circle->radius = 1;
    EXPECT_FALSE(polygon.equals(circle, eps));
    EXPECT_FALSE(circle.equals(polygon, eps));
    EXPECT_TRUE(polygon.equals(polygon, eps));
    EXPECT_FALSE(TBaseShape().equals(TBaseShape(), eps));

    // Moving by 1 and back leaves the shape equal within eps.
    TBaseShape moved = polygon;
    moved.translate(1, 0);
    EXPECT_FALSE(polygon.equals(moved, eps));
    moved.translate(-1, 0);
    EXPECT_TRUE(polygon.equals(moved, eps));
    // Copy assignment, unlike the copy constructor, takes the circle and drops the polygon it
    // held.
    moved = circle;
    EXPECT_FALSE(moved.polygon);
    EXPECT_TRUE(moved.equals(circle, eps));
}

TEST(base_shape, operations_reach_the_polygon_or_the_circle) {
    TBaseShape circle;
    circle.circle = std::make_unique<t_my_circle>();
    circle.circle->center = t_my_point(1, 0);
    circle.circle->radius = 2;
    // Rotating 90 degrees about the origin moves the centre (1,0) to (0,1). Mirroring y then gives
    // (0,-1), so min.y is -1 - 2 = -3 and the area is pi * 2 * 2.
    circle.rotate(t_my_point(0, 0), 90);
    EXPECT_NEAR(circle.circle->center.y, 1, tight);
    circle.mirror_y();
    EXPECT_NEAR(circle.circle->center.y, -1, tight);
    circle.update_box();
    circle.update_area();
    EXPECT_NEAR(circle.box()->min.y, -3, tight);
    EXPECT_NEAR(circle.circle->area, 4 * geometry_pi, tight);

    // On a shape with neither polygon nor circle, each operation does nothing and box() stays
    // null.
    TBaseShape empty;
    empty.translate(1, 1);
    empty.rotate(t_my_point(), 10);
    empty.mirror_x();
    empty.update_box();
    EXPECT_EQ(empty.box(), nullptr);
}

// A new t_hole_any has id -1. assign copies id and value.
TEST(hole_any, equality_ignores_tag_and_value) {
    t_hole_any a;
    EXPECT_EQ(a.id, -1);
    a.flag = 1;
    a.id = 3;
    a.value = 2.5;
    a.shape.circle = std::make_unique<t_my_circle>();
    a.shape.circle->radius = 1;
    t_hole_any b;
    b.assign(a);
    EXPECT_EQ(b.id, 3);
    EXPECT_EQ(b.value, 2.5);
    b.id = 4;
    b.value = 0;
    b.usable = 1;
    // equals does not compare id, value or usable. It does compare flag and the shape.
    EXPECT_TRUE(a.equals(b, eps));
    b.flag = 0;
    EXPECT_FALSE(a.equals(b, eps));
    b.flag = 1;
    b.shape.circle->radius = 2;
    EXPECT_FALSE(a.equals(b, eps));
    // After clear drops the circle, a shape holding only a polygon is unequal to one holding a
    // circle, in both directions.
    b.shape.clear();
    b.shape.polygon = std::make_unique<t_my_polygon>(square_with_arcs());
    EXPECT_FALSE(a.equals(b, eps));
    EXPECT_FALSE(b.equals(a, eps));
}

}  // namespace
