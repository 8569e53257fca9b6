#pragma once

#include <cstdint>
#include <numbers>

#include "engine_1d/records_1d.h"

struct t_chromosome_1d;
struct t_leftover_1d;

// Angle helpers shared by the mitre evaluation and the cut positions. Angles are degrees, 90 a
// square cut.

// An obtuse cut leans as far as its supplement: the angle folded into 0..90.
inline double fold_angle(double angle) {
    return angle > 90.0 ? 180.0 - angle : angle;
}

inline double mitre_radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Two facing cuts nest when one leans forward and the other back, so that the second piece can
// slide under the first.
inline bool cuts_nest(double previous_end, double next_start) {
    return (previous_end > 90.0 && next_start < 90.0) || (previous_end < 90.0 && next_start > 90.0);
}

// The angles of a part at its start and its end once turned as the flags say (turned_angles).
double turned_start_angle(const t_part_1d_int& part, const piece_flags& flags);
double turned_end_angle(const t_part_1d_int& part, const piece_flags& flags);

// The leftover of a laid-out bar of bar_length: after end_position of the chromosome and the
// cut that frees it. Without cut_not_matched_angles the leftover begins with a square cut of
// blade_width; with it, the leftover begins with the last piece's own mitre cut, which takes
// blade_width across the cut and closes the leftover with the supplement of the piece's end
// angle. A negative length becomes 0; the far end keeps the stock's angle 2.
// pieces are the count pieces laid out, last_part the record of the last of them. A bar without
// pieces (count 0 or no last part) has nothing cut from it: its leftover is the whole bar with
// the stock's own two end angles.
void compute_bar_waste(const t_chromosome_1d& chromosome, int32_t cut_not_matched_angles, int32_t bar_length,
                       double stock_angle1, double stock_angle2, int32_t blade_width,
                       const piece_flags* pieces, int32_t count, const t_part_1d_int* last_part,
                       t_leftover_1d& out);
