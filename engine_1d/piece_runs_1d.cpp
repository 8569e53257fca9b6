/*
 * Holds the positions still to cut as two layers of doubly linked chains kept in index vectors:
 * positions chained within their run, and runs that still have positions chained to one another. A
 * build calls begin, then keep for each chosen position in list order, then end, which links
 * positions that share an own index into rings. cut walks such a ring and unlinks each position
 * from its run, and unlinks the run once it empties, each in constant time.
 */
#include "engine_1d/piece_runs_1d.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Bitwise, so +0.0 and -0.0 differ here although == calls them equal.
bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

// Pieces that the filling cannot tell apart: equal bit for bit where it looks, and each equal to
// itself by the filling's own comparison (a NaN value is not, and so never continues a run).
bool identical(const t_part_1d_int& a, const t_part_1d_int& b) {
    // mark, id, group_key and own_index are not compared, so pieces that differ only there share a
    // run.
    return a.length == b.length && same_bits(a.angle1, b.angle1) && same_bits(a.angle2, b.angle2) &&
           same_bits(a.value, b.value) && equal_part_1d(a, a);
}

}  // namespace

void t_piece_runs_1d::build(const t_part_1d_int_array& pieces) {
    build(pieces, [](int32_t) { return true; });
}

// Every per-position vector gets one slot per list position, -1 meaning not kept, unlinked or, for
// marks, at rest.
void t_piece_runs_1d::begin(const t_part_1d_int_array& pieces) {
    const auto n = static_cast<std::size_t>(pieces.count());
    runs_.clear();
    run_of_.assign(n, -1);
    next_.assign(n, -1);
    previous_.assign(n, -1);
    marks.assign(n, -1);
    same_own_.clear();
    first_run_ = -1;
    left_ = 0;
    last_kept_ = -1;
}

void t_piece_runs_1d::keep(const t_part_1d_int_array& pieces, int32_t k) {
    const t_part_1d_int& piece = pieces[k];
    // k is compared with the run's stored first piece, and positions the test skipped do not break
    // a run: kept positions 0 and 2, with 1 dropped, share a run when identical.
    if (runs_.empty() || !identical(runs_.back().piece, piece)) {
        const auto r = static_cast<int32_t>(runs_.size());
        if (r > 0) runs_.back().next = r;
        t_run run;
        run.piece = piece;
        run.first = k;
        run.previous = r - 1;
        runs_.push_back(run);
        if (first_run_ < 0) first_run_ = r;
    } else {
        // last_kept_ belongs to the current run here, since otherwise a new run would have been
        // opened; chaining it to k keeps each run in list order.
        next_[static_cast<std::size_t>(last_kept_)] = k;
        previous_[static_cast<std::size_t>(k)] = last_kept_;
    }
    ++runs_.back().left;
    run_of_[static_cast<std::size_t>(k)] = static_cast<int32_t>(runs_.size()) - 1;
    last_kept_ = k;
    ++left_;
}

void t_piece_runs_1d::end(const t_part_1d_int_array& pieces) {
    // Rings of the positions that share an own index, made only when some own index repeats.
    std::vector<std::pair<int32_t, int32_t>> owners;
    for (int32_t k = 0; k < pieces.count(); ++k)
        if (run_of_[static_cast<std::size_t>(k)] >= 0) owners.emplace_back(pieces[k].own_index, k);
    // Sorting by own index, then position, puts all positions of one own index side by side.
    std::sort(owners.begin(), owners.end());
    for (std::size_t i = 1; i < owners.size(); ++i) {
        if (owners[i].first != owners[i - 1].first) continue;
        // Every position starts as a ring of one, so a position never kept or with a unique own
        // index stays alone.
        if (same_own_.empty()) {
            same_own_.resize(static_cast<std::size_t>(pieces.count()));
            for (std::size_t k = 0; k < same_own_.size(); ++k)
                same_own_[k] = static_cast<int32_t>(k);
        }
        // Into the ring of the one before.
        const int32_t a = owners[i - 1].second;
        const int32_t b = owners[i].second;
        // b goes in after a: for positions 4, 7 and 9 of one own index this gives 4→7→4, then
        // 4→7→9→4.
        same_own_[static_cast<std::size_t>(b)] = same_own_[static_cast<std::size_t>(a)];
        same_own_[static_cast<std::size_t>(a)] = b;
    }
}

void t_piece_runs_1d::cut(int32_t k) {
    if (k < 0 || k >= positions()) return;
    if (same_own_.empty()) {
        cut_one(k);
        return;
    }
    int32_t j = k;
    do {
        cut_one(j);
        j = same_own_[static_cast<std::size_t>(j)];
    } while (j != k);
}

void t_piece_runs_1d::cut_one(int32_t k) {
    const auto kk = static_cast<std::size_t>(k);
    const int32_t r = run_of_[kk];
    // A position already cut or never kept changes nothing, so cut can pass through such a ring
    // member.
    if (r < 0) return;
    run_of_[kk] = -1;
    --left_;
    t_run& run = runs_[static_cast<std::size_t>(r)];
    const int32_t before = previous_[kk];
    const int32_t after = next_[kk];
    // When k heads its run, the run's first moves on to k's successor, which is -1 once the run is
    // used up.
    if (before >= 0)
        next_[static_cast<std::size_t>(before)] = after;
    else
        run.first = after;
    if (after >= 0) previous_[static_cast<std::size_t>(after)] = before;
    if (--run.left > 0) return;
    // Out of the chain of runs with pieces to cut.
    if (run.previous >= 0)
        runs_[static_cast<std::size_t>(run.previous)].next = run.next;
    else
        first_run_ = run.next;
    if (run.next >= 0) runs_[static_cast<std::size_t>(run.next)].previous = run.previous;
}

int32_t t_piece_runs_1d::count_fitting(int32_t length) const {
    int32_t n = 0;
    // Only runs with pieces left are walked, each adding its whole count when its piece fits, so
    // the cost grows with runs, not pieces.
    for (int32_t r = first_run_; r >= 0; r = runs_[static_cast<std::size_t>(r)].next)
        if (runs_[static_cast<std::size_t>(r)].piece.length <= length) n += runs_[static_cast<std::size_t>(r)].left;
    return n;
}
