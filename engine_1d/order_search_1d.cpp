#include <algorithm>

#include "engine_1d/mitre_1d.h"
#include "engine_1d/optimizer_single_bar_1d.h"
#include "engine_1d/work_poll_1d.h"
#include "foundation/random_generator.h"

// The evolutionary search over the order of a bar's mitred pieces. Each individual of the
// population only ever gives way to a better mutant of itself; the best order found so far, its
// pieces and its leftover are kept throughout, so a stop, between generations or within one,
// loses nothing.
void t_optimizer_single_bar_1d::search_order(t_part_1d_int_array& work, std::vector<piece_flags>& out,
                                             int32_t& out_count, t_random_generator& random) {
    const int32_t n = work.count();
    // A population of none would have no first order to start from.
    const int32_t size = std::max(level, 1);
    population.assign(static_cast<std::size_t>(size), t_chromosome_1d{});
    for (t_chromosome_1d& c : population)
        c.order.resize(static_cast<std::size_t>(n));
    t_chromosome_1d child;
    t_chromosome_1d best;
    child.order.resize(static_cast<std::size_t>(n));
    best.order.resize(static_cast<std::size_t>(n));
    std::vector<piece_flags> trial;
    trial.reserve(static_cast<std::size_t>(n));
    int32_t trial_count = 0;

    // The order just evaluated (its pieces in trial) becomes the best.
    auto take_best = [&](const t_chromosome_1d& c) {
        t_chromosome_1d::copy_to(c, best, n);
        out.assign(trial.begin(), trial.end());
        out_count = trial_count;
        const t_part_1d_int* last =
            out_count > 0 ? &work[out[static_cast<std::size_t>(out_count - 1)].index] : nullptr;
        compute_bar_waste(best, cut_not_matched_angles, stock.length, stock.angle1, stock.angle2, blade_width,
                          out.data(), out_count, last, waste);
    };

    // The work of laying an order out; true once a stop was asked for.
    const auto laid_out = [&] { return poll && poll->spent(units_per_laid_piece * n); };

    identity_order(n, population[0]);
    evaluate(n, work, population[0], trial_count, trial);
    take_best(population[0]);
    bool stopped = laid_out();
    for (int32_t i = 1; i < size && !stopped; ++i) {
        t_chromosome_1d& c = population[static_cast<std::size_t>(i)];
        random_order(n, c, random);
        evaluate(n, work, c, trial_count, trial);
        if (t_chromosome_1d::is_better(c, best, precision)) take_best(c);
        stopped = laid_out();
    }

    improved = 1;
    for (;;) {
        on_generation();
        improved = 0;
        // Only the caller's generation callback ends the search; without one there is nobody to
        // end it, so the starting population is all there is. A stop the poll reported has been
        // seen by it.
        if (idle || on_generation.function == nullptr || stopped) break;
        for (t_chromosome_1d& parent : population) {
            mutate(n, parent, child, random);
            evaluate(n, work, child, trial_count, trial);
            if ((stopped = laid_out())) break;
            if (!t_chromosome_1d::is_better(child, parent, precision)) continue;
            t_chromosome_1d::copy_to(child, parent, n);
            if (t_chromosome_1d::is_better(parent, best, precision)) {
                improved = 1;
                take_best(parent);
            }
        }
    }

    for (t_part_1d_int& w : work.records)
        w.mark = 0;
    value_total = 0.0;
    for (int32_t k = 0; k < out_count; ++k) {
        t_part_1d_int& w = work[out[static_cast<std::size_t>(k)].index];
        w.mark = 1;
        value_total += w.value;
    }
    std::vector<t_chromosome_1d>().swap(population);
}
