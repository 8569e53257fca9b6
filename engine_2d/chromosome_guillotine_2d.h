#pragma once

#include <cstdint>

#include "engine_2d/chromosome_2d.h"

class t_factorization_array;
struct t_random_generator;

// A guillotine layout in the making: parts are taken in the gene order; each part, with the equal
// parts that follow it, goes as a block of c columns by q rows into one of the free rectangles left
// by earlier cuts, and two cuts split the rest of that rectangle into two new free rectangles.
class t_cut_2d_int_chromosome_guillotine : public t_block_chromosome_2d {
public:
    // Per list position: 1 = the first cut after the part's block is an x-cut (constant x), 0 = a
    // y-cut. The decoder writes back the direction it used.
    std::vector<uint8_t> direction;
    // 1: the split direction follows from the remainders beside the block (rule A); else from the
    // direction gene (rule B).
    uint8_t remainder_rule = 0;

    // Room of a best chromosome's layout arrays for a piece capacity p.
    static int32_t cut_room(int32_t p) { return 6 * p + 2; }
    static int32_t free_rect_room(int32_t p) { return 8 * p + 4; }

    void set_up(int32_t n, int32_t sheet_length, int32_t sheet_width, int32_t capacity, int32_t waste);
    // Layout arrays for the piece capacity (at least one room per part).
    void allocate_layout();
    void release();

    void compute_runs(const t_parts_array_2d_int& parts);
    void mutate(const t_parts_array_2d_int& parts, double rate, int32_t parent_position,
                t_random_generator& random);
    // Genes, runs, placed marks, option bytes, sheet, capacity, used sizes and waste type.
    void copy_genes(const t_cut_2d_int_chromosome_guillotine& other);
    // copy_genes plus the figures and counts; the layout arrays stay (a run moves them by swapping).
    void assign(const t_cut_2d_int_chromosome_guillotine& other);

    // Decodes into this chromosome's own layout arrays (a run swaps its scratch arrays in first).
    void decode(const t_parts_array_2d_int& parts, const t_stock_2d_int& sheet,
                const t_factorization_array& divisors, const t_parameters_2d_int& parameters);

    // The block for the gene at position i and the direction the chooser gave.
    t_block_choice find_block(int32_t i, const t_part_2d_int& part, const t_parameters_2d_int& parameters,
                              const t_stock_2d_int& sheet, const t_factorization_array& divisors) const;

    // -1 when a is better, 1 when b is, 0 when they are equal.
    static int compare(const t_cut_2d_int_chromosome_guillotine& a,
                       const t_cut_2d_int_chromosome_guillotine& b);
    static bool is_better(const t_cut_2d_int_chromosome_guillotine& a,
                          const t_cut_2d_int_chromosome_guillotine& b) {
        return compare(a, b) < 0;
    }

    void copy_layout_to(t_augumented_sheet_2d_int& out) const;

private:
    // The rectangle a decoding step splits: its index and the block placed in its corner.
    void split_after_block(int32_t r_index, int32_t block_length, int32_t block_width, uint8_t dir,
                           int32_t columns, int32_t rows, const t_trim_allowances& trims,
                           const t_stock_2d_int& sheet, int32_t kerf, int32_t max_cut);
    bool merge_side_by_side(int32_t x, int32_t p, int32_t n_slot, int32_t kerf, int32_t max_cut);
    bool merge_stacked(int32_t x, int32_t p, int32_t n_slot, int32_t kerf, int32_t max_cut);
    void remove_cut(int32_t removed, int32_t absorbed, int32_t n_slot);
};

// The guillotine part test: a part may turn unless its may-rotate byte is 0.
bool guillotine_may_rotate(const t_part_2d_int& part);

// The two rectangle choosers. Given a candidate block (block_length x block_width) in rectangle r,
// they compute the split direction and the score of the choice; `accept` says whether the
// candidate replaces the current choice (none yet, a smaller rectangle, or an equal one with a
// strictly larger score).
struct t_chooser_verdict {
    bool accept = false;
    uint8_t direction = 0;
    double score = 0.0;
};
t_chooser_verdict choose_rectangle_by_remainders(const t_waste_2d_int& r, int32_t block_length,
                                                 int32_t block_width, int32_t max_cut, bool have_choice,
                                                 double chosen_area, double chosen_score);
t_chooser_verdict choose_rectangle_by_gene(const t_waste_2d_int& r, int32_t block_length, int32_t block_width,
                                           int32_t max_cut, uint8_t direction_gene, bool have_choice,
                                           double chosen_area, double chosen_score);
