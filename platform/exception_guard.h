#pragma once

#include <QApplication>

#include <functional>

// No exception may unwind through Qt's event loop: Qt does not survive it. What escapes a step of
// the program or an event handler stops there and is shown to the user instead.

// Runs step. An exception that escapes it is shown as an error, with its message (a kind the
// program does not know shows an empty one); false then.
bool run_guarded(const std::function<void()>& step, QWidget* parent = nullptr);

// The program's application object: every event is delivered under run_guarded.
class t_application final : public QApplication {
public:
    t_application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
