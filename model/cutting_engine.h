#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>

#include "foundation/fractional.h"
#include "model/edge_bands.h"
#include "model/error_with_info.h"
#include "model/extra_components.h"
#include "model/parts.h"
#include "model/solution_any.h"
#include "model/solution_fractional_1d.h"
#include "model/solution_fractional_2d.h"
#include "model/statistics.h"
#include "model/stock.h"
#include "model/technical_parameters.h"

class t_bars_type_array;
class t_cut1d_interface;
class t_cut_2d_int_interface;
class t_Tolvane2D_interface;

// The one object through which the program optimises a cutting job. It owns the job (parts,
// stock, extra components, edge bands, technical parameters), the optimiser facades, the patterns
// of the last run with their statistics, and the copies an accepted plan can be undone from.
//
// A caller fills parts and stock with every id equal to the record's index (the patterns name
// parts and stock by these ids), points materials at its list of linear materials and calls run.
// Everything happens on the calling thread: the optimisers report through progress_callback,
// from which stop may be called. While a run is in progress (is_running) the engine refuses a
// second run and whatever would change the job or the results under it.
//
// A run has three paths: rectangular parts on sheets, linear parts on bars, and parts of any
// outline nested on sheets of any outline. Each groups the job by material and brings its
// optimiser's result back as layouts or patterns with their statistics.
class t_cutting_engine {
public:
    // Called often during a run; the window lets its events run there, which is where a Stop
    // click reaches stop(). It carries what it needs (the window) with it.
    using t_progress_function = std::function<void()>;

    char version[32];

    // What accept_results replaced; undo_accept_results moves it back.
    t_parts_fractional_or_true_shape_array undo_parts;
    t_extra_components_of_parts_array undo_extra_components_of_parts;
    t_stock_fractional_or_true_shape_array undo_stock;
    t_edge_bands_fractional_array undo_edge_bands;
    t_extra_components_array undo_extra_components;

    // The power of ten that made the group being optimised whole, and its exponent.
    double scale_1d = 1.0;
    double scale_2d = 1.0;
    int32_t power_of_ten_2d = 0;
    int32_t power_of_ten_1d = 0;

    // Pieces each path placed in the last run.
    int32_t placed_pieces_2d = 0;
    int32_t placed_pieces_1d = 0;
    int32_t placed_pieces_any = 0;
    // What each optimiser reported for the group just optimised.
    int32_t placed_in_group_2d = 0;
    int32_t sheets_in_group_2d = 0;
    int32_t placed_in_group_1d = 0;
    int32_t bars_in_group_1d = 0;
    int32_t sheets_in_group_any = 0;
    int32_t placed_in_group_any = 0;

    // The job.
    t_parts_fractional_or_true_shape_array parts;
    t_stock_fractional_or_true_shape_array stock;
    t_extra_components_of_parts_array extra_components_of_parts;
    t_edge_bands_fractional_array edge_bands;
    t_extra_components_array extra_components;

    // The function of the run in progress; empty for none.
    t_progress_function progress_callback;
    // progress_callback between the steps of a long stage of a run (a group copied and handed
    // over, its bars converted, the statistics); nothing outside a run. A stage that a stop ends
    // tests stop_flag itself; one that runs to its end after a stop (the conversion of the bars
    // found, the statistics) goes on calling, so that the window stays alive while it waits.
    void progress_between_steps() const {
        if (progress_callback) progress_callback();
    }
    std::unique_ptr<t_cut_2d_int_interface> engine_2d;
    std::unique_ptr<t_cut1d_interface> engine_1d;
    std::unique_ptr<t_Tolvane2D_interface> engine_any;

    // Index codes of the first value written as a fraction and of the first with decimals, as
    // the last scans found them; index_code_none when there is none.
    int32_t first_fractional_index = index_code_none;
    int32_t first_real_index = index_code_none;

    // 0 while a run is in progress; 1 when none is, or a stop was asked for. Atomic because the
    // any-shape optimiser's worker threads read it.
    std::atomic<uint8_t> stop_flag{1};

    // Seconds each path took in the last run (a monotonic clock).
    double run_seconds_2d = 0.0;
    double run_seconds_1d = 0.0;
    double run_seconds_any = 0.0;

    t_technical_parameters_fractional technical_parameters;
    // The linear materials, for masses, areas and rotation permissions; not owned, may be null.
    const t_bars_type_array* materials = nullptr;

    // The layouts and patterns of the last run.
    t_list_of_sheets_2d results_2d;
    t_list_of_bars results_1d;
    t_list_of_sheets_any results_any;

    // The stock and pieces the solutions use, with their quantities.
    t_stock_fractional_or_true_shape_array used_stock_2d;
    t_stock_fractional_or_true_shape_array used_stock_1d;
    t_stock_fractional_or_true_shape_array used_stock_any;
    t_parts_fractional_or_true_shape_array used_parts_2d;
    t_parts_fractional_or_true_shape_array used_parts_1d;
    t_parts_fractional_or_true_shape_array used_parts_any;

    t_statistical_waste_array_2d reusable_wastes_2d;
    t_statistical_waste_array_2d garbage_wastes_2d;
    t_statistical_waste_array_1d reusable_wastes_1d;
    t_statistical_waste_array_1d garbage_wastes_1d;

    // Edge band length the sheet layouts use; accept_results takes it off the inventory.
    t_edge_bands_fractional_array used_edge_bands;

    t_material_utilization_array_2d material_use_2d;
    t_material_utilization_array_1d material_use_1d;
    t_material_utilization_array_any material_use_any;

    t_totals_2d totals_2d;
    t_totals_1d totals_1d;
    t_totals_any totals_any;

    // What the last run returned.
    t_error_with_info last_error;

    // Whether the sheet and the any-shape path merge identical layouts into one of a greater
    // quantity.
    uint8_t group_identical_2d = 0;
    uint8_t group_identical_any = 0;

    t_cutting_engine();
    ~t_cutting_engine();
    // The optimiser facades hold the engine's address.
    t_cutting_engine(const t_cutting_engine&) = delete;
    t_cutting_engine& operator=(const t_cutting_engine&) = delete;

    // --- running ---------------------------------------------------------------------------------
    // Checks the job's notation (codes 10 and 11, nothing optimised), then optimises it and
    // computes the statistics. Codes 8, 9, 12 and 14 still come with whatever was solved. Ends
    // any chance to undo an accepted plan. Called while a run is in progress (from its progress
    // function), it returns code 13 at once and changes nothing.
    //
    // For the length of the run the parts and stock lists are held (t_job_list::held_by_run):
    // their operations refuse to change them, as the run walks them between progress calls.
    t_error_with_info run(t_progress_function callback, uint8_t group_identical_sheets_2d,
                          uint8_t group_identical_sheets_any);
    // Asks the run in progress to stop: the optimiser ends at its next test and keeps its best
    // result, the groups not yet started are skipped, the statistics are still computed.
    void stop();
    // From the start of run to its return, its last progress call included.
    bool is_running() const { return running_; }
    // The last run was asked to stop while it ran (its code says nothing of it: a stopped run
    // returns what it found like a finished one).
    bool stopped_by_user() const { return stopped_by_user_; }

    const char* get_version() const { return version; }
    const char* get_version_2d() const;
    const char* get_version_1d() const;

    // Deletes the layouts and patterns and empties the used lists, the leftovers and the material figures.
    // Totals and last_error stay. False, and nothing changes, while a run is in progress.
    bool clear_results();
    // Some used part shares its material (exact text) with some used stock item.
    bool has_common_material() const;

    // --- notation of the values (codes 10 and 11) ------------------------------------------------
    // The scans visit the parts (length, width, the four edge band thicknesses and grinding
    // allowances), the extra components demanded with the parts, ten technical parameters and the
    // caller's extra values, and stop at the first hit. A value has decimals when its whole part
    // is more than 1e-6 off that whole truncated to a 32-bit integer; it is a fraction when its
    // numerator is not 0.

    // The first value with decimals: true with its whole part; first_real_index := its index code
    // (index_code_none when there is none).
    bool find_real_value(std::span<const fractional_double> extra_values, double& value);
    // The first fraction: true with a copy; first_fractional_index := its index code.
    bool find_fractional_value(std::span<const fractional_double> extra_values, fractional_double& value);
    // True when every fraction is a whole number of steps of 1/2^n (and at least one step);
    // otherwise false with the first that is not and its index code (index_code_none when all fit).
    bool check_fraction_rounding(std::span<const fractional_double> extra_values, int32_t n,
                                 fractional_double& value, int32_t& index);
    // The same for a run, without extra values but with the stock rows (the fraction scan also
    // with the inventory's extra components).
    bool find_real_value_for_run(double& value);
    bool find_fractional_value_for_run(fractional_double& value);
    bool check_fraction_rounding_for_run(int32_t n, fractional_double& value, int32_t& index);
    // A run would find a fraction: the job is written in fractions. Nothing is recorded.
    bool job_has_fractions() const;

    // --- the 1D statistics -----------------------------------------------------------------------
    // Each pattern's mass and area from its material (0 for a material not listed).
    void compute_mass_and_area_1d();
    // Rebuilds the used stock and parts, the leftovers, the material figures and the totals from
    // results_1d; the same figures every time it runs on the same patterns.
    void compute_statistics_1d();
    // The totals and the per-material percentages from material_use_1d. Run time is left alone.
    void compute_totals_1d();

    // --- the sheet statistics --------------------------------------------------------------------
    // Rebuilds the used stock and parts, the waste rectangles, the material figures and the totals
    // from results_2d.
    void compute_statistics_2d();
    // The edge band length the layouts' pieces take, per band name, into used_edge_bands.
    void compute_used_edge_bands();
    // The totals and the per-material percentages from material_use_2d. Run time is left alone.
    void compute_totals_2d();

    // --- the any-shape statistics ----------------------------------------------------------------
    // Rebuilds the used stock and parts, the material figures and the totals from results_any. A
    // layout or piece whose id names no stock item or part (a project's, or a changed job) leaves
    // both used lists empty and the totals as they were.
    void compute_statistics_any();
    void compute_totals_any();

    // --- the plan ------------------------------------------------------------------------------
    // Applies the last run's patterns to the job: used stock and placed parts are taken off,
    // reusable leftovers join the stock. In a job written in fractions a leftover joins in that
    // notation, its length rounded down to whole steps of the chosen inch unit, so the stock
    // stays fit for the next run. False, and nothing changes, while a plan is accepted or a run
    // is in progress.
    bool accept_results();
    // Puts back what accept_results changed. False, and nothing changes, when no plan is
    // accepted or a run is in progress.
    bool undo_accept_results();
    // Between accept_results and undo_accept_results or the next run.
    bool plan_is_accepted() const { return plan_accepted_; }
    // The small pipe job a first start shows. False, and nothing changes, while a run is in
    // progress.
    bool load_example_job();

private:
    bool plan_accepted_ = false;
    bool running_ = false;
    bool stopped_by_user_ = false;

    // What clear_results does, also for run's own start.
    void clear_all_results();

    // The sheet path of run: one optimiser run per material, for the materials without
    // true-shape parts or stock.
    t_error_with_info run_2d(const t_progress_function& callback);
    void set_parameters_2d(double scale);
    // Hands one group to the optimiser and runs it; the layouts arrive through on_finished_2d.
    void set_group_2d(const t_parts_fractional_or_true_shape_array& group_parts, int32_t demand_count,
                      const t_stock_fractional_or_true_shape_array& group_stock, int32_t stock_count);
    static void on_progress_2d(void* user);
    static void on_finished_2d(void* user);
    // Result sheet i of the optimiser as a layout in the job's units.
    t_solution_fractional_2d* convert_sheet_2d(int32_t i);
    // Where the layouts of the group being optimised begin in results_2d.
    int32_t first_layout_of_group_2d_ = 0;

    // The linear path of run: one optimiser run per group of material and width.
    t_error_with_info run_1d(const t_progress_function& callback);
    // The technical parameters in the optimiser's units.
    void set_parameters_1d(double scale);
    // Hands one group to the optimiser and runs it; the patterns arrive through on_finished_1d. A
    // stop asked for before the run starts ends the hand-over, and the group is not run.
    void set_group_1d(const t_parts_fractional_or_true_shape_array& group_parts, int32_t demand_count,
                      const t_stock_fractional_or_true_shape_array& group_stock, int32_t stock_count);

    // The 1D optimiser's callbacks; user is the engine.
    static void on_progress_1d(void* user);
    static void on_finished_1d(void* user);
    static void on_heuristic_done_1d(void* user);
    static void on_stock_length_done_1d(void* user);
    // Lets the caller's events run and passes a stop on to the optimiser.
    void relay_progress_1d();

    // The nesting path of run: for each material with a true-shape part or sheet, its true-shape
    // and rectangular parts nested on its sheets, in the job's own units.
    t_error_with_info run_any(const t_progress_function& callback);
    void set_parameters_any();
    // Hands one group to the optimiser as outlines and runs it; the layouts arrive through
    // on_finished_any.
    void set_group_any(const t_parts_fractional_or_true_shape_array& group_parts, int32_t demand_count,
                       const t_stock_fractional_or_true_shape_array& group_stock, int32_t stock_count);
    // The nesting optimiser's events; user is the engine. Progress may arrive on its worker threads.
    static void on_progress_any(void* user);
    static void on_finished_any(void* user);
    static void on_prepared_any(void* user);
    static void on_fourth_any(void* user);
    // The plain progress function of a nesting run: it takes no argument and acts on the engine
    // whose nesting run is in progress.
    static void progress_any_plain();
    // Lets the caller's events run, only on the thread that called run, and passes a stop on.
    void relay_progress_any();
    // Result sheet i of the nesting optimiser into layout.
    void convert_sheet_any(t_solution_any& layout, int32_t i);
    // Where the layouts of the group being nested begin in results_any.
    int32_t first_layout_of_group_any_ = 0;
    // The thread that called run: the only one on which progress_callback is called.
    std::thread::id run_thread_;

    // What every optimiser's progress call does: the caller's events run first (on the thread
    // that called run), then a stop is passed on, so that a Stop clicked among those events
    // reaches the optimiser at this call rather than at its next, which may be far off.
    template <class Optimiser>
    void relay_progress(Optimiser& optimiser) {
        if (progress_callback && std::this_thread::get_id() == run_thread_) progress_callback();
        if (stop_flag != 0) optimiser.stop_optimization();
    }
};
