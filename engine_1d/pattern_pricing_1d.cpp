#include "engine_1d/pattern_pricing_1d.h"

#include <algorithm>
#include <cmath>
#include <new>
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

std::unique_ptr<TActivity> price_exact(t_pattern_work_1d& work, int32_t s, std::span<const double> duals) {
    const int32_t m = work.part_count();
    if (s < 0 || s >= work.stock_count() || duals.size() < static_cast<std::size_t>(m)) return nullptr;
    const auto& group = work.stock.entries[static_cast<std::size_t>(s)];
    const int32_t length = group.length;
    t_price_table_1d& table = work.price_table;
    if (!table.prepare(length, work.max_price_table_bytes, work.poll)) return nullptr;
    double* value = table.value.get();
    int32_t* predecessor = table.predecessor.get();
    int32_t* reached = table.reached_list.get();

    int32_t best = -1;
    double best_value = 0.0;
    for (int32_t j = 0; j < m; ++j) {
        if (!usable_group(work, j, duals)) continue;
        const double dual = duals[static_cast<std::size_t>(j)];
        const int64_t piece = work.parts.entries[static_cast<std::size_t>(j)].length;
        // Totals reached by this group are extended by it again further down the list, so a
        // group may be used any number of times. A long stock group at a fine scale has millions
        // of totals.
        int32_t until_poll = exact_poll_totals;
        for (int32_t i = 0; i < table.reached_count; ++i) {
            if (--until_poll == 0) {
                until_poll = exact_poll_totals;
                if (work.poll.spent(exact_poll_totals * exact_total_units)) return nullptr;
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
                work.leftover_accepted(static_cast<double>(length) - next - work.blade_width)) {
                best = next;
                best_value = value[next];
            }
        }
    }
    if (best < 0 || !(best_value > group.price + 1e-5)) return nullptr;

    std::vector<int32_t> counts(static_cast<std::size_t>(m), 0);
    for (int32_t total = best; total > 0;) {
        const int32_t j = predecessor[total];
        ++counts[static_cast<std::size_t>(j)];
        total -= work.parts.entries[static_cast<std::size_t>(j)].length;
    }
    return make_priced_pattern(work, s, counts, duals);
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
    // A stock group too long for the exact tables gives no pattern here; the greedy pricing,
    // which knows nothing of the leftover rule, does not stand in for it.
    for (int32_t s = work.stock_count() - 1; s >= 0; --s) {
        if (auto pattern = price_exact(work, s, duals)) return pattern;
        if (work.poll.spent(m)) return nullptr;
    }
    return nullptr;
}
