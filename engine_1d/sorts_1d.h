#pragma once

#include <span>

#include "engine_1d/records_1d.h"

class t_work_poll_1d;

// The orders of demand and stock records that the run and the heuristics use. All are one
// in-place quicksort (middle pivot, two-sided scan), whose handling of equal keys the results
// depend on: never replace them by a library sort. Where a price is compared it is compared
// within tolerance; at equal prices the next key decides.
//
// Each takes an optional poll, told of the work as the sort goes: hundreds of thousands of records
// take a while. A stop it reports ends the sort at once (false), the records in some order;
// otherwise the order is the one without a poll. True when sorted.

// Length ascending.
bool sort_parts_by_length(std::span<t_part_1d_int> parts, t_work_poll_1d* poll = nullptr);
// Group key ascending, length descending, own index ascending.
bool sort_parts_by_group(std::span<t_part_1d_int> parts, t_work_poll_1d* poll = nullptr);
// Group key ascending, value descending (exact).
bool sort_parts_by_value(std::span<t_part_1d_int> parts, t_work_poll_1d* poll = nullptr);

// Length descending, price ascending.
bool sort_stock_by_length(std::span<t_stock_1d_int> stock, double tolerance, t_work_poll_1d* poll = nullptr);
// Priority ascending, length ascending, price ascending.
bool sort_stock_by_priority_short_first(std::span<t_stock_1d_int> stock, double tolerance,
                                        t_work_poll_1d* poll = nullptr);
// Priority ascending, length descending, price ascending.
bool sort_stock_by_priority_long_first(std::span<t_stock_1d_int> stock, double tolerance,
                                       t_work_poll_1d* poll = nullptr);
// Priority ascending, price ascending, length ascending.
bool sort_stock_by_priority_and_price(std::span<t_stock_1d_int> stock, double tolerance,
                                      t_work_poll_1d* poll = nullptr);
// Priority ascending, price per unit of length ascending, length ascending.
bool sort_stock_by_priority_and_unit_price(std::span<t_stock_1d_int> stock, double tolerance,
                                           t_work_poll_1d* poll = nullptr);
