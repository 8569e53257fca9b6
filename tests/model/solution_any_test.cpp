/*
 * Tests nesting layouts: write_xml and read_xml for sheets and pieces with holes and arc edges,
 * and the defaults and limits read_xml applies. It also covers equals_within, which pieces lie in
 * other pieces' holes, contour and piece areas, and the id checks before a piece names a part or a
 * layout a stock item. Local helpers build rectangles with an optional arc edge, holes and pieces,
 * and wrap layout XML in its root element for reading. full_layout sets every stored field, so one
 * round trip can check each.
 */
#include "model/solution_any.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "model/parts.h"
#include "model/stock.h"
#include "tests/model/shape_fixture.h"
#include "tests/model/value_texts.h"
#include "tests/model/xml_fixture.h"

namespace {

// A w x h rectangle at (x, y) whose right edge bulges out as a half circle when arc is set.
TBaseShape rectangle_shape(double x, double y, double w, double h, bool arc = false) {
    // Edge 1 runs up the right side from (x+w, y) to (x+w, y+h), and centring it on that side's
    // midpoint makes a half circle of radius h/2. Edges are updated before box and area, which
    // depend on the arc: a bulged 100 x 100 square gives 10000 + pi x 50 x 50 / 2.
    TBaseShape s;
    s.polygon = std::make_unique<t_my_polygon>(4);
    t_my_polygon& p = *s.polygon;
    const double xy[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (int i = 0; i < 4; ++i)
        p.vertices[i] = t_my_vertex(xy[i][0], xy[i][1], 0);
    if (arc) {
        p.edges[1].is_arc = 1;
        p.edges[1].direction = 0;
        p.edges[1].center = t_my_point(x + w, y + h / 2);
    }
    p.update_edges(1e-6);
    p.update_box();
    p.update_area();
    return s;
}

t_hole_any hole_of(TBaseShape shape) {
    t_hole_any h;
    h.shape = std::move(shape);
    return h;
}

TPieceAny piece_of(TBaseShape outline, int32_t id) {
    TPieceAny p;
    p.outline = std::move(outline);
    p.id = id;
    return p;
}

// A layout with holes and arcs in the sheet and in a piece, and every stored field set.
t_solution_any full_layout() {
    // The sheet's right edge bulges with radius 500, which the round trip checks comes back.
    t_solution_any l;
    l.main_shape = rectangle_shape(0, 0, 2000, 1000, true);
    l.holes = {hole_of(circle_shape(1500, 500, 40)), hole_of(rectangle_shape(100, 800, 50, 50))};
    l.material = u"Plexi \u00e9";
    l.label = u"sheet 4";
    l.trim = 2.5;
    // An id near the 32-bit limit, expected to be written digit for digit.
    l.id = 2147483000;
    // 0.1 + 0.2 has no short decimal form, so exact equality after reading shows reals are written
    // at full precision.
    l.solution_cost = 0.1 + 0.2;
    l.sheet_price = 99.5;
    l.area_covered = 12345.678;
    l.quantity = 3;
    l.priority = 6;

    TPieceAny a = piece_of(rectangle_shape(10, 10, 300, 200, true), 4);
    a.holes = {hole_of(rectangle_shape(50, 50, 100, 80, true)), hole_of(circle_shape(250, 100, 20))};
    a.rotated_angle = 37.5;
    a.offset_x = 10;
    a.offset_y = 10.25;
    // Set to 0 because a default piece is mirrored; piece b keeps that default, which is checked
    // after the round trip.
    a.mirrored = 0;
    a.label = u"gear";
    a.customer = u"K\u00fchn";
    a.color = 0x00FF7F;
    a.price = 1.0 / 3.0;
    TPieceAny b = piece_of(circle_shape(700, 300, 120), 5);
    l.pieces = {a, b};
    return l;
}

// Raw format writes no whitespace between tags, so the substring checks can match neighbouring
// elements.
std::string xml_of(const t_solution_any& l) {
    pugi::xml_document document;
    l.write_xml(document.append_child("sheet_true_shape"));
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

// Wraps the inner XML in the sheet_true_shape root that write_xml fills, so read_xml sees the same
// document shape.
bool read_layout(t_solution_any& l, const std::string& inner) {
    pugi::xml_document document;
    return l.read_xml(parse_xml(document, "<sheet_true_shape>" + inner + "</sheet_true_shape>"));
}

// A negative count leaves out the count element; child i is a circle of radius 1 at x = 10 i.
std::string holes_xml(int count, int children) {
    std::string s = "<holes>";
    if (count >= 0) s += "<count>" + std::to_string(count) + "</count>";
    for (int i = 0; i < children; ++i)
        s += "<hole>" + circle_xml(10.0 * i, 0, 1) + "</hole>";
    return s + "</holes>";
}

}  // namespace

TEST(solution_any_xml, layout_with_holes_and_arcs_survives_a_round_trip) {
    const t_solution_any s = full_layout();
    pugi::xml_document document;
    s.write_xml(document.append_child("sheet_true_shape"));
    t_solution_any r;
    ASSERT_TRUE(r.read_xml(document.child("sheet_true_shape")));

    EXPECT_TRUE(r.equals_within(s, 1e-9));
    ASSERT_TRUE(r.main_shape.polygon);
    EXPECT_EQ(r.main_shape.polygon->edges[1].is_arc, 1);
    EXPECT_EQ(r.main_shape.polygon->edges[1].radius, 500);
    ASSERT_EQ(r.num_holes(), 2u);
    ASSERT_TRUE(r.holes[0].shape.circle);
    EXPECT_EQ(r.holes[0].shape.circle->radius, 40);
    EXPECT_TRUE(r.material.equals(s.material));
    EXPECT_EQ(r.id, 2147483000);
    EXPECT_EQ(r.sheet_price, 99.5);
    EXPECT_EQ(r.solution_cost, 0.1 + 0.2) << "reals are stored exactly";
    EXPECT_EQ(r.area_covered, 12345.678);
    EXPECT_EQ(r.quantity, 3);
    EXPECT_EQ(r.priority, 6);

    ASSERT_EQ(r.num_pieces(), 2u);
    const TPieceAny& a = r.pieces[0];
    EXPECT_EQ(a.num_holes(), 2);
    EXPECT_EQ(a.holes[0].shape.polygon->edges[1].is_arc, 1);
    EXPECT_EQ(a.offset_x, 10);
    EXPECT_EQ(a.offset_y, 10.25);
    EXPECT_EQ(a.rotated_angle, 37.5);
    EXPECT_EQ(a.mirrored, 0);
    EXPECT_TRUE(a.customer.equals(s.pieces[0].customer));
    EXPECT_EQ(a.color, 0x00FF7F);
    EXPECT_EQ(a.price, 1.0 / 3.0);
    EXPECT_EQ(a.id, 4);
    EXPECT_EQ(r.pieces[1].mirrored, 1);
    EXPECT_EQ(r.pieces[1].num_holes(), 0);
    ASSERT_TRUE(r.pieces[1].outline.circle);
    EXPECT_EQ(r.pieces[1].outline.circle->radius, 120);

    const std::string xml = xml_of(s);
    // Beyond the id, the written form puts the holes count before the hole elements and num_pieces
    // before the pieces.
    EXPECT_NE(xml.find("<id>2147483000</id></sheet_true_shape>"), std::string::npos) << "a 32-bit layout id";
    EXPECT_NE(xml.find("<holes><count>2</count><hole><circle>"), std::string::npos);
    EXPECT_NE(xml.find("<num_pieces>2</num_pieces><pieces><piece><main_shape><polygon>"), std::string::npos);
}

// The expectations read the smaller of the count and the holes present, and none when the count is
// zero, negative or absent: 2000000000 with one hole reads one, and 1 with three reads one.
TEST(solution_any_xml, a_hole_count_never_makes_more_holes_than_the_file_holds) {
    struct t_case {
        int count;  // -1: no "count"
        int children;
        uint32_t read;
    };
    for (const t_case c : {t_case{2, 2, 2}, t_case{2, 1, 1}, t_case{2000000000, 1, 1}, t_case{1, 3, 1},
                           t_case{0, 2, 0}, t_case{-5, 2, 0}, t_case{-1, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.children));
        // holes_xml drops a negative count, so the -5 case is written by hand to keep its count
        // element; the same holes go into the sheet and the piece.
        const std::string holes = c.count == -5 ? "<holes><count>-5</count><hole>" + circle_xml(0, 0, 1) +
                                                      "</hole><hole>" + circle_xml(0, 0, 1) + "</hole></holes>"
                                                : holes_xml(c.count, c.children);
        t_solution_any l;
        ASSERT_TRUE(read_layout(l, "<main_shape>" + rectangle_xml(100, 100) + "</main_shape>" + holes +
                                       "<pieces><piece><main_shape>" + rectangle_xml(5, 5) + "</main_shape>" + holes +
                                       "</piece></pieces>"));
        EXPECT_EQ(l.num_holes(), c.read);
        ASSERT_EQ(l.num_pieces(), 1u);
        EXPECT_EQ(static_cast<uint32_t>(l.pieces[0].num_holes()), c.read);
    }
}

TEST(solution_any_xml, required_children_and_defaults) {
    t_solution_any l;
    // A layout needs both its main_shape and its pieces; without either read_xml fails.
    EXPECT_FALSE(read_layout(l, "<pieces/>")) << "no sheet contour";
    EXPECT_FALSE(read_layout(l, "<main_shape>" + rectangle_xml(10, 10) + "</main_shape>")) << "no pieces";

    l.label = u"kept";
    ASSERT_TRUE(read_layout(l, "<main_shape>" + rectangle_xml(10, 10) +
                                   "</main_shape><quantity>-4</quantity><pieces><piece>"
                                   "<rotation_step>22.5</rotation_step><mirrored></mirrored></piece>"
                                   "<piece><mirrored>1</mirrored></piece><piece/></pieces>"));
    EXPECT_TRUE(l.label.equals_utf8("kept")) << "an absent label leaves the layout's own";
    // Absent fields take defaults: id -1, and quantity -4 is clamped to 0.
    EXPECT_EQ(l.id, -1);
    EXPECT_EQ(l.quantity, 0) << "a negative count never counts sheets backwards";
    EXPECT_EQ(l.num_holes(), 0u);
    ASSERT_EQ(l.num_pieces(), 3u);
    // A default-built piece is mirrored, so reading does not keep the constructor's flag; an
    // absent colour reads 0xFFFFFF and an absent id -1.
    EXPECT_EQ(TPieceAny().mirrored, 1);
    EXPECT_EQ(l.pieces[0].mirrored, 0) << "an empty or missing flag reads 0";
    EXPECT_EQ(l.pieces[1].mirrored, 1);
    EXPECT_EQ(l.pieces[2].mirrored, 0);
    EXPECT_EQ(l.pieces[2].color, 0xFFFFFF);
    EXPECT_EQ(l.pieces[2].id, -1);
    // rotation_step is read into the piece, but xml_of shows it is never written back.
    EXPECT_EQ(l.pieces[0].rotation_step, 22.5);
    EXPECT_EQ(xml_of(l).find("rotation_step"), std::string::npos) << "read, but never written";

    // A piece read without "holes" keeps the holes it had.
    TPieceAny p;
    p.holes = {hole_of(circle_shape(0, 0, 1))};
    pugi::xml_document document;
    ASSERT_TRUE(p.read_xml(parse_xml(document, "<piece><id>3</id></piece>")));
    EXPECT_EQ(p.num_holes(), 1);
    EXPECT_EQ(p.id, 3);
}

TEST(solution_any, layouts_compare_pieces_by_index) {
    // equals_within skips a piece's offset, price and id and the layout's id and quantity, but
    // pairs pieces by index.
    const t_solution_any a = full_layout();
    t_solution_any b = full_layout();
    b.pieces[0].offset_x = 77;  // where a piece lies, its price and its part take no part
    b.pieces[0].price = 5;
    b.pieces[0].id = 9;
    b.id = 1;
    b.quantity = 1;
    EXPECT_TRUE(a.equals_within(b, 1e-6));

    std::swap(b.pieces[0], b.pieces[1]);
    EXPECT_FALSE(a.equals_within(b, 1e-6)) << "the same pieces in another order";

    struct t_change {
        const char* what;
        void (*apply)(t_solution_any&);
    };
    // Each change alters one compared field: a layout field, a sheet hole, or a piece's angle,
    // mirror flag, hole radius or label.
    const t_change changes[] = {
        {"material", [](t_solution_any& l) { l.material = u"x"; }},
        {"trim", [](t_solution_any& l) { l.trim = 3; }},
        {"cost", [](t_solution_any& l) { l.solution_cost = 1; }},
        {"priority", [](t_solution_any& l) { l.priority = 0; }},
        {"sheet hole", [](t_solution_any& l) { l.holes.pop_back(); }},
        {"piece angle", [](t_solution_any& l) { l.pieces[0].rotated_angle = 38; }},
        {"piece mirror", [](t_solution_any& l) { l.pieces[0].mirrored = 1; }},
        {"piece hole", [](t_solution_any& l) { l.pieces[0].holes[1].shape.circle->radius = 21; }},
        {"piece label", [](t_solution_any& l) { l.pieces[1].label = u"x"; }},
    };
    for (const t_change& c : changes) {
        t_solution_any changed = full_layout();
        c.apply(changed);
        EXPECT_FALSE(a.equals_within(changed, 1e-6)) << c.what;
    }
}

TEST(solution_any, pieces_in_holes_and_areas) {
    // The frame's hole spans 20..80 and the ring's hole has radius 35 round (50, 50). The small
    // square's corners lie about 14 from that centre, inside both holes. The ring spans 5..95,
    // wider than the frame's hole, so it lies in no hole.
    t_solution_any l;
    TPieceAny frame = piece_of(rectangle_shape(0, 0, 100, 100), 0);
    frame.holes = {hole_of(rectangle_shape(20, 20, 60, 60))};
    TPieceAny ring = piece_of(circle_shape(50, 50, 45), 1);
    ring.holes = {hole_of(circle_shape(50, 50, 35))};
    TPieceAny small = piece_of(rectangle_shape(40, 40, 20, 20), 2);
    TPieceAny outside = piece_of(rectangle_shape(200, 0, 20, 20), 3);
    l.pieces = {frame, ring, small, outside};
    l.count_pieces_in_holes(1e-6);
    EXPECT_EQ(l.pieces[2].inside_count, 2) << "inside the holes of the frame and of the ring";
    EXPECT_EQ(l.pieces[0].inside_count, 0);
    EXPECT_EQ(l.pieces[1].inside_count, 0) << "the ring is wider than the frame's hole";
    EXPECT_EQ(l.pieces[3].inside_count, 0);

    // update_area keeps the outline area and the area less holes: 10000 - 60 x 60 = 6400, and for
    // the ring pi x (45 x 45 - 35 x 35) = 800 pi.
    frame.update_area();
    EXPECT_EQ(frame.outline_area, 10000);
    EXPECT_EQ(frame.area, 10000 - 3600);
    ring.update_area();
    EXPECT_DOUBLE_EQ(ring.area, (45.0 * 45.0 - 35.0 * 35.0) * geometry_pi);
    EXPECT_DOUBLE_EQ(contour_area(rectangle_shape(0, 0, 100, 100, true)), 10000 + 50.0 * 50.0 * geometry_pi / 2);
}

TEST(solution_any, ids_are_checked_before_they_name_a_part_or_stock_item) {
    // Two parts and one stock item: valid piece ids are 0 and 1, and the only valid layout id is
    // 0.
    t_parts_fractional_or_true_shape_array parts;
    parts.items.resize(2);
    parts.items[1].label = "gear";
    parts.items[1].kind = item_kind_rectangular;
    t_stock_fractional_or_true_shape_array stock;
    stock.items.resize(1);
    stock.items[0].price = 12;
    stock.items[0].id = 5;

    t_part_fractional_or_true_shape part;
    part.label = "untouched";
    t_stock_fractional_or_true_shape item;
    item.price = -1;
    // -1, one past the end and INT32_MAX are all refused, leaving part and item as they were.
    for (int32_t id : {-1, 2, 2147483647}) {
        TPieceAny p;
        p.id = id;
        EXPECT_FALSE(p.to_part(part, parts)) << id;
        t_solution_any l;
        l.id = id;
        EXPECT_FALSE(l.to_stock_item(item, stock)) << id;
    }
    EXPECT_TRUE(part.label.equals_utf8("untouched"));
    EXPECT_EQ(item.price, -1);

    TPieceAny p;
    p.id = 1;
    ASSERT_TRUE(p.to_part(part, parts));
    EXPECT_TRUE(part.label.equals_utf8("gear"));
    // The part's label is copied, but its kind becomes true shape though the source item is
    // rectangular.
    EXPECT_EQ(part.kind, item_kind_true_shape);
    // is_from_part holds once the part's id is set to 1, the same as the piece's.
    parts.items[1].id = 1;
    EXPECT_TRUE(p.is_from_part(parts.items[1]));
    EXPECT_FALSE(p.is_from_part(parts.items[0]));
    t_solution_any l;
    l.id = 0;
    // to_stock_item copies the price 12 from stock item 0.
    ASSERT_TRUE(l.to_stock_item(item, stock));
    EXPECT_EQ(item.price, 12);
    EXPECT_EQ(item.id, 0) << "the layout's id, not the one the item held";
}
