/*
 * Draws a cell's picture: the base class through its image, skipping a null one, and the pixmap
 * picture directly.
 */
#include "platform/grid_picture.h"

#include <QPainter>

void t_grid_picture::paint(QPainter& painter, const QPoint& at) const {
    const QImage pixels = image();
    if (!pixels.isNull()) painter.drawImage(at, pixels);
}

void t_grid_pixmap_picture::paint(QPainter& painter, const QPoint& at) const {
    painter.drawPixmap(at, pixmap_);
}
