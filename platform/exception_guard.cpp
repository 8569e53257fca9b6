#include "platform/exception_guard.h"

#include <QString>

#include <exception>

#include "platform/message_dialogs.h"

bool run_guarded(const std::function<void()>& step, QWidget* parent) {
    QString message;
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // Shown after the handler has ended: the dialog runs an event loop of its own.
    show_error(message, parent);
    return false;
}

t_application::t_application(int& argc, char** argv) : QApplication(argc, argv) {}

bool t_application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    run_guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
