#include "engine_1d/optimizer_single_bar_1d.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#include "foundation/numeric.h"

namespace {

// The allowance per total 0..L that decides between subset sum and first fit.
constexpr int64_t table_bytes_per_total = 9;

int32_t words_for(int64_t totals) {
    return static_cast<int32_t>((totals + 63) / 64);
}

// Steps of the grid a length of x >= 0 takes, rounded up.
int64_t steps_up(int64_t x, int64_t step) {
    return (x + step - 1) / step;
}

}  // namespace

void t_optimizer_single_bar_1d::set_number_of_parts(int32_t n) {
    if (!idle) return;
    parts.set_count(n);
    if (n <= 0) pieces.clear();
}

void t_optimizer_single_bar_1d::set_callbacks(void* user, void (*generation)(void*, void*),
                                              void (*bar_filled)(void*, void*), void* extra) {
    on_generation = {generation, user, extra};
    on_bar_filled = {bar_filled, user, extra};
}

void t_optimizer_single_bar_1d::get_piece(int32_t j, int32_t r, piece_flags& out) const {
    if (!idle || candidates_ == 0) return;
    if (j < 0 || j >= piece_count || r < 0 || r >= repetitions) return;
    // The lists live only until on_bar_filled returns; afterwards nothing is copied.
    if (static_cast<std::size_t>(r) >= repetition_pieces.size()) return;
    const std::vector<piece_flags>& list = repetition_pieces[static_cast<std::size_t>(r)];
    if (static_cast<std::size_t>(j) >= list.size()) return;
    out = list[static_cast<std::size_t>(j)];
}

double t_optimizer_single_bar_1d::get_waste(double& angle1, double& angle2) const {
    angle1 = waste.angle1;
    angle2 = waste.angle2;
    return waste.length;
}

bool t_optimizer_single_bar_1d::all_angles_square() const {
    for (const t_part_1d_int& p : parts.records)
        if (!equal_eps(p.angle1, 90.0, precision) || !equal_eps(p.angle2, 90.0, precision)) return false;
    return true;
}

bool t_optimizer_single_bar_1d::leftover_accepted(double leftover) const {
    return !(max_garbage_waste < leftover && leftover < min_reused_waste);
}

void t_optimizer_single_bar_1d::fill_bar(t_random_generator& random) {
    // Every part is a candidate, also one longer than the bar (which then enters no work list).
    parts_runs_.build(parts);
    candidate_limit_ = INT32_MAX;
    fill(parts_runs_, random);
}

void t_optimizer_single_bar_1d::fill_bar(t_piece_runs_1d& runs, t_random_generator& random) {
    candidate_limit_ = stock.length;
    fill(runs, random);
}

void t_optimizer_single_bar_1d::fill(t_piece_runs_1d& runs, t_random_generator& random) {
    repetition_pieces.clear();
    piece_count = 0;
    idle = 0;
    pieces.clear();

    select_candidates(runs);
    pieces.reserve(work_list_.records.size());
    if (work_list_.empty()) {
        // Nothing can be cut: the whole bar is left over.
        value_total = 0.0;
        waste = {static_cast<double>(stock.length), 90.0, 90.0};
    } else {
        if (!candidates_square(runs))
            search_order(work_list_, pieces, piece_count, random);
        else
            fill_square();
        for (piece_flags& p : pieces)
            p.index = work_candidate_[static_cast<std::size_t>(p.index)];
    }
    for (const piece_flags& p : pieces)
        mark(runs, p.index, 0);
    idle = 1;

    if (group_repetitions) {
        find_repetitions(runs);
    } else {
        repetition_pieces.assign(1, pieces);
        repetitions = 1;
    }
    if (&runs == &parts_runs_) {
        // A search for repetitions that found the bar empty leaves every mark at 0.
        const bool rest_at_zero = group_repetitions && piece_count == 0;
        for (int32_t i = 0; i < parts.count(); ++i)
            parts[i].mark = rest_at_zero ? 0 : runs.marks[static_cast<std::size_t>(i)];
    }
    on_bar_filled();
    for (int32_t k : marked_)
        runs.marks[static_cast<std::size_t>(k)] = -1;
    marked_.clear();
    pieces.clear();
    repetition_pieces.clear();
}

// Subset sum while the bar is within the budget and its tables can be had, else first fit; a
// subset with more pieces than a bar may hold is replaced by first fit. The pieces of a filling
// made before on the same work list are taken as they were.
void t_optimizer_single_bar_1d::fill_square() {
    for (const t_square_filling& kept : square_fillings_) {
        if (!same_square_filling(kept)) continue;
        pieces = kept.pieces;
        piece_count = static_cast<int32_t>(pieces.size());
        waste = kept.waste;
        value_total = kept.value_total;
        return;
    }
    // Tables that could not be had now might be had the next time: such a filling is not kept.
    bool repeatable = true;
    const t_grid grid = grid_of_bar();
    if (stock.length / grid.whole > budget) {
        fill_first_fit();
    } else if (!prepare_tables(static_cast<int32_t>(stock.length / grid.step))) {
        fill_first_fit();
        repeatable = false;
    } else {
        fill_subset_sum(grid.step);
        if (max_pieces_per_bar > 0 && piece_count > max_pieces_per_bar) fill_first_fit();
    }
    if (!repeatable) return;

    constexpr std::size_t lengths_kept = 8;
    std::size_t slot = square_fillings_.size();
    for (std::size_t i = 0; i < square_fillings_.size(); ++i)
        if (square_fillings_[i].bar == stock.length) slot = i;
    if (slot == square_fillings_.size()) {
        if (square_fillings_.size() < lengths_kept) {
            square_fillings_.emplace_back();
        } else {
            slot = static_cast<std::size_t>(next_square_filling_);
            next_square_filling_ = (next_square_filling_ + 1) % static_cast<int32_t>(lengths_kept);
        }
    }
    t_square_filling& kept = square_fillings_[slot];
    kept.bar = stock.length;
    kept.budget = budget;
    kept.length_unit = length_unit;
    kept.length_step = length_step;
    kept.blade_width = blade_width;
    kept.max_pieces_per_bar = max_pieces_per_bar;
    kept.max_garbage_waste = max_garbage_waste;
    kept.min_reused_waste = min_reused_waste;
    kept.max_table_bytes = max_table_bytes;
    kept.lengths.clear();
    kept.values.clear();
    for (const t_part_1d_int& w : work_list_.records) {
        kept.lengths.push_back(w.length);
        kept.values.push_back(w.value);
    }
    kept.pieces = pieces;
    kept.waste = waste;
    kept.value_total = value_total;
}

bool t_optimizer_single_bar_1d::same_square_filling(const t_square_filling& kept) const {
    if (kept.bar != stock.length || kept.budget != budget || kept.length_unit != length_unit ||
        kept.length_step != length_step || kept.blade_width != blade_width ||
        kept.max_pieces_per_bar != max_pieces_per_bar || kept.max_garbage_waste != max_garbage_waste ||
        kept.min_reused_waste != min_reused_waste || kept.max_table_bytes != max_table_bytes ||
        kept.lengths.size() != work_list_.records.size())
        return false;
    for (std::size_t i = 0; i < kept.lengths.size(); ++i) {
        const t_part_1d_int& w = work_list_.records[i];
        // The values sum into the bar's: they must be the same bit for bit.
        if (kept.lengths[i] != w.length || std::memcmp(&kept.values[i], &w.value, sizeof(double)) != 0)
            return false;
    }
    return true;
}

void t_optimizer_single_bar_1d::mark(t_piece_runs_1d& runs, int32_t position, int32_t repetition) {
    runs.marks[static_cast<std::size_t>(position)] = repetition;
    marked_.push_back(position);
}

// Every candidate in order: its need is its length less its mitre saving, added to the need of the
// candidate before it when the two are equal; it enters when the bar is at least its need. So of a
// run of identical parts only as many enter as could lie side by side on the bar, mitres
// overlapping and without kerfs.
//
// Once the need has passed the bar and the run's pieces add nothing below zero, no further piece
// of the run enters, and the rest of it is not counted then. Only a following candidate equal to
// the run's pieces (within the tolerance, but not identical) carries the need on: it is counted
// up to it first.
void t_optimizer_single_bar_1d::select_candidates(const t_piece_runs_1d& runs) {
    candidates_ = runs.count_fitting(candidate_limit_);
    work_list_.clear();
    work_candidate_.clear();
    const double bar = stock.length;
    double need = 0.0;
    const t_part_1d_int* before = nullptr;
    double before_need = 0.0;
    int32_t not_counted = 0;  // pieces at the end of the run before whose need was not added
    for (int32_t r = runs.first_run(); r >= 0; r = runs.run(r).next) {
        const t_piece_runs_1d::t_run& run = runs.run(r);
        const t_part_1d_int& c = run.piece;
        if (c.length > candidate_limit_) continue;
        const double own_need = c.length - mitre_extra_length(c, width, precision);
        const bool continues = before != nullptr && equal_part_1d(c, *before);
        if (continues)
            for (; not_counted > 0; --not_counted)
                need += before_need;
        not_counted = 0;
        before = &c;
        before_need = own_need;
        int32_t counted = 0;
        for (int32_t k = run.first; k >= 0; k = runs.next_left(k)) {
            need = counted == 0 && !continues ? own_need : need + own_need;
            ++counted;
            if (bar >= need) {
                t_part_1d_int copy;
                copy.length = c.length;
                copy.angle1 = c.angle1;
                copy.angle2 = c.angle2;
                copy.value = c.value;
                work_list_.records.push_back(copy);
                work_candidate_.push_back(k);
            } else if (own_need >= 0.0) {
                not_counted = run.left - counted;
                break;
            }
        }
    }
}

bool t_optimizer_single_bar_1d::candidates_square(const t_piece_runs_1d& runs) const {
    for (int32_t r = runs.first_run(); r >= 0; r = runs.run(r).next) {
        const t_part_1d_int& p = runs.run(r).piece;
        if (p.length > candidate_limit_) continue;
        if (!equal_eps(p.angle1, 90.0, precision) || !equal_eps(p.angle2, 90.0, precision)) return false;
    }
    return true;
}

// The step the job's lengths share (length_step) is exact, and whole units are what the same job
// written to whole millimetres costs. The whole step is the most steps within a whole unit (a
// whole unit where the step divides it, the step itself where it is longer). A finer job keeps
// its own step while its tables stay within fine_totals or the bar's whole steps; past that the
// step grows by the least factor that brings them within, a factor that divides the whole step,
// so that a length rounded up to the grid is never longer than rounded up to a whole step.
t_optimizer_single_bar_1d::t_grid t_optimizer_single_bar_1d::grid_of_bar() const {
    const int64_t bar = std::max(stock.length, 0);
    const int64_t step = std::max(length_step, 1);
    const int64_t per_unit = std::max<int64_t>(length_unit / step, 1);
    const t_grid exact{step, step * per_unit};
    const int64_t limit = std::max(bar / exact.whole, fine_totals);
    if (bar / step <= limit) return exact;
    // The least d with bar / (step * d) <= limit, and the least divisor of per_unit from it on
    // (per_unit itself always serves).
    return {step * least_divisor_from(per_unit, bar / (step * (limit + 1)) + 1), exact.whole};
}

bool t_optimizer_single_bar_1d::prepare_tables(int32_t top) {
    const int32_t bar = top;
    if (bar < 0) return false;
    const int64_t totals = int64_t{bar} + 1;
    if (totals * table_bytes_per_total > max_table_bytes) return false;
    // A predecessor is read only where its bit is set, and set with it, so it needs no clearing.
    if (totals > table_capacity_) {
        reached.reset();
        predecessor.reset();
        table_capacity_ = 0;
        words_in_use_ = 0;
        table_length = -1;
        // A table that cannot be had leaves the bar to first fit rather than ending the run.
        const auto words = static_cast<std::size_t>(words_for(totals));
        reached.reset(new (std::nothrow) uint64_t[words]);
        predecessor.reset(new (std::nothrow) int32_t[static_cast<std::size_t>(totals)]);
        if (!reached || !predecessor) {
            reached.reset();
            predecessor.reset();
            return false;
        }
        std::fill_n(reached.get(), words, uint64_t{0});
        table_capacity_ = totals;
    } else {
        // Bars of several lengths take turns: the tables of the longest serve them all.
        std::fill_n(reached.get(), words_in_use_, uint64_t{0});
    }
    words_in_use_ = words_for(totals);
    table_length = bar;
    return true;
}

void t_optimizer_single_bar_1d::place(int32_t entry) {
    t_part_1d_int& w = work_list_[entry];
    w.mark = 1;
    pieces.push_back({0, 0, 0, entry});
    ++piece_count;
    value_total += w.value;
}

// Each entry in work-list order extends every total reached before it: a total t >= 1 to
// t + len + kerf (the kerf lies between pieces only), the empty total 0 to len. A total keeps the
// entry that reached it first. Once the bar is filled exactly no further entry is taken up; the
// totals its last entry reached besides the bar change neither the choice (the full bar) nor how
// it is read back. The kerf is never negative, so every new total lies above the one it extends.
//
// The totals are counted in steps of the grid: a piece and the kerf after it take their length
// rounded up to whole steps, the first piece its own length rounded up, so that a set's total in
// steps is never less than its real length. Where every length and the kerf lie on the grid the
// total is the real length; elsewhere the real length of the set read back decides its leftover,
// and pieces that fit what the rounding left are added.
//
// The totals are bits, 64 to a word, and an entry moves a whole word of them at once. Total 0 has
// no bit: it is always reached and is extended apart.
void t_optimizer_single_bar_1d::fill_subset_sum(int64_t step) {
    const int32_t bar = static_cast<int32_t>(stock.length / step);
    const int64_t blade = blade_width;
    bool exact = blade % step == 0;
    for (const t_part_1d_int& w : work_list_.records)
        if (w.length % step != 0) exact = false;
    uint64_t* const bits = reached.get();
    int32_t* const from = predecessor.get();
    const int32_t top_word = bar / 64;
    // The bits of the top word that stand for totals up to the bar.
    const uint64_t top_mask = ~uint64_t{0} >> (63 - bar % 64);
    const auto is_reached = [bits](int64_t t) {
        return (bits[static_cast<std::size_t>(t / 64)] >> (t % 64) & 1u) != 0;
    };
    int32_t highest = 0;
    // The totals of word w that the entry reaches and nothing reached before: it takes them.
    const auto take = [&](int32_t w, uint64_t fresh, int32_t i) {
        bits[static_cast<std::size_t>(w)] |= fresh;
        highest = std::max(highest, w * 64 + 63 - std::countl_zero(fresh));
        for (; fresh != 0; fresh &= fresh - 1)
            from[static_cast<std::size_t>(w) * 64 + static_cast<std::size_t>(std::countr_zero(fresh))] = i;
    };

    value_total = 0.0;
    bool full = bar == 0;
    for (int32_t i = 0; i < work_list_.count() && !full; ++i) {
        if (work_list_[i].mark != 0) continue;
        const int64_t len = work_list_[i].length;
        // A negative length would reach totals below those being visited and use the entry twice.
        if (len < 0) continue;
        const int64_t shift = steps_up(len + blade, step);
        if (shift > 0 && highest > 0 && shift + 1 <= bar) {
            // From the highest word a total can reach down, so that every word read still holds
            // the totals from before this entry.
            const auto q = static_cast<int32_t>(shift / 64);
            const auto r = static_cast<int32_t>(shift % 64);
            // The old totals that land in word w (w >= q).
            const auto moved = [&](int32_t w) {
                const uint64_t low = w > q && r != 0 ? bits[w - q - 1] >> (64 - r) : 0;
                return bits[w - q] << r | low;
            };
            for (int32_t w = static_cast<int32_t>(std::min<int64_t>(top_word, (highest + shift) / 64));
                 w >= q; --w) {
                // A word already full takes nothing, and one above the bar is cut to it.
                const uint64_t open = ~bits[w] & (w == top_word ? top_mask : ~uint64_t{0});
                if (open == 0) continue;
                if (const uint64_t fresh = moved(w) & open; fresh != 0) take(w, fresh, i);
            }
        }
        const int64_t first = steps_up(len, step);
        if (first > 0 && first <= bar && !is_reached(first))
            take(static_cast<int32_t>(first / 64), uint64_t{1} << (first % 64), i);
        full = is_reached(bar);
    }

    for (t_part_1d_int& w : work_list_.records)
        w.mark = 0;
    int32_t chosen = 0;
    int64_t used = 0;
    for (int32_t t = highest; t >= 1; --t) {
        if (!is_reached(t)) continue;
        const int64_t length = exact ? t * step : subset_length(t, step);
        if (leftover_accepted(static_cast<double>(stock.length - length - blade))) {
            chosen = t;
            used = length;
            break;
        }
    }
    for (int64_t b = chosen; b > 0;) {
        const int32_t entry = from[b];
        place(entry);
        b -= steps_up(work_list_[entry].length + blade, step);
    }
    if (!exact) used = add_to_room(used);
    const double left = static_cast<double>(stock.length - used - blade);
    waste = {left < 0.0 ? 0.0 : left, 90.0, 90.0};
}

// The real length of the set read back from total (at least 1): its pieces and a kerf between
// each two.
int64_t t_optimizer_single_bar_1d::subset_length(int32_t total, int64_t step) const {
    const int32_t* const from = predecessor.get();
    int64_t length = -blade_width;
    for (int64_t b = total; b > 0;) {
        const int64_t len = work_list_[from[b]].length;
        length += len + blade_width;
        b -= steps_up(len + blade_width, step);
    }
    return length;
}

// What rounding to the grid left of a bar filled to used: the pieces not taken that fit it, in
// work-list order as first fit takes them, each where the leftover it leaves passes the rule.
int64_t t_optimizer_single_bar_1d::add_to_room(int64_t used) {
    const int64_t bar = stock.length;
    for (int32_t i = 0; i < work_list_.count(); ++i) {
        if (max_pieces_per_bar > 0 && piece_count >= max_pieces_per_bar) break;
        const int64_t len = work_list_[i].length;
        if (work_list_[i].mark != 0 || len < 0) continue;
        const int64_t after = piece_count == 0 ? len : used + blade_width + len;
        if (after > bar || !leftover_accepted(static_cast<double>(bar - after - blade_width))) continue;
        place(i);
        used = after;
    }
    return used;
}

void t_optimizer_single_bar_1d::fill_first_fit() {
    const int64_t bar = stock.length;
    piece_count = 0;
    pieces.clear();
    value_total = 0.0;
    for (t_part_1d_int& w : work_list_.records)
        w.mark = 0;
    int64_t position = 0;
    int64_t last_cut = 0;
    for (int32_t i = 0; i < work_list_.count(); ++i) {
        if (work_list_[i].mark != 0) continue;
        const int64_t len = work_list_[i].length;
        const bool room = max_pieces_per_bar == 0 || piece_count < max_pieces_per_bar;
        if (!room) continue;
        if (position + len == bar) {
            place(i);
            last_cut = 0;
            position = bar;
            break;  // the bar is exactly full
        }
        if (position + len < bar) {
            // The kerf after a piece takes at most what is left of the bar.
            const int64_t cut = std::min<int64_t>(blade_width, bar - position - len);
            place(i);
            last_cut = cut;
            position += len + cut;
        }
    }
    if (piece_count > 0 && !leftover_accepted(static_cast<double>(bar - position))) {
        // One piece off, once: the shorter bar is not tested again.
        const int32_t entry = pieces.back().index;
        pieces.pop_back();
        --piece_count;
        t_part_1d_int& w = work_list_[entry];
        position -= w.length + last_cut;
        value_total -= w.value;
        w.mark = 0;
    }
    waste = {static_cast<double>(bar - position), 90.0, 90.0};
}

void t_optimizer_single_bar_1d::find_repetitions(t_piece_runs_1d& runs) {
    if (piece_count == 0) {
        repetitions = 0;
        return;
    }
    repetition_pieces.push_back(pieces);
    repetitions = 1;

    // Marks only ever leave -1, so the lowest free match of a pattern piece in the next
    // repetition lies past the one it took in this one: each piece resumes its own search.
    resume_.assign(pieces.size(), {runs.first_run(), -1});
    for (;;) {
        const int32_t r = repetitions;
        std::vector<piece_flags> list(pieces.size());
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            const t_part_1d_int& model = runs.run(runs.run_of(pieces[j].index)).piece;
            const int32_t k = next_repetition_piece(runs, model, j);
            if (k < 0) {
                for (int32_t m : marked_)
                    if (runs.marks[static_cast<std::size_t>(m)] == r)
                        runs.marks[static_cast<std::size_t>(m)] = -1;
                return;
            }
            list[j] = pieces[j];
            list[j].index = k;
            mark(runs, k, r);
        }
        repetition_pieces.push_back(std::move(list));
        repetitions = r + 1;
    }
}

// The first candidate past pattern piece j's last one that is free and cut like the model: the
// same length, both angles within the precision (the value is not compared).
int32_t t_optimizer_single_bar_1d::next_repetition_piece(const t_piece_runs_1d& runs,
                                                         const t_part_1d_int& model, std::size_t j) {
    auto& [r, last] = resume_[j];
    for (; r >= 0; r = runs.run(r).next, last = -1) {
        const t_part_1d_int& c = runs.run(r).piece;
        if (c.length != model.length || !equal_eps(c.angle1, model.angle1, precision) ||
            !equal_eps(c.angle2, model.angle2, precision))
            continue;
        for (int32_t k = last < 0 ? runs.run(r).first : runs.next_left(last); k >= 0; k = runs.next_left(k)) {
            if (runs.marks[static_cast<std::size_t>(k)] != -1) continue;
            last = k;
            return k;
        }
    }
    return -1;
}
