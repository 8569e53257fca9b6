/*
 * Tests the part record t_part_fractional_or_true_shape and its list
 * t_parts_fractional_or_true_shape_array. The checks cover how a part is classed as linear,
 * rectangular or true shape from its kind, sizes, rotation step and outline, how mitre angles are
 * checked against length and height, and which fields decide whether two parts merge. They also
 * cover list operations that add, group, append, count, clear and convert kinds. The saved flag is
 * checked as the sign of a change, and t_job_list_adder is compared with the list's own
 * add_quantity to show that both pick the same record for each new part.
 */
#include "model/parts.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <pugixml.hpp>

#include "tests/model/xml_fixture.h"

namespace {

// Parses a size text and fails the calling test if the text is refused.
fractional_double size(const char* text) {
    fractional_double v;
    EXPECT_TRUE(v.parse_text(text)) << text;
    return v;
}

// Builds a part from length, width and quantity texts. Every other field keeps the record's
// default.
t_part_fractional_or_true_shape part(const char* length, const char* width, uint32_t quantity = 1) {
    t_part_fractional_or_true_shape p;
    p.length = size(length);
    p.width = size(width);
    p.quantity = quantity;
    return p;
}

// Builds an outline with one main contour and, when hole is not empty, a single hole.
std::unique_ptr<t_shape_with_list_of_holes> outline(const std::string& main, const std::string& hole = "") {
    std::string text = "<shape><main_shape>" + main + "</main_shape>";
    if (!hole.empty()) text += "<holes><hole>" + hole + "</hole></holes>";
    pugi::xml_document document;
    auto o = std::make_unique<t_shape_with_list_of_holes>();
    EXPECT_TRUE(o->read_xml(parse_xml(document, text + "</shape>")));
    return o;
}

// One row of the classification table: a label for failure messages, the part's kind, its sizes,
// its rotation step and optional contours, and the expected answer of each of the four predicates.
struct t_class_case {
    const char* what;
    int8_t kind;
    const char* length;
    const char* width;
    double rotation_step;
    std::string shape;  // main contour; empty for none
    std::string hole;
    bool linear, rectangular, rectangle_shape, true_shape;
};

// Zero width makes a part linear whatever its kind, even kind 2. A rectangle at step 90 or 360 is
// rectangular, while a step of 45 or 30 leaves it out of the rectangular set. A hole, a circle or
// a triangle makes a true shape.
TEST(parts, classification) {
    const t_class_case cases[] = {
        {"no height", -1, "100", "0", 0, "", "", true, false, false, false},
        {"a sheet part", -1, "100", "50", 90, "", "", false, true, true, false},
        {"a sheet part at an odd step", -1, "100", "50", 45, "", "", false, false, true, true},
        {"linear by kind", 1, "100", "50", 0, "", "", true, false, false, false},
        {"rectangular by kind but no height", 2, "100", "0", 0, "", "", true, false, false, false},
        {"a rectangle outline", 0, "0", "0", 360, rectangle_xml(100, 50), "", false, true, true, false},
        {"a rectangle outline at an odd step", 0, "0", "0", 30, rectangle_xml(100, 50), "", false, false,
         false, true},
        {"a rectangle with a hole", 0, "0", "0", 0, rectangle_xml(100, 50), circle_xml(10, 10, 2), false,
         false, false, true},
        {"a circle", 0, "0", "0", 0, circle_xml(0, 0, 5), "", false, false, false, true},
        {"a triangle", 0, "0", "0", 0, polygon_xml({0, 0, 10, 0, 0, 10}), "", false, false, false, true},
    };
    for (const t_class_case& c : cases) {
        t_part_fractional_or_true_shape p = part(c.length, c.width);
        p.kind = c.kind;
        p.rotation_step = c.rotation_step;
        if (!c.shape.empty()) p.outline = outline(c.shape, c.hole);
        EXPECT_EQ(p.is_linear(), c.linear) << c.what;
        EXPECT_EQ(p.is_rectangular(), c.rectangular) << c.what;
        EXPECT_EQ(p.is_rectangle_shape(), c.rectangle_shape) << c.what;
        EXPECT_EQ(p.is_true_shape(), c.true_shape) << c.what;
        // is_for_any_shape is expected to hold exactly when the part is a true shape or
        // rectangular.
        EXPECT_EQ(p.is_for_any_shape(), c.true_shape || c.rectangular) << c.what;
    }
}

// The first row's note shows each 45° end taking 10 of the length at width 10. Two such ends need
// 20, so 20.1 fits and 19.99999 does not. At 45 and 90 one end needs 10, which is more than 9.9.
// Ends of 135 also take 10 each, but 45 paired with 135 leans opposite ways and fits even at
// length 1.
TEST(parts, mitre_checks) {
    struct t_case {
        double a1, a2;
        const char* length;
        const char* width;
        bool fits_length, fits_height;
    } cases[] = {
        {45, 45, "19.99999", "10", false, true},  // 10 + 10 > length - 1e-6
        {45, 45, "20.1", "10", true, true},
        {45, 90, "9.9", "10", false, true},
        {135, 135, "19.9", "10", false, true},
        {45, 135, "1", "10", true, true},  // the ends lean opposite ways
        {90, 90, "1", "0", true, true},
        {89.9, 90, "1000", "0", false, false},  // no height: 0 / tan(89.9) reaches nothing
    };
    for (const t_case& c : cases) {
        t_part_fractional_or_true_shape p = part(c.length, c.width);
        p.angle_1 = c.a1;
        p.angle_2 = c.a2;
        // mitre_fits_length is only asked when the height check passes, because the last row has
        // no height for it to use.
        if (c.fits_height) {
            EXPECT_EQ(p.mitre_fits_length(), c.fits_length) << c.a1 << " " << c.a2;
        }
        EXPECT_EQ(p.angles_fit_height(), c.fits_height) << c.a1 << " " << c.a2;
    }
}

// Each check returns the index of the first used part that fails, or -1. On an empty list both
// give -1 and the piece count is 0.
TEST(parts, list_checks_skip_unused_parts) {
    t_parts_fractional_or_true_shape_array list;
    EXPECT_EQ(list.find_angle_without_height(), -1);
    EXPECT_EQ(list.find_invalid_mitre(), -1);
    EXPECT_EQ(list.count_pieces(), 0);

    list.items = {part("100", "10"), part("100", "0"), part("15", "10")};
    // Part 1 has zero width but an angle of 89.9. Part 2 is 15 long with two 45° ends at width 10,
    // which would need 20.
    list.items[1].angle_1 = 89.9;
    list.items[2].angle_1 = 45;
    list.items[2].angle_2 = 45;
    EXPECT_EQ(list.find_angle_without_height(), 1);
    EXPECT_EQ(list.find_invalid_mitre(), 2);
    list.items[1].use_it = 0;
    list.items[2].use_it = 0;
    EXPECT_EQ(list.find_angle_without_height(), -1);
    EXPECT_EQ(list.find_invalid_mitre(), -1);
}

// equals ignores kind, quantity, id and band thickness, and compares sizes by value, so 1250 1/2
// equals 1250.5.
TEST(parts, identity_for_merging) {
    t_part_fractional_or_true_shape a = part("1250 1/2", "40");
    a.edge_band.top_name = u"oak";
    a.label = u"A1";

    t_part_fractional_or_true_shape b = a;
    b.quantity = 7;
    b.id = 3;
    b.kind = 2;
    b.edge_band.top_thick = size("2");
    b.length = size("1250.5");
    EXPECT_TRUE(a.equals(b)) << "kind, quantity, id and band thickness do not count; 1 1/2 is 1.5";

    // Copies a, applies one change and reports whether the copy no longer equals a.
    const auto differs = [&](auto change) {
        t_part_fractional_or_true_shape c = a;
        change(c);
        return !a.equals(c);
    };
    EXPECT_TRUE(differs([](auto& c) { c.edge_band.top_name = u"beech"; }));
    EXPECT_TRUE(differs([](auto& c) { c.label = u"a1"; }));
    EXPECT_TRUE(differs([](auto& c) { c.use_it = 0; }));
    EXPECT_TRUE(differs([](auto& c) { c.angle_2 = 45; }));
    // A width change of 0.00001 counts as different and one of 0.0000001 does not, so the size
    // tolerance lies between those two.
    EXPECT_TRUE(differs([](auto& c) { c.width = size("40.00001"); }));
    EXPECT_TRUE(differs([](auto& c) { c.grinding.left = size("1"); }));
    EXPECT_TRUE(differs([](auto& c) { c.rotation_table = {90}; }));
    EXPECT_TRUE(differs([](auto& c) { c.outline = outline(circle_xml(0, 0, 1)); }));
    EXPECT_FALSE(differs([](auto& c) { c.width = size("40.0000001"); }));
}

TEST(parts, group_identical_merges_into_the_earlier_part) {
    t_parts_fractional_or_true_shape_array list;
    EXPECT_FALSE(list.group_identical());
    // Rows 0 and 3 are both 100 long and labelled "first", so they merge into row 0 with 2 + 4 =
    // 6. Row 2 has no label, so it stays separate with 3, and its id of 9 plays no part in the
    // match.
    list.items = {part("100", "0", 2), part("200", "0", 1), part("100", "0", 3), part("100", "0", 4)};
    list.items[0].label = u"first";
    list.items[2].id = 9;
    list.items[3].label = u"first";
    ASSERT_TRUE(list.saved);
    ASSERT_TRUE(list.group_identical());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.items[0].quantity, 6u) << "the first and the last share their label";
    EXPECT_EQ(list.items[2].quantity, 3u);
    for (int32_t i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.items[i].id, i);
    EXPECT_EQ(list.saved, 0);

    list.saved = 1;
    // When there is nothing left to merge, group_identical returns false and leaves saved as it
    // was.
    EXPECT_FALSE(list.group_identical());
    EXPECT_EQ(list.saved, 1);
}

TEST(parts, merged_quantities_are_held_at_the_largest_count_not_wrapped) {
    t_parts_fractional_or_true_shape_array list;
    list.add_quantity(part("100", "0"), 3);
    // 3 + (UINT32_MAX - 1) would pass 32 bits, so the quantity stops at UINT32_MAX. Grouping
    // another 5 into it keeps it there.
    list.add_quantity(part("100", "0"), UINT32_MAX - 1);
    EXPECT_EQ(list.items[0].quantity, UINT32_MAX);
    list.items.push_back(part("100", "0", 5));
    ASSERT_TRUE(list.group_identical());
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.items[0].quantity, UINT32_MAX);
}

// The adder finds what a walk over the list finds: the first record that equals the new one,
// across whole lengths, labels, materials and lengths that are no number.
TEST(parts, adder_merges_as_a_walk_over_the_list) {
    // One part to add: its length, label and material. Every other field stays default.
    struct t_row {
        double length;
        const char16_t* label;
        const char16_t* material;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The expected merges are not written out. Each job's result is whatever the plain walk in
    // add_quantity on walked produces.
    const std::vector<std::vector<t_row>> jobs = {
        // Equal across a whole length: 2.9999995 is 3 within the tolerance.
        {{3.0, u"", u"pipe"},
         {2.9999995, u"", u"pipe"},
         {3.0000004, u"", u"pipe"},
         {2.9999985, u"", u"pipe"}},
        // The new row equals two records filed under two whole lengths: the earlier one takes it,
        // whichever whole length the earlier has.
        {{1.9999995, u"", u""}, {2.0000008, u"", u""}, {2.0, u"", u""}},
        {{2.0000008, u"", u""}, {1.9999995, u"", u""}, {2.0, u"", u""}},
        // Several records under one whole length: the new row goes to the earliest it equals.
        {{100.0, u"", u""}, {100.5, u"", u""}, {100.0000015, u"", u""}, {100.7, u"", u""}, {100.5, u"", u""},
         {100.0000008, u"", u""}, {100.7, u"", u""}},
        // Texts tell rows apart; a row equal to an early record comes back to it after others.
        {{100.0, u"A", u"pipe"},
         {100.0, u"B", u"pipe"},
         {100.0, u"A", u"flat"},
         {250.0, u"A", u"pipe"},
         {100.0, u"A", u"pipe"},
         {100.0, u"", u"pipe"},
         {100.0, u"B", u"pipe"}},
        // What is no number equals nothing, itself included; a huge length is a length.
        {{nan, u"", u""},
         {nan, u"", u""},
         {inf, u"", u""},
         {inf, u"", u""},
         {-inf, u"", u""},
         {1e300, u"", u""},
         {1e300, u"", u""},
         {-1e300, u"", u""},
         {-1e300, u"", u""}},
    };
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        t_parts_fractional_or_true_shape_array walked;
        t_parts_fractional_or_true_shape_array indexed;
        // Both lists start with one record, so the adder must also find records that were in the
        // list before it was built.
        indexed.add_quantity(part("7", "0"), 1);  // a record before the adder, indexed by it
        walked.add_quantity(part("7", "0"), 1);
        t_job_list_adder<t_part_fractional_or_true_shape> adder(indexed);
        uint32_t quantity = 1;
        for (const t_row& row : jobs[j]) {
            t_part_fractional_or_true_shape p;
            p.length.assign_double(row.length);
            p.label = row.label;
            p.material = row.material;
            // The quantity grows with each row, so merging into the wrong record shows up as a
            // different quantity sum.
            ++quantity;
            // Both calls return the index of the record that took the part.
            EXPECT_EQ(adder.add_quantity(p, quantity), walked.add_quantity(p, quantity)) << "job " << j;
        }
        ASSERT_EQ(indexed.count(), walked.count()) << "job " << j;
        for (int32_t i = 0; i < walked.count(); ++i) {
            EXPECT_EQ(indexed.items[i].quantity, walked.items[i].quantity) << "job " << j << ", row " << i;
            EXPECT_EQ(indexed.items[i].id, i);
        }
        // Adding through the adder clears saved, just as a direct add does.
        EXPECT_EQ(indexed.saved, 0);
    }
}

TEST(parts, adding_appending_and_counting) {
    t_parts_fractional_or_true_shape_array list;
    // add_quantity returns the index of the record used. The third add matches record 0, which
    // ends with 5 + 3 = 8.
    EXPECT_EQ(list.add_quantity(part("100", "0"), 5), 0);
    EXPECT_EQ(list.add_quantity(part("200", "0"), 2), 1);
    EXPECT_EQ(list.add_quantity(part("100", "0"), 3), 0);
    EXPECT_EQ(list.items[0].quantity, 8u);
    EXPECT_EQ(list.items[1].id, 1);
    EXPECT_EQ(list.saved, 0);

    t_parts_fractional_or_true_shape_array more;
    more.items = {part("300", "20", 4)};
    more.items[0].use_it = 0;
    list.append(more);
    // Appending the list to itself doubles it from 3 to 6, and ids are renumbered to the
    // positions.
    list.append(list);
    ASSERT_EQ(list.count(), 6);
    for (int32_t i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.items[i].id, i);
    // Only used parts are counted: the parts with 8 and 2 pieces, once in each half, give 2 × (8 +
    // 2) = 20.
    EXPECT_EQ(list.count_pieces(), 2 * (8 + 2));
    list.items[0].width = size("10");
    // Part 0 now has width 10 and the unused parts are left out, so only parts 1, 3 and 4 are
    // counted: 2 + 8 + 2 = 12.
    EXPECT_EQ(list.count_pieces_1d(), 8 + 2 + 2) << "only used parts without height";

    list.items[0].quantity = 0xFFFFFFFFu;
    list.items[3].quantity = 0xFFFFFFFFu;
    // Two used quantities of 0xFFFFFFFF sum past 32 bits, and the count is held at INT32_MAX.
    EXPECT_EQ(list.count_pieces(), INT32_MAX) << "a sum past 32 bits is held, not wrapped";
}

TEST(parts, clear_and_assign_mark_the_list) {
    t_parts_fractional_or_true_shape_array list;
    list.clear();
    // Clearing a list that is already empty keeps saved at 1, while clearing one with items sets
    // it to 0.
    EXPECT_EQ(list.saved, 1) << "clearing an empty saved list changes nothing";
    list.items = {part("1", "0")};
    list.clear();
    EXPECT_EQ(list.saved, 0);

    t_parts_fractional_or_true_shape_array copy;
    // assign marks the target as unsaved.
    copy.assign(list);
    EXPECT_EQ(copy.saved, 0);
}

// Copying a kind-0 part recomputes allow_rotation from rotation_step: 270 gives 1 and 45 gives 0.
// The copy also gets its own outline object.
TEST(parts, a_true_shape_copy_derives_its_rotation_permission) {
    t_part_fractional_or_true_shape p = part("10", "10");
    p.kind = 0;
    p.allow_rotation = 0;
    p.rotation_step = 270;
    p.outline = outline(circle_xml(0, 0, 5));
    t_part_fractional_or_true_shape copy(p);
    EXPECT_EQ(copy.allow_rotation, 1);
    ASSERT_NE(copy.outline, nullptr);
    EXPECT_NE(copy.outline.get(), p.outline.get());
    EXPECT_FALSE(copy.equals(p)) << "allow_rotation differs after the copy";

    p.rotation_step = 45;
    p.allow_rotation = 1;
    copy = p;
    EXPECT_EQ(copy.allow_rotation, 0);

    p.kind = 2;
    copy = p;
    EXPECT_EQ(copy.allow_rotation, 1) << "other kinds copy it as it is";
}

// convert_kind moves a part only when its state allows: a mitred linear part, or a true shape with
// an outline, a 45 step or mirroring, keeps its kind. Linear and true shape never turn into each
// other.
TEST(parts, convert_kind_changes_only_what_the_part_allows) {
    struct t_case {
        const char* what;
        int8_t from;
        double angle_1;
        double rotation_step;
        int8_t allow_mirror;
        bool with_outline;
        int8_t to;
        int8_t expected;
    } cases[] = {
        {"unset takes any kind", -1, 90, 0, 0, false, 0, 0},
        {"rectangular to linear", 2, 90, 0, 0, false, 1, 1},
        {"square linear to rectangular", 1, 90, 0, 0, false, 2, 2},
        {"mitred linear stays", 1, 45, 0, 0, false, 2, 1},
        {"plain true shape to rectangular", 0, 90, 90, 0, false, 2, 2},
        {"true shape with outline stays", 0, 90, 0, 0, true, 2, 0},
        {"true shape at 45 stays", 0, 90, 45, 0, false, 2, 0},
        {"mirrored true shape stays", 0, 90, 0, 1, false, 2, 0},
        {"true shape never turns linear", 0, 90, 0, 0, false, 1, 0},
        {"linear never turns true shape", 1, 90, 0, 0, false, 0, 1},
    };
    for (const t_case& c : cases) {
        t_parts_fractional_or_true_shape_array list;
        list.items.resize(1);
        t_part_fractional_or_true_shape& p = list.items[0];
        p.kind = c.from;
        p.angle_1 = c.angle_1;
        p.rotation_step = c.rotation_step;
        p.allow_mirror = c.allow_mirror;
        if (c.with_outline) p.outline = outline(circle_xml(0, 0, 5));
        list.saved = 1;
        list.convert_kind(c.to);
        EXPECT_EQ(list.items[0].kind, c.expected) << c.what;
        // A kind conversion leaves saved at 1.
        EXPECT_EQ(list.saved, 1) << c.what;
    }
}

// Part 0, 10 × 10 at step 45, only counts once it is used. Material names match with letter case.
TEST(parts, true_shape_of_a_material_counts_only_used_parts) {
    t_parts_fractional_or_true_shape_array list;
    list.items.resize(2);
    list.items[0].material = u"ply";
    list.items[0].length = size("10");
    list.items[0].width = size("10");
    list.items[0].rotation_step = 45;
    list.items[0].use_it = 0;
    list.items[1].material = u"ply";
    EXPECT_FALSE(list.has_true_shape_of_material(u"ply"));
    list.items[0].use_it = 1;
    EXPECT_TRUE(list.has_true_shape_of_material(u"ply"));
    EXPECT_FALSE(list.has_true_shape_of_material(u"Ply"));
}

}  // namespace
