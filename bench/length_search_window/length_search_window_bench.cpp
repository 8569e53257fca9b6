// The search for the best stock length on a large job, as the user runs and stops it: the time
// one length takes, how long the window goes without letting events run while it searches, and the
// time from a click on Stop (or Cancel) to the end of the search, the click coming while the first
// length is tried and again while a later one is. Run by hand from a Release build:
//
//   bench_length_search_window [pieces [level]]     defaults: 20000 pieces in one profile, level 1
//
// The job is the benchmarks' workshop job of 100 rows in one profile; the lengths tried are 6000 to
// 6500 by 100. Three rounds: on a busy machine the smallest figure of each line is the one to quote.

#include "bench/support/workshop_jobs.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "settings/cad_font.h"
#include "texts/languages.h"
#include "windows/find_optimal_size_of_stock_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct t_search {
    double ms = 0.0;             // from Start to the search's end
    double click_to_end_ms = -1.0;
    double longest_pass_gap_ms = 0.0;  // between two passes of the event loop while searching
    int rows = 0;
};

// Runs one search over min .. max by step; with a button, clicks it at the first pass of the
// event loop that comes delay_ms after stop_after_rows rows are listed.
t_search search(Tf_FindOptimalSizeOfStock_window& window, const char* min, const char* max, const char* step,
                QPushButton* button, int stop_after_rows, double delay_ms) {
    t_search out;
    window.eMinLengthRange.setText(QString::fromLatin1(min));
    window.eMaxLengthRange.setText(QString::fromLatin1(max));
    window.eStepLengthRange.setText(QString::fromLatin1(step));
    QElapsedTimer clock;
    QElapsedTimer since_rows;
    double last_pass = 0.0;
    double clicked_at = -1.0;
    int rows_seen = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!window.is_searching()) return;
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        out.longest_pass_gap_ms = std::max(out.longest_pass_gap_ms, now - last_pass);
        last_pass = now;
        const int rows = window.pgOptimalLength.row_count() - 1;
        if (rows != rows_seen) {
            rows_seen = rows;
            since_rows.start();
        }
        if (button && clicked_at < 0.0 && rows == stop_after_rows &&
            static_cast<double>(since_rows.nsecsElapsed()) / 1e6 >= delay_ms) {
            clicked_at = now;
            button->click();
        }
    });
    watch.start();
    clock.start();
    window.bbStartFindOptimalLengthClick();
    out.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (clicked_at >= 0.0) out.click_to_end_ms = out.ms - clicked_at;
    out.rows = window.pgOptimalLength.row_count() - 1;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int pieces = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int level = argc > 2 ? std::atoi(argv[2]) : 1;
    if (argc <= 1) std::printf("usage: %s [pieces [level]]   (defaults 20000 1)\n", argv[0]);
    if (pieces <= 0) return 1;
    QApplication app(argc, argv);
    set_language("English");

    t_cutting_engine engine;
    workshop_job(engine, 100, false, 1, std::max(1, pieces / 20000));
    engine.technical_parameters.parameters_1d.optimization_level = level;
    t_bars_type_array materials;
    materials.add_materials_of_parts(engine.parts);
    t_cad_font font;
    std::printf("%d pieces in %d rows, level %d, lengths 6000 to 6500 by 100\n", engine.parts.count_pieces(),
                engine.parts.count(), level);
    std::printf("%-44s %9s %9s %9s %6s\n", "search", "ms", "click ms", "gap ms", "rows");
    for (int round = 1; round <= 3; ++round) {
        std::printf("round %d\n", round);
        Tf_FindOptimalSizeOfStock_window window(engine, materials, font);
        window.add_material(QStringLiteral("pipe 40"));
        window.show();
        QApplication::processEvents();
        const struct {
            const char* what;
            QPushButton* button;
            int after_rows;
            double delay_ms;
        } cases[] = {
            {"one length, whole", nullptr, -1, 0.0},
            {"Stop 100 ms into the first length", &window.bbStopFindOptimalLength, 0, 100.0},
            {"Stop 100 ms into the third length", &window.bbStopFindOptimalLength, 2, 100.0},
            {"Cancel 100 ms into the first length", &window.bbCancel, 0, 100.0},
        };
        for (const auto& c : cases) {
            if (!window.isVisible()) window.show();
            const t_search s = c.button ? search(window, "6000", "6500", "100", c.button, c.after_rows, c.delay_ms)
                                        : search(window, "6000", "6000", "1", nullptr, -1, 0.0);
            char click[32] = "-";
            if (s.click_to_end_ms >= 0.0) std::snprintf(click, sizeof click, "%.1f", s.click_to_end_ms);
            std::printf("  %-42s %9.1f %9s %9.1f %6d\n", c.what, s.ms, click, s.longest_pass_gap_ms, s.rows);
        }
    }
    return 0;
}
