#pragma once

#include <QAbstractTableModel>

class t_grid;

// The Qt face of a grid's cells. The first fixed row is the view's header, so model rows start
// below it. The counts the view knows are kept apart from the store's, so that inside an update
// bracket (where the store changes without telling anyone) the view never asks past them.
class t_grid_model final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_grid_model)

public:
    explicit t_grid_model(t_grid& grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid coordinates of an index and back; an invalid index for cells outside the view.
    int grid_row(const QModelIndex& index) const;
    QModelIndex index_of(int col, int row) const;

    void reset_all();  // after an update bracket or a change of the fixed rows
    // Every cell repainted without a reset, when the view's counts still hold; false when they
    // do not (the caller resets).
    bool repaint_all();
    void cell_changed(int col, int row);
    void begin_insert_rows(int grid_row, int count);
    void end_insert_rows();
    void begin_remove_rows(int grid_row, int count);
    void end_remove_rows();
    void begin_set_columns(int old_count, int new_count);
    void end_set_columns();

private:
    int model_row(int grid_row) const;

    t_grid& grid_;
    int shown_rows_ = 0;
    int shown_columns_ = 0;
    bool columns_growing_ = false;
    bool columns_shrinking_ = false;
};
