/*
 * Tests t_shape_with_list_of_holes, an outline read from a shape element that holds an optional
 * main_shape and an optional holes list. Local helpers build that XML around contour texts from
 * the fixture's rectangle_xml and circle_xml and read it back. The tests show that equality
 * compares the main shape and the holes in order, that a missing holes list differs from an empty
 * one, that copies own their contours, and that reading stops at the first contour it cannot read.
 */
#include "model/outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/xml_fixture.h"

namespace {

// An outline element: the main contour, then (when holes is not null) a "holes" list.
std::string outline_xml(const std::string& main, const std::vector<std::string>* holes) {
    std::string s = "<shape>";
    // An empty main omits the main_shape element entirely, which lets a test read an outline that
    // has no main contour.
    if (!main.empty()) s += "<main_shape>" + main + "</main_shape>";
    if (holes) {
        s += "<holes>";
        for (const std::string& h : *holes)
            s += "<hole>" + h + "</hole>";
        s += "</holes>";
    }
    return s + "</shape>";
}

// Fails the calling test if read_xml refuses the text, then hands back the outline that was read.
t_shape_with_list_of_holes read_outline(const std::string& main, const std::vector<std::string>* holes) {
    pugi::xml_document document;
    t_shape_with_list_of_holes outline;
    EXPECT_TRUE(outline.read_xml(parse_xml(document, outline_xml(main, holes))));
    return outline;
}

const std::string sheet = rectangle_xml(100, 50);
const std::string hole_a = circle_xml(20, 20, 5);
const std::string hole_b = rectangle_xml(10, 10);

// Holes are compared one by one in order. Swapping two holes, replacing a hole, adding a hole, or
// making the main rectangle one unit taller each breaks equality.
TEST(outline, equality_takes_the_holes_in_order) {
    const std::vector<std::string> ab = {hole_a, hole_b};
    const std::vector<std::string> ba = {hole_b, hole_a};
    const std::vector<std::string> a = {hole_a};
    const std::vector<std::string> b = {hole_b};
    EXPECT_TRUE(read_outline(sheet, &ab).equals(read_outline(sheet, &ab)));
    EXPECT_FALSE(read_outline(sheet, &ab).equals(read_outline(sheet, &ba)));
    EXPECT_FALSE(read_outline(sheet, &a).equals(read_outline(sheet, &b)));
    EXPECT_FALSE(read_outline(sheet, &a).equals(read_outline(sheet, &ab)));
    EXPECT_FALSE(read_outline(rectangle_xml(100, 51), &a).equals(read_outline(sheet, &a)));
}

// equals tells a null holes list from an empty one in both directions, yet has_holes answers false
// for both.
TEST(outline, an_empty_hole_list_is_not_the_same_as_none) {
    const std::vector<std::string> none;
    const t_shape_with_list_of_holes empty_list = read_outline(sheet, &none);
    const t_shape_with_list_of_holes no_list = read_outline(sheet, nullptr);
    EXPECT_TRUE(empty_list.equals(read_outline(sheet, &none)));
    EXPECT_TRUE(no_list.equals(read_outline(sheet, nullptr)));
    EXPECT_FALSE(empty_list.equals(no_list));
    EXPECT_FALSE(no_list.equals(empty_list));
    EXPECT_FALSE(empty_list.has_holes());
    EXPECT_FALSE(no_list.has_holes());
    const std::vector<std::string> a = {hole_a};
    EXPECT_TRUE(read_outline(sheet, &a).has_holes());
}

// A copy holds its own main_shape object and its own holes list. Clearing the original's holes
// leaves the copy with its one hole.
TEST(outline, copies_are_deep_and_keep_what_is_missing) {
    const std::vector<std::string> a = {hole_a};
    t_shape_with_list_of_holes original = read_outline(sheet, &a);
    t_shape_with_list_of_holes copy(original);
    ASSERT_TRUE(copy.equals(original));
    ASSERT_NE(copy.main_shape.get(), original.main_shape.get());
    original.holes->clear();
    EXPECT_EQ(copy.holes->size(), 1u);

    const t_shape_with_list_of_holes no_list = read_outline(sheet, nullptr);
    t_shape_with_list_of_holes copy_of_no_list;
    // Copy assignment from an outline without a holes list leaves the target's list null, not
    // empty.
    copy_of_no_list = no_list;
    EXPECT_EQ(copy_of_no_list.holes, nullptr);
    EXPECT_TRUE(copy_of_no_list.equals(no_list));
}

// Reading without a main_shape element leaves main_shape null while the holes are still read.
TEST(outline, reading_without_a_main_shape_leaves_none) {
    const std::vector<std::string> a = {hole_a};
    const t_shape_with_list_of_holes outline = read_outline("", &a);
    EXPECT_EQ(outline.main_shape, nullptr);
    EXPECT_FALSE(outline.has_main_contour());
    EXPECT_TRUE(outline.has_holes());

    // A default-constructed outline has a holes list but no main contour, and clear() releases
    // both to null.
    t_shape_with_list_of_holes fresh;
    EXPECT_FALSE(fresh.has_main_contour()) << "a new outline has an empty main shape";
    EXPECT_NE(fresh.holes, nullptr);
    fresh.clear();
    EXPECT_EQ(fresh.main_shape, nullptr);
    EXPECT_EQ(fresh.holes, nullptr);
}

// The broken contour is a circle with only center_x. Reading returns false, and only the holes
// read before the broken one are kept, so hole_b after it is never read.
TEST(outline, an_unreadable_contour_is_reported_and_reading_stops_there) {
    const std::string broken = "<circle><center_x>1</center_x></circle>";
    pugi::xml_document document;
    t_shape_with_list_of_holes outline;
    const std::vector<std::string> holes = {hole_a, broken, hole_b};
    EXPECT_FALSE(outline.read_xml(parse_xml(document, outline_xml(sheet, &holes))));
    ASSERT_TRUE(outline.has_main_contour());
    ASSERT_NE(outline.holes, nullptr);
    EXPECT_EQ(outline.holes->size(), 1u) << "the holes before the broken one stay";

    pugi::xml_document second;
    // A broken main contour gives false and leaves no main contour.
    EXPECT_FALSE(outline.read_xml(parse_xml(second, outline_xml(broken, nullptr))));
    EXPECT_FALSE(outline.has_main_contour());
}

}  // namespace
