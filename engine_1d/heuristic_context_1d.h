#pragma once

#include <cstdint>
#include <vector>

#include "engine_1d/optimizer_single_bar_1d.h"
#include "engine_1d/work_poll_1d.h"
#include "foundation/callback.h"

class t_solution_global_1d;
struct t_solution_single_bar_1d;

// What the construction heuristics of the 1D optimiser read of it and the working state they keep
// in it. The optimiser that runs the portfolio holds one; anything that runs a heuristic on its own
// fills one in the same way: the parameters of the run, idle 0, and the single-bar optimiser's
// budget for the bar-by-bar heuristics (set_budget).
struct t_heuristic_context_1d {
    // Called before each bar, or group of identical bars, of the heuristics that take the stock
    // records one after another, and before each trial bar of those that pick a record.
    t_callback progress;
    // Set by a stop request; every heuristic ends at its next test and leaves the bars cut so far.
    uint8_t idle = 0;

    // Fills one bar for the bar-by-bar heuristics. It keeps the configuration of its last use.
    t_optimizer_single_bar_1d single_bar;
    // Generations of the mitre order search in a row without improvement, and how many end it.
    int32_t stale_counter = 0;
    int32_t stale_limit = 10;
    // What the last trial bar of the stock-picking heuristics cut.
    int32_t last_trial_piece_count = 0;
    double last_trial_leftover = 0.0;
    double last_trial_price = 0.0;
    double last_trial_value_total = 0.0;
    // Nodes of the exhaustive search over stock orders.
    int32_t node_counter = 0;

    // The run's parameters.
    uint8_t ox_rotation_allowed = 1;
    uint8_t oy_rotation_allowed = 1;
    uint8_t oz_rotation_allowed = 1;
    int32_t level = 1;  // 1..200
    int32_t type = 0;   // 0 least waste, 1 least price, 2 most value
    int32_t cut_not_matched_angles = 0;
    int32_t max_pieces_per_bar = 0;  // 0 = no limit
    int32_t max_garbage_waste = 0;
    int32_t min_reused_waste = 0;
    double space_between_cuts = 0.0;
    int32_t width = 0;  // profile width
    int32_t blade_width = 0;
    // Units of the lengths in a whole millimetre (or inch) of the job: the exact filling of a bar
    // counts its length in those.
    int32_t length_unit = 1;
    double tolerance = 1e-5;

    // progress, unless a stop has been asked for (a stop seen inside a bar's filling is answered
    // before the next bar); true once one has.
    bool progress_or_stop() {
        if (!idle) progress();
        return idle != 0;
    }

    // What the steps that count their work (copies, sorts, passes over every piece or bar) call
    // progress through: the context's progress, after a bounded amount of work, and its stop.
    // One counter for the context, so that small steps in a row add up.
    t_work_poll_1d& work_poll() {
        poll_.progress = progress;
        poll_.stop = &idle;
        return poll_;
    }

private:
    t_work_poll_1d poll_;
};

// Bookkeeping of a solution under construction. The solution's index arrays are indexed by the
// own indexes of the demand and stock records; a record whose own index has no slot in them is
// never cut.

// True when the piece has a slot and is not cut yet.
bool piece_unplaced(const t_solution_global_1d& solution, const t_part_1d_int& piece);
// The piece (by own index) is cut from the stock record of own index stock_index.
void set_piece_stock(t_solution_global_1d& solution, int32_t demand_index, int32_t stock_index);
// The stock record (by own index) is cut into bar number bar.
void set_stock_bar(t_solution_global_1d& solution, int32_t stock_index, int32_t bar);
// Appends the bar and adds its placed length, leftover, price and value to the totals, counting it
// among the bars with leftover when its leftover is above 0. Stock length used is left alone.
void append_bar_with_totals(t_solution_global_1d& solution, t_solution_single_bar_1d* bar);
// Stock length used := the sum of the stock lengths of the bars.
void sum_stock_length_used(t_solution_global_1d& solution);

// The single-bar optimiser set up to lay the pieces of a cut bar out again: the bar's stock length
// and end angles, and the context's cut-not-matched flag, piece limit, space between cuts, blade,
// profile width, waste limits (a new layout must leave a leftover the run accepts, as the bar's
// first one did) and its tolerance as the precision.
void configure_bar_layout(t_heuristic_context_1d& context, const t_solution_single_bar_1d& bar);
// True when every piece indexes a record of demand.
bool bar_pieces_known(const t_part_1d_int_array& demand, const std::vector<piece_flags>& pieces);
