/*
 * Areas, equality and id lookups for nesting results. Areas come from the contours themselves.
 * Pieces and layouts compare cheap fields and sizes first, then holes and pieces index by index,
 * so the order of both matters. An id maps back to a job record only when it is in range;
 * otherwise the call returns false and leaves its output untouched. count_pieces_in_holes
 * refreshes every box before any pair is compared.
 */
#include "model/solution_any.h"

#include <cmath>

#include "foundation/numeric.h"
#include "model/parts.h"
#include "model/stock.h"

namespace {

// Holes are compared pairwise by index, so the same holes in another order do not count as equal.
bool holes_equal(const std::vector<t_hole_any>& a, const std::vector<t_hole_any>& b, double tol) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].equals(b[i], tol)) return false;
    return true;
}

// The index an id from a run or a file names in a list of count records; -1 for none.
int32_t checked_index(int32_t id, int32_t count) {
    // An id of 4 in a list of 5 gives 4; an id of 5 or one below 0 gives -1.
    return id >= 0 && id < count ? id : -1;
}

}  // namespace

double contour_area(const TBaseShape& shape) {
    // The magnitude of the signed area, so a contour wound either way gives a positive area.
    if (shape.polygon) return std::fabs(shape.polygon->signed_area());
    // pi times r squared; when a polygon is set, it is used before any circle.
    if (shape.circle) return shape.circle->radius * (shape.circle->radius * geometry_pi);
    return 0.0;
}

// ---- piece ------------------------------------------------------------------------------------

void TPieceAny::clear_holes() {
    outline.clear();
    // Swapping with an empty vector releases the holes' storage, which clear alone would keep.
    std::vector<t_hole_any>().swap(holes);
}

void TPieceAny::update_area() {
    outline.update_area();
    // area starts as the outline's area and loses each hole's: an outline of 100 with holes of 10
    // and 5 gives 85.
    outline_area = contour_area(outline);
    area = outline_area;
    for (t_hole_any& h : holes) {
        h.update_area();
        area -= contour_area(h.shape);
    }
}

bool TPieceAny::equals_within(const TPieceAny& o, double tol) const {
    return outline.equals(o.outline, tol) && holes.size() == o.holes.size() && customer.equals(o.customer) &&
           label.equals(o.label) && color == o.color && equal_eps(rotated_angle, o.rotated_angle, tol) &&
           equal_eps(rotation_step, o.rotation_step, tol) && mirrored == o.mirrored &&
           holes_equal(holes, o.holes, tol);
}

bool TPieceAny::to_part(t_part_fractional_or_true_shape& part,
                        const t_parts_fractional_or_true_shape_array& parts) const {
    const int32_t i = checked_index(id, parts.count());
    if (i < 0) return false;
    part = parts.items[static_cast<std::size_t>(i)];
    // The copy of the job's part is marked true-shape whatever kind the record itself had.
    part.kind = item_kind_true_shape;
    return true;
}

bool TPieceAny::is_from_part(const t_part_fractional_or_true_shape& part) const {
    return id == part.id;
}

// ---- layout -----------------------------------------------------------------------------------

void t_solution_any::clear_contents() {
    std::vector<TPieceAny>().swap(pieces);
    main_shape.clear();
    area_covered = 0.0;
    std::vector<t_hole_any>().swap(holes);
}

bool t_solution_any::equals_within(const t_solution_any& o, double tol) const {
    if (!main_shape.equals(o.main_shape, tol) || holes.size() != o.holes.size() ||
        pieces.size() != o.pieces.size() || !material.equals(o.material) || !label.equals(o.label) ||
        !equal_eps(trim, o.trim, tol) || !equal_eps(solution_cost, o.solution_cost, tol) ||
        priority != o.priority || !holes_equal(holes, o.holes, tol))
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!pieces[i].equals_within(o.pieces[i], tol)) return false;
    return true;
}

bool t_solution_any::to_stock_item(t_stock_fractional_or_true_shape& item,
                                   const t_stock_fractional_or_true_shape_array& stock) const {
    const int32_t i = checked_index(id, stock.count());
    if (i < 0) return false;
    item = stock.items[static_cast<std::size_t>(i)];
    // The copy carries the layout's id, which is the index it was taken from.
    item.id = id;
    return true;
}

void t_solution_any::count_pieces_in_holes(double tol) {
    for (TPieceAny& p : pieces) {
        // Every box is refreshed before the pairwise pass, since that pass reads the hole boxes of
        // every other piece.
        p.outline.update_box();
        for (t_hole_any& h : p.holes)
            h.shape.update_box();
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TPieceAny& inner = pieces[i];
        inner.inside_count = 0;
        const t_my_box* box = inner.outline.box();
        // A piece whose outline has no box keeps an inside_count of 0.
        if (!box) continue;
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            if (j == i) continue;
            for (const t_hole_any& h : pieces[j].holes) {
                const t_my_box* hole_box = h.shape.box();
                if (hole_box && box->fits_in(*hole_box, tol)) {
                    ++inner.inside_count;
                    // The break counts each other piece at most once, however many of its holes
                    // hold this piece; the test is on boxes only, not on the contours.
                    break;
                }
            }
        }
    }
}
