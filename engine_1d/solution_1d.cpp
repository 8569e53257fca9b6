/*
 * Clears, resets, copies, swaps, merges, frees and ranks 1D cutting solutions. A solution owns its
 * bars through a result list. Copy assignment copies each bar deeply, while swap and merge move
 * the list nodes with take_all so that no bar is copied. reset and merge take an optional poll;
 * without one they count against a local default poll, so the same path runs either way. reset
 * sizes piece_stock_index from demand_count and stock_bar_index from stock_count, so those counts
 * must be set before it.
 */
#include "engine_1d/solution_1d.h"

#include <algorithm>
#include <cstdlib>

#include "engine_1d/work_poll_1d.h"
#include "foundation/numeric.h"

void t_solution_single_bar_1d::clear() {
    pieces.clear();
    bottom_start.clear();
    bottom_end.clear();
    top_start.clear();
    top_end.clear();
    stock_index = 0;
    stock_length = 0;
    placed_length = 0;
    leftover = 0.0;
    price = 0.0;
    value_total = 0.0;
}

// Delegates to operator=, whose clear first works on the still-empty default members.
t_solution_global_1d::t_solution_global_1d(const t_solution_global_1d& other) {
    *this = other;
}

void t_solution_global_1d::zero_totals() {
    placed_length = 0;
    stock_length_used = 0;
    bars_with_leftover = 0;
    total_leftover = 0.0;
    price_total = 0.0;
    value_total = 0.0;
}

void t_solution_global_1d::clear() {
    bars.clear();
    zero_totals();
    piece_stock_index.clear();
    stock_bar_index.clear();
    prepared_stock_count = 0;
    prepared_demand_count = 0;
    stock_count = 0;
    demand_count = 0;
}

void t_solution_global_1d::reset(t_work_poll_1d* poll) {
    // With no poll given, delete_bars and fill_values count against this default-constructed local
    // poll instead, so neither needs a null check.
    t_work_poll_1d quiet;
    t_work_poll_1d& work = poll ? *poll : quiet;
    delete_bars(*this, work);
    zero_totals();
    // Sized to the counts every time, so counts changed between resets can never leave an
    // array shorter than the records it is indexed by.
    fill_values(piece_stock_index, static_cast<std::size_t>(std::max(demand_count, 0)), -1, work);
    // Negative counts clamp to zero, giving an empty array rather than a huge size_t from the
    // cast; for example, demand_count -3 gives size 0.
    fill_values(stock_bar_index, static_cast<std::size_t>(std::max(stock_count, 0)), -1, work);
}

void t_solution_global_1d::reset_like(const t_solution_global_1d& other, t_work_poll_1d* poll) {
    prepared_stock_count = other.prepared_stock_count;
    prepared_demand_count = other.prepared_demand_count;
    stock_count = other.stock_count;
    demand_count = other.demand_count;
    // The counts are copied first because reset sizes the arrays from them.
    reset(poll);
}

void t_solution_global_1d::swap(t_solution_global_1d& other) {
    if (this == &other) return;
    // No direct list exchange is used, so the nodes rotate through the temporary list in three
    // take_all moves.
    t_result_list<t_solution_single_bar_1d> mine;
    mine.take_all(bars);
    bars.take_all(other.bars);
    other.bars.take_all(mine);
    std::swap(placed_length, other.placed_length);
    std::swap(stock_length_used, other.stock_length_used);
    std::swap(bars_with_leftover, other.bars_with_leftover);
    piece_stock_index.swap(other.piece_stock_index);
    stock_bar_index.swap(other.stock_bar_index);
    std::swap(prepared_stock_count, other.prepared_stock_count);
    std::swap(prepared_demand_count, other.prepared_demand_count);
    std::swap(stock_count, other.stock_count);
    std::swap(demand_count, other.demand_count);
    std::swap(total_leftover, other.total_leftover);
    std::swap(price_total, other.price_total);
    std::swap(value_total, other.value_total);
}

t_solution_global_1d& t_solution_global_1d::operator=(const t_solution_global_1d& other) {
    // Without this guard, clear would delete the bars about to be copied.
    if (this == &other) return *this;
    clear();
    for (t_node_single_link* node = other.bars.head; node; node = node->next)
        append_bar(new t_solution_single_bar_1d(*bar_of(node)));
    placed_length = other.placed_length;
    stock_length_used = other.stock_length_used;
    bars_with_leftover = other.bars_with_leftover;
    piece_stock_index = other.piece_stock_index;
    stock_bar_index = other.stock_bar_index;
    prepared_stock_count = other.prepared_stock_count;
    prepared_demand_count = other.prepared_demand_count;
    stock_count = other.stock_count;
    demand_count = other.demand_count;
    total_leftover = other.total_leftover;
    price_total = other.price_total;
    value_total = other.value_total;
    return *this;
}

void t_solution_global_1d::add_totals(const t_solution_global_1d& other) {
    placed_length += other.placed_length;
    stock_length_used += other.stock_length_used;
    bars_with_leftover += other.bars_with_leftover;
    total_leftover += other.total_leftover;
    price_total += other.price_total;
    value_total += other.value_total;
}

void t_solution_global_1d::append_bar(t_solution_single_bar_1d* bar) {
    bars.add_item(bar);
}

t_solution_single_bar_1d* t_solution_global_1d::bar_at(int32_t i) const {
    // Walks the list from the head, so a lookup costs i steps.
    return bars.item_at(i);
}

namespace {

// The C library's allocator sorts the small blocks freed since its last large request only at the
// next one, all of them at once: after the bars of ten million pieces, tens of millions of blocks,
// that took a third of a second in one go. Asking for a large block now and then as the bars are
// freed spreads that work out.
void sort_freed_blocks() {
    // The volatile pointer keeps the compiler from dropping the malloc/free pair as having no
    // effect.
    void* volatile block = std::malloc(4096);
    std::free(block);
}

}  // namespace

void delete_bars(t_solution_global_1d& solution, t_work_poll_1d& poll) {
    t_result_list<t_solution_single_bar_1d>& bars = solution.bars;
    int32_t freed = 0;
    while (bars.head) {
        // The piece count is read before the node is deleted; the head is always the one removed,
        // so each step takes constant time.
        poll.spent(t_work_poll_1d::units_per_freed_bar + bars.item_of(bars.head)->piece_count());
        bars.delete_node(bars.head, nullptr);
        if (++freed % 4096 == 0) sort_freed_blocks();
    }
}

void give_back(t_solution_global_1d& solution, t_work_poll_1d& poll) {
    delete_bars(solution, poll);
    release(solution.piece_stock_index, poll);
    release(solution.stock_bar_index, poll);
}

namespace {

double largest_leftover(const t_solution_global_1d& s) {
    // An empty solution gives 0; since leftovers are at least 0, starting from 0 loses nothing.
    double largest = 0.0;
    for (t_node_single_link* node = s.bars.head; node; node = node->next)
        largest = std::max(largest, t_solution_global_1d::bar_of(node)->leftover);
    return largest;
}

}  // namespace

bool is_better_solution_1d(const t_solution_global_1d& candidate, const t_solution_global_1d& incumbent,
                           int32_t type, double tolerance) {
    const t_solution_global_1d& a = candidate;
    const t_solution_global_1d& b = incumbent;
    // An empty candidate never wins and a non-empty one always beats an empty incumbent, so two
    // empty solutions keep the incumbent.
    if (a.bar_count() == 0) return false;
    if (b.bar_count() == 0) return true;
    // Placed length decides before anything else: a candidate placing 1000 beats one placing 900
    // whatever their prices.
    if (a.placed_length != b.placed_length) return a.placed_length > b.placed_length;
    // Any type other than 1 or 2 skips straight to the stock-length comparison.
    if (type == 1) {
        const int c = compare_eps(a.price_total, b.price_total, tolerance);
        if (c != 0) return c < 0;
    } else if (type == 2) {
        const int c = compare_eps(a.value_total, b.value_total, tolerance);
        if (c != 0) return c > 0;
    }
    if (a.stock_length_used != b.stock_length_used) return a.stock_length_used < b.stock_length_used;
    const int leftover = compare_eps(a.total_leftover, b.total_leftover, tolerance);
    // At equal stock used, the larger total leftover wins, then the fewer bars with leftover.
    if (leftover != 0) return leftover > 0;
    if (a.bars_with_leftover != b.bars_with_leftover) return a.bars_with_leftover < b.bars_with_leftover;
    // A tie keeps the incumbent.
    return compare_eps(largest_leftover(a), largest_leftover(b), tolerance) > 0;
}

void merge_solution_1d(t_solution_global_1d& target, t_solution_global_1d& source, t_work_poll_1d* poll) {
    if (&target == &source) return;
    t_work_poll_1d quiet;
    t_work_poll_1d& work = poll ? *poll : quiet;
    // Taken before take_all, which grows the count. With 5 target bars, a source bar index of 2
    // becomes 7.
    const int32_t shift = target.bar_count();
    target.bars.take_all(source.bars);
    // Entry i of from, where set, goes to an unset entry i of to.
    const auto fill_unset = [&work](std::vector<int32_t>& to, const std::vector<int32_t>& from,
                                    int32_t shift_by) {
        // Only the indexes both arrays have are looked at; target entries past source's length
        // stay as they are.
        const std::size_t n = std::min(to.size(), from.size());
        fill_in_slices<int32_t>(
            n, work,
            [&](std::size_t first, std::size_t count) {
                for (std::size_t i = first; i < first + count; ++i)
                    if (to[i] == -1 && from[i] != -1) to[i] = from[i] + shift_by;
            },
            t_at_stop::go_on);
    };
    fill_unset(target.stock_bar_index, source.stock_bar_index, shift);
    // piece_stock_index holds stock own indexes rather than bar positions, so nothing is shifted.
    fill_unset(target.piece_stock_index, source.piece_stock_index, 0);
    // Source's figures are added but left as they were; only its bars are gone.
    target.add_totals(source);
}
