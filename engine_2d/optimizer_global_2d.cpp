/*
 * Builds multi-sheet cutting solutions from a stock list and a part list. run resolves the break
 * sizes, sorts the stock and parts, splits the sorted stock into priority groups, and then lets
 * search build whole solutions many times, keeping the best by
 * t_solution_global_2d_int::is_better. build_solution fills the solution in passes. Each pass
 * tries one sheet of each kind, loads the parts that fit into the single-sheet interface and runs
 * it. That run reports back through on_sheet_finished, and accept_sheet_result replaces whatever
 * the pass had accepted so far. building_, tried_position_, sheets_at_pass_start_, the mark
 * vectors and the slot maps carry state between these calls, so they are valid only inside
 * build_solution.
 */
#include "engine_2d/optimizer_global_2d.h"

#include "engine_1d/cut1d_interface.h"

#include <algorithm>
#include <utility>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/fits_free_rectangle.h"
#include "engine_2d/part_order_2d.h"
#include "engine_2d/single_sheet_interface_2d.h"
#include "foundation/middle_pivot_sort.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

// The free rectangle ends at the sheet's length and width; fits_free_rectangle then judges it with
// the sheet's trims and the parameters. Callers pass orientation 0 for the part as it lies and 1
// for turned.
bool fits_whole_sheet(const t_part_2d_int& part, int32_t orientation, const t_stock_2d_int& sheet,
                      const t_parameters_2d_int& parameters) {
    t_waste_2d_int r;
    r.x2 = sheet.length;
    r.y2 = sheet.width;
    r.update_size();
    return fits_free_rectangle(part, orientation, r, sheet, parameters);
}

// Trims and rotation permission aside: the part goes on the sheet one way or the other.
bool fits_ignoring_trims(const t_part_2d_int& part, const t_stock_2d_int& sheet) {
    // Example: a 300x700 part on a 500x800 sheet fits straight, because 500 >= 300 and 800 >= 700.
    return (sheet.length >= part.length && sheet.width >= part.width) ||
           (sheet.width >= part.length && sheet.length >= part.width);
}

// A sheet like the one tried just before gets the layouts that one got, so it is not tried again.
// Size alone is not enough: other trims or another grain make other layouts, and a sheet whose
// larger trims let no part on would otherwise keep the parts off every equal-sized sheet after it.
bool takes_the_same_layouts(const t_stock_2d_int& a, const t_stock_2d_int& b) {
    return a.length == b.length && a.width == b.width && a.trims.equals(b.trims) && a.grain == b.grain;
}

// The figures of a result sheet that the two result-sheet orders compare.
void copy_figures(t_solution_single_sheet_2d_int& to, const t_solution_single_sheet_2d_int& from) {
    to.piece_count = from.piece_count;
    to.free_rect_count = from.free_rect_count;
    to.cut_count = from.cut_count;
    to.placed_area = from.placed_area;
    to.utilisation = from.utilisation;
    to.free_area_1 = from.free_area_1;
    to.free_area_2 = from.free_area_2;
    to.free_area_3 = from.free_area_3;
    to.length = from.length;
    to.width = from.width;
    to.part_count = from.part_count;
    to.used_length = from.used_length;
    to.used_width = from.used_width;
}

// Gives a percentage, returning 0 for an empty sheet instead of dividing by zero. Example: 500
// placed on a 10x100 sheet gives 500*100/1000 = 50.
double utilisation_of(double placed_area, int32_t length, int32_t width) {
    const double area = rect_area(length, width);
    return area > 0.0 ? placed_area * 100.0 / area : 0.0;
}

}  // namespace

// Lower complexity buys more repeated first-phase builds. Example: complexity 300 gives 5
// repetitions and a stale limit of 5.
t_search_plan_2d plan_search_2d(int64_t complexity, int32_t part_count, int32_t level) {
    const int64_t c = complexity;
    t_search_plan_2d plan;
    if (c <= 199) {
        plan.first_repetitions = 10;
        plan.stale_limit = 10;
    } else if (c <= 500) {
        plan.first_repetitions = 5;
        plan.stale_limit = 5;
    } else if (c <= 1000) {
        plan.first_repetitions = 3;
        plan.stale_limit = 6;
    } else if (c <= 1999) {
        plan.first_repetitions = 2;
        plan.stale_limit = 5;
    } else {
        plan.first_repetitions = 1;
        plan.stale_limit = 5;
    }
    // With a single part the table above is overridden: one build per rule and a stale limit of 3.
    if (part_count == 1) {
        plan.first_repetitions = 1;
        plan.stale_limit = 3;
    }

    // The larger the job, the lower the effort of the second phase and the fewer its builds.
    const int32_t cap = c > 10000 ? 10 : c > 5000 ? 20 : c > 1000 ? 100 : c > 500 ? 200 : c > 100 ? 300 : 400;
    // Example, continuing complexity 300 at optimization level 250: cap is 300, so L = 250, m =
    // 250/100+1 = 3, times 3 (c <= 400) gives 9, which yields 3 second-phase repetitions at level
    // 250.
    const int32_t L = std::min(level, cap);
    int32_t m = L / 100 + 1;
    if (c < 50)
        m *= 7;
    else if (c < 100)
        m *= 5;
    else if (c < 200)
        m *= 4;
    else if (c <= 400)
        m *= 3;
    else if (c <= 600)
        m *= 2;
    else
        m = 1;
    plan.second_level = L;
    // At level 5 or less second_repetitions keeps the plan's default value.
    if (L > 5) plan.second_repetitions = m > 20 ? 10 : m > 10 ? 5 : m > 5 ? 3 : m > 3 ? 2 : 1;
    return plan;
}

// Sorts by ascending priority, then ascending area (areas within 1e-4 count as equal), then input
// position. Sheets of one priority therefore lie together, and ties keep their input order. The
// sort bounds are inclusive.
void sort_stock_2d(std::vector<t_stock_2d_int>& stock) {
    if (stock.size() < 2) return;
    middle_pivot_sort(stock.data(), 0, static_cast<int32_t>(stock.size()) - 1,
                      [](const t_stock_2d_int& a, const t_stock_2d_int& b) {
                          if (a.priority != b.priority) return a.priority < b.priority;
                          const int c =
                              compare_eps(rect_area(a.length, a.width), rect_area(b.length, b.width), 1e-4);
                          if (c != 0) return c < 0;
                          return a.own_index < b.own_index;
                      });
}

// The optimizer owns its single-sheet interface for its whole life; each sheet run is configured
// on it again.
t_optimizer_global_2d_int::t_optimizer_global_2d_int()
    : single_sheet_(std::make_unique<t_cut_2d_int_ss_interface>()) {
    parameters.set_defaults();
}

t_optimizer_global_2d_int::~t_optimizer_global_2d_int() = default;

// Outside a run the request is dropped, so it cannot stop the next run. The flag is checked after
// every build and in the sheet progress callback.
void t_optimizer_global_2d_int::request_stop() {
    if (running != 0) stop_requested = 1;
}

// A break size of -1 means it was not given. If both are -1, both become 0; if one is -1, it takes
// the other's value. Example: width -1 and length 20 give 20 and 20.
t_parameters_2d_int t_optimizer_global_2d_int::run_break_sizes() const {
    t_parameters_2d_int p = parameters;
    if (p.minimal_break_width == -1 && p.minimal_break_length == -1) {
        p.minimal_break_width = 0;
        p.minimal_break_length = 0;
    } else if (p.minimal_break_width == -1) {
        p.minimal_break_width = p.minimal_break_length;
    } else if (p.minimal_break_length == -1) {
        p.minimal_break_length = p.minimal_break_width;
    }
    return p;
}

// Swapping with empty vectors returns the memory instead of just clearing it. Nulling building_
// makes a late sheet callback return without touching a solution.
void t_optimizer_global_2d_int::release_work() {
    std::vector<int32_t>().swap(slot_sorted_position_);
    std::vector<int32_t>().swap(slot_own_index_);
    std::vector<uint8_t>().swap(part_marks_);
    std::vector<uint8_t>().swap(stock_marks_);
    std::vector<int32_t>().swap(group_last_);
    group_count_ = 0;
    sorted_parts_.clear();
    build_parts_.clear();
    std::vector<t_stock_2d_int>().swap(sorted_stock_);
    std::vector<t_stock_2d_int>().swap(build_stock_);
    working_.clear();
    parts.clear();
    std::vector<t_stock_2d_int>().swap(stock);
    building_ = nullptr;
    divisors_ = nullptr;
}

void t_optimizer_global_2d_int::run(const t_callback& progress, const t_callback& finished) {
    // A second call during a run returns at once, without calling finished.
    if (running != 0) return;
    running = 1;
    stop_requested = 0;
    progress_ = progress;
    idle = 0;

    // With nothing to cut, finished is still called, with zero placed.
    if (stock.empty() || parts.count() == 0) {
        idle = 1;
        total_placed = 0;
        finished();
        release_work();
        running = 0;
        return;
    }

    // A nonzero strip kind hands the whole run to run_strips, and none of the steps below runs.
    strip_kind_ = strip_kind();
    if (strip_kind_ != 0) {
        run_strips(finished);
        return;
    }

    const int32_t n = parts.count();
    // The slot maps hold one entry per part, because a sheet can never load more slots than there
    // are parts.
    slot_sorted_position_.assign(static_cast<std::size_t>(n), -1);
    slot_own_index_.assign(static_cast<std::size_t>(n), -1);
    // The caller's raw break sizes, possibly -1, are kept here and written back before finish_run,
    // so the resolved values only live for the run.
    const int32_t caller_break_width = parameters.minimal_break_width;
    const int32_t caller_break_length = parameters.minimal_break_length;
    parameters = run_break_sizes();
    prepare_stock_and_parts();
    group_stock();
    t_factorization_array divisors;
    search(divisors);

    std::vector<int32_t>().swap(group_last_);
    group_count_ = 0;
    idle = 1;
    total_placed = 0;
    // Layouts are finished per mode: n-stage sheets get relative cuts, nested sheets get outline
    // cuts for the cutter thickness. Each sheet's pieces add to total_placed.
    for (int32_t i = 0; i < best.sheet_count(); ++i) {
        t_solution_single_sheet_2d_int& s = *best.sheet(i);
        if (mode_n_stages != 0)
            s.make_relative_cuts();
        else if (mode_nested != 0)
            s.add_outline_cuts(parameters.cutter_thickness, 1);
        total_placed += s.piece_count;
    }
    parameters.minimal_break_width = caller_break_width;
    parameters.minimal_break_length = caller_break_length;
    finish_run(finished);
    divisors.clear();
}

void t_optimizer_global_2d_int::finish_run(const t_callback& finished) {
    // Totals are computed before finished so the callback sees them; best is cleared only after
    // the callback has read it.
    best.compute_totals(parameters.minimal_useful_size);
    working_.clear();
    finished();
    best.clear();
    release_work();
    running = 0;
}

void t_optimizer_global_2d_int::prepare_stock_and_parts() {
    // own_index records each sheet's input position, so sheet use in a solution maps back to the
    // caller's stock list after sorting.
    sorted_stock_ = stock;
    for (std::size_t i = 0; i < stock.size(); ++i)
        sorted_stock_[i].own_index = static_cast<int32_t>(i);
    sort_stock_2d(sorted_stock_);
    for (int32_t i = 0; i < parts.count(); ++i) {
        t_part_2d_int& p = parts[i];
        p.own_index = i;
        // fit_count counts the stock sheets the part fits on either way, ignoring trims. It
        // travels with the part into the single-sheet run.
        p.fit_count = 0;
        for (const t_stock_2d_int& s : stock)
            if (fits_ignoring_trims(p, s)) ++p.fit_count;
    }
    sorted_parts_ = parts;
    if (sorted_parts_.count() > 1) sort_parts_2d(sorted_parts_.items.data(), 0, sorted_parts_.count() - 1);
}

void t_optimizer_global_2d_int::group_stock() {
    // Because the stock is sorted by priority first, each priority forms one run, and group_last_
    // stores the last sorted position of each run. Example: priorities 1,1,2 give {1,2} and two
    // groups.
    group_last_.clear();
    for (std::size_t i = 0; i < sorted_stock_.size(); ++i) {
        const bool last_of_group =
            i + 1 == sorted_stock_.size() || sorted_stock_[i + 1].priority != sorted_stock_[i].priority;
        if (last_of_group) group_last_.push_back(static_cast<int32_t>(i));
    }
    group_count_ = static_cast<int32_t>(group_last_.size());
}

int64_t t_optimizer_global_2d_int::complexity() const {
    if (sorted_stock_.empty()) return 0;
    // How many of the smallest parts the last sheet holds by area...
    const t_stock_2d_int& last = sorted_stock_.back();
    double remaining = rect_area(last.length, last.width);
    int64_t area_count = 0;
    for (int32_t i = sorted_parts_.count() - 1; i >= 0; --i) {
        const double area = rect_area(sorted_parts_[i].length, sorted_parts_[i].width);
        // The loop stops at the first part that would use up the rest of the area or more.
        // Example: a last sheet of area 100 and parts of area 30 each gives 70, 40, 10 left, so
        // the count is 3.
        if (remaining - area <= 0.0) break;
        remaining -= area;
        ++area_count;
    }
    // ...times the number of distinct sheet sizes in a row.
    int64_t size_count = 1;
    // The loop counts changes between neighbours, so sizes A,B,A count as 3.
    for (std::size_t i = 1; i < sorted_stock_.size(); ++i)
        if (sorted_stock_[i].length != sorted_stock_[i - 1].length ||
            sorted_stock_[i].width != sorted_stock_[i - 1].width)
            ++size_count;
    return size_count * area_count;
}

void t_optimizer_global_2d_int::search(t_factorization_array& divisors) {
    t_random_generator random;
    // Seeding from the parameters makes two runs with equal input and seed build the same
    // solutions.
    random.seed(parameters.random_seed);
    const t_search_plan_2d plan = plan_search_2d(complexity(), parts.count(), parameters.optimization_level);

    const int32_t stock_count = static_cast<int32_t>(stock.size());
    working_.stock_use_length = stock_count;
    working_.part_placement_length = parts.count();
    best.stock_use_length = stock_count;
    best.part_placement_length = parts.count();
    best.reset();
    stale_limit_ = plan.stale_limit;

    // Each build starts from a reset working_ and is copied into best only when it is better. A
    // false return means a stop was requested.
    const auto build_and_keep = [&](uint8_t variant, int32_t level, int32_t order_rule) {
        working_.reset();
        sheet_order_variant_ = variant;
        build_solution(working_, level, order_rule, divisors, random);
        if (t_solution_global_2d_int::is_better(working_, best, mode_guillotine, mode_nested,
                                                parameters.waste_type, parameters.first_direction))
            best.assign(working_);
        return stop_requested == 0;
    };
    // The first phase builds each order rule at level 1 with both sheet orders: variant 0 compares
    // placed area first, variant 1 utilisation only. The second phase repeats rule 0, variant 0,
    // at the planned level.
    for (int32_t rule = 0; rule < first_phase_rules_; ++rule)
        for (int32_t r = 0; r < plan.first_repetitions; ++r) {
            if (!build_and_keep(0, 1, rule)) return;
            if (!build_and_keep(1, 1, rule)) return;
        }
    for (int32_t r = 0; r < plan.second_repetitions; ++r)
        if (!build_and_keep(0, plan.second_level, 0)) return;
}

void t_optimizer_global_2d_int::build_solution(t_solution_global_2d_int& solution, int32_t level,
                                               int32_t order_rule, t_factorization_array& divisors,
                                               t_random_generator& random) {
    t_cut_2d_int_ss_interface& ss = *single_sheet_;
    // The builds work on copies, so the sorted lists stay the same for every build.
    build_stock_ = sorted_stock_;
    build_parts_ = sorted_parts_;
    const int32_t stock_count = static_cast<int32_t>(build_stock_.size());
    part_marks_.assign(static_cast<std::size_t>(build_parts_.count()), 0);
    stock_marks_.assign(static_cast<std::size_t>(stock_count), 0);
    std::fill(slot_own_index_.begin(), slot_own_index_.end(), -1);
    ss.set_number_of_parts(build_parts_.count());
    // building_, build_level_ and divisors_ tell the sheet callbacks which solution they fill;
    // they are cleared again at the end.
    building_ = &solution;
    build_level_ = level;
    divisors_ = &divisors;

    // Sheets from this index on belong to the current pass, and an accepted layout cuts the
    // solution back to this index.
    sheets_at_pass_start_ = solution.sheet_count();
    while (solution.sheet_count() < stock_count) {
        tried_position_ = -1;
        // Zeroed figures make the first result of a pass compare against an empty layout.
        pass_best_.piece_count = 0;
        pass_best_.free_rect_count = 0;
        pass_best_.cut_count = 0;
        accepted_copies_ = 0;
        if (stop_requested != 0) break;

        // One sheet of each kind in a row is tried; the first priority group that can take a
        // part ends the search over the groups.
        const t_stock_2d_int* last_tried = nullptr;
        int32_t first = 0;
        for (int32_t g = 0; g < group_count_; ++g) {
            bool successful = false;
            for (int32_t pos = first; pos <= group_last_[g]; ++pos) {
                const t_stock_2d_int& s = build_stock_[pos];
                // Sheets already in the solution are skipped, and so is a sheet that would repeat
                // the layouts of the one tried just before.
                if (solution.stock_use[s.own_index] != -1) continue;
                if (last_tried != nullptr && takes_the_same_layouts(s, *last_tried)) continue;
                last_tried = &s;
                tried_position_ = pos;
                ss.set_sheet_length(s.length);
                ss.set_sheet_width(s.width);
                configure_single_sheet(s, level);
                bool looked_at = false;
                // When no part loads, looked_at tells the two cases apart. If no part was left to
                // look at, the group loop ends; if the parts were only too large, the next sheet
                // is tried.
                if (load_sheet_parts(looked_at) > 0) {
                    successful = true;
                    run_single_sheet(order_rule, divisors, random);
                    if (stop_requested != 0) break;
                } else if (!looked_at) {
                    break;
                }
            }
            first = group_last_[g] + 1;
            if (successful || stop_requested != 0) break;
        }

        // A pass that added no sheet means no remaining part fits anywhere, so building ends.
        if (solution.sheet_count() == sheets_at_pass_start_ || stop_requested != 0) break;
        sheets_at_pass_start_ = solution.sheet_count();
        // Clearing the marks makes this pass's sheets final: later passes cannot undo them.
        std::fill(part_marks_.begin(), part_marks_.end(), 0);
        std::fill(stock_marks_.begin(), stock_marks_.end(), 0);
    }

    ss.set_number_of_parts(0);
    building_ = nullptr;
    divisors_ = nullptr;
    solution.compute_totals(parameters.minimal_useful_size);
}

void t_optimizer_global_2d_int::run_single_sheet(int32_t order_rule, t_factorization_array& divisors,
                                                 t_random_generator& random) {
    t_cut_2d_int_ss_interface& ss = *single_sheet_;
    // Nested mode wins over n-stages, and n-stages over guillotine. The sheet callbacks fire
    // during this call.
    if (mode_nested != 0)
        ss.run_nested(order_rule, divisors, random);
    else if (mode_n_stages != 0)
        ss.run_n_stages(order_rule, divisors, random);
    else
        ss.run_guillotine(order_rule, divisors, random);
}

void t_optimizer_global_2d_int::configure_single_sheet(const t_stock_2d_int& sheet, int32_t level) {
    t_cut_2d_int_ss_interface& ss = *single_sheet_;
    // The callbacks receive this object as their void pointer, which on_sheet_progress and
    // on_sheet_finished cast back.
    ss.set_callbacks(this, &t_optimizer_global_2d_int::on_sheet_progress,
                     &t_optimizer_global_2d_int::on_sheet_finished);
    ss.set_parameters(parameters);
    ss.set_mutation_rate(mutation_rate_);
    ss.set_optimization_level(level);
    // During a run parameters already holds the resolved sizes, so resolving them again changes
    // nothing.
    const t_parameters_2d_int breaks = run_break_sizes();
    ss.set_minimal_break_width(breaks.minimal_break_width);
    ss.set_minimal_break_length(breaks.minimal_break_length);
    ss.set_trim_top(sheet.trims.top);
    ss.set_trim_left(sheet.trims.left);
    ss.set_trim_bottom(sheet.trims.bottom);
    ss.set_trim_right(sheet.trims.right);
    ss.set_stale_limit(stale_limit_);
}

int32_t t_optimizer_global_2d_int::load_sheet_parts(bool& looked_at) {
    t_cut_2d_int_ss_interface& ss = *single_sheet_;
    const t_solution_global_2d_int& solution = *building_;
    const int32_t n = build_parts_.count();
    ss.set_part_count(n);
    // The sheet as the single-sheet run sees it (negative trims made 0).
    const t_stock_2d_int& sheet = ss.get_sheet();
    const t_stock_2d_int& stock_sheet = build_stock_[tried_position_];
    const uint8_t sheet_grain = stock_sheet.grain;
    int32_t loaded = 0;
    for (int32_t i = 0; i < n; ++i) {
        const t_part_2d_int& p = build_parts_[i];
        // Parts placed by earlier passes are skipped. Parts placed in this pass (marked) are
        // loaded again, because a new layout replaces this pass's accepted one.
        if (solution.part_placement[p.own_index] != -1 && part_marks_[i] == 0) continue;
        // A part of no size is never laid out; it stays unplaced.
        if (p.length < 1 || p.width < 1) continue;
        looked_at = true;
        const bool straight = fits_whole_sheet(p, 0, sheet, parameters);
        const bool turned = fits_whole_sheet(p, 1, sheet, parameters);
        int32_t length = p.length;
        int32_t width = p.width;
        uint8_t may_rotate = p.may_rotate;
        uint8_t rotated = 0;
        bool load = false;
        // Without a sheet grain the part's own rotate permission decides. When one of the two
        // grains is 0, either orientation is allowed and may_rotate is forced to 1.
        if (sheet_grain == byte_not_given) {
            load = straight || (p.may_rotate != 0 && turned);
        } else if (p.grain != 0 && sheet_grain != 0) {
            // The grain of part and sheet must run the same way: the part lies as it is or turned.
            may_rotate = 0;
            // Example: a sheet grain of 1 and a part grain of 2 load the part only if it fits
            // turned, with length and width swapped and rotated set to 1.
            if (p.grain == sheet_grain) {
                load = straight;
            } else {
                load = turned;
                std::swap(length, width);
                rotated = 1;
            }
        } else {
            load = straight || turned;
            may_rotate = 1;
        }
        if (!load) continue;
        ss.set_part(loaded, length, width, may_rotate, p.id, 0, p.fit_count, rotated);
        // Slot maps: the loaded index leads back to the part's sorted position, for marks, and to
        // its input index, for placement.
        slot_sorted_position_[loaded] = i;
        slot_own_index_[loaded] = p.own_index;
        ++loaded;
    }
    // Only the loaded count is passed on; slots beyond it keep stale map entries that are never
    // read.
    ss.set_part_count(loaded);
    return loaded;
}

void t_optimizer_global_2d_int::on_sheet_progress(void* self) {
    auto* d = static_cast<t_optimizer_global_2d_int*>(self);
    d->progress_();
    // A stop is passed on to the running single-sheet search from inside its own progress
    // callback.
    if (d->stop_requested != 0) d->single_sheet_->stop_optimization();
}

void t_optimizer_global_2d_int::on_sheet_finished(void* self) {
    static_cast<t_optimizer_global_2d_int*>(self)->accept_sheet_result();
}

void t_optimizer_global_2d_int::accept_sheet_result() {
    t_cut_2d_int_ss_interface& ss = *single_sheet_;
    // Results arriving outside build_solution, or before any sheet was tried, are ignored.
    if (building_ == nullptr || tried_position_ < 0) return;
    t_solution_global_2d_int& solution = *building_;
    const t_augumented_sheet_2d_int& result = ss.get_result();

    latest_.piece_count = ss.get_number_of_pieces();
    latest_.free_rect_count = ss.get_number_of_wastes();
    latest_.cut_count = ss.get_number_of_cuts();
    latest_.placed_area = result.placed_area;
    latest_.length = ss.get_sheet_length();
    latest_.width = ss.get_sheet_width();
    latest_.utilisation = utilisation_of(result.placed_area, latest_.length, latest_.width);
    latest_.free_area_1 = result.free_area_1;
    latest_.free_area_2 = result.free_area_2;
    latest_.free_area_3 = result.free_area_3;
    latest_.part_count = ss.get_number_of_parts();
    ss.get_used_size(latest_.used_length, latest_.used_width);

    const uint8_t g = mode_guillotine;
    const uint8_t nested = mode_nested;
    const int32_t waste = parameters.waste_type;
    const int32_t first = parameters.first_direction;
    int c = 0;
    if (sheet_order_variant_ == 0) {
        c = t_solution_single_sheet_2d_int::compare_by_placed_area(latest_, pass_best_, g, nested, waste,
                                                                   first);
        if (c == 0)
            c = t_solution_single_sheet_2d_int::compare_by_utilisation(latest_, pass_best_, g, nested, waste,
                                                                       first);
    } else {
        c = t_solution_single_sheet_2d_int::compare_by_utilisation(latest_, pass_best_, g, nested, waste,
                                                                   first);
    }
    // Only a negative comparison accepts, so a result equal to the pass best is rejected.
    accepted_ = c < 0 ? 1 : 0;
    if (accepted_ == 0) return;
    copy_figures(pass_best_, latest_);
    // An empty layout still becomes the pass best, but it leaves the solution's sheets as they
    // are.
    if (latest_.piece_count == 0) return;

    // The new layout replaces what this pass had accepted before.
    solution.keep_first_sheets(sheets_at_pass_start_);
    const int32_t stock_count = static_cast<int32_t>(build_stock_.size());
    for (int32_t s = 0; s < stock_count; ++s)
        if (stock_marks_[s] != 0) {
            stock_marks_[s] = 0;
            solution.stock_use[build_stock_[s].own_index] = -1;
        }
    for (int32_t p = 0; p < build_parts_.count(); ++p)
        if (part_marks_[p] != 0) {
            solution.part_placement[build_parts_[p].own_index] = -1;
            part_marks_[p] = 0;
        }

    // The layout goes on as many equal sheets in a row as the loaded parts fill. A sheet already
    // in use ends the row, so no stock sheet is ever cut twice.
    const t_stock_2d_int& tried = build_stock_[tried_position_];
    const int32_t most = ss.get_number_of_copies();
    int32_t copies = 0;
    // Example: 3 copies possible, positions 4 and 5 equal to the tried sheet and unused, position
    // 6 different, gives 2 copies.
    while (copies < most && tried_position_ + copies < stock_count) {
        const t_stock_2d_int& s = build_stock_[tried_position_ + copies];
        if (!s.equals(tried) || solution.stock_use[s.own_index] != -1) break;
        ++copies;
    }
    accepted_copies_ = copies;
    for (int32_t i = 0; i < copies; ++i) {
        auto* sheet = new t_solution_single_sheet_2d_int;
        take_sheet_layout(*sheet, i);
        const int32_t own = build_stock_[tried_position_ + i].own_index;
        sheet->stock_index = own;
        // The new sheet's solution index is the sheet count before add_sheet.
        solution.stock_use[own] = solution.sheet_count();
        solution.add_sheet(sheet);
        stock_marks_[tried_position_ + i] = 1;
    }
    for (int32_t slot = 0; slot < ss.get_number_of_parts(); ++slot) {
        int32_t copy = -1;
        // Parts on copies beyond those taken stay unplaced, so a later pass can load them again.
        if (!ss.get_part_copy(slot, copy) || copy < 0 || copy >= copies) continue;
        solution.part_placement[slot_own_index_[slot]] = build_stock_[tried_position_ + copy].own_index;
        part_marks_[slot_sorted_position_[slot]] = 1;
    }
}

// Only the first cut_count cuts and free_rect_count free rectangles of the result are copied.
// Pieces come from the given copy; each slot maps to the part's input index, or to -1 when the
// slot is out of range.
void t_optimizer_global_2d_int::take_sheet_layout(t_solution_single_sheet_2d_int& sheet, int32_t copy) const {
    const t_cut_2d_int_ss_interface& ss = *single_sheet_;
    const t_augumented_sheet_2d_int& result = ss.get_result();
    sheet.free_area_1 = result.free_area_1;
    sheet.free_area_2 = result.free_area_2;
    sheet.free_area_3 = result.free_area_3;
    sheet.placed_area = result.placed_area;
    sheet.length = ss.get_sheet_length();
    sheet.width = ss.get_sheet_width();
    sheet.utilisation = utilisation_of(result.placed_area, sheet.length, sheet.width);

    sheet.cuts.assign(result.cuts.begin(), result.cuts.begin() + result.cut_count);
    sheet.cut_count = result.cut_count;

    const int32_t pieces = ss.get_number_of_pieces();
    sheet.pieces.assign(static_cast<std::size_t>(pieces), t_piece_2d_int{});
    sheet.piece_count = pieces;
    for (int32_t j = 0; j < pieces; ++j) {
        t_piece_2d_int& p = sheet.pieces[j];
        int32_t slot = -1;
        ss.get_piece(j, copy, p.x1, p.y1, p.x2, p.y2, p.rotated, slot, p.part_id);
        p.length = p.x2 - p.x1;
        p.width = p.y2 - p.y1;
        p.part_index =
            slot >= 0 && slot < static_cast<int32_t>(slot_own_index_.size()) ? slot_own_index_[slot] : -1;
    }

    sheet.free_rects.assign(result.free_rects.begin(), result.free_rects.begin() + result.free_rect_count);
    sheet.free_rect_count = result.free_rect_count;
    // Sizes are computed again from the corners of each copied free rectangle.
    for (t_waste_2d_int& r : sheet.free_rects)
        r.update_size();
    sheet.waste_area = result.total_free_area;
    sheet.used_length = result.used_length;
    sheet.used_width = result.used_width;
}
