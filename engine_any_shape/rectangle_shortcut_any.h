#pragma once

#include <cstdint>

struct t_parameters_any;
struct t_parts_any_array;
struct t_stock_any_array;
class t_part_any;
class t_optimizer_global_any;
class t_solution_global_any;
class t_solution_single_sheet_any;
class t_solution_single_sheet_2d_int;

// The largest scaled length the 2D optimiser is handed (and the largest scale tried).
constexpr double rectangle_scale_bound_any = 214748364.0;

// Whether a job of plain rectangles goes to the 2D optimiser: 0 no (not every part and sheet is an
// axis-parallel rectangle, a sheet has defects, or no power of ten makes every length whole within
// the bound); 1 yes, and its result is final; 2 yes, and the genetic search may still better it
// (some part turns by a step that divides a quarter turn, which the 2D optimiser cannot do).
// scale and steps receive the common scale and its power of ten.
int32_t rectangle_job_answer(const t_parts_any_array& parts, const t_stock_any_array& sheets,
                             const t_parameters_any& parameters, double& scale, int32_t& steps);

// The smallest power of ten (from 1) that makes every part's and sheet's box width and height and
// the cutter diameter whole within the precision, none of them past the bound after scaling.
bool common_scale_any(const t_parts_any_array& parts, const t_stock_any_array& sheets,
                      const t_parameters_any& parameters, double& scale, int32_t& steps);

// Whether the 2D optimiser may turn a part of this rotation step: a quarter turn is among its turns.
bool step_allows_quarter_turn(double step);

// The part's kept rotation that a piece turned by a quarter shows: the one at 90 degrees, or,
// when the quarter turn gave an earlier rotation again (a square), or the part keeps none at 90,
// its first rotation.
int32_t quarter_turn_rotation(const t_part_any& part);

// Runs the job through the 2D optimiser's nested run with the optimiser's scale; its result
// becomes the optimiser's best solution (which stays reset when the 2D result has no sheet).
void run_rectangle_shortcut(t_optimizer_global_any& optimizer);

// One 2D result sheet as an any-shape layout in the sheet's own coordinates.
void convert_sheet_2d_any(const t_solution_single_sheet_2d_int& sheet_2d, const t_parts_any_array& parts,
                          const t_stock_any_array& sheets, const t_parameters_any& parameters, double scale,
                          t_solution_single_sheet_any& layout);
