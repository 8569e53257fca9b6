#pragma once

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QPoint>
#include <QWheelEvent>
#include <QWidget>

// Notches of a mouse wheel (positive: towards the user, down a list) with the pointer at a point of
// a widget, delivered as the window system delivers them: to the widget under the pointer, and on
// to its parents while none takes them (Qt passes on only a wheel from the window system, so it is
// marked as one, as QTest marks its keys and clicks). QTest has no wheel of its own.
inline void turn_wheel(QWidget& over, QPoint at, int notches) {
    QWidget* target = over.childAt(at);
    if (target) {
        at = target->mapFrom(&over, at);
    } else {
        target = &over;
    }
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
}
