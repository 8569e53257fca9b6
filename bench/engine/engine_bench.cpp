// Speed and memory of a whole run through the cutting engine: notation checks, grouping, scaling,
// the 1D optimiser, the conversion into patterns and the statistics. Run by hand from a Release
// build:
//   build/release/bench/engine/bench_engine [level] [seed]
//
// Jobs: the example job of a first start (blade 3, useful leftovers from 500), and generated
// workshop jobs of 20,000 pieces: in one material as 100 rows, and in 3 materials once as 300 rows
// with quantities and once as one row per piece (as an imported list may come). Each job runs in a
// child process so that its peak resident size is its own. Every result is checked: each demanded
// piece cut exactly once.
//
// "longest gap" is the longest time without a progress call, counted from the start of the run to
// its end, so it is how long a click on Stop may wait at worst. The fingerprint is a hash of the
// patterns (stock, quantity, pieces and their places): equal fingerprints for a level and seed mean
// the same plan bit for bit.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/child_case.h"
#include "foundation/random_generator.h"
#include "model/cutting_engine.h"
#include "model/materials.h"

namespace {

using t_clock = std::chrono::steady_clock;

int32_t progress_calls = 0;
t_clock::time_point last_progress;
double longest_gap_ms = 0.0;

// Counts the call and the time since the one before (or since the start of the run).
void note_gap() {
    const t_clock::time_point now = t_clock::now();
    longest_gap_ms =
        std::max(longest_gap_ms, std::chrono::duration<double, std::milli>(now - last_progress).count());
    last_progress = now;
}

void count_progress() {
    ++progress_calls;
    note_gap();
}

// FNV-1a over the bytes of each value, in the order given.
struct t_fingerprint {
    uint64_t hash = 14695981039346656037ull;
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash ^= b;
            hash *= 1099511628211ull;
        }
    }
    void add(const fractional_double& value) {
        add(value.whole);
        add(value.numerator);
        add(value.denominator);
    }
};

uint64_t fingerprint(const t_cutting_engine& e) {
    t_fingerprint f;
    for (const t_node_single_link* node = e.results_1d.head; node; node = node->next) {
        const t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
        f.add(p.id);
        f.add(p.quantity);
        f.add(p.length);
        f.add(p.waste.length);
        for (const t_piece_fractional_1d& piece : p.pieces) {
            f.add(piece.id);
            f.add(piece.length);
            f.add(piece.start_bottom_x);
            f.add(piece.a1);
            f.add(piece.a2);
        }
    }
    return f.hash;
}

void add_part(t_cutting_engine& e, int32_t length, uint32_t quantity, const char* material) {
    t_part_fractional_or_true_shape part;
    part.kind = item_kind_linear;
    part.length = fractional_double(length);
    part.quantity = quantity;
    part.material = material;
    part.label = std::to_string(e.parts.count()).c_str();
    part.id = e.parts.count();
    e.parts.items.push_back(std::move(part));
}

void add_bar(t_cutting_engine& e, int32_t length, uint32_t quantity, const char* material, double price) {
    t_stock_fractional_or_true_shape item;
    item.kind = item_kind_linear;
    item.length = fractional_double(length);
    item.quantity = quantity;
    item.material = material;
    item.price = price;
    item.id = e.stock.count();
    e.stock.items.push_back(std::move(item));
}

// 20,000 pieces of 200 to 3000 mm over one or three profiles, each with bars of 6000 and 6500 mm
// in plenty. rows_per_material piece types share each profile's pieces in random proportions; with
// one row per piece every row has quantity 1.
void workshop_job(t_cutting_engine& e, int32_t rows_per_material, bool row_per_piece,
                  int32_t material_count = 3) {
    const char* materials[] = {"pipe 40", "angle 30", "flat 50"};
    const int32_t pieces_per_material[] = {material_count == 1 ? 20000 : 8000, 7000, 5000};
    t_random_generator random;
    random.seed(20000);
    for (int32_t m = 0; m < material_count; ++m) {
        std::vector<int32_t> lengths;
        std::vector<uint32_t> weights;
        uint32_t weight_total = 0;
        for (int32_t t = 0; t < rows_per_material; ++t) {
            lengths.push_back(static_cast<int32_t>(random.next_in_range(200, 3001)));
            weights.push_back(random.next_in_range(1, 11));
            weight_total += weights.back();
        }
        std::vector<uint32_t> counts(lengths.size(), 0);
        for (int32_t i = 0; i < pieces_per_material[m]; ++i) {
            uint32_t pick = random.next_in_range(0, weight_total);
            std::size_t t = 0;
            while (pick >= weights[t]) {
                pick -= weights[t];
                ++t;
            }
            if (row_per_piece)
                add_part(e, lengths[t], 1, materials[m]);
            else
                ++counts[t];
        }
        for (std::size_t t = 0; t < counts.size(); ++t)
            if (counts[t] > 0) add_part(e, lengths[t], counts[t], materials[m]);
        add_bar(e, 6000, 20000, materials[m], 60);
        add_bar(e, 6500, 20000, materials[m], 65);
    }
}

// Each demanded piece cut exactly once, and only pieces that were demanded.
std::string check(const t_cutting_engine& e) {
    std::vector<int64_t> cut(e.parts.items.size(), 0);
    for (const t_node_single_link* node = e.results_1d.head; node; node = node->next) {
        const t_solution_fractional_1d& p = *t_list_of_bars::bar_of(node);
        for (const t_piece_fractional_1d& piece : p.pieces) {
            if (piece.id < 0 || static_cast<std::size_t>(piece.id) >= cut.size()) return "piece of no part";
            cut[static_cast<std::size_t>(piece.id)] += p.quantity;
        }
    }
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (cut[i] != e.parts.items[i].quantity)
            return "part " + std::to_string(i) + " cut " + std::to_string(cut[i]);
    return "ok";
}

template <class Fill>
void bench_case(const char* name, int32_t level, int32_t seed, Fill fill) {
    auto engine = std::make_unique<t_cutting_engine>();
    t_bars_type_array materials;
    fill(*engine);
    materials.add_materials_of_parts(engine->parts);
    materials.add_materials_of_stock(engine->stock);
    engine->materials = &materials;
    t_parameters_1d_fractional& p = engine->technical_parameters.parameters_1d;
    p.cutter_thickness = fractional_double(3);
    p.minimal_useful_size = fractional_double(500);
    p.optimization_level = level;
    p.random_seed = seed;

    const auto start = t_clock::now();
    last_progress = start;
    const t_error_with_info result = engine->run(count_progress, 0, 0);
    note_gap();
    const double run_ms = std::chrono::duration<double, std::milli>(t_clock::now() - start).count();
    const auto statistics_start = std::chrono::steady_clock::now();
    engine->compute_statistics_1d();
    const double statistics_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - statistics_start)
            .count();

    int64_t bars = 0;
    for (const t_node_single_link* node = engine->results_1d.head; node; node = node->next)
        bars += t_list_of_bars::bar_of(node)->quantity;
    std::printf("%-28s %6d %7d %6d %8lld %6.2f %10.1f %9.1f %9d %9.1f %9ld %016llx %s\n", name,
                engine->parts.count(), engine->parts.count_pieces(), engine->results_1d.count,
                static_cast<long long>(bars), engine->totals_1d.size_of_parts_percent, run_ms, statistics_ms,
                progress_calls, longest_gap_ms, peak_mib(),
                static_cast<unsigned long long>(fingerprint(*engine)),
                (std::string("code ") + std::to_string(result.code) + ", " + check(*engine)).c_str());
}

template <class Fill>
void bench(const char* name, int32_t level, int32_t seed, Fill fill) {
    run_in_child([&] { bench_case(name, level, seed, fill); });
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t level = argc > 1 ? std::atoi(argv[1]) : 100;
    const int32_t seed = argc > 2 ? std::atoi(argv[2]) : 1;
    std::printf("cutting engine, level %d, seed %d\n", level, seed);
    std::printf("%-28s %6s %7s %6s %8s %6s %10s %9s %9s %9s %9s %-16s %s\n", "job", "rows", "pieces", "kinds",
                "bars", "used%", "run ms", "stats ms", "progress", "gap ms", "peak MiB", "fingerprint",
                "check");
    std::fflush(stdout);
    bench("example job", level, seed, [](t_cutting_engine& e) { e.load_example_job(); });
    bench("20k pieces, 1 x 100 rows", level, seed,
          [](t_cutting_engine& e) { workshop_job(e, 100, false, 1); });
    bench("20k pieces, 3 x 100 rows", level, seed, [](t_cutting_engine& e) { workshop_job(e, 100, false); });
    bench("20k pieces, a row each", level, seed, [](t_cutting_engine& e) { workshop_job(e, 100, true); });
    return 0;
}
