/*
 * Tests find_integer_scale, which picks the power of ten that makes every counted value of a job
 * whole. It reports the first value that no power makes whole or that grows past
 * integer_scale_limit. t_integer_scale_values gathers parts, stock, one engine kind's technical
 * parameters and further values. The search reads them in a fixed order, with the stock ahead of
 * the parameters whatever order they were added in. Unused rows, the other kind's parameters and
 * edge data whose flag is off do not change the scale.
 */
#include "model/integer_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/technical_parameters.h"
#include "tests/foundation/fractional_values.h"

namespace {

// Converts a double for decimal values. Fractions come from mixed(whole, numerator, denominator),
// for example mixed(12, 3, 8) for 12 3/8.
fractional_double plain(double x) {
    fractional_double f;
    f.assign_double(x);
    return f;
}

// Four default values for a part or a stock row with no band, grinding or trims.
const std::array<fractional_double, 4> none{};

// In the order top, left, bottom, right, which is the order add_part and add_stock take them.
std::array<fractional_double, 4> four(double top, double left, double bottom, double right) {
    return {plain(top), plain(left), plain(bottom), plain(right)};
}

t_integer_scale scale_of(const t_integer_scale_values& values, bool expected_ok) {
    t_integer_scale result;
    // Seeded with 5, so the check below shows that find_integer_scale writes 0 into code on
    // success and on failure alike.
    result.code = 5;
    EXPECT_EQ(find_integer_scale(values, result), expected_ok);
    EXPECT_EQ(result.code, 0);
    return result;
}

TEST(integer_scale, whole_job_needs_no_scale) {
    t_technical_parameters_fractional parameters;
    parameters.parameters_1d.cutter_thickness = plain(3);
    t_integer_scale_values values(parameters, integer_scale_kind_1d);
    values.add_part(4, 1, plain(1250), plain(40), none, none);
    values.add_stock(2, 1, plain(6000), plain(40), none);
    const t_integer_scale s = scale_of(values, true);
    // Every value here is already whole (1250, 40, 6000 and the cutter's 3), so the scale is ten
    // to the power 0.
    EXPECT_EQ(s.scale, 1.0);
    EXPECT_EQ(s.exponent, 0);
}

TEST(integer_scale, many_values_ask_for_progress_and_find_the_same_scale) {
    // 2,000 parts, the last with a tenth: both passes over the values call every so many, and the
    // scale is the one found without calls.
    t_technical_parameters_fractional parameters;
    t_integer_scale_values values(parameters, integer_scale_kind_1d);
    for (int32_t i = 0; i < 2000; ++i)
        values.add_part(1, 1, plain(100 + i), plain(0), none, none);
    values.add_part(1, 1, plain(12.5), plain(0), none, none);
    const t_integer_scale quiet = scale_of(values, true);
    int32_t calls = 0;
    t_integer_scale watched;
    EXPECT_TRUE(find_integer_scale(values, watched, [&calls] { ++calls; }));
    // 2 * 4000 / 256 - 1 is 30 in integer arithmetic. That is two passes over about 4,000 values
    // (a length and a width per part), with a call at least every 256 values, less one.
    EXPECT_GE(calls, 2 * 4000 / 256 - 1);
    EXPECT_EQ(watched.scale, quiet.scale);
    EXPECT_EQ(watched.exponent, quiet.exponent);
    // Only 12.5 needs a decimal, so the scale is 10 with the callback and without it.
    EXPECT_EQ(watched.scale, 10.0);
}

TEST(integer_scale, decimals_and_fractions_set_the_power_of_ten) {
    struct row {
        fractional_double part_length;
        double cutter;
        double scale;
        int32_t exponent;
    } rows[] = {
        {plain(1250.5), 3.2, 10, 1},
        {mixed(12, 3, 8), 0, 1000, 3},
        {plain(-2.5), 0, 10, 1},  // a negative value is made whole like a positive one
        {plain(100), 0.05, 100, 2},
    };
    // In the rows, 1250.5 and the cutter's 3.2 each need one decimal, giving 10. 12 3/8 is 12.375
    // and needs 1000. On a whole part, the cutter's 0.05 alone forces 100.
    for (const row& r : rows) {
        t_technical_parameters_fractional parameters;
        parameters.parameters_1d.cutter_thickness = plain(r.cutter);
        t_integer_scale_values values(parameters, integer_scale_kind_1d);
        values.add_part(1, 1, r.part_length, plain(0), none, none);
        values.add_stock(1, 1, plain(3000), plain(0), none);
        const t_integer_scale s = scale_of(values, true);
        EXPECT_EQ(s.scale, r.scale) << r.part_length.to_double();
        EXPECT_EQ(s.exponent, r.exponent) << r.part_length.to_double();
    }
}

TEST(integer_scale, value_that_cannot_be_made_whole_is_reported) {
    const t_technical_parameters_fractional parameters;
    t_integer_scale_values values(parameters, integer_scale_kind_1d);
    values.add_part(1, 1, plain(250), plain(0), none, none);
    // 1/3 has no finite decimal form, so no power of ten makes it whole. The search stops once the
    // scale passes the limit and reports this value as 1 over 3.
    values.add_part(1, 1, mixed(0, 1, 3), plain(0), none, none);
    const t_integer_scale s = scale_of(values, false);
    EXPECT_EQ(s.failing_value.numerator, 1);
    EXPECT_EQ(s.failing_value.denominator, 3);
    EXPECT_GT(s.scale, integer_scale_limit);  // where it stopped
}

TEST(integer_scale, scaled_values_must_stay_within_the_limit) {
    struct row {
        std::vector<double> lengths;
        bool ok;
        double failing;
    } rows[] = {
        {{214748364}, true, 0},
        {{214748365}, false, 214748365},
        {{3e8}, false, 3e8},
        // Whole at scale 100 only, which takes it past the limit while it is made whole.
        {{21474836.45}, false, 21474836.45},
        // Fits at scale 1, but a later value forces scale 10: the check against the final scale
        // reports the earlier value.
        {{30000000, 0.5}, false, 30000000},
        // Magnitudes count: a negative trim this large would overflow a trimmed length.
        {{-3e8}, false, -3e8},
        {{-214748364}, true, 0},
    };
    // 214748364 passes at scale 1 and 214748365 fails, so the bound on a scaled magnitude lies
    // between the two.
    for (const row& r : rows) {
        const t_technical_parameters_fractional parameters;
        t_integer_scale_values values(parameters, integer_scale_kind_1d);
        for (double length : r.lengths)
            values.add_stock(1, 1, plain(length), plain(0), none);
        const t_integer_scale s = scale_of(values, r.ok);
        if (!r.ok) {
            EXPECT_EQ(s.failing_value.to_double(), r.failing) << r.lengths[0];
        }
    }
}

TEST(integer_scale, unused_parts_and_stock_are_ignored) {
    const t_technical_parameters_fractional parameters;
    t_integer_scale_values values(parameters, integer_scale_kind_1d);
    const fractional_double third = mixed(0, 1, 3);
    // Each third would fail the search. These rows have a 0 in one of their first two counts, so
    // they are skipped, and only 10.5 sets the scale, to 10.
    values.add_part(0, 1, third, third, none, none);
    values.add_part(5, 0, third, third, none, none);
    values.add_stock(0, 1, third, third, {third, third, third, third});
    values.add_stock(3, 0, third, third, {third, third, third, third});
    values.add_part(1, 1, plain(10.5), plain(0), none, none);
    const t_integer_scale s = scale_of(values, true);
    EXPECT_EQ(s.scale, 10);
}

TEST(integer_scale, stock_trims_are_examined_top_left_right_bottom) {
    const t_technical_parameters_fractional parameters;
    t_integer_scale_values values(parameters, integer_scale_kind_1d);
    // Bottom and right both fail; right comes first.
    values.add_stock(1, 1, plain(6000), plain(0), {plain(0.5), plain(1), mixed(0, 1, 3), mixed(0, 1, 7)});
    const t_integer_scale s = scale_of(values, false);
    // Denominator 7 belongs to the right trim, so right is read before bottom.
    EXPECT_EQ(s.failing_value.denominator, 7);
}

TEST(integer_scale, edge_bands_and_grinding_count_only_for_2d_with_their_flags) {
    struct row {
        int32_t kind;
        uint8_t subtract_band;
        uint8_t add_grinding;
        double scale;
    } rows[] = {
        {integer_scale_kind_1d, 1, 1, 1},   {integer_scale_kind_2d, 0, 0, 1},
        {integer_scale_kind_2d, 1, 0, 10},  {integer_scale_kind_2d, 0, 1, 100},
        {integer_scale_kind_2d, 1, 1, 100},
    };
    for (const row& r : rows) {
        t_technical_parameters_fractional parameters;
        // Flags of the 1D set never count.
        parameters.parameters_1d.subtract_band_thickness_from_part_size = 1;
        parameters.parameters_1d.add_grinding_thickness_to_part_size = 1;
        parameters.parameters_2d.subtract_band_thickness_from_part_size = r.subtract_band;
        parameters.parameters_2d.add_grinding_thickness_to_part_size = r.add_grinding;
        t_integer_scale_values values(parameters, r.kind);
        // The part has a right edge band of 0.4, which needs scale 10, and a left grinding of
        // 0.25, which needs 100. For 2D the scale shows which flag let its value in, and with both
        // flags on, the larger 100 wins. For 1D neither value counts, so the scale stays 1.
        values.add_part(1, 1, plain(600), plain(300), four(0, 0, 0, 0.4), four(0, 0.25, 0, 0));
        EXPECT_EQ(scale_of(values, true).scale, r.scale) << r.kind << r.subtract_band << r.add_grinding;
    }
}

TEST(integer_scale, parameters_of_the_engine_kind_and_further_values_count) {
    t_technical_parameters_fractional parameters;
    parameters.parameters_1d.waste_greater_equal_to = plain(0.5);
    parameters.parameters_2d.maximal_cut_length = plain(0.25);
    parameters.parameters_2d.minimal_break_width = plain(1);

    // Only the set of the engine's kind counts. For 1D the waste of 0.5 gives 10, and for 2D the
    // maximal cut length of 0.25 gives 100.
    t_integer_scale_values one(parameters, integer_scale_kind_1d);
    EXPECT_EQ(scale_of(one, true).scale, 10);
    t_integer_scale_values two(parameters, integer_scale_kind_2d);
    EXPECT_EQ(scale_of(two, true).scale, 100);

    const fractional_double further[] = {plain(1000), plain(0.001)};
    // Further values join the values already held: 0.001 raises the 1D scale to 1000.
    one.add_further(further);
    EXPECT_EQ(scale_of(one, true).scale, 1000);

    // The parameters come after the stock, whatever order the groups were added in: the stock's
    // third is reported, not the later 1/7 of the 1D minimal useful size.
    parameters.parameters_1d.minimal_useful_size = mixed(0, 1, 7);
    t_integer_scale_values ordered(parameters, integer_scale_kind_1d);
    ordered.add_further(further);
    ordered.add_stock(1, 1, mixed(0, 1, 3), plain(0), none);
    EXPECT_EQ(scale_of(ordered, false).failing_value.denominator, 3);
}

}  // namespace
