#pragma once

#include <cstdint>
#include <memory>
#include <span>

class TActivity;
class t_pattern_work_1d;
class t_work_poll_1d;

// The pricing step of column generation: given the dual price of each part group, a pattern
// worth more than its stock group's price, or none.

// Tables of the exact pricing over the totals 0..L of one stock group: the best dual value of
// each reached total, the part group whose piece last improved it (-1 unreached), and the totals
// in the order they were reached, so that only those need clearing. They are kept between
// pricings and reallocated only for a longer stock group.
struct t_price_table_1d {
    static constexpr int64_t bytes_per_total = sizeof(double) + 2 * sizeof(int32_t);

    std::unique_ptr<double[]> value;
    std::unique_ptr<int32_t[]> predecessor;
    std::unique_ptr<int32_t[]> reached_list;
    int32_t reached_count = 0;
    int64_t capacity = 0;  // totals the arrays hold

    // Ready for the totals 0..length with only 0 reached. False, with nothing allocated for it,
    // when the tables would take more than max_bytes or cannot be had, or when a stop is asked
    // for in poll, which counts the totals it clears or marks (a new table is then let go).
    bool prepare(int32_t length, int64_t max_bytes, t_work_poll_1d& poll);
};

// Tries the stock groups from the last to the first: the greedy pricing on each when no waste
// limit is set, then, when none succeeded or a limit is set, the exact pricing on each. The first
// success is the new pattern, of that stock group; null when none succeeds, or at a stop asked for
// in work.poll, which the pricing calls as it goes.
std::unique_ptr<TActivity> price_pattern(t_pattern_work_1d& work, std::span<const double> duals);

// Fills stock group s with the part groups in falling order of dual per unit of length, each
// taking as many pieces as still fit (demand aside). Succeeds when the pattern is worth more than
// the group's price.
std::unique_ptr<TActivity> price_greedy(const t_pattern_work_1d& work, int32_t s,
                                        std::span<const double> duals);

// The most valuable filling of stock group s (each part group as often as it fits) whose leftover
// passes the leftover rule, when it is worth more than the group's price. Gives none when the
// tables for the group's length would pass work.max_price_table_bytes.
std::unique_ptr<TActivity> price_exact(t_pattern_work_1d& work, int32_t s, std::span<const double> duals);
