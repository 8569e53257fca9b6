/*
 * Lays out one rectangle, either a whole sheet less its trims or a free rectangle, with
 * non-guillotine placements. An evolutionary pass runs on the work sheet and, if it is not square,
 * a second pass runs on its transpose; the better result then competes with a start layout
 * compacted from a guillotine search's best chromosome. The winner is copied to out and shifted
 * past the left and top trims. fill_free_rectangles calls run again on each free rectangle of a
 * finished layout to pack the parts still unplaced. Populations, best chromosomes and scratch
 * buffers are members reused across calls. stop_flag_ is cleared at the start of run and polled
 * after each progress callback.
 */
#include "engine_2d/nested_optimizer_2d.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/fits_free_rectangle.h"
#include "engine_2d/guillotine_optimizer_2d.h"
#include "engine_2d/part_order_2d.h"
#include "engine_2d/single_sheet_search_2d.h"
#include "foundation/random_generator.h"

namespace {

bool is_whole_sheet(const t_waste_2d_int& r, const t_stock_2d_int& sheet) {
    return r.x1 == 0 && r.y1 == 0 && r.x2 == sheet.length && r.y2 == sheet.width;
}

// The pieces of a nested layout found in the turned frame, laid back onto the sheet. A piece that
// lies straight in the turned frame lies straight on the sheet too, so its rotated byte stays.
void transpose_pieces(t_cut_2d_int_chromosome_nested& c) {
    for (int32_t i = 0; i < c.piece_count; ++i) {
        t_piece_2d_int& p = c.pieces[i];
        int32_t first[2] = {p.x1, p.y1};
        int32_t second[2] = {p.x2, p.y2};
        swap_int_pairs(first, second);
        p.x1 = first[0];
        p.y1 = first[1];
        p.x2 = second[0];
        p.y2 = second[1];
        p.length = p.x2 - p.x1;
        p.width = p.y2 - p.y1;
    }
}

}  // namespace

int32_t t_nested_optimizer_2d_int::population_level() const {
    // The level is at least 1, even when the optimization level is zero or negative.
    return std::max(parameters.optimization_level, 1);
}

void t_nested_optimizer_2d_int::init_population(std::vector<t_chromosome>& population,
                                                const t_parts_array_2d_int& parts, int32_t order_rule,
                                                t_random_generator& random) const {
    const int32_t k = population_level();
    const int32_t n = parts.count();
    // Only the first k of the 2k slots are seeded here. The rest are child slots that each
    // generation overwrites.
    for (int32_t j = 0; j < k; ++j) {
        t_chromosome& c = population[j];
        for (int32_t q = 0; q < n; ++q)
            c.rotation[q] = parts[q].may_rotate != 0 ? static_cast<uint8_t>(random.next_bit()) : 0;
        // Slots 0 to 4 take order rules 0 to 4, with slot 0 using the caller's rule when the level
        // is 1. Rotations are random bits wherever a part may turn.
        if (j < 5) {
            const int32_t rule = j == 0 && k == 1 ? order_rule : j;
            apply_order_rule(rule, parts.items.data(), c.order.data(), n);
        } else {
            shuffle_part_blocks(parts.items.data(), c.order.data(), n, random);
        }
    }
}

void t_nested_optimizer_2d_int::sort_population(std::vector<t_chromosome>& population) const {
    const int32_t k = static_cast<int32_t>(population.size()) / 2;
    // The sort starts at position 5, so the rule-seeded slots are not passed to it. For k = 8, the
    // call gets 5 and 10.
    if (k > 5) sort_population_range(population, 5, 2 * k - 6);
}

void t_nested_optimizer_2d_int::search_pass(const t_stock_2d_int& work, const t_parts_array_2d_int& parts,
                                            std::vector<t_chromosome>& population, t_chromosome& best,
                                            int32_t order_rule, int32_t capacity, const t_callback& progress,
                                            t_random_generator& random) {
    const int32_t n = parts.count();
    const int32_t k = population_level();
    const int32_t kerf = parameters.cutter_thickness;
    const int32_t elite = std::min(k, 5);
    best.set_up(n, work.length, work.width, capacity, parameters.waste_type);
    best.allocate_layout();
    std::vector<t_piece_2d_int>& scratch = scratch_pieces_;
    // scratch must hold as many pieces as best's layout array, because the two swap whole arrays.
    ensure_room(scratch, best.pieces.size());

    population.resize(static_cast<std::size_t>(2 * k));
    for (t_chromosome& c : population)
        c.set_up(n, work.length, work.width, capacity, parameters.waste_type);
    init_population(population, parts, order_rule, random);

    // c decodes into the shared scratch array, and its own array is swapped back afterwards. The
    // decoded pieces therefore stay in scratch, and only the best keeps a full layout.
    const auto decode = [&](t_chromosome& c) {
        c.pieces.swap(scratch);
        c.decode(parts, kerf, decoding_);
        c.pieces.swap(scratch);
    };
    // The best takes c's figures and the pieces c was decoded into.
    const auto take_as_best = [&](const t_chromosome& c) {
        best.assign(c);
        // best's previous array becomes the new scratch, which the next decode overwrites.
        best.pieces.swap(scratch);
    };

    // The seeded chromosomes are decoded and compared against the freshly set-up best.
    for (int32_t i = 0; i < k; ++i) {
        decode(population[i]);
        if (t_chromosome::is_better(population[i], best)) take_as_best(population[i]);
    }
    progress();
    int32_t stale = 0;
    for (;;) {
        // The callback runs before every generation and may set stop_flag_, which is checked right
        // after. A stale_limit of 0 stops before the first generation.
        progress();
        if (stop_flag_ != 0 || stale >= stale_limit) break;
        bool improved = false;
        for (int32_t i = 0; i < k; ++i) {
            t_chromosome& parent = population[i];
            // Children fill the slots from the end. With k = 3, parents 0, 1 and 2 write children
            // 5, 4 and 3.
            t_chromosome& child = population[2 * k - 1 - i];
            child.assign(parent);
            child.mutate(parts, mutation_rate, i, random);
            decode(child);
            if (t_chromosome::is_better(child, best)) {
                take_as_best(child);
                improved = true;
            }
            // Only the first min(k, 5) parents are replaced in place by a better child. The others
            // can change position only through the sort.
            if (i < elite && t_chromosome::is_better(child, parent)) parent.assign(child);
        }
        sort_population(population);
        // stale counts consecutive generations without a new best.
        stale = improved ? 0 : stale + 1;
    }
}

void t_nested_optimizer_2d_int::build_start_layout(const t_stock_2d_int& work,
                                                   const t_parts_array_2d_int& parts, int32_t order_rule,
                                                   int32_t capacity, t_factorization_array& divisors,
                                                   const t_callback& progress, t_random_generator& random) {
    const int32_t n = parts.count();
    const int32_t kerf = parameters.cutter_thickness;
    // The guillotine search runs on its own: a stop request meant for this run does not reach it.
    // Each run sets it up afresh (its mutation rate included, which a run halves).
    t_guillotine_optimizer_2d_int& guillotine = start_engine_;
    guillotine.parameters = parameters;
    // The start search runs with maximal_cut_length cleared.
    guillotine.parameters.maximal_cut_length = 0;
    guillotine.stale_limit = stale_limit;
    guillotine.mutation_rate = mutation_rate;
    // 0 keeps the best chromosome's genes and pieces so that swap_best can take them.
    guillotine.release_after_run = 0;
    // The layout the search delivers is not used: the start layout comes from its best chromosome.
    t_augumented_sheet_2d_int& layout = start_guillotine_layout_;
    layout.length = work.length;
    layout.width = work.width;
    layout.part_count = n;
    guillotine.run(layout, parts, work, order_rule, capacity, divisors, progress, random);
    // From here on this engine's flag reads as stopped; run clears it again at its start.
    stop_flag_ = 1;

    t_cut_2d_int_chromosome_guillotine& g = start_guillotine_;
    guillotine.swap_best(g);
    // The guillotine run returns at once on zero capacity. g is then reset with the identity order
    // 0..n-1 and no pieces.
    if (capacity == 0) {
        // A run that returned at once (no piece capacity) leaves no chromosome: start from nothing.
        g.set_up(n, work.length, work.width, capacity, parameters.waste_type);
        std::iota(g.order.begin(), g.order.end(), 0);
    }
    // Reading order, so that each piece moves up and left past the pieces after it.
    for (int32_t i = 0; i < g.piece_count; ++i)
        for (int32_t j = i + 1; j < g.piece_count; ++j)
            if (compare_pieces_2d_int(g.pieces[i], g.pieces[j]) == 1) std::swap(g.pieces[i], g.pieces[j]);

    start_layout_.set_up(n, work.length, work.width, capacity, parameters.waste_type);
    start_layout_.allocate_layout();
    // The start layout is decoded from g and its free rectangles are built on the trim-free work
    // sheet, as best_'s are.
    start_layout_.decode_from_guillotine(g, parts, kerf, decoding_);
    start_layout_.build_free_rectangles(work, kerf, spare_rects_);
}

void t_nested_optimizer_2d_int::run(t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts,
                                    const t_waste_2d_int& rectangle, const t_stock_2d_int& sheet,
                                    int32_t order_rule, int32_t capacity, t_factorization_array& divisors,
                                    const t_callback& progress, t_random_generator& random) {
    const int32_t n = parts.count();
    const int32_t kerf = parameters.cutter_thickness;
    const int32_t useful = parameters.minimal_useful_size;
    // The divisor table must cover n before the guillotine search runs.
    divisors.extend(n);

    // The working sheet has no trims: on the whole sheet it is the sheet less its trims.
    t_stock_2d_int work;
    work.length = rectangle.length;
    work.width = rectangle.width;
    const t_trim_2d_int trims = sheet.trims;
    const bool whole = is_whole_sheet(rectangle, sheet);
    // Trims come off only on the whole sheet. For example, a 2800 x 2070 sheet with 10 on every
    // side gives a 2780 x 2050 work sheet, while a free rectangle keeps its own size.
    if (whole) {
        work.length -= trims.left + trims.right;
        work.width -= trims.top + trims.bottom;
    }
    // out carries the rectangle's size, not the work sheet's.
    out.length = rectangle.length;
    out.width = rectangle.width;

    stop_flag_ = 0;
    search_pass(work, parts, population_, best_, order_rule, capacity, progress, random);

    // A square rectangle has no distinct transpose, so the second pass is skipped.
    if (rectangle.length != rectangle.width) {
        t_stock_2d_int turned = work;
        std::swap(turned.length, turned.width);
        t_parts_array_2d_int& turned_parts = turned_parts_;
        // The turned list is sized before the copy, which writes into its items.
        turned_parts.items.resize(parts.items.size());
        parts.copy_transposed(turned_parts);
        search_pass(turned, turned_parts, turned_population_, turned_best_, order_rule, capacity, progress,
                    random);
        if (t_chromosome::is_better_turned(turned_best_, best_, useful)) {
            // The pieces go back into the sheet's frame, and the sheet dimensions are restored.
            // The figures are assigned before the layout arrays are swapped in, and the used
            // extents are swapped to match the sheet's axes.
            transpose_pieces(turned_best_);
            turned_best_.length = best_.length;
            turned_best_.width = best_.width;
            best_.assign(turned_best_);
            best_.swap_layout(turned_best_.pieces, turned_best_.cuts, turned_best_.free_rects);
            std::swap(best_.used_length, best_.used_width);
        }
    }
    // Free rectangles are built for the chosen best; is_better_final reads them.
    best_.build_free_rectangles(work, kerf, spare_rects_);

    build_start_layout(work, parts, order_rule, capacity, divisors, progress, random);
    if (t_chromosome::is_better_final(start_layout_, best_, useful))
        start_layout_.copy_layout_to(out);
    else
        best_.copy_layout_to(out);

    // Back onto the sheet: past the left and top trims, with the trims as the first free rectangles.
    if (rectangle.x1 == 0) out.shift_x(trims.left);
    if (rectangle.y1 == 0) out.shift_y(trims.top);
    if (whole) out.add_trim_rectangles(sheet);
}

bool t_nested_optimizer_2d_int::fill_free_rectangles(t_augumented_sheet_2d_int& out,
                                                     const t_parts_array_2d_int& parts, int32_t n,
                                                     int32_t order_rule, const t_stock_2d_int& sheet,
                                                     t_factorization_array& divisors,
                                                     const t_callback& progress, t_random_generator& random) {
    // n never exceeds the list size.
    n = std::min(n, parts.count());
    bool changed = false;
    int32_t index = 0;
    // The count is re-read on every pass, because accepted sub-layouts append and erase
    // rectangles.
    while (index < out.free_rect_count) {
        const t_waste_2d_int r = out.free_rects[index];
        const double room = r.area();
        // The unplaced parts that fit r, taken group by group of equal parts while their area lasts.
        t_parts_array_2d_int& taken = taken_;
        taken.items.clear();
        double taken_area = 0.0;
        int32_t i = 0;
        while (i < n) {
            const t_part_2d_int& first = parts[i];
            // Entries not equal to -1 in placement are already placed and are skipped.
            if (out.placement[i] != -1) {
                ++i;
                continue;
            }
            // The straight orientation is tried first, and the turned one only when the part may
            // rotate.
            int32_t orientation = -1;
            if (fits_free_rectangle(first, 0, r, sheet, parameters))
                orientation = 0;
            else if (first.may_rotate != 0 && fits_free_rectangle(first, 1, r, sheet, parameters))
                orientation = 1;
            if (orientation < 0) {
                ++i;
                continue;
            }
            // end runs past consecutive parts of the same size and rotation flag. For example,
            // identical parts at 3..6 give end = 7, and the whole group shares one orientation.
            int32_t end = i;
            while (end < n && parts[end].length == first.length && parts[end].width == first.width &&
                   parts[end].may_rotate == first.may_rotate)
                ++end;
            for (int32_t q = i; q < end; ++q) {
                if (out.placement[q] != -1) continue;
                const double area = rect_area(parts[q].length, parts[q].width);
                // Within a group, taking stops at the first part that would exceed r's area, and
                // the rest of the group is skipped. For example, with room 1,000,000 and 400 x 400
                // parts, six fit (960,000) and the seventh would pass the limit.
                if (taken_area + area > room) break;
                taken_area += area;
                t_part_2d_int part = parts[q];
                // Turned parts are handed over already in the orientation that fits, with the
                // rotated byte flipped.
                if (orientation == 1) {
                    std::swap(part.length, part.width);
                    part.rotated = static_cast<uint8_t>(1 - part.rotated);
                }
                taken.items.push_back(part);
            }
            i = end;
        }
        if (taken.count() == 0) {
            ++index;
            continue;
        }

        // The sub-run writes every record it delivers, growing the arrays where they are short.
        t_augumented_sheet_2d_int& sub = sub_layout_;
        sub.length = r.length;
        sub.width = r.width;
        sub.part_count = taken.count();
        sub.reset();
        // Nested call: the sub-run lays out r itself, with a capacity equal to the number of parts
        // taken.
        run(sub, taken, r, sheet, order_rule, taken.count(), divisors, progress, random);
        // A sub-layout is kept only if it leaves exactly one free rectangle and that rectangle is
        // smaller than r. Otherwise r stays as it was.
        const bool accepted = sub.free_rect_count == 1 &&
                              (sub.free_rects[0].length != r.length || sub.free_rects[0].width != r.width);
        if (!accepted) {
            ++index;
            continue;
        }
        out.placed_area += sub.placed_area;
        out.total_free_area += sub.total_free_area;
        // Placement marks go by each taken part's own index, and only when that index lies inside
        // out's array.
        for (int32_t j = 0; j < taken.count(); ++j)
            if (sub.placement[j] != -1 && taken[j].own_index >= 0 &&
                taken[j].own_index < static_cast<int32_t>(out.placement.size()))
                out.placement[taken[j].own_index] = 0;
        // The sub-layout moves to r's place; r itself leaves the list.
        t_waste_2d_int rest = sub.free_rects[0];
        // The sub-layout's coordinates are relative to r; adding r's corner puts them on the
        // sheet.
        rest.x1 += r.x1;
        rest.x2 += r.x1;
        rest.y1 += r.y1;
        rest.y2 += r.y1;
        out.reserve_free_rectangles(1);
        out.free_rects[out.free_rect_count++] = rest;
        for (int32_t j = 0; j < sub.piece_count; ++j) {
            t_piece_2d_int piece = sub.pieces[j];
            piece.x1 += r.x1;
            piece.x2 += r.x1;
            piece.y1 += r.y1;
            piece.y2 += r.y1;
            // append_record grows the pieces array when it is full.
            append_record(out.pieces, out.piece_count) = piece;
        }
        out.free_rects.erase(out.free_rects.begin() + index);
        --out.free_rect_count;
        // The rectangle that moved into r's place waits for the next call.
        ++index;
        changed = true;
    }
    return changed;
}
