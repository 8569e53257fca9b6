// The random user on the whole program for a long walk: any seed, any number of actions. Prints
// the actions per second, the runs started and stopped and the dialogs answered; a failure prints
// the seed and the last actions for a replay in the test suite, and the exit code is 1.
//
//   bench_random_actions [seed] [actions] [watchdog seconds]     default: 1 100000 20
//   SARNEL_WALK_TRACE=1 prints every action as it is done.

#include "tests/support/random_walk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime_dir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
    QApplication app(argc, argv);

    t_random_walk_options options;
    options.seed = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 1;
    options.actions = argc > 2 ? std::strtoll(argv[2], nullptr, 10) : 100000;
    options.watchdog_seconds = argc > 3 ? std::atoi(argv[3]) : 20;
    options.report_every = 10000;
    options.trace = qEnvironmentVariableIsSet("SARNEL_WALK_TRACE");

    QTemporaryDir root;
    if (!root.isValid()) return 2;
    t_random_walk_figures figures;
    QElapsedTimer clock;
    clock.start();
    const QString failure = run_random_walk(options, root.path(), figures);
    const double seconds = clock.elapsed() / 1000.0;

    std::printf("seed %u: %lld actions (and %lld inside windows) in %.1f s, %.0f actions/s\n", options.seed,
                static_cast<long long>(figures.actions), static_cast<long long>(figures.window_actions), seconds,
                seconds > 0 ? figures.actions / seconds : 0.0);
    std::printf("runs started %lld, stopped %lld; dialogs answered %lld; program starts %lld\n",
                static_cast<long long>(figures.runs_started), static_cast<long long>(figures.runs_stopped),
                static_cast<long long>(figures.dialogs_answered), static_cast<long long>(figures.program_starts));
    if (!failure.isEmpty()) {
        std::printf("FAULT: %s\n", failure.toUtf8().constData());
        return 1;
    }
    std::printf("no fault\n");
    return 0;
}
