/*
 * Builds small one-dimensional jobs for the heuristic tests and reads back what a solution cut.
 * Piece and stock arrays are sized to the given lengths, and each record's own index and id are
 * its position. Optional values or prices fill a prefix, and stock price falls back to the length.
 * reset_for writes a job's counts into a solution before resetting it. The two readers list each
 * bar's stock index and the demand indexes on one bar.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine_1d/records_1d.h"
#include "engine_1d/solution_1d.h"

// Small jobs for the heuristic tests: records whose own index (and id) is their position.

// Each (length, n) as n equal lengths, in order.
inline std::vector<int32_t> repeated_lengths(const std::vector<std::pair<int32_t, int32_t>>& runs) {
    std::vector<int32_t> out;
    for (const auto& [length, n] : runs)
        out.insert(out.end(), static_cast<std::size_t>(n), length);
    return out;
}

inline t_part_1d_int_array job_pieces(const std::vector<int32_t>& lengths,
                                      const std::vector<double>& values = {}) {
    t_part_1d_int_array pieces;
    pieces.set_count(static_cast<int32_t>(lengths.size()));
    for (int32_t i = 0; i < pieces.count(); ++i) {
        pieces[i].length = lengths[static_cast<std::size_t>(i)];
        pieces[i].own_index = i;
        pieces[i].id = i;
        // Values cover only a prefix; later pieces keep their default value.
        if (static_cast<std::size_t>(i) < values.size())
            pieces[i].value = values[static_cast<std::size_t>(i)];
    }
    return pieces;
}

inline t_stock_1d_int_array job_stock(const std::vector<int32_t>& lengths,
                                      const std::vector<double>& prices = {}) {
    t_stock_1d_int_array stock;
    stock.set_count(static_cast<int32_t>(lengths.size()));
    for (int32_t i = 0; i < stock.count(); ++i) {
        stock[i].length = lengths[static_cast<std::size_t>(i)];
        stock[i].own_index = i;
        stock[i].id = i;
        // Without a given price a stock record costs its own length, e.g. 6000 for a 6000 bar.
        stock[i].price = static_cast<std::size_t>(i) < prices.size() ? prices[static_cast<std::size_t>(i)]
                                                                     : lengths[static_cast<std::size_t>(i)];
    }
    return stock;
}

inline void reset_for(t_solution_global_1d& solution, int32_t demand, int32_t stock) {
    solution.demand_count = demand;
    solution.stock_count = stock;
    // The prepared counts are set equal to the full counts, as though every record were prepared.
    solution.prepared_demand_count = demand;
    solution.prepared_stock_count = stock;
    solution.reset();
}

// The stock index of every bar, in order.
inline std::vector<int32_t> bar_stocks(const t_solution_global_1d& solution) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < solution.bar_count(); ++i)
        out.push_back(solution.bar_at(i)->stock_index);
    return out;
}

// The demand indexes of bar i, in cutting order.
inline std::vector<int32_t> bar_pieces(const t_solution_global_1d& solution, int32_t i) {
    std::vector<int32_t> out;
    // Reads the pieces in the bar's stored order, taking only each entry's index.
    for (const piece_flags& p : solution.bar_at(i)->pieces)
        out.push_back(p.index);
    return out;
}
