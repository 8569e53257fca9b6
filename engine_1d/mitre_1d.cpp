/*
 * Computes a part's end angles after its turns and the leftover of a laid-out bar.
 * compute_bar_waste takes the mitre at the end of the last piece laid out and uses it to set both
 * the leftover's length and its first angle.
 */
#include "engine_1d/mitre_1d.h"

#include <cmath>

#include "engine_1d/chromosome_1d.h"
#include "engine_1d/optimizer_single_bar_1d.h"

double turned_start_angle(const t_part_1d_int& part, const piece_flags& flags) {
    double start_angle = 0.0;
    double end_angle = 0.0;
    // Both turned angles come back together; only the start is kept here.
    turned_angles(part.angle1, part.angle2, flags.flip_ox, flags.flip_oy, flags.flip_oz, start_angle,
                  end_angle);
    return start_angle;
}

double turned_end_angle(const t_part_1d_int& part, const piece_flags& flags) {
    return effective_end_angle(part, flags.flip_ox, flags.flip_oy, flags.flip_oz);
}

void compute_bar_waste(const t_chromosome_1d& chromosome, int32_t cut_not_matched_angles, int32_t bar_length,
                       double stock_angle1, double stock_angle2, int32_t blade_width,
                       const piece_flags* pieces, int32_t count, const t_part_1d_int* last_part,
                       t_leftover_1d& out) {
    if (count <= 0 || pieces == nullptr || last_part == nullptr) {
        out = {static_cast<double>(bar_length), stock_angle1, stock_angle2};
        return;
    }
    double length = 0.0;
    if (cut_not_matched_angles == 0) {
        // Example: bar 6000, end_position 5500, blade 4 leaves 496.
        length = bar_length - chromosome.end_position - blade_width;
        out.angle1 = 90.0;
    } else {
        const double end = turned_end_angle(*last_part, pieces[count - 1]);
        out.angle1 = 180.0 - end;
        // Example: end angle 135 folds to 45, and cos(45°) ≈ 0.707, so blade 4 takes about 5.66
        // and the leftover starts at 45 degrees.
        length = bar_length - chromosome.end_position -
                 blade_width / std::cos(mitre_radians(90.0 - fold_angle(end)));
    }
    // Clamped so that an overfull layout reports no leftover rather than a negative one.
    out.length = length < 0.0 ? 0.0 : length;
    out.angle2 = stock_angle2;
}
