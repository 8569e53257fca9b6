#include <algorithm>
#include <cmath>

#include "engine_1d/mitre_1d.h"
#include "engine_1d/optimizer_single_bar_1d.h"
#include "foundation/numeric.h"

// Where each piece of a finished bar lies on the bottom and the top face of the profile. A mitred
// end makes one face of the piece shorter than the other by the cut's run across the profile:
// an acute end shortens the top face, an obtuse end the bottom face.

namespace {

// Within this of 90 degrees a cut counts as square.
constexpr double acute_below = 89.999999;
constexpr double obtuse_above = 90.000001;
// Two folded cut angles this close are parallel cuts.
constexpr double parallel_within = 1e-6;

double cut_run(int32_t width, double angle) {
    return width / std::tan(mitre_radians(angle));
}

}  // namespace

void t_optimizer_single_bar_1d::compute_cut_positions(int32_t n, const t_part_1d_int_array& demand,
                                                      t_chromosome_1d& chromosome, int32_t& count,
                                                      const piece_flags* entries, double* bottom_start,
                                                      double* bottom_end, double* top_start,
                                                      double* top_end) {
    const double bar = stock.length;
    chromosome.end_position = 0.0;
    chromosome.placed_length = 0;
    double bottom = 0.0;  // where the previous piece's faces end
    double top = 0.0;
    int32_t k = 0;
    int32_t previous = -1;

    for (int32_t i = 0; i < n; ++i) {
        const t_part_1d_int& part = demand[chromosome.order[static_cast<std::size_t>(i)]];
        const piece_flags& flags = entries[i];
        const double m = turned_start_angle(part, flags);
        const double o = turned_end_angle(part, flags);
        const double folded_m = fold_angle(m);
        double top_shortening = 0.0;
        double bottom_lengthening = 0.0;  // the run of an obtuse end is negative
        for (double angle : {m, o}) {
            if (angle < acute_below) top_shortening += cut_run(width, angle);
            if (angle > obtuse_above) bottom_lengthening += cut_run(width, angle);
        }
        const double top_length = part.length - top_shortening;
        const double bottom_length = part.length + bottom_lengthening;

        double b_start = bottom;
        double t_start = top;
        if (k == 0) {
            if (m < acute_below)
                t_start = top + cut_run(width, m);
            else if (m > obtuse_above)
                b_start = bottom - cut_run(width, m);
            chromosome.end_position += part.length;
        } else {
            if (max_pieces_per_bar > 0 && k >= max_pieces_per_bar) continue;
            const double a = turned_end_angle(demand[chromosome.order[static_cast<std::size_t>(previous)]],
                                              entries[previous]);
            const double folded_a = fold_angle(a);
            const double space = equal_eps(a + m, 180.0, precision) ? 0.0 : space_between_cuts;
            const bool nest = (a > obtuse_above && m < acute_below) || (a < acute_below && m > obtuse_above);
            double overlap = 0.0;
            double kerf = blade_width;
            if (nest) {
                const double u = std::max(folded_a, folded_m);
                overlap = equal_eps(u, 90.0, precision) ? 0.0 : cut_run(width, u);
                kerf = blade_width / std::cos(mitre_radians(90.0 - folded_a));
            }
            const double advance = kerf + part.length - overlap + space;
            // The piece no longer fits: it and every later one keep no position.
            if (chromosome.end_position + advance > bar || advance < 0.0) break;

            const double gap = std::fabs(folded_a - folded_m);
            if (nest && gap <= parallel_within) {
                b_start = bottom + kerf;
                t_start = top + kerf;
            } else if (nest) {
                // The two cut lines meet on one face and leave a wedge on the other, whose open
                // side is the third side of the triangle they make.
                const double e = width / std::sin(mitre_radians(folded_m));
                const double f = width / std::sin(mitre_radians(folded_a));
                const double wedge = std::sqrt(e * e + f * f - 2.0 * e * f * std::cos(mitre_radians(gap)));
                const double g = kerf + space;
                const bool wedge_below =
                    (folded_a > folded_m && a <= 90.0) || (folded_a < folded_m && a > 90.0);
                b_start = bottom + g + (wedge_below ? wedge : 0.0);
                t_start = top + g + (wedge_below ? 0.0 : wedge);
            } else {
                if (a < acute_below || (a <= obtuse_above && m < acute_below))
                    t_start = top + cut_run(width, a) + cut_run(width, m);  // the bottom faces meet
                else
                    b_start = bottom - cut_run(width, a) - cut_run(width, m);  // the top faces meet
                b_start += blade_width + space;
                t_start += blade_width + space;
            }
            chromosome.end_position += advance;
        }
        bottom_start[k] = b_start;
        bottom_end[k] = b_start + bottom_length;
        top_start[k] = t_start;
        top_end[k] = t_start + top_length;
        bottom = bottom_end[k];
        top = top_end[k];
        chromosome.placed_length += part.length;
        ++k;
        previous = i;
    }
    count = k;
}
