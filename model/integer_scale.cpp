/*
 * Gathers, for one engine kind, every length a single integer scale must serve, and searches for a
 * power of ten that makes them all whole. The constructor adds the technical parameter lengths;
 * add_part, add_stock and add_further add the rest, and find_integer_scale only reads them through
 * for_each. The search runs two passes over the same values, both stepping one progress stage.
 */
#include "model/integer_scale.h"

#include "model/stage_progress.h"

#include <cmath>

#include "foundation/numeric.h"
#include "model/technical_parameters.h"

t_integer_scale_values::t_integer_scale_values(const t_technical_parameters_fractional& parameters,
                                               int32_t kind)
    : part_band_thickness_(kind == integer_scale_kind_2d &&
                           parameters.parameters_2d.subtract_band_thickness_from_part_size != 0),
      part_grinding_(kind == integer_scale_kind_2d &&
                     parameters.parameters_2d.add_grinding_thickness_to_part_size != 0) {
    // A kind other than the two leaves parameters_ empty, so no parameter length is examined.
    if (kind == integer_scale_kind_2d) {
        const t_parameters_2d_fractional& p = parameters.parameters_2d;
        parameters_ = {p.cutter_thickness, p.minimal_break_width, p.minimal_break_length_2d,
                       p.size_tolerance,   p.maximal_cut_length,  p.minimal_useful_size};
    } else if (kind == integer_scale_kind_1d) {
        const t_parameters_1d_fractional& p = parameters.parameters_1d;
        parameters_ = {p.cutter_thickness, p.waste_less_equal_to, p.waste_greater_equal_to,
                       p.minimal_useful_size};
    }
}

void t_integer_scale_values::add_part(int64_t quantity, int32_t use_it, const fractional_double& length,
                                      const fractional_double& width,
                                      const std::array<fractional_double, 4>& band_thickness,
                                      const std::array<fractional_double, 4>& grinding) {
    // A part that is not demanded or not used adds nothing, so it cannot force a larger scale.
    if (quantity == 0 || use_it == 0) return;
    parts_.push_back(length);
    parts_.push_back(width);
    if (part_band_thickness_) parts_.insert(parts_.end(), band_thickness.begin(), band_thickness.end());
    if (part_grinding_) parts_.insert(parts_.end(), grinding.begin(), grinding.end());
}

void t_integer_scale_values::add_stock(int64_t quantity, int32_t use_it, const fractional_double& length,
                                       const fractional_double& width,
                                       const std::array<fractional_double, 4>& trims) {
    if (quantity == 0 || use_it == 0) return;
    // The trims are examined top, left, right, bottom.
    stock_.insert(stock_.end(), {length, width, trims[0], trims[1], trims[3], trims[2]});
}

void t_integer_scale_values::add_further(std::span<const fractional_double> values) {
    further_.insert(further_.end(), values.begin(), values.end());
}

namespace {

constexpr double whole_tolerance = 1e-6;

// The magnitude counts, not the sign: a negative trim that passes the limit would make a trimmed
// length that overflows once scaled.
bool beyond_limit(double x) {
    return std::fabs(x) > integer_scale_limit;
}

}  // namespace

bool find_integer_scale(const t_integer_scale_values& values, t_integer_scale& result,
                        const std::function<void()>& progress) {
    // Reset first, so a result reused from an earlier search starts at scale 1; failing_value
    // keeps whatever it held.
    result.scale = 1.0;
    result.exponent = 0;
    result.code = 0;
    t_stage_progress stage(progress);
    // The scale only grows, so a value examined early may need the factor that a later value
    // forces: the first pass finds the factor, the second checks every value against it.
    const bool whole = values.for_each([&result, &stage](const fractional_double& v) {
        stage.step();
        double x = v.to_double() * result.scale;
        // Each value starts from the scale the earlier values forced. Example, 2.5 then 0.125: 2.5
        // takes one step (25, scale 10, exponent 1); 0.125 times 10 is 1.25, so two more steps
        // give 125 at scale 1000, exponent 3.
        while (!equal_eps(x, round_to_decimals(x, 0), whole_tolerance)) {
            result.scale *= 10;
            x *= 10;
            ++result.exponent;
            // The scale passes the limit at 1e9, so at most eight steps can succeed; a value still
            // fractional after that fails here.
            if (result.scale > integer_scale_limit || beyond_limit(x)) {
                result.failing_value = v;
                return false;
            }
        }
        return true;
    });
    if (!whole) return false;
    // With the final scale, 2.5 in the example becomes 2500; a value that was whole can still fail
    // here when its scaled magnitude passes the limit.
    return values.for_each([&result, &stage](const fractional_double& v) {
        stage.step();
        if (!beyond_limit(v.to_double() * result.scale)) return true;
        result.failing_value = v;
        return false;
    });
}
