// Speed and memory of printing adhesive labels for the pieces of the cutting patterns to a PDF
// file. Run by hand from a Release build:
//   build/release/bench/labels/bench_labels [labels ...]
//
// Cases (default 2,500, 5,000, 10,000 and 20,000 labels): patterns of 20 pieces, each piece with a
// label and a customer and every text of the label shown, on the default sheet of 3 by 8 labels
// (10,000 labels fill 417 pages). Each case runs in a child process so that its peak resident size
// is its own, printed with the peak before the job began (the application and the patterns); the
// time covers the whole job, from the first label to the file closed. The pages of the file are
// counted from it.

#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/child_case.h"
#include "model/solution_fractional_1d.h"
#include "platform/print_dialog.h"
#include "results/adhesive_labels_print_1d.h"
#include "settings/adhesive_labels_settings.h"

namespace {

fractional_double fd(double x) {
    fractional_double f;
    f.assign_double(x);
    return f;
}

void fill(t_list_of_bars& patterns, int labels) {
    for (int b = 0; b * 20 < labels; ++b) {
        auto* bar = new t_solution_fractional_1d;
        bar->length = fd(12000);
        bar->width = fd(60);
        bar->quantity = 1;
        bar->material = my_w_string("Aluminium 60x40");
        for (int i = 0; i < 20 && b * 20 + i < labels; ++i) {
            t_piece_fractional_1d& p = bar->pieces.emplace_back();
            p.length = fd(400 + (b * 7 + i * 13) % 180 + 0.5);
            char label[32];
            std::snprintf(label, sizeof label, "P%d-%d", b, i);
            p.label = my_w_string(label);
            p.customer = my_w_string("Customer name");
        }
        patterns.add_bar(bar);
    }
}

// The page count pdfinfo reads from the file; -1 when it cannot.
int pages_of(const std::string& pdf) {
    const std::string command = "pdfinfo '" + pdf + "' 2>/dev/null | sed -n 's/^Pages: *//p'";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    int pages = -1;
    if (std::fscanf(out, "%d", &pages) != 1) pages = -1;
    pclose(out);
    return pages;
}

void run_case(int labels) {
    t_list_of_bars patterns;
    fill(patterns, labels);
    t_adhesive_labels_settings settings;
    settings.print_linear_items = true;
    settings.show_custom_text1 = true;
    settings.custom_text1 = my_w_string("Handle with care");
    const std::string path = "/tmp/bench_labels_" + std::to_string(getpid()) + ".pdf";
    const long before = peak_kib();

    const auto start = std::chrono::steady_clock::now();
    bool ok;
    {
        const std::unique_ptr<QPrinter> printer = make_pdf_printer(QString::fromStdString(path));
        printer->setDocName("Adhesive labels");
        t_print_job_label_canvas canvas(*printer);
        ok = print_result_labels(canvas, settings, my_w_string("Velmora Joinery"), patterns);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peak = peak_kib();
    const long bytes = QFile(QString::fromStdString(path)).size();
    const int pages = pages_of(path);
    std::remove(path.c_str());
    std::printf(
        "%7d labels  %4d pages  %6.2f s  peak %5.1f MiB (%4.1f MiB before the job)  file %4.1f MiB%s\n",
        labels, pages, seconds, peak / 1024.0, before / 1024.0, bytes / 1048576.0,
        ok ? "" : "  PRINT FAILED");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime_dir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
    std::vector<int> cases;
    for (int i = 1; i < argc; ++i)
        cases.push_back(std::atoi(argv[i]));
    if (cases.empty()) cases = {2500, 5000, 10000, 20000};
    int argc_qt = 1;
    for (int labels : cases) {
        run_in_child([&] {
            QApplication app(argc_qt, argv);
            run_case(labels);
        });
    }
    return 0;
}
