#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves what the window shows as a PNG in the build tree, for a person to look at. False when it
// could not be written.
inline bool save_window_picture(QWidget& window, const QString& name) {
    const QString folder = QStringLiteral(SARNEL_PICTURE_DIR);
    QDir().mkpath(folder);
    return window.grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}
