#pragma once

#include "engine_1d/simplex.h"
#include "foundation/lists.h"

#include <cstdint>
#include <span>
#include <vector>

// A node of the integer dive: the columns held at whole values so far.
struct TFixedSolution {
    // One per column of the program; -1 = free.
    std::vector<int32_t> fixed_values;
    int32_t number_of_columns = 0;
    int32_t number_fixed = 0;
    // Sum of fixed value x column cost.
    double fixed_cost = 0.0;
};

// Whole-number pattern counts from the covering program by a depth-first dive: each node holds
// the first fractional basic column at the floor of its value and solves again, until the
// solution is integral or the node limit is spent. Only one branch is ever followed, so the node
// list never holds more than one node.
class TIntSolver {
public:
    TSimplex simplex;
    // TFixedSolution nodes, owned.
    t_list_single_link nodes;

    TIntSolver() = default;
    ~TIntSolver();
    TIntSolver(const TIntSolver&) = delete;
    TIntSolver& operator=(const TIntSolver&) = delete;

    // Runs the dive over the TActivity columns of `columns` (see TSimplex::solve for costs and
    // demands). Returns true when the first program (all columns free) could be solved; then
    // every column's value is written, and `duals` holds m entries:
    //  - an integral solution was reached: its values (held columns at their held values) and
    //    the duals of its program;
    //  - otherwise (node limit spent, or a deeper program failed): the first program's basic
    //    values and its duals.
    // Columns that take no value get 0. When it returns false, neither the columns' values nor
    // `duals` are touched. A node limit below 1 solves nothing.
    bool solve(t_list_single_link& columns, int32_t m, std::span<const double> costs,
               std::span<const double> demands, int32_t node_limit, std::vector<double>& duals);

    // After a solve of the whole list with a node limit of 1, solves again with the column last
    // appended to `columns` (its cost last in `costs`), from where the program before it ended,
    // and gives what solve with a node limit of 1 would: the program's basic values and duals.
    // False, touching nothing, where that program cannot be solved so (see
    // TSimplex::solve_with_column).
    bool solve_appended(t_list_single_link& columns, std::span<const double> costs,
                        std::vector<double>& duals);

private:
    // The last solve had a node limit of 1 and solved its program, or solve_appended did.
    bool appendable_ = false;

    void clear_nodes();
};
