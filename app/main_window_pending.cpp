// Handlers and operations of the main window whose work is not part of the program yet. Each is a
// placeholder that does nothing (or what the grid would do without it), and the controls that run
// them stay disabled. A command that gains its work moves out of this file, and out of the list of
// disabled controls at its end.

#include "app/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QToolButton>

#include "platform/grid.h"

bool Tf_main_window::FormKeyDown(int) {
    return false;
}

void Tf_main_window::btnStartClick() {}
void Tf_main_window::results_accept_undo_tbClick() {}




void Tf_main_window::sgPartsCellChanged(int, int, const QString&, QString&, bool&) {}
void Tf_main_window::sgStockCellChanged(int, int, const QString&, QString&, bool&) {}
void Tf_main_window::sgPartsCellCleared(int, int) {}
void Tf_main_window::sgStockCellCleared(int, int) {}
void Tf_main_window::sgPartsCheckBoxChanged(int, int, bool) {}
void Tf_main_window::sgStockCheckBoxChanged(int, int, bool) {}
t_grid_editor Tf_main_window::sgPartsGetEditControl(int, int) {
    return {};
}
t_grid_editor Tf_main_window::sgStockGetEditControl(int, int) {
    return {};
}
void Tf_main_window::sgPartsColumnResized(t_grid&, int, int, bool&) {}
void Tf_main_window::sgStockColumnResized(int, int, bool&) {}
void Tf_main_window::g_results_1dColumnResized(int, int, bool&) {}
int Tf_main_window::sgPartsCompareCells(t_grid& grid, int col, int row1, int row2) {
    return grid.default_compare(col, row1, row2);
}
int Tf_main_window::sgStockCompareCells(t_grid& grid, int col, int row1, int row2) {
    return grid.default_compare(col, row1, row2);
}
int Tf_main_window::g_results_1dCompareCells(int col, int row1, int row2) {
    return g_results_1d->default_compare(col, row1, row2);
}
int Tf_main_window::pgGarbageWaste1DCompareCells(t_grid& grid, int col, int row1, int row2) {
    return grid.default_compare(col, row1, row2);
}
int Tf_main_window::pgMaterialStatistics1DCompareCells(int col, int row1, int row2) {
    return pgMaterialStatistics1D->default_compare(col, row1, row2);
}
void Tf_main_window::sgPartsEndSort(int) {}
void Tf_main_window::sgStockEndSort(int) {}
void Tf_main_window::g_results_1dEndSort(t_grid&, int) {}
void Tf_main_window::sgPartsPastePlainText(int) {}
void Tf_main_window::sgStockPastePlainText(int) {}
void Tf_main_window::sgPartsKeyDown(int&, Qt::KeyboardModifiers) {}
void Tf_main_window::sgStockKeyDown(int&, Qt::KeyboardModifiers) {}
void Tf_main_window::g_results_1dKeyDown(int&, Qt::KeyboardModifiers) {}
void Tf_main_window::g_results_1dContextPopup(const QPoint&, bool&) {}
void Tf_main_window::b_additional_1DClick() {}

void Tf_main_window::parts_cols_index_cbClick() {}
void Tf_main_window::parts_cols_angles_cbClick() {}
void Tf_main_window::parts_cols_customer_cbClick() {}
void Tf_main_window::stock_cols_index_cbClick() {}
void Tf_main_window::stock_cols_price_cbClick() {}
void Tf_main_window::stock_cols_priority_cbClick() {}
void Tf_main_window::stock_cols_angles_cbClick() {}

void Tf_main_window::results_piece_length_show_1D_cbClick() {}
void Tf_main_window::results_piece_label_show_1D_cbClick() {}
void Tf_main_window::results_waste_length_show_1D_cbClick() {}
void Tf_main_window::results_as_text_1D_cbClick() {}
void Tf_main_window::results_piece_customer_show_1D_miClick() {}
void Tf_main_window::results_piece_angles_show_1D_miClick() {}
void Tf_main_window::results_force_fixed_height_miClick() {}
void Tf_main_window::results_pieces_GroupIdentical_1D_miClick() {}

void Tf_main_window::disable_pending_controls() {
    for (QAction* action :
         {btnStart,
          results_piece_customer_show_1D_mi,
          results_piece_angles_show_1D_mi,
          results_force_fixed_height_mi,
          results_pieces_GroupIdentical_1D_mi})
        action->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{
             parts_cols_index_cb, parts_cols_angles_cb, parts_cols_customer_cb, stock_cols_index_cb,
             stock_cols_price_cb, stock_cols_priority_cb, stock_cols_angles_cb, results_piece_length_show_1D_cb,
             results_piece_label_show_1D_cb, results_waste_length_show_1D_cb, results_as_text_1D_cb, b_additional_1D})
        control->setEnabled(false);
}
