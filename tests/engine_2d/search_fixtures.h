#pragma once

// Builders and layout checks shared by the tests of the single-sheet searches.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine_2d/factorization_2d.h"
#include "engine_2d/records_2d.h"
#include "engine_2d/sheet_2d.h"
#include "foundation/callback.h"
#include "foundation/random_generator.h"

struct t_part_row {
    int32_t length;
    int32_t width;
    int32_t count = 1;
    uint8_t may_rotate = 0;
};

// A part list as the driver builds it: equal parts next to each other, own index = position.
inline t_parts_array_2d_int make_parts(std::initializer_list<t_part_row> rows) {
    t_parts_array_2d_int parts;
    for (const t_part_row& s : rows)
        for (int32_t i = 0; i < s.count; ++i) {
            t_part_2d_int p;
            p.length = s.length;
            p.width = s.width;
            p.may_rotate = s.may_rotate;
            p.own_index = parts.count();
            p.id = 100 + parts.count();
            parts.items.push_back(p);
        }
    return parts;
}

inline t_stock_2d_int sheet_of(int32_t length, int32_t width, t_trim_2d_int trims = {}) {
    t_stock_2d_int s;
    s.length = length;
    s.width = width;
    s.trims = trims;
    return s;
}

inline t_parameters_2d_int search_parameters(int32_t kerf, int32_t level) {
    t_parameters_2d_int p;
    p.set_defaults();
    p.cutter_thickness = kerf;
    p.minimal_break_length = 0;
    p.minimal_break_width = 0;
    p.optimization_level = level;
    return p;
}

// A result layout with room for n parts, as the driver sets it up.
inline t_augumented_sheet_2d_int result_for(int32_t n) {
    t_augumented_sheet_2d_int out;
    out.part_count = n;
    out.allocate();
    out.reset();
    return out;
}

// The progress callback of a test: counts the calls and runs an action on a chosen call.
struct t_progress_probe {
    int32_t calls = 0;
    int32_t act_on_call = -1;
    std::function<void()> action;

    static void on_progress(void* user) {
        auto* self = static_cast<t_progress_probe*>(user);
        ++self->calls;
        if (self->calls == self->act_on_call && self->action) self->action();
    }
    t_callback callback() {
        t_callback c;
        c.function = &t_progress_probe::on_progress;
        c.user = this;
        return c;
    }
};

// Runs a guillotine or n-stage engine (parameters already set) on the whole sheet with the run
// settings the driver uses, seeded with `seed`.
template <class Engine>
t_augumented_sheet_2d_int run_on_sheet(Engine& engine, const t_parts_array_2d_int& parts,
                                       const t_stock_2d_int& sheet, int32_t seed, t_progress_probe& probe) {
    engine.stale_limit = 4;
    engine.mutation_rate = 0.4;
    t_augumented_sheet_2d_int out = result_for(parts.count());
    t_factorization_array divisors;
    t_random_generator random;
    random.seed(seed);
    engine.run(out, parts, sheet, 0, parts.count(), divisors, probe.callback(), random);
    EXPECT_TRUE(engine.is_idle());
    return out;
}

// Every placed piece lies inside the sheet less its trims and at least one kerf from every other
// piece (which also rules out overlaps); the placement marks agree with the pieces.
inline void expect_sound_layout(const t_augumented_sheet_2d_int& out, const t_parts_array_2d_int& parts,
                                const t_stock_2d_int& sheet, int32_t kerf) {
    const t_trim_2d_int& t = sheet.trims;
    std::vector<int32_t> pieces_of_part(static_cast<std::size_t>(parts.count()), 0);
    for (int32_t i = 0; i < out.piece_count; ++i) {
        const t_piece_2d_int& p = out.pieces[i];
        SCOPED_TRACE(testing::Message() << "piece " << i << " (" << p.x1 << ", " << p.y1 << ")-(" << p.x2
                                        << ", " << p.y2 << ")");
        EXPECT_GE(p.x1, t.left);
        EXPECT_GE(p.y1, t.top);
        EXPECT_LE(p.x2, sheet.length - t.right);
        EXPECT_LE(p.y2, sheet.width - t.bottom);
        EXPECT_EQ(p.x2 - p.x1, p.length);
        EXPECT_EQ(p.y2 - p.y1, p.width);
        ASSERT_GE(p.part_index, 0);
        ASSERT_LT(p.part_index, parts.count());
        const t_part_2d_int& part = parts[p.part_index];
        // The piece has its part's size, lying as its rotated byte says.
        if (p.rotated == part.rotated) {
            EXPECT_EQ(p.length, part.length);
            EXPECT_EQ(p.width, part.width);
        } else {
            EXPECT_EQ(p.length, part.width);
            EXPECT_EQ(p.width, part.length);
        }
        ++pieces_of_part[p.part_index];
        for (int32_t j = i + 1; j < out.piece_count; ++j) {
            const t_piece_2d_int& q = out.pieces[j];
            const bool apart =
                p.x2 + kerf <= q.x1 || q.x2 + kerf <= p.x1 || p.y2 + kerf <= q.y1 || q.y2 + kerf <= p.y1;
            EXPECT_TRUE(apart) << "too close to piece " << j << " (" << q.x1 << ", " << q.y1 << ")-(" << q.x2
                               << ", " << q.y2 << ")";
        }
    }
    for (int32_t q = 0; q < parts.count(); ++q) {
        EXPECT_LE(pieces_of_part[q], 1) << "part " << q;
        EXPECT_EQ(out.placement[q] == -1, pieces_of_part[q] == 0) << "part " << q;
    }
}

// True when the pieces inside (x1, y1)-(x2, y2) can be separated by straight cuts all the way
// across, recursively, down to single pieces.
inline bool is_guillotine(const std::vector<t_piece_2d_int>& pieces) {
    if (pieces.size() <= 1) return true;
    for (int axis = 0; axis < 2; ++axis) {
        for (const t_piece_2d_int& at : pieces) {
            const int32_t line = axis == 0 ? at.x2 : at.y2;
            std::vector<t_piece_2d_int> before;
            std::vector<t_piece_2d_int> after;
            bool crossed = false;
            for (const t_piece_2d_int& p : pieces) {
                const int32_t lo = axis == 0 ? p.x1 : p.y1;
                const int32_t hi = axis == 0 ? p.x2 : p.y2;
                if (hi <= line)
                    before.push_back(p);
                else if (lo >= line)
                    after.push_back(p);
                else
                    crossed = true;
            }
            if (crossed || before.empty() || after.empty()) continue;
            return is_guillotine(before) && is_guillotine(after);
        }
    }
    return false;
}

inline std::vector<t_piece_2d_int> counted_pieces(const t_basic_sheet_2d_int& s) {
    return std::vector<t_piece_2d_int>(s.pieces.begin(), s.pieces.begin() + s.piece_count);
}

// Two layouts are the same when every counted record and figure agrees.
inline void expect_same_layout(const t_augumented_sheet_2d_int& a, const t_augumented_sheet_2d_int& b) {
    ASSERT_EQ(a.piece_count, b.piece_count);
    ASSERT_EQ(a.cut_count, b.cut_count);
    ASSERT_EQ(a.free_rect_count, b.free_rect_count);
    for (int32_t i = 0; i < a.piece_count; ++i) {
        EXPECT_EQ(a.pieces[i].x1, b.pieces[i].x1);
        EXPECT_EQ(a.pieces[i].y1, b.pieces[i].y1);
        EXPECT_EQ(a.pieces[i].part_index, b.pieces[i].part_index);
        EXPECT_EQ(a.pieces[i].rotated, b.pieces[i].rotated);
    }
    for (int32_t i = 0; i < a.cut_count; ++i) {
        EXPECT_EQ(a.cuts[i].x1, b.cuts[i].x1);
        EXPECT_EQ(a.cuts[i].y1, b.cuts[i].y1);
        EXPECT_EQ(a.cuts[i].x2, b.cuts[i].x2);
        EXPECT_EQ(a.cuts[i].y2, b.cuts[i].y2);
    }
    for (int32_t i = 0; i < a.free_rect_count; ++i) {
        EXPECT_EQ(a.free_rects[i].x1, b.free_rects[i].x1);
        EXPECT_EQ(a.free_rects[i].y2, b.free_rects[i].y2);
    }
    EXPECT_EQ(a.placed_area, b.placed_area);
    EXPECT_EQ(a.total_free_area, b.total_free_area);
}
