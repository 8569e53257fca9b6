/*
 * Tests a stable range sort of a population by a static compare function, and runs the guillotine,
 * n-stages and nested engines directly on parts of zero size with no kerf. t_keyed carries a key
 * to sort on and a tag that records each entry's starting position, so the order of ties can be
 * checked. The engine test only asks that each engine places at least the two real parts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine_2d/guillotine_optimizer_2d.h"
#include "engine_2d/n_stages_optimizer_2d.h"
#include "engine_2d/nested_optimizer_2d.h"
#include "engine_2d/single_sheet_search_2d.h"
#include "foundation/random_generator.h"
#include "layout_fixtures.h"
#include "search_fixtures.h"

namespace {

struct t_keyed {
    int32_t key = 0;
    int32_t tag = 0;
    // (a > b) - (a < b) gives -1, 0 or 1 without subtracting the keys, so it cannot overflow.
    static int compare(const t_keyed& a, const t_keyed& b) { return (a.key > b.key) - (a.key < b.key); }
};

TEST(population_sort, equal_chromosomes_keep_their_order_and_the_rest_stays) {
    // Many equal keys, the case where a plain quick sort mixes ties.
    std::vector<t_keyed> population;
    const int32_t keys[] = {9, 3, 1, 3, 2, 1, 3, 1, 2, 3, 1, 2, 9};
    for (int32_t i = 0; i < 13; ++i)
        population.push_back({keys[i], i});
    // The eleven entries at indices 1 to 11 are sorted, and the two 9s at the ends are left alone.
    // The 1s at tags 2, 5, 7 and 10 lead, then the 2s and the 3s, each group in its starting
    // order.
    sort_population_range(population, 1, 11);
    EXPECT_EQ(population.front().tag, 0);
    EXPECT_EQ(population.back().tag, 12);
    const int32_t want[] = {2, 5, 7, 10, 4, 8, 11, 1, 3, 6, 9};
    for (int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(population[i + 1].tag, want[i]) << i;
}

TEST(single_sheet_searches, parts_of_no_size_without_a_kerf_are_laid_out_safely) {
    // A grid count divides by the part's size plus the kerf, which is 0 here.
    const t_parts_array_2d_int parts = make_parts({{0, 0, 2}, {100, 50, 2, 1}});
    const t_stock_2d_int sheet = sheet_of(300, 200);
    const t_parameters_2d_int parameters = search_parameters(0, 2);
    t_factorization_array divisors;
    t_random_generator random;
    t_progress_probe probe;
    {
        t_guillotine_optimizer_2d_int engine;
        engine.parameters = parameters;
        t_augumented_sheet_2d_int out = result_for(4);
        engine.run(out, parts, sheet, 0, 4, divisors, probe.callback(), random);
        EXPECT_GE(out.piece_count, 2);
    }
    {
        t_n_stages_optimizer_2d_int engine;
        engine.parameters = parameters;
        t_augumented_sheet_2d_int out = result_for(4);
        engine.run(out, parts, sheet, 0, 4, divisors, probe.callback(), random);
        EXPECT_GE(out.piece_count, 2);
    }
    {
        t_nested_optimizer_2d_int engine;
        engine.parameters = parameters;
        t_augumented_sheet_2d_int out = result_for(4);
        // The nested engine also takes the area to fill, here the whole 300 x 200 sheet.
        engine.run(out, parts, make_rect(0, 0, 300, 200), sheet, 0, 4, divisors, probe.callback(), random);
        EXPECT_GE(out.piece_count, 2);
    }
}

}  // namespace
