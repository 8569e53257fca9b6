#pragma once

#include <cstdint>

#include "engine_1d/records_1d.h"

class t_solution_global_1d;
class t_work_poll_1d;
struct t_heuristic_context_1d;

// Packing pieces straight into open bars, without the single-bar optimiser: one bar is opened for
// every record of the ordering, the pieces go in one by one in their order, and the bars that
// received nothing are dropped at the end. A piece takes its length and a kerf after it, or ends
// the bar when only the piece itself still fits (the bar's leftover is then 0). A piece that no
// bar can take stays unplaced. solution has been reset with its counts; the pieces are those of
// pieces whose own index has a slot in it.

// Each piece goes to the first bar with room for it (and fewer than max_pieces_per_bar pieces, when
// that is not 0). The poll, when given, is told of every bar opened or closed and every piece
// packed, as a job of hundreds of thousands takes a while; the packing runs to its end whatever it
// reports, and goes on calling after a stop, as the caller waits for it.
void first_fit_open_bars(t_solution_global_1d& solution, const t_part_1d_int_array& pieces,
                         const t_stock_1d_int_array& ordering, int32_t max_pieces_per_bar,
                         int32_t blade_width, t_work_poll_1d* poll = nullptr);

// Each piece goes to the bar it leaves the least room in (the earlier on a tie), looking only up to
// the bar after the last one that received a piece, so the bars are opened in their order. The
// blade and the piece limit are the context's.
void best_fit_open_bars(const t_heuristic_context_1d& context, t_solution_global_1d& solution,
                        const t_part_1d_int_array& pieces, const t_stock_1d_int_array& ordering);
