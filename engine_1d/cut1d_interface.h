#pragma once

#include <cstdint>

#include "engine_1d/optimizer_global_1d.h"
#include "foundation/callback.h"
#include "foundation/lists.h"

// The one entry into the 1D optimiser. A caller sets the number of demand and stock pieces, fills
// them record by record, sets the parameters and the callbacks, starts the run and reads the cut
// bars back from inside on_finished: the result lives only while that callback runs and is gone
// when it returns. Lengths are the caller's scaled integers, angles degrees, prices and values
// doubles. Nothing is reported as an error: setters clamp or ignore bad values, a bad index makes
// a call do nothing (the getters then return false and write nothing), a run with nothing to cut
// ends empty and still calls on_finished.
//
// Count and parameter setters act only between runs; a call made during a run, from any callback,
// is ignored (so nothing a run still works on is freed under it). The per-record setters, the seed
// and the stock-length search range act at any time. The result getters read the result while
// the optimiser is idle: inside on_finished and on_stock_length_done, and after a stop.
//
// A count setter makes its records a slice at a time and calls on_progress between the slices, as
// millions of them take a while. No run is going on then: the callback may read and set the
// records made so far, while count and parameter setters and start_optimization are ignored as
// during a run, and the result getters read nothing. A stop asked for there ends the setter with
// its list empty, so that a run started on it ends at once with nothing cut.
class t_cut1d_interface {
public:
    using t_function = void (*)(void* user);

    char version[100];
    t_callback on_progress;        // as records are made and copied, then per bar, trial bar, pass or program
    t_callback on_heuristic_done;  // between the heuristics
    t_callback on_finished;        // once at the end of every run
    t_callback on_stock_length_done;  // after each length of the stock-length search

    t_cut1d_interface();
    t_cut1d_interface(const t_cut1d_interface&) = delete;
    t_cut1d_interface& operator=(const t_cut1d_interface&) = delete;

    // The lists. A count setter drops every record and makes n fresh ones (demand: angles 90;
    // stock: price 1.0, angles 90; all else 0), or none when stopped (see above). A demand piece keeps its
    // two angles only when both lie strictly between 1e-6 and 179.999999, else both become 90.
    void set_number_of_demand_pieces(int32_t n);
    void set_demand_piece(int32_t i, int32_t length, double angle1, double angle2, int32_t id);
    // With a value (negative becomes 0) and a group key: pieces are taken in ascending key order.
    void set_demand_piece3(int32_t i, int32_t length, double angle1, double angle2, double value,
                           int32_t group_key, int32_t id);
    void set_number_of_repository_pieces(int32_t n);
    // A negative length leaves the record as it is. Stock of a lower priority value is cut first.
    void set_repository_piece2(int32_t i, int32_t length, double price, int32_t priority, int32_t id);
    void set_repository_piece3(int32_t i, int32_t length, double price, int32_t priority, double angle1,
                               double angle2, int32_t id);

    // The parameters. Negative lengths become 0.
    void set_blade_width(int32_t blade_width);
    // 1..200: 0 or less is ignored, more than 200 becomes 200.
    void set_optimization_level(int32_t level);
    // 0 least waste, 1 least price, 2 most value; anything else becomes 0.
    void set_optimization_type(int32_t type);
    // Whether a piece may be turned about each axis: 0 or 1, anything else becomes 1.
    void set_ox_rotation_allowed(int32_t allowed);
    void set_oy_rotation_allowed(int32_t allowed);
    void set_oz_rotation_allowed(int32_t allowed);
    // The profile width, for the run of a mitre cut across it.
    void set_width(int32_t width);
    void set_space_between_cuts(double space);
    // 0 = no limit.
    void set_max_pieces_per_bar(int32_t max_pieces);
    // 0 or 1, anything else becomes 0.
    void set_cut_not_matched_angles(int32_t cut);
    // A leftover longer than the garbage limit and shorter than the reusable one is avoided.
    void set_max_garbage_waste(int32_t length);
    void set_min_reused_waste(int32_t length);
    void set_random_seed(int32_t seed);
    // How many units of the lengths above make one whole unit of the job's own (a millimetre, an
    // inch): 1 for lengths given whole, 10 for tenths, 100 for hundredths. Less than 1 becomes 1.
    void set_length_unit(int32_t units);
    // Kept only when 0 <= min <= max and step > 0. With min >= 1 the next start searches the best
    // stock length in min .. max instead of a normal run; a search that tried lengths sets the
    // range back to 0, 0, 1.
    void set_stock_length_search(int32_t min, int32_t max, int32_t step);

    // Note the order: the second function is on_finished, the third on_heuristic_done.
    void set_callbacks(void* user, t_function progress, t_function finished, t_function heuristic_done,
                       t_function stock_length_done);

    // Runs the stock-length search or the normal run and returns when it is over; every callback
    // comes from inside this call. Ignored while a run is going on.
    void start_optimization();
    // From inside a callback: the run ends at its next test and still reports its best result
    // through on_finished; from on_stock_length_done the search ends after that length.
    void stop_optimization();
    const char* get_version() const { return version; }

    // The input, at any time, as the setters left it.
    int32_t get_number_of_demand_pieces() const;
    bool get_demand_piece(int32_t i, int32_t& length, double& angle1, double& angle2, int32_t& id) const;
    bool get_demand_piece3(int32_t i, int32_t& length, double& angle1, double& angle2, double& value,
                           int32_t& group_key, int32_t& id) const;
    int32_t get_number_of_repository_pieces() const;
    bool get_repository_piece_length(int32_t i, int32_t& length, int32_t& id) const;
    bool get_repository_piece(int32_t i, int32_t& length, double& price, int32_t& priority, double& angle1,
                              double& angle2, int32_t& id) const;
    int32_t get_width() const;
    int32_t get_blade_width() const;
    int32_t get_optimization_level() const;
    int32_t get_optimization_type() const;
    // 0 or 1.
    int32_t get_ox_rotation_allowed() const;
    int32_t get_oy_rotation_allowed() const;
    int32_t get_oz_rotation_allowed() const;
    // 0, 0, 1 when no search is set (and after a search that tried lengths).
    void get_stock_length_search(int32_t& min, int32_t& max, int32_t& step) const;

    // The result. The stock index is a position in the caller's stock list, the demand index one in
    // the demand list; read bars in ascending order, each step costs one list step.
    int32_t get_number_of_bars() const;
    int32_t get_number_of_placed_pieces() const;
    double get_total_waste() const;
    bool get_bar_number_of_pieces(int32_t i, int32_t& count, int32_t& stock_index, int32_t& stock_id) const;
    bool get_bar_stock(int32_t i, int32_t& stock_index, int32_t& stock_id) const;
    // The leftover at the end of bar i and the angles of its two ends.
    bool get_bar_waste(int32_t i, double& leftover, double& angle1, double& angle2, int32_t& stock_index,
                       int32_t& stock_id) const;
    // Piece j of bar i in cutting order, with how it is turned (0/1 about each axis).
    bool get_bar_piece(int32_t i, int32_t j, int32_t& stock_index, int32_t& demand_index, uint8_t& flip_ox,
                       uint8_t& flip_oy, uint8_t& flip_oz, int32_t& stock_id, int32_t& demand_id) const;
    // Where piece j of bar i starts and ends on the bottom and the top face, from the start of the
    // bar; -1 for a piece that no longer fits under the run's tolerance. All four are 0 when there
    // is nothing to read, also for bars reported before the run's final pass (the stock-length
    // callback).
    bool get_bar_piece_positions(int32_t i, int32_t j, double& bottom_start, double& bottom_end,
                                 double& top_start, double& top_end) const;
    // The bar that holds demand piece i (-1 when not placed), its id, the stock index it is cut
    // from (-1 when not placed) and that stock piece's id (-1 when not placed).
    bool get_demand_piece_placement(int32_t i, int32_t& bar_index, int32_t& id, int32_t& stock_index,
                                    int32_t& stock_id) const;

private:
    // Tests look at the optimiser's own records through this.
    friend struct t_cut1d_interface_probe;

    t_optimizer_global_1d optimizer;
    mutable t_result_cursor cursor;  // the bar last reached by a result getter
    // The callbacks of the run going on, fixed at its start.
    t_callback run_slots_[4];

    bool accepts_settings() const { return optimizer.idle && !optimizer.running; }
    bool result_readable() const { return optimizer.idle != 0; }
    const t_solution_single_bar_1d* bar(int32_t i) const;
    int32_t stock_id(int32_t stock_index) const;
    // Every callback goes through here, so no cached bar outlives the call it was read in.
    void relay(int32_t slot);
    static void relay_progress(void* self);
    static void relay_heuristic_done(void* self);
    static void relay_finished(void* self);
    static void relay_stock_length_done(void* self);
};
