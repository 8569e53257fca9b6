// The results page after a large run: the patterns grid filled as drawings and as text, and the
// six statistics grids, from the two 20,000-piece workshop jobs of bench_engine. Run by hand from
// a Release build, offscreen:
//   build/release/bench/results_page/bench_results_page [level] [seed]
//   taskset -c 0,1 build/release/bench/results_page/bench_results_page      (two cores)
//
// Cases per job: the drawings in a drawing column 100 times the width of "A" in the grid font (the
// width a first start gives it), the patterns as text, and the drawings in a column 3,000 pixels
// wide. Each case runs in a child process: the job is optimised there (not timed), then show_results
// is timed, then one screen of the grid (1,400 x 900) is painted and timed. The page's memory is the
// growth of the resident size over show_results and the paint. "as pixmaps" is what the drawings
// would take held as 32-bit pixels.

#include "bench/support/child_case.h"
#include "bench/support/workshop_jobs.h"
#include "platform/font_record.h"
#include "platform/grid.h"
#include "platform/grid_picture.h"
#include "results/results_page.h"
#include "settings/grid_column_layouts.h"
#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"
#include "texts/languages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// Resident size now, in MiB.
double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

enum class t_form { drawings, text, wide_drawings };

// The main window's results page as far as show_results needs it.
struct t_page {
    t_settings_show_results show;
    t_settings_UI ui;
    t_grid results, parts, stock, reused, garbage, materials, misc;
    t_results_page page;

    explicit t_page(t_cutting_engine& engine, int drawing_width, bool as_text) {
        init_grid_columns(ui.columns);
        set_default_column_visibility(ui.columns);
        force_column_visibility(ui.columns);
        show.show_info_1d.as_text = as_text;
        results.set_column_count(ui.columns.results_1d.count_used());
        results.set_fixed_columns(1);
        t_grid_options o = results.options();
        o.rows_grow = true;
        o.multi_line = true;
        o.row_select = false;
        results.set_options(o);
        results.set_default_row_height(17);
        results.set_column_width(ui.columns.results_1d.pieces.index, drawing_width);
        parts.set_column_count(9);
        stock.set_column_count(10);
        materials.set_column_count(10);
        misc.set_column_count(2);
        misc.set_row_count(13);
        page.g_results_1d = &results;
        page.pgUtilizedParts1D = &parts;
        page.pgUtilizedStock1D = &stock;
        page.pgReusedWaste1D = &reused;
        page.pgGarbageWaste1D = &garbage;
        page.pgMaterialStatistics1D = &materials;
        page.pgMiscel1D = &misc;
        page.engine = &engine;
        page.show = &show;
        page.layout = &ui;
        setup_waste_grids(page);
        apply_waste_grid_columns(page);
        results.resize(1400, 900);
    }
};

void run_case(const char* job_name, const std::function<void(t_cutting_engine&)>& fill, t_form form, int level,
              int seed) {
    auto engine = std::make_unique<t_cutting_engine>();
    t_bars_type_array materials;
    fill(*engine);
    prepare_workshop_run(*engine, materials, level, seed);
    engine->run(nullptr, 0, 0);

    QFont grid_font;
    record_to_font(grid_font, t_settings_UI().font_grid);
    const int a_width = QFontMetrics(grid_font).horizontalAdvance(QStringLiteral("A"));
    const int width = form == t_form::wide_drawings ? 3000 : 100 * a_width;
    const char* form_name = form == t_form::text ? "text" : "drawings";

    auto page = std::make_unique<t_page>(*engine, width, form == t_form::text);
    QApplication::processEvents();
    const double before = resident_mib();
    QElapsedTimer clock;
    clock.start();
    show_results(page->page);
    const double show_ms = double(clock.nsecsElapsed()) / 1e6;

    page->results.show();
    clock.restart();
    const QImage screen = page->results.grab().toImage();
    QApplication::processEvents();
    const double paint_ms = double(clock.nsecsElapsed()) / 1e6;
    const double grown = resident_mib() - before;

    double pixmap_mib = 0.0;
    const int column = page->ui.columns.results_1d.pieces.index;
    QSize picture;
    for (int row = 1; row < page->results.row_count(); ++row)
        if (const t_grid_picture* p = page->results.cell_picture(column, row)) {
            picture = p->size();
            pixmap_mib += double(picture.width()) * picture.height() * 4 / (1024.0 * 1024.0);
        }
    std::printf("%-26s %-9s %6d %6d %5dx%-3d %9.1f %9.1f %9.1f %10.1f %9ld\n", job_name, form_name, width,
                engine->results_1d.count, picture.width(), picture.height(), show_ms, paint_ms, grown, pixmap_mib,
                peak_mib());
    (void)screen;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int level = argc > 1 ? std::atoi(argv[1]) : 100;
    const int seed = argc > 2 ? std::atoi(argv[2]) : 1;
    std::printf("results page, level %d, seed %d\n", level, seed);
    std::printf("%-26s %-9s %6s %6s %9s %9s %9s %9s %10s %9s\n", "job", "form", "column", "rows", "picture",
                "show ms", "paint ms", "page MiB", "as pixmaps", "peak MiB");
    const std::pair<const char*, std::function<void(t_cutting_engine&)>> jobs[] = {
        {"20k pieces, 3 x 100 rows", [](t_cutting_engine& e) { workshop_job(e, 100, false); }},
        {"20k pieces, a row each", [](t_cutting_engine& e) { workshop_job(e, 100, true); }},
    };
    for (const auto& [name, fill] : jobs)
        for (const t_form form : {t_form::drawings, t_form::text, t_form::wide_drawings})
            run_in_child([&, name = name, fill = fill] {
                // Each case has its application of its own, made after the fork.
                QApplication app(argc, argv);
                set_language("English");
                run_case(name, fill, form, level, seed);
            });
    return 0;
}
