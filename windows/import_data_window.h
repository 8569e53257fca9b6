#pragma once

#include "platform/grid.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

class QCloseEvent;

// The table of an imported CSV or spreadsheet file, before its rows become parts or stock: the
// user maps each column onto a field through its header cell, unchecks the rows to leave out and
// corrects cell texts. OK checks the texts of the fields that must be numbers; the window knows
// nothing of files or records.
//
// The caller fills pgData (row 0 the field names, column 0 the row numbers, the file's fields from
// column 1 on), the field names of cbColumnsName (an empty item first), parts_mode and the
// caption, then shows the window. After OK the checked rows' cells of the checked fields are
// trimmed and valid, and a field stands in at most one column when the user chose it here.
class Tf_import_data_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_import_data_window)

public:
    explicit Tf_import_data_window(QWidget* parent = nullptr);

    QLabel l_preview;
    t_grid pgData;
    // Never shown: its items are the list the header cells are edited with.
    QComboBox cbColumnsName;
    QWidget Panel1;
    QPushButton bbOk;
    QPushButton bbCancel;

    // Whether the next close request closes the window; a refused OK clears it.
    bool may_close = true;
    // True: OK checks the table as parts; false: as stock.
    bool parts_mode = true;

    // Readies the grid the caller filled: the header cells show they are a choice, column 0
    // becomes check boxes, every row checked. Runs as the window shows.
    void FormShow();
    // The header cells are edited with the field list, the data cells with the text editor.
    t_grid_editor pgDataGetEditControl(int col, int row) const;
    // A field picked for a header cell, before the cell takes it: the column that held the field
    // gets the edited column's old one, so a field stays in one column.
    void pgDataGetEditControlResult(int col, int row, QString& text);
    // A row's check box only decides what OK checks and the caller imports.
    void pgDataCheckBoxChanged(int col, int row, bool checked);
    void bbOkClick();
    void bbCancelClick();

    // Walk the checked rows column by column; the first cell refused is reported with its text,
    // selected and scrolled into view, and the walk ends there. True when every cell passed.
    bool check_parts();
    bool check_stock();

    // Cancel and Escape close the window whatever a check said.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool check_table(bool parts);
};
