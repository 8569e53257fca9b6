#pragma once

#include <cstdint>

#include "foundation/geometry.h"

class t_x_grid;
struct t_run_flags_any;
struct t_progress_any;
struct t_bounds_entry;

// One search for a place of one part on the work raster: the part's orientation rasters are
// rasters[first_raster + i] for its orientations i, and in a pass only the orientations whose gene
// is 1 (pass 0) or 0 (pass 1) are tried.
struct t_placement_query_any {
    const t_x_grid* work = nullptr;
    uint8_t kind = 0;  // any_kind_polygon or any_kind_circle
    int32_t orientation_count = 0;
    int32_t first_raster = 0;
    const t_x_grid* rasters = nullptr;
    t_bounds_entry* bounds = nullptr;  // per raster, as rasters; only the lowest-position search
    const uint8_t* genes = nullptr;
    int32_t gene_count = 0;
    int32_t pass = 0;
    double resolution = 1.0;
    double limit_y = 0;  // positions at this height or above are never better
    double x_scale = 1.0;
    double precision = 1e-6;
    const t_my_box* current_box = nullptr;     // of the pieces placed so far
    const t_progress_any* progress = nullptr;  // null off the calling thread
    const t_run_flags_any* flags = nullptr;
};

struct t_placement_any {
    int32_t x = 0;
    int32_t row = 0;
    int32_t orientation = 0;
};

// Placement rule 0: the lowest row over the orientations tried; on equal rows the orientation that
// keeps the box of all placed pieces smallest; on equal boxes the first. True when a place was
// taken.
bool find_lowest_placement(const t_placement_query_any& query, t_placement_any& out);

// Placement rule 1: in each row the leftmost free x; the place whose box of all placed pieces has
// the smallest area wins, the first found on equal areas. True when a place was taken.
bool find_smallest_box_placement(const t_placement_query_any& query, t_placement_any& out);
