#pragma once

#include <cstdint>

struct t_search_job_any;
struct t_random_generator;
class t_solution_global_any;
class t_solution_single_sheet_any;

// The genetic search of a whole job, sheet by sheet: a quick pass at level 1 and, when the
// configured level is above 1 and no stop came, a full pass at that level. best takes a pass's
// solution whenever it is better; best's counts must be the run's. True when best was replaced.
bool run_genetic_passes(const t_search_job_any& job, t_solution_global_any& best, t_random_generator& random);

// One pass at `level` into solution (which the caller has reset): each sheet of the sheet order
// in turn gets the unplaced parts that may fit, is searched, and its layout is repeated on the
// identical sheets that follow while equal parts remain.
void fill_sheets_any(const t_search_job_any& job, int32_t level, t_solution_global_any& solution,
                     t_random_generator& random);

// Copies layout, just made for the sheet at `position` of the sheet order, onto the identical
// sheets after it, each copy taking unplaced parts equal to the ones it shows. A run of identical
// sheets that reaches the end of the order leaves its last sheet to the search. Returns the number
// of sheets filled, the one at position included.
int32_t repeat_on_identical_sheets(const t_search_job_any& job, t_solution_global_any& solution,
                                   const t_solution_single_sheet_any& layout, int32_t position);
