/*
 * Turns the fractional covering program into whole pattern counts by a single depth-first dive.
 * solve builds one root node with every column free and hands it to the simplex. While a basic
 * column stays fractional, it holds that column at the floor of its value, adds the held cost, and
 * solves again. An integral node ends the dive with its values and duals; otherwise the root
 * program's values and duals are reported. After a solve with a node limit of 1, solve_appended
 * can continue the simplex from the root with one more column.
 */
#include "engine_1d/int_solver.h"

#include "engine_1d/activity.h"
#include "foundation/numeric.h"

#include <cmath>
#include <limits>

namespace {

constexpr double eps = 1e-6;
// Starting incumbent; the first integral node whose cost plus eps lies below it is kept.
constexpr double no_incumbent = 1.7e307;

// Row of the first basic free column whose value is at least eps and not whole; -1 when the
// solution is integral. Only a fractional part near 0 counts as whole: 2.9999995 is fractional.
int32_t first_fractional_row(const t_simplex_solution& s) {
    // Basis entries at or above the map's size are not list columns, so they are skipped.
    const auto n = static_cast<int32_t>(s.column_map.size());
    for (std::size_t k = 0; k < s.basis.size(); ++k) {
        if (s.basis[k] >= n) continue;
        const double value = s.basic_values[k];
        if (value < eps) continue;
        // Example: 2.9999995 leaves 0.9999995 after truncation, which is fractional; 3.0000004
        // leaves 4e-7, which counts as whole.
        if (!equal_eps(value - std::trunc(value), 0.0, eps)) return static_cast<int32_t>(k);
    }
    return -1;
}

// Writes the value of every basic free column that is at least eps into values (by list index).
void take_basic_values(const t_simplex_solution& s, std::vector<double>& values) {
    const auto n = static_cast<int32_t>(s.column_map.size());
    for (std::size_t k = 0; k < s.basis.size(); ++k)
        if (s.basis[k] < n && s.basic_values[k] >= eps) values[s.column_map[s.basis[k]]] = s.basic_values[k];
}

int32_t floor_to_int32(double value) {
    const double whole = std::floor(value);
    // Written as a negated comparison so that NaN, like any value at or above the int32 maximum,
    // clamps to the maximum.
    if (!(whole < static_cast<double>(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

}  // namespace

TIntSolver::~TIntSolver() {
    clear_nodes();
}

void TIntSolver::clear_nodes() {
    for (t_node_single_link* node = nodes.head; node; node = node->next)
        delete static_cast<TFixedSolution*>(node->data);
    nodes.clear();
}

bool TIntSolver::solve(t_list_single_link& columns, int32_t m, std::span<const double> costs,
                       std::span<const double> demands, int32_t node_limit, std::vector<double>& duals) {
    // Cleared first, so every early return leaves solve_appended refused.
    appendable_ = false;
    const int32_t list_columns = columns.count;
    if (m < 0 || costs.size() < static_cast<std::size_t>(list_columns) ||
        demands.size() < static_cast<std::size_t>(m))
        return false;

    // Maps each list index to its TActivity, so values can be written back by index at the end;
    // null entries are skipped there.
    std::vector<TActivity*> column_of;
    column_of.reserve(static_cast<std::size_t>(list_columns));
    for (t_node_single_link* node = columns.head; node; node = node->next)
        column_of.push_back(static_cast<TActivity*>(node->data));

    clear_nodes();
    auto* start = new TFixedSolution;
    // Every column starts at -1, free, so the first pass solves the unrestricted root program.
    start->fixed_values.assign(static_cast<std::size_t>(list_columns), -1);
    start->number_of_columns = list_columns;
    nodes.add(start);

    double incumbent = no_incumbent;
    int32_t nodes_processed = 0;
    bool root_solved = false;
    t_simplex_solution root;
    bool have_integral = false;
    std::vector<double> integral_values;
    std::vector<double> integral_duals;
    t_simplex_solution current;

    // A node limit below 1 never enters the loop, leaves root_solved false and returns false.
    while (nodes.count > 0 && nodes_processed < node_limit) {
        auto* node = static_cast<TFixedSolution*>(nodes.first());
        // A node that cannot be solved ends the dive as if the limit were reached.
        if (!simplex.solve(columns, m, costs, demands, node->fixed_values, current)) break;
        if (!root_solved) {
            root = current;
            root_solved = true;
        }

        const int32_t row = first_fractional_row(current);
        if (row < 0) {
            // Total cost is the program's objective over the free columns plus the cost already
            // held by fixed ones.
            if (current.objective + node->fixed_cost + eps < incumbent) {
                incumbent = current.objective + node->fixed_cost;
                integral_values.assign(static_cast<std::size_t>(list_columns), 0.0);
                take_basic_values(current, integral_values);
                for (int32_t j = 0; j < list_columns; ++j)
                    if (node->fixed_values[j] >= 0) integral_values[j] = node->fixed_values[j];
                integral_duals = current.duals;
                have_integral = true;
            }
            nodes.remove_first();
            delete node;
            // The dive stops at its first integral node; removing the node leaves the list empty,
            // which marks the limit as not reached.
            break;
        }

        // The column is chosen by its basis row, then translated to its list index through
        // column_map.
        const int32_t j = current.column_map[current.basis[row]];
        const int32_t held = floor_to_int32(current.basic_values[row]);
        node->fixed_values[j] = held;
        ++node->number_fixed;
        node->fixed_cost += held * costs[j];
        nodes.remove_first();
        // The same node goes back on the list, so the next pass solves it again with one more
        // column held.
        nodes.add(node);
        ++nodes_processed;
    }
    // A node still on the list means the limit was spent or a deeper program failed; both fall
    // back to the root.
    const bool limit_reached = nodes.count > 0;
    clear_nodes();

    // A program that could not be solved at all has neither values nor prices to give.
    if (!root_solved) return false;

    std::vector<double> values(static_cast<std::size_t>(list_columns), 0.0);
    if (have_integral && !limit_reached) {
        values = integral_values;
        duals = integral_duals;
    } else {
        // The first program's prices go with its values.
        take_basic_values(root, values);
        duals = root.duals;
    }
    for (int32_t j = 0; j < list_columns; ++j)
        if (column_of[j]) column_of[j]->value = values[j];
    // With a limit of 1, the simplex's last program is the root, which solve_appended extends.
    appendable_ = node_limit == 1;
    return true;
}

bool TIntSolver::solve_appended(t_list_single_link& columns, std::span<const double> costs,
                                std::vector<double>& duals) {
    if (!appendable_) return false;
    // Cleared before solving, so a failed append refuses any further append until solve runs
    // again.
    appendable_ = false;
    const int32_t list_columns = columns.count;
    // The appended column must be the list's last node, with its cost last in costs.
    if (list_columns < 1 || costs.size() < static_cast<std::size_t>(list_columns) || !columns.tail->data)
        return false;
    t_simplex_solution current;
    if (!simplex.solve_with_column(*static_cast<const TActivity*>(columns.tail->data),
                                   costs[list_columns - 1], current))
        return false;
    std::vector<double> values(static_cast<std::size_t>(list_columns), 0.0);
    take_basic_values(current, values);
    int32_t j = 0;
    for (t_node_single_link* node = columns.head; node; node = node->next, ++j)
        if (node->data) static_cast<TActivity*>(node->data)->value = values[j];
    duals = current.duals;
    appendable_ = true;
    return true;
}
