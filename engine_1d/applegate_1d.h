#pragma once

#include <cstdint>

#include "engine_1d/records_1d.h"

class TActivity;
class t_pattern_work_1d;
class t_solution_global_1d;
struct t_heuristic_context_1d;
struct t_random_generator;

// The pattern-based member of the heuristic portfolio. Rather than filling bars one by one it
// works in passes: each pass builds a set of cutting patterns for the part and stock groups still
// open, decides how often to cut each one (an exhaustive cover search when the job is small, a
// bounded branch and bound, or a covering program with column generation), cuts the whole number
// of bars it can of each, and narrows the groups to what is left. What no pass can place is handed
// to a bar-by-bar heuristic (waste limits set) or to first fit into open bars (none set).
//
// Only square-cut pieces belong here: patterns know lengths, not angles. context.progress is called
// before each pass, before the residue, before each program of column generation and after every
// so much work of a pass (t_work_poll_1d); a stop (context.idle) ends the run after the bar under
// way, with the bars cut so far and without the residue.
class TApplegate1D {
public:
    // Cuts demand from stock into solution, which the caller has reset with its four counts: bars
    // are appended, the index arrays filled (by own index) and the totals added, stock length used
    // included.
    //  - demand: the pieces in the order to take them (longest first); runs of equal adjacent
    //    records become one part group.
    //  - stock: the records in the order to use them (shortest first within a priority); runs of
    //    equal adjacent records become one stock group, the price of a record being the price of
    //    one bar.
    //  - level 1..200 scales the search limits; the two waste limits are those of the leftover rule.
    //  - context serves the residue heuristic (its blade, waste limits, piece limit and single-bar
    //    optimiser must agree with the arguments); its single-bar optimiser's max_table_bytes also
    //    bounds the tables of the exact pricing. random serves the residue heuristic only.
    void run(t_solution_global_1d& solution, const t_part_1d_int_array& demand,
             const t_stock_1d_int_array& stock, int32_t blade_width, int32_t level, int32_t max_garbage_waste,
             int32_t min_reused_waste, t_heuristic_context_1d& context, t_random_generator& random);
};

// Cuts the whole bars that pattern's value asks for, as far as its stock group has pieces left
// and no part group gets more pieces than it still demands: each bar from the group's next stock
// record, its pieces the part groups' next records in group order. The groups advance, the
// pattern's value drops by the bars cut, and the bars go to the end of solution with their totals.
// Returns the number of bars cut.
int32_t cut_pattern_bars(t_pattern_work_1d& work, TActivity& pattern, t_solution_global_1d& solution,
                         const t_part_1d_int_array& demand, const t_stock_1d_int_array& stock);
