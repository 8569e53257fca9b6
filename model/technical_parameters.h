#pragma once

#include <cstdint>
#include <string>

#include "engine_any_shape/parameters_any.h"
#include "foundation/file_result.h"
#include "foundation/fractional.h"

namespace pugi {
class xml_node;
}

// The technical parameters of a job: how the engines cut. One set for each engine, the general
// rules for prices and inch fractions, and a small DXF record. The engine owns one instance; it is
// kept in "technical.xml" and in project files.
//
// Every reader gives each absent element a fixed value, which is not always the constructor's
// default (a file without "optimization_level" reads 1, a new record has 100): files written
// before a field existed must keep reading as they did.

// Parameters of the 1D engine.
struct t_parameters_1d_fractional {
    int32_t optimization_level;
    // Width of the saw cut.
    fractional_double cutter_thickness;
    fractional_double space_between_cuts;
    // A choice of the settings window; the optimiser never sees it.
    uint8_t use_the_same_cutter_thickness_for_all_materials;
    // 0: no limit.
    int32_t max_pieces_per_bar;
    // A leftover at least this long is reusable stock, a shorter one is garbage.
    fractional_double minimal_useful_size;
    // Bounds on the garbage and the smallest reusable waste, handed to the optimiser.
    fractional_double waste_less_equal_to;
    fractional_double waste_greater_equal_to;
    // Leftovers shorter than this are not counted as waste by the statistics.
    double precision;
    // Read from older files only; the 1D path does not use it and it is not written.
    uint8_t subtract_band_thickness_from_part_size;
    // A part's left and right grinding allowances are added to its length.
    uint8_t add_grinding_thickness_to_part_size;
    // 0: least waste, 1: least price.
    int32_t optimization_type;
    int32_t random_seed;
    // Rotations allowed for all materials when use_global_rotation_for_all_materials is set;
    // otherwise each material's own flags apply.
    uint8_t ox_rotation_allowed;
    uint8_t oy_rotation_allowed;
    uint8_t oz_rotation_allowed;
    uint8_t use_global_rotation_for_all_materials;
    // Stored and read back only; the 1D optimiser runs on one thread.
    int32_t num_threads;

    t_parameters_1d_fractional() { set_defaults(); }
    void set_defaults();
    // The fields as children of element, and back.
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

// Parameters of the 2D rectangular engine; the 2D path gives each its meaning. The two flags
// subtract_band_thickness_from_part_size and add_grinding_thickness_to_part_size also decide which
// edge band thicknesses and grinding allowances the integer scale of a 2D job examines.
struct t_parameters_2d_fractional {
    fractional_double cutter_thickness;
    uint8_t use_the_same_cutter_thickness_for_all_materials;
    fractional_double minimal_break_width;
    fractional_double minimal_break_length_2d;
    int32_t optimization_level;
    uint8_t cut_all_strips_first;
    int32_t first_direction_multi_stages;
    fractional_double size_tolerance;
    fractional_double maximal_cut_length;
    fractional_double minimal_useful_size;
    int32_t number_of_stages;
    uint8_t only_pieces_of_the_same_size_in_a_strip;
    uint8_t single_piece_strips;
    int32_t waste_type;
    double precision;
    int32_t num_threads;
    int32_t which_optimization_engine;
    int32_t max_digits_after_comma;
    uint8_t subtract_band_thickness_from_part_size;
    uint8_t add_grinding_thickness_to_part_size;
    // Spelled as the files have always spelled it.
    fractional_double edge_band_tollerance;
    uint8_t trim_everything_from_beginning;
    int32_t random_seed;

    t_parameters_2d_fractional() { set_defaults(); }
    void set_defaults();
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

// Stored and read back only: nothing in this program acts on it.
struct t_dxf_parameters {
    uint8_t allow_mix_layers;
    double linking_distance;

    t_dxf_parameters() { set_defaults(); }
    void set_defaults();
    void write_xml(pugi::xml_node element) const;
    void read_xml(pugi::xml_node element);
};

struct t_technical_parameters_fractional {
    t_parameters_1d_fractional parameters_1d;
    t_parameters_2d_fractional parameters_2d;
    t_parameters_any parameters_any;
    // 0: a stock item's price is that of the whole item; 1: a price per unit of length.
    int32_t price_per_what;
    // 0..5: inch fractions are rounded to 1/2^(index + 1), halves up to sixty-fourths.
    int32_t round_to_fractional_power_of_2_index;
    t_dxf_parameters dxf;

    t_technical_parameters_fractional();

    // price_per_what 0 and index 4; the engine sets leave their own defaults untouched.
    void set_general_defaults();

    // The general fields, then each set its flag asks for: "rectangular" (2D), "linear" (1D),
    // "true_shape" and "dxf" (any-shape and DXF), as children of element.
    void write_xml(pugi::xml_node element, bool write_1d, bool write_2d, bool write_any_and_dxf) const;
    // Also reads the flat layout of older files, where the sets stand directly in element with
    // "_1d" and "_2d" names. Always true.
    bool read_xml(pugi::xml_node element);

    // "technical.xml": root "data" / "technical_parameters". The path is UTF-8. save_file writes
    // through the atomic writer, so a failed save leaves the old file whole. load_file fails, and
    // changes nothing, when the file cannot be read or parsed or lacks either element.
    t_file_result save_file(const std::string& path, bool write_1d, bool write_2d,
                            bool write_any_and_dxf) const;
    t_file_result load_file(const std::string& path);
};
