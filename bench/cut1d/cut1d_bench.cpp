// Quality, speed and memory of the whole 1D optimiser behind its facade. Run by hand from a Release
// build:
//   build/release/bench/cut1d/bench_cut1d <cutting-stock folder> [level] [seed] [instances|scale|all]
//
// Instances: every *.txt of the folder (one stock length, piece types with demands; bounds.tsv
// gives a lower bound and the optimum where known). Each demand unit becomes a demand piece, each
// piece gets a stock record of the one length, blade 0. Every result is checked (each bar holds
// its pieces, every piece is cut exactly once) and the run is repeated on a fresh facade to see
// that the seed repeats it bar for bar.
//
// Scale: workshop-like jobs made here (30 piece types, 2 stock lengths, blade 3) of 1k to 40k
// pieces, each in a child process so that its peak resident size is its own. A run starts when
// the job is handed to the facade, as the program's run hands it over: the count setters call
// progress too. "gap ms" is the longest time without a progress or heuristic-done call from the
// start of the run to its end: how long a stop request may wait at worst; "cpu gap" the same in the processor time of the thread,
// which a busy machine does not stretch, and "cpu ms" the run's own processor time, the figure to
// set against another build's on such a machine.
//
// The fingerprint is a hash of the bars (stock record and pieces, in order); equal fingerprints
// for a level and seed mean the same plan bit for bit. The total line's is over every instance.

#include <dirent.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/child_case.h"
#include "engine_1d/cut1d_interface.h"
#include "foundation/random_generator.h"

namespace {

struct t_job {
    std::string name;
    std::vector<int32_t> pieces;  // one entry per demand piece
    std::vector<int32_t> stock;   // one entry per stock record
    int32_t blade = 0;
};

struct t_bar {
    int32_t stock_index = -1;
    std::vector<int32_t> pieces;
    bool operator==(const t_bar&) const = default;
};

using t_clock = std::chrono::steady_clock;

struct t_outcome {
    std::vector<t_bar> bars;
    int32_t placed = 0;
    double ms = 0.0;
    double cpu_ms = 0.0;  // the run's thread's processor time
    double longest_gap_ms = 0.0;
    double longest_cpu_gap_ms = 0.0;
    std::string fault;  // empty when the result checks out
};

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The run's start is the first "last call": a call before any other measures from there, never from
// the clock's epoch.
struct t_reader {
    t_reader(t_cut1d_interface* facade, t_outcome* out)
        : facade(facade), out(out), last_call(t_clock::now()), last_call_cpu_ms(thread_cpu_ms()) {}

    t_cut1d_interface* facade;
    t_outcome* out;
    t_clock::time_point last_call;
    double last_call_cpu_ms;
};

// FNV-1a over the stock index and the pieces of each bar, starting from hash.
uint64_t fingerprint(const std::vector<t_bar>& bars, uint64_t hash = 14695981039346656037ull) {
    const auto mix = [&hash](int32_t value) {
        for (int b = 0; b < 4; ++b) {
            hash ^= static_cast<uint32_t>(value) >> (8 * b) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (const t_bar& bar : bars) {
        mix(bar.stock_index);
        mix(static_cast<int32_t>(bar.pieces.size()));
        for (int32_t p : bar.pieces)
            mix(p);
    }
    return hash;
}

// The time since the last call (or the start of the run) when it is the longest so far.
void note_gap(t_reader& r) {
    const t_clock::time_point now = t_clock::now();
    r.out->longest_gap_ms =
        std::max(r.out->longest_gap_ms, std::chrono::duration<double, std::milli>(now - r.last_call).count());
    r.last_call = now;
    const double cpu = thread_cpu_ms();
    r.out->longest_cpu_gap_ms = std::max(r.out->longest_cpu_gap_ms, cpu - r.last_call_cpu_ms);
    r.last_call_cpu_ms = cpu;
}

void on_call(void* user) {
    note_gap(*static_cast<t_reader*>(user));
}

void read_result(void* user) {
    auto& r = *static_cast<t_reader*>(user);
    const t_cut1d_interface& f = *r.facade;
    r.out->placed = f.get_number_of_placed_pieces();
    for (int32_t i = 0; i < f.get_number_of_bars(); ++i) {
        t_bar bar;
        int32_t count = 0;
        int32_t stock_id = 0;
        f.get_bar_number_of_pieces(i, count, bar.stock_index, stock_id);
        for (int32_t j = 0; j < count; ++j) {
            int32_t s = 0;
            int32_t demand = -1;
            int32_t demand_id = 0;
            uint8_t x = 0;
            uint8_t y = 0;
            uint8_t z = 0;
            f.get_bar_piece(i, j, s, demand, x, y, z, stock_id, demand_id);
            bar.pieces.push_back(demand);
        }
        r.out->bars.push_back(std::move(bar));
    }
}

std::string check(const t_job& job, const t_outcome& out) {
    std::vector<int> seen(job.pieces.size(), 0);
    for (const t_bar& bar : out.bars) {
        if (bar.stock_index < 0 || bar.stock_index >= static_cast<int32_t>(job.stock.size()))
            return "stock index";
        int64_t used = 0;
        for (int32_t p : bar.pieces) {
            if (p < 0 || p >= static_cast<int32_t>(job.pieces.size())) return "piece index";
            ++seen[static_cast<std::size_t>(p)];
            used += job.pieces[static_cast<std::size_t>(p)];
        }
        used += static_cast<int64_t>(job.blade) * (static_cast<int64_t>(bar.pieces.size()) - 1);
        if (used > job.stock[static_cast<std::size_t>(bar.stock_index)]) return "overfull bar";
    }
    for (int n : seen)
        if (n != 1) return n == 0 ? "piece not cut" : "piece cut twice";
    return {};
}

t_outcome solve(const t_job& job, int32_t level, int32_t seed) {
    t_outcome out;
    t_cut1d_interface facade;
    // The setters make the facade's records and ask for progress as they do: the run starts here.
    t_reader reader(&facade, &out);
    const t_clock::time_point t0 = reader.last_call;
    const double start_cpu_ms = reader.last_call_cpu_ms;
    facade.set_callbacks(&reader, on_call, read_result, on_call, on_call);
    facade.set_optimization_level(level);
    facade.set_random_seed(seed);
    facade.set_blade_width(job.blade);
    facade.set_number_of_demand_pieces(static_cast<int32_t>(job.pieces.size()));
    for (std::size_t i = 0; i < job.pieces.size(); ++i)
        facade.set_demand_piece(static_cast<int32_t>(i), job.pieces[i], 90.0, 90.0, static_cast<int32_t>(i));
    facade.set_number_of_repository_pieces(static_cast<int32_t>(job.stock.size()));
    for (std::size_t i = 0; i < job.stock.size(); ++i)
        facade.set_repository_piece2(static_cast<int32_t>(i), job.stock[i], 1.0, 0, static_cast<int32_t>(i));
    facade.start_optimization();
    note_gap(reader);
    out.ms = std::chrono::duration<double, std::milli>(t_clock::now() - t0).count();
    out.cpu_ms = thread_cpu_ms() - start_cpu_ms;
    out.fault = check(job, out);
    return out;
}

bool read_instance(const std::string& path, const std::string& name, t_job& job) {
    std::ifstream in(path);
    int32_t types = 0;
    int32_t stock_length = 0;
    if (!(in >> types >> stock_length) || types <= 0) return false;
    job = {};
    job.name = name;
    for (int32_t t = 0; t < types; ++t) {
        int32_t length = 0;
        int32_t demand = 0;
        if (!(in >> length >> demand) || demand < 0) return false;
        job.pieces.insert(job.pieces.end(), static_cast<std::size_t>(demand), length);
    }
    job.stock.assign(job.pieces.size(), stock_length);
    return true;
}

struct t_bound {
    int32_t lower = 0;
    int32_t optimum = -1;
};

std::map<std::string, t_bound> read_bounds(const std::string& folder) {
    std::map<std::string, t_bound> bounds;
    std::ifstream in(folder + "/bounds.tsv");
    std::string name;
    t_bound b;
    while (in >> name >> b.lower >> b.optimum)
        bounds[name] = b;
    return bounds;
}

std::vector<std::string> instance_names(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string file = entry->d_name;
            if (file.size() > 4 && file.compare(file.size() - 4, 4, ".txt") == 0)
                names.push_back(file.substr(0, file.size() - 4));
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void run_instances(const std::string& folder, int32_t level, int32_t seed) {
    const auto bounds = read_bounds(folder);
    std::printf("%-16s %7s %6s %6s %6s %6s %9s %-16s %s\n", "instance", "pieces", "bars", "bound", "optim",
                "above", "ms", "fingerprint", "check");
    int64_t pieces = 0;
    int64_t bars = 0;
    int64_t bound_total = 0;
    int64_t above_total = 0;
    double ms_total = 0.0;
    double ms_worst = 0.0;
    int faults = 0;
    int at_optimum = 0;
    int known = 0;
    uint64_t all = fingerprint({});
    for (const std::string& name : instance_names(folder)) {
        t_job job;
        if (!read_instance(folder + "/" + name + ".txt", name, job)) {
            std::printf("%-16s unreadable\n", name.c_str());
            ++faults;
            continue;
        }
        const t_outcome first = solve(job, level, seed);
        const t_outcome again = solve(job, level, seed);
        const t_bound b = bounds.count(name) ? bounds.at(name) : t_bound{};
        const auto count = static_cast<int32_t>(first.bars.size());
        std::string verdict = first.fault.empty() ? "ok" : first.fault;
        if (again.bars != first.bars) verdict += ", differs on repeat";
        if (verdict != "ok") ++faults;
        if (b.optimum >= 0) {
            ++known;
            if (count == b.optimum) ++at_optimum;
        }
        std::printf("%-16s %7zu %6d %6d %6d %6d %9.1f %016llx %s\n", name.c_str(), job.pieces.size(), count,
                    b.lower, b.optimum, count - b.lower, first.ms,
                    static_cast<unsigned long long>(fingerprint(first.bars)), verdict.c_str());
        all = fingerprint(first.bars, all);
        pieces += static_cast<int64_t>(job.pieces.size());
        bars += count;
        bound_total += b.lower;
        above_total += count - b.lower;
        ms_total += first.ms;
        ms_worst = std::max(ms_worst, first.ms);
    }
    std::printf(
        "%-16s %7lld %6lld %6lld %6s %6lld %9.1f %016llx worst %.1f ms, %d of %d known optima reached, "
        "%d faults\n",
        "total", static_cast<long long>(pieces), static_cast<long long>(bars),
        static_cast<long long>(bound_total), "", static_cast<long long>(above_total), ms_total,
        static_cast<unsigned long long>(all), ms_worst, at_optimum, known, faults);
}

// A workshop's job: 30 piece types of 200 to 3000 mm in random proportions, bars of 6000 and
// 6500 mm, enough of each for the whole job.
t_job workshop_job(int32_t pieces) {
    t_random_generator random;
    random.seed(pieces);
    std::vector<int32_t> lengths;
    std::vector<uint32_t> weights;
    uint32_t weight_total = 0;
    for (int t = 0; t < 30; ++t) {
        lengths.push_back(static_cast<int32_t>(random.next_in_range(200, 3001)));
        weights.push_back(random.next_in_range(1, 11));
        weight_total += weights.back();
    }
    t_job job;
    job.name = "workshop " + std::to_string(pieces);
    job.blade = 3;
    for (int32_t i = 0; i < pieces; ++i) {
        uint32_t pick = random.next_in_range(0, weight_total);
        std::size_t t = 0;
        while (pick >= weights[t]) {
            pick -= weights[t];
            ++t;
        }
        job.pieces.push_back(lengths[t]);
    }
    job.stock.assign(static_cast<std::size_t>(pieces), 6000);
    job.stock.insert(job.stock.end(), static_cast<std::size_t>(pieces), 6500);
    return job;
}

void run_scale(int32_t level, int32_t seed) {
    std::printf("\n%-16s %7s %6s %8s %10s %10s %9s %9s %9s %-16s %s\n", "scale job", "pieces", "bars",
                "placed", "ms", "cpu ms", "gap ms", "cpu gap", "peak MiB", "fingerprint", "check");
    std::fflush(stdout);
    for (int32_t n : {1000, 2000, 5000, 10000, 20000, 40000}) {
        run_in_child([&] {
            const t_job job = workshop_job(n);
            const t_outcome out = solve(job, level, seed);
            std::printf("%-16s %7d %6zu %8d %10.1f %10.1f %9.1f %9.1f %9ld %016llx %s\n", job.name.c_str(), n,
                        out.bars.size(), out.placed, out.ms, out.cpu_ms, out.longest_gap_ms,
                        out.longest_cpu_gap_ms, peak_mib(),
                        static_cast<unsigned long long>(fingerprint(out.bars)),
                        out.fault.empty() ? "ok" : out.fault.c_str());
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <cutting-stock folder> [level] [seed] [instances|scale|all]\n",
                     argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int32_t level = argc > 2 ? std::atoi(argv[2]) : 1;
    const int32_t seed = argc > 3 ? std::atoi(argv[3]) : 0;
    const std::string what = argc > 4 ? argv[4] : "all";
    std::printf("1D optimiser, level %d, seed %d\n", level, seed);
    std::fflush(stdout);
    if (what != "scale") run_instances(folder, level, seed);
    if (what != "instances") run_scale(level, seed);
    return 0;
}
