#pragma once

#include <cstdint>
#include <vector>

#include "engine_any_shape/chromosome_nested_any.h"

struct t_run_flags_any;
struct t_progress_any;
struct t_random_generator;

// The largest population of the genetic search of one sheet.
constexpr int32_t max_population_any = 42;

// Evaluates batches of chromosomes: with one worker on the calling thread, with notifications,
// and a chromosome whose genes equal an earlier one's of the batch takes over that one's result
// (its order too, so it may differ from what placing it would have given); with more workers,
// each on a thread of its own with its own workspace, over slices of the batch, without
// notifications and without sharing results. The input is only read while a batch runs.
class t_batch_evaluator_any {
public:
    t_batch_evaluator_any(const t_evaluation_input_any& input, int32_t workers, int32_t orientation_rasters,
                          const t_progress_any& progress, const t_run_flags_any& flags);
    void evaluate(t_chromosome_nested_any* batch, int32_t n);

private:
    void evaluate_here(t_chromosome_nested_any* batch, int32_t n);
    void evaluate_on_threads(t_chromosome_nested_any* batch, int32_t n);

    const t_evaluation_input_any& input_;
    std::vector<t_evaluation_workspace_any> workspaces_;
    const t_progress_any& progress_;
    const t_run_flags_any& flags_;
};

// The search of one sheet; made afresh for every sheet.
class t_optimizer_single_sheet_any {
public:
    // Generations without improvement after which a genetic loop ends.
    int32_t stale_limit = 1;
};

// The genetic search of one sheet for the parts input.list: a population of min(level, 42)
// chromosomes, one child each per generation by mutation, a child replacing its parent when
// better, until stale_limit generations in a row bring no better chromosome. The best ends in
// result. At an optimisation level of 43 or more the loop runs a second time from the start and
// result keeps the better outcome. All draws of random are made on the calling thread, in a fixed
// order, so a seed repeats its result for any number of worker threads above one.
void search_sheet_any(t_optimizer_single_sheet_any& single, const t_evaluation_input_any& input,
                      int32_t level, int32_t orientation_rasters, const t_progress_any& progress,
                      t_run_flags_any& flags, t_chromosome_nested_any& result, t_random_generator& random);

// One genetic loop into result (above); exposed for its tests.
void run_genetic_loop_any(const t_optimizer_single_sheet_any& single, const t_evaluation_input_any& input,
                          int32_t level, int32_t orientation_rasters, const t_progress_any& progress,
                          t_run_flags_any& flags, t_chromosome_nested_any& result,
                          t_random_generator& random);
