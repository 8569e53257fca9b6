#pragma once

#include <QDialog>

class QProgressBar;
class QPushButton;
class t_cutting_engine;

// Shown while an optimisation runs: a bar that the run's progress moves and a Stop button that
// asks the engine to stop. It has no title-bar buttons and cannot be closed otherwise; the run
// hides it when it ends.
class Tf_optimization_progress_window final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tf_optimization_progress_window)

public:
    explicit Tf_optimization_progress_window(t_cutting_engine& engine, QWidget* parent = nullptr);

    // Asks the engine to stop and hides the window at once; the run ends at the engine's next
    // look at its stop flag.
    void bbStopClick();
    void reject() override;  // Escape does not close it

    QProgressBar* pb_optimization_progress = nullptr;
    QPushButton* bbStop = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    t_cutting_engine& engine_;
};
