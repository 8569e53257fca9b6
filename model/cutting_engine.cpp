/*
 * Builds the engine by wiring its three optimiser facades to the engine's static callbacks, then
 * runs a job through them. run refuses a nested call, marks the run and holds the parts and stock
 * lists for its whole span, clears the old results, and refuses a job that mixes decimals with
 * fractions or uses fractions finer than the chosen inch step. It then times the sheet, linear and
 * any-shape paths in that order, and skips the later ones once stop_flag is set. It reports the
 * first path error, or the pieces left unplaced. The rest clears results, tests for a shared
 * material and loads a small example job.
 */
#include "model/cutting_engine.h"

#include <chrono>
#include <cstring>

#include "engine_1d/cut1d_interface.h"
#include "engine_2d/cut_2d_int_interface.h"
#include "engine_any_shape/tolvane2d_interface.h"

namespace {

constexpr const char* engine_version = "2026.10.10.0";

// Runs a path and gives the seconds it took, from a clock that never jumps with the wall time.
template <class F>
double seconds_of(F path) {
    const auto start = std::chrono::steady_clock::now();
    path();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

t_cutting_engine::t_cutting_engine()
    : engine_2d(std::make_unique<t_cut_2d_int_interface>()),
      engine_1d(std::make_unique<t_cut1d_interface>()),
      engine_any(std::make_unique<t_Tolvane2D_interface>()) {
    // Zeroing the whole buffer and copying at most sizeof version - 1 characters leaves the last
    // byte 0, so version stays terminated even if the text were longer.
    std::memset(version, 0, sizeof version);
    std::strncpy(version, engine_version, sizeof version - 1);
    // Each facade gets this as the user pointer handed back to its callbacks.
    engine_any->set_callbacks(this, on_progress_any, on_finished_any, on_prepared_any, on_fourth_any);
    engine_2d->set_callbacks(this, on_progress_2d, on_finished_2d);
    engine_1d->set_callbacks(this, on_progress_1d, on_finished_1d, on_heuristic_done_1d,
                             on_stock_length_done_1d);
}

t_cutting_engine::~t_cutting_engine() = default;

const char* t_cutting_engine::get_version_2d() const {
    return engine_2d->get_version();
}

const char* t_cutting_engine::get_version_1d() const {
    return engine_1d->get_version();
}

t_error_with_info t_cutting_engine::run(t_progress_function callback, uint8_t group_identical_sheets_2d,
                                        uint8_t group_identical_sheets_any) {
    // A run started from the progress function of another would pull the job and the results
    // from under it.
    if (running_) {
        // A fresh error is returned and last_error is left alone, so the outer run's result is not
        // disturbed.
        t_error_with_info refused;
        refused.code = run_code_already_running;
        return refused;
    }
    // Every way out of the run, the refusals of codes 10 and 11 included, ends it the same way.
    struct t_running_scope {
        t_cutting_engine& e;
        explicit t_running_scope(t_cutting_engine& engine) : e(engine) {
            e.running_ = true;
            e.stopped_by_user_ = false;
            // 0 lets the paths' loops and the optimisers run; a stop() from a progress call sets
            // it back to 1.
            e.stop_flag = 0;
            e.parts.set_held_by_run(true);
            e.stock.set_held_by_run(true);
        }
        ~t_running_scope() {
            e.stop_flag = 1;
            e.parts.set_held_by_run(false);
            e.stock.set_held_by_run(false);
            // What the function holds (a window) may be gone once the run has returned.
            e.progress_callback = nullptr;
            e.running_ = false;
        }
        t_running_scope(const t_running_scope&) = delete;
        t_running_scope& operator=(const t_running_scope&) = delete;
    } running(*this);

    group_identical_2d = group_identical_sheets_2d;
    group_identical_any = group_identical_sheets_any;
    // Recorded before any path starts, because relay_progress calls progress_callback only on this
    // thread.
    run_thread_ = std::this_thread::get_id();

    // A new run ends the plan that could still be undone.
    undo_parts.clear();
    undo_stock.clear();
    plan_accepted_ = false;
    // Called directly: clear_results would refuse here, as running_ is already true.
    clear_all_results();
    run_seconds_2d = 0.0;
    run_seconds_1d = 0.0;
    run_seconds_any = 0.0;

    // Both scans run, so a refusal can name the two values that clash.
    double real_value = 0.0;
    fractional_double fractional_value;
    find_real_value_for_run(real_value);
    find_fractional_value_for_run(fractional_value);
    // A part of 12.5 with another of 3 1/4 is refused here, naming both index codes and both
    // values.
    if (first_real_index != index_code_none && first_fractional_index != index_code_none) {
        last_error.reset();
        last_error.code = run_code_mixed_notations;
        last_error.int_details[0] = first_real_index;
        last_error.int_details[1] = first_fractional_index;
        last_error.real_details[0] = real_value;
        last_error.fractional_details[0] = fractional_value;
        return last_error;
    }
    int32_t offending_index = index_code_none;
    // The settings index is one below the exponent: index 3 gives n = 4, steps of 1/16, so 3/32 is
    // refused.
    if (!check_fraction_rounding_for_run(technical_parameters.round_to_fractional_power_of_2_index + 1,
                                         fractional_value, offending_index)) {
        last_error.reset();
        last_error.code = run_code_fraction_too_fine;
        last_error.int_details[0] = offending_index;
        last_error.fractional_details[0] = fractional_value;
        return last_error;
    }

    // Counted before the paths run, for the comparison with the placed pieces at the end.
    const int32_t demanded = parts.count_pieces();
    placed_pieces_2d = 0;
    placed_pieces_1d = 0;
    placed_pieces_any = 0;

    t_error_with_info error_2d;
    run_seconds_2d = seconds_of([&] { error_2d = run_2d(callback); });
    totals_2d.run_time = run_seconds_2d;

    t_error_with_info error_1d;
    // A stop during the sheet path skips the later paths, and their seconds and run times stay
    // unchanged.
    if (stop_flag == 0) {
        run_seconds_1d = seconds_of([&] { error_1d = run_1d(callback); });
        totals_1d.run_time = run_seconds_1d;
    }

    t_error_with_info error_any;
    if (stop_flag == 0) {
        run_seconds_any = seconds_of([&] { error_any = run_any(callback); });
        totals_any.run_time = run_seconds_any;
    }

    // The first path error counts, sheets before any-shape before linear; without one, pieces
    // left over are reported.
    last_error.reset();
    if (error_2d.code != run_code_success)
        last_error = error_2d;
    else if (error_any.code != run_code_success)
        last_error = error_any;
    else if (error_1d.code != run_code_success)
        last_error = error_1d;
    else if (placed_pieces_2d + placed_pieces_1d + placed_pieces_any < demanded)
        last_error.code = run_code_not_all_placed;
    return last_error;
}

void t_cutting_engine::stop() {
    // Outside a run this has no lasting effect: the next run sets stop_flag back to 0 when it
    // starts.
    stop_flag = 1;
    if (running_) stopped_by_user_ = true;
}

bool t_cutting_engine::clear_results() {
    // Results stay as they are during a run, since the paths are still writing them.
    if (running_) return false;
    clear_all_results();
    return true;
}

void t_cutting_engine::clear_all_results() {
    results_2d.clear();
    results_1d.clear();
    results_any.clear();
    used_stock_2d.clear();
    used_stock_1d.clear();
    used_stock_any.clear();
    used_parts_2d.clear();
    used_parts_1d.clear();
    used_parts_any.clear();
    reusable_wastes_2d.clear();
    garbage_wastes_2d.clear();
    reusable_wastes_1d.clear();
    garbage_wastes_1d.clear();
    material_use_2d.clear();
    material_use_1d.clear();
    material_use_any.clear();
}

bool t_cutting_engine::has_common_material() const {
    // Parts and stock items with use_it off are skipped; an empty list on either side gives false.
    for (const t_part_fractional_or_true_shape& part : parts.items) {
        if (!part.use_it) continue;
        for (const t_stock_fractional_or_true_shape& item : stock.items)
            if (item.use_it && item.material.equals(part.material)) return true;
    }
    return false;
}

bool t_cutting_engine::load_example_job() {
    if (running_) return false;
    struct example_part {
        int32_t length;
        uint32_t quantity;
        const char* label;
    };
    // 54 pieces in all (3+5+7+6+3+30), all of material "pipe" like the stock, so
    // has_common_material holds for this job.
    static constexpr example_part example_parts[] = {
        {620, 3, "john"},  {600, 5, "mike"},  {650, 7, "jenny"},
        {890, 6, "alice"}, {740, 3, "jason"}, {457, 30, "1D"},
    };
    parts.clear();
    for (const example_part& e : example_parts) {
        t_part_fractional_or_true_shape part;
        part.length = fractional_double(e.length);
        part.quantity = e.quantity;
        part.label = e.label;
        part.material = "pipe";
        // The count before the push is the new record's index, which keeps each id equal to its
        // index as the patterns need.
        part.id = parts.count();
        parts.items.push_back(std::move(part));
    }
    parts.saved = 0;

    stock.clear();
    // Two stock lengths: 10 bars of 3000 and 100 of 2800.
    for (const auto& [length, quantity] : {std::pair{3000, 10u}, std::pair{2800, 100u}}) {
        t_stock_fractional_or_true_shape item;
        item.length = fractional_double(length);
        item.quantity = quantity;
        item.material = "pipe";
        item.id = stock.count();
        stock.items.push_back(std::move(item));
    }
    stock.saved = 0;
    return true;
}
