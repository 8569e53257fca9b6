// Speed, memory and yield of the whole any-shape optimiser behind its facade. Run by hand from a
// Release build:
//   build/release/bench/engine_any_shape/bench_engine_any_shape [parts ...] [--levels 1,10]
//       [--threads 1,2,8] [--seed n]
//
// Each case is a job made here of mixed outlines in quantities of 1 to 4: plates with a round
// bulge (an arc edge), circles, frames with a square or a round hole that other parts may fill,
// hexagons and L shapes, most turning by 90 degrees, some mirrored, some fixed; cutter diameter 1.
// The two sheets are 2:1 rectangles, each of about 60 % of the parts' area, so that nearly
// everything fits and the search has to work for the last parts. A case runs in a child process
// so that its peak resident size is its own. Every result is checked: each piece within its sheet,
// no point of a piece's outline inside another piece (outside its holes), and each part placed at
// most once. Used area is the net area of the pieces over the area of the sheets used.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/support/child_case.h"
#include "engine_any_shape/tolvane2d_interface.h"
#include "foundation/geometry.h"
#include "foundation/random_generator.h"

namespace {

// Cutter diameter given to the engine, and also the margin the check demands between every piece's
// bounding box and its sheet's edges, within 1e-3.
constexpr double cutter = 1.0;

struct t_point {
    double x, y;
};

// A contour: vertices, and for each edge that is an arc its centre (counter-clockwise arcs only).
struct t_contour {
    // When set, the contour is the circle (cx, cy, r), and vertices, arc and arc_centre stay
    // empty; densify and inside_contour test this flag before anything else.
    bool circle = false;
    double cx = 0, cy = 0, r = 0;
    std::vector<t_point> vertices;
    std::vector<int> arc;  // per edge: 1 when an arc about (arc_x, arc_y)
    // Indexed like arc, where edge i runs from vertex i to vertex i + 1, wrapping to vertex 0; an
    // entry is read only where arc is 1.
    std::vector<t_point> arc_centre;
};

// step is the rotation step in degrees handed to set_part, 0 for a fixed part; net_area is the
// outline's area less its holes, and it sizes the sheets and gives the used area.
struct t_part {
    t_contour outline;
    std::vector<t_contour> holes;
    double step = 90;
    uint8_t mirror = 0;
    double net_area = 0;
};

struct t_job {
    std::vector<t_part> parts;
    double sheet_w = 0, sheet_h = 0;
};

// arc and arc_centre are sized to the vertex count so that later indexing by edge stays in range,
// with every edge straight until set otherwise.
t_contour polygon(std::vector<t_point> v) {
    t_contour c;
    c.vertices = std::move(v);
    c.arc.assign(c.vertices.size(), 0);
    c.arc_centre.assign(c.vertices.size(), {0, 0});
    return c;
}

// A circle contour has no vertices, so the vertex loops in set_contour_part and read_contour do
// nothing for it.
t_contour round(double cx, double cy, double r) {
    t_contour c;
    c.circle = true;
    c.cx = cx;
    c.cy = cy;
    c.r = r;
    return c;
}

double range(t_random_generator& random, double lo, double hi) {
    return lo + (hi - lo) * random.next_real();
}

t_part make_part(t_random_generator& random) {
    t_part p;
    // Kinds 0 to 4; make_job's quantities of 1 to 4 from next_in_range(1, 5) show that the upper
    // bound is excluded, so the final else takes kind 4, the L shape.
    const uint32_t kind = random.next_in_range(0, 5);
    const double w = std::round(range(random, 30, 150));
    const double h = std::round(range(random, 20, 90));
    if (kind == 0) {
        // A plate with a half disc on its top side.
        p.outline = polygon({{0, 0}, {w, 0}, {w, h}, {0, h}});
        // Edge 2 runs from (w, h) to (0, h) about (w/2, h), counter-clockwise from angle 0 to pi:
        // a half disc of radius w/2 above the top side. For w = 40 and h = 20 the area is 800 +
        // 628.3 = 1428.3.
        p.outline.arc[2] = 1;
        p.outline.arc_centre[2] = {w / 2, h};
        p.net_area = w * h + geometry_pi * w * w / 8;
    } else if (kind == 1) {
        const double r = std::round(range(random, 10, 45));
        p.outline = round(r, r, r);
        p.net_area = geometry_pi * r * r;
    } else if (kind == 2) {
        // A frame whose hole may hold other parts.
        const double side = std::max(w, h) + 20;
        p.outline = polygon({{0, 0}, {side, 0}, {side, side}, {0, side}});
        const double hole = side - 20;
        if (random.next_bit()) {
            p.holes.push_back(polygon({{10, 10}, {10 + hole, 10}, {10 + hole, 10 + hole}, {10, 10 + hole}}));
            p.net_area = side * side - hole * hole;
        } else {
            p.holes.push_back(round(side / 2, side / 2, hole / 2));
            p.net_area = side * side - geometry_pi * hole * hole / 4;
        }
    } else if (kind == 3) {
        const double r = std::round(range(random, 15, 60));
        std::vector<t_point> v;
        // Circumradius r about (r, r), so x spans 0 to 2r. The area 1.5·√3·r² is that of a regular
        // hexagon.
        for (int k = 0; k < 6; ++k)
            v.push_back({r + r * std::cos(k * geometry_pi / 3), r + r * std::sin(k * geometry_pi / 3)});
        p.outline = polygon(v);
        p.net_area = 1.5 * std::sqrt(3.0) * r * r;
    } else {
        // The legs are a third of the shorter side thick, and the area is the bottom bar plus the
        // upright above it. For w = 90 and h = 60: t = 20, giving 1800 + 800 = 2600.
        const double t = std::round(std::min(w, h) / 3);
        p.outline = polygon({{0, 0}, {w, 0}, {w, t}, {t, t}, {t, h}, {0, h}});
        p.net_area = w * t + t * (h - t);
    }
    const uint32_t rule = random.next_in_range(0, 10);
    // rule 0 to 6 gives 90 (seven in ten), 7 or 8 gives 0, a fixed part (two in ten), and 9 gives
    // 45 (one in ten).
    p.step = rule < 7 ? 90 : rule < 9 ? 0 : 45;
    // Only L shapes are mirrored, about half of them.
    p.mirror = kind == 4 && random.next_bit() ? 1 : 0;
    return p;
}

// Seeding with the case's seed gives every level and thread count of one size the same parts.
// Copies of a part are cut short at part_count, so the count is exact.
t_job make_job(int32_t part_count, int32_t seed) {
    t_job job;
    t_random_generator random;
    random.seed(seed);
    double area = 0;
    while (static_cast<int32_t>(job.parts.size()) < part_count) {
        const t_part p = make_part(random);
        const int32_t quantity = static_cast<int32_t>(random.next_in_range(1, 5));
        for (int32_t q = 0; q < quantity && static_cast<int32_t>(job.parts.size()) < part_count; ++q) {
            job.parts.push_back(p);
            area += p.net_area;
        }
    }
    // Each sheet is h by 2h, with h² = 0.3·area, so each sheet holds 0.6 of the parts' area and
    // both together 1.2. For an area of 100000: h = 173, w = 346.
    job.sheet_h = std::round(std::sqrt(0.6 * area / 2));
    job.sheet_w = 2 * job.sheet_h;
    return job;
}

// --- the result ---

struct t_piece {
    // The engine's part index of the piece, which set_contour_part made equal to the index in
    // job.parts.
    int32_t part = -1;
    t_contour outline;
    std::vector<t_contour> holes;
    // Bounding box of the densified outline; check uses it for the sheet bounds and to skip pairs
    // that cannot touch.
    double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    std::vector<t_point> points;  // the outline as points at most 2 apart
    // Parallel to holes: the densified points of each hole.
    std::vector<std::vector<t_point>> hole_points;
};

struct t_outcome {
    std::vector<std::vector<t_piece>> sheets;
    // Per sheet, the index of the stock sheet it was cut from; check accepts only 0 and 1, the two
    // declared.
    std::vector<int32_t> stock;
    int32_t placed = 0;
};

// A circle becomes 64 points. A straight edge is split into floor(length / 2) + 1 equal steps, so
// the spacing is at most 2; an edge of length 5 gives points at 0, 5/3 and 10/3. An arc adds 31
// inner points, with its sweep taken counter-clockwise into (0, 2π], so equal end points give a
// full turn.
std::vector<t_point> densify(const t_contour& c) {
    std::vector<t_point> out;
    if (c.circle) {
        for (int k = 0; k < 64; ++k)
            out.push_back(
                {c.cx + c.r * std::cos(k * geometry_pi / 32), c.cy + c.r * std::sin(k * geometry_pi / 32)});
        return out;
    }
    const std::size_t n = c.vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const t_point a = c.vertices[i];
        const t_point b = c.vertices[(i + 1) % n];
        out.push_back(a);
        if (!c.arc[i]) {
            const int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 2) + 1;
            for (int k = 1; k < steps; ++k)
                out.push_back({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps});
            continue;
        }
        const t_point m = c.arc_centre[i];
        const double r = std::hypot(a.x - m.x, a.y - m.y);
        const double from = std::atan2(a.y - m.y, a.x - m.x);
        double sweep = std::atan2(b.y - m.y, b.x - m.x) - from;
        if (sweep <= 0) sweep += 2 * geometry_pi;
        for (int k = 1; k < 32; ++k)
            out.push_back(
                {m.x + r * std::cos(from + sweep * k / 32), m.y + r * std::sin(from + sweep * k / 32)});
    }
    return out;
}

// Strictly inside, by more than a hair (straight edges, arcs by their chords).
bool inside_contour(const t_contour& c, const std::vector<t_point>& dense, t_point q) {
    if (c.circle) return std::hypot(q.x - c.cx, q.y - c.cy) < c.r - 1e-6;
    bool in = false;
    // An even-odd crossing test over the densified points, with j trailing i; the crossing
    // condition ensures a.y ≠ b.y before the division.
    for (std::size_t i = 0, j = dense.size() - 1; i < dense.size(); j = i++) {
        const t_point a = dense[i];
        const t_point b = dense[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    if (!in) return false;
    // Not within a hair of the boundary.
    for (std::size_t i = 0, j = dense.size() - 1; i < dense.size(); j = i++) {
        const t_point a = dense[i];
        const t_point b = dense[j];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
        if (std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y) < 1e-6) return false;
    }
    return true;
}

// Inside the outline but in none of its holes, so a piece lying in a frame's hole is not taken as
// overlapping the frame.
bool inside_piece(const t_piece& p, t_point q) {
    if (!inside_contour(p.outline, p.points, q)) return false;
    for (std::size_t h = 0; h < p.holes.size(); ++h)
        if (inside_contour(p.holes[h], p.hole_points[h], q)) return false;
    return true;
}

// A negative hole reads the outline and otherwise the hole of that number; a circle returns early
// without vertices. Most of the output arguments are read and dropped.
t_contour read_contour(t_Tolvane2D_interface& f, int32_t i, int32_t j, int32_t hole) {
    t_contour c;
    int32_t si, pi, sid, pid, tag, hole_tag, n = 0, is_circle = 0;
    double cx = 0, cy = 0, r = 0;
    if (hole >= 0) {
        f.get_piece_hole(i, j, hole, is_circle, n, cx, cy, r, si, pi, sid, pid, tag);
        if (is_circle) return round(cx, cy, r);
    } else {
        int32_t kind, holes;
        double angle, x, y;
        uint8_t mirrored;
        f.get_piece(i, j, kind, n, cx, cy, r, angle, mirrored, holes, x, y, si, pi, sid, pid);
        if (kind == 1) return round(cx, cy, r);
    }
    c = polygon(std::vector<t_point>(static_cast<std::size_t>(n)));
    for (int32_t v = 0; v < n; ++v) {
        uint8_t is_arc = 0, direction = 0;
        double ax = 0, ay = 0;
        if (hole >= 0)
            f.get_piece_hole_vertex(i, j, hole, v, is_arc, c.vertices[v].x, c.vertices[v].y, ax, ay,
                                    direction, si, pi, sid, pid, hole_tag, tag);
        else
            f.get_piece_vertex(i, j, v, is_arc, c.vertices[v].x, c.vertices[v].y, ax, ay, direction, si, pi,
                               sid, pid, tag);
        c.arc[v] = is_arc;
        c.arc_centre[v] = {ax, ay};
    }
    return c;
}

// Runs as the result callback, with user pointing at run_case's pair, so out is filled before
// start_optimization returns. Each piece is densified once here, and check's pairwise tests reuse
// the points.
void read_result(void* user) {
    auto* pair = static_cast<std::pair<t_Tolvane2D_interface*, t_outcome*>*>(user);
    t_Tolvane2D_interface& f = *pair->first;
    t_outcome& out = *pair->second;
    f.get_number_of_placed_pieces(out.placed);
    int32_t n = 0;
    f.get_number_of_sheets(n);
    for (int32_t i = 0; i < n; ++i) {
        int32_t count = 0, stock_index = -1, stock_id = 0;
        f.get_number_of_pieces(i, count, stock_index, stock_id);
        out.stock.push_back(stock_index);
        std::vector<t_piece> pieces;
        for (int32_t j = 0; j < count; ++j) {
            t_piece p;
            int32_t kind, vertices, holes, si, sid, pid;
            double cx, cy, r, angle, x, y;
            uint8_t mirrored;
            f.get_piece(i, j, kind, vertices, cx, cy, r, angle, mirrored, holes, x, y, si, p.part, sid, pid);
            p.outline = read_contour(f, i, j, -1);
            for (int32_t h = 0; h < holes; ++h) {
                p.holes.push_back(read_contour(f, i, j, h));
                p.hole_points.push_back(densify(p.holes.back()));
            }
            p.points = densify(p.outline);
            // Sentinels, so that the first point sets the box.
            p.min_x = p.min_y = 1e300;
            p.max_x = p.max_y = -1e300;
            for (const t_point& q : p.points) {
                p.min_x = std::min(p.min_x, q.x);
                p.min_y = std::min(p.min_y, q.y);
                p.max_x = std::max(p.max_x, q.x);
                p.max_y = std::max(p.max_y, q.y);
            }
            pieces.push_back(std::move(p));
        }
        out.sheets.push_back(std::move(pieces));
    }
}

// The first fault found, or empty.
std::string check(const t_job& job, const t_outcome& out) {
    std::vector<int32_t> part_seen(job.parts.size(), 0);
    int32_t pieces = 0;
    char text[200];
    for (std::size_t s = 0; s < out.sheets.size(); ++s) {
        if (out.stock[s] < 0 || out.stock[s] > 1) return "an unknown sheet";
        const std::vector<t_piece>& list = out.sheets[s];
        for (std::size_t a = 0; a < list.size(); ++a) {
            const t_piece& p = list[a];
            // Short-circuiting keeps part_seen from being indexed until p.part is in range; the
            // post-increment makes the second visit of a part fail.
            if (p.part < 0 || p.part >= static_cast<int32_t>(job.parts.size()) || part_seen[p.part]++ != 0)
                return "a part placed twice or unknown";
            if (p.min_x < cutter - 1e-3 || p.min_y < cutter - 1e-3 || p.max_x > job.sheet_w - cutter + 1e-3 ||
                p.max_y > job.sheet_h - cutter + 1e-3)
                return "a piece off its sheet";
            for (std::size_t b = 0; b < list.size(); ++b) {
                const t_piece& q = list[b];
                if (a == b || p.max_x < q.min_x || q.max_x < p.min_x || p.max_y < q.min_y ||
                    q.max_y < p.min_y)
                    continue;
                for (const t_point& point : p.points) {
                    if (!inside_piece(q, point)) continue;
                    // snprintf truncates the text to the 200 bytes of the buffer.
                    std::snprintf(text, sizeof text, "pieces %zu and %zu of sheet %zu overlap", a, b, s);
                    return text;
                }
            }
            ++pieces;
        }
    }
    // Compares the pieces found on the sheets with the engine's own placed count.
    if (pieces != out.placed) return "the placed count disagrees with the sheets";
    return "";
}

// The part index i is also passed as the last argument of set_part, the value read_result gets
// back as p.part. Arc centres follow their vertex, and circular holes send no vertices.
void set_contour_part(t_Tolvane2D_interface& f, int32_t i, const t_part& p) {
    const int32_t holes = static_cast<int32_t>(p.holes.size());
    if (p.outline.circle)
        f.set_part(i, 1, 0, p.outline.cx, p.outline.cy, p.outline.r, holes, p.step, 0, 0, p.mirror, 0, i);
    else
        f.set_part(i, 0, static_cast<int32_t>(p.outline.vertices.size()), 0, 0, 0, holes, p.step, 0, 0,
                   p.mirror, 0, i);
    for (std::size_t v = 0; v < p.outline.vertices.size(); ++v) {
        const int32_t k = static_cast<int32_t>(v);
        f.set_part_vertex(i, k, p.outline.vertices[v].x, p.outline.vertices[v].y, k);
        if (p.outline.arc[v])
            f.set_part_vertex_arc(i, k, p.outline.arc_centre[v].x, p.outline.arc_centre[v].y, 0, k);
    }
    for (int32_t h = 0; h < holes; ++h) {
        const t_contour& c = p.holes[h];
        f.set_part_hole(i, h, c.circle ? 1 : 0, static_cast<int32_t>(c.vertices.size()), c.cx, c.cy, c.r, 1,
                        h);
        for (std::size_t v = 0; v < c.vertices.size(); ++v)
            f.set_part_hole_vertex(i, h, static_cast<int32_t>(v), c.vertices[v].x, c.vertices[v].y, 0);
    }
}

void no_progress(void*) {}

// Callbacks and parameters come first, then the parts and then the sheets; the result arrives
// through read_result during start_optimization, and the timing covers that call alone.
void run_case(int32_t part_count, int32_t level, int32_t threads, int32_t seed) {
    const t_job job = make_job(part_count, seed);
    t_Tolvane2D_interface f;
    t_outcome out;
    std::pair<t_Tolvane2D_interface*, t_outcome*> user(&f, &out);
    f.set_callbacks(&user, no_progress, read_result, nullptr, nullptr);
    f.set_cutter_diameter(cutter);
    f.set_optimization_level(level);
    f.set_num_threads(threads);
    f.set_random_seed(seed);
    f.set_number_of_parts(static_cast<int32_t>(job.parts.size()));
    for (std::size_t i = 0; i < job.parts.size(); ++i)
        set_contour_part(f, static_cast<int32_t>(i), job.parts[i]);
    f.set_number_of_stock_sheets(2);
    for (int32_t s = 0; s < 2; ++s) {
        // Each stock sheet is a four-vertex rectangle of the job's size, with its own index as its
        // id.
        f.set_stock_sheet(s, 0, 4, 0, 0, 0, 0, 0, 0, s);
        const t_point corner[4] = {{0, 0}, {job.sheet_w, 0}, {job.sheet_w, job.sheet_h}, {0, job.sheet_h}};
        for (int32_t v = 0; v < 4; ++v)
            f.set_stock_vertex(s, v, corner[v].x, corner[v].y, v);
    }

    const auto t0 = std::chrono::steady_clock::now();
    f.start_optimization(nullptr, nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    double piece_area = 0;
    // Used area is taken from the job's net areas, not from the engine's geometry.
    for (const std::vector<t_piece>& sheet : out.sheets)
        for (const t_piece& p : sheet)
            piece_area += job.parts[p.part].net_area;
    // Only the sheets used count, so the percentage is 0 when nothing was placed.
    const double sheet_area = job.sheet_w * job.sheet_h * static_cast<double>(out.sheets.size());
    const std::string fault = check(job, out);
    std::printf("| %5d | %5d | %7d | %9.2f | %8ld | %6zu | %5d/%-5d | %7.2f | %s |\n", part_count, level,
                threads, seconds, peak_mib(), out.sheets.size(), out.placed, part_count,
                sheet_area > 0 ? 100.0 * piece_area / sheet_area : 0.0, fault.empty() ? "ok" : fault.c_str());
    std::fflush(stdout);
}

// Parses "1,10" into {1, 10}; strtol advances p past each number, and a comma is skipped.
std::vector<int32_t> list_of(char* text) {
    std::vector<int32_t> out;
    for (char* p = text; *p;) {
        out.push_back(static_cast<int32_t>(std::strtol(p, &p, 10)));
        if (*p == ',') ++p;
    }
    return out;
}

}  // namespace

// Any argument that is not an option is a part count, defaulting to 50 and 200. Each size, level
// and thread count runs in its own child, and a child that fails still gets a row.
int main(int argc, char** argv) {
    std::vector<int32_t> sizes;
    std::vector<int32_t> levels = {1, 10};
    std::vector<int32_t> threads = {1, 2, 8};
    int32_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc)
            levels = list_of(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = list_of(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = static_cast<int32_t>(std::strtol(argv[++i], nullptr, 10));
        else
            sizes.push_back(static_cast<int32_t>(std::strtol(argv[i], nullptr, 10)));
    }
    if (sizes.empty()) sizes = {50, 200};

    std::printf(
        "| parts | level | threads | seconds   | peak MiB | sheets | placed      | used %%  | check |\n");
    std::printf(
        "|------:|------:|--------:|----------:|---------:|-------:|------------:|--------:|-------|\n");
    std::fflush(stdout);
    for (int32_t size : sizes)
        for (int32_t level : levels)
            for (int32_t count : threads) {
                if (!run_in_child([&] { run_case(size, level, count, seed); }))
                    std::printf("| %5d | %5d | %7d | the child failed |\n", size, level, count);
            }
    return 0;
}
