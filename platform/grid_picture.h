#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

class QPainter;

// A picture a grid cell shows. The grid lays its rows out by the picture's size and has it drawn
// only when the cell is painted, printed or exported, so a picture may keep what it shows rather
// than its pixels: a grid of thousands of large drawings then holds no pixels at all.
class t_grid_picture {
public:
    virtual ~t_grid_picture() = default;
    virtual QSize size() const = 0;
    // The pixels; a null image for none.
    virtual QImage image() const = 0;
    // Draws the picture with its top-left corner at `at`.
    virtual void paint(QPainter& painter, const QPoint& at) const;
};

// A picture held as its pixels.
class t_grid_pixmap_picture final : public t_grid_picture {
public:
    explicit t_grid_pixmap_picture(const QPixmap& pixmap) : pixmap_(pixmap) {}
    QSize size() const override { return pixmap_.size(); }
    QImage image() const override { return pixmap_.toImage(); }
    void paint(QPainter& painter, const QPoint& at) const override;
    const QPixmap& pixmap() const { return pixmap_; }

private:
    QPixmap pixmap_;
};
