/*
 * Keeps pictures of one size for controls to show by index, and greys a picture for a disabled
 * look; add scales each picture once on entry, so every picture read back already has the list's
 * size.
 */
#include "platform/image_list.h"

#include <QImage>

void t_image_list::add(const QPixmap& image) {
    // A picture of another size is stretched to fill the size exactly, without keeping
    // proportions: a 32x16 picture in a 16x16 list becomes 16x16.
    images_.push_back(image.size() == size_ ? image
                                            : image.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap t_image_list::image(int index) const {
    return index >= 0 && index < count() ? images_[static_cast<size_t>(index)] : QPixmap();
}

QIcon t_image_list::icon(int index) const {
    const QPixmap p = image(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

QPixmap greyed_image(const QPixmap& image) {
    // Converted to 32-bit ARGB so each scan line can be read and written directly as QRgb values.
    QImage img = image.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            // Half way between the picture's grey tone and a light grey.
            const int grey = (qGray(c) + 200) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(c));
        }
    }
    return QPixmap::fromImage(img);
}
