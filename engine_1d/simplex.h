#pragma once

#include "engine_1d/matrix.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TActivity;
class t_list_single_link;
class t_work_poll_1d;

// Pivots each phase of the simplex may make; a phase that needs more ends early, without error.
inline constexpr int32_t simplex_pivot_limit = 201;

// Phase 1 starts with an artificial column basic in every row, and of them only the first
// held_columns + 1 may still be basic when it ends (see run_phases): every other one needs a pivot
// of its own to leave. A program of more rows than the pivot limit allows for fails whatever its
// columns, so it need not be built, nor anything made that only such a program would use.
inline bool simplex_rows_within_reach(int64_t rows, int64_t held_columns) {
    return rows - held_columns - 1 <= simplex_pivot_limit;
}

// What a solved program hands back.
struct t_simplex_solution {
    // Minimum total cost of the free columns (the fixed columns' cost is not in it).
    double objective = 0.0;
    // Dual price of each demand row (m entries, never below about 0).
    std::vector<double> duals;
    // Per row: the tableau column basic in it and its value. A basic column below
    // column_map.size() is a free column of the list; higher ones are surplus or artificial.
    std::vector<double> basic_values;
    std::vector<int32_t> basis;
    // Per free (structural) tableau column: the index of its column in the list.
    std::vector<int32_t> column_map;
};

// Small dense two-phase simplex for the covering program of the pattern heuristic:
//   minimise sum_j cost_j x_j  subject to  sum_j count_kj x_j >= demand_k (every row k), x >= 0,
// where the columns are the TActivity elements of a list and some of them may be held at fixed
// whole values. The tableau is rebuilt for every solve, in the storage of the solve before; a
// column added to the program solved last goes on from the basis it ended with.
class TSimplex {
public:
    // m rows x (n + 2m): n free columns, then m surplus columns, then m artificial columns.
    t_matrix_double tableau;
    // Phase 1: the phase-1 row; phase 2: the cost row (exchanged with other_row at the switch).
    t_matrix_double objective_row;
    // Phase 1: the cost row.
    t_matrix_double other_row;
    // (m + 2) x 1: the rows' values, then the value paired with other_row, then the one paired
    // with objective_row.
    t_matrix_double right_hand_side;
    // 1 x m: the column basic in each row.
    t_matrix_int basis;
    std::string version;
    // Counts the work of building and pivoting and asks for progress as it goes; a stop seen there
    // fails the solve. None when null.
    t_work_poll_1d* poll = nullptr;

    TSimplex();

    // Solves the program over the TActivity columns of `columns` with `m` demand rows.
    // costs: one per column of the list; demands: one per row; fixed_values: empty (all free) or
    // one per column, a negative value marking a free column, any other the value it is held at.
    // Every column needs at least m counts. Returns true on success and fills `solution`;
    // on failure (inputs that do not fit, more rows than simplex_rows_within_reach allows, no
    // feasible solution, a stop) `solution` is left untouched.
    bool solve(const t_list_single_link& columns, int32_t m, std::span<const double> costs,
               std::span<const double> demands, std::span<const int32_t> fixed_values,
               t_simplex_solution& solution);

    // Solves the program of the last solve again with one more free column, the next of the list,
    // from the basis that solve ended with: its second phase goes on where it stopped, with a
    // pivot limit of its own. Column generation adds a column at a time, and a program solved
    // from the start each time pays again for every pivot of the ones before. Fails, leaving
    // `solution` untouched, where the last solve failed, at a stop, or where the column has fewer
    // than the program's rows of counts; after a failure only solve starts again.
    bool solve_with_column(const TActivity& column, double cost, t_simplex_solution& solution);

private:
    bool build(const t_list_single_link& columns, int32_t m, std::span<const double> costs,
               std::span<const double> demands, std::span<const int32_t> fixed_values,
               std::vector<int32_t>& column_map);
    bool run_phases(int32_t list_columns, int32_t n, t_simplex_solution& solution);
    void hand_over(t_simplex_solution& solution) const;
    // False when stopped.
    bool run_phase(int phase);
    // Counts units of work; true when the solve is to end at a stop.
    bool stopped_after(int64_t units);
    bool iterate(int phase);
    void pivot(int32_t r, int32_t c);

    // Per free tableau column: its column in the list; and the list's length, all as of the last
    // solve. Only while `resumable_`, which a solved program sets and a failure clears.
    std::vector<int32_t> column_map_;
    int32_t list_columns_ = 0;
    bool resumable_ = false;
};
