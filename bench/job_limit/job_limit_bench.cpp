// Memory of runs at and beyond the piece limit of a group. Run by hand from a Release build:
//   build/release/bench/job_limit/bench_job_limit [seconds]
//
// Cases, each in a child process so that its peak resident size is its own:
//   - the parts file with a quantity of 2,000,000,000 (tests/model/data), with its stock file:
//     the pipe group is refused before any record per piece is made, the rod group is cut;
//   - one group of exactly max_pieces_per_group pieces (20 lengths, bars of 6000 and 6500 in
//     plenty) at level 1, stopped from its progress function after the given seconds (60 by
//     default), as a user would: the memory a group at the limit asks for;
//   - the same with a tenth of the pieces, for scale.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/child_case.h"
#include "model/cutting_engine.h"
#include "model/materials.h"

namespace {

using t_clock = std::chrono::steady_clock;

double seconds_since(t_clock::time_point start) {
    return std::chrono::duration<double>(t_clock::now() - start).count();
}

void report(const char* name, const t_cutting_engine& e, const t_error_with_info& result, double seconds,
            int64_t progress_calls) {
    std::printf("%-34s %5d %6d %12d %9d %8.1f %9lld %9ld %s\n", name, result.code, result.index,
                e.placed_pieces_1d, e.results_1d.count, seconds, static_cast<long long>(progress_calls),
                peak_mib(), e.stopped_by_user() ? "stopped" : "finished");
}

void file_case() {
    auto e = std::make_unique<t_cutting_engine>();
    const std::string data = SARNEL_SOURCE_DIR "/tests/model/data/";
    if (!e->parts.load_file(data + "parts_quantity_2000000000.xml") ||
        !e->stock.load_file(data + "stock_two_materials.xml")) {
        std::printf("the data files do not load\n");
        return;
    }
    e->technical_parameters.parameters_1d.optimization_level = 100;
    int64_t calls = 0;
    const auto start = t_clock::now();
    const t_error_with_info result = e->run([&] { ++calls; }, 0, 0);
    report("quantity 2,000,000,000 file", *e, result, seconds_since(start), calls);
}

void group_case(const char* name, int64_t pieces, double stop_after) {
    auto e = std::make_unique<t_cutting_engine>();
    constexpr int32_t lengths = 20;
    for (int32_t k = 0; k < lengths; ++k) {
        t_part_fractional_or_true_shape part;
        part.kind = item_kind_linear;
        part.length = fractional_double(300 + 97 * k);
        part.quantity = static_cast<uint32_t>(pieces / lengths + (k < pieces % lengths ? 1 : 0));
        part.material = "pipe";
        part.id = k;
        e->parts.items.push_back(std::move(part));
    }
    for (int32_t length : {6000, 6500}) {
        t_stock_fractional_or_true_shape item;
        item.kind = item_kind_linear;
        item.length = fractional_double(length);
        item.quantity = static_cast<uint32_t>(pieces / 2);
        item.material = "pipe";
        item.id = e->stock.count();
        e->stock.items.push_back(std::move(item));
    }
    e->technical_parameters.parameters_1d.optimization_level = 1;
    e->technical_parameters.parameters_1d.cutter_thickness = fractional_double(3);
    int64_t calls = 0;
    const auto start = t_clock::now();
    t_cutting_engine& engine = *e;
    const t_error_with_info result = e->run(
        [&] {
            ++calls;
            if (seconds_since(start) > stop_after) engine.stop();
        },
        0, 0);
    report(name, *e, result, seconds_since(start), calls);
}

}  // namespace

int main(int argc, char** argv) {
    const double stop_after = argc > 1 ? std::atof(argv[1]) : 60.0;
    std::printf("piece limit of a group: %lld; groups stopped after %.0f s\n",
                static_cast<long long>(max_pieces_per_group), stop_after);
    std::printf("%-34s %5s %6s %12s %9s %8s %9s %9s %s\n", "job", "code", "index", "placed", "patterns", "s",
                "progress", "peak MiB", "end");
    run_in_child(file_case);
    run_in_child([&] { group_case("one group at the limit", max_pieces_per_group, stop_after); });
    run_in_child(
        [&] { group_case("one group, a tenth of the limit", max_pieces_per_group / 10, stop_after); });
    return 0;
}
