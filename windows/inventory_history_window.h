#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QSplitter;
class t_grid;
class t_stock_fractional_or_true_shape_array;
struct t_cad_font;
struct t_columns_stock;

// The history of the stock inventory: every save of the stock file first leaves a time-stamped
// copy in the working folder's "backup/stock/", and this window lists those copies by their moment,
// previews the stock of the selected one and ends with Restore (100) or Cancel. Copying the backup
// back is the caller's work; so is filling the list, one row per backup in the form
// 2024/03/05;14:07:09, or one empty row when there is none.
//
// The window lives as long as the program and is shown again for every look at the history.
class TfInventoryHistory final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfInventoryHistory)

public:
    // Fills a grid with a stock list the way the main window's stock grid shows it.
    using t_stock_to_grid = std::function<void(t_grid&, const t_stock_fractional_or_true_shape_array&)>;

    static constexpr int mr_restore = 100;

    // columns: the stock grid's layout, which the preview follows; grid_font: the settings' grid
    // font, read at every show. Both are kept by reference and must outlive the window.
    TfInventoryHistory(const t_columns_stock& columns, const t_cad_font& grid_font,
                       t_stock_to_grid stock_to_grid, QWidget* parent = nullptr);

    // Every text in the current language.
    void apply_texts();
    // What a show does: texts, fonts, and the preview of the first row.
    void FormShow();
    // Selecting a row previews its backup; the selection is always allowed.
    void sgInventoryHistorySelectCell(int col, int row, bool& can_select);
    void bbRestoreClick();
    void reject() override;

    // The backup a list text names: working_folder + "backup/stock/stock1d_2024_03_05_14_07_09.xml"
    // for 2024/03/05;14:07:09.
    QString backup_path(const QString& stamp) const;
    // Shows the backup of a list row; a backup that cannot be read leaves the preview as it was.
    // True when the preview now shows it.
    bool preview_row(int row);

    // Set by the caller before every show; ends in "/".
    QString working_folder;

    t_grid* sgInventoryHistory = nullptr;
    QSplitter* Splitter1 = nullptr;
    QLabel* pPreview = nullptr;
    t_grid* pgPreviewHistory = nullptr;
    QPushButton* bbRestore = nullptr;
    QPushButton* bbCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void write_preview_headers();
    void fit_list_pane();

    const t_columns_stock& columns_;
    const t_cad_font& grid_font_;
    t_stock_to_grid stock_to_grid_;
};
