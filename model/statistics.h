#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/fractional.h"
#include "foundation/my_w_string.h"

class t_solution_fractional_1d;
class t_solution_fractional_2d;
class t_solution_any;
struct t_waste_fractional_2d;

// What the results windows show besides the patterns: the use of each material, the groups of
// equal leftovers (reusable and garbage are kept in two arrays; the caller decides which) and the
// grand totals of each kind of result. The statistics of a run rebuild them from the solutions;
// nothing here is saved.
//
// Every sum over solutions counts each solution as many times as its quantity. Fraction sums stay
// exact; prices, percentages and counts are plain numbers.

// Counts are 32-bit in the records; a sum past that is held at the largest count rather than
// wrapped into a negative one.
int32_t held_count(int64_t n);

// part / whole in percent; 0 where there is no whole (a solution of no size read from a project).
double percent_of(const fractional_double& part, const fractional_double& whole);

// ---- records ----------------------------------------------------------------------------------

// The linear figures of one material.
struct t_material_utilization_1d {
    my_w_string material;
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    // Leftover that is long enough to reuse, and leftover that is garbage.
    fractional_double reused_waste;
    fractional_double garbage_waste;
    // The profile height of the first pattern met; not summed.
    fractional_double height;
    // Of size_of_stock; filled by the totals.
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    fractional_double mass;
    fractional_double area;
    int32_t count_parts = 0;
};

// The sheet figures of one material: areas where the linear record has lengths.
struct t_material_utilization_2d {
    my_w_string material;
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    fractional_double reused_waste;
    fractional_double garbage_waste;
    fractional_double length_of_cuts;
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    int32_t count_parts = 0;
    fractional_double mass;
};

// The nesting figures of one material. The areas are sums of reals, so they stay plain values.
struct t_material_utilization_any {
    my_w_string material;
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    int32_t count_parts = 0;
    double size_of_parts_percent = 0.0;
};

// One group of equal linear leftovers.
struct t_statistical_waste_1d {
    fractional_double length;
    // The profile height of the bar it was left from.
    fractional_double width;
    int32_t count = 0;
    my_w_string material;
    my_w_string label;
    // Value of one leftover: its length times the stock's price per unit of length.
    double price = 0.0;
    double a1 = 90.0;
    double a2 = 90.0;
    // Not computed; kept for the tables that have the columns.
    fractional_double mass;
    fractional_double area;
};

// One group of equal waste rectangles of sheets.
struct t_statistical_waste_2d {
    fractional_double length;
    fractional_double width;
    int32_t count = 0;
    my_w_string material;
    my_w_string label;
    // The grain of the sheet it was left from.
    int8_t grain = 0;
    // Value of one rectangle: its area times the sheet's price per unit of area.
    double price = 0.0;

    t_statistical_waste_2d() = default;
    // The rectangle's size and label; count 0, no material.
    t_statistical_waste_2d(const fractional_double& rectangle_length,
                           const fractional_double& rectangle_width, const my_w_string& rectangle_label);
    explicit t_statistical_waste_2d(const t_waste_fractional_2d& rectangle);
    void assign(const t_statistical_waste_2d& other) { *this = other; }
    // Same size (within 1e-6) and the same label.
    bool matches(const fractional_double& rectangle_length, const fractional_double& rectangle_width,
                 const my_w_string& rectangle_label) const;
    bool matches(const t_waste_fractional_2d& rectangle) const;
};

// The grand totals of the linear result.
struct t_totals_1d {
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    fractional_double reused_waste;
    fractional_double garbage_waste;
    fractional_double mass;
    fractional_double area;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    // Of size_of_stock; 0 when no stock was used.
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    int32_t count_parts = 0;
    // Seconds the linear path took.
    double run_time = 0.0;
};

// The grand totals of the sheet result.
struct t_totals_2d {
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    fractional_double length_of_cuts;
    fractional_double reused_waste;
    fractional_double garbage_waste;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    double size_of_parts_percent = 0.0;
    double reused_waste_percent = 0.0;
    double garbage_waste_percent = 0.0;
    int32_t count_parts = 0;
    double run_time = 0.0;
};

// The grand totals of the nesting result.
struct t_totals_any {
    fractional_double size_of_parts;
    fractional_double size_of_stock;
    double price_of_parts = 0.0;
    double price_of_stock = 0.0;
    int32_t count_parts = 0;
    double run_time = 0.0;
    double size_of_parts_percent = 0.0;
};

// ---- totals -----------------------------------------------------------------------------------

// The totals of the linear or the sheet result from their material records: each record's three
// percentages of its stock, the sums of sizes, wastes, prices and counts, and the totals' own
// percentages. The fractions named in extra (pairs of a record's field and the totals' field) are
// summed as well.
template <class Materials, class Totals, class Record = typename Materials::record_type>
void sum_material_totals(Materials& materials, Totals& t,
                         std::initializer_list<std::pair<fractional_double Record::*, fractional_double Totals::*>> extra) {
    for (fractional_double* f : {&t.size_of_parts, &t.size_of_stock, &t.reused_waste, &t.garbage_waste})
        *f = fractional_double();
    for (const auto& [from, to] : extra)
        t.*to = fractional_double();
    t.count_parts = 0;
    t.price_of_parts = 0.0;
    t.price_of_stock = 0.0;
    for (uint32_t i = 0; i < materials.count(); ++i) {
        Record& m = materials[i];
        m.size_of_parts_percent = percent_of(m.size_of_parts, m.size_of_stock);
        m.reused_waste_percent = percent_of(m.reused_waste, m.size_of_stock);
        m.garbage_waste_percent = percent_of(m.garbage_waste, m.size_of_stock);
        t.size_of_parts.add_assign(m.size_of_parts);
        t.reused_waste.add_assign(m.reused_waste);
        t.garbage_waste.add_assign(m.garbage_waste);
        t.size_of_stock.add_assign(m.size_of_stock);
        t.count_parts = held_count(int64_t(t.count_parts) + m.count_parts);
        t.price_of_parts += m.price_of_parts;
        t.price_of_stock += m.price_of_stock;
        for (const auto& [from, to] : extra)
            (t.*to).add_assign(m.*from);
    }
    t.size_of_parts_percent = percent_of(t.size_of_parts, t.size_of_stock);
    t.reused_waste_percent = percent_of(t.reused_waste, t.size_of_stock);
    t.garbage_waste_percent = percent_of(t.garbage_waste, t.size_of_stock);
}

// ---- arrays -----------------------------------------------------------------------------------

// The records of one kind, in the order they were first added. The statistics reserve room for
// every item they may add; adding more still works, it only costs a reallocation.
template <class R>
class t_statistics_array {
public:
    using record_type = R;

    uint32_t count() const { return static_cast<uint32_t>(records_.size()); }
    const R& operator[](uint32_t i) const { return records_[i]; }
    R& operator[](uint32_t i) { return records_[i]; }
    const R* begin() const { return records_.data(); }
    const R* end() const { return records_.data() + records_.size(); }

    // Releases every record.
    void clear() { std::vector<R>().swap(records_); }
    // Releases every record and makes room for n; the array stays empty.
    void reserve(uint32_t n) {
        clear();
        records_.reserve(n);
    }
    // Room currently allocated, in records.
    uint32_t capacity() const { return static_cast<uint32_t>(records_.capacity()); }

protected:
    std::vector<R> records_;
};

// Each material array adds one solution as a record of its figures for one bar or sheet (the
// material and every field but the percentages and the height), times its quantity: into the
// first record of the same material (exact text), or as a new record at the end.

class t_material_utilization_array_1d : public t_statistics_array<t_material_utilization_1d> {
public:
    // The pattern's figures times its quantity; a new material also takes the pattern's width as
    // its height.
    void add_solution(const t_solution_fractional_1d& pattern);
    // The figures of one bar (height included, used only by a new record) times quantity.
    void add_figures(const t_material_utilization_1d& one, uint32_t quantity);
};

class t_material_utilization_array_2d : public t_statistics_array<t_material_utilization_2d> {
public:
    // The layout's figures, under the material of its sheet.
    void add_solution(const t_solution_fractional_2d& layout);
    // The figures of one sheet of a layout (size_of_stock its length times width, reused_waste
    // its waste surface less its garbage, price_of_parts its cost, price_of_stock the sheet's
    // price, count_parts its pieces) times the layout's quantity.
    void add_figures(const t_material_utilization_2d& one, uint32_t quantity);
};

class t_material_utilization_array_any : public t_statistics_array<t_material_utilization_any> {
public:
    void add_solution(const t_solution_any& layout);
    // The figures of one sheet of a layout (size_of_parts the area covered, size_of_stock the
    // area of the sheet's outline) times the layout's quantity. The two areas are summed as reals.
    void add_figures(const t_material_utilization_any& one, int32_t quantity);
};

class t_statistical_waste_array_1d : public t_statistics_array<t_statistical_waste_1d> {
public:
    // `number` leftovers of that length and end angles, left from bars of that width and
    // material: counted into the first record of the same material, length (within 1e-6) and
    // angles (within 1e-6), or a new record priced at price_per_length times the length.
    void add(const fractional_double& length, double a1, double a2, const my_w_string& label,
             const my_w_string& material, uint32_t number, const fractional_double& width,
             double price_per_length);
};

class t_statistical_waste_array_2d : public t_statistics_array<t_statistical_waste_2d> {
public:
    // `number` waste rectangles of that size and label from sheets of that material and grain:
    // counted into the first record that matches them and has the same material, or a new record
    // priced at price_per_area times the rectangle's area.
    void add(const fractional_double& rectangle_length, const fractional_double& rectangle_width,
             const my_w_string& rectangle_label, const my_w_string& material, int8_t grain, uint32_t number,
             double price_per_area);
    void add(const t_waste_fractional_2d& rectangle, const my_w_string& material, int8_t grain, uint32_t number,
             double price_per_area);
};
