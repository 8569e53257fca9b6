/*
 * Unit tests for the edge-band, extra-component and four-edge record types. They check how band
 * lengths add up, how stock is added and taken, how each list reads and writes pugixml nodes, and
 * how per-edge records turn by a quarter. Two small helpers build fractional_double values, one
 * from a double and one from mixed-number text such as "10 1/2". Many checks compare exact
 * numerators and denominators to show that fractions survive arithmetic and XML unchanged. The
 * parse_xml fixture supplies hand-written XML for the sparse cases.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "model/edge_bands.h"
#include "model/edge_records.h"
#include "model/extra_components.h"
#include "tests/model/xml_fixture.h"

namespace {

// Builds a value from a double, for inputs that need no fraction.
fractional_double plain(double x) {
    fractional_double v;
    v.assign_double(x);
    return v;
}

// A parse failure marks the test failed and prints the text, but the value is still returned so
// the test goes on.
fractional_double fraction(const char* text) {
    fractional_double v;
    EXPECT_TRUE(v.parse_text(text)) << text;
    return v;
}

// Each edge naming a band adds (edge length + extra) times quantity to that band, and an edge with
// an empty name adds nothing.
TEST(edge_bands, piece_edges_add_up_per_band_in_first_seen_order) {
    t_edge_bands_fractional_array used;
    // Top and bottom carry band A, the sides none: 2 x (600 + 2), twice.
    used.add_piece_edges(u"A", u"", u"A", u"", plain(600), plain(300), 2, plain(2));
    // Both A edges fold into one entry rather than one entry per edge.
    ASSERT_EQ(used.count(), 1);
    EXPECT_DOUBLE_EQ(used.items[0].quantity.to_double(), 2408);

    // Right band first seen before left, but left is visited first.
    used.add_piece_edges(u"", u"L", u"B", u"R", fraction("10 1/2"), plain(5), 1, plain(0));
    // Three new bands follow A. The list order B, L, R checked below differs from the argument
    // order L, B, R, so entries follow the order in which add_piece_edges visits the edges.
    ASSERT_EQ(used.count(), 4);
    EXPECT_TRUE(used.items[1].name.equals_wchars(u"B"));
    EXPECT_TRUE(used.items[2].name.equals_wchars(u"L"));
    EXPECT_TRUE(used.items[3].name.equals_wchars(u"R"));
    EXPECT_EQ(used.items[1].quantity.numerator, 1) << "a fractional size stays exact";
    // B sits on one edge with quantity 1 and zero extra, so its total is exactly 10 1/2.
    EXPECT_DOUBLE_EQ(used.items[1].quantity.to_double(), 10.5);
    // Adding piece edges leaves modified at 0; only the stock taking below sets it.
    EXPECT_EQ(used.modified, 0);
}

TEST(edge_bands, adding_and_taking_lengths) {
    t_edge_bands_fractional_array stock;
    // add_length returns true only when it appends a new band. An empty name is refused, and a
    // listed band is just lengthened: 100 + 50 = 150.
    EXPECT_FALSE(stock.add_length(u"", plain(5)));
    EXPECT_TRUE(stock.add_length(u"oak", plain(100)));
    EXPECT_FALSE(stock.add_length(u"oak", plain(50))) << "a listed band only grows";
    EXPECT_DOUBLE_EQ(stock.items[0].quantity.to_double(), 150);
    EXPECT_EQ(stock.modified, 0);

    stock.subtract_length(u"oak", plain(30));
    EXPECT_DOUBLE_EQ(stock.items[0].quantity.to_double(), 120);
    // Taking from a band that is not listed appends it with the negated length, 0 - 500, and sets
    // modified.
    stock.subtract_length(u"beech", plain(500));
    ASSERT_EQ(stock.count(), 2);
    EXPECT_DOUBLE_EQ(stock.items[1].quantity.to_double(), -500);
    EXPECT_EQ(stock.modified, 1);

    t_edge_bands_fractional_array copy;
    // assign copies the modified flag along with the items, while clear resets it to 0.
    copy.assign(stock);
    EXPECT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.modified, 1);
    copy.clear();
    EXPECT_EQ(copy.modified, 0);
}

TEST(edge_bands, xml_round_trip_and_absent_elements) {
    t_edge_bands_fractional_array bands;
    t_edge_band_fractional band(u"Eiche \u00f6");
    band.thickness = fraction("1/16");
    band.price = 123456.78;
    band.label = u"front";
    band.quantity = fraction("250 3/4");
    band.color = 0xFF00FF00;
    band.filename = u"oak.png";
    bands.items.push_back(band);
    bands.items.push_back(t_edge_band_fractional());  // no name: not written

    pugi::xml_document document;
    pugi::xml_node list = document.append_child("edge_bands");
    bands.write_xml(list);
    t_edge_bands_fractional_array back;
    // Set beforehand so the check below shows that read_xml resets modified to 0.
    back.modified = 1;
    ASSERT_TRUE(back.read_xml(list));
    ASSERT_EQ(back.count(), 1);
    const t_edge_band_fractional& b = back.items[0];
    EXPECT_TRUE(b.name.equals(band.name));
    EXPECT_EQ(b.thickness.numerator, 1);
    EXPECT_EQ(b.thickness.denominator, 16);
    EXPECT_EQ(b.price, 123456.78);
    EXPECT_TRUE(b.label.equals_wchars(u"front"));
    EXPECT_DOUBLE_EQ(b.quantity.to_double(), 250.75);
    EXPECT_EQ(b.color, 0xFF00FF00u);
    EXPECT_TRUE(b.filename.equals_wchars(u"oak.png"));
    EXPECT_EQ(back.modified, 0);

    // The second read replaces the list rather than appending, so only x remains. Its absent
    // elements fall back to colour 0xFFFFFF, zero quantity and zero price.
    pugi::xml_document sparse;
    ASSERT_TRUE(back.read_xml(parse_xml(sparse,
                                        "<l><edge_band><name>x</name></edge_band>"
                                        "<edge_band><price>3</price></edge_band></l>")));
    ASSERT_EQ(back.count(), 1) << "a band without a name is dropped";
    EXPECT_EQ(back.items[0].color, 0xFFFFFFu);
    EXPECT_TRUE(back.items[0].quantity.is_zero());
    EXPECT_EQ(back.items[0].price, 0);
}

// Rows without a name are skipped. part_no and label are separate elements, so each stays empty
// when only the other is given.
TEST(extra_components, part_number_and_label_are_read_apart) {
    pugi::xml_document document;
    pugi::xml_node list = parse_xml(document,
                                    "<l><row><name>hinge</name><label>left</label></row>"
                                    "<row><name>screw</name><part_no>S-4</part_no><unit>pcs</unit>"
                                    "<price>0.05</price><quantity>12 1/2</quantity></row>"
                                    "<row><unit>m</unit></row></l>");
    t_extra_components_array inventory;
    ASSERT_TRUE(inventory.read_xml(list));
    ASSERT_EQ(inventory.count(), 2);
    EXPECT_TRUE(inventory.items[0].part_no.is_empty());
    EXPECT_TRUE(inventory.items[0].label.equals_wchars(u"left"));
    EXPECT_TRUE(inventory.items[1].part_no.equals_wchars(u"S-4"));
    EXPECT_TRUE(inventory.items[1].label.is_empty());

    // A write and read-back keeps the unit, the price and the 12 1/2 quantity, whose fraction part
    // stays numerator 1 over denominator 2.
    pugi::xml_document copy;
    pugi::xml_node written = copy.append_child("l");
    inventory.write_xml(written);
    t_extra_components_array back;
    back.read_xml(written);
    ASSERT_EQ(back.count(), 2);
    EXPECT_TRUE(back.items[1].unit.equals_wchars(u"pcs"));
    EXPECT_EQ(back.items[1].price, 0.05);
    EXPECT_EQ(back.items[1].quantity.numerator, 1);
    EXPECT_EQ(back.items[1].quantity.denominator, 2);
}

// subtract_quantity on a missing component appends it with the negated amount and sets modified.
// Later takes keep lowering it: -4 - 1 = -5.
TEST(extra_components, taking_what_the_inventory_lacks_leaves_a_negative_quantity) {
    t_extra_components_array inventory;
    inventory.subtract_quantity(u"hinge", plain(4));
    ASSERT_EQ(inventory.count(), 1);
    EXPECT_DOUBLE_EQ(inventory.items[0].quantity.to_double(), -4);
    inventory.subtract_quantity(u"hinge", plain(1));
    EXPECT_DOUBLE_EQ(inventory.items[0].quantity.to_double(), -5);
    EXPECT_EQ(inventory.modified, 1);
    // find compares names case-sensitively, so Hinge does not match hinge.
    EXPECT_EQ(inventory.find(u"Hinge"), -1);
}

// In the demanded list a missing quantity reads as 1 and a nameless row is dropped. saved is 1
// after reading into an empty list but 0 once a read replaces existing rows.
TEST(extra_components, demanded_quantity_absent_reads_one_and_saved_follows_changes) {
    pugi::xml_document document;
    t_extra_components_of_parts_array demanded;
    ASSERT_TRUE(demanded.read_xml(parse_xml(document, "<l><row><name>hinge</name></row><row/></l>")));
    ASSERT_EQ(demanded.get_count(), 1);
    EXPECT_DOUBLE_EQ(demanded.items[0].quantity.to_double(), 1);
    EXPECT_EQ(demanded.saved, 1) << "reading into an empty list replaced nothing";
    demanded.read_xml(document.first_child());
    EXPECT_EQ(demanded.saved, 0) << "reading over components drops them";

    t_extra_components_of_parts_array fresh;
    fresh.assign(demanded);
    EXPECT_EQ(fresh.count(), 1);
    EXPECT_EQ(fresh.saved, 0);
}

// rotate_quarter(1) moves top to left, left to bottom, bottom to right and right to top, with each
// thickness following its name. rotate_quarter_back(1) undoes the move.
TEST(edge_records, a_quarter_turn_and_back_restores_the_edges) {
    t_edge_bands_4_edges_type bands;
    bands.top_name = u"T";
    bands.left_name = u"L";
    bands.bottom_name = u"B";
    bands.right_name = u"R";
    bands.top_thick = plain(1);
    bands.left_thick = plain(2);
    bands.bottom_thick = plain(3);
    bands.right_thick = plain(4);

    t_edge_bands_4_edges_type turned = bands;
    turned.rotate_quarter(1);
    EXPECT_TRUE(turned.left_name.equals_wchars(u"T"));
    EXPECT_TRUE(turned.bottom_name.equals_wchars(u"L"));
    EXPECT_TRUE(turned.right_name.equals_wchars(u"B"));
    EXPECT_TRUE(turned.top_name.equals_wchars(u"R"));
    EXPECT_DOUBLE_EQ(turned.top_thick.to_double(), 4);
    EXPECT_DOUBLE_EQ(turned.left_thick.to_double(), 1);
    turned.rotate_quarter_back(1);
    EXPECT_TRUE(turned.names_equal(bands));
    // thicknesses() lists top, left, bottom, right, the same order that join_names uses.
    EXPECT_EQ(turned.thicknesses()[0].to_double(), 1);
    EXPECT_EQ(turned.thicknesses()[3].to_double(), 4);
    // rotated reads 1 after turning back and 0 after rotate_quarter(0), matching the last flag
    // passed in both checks.
    EXPECT_EQ(turned.rotated, 1);
    EXPECT_TRUE(turned.join_names(u'/').equals_wchars(u"T/L/B/R"));

    turned.rotate_quarter(0);
    EXPECT_TRUE(turned.names_equal(bands)) << "a clear flag moves nothing";
    EXPECT_EQ(turned.rotated, 0);

    // Grinding allowances turn the same way as band edges.
    t_grinding_4_edges grinding;
    grinding.top = plain(1);
    grinding.right = plain(4);
    t_grinding_4_edges g = grinding;
    g.rotate_quarter(1);
    EXPECT_DOUBLE_EQ(g.left.to_double(), 1);
    EXPECT_DOUBLE_EQ(g.top.to_double(), 4);
    g.rotate_quarter_back(1);
    EXPECT_TRUE(g.equals(grinding));
}

// names_equal compares only the four names: a thickness change is ignored, but a name change is
// not.
TEST(edge_records, band_names_decide_equality_not_thicknesses) {
    t_edge_bands_4_edges_type a;
    a.top_name = u"A";
    t_edge_bands_4_edges_type b = a;
    b.top_thick = plain(2);
    EXPECT_TRUE(a.names_equal(b));
    b.left_name = u"A";
    EXPECT_FALSE(a.names_equal(b));
}

TEST(edge_records, xml_of_the_four_edges) {
    t_edge_bands_4_edges_type bands;
    bands.left_name = u"L";
    bands.left_thick = fraction("1/32");
    t_trim_rect_fractional trims;
    // All four trims are 5 before right is overwritten with 2 1/4.
    trims.set_all(plain(5));
    trims.right = fraction("2 1/4");

    pugi::xml_document document;
    pugi::xml_node row = document.append_child("row");
    bands.write_xml(row.append_child("edge_band"));
    trims.write_xml(row.append_child("trim"));

    t_edge_bands_4_edges_type bands_back;
    bands_back.read_xml(row.child("edge_band"));
    EXPECT_TRUE(bands_back.names_equal(bands));
    EXPECT_EQ(bands_back.left_thick.denominator, 32);
    t_trim_rect_fractional trims_back;
    trims_back.read_xml(row.child("trim"));
    EXPECT_TRUE(trims_back.equals(trims));
    EXPECT_EQ(trims_back.right.numerator, 1);

    pugi::xml_document sparse;
    t_grinding_4_edges grinding;
    grinding.top = plain(9);
    // Reading overwrites every allowance, so the top value of 9 set above becomes 0 because its
    // element is absent.
    grinding.read_xml(parse_xml(sparse, "<grinding><left_thick>0.3</left_thick></grinding>"));
    EXPECT_TRUE(grinding.top.is_zero()) << "an absent allowance reads 0";
    // 0.3 in eighths is 2.4, which rounds to 2/8 and reduces to 1/4.
    grinding.round_to_denominator(8);
    EXPECT_EQ(grinding.left.numerator, 1);
    EXPECT_EQ(grinding.left.denominator, 4);
}

}  // namespace
