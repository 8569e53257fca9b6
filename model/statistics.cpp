/*
 * Sums the figures of 1D, 2D and free-shape layouts per material, each multiplied by how many
 * times the layout is cut, and counts leftovers of equal size. Each add_solution builds one record
 * from a layout, and add_figures multiplies it by the quantity. It then merges the result into the
 * first record of the same material, or appends a new record. Counts are summed in 64 bits and
 * clamped to int32 by held_count. The 1D and 2D fractions stay exact, while free-shape areas and
 * all prices are summed as doubles.
 */
#include "model/statistics.h"

#include <initializer_list>

#include "foundation/numeric.h"
#include "model/solution_any.h"
#include "model/solution_fractional_1d.h"
#include "model/solution_fractional_2d.h"

namespace {

// Two 1D leftovers count as one kind when their angles differ by no more than this.
constexpr double angle_eps = 1e-6;

// The first record of that material; null when there is none.
template <class R>
R* find_material(std::vector<R>& records, const my_w_string& material) {
    for (R& r : records)
        if (r.material.equals(material)) return &r;
    return nullptr;
}

// The figures of one bar or sheet times q, into the first record of its material or, for a new
// material, as a new record that otherwise keeps what one holds (the 1D height). Fractions are
// multiplied and summed exactly; prices and counts are plain.
template <class R>
void add_times_quantity(std::vector<R>& records, const R& one, uint32_t q,
                        std::initializer_list<fractional_double R::*> fractions,
                        std::initializer_list<double R::*> prices) {
    // Computed in 64 bits before clamping. Example: 40000 parts × 60000 sheets is 2.4e9, above
    // INT32_MAX, so the count holds at INT32_MAX.
    const int64_t count_parts = int64_t(one.count_parts) * q;
    R* r = find_material(records, one.material);
    if (!r) {
        // A copy, so the fields that are not listed, such as the 1D height, come from the first
        // layout of the material.
        R fresh = one;
        for (fractional_double R::*f : fractions)
            fresh.*f = (one.*f).multiply_unsigned(q);
        for (double R::*p : prices)
            fresh.*p = q * (one.*p);
        fresh.count_parts = held_count(count_parts);
        records.push_back(fresh);
        return;
    }
    // On an existing record only the listed fields and the count grow; the height of the first
    // layout stays.
    for (fractional_double R::*f : fractions)
        (r->*f).add_assign((one.*f).multiply_unsigned(q));
    for (double R::*p : prices)
        r->*p += q * (one.*p);
    r->count_parts = held_count(r->count_parts + count_parts);
}

}  // namespace

// Clamps to the int32 range instead of wrapping.
int32_t held_count(int64_t n) {
    if (n > INT32_MAX) return INT32_MAX;
    if (n < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(n);
}

// When the whole is zero or negative, the result is 0 instead of a division. Example: 25 of 200
// gives 12.5.
double percent_of(const fractional_double& part, const fractional_double& whole) {
    const double w = whole.to_double();
    return w > 0.0 ? part.to_double() / w * 100.0 : 0.0;
}

// ---- material use -----------------------------------------------------------------------------

void t_material_utilization_array_1d::add_solution(const t_solution_fractional_1d& p) {
    t_material_utilization_1d one;
    one.material = p.material;
    one.size_of_parts = p.size_of_parts;
    one.size_of_stock = p.length;
    // Reused waste is the bar's leftover length less the part that is garbage.
    one.reused_waste = p.waste.length.subtract(p.garbage_waste);
    one.garbage_waste = p.garbage_waste;
    one.height = p.width;
    one.price_of_parts = p.solution_cost;
    one.price_of_stock = p.bar_price;
    one.mass = p.mass;
    one.area = p.area;
    one.count_parts = p.num_pieces();
    add_figures(one, p.quantity);
}

void t_material_utilization_array_1d::add_figures(const t_material_utilization_1d& one, uint32_t q) {
    using R = t_material_utilization_1d;
    add_times_quantity(
        records_, one, q,
        {&R::size_of_parts, &R::size_of_stock, &R::reused_waste, &R::garbage_waste, &R::mass, &R::area},
        {&R::price_of_parts, &R::price_of_stock});
}

void t_material_utilization_array_2d::add_solution(const t_solution_fractional_2d& s) {
    t_material_utilization_2d one;
    one.material = s.board.material;
    one.size_of_parts = s.size_of_parts;
    // The stock is the full board area, length times width.
    one.size_of_stock = s.board.length.multiply(s.board.width);
    // Reused waste is the optimiser's waste surface less the garbage.
    one.reused_waste = s.waste_surface.subtract(s.garbage_waste);
    one.garbage_waste = s.garbage_waste;
    one.length_of_cuts = s.cut_length;
    one.price_of_parts = s.solution_cost;
    one.price_of_stock = s.board.sheet_price;
    one.count_parts = s.num_pieces();
    one.mass = s.mass;
    add_figures(one, s.quantity);
}

void t_material_utilization_array_2d::add_figures(const t_material_utilization_2d& one, uint32_t q) {
    using R = t_material_utilization_2d;
    add_times_quantity(records_, one, q,
                       {&R::size_of_parts, &R::size_of_stock, &R::reused_waste, &R::garbage_waste,
                        &R::length_of_cuts, &R::mass},
                       {&R::price_of_parts, &R::price_of_stock});
}

void t_material_utilization_array_any::add_solution(const t_solution_any& s) {
    t_material_utilization_any one;
    one.material = s.material;
    one.size_of_parts.assign_double(s.area_covered);
    // The whole contour: defects are part of the sheet that was paid for.
    one.size_of_stock.assign_double(contour_area(s.main_shape));
    one.price_of_parts = s.solution_cost;
    one.price_of_stock = s.sheet_price;
    one.count_parts = held_count(s.num_pieces());
    add_figures(one, s.quantity);
}

// Here q is signed and the areas are doubles, so products and sums are not exact fractions. A new
// record starts default-constructed apart from its material.
void t_material_utilization_array_any::add_figures(const t_material_utilization_any& one, int32_t q) {
    const double size_of_parts = q * one.size_of_parts.to_double();
    const double size_of_stock = q * one.size_of_stock.to_double();
    const double price_of_parts = q * one.price_of_parts;
    const double price_of_stock = q * one.price_of_stock;
    const int64_t count_parts = int64_t(one.count_parts) * q;

    t_material_utilization_any* r = find_material(records_, one.material);
    if (!r) {
        records_.emplace_back();
        r = &records_.back();
        r->material = one.material;
    }
    r->size_of_parts.add_assign_double(size_of_parts);
    r->size_of_stock.add_assign_double(size_of_stock);
    r->price_of_parts += price_of_parts;
    r->price_of_stock += price_of_stock;
    r->count_parts = held_count(r->count_parts + count_parts);
}

// ---- leftovers --------------------------------------------------------------------------------

void t_statistical_waste_array_1d::add(const fractional_double& length, double a1, double a2,
                                       const my_w_string& label, const my_w_string& material, uint32_t number,
                                       const fractional_double& width, double price_per_length) {
    // A match needs the same material, the exact length and both angles within angle_eps. It then
    // only adds to the count, and the width, label and price of the first leftover stay.
    for (t_statistical_waste_1d& r : records_) {
        if (r.material.equals(material) && r.length.equals(length) && equal_eps(r.a1, a1, angle_eps) &&
            equal_eps(r.a2, a2, angle_eps)) {
            r.count = held_count(int64_t(r.count) + number);
            return;
        }
    }
    t_statistical_waste_1d fresh;
    fresh.length = length;
    fresh.count = held_count(number);
    fresh.material = material;
    fresh.width = width;
    fresh.label = label;
    // Price per length times length. Example: 0.02 × 1500 gives 30.
    fresh.price = price_per_length * length.to_double();
    fresh.a1 = a1;
    fresh.a2 = a2;
    records_.push_back(fresh);
}

t_statistical_waste_2d::t_statistical_waste_2d(const fractional_double& rectangle_length,
                                               const fractional_double& rectangle_width,
                                               const my_w_string& rectangle_label)
    : length(rectangle_length), width(rectangle_width), label(rectangle_label) {}

t_statistical_waste_2d::t_statistical_waste_2d(const t_waste_fractional_2d& r)
    : t_statistical_waste_2d(r.length, r.width, r.label) {}

bool t_statistical_waste_2d::matches(const t_waste_fractional_2d& r) const {
    return matches(r.length, r.width, r.label);
}

bool t_statistical_waste_2d::matches(const fractional_double& rectangle_length,
                                     const fractional_double& rectangle_width,
                                     const my_w_string& rectangle_label) const {
    // The size and the label must match exactly. Material and grain are compared by the caller or
    // not at all.
    return length.equals(rectangle_length) && width.equals(rectangle_width) && label.equals(rectangle_label);
}

void t_statistical_waste_array_2d::add(const fractional_double& rectangle_length,
                                       const fractional_double& rectangle_width,
                                       const my_w_string& rectangle_label, const my_w_string& material,
                                       int8_t grain, uint32_t number, double price_per_area) {
    // Grain is not compared, so two leftovers that differ only in grain share the record, and its
    // first grain stays.
    for (t_statistical_waste_2d& r : records_) {
        if (r.matches(rectangle_length, rectangle_width, rectangle_label) && r.material.equals(material)) {
            r.count = held_count(int64_t(r.count) + number);
            return;
        }
    }
    t_statistical_waste_2d fresh(rectangle_length, rectangle_width, rectangle_label);
    fresh.count = held_count(number);
    fresh.material = material;
    fresh.grain = grain;
    // Price per area times the area. Example: 0.001 × 200 × 100 gives 20.
    fresh.price = price_per_area * rectangle_width.to_double() * rectangle_length.to_double();
    records_.push_back(fresh);
}

void t_statistical_waste_array_2d::add(const t_waste_fractional_2d& r, const my_w_string& material, int8_t grain,
                                       uint32_t number, double price_per_area) {
    add(r.length, r.width, r.label, material, grain, number, price_per_area);
}
