// A run as the window makes it: the progress window shown over a stand-in for the main window, the
// run on the user-interface thread moving the progress bar and letting events run at each progress
// call, as the main window's Start does. "repaint gap ms" is the longest time between two paints of
// the progress bar from the start of the run to its end (what a user sees stand still), "call gap
// ms" the longest time between two progress calls. Run by hand from a Release build:
//
//   bench_run_window [level]     default 1
//
// The job is bench_engine's "workshop" job of the resolution jobs, 40 lengths of 25 pieces on bars
// of 6 and 12 m, with its lengths written to whole millimetres, to tenths and to hundredths. Three
// rounds: on a busy machine the smallest figure of each line is the one to quote.

#include "bench/support/workshop_jobs.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/progress_host.h"
#include "texts/languages.h"
#include "windows/optimization_progress_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The longest time between two paints of the widget it watches, counted from start().
class t_paint_watch final : public QObject {
public:
    void start() {
        clock_.start();
        last_ms_ = 0.0;
        longest_ms_ = 0.0;
        paints_ = 0;
        watching_ = true;
    }
    // The time from the last paint to now counts too.
    void stop() {
        note();
        watching_ = false;
    }
    double longest_ms() const { return longest_ms_; }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watching_ && event->type() == QEvent::Paint) {
            note();
            ++paints_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer clock_;
    double last_ms_ = 0.0;
    double longest_ms_ = 0.0;
    int paints_ = 0;
    bool watching_ = false;

    void note() {
        const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        longest_ms_ = std::max(longest_ms_, now - last_ms_);
        last_ms_ = now;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int level = argc > 1 ? std::atoi(argv[1]) : 1;
    QApplication app(argc, argv);
    set_language("English");
    std::printf("level %d\n", level);
    std::printf("%-28s %9s %9s %15s %13s\n", "job", "run ms", "paints", "repaint gap ms", "call gap ms");
    const struct {
        const char* name;
        int32_t written;
    } jobs[] = {{"workshop, mm", 1}, {"workshop, tenths", 10}, {"workshop, hundredths", 100}};
    for (int round = 1; round <= 3; ++round) {
        std::printf("round %d\n", round);
        for (const auto& job : jobs) {
            t_cutting_engine engine;
            t_bars_type_array materials;
            fine_job(engine, t_fine_job{}, job.written);
            prepare_workshop_run(engine, materials, level, 1);
            QWidget main_window;
            main_window.resize(800, 600);
            main_window.show();
            Tf_optimization_progress_window progress(engine);
            t_paint_watch watch;
            progress.pb_optimization_progress->installEventFilter(&watch);
            QApplication::processEvents();

            QProgressBar& bar = *progress.pb_optimization_progress;
            int calls = 0;
            double longest_call_gap_ms = 0.0;
            double last_call_ms = 0.0;
            QElapsedTimer clock;
            {
                t_progress_host host(main_window, progress);
                clock.start();
                watch.start();
                engine.run(
                    [&] {
                        ++calls;
                        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                        longest_call_gap_ms = std::max(longest_call_gap_ms, now - last_call_ms);
                        last_call_ms = now;
                        bar.setValue(bar.maximum() > 0 ? calls % bar.maximum() : 0);
                        host.let_events_run();
                    },
                    0, 0);
                watch.stop();
            }
            const double run_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            longest_call_gap_ms = std::max(longest_call_gap_ms, run_ms - last_call_ms);
            std::printf("  %-26s %9.1f %9d %15.1f %13.1f\n", job.name, run_ms, watch.paints(),
                        watch.longest_ms(), longest_call_gap_ms);
        }
    }
    return 0;
}
