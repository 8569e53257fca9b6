#pragma once

#include <cstdint>
#include <vector>

#include "engine_1d/records_1d.h"
#include "foundation/result_list.h"

class t_work_poll_1d;

// One cut bar of a 1D solution.
struct t_solution_single_bar_1d {
    std::vector<piece_flags> pieces;  // in cutting order; index = demand index
    int32_t stock_index = 0;          // own index of the stock record the bar is cut from
    int32_t stock_length = 0;
    double bar_angle1 = 90.0;
    double bar_angle2 = 90.0;
    int32_t placed_length = 0;  // sum of the lengths of its pieces
    double leftover = 0.0;      // remaining length at the end of the bar, >= 0
    double leftover_angle1 = 90.0;
    double leftover_angle2 = 90.0;
    double price = 0.0;
    double value_total = 0.0;
    // Cut positions of each piece on the two faces of the profile; empty until the final pass
    // of a run computes them.
    std::vector<double> bottom_start;
    std::vector<double> bottom_end;
    std::vector<double> top_start;
    std::vector<double> top_end;

    int32_t piece_count() const { return static_cast<int32_t>(pieces.size()); }

    // Frees the pieces and the positions and zeroes the figures; the angles stay.
    void clear();
};

// A complete 1D solution: its bars in the order they were cut and the figures by which
// solutions are compared. The length totals are 64-bit: many long bars at a fine scale add up
// past 32 bits.
class t_solution_global_1d {
public:
    int64_t placed_length = 0;
    int64_t stock_length_used = 0;
    int32_t bars_with_leftover = 0;
    std::vector<int32_t> piece_stock_index;  // per demand record: own index of its stock, -1 unplaced
    std::vector<int32_t> stock_bar_index;    // per stock record: index of its bar, -1 unused
    int32_t prepared_stock_count = 0;
    int32_t prepared_demand_count = 0;
    int32_t stock_count = 0;   // entries of stock_bar_index after reset
    int32_t demand_count = 0;  // entries of piece_stock_index after reset
    double total_leftover = 0.0;
    double price_total = 0.0;
    double value_total = 0.0;
    t_result_list<t_solution_single_bar_1d> bars;

    t_solution_global_1d() = default;
    t_solution_global_1d(const t_solution_global_1d& other);
    t_solution_global_1d& operator=(const t_solution_global_1d& other);

    // Deletes the bars, zeroes the totals and the four counts, frees the index arrays.
    void clear();
    // Deletes the bars, zeroes the totals and sizes both index arrays to the counts, all -1. The
    // caller sets the four counts before the first reset; they are kept. The poll, when given, is
    // told of every bar freed and every entry written (millions on a large job); the reset runs
    // to its end after a stop.
    void reset(t_work_poll_1d* poll = nullptr);
    // Takes other's four counts, then resets.
    void reset_like(const t_solution_global_1d& other, t_work_poll_1d* poll = nullptr);
    // Exchanges the whole of the two solutions, bars, index arrays and figures, without copying a
    // bar: a large job's solution is hundreds of thousands of them.
    void swap(t_solution_global_1d& other);

    int32_t bar_count() const { return bars.count; }
    // Adds other's placed length, stock length used, bars with leftover, total leftover, price
    // total and value total to this solution's.
    void add_totals(const t_solution_global_1d& other);
    // Takes ownership of bar and appends it; the totals are the caller's.
    void append_bar(t_solution_single_bar_1d* bar);
    // Bar i walking from the first; null out of range.
    t_solution_single_bar_1d* bar_at(int32_t i) const;
    static t_solution_single_bar_1d* bar_of(const t_node_single_link* node) {
        return t_result_list<t_solution_single_bar_1d>::item_of(node);
    }

private:
    void zero_totals();
};

// True when candidate is better than incumbent for the optimisation type (0 none, 1 lower
// price, 2 higher value), the reals compared within tolerance.
bool is_better_solution_1d(const t_solution_global_1d& candidate, const t_solution_global_1d& incumbent,
                           int32_t type, double tolerance);

// Deletes the bars of solution, telling the poll of each (units_per_freed_bar and its pieces), so that
// hundreds of thousands of bars are freed between progress calls. It runs to its end after a stop.
// The figures and index arrays stay.
void delete_bars(t_solution_global_1d& solution, t_work_poll_1d& poll);

// Deletes the bars of solution as delete_bars does, then gives its index arrays back, each counted
// as it goes (release): a trial solution of a large job holds hundreds of megabytes.
void give_back(t_solution_global_1d& solution, t_work_poll_1d& poll);

// Moves source's bars to the end of target's list, fills target's unset index entries from
// source (bar indexes shifted past target's bars) and adds source's totals. Source is left with
// no bars. The poll, when given, is told of every entry looked at; the merge runs to its end
// after a stop.
void merge_solution_1d(t_solution_global_1d& target, t_solution_global_1d& source,
                       t_work_poll_1d* poll = nullptr);
