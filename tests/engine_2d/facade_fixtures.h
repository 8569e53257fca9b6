/*
 * Registers itself with the facade on construction, so the facade's progress and finished
 * callbacks arrive with this object as the user pointer. on_progress counts the calls and can hand
 * the facade to progress_action at one chosen call. on_finished counts the call, snapshots every
 * sheet into plain t_read_sheet records through read_result, and only then hands the facade to
 * finished_action. start_run picks one of the three run methods by a t_run_kind.
 */
#pragma once

// A caller of the 2D facade for the tests: it copies the whole result out from inside on_finished
// (the only place it can be read) and can act on a chosen progress call.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine_2d/cut_2d_int_interface.h"

struct t_read_piece {
    int32_t x1, y1, x2, y2;
    uint8_t rotated;
    int32_t part_index, part_id;
};

struct t_read_waste {
    int32_t x1, y1, x2, y2;
    int32_t trims[4];
    int32_t is_trim;
};

struct t_read_cut {
    int32_t x1, y1, x2, y2, thickness, level, extra;
    uint8_t position;
};

struct t_read_sheet {
    // Both stay -1 until get_sheet_stock fills them.
    int32_t stock_index = -1;
    int32_t stock_id = -1;
    double waste_area = 0.0;
    int64_t cut_length = 0;
    std::vector<t_read_piece> pieces;
    std::vector<t_read_waste> wastes;
    std::vector<t_read_cut> cuts;
    std::vector<t_read_cut> relative_cuts;
};

// The sheets vector holds the last snapshot, so a test can check the layout after the run has
// returned and the facade no longer offers it.
struct t_facade_caller {
    t_cut_2d_int_interface facade;
    int32_t finished_calls = 0;
    int32_t progress_calls = 0;
    // Stays -1 until read_result has run at least once, which tells a test whether on_finished was
    // ever called.
    int32_t placed_pieces = -1;
    std::vector<t_read_sheet> sheets;
    // Runs on the progress call with this number (1 = the first).
    int32_t act_on_progress = -1;
    std::function<void(t_cut_2d_int_interface&)> progress_action;
    std::function<void(t_cut_2d_int_interface&)> finished_action;

    // Both static callbacks cast the user pointer back to t_facade_caller, so the pointer
    // registered here has to be this object.
    t_facade_caller() { facade.set_callbacks(this, &on_progress, &on_finished); }

    static void on_progress(void* user) {
        auto* self = static_cast<t_facade_caller*>(user);
        ++self->progress_calls;
        // progress_calls only grows, so the action fires at most once; the default -1 never
        // matches because the count is at least 1 here, and an empty progress_action is skipped.
        if (self->progress_calls == self->act_on_progress && self->progress_action)
            self->progress_action(self->facade);
    }

    static void on_finished(void* user) {
        auto* self = static_cast<t_facade_caller*>(user);
        ++self->finished_calls;
        // The snapshot is taken before finished_action runs, so whatever that action does to the
        // facade leaves the recorded result as the run produced it.
        self->read_result();
        if (self->finished_action) self->finished_action(self->facade);
    }

    void read_result() {
        t_cut_2d_int_interface& f = facade;
        // Cleared first so that a second finished call replaces the snapshot instead of appending
        // to it.
        sheets.clear();
        f.get_number_of_placed_pieces(placed_pieces);
        int32_t n = 0;
        f.get_number_of_sheets(n);
        for (int32_t i = 0; i < n; ++i) {
            t_read_sheet s;
            int32_t count = 0;
            EXPECT_TRUE(f.get_sheet_stock(i, s.stock_index, s.stock_id));
            // Every per-sheet getter also returns a stock index and id; they land in these scratch
            // values and are dropped, so only get_sheet_stock's pair is kept.
            int32_t si = 0;
            int32_t sid = 0;
            EXPECT_TRUE(f.get_sheet_waste_area(i, s.waste_area, si, sid));
            EXPECT_TRUE(f.get_sheet_cut_length(i, s.cut_length, si, sid));
            f.get_number_of_pieces(i, count, si, sid);
            for (int32_t j = 0; j < count; ++j) {
                // Value-initialized, so any field a getter leaves unwritten reads as zero.
                t_read_piece p{};
                EXPECT_TRUE(
                    f.get_piece(i, j, p.x1, p.y1, p.x2, p.y2, p.rotated, si, p.part_index, sid, p.part_id));
                s.pieces.push_back(p);
            }
            f.get_number_of_wastes(i, count, si, sid);
            for (int32_t j = 0; j < count; ++j) {
                t_read_waste w{};
                EXPECT_TRUE(f.get_waste(i, j, w.x1, w.y1, w.x2, w.y2, w.trims[0], w.trims[1], w.trims[2],
                                        w.trims[3], w.is_trim, si, sid));
                s.wastes.push_back(w);
            }
            f.get_number_of_cuts(i, count, si, sid);
            for (int32_t j = 0; j < count; ++j) {
                t_read_cut c{};
                EXPECT_TRUE(f.get_cut(i, j, c.x1, c.y1, c.x2, c.y2, c.thickness, c.level, c.extra, c.position,
                                      si, sid));
                s.cuts.push_back(c);
            }
            f.get_number_of_relative_cuts(i, count, si, sid);
            for (int32_t j = 0; j < count; ++j) {
                // get_relative_cut fills no extra or position, so relative cuts always keep zero
                // in both fields.
                t_read_cut c{};
                EXPECT_TRUE(f.get_relative_cut(i, j, c.x1, c.y1, c.x2, c.y2, c.thickness, c.level, si, sid));
                s.relative_cuts.push_back(c);
            }
            sheets.push_back(s);
        }
    }
};

enum class t_run_kind { guillotine, nested, n_stages };

// A value outside the three enumerators starts nothing.
inline void start_run(t_cut_2d_int_interface& f, t_run_kind kind) {
    switch (kind) {
        case t_run_kind::guillotine:
            f.run_guillotine();
            break;
        case t_run_kind::nested:
            f.run_nested();
            break;
        case t_run_kind::n_stages:
            f.run_n_stages();
            break;
    }
}
