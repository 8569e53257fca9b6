#pragma once

#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

class t_grid;

// The view of a grid: passes keys to the grid's key event before anything else, toggles check
// boxes on a click, and keeps an editor open when the grid refuses the edited text.
class t_grid_view final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_grid_view)

public:
    explicit t_grid_view(t_grid& grid);
    bool editing() const { return state() == QAbstractItemView::EditingState; }
    // Grid coordinates of the cell at a viewport point; false outside the cells.
    bool cell_at_viewport(const QPoint& pos, int& col, int& row) const;
    // The open editor committed and closed; false when the grid refused its text (it stays open).
    bool commit_open_editor();
    // The key press the view is handling now: a key that opens an editor is sent on to it, and the
    // editor must not hand it to the grid's key event a second time.
    bool handling_key(const QEvent* event) const { return event == key_in_view_; }
    // Into view beside the fixed columns, which stay over the left of the view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    t_grid& grid_;
    bool committing_ = false;
    QWidget* refused_ = nullptr;
    const QEvent* key_in_view_ = nullptr;
};

// The first fixed row: drawn like the cells (check box, glyph, colours) with the sort indicator;
// a drag that ends outside the column's limits, or that the grid's handler refuses, is undone.
class t_grid_header final : public QHeaderView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_grid_header)

public:
    explicit t_grid_header(t_grid& grid);
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void open_editor(int col);

    t_grid& grid_;
    bool pressed_ = false;
    std::vector<int> resized_;  // columns dragged since the press
    QPointer<QWidget> editor_;
};

// The drop-down list that edits a cell: the wheel over it picks nothing, since a pick ends the
// edit at once and a wheel turned to scroll the grid would commit an item nobody chose. The wheel
// goes on to the grid, which scrolls; over the open list it scrolls the list.
// The open list is as wide as its widest item, however narrow the cell, and stays on the screen.
class t_grid_list_editor final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_grid_list_editor)

public:
    explicit t_grid_list_editor(QWidget* parent) : QComboBox(parent) {}
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class t_grid_delegate final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_grid_delegate)

public:
    explicit t_grid_delegate(t_grid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // An editor for a cell, for the view and for the header row alike.
    QWidget* make_editor(QWidget* parent, int col, int row) const;
    static QString editor_text(const QWidget* editor);
    static bool editor_is_list(const QWidget* editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    t_grid& grid_;
};
