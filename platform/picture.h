#pragma once

#include "foundation/atomic_file.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Picture files as the program keeps them (material pictures, the company logo): JPEG, PNG or
// BMP files named with the extension .jpg, .jpeg, .png or .bmp.

enum class t_picture_format { none, jpeg, png, bmp };

// A picture as its file holds it: the file's bytes, the format they decode as, and the image.
// Writing it "in its own format" puts the very bytes back, so a copy is never re-encoded (a JPEG
// loses nothing) and stays the file the user chose.
class t_picture {
public:
    bool empty() const { return image_.isNull(); }
    t_picture_format format() const { return format_; }
    const QImage& image() const { return image_; }
    const QByteArray& bytes() const { return bytes_; }

    // Reads the file. Its name must end in a picture extension (in any letter case) and its bytes
    // must decode as JPEG, PNG or BMP; the bytes decide which, whatever the extension says. A
    // failure, with the reason and the picture unchanged, otherwise.
    t_file_result load_from_file(const QString& path);
    // Writes the bytes as they were read, replacing the file whole or not at all.
    t_write_result save_to_file(const QString& path) const;
    void clear();

    // What a save dialog offers for the picture's format.
    QString default_extension() const;
    QString file_filter() const;

private:
    t_picture_format format_ = t_picture_format::none;
    QByteArray bytes_;
    QImage image_;
};

// The extensions a picture file may have, in the order lookups try them: "jpg", "jpeg", "png",
// "bmp".
const QStringList& picture_extensions();
// Whether the file name ends in one of them, in any letter case.
bool has_picture_extension(const QString& path);

// "jpg", "png", "bmp"; empty for none.
QString picture_default_extension(t_picture_format format);
// A save dialog's filter for the format: "JPEG (*.jpg, *.jpeg)|*.jpg; *.jpeg", "PNG (*.png)|*.png",
// "BMP (*.bmp)|*.bmp"; empty for none.
QString picture_file_filter(t_picture_format format);

// The picture of a file that t_picture would load, decoded straight to the given size (a JPEG is
// decoded at a fraction of its size first, which is what makes many small pictures quick). With
// Qt::KeepAspectRatio the picture fits inside the size; with Qt::IgnoreAspectRatio it fills it.
// A null image when the file would not load.
QImage read_picture_scaled(const QString& path, QSize size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
