#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TActivity;
class t_pattern_work_1d;
class t_work_poll_1d;

// The pricing step of column generation: given the dual price of each part group, a pattern
// worth more than its stock group's price, or none.

// Tables of the pricing by table over the totals 0..L of one stock group: the best dual value of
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

// What the search pricing keeps between pricings: the part groups of the stock group it searches
// and the fillings it has met.
struct t_price_search_1d {
    // A part group that fits the stock group and is worth something, at its place in falling order
    // of dual per unit of length: its padded length and dual, the best dual per unit of length of
    // the places after it (0 after the last), 1 / length, the group's index, and the next place
    // with a shorter length (the number of places when none).
    struct t_place {
        int64_t length;
        double dual;
        double below;
        double per_length;
        int32_t group;
        int32_t shorter;
    };
    // A filling met: the places from `from` on still to decide (key = from x (length + 1) + total)
    // and the most it was worth. Another filling that reaches the same key worth no more has
    // nothing better below it.
    struct t_seen {
        int64_t key = -1;
        double value = 0.0;
    };
    static constexpr int32_t seen_bits = 14;

    std::vector<t_place> places;
    // Per place, the count of the filling under way.
    std::vector<int64_t> count;
    // A filling met at each slot of a table of 2^seen_bits, the newest kept.
    std::vector<t_seen> seen;
    // The most the places from i on can add within a room of c grid steps, each length rounded
    // down to whole steps (so it is never less than what they add within the real room): entry
    // i x (grid_room + 1) + c, the row after the last place all zero. grid is 0 when there is no
    // such bound (a step may not exceed the shortest length, and the rows must stay small).
    std::vector<double> most_within;
    int64_t grid = 0;
    int64_t grid_room = 0;
};

// The last exact pricing of a stock group and what it was asked: a program of column generation
// that stops at its pivot limit gives the same duals again, and asks for the same pattern, until
// the patterns it may generate run out.
struct t_last_pricing_1d {
    int32_t stock_length = -1;
    double price = 0.0;
    int64_t max_table_bytes = 0;
    int32_t length_unit = 1;
    std::vector<int32_t> lengths;  // of the part groups
    std::vector<double> duals;
    // The pattern's counts; empty when there was none.
    std::vector<int32_t> counts;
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
// passes the leftover rule, when it is worth more than the group's price; null when there is none,
// or at a stop asked for in work.poll. The table prices the group while it is little work (part
// groups times totals, and the totals grow with how finely the lengths are written) and can be had
// within work.max_price_table_bytes; past that the search does, whose work grows with the fillings
// it must weigh and not with the scale. A search that runs past a budget of about a small table's
// work leaves the group to a table in coarser steps (each length rounded up, so its fillings fit),
// whose work stays within what the table is used for; the better of its filling and the best the
// search found stands, and only the search's where that table cannot be had.
std::unique_ptr<TActivity> price_exact(t_pattern_work_1d& work, int32_t s, std::span<const double> duals);

// How a pricing of one stock group ended: it ran to its end; its tables could not be had; the
// search went past its budget; a stop was asked for.
enum class t_pricing_end { done, no_table, over_budget, stopped };

// Fills stock group s by the table of its totals: each part group in turn extends every total
// reached so far, in the order they were reached. A total that a later one in that order betters
// after it was extended does not pass the gain on, so the filling found may be worth less than the
// best there is. pattern gets it when it is worth more than the group's price, null otherwise.
// With a grid past 1 the totals are steps of that many units, the bar rounded down and each length
// up: the table is that many times smaller, and what it finds fits the real bar. The leftover rule
// is then read at the total in steps and checked again on the filling found, which gives none
// when its real leftover fails it.
t_pricing_end price_by_table(t_pattern_work_1d& work, int32_t s, std::span<const double> duals,
                             std::unique_ptr<TActivity>& pattern, int32_t grid = 1);

// Fills stock group s by a branch and bound over the part groups, within a budget of nodes (a node
// is a filling of the groups up to some place in the search's order). A filling is bound by its
// room at the best ratio still to come and by the most the groups still to come add within its
// room in coarse steps (a table of at most a few hundred thousand entries, whatever the scale).
// pattern gets the filling of most worth found when it is worth more than the group's price, null
// otherwise; when the search is done, no filling is worth more.
t_pricing_end price_by_search(t_pattern_work_1d& work, int32_t s, std::span<const double> duals,
                              int64_t budget, std::unique_ptr<TActivity>& pattern);
