#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

// A paste as the user makes it into a text field (a line, or a text of many lines): the right
// mouse button opens the field's own edit menu, and a click on its Paste item brings in what the
// clipboard holds. False when no menu opened or its Paste item was missing or disabled.
inline bool paste_from_edit_menu(QWidget& field) {
    // A text of many lines takes the mouse on the area inside its frame and scroll bars.
    auto* scrolled = qobject_cast<QAbstractScrollArea*>(&field);
    QWidget& clicked = scrolled ? *scrolled->viewport() : field;
    const QPoint at = clicked.rect().center();
    QContextMenuEvent opened(QContextMenuEvent::Mouse, at, clicked.mapToGlobal(at));
    QApplication::sendEvent(&clicked, &opened);
    // The menu deletes itself once closed.
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    // The item named so, or (before Qt names its items) the one that shows the paste key, in any language.
    const QString key =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* item : menu->actions())
        if (item->objectName() == QLatin1String("edit-paste") || item->text().endsWith(key)) paste = item;
    if (!paste || !paste->isEnabled()) {
        menu->close();
        return false;
    }
    // Clicked before pending events run: the offscreen platform makes every window it shows the
    // active one, a menu too, which takes the keyboard from the field and ends a grid's edit; on
    // the desktop the menu leaves the field focused. The caller's next key finds it so.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    return !menu || !menu->isVisible();
}
