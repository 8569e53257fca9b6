/*
 * Fits guillotine chromosomes into the shared single-sheet evolutionary loop. run fixes the loop
 * rules and hands control to evolve, which calls back set_up_chromosome and init_population. The
 * population is seeded in pairs: the chromosome at an even slot i and its twin at i + 1 share
 * genes. Sheet dimensions, the piece capacity and the waste type reach each chromosome through
 * set_up_chromosome.
 */
#include "engine_2d/guillotine_optimizer_2d.h"

#include "engine_2d/part_order_2d.h"

void t_guillotine_optimizer_2d_int::run(t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts,
                                        const t_stock_2d_int& sheet, int32_t order_rule,
                                        int32_t piece_capacity, t_factorization_array& divisors,
                                        const t_callback& progress, t_random_generator& random) {
    t_loop_rules rules;
    // With zero piece capacity the loop returns at once, and it stops when the sheet has no free
    // area. Whether the best chromosome is freed follows release_after_run.
    rules.return_on_zero_capacity = true;
    rules.stop_without_free_area = true;
    rules.release_best = release_after_run == 1;
    evolve(*this, out, parts, sheet, order_rule, piece_capacity, divisors, progress, random, rules);
}

void t_guillotine_optimizer_2d_int::set_up_chromosome(t_cut_2d_int_chromosome_guillotine& c, int32_t n,
                                                      const t_stock_2d_int& sheet, int32_t capacity) const {
    c.set_up(n, sheet.length, sheet.width, capacity, parameters.waste_type);
}

void t_guillotine_optimizer_2d_int::init_population(const t_parts_array_2d_int& parts, int32_t order_rule,
                                                    t_random_generator& random) {
    const int32_t k = population_level();
    const int32_t n = parts.count();
    // Only the even slots are filled directly; each odd slot gets its genes from share_genes_with.
    for (int32_t i = 0; i < 2 * k; i += 2) {
        t_cut_2d_int_chromosome_guillotine& c = population_[i];
        c.try_both_orientations = 0;
        // Each chromosome draws its own remainder rule bit.
        c.remainder_rule = static_cast<uint8_t>(random.next_bit());
        if (i <= 8) {
            // The first five pairs start from the order rules, each part's longer side along the
            // sheet's longer side.
            for (int32_t q = 0; q < n; ++q) {
                c.rotation[q] =
                    rotation_along_sheet(parts[q], guillotine_may_rotate(parts[q]), c.length, c.width);
                c.direction[q] = static_cast<uint8_t>(random.next_bit());
            }
            // Slots 0, 2, 4, 6 and 8 take order rules 0 to 4; for example, i = 6 gives rule 3.
            // With a level of 1 there is a single pair, and it uses the caller's order_rule.
            const int32_t rule = k == 1 ? order_rule : i / 2;
            apply_order_rule(rule, parts.items.data(), c.order.data(), n);
        } else {
            for (int32_t q = 0; q < n; ++q) {
                // Parts that may not turn keep rotation 0; the others get a random bit.
                c.rotation[q] = guillotine_may_rotate(parts[q]) ? static_cast<uint8_t>(random.next_bit()) : 0;
                c.direction[q] = static_cast<uint8_t>(random.next_bit());
            }
            shuffle_part_blocks(parts.items.data(), c.order.data(), n, random);
        }
        // Runs are computed only after order and rotation are final for this chromosome.
        c.compute_runs(parts);
        // The twin shares the genes and tries both orientations of every block.
        c.share_genes_with(population_[i + 1]);
        // The twin takes the same directions but draws its own remainder rule, so the pair can
        // differ there.
        population_[i + 1].direction = c.direction;
        population_[i + 1].remainder_rule = static_cast<uint8_t>(random.next_bit());
    }
}
