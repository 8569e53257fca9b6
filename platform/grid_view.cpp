#include "platform/grid_view.h"

#include "platform/grid.h"
#include "platform/grid_model.h"
#include "platform/grid_paint.h"
#include "platform/text_bridge.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

const char* const k_col = "sarnel_grid_col";
const char* const k_row = "sarnel_grid_row";
const char* const k_list = "sarnel_grid_list";
const char* const k_closed = "sarnel_grid_closed";  // a closing editor that loses the focus commits no more

void set_editor_text(QWidget* editor, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->isEditable()) {
            // The list's current item is the text's own, or none: the list opens on it, and an
            // editor whose text stood apart from its current item would pick that text as the
            // list opens, which ends the edit.
            combo->setCurrentIndex(combo->findText(text));
            combo->setEditText(text);
            // As in a line editor: a key that opens the editor replaces the text, never adds to it.
            combo->lineEdit()->selectAll();
        } else {
            combo->setCurrentIndex(combo->findText(text));
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// View

t_grid_view::t_grid_view(t_grid& grid) : QTableView(&grid), grid_(grid) {}

bool t_grid_view::cell_at_viewport(const QPoint& pos, int& col, int& row) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return false;
    col = index.column();
    row = grid_.model_->grid_row(index);
    return true;
}

bool t_grid_view::event(QEvent* event) {
    // Tab never reaches keyPressEvent (the widget turns it into focus moves first), yet the
    // windows' key handlers decide about Tab too, so keys are handed over here.
    if (event->type() == QEvent::KeyPress) {
        auto* key_event = static_cast<QKeyEvent*>(event);
        int key = key_event->key();
        grid_.key_pressed(key, key_event->modifiers());
        if (key == 0 || grid_.default_key(key_event->key(), key_event->modifiers())) {
            event->accept();
            return true;
        }
        const QEvent* outer = std::exchange(key_in_view_, event);
        const bool handled = QTableView::event(event);
        key_in_view_ = outer;
        return handled;
    }
    return QTableView::event(event);
}

void t_grid_view::mousePressEvent(QMouseEvent* event) {
    int col = -1;
    int row = -1;
    if (event->button() == Qt::LeftButton && cell_at_viewport(event->position().toPoint(), col, row) &&
        grid_.cell_has_check_box(col, row)) {
        const QRect box = t_grid_painter::check_box_rect(visualRect(grid_.model_->index_of(col, row)));
        if (box.contains(event->position().toPoint())) {
            grid_.user_toggle_check_box(col, row);
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void t_grid_view::mouseDoubleClickEvent(QMouseEvent* event) {
    int col = -1;
    int row = -1;
    if (!cell_at_viewport(event->position().toPoint(), col, row)) col = row = -1;
    if (grid_.on_double_click) {
        auto handler = grid_.on_double_click;
        handler(col, row);
    }
    QTableView::mouseDoubleClickEvent(event);
}

void t_grid_view::contextMenuEvent(QContextMenuEvent* event) {
    bool handled = false;
    if (grid_.on_context_popup) {
        auto handler = grid_.on_context_popup;
        handler(viewport()->mapTo(&grid_, event->pos()), handled);
    }
    if (handled) {
        event->accept();
    } else {
        event->ignore();
    }
}

void t_grid_view::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!current.isValid()) return;
    grid_.view_current_changed(current.column(), grid_.model_->grid_row(current), previous.column(),
                               grid_.model_->grid_row(previous));
}

void t_grid_view::commitData(QWidget* editor) {
    // While the grid's handler shows a message the editor loses the focus, which asks for
    // another commit: the first one is still deciding.
    if (committing_ || editor->property(k_closed).toBool()) return;
    committing_ = true;
    const bool ok =
        grid_.user_edit_cell(editor->property(k_col).toInt(), editor->property(k_row).toInt(),
                             t_grid_delegate::editor_text(editor), t_grid_delegate::editor_is_list(editor));
    committing_ = false;
    refused_ = ok ? nullptr : editor;
}

bool t_grid_view::commit_open_editor() {
    if (!editing()) return true;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor || editor->property(k_closed).toBool()) return true;
    commitData(editor);
    // A refused editor stays; refused_ keeps it open when it later loses the focus too. The
    // message that told the refusal took the focus away: the user goes on typing in the editor.
    if (refused_ == editor) {
        QTimer::singleShot(0, editor, [editor] { editor->setFocus(); });
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void t_grid_view::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (committing_ || editor->property(k_closed).toBool()) return;
    // Escape gives a refused text up; any other end (the focus lost to the message) keeps it.
    if (editor == refused_ && hint != QAbstractItemDelegate::RevertModelCache) {
        refused_ = nullptr;
        // The editor stays; if a click moved the current cell meanwhile, it comes back.
        const int col = editor->property(k_col).toInt();
        const int row = editor->property(k_row).toInt();
        QTimer::singleShot(0, editor, [this, editor, col, row] {
            if (grid_.current_column() != col || grid_.current_row() != row) grid_.set_current_cell(col, row);
            editor->setFocus();
        });
        return;
    }
    if (editor == refused_) refused_ = nullptr;
    editor->setProperty(k_closed, true);
    QTableView::closeEditor(editor, hint);
}

void t_grid_view::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int covered = grid_.fixed_columns_width();
    QScrollBar* bar = horizontalScrollBar();
    const int kept = bar->value();
    QTableView::scrollTo(index, hint);
    if (covered <= 0 || !index.isValid()) return;
    // A fixed cell is in view whatever the scrolling: it moves up and down only.
    if (index.column() < grid_.fixed_columns()) {
        bar->setValue(kept);
        return;
    }
    const int left = columnViewportPosition(index.column());
    if (left < covered) bar->setValue(bar->value() - (covered - left));
}

// ---------------------------------------------------------------------------------------------
// Header

t_grid_header::t_grid_header(t_grid& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);  // drawn by paintSection from the grid's own sort state
    setMinimumSectionSize(1);      // the grid keeps its own minimum widths per column
    connect(this, &QHeaderView::sectionResized, this, [this](int col, int, int) {
        if (pressed_ && std::find(resized_.begin(), resized_.end(), col) == resized_.end())
            resized_.push_back(col);
    });
    connect(this, &QHeaderView::sectionClicked, this, [this](int col) { grid_.user_sort_click(col); });
}

QSize t_grid_header::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(grid_.row_height(0));
    return s;
}

void t_grid_header::paintSection(QPainter* painter, const QRect& rect, int section) const {
    if (grid_.store_.valid(section, 0)) t_grid_painter::paint_header_cell(*painter, rect, grid_, section);
}

void t_grid_header::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int col = logicalIndexAt(pos);
    if (event->button() == Qt::LeftButton && col >= 0) {
        const int left = sectionViewportPosition(col);
        const QRect r(left, 0, sectionSize(col), height());
        if (grid_.cell_has_check_box(col, 0) && t_grid_painter::check_box_rect(r).contains(pos)) {
            grid_.user_toggle_check_box(col, 0);
            event->accept();
            return;
        }
        const int grip = 5;  // near a border the press starts a resize
        const bool on_border = pos.x() - left < grip || r.right() - pos.x() < grip;
        if (grid_.options_.fixed_row_editing && !on_border && col >= grid_.fixed_columns()) {
            open_editor(col);
            event->accept();
            return;
        }
    }
    pressed_ = true;
    resized_.clear();
    QHeaderView::mousePressEvent(event);
}

void t_grid_header::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    pressed_ = false;
    const std::vector<int> resized = std::move(resized_);
    resized_.clear();
    for (int col : resized)
        grid_.user_resize_column(col, sectionSize(col));
}

void t_grid_header::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click has sorted already; a double click neither sorts back nor fits the column
    // to its texts past the grid's limits.
    event->accept();
}

bool t_grid_header::eventFilter(QObject* object, QEvent* event) {
    if (object == editor_) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            editor_->deleteLater();
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            auto* combo = qobject_cast<QComboBox*>(editor_.data());
            if (!combo || !combo->view()->isVisible()) editor_->deleteLater();
        }
    }
    return QHeaderView::eventFilter(object, event);
}

void t_grid_header::open_editor(int col) {
    if (editor_) editor_->deleteLater();
    QWidget* editor = grid_.delegate_->make_editor(viewport(), col, 0);
    editor_ = editor;
    editor->installEventFilter(this);
    editor->setGeometry(sectionViewportPosition(col), 0, sectionSize(col), height());
    set_editor_text(editor, grid_.cell_text(col, 0));
    auto commit = [this, col, editor] {
        if (grid_.user_edit_cell(col, 0, t_grid_delegate::editor_text(editor),
                                 t_grid_delegate::editor_is_list(editor)))
            editor->deleteLater();
    };
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        connect(combo, &QComboBox::activated, editor, commit);
        editor->show();
        editor->setFocus();
        combo->showPopup();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        connect(line, &QLineEdit::returnPressed, editor, commit);
        editor->show();
        editor->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// List editor

void t_grid_list_editor::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void t_grid_list_editor::showPopup() {
    QComboBox::showPopup();
    // Qt opens the list of a list with free typing as narrow as the editor, which is the cell:
    // "copper" would read "c…r". The frame and a scroll bar the list shows come on top.
    QAbstractItemView* list = view();
    QWidget* popup = list->window();
    if (popup == window() || !popup->isVisible()) return;
    const int around = popup->width() - list->viewport()->width();
    const int wanted = list->sizeHintForColumn(0) + around;
    if (wanted <= popup->width()) return;
    QRect placed = popup->geometry();
    placed.setWidth(wanted);
    const QRect screen = popup->screen()->availableGeometry();
    if (placed.width() > screen.width()) placed.setWidth(screen.width());
    if (placed.right() > screen.right()) placed.moveRight(screen.right());
    if (placed.left() < screen.left()) placed.moveLeft(screen.left());
    popup->setGeometry(placed);
}

// ---------------------------------------------------------------------------------------------
// Delegate

t_grid_delegate::t_grid_delegate(t_grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void t_grid_delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const int col = index.column();
    const int row = grid_.model_->grid_row(index);
    if (!grid_.store_.valid(col, row)) return;
    t_grid_painter::t_state state;
    state.selected = (option.state & QStyle::State_Selected) && !grid_.is_fixed(col, row);
    state.current =
        (option.state & QStyle::State_HasFocus) && grid_.view_->hasFocus() && !grid_.is_fixed(col, row);
    painter->save();
    painter->setFont(option.font);
    t_grid_painter::paint_cell(*painter, option.rect, grid_, col, row, state);
    painter->restore();
}

QWidget* t_grid_delegate::make_editor(QWidget* parent, int col, int row) const {
    const t_grid_editor kind = grid_.editor_for(col, row);
    QWidget* editor = nullptr;
    if (kind.type == t_grid_editor::kind::list) {
        auto* combo = new t_grid_list_editor(parent);
        combo->setEditable(kind.free_text);
        combo->addItems(kind.items);
        combo->setFrame(false);
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        editor = line;
    }
    editor->setFont(grid_.grid_font());
    editor->setProperty(k_col, col);
    editor->setProperty(k_row, row);
    editor->setProperty(k_list, kind.type == t_grid_editor::kind::list);
    return editor;
}

QWidget* t_grid_delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex& index) const {
    QWidget* editor = make_editor(parent, index.column(), grid_.model_->grid_row(index));
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A pick from the list ends the edit at once, as the windows expect of their drop-downs.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            emit const_cast<t_grid_delegate*>(this)->commitData(combo);
            emit const_cast<t_grid_delegate*>(this)->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
    }
    return editor;
}

void t_grid_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    set_editor_text(editor, grid_.cell_text(index.column(), grid_.model_->grid_row(index)));
}

void t_grid_delegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // The view's commitData stores the text through the grid, after the grid's handler agreed.
}

QString t_grid_delegate::editor_text(const QWidget* editor) {
    QString text;
    if (auto* combo = qobject_cast<const QComboBox*>(editor))
        text = combo->currentText();
    else if (auto* line = qobject_cast<const QLineEdit*>(editor))
        text = line->text();
    // A paste into the editor, a line or the free text of a list, brings what the clipboard holds.
    return xml_safe_text(std::move(text));
}

bool t_grid_delegate::editor_is_list(const QWidget* editor) {
    return editor->property(k_list).toBool();
}

bool t_grid_delegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !grid_.view_->handling_key(event)) {
        auto* key_event = static_cast<QKeyEvent*>(event);
        int key = key_event->key();
        grid_.key_pressed(key, key_event->modifiers());
        if (key == 0) return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
