#pragma once

#include <cstdint>
#include <vector>

#include "engine_1d/records_1d.h"

// The pieces of a list that are still to be cut, in the list's order, held as runs: consecutive
// pieces identical in length, both angles and value, bit for bit. Whatever the single-bar filling
// works out for one piece of a run (its mitre saving, whether it is square, how it compares with
// its neighbour) holds for every piece of the run, so a bar costs the runs that still have pieces
// rather than the pieces. Positions are those of the list.
class t_piece_runs_1d {
public:
    struct t_run {
        t_part_1d_int piece;  // a copy of the run's first piece
        int32_t first = -1;   // its first position still to cut
        int32_t left = 0;     // positions still to cut
        int32_t next = -1;    // the next run with a position still to cut; -1 none
        int32_t previous = -1;
    };

    // Marks of the single-bar filling, one per position: -1 at rest, else the repetition of the
    // bar the position is taken for while a filling is reported.
    std::vector<int32_t> marks;

    // Every piece of the list is to be cut.
    void build(const t_part_1d_int_array& pieces);
    // The pieces for which to_cut(position) is true are to be cut. Pieces that share an own index
    // are cut together: a solution places the own index, not the position.
    template <class To_cut>
    void build(const t_part_1d_int_array& pieces, To_cut to_cut) {
        begin(pieces);
        for (int32_t k = 0; k < pieces.count(); ++k)
            if (to_cut(k)) keep(pieces, k);
        end(pieces);
    }

    // Position k is cut now, and with it every other position of its own index.
    void cut(int32_t k);

    int32_t left() const { return left_; }
    int32_t first_run() const { return first_run_; }
    const t_run& run(int32_t r) const { return runs_[static_cast<std::size_t>(r)]; }
    int32_t run_of(int32_t k) const { return run_of_[static_cast<std::size_t>(k)]; }
    // The position after k in its run that is still to cut; -1 at the run's end.
    int32_t next_left(int32_t k) const { return next_[static_cast<std::size_t>(k)]; }
    int32_t positions() const { return static_cast<int32_t>(run_of_.size()); }
    // Pieces still to cut that are at most length long.
    int32_t count_fitting(int32_t length) const;

private:
    std::vector<t_run> runs_;
    std::vector<int32_t> run_of_;  // -1 for a position that was never to be cut
    std::vector<int32_t> next_;
    std::vector<int32_t> previous_;
    // Positions of one own index linked in a ring; empty when every own index occurs once.
    std::vector<int32_t> same_own_;
    int32_t first_run_ = -1;
    int32_t left_ = 0;
    int32_t last_kept_ = -1;

    void begin(const t_part_1d_int_array& pieces);
    void keep(const t_part_1d_int_array& pieces, int32_t k);
    void end(const t_part_1d_int_array& pieces);
    void cut_one(int32_t k);
};
