/*
 * Reads and writes the technical parameters as XML, turning each field into one child element by
 * name. Each engine set (1D, 2D, DXF) has its own set_defaults, write_xml and read_xml. The whole
 * record's write_xml writes the general fields and then nests the chosen sets under their own
 * children. Its read_xml takes those children, or falls back to the parent element for the older
 * flat layout. save_file and load_file wrap this in a document rooted at "data" /
 * "technical_parameters", with LC_NUMERIC switched to "C" only while numbers are converted.
 */
#include "model/technical_parameters.h"

#include <clocale>

#include <pugixml.hpp>

#include "foundation/c_locale.h"
#include "foundation/xml_file.h"
#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"

namespace {

// The fallback for every absent length in both readers: a default-constructed value, as
// set_defaults gives the lengths.
const fractional_double zero_length;

}  // namespace

// --- 1D set ------------------------------------------------------------------------------------

void t_parameters_1d_fractional::set_defaults() {
    optimization_level = 100;
    cutter_thickness = fractional_double();
    space_between_cuts = fractional_double();
    use_the_same_cutter_thickness_for_all_materials = 1;
    max_pieces_per_bar = 0;
    minimal_useful_size = fractional_double();
    waste_less_equal_to = fractional_double();
    waste_greater_equal_to = fractional_double();
    // The 1D precision default is 0.001 and the 2D one 1e-6; each reader uses the same value when
    // the element is absent.
    precision = 0.001;
    subtract_band_thickness_from_part_size = 0;
    // A new record adds the grinding allowances, but a file without this element reads 0, so an
    // older file keeps its lengths unchanged.
    add_grinding_thickness_to_part_size = 1;
    optimization_type = 0;
    random_seed = 0;
    ox_rotation_allowed = 1;
    oy_rotation_allowed = 1;
    oz_rotation_allowed = 1;
    use_global_rotation_for_all_materials = 0;
    num_threads = 2;
}

// The reader finds each child by name, so the order here need not match read_xml.
// subtract_band_thickness_from_part_size is left out, so a saved and reloaded record reads it as
// 0.
void t_parameters_1d_fractional::write_xml(pugi::xml_node element) const {
    xml_append_int(element, "random_seed", random_seed);
    xml_append_double(element, "precision", precision);
    xml_append_int(element, "optimization_level", optimization_level);
    xml_append_int(element, "optimization_type", optimization_type);
    xml_append_fraction(element, "cutter_thickness", cutter_thickness);
    xml_append_int(element, "use_the_same_cutter_thickness_for_all_materials",
                   use_the_same_cutter_thickness_for_all_materials);
    xml_append_fraction(element, "minimal_useful_size", minimal_useful_size);
    xml_append_fraction(element, "waste_less_equal_to", waste_less_equal_to);
    xml_append_fraction(element, "waste_greater_equal_to", waste_greater_equal_to);
    xml_append_int(element, "max_pieces_per_bar", max_pieces_per_bar);
    xml_append_int(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    xml_append_int(element, "use_global_rotation_for_all_materials", use_global_rotation_for_all_materials);
    xml_append_int(element, "ox_rotation_allowed", ox_rotation_allowed);
    xml_append_int(element, "oy_rotation_allowed", oy_rotation_allowed);
    xml_append_int(element, "oz_rotation_allowed", oz_rotation_allowed);
    xml_append_fraction(element, "space_between_cuts", space_between_cuts);
    xml_append_int(element, "num_threads", num_threads);
}

void t_parameters_1d_fractional::read_xml(pugi::xml_node element) {
    random_seed = xml_int_or(element.child("random_seed"), 0);
    precision = xml_double_or(element.child("precision"), 0.001);
    optimization_level = xml_int_or(element.child("optimization_level"), 1);
    optimization_type = xml_int_or(element.child("optimization_type"), 0);
    // Only negatives are clamped: a stored 5 stays 5, although only 0 and 1 have a meaning.
    if (optimization_type < 0) optimization_type = 0;
    // In the flat layout only the lengths have "_1d" names. random_seed, precision,
    // optimization_level and the flags share one element with the 2D set, so both sets read the
    // same text.
    cutter_thickness =
        xml_fraction_or(xml_child_or_older(element, "cutter_thickness", "cutter_thickness_1d"), zero_length);
    space_between_cuts = xml_fraction_or(element.child("space_between_cuts"), zero_length);
    use_the_same_cutter_thickness_for_all_materials =
        xml_flag_or(element.child("use_the_same_cutter_thickness_for_all_materials"), 1);
    minimal_useful_size = xml_fraction_or(
        xml_child_or_older(element, "minimal_useful_size", "minimal_useful_size_1d"), zero_length);
    waste_less_equal_to = xml_fraction_or(
        xml_child_or_older(element, "waste_less_equal_to", "waste_less_equal_to_1d"), zero_length);
    waste_greater_equal_to = xml_fraction_or(
        xml_child_or_older(element, "waste_greater_equal_to", "waste_greater_equal_to_1d"), zero_length);
    // 0 means no limit, so a file without the element gives bars no piece limit.
    max_pieces_per_bar = xml_int_or(element.child("max_pieces_per_bar"), 0);
    subtract_band_thickness_from_part_size =
        xml_flag_or(element.child("subtract_band_thickness_from_part_size"), 0);
    add_grinding_thickness_to_part_size =
        xml_flag_or(element.child("add_grinding_thickness_to_part_size"), 0);
    use_global_rotation_for_all_materials =
        xml_flag_or(element.child("use_global_rotation_for_all_materials"), 0);
    ox_rotation_allowed = xml_flag_or(element.child("ox_rotation_allowed"), 1);
    oy_rotation_allowed = xml_flag_or(element.child("oy_rotation_allowed"), 1);
    oz_rotation_allowed = xml_flag_or(element.child("oz_rotation_allowed"), 1);
    // Not clamped: a stored 0 or negative count comes back as it is.
    num_threads = xml_int_or(element.child("num_threads"), 2);
}

// --- 2D set ------------------------------------------------------------------------------------

void t_parameters_2d_fractional::set_defaults() {
    cutter_thickness = fractional_double();
    use_the_same_cutter_thickness_for_all_materials = 1;
    minimal_break_width = fractional_double();
    minimal_break_length_2d = fractional_double();
    optimization_level = 100;
    cut_all_strips_first = 0;
    first_direction_multi_stages = 0;
    size_tolerance = fractional_double();
    maximal_cut_length = fractional_double();
    minimal_useful_size = fractional_double();
    // A new record has 0 stages, but anything read back has at least 1, because read_xml clamps.
    number_of_stages = 0;
    only_pieces_of_the_same_size_in_a_strip = 0;
    single_piece_strips = 0;
    waste_type = 0;
    precision = 1e-6;
    num_threads = 2;
    which_optimization_engine = 0;
    // Three digits for a new record; a file without the element reads 1.
    max_digits_after_comma = 3;
    subtract_band_thickness_from_part_size = 0;
    add_grinding_thickness_to_part_size = 1;
    edge_band_tollerance = fractional_double();
    trim_everything_from_beginning = 0;
    random_seed = 0;
}

// Unlike the 1D writer, this one writes both band flags, so the 2D set survives a save and reload
// field for field.
void t_parameters_2d_fractional::write_xml(pugi::xml_node element) const {
    xml_append_int(element, "random_seed", random_seed);
    xml_append_double(element, "precision", precision);
    xml_append_fraction(element, "cutter_thickness", cutter_thickness);
    xml_append_int(element, "use_the_same_cutter_thickness_for_all_materials",
                   use_the_same_cutter_thickness_for_all_materials);
    xml_append_fraction(element, "minimal_break_width", minimal_break_width);
    xml_append_fraction(element, "minimal_break_length_2d", minimal_break_length_2d);
    xml_append_fraction(element, "size_tolerance", size_tolerance);
    xml_append_fraction(element, "maximal_cut_length", maximal_cut_length);
    xml_append_fraction(element, "minimal_useful_size", minimal_useful_size);
    xml_append_int(element, "optimization_level", optimization_level);
    xml_append_int(element, "cut_all_strips_first", cut_all_strips_first);
    xml_append_int(element, "first_direction_multi_stages", first_direction_multi_stages);
    xml_append_int(element, "number_of_stages", number_of_stages);
    xml_append_int(element, "only_pieces_of_the_same_size_in_a_strip",
                   only_pieces_of_the_same_size_in_a_strip);
    xml_append_int(element, "single_piece_strips", single_piece_strips);
    xml_append_int(element, "waste_type", waste_type);
    xml_append_int(element, "which_optimization_engine", which_optimization_engine);
    xml_append_int(element, "subtract_band_thickness_from_part_size", subtract_band_thickness_from_part_size);
    xml_append_int(element, "add_grinding_thickness_to_part_size", add_grinding_thickness_to_part_size);
    xml_append_fraction(element, "edge_band_tollerance", edge_band_tollerance);
    xml_append_int(element, "trim_everything_from_beginning", trim_everything_from_beginning);
    xml_append_int(element, "max_digits_after_comma", max_digits_after_comma);
    xml_append_int(element, "num_threads", num_threads);
}

void t_parameters_2d_fractional::read_xml(pugi::xml_node element) {
    random_seed = xml_int_or(element.child("random_seed"), 0);
    precision = xml_double_or(element.child("precision"), 1e-6);
    // Either "cutter_thickness" or the flat layout's "cutter_thickness_2d" supplies the width. Any
    // other 2D length is read under its plain name only.
    cutter_thickness =
        xml_fraction_or(xml_child_or_older(element, "cutter_thickness", "cutter_thickness_2d"), zero_length);
    minimal_break_width = xml_fraction_or(element.child("minimal_break_width"), zero_length);
    minimal_break_length_2d = xml_fraction_or(element.child("minimal_break_length_2d"), zero_length);
    optimization_level = xml_int_or(element.child("optimization_level"), 1);
    cut_all_strips_first = xml_flag_or(element.child("cut_all_strips_first"), 0);
    use_the_same_cutter_thickness_for_all_materials =
        xml_flag_or(element.child("use_the_same_cutter_thickness_for_all_materials"), 1);
    first_direction_multi_stages = xml_int_or(element.child("first_direction_multi_stages"), 0);
    size_tolerance = xml_fraction_or(element.child("size_tolerance"), zero_length);
    maximal_cut_length = xml_fraction_or(element.child("maximal_cut_length"), zero_length);
    minimal_useful_size = xml_fraction_or(
        xml_child_or_older(element, "minimal_useful_size", "minimal_useful_size_2d"), zero_length);
    // Absent means 3 stages; a stored 0 or -2 becomes 1.
    number_of_stages = xml_int_or(element.child("number_of_stages"), 3);
    if (number_of_stages < 1) number_of_stages = 1;
    only_pieces_of_the_same_size_in_a_strip =
        xml_flag_or(element.child("only_pieces_of_the_same_size_in_a_strip"), 0);
    single_piece_strips = xml_flag_or(element.child("single_piece_strips"), 0);
    // A one-digit code; an empty element counts as absent rather than as '\0' - '0'.
    waste_type = 0;
    xml_read_first_digit(element.child("waste_type"), waste_type);
    which_optimization_engine = xml_int_or(element.child("which_optimization_engine"), 0);
    subtract_band_thickness_from_part_size =
        xml_flag_or(element.child("subtract_band_thickness_from_part_size"), 0);
    add_grinding_thickness_to_part_size =
        xml_flag_or(element.child("add_grinding_thickness_to_part_size"), 0);
    edge_band_tollerance = xml_fraction_or(element.child("edge_band_tollerance"), zero_length);
    trim_everything_from_beginning = xml_flag_or(element.child("trim_everything_from_beginning"), 0);
    max_digits_after_comma = xml_int_or(element.child("max_digits_after_comma"), 1);
    num_threads = xml_int_or(element.child("num_threads"), 2);
}

// --- DXF record ----------------------------------------------------------------------------------

void t_dxf_parameters::set_defaults() {
    // The same values read_xml uses for absent elements, so a file without "dxf" data matches a
    // new record.
    allow_mix_layers = 1;
    linking_distance = 0.01;
}

void t_dxf_parameters::write_xml(pugi::xml_node element) const {
    xml_append_double(element, "linking_distance", linking_distance);
    xml_append_int(element, "allow_mix_layers", allow_mix_layers);
}

void t_dxf_parameters::read_xml(pugi::xml_node element) {
    linking_distance = xml_double_or(element.child("linking_distance"), 0.01);
    allow_mix_layers = xml_flag_or(element.child("allow_mix_layers"), 1);
}

// --- the whole record ----------------------------------------------------------------------------

t_technical_parameters_fractional::t_technical_parameters_fractional() {
    // The members have set their own defaults; the general fields follow.
    set_general_defaults();
}

void t_technical_parameters_fractional::set_general_defaults() {
    // Index 4 rounds to 1/2^(4+1), that is thirty-seconds of an inch.
    round_to_fractional_power_of_2_index = 4;
    price_per_what = 0;
}

void t_technical_parameters_fractional::write_xml(pugi::xml_node element, bool write_1d, bool write_2d,
                                                  bool write_any_and_dxf) const {
    xml_append_int(element, "price_per_what", price_per_what);
    xml_append_int(element, "round_to_fractional_power_of_2_index", round_to_fractional_power_of_2_index);
    // A set whose flag is false leaves no child. On reading, a missing "rectangular" or "linear"
    // sends that set to the flat fallback, where most of its names are absent, so it takes its
    // fallback values. A missing "true_shape" or "dxf" leaves those sets as they were.
    if (write_2d) parameters_2d.write_xml(element.append_child("rectangular"));
    if (write_1d) parameters_1d.write_xml(element.append_child("linear"));
    if (write_any_and_dxf) {
        parameters_any.write_xml(element.append_child("true_shape"));
        dxf.write_xml(element.append_child("dxf"));
    }
}

namespace {

int32_t repaired_fraction_index(int32_t index) {
    // Any index outside 0..5 becomes 4: 9 gives 4, and so does -1.
    return index >= 0 && index <= 5 ? index : 4;
}

}  // namespace

bool t_technical_parameters_fractional::read_xml(pugi::xml_node element) {
    price_per_what = xml_int_or(element.child("price_per_what"), 0);
    // The element's presence decides the branch. A present element with no readable number gives
    // xml_int_or's 4, not the older element's value.
    if (pugi::xml_node index = element.child("round_to_fractional_power_of_2_index")) {
        round_to_fractional_power_of_2_index = repaired_fraction_index(xml_int_or(index, 4));
    } else if (pugi::xml_node older = element.child("round_to_fractional_index")) {
        // The older index had no halves: its 0 meant quarters.
        const int32_t v = xml_int_or(older, 0);
        // The older index is shifted up by one: an older 0 (quarters) becomes 1, and an older 3
        // becomes 4. INT32_MAX is left as it is, so the addition cannot overflow, and the repair
        // then turns it into 4.
        round_to_fractional_power_of_2_index = repaired_fraction_index(v < INT32_MAX ? v + 1 : v);
    } else {
        // Neither name present: thirty-seconds, as for a new record.
        round_to_fractional_power_of_2_index = 4;
    }
    // Files of older versions keep both sets directly in element.
    pugi::xml_node rectangular = element.child("rectangular");
    // With no "rectangular" child the 2D reader looks in element itself. It finds "_2d" names and
    // plain ones that the 1D reader also takes.
    parameters_2d.read_xml(rectangular ? rectangular : element);
    pugi::xml_node linear = element.child("linear");
    parameters_1d.read_xml(linear ? linear : element);
    // Only a present child replaces these sets; otherwise they keep their current values, not
    // their defaults.
    if (pugi::xml_node true_shape = element.child("true_shape")) parameters_any.read_xml(true_shape);
    if (pugi::xml_node dxf_element = element.child("dxf")) dxf.read_xml(dxf_element);
    // Nothing here can fail: every absent or unreadable element gets a fallback.
    return true;
}

t_file_result t_technical_parameters_fractional::save_file(const std::string& path, bool write_1d,
                                                           bool write_2d, bool write_any_and_dxf) const {
    pugi::xml_document document;
    // The two elements are made before the locale switch; only the number text written by
    // write_xml needs the "C" numeric locale.
    pugi::xml_node element = document.append_child("data").append_child("technical_parameters");
    // Under "C" the decimal point is a period whatever the user's locale, so files read alike
    // everywhere.
    set_locale(LC_NUMERIC, "C");
    write_xml(element, write_1d, write_2d, write_any_and_dxf);
    // Restored before the file is written, since save_xml_file writes text that already exists.
    set_locale(LC_NUMERIC, "");
    return save_xml_file(document, path);
}

t_file_result t_technical_parameters_fractional::load_file(const std::string& path) {
    pugi::xml_document document;
    // A file that cannot be read or parsed returns its own failure before any field changes.
    if (t_file_result loaded = load_xml_file(document, path); !loaded) return loaded;
    pugi::xml_node element = document.child("data").child("technical_parameters");
    // A missing root or child leaves the whole record unchanged, since reading has not begun.
    if (!element) return xml_load_failure(path, "no data/technical_parameters element");
    // The same "C" numeric locale as save_file, so the numbers parse as they were written.
    set_locale(LC_NUMERIC, "C");
    // Its result is not checked, since read_xml always gives true.
    read_xml(element);
    set_locale(LC_NUMERIC, "");
    return t_file_result::success();
}
