#include "engine_1d/stock_orders_1d.h"

#include <algorithm>
#include <vector>

#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/solution_1d.h"

namespace {

class t_stock_order_search {
public:
    t_stock_order_search(t_heuristic_context_1d& context, t_solution_global_1d& result,
                         const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering)
        : context_(context),
          result_(result),
          pieces_(pieces),
          ordering_(ordering),
          budget_(static_cast<int64_t>(context.level) * 1000),
          order_(static_cast<std::size_t>(ordering.count()), -1),
          in_use_(static_cast<std::size_t>(ordering.count()), 0),
          piece_used_(static_cast<std::size_t>(pieces.count()), 0) {}

    void run() { next_record(0); }

private:
    t_heuristic_context_1d& context_;
    t_solution_global_1d& result_;
    const t_part_1d_int_array& pieces_;
    const t_stock_1d_int_array& ordering_;
    const int64_t budget_;
    std::vector<int32_t> order_;
    std::vector<uint8_t> in_use_;
    std::vector<uint8_t> piece_used_;
    // The best filling of the bar being searched, and the subset on the way to it.
    std::vector<int32_t> subset_;
    std::vector<int32_t> best_subset_;
    int64_t best_used_ = 0;
    double best_value_ = 0.0;
    int32_t bar_length_ = 0;

    bool spent() const { return context_.node_counter >= budget_; }

    void next_record(int32_t depth) {
        if (depth == ordering_.count()) {
            cut_order();
            return;
        }
        for (int32_t i = 0; i < ordering_.count(); ++i) {
            if (spent()) return;
            const auto slot = static_cast<std::size_t>(i);
            if (in_use_[slot]) continue;
            // Records of one length take their places in their own order only.
            if (i > 0 && ordering_[i].length == ordering_[i - 1].length && !in_use_[slot - 1]) continue;
            in_use_[slot] = 1;
            order_[static_cast<std::size_t>(depth)] = i;
            next_record(depth + 1);
            in_use_[slot] = 0;
        }
    }

    // Cuts the records in the current order into a fresh solution and keeps it when it is better.
    void cut_order() {
        if (spent()) return;
        t_solution_global_1d fresh;
        fresh.reset_like(result_);
        std::fill(piece_used_.begin(), piece_used_.end(), 0);
        int32_t used = 0;
        for (int32_t position : order_) {
            if (used == pieces_.count() || spent()) break;
            const t_stock_1d_int& record = ordering_[position];
            search_bar(record.length);
            if (best_subset_.empty()) continue;
            used += static_cast<int32_t>(best_subset_.size());
            append_bar(fresh, record);
        }
        sum_stock_length_used(fresh);
        if (!spent() && is_better_solution_1d(fresh, result_, context_.type, context_.tolerance))
            result_ = fresh;
    }

    void append_bar(t_solution_global_1d& fresh, const t_stock_1d_int& record) {
        auto* bar = new t_solution_single_bar_1d;
        bar->stock_index = record.own_index;
        bar->stock_length = record.length;
        bar->bar_angle1 = record.angle1;
        bar->bar_angle2 = record.angle2;
        for (int32_t k : best_subset_) {
            const t_part_1d_int& piece = pieces_[k];
            piece_used_[static_cast<std::size_t>(k)] = 1;
            bar->pieces.push_back({0, 0, 0, piece.own_index});
            bar->placed_length += piece.length;
            set_piece_stock(fresh, piece.own_index, record.own_index);
        }
        bar->leftover = static_cast<double>(record.length - best_used_);
        bar->price = record.price;
        bar->value_total = best_value_;
        set_stock_bar(fresh, record.own_index, fresh.bar_count());
        append_bar_with_totals(fresh, bar);
    }

    // The best filling of one bar out of the unused pieces, into best_subset_ (empty: none fits).
    void search_bar(int32_t length) {
        bar_length_ = length;
        subset_.clear();
        best_subset_.clear();
        best_used_ = 0;
        best_value_ = 0.0;
        extend(-1, 0, 0.0);
    }

    // Extends the current subset, whose last piece is at last and which uses used of the bar, by
    // each later unused piece that still fits.
    void extend(int32_t last, int64_t used, double value) {
        const int32_t limit = context_.max_pieces_per_bar;
        if (limit != 0 && static_cast<int32_t>(subset_.size()) >= limit) return;
        if (used >= bar_length_) return;
        const int64_t blade = context_.blade_width;
        for (int32_t k = last + 1; k < pieces_.count(); ++k) {
            if (spent()) return;
            if (piece_used_[static_cast<std::size_t>(k)]) continue;
            const int64_t length = pieces_[k].length;
            int64_t next = 0;
            if (used + length + blade <= bar_length_)
                next = used + length + blade;
            else if (used + length <= bar_length_)
                next = bar_length_;  // fits only without its kerf: it ends the bar
            else
                continue;
            const double next_value = value + pieces_[k].value;
            subset_.push_back(k);
            consider(next, next_value);
            extend(k, next, next_value);
            subset_.pop_back();
        }
    }

    void consider(int64_t used, double value) {
        ++context_.node_counter;
        bool take = best_subset_.empty();
        if (!take && context_.type == 0) take = used > best_used_;
        if (!take && context_.type == 2) take = value > best_value_;
        if (!take) return;
        best_subset_ = subset_;
        best_used_ = used;
        best_value_ = value;
    }
};

// True when some record can hold some piece; without one no order can cut anything.
bool any_record_takes_a_piece(const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering) {
    if (pieces.empty()) return false;
    int32_t shortest = pieces[0].length;
    for (const t_part_1d_int& p : pieces.records)
        shortest = std::min(shortest, p.length);
    for (const t_stock_1d_int& r : ordering.records)
        if (r.length >= shortest) return true;
    return false;
}

}  // namespace

void enumerate_stock_orders(t_heuristic_context_1d& context, t_solution_global_1d& solution,
                            const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering) {
    context.node_counter = 0;
    // Only the bars cut count nodes: with nothing to cut, every order would be walked through
    // without ever reaching the budget.
    if (!any_record_takes_a_piece(pieces, ordering)) return;
    t_stock_order_search(context, solution, pieces, ordering).run();
}
