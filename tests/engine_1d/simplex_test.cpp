#include "engine_1d/simplex.h"

#include "engine_1d/matrix.h"
#include "engine_1d/work_poll_1d.h"
#include "tests/engine_1d/lp_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

bool solve(lp_program& p, t_simplex_solution& s, std::vector<int32_t> fixed = {}) {
    TSimplex simplex;
    return simplex.solve(p.list, p.rows(), p.costs, p.demands, fixed, s);
}

TEST(simplex, one_row_fractional_value_and_dual) {
    lp_program p({3.0}, {{{2}, 1.0}});
    t_simplex_solution s;
    ASSERT_TRUE(solve(p, s));
    EXPECT_DOUBLE_EQ(s.objective, 1.5);
    ASSERT_EQ(s.duals.size(), 1u);
    EXPECT_DOUBLE_EQ(s.duals[0], 0.5);
    EXPECT_EQ(s.basis, std::vector<int32_t>({0}));
    EXPECT_DOUBLE_EQ(s.basic_values[0], 1.5);
    EXPECT_EQ(s.column_map, std::vector<int32_t>({0}));
}

TEST(simplex, two_rows_prices_each_row) {
    // 2a + b >= 4 and b >= 3: the cheap column covers the first row, the other must cover the second.
    lp_program p({4.0, 3.0}, {{{2, 0}, 1.0}, {{1, 1}, 3.0}});
    t_simplex_solution s;
    ASSERT_TRUE(solve(p, s));
    EXPECT_NEAR(s.objective, 0.5 + 9.0, 1e-12);
    EXPECT_NEAR(s.duals[0], 0.5, 1e-12);
    EXPECT_NEAR(s.duals[1], 2.5, 1e-12);
}

struct choice_case {
    std::string name;
    std::vector<double> demands;
    std::vector<lp_program::column> columns;
    int32_t basic_column;
    double objective;
};

TEST(simplex, entering_column_choice) {
    const std::vector<choice_case> cases = {
        // Phase 1 sees equal entries 1 and 1; the later column enters and phase 2 has no reason to move.
        {"phase_1_tie_takes_later", {2.0}, {{{1}, 1.0}, {{1}, 1.0}}, 1, 2.0},
        // Phase 1 brings in the count-4 column; in phase 2 the other two tie at -24 and the earlier enters.
        {"phase_2_tie_takes_earlier", {4.0}, {{{4}, 100.0}, {{1}, 1.0}, {{1}, 1.0}}, 1, 4.0},
        // An empty column has a phase-1 entry of 0, so it never enters there, even when last.
        {"empty_column_never_enters", {2.0}, {{{1}, 1.0}, {{0}, 0.0}}, 0, 2.0},
        // An entering column that no row can take ends the phase: the better column never gets in.
        {"no_leaving_row_ends_phase", {2.0}, {{{2}, 10.0}, {{0}, -10.0}, {{1}, 1.0}}, 0, 10.0},
    };
    for (const choice_case& c : cases) {
        SCOPED_TRACE(c.name);
        lp_program p(c.demands, c.columns);
        t_simplex_solution s;
        ASSERT_TRUE(solve(p, s));
        EXPECT_EQ(s.basis[0], c.basic_column);
        EXPECT_DOUBLE_EQ(s.objective, c.objective);
    }
}

TEST(simplex, zero_demand_keeps_every_value_zero) {
    lp_program p({0.0, 0.0}, {{{1, 0}, 1.0}, {{0, 1}, 2.0}, {{1, 1}, 1.5}});
    t_simplex_solution s;
    ASSERT_TRUE(solve(p, s));
    EXPECT_EQ(s.objective, 0.0);
    for (double v : s.basic_values)
        EXPECT_EQ(v, 0.0);
}

struct held_case {
    std::string name;
    std::vector<double> demands;
    std::vector<lp_program::column> columns;
    std::vector<int32_t> fixed;
    double free_value;
};

TEST(simplex, held_columns_reduce_the_demand) {
    const std::vector<held_case> cases = {
        // 3 - 2 x 1 leaves 1 for the free column.
        {"partly_covered", {3.0}, {{{2}, 1.0}, {{1}, 1.0}}, {1, -1}, 1.0},
        // The held column covers the second row twice over its demand of 1: that row is met, not
        // negative, and the free column still covers what is left of the first.
        {"row_covered_beyond_demand", {11.0, 1.0}, {{{5, 1}, 1.0}, {{1, 0}, 10.0}}, {2, -1}, 1.0},
    };
    for (const held_case& c : cases) {
        SCOPED_TRACE(c.name);
        lp_program p(c.demands, c.columns);
        t_simplex_solution s;
        ASSERT_TRUE(solve(p, s, c.fixed));
        EXPECT_EQ(s.column_map, std::vector<int32_t>({1}));
        int32_t row = -1;
        for (std::size_t k = 0; k < s.basis.size(); ++k)
            if (s.basis[k] == 0) row = static_cast<int32_t>(k);
        ASSERT_GE(row, 0);
        EXPECT_DOUBLE_EQ(s.basic_values[row], c.free_value);
        // The held columns' cost is the caller's to add.
        EXPECT_DOUBLE_EQ(s.objective, c.free_value * p.costs[1]);
    }
}

TEST(simplex, fails_without_touching_the_solution) {
    struct fail_case {
        std::string name;
        std::vector<double> demands;
        std::vector<lp_program::column> columns;
        int32_t rows;
        std::size_t costs;
    };
    const std::vector<fail_case> cases = {
        {"row_nobody_covers", {1.0, 2.0}, {{{0, 1}, 1.0}}, 2, 1},
        {"column_shorter_than_rows", {1.0, 2.0}, {{{1}, 1.0}}, 2, 1},
        {"too_few_costs", {1.0}, {{{1}, 1.0}, {{2}, 1.0}}, 1, 1},
        {"too_few_demands", {1.0}, {{{1, 1}, 1.0}}, 2, 1},
        {"negative_row_count", {1.0}, {{{1}, 1.0}}, -1, 1},
    };
    for (const fail_case& c : cases) {
        SCOPED_TRACE(c.name);
        lp_program p(c.demands, c.columns);
        p.costs.resize(c.costs);
        t_simplex_solution s;
        s.objective = 42.0;
        s.duals = {7.0};
        TSimplex simplex;
        EXPECT_FALSE(simplex.solve(p.list, c.rows, p.costs, p.demands, {}, s));
        EXPECT_EQ(s.objective, 42.0);
        EXPECT_EQ(s.duals, std::vector<double>({7.0}));
    }
}

// Row k is covered by column k alone, so phase 1 needs exactly one pivot per row.
lp_program diagonal_program(int32_t rows) {
    std::vector<lp_program::column> columns;
    for (int32_t k = 0; k < rows; ++k) {
        lp_program::column c{std::vector<int32_t>(rows, 0), 1.0};
        c.counts[k] = 1;
        columns.push_back(c);
    }
    return lp_program(std::vector<double>(rows, 1.0), columns);
}

TEST(simplex, phase_1_stops_at_the_pivot_limit) {
    lp_program within = diagonal_program(simplex_pivot_limit);
    t_simplex_solution s;
    ASSERT_TRUE(solve(within, s));
    EXPECT_DOUBLE_EQ(s.objective, simplex_pivot_limit);

    // One row more than the limit allows is still uncovered when phase 1 stops: infeasible.
    lp_program beyond = diagonal_program(simplex_pivot_limit + 1);
    EXPECT_FALSE(solve(beyond, s));
}

// Each row has three columns (count 3 at 9, count 2 at 4, count 1 at 1) and demand 6. Phase 1
// brings in every count-3 column; phase 2 then needs two pivots per row to reach the count-1
// columns, first every count-2 column, then the count-1 columns in order.
lp_program staircase_program(int32_t rows) {
    std::vector<lp_program::column> columns;
    const int32_t counts[3] = {3, 2, 1};
    const double costs[3] = {9.0, 4.0, 1.0};
    for (int32_t kind = 0; kind < 3; ++kind)
        for (int32_t k = 0; k < rows; ++k) {
            lp_program::column c{std::vector<int32_t>(rows, 0), costs[kind]};
            c.counts[k] = counts[kind];
            columns.push_back(c);
        }
    return lp_program(std::vector<double>(rows, 6.0), columns);
}

TEST(simplex, phase_2_ends_early_at_the_pivot_limit) {
    t_simplex_solution s;
    lp_program small = staircase_program(60);  // 120 pivots: optimal
    ASSERT_TRUE(solve(small, s));
    EXPECT_DOUBLE_EQ(s.objective, 60 * 6.0);

    // 300 pivots wanted, 201 made: 150 rows on count-2 columns, then 51 of them moved on to
    // count-1 columns. Not optimal, and not an error.
    lp_program large = staircase_program(150);
    ASSERT_TRUE(solve(large, s));
    EXPECT_DOUBLE_EQ(s.objective, 51 * 6.0 + 99 * 3 * 4.0);
}

TEST(simplex, a_program_past_the_reach_of_the_pivot_limit_is_never_built) {
    struct t_case {
        const char* name;
        int32_t rows;
        int32_t held;  // the first columns, each held at 1
        bool built;
    };
    // Phase 1 must take out of the basis every artificial column but held + 1: one pivot each.
    // Every case fails (each row wants a pivot of its own); only those within reach cost a tableau.
    const t_case cases[] = {
        {"a row more than the limit has pivots", simplex_pivot_limit + 1, 0, true},
        {"two rows more", simplex_pivot_limit + 2, 0, false},
        {"two rows more, one column held", simplex_pivot_limit + 2, 1, true},
        {"three rows more, one column held", simplex_pivot_limit + 3, 1, false},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(simplex_rows_within_reach(c.rows, c.held), c.built);
        lp_program p = diagonal_program(c.rows);
        std::vector<int32_t> fixed(static_cast<std::size_t>(c.rows), -1);
        std::fill_n(fixed.begin(), c.held, 1);
        t_simplex_solution s;
        TSimplex simplex;
        EXPECT_FALSE(simplex.solve(p.list, p.rows(), p.costs, p.demands, fixed, s));
        EXPECT_EQ(simplex.tableau.rows, c.built ? c.rows : 0);
        EXPECT_EQ(simplex.tableau.empty(), !c.built);
    }
}

TEST(simplex, asks_for_progress_as_it_pivots_and_a_stop_fails_the_solve) {
    struct t_calls {
        uint8_t stop = 0;
        int32_t calls = 0;
        int32_t stop_at = 0;  // 0: never
    };
    // 150 rows: every phase pivots until its limit, each pivot on 150 rows of 750 entries.
    lp_program p = staircase_program(150);
    t_simplex_solution plain;
    ASSERT_TRUE(solve(p, plain));
    for (const int32_t stop_at : {0, 1, 5}) {
        SCOPED_TRACE(stop_at);
        t_calls calls;
        calls.stop_at = stop_at;
        t_work_poll_1d poll;
        poll.progress = {[](void* user) {
                             auto& c = *static_cast<t_calls*>(user);
                             if (++c.calls == c.stop_at) c.stop = 1;
                         },
                         &calls};
        poll.stop = &calls.stop;
        TSimplex simplex;
        simplex.poll = &poll;
        t_simplex_solution s;
        s.objective = 42.0;
        const bool solved = simplex.solve(p.list, p.rows(), p.costs, p.demands, {}, s);
        if (stop_at == 0) {
            // Far more than one call's worth of work, and the same solution as without the calls.
            EXPECT_GT(calls.calls, 20);
            ASSERT_TRUE(solved);
            EXPECT_EQ(s.objective, plain.objective);
            EXPECT_EQ(s.duals, plain.duals);
            EXPECT_EQ(s.basis, plain.basis);
            EXPECT_EQ(s.basic_values, plain.basic_values);
        } else {
            EXPECT_FALSE(solved);
            EXPECT_EQ(calls.calls, stop_at) << "no call after the stop";
            EXPECT_EQ(s.objective, 42.0);
        }
    }
}

TEST(simplex, one_simplex_serves_programs_of_every_size_in_turn) {
    // Each solve builds its tableau in the storage the solve before left: wider, narrower, after a
    // failure and after phase 2 had dropped columns, a program comes out as from a simplex of its
    // own, bit for bit.
    const std::vector<std::function<lp_program()>> programs = {
        [] { return staircase_program(3); },
        [] { return diagonal_program(7); },
        [] {
            return lp_program({1.0, 2.0}, {{{0, 1}, 1.0}});
        },  // row 0 uncovered: fails
        [] { return staircase_program(2); },
        [] {
            return lp_program({4.0, 3.0}, {{{2, 0}, 1.0}, {{1, 1}, 3.0}});
        },
        [] { return staircase_program(5); },
    };
    TSimplex shared;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        lp_program p = programs[i]();
        t_simplex_solution own;
        t_simplex_solution reused;
        const bool solved = solve(p, own);
        ASSERT_EQ(shared.solve(p.list, p.rows(), p.costs, p.demands, {}, reused), solved) << i;
        if (!solved) continue;
        EXPECT_EQ(reused.objective, own.objective) << i;
        EXPECT_EQ(reused.duals, own.duals) << i;
        EXPECT_EQ(reused.basic_values, own.basic_values) << i;
        EXPECT_EQ(reused.basis, own.basis) << i;
        EXPECT_EQ(reused.column_map, own.column_map) << i;
    }
}

// A covering program of pieces of 3 to 9 units on bars of 20, each pattern at its bar's price 1:
// the first `start` columns cut one piece each, the later ones are random fillings of a bar.
struct t_growing {
    std::vector<double> demands;
    std::vector<lp_program::column> columns;
    std::size_t start = 0;
};

t_growing random_patterns(uint32_t seed, int32_t rows, int32_t patterns) {
    uint32_t state = seed;
    auto next = [&state](uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    t_growing g;
    std::vector<int32_t> lengths;
    for (int32_t k = 0; k < rows; ++k) {
        lengths.push_back(3 + static_cast<int32_t>(next(7)));
        g.demands.push_back(1.0 + next(40));
        lp_program::column c{std::vector<int32_t>(rows, 0), 1.0};
        c.counts[k] = 1;
        g.columns.push_back(c);
    }
    g.start = g.columns.size();
    for (int32_t j = 0; j < patterns; ++j) {
        lp_program::column c{std::vector<int32_t>(rows, 0), 1.0};
        for (int32_t room = 20, tries = 0; tries < 6; ++tries) {
            const auto k = static_cast<int32_t>(next(static_cast<uint32_t>(rows)));
            if (lengths[k] > room) continue;
            ++c.counts[k];
            room -= lengths[k];
        }
        g.columns.push_back(c);
    }
    return g;
}

TEST(simplex, a_column_added_to_the_program_solved_last_gives_its_optimum) {
    // After each column, the program that went on from the last basis has the optimum of the
    // same program solved afresh, values that cover every demand and duals under which no column
    // is worth more than its cost.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        const t_growing g = random_patterns(seed, 6 + static_cast<int32_t>(seed) * 5, 60);
        const auto m = static_cast<int32_t>(g.demands.size());
        SCOPED_TRACE(m);
        auto first = [&g](std::size_t count) {
            return std::vector<lp_program::column>(g.columns.begin(), g.columns.begin() + count);
        };
        TSimplex simplex;
        t_simplex_solution s;
        {
            lp_program start(g.demands, first(g.start));
            ASSERT_TRUE(simplex.solve(start.list, m, start.costs, start.demands, {}, s));
        }
        for (std::size_t j = g.start; j < g.columns.size(); ++j) {
            SCOPED_TRACE(j);
            lp_program grown(g.demands, first(j + 1));
            ASSERT_TRUE(simplex.solve_with_column(*grown.owned[j], grown.costs[j], s));
            t_simplex_solution afresh;
            ASSERT_TRUE(TSimplex().solve(grown.list, m, grown.costs, grown.demands, {}, afresh));
            EXPECT_NEAR(s.objective, afresh.objective, 1e-9);

            std::vector<int32_t> identity(j + 1);
            for (std::size_t i = 0; i <= j; ++i)
                identity[i] = static_cast<int32_t>(i);
            ASSERT_EQ(s.column_map, identity);
            // Each row's pieces, less its surplus where that is basic, make its demand.
            const auto n = static_cast<int32_t>(s.column_map.size());
            std::vector<double> covered(static_cast<std::size_t>(m), 0.0);
            for (int32_t k = 0; k < m; ++k) {
                EXPECT_GE(s.basic_values[k], -1e-9);
                if (s.basis[k] >= n + m) continue;
                if (s.basis[k] >= n) {
                    covered[s.basis[k] - n] -= s.basic_values[k];
                    continue;
                }
                for (int32_t r = 0; r < m; ++r)
                    covered[r] += s.basic_values[k] * grown.owned[s.column_map[s.basis[k]]]->counts[r];
            }
            for (int32_t r = 0; r < m; ++r)
                EXPECT_NEAR(covered[r], grown.demands[r], 1e-9) << "row " << r;
            for (std::size_t i = 0; i <= j; ++i) {
                double worth = 0.0;
                for (int32_t r = 0; r < m; ++r)
                    worth += s.duals[r] * grown.owned[i]->counts[r];
                EXPECT_LE(worth, grown.costs[i] + 1e-9) << "column " << i;
            }
        }
    }
}

TEST(simplex, a_column_added_gets_a_pivot_limit_of_its_own_and_its_place_in_the_list) {
    // The staircase of 150 rows stops at the pivot limit, 99 pivots short of its optimum. A
    // column added goes on from there with 201 pivots of its own: the program reaches the
    // optimum even though the column is worth nothing.
    lp_program stairs = staircase_program(150);
    TSimplex simplex;
    t_simplex_solution s;
    ASSERT_TRUE(simplex.solve(stairs.list, stairs.rows(), stairs.costs, stairs.demands, {}, s));
    EXPECT_DOUBLE_EQ(s.objective, 51 * 6.0 + 99 * 3 * 4.0);
    TActivity dear(150);
    dear.counts[0] = 1;
    ASSERT_TRUE(simplex.solve_with_column(dear, 100.0, s));
    EXPECT_DOUBLE_EQ(s.objective, 150 * 6.0);

    // Beside a held column, a column added is the next of the list: it maps past the held one.
    lp_program held({4.0}, {{{1}, 1.0}, {{1}, 3.0}});
    const std::vector<int32_t> fixed = {-1, 1};
    ASSERT_TRUE(simplex.solve(held.list, 1, held.costs, held.demands, fixed, s));
    EXPECT_DOUBLE_EQ(s.objective, 3.0);
    TActivity four(1);
    four.counts[0] = 4;
    ASSERT_TRUE(simplex.solve_with_column(four, 0.5, s));
    EXPECT_DOUBLE_EQ(s.objective, 0.375);
    EXPECT_EQ(s.column_map, std::vector<int32_t>({0, 2}));
    EXPECT_EQ(s.basis, std::vector<int32_t>({1}));
    EXPECT_DOUBLE_EQ(s.duals[0], 0.125);
}

TEST(simplex, a_column_is_added_only_to_a_program_solved_and_not_stopped) {
    TActivity one(2);
    one.counts = {1, 1};
    t_simplex_solution s;
    s.objective = 42.0;
    // Nothing solved yet.
    TSimplex simplex;
    EXPECT_FALSE(simplex.solve_with_column(one, 1.0, s));
    // The last solve failed: row 0 uncovered.
    lp_program uncovered({1.0, 2.0}, {{{0, 1}, 1.0}});
    EXPECT_FALSE(simplex.solve(uncovered.list, 2, uncovered.costs, uncovered.demands, {}, s));
    EXPECT_FALSE(simplex.solve_with_column(one, 1.0, s));
    // A column of fewer counts than rows fails, and so does every column after it.
    lp_program sound({1.0, 2.0}, {{{1, 0}, 1.0}, {{0, 1}, 1.0}});
    ASSERT_TRUE(simplex.solve(sound.list, 2, sound.costs, sound.demands, {}, s));
    s.objective = 42.0;
    TActivity short_column(1);
    EXPECT_FALSE(simplex.solve_with_column(short_column, 1.0, s));
    EXPECT_FALSE(simplex.solve_with_column(one, 1.0, s));
    EXPECT_EQ(s.objective, 42.0);
    // A stop fails the solve and what would follow it.
    ASSERT_TRUE(simplex.solve(sound.list, 2, sound.costs, sound.demands, {}, s));
    uint8_t stop = 1;
    t_work_poll_1d poll;
    poll.stop = &stop;
    simplex.poll = &poll;
    EXPECT_FALSE(simplex.solve_with_column(one, 1.0, s));
    simplex.poll = nullptr;
    EXPECT_FALSE(simplex.solve_with_column(one, 1.0, s));
    // Solved again, the program takes the column.
    ASSERT_TRUE(simplex.solve(sound.list, 2, sound.costs, sound.demands, {}, s));
    ASSERT_TRUE(simplex.solve_with_column(one, 1.0, s));
    EXPECT_DOUBLE_EQ(s.objective, 2.0);
}

TEST(matrix, resize_and_release) {
    t_matrix_double m;
    m.resize(2, 3);
    m.at(1, 2) = 5.0;
    m.resize(3, 2);  // fewer entries in the storage of more: every one 0 again
    ASSERT_FALSE(m.empty());
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_EQ(std::vector<double>(m.row(k), m.row(k) + 2), std::vector<double>(2, 0.0)) << k;
    m.at(2, 1) = 7.0;
    m.keep_first_columns(1);  // the rows keep their places
    EXPECT_EQ(m.columns, 1);
    EXPECT_EQ(m.at(2, 0), 0.0);
    EXPECT_EQ(m.row(2)[1], 7.0);
    m.resize(0, 4);
    EXPECT_TRUE(m.empty());
    // Rows of several entries may be padded; a single column is one array, as the simplex reads
    // its values.
    m.resize(5, 1);
    for (int32_t k = 1; k < 5; ++k)
        EXPECT_EQ(m.row(k), m.row(0) + k) << k;
    t_matrix_int i;
    i.resize(1, 2);
    i.at(0, 1) = 9;
    i.fill_zero();
    EXPECT_EQ(std::vector<int32_t>(i.row(0), i.row(0) + 2), std::vector<int32_t>({0, 0}));
    i.release();
    EXPECT_EQ(i.rows, 0);
    EXPECT_EQ(i.columns, 0);
    EXPECT_TRUE(i.empty());
}

TEST(matrix, a_column_put_in_moves_the_ones_after_it) {
    // Rows with room left in their padding, rows without (a whole line of entries), and one
    // column, which is one array: every entry keeps its value and row, the new ones are 0.
    struct t_case {
        int32_t rows;
        int32_t columns;
        int32_t at;
    };
    for (const t_case c :
         {t_case{3, 5, 2}, t_case{2, 8, 8}, t_case{2, 8, 0}, t_case{4, 1, 1}, t_case{4, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns) + " at " +
                     std::to_string(c.at));
        t_matrix_double m;
        m.resize(c.rows, c.columns);
        for (int32_t k = 0; k < c.rows; ++k)
            for (int32_t j = 0; j < c.columns; ++j)
                m.at(k, j) = 100 * k + j + 1;
        m.insert_column(c.at);
        ASSERT_EQ(m.columns, c.columns + 1);
        for (int32_t k = 0; k < c.rows; ++k)
            for (int32_t j = 0; j <= c.columns; ++j) {
                const double want = j == c.at ? 0.0 : 100 * k + (j < c.at ? j : j - 1) + 1;
                EXPECT_EQ(m.at(k, j), want) << k << ", " << j;
            }
    }
}

TEST(activity, copy_is_deep_and_reset_clears) {
    TActivity a(3);
    EXPECT_EQ(a.stock_group, -1);
    EXPECT_EQ(a.counts, std::vector<int32_t>({0, 0, 0}));
    a.stock_group = 2;
    a.counts[1] = 4;
    a.value = 1.5;
    a.used_length = 10.0;
    TActivity b(a);
    a.counts[1] = 7;
    EXPECT_EQ(b.counts[1], 4);
    b.reset();
    EXPECT_EQ(b.stock_group, -1);
    EXPECT_EQ(b.counts, std::vector<int32_t>({0, 0, 0}));
    EXPECT_EQ(b.value, 0.0);
    EXPECT_EQ(b.used_length, 0.0);
}

}  // namespace
