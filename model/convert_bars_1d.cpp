#include "model/convert_bars_1d.h"

#include <memory>

#include "engine_1d/cut1d_interface.h"
#include "model/error_with_info.h"
#include "model/parts.h"
#include "model/solution_fractional_1d.h"
#include "model/stage_progress.h"
#include "model/stock.h"
#include "model/technical_parameters.h"

namespace {

// The record an id names, or null: ids come from the optimiser or from a file and are checked
// before they index anything.
template <class Items>
auto record_of(Items& items, int32_t id) -> decltype(&items[0]) {
    return id >= 0 && static_cast<std::size_t>(id) < items.size() ? &items[static_cast<std::size_t>(id)]
                                                                  : nullptr;
}

// How the sizes of a job with fractions come back: in steps of 1/scale, shown as fractions of the
// chosen inch unit where they are whole steps of it.
class t_fraction_rebuild {
public:
    t_fraction_rebuild(bool active, double scale, int32_t round_index)
        : active_(active), scale_(scale), steps_(inch_steps(round_index + 1)) {}

    bool active() const { return active_; }
    // Always, in a job with fractions.
    void rebuild(fractional_double& x) const {
        if (active_) x.round_to_denominator(scale_);
    }
    // Only where the value is a whole number of inch steps: a cut position of a mitre may be none.
    void rebuild_when_it_fits(fractional_double& x) const {
        if (active_ && fractional_double::fits_denominator(x, scale_, steps_)) x.round_to_denominator(scale_);
    }

private:
    // 2^n; the settings keep n within 1 .. 6, the bounds only keep the shift defined.
    static int32_t inch_steps(int32_t n) { return int32_t(1) << (n < 0 ? 0 : n > 30 ? 30 : n); }

    bool active_;
    double scale_;
    int32_t steps_;
};

fractional_double plain(double x) {
    fractional_double v;
    v.assign_double(x);
    return v;
}

// The end angles of a piece as it lies in the bar, after the turns the optimiser made.
void turn_angles(double& a1, double& a2, uint8_t about_ox, uint8_t about_oy, uint8_t about_oz) {
    if (about_ox) {
        a1 = 180.0 - a1;
        a2 = 180.0 - a2;
    }
    if (about_oy) {
        const double first = 180.0 - a2;
        a2 = 180.0 - a1;
        a1 = first;
    }
    if (about_oz) std::swap(a1, a2);
}

}  // namespace

double unit_price_1d(const t_stock_fractional_or_true_shape& item, double length, int32_t price_per_what) {
    if (price_per_what == 1) return item.price;
    return length > 0.0 ? item.price / length : 0.0;
}

const t_stock_fractional_or_true_shape* stock_item_of(const t_stock_fractional_or_true_shape_array& stock,
                                                      int32_t id) {
    return record_of(stock.items, id);
}

t_stock_fractional_or_true_shape* stock_item_of(t_stock_fractional_or_true_shape_array& stock, int32_t id) {
    return record_of(stock.items, id);
}

void convert_bars_1d(const t_cut1d_interface& facade, t_list_of_bars& results,
                     const t_parts_fractional_or_true_shape_array& parts,
                     const t_stock_fractional_or_true_shape_array& stock, double scale,
                     int32_t first_fractional_index, const t_technical_parameters_fractional& parameters,
                     const std::function<void()>& progress) {
    t_stage_progress stage(progress);
    const t_fraction_rebuild fractions(first_fractional_index != index_code_none, scale,
                                       parameters.round_to_fractional_power_of_2_index);
    const int32_t price_per_what = parameters.price_per_what;
    const int32_t bars = facade.get_number_of_bars();
    // A bar can only be like one of its own group: the groups before cut other parts. Their
    // patterns, thousands on a job of many groups, are not indexed again for every group.
    t_bar_merger_1d merger(results, results.tail);
    for (int32_t b = 0; b < bars; ++b) {
        auto pattern = std::make_unique<t_solution_fractional_1d>();
        t_solution_fractional_1d& p = *pattern;
        p.quantity = 1;

        int32_t stock_index = -1;
        int32_t stock_id = -1;
        facade.get_bar_stock(b, stock_index, stock_id);
        p.id = stock_id;
        int32_t scaled_length = 0;
        int32_t repository_id = -1;
        facade.get_repository_piece(stock_index, scaled_length, p.bar_price, p.priority, p.a1, p.a2,
                                    repository_id);
        p.length = plain(scaled_length / scale);
        p.width = plain(facade.get_width() / scale);
        const t_stock_fractional_or_true_shape* item = stock_item_of(stock, p.id);
        if (item) {
            p.label = item->label;
            p.trim.left = item->trim.left;
            p.trim.right = item->trim.right;
        }
        fractions.rebuild(p.width);
        fractions.rebuild(p.length);
        // The optimiser cut the trimmed length; the pattern shows the whole bar.
        p.length.add_assign(p.trim.right);
        p.length.add_assign(p.trim.left);

        int32_t piece_count = 0;
        facade.get_bar_number_of_pieces(b, piece_count, stock_index, stock_id);
        stage.step(piece_count + 1);
        p.allocate_pieces(piece_count);
        for (int32_t j = 0; j < piece_count; ++j) {
            t_piece_fractional_1d& piece = p.pieces[static_cast<std::size_t>(j)];
            int32_t demand_index = -1;
            facade.get_bar_piece(b, j, stock_index, demand_index, piece.rotated_ox, piece.rotated_oy,
                                 piece.rotated_oz, stock_id, piece.id);
            double positions[4] = {};
            facade.get_bar_piece_positions(b, j, positions[0], positions[1], positions[2], positions[3]);
            piece.start_bottom_x = plain(positions[0] / scale);
            piece.end_bottom_x = plain(positions[1] / scale);
            piece.start_top_x = plain(positions[2] / scale);
            piece.end_top_x = plain(positions[3] / scale);

            int32_t piece_length = 0;
            int32_t demand_id = -1;
            double a1 = 90.0;
            double a2 = 90.0;
            facade.get_demand_piece(demand_index, piece_length, a1, a2, demand_id);
            piece.original_a1 = a1;
            piece.original_a2 = a2;
            turn_angles(a1, a2, piece.rotated_ox, piece.rotated_oy, piece.rotated_oz);
            piece.a1 = a1;
            piece.a2 = a2;
            piece.length = plain(piece_length / scale);
            if (const t_part_fractional_or_true_shape* part = record_of(parts.items, piece.id)) {
                piece.customer = part->customer;
                piece.label = part->label;
                piece.color = static_cast<int32_t>(part->color);
            }
            fractions.rebuild(piece.length);
            for (fractional_double* x :
                 {&piece.start_bottom_x, &piece.end_bottom_x, &piece.start_top_x, &piece.end_top_x})
                fractions.rebuild_when_it_fits(*x);
            if (item)
                piece.price =
                    piece.length.to_double() * unit_price_1d(*item, p.length.to_double(), price_per_what);
        }

        double leftover = 0.0;
        double leftover_a1 = 90.0;
        double leftover_a2 = 90.0;
        facade.get_bar_waste(b, leftover, leftover_a1, leftover_a2, stock_index, stock_id);
        p.waste.length = plain(leftover / scale);
        p.waste.a1 = leftover_a1;
        p.waste.a2 = leftover_a2;
        // Taken as a plain difference and rebuilt below: the difference of a fraction and a decimal
        // would keep both, and a bar of 96 1/2 less a leftover of 10.25 would read "85.75 1/2".
        p.size_of_parts = plain(p.length.to_double() - p.waste.length.to_double());
        if (item)
            p.solution_cost =
                p.size_of_parts.to_double() * unit_price_1d(*item, item->length.to_double(), price_per_what);
        fractions.rebuild_when_it_fits(p.waste.length);
        fractions.rebuild_when_it_fits(p.size_of_parts);

        if (p.waste.length.less(parameters.parameters_1d.minimal_useful_size))
            p.garbage_waste.add_assign(p.waste.length);
        merger.add_or_merge(pattern.release());
    }
}
