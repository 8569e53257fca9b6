// Exporting a grid to CSV and importing the file back into a grid, as the import window and the
// tables' "save as CSV" do. Half the cells are lengths, some with fractions, the rest labels, a
// tenth of them quoted (a separator or a quote inside). Every round checks that the grid read back
// holds what was written.
//
//   bench_platform_csv [rows [columns]]     defaults: 10000 rows, 10 columns

#include "platform/grid.h"
#include "platform/grid_utilities.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

void fill(t_grid& grid, int rows, int columns) {
    t_grid_update_bracket bracket(grid);
    grid.set_column_count(columns + 1);
    grid.set_row_count(rows + 1);
    grid.set_fixed_columns(1);
    for (int c = 1; c <= columns; ++c)
        grid.set_cell_text(c, 0, QStringLiteral("Column %1").arg(c));
    uint32_t x = 12345;
    for (int r = 1; r <= rows; ++r) {
        grid.set_cell_int(0, r, r);
        for (int c = 1; c <= columns; ++c) {
            x = x * 1664525u + 1013904223u;
            QString t;
            if (c % 2 == 1) {
                t = QString::number((x >> 8) % 20000);
                if ((x & 3) == 0) t += QStringLiteral(" 3/8");
            } else {
                t = QStringLiteral("Label %1").arg((x >> 8) % 1000);
                if ((x & 15) == 1) t += QStringLiteral("; \"left\"");
            }
            grid.set_cell_text(c, r, t);
        }
    }
}

bool same_cells(const t_grid& written, const t_grid& read) {
    if (read.row_count() != written.row_count() || read.column_count() != written.column_count() + 1)
        return false;
    for (int r = 0; r < written.row_count(); ++r)
        for (int c = 0; c < written.column_count(); ++c)
            if (read.cell_text(c + 1, r) != written.cell_text(c, r)) return false;
    return true;
}

double ms(QElapsedTimer& clock) {
    const double t = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int columns = argc > 2 ? std::atoi(argv[2]) : 10;
    if (argc <= 1) std::printf("usage: %s [rows [columns]]   (defaults 10000 10)\n", argv[0]);
    if (rows <= 0 || columns <= 0) return 1;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const QString path = dir.filePath("grid.csv");

    t_grid grid;
    fill(grid, rows, columns);
    std::printf("%d rows x %d columns\n", rows, columns);
    // Five rounds: on a busy machine the smallest time of each line is the one to quote.
    for (int round = 1; round <= 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        if (!export_grid_to_csv(grid, path, u';')) return 2;
        const double export_ms = ms(clock);
        t_grid back;
        back.set_fixed_rows(0);
        if (!import_grid_from_csv(back, path, u';')) return 3;
        const double import_ms = ms(clock);
        const bool same = same_cells(grid, back);
        std::printf("round %d   export %8.1f ms   import %8.1f ms   file %.1f MiB   %s\n", round, export_ms,
                    import_ms, static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0),
                    same ? "read back equal" : "READ BACK DIFFERS");
        if (!same) return 4;
    }
    return 0;
}
