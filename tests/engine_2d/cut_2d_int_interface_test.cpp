/*
 * Drives the 2-D facade t_cut_2d_int_interface through t_facade_caller, which records the sheets,
 * pieces and finished and progress calls of each run. Jobs are loaded through the setters, run as
 * guillotine, nested or n-stage layouts, and read back through the getters. The result can be read
 * inside the finished callback but is gone once the run returns. The tests cover an exact one-part
 * layout, generated jobs checked for full, non-overlapping placement, setter clamping, getters
 * outside the result, a stop from progress, repeated runs on one facade, and how each run kind
 * reports its cuts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/random_generator.h"

#include "facade_fixtures.h"

namespace {

// Kerf 4, one 300 x 200 part with id 7, and one 1000 x 500 sheet with no trim and stock id 3.
void one_part_job(t_cut_2d_int_interface& f, int32_t seed) {
    f.set_cutter_thickness(4);
    f.set_optimization_level(1);
    f.set_random_seed(seed);
    f.set_number_of_parts(1);
    f.set_part(0, 300, 200, 0, 7);
    f.set_number_of_stock_sheets(1);
    f.set_stock_sheet(0, 1000, 500, 0, 0, 0, 0, 3, 0, 255, 0.0);
}

}  // namespace

// For each seed the single part lands at the origin, unrotated.
TEST(facade_2d, one_part_guillotine_layout_for_any_seed) {
    for (int32_t seed : {0, 17, 123456}) {
        SCOPED_TRACE(seed);
        t_facade_caller caller;
        one_part_job(caller.facade, seed);
        caller.facade.run_guillotine();
        ASSERT_EQ(caller.finished_calls, 1);
        ASSERT_EQ(caller.sheets.size(), 1u);
        const t_read_sheet& s = caller.sheets[0];
        EXPECT_EQ(s.stock_index, 0);
        EXPECT_EQ(s.stock_id, 3);
        ASSERT_EQ(s.pieces.size(), 1u);
        const t_read_piece& p = s.pieces[0];
        EXPECT_EQ(p.x1, 0);
        EXPECT_EQ(p.y1, 0);
        EXPECT_EQ(p.x2, 300);
        EXPECT_EQ(p.y2, 200);
        EXPECT_EQ(p.rotated, 0);
        EXPECT_EQ(p.part_index, 0);
        EXPECT_EQ(p.part_id, 7);
        // A vertical cut at x = 300 across the full height 500, then a horizontal cut at y = 200
        // across the 300-wide strip.
        ASSERT_EQ(s.cuts.size(), 2u);
        EXPECT_EQ(s.cuts[0].x1, 300);
        EXPECT_EQ(s.cuts[0].y1, 0);
        EXPECT_EQ(s.cuts[0].x2, 300);
        EXPECT_EQ(s.cuts[0].y2, 500);
        EXPECT_EQ(s.cuts[0].thickness, 4);
        EXPECT_EQ(s.cuts[1].x1, 0);
        EXPECT_EQ(s.cuts[1].y1, 200);
        EXPECT_EQ(s.cuts[1].x2, 300);
        EXPECT_EQ(s.cuts[1].y2, 200);
        // The wastes are the strip above the part, starting past the kerf at 200 + 4 = 204, and
        // the sheet right of the first cut from 300 + 4 = 304.
        ASSERT_EQ(s.wastes.size(), 2u);
        EXPECT_EQ(s.wastes[0].x1, 0);
        EXPECT_EQ(s.wastes[0].y1, 204);
        EXPECT_EQ(s.wastes[0].x2, 300);
        EXPECT_EQ(s.wastes[0].y2, 500);
        EXPECT_EQ(s.wastes[1].x1, 304);
        EXPECT_EQ(s.wastes[1].y1, 0);
        EXPECT_EQ(s.wastes[1].x2, 1000);
        EXPECT_EQ(s.wastes[1].y2, 500);
        // 300 x 296 + 696 x 500 = 88,800 + 348,000 = 436,800.
        EXPECT_DOUBLE_EQ(s.waste_area, 436800.0);
        // The two cuts are 500 + 300 long.
        EXPECT_EQ(s.cut_length, 800);
        EXPECT_EQ(caller.placed_pieces, 1);

        // Once the run has returned there is no result: the count reads 0 and the sheet getter
        // writes -1.
        int32_t n = -5;
        caller.facade.get_number_of_sheets(n);
        EXPECT_EQ(n, 0);
        int32_t index = 9;
        int32_t id = 9;
        caller.facade.get_sheet_stock(0, index, id);
        EXPECT_EQ(index, -1);
        EXPECT_EQ(id, -1);
    }
}

namespace {

// Ten sheets of ten sizes, each its own priority (smallest used first), and 200 parts of which
// some repeat, as they do in real lists.
struct t_generated_job {
    std::vector<std::array<int32_t, 2>> parts;   // length, width
    std::vector<std::array<int32_t, 2>> sheets;  // length, width, in priority order
    // The same trim is set on all four edges of each sheet in load_job; the kerf is the cutter
    // thickness.
    int32_t trim = 10;
    int32_t kerf = 4;
};

// Part sizes are random within the ranges. A new size whose first copy lands on an index divisible
// by 7 gets three copies, cut short at part_count.
t_generated_job generated_job(int32_t part_count, uint32_t seed) {
    t_generated_job job;
    t_random_generator random;
    random.seed(static_cast<int32_t>(seed));
    while (static_cast<int32_t>(job.parts.size()) < part_count) {
        const int32_t length = static_cast<int32_t>(random.next_in_range(50, 400));
        const int32_t width = static_cast<int32_t>(random.next_in_range(40, 300));
        const int32_t copies = job.parts.size() % 7 == 0 ? 3 : 1;
        for (int32_t c = 0; c < copies && static_cast<int32_t>(job.parts.size()) < part_count; ++c)
            job.parts.push_back({length, width});
    }
    for (int32_t s = 0; s < 10; ++s)
        job.sheets.push_back({2000 + 100 * s, 1000 + 160 * s});
    return job;
}

// A fixed seed of 5. Part i gets id 1000 + i, and sheet s gets stock id 50 + s and priority s; the
// tests check these ids on the way back.
void load_job(t_cut_2d_int_interface& f, const t_generated_job& job) {
    f.set_cutter_thickness(job.kerf);
    f.set_optimization_level(1);
    f.set_random_seed(5);
    f.set_number_of_parts(static_cast<int32_t>(job.parts.size()));
    for (std::size_t i = 0; i < job.parts.size(); ++i)
        f.set_part(static_cast<int32_t>(i), job.parts[i][0], job.parts[i][1], 1,
                   1000 + static_cast<int32_t>(i));
    const int32_t sheets = static_cast<int32_t>(job.sheets.size());
    f.set_number_of_stock_sheets(sheets);
    for (int32_t s = 0; s < sheets; ++s)
        f.set_stock_sheet(s, job.sheets[s][0], job.sheets[s][1], job.trim, job.trim, job.trim, job.trim,
                          50 + s, s, 255, 1.0);
}

}  // namespace

class facade_2d_generated : public testing::TestWithParam<t_run_kind> {};

// For each run kind, every part must be placed exactly once. Each sheet may be used once, and each
// piece must have its part's size, sit inside the trim and keep at least a kerf from every other
// piece on its sheet.
TEST_P(facade_2d_generated, places_every_part_without_overlap) {
    const t_generated_job job = generated_job(200, 77);
    t_facade_caller caller;
    load_job(caller.facade, job);
    start_run(caller.facade, GetParam());
    ASSERT_EQ(caller.finished_calls, 1);
    std::vector<int32_t> placed(job.parts.size(), 0);
    std::vector<int32_t> stock_used(job.sheets.size(), 0);
    int32_t total = 0;
    for (const t_read_sheet& s : caller.sheets) {
        ASSERT_GE(s.stock_index, 0);
        ASSERT_LT(s.stock_index, static_cast<int32_t>(job.sheets.size()));
        const auto& sheet = job.sheets[s.stock_index];
        EXPECT_EQ(s.stock_id, 50 + s.stock_index);
        EXPECT_EQ(++stock_used[s.stock_index], 1) << "stock sheet cut twice";
        for (std::size_t a = 0; a < s.pieces.size(); ++a) {
            const t_read_piece& p = s.pieces[a];
            ASSERT_GE(p.part_index, 0);
            ASSERT_LT(p.part_index, static_cast<int32_t>(job.parts.size()));
            EXPECT_EQ(p.part_id, 1000 + p.part_index);
            ++placed[p.part_index];
            ++total;
            const auto& size = job.parts[p.part_index];
            // A rotated piece has its length along y.
            const int32_t along_x = p.rotated ? size[1] : size[0];
            const int32_t along_y = p.rotated ? size[0] : size[1];
            EXPECT_EQ(p.x2 - p.x1, along_x);
            EXPECT_EQ(p.y2 - p.y1, along_y);
            EXPECT_GE(p.x1, job.trim);
            EXPECT_GE(p.y1, job.trim);
            EXPECT_LE(p.x2, sheet[0] - job.trim);
            EXPECT_LE(p.y2, sheet[1] - job.trim);
            for (std::size_t b = a + 1; b < s.pieces.size(); ++b) {
                const t_read_piece& q = s.pieces[b];
                // Two pieces are apart when a gap of at least one kerf separates them on one of
                // the two axes.
                const bool apart = p.x2 + job.kerf <= q.x1 || q.x2 + job.kerf <= p.x1 ||
                                   p.y2 + job.kerf <= q.y1 || q.y2 + job.kerf <= p.y1;
                EXPECT_TRUE(apart) << "pieces " << a << " and " << b << " overlap";
            }
        }
    }
    // The placed count the facade reports equals the pieces read from the sheets.
    EXPECT_EQ(caller.placed_pieces, total);
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i], 1) << "part " << i;
}

INSTANTIATE_TEST_SUITE_P(runs, facade_2d_generated,
                         testing::Values(t_run_kind::guillotine, t_run_kind::nested, t_run_kind::n_stages),
                         [](const testing::TestParamInfo<t_run_kind>& info) {
                             return std::string(info.param == t_run_kind::guillotine ? "guillotine"
                                                : info.param == t_run_kind::nested   ? "nested"
                                                                                     : "n_stages");
                         });

TEST(facade_2d, version_text) {
    t_cut_2d_int_interface f;
    // The exact text get_version returns is pinned here.
    EXPECT_STREQ(f.get_version(), "4.7.14.0");
}

// These are the defaults and what each setter does out of range. First direction 3 becomes 2,
// while values below 1 leave the old value. Stages 0 and waste type 2 are ignored. Negative
// lengths, thickness and tolerance become 0. The same-size flag maps any nonzero value to 1 and a
// negative one to 0. A negative minimal useful size is kept as given.
TEST(facade_2d, parameter_setters_clamp_as_documented) {
    t_cut_2d_int_interface f;
    const t_parameters_2d_int& p = f.optimizer.parameters;
    EXPECT_EQ(p.minimal_break_width, -1);
    EXPECT_EQ(p.optimization_level, 1);
    EXPECT_EQ(p.number_of_stages, 2);
    f.set_first_direction(1);
    EXPECT_EQ(p.first_direction, 1);
    f.set_first_direction(3);
    EXPECT_EQ(p.first_direction, 2);
    f.set_first_direction(0);
    f.set_first_direction(-1);
    EXPECT_EQ(p.first_direction, 2);
    f.set_number_of_stages(0);
    EXPECT_EQ(p.number_of_stages, 2);
    f.set_number_of_stages(4);
    EXPECT_EQ(p.number_of_stages, 4);
    f.set_waste_type(1);
    f.set_waste_type(2);
    EXPECT_EQ(p.waste_type, 1);
    f.set_maximal_cut_length(0);
    EXPECT_EQ(p.maximal_cut_length, 0);
    f.set_maximal_cut_length(-8);
    EXPECT_EQ(p.maximal_cut_length, 0);
    f.set_cutter_thickness(-3);
    EXPECT_EQ(p.cutter_thickness, 0);
    f.set_minimal_break_length(-2);
    EXPECT_EQ(p.minimal_break_length, 0);
    f.set_optimization_level(-5);
    EXPECT_EQ(p.optimization_level, 1);
    f.set_size_tolerance(-1);
    EXPECT_EQ(p.size_tolerance, 0);
    f.set_only_pieces_of_the_same_size_in_a_strip(7);
    EXPECT_EQ(p.only_pieces_of_the_same_size_in_a_strip, 1);
    f.set_only_pieces_of_the_same_size_in_a_strip(-7);
    EXPECT_EQ(p.only_pieces_of_the_same_size_in_a_strip, 0);
    f.set_minimal_useful_size(-4);
    EXPECT_EQ(p.minimal_useful_size, -4);
}

TEST(facade_2d, records_are_set_by_index_and_a_negative_price_keeps_the_old_one) {
    t_cut_2d_int_interface f;
    f.set_number_of_stock_sheets(2);
    int32_t v[8] = {};
    uint8_t grain = 0;
    double price = -1.0;
    // A new stock record reads back grain 255 and price 0.
    ASSERT_TRUE(f.get_stock_sheet(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], grain, price));
    EXPECT_EQ(grain, 255);
    EXPECT_EQ(price, 0.0);
    // A negative price keeps the old price: here 0.0, and below 12.5, while the other fields, such
    // as the length 2100, still change.
    f.set_stock_sheet(1, 2000, 1000, 1, 2, 3, 4, 77, 5, 1, -2.0);
    ASSERT_TRUE(f.get_stock_sheet(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], grain, price));
    EXPECT_EQ(price, 0.0);
    f.set_stock_sheet(1, 2000, 1000, 1, 2, 3, 4, 77, 5, 1, 12.5);
    f.set_stock_sheet(1, 2100, 1000, 1, 2, 3, 4, 77, 5, 1, -1.0);
    ASSERT_TRUE(f.get_stock_sheet(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], grain, price));
    const int32_t want[8] = {2100, 1000, 1, 2, 3, 4, 77, 5};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(v[i], want[i]) << i;
    EXPECT_EQ(grain, 1);
    EXPECT_EQ(price, 12.5);
    EXPECT_FALSE(f.get_stock_sheet(2, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], grain, price));

    f.set_number_of_parts(2);
    // A new part has may_rotate 255. Setting it with grain keeps that, stores the grain and sets
    // own_index to the part's index.
    EXPECT_EQ(f.optimizer.parts[0].may_rotate, 255);
    f.set_part_with_grain(1, 300, 200, 2, 9);
    EXPECT_EQ(f.optimizer.parts[1].may_rotate, 255);
    EXPECT_EQ(f.optimizer.parts[1].grain, 2);
    EXPECT_EQ(f.optimizer.parts[1].own_index, 1);
    // An index past the count is ignored.
    f.set_part(2, 1, 1, 1, 1);  // out of range
    f.set_number_of_parts(0);
    EXPECT_EQ(f.optimizer.parts.count(), 0);
}

// One variant has parts but no stock, the other stock but no parts. Each finishes once with no
// sheets, and both lists are empty afterwards.
TEST(facade_2d, a_run_without_stock_or_parts_finishes_once_and_empty) {
    for (int32_t variant = 0; variant < 2; ++variant) {
        t_facade_caller caller;
        t_cut_2d_int_interface& f = caller.facade;
        if (variant == 0) {
            f.set_number_of_parts(1);
            f.set_part(0, 10, 10, 1, 1);
        } else {
            f.set_number_of_stock_sheets(1);
            f.set_stock_sheet(0, 100, 100, 0, 0, 0, 0, 1, 0, 255, 0.0);
        }
        f.run_nested();
        EXPECT_EQ(caller.finished_calls, 1);
        EXPECT_TRUE(caller.sheets.empty());
        EXPECT_EQ(caller.placed_pieces, 0);
        EXPECT_EQ(f.optimizer.parts.count(), 0);
        EXPECT_TRUE(f.optimizer.stock.empty());
    }
}

TEST(facade_2d, a_stop_from_the_first_progress_still_finishes_once_with_a_result) {
    for (t_run_kind kind : {t_run_kind::guillotine, t_run_kind::nested, t_run_kind::n_stages}) {
        SCOPED_TRACE(static_cast<int>(kind));
        t_facade_caller caller;
        load_job(caller.facade, generated_job(60, 3));
        caller.act_on_progress = 1;
        // Called on the first progress call. During the run the part and sheet counts and the
        // optimization level keep their values, the random seed does take the new value, and there
        // is no result to read.
        caller.progress_action = [](t_cut_2d_int_interface& f) {
            f.stop_optimization();
            // Records and counts a run works on are left alone, also after a stop.
            f.set_number_of_parts(0);
            f.set_number_of_stock_sheets(0);
            f.set_optimization_level(7);
            f.set_random_seed(99);
            int32_t n = -1;
            f.get_number_of_sheets(n);
            EXPECT_EQ(n, 0);
            EXPECT_EQ(f.get_result(), nullptr);
        };
        start_run(caller.facade, kind);
        EXPECT_EQ(caller.finished_calls, 1);
        ASSERT_FALSE(caller.sheets.empty());
        EXPECT_GT(caller.placed_pieces, 0);
        EXPECT_EQ(caller.facade.optimizer.parameters.optimization_level, 1);
        EXPECT_EQ(caller.facade.optimizer.parameters.random_seed, 99);
        // The stop belonged to that run: the next one searches in full.
        t_facade_caller again;
        load_job(again.facade, generated_job(60, 3));
        start_run(again.facade, kind);
        // A run of the same job on a fresh facade makes more progress calls than the stopped one,
        // so the stop did not carry over.
        EXPECT_GT(again.progress_calls, caller.progress_calls);
    }
}

TEST(facade_2d, sheets_read_in_any_order_give_the_same_values) {
    t_facade_caller caller;
    load_job(caller.facade, generated_job(120, 11));
    t_read_sheet first_read_of_1;
    t_read_sheet later_read_of_1;
    // Reading in the finished callback, while the result still exists.
    caller.finished_action = [&](t_cut_2d_int_interface& f) {
        int32_t n = 0;
        f.get_number_of_sheets(n);
        ASSERT_GE(n, 3);
        // Sheet 1 read first, then 0, 1, 2 and 1 again through the cursor.
        const auto read = [&f](int32_t i) {
            t_read_sheet s;
            int32_t count = 0;
            f.get_number_of_pieces(i, count, s.stock_index, s.stock_id);
            for (int32_t j = 0; j < count; ++j) {
                t_read_piece p{};
                int32_t si = 0;
                int32_t sid = 0;
                f.get_piece(i, j, p.x1, p.y1, p.x2, p.y2, p.rotated, si, p.part_index, sid, p.part_id);
                s.pieces.push_back(p);
            }
            return s;
        };
        // Sheet 1 read first and again after the others must give the same values.
        first_read_of_1 = read(1);
        read(0);
        const t_read_sheet again = read(1);
        read(2);
        later_read_of_1 = read(1);
        EXPECT_EQ(again.pieces.size(), first_read_of_1.pieces.size());
    };
    caller.facade.run_guillotine();
    ASSERT_EQ(first_read_of_1.pieces.size(), later_read_of_1.pieces.size());
    EXPECT_EQ(first_read_of_1.stock_index, later_read_of_1.stock_index);
    EXPECT_EQ(first_read_of_1.stock_id, later_read_of_1.stock_id);
    for (std::size_t j = 0; j < first_read_of_1.pieces.size(); ++j) {
        EXPECT_EQ(first_read_of_1.pieces[j].x1, later_read_of_1.pieces[j].x1);
        EXPECT_EQ(first_read_of_1.pieces[j].part_index, later_read_of_1.pieces[j].part_index);
    }
}

// Two runs of the same job on one facade, where each run must report its own sheets.
TEST(facade_2d, a_second_run_reads_its_own_sheets_not_the_last_runs) {
    // The cursor stood on sheet 1 of the first result; that result is gone when the second one is
    // read (the sanitizer build sees any read of it).
    t_facade_caller caller;
    load_job(caller.facade, generated_job(120, 11));
    caller.facade.run_guillotine();
    ASSERT_GE(caller.sheets.size(), 2u);
    const t_read_sheet first_run_sheet_1 = caller.sheets[1];
    load_job(caller.facade, generated_job(120, 11));
    caller.facade.run_guillotine();
    ASSERT_GE(caller.sheets.size(), 2u);
    EXPECT_EQ(caller.sheets[1].pieces.size(), first_run_sheet_1.pieces.size());
    EXPECT_EQ(caller.finished_calls, 2);
}

// Every value read from two results agrees.
void expect_same_sheets(const std::vector<t_read_sheet>& a, const std::vector<t_read_sheet>& b) {
    ASSERT_EQ(a.size(), b.size());
    // Compares every field of a cut, including level, extra and position.
    const auto same_cut = [](const t_read_cut& x, const t_read_cut& y) {
        return x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2 && x.thickness == y.thickness &&
               x.level == y.level && x.extra == y.extra && x.position == y.position;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        const t_read_sheet& s = a[i];
        const t_read_sheet& t = b[i];
        EXPECT_EQ(s.stock_index, t.stock_index);
        EXPECT_EQ(s.waste_area, t.waste_area);
        EXPECT_EQ(s.cut_length, t.cut_length);
        ASSERT_EQ(s.pieces.size(), t.pieces.size());
        for (std::size_t j = 0; j < s.pieces.size(); ++j) {
            const t_read_piece& p = s.pieces[j];
            const t_read_piece& q = t.pieces[j];
            EXPECT_TRUE(p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 && p.rotated == q.rotated &&
                        p.part_index == q.part_index)
                << "piece " << j;
        }
        ASSERT_EQ(s.wastes.size(), t.wastes.size());
        for (std::size_t j = 0; j < s.wastes.size(); ++j) {
            const t_read_waste& v = s.wastes[j];
            const t_read_waste& w = t.wastes[j];
            EXPECT_TRUE(v.x1 == w.x1 && v.y1 == w.y1 && v.x2 == w.x2 && v.y2 == w.y2 && v.is_trim == w.is_trim)
                << "waste " << j;
        }
        ASSERT_EQ(s.cuts.size(), t.cuts.size());
        for (std::size_t j = 0; j < s.cuts.size(); ++j)
            EXPECT_TRUE(same_cut(s.cuts[j], t.cuts[j])) << "cut " << j;
        ASSERT_EQ(s.relative_cuts.size(), t.relative_cuts.size());
        for (std::size_t j = 0; j < s.relative_cuts.size(); ++j)
            EXPECT_TRUE(same_cut(s.relative_cuts[j], t.relative_cuts[j])) << "relative cut " << j;
    }
}

TEST(facade_2d, a_run_after_a_larger_job_repeats_a_fresh_run) {
    // The engines behind the facade keep their memory from run to run: what a larger job left in
    // it must not reach the next result.
    for (t_run_kind kind : {t_run_kind::guillotine, t_run_kind::nested, t_run_kind::n_stages}) {
        SCOPED_TRACE(static_cast<int>(kind));
        t_facade_caller reused;
        // A 60-part job first, then a 30-part job on the same facade, compared with a fresh facade
        // that runs only the 30-part job.
        load_job(reused.facade, generated_job(60, 3));
        start_run(reused.facade, kind);
        load_job(reused.facade, generated_job(30, 8));
        start_run(reused.facade, kind);
        t_facade_caller fresh;
        load_job(fresh.facade, generated_job(30, 8));
        start_run(fresh.facade, kind);
        ASSERT_FALSE(fresh.sheets.empty());
        expect_same_sheets(reused.sheets, fresh.sheets);
    }
}

// Getters given an index outside the result return false and set the count output to 0, but leave
// the other outputs as they were.
TEST(facade_2d, getters_outside_the_result_write_nothing_or_the_documented_zero) {
    t_facade_caller caller;
    one_part_job(caller.facade, 1);
    caller.finished_action = [](t_cut_2d_int_interface& f) {
        int32_t count = 5;
        int32_t index = 8;
        int32_t id = 9;
        // The result has one sheet, so sheet 1 is out of range.
        EXPECT_FALSE(f.get_number_of_pieces(1, count, index, id));
        EXPECT_EQ(count, 0);
        EXPECT_EQ(index, 8);
        EXPECT_EQ(id, 9);
        count = 5;
        EXPECT_FALSE(f.get_number_of_relative_cuts(-1, count, index, id));
        EXPECT_EQ(count, 0);
        double area = -1.0;
        EXPECT_FALSE(f.get_sheet_waste_area(3, area, index, id));
        EXPECT_EQ(area, -1.0);
        EXPECT_FALSE(f.get_sheet_stock(1, index, id));
        EXPECT_EQ(index, 8);
        int32_t x = -3;
        uint8_t r = 7;
        // The sheet holds one piece, so piece indexes 1 and -1 are both out of range.
        EXPECT_FALSE(f.get_piece(0, 1, x, x, x, x, r, index, index, id, id));
        EXPECT_FALSE(f.get_piece(0, -1, x, x, x, x, r, index, index, id, id));
        EXPECT_EQ(x, -3);
        EXPECT_EQ(r, 7);
        EXPECT_EQ(index, 8);
        // Inside the finished callback the result exists, with one sheet.
        ASSERT_NE(f.get_result(), nullptr);
        EXPECT_EQ(f.get_result()->sheet_count(), 1);
    };
    caller.facade.run_guillotine();
    // After the run returns, the result is gone.
    EXPECT_EQ(caller.facade.get_result(), nullptr);
    int32_t count = 5;
    int32_t index = 8;
    int32_t id = 9;
    // Between runs there is no result: the getters write nothing at all.
    EXPECT_FALSE(caller.facade.get_number_of_pieces(0, count, index, id));
    EXPECT_EQ(count, 0);
}

// An n-stage run gives one relative cut for each cut, and the others give none. Nested cuts have a
// position of 1 or more, the others 0. Every cut is horizontal or vertical.
TEST(facade_2d, each_run_finishes_its_cuts_its_own_way) {
    for (t_run_kind kind : {t_run_kind::guillotine, t_run_kind::nested, t_run_kind::n_stages}) {
        SCOPED_TRACE(static_cast<int>(kind));
        t_facade_caller caller;
        load_job(caller.facade, generated_job(40, 21));
        start_run(caller.facade, kind);
        ASSERT_FALSE(caller.sheets.empty());
        for (const t_read_sheet& s : caller.sheets) {
            ASSERT_FALSE(s.cuts.empty());
            if (kind == t_run_kind::n_stages)
                EXPECT_EQ(s.relative_cuts.size(), s.cuts.size());
            else
                EXPECT_TRUE(s.relative_cuts.empty());
            for (const t_read_cut& c : s.cuts) {
                // Nested layouts are cut around each piece; the others across the sheet.
                if (kind == t_run_kind::nested)
                    EXPECT_GE(c.position, 1);
                else
                    EXPECT_EQ(c.position, 0);
                EXPECT_TRUE(c.x1 == c.x2 || c.y1 == c.y2);
            }
        }
    }
}
