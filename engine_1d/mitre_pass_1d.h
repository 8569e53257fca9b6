#pragma once

#include "engine_1d/records_1d.h"

class t_optimizer_global_1d;
class t_solution_global_1d;
struct t_heuristic_context_1d;
struct t_random_generator;
struct t_stock_orderings_1d;
class t_work_poll_1d;

// The heuristics know mitres only through the single-bar filling, and most of them not at all. A
// run with mitred pieces therefore tries a second time with every piece made square and longer by
// what its sharpest cut costs, lays the bars of that result out again with the real pieces, and
// keeps it when it beats the first.

// The smallest of angle 1, 180 - angle 1, angle 2 and 180 - angle 2: the cut that leans most.
double sharpest_end_angle(const t_part_1d_int& piece, double tolerance);

// The pieces as the second pass cuts them: square, each longer by its sharpest cut's kerf rounded
// up (blade / cos(90 - sharpest), within tolerance) plus the whole part of the space between cuts,
// less the blade the heuristics add anyway. A length that would pass any stock is held at
// unfit_length, so it stays unplaced rather than overflow. The poll, when given, is told of each
// piece; a stop ends the copy with the pieces made so far.
t_part_1d_int_array second_pass_pieces(const t_part_1d_int_array& pieces, int32_t blade_width,
                                       double space_between_cuts, double tolerance,
                                       t_work_poll_1d* poll = nullptr);
constexpr int32_t unfit_length = 1 << 30;

// Lays every bar of solution out again with the real pieces of demand (indexed by the bars' piece
// indexes) in their order, under the context's turns, cut-not-matched flag, piece limit, space,
// blade, width, waste limits and tolerance. Each bar keeps the pieces the layout keeps, turned as
// it turns them, with its new leftover; a piece it no longer holds becomes unplaced (and a bar left
// empty is dropped), so the solution's figures say what was really cut. The placed length, total
// leftover and bars with leftover are counted afresh. The context's work poll is told of each bar;
// a stop ends the step (false), the solution then in no state to be used.
bool reevaluate_mitre_bars(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                           const t_part_1d_int_array& demand);

// The whole second pass over pieces into solution: the portfolio on the square pieces, the layout
// with the real ones, and solution replaced when that is better (by the solution order without the
// optimisation type).
void run_mitre_second_pass(t_optimizer_global_1d& optimizer, t_solution_global_1d& solution,
                           const t_part_1d_int_array& pieces, const t_stock_orderings_1d& orderings,
                           t_random_generator& random);
