#include "engine_1d/piece_runs_1d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using list = std::vector<int32_t>;

t_part_1d_int piece(int32_t length, double value = 0.0, int32_t own_index = 0) {
    t_part_1d_int p;
    p.length = length;
    p.value = value;
    p.own_index = own_index;
    return p;
}

t_part_1d_int_array pieces(const std::vector<t_part_1d_int>& records) {
    t_part_1d_int_array a;
    a.records = records;
    for (int32_t i = 0; i < a.count(); ++i)
        if (a[i].own_index == 0) a[i].own_index = i;
    return a;
}

// The positions still to cut, run by run.
std::vector<list> runs_left(const t_piece_runs_1d& runs) {
    std::vector<list> out;
    for (int32_t r = runs.first_run(); r >= 0; r = runs.run(r).next) {
        list positions;
        for (int32_t k = runs.run(r).first; k >= 0; k = runs.next_left(k))
            positions.push_back(k);
        EXPECT_EQ(static_cast<int32_t>(positions.size()), runs.run(r).left);
        out.push_back(positions);
    }
    return out;
}

TEST(piece_runs, identical_neighbours_make_a_run) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A value within the tolerance is still another run; a piece that is not equal to itself (a
    // NaN value) is a run of its own every time.
    const auto list_of = pieces({piece(600), piece(600), piece(600, 5e-7), piece(400), piece(400), piece(300, nan),
                                 piece(300, nan), piece(600)});
    t_piece_runs_1d runs;
    runs.build(list_of);
    EXPECT_EQ(runs_left(runs), (std::vector<list>{{0, 1}, {2}, {3, 4}, {5}, {6}, {7}}));
    EXPECT_EQ(runs.left(), 8);
    EXPECT_EQ(runs.count_fitting(599), 4);
    EXPECT_EQ(runs.marks, list(8, -1));
}

TEST(piece_runs, pieces_not_to_cut_leave_their_neighbours_one_run) {
    const auto list_of = pieces({piece(500), piece(900), piece(500), piece(500)});
    t_piece_runs_1d runs;
    runs.build(list_of, [](int32_t k) { return k != 1; });
    EXPECT_EQ(runs_left(runs), (std::vector<list>{{0, 2, 3}}));
    EXPECT_EQ(runs.run_of(1), -1);
}

TEST(piece_runs, cut_pieces_leave_their_runs) {
    const auto list_of = pieces({piece(700), piece(700), piece(700), piece(300), piece(200), piece(200)});
    t_piece_runs_1d runs;
    runs.build(list_of);
    runs.cut(1);
    runs.cut(3);  // its run is gone
    runs.cut(3);  // cut already: nothing
    runs.cut(-1);
    runs.cut(6);
    EXPECT_EQ(runs_left(runs), (std::vector<list>{{0, 2}, {4, 5}}));
    EXPECT_EQ(runs.left(), 4);
    runs.cut(0);
    runs.cut(2);
    EXPECT_EQ(runs_left(runs), (std::vector<list>{{4, 5}}));
    EXPECT_EQ(runs.count_fitting(1000), 2);
    runs.cut(5);
    runs.cut(4);
    EXPECT_EQ(runs.first_run(), -1);
    EXPECT_EQ(runs.left(), 0);
}

TEST(piece_runs, pieces_of_one_own_index_are_cut_together) {
    // A solution places own indexes: two records of the same own index are cut by one placing.
    const auto list_of = pieces({piece(400, 0.0, 7), piece(400, 0.0, 3), piece(250, 0.0, 7), piece(100, 0.0, 7)});
    t_piece_runs_1d runs;
    runs.build(list_of, [](int32_t k) { return k != 3; });
    runs.cut(2);
    EXPECT_EQ(runs_left(runs), (std::vector<list>{{1}}));
    EXPECT_EQ(runs.left(), 1);
}

}  // namespace
