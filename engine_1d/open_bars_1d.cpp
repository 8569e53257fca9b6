#include "engine_1d/open_bars_1d.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/solution_1d.h"
#include "engine_1d/work_poll_1d.h"

namespace {

// An open bar, the one of the record at the same position of the ordering: only what packing
// changes. A large job opens tens of thousands of them and fills a few thousand, so the solution's
// bar is made only for one that received pieces, when the bars close.
struct t_open_bar {
    double leftover = 0.0;
    double value_total = 0.0;
    int32_t placed_length = 0;
    std::vector<piece_flags> pieces;

    int32_t piece_count() const { return static_cast<int32_t>(pieces.size()); }
};

using t_open_bars = std::vector<t_open_bar>;

enum class t_fit_rule { first, best };

// One empty bar per record, its whole length left over, counted into the solution's totals.
void open_bars(t_solution_global_1d& solution, const t_stock_1d_int_array& ordering, t_open_bars& bars,
               t_work_poll_1d& poll) {
    // Made as they are counted: hundreds of thousands of them fill fresh memory.
    bars.reserve(ordering.records.size());
    for (std::size_t b = 0; b < ordering.records.size(); ++b) {
        poll.spent(record_units<t_open_bar>(1));
        const t_stock_1d_int& record = ordering.records[b];
        t_open_bar& bar = bars.emplace_back();
        bar.leftover = record.length;
        solution.total_leftover += bar.leftover;
        solution.price_total += record.price;
        if (bar.leftover > 0.0) ++solution.bars_with_leftover;
    }
}

bool has_room(const t_open_bar& bar, const t_part_1d_int& piece, int32_t max_pieces_per_bar) {
    return bar.leftover >= piece.length &&
           (max_pieces_per_bar == 0 || bar.piece_count() < max_pieces_per_bar);
}

// The room of every open bar for first fit: its leftover, or none once it holds the most pieces it
// may. A tree of maxima finds the first bar with room for a piece without walking the bars before
// it, which on a large job are thousands for every piece.
class t_room_tree {
public:
    t_room_tree(const t_open_bars& bars, int32_t max_pieces_per_bar, t_work_poll_1d& poll)
        : max_pieces_(max_pieces_per_bar) {
        while (leaves_ < bars.size())
            leaves_ *= 2;
        // Filled as it is counted: the tree of a million bars is tens of megabytes of fresh memory.
        room_.reserve(2 * leaves_);
        for (std::size_t i = 0; i < 2 * leaves_; ++i) {
            room_.push_back(i >= leaves_ && i - leaves_ < bars.size() ? room_of(bars[i - leaves_]) : none);
            poll.spent(record_units<double>(1));
        }
        for (std::size_t i = leaves_ - 1; i >= 1; --i)
            room_[i] = std::max(room_[2 * i], room_[2 * i + 1]);
    }

    // The first bar with room for the piece, or -1.
    int32_t first_with_room(const t_part_1d_int& piece) const {
        const auto length = static_cast<double>(piece.length);
        if (!(room_[1] >= length)) return -1;
        std::size_t i = 1;
        while (i < leaves_)
            i = room_[2 * i] >= length ? 2 * i : 2 * i + 1;
        return static_cast<int32_t>(i - leaves_);
    }

    // The tree goes back, tens of megabytes on a large job.
    void give_back(t_work_poll_1d& poll) { release(room_, poll); }

    // Bar b has changed.
    void update(int32_t b, const t_open_bar& bar) {
        std::size_t i = leaves_ + static_cast<std::size_t>(b);
        room_[i] = room_of(bar);
        for (i /= 2; i >= 1; i /= 2)
            room_[i] = std::max(room_[2 * i], room_[2 * i + 1]);
    }

private:
    static constexpr double none = -std::numeric_limits<double>::infinity();

    double room_of(const t_open_bar& bar) const {
        return max_pieces_ == 0 || bar.piece_count() < max_pieces_ ? bar.leftover : none;
    }

    int32_t max_pieces_;
    std::size_t leaves_ = 1;
    std::vector<double> room_;  // 1 is the root, i's children 2i and 2i + 1, the bars from leaves_
};

// The open bars that best fit chooses from, by their leftover: those up to the bar after the last
// one that received a piece, while they may take more pieces. The bar a piece leaves the least
// room in is then found without walking the bars, which on a large job are thousands for every
// piece.
class t_best_fit_bars {
public:
    t_best_fit_bars(const t_open_bars& bars, int32_t max_pieces_per_bar)
        : bars_(bars), max_pieces_(max_pieces_per_bar) {}

    // The bar with the least leftover that still takes the piece, the earlier on a tie; -1 none.
    int32_t least_room(const t_part_1d_int& piece) const {
        const auto it = open_.lower_bound({static_cast<double>(piece.length), -1});
        return it == open_.end() ? -1 : it->second;
    }

    // Bars 0 to last may be chosen from now on.
    void reach(int32_t last) {
        for (; reached_ <= last; ++reached_)
            insert(reached_);
    }

    // Bar b has received a piece; before is its leftover until then.
    void changed(int32_t b, double before) {
        if (b >= reached_) return;
        open_.erase({before, b});
        insert(b);
    }

private:
    void insert(int32_t b) {
        const t_open_bar& bar = bars_[static_cast<std::size_t>(b)];
        if (max_pieces_ == 0 || bar.piece_count() < max_pieces_) open_.insert({bar.leftover, b});
    }

    const t_open_bars& bars_;
    int32_t max_pieces_;
    int32_t reached_ = 0;
    std::set<std::pair<double, int32_t>> open_;
};

// The first bar with room for the piece, or -1.
int32_t first_bar_with_room(const t_open_bars& bars, const t_part_1d_int& piece, int32_t max_pieces_per_bar) {
    for (std::size_t b = 0; b < bars.size(); ++b)
        if (has_room(bars[b], piece, max_pieces_per_bar)) return static_cast<int32_t>(b);
    return -1;
}

void put_piece(t_solution_global_1d& solution, t_open_bar& bar, const t_stock_1d_int& record,
               const t_part_1d_int& piece, int32_t blade_width) {
    const double before = bar.leftover;
    const double with_kerf = static_cast<double>(piece.length) + blade_width;
    if (with_kerf <= bar.leftover) {
        bar.leftover -= with_kerf;
        solution.total_leftover -= with_kerf;
    } else {
        // Only the piece itself fits: it ends the bar.
        solution.total_leftover -= bar.leftover;
        bar.leftover = 0.0;
    }
    bar.value_total += piece.value;
    solution.value_total += piece.value;
    bar.placed_length += piece.length;
    if (before > 0.0 && bar.leftover == 0.0) --solution.bars_with_leftover;
    set_piece_stock(solution, piece.own_index, record.own_index);
    bar.pieces.push_back({0, 0, 0, piece.own_index});
}

// The bars that received pieces go to the solution in their order; the others leave the totals.
void close_bars(t_solution_global_1d& solution, const t_stock_1d_int_array& ordering, t_open_bars& bars,
                t_work_poll_1d& poll) {
    std::fill(solution.stock_bar_index.begin(), solution.stock_bar_index.end(), -1);
    solution.placed_length = 0;
    solution.stock_length_used = 0;
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const t_stock_1d_int& record = ordering.records[b];
        t_open_bar& open = bars[b];
        poll.spent(open.pieces.empty() ? 1 : t_work_poll_1d::units_per_new_bar);
        if (open.pieces.empty()) {
            solution.total_leftover -= open.leftover;
            solution.price_total -= record.price;
            if (open.leftover > 0.0) --solution.bars_with_leftover;
            continue;
        }
        auto* bar = new t_solution_single_bar_1d;
        bar->stock_index = record.own_index;
        bar->stock_length = record.length;
        bar->bar_angle1 = record.angle1;
        bar->bar_angle2 = record.angle2;
        bar->leftover = open.leftover;
        bar->price = record.price;
        bar->value_total = open.value_total;
        bar->placed_length = open.placed_length;
        bar->pieces = std::move(open.pieces);
        set_stock_bar(solution, bar->stock_index, solution.bar_count());
        solution.placed_length += bar->placed_length;
        solution.stock_length_used += bar->stock_length;
        solution.append_bar(bar);
    }
    bars.clear();
}

void pack_open_bars(t_solution_global_1d& solution, const t_part_1d_int_array& pieces,
                    const t_stock_1d_int_array& ordering, int32_t max_pieces_per_bar, int32_t blade_width,
                    t_fit_rule rule, t_work_poll_1d& poll) {
    t_open_bars bars;
    open_bars(solution, ordering, bars, poll);
    std::optional<t_room_tree> rooms;
    std::optional<t_best_fit_bars> best;
    if (rule == t_fit_rule::first)
        rooms.emplace(bars, max_pieces_per_bar, poll);
    else
        best.emplace(bars, max_pieces_per_bar);
    const auto count = static_cast<int32_t>(bars.size());
    int32_t highest = -1;
    // A piece walks a tree of the bars, root to leaf.
    const auto per_piece = static_cast<int64_t>(std::bit_width(bars.size()));
    for (const t_part_1d_int& piece : pieces.records) {
        poll.spent(per_piece);
        if (!piece_unplaced(solution, piece)) continue;
        int32_t b = -1;
        if (rooms) {
            b = rooms->first_with_room(piece);
        } else if (highest < 0) {
            // Best fit opens its first bar where the first piece fits.
            b = first_bar_with_room(bars, piece, max_pieces_per_bar);
        } else {
            // and then looks no further than one bar past the last one in use.
            best->reach(std::min(highest + 1, count - 1));
            b = best->least_room(piece);
        }
        if (b < 0) continue;
        t_open_bar& bar = bars[static_cast<std::size_t>(b)];
        const double before = bar.leftover;
        put_piece(solution, bar, ordering[b], piece, blade_width);
        if (rooms) rooms->update(b, bar);
        if (best) best->changed(b, before);
        highest = std::max(highest, b);
    }
    close_bars(solution, ordering, bars, poll);
    // What packed them goes back piece by piece: hundreds of megabytes on a large job.
    if (rooms) rooms->give_back(poll);
    release(bars, poll);
}

}  // namespace

void first_fit_open_bars(t_solution_global_1d& solution, const t_part_1d_int_array& pieces,
                         const t_stock_1d_int_array& ordering, int32_t max_pieces_per_bar,
                         int32_t blade_width, t_work_poll_1d* poll) {
    t_work_poll_1d quiet;
    pack_open_bars(solution, pieces, ordering, max_pieces_per_bar, blade_width, t_fit_rule::first,
                   poll ? *poll : quiet);
}

void best_fit_open_bars(const t_heuristic_context_1d& context, t_solution_global_1d& solution,
                        const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering) {
    t_work_poll_1d quiet;
    pack_open_bars(solution, pieces, ordering, context.max_pieces_per_bar, context.blade_width,
                   t_fit_rule::best, quiet);
}
