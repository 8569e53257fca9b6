// Speed and memory of the results files. Run by hand from a Release build:
//   build/release/bench/results_files/bench_results_files [patterns [statistics rows]]
//
// Cases (defaults 10,000 patterns and 10,000 rows): the cutting patterns of 20 pieces each, every
// piece column shown and every piece with a label and a customer, as a CSV file and as a
// workbook; and a statistics page of that many rows printed to a PDF file. Each case runs in a
// child process so that its peak resident size is its own; the peak includes the patterns or
// the grid. The written files are checked for their size.

#include <unistd.h>

#include <QApplication>
#include <QPrinter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/support/child_case.h"
#include "bench/support/patterns_1d.h"
#include "model/solution_fractional_1d.h"
#include "platform/grid.h"
#include "results/patterns_files_1d.h"
#include "settings/column_sets.h"

namespace {

// Every column of the piece table shown, in the order of the members.
t_columns_pieces_1d all_columns() {
    t_columns_pieces_1d c;
    int i = 0;
    for (t_column_info* column :
         {&c.index,          &c.length,       &c.height,    &c.label,      &c.grinding_left,
          &c.grinding_right, &c.customer,     &c.color,     &c.ox_rotated, &c.oy_rotated,
          &c.oz_rotated,     &c.start_bottom, &c.start_top, &c.end_bottom, &c.end_top,
          &c.angle1,         &c.angle2,       &c.price,     &c.mass,       &c.area})
        *column = {i++, 80, true};
    return c;
}

std::string temp_path(const char* extension) {
    return "/tmp/bench_results_files_" + std::to_string(getpid()) + extension;
}

// Times body, then reports it with the size of the file it wrote, which is removed.
void report(const char* what, int count, const std::string& path, const std::function<bool()>& body) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    const bool ok = body();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // On a busy machine the processor time tells more than the clock on the wall.
    const double cpu = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    const long peak = peak_mib();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::filesystem::remove(path, error);
    std::printf("%-22s %6d  %s  %7.3f s (processor %7.3f s)  peak %5ld MiB  file %7.1f MiB\n", what, count,
                ok && size > 0 ? "written" : "FAILED ", seconds, cpu, peak,
                static_cast<double>(size) / 1048576.0);
    if (!ok || size == 0) std::exit(1);
}

void patterns_case(int count, bool csv) {
    t_list_of_bars patterns;
    fill_bench_patterns(patterns, count);
    for (t_node_single_link* node = patterns.head; node; node = node->next) {
        t_solution_fractional_1d* bar = t_list_of_bars::bar_of(node);
        bar->material = my_w_string("Steel S235");
        bar->mass = bench_length(84.5);
    }
    const t_columns_pieces_1d columns = all_columns();
    const std::string path = temp_path(csv ? ".csv" : ".xlsx");
    report(csv ? "patterns as CSV" : "patterns as workbook", count, path, [&] {
        return csv ? export_csv(patterns, path, u';', u',', columns, -1)
                   : export_xlsx(patterns, path, u',', columns, -1);
    });
}

void statistics_case(int rows, int argc, char** argv) {
    QApplication app(argc, argv);
    t_grid grid;
    grid.hide();
    grid.set_fixed_rows(1);
    grid.set_column_count(5);
    grid.set_row_count(rows + 1);
    const char* header[] = {"#", "Length", "Quantity", "Material", "Label"};
    for (int c = 0; c < 5; ++c)
        grid.set_cell_text(c, 0, QString::fromLatin1(header[c]));
    for (int r = 1; r <= rows; ++r) {
        grid.set_cell_int(0, r, r);
        grid.set_cell_text(1, r, QString::number(400 + r % 1000) + QStringLiteral(",5"));
        grid.set_cell_int(2, r, 1 + r % 9);
        grid.set_cell_text(3, r, QStringLiteral("Steel S235"));
        grid.set_cell_text(4, r, QStringLiteral("Part ") + QString::number(r));
    }
    grid.print_options().fit_to_page_width = true;
    const std::string path = temp_path(".pdf");
    report("statistics page to PDF", rows, path, [&] {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setDocName(QStringLiteral("Sarnel 1D - statistics"));
        return grid.print(printer);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int patterns = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 10000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bool all_ok = run_in_child([&] { patterns_case(patterns, true); });
    all_ok = run_in_child([&] { patterns_case(patterns, false); }) && all_ok;
    all_ok = run_in_child([&] { statistics_case(rows, argc, argv); }) && all_ok;
    return all_ok ? 0 : 1;
}
