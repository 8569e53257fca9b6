#pragma once

#include <cstdint>

#include "foundation/fractional.h"

// What a run or an input check reports: a code, the item concerned and a few values that let the
// main window say what is wrong. The details are numbered from 1 in the messages; detail k is
// element k - 1 of its array.
struct t_error_with_info {
    // 0 when all went well; otherwise one of the run codes below.
    int32_t code = 0;
    // The item concerned as an index code (see below); 0 when the code names none.
    int32_t index = 0;
    int32_t int_details[5] = {};
    double real_details[5] = {};
    fractional_double fractional_details[5];

    void reset() { *this = t_error_with_info(); }
};

// The codes of a run. A stopped run and pieces left over are results, so 9 and 12 still come
// with the patterns that were found; 10 and 11 refuse the job before any optimiser starts.
enum : int32_t {
    run_code_success = 0,
    // A value of a group needs a power-of-ten factor beyond what the optimiser can hold.
    run_code_cannot_scale = 8,
    // Fewer (or more) pieces placed than demanded.
    run_code_not_all_placed = 9,
    // One value written with decimals and another written as a fraction.
    run_code_mixed_notations = 10,
    // A fraction finer than the rounding of the technical parameters.
    run_code_fraction_too_fine = 11,
    // Demanded parts of a material and width that no usable stock offers.
    run_code_no_stock = 12,
    // run was called while a run is in progress (from its progress function); nothing changed.
    run_code_already_running = 13,
    // A group demands or offers more pieces than max_pieces_per_group; it was not optimised, the
    // other groups were, and no other code of the path replaces this one. index: the parts row
    // that opened the group; int details 1 and 2: the pieces demanded and the stock pieces
    // offered (held at the largest 32-bit count); int detail 3: the limit.
    run_code_job_too_large = 14,
};

// The most pieces, demanded or offered as stock, that one group may hand to an optimiser. The
// optimisers keep a record per piece and more in their working copies, so a quantity typed a few
// digits too long would otherwise ask for more memory than the machine has and end the program
// with the unsaved work. A linear group at the limit peaks near 5 GiB. The search for the best
// stock length holds to the same limit.
inline constexpr int32_t max_pieces_per_group = 10'000'000;

// Index codes name an item of the job: 0 .. P-1 a part row, then the extra components demanded
// with the parts, then the stock rows, then the inventory's extra components (each range starting
// where the one before ends; P, E and S are the counts of the engine's current lists). Negative
// codes name a technical parameter or a value of the caller.
enum : int32_t {
    index_code_cutter_thickness_2d = -1,
    index_code_maximal_cut_length_2d = -2,
    index_code_minimal_break_width_2d = -3,
    index_code_minimal_useful_size_2d = -4,
    index_code_size_tolerance_2d = -5,
    index_code_edge_band_tolerance_2d = -6,
    index_code_cutter_thickness_1d = -11,
    index_code_minimal_useful_size_1d = -12,
    index_code_waste_less_equal_to_1d = -13,
    index_code_waste_greater_equal_to_1d = -14,
    index_code_extra_value = -35,
    index_code_none = -100,
};
