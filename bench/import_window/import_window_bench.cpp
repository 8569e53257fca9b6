// The import window on a large table: readying the grid as the window shows (check boxes, header
// glyphs, minimum widths) and the check of OK over every cell of a parts table. Every cell is
// valid, so the check walks the whole table; a third of the cells carry blanks to trim, which the
// first check writes back and the second finds done.
//
//   bench_import_window [rows [columns]]     defaults: 10000 rows, 8 columns (every parts field)

#include "texts/languages.h"
#include "texts/text_slots.h"
#include "windows/import_data_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

double ms_since(QElapsedTimer& clock) {
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

// A valid text for the field of each column, with blanks around every third one.
QString cell_text(int col, int row) {
    static const char* const samples[] = {"1500 3/8", "12", "40", "Steel", "A-12", "45", "90", "Ann"};
    QString text = QString::fromUtf8(samples[col % 8]);
    if (col % 8 == 0 && row % 2 == 0) text = QString::number(1000 + row) + QStringLiteral(".25");
    if ((row + col) % 3 == 0) text = QStringLiteral("  ") + text + QStringLiteral(" ");
    return text;
}

void fill(Tf_import_data_window& window, int rows, int columns) {
    const char* const fields[] = {txt_length, txt_quantity, txt_height, txt_material,
                                  txt_label,  txt_angle_1,  txt_angle_2, txt_customer};
    t_grid& grid = window.pgData;
    const t_grid_update_bracket bracket(grid);
    grid.set_column_count(columns + 1);
    grid.set_row_count(rows + 1);
    grid.set_fixed_rows(1);
    grid.set_fixed_columns(1);
    grid.set_cell_text(0, 0, QStringLiteral("#"));
    for (int c = 0; c < columns; ++c)
        grid.set_cell_text(c + 1, 0, c < 8 ? QString::fromUtf8(fields[c]) : QString());
    for (int r = 1; r <= rows; ++r) {
        grid.set_cell_int(0, r, r);
        for (int c = 0; c < columns; ++c)
            grid.set_cell_text(c + 1, r, cell_text(c, r));
    }
    window.cbColumnsName.addItem(QString());
    for (int c = 0; c < 8; ++c)
        window.cbColumnsName.addItem(QString::fromUtf8(fields[c]));
    window.parts_mode = true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int columns = argc > 2 ? std::atoi(argv[2]) : 8;
    if (argc <= 1) std::printf("usage: %s [rows [columns]]   (defaults 10000 8)\n", argv[0]);
    if (rows <= 0 || columns <= 0) return 1;
    QApplication app(argc, argv);
    set_language("English");
    std::printf("%d rows x %d columns\n", rows, columns);
    // Three rounds: on a busy machine the smallest time of each line is the one to quote.
    for (int round = 1; round <= 3; ++round) {
        std::printf("round %d\n", round);
        Tf_import_data_window window;
        fill(window, rows, columns);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        window.FormShow();
        std::printf("  %-44s %9.1f ms\n", "FormShow", ms_since(clock));
        window.show();
        QApplication::processEvents();
        std::printf("  %-44s %9.1f ms\n", "show (FormShow again, first paint)", ms_since(clock));
        const bool first = window.check_parts();
        std::printf("  %-44s %9.1f ms   %s\n", "check_parts, trimming", ms_since(clock), first ? "passed" : "REFUSED");
        const bool second = window.check_parts();
        std::printf("  %-44s %9.1f ms   %s\n", "check_parts, already trimmed", ms_since(clock),
                    second ? "passed" : "REFUSED");
        QApplication::processEvents();
        std::printf("  %-44s %9.1f ms\n", "repaint", ms_since(clock));
        window.hide();
    }
    return 0;
}
