/*
 * Implements the linear-result pattern: turning pieces and patterns into used-part and used-stock
 * entries, grouping neighbouring identical pieces into runs, comparing patterns within tolerances,
 * and merging equal patterns in a list by adding quantities. equals is the single test behind both
 * merge paths: t_list_of_bars::add_or_merge walks the whole list with it, while t_bar_merger_1d
 * first narrows candidates by a hash of fields that equals compares exactly and then confirms with
 * equals. Both merge paths delete the incoming pattern on a merge, so callers must go on with the
 * returned pointer.
 */
#include "model/solution_fractional_1d.h"

#include "foundation/numeric.h"
#include "model/parts.h"
#include "model/stock.h"

namespace {

// Angles are in degrees; 90.0000005 still counts as square, 90.00001 does not.
constexpr double angle_eps = 1e-6;
// Used for lengths and also for bar_price, always as an absolute difference of doubles.
constexpr double size_eps = 1e-6;

// Compares values through to_double, so two fractions written differently but worth the same are
// equal.
bool sizes_equal(const fractional_double& a, const fractional_double& b) {
    return equal_eps(a.to_double(), b.to_double(), size_eps);
}

// Length is compared within size_eps here, unlike equals_piece below; label, customer and id must
// match exactly.
bool pieces_equal(const t_piece_fractional_1d& a, const t_piece_fractional_1d& b) {
    return sizes_equal(a.length, b.length) && a.label.equals(b.label) && equal_eps(a.a1, b.a1, angle_eps) &&
           equal_eps(a.a2, b.a2, angle_eps) && a.customer.equals(b.customer) && a.id == b.id;
}

// compare_eps gives 0 when angle is within angle_eps of 90.
bool is_square(double angle) {
    return compare_eps(angle, 90.0, angle_eps) == 0;
}

}  // namespace

// ---- piece ------------------------------------------------------------------------------------

void t_piece_fractional_1d::to_part(t_part_fractional_or_true_shape& part) const {
    // set_defaults first, so fields not assigned below get their defaults instead of whatever a
    // reused part held.
    part.set_defaults();
    part.length = length;
    part.width = fractional_double();
    part.quantity = 1;
    part.label = label;
    part.id = -1;
    part.customer = customer;
    part.use_it = 1;
    part.kind = item_kind_linear;
    // original_a1/a2 rather than a1/a2: a piece turned in the bar would otherwise report angles
    // that the demanded part never had.
    part.angle_1 = original_a1;
    part.angle_2 = original_a2;
}

// Only ids are compared, so a piece with id -1 matches any part whose id is also -1.
bool t_piece_fractional_1d::is_from_part(const t_part_fractional_or_true_shape& part) const {
    return id == part.id;
}

// ---- runs of pieces ---------------------------------------------------------------------------

void t_piece_1d_quantity_fractional::assign_from_piece(const t_piece_fractional_1d& piece) {
    length = piece.length;
    a1 = piece.a1;
    a2 = piece.a2;
    customer = piece.customer;
    label = piece.label;
    // A run starts as this piece alone; group_identical_pieces_1d then overwrites count with the
    // run's length.
    count = 1;
}

// Length is compared exactly here; the angles are the in-bar a1/a2, not the part's original ones.
bool t_piece_1d_quantity_fractional::equals_piece(const t_piece_fractional_1d& piece) const {
    return length.equals(piece.length) && label.equals(piece.label) && customer.equals(piece.customer) &&
           equal_eps(a1, piece.a1, angle_eps) && equal_eps(a2, piece.a2, angle_eps);
}

// Example: lengths 1200, 1200, 850, 1200 give runs 2x1200, 1x850, 1x1200. An empty input gives no
// runs.
std::vector<t_piece_1d_quantity_fractional> group_identical_pieces_1d(
    const std::vector<t_piece_fractional_1d>& pieces) {
    std::vector<t_piece_1d_quantity_fractional> runs;
    const std::size_t n = pieces.size();
    std::size_t j = 0;
    while (j < n) {
        t_piece_1d_quantity_fractional run;
        run.assign_from_piece(pieces[j]);
        std::size_t i = j + 1;
        // Every later piece is compared with the run's first piece; i stops at the first piece
        // that differs, or at n.
        while (i < n && run.equals_piece(pieces[i]))
            ++i;
        run.count = static_cast<int32_t>(i - j);
        runs.push_back(run);
        // The next run begins at the piece that broke this one, so every piece lands in exactly
        // one run.
        j = i;
    }
    return runs;
}

// ---- pattern ----------------------------------------------------------------------------------

void t_solution_fractional_1d::allocate_pieces(int32_t n) {
    // A negative or zero n leaves no pieces; any earlier pieces are replaced, not kept.
    pieces.assign(n > 0 ? static_cast<std::size_t>(n) : 0u, t_piece_fractional_1d());
}

void t_solution_fractional_1d::clear_pieces() {
    // Swapping with an empty vector also releases the capacity, which clear() would keep.
    std::vector<t_piece_fractional_1d>().swap(pieces);
    size_of_parts = fractional_double();
    label.assign_utf8("");
}

// The cheap scalar checks come first, and pieces are compared by position, so the same pieces in
// another order make the patterns unequal.
bool t_solution_fractional_1d::equals(const t_solution_fractional_1d& o) const {
    if (!material.equals(o.material)) return false;
    if (!sizes_equal(length, o.length) || !sizes_equal(width, o.width) ||
        !sizes_equal(size_of_parts, o.size_of_parts))
        return false;
    // The size check also keeps the indexed loop below inside o.pieces.
    if (pieces.size() != o.pieces.size() || !label.equals(o.label) || !trim.equals(o.trim)) return false;
    if (!equal_eps(bar_price, o.bar_price, size_eps) || !equal_eps(a1, o.a1, angle_eps) ||
        !equal_eps(a2, o.a2, angle_eps))
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!pieces_equal(pieces[i], o.pieces[i])) return false;
    return true;
}

void t_solution_fractional_1d::to_stock_item(t_stock_fractional_or_true_shape& item) const {
    item.set_defaults();
    item.length = length;
    item.width = width;
    item.quantity = 1;
    item.grain = 0;
    item.label = label;
    item.id = id;
    item.material = material;
    item.price = bar_price;
    item.trim = trim;
    item.priority = priority;
    item.use_it = 1;
    item.kind = item_kind_rectangular;
    item.angle_1 = a1;
    item.angle_2 = a2;
}

// Checks the bar's ends first, then each piece's in-bar angles; the first end that is not square
// returns true.
bool t_solution_fractional_1d::has_angles() const {
    if (!is_square(a1) || !is_square(a2)) return true;
    for (const t_piece_fractional_1d& p : pieces)
        if (!is_square(p.a1) || !is_square(p.a2)) return true;
    return false;
}

// ---- list -------------------------------------------------------------------------------------

namespace {

// Takes pattern's bars into existing and deletes pattern.
t_solution_fractional_1d* merge_into(t_solution_fractional_1d* existing, t_solution_fractional_1d* pattern) {
    // The quantities add; pattern is deleted here, so only the returned pointer stays valid.
    existing->quantity += pattern->quantity;
    delete pattern;
    return existing;
}

// Only fields that equals compares exactly go into the key, never the tolerance-compared lengths,
// angles or prices. Patterns that equals accepts therefore share a key, and keys that collide are
// sorted out by the equals check in find. The id is widened through int64 so that -1 gives a fixed
// 64-bit value.
uint64_t merge_key(const t_solution_fractional_1d& p) {
    t_index_key key;
    key.add(p.material.c_str()).add(p.label.c_str()).add(static_cast<uint64_t>(p.pieces.size()));
    for (const t_piece_fractional_1d& piece : p.pieces)
        key.add(static_cast<uint64_t>(static_cast<int64_t>(piece.id)))
            .add(piece.label.c_str())
            .add(piece.customer.c_str());
    return key.value();
}

}  // namespace

t_solution_fractional_1d* t_list_of_bars::add_or_merge(t_solution_fractional_1d* pattern) {
    // Costs one equals call for each pattern already in the list; the first equal pattern wins.
    for (t_node_single_link* node = head; node; node = node->next)
        if (bar_of(node)->equals(*pattern)) return merge_into(bar_of(node), pattern);
    add_bar(pattern);
    return pattern;
}

t_bar_merger_1d::t_bar_merger_1d(t_list_of_bars& list, const t_node_single_link* after) : list_(list) {
    // Begins at the node after `after`, or at head when it is null.
    for (t_node_single_link* node = after ? after->next : list_.head; node; node = node->next)
        index_.add(merge_key(*t_list_of_bars::bar_of(node)), t_list_of_bars::bar_of(node));
}

t_solution_fractional_1d* t_bar_merger_1d::add_or_merge(t_solution_fractional_1d* pattern) {
    // The key is computed once and serves both the lookup and the indexing of a new pattern.
    const uint64_t key = merge_key(*pattern);
    t_solution_fractional_1d* const* existing =
        index_.find(key, [pattern](const t_solution_fractional_1d* p) { return p->equals(*pattern); });
    if (existing) return merge_into(*existing, pattern);
    list_.add_bar(pattern);
    // Indexing the new pattern lets later equal patterns merge into it.
    index_.add(key, pattern);
    return pattern;
}
