#include "platform/busy_cursor.h"

#include <QApplication>
#include <QCursor>

// Qt keeps the override cursors on a stack, which gives the nesting.
t_busy_cursor::t_busy_cursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

t_busy_cursor::~t_busy_cursor() {
    QApplication::restoreOverrideCursor();
}

void process_pending_events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
