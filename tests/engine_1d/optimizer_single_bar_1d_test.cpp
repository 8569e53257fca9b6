#include "engine_1d/optimizer_single_bar_1d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "foundation/random_generator.h"

namespace {

// What on_bar_filled could read, taken through the getters as the heuristics take it.
struct filled_bar {
    int calls = 0;
    int32_t repetitions = -1;
    std::vector<std::vector<int32_t>> lists;  // candidate indexes per repetition
    double waste = -1.0;
    double waste_angle1 = 0.0;
    double waste_angle2 = 0.0;
    double value_total = -1.0;
};

class single_bar : public ::testing::Test {
public:
    t_optimizer_single_bar_1d bar;
    t_random_generator random;
    filled_bar seen;

    static void record(void* user, void* extra) {
        auto* self = static_cast<single_bar*>(user);
        auto* out = static_cast<filled_bar*>(extra);
        t_optimizer_single_bar_1d& b = self->bar;
        ++out->calls;
        out->repetitions = b.get_number_of_repetitions();
        out->lists.clear();
        for (int32_t r = 0; r < out->repetitions; ++r) {
            std::vector<int32_t> list;
            for (int32_t j = 0; j < b.get_number_of_pieces(); ++j) {
                piece_flags p;
                b.get_piece(j, r, p);
                list.push_back(p.index);
            }
            out->lists.push_back(list);
        }
        out->waste = b.get_waste(out->waste_angle1, out->waste_angle2);
        out->value_total = b.get_value_total();
    }

    void SetUp() override {
        random.seed(1);
        bar.set_callbacks(this, nullptr, record, &seen);
    }

    // Fills a bar of length with square candidates of the given lengths (values as given).
    const filled_bar& fill(int32_t length, const std::vector<int32_t>& lengths,
                           const std::vector<double>& values = {}) {
        bar.stock.length = length;
        bar.set_number_of_parts(static_cast<int32_t>(lengths.size()));
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            bar.parts[static_cast<int32_t>(i)].length = lengths[i];
            if (i < values.size()) bar.parts[static_cast<int32_t>(i)].value = values[i];
        }
        seen = {};
        bar.fill_bar(random);
        return seen;
    }

    const std::vector<int32_t>& pattern() const { return seen.lists.at(0); }

    // No leftover rule, or one refusing leftovers between a 50th and a fifth of the bar, at random.
    void draw_leftover_rule(t_random_generator& draw, int32_t bar_length) {
        const bool limits = draw.next_bit();
        bar.max_garbage_waste = limits ? bar_length / 50 : 0;
        bar.min_reused_waste = limits ? bar_length / 5 : 0;
    }
};

using list = std::vector<int32_t>;

TEST_F(single_bar, subset_sum_reaches_the_bar_exactly) {
    bar.blade_width = 5;
    fill(1000, {500, 495});
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(pattern(), (list{1, 0}));  // the later entry is read back first
    EXPECT_EQ(seen.waste, 0.0);          // 1000 - 1000 - 5 is negative
    EXPECT_EQ(seen.waste_angle1, 90.0);
    EXPECT_EQ(seen.waste_angle2, 90.0);
}

TEST_F(single_bar, subset_sum_skips_totals_in_the_waste_band) {
    bar.blade_width = 5;
    bar.max_garbage_waste = 10;
    bar.min_reused_waste = 300;
    fill(1000, {600, 250});
    // 600 + 5 + 250 = 855 leaves 140, inside (10, 300); 600 alone leaves 395.
    EXPECT_EQ(pattern(), (list{0}));
    EXPECT_EQ(seen.waste, 395.0);
}

TEST_F(single_bar, first_fit_takes_off_a_piece_in_the_band_once) {
    bar.set_budget(999);
    bar.max_garbage_waste = 100;
    bar.min_reused_waste = 500;
    fill(1000, {700});
    EXPECT_EQ(seen.repetitions, 0);  // the bar is empty
    EXPECT_EQ(seen.waste, 1000.0);   // and the rule is not applied again
}

TEST_F(single_bar, budget_and_table_limit_choose_the_method) {
    // Subset sum reads the pieces back last entry first; first fit lays them in candidate order.
    const std::vector<int32_t> pieces = {600, 500, 400};
    struct row {
        const char* what;
        int32_t budget;
        int64_t table_bytes;
        list expected;
    } rows[] = {
        {"bar equal to the budget", 1000, int64_t{256} << 20, {2, 0}},
        {"bar one past the budget", 999, int64_t{256} << 20, {0, 2}},
        {"tables just within the limit", 1000, 9 * 1001, {2, 0}},
        {"tables past the limit", 1000, 9 * 1001 - 1, {0, 2}},
    };
    for (const row& r : rows) {
        bar.budget = r.budget;
        bar.max_table_bytes = r.table_bytes;
        fill(1000, pieces);
        EXPECT_EQ(pattern(), r.expected) << r.what;
        EXPECT_EQ(seen.waste, 0.0) << r.what;
    }
}

TEST_F(single_bar, a_bar_written_in_finer_units_is_filled_as_in_whole_units) {
    // 5100 + 3500 + 3400 fill 12 m, which first fit (5100 + 4600) misses. Written finer, each
    // piece a little shorter, the bar counts its whole millimetres against the budget as in whole
    // millimetres; with every length times 100 it counts the step they share.
    struct row {
        const char* what;
        int32_t unit;
        int32_t step;
        int32_t length;
        std::vector<int32_t> pieces;
        double waste;
    } rows[] = {
        {"whole millimetres", 1, 1, 12000, {5100, 4600, 3500, 3400}, 0.0},
        {"tenths", 10, 1, 120000, {50999, 46000, 34999, 33999}, 3.0},
        {"hundredths", 100, 1, 1200000, {509999, 460000, 349999, 339999}, 3.0},
        {"times 100 in whole units", 1, 10000, 1200000, {510000, 460000, 350000, 340000}, 0.0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        bar.length_unit = r.unit;
        bar.length_step = r.step;
        bar.set_budget(200000);
        fill(r.length, r.pieces);
        EXPECT_EQ(pattern(), (list{3, 2, 0}));
        EXPECT_EQ(seen.waste, r.waste);
    }
}

TEST_F(single_bar, pieces_that_fit_the_room_rounding_left_are_added) {
    // In hundredths on 12 m: 6000.00 + 2999.60 + 3000.40 fill the bar exactly, but rounded up to
    // whole millimetres they take 12001. The rounded filling takes 6000.00 and 3000.40, and
    // 2999.60 fits what they really leave.
    bar.length_unit = 100;
    fill(1200000, {600000, 299960, 300040});
    EXPECT_EQ(pattern(), (list{2, 0, 1}));
    EXPECT_EQ(seen.waste, 0.0);

    // Not where the piece would leave a leftover the rule refuses: 0.20 mm is within (0, 300).
    bar.min_reused_waste = 30000;
    fill(1200000, {600000, 299940, 300040});
    EXPECT_EQ(pattern(), (list{2, 0}));
    EXPECT_EQ(seen.waste, 299960.0);

    // Nor past the piece limit.
    bar.min_reused_waste = 0;
    bar.max_pieces_per_bar = 2;
    fill(1200000, {600000, 299960, 300040});
    EXPECT_EQ(pattern(), (list{2, 0}));
}

TEST_F(single_bar, tables_past_the_limit_are_never_allocated) {
    bar.set_budget(1000000000);
    bar.max_table_bytes = 1000;
    fill(200000000, {150000000, 60000000, 50000000});
    EXPECT_EQ(bar.table_length, -1);
    EXPECT_EQ(bar.reached, nullptr);
    EXPECT_EQ(pattern(), (list{0, 2}));  // first fit
    EXPECT_EQ(seen.waste, 0.0);
}

TEST_F(single_bar, too_many_pieces_refill_by_first_fit) {
    bar.max_pieces_per_bar = 2;
    fill(1000, {300, 300, 400});  // the subset sum takes all three
    EXPECT_EQ(pattern(), (list{0, 1}));
    EXPECT_EQ(seen.waste, 400.0);
}

TEST_F(single_bar, first_fit_kerf_takes_what_is_left) {
    bar.set_budget(0);
    bar.blade_width = 5;
    struct row {
        std::vector<int32_t> pieces;
        list expected;
        double waste;
    } rows[] = {
        {{600, 395, 10}, {0, 1}, 0.0},  // exactly full after the 395, no kerf after it, scan ends
        {{998}, {0}, 0.0},              // the kerf after it is cut short to the 2 left
        {{600, 396}, {0}, 395.0},       // 605 + 396 passes the end
    };
    for (const row& r : rows) {
        fill(1000, r.pieces);
        EXPECT_EQ(pattern(), r.expected) << r.pieces.size();
        EXPECT_EQ(seen.waste, r.waste) << r.pieces.size();
    }
}

TEST_F(single_bar, repetitions_use_the_remaining_candidates) {
    fill(950, {500, 500, 500, 450, 450, 450});
    ASSERT_EQ(seen.repetitions, 3);
    EXPECT_EQ(seen.lists, (std::vector<list>{{3, 0}, {4, 1}, {5, 2}}));
    EXPECT_EQ(seen.waste, 0.0);

    bar.blade_width = 5;  // 450 + 5 + 500 passes 950: the bar takes two 450s
    fill(950, {500, 500, 500, 450, 450, 450});
    EXPECT_EQ(seen.repetitions, 1);
    EXPECT_EQ(pattern(), (list{4, 3}));
    EXPECT_EQ(seen.waste, 40.0);
}

TEST_F(single_bar, identical_candidates_enter_as_far_as_they_fit) {
    // Ten 300s on 1000: three enter, three bars' worth of them repeat and one is left.
    fill(1000, std::vector<int32_t>(10, 300));
    EXPECT_EQ(seen.lists, (std::vector<list>{{2, 1, 0}, {3, 4, 5}, {6, 7, 8}}));
}

TEST_F(single_bar, without_grouping_one_repetition_even_when_empty) {
    bar.group_repetitions = 0;
    bar.set_budget(999);
    bar.max_garbage_waste = 100;
    bar.min_reused_waste = 500;
    fill(1000, {700});
    EXPECT_EQ(seen.repetitions, 1);
    EXPECT_EQ(seen.lists, (std::vector<list>{{}}));

    bar.max_garbage_waste = bar.min_reused_waste = 0;
    bar.set_budget(1000);
    fill(1000, {400, 400});
    EXPECT_EQ(seen.lists, (std::vector<list>{{1, 0}}));
}

TEST_F(single_bar, no_candidates_still_reports) {
    fill(1000, {});
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.repetitions, 0);
    EXPECT_EQ(seen.waste, 1000.0);
    EXPECT_EQ(seen.value_total, 0.0);
}

TEST_F(single_bar, tables_and_totals_start_afresh_for_every_bar) {
    fill(1000, {500, 500}, {2.0, 2.0});
    EXPECT_EQ(pattern(), (list{1, 0}));
    EXPECT_EQ(seen.value_total, 4.0);
    // Same length: the tables are reused and only the totals reached last time are cleared.
    fill(1000, {300}, {1.5});
    EXPECT_EQ(pattern(), (list{0}));
    EXPECT_EQ(seen.waste, 700.0);
    EXPECT_EQ(seen.value_total, 1.5);
    fill(800, {300, 500}, {1.0, 0.25});
    EXPECT_EQ(pattern(), (list{1, 0}));
    EXPECT_EQ(seen.value_total, 1.25);
    EXPECT_EQ(bar.table_length, 800);
}

TEST_F(single_bar, getters_only_while_idle_and_in_range) {
    fill(1000, {400, 300});
    piece_flags out{1, 1, 1, 77};
    bar.get_piece(0, 0, out);  // the piece lists are gone once on_bar_filled has returned
    EXPECT_EQ(out.index, 77);
    bar.idle = 0;
    EXPECT_EQ(bar.get_number_of_pieces(), 0);
    EXPECT_EQ(bar.get_value_total(), 0.0);
    bar.set_number_of_parts(5);  // ignored while filling
    EXPECT_EQ(bar.parts.count(), 2);
    bar.stop_search();
    EXPECT_EQ(bar.idle, 1);
    EXPECT_EQ(bar.get_number_of_pieces(), 2);
}

TEST_F(single_bar, out_of_range_pieces_leave_the_output) {
    bar.set_callbacks(
        this, nullptr,
        [](void* user, void*) {
            auto& b = static_cast<single_bar*>(user)->bar;
            piece_flags out{0, 0, 0, 77};
            const std::pair<int32_t, int32_t> outside[] = {{-1, 0}, {2, 0}, {0, 1}, {0, -1}};
            for (auto [j, r] : outside) {
                b.get_piece(j, r, out);
                EXPECT_EQ(out.index, 77) << j << " " << r;
            }
            b.get_piece(1, 0, out);
            EXPECT_EQ(out.index, 0);
        },
        nullptr);
    fill(1000, {400, 300});
}

TEST_F(single_bar, subset_sum_finds_the_best_accepted_total) {
    // Against every subset of up to 12 distinct candidates, with and without kerf and waste
    // limits, on bars of a few lengths so that the tables are reused across fillings.
    t_random_generator draw;
    draw.seed(7);
    const int32_t lengths[] = {1000, 997, 1000, 640};
    for (int round = 0; round < 300; ++round) {
        const int32_t bar_length = lengths[round % 4];
        bar.blade_width = static_cast<int32_t>(draw.next_in_range(0, 3)) * 3;
        const bool limits = draw.next_bit();
        bar.max_garbage_waste = limits ? 20 : 0;
        bar.min_reused_waste = limits ? 150 : 0;
        std::set<int32_t> distinct;
        const uint32_t n = draw.next_in_range(1, 13);
        const uint32_t longest = draw.next_bit() ? 120u : static_cast<uint32_t>(bar_length);
        while (distinct.size() < n)
            distinct.insert(static_cast<int32_t>(draw.next_in_range(1, longest + 1)));
        std::vector<int32_t> pieces(distinct.rbegin(), distinct.rend());

        int64_t best = 0;
        for (uint32_t mask = 1; mask < (1u << pieces.size()); ++mask) {
            int64_t total = 0;
            int count = 0;
            for (std::size_t i = 0; i < pieces.size(); ++i)
                if (mask & (1u << i)) total += pieces[i] + (count++ ? bar.blade_width : 0);
            if (total <= bar_length && bar.leftover_accepted(double(bar_length - total - bar.blade_width)))
                best = std::max(best, total);
        }

        fill(bar_length, pieces);
        int64_t total = 0;
        std::set<int32_t> used;
        for (int32_t c : seen.lists.empty() ? list{} : pattern()) {
            EXPECT_TRUE(used.insert(c).second) << "candidate used twice";
            total += pieces[static_cast<std::size_t>(c)] + (used.size() > 1 ? bar.blade_width : 0);
        }
        ASSERT_EQ(total, best) << "round " << round;
        const double left = double(bar_length - best - bar.blade_width);
        EXPECT_EQ(seen.waste, left < 0 ? 0.0 : left);
    }
}

// The subset sum as the Parts state it, one byte and one predecessor per total, the old totals
// visited from the highest down, over the work list of square candidates of value 0: the pattern
// (candidate indexes in the order read back) and the leftover.
struct plain_filling {
    list pattern;
    double waste = 0.0;
};

plain_filling plain_subset_sum(const t_optimizer_single_bar_1d& b, const std::vector<int32_t>& candidates) {
    const int32_t bar = b.stock.length;
    const int64_t blade = b.blade_width;
    std::vector<int32_t> work;  // candidate indexes
    int64_t need = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        need = i > 0 && candidates[i] == candidates[i - 1] ? need + candidates[i] : candidates[i];
        if (bar >= need) work.push_back(static_cast<int32_t>(i));
    }
    std::vector<uint8_t> reached(static_cast<std::size_t>(bar) + 1, 0);
    std::vector<int32_t> from(static_cast<std::size_t>(bar) + 1, -1);
    reached[0] = 1;
    int32_t highest = 0;
    bool full = bar == 0;
    for (std::size_t w = 0; w < work.size() && !full; ++w) {
        const int64_t len = candidates[static_cast<std::size_t>(work[w])];
        for (int64_t t = highest; t >= 0 && !full; --t) {
            if (!reached[static_cast<std::size_t>(t)]) continue;
            const int64_t next = t == 0 ? len : t + len + blade;
            if (next <= 0 || next > bar || from[static_cast<std::size_t>(next)] != -1) continue;
            reached[static_cast<std::size_t>(next)] = 1;
            from[static_cast<std::size_t>(next)] = static_cast<int32_t>(w);
            highest = std::max(highest, static_cast<int32_t>(next));
            full = next == bar;
        }
    }
    int64_t chosen = 0;
    for (int64_t t = highest; t >= 1; --t) {
        if (reached[static_cast<std::size_t>(t)] &&
            b.leftover_accepted(static_cast<double>(bar - t - blade))) {
            chosen = t;
            break;
        }
    }
    plain_filling out;
    for (int64_t t = chosen; t > 0;) {
        const int32_t w = from[static_cast<std::size_t>(t)];
        out.pattern.push_back(work[static_cast<std::size_t>(w)]);
        t -= candidates[static_cast<std::size_t>(work[static_cast<std::size_t>(w)])] + blade;
    }
    const double left = static_cast<double>(bar - chosen - blade);
    out.waste = left < 0.0 ? 0.0 : left;
    return out;
}

TEST_F(single_bar, subset_sum_reads_back_the_pieces_the_plain_tables_do) {
    // Which of several equal totals is kept, and so which pieces a bar gets, is part of the plan:
    // the word-wide tables must keep what one total at a time keeps. Bars at and around the word
    // size and longer, runs of equal pieces, pieces of length 0 and of the whole bar.
    t_random_generator draw;
    draw.seed(11);
    // The draws of the scaled bars apart, so that the bars above are drawn as they always were.
    t_random_generator scale_draw;
    scale_draw.seed(12);
    const int32_t lengths[] = {1, 63, 64, 65, 127, 128, 129, 700, 6000, 6500, 6000, 191};
    for (int round = 0; round < 600; ++round) {
        const int32_t bar_length = lengths[static_cast<std::size_t>(round) % std::size(lengths)];
        bar.set_budget(1000000000);
        bar.blade_width = static_cast<int32_t>(draw.next_in_range(0, 3)) * (draw.next_bit() ? 1 : 4);
        draw_leftover_rule(draw, bar_length);
        std::vector<int32_t> pieces;
        const uint32_t kinds = draw.next_in_range(1, 9);
        for (uint32_t k = 0; k < kinds; ++k) {
            const auto length = static_cast<int32_t>(
                draw.next_in_range(0, 9) == 0 ? draw.next_bit() * static_cast<uint32_t>(bar_length)
                                              : draw.next_in_range(1, static_cast<uint32_t>(bar_length) + 1));
            pieces.insert(pieces.end(), draw.next_in_range(1, 6), length);
        }
        fill(bar_length, pieces);
        const plain_filling expected = plain_subset_sum(bar, pieces);
        EXPECT_EQ(seen.lists.empty() ? list{} : pattern(), expected.pattern) << "round " << round;
        EXPECT_EQ(seen.waste, expected.waste) << "round " << round;

        // The same bar with every length times a step they then share, as a job written to
        // hundredths of whole millimetres is, or whole millimetres in a job of tenths.
        const int32_t times = scale_draw.next_bit() ? 100 : 7;
        bar.length_step = times;
        bar.length_unit = scale_draw.next_bit() ? 1 : 10;
        bar.blade_width *= times;
        bar.max_garbage_waste *= times;
        bar.min_reused_waste *= times;
        std::vector<int32_t> scaled = pieces;
        for (int32_t& length : scaled)
            length *= times;
        fill(bar_length * times, scaled);
        EXPECT_EQ(seen.lists.empty() ? list{} : pattern(), expected.pattern)
            << "round " << round << " x " << times;
        EXPECT_EQ(seen.waste, expected.waste * times) << "round " << round << " x " << times;
        bar.length_step = 1;
        bar.length_unit = 1;
    }
}

TEST_F(single_bar, a_filling_on_a_grid_coarser_than_the_lengths_fits_them_and_keeps_the_leftover_rule) {
    // Lengths in hundredths (or sixteenths in ten-thousandths of an inch) rounded up to a coarser
    // grid: whatever the bar gets lies within it with a kerf between each two pieces, leaves the
    // leftover the bar reports, and passes the leftover rule. Pieces come back at most once.
    t_random_generator draw;
    draw.seed(17);
    for (int round = 0; round < 300; ++round) {
        const bool inches = round % 4 == 0;
        bar.length_unit = inches ? 10000 : 100;
        bar.length_step = inches ? 625 : static_cast<int32_t>(draw.next_in_range(1, 3));
        const int32_t whole = bar.length_unit;
        const auto bar_length =
            static_cast<int32_t>(draw.next_in_range(500, 15001)) * whole / (inches ? 25 : 1);
        bar.set_budget(1000000000);
        bar.blade_width =
            static_cast<int32_t>(draw.next_in_range(0, 5)) * (inches ? 625 : bar.length_step * 50);
        draw_leftover_rule(draw, bar_length);
        std::vector<int32_t> pieces;
        const uint32_t count = draw.next_in_range(1, 13);
        for (uint32_t k = 0; k < count; ++k) {
            const auto steps = draw.next_in_range(1, static_cast<uint32_t>(bar_length / bar.length_step) + 1);
            pieces.push_back(static_cast<int32_t>(steps) * bar.length_step);
        }
        std::sort(pieces.rbegin(), pieces.rend());
        fill(bar_length, pieces);
        const list got = seen.lists.empty() ? list{} : pattern();
        std::set<int32_t> distinct(got.begin(), got.end());
        ASSERT_EQ(distinct.size(), got.size()) << "round " << round;
        int64_t used = 0;
        for (int32_t p : got)
            used += pieces[static_cast<std::size_t>(p)];
        if (!got.empty())
            used += static_cast<int64_t>(bar.blade_width) * static_cast<int64_t>(got.size() - 1);
        EXPECT_LE(used, bar_length) << "round " << round;
        const int64_t left = bar_length - used - bar.blade_width;
        EXPECT_EQ(seen.waste, static_cast<double>(std::max<int64_t>(left, 0))) << "round " << round;
        if (!got.empty()) EXPECT_TRUE(bar.leftover_accepted(static_cast<double>(left))) << "round " << round;
    }
}

TEST_F(single_bar, runs_give_the_fillings_parts_give) {
    // The pieces of a list still to cut, handed over as runs, fill a bar as the same pieces copied
    // into parts do: work list, method, repetitions and figures, mitred pieces with the same random
    // draws. Values within the tolerance of each other make neighbouring runs that count as equal.
    t_random_generator draw;
    draw.seed(5);
    const double values[] = {0.0, 5e-7, 1e-6, 3.0};
    const double angles[] = {90.0, 45.0, 135.0, 60.0};
    for (int round = 0; round < 200; ++round) {
        const bool mitred = round % 3 == 0;
        const int32_t bar_length = round % 2 ? 1000 : 6000;
        bar.width = mitred ? 20 : 0;
        bar.level = 3;
        bar.blade_width = static_cast<int32_t>(draw.next_in_range(0, 4));
        bar.group_repetitions = static_cast<uint8_t>(draw.next_bit());
        bar.max_pieces_per_bar = draw.next_in_range(0, 4) == 0 ? 2 : 0;
        bar.set_budget(draw.next_bit() ? 1000000000 : 0);
        t_part_1d_int_array list;
        const uint32_t kinds = draw.next_in_range(1, 7);
        for (uint32_t k = 0; k < kinds; ++k) {
            t_part_1d_int p;
            p.length = static_cast<int32_t>(draw.next_in_range(50, static_cast<uint32_t>(bar_length) / 2));
            p.value = values[draw.next_in_range(0, 4)];
            if (mitred) {
                p.angle1 = angles[draw.next_in_range(0, 4)];
                p.angle2 = angles[draw.next_in_range(0, 4)];
            }
            const uint32_t copies = draw.next_in_range(1, 12);
            for (uint32_t c = 0; c < copies; ++c)
                list.records.push_back(p);
        }
        const int32_t seed = round;

        bar.stock.length = bar_length;
        bar.set_number_of_parts(list.count());
        bar.parts = list;
        seen = {};
        random.seed(seed);
        bar.fill_bar(random);
        const filled_bar from_parts = seen;

        t_piece_runs_1d runs;
        runs.build(list);
        seen = {};
        random.seed(seed);
        bar.fill_bar(runs, random);
        EXPECT_EQ(seen.lists, from_parts.lists) << "round " << round;
        EXPECT_EQ(seen.repetitions, from_parts.repetitions) << "round " << round;
        EXPECT_EQ(seen.waste, from_parts.waste) << "round " << round;
        EXPECT_EQ(seen.value_total, from_parts.value_total) << "round " << round;
        EXPECT_EQ(runs.marks, std::vector<int32_t>(static_cast<std::size_t>(list.count()), -1))
            << "the marks are back at rest";
    }
}

TEST_F(single_bar, a_filling_is_taken_again_only_for_the_same_work_list_and_settings) {
    // The same candidates again after one setting changed (or one value) fill as a fresh
    // optimiser fills them with that setting: nothing of the filling before is taken.
    const std::vector<int32_t> pieces = {600, 500, 400, 300, 300, 200};
    const std::vector<double> values = {1.0, 2.0, 3.0, 4.0, 4.0, 5.0};
    struct row {
        const char* what;
        std::function<void(t_optimizer_single_bar_1d&, std::vector<double>&)> change;
    } rows[] = {
        {"nothing", [](t_optimizer_single_bar_1d&, std::vector<double>&) {}},
        {"kerf", [](t_optimizer_single_bar_1d& b, std::vector<double>&) { b.blade_width = 7; }},
        {"piece limit", [](t_optimizer_single_bar_1d& b, std::vector<double>&) { b.max_pieces_per_bar = 2; }},
        {"waste limits",
         [](t_optimizer_single_bar_1d& b, std::vector<double>&) {
             b.max_garbage_waste = 10;
             b.min_reused_waste = 300;
         }},
        {"budget", [](t_optimizer_single_bar_1d& b, std::vector<double>&) { b.set_budget(999); }},
        {"table limit",
         [](t_optimizer_single_bar_1d& b, std::vector<double>&) { b.max_table_bytes = 9 * 1001 - 1; }},
        {"a value", [](t_optimizer_single_bar_1d&, std::vector<double>& v) { v[3] = 4.5; }},
        {"a step the lengths do not share",
         [](t_optimizer_single_bar_1d& b, std::vector<double>&) { b.length_step = 7; }},
    };
    // A filling of its own, read as the fixture reads one.
    const auto fresh_filling = [&](const row& r) {
        t_optimizer_single_bar_1d own;
        std::vector<double> own_values = values;
        r.change(own, own_values);
        own.stock.length = 1000;
        own.set_number_of_parts(static_cast<int32_t>(pieces.size()));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            own.parts[static_cast<int32_t>(i)].length = pieces[i];
            own.parts[static_cast<int32_t>(i)].value = own_values[i];
        }
        std::pair<t_optimizer_single_bar_1d*, filled_bar> out{&own, {}};
        own.set_callbacks(
            &out, nullptr,
            [](void* user, void*) {
                auto& [b, f] = *static_cast<std::pair<t_optimizer_single_bar_1d*, filled_bar>*>(user);
                piece_flags p;
                f.lists.assign(1, {});
                for (int32_t j = 0; j < b->get_number_of_pieces(); ++j) {
                    b->get_piece(j, 0, p);
                    f.lists[0].push_back(p.index);
                }
                f.waste = b->get_waste(f.waste_angle1, f.waste_angle2);
                f.value_total = b->get_value_total();
            },
            nullptr);
        own.fill_bar(random);
        return out.second;
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // The settings of a fresh optimiser; the fillings kept from the rows before stay.
        const t_optimizer_single_bar_1d defaults;
        bar.blade_width = defaults.blade_width;
        bar.max_pieces_per_bar = defaults.max_pieces_per_bar;
        bar.max_garbage_waste = defaults.max_garbage_waste;
        bar.min_reused_waste = defaults.min_reused_waste;
        bar.set_budget(defaults.budget);
        bar.max_table_bytes = defaults.max_table_bytes;
        bar.length_step = defaults.length_step;
        fill(1000, pieces, values);
        std::vector<double> changed = values;
        r.change(bar, changed);
        fill(1000, pieces, changed);
        const filled_bar expected = fresh_filling(r);
        EXPECT_EQ(pattern(), expected.lists.at(0));
        EXPECT_EQ(seen.waste, expected.waste);
        EXPECT_EQ(seen.value_total, expected.value_total);
    }
}

}  // namespace
