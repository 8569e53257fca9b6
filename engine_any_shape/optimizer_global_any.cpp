/*
 * Drives one run of the any-shape optimiser. run resets the flags, seeds the random generator,
 * prepares the data, then uses the rectangle shortcut, the sheet-by-sheet genetic passes, or both,
 * and finish reports and frees everything. search_job hands the search pointers into this object's
 * records, so those must stay unchanged while it runs. back_transform maps the winning layouts out
 * of the common frame.
 */
#include "engine_any_shape/optimizer_global_any.h"

#include "engine_any_shape/orientation_transform.h"
#include "engine_any_shape/rectangle_shortcut_any.h"
#include "engine_any_shape/sheet_search_any.h"
#include "foundation/random_generator.h"

void t_optimizer_global_any::clear() {
    parts.parts.clear();
    parts.part_class.clear();
    parts.class_count = 0;
    sheets.sheets.clear();
    sheets.sheet_class.clear();
    sheets.class_count = 0;
    sheet_order.clear();
    part_order.clear();
    equal_to_previous_.clear();
    offset_rasters.resize(0);
    plain_rasters.resize(0);
    sheet_rasters.resize(0);
    orientation_raster_count = 0;
    best.clear();
    best.sheet_count = 0;
    best.part_count = 0;
    sheet_count = 0;
    part_count = 0;
}

void t_optimizer_global_any::abandon_run() {
    clear();
    // Setting both stop and finished makes idle() true again.
    flags.stop.store(1);
    flags.finished.store(1);
    reporting = 0;
    running = 0;
}

t_search_job_any t_optimizer_global_any::search_job(const t_progress_any& progress) {
    // The job holds pointers to this object's members, so it is only valid while the records are
    // neither cleared nor changed.
    t_search_job_any job;
    job.parameters = &parameters;
    job.parts = &parts;
    job.sheets = &sheets;
    job.part_order = &part_order;
    job.sheet_order = &sheet_order;
    job.offset_rasters = &offset_rasters;
    job.plain_rasters = &plain_rasters;
    job.sheet_rasters = &sheet_rasters;
    job.orientation_raster_count = orientation_raster_count;
    job.x_scale = x_scale;
    job.mirror_parts = mirror_parts;
    job.quarter_turn = quarter_turn;
    job.flags = &flags;
    job.progress = progress;
    return job;
}

void t_optimizer_global_any::back_transform(t_solution_global_any& solution) const {
    const uint8_t c = parameters.starting_corner;
    const uint8_t d = parameters.starting_direction;
    for (t_node_single_link* n = solution.result_sheets.head; n != nullptr; n = n->next) {
        auto* layout = static_cast<t_solution_single_sheet_any*>(n->data);
        for (t_piece_with_offset_any& piece : layout->pieces) {
            // Each piece is undone with the same corner and direction that brought the sheets into
            // the frame; its box, computed in the frame, is then rebuilt.
            apply_inverse_orientation_transform(piece, c, d);
            if (piece.outline) piece.outline->update_box();
            if (piece.circle) piece.circle->update_box();
        }
    }
}

void t_optimizer_global_any::finish(const t_run_callbacks_any& callbacks, bool call_plain_finished) {
    flags.stop.store(1);
    flags.finished.store(1);
    sheet_order.clear();
    part_order.clear();
    // reporting is 1 only while the finished event runs; clear follows, so the result is gone once
    // it returns.
    reporting = 1;
    callbacks.finished();
    if (call_plain_finished && callbacks.plain_finished) callbacks.plain_finished();
    reporting = 0;
    clear();
    running = 0;
}

void t_optimizer_global_any::run(const t_run_callbacks_any& callbacks) {
    running = 1;
    reporting = 0;
    flags.stop.store(0);
    flags.finished.store(0);
    t_random_generator random;
    random.seed(parameters.random_seed);
    t_progress_any progress;
    progress.plain = callbacks.plain_progress;
    progress.event = callbacks.progress;

    const bool prepared = prepare(progress);
    callbacks.prepared();
    // This plain progress tick comes even when preparation failed.
    if (callbacks.plain_progress) callbacks.plain_progress();
    if (!prepared || sheets.count() == 0 || parts.count() == 0) {
        // Nothing to lay out: no result and no finished notification.
        flags.stop.store(1);
        flags.finished.store(1);
        clear();
        running = 0;
        return;
    }

    best.clear();
    best.sheet_count = sheet_count;
    best.part_count = part_count;
    best.reset();
    const int32_t answer =
        rectangle_job_answer(parts, sheets, parameters, rectangle_scale, rectangle_scale_steps);
    if (answer != 0) run_rectangle_shortcut(*this);
    if (answer == 1) {
        finish(callbacks, false);
        return;
    }
    if (!flags.any_set()) {
        if (answer == 0) best.reset();
        // Layouts are brought back here only when run_genetic_passes returns true.
        if (run_genetic_passes(search_job(progress), best, random)) back_transform(best);
    }
    // A stop set before the genetic passes still ends here, so a stopped run gets its finished
    // notification.
    finish(callbacks, true);
}
