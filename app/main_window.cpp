// The main window's construction: its controls, menus, tool bars, grids and dialogs, and the
// handlers bound to them.

#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/parts_grid.h"
#include "app/results_grid_layout.h"
#include "app/stock_grid.h"
#include "model/cutting_engine.h"
#include "platform/grid.h"
#include "platform/tab_rows.h"
#include "settings/app_settings.h"
#include "windows/model_cut_vcl_module.h"

namespace {

// Both splitters keep each of their neighbours at least this high or wide.
constexpr int splitter_min_size = 200;
// Width in pixels of the handle between the data and results halves of the side-by-side panel.
constexpr int basic_splitter_width = 4;

// Colours of the grids' fixed cells and selections, low byte red.
constexpr uint32_t parts_fixed_color = 11596491;
constexpr uint32_t parts_selection_color = 15387318;
constexpr uint32_t stock_selection_color = 9803263;
constexpr uint32_t results_fixed_color = 16769217;
constexpr uint32_t reused_waste_fixed_color = 12582911;
constexpr uint32_t garbage_waste_fixed_color = 11053311;
constexpr uint32_t material_statistics_fixed_color = 15918847;
constexpr uint32_t miscellaneous_fixed_color = 12900351;

// Gives widget a vertical layout with no spacing and the same margin on every side. Later steps
// reach this layout through widget->layout() and add to it.
QVBoxLayout* column_layout(QWidget* widget, int margin = 0) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    return layout;
}

// A tab with an empty caption and the given icon. Its column layout is what statistics_grid and
// the build steps add to.
QWidget* page(QTabWidget* pages, const QIcon& icon = QIcon()) {
    auto* widget = new QWidget(pages);
    column_layout(widget);
    pages->addTab(widget, icon, QString());
    return widget;
}

// The bar cannot be dragged or floated off its panel, and its captions sit under the icons.
QToolBar* tool_bar(QWidget* parent, QSize icon_size) {
    auto* bar = new QToolBar(parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(icon_size);
    bar->setMovable(false);
    bar->setFloatable(false);
    return bar;
}

// Sized by its picture and caption: a fixed size would cut the longer captions of some languages.
QAction* tool_button(QToolBar* bar, const QIcon& icon) {
    return bar->addAction(icon, QString());
}

// The panel captions "PIECES" and "STOCK": a button shown pressed that does nothing.
QToolButton* caption_button(QToolBar* bar) {
    auto* button = new QToolButton(bar);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCheckable(true);
    button->setChecked(true);
    // A click that would release the button checks it again at once, so it always shows pressed.
    QObject::connect(button, &QToolButton::toggled, button, [button](bool on) {
        if (!on) button->setChecked(true);
    });
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    bar->addWidget(button);
    return button;
}

QCheckBox* check_box(QWidget* parent, QHBoxLayout* row, bool checked) {
    auto* box = new QCheckBox(parent);
    box->setChecked(checked);
    row->addWidget(box);
    return box;
}

// An action with an empty caption. The checkable ones are options that keep an on or off state.
QAction* menu_item(QMenu* menu, bool checkable = false) {
    QAction* action = menu->addAction(QString());
    action->setCheckable(checkable);
    return action;
}

// 15-pixel Arial, shared by the list, results and statistics grids.
QFont design_grid_font() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    return font;
}

// A results or statistics grid: read-only, one fixed row and column, copy.
t_grid* statistics_grid(QWidget* page, uint32_t fixed_color, int default_width, bool multi_line) {
    auto* grid = new t_grid(page);
    // The page must already have a layout, as page() gives it.
    page->layout()->addWidget(grid);
    grid->set_fixed_rows(1);
    grid->set_fixed_columns(1);
    grid->set_fixed_color(grid_color(fixed_color));
    grid->set_default_row_height(Tf_main_window::statistics_row_height);
    grid->set_default_column_width(default_width);
    grid->set_column_width(0, default_width);  // the column a grid starts with too
    grid->set_grid_font(design_grid_font());
    t_grid_options options = grid->options();
    options.editing = false;
    options.column_sizing = true;
    // Only the multi-line grids let the user resize rows and select several cells. Every grid made
    // here still sorts on a header click and copies.
    options.row_sizing = multi_line;
    options.multi_line = multi_line;
    options.multi_select = multi_line;
    options.copy = true;
    options.sort_on_click = true;
    options.sort_indicator = true;
    grid->set_options(options);
    return grid;
}

// Every event of a grid back to none.
void detach_grid_events(t_grid& grid) {
    // Each handler captures the window, so none may run once the window's members are gone.
    grid.on_cell_changed = nullptr;
    grid.on_cell_cleared = nullptr;
    grid.on_check_box_changed = nullptr;
    grid.on_key_down = nullptr;
    grid.on_paste_plain_text = nullptr;
    grid.on_column_resized = nullptr;
    grid.on_compare_cells = nullptr;
    grid.on_end_sort = nullptr;
    grid.on_context_popup = nullptr;
    grid.on_select_cell = nullptr;
    grid.on_get_edit_control = nullptr;
    grid.on_edit_control_result = nullptr;
    grid.on_click = nullptr;
    grid.on_double_click = nullptr;
}

}  // namespace

// The build steps run in order. The side-by-side panel installs its filter on spt_parts_stock from
// the data panel, the central layout needs pcMain and pBasic, the grid setup needs every grid, and
// the handlers are connected only once every control they name exists.
Tf_main_window::Tf_main_window(t_cutting_engine& engine, t_app_settings& settings,
                               t_project_files_sn1d& files, t_bars_type_array& materials,
                               const Tdm_model_cut_vcl& images, t_main_window_windows windows,
                               t_qt_translations& qt_texts, QWidget* parent)
    : QMainWindow(parent),
      engine_(engine),
      settings_(settings),
      files_(files),
      materials_(materials),
      images_(images),
      windows_(windows),
      qt_texts_(qt_texts) {
    setObjectName(QStringLiteral("f_main_window"));
    // 11-pixel Tahoma for the window, inherited by every control that sets no font of its own.
    QFont form_font(QStringLiteral("Tahoma"));
    form_font.setPixelSize(11);
    setFont(form_font);
    resize(1040, 691);

    build_menus();
    build_results_tool_bar();
    build_data_panel();
    build_results_pages();
    build_side_by_side_panel();
    build_dialogs();

    auto* central = new QWidget(this);
    QVBoxLayout* layout = column_layout(central);
    // Both panels share the central area. pBasic is hidden at the start, so at first only the tab
    // view shows.
    layout->addWidget(pcMain, 1);
    layout->addWidget(pBasic, 1);
    setCentralWidget(central);

    sbStatus = new QStatusBar(this);
    setStatusBar(sbStatus);

    setup_main_window_grids();
    connect_handlers();
    disable_pending_controls();
}

Tf_main_window::~Tf_main_window() {
    // QWidget's destructor still hides the window; a cell editor left open commits its text as it
    // loses the focus there, through the grid's events, into handlers of a window no longer whole.
    for (t_grid* grid : findChildren<t_grid*>())
        detach_grid_events(*grid);
}

// Every caption starts empty. The menus here give only the structure and the actions the handlers
// attach to.
void Tf_main_window::build_menus() {
    QMenuBar* bar = menuBar();
    Fisier1 = bar->addMenu(QString());
    miExit = menu_item(Fisier1);

    settings_mi = bar->addMenu(QString());
    settings_technical_mi = settings_mi->addMenu(QString());
    settings_technical_1d_mi = menu_item(settings_technical_mi);
    settings_technical_general_mi = menu_item(settings_technical_mi);
    settings_technical_default_mi = menu_item(settings_technical_mi);
    settings_interface_mi = settings_mi->addMenu(QString());
    settings_interface_set_mi = menu_item(settings_interface_mi);
    settings_interface_default_mi = menu_item(settings_interface_mi);
    mi_Language = menu_item(settings_mi);
    mi_2_panels = menu_item(settings_mi, true);
    settings_working_dir_mi = menu_item(settings_mi);

    // A top-level action rather than a menu: a click on it triggers the handler directly.
    materials_mi = bar->addAction(QString());

    mi_project = bar->addMenu(QString());
    project_import_mi = menu_item(mi_project);
    project_export_selected_mi = menu_item(mi_project);
    project_export_everything_mi = menu_item(mi_project);
    project_about_mi = menu_item(mi_project);

    mi_runs = bar->addMenu(QString());
    // Exclusive: checking one run's action unchecks the others. The menu starts with no entries.
    mi_runs_group = new QActionGroup(mi_runs);
    mi_runs_group->setExclusive(true);

    Ajutor1 = bar->addMenu(QString());
    miOnlineHelp = menu_item(Ajutor1);
    miService = Ajutor1->addMenu(QString());
    project_import_service_mi = menu_item(miService);
    project_export_service_mi = menu_item(miService);
    About1 = menu_item(Ajutor1);

    mi_updates = bar->addAction(QString());

    const t_image_list& small = images_.il_parts_stock;
    // These pop-up menus have no menu bar entry; they open at their tool bar buttons through
    // popup_at_button.
    parts_additional_commands_pm = new QMenu(this);
    parts_save_as_mi = parts_additional_commands_pm->addAction(small.icon(image_save_list), QString());
    parts_export_mi = parts_additional_commands_pm->addAction(small.icon(image_excel), QString());
    parts_load_append_mi = parts_additional_commands_pm->addAction(small.icon(image_open_list), QString());
    parts_import_append_mi = parts_additional_commands_pm->addAction(small.icon(image_excel), QString());
    parts_group_identical_mi = parts_additional_commands_pm->addAction(small.icon(image_group_rows), QString());

    stock_additional_commands_pm = new QMenu(this);
    stock_export_mi = stock_additional_commands_pm->addAction(small.icon(image_excel), QString());
    stock_import_append_mi = stock_additional_commands_pm->addAction(small.icon(image_excel), QString());
    stock_clear_grid_mi = stock_additional_commands_pm->addAction(small.icon(image_clear_list), QString());
    stock_group_identical_mi = stock_additional_commands_pm->addAction(small.icon(image_group_rows), QString());

    pm_stock_tools = new QMenu(this);
    stock_find_size_mi = menu_item(pm_stock_tools);

    pm_additional_options_1d = new QMenu(this);
    results_pieces_GroupIdentical_1D_mi = menu_item(pm_additional_options_1d, true);
    results_piece_customer_show_1D_mi = menu_item(pm_additional_options_1d, true);
    results_piece_angles_show_1D_mi = menu_item(pm_additional_options_1d, true);
    results_force_fixed_height_mi = menu_item(pm_additional_options_1d, true);

    results_1d_columns_pm = new QMenu(this);
    // Each pointer is to a field, so the loop stores every new checkable action into its own
    // member.
    for (QAction** item : {&mi_show_image_column_results_1d, &mi_show_width_column_results_1d,
                           &mi_show_material_column_results_1d, &mi_show_label_column_results_1d,
                           &mi_show_waste_column_results_1d, &mi_show_waste_percent_column_results_1d,
                           &mi_show_price_column_results_1d, &mi_show_mass_column_results_1d,
                           &mi_show_area_column_results_1d})
        *item = menu_item(results_1d_columns_pm, true);

    results_1d_pm = new QMenu(this);
    results_1d_copy_mi = menu_item(results_1d_pm);
}

void Tf_main_window::build_results_tool_bar() {
    // The results commands use 32-pixel icons; the parts and stock bars use 16-pixel ones.
    tb_results_menu = tool_bar(this, QSize(32, 32));
    tb_results_menu->setObjectName(QStringLiteral("tb_results_menu"));
    btnStart = tool_button(tb_results_menu, images_.main_toolbar_icon(image_start));
    results_accept_undo_tb = tool_button(tb_results_menu, images_.main_toolbar_icon(image_accept));
    results_save_as_image_tb = tool_button(tb_results_menu, images_.main_toolbar_icon(image_save_as_image));
    results_save_as_csv_tb = tool_button(tb_results_menu, images_.main_toolbar_icon(image_save_as_table));
    results_to_dxf_tb = tool_button(tb_results_menu, images_.main_toolbar_icon(image_dxf_export));
    results_print_tb = tool_button(tb_results_menu, images_.main_toolbar_icon(image_print_results));
    results_as_tabular_tb = tool_button(tb_results_menu, images_.main_toolbar_icon(image_save_as_table));
    results_adhesive_labels_print_tb =
        tool_button(tb_results_menu, images_.main_toolbar_icon(image_print_labels));
    addToolBar(Qt::TopToolBarArea, tb_results_menu);
}

// The data tab holds a vertical splitter with the parts panel above the stock panel. Each panel
// has its own tool bar, column check boxes and grid.
void Tf_main_window::build_data_panel() {
    const t_image_list& small = images_.il_parts_stock;
    pcMain = new QTabWidget(this);
    tsData = page(pcMain, images_.il_others.icon(image_tab_data));
    tsResults = page(pcMain);

    pData = new QWidget(tsData);
    column_layout(pData);
    tsData->layout()->addWidget(pData);
    spt_parts_stock = new QSplitter(Qt::Vertical, pData);
    // Neither panel can be dragged down to nothing.
    spt_parts_stock->setChildrenCollapsible(false);
    pData->layout()->addWidget(spt_parts_stock);

    pParts = new QWidget(spt_parts_stock);
    pParts->setMinimumHeight(splitter_min_size);
    QVBoxLayout* parts = column_layout(pParts);
    parts_toolbar = tool_bar(pParts, QSize(16, 16));
    xpComanda = caption_button(parts_toolbar);
    parts_append_new_row_tb = tool_button(parts_toolbar, small.icon(image_add_row));
    parts_delete_row_tb = tool_button(parts_toolbar, small.icon(image_delete_row));
    parts_load_tb = tool_button(parts_toolbar, small.icon(image_open_list));
    parts_import_tb = tool_button(parts_toolbar, small.icon(image_excel));
    parts_save_tb = tool_button(parts_toolbar, small.icon(image_save_list));
    parts_new_tb = tool_button(parts_toolbar, small.icon(image_clear_list));
    parts_print_tb = tool_button(parts_toolbar, small.icon(image_print_list));
    parts_print_labels_tb = tool_button(parts_toolbar, small.icon(image_list_labels));
    parts_additional_commands_b = tool_button(parts_toolbar, small.icon(image_more_commands));
    parts->addWidget(parts_toolbar);
    lFileName = new QLabel(pParts);
    parts->addWidget(lFileName);
    p_parts_cols_options = new QWidget(pParts);
    // A fixed height keeps the check-box strip from taking height the grid could use.
    p_parts_cols_options->setFixedHeight(25);
    auto* parts_columns = new QHBoxLayout(p_parts_cols_options);
    parts_columns->setContentsMargins(4, 0, 4, 0);
    parts_cols_l = new QLabel(p_parts_cols_options);
    parts_columns->addWidget(parts_cols_l);
    // The index column starts off; the angle and customer columns start on.
    parts_cols_index_cb = check_box(p_parts_cols_options, parts_columns, false);
    parts_cols_angles_cb = check_box(p_parts_cols_options, parts_columns, true);
    parts_cols_customer_cb = check_box(p_parts_cols_options, parts_columns, true);
    parts_columns->addStretch(1);
    parts->addWidget(p_parts_cols_options);
    cb_sheets_bars_types = new QComboBox(pParts);
    cb_sheets_bars_types->setEditable(true);
    cb_sheets_bars_types->hide();
    // The grid takes all remaining height of the panel.
    sgParts = new t_grid(pParts);
    parts->addWidget(sgParts, 1);

    pStock = new QWidget(spt_parts_stock);
    // The stock panel's minimum is larger than the splitter_min_size the parts panel keeps.
    pStock->setMinimumHeight(300);
    QVBoxLayout* stock = column_layout(pStock);
    tb_stock = tool_bar(pStock, QSize(16, 16));
    xpDepozit = caption_button(tb_stock);
    stock_append_new_row_tb = tool_button(tb_stock, small.icon(image_add_row));
    stock_delete_row_tb = tool_button(tb_stock, small.icon(image_delete_row));
    stock_import_tb = tool_button(tb_stock, small.icon(image_excel));
    stock_print_tb = tool_button(tb_stock, small.icon(image_print_list));
    stock_labels_print_tb = tool_button(tb_stock, small.icon(image_list_labels));
    stock_history_tb = tool_button(tb_stock, small.icon(image_stock_history));
    stock_tools_tb = tool_button(tb_stock, small.icon(image_stock_tools));
    stock_additional_commands_b = tool_button(tb_stock, small.icon(image_more_commands));
    stock->addWidget(tb_stock);
    p_stock_cols_options = new QWidget(pStock);
    p_stock_cols_options->setFixedHeight(26);
    auto* stock_columns = new QHBoxLayout(p_stock_cols_options);
    stock_columns->setContentsMargins(4, 0, 4, 0);
    stock_cols_l = new QLabel(p_stock_cols_options);
    stock_columns->addWidget(stock_cols_l);
    // All stock column options start off.
    stock_cols_index_cb = check_box(p_stock_cols_options, stock_columns, false);
    stock_cols_price_cb = check_box(p_stock_cols_options, stock_columns, false);
    stock_cols_priority_cb = check_box(p_stock_cols_options, stock_columns, false);
    stock_cols_angles_cb = check_box(p_stock_cols_options, stock_columns, false);
    // Stock is cut square: its angle columns are never offered.
    stock_cols_angles_cb->hide();
    stock_columns->addStretch(1);
    stock->addWidget(p_stock_cols_options);
    sgStock = new t_grid(pStock);
    stock->addWidget(sgStock, 1);

    spt_parts_stock->addWidget(pParts);
    spt_parts_stock->addWidget(pStock);
    // The parts panel keeps its height; the stock panel takes what the window gains or loses.
    spt_parts_stock->setStretchFactor(0, 0);
    spt_parts_stock->setStretchFactor(1, 1);
}

void Tf_main_window::build_results_pages() {
    const t_image_list& tabs = images_.il_others;
    pcResults = new QTabWidget(tsResults);
    tsResults->layout()->addWidget(pcResults);
    tsGraphic = page(pcResults, tabs.icon(image_tab_results));
    tsStatistics = page(pcResults, tabs.icon(image_tab_data));

    // The strip of display options above the results grid: four check boxes, then the two menu
    // buttons.
    pInterfaceOptions1D = new QWidget(tsGraphic);
    pInterfaceOptions1D->setFixedHeight(25);
    auto* options = new QHBoxLayout(pInterfaceOptions1D);
    options->setContentsMargins(4, 0, 4, 0);
    results_piece_length_show_1D_cb = check_box(pInterfaceOptions1D, options, true);
    results_piece_label_show_1D_cb = check_box(pInterfaceOptions1D, options, true);
    results_waste_length_show_1D_cb = check_box(pInterfaceOptions1D, options, false);
    results_as_text_1D_cb = check_box(pInterfaceOptions1D, options, false);
    // Creates both buttons through pointers to their fields, with the same style and flat look.
    for (QToolButton** button : {&b_additional_1D, &results_columns_1d_b}) {
        *button = new QToolButton(pInterfaceOptions1D);
        (*button)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        (*button)->setAutoRaise(true);
        options->addWidget(*button);
    }
    b_additional_1D->setIcon(images_.il_parts_stock.icon(image_more_commands));
    results_columns_1d_b->setIcon(images_.il_parts_stock.icon(image_columns));
    options->addStretch(1);
    tsGraphic->layout()->addWidget(pInterfaceOptions1D);

    // The results grid is a multi-line grid: its rows can be resized and several cells selected.
    g_results_1d = statistics_grid(tsGraphic, results_fixed_color, 70, true);
    t_grid_options results = g_results_1d->options();
    results.rows_grow = true;  // a row is as tall as its pattern's picture
    g_results_1d->set_options(results);

    pcStatistics1D = new QTabWidget(tsStatistics);
    tsStatistics->layout()->addWidget(pcStatistics1D);
    tsUtilizedParts1D = page(pcStatistics1D);
    tsUtilizedStock1D = page(pcStatistics1D, tabs.icon(image_tab_utilized_inventory));
    tsReusedWaste1D = page(pcStatistics1D, tabs.icon(image_tab_results));
    tsGarbageWaste1D = page(pcStatistics1D, tabs.icon(image_tab_garbage));
    tsMaterialStatistics1D = page(pcStatistics1D, tabs.icon(image_tab_data));
    tsMiscel1D = page(pcStatistics1D);
    // Six statistics tabs: in a language of long words they take a second row, never arrows.
    pcStatistics1D_rows = new t_tab_rows(*pcStatistics1D, tsStatistics);
    // Inserted at index 0, above the tab widget. The cast holds because page() gave tsStatistics a
    // vertical layout.
    static_cast<QVBoxLayout*>(tsStatistics->layout())->insertWidget(0, pcStatistics1D_rows);

    // Default column widths, in pixels, differ per grid, and the fixed colours tell the tabs
    // apart.
    pgUtilizedParts1D = statistics_grid(tsUtilizedParts1D, results_fixed_color, 70, false);
    pgUtilizedStock1D = statistics_grid(tsUtilizedStock1D, parts_fixed_color, 90, true);
    pgReusedWaste1D = statistics_grid(tsReusedWaste1D, reused_waste_fixed_color, 80, true);
    pgGarbageWaste1D = statistics_grid(tsGarbageWaste1D, garbage_waste_fixed_color, 80, true);
    pgMaterialStatistics1D = statistics_grid(tsMaterialStatistics1D, material_statistics_fixed_color, 84, false);
    pgMiscel1D = statistics_grid(tsMiscel1D, miscellaneous_fixed_color, 180, false);
    // The miscellaneous grid drops the sort indicator, and setup_main_window_grids also makes both
    // its columns unsortable.
    t_grid_options miscellaneous = pgMiscel1D->options();
    miscellaneous.sort_indicator = false;
    pgMiscel1D->set_options(miscellaneous);

    // Column counts are fixed here. The miscellaneous grid is a table of 13 rows and 2 columns.
    pgUtilizedParts1D->set_column_count(9);
    pgUtilizedStock1D->set_column_count(10);
    pgMaterialStatistics1D->set_column_count(10);
    pgMiscel1D->set_column_count(2);
    pgMiscel1D->set_row_count(13);
}

// A second view with data and results side by side in a horizontal splitter, hidden at the start.
void Tf_main_window::build_side_by_side_panel() {
    pBasic = new QWidget(this);
    column_layout(pBasic);
    pBasicSplitter = new QSplitter(Qt::Horizontal, pBasic);
    pBasicSplitter->setHandleWidth(basic_splitter_width);
    pBasicSplitter->setChildrenCollapsible(false);
    pBasic->layout()->addWidget(pBasicSplitter);
    // Both sides are wider than the splitter's minimum by their contents; an explicit minimum width
    // would hide the width their tool bars and check boxes need.
    pBasicData = new QWidget(pBasicSplitter);
    column_layout(pBasicData, 2);
    pBasicResults = new QWidget(pBasicSplitter);
    column_layout(pBasicResults);
    pBasicSplitter->addWidget(pBasicData);
    pBasicSplitter->addWidget(pBasicResults);
    // The data side keeps its width; the results side takes what the window gains or loses.
    pBasicSplitter->setStretchFactor(0, 0);
    pBasicSplitter->setStretchFactor(1, 1);
    pBasic->hide();
    // Both splitters' events pass through this window's eventFilter.
    pBasicSplitter->installEventFilter(this);
    spt_parts_stock->installEventFilter(this);
    // The user's own sizes are the ones the panels come back to.
    connect(spt_parts_stock, &QSplitter::splitterMoved, this,
            [this] { wanted_parts_height_ = spt_parts_stock->sizes().value(0); });
    connect(pBasicSplitter, &QSplitter::splitterMoved, this,
            [this] { wanted_data_width_ = pBasicSplitter->sizes().value(0); });
}

void Tf_main_window::build_dialogs() {
    // Filters are written as description|pattern pairs. This one is shared by both imports and the
    // stock export.
    const QString spreadsheets = QStringLiteral("Excel (*.xls, *.xlsx)|*.xls; *.xlsx|CSV (*.csv)|*.csv");
    sd_save_parts.kind = t_file_dialog_kind::save;
    sd_save_parts.overwrite_prompt = true;
    sd_save_parts.filter = QStringLiteral("XML Files (*.xml)|*.xml");
    sd_save_parts.default_ext = QStringLiteral("*.xml");

    od_load_parts.filter = QStringLiteral("XML (*.xml)|*.xml");
    od_load_parts.default_ext = QStringLiteral("*.xml");

    od_import_parts.filter = spreadsheets;
    od_import_parts.default_ext = QStringLiteral("*.xls");

    sd_export_parts.kind = t_file_dialog_kind::save;
    // The parts export offers only the newer workbook format and CSV; export_list_grid writes
    // ".xls" as ".xlsx" anyway.
    sd_export_parts.filter = QStringLiteral("Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv");
    sd_export_parts.default_ext = QStringLiteral("*xlsx");
    // An export may land on the very workbook the parts came from: ask, as every other save does.
    sd_export_parts.overwrite_prompt = true;

    od_import_stock.filter = spreadsheets;
    od_import_stock.default_ext = QStringLiteral("xlsx");

    sd_export_stock.kind = t_file_dialog_kind::save;
    sd_export_stock.overwrite_prompt = true;
    sd_export_stock.filter = spreadsheets;
    sd_export_stock.default_ext = QStringLiteral("xlsx");

    sd_save_project.kind = t_file_dialog_kind::save;
    sd_save_project.overwrite_prompt = true;
    sd_save_project.filter = QStringLiteral("xml|*.xml");
    sd_save_project.default_ext = QStringLiteral("xml");

    od_load_project.filter = QStringLiteral("xml|*.xml");
    od_load_project.default_ext = QStringLiteral("xml");

    sd_results.kind = t_file_dialog_kind::save;
    sd_results.overwrite_prompt = true;

    // The print dialog offers printing to a file, a page range and the selection.
    PrintDialog1.offer_print_to_file = true;
    PrintDialog1.offer_page_numbers = true;
    PrintDialog1.offer_selection = true;
}

void Tf_main_window::setup_main_window_grids() {
    // The column layout from the interface settings. The grids' column indexes are read from here.
    t_columns_settings& columns = settings_.interface_layout.columns;
    setup_stock_grid(*sgStock, columns.stock);
    setup_parts_grid(*sgParts, columns.parts);
    for (t_grid* grid : {sgParts, sgStock}) {
        // Set after the setup functions, so these are the colour and font the two list grids end
        // with.
        grid->set_fixed_color(grid_color(parts_fixed_color));
        grid->set_grid_font(design_grid_font());
    }
    sgParts->set_selection_color(grid_color(parts_selection_color));
    sgStock->set_selection_color(grid_color(stock_selection_color));
    // The printed stock list repeats its fixed rows on each page, with grid lines, colours and a
    // bold 21-pixel Arial header.
    t_grid_print_options& stock_print = sgStock->print_options();
    stock_print.repeat_fixed_rows = true;
    stock_print.grid_lines = true;
    stock_print.colors = true;
    stock_print.header_font = QFont(QStringLiteral("Arial"));
    stock_print.header_font.setPixelSize(21);
    stock_print.header_font.setBold(true);
    stock_print.header_font_set = true;

    // Column 0 of each statistics grid is fixed and never sorts.
    for (t_grid* grid : {pgUtilizedParts1D, pgUtilizedStock1D, pgReusedWaste1D, pgGarbageWaste1D,
                         pgMaterialStatistics1D, pgMiscel1D}) {
        grid->set_fixed_columns(1);
        grid->set_column_sortable(0, false);
    }
    // With column 0 also unsortable, no column of the miscellaneous grid sorts.
    pgMiscel1D->set_column_sortable(1, false);
    setup_waste_grids();
    // The utilized stock grid follows the stock grid's column indexes, so the stock angle columns
    // are hidden there when the layout has them. A -1 index means no such column, and nothing is
    // hidden.
    for (const t_column_info* angle : {&columns.stock.a1, &columns.stock.a2})
        if (angle->index >= 0) pgUtilizedStock1D->set_column_visible(angle->index, false);
    setup_results_grid(*g_results_1d, columns.results_1d);
    // Runs after every grid has its column count: only the columns that exist now get the 10-pixel
    // minimum.
    set_grid_min_col_widths();
}

void Tf_main_window::set_grid_min_col_widths() {
    for (t_grid* grid : {sgParts, sgStock, g_results_1d, pgUtilizedParts1D, pgUtilizedStock1D, pgReusedWaste1D,
                         pgGarbageWaste1D, pgMaterialStatistics1D, pgMiscel1D})
        for (int col = 0; col < grid->column_count(); ++col)
            grid->set_column_min_width(col, 10);
}

// No command runs while the engine runs. The && stops at the first editor that refuses to commit,
// so when the parts grid's editor fails, the stock grid's editor is left untouched.
bool Tf_main_window::commit_grid_editors() {
    if (engine_.is_running()) return false;
    return sgParts->commit_editor() && sgStock->commit_editor();
}

// Every command passes through commit_grid_editors first. When that fails, a checkable control has
// already changed state from the click, so its state is flipped back. A check box clicked on
// during a run ends up off again, and its handler never runs.
template <class Control, class Signal>
void Tf_main_window::connect_command(Control* control, Signal signal, void (Tf_main_window::*handler)()) {
    connect(control, signal, this, [this, control, handler] {
        if (commit_grid_editors())
            (this->*handler)();
        else if (control->isCheckable())
            control->setChecked(!control->isChecked());
    });
}

void Tf_main_window::connect_handlers() {
    using W = Tf_main_window;
    // Pairs of action and handler. Each goes through connect_command, so every menu item and tool
    // button commits the open cell editors first.
    const std::pair<QAction*, void (W::*)()> clicks[] = {
        {btnStart, &W::btnStartClick},
        {results_accept_undo_tb, &W::results_accept_undo_tbClick},
        {results_save_as_image_tb, &W::results_save_as_image_tbClick},
        {results_save_as_csv_tb, &W::results_save_as_csv_tbClick},
        {results_to_dxf_tb, &W::results_to_dxf_tbClick},
        {results_print_tb, &W::results_print_tbClick},
        {results_as_tabular_tb, &W::results_as_tabular_tbClick},
        {results_adhesive_labels_print_tb, &W::results_adhesive_labels_print_tbClick},
        {parts_append_new_row_tb, &W::parts_append_new_row_tbClick},
        {parts_delete_row_tb, &W::parts_delete_row_tbClick},
        {parts_load_tb, &W::parts_load_tbClick},
        {parts_import_tb, &W::parts_import_tbClick},
        {parts_save_tb, &W::parts_save_tbClick},
        {parts_new_tb, &W::parts_new_tbClick},
        {parts_print_tb, &W::parts_print_tbClick},
        {parts_print_labels_tb, &W::parts_print_labels_tbClick},
        {parts_additional_commands_b, &W::parts_additional_commands_bClick},
        {parts_save_as_mi, &W::parts_save_as_miClick},
        {parts_export_mi, &W::parts_export_miClick},
        {parts_load_append_mi, &W::parts_load_append_miClick},
        {parts_import_append_mi, &W::parts_import_append_miClick},
        {parts_group_identical_mi, &W::parts_group_identical_miClick},
        {stock_append_new_row_tb, &W::stock_append_new_row_tbClick},
        {stock_delete_row_tb, &W::stock_delete_row_tbClick},
        {stock_import_tb, &W::stock_import_tbClick},
        {stock_print_tb, &W::stock_print_tbClick},
        {stock_labels_print_tb, &W::stock_labels_print_tbClick},
        {stock_history_tb, &W::stock_history_tbClick},
        {stock_tools_tb, &W::stock_tools_tbClick},
        {stock_additional_commands_b, &W::stock_additional_commands_bClick},
        {stock_export_mi, &W::stock_export_miClick},
        {stock_import_append_mi, &W::stock_import_append_miClick},
        {stock_clear_grid_mi, &W::stock_clear_grid_miClick},
        {stock_group_identical_mi, &W::stock_group_identical_miClick},
        {stock_find_size_mi, &W::stock_find_size_miClick},
        {miExit, &W::miExitClick},
        {settings_technical_1d_mi, &W::settings_technical_1d_miClick},
        {settings_technical_general_mi, &W::settings_technical_general_miClick},
        {settings_technical_default_mi, &W::settings_technical_default_miClick},
        {settings_interface_set_mi, &W::settings_interface_set_miClick},
        {settings_interface_default_mi, &W::settings_interface_default_miClick},
        {mi_Language, &W::mi_LanguageClick},
        {mi_2_panels, &W::mi_2_panelsClick},
        {settings_working_dir_mi, &W::settings_working_dir_miClick},
        {materials_mi, &W::materials_miClick},
        {project_import_mi, &W::project_import_miClick},
        {project_export_selected_mi, &W::project_export_selected_miClick},
        {project_export_everything_mi, &W::project_export_everything_miClick},
        {project_about_mi, &W::project_about_miClick},
        {miOnlineHelp, &W::miOnlineHelpClick},
        {project_import_service_mi, &W::project_import_service_miClick},
        {project_export_service_mi, &W::project_export_service_miClick},
        {About1, &W::About1Click},
        {mi_updates, &W::mi_updatesClick},
        {results_pieces_GroupIdentical_1D_mi, &W::results_pieces_GroupIdentical_1D_miClick},
        {results_piece_customer_show_1D_mi, &W::results_piece_customer_show_1D_miClick},
        {results_piece_angles_show_1D_mi, &W::results_piece_angles_show_1D_miClick},
        {results_force_fixed_height_mi, &W::results_force_fixed_height_miClick},
        {mi_show_image_column_results_1d, &W::mi_show_image_column_results_1dClick},
        {mi_show_width_column_results_1d, &W::mi_show_width_column_results_1dClick},
        {mi_show_material_column_results_1d, &W::mi_show_material_column_results_1dClick},
        {mi_show_label_column_results_1d, &W::mi_show_label_column_results_1dClick},
        {mi_show_waste_column_results_1d, &W::mi_show_waste_column_results_1dClick},
        {mi_show_waste_percent_column_results_1d, &W::mi_show_waste_percent_column_results_1dClick},
        {mi_show_price_column_results_1d, &W::mi_show_price_column_results_1dClick},
        {mi_show_mass_column_results_1d, &W::mi_show_mass_column_results_1dClick},
        {mi_show_area_column_results_1d, &W::mi_show_area_column_results_1dClick},
        {results_1d_copy_mi, &W::results_1d_copy_miClick},
    };
    for (const auto& [action, handler] : clicks)
        connect_command(action, &QAction::triggered, handler);

    // The check boxes and the two results menu buttons are bound on clicked. Qt does not emit
    // clicked for setChecked, so the revert in connect_command does not trigger the handler again.
    const std::pair<QAbstractButton*, void (W::*)()> buttons[] = {
        {parts_cols_index_cb, &W::parts_cols_index_cbClick},
        {parts_cols_angles_cb, &W::parts_cols_angles_cbClick},
        {parts_cols_customer_cb, &W::parts_cols_customer_cbClick},
        {stock_cols_index_cb, &W::stock_cols_index_cbClick},
        {stock_cols_price_cb, &W::stock_cols_price_cbClick},
        {stock_cols_priority_cb, &W::stock_cols_priority_cbClick},
        {stock_cols_angles_cb, &W::stock_cols_angles_cbClick},
        {results_piece_length_show_1D_cb, &W::results_piece_length_show_1D_cbClick},
        {results_piece_label_show_1D_cb, &W::results_piece_label_show_1D_cbClick},
        {results_waste_length_show_1D_cb, &W::results_waste_length_show_1D_cbClick},
        {results_as_text_1D_cb, &W::results_as_text_1D_cbClick},
        {b_additional_1D, &W::b_additional_1DClick},
        {results_columns_1d_b, &W::results_columns_1d_bClick},
    };
    for (const auto& [button, handler] : buttons)
        connect_command(button, &QAbstractButton::clicked, handler);

    // Tab changes go straight to their handlers, without the commit step.
    connect(pcMain, &QTabWidget::currentChanged, this, &W::pcMainChange);
    connect(pcResults, &QTabWidget::currentChanged, this, &W::pcResultsChange);

    // The grid events are plain callbacks that hold this, which is why the destructor clears them.
    sgParts->on_key_down = [this](int& key, Qt::KeyboardModifiers m) { sgPartsKeyDown(key, m); };
    sgParts->on_cell_changed = [this](int c, int r, const QString& old_text, QString& new_text, bool& allow) {
        sgPartsCellChanged(c, r, old_text, new_text, allow);
    };
    sgParts->on_cell_cleared = [this](int c, int r) { sgPartsCellCleared(c, r); };
    sgParts->on_check_box_changed = [this](int c, int r, bool on) { sgPartsCheckBoxChanged(c, r, on); };
    sgParts->on_get_edit_control = [this](int c, int r) { return sgPartsGetEditControl(c, r); };
    sgParts->on_paste_plain_text = [this](int r) { sgPartsPastePlainText(r); };
    sgParts->on_end_sort = [this](int c) { sgPartsEndSort(c); };

    sgStock->on_key_down = [this](int& key, Qt::KeyboardModifiers m) { sgStockKeyDown(key, m); };
    sgStock->on_cell_changed = [this](int c, int r, const QString& old_text, QString& new_text, bool& allow) {
        sgStockCellChanged(c, r, old_text, new_text, allow);
    };
    sgStock->on_cell_cleared = [this](int c, int r) { sgStockCellCleared(c, r); };
    sgStock->on_check_box_changed = [this](int c, int r, bool on) { sgStockCheckBoxChanged(c, r, on); };
    sgStock->on_get_edit_control = [this](int c, int r) { return sgStockGetEditControl(c, r); };
    sgStock->on_paste_plain_text = [this](int r) { sgStockPastePlainText(r); };
    sgStock->on_end_sort = [this](int c) { sgStockEndSort(c); };
    // The stock grid has its own column-resize handler; the shared handler below does not cover
    // it.
    sgStock->on_column_resized = [this](int c, int w, bool& allow) { sgStockColumnResized(c, w, allow); };

    g_results_1d->on_key_down = [this](int& key, Qt::KeyboardModifiers m) { g_results_1dKeyDown(key, m); };
    g_results_1d->on_context_popup = [this](const QPoint& pos, bool& handled) {
        g_results_1dContextPopup(pos, handled);
    };
    g_results_1d->on_column_resized = [this](int c, int w, bool& allow) { g_results_1dColumnResized(c, w, allow); };
    g_results_1d->on_compare_cells = [this](int c, int r1, int r2) { return g_results_1dCompareCells(c, r1, r2); };

    // Handlers shared by several grids are told which grid called.
    for (t_grid* grid : {sgParts, pgUtilizedParts1D, pgUtilizedStock1D, pgReusedWaste1D, pgGarbageWaste1D,
                         pgMaterialStatistics1D, pgMiscel1D})
        grid->on_column_resized = [this, grid](int c, int w, bool& allow) { sgPartsColumnResized(*grid, c, w, allow); };
    // The loops run after the single assignments, so a grid named in both keeps the loop's
    // handler. g_results_1d gets its end-sort handler only here, and the miscellaneous grid gets
    // none.
    for (t_grid* grid : {g_results_1d, pgUtilizedParts1D, pgUtilizedStock1D, pgReusedWaste1D, pgGarbageWaste1D,
                         pgMaterialStatistics1D})
        grid->on_end_sort = [this, grid](int c) { g_results_1dEndSort(*grid, c); };
    // The utilized parts grid sorts like the parts list and the utilized stock grid like the stock
    // list; the two waste grids share one comparison.
    for (t_grid* grid : {sgParts, pgUtilizedParts1D})
        grid->on_compare_cells = [this, grid](int c, int r1, int r2) { return sgPartsCompareCells(*grid, c, r1, r2); };
    for (t_grid* grid : {sgStock, pgUtilizedStock1D})
        grid->on_compare_cells = [this, grid](int c, int r1, int r2) { return sgStockCompareCells(*grid, c, r1, r2); };
    for (t_grid* grid : {pgReusedWaste1D, pgGarbageWaste1D})
        grid->on_compare_cells = [this, grid](int c, int r1, int r2) {
            return pgGarbageWaste1DCompareCells(*grid, c, r1, r2);
        };
    pgMaterialStatistics1D->on_compare_cells = [this](int c, int r1, int r2) {
        return pgMaterialStatistics1DCompareCells(c, r1, r2);
    };
}

// Opens the menu at the button's top-left corner on screen, or at the mouse when the bar has no
// widget for the action. popup returns at once without waiting for a choice.
void Tf_main_window::popup_at_button(QMenu& menu, QToolBar& bar, QAction& button) {
    QWidget* widget = bar.widgetForAction(&button);
    menu.popup(widget ? widget->mapToGlobal(QPoint(0, 0)) : QCursor::pos());
}

void Tf_main_window::parts_additional_commands_bClick() {
    popup_at_button(*parts_additional_commands_pm, *parts_toolbar, *parts_additional_commands_b);
}

void Tf_main_window::stock_tools_tbClick() {
    popup_at_button(*pm_stock_tools, *tb_stock, *stock_tools_tb);
}

void Tf_main_window::stock_additional_commands_bClick() {
    popup_at_button(*stock_additional_commands_pm, *tb_stock, *stock_additional_commands_b);
}

// FormKeyDown sees the key first; only a key it does not handle reaches the default handling.
void Tf_main_window::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event->key())) QMainWindow::keyPressEvent(event);
}
