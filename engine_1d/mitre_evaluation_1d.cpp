#include <algorithm>
#include <cmath>

#include "engine_1d/mitre_1d.h"
#include "engine_1d/optimizer_single_bar_1d.h"
#include "foundation/numeric.h"

// Laying one order of pieces out on a bar. Which turns of a piece are allowed picks one of eight
// ways to lay it out: with no turn, or with a turn that alone cannot always make two cuts nest
// (Oy, Oz), the next piece is tried as it comes (and as the allowed turn gives it), paying the
// space between cuts wherever the cuts do not match. Where the allowed turns can always make the
// cuts nest (Ox, or any two), the piece is assumed turned to nest and only its lean matters.

namespace {

enum class t_first_rule : uint8_t {
    square,     // the first piece is never turned
    turned_ox,  // the chromosome says whether it is turned, about the one allowed axis
    turned_oy,
    turned_oz,
    steeper_end,  // unturned when its start leans less than its end, else the given turn
    steeper_or_equal,
};

struct t_turn_member {
    bool free_step;         // the piece can always be turned to nest
    bool has_b;             // the piece may also lead with its end 2
    bool b_start_mirrored;  // option B starts with 180 - angle 2 rather than angle 2
    piece_flags a_nested, a_turned;
    piece_flags b_nested, b_turned;
    t_first_rule first;
    piece_flags first_turn;  // for the steeper rules
    double threshold;        // an option advances the bar by more than this, or is not taken
};

constexpr piece_flags turn(uint8_t x, uint8_t y, uint8_t z) {
    return {x, y, z, -1};
}

// Indexed by Ox * 4 + Oy * 2 + Oz of the allowed turns. With all three turns allowed, an option
// that advances by nothing (a piece lying wholly in the overlap) still counts.
constexpr t_turn_member turn_members[8] = {
    // no turn
    {false, false, false, turn(0, 0, 0), turn(0, 0, 0), turn(0, 0, 0), turn(0, 0, 0), t_first_rule::square,
     turn(0, 0, 0), 0.0},
    // Oz
    {false, true, false, turn(0, 0, 0), turn(0, 0, 0), turn(0, 0, 1), turn(0, 0, 1), t_first_rule::turned_oz,
     turn(0, 0, 0), 0.0},
    // Oy
    {false, true, true, turn(0, 0, 0), turn(0, 0, 0), turn(0, 1, 0), turn(0, 1, 0), t_first_rule::turned_oy,
     turn(0, 0, 0), 0.0},
    // Oy and Oz
    {true, true, false, turn(0, 0, 0), turn(0, 1, 1), turn(0, 0, 1), turn(0, 1, 0), t_first_rule::steeper_end,
     turn(0, 1, 0), 0.0},
    // Ox
    {true, false, false, turn(0, 0, 0), turn(1, 0, 0), turn(0, 0, 0), turn(0, 0, 0), t_first_rule::turned_ox,
     turn(0, 0, 0), 0.0},
    // Ox and Oz
    {true, true, false, turn(0, 0, 0), turn(1, 0, 0), turn(0, 0, 1), turn(1, 0, 1), t_first_rule::steeper_end,
     turn(1, 0, 1), 0.0},
    // Ox and Oy
    {true, true, false, turn(0, 0, 0), turn(1, 0, 0), turn(1, 1, 0), turn(0, 1, 0), t_first_rule::steeper_end,
     turn(0, 1, 0), 0.0},
    // all three
    {true, true, false, turn(0, 0, 0), turn(1, 0, 0), turn(0, 0, 1), turn(0, 1, 0),
     t_first_rule::steeper_or_equal, turn(0, 1, 0), -0.5},
};

const t_turn_member& member_for(uint8_t ox, uint8_t oy, uint8_t oz) {
    return turn_members[(ox ? 4 : 0) + (oy ? 2 : 0) + (oz ? 1 : 0)];
}

// c and d are the folded angles 1 and 2 of the piece.
piece_flags first_piece_turn(const t_turn_member& member, uint8_t first_turned, double c, double d) {
    switch (member.first) {
        case t_first_rule::square:
            return turn(0, 0, 0);
        case t_first_rule::turned_ox:
            return turn(first_turned, 0, 0);
        case t_first_rule::turned_oy:
            return turn(0, first_turned, 0);
        case t_first_rule::turned_oz:
            return turn(0, 0, first_turned);
        case t_first_rule::steeper_end:
            return c > d ? turn(0, 0, 0) : member.first_turn;
        case t_first_rule::steeper_or_equal:
            return c >= d ? turn(0, 0, 0) : member.first_turn;
    }
    return turn(0, 0, 0);
}

// One way of placing the next piece: how far it moves the end of the bar (-1 when it does not
// fit) and how it is turned.
struct t_turn_option {
    double advance = -1.0;
    piece_flags flags;
};

// The next piece after a cut at previous_end (folded: p), leading with start_angle; nested and
// turned are the option's flags for when its unturned start nests with the previous end or not.
t_turn_option lay_option(const t_optimizer_single_bar_1d& bar, bool free_step, double previous_end,
                         double start_angle, int32_t length, double end_position, piece_flags nested,
                         piece_flags turned) {
    const double p = fold_angle(previous_end);
    const double s = fold_angle(start_angle);
    const double precision = bar.precision;
    double space = 0.0;
    double overlap = 0.0;
    double kerf = bar.blade_width;
    t_turn_option option;
    option.flags = nested;
    const bool nest = cuts_nest(previous_end, start_angle);
    if (free_step || nest) {
        const double u = std::max(p, s);
        overlap = equal_eps(u, 90.0, precision) ? 0.0 : bar.width / std::tan(mitre_radians(u));
        kerf = bar.blade_width / std::cos(mitre_radians(90.0 - p));
    }
    if (free_step) {
        const bool matched = equal_eps(p, s, precision) || equal_eps(90.0 - p, s, precision);
        space = matched ? 0.0 : bar.space_between_cuts;
        if (!nest) option.flags = turned;
    } else {
        space = equal_eps(previous_end + start_angle, 180.0, precision) ? 0.0 : bar.space_between_cuts;
    }
    if (bar.stock.length >= end_position + kerf + length - overlap + space)
        option.advance = space + kerf + length - overlap;
    return option;
}

}  // namespace

void t_optimizer_single_bar_1d::evaluate(int32_t n, const t_part_1d_int_array& work,
                                         t_chromosome_1d& chromosome, int32_t& out_count,
                                         std::vector<piece_flags>& out_pieces) {
    const t_turn_member& member = member_for(ox_rotation_allowed, oy_rotation_allowed, oz_rotation_allowed);
    out_pieces.clear();
    int32_t count = 0;
    chromosome.placed_length = 0;
    chromosome.end_position = 0.0;
    int32_t kept_count = 0;
    int32_t kept_length = 0;
    double kept_end = 0.0;
    t_leftover_1d leftover;

    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = chromosome.order[static_cast<std::size_t>(k)];
        if (i == -1) break;
        const t_part_1d_int& part = work[i];
        const double c = fold_angle(part.angle1);
        const double d = fold_angle(part.angle2);
        piece_flags placed;
        if (count == 0) {
            placed = first_piece_turn(member, chromosome.first_turned, c, d);
            chromosome.end_position = part.length;
        } else {
            if (max_pieces_per_bar > 0 && count >= max_pieces_per_bar) continue;
            const piece_flags& previous = out_pieces.back();
            const double end = turned_end_angle(work[previous.index], previous);
            const t_turn_option a = lay_option(*this, member.free_step, end, part.angle1, part.length,
                                               chromosome.end_position, member.a_nested, member.a_turned);
            t_turn_option b;
            // A free step with both ends leaning alike gains nothing by leading with end 2.
            if (member.has_b && !(member.free_step && equal_eps(c, d, precision))) {
                const double start = member.b_start_mirrored ? 180.0 - part.angle2 : part.angle2;
                b = lay_option(*this, member.free_step, end, start, part.length, chromosome.end_position,
                               member.b_nested, member.b_turned);
            }
            const double t = member.threshold;
            const t_turn_option* chosen = nullptr;
            if (a.advance > t) {
                const bool take_a = b.advance <= t || a.advance < b.advance ||
                                    (equal_eps(a.advance, b.advance, precision) && d <= c);
                chosen = take_a ? &a : &b;
            } else if (b.advance > t) {
                chosen = &b;
            }
            if (chosen == nullptr) continue;
            placed = chosen->flags;
            chromosome.end_position += chosen->advance;
        }
        placed.index = i;
        out_pieces.push_back(placed);
        chromosome.placed_length += part.length;
        ++count;
        compute_bar_waste(chromosome, cut_not_matched_angles, stock.length, stock.angle1, stock.angle2,
                          blade_width, out_pieces.data(), count, &part, leftover);
        if (leftover_accepted(leftover.length)) {
            kept_count = count;
            kept_length = chromosome.placed_length;
            kept_end = chromosome.end_position;
        }
    }
    out_pieces.resize(static_cast<std::size_t>(kept_count));
    out_count = kept_count;
    chromosome.placed_length = kept_length;
    chromosome.end_position = kept_end;
}
