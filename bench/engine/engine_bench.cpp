// Speed and memory of a whole run through the cutting engine: notation checks, grouping, scaling,
// the 1D optimiser, the conversion into patterns and the statistics. Run by hand from a Release
// build:
//   build/release/bench/engine/bench_engine [level] [seed]
//       [all|workshop|lengths|shapes|resolution|scales|stop] [job]
//
// Jobs ("workshop"): the example job of a first start (blade 3, useful leftovers from 500), and
// generated workshop jobs of 20,000 pieces: in one material as 100 rows, and in 3 materials once
// as 300 rows with quantities and once as one row per piece (as an imported list may come); and
// the last once more with 40,000 pieces.
// Jobs of many lengths ("lengths"): one profile of 1,000, 5,000, 10,000 and 20,000 distinct
// lengths of 10 pieces each, on 5 stock lengths, as many bars of each as there are lengths (about
// twice what the job takes). The pattern heuristic's covering program has a row and a starting
// pattern per length of a group: a run must neither go quiet nor grow with the square of them.
// Jobs of other shapes ("shapes"; a job's name as the last argument runs it alone): 250,000 stock
// bars in 5 lengths for 50,000 pieces; 200,000 pieces in 100 rows and in a row each, and a million
// in 20 rows, on two stock lengths; 20,000 pieces on 500 stock lengths; 2,000 materials of 10
// pieces; 200,000 mitred pieces, past the bar-by-bar heuristics (20,000 take their mitre layouts
// for tens of minutes at level 100); 20,000 pieces on stock of 500 priorities. Each grows
// one dimension of a job (stock bars, pieces, rows, stock lengths, groups, the mitre pass, the
// stock groups) past what the other jobs reach.
// Jobs written finer ("resolution"; a set's name, or a job's, as the last argument runs it alone):
// the same job with its lengths written to whole millimetres, to tenths and to hundredths (as a
// parts list exported by a CAD program may come), or to whole inches and to sixteenths. A run's
// time must grow with its work, not with how finely its lengths are written, which sets how many
// units the optimiser's lengths hold. "workshop": 40 lengths of 25 pieces, 174 to 2771 mm, on bars
// of 6 and 12 m; "leftover rule": the same, refusing leftovers between 50 and 500 mm; "inches":
// 40 lengths of 7" to 109" on bars of 20' and 24', a blade of 1/8", useful leftovers from 20";
// "200 m coils": the workshop's pieces on stock of one length of 200 m; "400 lengths x 3"; "tiny
// pieces": 40 lengths of 100 pieces, 5 to 60 mm, on bars of 6 and 12 m; "mitred": the workshop's
// pieces with ends at 45 and 135 degrees. The stock used is in metres, or in feet.
// Jobs of other shapes written finer ("scales"; a set's name, or a job's, as the last argument runs
// it alone): lists drawn to the hundredth and written to whole millimetres (rounded up), tenths
// and hundredths, and published kinds of instance in whole units with every length and the bar
// times 1, 10 and 100. "110 lengths": 110 lengths of 900 to 1,200 mm, one piece each, on bars of
// 6 m, no blade, then the same in whole millimetres with blades of 3, 2.5 and 2.55 mm (a blade
// written finer puts the whole job in finer units); "45 x 20 rule": 45 lengths of 850 to 1,250 mm,
// 20 pieces each, bars of 6 and 12 m, blade 3, leftovers refused between 50 and 500 mm; "45 x 20":
// the same without the rule; "180 lengths": 180 lengths of 2,400 to 4,200 mm, one each, 12 m bars,
// blade 3; "fifths": 100, 110 and 120 pieces of 150 to 200 on bars of 1,000, no blade; "triplets":
// 60 pieces in triples that fill a bar of 1,000 exactly; "hard": 200 pieces of 20,000 to 35,000
// on bars of 100,000; the last two without a blade. The workshop job of "resolution" runs with
// them. Stock is in metres, or in bars of the instance.
// Each job runs in a child process so that its peak resident size is its own. Every result is
// checked: each demanded piece cut exactly once.
//
// "gap ms" is the longest time without a progress call, counted from the start of the run to its
// end, so it is how long a click on Stop may wait at worst; "cpu gap" is the same in the processor
// time of the run's thread, which a busy machine does not stretch, and "run cpu ms" the run's own
// processor time, the figure to set against another build's on such a machine. The fingerprint
// is a hash of the patterns (stock, quantity, pieces and their places): equal fingerprints for a
// level and seed mean the same plan bit for bit.
//
// Stop ("stop"): a job is run twice, then again with Stop clicked at each eighth of the second
// run's time; the click is taken at the next progress call, as the progress window lets its events
// run there, which passes the stop on to the optimiser, and the run then ends. "taken ms" is the
// time from the click to that call, "ended ms" to the run's return (what runs to its end after a
// stop included: the preparation's sorts, the leftover step, the conversion and statistics of what
// was found), worst and mean of the clicks taken before the run ended. The jobs: 5,000 lengths as
// above, and 200 lengths of 10 pieces, whose time goes to the pattern program: every pass solves
// programs of 200 rows and generates columns for them.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bench/support/child_case.h"
#include "bench/support/scaled_jobs.h"
#include "bench/support/workshop_jobs.h"
#include "model/cutting_engine.h"
#include "model/materials.h"

namespace {

using t_clock = std::chrono::steady_clock;

int32_t progress_calls = 0;
t_clock::time_point last_progress;
double longest_gap_ms = 0.0;
double last_progress_cpu_ms = 0.0;
double longest_cpu_gap_ms = 0.0;

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Counts the call and the time since the one before (or since the start of the run).
void note_gap() {
    const t_clock::time_point now = t_clock::now();
    longest_gap_ms =
        std::max(longest_gap_ms, std::chrono::duration<double, std::milli>(now - last_progress).count());
    last_progress = now;
    const double cpu = thread_cpu_ms();
    longest_cpu_gap_ms = std::max(longest_cpu_gap_ms, cpu - last_progress_cpu_ms);
    last_progress_cpu_ms = cpu;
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

// The parameters a job runs with: the workshop's unless the job sets its own after them.
void no_settings(t_cutting_engine&) {}

// The line of a job of the workshop table, or with stock_per_unit > 0 of the resolution table,
// whose stock is printed in the job's own unit of stock (the job's length unit times
// stock_per_unit: metres of a job in millimetres, feet of one in inches).
template <class Fill, class Settings = decltype(&no_settings)>
void bench_case(const char* name, int32_t level, int32_t seed, Fill fill, Settings settings = &no_settings,
                double stock_per_unit = 0.0) {
    auto engine = std::make_unique<t_cutting_engine>();
    t_bars_type_array materials;
    fill(*engine);
    prepare_workshop_run(*engine, materials, level, seed);
    settings(*engine);

    const auto start = t_clock::now();
    last_progress = start;
    const double start_cpu_ms = thread_cpu_ms();
    last_progress_cpu_ms = start_cpu_ms;
    const t_error_with_info result = engine->run(count_progress, 0, 0);
    note_gap();
    const double run_ms = std::chrono::duration<double, std::milli>(t_clock::now() - start).count();
    const double run_cpu_ms = thread_cpu_ms() - start_cpu_ms;
    const auto statistics_start = std::chrono::steady_clock::now();
    engine->compute_statistics_1d();
    const double statistics_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - statistics_start)
            .count();

    int64_t bars = 0;
    for (const t_node_single_link* node = engine->results_1d.head; node; node = node->next)
        bars += t_list_of_bars::bar_of(node)->quantity;
    const std::string check =
        std::string("code ") + std::to_string(result.code) + ", " + check_each_piece_cut_once(*engine);
    if (stock_per_unit > 0.0) {
        std::printf("%-28s %6d %7d %8lld %10.3f %10.1f %10.1f %9d %9.1f %9.1f %9ld %016llx %s\n", name,
                    engine->parts.count(), engine->parts.count_pieces(), static_cast<long long>(bars),
                    engine->totals_1d.size_of_stock.to_double() / stock_per_unit, run_ms, run_cpu_ms,
                    progress_calls, longest_gap_ms, longest_cpu_gap_ms, peak_mib(),
                    static_cast<unsigned long long>(fingerprint(*engine)), check.c_str());
        return;
    }
    std::printf("%-28s %6d %7d %6d %8lld %6.2f %10.1f %10.1f %9.1f %9d %9.1f %9.1f %9ld %016llx %s\n", name,
                engine->parts.count(), engine->parts.count_pieces(), engine->results_1d.count,
                static_cast<long long>(bars), engine->totals_1d.size_of_parts_percent, run_ms, run_cpu_ms,
                statistics_ms, progress_calls, longest_gap_ms, longest_cpu_gap_ms, peak_mib(),
                static_cast<unsigned long long>(fingerprint(*engine)), check.c_str());
}

template <class Fill>
void bench(const char* name, int32_t level, int32_t seed, Fill fill) {
    run_in_child([&] { bench_case(name, level, seed, fill); });
}

// One profile of `lengths` distinct lengths, drawn from 200 to 3000 mm in tenths of a millimetre,
// `each` pieces of every one; stock of 5000, 5500, 6000, 6500 and 7000 mm, priced by length, as
// many bars of each as there are lengths.
void distinct_lengths_job(t_cutting_engine& e, int32_t lengths, uint32_t each) {
    constexpr int32_t shortest = 2000;  // tenths of a millimetre
    constexpr int32_t choices = 28000;
    std::vector<int32_t> grid(choices);
    for (int32_t i = 0; i < choices; ++i)
        grid[static_cast<std::size_t>(i)] = shortest + i;
    t_random_generator random;
    random.seed(lengths);
    for (int32_t t = 0; t < lengths && t < choices; ++t) {
        const auto pick = static_cast<std::size_t>(random.next_in_range(static_cast<uint32_t>(t), choices));
        std::swap(grid[static_cast<std::size_t>(t)], grid[pick]);
        add_part(e, 0, each, "pipe 40");
        e.parts.items.back().length.assign_double(grid[static_cast<std::size_t>(t)] / 10.0);
    }
    for (int32_t length = 5000; length <= 7000; length += 500)
        add_bar(e, length, static_cast<uint32_t>(lengths), "pipe 40", length / 100.0);
}

// A job of a given shape: `pieces` pieces of 200 to 3000 mm in `rows` rows a material, each row of
// its own length at random, over `materials` materials; `lengths` stock lengths from 5000 mm to
// 7000 mm, evenly spread in tenths of a millimetre, `bars` bars of each (as many as the pieces
// when 0), split over `priorities` rows of a priority each. Mitred pieces have one end at 45
// degrees and the other at 135.
struct t_shape {
    int32_t pieces = 0;
    int32_t rows = 0;
    int32_t materials = 1;
    int32_t lengths = 2;
    uint32_t bars = 0;  // of each stock length; 0: as many as there are pieces
    bool mitred = false;
    int32_t priorities = 1;  // stock rows of each length, each of its own priority
};

void shape_job(t_cutting_engine& e, const t_shape& shape) {
    t_random_generator random;
    random.seed(static_cast<uint32_t>(shape.pieces) + static_cast<uint32_t>(shape.rows));
    for (int32_t m = 0; m < shape.materials; ++m) {
        const std::string material = "profile " + std::to_string(m);
        const int32_t pieces = shape.pieces / shape.materials;
        for (int32_t r = 0; r < shape.rows; ++r) {
            const auto quantity =
                static_cast<uint32_t>(pieces / shape.rows + (r < pieces % shape.rows ? 1 : 0));
            if (quantity == 0) continue;
            add_part(e, static_cast<int32_t>(random.next_in_range(200, 3001)), quantity, material.c_str());
            if (shape.mitred) {
                e.parts.items.back().angle_1 = 45.0;
                e.parts.items.back().angle_2 = 135.0;
            }
        }
        const uint32_t bars = shape.bars > 0 ? shape.bars : static_cast<uint32_t>(pieces);
        for (int32_t l = 0; l < shape.lengths; ++l)
            for (int32_t p = 0; p < shape.priorities; ++p) {
                const double length = 5000.0 + 2000.0 * l / shape.lengths;
                add_bar(e, 0, bars / static_cast<uint32_t>(shape.priorities) + 1, material.c_str(),
                        length / 100.0);
                e.stock.items.back().length.assign_double(std::round(length * 10.0) / 10.0);
                e.stock.items.back().priority = p;
            }
    }
}

// The settings of a job in inches: a blade of 1/8", useful leftovers from 20".
void inch_settings(t_cutting_engine& e) {
    t_parameters_1d_fractional& p = e.technical_parameters.parameters_1d;
    p.cutter_thickness = fractional_double(0);
    p.cutter_thickness.numerator = 1;
    p.cutter_thickness.denominator = 8;
    p.minimal_useful_size = fractional_double(20);
}

// The workshop's settings with the leftover rule set: a leftover between 50 and 500 is refused.
void leftover_rule_settings(t_cutting_engine& e) {
    t_parameters_1d_fractional& p = e.technical_parameters.parameters_1d;
    p.waste_less_equal_to = fractional_double(50);
    p.waste_greater_equal_to = fractional_double(500);
}

// Milliseconds since a time point.
double ms_since(t_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(t_clock::now() - start).count();
}

// A run of the job with Stop clicked at click_ms after its start (never when negative): the
// progress function takes the click at its first call after it and asks the engine to stop.
struct t_stopped_run {
    double taken_ms = -1.0;  // from the click to the call that took it; -1 when the run ended first
    double ended_ms = 0.0;   // from the click (or the start) to the run's return
};

template <class Fill>
t_stopped_run run_with_stop(int32_t level, int32_t seed, Fill fill, double click_ms) {
    auto engine = std::make_unique<t_cutting_engine>();
    t_bars_type_array materials;
    fill(*engine);
    prepare_workshop_run(*engine, materials, level, seed);
    t_stopped_run r;
    t_cutting_engine& e = *engine;
    const auto start = t_clock::now();
    e.run(
        [&] {
            if (click_ms < 0.0 || r.taken_ms >= 0.0) return;
            const double now = ms_since(start);
            if (now < click_ms) return;
            r.taken_ms = now - click_ms;
            e.stop();
        },
        0, 0);
    r.ended_ms = ms_since(start) - std::max(click_ms, 0.0);
    return r;
}

template <class Fill>
void bench_stop(const char* name, int32_t level, int32_t seed, Fill fill) {
    run_in_child([&] {
        // The second run, as the clicked ones, finds the memory of the first ready.
        run_with_stop(level, seed, fill, -1.0);
        const double whole_ms = run_with_stop(level, seed, fill, -1.0).ended_ms;
        double worst_taken = 0.0;
        double worst_ended = 0.0;
        double taken_sum = 0.0;
        double ended_sum = 0.0;
        int32_t clicks = 0;
        for (int32_t eighth = 1; eighth < 8; ++eighth) {
            const t_stopped_run r = run_with_stop(level, seed, fill, whole_ms * eighth / 8.0);
            // A click the run ended before was never taken.
            if (r.taken_ms < 0.0) continue;
            ++clicks;
            worst_taken = std::max(worst_taken, r.taken_ms);
            worst_ended = std::max(worst_ended, r.ended_ms);
            taken_sum += r.taken_ms;
            ended_sum += r.ended_ms;
        }
        const double mean_taken = clicks > 0 ? taken_sum / clicks : 0.0;
        const double mean_ended = clicks > 0 ? ended_sum / clicks : 0.0;
        std::printf("%-28s %10.1f %6d %9.1f %9.1f %9.1f %9.1f\n", name, whole_ms, clicks, worst_taken,
                    mean_taken, worst_ended, mean_ended);
    });
}

// A job written to whole units or finer: the name of how, and the parts of a unit.
struct t_written {
    const char* name;
    int32_t written;
};
const t_written metric[] = {{"mm", 1}, {"tenths", 10}, {"hundredths", 100}};

// The columns of the lines of jobs written finer (bench_case with stock_per_unit > 0).
void print_written_header() {
    std::printf("%-28s %6s %7s %8s %10s %10s %10s %9s %9s %9s %9s %-16s %s\n", "job", "rows", "pieces",
                "bars", "stock", "run ms", "run cpu ms", "progress", "gap ms", "cpu gap", "peak MiB",
                "fingerprint", "check");
}

// The blade and the leftover rule of a job of the scales table; no blade when blade_width is 0.
struct t_scaled_settings {
    double blade_width = 0.0;
    bool leftover_rule = false;
    void operator()(t_cutting_engine& e) const {
        t_parameters_1d_fractional& p = e.technical_parameters.parameters_1d;
        p.cutter_thickness = fractional_double(0);
        p.cutter_thickness.assign_double(blade_width);
        if (leftover_rule) leftover_rule_settings(e);
    }
};

void bench_scales(int32_t level, int32_t seed, const std::string& only) {
    print_written_header();
    const t_written factors[] = {{"x 1", 1}, {"x 10", 10}, {"x 100", 100}};
    const auto run = [&](const std::string& set, const std::string& name, auto fill,
                         t_scaled_settings settings, double stock_per_unit) {
        if (!only.empty() && only != set && only != name) return;
        run_in_child([&] { bench_case(name.c_str(), level, seed, fill, settings, stock_per_unit); });
    };
    const auto drawn_set = [&](const char* set, const t_drawn_job& job, t_scaled_settings settings) {
        for (const t_written& w : metric)
            run(
                set, std::string(set) + ", " + w.name,
                [&](t_cutting_engine& e) { drawn_job(e, job, w.written); }, settings, 1000.0);
    };
    const auto whole_set = [&](const std::string& set, const t_whole_job& job) {
        for (const t_written& w : factors)
            run(
                set, set + ", " + w.name, [&](t_cutting_engine& e) { whole_job(e, job, w.written); },
                t_scaled_settings{}, static_cast<double>(job.bar) * w.written);
    };

    t_drawn_job distinct{110, 1, 90000, 120000, {6000}, 110};
    drawn_set("110 lengths", distinct, {});
    for (const double blade : {3.0, 2.5, 2.55}) {
        char name[64];
        std::snprintf(name, sizeof name, "110 lengths, mm, blade %g", blade);
        run(
            "110 lengths blades", name, [&](t_cutting_engine& e) { drawn_job(e, distinct, 1); },
            {blade, false}, 1000.0);
    }
    const t_drawn_job twenty_each{45, 20, 85000, 125000, {6000, 12000}, 45};
    drawn_set("45 x 20 rule", twenty_each, {3.0, true});
    drawn_set("45 x 20", twenty_each, {3.0, false});
    drawn_set("180 lengths", {180, 1, 240000, 420000, {12000}, 180}, {3.0, false});
    for (const int32_t pieces : {100, 110, 120})
        drawn_set(pieces == 100   ? "fifths 100"
                  : pieces == 110 ? "fifths 110"
                                  : "fifths 120",
                  fifths_job(pieces, static_cast<uint32_t>(pieces)), {});
    whole_set("triplets 60", triplet_job(20, 60));
    whole_set("hard 200", hard_job(200, 200));
    const t_fine_job workshop;
    for (const t_written& w : metric) {
        const std::string name = std::string("workshop, ") + w.name;
        if (!only.empty() && only != "workshop" && only != name) continue;
        run_in_child([&] {
            bench_case(
                name.c_str(), level, seed, [&](t_cutting_engine& e) { fine_job(e, workshop, w.written); },
                &no_settings, 1000.0);
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t level = argc > 1 ? std::atoi(argv[1]) : 100;
    const int32_t seed = argc > 2 ? std::atoi(argv[2]) : 1;
    const std::string jobs = argc > 3 ? argv[3] : "all";
    const bool all = jobs == "all";
    const std::string only = argc > 4 ? argv[4] : "";
    std::printf("cutting engine, level %d, seed %d\n", level, seed);
    if (all || jobs == "workshop" || jobs == "lengths") {
        std::printf("%-28s %6s %7s %6s %8s %6s %10s %10s %9s %9s %9s %9s %9s %-16s %s\n", "job", "rows",
                    "pieces", "kinds", "bars", "used%", "run ms", "run cpu ms", "stats ms", "progress",
                    "gap ms", "cpu gap", "peak MiB", "fingerprint", "check");
        std::fflush(stdout);
    }
    if (all || jobs == "workshop") {
        bench("example job", level, seed, [](t_cutting_engine& e) { e.load_example_job(); });
        bench("20k pieces, 1 x 100 rows", level, seed,
              [](t_cutting_engine& e) { workshop_job(e, 100, false, 1); });
        bench("20k pieces, 3 x 100 rows", level, seed,
              [](t_cutting_engine& e) { workshop_job(e, 100, false); });
        bench("20k pieces, a row each", level, seed, [](t_cutting_engine& e) { workshop_job(e, 100, true); });
        bench("40k pieces, a row each", level, seed,
              [](t_cutting_engine& e) { workshop_job(e, 100, true, 3, 2); });
    }
    if (all || jobs == "lengths") {
        for (const int32_t lengths : {1000, 5000, 10000, 20000}) {
            const std::string name = std::to_string(lengths / 1000) + "k lengths x 10";
            bench(name.c_str(), level, seed,
                  [lengths](t_cutting_engine& e) { distinct_lengths_job(e, lengths, 10); });
        }
    }
    if (all || jobs == "shapes") {
        struct t_named_shape {
            const char* name;
            t_shape shape;
        };
        const t_named_shape shapes[] = {
            {"250k bars in 5 lengths", {50000, 50, 1, 5, 50000}},
            {"200k pieces, 100 rows", {200000, 100}},
            {"200k pieces, a row each", {200000, 200000}},
            {"1M pieces, 20 rows", {1000000, 20}},
            {"500 stock lengths", {20000, 100, 1, 500, 50}},
            {"2k materials", {20000, 5, 2000, 2, 0}},
            {"mitred 200k pieces", {200000, 100, 1, 2, 0, true}},
            {"500 stock priorities", {20000, 100, 1, 2, 20000, false, 500}},
        };
        std::printf("%-28s %6s %7s %6s %8s %6s %10s %10s %9s %9s %9s %9s %9s %-16s %s\n", "job", "rows",
                    "pieces", "kinds", "bars", "used%", "run ms", "run cpu ms", "stats ms", "progress",
                    "gap ms", "cpu gap", "peak MiB", "fingerprint", "check");
        for (const t_named_shape& s : shapes)
            if (only.empty() || only == s.name)
                bench(s.name, level, seed, [&s](t_cutting_engine& e) { shape_job(e, s.shape); });
    }
    if (all || jobs == "resolution") {
        print_written_header();
        const t_written imperial[] = {{"in", 1}, {"1/16 in", 16}};
        const t_fine_job workshop;
        t_fine_job inches;  // pieces of 7" to 109" on bars of 20' and 24'
        inches.finest = 16;
        inches.shortest = 7 * 16;
        inches.longest = 109 * 16;
        inches.stock = {240, 288};
        inches.units_per_price = 12.0;
        t_fine_job long_bar;  // coils of 200 m
        long_bar.stock = {200000};
        t_fine_job many;  // 400 lengths of 3 pieces
        many.lengths = 400;
        many.each = 3;
        t_fine_job tiny;  // 40 lengths of 100 pieces, 5 to 60 mm
        tiny.each = 100;
        tiny.shortest = 500;
        tiny.longest = 6000;
        t_fine_job mitred;
        mitred.mitred = true;
        struct t_set {
            const char* name;
            const t_fine_job* job;
            std::span<const t_written> written;
            void (*settings)(t_cutting_engine&);
            double stock_per_unit;
        };
        const t_set sets[] = {
            {"workshop", &workshop, metric, &no_settings, 1000.0},
            {"leftover rule", &workshop, metric, &leftover_rule_settings, 1000.0},
            {"inches", &inches, imperial, &inch_settings, 12.0},
            {"200 m coils", &long_bar, metric, &no_settings, 1000.0},
            {"400 lengths x 3", &many, metric, &no_settings, 1000.0},
            {"tiny pieces", &tiny, metric, &no_settings, 1000.0},
            {"mitred", &mitred, metric, &no_settings, 1000.0},
        };
        for (const t_set& set : sets)
            for (const t_written& w : set.written) {
                const std::string name = std::string(set.name) + ", " + w.name;
                if (!only.empty() && only != set.name && only != name) continue;
                run_in_child([&] {
                    bench_case(
                        name.c_str(), level, seed,
                        [&](t_cutting_engine& e) { fine_job(e, *set.job, w.written); }, set.settings,
                        set.stock_per_unit);
                });
            }
    }
    if (all || jobs == "scales") bench_scales(level, seed, only);
    if (all || jobs == "stop") {
        std::printf("\n%-28s %10s %6s %9s %9s %9s %9s\n", "Stop clicked", "run ms", "clicks", "taken ms",
                    "mean", "ended ms", "mean");
        std::fflush(stdout);
        bench_stop("5k lengths x 10", level, seed,
                   [](t_cutting_engine& e) { distinct_lengths_job(e, 5000, 10); });
        bench_stop("200 lengths x 10", level, seed,
                   [](t_cutting_engine& e) { distinct_lengths_job(e, 200, 10); });
    }
    return 0;
}
