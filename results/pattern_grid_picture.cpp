/*
 * Loads a material's thumbnail from a folder, and draws a cutting pattern for the results grid on
 * demand. The grid picture keeps its own copy of the pattern plus a shared pointer to the drawing
 * options, and makes its pixels only when they are asked for. The material picture is found by
 * trying a fixed list of extensions after the name has been made file-safe.
 */
#include "results/pattern_grid_picture.h"

#include "platform/file_names.h"
#include "platform/text_bridge.h"
#include "results/pattern_drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

t_pattern_grid_picture::t_pattern_grid_picture(const t_solution_fractional_1d& pattern,
                                               std::shared_ptr<const t_pattern_drawing> drawing, QSize size)
    : pattern_(pattern), drawing_(std::move(drawing)), size_(size) {}

// The picture is made anew from the stored pattern and options on every call, and none of it is
// kept.
QImage t_pattern_grid_picture::image() const {
    QImage picture;
    draw_pattern_picture(picture, pattern_, *drawing_);
    return picture;
}

QImage material_picture(const QString& folder, const QString& material) {
    QString name = trimmed_text(material);
    if (name.isEmpty()) return QImage();
    sanitize_file_name(name);
    const QString stem = QDir(folder).filePath(name);
    // The first file that exists decides the result: if "name.jpg" is there but cannot be read,
    // the function returns null at once and ".png" is never tried.
    for (const char* extension : {".jpg", ".jpeg", ".png", ".bmp"}) {
        const QString path = stem + QLatin1String(extension);
        if (!QFileInfo(path).isFile()) continue;
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        reader.setScaledSize(QSize(31, 31));  // a large photograph is not decoded whole
        const QImage read = reader.read();
        if (read.isNull()) return QImage();
        // The 31 x 31 drawing leaves a one-pixel white strip along the right and bottom edges of
        // the 32 x 32 cell.
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawImage(QRect(0, 0, 31, 31), read);
        return picture;
    }
    return QImage();
}
