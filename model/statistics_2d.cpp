// What the results windows show of a sheet run besides its layouts, and the edge band the
// layouts use. Everything is rebuilt from results_2d on each call.

#include <utility>

#include "model/cutting_engine.h"
#include "model/convert_bars_1d.h"
#include "model/path_groups.h"

namespace {

// Counts the waste rectangles of all layouts, once per layout and not times its quantity. Each
// rectangle adds at most one record to one of the two waste arrays, so this is the most either can
// need. The count is held at UINT32_MAX rather than wrapped.
uint32_t total_wastes(const t_list_of_sheets_2d& layouts) {
    uint64_t n = 0;
    for (const t_node_single_link* node = layouts.head; node; node = node->next)
        n += t_list_of_sheets_2d::sheet_of(node)->wastes.size();
    return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
}

}  // namespace

// Rebuilds the used stock, the used parts, the two waste arrays and the material use from
// results_2d, then the totals. The three statistics arrays need no clear call, because their
// reserve already releases every record.
void t_cutting_engine::compute_statistics_2d() {
    used_stock_2d.clear();
    used_stock_2d.items.reserve(static_cast<std::size_t>(stock.count()));
    used_parts_2d.clear();
    used_parts_2d.items.reserve(static_cast<std::size_t>(parts.count()));
    const uint32_t wastes = total_wastes(results_2d);
    reusable_wastes_2d.reserve(wastes);
    garbage_wastes_2d.reserve(wastes);
    material_use_2d.reserve(static_cast<uint32_t>(results_2d.count));

    const t_parameters_2d_fractional& p = technical_parameters.parameters_2d;
    t_job_list_adder<t_part_fractional_or_true_shape> parts_used(used_parts_2d);
    t_job_list_adder<t_stock_fractional_or_true_shape> stock_used(used_stock_2d);
    for (const t_node_single_link* node = results_2d.head; node; node = node->next) {
        const t_solution_fractional_2d& l = *t_list_of_sheets_2d::sheet_of(node);
        const t_sheet_fractional_2d& board = l.board;
        const t_stock_fractional_or_true_shape* item = stock_item_of(stock, board.id);
        // Price per unit of area of the layout's sheet, taken from the stock item with the board's
        // id. It is 0 when no stock item has that id, so the waste from such a sheet is priced at
        // 0.
        const double u = item ? unit_price_2d(*item, board.length.to_double(), board.width.to_double(),
                                              technical_parameters.price_per_what)
                              : 0.0;

        for (const t_piece_fractional_2d& piece : l.pieces) {
            t_part_fractional_or_true_shape part;
            // The two technical parameters decide whether the band thickness is taken off the
            // part's size and whether the grinding thickness is added to it.
            piece.to_part(part, p.subtract_band_thickness_from_part_size != 0,
                          p.add_grinding_thickness_to_part_size != 0);
            part.material = board.material;
            parts_used.add_quantity(std::move(part), l.quantity);
        }
        for (const t_waste_fractional_2d& w : l.wastes) {
            // A rectangle with no positive length or width is skipped; it is not counted as waste
            // at all.
            if (!w.length.greater_double(0.0) || !w.width.greater_double(0.0)) continue;
            // One side shorter than the minimal useful size makes the rectangle garbage. For
            // example, with a minimum of 100, a 300 × 80 rectangle is garbage because 80 < 100,
            // while 300 × 120 is reusable.
            const bool garbage = w.length.less(p.minimal_useful_size) || w.width.less(p.minimal_useful_size);
            (garbage ? garbage_wastes_2d : reusable_wastes_2d).add(w, board.material, board.grain, l.quantity, u);
        }
        t_stock_fractional_or_true_shape used;
        board.to_stock_item(used);
        stock_used.add_quantity(std::move(used), l.quantity);
        // The material record takes the layout's figures times its quantity, which
        // compute_totals_2d then sums.
        material_use_2d.add_solution(l);
    }
    // Runs last, because the totals and the percentages are read from the material records filled
    // above.
    compute_totals_2d();
}

// Rebuilds the used edge bands from each piece's four edge names, its size and its layout's
// quantity, with the band allowance from the sheet parameters.
void t_cutting_engine::compute_used_edge_bands() {
    used_edge_bands.clear();
    used_edge_bands.items.reserve(static_cast<std::size_t>(edge_bands.count()));
    const fractional_double& allowance = technical_parameters.parameters_2d.edge_band_tollerance;
    for (const t_node_single_link* node = results_2d.head; node; node = node->next) {
        const t_solution_fractional_2d& l = *t_list_of_sheets_2d::sheet_of(node);
        // add_piece_edges takes a 32-bit count, so a larger layout quantity is held at INT32_MAX.
        const int32_t n = l.quantity > INT32_MAX ? INT32_MAX : static_cast<int32_t>(l.quantity);
        for (const t_piece_fractional_2d& piece : l.pieces) {
            const t_edge_bands_4_edges_type& b = piece.edge_band;
            used_edge_bands.add_piece_edges(b.top_name, b.left_name, b.bottom_name, b.right_name, piece.length,
                                            piece.width, n, allowance);
        }
    }
}

// Sums the sheet records through the shared template; the length of cuts is the one extra fraction
// summed into the totals.
void t_cutting_engine::compute_totals_2d() {
    sum_material_totals(material_use_2d, totals_2d,
                        {{&t_material_utilization_2d::length_of_cuts, &t_totals_2d::length_of_cuts}});
}
