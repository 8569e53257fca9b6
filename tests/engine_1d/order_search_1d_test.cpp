#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_1d/optimizer_single_bar_1d.h"
#include "engine_1d/work_poll_1d.h"
#include "foundation/random_generator.h"
#include "tests/engine_1d/mitre_pieces.h"

namespace {

// Fills bars with mitred candidates through fill_bar, the way the heuristics do: the generation
// callback counts generations without improvement and stops the search after stale_limit of them
// (or after max_generations in all); the bar callback takes the first pattern.
class order_search : public ::testing::Test {
public:
    t_optimizer_single_bar_1d bar;
    t_random_generator random;
    int stale_limit = 10;
    int max_generations = -1;
    int generations = 0;
    int stale = 0;
    std::vector<uint8_t> improved_seen;
    std::vector<piece_flags> pattern;
    int32_t repetitions = -1;
    t_leftover_1d waste;
    double value_total = -1.0;

    static void generation(void* user, void*) {
        auto* self = static_cast<order_search*>(user);
        t_optimizer_single_bar_1d& b = self->bar;
        self->improved_seen.push_back(b.get_improved());
        self->stale = b.get_improved() ? 0 : self->stale + 1;
        ++self->generations;
        if (self->stale >= self->stale_limit || self->generations == self->max_generations) b.stop_search();
    }

    static void filled(void* user, void*) {
        auto* self = static_cast<order_search*>(user);
        t_optimizer_single_bar_1d& b = self->bar;
        self->repetitions = b.get_number_of_repetitions();
        self->pattern.clear();
        for (int32_t j = 0; j < b.get_number_of_pieces(); ++j) {
            piece_flags p;
            b.get_piece(j, 0, p);
            self->pattern.push_back(p);
        }
        self->waste.length = b.get_waste(self->waste.angle1, self->waste.angle2);
        self->value_total = b.get_value_total();
    }

    void SetUp() override {
        random.seed(1);
        bar.set_callbacks(this, generation, filled, nullptr);
        bar.stock.length = 1000;
        bar.width = 50;
        bar.ox_rotation_allowed = bar.oy_rotation_allowed = bar.oz_rotation_allowed = 0;
    }

    void fill(const std::vector<t_part_1d_int>& candidates) {
        bar.set_number_of_parts(static_cast<int32_t>(candidates.size()));
        bar.parts.records = candidates;
        generations = stale = 0;
        improved_seen.clear();
        bar.fill_bar(random);
    }
};

TEST_F(order_search, finds_the_order_whose_cuts_nest) {
    // Taken as given, the square end of the first meets the square end of the second and the
    // second does not fit; the other way round their mitres nest and both fit with 10 to spare.
    bar.stock.length = 560;
    bar.level = 1;
    fill({piece(300, 135, 90, 2.0), piece(300, 90, 45, 3.0)});
    EXPECT_EQ(piece_indexes(pattern), (std::vector<int32_t>{1, 0}));
    EXPECT_NEAR(waste.length, 10.0, 1e-9);
    EXPECT_EQ(value_total, 5.0);
    EXPECT_EQ(improved_seen.front(), 1);  // the first generation sees the starting population as new
    EXPECT_EQ(bar.parts[0].mark, 0);      // both cut from this bar, repetition 0
    EXPECT_EQ(bar.parts[1].mark, 0);
}

TEST_F(order_search, trapezoids_turn_in_turn_and_repeat) {
    bar.ox_rotation_allowed = 1;
    bar.level = 4;
    // Six identical trapezoids, each 200 long once nested: five enter the work list.
    fill(std::vector<t_part_1d_int>(6, piece(300, 45, 45)));
    ASSERT_EQ(pattern.size(), 3u);
    EXPECT_EQ(pattern[0].flip_ox, 0);
    EXPECT_EQ(pattern[1].flip_ox, 1);
    EXPECT_EQ(pattern[2].flip_ox, 0);
    EXPECT_EQ(repetitions, 2);
    EXPECT_NEAR(waste.length, 200.0, 1e-9);
    EXPECT_EQ(waste.angle1, 90.0);
}

TEST_F(order_search, bar_whose_only_piece_leaves_a_banned_leftover_is_empty) {
    bar.cut_not_matched_angles = 1;
    bar.max_garbage_waste = 100;
    bar.min_reused_waste = 500;
    bar.stock.angle1 = 80.0;
    bar.stock.angle2 = 100.0;
    bar.level = 3;
    fill({piece(700, 45, 135, 1.0)});
    EXPECT_EQ(repetitions, 0);
    EXPECT_TRUE(pattern.empty());
    // Nothing was cut: the whole bar is left, with the bar's own ends.
    EXPECT_EQ(waste.length, 1000.0);
    EXPECT_EQ(waste.angle1, 80.0);
    EXPECT_EQ(waste.angle2, 100.0);
    EXPECT_EQ(value_total, 0.0);
}

// Mixed mitres and squares whose best order is not the first one tried.
std::vector<t_part_1d_int> mixed_pieces() {
    return {piece(230, 90, 45),  piece(170, 60, 120), piece(260, 135, 90), piece(120, 90, 90),
            piece(310, 45, 45),  piece(90, 120, 75),  piece(205, 75, 90),  piece(150, 30, 150),
            piece(240, 135, 60), piece(180, 90, 135), piece(95, 45, 90),   piece(275, 105, 105)};
}

TEST_F(order_search, same_seed_same_bar) {
    bar.oz_rotation_allowed = 1;
    bar.level = 6;
    bar.blade_width = 3;
    bar.space_between_cuts = 4;
    bar.stock.length = 1200;
    std::vector<std::vector<piece_flags>> bars;
    std::vector<uint32_t> states;
    for (int32_t seed : {5, 5, 6}) {
        random.seed(seed);
        fill(mixed_pieces());
        bars.push_back(pattern);
        states.push_back(random.next());
    }
    ASSERT_EQ(bars[0].size(), bars[1].size());
    for (std::size_t j = 0; j < bars[0].size(); ++j) {
        EXPECT_EQ(bars[0][j].index, bars[1][j].index);
        EXPECT_EQ(bars[0][j].flip_oz, bars[1][j].flip_oz);
    }
    EXPECT_EQ(states[0], states[1]);
    // The seed drives the search: another one here finds another bar.
    bool same = bars[2].size() == bars[0].size();
    for (std::size_t j = 0; same && j < bars[0].size(); ++j)
        same = bars[2][j].index == bars[0][j].index && bars[2][j].flip_oz == bars[0][j].flip_oz;
    EXPECT_FALSE(same);
}

TEST_F(order_search, draws_follow_population_then_generations) {
    // 12 candidates: a random order is 6 swaps of two draws; a mutation 2 swaps and a turn draw.
    const std::vector<t_part_1d_int> candidates = mixed_pieces();
    struct row {
        int32_t level;
        int generations;
    } rows[] = {{1, 1}, {1, 4}, {5, 1}, {5, 3}};
    for (const row& r : rows) {
        bar.level = r.level;
        max_generations = r.generations;
        stale_limit = 1000;
        random.seed(9);
        fill(candidates);
        EXPECT_EQ(generations, r.generations);
        t_random_generator expected;
        expected.seed(9);
        const int draws = (r.level - 1) * 6 * 2 + (r.generations - 1) * r.level * (2 * 2 + 1);
        for (int d = 0; d < draws; ++d)
            expected.next();
        EXPECT_EQ(random.next(), expected.next()) << r.level << " " << r.generations;
    }
}

TEST_F(order_search, search_ends_without_a_generation_callback) {
    // Nobody could stop the search: the starting population is all there is.
    bar.set_callbacks(this, nullptr, filled, nullptr);
    bar.level = 3;
    random.seed(4);
    fill(mixed_pieces());
    t_random_generator expected;
    expected.seed(4);
    for (int d = 0; d < 2 * 6 * 2; ++d)
        expected.next();
    EXPECT_EQ(random.next(), expected.next());
    EXPECT_FALSE(pattern.empty());
    EXPECT_TRUE(bar.population.empty());
}

TEST_F(order_search, poll_is_told_of_every_order_laid_out_and_a_stop_there_keeps_the_best_so_far) {
    // A large population over many pieces makes a generation long: the search tells a poll of
    // every order it lays out. The calls change nothing of the bar it finds; a stop asked for at
    // one of them ends the search after that order, with the best order found by then.
    bar.oz_rotation_allowed = 1;
    bar.level = 20;
    bar.stock.length = 1200;
    struct t_calls {
        int calls = 0;
        int stop_at = 0;  // 0: never
        uint8_t stop = 0;
    } calls;
    t_work_poll_1d poll;
    poll.units_per_call = 1;  // a call every order
    poll.stop = &calls.stop;
    poll.progress = {[](void* user) {
                         auto& c = *static_cast<t_calls*>(user);
                         if (++c.calls == c.stop_at) c.stop = 1;
                     },
                     &calls};
    const auto run = [&](t_work_poll_1d* p) {
        random.seed(5);
        bar.poll = p;
        fill(mixed_pieces());
        return pattern;
    };
    const std::vector<piece_flags> quiet = run(nullptr);
    const int quiet_generations = generations;
    const std::vector<piece_flags> watched = run(&poll);
    EXPECT_EQ(piece_indexes(watched), piece_indexes(quiet));
    EXPECT_EQ(generations, quiet_generations);
    // The starting population and every mutant of every generation after the first.
    EXPECT_EQ(calls.calls, bar.level * generations);

    for (const int stop_at : {1, bar.level, bar.level + 7, calls.calls / 2}) {
        SCOPED_TRACE(stop_at);
        calls = t_calls{};
        calls.stop_at = stop_at;
        const std::vector<piece_flags> stopped = run(&poll);
        EXPECT_EQ(calls.calls, stop_at) << "no order laid out after the stop";
        EXPECT_FALSE(stopped.empty()) << "the best order so far is cut";
        std::vector<int32_t> indexes = piece_indexes(stopped);
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end()) << "no piece twice";
        EXPECT_GE(waste.length, 0.0);
        EXPECT_LT(waste.length, bar.stock.length);
    }
    bar.poll = nullptr;
}

}  // namespace
