#include "engine_1d/heuristic_portfolio_1d.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_1d/cut1d_interface.h"

namespace {

// What a run through the facade cut: its bars and the pieces on them.
struct t_run_result {
    int32_t bars = -1;
    int32_t placed = -1;
};

// Runs pieces of three lengths, `each` of every one, on bars of one length, one stock record per
// piece, with the facade told how many units make a whole unit of the job.
t_run_result run_job(const std::vector<int32_t>& lengths, int32_t each, int32_t bar, int32_t unit,
                     int32_t max_pieces) {
    t_cut1d_interface facade;
    t_run_result result;
    const auto finished = [](void* user) {
        auto& [f, r] = *static_cast<std::pair<t_cut1d_interface*, t_run_result*>*>(user);
        r->bars = f->get_number_of_bars();
        r->placed = f->get_number_of_placed_pieces();
    };
    std::pair<t_cut1d_interface*, t_run_result*> user{&facade, &result};
    facade.set_callbacks(&user, nullptr, finished, nullptr, nullptr);
    const auto n = static_cast<int32_t>(lengths.size()) * each;
    facade.set_number_of_demand_pieces(n);
    for (int32_t i = 0; i < n; ++i)
        facade.set_demand_piece(
            i, lengths[static_cast<std::size_t>(i % static_cast<int32_t>(lengths.size()))], 90.0, 90.0, i);
    facade.set_number_of_repository_pieces(n);
    for (int32_t i = 0; i < n; ++i)
        facade.set_repository_piece2(i, bar, 1.0, 0, i);
    facade.set_length_unit(unit);
    facade.set_max_pieces_per_bar(max_pieces);
    facade.start_optimization();
    return result;
}

TEST(heuristic_portfolio, a_job_written_in_finer_units_fills_its_bars_as_in_whole_units) {
    // 300 each of 5100, 3500 and 3400 fill 300 bars of 12 m exactly, three pieces a bar; first fit
    // takes two 5100s and leaves 1800. With a piece limit only the bar-by-bar heuristics (and first
    // fit into open bars) run, and their budget is a billion over 900 pieces: the 12 m bar is
    // within it in whole millimetres, and counted so also in tenths, in hundredths (each piece a
    // hundredth short) and with every length times 100.
    struct row {
        const char* what;
        int32_t unit;
        int32_t bar;
        std::vector<int32_t> lengths;
    } rows[] = {
        {"whole millimetres", 1, 12000, {5100, 3500, 3400}},
        {"tenths", 10, 120000, {50999, 34999, 33999}},
        {"hundredths", 100, 1200000, {509999, 349999, 339999}},
        {"times 100 in whole units", 1, 1200000, {510000, 350000, 340000}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const t_run_result result = run_job(r.lengths, 300, r.bar, r.unit, 3);
        EXPECT_EQ(result.placed, 900);
        EXPECT_EQ(result.bars, 300);
    }
}

}  // namespace
