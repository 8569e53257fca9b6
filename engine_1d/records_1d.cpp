/*
 * Compares, merges and measures the integer records. The equality tests are exact on length and
 * stock priority and within 1e-6 on angles, value and price. merge_runs uses them to fold adjacent
 * equal records into counted entries that keep their first record's fields and index, and can map
 * own indexes to entries and charge a poll. The angle helpers turn a piece's end angles and give
 * the length its mitres return.
 */
#include "engine_1d/records_1d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine_1d/work_poll_1d.h"
#include "foundation/numeric.h"

namespace {

constexpr double record_tolerance = 1e-6;

double degrees_to_radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// An angle above 90 becomes its supplement: 135 gives 45, while 60 and 90 stay.
double fold_to_acute(double angle) {
    return angle > 90.0 ? 180.0 - angle : angle;
}

// Opens an entry for every record that differs from the one before it and counts the others
// into the open entry; maps every own index to its entry when given a map (negative own indexes
// have no slot). The poll, when given, is told of every record; a stop ends the merge (false).
template <class R, class E, class Equal, class Make>
bool merge_runs(const std::vector<R>& records, std::vector<E>& entries, std::vector<int32_t>* index_map,
                t_work_poll_1d* poll, Equal equal, Make make_entry) {
    entries.clear();
    if (index_map) index_map->clear();
    if (records.empty()) return true;
    if (index_map) {
        // largest starts at -1, so records whose own indexes are all negative give an empty map;
        // own indexes no record has stay -1.
        int32_t largest = -1;
        for (const R& r : records)
            largest = std::max(largest, r.own_index);
        index_map->assign(static_cast<std::size_t>(largest + 1), -1);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Each record is compared with the one just before it, not with the entry's first, so
        // values drifting by less than 1e-6 per step can stay in one entry.
        const bool opens = i == 0 || !equal(records[i], records[i - 1]);
        if (opens)
            entries.push_back(make_entry(records[i], static_cast<int32_t>(i)));
        else
            ++entries.back().count;
        if (index_map && records[i].own_index >= 0)
            (*index_map)[static_cast<std::size_t>(records[i].own_index)] =
                static_cast<int32_t>(entries.size()) - 1;
        // A record that opens an entry is charged record_units<E>(1), any other one unit; a stop
        // returns false with the entries made so far.
        if (poll && poll->spent(opens ? record_units<E>(1) : 1)) return false;
    }
    return true;
}

t_stock_1d_merged_entry stock_entry(const t_stock_1d_int& r, int32_t i) {
    return {r.length, 1, r.price, i};
}

t_part_1d_merged_entry part_entry(const t_part_1d_int& r, int32_t i) {
    return {r.length, 1, i, r.angle1, r.angle2};
}

}  // namespace

// id, own_index, group_key and mark are not compared, so pieces that differ only there merge.
bool equal_part_1d(const t_part_1d_int& a, const t_part_1d_int& b) {
    return a.length == b.length && equal_eps(a.angle1, b.angle1, record_tolerance) &&
           equal_eps(a.angle2, b.angle2, record_tolerance) && equal_eps(a.value, b.value, record_tolerance);
}

bool equal_stock_1d(const t_stock_1d_int& a, const t_stock_1d_int& b) {
    return a.length == b.length && a.priority == b.priority &&
           equal_eps(a.angle1, b.angle1, record_tolerance) &&
           equal_eps(a.angle2, b.angle2, record_tolerance) && equal_eps(a.price, b.price, record_tolerance);
}

// Example (30, 60): Ox gives (150, 120); Oy alone gives (120, 150); Oy then Oz gives (150, 120),
// as Ox does.
void turned_angles(double angle1, double angle2, uint8_t flip_ox, uint8_t flip_oy, uint8_t flip_oz,
                   double& start_angle, double& end_angle) {
    double left = angle1;
    double right = angle2;
    if (flip_ox) {
        left = 180.0 - left;
        right = 180.0 - right;
    }
    if (flip_oy) {
        const double old_left = left;
        left = 180.0 - right;
        right = 180.0 - old_left;
    }
    if (flip_oz) std::swap(left, right);
    start_angle = left;
    end_angle = right;
}

double effective_end_angle(const t_part_1d_int& part, uint8_t flip_ox, uint8_t flip_oy, uint8_t flip_oz) {
    double start_angle = 0.0;
    double end_angle = 0.0;
    turned_angles(part.angle1, part.angle2, flip_ox, flip_oy, flip_oz, start_angle, end_angle);
    return end_angle;
}

// With width 40, an end at 135 folds to 45 and adds 40 / tan 45 = 40; an end at 60 adds about
// 23.1; a square end adds 0.
double mitre_extra_length(const t_part_1d_int& part, int32_t width, double tolerance) {
    double extra = 0.0;
    for (double angle : {part.angle1, part.angle2}) {
        const double folded = fold_to_acute(angle);
        if (!equal_eps(folded, 90.0, tolerance)) extra += width / std::tan(degrees_to_radians(folded));
    }
    return extra;
}

// An empty array gives 0; lengths 100, 100, 200, 100 give 3, since only neighbours are compared.
int32_t count_distinct_stock_lengths(const t_stock_1d_int_array& stock) {
    int32_t runs = 0;
    for (int32_t i = 0; i < stock.count(); ++i)
        if (i == 0 || stock[i].length != stock[i - 1].length) ++runs;
    return runs;
}

void build_merged_stock(const t_stock_1d_int_array& stock, t_stock_1d_array_merged& merged,
                        std::vector<int32_t>& index_map) {
    // Without a poll merge_runs cannot stop, so its result is dropped.
    merge_runs(stock.records, merged.entries, &index_map, nullptr, equal_stock_1d, stock_entry);
}

void build_merged_parts(const t_part_1d_int_array& parts, t_part_1d_array_merged& merged,
                        std::vector<int32_t>& index_map) {
    merge_runs(parts.records, merged.entries, &index_map, nullptr, equal_part_1d, part_entry);
}

bool build_merged_stock(const t_stock_1d_int_array& stock, t_stock_1d_array_merged& merged,
                        t_work_poll_1d& poll) {
    return merge_runs(stock.records, merged.entries, nullptr, &poll, equal_stock_1d, stock_entry);
}

bool build_merged_parts(const t_part_1d_int_array& parts, t_part_1d_array_merged& merged,
                        t_work_poll_1d& poll) {
    return merge_runs(parts.records, merged.entries, nullptr, &poll, equal_part_1d, part_entry);
}
