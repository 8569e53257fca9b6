#pragma once

#include <cstdint>
#include <vector>

struct t_random_generator;

// One order of the pieces of a bar, as the mitre order search evaluates it: the order is a
// permutation of work-list indexes, the numbers describe its last evaluation.
struct t_chromosome_1d {
    std::vector<int32_t> order;
    int32_t placed_length = 0;  // sum of the lengths of the pieces the evaluation kept
    uint8_t first_turned = 0;   // how the first piece is turned, where one turn is allowed
    double end_position = 0.0;  // end of the last kept piece, kerfs and spaces included

    // More length kept is better; with equal length, the order that ends earlier on the bar.
    static bool is_better(const t_chromosome_1d& a, const t_chromosome_1d& b, double precision);
    // The numbers, the turn of the first piece and the first n order entries, into the
    // target's own storage.
    static void copy_to(const t_chromosome_1d& source, t_chromosome_1d& target, int32_t n);
};

// order[k] := k for the n entries.
void identity_order(int32_t n, t_chromosome_1d& chromosome);

// The identity, then n / 2 random swaps.
void random_order(int32_t n, t_chromosome_1d& chromosome, t_random_generator& random);

// The child takes the parent's order and first turn, then n / 10 + 1 random swaps and, one time
// in ten, the other first turn. The draws come in that order, so a seed repeats the search.
void mutate(int32_t n, const t_chromosome_1d& parent, t_chromosome_1d& child, t_random_generator& random);
