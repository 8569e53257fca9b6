// Bars and time of the pattern heuristic on its own over the cutting-stock instances, with and
// without waste limits, against each instance's lower bound. Run by hand from a Release build:
//   build/release/bench/engine_1d/bench_applegate [instance folder]
// The folder defaults to the shared bench data beside the main checkout.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine_1d/applegate_1d.h"
#include "engine_1d/heuristic_context_1d.h"
#include "engine_1d/solution_1d.h"
#include "foundation/random_generator.h"

namespace {

// One cutting-stock instance: each demanded copy is stored as its own entry in pieces, and name is
// the file stem, used to look up the bound.
struct instance {
    std::string name;
    int32_t stock_length = 0;
    std::vector<int32_t> pieces;  // longest first
};

// Reads a count of piece types and the stock length, then one length and demand per type. For a
// header "2 100" followed by "30 2" and "45 1", pieces becomes 45, 30, 30. Returns false on a
// short or unparsable file, a negative type count or a negative demand, and out may then hold some
// pieces already.
bool read_instance(const std::filesystem::path& path, instance& out) {
    std::ifstream in(path);
    int32_t types = 0;
    if (!(in >> types >> out.stock_length) || types < 0) return false;
    for (int32_t i = 0; i < types; ++i) {
        int32_t length = 0;
        int32_t demand = 0;
        if (!(in >> length >> demand) || demand < 0) return false;
        out.pieces.insert(out.pieces.end(), static_cast<std::size_t>(demand), length);
    }
    // Sorting through reverse iterators gives the descending order the pieces field states.
    std::sort(out.pieces.rbegin(), out.pieces.rend());
    out.name = path.stem().string();
    return true;
}

// Each row holds a name, a bound and an optimum. Only the bound is kept, and a repeated name keeps
// its last row. A missing file gives an empty map, so every instance then shows -1.
std::map<std::string, int32_t> read_bounds(const std::filesystem::path& path) {
    std::map<std::string, int32_t> bounds;
    std::ifstream in(path);
    std::string name;
    int32_t bound = 0;
    int32_t optimum = 0;
    while (in >> name >> bound >> optimum)
        bounds[name] = bound;
    return bounds;
}

// Bars, placed pieces and milliseconds of one run.
struct outcome {
    int32_t bars = 0;
    int32_t placed = 0;
    double ms = 0.0;
};

// Builds the part and stock arrays from the instance, runs the heuristic once on a fresh solution
// and reports the bars used and pieces placed. Only the heuristic call is timed.
outcome run(const instance& job, int32_t garbage, int32_t reused) {
    t_part_1d_int_array pieces;
    pieces.set_count(static_cast<int32_t>(job.pieces.size()));
    for (int32_t i = 0; i < pieces.count(); ++i) {
        pieces[i].length = job.pieces[static_cast<std::size_t>(i)];
        pieces[i].own_index = i;
        pieces[i].id = i;
    }
    t_stock_1d_int_array stock;
    stock.set_count(pieces.count());  // one bar per piece is always enough
    for (int32_t i = 0; i < stock.count(); ++i) {
        stock[i].length = job.stock_length;
        stock[i].price = job.stock_length;
        stock[i].own_index = i;
        stock[i].id = i;
    }
    t_heuristic_context_1d context;
    context.max_garbage_waste = garbage;
    context.min_reused_waste = reused;
    t_random_generator random;
    // A fixed seed makes every run start from the same random stream.
    random.seed(1);
    t_solution_global_1d solution;
    // Both the plain and the prepared counts are set, to the sizes of the piece and stock arrays,
    // before reset is called.
    solution.demand_count = solution.prepared_demand_count = pieces.count();
    solution.stock_count = solution.prepared_stock_count = stock.count();
    solution.reset();

    const auto start = std::chrono::steady_clock::now();
    TApplegate1D().run(solution, pieces, stock, 0, context.level, garbage, reused, context, random);
    outcome o;
    o.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    o.bars = solution.bar_count();
    // Summing pieces over all bars gives placed, which falls short of the pieces column when the
    // heuristic leaves pieces out.
    for (int32_t b = 0; b < solution.bar_count(); ++b)
        o.placed += solution.bar_at(b)->piece_count();
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1])
                                                  : std::filesystem::path(SARNEL_SOURCE_DIR) / ".." /
                                                        "shared" / "bench-data" / "cutting-stock";
    const auto bounds = read_bounds(folder / "bounds.tsv");
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With an error_code the iterator does not throw: an unreadable folder yields no entries and
    // sets error, which is checked only after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) {
        std::fprintf(stderr, "cannot read %s: name the instance folder\n", folder.c_str());
        return 1;
    }
    // Directory order is unspecified, so sorting keeps the rows in the same order from one run to
    // the next.
    std::sort(files.begin(), files.end());

    std::printf("%-16s %6s %6s | %6s %6s %9s | %6s %6s %9s\n", "instance", "pieces", "bound", "bars",
                "placed", "ms", "bars", "placed", "ms");
    std::printf("%-16s %6s %6s | %-24s | %-24s\n", "", "", "", "no waste limits", "garbage 10, reused 100");
    for (const auto& path : files) {
        instance job;
        if (!read_instance(path, job)) {
            std::printf("%-16s unreadable\n", path.filename().c_str());
            continue;
        }
        // -1 marks an instance that has no row in bounds.tsv.
        const auto bound = bounds.count(job.name) ? bounds.at(job.name) : -1;
        // Each instance runs twice, first with both limits at zero and then with garbage 10 and
        // reused 100, matching the header's two column groups.
        const outcome free = run(job, 0, 0);
        const outcome limited = run(job, 10, 100);
        std::printf("%-16s %6zu %6d | %6d %6d %9.1f | %6d %6d %9.1f\n", job.name.c_str(), job.pieces.size(),
                    bound, free.bars, free.placed, free.ms, limited.bars, limited.placed, limited.ms);
    }
    return 0;
}
