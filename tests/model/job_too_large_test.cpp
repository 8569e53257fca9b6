#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_1d/cut1d_interface.h"
#include "model/cutting_engine.h"
#include "tests/model/engine_job.h"

// A quantity typed a few digits too long must not make a run ask for a record per piece: the
// group is refused with a code of its own, and the rest of the job is optimised.

namespace {

class job_too_large : public ::testing::Test {
protected:
    void SetUp() override {
        engine.technical_parameters.parameters_1d.optimization_level = 1;
        engine.technical_parameters.parameters_1d.random_seed = 1;
        engine.technical_parameters.parameters_2d.optimization_level = 1;
        engine.technical_parameters.parameters_2d.random_seed = 1;
    }

    // Pieces the patterns of a material cut, counting every bar of a pattern.
    uint32_t pieces_of(const char* material) const {
        uint32_t n = 0;
        for (const t_solution_fractional_1d* p : patterns_of(engine))
            if (p->material.equals_utf8(material)) n += p->num_pieces() * p->quantity;
        return n;
    }

    t_cutting_engine engine;
};

}  // namespace

TEST_F(job_too_large, the_file_with_two_billion_pieces_loads_and_its_group_is_refused) {
    ASSERT_TRUE(engine.parts.load_file(SARNEL_TEST_DATA_DIR "/parts_quantity_2000000000.xml"));
    ASSERT_TRUE(engine.stock.load_file(SARNEL_TEST_DATA_DIR "/stock_two_materials.xml"));
    ASSERT_EQ(engine.parts.count(), 3);
    EXPECT_EQ(engine.parts.items[1].quantity, 2'000'000'000u);
    ASSERT_TRUE(engine.parts.items[1].is_linear());

    const t_error_with_info result = engine.run(nullptr, 0, 0);
    EXPECT_EQ(result.code, run_code_job_too_large);
    EXPECT_EQ(result.index, 1) << "the row of the refused group";
    EXPECT_EQ(result.int_details[0], 2'000'000'000);
    EXPECT_EQ(result.int_details[1], 2'000'000'000);
    EXPECT_EQ(result.int_details[2], max_pieces_per_group);
    EXPECT_EQ(pieces_of("rod"), 14u) << "the other material is cut in full";
    EXPECT_EQ(pieces_of("pipe"), 0u);
    EXPECT_EQ(engine.placed_pieces_1d, 14);
    EXPECT_EQ(engine.engine_1d->get_number_of_demand_pieces(), 14)
        << "the refused group never reached the optimiser";
}

TEST_F(job_too_large, the_limit_counts_a_groups_pieces_on_either_side) {
    const uint32_t half = static_cast<uint32_t>(max_pieces_per_group / 2);
    struct t_case {
        const char* name;
        // Pieces of the two pipe rows (one group) and of the pipe stock rows.
        uint32_t first_row;
        uint32_t second_row;
        std::vector<uint32_t> bars;
        bool refused;
    };
    const std::vector<t_case> cases = {
        // Two rows that pass the limit only together.
        {"demand one past the limit", half, half + 1, {1}, true},
        // Each bar counts at most as many times as pieces are demanded, so two rows of bars
        // pass the limit where one does not.
        {"stock one past the limit", half, half, {half * 2, 1}, true},
        {"stock held at the demand", 1, 1, {4'000'000'000u}, false},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_cutting_engine e;
        e.technical_parameters.parameters_1d.optimization_level = 1;
        add_part(e, "300", 2, "rod");
        add_part(e, "1200", c.first_row);
        add_part(e, "800", 3, "rod");
        add_part(e, "1100", c.second_row);
        for (uint32_t quantity : c.bars)
            add_bar(e, "6000", quantity);
        add_bar(e, "3000", 5, "rod");

        const t_error_with_info result = e.run(nullptr, 0, 0);
        if (c.refused) {
            EXPECT_EQ(result.code, run_code_job_too_large);
            EXPECT_EQ(result.index, 1) << "the row that opened the group";
        } else {
            EXPECT_EQ(result.code, run_code_success);
        }
        EXPECT_EQ(pieces_cut_for(e, 0) + pieces_cut_for(e, 2), 5u) << "the rods are cut either way";
    }
}

TEST_F(job_too_large, a_later_group_without_stock_does_not_hide_it) {
    add_part(engine, "1200", 2'000'000'000u);
    add_bar(engine, "6000", 10);
    add_part(engine, "500", 3, "rod");
    const t_error_with_info result = engine.run(nullptr, 0, 0);
    EXPECT_EQ(result.code, run_code_job_too_large);
    EXPECT_EQ(result.index, 0);
}

TEST_F(job_too_large, sheets_are_held_to_the_same_limit) {
    add_sheet_part(engine, "600", "400", 2'000'000'000u);
    add_sheet(engine, "2800", "2070", 10);
    add_sheet_part(engine, "300", "200", 4, "HDF");
    add_sheet(engine, "1200", "800", 5, "HDF");
    const t_error_with_info result = engine.run(nullptr, 0, 0);
    EXPECT_EQ(result.code, run_code_job_too_large);
    EXPECT_EQ(result.index, 0);
    EXPECT_EQ(engine.placed_pieces_2d, 4) << "the other material's sheets are laid out";
}
