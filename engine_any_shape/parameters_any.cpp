/*
 * Sets the optimiser parameters to their defaults, writes them as child elements of an XML node
 * and reads them back. An absent child falls back to a fixed value. write_xml and read_xml use the
 * same element names, so a written block reads back into the same fields. angle_tolerance is
 * neither written nor read, so it keeps whatever value the object already had.
 */
#include "engine_any_shape/parameters_any.h"

#include <pugixml.hpp>

#include "foundation/xml_numbers.h"
#include "foundation/xml_values.h"

// A new object gets these values, because the constructor calls reset.
void t_parameters_any::reset() {
    optimization_level = 1;
    precision = 1e-6;
    angle_tolerance = 0.1;
    cutter_diameter = 0.0;
    rotation_center = 1;
    resolution = 1.0;
    starting_corner = 0;
    starting_direction = 0;
    cutter_type = 0;
    random_seed = 0;
    allow_part_in_part = 1;
    num_threads = 4;
}

void t_parameters_any::write_xml(pugi::xml_node element) const {
    xml_append_int(element, "optimization_level", optimization_level);
    xml_append_int(element, "rotation_center", rotation_center);
    xml_append_int(element, "starting_corner", starting_corner);
    xml_append_int(element, "starting_direction", starting_direction);
    xml_append_int(element, "cutter_type", cutter_type);
    xml_append_double(element, "precision", precision);
    xml_append_double(element, "resolution", resolution);
    xml_append_double(element, "cutter_diameter", cutter_diameter);
    xml_append_int(element, "random_seed", random_seed);
    xml_append_int(element, "allow_part_in_part", allow_part_in_part);
    xml_append_int(element, "num_threads", num_threads);
}

namespace {

// The one-digit codes: an absent element gives `absent`, an empty text keeps the value.
void read_digit_code(pugi::xml_node element, uint8_t& value, uint8_t absent) {
    // A present element keeps the current field unless xml_read_first_digit reports a digit.
    // read_xml does not reset beforehand, so the result can then depend on what the object already
    // held.
    if (!element) {
        value = absent;
        return;
    }
    int32_t digit = 0;
    if (xml_read_first_digit(element, digit)) value = static_cast<uint8_t>(digit);
}

}  // namespace

bool t_parameters_any::read_xml(pugi::xml_node element) {
    optimization_level = xml_int_or(element.child("optimization_level"), 1);
    resolution = xml_double_or(element.child("resolution"), 1.0);
    cutter_diameter = xml_double_or(element.child("cutter_diameter"), 0.0);
    precision = xml_double_or(element.child("precision"), 1e-6);
    read_digit_code(element.child("starting_direction"), starting_direction, 0);
    read_digit_code(element.child("starting_corner"), starting_corner, 0);
    read_digit_code(element.child("rotation_center"), rotation_center, 1);
    read_digit_code(element.child("cutter_type"), cutter_type, 0);
    random_seed = xml_int_or(element.child("random_seed"), 0);
    allow_part_in_part = xml_flag_or(element.child("allow_part_in_part"), 1);
    // A missing, zero or negative count gives 2 threads. For example, -3 gives 2 and 8 stays 8.
    const int32_t threads = xml_int_or(element.child("num_threads"), 2);
    num_threads = threads > 0 ? threads : 2;
    return true;
}
