#pragma once

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <memory>

#include "model/project_records.h"
#include "platform/file_dialogs.h"
#include "platform/print_dialog.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class Tdm_model_cut_vcl;
class Tf_about_window;
class Tf_optimization_progress_window;
class t_bars_type_array;
class t_cutting_engine;
class t_grid;
class t_qt_translations;
class t_tab_rows;
struct t_app_settings;
struct t_grid_editor;
struct t_project_files_sn1d;

// The windows the main window opens. They are made once, before it, and outlive it.
struct t_main_window_windows {
    Tf_about_window& about;
    Tf_optimization_progress_window& progress;
};

// The program's main window: the parts and stock grids with their tool bars, the results (cutting
// patterns as drawings or text) with six statistics grids, the main menu, the runs menu and the
// results tool bar with Start and Accept. Data and results are shown side by side, or as two pages
// when the Two panels setting is on. Closing the window ends the program; it writes the stock grid
// to the stock file first.
//
// The window's code is split by subject: construction (main_window.cpp), texts
// (main_window_texts.cpp), showing and closing (main_window_show_close.cpp), the layouts and the
// settings they keep (main_window_layout.cpp), the result state (main_window_results.cpp), the
// commands of the menus that open other windows or pages (main_window_commands.cpp). Handlers whose
// work is not built yet live in main_window_pending.cpp, and their controls stay disabled.
class Tf_main_window final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_main_window)

public:
    // Everything it is given outlives it. The engine holds the job shown; the settings are read
    // when the window shows and written back when it closes. Qt's texts follow a change of
    // language made in it.
    Tf_main_window(t_cutting_engine& engine, t_app_settings& settings, t_project_files_sn1d& files,
                   t_bars_type_array& materials, const Tdm_model_cut_vcl& images,
                   t_main_window_windows windows, t_qt_translations& qt_texts, QWidget* parent = nullptr);
    ~Tf_main_window() override;

    // --- state ------------------------------------------------------------------------------------
    // The parts grid holds changes not saved to a parts list file.
    bool parts_modified = false;
    // The run in progress repeats one chosen in the runs menu.
    bool is_rerun = false;
    // 0: no result to accept; 1: a result shown, not accepted; 2: the shown result accepted.
    int32_t accept_state = 0;
    // Progress calls since the results were last invalidated, minus one.
    int32_t progress_counter = -1;
    // The rows of the last paste into a grid, checked again after it.
    int32_t paste_first_row = -1;
    int32_t paste_last_row = -1;
    // The engine's stock holds what the stock file of the working folder lacks: a save of it failed
    // (Accept, the stock grid's save, Clear). A change of working folder then carries it over.
    bool stock_unsaved = false;
    // The folder choose_working_folder last refused as not writable, for the caller's message.
    QString refused_working_folder;
    // What project files say about the job: the name of the project last imported, loaded or
    // saved, and the user's comment. Made with the window, so every project of one run carries
    // the moment the program started.
    t_prg_extra_info program_information;

    // --- the form ---------------------------------------------------------------------------------
    QToolBar* tb_results_menu = nullptr;
    QAction* btnStart = nullptr;
    QAction* results_accept_undo_tb = nullptr;
    QAction* results_save_as_image_tb = nullptr;
    QAction* results_save_as_csv_tb = nullptr;
    QAction* results_to_dxf_tb = nullptr;
    QAction* results_print_tb = nullptr;
    QAction* results_as_tabular_tb = nullptr;
    QAction* results_adhesive_labels_print_tb = nullptr;

    QTabWidget* pcMain = nullptr;
    QWidget* tsData = nullptr;
    QWidget* tsResults = nullptr;

    QWidget* pData = nullptr;
    QSplitter* spt_parts_stock = nullptr;
    QWidget* pParts = nullptr;
    QToolBar* parts_toolbar = nullptr;
    QToolButton* xpComanda = nullptr;
    QAction* parts_append_new_row_tb = nullptr;
    QAction* parts_delete_row_tb = nullptr;
    QAction* parts_load_tb = nullptr;
    QAction* parts_import_tb = nullptr;
    QAction* parts_save_tb = nullptr;
    QAction* parts_new_tb = nullptr;
    QAction* parts_print_tb = nullptr;
    QAction* parts_print_labels_tb = nullptr;
    QAction* parts_additional_commands_b = nullptr;
    QLabel* lFileName = nullptr;
    QWidget* p_parts_cols_options = nullptr;
    QLabel* parts_cols_l = nullptr;
    QCheckBox* parts_cols_index_cb = nullptr;
    QCheckBox* parts_cols_angles_cb = nullptr;
    QCheckBox* parts_cols_customer_cb = nullptr;
    // The editor of the material columns of both grids; never shown itself.
    QComboBox* cb_sheets_bars_types = nullptr;
    t_grid* sgParts = nullptr;

    QWidget* pStock = nullptr;
    QToolBar* tb_stock = nullptr;
    QToolButton* xpDepozit = nullptr;
    QAction* stock_append_new_row_tb = nullptr;
    QAction* stock_delete_row_tb = nullptr;
    QAction* stock_import_tb = nullptr;
    QAction* stock_print_tb = nullptr;
    QAction* stock_labels_print_tb = nullptr;
    QAction* stock_history_tb = nullptr;
    QAction* stock_tools_tb = nullptr;
    QAction* stock_additional_commands_b = nullptr;
    QWidget* p_stock_cols_options = nullptr;
    QLabel* stock_cols_l = nullptr;
    QCheckBox* stock_cols_index_cb = nullptr;
    QCheckBox* stock_cols_price_cb = nullptr;
    QCheckBox* stock_cols_priority_cb = nullptr;
    QCheckBox* stock_cols_angles_cb = nullptr;
    t_grid* sgStock = nullptr;

    QTabWidget* pcResults = nullptr;
    QWidget* tsGraphic = nullptr;
    QWidget* tsStatistics = nullptr;
    QWidget* pInterfaceOptions1D = nullptr;
    QCheckBox* results_piece_length_show_1D_cb = nullptr;
    QCheckBox* results_piece_label_show_1D_cb = nullptr;
    QCheckBox* results_waste_length_show_1D_cb = nullptr;
    QCheckBox* results_as_text_1D_cb = nullptr;
    QToolButton* b_additional_1D = nullptr;
    QToolButton* results_columns_1d_b = nullptr;
    t_grid* g_results_1d = nullptr;
    // The rows of the results and statistics grids, as designed; a script whose lines need more
    // (Arabic, Thai) gets taller rows where the program writes texts of its own.
    static constexpr int statistics_row_height = 17;
    QTabWidget* pcStatistics1D = nullptr;
    t_tab_rows* pcStatistics1D_rows = nullptr;  // its tabs, in as many rows as they need
    QWidget* tsUtilizedParts1D = nullptr;
    QWidget* tsUtilizedStock1D = nullptr;
    QWidget* tsReusedWaste1D = nullptr;
    QWidget* tsGarbageWaste1D = nullptr;
    QWidget* tsMaterialStatistics1D = nullptr;
    QWidget* tsMiscel1D = nullptr;
    t_grid* pgUtilizedParts1D = nullptr;
    t_grid* pgUtilizedStock1D = nullptr;
    t_grid* pgReusedWaste1D = nullptr;
    t_grid* pgGarbageWaste1D = nullptr;
    t_grid* pgMaterialStatistics1D = nullptr;
    t_grid* pgMiscel1D = nullptr;

    // The side-by-side layout: data left, results right.
    QWidget* pBasic = nullptr;
    QSplitter* pBasicSplitter = nullptr;
    QWidget* pBasicData = nullptr;
    QWidget* pBasicResults = nullptr;

    QStatusBar* sbStatus = nullptr;

    // --- main menu --------------------------------------------------------------------------------
    QMenu* Fisier1 = nullptr;
    QAction* miExit = nullptr;
    QMenu* settings_mi = nullptr;
    QMenu* settings_technical_mi = nullptr;
    QAction* settings_technical_1d_mi = nullptr;
    QAction* settings_technical_general_mi = nullptr;
    QAction* settings_technical_default_mi = nullptr;
    QMenu* settings_interface_mi = nullptr;
    QAction* settings_interface_set_mi = nullptr;
    QAction* settings_interface_default_mi = nullptr;
    QAction* mi_Language = nullptr;
    QAction* mi_2_panels = nullptr;
    QAction* settings_working_dir_mi = nullptr;
    QAction* materials_mi = nullptr;
    QMenu* mi_project = nullptr;
    QAction* project_import_mi = nullptr;
    QAction* project_export_selected_mi = nullptr;
    QAction* project_export_everything_mi = nullptr;
    QAction* project_about_mi = nullptr;
    // The runs menu: one item per run since the data last changed, one of them checked.
    QMenu* mi_runs = nullptr;
    QActionGroup* mi_runs_group = nullptr;
    QMenu* Ajutor1 = nullptr;
    QAction* miOnlineHelp = nullptr;
    QMenu* miService = nullptr;
    QAction* project_import_service_mi = nullptr;
    QAction* project_export_service_mi = nullptr;
    QAction* About1 = nullptr;
    QAction* mi_updates = nullptr;

    // --- pop-up menus -----------------------------------------------------------------------------
    QMenu* parts_additional_commands_pm = nullptr;
    QAction* parts_save_as_mi = nullptr;
    QAction* parts_export_mi = nullptr;
    QAction* parts_load_append_mi = nullptr;
    QAction* parts_import_append_mi = nullptr;
    QAction* parts_group_identical_mi = nullptr;
    QMenu* stock_additional_commands_pm = nullptr;
    QAction* stock_export_mi = nullptr;
    QAction* stock_import_append_mi = nullptr;
    QAction* stock_clear_grid_mi = nullptr;
    QAction* stock_group_identical_mi = nullptr;
    QMenu* pm_stock_tools = nullptr;
    QAction* stock_find_size_mi = nullptr;
    QMenu* pm_additional_options_1d = nullptr;
    QAction* results_pieces_GroupIdentical_1D_mi = nullptr;
    QAction* results_piece_customer_show_1D_mi = nullptr;
    QAction* results_piece_angles_show_1D_mi = nullptr;
    QAction* results_force_fixed_height_mi = nullptr;
    QMenu* results_1d_columns_pm = nullptr;
    QAction* mi_show_image_column_results_1d = nullptr;
    QAction* mi_show_width_column_results_1d = nullptr;
    QAction* mi_show_material_column_results_1d = nullptr;
    QAction* mi_show_label_column_results_1d = nullptr;
    QAction* mi_show_waste_column_results_1d = nullptr;
    QAction* mi_show_waste_percent_column_results_1d = nullptr;
    QAction* mi_show_price_column_results_1d = nullptr;
    QAction* mi_show_mass_column_results_1d = nullptr;
    QAction* mi_show_area_column_results_1d = nullptr;
    QMenu* results_1d_pm = nullptr;
    QAction* results_1d_copy_mi = nullptr;

    // --- file and print dialogs -------------------------------------------------------------------
    t_file_dialog sd_save_parts;
    t_file_dialog od_load_parts;
    t_file_dialog od_import_parts;
    t_file_dialog sd_export_parts;
    t_file_dialog od_import_stock;
    t_file_dialog sd_export_stock;
    t_file_dialog sd_save_project;
    t_file_dialog od_load_project;
    t_file_dialog sd_results;
    t_file_dialog sdDXF;
    t_print_dialog PrintDialog1;
    t_print_dialog pd_data;
    t_print_dialog pdStickers;
    t_print_dialog pd_print_stickers;

    // --- handlers ---------------------------------------------------------------------------------
    // Showing and closing.
    void FormShow();
    // Whether the window may close: never during a run; after the question about changed parts;
    // only when the stock grid was written to the stock file.
    bool FormCloseQuery();
    void FormClose();
    // True when the key was handled.
    bool FormKeyDown(int key);

    // The results tool bar.
    void btnStartClick();
    void results_accept_undo_tbClick();
    void results_adhesive_labels_print_tbClick();
    void results_print_tbClick();
    void results_save_as_image_tbClick();
    void results_save_as_csv_tbClick();
    void results_to_dxf_tbClick();
    void results_as_tabular_tbClick();

    // The parts panel.
    void parts_append_new_row_tbClick();
    void parts_delete_row_tbClick();
    void parts_save_tbClick();
    void parts_new_tbClick();
    void parts_print_tbClick();
    void parts_print_labels_tbClick();
    void parts_load_tbClick();
    void parts_import_tbClick();
    void parts_save_as_miClick();
    void parts_export_miClick();
    void parts_import_append_miClick();
    void parts_load_append_miClick();
    void parts_group_identical_miClick();
    void parts_additional_commands_bClick();

    // The stock panel.
    void stock_append_new_row_tbClick();
    void stock_delete_row_tbClick();
    void stock_import_tbClick();
    void stock_print_tbClick();
    void stock_labels_print_tbClick();
    void stock_history_tbClick();
    void stock_find_size_miClick();
    void stock_export_miClick();
    void stock_import_append_miClick();
    void stock_clear_grid_miClick();
    void stock_group_identical_miClick();
    void stock_tools_tbClick();
    void stock_additional_commands_bClick();

    // The menus.
    void project_import_miClick();
    void project_export_selected_miClick();
    void project_export_everything_miClick();
    void project_about_miClick();
    void project_import_service_miClick();
    void project_export_service_miClick();
    void materials_miClick();
    void miOnlineHelpClick();
    void mi_updatesClick();
    void About1Click();
    void miExitClick();
    void settings_technical_1d_miClick();
    void settings_technical_general_miClick();
    void settings_technical_default_miClick();
    void settings_interface_set_miClick();
    void settings_interface_default_miClick();
    void mi_LanguageClick();
    void mi_2_panelsClick();
    void settings_working_dir_miClick();

    // The results grid's column menu and copy.
    void results_columns_1d_bClick();
    void mi_show_image_column_results_1dClick();
    void mi_show_width_column_results_1dClick();
    void mi_show_material_column_results_1dClick();
    void mi_show_label_column_results_1dClick();
    void mi_show_waste_column_results_1dClick();
    void mi_show_waste_percent_column_results_1dClick();
    void mi_show_price_column_results_1dClick();
    void mi_show_mass_column_results_1dClick();
    void mi_show_area_column_results_1dClick();
    void results_1d_copy_miClick();

    // The two panels' resize rules: whether the container may take the new size, the sides' sizes
    // set as the rule says. The layouts apply them whenever the containers resize.
    bool pBasicCanResize(int new_width);
    bool pDataCanResize(int new_height);

    // The grids.
    void sgPartsCellChanged(int col, int row, const QString& old_text, QString& new_text, bool& allow_exit);
    void sgStockCellChanged(int col, int row, const QString& old_text, QString& new_text, bool& allow_exit);
    void sgPartsCellCleared(int col, int row);
    void sgStockCellCleared(int col, int row);
    void sgPartsCheckBoxChanged(int col, int row, bool checked);
    void sgStockCheckBoxChanged(int col, int row, bool checked);
    t_grid_editor sgPartsGetEditControl(int col, int row);
    t_grid_editor sgStockGetEditControl(int col, int row);
    void sgPartsColumnResized(t_grid& grid, int col, int new_width, bool& allow);
    void sgStockColumnResized(int col, int new_width, bool& allow);
    void g_results_1dColumnResized(int col, int new_width, bool& allow);
    int sgPartsCompareCells(t_grid& grid, int col, int row1, int row2);
    int sgStockCompareCells(t_grid& grid, int col, int row1, int row2);
    int g_results_1dCompareCells(int col, int row1, int row2);
    int pgGarbageWaste1DCompareCells(t_grid& grid, int col, int row1, int row2);
    int pgMaterialStatistics1DCompareCells(int col, int row1, int row2);
    void sgPartsEndSort(int col);
    void sgStockEndSort(int col);
    void g_results_1dEndSort(t_grid& grid, int col);
    void sgPartsPastePlainText(int row);
    void sgStockPastePlainText(int row);
    void sgPartsKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void sgStockKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void g_results_1dKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void g_results_1dContextPopup(const QPoint& pos, bool& handled);
    void b_additional_1DClick();
    void pcMainChange();
    void pcResultsChange();

    // The column check boxes of the parts and stock panels.
    void parts_cols_index_cbClick();
    void parts_cols_angles_cbClick();
    void parts_cols_customer_cbClick();
    void stock_cols_index_cbClick();
    void stock_cols_price_cbClick();
    void stock_cols_priority_cbClick();
    void stock_cols_angles_cbClick();

    // The display options of the patterns.
    void results_piece_length_show_1D_cbClick();
    void results_piece_label_show_1D_cbClick();
    void results_waste_length_show_1D_cbClick();
    void results_as_text_1D_cbClick();
    void results_piece_customer_show_1D_miClick();
    void results_piece_angles_show_1D_miClick();
    void results_force_fixed_height_miClick();
    void results_pieces_GroupIdentical_1D_miClick();

    // --- operations -------------------------------------------------------------------------------
    // Whether a command may go on. What the user typed last may still sit in an open editor of the
    // parts or stock grid; it goes through the cell check first, as Enter would take it, and
    // counts as any edit does. False during a run, and when a text was refused: its message was
    // shown, its editor stays open, and the command does not run. Every command of the menus,
    // tool bars, check boxes and keys, and closing, asks this before it starts.
    bool commit_grid_editors();

    // Construction: the columns of the nine grids from the layouts, fixed columns, sortability and
    // minimum widths.
    void setup_main_window_grids();
    void set_grid_min_col_widths();
    // The settings' grid font on the nine grids.
    void apply_grid_fonts();

    // Every caption, hint, title and grid header in the current language, and the panels widened
    // for them. Repeatable.
    void apply_main_window_texts();

    // Settings into the controls, and back.
    void apply_layout_settings();
    void apply_pattern_display_options();
    void apply_results_column_menu();
    void store_layout_settings();
    void set_dialog_folders();
    // The side-by-side or the two-page layout, as mi_2_panels is checked.
    void apply_panel_layout();
    // Lets the user choose another working folder: 1 changed, 0 refused (not writable), -1 unchanged.
    int choose_working_folder();
    // The stock grid read into the engine's stock and written to the stock file after its backup,
    // as closing does. grid_read is false when a cell would not read (shown and selected); true
    // when the file was written, which also clears stock_unsaved.
    bool save_stock_grid(bool& grid_read);
    // After the stock file could not be written (Accept, Undo, the stock grid's save, Clear): the
    // message, then choose_working_folder, which takes the engine's stock along to a new folder.
    void stock_file_not_saved();

    // The result state.
    void update_accept_undo_button();
    // Forgets the results after any change of the data.
    void invalidate_results();
    // Empties the results before a run; the runs menu stays.
    void clear_results();
    void clear_runs_menu();

    // The results page.
    void show_results();
    void clear_results_grids();
    void update_results_buttons();
    void setup_waste_grids();
    void apply_waste_grid_columns();
    // The patterns drawn again in the drawing column (its width, the display options), or written
    // as text; the used parts and used stock grids filled again after their columns changed.
    void fill_results_grid_graphic();
    void fill_results_grid_text();
    void fill_utilized_parts_grid();
    void fill_utilized_stock_grid();

    // Saving and printing the results page (main_window_results_files.cpp): each runs its whole
    // dialogue with the user. print_statistics_pages prints under print_title, which the print
    // command sets first; build_statistics_grid asks for the pages and stacks them, null when none.
    void save_results_grid_file();
    void save_cutting_patterns_file();
    void save_statistics_file();
    std::unique_ptr<t_grid> build_statistics_grid();
    void print_statistics_pages();
    QString print_title;

    // The parts and stock panels.
    void update_parts_buttons();
    void update_stock_buttons();
    // Saves the parts grid to its file (asking for one when it has none); false when it was not
    // saved, which stops the command that asked.
    bool save_parts_list();
    // Unplaced parts are marked in the parts grid after a run; this takes the marks off.
    void reset_parts_row_colors();
    // After a run that left pieces unplaced: the rows of the parts with pieces no pattern holds,
    // magenta (unused parts never).
    void highlight_unplaced_parts();
    // After a paste of rows first..last: rows that cannot be parts or stock go, with a message.
    void revalidate_pasted_parts(int first_row, int last_row);
    void revalidate_pasted_stock(int first_row, int last_row);

    // The materials list. Saves it to the materials file, saying so when that fails, and a
    // time-stamped copy into the materials backup folder; false when the file was not written.
    bool save_materials_list();
    // After the materials window's OK: the list saved, the results forgotten, the material box
    // refilled.
    void materials_list_changed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The data panel's width beside the results at which its tool bars show every button.
    int data_panel_width_showing_tool_bars() const;
    // The side-by-side data panel widened to that width where it was narrower, at start and at a
    // change of language alike.
    void fit_data_panel_to_tool_bars();
    // The question about changed parts: true to go on (No, or Yes and saved).
    bool parts_save_question();
    // Save As: the grid into a file the user chooses, which becomes the current parts file.
    bool save_parts_list_to_chosen_file();
    void build_menus();
    void build_results_tool_bar();
    void build_data_panel();
    void build_results_pages();
    void build_side_by_side_panel();
    void build_dialogs();
    void connect_handlers();
    // A command control bound to its handler through commit_grid_editors; when that stops the
    // command, a check mark the click set is taken back.
    template <class Control, class Signal>
    void connect_command(Control* control, Signal signal, void (Tf_main_window::*handler)());
    // The controls whose handlers are still placeholders: disabled, whatever enabled them.
    void disable_pending_controls();
    // Shows or hides the results grid column of one of the nine column-menu items.
    void toggle_results_column(QAction* item);
    // A pop-up menu with its top-left corner at the tool bar button's.
    void popup_at_button(QMenu& menu, QToolBar& bar, QAction& button);

    // A run: the checks of the grids, the engine's run under the progress window, its report and
    // the results. The seed of technical_parameters and is_rerun are set by the caller.
    void start_optimization();
    // Adds a checked runs-menu item for a run made with seed; its caption is the new item count.
    void add_runs_item(int32_t seed);

    t_cutting_engine& engine_;
    t_app_settings& settings_;
    t_project_files_sn1d& files_;
    t_bars_type_array& materials_;
    const Tdm_model_cut_vcl& images_;
    t_main_window_windows windows_;
    t_qt_translations& qt_texts_;
    bool shown_once_ = false;
    // The sizes the parts panel and the side-by-side data panel were given or dragged to; a window
    // that shrinks takes room from them, and gives it back first when it grows again.
    int wanted_parts_height_ = 0;
    int wanted_data_width_ = 0;
};
