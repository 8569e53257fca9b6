#pragma once

class t_grid;
struct t_settings_UI;

// Default widths of the columns of every grid laid out from a column set, measured from the
// captions of the current language in the grid font of the settings: an index column holds four
// digits (three in the result grids), a caption column its caption, the pattern drawing a hundred
// letters, plus the cell margins. The parts grid lends its font (under the settings' grid font) and
// its margins for every grid. Columns the measure does not list keep their widths.
//
// Only the first start and the default-settings command measure; a language change keeps the
// widths the user has.
void compute_grid_column_widths(t_settings_UI& settings, const t_grid& parts_grid);
