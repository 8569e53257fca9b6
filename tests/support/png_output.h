#pragma once

// Pictures of what a user would see (a window, a drawing, a printed page), saved for a person to
// open and look at: <build tree>/png/<suite>/<name>.png. The GUI suites get the folder from the
// build; a picture that cannot be saved fails the test that made it.

#ifndef SARNEL_PNG_DIR
#error "png_output.h is for the GUI test suites, whose build names their picture folder"
#endif

#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// The folder of this suite's pictures, made when missing.
inline QString png_folder() {
    const QString folder = QStringLiteral(SARNEL_PNG_DIR);
    if (!QDir().mkpath(folder)) ADD_FAILURE() << "cannot make " << folder.toStdString();
    return folder;
}

// Saves the image as <name>.png and returns the path.
inline QString save_png(const QImage& image, const QString& name) {
    const QString path = png_folder() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (image.isNull())
        ADD_FAILURE() << "no picture to save as " << path.toStdString();
    else if (!image.save(path, "PNG"))
        ADD_FAILURE() << "cannot save " << path.toStdString();
    return path;
}

// The widget as it draws itself, children included; shown or not, its layout is settled first.
inline QString save_png(QWidget& widget, const QString& name) {
    widget.ensurePolished();
    if (widget.layout()) widget.layout()->activate();
    return save_png(widget.grab().toImage(), name);
}

// The window with a pop-up open over it (a drop-down list, a menu), as the screen shows the two:
// each draws apart, so the pop-up is drawn on the window's picture where it stands, the picture
// grown to hold it.
inline QString save_png_with_popup(QWidget& window, QWidget& popup, const QString& name) {
    window.ensurePolished();
    if (window.layout()) window.layout()->activate();
    const QImage under = window.grab().toImage();
    const QImage over = popup.grab().toImage();
    const QPoint at = popup.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
    const QRect whole = QRect(QPoint(0, 0), under.size()).united(QRect(at, over.size()));
    QImage picture(whole.size(), QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    {
        QPainter painter(&picture);
        painter.drawImage(-whole.topLeft(), under);
        painter.drawImage(at - whole.topLeft(), over);
    }
    return save_png(picture, name);
}
