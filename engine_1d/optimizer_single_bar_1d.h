#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine_1d/chromosome_1d.h"
#include "engine_1d/piece_runs_1d.h"
#include "engine_1d/records_1d.h"

class t_work_poll_1d;
struct t_random_generator;

// A notification of the single-bar optimiser: the function gets the user and the extra pointer.
struct t_single_bar_callback_1d {
    void (*function)(void* user, void* extra) = nullptr;
    void* user = nullptr;
    void* extra = nullptr;

    void operator()() const {
        if (function) function(user, extra);
    }
};

// The leftover at the end of a bar and the angles of its two ends.
struct t_leftover_1d {
    double length = 0.0;
    double angle1 = 90.0;
    double angle2 = 90.0;
};

// Fills one stock bar from candidate pieces. The caller sets the public settings and the stock
// record, copies the candidates into parts (in the run's demand order, each at most the bar
// long) and calls fill_bar, which reports through on_bar_filled; the getters work from inside
// that callback. A heuristic that cuts bar after bar hands over its pieces still to cut as runs
// instead, and the candidates are those of them no longer than the bar. Square-cut candidates
// are filled by subset sum while the bar is within the budget (and its tables within
// max_table_bytes), else by first fit; candidates with a mitre go to the order search. Identical
// repetitions of the pattern among the remaining candidates are found afterwards, so one filling
// can serve several identical bars.
//
// The subset sum and the budget count a bar in steps of a grid, so that a job written to finer
// units (tenths, hundredths, a blade of 2.5 mm) costs what it costs in whole millimetres and is
// filled by the same method. The grid is length_step, which the job's lengths and blade share, as
// long as that keeps the tables within fine_totals or the bar's whole units; past that it is a
// coarser step, up to a whole unit (length_unit), and the pieces and the kerf are rounded up to
// it, so that every filling found fits the real lengths; pieces that still fit the room the
// rounding left are then added first fit. The budget is held against the bar in whole units, or
// in length_step where that is coarser.
//
// The leftover rule holds for every filling: a leftover w with max_garbage_waste < w <
// min_reused_waste is never accepted.
class t_optimizer_single_bar_1d {
public:
    // Subset-sum tables for a bar of table_length: bit t of reached (bit t % 64 of word t / 64)
    // when some set of pieces fills t exactly, predecessor[t] the work-list entry that first
    // reached t. A whole word of totals is extended by a piece at once. They persist between
    // bars and grow to the longest bar; each filling clears the words the one before used.
    std::unique_ptr<uint64_t[]> reached;
    std::unique_ptr<int32_t[]> predecessor;
    int32_t table_length = -1;

    int32_t repetitions = 0;          // identical bars the last filling gives, the first included
    int32_t piece_count = 0;          // pieces on the bar just filled
    int32_t budget = 200000;          // subset sum while the bar's whole steps are at most this
    std::vector<piece_flags> pieces;  // the bar in cutting order
    std::vector<std::vector<piece_flags>> repetition_pieces;  // one piece list per repetition
    // Units of the lengths in a whole unit of the job (10 for a job in tenths of a millimetre),
    // and a step every candidate length and the blade are a multiple of (1 when unknown).
    int32_t length_unit = 1;
    int32_t length_step = 1;
    // Totals a table on a grid finer than whole units may hold: 128 words that each piece moves,
    // which a short bar in tenths or hundredths (a metre in fifths of a millimetre) can afford.
    static constexpr int64_t fine_totals = 8192;

    // Mitre order search state.
    uint8_t improved = 0;
    std::vector<t_chromosome_1d> population;

    uint8_t idle = 1;  // 0 while fill_bar works; setting it back to 1 ends the order search
    t_leftover_1d waste;
    double value_total = 0.0;
    uint8_t group_repetitions = 1;  // 1: look for repetitions after filling
    int32_t cut_not_matched_angles = 0;
    t_part_1d_int_array parts;  // the candidates
    double price = 0.0;         // the stock piece's price, handed through to the caller
    int32_t level = 1;          // population of the order search
    double space_between_cuts = 0.0;
    uint8_t ox_rotation_allowed = 1;
    uint8_t oy_rotation_allowed = 1;
    uint8_t oz_rotation_allowed = 1;
    double precision = 1e-6;         // tolerance of angle comparisons
    int32_t max_pieces_per_bar = 0;  // 0 = no limit
    t_stock_1d_int stock;            // the bar being filled; its length is L
    int32_t width = 0;               // profile width, for mitre overlaps
    int32_t blade_width = 0;
    int32_t max_garbage_waste = 0;
    int32_t min_reused_waste = 0;
    t_single_bar_callback_1d on_generation;  // by the order search, once per generation
    t_single_bar_callback_1d on_bar_filled;  // at the end of every fill_bar
    // When set, told of every order the order search lays out, units_per_laid_piece a piece: a
    // generation of a large population over a bar of many pieces takes a while. A stop it reports
    // ends the search after the order under way; the best order found so far stays.
    t_work_poll_1d* poll = nullptr;
    // Two ways of cutting the piece weighed, each with the tangent and the cosine of its angles.
    static constexpr int64_t units_per_laid_piece = 32;

    // A bar is filled by subset sum only while 9 bytes per step of its grid (what the tables
    // were allowed when each total had a byte and two numbers) stay within this; a longer bar is
    // filled by first fit, as a bar beyond the budget is.
    int64_t max_table_bytes = int64_t{256} << 20;

    t_optimizer_single_bar_1d() = default;
    t_optimizer_single_bar_1d(const t_optimizer_single_bar_1d&) = delete;
    t_optimizer_single_bar_1d& operator=(const t_optimizer_single_bar_1d&) = delete;

    // Only while idle: n fresh candidate records (none, and no pieces, for n <= 0).
    void set_number_of_parts(int32_t n);
    void set_callbacks(void* user, void (*generation)(void*, void*), void (*bar_filled)(void*, void*),
                       void* extra);
    void set_budget(int32_t n) { budget = n; }

    // Fills the bar from parts and calls on_bar_filled. The random generator serves the order
    // search only. On return each part's mark is the repetition it is cut in, -1 for none (0 for
    // every part when a search for repetitions found the bar empty).
    void fill_bar(t_random_generator& random);
    // The same with the pieces of runs that are still to cut and no longer than the bar as the
    // candidates, in their order; get_piece then gives positions of the runs. The runs' marks are
    // used while the filling is reported and are back at rest on return.
    void fill_bar(t_piece_runs_1d& runs, t_random_generator& random);

    // Readable from inside on_bar_filled.
    int32_t get_number_of_pieces() const { return idle ? piece_count : 0; }
    // Copies piece j of repetition r; leaves out untouched when not idle or out of range.
    void get_piece(int32_t j, int32_t r, piece_flags& out) const;
    int32_t get_number_of_repetitions() const { return repetitions; }
    double get_waste(double& angle1, double& angle2) const;
    double get_value_total() const { return idle ? value_total : 0.0; }
    uint8_t get_improved() const { return improved; }
    void stop_search() { idle = 1; }

    // True when every candidate has both angles 90 within precision.
    bool all_angles_square() const;
    // The leftover rule.
    bool leftover_accepted(double leftover) const;

    // Chooses and orders the pieces of a bar with mitred candidates (the evolutionary search over
    // orders and turns): fill_bar hands it the work list and takes back the kept pieces (work-list
    // indexes, with their turns) and their count; it sets waste and value_total and marks the kept
    // entries 1, the others 0. A population of level orders is mutated generation by generation
    // until on_generation calls stop_search (while idle is 0; a search started idle, or without a
    // generation callback, ends after the starting population).
    void search_order(t_part_1d_int_array& work, std::vector<piece_flags>& out, int32_t& out_count,
                      t_random_generator& random);

    // Lays the first n entries of the chromosome's order (work-list indexes; an entry -1 ends it)
    // out on the bar of stock.length, turning the pieces as the three rotation flags allow, with
    // the settings width, blade_width, space_between_cuts, max_pieces_per_bar and precision. A
    // piece that does not fit is passed over. The bar is cut back to the longest laid-out prefix
    // whose leftover (compute_bar_waste with cut_not_matched_angles and the stock's angles) passes
    // the leftover rule. out_pieces gets the kept pieces (turns and work-list index), out_count
    // their number, the chromosome their placed_length and end_position.
    void evaluate(int32_t n, const t_part_1d_int_array& work, t_chromosome_1d& chromosome, int32_t& out_count,
                  std::vector<piece_flags>& out_pieces);

    // The positions of the faces of a finished bar's pieces, measured from the start of the bar:
    // piece i is demand[chromosome.order[i]] turned as entries[i] says, for i < n. The four arrays
    // (n entries each, which the caller sets to -1) get, at each positioned piece, the start and
    // end of its bottom and its top face. Uses stock.length, width, blade_width,
    // space_between_cuts, max_pieces_per_bar and precision. The first piece that no longer fits
    // ends the walk; count gets the number positioned. The chromosome's numbers are used as
    // scratch.
    void compute_cut_positions(int32_t n, const t_part_1d_int_array& demand, t_chromosome_1d& chromosome,
                               int32_t& count, const piece_flags* entries, double* bottom_start,
                               double* bottom_end, double* top_start, double* top_end);

private:
    // The candidates that can fit, with the candidate each came from.
    t_part_1d_int_array work_list_;
    std::vector<int32_t> work_candidate_;
    // Totals the subset-sum tables have room for, and the words of reached the last filling used.
    int64_t table_capacity_ = 0;
    int32_t words_in_use_ = 0;
    // Candidates of the last filling; get_piece reads nothing when there were none.
    int32_t candidates_ = 0;
    // Pieces of the runs longer than this are no candidates.
    int32_t candidate_limit_ = 0;

    // A square filling (subset sum or first fit) depends on the work list's lengths and values,
    // the bar and the settings below, and on nothing else: the same again gives the same pieces.
    // Bar after bar a heuristic hands over work lists that stay the same while the runs they come
    // from have pieces to spare, and the stock-picking heuristics try each length in turn, so the
    // last filling of each of a few bar lengths is kept.
    struct t_square_filling {
        int32_t bar = -1;
        int32_t budget = 0;
        int32_t length_unit = 0;
        int32_t length_step = 0;
        int32_t blade_width = 0;
        int32_t max_pieces_per_bar = 0;
        int32_t max_garbage_waste = 0;
        int32_t min_reused_waste = 0;
        int64_t max_table_bytes = 0;
        std::vector<int32_t> lengths;  // of the work list
        std::vector<double> values;
        std::vector<piece_flags> pieces;  // work-list indexes
        t_leftover_1d waste;
        double value_total = 0.0;
    };
    std::vector<t_square_filling> square_fillings_;
    int32_t next_square_filling_ = 0;  // the one to give up for a new bar length
    // parts as runs, for a filling from parts.
    t_piece_runs_1d parts_runs_;
    // Positions whose mark a filling set, to be put back to rest.
    std::vector<int32_t> marked_;
    // Per pattern piece, where the search for its next repetition goes on: a run, and the
    // position in it last taken (-1: from the run's first).
    std::vector<std::pair<int32_t, int32_t>> resume_;

    void fill(t_piece_runs_1d& runs, t_random_generator& random);
    void fill_square();
    bool same_square_filling(const t_square_filling& kept) const;
    void select_candidates(const t_piece_runs_1d& runs);
    bool candidates_square(const t_piece_runs_1d& runs) const;
    // The grid of a square filling: step g, on which the tables are built, and the whole step
    // the budget counts the bar in.
    struct t_grid {
        int64_t step = 1;
        int64_t whole = 1;
    };
    t_grid grid_of_bar() const;
    bool prepare_tables(int32_t top);
    void fill_subset_sum(int64_t step);
    int64_t subset_length(int32_t total, int64_t step) const;
    int64_t add_to_room(int64_t used);
    void fill_first_fit();
    void place(int32_t entry);
    void mark(t_piece_runs_1d& runs, int32_t position, int32_t repetition);
    void find_repetitions(t_piece_runs_1d& runs);
    int32_t next_repetition_piece(const t_piece_runs_1d& runs, const t_part_1d_int& model, std::size_t j);
};
