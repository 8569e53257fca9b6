#pragma once

#include <cstdint>
#include <vector>

#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/records_1d.h"
#include "engine_1d/solution_1d.h"
#include "foundation/callback.h"

struct t_random_generator;
class t_work_poll_1d;

// The stock orderings a run hands to the heuristics. o1: priority, then length ascending; o2:
// priority, then length descending; o3 and o4 (optimisation type 1 only, empty otherwise):
// priority, then price, and priority, then price per unit of length.
struct t_stock_orderings_1d {
    t_stock_1d_int_array o1;
    t_stock_1d_int_array o2;
    t_stock_1d_int_array o3;
    t_stock_1d_int_array o4;
};

// The 1D optimiser: its parameters, the caller's demand and stock records, and the result of the
// last run. A normal run cuts the demand from the stock; the stock-length search cuts it from bars
// of one trial length after another and keeps the best length. Both report through callbacks on
// the caller's thread. The heuristics it runs read their parameters from the context it is.
//
// idle (of the context) is 1 between runs and while a result is being reported, 0 while a run
// works; a stop request sets it, which every heuristic notices at its next test. running stays 1
// from the start of a run until its finished callback has returned, whatever idle says, and while
// the caller's records are made, so that nothing resizes the records a run or the making still
// works on.
class t_optimizer_global_1d : public t_heuristic_context_1d {
public:
    t_callback heuristic_done;
    t_callback stock_length_done;
    uint8_t stop_requested = 0;
    uint8_t running = 0;

    // Set by the preparation; for optimisation type 1 cleared when two stock prices differ.
    uint8_t all_stock_prices_equal = 1;
    // The last position in o1 of each priority group of the stock.
    std::vector<int32_t> stock_group_ends;

    int32_t random_seed = 0;
    int32_t search_min = 0;
    int32_t search_max = 0;
    int32_t search_step = 1;

    t_part_1d_int_array demand;  // the caller's records, by position
    t_stock_1d_int_array stock;

    // The result the facade's getters read; it lives only while the finished callback runs.
    t_solution_global_1d current;
    // Pieces on all bars of the result, counted by the final pass.
    int32_t total_placed_pieces = 0;

    t_optimizer_global_1d();

    // The caller's demand or stock list becomes n fresh records (none for n <= 0). Millions of
    // them take a while: they are made a slice at a time, in memory taken once, with a call of
    // on_progress after every slice's worth of counted work, as a run's preparation makes its
    // copies. A stop asked for from such a call ends the making: the list is left empty, so that a
    // run started on it cuts nothing. False then. Nothing is done while running.
    bool set_demand_count(int32_t n, t_callback on_progress);
    bool set_stock_count(int32_t n, t_callback on_progress);

    // The normal run. Returns when done; finished is called exactly once, also when there is
    // nothing to cut or the run was stopped.
    void optimize_global_1d(t_callback on_progress, t_callback on_heuristic_done, t_callback on_finished);
    // The stock-length search over search_min .. search_max by search_step: for each length the
    // stock becomes one bar of it per demand piece, and on_stock_length_done reports that length's
    // result. At the end the best length's result is reported through on_finished and the stock
    // is left as that many bars of the best length.
    void find_best_stock_length(t_callback on_progress, t_callback on_heuristic_done,
                                t_callback on_stock_length_done, t_callback on_finished);
    // Ends the run at the heuristics' next test; the run still reports the best found so far.
    void stop();

private:
    template <class R>
    bool make_list(t_record_array_1d<R>& list, int32_t n, t_callback on_progress);
    void begin_run(t_callback on_progress, t_callback on_heuristic_done);
    void finish_run(t_callback on_finished, bool reset_search);
    void run_stock_groups(const t_part_1d_int_array& pieces, const t_stock_orderings_1d& orderings,
                          t_random_generator& random);
    void final_pass();
    // The poll of what follows the search, which runs after it is over (idle) and still asks for
    // progress, also after a stop.
    t_work_poll_1d& finishing_poll();
};

// The copies, sorts and cuts that prepare a run. stock_orderings get the caller's stock, pieces
// the prepared demand sorted by length ascending. Stock shorter than every piece and pieces longer
// than every stock are dropped; of each run of identical stock records at most as many are kept
// as there are pieces. On return the pieces are in the order the heuristics take them (group key,
// then length descending; for type 2 then value descending), o1 to o4 as t_stock_orderings_1d
// says; for types 0 and 2 every ordered record's price is its length. all_prices_equal is 0 only
// for type 1 with two prices that differ. The poll, when given, is told of every copy, pass and
// sort, as hundreds of thousands of records take a while; a stop it reports ends the preparation
// (false), the orderings and pieces then in no state to be used.
bool build_stock_orderings(const t_stock_1d_int_array& stock, t_stock_orderings_1d& orderings,
                           t_part_1d_int_array& pieces, int32_t type, double tolerance,
                           uint8_t& all_prices_equal, t_work_poll_1d* poll = nullptr);

// The last position of each run of equal priorities in o1.
std::vector<int32_t> group_stock_by_priority(const t_stock_1d_int_array& o1);
