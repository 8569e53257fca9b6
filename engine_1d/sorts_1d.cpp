#include "engine_1d/sorts_1d.h"

#include "foundation/middle_pivot_sort.h"
#include "foundation/numeric.h"

namespace {

template <class R, class Before>
void sort_records(std::span<R> records, const Before& before) {
    if (records.size() > 1)
        middle_pivot_sort(records.data(), 0, static_cast<int32_t>(records.size()) - 1, before);
}

// -1, 0 or +1 for the prices of a and b within tolerance.
int compare_price(const t_stock_1d_int& a, const t_stock_1d_int& b, double tolerance) {
    return compare_eps(a.price, b.price, tolerance);
}

}  // namespace

void sort_parts_by_length(std::span<t_part_1d_int> parts) {
    sort_records(parts, [](const t_part_1d_int& a, const t_part_1d_int& b) { return a.length < b.length; });
}

void sort_parts_by_group(std::span<t_part_1d_int> parts) {
    sort_records(parts, [](const t_part_1d_int& a, const t_part_1d_int& b) {
        if (a.group_key != b.group_key) return a.group_key < b.group_key;
        if (a.length != b.length) return a.length > b.length;
        return a.own_index < b.own_index;
    });
}

void sort_parts_by_value(std::span<t_part_1d_int> parts) {
    sort_records(parts, [](const t_part_1d_int& a, const t_part_1d_int& b) {
        if (a.group_key != b.group_key) return a.group_key < b.group_key;
        return a.value > b.value;
    });
}

void sort_stock_by_length(std::span<t_stock_1d_int> stock, double tolerance) {
    sort_records(stock, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.length != b.length) return a.length > b.length;
        return compare_price(a, b, tolerance) < 0;
    });
}

void sort_stock_by_priority_short_first(std::span<t_stock_1d_int> stock, double tolerance) {
    sort_records(stock, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        if (a.length != b.length) return a.length < b.length;
        return compare_price(a, b, tolerance) < 0;
    });
}

void sort_stock_by_priority_long_first(std::span<t_stock_1d_int> stock, double tolerance) {
    sort_records(stock, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        if (a.length != b.length) return a.length > b.length;
        return compare_price(a, b, tolerance) < 0;
    });
}

void sort_stock_by_priority_and_price(std::span<t_stock_1d_int> stock, double tolerance) {
    sort_records(stock, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        const int c = compare_price(a, b, tolerance);
        if (c != 0) return c < 0;
        return a.length < b.length;
    });
}

void sort_stock_by_priority_and_unit_price(std::span<t_stock_1d_int> stock, double tolerance) {
    sort_records(stock, [tolerance](const t_stock_1d_int& a, const t_stock_1d_int& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        // A zero length gives an infinite or NaN unit price; the comparison stays irreflexive,
        // which is all the scans need to stop inside the range.
        const int c = compare_eps(a.price / a.length, b.price / b.length, tolerance);
        if (c != 0) return c < 0;
        return a.length < b.length;
    });
}
