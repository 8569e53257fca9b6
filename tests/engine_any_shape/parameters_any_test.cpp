/*
 * Tests how the any-shape parameter record goes to and from XML through pugixml: write_xml puts
 * one child element per stored field under the given element, and read_xml reads such an element
 * back into a record. The round trip starts from a record whose fields are all off their usual
 * values, so a field that is lost or misread cannot match by chance. angle_tolerance is never
 * written, so read_xml leaves it as it was. Missing elements set fixed values, and bad element
 * texts follow the reader's own parsing rules, checked row by row.
 */
#include "engine_any_shape/parameters_any.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace {

// A record with no field at its default or at the value an absent element gives.
t_parameters_any unusual_parameters() {
    // Each value differs from both the constructor default and the value a missing element gives,
    // so a dropped or misread field shows up as a mismatch.
    t_parameters_any p;
    p.optimization_level = 57;
    p.precision = 0.0005;
    p.angle_tolerance = 0.3;
    p.cutter_diameter = 6.35;
    p.rotation_center = 2;
    p.resolution = 0.5;
    p.starting_corner = 3;
    p.starting_direction = 1;
    p.cutter_type = 1;
    p.random_seed = -19;
    p.allow_part_in_part = 0;
    p.num_threads = 7;
    return p;
}

// Compares only the eleven fields that write_xml stores; angle_tolerance is left out because it
// never reaches the XML.
void expect_same_stored_fields(const t_parameters_any& a, const t_parameters_any& b) {
    EXPECT_EQ(a.optimization_level, b.optimization_level);
    EXPECT_EQ(a.precision, b.precision);
    EXPECT_EQ(a.cutter_diameter, b.cutter_diameter);
    EXPECT_EQ(a.rotation_center, b.rotation_center);
    EXPECT_EQ(a.resolution, b.resolution);
    EXPECT_EQ(a.starting_corner, b.starting_corner);
    EXPECT_EQ(a.starting_direction, b.starting_direction);
    EXPECT_EQ(a.cutter_type, b.cutter_type);
    EXPECT_EQ(a.random_seed, b.random_seed);
    EXPECT_EQ(a.allow_part_in_part, b.allow_part_in_part);
    EXPECT_EQ(a.num_threads, b.num_threads);
}

// Lists the element's direct children as (name, text) pairs in document order, so one equality
// checks names, values and their order together.
std::vector<std::pair<std::string, std::string>> children_of(pugi::xml_node element) {
    std::vector<std::pair<std::string, std::string>> children;
    for (pugi::xml_node child : element.children())
        children.emplace_back(child.name(), child.child_value());
    return children;
}

// The expected list fixes the text form of each default, with precision printed as "1e-06", and
// the order of the elements. angle_tolerance does not appear, which matches the round trip below.
TEST(parameters_any, defaults_are_written_in_order) {
    const t_parameters_any p;
    EXPECT_EQ(p.angle_tolerance, 0.1);
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("true_shape");
    p.write_xml(element);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"optimization_level", "1"}, {"rotation_center", "1"}, {"starting_corner", "0"},
        {"starting_direction", "0"}, {"cutter_type", "0"},     {"precision", "1e-06"},
        {"resolution", "1"},         {"cutter_diameter", "0"}, {"random_seed", "0"},
        {"allow_part_in_part", "1"}, {"num_threads", "4"},
    };
    EXPECT_EQ(children_of(element), expected);
}

TEST(parameters_any, round_trip_keeps_every_stored_field) {
    const t_parameters_any written = unusual_parameters();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("true_shape");
    written.write_xml(element);

    t_parameters_any read;
    // A value that is neither the default nor the one written, so seeing it unchanged after
    // reading shows the reader left it alone.
    read.angle_tolerance = 0.7;
    EXPECT_TRUE(read.read_xml(element));
    expect_same_stored_fields(read, written);
    // Not stored: the reader leaves it alone.
    EXPECT_EQ(read.angle_tolerance, 0.7);
}

// Starts from the unusual values so that every field visibly changes when it is read from an empty
// element. The result equals a default record except for num_threads.
TEST(parameters_any, absent_elements_take_their_fixed_values) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("true_shape");
    t_parameters_any read = unusual_parameters();
    EXPECT_TRUE(read.read_xml(element));

    t_parameters_any expected;
    expected.num_threads = 2;  // not the constructor's 4
    expect_same_stored_fields(read, expected);
}

// Each row holds one element, and the other three fields show the values that missing elements
// give. num_threads 0 and -3 fall back to 2 while 6 is kept. starting_corner 12 gives 1 while 7 is
// kept. allow_part_in_part 5 reads as 1. "abc" gives 0, and "250x" gives 250 from its leading
// digits.
TEST(parameters_any, element_texts_are_taken_as_the_reader_takes_them) {
    struct row {
        const char* xml;
        int32_t corner;
        int32_t threads;
        int32_t allow_part_in_part;
        int32_t level;
    } rows[] = {
        {"<num_threads>0</num_threads>", 0, 2, 1, 1},
        {"<num_threads>-3</num_threads>", 0, 2, 1, 1},
        {"<num_threads>6</num_threads>", 0, 6, 1, 1},
        {"<starting_corner>12</starting_corner>", 1, 2, 1, 1},
        {"<starting_corner>7</starting_corner>", 7, 2, 1, 1},  // no range check here
        {"<starting_corner></starting_corner>", 3, 2, 1, 1},   // empty: the value stays
        {"<allow_part_in_part>5</allow_part_in_part>", 0, 2, 1, 1},
        {"<allow_part_in_part>0</allow_part_in_part>", 0, 2, 0, 1},
        {"<optimization_level>abc</optimization_level>", 0, 2, 1, 0},
        {"<optimization_level>250x</optimization_level>", 0, 2, 1, 250},
    };
    for (const row& r : rows) {
        pugi::xml_document document;
        const std::string text = std::string("<true_shape>") + r.xml + "</true_shape>";
        ASSERT_TRUE(document.load_string(text.c_str()));
        t_parameters_any p;
        // Rows without a starting_corner element read 0 over this 3, so only the row with an empty
        // element shows the value staying.
        p.starting_corner = 3;
        p.read_xml(document.child("true_shape"));
        EXPECT_EQ(p.starting_corner, r.corner) << r.xml;
        EXPECT_EQ(p.num_threads, r.threads) << r.xml;
        EXPECT_EQ(p.allow_part_in_part, r.allow_part_in_part) << r.xml;
        EXPECT_EQ(p.optimization_level, r.level) << r.xml;
    }
}

}  // namespace
