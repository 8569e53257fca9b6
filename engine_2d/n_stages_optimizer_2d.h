#pragma once

#include <cstdint>

#include "engine_2d/chromosome_n_stages_2d.h"
#include "engine_2d/single_sheet_search_2d.h"

// Lays out one stock sheet with staged guillotine cuts, at most parameters.number_of_stages deep,
// by the single-sheet evolutionary loop over n-stage chromosomes. Used as the guillotine
// optimiser is; the caller puts the result's cuts into cutting order afterwards.
class t_n_stages_optimizer_2d_int : public t_single_sheet_search_2d<t_cut_2d_int_chromosome_n_stages> {
public:
    // Lays out `sheet` (with its trims) for the part list and writes the best layout into out,
    // whose arrays the caller allocated for the list's size. The loop runs until a stop request or
    // the stale limit, even on a sheet without free area.
    void run(t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
             int32_t order_rule, int32_t piece_capacity, t_factorization_array& divisors,
             const t_callback& progress, t_random_generator& random);

    // For the shared loop.
    void set_up_chromosome(t_cut_2d_int_chromosome_n_stages& c, int32_t n, const t_stock_2d_int& sheet,
                           int32_t capacity) const;
    void init_population(const t_parts_array_2d_int& parts, int32_t order_rule, t_random_generator& random);
};
