#pragma once

#include <cstdint>

#include "engine_2d/chromosome_guillotine_2d.h"
#include "engine_2d/single_sheet_search_2d.h"

// Lays out one stock sheet with guillotine cuts (every cut runs straight across the rectangle it
// divides) by the single-sheet evolutionary loop over guillotine chromosomes.
//
// A caller sets parameters, stale_limit and mutation_rate, then calls run; request_stop (from
// inside the progress callback) ends the loop at its next poll with the best layout so far.
class t_guillotine_optimizer_2d_int : public t_single_sheet_search_2d<t_cut_2d_int_chromosome_guillotine> {
public:
    // 1: the best chromosome's arrays are freed when the run ends; 0 keeps its genes and layout
    // for the caller (the nested search builds its start layout from them).
    uint8_t release_after_run = 1;

    // Lays out `sheet` (with its trims) for the part list and writes the best layout into out,
    // whose arrays the caller allocated for the list's size. order_rule (0..4) seeds the first
    // parent's order; a piece capacity of 0 returns at once and leaves out untouched. The divisor
    // table is extended to the number of parts.
    void run(t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
             int32_t order_rule, int32_t piece_capacity, t_factorization_array& divisors,
             const t_callback& progress, t_random_generator& random);

    // For the shared loop.
    void set_up_chromosome(t_cut_2d_int_chromosome_guillotine& c, int32_t n, const t_stock_2d_int& sheet,
                           int32_t capacity) const;
    void init_population(const t_parts_array_2d_int& parts, int32_t order_rule, t_random_generator& random);
};
