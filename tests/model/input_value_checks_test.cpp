/*
 * Tests the cutting engine's scans for values that are not whole numbers. find_real_value reports
 * the first decimal, find_fractional_value reports the first fraction, and check_fraction_rounding
 * tells whether fractions are whole steps of 1/2^n. Each scan sets an index code for the place
 * where it stopped. The plain calls reach the parts, the technical parameters and the values the
 * caller passes, and the _for_run calls reach the stock rows as well. Each test starts from whole
 * lengths and changes one value, so any hit comes from that value.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/cutting_engine.h"
#include "tests/model/engine_job.h"

namespace {

// Two parts of 1000 and 2000 and two bars of 6000 and 3000, one of each. All of them are whole, so
// the scans find nothing until a test changes a value.
class value_checks : public ::testing::Test {
protected:
    void SetUp() override {
        add_part(engine, "1000", 1);
        add_part(engine, "2000", 1);
        add_bar(engine, "6000", 1);
        add_bar(engine, "3000", 1);
    }

    // Index codes of the rows: parts from 0, then the extra components of the parts, then the
    // stock, then the inventory's extra components.
    int32_t stock_row(int32_t i) const {
        // With two parts and no extra components, stock_row(1) is 2 + 0 + 1 = 3. With two extra
        // components of the parts it becomes 2 + 2 + 1 = 5.
        return engine.parts.count() + engine.extra_components_of_parts.count() + i;
    }

    t_cutting_engine engine;
    // Out-parameters of the scans. Each test gets a new fixture, so they start again at zero.
    double real = 0;
    fractional_double fraction;
    int32_t index = 0;
};

}  // namespace

TEST_F(value_checks, whole_numbers_find_nothing) {
    EXPECT_FALSE(engine.find_real_value_for_run(real));
    EXPECT_FALSE(engine.find_fractional_value_for_run(fraction));
    EXPECT_EQ(engine.first_real_index, index_code_none);
    EXPECT_EQ(engine.first_fractional_index, index_code_none);
    // A true result still writes index_code_none into index, which started at 0.
    EXPECT_TRUE(engine.check_fraction_rounding_for_run(5, fraction, index));
    EXPECT_EQ(index, index_code_none);
}

TEST_F(value_checks, only_the_whole_part_decides_decimals) {
    struct t_case {
        const char* width;
        bool decimals;
    };
    // Near-whole decimals are not treated alike: 2.9999999 counts as a decimal and 3.0000001 does
    // not. "12 1/2" is a fraction, so the decimal scan passes over it.
    for (const t_case c : {t_case{"12.5", true}, t_case{"2.9999999", true}, t_case{"3.0000001", false},
                           t_case{"12 1/2", false}}) {
        SCOPED_TRACE(c.width);
        engine.parts.items[1].width = size(c.width);
        // The empty braces pass no caller values, so only the job's own values are scanned.
        EXPECT_EQ(engine.find_real_value({}, real), c.decimals);
        EXPECT_EQ(engine.first_real_index, c.decimals ? 1 : index_code_none);
        if (c.decimals) {
            // The reported value is the whole field of the parsed width, which is 12.5 for "12.5".
            EXPECT_EQ(real, size(c.width).whole);
        }
    }
}

TEST_F(value_checks, decimal_scans_take_the_right_edge_before_the_bottom_and_fraction_scans_the_reverse) {
    t_part_fractional_or_true_shape& part = engine.parts.items[0];
    part.edge_band.bottom_thick = size("0.5");
    part.edge_band.right_thick = size("0.25");
    // The bottom band is 0.5 and the right band is 0.25; the result 0.25 shows that the decimal
    // scan reads the right edge first.
    EXPECT_TRUE(engine.find_real_value({}, real));
    EXPECT_EQ(real, 0.25);
    // Cleared so that only the grinding values are left for the fraction scan.
    part.edge_band = t_edge_bands_4_edges_type();
    part.grinding.bottom = size("1/2");
    part.grinding.right = size("1/4");
    EXPECT_TRUE(engine.find_fractional_value({}, fraction));
    EXPECT_EQ(text_of(fraction), "0 1/2");
    EXPECT_EQ(engine.first_fractional_index, 0);

    // With the grinding cleared the parts hold no fraction, so the stock's trim is found first. It
    // is at row stock_row(1) = 3, and its bottom 1/2 again wins over its right 1/4.
    engine.parts.items[0].grinding = t_grinding_4_edges();
    t_stock_fractional_or_true_shape& item = engine.stock.items[1];
    item.trim.bottom = size("1/2");
    item.trim.right = size("1/4");
    EXPECT_TRUE(engine.find_fractional_value_for_run(fraction));
    EXPECT_EQ(text_of(fraction), "0 1/2");
    EXPECT_EQ(engine.first_fractional_index, stock_row(1));
}

TEST_F(value_checks, stock_counts_only_for_a_run) {
    // These two extra components are whole, but they shift the stock rows by two. That puts bar
    // 1's trim at row 2 + 2 + 1 = 5, which the plain scan never reaches.
    engine.extra_components_of_parts.items.resize(2);
    engine.extra_components_of_parts.items[0].quantity = size("1");
    engine.extra_components_of_parts.items[1].quantity = size("1");
    engine.stock.items[1].trim.top = size("2.5");
    EXPECT_FALSE(engine.find_real_value({}, real));
    EXPECT_TRUE(engine.find_real_value_for_run(real));
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(engine.first_real_index, 2 + 2 + 1);
}

// For each parameter, all ten are set to a whole 3 and only the one under test is changed, so the
// reported code must be its own. In each case one member pointer is null, and the other picks the
// 1D or the 2D set.
TEST_F(value_checks, technical_parameters_and_caller_values_have_their_codes) {
    struct t_case {
        fractional_double t_parameters_2d_fractional::*p2;
        fractional_double t_parameters_1d_fractional::*p1;
        int32_t code;
    };
    const t_case cases[] = {
        {&t_parameters_2d_fractional::cutter_thickness, nullptr, index_code_cutter_thickness_2d},
        {&t_parameters_2d_fractional::maximal_cut_length, nullptr, index_code_maximal_cut_length_2d},
        {&t_parameters_2d_fractional::minimal_break_width, nullptr, index_code_minimal_break_width_2d},
        {&t_parameters_2d_fractional::minimal_useful_size, nullptr, index_code_minimal_useful_size_2d},
        {&t_parameters_2d_fractional::size_tolerance, nullptr, index_code_size_tolerance_2d},
        {&t_parameters_2d_fractional::edge_band_tollerance, nullptr, index_code_edge_band_tolerance_2d},
        {nullptr, &t_parameters_1d_fractional::cutter_thickness, index_code_cutter_thickness_1d},
        {nullptr, &t_parameters_1d_fractional::minimal_useful_size, index_code_minimal_useful_size_1d},
        {nullptr, &t_parameters_1d_fractional::waste_less_equal_to, index_code_waste_less_equal_to_1d},
        {nullptr, &t_parameters_1d_fractional::waste_greater_equal_to, index_code_waste_greater_equal_to_1d},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.code);
        t_technical_parameters_fractional& t = engine.technical_parameters;
        // Reset so that the value changed in the previous case is whole again.
        t = t_technical_parameters_fractional();
        for (fractional_double* v :
             {&t.parameters_2d.cutter_thickness, &t.parameters_2d.maximal_cut_length,
              &t.parameters_2d.minimal_break_width, &t.parameters_2d.minimal_useful_size,
              &t.parameters_2d.size_tolerance, &t.parameters_2d.edge_band_tollerance,
              &t.parameters_1d.cutter_thickness, &t.parameters_1d.minimal_useful_size,
              &t.parameters_1d.waste_less_equal_to, &t.parameters_1d.waste_greater_equal_to})
            *v = size("3");
        fractional_double& value = c.p2 ? t.parameters_2d.*c.p2 : t.parameters_1d.*c.p1;
        value = size("3.5");
        EXPECT_TRUE(engine.find_real_value({}, real));
        EXPECT_EQ(engine.first_real_index, c.code);
        value = size("3 1/128");
        EXPECT_TRUE(engine.find_fractional_value({}, fraction));
        EXPECT_EQ(engine.first_fractional_index, c.code);
        // 1/128 is not a whole number of thirty-seconds, so the check fails and its index points
        // at the parameter.
        EXPECT_FALSE(engine.check_fraction_rounding({}, 5, fraction, index));
        EXPECT_EQ(index, c.code);
    }

    engine.technical_parameters = t_technical_parameters_fractional();
    // 100 is whole, so the hit is 100.5, reported with index_code_extra_value rather than a row.
    const std::array<fractional_double, 2> extra = {size("100"), size("100.5")};
    EXPECT_TRUE(engine.find_real_value(extra, real));
    EXPECT_EQ(engine.first_real_index, index_code_extra_value);
    EXPECT_EQ(real, 100.5);
}

TEST_F(value_checks, fractions_must_be_whole_steps_of_the_rounding) {
    struct t_case {
        const char* length;
        bool fits;
    };
    // n = 5: thirty-seconds.
    for (const t_case c : {t_case{"3 1/32", true}, t_case{"3 1/64", false}, t_case{"3 3/64", false},
                           t_case{"3 3/16", true}, t_case{"3.015625", true}}) {
        // 3 3/16 is 6/32 and fits. 3.015625 is 3 + 1/64 written as a decimal, and it is expected
        // to fit, so the rounding check does not treat it as a fraction.
        SCOPED_TRACE(c.length);
        engine.parts.items[1].length = size(c.length);
        EXPECT_EQ(engine.check_fraction_rounding({}, 5, fraction, index), c.fits);
        if (!c.fits) {
            EXPECT_EQ(index, 1);
            // On a failure the reported fraction prints back as the text it came from, for example
            // "3 1/64".
            EXPECT_EQ(text_of(fraction), c.length);
        }
    }
}

TEST_F(value_checks, inventory_extra_components_count_for_fractions_but_not_for_rounding) {
    // Inventory extra component 2 sits at row stock_row(2) + 2 = 2 + 0 + 2 + 2 = 6. Its 1/128 is
    // found by the fraction scan but does not fail the rounding check. The same 1/128 on bar 0's
    // length does fail it, at row 2.
    engine.extra_components.items.resize(3);
    engine.extra_components.items[2].quantity = size("1/128");
    EXPECT_TRUE(engine.find_fractional_value_for_run(fraction));
    EXPECT_EQ(engine.first_fractional_index, stock_row(2) + 2);
    EXPECT_TRUE(engine.check_fraction_rounding_for_run(5, fraction, index));

    engine.stock.items[0].length = size("6000 1/128");
    EXPECT_FALSE(engine.check_fraction_rounding_for_run(5, fraction, index));
    EXPECT_EQ(index, stock_row(0));
}
