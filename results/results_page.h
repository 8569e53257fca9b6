#pragma once

#include <QString>

class QTabWidget;
class QWidget;
class t_cutting_engine;
class t_grid;
struct t_settings_show_results;
struct t_settings_UI;

// The results page of the main window: one row per cutting pattern (its drawing or its line of
// text) and the statistics of the run. The main window owns the grids and the settings and hands
// them in here, so each of its operations on the page is one call and a test needs no main window.
//
// The grids are laid out by the main window (columns, fixed rows, captions); these only fill and
// empty them. Every row of g_results_1d keeps the list position of its pattern as row data, so the
// commands on a row find their pattern however the user has sorted the rows.
struct t_results_page {
    t_grid* g_results_1d = nullptr;  // the patterns; its rows grow to their pictures
    t_grid* pgUtilizedParts1D = nullptr;
    t_grid* pgUtilizedStock1D = nullptr;
    t_grid* pgReusedWaste1D = nullptr;
    t_grid* pgGarbageWaste1D = nullptr;
    t_grid* pgMaterialStatistics1D = nullptr;
    t_grid* pgMiscel1D = nullptr;  // two columns, captions in column 0 of rows 1 to 12
    // The page control of the patterns and the statistics, and its patterns page; null: none.
    QTabWidget* pcResults = nullptr;
    QWidget* tsGraphic = nullptr;

    t_cutting_engine* engine = nullptr;
    const t_settings_show_results* show = nullptr;  // display options, decimals, drawing font
    const t_settings_UI* layout = nullptr;          // the column layouts
    // The materials' pictures: <folder>/<material>.jpg, .jpeg, .png or .bmp.
    QString pictures_folder;
    QWidget* parent = nullptr;  // of the messages
};

// The whole page from the engine: the patterns (as text or drawings by the display options), the
// statistics computed again and their six grids; then the patterns page is shown.
void show_results(const t_results_page& page);

// The patterns drawn in the drawing column, scaled so the longest bar fills it. A mitred bar drawn
// taller than it is (fixed height) is told of once, in an information message.
void fill_results_grid_graphic(const t_results_page& page);
// The patterns as their lines of text; no message.
void fill_results_grid_text(const t_results_page& page);

void fill_utilized_parts_grid(const t_results_page& page);
void fill_utilized_stock_grid(const t_results_page& page);
void fill_reused_waste_grid(const t_results_page& page);
void fill_garbage_waste_grid(const t_results_page& page);
void fill_material_statistics_grid(const t_results_page& page);
void fill_misc_statistics_grid(const t_results_page& page);

// Every grid back to its header rows, the run figures emptied.
void clear_results_grids(const t_results_page& page);

// Once, when the window is made: the leftover grids get a column per entry of their layout, each
// at least 10 pixels wide, the row number not sortable.
void setup_waste_grids(const t_results_page& page);
// Whenever the layouts are applied: "#", height, material and price shown as the layout says,
// length and quantity always; each its layout's width, or 70 for none.
void apply_waste_grid_columns(const t_results_page& page);

// The six results commands, in the order of their buttons.
struct t_results_buttons {
    bool save_image = false;
    bool save_csv = false;
    bool print = false;
    bool dxf = false;
    bool tabular = false;
    bool labels = false;

    bool operator==(const t_results_buttons&) const = default;
};

// Nothing while the data page is in front (two pages) or there are no patterns; everything on the
// patterns page; on the statistics page only the picture and the print.
t_results_buttons update_results_buttons(bool two_panels, bool data_page_active, bool patterns_page_active,
                                         bool patterns_exist);
