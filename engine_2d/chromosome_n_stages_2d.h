#pragma once

#include <cstdint>

#include "engine_2d/chromosome_2d.h"

class t_factorization_array;
struct t_random_generator;

// A staged guillotine layout in the making. Blocks of equal parts go into free rectangles as in
// the guillotine decoder, but the direction of each split follows from the stage level of the
// rectangle, every cut carries its stage, and no rectangles are merged: the first cuts divide the
// sheet into strips, the next ones divide strips, up to the number of stages; in a last-stage
// rectangle only single rows (or columns) are cut.
class t_cut_2d_int_chromosome_n_stages : public t_block_chromosome_2d {
public:
    uint8_t first_direction = 0;  // 0 or 2: the sheet is cut by a y-cut first; 1: by an x-cut first

    static int32_t cut_room(int32_t p) { return 3 * p + 2; }
    static int32_t free_rect_room(int32_t p) { return 4 * p + 4; }

    void set_up(int32_t n, int32_t sheet_length, int32_t sheet_width, int32_t capacity, int32_t waste,
                int32_t first);
    // Layout arrays for the piece capacity (at least one room per part).
    void allocate_layout();

    void compute_runs(const t_parts_array_2d_int& parts);
    void mutate(const t_parts_array_2d_int& parts, double rate, int32_t parent_position,
                t_random_generator& random);
    // Genes, runs, placed marks, figures, counts, sheet, used sizes, option bytes, waste type and
    // capacity; the layout arrays stay (a run moves them by swapping).
    void assign(const t_cut_2d_int_chromosome_n_stages& other);
    void copy_genes(const t_cut_2d_int_chromosome_n_stages& other) { assign(other); }

    // Decodes into this chromosome's own layout arrays (a run swaps its scratch arrays in first).
    void decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                const t_factorization_array& divisors, const t_parameters_2d_int& parameters);

    // The block for the gene at position i.
    t_block_choice find_block(int32_t i, const t_part_2d_int& part, const t_parameters_2d_int& parameters,
                              const t_stock_2d_int& sheet, const t_factorization_array& divisors) const;

    static int compare(const t_cut_2d_int_chromosome_n_stages& a, const t_cut_2d_int_chromosome_n_stages& b);
    static bool is_better(const t_cut_2d_int_chromosome_n_stages& a,
                          const t_cut_2d_int_chromosome_n_stages& b) {
        return compare(a, b) < 0;
    }

    void copy_layout_to(t_augumented_sheet_2d_int& out) const;
};

// The n-stage part test: a part may turn only when its may-rotate byte is 1.
bool n_stages_may_rotate(const t_part_2d_int& part);

// True when a rectangle of this level and stage flag is cut in the last of `stages` stages.
bool is_last_stage(int32_t level, uint8_t stage_flag, int32_t stages);

// The n-stage rectangle chooser: whether a candidate block in r (split direction d) replaces the
// current choice: none yet, a smaller rectangle, or an equal one with a strictly larger score.
bool choose_rectangle_by_stage(const t_waste_2d_int& r, int32_t block_length, int32_t block_width, uint8_t d,
                               int32_t max_cut, bool have_choice, double chosen_area, double chosen_score,
                               double& score);
