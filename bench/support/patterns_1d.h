/*
 * Builds the cutting patterns the results-file benchmarks write: fill_bench_patterns adds count
 * bars to the list, and bench_length converts each plain number into the model's fractional
 * length.
 */
#pragma once

// Cutting patterns for the benchmarks of the results files: bars of 12,000 by 60, each with 20
// mitred pieces that carry a label and a customer, and the leftover.

#include <cstdio>
#include <string>

#include "model/solution_fractional_1d.h"

inline fractional_double bench_length(double x) {
    fractional_double f;
    f.assign_double(x);
    return f;
}

inline void fill_bench_patterns(t_list_of_bars& patterns, int count) {
    for (int b = 0; b < count; ++b) {
        auto* bar = new t_solution_fractional_1d;
        bar->length = bench_length(12000);
        bar->width = bench_length(60);
        bar->quantity = 1 + b % 7;
        bar->label = my_w_string(("Bar " + std::to_string(b)).c_str());
        double x = 0;
        for (int i = 0; i < 20; ++i) {
            // Lengths run from 400.5 to 579.5; for bar 0, piece 1 is 400 + 13 + 0.5 = 413.5.
            const double len = 400 + (b * 7 + i * 13) % 180 + 0.5;
            t_piece_fractional_1d& p = bar->pieces.emplace_back();
            p.length = bench_length(len);
            p.a1 = 45;
            p.a2 = 45;
            char label[32];
            std::snprintf(label, sizeof label, "P%d-%d", b, i);
            p.label = my_w_string(label);
            p.customer = my_w_string("Customer name");
            // The top edges sit 60 inside the bottom ones at each end, the bar's width, which
            // matches the 45-degree mitres.
            p.start_bottom_x = bench_length(x);
            p.end_bottom_x = bench_length(x + len);
            p.start_top_x = bench_length(x + 60);
            p.end_top_x = bench_length(x + len - 60);
            x += len + 3;
        }
        // A gap of 3 follows every piece, the last one included, so x is at most 20 × 579.5 + 60 =
        // 11,650 and the leftover stays positive.
        bar->waste.length = bench_length(12000 - x);
        patterns.add_bar(bar);
    }
}
