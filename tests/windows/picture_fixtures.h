#pragma once

// Picture files for the window tests: a red JPEG and a blue PNG, told apart by a pixel.

#include "tests/support/picture_files.h"

#include <QDir>
#include <QPixmap>
#include <QStringList>

#include <cstdlib>

inline const QByteArray& red_jpeg() {
    static const QByteArray bytes = encoded_picture(Qt::red, "JPG");
    return bytes;
}

inline const QByteArray& blue_png() {
    static const QByteArray bytes = encoded_picture(Qt::blue, "PNG");
    return bytes;
}

// The colour a picture shows in its middle, as one of the names the tests use.
inline QString colour_name(const QImage& image) {
    if (image.isNull()) return "none";
    const QRgb p = image.pixel(image.width() / 2, image.height() / 2);
    const auto close = [p](int r, int g, int b) {
        return std::abs(qRed(p) - r) < 50 && std::abs(qGreen(p) - g) < 50 && std::abs(qBlue(p) - b) < 50;
    };
    if (close(255, 0, 0)) return "red";
    if (close(0, 0, 255)) return "blue";
    if (close(0, 255, 0)) return "green";
    return "other";
}

inline QString colour_name(const QPixmap* pixmap) {
    return pixmap ? colour_name(pixmap->toImage()) : QString("none");
}

// The files of a folder, sorted by name.
inline QStringList files_in(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
