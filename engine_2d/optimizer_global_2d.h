#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine_2d/records_2d.h"
#include "engine_2d/sheet_2d.h"
#include "engine_2d/solution_global_2d.h"
#include "foundation/callback.h"

class t_cut_2d_int_ss_interface;
class t_cut1d_interface;
class t_factorization_array;
struct t_random_generator;

// How much searching a job gets, from its complexity (distinct sheet sizes times the parts that
// fit on the last sheet by area): the repetitions of each order rule in the first phase and the
// stale limit of every single-sheet search, then the level and repetitions of the second phase
// (none when second_repetitions is 0).
struct t_search_plan_2d {
    int32_t first_repetitions = 0;
    int32_t stale_limit = 0;
    int32_t second_level = 0;
    int32_t second_repetitions = 0;
};
t_search_plan_2d plan_search_2d(int64_t complexity, int32_t part_count, int32_t level);

// The search order of the stock: priority ascending, area ascending (within 1e-4), own index.
void sort_stock_2d(std::vector<t_stock_2d_int>& stock);

// The sheet-by-sheet optimiser behind the 2D facade. A run lays all demanded parts out on the
// stock sheets: a job whose parts span the usable width (or length) of every sheet goes to the 1D
// optimiser as strips; otherwise whole solutions are built greedily, one sheet layout a pass, each
// layout from the single-sheet engine of the run, with different part orders, sheet orders and
// efforts, and the best by the whole-job order is kept. The result exists only while the finished
// callback runs; afterwards the part and stock records are gone too.
class t_optimizer_global_2d_int {
public:
    t_parameters_2d_int parameters;
    t_parts_array_2d_int parts;         // as the caller gave them
    std::vector<t_stock_2d_int> stock;  // as the caller gave them
    t_solution_global_2d_int best;      // the result the facade reads
    // 1 while no run is going on and while the finished callback runs: the result is readable.
    uint8_t idle = 1;
    // 1 from the start of a run until it has returned, callbacks included: the records are in use.
    uint8_t running = 0;
    // Set by request_stop, cleared when a run starts.
    uint8_t stop_requested = 0;
    int32_t total_placed = 0;
    uint8_t mode_guillotine = 0;
    uint8_t mode_n_stages = 0;
    uint8_t mode_nested = 0;

    t_optimizer_global_2d_int();
    ~t_optimizer_global_2d_int();
    t_optimizer_global_2d_int(const t_optimizer_global_2d_int&) = delete;
    t_optimizer_global_2d_int& operator=(const t_optimizer_global_2d_int&) = delete;

    // One run with the mode byte set by the caller; returns after the finished callback.
    void run(const t_callback& progress, const t_callback& finished);
    // Asks the running run to end; it still delivers the best solution found so far.
    void request_stop();

    // 0: no strip job; 1: every part spans the usable width of every sheet (pieces are cut one
    // after another along x); 2: every part spans the usable length (cut along y).
    int32_t strip_kind() const;
    // The complexity that sizes the search.
    int64_t complexity() const;

    // The run's part and stock copies in search order (for tests of the preparation).
    const t_parts_array_2d_int& sorted_part_list() const { return sorted_parts_; }
    const std::vector<t_stock_2d_int>& sorted_stock_list() const { return sorted_stock_; }
    void prepare_stock_and_parts();
    void group_stock();
    // Frees what a run built and the caller's part and stock records.
    void release_work();

    static void on_sheet_progress(void* self);
    static void on_sheet_finished(void* self);
    static void on_1d_progress(void* self);
    static void on_1d_heuristic_done(void* self);
    static void on_1d_finished(void* self);
    static void on_1d_stock_length_done(void* self);

private:
    // Acceptance of the single-sheet results of a pass.
    int32_t accepted_ = 0;
    uint8_t sheet_order_variant_ = 0;
    int32_t sheets_at_pass_start_ = 0;
    int32_t tried_position_ = -1;
    int32_t first_phase_rules_ = 5;
    // Per slot of the single-sheet interface: the part's position in the sorted parts and its own
    // index.
    std::vector<int32_t> slot_sorted_position_;
    std::vector<int32_t> slot_own_index_;
    std::unique_ptr<t_cut_2d_int_ss_interface> single_sheet_;
    // Figures only: the layout accepted so far in the pass, and the latest single-sheet result.
    t_solution_single_sheet_2d_int pass_best_;
    t_solution_single_sheet_2d_int latest_;
    // Per sorted part and per sorted sheet: placed or used by the layout accepted in this pass.
    std::vector<uint8_t> part_marks_;
    std::vector<uint8_t> stock_marks_;
    int32_t accepted_copies_ = 0;
    std::unique_ptr<t_cut1d_interface> strip_1d_;  // only during a strip run
    int32_t strip_kind_ = 0;
    t_solution_global_2d_int working_;
    t_callback progress_;
    t_parts_array_2d_int sorted_parts_;
    t_parts_array_2d_int build_parts_;
    std::vector<t_stock_2d_int> sorted_stock_;
    std::vector<t_stock_2d_int> build_stock_;
    int32_t stale_limit_ = 5;
    int32_t group_count_ = 0;
    std::vector<int32_t> group_last_;  // per priority group: the position of its last sorted sheet
    double mutation_rate_ = 0.4;
    // The build under way: its solution, order rule and generator, for the single-sheet callbacks.
    t_solution_global_2d_int* building_ = nullptr;
    int32_t build_level_ = 1;
    t_factorization_array* divisors_ = nullptr;

    void search(t_factorization_array& divisors);
    void build_solution(t_solution_global_2d_int& solution, int32_t level, int32_t order_rule,
                        t_factorization_array& divisors, t_random_generator& random);
    void run_single_sheet(int32_t order_rule, t_factorization_array& divisors, t_random_generator& random);
    void configure_single_sheet(const t_stock_2d_int& sheet, int32_t level);
    int32_t load_sheet_parts(bool& looked_at);
    void accept_sheet_result();
    void take_sheet_layout(t_solution_single_sheet_2d_int& sheet, int32_t copy) const;
    // The break sizes a run works with: an unset one takes the other's value, both unset are 0.
    t_parameters_2d_int run_break_sizes() const;
    void finish_run(const t_callback& finished);

    // The strip run: the 1D optimiser cuts the job, each bar comes back as a sheet.
    void run_strips(const t_callback& finished);
    void set_1d_parameters();
    void set_1d_pieces_and_stock();
    void convert_1d_result();
    void bar_to_sheet(t_solution_single_sheet_2d_int& sheet, int32_t bar, int32_t strip_width) const;
};
