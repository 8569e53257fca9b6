#pragma once

#include <QDialog>
#include <QString>

#include "platform/file_dialogs.h"
#include "platform/print_dialog.h"

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class Tdm_model_cut_vcl;
class t_grid;
class t_list_of_bars;
class t_solution_fractional_1d;
struct t_cad_font;
struct t_column_info;
struct t_columns_pieces_1d;

// The pieces of one 1D cutting pattern as a table: a row per piece with its length, the bar's
// height, where its cuts lie on the bar's bottom and top faces, its end angles, label and
// customer. The columns shown are the settings' pieces layout, which the column menu changes and
// which the patterns' CSV and XLSX files follow too. The table prints and exports to CSV or a
// workbook as it is shown.
class Tf_tabular_view_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_tabular_view_window)

public:
    // columns and grid_font are the settings' records; columns changes with the column menu.
    Tf_tabular_view_window(t_columns_pieces_1d& columns, const t_cad_font& grid_font,
                           const Tdm_model_cut_vcl& images, QWidget* parent = nullptr);

    // The pattern to show, owned by the engine's results; set before every showing.
    void set_pattern(const t_solution_fractional_1d* pattern) { pattern_ = pattern; }
    // Where the export's save dialog starts: the working folder's results folder.
    void set_results_folder(const QString& folder) { results_folder_ = folder; }

    void set_column_count();
    void FormShow();
    void apply_texts();
    void set_grid_headers();
    void apply_column_layout();
    void update_column_menu();
    void fill_pieces_grid();

    void tb_exportClick();
    void tb_printClick();
    void columns_tbClick();
    void mi_show_index_column_results_1dClick();
    void mi_show_width_column_results_1dClick();
    void mi_show_angles_column_results_1dClick();
    void mi_show_position_top_column_results_1dClick();
    void mi_show_position_bottom_column_results_1dClick();
    void mi_show_label_column_results_1dClick();
    void mi_show_customer_column_results_1dClick();

    QToolButton* tb_export;
    QToolButton* tb_print;
    QToolButton* columns_tb;
    t_grid* g_pieces_1d;
    QPushButton* bbOK;
    QPushButton* bbCancel;
    t_print_dialog pd_data;
    t_file_dialog sdExcel;
    QMenu* tabular_1d_columns_pm;
    QAction* mi_show_index_column_results_1d;
    QAction* mi_show_width_column_results_1d;
    QAction* mi_show_angles_column_results_1d;
    QAction* mi_show_position_top_column_results_1d;
    QAction* mi_show_position_bottom_column_results_1d;
    QAction* mi_show_label_column_results_1d;
    QAction* mi_show_customer_column_results_1d;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows or hides the grid column of each of the layout's columns as its flag now says.
    void show_columns(std::initializer_list<const t_column_info*> columns);

    t_columns_pieces_1d& columns_;
    const t_cad_font& grid_font_;
    const t_solution_fractional_1d* pattern_ = nullptr;
    QString results_folder_;
};

// The pattern the view shows for the results grid's selection: the one whose list position the
// selected row carries as its row data, which stays with the row when the grid is sorted (the
// row's place and its number cell do not). No data row selected: the first pattern. Null when the
// list is empty or the row names no pattern of it.
const t_solution_fractional_1d* pattern_of_results_row(const t_grid& results, const t_list_of_bars& patterns);
