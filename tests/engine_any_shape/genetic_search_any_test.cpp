#include "engine_any_shape/genetic_search_any.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/random_generator.h"
#include "tests/engine_any_shape/search_fixture.h"

namespace {

// One part with one orientation: mutation leaves it alone, so no child is ever better and every
// generation is stale. On one thread a loop makes 3 notifications for the parent (offer, search,
// batch) and 4 per generation (the loop's own, then those of the child).
struct t_one_part_search : t_search_fixture {
    std::vector<int32_t> list{0};
    t_stop_request counter;  // counts only: stop_at stays 0

    explicit t_one_part_search(int32_t configured_level) {
        parameters.num_threads = 1;
        parameters.optimization_level = configured_level;
        add_rectangle_part(2, 2);
        add_rectangle_sheet(10, 10);
        prepare();
        counter.flags = &flags;
        progress.event = {&t_stop_request::on_progress, &counter};
    }
    int32_t notifications(int32_t pass_level) {
        t_chromosome_nested_any result;
        build_chromosome_any(parts, list, parameters, result);
        t_optimizer_single_sheet_any single;
        t_random_generator random;
        search_sheet_any(single, input(list), pass_level, orientation_raster_count, progress, flags, result,
                         random);
        EXPECT_EQ(result.placed_count, 1);
        return counter.calls;
    }
};

TEST(genetic_search, stale_limit_and_second_loop_follow_the_configured_level) {
    // The pass level sets the population (1 here); the configured level the stale limit and the
    // second loop.
    const struct {
        int32_t configured, expected;
    } cases[] = {
        {1, 3 + 4},              // one stale generation ends the loop
        {42, 3 + 4},             // still one loop
        {43, 2 * (3 + 4)},       // two loops
        {250, 2 * (3 + 4 * 3)},  // three stale generations, in each of two loops
        {443, 2 * (3 + 4 * 5)},
    };
    for (const auto& c : cases) {
        t_one_part_search job(c.configured);
        EXPECT_EQ(job.notifications(1), c.expected) << c.configured;
    }
}

}  // namespace
