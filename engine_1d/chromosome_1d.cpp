/*
 * Builds, copies, ranks and mutates the piece orders that the bar search evaluates. identity_order
 * and random_order make a first order, and mutate makes a child from a parent by random swaps and
 * a possible change of the first turn. is_better ranks two evaluated orders. Every routine that
 * writes an order first grows the vector to n through ensure_order and then touches only its first
 * n entries, so a vector may be longer than n and is never shrunk.
 */
#include "engine_1d/chromosome_1d.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "foundation/numeric.h"
#include "foundation/random_generator.h"

namespace {

// Grows only. A longer vector keeps its extra entries, so storage reused from call to call is not
// allocated again.
void ensure_order(int32_t n, t_chromosome_1d& chromosome) {
    if (chromosome.order.size() < static_cast<std::size_t>(n))
        chromosome.order.resize(static_cast<std::size_t>(n));
}

// Two positions, first i then j, each drawn over the whole order; i may equal j.
void swap_random(int32_t n, t_chromosome_1d& chromosome, t_random_generator& random) {
    const uint32_t i = random.next_in_range(0, static_cast<uint32_t>(n));
    const uint32_t j = random.next_in_range(0, static_cast<uint32_t>(n));
    std::swap(chromosome.order[i], chromosome.order[j]);
}

}  // namespace

// Ties on placed length are settled only when compare_eps returns -1 for the two ends. Any other
// result, such as ends it treats as equal under precision, makes a not better, so is_better(a, a)
// is false.
bool t_chromosome_1d::is_better(const t_chromosome_1d& a, const t_chromosome_1d& b, double precision) {
    if (a.placed_length != b.placed_length) return a.placed_length > b.placed_length;
    return compare_eps(a.end_position, b.end_position, precision) == -1;
}

void t_chromosome_1d::copy_to(const t_chromosome_1d& source, t_chromosome_1d& target, int32_t n) {
    // A copy onto itself would change nothing, so the call returns at once.
    if (&source == &target) return;
    target.placed_length = source.placed_length;
    target.end_position = source.end_position;
    target.first_turned = source.first_turned;
    // With n of zero or less, only the numbers and the turn are copied and the order is left
    // untouched.
    if (n <= 0) return;
    ensure_order(n, target);
    std::copy_n(source.order.begin(), n, target.order.begin());
}

void identity_order(int32_t n, t_chromosome_1d& chromosome) {
    if (n <= 0) return;
    ensure_order(n, chromosome);
    std::iota(chromosome.order.begin(), chromosome.order.begin() + n, 0);
}

void random_order(int32_t n, t_chromosome_1d& chromosome, t_random_generator& random) {
    identity_order(n, chromosome);
    // For example, n = 7 gives 3 swaps, and n = 1 gives none, so the order stays the identity.
    for (int32_t s = 0; s < n / 2; ++s)
        swap_random(n, chromosome, random);
}

void mutate(int32_t n, const t_chromosome_1d& parent, t_chromosome_1d& child, t_random_generator& random) {
    child.first_turned = parent.first_turned;
    if (n > 0) {
        ensure_order(n, child);
        std::copy_n(parent.order.begin(), n, child.order.begin());
        // For example, n = 25 gives 3 swaps and n = 5 gives 1. A swap that draws the same position
        // twice changes nothing.
        for (int32_t s = 0; s < n / 10 + 1; ++s)
            swap_random(n, child, random);
    }
    // The turn is drawn even when n <= 0. The flip maps 0 to 1 and 1 to 0.
    if (random.next_real() <= 0.1) child.first_turned = static_cast<uint8_t>(1 - child.first_turned);
}
