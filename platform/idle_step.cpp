#include "platform/idle_step.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <utility>

namespace {

class t_idle_step final : public QObject {
public:
    t_idle_step(QObject* owner, std::chrono::milliseconds after, std::function<void()> step)
        : QObject(owner), step_(std::move(step)) {
        timer_.setSingleShot(true);
        timer_.setInterval(after);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Due inside work that lets pending events run: after it, when the loop waits again.
            if (!waiting_) return;
            events_ = false;
            step_();
        });
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
        // Before each wait for events: the first after an event starts the time.
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            waiting_ = true;
            if (events_ && !timer_.isActive()) timer_.start();
        });
        // A round that does not wait (work letting pending events run) begins with it too.
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { waiting_ = false; });
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Every event of the thread; the step's own timer event comes before the step, which clears
    // the mark.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        events_ = true;
        return QObject::eventFilter(receiver, event);
    }

private:
    std::function<void()> step_;
    QTimer timer_;
    bool events_ = true;    // since the last step; the events of the start
    bool waiting_ = false;  // the loop's round waited for events
};

}  // namespace

void run_at_idle_moments(QObject* owner, std::chrono::milliseconds after, std::function<void()> step) {
    new t_idle_step(owner, after, std::move(step));
}
