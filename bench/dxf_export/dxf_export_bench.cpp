// Speed and memory of the DXF export of cutting patterns. Run by hand from a Release build:
//   build/release/bench/dxf_export/bench_dxf_export [patterns ...]
//
// Cases (default 5,000 and 10,000): that many patterns of 20 pieces each, every export option on,
// every piece with a label, a customer and mitred ends, so each pattern gives 22 outlines and
// 102 texts. Each case runs in a child process so that its peak resident size is its own: the
// time covers drawing the patterns and writing the file; the peak includes the patterns.
// The written file is checked: its size, and that the handle seed lies above the last handle.

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/support/child_case.h"
#include "bench/support/patterns_1d.h"
#include "model/solution_fractional_1d.h"
#include "results/dxf_export_1d.h"
#include "settings/dxf_export_options.h"

namespace {

void run_case(int count) {
    t_list_of_bars patterns;
    fill_bench_patterns(patterns, count);
    t_dxf_export_options_1d o;
    o.export_bar_info = o.export_bar_contour = o.export_parts_customer = o.export_parts_size = true;
    o.export_parts_label = o.export_parts_angles = o.export_parts_contour = true;
    o.export_waste_contour = o.export_waste_size = true;
    const std::string path = "/tmp/bench_dxf_export_" + std::to_string(getpid()) + ".dxf";

    const auto start = std::chrono::steady_clock::now();
    const bool ok = export_1d_patterns_to_dxf(path, patterns, o) == t_dxf_export_result::written;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Before the file is read back for the checks below.
    const long peak = peak_mib();

    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    std::remove(path.c_str());
    // The last entity's handle: the last "5" of the entities section.
    const std::size_t objects = text.find("\nOBJECTS\n");
    const std::size_t last_handle = text.rfind("\n5\n", objects);
    const unsigned long last = std::strtoul(text.c_str() + last_handle + 3, nullptr, 16);
    const std::size_t seed_at = text.find("$HANDSEED\n");
    const unsigned long seed =
        std::strtoul(text.c_str() + text.find('\n', text.find('\n', seed_at) + 1) + 1, nullptr, 16);
    std::printf("%6d patterns  %s  %7.3f s  peak %5ld MiB  file %6.1f MiB  last handle %lx  seed %lx %s\n",
                count, ok ? "written" : "FAILED ", seconds, peak, text.size() / 1048576.0, last, seed,
                seed > last ? "ok" : "BELOW THE LAST HANDLE");
    if (!ok || seed <= last) std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {5000, 10000};
    bool all_ok = true;
    for (int count : counts)
        all_ok = run_in_child([count] { run_case(count); }) && all_ok;
    return all_ok ? 0 : 1;
}
