#pragma once

#include <cstdint>
#include <vector>

class t_part_any;
struct t_parts_any_array;
struct t_random_generator;

// The starting genes of the genetic search: each preset marks, for every part, the orientations
// its first placement pass tries (the rest wait for the second pass).
constexpr int32_t orientation_preset_count = 21;

// Writes the gene_count genes of part (one per orientation entry) for preset 0 .. 20. Only preset
// 20 draws from random: one bit per gene, in entry order.
void apply_orientation_preset(const t_part_any& part, int32_t preset, double tolerance, uint8_t* genes,
                              int32_t gene_count, t_random_generator& random);

// apply_orientation_preset for the part of each entry i < n of list, into genes[i].
void apply_orientation_preset_to_all(const t_parts_any_array& parts, const int32_t* list, int32_t n,
                                     int32_t preset, double tolerance,
                                     std::vector<std::vector<uint8_t>>& genes, t_random_generator& random);
