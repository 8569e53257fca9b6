#pragma once

#include <cstdint>

#include "engine_2d/optimizer_global_2d.h"
#include "foundation/callback.h"
#include "foundation/lists.h"

class t_solution_single_sheet_2d_int;

// The one entry into the 2D rectangular optimiser. A caller registers the two callbacks, sets the
// parameters, the demanded parts and the stock sheets, starts one of the three runs (guillotine,
// nested, n-stages) and reads the result sheet by sheet from inside on_finished: the result lives
// only while that callback runs, and after the run the part and stock records are gone as well
// (the parameters and callbacks stay). Lengths are the caller's scaled integers; areas are doubles.
//
// Sheet geometry: x runs along a sheet's length from its left edge, y along its width from its top
// edge; the trims are top (y = 0), left (x = 0), bottom (y = width) and right (x = length).
//
// Nothing is reported as an error: setters clamp or ignore bad values and a bad index makes a call
// do nothing (the getters then return false). Count and parameter setters act only between runs: a
// call made during a run, from either callback, is ignored, so nothing a run works on changes under
// it; the seed is stored at any time. The result getters read only while the optimiser is idle,
// which it is inside on_finished (and, with no result, between runs).
class t_cut_2d_int_interface {
public:
    using t_function = void (*)(void* user);

    char version[20];
    t_result_cursor cursor;  // the result sheet read last
    t_optimizer_global_2d_int optimizer;
    t_callback on_progress;
    t_callback on_finished;

    t_cut_2d_int_interface();
    t_cut_2d_int_interface(const t_cut_2d_int_interface&) = delete;
    t_cut_2d_int_interface& operator=(const t_cut_2d_int_interface&) = delete;

    void set_callbacks(void* user, t_function progress, t_function finished);

    // Negative lengths become 0.
    void set_cutter_thickness(int32_t thickness);
    // The narrowest strip that may be left across the width (along the length); unset, each takes
    // the other's value and both unset mean 0.
    void set_minimal_break_width(int32_t width);
    void set_minimal_break_length(int32_t length);
    // Effort of the searches: below 1 becomes 1.
    void set_optimization_level(int32_t level);
    void set_cut_all_strips_first(uint8_t value);
    // 0, 1 or 2; anything else becomes 2.
    void set_first_direction(int32_t direction);
    void set_size_tolerance(int32_t tolerance);
    // 0 = no limit; below 1 becomes 0.
    void set_maximal_cut_length(int32_t length);
    void set_minimal_useful_size(int32_t size);
    // Below 1 becomes 2.
    void set_number_of_stages(int32_t stages);
    // 1 for a value above 0, else 0.
    void set_only_pieces_of_the_same_size_in_a_strip(int32_t value);
    void set_single_piece_strips(uint8_t value);
    // 0 or 1; any other value leaves the setting as it is.
    void set_waste_type(int32_t type);
    // Also during a run.
    void set_random_seed(int32_t seed);

    // n fresh parts (size 0, rotation and grain not given, id 0); none for n <= 0.
    void set_number_of_parts(int32_t n);
    // may_rotate: 0 must not turn, 1 may turn, 255 not given (may turn).
    void set_part(int32_t i, int32_t length, int32_t width, uint8_t may_rotate, int32_t id);
    // The same with a grain (1 or 2, 0 none, 255 not given) in place of the rotation permission.
    void set_part_with_grain(int32_t i, int32_t length, int32_t width, uint8_t grain, int32_t id);
    // n fresh sheets (all 0, grain 255, price 0.0); none for n < 1.
    void set_number_of_stock_sheets(int32_t n);
    // A negative price keeps the sheet's price. Stock of a lower priority value is used first.
    void set_stock_sheet(int32_t i, int32_t length, int32_t width, int32_t trim_top, int32_t trim_left,
                         int32_t trim_bottom, int32_t trim_right, int32_t id, int32_t priority, uint8_t grain,
                         double price);
    // Also during a run.
    bool get_stock_sheet(int32_t i, int32_t& length, int32_t& width, int32_t& trim_top, int32_t& trim_left,
                         int32_t& trim_bottom, int32_t& trim_right, int32_t& id, int32_t& priority,
                         uint8_t& grain, double& price) const;

    // Each returns when the run is over, after on_finished has returned; a start from inside a
    // callback is ignored.
    void run_guillotine();
    void run_nested();
    void run_n_stages();
    // From inside on_progress: the run ends at its next step and still delivers the best result
    // found so far through on_finished.
    void stop_optimization();
    const char* get_version() const { return version; }

    // The result. A sheet's stock index is the position of its stock sheet among those set; the
    // part index of a piece the position of its part. Every per-sheet getter also writes the
    // sheet's stock index and that sheet's id. Reading the sheets in ascending order costs one
    // list step each.
    void get_number_of_sheets(int32_t& n) const;
    void get_number_of_placed_pieces(int32_t& n) const;
    // Past the last sheet these four write count 0 and nothing else.
    bool get_number_of_pieces(int32_t i, int32_t& count, int32_t& stock_index, int32_t& stock_id);
    bool get_number_of_cuts(int32_t i, int32_t& count, int32_t& stock_index, int32_t& stock_id);
    bool get_number_of_wastes(int32_t i, int32_t& count, int32_t& stock_index, int32_t& stock_id);
    bool get_number_of_relative_cuts(int32_t i, int32_t& count, int32_t& stock_index, int32_t& stock_id);
    bool get_sheet_waste_area(int32_t i, double& area, int32_t& stock_index, int32_t& stock_id);
    // The sum of the cut lengths of sheet i; 64 bits, since a large sheet with many cuts passes 32.
    bool get_sheet_cut_length(int32_t i, int64_t& length, int32_t& stock_index, int32_t& stock_id);
    // (-1, -1) while a run is going on or when there is no result.
    bool get_sheet_stock(int32_t i, int32_t& stock_index, int32_t& stock_id);
    bool get_piece(int32_t i, int32_t j, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, uint8_t& rotated,
                   int32_t& stock_index, int32_t& part_index, int32_t& stock_id, int32_t& part_id);
    // A waste rectangle with the sheet's trims on the sides where it touches the sheet's edge and
    // whether it is (or lies in) a trim strip.
    bool get_waste(int32_t i, int32_t j, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t& t1,
                   int32_t& t2, int32_t& t3, int32_t& t4, int32_t& is_trim, int32_t& stock_index,
                   int32_t& stock_id);
    // A cut from (x1, y1) to (x2, y2) removing `thickness` after its line; level is its stage in
    // n-stage layouts, position the side of the piece for the outline cuts of nested layouts (1
    // bottom, 2 left, 3 top, 4 right).
    bool get_cut(int32_t i, int32_t j, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t& thickness,
                 int32_t& level, int32_t& extra, uint8_t& position, int32_t& stock_index, int32_t& stock_id);
    // An n-stage cut measured from the earlier cuts of its direction within its enclosing cut.
    bool get_relative_cut(int32_t i, int32_t j, int32_t& a, int32_t& b, int32_t& c, int32_t& d,
                          int32_t& thickness, int32_t& level, int32_t& stock_index, int32_t& stock_id);

    // The whole result for a caller that reads it directly (the rectangle shortcut of the
    // any-shape optimiser): the sheets in order with the part placement and stock use arrays.
    // Null outside on_finished.
    const t_solution_global_2d_int* get_result() const;

private:
    bool accepts_settings() const { return optimizer.running == 0; }
    bool result_readable() const { return optimizer.idle != 0; }
    void start_optimization();
    // Sheet i of the result (null while running or out of range), with its stock index and id.
    const t_solution_single_sheet_2d_int* sheet_at(int32_t i, int32_t& stock_index, int32_t& stock_id);
    int32_t stock_id_of(int32_t stock_index) const;
    static void relay_progress(void* self);
    static void relay_finished(void* self);
};
