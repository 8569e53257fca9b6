#include "engine_1d/pattern_work_1d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_1d/activity.h"
#include "engine_1d/pattern_pricing_1d.h"
#include "engine_1d/simplex.h"
#include "foundation/random_generator.h"
#include "heuristic_jobs.h"

namespace {

using list = std::vector<int32_t>;
using runs = std::vector<std::pair<int32_t, int32_t>>;  // (length, how many)

class pattern_work : public ::testing::Test {
public:
    t_pattern_work_1d work;

    void build(const runs& parts, const runs& stock, int32_t blade = 0, int32_t garbage = 0,
               int32_t reused = 0) {
        work.blade_width = blade;
        work.max_garbage_waste = garbage;
        work.min_reused_waste = reused;
        work.build_groups(job_pieces(repeated_lengths(parts)), job_stock(repeated_lengths(stock)));
    }

    std::vector<list> counts() const {
        std::vector<list> out;
        for (const TActivity* p : work.pattern_array())
            out.push_back(p->counts);
        return out;
    }
    std::vector<double> values() const {
        std::vector<double> out;
        for (const TActivity* p : work.pattern_array())
            out.push_back(p->value);
        return out;
    }
};

TEST_F(pattern_work, groups_carry_the_blade_and_the_records_they_start_at) {
    build({{300, 4}, {200, 6}}, {{1000, 10}}, 5);
    ASSERT_EQ(work.part_count(), 2);
    EXPECT_EQ(work.parts.entries[1].length, 205);
    EXPECT_EQ(work.parts.entries[1].count, 6);
    EXPECT_EQ(work.parts.entries[1].first_index, 4);
    ASSERT_EQ(work.stock_count(), 1);
    EXPECT_EQ(work.stock.entries[0].length, 1005);
    EXPECT_EQ(work.stock.entries[0].count, 10);
}

TEST_F(pattern_work, enumeration_lists_every_filling_in_order) {
    build({{300, 4}, {200, 6}}, {{1000, 10}});
    work.enumerate_patterns();
    EXPECT_EQ(counts(), (std::vector<list>{{0, 5}, {1, 3}, {2, 2}, {3, 0}}));
    const TActivity* second = work.pattern_array()[1];
    EXPECT_EQ(second->used_length, 900.0);
    EXPECT_EQ(second->remaining_length, 100.0);
    EXPECT_EQ(work.last_pattern_of, (list{3, 2}));
}

TEST_F(pattern_work, enumeration_stops_at_once_past_the_limit) {
    // Forty short lengths on a long bar have far more fillings than could ever be listed.
    runs parts;
    for (int32_t length = 60; length > 20; --length)
        parts.push_back({length, 3});
    build(parts, {{2000, 5}, {3000, 5}});
    const auto start = std::chrono::steady_clock::now();
    work.enumerate_patterns();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(work.too_many_patterns);
    // None is made of the fillings found, which would be dropped.
    EXPECT_EQ(work.patterns.count, 0);
    EXPECT_EQ(work.last_pattern_of, list(parts.size(), -1));
    EXPECT_LT(seconds, 5.0);
    EXPECT_FALSE(work.quick_patterns());
}

TEST_F(pattern_work, enumeration_at_the_limit_is_not_past_it) {
    // A stock group is started only while fewer than pattern_limit patterns are listed. The last
    // part group (1000, on no bar) takes what fits, the first 0 up to as many as fit: a bar of 4
    // has 5 fillings, one of 994 brings the list to the limit, and the bar of 5 is never started.
    build({{1, 994}, {1000, 1}}, {{4, 1}, {994, 1}, {5, 1}});
    work.enumerate_patterns();
    EXPECT_FALSE(work.too_many_patterns);
    EXPECT_EQ(work.patterns.count, t_pattern_work_1d::pattern_limit);
}

TEST_F(pattern_work, cover_search_takes_the_cheapest_cover) {
    build({{300, 4}, {200, 6}}, {{1000, 10}});
    ASSERT_TRUE(work.quick_patterns());
    EXPECT_EQ(values(), (std::vector<double>{0, 0, 3, 0}));
}

TEST_F(pattern_work, cover_search_leaves_values_when_a_group_cannot_be_covered) {
    build({{1200, 1}, {300, 2}}, {{1000, 3}});
    ASSERT_TRUE(work.quick_patterns());
    EXPECT_EQ(values(), (std::vector<double>{0}));
}

TEST_F(pattern_work, quick_path_gives_way_when_the_cover_search_would_be_large) {
    build({{300, 40}, {200, 60}}, {{1000, 100}});
    EXPECT_FALSE(work.quick_patterns());
    EXPECT_EQ(work.patterns.count, 4);  // kept for the branch and bound
}

TEST_F(pattern_work, branch_and_bound_places_the_most_within_the_stock_left) {
    build({{300, 4}, {200, 6}}, {{1000, 2}});
    work.enumerate_patterns();
    ASSERT_TRUE(work.search_patterns());
    // Two bars full to the end; of the fillings placing 2000, the first found is kept.
    const std::vector<double> v = values();
    double placed = 0.0;
    double bars = 0.0;
    for (std::size_t j = 0; j < v.size(); ++j) {
        placed += v[j] * work.pattern_array()[j]->used_length;
        bars += v[j];
    }
    EXPECT_EQ(placed, 2000.0);
    EXPECT_EQ(bars, 2.0);
}

TEST_F(pattern_work, branch_and_bound_reports_a_search_cut_short) {
    build({{300, 40}, {200, 60}}, {{1000, 100}});
    work.enumerate_patterns();
    EXPECT_FALSE(work.search_patterns());
}

TEST(pattern_searches, ask_for_progress_and_end_at_a_stop) {
    struct t_poll {
        uint8_t stop = 0;
        int calls = 0;
        int stop_at = 0;  // 0: never
    };
    // Each search runs to its end, or to a stop; the branch and bound says whether it ended
    // within its limits.
    struct t_case {
        const char* search;
        bool (*run)(t_pattern_work_1d&);
    };
    const t_case cases[] = {
        {"cover",
         [](t_pattern_work_1d& w) {
             w.search_cover();
             return true;
         }},
        {"branch and bound", [](t_pattern_work_1d& w) { return w.search_patterns(); }},
    };
    for (const t_case& c : cases) {
        for (int stop_at : {0, 1}) {
            SCOPED_TRACE(std::string(c.search) + (stop_at ? ", stopped" : ""));
            t_pattern_work_1d work;
            work.level = 100;
            work.build_groups(job_pieces(repeated_lengths({{300, 80}, {200, 120}})),
                              job_stock(repeated_lengths({{1000, 200}})));
            work.enumerate_patterns();
            t_poll poll;
            poll.stop_at = stop_at;
            work.poll.progress = {[](void* user) {
                                      auto& p = *static_cast<t_poll*>(user);
                                      if (++p.calls == p.stop_at) p.stop = 1;
                                  },
                                  &poll};
            work.poll.stop = &poll.stop;
            const bool ended_within_limits = c.run(work);
            if (stop_at == 0) {
                EXPECT_GT(poll.calls, 1) << "a long search asks for progress as it goes";
            } else {
                EXPECT_EQ(poll.calls, 1) << "nothing more after the stop";
                if (std::string(c.search) == "branch and bound") {
                    EXPECT_FALSE(ended_within_limits);
                }
            }
        }
    }
}

TEST_F(pattern_work, starting_patterns_fill_round_the_groups_without_limits) {
    build({{400, 1}, {300, 3}, {100, 5}}, {{500, 2}, {1000, 2}});
    work.initial_patterns();
    // Each starts at its own group on the first stock that takes it.
    EXPECT_EQ(counts(), (std::vector<list>{{1, 0, 1}, {0, 1, 2}, {0, 0, 5}}));
    std::vector<int32_t> groups;
    for (const TActivity* p : work.pattern_array())
        groups.push_back(p->stock_group);
    EXPECT_EQ(groups, (list{0, 0, 0}));
    EXPECT_EQ(work.pattern_array()[1]->remaining_length, 0.0);
}

TEST_F(pattern_work, starting_patterns_hold_one_piece_under_waste_limits) {
    // Blade 10: the 700 leaves 290 on the 1000 (inside the band 0..295) and 790 on the 1500.
    build({{700, 2}, {100, 3}}, {{1000, 2}, {1500, 2}}, 10, 0, 295);
    work.initial_patterns();
    EXPECT_EQ(counts(), (std::vector<list>{{1, 0}, {0, 1}}));
    std::vector<int32_t> groups;
    for (const TActivity* p : work.pattern_array())
        groups.push_back(p->stock_group);
    EXPECT_EQ(groups, (list{1, 0}));
}

TEST_F(pattern_work, column_generation_ends_at_patterns_the_program_holds_already) {
    // A program of 110 rows stops at its pivot limit short of the best, and its duals then ask for
    // patterns it holds already: a few copies are let in, then the step ends.
    t_random_generator random;
    random.seed(110);
    runs parts;
    for (int32_t k = 0; k < 110; ++k)
        parts.push_back({static_cast<int32_t>(random.next_in_range(90000, 120001)), 1});
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    build(parts, {{600000, 110}});
    work.enumerate_patterns();
    ASSERT_TRUE(work.too_many_patterns);
    work.generate_columns();
    const std::vector<TActivity*> patterns = work.pattern_array();
    int32_t copies = 0;  // patterns that repeat one before them
    for (std::size_t b = 1; b < patterns.size(); ++b)
        for (std::size_t a = 0; a < b; ++a)
            if (patterns[a]->stock_group == patterns[b]->stock_group &&
                patterns[a]->counts == patterns[b]->counts) {
                ++copies;
                break;
            }
    EXPECT_LT(copies, t_pattern_work_1d::repeated_pattern_limit);
    EXPECT_LT(patterns.size(), std::size_t{110 + t_pattern_work_1d::generated_pattern_limit});
}

TEST_F(pattern_work, no_starting_patterns_for_a_program_past_the_reach_of_the_pivot_limit) {
    // With waste limits every pass starts from one pattern per part group, m of them with m counts
    // each, for a program of m rows: past the reach of the pivot limit it could not be solved.
    for (const int32_t lengths : {simplex_pivot_limit + 1, simplex_pivot_limit + 2}) {
        SCOPED_TRACE(lengths);
        runs parts;
        for (int32_t k = 0; k < lengths; ++k)
            parts.push_back({3000 - k, 1});
        build(parts, {{6000, lengths}}, 0, 10, 100);
        work.generate_columns();
        EXPECT_EQ(work.patterns.count, simplex_rows_within_reach(lengths, 0) ? lengths : 0);
        // Either way the pass has nothing to cut: one-piece patterns, one per row, want a pivot
        // each there too.
        for (const double value : values())
            EXPECT_EQ(value, 0.0);
        work.clear_patterns();
    }
}

class pattern_pricing : public pattern_work {};

TEST_F(pattern_pricing, greedy_and_exact_pricing_choose_apart) {
    build({{300, 4}, {200, 6}}, {{1000, 10}});
    work.stock.entries[0].price = 1.0;
    const std::vector<double> duals{0.35, 0.2};
    auto greedy = price_greedy(work, 0, duals);
    ASSERT_TRUE(greedy);
    EXPECT_EQ(greedy->counts, (list{3, 0}));  // the better ratio first, then nothing fits
    EXPECT_NEAR(greedy->pattern_value, 1.05, 1e-12);
    EXPECT_EQ(greedy->remaining_length, 100.0);
    auto exact = price_exact(work, 0, duals);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->counts, (list{2, 2}));
    EXPECT_NEAR(exact->pattern_value, 1.1, 1e-12);
    EXPECT_EQ(exact->stock_group, 0);
}

TEST_F(pattern_pricing, nothing_worth_its_price_gives_no_pattern) {
    build({{300, 4}, {200, 6}}, {{1000, 10}});
    work.stock.entries[0].price = 1.2;
    const std::vector<double> duals{0.35, 0.2};
    EXPECT_FALSE(price_greedy(work, 0, duals));
    EXPECT_FALSE(price_exact(work, 0, duals));
    EXPECT_FALSE(price_pattern(work, duals));
}

TEST_F(pattern_pricing, exact_pricing_keeps_to_the_leftover_rule) {
    // (3, 0) is worth most at 1.05 but leaves 100, inside the band; (2, 2) at 0.9 leaves nothing.
    build({{300, 4}, {200, 6}}, {{1000, 10}}, 0, 50, 150);
    work.stock.entries[0].price = 0.5;
    auto exact = price_exact(work, 0, std::vector<double>{0.35, 0.1});
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->counts, (list{2, 2}));
}

TEST_F(pattern_pricing, a_stock_group_past_the_table_cap_is_priced_by_the_search) {
    build({{300, 4}, {200, 6}}, {{600, 1}, {1000, 10}}, 0, 10, 20);
    const std::vector<double> duals{0.35, 0.2};
    for (auto& e : work.stock.entries)
        e.price = 0.1;
    std::unique_ptr<TActivity> pattern;
    // Room for the 600 group's tables, not for the 1000 group's.
    work.max_price_table_bytes = 700 * t_price_table_1d::bytes_per_total;
    EXPECT_EQ(price_by_table(work, 1, duals, pattern), t_pricing_end::no_table);
    EXPECT_FALSE(pattern);
    for (const int64_t cap : {int64_t{700}, int64_t{0}, int64_t{256} << 20}) {
        SCOPED_TRACE(cap);
        work.max_price_table_bytes = cap * t_price_table_1d::bytes_per_total;
        pattern = price_exact(work, 1, duals);
        ASSERT_TRUE(pattern);
        EXPECT_EQ(pattern->counts, (list{2, 2}));
        pattern = price_pattern(work, duals);
        ASSERT_TRUE(pattern);
        EXPECT_EQ(pattern->stock_group, 1);
        EXPECT_EQ(pattern->counts, (list{2, 2}));
    }
}

// A pricing made up for the tests: part groups (padded lengths and duals), one stock group, the
// blade and the leftover rule.
struct t_pricing_problem {
    std::string name;
    std::vector<int32_t> lengths;
    std::vector<double> duals;
    int32_t bar = 0;
    int32_t blade = 0;
    int32_t garbage = 0;
    int32_t reused = 0;
};

// The most a filling of the bar is worth (each group as often as it fits, a group worth no more
// than 1e-6 left out) whose leftover passes the rule, by the worth of every total in turn: each
// total takes the best of its totals one piece shorter. -1 when no filling passes.
double most_worth(const t_pricing_problem& p) {
    std::vector<double> worth(static_cast<std::size_t>(p.bar) + 1, -1.0);  // -1: no filling
    worth[0] = 0.0;
    for (std::size_t k = 0; k < p.lengths.size(); ++k) {
        const int32_t piece = p.lengths[k];
        if (!(p.duals[k] > 1e-6) || piece <= 0) continue;
        for (int32_t t = piece; t <= p.bar; ++t) {
            const double shorter = worth[static_cast<std::size_t>(t - piece)];
            if (shorter >= 0.0)
                worth[static_cast<std::size_t>(t)] =
                    std::max(worth[static_cast<std::size_t>(t)], shorter + p.duals[k]);
        }
    }
    double most = -1.0;
    for (int32_t t = 1; t <= p.bar; ++t) {
        const double leftover = p.bar - t - p.blade;
        if (!(p.garbage < leftover && leftover < p.reused))
            most = std::max(most, worth[static_cast<std::size_t>(t)]);
    }
    return most;
}

// Part groups as a pattern heuristic's pass has them, with the duals of a program.
enum class t_ratios {
    spread,      // dual per unit of length anywhere from 0.5 to 1.5
    near_equal,  // within a ten-thousandth of each other, as programs of cutting stock give them
    equal,       // the same for every group, all lengths even and the bar odd: no filling is full
};

struct t_problem_kind {
    const char* name;
    int32_t groups;
    int32_t bar;
    int32_t shortest;
    int32_t longest;
    t_ratios ratios;
};

struct t_leftover_rule {
    const char* name;
    int32_t garbage_per_mille;  // of the bar
    int32_t reused_per_mille;
};

std::vector<t_pricing_problem> generated_problems() {
    const t_problem_kind kinds[] = {
        {"few groups", 3, 1000, 150, 600, t_ratios::spread},
        {"workshop", 12, 2003, 60, 900, t_ratios::spread},
        {"near-equal ratios", 12, 2003, 60, 900, t_ratios::near_equal},
        {"many groups, near-equal ratios", 40, 3001, 80, 1500, t_ratios::near_equal},
        {"tiny pieces", 10, 2500, 4, 45, t_ratios::near_equal},
        {"equal ratios", 6, 801, 20, 300, t_ratios::equal},
    };
    const t_leftover_rule rules[] = {
        {"no rule", 0, 0},
        {"a band refused", 10, 120},
        {"nearly full bars only", 5, 1000},
        {"full or short fills", 0, 500},
    };
    std::vector<t_pricing_problem> problems;
    for (const t_problem_kind& kind : kinds)
        for (const t_leftover_rule& rule : rules)
            for (int32_t seed = 1; seed <= 6; ++seed) {
                t_random_generator random;
                random.seed(seed * 131 + kind.groups);
                t_pricing_problem p;
                p.name = std::string(kind.name) + ", " + rule.name + ", seed " + std::to_string(seed);
                p.bar = kind.bar;
                p.blade = seed % 2 == 0 ? 3 : 0;
                p.garbage = kind.bar * rule.garbage_per_mille / 1000;
                p.reused = kind.bar * rule.reused_per_mille / 1000;
                for (int32_t k = 0; k < kind.groups; ++k) {
                    auto length = static_cast<int32_t>(random.next_in_range(
                        static_cast<uint32_t>(kind.shortest), static_cast<uint32_t>(kind.longest) + 1));
                    const double unit = random.next_in_range(0, 1000000) / 1e6;
                    double ratio = 1.0;
                    if (kind.ratios == t_ratios::spread) ratio = 0.5 + unit;
                    if (kind.ratios == t_ratios::near_equal) ratio = 1.0 - 1e-4 * unit;
                    if (kind.ratios == t_ratios::equal) length += length % 2;
                    p.lengths.push_back(length);
                    p.duals.push_back(length * ratio);
                }
                // A group worth nothing and one longer than the bar stay out of every filling.
                if (seed == 3) p.duals[0] = 0.0;
                if (seed == 4) p.lengths.back() = kind.bar + 1;
                problems.push_back(p);
            }
    return problems;
}

TEST_F(pattern_pricing, the_search_finds_the_filling_of_most_worth_and_keeps_to_the_leftover_rule) {
    for (const t_pricing_problem& p : generated_problems()) {
        SCOPED_TRACE(p.name);
        t_pattern_work_1d priced;
        priced.blade_width = p.blade;
        priced.max_garbage_waste = p.garbage;
        priced.min_reused_waste = p.reused;
        for (const int32_t length : p.lengths)
            priced.parts.entries.push_back({length, 1000, 0, 90.0, 90.0});
        priced.stock.entries.push_back({p.bar, 1000, 0.0, 0});
        const double most = most_worth(p);
        const double tolerance = 1e-9 * std::max(1.0, most);

        std::unique_ptr<TActivity> found;
        ASSERT_EQ(price_by_search(priced, 0, p.duals, INT64_MAX, found), t_pricing_end::done);
        ASSERT_EQ(static_cast<bool>(found), most > 1e-5);
        if (!found) continue;
        EXPECT_NEAR(found->pattern_value, most, tolerance);
        int64_t used = 0;
        double worth = 0.0;
        for (std::size_t k = 0; k < p.lengths.size(); ++k) {
            const int32_t c = found->counts[k];
            EXPECT_GE(c, 0);
            if (!(p.duals[k] > 1e-6) || p.lengths[k] > p.bar) EXPECT_EQ(c, 0) << "group " << k;
            used += int64_t{c} * p.lengths[k];
            worth += c * p.duals[k];
        }
        EXPECT_LE(used, p.bar);
        EXPECT_EQ(found->used_length, static_cast<double>(used));
        EXPECT_EQ(found->remaining_length, static_cast<double>(p.bar - used));
        EXPECT_NEAR(found->pattern_value, worth, tolerance);
        EXPECT_TRUE(priced.leftover_accepted(static_cast<double>(p.bar - used - p.blade)));

        // The table's filling is worth no more, and nothing is worth more than the best.
        std::unique_ptr<TActivity> tabled;
        ASSERT_EQ(price_by_table(priced, 0, p.duals, tabled), t_pricing_end::done);
        ASSERT_TRUE(tabled);
        EXPECT_LE(tabled->pattern_value, found->pattern_value + tolerance);
        // In coarser steps, each length rounded up, what the table finds fits the real bar and
        // passes the rule on its real leftover.
        for (const int32_t grid : {3, 7, 40}) {
            SCOPED_TRACE(grid);
            ASSERT_EQ(price_by_table(priced, 0, p.duals, tabled, grid), t_pricing_end::done);
            if (!tabled) continue;
            int64_t coarse_used = 0;
            for (std::size_t k = 0; k < p.lengths.size(); ++k)
                coarse_used += int64_t{tabled->counts[k]} * p.lengths[k];
            EXPECT_LE(coarse_used, p.bar);
            EXPECT_EQ(tabled->remaining_length, static_cast<double>(p.bar - coarse_used));
            EXPECT_TRUE(priced.leftover_accepted(tabled->remaining_length - p.blade));
            EXPECT_LE(tabled->pattern_value, found->pattern_value + tolerance);
        }
        priced.stock.entries[0].price = most + 1e-3;
        EXPECT_EQ(price_by_search(priced, 0, p.duals, INT64_MAX, found), t_pricing_end::done);
        EXPECT_FALSE(found);
    }
}

TEST_F(pattern_pricing, a_stop_ends_the_search_with_no_pattern) {
    // Lengths all even, the bar odd and every group worth its length: no filling reaches the bar's
    // worth, which bounds every one, so the search weighs them all.
    build({{38, 10}, {54, 10}, {62, 10}, {72, 10}, {84, 10}}, {{3011, 10}});
    const std::vector<double> duals{38.0, 54.0, 62.0, 72.0, 84.0};
    work.stock.entries[0].price = 1.0;
    struct t_calls {
        uint8_t stop = 0;
        int32_t calls = 0;
        int32_t stop_at = 0;  // 0: never
    } calls;
    work.poll.units_per_call = 4096;
    work.poll.stop = &calls.stop;
    work.poll.progress = {[](void* user) {
                              auto& c = *static_cast<t_calls*>(user);
                              if (++c.calls == c.stop_at) c.stop = 1;
                          },
                          &calls};
    calls.stop_at = 3;
    std::unique_ptr<TActivity> pattern;
    EXPECT_EQ(price_by_search(work, 0, duals, INT64_MAX, pattern), t_pricing_end::stopped);
    EXPECT_FALSE(pattern);
    EXPECT_EQ(calls.calls, 3);
    EXPECT_FALSE(price_exact(work, 0, duals));
    EXPECT_FALSE(price_pattern(work, duals));

    // Asked again without the stop, the search runs to its end, asking for progress as it goes.
    calls = t_calls{};
    EXPECT_EQ(price_by_search(work, 0, duals, INT64_MAX, pattern), t_pricing_end::done);
    ASSERT_TRUE(pattern);
    EXPECT_GT(calls.calls, 3);
    EXPECT_NEAR(pattern->pattern_value, 3010.0, 1e-6);
    pattern = price_exact(work, 0, duals);
    ASSERT_TRUE(pattern);
    EXPECT_NEAR(pattern->pattern_value, 3010.0, 1e-6);
}

TEST_F(pattern_pricing, past_its_budget_the_search_leaves_the_group_to_the_table) {
    // Every group is worth its length and all lengths are even, but for one of 50,001 worth a
    // millionth more a unit. The search takes that one first, and the odd room it leaves holds
    // near-full fillings beyond the search's budget, none of them full; the bar is filled only
    // by even lengths alone, which the search never reaches and the table finds.
    constexpr int32_t odd = 50001;
    const double odd_worth = odd * (1.0 + 1e-6);
    std::vector<std::pair<int32_t, int32_t>> groups{{odd, 1}};
    std::vector<double> duals{odd_worth};
    for (int32_t length = 200; length >= 46; length -= 14) {
        groups.push_back({length, 1});
        duals.push_back(length);
    }
    const auto priced = [&](int64_t table_bytes) {
        t_pattern_work_1d fresh;
        fresh.build_groups(job_pieces(repeated_lengths(groups)), job_stock({100000}));
        fresh.stock.entries[0].price = 1.0;
        fresh.max_price_table_bytes = table_bytes;
        return price_exact(fresh, 0, duals);
    };
    std::unique_ptr<TActivity> pattern = priced(int64_t{256} << 20);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->counts[0], 0);
    EXPECT_EQ(pattern->used_length, 100000.0);
    EXPECT_NEAR(pattern->pattern_value, 100000.0, 1e-6);
    // Where the table cannot be had, the best filling the search found stands: the odd length
    // and as much as fits beside it.
    const double with_odd = odd_worth + 49998.0;
    pattern = priced(0);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->counts[0], 1);
    EXPECT_NEAR(pattern->pattern_value, with_odd, 1e-6);

    build(groups, {{100000, 1}});
    work.stock.entries[0].price = 1.0;
    EXPECT_EQ(price_by_search(work, 0, duals, 1000, pattern), t_pricing_end::over_budget);
    ASSERT_TRUE(pattern);
    EXPECT_NEAR(pattern->pattern_value, with_odd, 1e-6);
}

TEST_F(pattern_pricing, the_same_pricing_asked_again_is_not_priced_again) {
    build({{300, 4}, {200, 6}}, {{600, 1}, {1000, 10}}, 0, 10, 20);
    for (auto& e : work.stock.entries)
        e.price = 0.1;
    int32_t calls = 0;
    work.poll.units_per_call = 1;
    work.poll.progress = {[](void* user) { ++*static_cast<int32_t*>(user); }, &calls};
    std::vector<double> duals{0.35, 0.2};
    const auto priced = [&](int32_t s) {
        calls = 0;
        auto pattern = price_exact(work, s, duals);
        return std::pair{pattern ? pattern->counts : list{}, calls};
    };
    const auto first = priced(1);
    EXPECT_EQ(first.first, (list{2, 2}));
    EXPECT_GT(first.second, 0);
    EXPECT_EQ(priced(1), std::pair(list{2, 2}, 0));
    EXPECT_EQ(priced(0).first, (list{2, 0}));
    EXPECT_EQ(priced(1), std::pair(list{2, 2}, 0)) << "each stock group keeps its own";
    // Another dual, price or part group is another pricing.
    duals[1] = 0.1;
    EXPECT_EQ(priced(1), std::pair(list{3, 0}, first.second));
    work.stock.entries[1].price = 2.0;
    EXPECT_EQ(priced(1), std::pair(list{}, first.second));
    work.stock.entries[1].price = 0.1;
    work.parts.entries[1].length = 100;
    EXPECT_EQ(priced(1).first, (list{3, 1}));
}

TEST_F(pattern_pricing, tables_reused_for_a_shorter_group_start_clean) {
    build({{300, 4}, {200, 6}}, {{500, 1}, {1000, 1}});
    for (auto& e : work.stock.entries)
        e.price = 0.1;
    const std::vector<double> duals{0.35, 0.2};
    ASSERT_TRUE(price_exact(work, 1, duals));
    auto shorter = price_exact(work, 0, duals);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->counts, (list{1, 1}));
    EXPECT_EQ(shorter->used_length, 500.0);
}

// Lengths written ten or a hundred times as finely, with the job told so, are priced to the same
// pattern on a table no longer than in whole units: the table counts the step the lengths share.
TEST_F(pattern_pricing, the_table_does_not_grow_with_how_finely_lengths_are_written) {
    for (const int32_t scale : {1, 10, 100}) {
        SCOPED_TRACE(scale);
        work.length_unit = scale;
        build({{300 * scale, 4}, {200 * scale, 6}}, {{1000 * scale, 10}});
        work.stock.entries[0].price = 1.0;
        auto exact = price_exact(work, 0, std::vector<double>{0.35, 0.2});
        ASSERT_TRUE(exact);
        EXPECT_EQ(exact->counts, (list{2, 2}));
        EXPECT_LE(work.price_table.capacity, 11);
        work.price_table = {};
    }
}

// Lengths to a tenth that share no step, on a bar of 1,000 whole units: the table counts steps of
// two tenths, each length rounded up (5,001 totals where single tenths take 10,001), and its
// pattern fits the real bar.
TEST_F(pattern_pricing, lengths_finer_than_a_whole_unit_are_priced_on_a_coarser_table_that_fits_them) {
    t_random_generator random;
    random.seed(7);
    runs parts;
    std::vector<double> duals;
    for (int32_t k = 0; k < 40; ++k) {
        const auto length = static_cast<int32_t>(random.next_in_range(1500, 2001));
        parts.push_back({length, 1});
        // Worth a little more than its share of the bar, so that a full bar beats its price.
        duals.push_back(1.05 * length / 10000.0);
    }
    work.length_unit = 10;
    build(parts, {{10000, 20}});
    work.stock.entries[0].price = 1.0;
    auto pattern = price_exact(work, 0, duals);
    ASSERT_TRUE(pattern);
    EXPECT_GT(pattern->pattern_value, 1.0);
    int64_t used = 0;
    for (std::size_t k = 0; k < parts.size(); ++k)
        used += int64_t{pattern->counts[k]} * work.parts.entries[k].length;
    EXPECT_LE(used, 10000);
    EXPECT_EQ(pattern->used_length, static_cast<double>(used));
    EXPECT_LE(work.price_table.capacity, 8193) << "a table of single tenths holds 10,001 totals";
}

}  // namespace
