#pragma once

#include <QString>

#include <memory>

class QWidget;
class TfPrintStatisticsOptions1D;
class t_grid;
class t_list_of_bars;
struct t_columns_pieces_1d;
struct t_columns_results_1d;
struct t_file_dialog;
struct t_print_dialog;
struct t_print_statistics_options;
struct t_show_info_solution_1d;

// Saving and printing the results page: the results grid, the cutting patterns with their pieces,
// and the statistics pages the user picks. The main window hands over its grids, records and
// dialogs; each operation runs its whole dialogue with the user.
//
// The save dialog is the results page's one dialog: each save gives it its filters, the extension
// "xlsx" and a proposed name (a stem, "_SN1D_" and the time stamp); once the user accepts it, it
// starts the next time in the folder of the file chosen. A file that could not be written shows
// "Cannot save the file: " and its path, and an old file of that name keeps its bytes.

// One statistics page: its grid (one fixed header row) and the caption of its tab as it reads now.
struct t_statistics_page_1d {
    const t_grid* grid = nullptr;
    QString caption;
};

// The pages as saves and printouts stack them, which is not the tabs' order: disposed waste comes
// before reused waste.
struct t_statistics_pages_1d {
    t_statistics_page_1d utilized_parts;
    t_statistics_page_1d utilized_stock;
    t_statistics_page_1d garbage_waste;
    t_statistics_page_1d reused_waste;
    t_statistics_page_1d materials;
    t_statistics_page_1d finals;
};

// The results grid as a workbook (with its drawings), a CSV file or a bitmap. When the workbook
// cannot be written the patterns go out as the table of one row per pattern instead (header and
// numbers, the pattern lines as the text view writes them with the display options, a Width
// column while the results layout shows one). Declining to replace a file of the name the
// workbook must take ends the save, nothing written.
void save_results_grid_file(const t_grid& results_grid, const t_list_of_bars& patterns,
                            const t_show_info_solution_1d& display, const t_columns_results_1d& layout,
                            t_file_dialog& dialog, QWidget* parent);

// The cutting patterns with their pieces (the columns of the piece table) as a workbook or a CSV
// file; a name without extension gets the chosen kind's.
void save_cutting_patterns_file(const t_list_of_bars& patterns, const t_columns_pieces_1d& columns,
                                t_file_dialog& dialog, QWidget* parent);

// Asks for the pages (the options window, filled from options and stored back into them on OK)
// and stacks the chosen ones into a new hidden grid: each page's caption, its header and rows,
// an empty row between pages, two at the end. Nothing when the user cancelled or chose no page.
std::unique_ptr<t_grid> build_statistics_grid(TfPrintStatisticsOptions1D& window,
                                              t_print_statistics_options& options,
                                              const t_statistics_pages_1d& pages);

// The file first, then the pages; the stacked table as a workbook or a CSV file.
void save_statistics_file(TfPrintStatisticsOptions1D& window, t_print_statistics_options& options,
                          const t_statistics_pages_1d& pages, t_file_dialog& dialog, QWidget* parent);

// The pages first, then the printer (print_dialog, set up here for a printer or a file); one job
// under title. One page prints alone; several print each under its caption, one below the other.
void print_statistics_pages(TfPrintStatisticsOptions1D& window, t_print_statistics_options& options,
                            const t_statistics_pages_1d& pages, t_print_dialog& print_dialog,
                            const QString& title, QWidget* parent);
