#include "engine_1d/optimizer_single_bar_1d.h"

// The order search for mitred candidates has not come yet. Until it does, such a bar is reported
// empty, its whole length left over, rather than filled as if its cuts were square: a square
// filling would promise pieces that do not fit once their mitres are cut.
void t_optimizer_single_bar_1d::search_order(t_part_1d_int_array& work, std::vector<piece_flags>& out,
                                             int32_t& out_count, t_random_generator& random) {
    (void)random;
    for (t_part_1d_int& w : work.records)
        w.mark = 0;
    out.clear();
    out_count = 0;
    value_total = 0.0;
    waste = {static_cast<double>(stock.length), 90.0, 90.0};
}
