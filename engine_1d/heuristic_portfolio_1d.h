#pragma once

#include <cstdint>

#include "engine_1d/records_1d.h"

class t_optimizer_global_1d;
class t_solution_global_1d;
struct t_random_generator;

// The search of the 1D optimiser for one set of pieces and one set of stock orderings: a fixed
// sequence of construction heuristics, each into a fresh solution, of which best keeps the best
// (is_better_solution_1d with the optimisation type). Which heuristics run depends on the job:
// with a waste limit only the exact ones; past 30000 pieces only the pattern generation; the
// rest by the number of stock lengths, the pieces' angles, the piece limit and the type. Then the
// pieces of short mitred bars are reordered and those of square bars sorted longest first.
//
// best has been reset with its four counts; pieces are in the order the heuristics take them;
// o1 .. o4 are the orderings of t_stock_orderings_1d (o3 and o4 only for type 1). The optimiser's
// heuristic-done callback fires before every stage and twice at the end; a stop request
// (optimizer.idle) is honoured after each and leaves best as it is. The optimiser's demand records
// are the ones the bars' piece indexes refer to.
void run_heuristic_portfolio(t_optimizer_global_1d& optimizer, t_solution_global_1d& best,
                             const t_part_1d_int_array& pieces, const t_stock_1d_int_array& o1,
                             const t_stock_1d_int_array& o2, const t_stock_1d_int_array& o3,
                             const t_stock_1d_int_array& o4, t_random_generator& random);

// The pattern generation as a member of the portfolio: reports once through the heuristic-done
// callback, then cuts pieces from ordering into solution.
void run_column_generation(t_optimizer_global_1d& optimizer, t_solution_global_1d& solution,
                           const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                           t_random_generator& random);

// Every piece has both angles within 1e-6 of 90.
bool all_parts_square(const t_part_1d_int_array& pieces);

// The exact-filling budget that spreads 1e9 over distinct stock lengths x pieces (all of it
// when either is 0).
int32_t portfolio_share(int32_t distinct_lengths, int32_t pieces);
