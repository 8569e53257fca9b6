#pragma once

#include <memory>

#include <Qt>

class QWidget;

// Hosts the progress window while a long job (an optimisation) runs on the user-interface
// thread and lets events run from its progress function. For as long as the host lives:
//   - the progress window is shown application-modal as a window of its own (without a Qt
//     parent, so it is not disabled with the main window), with its title but without title-bar
//     buttons (a window manager that draws a minimise button anyway cannot keep it minimised),
//     centred over the main window and active, so its Stop button takes clicks and keys;
//   - the main window is disabled, so its menus, tool buttons and shortcuts reach nothing;
//   - timers of everything but the progress window wait until the host ends (a timer of the main
//     window must not save, reload or refresh what the run is working on), whoever lets the
//     events run.
// When the host ends, the progress window is hidden, gets back the parent, flags and modality it
// came with, and the main window is enabled again (unless it was disabled before). A Stop that hides
// the progress window early leaves the main window disabled until then.
//
// The main window runs an optimisation so:
//     t_progress_host host(*this, progress_window);
//     engine.run([&] { progress_window.advance(); host.let_events_run(); }, 0, 0);
//
// The two windows must outlive the host.
class t_progress_host {
public:
    t_progress_host(QWidget& main_window, QWidget& progress_window);
    ~t_progress_host();
    t_progress_host(const t_progress_host&) = delete;
    t_progress_host& operator=(const t_progress_host&) = delete;

    // Lets the events waiting in the queue run (repaints, the clicks on Stop).
    void let_events_run();

private:
    class t_event_gate;

    QWidget& main_window_;
    QWidget& progress_window_;
    std::unique_ptr<t_event_gate> event_gate_;
    // What the progress window came with, put back at the end.
    QWidget* progress_parent_ = nullptr;
    Qt::WindowFlags progress_flags_;
    Qt::WindowModality progress_modality_ = Qt::NonModal;
    bool main_was_enabled_ = true;
};
