/*
 * Keeps the installed handler in a file-level pointer; while it is null, every dialog goes to the
 * real Qt handler.
 */
#include "platform/dialog_seam.h"

#include "platform/qt_dialog_handler.h"

#include <QApplication>
#include <QWidget>

namespace {

t_dialog_handler* g_installed = nullptr;

}  // namespace

t_dialog_handler& dialog_handler() {
    return g_installed ? *g_installed : qt_dialog_handler();
}

t_dialog_handler* install_dialog_handler(t_dialog_handler* handler) {
    t_dialog_handler* previous = g_installed;
    g_installed = handler;
    return previous;
}

QWidget* dialog_parent(QWidget* parent) {
    // Can still return nullptr when no window of the application is active.
    return parent ? parent : QApplication::activeWindow();
}
