// Accepting a plan applies the last run's layouts and patterns to the job, so the stock list becomes the
// inventory after cutting; one level of undo puts the job back.

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/convert_bars_1d.h"
#include "model/cutting_engine.h"

namespace {

// Takes count pieces of the part a placed piece was cut for off the demand: the piece names its
// part by id, and the part must be of the layout's or pattern's material.
void consume_pieces(t_parts_fractional_or_true_shape_array& parts, int32_t part_id, const my_w_string& material,
                    uint32_t count) {
    uint32_t remaining = count;
    for (t_part_fractional_or_true_shape& part : parts.items) {
        if (remaining == 0) return;
        if (part.id != part_id || !part.material.equals(material)) continue;
        const uint32_t take = std::min(part.quantity, remaining);
        part.quantity -= take;
        remaining -= take;
    }
}

// The price of a reusable leftover in the unit its stock item is priced in: a price per unit of
// length stays as it is, the price of a whole bar is shared out by length (by width for an item
// without length). An item with neither gives 0.
double leftover_price(const t_stock_fractional_or_true_shape& item, const fractional_double& length,
                      const fractional_double& width, int32_t price_per_what) {
    if (price_per_what == 1) return item.price;
    const double item_length = item.length.to_double();
    if (item_length > 1e-6) return item.price / item_length * length.to_double();
    const double item_width = item.width.to_double();
    return item_width > 0.0 ? item.price / item_width * width.to_double() : 0.0;
}

// Takes count sheets or bars off the stock item id names. A layout or pattern from a project may
// name no stock item, or more than the item still has.
void consume_stock(t_stock_fractional_or_true_shape_array& stock, int32_t id, uint32_t count) {
    if (t_stock_fractional_or_true_shape* item = stock_item_of(stock, id))
        item->quantity -= std::min(item->quantity, count);
}

// The price of a reusable waste rectangle, as for a leftover: a price per unit of area stays as
// it is, the price of a whole sheet is shared out by area; a sheet of no area gives 0.
double waste_price_2d(const t_stock_fractional_or_true_shape& item, const fractional_double& length,
                      const fractional_double& width, int32_t price_per_what) {
    if (price_per_what == 1) return item.price;
    const double item_length = item.length.to_double();
    const double item_width = item.width.to_double();
    if (item_length <= 0.0 || item_width <= 0.0) return 0.0;
    return item.price / item_length / item_width * length.to_double() * width.to_double();
}

// A leftover of a job written in fractions, in that notation: whole steps of 1/2^n, rounded down
// so that it never promises more than the bar holds. The cut across a mitre is no whole number of
// steps (the kerf times the root of two), and a decimal among fractions would refuse every later
// run of the stock.
fractional_double in_inch_steps(const fractional_double& length, int32_t n) {
    const int64_t steps = int64_t{1} << std::clamp(n, 0, 30);
    // Within the program's tolerance a length on a step is on it, rounding errors aside.
    const auto count =
        static_cast<int64_t>(std::floor((length.to_double() + 1e-6) * static_cast<double>(steps)));
    fractional_double v;
    v.whole = static_cast<double>(count / steps);
    v.numerator = count % steps;
    v.denominator = steps;
    v.normalize();
    return v;
}

template <class List>
void remove_empty(List& list) {
    std::erase_if(list.items, [](const auto& r) { return r.quantity == 0; });
}

}  // namespace

bool t_cutting_engine::accept_results() {
    if (plan_accepted_ || running_) return false;
    const bool in_fractions = job_has_fractions();
    const int32_t inch_steps = technical_parameters.round_to_fractional_power_of_2_index + 1;
    undo_parts.assign(parts);
    undo_stock.assign(stock);

    for (t_node_single_link* node = results_2d.head; node; node = node->next) {
        t_solution_fractional_2d& l = *t_list_of_sheets_2d::sheet_of(node);
        l.accepted = 1;
        consume_stock(stock, l.board.id, l.quantity);
        for (const t_piece_fractional_2d& piece : l.pieces)
            consume_pieces(parts, piece.id, l.board.material, l.quantity);
    }
    // Nested layouts are not marked and leave no stock behind.
    for (t_node_single_link* node = results_any.head; node; node = node->next) {
        const t_solution_any& a = *t_list_of_sheets_any::sheet_of(node);
        const uint32_t quantity = a.quantity > 0 ? static_cast<uint32_t>(a.quantity) : 0u;
        consume_stock(stock, a.id, quantity);
        for (const TPieceAny& piece : a.pieces)
            consume_pieces(parts, piece.id, a.material, quantity);
    }
    for (t_node_single_link* node = results_1d.head; node; node = node->next) {
        t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
        p.accepted = 1;
        for (const t_piece_fractional_1d& piece : p.pieces)
            consume_pieces(parts, piece.id, p.material, p.quantity);
        consume_stock(stock, p.id, p.quantity);
    }

    // Waste rectangles and leftovers large enough to use again become stock, those of the sheets
    // first.
    t_stock_fractional_or_true_shape_array leftovers;
    const fractional_double& useful_2d = technical_parameters.parameters_2d.minimal_useful_size;
    for (t_node_single_link* node = results_2d.head; node; node = node->next) {
        const t_solution_fractional_2d& l = *t_list_of_sheets_2d::sheet_of(node);
        for (const t_waste_fractional_2d& w : l.wastes) {
            if (w.is_trim != 0 || !w.length.greater_double(0.0) || !w.width.greater_double(0.0) ||
                !w.length.greater_or_equal(useful_2d) || !w.width.greater_or_equal(useful_2d))
                continue;
            t_stock_fractional_or_true_shape item;
            item.kind = item_kind_rectangular;
            item.length = w.length;
            item.width = w.width;
            item.quantity = l.quantity;
            item.label = w.label;
            item.material = l.board.material;
            item.trim = w.trim;
            if (const t_stock_fractional_or_true_shape* source = stock_item_of(stock, l.board.id)) {
                item.grain = source->grain;
                item.price = waste_price_2d(*source, item.length, item.width, technical_parameters.price_per_what);
            }
            leftovers.items.push_back(std::move(item));
        }
    }
    const fractional_double& useful = technical_parameters.parameters_1d.minimal_useful_size;
    for (t_node_single_link* node = results_1d.head; node; node = node->next) {
        const t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
        const fractional_double length =
            in_fractions ? in_inch_steps(p.waste.length, inch_steps) : p.waste.length;
        if (!length.greater_double(0.0) || !length.greater_or_equal(useful)) continue;
        t_stock_fractional_or_true_shape item;
        item.kind = item_kind_linear;
        item.length = length;
        item.angle_1 = p.waste.a1;
        item.angle_2 = p.waste.a2;
        item.width = p.width;
        item.quantity = p.quantity;
        item.material = p.material;
        if (const t_stock_fractional_or_true_shape* source = stock_item_of(stock, p.id)) {
            item.grain = source->grain;
            item.price =
                leftover_price(*source, item.length, item.width, technical_parameters.price_per_what);
        }
        leftovers.items.push_back(std::move(item));
    }

    remove_empty(parts);
    stock.append(leftovers);
    for (std::size_t l = 0; l + 1 < stock.items.size(); ++l) {
        if (stock.items[l].quantity == 0) continue;
        for (std::size_t later = l + 1; later < stock.items.size(); ++later) {
            if (!stock.items[later].equals(stock.items[l])) continue;
            stock.items[l].quantity = held_quantity_sum(stock.items[l].quantity, stock.items[later].quantity);
            stock.items[later].quantity = 0;
        }
    }
    remove_empty(stock);

    undo_extra_components_of_parts.assign(extra_components_of_parts);
    undo_extra_components.assign(extra_components);
    for (const t_extra_component_of_parts& c : extra_components_of_parts.items)
        extra_components.subtract_quantity(c.name, c.quantity);
    extra_components_of_parts.clear();

    undo_edge_bands.assign(edge_bands);
    for (const t_edge_band_fractional& band : used_edge_bands.items)
        edge_bands.subtract_length(band.name, band.quantity);

    parts.saved = 0;
    stock.saved = 0;
    plan_accepted_ = true;
    return true;
}

bool t_cutting_engine::undo_accept_results() {
    if (!plan_accepted_ || running_) return false;
    parts.items = std::move(undo_parts.items);
    undo_parts.clear();
    parts.saved = 0;
    stock.items = std::move(undo_stock.items);
    undo_stock.clear();
    stock.saved = 0;

    for (t_node_single_link* node = results_2d.head; node; node = node->next)
        t_list_of_sheets_2d::sheet_of(node)->accepted = 0;
    for (t_node_single_link* node = results_1d.head; node; node = node->next)
        t_list_of_bars::bar_of(node)->accepted = 0;

    extra_components_of_parts = std::move(undo_extra_components_of_parts);
    undo_extra_components_of_parts.clear();
    extra_components = std::move(undo_extra_components);
    undo_extra_components.clear();
    edge_bands = std::move(undo_edge_bands);
    undo_edge_bands.clear();
    plan_accepted_ = false;
    return true;
}
