// Filling and sorting a large grid: our grid against a plain QTableWidget holding the same cells.
// Time with a monotonic clock, memory as the heap the C library hands out (and the resident size).
//
//   bench_platform_grid [rows [columns]]     defaults: 10000 rows, 20 columns

#include "platform/grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableWidget>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct t_memory {
    double heap_mib = 0;
    double resident_mib = 0;
};

t_memory memory_now() {
    const struct mallinfo2 m = mallinfo2();
    t_memory r;
    r.heap_mib = static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    r.resident_mib = static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
    return r;
}

// The same texts for both tables: a row number, then lengths as the parts grid holds them.
std::vector<QString> make_texts(int rows, int columns) {
    std::vector<QString> texts(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    uint32_t x = 12345;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            x = x * 1664525u + 1013904223u;
            QString t = c == 0 ? QString::number(r + 1) : QString::number((x >> 8) % 20000);
            if (c > 0 && (x & 3) == 0) t += QStringLiteral(" 3/8");
            texts[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)] = t;
        }
    }
    return texts;
}

double leading_number(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return (blank < 0 ? text : text.left(blank)).toDouble();
}

// Time since the start or the last lap; heap and resident size since the start.
class t_stopwatch {
public:
    t_stopwatch() {
        malloc_trim(0);
        before_ = memory_now();
        clock_.start();
    }
    void lap_with_memory(const char* what) {
        const double ms = lap_ms();
        const t_memory now = memory_now();
        std::printf("%-46s %9.1f ms   heap %+8.1f MiB   resident %+8.1f MiB\n", what, ms,
                    now.heap_mib - before_.heap_mib, now.resident_mib - before_.resident_mib);
    }
    void lap(const char* what) { std::printf("%-46s %9.1f ms\n", what, lap_ms()); }
    void restart() {
        QApplication::processEvents();
        clock_.restart();
    }

private:
    double lap_ms() {
        QApplication::processEvents();  // the first paint of what changed counts too
        const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        clock_.restart();
        return ms;
    }
    t_memory before_;
    QElapsedTimer clock_;
};

void bench_grid(const std::vector<QString>& texts, int rows, int columns, bool bracket) {
    t_stopwatch watch;
    auto* grid = new t_grid;
    grid->resize(1000, 700);
    grid->show();
    grid->set_column_count(columns);
    if (bracket) grid->begin_update();
    grid->set_row_count(rows + 1);
    for (int c = 0; c < columns; ++c)
        grid->set_cell_text(c, 0, QStringLiteral("Column %1").arg(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid->set_cell_text(c, r + 1, texts[static_cast<size_t>(r) * static_cast<size_t>(columns) + c]);
    if (bracket) grid->end_update();
    watch.lap_with_memory(bracket ? "t_grid fill, update bracket" : "t_grid fill, cell by cell");

    if (bracket) {
        grid->on_compare_cells = [grid](int col, int a, int b) {
            const double x = leading_number(grid->cell_text(col, a));
            const double y = leading_number(grid->cell_text(col, b));
            return (x > y) - (x < y);
        };
        watch.restart();
        grid->sort_by_column(1, false);
        watch.lap("t_grid sort, numeric compare callback");
        grid->on_compare_cells = nullptr;
        grid->sort_by_column(2, false);
        watch.lap("t_grid sort, default compare (texts)");
    }
    delete grid;
}

void bench_table_widget(const std::vector<QString>& texts, int rows, int columns) {
    t_stopwatch watch;
    auto* table = new QTableWidget;
    table->resize(1000, 700);
    table->show();
    table->setColumnCount(columns);
    table->setRowCount(rows);
    QStringList captions;
    for (int c = 0; c < columns; ++c)
        captions << QStringLiteral("Column %1").arg(c);
    table->setHorizontalHeaderLabels(captions);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table->setItem(
                r, c, new QTableWidgetItem(texts[static_cast<size_t>(r) * static_cast<size_t>(columns) + c]));
    watch.lap_with_memory("QTableWidget fill");
    table->sortItems(1);
    watch.lap("QTableWidget sort (its own text compare)");
    delete table;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int columns = argc > 2 ? std::atoi(argv[2]) : 20;
    if (argc <= 1) std::printf("usage: %s [rows [columns]]   (defaults 10000 20)\n", argv[0]);
    if (rows <= 0 || columns <= 0) return 1;
    QApplication app(argc, argv);
    std::printf("%d rows x %d columns\n", rows, columns);
    const std::vector<QString> texts = make_texts(rows, columns);
    {
        // The first widget of a program loads fonts and styles; neither table should pay for that.
        QTableWidget warm_up(2, 2);
        warm_up.setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
        warm_up.show();
        QApplication::processEvents();
    }
    // Three rounds: on a busy machine the smallest time of each line is the one to quote.
    for (int round = 1; round <= 3; ++round) {
        std::printf("round %d\n", round);
        bench_grid(texts, rows, columns, true);
        bench_table_widget(texts, rows, columns);
        bench_grid(texts, rows, columns, false);
    }
    return 0;
}
