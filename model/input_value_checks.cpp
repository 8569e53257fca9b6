// The notation checks of a job: decimals and fractions may not be mixed, and fractions must be
// whole steps of the chosen inch unit. Each scan stops at the first value its test picks.

#include <array>
#include <cmath>

#include "foundation/int_from_double.h"
#include "model/cutting_engine.h"

namespace {

// A value found by a scan, with the index code of the item that holds it.
struct t_found_value {
    int32_t index = index_code_none;
    fractional_double value;

    bool found() const { return index != index_code_none; }
};

// The four values of an edge record (top, left, bottom, right) in the order a scan visits them:
// the decimal scans take the right edge before the bottom one, the fraction scans the bottom first.
std::array<fractional_double, 4> in_scan_order(const std::array<fractional_double, 4>& v, bool bottom_first) {
    if (bottom_first) return v;
    return {v[0], v[1], v[3], v[2]};
}

// Calls test on each value of a group in turn; the first hit is kept under index.
template <class Test, class Values>
bool scan(const Values& values, int32_t index, Test test, t_found_value& hit) {
    for (const fractional_double& v : values) {
        if (test(v)) {
            hit.index = index;
            hit.value = v;
            return true;
        }
    }
    return false;
}

// The parts, the extra components demanded with them, the technical parameters and the caller's
// values, in that order.
template <class Test>
t_found_value scan_job(const t_cutting_engine& e, std::span<const fractional_double> extra_values,
                       bool bottom_first, Test test) {
    t_found_value hit;
    const int32_t part_count = e.parts.count();
    for (int32_t i = 0; i < part_count; ++i) {
        const t_part_fractional_or_true_shape& part = e.parts.items[static_cast<std::size_t>(i)];
        const std::array<fractional_double, 4> bands =
            in_scan_order(part.edge_band.thicknesses(), bottom_first);
        const std::array<fractional_double, 4> grinding = in_scan_order(part.grinding.values(), bottom_first);
        if (scan(std::array{part.length, part.width}, i, test, hit) || scan(bands, i, test, hit) ||
            scan(grinding, i, test, hit))
            return hit;
    }
    const int32_t extra_count = e.extra_components_of_parts.count();
    for (int32_t j = 0; j < extra_count; ++j)
        if (scan(std::array{e.extra_components_of_parts.items[static_cast<std::size_t>(j)].quantity},
                 part_count + j, test, hit))
            return hit;

    const t_parameters_2d_fractional& p2 = e.technical_parameters.parameters_2d;
    const t_parameters_1d_fractional& p1 = e.technical_parameters.parameters_1d;
    const std::pair<const fractional_double*, int32_t> parameters[] = {
        {&p2.cutter_thickness, index_code_cutter_thickness_2d},
        {&p2.maximal_cut_length, index_code_maximal_cut_length_2d},
        {&p2.minimal_break_width, index_code_minimal_break_width_2d},
        {&p2.minimal_useful_size, index_code_minimal_useful_size_2d},
        {&p2.size_tolerance, index_code_size_tolerance_2d},
        {&p2.edge_band_tollerance, index_code_edge_band_tolerance_2d},
        {&p1.cutter_thickness, index_code_cutter_thickness_1d},
        {&p1.minimal_useful_size, index_code_minimal_useful_size_1d},
        {&p1.waste_less_equal_to, index_code_waste_less_equal_to_1d},
        {&p1.waste_greater_equal_to, index_code_waste_greater_equal_to_1d},
    };
    for (const auto& [value, index] : parameters)
        if (scan(std::array{*value}, index, test, hit)) return hit;

    scan(extra_values, index_code_extra_value, test, hit);
    return hit;
}

// The stock rows: length, width and the four trims.
template <class Test>
t_found_value scan_stock(const t_cutting_engine& e, bool bottom_first, Test test) {
    t_found_value hit;
    const int32_t first = e.parts.count() + e.extra_components_of_parts.count();
    for (int32_t i = 0; i < e.stock.count(); ++i) {
        const t_stock_fractional_or_true_shape& item = e.stock.items[static_cast<std::size_t>(i)];
        if (scan(std::array{item.length, item.width}, first + i, test, hit) ||
            scan(in_scan_order(item.trim.values(), bottom_first), first + i, test, hit))
            break;
    }
    return hit;
}

// The quantities of the inventory's extra components.
template <class Test>
t_found_value scan_inventory_extras(const t_cutting_engine& e, Test test) {
    t_found_value hit;
    const int32_t first = e.parts.count() + e.extra_components_of_parts.count() + e.stock.count();
    for (int32_t j = 0; j < e.extra_components.count(); ++j)
        if (scan(std::array{e.extra_components.items[static_cast<std::size_t>(j)].quantity}, first + j, test,
                 hit))
            break;
    return hit;
}

// Only the whole counts: 12 1/2 has no decimals, 12.5 has, and so has 2.9999999.
bool has_decimals(const fractional_double& v) {
    return std::fabs(v.whole - trunc_to_int32(v.whole)) > 1e-6;
}

bool is_fraction(const fractional_double& v) {
    return v.numerator != 0;
}

// A test that picks the fractions that are no whole number of steps of 1/2^n.
auto misfits(int32_t n) {
    return [n](const fractional_double& v) { return is_fraction(v) && !v.fits_binary_fraction(n); };
}

}  // namespace

bool t_cutting_engine::find_real_value(std::span<const fractional_double> extra_values, double& value) {
    const t_found_value hit = scan_job(*this, extra_values, false, has_decimals);
    first_real_index = hit.index;
    if (hit.found()) value = hit.value.whole;
    return hit.found();
}

bool t_cutting_engine::find_fractional_value(std::span<const fractional_double> extra_values,
                                             fractional_double& value) {
    const t_found_value hit = scan_job(*this, extra_values, true, is_fraction);
    first_fractional_index = hit.index;
    if (hit.found()) value = hit.value;
    return hit.found();
}

bool t_cutting_engine::check_fraction_rounding(std::span<const fractional_double> extra_values, int32_t n,
                                               fractional_double& value, int32_t& index) {
    const t_found_value hit = scan_job(*this, extra_values, true, misfits(n));
    index = hit.index;
    if (hit.found()) value = hit.value;
    return !hit.found();
}

bool t_cutting_engine::find_real_value_for_run(double& value) {
    first_real_index = index_code_none;
    if (find_real_value({}, value)) return true;
    const t_found_value hit = scan_stock(*this, false, has_decimals);
    first_real_index = hit.index;
    if (hit.found()) value = hit.value.whole;
    return hit.found();
}

namespace {

// The job, its stock and the inventory's extra components, as a run scans them for fractions.
t_found_value first_fraction_for_run(const t_cutting_engine& e) {
    t_found_value hit = scan_job(e, {}, true, is_fraction);
    if (!hit.found()) hit = scan_stock(e, true, is_fraction);
    if (!hit.found()) hit = scan_inventory_extras(e, is_fraction);
    return hit;
}

}  // namespace

bool t_cutting_engine::find_fractional_value_for_run(fractional_double& value) {
    const t_found_value hit = first_fraction_for_run(*this);
    first_fractional_index = hit.index;
    if (hit.found()) value = hit.value;
    return hit.found();
}

bool t_cutting_engine::job_has_fractions() const {
    return first_fraction_for_run(*this).found();
}

bool t_cutting_engine::check_fraction_rounding_for_run(int32_t n, fractional_double& value, int32_t& index) {
    if (!check_fraction_rounding({}, n, value, index)) return false;
    // The inventory's extra components are counted in their own units, not inch steps.
    const t_found_value hit = scan_stock(*this, true, misfits(n));
    index = hit.index;
    if (hit.found()) value = hit.value;
    return !hit.found();
}
