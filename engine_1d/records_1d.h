#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

class t_work_poll_1d;

// The 1D optimiser's own integer records: demand pieces, stock pieces, their arrays and the
// merged forms in which runs of equal records become one entry with a count. Lengths are the
// caller's scaled integers, angles degrees (90 = square cut), prices and values doubles.

// One demand piece.
struct t_part_1d_int {
    int32_t mark = 0;       // working mark of the single-bar filling; 0 at rest
    int32_t length = 0;     // scaled length
    int32_t group_key = 0;  // the heuristics take pieces in ascending order of this key
    int32_t id = 0;         // the caller's identifier
    int32_t own_index = 0;  // position in the caller's demand list
    double angle1 = 90.0;
    double angle2 = 90.0;
    double value = 0.0;  // >= 0; summed per bar and per solution
};

// One stock piece.
struct t_stock_1d_int {
    int32_t length = 0;
    int32_t priority = 0;  // lower values are used first
    int32_t id = 0;
    int32_t own_index = 0;
    double price = 1.0;
    double angle1 = 90.0;
    double angle2 = 90.0;
};

// Equal length; angles and value (price and priority for stock) equal within 1e-6.
bool equal_part_1d(const t_part_1d_int& a, const t_part_1d_int& b);
bool equal_stock_1d(const t_stock_1d_int& a, const t_stock_1d_int& b);

// An owned array of records. set_count(n) drops every record and makes n fresh ones
// (none for n <= 0); copying an array copies its records.
template <class R>
struct t_record_array_1d {
    std::vector<R> records;

    int32_t count() const { return static_cast<int32_t>(records.size()); }
    bool empty() const { return records.empty(); }
    bool valid_index(int32_t i) const { return i >= 0 && i < count(); }
    void set_count(int32_t n) {
        records.clear();
        if (n > 0) records.assign(static_cast<std::size_t>(n), R{});
    }
    void clear() { records.clear(); }
    R& operator[](int32_t i) { return records[static_cast<std::size_t>(i)]; }
    const R& operator[](int32_t i) const { return records[static_cast<std::size_t>(i)]; }
};

using t_part_1d_int_array = t_record_array_1d<t_part_1d_int>;
using t_stock_1d_int_array = t_record_array_1d<t_stock_1d_int>;

// How one piece lies on a bar: turned about each axis (0/1) and the index of the piece.
// Inside a filling the index is a work-list index; in bars and results it is a demand index.
struct piece_flags {
    uint8_t flip_ox = 0;
    uint8_t flip_oy = 0;
    uint8_t flip_oz = 0;
    int32_t index = -1;
};

// The two end angles of a piece after turning it: about Ox (a1, a2) -> (180 - a1, 180 - a2),
// then about Oy -> (180 - a2, 180 - a1), then about Oz the two swap. So Oy and Oz together act
// as Ox.
void turned_angles(double angle1, double angle2, uint8_t flip_ox, uint8_t flip_oy, uint8_t flip_oz,
                   double& start_angle, double& end_angle);

// The angle at the right end of the piece as placed.
double effective_end_angle(const t_part_1d_int& part, uint8_t flip_ox, uint8_t flip_oy, uint8_t flip_oz);

// The length the piece's mitred ends give back along the bar: for each end whose angle, folded
// into 0..90, is not 90 within the tolerance, width / tan(folded angle).
double mitre_extra_length(const t_part_1d_int& part, int32_t width, double tolerance);

// Runs of consecutive records of equal length; on a sorted array, the number of distinct lengths.
int32_t count_distinct_stock_lengths(const t_stock_1d_int_array& stock);

// Runs of equal stock records merged into one entry each.
struct t_stock_1d_merged_entry {
    int32_t length = 0;
    int32_t count = 1;
    double price = 0.0;
    int32_t first_index = 0;  // index of the run's first record in the array
};

struct t_part_1d_merged_entry {
    int32_t length = 0;
    int32_t count = 1;
    int32_t first_index = 0;
    double angle1 = 90.0;
    double angle2 = 90.0;
};

struct t_stock_1d_array_merged {
    std::vector<t_stock_1d_merged_entry> entries;
    int32_t count() const { return static_cast<int32_t>(entries.size()); }
};

struct t_part_1d_array_merged {
    std::vector<t_part_1d_merged_entry> entries;
    int32_t count() const { return static_cast<int32_t>(entries.size()); }
};

// Merges runs of adjacent equal records (equal_stock_1d / equal_part_1d). index_map gets one entry
// per own index from 0 to the largest, holding the merged entry of that record, -1 for own indexes
// that no record has. An empty array gives no entries and an empty map.
void build_merged_stock(const t_stock_1d_int_array& stock, t_stock_1d_array_merged& merged,
                        std::vector<int32_t>& index_map);
void build_merged_parts(const t_part_1d_int_array& parts, t_part_1d_array_merged& merged,
                        std::vector<int32_t>& index_map);
// The same entries without the map, the poll told of every record (millions on a large job). A
// stop ends the merge: false, and the entries are then in no state to be used.
bool build_merged_stock(const t_stock_1d_int_array& stock, t_stock_1d_array_merged& merged,
                        t_work_poll_1d& poll);
bool build_merged_parts(const t_part_1d_int_array& parts, t_part_1d_array_merged& merged,
                        t_work_poll_1d& poll);

// The least divisor of n that is at least least, n itself when none is smaller: how many of a
// job's shared steps make a coarser step that still divides a whole unit, for a table that must
// shrink by at least least times.
inline int64_t least_divisor_from(int64_t n, int64_t least) {
    int64_t divisor = n;
    for (int64_t i = 1; i * i <= n; ++i) {
        if (n % i != 0) continue;
        if (i >= least) divisor = std::min(divisor, i);
        if (n / i >= least) divisor = std::min(divisor, n / i);
    }
    return divisor;
}
