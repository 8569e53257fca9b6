#include "engine_1d/pattern_pricing_1d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <numeric>
#include <utility>
#include <vector>

#include "engine_1d/activity.h"
#include "engine_1d/pattern_work_1d.h"

namespace {

constexpr double positive_dual = 1e-6;
// Totals of the exact pricing between two counts of its work, and the units of each: a total
// reads and writes its table entries far apart, which in a table of millions of totals misses the
// processor's caches.
constexpr int32_t exact_poll_totals = 4096;
constexpr int64_t exact_total_units = 16;
// Totals of a new table marked unreached between two counts of the work.
constexpr std::size_t fill_part = std::size_t{1} << 16;

bool usable_group(const t_pattern_work_1d& work, int32_t k, std::span<const double> duals) {
    return duals[static_cast<std::size_t>(k)] > positive_dual &&
           work.parts.entries[static_cast<std::size_t>(k)].length > 0;
}

// The pattern of stock group s with the given counts, its lengths and its worth at these duals.
std::unique_ptr<TActivity> make_priced_pattern(const t_pattern_work_1d& work, int32_t s,
                                               const std::vector<int32_t>& counts,
                                               std::span<const double> duals) {
    auto pattern = std::make_unique<TActivity>(work.part_count());
    pattern->stock_group = s;
    pattern->counts = counts;
    double used = 0.0;
    double worth = 0.0;
    for (int32_t k = 0; k < work.part_count(); ++k) {
        const int32_t c = counts[static_cast<std::size_t>(k)];
        used += static_cast<double>(c) * work.parts.entries[static_cast<std::size_t>(k)].length;
        worth += c * duals[static_cast<std::size_t>(k)];
    }
    pattern->used_length = used;
    pattern->remaining_length = work.stock.entries[static_cast<std::size_t>(s)].length - used;
    pattern->pattern_value = worth;
    return pattern;
}

}  // namespace

bool t_price_table_1d::prepare(int32_t length, int64_t max_bytes, t_work_poll_1d& poll) {
    if (length < 0) return false;
    const int64_t totals = int64_t{length} + 1;
    if (totals > max_bytes / bytes_per_total) return false;
    int64_t cleared = 0;
    if (totals > capacity) {
        value.reset();
        predecessor.reset();
        reached_list.reset();
        capacity = 0;
        reached_count = 0;
        const auto n = static_cast<std::size_t>(totals);
        // Tables that cannot be had give no pattern rather than ending the run.
        value.reset(new (std::nothrow) double[n]);
        predecessor.reset(new (std::nothrow) int32_t[n]);
        reached_list.reset(new (std::nothrow) int32_t[n]);
        const auto release = [this] {
            value.reset();
            predecessor.reset();
            reached_list.reset();
        };
        if (!value || !predecessor || !reached_list) {
            release();
            return false;
        }
        // A table of millions of totals is marked unreached a part at a time.
        for (std::size_t first = 0; first < n; first += fill_part) {
            const std::size_t part = std::min(fill_part, n - first);
            std::fill_n(predecessor.get() + first, part, -1);
            if (poll.spent(static_cast<int64_t>(part))) {
                release();
                return false;
            }
        }
        capacity = totals;
    } else {
        cleared = reached_count;
        for (int32_t i = 0; i < reached_count; ++i)
            predecessor[static_cast<std::size_t>(reached_list[static_cast<std::size_t>(i)])] = -1;
    }
    value[0] = 0.0;
    reached_list[0] = 0;
    reached_count = 1;
    return !poll.spent(cleared);
}

namespace {

// The part groups in falling order of dual per unit of length, the order greedy pricing fills a
// bar in; the same for every stock group.
std::vector<int32_t> greedy_order(const t_pattern_work_1d& work, std::span<const double> duals) {
    const int32_t m = work.part_count();
    const auto& groups = work.parts.entries;
    std::vector<double> ratio(static_cast<std::size_t>(m), 0.0);
    for (int32_t k = 0; k < m; ++k)
        if (groups[static_cast<std::size_t>(k)].length > 0)
            ratio[static_cast<std::size_t>(k)] =
                duals[static_cast<std::size_t>(k)] / groups[static_cast<std::size_t>(k)].length;
    // Ratios within 1e-10 count as equal and keep the group order; an insertion sort gives that
    // order for any set of near-ties.
    auto before = [&](int32_t a, int32_t b) {
        const double ra = ratio[static_cast<std::size_t>(a)];
        const double rb = ratio[static_cast<std::size_t>(b)];
        if (ra > rb + 1e-10) return true;
        return std::fabs(ra - rb) <= 1e-10 && a < b;
    };
    std::vector<int32_t> order;
    order.reserve(static_cast<std::size_t>(m));
    for (int32_t k = 0; k < m; ++k) {
        order.push_back(k);
        for (std::size_t j = order.size() - 1; j > 0 && before(order[j], order[j - 1]); --j)
            std::swap(order[j], order[j - 1]);
    }
    return order;
}

std::unique_ptr<TActivity> price_greedy_in_order(const t_pattern_work_1d& work, int32_t s,
                                                 std::span<const double> duals,
                                                 std::span<const int32_t> order) {
    const int32_t m = work.part_count();
    const auto& groups = work.parts.entries;
    const auto& group = work.stock.entries[static_cast<std::size_t>(s)];
    const int64_t length = group.length;
    std::vector<int32_t> counts(static_cast<std::size_t>(m), 0);
    int64_t used = 0;
    double worth = 0.0;
    for (int32_t k : order) {
        if (used >= length) break;
        if (!usable_group(work, k, duals)) continue;
        const int64_t piece = groups[static_cast<std::size_t>(k)].length;
        if (used + piece > length) continue;
        const int64_t n = (length - used) / piece;
        counts[static_cast<std::size_t>(k)] = static_cast<int32_t>(n);
        worth += n * duals[static_cast<std::size_t>(k)];
        used += n * piece;
    }
    if (!(group.price + 1e-6 < worth)) return nullptr;
    return make_priced_pattern(work, s, counts, duals);
}

}  // namespace

std::unique_ptr<TActivity> price_greedy(const t_pattern_work_1d& work, int32_t s,
                                        std::span<const double> duals) {
    const int32_t m = work.part_count();
    if (s < 0 || s >= work.stock_count() || duals.size() < static_cast<std::size_t>(m)) return nullptr;
    return price_greedy_in_order(work, s, duals, greedy_order(work, duals));
}

t_pricing_end price_by_table(t_pattern_work_1d& work, int32_t s, std::span<const double> duals,
                             std::unique_ptr<TActivity>& pattern, int32_t grid) {
    pattern.reset();
    const int32_t m = work.part_count();
    if (s < 0 || s >= work.stock_count() || duals.size() < static_cast<std::size_t>(m) || grid < 1)
        return t_pricing_end::done;
    const auto& group = work.stock.entries[static_cast<std::size_t>(s)];
    // In steps of the grid: the bar rounded down and each length up, so that what fits in steps
    // fits the bar.
    const int32_t length = group.length / grid;
    const auto steps_of = [grid](int64_t real) { return (real + grid - 1) / grid; };
    t_price_table_1d& table = work.price_table;
    if (!table.prepare(length, work.max_price_table_bytes, work.poll))
        return work.poll.stopped() ? t_pricing_end::stopped : t_pricing_end::no_table;
    double* value = table.value.get();
    int32_t* predecessor = table.predecessor.get();
    int32_t* reached = table.reached_list.get();

    int32_t best = -1;
    double best_value = 0.0;
    for (int32_t j = 0; j < m; ++j) {
        if (!usable_group(work, j, duals)) continue;
        const double dual = duals[static_cast<std::size_t>(j)];
        const int64_t piece = steps_of(work.parts.entries[static_cast<std::size_t>(j)].length);
        // Totals reached by this group are extended by it again further down the list, so a
        // group may be used any number of times. A long stock group at a fine scale has millions
        // of totals.
        int32_t until_poll = exact_poll_totals;
        for (int32_t i = 0; i < table.reached_count; ++i) {
            if (--until_poll == 0) {
                until_poll = exact_poll_totals;
                if (work.poll.spent(exact_poll_totals * exact_total_units)) return t_pricing_end::stopped;
            }
            const int32_t t = reached[i];
            const int64_t wide = t + piece;
            if (wide > length) continue;
            const auto next = static_cast<int32_t>(wide);
            const bool fresh = predecessor[next] < 0;
            if (fresh) reached[table.reached_count++] = next;
            if (!fresh && !(value[t] + dual > value[next] + 1e-6)) continue;
            value[next] = value[t] + dual;
            predecessor[next] = j;
            if ((best < 0 || value[next] > best_value) &&
                work.leftover_accepted(static_cast<double>(group.length) - static_cast<double>(next) * grid -
                                       work.blade_width)) {
                best = next;
                best_value = value[next];
            }
        }
    }
    if (best < 0 || !(best_value > group.price + 1e-5)) return t_pricing_end::done;

    std::vector<int32_t> counts(static_cast<std::size_t>(m), 0);
    for (int64_t total = best; total > 0;) {
        const int32_t j = predecessor[total];
        ++counts[static_cast<std::size_t>(j)];
        total -= steps_of(work.parts.entries[static_cast<std::size_t>(j)].length);
    }
    pattern = make_priced_pattern(work, s, counts, duals);
    // The rule was read at the filling's total in whole steps; its real leftover may be longer.
    if (grid > 1 && !work.leftover_accepted(pattern->remaining_length - work.blade_width)) pattern.reset();
    return t_pricing_end::done;
}

namespace {

// A filling of the part groups up to a place of the search's order: the place of the group it
// decides next, how many of that group the next filling down takes, and its total and worth.
struct t_search_node {
    int32_t at;
    int64_t next_count;
    int64_t total;
    double worth;
};

// Depth-first over the counts of the part groups in falling order of dual per unit of length, each
// from as many as fit down to none. A filling is not followed further once its worth plus its room
// at the best ratio still to come is no more than the best filling found. Fillings of the same
// total that leave the same groups to decide have the same below them, so one worth no more than
// one met before is not followed either.
class t_pricing_search {
public:
    t_pricing_search(t_pattern_work_1d& work, int32_t s, std::span<const double> duals, int64_t budget)
        : work_(work),
          state_(work.price_search),
          stock_length_(work.stock.entries[static_cast<std::size_t>(s)].length),
          budget_(budget) {
        order_groups(duals);
    }

    // Readies the bound of the search; false at a stop.
    bool bound();
    t_pricing_end run();
    // No filling can be worth more than worth: true when the bound says so before any search.
    bool worth_at_most(double worth) const { return most_from(0, stock_length_) <= worth; }
    bool found() const { return best_total_ > 0; }
    double best_worth() const { return best_worth_; }
    // Counts per part group of the best filling found.
    std::vector<int32_t> best_counts() const;

private:
    using t_place = t_price_search_1d::t_place;

    t_pattern_work_1d& work_;
    t_price_search_1d& state_;
    int64_t stock_length_;
    int64_t budget_;
    int64_t nodes_ = 0;
    std::vector<t_search_node> path_;
    double best_worth_ = 0.0;
    int64_t best_total_ = 0;
    // Per place, the count of the best filling found.
    std::vector<int64_t> best_;

    void order_groups(std::span<const double> duals);
    // The most the places from `at` on add within room, by most_within when there is one.
    double most_from(int32_t at, int64_t room) const {
        if (state_.grid == 0) return std::numeric_limits<double>::infinity();
        const int64_t steps = room / state_.grid;
        return state_.most_within[static_cast<std::size_t>(int64_t{at} * (state_.grid_room + 1) + steps)];
    }
    // Takes the filling that ends at node when it is the best so far, and readies node for its
    // fillings down; false when there are none to follow.
    bool enter(t_search_node& node);
};

// Worth below this is no gain: sums of duals taken in other orders differ by about as much.
constexpr double search_gain = 1e-9;
// A node's work (its bound, its memory of fillings met, its place on the path) against a total of
// the table; and nodes between two counts of the work.
constexpr int64_t search_node_units = 64;
constexpr int64_t search_poll_nodes = 1024;

void t_pricing_search::order_groups(std::span<const double> duals) {
    std::vector<t_place>& places = state_.places;
    places.clear();
    for (int32_t j = 0; j < work_.part_count(); ++j) {
        const int64_t length = work_.parts.entries[static_cast<std::size_t>(j)].length;
        if (usable_group(work_, j, duals) && length <= stock_length_)
            places.push_back(
                {length, duals[static_cast<std::size_t>(j)], 0.0, 1.0 / static_cast<double>(length), j, 0});
    }
    const auto ratio = [](const t_place& p) { return p.dual / static_cast<double>(p.length); };
    std::stable_sort(places.begin(), places.end(),
                     [&](const t_place& a, const t_place& b) { return ratio(a) > ratio(b); });
    const auto n = static_cast<int32_t>(places.size());
    // The next shorter place of each, by the places still waiting for one.
    std::vector<int32_t> waiting;
    for (int32_t i = 0; i < n; ++i) {
        auto& p = places[static_cast<std::size_t>(i)];
        p.below = i + 1 < n ? ratio(places[static_cast<std::size_t>(i) + 1]) : 0.0;
        while (!waiting.empty() && places[static_cast<std::size_t>(waiting.back())].length > p.length) {
            places[static_cast<std::size_t>(waiting.back())].shorter = i;
            waiting.pop_back();
        }
        waiting.push_back(i);
    }
    for (const int32_t i : waiting)
        places[static_cast<std::size_t>(i)].shorter = n;
    state_.count.assign(places.size(), 0);
    state_.seen.assign(std::size_t{1} << t_price_search_1d::seen_bits, {});
}

// Totals times part groups up to which the table prices a stock group: a few milliseconds of work.
constexpr int64_t table_work_limit = int64_t{1} << 20;
// The work of a small table, a sixteenth of that: what the search's bound may fill, what the
// search may take, and what a table in coarser steps may take after it. A bound whose step must
// stay finer than that (it may not pass the shortest length) may take up to four times as much;
// past that the search goes without.
constexpr int64_t small_table_work = table_work_limit >> 4;
constexpr int64_t most_bound_entries = small_table_work * 4;
// Entries of most_within filled between two counts of the work, and the units of each.
constexpr int64_t bound_poll_entries = 4096;
constexpr int64_t bound_entry_units = 4;
// Worth the bound is raised by, against sums of the same duals taken in another order.
constexpr double bound_slack = 1e-9;

bool t_pricing_search::bound() {
    const std::vector<t_place>& places = state_.places;
    const auto n = static_cast<int64_t>(places.size());
    state_.grid = 0;
    if (n == 0) return true;
    int64_t shortest = places[0].length;
    for (const t_place& p : places)
        shortest = std::min(shortest, p.length);
    // The coarsest step that keeps the rows within small_table_work, but no coarser than the
    // shortest length: a length rounded down to no step at all would fit any number of times.
    const int64_t rows = n + 1;
    int64_t grid =
        std::max<int64_t>(1, (rows * (stock_length_ + 1) + small_table_work - 1) / small_table_work);
    grid = std::min(grid, shortest);
    const int64_t room = stock_length_ / grid;
    if (rows * (room + 1) > most_bound_entries) return true;
    std::vector<double>& most = state_.most_within;
    const auto width = static_cast<std::size_t>(room + 1);
    most.assign(static_cast<std::size_t>(rows) * width, 0.0);
    int64_t until_poll = bound_poll_entries;
    for (int64_t i = n - 1; i >= 0; --i) {
        const t_place& place = places[static_cast<std::size_t>(i)];
        const auto steps = static_cast<std::size_t>(place.length / grid);
        double* row = most.data() + static_cast<std::size_t>(i) * width;
        const double* after = row + width;
        for (std::size_t c = 0; c < width; ++c) {
            double best = after[c];
            if (c >= steps) best = std::max(best, row[c - steps] + place.dual);
            row[c] = best;
            if (--until_poll == 0) {
                until_poll = bound_poll_entries;
                if (work_.poll.spent(bound_poll_entries * bound_entry_units)) return false;
            }
        }
    }
    // Sums of duals in another order may differ in their last bits.
    for (double& m : most)
        m += bound_slack * (1.0 + m);
    state_.grid = grid;
    state_.grid_room = room;
    return true;
}

bool t_pricing_search::enter(t_search_node& node) {
    if (node.worth > best_worth_ + search_gain && node.total > 0 &&
        work_.leftover_accepted(static_cast<double>(stock_length_) - node.total - work_.blade_width)) {
        best_worth_ = node.worth;
        best_total_ = node.total;
        // The counts of the places on the path, and none below it.
        best_.assign(state_.count.begin(), state_.count.end());
    }
    const t_place* places = state_.places.data();
    const auto n = static_cast<int32_t>(state_.places.size());
    const int64_t room = stock_length_ - node.total;
    // The first place on that fits: a place and those after it up to its next shorter one are no
    // shorter than it.
    int32_t at = node.at;
    while (at < n && places[at].length > room)
        at = places[at].shorter;
    if (at >= n) return false;
    const t_place& place = places[at];
    // As many as fit, from the quotient in reals, which may be one off either way.
    auto most = static_cast<int64_t>(static_cast<double>(room) * place.per_length);
    if (most * place.length > room)
        --most;
    else if ((most + 1) * place.length <= room)
        ++most;
    node.at = at;
    node.next_count = most;
    const int64_t key = int64_t{at} * (stock_length_ + 1) + node.total;
    t_price_search_1d::t_seen& seen = state_.seen[static_cast<std::size_t>(
        static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull >> (64 - t_price_search_1d::seen_bits))];
    if (seen.key == key && node.worth <= seen.value) return false;
    seen = {key, node.worth};
    return true;
}

t_pricing_end t_pricing_search::run() {
    path_.clear();
    path_.reserve(state_.places.size());
    t_search_node node{0, 0, 0, 0.0};
    if (!enter(node)) return t_pricing_end::done;
    int64_t* count = state_.count.data();
    const t_place* places = state_.places.data();
    int64_t until_poll = search_poll_nodes;
    // node is the filling under way; the path holds those it came down from.
    while (true) {
        const t_place& place = places[node.at];
        const int64_t c = node.next_count;
        // The fillings down take fewer and fewer of this group, and are bound lower and lower.
        const int64_t room = stock_length_ - node.total - c * place.length;
        const double worth = node.worth + static_cast<double>(c) * place.dual;
        if (c < 0 || !(worth + static_cast<double>(room) * place.below > best_worth_ + search_gain)) {
            count[node.at] = 0;
            if (path_.empty()) break;
            node = path_.back();
            path_.pop_back();
            continue;
        }
        node.next_count = c - 1;
        if (--until_poll == 0) {
            until_poll = search_poll_nodes;
            nodes_ += search_poll_nodes;
            if (work_.poll.spent(search_poll_nodes * search_node_units)) return t_pricing_end::stopped;
            if (nodes_ > budget_) return t_pricing_end::over_budget;
        }
        // The places after this one fill the room no better than the bound; fewer of this group
        // leave them more room, and may still pass it.
        if (!(worth + most_from(node.at + 1, room) > best_worth_ + search_gain)) continue;
        count[node.at] = c;
        t_search_node next{node.at + 1, 0, node.total + c * place.length, worth};
        if (enter(next)) {
            path_.push_back(node);
            node = next;
        }
    }
    nodes_ += search_poll_nodes - until_poll;
    return t_pricing_end::done;
}

std::vector<int32_t> t_pricing_search::best_counts() const {
    std::vector<int32_t> counts(static_cast<std::size_t>(work_.part_count()), 0);
    for (std::size_t at = 0; at < best_.size(); ++at)
        counts[static_cast<std::size_t>(state_.places[at].group)] = static_cast<int32_t>(best_[at]);
    return counts;
}

}  // namespace

t_pricing_end price_by_search(t_pattern_work_1d& work, int32_t s, std::span<const double> duals,
                              int64_t budget, std::unique_ptr<TActivity>& pattern) {
    pattern.reset();
    const int32_t m = work.part_count();
    if (s < 0 || s >= work.stock_count() || duals.size() < static_cast<std::size_t>(m))
        return t_pricing_end::done;
    t_pricing_search search(work, s, duals, budget);
    const double price = work.stock.entries[static_cast<std::size_t>(s)].price;
    if (!search.bound()) return t_pricing_end::stopped;
    // Often the bound alone shows that no filling is worth the group's price.
    if (search.worth_at_most(price + 1e-5)) return t_pricing_end::done;
    const t_pricing_end end = search.run();
    if (end != t_pricing_end::stopped && search.found() && search.best_worth() > price + 1e-5)
        pattern = make_priced_pattern(work, s, search.best_counts(), duals);
    return end;
}

namespace {

// Stock group s, its part groups, the duals and the cap on the tables are as the last pricing of s
// found them.
bool asked_before(const t_pattern_work_1d& work, int32_t s, std::span<const double> duals) {
    if (static_cast<std::size_t>(s) >= work.last_pricing.size()) return false;
    const t_last_pricing_1d& last = work.last_pricing[static_cast<std::size_t>(s)];
    const auto& group = work.stock.entries[static_cast<std::size_t>(s)];
    const auto m = static_cast<std::size_t>(work.part_count());
    if (last.stock_length != group.length || last.price != group.price ||
        last.max_table_bytes != work.max_price_table_bytes || last.length_unit != work.length_unit ||
        last.lengths.size() != m)
        return false;
    for (std::size_t k = 0; k < m; ++k)
        if (last.lengths[k] != work.parts.entries[k].length || last.duals[k] != duals[k]) return false;
    return true;
}

void keep_pricing(t_pattern_work_1d& work, int32_t s, std::span<const double> duals,
                  const TActivity* pattern) {
    if (work.last_pricing.size() <= static_cast<std::size_t>(s))
        work.last_pricing.resize(static_cast<std::size_t>(s) + 1);
    t_last_pricing_1d& last = work.last_pricing[static_cast<std::size_t>(s)];
    const auto& group = work.stock.entries[static_cast<std::size_t>(s)];
    const auto m = static_cast<std::size_t>(work.part_count());
    last.stock_length = group.length;
    last.price = group.price;
    last.max_table_bytes = work.max_price_table_bytes;
    last.length_unit = work.length_unit;
    last.lengths.resize(m);
    for (std::size_t k = 0; k < m; ++k)
        last.lengths[k] = work.parts.entries[k].length;
    last.duals.assign(duals.begin(), duals.begin() + static_cast<std::ptrdiff_t>(m));
    if (pattern)
        last.counts = pattern->counts;
    else
        last.counts.clear();
}

// The grid of a table of a stock group of that length within small_table_work.
int32_t table_grid(int64_t usable, int64_t length) {
    const int64_t grid = (usable * (length + 1) + small_table_work - 1) / small_table_work;
    return static_cast<int32_t>(std::clamp<int64_t>(grid, 1, std::max<int64_t>(length, 1)));
}

// Totals a pricing table on the step the job's lengths share may hold, however short the bar in
// whole units: a table that small is little work at any scale.
constexpr int64_t fine_table_totals = 8192;

// The steps a table of stock group s counts in: exact, the step every usable padded length shares,
// on which the table prices as on single units, only shorter (the bar rounded down loses no
// filling); coarse, the same while its totals stay within the bar's whole units or
// fine_table_totals, else the least multiple of exact that divides a whole unit and keeps them
// there, on which each length is rounded up.
struct t_table_steps {
    int64_t exact;
    int64_t coarse;
};

t_table_steps table_steps(const t_pattern_work_1d& work, std::span<const double> duals, int64_t length) {
    int64_t step = 0;
    for (int32_t j = 0; j < work.part_count(); ++j)
        if (usable_group(work, j, duals))
            step = std::gcd(step, int64_t{work.parts.entries[static_cast<std::size_t>(j)].length});
    step = std::max<int64_t>(step, 1);
    const int64_t unit = std::max<int64_t>(work.length_unit, 1);
    const int64_t limit = std::max(length / unit, fine_table_totals);
    if (length / step <= limit) return {step, step};
    const int64_t factor =
        least_divisor_from(std::max<int64_t>(unit / step, 1), length / (step * (limit + 1)) + 1);
    return {step, step * factor};
}

std::unique_ptr<TActivity> price_afresh(t_pattern_work_1d& work, int32_t s, std::span<const double> duals) {
    const int32_t m = work.part_count();
    int64_t usable = 0;
    for (int32_t j = 0; j < m; ++j)
        if (usable_group(work, j, duals)) ++usable;
    const int64_t length = work.stock.entries[static_cast<std::size_t>(s)].length;
    // The table's work: each part group walks every total it reaches.
    const int64_t table_work = usable * (length + 1);
    std::unique_ptr<TActivity> pattern;
    if (table_work <= table_work_limit) {
        const t_table_steps steps = table_steps(work, duals, length);
        const auto by_table = [&](int64_t grid) {
            return price_by_table(work, s, duals, pattern, static_cast<int32_t>(grid));
        };
        if (steps.coarse == steps.exact) {
            if (by_table(steps.exact) != t_pricing_end::no_table) return pattern;
        } else {
            // The coarse table's fillings fit the real lengths. Where it finds none worth the
            // group's price, one may still lie in the gap the rounding left: the search looks
            // there, and its bound alone often shows there is none.
            const t_pricing_end end = by_table(steps.coarse);
            if (end == t_pricing_end::stopped || pattern) return pattern;
        }
    }
    // The search, whose work does not follow how finely lengths are written, gets about the work
    // of a small table; past that it leaves the group to a small table in coarser steps, or, where
    // that cannot be had, gives the best filling it found.
    const int64_t budget = std::min(table_work, small_table_work) * exact_total_units / search_node_units;
    if (price_by_search(work, s, duals, budget, pattern) != t_pricing_end::over_budget) return pattern;
    std::unique_ptr<TActivity> by_table;
    switch (price_by_table(work, s, duals, by_table, table_grid(usable, length))) {
        case t_pricing_end::stopped:
            return nullptr;
        case t_pricing_end::done:
            if (!pattern || (by_table && by_table->pattern_value >= pattern->pattern_value)) return by_table;
            return pattern;
        default:
            return pattern;
    }
}

}  // namespace

std::unique_ptr<TActivity> price_exact(t_pattern_work_1d& work, int32_t s, std::span<const double> duals) {
    const int32_t m = work.part_count();
    if (s < 0 || s >= work.stock_count() || duals.size() < static_cast<std::size_t>(m)) return nullptr;
    if (asked_before(work, s, duals)) {
        const std::vector<int32_t>& counts = work.last_pricing[static_cast<std::size_t>(s)].counts;
        return counts.empty() ? nullptr : make_priced_pattern(work, s, counts, duals);
    }
    std::unique_ptr<TActivity> pattern = price_afresh(work, s, duals);
    // A stop leaves no answer to keep.
    if (!work.poll.stopped()) keep_pricing(work, s, duals, pattern.get());
    return pattern;
}

std::unique_ptr<TActivity> price_pattern(t_pattern_work_1d& work, std::span<const double> duals) {
    const int32_t m = work.part_count();
    if (duals.size() < static_cast<std::size_t>(m)) return nullptr;
    // Each stock group is tried in turn, and a job may have thousands.
    if (!work.waste_limits_set()) {
        const std::vector<int32_t> order = greedy_order(work, duals);
        if (work.poll.spent(int64_t{m} * m)) return nullptr;
        for (int32_t s = work.stock_count() - 1; s >= 0; --s) {
            if (auto pattern = price_greedy_in_order(work, s, duals, order)) return pattern;
            if (work.poll.spent(m)) return nullptr;
        }
    }
    // The greedy pricing, which knows nothing of the leftover rule, does not stand in for the exact
    // one.
    for (int32_t s = work.stock_count() - 1; s >= 0; --s) {
        if (auto pattern = price_exact(work, s, duals)) return pattern;
        if (work.poll.spent(m)) return nullptr;
    }
    return nullptr;
}
