/*
 * A fixed-size 320-pixel-wide dialog laid out by hand, with a progress bar across the top and a
 * Stop button centred under it. Stop is its only way out: it tells the engine to stop and hides
 * the window, while Escape and the close request are both swallowed.
 */
#include "windows/optimization_progress_window.h"

#include "model/cutting_engine.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>

Tf_optimization_progress_window::Tf_optimization_progress_window(t_cutting_engine& engine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), engine_(engine) {
    setObjectName("f_optimization_progress_window");
    setWindowTitle("Optimizing...");
    constexpr int margin = 12;
    constexpr int width = 320;
    pb_optimization_progress = new QProgressBar(this);
    pb_optimization_progress->setRange(0, 100);
    pb_optimization_progress->setValue(0);
    pb_optimization_progress->setTextVisible(false);
    pb_optimization_progress->setGeometry(margin, margin, width - 2 * margin, 20);
    bbStop = new QPushButton("Stop", this);
    bbStop->adjustSize();
    const int stop_width = std::max(bbStop->width(), 90);
    // Centred under the bar with one margin of gap; with the 90-pixel floor the button starts at
    // (320 - 90) / 2 = 115.
    bbStop->setGeometry((width - stop_width) / 2, pb_optimization_progress->geometry().bottom() + 1 + margin,
                        stop_width, bbStop->height());
    setMinimumWidth(200);
    // geometry().bottom() is the last pixel row, so + 1 gives the row below it, then a 20-pixel
    // bottom margin.
    setFixedSize(width, bbStop->geometry().bottom() + 1 + 20);
    connect(bbStop, &QPushButton::clicked, this, &Tf_optimization_progress_window::bbStopClick);
}

void Tf_optimization_progress_window::bbStopClick() {
    engine_.stop();
    hide();
}

void Tf_optimization_progress_window::reject() {}

void Tf_optimization_progress_window::closeEvent(QCloseEvent* event) {
    event->ignore();
}
