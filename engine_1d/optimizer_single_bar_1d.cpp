#include "engine_1d/optimizer_single_bar_1d.h"

#include <algorithm>
#include <new>

#include "foundation/numeric.h"

namespace {

// reached (1 byte), predecessor and reached_list (4 bytes each) per total 0..L.
constexpr int64_t table_bytes_per_total = 9;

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
    if (!idle || parts.empty()) return;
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
    for (t_part_1d_int& p : parts.records)
        p.mark = 0;
    repetition_pieces.clear();
    piece_count = 0;
    idle = 0;
    pieces.clear();
    pieces.reserve(parts.records.size());

    select_candidates();
    if (work_list_.empty()) {
        // Nothing can be cut: the whole bar is left over.
        value_total = 0.0;
        waste = {static_cast<double>(stock.length), 90.0, 90.0};
    } else {
        if (!all_angles_square()) {
            search_order(work_list_, pieces, piece_count, random);
        } else if (stock.length > budget || !prepare_tables()) {
            fill_first_fit();
        } else {
            fill_subset_sum();
            if (max_pieces_per_bar > 0 && piece_count > max_pieces_per_bar) fill_first_fit();
        }
        for (int32_t w = 0; w < work_list_.count(); ++w)
            parts[work_candidate_[static_cast<std::size_t>(w)]].mark = work_list_[w].mark;
        for (piece_flags& p : pieces)
            p.index = work_candidate_[static_cast<std::size_t>(p.index)];
    }
    work_list_.clear();
    work_candidate_.clear();
    idle = 1;

    if (group_repetitions) {
        find_repetitions();
    } else {
        for (t_part_1d_int& p : parts.records)
            p.mark -= 1;
        repetition_pieces.assign(1, pieces);
        repetitions = 1;
    }
    on_bar_filled();
    pieces.clear();
    repetition_pieces.clear();
}

void t_optimizer_single_bar_1d::select_candidates() {
    work_list_.clear();
    work_candidate_.clear();
    const double bar = stock.length;
    // A run of identical candidates enters only as far as its pieces could lie side by side on
    // the bar, mitres overlapping and without kerfs.
    double need = 0.0;
    for (int32_t i = 0; i < parts.count(); ++i) {
        const t_part_1d_int& c = parts[i];
        const double own_need = c.length - mitre_extra_length(c, width, precision);
        if (i > 0 && equal_part_1d(c, parts[i - 1]))
            need += own_need;
        else
            need = own_need;
        if (bar >= need) {
            t_part_1d_int copy;
            copy.length = c.length;
            copy.angle1 = c.angle1;
            copy.angle2 = c.angle2;
            copy.value = c.value;
            work_list_.records.push_back(copy);
            work_candidate_.push_back(i);
        }
    }
}

bool t_optimizer_single_bar_1d::prepare_tables() {
    const int32_t bar = stock.length;
    if (bar < 0) return false;
    const int64_t totals = int64_t{bar} + 1;
    if (totals * table_bytes_per_total > max_table_bytes) return false;
    if (table_length == bar) {
        for (int32_t k = 0; k < reached_count; ++k) {
            const int32_t t = reached_list[static_cast<std::size_t>(k)];
            reached[static_cast<std::size_t>(t)] = 0;
            predecessor[static_cast<std::size_t>(t)] = -1;
        }
        reached_count = 0;
        return true;
    }
    reached.reset();
    predecessor.reset();
    reached_list.reset();
    table_length = -1;
    reached_count = 0;
    const auto n = static_cast<std::size_t>(totals);
    // A table that cannot be had leaves the bar to first fit rather than ending the run.
    reached.reset(new (std::nothrow) uint8_t[n]);
    predecessor.reset(new (std::nothrow) int32_t[n]);
    reached_list.reset(new (std::nothrow) int32_t[n]);
    if (!reached || !predecessor || !reached_list) {
        reached.reset();
        predecessor.reset();
        reached_list.reset();
        return false;
    }
    std::fill_n(reached.get(), n, uint8_t{0});
    std::fill_n(predecessor.get(), n, -1);
    // reached_list is read only below reached_count, so it needs no filling.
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

void t_optimizer_single_bar_1d::fill_subset_sum() {
    const int32_t bar = stock.length;
    const int64_t blade = blade_width;
    uint8_t* const is_reached = reached.get();
    int32_t* const from = predecessor.get();
    int32_t* const found = reached_list.get();

    value_total = 0.0;
    is_reached[0] = 1;
    found[0] = 0;
    reached_count = 1;
    int32_t highest = 0;
    bool full = bar == 0;

    for (int32_t i = 0; i < work_list_.count() && !full; ++i) {
        if (work_list_[i].mark != 0) continue;
        const int64_t len = work_list_[i].length;
        // A negative length would reach totals below those being visited and use the entry twice.
        if (len < 0) continue;
        // The kerf lies between pieces only, none before the first. Total 0 is never reached
        // again, so a zero-length piece cannot list it twice.
        auto take = [&](int32_t t) {
            const int64_t next = t == 0 ? len : t + len + blade;
            if (next <= 0 || next > bar || from[next] != -1) return false;
            is_reached[next] = 1;
            from[next] = i;
            found[reached_count++] = static_cast<int32_t>(next);
            highest = std::max(highest, static_cast<int32_t>(next));
            return next == bar;
        };
        // The totals reached before this entry: through the list or the table, whichever is
        // shorter. Each old total leads to its own new total, which lies above it, so the
        // downward scan never meets a total this entry made.
        const int32_t old_count = reached_count;
        const int32_t old_highest = highest;
        if (old_count < old_highest) {
            for (int32_t k = 0; k < old_count && !full; ++k)
                full = take(found[k]);
        } else {
            for (int32_t t = old_highest; t >= 0 && !full; --t)
                if (is_reached[t]) full = take(t);
        }
    }

    for (t_part_1d_int& w : work_list_.records)
        w.mark = 0;
    int32_t chosen = 0;
    for (int32_t t = highest; t >= 1; --t) {
        if (is_reached[t] && leftover_accepted(static_cast<double>(int64_t{bar} - t - blade))) {
            chosen = t;
            break;
        }
    }
    for (int64_t b = chosen; b > 0;) {
        const int32_t entry = from[b];
        place(entry);
        b -= work_list_[entry].length + blade;
    }
    const double left = static_cast<double>(int64_t{bar} - chosen - blade);
    waste = {left < 0.0 ? 0.0 : left, 90.0, 90.0};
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

void t_optimizer_single_bar_1d::find_repetitions() {
    if (piece_count == 0) {
        repetitions = 0;
        return;
    }
    for (t_part_1d_int& p : parts.records)
        p.mark -= 1;
    repetition_pieces.reserve(static_cast<std::size_t>(parts.count() / piece_count + 1));
    repetition_pieces.push_back(pieces);
    repetitions = 1;

    // Marks only ever leave -1, so the lowest free match of a pattern piece in the next
    // repetition lies past the one it took in this one: each piece resumes its own scan.
    std::vector<int32_t> resume(pieces.size(), 0);
    for (;;) {
        const int32_t r = repetitions;
        std::vector<piece_flags> list(pieces.size());
        bool complete = true;
        for (std::size_t j = 0; j < pieces.size() && complete; ++j) {
            const t_part_1d_int& model = parts[pieces[j].index];
            int32_t k = resume[j];
            while (k < parts.count() && !(parts[k].mark == -1 && parts[k].length == model.length &&
                                          equal_eps(parts[k].angle1, model.angle1, precision) &&
                                          equal_eps(parts[k].angle2, model.angle2, precision)))
                ++k;
            if (k == parts.count()) {
                complete = false;
                break;
            }
            list[j] = pieces[j];
            list[j].index = k;
            parts[k].mark = r;
            resume[j] = k + 1;
        }
        if (!complete) {
            for (t_part_1d_int& p : parts.records)
                if (p.mark == r) p.mark = -1;
            return;
        }
        repetition_pieces.push_back(std::move(list));
        repetitions = r + 1;
    }
}
