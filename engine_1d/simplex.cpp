#include "engine_1d/simplex.h"

#include "engine_1d/activity.h"
#include "engine_1d/work_poll_1d.h"
#include "foundation/lists.h"
#include "foundation/numeric.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double eps = 1e-6;
constexpr double no_ratio = 1.7e308;

// The two loops of a pivot, nearly all the time of a solve. Each entry is one product and one
// difference, or one quotient, never fused, so the wider vectors of a processor that has them give
// every entry exactly as the plain loops do.
// The choice is made by a resolver that the loader runs before anything else; ThreadSanitizer's
// instrumentation of it crashes the program there, so its builds keep the plain loops.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define SARNEL_WIDE_VECTORS __attribute__((target_clones("default", "avx2", "avx512f")))
#else
#define SARNEL_WIDE_VECTORS
#endif

// Each of `rows` rows (stride apart, the one at skip passed over) loses factor x the pivot row,
// factor = its entry in column c / p, and its value as much of pivot_value. Most rows have nothing
// in the pivot column; they need not wait for a quotient.
SARNEL_WIDE_VECTORS void eliminate_rows(double* first, std::size_t stride, int32_t rows, int32_t skip,
                                        double* values, const double* __restrict pivot, int32_t c, double p,
                                        double pivot_value, std::size_t width) {
    for (int32_t k = 0; k < rows; ++k) {
        double* __restrict row = first + static_cast<std::size_t>(k) * stride;
        if (k == skip || row[c] == 0.0) continue;
        const double factor = row[c] / p;
        if (factor == 0.0) continue;
        for (std::size_t j = 0; j < width; ++j)
            row[j] -= factor * pivot[j];
        values[k] -= factor * pivot_value;
    }
}

// row[j] /= p for every j.
SARNEL_WIDE_VECTORS void divide(double* row, double p, std::size_t width) {
    for (std::size_t j = 0; j < width; ++j)
        row[j] /= p;
}

// The entering column, -1 for none: phase 1 lets a near-tie move the choice to the later column,
// phase 2 keeps it with the earlier one. The best so far changes only where an entry passes the
// test against it, so a block in which none passes is passed over whole; which entries pass
// follows no pattern a processor could guess, and the test of a block needs no jump.
SARNEL_WIDE_VECTORS int32_t entering_column(const double* objective, int32_t width, int phase) {
    constexpr int32_t block = 8;
    int32_t c = -1;
    double best = 0.0;
    for (int32_t start = 0; start < width; start += block) {
        const int32_t end = std::min(start + block, width);
        int32_t passing = 0;
        for (int32_t j = start; j < end; ++j) {
            const double entry = objective[j];
            passing += phase == 1 ? (entry >= eps) & (entry + eps >= best) : entry + eps <= best;
        }
        if (passing == 0) continue;
        for (int32_t j = start; j < end; ++j) {
            const double entry = objective[j];
            const bool better = phase == 1 ? (entry >= eps) & (entry + eps >= best) : entry + eps <= best;
            if (better) {
                best = entry;
                c = j;
            }
        }
    }
    return c;
}

bool is_free(std::span<const int32_t> fixed_values, int32_t j) {
    return fixed_values.empty() || fixed_values[static_cast<std::size_t>(j)] < 0;
}

}  // namespace

TSimplex::TSimplex() : version("1.0.0.2") {}

bool TSimplex::solve(const t_list_single_link& columns, int32_t m, std::span<const double> costs,
                     std::span<const double> demands, std::span<const int32_t> fixed_values,
                     t_simplex_solution& solution) {
    const int32_t list_columns = columns.count;
    if (m < 0 || costs.size() < static_cast<std::size_t>(list_columns) ||
        demands.size() < static_cast<std::size_t>(m) ||
        (!fixed_values.empty() && fixed_values.size() < static_cast<std::size_t>(list_columns)))
        return false;

    resumable_ = false;
    bool solved = build(columns, m, costs, demands, fixed_values, column_map_);
    if (solved) {
        const auto n = static_cast<int32_t>(column_map_.size());
        solved = run_phases(list_columns, n, solution);
    }
    list_columns_ = list_columns;
    resumable_ = solved;
    return solved;
}

bool TSimplex::solve_with_column(const TActivity& column, double cost, t_simplex_solution& solution) {
    if (!resumable_) return false;
    resumable_ = false;
    const int32_t m = tableau.rows;
    const auto n = static_cast<int32_t>(column_map_.size());
    if (column.number_of_counts() < m || stopped_after(int64_t{m} * (m + 2))) return false;

    // The new column goes last among the free ones, as a solve from the start would place it.
    tableau.insert_column(n);
    objective_row.insert_column(n);
    other_row.insert_column(n);
    for (int32_t k = 0; k < m; ++k)
        if (basis.at(0, k) >= n) ++basis.at(0, k);

    // Its entries in the basis's terms. Surplus column i began as minus the i-th unit column, so
    // it now holds minus the i-th column of the basis's inverse, and its cost entry the dual
    // price of row i.
    const std::vector<int32_t>& counts = column.counts;
    const int32_t surplus = n + 1;
    double reduced_cost = cost;
    for (int32_t i = 0; i < m; ++i)
        if (counts[i] != 0) reduced_cost -= counts[i] * objective_row.at(0, surplus + i);
    objective_row.at(0, n) = reduced_cost;
    for (int32_t k = 0; k < m; ++k) {
        const double* const row = tableau.row(k);
        double entry = 0.0;
        for (int32_t i = 0; i < m; ++i)
            if (counts[i] != 0) entry -= counts[i] * row[surplus + i];
        tableau.at(k, n) = entry;
    }

    column_map_.push_back(list_columns_++);
    if (!run_phase(2)) return false;
    hand_over(solution);
    resumable_ = true;
    return true;
}

bool TSimplex::build(const t_list_single_link& columns, int32_t m, std::span<const double> costs,
                     std::span<const double> demands, std::span<const int32_t> fixed_values,
                     std::vector<int32_t>& column_map) {
    int32_t n = 0;
    int32_t j = 0;
    for (const t_node_single_link* node = columns.head; node; node = node->next, ++j) {
        const auto* column = static_cast<const TActivity*>(node->data);
        if (!column || column->number_of_counts() < m) return false;
        if (is_free(fixed_values, j)) ++n;
    }
    if (!simplex_rows_within_reach(m, j - n)) return false;

    const int32_t width = n + 2 * m;
    tableau.resize(m, width);
    if (stopped_after(int64_t{m} * width)) return false;
    objective_row.resize(1, width);
    other_row.resize(1, width);
    right_hand_side.resize(m + 2, 1);
    basis.resize(1, m);
    column_map.assign(static_cast<std::size_t>(n), 0);

    double* const rhs = right_hand_side.row(0);
    for (int32_t k = 0; k < m; ++k)
        rhs[k] = demands[k];

    int32_t i = 0;
    j = 0;
    for (const t_node_single_link* node = columns.head; node; node = node->next, ++j) {
        const auto& counts = static_cast<const TActivity*>(node->data)->counts;
        if (is_free(fixed_values, j)) {
            column_map[i] = j;
            double column_sum = 0.0;
            for (int32_t k = 0; k < m; ++k) {
                tableau.at(k, i) = counts[k];
                column_sum += counts[k];
            }
            objective_row.at(0, i) = column_sum;
            other_row.at(0, i) = costs[j];
            ++i;
        } else {
            const double held = fixed_values[j];
            for (int32_t k = 0; k < m; ++k)
                rhs[k] -= counts[k] * held;
        }
        if (stopped_after(m)) return false;
    }

    double total = 0.0;
    for (int32_t k = 0; k < m; ++k) {
        // A row the held columns already cover beyond its demand is simply met (counts are never
        // negative). A negative value here would start phase 1 from an infeasible basis.
        if (rhs[k] < 0.0) rhs[k] = 0.0;
        tableau.at(k, n + k) = -1.0;
        tableau.at(k, n + m + k) = 1.0;
        objective_row.at(0, n + k) = -1.0;
        basis.at(0, k) = n + m + k;
        total += rhs[k];
    }
    rhs[m] = 0.0;
    rhs[m + 1] = total;
    return true;
}

bool TSimplex::run_phases(int32_t list_columns, int32_t n, t_simplex_solution& solution) {
    const int32_t m = tableau.rows;
    double* const rhs = right_hand_side.row(0);

    if (!run_phase(1)) return false;

    if (!equal_eps(rhs[m + 1], 0.0, eps)) return false;
    // Artificial columns past this bound may not stay basic into phase 2.
    for (int32_t k = 0; k < m; ++k)
        if (basis.at(0, k) > list_columns + m) return false;

    // The artificial columns have done their work; the cost row takes over.
    tableau.keep_first_columns(n + m);
    objective_row.keep_first_columns(n + m);
    other_row.keep_first_columns(n + m);
    std::swap(objective_row, other_row);
    rhs[m + 1] = rhs[m];

    if (!run_phase(2)) return false;
    hand_over(solution);
    return true;
}

void TSimplex::hand_over(t_simplex_solution& solution) const {
    const int32_t m = tableau.rows;
    const auto n = static_cast<int32_t>(column_map_.size());
    const double* const rhs = right_hand_side.row(0);
    solution.duals.assign(static_cast<std::size_t>(m), 0.0);
    solution.basic_values.assign(static_cast<std::size_t>(m), 0.0);
    solution.basis.assign(static_cast<std::size_t>(m), 0);
    for (int32_t k = 0; k < m; ++k) {
        solution.duals[k] = objective_row.at(0, n + k);
        solution.basic_values[k] = rhs[k];
        solution.basis[k] = basis.at(0, k);
    }
    solution.objective = -rhs[m + 1];
    solution.column_map = column_map_;
}

bool TSimplex::run_phase(int phase) {
    // A pivot works on every entry of the tableau and the two cost rows.
    const int64_t pivot_units = (int64_t{tableau.rows} + 2) * objective_row.columns;
    for (int32_t pivots = 0; pivots < simplex_pivot_limit; ++pivots) {
        if (!iterate(phase)) break;
        if (stopped_after(pivot_units)) return false;
    }
    return true;
}

bool TSimplex::stopped_after(int64_t units) {
    return poll && poll->spent(units);
}

bool TSimplex::iterate(int phase) {
    const int32_t m = tableau.rows;
    const int32_t width = objective_row.columns;
    if (width < 1) return false;
    const double* const objective = objective_row.row(0);

    const int32_t c = entering_column(objective, width, phase);
    if (c < 0) return false;

    // Leaving row: smallest ratio; near-ties go to the row whose basic column comes first.
    const double* const rhs = right_hand_side.row(0);
    const int32_t* basic = m > 0 ? basis.row(0) : nullptr;
    int32_t r = -1;
    double best_ratio = no_ratio;
    for (int32_t k = 0; k < m; ++k) {
        const double entry = tableau.at(k, c);
        if (entry < eps) continue;
        const double ratio = rhs[k] / entry;
        if (ratio <= best_ratio - eps) {
            best_ratio = ratio;
            r = k;
        } else if (r >= 0 && equal_eps(ratio, best_ratio, eps) && basic[k] < basic[r]) {
            best_ratio = ratio;
            r = k;
        }
    }
    if (r < 0) return false;

    basis.at(0, r) = c;
    pivot(r, c);
    return true;
}

void TSimplex::pivot(int32_t r, int32_t c) {
    const int32_t m = tableau.rows;
    const auto width = static_cast<std::size_t>(tableau.columns);
    double* const rhs = right_hand_side.row(0);
    double* const pivot_row = tableau.row(r);
    const double p = pivot_row[c];
    const double pivot_value = rhs[r];

    eliminate_rows(tableau.row(0), tableau.stride(), m, r, rhs, pivot_row, c, p, pivot_value, width);
    eliminate_rows(objective_row.row(0), 0, 1, -1, rhs + m + 1, pivot_row, c, p, pivot_value, width);
    eliminate_rows(other_row.row(0), 0, 1, -1, rhs + m, pivot_row, c, p, pivot_value, width);

    divide(pivot_row, p, width);
    rhs[r] /= p;
}
