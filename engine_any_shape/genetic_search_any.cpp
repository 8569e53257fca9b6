/*
 * Runs a mutation-only genetic search for one sheet. Parents are seeded from presets and
 * evaluated; then in each generation every parent gets one mutated child, which replaces it when
 * better. t_batch_evaluator_any does the evaluations, either in sequence with reuse of duplicates
 * and progress notification, or across threads through the slice helpers. search_sheet_any derives
 * the stale limit from the optimisation level and may run the loop twice, keeping the better
 * outcome.
 */
#include "engine_any_shape/genetic_search_any.h"

#include <algorithm>
#include <vector>

#include "engine_any_shape/chromosome_nested_any.h"
#include "engine_any_shape/evaluation_threads.h"
#include "engine_any_shape/parameters_any.h"
#include "engine_any_shape/search_job_any.h"

namespace {

// Probability that a mutation also flips the placement rule.
constexpr double direction_flip_probability = 0.1;

// The best of the first n chromosomes; the earlier one on ties.
int32_t best_of(const std::vector<t_chromosome_nested_any>& population, int32_t n) {
    // An n of 1 or less returns 0 without any comparison.
    int32_t best = 0;
    for (int32_t i = 1; i < n; ++i)
        if (compare_chromosomes_any(population[i], population[best]) > 0) best = i;
    return best;
}

}  // namespace

t_batch_evaluator_any::t_batch_evaluator_any(const t_evaluation_input_any& input, int32_t workers,
                                             int32_t orientation_rasters, const t_progress_any& progress,
                                             const t_run_flags_any& flags)
    : input_(input),
      workspaces_(static_cast<std::size_t>(std::max(workers, 1))),
      progress_(progress),
      flags_(flags) {
    for (t_evaluation_workspace_any& w : workspaces_)
        w.prepare(orientation_rasters, input.parameters->cutter_type);
}

void t_batch_evaluator_any::evaluate(t_chromosome_nested_any* batch, int32_t n) {
    // The path is fixed by the workspace count given at construction, not by n.
    if (workspaces_.size() == 1)
        evaluate_here(batch, n);
    else
        evaluate_on_threads(batch, n);
}

void t_batch_evaluator_any::evaluate_here(t_chromosome_nested_any* batch, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        int32_t j = 0;
        // Linear scan for an earlier chromosome of this batch with equal genes; it is quadratic in
        // n but spares placing duplicates again.
        while (j < i && !batch[j].genes_equal(batch[i]))
            ++j;
        if (j < i)
            batch[i].assign(batch[j]);
        else
            batch[i].evaluate(input_, workspaces_[0], &progress_);
        progress_.notify();
        // Once any flag is set, the loop stops after the chromosome just finished; the rest of the
        // batch keeps what it held.
        if (flags_.any_set()) return;
    }
}

void t_batch_evaluator_any::evaluate_on_threads(t_chromosome_nested_any* batch, int32_t n) {
    const std::vector<t_slice_any> slices = evaluation_slices(n, static_cast<int32_t>(workspaces_.size()));
    run_slices_on_threads(slices, [this, batch](int32_t w, const t_slice_any& slice) {
        for (int32_t i = slice.first; i < slice.last; ++i) {
            // Each thread touches only workspaces_[w] and the batch indices of its own slice;
            // progress is passed as null, so no notification comes from a worker thread.
            batch[i].evaluate(input_, workspaces_[w], nullptr);
            if (flags_.any_set()) return;
        }
    });
}

void run_genetic_loop_any(const t_optimizer_single_sheet_any& single, const t_evaluation_input_any& input,
                          int32_t level, int32_t orientation_rasters, const t_progress_any& progress,
                          t_run_flags_any& flags, t_chromosome_nested_any& result,
                          t_random_generator& random) {
    // The population size is level clamped to 1..42; the vector below holds 2p chromosomes,
    // parents at [0,p) and children at [p,2p).
    const int32_t p = std::clamp(level, 1, max_population_any);
    const int32_t workers = evaluation_worker_count(p, input.parameters->num_threads);
    t_batch_evaluator_any evaluator(input, workers, orientation_rasters, progress, flags);
    flags.finished.store(0);

    // Parents first, then their children.
    std::vector<t_chromosome_nested_any> population(static_cast<std::size_t>(2 * p));
    // Every slot, children included, is built for this sheet's parts; only the parents then get
    // starting genes, parent i from index i.
    for (t_chromosome_nested_any& c : population)
        build_chromosome_any(*input.parts, *input.list, *input.parameters, c);
    for (int32_t i = 0; i < p; ++i)
        population[i].init_from_preset(*input.parts, i, *input.list, random);
    evaluator.evaluate(population.data(), p);
    result.assign(population[best_of(population, p)]);

    int32_t stale = 0;
    do {
        progress.notify();
        // A stop seen here leaves result as the best found so far.
        if (flags.any_set()) break;
        for (int32_t i = 0; i < p; ++i) {
            // Children are mutated on this thread before the batch is evaluated, so the order of
            // random draws does not depend on how evaluation is split.
            population[p + i].assign(population[i]);
            population[p + i].mutate(random, direction_flip_probability);
        }
        evaluator.evaluate(population.data() + p, p);
        // A child must be strictly better to replace its parent; on a tie the parent stays.
        for (int32_t i = 0; i < p; ++i)
            if (compare_chromosomes_any(population[p + i], population[i]) > 0)
                population[i].assign(population[p + i]);
        const t_chromosome_nested_any& best = population[best_of(population, p)];
        const bool improving = compare_chromosomes_any(best, result) > 0;
        if (improving) result.assign(best);
        // With stale_limit 1 the loop ends after the first generation whose best does not beat
        // result.
        stale = improving ? 0 : stale + 1;
    } while (stale < single.stale_limit);
}

void search_sheet_any(t_optimizer_single_sheet_any& single, const t_evaluation_input_any& input,
                      int32_t level, int32_t orientation_rasters, const t_progress_any& progress,
                      t_run_flags_any& flags, t_chromosome_nested_any& result, t_random_generator& random) {
    const int32_t configured = input.parameters->optimization_level;
    // Example: a level of 250 gives 250 / 100 + 1 = 3; any level below 100 gives 1.
    single.stale_limit = configured / 100 + 1;
    run_genetic_loop_any(single, input, level, orientation_rasters, progress, flags, result, random);
    if (flags.any_set() || configured < 43) return;
    // A second, independent loop: the mutations take another course from the same start.
    t_chromosome_nested_any second;
    // second is built afresh, and the random generator goes on from where the first loop left it,
    // which is what sends the second loop another way.
    build_chromosome_any(*input.parts, *input.list, *input.parameters, second);
    run_genetic_loop_any(single, input, level, orientation_rasters, progress, flags, second, random);
    // Only a strictly better second outcome replaces result.
    if (compare_chromosomes_any(second, result) > 0) result.assign(second);
}
