#include "engine_any_shape/orientation_presets.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/random_generator.h"
#include "tests/engine_any_shape/search_fixture.h"

namespace {

constexpr double eps = 1e-6;

std::vector<uint8_t> preset_genes(const t_part_any& part, int32_t preset, t_random_generator& random) {
    std::vector<uint8_t> genes(static_cast<std::size_t>(part.rotation_count * (part.mirror + 1)), 7);
    apply_orientation_preset(part, preset, eps, genes.data(), static_cast<int32_t>(genes.size()), random);
    return genes;
}

std::vector<uint8_t> preset_genes(const t_part_any& part, int32_t preset) {
    t_random_generator random;
    return preset_genes(part, preset, random);
}

// One prepared part in a job of its own.
struct t_one_part : t_search_fixture {
    explicit t_one_part(const t_my_polygon& outline, double step, uint8_t mirror = 0) {
        add_polygon_part(outline, step, mirror);
        add_rectangle_sheet(1000, 1000);
        prepare();
    }
    const t_part_any& part() const { return parts.parts[0]; }
};

TEST(orientation_choice, flat_rectangle_is_lowest_unturned_and_narrowest_on_end) {
    const t_one_part job(rectangle_at(0, 0, 100, 20), 90);
    ASSERT_EQ(job.part().rotation_count, 2);  // 180 and 270 give the same shape again
    EXPECT_EQ(job.part().least_height_orientation(eps), 0);
    EXPECT_EQ(job.part().least_width_orientation(eps), 1);
    // The turn by 180 was dropped, so the half-turn preset finds nothing to add.
    EXPECT_EQ(preset_genes(job.part(), 6), (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(preset_genes(job.part(), 8), (std::vector<uint8_t>{0, 1}));
}

TEST(orientation_choice, quarter_turns_never_wrap_past_the_last_orientation) {
    const t_one_part tall(rectangle_at(0, 0, 20, 100), 90);
    EXPECT_EQ(tall.part().least_height_orientation(eps), 1);
    EXPECT_EQ(tall.part().turned_orientation(1, 90, eps), -1);
    EXPECT_EQ(preset_genes(tall.part(), 12), (std::vector<uint8_t>{0, 1}));

    // A right triangle keeps all four quarter turns: from the first, each next one is found.
    const t_one_part triangle(polygon_of({{0, 0}, {40, 0}, {0, 10}}), 90);
    ASSERT_EQ(triangle.part().rotation_count, 4);
    EXPECT_EQ(triangle.part().turned_orientation(0, 180, eps), 2);
    EXPECT_EQ(triangle.part().turned_orientation(2, 180, eps), -1);
    EXPECT_EQ(preset_genes(triangle.part(), 12), (std::vector<uint8_t>{1, 1, 1, 1}));
}

TEST(orientation_choice, mirrored_entries_follow_their_rotation) {
    // Narrowest is rotation 0 of a 30 by 50 rectangle; searched from entry 1 on, it is the
    // mirrored entry.
    const t_one_part job(rectangle_at(0, 0, 30, 50), 90, 1);
    ASSERT_EQ(job.part().orientation_count, 4);
    EXPECT_EQ(job.part().least_width_orientation(eps), 1);
    EXPECT_EQ(job.part().least_height_orientation(eps), 2);
    EXPECT_EQ(preset_genes(job.part(), 2), (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(preset_genes(job.part(), 1), (std::vector<uint8_t>{0, 0, 1, 1}));
    EXPECT_EQ(preset_genes(job.part(), 0), (std::vector<uint8_t>{0, 0, 1, 0}));
}

TEST(orientation_presets, whole_table_presets_and_random_bits) {
    const t_one_part job(polygon_of({{0, 0}, {40, 0}, {0, 10}}), 90, 1);
    EXPECT_EQ(preset_genes(job.part(), 18), (std::vector<uint8_t>{1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(preset_genes(job.part(), 19), std::vector<uint8_t>(8, 1));

    t_random_generator random;
    random.seed(5);
    t_random_generator same;
    same.seed(5);
    const std::vector<uint8_t> drawn = preset_genes(job.part(), 20, random);
    for (uint8_t gene : drawn)
        EXPECT_EQ(gene, same.next_bit());
    EXPECT_EQ(random.next(), same.next());  // one draw per gene, no more
}

TEST(orientation_presets, least_area_picks_the_smallest_box) {
    // A long thin diagonal strip: turned by 45 degrees its box is far smaller.
    const t_one_part job(polygon_of({{0, 0}, {1, 0}, {11, 10}, {10, 10}}), 45);
    const t_part_any& part = job.part();
    const int32_t s = part.least_area_orientation();
    const auto area = [&part](int32_t o) {
        const t_my_box& b = part.rotation_outlines[part.orientations[o].rotation_index].box;
        return b.width * b.height;
    };
    EXPECT_LT(area(s), area(0) / 5);
    for (int32_t o = 0; o < part.orientation_count; ++o)
        EXPECT_LE(area(s), area(o)) << o;
    const std::vector<uint8_t> genes = preset_genes(part, 4);
    for (int32_t i = 0; i < static_cast<int32_t>(genes.size()); ++i)
        EXPECT_EQ(genes[i], i == s ? 1 : 0) << i;
}

}  // namespace
