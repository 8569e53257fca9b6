#pragma once

#include <cstdint>

#include "engine_1d/records_1d.h"

class t_solution_global_1d;
class t_work_poll_1d;
struct t_heuristic_context_1d;

// The order of the pieces within the bars of a finished solution. The bars' pieces carry demand
// indexes into demand, the caller's demand records.

// Every order of up to five pieces: the first n! rows, in their first n positions, are the orders
// of 0 .. n - 1 (the later positions keep n .. 4). Each table for n comes from the one for n - 1 by
// inserting n - 1 into every row, first at the last place for all rows, then one place earlier,
// and so on to the front: 012, 102, 021, 120, 201, 210 for three.
// Row 0 .. 119 of the table (its five positions); null out of range.
const uint8_t* short_pattern_order(int32_t row);
// n! for n = 0 .. 5 (the rows that hold the orders of n pieces); 0 otherwise.
int32_t short_pattern_order_count(int32_t n);

// True when the bar's cuts already line up: the first piece starts square and each piece ends at
// the angle the next one starts with (turned as placed, within tolerance).
bool bar_angles_match(const t_part_1d_int_array& demand, const piece_flags* pieces, int32_t count,
                      double tolerance);

// Tries every order of the pieces of each bar with 2 to 5 pieces whose cuts do not line up, laid
// out as the mitre evaluation lays them (the context's turns, cut-not-matched flag, piece limit,
// space between cuts, blade, profile width, waste limits, and its tolerance as the precision), and
// keeps the order that places all of them and ends earliest on the bar, when it ends earlier than
// the bar's length. The bar's leftover follows its new order, and the solution's total leftover and
// bars with leftover follow the bar. True when some bar took a new order. Uses the context's
// single-bar optimiser, which keeps this configuration. The context's work poll is told of each
// bar; a stop ends the step, the bars after it keeping their order.
bool reorder_short_patterns(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                            const t_part_1d_int_array& demand);

// In every bar of two or more pieces that are all square at both ends, the longer pieces first and,
// at equal length, the smaller id first (equal keys in their order). The poll, when given, is told
// of each bar; the step runs to its end after a stop, so that every bar of the result is in one
// order.
void sort_square_bar_pieces(t_solution_global_1d& solution, const t_part_1d_int_array& demand,
                            t_work_poll_1d* poll = nullptr);
