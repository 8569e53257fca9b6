#pragma once

#include "engine_1d/records_1d.h"

class t_solution_global_1d;
struct t_heuristic_context_1d;

// Exhaustive search over the orders in which the stock records are cut, within a budget of
// context.level x 1000 nodes (context.node_counter, set to 0 at the start). Records of equal length
// are never permuted among themselves. For each complete order a fresh solution cuts, record after
// record, the best single bar out of the pieces still unused (a depth-first search over subsets of
// them in their order: for type 0 the fullest bar, for type 2 the highest value, for type 1 the
// first subset found; each subset counts one node), until every piece is used. An order that ran
// within the budget replaces solution when it is better (is_better_solution_1d with context.type
// and context.tolerance). solution has been reset with its counts; it keeps its bars when no order
// beats them. Blade and piece limit are the context's.
void enumerate_stock_orders(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                            const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering);
