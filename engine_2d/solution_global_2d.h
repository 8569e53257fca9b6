#pragma once

#include <cstdint>
#include <vector>

#include "engine_2d/sheet_2d.h"
#include "foundation/result_list.h"

// One complete answer of the 2D optimiser: the laid-out sheets in the order they were laid out,
// where every part and stock sheet went, and the totals by which two answers are compared.
class t_solution_global_2d_int {
public:
    t_result_list<t_solution_single_sheet_2d_int> sheets;
    double total_waste_rect_area = 0.0;  // length x width over every waste rectangle
    double largest_free_area = 0.0;      // the largest free area 1 of any sheet; only grows
    int32_t total_waste_rects = 0;
    int32_t total_pieces = 0;
    int32_t total_cuts = 0;
    // Per part own index: the own index of the stock sheet it lies on, -1 not placed.
    std::vector<int32_t> part_placement;
    // Per stock own index: the position in `sheets` of the sheet cut from it, -1 not used.
    std::vector<int32_t> stock_use;
    // The lengths the two arrays get from reset and assign; set by the driver.
    int32_t stock_use_length = 0;
    int32_t part_placement_length = 0;
    double total_placed_area = 0.0;
    double utilisation = 0.0;  // percent of the total sheet area
    double total_sheet_area = 0.0;
    double total_waste_area = 0.0;
    // Taken from the last sheet of the list.
    int32_t last_used_length = 0;
    int32_t last_used_width = 0;
    int32_t last_length = 0;
    int32_t last_width = 0;

    t_solution_global_2d_int() = default;
    ~t_solution_global_2d_int();
    t_solution_global_2d_int(const t_solution_global_2d_int&) = delete;
    t_solution_global_2d_int& operator=(const t_solution_global_2d_int&) = delete;

    // Deletes every sheet, frees both arrays, lengths and totals 0.
    void clear();
    // Deletes every sheet; both arrays get their recorded lengths and are filled with -1; totals 0.
    void reset();
    // Deep copy; assigning a solution to itself does nothing.
    void assign(const t_solution_global_2d_int& other);

    int32_t sheet_count() const { return sheets.count; }
    t_solution_single_sheet_2d_int* sheet(int32_t index) const;
    // Appends a sheet; the solution takes it over.
    void add_sheet(t_solution_single_sheet_2d_int* sheet);
    // Deletes the sheets after the first `count`.
    void keep_first_sheets(int32_t count);

    // Recomputes the totals and each sheet's own figures; the sheets' waste areas enter the totals
    // as they stand before their recomputation.
    void compute_totals(int32_t minimal_useful_size);

    // True when a is better than b: more placed area, less waste, less sheet area, with waste type 1
    // the smaller used extent of the last sheet, a larger largest free area, fewer waste rectangles.
    static bool is_better(const t_solution_global_2d_int& a, const t_solution_global_2d_int& b,
                          uint8_t guillotine, uint8_t nested, int32_t waste_type, int32_t first_direction);

private:
    void zero_sums();
    void zero_totals();
};
