/*
 * Keeps one image and paints it scaled to fit at the widget's top-left corner; set_picture and
 * clear only store it and schedule a repaint.
 */
#include "platform/picture_box.h"

#include <QPainter>

t_picture_box::t_picture_box(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void t_picture_box::set_picture(const QImage& image) {
    image_ = image;
    update();
}

void t_picture_box::clear() {
    set_picture(QImage());
}

QRect t_picture_box::picture_rect() const {
    // For example, a 400x200 image in a 100x100 box gives the rectangle (0, 0, 100x50).
    if (image_.isNull() || width() <= 0 || height() <= 0) return QRect();
    return QRect(QPoint(0, 0), image_.size().scaled(size(), Qt::KeepAspectRatio));
}

void t_picture_box::paintEvent(QPaintEvent*) {
    const QRect target = picture_rect();
    if (target.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
}
