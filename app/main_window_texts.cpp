// The main window's texts in the current language: menus, tool buttons and their hints, pages,
// check boxes, dialog titles and the grids' headers, and the widths they need. Every text is set on
// every call, so a change of language only needs another call.

#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "platform/grid.h"
#include "platform/tab_rows.h"
#include "platform/text_bridge.h"
#include "settings/app_settings.h"
#include "texts/text_slots.h"

namespace {

// Reads the slot's UTF-8 text into a QString on each call; nothing is kept here. A second call of
// apply_main_window_texts therefore picks up whatever text the slot holds by then.
QString t(const char* slot) {
    return utf8_to_qstring(slot);
}

// An empty hint makes the tool tip repeat the caption, so every action gets a tool tip. For
// example, parts_export_mi shows its export caption as both text and hint.
void set_action(QAction* action, const QString& caption, const QString& hint = QString()) {
    action->setText(caption);
    action->setToolTip(hint.isEmpty() ? caption : hint);
}

// The tab is found by its page, not by its position, so captions stay right whatever order the
// tabs are in. A page the widget does not hold gives index -1, which QTabWidget ignores.
void set_page(QTabWidget* pages, QWidget* page, const QString& caption) {
    pages->setTabText(pages->indexOf(page), caption);
}

// Writes each header into row 0 of the grid column the layout gives its column; columns the
// layout leaves out of the grid get none.
template <class L>
void set_headers(t_grid& grid, const L& layout,
                 std::initializer_list<std::pair<t_column_info L::*, QString>> headers) {
    // Each pair names a member of the layout by pointer. For example, {&P::length, text} with
    // layout.length.index 2 writes the text into cell (2, 0). An index of -1 or one at or past
    // column_count() is skipped, so a layout that names more columns than the grid has does no
    // harm.
    for (const auto& [column, text] : headers) {
        const int col = (layout.*column).index;
        if (col >= 0 && col < grid.column_count()) {
            grid.set_cell_text(col, 0, text);
            grid.widen_to_header(col);  // a longer word in this language is not cut
        }
    }
}

// Headers go to columns 0, 1, 2, … in list order. Texts past the grid's last column are dropped
// while col keeps counting; ten headers on an eight-column grid set only the first eight.
void set_fixed_headers(t_grid& grid, std::initializer_list<QString> headers) {
    int col = 0;
    for (const QString& text : headers) {
        if (col < grid.column_count()) {
            grid.set_cell_text(col, 0, text);
            grid.widen_to_header(col);
        }
        ++col;
    }
}

}  // namespace

// Works in a fixed order: menus, then the parts and stock panels, the results tool bar and pages,
// and the display options. After those come the widths measured from the texts just set, then the
// grid headers, and last the data panel's fit. Widths and fit must follow the texts because they
// measure them.
void Tf_main_window::apply_main_window_texts() {
    // Main menu.
    mi_updates->setText(t(txt_updates));
    Fisier1->setTitle(t(txt_file));
    miExit->setText(t(txt_exit));
    Ajutor1->setTitle(t(txt_help));
    About1->setText(t(txt_about) + "...");
    miOnlineHelp->setText(t(txt_online_help));
    materials_mi->setText(t(txt_materials));
    mi_runs->setTitle(t(txt_latest_solutions));
    settings_mi->setTitle(t(txt_settings));
    settings_technical_mi->setTitle(t(txt_technical));
    settings_technical_1d_mi->setText(t(txt_linear) + " (1D)...");
    settings_technical_general_mi->setText(t(txt_general) + " ...");
    settings_technical_default_mi->setText(t(txt_restore_default_settings));
    settings_interface_mi->setTitle(t(txt_interface));
    settings_interface_set_mi->setText(t(txt_settings));
    settings_working_dir_mi->setText(t(txt_working_folder) + "...");
    mi_Language->setText(QStringLiteral("Language"));  // the same in every language, so it can always be found
    mi_2_panels->setText(t(txt_two_panels));
    settings_interface_default_mi->setText(t(txt_restore_default_settings));
    mi_project->setTitle(t(txt_project));
    miService->setTitle(t(txt_service));
    project_export_service_mi->setText(t(txt_export));
    project_import_service_mi->setText(t(txt_load_everything));
    project_import_mi->setText(t(txt_import));
    project_export_everything_mi->setText(t(txt_export_everything));
    project_export_selected_mi->setText(t(txt_export) + " ( " + t(txt_selection) + ")");
    project_about_mi->setText(t(txt_about));

    // Parts panel.
    const QString spreadsheet_hint = QStringLiteral("Excel, CSV");
    xpComanda->setText(t(txt_pieces_caps));
    // The import and export dialogs take their titles from these fields, so the next one opened
    // shows the current language.
    od_import_parts.title = t(txt_import);
    sd_export_parts.title = t(txt_export);
    set_action(parts_append_new_row_tb, t(txt_append), t(txt_add_piece));
    set_action(parts_new_tb, t(txt_clear), t(txt_new_parts_question));
    set_action(parts_load_tb, t(txt_open), t(txt_load_parts_hint));
    set_action(parts_load_append_mi, t(txt_load_append), t(txt_load_append_hint));
    set_action(parts_save_tb, t(txt_save), t(txt_save_to_file));
    set_action(parts_save_as_mi, t(txt_save_as), t(txt_save_as_hint));
    set_action(parts_print_tb, t(txt_print), t(txt_print_parts_hint));
    // The import hint names file kinds that read the same in every language, so it is a fixed text
    // shared with the stock panel's import button.
    set_action(parts_import_tb, t(txt_import), spreadsheet_hint);
    set_action(parts_print_labels_tb, t(txt_sticker), t(txt_adhesive_labels));
    set_action(parts_delete_row_tb, t(txt_delete), t(txt_delete_selected_piece));
    // With no hint given, the tool tip is this composed caption too.
    set_action(parts_import_append_mi, t(txt_import) + " + " + t(txt_append_2));
    set_action(parts_export_mi, t(txt_export));
    set_action(parts_additional_commands_b, t(txt_more));
    set_action(parts_group_identical_mi, t(txt_group_identical_parts));
    parts_cols_l->setText(t(txt_columns));
    parts_cols_index_cb->setText(t(txt_index));
    parts_cols_angles_cb->setText(t(txt_angles));
    parts_cols_customer_cb->setText(t(txt_customer));

    // Stock panel.
    xpDepozit->setText(t(txt_stock_caps));
    od_import_stock.title = t(txt_import);
    sd_export_stock.title = t(txt_export);
    set_action(stock_append_new_row_tb, t(txt_append), t(txt_add_piece));
    set_action(stock_delete_row_tb, t(txt_delete), t(txt_delete_selected_piece));
    set_action(stock_clear_grid_mi, t(txt_clear), t(txt_clear_inventory_hint));
    set_action(stock_print_tb, t(txt_print), t(txt_print_stock_hint));
    set_action(stock_find_size_mi, t(txt_find_optimal_size));
    set_action(stock_tools_tb, t(txt_tools));
    set_action(stock_labels_print_tb, t(txt_sticker), t(txt_adhesive_labels));
    set_action(stock_history_tb, t(txt_history));
    set_action(stock_import_tb, t(txt_import), spreadsheet_hint);
    set_action(stock_import_append_mi, t(txt_import) + " + " + t(txt_append_2));
    set_action(stock_export_mi, t(txt_export));
    set_action(stock_additional_commands_b, t(txt_more));
    set_action(stock_group_identical_mi, t(txt_group_identical_parts));
    stock_cols_l->setText(t(txt_columns));
    stock_cols_index_cb->setText(t(txt_index));
    stock_cols_price_cb->setText(t(txt_price));
    stock_cols_priority_cb->setText(t(txt_priority));
    stock_cols_angles_cb->setText(t(txt_angles));

    // Results tool bar and pages. The Accept button's caption and hint follow the accept state:
    // they change language at once, as everything else does.
    set_action(btnStart, QStringLiteral("Start"), t(txt_start_search));
    update_accept_undo_button();
    set_action(results_save_as_image_tb, t(txt_save));
    set_action(results_save_as_csv_tb, t(txt_save));
    set_action(results_print_tb, t(txt_print), t(txt_print));
    set_action(results_to_dxf_tb, t(txt_save), t(txt_export_to_dxf));
    set_action(results_as_tabular_tb, t(txt_tabular));
    set_action(results_adhesive_labels_print_tb, t(txt_sticker));
    set_page(pcMain, tsData, t(txt_data));
    // The page caption joins two slot texts with " + ", so it is as long as both together in the
    // current language.
    set_page(pcMain, tsResults, t(txt_results) + " + " + t(txt_statistics));
    set_page(pcResults, tsGraphic, t(txt_results));
    set_page(pcResults, tsStatistics, t(txt_statistics));
    set_page(pcStatistics1D, tsUtilizedParts1D, t(txt_utilized_parts));
    set_page(pcStatistics1D, tsUtilizedStock1D, t(txt_utilized_bars));
    set_page(pcStatistics1D, tsMiscel1D, t(txt_other_statistics_2));
    set_page(pcStatistics1D, tsGarbageWaste1D, t(txt_disposed_waste));
    set_page(pcStatistics1D, tsReusedWaste1D, t(txt_reused_waste));
    set_page(pcStatistics1D, tsMaterialStatistics1D, t(txt_statistics_per_material));
    // Runs only after all six statistics pages have their new captions, so it works on the texts
    // just set.
    pcStatistics1D_rows->update_tabs();

    // Pattern display options.
    results_piece_length_show_1D_cb->setText(t(txt_sizes) + " (" + t(txt_piece) + ")");
    results_waste_length_show_1D_cb->setText(t(txt_sizes) + " (" + t(txt_waste) + ")");
    results_piece_label_show_1D_cb->setText(t(txt_label) + " (" + t(txt_piece) + ")");
    results_as_text_1D_cb->setText(t(txt_as_text));
    results_piece_customer_show_1D_mi->setText(t(txt_customer_name));
    results_piece_angles_show_1D_mi->setText(t(txt_angles));
    results_pieces_GroupIdentical_1D_mi->setText(t(txt_group_identical_parts));
    results_force_fixed_height_mi->setText(t(txt_fixed_height_drawing));
    b_additional_1D->setText(t(txt_additional) + "...");
    results_columns_1d_b->setText(t(txt_columns) + "...");
    results_columns_1d_b->setToolTip(t(txt_visible_columns));
    results_1d_copy_mi->setText(QStringLiteral("Copy to Clipboard"));
    mi_show_image_column_results_1d->setText(t(txt_image));
    mi_show_width_column_results_1d->setText(t(txt_height));
    mi_show_material_column_results_1d->setText(t(txt_material));
    mi_show_label_column_results_1d->setText(t(txt_label));
    mi_show_waste_column_results_1d->setText(t(txt_waste));
    mi_show_waste_percent_column_results_1d->setText(t(txt_waste_percent));
    mi_show_price_column_results_1d->setText(t(txt_price));
    mi_show_mass_column_results_1d->setText(t(txt_mass));
    mi_show_area_column_results_1d->setText(t(txt_area));

    // Widths measured on the window's own font, so the texts of a long language fit.
    const QFontMetrics metrics(font());
    // Each label is exactly as wide as its text plus 5 pixels. For example, a 60-pixel caption
    // gives a 65-pixel label, so a longer word in another language widens it instead of being cut.
    for (QLabel* label : {parts_cols_l, stock_cols_l})
        label->setFixedWidth(metrics.horizontalAdvance(label->text()) + 5);
    // The width of the style's check mark, which each check box width below adds to its text.
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // Each box gets text + mark + 14 pixels. With a text of 80 and a mark of 13, that is 107. The
    // fixed width is reset on every call, so it follows the new text.
    for (QCheckBox* box : {parts_cols_index_cb, parts_cols_angles_cb, parts_cols_customer_cb, stock_cols_index_cb,
                           stock_cols_price_cb, stock_cols_priority_cb, stock_cols_angles_cb,
                           results_piece_length_show_1D_cb, results_waste_length_show_1D_cb,
                           results_piece_label_show_1D_cb})
        box->setFixedWidth(metrics.horizontalAdvance(box->text()) + indicator + 14);
    // Its 4 are less than the box needs between its mark and its text here; it gets what it needs.
    results_as_text_1D_cb->setFixedWidth(std::max(
        metrics.horizontalAdvance(results_as_text_1D_cb->text()) + indicator + 4, results_as_text_1D_cb->sizeHint().width()));

    // Grid headers, where the column layouts put each column.
    const t_columns_settings& columns = settings_.interface_layout.columns;
    // The row-number header is the same "#" in every language and is shared by every grid below.
    const QString index = QStringLiteral("#");
    using P = t_columns_parts;
    // The parts grid and the used-parts statistics grid share the parts layout, so both get the
    // same headers at the same columns.
    for (t_grid* grid : {sgParts, pgUtilizedParts1D})
        set_headers<P>(*grid, columns.parts,
                       {{&P::index, index},
                        {&P::length, t(txt_length)},
                        {&P::quantity, t(txt_quantity)},
                        {&P::width, t(txt_height)},
                        {&P::material, t(txt_material)},
                        {&P::label, t(txt_label)},
                        {&P::a1, t(txt_angle_1)},
                        {&P::a2, t(txt_angle_2)},
                        {&P::customer, t(txt_customer)}});
    using S = t_columns_stock;
    // Likewise, the stock grid and the used-bars statistics grid share the stock layout.
    for (t_grid* grid : {sgStock, pgUtilizedStock1D})
        set_headers<S>(*grid, columns.stock,
                       {{&S::index, index},
                        {&S::length, t(txt_length)},
                        {&S::quantity, t(txt_quantity)},
                        {&S::width, t(txt_height)},
                        {&S::material, t(txt_material)},
                        {&S::price, t(txt_price)},
                        {&S::label, t(txt_label)},
                        {&S::priority, t(txt_priority)},
                        {&S::a1, t(txt_angle_1)},
                        {&S::a2, t(txt_angle_2)}});
    using W = t_columns_waste_1d;
    // Both waste pages share the waste layout.
    for (t_grid* grid : {pgReusedWaste1D, pgGarbageWaste1D})
        set_headers<W>(*grid, columns.waste_1d,
                       {{&W::index, index},
                        {&W::length, t(txt_length)},
                        {&W::height, t(txt_height)},
                        {&W::material, t(txt_material)},
                        {&W::quantity, t(txt_quantity)},
                        {&W::price, t(txt_price)}});
    using R = t_columns_results_1d;
    // Only columns the results layout places in the grid get a header, so hidden optional columns
    // are simply skipped.
    set_headers<R>(*g_results_1d, columns.results_1d,
                   {{&R::index, index},
                    {&R::image, t(txt_image)},
                    {&R::length, t(txt_length)},
                    {&R::width, t(txt_height)},
                    {&R::material, t(txt_material)},
                    {&R::quantity, t(txt_quantity)},
                    {&R::label, t(txt_label)},
                    {&R::waste, t(txt_waste)},
                    {&R::waste_percent, t(txt_waste_percent)},
                    {&R::price, t(txt_price)},
                    {&R::mass, t(txt_mass)},
                    {&R::area, t(txt_area)},
                    {&R::pieces, t(txt_pieces)}});
    // This grid has no layout: its columns are fixed, and the headers are given in column order
    // starting from the row number.
    set_fixed_headers(*pgMaterialStatistics1D,
                      {index, t(txt_material), t(txt_height), t(txt_total_used_length), t(txt_size_of_used_bars),
                       t(txt_reused_waste), t(txt_disposed_waste), t(txt_price), t(txt_mass), t(txt_area)});
    // This grid has two columns: the figure's name in column 0 and its value in column 1.
    set_fixed_headers(*pgMiscel1D, {t(txt_parameter), t(txt_value)});
    // The row names of the miscellany grid, top to bottom. Their order is the order of the rows.
    const QString figures[] = {t(txt_total_used_length),
                               t(txt_number_of_pieces),
                               t(txt_size_of_used_bars),
                               t(txt_reused_waste),
                               t(txt_reused_waste) + " %",
                               t(txt_disposed_waste),
                               t(txt_disposed_waste) + " %",
                               t(txt_price) + " (" + t(txt_utilized_parts) + ")",
                               t(txt_price) + " (" + t(txt_bars) + ")",
                               t(txt_mass) + " (" + t(txt_utilized_parts) + ")",
                               t(txt_area) + " (" + t(txt_utilized_parts) + ")",
                               t(txt_running_time)};
    // Row 0 holds the headers, so the names start at row 1.
    int row = 1;
    // Measuring starts from the header's width, so column 0 is never narrower than its own header.
    int widest = pgMiscel1D->text_width(t(txt_parameter));
    int tallest = 0;
    // Heights are measured on the grid's own font, not on the window font used for the check boxes
    // above.
    const QFontMetrics figure_metrics(pgMiscel1D->grid_font());
    for (const QString& figure : figures) {
        // A name is written only while rows remain, but every name is still measured. A grid with
        // fewer rows therefore still gets a column wide enough for all of them.
        if (row < pgMiscel1D->row_count()) pgMiscel1D->set_cell_text(0, row++, figure);
        widest = std::max(widest, pgMiscel1D->text_width(figure));
        tallest = std::max(tallest, figure_metrics.boundingRect(figure).height());
    }
    // The names of the figures are read whole, in every language: as wide as the longest, and
    // as tall as the script's lines (the marks under an Arabic line, above a Thai one).
    pgMiscel1D->set_column_width(
        0, std::max(pgMiscel1D->default_column_width(), widest + t_grid::cell_margin_left + t_grid::cell_margin_right));
    // The row height never drops below statistics_row_height. For example, a tallest name of 24
    // against a default of 20 gives rows of 24, while shorter scripts keep 20.
    pgMiscel1D->set_default_row_height(std::max(int(statistics_row_height), tallest));

    // The tool bars' buttons take another width in this language; the panel around them follows.
    fit_data_panel_to_tool_bars();
}
