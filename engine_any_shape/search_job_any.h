#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "foundation/callback.h"

struct t_parameters_any;
struct t_parts_any_array;
struct t_stock_any_array;
struct TGridArray;

// The run's stop and finished flags. Only the thread that started the run writes them; worker
// threads read them between chromosomes and placements.
struct t_run_flags_any {
    std::atomic<uint8_t> stop{1};
    std::atomic<uint8_t> finished{1};

    bool any_set() const {
        return stop.load(std::memory_order_relaxed) != 0 || finished.load(std::memory_order_relaxed) != 0;
    }
    bool stop_set() const { return stop.load(std::memory_order_relaxed) != 0; }
};

// The caller's progress: the progress event, then the plain progress function, each when set.
// Made on the thread that started the run only.
struct t_progress_any {
    void (*plain)() = nullptr;
    t_callback event;

    void notify() const {
        event();
        if (plain) plain();
    }
    void tick() const {
        if (plain) plain();
    }
};

// Everything the sheet-by-sheet search reads from the prepared run. The run fills it from its own
// records once the parts, sheets and rasters are ready; the search changes none of them.
struct t_search_job_any {
    const t_parameters_any* parameters = nullptr;
    const t_parts_any_array* parts = nullptr;
    const t_stock_any_array* sheets = nullptr;
    const std::vector<int32_t>* part_order = nullptr;   // part indexes, largest box first
    const std::vector<int32_t>* sheet_order = nullptr;  // sheet indexes
    const TGridArray* offset_rasters = nullptr;         // grown outline of every part orientation
    const TGridArray* plain_rasters = nullptr;          // plain outlines; filled for cutter_type 1
    const TGridArray* sheet_rasters = nullptr;          // distinct sheets
    int32_t orientation_raster_count = 0;
    double x_scale = 1.0;
    uint8_t mirror_parts = 0;  // the sheets' frame is a reflection
    uint8_t quarter_turn = 0;  // the sheets' frame is turned by a quarter
    t_run_flags_any* flags = nullptr;
    t_progress_any progress;
};
