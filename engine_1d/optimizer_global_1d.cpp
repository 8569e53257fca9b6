#include "engine_1d/optimizer_global_1d.h"

#include <algorithm>

#include "engine_1d/chromosome_1d.h"
#include "engine_1d/heuristic_portfolio_1d.h"
#include "engine_1d/mitre_pass_1d.h"
#include "engine_1d/sorts_1d.h"
#include "engine_1d/work_poll_1d.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

// The single-bar filling compares angles this finely unless a step of the run sets the run's own
// tolerance; each run starts from it again, so that a run repeats whatever ran before it.
constexpr double single_bar_precision = 1e-6;

// Of every run of identical records (length, priority, price within 1e-6) the first limit stay,
// in their order. In place: a large job's stock is tens of thousands of records.
void keep_runs_up_to(t_stock_1d_int_array& o1, int32_t limit) {
    std::vector<t_stock_1d_int>& records = o1.records;
    std::size_t kept = 0;
    int32_t in_run = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Position i - 1 still holds its own record: a position is written no earlier than the
        // turn in which its own record is read.
        const t_stock_1d_int& r = records[i];
        const bool continues = i > 0 && r.length == records[i - 1].length &&
                               r.priority == records[i - 1].priority &&
                               equal_eps(r.price, records[i - 1].price, 1e-6);
        in_run = continues ? in_run + 1 : 1;
        if (in_run <= limit) records[kept++] = r;
    }
    records.resize(kept);
}

// Records first to last of from; false when a stop ended the copy.
bool slice(const t_stock_1d_int_array& from, int32_t first, int32_t last, t_stock_1d_int_array& to,
           t_work_poll_1d& poll) {
    to.clear();
    if (from.empty()) return true;
    return copy_records(
        std::span<const t_stock_1d_int>(from.records)
            .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)),
        to.records, poll);
}

// The orderings' records go back one by one, each counted (release).
void give_back(t_stock_orderings_1d& orderings, t_work_poll_1d& poll) {
    for (t_stock_1d_int_array* o : {&orderings.o1, &orderings.o2, &orderings.o3, &orderings.o4})
        release(o->records, poll);
}

t_stock_1d_int trial_record(int32_t length, int32_t index, double price) {
    t_stock_1d_int record;
    record.length = length;
    record.priority = 0;
    record.id = index;
    record.own_index = index;
    record.price = price;
    return record;
}

void set_all_counts(t_solution_global_1d& solution, int32_t n) {
    solution.prepared_stock_count = n;
    solution.prepared_demand_count = n;
    solution.stock_count = n;
    solution.demand_count = n;
}

}  // namespace

bool build_stock_orderings(const t_stock_1d_int_array& stock, t_stock_orderings_1d& orderings,
                           t_part_1d_int_array& pieces, int32_t type, double tolerance,
                           uint8_t& all_prices_equal, t_work_poll_1d* poll) {
    t_work_poll_1d quiet;
    t_work_poll_1d& work = poll ? *poll : quiet;
    t_stock_1d_int_array& o1 = orderings.o1;
    orderings.o2.clear();
    orderings.o3.clear();
    orderings.o4.clear();
    if (!copy_records(stock.records, o1.records, work)) return false;
    // Without prices in play a bar costs its length.
    const bool price_is_length = type != 1;
    if (price_is_length) {
        for (t_stock_1d_int& r : o1.records)
            r.price = r.length;
        if (work.spent(o1.count())) return false;
    }
    if (!sort_stock_by_length(o1.records, tolerance, &work)) return false;

    // Stock that no piece fits, and pieces that no stock holds, are out of the run.
    if (!pieces.empty())
        while (!o1.empty() && o1.records.back().length < pieces[0].length)
            o1.records.pop_back();
    if (!o1.empty())
        while (!pieces.empty() && pieces.records.back().length > o1[0].length)
            pieces.records.pop_back();
    if (o1.empty() || pieces.empty()) return true;

    // More identical bars than pieces can never all be used.
    keep_runs_up_to(o1, pieces.count());
    if (work.spent(o1.count()) || !sort_parts_by_group(pieces.records, &work)) return false;

    t_stock_1d_int_array& o2 = orderings.o2;
    if (!copy_records(o1.records, o2.records, work) ||
        !sort_stock_by_priority_long_first(o2.records, tolerance, &work) ||
        !sort_stock_by_priority_short_first(o1.records, tolerance, &work))
        return false;

    all_prices_equal = 1;
    if (type == 1) {
        if (!copy_records(o1.records, orderings.o3.records, work) ||
            !copy_records(o1.records, orderings.o4.records, work) ||
            !sort_stock_by_priority_and_price(orderings.o3.records, tolerance, &work) ||
            !sort_stock_by_priority_and_unit_price(orderings.o4.records, tolerance, &work))
            return false;
        for (int32_t i = 1; i < orderings.o3.count(); ++i)
            if (orderings.o3[i].price != orderings.o3[i - 1].price) all_prices_equal = 0;
        if (work.spent(orderings.o3.count())) return false;
    }
    if (type == 2 && !sort_parts_by_value(pieces.records, &work)) return false;
    return true;
}

std::vector<int32_t> group_stock_by_priority(const t_stock_1d_int_array& o1) {
    std::vector<int32_t> ends;
    for (int32_t i = 1; i < o1.count(); ++i)
        if (o1[i].priority != o1[i - 1].priority) ends.push_back(i - 1);
    if (!o1.empty()) ends.push_back(o1.count() - 1);
    return ends;
}

t_optimizer_global_1d::t_optimizer_global_1d() {
    idle = 1;
}

template <class R>
bool t_optimizer_global_1d::make_list(t_record_array_1d<R>& list, int32_t n, t_callback on_progress) {
    if (running) return false;
    running = 1;
    stop_requested = 0;
    progress = on_progress;
    // Outside a run idle is 1: the making is ended by a stop asked for while it goes on.
    t_work_poll_1d& poll = work_poll();
    poll.stop = &stop_requested;
    poll.restart();
    const bool made = make_records(list.records, static_cast<std::size_t>(std::max(n, 0)), poll);
    running = 0;
    return made;
}

bool t_optimizer_global_1d::set_demand_count(int32_t n, t_callback on_progress) {
    return make_list(demand, n, on_progress);
}

bool t_optimizer_global_1d::set_stock_count(int32_t n, t_callback on_progress) {
    return make_list(stock, n, on_progress);
}

void t_optimizer_global_1d::stop() {
    idle = 1;
    stop_requested = 1;
}

void t_optimizer_global_1d::begin_run(t_callback on_progress, t_callback on_heuristic_done) {
    running = 1;
    progress = on_progress;
    heuristic_done = on_heuristic_done;
    stop_requested = 0;
    stock_group_ends.clear();
    idle = 0;
    work_poll().restart();
    single_bar.precision = single_bar_precision;
}

void t_optimizer_global_1d::finish_run(t_callback on_finished, bool reset_search) {
    on_finished();
    delete_bars(current, finishing_poll());
    current.clear();
    total_placed_pieces = 0;  // it counted the result just cleared
    if (reset_search) {
        search_min = 0;
        search_max = 0;
        search_step = 1;
    }
    running = 0;
}

void t_optimizer_global_1d::optimize_global_1d(t_callback on_progress, t_callback on_heuristic_done,
                                               t_callback on_finished) {
    if (running) return;
    begin_run(on_progress, on_heuristic_done);
    t_random_generator random;
    random.seed(random_seed);

    // Copying and sorting hundreds of thousands of records take a while: the preparation asks for
    // progress as it goes, and a stop ends it with nothing cut.
    t_work_poll_1d& poll = work_poll();
    t_part_1d_int_array pieces;
    t_stock_orderings_1d orderings;
    // The copies, hundreds of megabytes on a large job, go back one by one.
    const auto give_back_copies = [&] {
        give_back(orderings, poll);
        release(pieces.records, poll);
    };
    if (copy_records(demand.records, pieces.records, poll) && sort_parts_by_length(pieces.records, &poll))
        build_stock_orderings(stock, orderings, pieces, type, tolerance, all_stock_prices_equal, &poll);
    if (orderings.o1.empty() || pieces.empty()) {
        give_back_copies();
        idle = 1;
        total_placed_pieces = 0;
        finish_run(on_finished, false);
        return;
    }

    stock_group_ends = group_stock_by_priority(orderings.o1);
    current.prepared_stock_count = orderings.o1.count();
    current.prepared_demand_count = pieces.count();
    current.stock_count = stock.count();
    current.demand_count = demand.count();
    current.reset(&poll);
    if (idle) {
        // Stopped while preparing: nothing is cut.
    } else if (stock_group_ends.size() == 1) {
        run_heuristic_portfolio(*this, current, pieces, orderings.o1, orderings.o2, orderings.o3,
                                orderings.o4, random);
        if (!all_parts_square(pieces)) run_mitre_second_pass(*this, current, pieces, orderings, random);
    } else {
        run_stock_groups(pieces, orderings, random);
    }

    give_back_copies();
    idle = 1;
    final_pass();
    finish_run(on_finished, true);
}

// The stock of the lowest priority value is cut first; each later group gets only the pieces the
// earlier ones left.
void t_optimizer_global_1d::run_stock_groups(const t_part_1d_int_array& pieces,
                                             const t_stock_orderings_1d& orderings,
                                             t_random_generator& random) {
    t_work_poll_1d& poll = work_poll();
    int32_t first = 0;
    for (int32_t last : stock_group_ends) {
        t_stock_orderings_1d group_orderings;
        if (!slice(orderings.o1, first, last, group_orderings.o1, poll) ||
            !slice(orderings.o2, first, last, group_orderings.o2, poll))
            return;
        if (type == 1 && (!slice(orderings.o3, first, last, group_orderings.o3, poll) ||
                          !slice(orderings.o4, first, last, group_orderings.o4, poll)))
            return;
        first = last + 1;

        // Every group looks the pieces over, hundreds of thousands of them, and copies those left.
        t_part_1d_int_array open;
        for (const t_part_1d_int& p : pieces.records) {
            const bool left = piece_unplaced(current, p);
            if (left) open.records.push_back(p);
            if (poll.spent(left ? record_units<t_part_1d_int>(1) : 1)) return;
        }
        if (open.empty()) break;

        t_solution_global_1d group;
        group.reset_like(current, &poll);
        run_heuristic_portfolio(*this, group, open, group_orderings.o1, group_orderings.o2,
                                group_orderings.o3, group_orderings.o4, random);
        // Against the group's own result: the run's holds the earlier groups' bars.
        if (!all_parts_square(open)) run_mitre_second_pass(*this, group, open, group_orderings, random);
        // A group cuts only pieces the run left open, from stock of its own: every index it set is
        // still unset in the run's.
        merge_solution_1d(current, group, &poll);
        give_back(group, poll);
        release(open.records, poll);
        give_back(group_orderings, poll);
    }
}

void t_optimizer_global_1d::find_best_stock_length(t_callback on_progress, t_callback on_heuristic_done,
                                                   t_callback on_stock_length_done, t_callback on_finished) {
    if (running) return;
    begin_run(on_progress, on_heuristic_done);
    stock_length_done = on_stock_length_done;
    t_random_generator random;
    random.seed(random_seed);

    // Millions of records are copied and made as in a normal run's preparation, which a stop ends
    // with nothing cut.
    t_work_poll_1d& poll = work_poll();
    t_part_1d_int_array pieces;
    const int32_t n = demand.count();
    t_stock_orderings_1d orderings;
    const bool prepared = copy_records(demand.records, pieces.records, poll) &&
                          make_records(stock.records, static_cast<std::size_t>(n), poll) &&
                          make_records(orderings.o1.records, static_cast<std::size_t>(n), poll) &&
                          make_records(orderings.o2.records, static_cast<std::size_t>(n), poll) &&
                          (n <= 1 || sort_parts_by_group(pieces.records, &poll));
    set_all_counts(current, n);
    current.reset(&poll);
    t_solution_global_1d best;
    best.reset_like(current, &poll);
    int32_t best_length = -1;

    stock_group_ends.assign(1, n - 1);
    all_stock_prices_equal = 1;
    if (!prepared || n == 0 || search_max < pieces[n - 1].length) {
        idle = 1;
        total_placed_pieces = 0;
        finish_run(on_finished, false);
        return;
    }

    const bool square = all_parts_square(pieces);
    // 64 bits: the last step may pass the largest length.
    for (int64_t length = std::max(search_min, pieces[n - 1].length); length <= search_max && !idle;
         length += search_step) {
        const auto bar = static_cast<int32_t>(length);
        for (int32_t i = 0; i < n; ++i) {
            stock[i] = trial_record(bar, i, 0.0);
            orderings.o1[i] = trial_record(bar, i, bar);
            orderings.o2[i] = orderings.o1[i];
            if (poll.spent(3)) break;
        }
        if (type == 1 && (!copy_records(orderings.o1.records, orderings.o3.records, poll) ||
                          !copy_records(orderings.o1.records, orderings.o4.records, poll)))
            break;
        current.reset(&poll);
        // A stop seen while the records were written leaves them half written.
        if (idle) break;
        run_heuristic_portfolio(*this, current, pieces, orderings.o1, orderings.o2, orderings.o3,
                                orderings.o4, random);
        if (!square) run_mitre_second_pass(*this, current, pieces, orderings, random);
        const bool better = is_better_solution_1d(current, best, 0, tolerance);
        idle = 1;
        // The length's own result is read there; the best takes it afterwards, without a copy.
        stock_length_done();
        if (better) {
            best.swap(current);
            best_length = bar;
        }
        if (!stop_requested) idle = 0;
    }

    delete_bars(current, poll);
    current.swap(best);
    stock_group_ends.clear();
    if (best_length >= 0) {
        // Written to the end after a stop too: the result's bars index these records.
        std::vector<t_stock_1d_int>& records = stock.records;
        records.clear();
        fill_in_slices<t_stock_1d_int>(
            static_cast<std::size_t>(current.bar_count()), poll,
            [&](std::size_t first, std::size_t count) {
                for (std::size_t i = first; i < first + count; ++i)
                    records.push_back(trial_record(best_length, static_cast<int32_t>(i), 0.0));
            },
            t_at_stop::go_on);
    }
    idle = 1;
    final_pass();
    finish_run(on_finished, true);
}

t_work_poll_1d& t_optimizer_global_1d::finishing_poll() {
    t_work_poll_1d& poll = work_poll();
    poll.stop = &stop_requested;
    return poll;
}

// Where every piece of every bar lies on the profile's faces, and how many pieces were cut. It
// runs to its end after a stop too: the result reports its bars with their places.
void t_optimizer_global_1d::final_pass() {
    total_placed_pieces = 0;
    t_chromosome_1d order;
    std::vector<piece_flags> entries;
    t_work_poll_1d& poll = finishing_poll();
    for (t_node_single_link* node = current.bars.head; node; node = node->next) {
        t_solution_single_bar_1d& bar = *t_solution_global_1d::bar_of(node);
        const int32_t n = bar.piece_count();
        total_placed_pieces += n;
        // Four places a piece, in fresh memory, and the piece's layout.
        poll.spent(t_work_poll_1d::units_per_bar + (4 * record_units<double>(1) + 8) * int64_t{n});
        const auto size = static_cast<std::size_t>(n);
        bar.bottom_start.assign(size, -1.0);
        bar.bottom_end.assign(size, -1.0);
        bar.top_start.assign(size, -1.0);
        bar.top_end.assign(size, -1.0);
        order.order.resize(size);
        bool known = true;
        for (std::size_t k = 0; k < size; ++k) {
            order.order[k] = bar.pieces[k].index;
            if (!demand.valid_index(order.order[k])) known = false;
        }
        if (!known) continue;
        entries = bar.pieces;
        single_bar.stock.length = bar.stock_length;
        single_bar.max_pieces_per_bar = max_pieces_per_bar;
        single_bar.space_between_cuts = space_between_cuts;
        single_bar.blade_width = blade_width;
        single_bar.width = width;
        single_bar.precision = tolerance;
        int32_t count = n;
        single_bar.compute_cut_positions(n, demand, order, count, entries.data(), bar.bottom_start.data(),
                                         bar.bottom_end.data(), bar.top_start.data(), bar.top_end.data());
    }
}
