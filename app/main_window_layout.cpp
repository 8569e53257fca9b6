// The main window's layouts and the settings they keep: the two-page or side-by-side layout, the
// panels' sizes and their resize rules, the column check boxes and column visibility of the grids,
// the results grid's column menu and the folders the file dialogs start in.

#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/column_layout.h"
#include "app/panel_resize_rule.h"
#include "app/parts_grid.h"
#include "app/results_grid_layout.h"
#include "app/stock_grid.h"
#include "app/working_folder.h"
#include "platform/grid.h"
#include "platform/silent_setters.h"
#include "results/dxf_export_command.h"
#include "settings/app_settings.h"

namespace {

// What the splitters keep on either side of them.
constexpr int splitter_min_size = 200;

using R = t_columns_results_1d;

// The results columns of the column menu, in the menu's order.
constexpr t_column_info R::*menu_columns[] = {&R::image, &R::width,         &R::material,
                                              &R::label, &R::waste,         &R::waste_percent,
                                              &R::price, &R::mass,          &R::area};

// The splitter's two panels at their sizes, the given one raised to the minimum; gives the size set.
int set_first_panel_size(QSplitter& splitter, int first) {
    const QList<int> sizes = splitter.sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    first = std::max(first, splitter_min_size);
    splitter.setSizes({first, std::max(total - first, splitter_min_size)});
    return first;
}

// The width the data panel needs beside the results to show every button of a tool bar of it:
// the bar's own width and the margins of the panels around it.
int width_showing(const QToolBar& bar, const QWidget& data_panel, const QWidget& side_panel) {
    int width = bar.sizeHint().width();
    for (const QWidget* w = bar.parentWidget(); w; w = w->parentWidget()) {
        if (const QLayout* layout = w->layout())
            width += layout->contentsMargins().left() + layout->contentsMargins().right();
        if (w == &data_panel) break;
    }
    if (const QLayout* layout = side_panel.layout())
        width += layout->contentsMargins().left() + layout->contentsMargins().right();
    return width;
}

}  // namespace

void Tf_main_window::apply_pattern_display_options() {
    const t_show_info_solution_1d& show = settings_.interface_settings.show_info_1d;
    set_control_value_silently(*results_piece_length_show_1D_cb, show.show_part_size_1d);
    set_control_value_silently(*results_piece_label_show_1D_cb, show.show_part_label_1d);
    set_control_value_silently(*results_waste_length_show_1D_cb, show.show_waste_size_1d);
    set_menu_checked_silently(*results_pieces_GroupIdentical_1D_mi, show.group_identical_parts_1d);
    set_menu_checked_silently(*results_piece_customer_show_1D_mi, show.show_customer_name_1d);
    set_menu_checked_silently(*results_force_fixed_height_mi, show.force_fixed_height);
    set_control_value_silently(*results_as_text_1D_cb, show.as_text);
    // Grouped pieces are shown as text only.
    results_as_text_1D_cb->setEnabled(!show.group_identical_parts_1d);
    set_menu_checked_silently(*results_piece_angles_show_1D_mi, show.show_angles);
}

void Tf_main_window::apply_layout_settings() {
    const t_settings_UI& ui = settings_.interface_layout;
    const t_columns_parts& parts = ui.columns.parts;
    const t_columns_stock& stock = ui.columns.stock;
    set_menu_checked_silently(*mi_2_panels, ui.two_panels);

    set_control_value_silently(*parts_cols_index_cb, parts.index.visible);
    set_control_value_silently(*parts_cols_angles_cb, parts.a1.visible);
    set_control_value_silently(*parts_cols_customer_cb, parts.customer.visible);
    set_control_value_silently(*stock_cols_index_cb, stock.index.visible);
    set_control_value_silently(*stock_cols_priority_cb, stock.priority.visible);
    set_control_value_silently(*stock_cols_price_cb, stock.price.visible);
    set_control_value_silently(*stock_cols_angles_cb, stock.a1.visible);

    show_layout_column(*sgParts, parts.index, parts.index.visible);
    show_layout_column(*sgParts, parts.customer, parts.customer.visible);
    show_layout_column(*sgParts, parts.a1, parts.a1.visible);
    show_layout_column(*sgParts, parts.a2, parts.a1.visible);
    sgParts->set_fixed_columns(parts.index.visible ? 1 : 0);
    show_layout_column(*sgStock, stock.index, stock.index.visible);
    show_layout_column(*sgStock, stock.priority, stock.priority.visible);
    sgStock->set_fixed_columns(stock.index.visible ? 1 : 0);
    show_layout_column(*pgUtilizedParts1D, parts.a1, parts.a1.visible);
    show_layout_column(*pgUtilizedParts1D, parts.a2, parts.a1.visible);

    wanted_parts_height_ = set_first_panel_size(*spt_parts_stock, ui.PartsPanelHeight);
    wanted_data_width_ = set_first_panel_size(*pBasicSplitter, ui.BasicDataWidth);

    apply_parts_grid_columns(*sgParts, parts);
    apply_stock_grid_columns(*sgStock, stock);
    apply_results_grid_columns(*g_results_1d, ui.columns.results_1d);
    apply_waste_grid_columns();
}

void Tf_main_window::apply_results_column_menu() {
    const t_columns_results_1d& results = settings_.interface_layout.columns.results_1d;
    QAction* const items[] = {mi_show_image_column_results_1d,   mi_show_width_column_results_1d,
                              mi_show_material_column_results_1d, mi_show_label_column_results_1d,
                              mi_show_waste_column_results_1d,    mi_show_waste_percent_column_results_1d,
                              mi_show_price_column_results_1d,    mi_show_mass_column_results_1d,
                              mi_show_area_column_results_1d};
    for (size_t i = 0; i < std::size(items); ++i)
        set_menu_checked_silently(*items[i], (results.*menu_columns[i]).visible);
}

void Tf_main_window::store_layout_settings() {
    t_settings_UI& ui = settings_.interface_layout;
    t_columns_parts& parts = ui.columns.parts;
    t_columns_stock& stock = ui.columns.stock;
    ui.two_panels = mi_2_panels->isChecked();
    parts.index.visible = parts_cols_index_cb->isChecked();
    parts.a1.visible = parts_cols_angles_cb->isChecked();
    parts.customer.visible = parts_cols_customer_cb->isChecked();
    stock.index.visible = stock_cols_index_cb->isChecked();
    stock.price.visible = stock_cols_price_cb->isChecked();
    stock.priority.visible = stock_cols_priority_cb->isChecked();
    stock.a1.visible = stock_cols_angles_cb->isChecked();
    // What the panels were given or dragged to, not what a smaller window left them: a window
    // shrunk before it closed opens as it was.
    ui.PartsPanelHeight = std::max(wanted_parts_height_, splitter_min_size);
    ui.BasicDataWidth = std::max(wanted_data_width_, data_panel_width_showing_tool_bars());
    store_stock_grid_widths(*sgStock, stock);
    store_parts_grid_widths(*sgParts, parts);
    store_results_grid_widths(*g_results_1d, ui.columns.results_1d);
}

void Tf_main_window::set_dialog_folders() {
    for (t_file_dialog* dialog : {&sd_save_parts, &od_load_parts, &sd_export_parts})
        dialog->initial_dir = files_.parts_folder;
    sd_results.initial_dir = files_.results_folder;
    setup_dxf_save_dialog(sdDXF, files_.results_folder);
    for (t_file_dialog* dialog : {&sd_save_project, &od_load_project})
        dialog->initial_dir = files_.projects_folder;
}

void Tf_main_window::apply_panel_layout() {
    auto* results_side = static_cast<QVBoxLayout*>(pBasicResults->layout());
    if (mi_2_panels->isChecked()) {
        pBasic->hide();
        tsData->layout()->addWidget(pData);
        tsResults->layout()->addWidget(pcResults);
        results_side->removeWidget(tb_results_menu);
        addToolBar(Qt::TopToolBarArea, tb_results_menu);
        pcMain->show();
        pcMain->setCurrentWidget(tsData);
    } else {
        pcMain->hide();
        removeToolBar(tb_results_menu);
        pBasicData->layout()->addWidget(pData);
        results_side->insertWidget(0, tb_results_menu);
        results_side->addWidget(pcResults, 1);
        pBasic->show();
        pBasicData->show();
        pBasicSplitter->show();
        pBasicResults->show();
        fit_data_panel_to_tool_bars();
    }
    // Moved widgets show when their new parent next lays out; the window is drawn now.
    for (QWidget* moved : std::initializer_list<QWidget*>{pData, pcResults, tb_results_menu})
        moved->show();
    update_results_buttons();
}

void Tf_main_window::mi_2_panelsClick() {
    apply_panel_layout();
}

namespace {

// The rule over a splitter's two panels; the container's current size is the panels' and the
// splitter's together, as the layout keeps them.
bool apply_resize_rule(QSplitter& splitter, bool container_hidden, int new_size, int wanted_first) {
    const QList<int> sizes = splitter.sizes();
    const int first = sizes.value(0), second = sizes.value(1);
    const t_panel_resize rule =
        panel_resize_rule(container_hidden, new_size, first + second + splitter.handleWidth(), first, second,
                          splitter.handleWidth(), splitter_min_size, wanted_first);
    if (rule.allowed && (rule.first != first || rule.second != second)) splitter.setSizes({rule.first, rule.second});
    return rule.allowed;
}

}  // namespace

bool Tf_main_window::pBasicCanResize(int new_width) {
    return apply_resize_rule(*pBasicSplitter, pBasic->isHidden(), new_width, wanted_data_width_);
}

bool Tf_main_window::pDataCanResize(int new_height) {
    return apply_resize_rule(*spt_parts_stock, false, new_height, wanted_parts_height_);
}

int Tf_main_window::data_panel_width_showing_tool_bars() const {
    return std::max(width_showing(*parts_toolbar, *pData, *pBasicData),
                    width_showing(*tb_stock, *pData, *pBasicData));
}

void Tf_main_window::fit_data_panel_to_tool_bars() {
    // Never narrower than its tool bars' buttons in the language shown, whatever was stored or
    // dragged: the panel grows to that width now and at every later growth of the window.
    const int needed = data_panel_width_showing_tool_bars();
    if (wanted_data_width_ < needed) wanted_data_width_ = set_first_panel_size(*pBasicSplitter, needed);
}

bool Tf_main_window::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the splitter lays its panels out anew, so the rule still finds their old sizes.
    // A size the rule refuses is left to the panels' minimum sizes, below which a window cannot go.
    if (event->type() == QEvent::Resize && shown_once_) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        if (watched == pBasicSplitter) pBasicCanResize(size.width());
        if (watched == spt_parts_stock) pDataCanResize(size.height());
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tf_main_window::results_columns_1d_bClick() {
    results_1d_columns_pm->popup(QCursor::pos());
}

void Tf_main_window::toggle_results_column(QAction* item) {
    QAction* const items[] = {mi_show_image_column_results_1d,   mi_show_width_column_results_1d,
                              mi_show_material_column_results_1d, mi_show_label_column_results_1d,
                              mi_show_waste_column_results_1d,    mi_show_waste_percent_column_results_1d,
                              mi_show_price_column_results_1d,    mi_show_mass_column_results_1d,
                              mi_show_area_column_results_1d};
    t_columns_results_1d& results = settings_.interface_layout.columns.results_1d;
    for (size_t i = 0; i < std::size(items); ++i) {
        if (items[i] != item) continue;
        t_column_info& column = results.*menu_columns[i];
        column.visible = !column.visible;
        show_layout_column(*g_results_1d, column, column.visible);
        if (column.visible) apply_layout_width(*g_results_1d, column);
    }
}

void Tf_main_window::mi_show_image_column_results_1dClick() {
    toggle_results_column(mi_show_image_column_results_1d);
}
void Tf_main_window::mi_show_width_column_results_1dClick() {
    toggle_results_column(mi_show_width_column_results_1d);
}
void Tf_main_window::mi_show_material_column_results_1dClick() {
    toggle_results_column(mi_show_material_column_results_1d);
}
void Tf_main_window::mi_show_label_column_results_1dClick() {
    toggle_results_column(mi_show_label_column_results_1d);
}
void Tf_main_window::mi_show_waste_column_results_1dClick() {
    toggle_results_column(mi_show_waste_column_results_1d);
}
void Tf_main_window::mi_show_waste_percent_column_results_1dClick() {
    toggle_results_column(mi_show_waste_percent_column_results_1d);
}
void Tf_main_window::mi_show_price_column_results_1dClick() {
    toggle_results_column(mi_show_price_column_results_1d);
}
void Tf_main_window::mi_show_mass_column_results_1dClick() {
    toggle_results_column(mi_show_mass_column_results_1d);
}
void Tf_main_window::mi_show_area_column_results_1dClick() {
    toggle_results_column(mi_show_area_column_results_1d);
}
