#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/records_2d.h"
#include "engine_2d/sheet_2d.h"
#include "foundation/callback.h"
#include "foundation/middle_pivot_sort.h"
#include "foundation/numeric.h"
#include "foundation/random_generator.h"

// Sorts population[first..last] best first by C::compare. Equal chromosomes keep their order: the
// positions are sorted with the original position as the last key, so the order is total and the
// shared quick sort gives the same result as a stable sort would, on every platform.
template <class C>
void sort_population_range(std::vector<C>& population, int32_t first, int32_t last) {
    if (last <= first) return;
    const int32_t count = last - first + 1;
    std::vector<int32_t> positions(static_cast<std::size_t>(count));
    std::iota(positions.begin(), positions.end(), first);
    middle_pivot_sort(positions.data(), 0, count - 1, [&population](int32_t a, int32_t b) {
        const int c = C::compare(population[a], population[b]);
        return c < 0 || (c == 0 && a < b);
    });
    std::vector<C> sorted;
    sorted.reserve(static_cast<std::size_t>(count));
    for (int32_t p : positions)
        sorted.push_back(std::move(population[p]));
    for (int32_t i = 0; i < count; ++i)
        population[first + i] = std::move(sorted[i]);
}

// The evolutionary loop of one sheet shared by the guillotine and the n-stage searches.
//
// The population holds 4k chromosomes for the level k: positions 0 .. 2k-1 are the parents and
// the child of parent i lives at 4k-1-i. Each generation every parent gets one mutated child; a
// child better than the best becomes the best (it takes over the scratch layout it was decoded
// into), a child of one of the first m = min(2k, 5) parents replaces its parent when better, and
// the parents from m on compete with their children for the parents' places. The loop ends on a
// stop request or after `stale_limit` generations without a new best; every third such
// generation halves the mutation rate, and the halved rate stays for later runs.
//
// C is the chromosome; Derived supplies the first parents through
// init_population(parts, order_rule, random).
template <class C>
class t_single_sheet_search_2d {
public:
    t_parameters_2d_int parameters;
    int32_t stale_limit = 1;
    double mutation_rate = 0.1;

    void request_stop() { stop_flag_ = 1; }
    bool is_idle() const { return stop_flag_ == 1; }
    // The best chromosome of the last run, with its layout while it keeps it.
    const C& best() const { return best_; }
    // Exchanges the best chromosome with the caller's (after a run whose best was kept): the caller
    // works on the best layout, and the arrays it hands in serve the next run.
    void swap_best(C& other) { std::swap(best_, other); }

protected:
    C best_;
    uint8_t stop_flag_ = 0;
    std::vector<C> population_;

    struct t_loop_rules {
        bool return_on_zero_capacity = false;
        bool stop_without_free_area = false;  // a layout without free area cannot improve
        bool release_best = true;
    };

    int32_t population_level() const { return std::max(parameters.optimization_level, 1); }

    template <class Derived>
    void evolve(Derived& self, t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts,
                const t_stock_2d_int& sheet, int32_t order_rule, int32_t capacity,
                t_factorization_array& divisors, const t_callback& progress, t_random_generator& random,
                const t_loop_rules& rules);

private:
    struct t_scratch {
        std::vector<t_piece_2d_int> pieces;
        std::vector<t_cut_2d_int> cuts;
        std::vector<t_waste_2d_int> free_rects;
    };
    // The layout the population decodes into. It, the population and the best chromosome keep
    // their arrays from run to run.
    t_scratch scratch_;

    void decode_into_scratch(C& c, t_scratch& s, const t_parts_array_2d_int& parts,
                             const t_stock_2d_int& sheet, const t_factorization_array& divisors) {
        c.swap_layout(s.pieces, s.cuts, s.free_rects);
        c.decode(parts, sheet, divisors, parameters);
        c.compact_free_rectangles();
        c.swap_layout(s.pieces, s.cuts, s.free_rects);
    }

    // The best takes c's figures and the layout c was decoded into.
    void take_as_best(const C& c, t_scratch& s) {
        best_.assign(c);
        best_.swap_layout(s.pieces, s.cuts, s.free_rects);
    }
};

template <class C>
template <class Derived>
void t_single_sheet_search_2d<C>::evolve(Derived& self, t_augumented_sheet_2d_int& out,
                                         const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                                         int32_t order_rule, int32_t capacity,
                                         t_factorization_array& divisors, const t_callback& progress,
                                         t_random_generator& random, const t_loop_rules& rules) {
    if (rules.return_on_zero_capacity && capacity == 0) return;
    const int32_t n = parts.count();
    const int32_t k = population_level();
    const int32_t size = 4 * k;
    const int32_t m = std::min(2 * k, 5);
    out.length = sheet.length;
    out.width = sheet.width;
    divisors.extend(n);
    population_.resize(static_cast<std::size_t>(size));
    for (C& c : population_)
        self.set_up_chromosome(c, n, sheet, capacity);
    self.set_up_chromosome(best_, n, sheet, capacity);
    best_.allocate_layout();
    stop_flag_ = 0;

    self.init_population(parts, order_rule, random);
    t_scratch& scratch = scratch_;
    ensure_room(scratch.pieces, best_.pieces.size());
    ensure_room(scratch.cuts, best_.cuts.size());
    ensure_room(scratch.free_rects, best_.free_rects.size());

    for (int32_t i = 0; i < 2 * k; ++i) {
        C& parent = population_[i];
        decode_into_scratch(parent, scratch, parts, sheet, divisors);
        if (C::is_better(parent, best_)) take_as_best(parent, scratch);
    }

    progress();
    int32_t stale = 0;
    int32_t halving = 0;
    const int32_t limit = n == 1 ? 2 : stale_limit;
    while (!rules.stop_without_free_area || compare_eps(best_.total_free_area, 0.0, 1e-4) > 0) {
        progress();
        if (stop_flag_ != 0 || stale >= limit) break;
        bool improved = false;
        for (int32_t i = 0; i < 2 * k; ++i) {
            C& parent = population_[i];
            C& child = population_[size - 1 - i];
            child.copy_genes(parent);
            child.mutate(parts, mutation_rate, i, random);
            decode_into_scratch(child, scratch, parts, sheet, divisors);
            if (C::is_better(child, best_)) {
                take_as_best(child, scratch);
                improved = true;
            }
            if (i < m && C::is_better(child, parent)) parent.assign(child);
        }
        if (size - 2 * m > 0) sort_population_range(population_, m, size - m - 1);
        if (improved) {
            stale = 0;
            halving = 0;
        } else {
            ++stale;
            ++halving;
            if (halving > 2) {
                mutation_rate *= 0.5;
                halving = 0;
            }
        }
    }

    stop_flag_ = 1;
    best_.copy_layout_to(out);
    if (rules.release_best) best_.release();
}
