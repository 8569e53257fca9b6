/*
 * Tests t_technical_parameters_fractional from construction through XML to files.
 * unusual_parameters builds a record whose stored fields differ from both the constructor values
 * and the values read for absent elements. stored_text turns a record into XML text, so two
 * records can be compared with one string check. read_from wraps child XML in a
 * technical_parameters element and reads it into a fresh record. The tests cover defaults, the
 * writer's element order and text, round trips, repair of out-of-range or older values on read,
 * and saving and loading files, where the technical_file fixture gives each test its own folder
 * and clears any injected write fault.
 */
#include "model/technical_parameters.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "foundation/atomic_file.h"
#include "tests/foundation/fractional_values.h"

namespace {

namespace fs = std::filesystem;

// Builds a value from a decimal through assign_double. The record also uses mixed(whole,
// numerator, denominator) values, which the writer is expected to store as text such as "0 1/8".
fractional_double plain(double x) {
    fractional_double f;
    f.assign_double(x);
    return f;
}

// Every stored field away from both its default and the value an absent element gives, so a field
// the reader skips or mixes up shows.
t_technical_parameters_fractional unusual_parameters() {
    t_technical_parameters_fractional t;
    // 1 and 2 differ from the constructor values 0 and 4, and from the 4 that an absent index
    // reads.
    t.price_per_what = 1;
    t.round_to_fractional_power_of_2_index = 2;

    // subtract_band_thickness_from_part_size is left at its default here because the written
    // linear element carries no child of that name.
    t_parameters_1d_fractional& a = t.parameters_1d;
    a.optimization_level = 77;
    // Expected from the writer as "0 1/8", and after reading as numerator 1 and denominator 8.
    a.cutter_thickness = mixed(0, 1, 8);
    a.space_between_cuts = plain(0.75);
    a.use_the_same_cutter_thickness_for_all_materials = 0;
    a.max_pieces_per_bar = 9;
    a.minimal_useful_size = plain(512.5);
    a.waste_less_equal_to = mixed(3, 3, 16);
    a.waste_greater_equal_to = plain(40);
    // Expected in the written text exactly as "0.0025".
    a.precision = 0.0025;
    a.add_grinding_thickness_to_part_size = 1;  // absent reads 0, default is 1
    a.optimization_type = 1;
    a.random_seed = 12345;
    a.ox_rotation_allowed = 0;
    a.oy_rotation_allowed = 0;
    a.oz_rotation_allowed = 0;
    a.use_global_rotation_for_all_materials = 1;
    a.num_threads = 6;

    t_parameters_2d_fractional& b = t.parameters_2d;
    b.cutter_thickness = plain(4.2);
    b.use_the_same_cutter_thickness_for_all_materials = 0;
    b.minimal_break_width = plain(11);
    b.minimal_break_length_2d = mixed(12, 1, 2);
    b.optimization_level = 66;
    b.cut_all_strips_first = 1;
    b.first_direction_multi_stages = 2;
    b.size_tolerance = plain(0.5);
    b.maximal_cut_length = plain(3050);
    b.minimal_useful_size = plain(150);
    // The constructor gives 0 and an absent element reads 3, so 4 tells both apart.
    b.number_of_stages = 4;
    b.only_pieces_of_the_same_size_in_a_strip = 1;
    b.single_piece_strips = 1;
    // The reader keeps 2 as read, whereas it turns 12 into 1.
    b.waste_type = 2;
    b.precision = 0.0001;
    b.num_threads = 8;
    b.which_optimization_engine = 3;
    // The constructor gives 3 and an absent element reads 1.
    b.max_digits_after_comma = 5;
    b.subtract_band_thickness_from_part_size = 1;
    b.add_grinding_thickness_to_part_size = 1;
    b.edge_band_tollerance = plain(2.5);
    b.trim_everything_from_beginning = 1;
    // A negative seed must survive the round trip unchanged.
    b.random_seed = -4;

    // The any-shape and DXF sets keep their values when their elements are absent, so these values
    // also show whether a read touched them.
    t_parameters_any& c = t.parameters_any;
    c.optimization_level = 50;
    c.precision = 0.001;
    c.cutter_diameter = 3.175;
    c.rotation_center = 0;
    c.resolution = 0.25;
    c.starting_corner = 2;
    c.starting_direction = 1;
    c.cutter_type = 1;
    c.random_seed = 31;
    c.allow_part_in_part = 0;
    c.num_threads = 3;

    t.dxf.allow_mix_layers = 0;
    t.dxf.linking_distance = 0.125;
    return t;
}

// Everything the writer stores, as text: two records with the same text hold the same values.
std::string stored_text(const t_technical_parameters_fractional& t) {
    // Passing true for all three flags writes every set, so the text covers each written field.
    pugi::xml_document document;
    t.write_xml(document.append_child("technical_parameters"), true, true, true);
    std::ostringstream out;
    // Both sides of a comparison go through the same save call, so only sameness of the text
    // matters, not its layout.
    document.save(out, "\t");
    return out.str();
}

// The names of the element's children, each followed by a blank.
std::string child_names(pugi::xml_node element) {
    std::string names;
    // Each name is followed by a blank, so the expected strings in the tests end with one too.
    for (pugi::xml_node child : element.children())
        names += std::string(child.name()) + " ";
    return names;
}

std::string read_all(const fs::path& p) {
    // Binary mode keeps the bytes as they are on disk, so newline and indentation checks see the
    // real text.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const fs::path& p, const std::string& text) {
    // Replaces any earlier content of the file with exactly these bytes.
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// A record read from the given children of "technical_parameters".
t_technical_parameters_fractional read_from(const std::string& children) {
    pugi::xml_document document;
    // The argument is pasted in raw; an empty string gives an element with no children.
    const std::string text = "<technical_parameters>" + children + "</technical_parameters>";
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void. A failed parse is reported and the read still goes ahead.
    EXPECT_TRUE(document.load_string(text.c_str())) << children;
    t_technical_parameters_fractional t;
    // The record starts from constructor values, so fields the reader leaves untouched show those
    // values.
    EXPECT_TRUE(t.read_xml(document.child("technical_parameters")));
    return t;
}

class technical_file : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep this folder apart from other tests and from other runs
        // at the same time. remove_all first drops anything an earlier run left behind.
        dir = fs::temp_directory_path() / ("technical_file_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "technical.xml").string();
    }
    void TearDown() override {
        // Clears any write fault a test switched on, even when that test failed before resetting
        // it.
        set_write_fault_for_tests(t_write_fault::none);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string path;
};

TEST(technical_parameters, constructor_defaults) {
    const t_technical_parameters_fractional t;
    EXPECT_EQ(t.price_per_what, 0);
    EXPECT_EQ(t.round_to_fractional_power_of_2_index, 4);

    const t_parameters_1d_fractional& a = t.parameters_1d;
    EXPECT_EQ(a.optimization_level, 100);
    EXPECT_TRUE(a.cutter_thickness.is_zero());
    EXPECT_TRUE(a.space_between_cuts.is_zero());
    EXPECT_EQ(a.use_the_same_cutter_thickness_for_all_materials, 1);
    EXPECT_EQ(a.max_pieces_per_bar, 0);
    EXPECT_TRUE(a.minimal_useful_size.is_zero());
    EXPECT_TRUE(a.waste_less_equal_to.is_zero());
    EXPECT_TRUE(a.waste_greater_equal_to.is_zero());
    EXPECT_EQ(a.precision, 0.001);
    EXPECT_EQ(a.subtract_band_thickness_from_part_size, 0);
    EXPECT_EQ(a.add_grinding_thickness_to_part_size, 1);
    EXPECT_EQ(a.optimization_type, 0);
    EXPECT_EQ(a.random_seed, 0);
    // The three rotation flags are checked together through their sum.
    EXPECT_EQ(a.ox_rotation_allowed + a.oy_rotation_allowed + a.oz_rotation_allowed, 3);
    EXPECT_EQ(a.use_global_rotation_for_all_materials, 0);
    EXPECT_EQ(a.num_threads, 2);

    const t_parameters_2d_fractional& b = t.parameters_2d;
    EXPECT_EQ(b.optimization_level, 100);
    EXPECT_EQ(b.use_the_same_cutter_thickness_for_all_materials, 1);
    EXPECT_EQ(b.number_of_stages, 0);
    // The 2D precision starts finer than the 1D value of 0.001.
    EXPECT_EQ(b.precision, 1e-6);
    EXPECT_EQ(b.num_threads, 2);
    EXPECT_EQ(b.max_digits_after_comma, 3);
    EXPECT_EQ(b.add_grinding_thickness_to_part_size, 1);
    EXPECT_EQ(b.subtract_band_thickness_from_part_size, 0);
    EXPECT_TRUE(b.edge_band_tollerance.is_zero());

    // The any-shape set starts with 4 threads where the 1D and 2D sets start with 2, and its
    // optimization level is 1 rather than 100.
    EXPECT_EQ(t.parameters_any.num_threads, 4);
    EXPECT_EQ(t.parameters_any.optimization_level, 1);
    EXPECT_EQ(t.dxf.allow_mix_layers, 1);
    EXPECT_EQ(t.dxf.linking_distance, 0.01);
}

TEST(technical_parameters, general_defaults_leave_the_engine_sets_alone) {
    t_technical_parameters_fractional t = unusual_parameters();
    // Resets price_per_what and the fraction index to the constructor values 0 and 4. The 1D and
    // any-shape values 77 and 3 from unusual_parameters must stay.
    t.set_general_defaults();
    EXPECT_EQ(t.price_per_what, 0);
    EXPECT_EQ(t.round_to_fractional_power_of_2_index, 4);
    EXPECT_EQ(t.parameters_1d.optimization_level, 77);
    EXPECT_EQ(t.parameters_any.num_threads, 3);
}

TEST(technical_parameters, fields_are_written_in_order_with_fraction_texts) {
    const t_technical_parameters_fractional t = unusual_parameters();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("technical_parameters");
    t.write_xml(element, true, true, true);

    // The general fields come first, then rectangular before linear, then true_shape and dxf.
    EXPECT_EQ(child_names(element),
              "price_per_what round_to_fractional_power_of_2_index rectangular linear true_shape dxf ");

    pugi::xml_node linear = element.child("linear");
    // subtract_band_thickness_from_part_size is not among the linear children, although the 1D set
    // holds that field.
    EXPECT_EQ(child_names(linear),
              "random_seed precision optimization_level optimization_type cutter_thickness "
              "use_the_same_cutter_thickness_for_all_materials minimal_useful_size waste_less_equal_to "
              "waste_greater_equal_to max_pieces_per_bar add_grinding_thickness_to_part_size "
              "use_global_rotation_for_all_materials ox_rotation_allowed oy_rotation_allowed "
              "oz_rotation_allowed space_between_cuts num_threads ");
    // A fraction is written as the whole part, a blank, then numerator slash denominator, even
    // when the whole part is 0.
    EXPECT_STREQ(linear.child_value("cutter_thickness"), "0 1/8");
    EXPECT_STREQ(linear.child_value("waste_less_equal_to"), "3 3/16");
    EXPECT_STREQ(linear.child_value("precision"), "0.0025");
    EXPECT_STREQ(linear.child_value("num_threads"), "6");

    pugi::xml_node rectangular = element.child("rectangular");
    EXPECT_EQ(child_names(rectangular),
              "random_seed precision cutter_thickness use_the_same_cutter_thickness_for_all_materials "
              "minimal_break_width minimal_break_length_2d size_tolerance maximal_cut_length "
              "minimal_useful_size optimization_level cut_all_strips_first first_direction_multi_stages "
              "number_of_stages only_pieces_of_the_same_size_in_a_strip single_piece_strips waste_type "
              "which_optimization_engine subtract_band_thickness_from_part_size "
              "add_grinding_thickness_to_part_size edge_band_tollerance trim_everything_from_beginning "
              "max_digits_after_comma num_threads ");
    // mixed(12, 1, 2) comes out as "12 1/2".
    EXPECT_STREQ(rectangular.child_value("minimal_break_length_2d"), "12 1/2");

    pugi::xml_node dxf = element.child("dxf");
    EXPECT_EQ(child_names(dxf), "linking_distance allow_mix_layers ");
    EXPECT_STREQ(dxf.child_value("linking_distance"), "0.125");
    EXPECT_STREQ(dxf.child_value("allow_mix_layers"), "0");
}

TEST(technical_parameters, round_trip_of_every_set) {
    const t_technical_parameters_fractional written = unusual_parameters();
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("technical_parameters");
    written.write_xml(element, true, true, true);

    t_technical_parameters_fractional read;
    EXPECT_TRUE(read.read_xml(element));
    // Every set is compared through its written text; then the 1D cutter thickness fraction is
    // checked part by part.
    EXPECT_EQ(stored_text(read), stored_text(written));
    EXPECT_EQ(read.parameters_1d.cutter_thickness.numerator, 1);
    EXPECT_EQ(read.parameters_1d.cutter_thickness.denominator, 8);
}

TEST(technical_parameters, true_shape_round_trip_keeps_the_any_shape_defaults) {
    const t_technical_parameters_fractional written;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("technical_parameters");
    // Only the third flag is set, so a true_shape element holding a constructed record's values is
    // written.
    written.write_xml(element, false, false, true);
    ASSERT_TRUE(element.child("true_shape"));

    t_technical_parameters_fractional read = unusual_parameters();
    // The result is not checked; the test only looks at the values read.
    read.read_xml(element);
    const t_parameters_any defaults;
    // Each any-shape field must be replaced by the value of a freshly constructed
    // t_parameters_any, overwriting the unusual values.
    EXPECT_EQ(read.parameters_any.optimization_level, defaults.optimization_level);
    EXPECT_EQ(read.parameters_any.precision, defaults.precision);
    EXPECT_EQ(read.parameters_any.cutter_diameter, defaults.cutter_diameter);
    EXPECT_EQ(read.parameters_any.rotation_center, defaults.rotation_center);
    EXPECT_EQ(read.parameters_any.resolution, defaults.resolution);
    EXPECT_EQ(read.parameters_any.starting_corner, defaults.starting_corner);
    EXPECT_EQ(read.parameters_any.starting_direction, defaults.starting_direction);
    EXPECT_EQ(read.parameters_any.cutter_type, defaults.cutter_type);
    EXPECT_EQ(read.parameters_any.random_seed, defaults.random_seed);
    EXPECT_EQ(read.parameters_any.allow_part_in_part, defaults.allow_part_in_part);
    // Compared with 4, the thread count a constructed record holds, instead of with the defaults
    // object.
    EXPECT_EQ(read.parameters_any.num_threads, 4);
    // The DXF set also returns to the constructor values 1 and 0.01, replacing the 0 and 0.125
    // from unusual_parameters.
    EXPECT_EQ(read.dxf.allow_mix_layers, 1);
    EXPECT_EQ(read.dxf.linking_distance, 0.01);
}

TEST(technical_parameters, absent_elements_take_their_fixed_values) {
    // With an empty element, each checked 1D and 2D field takes the value the reader gives an
    // absent element, which may differ from the constructor's.
    t_technical_parameters_fractional t = read_from("");
    const t_parameters_1d_fractional& a = t.parameters_1d;
    EXPECT_EQ(a.optimization_level, 1);  // 100 when constructed
    EXPECT_EQ(a.precision, 0.001);
    // An absent element reads 0, although the constructor gives 1.
    EXPECT_EQ(a.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(a.use_the_same_cutter_thickness_for_all_materials, 1);
    EXPECT_EQ(a.ox_rotation_allowed + a.oy_rotation_allowed + a.oz_rotation_allowed, 3);
    EXPECT_EQ(a.num_threads, 2);
    const t_parameters_2d_fractional& b = t.parameters_2d;
    EXPECT_EQ(b.optimization_level, 1);
    // An absent element reads 3 for number_of_stages and 1 for max_digits_after_comma, where the
    // constructor gives 0 and 3.
    EXPECT_EQ(b.number_of_stages, 3);
    EXPECT_EQ(b.max_digits_after_comma, 1);
    EXPECT_EQ(b.add_grinding_thickness_to_part_size, 0);
    EXPECT_EQ(b.precision, 1e-6);
    EXPECT_EQ(t.round_to_fractional_power_of_2_index, 4);

    // Without their elements the any-shape and DXF sets keep what they hold.
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("technical_parameters");
    t_technical_parameters_fractional kept = unusual_parameters();
    // The 1D set is still overwritten with absent values, so 77 becomes 1. The any-shape and DXF
    // sets keep 3 and 0.125.
    kept.read_xml(element);
    EXPECT_EQ(kept.parameters_any.num_threads, 3);
    EXPECT_EQ(kept.dxf.linking_distance, 0.125);
    EXPECT_EQ(kept.parameters_1d.optimization_level, 1);
}

TEST(technical_parameters, fraction_index_is_repaired) {
    // The newer element name keeps 0 and 5 and turns 9 and -1 into 4. The older name
    // round_to_fractional_index reads one higher: 2 gives 3 and -1 gives 0, while 5 and the
    // largest int32 value both land on 4. When both names are present the newer one wins, so 0 is
    // kept.
    struct row {
        const char* xml;
        int32_t index;
    } rows[] = {
        {"<round_to_fractional_power_of_2_index>0</round_to_fractional_power_of_2_index>", 0},
        {"<round_to_fractional_power_of_2_index>5</round_to_fractional_power_of_2_index>", 5},
        {"<round_to_fractional_power_of_2_index>9</round_to_fractional_power_of_2_index>", 4},
        {"<round_to_fractional_power_of_2_index>-1</round_to_fractional_power_of_2_index>", 4},
        {"<round_to_fractional_index>2</round_to_fractional_index>", 3},
        {"<round_to_fractional_index>5</round_to_fractional_index>", 4},
        {"<round_to_fractional_index>-1</round_to_fractional_index>", 0},
        {"<round_to_fractional_index>2147483647</round_to_fractional_index>", 4},
        {"<round_to_fractional_index>1</round_to_fractional_index>"
         "<round_to_fractional_power_of_2_index>0</round_to_fractional_power_of_2_index>",
         0},
    };
    for (const row& r : rows)
        EXPECT_EQ(read_from(r.xml).round_to_fractional_power_of_2_index, r.index) << r.xml;
}

TEST(technical_parameters, values_are_repaired_or_taken_as_read) {
    // The four columns are the values expected after reading the row; a field the row does not
    // name reads its absent value, 3 for number_of_stages and 0 for the others. Negative
    // optimization types become 0, stage counts below 1 become 1, the rotation flag turns 2 into 1
    // and -1 into 0, and a waste type of 12 or empty text reads 1 and 0.
    struct row {
        const char* xml;
        int32_t optimization_type;
        int32_t number_of_stages;
        int32_t flag;  // the 1D use_global_rotation_for_all_materials
        int32_t waste_type;
    } rows[] = {
        {"<optimization_type>0</optimization_type>", 0, 3, 0, 0},
        {"<optimization_type>-2</optimization_type>", 0, 3, 0, 0},
        {"<optimization_type>3</optimization_type>", 3, 3, 0, 0},
        {"<number_of_stages>0</number_of_stages>", 0, 1, 0, 0},
        {"<number_of_stages>-5</number_of_stages>", 0, 1, 0, 0},
        {"<number_of_stages>2</number_of_stages>", 0, 2, 0, 0},
        {"<use_global_rotation_for_all_materials>2</use_global_rotation_for_all_materials>", 0, 3, 1, 0},
        {"<use_global_rotation_for_all_materials>-1</use_global_rotation_for_all_materials>", 0, 3, 0, 0},
        {"<waste_type>12</waste_type>", 0, 3, 0, 1},
        {"<waste_type>2</waste_type>", 0, 3, 0, 2},
        {"<waste_type></waste_type>", 0, 3, 0, 0},
    };
    for (const row& r : rows) {
        // The same fragment goes into both sets, so one row checks 1D and 2D fields at once.
        const std::string children =
            std::string("<linear>") + r.xml + "</linear><rectangular>" + r.xml + "</rectangular>";
        const t_technical_parameters_fractional t = read_from(children);
        EXPECT_EQ(t.parameters_1d.optimization_type, r.optimization_type) << r.xml;
        EXPECT_EQ(t.parameters_2d.number_of_stages, r.number_of_stages) << r.xml;
        EXPECT_EQ(t.parameters_1d.use_global_rotation_for_all_materials, r.flag) << r.xml;
        EXPECT_EQ(t.parameters_2d.waste_type, r.waste_type) << r.xml;
    }
}

TEST(technical_parameters, older_flat_file_fills_both_sets) {
    // Older files keep every field directly under technical_parameters and tell the sets apart by
    // _1d and _2d suffixes. A single optimization_level fills both sets, and
    // round_to_fractional_index 2 becomes 3.
    const t_technical_parameters_fractional t = read_from(
        "<price_per_what>1</price_per_what>"
        "<round_to_fractional_index>2</round_to_fractional_index>"
        "<cutter_thickness_1d>3 1/8</cutter_thickness_1d>"
        "<cutter_thickness_2d>4.4</cutter_thickness_2d>"
        "<minimal_useful_size_1d>500</minimal_useful_size_1d>"
        "<minimal_useful_size_2d>200</minimal_useful_size_2d>"
        "<waste_less_equal_to_1d>20</waste_less_equal_to_1d>"
        "<waste_greater_equal_to_1d>300</waste_greater_equal_to_1d>"
        "<optimization_level>40</optimization_level>"
        "<number_of_stages>2</number_of_stages>");
    EXPECT_EQ(t.price_per_what, 1);
    EXPECT_EQ(t.round_to_fractional_power_of_2_index, 3);
    const t_parameters_1d_fractional& a = t.parameters_1d;
    // "3 1/8" is read as whole 3, numerator 1, denominator 8.
    EXPECT_EQ(a.cutter_thickness.whole, 3);
    EXPECT_EQ(a.cutter_thickness.numerator, 1);
    EXPECT_EQ(a.cutter_thickness.denominator, 8);
    EXPECT_EQ(a.minimal_useful_size.to_double(), 500);
    EXPECT_EQ(a.waste_less_equal_to.to_double(), 20);
    EXPECT_EQ(a.waste_greater_equal_to.to_double(), 300);
    EXPECT_EQ(a.optimization_level, 40);
    const t_parameters_2d_fractional& b = t.parameters_2d;
    EXPECT_EQ(b.cutter_thickness.to_double(), 4.4);
    EXPECT_EQ(b.minimal_useful_size.to_double(), 200);
    EXPECT_EQ(b.optimization_level, 40);
    EXPECT_EQ(b.number_of_stages, 2);

    // A newer name next to the older one wins.
    const t_technical_parameters_fractional both = read_from(
        "<linear><cutter_thickness_1d>9</cutter_thickness_1d><cutter_thickness>3</cutter_thickness></"
        "linear>");
    // Inside linear the newer cutter_thickness 3 wins over cutter_thickness_1d 9, even though the
    // older name comes first.
    EXPECT_EQ(both.parameters_1d.cutter_thickness.to_double(), 3);
}

TEST_F(technical_file, saved_file_holds_the_general_fields_and_the_1d_set_only) {
    const t_technical_parameters_fractional written = unusual_parameters();
    // Only the first flag is set, so the file gets the general fields and the linear set.
    ASSERT_TRUE(written.save_file(path, true, false, false));

    const std::string text = read_all(path);
    // The record sits on its own line after a tab, under the data root checked below.
    EXPECT_NE(text.find("\n\t<technical_parameters>"), std::string::npos) << text;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    pugi::xml_node element = document.child("data").child("technical_parameters");
    ASSERT_TRUE(element);
    EXPECT_TRUE(element.child("price_per_what"));
    EXPECT_TRUE(element.child("round_to_fractional_power_of_2_index"));
    EXPECT_TRUE(element.child("linear"));
    EXPECT_FALSE(element.child("rectangular"));
    EXPECT_FALSE(element.child("true_shape"));
    EXPECT_FALSE(element.child("dxf"));
    EXPECT_FALSE(element.child("linear").child("subtract_band_thickness_from_part_size"));

    t_technical_parameters_fractional read;
    ASSERT_TRUE(read.load_file(path));
    EXPECT_EQ(read.price_per_what, 1);
    EXPECT_EQ(read.round_to_fractional_power_of_2_index, 2);
    pugi::xml_document a, b;
    // The 1D sets are compared through their own written text, because stored_text would also
    // cover the unsaved sets, which the reader fills with absent values.
    written.parameters_1d.write_xml(a.append_child("linear"));
    read.parameters_1d.write_xml(b.append_child("linear"));
    std::ostringstream ta, tb;
    a.save(ta);
    b.save(tb);
    EXPECT_EQ(tb.str(), ta.str());
}

TEST_F(technical_file, full_file_round_trip) {
    const t_technical_parameters_fractional written = unusual_parameters();
    // All three flags are set, so every set goes through the file and back.
    ASSERT_TRUE(written.save_file(path, true, true, true));
    t_technical_parameters_fractional read;
    ASSERT_TRUE(read.load_file(path));
    EXPECT_EQ(stored_text(read), stored_text(written));
}

TEST_F(technical_file, unreadable_files_change_nothing) {
    // An empty file, XML cut short, a data root without technical_parameters, and
    // technical_parameters without the data root all count as unreadable.
    const char* bad[] = {
        "",
        "<data><technical_parameters><price_per_what>1</price_per_what>",  // cut short
        "<data><other/></data>",
        "<technical_parameters><price_per_what>1</price_per_what></technical_parameters>",
    };
    for (const char* text : bad) {
        write_all(path, text);
        t_technical_parameters_fractional t = unusual_parameters();
        // A failed load must leave every stored field as it was.
        EXPECT_FALSE(t.load_file(path)) << text;
        EXPECT_EQ(stored_text(t), stored_text(unusual_parameters())) << text;
    }
    t_technical_parameters_fractional t = unusual_parameters();
    // A file that does not exist fails the same way.
    EXPECT_FALSE(t.load_file((dir / "missing.xml").string()));
    EXPECT_EQ(stored_text(t), stored_text(unusual_parameters()));
}

TEST_F(technical_file, failed_save_keeps_the_old_file) {
    const t_technical_parameters_fractional first;
    // A constructed record is saved first, so there is an old file to keep.
    ASSERT_TRUE(first.save_file(path, true, false, false));
    const std::string before = read_all(path);
    // From here on, writes fail on purpose, so the next save must report false.
    set_write_fault_for_tests(t_write_fault::on_write);
    EXPECT_FALSE(unusual_parameters().save_file(path, true, false, false));
    // Switched off at once so later steps write normally; TearDown would also clear it.
    set_write_fault_for_tests(t_write_fault::none);
    // The old file's bytes must be unchanged.
    EXPECT_EQ(read_all(path), before);
}

}  // namespace
