#pragma once

#include <cstdint>
#include <vector>

#include "engine_2d/chromosome_guillotine_2d.h"
#include "engine_2d/chromosome_nested_2d.h"
#include "engine_2d/guillotine_optimizer_2d.h"
#include "foundation/callback.h"

class t_factorization_array;
struct t_random_generator;

// Lays out one sheet rectangle without the guillotine restriction. The run searches nested
// chromosomes on the rectangle as it lies and, when it is not square, turned; it then builds a
// second candidate by pushing the pieces of a guillotine layout up and left, and delivers the
// better of the two. fill_free_rectangles refines a delivered layout: the caller repeats it while
// it reports a change.
//
// A caller sets parameters, stale_limit and mutation_rate before each run. request_stop (from
// inside the progress callback) ends the searches of both passes; the guillotine start layout
// still runs to its own end, and a layout is delivered as usual.
class t_nested_optimizer_2d_int {
public:
    using t_chromosome = t_cut_2d_int_chromosome_nested;

    t_parameters_2d_int parameters;
    int32_t stale_limit = 1;
    double mutation_rate = 0.1;

    // Lays out `rectangle` (its length and width; the whole sheet, or a free rectangle of a layout
    // being refined) for the n part records and writes the layout into out, allocated by the
    // caller for n parts. When the rectangle is the whole sheet the layout is computed on the sheet
    // less its trims, moved past the left and top trims, and the trims come first among its free
    // rectangles. The order rule (0..4) seeds the first parent when the level is 1.
    void run(t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts,
             const t_waste_2d_int& rectangle, const t_stock_2d_int& sheet, int32_t order_rule,
             int32_t capacity, t_factorization_array& divisors, const t_callback& progress,
             t_random_generator& random);

    // Tries to fill free rectangles of out with the parts out has not placed (placement -1), each
    // by a run of its own; a rectangle is replaced when that run leaves exactly one free rectangle
    // of another size. True when at least one was replaced. parts holds the n records whose
    // own index is their position in out's placement.
    bool fill_free_rectangles(t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts, int32_t n,
                              int32_t order_rule, const t_stock_2d_int& sheet,
                              t_factorization_array& divisors, const t_callback& progress,
                              t_random_generator& random);

    void request_stop() { stop_flag_ = 1; }
    bool is_idle() const { return stop_flag_ == 1; }

    // The population of one pass: k parents at 0..k-1, the child of parent i at 2k-1-i.
    void init_population(std::vector<t_chromosome>& population, const t_parts_array_2d_int& parts,
                         int32_t order_rule, t_random_generator& random) const;
    // Sorts the parents from 5 on with their children (positions 5 .. 2k-6) best first; the first
    // five parents and their children stay where they are.
    void sort_population(std::vector<t_chromosome>& population) const;

private:
    std::vector<t_chromosome> population_;
    std::vector<t_chromosome> turned_population_;
    t_chromosome turned_best_;
    t_chromosome start_layout_;
    t_chromosome best_;
    uint8_t stop_flag_ = 1;
    // Everything below only keeps its room from run to run: a job runs this search thousands of
    // times (every sheet and every refined free rectangle), and taking and giving back the memory
    // each time cost as much as the searches.
    t_guillotine_optimizer_2d_int start_engine_;  // the guillotine search of the start layout
    t_cut_2d_int_chromosome_guillotine start_guillotine_;
    t_augumented_sheet_2d_int start_guillotine_layout_;
    std::vector<t_piece_2d_int> scratch_pieces_;
    std::vector<t_waste_2d_int> spare_rects_;
    t_nested_scratch decoding_;
    t_parts_array_2d_int turned_parts_;
    t_parts_array_2d_int taken_;
    t_augumented_sheet_2d_int sub_layout_;

    int32_t population_level() const;
    // One pass of the evolutionary loop on the working sheet.
    void search_pass(const t_stock_2d_int& work, const t_parts_array_2d_int& parts,
                     std::vector<t_chromosome>& population, t_chromosome& best, int32_t order_rule,
                     int32_t capacity, const t_callback& progress, t_random_generator& random);
    // The guillotine layout of the working sheet, turned into a nested start layout.
    void build_start_layout(const t_stock_2d_int& work, const t_parts_array_2d_int& parts, int32_t order_rule,
                            int32_t capacity, t_factorization_array& divisors, const t_callback& progress,
                            t_random_generator& random);
};
