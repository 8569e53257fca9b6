#pragma once

#include <string>

class TDXFShapeWriter;
class t_list_of_bars;
struct t_dxf_export_options_1d;

// The cutting patterns of a linear run as a DXF drawing: one bar per pattern (a pattern cut several
// times is drawn once, its quantity in its information text), with its pieces, its leftover and
// the texts the options ask for. The bars are stacked upwards from y = 0, the last pattern of the
// list at the bottom, so the first one reads at the top as in the results list.

// Adds the entities of every pattern, the extent (the longest bar by the stack's height) and the
// unit.
void add_1d_patterns_to_dxf(TDXFShapeWriter& writer, const t_list_of_bars& patterns,
                            const t_dxf_export_options_1d& options);

enum class t_dxf_export_result {
    written,
    // A coordinate or size overflowed (bars or a text height near the largest number); nothing was
    // written.
    not_finite,
    not_written,  // the file could not be written; it is as it was
};

// Draws the patterns and writes the drawing to path (UTF-8).
t_dxf_export_result export_1d_patterns_to_dxf(const std::string& path, const t_list_of_bars& patterns,
                                              const t_dxf_export_options_1d& options);
