#pragma once

#include <QFont>

#include <cstdint>

#include "foundation/fractional.h"

class QImage;
class t_solution_fractional_1d;
struct t_cad_font;

// The picture of one cutting pattern, as the results grid shows it in its drawing column. Three
// forms:
// - a bar with a height (width not zero): drawn as tall as it is at the scale, pieces with their
//   true mitre cuts, grey leftovers, texts inside the bar when it is tall enough, else under it;
// - a bar without a height: a strip one text line high, the pieces laid out from their lengths,
//   the cut and their end angles;
// - identical neighbours grouped: no bar, a column of texts per run of identical pieces.
// Black lines on white, silver leftovers.
//
// A picture cannot grow without bound from what a file holds: its height and width are held at
// max_picture_size, a scale that is not a finite positive number draws everything at the bar's
// start, and a mitre whose offset is not finite (an angle of 0) is drawn square.

inline constexpr int32_t max_picture_size = 10000;

// How the patterns are drawn: the same for every row of the grid.
struct t_pattern_drawing {
    fractional_double cut_thickness;  // the strip form lays the pieces out with it
    double scale = 0.0;               // pixels per length unit
    int32_t picture_width = 0;        // pixels
    int32_t margin = 3;               // pixels around the bar
    double precision = 1e-6;          // tolerance of the strip form's angle tests
    QFont font;
    bool show_size = true;
    bool show_label = false;
    bool show_waste = false;
    bool show_customer = false;
    bool group = false;  // identical neighbours as one column of texts
    int32_t num_digits = 3;  // decimals of the leftover's size
    bool force_fixed_height = false;  // a bar too thin for its texts drawn one text line tall
    bool show_angles = false;
};

// The picture's size, and whether a mitred bar had to be drawn taller than it is (its angles are
// then not the true ones); found without drawing, so a grid can size its rows before it draws.
struct t_pattern_picture_size {
    int32_t width = 0;
    int32_t height = 0;
    bool angles_not_true = false;
};

t_pattern_picture_size measure_pattern_picture(const t_solution_fractional_1d& pattern,
                                               const t_pattern_drawing& drawing);

// Replaces picture by the pattern's picture; returns the flag of measure_pattern_picture.
bool draw_pattern_picture(QImage& picture, const t_solution_fractional_1d& pattern,
                          const t_pattern_drawing& drawing);

// The same with the settings' font record and each option as an argument.
bool draw_pattern_bitmap(QImage& picture, const t_solution_fractional_1d& pattern,
                         const fractional_double& cut_thickness, double scale, int32_t picture_width,
                         int32_t margin, double precision, const t_cad_font& font, bool show_size,
                         bool show_label, bool show_waste, bool show_customer, bool group, int32_t num_digits,
                         bool force_fixed_height, bool show_angles);
