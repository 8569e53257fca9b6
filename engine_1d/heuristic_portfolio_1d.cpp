/*
 * Runs a fixed table of construction heuristics on one job and keeps the best result. Facts about
 * the job are gathered once: distinct stock lengths, piece count, square angles, waste limits,
 * type, piece limit and level. Each table row whose predicate holds cuts into the single solution
 * owned by t_trial, which is emptied first, and keep_if_better exchanges that solution with best
 * when it wins. The heuristic-done callback fires before every row, applicable or not, and a stop
 * check follows each call. After the table, a big piece-limited job gets a first-fit pass, and
 * best's bar pieces are then reordered.
 */
#include "engine_1d/heuristic_portfolio_1d.h"

#include <numeric>

#include "engine_1d/applegate_1d.h"
#include "engine_1d/bar_by_bar_1d.h"
#include "engine_1d/open_bars_1d.h"
#include "engine_1d/optimizer_global_1d.h"
#include "engine_1d/pattern_order_1d.h"
#include "engine_1d/solution_1d.h"
#include "engine_1d/stock_orders_1d.h"
#include "foundation/numeric.h"

namespace {

// Whole budget of an exact stage; portfolio_share divides this same amount over lengths x pieces.
constexpr int32_t exact_budget = 1000000000;
// Past this many pieces the bar-by-bar heuristics would take too long.
constexpr int32_t big_job_pieces = 30000;

// What decides which stages run.
struct t_portfolio_facts {
    int32_t lengths = 0;  // distinct stock lengths
    int32_t pieces = 0;
    int32_t stock = 0;
    bool square = false;
    bool big = false;
    bool limits = false;  // a waste limit is set
    // Result of portfolio_share for this job, handed to every stage whose budget is share.
    int32_t share = 0;
    int32_t type = 0;
    int32_t max_pieces = 0;
    int32_t level = 1;
    bool prices_equal = true;
    // True when o2's first and last records differ in length; it enables the second first-fit row.
    bool o2_ends_differ = false;
};

enum class t_heuristic {
    identical,
    identical_quick,
    least_leftover,
    most_used,
    in_order,
    column_generation,
    stock_orders,
    first_fit,
    best_fit,
};

// Both first_fit and none come out as 0 in budget_of; they differ only in which rows use them.
enum class t_budget { none, exact, share, first_fit };

struct t_stage {
    t_heuristic heuristic;
    // Picks o1..o4 as orderings[ordering - 1], so it must stay within 1..4.
    int32_t ordering;  // 1 .. 4
    t_budget budget;
    bool (*applies)(const t_portfolio_facts&);
};

// The exact rows need a waste limit; with no limit set, only the free rows and the pattern row can
// apply.
bool exact_one_length(const t_portfolio_facts& f) {
    return f.limits && f.lengths == 1;
}
bool exact_lengths(const t_portfolio_facts& f) {
    return f.limits && f.lengths >= 2;
}
bool patterns(const t_portfolio_facts& f) {
    return f.square && f.max_pieces == 0;
}
bool free_one_length(const t_portfolio_facts& f) {
    return !f.limits && !f.big && f.lengths == 1;
}
bool free_lengths(const t_portfolio_facts& f) {
    return !f.limits && !f.big && f.lengths >= 2;
}
bool free_lengths_by_price(const t_portfolio_facts& f) {
    return free_lengths(f) && f.type == 1 && !f.prices_equal;
}
bool free_lengths_by_value(const t_portfolio_facts& f) {
    return free_lengths(f) && f.square && f.max_pieces == 0 && f.type == 2;
}
bool free_lengths_both_ends(const t_portfolio_facts& f) {
    return free_lengths(f) && f.o2_ends_differ;
}
bool free_lengths_small(const t_portfolio_facts& f) {
    // Computed in 64 bits, because level x 100 plus the counts could pass 32 bits. Example: at
    // level 1 with 60 pieces and 30 stock records, 90 <= 100, so best fit runs; with 80 pieces it
    // does not.
    return free_lengths(f) && static_cast<int64_t>(f.pieces) + f.stock <= static_cast<int64_t>(f.level) * 100;
}

// Rows run top to bottom, and each one starts from an empty solution rather than from an earlier
// row's result. Orderings 3 and 4 appear only under free_lengths_by_price, which needs type 1,
// matching when o3 and o4 are filled.
constexpr t_stage stages[] = {
    {t_heuristic::identical, 1, t_budget::exact, exact_one_length},
    {t_heuristic::least_leftover, 1, t_budget::exact, exact_lengths},
    {t_heuristic::most_used, 1, t_budget::share, exact_lengths},
    {t_heuristic::column_generation, 1, t_budget::none, patterns},
    {t_heuristic::identical, 1, t_budget::share, free_one_length},
    {t_heuristic::identical, 1, t_budget::first_fit, free_one_length},
    {t_heuristic::identical_quick, 1, t_budget::first_fit, free_one_length},
    {t_heuristic::least_leftover, 1, t_budget::share, free_lengths},
    {t_heuristic::most_used, 1, t_budget::share, free_lengths},
    {t_heuristic::least_leftover, 2, t_budget::share, free_lengths},
    {t_heuristic::least_leftover, 2, t_budget::first_fit, free_lengths},
    {t_heuristic::in_order, 1, t_budget::share, free_lengths},
    {t_heuristic::in_order, 2, t_budget::share, free_lengths},
    {t_heuristic::in_order, 3, t_budget::share, free_lengths_by_price},
    {t_heuristic::in_order, 4, t_budget::share, free_lengths_by_price},
    {t_heuristic::stock_orders, 1, t_budget::none, free_lengths_by_value},
    {t_heuristic::first_fit, 1, t_budget::none, free_lengths},
    {t_heuristic::first_fit, 2, t_budget::none, free_lengths_both_ends},
    {t_heuristic::best_fit, 1, t_budget::none, free_lengths_small},
};

int32_t budget_of(t_budget budget, const t_portfolio_facts& f) {
    switch (budget) {
        case t_budget::exact:
            return exact_budget;
        case t_budget::share:
            return f.share;
        case t_budget::first_fit:
        case t_budget::none:
            return 0;
    }
    // Reached only for a value outside the enum, giving no budget.
    return 0;
}

void run_stage(t_optimizer_global_1d& optimizer, const t_stage& stage, const t_portfolio_facts& f,
               t_solution_global_1d& solution, const t_part_1d_int_array& pieces,
               const t_stock_1d_int_array* const orderings[4], t_random_generator& random) {
    const t_stock_1d_int_array& ordering = *orderings[stage.ordering - 1];
    const int32_t budget = budget_of(stage.budget, f);
    switch (stage.heuristic) {
        case t_heuristic::identical:
            // For these heuristics the budget goes to the single-bar optimiser. The least-leftover
            // and most-used heuristics receive it as an argument instead.
            optimizer.single_bar.set_budget(budget);
            fill_identical_stock(optimizer, solution, ordering, pieces, random);
            break;
        case t_heuristic::identical_quick:
            optimizer.single_bar.set_budget(budget);
            fill_identical_stock_quick(optimizer, solution, ordering, pieces, random);
            break;
        case t_heuristic::least_leftover:
            pick_stock_least_leftover(optimizer, solution, pieces, ordering, budget, random);
            break;
        case t_heuristic::most_used:
            pick_stock_most_used(optimizer, solution, pieces, ordering, budget, random);
            break;
        case t_heuristic::in_order:
            optimizer.single_bar.set_budget(budget);
            fill_stock_in_order(optimizer, solution, pieces, ordering, random);
            break;
        case t_heuristic::column_generation:
            run_column_generation(optimizer, solution, pieces, ordering, random);
            break;
        case t_heuristic::stock_orders:
            enumerate_stock_orders(optimizer, solution, pieces, ordering);
            break;
        case t_heuristic::first_fit:
            // First fit gets only the piece limit, the blade and the work poll, not the whole
            // optimiser.
            first_fit_open_bars(solution, pieces, ordering, optimizer.max_pieces_per_bar,
                                optimizer.blade_width, &optimizer.work_poll());
            break;
        case t_heuristic::best_fit:
            best_fit_open_bars(optimizer, solution, pieces, ordering);
            break;
    }
}

// The step every piece's length and the blade are a multiple of; 1 when none is longer than 0.
int32_t shared_length_step(const t_part_1d_int_array& pieces, int32_t blade) {
    // A blade of 0 or less starts the step at 0, and gcd(0, x) = x takes the first positive
    // length. Example: with blade 4 and pieces 10 and 14, gcd(4,10) = 2 and gcd(2,14) = 2, so the
    // step is 2.
    int32_t step = blade > 0 ? blade : 0;
    for (const t_part_1d_int& p : pieces.records) {
        // Once the step is 1 no gcd can lower it, so the rest of the pieces are skipped.
        if (step == 1) break;
        if (p.length > 0) step = std::gcd(step, p.length);
    }
    // With no positive length and no blade the step stays 0, and 1 is used instead.
    return step > 0 ? step : 1;
}

// The better of the two becomes best, the other is left in candidate: exchanged, not copied, as
// a large job's solution is hundreds of thousands of bars.
void keep_if_better(const t_optimizer_global_1d& optimizer, t_solution_global_1d& best,
                    t_solution_global_1d& candidate) {
    if (is_better_solution_1d(candidate, best, optimizer.type, optimizer.tolerance)) best.swap(candidate);
}

// The solution each stage cuts into, emptied before each and at the end with progress calls as
// its bars are freed.
class t_trial {
public:
    // The trial solution is shaped like best, with best's counts, so the two can be swapped.
    t_trial(t_optimizer_global_1d& optimizer, const t_solution_global_1d& best) : optimizer_(optimizer) {
        solution.reset_like(best, &optimizer_.work_poll());
    }
    // Freeing the trial's bars goes through the work poll, which can call progress after the last
    // stage.
    ~t_trial() { give_back(solution, optimizer_.work_poll()); }
    t_trial(const t_trial&) = delete;
    t_trial& operator=(const t_trial&) = delete;

    t_solution_global_1d& fresh() {
        solution.reset(&optimizer_.work_poll());
        return solution;
    }

    t_solution_global_1d solution;

private:
    t_optimizer_global_1d& optimizer_;
};

}  // namespace

// Both angles must be within 1e-6 of 90; one mitred end makes the whole job non-square.
bool all_parts_square(const t_part_1d_int_array& pieces) {
    for (const t_part_1d_int& p : pieces.records)
        if (!equal_eps(p.angle1, 90.0, 1e-6) || !equal_eps(p.angle2, 90.0, 1e-6)) return false;
    return true;
}

// Example: 3 distinct lengths and 200 pieces give 1e9 / 600 = 1666666 per share stage.
int32_t portfolio_share(int32_t distinct_lengths, int32_t pieces) {
    // In 64 bits: lengths x pieces passes 32 bits on large jobs.
    const int64_t spread = static_cast<int64_t>(distinct_lengths) * pieces;
    // A zero count on either side makes the product 0, and then the whole budget is given.
    if (spread <= 0) return exact_budget;
    return static_cast<int32_t>(exact_budget / spread);
}

void run_column_generation(t_optimizer_global_1d& optimizer, t_solution_global_1d& solution,
                           const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering,
                           t_random_generator& random) {
    // Reports before building the pattern solver, so this heuristic counts as one step of the
    // callback like the other stages.
    optimizer.heuristic_done();
    TApplegate1D patterns;
    patterns.run(solution, pieces, ordering, optimizer.blade_width, optimizer.level,
                 optimizer.max_garbage_waste, optimizer.min_reused_waste, optimizer, random);
}

void run_heuristic_portfolio(t_optimizer_global_1d& optimizer, t_solution_global_1d& best,
                             const t_part_1d_int_array& pieces, const t_stock_1d_int_array& o1,
                             const t_stock_1d_int_array& o2, const t_stock_1d_int_array& o3,
                             const t_stock_1d_int_array& o4, t_random_generator& random) {
    t_portfolio_facts f;
    // Distinct lengths are counted on o1, and the stock count is taken from o1 as well.
    f.lengths = count_distinct_stock_lengths(o1);
    f.pieces = pieces.count();
    f.stock = o1.count();
    f.square = all_parts_square(pieces);
    f.big = f.pieces > big_job_pieces;
    // Any nonzero garbage or reuse limit counts as a waste limit and switches the table to its
    // exact rows.
    f.limits = optimizer.max_garbage_waste != 0 || optimizer.min_reused_waste != 0;
    f.share = portfolio_share(f.lengths, f.pieces);
    f.type = optimizer.type;
    f.max_pieces = optimizer.max_pieces_per_bar;
    f.level = optimizer.level;
    f.prices_equal = optimizer.all_stock_prices_equal != 0;
    // The count test keeps an empty o2 from being indexed at 0 and -1.
    f.o2_ends_differ = o2.count() > 0 && o2[0].length != o2[o2.count() - 1].length;

    // The bar-by-bar heuristics fill bars on the grid of the job's own lengths and units.
    optimizer.single_bar.length_unit = optimizer.length_unit;
    // Set once before any stage runs, so every bar-by-bar stage fills on the same grid.
    optimizer.single_bar.length_step = shared_length_step(pieces, optimizer.blade_width);

    const t_stock_1d_int_array* const orderings[4] = {&o1, &o2, &o3, &o4};
    // The trial lives until this function returns, and its destructor frees the last candidate on
    // every return path.
    t_trial trial(optimizer, best);
    for (const t_stage& stage : stages) {
        // A stop ends the stages: no heuristic runs or is reported after it (freeing a trial's bars
        // still calls progress, as the window waits for it).
        if (optimizer.idle) return;
        // Called even for rows that do not apply, so the callback count follows the table, not the
        // job.
        optimizer.heuristic_done();
        if (optimizer.idle) return;
        if (!stage.applies(f)) continue;
        // Emptying the previous candidate can itself take a while on a large job, hence the stop
        // check after it.
        t_solution_global_1d& solution = trial.fresh();
        // Freeing the last stage's bars may have called progress.
        if (optimizer.idle) return;
        run_stage(optimizer, stage, f, solution, pieces, orderings, random);
        // After the swap, solution holds the loser, and the next fresh() frees it.
        keep_if_better(optimizer, best, solution);
    }
    // Past the piece count of the bar-by-bar heuristics, without waste limits, only the pattern
    // generation runs, and it cannot honour a piece limit: first fit into open bars can, so such a
    // job does not end with nothing cut.
    if (f.big && !f.limits && f.max_pieces > 0) {
        t_solution_global_1d& solution = trial.fresh();
        first_fit_open_bars(solution, pieces, o1, f.max_pieces, optimizer.blade_width,
                            &optimizer.work_poll());
        keep_if_better(optimizer, best, solution);
    }
    // The two heuristic-done calls at the end stand for the reordering and sorting steps, each
    // with a stop check after it.
    if (optimizer.idle) return;
    optimizer.heuristic_done();
    if (optimizer.idle) return;
    optimizer.heuristic_done();
    if (optimizer.idle) return;
    // Only mitred jobs have bars whose pieces need reordering; a fully square job goes straight to
    // the sort.
    if (!f.square) reorder_short_patterns(optimizer, best, optimizer.demand);
    sort_square_bar_pieces(best, optimizer.demand, &optimizer.work_poll());
}
