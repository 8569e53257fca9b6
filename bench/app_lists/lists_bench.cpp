// The parts and stock list files with large lists: a parts list file opened into the parts grid,
// a CSV table imported through the import window (the user's OK played by the dialog script, the
// window's check of every cell included) and the stock history's listing of its backups. Each case
// runs five times; the best and the median are printed.
//
//   bench_app_lists [rows] [backups]     default: 10000 rows, 5000 backups

#include "app/list_files.h"
#include "app/parts_grid.h"
#include "model/parts.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "settings/columns_settings.h"
#include "settings/grid_column_layouts.h"
#include "texts/languages.h"
#include "windows/import_data_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void time_case(const char* what, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        prepare();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        work();
        QApplication::processEvents();
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s best %8.1f ms   median %8.1f ms\n", what, ms.front(), ms[ms.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int backups = argc > 2 ? std::atoi(argv[2]) : 5000;
    if (argc <= 1) std::printf("usage: %s [rows] [backups]   (default 10000 5000)\n", argv[0]);
    QApplication app(argc, argv);
    set_language("English");
    QTemporaryDir folder;
    const QString work = folder.path() + "/";

    t_columns_settings columns;
    init_grid_columns(columns);

    // A parts list file and a CSV table of the same parts, lengths with and without fractions.
    t_parts_fractional_or_true_shape_array parts;
    QByteArray csv;
    uint32_t x = 12345;
    const char* materials[] = {"Alu 40x40", "Steel 20", "Oak 45", "PVC 60"};
    for (int i = 0; i < rows; ++i) {
        x = x * 1664525u + 1013904223u;
        auto& p = parts.items.emplace_back();
        p.length = fractional_double(static_cast<int32_t>(100 + (x >> 8) % 5900));
        p.quantity = 1 + (x >> 4) % 20;
        p.material = my_w_string(materials[(x >> 12) % 4]);
        p.label = my_w_string("frame part");
        csv += QByteArray::number(p.length.whole) + ((x & 3) == 0 ? " 3/8" : "") + "," +
               QByteArray::number(p.quantity) + ",40," + materials[(x >> 12) % 4] + ",frame part\n";
    }
    const QString list_path = work + "parts.xml";
    if (!save_parts_list_file(list_path, parts)) std::printf("cannot write %s\n", qPrintable(list_path));
    QFile table(work + "parts.csv");
    if (!table.open(QIODevice::WriteOnly) || table.write(csv) != csv.size())
        std::printf("cannot write the table\n");
    table.close();
    std::printf("%d parts rows, %d backups\n", rows, backups);

    t_grid grid;
    grid.resize(1000, 700);
    grid.show();
    setup_parts_grid(grid, columns.parts);
    Tf_import_data_window window;
    window.resize(900, 600);

    t_parts_fractional_or_true_shape_array opened;
    time_case(
        "open a parts list into the grid", [&] { clear_parts_grid(grid); },
        [&] {
            if (!open_parts_list_file(opened, list_path, window, columns)) std::printf("open failed\n");
            parts_array_to_grid(grid, columns.parts, opened);
        });

    columns.import_parts_order = {0, 1, 2, 3, 4, 5};
    time_case(
        "import a CSV table through the window", [&] { opened.clear(); },
        [&] {
            t_dialog_script script;
            script.answer_window("f_import_data_window", [&](QDialog&) { window.bbOk.click(); });
            if (!open_parts_list_file(opened, work + "parts.csv", window, columns))
                std::printf("import failed\n");
        });
    if (opened.count() != rows) std::printf("imported %d parts of %d\n", opened.count(), rows);

    // Backups of several years, every second day, and a few files that are not backups.
    QDir().mkpath(work + "backup/stock");
    for (int i = 0; i < backups; ++i) {
        const QString name = QStringLiteral("stock1d_%1_%2_%3_10_%4_00.xml")
                                 .arg(2010 + i / 360)
                                 .arg(1 + i / 30 % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + i % 30, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        QFile f(work + "backup/stock/" + name);
        if (!f.open(QIODevice::WriteOnly)) std::printf("cannot write %s\n", qPrintable(name));
    }
    QStringList listed;
    time_case(
        "list the stock backups", [] {}, [&] { listed = list_stock_backups(work); });
    if (listed.size() != backups)
        std::printf("listed %lld of %d\n", static_cast<long long>(listed.size()), backups);
    return 0;
}
