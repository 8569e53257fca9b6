// A large job saved as a project and loaded back: parts, stock, technical parameters, materials,
// 1D patterns and the program information, as Export (Everything) writes them and Import reads
// them. Each case runs in a child process of its own, five times; the best and the median are
// printed with the child's peak resident size.
//
//   bench_app_projects [parts [stock [patterns]]]     default: 10000 2000 2000

#include "app/project_files.h"
#include "bench/support/child_case.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "model/project_records.h"
#include "model/solution_fractional_1d.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const materials_names[] = {"Alu 40x40", "Steel 20", "Oak 45", "PVC 60"};

// (x >> 8) % 5900 gives whole lengths from 100 to 5999, and a quarter of the values (x & 3 == 0)
// get " 3/8"; for x = 0x1234 this is 100 + 18 = 118, and 0x1234 & 3 is 0, so the text is "118
// 3/8".
fractional_double length_of(uint32_t x) {
    fractional_double v;
    std::string text = std::to_string(100 + (x >> 8) % 5900);
    if ((x & 3) == 0) text += " 3/8";
    v.parse_text(text.c_str());
    return v;
}

// A workshop job: lengths with and without fractions, a few materials, mitres, prices, and
// patterns of five pieces each.
void make_job(t_cutting_engine& e, t_bars_type_array& materials, t_prg_extra_info& info, int parts, int stock,
              int patterns) {
    // A fixed seed makes the same job for the same sizes on every invocation.
    uint32_t x = 12345;
    // The step wraps modulo 2^32 through uint32_t; the fields after each call read x, which
    // already holds the new value.
    auto next = [&x] { return x = x * 1664525u + 1013904223u; };
    for (int i = 0; i < parts; ++i) {
        t_part_fractional_or_true_shape p;
        p.length = length_of(next());
        p.width.assign_double(40);
        p.quantity = 1 + (x >> 4) % 20;
        p.material = my_w_string(materials_names[(x >> 12) % 4]);
        p.label = my_w_string("frame part");
        p.customer = my_w_string("Workshop customer");
        p.angle_1 = (x & 8) ? 45 : 90;
        p.use_it = i % 10 == 9 ? 0 : 1;
        p.id = i;
        e.parts.items.push_back(std::move(p));
    }
    for (int i = 0; i < stock; ++i) {
        t_stock_fractional_or_true_shape s;
        // The OR changes only the value passed to length_of, not x, so quantity, material and
        // price below read the unaltered draw; bits 8 to 19 do not touch x & 3, so the fraction
        // choice is the same as for the plain draw.
        s.length = length_of(next() | 0xFFF00u);
        s.quantity = 1 + (x >> 4) % 50;
        s.material = my_w_string(materials_names[(x >> 12) % 4]);
        // Prices run from 0 to 99.75 in steps of 0.25; priorities from 0 to 2.
        s.price = 0.25 * ((x >> 6) % 400);
        s.priority = (x >> 3) % 3;
        s.id = i;
        e.stock.items.push_back(std::move(s));
    }
    for (int i = 0; i < patterns; ++i) {
        auto* bar = new t_solution_fractional_1d();
        // The bar refers to a stock index; max(stock, 1) keeps the modulo away from zero when no
        // stock is asked for.
        bar->id = i % std::max(stock, 1);
        bar->length.assign_double(6000);
        bar->quantity = 1 + next() % 4;
        bar->material = my_w_string(materials_names[(x >> 12) % 4]);
        for (int k = 0; k < 5; ++k) {
            t_piece_fractional_1d piece;
            // As above, max(parts, 1) avoids a modulo by zero; the piece length then reuses this
            // same x rather than drawing a new one.
            piece.id = static_cast<int32_t>(next() % std::max(parts, 1));
            piece.length = length_of(x);
            piece.label = my_w_string("frame part");
            bar->pieces.push_back(piece);
        }
        bar->waste.length.assign_double(120);
        e.results_1d.add_bar(bar);
    }
    for (const char* name : materials_names)
        materials.add_name(name);
    info.program_version = "11.14.4.0";
    info.comments = "Benchmark job\nsecond line";
}

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(const char* what, std::vector<double> ms) {
    // The vector is taken by value, so sorting it here leaves the caller's copy alone; with five
    // runs the median is ms[2].
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s best %8.1f ms   median %8.1f ms   peak %5ld MiB\n", what, ms.front(),
                ms[ms.size() / 2], peak_mib());
}

}  // namespace

int main(int argc, char** argv) {
    const int parts = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int stock = argc > 2 ? std::atoi(argv[2]) : 2000;
    const int patterns = argc > 3 ? std::atoi(argv[3]) : 2000;
    if (argc <= 1) std::printf("usage: %s [parts [stock [patterns]]]   (default 10000 2000 2000)\n", argv[0]);
    // A fixed folder below the system temporary folder; it is removed at the end whatever the
    // outcome.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sarnel_bench_projects";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "job.xml").string();
    std::printf("%d parts, %d stock items, %d patterns\n", parts, stock, patterns);

    // Save and load run in separate children, so the load's figures do not carry the memory of the
    // job that was built for the save.
    bool ok = run_in_child([&] {
        t_cutting_engine e;
        t_materials_types m;
        t_prg_extra_info info;
        make_job(e, m, info, parts, stock, patterns);
        std::vector<double> ms;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            // _exit ends the child at once with status 1, without running destructors; each run
            // overwrites the same file, and the last one is what the load reads.
            if (!save_project_file(path, engine_job_content(e, m, info))) _exit(1);
            ms.push_back(ms_since(start));
        }
        report("save", ms);
        std::printf("file size                          %.1f MiB\n",
                    static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0));
    });
    // The load runs only when the save succeeded, since it needs the file the save child left on
    // disk.
    ok = ok && run_in_child([&] {
             std::vector<double> ms;
             for (int run = 0; run < 5; ++run) {
                 // A fresh engine for each run, so every load fills empty containers and the
                 // counts below compare with the requested sizes.
                 t_cutting_engine e;
                 t_materials_types m;
                 t_prg_extra_info info;
                 const auto start = std::chrono::steady_clock::now();
                 if (!load_project_file(path, engine_job_content(e, m, info))) _exit(1);
                 ms.push_back(ms_since(start));
                 // Status 2 sets wrong counts apart from a failed load, which gives status 1.
                 if (e.parts.count() != parts || e.stock.count() != stock || e.results_1d.count != patterns)
                     _exit(2);
             }
             report("load", ms);
         });
    std::filesystem::remove_all(folder);
    if (!ok) std::printf("a case failed\n");
    return ok ? 0 : 1;
}
