// Time and peak memory of filling one bar by exact subset sum, for short and long bars (in
// scaled units) and few or many candidates, and of a bar too long for the tables. Each case runs in a child
// process so that its peak resident size is its own. Run by hand from a Release build:
//   build/release/bench/engine_1d/bench_single_bar_fill [repeats]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/support/child_case.h"
#include "engine_1d/optimizer_single_bar_1d.h"
#include "foundation/random_generator.h"

namespace {

struct bench_case {
    int32_t bar_length;
    int32_t candidates;
    bool exact_reachable;  // false: even pieces on an odd bar, so the table is never cut short
};

void note_bar(void*, void*) {}

// Candidate sets drawn once: lengths between a fortieth and a quarter of the bar, longest
// first as the run hands them over, ties kept adjacent.
std::vector<std::vector<int32_t>> draw_sets(const bench_case& c, int sets) {
    t_random_generator random;
    random.seed(12345);
    const uint32_t shortest = static_cast<uint32_t>(c.bar_length / 40);
    const uint32_t longest = static_cast<uint32_t>(c.bar_length / 4);
    std::vector<std::vector<int32_t>> out;
    for (int s = 0; s < sets; ++s) {
        std::vector<int32_t> lengths;
        for (int32_t i = 0; i < c.candidates; ++i) {
            auto len = static_cast<int32_t>(random.next_in_range(shortest, longest + 1));
            if (!c.exact_reachable) len &= ~1;
            lengths.push_back(len);
        }
        std::sort(lengths.rbegin(), lengths.rend());
        out.push_back(lengths);
    }
    return out;
}

void run_case(const bench_case& c, int repeats) {
    const auto sets = draw_sets(c, 16);
    const long before_kib = peak_kib();
    t_optimizer_single_bar_1d bar;
    bar.set_budget(1000000000);
    bar.blade_width = 0;
    bar.stock.length = c.bar_length;
    bar.set_callbacks(nullptr, nullptr, note_bar, nullptr);
    t_random_generator random;
    random.seed(1);

    auto fill = [&](const std::vector<int32_t>& lengths) {
        bar.set_number_of_parts(static_cast<int32_t>(lengths.size()));
        for (std::size_t i = 0; i < lengths.size(); ++i)
            bar.parts[static_cast<int32_t>(i)].length = lengths[i];
        bar.fill_bar(random);
    };

    using clock = std::chrono::steady_clock;
    auto t0 = clock::now();
    fill(sets[0]);  // allocates and clears the tables
    const double first_ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    const double first_waste = bar.waste.length;

    t0 = clock::now();
    for (int r = 0; r < repeats; ++r)
        fill(sets[static_cast<std::size_t>(r) % sets.size()]);
    const double mean_ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count() / repeats;

    std::printf(
        "L=%-7d candidates=%-4d %-9s first fill %9.3f ms   next fills %9.3f ms   "
        "peak RSS %7ld KiB (%+ld KiB over start)   waste of first %g\n",
        c.bar_length, c.candidates, c.exact_reachable ? "random" : "no-exact", first_ms, mean_ms, peak_kib(),
        peak_kib() - before_kib, first_waste);
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const bench_case cases[] = {
        {6000, 50, true},
        {6000, 500, true},
        {600000, 50, true},
        {600000, 500, true},
        {6001, 50, false},
        {6001, 500, false},
        {600001, 50, false},
        {600001, 500, false},
        // Past the table memory limit: first fit, whatever the budget.
        {200000000, 500, true},
    };
    std::printf("single-bar subset-sum fill, blade 0, %d repeated fills per case\n", repeats);
    std::fflush(stdout);
    for (const bench_case& c : cases) {
        run_in_child([&] { run_case(c, repeats); });
    }
    return 0;
}
