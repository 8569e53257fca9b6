/*
 * Implements the record orders of sorts_1d.h on one template that gives middle_pivot_sort an
 * index-based exchange and a work callback. Each order supplies only a strict "before" comparison,
 * its keys tried in turn. The stock orders compare prices within tolerance through compare_eps.
 */
#include "engine_1d/sorts_1d.h"

#include "engine_1d/work_poll_1d.h"
#include "foundation/middle_pivot_sort.h"
#include "foundation/numeric.h"

namespace {

template <class R, class Before>
bool sort_records(std::span<R> records, t_work_poll_1d* poll, const Before& before) {
    // An empty range or a single record is already sorted: it returns true without a call to the
    // poll.
    if (records.size() <= 1) return true;
    R* data = records.data();
    // The sort addresses records by int32_t index, so the span's size must fit in int32_t.
    const auto exchange = [data](int32_t i, int32_t j) { std::swap(data[i], data[j]); };
    // A record of a range about to be split is read once as it is split.
    const auto spent = [poll](int64_t n) { return poll && poll->spent(n); };
    return middle_pivot_sort(data, 0, static_cast<int32_t>(records.size()) - 1, before, exchange, spent);
}

// -1, 0 or +1 for the prices of a and b within tolerance.
int compare_price(const t_stock_1d_int& a, const t_stock_1d_int& b, double tolerance) {
    return compare_eps(a.price, b.price, tolerance);
}

}  // namespace

bool sort_parts_by_length(std::span<t_part_1d_int> parts, t_work_poll_1d* poll) {
    return sort_records(parts, poll,
                        [](const t_part_1d_int& a, const t_part_1d_int& b) { return a.length < b.length; });
}

bool sort_parts_by_group(std::span<t_part_1d_int> parts, t_work_poll_1d* poll) {
    return sort_records(parts, poll, [](const t_part_1d_int& a, const t_part_1d_int& b) {
        if (a.group_key != b.group_key) return a.group_key < b.group_key;
        if (a.length != b.length) return a.length > b.length;
        // The own index comes last, so the order is total whenever own indexes are distinct.
        return a.own_index < b.own_index;
    });
}

bool sort_parts_by_value(std::span<t_part_1d_int> parts, t_work_poll_1d* poll) {
    return sort_records(parts, poll, [](const t_part_1d_int& a, const t_part_1d_int& b) {
        if (a.group_key != b.group_key) return a.group_key < b.group_key;
        // Values are compared exactly, with no tolerance.
        return a.value > b.value;
    });
}

bool sort_stock_by_length(std::span<t_stock_1d_int> stock, double tolerance, t_work_poll_1d* poll) {
    return sort_records(stock, poll, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.length != b.length) return a.length > b.length;
        // Prices within tolerance compare equal, so such records keep the order the scans produce.
        return compare_price(a, b, tolerance) < 0;
    });
}

bool sort_stock_by_priority_short_first(std::span<t_stock_1d_int> stock, double tolerance,
                                        t_work_poll_1d* poll) {
    return sort_records(stock, poll, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        // Within a priority, the shorter length goes first.
        if (a.length != b.length) return a.length < b.length;
        return compare_price(a, b, tolerance) < 0;
    });
}

bool sort_stock_by_priority_long_first(std::span<t_stock_1d_int> stock, double tolerance,
                                       t_work_poll_1d* poll) {
    return sort_records(stock, poll, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        if (a.length != b.length) return a.length > b.length;
        return compare_price(a, b, tolerance) < 0;
    });
}

bool sort_stock_by_priority_and_price(std::span<t_stock_1d_int> stock, double tolerance,
                                      t_work_poll_1d* poll) {
    return sort_records(stock, poll, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        const int c = compare_price(a, b, tolerance);
        if (c != 0) return c < 0;
        // Length decides only when the prices are equal within tolerance.
        return a.length < b.length;
    });
}

bool sort_stock_by_priority_and_unit_price(std::span<t_stock_1d_int> stock, double tolerance,
                                           t_work_poll_1d* poll) {
    return sort_records(stock, poll, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        // A zero length gives an infinite or NaN unit price; the comparison stays irreflexive,
        // which is all the scans need to stop inside the range.
        const int c = compare_eps(a.price / a.length, b.price / b.length, tolerance);
        if (c != 0) return c < 0;
        return a.length < b.length;
    });
}
