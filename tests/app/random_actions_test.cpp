// The whole program under a random user: started as its main starts it, then thousands of keys,
// clicks, menu items, typed cells, runs and Stops, every dialog answered at random. Nothing may be
// lost or left half written, nothing may hang or crash (tests/support/random_walk.h).
//
// Replay or widen a walk:  SARNEL_WALK_SEED=<seed> SARNEL_WALK_ACTIONS=<count> test_app
//     --gtest_filter='random_actions.*'   (the seed replaces each test's own);
//     SARNEL_WALK_TRACE=1 prints every action as it is done.

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "foundation/atomic_file.h"
#include "tests/support/random_walk.h"

namespace {

void walk(uint32_t seed) {
    t_random_walk_options options;
    options.seed = seed;
    options.actions = 2000;
    if (const QByteArray s = qgetenv("SARNEL_WALK_SEED"); !s.isEmpty()) options.seed = s.toUInt();
    if (const QByteArray a = qgetenv("SARNEL_WALK_ACTIONS"); !a.isEmpty()) options.actions = a.toLongLong();
    options.trace = qEnvironmentVariableIsSet("SARNEL_WALK_TRACE");
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    t_random_walk_figures figures;
    const QString failure = run_random_walk(options, root.path(), figures);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(figures.actions, options.actions);
    // The walk reached the program's depths, not just its surface.
    EXPECT_GT(figures.runs_started, 0);
    EXPECT_GT(figures.dialogs_answered, 0);
}

}  // namespace

TEST(random_actions, seed_1_loses_nothing) {
    walk(1);
}

TEST(random_actions, seed_2024_loses_nothing) {
    walk(2024);
}

TEST(random_actions, seed_777_loses_nothing) {
    walk(777);
}

// The walk's checks themselves: a save killed before its rename must stop the walk, with what a
// replay needs.
TEST(random_actions, a_half_written_stock_file_stops_the_walk_with_its_seed_and_last_actions) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    set_write_fault_for_tests(t_write_fault::stop_before_rename, {"stock1d.xml", 0});
    t_random_walk_options options;
    options.seed = 7;
    // The close at the end saves the stock whatever the actions did.
    options.actions = 30;
    t_random_walk_figures figures;
    const QString failure = run_random_walk(options, root.path(), figures);
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_TRUE(failure.startsWith("a half-written file is left")) << failure.toStdString();
    EXPECT_TRUE(failure.contains("stock1d.xml")) << failure.toStdString();
    EXPECT_TRUE(failure.contains("replay with seed 7;")) << failure.toStdString();
    const QStringList last = failure.section("the last actions:\n", 1).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(last.size(), 20);
}
