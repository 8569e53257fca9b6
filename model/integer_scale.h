#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "foundation/fractional.h"

struct t_technical_parameters_fractional;

// The 1D and 2D optimisers work on 32-bit integers. Before a group of parts and stock goes to one
// of them, the engine looks for one power of ten that makes every size of the group whole and
// keeps every scaled size within a tenth of the 32-bit range, so that sums of a few scaled sizes
// still fit.

constexpr double integer_scale_limit = 214748364.0;

enum : int32_t { integer_scale_kind_1d = 1, integer_scale_kind_2d = 2 };

// The values one scale must serve, gathered in the order they are examined: parts, stock, the
// lengths of the technical parameters of the engine kind, then the caller's further values.
// The groups may be added in any order; each keeps its own.
class t_integer_scale_values {
public:
    // kind: integer_scale_kind_1d or _2d; the parameters decide which lengths of a part count and
    // are themselves examined.
    t_integer_scale_values(const t_technical_parameters_fractional& parameters, int32_t kind);

    // A demanded part, counted only when quantity is not 0 and use_it is set: its length and
    // width; for the 2D kind also its edge band thicknesses when the 2D parameters subtract them,
    // and its grinding allowances when they add them. Both four-value arrays go top, left,
    // bottom, right; the 1D kind ignores them.
    void add_part(int64_t quantity, int32_t use_it, const fractional_double& length,
                  const fractional_double& width, const std::array<fractional_double, 4>& band_thickness,
                  const std::array<fractional_double, 4>& grinding);
    // A stock item, counted only when quantity is not 0 and use_it is set: its length, width and
    // trims (given top, left, bottom, right).
    void add_stock(int64_t quantity, int32_t use_it, const fractional_double& length,
                   const fractional_double& width, const std::array<fractional_double, 4>& trims);
    void add_further(std::span<const fractional_double> values);

    // Calls f(value) for every value in the order examined, while f returns true; returns false
    // when f stopped it.
    template <class F>
    bool for_each(F f) const {
        for (const std::vector<fractional_double>* group : {&parts_, &stock_, &parameters_, &further_})
            for (const fractional_double& v : *group)
                if (!f(v)) return false;
        return true;
    }

private:
    bool part_band_thickness_;
    bool part_grinding_;
    std::vector<fractional_double> parts_;
    std::vector<fractional_double> stock_;
    std::vector<fractional_double> parameters_;
    std::vector<fractional_double> further_;
};

struct t_integer_scale {
    double scale = 1.0;
    // How many times the scale was multiplied by 10.
    int32_t exponent = 0;
    // The value no power of ten within the limit makes whole; written only on failure.
    fractional_double failing_value;
    // Kept for the callers' error detail; always 0.
    int32_t code = 0;
};

// A power of ten that makes every value whole within 1e-6, or false with the value
// that prevents it: one that needs a scale above the limit, or whose magnitude times the final
// scale passes it. On failure the scale and exponent are those reached when the value was found.
// progress is called every so many values (t_stage_progress): a group of hundreds of thousands of
// rows has as many values and more.
bool find_integer_scale(const t_integer_scale_values& values, t_integer_scale& result,
                        const std::function<void()>& progress = {});
