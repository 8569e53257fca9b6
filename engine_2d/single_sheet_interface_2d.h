#pragma once

#include <cstdint>

#include "engine_2d/guillotine_optimizer_2d.h"
#include "engine_2d/n_stages_optimizer_2d.h"
#include "engine_2d/nested_optimizer_2d.h"
#include "engine_2d/records_2d.h"
#include "engine_2d/sheet_2d.h"
#include "foundation/callback.h"

class t_factorization_array;
struct t_random_generator;

// Lays out one stock sheet at a time for the sheet-by-sheet driver: picks the parts that can go on
// the sheet, runs one of the three single-sheet searches, finishes the layout (trims back where
// they belong, cuts in cutting order) and counts how many times the layout could be repeated with
// the parts loaded. The result is readable only from inside the finished callback.

// The single-sheet search a run uses.
enum class t_sheet_engine_2d : uint8_t { guillotine, n_stages, nested };

// The part list of one sheet from the records parts[0..count): runs of equal records (size and
// may-rotate byte) whose first record fits the sheet rectangle straight, or else turned, are taken
// in that orientation while the sheet's full area holds them; a run whose first record fits
// neither way loses that record and the walk goes on. capacity is an upper bound of the pieces the
// sheet can take, counted from the smallest parts up. Each entry's own index is its record's slot.
void build_sheet_part_list(const t_parts_array_2d_int& parts, int32_t count,
                           const t_waste_2d_int& sheet_rectangle, t_parts_array_2d_int& list,
                           int32_t& capacity, const t_stock_2d_int& sheet,
                           const t_parameters_2d_int& parameters);

// 1 when the record at `slot` has the size of the part of `piece`, 2 when it may turn and has that
// size crosswise, else 0.
int match_part_to_piece(const t_parts_array_2d_int& parts, int32_t slot, const t_piece_2d_int& piece);

class t_optimizer_ss_2d_int {
public:
    t_parameters_2d_int parameters;
    t_guillotine_optimizer_2d_int guillotine;
    t_n_stages_optimizer_2d_int n_stages;
    t_nested_optimizer_2d_int nested;
    t_stock_2d_int sheet;  // length, width and trims are used
    double mutation_rate = 0.1;
    int32_t copies = 0;
    // 1 while no run is going on and while the finished callback runs: the result is readable.
    uint8_t idle = 1;
    // 1 from the start of a run until it has returned, callbacks included: the records are in use.
    uint8_t running = 0;
    uint8_t stop_requested = 0;
    uint8_t mode_n_stages = 0;
    uint8_t mode_nested = 0;
    uint8_t mode_guillotine = 0;
    // Pieces of copy 0, then those of every further copy (piece i of copy c at i + c x pieces);
    // placement holds per part slot the copy that takes the part, -1 none.
    t_augumented_sheet_2d_int result;
    int32_t part_count = 0;
    t_parts_array_2d_int parts;  // one record per slot; may hold more records than part_count
    int32_t stale_limit = 1;
    // The layout a search writes, before it becomes the result.
    t_augumented_sheet_2d_int work;

    t_optimizer_ss_2d_int();

    void run(t_sheet_engine_2d engine, int32_t order_rule, t_factorization_array& divisors,
             t_random_generator& random, const t_callback& progress, const t_callback& finished);
    // Asks the running search to end; the run still finishes its layout and reports it.
    void stop();
    // How many times the layout can be laid again with the parts it left over; writes the copies'
    // pieces and the parts' copy indices.
    void count_layout_copies();

private:
    void run_engine(t_sheet_engine_2d engine, const t_parts_array_2d_int& list, int32_t capacity,
                    int32_t order_rule, t_factorization_array& divisors, t_random_generator& random,
                    const t_callback& progress);
    void finish_layout(t_sheet_engine_2d engine);
};

class t_cut_2d_int_ss_interface {
public:
    using t_function = void (*)(void* user);

    t_optimizer_ss_2d_int optimizer;
    t_callback on_progress;
    t_callback on_finished;

    void set_callbacks(void* user, t_function progress, t_function finished);

    // The setters marked "between runs" are ignored while a run is going on (its callbacks
    // included).
    void set_parameters(const t_parameters_2d_int& record);  // between runs
    void set_optimization_level(int32_t level);              // between runs; below 1 -> 1
    void set_minimal_break_width(int32_t width);             // between runs; negative -> 0
    void set_minimal_break_length(int32_t length);           // between runs; negative -> 0
    void set_mutation_rate(double rate);                     // kept only within 0..1
    void set_stale_limit(int32_t limit);
    void set_sheet_length(int32_t length);
    void set_sheet_width(int32_t width);  // between runs; negative -> 0
    // Between runs; negative -> 0.
    void set_trim_top(int32_t trim);
    void set_trim_left(int32_t trim);
    void set_trim_bottom(int32_t trim);
    void set_trim_right(int32_t trim);
    // Between runs: n fresh records (size 0, no rotation, id -1, own index = slot), none for n < 1.
    void set_number_of_parts(int32_t n);
    // The number of records a run reads, the records untouched (at most the records there are).
    void set_part_count(int32_t n);
    // Between runs, for a slot below the count; the sixth argument is not used.
    void set_part(int32_t slot, int32_t length, int32_t width, uint8_t may_rotate, int32_t id, int32_t unused,
                  int32_t fit_count, uint8_t rotated);

    void run_guillotine(int32_t order_rule, t_factorization_array& divisors, t_random_generator& random);
    void run_n_stages(int32_t order_rule, t_factorization_array& divisors, t_random_generator& random);
    void run_nested(int32_t order_rule, t_factorization_array& divisors, t_random_generator& random);
    void stop_optimization() { optimizer.stop(); }

    int32_t get_sheet_length() const { return optimizer.sheet.length; }
    int32_t get_sheet_width() const { return optimizer.sheet.width; }
    const t_stock_2d_int& get_sheet() const { return optimizer.sheet; }
    int32_t get_number_of_parts() const { return optimizer.part_count; }
    // The result, readable from inside the finished callback; pieces of one copy.
    int32_t get_number_of_pieces() const;
    int32_t get_number_of_cuts() const;
    int32_t get_number_of_wastes() const;
    void get_used_size(int32_t& used_length, int32_t& used_width) const;
    bool get_cut(int32_t i, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t& thickness,
                 int32_t& level, int32_t& extra) const;
    bool get_waste(int32_t i, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, int32_t& t1, int32_t& t2,
                   int32_t& t3, int32_t& t4, uint8_t& is_trim) const;
    // Corners of piece i, with the rotated byte, part slot and id it has in layout copy `copy`.
    bool get_piece(int32_t i, int32_t copy, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                   uint8_t& rotated, int32_t& slot, int32_t& id) const;
    bool get_part_copy(int32_t slot, int32_t& copy) const;
    int32_t get_number_of_copies() const { return optimizer.copies; }
    const t_augumented_sheet_2d_int& get_result() const { return optimizer.result; }

private:
    bool accepts_settings() const { return optimizer.running == 0; }
    bool result_readable() const { return optimizer.idle != 0; }
    void set_trim(int32_t& field, int32_t trim);
};
