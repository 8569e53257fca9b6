/*
 * Fills the run's sheets one at a time with a genetic search and gathers their layouts into one
 * whole solution. run_genetic_passes runs one or two passes of fill_sheets_any into a local
 * solution and copies it into best when it is better. fill_sheets_any walks the sheet order by
 * position, selects parts for each sheet, keeps the better of an unsearched and a searched
 * chromosome, and decodes it. repeat_on_identical_sheets then clones that layout onto the
 * identical sheets that follow. Passes share state through the solution's sheet_of_part, where n
 * marks an unplaced part, so parts must be marked before copies are made or the next sheet is
 * selected.
 */
#include "engine_any_shape/sheet_search_any.h"

#include <memory>

#include "engine_any_shape/chromosome_nested_any.h"
#include "engine_any_shape/genetic_search_any.h"
#include "engine_any_shape/parameters_any.h"
#include "engine_any_shape/part_selection.h"
#include "engine_any_shape/parts_array_any.h"
#include "engine_any_shape/search_job_any.h"
#include "engine_any_shape/solution_any.h"
#include "engine_any_shape/stock_any.h"

namespace {

// A layout appended to solution for the sheet at `position`.
void add_result_sheet(const t_search_job_any& job, t_solution_global_any& solution,
                      std::unique_ptr<t_solution_single_sheet_any> layout, int32_t position) {
    const t_stock_any& sheet = job.sheets->sheets[(*job.sheet_order)[position]];
    // The entry is keyed by sheet index and takes the count before the add, which is the number
    // the new layout gets: with two result sheets already, this one is 2.
    solution.result_sheet_of_sheet[(*job.sheet_order)[position]] = solution.result_sheet_count();
    layout->stock_index = sheet.own_index;
    solution.used_area += layout->used_area;
    solution.placed_pieces += layout->piece_count();
    // The list takes ownership through release, so a raw pointer taken before the call stays valid
    // afterwards.
    solution.result_sheets.add_item(layout.release());
}

// The position after the run of equal sheets that `position` belongs to.
int32_t after_sheet_class(const t_stock_any_array& sheets, int32_t position) {
    // sheet_class is indexed by position in the sheet order. With classes 0,0,1,2,2, position 0
    // gives 2, and position 3 gives 5, the count, which ends the caller's loop.
    const int32_t n = sheets.count();
    const int32_t sheet_class = sheets.sheet_class[position];
    while (position < n && sheets.sheet_class[position] == sheet_class)
        ++position;
    return position;
}

// The first unplaced part, by index, equal to part.
int32_t unplaced_equal_part(const t_search_job_any& job, const t_solution_global_any& solution,
                            const t_part_any& part) {
    const t_parts_any_array& parts = *job.parts;
    const t_parameters_any& parameters = *job.parameters;
    // This is a linear scan in index order that skips placed parts. The caller marks each match as
    // placed before the next lookup, so one copy never takes the same part twice.
    for (int32_t q = 0; q < parts.count(); ++q) {
        if (solution.part_placed(q)) continue;
        if (parts.parts[q].equals(part, parameters.precision, parameters.rotation_center)) return q;
    }
    return -1;
}

}  // namespace

int32_t repeat_on_identical_sheets(const t_search_job_any& job, t_solution_global_any& solution,
                                   const t_solution_single_sheet_any& layout, int32_t position) {
    const t_stock_any_array& sheets = *job.sheets;
    const std::vector<int32_t>& sheet_order = *job.sheet_order;
    const t_parts_any_array& parts = *job.parts;
    const double precision = job.parameters->precision;
    const int32_t n = sheets.count();
    const t_stock_any& sheet = sheets.sheets[sheet_order[position]];
    // v ends on the first position whose sheet differs from the one at position, or on n.
    int32_t v = position + 1;
    while (v < n && sheets.sheets[sheet_order[v]].equals(sheet, precision))
        ++v;
    if (v <= position + 1) return 1;
    // If the identical run reaches the end, its last sheet is left to the search. With n = 5,
    // position 1 and sheets 1 to 4 identical, v = 5 gives k = 3, so copies go to positions 2 and 3
    // and position 4 is searched. With v = 4, k = 3 copies to 2 and 3.
    const int32_t k = v < n ? v - position : n - position - 1;
    int32_t filled = 1;
    for (int32_t r = 1; r < k; ++r) {
        const int32_t here = position + r;
        auto copy = std::make_unique<t_solution_single_sheet_any>(layout);
        bool complete = true;
        for (t_piece_with_offset_any& piece : copy->pieces) {
            const int32_t q = unplaced_equal_part(job, solution, parts.parts[piece.part_index]);
            if (q < 0) {
                complete = false;
                break;
            }
            const t_part_any& part = parts.parts[q];
            piece.part_index = q;
            piece.part_id = part.id;
            for (int32_t j = 0; j < piece.hole_count() && j < part.hole_count(); ++j)
                piece.holes[j].id = part.holes[j].id;
            // Marking the part now makes the next piece's lookup skip it.
            solution.sheet_of_part[q] = here;
        }
        // A copy that runs out of equal parts is dropped. Every part marked for here goes back to
        // n (the unplaced marker, equal to sheet_count), and no later identical sheet is tried.
        if (!complete) {
            for (int32_t& s : solution.sheet_of_part)
                if (s == here) s = n;
            break;
        }
        // Copies add their used area and pieces to the solution, but not their sheet_area.
        add_result_sheet(job, solution, std::move(copy), here);
        ++filled;
    }
    return filled;
}

void fill_sheets_any(const t_search_job_any& job, int32_t level, t_solution_global_any& solution,
                     t_random_generator& random) {
    const t_parameters_any& parameters = *job.parameters;
    const t_stock_any_array& sheets = *job.sheets;
    const t_parts_any_array& parts = *job.parts;
    t_run_flags_any& flags = *job.flags;
    const int32_t n = sheets.count();
    int32_t b = 0;
    for (;;) {
        // The loop ends once every sheet has a result, the order is used up, or every part is
        // placed.
        if (solution.result_sheet_count() >= n || b >= n || solution.placed_pieces >= parts.count()) break;
        job.progress.tick();
        if (flags.stop_set()) break;
        // The finished flag is cleared for each sheet, so any_set reads false during this sheet's
        // search unless stop is set.
        flags.finished.store(0);

        const t_part_selection_any selection = select_parts_for_sheet(
            solution, parts, sheets, *job.part_order, *job.sheet_order, b, parameters.precision);
        if (selection.count() == 0) {
            // Nothing fits this sheet, nor any sheet equal to it.
            b = after_sheet_class(sheets, b);
            continue;
        }
        const t_stock_any& sheet = sheets.sheets[(*job.sheet_order)[b]];
        t_evaluation_input_any input;
        input.parts = &parts;
        input.sheet = &sheet;
        input.list = &selection.list;
        input.parameters = &parameters;
        input.plain_rasters = job.plain_rasters;
        input.offset_rasters = job.offset_rasters;
        input.sheet_rasters = job.sheet_rasters;
        input.x_scale = job.x_scale;
        input.flags = &flags;

        // chosen is the unsearched chromosome. The searched one replaces it only when it compares
        // strictly better, so a stop before or during the search still leaves something to decode.
        t_chromosome_nested_any chosen;
        build_chromosome_any(parts, selection.list, parameters, chosen);
        if (!flags.stop_set()) {
            t_chromosome_nested_any searched;
            build_chromosome_any(parts, selection.list, parameters, searched);
            t_optimizer_single_sheet_any single;
            search_sheet_any(single, input, level, job.orientation_raster_count, job.progress, flags,
                             searched, random);
            if (compare_chromosomes_any(searched, chosen) > 0) chosen.assign(searched);
        }

        if (chosen.placed_area > 0) {
            auto layout = std::make_unique<t_solution_single_sheet_any>();
            chosen.decode(parts, sheet, *layout, parameters, job.mirror_parts, job.quarter_turn);
            // Parts are marked at b before the repeat, so the copies look for other unplaced parts
            // equal to them.
            for (const t_piece_with_offset_any& piece : layout->pieces)
                solution.sheet_of_part[piece.part_index] = b;
            solution.sheet_area += sheet.outline_area;
            // The list owns the layout after add_result_sheet, so this pointer stays valid for the
            // repeat.
            const t_solution_single_sheet_any* filled = layout.get();
            add_result_sheet(job, solution, std::move(layout), b);
            // Together with the ++b below, b moves past the filled sheets: b = 2 with three sheets
            // filled gives 4, then 5.
            b += repeat_on_identical_sheets(job, solution, *filled, b) - 1;
        } else {
            // Sheets equal to this one would fare no better.
            b = after_sheet_class(sheets, b) - 1;
        }
        // A stop keeps the sheet that was just added.
        if (flags.stop_set()) break;
        ++b;
    }
}

bool run_genetic_passes(const t_search_job_any& job, t_solution_global_any& best,
                        t_random_generator& random) {
    const t_parameters_any& parameters = *job.parameters;
    // local carries the job's counts, so reset sizes its arrays to them. best takes a copy of it,
    // which lets local be reset for the second pass.
    t_solution_global_any local(job.sheets->count(), job.parts->count());
    local.reset();
    bool replaced = false;
    auto keep_if_better = [&] {
        // better_than is false on a tie, so an equal pass leaves both best and replaced unchanged.
        if (!local.better_than(best, parameters.precision)) return;
        best.assign(local);
        replaced = true;
    };
    fill_sheets_any(job, 1, local, random);
    keep_if_better();
    // The full pass starts from an empty local and runs only when no stop came and the level is
    // above the quick pass.
    if (!job.flags->stop_set() && parameters.optimization_level > 1) {
        job.progress.tick();
        if (!job.flags->stop_set()) {
            local.reset();
            fill_sheets_any(job, parameters.optimization_level, local, random);
            keep_if_better();
        }
    }
    return replaced;
}
