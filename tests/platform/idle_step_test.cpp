// A step at the event loop's idle moments runs once the loop has waited after an event, no more
// often than its interval while events keep coming, never while nothing happens (a program left
// alone is not woken for it), and never inside work that lets pending events run.

#include "platform/idle_step.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Lets the event loop run (and wait for events) for the given time.
void run_loop(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the event loop run until there have been the given number of steps (or 10 s have passed).
void run_loop_until(const int& steps, int wanted) {
    QElapsedTimer clock;
    clock.start();
    while (steps < wanted && clock.elapsed() < 10000)
        run_loop(5ms);
}

}  // namespace

TEST(idle_step, once_after_events_and_not_while_nothing_happens) {
    auto owner = std::make_unique<QObject>();
    int steps = 0;
    run_at_idle_moments(owner.get(), 10ms, [&] { ++steps; });
    run_loop_until(steps, 1);
    ASSERT_EQ(steps, 1);
    // A wait of 300 ms after an event (the end of the last loop): one step, not one every 10 ms.
    run_loop(300ms);
    EXPECT_EQ(steps, 2);
    // Gone with its owner.
    owner.reset();
    run_loop(100ms);
    EXPECT_EQ(steps, 2);
}

TEST(idle_step, no_more_often_than_its_interval_while_events_keep_coming) {
    QObject owner;
    int steps = 0;
    run_at_idle_moments(&owner, 50ms, [&] { ++steps; });
    QTimer busy;
    busy.start(5ms);
    QElapsedTimer clock;
    clock.start();
    run_loop_until(steps, 4);
    // Timers of 20 ms and more may fire up to 5 % early.
    EXPECT_LE(steps, clock.elapsed() / 45 + 1);
}

TEST(idle_step, not_inside_work_that_lets_pending_events_run) {
    QObject owner;
    int steps = 0;
    run_at_idle_moments(&owner, 200ms, [&] { ++steps; });
    run_loop(0ms);  // due 200 ms after this wait
    // Work of 400 ms that lets pending events run, as a run's progress calls do.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 400)
        QCoreApplication::processEvents();
    EXPECT_EQ(steps, 0);
    // Once the loop waits again.
    run_loop_until(steps, 1);
    EXPECT_EQ(steps, 1);
}
