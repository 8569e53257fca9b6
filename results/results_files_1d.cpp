/*
 * Save and print commands for the linear results. Each save asks for a path through the caller's
 * file dialog, picks a writer by the chosen filter, adds a missing extension, runs under a busy
 * cursor and reports a failure with the path. The statistics commands first ask the options window
 * which pages to use. Saving stacks the chosen pages into one hidden grid, and printing sends each
 * page after its caption to one print job.
 */
#include "results/results_files_1d.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <vector>

#include "model/solution_fractional_1d.h"
#include "platform/busy_cursor.h"
#include "platform/file_dialogs.h"
#include "platform/file_names.h"
#include "platform/grid.h"
#include "platform/grid_excel.h"
#include "platform/grid_print.h"
#include "platform/grid_utilities.h"
#include "platform/locale_separators.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/print_dialog.h"
#include "platform/text_bridge.h"
#include "results/patterns_files_1d.h"
#include "results/print_statistics_options_1d_window.h"
#include "settings/column_sets.h"
#include "settings/print_options.h"
#include "settings/show_info_solution.h"
#include "texts/text_slots.h"

namespace {

// The filter indexes count from 1 in the order the filter strings list them: Excel, CSV, Bitmap.
enum t_file_kind { excel_file = 1, csv_file = 2, bitmap_file = 3 };

// Shows the save dialog set up for one kind of save; the chosen path, or nothing on Cancel.
bool ask_file(t_file_dialog& dialog, const QString& filter, const char* stem, QWidget* parent) {
    // The default extension is "xlsx" whatever is chosen; the callers add their own extension by
    // the filter index.
    dialog.kind = t_file_dialog_kind::save;
    dialog.overwrite_prompt = true;
    dialog.filter = filter;
    dialog.default_ext = "xlsx";
    // The suggested name is the stem, "_SN1D_" and a timestamp.
    dialog.file_name = utf8_to_qstring(stem) + "_SN1D_" + timestamp_text();
    if (!dialog.execute(parent)) return false;
    // The chosen folder is kept in the caller's dialog, so the next save starts there.
    dialog.initial_dir = QFileInfo(dialog.file_name).absolutePath();
    return true;
}

QString with_extension(const QString& path, const char* extension) {
    // A suffix is added only when there is none: "a.txt" stays "a.txt" even for CSV.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1String(extension) : path;
}

std::string native_path(const QString& path) {
    // The path in the local 8-bit file-name encoding, for the writers that take std::string.
    return QFile::encodeName(path).toStdString();
}

void report_not_saved(const QString& path, QWidget* parent) {
    show_error(utf8_to_qstring(txt_cannot_save_file) + ": " + path, parent);
}

// The pages in stacking order with their choice in the options.
std::vector<const t_statistics_page_1d*> chosen_pages(const t_print_statistics_options& o,
                                                      const t_statistics_pages_1d& pages) {
    // This array gives the stacking order, in which garbage waste comes before reused waste,
    // unlike the boxes. A ticked page without a grid is left out.
    const std::pair<bool, const t_statistics_page_1d*> all[] = {
        {o.utilized_parts, &pages.utilized_parts}, {o.utilized_stock, &pages.utilized_stock},
        {o.garbage_waste, &pages.garbage_waste},   {o.reused_waste, &pages.reused_waste},
        {o.materials, &pages.materials},           {o.finals, &pages.finals},
    };
    std::vector<const t_statistics_page_1d*> chosen;
    for (const auto& [on, page] : all)
        if (on && page->grid) chosen.push_back(page);
    return chosen;
}

// The options window, then the pages it chose; none when it was cancelled.
std::vector<const t_statistics_page_1d*> ask_pages(TfPrintStatisticsOptions1D& window,
                                                   t_print_statistics_options& options,
                                                   const t_statistics_pages_1d& pages) {
    window.set_options(options);
    // Cancel returns nothing, just as choosing no page does, and callers stop in both cases.
    if (show_modal(window) != mr_ok) return {};
    // The options are written back only on OK, so Cancel keeps the caller's earlier choice.
    window.get_options(options);
    return chosen_pages(options, pages);
}

// A hidden grid of one cell without fixed rows, for tables the program builds to save or print.
std::unique_ptr<t_grid> plain_grid(int column_width) {
    // Hidden, so it is never shown on screen; the one cell has no fixed row or column, and text
    // wraps within the column width.
    auto grid = std::make_unique<t_grid>();
    grid->hide();
    grid->set_fixed_rows(0);
    grid->set_fixed_columns(0);
    grid->set_default_column_width(column_width);
    grid->set_column_count(1);
    grid->set_row_count(1);
    grid->set_column_width(0, column_width);
    t_grid_options options = grid->options();
    options.word_wrap = true;
    grid->set_options(options);
    grid->print_options().margins = QMarginsF(0.05, 0.05, 0.05, 0.05);
    grid->print_options().fit_to_page_width = true;
    return grid;
}

}  // namespace

void save_results_grid_file(const t_grid& results_grid, const t_list_of_bars& patterns,
                            const t_show_info_solution_1d& display, const t_columns_results_1d& layout,
                            t_file_dialog& dialog, QWidget* parent) {
    if (!ask_file(dialog, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv|Bitmap (*.bmp)|*.bmp", txt_results,
                  parent))
        return;
    QString path = dialog.file_name;
    bool saved = false;
    if (dialog.filter_index == csv_file) {
        path = with_extension(path, ".csv");
        t_busy_cursor busy;
        saved = results_grid.save_to_csv(native_path(path), list_separator()).ok;
    } else if (dialog.filter_index == bitmap_file) {
        path = with_extension(path, ".bmp");
        t_busy_cursor busy;
        saved = results_grid.save_to_bitmap(native_path(path)).ok;
    } else {
        // No: the user keeps the file the workbook's name would replace, and the table must not
        // take the other name in its place.
        if (!adjust_excel_extension(path, parent)) return;
        t_busy_cursor busy;
        // The grid export, with pictures, is tried first; only when it fails is a workbook built
        // from the patterns themselves, at the same path.
        saved = export_grid_to_excel(results_grid, path, t_excel_pictures::include) == excel_ok;
        if (!saved) {
            // The width column counts as shown only when it is visible and placed in the table.
            const bool width_shown = layout.width.visible && layout.width.index != -1;
            saved = export_patterns_xlsx(patterns, native_path(path), decimal_separator().unicode(), true,
                                         display.group_identical_parts_1d, display.show_part_label_1d,
                                         display.show_customer_name_1d, display.show_waste_size_1d,
                                         width_shown, true);
        }
    }
    if (!saved) report_not_saved(path, parent);
}

void save_cutting_patterns_file(const t_list_of_bars& patterns, const t_columns_pieces_1d& columns,
                                t_file_dialog& dialog, QWidget* parent) {
    if (!ask_file(dialog, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv", txt_results, parent)) return;
    // Any index other than CSV, Excel included, means a workbook.
    const bool csv = dialog.filter_index == csv_file;
    // Unlike the other saves, the Excel path only gets ".xlsx" added and is not checked by
    // adjust_excel_extension.
    const QString path = with_extension(dialog.file_name, csv ? ".csv" : ".xlsx");
    bool saved;
    {
        t_busy_cursor busy;
        // Index -1 exports every pattern.
        saved = csv ? export_csv(patterns, native_path(path), list_separator().unicode(),
                                 decimal_separator().unicode(), columns, -1)
                    : export_xlsx(patterns, native_path(path), decimal_separator().unicode(), columns, -1);
    }
    if (!saved) report_not_saved(path, parent);
}

std::unique_ptr<t_grid> build_statistics_grid(TfPrintStatisticsOptions1D& window,
                                              t_print_statistics_options& options,
                                              const t_statistics_pages_1d& pages) {
    const std::vector<const t_statistics_page_1d*> chosen = ask_pages(window, options, pages);
    // Null when the window was cancelled or left no page with a grid.
    if (chosen.empty()) return nullptr;

    std::unique_ptr<t_grid> table = plain_grid(75);
    t_grid_update_bracket bracket(*table);
    // Each caption stands right above its page's header row, in the second of the two empty rows
    // that follow the page before.
    int caption_row = 0;
    for (const t_statistics_page_1d* page : chosen) {
        // Rows are added only when the caption row lies past the end, and the first caption uses
        // the one row plain_grid made.
        if (caption_row >= table->row_count()) table->set_row_count(caption_row + 1);
        table->set_cell_text(0, caption_row, page->caption);
        append_grid(*table, *page->grid);
        // Two empty rows follow each page, and the next caption goes into the second of them.
        table->set_row_count(table->row_count() + 2);
        caption_row += page->grid->row_count() - page->grid->fixed_rows() + 3;
    }
    return table;
}

void save_statistics_file(TfPrintStatisticsOptions1D& window, t_print_statistics_options& options,
                          const t_statistics_pages_1d& pages, t_file_dialog& dialog, QWidget* parent) {
    if (!ask_file(dialog, "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv", txt_statistics, parent)) return;
    // The pages are asked for after the file, so cancelling the options window after a path was
    // chosen saves nothing.
    const std::unique_ptr<t_grid> table = build_statistics_grid(window, options, pages);
    if (!table) return;
    QString path = dialog.file_name;
    bool saved;
    if (dialog.filter_index == csv_file) {
        path = with_extension(path, ".csv");
        t_busy_cursor busy;
        saved = table->save_to_csv(native_path(path), list_separator()).ok;
    } else {
        if (!adjust_excel_extension(path, parent)) return;
        t_busy_cursor busy;
        saved = export_grid_to_excel(*table, path) == excel_ok;
    }
    if (!saved) report_not_saved(path, parent);
}

void print_statistics_pages(TfPrintStatisticsOptions1D& window, t_print_statistics_options& options,
                            const t_statistics_pages_1d& pages, t_print_dialog& print_dialog,
                            const QString& title, QWidget* parent) {
    const std::vector<const t_statistics_page_1d*> chosen = ask_pages(window, options, pages);
    if (chosen.empty()) return;

    print_dialog.offer_print_to_file = true;
    print_dialog.offer_selection = true;
    print_dialog.offer_page_numbers = false;
    // Only page 1 can be chosen and the range starts as the selection, so the dialog never asks
    // which pages to print.
    print_dialog.min_page = print_dialog.max_page = 1;
    print_dialog.from_page = print_dialog.to_page = 1;
    print_dialog.range = t_print_range::selection;
    const std::unique_ptr<QPrinter> printer = print_dialog.execute(parent);
    if (!printer) return;
    printer->setDocName(title);

    // A single page is printed as it is, without a caption.
    if (chosen.size() == 1) {
        chosen.front()->grid->print(*printer);
        return;
    }
    // The caption as a line of text above its page, as tall as a long language needs.
    const std::unique_ptr<t_grid> caption = plain_grid(300);
    t_grid_options grows = caption->options();
    grows.rows_grow = true;
    caption->set_options(grows);
    caption->print_options().grid_lines = false;
    t_grid_print_job job(*printer, caption->print_options());
    for (size_t k = 0; k < chosen.size(); ++k) {
        caption->set_cell_text(0, 0, chosen[k]->caption);
        // The same caption grid carries each page's caption in turn; the first caption is added
        // with 0.0, while the other captions and every page are added with 1/30.
        job.add(*caption, k == 0 ? 0.0 : 1.0 / 30);
        job.add(*chosen[k]->grid, 1.0 / 30);
    }
    // All captions and pages are added before the job is finished.
    job.finish();
}
