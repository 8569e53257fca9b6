// Speed, memory and yield of the whole 2D optimiser behind its facade. Run by hand from a Release
// build:
//   build/release/bench/engine_2d/bench_engine_2d [parts ...] [--levels 1,10] [--runs gns] [--seed n]
//                                                 [--fingerprint]
//
// Each case is a workshop-like job made here: part types of 100 to 1200 by 80 to 700 (most may
// turn) in quantities of 1 to 9, three sheet sizes with 10 trims all round, kerf 4, and enough
// sheets for every part. It runs in a child process so that its peak resident size is its own.
// Every result is checked: each piece lies within its sheet's trims, has its part's size, keeps a
// kerf from every other piece and is the only piece of its part, and each stock sheet is cut at
// most once. Used area is the area of the pieces over the area of the sheets used. The fingerprint
// column hashes everything the facade gives back for every sheet (pieces, cuts, wastes, relative
// cuts, waste area and cut length): a change meant only to make the optimiser faster must leave it
// as it was for every seed.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/support/child_case.h"
#include "engine_2d/cut_2d_int_interface.h"
#include "foundation/random_generator.h"

namespace {

// may_rotate is 1 or 0 as make_job draws it and is passed to set_part unchanged.
struct t_part {
    int32_t length;
    int32_t width;
    uint8_t may_rotate;
};

struct t_sheet {
    int32_t length;
    int32_t width;
};

// kerf and trim apply to every sheet and to every pair of pieces on a sheet.
struct t_job {
    std::vector<t_part> parts;
    std::vector<t_sheet> sheets;
    int32_t kerf = 4;
    int32_t trim = 10;
};

// Draws part types until part_count pieces exist, each type repeated by its quantity, and totals
// their area to size the sheet counts. The last type is cut short: with 3 places left and a
// quantity of 7, only 3 copies are added. The same seed gives the same job.
t_job make_job(int32_t part_count, int32_t seed) {
    t_job job;
    t_random_generator random;
    random.seed(seed);
    double area = 0.0;
    while (static_cast<int32_t>(job.parts.size()) < part_count) {
        t_part p;
        // The upper ends are one past the largest size, so lengths run 100 to 1200 and widths 80
        // to 700.
        p.length = static_cast<int32_t>(random.next_in_range(100, 1201));
        p.width = static_cast<int32_t>(random.next_in_range(80, 701));
        // Values 0 to 9 are drawn, and 0 to 7, eight of ten, let the part turn.
        p.may_rotate = random.next_in_range(0, 10) < 8 ? 1 : 0;
        const int32_t quantity = static_cast<int32_t>(random.next_in_range(1, 10));
        for (int32_t q = 0; q < quantity && static_cast<int32_t>(job.parts.size()) < part_count; ++q) {
            job.parts.push_back(p);
            area += static_cast<double>(p.length) * p.width;
        }
    }
    const t_sheet sizes[3] = {{2800, 2070}, {2440, 1220}, {3050, 1530}};
    // Each size alone could hold the job twice over.
    for (const t_sheet& s : sizes) {
        // For a piece area of 10,000,000 and the 2440 by 1220 size, 20,000,000 over 2,976,800 is
        // 6.72, truncated to 6, plus 2 gives 8 sheets of that size.
        const int32_t count =
            static_cast<int32_t>(2.0 * area / (static_cast<double>(s.length) * s.width)) + 2;
        for (int32_t i = 0; i < count; ++i)
            job.sheets.push_back(s);
    }
    return job;
}

struct t_piece {
    int32_t x1, y1, x2, y2;
    uint8_t rotated;
    // part is the index that check looks up in job.parts.
    int32_t part;
};

struct t_outcome {
    // One list of pieces per result sheet, with that sheet's stock index at the same position in
    // stock.
    std::vector<std::vector<t_piece>> sheets;
    std::vector<int32_t> stock;
    int32_t placed = 0;
    uint64_t fingerprint = 14695981039346656037ull;

    // FNV-1a over the value's bytes.
    void mix(int64_t value) {
        // Bytes go in from the lowest up, so the hash does not depend on the machine's byte order.
        // The constants are the 64-bit FNV offset basis and prime.
        for (int b = 0; b < 8; ++b) {
            fingerprint ^= static_cast<uint64_t>(value >> (8 * b)) & 0xff;
            fingerprint *= 1099511628211ull;
        }
    }
    // bit_cast hashes the exact bits of the double, so a change in even the last bit of a waste
    // area alters the fingerprint.
    void mix(double value) { mix(std::bit_cast<int64_t>(value)); }
};

// Hashes the cuts, wastes and relative cuts of sheet i, each list preceded by its count so that
// lists of different lengths cannot run together, then the waste area and the cut length. The
// order of the calls is part of the hash.
void fingerprint_sheet(t_cut_2d_int_interface& f, int32_t i, t_outcome& out) {
    int32_t count = 0;
    int32_t stock_index = -1;
    int32_t stock_id = 0;
    f.get_number_of_cuts(i, count, stock_index, stock_id);
    out.mix(int64_t{count});
    for (int32_t j = 0; j < count; ++j) {
        // Zeroed so that any output the call leaves unwritten hashes as zero rather than as
        // leftover stack bytes.
        int32_t v[7] = {};
        uint8_t position = 0;
        f.get_cut(i, j, v[0], v[1], v[2], v[3], v[4], v[5], v[6], position, stock_index, stock_id);
        for (int32_t x : v)
            out.mix(int64_t{x});
        out.mix(int64_t{position});
    }
    f.get_number_of_wastes(i, count, stock_index, stock_id);
    out.mix(int64_t{count});
    for (int32_t j = 0; j < count; ++j) {
        int32_t v[9] = {};
        f.get_waste(i, j, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], stock_index, stock_id);
        for (int32_t x : v)
            out.mix(int64_t{x});
    }
    f.get_number_of_relative_cuts(i, count, stock_index, stock_id);
    out.mix(int64_t{count});
    for (int32_t j = 0; j < count; ++j) {
        int32_t v[6] = {};
        f.get_relative_cut(i, j, v[0], v[1], v[2], v[3], v[4], v[5], stock_index, stock_id);
        for (int32_t x : v)
            out.mix(int64_t{x});
    }
    double area = 0.0;
    f.get_sheet_waste_area(i, area, stock_index, stock_id);
    out.mix(area);
    int64_t cut_length = 0;
    f.get_sheet_cut_length(i, cut_length, stock_index, stock_id);
    out.mix(cut_length);
}

// Passed to set_callbacks, it gets the address of the pair made in run_case. It copies every
// sheet's pieces into out and feeds them, the stock index and fingerprint_sheet into the
// fingerprint, in sheet order.
void read_result(void* user) {
    auto* pair = static_cast<std::pair<t_cut_2d_int_interface*, t_outcome*>*>(user);
    t_cut_2d_int_interface& f = *pair->first;
    t_outcome& out = *pair->second;
    f.get_number_of_placed_pieces(out.placed);
    int32_t n = 0;
    f.get_number_of_sheets(n);
    for (int32_t i = 0; i < n; ++i) {
        int32_t count = 0;
        int32_t stock_index = -1;
        int32_t stock_id = 0;
        f.get_number_of_pieces(i, count, stock_index, stock_id);
        // This stock index is what check and run_case later use to find the sheet in job.sheets.
        out.stock.push_back(stock_index);
        std::vector<t_piece> pieces;
        for (int32_t j = 0; j < count; ++j) {
            t_piece p{};
            int32_t part_id = 0;
            f.get_piece(i, j, p.x1, p.y1, p.x2, p.y2, p.rotated, stock_index, p.part, stock_id, part_id);
            pieces.push_back(p);
            // part_id is hashed but not kept, because check uses only the part index.
            for (int32_t v : {p.x1, p.y1, p.x2, p.y2, int32_t{p.rotated}, p.part, part_id})
                out.mix(int64_t{v});
        }
        out.mix(int64_t{stock_index});
        out.sheets.push_back(std::move(pieces));
        fingerprint_sheet(f, i, out);
    }
}

void no_progress(void*) {}

// The first fault found, or empty.
std::string check(const t_job& job, const t_outcome& out) {
    // Counters per part and per sheet: the post-increment test sees 0 on first use and non-zero on
    // any repeat, which fails the check.
    std::vector<int32_t> part_seen(job.parts.size(), 0);
    std::vector<int32_t> sheet_seen(job.sheets.size(), 0);
    int32_t pieces = 0;
    char text[200];
    for (std::size_t s = 0; s < out.sheets.size(); ++s) {
        const int32_t stock = out.stock[s];
        // The range tests come first, so sheet_seen is indexed only with a valid stock index.
        if (stock < 0 || stock >= static_cast<int32_t>(job.sheets.size()) || sheet_seen[stock]++ != 0)
            return "a stock sheet used twice or unknown";
        const t_sheet& sheet = job.sheets[stock];
        const std::vector<t_piece>& list = out.sheets[s];
        for (std::size_t a = 0; a < list.size(); ++a) {
            const t_piece& p = list[a];
            if (p.part < 0 || p.part >= static_cast<int32_t>(job.parts.size()) || part_seen[p.part]++ != 0)
                return "a part placed twice or unknown";
            const t_part& part = job.parts[p.part];
            // A turned piece swaps the part's length and width, so length runs along x only when
            // the piece is not rotated.
            const int32_t along_x = p.rotated ? part.width : part.length;
            const int32_t along_y = p.rotated ? part.length : part.width;
            if (p.x2 - p.x1 != along_x || p.y2 - p.y1 != along_y) return "a piece of the wrong size";
            if (p.rotated && !part.may_rotate) return "a piece turned that may not turn";
            // A piece must lie inside the trims: on a sheet 2440 long with trim 10, x1 is at least
            // 10 and x2 at most 2430.
            if (p.x1 < job.trim || p.y1 < job.trim || p.x2 > sheet.length - job.trim ||
                p.y2 > sheet.width - job.trim)
                return "a piece in a trim";
            for (std::size_t b = a + 1; b < list.size(); ++b) {
                const t_piece& q = list[b];
                // Two pieces pass if they are at least a kerf apart along x or along y. With p.x2
                // at 500 and kerf 4, a q.x1 of 504 passes and 503 fails unless y separates them.
                // Only pieces on the same sheet are compared.
                if (p.x2 + job.kerf <= q.x1 || q.x2 + job.kerf <= p.x1 || p.y2 + job.kerf <= q.y1 ||
                    q.y2 + job.kerf <= p.y1)
                    continue;
                // The buffer is converted into the returned std::string before the function ends.
                std::snprintf(text, sizeof text, "pieces %zu and %zu of sheet %zu overlap", a, b, s);
                return text;
            }
            ++pieces;
        }
    }
    // The sheets must together hold exactly as many pieces as the facade reports placed.
    if (pieces != out.placed) return "the placed count disagrees with the sheets";
    return "";
}

// Any letter other than g or n is named n-stages, matching the dispatch in run_case.
const char* run_name(char run) {
    return run == 'g' ? "guillotine" : run == 'n' ? "nested" : "n-stages";
}

// Builds the job for the seed, hands it to the facade, runs the chosen method and prints one table
// row with the time, peak memory, sheets, placed pieces, used area and check result.
void run_case(int32_t part_count, int32_t level, char run, int32_t seed, bool fingerprint) {
    const t_job job = make_job(part_count, seed);
    t_cut_2d_int_interface f;
    t_outcome out;
    std::pair<t_cut_2d_int_interface*, t_outcome*> user(&f, &out);
    // user and out live until run_case returns, so they outlast the run.
    f.set_callbacks(&user, no_progress, read_result);
    f.set_cutter_thickness(job.kerf);
    f.set_optimization_level(level);
    f.set_random_seed(seed);
    f.set_number_of_parts(static_cast<int32_t>(job.parts.size()));
    for (std::size_t i = 0; i < job.parts.size(); ++i)
        f.set_part(static_cast<int32_t>(i), job.parts[i].length, job.parts[i].width, job.parts[i].may_rotate,
                   static_cast<int32_t>(i));
    f.set_number_of_stock_sheets(static_cast<int32_t>(job.sheets.size()));
    // Each sheet gets its index as id and the same trim on all four sides.
    for (std::size_t s = 0; s < job.sheets.size(); ++s)
        f.set_stock_sheet(static_cast<int32_t>(s), job.sheets[s].length, job.sheets[s].width, job.trim,
                          job.trim, job.trim, job.trim, static_cast<int32_t>(s), 0, 255, 1.0);

    const auto t0 = std::chrono::steady_clock::now();
    if (run == 'g')
        f.run_guillotine();
    else if (run == 'n')
        f.run_nested();
    else
        f.run_n_stages();
    // Only the run call is timed, not building the job or loading the facade.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    // Used area is a percentage, and it prints 0 when no sheet was used instead of dividing by
    // zero.
    double piece_area = 0.0;
    double sheet_area = 0.0;
    for (std::size_t s = 0; s < out.sheets.size(); ++s) {
        const t_sheet& sheet = job.sheets[out.stock[s]];
        sheet_area += static_cast<double>(sheet.length) * sheet.width;
        for (const t_piece& p : out.sheets[s])
            piece_area += static_cast<double>(p.x2 - p.x1) * (p.y2 - p.y1);
    }
    const std::string fault = check(job, out);
    char hash[24] = "";
    // Sixteen hex digits with their spacing fit the 24-byte buffer. Without --fingerprint the
    // column stays empty.
    if (fingerprint) std::snprintf(hash, sizeof hash, " %016llx |", static_cast<unsigned long long>(out.fingerprint));
    std::printf("| %5d | %5d | %-10s | %9.2f | %8ld | %6zu | %5d/%-5d | %7.2f | %s |%s\n", part_count, level,
                run_name(run), seconds, peak_mib(), out.sheets.size(), out.placed, part_count,
                sheet_area > 0.0 ? 100.0 * piece_area / sheet_area : 0.0,
                fault.empty() ? "ok" : fault.c_str(), hash);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int32_t> sizes;
    std::vector<int32_t> levels = {1, 10};
    std::string runs = "gns";
    int32_t seed = 1;
    bool fingerprint = false;
    for (int i = 1; i < argc; ++i) {
        // --levels takes a comma list such as 1,5,10: strtol moves p past each number, and the
        // comma after it is skipped.
        if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            levels.clear();
            for (char* p = argv[++i]; *p;) {
                levels.push_back(static_cast<int32_t>(std::strtol(p, &p, 10)));
                if (*p == ',') ++p;
            }
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = argv[++i];
        } else if (std::strcmp(argv[i], "--fingerprint") == 0) {
            fingerprint = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = static_cast<int32_t>(std::strtol(argv[++i], nullptr, 10));
        } else {
            // Any other argument is taken as a part count.
            sizes.push_back(static_cast<int32_t>(std::strtol(argv[i], nullptr, 10)));
        }
    }
    if (sizes.empty()) sizes = {100, 1000, 5000};

    std::printf("| parts | level | run        | seconds   | peak MiB | sheets | placed      | used %%  | check |%s\n",
                fingerprint ? " fingerprint      |" : "");
    std::printf("|------:|------:|------------|----------:|---------:|-------:|------------:|--------:|-------|%s\n",
                fingerprint ? "------------------|" : "");
    std::fflush(stdout);
    // Every size, level and run letter are combined, nested in that order, and each case runs in
    // its own child process.
    for (int32_t size : sizes)
        for (int32_t level : levels)
            for (char run : runs) {
                // When run_in_child returns false, the case gets a row of its own that says so.
                if (!run_in_child([&] { run_case(size, level, run, seed, fingerprint); }))
                    std::printf("| %5d | %5d | %-10s | the child failed |\n", size, level, run_name(run));
            }
    return 0;
}
