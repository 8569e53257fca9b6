#pragma once

#include <cstdint>
#include <vector>

#include "engine_any_shape/piece_any.h"
#include "engine_any_shape/x_grid.h"
#include "foundation/geometry.h"

struct t_parameters_any;
struct t_parts_any_array;
struct t_stock_any;
struct TGridArray;
struct t_run_flags_any;
struct t_progress_any;
struct t_random_generator;
class t_solution_single_sheet_any;

// What an evaluation reads: the same for every chromosome of a sheet and shared, read only, by
// every worker thread.
struct t_evaluation_input_any {
    const t_parts_any_array* parts = nullptr;
    const t_stock_any* sheet = nullptr;
    const std::vector<int32_t>* list = nullptr;  // the part indexes offered to the sheet
    const t_parameters_any* parameters = nullptr;
    const TGridArray* plain_rasters = nullptr;
    const TGridArray* offset_rasters = nullptr;
    const TGridArray* sheet_rasters = nullptr;
    double x_scale = 1.0;
    const t_run_flags_any* flags = nullptr;
};

// What an evaluation writes besides its chromosome: each thread owns one.
struct t_evaluation_workspace_any {
    t_x_grid work;  // the sheet with the pieces placed so far
    t_bounds_array offset_bounds;
    t_bounds_array plain_bounds;  // cutter_type 1 only

    // Bounds for every part orientation raster.
    void prepare(int32_t orientation_rasters, uint8_t cutter_type);
};

// One candidate layout of a sheet: the order in which the offered parts are placed, the placement
// rule, and per part which orientations the first placement pass tries (gene 1; the second pass
// tries the others). An evaluation places the parts and keeps the result with the chromosome.
class t_chromosome_nested_any {
public:
    uint8_t direction = 0;  // 0 lowest position, 1 smallest box of all placed pieces
    uint8_t evaluated = 0;
    int32_t n = 0;
    // Order position u places the part of list entry order[u].
    std::vector<int32_t> order;
    std::vector<t_piece_with_offset_any> pieces;  // the first placed_count are valid
    int32_t placed_count = 0;
    // Per list entry, one gene per orientation of its part.
    std::vector<std::vector<uint8_t>> genes;
    double placed_area = 0;
    t_my_box box;  // of the placed pieces' grown outlines, in the sheets' frame
    double precision = 1e-6;

    // Sized for the n parts of list: identity order, one gene per orientation, all 0.
    void init_parts(const t_parts_any_array& parts, const std::vector<int32_t>& list, int32_t count);
    // Identity order, the genes of orientation preset `individual` mod 21 and placement rule 1 for
    // individuals past the first 21.
    void init_from_preset(const t_parts_any_array& parts, int32_t individual,
                          const std::vector<int32_t>& list, t_random_generator& random);
    void assign(const t_chromosome_nested_any& other) {
        if (this != &other) *this = other;
    }
    void clear();
    int32_t gene_count(int32_t j) const { return static_cast<int32_t>(genes[j].size()); }

    // Swaps two order positions, flips one gene and, with probability direction_probability, the
    // placement rule. A chromosome of one part stays as it is.
    void mutate(t_random_generator& random, double direction_probability);
    // The same rule and genes part by part; the order is not compared.
    bool genes_equal(const t_chromosome_nested_any& other) const;

    // Places the parts in order on a copy of the sheet raster, each in two passes over its genes.
    // progress is null when the evaluation runs off the calling thread.
    void evaluate(const t_evaluation_input_any& input, t_evaluation_workspace_any& workspace,
                  const t_progress_any* progress);
    // The placed pieces with their outlines and holes, relative to the sheet turned into the sheets'
    // frame. mirror_parts and quarter_turn describe that frame.
    void decode(const t_parts_any_array& parts, const t_stock_any& sheet, t_solution_single_sheet_any& layout,
                const t_parameters_any& parameters, uint8_t mirror_parts, uint8_t quarter_turn) const;
};

// A chromosome sized for the parts of list, with the run's precision and starting direction.
void build_chromosome_any(const t_parts_any_array& parts, const std::vector<int32_t>& list,
                          const t_parameters_any& parameters, t_chromosome_nested_any& c);

// 1 when a is better, -1 when b is, 0 otherwise: evaluated first, then more placed area, then the
// lower top, then the smaller right edge (within a's precision).
int compare_chromosomes_any(const t_chromosome_nested_any& a, const t_chromosome_nested_any& b);
