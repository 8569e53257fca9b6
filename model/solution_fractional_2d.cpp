/*
 * Implements the rectangular-sheet layout: turning sheets and pieces into used-stock and used-part
 * entries, comparing sheets and whole layouts within a tolerance, rounding every size to a
 * denominator, and summing the garbage leftover area. Layout equality ignores order. Piece and cut
 * counts must agree first; then each record of the other layout is paired with its own record here
 * through a first-unused search. Rounding uses d for lengths and d*d for areas.
 */
#include "model/solution_fractional_2d.h"

#include "foundation/numeric.h"
#include "model/parts.h"
#include "model/stock.h"

namespace {

// Converts both to double and compares them with the absolute tolerance tol.
bool within(const fractional_double& a, const fractional_double& b, double tol) {
    return equal_eps(a.to_double(), b.to_double(), tol);
}

// R needs top_x, top_y, bottom_x and bottom_y; it is used for pieces and for cuts.
template <class R>
bool corners_within(const R& a, const R& b, double tol) {
    return within(a.top_x, b.top_x, tol) && within(a.top_y, b.top_y, tol) && within(a.bottom_x, b.bottom_x, tol) &&
           within(a.bottom_y, b.bottom_y, tol);
}

bool pieces_match(const t_piece_fractional_2d& a, const t_piece_fractional_2d& b, double tol) {
    return corners_within(a, b, tol) && a.edge_band.names_equal(b.edge_band) && a.label.equals(b.label) &&
           a.grinding.equals(b.grinding) && a.customer.equals(b.customer) && a.id == b.id;
}

// Every record of b finds its own record of a, in any order: each record of a serves once, the
// first unused one that matches being taken.
template <class R, class Match>
bool all_matched(const std::vector<R>& a, const std::vector<R>& b, Match match) {
    // The used flags stop one record of a from serving two records of b; with equal sizes, which
    // the caller checks, a full match is one-to-one.
    std::vector<bool> used(a.size(), false);
    for (const R& wanted : b) {
        bool found = false;
        for (std::size_t i = 0; i < a.size() && !found; ++i) {
            if (used[i] || !match(a[i], wanted)) continue;
            used[i] = true;
            found = true;
        }
        // Any record of b left without a partner ends the test.
        if (!found) return false;
    }
    return true;
}

template <class R>
void round_corners(R& r, double d) {
    // The four corner coordinates are rounded in place.
    for (fractional_double* v : {&r.top_x, &r.top_y, &r.bottom_x, &r.bottom_y})
        v->round_to_denominator(d);
}

}  // namespace

// ---- sheet ------------------------------------------------------------------------------------

void t_sheet_fractional_2d::to_stock_item(t_stock_fractional_or_true_shape& item) const {
    // set_defaults first, so fields not set here take defaults.
    item.set_defaults();
    item.length = length;
    item.width = width;
    item.grain = grain;
    item.label = label;
    item.material = material;
    item.price = sheet_price;
    item.trim = trim;
    item.priority = priority;
    item.quantity = 1;
    item.use_it = 1;
    item.kind = item_kind_rectangular;
}

// The tolerance covers length, width and price; material, label, trim, priority and grain must
// match exactly.
bool t_sheet_fractional_2d::equals_within(const t_sheet_fractional_2d& o, double tol) const {
    return within(length, o.length, tol) && within(width, o.width, tol) &&
           equal_eps(sheet_price, o.sheet_price, tol) && material.equals(o.material) && label.equals(o.label) &&
           trim.equals(o.trim) && priority == o.priority && grain == o.grain;
}

// ---- piece ------------------------------------------------------------------------------------

void t_piece_fractional_2d::to_part(t_part_fractional_or_true_shape& part, bool subtract_bands,
                                    bool add_grinding) const {
    part.set_defaults();
    // A rotated piece swaps back, so the part has the demanded orientation.
    part.length = rotated ? width : length;
    part.width = rotated ? length : width;
    part.quantity = 1;
    part.grain = grain;
    part.label = label;
    part.id = id;
    part.allow_rotation = allow_rotation;
    part.customer = customer;
    part.color = static_cast<uint32_t>(color);
    part.use_it = 1;
    part.kind = item_kind_rectangular;
    part.angle_1 = 90.0;
    part.angle_2 = 90.0;
    part.edge_band = edge_band;
    part.grinding = grinding;
    // The bands and grinding are turned back a quarter, so their sides line up with the swapped
    // length and width.
    if (rotated) {
        part.edge_band.rotate_quarter_back(1);
        part.grinding.rotate_quarter_back(1);
    }
    // Done after the turn so each thickness lands on the right axis. Example: length 500 with left
    // and right bands of 2 gives 504.
    if (subtract_bands) {
        const t_edge_bands_4_edges_type& b = part.edge_band;
        part.length = part.length.add(b.left_thick).add(b.right_thick);
        part.width = part.width.add(b.top_thick).add(b.bottom_thick);
    }
    // Example: 504 with grinding of 1 on the left and on the right gives 502.
    if (add_grinding) {
        const t_grinding_4_edges& g = part.grinding;
        part.length = part.length.subtract(g.left).subtract(g.right);
        part.width = part.width.subtract(g.top).subtract(g.bottom);
    }
}

bool t_piece_fractional_2d::is_from_part(const t_part_fractional_or_true_shape& part) const {
    return id == part.id;
}

// ---- layout -----------------------------------------------------------------------------------

void t_solution_fractional_2d::clear_contents() {
    // Swapping with empty vectors also frees the capacity.
    std::vector<t_cut_fractional>().swap(cuts);
    std::vector<t_waste_fractional_2d>().swap(wastes);
    std::vector<t_piece_fractional_2d>().swap(pieces);
    std::vector<t_cut_fractional>().swap(cuts_relative);
    // board, cut_length, waste_surface and garbage_waste are not reset here.
    solution_cost = 0.0;
    size_of_parts = fractional_double();
    mass = fractional_double();
}

bool t_solution_fractional_2d::equals_within(const t_solution_fractional_2d& o, double tol) const {
    // Equal counts are required before matching, because all_matched only checks that o's records
    // each find a partner here.
    if (!board.equals_within(o.board, tol) || pieces.size() != o.pieces.size() || cuts.size() != o.cuts.size())
        return false;
    const auto piece_match = [tol](const t_piece_fractional_2d& a, const t_piece_fractional_2d& b) {
        return pieces_match(a, b, tol);
    };
    const auto cut_match = [tol](const t_cut_fractional& a, const t_cut_fractional& b) {
        return corners_within(a, b, tol);
    };
    return all_matched(pieces, o.pieces, piece_match) && all_matched(cuts, o.cuts, cut_match);
}

void t_solution_fractional_2d::round_to_denominator(double d) {
    board.width.round_to_denominator(d);
    board.length.round_to_denominator(d);
    board.trim.round_to_denominator(d);
    // Both the absolute and the relative cut lists are rounded.
    for (std::vector<t_cut_fractional>* list : {&cuts, &cuts_relative}) {
        for (t_cut_fractional& c : *list) {
            round_corners(c, d);
            c.thickness.round_to_denominator(d);
        }
    }
    for (t_piece_fractional_2d& p : pieces) {
        p.width.round_to_denominator(d);
        p.length.round_to_denominator(d);
        round_corners(p, d);
        p.grinding.round_to_denominator(d);
    }
    for (t_waste_fractional_2d& w : wastes) {
        w.width.round_to_denominator(d);
        w.length.round_to_denominator(d);
        round_corners(w, d);
        w.trim.round_to_denominator(d);
    }
    cut_length.round_to_denominator(d);
    // An area is a product of two lengths, so it takes the squared denominator: with d 16, areas
    // use 256.
    waste_surface.round_to_denominator(d * d);
    size_of_parts.round_to_denominator(d * d);
}

void t_solution_fractional_2d::compute_garbage_waste(const fractional_double& minimal_useful_size) {
    // Reset first, then summed over every leftover.
    garbage_waste = fractional_double();
    // Trim strips always count; any other leftover counts when either side is under
    // minimal_useful_size. Example: 300 by 40 with a minimum of 50 adds 12000.
    for (const t_waste_fractional_2d& w : wastes)
        if (w.is_trim != 0 || w.width.less(minimal_useful_size) || w.length.less(minimal_useful_size))
            garbage_waste.add_assign(w.width.multiply(w.length));
}
