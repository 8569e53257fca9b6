#pragma once

#include <cstdint>
#include <functional>

class t_cut1d_interface;
class t_list_of_bars;
class t_parts_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape_array;
class t_stock_fractional_or_true_shape;
struct t_technical_parameters_fractional;

// The price of one unit of length of a stock item: its price as it stands when prices are per
// unit (price_per_what 1), else its price spread over length. A length of 0, which a pattern read
// from a project may carry, gives 0 rather than an infinite price.
double unit_price_1d(const t_stock_fractional_or_true_shape& item, double length, int32_t price_per_what);

// The stock item whose id a pattern or piece names; null for an id outside the list (a pattern
// read from a project may name -1 or a stock item that is gone).
const t_stock_fractional_or_true_shape* stock_item_of(const t_stock_fractional_or_true_shape_array& stock,
                                                      int32_t id);
t_stock_fractional_or_true_shape* stock_item_of(t_stock_fractional_or_true_shape_array& stock, int32_t id);

// Turns the bars the 1D optimiser holds (read inside its finished callback) into patterns in the
// job's units and adds them to results, a bar cut like an earlier one of the same group raising
// that pattern's quantity. scale is the group's power of ten. In a job that writes some value as a
// fraction (first_fractional_index set), lengths come back as fractions of the chosen inch unit
// where they are whole steps of it. The patterns get no material: the caller gives them the
// group's. Pieces and bars whose ids name no part or stock item get no label and no price.
// progress is called every so many pieces (t_stage_progress).
void convert_bars_1d(const t_cut1d_interface& facade, t_list_of_bars& results,
                     const t_parts_fractional_or_true_shape_array& parts,
                     const t_stock_fractional_or_true_shape_array& stock, double scale,
                     int32_t first_fractional_index, const t_technical_parameters_fractional& parameters,
                     const std::function<void()>& progress = {});
