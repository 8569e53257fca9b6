#pragma once

#include <QImage>
#include <QWidget>

// A picture shown in a window: scaled up or down to fit the box with its proportions kept, drawn
// from the box's top-left corner, the rest of the box left to the window's background.
class t_picture_box final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_picture_box)

public:
    explicit t_picture_box(QWidget* parent = nullptr);

    void set_picture(const QImage& image);
    void clear();
    bool has_picture() const { return !image_.isNull(); }
    const QImage& picture() const { return image_; }

    // Where the picture lies in the box: the largest rectangle of its proportions that fits,
    // at (0, 0). Empty without a picture.
    QRect picture_rect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
