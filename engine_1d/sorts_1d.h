#pragma once

#include <span>

#include "engine_1d/records_1d.h"

// The orders of demand and stock records that the run and the heuristics use. All are one
// in-place quicksort (middle pivot, two-sided scan), whose handling of equal keys the results
// depend on: never replace them by a library sort. Where a price is compared it is compared
// within tolerance; at equal prices the next key decides.

// Length ascending.
void sort_parts_by_length(std::span<t_part_1d_int> parts);
// Group key ascending, length descending, own index ascending.
void sort_parts_by_group(std::span<t_part_1d_int> parts);
// Group key ascending, value descending (exact).
void sort_parts_by_value(std::span<t_part_1d_int> parts);

// Length descending, price ascending.
void sort_stock_by_length(std::span<t_stock_1d_int> stock, double tolerance);
// Priority ascending, length ascending, price ascending.
void sort_stock_by_priority_short_first(std::span<t_stock_1d_int> stock, double tolerance);
// Priority ascending, length descending, price ascending.
void sort_stock_by_priority_long_first(std::span<t_stock_1d_int> stock, double tolerance);
// Priority ascending, price ascending, length ascending.
void sort_stock_by_priority_and_price(std::span<t_stock_1d_int> stock, double tolerance);
// Priority ascending, price per unit of length ascending, length ascending.
void sort_stock_by_priority_and_unit_price(std::span<t_stock_1d_int> stock, double tolerance);
