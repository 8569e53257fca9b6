#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <vector>

// Pictures of one size that buttons, tabs and menu items show by their index in the list.
class t_image_list {
public:
    explicit t_image_list(QSize size) : size_(size) {}

    QSize size() const { return size_; }
    int count() const { return static_cast<int>(images_.size()); }
    // The picture is scaled to the list's size when it has another.
    void add(const QPixmap& image);
    // A null picture for an index outside the list.
    QPixmap image(int index) const;
    QIcon icon(int index) const;

private:
    QSize size_;
    std::vector<QPixmap> images_;
};

// The picture greyed as a disabled control shows it: grey tones, lighter, the same transparency.
QPixmap greyed_image(const QPixmap& image);
