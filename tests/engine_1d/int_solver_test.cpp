#include "engine_1d/int_solver.h"

#include "tests/engine_1d/lp_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct dive_case {
    std::string name;
    std::vector<double> demands;
    std::vector<lp_program::column> columns;
    int32_t node_limit;
    std::vector<double> values;
    std::vector<double> duals;
};

void run_cases(const std::vector<dive_case>& cases) {
    for (const dive_case& c : cases) {
        SCOPED_TRACE(c.name);
        lp_program p(c.demands, c.columns);
        // Stale values from an earlier solve must not survive.
        p.set_values(-7.0);
        TIntSolver solver;
        std::vector<double> duals;
        ASSERT_TRUE(solver.solve(p.list, p.rows(), p.costs, p.demands, c.node_limit, duals));
        const std::vector<double> values = p.values();
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t j = 0; j < values.size(); ++j)
            EXPECT_NEAR(values[j], c.values[j], 1e-9) << "column " << j;
        ASSERT_EQ(duals.size(), c.duals.size());
        for (std::size_t k = 0; k < duals.size(); ++k)
            EXPECT_NEAR(duals[k], c.duals[k], 1e-12) << "row " << k;
        EXPECT_EQ(solver.nodes.count, 0);
    }
}

TEST(int_solver, root_program_with_one_node) {
    run_cases({
        {"fractional_root_is_returned", {3.0}, {{{2}, 1.0}}, 1, {1.5}, {0.5}},
        {"integral_root_is_the_solution", {3.0}, {{{1}, 1.0}}, 1, {3.0}, {1.0}},
    });
}

TEST(int_solver, dive_holds_fractional_column_at_its_floor) {
    // 5999999 / 2000000 = 2.9999995: its fractional part is not near 0, so it is held at 2 and
    // the dearer column covers the 1999999 left.
    const std::vector<double> demand = {5999999.0};
    const std::vector<lp_program::column> columns = {{{2000000}, 1.0}, {{1}, 1.0}};
    run_cases({
        {"limit_1_root", demand, columns, 1, {2.9999995, 0.0}, {5e-7}},
        {"limit_2_held", demand, columns, 2, {2.0, 1999999.0}, {1.0}},
        {"limit_5_held", demand, columns, 5, {2.0, 1999999.0}, {1.0}},
    });
}

TEST(int_solver, unfinished_dive_returns_root_values_and_root_duals) {
    // Root 2a + b >= 5.5: a = 2.75 (dual 0.5). Holding a at 2 leaves b = 1.5 (dual 1), still
    // fractional; holding b at 1 leaves 0.5 that no free column can cover.
    const std::vector<double> demand = {5.5};
    const std::vector<lp_program::column> columns = {{{2}, 1.0}, {{1}, 1.0}};
    run_cases({
        {"node_limit_spent", demand, columns, 2, {2.75, 0.0}, {0.5}},
        {"deeper_program_fails", demand, columns, 3, {2.75, 0.0}, {0.5}},
    });
}

TEST(int_solver, held_column_covering_a_row_beyond_demand) {
    // Root a = 2.2 also covers the second row 2.2 times; held at 2 that row is over-covered.
    run_cases({
        {"over_covered_row", {11.0, 1.0}, {{{5, 1}, 1.0}, {{1, 0}, 10.0}}, 2, {2.0, 1.0}, {10.0, 0.0}},
    });
}

TEST(int_solver, failure_leaves_values_and_duals_alone) {
    struct fail_case {
        std::string name;
        std::vector<double> demands;
        int32_t node_limit;
    };
    // The second row has demand and no column covers it.
    for (const fail_case& c :
         std::vector<fail_case>{{"infeasible_root", {1.0, 1.0}, 3}, {"no_node_allowed", {1.0, 0.0}, 0}}) {
        SCOPED_TRACE(c.name);
        lp_program p(c.demands, {{{1, 0}, 1.0}});
        p.set_values(4.0);
        TIntSolver solver;
        std::vector<double> duals = {8.0, 9.0};
        EXPECT_FALSE(solver.solve(p.list, p.rows(), p.costs, p.demands, c.node_limit, duals));
        EXPECT_EQ(duals, std::vector<double>({8.0, 9.0}));
        EXPECT_EQ(p.values(), std::vector<double>({4.0}));
        EXPECT_EQ(solver.nodes.count, 0);
    }
}

TEST(int_solver, solves_again_with_added_columns) {
    // Column generation: solve, append a column worth more at the duals (2) than its cost (1.5),
    // solve again.
    lp_program p({4.0, 3.0}, {{{1, 0}, 1.0}, {{0, 1}, 1.0}});
    TIntSolver solver;
    std::vector<double> duals;
    ASSERT_TRUE(solver.solve(p.list, p.rows(), p.costs, p.demands, 1, duals));
    EXPECT_EQ(duals, std::vector<double>({1.0, 1.0}));

    TActivity both(2);
    both.counts = {1, 1};
    p.list.add(&both);
    p.costs.push_back(1.5);
    ASSERT_TRUE(solver.solve(p.list, p.rows(), p.costs, p.demands, 1, duals));
    EXPECT_EQ(duals, std::vector<double>({1.0, 0.5}));
    EXPECT_DOUBLE_EQ(both.value, 3.0);
    EXPECT_DOUBLE_EQ(p.owned[0]->value, 1.0);
    EXPECT_DOUBLE_EQ(p.owned[1]->value, 0.0);
}

TEST(int_solver, a_column_appended_goes_on_from_the_program_before) {
    // The same program as solved afresh, and every column's value written, stale ones cleared.
    lp_program p({4.0, 3.0}, {{{1, 0}, 1.0}, {{0, 1}, 1.0}});
    TIntSolver solver;
    std::vector<double> duals;
    ASSERT_TRUE(solver.solve(p.list, p.rows(), p.costs, p.demands, 1, duals));
    TActivity both(2);
    both.counts = {1, 1};
    p.list.add(&both);
    p.costs.push_back(1.5);
    p.set_values(-7.0);
    ASSERT_TRUE(solver.solve_appended(p.list, p.costs, duals));
    EXPECT_EQ(duals, std::vector<double>({1.0, 0.5}));
    EXPECT_DOUBLE_EQ(both.value, 3.0);
    EXPECT_EQ(p.values(), std::vector<double>({1.0, 0.0}));

    // Only after a solve of its root alone: a deeper node's program is not the list's.
    lp_program q({3.0}, {{{2}, 1.0}, {{1}, 1.0}});
    duals = {8.0};
    EXPECT_FALSE(TIntSolver().solve_appended(q.list, q.costs, duals));
    ASSERT_TRUE(solver.solve(q.list, q.rows(), q.costs, q.demands, 2, duals));
    TActivity three(1);
    three.counts = {3};
    q.list.add(&three);
    q.costs.push_back(1.0);
    duals = {8.0};
    q.set_values(4.0);
    EXPECT_FALSE(solver.solve_appended(q.list, q.costs, duals));
    EXPECT_EQ(duals, std::vector<double>({8.0}));
    EXPECT_EQ(q.values(), std::vector<double>({4.0, 4.0}));
}

}  // namespace
