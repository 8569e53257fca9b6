// The grid as the user drives it: editors, keys and clicks, sent as real Qt events.

#include "platform/grid.h"

#include "tests/platform/grid_test_support.h"
#include "tests/support/edit_menu.h"
#include "tests/support/wheel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class grid_editing : public grid_fixture {
protected:
    void SetUp() override {
        grid_fixture::SetUp();
        grid->show();
        grid->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }
    QTableView* view() const { return grid->view(); }
    QPoint cell_center(int col, int row) const {
        return view()->visualRect(view()->model()->index(row - grid->fixed_rows(), col)).center();
    }
    // Opens the editor of a cell the way F2 does and returns it.
    QWidget* open_editor(int col, int row) {
        grid->focus_cell(col, row);
        QTest::keyClick(view(), Qt::Key_F2);
        return QApplication::focusWidget();
    }
    // Opens a cell's list editor with its list as the user does: a header cell's opens on a click,
    // its list open; another cell's with F2, its list then on a click on its arrow. Null when no
    // list editor opened.
    QComboBox* open_list(int col, int row) {
        QComboBox* combo = nullptr;
        if (row == 0) {
            QHeaderView* header = view()->horizontalHeader();
            const int x = header->sectionViewportPosition(col) + header->sectionSize(col) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
            combo = header->viewport()->findChild<QComboBox*>();
        } else {
            combo = qobject_cast<QComboBox*>(open_editor(col, row));
            if (combo)
                QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 4, combo->height() / 2));
        }
        QCoreApplication::processEvents();
        return combo;
    }
    // Enter ends an edit through a queued call, as the user's next event would find it.
    static void press(QWidget* target, Qt::Key key) {
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
    }
};

TEST_F(grid_editing, refused_edit_keeps_the_editor_and_the_old_value) {
    grid->set_cell_text(1, 1, "old");
    int calls = 0;
    grid->on_cell_changed = [&](int, int, const QString&, QString& new_text, bool& allow) {
        ++calls;
        allow = new_text != "bad";
    };
    auto* editor = qobject_cast<QLineEdit*>(open_editor(1, 1));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(grid->is_editing());

    editor->setText("bad");
    press(editor, Qt::Key_Return);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(grid->is_editing());
    EXPECT_EQ(grid->cell_text(1, 1), "old");

    // A click elsewhere does not get past the refusal either; the current cell comes back.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell_center(2, 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->is_editing());
    EXPECT_EQ(grid->cell_text(1, 1), "old");
    EXPECT_EQ(grid->current_column(), 1);
    EXPECT_EQ(grid->current_row(), 1);

    editor->setText("good");
    press(editor, Qt::Key_Return);
    EXPECT_FALSE(grid->is_editing());
    EXPECT_EQ(grid->cell_text(1, 1), "good");

    // Refused when a command commits it, the text is given up with one Escape.
    editor = qobject_cast<QLineEdit*>(open_editor(1, 1));
    ASSERT_NE(editor, nullptr);
    editor->setText("bad");
    EXPECT_FALSE(grid->commit_editor());
    QCoreApplication::processEvents();
    ASSERT_TRUE(grid->is_editing());
    press(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid->is_editing());
    EXPECT_EQ(grid->cell_text(1, 1), "good");
}

// A paste into the editor may bring what the program's XML files cannot hold: each such character
// enters as U+FFFD, from a line editor and from the free text of a list alike, in the cells and in
// the header row.
TEST_F(grid_editing, an_edit_keeps_no_character_xml_cannot_hold) {
    const QString pasted = QString("a") + QChar(1) + "b" + QChar(0xFFFF);
    t_grid_editor kind;
    grid->on_get_edit_control = [&](int, int) { return kind; };
    t_grid_options o = grid->options();
    o.fixed_row_editing = true;
    grid->set_options(o);
    const t_grid_editor line;
    const t_grid_editor list{t_grid_editor::kind::list, QStringList{"", "Steel"}, true};
    const struct {
        const char* what;
        t_grid_editor editor;
        int row;
    } cases[] = {
        {"a line editor", line, 1},
        {"a list with free typing", list, 1},
        {"the header row's list with free typing", list, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kind = c.editor;
        grid->set_cell_text(2, c.row, "old");
        grid->activateWindow();  // the last case's menu was the active window offscreen
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        QWidget* editor = nullptr;
        if (c.row == 0) {
            QComboBox* list = open_list(2, 0);
            ASSERT_NE(list, nullptr);
            list->hidePopup();
            editor = list;
        } else {
            editor = open_editor(2, c.row);
        }
        auto* combo = qobject_cast<QComboBox*>(editor);
        auto* field = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        ASSERT_TRUE(paste_from_edit_menu(*field));
        ASSERT_EQ(field->text(), pasted) << "the field holds what was pasted until the edit ends";
        press(field, Qt::Key_Return);
        EXPECT_FALSE(grid->is_editing());
        EXPECT_EQ(grid->cell_text(2, c.row), "a\uFFFDb\uFFFD");
    }
}

// However narrow its cell, a list opened from a grid is as wide as its widest item, so that item
// reads whole; near the screen's right end it opens leftwards and stays on the screen. The lists
// of the cells, with free typing or not, and of the header row alike.
TEST_F(grid_editing, a_list_opened_from_a_grid_shows_its_widest_item_whole) {
    const QString widest = "Aluminium tube 40 x 2 anodised";
    bool free_text = true;
    grid->on_get_edit_control = [&](int, int) {
        return t_grid_editor{t_grid_editor::kind::list, QStringList{"", "copper", widest, "Steel"},
                             free_text};
    };
    t_grid_options o = grid->options();
    o.fixed_row_editing = true;
    grid->set_options(o);
    grid->set_column_width(2, 30);
    const QRect screen = grid->screen()->availableGeometry();

    const struct {
        const char* what;
        int row;
        bool free_text;
    } lists[] = {
        {"a cell's list with free typing", 1, true},
        {"a cell's list", 1, false},
        {"the header row's list", 0, false},
    };
    const auto text = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    for (const bool at_right_end : {false, true}) {
        grid->move(screen.left() + 20, screen.top() + 20);
        QCoreApplication::processEvents();
        if (at_right_end) {
            // The cell's right end a few pixels from the screen's.
            const int cell_right =
                view()->viewport()->mapToGlobal(QPoint(view()->columnViewportPosition(2) + 30, 0)).x();
            grid->move(grid->x() + screen.right() - 8 - cell_right, grid->y());
            QCoreApplication::processEvents();
        }
        for (const auto& c : lists) {
            SCOPED_TRACE(std::string(c.what) + (at_right_end ? " at the screen's right end" : ""));
            free_text = c.free_text;
            const QPointer<QComboBox> combo = open_list(2, c.row);
            ASSERT_TRUE(combo && combo->view()->isVisible());
            QAbstractItemView* list = combo->view();
            const QWidget* popup = list->window();
            EXPECT_LT(combo->width(), QFontMetrics(list->font()).horizontalAdvance(widest))
                << "a narrow cell";
            EXPECT_GE(list->viewport()->width(), QFontMetrics(list->font()).horizontalAdvance(widest));
            EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << "margins and all";
            EXPECT_TRUE(screen.contains(popup->geometry()))
                << "list " << text(popup->geometry()) << " on the screen " << text(screen);
            if (at_right_end) {
                EXPECT_LE(popup->geometry().left(), combo->mapToGlobal(QPoint(0, 0)).x() - 100)
                    << "opened leftwards";
            }
            combo->hidePopup();
            press(combo, Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(combo) << "the editor closed";
        }
    }
}

TEST_F(grid_editing, escape_leaves_the_cell_as_it_was_without_an_event) {
    grid->set_cell_text(1, 1, "old");
    int calls = 0;
    grid->on_cell_changed = [&](int, int, const QString&, QString&, bool&) { ++calls; };
    auto* editor = qobject_cast<QLineEdit*>(open_editor(1, 1));
    ASSERT_NE(editor, nullptr);
    editor->setText("typed");
    press(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid->is_editing());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(grid->cell_text(1, 1), "old");
}

TEST_F(grid_editing, list_editor_pick_passes_the_result_event_then_the_change_event) {
    grid->on_get_edit_control = [](int col, int) {
        t_grid_editor e;
        if (col == 2) {
            e.type = t_grid_editor::kind::list;
            e.items = QStringList{"", "Steel", "Wood"};
        }
        return e;
    };
    QStringList order;
    grid->on_edit_control_result = [&](int, int, QString& text) {
        order << "result:" + text;
        text = text.toUpper();
    };
    grid->on_cell_changed = [&](int, int, const QString&, QString& text, bool&) {
        order << "changed:" + text;
    };
    auto* combo = qobject_cast<QComboBox*>(open_editor(2, 1));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(order, (QStringList{"result:Wood", "changed:WOOD"}));
    EXPECT_EQ(grid->cell_text(2, 1), "WOOD");
    EXPECT_FALSE(grid->is_editing());
    // Other columns keep the line editor.
    EXPECT_NE(qobject_cast<QLineEdit*>(open_editor(1, 1)), nullptr);
}

TEST_F(grid_editing, key_handler_sees_keys_first_in_the_grid_and_in_the_editor) {
    std::vector<int> keys;
    grid->on_key_down = [&](int& key, Qt::KeyboardModifiers modifiers) {
        keys.push_back(key);
        if (key == Qt::Key_C && (modifiers & Qt::ControlModifier)) key = 0;  // consumed: no copy
        if (key == Qt::Key_Tab) {
            grid->set_current_cell(1, 2);
            key = 0;
        }
    };
    grid->set_cell_text(1, 1, "x");
    QGuiApplication::clipboard()->setText("before");
    grid->focus_cell(1, 1);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    QTest::keyClick(view(), Qt::Key_F9);
    QTest::keyClick(view(), Qt::Key_Tab);
    EXPECT_EQ(grid->current_row(), 2);

    auto* editor = open_editor(3, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);  // handled by the window while editing: the edit ends
    EXPECT_EQ(grid->current_row(), 2);
    EXPECT_FALSE(grid->is_editing());
    EXPECT_NE(std::find(keys.begin(), keys.end(), Qt::Key_F9), keys.end());
    EXPECT_EQ(std::count(keys.begin(), keys.end(), Qt::Key_Tab), 2);
}

// The key that opens an editor is sent on into it; the handler has seen it once, in the grid.
TEST_F(grid_editing, a_key_that_opens_the_editor_reaches_the_key_handler_once) {
    std::vector<int> keys;
    grid->on_key_down = [&](int& key, Qt::KeyboardModifiers) { keys.push_back(key); };
    grid->focus_cell(1, 1);
    QTest::keyClick(view(), Qt::Key_A);
    ASSERT_TRUE(grid->is_editing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_B);
    EXPECT_EQ(editor->text(), "ab");
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_A, Qt::Key_B}));
}

// In a list editor with free typing too, the key that opens it replaces the cell's text.
TEST_F(grid_editing, a_key_typed_on_a_list_cell_replaces_its_text) {
    grid->on_get_edit_control = [](int, int) {
        return t_grid_editor{t_grid_editor::kind::list, QStringList{"", "Steel", "pipe"}, true};
    };
    grid->set_cell_text(2, 1, "pipe");
    grid->focus_cell(2, 1);
    QTest::keyClicks(view(), "S");
    ASSERT_TRUE(grid->is_editing());
    QTest::keyClicks(QApplication::focusWidget(), "teel");
    press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(grid->is_editing());
    EXPECT_EQ(grid->cell_text(2, 1), "Steel");
}

// A wheel turned over a list editor picks nothing: over its open list it scrolls the list, over the
// closed editor it goes on to the grid, which scrolls as it does under any other cell. The lists of
// the cells, with free typing or not, and of the header row alike.
TEST_F(grid_editing, the_wheel_over_a_list_editor_picks_nothing) {
    QStringList items;
    for (int i = 0; i < 100; ++i)
        items << QString::number(1000 + i);
    bool free_text = true;
    grid->on_get_edit_control = [&](int, int) {
        return t_grid_editor{t_grid_editor::kind::list, items, free_text};
    };
    int edits = 0;
    grid->on_edit_control_result = [&](int, int, QString&) { ++edits; };
    grid->on_cell_changed = [&](int, int, const QString&, QString&, bool&) { ++edits; };
    t_grid_options o = grid->options();
    o.fixed_row_editing = true;
    grid->set_options(o);
    grid->set_row_count(60);
    QScrollBar* grid_bar = view()->verticalScrollBar();

    struct t_case {
        const char* name;
        int row;
        bool free_text;
    };
    for (const t_case c : {t_case{"a cell's list with free typing", 1, true},
                           t_case{"a cell's list", 1, false}, t_case{"the header row's list", 0, false}}) {
        SCOPED_TRACE(c.name);
        free_text = c.free_text;
        grid->set_cell_text(2, c.row, "1005");
        grid_bar->setValue(0);
        const QPointer<QComboBox> combo = open_list(2, c.row);
        ASSERT_TRUE(combo && combo->view()->isVisible()) << "the list opens, its editor open";
        QScrollBar* list_bar = combo->view()->verticalScrollBar();
        const int list_top = list_bar->value();
        turn_wheel(*combo->view()->viewport(), combo->view()->viewport()->rect().center(), 1);
        EXPECT_GT(list_bar->value(), list_top) << "the open list scrolls";
        combo->hidePopup();
        QCoreApplication::processEvents();

        turn_wheel(*combo, combo->rect().center(), 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->cell_text(2, c.row), "1005");
        EXPECT_EQ(edits, 0);
        ASSERT_TRUE(combo) << "the editor closed";
        EXPECT_EQ(combo->currentText(), "1005");
        if (c.row > 0) {
            EXPECT_TRUE(grid->is_editing());
            EXPECT_GT(grid_bar->value(), 0) << "the grid scrolls";
        }
        press(combo, Qt::Key_Escape);
        EXPECT_EQ(grid->cell_text(2, c.row), "1005");
    }
}

TEST_F(grid_editing, clicks_toggle_row_and_header_check_boxes) {
    grid->set_column_check_boxes(0, true, true);
    grid->set_cell_check_box(0, 0, true);
    grid->set_cell_checked(0, 0, true);
    grid->set_column_width(0, 60);
    std::vector<std::tuple<int, int, bool>> seen;
    grid->on_check_box_changed = [&](int col, int row, bool checked) {
        seen.emplace_back(col, row, checked);
    };

    const QRect row_cell = view()->visualRect(view()->model()->index(1, 0));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                      QPoint(row_cell.left() + 8, row_cell.center().y()));
    QHeaderView* header = view()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(8, header->height() / 2));
    // A click beside the box sorts (when the column allows it) and toggles nothing.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                      QPoint(row_cell.right() - 5, row_cell.center().y()));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_tuple(0, 2, false));
    EXPECT_EQ(seen[1], std::make_tuple(0, 0, false));
}

TEST_F(grid_editing, header_click_sorts_and_right_click_reaches_the_popup_handler) {
    grid->set_cell_text(1, 1, "b");
    grid->set_cell_text(1, 2, "c");
    grid->set_cell_text(1, 3, "a");
    QHeaderView* header = view()->horizontalHeader();
    const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    EXPECT_EQ(grid->sorted_column(), 1);
    EXPECT_EQ(grid->cell_text(1, 1), "a");

    int col = -1;
    int row = -1;
    grid->on_context_popup = [&](const QPoint& pos, bool& handled) {
        handled = grid->cell_at(pos, col, row);
    };
    const QPoint at = cell_center(1, 2);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view()->viewport(), &menu);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
}

TEST_F(grid_editing, select_cell_event_comes_from_the_user_and_can_refuse) {
    std::vector<std::pair<int, int>> asked;
    bool allow = true;
    grid->on_select_cell = [&](int col, int row, bool& can_select) {
        asked.emplace_back(col, row);
        can_select = allow;
    };
    grid->set_current_cell(1, 1);  // the program's own move asks nothing
    EXPECT_TRUE(asked.empty());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell_center(2, 3));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(2, 3));
    EXPECT_EQ(grid->current_row(), 3);

    allow = false;
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell_center(3, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->current_column(), 2);
    EXPECT_EQ(grid->current_row(), 3);
}

TEST_F(grid_editing, header_cell_is_edited_through_the_list_editor) {
    t_grid_options o = grid->options();
    o.fixed_row_editing = true;
    grid->set_options(o);
    grid->set_cell_text(1, 0, "Length");
    grid->set_cell_text(2, 0, "");
    grid->on_get_edit_control = [](int, int row) {
        t_grid_editor e;
        if (row == 0) {
            e.type = t_grid_editor::kind::list;
            e.items = QStringList{"", "Length", "Quantity"};
            e.free_text = false;
        }
        return e;
    };
    // The window swaps fields: choosing what another column holds hands that column the old one.
    grid->on_edit_control_result = [&](int col, int row, QString& text) {
        const QString old = grid->cell_text(col, row);
        for (int c = 0; c < grid->column_count(); ++c)
            if (c != col && grid->cell_text(c, 0) == text) grid->set_cell_text(c, 0, old);
    };
    QHeaderView* header = view()->horizontalHeader();
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    auto* combo = header->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_FALSE(grid->sorted_column() == 2);  // an editable header row does not sort on click
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(grid->cell_text(2, 0), "Length");
    EXPECT_EQ(grid->cell_text(1, 0), "");
}

}  // namespace

TEST_F(grid_editing, an_edit_whose_handler_repaints_the_grid_keeps_the_keyboard_in_it) {
    // The main window's handlers recolour every row after an accepted edit, inside an update
    // bracket; the next key must still find the grid and move on from the edited cell.
    grid->on_cell_changed = [&](int, int, const QString&, QString&, bool&) {
        t_grid_update_bracket bracket(*grid);
        for (int row = grid->fixed_rows(); row < grid->row_count(); ++row)
            grid->set_cell_back_color(2, row, Qt::white);
    };
    const struct {
        const char* name;
        Qt::Key key;
        int end_col;
    } cases[] = {
        {"Tab goes to the next cell", Qt::Key_Tab, 2},
        {"Enter stays in the cell", Qt::Key_Return, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->set_cell_text(1, 1, "");
        grid->set_cell_text(2, 1, "");
        QWidget* editor = open_editor(1, 1);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "12 3/8");
        press(editor, c.key);
        EXPECT_EQ(grid->cell_text(1, 1), "12 3/8");
        EXPECT_EQ(grid->current_column(), c.end_col);
        EXPECT_EQ(grid->current_row(), 1);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "the keyboard went nowhere";
        EXPECT_TRUE(focus == view() || view()->isAncestorOf(focus));
        // What is typed next lands in the cell the key went to.
        QTest::keyClicks(focus, "7");
        press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(grid->cell_text(c.end_col, 1), "7");
    }
}

TEST_F(grid_editing, a_refused_edit_gets_the_keyboard_back_after_its_message) {
    // The refusal is told in a message window, which takes the focus while it is up; once it is
    // closed the user corrects the text in the editor that stayed open, whichever key asked for
    // the commit: Tab through the editor, or a command key (F9 here) that commits it first.
    QWidget message;
    auto* message_button = new QLineEdit(&message);
    grid->on_cell_changed = [&](int, int, const QString&, QString& new_text, bool& allow) {
        allow = new_text != "8,5";
        if (allow) return;
        message.show();
        message.activateWindow();
        message_button->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&message));
        message.hide();
        grid->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    };
    grid->on_key_down = [&](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F9) return;
        if (!grid->commit_editor()) key = 0;
    };
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_F9}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "F9");
        grid->set_cell_text(1, 1, "");
        QWidget* editor = open_editor(1, 1);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "8,5");
        press(editor, key);
        QCoreApplication::processEvents();
        ASSERT_TRUE(grid->is_editing());
        EXPECT_EQ(QApplication::focusWidget(), editor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "8.5");
        press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(grid->is_editing());
        EXPECT_EQ(grid->cell_text(1, 1), "8.5");
    }
}
