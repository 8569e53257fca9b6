#include "engine_1d/pattern_work_1d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine_1d/activity.h"
#include "engine_1d/int_solver.h"
#include "engine_1d/simplex.h"

namespace {

constexpr double no_cost = 1.7e308;

// The pieces of a group that a space holds, at most its demand. A group without length never
// enters a pattern: any number of its pieces would fit.
int64_t pieces_that_fit(int64_t space, int64_t length, int64_t demand) {
    if (length <= 0 || space <= 0 || demand <= 0) return 0;
    return std::min(space / length, demand);
}

// How often a pattern holding count pieces of a group must be cut to cover need more of them.
int64_t cuts_to_cover(int64_t need, int64_t count) {
    if (need <= 0) return 0;
    return (need + count - 1) / count;
}

int32_t padded(int32_t length, int32_t blade_width) {
    const int64_t sum = int64_t{length} + blade_width;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A part group a pattern holds and how many of its pieces.
struct t_share {
    int32_t group;
    int32_t count;
};

// The part groups each pattern holds, so that the searches skip the zero counts.
std::vector<std::vector<t_share>> shares_of(const std::vector<TActivity*>& patterns) {
    std::vector<std::vector<t_share>> shares(patterns.size());
    for (std::size_t j = 0; j < patterns.size(); ++j) {
        const std::vector<int32_t>& counts = patterns[j]->counts;
        for (std::size_t k = 0; k < counts.size(); ++k)
            if (counts[k] > 0) shares[j].push_back({static_cast<int32_t>(k), counts[k]});
    }
    return shares;
}

void take_counts_as_values(const std::vector<TActivity*>& patterns, const std::vector<int64_t>& counts) {
    for (std::size_t j = 0; j < patterns.size(); ++j)
        patterns[j]->value = static_cast<double>(counts[j]);
}

// The work of one step of the searches, which at a high level may run long on their own: a
// progress call every 32768 steps.
constexpr int64_t search_step_units = t_work_poll_1d::default_units_per_call >> 15;

// Depth-first over the patterns in list order for the cheapest counts that cover every demand.
// A pattern's count runs from what the groups it holds last still need up to what any of its
// groups still needs.
class t_cover_search {
public:
    t_cover_search(const t_pattern_work_1d& work, t_work_poll_1d& poll, std::vector<TActivity*> patterns)
        : work_(work),
          patterns_(std::move(patterns)),
          shares_(shares_of(patterns_)),
          closing_(patterns_.size()),
          covered_(static_cast<std::size_t>(work.part_count()), 0),
          count_(patterns_.size(), 0),
          poll_(poll) {
        for (std::size_t k = 0; k < work.last_pattern_of.size(); ++k) {
            const int32_t last = work.last_pattern_of[k];
            if (last >= 0 && static_cast<std::size_t>(last) < patterns_.size())
                closing_[static_cast<std::size_t>(last)].push_back(static_cast<int32_t>(k));
        }
    }

    void run() { visit(0, 0.0); }

private:
    const t_pattern_work_1d& work_;
    std::vector<TActivity*> patterns_;
    std::vector<std::vector<t_share>> shares_;
    std::vector<std::vector<int32_t>> closing_;  // per pattern: the part groups it holds last
    std::vector<int64_t> covered_;
    std::vector<int64_t> count_;
    t_work_poll_1d& poll_;
    double best_ = no_cost;

    int64_t need(int32_t k) const {
        return work_.parts.entries[static_cast<std::size_t>(k)].count - covered_[static_cast<std::size_t>(k)];
    }

    bool all_covered() const {
        for (int32_t k = 0; k < work_.part_count(); ++k)
            if (need(k) > 0) return false;
        return true;
    }

    void visit(std::size_t d, double cost) {
        if (poll_.spent(search_step_units)) return;
        if (all_covered()) {
            if (cost <= best_ - 1e-6) {
                best_ = cost;
                take_counts_as_values(patterns_, count_);
            }
            return;
        }
        if (d == patterns_.size()) return;
        const TActivity& pattern = *patterns_[d];
        int64_t upper = 0;
        for (const t_share& s : shares_[d])
            upper = std::max(upper, cuts_to_cover(need(s.group), s.count));
        int64_t lower = 0;
        for (int32_t k : closing_[d])
            lower = std::max(lower, cuts_to_cover(need(k), pattern.counts[static_cast<std::size_t>(k)]));
        const double price = work_.stock.entries[static_cast<std::size_t>(pattern.stock_group)].price;
        for (int64_t n = lower; n <= upper; ++n) {
            count_[d] = n;
            for (const t_share& s : shares_[d])
                covered_[static_cast<std::size_t>(s.group)] += n * s.count;
            visit(d + 1, cost + static_cast<double>(n) * price);
            for (const t_share& s : shares_[d])
                covered_[static_cast<std::size_t>(s.group)] -= n * s.count;
        }
        count_[d] = 0;
    }
};

// Depth-first over the patterns in list order for the counts that place the most length without
// cutting more than is demanded or more pieces than a stock group has left, the lower cost on a
// tie; stops after leaf_limit leaves.
class t_pattern_search {
public:
    t_pattern_search(const t_pattern_work_1d& work, t_work_poll_1d& poll, std::vector<TActivity*> patterns,
                     int64_t leaf_limit)
        : work_(work),
          patterns_(std::move(patterns)),
          shares_(shares_of(patterns_)),
          covered_(static_cast<std::size_t>(work.part_count()), 0),
          stock_used_(static_cast<std::size_t>(work.stock_count()), 0),
          count_(patterns_.size(), 0),
          poll_(poll),
          leaf_limit_(leaf_limit) {}

    // True when the search ended before the leaf limit.
    bool run() {
        visit(0, 0.0, 0.0);
        return !stopped_;
    }

private:
    const t_pattern_work_1d& work_;
    std::vector<TActivity*> patterns_;
    std::vector<std::vector<t_share>> shares_;
    std::vector<int64_t> covered_;
    std::vector<int64_t> stock_used_;
    std::vector<int64_t> count_;
    t_work_poll_1d& poll_;
    int64_t leaf_limit_;
    int64_t leaves_ = 0;
    bool stopped_ = false;
    bool have_best_ = false;
    double best_placed_ = 0.0;
    double best_cost_ = 0.0;

    void leaf(double cost, double placed) {
        const bool better = !have_best_ || placed > best_placed_ + 1e-6 ||
                            (std::fabs(placed - best_placed_) <= 1e-6 && cost < best_cost_);
        if (better) {
            have_best_ = true;
            best_placed_ = placed;
            best_cost_ = cost;
            take_counts_as_values(patterns_, count_);
        }
        if (++leaves_ >= leaf_limit_) stopped_ = true;
    }

    void visit(std::size_t d, double cost, double placed) {
        if (stopped_) return;
        // A stop ends the search as its leaf limit does.
        if (poll_.spent(search_step_units)) {
            stopped_ = true;
            return;
        }
        if (d == patterns_.size()) {
            leaf(cost, placed);
            return;
        }
        const TActivity& pattern = *patterns_[d];
        const auto s = static_cast<std::size_t>(pattern.stock_group);
        int64_t bound = 2000000000;
        for (const t_share& share : shares_[d]) {
            const auto k = static_cast<std::size_t>(share.group);
            bound = std::min(bound, (work_.parts.entries[k].count - covered_[k]) / share.count);
        }
        bound = std::min(bound, work_.stock.entries[s].count - stock_used_[s]);
        if (bound < 1) {
            visit(d + 1, cost, placed);
            return;
        }
        const double price = work_.stock.entries[s].price;
        for (int64_t n = 0; n <= bound && !stopped_; ++n) {
            count_[d] = n;
            for (const t_share& share : shares_[d])
                covered_[static_cast<std::size_t>(share.group)] += n * share.count;
            stock_used_[s] += n;
            visit(d + 1, cost + static_cast<double>(n) * price,
                  placed + static_cast<double>(n) * pattern.used_length);
            stock_used_[s] -= n;
            for (const t_share& share : shares_[d])
                covered_[static_cast<std::size_t>(share.group)] -= n * share.count;
        }
        count_[d] = 0;
    }
};

// One of the patterns is cut from the same stock group and holds the same counts.
bool holds_pattern(const std::vector<TActivity*>& patterns, const TActivity& pattern, t_work_poll_1d& poll) {
    for (const TActivity* held : patterns) {
        if (poll.spent(held->number_of_counts())) return false;
        if (held->stock_group == pattern.stock_group && held->counts == pattern.counts) return true;
    }
    return false;
}

}  // namespace

t_pattern_work_1d::~t_pattern_work_1d() {
    clear_patterns();
}

void t_pattern_work_1d::build_groups(const t_part_1d_int_array& demand,
                                     const t_stock_1d_int_array& stock_records) {
    // A stop ends it, the groups then in no state to run a pass on: the run answers the stop
    // before its first.
    if (!build_merged_parts(demand, parts, poll) || !build_merged_stock(stock_records, stock, poll)) return;
    for (t_part_1d_merged_entry& e : parts.entries)
        e.length = padded(e.length, blade_width);
    for (t_stock_1d_merged_entry& e : stock.entries)
        e.length = padded(e.length, blade_width);
}

void t_pattern_work_1d::clear_patterns() {
    for (t_node_single_link* node = patterns.head; node; node = node->next)
        delete static_cast<TActivity*>(node->data);
    patterns.clear();
}

TActivity* t_pattern_work_1d::add_pattern(int32_t s) {
    auto* pattern = new TActivity(part_count());
    pattern->stock_group = s;
    patterns.add(pattern);
    return pattern;
}

std::vector<TActivity*> t_pattern_work_1d::pattern_array() const {
    std::vector<TActivity*> out;
    out.reserve(static_cast<std::size_t>(patterns.count));
    for (t_node_single_link* node = patterns.head; node; node = node->next)
        out.push_back(static_cast<TActivity*>(node->data));
    return out;
}

void t_pattern_work_1d::enumerate_patterns() {
    const int32_t m = part_count();
    too_many_patterns = false;
    last_pattern_of.assign(static_cast<std::size_t>(std::max(m, 0)), -1);
    if (m == 0) return;
    const auto& groups = parts.entries;
    // The fillings are kept by the groups they hold, and become patterns of m counts each only
    // once they are known to be few enough: past the limit a job with thousands of lengths would
    // otherwise make a thousand patterns of thousands of counts, only to drop them.
    struct t_filling {
        int32_t stock_group;
        std::size_t first_share;  // into held; up to the next filling's
        int64_t used;
    };
    std::vector<t_filling> fillings;
    std::vector<t_share> held;
    const auto listed = [&] { return patterns.count + static_cast<int64_t>(fillings.size()); };
    // space[g]: what is left of the bar for groups g onwards.
    std::vector<int64_t> space(static_cast<std::size_t>(m), 0);
    std::vector<int32_t> counts(static_cast<std::size_t>(m), 0);
    auto most = [&](int32_t g) {
        const auto i = static_cast<std::size_t>(g);
        return pieces_that_fit(space[i], groups[i].length, groups[i].count);
    };
    for (int32_t s = 0; s < stock_count() && listed() < pattern_limit; ++s) {
        space[0] = stock.entries[static_cast<std::size_t>(s)].length;
        // Walks the assignments in order without recursion (one level per part group would be too
        // deep for a job with many lengths), and stops as soon as the list is past the limit.
        int32_t from = 0;  // groups from here on start again at no piece
        while (listed() <= pattern_limit) {
            for (int32_t g = from; g < m - 1; ++g) {
                counts[static_cast<std::size_t>(g)] = 0;
                space[static_cast<std::size_t>(g) + 1] = space[static_cast<std::size_t>(g)];
            }
            counts[static_cast<std::size_t>(m) - 1] = static_cast<int32_t>(most(m - 1));

            t_filling filling{s, held.size(), 0};
            for (int32_t k = 0; k < m; ++k) {
                const int32_t c = counts[static_cast<std::size_t>(k)];
                if (c == 0) continue;
                held.push_back({k, c});
                filling.used += int64_t{c} * groups[static_cast<std::size_t>(k)].length;
            }
            fillings.push_back(filling);
            if (poll.spent(m)) return;

            // The next assignment: one more piece of the deepest group before the last that can
            // still take one.
            int32_t g = m - 2;
            while (g >= 0 && counts[static_cast<std::size_t>(g)] >= most(g))
                --g;
            if (g < 0) break;
            const auto i = static_cast<std::size_t>(g);
            ++counts[i];
            space[i + 1] = space[i] - int64_t{counts[i]} * groups[i].length;
            from = g + 1;
        }
    }
    if (listed() > pattern_limit) {
        too_many_patterns = true;
        return;
    }

    for (std::size_t f = 0; f < fillings.size(); ++f) {
        const t_filling& filling = fillings[f];
        const std::size_t end = f + 1 < fillings.size() ? fillings[f + 1].first_share : held.size();
        TActivity* pattern = add_pattern(filling.stock_group);
        for (std::size_t h = filling.first_share; h < end; ++h) {
            const auto k = static_cast<std::size_t>(held[h].group);
            pattern->counts[k] = held[h].count;
            last_pattern_of[k] = patterns.count - 1;
        }
        pattern->used_length = static_cast<double>(filling.used);
        pattern->remaining_length = static_cast<double>(
            stock.entries[static_cast<std::size_t>(filling.stock_group)].length - filling.used);
        if (poll.spent(m)) return;
    }
}

bool t_pattern_work_1d::quick_patterns() {
    enumerate_patterns();
    if (too_many_patterns) return false;
    // The cover search tries, for each pattern, every count up to the most it can be of use.
    const int64_t combinations = int64_t{level} * 100000;
    int64_t product = 1;
    for (const TActivity* pattern : pattern_array()) {
        if (poll.spent(pattern->number_of_counts())) return false;
        int64_t most = 0;
        for (std::size_t k = 0; k < pattern->counts.size(); ++k)
            if (pattern->counts[k] > 0)
                most = std::max(most, cuts_to_cover(parts.entries[k].count, pattern->counts[k]));
        product *= most + 1;
        if (product > combinations) return false;
    }
    search_cover();
    return true;
}

void t_pattern_work_1d::search_cover() {
    t_cover_search(*this, poll, pattern_array()).run();
}

bool t_pattern_work_1d::search_patterns() {
    return t_pattern_search(*this, poll, pattern_array(), int64_t{level} * 10000).run();
}

void t_pattern_work_1d::initial_patterns() {
    const int32_t m = part_count();
    for (int32_t i = 0; i < m; ++i) {
        const auto& group = parts.entries[static_cast<std::size_t>(i)];
        if (poll.spent(m)) return;
        int32_t chosen = -1;
        for (int32_t s = 0; s < stock_count(); ++s) {
            if (poll.spent(1)) return;
            const int32_t length = stock.entries[static_cast<std::size_t>(s)].length;
            // The leftover as the cut bar will show it: after the piece and its kerf.
            const double leftover = static_cast<double>(length) - group.length - blade_width;
            if (group.length <= length && leftover_accepted(leftover)) {
                chosen = s;
                break;
            }
        }
        if (chosen < 0) continue;
        TActivity* pattern = add_pattern(chosen);
        int64_t remaining = stock.entries[static_cast<std::size_t>(chosen)].length;
        int64_t used = 0;
        auto take = [&](int32_t k, int64_t most) {
            const auto& e = parts.entries[static_cast<std::size_t>(k)];
            const int64_t n = std::min(pieces_that_fit(remaining, e.length, e.count), most);
            pattern->counts[static_cast<std::size_t>(k)] += static_cast<int32_t>(n);
            used += n * e.length;
            remaining -= n * e.length;
        };
        if (waste_limits_set()) {
            // One piece a pattern, so that the program itself combines them.
            take(i, 1);
        } else {
            for (int32_t step = 0; step < m; ++step)
                take((i + step) % m, std::numeric_limits<int64_t>::max());
        }
        pattern->used_length = static_cast<double>(used);
        pattern->remaining_length = static_cast<double>(remaining);
    }
}

void t_pattern_work_1d::generate_columns() {
    // A step stopped before has answered the stop already.
    if (poll.stopped()) return;
    const int32_t m = part_count();
    bool generating = true;
    if (too_many_patterns || waste_limits_set()) {
        clear_patterns();
        // The program over the starting patterns, m of them with m counts each, could not be
        // solved: the pass cuts nothing, as after a program that failed.
        if (!simplex_rows_within_reach(m, 0)) return;
        initial_patterns();
    } else {
        if (search_patterns()) return;
        // Too many combinations for the search: the program decides, over these patterns only.
        generating = false;
    }
    if (patterns.count == 0) return;

    std::vector<double> demands;
    for (const t_part_1d_merged_entry& e : parts.entries)
        demands.push_back(e.count);
    std::vector<TActivity*> columns = pattern_array();
    std::vector<double> costs;
    for (const TActivity* pattern : columns)
        costs.push_back(stock.entries[static_cast<std::size_t>(pattern->stock_group)].price);

    TIntSolver solver;
    solver.simplex.poll = &poll;
    std::vector<double> duals;
    std::vector<double> solved;  // the values of the last program solved
    int32_t appended = 0;
    int32_t repeats = 0;  // patterns priced that the program held already
    while (true) {
        if (poll.stopped() || poll.call()) return;
        for (TActivity* pattern : columns)
            pattern->value = 0.0;
        // Each program after the first is the one before with the pattern last priced: it goes on
        // from where that one ended.
        const bool program_solved = appended == 0 ? solver.solve(patterns, m, costs, demands, 1, duals)
                                                  : solver.solve_appended(patterns, costs, duals);
        if (!program_solved) {
            // A program that fails after earlier ones were solved leaves the pass their values
            // rather than none.
            for (std::size_t j = 0; j < solved.size(); ++j)
                columns[j]->value = solved[j];
            return;
        }
        if (!generating) return;
        solved.clear();
        for (const TActivity* pattern : columns)
            solved.push_back(pattern->value);
        std::unique_ptr<TActivity> priced = price_pattern(*this, duals);
        if (!priced) return;
        // A pattern the program holds already is priced only when the program stopped at its
        // pivot limit. A copy of it lets the program go on with pivots of its own, but past a few
        // the programs after it may ask for such patterns again and again, up to the limit of
        // patterns.
        if (holds_pattern(columns, *priced, poll) && ++repeats >= repeated_pattern_limit) return;
        costs.push_back(stock.entries[static_cast<std::size_t>(priced->stock_group)].price);
        columns.push_back(priced.get());
        patterns.add(priced.release());
        if (++appended > generated_pattern_limit) return;
    }
}
