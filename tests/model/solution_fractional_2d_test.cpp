/*
 * Tests the two-dimensional cutting layout: a board with placed pieces, cuts, relative cuts and
 * wastes, written under a "sheet" element. The helpers set rectangle corners from fraction texts,
 * take a piece's length and width as corner differences, write layouts to raw XML strings and read
 * inner XML into a fresh layout. full_layout moves every stored field away from its default, so
 * the round trip shows which fields the file keeps and which it drops, namely the piece part ids
 * and acceptance. Further tests cover older element forms, order-independent equality within a
 * tolerance, garbage-waste totals, conversions to part and stock item, and rounding to a
 * denominator.
 */
#include "model/solution_fractional_2d.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "model/parts.h"
#include "model/stock.h"
#include "tests/model/value_texts.h"
#include "tests/model/xml_fixture.h"

namespace {

// Works for any type with top_x, top_y, bottom_x and bottom_y: pieces, cuts and wastes. The first
// pair of texts is the top corner and the second the bottom corner.
template <class R>
void set_corners(R& r, const char* x1, const char* y1, const char* x2, const char* y2) {
    r.top_x = size(x1);
    r.top_y = size(y1);
    r.bottom_x = size(x2);
    r.bottom_y = size(y2);
}

// Size comes from the corners. For piece a below, "612 1/4" minus "12 1/4" gives a length of 600
// and "410" minus "10" a width of 400.
t_piece_fractional_2d piece_at(const char* x1, const char* y1, const char* x2, const char* y2, int32_t id) {
    t_piece_fractional_2d p;
    set_corners(p, x1, y1, x2, y2);
    p.length = p.bottom_x.subtract(p.top_x);
    p.width = p.bottom_y.subtract(p.top_y);
    p.id = id;
    return p;
}

t_cut_fractional cut_at(const char* x1, const char* y1, const char* x2, const char* y2) {
    t_cut_fractional c;
    set_corners(c, x1, y1, x2, y2);
    return c;
}

// A layout with every stored field away from its constructed value.
t_solution_fractional_2d full_layout() {
    t_solution_fractional_2d l;
    t_sheet_fractional_2d& b = l.board;
    b.length = size("2800");
    b.width = size("2070 1/2");
    // The far corner is set to the board's length and width, and the round trip expects it read
    // back as those two values.
    b.bottom_corner = {b.length, b.width};
    // 0.1 + 0.2 has no short decimal form, so an exact match after reading needs every digit
    // written.
    b.sheet_price = 0.1 + 0.2;
    b.grain = -1;
    // The values are given as top, left, bottom and right, the order the waste trim reads back
    // below. Piece a starts at x 12 1/4 and y 10, just inside this trim.
    b.trim = t_trim_rect_fractional({size("10"), size("12 1/4"), size("0"), size("3.5")});
    b.priority = 4;
    b.label = u"board \u00e9";
    b.material = u"MDF 18";
    b.id = 2147483000;

    t_piece_fractional_2d a = piece_at("12 1/4", "10", "612 1/4", "410", 3);
    a.grain = 2;
    a.allow_rotation = 0;
    a.label = u"door";
    a.customer = u"K\u00fchn";
    a.edge_band.top_name = u"oak";
    a.edge_band.top_thick = size("2");
    a.edge_band.right_name = u"pvc";
    a.edge_band.right_thick = size("0 1/2");
    a.grinding.left = size("1 1/4");
    a.color = 0x00FF7F;
    a.price = 1.0 / 3.0;
    a.mass = 2.5;
    // Piece a ends at 612 1/4 and the first cut, 4 thick, is centred at 614 1/4, so it spans 612
    // 1/4 to 616 1/4, where this piece starts.
    t_piece_fractional_2d r = piece_at("616 1/4", "10", "916 1/4", "510", 5);
    r.rotated = 1;
    r.manually_rotated = 1;
    l.pieces = {a, r};

    // A vertical cut, with equal x at both ends, that runs down to the board's full width.
    t_cut_fractional c = cut_at("614 1/4", "10", "614 1/4", "2070 1/2");
    c.thickness = size("4");
    c.level = 2;
    c.position = 3;
    l.cuts = {c, cut_at("12 1/4", "412", "614 1/4", "412")};
    t_cut_fractional rc = cut_at("602", "0", "602", "2060 1/2");
    rc.level = 7;
    l.cuts_relative = {rc};

    t_waste_fractional_2d w;
    set_corners(w, "12 1/4", "414", "614 1/4", "2070 1/2");
    // Matches the corners: 614 1/4 − 12 1/4 = 602 and 2070 1/2 − 414 = 1656 1/2.
    w.length = size("602");
    w.width = size("1656 1/2");
    w.label = u"offcut";
    w.is_trim = 1;
    w.trim = t_trim_rect_fractional({size("2"), size("3"), size("4"), size("5")});
    l.wastes = {w};

    l.size_of_parts = size("390000");
    l.quantity = 7;
    // Set here so the round trip can show that acceptance is not read back.
    l.accepted = 1;
    l.solution_cost = 123.456789012345;
    l.mass = size("5 1/8");
    l.num_trim_wastes = 1;
    l.garbage_waste = size("17.25");
    l.waste_surface = size("5406000 1/4");
    l.cut_length = size("9876 1/2");
    l.cut_waste = size("0 3/4");
    return l;
}

// Compares the three stored parts, so the form of a fraction must survive as well as its value.
void expect_same_fraction(const fractional_double& a, const fractional_double& b, const char* what) {
    EXPECT_EQ(a.whole, b.whole) << what;
    EXPECT_EQ(a.numerator, b.numerator) << what;
    EXPECT_EQ(a.denominator, b.denominator) << what;
}

template <class R>
void expect_same_corners(const R& a, const R& b) {
    expect_same_fraction(a.top_x, b.top_x, "top_x");
    expect_same_fraction(a.top_y, b.top_y, "top_y");
    expect_same_fraction(a.bottom_x, b.bottom_x, "bottom_x");
    expect_same_fraction(a.bottom_y, b.bottom_y, "bottom_y");
}

std::string sheet_xml(const t_solution_fractional_2d& l) {
    pugi::xml_document document;
    l.write_xml(document.append_child("sheet"));
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

// Every read here must succeed, and a failure quotes the inner text. The document lives only for
// this call.
t_solution_fractional_2d read_sheet(const std::string& inner) {
    pugi::xml_document document;
    t_solution_fractional_2d l;
    EXPECT_TRUE(l.read_xml(parse_xml(document, "<sheet>" + inner + "</sheet>"))) << inner;
    return l;
}

}  // namespace

// ---- the "sheet" element ----------------------------------------------------------------------

TEST(solution_2d_xml, round_trip_keeps_every_stored_field) {
    const t_solution_fractional_2d s = full_layout();
    pugi::xml_document document;
    s.write_xml(document.append_child("sheet"));
    t_solution_fractional_2d r;
    ASSERT_TRUE(r.read_xml(document.child("sheet")));

    const t_sheet_fractional_2d& b = r.board;
    expect_same_fraction(b.length, s.board.length, "board length");
    expect_same_fraction(b.width, s.board.width, "board width");
    // The far corner comes back equal to the board's length and width.
    expect_same_fraction(b.bottom_corner.x, s.board.length, "corner x");
    expect_same_fraction(b.bottom_corner.y, s.board.width, "corner y");
    EXPECT_EQ(b.sheet_price, s.board.sheet_price) << "prices are stored exactly";
    EXPECT_EQ(b.grain, -1);
    expect_same_fraction(b.trim.left, s.board.trim.left, "trim left");
    EXPECT_TRUE(b.trim.equals(s.board.trim));
    EXPECT_EQ(b.priority, 4);
    EXPECT_TRUE(b.label.equals(s.board.label));
    EXPECT_TRUE(b.material.equals(s.board.material));
    EXPECT_EQ(b.id, 2147483000);

    ASSERT_EQ(r.num_pieces(), 2);
    for (int i = 0; i < 2; ++i) {
        const t_piece_fractional_2d& p = r.pieces[i];
        const t_piece_fractional_2d& q = s.pieces[i];
        expect_same_fraction(p.length, q.length, "piece length");
        expect_same_fraction(p.width, q.width, "piece width");
        expect_same_corners(p, q);
        EXPECT_EQ(p.grain, q.grain);
        EXPECT_EQ(p.allow_rotation, q.allow_rotation);
        EXPECT_EQ(p.rotated, q.rotated);
        EXPECT_EQ(p.manually_rotated, q.manually_rotated);
        EXPECT_TRUE(p.label.equals(q.label));
        EXPECT_TRUE(p.customer.equals(q.customer));
        EXPECT_TRUE(p.edge_band.names_equal(q.edge_band));
        expect_same_fraction(p.edge_band.right_thick, q.edge_band.right_thick, "band");
        EXPECT_TRUE(p.grinding.equals(q.grinding));
        EXPECT_EQ(p.color, q.color);
        EXPECT_EQ(p.price, q.price);
        EXPECT_EQ(p.mass, q.mass);
        EXPECT_EQ(p.id, -1) << "a file does not keep the part a piece was cut for";
    }
    ASSERT_EQ(r.num_cuts(), 2);
    expect_same_corners(r.cuts[0], s.cuts[0]);
    expect_same_fraction(r.cuts[0].thickness, s.cuts[0].thickness, "thickness");
    EXPECT_EQ(r.cuts[0].level, 2);
    EXPECT_EQ(r.cuts[0].position, 3);
    ASSERT_EQ(r.num_cuts_relative(), 1);
    expect_same_corners(r.cuts_relative[0], s.cuts_relative[0]);
    EXPECT_EQ(r.cuts_relative[0].level, 7);
    ASSERT_EQ(r.num_wastes(), 1);
    const t_waste_fractional_2d& w = r.wastes[0];
    expect_same_corners(w, s.wastes[0]);
    expect_same_fraction(w.length, s.wastes[0].length, "waste length");
    expect_same_fraction(w.width, s.wastes[0].width, "waste width");
    EXPECT_TRUE(w.label.equals_utf8("offcut"));
    EXPECT_EQ(w.is_trim, 1);
    // The waste trim given as 2, 3, 4 and 5 reads back as top, left, bottom and right.
    EXPECT_EQ(w.trim.top.to_double(), 2);
    EXPECT_EQ(w.trim.left.to_double(), 3);
    EXPECT_EQ(w.trim.bottom.to_double(), 4);
    EXPECT_EQ(w.trim.right.to_double(), 5);

    expect_same_fraction(r.size_of_parts, s.size_of_parts, "size_of_parts");
    EXPECT_EQ(r.quantity, 7u);
    EXPECT_EQ(r.solution_cost, s.solution_cost);
    expect_same_fraction(r.mass, s.mass, "mass");
    expect_same_fraction(r.garbage_waste, s.garbage_waste, "garbage");
    expect_same_fraction(r.waste_surface, s.waste_surface, "waste surface");
    expect_same_fraction(r.cut_length, s.cut_length, "cut length");
    expect_same_fraction(r.cut_waste, s.cut_waste, "cut waste");
    EXPECT_EQ(r.accepted, 0) << "acceptance belongs to the session, not the file";
}

TEST(solution_2d_xml, written_forms) {
    t_solution_fractional_2d l = full_layout();
    l.board.id = -1;
    const std::string xml = sheet_xml(l);
    // The board comes first inside the sheet, with length and width before its trim.
    EXPECT_NE(xml.find("<sheet><board><length>2800</length><width>2070 1/2</width><trim>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<grain>-1</grain><material>MDF 18</material>"), std::string::npos);
    EXPECT_NE(xml.find("<id>-1</id><sheet_price>0.30000000000000004</sheet_price></board><num_pieces>2</num_pieces>"
                       "<pieces><piece>"),
              std::string::npos)
        << "the board id as a plain 32-bit integer";
    // Each list is preceded by its stored count and wrapped in a plural element of singular
    // children. Relative cuts use relative_cut.
    EXPECT_NE(xml.find("<num_cuts>2</num_cuts><cuts><cut>"), std::string::npos);
    EXPECT_NE(xml.find("<num_cuts_relative>1</num_cuts_relative><cuts_relative><relative_cut>"), std::string::npos);
    EXPECT_NE(xml.find("<num_wastes>1</num_wastes><wastes><waste>"), std::string::npos);
    EXPECT_NE(xml.find("<level>2</level><position>3</position>"), std::string::npos);

    // Empty texts: the board leaves them out, the piece and the waste always write theirs.
    t_solution_fractional_2d bare;
    // One default piece and one default waste, so their empty texts can be seen in the output.
    bare.pieces.resize(1);
    bare.wastes.resize(1);
    const std::string plain = sheet_xml(bare);
    EXPECT_EQ(plain.find("<material>"), std::string::npos);
    EXPECT_NE(plain.find("<label></label><customer></customer>"), std::string::npos) << plain;
    // The waste writes its empty label and then its trim.
    EXPECT_NE(plain.find("<label></label><trim>"), std::string::npos) << plain;
}

TEST(solution_2d_xml, reads_older_forms_and_defaults) {
    // The board in a "sheet" child, with its trims flat and no grain; the mass by its old name.
    t_solution_fractional_2d l = read_sheet(
        "<sheet><length>1000</length><width>500</width><trim_top>5</trim_top><trim_left>3</trim_left></sheet>"
        "<mass_of_parts>12 1/2</mass_of_parts>");
    EXPECT_EQ(l.board.length.to_double(), 1000);
    EXPECT_EQ(l.board.trim.top.to_double(), 5);
    EXPECT_EQ(l.board.trim.left.to_double(), 3);
    EXPECT_EQ(l.board.trim.bottom.to_double(), 0);
    EXPECT_EQ(l.board.trim.right.to_double(), 0);
    // No grain element gives -1, the same value the next read gives for an empty one.
    EXPECT_EQ(l.board.grain, -1);
    EXPECT_EQ(l.board.id, -1);
    EXPECT_EQ(text_of(l.mass), "12 1/2");
    // This input holds no pieces element, so the layout has no pieces.
    EXPECT_EQ(l.num_pieces(), 0);

    // Neither "board" nor "sheet": the board's values stand in the layout itself.
    l = read_sheet("<length>800</length><width>600</width><grain></grain><priority>2</priority>"
                   "<quantity>-3</quantity><pieces><piece><rotated>1</rotated></piece><piece/></pieces>");
    EXPECT_EQ(l.board.length.to_double(), 800);
    EXPECT_EQ(l.board.bottom_corner.y.to_double(), 600);
    EXPECT_EQ(l.board.grain, -1) << "an empty grain reads none";
    EXPECT_EQ(l.board.priority, 2);
    EXPECT_EQ(l.quantity, 0u) << "a negative count never becomes billions of sheets";
    ASSERT_EQ(l.num_pieces(), 2);
    EXPECT_EQ(l.pieces[0].rotated, 1);
    // The second piece is an empty element, so it shows the defaults: allow_rotation -1 and the
    // same default color as the 1d pieces.
    EXPECT_EQ(l.pieces[1].allow_rotation, -1);
    EXPECT_EQ(l.pieces[1].color, 0xFFFFFF);

    // A "board" wins over "sheet", and a given grain is read.
    l = read_sheet("<board><length>1</length><grain>2</grain></board><sheet><length>2</length></sheet>");
    // The board's length of 1 beats the sheet's 2, and its grain of 2 is taken.
    EXPECT_EQ(l.board.length.to_double(), 1);
    EXPECT_EQ(l.board.grain, 2);
}

// ---- operations -------------------------------------------------------------------------------

TEST(solution_2d, equal_layouts_match_pieces_and_cuts_in_any_order) {
    t_solution_fractional_2d a;
    a.board.length = size("1000");
    a.board.width = size("500");
    a.pieces = {piece_at("0", "0", "400", "300", 1), piece_at("404", "0", "804", "300", 2)};
    a.cuts = {cut_at("400", "0", "400", "500"), cut_at("0", "300", "1000", "300")};

    t_solution_fractional_2d b;
    b.board = a.board;
    b.pieces = {a.pieces[1], a.pieces[0]};
    b.cuts = {a.cuts[1], a.cuts[0]};
    b.wastes.resize(3);  // wastes and relative cuts take no part
    b.cuts_relative.resize(1);
    // Checked in both directions. Pieces and cuts are given in reverse order in b, so matching
    // does not depend on position.
    EXPECT_TRUE(a.equals_within(b, 1e-6));
    EXPECT_TRUE(b.equals_within(a, 1e-6));

    t_solution_fractional_2d near = b;
    // 404.0000005 is 5e-7 away from 404, within the 1e-6 given.
    near.pieces[0].top_x.assign_double(404.0000005);
    EXPECT_TRUE(a.equals_within(near, 1e-6));

    // The same sizes with the part ids swapped are other pieces.
    t_solution_fractional_2d swapped = a;
    std::swap(swapped.pieces[0].id, swapped.pieces[1].id);
    EXPECT_FALSE(a.equals_within(swapped, 1e-6));

    struct t_change {
        const char* what;
        void (*apply)(t_solution_fractional_2d&);
    };
    // Each change alters one field that equals_within must compare, by far more than the
    // tolerance.
    const t_change changes[] = {
        {"label", [](t_solution_fractional_2d& l) { l.pieces[0].label = u"x"; }},
        {"customer", [](t_solution_fractional_2d& l) { l.pieces[0].customer = u"x"; }},
        {"band name", [](t_solution_fractional_2d& l) { l.pieces[0].edge_band.left_name = u"x"; }},
        {"grinding", [](t_solution_fractional_2d& l) { l.pieces[0].grinding.top = size("1"); }},
        {"cut", [](t_solution_fractional_2d& l) { l.cuts[0].top_x = size("401"); }},
        {"cut count", [](t_solution_fractional_2d& l) { l.cuts.pop_back(); }},
        {"board price", [](t_solution_fractional_2d& l) { l.board.sheet_price = 1; }},
        {"board grain", [](t_solution_fractional_2d& l) { l.board.grain = 1; }},
        {"board trim", [](t_solution_fractional_2d& l) { l.board.trim.right = size("1"); }},
        {"board material", [](t_solution_fractional_2d& l) { l.board.material = u"x"; }},
    };
    for (const t_change& c : changes) {
        t_solution_fractional_2d changed = a;
        c.apply(changed);
        EXPECT_FALSE(a.equals_within(changed, 1e-6)) << c.what;
    }
}

TEST(solution_2d, garbage_waste_is_trim_strips_and_wastes_too_small_to_use) {
    t_solution_fractional_2d l;
    l.wastes.resize(3);
    l.wastes[0].length = size("50");
    l.wastes[0].width = size("400");
    l.wastes[1].length = size("2000");
    l.wastes[1].width = size("3");
    l.wastes[1].is_trim = 1;
    l.wastes[2].length = size("150");
    l.wastes[2].width = size("120");
    // Worked total with a limit of 100: waste 0 (50 by 400, a side below the limit) adds 20000,
    // and the trim strip (2000 by 3) adds 6000. Waste 2, at 150 by 120, adds nothing, which gives
    // 26000.
    l.compute_garbage_waste(size("100"));
    EXPECT_EQ(text_of(l.garbage_waste), "26000");

    // A trim strip counts even when it is large; a waste at exactly the limit does not.
    l.wastes[0].length = size("100");
    l.wastes[1].width = size("500");
    l.compute_garbage_waste(size("100"));
    // Waste 0 is now 100 by 400 and no longer counts. The 2000 by 500 trim strip alone gives
    // 1000000, and waste 2 still adds nothing.
    EXPECT_EQ(l.garbage_waste.to_double(), 1000000);
}

TEST(solution_2d, piece_as_part_has_its_own_size_bands_and_grinding) {
    t_piece_fractional_2d p = piece_at("0", "0", "300", "500", 9);
    p.rotated = 1;
    p.grain = 1;
    p.allow_rotation = 1;
    p.label = u"side";
    p.color = 0x123456;
    // As placed, turned by a quarter: the part's left edge lies at the bottom.
    p.edge_band.bottom_name = u"oak";
    p.edge_band.bottom_thick = size("2");
    p.grinding.bottom = size("0 1/2");

    t_part_fractional_or_true_shape part;
    // A quantity of 40 set in advance, to show that to_part writes 1.
    part.quantity = 40;
    // With both flags false, the rotated 300 by 500 piece turns back to length 500 and width 300,
    // and its bottom band and grinding become the part's left ones.
    p.to_part(part, false, false);
    EXPECT_EQ(part.length.to_double(), 500);
    EXPECT_EQ(part.width.to_double(), 300);
    EXPECT_EQ(part.quantity, 1u);
    EXPECT_EQ(part.kind, item_kind_rectangular);
    EXPECT_EQ(part.id, 9);
    EXPECT_EQ(part.grain, 1);
    EXPECT_EQ(part.color, 0x123456u);
    EXPECT_EQ(part.angle_1, 90);
    EXPECT_TRUE(part.edge_band.left_name.equals_utf8("oak"));
    EXPECT_EQ(part.grinding.left.to_double(), 0.5);
    EXPECT_TRUE(p.is_from_part(part));

    // The optimiser got the part without its bands and with its grinding: the part is given back.
    p.to_part(part, true, true);
    // Worked: 500 plus the 2 band minus the 1/2 grinding gives 501.5 along the length, while the
    // width stays 300.
    EXPECT_EQ(part.length.to_double(), 500 + 2 - 0.5);
    EXPECT_EQ(part.width.to_double(), 300);

    t_stock_fractional_or_true_shape item;
    t_sheet_fractional_2d board;
    board.length = size("2800");
    board.width = size("2070");
    board.grain = 2;
    board.sheet_price = 80;
    board.trim.top = size("10");
    board.priority = 3;
    board.material = u"MDF";
    board.id = 4;
    // The board's size, grain, price, trim, priority and material carry over, and the quantity is
    // 1.
    board.to_stock_item(item);
    EXPECT_EQ(item.length.to_double(), 2800);
    EXPECT_EQ(item.kind, item_kind_rectangular);
    EXPECT_EQ(item.grain, 2);
    EXPECT_EQ(item.price, 80);
    EXPECT_EQ(item.trim.top.to_double(), 10);
    EXPECT_EQ(item.priority, 3);
    EXPECT_EQ(item.quantity, 1u);
    EXPECT_TRUE(item.material.equals_utf8("MDF"));
}

TEST(solution_2d, rounding_makes_fractions_of_plain_values_only) {
    t_solution_fractional_2d l;
    l.board.length.assign_double(100.5);
    l.pieces = {piece_at("0", "0", "12.25", "3 1/8", 0)};
    l.cuts = {cut_at("12.25", "0", "12.25", "50")};
    l.cuts[0].thickness.assign_double(0.125);
    l.cut_length.assign_double(50.5);
    l.size_of_parts.assign_double(38.28125);
    l.garbage_waste.assign_double(0.5);
    // With denominator 64, the plain decimals 100.5, 12.25, 0.125 and 50.5 become halves, quarters
    // and eighths. The area 38.28125 becomes 38 9/32, since 0.28125 × 4096 = 1152 and 1152/4096 =
    // 9/32.
    l.round_to_denominator(64);
    EXPECT_EQ(text_of(l.board.length), "100 1/2");
    EXPECT_EQ(text_of(l.pieces[0].bottom_x), "12 1/4");
    EXPECT_EQ(text_of(l.pieces[0].bottom_y), "3 1/8") << "a fraction stays as it is";
    EXPECT_EQ(text_of(l.cuts[0].thickness), "0 1/8");
    EXPECT_EQ(text_of(l.cut_length), "50 1/2");
    EXPECT_EQ(text_of(l.size_of_parts), "38 9/32") << "areas in steps of 1/64 squared";
    EXPECT_EQ(text_of(l.garbage_waste), "0.5") << "the garbage is left as it is";
}
