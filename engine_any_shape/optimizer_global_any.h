#pragma once

#include <cstdint>
#include <vector>

#include "engine_any_shape/parameters_any.h"
#include "engine_any_shape/parts_array_any.h"
#include "engine_any_shape/search_job_any.h"
#include "engine_any_shape/solution_any.h"
#include "engine_any_shape/stock_any.h"
#include "engine_any_shape/x_grid.h"
#include "foundation/callback.h"

// What a run reports to: the caller's plain functions (no argument; either may be null) and its
// three event slots. Every call is made on the thread that started the run.
struct t_run_callbacks_any {
    void (*plain_progress)() = nullptr;
    void (*plain_finished)() = nullptr;
    t_callback progress;
    t_callback finished;
    t_callback prepared;
};

// One run of the any-shape nesting optimiser on the caller's thread: the parts and sheets are
// measured and ordered, brought into the sheets' common frame (chosen by the starting corner and
// direction), rastered, then either handed to the 2D optimiser when they are all plain rectangles
// or searched sheet by sheet, and the best layouts are brought back into each sheet's own
// coordinates. The result lives only while the finished notification runs; afterwards the parts,
// sheets, rasters and result are gone (parameters stay).
class t_optimizer_global_any {
public:
    int32_t orientation_raster_count = 0;
    t_parameters_any parameters;
    TGridArray offset_rasters;         // grown outline of every part orientation
    TGridArray plain_rasters;          // plain outline of every part orientation; cutter_type 1 only
    TGridArray sheet_rasters;          // one per run of equal sheets
    std::vector<int32_t> sheet_order;  // sheet indexes, in the order they were set
    // Part indexes by box area, largest first. Parts that have no shape to place (no outline of
    // three vertices and some area, no circle of some radius, a kind of neither) are left out:
    // never offered, they stay unplaced.
    std::vector<int32_t> part_order;
    double x_scale = 1.0;
    t_parts_any_array parts;
    t_stock_any_array sheets;
    t_solution_global_any best;
    int32_t sheet_count = 0;
    int32_t part_count = 0;
    uint8_t mirror_parts = 0;  // the sheets' frame is a reflection
    uint8_t quarter_turn = 0;  // the sheets' frame is turned by a quarter
    t_run_flags_any flags;
    // 1 from the start of a run until it has returned, callbacks included: the records are in use
    // and must not change. Kept apart from the two flags, since a stop request sets one of them.
    uint8_t running = 0;
    // 1 while the finished notification runs: the result may be read.
    uint8_t reporting = 0;
    // The power of ten that made every length of a rectangle job whole, and its exponent.
    double rectangle_scale = 1.0;
    int32_t rectangle_scale_steps = 0;

    t_optimizer_global_any() = default;
    t_optimizer_global_any(const t_optimizer_global_any&) = delete;
    t_optimizer_global_any& operator=(const t_optimizer_global_any&) = delete;

    // The whole run; returns after the finished notification (or, without a result, after the
    // prepared event).
    void run(const t_run_callbacks_any& callbacks);
    // Frees parts, sheets, orders, rasters and the result.
    void clear();
    // After a run that could not go on (an allocation failed): everything freed, idle again.
    void abandon_run();

    // Both preparations, ticking the plain progress function. False when a stop ended them; the
    // run's data is then cleared.
    bool prepare(const t_progress_any& progress);
    // What the sheet-by-sheet search reads, from the prepared records.
    t_search_job_any search_job(const t_progress_any& progress);
    // Brings every piece of solution from the sheets' common frame back to its sheet's own
    // coordinates.
    void back_transform(t_solution_global_any& solution) const;

    // Whether the flags say the optimiser is between runs.
    bool idle() const { return flags.stop.load() != 0 && flags.finished.load() != 0; }

private:
    bool prepare_measures(const t_progress_any& progress);
    bool prepare_shapes(const t_progress_any& progress);
    bool build_sheet_rasters(const t_progress_any& progress);
    // One pass over the part orientations: fills every part's orientation table and, when build
    // is set, rasters its plain (or grown) shape into the slots of rasters.
    bool raster_pass(TGridArray& rasters, bool plain, bool build, const t_progress_any& progress);
    void finish(const t_run_callbacks_any& callbacks, bool call_plain_finished);
    bool stopped() const { return flags.stop_set(); }

    // Per part index, filled before any part is prepared: equal to the part just before it.
    std::vector<uint8_t> equal_to_previous_;
};

// The sheet's outline (or circle) and defects turned into the sheets' frame, then moved so that
// the outline's box starts at (0, 0): what its raster is built from.
void transform_sheet_any(t_stock_any& sheet, const t_parameters_any& parameters);

// Whether a prepared sheet offers anything to place on: an outline of three vertices and some
// width, or a circle whose radius the border leaves above 0.
bool sheet_is_usable_any(const t_stock_any& sheet);

// Whether a measured part has a shape that can be placed: an outline of three vertices and some
// area, or a circle of some radius.
bool part_is_usable_any(const t_part_any& part, double precision);
