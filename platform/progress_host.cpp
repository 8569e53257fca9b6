#include "platform/progress_host.h"

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include "platform/busy_cursor.h"

namespace {

// Its title, and no title-bar button: a run is ended by Stop, and a minimised progress window
// would leave the user before a disabled main window with nothing to press.
Qt::WindowFlags without_title_bar_buttons(Qt::WindowFlags flags) {
    const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                                    Qt::WindowFullscreenButtonHint;
    return (flags & ~(Qt::WindowType_Mask | buttons)) | Qt::Dialog | Qt::CustomizeWindowHint |
           Qt::WindowTitleHint;
}

}  // namespace

// Modality and the disabled main window keep input away from it; timers need a gate of their own,
// as Qt delivers them whatever window is modal. A timer event held back here is not lost: the
// timer stays active and comes again, and after the host it is delivered as usual.
// Some window managers draw a minimise button whatever the window asks for; a progress window
// minimised there takes the disabled main window with it, and the user is left before nothing
// while the run goes on. It comes back at once, unless its run is over or stopped: the call is
// queued on the gate, which takes it along when the host ends, and a hidden window stays hidden.
class t_progress_host::t_event_gate final : public QObject {
public:
    explicit t_event_gate(QWidget& progress_window) : progress_window_(progress_window) {
        qApp->installEventFilter(this);
    }
    ~t_event_gate() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && watched == &progress_window_ &&
            progress_window_.isMinimized()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (progress_window_.isVisible()) progress_window_.showNormal();
                },
                Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::Timer) return false;
        return !belongs_to_progress_window(watched);
    }

private:
    bool belongs_to_progress_window(const QObject* object) const {
        for (; object; object = object->parent())
            if (object == &progress_window_) return true;
        return false;
    }

    QWidget& progress_window_;
};

t_progress_host::t_progress_host(QWidget& main_window, QWidget& progress_window)
    : main_window_(main_window),
      progress_window_(progress_window),
      event_gate_(std::make_unique<t_event_gate>(progress_window)),
      progress_parent_(progress_window.parentWidget()),
      progress_flags_(progress_window.windowFlags()),
      progress_modality_(progress_window.windowModality()),
      main_was_enabled_(main_window.isEnabled()) {
    // Modality takes effect when a window is shown; a child of the main window would be disabled
    // with it, so the progress window becomes a window of its own first.
    progress_window_.hide();
    // A window minimised as the last run ended would come back minimised.
    progress_window_.setWindowState(progress_window_.windowState() & ~Qt::WindowMinimized);
    progress_window_.setParent(nullptr, without_title_bar_buttons(progress_flags_));
    progress_window_.setWindowModality(Qt::ApplicationModal);
    main_window_.setEnabled(false);

    // A window laid out for the first time takes its size when it is first shown; it is needed now
    // to centre it. Its frame is not known before it is shown, so the insides are centred.
    progress_window_.ensurePolished();
    if (!progress_window_.testAttribute(Qt::WA_Resized)) progress_window_.adjustSize();
    QRect inside(QPoint(0, 0), progress_window_.size());
    inside.moveCenter(main_window_.geometry().center());
    progress_window_.setGeometry(inside);

    // Kept above the main window by the window manager, without being its Qt child.
    progress_window_.winId();
    if (QWindow* own = progress_window_.windowHandle())
        own->setTransientParent(main_window_.window()->windowHandle());

    progress_window_.show();
    progress_window_.activateWindow();
}

t_progress_host::~t_progress_host() {
    progress_window_.hide();
    event_gate_.reset();
    if (main_was_enabled_) {
        main_window_.setEnabled(true);
        main_window_.activateWindow();
    }
    if (QWindow* own = progress_window_.windowHandle()) own->setTransientParent(nullptr);
    progress_window_.setWindowModality(progress_modality_);
    progress_window_.setParent(progress_parent_, progress_flags_);
}

void t_progress_host::let_events_run() {
    process_pending_events();
}
