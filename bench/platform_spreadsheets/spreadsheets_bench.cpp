// Workbooks in and out of a grid, as the import window and the tables' "save as Excel" use them:
// an XLSX of 10,000 rows by 10 columns read into a grid, and a grid of 10,000 rows by 20 columns
// written out. Half the cells are numbers (lengths, some with decimals), half texts (labels and
// lengths with fractions, as shared strings). Each case runs in a child process of its own, so
// its peak resident size is its own; every round checks what came through. Before each grid the
// freed memory past the kept amount goes back, as at the program's idle moments.
//
//   bench_platform_spreadsheets [rows [import columns [export columns]]]   defaults: 10000 10 20

#include "bench/support/bench_workbook.h"
#include "bench/support/child_case.h"
#include "platform/freed_memory.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/sheet_reader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int rounds = 5;  // on a busy machine the smallest time is the one to quote

double ms(QElapsedTimer& clock) {
    const double t = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return t;
}

void import_case(const QString& path, int rows, int columns) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const long base = peak_mib();
    double best_read = 1e300;  // the workbook alone, without the grid
    for (int round = 1; round <= rounds; ++round) {
        t_sheet_texts sheet;
        QElapsedTimer clock;
        clock.start();
        if (!read_first_sheet(path, sheet).ok) _exit(3);
        best_read = std::min(best_read, ms(clock));
    }
    double best = 1e300;
    double first = 0;      // the first grid of the process: on pages the process has not had before
    double heap_free = 0;  // MiB free in the heap before a grid, the last grid's among them
    double give_back = 0;  // the longest give-back
    for (int round = 1; round <= rounds; ++round) {
        heap_free = std::max(heap_free, static_cast<double>(mallinfo2().fordblks) / (1024.0 * 1024.0));
        // As the program does at the idle moment between two imports.
        QElapsedTimer give_back_clock;
        give_back_clock.start();
        give_back_freed_memory();
        give_back = std::max(give_back, ms(give_back_clock));
        t_grid grid;
        QElapsedTimer clock;
        clock.start();
        if (import_grid_from_excel(grid, path) != excel_ok) _exit(3);
        const double took = ms(clock);
        if (round == 1) first = took;
        best = std::min(best, took);
        if (!grid_holds_bench_workbook(grid, rows, columns)) {
            std::printf("import: READ BACK DIFFERS\n");
            _exit(4);
        }
    }
    std::printf(
        "import %6d x %2d XLSX (%5.1f MiB)   best %8.1f ms (reading alone %.1f ms, the first grid %.1f ms)   "
        "peak %5ld MiB (Qt alone %ld MiB)   free in the heap before a grid up to %.1f MiB, the give-back "
        "up to %.2f ms\n",
        rows, columns, static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0), best, best_read,
        first, peak_mib(), base, heap_free, give_back);
}

void export_case(const QString& path, int rows, int columns) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const long base = peak_mib();
    t_grid grid;
    {
        t_grid_update_bracket bracket(grid);
        grid.set_column_count(columns);
        grid.set_row_count(rows + 1);
        for (int c = 0; c < columns; ++c)
            grid.set_cell_text(c, 0, QStringLiteral("Column %1").arg(c));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                grid.set_cell_text(c, r + 1, bench_grid_text(bench_cell(r, c)));
    }
    const long filled = peak_mib();
    double best = 1e300;
    for (int round = 1; round <= rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        if (export_grid_to_excel(grid, path) != excel_ok) _exit(5);
        best = std::min(best, ms(clock));
    }
    // The workbook read back holds what the grid showed.
    t_sheet_texts sheet;
    if (!read_first_sheet(path, sheet).ok || sheet.rows != rows + 1 || sheet.columns != columns) _exit(6);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (sheet.at(r + 1, c) != grid.cell_text(c, r + 1)) {
                std::printf("export: READ BACK DIFFERS\n");
                _exit(7);
            }
    std::printf(
        "export %6d x %2d grid  (%5.1f MiB)   best %8.1f ms   peak %5ld MiB (Qt alone %ld, filled grid %ld "
        "MiB)\n",
        rows, columns, static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0), best, peak_mib(),
        base, filled);
}

}  // namespace

int main(int argc, char** argv) {
    keep_freed_memory_for_reuse();  // as the program does
    // The build's reader: this program does not stand beside it.
    set_workbook_reader_folder_for_tests(SARNEL_WORKBOOK_READER_FOLDER);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int import_columns = argc > 2 ? std::atoi(argv[2]) : 10;
    const int export_columns = argc > 3 ? std::atoi(argv[3]) : 20;
    if (argc <= 1)
        std::printf("usage: %s [rows [import columns [export columns]]]   (defaults 10000 10 20)\n", argv[0]);
    if (rows <= 0 || import_columns <= 0 || export_columns <= 0) return 1;
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const QString book = dir.filePath("in.xlsx");
    // Made in a child too: the parent's heap, shared with each case's child, stays small.
    if (!run_in_child([&] {
            if (!make_bench_workbook(book.toStdString(), rows, import_columns)) _exit(2);
        }))
        return 2;
    bool ok = run_in_child([&] { import_case(book, rows, import_columns); });
    ok = run_in_child([&] { export_case(dir.filePath("out.xlsx"), rows, export_columns); }) && ok;
    return ok ? 0 : 1;
}
