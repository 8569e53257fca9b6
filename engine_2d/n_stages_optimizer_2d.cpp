/*
 * Fits n-stage chromosomes into the shared single-sheet evolutionary loop. run fixes the loop
 * rules and calls evolve, which calls back set_up_chromosome (passing the first cut direction as
 * well) and init_population. The population is seeded in pairs: an even slot and the twin after it
 * share genes. Unlike the guillotine seeding, no direction or remainder-rule genes are drawn here.
 */
#include "engine_2d/n_stages_optimizer_2d.h"

#include "engine_2d/part_order_2d.h"

void t_n_stages_optimizer_2d_int::run(t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts,
                                      const t_stock_2d_int& sheet, int32_t order_rule, int32_t piece_capacity,
                                      t_factorization_array& divisors, const t_callback& progress,
                                      t_random_generator& random) {
    t_loop_rules rules;
    // Zero capacity does not end the run early, and a sheet without free area does not stop the
    // loop.
    rules.return_on_zero_capacity = false;
    rules.stop_without_free_area = false;
    // The best chromosome keeps its arrays for the next run, as the population does.
    rules.release_best = false;
    evolve(*this, out, parts, sheet, order_rule, piece_capacity, divisors, progress, random, rules);
}

void t_n_stages_optimizer_2d_int::set_up_chromosome(t_cut_2d_int_chromosome_n_stages& c, int32_t n,
                                                    const t_stock_2d_int& sheet, int32_t capacity) const {
    c.set_up(n, sheet.length, sheet.width, capacity, parameters.waste_type, parameters.first_direction);
}

void t_n_stages_optimizer_2d_int::init_population(const t_parts_array_2d_int& parts, int32_t order_rule,
                                                  t_random_generator& random) {
    const int32_t k = population_level();
    const int32_t n = parts.count();
    // j runs over even slots only; slot j + 1 is the twin.
    for (int32_t j = 0; j < 2 * k; j += 2) {
        t_cut_2d_int_chromosome_n_stages& c = population_[j];
        c.try_both_orientations = 0;
        // The rule-seeded pairs are slots 0, 2 and 4, and the rule equals j, so they use rules 0,
        // 2 and 4. With a level of 1, slot 0 takes the caller's order_rule instead.
        if (j <= 4) {
            for (int32_t q = 0; q < n; ++q)
                c.rotation[q] =
                    rotation_along_sheet(parts[q], n_stages_may_rotate(parts[q]), c.length, c.width);
            // Order rules 0, 2 and 4 seed the first three pairs.
            const int32_t rule = j == 0 && k == 1 ? order_rule : j;
            apply_order_rule(rule, parts.items.data(), c.order.data(), n);
        } else {
            // Later pairs get random rotations where a part may turn, and a shuffled block order.
            for (int32_t q = 0; q < n; ++q)
                c.rotation[q] = n_stages_may_rotate(parts[q]) ? static_cast<uint8_t>(random.next_bit()) : 0;
            shuffle_part_blocks(parts.items.data(), c.order.data(), n, random);
        }
        c.compute_runs(parts);
        c.share_genes_with(population_[j + 1]);
    }
}
