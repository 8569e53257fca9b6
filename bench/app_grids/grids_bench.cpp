// The main window's parts grid with a large list: the parts into the grid, the grid back into the
// parts, the repair of every row (as before a run) and a sort by length as the parts grid sorts it
// (lengths compared as numbers, fractions too, and the rows renumbered). The grid is shown offscreen, so what it paints
// counts. Each case runs five times; the best and the median are printed.
//
//   bench_app_grids [rows]     default: 10000 rows

#include "app/parts_grid.h"
#include "model/parts.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "settings/columns_settings.h"
#include "settings/grid_column_layouts.h"
#include "texts/languages.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Parts as a workshop list has them: lengths with and without fractions, a few materials and
// labels, some mitres, every tenth part unused.
t_parts_fractional_or_true_shape_array make_parts(int count) {
    t_parts_fractional_or_true_shape_array parts;
    uint32_t x = 12345;
    const char* materials[] = {"Alu 40x40", "Steel 20", "Oak 45", "PVC 60"};
    for (int i = 0; i < count; ++i) {
        x = x * 1664525u + 1013904223u;
        t_part_fractional_or_true_shape p;
        QString length = QString::number(100 + (x >> 8) % 5900);
        if ((x & 3) == 0) length += QStringLiteral(" 3/8");
        p.length = fraction_from_text(length);
        p.width.assign_double(40);
        p.quantity = 1 + (x >> 4) % 20;
        p.material = my_w_string(materials[(x >> 12) % 4]);
        p.label = my_w_string("frame part");
        p.angle_1 = (x & 8) ? 45 : 90;
        p.use_it = i % 10 == 9 ? 0 : 1;
        parts.items.push_back(std::move(p));
    }
    return parts;
}

// Runs the case five times (prepare is not timed) and prints the best and the median.
void time_case(const char* what, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        prepare();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        work();
        QApplication::processEvents();  // the paint of what changed counts too
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s best %8.1f ms   median %8.1f ms\n", what, ms.front(), ms[ms.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (argc <= 1) std::printf("usage: %s [rows]   (default 10000)\n", argv[0]);
    QApplication app(argc, argv);
    set_language("English");

    t_columns_settings columns;
    init_grid_columns(columns);
    const t_columns_parts& layout = columns.parts;
    const t_parts_fractional_or_true_shape_array parts = make_parts(rows);
    std::printf("%d parts rows\n", rows);

    t_grid grid;
    grid.resize(1000, 700);
    grid.show();
    setup_parts_grid(grid, layout);
    auto empty_grid = [&] { clear_parts_grid(grid); };
    auto filled_grid = [&] { parts_array_to_grid(grid, layout, parts); };

    time_case("parts into the grid", empty_grid, [&] { parts_array_to_grid(grid, layout, parts); });

    t_parts_fractional_or_true_shape_array back;
    time_case("grid back into the parts", filled_grid, [&] {
        t_grid_cell_error error;
        if (!parts_grid_to_array(grid, layout, back, error)) std::printf("read failed\n");
    });
    if (back.count() != rows) std::printf("read %d parts of %d\n", back.count(), rows);

    // Every row examined; one in fifty repaired (an angle out of range) and one in a hundred deleted.
    auto damaged_grid = [&] {
        filled_grid();
        t_grid_update_bracket bracket(grid);
        for (int row = 1; row < grid.row_count(); row += 50)
            grid.set_cell_text(layout.a1.index, row, QStringLiteral("200"));
        for (int row = 1; row < grid.row_count(); row += 100)
            grid.set_cell_text(layout.quantity.index, row, QStringLiteral("0"));
    };
    time_case("sanitize every row", damaged_grid,
              [&] { sanitize_parts_rows(grid, layout, grid.fixed_rows(), grid.row_count() - 1); });

    // As the parts grid's compare handler does it: lengths as numbers, the rest as the grid does.
    grid.on_compare_cells = [&](int col, int row1, int row2) {
        if (col == layout.length.index || col == layout.width.index)
            return compare_numeric_cells(grid.cell_text(col, row1), grid.cell_text(col, row2));
        return grid.default_compare(col, row1, row2);
    };
    grid.on_end_sort = [&](int) { renumber_grid_rows(grid, grid.fixed_rows()); };
    time_case("sort by length, rows renumbered", filled_grid, [&] { grid.sort_by_column(layout.length.index, false); });
    return 0;
}
