#pragma once

#include <cstdint>
#include <vector>

#include "engine_1d/records_1d.h"

class t_solution_global_1d;
struct t_heuristic_context_1d;
struct t_random_generator;

// The heuristics that build a solution bar by bar: each picks a stock record, hands it and the
// pieces not yet cut to the single-bar optimiser, and records what it cut. They differ in how they
// pick the record.
//
// Common to all: solution has been reset with its counts; pieces are the prepared pieces in the
// order the heuristics take them; ordering is one stock ordering. Only the pieces of pieces that
// the solution has not placed yet are offered, those no longer than the bar in their order. Every
// bar goes to the end of the solution's list with its totals, its pieces' stock and its record's
// bar; the solution's stock length used is summed at the end. A stop request (context.idle) leaves
// the bars cut so far. The single-bar optimiser's budget is the caller's (set_budget), except where
// a heuristic takes one.

// Cuts bars from records that all have one length: always filled as the first record, each filling
// giving as many identical bars as it repeats, taken from the records in order. Ends when the
// records are used up or no unplaced piece fits. The order search of mitred pieces ends after
// context.stale_limit generations without improvement.
void fill_identical_stock(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                          const t_stock_1d_int_array& ordering, const t_part_1d_int_array& pieces,
                          t_random_generator& random);

// As fill_identical_stock, with a population of one and no generation of the order search beyond
// the first order.
void fill_identical_stock_quick(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                                const t_stock_1d_int_array& ordering, const t_part_1d_int_array& pieces,
                                t_random_generator& random);

// Bar after bar: a trial bar on each unused record (t_trial_records_1d), and the bar is cut from the
// one whose trial left the least leftover (by more than the tolerance; the earlier on a tie) while
// placing something. A record that was chosen counts as used even when its bar came out empty.
// context.progress is called before each trial.
void pick_stock_least_leftover(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                               const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                               int32_t budget, t_random_generator& random);

// As pick_stock_least_leftover, choosing the trial that used the most length (stock length minus
// leftover); lengths within the tolerance go to the smaller leftover.
void pick_stock_most_used(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                          const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                          int32_t budget, t_random_generator& random);

// One bar from each record in turn, until no piece is left unplaced. context.progress is called
// before each bar, as it is before each filling of fill_identical_stock.
void fill_stock_in_order(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                         const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                         t_random_generator& random);

// The records that the stock-picking heuristics try, round after round: each record of the
// ordering not used yet, except one whose length equals that of the record tried just before it (a
// trial on an identical length would only repeat). The runs of equal length are found once, so a
// round costs the runs that still have a record, not the whole ordering.
class t_trial_records_1d {
public:
    explicit t_trial_records_1d(const t_stock_1d_int_array& ordering);

    // The positions of the ordering that the next round tries, in their order. The list stays
    // valid until the next call.
    const std::vector<int32_t>& round();
    // Position k of the ordering is used from now on (out of range or used already: nothing).
    void use(int32_t k);

private:
    struct t_run {
        int32_t next = 0;  // its first record not used yet
        int32_t end = 0;   // one past its last record
        int32_t length = 0;
        int32_t previous = -1;  // neighbouring runs that still have a record; -1 none
        int32_t following = -1;
    };
    std::vector<t_run> runs_;
    std::vector<int32_t> run_of_;  // per position of the ordering
    std::vector<uint8_t> used_;
    int32_t first_run_ = -1;
    std::vector<int32_t> tried_;
};
