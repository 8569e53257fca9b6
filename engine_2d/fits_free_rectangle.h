#pragma once

#include <cstdint>

struct t_part_2d_int;
struct t_waste_2d_int;
struct t_stock_2d_int;
struct t_parameters_2d_int;

// True when the part fits the free rectangle lying straight (orientation 0: its length along x)
// or turned (orientation 1). A rectangle on the sheet's edge gives up the trim there (a top or left
// trim at least one kerf); the part must leave either the minimal break plus a kerf (or the far
// trim, if larger) or at most one kerf behind it.
bool fits_free_rectangle(const t_part_2d_int& part, int32_t orientation, const t_waste_2d_int& rectangle,
                         const t_stock_2d_int& sheet, const t_parameters_2d_int& parameters);
