/*
 * Shared helpers for the grouping paths: rounding a scaled size, building the too-large error,
 * pricing a sheet per unit area and finding a group's integer scale. find_group_scale feeds every
 * part of the group, then every stock item, into one scale-value collector and then asks
 * find_integer_scale for the power of ten.
 */
#include "model/path_groups.h"

#include <cmath>

#include "foundation/int_from_double.h"

int32_t round_half_up(double x) {
    // floor(x + 0.5) rounds halves toward plus infinity: 2.5 gives 3, while -2.5 gives -2.
    return trunc_to_int32(std::floor(x + 0.5));
}

t_error_with_info job_too_large_error(int32_t row, int64_t demand, int64_t offered) {
    // The counts arrive as int64_t but the details hold int32_t, so a count above INT32_MAX is
    // stored as INT32_MAX rather than wrapping.
    const auto held = [](int64_t n) { return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n); };
    t_error_with_info error;
    error.code = run_code_job_too_large;
    error.index = row;
    error.int_details[0] = held(demand);
    error.int_details[1] = held(offered);
    error.int_details[2] = max_pieces_per_group;
    return error;
}

double unit_price_2d(const t_stock_fractional_or_true_shape& item, double length, double width,
                     int32_t price_per_what) {
    if (price_per_what == 1) return item.price;
    const double area = length * width;
    return area > 0.0 ? item.price / area : 0.0;
}

bool find_group_scale(const t_path_group& group, const t_technical_parameters_fractional& parameters,
                      int32_t kind, t_integer_scale& scale, t_error_with_info& error,
                      const std::function<void()>& progress) {
    t_integer_scale_values values(parameters, kind);
    t_stage_progress stage(progress);
    for (const t_part_fractional_or_true_shape& part : group.parts.items) {
        values.add_part(part.quantity, part.use_it, part.length, part.width, part.edge_band.thicknesses(),
                        part.grinding.values());
        // The stage steps once per record, parts and stock alike, so progress can be reported
        // during groups of hundreds of thousands.
        stage.step();
    }
    for (const t_stock_fractional_or_true_shape& item : group.stock.items) {
        values.add_stock(item.quantity, item.use_it, item.length, item.width, item.trim.values());
        stage.step();
    }
    if (find_integer_scale(values, scale, progress)) return true;
    // reset clears whatever an earlier step left in error, so only code 8 and the failing value
    // remain; failing_value is read as find_integer_scale leaves it.
    error.reset();
    error.code = run_code_cannot_scale;
    error.fractional_details[0] = scale.failing_value;
    return false;
}
